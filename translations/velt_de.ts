<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name>DesktopShell</name>
    <message>
        <source>Show VELTPLUS</source>
        <translation>VELTPLUS anzeigen</translation>
    </message>
    <message>
        <source>Quit</source>
        <extracomment>Ends the program (the tray menu&apos;s last item).</extracomment>
        <translation>Beenden</translation>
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
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Profile name</source>
        <translation>Profilname</translation>
    </message>
    <message>
        <source>Key</source>
        <translation>Taste</translation>
    </message>
    <message>
        <source>Seconds left</source>
        <translation>Verbleibende Sekunden</translation>
    </message>
    <message>
        <source>Analysis running</source>
        <translation>Analyse läuft</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Umbenennen</translation>
    </message>
    <message>
        <source>Save current settings</source>
        <translation>Einstellungen speichern</translation>
    </message>
    <message>
        <source>Export profile</source>
        <translation>Profil exportieren</translation>
    </message>
    <message>
        <source>Import profile</source>
        <translation>Profil importieren</translation>
    </message>
    <message>
        <source>Disable/Enable</source>
        <translation>Deaktivieren/Aktivieren</translation>
    </message>
    <message>
        <source>Applications...</source>
        <translation>Anwendungen …</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Version</translation>
    </message>
    <message>
        <source>VELTPLUS
No mouse connected</source>
        <translation>VELTPLUS
Keine Maus angeschlossen</translation>
    </message>
    <message>
        <source>VELTPLUS
The mouse is attached but cannot be opened</source>
        <translation>VELTPLUS
