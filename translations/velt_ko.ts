<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko" sourcelanguage="en">
<context>
    <name>DesktopShell</name>
    <message>
        <source>Show VELTPLUS</source>
        <translation>VELTPLUS 표시</translation>
    </message>
    <message>
        <source>Quit</source>
        <extracomment>Ends the program (the tray menu&apos;s last item).</extracomment>
        <translation>종료</translation>
    </message>
</context>
<context>
    <name>Wording</name>
    <message>
        <source>OK</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>닫기</translation>
    </message>
    <message>
        <source>Profile name</source>
        <translation>프로필 이름</translation>
    </message>
    <message>
        <source>Key</source>
        <translation>키</translation>
    </message>
    <message>
        <source>Seconds left</source>
        <translation>남은 시간(초)</translation>
    </message>
    <message>
        <source>Analysis running</source>
        <translation>분석 중</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>이름 바꾸기</translation>
    </message>
    <message>
        <source>Save current settings</source>
        <translation>현재 설정 저장</translation>
    </message>
    <message>
        <source>Export profile</source>
        <translation>프로필 내보내기</translation>
    </message>
    <message>
        <source>Import profile</source>
        <translation>프로필 가져오기</translation>
    </message>
    <message>
        <source>Disable/Enable</source>
        <translation>사용 안 함/사용</translation>
    </message>
    <message>
        <source>Applications...</source>
        <translation>응용 프로그램…</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>버전</translation>
    </message>
    <message>
        <source>VELTPLUS
No mouse connected</source>
        <translation>VELTPLUS
연결된 마우스 없음</translation>
    </message>
    <message>
        <source>VELTPLUS
The mouse is attached but cannot be opened</source>
        <translation>VELTPLUS
