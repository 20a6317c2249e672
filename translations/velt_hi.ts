<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="hi" sourcelanguage="en">
<context>
    <name>DesktopShell</name>
    <message>
        <source>Show VELTPLUS</source>
        <translation>VELTPLUS दिखाएँ</translation>
    </message>
    <message>
        <source>Quit</source>
        <extracomment>Ends the program (the tray menu&apos;s last item).</extracomment>
        <translation>बाहर निकलें</translation>
    </message>
</context>
<context>
    <name>Wording</name>
    <message>
        <source>OK</source>
        <translation>ठीक है</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>रद्द करें</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>बंद करें</translation>
    </message>
    <message>
        <source>Profile name</source>
        <translation>प्रोफ़ाइल का नाम</translation>
    </message>
    <message>
        <source>Key</source>
        <translation>कुंजी</translation>
    </message>
    <message>
        <source>Seconds left</source>
        <translation>शेष सेकंड</translation>
    </message>
    <message>
        <source>Analysis running</source>
        <translation>विश्लेषण जारी है</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>नाम बदलें</translation>
    </message>
    <message>
        <source>Save current settings</source>
        <translation>वर्तमान सेटिंग सहेजें</translation>
    </message>
    <message>
        <source>Export profile</source>
        <translation>प्रोफ़ाइल निर्यात करें</translation>
    </message>
    <message>
        <source>Import profile</source>
        <translation>प्रोफ़ाइल आयात करें</translation>
    </message>
    <message>
        <source>Disable/Enable</source>
        <translation>अक्षम/सक्षम करें</translation>
    </message>
    <message>
        <source>Applications...</source>
        <translation>एप्लिकेशन…</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>संस्करण</translation>
    </message>
    <message>
        <source>VELTPLUS
No mouse connected</source>
        <translation>VELTPLUS
कोई माउस कनेक्ट नहीं है</translation>
    </message>
    <message>
        <source>VELTPLUS
The mouse is attached but cannot be opened</source>
        <translation>VELTPLUS
