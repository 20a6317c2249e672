<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="en">
<context>
    <name>DesktopShell</name>
    <message>
        <source>Show VELTPLUS</source>
        <translation>Mostrar VELTPLUS</translation>
    </message>
    <message>
        <source>Quit</source>
        <extracomment>Ends the program (the tray menu&apos;s last item).</extracomment>
        <translation>Salir</translation>
    </message>
</context>
<context>
    <name>Wording</name>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Profile name</source>
        <translation>Nombre del perfil</translation>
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
        <translation>Análisis en curso</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Cambiar nombre</translation>
    </message>
    <message>
        <source>Save current settings</source>
        <translation>Guardar ajustes</translation>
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
        <translation>Desactivar/Activar</translation>
    </message>
    <message>
        <source>Applications...</source>
        <translation>Aplicaciones…</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Versión</translation>
    </message>
    <message>
        <source>VELTPLUS
No mouse connected</source>
        <translation>VELTPLUS
No hay ningún ratón conectado</translation>
    </message>
    <message>
        <source>VELTPLUS
The mouse is attached but cannot be opened</source>
        <translation>VELTPLUS
El ratón está conectado, pero no se puede abrir</translation>
    </message>
    <message>
        <source>Left button</source>
        <translation>Botón izquierdo</translation>
    </message>
    <message>
        <source>Right button</source>
        <translation>Botón derecho</translation>
    </message>
    <message>
        <source>Middle button</source>
        <translation>Botón central</translation>
    </message>
    <message>
        <source>Forward button</source>
        <translation>Botón Adelante</translation>
    </message>
    <message>
        <source>Back button</source>
        <translation>Botón Atrás</translation>
    </message>
    <message>
        <source>Delay</source>
        <translation>Retardo</translation>
    </message>
    <message>
        <source>Start record before event</source>
        <translation>Grabar antes del evento</translation>
    </message>
    <message>
        <source>Start record after event</source>
        <translation>Grabar después del evento</translation>
    </message>
    <message>
        <source>Insert mouse event</source>
        <translation>Insertar evento de ratón</translation>
    </message>
    <message>
        <source>Insert delay</source>
        <translation>Insertar retardo</translation>
    </message>
    <message>
        <source>Edit delay</source>
        <translation>Editar retardo</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Click</source>
        <translation>Clic</translation>
    </message>
    <message>
        <source>Scroll wheel</source>
        <translation>Rueda</translation>
    </message>
    <message>
        <source>Events scroll bar</source>
        <translation>Barra de desplazamiento de eventos</translation>
    </message>
    <message>
        <source>Please stop recording</source>
        <translation>Detenga la grabación</translation>
    </message>
    <message>
        <source>New macro name</source>
        <translation>Nombre de la nueva macro</translation>
    </message>
    <message>
        <source>Recording takes every key. Press Esc three times in a row to stop; those three are not recorded.</source>
        <translation>La grabación captura todas las teclas. Pulse Esc tres veces seguidas para detenerla; esas tres no se graban.</translation>
    </message>
    <message>
        <source>This desktop does not let VELTPLUS take its system shortcuts: keys such as Super or Ctrl+Alt+L may act on the desktop while recording, and are then not recorded.</source>
        <translation>Este escritorio no permite que VELTPLUS tome sus atajos del sistema: teclas como Super o Ctrl+Alt+L pueden actuar en el escritorio durante la grabación y no se graban.</translation>
    </message>
    <message>
        <source>Default commands</source>
        <translation>Comandos predeterminados</translation>
    </message>
    <message>
        <source>Left click</source>
        <translation>Clic izquierdo</translation>
    </message>
    <message>
        <source>Right click</source>
        <translation>Clic derecho</translation>
    </message>
    <message>
        <source>Scroll click</source>
        <translation>Clic de rueda</translation>
    </message>
    <message>
        <source>Forward</source>
        <extracomment>The function of the mouse&apos;s side button: forward in a browser&apos;s history.</extracomment>
        <translation>Adelante</translation>
    </message>
    <message>
        <source>Back</source>
        <extracomment>The function of the mouse&apos;s side button: back in a browser&apos;s history.</extracomment>
        <translation>Atrás</translation>
    </message>
    <message>
        <source>Dpi up</source>
        <translation>Subir DPI</translation>
    </message>
    <message>
        <source>Dpi down</source>
        <translation>Bajar DPI</translation>
    </message>
    <message>
        <source>Profile switch up</source>
        <translation>Perfil siguiente</translation>
    </message>
    <message>
        <source>Profile swith down</source>
        <translation>Perfil anterior</translation>
    </message>
    <message>
        <source>Profile swith roll</source>
        <translation>Rotar perfiles</translation>
    </message>
    <message>
        <source>Scroll up</source>
        <translation>Desplazar arriba</translation>
    </message>
    <message>
        <source>Scroll down</source>
        <translation>Desplazar abajo</translation>
    </message>
    <message>
        <source>Single key assign...</source>
        <translation>Asignar una tecla…</translation>
    </message>
    <message>
        <source>Assign record macro</source>
        <translation>Asignar macro</translation>
    </message>
    <message>
        <source>Disable button</source>
        <translation>Desactivar botón</translation>
    </message>
    <message>
        <source>lift distance test failed</source>
        <translation>Falló la prueba de la distancia de elevación</translation>
    </message>
    <message>
        <source>lift distance save failed</source>
        <translation>No se pudo guardar la distancia de elevación</translation>
    </message>
    <message>
        <source>LED on</source>
        <translation>LED encendido</translation>
    </message>
    <message>
        <source>LED off</source>
        <translation>LED apagado</translation>
    </message>
    <message>
        <source>Select zones</source>
        <translation>Elegir zonas</translation>
    </message>
    <message>
        <source>DPI indicator</source>
        <translation>Indicador de DPI</translation>
    </message>
    <message>
        <source>DPI buttons</source>
        <translation>Botones de DPI</translation>
    </message>
    <message>
        <source>Logo</source>
        <translation>Logotipo</translation>
    </message>
    <message>
        <source>Scroll wheel colour</source>
        <translation>Color de la rueda</translation>
    </message>
    <message>
        <source>Colour</source>
        <translation>Color</translation>
    </message>
    <message>
        <source>DPI indicator colour</source>
        <translation>Color del indicador de DPI</translation>
    </message>
    <message>
        <source>DPI buttons colour</source>
        <translation>Color de los botones de DPI</translation>
    </message>
    <message>
        <source>Logo colour</source>
        <translation>Color del logotipo</translation>
    </message>
    <message>
        <source>Solid</source>
        <translation>Fijo</translation>
    </message>
    <message>
        <source>Blinking</source>
        <translation>Parpadeo</translation>
    </message>
    <message>
        <source>Pulsating</source>
        <translation>Pulsante</translation>
    </message>
    <message>
        <source>Breathing</source>
        <translation>Respiración</translation>
    </message>
    <message>
        <source>Colour shift</source>
        <translation>Cambio de color</translation>
    </message>
    <message>
        <source>Fixed colour</source>
        <translation>Color fijo</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rojo</translation>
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
        <translation>Toma la siguiente tecla pulsada, sea cual sea, y pasa el foco a Aceptar. Intro allí asigna la tecla, Esc cancela y Mayús+Tab vuelve aquí para otra tecla.</translation>
    </message>
    <message>
        <source>Rename profile</source>
        <translation>Cambiar nombre del perfil</translation>
    </message>
    <message>
        <source>Type a new name for this profile. OK renames it; Cancel keeps the old name.</source>
        <translation>Escriba un nombre nuevo para este perfil. Aceptar lo cambia; Cancelar conserva el nombre anterior.</translation>
    </message>
    <message>
        <source>Left click is needed</source>
        <translation>Se necesita el clic izquierdo</translation>
    </message>
    <message>
        <source>At least one button must keep the left click, or the mouse could not click. Give another button the left click first.</source>
        <translation>Al menos un botón debe conservar el clic izquierdo; si no, el ratón no podría hacer clic. Asigne primero el clic izquierdo a otro botón.</translation>
    </message>
    <message>
        <source>Delete this macro?</source>
        <translation>¿Eliminar esta macro?</translation>
    </message>
    <message>
        <source>The macro leaves the macro list, and buttons that use it go back to their default function. OK deletes it; Cancel keeps it.</source>
        <translation>La macro sale de la lista y los botones que la usan vuelven a su función predeterminada. Aceptar la elimina; Cancelar la conserva.</translation>
    </message>
    <message>
        <source>Analyze the surface</source>
        <translation>Analizar la superficie</translation>
    </message>
    <message>
        <source>Put the mouse on the surface you use and keep moving it for about ten seconds. OK starts.</source>
        <translation>Ponga el ratón sobre la superficie que usa y muévalo durante unos diez segundos. Aceptar empieza.</translation>
    </message>
    <message>
        <source>Analyzing the surface</source>
        <translation>Analizando la superficie</translation>
    </message>
    <message>
        <source>Keep moving the mouse until the countdown ends. Cancel stops the analysis.</source>
        <translation>Siga moviendo el ratón hasta que termine la cuenta atrás. Cancelar detiene el análisis.</translation>
    </message>
    <message>
        <source>Analysis finished</source>
        <translation>Análisis terminado</translation>
    </message>
    <message>
        <source>The surface has been measured. OK shows its quality on the sensor page.</source>
        <translation>La superficie se ha medido. Aceptar muestra su calidad en la página del sensor.</translation>
    </message>
    <message>
        <source>Reset all profiles?</source>
        <translation>¿Restablecer todos los perfiles?</translation>
    </message>
    <message>
        <source>All five profiles go back to their default settings and names, and are written to the mouse. Recorded macros stay in the macro list. OK resets; Cancel keeps them.</source>
        <translation>Los cinco perfiles vuelven a su configuración y nombres predeterminados y se escriben en el ratón. Las macros grabadas siguen en la lista. Aceptar restablece; Cancelar los conserva.</translation>
    </message>
    <message>
        <source>Assign a single key</source>
        <translation>Asignar una tecla</translation>
    </message>
    <message>
        <source>Press the key to send: every key counts, Esc, Tab, Return and modifiers too. Then, on OK, Return assigns it, Esc cancels, Shift+Tab takes another key.</source>
        <translation>Pulse la tecla que se enviará: cuenta cualquier tecla, también Esc, Tab, Intro y los modificadores. Después, en Aceptar, Intro la asigna, Esc cancela y Mayús+Tab toma otra tecla.</translation>
    </message>
    <message>
        <source>Macros</source>
        <translation>Macros</translation>
    </message>
    <message>
        <source>Macro events</source>
        <translation>Eventos de la macro</translation>
    </message>
    <message>
        <source>New macro</source>
        <translation>Nueva macro</translation>
    </message>
    <message>
        <source>Delete macro</source>
        <translation>Eliminar macro</translation>
    </message>
    <message>
        <source>Record delays</source>
        <translation>Grabar retardos</translation>
    </message>
    <message>
        <source>Record presses only</source>
        <translation>Solo pulsaciones</translation>
    </message>
    <message>
        <source>Start recording</source>
        <translation>Empezar a grabar</translation>
    </message>
    <message>
        <source>Stop recording</source>
        <translation>Detener grabación</translation>
    </message>
    <message>
        <source>Buttons</source>
        <translation>Botones</translation>
    </message>
    <message>
        <source>Sensor</source>
        <translation>Sensor</translation>
    </message>
    <message>
        <source>Lighting</source>
        <translation>Iluminación</translation>
    </message>
    <message>
        <source>Reset to default</source>
        <translation>Restablecer</translation>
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
        <translation>Botón 1</translation>
    </message>
    <message>
        <source>Button 2</source>
        <translation>Botón 2</translation>
    </message>
    <message>
        <source>Button 3</source>
        <translation>Botón 3</translation>
    </message>
    <message>
        <source>Button 4</source>
        <translation>Botón 4</translation>
    </message>
    <message>
        <source>Button 5</source>
        <translation>Botón 5</translation>
    </message>
    <message>
        <source>Button 6</source>
        <translation>Botón 6</translation>
    </message>
    <message>
        <source>Button 7</source>
        <translation>Botón 7</translation>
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
        <translation>Velocidad de doble clic</translation>
    </message>
    <message>
        <source>Scroll speed</source>
        <translation>Velocidad de desplazamiento</translation>
    </message>
    <message>
        <source>Pointer acceleration</source>
        <translation>Aceleración del puntero</translation>
    </message>
    <message>
        <source>Separate X and Y</source>
        <translation>X e Y por separado</translation>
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
        <translation>Velocidad del puntero</translation>
    </message>
    <message>
        <source>Lift-off distance</source>
        <translation>Distancia de elevación</translation>
    </message>
    <message>
        <source>Surface quality</source>
        <translation>Calidad de la superficie</translation>
    </message>
    <message>
        <source>Surface level</source>
        <translation>Nivel de la superficie</translation>
    </message>
    <message>
        <source>Analyze surface</source>
        <translation>Analizar superficie</translation>
    </message>
    <message>
        <source>Lift-off test</source>
        <translation>Prueba de elevación</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>Probar</translation>
    </message>
    <message>
        <source>Save lift-off distance</source>
        <translation>Guardar distancia de elevación</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Keep the mouse still on the</source>
        <translation>Mantenga el ratón quieto sobre</translation>
    </message>
    <message>
        <source>surface while it is analysed.</source>
        <translation>la superficie mientras se analiza.</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Nivel</translation>
    </message>
    <message>
        <source>Software version</source>
        <translation>Versión del software</translation>
    </message>
    <message>
        <source>Firmware version</source>
        <translation>Versión del firmware</translation>
    </message>
    <message>
        <source>Online support</source>
        <translation>Soporte en línea</translation>
    </message>
    <message>
        <source>Product registration</source>
        <translation>Registro del producto</translation>
    </message>
    <message>
        <source>Downloads</source>
        <translation>Descargas</translation>
    </message>
    <message>
        <source>FAQ</source>
        <translation>Preguntas frecuentes</translation>
    </message>
    <message>
        <source>VELTUpdate cannot use the firmware package in</source>
        <translation>VELTUpdate no puede usar el paquete de firmware de</translation>
    </message>
    <message>
        <source>Nothing was sent. Start VELTUpdate with --package DIR</source>
        <translation>No se envió nada. Inicie VELTUpdate con --package DIR</translation>
    </message>
    <message>
        <source>naming a folder that holds a firmware package.</source>
        <translation>indicando una carpeta con un paquete de firmware.</translation>
    </message>
    <message>
        <source>Nothing was sent to the mouse.</source>
        <translation>No se envió nada al ratón.</translation>
    </message>
    <message>
        <source>Firmware version of your mouse:</source>
        <translation>Versión del firmware del ratón:</translation>
    </message>
    <message>
        <source>The package holds the same version:</source>
        <translation>El paquete tiene la misma versión:</translation>
    </message>
    <message>
        <source>there is nothing to update.</source>
        <translation>no hay nada que actualizar.</translation>
    </message>
    <message>
        <source>The firmware of your mouse is newer than this package&apos;s.</source>
        <translation>El firmware del ratón es más reciente que el del paquete.</translation>
    </message>
    <message>
        <source>Your mouse runs firmware version:</source>
        <translation>Su ratón tiene el firmware:</translation>
    </message>
    <message>
        <source>This package holds the older version:</source>
        <translation>El paquete tiene la versión anterior:</translation>
    </message>
    <message>
        <source>OK installs the package&apos;s firmware anyway;</source>
        <translation>Aceptar instala igualmente el firmware del paquete;</translation>
    </message>
    <message>
        <source>Cancel leaves the mouse as it is.</source>
        <translation>Cancelar deja el ratón como está.</translation>
    </message>
    <message>
        <source>A new firmware is available for your mouse.</source>
        <translation>Hay un firmware nuevo para su ratón.</translation>
    </message>
    <message>
        <source>Update from</source>
        <translation>Actualizar de</translation>
    </message>
    <message>
        <source>to version</source>
        <translation>a la versión</translation>
    </message>
    <message>
        <source>Keep the mouse connected during the update.</source>
        <translation>Mantenga el ratón conectado durante la actualización.</translation>
    </message>
    <message>
        <source>OK starts it; Cancel leaves the mouse as it is.</source>
        <translation>Aceptar la inicia; Cancelar deja el ratón como está.</translation>
    </message>
    <message>
        <source>The update ran into a problem:</source>
        <translation>La actualización tuvo un problema:</translation>
    </message>
    <message>
        <source>The firmware was sent to the mouse.</source>
        <translation>El firmware se envió al ratón.</translation>
    </message>
    <message>
        <source>The mouse restarts now: keep it connected</source>
        <translation>El ratón se reinicia: manténgalo conectado</translation>
    </message>
    <message>
        <source>for about ten seconds.</source>
        <translation>unos diez segundos.</translation>
    </message>
    <message>
        <source>The firmware update has finished.</source>
        <translation>La actualización del firmware ha terminado.</translation>
    </message>
    <message>
        <source>Now running version:</source>
        <translation>Versión en uso:</translation>
    </message>
    <message>
        <source>Click OK to close VELTUpdate.</source>
        <translation>Haga clic en Aceptar para cerrar VELTUpdate.</translation>
    </message>
    <message>
        <source>Sending the firmware to the mouse.</source>
        <translation>Enviando el firmware al ratón.</translation>
    </message>
    <message>
        <source>Do not disconnect the mouse until it has finished.</source>
        <translation>No desconecte el ratón hasta que termine.</translation>
    </message>
    <message>
        <source>This takes about half a minute.</source>
        <translation>Tarda aproximadamente medio minuto.</translation>
    </message>
    <message>
        <source>Reading the firmware package and looking</source>
        <translation>Leyendo el paquete de firmware y buscando</translation>
    </message>
    <message>
        <source>for the mouse. This can take a moment.</source>
        <translation>el ratón. Puede tardar un momento.</translation>
    </message>
    <message>
        <source>Looking for the mouse</source>
        <translation>Buscando el ratón</translation>
    </message>
    <message>
        <source>Firmware package incorrect</source>
        <translation>Paquete de firmware incorrecto</translation>
    </message>
    <message>
        <source>Cannot reach the mouse</source>
        <translation>No se puede acceder al ratón</translation>
    </message>
    <message>
        <source>Firmware up to date</source>
        <translation>Firmware actualizado</translation>
    </message>
    <message>
        <source>Mouse firmware is newer</source>
        <translation>El firmware del ratón es más reciente</translation>
    </message>
    <message>
        <source>Update firmware</source>
        <translation>Actualizar firmware</translation>
    </message>
    <message>
        <source>Update problem</source>
        <translation>Problema de actualización</translation>
    </message>
    <message>
        <source>Update completed</source>
        <translation>Actualización completada</translation>
    </message>
    <message>
        <source>Update successful</source>
        <translation>Actualización correcta</translation>
    </message>
    <message>
        <source>Updating firmware</source>
        <translation>Actualizando el firmware</translation>
    </message>
    <message>
        <source>Zones</source>
        <translation>Zonas</translation>
    </message>
    <message>
        <source>Effect</source>
        <translation>Efecto</translation>
    </message>
    <message>
        <source>Pick a colour, or type its red, green and blue (0 to 255) below.</source>
        <translation>Elija un color o escriba abajo su rojo, verde y azul (0 a 255).</translation>
    </message>
    <message>
        <source>Events</source>
        <translation>Eventos</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>Grabación</translation>
    </message>
    <message>
        <source>Choose a macro, then start recording and type the keys; Esc three times in a row stops. Right-click an event to insert mouse buttons or delays.</source>
        <translation>Elija una macro, empiece a grabar y pulse las teclas; Esc tres veces seguidas detiene. Con clic derecho en un evento se insertan botones del ratón o retardos.</translation>
    </message>
    <message>
        <source>VELT gaming mouse settings</source>
        <translation>Configuración del ratón gaming VELT</translation>
    </message>
    <message>
        <source>Button functions</source>
        <translation>Funciones de los botones</translation>
    </message>
    <message>
        <source>Polling rate</source>
        <translation>Frecuencia de sondeo</translation>
    </message>
    <message>
        <source>Desktop pointer</source>
        <translation>Puntero del escritorio</translation>
    </message>
    <message>
        <source>These three settings are your desktop&apos;s: they follow the profile in use but are not stored in the mouse.</source>
        <translation>Estos tres ajustes son de su escritorio: siguen al perfil en uso, pero no se guardan en el ratón.</translation>
    </message>
    <message>
        <source>DPI levels</source>
        <translation>Niveles de DPI</translation>
    </message>
    <message>
        <source>Pointer speed and lift-off</source>
        <translation>Velocidad y elevación</translation>
    </message>
    <message>
        <source>Not measured</source>
        <translation>Sin medir</translation>
    </message>
    <message>
        <source>Poor tracking</source>
        <translation>Seguimiento pobre</translation>
    </message>
    <message>
        <source>Fair tracking</source>
        <translation>Seguimiento aceptable</translation>
    </message>
    <message>
        <source>Good tracking</source>
        <translation>Buen seguimiento</translation>
    </message>
    <message>
        <source>Excellent tracking</source>
        <translation>Seguimiento excelente</translation>
    </message>
    <message>
        <source>Versions</source>
        <translation>Versiones</translation>
    </message>
    <message>
        <source>VELT support on the web</source>
        <translation>Soporte de VELT en la web</translation>
    </message>
    <message>
        <source>The buttons on the right open the VELT support site in your web browser: help with the mouse, product registration, software and manuals, and answers to frequently asked questions.