마우스가 연결되어 있지만 열 수 없습니다</translation>
    </message>
    <message>
        <source>Left button</source>
        <translation>왼쪽 버튼</translation>
    </message>
    <message>
        <source>Right button</source>
        <translation>오른쪽 버튼</translation>
    </message>
    <message>
        <source>Middle button</source>
        <translation>가운데 버튼</translation>
    </message>
    <message>
        <source>Forward button</source>
        <translation>앞으로 버튼</translation>
    </message>
    <message>
        <source>Back button</source>
        <translation>뒤로 버튼</translation>
    </message>
    <message>
        <source>Delay</source>
        <translation>지연</translation>
    </message>
    <message>
        <source>Start record before event</source>
        <translation>이벤트 앞에서 녹화 시작</translation>
    </message>
    <message>
        <source>Start record after event</source>
        <translation>이벤트 뒤에서 녹화 시작</translation>
    </message>
    <message>
        <source>Insert mouse event</source>
        <translation>마우스 이벤트 삽입</translation>
    </message>
    <message>
        <source>Insert delay</source>
        <translation>지연 삽입</translation>
    </message>
    <message>
        <source>Edit delay</source>
        <translation>지연 편집</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>삭제</translation>
    </message>
    <message>
        <source>Click</source>
        <translation>클릭</translation>
    </message>
    <message>
        <source>Scroll wheel</source>
        <translation>휠</translation>
    </message>
    <message>
        <source>Events scroll bar</source>
        <translation>이벤트 스크롤 막대</translation>
    </message>
    <message>
        <source>Please stop recording</source>
        <translation>녹화를 중지하세요</translation>
    </message>
    <message>
        <source>New macro name</source>
        <translation>새 매크로 이름</translation>
    </message>
    <message>
        <source>Recording takes every key. Press Esc three times in a row to stop; those three are not recorded.</source>
        <translation>녹화는 모든 키를 받습니다. Esc를 세 번 연속 누르면 멈추며, 이 세 번은 녹화되지 않습니다.</translation>
    </message>
    <message>
        <source>This desktop does not let VELTPLUS take its system shortcuts: keys such as Super or Ctrl+Alt+L may act on the desktop while recording, and are then not recorded.</source>
        <translation>이 데스크톱은 VELTPLUS가 시스템 단축키를 가져오도록 허용하지 않습니다. 녹화 중 Super나 Ctrl+Alt+L 같은 키는 데스크톱에서 동작하며 녹화되지 않습니다.</translation>
    </message>
    <message>
        <source>Default commands</source>
        <translation>기본 명령</translation>
    </message>
    <message>
        <source>Left click</source>
        <translation>왼쪽 클릭</translation>
    </message>
    <message>
        <source>Right click</source>
        <translation>오른쪽 클릭</translation>
    </message>
    <message>
        <source>Scroll click</source>
        <translation>휠 클릭</translation>
    </message>
    <message>
        <source>Forward</source>
        <extracomment>The function of the mouse&apos;s side button: forward in a browser&apos;s history.</extracomment>
        <translation>앞으로</translation>
    </message>
    <message>
        <source>Back</source>
        <extracomment>The function of the mouse&apos;s side button: back in a browser&apos;s history.</extracomment>
        <translation>뒤로</translation>
    </message>
    <message>
        <source>Dpi up</source>
        <translation>DPI 올림</translation>
    </message>
    <message>
        <source>Dpi down</source>
        <translation>DPI 내림</translation>
    </message>
    <message>
        <source>Profile switch up</source>
        <translation>다음 프로필</translation>
    </message>
    <message>
        <source>Profile swith down</source>
        <translation>이전 프로필</translation>
    </message>
    <message>
        <source>Profile swith roll</source>
        <translation>프로필 순환</translation>
    </message>
    <message>
        <source>Scroll up</source>
        <translation>위로 스크롤</translation>
    </message>
    <message>
        <source>Scroll down</source>
        <translation>아래로 스크롤</translation>
    </message>
    <message>
        <source>Single key assign...</source>
        <translation>단일 키 지정…</translation>
    </message>
    <message>
        <source>Assign record macro</source>
        <translation>매크로 지정</translation>
    </message>
    <message>
        <source>Disable button</source>
        <translation>버튼 사용 안 함</translation>
    </message>
    <message>
        <source>lift distance test failed</source>
        <translation>리프트 거리 테스트 실패</translation>
    </message>
    <message>
        <source>lift distance save failed</source>
        <translation>리프트 거리 저장 실패</translation>
    </message>
    <message>
        <source>LED on</source>
        <translation>LED 켜기</translation>
    </message>
    <message>
        <source>LED off</source>
        <translation>LED 끄기</translation>
    </message>
    <message>
        <source>Select zones</source>
        <translation>영역 선택</translation>
    </message>
    <message>
        <source>DPI indicator</source>
        <translation>DPI 표시등</translation>
    </message>
    <message>
        <source>DPI buttons</source>
        <translation>DPI 버튼</translation>
    </message>
    <message>
        <source>Logo</source>
        <translation>로고</translation>
    </message>
    <message>
        <source>Scroll wheel colour</source>
        <translation>휠 색상</translation>
    </message>
    <message>
        <source>Colour</source>
        <translation>색상</translation>
    </message>
    <message>
        <source>DPI indicator colour</source>
        <translation>DPI 표시등 색상</translation>
    </message>
    <message>
        <source>DPI buttons colour</source>
        <translation>DPI 버튼 색상</translation>
    </message>
    <message>
        <source>Logo colour</source>
        <translation>로고 색상</translation>
    </message>
    <message>
        <source>Solid</source>
        <translation>고정</translation>
    </message>
    <message>
        <source>Blinking</source>
        <translation>깜박임</translation>
    </message>
    <message>
        <source>Pulsating</source>
        <translation>맥동</translation>
    </message>
    <message>
        <source>Breathing</source>
        <translation>숨쉬기</translation>
    </message>
    <message>
        <source>Colour shift</source>
        <translation>색상 변화</translation>
    </message>
    <message>
        <source>Fixed colour</source>
        <translation>고정 색상</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>빨강</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>초록</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>파랑</translation>
    </message>
    <message>
        <source>Takes the next key pressed, whichever it is, then moves the focus to OK. Return there assigns the key, Esc cancels, Shift+Tab comes back here for another key.</source>
        <translation>다음에 누른 키를 무엇이든 받은 뒤 포커스를 확인으로 옮깁니다. 거기서 Return은 키를 지정하고, Esc는 취소하며, Shift+Tab은 다른 키를 위해 여기로 돌아옵니다.</translation>
    </message>
    <message>
        <source>Rename profile</source>
        <translation>프로필 이름 바꾸기</translation>
    </message>
    <message>
        <source>Type a new name for this profile. OK renames it; Cancel keeps the old name.</source>
        <translation>이 프로필의 새 이름을 입력하세요. 확인을 누르면 바뀌고, 취소를 누르면 이전 이름을 유지합니다.</translation>
    </message>
    <message>
        <source>Left click is needed</source>
        <translation>왼쪽 클릭이 필요합니다</translation>
    </message>
    <message>
        <source>At least one button must keep the left click, or the mouse could not click. Give another button the left click first.</source>
        <translation>마우스가 클릭할 수 있도록 적어도 한 버튼은 왼쪽 클릭을 유지해야 합니다. 먼저 다른 버튼에 왼쪽 클릭을 지정하세요.</translation>
    </message>
    <message>
        <source>Delete this macro?</source>
        <translation>이 매크로를 삭제할까요?</translation>
    </message>
    <message>
        <source>The macro leaves the macro list, and buttons that use it go back to their default function. OK deletes it; Cancel keeps it.</source>
        <translation>매크로가 목록에서 빠지고, 이를 쓰던 버튼은 기본 기능으로 돌아갑니다. 확인은 삭제하고, 취소는 유지합니다.</translation>
    </message>
    <message>
        <source>Analyze the surface</source>
        <translation>표면 분석</translation>
    </message>
    <message>
        <source>Put the mouse on the surface you use and keep moving it for about ten seconds. OK starts.</source>
        <translation>사용하는 표면에 마우스를 놓고 약 10초 동안 계속 움직이세요. 확인을 누르면 시작합니다.</translation>
    </message>
    <message>
        <source>Analyzing the surface</source>
        <translation>표면 분석 중</translation>
    </message>
    <message>
        <source>Keep moving the mouse until the countdown ends. Cancel stops the analysis.</source>
        <translation>카운트다운이 끝날 때까지 마우스를 계속 움직이세요. 취소는 분석을 멈춥니다.</translation>
    </message>
    <message>
        <source>Analysis finished</source>
        <translation>분석 완료</translation>
    </message>
    <message>
        <source>The surface has been measured. OK shows its quality on the sensor page.</source>
        <translation>표면 측정이 끝났습니다. 확인을 누르면 센서 페이지에 품질이 표시됩니다.</translation>
    </message>
    <message>
        <source>Reset all profiles?</source>
        <translation>모든 프로필을 초기화할까요?</translation>
    </message>
    <message>
        <source>All five profiles go back to their default settings and names, and are written to the mouse. Recorded macros stay in the macro list. OK resets; Cancel keeps them.</source>
        <translation>다섯 프로필 모두 기본 설정과 이름으로 돌아가 마우스에 기록됩니다. 녹화한 매크로는 목록에 남습니다. 확인은 초기화하고, 취소는 유지합니다.</translation>
    </message>
    <message>
        <source>Assign a single key</source>
        <translation>단일 키 지정</translation>
    </message>
    <message>
        <source>Press the key to send: every key counts, Esc, Tab, Return and modifiers too. Then, on OK, Return assigns it, Esc cancels, Shift+Tab takes another key.</source>
        <translation>보낼 키를 누르세요. Esc, Tab, Return, 보조 키를 포함해 모든 키가 됩니다. 그런 다음 확인에서 Return은 지정, Esc는 취소, Shift+Tab은 다른 키를 받습니다.</translation>
    </message>
    <message>
        <source>Macros</source>
        <translation>매크로</translation>
    </message>
    <message>
        <source>Macro events</source>
        <translation>매크로 이벤트</translation>
    </message>
    <message>
        <source>New macro</source>
        <translation>새 매크로</translation>
    </message>
    <message>
        <source>Delete macro</source>
        <translation>매크로 삭제</translation>
    </message>
    <message>
        <source>Record delays</source>
        <translation>지연 녹화</translation>
    </message>
    <message>
        <source>Record presses only</source>
        <translation>누름만 녹화</translation>
    </message>
    <message>
        <source>Start recording</source>
        <translation>녹화 시작</translation>
    </message>
    <message>
        <source>Stop recording</source>
        <translation>녹화 중지</translation>
    </message>
    <message>
        <source>Buttons</source>
        <translation>버튼</translation>
    </message>
    <message>
        <source>Sensor</source>
        <translation>센서</translation>
    </message>
    <message>
        <source>Lighting</source>
        <translation>조명</translation>
    </message>
    <message>
        <source>Reset to default</source>
        <translation>기본값으로</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>언어</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>적용</translation>
    </message>
    <message>
        <source>Button 1</source>
        <translation>버튼 1</translation>
    </message>
    <message>
        <source>Button 2</source>
        <translation>버튼 2</translation>
    </message>
    <message>
        <source>Button 3</source>
        <translation>버튼 3</translation>
    </message>
    <message>
        <source>Button 4</source>
        <translation>버튼 4</translation>
    </message>
    <message>
        <source>Button 5</source>
        <translation>버튼 5</translation>
    </message>
    <message>
        <source>Button 6</source>
        <translation>버튼 6</translation>
    </message>
    <message>
        <source>Button 7</source>
        <translation>버튼 7</translation>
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
        <translation>더블 클릭 속도</translation>
    </message>
    <message>
        <source>Scroll speed</source>
        <translation>스크롤 속도</translation>
    </message>
    <message>
        <source>Pointer acceleration</source>
        <translation>포인터 가속</translation>
    </message>
    <message>
        <source>Separate X and Y</source>
        <translation>X와 Y 따로</translation>
    </message>
    <message>
        <source>Refined mode</source>
        <translation>정밀 모드</translation>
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
        <translation>포인터 속도</translation>
    </message>
    <message>
        <source>Lift-off distance</source>
        <translation>리프트 거리</translation>
    </message>
    <message>
        <source>Surface quality</source>
        <translation>표면 품질</translation>
    </message>
    <message>
        <source>Surface level</source>
        <translation>표면 수준</translation>
    </message>
    <message>
        <source>Analyze surface</source>
        <translation>표면 분석</translation>
    </message>
    <message>
        <source>Lift-off test</source>
        <translation>리프트 테스트</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>테스트</translation>
    </message>
    <message>
        <source>Save lift-off distance</source>
        <translation>리프트 거리 저장</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>저장</translation>
    </message>
    <message>
        <source>Keep the mouse still on the</source>
        <translation>분석하는 동안 마우스를</translation>
    </message>
    <message>
        <source>surface while it is analysed.</source>
        <translation>표면 위에 가만히 두세요.</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>수준</translation>
    </message>
    <message>
        <source>Software version</source>
        <translation>소프트웨어 버전</translation>
    </message>
    <message>
        <source>Firmware version</source>
        <translation>펌웨어 버전</translation>
    </message>
    <message>
        <source>Online support</source>
        <translation>온라인 지원</translation>
    </message>
    <message>
        <source>Product registration</source>
        <translation>제품 등록</translation>
    </message>
    <message>
        <source>Downloads</source>
        <translation>다운로드</translation>
    </message>
    <message>
        <source>FAQ</source>
        <translation>자주 묻는 질문</translation>
    </message>
    <message>
        <source>VELTUpdate cannot use the firmware package in</source>
        <translation>VELTUpdate가 다음 위치의 펌웨어 패키지를 쓸 수 없습니다</translation>
    </message>
    <message>
        <source>Nothing was sent. Start VELTUpdate with --package DIR</source>
        <translation>아무것도 보내지 않았습니다. VELTUpdate를 --package DIR로</translation>
    </message>
    <message>
        <source>naming a folder that holds a firmware package.</source>
        <translation>펌웨어 패키지가 있는 폴더를 지정해 시작하세요.</translation>
    </message>
    <message>
        <source>Nothing was sent to the mouse.</source>
        <translation>마우스에 아무것도 보내지 않았습니다.</translation>
    </message>
    <message>
        <source>Firmware version of your mouse:</source>
        <translation>마우스 펌웨어 버전:</translation>
    </message>
    <message>
        <source>The package holds the same version:</source>
        <translation>패키지도 같은 버전입니다:</translation>
    </message>
    <message>
        <source>there is nothing to update.</source>
        <translation>업데이트할 것이 없습니다.</translation>
    </message>
    <message>
        <source>The firmware of your mouse is newer than this package&apos;s.</source>
        <translation>마우스 펌웨어가 이 패키지보다 최신입니다.</translation>
    </message>
    <message>
        <source>Your mouse runs firmware version:</source>
        <translation>마우스의 펌웨어 버전:</translation>
    </message>
    <message>
        <source>This package holds the older version:</source>
        <translation>이 패키지는 이전 버전:</translation>
    </message>
    <message>
        <source>OK installs the package&apos;s firmware anyway;</source>
        <translation>확인은 그래도 패키지 펌웨어를 설치하고,</translation>
    </message>
    <message>
        <source>Cancel leaves the mouse as it is.</source>
        <translation>취소는 마우스를 그대로 둡니다.</translation>
    </message>
    <message>
        <source>A new firmware is available for your mouse.</source>
        <translation>마우스용 새 펌웨어가 있습니다.</translation>
    </message>
    <message>
        <source>Update from</source>
        <translation>현재</translation>
    </message>
    <message>
        <source>to version</source>
        <translation>→ 버전</translation>
    </message>
    <message>
        <source>Keep the mouse connected during the update.</source>
        <translation>업데이트 중에는 마우스를 연결해 두세요.</translation>
    </message>
    <message>
        <source>OK starts it; Cancel leaves the mouse as it is.</source>
        <translation>확인은 시작하고, 취소는 그대로 둡니다.</translation>
    </message>
    <message>
        <source>The update ran into a problem:</source>
        <translation>업데이트 중 문제가 생겼습니다:</translation>
    </message>
    <message>
        <source>The firmware was sent to the mouse.</source>
        <translation>펌웨어를 마우스에 보냈습니다.</translation>
    </message>
    <message>
        <source>The mouse restarts now: keep it connected</source>
        <translation>마우스가 다시 시작됩니다. 약 10초 동안</translation>
    </message>
    <message>
        <source>for about ten seconds.</source>
        <translation>연결해 두세요.</translation>
    </message>
    <message>
        <source>The firmware update has finished.</source>
        <translation>펌웨어 업데이트가 끝났습니다.</translation>
    </message>
    <message>
        <source>Now running version:</source>
        <translation>현재 버전:</translation>
    </message>
    <message>
        <source>Click OK to close VELTUpdate.</source>
        <translation>확인을 눌러 VELTUpdate를 닫으세요.</translation>
    </message>
    <message>
        <source>Sending the firmware to the mouse.</source>
        <translation>펌웨어를 마우스에 보내는 중입니다.</translation>
    </message>
    <message>
        <source>Do not disconnect the mouse until it has finished.</source>
        <translation>끝날 때까지 마우스를 분리하지 마세요.</translation>
    </message>
    <message>
        <source>This takes about half a minute.</source>
        <translation>약 30초 걸립니다.</translation>
    </message>
    <message>
        <source>Reading the firmware package and looking</source>
        <translation>펌웨어 패키지를 읽고 마우스를</translation>
    </message>
    <message>
        <source>for the mouse. This can take a moment.</source>
        <translation>찾는 중입니다. 잠시 걸릴 수 있습니다.</translation>
    </message>
    <message>
        <source>Looking for the mouse</source>
        <translation>마우스 찾는 중</translation>
    </message>
    <message>
        <source>Firmware package incorrect</source>
        <translation>펌웨어 패키지가 잘못됨</translation>
    </message>
    <message>
        <source>Cannot reach the mouse</source>
        <translation>마우스에 연결할 수 없음</translation>
    </message>
    <message>
        <source>Firmware up to date</source>
        <translation>펌웨어가 최신임</translation>
    </message>
    <message>
        <source>Mouse firmware is newer</source>
        <translation>마우스 펌웨어가 더 최신임</translation>
    </message>
    <message>
        <source>Update firmware</source>
        <translation>펌웨어 업데이트</translation>
    </message>
    <message>
        <source>Update problem</source>
        <translation>업데이트 문제</translation>
    </message>
    <message>
        <source>Update completed</source>
        <translation>업데이트 완료</translation>
    </message>
    <message>
        <source>Update successful</source>
        <translation>업데이트 성공</translation>
    </message>
    <message>
        <source>Updating firmware</source>
        <translation>펌웨어 업데이트 중</translation>
    </message>
    <message>
        <source>Zones</source>
        <translation>영역</translation>
    </message>
    <message>
        <source>Effect</source>
        <translation>효과</translation>
    </message>
    <message>
        <source>Pick a colour, or type its red, green and blue (0 to 255) below.</source>
        <translation>색을 고르거나 아래에 빨강, 초록, 파랑 값(0~255)을 입력하세요.</translation>
    </message>
    <message>
        <source>Events</source>
        <translation>이벤트</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>녹화</translation>
    </message>
    <message>
        <source>Choose a macro, then start recording and type the keys; Esc three times in a row stops. Right-click an event to insert mouse buttons or delays.</source>
        <translation>매크로를 고르고 녹화를 시작한 뒤 키를 누르세요. Esc를 세 번 연속 누르면 멈춥니다. 이벤트를 오른쪽 클릭하면 마우스 버튼이나 지연을 넣을 수 있습니다.</translation>
    </message>
    <message>
        <source>VELT gaming mouse settings</source>
        <translation>VELT 게이밍 마우스 설정</translation>
    </message>
    <message>
        <source>Button functions</source>
        <translation>버튼 기능</translation>
    </message>
    <message>
        <source>Polling rate</source>
        <translation>폴링 속도</translation>
    </message>
    <message>
        <source>Desktop pointer</source>
        <translation>데스크톱 포인터</translation>
    </message>
    <message>
        <source>These three settings are your desktop&apos;s: they follow the profile in use but are not stored in the mouse.</source>
        <translation>이 세 설정은 데스크톱의 것입니다. 사용 중인 프로필을 따르지만 마우스에는 저장되지 않습니다.</translation>
    </message>
    <message>
        <source>DPI levels</source>
        <translation>DPI 단계</translation>
    </message>
    <message>
        <source>Pointer speed and lift-off</source>
        <translation>포인터 속도와 리프트</translation>
    </message>
    <message>
        <source>Not measured</source>
        <translation>측정 안 됨</translation>
    </message>
    <message>
        <source>Poor tracking</source>
        <translation>추적 나쁨</translation>
    </message>
    <message>
        <source>Fair tracking</source>
        <translation>추적 보통</translation>
    </message>
    <message>
        <source>Good tracking</source>
        <translation>추적 좋음</translation>
    </message>
    <message>
        <source>Excellent tracking</source>
        <translation>추적 매우 좋음</translation>
    </message>
    <message>
        <source>Versions</source>
        <translation>버전</translation>
    </message>
    <message>
        <source>VELT support on the web</source>
        <translation>웹의 VELT 지원</translation>
    </message>
    <message>
        <source>The buttons on the right open the VELT support site in your web browser: help with the mouse, product registration, software and manuals, and answers to frequently asked questions.