माउस जुड़ा है, पर खोला नहीं जा सकता</translation>
    </message>
    <message>
        <source>Left button</source>
        <translation>बायाँ बटन</translation>
    </message>
    <message>
        <source>Right button</source>
        <translation>दायाँ बटन</translation>
    </message>
    <message>
        <source>Middle button</source>
        <translation>बीच का बटन</translation>
    </message>
    <message>
        <source>Forward button</source>
        <translation>आगे बटन</translation>
    </message>
    <message>
        <source>Back button</source>
        <translation>पीछे बटन</translation>
    </message>
    <message>
        <source>Delay</source>
        <translation>विलंब</translation>
    </message>
    <message>
        <source>Start record before event</source>
        <translation>घटना से पहले रिकॉर्ड करें</translation>
    </message>
    <message>
        <source>Start record after event</source>
        <translation>घटना के बाद रिकॉर्ड करें</translation>
    </message>
    <message>
        <source>Insert mouse event</source>
        <translation>माउस घटना डालें</translation>
    </message>
    <message>
        <source>Insert delay</source>
        <translation>विलंब डालें</translation>
    </message>
    <message>
        <source>Edit delay</source>
        <translation>विलंब बदलें</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>हटाएँ</translation>
    </message>
    <message>
        <source>Click</source>
        <translation>क्लिक</translation>
    </message>
    <message>
        <source>Scroll wheel</source>
        <translation>स्क्रॉल व्हील</translation>
    </message>
    <message>
        <source>Events scroll bar</source>
        <translation>घटनाओं की स्क्रॉल पट्टी</translation>
    </message>
    <message>
        <source>Please stop recording</source>
        <translation>कृपया रिकॉर्डिंग रोकें</translation>
    </message>
    <message>
        <source>New macro name</source>
        <translation>नए मैक्रो का नाम</translation>
    </message>
    <message>
        <source>Recording takes every key. Press Esc three times in a row to stop; those three are not recorded.</source>
        <translation>रिकॉर्डिंग हर कुंजी लेती है। रोकने के लिए लगातार तीन बार Esc दबाएँ; ये तीन रिकॉर्ड नहीं होते।</translation>
    </message>
    <message>
        <source>This desktop does not let VELTPLUS take its system shortcuts: keys such as Super or Ctrl+Alt+L may act on the desktop while recording, and are then not recorded.</source>
        <translation>यह डेस्कटॉप VELTPLUS को अपने सिस्टम शॉर्टकट नहीं लेने देता: रिकॉर्डिंग के दौरान Super या Ctrl+Alt+L जैसी कुंजियाँ डेस्कटॉप पर काम कर सकती हैं और तब रिकॉर्ड नहीं होतीं।</translation>
    </message>
    <message>
        <source>Default commands</source>
        <translation>डिफ़ॉल्ट आदेश</translation>
    </message>
    <message>
        <source>Left click</source>
        <translation>बायाँ क्लिक</translation>
    </message>
    <message>
        <source>Right click</source>
        <translation>दायाँ क्लिक</translation>
    </message>
    <message>
        <source>Scroll click</source>
        <translation>व्हील क्लिक</translation>
    </message>
    <message>
        <source>Forward</source>
        <extracomment>The function of the mouse&apos;s side button: forward in a browser&apos;s history.</extracomment>
        <translation>आगे</translation>
    </message>
    <message>
        <source>Back</source>
        <extracomment>The function of the mouse&apos;s side button: back in a browser&apos;s history.</extracomment>
        <translation>पीछे</translation>
    </message>
    <message>
        <source>Dpi up</source>
        <translation>DPI बढ़ाएँ</translation>
    </message>
    <message>
        <source>Dpi down</source>
        <translation>DPI घटाएँ</translation>
    </message>
    <message>
        <source>Profile switch up</source>
        <translation>अगली प्रोफ़ाइल</translation>
    </message>
    <message>
        <source>Profile swith down</source>
        <translation>पिछली प्रोफ़ाइल</translation>
    </message>
    <message>
        <source>Profile swith roll</source>
        <translation>प्रोफ़ाइल क्रम से</translation>
    </message>
    <message>
        <source>Scroll up</source>
        <translation>ऊपर स्क्रॉल</translation>
    </message>
    <message>
        <source>Scroll down</source>
        <translation>नीचे स्क्रॉल</translation>
    </message>
    <message>
        <source>Single key assign...</source>
        <translation>एक कुंजी दें…</translation>
    </message>
    <message>
        <source>Assign record macro</source>
        <translation>मैक्रो दें</translation>
    </message>
    <message>
        <source>Disable button</source>
        <translation>बटन अक्षम करें</translation>
    </message>
    <message>
        <source>lift distance test failed</source>
        <translation>लिफ़्ट दूरी का परीक्षण विफल रहा</translation>
    </message>
    <message>
        <source>lift distance save failed</source>
        <translation>लिफ़्ट दूरी सहेजी नहीं जा सकी</translation>
    </message>
    <message>
        <source>LED on</source>
        <translation>LED चालू</translation>
    </message>
    <message>
        <source>LED off</source>
        <translation>LED बंद</translation>
    </message>
    <message>
        <source>Select zones</source>
        <translation>क्षेत्र चुनें</translation>
    </message>
    <message>
        <source>DPI indicator</source>
        <translation>DPI सूचक</translation>
    </message>
    <message>
        <source>DPI buttons</source>
        <translation>DPI बटन</translation>
    </message>
    <message>
        <source>Logo</source>
        <translation>लोगो</translation>
    </message>
    <message>
        <source>Scroll wheel colour</source>
        <translation>स्क्रॉल व्हील का रंग</translation>
    </message>
    <message>
        <source>Colour</source>
        <translation>रंग</translation>
    </message>
    <message>
        <source>DPI indicator colour</source>
        <translation>DPI सूचक का रंग</translation>
    </message>
    <message>
        <source>DPI buttons colour</source>
        <translation>DPI बटनों का रंग</translation>
    </message>
    <message>
        <source>Logo colour</source>
        <translation>लोगो का रंग</translation>
    </message>
    <message>
        <source>Solid</source>
        <translation>स्थिर</translation>
    </message>
    <message>
        <source>Blinking</source>
        <translation>टिमटिमाना</translation>
    </message>
    <message>
        <source>Pulsating</source>
        <translation>स्पंदन</translation>
    </message>
    <message>
        <source>Breathing</source>
        <translation>श्वास</translation>
    </message>
    <message>
        <source>Colour shift</source>
        <translation>रंग बदलाव</translation>
    </message>
    <message>
        <source>Fixed colour</source>
        <translation>स्थिर रंग</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>लाल</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>हरा</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>नीला</translation>
    </message>
    <message>
        <source>Takes the next key pressed, whichever it is, then moves the focus to OK. Return there assigns the key, Esc cancels, Shift+Tab comes back here for another key.</source>
        <translation>अगली दबाई गई कुंजी लेता है, चाहे कोई भी हो, फिर फ़ोकस ठीक है पर ले जाता है। वहाँ Return कुंजी देता है, Esc रद्द करता है, Shift+Tab दूसरी कुंजी के लिए यहाँ लौटाता है।</translation>
    </message>
    <message>
        <source>Rename profile</source>
        <translation>प्रोफ़ाइल का नाम बदलें</translation>
    </message>
    <message>
        <source>Type a new name for this profile. OK renames it; Cancel keeps the old name.</source>
        <translation>इस प्रोफ़ाइल का नया नाम लिखें। ठीक है नाम बदलता है; रद्द करें पुराना नाम रखता है।</translation>
    </message>
    <message>
        <source>Left click is needed</source>
        <translation>बायाँ क्लिक ज़रूरी है</translation>
    </message>
    <message>
        <source>At least one button must keep the left click, or the mouse could not click. Give another button the left click first.</source>
        <translation>कम से कम एक बटन पर बायाँ क्लिक रहना चाहिए, वरना माउस क्लिक नहीं कर पाएगा। पहले किसी दूसरे बटन को बायाँ क्लिक दें।</translation>
    </message>
    <message>
        <source>Delete this macro?</source>
        <translation>यह मैक्रो हटाएँ?</translation>
    </message>
    <message>
        <source>The macro leaves the macro list, and buttons that use it go back to their default function. OK deletes it; Cancel keeps it.</source>
        <translation>मैक्रो सूची से हट जाएगा और उसे इस्तेमाल करने वाले बटन अपने डिफ़ॉल्ट काम पर लौट आएँगे। ठीक है हटाता है; रद्द करें रखता है।</translation>
    </message>
    <message>
        <source>Analyze the surface</source>
        <translation>सतह का विश्लेषण</translation>
    </message>
    <message>
        <source>Put the mouse on the surface you use and keep moving it for about ten seconds. OK starts.</source>
        <translation>माउस को अपनी इस्तेमाल की सतह पर रखें और लगभग दस सेकंड तक हिलाते रहें। ठीक है शुरू करता है।</translation>
    </message>
    <message>
        <source>Analyzing the surface</source>
        <translation>सतह का विश्लेषण हो रहा है</translation>
    </message>
    <message>
        <source>Keep moving the mouse until the countdown ends. Cancel stops the analysis.</source>
        <translation>उलटी गिनती खत्म होने तक माउस हिलाते रहें। रद्द करें विश्लेषण रोकता है।</translation>
    </message>
    <message>
        <source>Analysis finished</source>
        <translation>विश्लेषण पूरा हुआ</translation>
    </message>
    <message>
        <source>The surface has been measured. OK shows its quality on the sensor page.</source>
        <translation>सतह माप ली गई है। ठीक है सेंसर पेज पर उसकी गुणवत्ता दिखाता है।</translation>
    </message>
    <message>
        <source>Reset all profiles?</source>
        <translation>सभी प्रोफ़ाइल रीसेट करें?</translation>
    </message>
    <message>
        <source>All five profiles go back to their default settings and names, and are written to the mouse. Recorded macros stay in the macro list. OK resets; Cancel keeps them.</source>
        <translation>पाँचों प्रोफ़ाइल अपनी डिफ़ॉल्ट सेटिंग और नामों पर लौटती हैं और माउस में लिखी जाती हैं। रिकॉर्ड किए मैक्रो सूची में रहते हैं। ठीक है रीसेट करता है; रद्द करें उन्हें रखता है।</translation>
    </message>
    <message>
        <source>Assign a single key</source>
        <translation>एक कुंजी दें</translation>
    </message>
    <message>
        <source>Press the key to send: every key counts, Esc, Tab, Return and modifiers too. Then, on OK, Return assigns it, Esc cancels, Shift+Tab takes another key.</source>
        <translation>भेजने वाली कुंजी दबाएँ: हर कुंजी गिनी जाती है, Esc, Tab, Return और मॉडिफ़ायर भी। फिर ठीक है पर Return उसे देता है, Esc रद्द करता है, Shift+Tab दूसरी कुंजी लेता है।</translation>
    </message>
    <message>
        <source>Macros</source>
        <translation>मैक्रो</translation>
    </message>
    <message>
        <source>Macro events</source>
        <translation>मैक्रो घटनाएँ</translation>
    </message>
    <message>
        <source>New macro</source>
        <translation>नया मैक्रो</translation>
    </message>
    <message>
        <source>Delete macro</source>
        <translation>मैक्रो हटाएँ</translation>
    </message>
    <message>
        <source>Record delays</source>
        <translation>विलंब रिकॉर्ड करें</translation>
    </message>
    <message>
        <source>Record presses only</source>
        <translation>केवल दबाना</translation>
    </message>
    <message>
        <source>Start recording</source>
        <translation>रिकॉर्डिंग शुरू</translation>
    </message>
    <message>
        <source>Stop recording</source>
        <translation>रिकॉर्डिंग रोकें</translation>
    </message>
    <message>
        <source>Buttons</source>
        <translation>बटन</translation>
    </message>
    <message>
        <source>Sensor</source>
        <translation>सेंसर</translation>
    </message>
    <message>
        <source>Lighting</source>
        <translation>रोशनी</translation>
    </message>
    <message>
        <source>Reset to default</source>
        <translation>डिफ़ॉल्ट पर लौटें</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>भाषा</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>लागू करें</translation>
    </message>
    <message>
        <source>Button 1</source>
        <translation>बटन 1</translation>
    </message>
    <message>
        <source>Button 2</source>
        <translation>बटन 2</translation>
    </message>
    <message>
        <source>Button 3</source>
        <translation>बटन 3</translation>
    </message>
    <message>
        <source>Button 4</source>
        <translation>बटन 4</translation>
    </message>
    <message>
        <source>Button 5</source>
        <translation>बटन 5</translation>
    </message>
    <message>
        <source>Button 6</source>
        <translation>बटन 6</translation>
    </message>
    <message>
        <source>Button 7</source>
        <translation>बटन 7</translation>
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
        <translation>डबल-क्लिक गति</translation>
    </message>
    <message>
        <source>Scroll speed</source>
        <translation>स्क्रॉल गति</translation>
    </message>
    <message>
        <source>Pointer acceleration</source>
        <translation>पॉइंटर त्वरण</translation>
    </message>
    <message>
        <source>Separate X and Y</source>
        <translation>X और Y अलग</translation>
    </message>
    <message>
        <source>Refined mode</source>
        <translation>सूक्ष्म मोड</translation>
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
        <translation>पॉइंटर गति</translation>
    </message>
    <message>
        <source>Lift-off distance</source>
        <translation>लिफ़्ट दूरी</translation>
    </message>
    <message>
        <source>Surface quality</source>
        <translation>सतह गुणवत्ता</translation>
    </message>
    <message>
        <source>Surface level</source>
        <translation>सतह स्तर</translation>
    </message>
    <message>
        <source>Analyze surface</source>
        <translation>सतह जाँचें</translation>
    </message>
    <message>
        <source>Lift-off test</source>
        <translation>लिफ़्ट परीक्षण</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>जाँचें</translation>
    </message>
    <message>
        <source>Save lift-off distance</source>
        <translation>लिफ़्ट दूरी सहेजें</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>सहेजें</translation>
    </message>
    <message>
        <source>Keep the mouse still on the</source>
        <translation>विश्लेषण के समय माउस को</translation>
    </message>
    <message>
        <source>surface while it is analysed.</source>
        <translation>सतह पर स्थिर रखें।</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>स्तर</translation>
    </message>
    <message>
        <source>Software version</source>
        <translation>सॉफ़्टवेयर संस्करण</translation>
    </message>
    <message>
        <source>Firmware version</source>
        <translation>फ़र्मवेयर संस्करण</translation>
    </message>
    <message>
        <source>Online support</source>
        <translation>ऑनलाइन सहायता</translation>
    </message>
    <message>
        <source>Product registration</source>
        <translation>उत्पाद पंजीकरण</translation>
    </message>
    <message>
        <source>Downloads</source>
        <translation>डाउनलोड</translation>
    </message>
    <message>
        <source>FAQ</source>
        <translation>सामान्य प्रश्न</translation>
    </message>
    <message>
        <source>VELTUpdate cannot use the firmware package in</source>
        <translation>VELTUpdate इस फ़र्मवेयर पैकेज का उपयोग नहीं कर सकता</translation>
    </message>
    <message>
        <source>Nothing was sent. Start VELTUpdate with --package DIR</source>
        <translation>कुछ नहीं भेजा गया। VELTUpdate को --package DIR के साथ</translation>
    </message>
    <message>
        <source>naming a folder that holds a firmware package.</source>
        <translation>शुरू करें, जो फ़र्मवेयर पैकेज वाला फ़ोल्डर बताए।</translation>
    </message>
    <message>
        <source>Nothing was sent to the mouse.</source>
        <translation>माउस को कुछ नहीं भेजा गया।</translation>
    </message>
    <message>
        <source>Firmware version of your mouse:</source>
        <translation>आपके माउस का फ़र्मवेयर:</translation>
    </message>
    <message>
        <source>The package holds the same version:</source>
        <translation>पैकेज में भी वही संस्करण है:</translation>
    </message>
    <message>
        <source>there is nothing to update.</source>
        <translation>अपडेट करने को कुछ नहीं है।</translation>
    </message>
    <message>
        <source>The firmware of your mouse is newer than this package&apos;s.</source>
        <translation>आपके माउस का फ़र्मवेयर इस पैकेज से नया है।</translation>
    </message>
    <message>
        <source>Your mouse runs firmware version:</source>
        <translation>माउस में फ़र्मवेयर संस्करण:</translation>
    </message>
    <message>
        <source>This package holds the older version:</source>
        <translation>इस पैकेज में पुराना संस्करण:</translation>
    </message>
    <message>
        <source>OK installs the package&apos;s firmware anyway;</source>
        <translation>ठीक है फिर भी पैकेज का फ़र्मवेयर डालता है;</translation>
    </message>
    <message>
        <source>Cancel leaves the mouse as it is.</source>
        <translation>रद्द करें माउस को वैसा ही छोड़ता है।</translation>
    </message>
    <message>
        <source>A new firmware is available for your mouse.</source>
        <translation>आपके माउस के लिए नया फ़र्मवेयर है।</translation>
    </message>
    <message>
        <source>Update from</source>
        <translation>से</translation>
    </message>
    <message>
        <source>to version</source>
        <translation>पर</translation>
    </message>
    <message>
        <source>Keep the mouse connected during the update.</source>
        <translation>अपडेट के दौरान माउस जुड़ा रखें।</translation>
    </message>
    <message>
        <source>OK starts it; Cancel leaves the mouse as it is.</source>
        <translation>ठीक है शुरू करता है; रद्द करें कुछ नहीं बदलता।</translation>
    </message>
    <message>
        <source>The update ran into a problem:</source>
        <translation>अपडेट में समस्या आई:</translation>
    </message>
    <message>
        <source>The firmware was sent to the mouse.</source>
        <translation>फ़र्मवेयर माउस को भेज दिया गया।</translation>
    </message>
    <message>
        <source>The mouse restarts now: keep it connected</source>
        <translation>माउस अब फिर से शुरू हो रहा है: इसे</translation>
    </message>
    <message>
        <source>for about ten seconds.</source>
        <translation>लगभग दस सेकंड जुड़ा रखें।</translation>
    </message>
    <message>
        <source>The firmware update has finished.</source>
        <translation>फ़र्मवेयर अपडेट पूरा हुआ।</translation>
    </message>
    <message>
        <source>Now running version:</source>
        <translation>अब चल रहा संस्करण:</translation>
    </message>
    <message>
        <source>Click OK to close VELTUpdate.</source>
        <translation>VELTUpdate बंद करने के लिए ठीक है दबाएँ।</translation>
    </message>
    <message>
        <source>Sending the firmware to the mouse.</source>
        <translation>फ़र्मवेयर माउस को भेजा जा रहा है।</translation>
    </message>
    <message>
        <source>Do not disconnect the mouse until it has finished.</source>
        <translation>पूरा होने तक माउस न निकालें।</translation>
    </message>
    <message>
        <source>This takes about half a minute.</source>
        <translation>इसमें लगभग आधा मिनट लगता है।</translation>
    </message>
    <message>
        <source>Reading the firmware package and looking</source>
        <translation>फ़र्मवेयर पैकेज पढ़ा जा रहा है और</translation>
    </message>
    <message>
        <source>for the mouse. This can take a moment.</source>
        <translation>माउस खोजा जा रहा है। थोड़ा समय लग सकता है।</translation>
    </message>
    <message>
        <source>Looking for the mouse</source>
        <translation>माउस खोजा जा रहा है</translation>
    </message>
    <message>
        <source>Firmware package incorrect</source>
        <translation>फ़र्मवेयर पैकेज गलत है</translation>
    </message>
    <message>
        <source>Cannot reach the mouse</source>
        <translation>माउस तक नहीं पहुँच सकते</translation>
    </message>
    <message>
        <source>Firmware up to date</source>
        <translation>फ़र्मवेयर नवीनतम है</translation>
    </message>
    <message>
        <source>Mouse firmware is newer</source>
        <translation>माउस का फ़र्मवेयर नया है</translation>
    </message>
    <message>
        <source>Update firmware</source>
        <translation>फ़र्मवेयर अपडेट करें</translation>
    </message>
    <message>
        <source>Update problem</source>
        <translation>अपडेट में समस्या</translation>
    </message>
    <message>
        <source>Update completed</source>
        <translation>अपडेट पूरा हुआ</translation>
    </message>
    <message>
        <source>Update successful</source>
        <translation>अपडेट सफल रहा</translation>
    </message>
    <message>
        <source>Updating firmware</source>
        <translation>फ़र्मवेयर अपडेट हो रहा है</translation>
    </message>
    <message>
        <source>Zones</source>
        <translation>क्षेत्र</translation>
    </message>
    <message>
        <source>Effect</source>
        <translation>प्रभाव</translation>
    </message>
    <message>
        <source>Pick a colour, or type its red, green and blue (0 to 255) below.</source>
        <translation>रंग चुनें, या नीचे उसका लाल, हरा और नीला (0 से 255) लिखें।</translation>
    </message>
    <message>
        <source>Events</source>
        <translation>घटनाएँ</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>रिकॉर्डिंग</translation>
    </message>
    <message>
        <source>Choose a macro, then start recording and type the keys; Esc three times in a row stops. Right-click an event to insert mouse buttons or delays.</source>
        <translation>कोई मैक्रो चुनें, फिर रिकॉर्डिंग शुरू करके कुंजियाँ दबाएँ; लगातार तीन Esc रोकते हैं। माउस बटन या विलंब डालने के लिए घटना पर दायाँ क्लिक करें।</translation>
    </message>
    <message>
        <source>VELT gaming mouse settings</source>
        <translation>VELT गेमिंग माउस की सेटिंग</translation>
    </message>
    <message>
        <source>Button functions</source>
        <translation>बटनों के काम</translation>
    </message>
    <message>
        <source>Polling rate</source>
        <translation>पोलिंग दर</translation>
    </message>
    <message>
        <source>Desktop pointer</source>
        <translation>डेस्कटॉप पॉइंटर</translation>
    </message>
    <message>
        <source>These three settings are your desktop&apos;s: they follow the profile in use but are not stored in the mouse.</source>
        <translation>ये तीन सेटिंग आपके डेस्कटॉप की हैं: ये चालू प्रोफ़ाइल के साथ चलती हैं, पर माउस में नहीं रखी जातीं।</translation>
    </message>
    <message>
        <source>DPI levels</source>
        <translation>DPI स्तर</translation>
    </message>
    <message>
        <source>Pointer speed and lift-off</source>
        <translation>पॉइंटर गति और लिफ़्ट</translation>
    </message>
    <message>
        <source>Not measured</source>
        <translation>मापा नहीं गया</translation>
    </message>
    <message>
        <source>Poor tracking</source>
        <translation>कमज़ोर ट्रैकिंग</translation>
    </message>
    <message>
        <source>Fair tracking</source>
        <translation>ठीक-ठाक ट्रैकिंग</translation>
    </message>
    <message>
        <source>Good tracking</source>
        <translation>अच्छी ट्रैकिंग</translation>
    </message>
    <message>
        <source>Excellent tracking</source>
        <translation>बेहतरीन ट्रैकिंग</translation>
    </message>
    <message>
        <source>Versions</source>
        <translation>संस्करण</translation>
    </message>
    <message>
        <source>VELT support on the web</source>
        <translation>वेब पर VELT सहायता</translation>
    </message>
    <message>
        <source>The buttons on the right open the VELT support site in your web browser: help with the mouse, product registration, software and manuals, and answers to frequently asked questions.

