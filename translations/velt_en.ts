<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="en">
<context>
    <name>DesktopShell</name>
    <message>
        <source>Show VELTPLUS</source>
        <translation>Show VELTPLUS</translation>
    </message>
    <message>
        <source>Quit</source>
        <extracomment>Ends the program (the tray menu&apos;s last item).</extracomment>
        <translation>Quit</translation>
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
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Profile name</source>
        <translation>Profile name</translation>
    </message>
    <message>
        <source>Key</source>
        <translation>Key</translation>
    </message>
    <message>
        <source>Seconds left</source>
        <translation>Seconds left</translation>
    </message>
    <message>
        <source>Analysis running</source>
        <translation>Analysis running</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Rename</translation>
    </message>
    <message>
        <source>Save current settings</source>
        <translation>Save current settings</translation>
    </message>
    <message>
        <source>Export profile</source>
        <translation>Export profile</translation>
    </message>
    <message>
        <source>Import profile</source>
        <translation>Import profile</translation>
    </message>
    <message>
        <source>Disable/Enable</source>
        <translation>Disable/Enable</translation>
    </message>
    <message>
        <source>Applications...</source>
        <translation>Applications...</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Version</translation>
    </message>
    <message>
        <source>VELTPLUS
No mouse connected</source>
        <translation>VELTPLUS
No mouse connected</translation>
    </message>
    <message>
        <source>VELTPLUS
The mouse is attached but cannot be opened</source>
        <translation>VELTPLUS
