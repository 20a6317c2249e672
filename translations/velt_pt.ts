<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt" sourcelanguage="en">
<context>
    <name>DesktopShell</name>
    <message>
        <source>Show VELTPLUS</source>
        <translation>Mostrar VELTPLUS</translation>
    </message>
    <message>
        <source>Quit</source>
        <extracomment>Ends the program (the tray menu&apos;s last item).</extracomment>
        <translation>Sair</translation>
    </message>
</context>
<context>
    <name>Wording</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>Profile name</source>
        <translation>Nome do perfil</translation>
    </message>
    <message>
        <source>Key</source>
        <translation>Tecla</translation>
    </message>
    <message>
        <source>Seconds left</source>
        <translation>Segundos restantes</translation>
    </message>
    <message>
        <source>Analysis running</source>
        <translation>Análise em curso</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Renomear</translation>
    </message>
    <message>
        <source>Save current settings</source>
        <translation>Guardar definições atuais</translation>
    </message>
    <message>
        <source>Export profile</source>
        <translation>Exportar perfil</translation>
    </message>
    <message>
        <source>Import profile</source>
        <translation>Importar perfil</translation>
    </message>
    <message>
        <source>Disable/Enable</source>
        <translation>Desativar/Ativar</translation>
    </message>
    <message>
        <source>Applications...</source>
        <translation>Aplicações…</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Versão</translation>
    </message>
    <message>
        <source>VELTPLUS
No mouse connected</source>
        <translation>VELTPLUS
Nenhum rato ligado</translation>
    </message>
    <message>
        <source>VELTPLUS
The mouse is attached but cannot be opened</source>
        <translation>VELTPLUS
