<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja" sourcelanguage="en">
<context>
    <name>DesktopShell</name>
    <message>
        <source>Show VELTPLUS</source>
        <translation>VELTPLUS を表示</translation>
    </message>
    <message>
        <source>Quit</source>
        <extracomment>Ends the program (the tray menu&apos;s last item).</extracomment>
        <translation>終了</translation>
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
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>Profile name</source>
        <translation>プロファイル名</translation>
    </message>
    <message>
        <source>Key</source>
        <translation>キー</translation>
    </message>
    <message>
        <source>Seconds left</source>
        <translation>残り秒数</translation>
    </message>
    <message>
        <source>Analysis running</source>
        <translation>分析中</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>名前の変更</translation>
    </message>
    <message>
        <source>Save current settings</source>
        <translation>現在の設定を保存</translation>
    </message>
    <message>
        <source>Export profile</source>
        <translation>プロファイルをエクスポート</translation>
    </message>
    <message>
        <source>Import profile</source>
        <translation>プロファイルをインポート</translation>
    </message>
    <message>
        <source>Disable/Enable</source>
        <translation>無効/有効</translation>
    </message>
    <message>
        <source>Applications...</source>
        <translation>アプリケーション…</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>バージョン</translation>
    </message>
    <message>
        <source>VELTPLUS
No mouse connected</source>
        <translation>VELTPLUS
マウスが接続されていません</translation>
    </message>
    <message>
        <source>VELTPLUS
The mouse is attached but cannot be opened</source>
        <translation>VELTPLUS