The firmware version is read from the mouse each time this page opens; &quot;-.--&quot; means no mouse was found.</source>
        <translation>दाईं ओर के बटन आपके वेब ब्राउज़र में VELT सहायता साइट खोलते हैं: माउस की मदद, उत्पाद पंजीकरण, सॉफ़्टवेयर और मैनुअल, और आम सवालों के जवाब।

यह पेज खुलने पर हर बार फ़र्मवेयर संस्करण माउस से पढ़ा जाता है; &quot;-.--&quot; का अर्थ है कि कोई माउस नहीं मिला।</translation>
    </message>
    <message>
        <source>Down</source>
        <comment>button pressed</comment>
        <extracomment>A mouse button event: the button goes down (is pressed).</extracomment>
        <translation>दबाएँ</translation>
    </message>
    <message>
        <source>Up</source>
        <comment>button released</comment>
        <extracomment>A mouse button event: the button comes up (is released).</extracomment>
        <translation>छोड़ें</translation>
    </message>
    <message>
        <source>Down</source>
        <comment>wheel turned</comment>
        <extracomment>The scroll wheel turned down (towards the user).</extracomment>
        <translation>नीचे</translation>
    </message>
    <message>
        <source>Up</source>
        <comment>wheel turned</comment>
        <extracomment>The scroll wheel turned up (away from the user).</extracomment>
        <translation>ऊपर</translation>
    </message>
    <message>
        <source>English</source>
        <translation>अंग्रेज़ी</translation>
    </message>
    <message>
        <source>German</source>
        <translation>जर्मन</translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation>स्पेनिश</translation>
    </message>
    <message>
        <source>French</source>
        <translation>फ़्रेंच</translation>
    </message>
    <message>
        <source>Japanese</source>
        <translation>जापानी</translation>
    </message>
    <message>
        <source>Chinese</source>
        <translation>चीनी</translation>
    </message>
    <message>
        <source>Korean</source>
        <translation>कोरियाई</translation>
    </message>
    <message>
        <source>Russian</source>
        <translation>रूसी</translation>
    </message>
    <message>
        <source>Hindi</source>
        <translation>हिन्दी</translation>
    </message>
    <message>
        <source>Arabic</source>
        <translation>अरबी</translation>
    </message>
    <message>
        <source>Portuguese</source>
        <translation>पुर्तगाली</translation>
    </message>
    <message>
        <source>VELTPLUS Firmware Updates</source>
        <translation>VELTPLUS फ़र्मवेयर अपडेट</translation>
    </message>
    <message>
        <source>Mouse firmware version</source>
        <translation>माउस का फ़र्मवेयर संस्करण</translation>
    </message>
    <message>
        <source>Package firmware version</source>
        <translation>पैकेज का फ़र्मवेयर संस्करण</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>प्रगति</translation>
    </message>
    <message>
        <source>Problem</source>
        <translation>समस्या</translation>
    </message>
    <message>
        <source>Package folder</source>
        <translation>पैकेज फ़ोल्डर</translation>
    </message>
    <message>
        <source>Software is trying to find the bootloader device, this may take several minutes</source>
        <translation>सॉफ़्टवेयर बूटलोडर डिवाइस खोज रहा है, इसमें कुछ मिनट लग सकते हैं</translation>
    </message>
    <message>
        <source>Support</source>
        <translation>सहायता</translation>
    </message>
    <message>
        <source>Could not save the profile file %1</source>
        <translation>प्रोफ़ाइल फ़ाइल %1 सहेजी नहीं जा सकी</translation>
    </message>
    <message>
        <source>Could not save the macro library in %1</source>
        <translation>%1 में मैक्रो लाइब्रेरी सहेजी नहीं जा सकी</translation>
    </message>
    <message>
        <source>not found velt mouse</source>
        <translation>VELT माउस नहीं मिला</translation>
    </message>
    <message>
        <source>Set_current_profile_id Error</source>
        <translation>माउस में प्रोफ़ाइल चालू नहीं हो सकी (Set_current_profile_id)</translation>
    </message>
    <message>
        <source>Write_profile Error</source>
        <translation>प्रोफ़ाइल माउस में नहीं लिखी जा सकी (Write_profile)</translation>
    </message>
</context>
</TS>