The mouse is attached but cannot be opened</translation>
    </message>
    <message>
        <source>Left button</source>
        <translation>Left button</translation>
    </message>
    <message>
        <source>Right button</source>
        <translation>Right button</translation>
    </message>
    <message>
        <source>Middle button</source>
        <translation>Middle button</translation>
    </message>
    <message>
        <source>Forward button</source>
        <translation>Forward button</translation>
    </message>
    <message>
        <source>Back button</source>
        <translation>Back button</translation>
    </message>
    <message>
        <source>Delay</source>
        <translation>Delay</translation>
    </message>
    <message>
        <source>Start record before event</source>
        <translation>Start record before event</translation>
    </message>
    <message>
        <source>Start record after event</source>
        <translation>Start record after event</translation>
    </message>
    <message>
        <source>Insert mouse event</source>
        <translation>Insert mouse event</translation>
    </message>
    <message>
        <source>Insert delay</source>
        <translation>Insert delay</translation>
    </message>
    <message>
        <source>Edit delay</source>
        <translation>Edit delay</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Click</source>
        <translation>Click</translation>
    </message>
    <message>
        <source>Scroll wheel</source>
        <translation>Scroll wheel</translation>
    </message>
    <message>
        <source>Events scroll bar</source>
        <translation>Events scroll bar</translation>
    </message>
    <message>
        <source>Please stop recording</source>
        <translation>Please stop recording</translation>
    </message>
    <message>
        <source>New macro name</source>
        <translation>New macro name</translation>
    </message>
    <message>
        <source>Recording takes every key. Press Esc three times in a row to stop; those three are not recorded.</source>
        <translation>Recording takes every key. Press Esc three times in a row to stop; those three are not recorded.</translation>
    </message>
    <message>
        <source>This desktop does not let VELTPLUS take its system shortcuts: keys such as Super or Ctrl+Alt+L may act on the desktop while recording, and are then not recorded.</source>
        <translation>This desktop does not let VELTPLUS take its system shortcuts: keys such as Super or Ctrl+Alt+L may act on the desktop while recording, and are then not recorded.</translation>
    </message>
    <message>
        <source>Default commands</source>
        <translation>Default commands</translation>
    </message>
    <message>
        <source>Left click</source>
        <translation>Left click</translation>
    </message>
    <message>
        <source>Right click</source>
        <translation>Right click</translation>
    </message>
    <message>
        <source>Scroll click</source>
        <translation>Scroll click</translation>
    </message>
    <message>
        <source>Forward</source>
        <extracomment>The function of the mouse&apos;s side button: forward in a browser&apos;s history.</extracomment>
        <translation>Forward</translation>
    </message>
    <message>
        <source>Back</source>
        <extracomment>The function of the mouse&apos;s side button: back in a browser&apos;s history.</extracomment>
        <translation>Back</translation>
    </message>
    <message>
        <source>Dpi up</source>
        <translation>Dpi up</translation>
    </message>
    <message>
        <source>Dpi down</source>
        <translation>Dpi down</translation>
    </message>
    <message>
        <source>Profile switch up</source>
        <translation>Profile switch up</translation>
    </message>
    <message>
        <source>Profile swith down</source>
        <translation>Profile swith down</translation>
    </message>
    <message>
        <source>Profile swith roll</source>
        <translation>Profile swith roll</translation>
    </message>
    <message>
        <source>Scroll up</source>
        <translation>Scroll up</translation>
    </message>
    <message>
        <source>Scroll down</source>
        <translation>Scroll down</translation>
    </message>
    <message>
        <source>Single key assign...</source>
        <translation>Single key assign...</translation>
    </message>
    <message>
        <source>Assign record macro</source>
        <translation>Assign record macro</translation>
    </message>
    <message>
        <source>Disable button</source>
        <translation>Disable button</translation>
    </message>
    <message>
        <source>lift distance test failed</source>
        <translation>lift distance test failed</translation>
    </message>
    <message>
        <source>lift distance save failed</source>
        <translation>lift distance save failed</translation>
    </message>
    <message>
        <source>LED on</source>
        <translation>LED on</translation>
    </message>
    <message>
        <source>LED off</source>
        <translation>LED off</translation>
    </message>
    <message>
        <source>Select zones</source>
        <translation>Select zones</translation>
    </message>
    <message>
        <source>DPI indicator</source>
        <translation>DPI indicator</translation>
    </message>
    <message>
        <source>DPI buttons</source>
        <translation>DPI buttons</translation>
    </message>
    <message>
        <source>Logo</source>
        <translation>Logo</translation>
    </message>
    <message>
        <source>Scroll wheel colour</source>
        <translation>Scroll wheel colour</translation>
    </message>
    <message>
        <source>Colour</source>
        <translation>Colour</translation>
    </message>
    <message>
        <source>DPI indicator colour</source>
        <translation>DPI indicator colour</translation>
    </message>
    <message>
        <source>DPI buttons colour</source>
        <translation>DPI buttons colour</translation>
    </message>
    <message>
        <source>Logo colour</source>
        <translation>Logo colour</translation>
    </message>
    <message>
        <source>Solid</source>
        <translation>Solid</translation>
    </message>
    <message>
        <source>Blinking</source>
        <translation>Blinking</translation>
    </message>
    <message>
        <source>Pulsating</source>
        <translation>Pulsating</translation>
    </message>
    <message>
        <source>Breathing</source>
        <translation>Breathing</translation>
    </message>
    <message>
        <source>Colour shift</source>
        <translation>Colour shift</translation>
    </message>
    <message>
        <source>Fixed colour</source>
        <translation>Fixed colour</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Red</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Green</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Blue</translation>
    </message>
    <message>
        <source>Takes the next key pressed, whichever it is, then moves the focus to OK. Return there assigns the key, Esc cancels, Shift+Tab comes back here for another key.</source>
        <translation>Takes the next key pressed, whichever it is, then moves the focus to OK. Return there assigns the key, Esc cancels, Shift+Tab comes back here for another key.</translation>
    </message>
    <message>
        <source>Rename profile</source>
        <translation>Rename profile</translation>
    </message>
    <message>
        <source>Type a new name for this profile. OK renames it; Cancel keeps the old name.</source>
        <translation>Type a new name for this profile. OK renames it; Cancel keeps the old name.</translation>
    </message>
    <message>
        <source>Left click is needed</source>
        <translation>Left click is needed</translation>
    </message>
    <message>
        <source>At least one button must keep the left click, or the mouse could not click. Give another button the left click first.</source>
        <translation>At least one button must keep the left click, or the mouse could not click. Give another button the left click first.</translation>
    </message>
    <message>
        <source>Delete this macro?</source>
        <translation>Delete this macro?</translation>
    </message>
    <message>
        <source>The macro leaves the macro list, and buttons that use it go back to their default function. OK deletes it; Cancel keeps it.</source>
        <translation>The macro leaves the macro list, and buttons that use it go back to their default function. OK deletes it; Cancel keeps it.</translation>
    </message>
    <message>
        <source>Analyze the surface</source>
        <translation>Analyze the surface</translation>
    </message>
    <message>
        <source>Put the mouse on the surface you use and keep moving it for about ten seconds. OK starts.</source>
        <translation>Put the mouse on the surface you use and keep moving it for about ten seconds. OK starts.</translation>
    </message>
    <message>
        <source>Analyzing the surface</source>
        <translation>Analyzing the surface</translation>
    </message>
    <message>
        <source>Keep moving the mouse until the countdown ends. Cancel stops the analysis.</source>
        <translation>Keep moving the mouse until the countdown ends. Cancel stops the analysis.</translation>
    </message>
    <message>
        <source>Analysis finished</source>
        <translation>Analysis finished</translation>
    </message>
    <message>
        <source>The surface has been measured. OK shows its quality on the sensor page.</source>
        <translation>The surface has been measured. OK shows its quality on the sensor page.</translation>
    </message>
    <message>
        <source>Reset all profiles?</source>
        <translation>Reset all profiles?</translation>
    </message>
    <message>
        <source>All five profiles go back to their default settings and names, and are written to the mouse. Recorded macros stay in the macro list. OK resets; Cancel keeps them.</source>
        <translation>All five profiles go back to their default settings and names, and are written to the mouse. Recorded macros stay in the macro list. OK resets; Cancel keeps them.</translation>
    </message>
    <message>
        <source>Assign a single key</source>
        <translation>Assign a single key</translation>
    </message>
    <message>
        <source>Press the key to send: every key counts, Esc, Tab, Return and modifiers too. Then, on OK, Return assigns it, Esc cancels, Shift+Tab takes another key.</source>
        <translation>Press the key to send: every key counts, Esc, Tab, Return and modifiers too. Then, on OK, Return assigns it, Esc cancels, Shift+Tab takes another key.</translation>
    </message>
    <message>
        <source>Macros</source>
        <translation>Macros</translation>
    </message>
    <message>
        <source>Macro events</source>
        <translation>Macro events</translation>
    </message>
    <message>
        <source>New macro</source>
        <translation>New macro</translation>
    </message>
    <message>
        <source>Delete macro</source>
        <translation>Delete macro</translation>
    </message>
    <message>
        <source>Record delays</source>
        <translation>Record delays</translation>
    </message>
    <message>
        <source>Record presses only</source>
        <translation>Record presses only</translation>
    </message>
    <message>
        <source>Start recording</source>
        <translation>Start recording</translation>
    </message>
    <message>
        <source>Stop recording</source>
        <translation>Stop recording</translation>
    </message>
    <message>
        <source>Buttons</source>
        <translation>Buttons</translation>
    </message>
    <message>
        <source>Sensor</source>
        <translation>Sensor</translation>
    </message>
    <message>
        <source>Lighting</source>
        <translation>Lighting</translation>
    </message>
    <message>
        <source>Reset to default</source>
        <translation>Reset to default</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Language</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Apply</translation>
    </message>
    <message>
        <source>Button 1</source>
        <translation>Button 1</translation>
    </message>
    <message>
        <source>Button 2</source>
        <translation>Button 2</translation>
    </message>
    <message>
        <source>Button 3</source>
        <translation>Button 3</translation>
    </message>
    <message>
        <source>Button 4</source>
        <translation>Button 4</translation>
    </message>
    <message>
        <source>Button 5</source>
        <translation>Button 5</translation>
    </message>
    <message>
        <source>Button 6</source>
        <translation>Button 6</translation>
    </message>
    <message>
        <source>Button 7</source>
        <translation>Button 7</translation>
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
        <translation>Double-click speed</translation>
    </message>
    <message>
        <source>Scroll speed</source>
        <translation>Scroll speed</translation>
    </message>
    <message>
        <source>Pointer acceleration</source>
        <translation>Pointer acceleration</translation>
    </message>
    <message>
        <source>Separate X and Y</source>
        <translation>Separate X and Y</translation>
    </message>
    <message>
        <source>Refined mode</source>
        <translation>Refined mode</translation>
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
        <translation>Pointer speed</translation>
    </message>
    <message>
        <source>Lift-off distance</source>
        <translation>Lift-off distance</translation>
    </message>
    <message>
        <source>Surface quality</source>
        <translation>Surface quality</translation>
    </message>
    <message>
        <source>Surface level</source>
        <translation>Surface level</translation>
    </message>
    <message>
        <source>Analyze surface</source>
        <translation>Analyze surface</translation>
    </message>
    <message>
        <source>Lift-off test</source>
        <translation>Lift-off test</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>Test</translation>
    </message>
    <message>
        <source>Save lift-off distance</source>
        <translation>Save lift-off distance</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Keep the mouse still on the</source>
        <translation>Keep the mouse still on the</translation>
    </message>
    <message>
        <source>surface while it is analysed.</source>
        <translation>surface while it is analysed.</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Level</translation>
    </message>
    <message>
        <source>Software version</source>
        <translation>Software version</translation>
    </message>
    <message>
        <source>Firmware version</source>
        <translation>Firmware version</translation>
    </message>
    <message>
        <source>Online support</source>
        <translation>Online support</translation>
    </message>
    <message>
        <source>Product registration</source>
        <translation>Product registration</translation>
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
        <translation>VELTUpdate cannot use the firmware package in</translation>
    </message>
    <message>
        <source>Nothing was sent. Start VELTUpdate with --package DIR</source>
        <translation>Nothing was sent. Start VELTUpdate with --package DIR</translation>
    </message>
    <message>
        <source>naming a folder that holds a firmware package.</source>
        <translation>naming a folder that holds a firmware package.</translation>
    </message>
    <message>
        <source>Nothing was sent to the mouse.</source>
        <translation>Nothing was sent to the mouse.</translation>
    </message>
    <message>
        <source>Firmware version of your mouse:</source>
        <translation>Firmware version of your mouse:</translation>
    </message>
    <message>
        <source>The package holds the same version:</source>
        <translation>The package holds the same version:</translation>
    </message>
    <message>
        <source>there is nothing to update.</source>
        <translation>there is nothing to update.</translation>
    </message>
    <message>
        <source>The firmware of your mouse is newer than this package&apos;s.</source>
        <translation>The firmware of your mouse is newer than this package&apos;s.</translation>
    </message>
    <message>
        <source>Your mouse runs firmware version:</source>
        <translation>Your mouse runs firmware version:</translation>
    </message>
    <message>
        <source>This package holds the older version:</source>
        <translation>This package holds the older version:</translation>
    </message>
    <message>
        <source>OK installs the package&apos;s firmware anyway;</source>
        <translation>OK installs the package&apos;s firmware anyway;</translation>
    </message>
    <message>
        <source>Cancel leaves the mouse as it is.</source>
        <translation>Cancel leaves the mouse as it is.</translation>
    </message>
    <message>
        <source>A new firmware is available for your mouse.</source>
        <translation>A new firmware is available for your mouse.</translation>
    </message>
    <message>
        <source>Update from</source>
        <translation>Update from</translation>
    </message>
    <message>
        <source>to version</source>
        <translation>to version</translation>
    </message>
    <message>
        <source>Keep the mouse connected during the update.</source>
        <translation>Keep the mouse connected during the update.</translation>
    </message>
    <message>
        <source>OK starts it; Cancel leaves the mouse as it is.</source>
        <translation>OK starts it; Cancel leaves the mouse as it is.</translation>
    </message>
    <message>
        <source>The update ran into a problem:</source>
        <translation>The update ran into a problem:</translation>
    </message>
    <message>
        <source>The firmware was sent to the mouse.</source>
        <translation>The firmware was sent to the mouse.</translation>
    </message>
    <message>
        <source>The mouse restarts now: keep it connected</source>
        <translation>The mouse restarts now: keep it connected</translation>
    </message>
    <message>
        <source>for about ten seconds.</source>
        <translation>for about ten seconds.</translation>
    </message>
    <message>
        <source>The firmware update has finished.</source>
        <translation>The firmware update has finished.</translation>
    </message>
    <message>
        <source>Now running version:</source>
        <translation>Now running version:</translation>
    </message>
    <message>
        <source>Click OK to close VELTUpdate.</source>
        <translation>Click OK to close VELTUpdate.</translation>
    </message>
    <message>
        <source>Sending the firmware to the mouse.</source>
        <translation>Sending the firmware to the mouse.</translation>
    </message>
    <message>
        <source>Do not disconnect the mouse until it has finished.</source>
        <translation>Do not disconnect the mouse until it has finished.</translation>
    </message>
    <message>
        <source>This takes about half a minute.</source>
        <translation>This takes about half a minute.</translation>
    </message>
    <message>
        <source>Reading the firmware package and looking</source>
        <translation>Reading the firmware package and looking</translation>
    </message>
    <message>
        <source>for the mouse. This can take a moment.</source>
        <translation>for the mouse. This can take a moment.</translation>
    </message>
    <message>
        <source>Looking for the mouse</source>
        <translation>Looking for the mouse</translation>
    </message>
    <message>
        <source>Firmware package incorrect</source>
        <translation>Firmware package incorrect</translation>
    </message>
    <message>
        <source>Cannot reach the mouse</source>
        <translation>Cannot reach the mouse</translation>
    </message>
    <message>
        <source>Firmware up to date</source>
        <translation>Firmware up to date</translation>
    </message>
    <message>
        <source>Mouse firmware is newer</source>
        <translation>Mouse firmware is newer</translation>
    </message>
    <message>
        <source>Update firmware</source>
        <translation>Update firmware</translation>
    </message>
    <message>
        <source>Update problem</source>
        <translation>Update problem</translation>
    </message>
    <message>
        <source>Update completed</source>
        <translation>Update completed</translation>
    </message>
    <message>
        <source>Update successful</source>
        <translation>Update successful</translation>
    </message>
    <message>
        <source>Updating firmware</source>
        <translation>Updating firmware</translation>
    </message>
    <message>
        <source>Zones</source>
        <translation>Zones</translation>
    </message>
    <message>
        <source>Effect</source>
        <translation>Effect</translation>
    </message>
    <message>
        <source>Pick a colour, or type its red, green and blue (0 to 255) below.</source>
        <translation>Pick a colour, or type its red, green and blue (0 to 255) below.</translation>
    </message>
    <message>
        <source>Events</source>
        <translation>Events</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>Recording</translation>
    </message>
    <message>
        <source>Choose a macro, then start recording and type the keys; Esc three times in a row stops. Right-click an event to insert mouse buttons or delays.</source>
        <translation>Choose a macro, then start recording and type the keys; Esc three times in a row stops. Right-click an event to insert mouse buttons or delays.</translation>
    </message>
    <message>
        <source>VELT gaming mouse settings</source>
        <translation>VELT gaming mouse settings</translation>
    </message>
    <message>
        <source>Button functions</source>
        <translation>Button functions</translation>
    </message>
    <message>
        <source>Polling rate</source>
        <translation>Polling rate</translation>
    </message>
    <message>
        <source>Desktop pointer</source>
        <translation>Desktop pointer</translation>
    </message>
    <message>
        <source>These three settings are your desktop&apos;s: they follow the profile in use but are not stored in the mouse.</source>
        <translation>These three settings are your desktop&apos;s: they follow the profile in use but are not stored in the mouse.</translation>
    </message>
    <message>
        <source>DPI levels</source>
        <translation>DPI levels</translation>
    </message>
    <message>
        <source>Pointer speed and lift-off</source>
        <translation>Pointer speed and lift-off</translation>
    </message>
    <message>
        <source>Not measured</source>
        <translation>Not measured</translation>
    </message>
    <message>
        <source>Poor tracking</source>
        <translation>Poor tracking</translation>
    </message>
    <message>
        <source>Fair tracking</source>
        <translation>Fair tracking</translation>
    </message>
    <message>
        <source>Good tracking</source>
        <translation>Good tracking</translation>
    </message>
    <message>
        <source>Excellent tracking</source>
        <translation>Excellent tracking</translation>
    </message>
    <message>
        <source>Versions</source>
        <translation>Versions</translation>
    </message>
    <message>
        <source>VELT support on the web</source>
        <translation>VELT support on the web</translation>
    </message>
    <message>
        <source>The buttons on the right open the VELT support site in your web browser: help with the mouse, product registration, software and manuals, and answers to frequently asked questions.