Die Maus ist angeschlossen, kann aber nicht geöffnet werden</translation>
    </message>
    <message>
        <source>Left button</source>
        <translation>Linke Taste</translation>
    </message>
    <message>
        <source>Right button</source>
        <translation>Rechte Taste</translation>
    </message>
    <message>
        <source>Middle button</source>
        <translation>Mittlere Taste</translation>
    </message>
    <message>
        <source>Forward button</source>
        <translation>Vorwärts-Taste</translation>
    </message>
    <message>
        <source>Back button</source>
        <translation>Zurück-Taste</translation>
    </message>
    <message>
        <source>Delay</source>
        <translation>Verzögerung</translation>
    </message>
    <message>
        <source>Start record before event</source>
        <translation>Aufnahme vor Ereignis starten</translation>
    </message>
    <message>
        <source>Start record after event</source>
        <translation>Aufnahme nach Ereignis starten</translation>
    </message>
    <message>
        <source>Insert mouse event</source>
        <translation>Mausereignis einfügen</translation>
    </message>
    <message>
        <source>Insert delay</source>
        <translation>Verzögerung einfügen</translation>
    </message>
    <message>
        <source>Edit delay</source>
        <translation>Verzögerung bearbeiten</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Click</source>
        <translation>Klick</translation>
    </message>
    <message>
        <source>Scroll wheel</source>
        <translation>Mausrad</translation>
    </message>
    <message>
        <source>Events scroll bar</source>
        <translation>Bildlaufleiste der Ereignisse</translation>
    </message>
    <message>
        <source>Please stop recording</source>
        <translation>Bitte die Aufnahme beenden</translation>
    </message>
    <message>
        <source>New macro name</source>
        <translation>Name des neuen Makros</translation>
    </message>
    <message>
        <source>Recording takes every key. Press Esc three times in a row to stop; those three are not recorded.</source>
        <translation>Die Aufnahme nimmt jede Taste auf. Dreimal hintereinander Esc beendet sie; diese drei werden nicht aufgenommen.</translation>
    </message>
    <message>
        <source>This desktop does not let VELTPLUS take its system shortcuts: keys such as Super or Ctrl+Alt+L may act on the desktop while recording, and are then not recorded.</source>
        <translation>Diese Arbeitsumgebung überlässt VELTPLUS ihre Systemkürzel nicht: Tasten wie Super oder Ctrl+Alt+L können während der Aufnahme auf dem Desktop wirken und werden dann nicht aufgenommen.</translation>
    </message>
    <message>
        <source>Default commands</source>
        <translation>Standardbefehle</translation>
    </message>
    <message>
        <source>Left click</source>
        <translation>Linksklick</translation>
    </message>
    <message>
        <source>Right click</source>
        <translation>Rechtsklick</translation>
    </message>
    <message>
        <source>Scroll click</source>
        <translation>Radklick</translation>
    </message>
    <message>
        <source>Forward</source>
        <extracomment>The function of the mouse&apos;s side button: forward in a browser&apos;s history.</extracomment>
        <translation>Vorwärts</translation>
    </message>
    <message>
        <source>Back</source>
        <extracomment>The function of the mouse&apos;s side button: back in a browser&apos;s history.</extracomment>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>Dpi up</source>
        <translation>DPI höher</translation>
    </message>
    <message>
        <source>Dpi down</source>
        <translation>DPI niedriger</translation>
    </message>
    <message>
        <source>Profile switch up</source>
        <translation>Nächstes Profil</translation>
    </message>
    <message>
        <source>Profile swith down</source>
        <translation>Vorheriges Profil</translation>
    </message>
    <message>
        <source>Profile swith roll</source>
        <translation>Profile durchlaufen</translation>
    </message>
    <message>
        <source>Scroll up</source>
        <translation>Nach oben rollen</translation>
    </message>
    <message>
        <source>Scroll down</source>
        <translation>Nach unten rollen</translation>
    </message>
    <message>
        <source>Single key assign...</source>
        <translation>Einzelne Taste …</translation>
    </message>
    <message>
        <source>Assign record macro</source>
        <translation>Makro zuweisen</translation>
    </message>
    <message>
        <source>Disable button</source>
        <translation>Taste deaktivieren</translation>
    </message>
    <message>
        <source>lift distance test failed</source>
        <translation>Test der Abhebehöhe fehlgeschlagen</translation>
    </message>
    <message>
        <source>lift distance save failed</source>
        <translation>Speichern der Abhebehöhe fehlgeschlagen</translation>
    </message>
    <message>
        <source>LED on</source>
        <translation>LED an</translation>
    </message>
    <message>
        <source>LED off</source>
        <translation>LED aus</translation>
    </message>
    <message>
        <source>Select zones</source>
        <translation>Zonen wählen</translation>
    </message>
    <message>
        <source>DPI indicator</source>
        <translation>DPI-Anzeige</translation>
    </message>
    <message>
        <source>DPI buttons</source>
        <translation>DPI-Tasten</translation>
    </message>
    <message>
        <source>Logo</source>
        <translation>Logo</translation>
    </message>
    <message>
        <source>Scroll wheel colour</source>
        <translation>Farbe des Mausrads</translation>
    </message>
    <message>
        <source>Colour</source>
        <translation>Farbe</translation>
    </message>
    <message>
        <source>DPI indicator colour</source>
        <translation>Farbe der DPI-Anzeige</translation>
    </message>
    <message>
        <source>DPI buttons colour</source>
        <translation>Farbe der DPI-Tasten</translation>
    </message>
    <message>
        <source>Logo colour</source>
        <translation>Farbe des Logos</translation>
    </message>
    <message>
        <source>Solid</source>
        <translation>Dauerlicht</translation>
    </message>
    <message>
        <source>Blinking</source>
        <translation>Blinken</translation>
    </message>
    <message>
        <source>Pulsating</source>
        <translation>Pulsieren</translation>
    </message>
    <message>
        <source>Breathing</source>
        <translation>Atmen</translation>
    </message>
    <message>
        <source>Colour shift</source>
        <translation>Farbwechsel</translation>
    </message>
    <message>
        <source>Fixed colour</source>
        <translation>Feste Farbe</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rot</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Grün</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Blau</translation>
    </message>
    <message>
        <source>Takes the next key pressed, whichever it is, then moves the focus to OK. Return there assigns the key, Esc cancels, Shift+Tab comes back here for another key.</source>
        <translation>Nimmt die nächste gedrückte Taste, welche es auch sei, und setzt den Fokus dann auf OK. Eingabe dort weist die Taste zu, Esc bricht ab, Umschalt+Tab kehrt für eine andere Taste hierher zurück.</translation>
    </message>
    <message>
        <source>Rename profile</source>
        <translation>Profil umbenennen</translation>
    </message>
    <message>
        <source>Type a new name for this profile. OK renames it; Cancel keeps the old name.</source>
        <translation>Geben Sie einen neuen Namen für dieses Profil ein. OK benennt es um; Abbrechen behält den alten Namen.</translation>
    </message>
    <message>
        <source>Left click is needed</source>
        <translation>Linksklick wird benötigt</translation>
    </message>
    <message>
        <source>At least one button must keep the left click, or the mouse could not click. Give another button the left click first.</source>
        <translation>Mindestens eine Taste muss den Linksklick behalten, sonst könnte die Maus nicht klicken. Geben Sie zuerst einer anderen Taste den Linksklick.</translation>
    </message>
    <message>
        <source>Delete this macro?</source>
        <translation>Dieses Makro löschen?</translation>
    </message>
    <message>
        <source>The macro leaves the macro list, and buttons that use it go back to their default function. OK deletes it; Cancel keeps it.</source>
        <translation>Das Makro verlässt die Makroliste, und Tasten, die es nutzen, erhalten wieder ihre Standardfunktion. OK löscht es; Abbrechen behält es.</translation>
    </message>
    <message>
        <source>Analyze the surface</source>
        <translation>Oberfläche analysieren</translation>
    </message>
    <message>
        <source>Put the mouse on the surface you use and keep moving it for about ten seconds. OK starts.</source>
        <translation>Legen Sie die Maus auf die Oberfläche, die Sie nutzen, und bewegen Sie sie etwa zehn Sekunden lang. OK startet.</translation>
    </message>
    <message>
        <source>Analyzing the surface</source>
        <translation>Oberfläche wird analysiert</translation>
    </message>
    <message>
        <source>Keep moving the mouse until the countdown ends. Cancel stops the analysis.</source>
        <translation>Bewegen Sie die Maus weiter, bis der Countdown endet. Abbrechen beendet die Analyse.</translation>
    </message>
    <message>
        <source>Analysis finished</source>
        <translation>Analyse abgeschlossen</translation>
    </message>
    <message>
        <source>The surface has been measured. OK shows its quality on the sensor page.</source>
        <translation>Die Oberfläche wurde gemessen. OK zeigt ihre Qualität auf der Sensorseite.</translation>
    </message>
    <message>
        <source>Reset all profiles?</source>
        <translation>Alle Profile zurücksetzen?</translation>
    </message>
    <message>
        <source>All five profiles go back to their default settings and names, and are written to the mouse. Recorded macros stay in the macro list. OK resets; Cancel keeps them.</source>
        <translation>Alle fünf Profile erhalten wieder ihre Standardeinstellungen und -namen und werden in die Maus geschrieben. Aufgenommene Makros bleiben in der Makroliste. OK setzt zurück; Abbrechen behält sie.</translation>
    </message>
    <message>
        <source>Assign a single key</source>
        <translation>Einzelne Taste zuweisen</translation>
    </message>
    <message>
        <source>Press the key to send: every key counts, Esc, Tab, Return and modifiers too. Then, on OK, Return assigns it, Esc cancels, Shift+Tab takes another key.</source>
        <translation>Drücken Sie die zu sendende Taste: Jede Taste zählt, auch Esc, Tab, Eingabe und Umschalttasten. Dann, auf OK, weist Eingabe sie zu, Esc bricht ab, Umschalt+Tab nimmt eine andere Taste.</translation>
    </message>
    <message>
        <source>Macros</source>
        <translation>Makros</translation>
    </message>
    <message>
        <source>Macro events</source>
        <translation>Makroereignisse</translation>
    </message>
    <message>
        <source>New macro</source>
        <translation>Neues Makro</translation>
    </message>
    <message>
        <source>Delete macro</source>
        <translation>Makro löschen</translation>
    </message>
    <message>
        <source>Record delays</source>
        <translation>Pausen aufnehmen</translation>
    </message>
    <message>
        <source>Record presses only</source>
        <translation>Nur Drücken aufnehmen</translation>
    </message>
    <message>
        <source>Start recording</source>
        <translation>Aufnahme starten</translation>
    </message>
    <message>
        <source>Stop recording</source>
        <translation>Aufnahme beenden</translation>
    </message>
    <message>
        <source>Buttons</source>
        <translation>Tasten</translation>
    </message>
    <message>
        <source>Sensor</source>
        <translation>Sensor</translation>
    </message>
    <message>
        <source>Lighting</source>
        <translation>Beleuchtung</translation>
    </message>
    <message>
        <source>Reset to default</source>
        <translation>Standard wiederherstellen</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Sprache</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Anwenden</translation>
    </message>
    <message>
        <source>Button 1</source>
        <translation>Taste 1</translation>
    </message>
    <message>
        <source>Button 2</source>
        <translation>Taste 2</translation>
    </message>
    <message>
        <source>Button 3</source>
        <translation>Taste 3</translation>
    </message>
    <message>
        <source>Button 4</source>
        <translation>Taste 4</translation>
    </message>
    <message>
        <source>Button 5</source>
        <translation>Taste 5</translation>
    </message>
    <message>
        <source>Button 6</source>
        <translation>Taste 6</translation>
    </message>
    <message>
        <source>Button 7</source>
        <translation>Taste 7</translation>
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
        <translation>Doppelklick-Tempo</translation>
    </message>
    <message>
        <source>Scroll speed</source>
        <translation>Rollgeschwindigkeit</translation>
    </message>
    <message>
        <source>Pointer acceleration</source>
        <translation>Zeigerbeschleunigung</translation>
    </message>
    <message>
        <source>Separate X and Y</source>
        <translation>X und Y getrennt</translation>
    </message>
    <message>
        <source>Refined mode</source>
        <translation>Feinmodus</translation>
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
        <translation>Zeigertempo</translation>
    </message>
    <message>
        <source>Lift-off distance</source>
        <translation>Abhebehöhe</translation>
    </message>
    <message>
        <source>Surface quality</source>
        <translation>Oberflächenqualität</translation>
    </message>
    <message>
        <source>Surface level</source>
        <translation>Oberflächenstufe</translation>
    </message>
    <message>
        <source>Analyze surface</source>
        <translation>Oberfläche prüfen</translation>
    </message>
    <message>
        <source>Lift-off test</source>
        <translation>Abhebetest</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>Testen</translation>
    </message>
    <message>
        <source>Save lift-off distance</source>
        <translation>Abhebehöhe speichern</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Keep the mouse still on the</source>
        <translation>Halten Sie die Maus während</translation>
    </message>
    <message>
        <source>surface while it is analysed.</source>
        <translation>der Prüfung ruhig.</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Stufe</translation>
    </message>
    <message>
        <source>Software version</source>
        <translation>Softwareversion</translation>
    </message>
    <message>
        <source>Firmware version</source>
        <translation>Firmwareversion</translation>
    </message>
    <message>
        <source>Online support</source>
        <translation>Online-Support</translation>
    </message>
    <message>
        <source>Product registration</source>
        <translation>Produktregistrierung</translation>
    </message>
    <message>
        <source>Downloads</source>
        <translation>Downloads</translation>
    </message>
    <message>
        <source>FAQ</source>
        <translation>FAQ</translation>
    </message>
    <message>
        <source>VELTUpdate cannot use the firmware package in</source>
        <translation>VELTUpdate kann das Firmwarepaket nicht verwenden in</translation>
    </message>
    <message>
        <source>Nothing was sent. Start VELTUpdate with --package DIR</source>
        <translation>Es wurde nichts gesendet. Starten Sie VELTUpdate mit --package DIR</translation>
    </message>
    <message>
        <source>naming a folder that holds a firmware package.</source>
        <translation>und nennen Sie einen Ordner mit einem Firmwarepaket.</translation>
    </message>
    <message>
        <source>Nothing was sent to the mouse.</source>
        <translation>An die Maus wurde nichts gesendet.</translation>
    </message>
    <message>
        <source>Firmware version of your mouse:</source>
        <translation>Firmwareversion Ihrer Maus:</translation>
    </message>
    <message>
        <source>The package holds the same version:</source>
        <translation>Das Paket enthält dieselbe Version:</translation>
    </message>
    <message>
        <source>there is nothing to update.</source>
        <translation>Es gibt nichts zu aktualisieren.</translation>
    </message>
    <message>
        <source>The firmware of your mouse is newer than this package&apos;s.</source>
        <translation>Die Firmware Ihrer Maus ist neuer als die des Pakets.</translation>
    </message>
    <message>
        <source>Your mouse runs firmware version:</source>
        <translation>Ihre Maus hat die Firmware:</translation>
    </message>
    <message>
        <source>This package holds the older version:</source>
        <translation>Das Paket enthält die ältere:</translation>
    </message>
    <message>
        <source>OK installs the package&apos;s firmware anyway;</source>
        <translation>OK installiert die Firmware des Pakets trotzdem;</translation>
    </message>
    <message>
        <source>Cancel leaves the mouse as it is.</source>
        <translation>Abbrechen lässt die Maus, wie sie ist.</translation>
    </message>
    <message>
        <source>A new firmware is available for your mouse.</source>
        <translation>Für Ihre Maus gibt es eine neue Firmware.</translation>
    </message>
    <message>
        <source>Update from</source>
        <translation>Von</translation>
    </message>
    <message>
        <source>to version</source>
        <translation>auf</translation>
    </message>
    <message>
        <source>Keep the mouse connected during the update.</source>
        <translation>Lassen Sie die Maus während des Updates angeschlossen.</translation>
    </message>
    <message>
        <source>OK starts it; Cancel leaves the mouse as it is.</source>
        <translation>OK startet es; Abbrechen lässt die Maus, wie sie ist.</translation>
    </message>
    <message>
        <source>The update ran into a problem:</source>
        <translation>Beim Update ist ein Problem aufgetreten:</translation>
    </message>
    <message>
        <source>The firmware was sent to the mouse.</source>
        <translation>Die Firmware wurde an die Maus gesendet.</translation>
    </message>
    <message>
        <source>The mouse restarts now: keep it connected</source>
        <translation>Die Maus startet jetzt neu: lassen Sie sie</translation>
    </message>
    <message>
        <source>for about ten seconds.</source>
        <translation>etwa zehn Sekunden angeschlossen.</translation>
    </message>
    <message>
        <source>The firmware update has finished.</source>
        <translation>Das Firmware-Update ist abgeschlossen.</translation>
    </message>
    <message>
        <source>Now running version:</source>
        <translation>Jetzt läuft Version:</translation>
    </message>
    <message>
        <source>Click OK to close VELTUpdate.</source>
        <translation>Klicken Sie auf OK, um VELTUpdate zu schließen.</translation>
    </message>
    <message>
        <source>Sending the firmware to the mouse.</source>
        <translation>Die Firmware wird an die Maus gesendet.</translation>
    </message>
    <message>
        <source>Do not disconnect the mouse until it has finished.</source>
        <translation>Trennen Sie die Maus nicht, bevor es fertig ist.</translation>
    </message>
    <message>
        <source>This takes about half a minute.</source>
        <translation>Das dauert etwa eine halbe Minute.</translation>
    </message>
    <message>
        <source>Reading the firmware package and looking</source>
        <translation>Das Firmwarepaket wird gelesen und die</translation>
    </message>
    <message>
        <source>for the mouse. This can take a moment.</source>
        <translation>Maus gesucht. Das kann einen Moment dauern.</translation>
    </message>
    <message>
        <source>Looking for the mouse</source>
        <translation>Maus wird gesucht</translation>
    </message>
    <message>
        <source>Firmware package incorrect</source>
        <translation>Firmwarepaket fehlerhaft</translation>
    </message>
    <message>
        <source>Cannot reach the mouse</source>
        <translation>Maus nicht erreichbar</translation>
    </message>
    <message>
        <source>Firmware up to date</source>
        <translation>Firmware ist aktuell</translation>
    </message>
    <message>
        <source>Mouse firmware is newer</source>
        <translation>Firmware der Maus ist neuer</translation>
    </message>
    <message>
        <source>Update firmware</source>
        <translation>Firmware aktualisieren</translation>
    </message>
    <message>
        <source>Update problem</source>
        <translation>Problem beim Update</translation>
    </message>
    <message>
        <source>Update completed</source>
        <translation>Update abgeschlossen</translation>
    </message>
    <message>
        <source>Update successful</source>
        <translation>Update erfolgreich</translation>
    </message>
    <message>
        <source>Updating firmware</source>
        <translation>Firmware wird aktualisiert</translation>
    </message>
    <message>
        <source>Zones</source>
        <translation>Zonen</translation>
    </message>
    <message>
        <source>Effect</source>
        <translation>Effekt</translation>
    </message>
    <message>
        <source>Pick a colour, or type its red, green and blue (0 to 255) below.</source>
        <translation>Wählen Sie eine Farbe oder geben Sie unten Rot, Grün und Blau (0 bis 255) ein.</translation>
    </message>
    <message>
        <source>Events</source>
        <translation>Ereignisse</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>Aufnahme</translation>
    </message>
    <message>
        <source>Choose a macro, then start recording and type the keys; Esc three times in a row stops. Right-click an event to insert mouse buttons or delays.</source>
        <translation>Wählen Sie ein Makro, starten Sie die Aufnahme und tippen Sie die Tasten; dreimal Esc hintereinander beendet sie. Rechtsklick auf ein Ereignis fügt Maustasten oder Pausen ein.</translation>
    </message>
    <message>
        <source>VELT gaming mouse settings</source>
        <translation>Einstellungen der VELT-Gaming-Maus</translation>
    </message>
    <message>
        <source>Button functions</source>
        <translation>Tastenfunktionen</translation>
    </message>
    <message>
        <source>Polling rate</source>
        <translation>Abfragerate</translation>
    </message>
    <message>
        <source>Desktop pointer</source>
        <translation>Desktop-Zeiger</translation>
    </message>
    <message>
        <source>These three settings are your desktop&apos;s: they follow the profile in use but are not stored in the mouse.</source>
        <translation>Diese drei Einstellungen gehören zu Ihrem Desktop: Sie folgen dem aktiven Profil, werden aber nicht in der Maus gespeichert.</translation>
    </message>
    <message>
        <source>DPI levels</source>
        <translation>DPI-Stufen</translation>
    </message>
    <message>
        <source>Pointer speed and lift-off</source>
        <translation>Zeigertempo und Abheben</translation>
    </message>
    <message>
        <source>Not measured</source>
        <translation>Nicht gemessen</translation>
    </message>
    <message>
        <source>Poor tracking</source>
        <translation>Schwache Erfassung</translation>
    </message>
    <message>
        <source>Fair tracking</source>
        <translation>Mäßige Erfassung</translation>
    </message>
    <message>
        <source>Good tracking</source>
        <translation>Gute Erfassung</translation>
    </message>
    <message>
        <source>Excellent tracking</source>
        <translation>Sehr gute Erfassung</translation>
    </message>
    <message>
        <source>Versions</source>
        <translation>Versionen</translation>
    </message>
    <message>
        <source>VELT support on the web</source>
        <translation>VELT-Support im Web</translation>
    </message>
    <message>
        <source>The buttons on the right open the VELT support site in your web browser: help with the mouse, product registration, software and manuals, and answers to frequently asked questions.