マウスは接続されていますが、開けません</translation>
    </message>
    <message>
        <source>Left button</source>
        <translation>左ボタン</translation>
    </message>
    <message>
        <source>Right button</source>
        <translation>右ボタン</translation>
    </message>
    <message>
        <source>Middle button</source>
        <translation>中ボタン</translation>
    </message>
    <message>
        <source>Forward button</source>
        <translation>進むボタン</translation>
    </message>
    <message>
        <source>Back button</source>
        <translation>戻るボタン</translation>
    </message>
    <message>
        <source>Delay</source>
        <translation>遅延</translation>
    </message>
    <message>
        <source>Start record before event</source>
        <translation>イベントの前から記録</translation>
    </message>
    <message>
        <source>Start record after event</source>
        <translation>イベントの後から記録</translation>
    </message>
    <message>
        <source>Insert mouse event</source>
        <translation>マウスイベントを挿入</translation>
    </message>
    <message>
        <source>Insert delay</source>
        <translation>遅延を挿入</translation>
    </message>
    <message>
        <source>Edit delay</source>
        <translation>遅延を編集</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>Click</source>
        <translation>クリック</translation>
    </message>
    <message>
        <source>Scroll wheel</source>
        <translation>ホイール</translation>
    </message>
    <message>
        <source>Events scroll bar</source>
        <translation>イベントのスクロールバー</translation>
    </message>
    <message>
        <source>Please stop recording</source>
        <translation>記録を停止してください</translation>
    </message>
    <message>
        <source>New macro name</source>
        <translation>新しいマクロの名前</translation>
    </message>
    <message>
        <source>Recording takes every key. Press Esc three times in a row to stop; those three are not recorded.</source>
        <translation>記録中はすべてのキーを取り込みます。Esc を 3 回続けて押すと停止します（この 3 回は記録されません）。</translation>
    </message>
    <message>
        <source>This desktop does not let VELTPLUS take its system shortcuts: keys such as Super or Ctrl+Alt+L may act on the desktop while recording, and are then not recorded.</source>
        <translation>このデスクトップでは VELTPLUS がシステムのショートカットを取得できません。Super や Ctrl+Alt+L などのキーは記録中にデスクトップで動作し、記録されません。</translation>
    </message>
    <message>
        <source>Default commands</source>
        <translation>標準コマンド</translation>
    </message>
    <message>
        <source>Left click</source>
        <translation>左クリック</translation>
    </message>
    <message>
        <source>Right click</source>
        <translation>右クリック</translation>
    </message>
    <message>
        <source>Scroll click</source>
        <translation>ホイールクリック</translation>
    </message>
    <message>
        <source>Forward</source>
        <extracomment>The function of the mouse&apos;s side button: forward in a browser&apos;s history.</extracomment>
        <translation>進む</translation>
    </message>
    <message>
        <source>Back</source>
        <extracomment>The function of the mouse&apos;s side button: back in a browser&apos;s history.</extracomment>
        <translation>戻る</translation>
    </message>
    <message>
        <source>Dpi up</source>
        <translation>DPI アップ</translation>
    </message>
    <message>
        <source>Dpi down</source>
        <translation>DPI ダウン</translation>
    </message>
    <message>
        <source>Profile switch up</source>
        <translation>次のプロファイル</translation>
    </message>
    <message>
        <source>Profile swith down</source>
        <translation>前のプロファイル</translation>
    </message>
    <message>
        <source>Profile swith roll</source>
        <translation>プロファイルを順に切替</translation>
    </message>
    <message>
        <source>Scroll up</source>
        <translation>上へスクロール</translation>
    </message>
    <message>
        <source>Scroll down</source>
        <translation>下へスクロール</translation>
    </message>
    <message>
        <source>Single key assign...</source>
        <translation>単一キーを割り当て…</translation>
    </message>
    <message>
        <source>Assign record macro</source>
        <translation>マクロを割り当て</translation>
    </message>
    <message>
        <source>Disable button</source>
        <translation>ボタンを無効化</translation>
    </message>
    <message>
        <source>lift distance test failed</source>
        <translation>リフトオフ距離のテストに失敗しました</translation>
    </message>
    <message>
        <source>lift distance save failed</source>
        <translation>リフトオフ距離の保存に失敗しました</translation>
    </message>
    <message>
        <source>LED on</source>
        <translation>LED オン</translation>
    </message>
    <message>
        <source>LED off</source>
        <translation>LED オフ</translation>
    </message>
    <message>
        <source>Select zones</source>
        <translation>ゾーンを選択</translation>
    </message>
    <message>
        <source>DPI indicator</source>
        <translation>DPI インジケーター</translation>
    </message>
    <message>
        <source>DPI buttons</source>
        <translation>DPI ボタン</translation>
    </message>
    <message>
        <source>Logo</source>
        <translation>ロゴ</translation>
    </message>
    <message>
        <source>Scroll wheel colour</source>
        <translation>ホイールの色</translation>
    </message>
    <message>
        <source>Colour</source>
        <translation>色</translation>
    </message>
    <message>
        <source>DPI indicator colour</source>
        <translation>DPI インジケーターの色</translation>
    </message>
    <message>
        <source>DPI buttons colour</source>
        <translation>DPI ボタンの色</translation>
    </message>
    <message>
        <source>Logo colour</source>
        <translation>ロゴの色</translation>
    </message>
    <message>
        <source>Solid</source>
        <translation>点灯</translation>
    </message>
    <message>
        <source>Blinking</source>
        <translation>点滅</translation>
    </message>
    <message>
        <source>Pulsating</source>
        <translation>パルス</translation>
    </message>
    <message>
        <source>Breathing</source>
        <translation>呼吸</translation>
    </message>
    <message>
        <source>Colour shift</source>
        <translation>カラーシフト</translation>
    </message>
    <message>
        <source>Fixed colour</source>
        <translation>固定色</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>赤</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>緑</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>青</translation>
    </message>
    <message>
        <source>Takes the next key pressed, whichever it is, then moves the focus to OK. Return there assigns the key, Esc cancels, Shift+Tab comes back here for another key.</source>
        <translation>次に押されたキーを、どのキーでも取り込み、フォーカスを OK に移します。そこで Return を押すと割り当て、Esc で取り消し、Shift+Tab で戻って別のキーを押せます。</translation>
    </message>
    <message>
        <source>Rename profile</source>
        <translation>プロファイル名の変更</translation>
    </message>
    <message>
        <source>Type a new name for this profile. OK renames it; Cancel keeps the old name.</source>
        <translation>このプロファイルの新しい名前を入力してください。OK で変更し、キャンセルで元の名前のままにします。</translation>
    </message>
    <message>
        <source>Left click is needed</source>
        <translation>左クリックが必要です</translation>
    </message>
    <message>
        <source>At least one button must keep the left click, or the mouse could not click. Give another button the left click first.</source>
        <translation>少なくとも 1 つのボタンに左クリックを残す必要があります。そうしないとクリックできなくなります。先に別のボタンに左クリックを割り当ててください。</translation>
    </message>
    <message>
        <source>Delete this macro?</source>
        <translation>このマクロを削除しますか?</translation>
    </message>
    <message>
        <source>The macro leaves the macro list, and buttons that use it go back to their default function. OK deletes it; Cancel keeps it.</source>
        <translation>マクロはリストから消え、それを使うボタンは標準の機能に戻ります。OK で削除し、キャンセルで残します。</translation>
    </message>
    <message>
        <source>Analyze the surface</source>
        <translation>表面を分析</translation>
    </message>
    <message>
        <source>Put the mouse on the surface you use and keep moving it for about ten seconds. OK starts.</source>
        <translation>普段使う面にマウスを置き、約 10 秒間動かし続けてください。OK で開始します。</translation>
    </message>
    <message>
        <source>Analyzing the surface</source>
        <translation>表面を分析中</translation>
    </message>
    <message>
        <source>Keep moving the mouse until the countdown ends. Cancel stops the analysis.</source>
        <translation>カウントダウンが終わるまでマウスを動かし続けてください。キャンセルで分析を中止します。</translation>
    </message>
    <message>
        <source>Analysis finished</source>
        <translation>分析が完了しました</translation>
    </message>
    <message>
        <source>The surface has been measured. OK shows its quality on the sensor page.</source>
        <translation>表面の測定が終わりました。OK でセンサーページに品質を表示します。</translation>
    </message>
    <message>
        <source>Reset all profiles?</source>
        <translation>すべてのプロファイルをリセットしますか?</translation>
    </message>
    <message>
        <source>All five profiles go back to their default settings and names, and are written to the mouse. Recorded macros stay in the macro list. OK resets; Cancel keeps them.</source>
        <translation>5 つのプロファイルすべてが標準の設定と名前に戻り、マウスに書き込まれます。記録したマクロはリストに残ります。OK でリセットし、キャンセルでそのままにします。</translation>
    </message>
    <message>
        <source>Assign a single key</source>
        <translation>単一キーの割り当て</translation>
    </message>
    <message>
        <source>Press the key to send: every key counts, Esc, Tab, Return and modifiers too. Then, on OK, Return assigns it, Esc cancels, Shift+Tab takes another key.</source>
        <translation>送るキーを押してください。Esc、Tab、Return、修飾キーも含めすべてのキーが対象です。その後 OK 上で Return を押すと割り当て、Esc で取り消し、Shift+Tab で別のキーにします。</translation>
    </message>
    <message>
        <source>Macros</source>
        <translation>マクロ</translation>
    </message>
    <message>
        <source>Macro events</source>
        <translation>マクロのイベント</translation>
    </message>
    <message>
        <source>New macro</source>
        <translation>新規マクロ</translation>
    </message>
    <message>
        <source>Delete macro</source>
        <translation>マクロを削除</translation>
    </message>
    <message>
        <source>Record delays</source>
        <translation>遅延を記録</translation>
    </message>
    <message>
        <source>Record presses only</source>
        <translation>押下のみ記録</translation>
    </message>
    <message>
        <source>Start recording</source>
        <translation>記録開始</translation>
    </message>
    <message>
        <source>Stop recording</source>
        <translation>記録停止</translation>
    </message>
    <message>
        <source>Buttons</source>
        <translation>ボタン</translation>
    </message>
    <message>
        <source>Sensor</source>
        <translation>センサー</translation>
    </message>
    <message>
        <source>Lighting</source>
        <translation>ライティング</translation>
    </message>
    <message>
        <source>Reset to default</source>
        <translation>初期設定に戻す</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>言語</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>適用</translation>
    </message>
    <message>
        <source>Button 1</source>
        <translation>ボタン 1</translation>
    </message>
    <message>
        <source>Button 2</source>
        <translation>ボタン 2</translation>
    </message>
    <message>
        <source>Button 3</source>
        <translation>ボタン 3</translation>
    </message>
    <message>
        <source>Button 4</source>
        <translation>ボタン 4</translation>
    </message>
    <message>
        <source>Button 5</source>
        <translation>ボタン 5</translation>
    </message>
    <message>
        <source>Button 6</source>
        <translation>ボタン 6</translation>
    </message>
    <message>
        <source>Button 7</source>
        <translation>ボタン 7</translation>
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
        <translation>ダブルクリック速度</translation>
    </message>
    <message>
        <source>Scroll speed</source>
        <translation>スクロール速度</translation>
    </message>
    <message>
        <source>Pointer acceleration</source>
        <translation>ポインターの加速</translation>
    </message>
    <message>
        <source>Separate X and Y</source>
        <translation>X と Y を個別に</translation>
    </message>
    <message>
        <source>Refined mode</source>
        <translation>精密モード</translation>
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
        <translation>ポインター速度</translation>
    </message>
    <message>
        <source>Lift-off distance</source>
        <translation>リフトオフ距離</translation>
    </message>
    <message>
        <source>Surface quality</source>
        <translation>表面の品質</translation>
    </message>
    <message>
        <source>Surface level</source>
        <translation>表面のレベル</translation>
    </message>
    <message>
        <source>Analyze surface</source>
        <translation>表面を分析</translation>
    </message>
    <message>
        <source>Lift-off test</source>
        <translation>リフトオフテスト</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>テスト</translation>
    </message>
    <message>
        <source>Save lift-off distance</source>
        <translation>リフトオフ距離を保存</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Keep the mouse still on the</source>
        <translation>分析中はマウスを面の上で</translation>
    </message>
    <message>
        <source>surface while it is analysed.</source>
        <translation>動かさないでください。</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>レベル</translation>
    </message>
    <message>
        <source>Software version</source>
        <translation>ソフトウェアのバージョン</translation>
    </message>
    <message>
        <source>Firmware version</source>
        <translation>ファームウェアのバージョン</translation>
    </message>
    <message>
        <source>Online support</source>
        <translation>オンラインサポート</translation>
    </message>
    <message>
        <source>Product registration</source>
        <translation>製品登録</translation>
    </message>
    <message>
        <source>Downloads</source>
        <translation>ダウンロード</translation>
    </message>
    <message>
        <source>FAQ</source>
        <translation>よくある質問</translation>
    </message>
    <message>
        <source>VELTUpdate cannot use the firmware package in</source>
        <translation>VELTUpdate は次の場所のファームウェアパッケージを使えません</translation>
    </message>
    <message>
        <source>Nothing was sent. Start VELTUpdate with --package DIR</source>
        <translation>何も送信していません。VELTUpdate を --package DIR で</translation>
    </message>
    <message>
        <source>naming a folder that holds a firmware package.</source>
        <translation>パッケージのあるフォルダーを指定して起動してください。</translation>
    </message>
    <message>
        <source>Nothing was sent to the mouse.</source>
        <translation>マウスには何も送信していません。</translation>
    </message>
    <message>
        <source>Firmware version of your mouse:</source>
        <translation>マウスのファームウェア：</translation>
    </message>
    <message>
        <source>The package holds the same version:</source>
        <translation>パッケージも同じバージョンです：</translation>
    </message>
    <message>
        <source>there is nothing to update.</source>
        <translation>更新するものはありません。</translation>
    </message>
    <message>
        <source>The firmware of your mouse is newer than this package&apos;s.</source>
        <translation>マウスのファームウェアはこのパッケージより新しいです。</translation>
    </message>
    <message>
        <source>Your mouse runs firmware version:</source>
        <translation>マウスのファームウェア：</translation>
    </message>
    <message>
        <source>This package holds the older version:</source>
        <translation>パッケージは古いバージョン：</translation>
    </message>
    <message>
        <source>OK installs the package&apos;s firmware anyway;</source>
        <translation>OK を押すとパッケージのファームウェアを入れます。</translation>
    </message>
    <message>
        <source>Cancel leaves the mouse as it is.</source>
        <translation>キャンセルでは何も変えません。</translation>
    </message>
    <message>
        <source>A new firmware is available for your mouse.</source>
        <translation>マウスの新しいファームウェアがあります。</translation>
    </message>
    <message>
        <source>Update from</source>
        <translation>更新元</translation>
    </message>
    <message>
        <source>to version</source>
        <translation>更新先</translation>
    </message>
    <message>
        <source>Keep the mouse connected during the update.</source>
        <translation>更新中はマウスを接続したままにしてください。</translation>
    </message>
    <message>
        <source>OK starts it; Cancel leaves the mouse as it is.</source>
        <translation>OK で開始、キャンセルでは何も変えません。</translation>
    </message>
    <message>
        <source>The update ran into a problem:</source>
        <translation>更新中に問題が発生しました：</translation>
    </message>
    <message>
        <source>The firmware was sent to the mouse.</source>
        <translation>ファームウェアをマウスに送信しました。</translation>
    </message>
    <message>
        <source>The mouse restarts now: keep it connected</source>
        <translation>マウスを再起動します。約 10 秒間</translation>
    </message>
    <message>
        <source>for about ten seconds.</source>
        <translation>接続したままにしてください。</translation>
    </message>
    <message>
        <source>The firmware update has finished.</source>
        <translation>ファームウェアの更新が完了しました。</translation>
    </message>
    <message>
        <source>Now running version:</source>
        <translation>現在のバージョン：</translation>
    </message>
    <message>
        <source>Click OK to close VELTUpdate.</source>
        <translation>OK をクリックして VELTUpdate を閉じます。</translation>
    </message>
    <message>
        <source>Sending the firmware to the mouse.</source>
        <translation>ファームウェアをマウスに送信中です。</translation>
    </message>
    <message>
        <source>Do not disconnect the mouse until it has finished.</source>
        <translation>終わるまでマウスを外さないでください。</translation>
    </message>
    <message>
        <source>This takes about half a minute.</source>
        <translation>30 秒ほどかかります。</translation>
    </message>
    <message>
        <source>Reading the firmware package and looking</source>
        <translation>ファームウェアパッケージを読み込み、</translation>
    </message>
    <message>
        <source>for the mouse. This can take a moment.</source>
        <translation>マウスを探しています。少しお待ちください。</translation>
    </message>
    <message>
        <source>Looking for the mouse</source>
        <translation>マウスを検索中</translation>
    </message>
    <message>
        <source>Firmware package incorrect</source>
        <translation>ファームウェアパッケージが不正です</translation>
    </message>
    <message>
        <source>Cannot reach the mouse</source>
        <translation>マウスに接続できません</translation>
    </message>
    <message>
        <source>Firmware up to date</source>
        <translation>ファームウェアは最新です</translation>
    </message>
    <message>
        <source>Mouse firmware is newer</source>
        <translation>マウスのファームウェアの方が新しい</translation>
    </message>
    <message>
        <source>Update firmware</source>
        <translation>ファームウェアの更新</translation>
    </message>
    <message>
        <source>Update problem</source>
        <translation>更新の問題</translation>
    </message>
    <message>
        <source>Update completed</source>
        <translation>更新完了</translation>
    </message>
    <message>
        <source>Update successful</source>
        <translation>更新に成功しました</translation>
    </message>
    <message>
        <source>Updating firmware</source>
        <translation>ファームウェアを更新中</translation>
    </message>
    <message>
        <source>Zones</source>
        <translation>ゾーン</translation>
    </message>
    <message>
        <source>Effect</source>
        <translation>効果</translation>
    </message>
    <message>
        <source>Pick a colour, or type its red, green and blue (0 to 255) below.</source>
        <translation>色を選ぶか、下に赤・緑・青（0〜255）を入力してください。</translation>
    </message>
    <message>
        <source>Events</source>
        <translation>イベント</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>記録</translation>
    </message>
    <message>
        <source>Choose a macro, then start recording and type the keys; Esc three times in a row stops. Right-click an event to insert mouse buttons or delays.</source>
        <translation>マクロを選び、記録を開始してキーを入力します。Esc を 3 回続けて押すと停止します。イベントを右クリックするとマウスボタンや遅延を挿入できます。</translation>
    </message>
    <message>
        <source>VELT gaming mouse settings</source>
        <translation>VELT ゲーミングマウスの設定</translation>
    </message>
    <message>
        <source>Button functions</source>
        <translation>ボタンの機能</translation>
    </message>
    <message>
        <source>Polling rate</source>
        <translation>ポーリングレート</translation>
    </message>
    <message>
        <source>Desktop pointer</source>
        <translation>デスクトップのポインター</translation>
    </message>
    <message>
        <source>These three settings are your desktop&apos;s: they follow the profile in use but are not stored in the mouse.</source>
        <translation>この 3 つはデスクトップの設定です。使用中のプロファイルに従いますが、マウスには保存されません。</translation>
    </message>
    <message>
        <source>DPI levels</source>
        <translation>DPI レベル</translation>
    </message>
    <message>
        <source>Pointer speed and lift-off</source>
        <translation>ポインター速度とリフトオフ</translation>
    </message>
    <message>
        <source>Not measured</source>
        <translation>未測定</translation>
    </message>
    <message>
        <source>Poor tracking</source>
        <translation>追従性：低</translation>
    </message>
    <message>
        <source>Fair tracking</source>
        <translation>追従性：中</translation>
    </message>
    <message>
        <source>Good tracking</source>
        <translation>追従性：良</translation>
    </message>
    <message>
        <source>Excellent tracking</source>
        <translation>追従性：優</translation>
    </message>
    <message>
        <source>Versions</source>
        <translation>バージョン</translation>
    </message>
    <message>
        <source>VELT support on the web</source>
        <translation>Web の VELT サポート</translation>
    </message>
    <message>
        <source>The buttons on the right open the VELT support site in your web browser: help with the mouse, product registration, software and manuals, and answers to frequently asked questions.