The firmware version is read from the mouse each time this page opens; &quot;-.--&quot; means no mouse was found.</source>
        <translation>The buttons on the right open the VELT support site in your web browser: help with the mouse, product registration, software and manuals, and answers to frequently asked questions.

The firmware version is read from the mouse each time this page opens; &quot;-.--&quot; means no mouse was found.</translation>
    </message>
    <message>
        <source>Down</source>
        <comment>button pressed</comment>
        <extracomment>A mouse button event: the button goes down (is pressed).</extracomment>
        <translation>Down</translation>
    </message>
    <message>
        <source>Up</source>
        <comment>button released</comment>
        <extracomment>A mouse button event: the button comes up (is released).</extracomment>
        <translation>Up</translation>
    </message>
    <message>
        <source>Down</source>
        <comment>wheel turned</comment>
        <extracomment>The scroll wheel turned down (towards the user).</extracomment>
        <translation>Down</translation>
    </message>
    <message>
        <source>Up</source>
        <comment>wheel turned</comment>
        <extracomment>The scroll wheel turned up (away from the user).</extracomment>
        <translation>Up</translation>
    </message>
    <message>
        <source>English</source>
        <translation>English</translation>
    </message>
    <message>
        <source>German</source>
        <translation>German</translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation>Spanish</translation>
    </message>
    <message>
        <source>French</source>
        <translation>French</translation>
    </message>
    <message>
        <source>Japanese</source>
        <translation>Japanese</translation>
    </message>
    <message>
        <source>Chinese</source>
        <translation>Chinese</translation>
    </message>
    <message>
        <source>Korean</source>
        <translation>Korean</translation>
    </message>
    <message>
        <source>Russian</source>
        <translation>Russian</translation>
    </message>
    <message>
        <source>Hindi</source>
        <translation>Hindi</translation>
    </message>
    <message>
        <source>Arabic</source>
        <translation>Arabic</translation>
    </message>
    <message>
        <source>Portuguese</source>
        <translation>Portuguese</translation>
    </message>
    <message>
        <source>VELTPLUS Firmware Updates</source>
        <translation>VELTPLUS Firmware Updates</translation>
    </message>
    <message>
        <source>Mouse firmware version</source>
        <translation>Mouse firmware version</translation>
    </message>
    <message>
        <source>Package firmware version</source>
        <translation>Package firmware version</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Progress</translation>
    </message>
    <message>
        <source>Problem</source>
        <translation>Problem</translation>
    </message>
    <message>
        <source>Package folder</source>
        <translation>Package folder</translation>
    </message>
    <message>
        <source>Software is trying to find the bootloader device, this may take several minutes</source>
        <translation>Software is trying to find the bootloader device, this may take several minutes</translation>
    </message>
    <message>
        <source>Support</source>
        <translation>Support</translation>
    </message>
    <message>
        <source>Could not save the profile file %1</source>
        <translation>Could not save the profile file %1</translation>
    </message>
    <message>
        <source>Could not save the macro library in %1</source>
        <translation>Could not save the macro library in %1</translation>
    </message>
    <message>
        <source>not found velt mouse</source>
        <translation>not found velt mouse</translation>
    </message>
    <message>
        <source>Set_current_profile_id Error</source>
        <translation>Set_current_profile_id Error</translation>
    </message>
    <message>
        <source>Write_profile Error</source>
        <translation>Write_profile Error</translation>
    </message>
</context>
</TS>
