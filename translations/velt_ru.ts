<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru" sourcelanguage="en">
<context>
    <name>DesktopShell</name>
    <message>
        <source>Show VELTPLUS</source>
        <translation>Показать VELTPLUS</translation>
    </message>
    <message>
        <source>Quit</source>
        <extracomment>Ends the program (the tray menu&apos;s last item).</extracomment>
        <translation>Выход</translation>
    </message>
</context>
<context>
    <name>Wording</name>
    <message>
        <source>OK</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>Profile name</source>
        <translation>Имя профиля</translation>
    </message>
    <message>
        <source>Key</source>
        <translation>Клавиша</translation>
    </message>
    <message>
        <source>Seconds left</source>
        <translation>Осталось секунд</translation>
    </message>
    <message>
        <source>Analysis running</source>
        <translation>Идёт анализ</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Переименовать</translation>
    </message>
    <message>
        <source>Save current settings</source>
        <translation>Сохранить настройки</translation>
    </message>
    <message>
        <source>Export profile</source>
        <translation>Экспорт профиля</translation>
    </message>
    <message>
        <source>Import profile</source>
        <translation>Импорт профиля</translation>
    </message>
    <message>
        <source>Disable/Enable</source>
        <translation>Отключить/Включить</translation>
    </message>
    <message>
        <source>Applications...</source>
        <translation>Приложения…</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Версия</translation>
    </message>
    <message>
        <source>VELTPLUS
No mouse connected</source>
        <translation>VELTPLUS
Мышь не подключена</translation>
    </message>
    <message>
        <source>VELTPLUS
The mouse is attached but cannot be opened</source>
        <translation>VELTPLUS