O rato está ligado, mas não pode ser aberto</translation>
    </message>
    <message>
        <source>Left button</source>
        <translation>Botão esquerdo</translation>
    </message>
    <message>
        <source>Right button</source>
        <translation>Botão direito</translation>
    </message>
    <message>
        <source>Middle button</source>
        <translation>Botão do meio</translation>
    </message>
    <message>
        <source>Forward button</source>
        <translation>Botão Avançar</translation>
    </message>
    <message>
        <source>Back button</source>
        <translation>Botão Retroceder</translation>
    </message>
    <message>
        <source>Delay</source>
        <translation>Atraso</translation>
    </message>
    <message>
        <source>Start record before event</source>
        <translation>Gravar antes do evento</translation>
    </message>
    <message>
        <source>Start record after event</source>
        <translation>Gravar após o evento</translation>
    </message>
    <message>
        <source>Insert mouse event</source>
        <translation>Inserir evento do rato</translation>
    </message>
    <message>
        <source>Insert delay</source>
        <translation>Inserir atraso</translation>
    </message>
    <message>
        <source>Edit delay</source>
        <translation>Editar atraso</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Click</source>
        <translation>Clique</translation>
    </message>
    <message>
        <source>Scroll wheel</source>
        <translation>Roda</translation>
    </message>
    <message>
        <source>Events scroll bar</source>
        <translation>Barra de deslocamento dos eventos</translation>
    </message>
    <message>
        <source>Please stop recording</source>
        <translation>Pare a gravação</translation>
    </message>
    <message>
        <source>New macro name</source>
        <translation>Nome da nova macro</translation>
    </message>
    <message>
        <source>Recording takes every key. Press Esc three times in a row to stop; those three are not recorded.</source>
        <translation>A gravação capta todas as teclas. Prima Esc três vezes seguidas para parar; essas três não são gravadas.</translation>
    </message>
    <message>
        <source>This desktop does not let VELTPLUS take its system shortcuts: keys such as Super or Ctrl+Alt+L may act on the desktop while recording, and are then not recorded.</source>
        <translation>Este ambiente de trabalho não deixa o VELTPLUS usar os atalhos do sistema: teclas como Super ou Ctrl+Alt+L podem atuar no ambiente durante a gravação e não são gravadas.</translation>
    </message>
    <message>
        <source>Default commands</source>
        <translation>Comandos predefinidos</translation>
    </message>
    <message>
        <source>Left click</source>
        <translation>Clique esq.</translation>
    </message>
    <message>
        <source>Right click</source>
        <translation>Clique dir.</translation>
    </message>
    <message>
        <source>Scroll click</source>
        <translation>Clique da roda</translation>
    </message>
    <message>
        <source>Forward</source>
        <extracomment>The function of the mouse&apos;s side button: forward in a browser&apos;s history.</extracomment>
        <translation>Avançar</translation>
    </message>
    <message>
        <source>Back</source>
        <extracomment>The function of the mouse&apos;s side button: back in a browser&apos;s history.</extracomment>
        <translation>Retroceder</translation>
    </message>
    <message>
        <source>Dpi up</source>
        <translation>Aumentar DPI</translation>
    </message>
    <message>
        <source>Dpi down</source>
        <translation>Diminuir DPI</translation>
    </message>
    <message>
        <source>Profile switch up</source>
        <translation>Perfil seguinte</translation>
    </message>
    <message>
        <source>Profile swith down</source>
        <translation>Perfil anterior</translation>
    </message>
    <message>
        <source>Profile swith roll</source>
        <translation>Percorrer perfis</translation>
    </message>
    <message>
        <source>Scroll up</source>
        <translation>Deslocar para cima</translation>
    </message>
    <message>
        <source>Scroll down</source>
        <translation>Deslocar para baixo</translation>
    </message>
    <message>
        <source>Single key assign...</source>
        <translation>Atribuir tecla…</translation>
    </message>
    <message>
        <source>Assign record macro</source>
        <translation>Atribuir macro</translation>
    </message>
    <message>
        <source>Disable button</source>
        <translation>Desativar botão</translation>
    </message>
    <message>
        <source>lift distance test failed</source>
        <translation>O teste da distância de elevação falhou</translation>
    </message>
    <message>
        <source>lift distance save failed</source>
        <translation>Não foi possível guardar a distância de elevação</translation>
    </message>
    <message>
        <source>LED on</source>
        <translation>LED ligado</translation>
    </message>
    <message>
        <source>LED off</source>
        <translation>LED desligado</translation>
    </message>
    <message>
        <source>Select zones</source>
        <translation>Escolher zonas</translation>
    </message>
    <message>
        <source>DPI indicator</source>
        <translation>Indicador de DPI</translation>
    </message>
    <message>
        <source>DPI buttons</source>
        <translation>Botões de DPI</translation>
    </message>
    <message>
        <source>Logo</source>
        <translation>Logótipo</translation>
    </message>
    <message>
        <source>Scroll wheel colour</source>
        <translation>Cor da roda</translation>
    </message>
    <message>
        <source>Colour</source>
        <translation>Cor</translation>
    </message>
    <message>
        <source>DPI indicator colour</source>
        <translation>Cor do indicador de DPI</translation>
    </message>
    <message>
        <source>DPI buttons colour</source>
        <translation>Cor dos botões de DPI</translation>
    </message>
    <message>
        <source>Logo colour</source>
        <translation>Cor do logótipo</translation>
    </message>
    <message>
        <source>Solid</source>
        <translation>Fixo</translation>
    </message>
    <message>
        <source>Blinking</source>
        <translation>Intermitente</translation>
    </message>
    <message>
        <source>Pulsating</source>
        <translation>Pulsante</translation>
    </message>
    <message>
        <source>Breathing</source>
        <translation>Respiração</translation>
    </message>
    <message>
        <source>Colour shift</source>
        <translation>Mudança de cor</translation>
    </message>
    <message>
        <source>Fixed colour</source>
        <translation>Cor fixa</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Verm.</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Verde</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Azul</translation>
    </message>
    <message>
        <source>Takes the next key pressed, whichever it is, then moves the focus to OK. Return there assigns the key, Esc cancels, Shift+Tab comes back here for another key.</source>
        <translation>Recebe a próxima tecla premida, seja qual for, e passa o foco para OK. Aí, Return atribui a tecla, Esc cancela e Shift+Tab volta aqui para outra tecla.</translation>
    </message>
    <message>
        <source>Rename profile</source>
        <translation>Renomear perfil</translation>
    </message>
    <message>
        <source>Type a new name for this profile. OK renames it; Cancel keeps the old name.</source>
        <translation>Escreva um novo nome para este perfil. OK muda o nome; Cancelar mantém o anterior.</translation>
    </message>
    <message>
        <source>Left click is needed</source>
        <translation>É necessário o clique esquerdo</translation>
    </message>
    <message>
        <source>At least one button must keep the left click, or the mouse could not click. Give another button the left click first.</source>
        <translation>Pelo menos um botão tem de manter o clique esquerdo, senão o rato não conseguiria clicar. Atribua primeiro o clique esquerdo a outro botão.</translation>
    </message>
    <message>
        <source>Delete this macro?</source>
        <translation>Eliminar esta macro?</translation>
    </message>
    <message>
        <source>The macro leaves the macro list, and buttons that use it go back to their default function. OK deletes it; Cancel keeps it.</source>
        <translation>A macro sai da lista e os botões que a usam voltam à função predefinida. OK elimina-a; Cancelar mantém-na.</translation>
    </message>
    <message>
        <source>Analyze the surface</source>
        <translation>Analisar a superfície</translation>
    </message>
    <message>
        <source>Put the mouse on the surface you use and keep moving it for about ten seconds. OK starts.</source>
        <translation>Ponha o rato na superfície que usa e continue a movê-lo durante cerca de dez segundos. OK começa.</translation>
    </message>
    <message>
        <source>Analyzing the surface</source>
        <translation>A analisar a superfície</translation>
    </message>
    <message>
        <source>Keep moving the mouse until the countdown ends. Cancel stops the analysis.</source>
        <translation>Continue a mover o rato até a contagem terminar. Cancelar para a análise.</translation>
    </message>
    <message>
        <source>Analysis finished</source>
        <translation>Análise concluída</translation>
    </message>
    <message>
        <source>The surface has been measured. OK shows its quality on the sensor page.</source>
        <translation>A superfície foi medida. OK mostra a qualidade na página do sensor.</translation>
    </message>
    <message>
        <source>Reset all profiles?</source>
        <translation>Repor todos os perfis?</translation>
    </message>
    <message>
        <source>All five profiles go back to their default settings and names, and are written to the mouse. Recorded macros stay in the macro list. OK resets; Cancel keeps them.</source>
        <translation>Os cinco perfis voltam às definições e nomes predefinidos e são gravados no rato. As macros gravadas ficam na lista. OK repõe; Cancelar mantém-nos.</translation>
    </message>
    <message>
        <source>Assign a single key</source>
        <translation>Atribuir uma tecla</translation>
    </message>
    <message>
        <source>Press the key to send: every key counts, Esc, Tab, Return and modifiers too. Then, on OK, Return assigns it, Esc cancels, Shift+Tab takes another key.</source>
        <translation>Prima a tecla a enviar: conta qualquer tecla, incluindo Esc, Tab, Return e modificadores. Depois, em OK, Return atribui-a, Esc cancela e Shift+Tab recebe outra tecla.</translation>
    </message>
    <message>
        <source>Macros</source>
        <translation>Macros</translation>
    </message>
    <message>
        <source>Macro events</source>
        <translation>Eventos da macro</translation>
    </message>
    <message>
        <source>New macro</source>
        <translation>Nova macro</translation>
    </message>
    <message>
        <source>Delete macro</source>
        <translation>Eliminar macro</translation>
    </message>
    <message>
        <source>Record delays</source>
        <translation>Gravar atrasos</translation>
    </message>
    <message>
        <source>Record presses only</source>
        <translation>Só premir</translation>
    </message>
    <message>
        <source>Start recording</source>
        <translation>Iniciar gravação</translation>
    </message>
    <message>
        <source>Stop recording</source>
        <translation>Parar gravação</translation>
    </message>
    <message>
        <source>Buttons</source>
        <translation>Botões</translation>
    </message>
    <message>
        <source>Sensor</source>
        <translation>Sensor</translation>
    </message>
    <message>
        <source>Lighting</source>
        <translation>Iluminação</translation>
    </message>
    <message>
        <source>Reset to default</source>
        <translation>Repor predefinições</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Aplicar</translation>
    </message>
    <message>
        <source>Button 1</source>
        <translation>Botão 1</translation>
    </message>
    <message>
        <source>Button 2</source>
        <translation>Botão 2</translation>
    </message>
    <message>
        <source>Button 3</source>
        <translation>Botão 3</translation>
    </message>
    <message>
        <source>Button 4</source>
        <translation>Botão 4</translation>
    </message>
    <message>
        <source>Button 5</source>
        <translation>Botão 5</translation>
    </message>
    <message>
        <source>Button 6</source>
        <translation>Botão 6</translation>
    </message>
    <message>
        <source>Button 7</source>
        <translation>Botão 7</translation>
    </message>
    <message>
        <source>125 Hz</source>
        <translation>125 Hz</translation>
    </message>
    <message>
        <source>250 Hz</source>
        <translation>250 Hz</translation>
    </message>
    <message>
        <source>500 Hz</source>
        <translation>500 Hz</translation>
    </message>
    <message>
        <source>1000 Hz</source>
        <translation>1000 Hz</translation>
    </message>
    <message>
        <source>Double-click speed</source>
        <translation>Velocidade do duplo clique</translation>
    </message>
    <message>
        <source>Scroll speed</source>
        <translation>Velocidade de deslocamento</translation>
    </message>
    <message>
        <source>Pointer acceleration</source>
        <translation>Aceleração do ponteiro</translation>
    </message>
    <message>
        <source>Separate X and Y</source>
        <translation>X e Y separados</translation>
    </message>
    <message>
        <source>Refined mode</source>
        <translation>Modo preciso</translation>
    </message>
    <message>
        <source>DPI X</source>
        <translation>DPI X</translation>
    </message>
    <message>
        <source>DPI Y</source>
        <translation>DPI Y</translation>
    </message>
    <message>
        <source>Pointer speed</source>
        <translation>Velocidade do ponteiro</translation>
    </message>
    <message>
        <source>Lift-off distance</source>
        <translation>Distância de elevação</translation>
    </message>
    <message>
        <source>Surface quality</source>
        <translation>Qualidade da superfície</translation>
    </message>
    <message>
        <source>Surface level</source>
        <translation>Nível da superfície</translation>
    </message>
    <message>
        <source>Analyze surface</source>
        <translation>Analisar superfície</translation>
    </message>
    <message>
        <source>Lift-off test</source>
        <translation>Teste de elevação</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>Testar</translation>
    </message>
    <message>
        <source>Save lift-off distance</source>
        <translation>Guardar distância de elevação</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Keep the mouse still on the</source>
        <translation>Mantenha o rato parado na</translation>
    </message>
    <message>
        <source>surface while it is analysed.</source>
        <translation>superfície durante a análise.</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Nível</translation>
    </message>
    <message>
        <source>Software version</source>
        <translation>Versão do software</translation>
    </message>
    <message>
        <source>Firmware version</source>
        <translation>Versão do firmware</translation>
    </message>
    <message>
        <source>Online support</source>
        <translation>Suporte online</translation>
    </message>
    <message>
        <source>Product registration</source>
        <translation>Registo do produto</translation>
    </message>
    <message>
        <source>Downloads</source>
        <translation>Transferências</translation>
    </message>
    <message>
        <source>FAQ</source>
        <translation>Perguntas frequentes</translation>
    </message>
    <message>
        <source>VELTUpdate cannot use the firmware package in</source>
        <translation>O VELTUpdate não pode usar o pacote de firmware em</translation>
    </message>
    <message>
        <source>Nothing was sent. Start VELTUpdate with --package DIR</source>
        <translation>Nada foi enviado. Inicie o VELTUpdate com --package DIR</translation>
    </message>
    <message>
        <source>naming a folder that holds a firmware package.</source>
        <translation>indicando uma pasta com um pacote de firmware.</translation>
    </message>
    <message>
        <source>Nothing was sent to the mouse.</source>
        <translation>Nada foi enviado ao rato.</translation>
    </message>
    <message>
        <source>Firmware version of your mouse:</source>
        <translation>Versão do firmware do rato:</translation>
    </message>
    <message>
        <source>The package holds the same version:</source>
        <translation>O pacote tem a mesma versão:</translation>
    </message>
    <message>
        <source>there is nothing to update.</source>
        <translation>não há nada a atualizar.</translation>
    </message>
    <message>
        <source>The firmware of your mouse is newer than this package&apos;s.</source>
        <translation>O firmware do rato é mais recente que o do pacote.</translation>
    </message>
    <message>
        <source>Your mouse runs firmware version:</source>
        <translation>O rato tem o firmware:</translation>
    </message>
    <message>
        <source>This package holds the older version:</source>
        <translation>O pacote tem a versão antiga:</translation>
    </message>
    <message>
        <source>OK installs the package&apos;s firmware anyway;</source>
        <translation>OK instala mesmo assim o firmware do pacote;</translation>
    </message>
    <message>
        <source>Cancel leaves the mouse as it is.</source>
        <translation>Cancelar deixa o rato como está.</translation>
    </message>
    <message>
        <source>A new firmware is available for your mouse.</source>
        <translation>Há um novo firmware para o seu rato.</translation>
    </message>
    <message>
        <source>Update from</source>
        <translation>De</translation>
    </message>
    <message>
        <source>to version</source>
        <translation>para</translation>
    </message>
    <message>
        <source>Keep the mouse connected during the update.</source>
        <translation>Mantenha o rato ligado durante a atualização.</translation>
    </message>
    <message>
        <source>OK starts it; Cancel leaves the mouse as it is.</source>
        <translation>OK inicia; Cancelar deixa o rato como está.</translation>
    </message>
    <message>
        <source>The update ran into a problem:</source>
        <translation>A atualização teve um problema:</translation>
    </message>
    <message>
        <source>The firmware was sent to the mouse.</source>
        <translation>O firmware foi enviado ao rato.</translation>
    </message>
    <message>
        <source>The mouse restarts now: keep it connected</source>
        <translation>O rato reinicia agora: mantenha-o ligado</translation>
    </message>
    <message>
        <source>for about ten seconds.</source>
        <translation>durante cerca de dez segundos.</translation>
    </message>
    <message>
        <source>The firmware update has finished.</source>
        <translation>A atualização do firmware terminou.</translation>
    </message>
    <message>
        <source>Now running version:</source>
        <translation>Versão atual:</translation>
    </message>
    <message>
        <source>Click OK to close VELTUpdate.</source>
        <translation>Clique em OK para fechar o VELTUpdate.</translation>
    </message>
    <message>
        <source>Sending the firmware to the mouse.</source>
        <translation>A enviar o firmware para o rato.</translation>
    </message>
    <message>
        <source>Do not disconnect the mouse until it has finished.</source>
        <translation>Não desligue o rato até terminar.</translation>
    </message>
    <message>
        <source>This takes about half a minute.</source>
        <translation>Demora cerca de meio minuto.</translation>
    </message>
    <message>
        <source>Reading the firmware package and looking</source>
        <translation>A ler o pacote de firmware e a procurar</translation>
    </message>
    <message>
        <source>for the mouse. This can take a moment.</source>
        <translation>o rato. Pode demorar um momento.</translation>
    </message>
    <message>
        <source>Looking for the mouse</source>
        <translation>A procurar o rato</translation>
    </message>
    <message>
        <source>Firmware package incorrect</source>
        <translation>Pacote de firmware incorreto</translation>
    </message>
    <message>
        <source>Cannot reach the mouse</source>
        <translation>Não é possível contactar o rato</translation>
    </message>
    <message>
        <source>Firmware up to date</source>
        <translation>Firmware atualizado</translation>
    </message>
    <message>
        <source>Mouse firmware is newer</source>
        <translation>Firmware do rato mais recente</translation>
    </message>
    <message>
        <source>Update firmware</source>
        <translation>Atualizar firmware</translation>
    </message>
    <message>
        <source>Update problem</source>
        <translation>Problema na atualização</translation>
    </message>
    <message>
        <source>Update completed</source>
        <translation>Atualização concluída</translation>
    </message>
    <message>
        <source>Update successful</source>
        <translation>Atualização bem-sucedida</translation>
    </message>
    <message>
        <source>Updating firmware</source>
        <translation>A atualizar o firmware</translation>
    </message>
    <message>
        <source>Zones</source>
        <translation>Zonas</translation>
    </message>
    <message>
        <source>Effect</source>
        <translation>Efeito</translation>
    </message>
    <message>
        <source>Pick a colour, or type its red, green and blue (0 to 255) below.</source>
        <translation>Escolha uma cor ou escreva abaixo o vermelho, verde e azul (0 a 255).</translation>
    </message>
    <message>
        <source>Events</source>
        <translation>Eventos</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>Gravação</translation>
    </message>
    <message>
        <source>Choose a macro, then start recording and type the keys; Esc three times in a row stops. Right-click an event to insert mouse buttons or delays.</source>
        <translation>Escolha uma macro, inicie a gravação e prima as teclas; três Esc seguidos param. Clique com o botão direito num evento para inserir botões do rato ou atrasos.</translation>
    </message>
    <message>
        <source>VELT gaming mouse settings</source>
        <translation>Definições do rato gaming VELT</translation>
    </message>
    <message>
        <source>Button functions</source>
        <translation>Funções dos botões</translation>
    </message>
    <message>
        <source>Polling rate</source>
        <translation>Taxa de sondagem</translation>
    </message>
    <message>
        <source>Desktop pointer</source>
        <translation>Ponteiro do ambiente</translation>
    </message>
    <message>
        <source>These three settings are your desktop&apos;s: they follow the profile in use but are not stored in the mouse.</source>
        <translation>Estas três definições são do ambiente de trabalho: seguem o perfil em uso, mas não ficam guardadas no rato.</translation>
    </message>
    <message>
        <source>DPI levels</source>
        <translation>Níveis de DPI</translation>
    </message>
    <message>
        <source>Pointer speed and lift-off</source>
        <translation>Velocidade e elevação</translation>
    </message>
    <message>
        <source>Not measured</source>
        <translation>Não medida</translation>
    </message>
    <message>
        <source>Poor tracking</source>
        <translation>Deteção fraca</translation>
    </message>
    <message>
        <source>Fair tracking</source>
        <translation>Deteção razoável</translation>
    </message>
    <message>
        <source>Good tracking</source>
        <translation>Boa deteção</translation>
    </message>
    <message>
        <source>Excellent tracking</source>
        <translation>Deteção excelente</translation>
    </message>
    <message>
        <source>Versions</source>
        <translation>Versões</translation>
    </message>
    <message>
        <source>VELT support on the web</source>
        <translation>Suporte VELT na web</translation>
    </message>
    <message>
        <source>The buttons on the right open the VELT support site in your web browser: help with the mouse, product registration, software and manuals, and answers to frequently asked questions.