The firmware version is read from the mouse each time this page opens; &quot;-.--&quot; means no mouse was found.</source>
        <translation>Die Schaltflächen rechts öffnen die VELT-Supportseite in Ihrem Webbrowser: Hilfe zur Maus, Produktregistrierung, Software und Handbücher sowie Antworten auf häufige Fragen.

Die Firmwareversion wird bei jedem Öffnen dieser Seite aus der Maus gelesen; „-.--“ bedeutet, dass keine Maus gefunden wurde.</translation>
    </message>
    <message>
        <source>Down</source>
        <comment>button pressed</comment>
        <extracomment>A mouse button event: the button goes down (is pressed).</extracomment>
        <translation>Drücken</translation>
    </message>
    <message>
        <source>Up</source>
        <comment>button released</comment>
        <extracomment>A mouse button event: the button comes up (is released).</extracomment>
        <translation>Loslassen</translation>
    </message>
    <message>
        <source>Down</source>
        <comment>wheel turned</comment>
        <extracomment>The scroll wheel turned down (towards the user).</extracomment>
        <translation>Nach unten</translation>
    </message>
    <message>
        <source>Up</source>
        <comment>wheel turned</comment>
        <extracomment>The scroll wheel turned up (away from the user).</extracomment>
        <translation>Nach oben</translation>
    </message>
    <message>
        <source>English</source>
        <translation>Englisch</translation>
    </message>
    <message>
        <source>German</source>
        <translation>Deutsch</translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation>Spanisch</translation>
    </message>
    <message>
        <source>French</source>
        <translation>Französisch</translation>
    </message>
    <message>
        <source>Japanese</source>
        <translation>Japanisch</translation>
    </message>
    <message>
        <source>Chinese</source>
        <translation>Chinesisch</translation>
    </message>
    <message>
        <source>Korean</source>
        <translation>Koreanisch</translation>
    </message>
    <message>
        <source>Russian</source>
        <translation>Russisch</translation>
    </message>
    <message>
        <source>Hindi</source>
        <translation>Hindi</translation>
    </message>
    <message>
        <source>Arabic</source>
        <translation>Arabisch</translation>
    </message>
    <message>
        <source>Portuguese</source>
        <translation>Portugiesisch</translation>
    </message>
    <message>
        <source>VELTPLUS Firmware Updates</source>
        <translation>VELTPLUS-Firmware-Updates</translation>
    </message>
    <message>
        <source>Mouse firmware version</source>
        <translation>Firmwareversion der Maus</translation>
    </message>
    <message>
        <source>Package firmware version</source>
        <translation>Firmwareversion des Pakets</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Fortschritt</translation>
    </message>
    <message>
        <source>Problem</source>
        <translation>Problem</translation>
    </message>
    <message>
        <source>Package folder</source>
        <translation>Paketordner</translation>
    </message>
    <message>
        <source>Software is trying to find the bootloader device, this may take several minutes</source>
        <translation>Die Software sucht das Bootloader-Gerät; das kann einige Minuten dauern</translation>
    </message>
    <message>
        <source>Support</source>
        <translation>Support</translation>
    </message>
    <message>
        <source>Could not save the profile file %1</source>
        <translation>Die Profildatei %1 konnte nicht gespeichert werden</translation>
    </message>
    <message>
        <source>Could not save the macro library in %1</source>
        <translation>Die Makrobibliothek in %1 konnte nicht gespeichert werden</translation>
    </message>
    <message>
        <source>not found velt mouse</source>
        <translation>VELT-Maus nicht gefunden</translation>
    </message>
    <message>
        <source>Set_current_profile_id Error</source>
        <translation>Das aktive Profil der Maus konnte nicht gesetzt werden (Set_current_profile_id)</translation>
    </message>
    <message>
        <source>Write_profile Error</source>
        <translation>Profil konnte nicht in die Maus geschrieben werden (Write_profile)</translation>
    </message>
</context>
</TS>