Мышь подключена, но её не удаётся открыть</translation>
    </message>
    <message>
        <source>Left button</source>
        <translation>Левая кнопка</translation>
    </message>
    <message>
        <source>Right button</source>
        <translation>Правая кнопка</translation>
    </message>
    <message>
        <source>Middle button</source>
        <translation>Средняя кнопка</translation>
    </message>
    <message>
        <source>Forward button</source>
        <translation>Кнопка «Вперёд»</translation>
    </message>
    <message>
        <source>Back button</source>
        <translation>Кнопка «Назад»</translation>
    </message>
    <message>
        <source>Delay</source>
        <translation>Задержка</translation>
    </message>
    <message>
        <source>Start record before event</source>
        <translation>Записать перед событием</translation>
    </message>
    <message>
        <source>Start record after event</source>
        <translation>Записать после события</translation>
    </message>
    <message>
        <source>Insert mouse event</source>
        <translation>Вставить событие мыши</translation>
    </message>
    <message>
        <source>Insert delay</source>
        <translation>Вставить задержку</translation>
    </message>
    <message>
        <source>Edit delay</source>
        <translation>Изменить задержку</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>Click</source>
        <translation>Щелчок</translation>
    </message>
    <message>
        <source>Scroll wheel</source>
        <translation>Колесо</translation>
    </message>
    <message>
        <source>Events scroll bar</source>
        <translation>Прокрутка событий</translation>
    </message>
    <message>
        <source>Please stop recording</source>
        <translation>Остановите запись</translation>
    </message>
    <message>
        <source>New macro name</source>
        <translation>Имя нового макроса</translation>
    </message>
    <message>
        <source>Recording takes every key. Press Esc three times in a row to stop; those three are not recorded.</source>
        <translation>Запись принимает все клавиши. Чтобы остановить, нажмите Esc три раза подряд; эти нажатия не записываются.</translation>
    </message>
    <message>
        <source>This desktop does not let VELTPLUS take its system shortcuts: keys such as Super or Ctrl+Alt+L may act on the desktop while recording, and are then not recorded.</source>
        <translation>Эта среда не отдаёт VELTPLUS системные сочетания клавиш: такие клавиши, как Super или Ctrl+Alt+L, во время записи могут сработать на рабочем столе и тогда не записываются.</translation>
    </message>
    <message>
        <source>Default commands</source>
        <translation>Стандартные команды</translation>
    </message>
    <message>
        <source>Left click</source>
        <translation>Левый клик</translation>
    </message>
    <message>
        <source>Right click</source>
        <translation>Правый клик</translation>
    </message>
    <message>
        <source>Scroll click</source>
        <translation>Клик колесом</translation>
    </message>
    <message>
        <source>Forward</source>
        <extracomment>The function of the mouse&apos;s side button: forward in a browser&apos;s history.</extracomment>
        <translation>Вперёд</translation>
    </message>
    <message>
        <source>Back</source>
        <extracomment>The function of the mouse&apos;s side button: back in a browser&apos;s history.</extracomment>
        <translation>Назад</translation>
    </message>
    <message>
        <source>Dpi up</source>
        <translation>DPI выше</translation>
    </message>
    <message>
        <source>Dpi down</source>
        <translation>DPI ниже</translation>
    </message>
    <message>
        <source>Profile switch up</source>
        <translation>Следующий профиль</translation>
    </message>
    <message>
        <source>Profile swith down</source>
        <translation>Предыдущий профиль</translation>
    </message>
    <message>
        <source>Profile swith roll</source>
        <translation>Профили по кругу</translation>
    </message>
    <message>
        <source>Scroll up</source>
        <translation>Прокрутка вверх</translation>
    </message>
    <message>
        <source>Scroll down</source>
        <translation>Прокрутка вниз</translation>
    </message>
    <message>
        <source>Single key assign...</source>
        <translation>Назначить клавишу…</translation>
    </message>
    <message>
        <source>Assign record macro</source>
        <translation>Назначить макрос</translation>
    </message>
    <message>
        <source>Disable button</source>
        <translation>Отключить кнопку</translation>
    </message>
    <message>
        <source>lift distance test failed</source>
        <translation>Проверка высоты отрыва не удалась</translation>
    </message>
    <message>
        <source>lift distance save failed</source>
        <translation>Не удалось сохранить высоту отрыва</translation>
    </message>
    <message>
        <source>LED on</source>
        <translation>Подсветка вкл.</translation>
    </message>
    <message>
        <source>LED off</source>
        <translation>Подсветка выкл.</translation>
    </message>
    <message>
        <source>Select zones</source>
        <translation>Выбрать зоны</translation>
    </message>
    <message>
        <source>DPI indicator</source>
        <translation>Индикатор DPI</translation>
    </message>
    <message>
        <source>DPI buttons</source>
        <translation>Кнопки DPI</translation>
    </message>
    <message>
        <source>Logo</source>
        <translation>Логотип</translation>
    </message>
    <message>
        <source>Scroll wheel colour</source>
        <translation>Цвет колеса</translation>
    </message>
    <message>
        <source>Colour</source>
        <translation>Цвет</translation>
    </message>
    <message>
        <source>DPI indicator colour</source>
        <translation>Цвет индикатора DPI</translation>
    </message>
    <message>
        <source>DPI buttons colour</source>
        <translation>Цвет кнопок DPI</translation>
    </message>
    <message>
        <source>Logo colour</source>
        <translation>Цвет логотипа</translation>
    </message>
    <message>
        <source>Solid</source>
        <translation>Постоянно</translation>
    </message>
    <message>
        <source>Blinking</source>
        <translation>Мигание</translation>
    </message>
    <message>
        <source>Pulsating</source>
        <translation>Пульсация</translation>
    </message>
    <message>
        <source>Breathing</source>
        <translation>Дыхание</translation>
    </message>
    <message>
        <source>Colour shift</source>
        <translation>Смена цвета</translation>
    </message>
    <message>
        <source>Fixed colour</source>
        <translation>Постоянный цвет</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Кр.</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Зел.</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Син.</translation>
    </message>
    <message>
        <source>Takes the next key pressed, whichever it is, then moves the focus to OK. Return there assigns the key, Esc cancels, Shift+Tab comes back here for another key.</source>
        <translation>Принимает следующую нажатую клавишу, любую, и переводит фокус на ОК. Там Return назначает клавишу, Esc отменяет, Shift+Tab возвращает сюда для другой клавиши.</translation>
    </message>
    <message>
        <source>Rename profile</source>
        <translation>Переименовать профиль</translation>
    </message>
    <message>
        <source>Type a new name for this profile. OK renames it; Cancel keeps the old name.</source>
        <translation>Введите новое имя профиля. ОК переименует его; Отмена оставит прежнее имя.</translation>
    </message>
    <message>
        <source>Left click is needed</source>
        <translation>Нужен левый щелчок</translation>
    </message>
    <message>
        <source>At least one button must keep the left click, or the mouse could not click. Give another button the left click first.</source>
        <translation>Хотя бы одна кнопка должна сохранить левый щелчок, иначе мышь не сможет щёлкать. Сначала назначьте левый щелчок другой кнопке.</translation>
    </message>
    <message>
        <source>Delete this macro?</source>
        <translation>Удалить этот макрос?</translation>
    </message>
    <message>
        <source>The macro leaves the macro list, and buttons that use it go back to their default function. OK deletes it; Cancel keeps it.</source>
        <translation>Макрос исчезнет из списка, а кнопки, которые его используют, вернутся к стандартной функции. ОК удалит его; Отмена оставит.</translation>
    </message>
    <message>
        <source>Analyze the surface</source>
        <translation>Анализ поверхности</translation>
    </message>
    <message>
        <source>Put the mouse on the surface you use and keep moving it for about ten seconds. OK starts.</source>
        <translation>Положите мышь на привычную поверхность и двигайте её около десяти секунд. ОК — начать.</translation>
    </message>
    <message>
        <source>Analyzing the surface</source>
        <translation>Анализ поверхности</translation>
    </message>
    <message>
        <source>Keep moving the mouse until the countdown ends. Cancel stops the analysis.</source>
        <translation>Двигайте мышь, пока не закончится отсчёт. Отмена прерывает анализ.</translation>
    </message>
    <message>
        <source>Analysis finished</source>
        <translation>Анализ завершён</translation>
    </message>
    <message>
        <source>The surface has been measured. OK shows its quality on the sensor page.</source>
        <translation>Поверхность измерена. ОК покажет её качество на странице датчика.</translation>
    </message>
    <message>
        <source>Reset all profiles?</source>
        <translation>Сбросить все профили?</translation>
    </message>
    <message>
        <source>All five profiles go back to their default settings and names, and are written to the mouse. Recorded macros stay in the macro list. OK resets; Cancel keeps them.</source>
        <translation>Все пять профилей вернутся к стандартным настройкам и именам и будут записаны в мышь. Записанные макросы останутся в списке. ОК — сбросить; Отмена — оставить.</translation>
    </message>
    <message>
        <source>Assign a single key</source>
        <translation>Назначить клавишу</translation>
    </message>
    <message>
        <source>Press the key to send: every key counts, Esc, Tab, Return and modifiers too. Then, on OK, Return assigns it, Esc cancels, Shift+Tab takes another key.</source>
        <translation>Нажмите клавишу для отправки: подходит любая, включая Esc, Tab, Return и модификаторы. Затем на ОК Return назначает её, Esc отменяет, Shift+Tab берёт другую.</translation>
    </message>
    <message>
        <source>Macros</source>
        <translation>Макросы</translation>
    </message>
    <message>
        <source>Macro events</source>
        <translation>События макроса</translation>
    </message>
    <message>
        <source>New macro</source>
        <translation>Новый макрос</translation>
    </message>
    <message>
        <source>Delete macro</source>
        <translation>Удалить макрос</translation>
    </message>
    <message>
        <source>Record delays</source>
        <translation>Записывать паузы</translation>
    </message>
    <message>
        <source>Record presses only</source>
        <translation>Только нажатия</translation>
    </message>
    <message>
        <source>Start recording</source>
        <translation>Начать запись</translation>
    </message>
    <message>
        <source>Stop recording</source>
        <translation>Остановить запись</translation>
    </message>
    <message>
        <source>Buttons</source>
        <translation>Кнопки</translation>
    </message>
    <message>
        <source>Sensor</source>
        <translation>Датчик</translation>
    </message>
    <message>
        <source>Lighting</source>
        <translation>Подсветка</translation>
    </message>
    <message>
        <source>Reset to default</source>
        <translation>Сбросить</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Язык</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Применить</translation>
    </message>
    <message>
        <source>Button 1</source>
        <translation>Кнопка 1</translation>
    </message>
    <message>
        <source>Button 2</source>
        <translation>Кнопка 2</translation>
    </message>
    <message>
        <source>Button 3</source>
        <translation>Кнопка 3</translation>
    </message>
    <message>
        <source>Button 4</source>
        <translation>Кнопка 4</translation>
    </message>
    <message>
        <source>Button 5</source>
        <translation>Кнопка 5</translation>
    </message>
    <message>
        <source>Button 6</source>
        <translation>Кнопка 6</translation>
    </message>
    <message>
        <source>Button 7</source>
        <translation>Кнопка 7</translation>
    </message>
    <message>
        <source>125 Hz</source>
        <translation>125 Гц</translation>
    </message>
    <message>
        <source>250 Hz</source>
        <translation>250 Гц</translation>
    </message>
    <message>
        <source>500 Hz</source>
        <translation>500 Гц</translation>
    </message>
    <message>
        <source>1000 Hz</source>
        <translation>1000 Гц</translation>
    </message>
    <message>
        <source>Double-click speed</source>
        <translation>Скорость двойного щелчка</translation>
    </message>
    <message>
        <source>Scroll speed</source>
        <translation>Скорость прокрутки</translation>
    </message>
    <message>
        <source>Pointer acceleration</source>
        <translation>Ускорение указателя</translation>
    </message>
    <message>
        <source>Separate X and Y</source>
        <translation>Раздельно X и Y</translation>
    </message>
    <message>
        <source>Refined mode</source>
        <translation>Точный режим</translation>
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
        <translation>Скорость указателя</translation>
    </message>
    <message>
        <source>Lift-off distance</source>
        <translation>Высота отрыва</translation>
    </message>
    <message>
        <source>Surface quality</source>
        <translation>Качество поверхности</translation>
    </message>
    <message>
        <source>Surface level</source>
        <translation>Уровень поверхности</translation>
    </message>
    <message>
        <source>Analyze surface</source>
        <translation>Анализ поверхности</translation>
    </message>
    <message>
        <source>Lift-off test</source>
        <translation>Проверка отрыва</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>Тест</translation>
    </message>
    <message>
        <source>Save lift-off distance</source>
        <translation>Сохранить высоту отрыва</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Сохранить</translation>
    </message>
    <message>
        <source>Keep the mouse still on the</source>
        <translation>Держите мышь неподвижно на</translation>
    </message>
    <message>
        <source>surface while it is analysed.</source>
        <translation>поверхности во время анализа.</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Уровень</translation>
    </message>
    <message>
        <source>Software version</source>
        <translation>Версия программы</translation>
    </message>
    <message>
        <source>Firmware version</source>
        <translation>Версия прошивки</translation>
    </message>
    <message>
        <source>Online support</source>
        <translation>Поддержка онлайн</translation>
    </message>
    <message>
        <source>Product registration</source>
        <translation>Регистрация продукта</translation>
    </message>
    <message>
        <source>Downloads</source>
        <translation>Загрузки</translation>
    </message>
    <message>
        <source>FAQ</source>
        <translation>Вопросы и ответы</translation>
    </message>
    <message>
        <source>VELTUpdate cannot use the firmware package in</source>
        <translation>VELTUpdate не может использовать пакет прошивки в</translation>
    </message>
    <message>
        <source>Nothing was sent. Start VELTUpdate with --package DIR</source>
        <translation>Ничего не отправлено. Запустите VELTUpdate с --package DIR,</translation>
    </message>
    <message>
        <source>naming a folder that holds a firmware package.</source>
        <translation>указав папку с пакетом прошивки.</translation>
    </message>
    <message>
        <source>Nothing was sent to the mouse.</source>
        <translation>В мышь ничего не отправлено.</translation>
    </message>
    <message>
        <source>Firmware version of your mouse:</source>
        <translation>Версия прошивки мыши:</translation>
    </message>
    <message>
        <source>The package holds the same version:</source>
        <translation>В пакете та же версия:</translation>
    </message>
    <message>
        <source>there is nothing to update.</source>
        <translation>обновлять нечего.</translation>
    </message>
    <message>
        <source>The firmware of your mouse is newer than this package&apos;s.</source>
        <translation>Прошивка мыши новее, чем в этом пакете.</translation>
    </message>
    <message>
        <source>Your mouse runs firmware version:</source>
        <translation>В мыши прошивка версии:</translation>
    </message>
    <message>
        <source>This package holds the older version:</source>
        <translation>В пакете более старая:</translation>
    </message>
    <message>
        <source>OK installs the package&apos;s firmware anyway;</source>
        <translation>ОК всё равно установит прошивку из пакета;</translation>
    </message>
    <message>
        <source>Cancel leaves the mouse as it is.</source>
        <translation>Отмена оставит мышь как есть.</translation>
    </message>
    <message>
        <source>A new firmware is available for your mouse.</source>
        <translation>Для мыши доступна новая прошивка.</translation>
    </message>
    <message>
        <source>Update from</source>
        <translation>С версии</translation>
    </message>
    <message>
        <source>to version</source>
        <translation>на</translation>
    </message>
    <message>
        <source>Keep the mouse connected during the update.</source>
        <translation>Не отключайте мышь во время обновления.</translation>
    </message>
    <message>
        <source>OK starts it; Cancel leaves the mouse as it is.</source>
        <translation>ОК — начать; Отмена оставит мышь как есть.</translation>
    </message>
    <message>
        <source>The update ran into a problem:</source>
        <translation>При обновлении возникла проблема:</translation>
    </message>
    <message>
        <source>The firmware was sent to the mouse.</source>
        <translation>Прошивка отправлена в мышь.</translation>
    </message>
    <message>
        <source>The mouse restarts now: keep it connected</source>
        <translation>Мышь перезапускается: не отключайте её</translation>
    </message>
    <message>
        <source>for about ten seconds.</source>
        <translation>около десяти секунд.</translation>
    </message>
    <message>
        <source>The firmware update has finished.</source>
        <translation>Обновление прошивки завершено.</translation>
    </message>
    <message>
        <source>Now running version:</source>
        <translation>Текущая версия:</translation>
    </message>
    <message>
        <source>Click OK to close VELTUpdate.</source>
        <translation>Нажмите ОК, чтобы закрыть VELTUpdate.</translation>
    </message>
    <message>
        <source>Sending the firmware to the mouse.</source>
        <translation>Прошивка отправляется в мышь.</translation>
    </message>
    <message>
        <source>Do not disconnect the mouse until it has finished.</source>
        <translation>Не отключайте мышь до завершения.</translation>
    </message>
    <message>
        <source>This takes about half a minute.</source>
        <translation>Это займёт около полуминуты.</translation>
    </message>
    <message>
        <source>Reading the firmware package and looking</source>
        <translation>Чтение пакета прошивки и поиск</translation>
    </message>
    <message>
        <source>for the mouse. This can take a moment.</source>
        <translation>мыши. Это может занять немного времени.</translation>
    </message>
    <message>
        <source>Looking for the mouse</source>
        <translation>Поиск мыши</translation>
    </message>
    <message>
        <source>Firmware package incorrect</source>
        <translation>Неверный пакет прошивки</translation>
    </message>
    <message>
        <source>Cannot reach the mouse</source>
        <translation>Нет связи с мышью</translation>
    </message>
    <message>
        <source>Firmware up to date</source>
        <translation>Прошивка актуальна</translation>
    </message>
    <message>
        <source>Mouse firmware is newer</source>
        <translation>Прошивка мыши новее</translation>
    </message>
    <message>
        <source>Update firmware</source>
        <translation>Обновить прошивку</translation>
    </message>
    <message>
        <source>Update problem</source>
        <translation>Проблема обновления</translation>
    </message>
    <message>
        <source>Update completed</source>
        <translation>Обновление выполнено</translation>
    </message>
    <message>
        <source>Update successful</source>
        <translation>Обновление успешно</translation>
    </message>
    <message>
        <source>Updating firmware</source>
        <translation>Обновление прошивки</translation>
    </message>
    <message>
        <source>Zones</source>
        <translation>Зоны</translation>
    </message>
    <message>
        <source>Effect</source>
        <translation>Эффект</translation>
    </message>
    <message>
        <source>Pick a colour, or type its red, green and blue (0 to 255) below.</source>
        <translation>Выберите цвет или введите ниже красный, зелёный и синий (от 0 до 255).</translation>
    </message>
    <message>
        <source>Events</source>
        <translation>События</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>Запись</translation>
    </message>
    <message>
        <source>Choose a macro, then start recording and type the keys; Esc three times in a row stops. Right-click an event to insert mouse buttons or delays.</source>
        <translation>Выберите макрос, начните запись и нажимайте клавиши; три Esc подряд останавливают её. Правый щелчок по событию вставляет кнопки мыши или паузы.</translation>
    </message>
    <message>
        <source>VELT gaming mouse settings</source>
        <translation>Настройки игровой мыши VELT</translation>
    </message>
    <message>
        <source>Button functions</source>
        <translation>Функции кнопок</translation>
    </message>
    <message>
        <source>Polling rate</source>
        <translation>Частота опроса</translation>
    </message>
    <message>
        <source>Desktop pointer</source>
        <translation>Указатель рабочего стола</translation>
    </message>
    <message>
        <source>These three settings are your desktop&apos;s: they follow the profile in use but are not stored in the mouse.</source>
        <translation>Эти три настройки относятся к рабочему столу: они следуют активному профилю, но не хранятся в мыши.</translation>
    </message>
    <message>
        <source>DPI levels</source>
        <translation>Уровни DPI</translation>
    </message>
    <message>
        <source>Pointer speed and lift-off</source>
        <translation>Скорость и отрыв</translation>
    </message>
    <message>
        <source>Not measured</source>
        <translation>Не измерено</translation>
    </message>
    <message>
        <source>Poor tracking</source>
        <translation>Слабое слежение</translation>
    </message>
    <message>
        <source>Fair tracking</source>
        <translation>Среднее слежение</translation>
    </message>
    <message>
        <source>Good tracking</source>
        <translation>Хорошее слежение</translation>
    </message>
    <message>
        <source>Excellent tracking</source>
        <translation>Отличное слежение</translation>
    </message>
    <message>
        <source>Versions</source>
        <translation>Версии</translation>
    </message>
    <message>
        <source>VELT support on the web</source>
        <translation>Поддержка VELT в интернете</translation>
    </message>
    <message>
        <source>The buttons on the right open the VELT support site in your web browser: help with the mouse, product registration, software and manuals, and answers to frequently asked questions.