The firmware version is read from the mouse each time this page opens; &quot;-.--&quot; means no mouse was found.</source>
        <translation>右のボタンは Web ブラウザーで VELT サポートサイトを開きます：マウスのヘルプ、製品登録、ソフトウェアとマニュアル、よくある質問。

ファームウェアのバージョンはこのページを開くたびにマウスから読み取ります。「-.--」はマウスが見つからなかったことを示します。</translation>
    </message>
    <message>
        <source>Down</source>
        <comment>button pressed</comment>
        <extracomment>A mouse button event: the button goes down (is pressed).</extracomment>
        <translation>押す</translation>
    </message>
    <message>
        <source>Up</source>
        <comment>button released</comment>
        <extracomment>A mouse button event: the button comes up (is released).</extracomment>
        <translation>離す</translation>
    </message>
    <message>
        <source>Down</source>
        <comment>wheel turned</comment>
        <extracomment>The scroll wheel turned down (towards the user).</extracomment>
        <translation>下</translation>
    </message>
    <message>
        <source>Up</source>
        <comment>wheel turned</comment>
        <extracomment>The scroll wheel turned up (away from the user).</extracomment>
        <translation>上</translation>
    </message>
    <message>
        <source>English</source>
        <translation>英語</translation>
    </message>
    <message>
        <source>German</source>
        <translation>ドイツ語</translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation>スペイン語</translation>
    </message>
    <message>
        <source>French</source>
        <translation>フランス語</translation>
    </message>
    <message>
        <source>Japanese</source>
        <translation>日本語</translation>
    </message>
    <message>
        <source>Chinese</source>
        <translation>中国語</translation>
    </message>
    <message>
        <source>Korean</source>
        <translation>韓国語</translation>
    </message>
    <message>
        <source>Russian</source>
        <translation>ロシア語</translation>
    </message>
    <message>
        <source>Hindi</source>
        <translation>ヒンディー語</translation>
    </message>
    <message>
        <source>Arabic</source>
        <translation>アラビア語</translation>
    </message>
    <message>
        <source>Portuguese</source>
        <translation>ポルトガル語</translation>
    </message>
    <message>
        <source>VELTPLUS Firmware Updates</source>
        <translation>VELTPLUS ファームウェア更新</translation>
    </message>
    <message>
        <source>Mouse firmware version</source>
        <translation>マウスのファームウェアバージョン</translation>
    </message>
    <message>
        <source>Package firmware version</source>
        <translation>パッケージのファームウェアバージョン</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>進行状況</translation>
    </message>
    <message>
        <source>Problem</source>
        <translation>問題</translation>
    </message>
    <message>
        <source>Package folder</source>
        <translation>パッケージのフォルダー</translation>
    </message>
    <message>
        <source>Software is trying to find the bootloader device, this may take several minutes</source>
        <translation>ブートローダーのデバイスを探しています。数分かかることがあります</translation>
    </message>
    <message>
        <source>Support</source>
        <translation>サポート</translation>
    </message>
    <message>
        <source>Could not save the profile file %1</source>
        <translation>プロファイルファイル %1 を保存できませんでした</translation>
    </message>
    <message>
        <source>Could not save the macro library in %1</source>
        <translation>%1 にマクロライブラリを保存できませんでした</translation>
    </message>
    <message>
        <source>not found velt mouse</source>
        <translation>VELT マウスが見つかりません</translation>
    </message>
    <message>
        <source>Set_current_profile_id Error</source>
        <translation>マウスのプロファイルを切り替えられませんでした (Set_current_profile_id)</translation>
    </message>
    <message>
        <source>Write_profile Error</source>
        <translation>プロファイルをマウスに書き込めませんでした (Write_profile)</translation>
    </message>
</context>
</TS>
