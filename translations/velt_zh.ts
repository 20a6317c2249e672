<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh" sourcelanguage="en">
<context>
    <name>DesktopShell</name>
    <message>
        <source>Show VELTPLUS</source>
        <translation>显示 VELTPLUS</translation>
    </message>
    <message>
        <source>Quit</source>
        <extracomment>Ends the program (the tray menu&apos;s last item).</extracomment>
        <translation>退出</translation>
    </message>
</context>
<context>
    <name>Wording</name>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Profile name</source>
        <translation>配置文件名称</translation>
    </message>
    <message>
        <source>Key</source>
        <translation>按键</translation>
    </message>
    <message>
        <source>Seconds left</source>
        <translation>剩余秒数</translation>
    </message>
    <message>
        <source>Analysis running</source>
        <translation>正在分析</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>重命名</translation>
    </message>
    <message>
        <source>Save current settings</source>
        <translation>保存当前设置</translation>
    </message>
    <message>
        <source>Export profile</source>
        <translation>导出配置文件</translation>
    </message>
    <message>
        <source>Import profile</source>
        <translation>导入配置文件</translation>
    </message>
    <message>
        <source>Disable/Enable</source>
        <translation>禁用/启用</translation>
    </message>
    <message>
        <source>Applications...</source>
        <translation>应用程序…</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>版本</translation>
    </message>
    <message>
        <source>VELTPLUS
No mouse connected</source>
        <translation>VELTPLUS
未连接鼠标</translation>
    </message>
    <message>
        <source>VELTPLUS
The mouse is attached but cannot be opened</source>
        <translation>VELTPLUS