The firmware version is read from the mouse each time this page opens; &quot;-.--&quot; means no mouse was found.</source>
        <translation>Os botões à direita abrem o site de suporte VELT no seu navegador: ajuda com o rato, registo do produto, software e manuais, e respostas a perguntas frequentes.

A versão do firmware é lida do rato sempre que esta página abre; &quot;-.--&quot; significa que não foi encontrado nenhum rato.</translation>
    </message>
    <message>
        <source>Down</source>
        <comment>button pressed</comment>
        <extracomment>A mouse button event: the button goes down (is pressed).</extracomment>
        <translation>Premir</translation>
    </message>
    <message>
        <source>Up</source>
        <comment>button released</comment>
        <extracomment>A mouse button event: the button comes up (is released).</extracomment>
        <translation>Soltar</translation>
    </message>
    <message>
        <source>Down</source>
        <comment>wheel turned</comment>
        <extracomment>The scroll wheel turned down (towards the user).</extracomment>
        <translation>Para baixo</translation>
    </message>
    <message>
        <source>Up</source>
        <comment>wheel turned</comment>
        <extracomment>The scroll wheel turned up (away from the user).</extracomment>
        <translation>Para cima</translation>
    </message>
    <message>
        <source>English</source>
        <translation>Inglês</translation>
    </message>
    <message>
        <source>German</source>
        <translation>Alemão</translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation>Espanhol</translation>
    </message>
    <message>
        <source>French</source>
        <translation>Francês</translation>
    </message>
    <message>
        <source>Japanese</source>
        <translation>Japonês</translation>
    </message>
    <message>
        <source>Chinese</source>
        <translation>Chinês</translation>
    </message>
    <message>
        <source>Korean</source>
        <translation>Coreano</translation>
    </message>
    <message>
        <source>Russian</source>
        <translation>Russo</translation>
    </message>
    <message>
        <source>Hindi</source>
        <translation>Hindi</translation>
    </message>
    <message>
        <source>Arabic</source>
        <translation>Árabe</translation>
    </message>
    <message>
        <source>Portuguese</source>
        <translation>Português</translation>
    </message>
    <message>
        <source>VELTPLUS Firmware Updates</source>
        <translation>Atualizações de firmware do VELTPLUS</translation>
    </message>
    <message>
        <source>Mouse firmware version</source>
        <translation>Versão do firmware do rato</translation>
    </message>
    <message>
        <source>Package firmware version</source>
        <translation>Versão do firmware do pacote</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Progresso</translation>
    </message>
    <message>
        <source>Problem</source>
        <translation>Problema</translation>
    </message>
    <message>
        <source>Package folder</source>
        <translation>Pasta do pacote</translation>
    </message>
    <message>
        <source>Software is trying to find the bootloader device, this may take several minutes</source>
        <translation>O programa está a procurar o dispositivo em modo bootloader; pode demorar vários minutos</translation>
    </message>
    <message>
        <source>Support</source>
        <translation>Suporte</translation>
    </message>
    <message>
        <source>Could not save the profile file %1</source>
        <translation>Não foi possível guardar o ficheiro de perfil %1</translation>
    </message>
    <message>
        <source>Could not save the macro library in %1</source>
        <translation>Não foi possível guardar a biblioteca de macros em %1</translation>
    </message>
    <message>
        <source>not found velt mouse</source>
        <translation>Rato VELT não encontrado</translation>
    </message>
    <message>
        <source>Set_current_profile_id Error</source>
        <translation>Não foi possível ativar o perfil no rato (Set_current_profile_id)</translation>
    </message>
    <message>
        <source>Write_profile Error</source>
        <translation>Não foi possível gravar o perfil no rato (Write_profile)</translation>
    </message>
</context>
</TS>