The firmware version is read from the mouse each time this page opens; &quot;-.--&quot; means no mouse was found.</source>
        <translation>Кнопки справа открывают сайт поддержки VELT в браузере: помощь по мыши, регистрация продукта, программы и руководства, ответы на частые вопросы.

Версия прошивки читается из мыши при каждом открытии страницы; «-.--» означает, что мышь не найдена.</translation>
    </message>
    <message>
        <source>Down</source>
        <comment>button pressed</comment>
        <extracomment>A mouse button event: the button goes down (is pressed).</extracomment>
        <translation>Нажатие</translation>
    </message>
    <message>
        <source>Up</source>
        <comment>button released</comment>
        <extracomment>A mouse button event: the button comes up (is released).</extracomment>
        <translation>Отпускание</translation>
    </message>
    <message>
        <source>Down</source>
        <comment>wheel turned</comment>
        <extracomment>The scroll wheel turned down (towards the user).</extracomment>
        <translation>Вниз</translation>
    </message>
    <message>
        <source>Up</source>
        <comment>wheel turned</comment>
        <extracomment>The scroll wheel turned up (away from the user).</extracomment>
        <translation>Вверх</translation>
    </message>
    <message>
        <source>English</source>
        <translation>Английский</translation>
    </message>
    <message>
        <source>German</source>
        <translation>Немецкий</translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation>Испанский</translation>
    </message>
    <message>
        <source>French</source>
        <translation>Французский</translation>
    </message>
    <message>
        <source>Japanese</source>
        <translation>Японский</translation>
    </message>
    <message>
        <source>Chinese</source>
        <translation>Китайский</translation>
    </message>
    <message>
        <source>Korean</source>
        <translation>Корейский</translation>
    </message>
    <message>
        <source>Russian</source>
        <translation>Русский</translation>
    </message>
    <message>
        <source>Hindi</source>
        <translation>Хинди</translation>
    </message>
    <message>
        <source>Arabic</source>
        <translation>Арабский</translation>
    </message>
    <message>
        <source>Portuguese</source>
        <translation>Португальский</translation>
    </message>
    <message>
        <source>VELTPLUS Firmware Updates</source>
        <translation>Обновления прошивки VELTPLUS</translation>
    </message>
    <message>
        <source>Mouse firmware version</source>
        <translation>Версия прошивки мыши</translation>
    </message>
    <message>
        <source>Package firmware version</source>
        <translation>Версия прошивки в пакете</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Ход выполнения</translation>
    </message>
    <message>
        <source>Problem</source>
        <translation>Проблема</translation>
    </message>
    <message>
        <source>Package folder</source>
        <translation>Папка пакета</translation>
    </message>
    <message>
        <source>Software is trying to find the bootloader device, this may take several minutes</source>
        <translation>Программа ищет устройство в режиме загрузчика, это может занять несколько минут</translation>
    </message>
    <message>
        <source>Support</source>
        <translation>Поддержка</translation>
    </message>
    <message>
        <source>Could not save the profile file %1</source>
        <translation>Не удалось сохранить файл профиля %1</translation>
    </message>
    <message>
        <source>Could not save the macro library in %1</source>
        <translation>Не удалось сохранить библиотеку макросов в %1</translation>
    </message>
    <message>
        <source>not found velt mouse</source>
        <translation>Мышь VELT не найдена</translation>
    </message>
    <message>
        <source>Set_current_profile_id Error</source>
        <translation>Не удалось включить профиль в мыши (Set_current_profile_id)</translation>
    </message>
    <message>
        <source>Write_profile Error</source>
        <translation>Не удалось записать профиль в мышь (Write_profile)</translation>
    </message>
</context>
</TS>