鼠标已连接，但无法打开</translation>
    </message>
    <message>
        <source>Left button</source>
        <translation>左键</translation>
    </message>
    <message>
        <source>Right button</source>
        <translation>右键</translation>
    </message>
    <message>
        <source>Middle button</source>
        <translation>中键</translation>
    </message>
    <message>
        <source>Forward button</source>
        <translation>前进键</translation>
    </message>
    <message>
        <source>Back button</source>
        <translation>后退键</translation>
    </message>
    <message>
        <source>Delay</source>
        <translation>延迟</translation>
    </message>
    <message>
        <source>Start record before event</source>
        <translation>在事件前开始录制</translation>
    </message>
    <message>
        <source>Start record after event</source>
        <translation>在事件后开始录制</translation>
    </message>
    <message>
        <source>Insert mouse event</source>
        <translation>插入鼠标事件</translation>
    </message>
    <message>
        <source>Insert delay</source>
        <translation>插入延迟</translation>
    </message>
    <message>
        <source>Edit delay</source>
        <translation>编辑延迟</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>Click</source>
        <translation>单击</translation>
    </message>
    <message>
        <source>Scroll wheel</source>
        <translation>滚轮</translation>
    </message>
    <message>
        <source>Events scroll bar</source>
        <translation>事件滚动条</translation>
    </message>
    <message>
        <source>Please stop recording</source>
        <translation>请停止录制</translation>
    </message>
    <message>
        <source>New macro name</source>
        <translation>新宏名称</translation>
    </message>
    <message>
        <source>Recording takes every key. Press Esc three times in a row to stop; those three are not recorded.</source>
        <translation>录制会捕获所有按键。连续按三次 Esc 停止；这三次不会被录制。</translation>
    </message>
    <message>
        <source>This desktop does not let VELTPLUS take its system shortcuts: keys such as Super or Ctrl+Alt+L may act on the desktop while recording, and are then not recorded.</source>
        <translation>此桌面不允许 VELTPLUS 接管系统快捷键：录制时 Super 或 Ctrl+Alt+L 等按键可能作用于桌面，因而不会被录制。</translation>
    </message>
    <message>
        <source>Default commands</source>
        <translation>默认命令</translation>
    </message>
    <message>
        <source>Left click</source>
        <translation>左键单击</translation>
    </message>
    <message>
        <source>Right click</source>
        <translation>右键单击</translation>
    </message>
    <message>
        <source>Scroll click</source>
        <translation>滚轮单击</translation>
    </message>
    <message>
        <source>Forward</source>
        <extracomment>The function of the mouse&apos;s side button: forward in a browser&apos;s history.</extracomment>
        <translation>前进</translation>
    </message>
    <message>
        <source>Back</source>
        <extracomment>The function of the mouse&apos;s side button: back in a browser&apos;s history.</extracomment>
        <translation>后退</translation>
    </message>
    <message>
        <source>Dpi up</source>
        <translation>DPI 增加</translation>
    </message>
    <message>
        <source>Dpi down</source>
        <translation>DPI 降低</translation>
    </message>
    <message>
        <source>Profile switch up</source>
        <translation>下一个配置文件</translation>
    </message>
    <message>
        <source>Profile swith down</source>
        <translation>上一个配置文件</translation>
    </message>
    <message>
        <source>Profile swith roll</source>
        <translation>循环切换配置文件</translation>
    </message>
    <message>
        <source>Scroll up</source>
        <translation>向上滚动</translation>
    </message>
    <message>
        <source>Scroll down</source>
        <translation>向下滚动</translation>
    </message>
    <message>
        <source>Single key assign...</source>
        <translation>分配单个按键…</translation>
    </message>
    <message>
        <source>Assign record macro</source>
        <translation>分配录制的宏</translation>
    </message>
    <message>
        <source>Disable button</source>
        <translation>禁用按键</translation>
    </message>
    <message>
        <source>lift distance test failed</source>
        <translation>抬起距离测试失败</translation>
    </message>
    <message>
        <source>lift distance save failed</source>
        <translation>抬起距离保存失败</translation>
    </message>
    <message>
        <source>LED on</source>
        <translation>LED 开</translation>
    </message>
    <message>
        <source>LED off</source>
        <translation>LED 关</translation>
    </message>
    <message>
        <source>Select zones</source>
        <translation>选择区域</translation>
    </message>
    <message>
        <source>DPI indicator</source>
        <translation>DPI 指示灯</translation>
    </message>
    <message>
        <source>DPI buttons</source>
        <translation>DPI 按键</translation>
    </message>
    <message>
        <source>Logo</source>
        <translation>徽标</translation>
    </message>
    <message>
        <source>Scroll wheel colour</source>
        <translation>滚轮颜色</translation>
    </message>
    <message>
        <source>Colour</source>
        <translation>颜色</translation>
    </message>
    <message>
        <source>DPI indicator colour</source>
        <translation>DPI 指示灯颜色</translation>
    </message>
    <message>
        <source>DPI buttons colour</source>
        <translation>DPI 按键颜色</translation>
    </message>
    <message>
        <source>Logo colour</source>
        <translation>徽标颜色</translation>
    </message>
    <message>
        <source>Solid</source>
        <translation>常亮</translation>
    </message>
    <message>
        <source>Blinking</source>
        <translation>闪烁</translation>
    </message>
    <message>
        <source>Pulsating</source>
        <translation>脉动</translation>
    </message>
    <message>
        <source>Breathing</source>
        <translation>呼吸</translation>
    </message>
    <message>
        <source>Colour shift</source>
        <translation>颜色渐变</translation>
    </message>
    <message>
        <source>Fixed colour</source>
        <translation>固定颜色</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>红</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>绿</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>蓝</translation>
    </message>
    <message>
        <source>Takes the next key pressed, whichever it is, then moves the focus to OK. Return there assigns the key, Esc cancels, Shift+Tab comes back here for another key.</source>
        <translation>接收下一个按下的键（任何键均可），然后将焦点移到“确定”。在那里按 Return 分配该键，按 Esc 取消，按 Shift+Tab 返回此处换一个键。</translation>
    </message>
    <message>
        <source>Rename profile</source>
        <translation>重命名配置文件</translation>
    </message>
    <message>
        <source>Type a new name for this profile. OK renames it; Cancel keeps the old name.</source>
        <translation>为此配置文件输入新名称。“确定”重命名；“取消”保留原名称。</translation>
    </message>
    <message>
        <source>Left click is needed</source>
        <translation>需要左键单击</translation>
    </message>
    <message>
        <source>At least one button must keep the left click, or the mouse could not click. Give another button the left click first.</source>
        <translation>至少要有一个按键保留左键单击，否则鼠标将无法单击。请先把左键单击分配给另一个按键。</translation>
    </message>
    <message>
        <source>Delete this macro?</source>
        <translation>删除此宏？</translation>
    </message>
    <message>
        <source>The macro leaves the macro list, and buttons that use it go back to their default function. OK deletes it; Cancel keeps it.</source>
        <translation>此宏将从宏列表中移除，使用它的按键恢复默认功能。“确定”删除；“取消”保留。</translation>
    </message>
    <message>
        <source>Analyze the surface</source>
        <translation>分析表面</translation>
    </message>
    <message>
        <source>Put the mouse on the surface you use and keep moving it for about ten seconds. OK starts.</source>
        <translation>把鼠标放在您使用的表面上，持续移动约十秒。“确定”开始。</translation>
    </message>
    <message>
        <source>Analyzing the surface</source>
        <translation>正在分析表面</translation>
    </message>
    <message>
        <source>Keep moving the mouse until the countdown ends. Cancel stops the analysis.</source>
        <translation>继续移动鼠标，直到倒计时结束。“取消”停止分析。</translation>
    </message>
    <message>
        <source>Analysis finished</source>
        <translation>分析完成</translation>
    </message>
    <message>
        <source>The surface has been measured. OK shows its quality on the sensor page.</source>
        <translation>表面已测量完毕。“确定”在传感器页面显示其质量。</translation>
    </message>
    <message>
        <source>Reset all profiles?</source>
        <translation>重置所有配置文件？</translation>
    </message>
    <message>
        <source>All five profiles go back to their default settings and names, and are written to the mouse. Recorded macros stay in the macro list. OK resets; Cancel keeps them.</source>
        <translation>全部五个配置文件恢复默认设置和名称，并写入鼠标。已录制的宏保留在宏列表中。“确定”重置；“取消”保留。</translation>
    </message>
    <message>
        <source>Assign a single key</source>
        <translation>分配单个按键</translation>
    </message>
    <message>
        <source>Press the key to send: every key counts, Esc, Tab, Return and modifiers too. Then, on OK, Return assigns it, Esc cancels, Shift+Tab takes another key.</source>
        <translation>按下要发送的键：任何键都算，包括 Esc、Tab、Return 和修饰键。然后在“确定”上按 Return 分配，按 Esc 取消，按 Shift+Tab 换一个键。</translation>
    </message>
    <message>
        <source>Macros</source>
        <translation>宏</translation>
    </message>
    <message>
        <source>Macro events</source>
        <translation>宏事件</translation>
    </message>
    <message>
        <source>New macro</source>
        <translation>新建宏</translation>
    </message>
    <message>
        <source>Delete macro</source>
        <translation>删除宏</translation>
    </message>
    <message>
        <source>Record delays</source>
        <translation>录制延迟</translation>
    </message>
    <message>
        <source>Record presses only</source>
        <translation>仅录制按下</translation>
    </message>
    <message>
        <source>Start recording</source>
        <translation>开始录制</translation>
    </message>
    <message>
        <source>Stop recording</source>
        <translation>停止录制</translation>
    </message>
    <message>
        <source>Buttons</source>
        <translation>按键</translation>
    </message>
    <message>
        <source>Sensor</source>
        <translation>传感器</translation>
    </message>
    <message>
        <source>Lighting</source>
        <translation>灯光</translation>
    </message>
    <message>
        <source>Reset to default</source>
        <translation>恢复默认</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>语言</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>应用</translation>
    </message>
    <message>
        <source>Button 1</source>
        <translation>按键 1</translation>
    </message>
    <message>
        <source>Button 2</source>
        <translation>按键 2</translation>
    </message>
    <message>
        <source>Button 3</source>
        <translation>按键 3</translation>
    </message>
    <message>
        <source>Button 4</source>
        <translation>按键 4</translation>
    </message>
    <message>
        <source>Button 5</source>
        <translation>按键 5</translation>
    </message>
    <message>
        <source>Button 6</source>
        <translation>按键 6</translation>
    </message>
    <message>
        <source>Button 7</source>
        <translation>按键 7</translation>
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
        <translation>双击速度</translation>
    </message>
    <message>
        <source>Scroll speed</source>
        <translation>滚动速度</translation>
    </message>
    <message>
        <source>Pointer acceleration</source>
        <translation>指针加速</translation>
    </message>
    <message>
        <source>Separate X and Y</source>
        <translation>X 和 Y 分开</translation>
    </message>
    <message>
        <source>Refined mode</source>
        <translation>精细模式</translation>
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
        <translation>指针速度</translation>
    </message>
    <message>
        <source>Lift-off distance</source>
        <translation>抬起距离</translation>
    </message>
    <message>
        <source>Surface quality</source>
        <translation>表面质量</translation>
    </message>
    <message>
        <source>Surface level</source>
        <translation>表面等级</translation>
    </message>
    <message>
        <source>Analyze surface</source>
        <translation>分析表面</translation>
    </message>
    <message>
        <source>Lift-off test</source>
        <translation>抬起测试</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>测试</translation>
    </message>
    <message>
        <source>Save lift-off distance</source>
        <translation>保存抬起距离</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Keep the mouse still on the</source>
        <translation>分析时请将鼠标静置</translation>
    </message>
    <message>
        <source>surface while it is analysed.</source>
        <translation>于表面上。</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>等级</translation>
    </message>
    <message>
        <source>Software version</source>
        <translation>软件版本</translation>
    </message>
    <message>
        <source>Firmware version</source>
        <translation>固件版本</translation>
    </message>
    <message>
        <source>Online support</source>
        <translation>在线支持</translation>
    </message>
    <message>
        <source>Product registration</source>
        <translation>产品注册</translation>
    </message>
    <message>
        <source>Downloads</source>
        <translation>下载</translation>
    </message>
    <message>
        <source>FAQ</source>
        <translation>常见问题</translation>
    </message>
    <message>
        <source>VELTUpdate cannot use the firmware package in</source>
        <translation>VELTUpdate 无法使用以下位置的固件包</translation>
    </message>
    <message>
        <source>Nothing was sent. Start VELTUpdate with --package DIR</source>
        <translation>未发送任何内容。请使用 --package DIR 启动 VELTUpdate，</translation>
    </message>
    <message>
        <source>naming a folder that holds a firmware package.</source>
        <translation>指向包含固件包的文件夹。</translation>
    </message>
    <message>
        <source>Nothing was sent to the mouse.</source>
        <translation>未向鼠标发送任何内容。</translation>
    </message>
    <message>
        <source>Firmware version of your mouse:</source>
        <translation>鼠标的固件版本：</translation>
    </message>
    <message>
        <source>The package holds the same version:</source>
        <translation>固件包中的版本相同：</translation>
    </message>
    <message>
        <source>there is nothing to update.</source>
        <translation>无需更新。</translation>
    </message>
    <message>
        <source>The firmware of your mouse is newer than this package&apos;s.</source>
        <translation>鼠标的固件比此固件包更新。</translation>
    </message>
    <message>
        <source>Your mouse runs firmware version:</source>
        <translation>鼠标运行的固件版本：</translation>
    </message>
    <message>
        <source>This package holds the older version:</source>
        <translation>此固件包中是旧版本：</translation>
    </message>
    <message>
        <source>OK installs the package&apos;s firmware anyway;</source>
        <translation>“确定”仍会安装此包中的固件；</translation>
    </message>
    <message>
        <source>Cancel leaves the mouse as it is.</source>
        <translation>“取消”则保持鼠标不变。</translation>
    </message>
    <message>
        <source>A new firmware is available for your mouse.</source>
        <translation>您的鼠标有新固件可用。</translation>
    </message>
    <message>
        <source>Update from</source>
        <translation>从</translation>
    </message>
    <message>
        <source>to version</source>
        <translation>更新到</translation>
    </message>
    <message>
        <source>Keep the mouse connected during the update.</source>
        <translation>更新期间请保持鼠标连接。</translation>
    </message>
    <message>
        <source>OK starts it; Cancel leaves the mouse as it is.</source>
        <translation>“确定”开始；“取消”保持鼠标不变。</translation>
    </message>
    <message>
        <source>The update ran into a problem:</source>
        <translation>更新遇到问题：</translation>
    </message>
    <message>
        <source>The firmware was sent to the mouse.</source>
        <translation>固件已发送到鼠标。</translation>
    </message>
    <message>
        <source>The mouse restarts now: keep it connected</source>
        <translation>鼠标正在重启：请保持连接</translation>
    </message>
    <message>
        <source>for about ten seconds.</source>
        <translation>约十秒钟。</translation>
    </message>
    <message>
        <source>The firmware update has finished.</source>
        <translation>固件更新已完成。</translation>
    </message>
    <message>
        <source>Now running version:</source>
        <translation>当前运行版本：</translation>
    </message>
    <message>
        <source>Click OK to close VELTUpdate.</source>
        <translation>单击“确定”关闭 VELTUpdate。</translation>
    </message>
    <message>
        <source>Sending the firmware to the mouse.</source>
        <translation>正在向鼠标发送固件。</translation>
    </message>
    <message>
        <source>Do not disconnect the mouse until it has finished.</source>
        <translation>完成前请勿断开鼠标。</translation>
    </message>
    <message>
        <source>This takes about half a minute.</source>
        <translation>大约需要半分钟。</translation>
    </message>
    <message>
        <source>Reading the firmware package and looking</source>
        <translation>正在读取固件包并查找鼠标。</translation>
    </message>
    <message>
        <source>for the mouse. This can take a moment.</source>
        <translation>这可能需要一点时间。</translation>
    </message>
    <message>
        <source>Looking for the mouse</source>
        <translation>正在查找鼠标</translation>
    </message>
    <message>
        <source>Firmware package incorrect</source>
        <translation>固件包不正确</translation>
    </message>
    <message>
        <source>Cannot reach the mouse</source>
        <translation>无法连接鼠标</translation>
    </message>
    <message>
        <source>Firmware up to date</source>
        <translation>固件已是最新</translation>
    </message>
    <message>
        <source>Mouse firmware is newer</source>
        <translation>鼠标固件较新</translation>
    </message>
    <message>
        <source>Update firmware</source>
        <translation>更新固件</translation>
    </message>
    <message>
        <source>Update problem</source>
        <translation>更新问题</translation>
    </message>
    <message>
        <source>Update completed</source>
        <translation>更新完成</translation>
    </message>
    <message>
        <source>Update successful</source>
        <translation>更新成功</translation>
    </message>
    <message>
        <source>Updating firmware</source>
        <translation>正在更新固件</translation>
    </message>
    <message>
        <source>Zones</source>
        <translation>区域</translation>
    </message>
    <message>
        <source>Effect</source>
        <translation>效果</translation>
    </message>
    <message>
        <source>Pick a colour, or type its red, green and blue (0 to 255) below.</source>
        <translation>选择颜色，或在下方输入红、绿、蓝值（0 到 255）。</translation>
    </message>
    <message>
        <source>Events</source>
        <translation>事件</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>录制</translation>
    </message>
    <message>
        <source>Choose a macro, then start recording and type the keys; Esc three times in a row stops. Right-click an event to insert mouse buttons or delays.</source>
        <translation>选择一个宏，开始录制并按键；连续按三次 Esc 停止。右键单击事件可插入鼠标按键或延迟。</translation>
    </message>
    <message>
        <source>VELT gaming mouse settings</source>
        <translation>VELT 游戏鼠标设置</translation>
    </message>
    <message>
        <source>Button functions</source>
        <translation>按键功能</translation>
    </message>
    <message>
        <source>Polling rate</source>
        <translation>回报率</translation>
    </message>
    <message>
        <source>Desktop pointer</source>
        <translation>桌面指针</translation>
    </message>
    <message>
        <source>These three settings are your desktop&apos;s: they follow the profile in use but are not stored in the mouse.</source>
        <translation>这三项是桌面的设置：它们随所用配置文件变化，但不保存在鼠标中。</translation>
    </message>
    <message>
        <source>DPI levels</source>
        <translation>DPI 档位</translation>
    </message>
    <message>
        <source>Pointer speed and lift-off</source>
        <translation>指针速度与抬起</translation>
    </message>
    <message>
        <source>Not measured</source>
        <translation>未测量</translation>
    </message>
    <message>
        <source>Poor tracking</source>
        <translation>跟踪较差</translation>
    </message>
    <message>
        <source>Fair tracking</source>
        <translation>跟踪一般</translation>
    </message>
    <message>
        <source>Good tracking</source>
        <translation>跟踪良好</translation>
    </message>
    <message>
        <source>Excellent tracking</source>
        <translation>跟踪极佳</translation>
    </message>
    <message>
        <source>Versions</source>
        <translation>版本</translation>
    </message>
    <message>
        <source>VELT support on the web</source>
        <translation>VELT 网上支持</translation>
    </message>
    <message>
        <source>The buttons on the right open the VELT support site in your web browser: help with the mouse, product registration, software and manuals, and answers to frequently asked questions.