The firmware version is read from the mouse each time this page opens; &quot;-.--&quot; means no mouse was found.</source>
        <translation>Los botones de la derecha abren el sitio de soporte de VELT en su navegador: ayuda con el ratón, registro del producto, software y manuales, y respuestas a preguntas frecuentes.

La versión del firmware se lee del ratón cada vez que se abre esta página; «-.--» significa que no se encontró ningún ratón.</translation>
    </message>
    <message>
        <source>Down</source>
        <comment>button pressed</comment>
        <extracomment>A mouse button event: the button goes down (is pressed).</extracomment>
        <translation>Pulsar</translation>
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
        <translation>Abajo</translation>
    </message>
    <message>
        <source>Up</source>
        <comment>wheel turned</comment>
        <extracomment>The scroll wheel turned up (away from the user).</extracomment>
        <translation>Arriba</translation>
    </message>
    <message>
        <source>English</source>
        <translation>Inglés</translation>
    </message>
    <message>
        <source>German</source>
        <translation>Alemán</translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation>Español</translation>
    </message>
    <message>
        <source>French</source>
        <translation>Francés</translation>
    </message>
    <message>
        <source>Japanese</source>
        <translation>Japonés</translation>
    </message>
    <message>
        <source>Chinese</source>
        <translation>Chino</translation>
    </message>
    <message>
        <source>Korean</source>
        <translation>Coreano</translation>
    </message>
    <message>
        <source>Russian</source>
        <translation>Ruso</translation>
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
        <translation>Portugués</translation>
    </message>
    <message>
        <source>VELTPLUS Firmware Updates</source>
        <translation>Actualizaciones de firmware de VELTPLUS</translation>
    </message>
    <message>
        <source>Mouse firmware version</source>
        <translation>Versión del firmware del ratón</translation>
    </message>
    <message>
        <source>Package firmware version</source>
        <translation>Versión del firmware del paquete</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Progreso</translation>
    </message>
    <message>
        <source>Problem</source>
        <translation>Problema</translation>
    </message>
    <message>
        <source>Package folder</source>
        <translation>Carpeta del paquete</translation>
    </message>
    <message>
        <source>Software is trying to find the bootloader device, this may take several minutes</source>
        <translation>El programa está buscando el dispositivo en modo bootloader; puede tardar varios minutos</translation>
    </message>
    <message>
        <source>Support</source>
        <translation>Soporte</translation>
    </message>
    <message>
        <source>Could not save the profile file %1</source>
        <translation>No se pudo guardar el archivo de perfil %1</translation>
    </message>
    <message>
        <source>Could not save the macro library in %1</source>
        <translation>No se pudo guardar la biblioteca de macros en %1</translation>
    </message>
    <message>
        <source>not found velt mouse</source>
        <translation>No se encontró el ratón VELT</translation>
    </message>
    <message>
        <source>Set_current_profile_id Error</source>
        <translation>No se pudo activar el perfil en el ratón (Set_current_profile_id)</translation>
    </message>
    <message>
        <source>Write_profile Error</source>
        <translation>No se pudo escribir el perfil en el ratón (Write_profile)</translation>
    </message>
</context>
</TS>