The firmware version is read from the mouse each time this page opens; &quot;-.--&quot; means no mouse was found.</source>
        <translation>오른쪽 버튼은 웹 브라우저에서 VELT 지원 사이트를 엽니다: 마우스 도움말, 제품 등록, 소프트웨어와 설명서, 자주 묻는 질문.

펌웨어 버전은 이 페이지를 열 때마다 마우스에서 읽으며, &quot;-.--&quot;는 마우스를 찾지 못했다는 뜻입니다.</translation>
    </message>
    <message>
        <source>Down</source>
        <comment>button pressed</comment>
        <extracomment>A mouse button event: the button goes down (is pressed).</extracomment>
        <translation>누름</translation>
    </message>
    <message>
        <source>Up</source>
        <comment>button released</comment>
        <extracomment>A mouse button event: the button comes up (is released).</extracomment>
        <translation>뗌</translation>
    </message>
    <message>
        <source>Down</source>
        <comment>wheel turned</comment>
        <extracomment>The scroll wheel turned down (towards the user).</extracomment>
        <translation>아래로</translation>
    </message>
    <message>
        <source>Up</source>
        <comment>wheel turned</comment>
        <extracomment>The scroll wheel turned up (away from the user).</extracomment>
        <translation>위로</translation>
    </message>
    <message>
        <source>English</source>
        <translation>영어</translation>
    </message>
    <message>
        <source>German</source>
        <translation>독일어</translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation>스페인어</translation>
    </message>
    <message>
        <source>French</source>
        <translation>프랑스어</translation>
    </message>
    <message>
        <source>Japanese</source>
        <translation>일본어</translation>
    </message>
    <message>
        <source>Chinese</source>
        <translation>중국어</translation>
    </message>
    <message>
        <source>Korean</source>
        <translation>한국어</translation>
    </message>
    <message>
        <source>Russian</source>
        <translation>러시아어</translation>
    </message>
    <message>
        <source>Hindi</source>
        <translation>힌디어</translation>
    </message>
    <message>
        <source>Arabic</source>
        <translation>아랍어</translation>
    </message>
    <message>
        <source>Portuguese</source>
        <translation>포르투갈어</translation>
    </message>
    <message>
        <source>VELTPLUS Firmware Updates</source>
        <translation>VELTPLUS 펌웨어 업데이트</translation>
    </message>
    <message>
        <source>Mouse firmware version</source>
        <translation>마우스 펌웨어 버전</translation>
    </message>
    <message>
        <source>Package firmware version</source>
        <translation>패키지 펌웨어 버전</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>진행률</translation>
    </message>
    <message>
        <source>Problem</source>
        <translation>문제</translation>
    </message>
    <message>
        <source>Package folder</source>
        <translation>패키지 폴더</translation>
    </message>
    <message>
        <source>Software is trying to find the bootloader device, this may take several minutes</source>
        <translation>부트로더 장치를 찾는 중입니다. 몇 분 걸릴 수 있습니다</translation>
    </message>
    <message>
        <source>Support</source>
        <translation>지원</translation>
    </message>
    <message>
        <source>Could not save the profile file %1</source>
        <translation>프로필 파일 %1을(를) 저장하지 못했습니다</translation>
    </message>
    <message>
        <source>Could not save the macro library in %1</source>
        <translation>%1에 매크로 라이브러리를 저장하지 못했습니다</translation>
    </message>
    <message>
        <source>not found velt mouse</source>
        <translation>VELT 마우스를 찾을 수 없습니다</translation>
    </message>
    <message>
        <source>Set_current_profile_id Error</source>
        <translation>마우스의 현재 프로필을 설정하지 못했습니다 (Set_current_profile_id)</translation>
    </message>
    <message>
        <source>Write_profile Error</source>
        <translation>프로필을 마우스에 쓰지 못했습니다 (Write_profile)</translation>
    </message>
</context>
</TS>