The firmware version is read from the mouse each time this page opens; &quot;-.--&quot; means no mouse was found.</source>
        <translation>右侧按钮会在网页浏览器中打开 VELT 支持网站：鼠标帮助、产品注册、软件与手册，以及常见问题解答。

每次打开此页面都会从鼠标读取固件版本；“-.--”表示未找到鼠标。</translation>
    </message>
    <message>
        <source>Down</source>
        <comment>button pressed</comment>
        <extracomment>A mouse button event: the button goes down (is pressed).</extracomment>
        <translation>按下</translation>
    </message>
    <message>
        <source>Up</source>
        <comment>button released</comment>
        <extracomment>A mouse button event: the button comes up (is released).</extracomment>
        <translation>松开</translation>
    </message>
    <message>
        <source>Down</source>
        <comment>wheel turned</comment>
        <extracomment>The scroll wheel turned down (towards the user).</extracomment>
        <translation>向下</translation>
    </message>
    <message>
        <source>Up</source>
        <comment>wheel turned</comment>
        <extracomment>The scroll wheel turned up (away from the user).</extracomment>
        <translation>向上</translation>
    </message>
    <message>
        <source>English</source>
        <translation>英语</translation>
    </message>
    <message>
        <source>German</source>
        <translation>德语</translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation>西班牙语</translation>
    </message>
    <message>
        <source>French</source>
        <translation>法语</translation>
    </message>
    <message>
        <source>Japanese</source>
        <translation>日语</translation>
    </message>
    <message>
        <source>Chinese</source>
        <translation>中文</translation>
    </message>
    <message>
        <source>Korean</source>
        <translation>韩语</translation>
    </message>
    <message>
        <source>Russian</source>
        <translation>俄语</translation>
    </message>
    <message>
        <source>Hindi</source>
        <translation>印地语</translation>
    </message>
    <message>
        <source>Arabic</source>
        <translation>阿拉伯语</translation>
    </message>
    <message>
        <source>Portuguese</source>
        <translation>葡萄牙语</translation>
    </message>
    <message>
        <source>VELTPLUS Firmware Updates</source>
        <translation>VELTPLUS 固件更新</translation>
    </message>
    <message>
        <source>Mouse firmware version</source>
        <translation>鼠标固件版本</translation>
    </message>
    <message>
        <source>Package firmware version</source>
        <translation>固件包版本</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>进度</translation>
    </message>
    <message>
        <source>Problem</source>
        <translation>问题</translation>
    </message>
    <message>
        <source>Package folder</source>
        <translation>固件包文件夹</translation>
    </message>
    <message>
        <source>Software is trying to find the bootloader device, this may take several minutes</source>
        <translation>软件正在查找引导加载程序设备，这可能需要几分钟</translation>
    </message>
    <message>
        <source>Support</source>
        <translation>支持</translation>
    </message>
    <message>
        <source>Could not save the profile file %1</source>
        <translation>无法保存配置文件 %1</translation>
    </message>
    <message>
        <source>Could not save the macro library in %1</source>
        <translation>无法在 %1 中保存宏库</translation>
    </message>
    <message>
        <source>not found velt mouse</source>
        <translation>未找到 VELT 鼠标</translation>
    </message>
    <message>
        <source>Set_current_profile_id Error</source>
        <translation>无法设置鼠标的当前配置文件 (Set_current_profile_id)</translation>
    </message>
    <message>
        <source>Write_profile Error</source>
        <translation>无法将配置文件写入鼠标 (Write_profile)</translation>
    </message>
</context>
</TS>
