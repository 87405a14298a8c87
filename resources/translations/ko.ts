<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko" sourcelanguage="en">
<context>
    <name>Kestrova</name>
    <message>
        <source>Prompt</source>
        <translation>알림</translation>
    </message>
    <message>
        <source>File</source>
        <translation>파일</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>편집</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>전송</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>언어</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>도움말</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>종료</translation>
    </message>
    <message>
        <source>Are you sure you want to exit?</source>
        <translation>종료하시겠습니까?</translation>
    </message>
    <message>
        <source>Continue to exit Kestrova 2016?</source>
        <translation>Kestrova 2016을(를) 종료하시겠습니까?</translation>
    </message>
    <message>
        <source> Successfully!</source>
        <translation> 성공!</translation>
    </message>
    <message>
        <source>Successfully!</source>
        <translation>성공!</translation>
    </message>
    <message>
        <source> failed!</source>
        <translation> 실패!</translation>
    </message>
    <message>
        <source>failed!</source>
        <translation>실패!</translation>
    </message>
    <message>
        <source>Error:</source>
        <translation>오류:</translation>
    </message>
    <message>
        <source>ZI-DIRA server has started successfully! (IP:%s; port:%d)</source>
        <translation>ZI-DIRA 서버가 시작되었습니다! (IP:%s; 포트:%d)</translation>
    </message>
    <message>
        <source>ZI-DIRA server start failed! (IP:%s, Port:%d)</source>
        <translation>ZI-DIRA 서버를 시작하지 못했습니다! (IP:%s, 포트:%d)</translation>
    </message>
    <message>
        <source>Enter the IP address information is invalid, please re-enter!</source>
        <translation>입력한 IP 주소가 올바르지 않습니다. 다시 입력하십시오!</translation>
    </message>
    <message>
        <source>Program-</source>
        <translation>프로그램-</translation>
    </message>
    <message>
        <source>Shared Program</source>
        <translation>공유 프로그램</translation>
    </message>
    <message>
        <source>%s controller supports a maximum %d program!</source>
        <translation>%s 컨트롤러는 최대 %d개의 프로그램을 지원합니다!</translation>
    </message>
    <message>
        <source>%s controller, the largest single program to support %d zones</source>
        <translation>%s 컨트롤러는 프로그램당 최대 %d개의 영역을 지원합니다</translation>
    </message>
    <message>
        <source>The program has been shared lock, for editing,the canceled programs sharing</source>
        <translation>공유로 잠긴 프로그램입니다. 편집하려면 프로그램 공유를 취소하십시오</translation>
    </message>
    <message>
        <source>The current program for font program, you can not add graphic area.</source>
        <translation>현재 프로그램은 글꼴 프로그램이므로 그래픽 영역을 추가할 수 없습니다.</translation>
    </message>
    <message>
        <source>The current program for graphic program, you can not add font graphic area.</source>
        <translation>현재 프로그램은 그래픽 프로그램이므로 글꼴 영역을 추가할 수 없습니다.</translation>
    </message>
    <message>
        <source>Image/Text</source>
        <translation>이미지/텍스트</translation>
    </message>
    <message>
        <source>Image/Text-</source>
        <translation>이미지/텍스트-</translation>
    </message>
    <message>
        <source>Font-</source>
        <translation>글꼴-</translation>
    </message>
    <message>
        <source>Temperature-</source>
        <translation>온도-</translation>
    </message>
    <message>
        <source>Humidity-</source>
        <translation>습도-</translation>
    </message>
    <message>
        <source>Noise-</source>
        <translation>소음-</translation>
    </message>
    <message>
        <source>Dynamic</source>
        <translation>동적</translation>
    </message>
    <message>
        <source>Dynamic 2</source>
        <translation>동적 2</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>텍스트</translation>
    </message>
    <message>
        <source>Temp.</source>
        <translation>온도</translation>
    </message>
    <message>
        <source>Humidity</source>
        <translation>습도</translation>
    </message>
    <message>
        <source>Noise</source>
        <translation>소음</translation>
    </message>
    <message>
        <source>Temperature Zone</source>
        <translation>온도 영역</translation>
    </message>
    <message>
        <source>Humidity Zone</source>
        <translation>습도 영역</translation>
    </message>
    <message>
        <source>Noise Zone</source>
        <translation>소음 영역</translation>
    </message>
    <message>
        <source>Dynamic Zone</source>
        <translation>동적 영역</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>자동</translation>
    </message>
    <message>
        <source>English</source>
        <translation>영어</translation>
    </message>
    <message>
        <source>Simplified Chinese</source>
        <translation>중국어(간체)</translation>
    </message>
    <message>
        <source>Traditional Chinese</source>
        <translation>중국어(번체)</translation>
    </message>
    <message>
        <source>Korean</source>
        <translation>한국어</translation>
    </message>
    <message>
        <source>Japanese</source>
        <translation>일본어</translation>
    </message>
    <message>
        <source>French</source>
        <translation>프랑스어</translation>
    </message>
    <message>
        <source>Russian</source>
        <translation>러시아어</translation>
    </message>
    <message>
        <source>Thai</source>
        <translation>태국어</translation>
    </message>
    <message>
        <source>Arabic</source>
        <translation>아랍어</translation>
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
        <source>Portuguese</source>
        <translation>포르투갈어</translation>
    </message>
    <message>
        <source>Vietnamese</source>
        <translation>베트남어</translation>
    </message>
    <message>
        <source>Latvian</source>
        <translation>라트비아어</translation>
    </message>
    <message>
        <source>Turn On</source>
        <translation>켜기</translation>
    </message>
    <message>
        <source>Turn Off</source>
        <translation>끄기</translation>
    </message>
    <message>
        <source>Correct Time</source>
        <translation>시간 보정</translation>
    </message>
    <message>
        <source>Adjust Brightness</source>
        <translation>밝기 조정</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>밝기</translation>
    </message>
    <message>
        <source>Timer for switch</source>
        <translation>타이머 켜기/끄기</translation>
    </message>
    <message>
        <source>Lock Screen</source>
        <translation>화면 잠금</translation>
    </message>
    <message>
        <source>Unlock Screen</source>
        <translation>화면 잠금 해제</translation>
    </message>
    <message>
        <source>Firmware Maintenance</source>
        <translation>펌웨어 유지보수</translation>
    </message>
    <message>
        <source>Controller Reset</source>
        <translation>컨트롤러 재설정</translation>
    </message>
    <message>
        <source>Monitor Devices</source>
        <translation>장치 모니터</translation>
    </message>
    <message>
        <source>Single Screen Mode</source>
        <translation>단일 화면 모드</translation>
    </message>
    <message>
        <source>All Screens Mode</source>
        <translation>모든 화면 모드</translation>
    </message>
    <message>
        <source>Multi-screens Mode</source>
        <translation>다중 화면 모드</translation>
    </message>
    <message>
        <source>Send Dynamic</source>
        <translation>동적 전송</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>삭제</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>열기</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>위로</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>아래로</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>왼쪽</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>오른쪽</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>위쪽</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>아래쪽</translation>
    </message>
    <message>
        <source>Start</source>
        <comment>button that starts or stops a task</comment>
        <translation>시작</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>중지</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>일시 중지</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>닫기</translation>
    </message>
    <message>
        <source>Flicker</source>
        <translation>깜박임</translation>
    </message>
    <message>
        <source>Clockwise rotation</source>
        <translation>시계 방향 회전</translation>
    </message>
    <message>
        <source>Counterclockwise rotation</source>
        <translation>시계 반대 방향 회전</translation>
    </message>
    <message>
        <source>Flicker and clockwise rotation</source>
        <translation>깜박임 및 시계 방향 회전</translation>
    </message>
    <message>
        <source>Flicker and counterclockwise rotation</source>
        <translation>깜박임 및 시계 반대 방향 회전</translation>
    </message>
    <message>
        <source>Colors alternating</source>
        <translation>색상 교대</translation>
    </message>
    <message>
        <source>Static</source>
        <translation>정지</translation>
    </message>
    <message>
        <source>1(Fastest)</source>
        <translation>1(가장 빠름)</translation>
    </message>
    <message>
        <source>24(Slowest)</source>
        <translation>24(가장 느림)</translation>
    </message>
    <message>
        <source>Direct show</source>
        <translation>바로 표시</translation>
    </message>
    <message>
        <source>Move Left</source>
        <translation>왼쪽으로 이동</translation>
    </message>
    <message>
        <source>Move Right</source>
        <translation>오른쪽으로 이동</translation>
    </message>
    <message>
        <source>Move Up</source>
        <translation>위로 이동</translation>
    </message>
    <message>
        <source>Move Down</source>
        <translation>아래로 이동</translation>
    </message>
    <message>
        <source>Continuous move left</source>
        <translation>연속 왼쪽 이동</translation>
    </message>
    <message>
        <source>Single color</source>
        <translation>단색</translation>
    </message>
    <message>
        <source>Two colors</source>
        <translation>2색</translation>
    </message>
    <message>
        <source>Three colors</source>
        <translation>3색</translation>
    </message>
    <message>
        <source>Degrees Celsius</source>
        <translation>섭씨</translation>
    </message>
    <message>
        <source>Degree Fahrenheit</source>
        <translation>화씨</translation>
    </message>
    <message>
        <source>Relative humidity(%RH)</source>
        <translation>상대 습도(%RH)</translation>
    </message>
    <message>
        <source>Integer</source>
        <translation>정수</translation>
    </message>
    <message>
        <source>Float</source>
        <translation>소수</translation>
    </message>
    <message>
        <source>Less than</source>
        <translation>미만</translation>
    </message>
    <message>
        <source>Greater than</source>
        <translation>초과</translation>
    </message>
    <message>
        <source>Negative</source>
        <translation>음</translation>
    </message>
    <message>
        <source>Positive</source>
        <translation>양</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>낮음</translation>
    </message>
    <message>
        <source>High</source>
        <translation>높음</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>보통</translation>
    </message>
    <message>
        <source>Mirror</source>
        <translation>미러</translation>
    </message>
    <message>
        <source>Mode1</source>
        <translation>모드1</translation>
    </message>
    <message>
        <source>Mode2</source>
        <translation>모드2</translation>
    </message>
    <message>
        <source>Indoor (0.0)</source>
        <translation>실내 (0.0)</translation>
    </message>
    <message>
        <source>Outdoor P10 (2.8)</source>
        <translation>실외 P10 (2.8)</translation>
    </message>
    <message>
        <source>Outdoor P16 (2.9)</source>
        <translation>실외 P16 (2.9)</translation>
    </message>
    <message>
        <source>Serial communication</source>
        <translation>직렬 통신</translation>
    </message>
    <message>
        <source>Network Communication</source>
        <translation>네트워크 통신</translation>
    </message>
    <message>
        <source>Network communication</source>
        <translation>네트워크 통신</translation>
    </message>
    <message>
        <source>GPRS Communication</source>
        <translation>GPRS 통신</translation>
    </message>
    <message>
        <source>GPRS communication</source>
        <translation>GPRS 통신</translation>
    </message>
    <message>
        <source>USB storage device</source>
        <translation>USB 저장 장치</translation>
    </message>
    <message>
        <source>WiFi communication</source>
        <translation>WiFi 통신</translation>
    </message>
    <message>
        <source>Project</source>
        <translation>프로젝트</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>속성</translation>
    </message>
    <message>
        <source>Commands</source>
        <translation>명령</translation>
    </message>
    <message>
        <source> Setup</source>
        <translation> 설정</translation>
    </message>
    <message>
        <source>Control</source>
        <translation>제어</translation>
    </message>
    <message>
        <source>Send Mode</source>
        <translation>전송 모드</translation>
    </message>
    <message>
        <source>Program</source>
        <translation>프로그램</translation>
    </message>
    <message>
        <source>New Program file</source>
        <translation>새 프로그램 파일</translation>
    </message>
    <message>
        <source>Open Program file</source>
        <translation>프로그램 파일 열기</translation>
    </message>
    <message>
        <source>Program file Save As</source>
        <translation>프로그램 파일 다른 이름으로 저장</translation>
    </message>
    <message>
        <source>General Program</source>
        <translation>일반 프로그램</translation>
    </message>
    <message>
        <source>Image/Text Zone</source>
        <translation>이미지/텍스트 영역</translation>
    </message>
    <message>
        <source>Fonts Zone</source>
        <translation>글꼴 영역</translation>
    </message>
    <message>
        <source>Delete Zone</source>
        <translation>영역 삭제</translation>
    </message>
    <message>
        <source>Set Screen Parameters</source>
        <translation>화면 매개변수 설정</translation>
    </message>
    <message>
        <source>Font configuration</source>
        <translation>글꼴 구성</translation>
    </message>
    <message>
        <source>Start LOGO configuration</source>
        <translation>시작 로고 구성</translation>
    </message>
    <message>
        <source>Sensors Configurations</source>
        <translation>센서 구성</translation>
    </message>
    <message>
        <source>Screen Encryption</source>
        <translation>화면 암호화</translation>
    </message>
    <message>
        <source>Delete All Dynamic Zone</source>
        <translation>모든 동적 영역 삭제</translation>
    </message>
    <message>
        <source>Delete the Class 2 dynamic area</source>
        <translation>2종 동적 영역 삭제</translation>
    </message>
    <message>
        <source>Reset Screen Parameters</source>
        <translation>화면 매개변수 재설정</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>포맷</translation>
    </message>
    <message>
        <source>Check the screen state</source>
        <translation>화면 상태 확인</translation>
    </message>
    <message>
        <source>Read File Test</source>
        <translation>파일 읽기 테스트</translation>
    </message>
    <message>
        <source>Software User Manual</source>
        <translation>소프트웨어 사용 설명서</translation>
    </message>
    <message>
        <source>Release Notes</source>
        <translation>릴리스 정보</translation>
    </message>
    <message>
        <source>User Tips</source>
        <translation>사용 팁</translation>
    </message>
    <message>
        <source>USB Device User Guide</source>
        <translation>USB 장치 사용 안내</translation>
    </message>
    <message>
        <source>Fonts</source>
        <translation>글꼴</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>온도</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>이동</translation>
    </message>
    <message>
        <source>New</source>
        <translation>새로 만들기</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>다른 이름으로 저장</translation>
    </message>
    <message>
        <source>Dynamic 2 properties</source>
        <translation>동적 2 속성</translation>
    </message>
    <message>
        <source>Delete the selected objects</source>
        <translation>선택한 개체 삭제</translation>
    </message>
    <message>
        <source>Sharing the program</source>
        <translation>프로그램 공유</translation>
    </message>
    <message>
        <source>The program unshared</source>
        <translation>프로그램 공유 해제</translation>
    </message>
    <message>
        <source>Delete the shared program</source>
        <translation>공유 프로그램 삭제</translation>
    </message>
    <message>
        <source>Static Preview</source>
        <translation>정적 미리 보기</translation>
    </message>
    <message>
        <source>Dynamic Preview</source>
        <translation>동적 미리 보기</translation>
    </message>
    <message>
        <source>Switch on the current screen</source>
        <translation>현재 화면 켜기</translation>
    </message>
    <message>
        <source>Switch off the current screen</source>
        <translation>현재 화면 끄기</translation>
    </message>
    <message>
        <source>Adjust current screen brightness</source>
        <translation>현재 화면 밝기 조정</translation>
    </message>
    <message>
        <source>Send the programs of current screen</source>
        <translation>현재 화면의 프로그램 전송</translation>
    </message>
    <message>
        <source>Switch on all the screens</source>
        <translation>모든 화면 켜기</translation>
    </message>
    <message>
        <source>Switch off all the screens</source>
        <translation>모든 화면 끄기</translation>
    </message>
    <message>
        <source>Adjust brightness of all the screens</source>
        <translation>모든 화면 밝기 조정</translation>
    </message>
    <message>
        <source>Correct time of all the screens</source>
        <translation>모든 화면 시간 보정</translation>
    </message>
    <message>
        <source>Send the programs of all the screens</source>
        <translation>모든 화면의 프로그램 전송</translation>
    </message>
    <message>
        <source>Switch on the selected screens</source>
        <translation>선택한 화면 켜기</translation>
    </message>
    <message>
        <source>Switch off the selected screens</source>
        <translation>선택한 화면 끄기</translation>
    </message>
    <message>
        <source>Adjust brightness of the selected screens</source>
        <translation>선택한 화면 밝기 조정</translation>
    </message>
    <message>
        <source>Correct time of the selected screens</source>
        <translation>선택한 화면 시간 보정</translation>
    </message>
    <message>
        <source>Send the programs of the selected screens</source>
        <translation>선택한 화면의 프로그램 전송</translation>
    </message>
    <message>
        <source>Lock Program</source>
        <translation>프로그램 잠금</translation>
    </message>
    <message>
        <source>Unlock Program</source>
        <translation>프로그램 잠금 해제</translation>
    </message>
    <message>
        <source>Screen group</source>
        <translation>화면 그룹</translation>
    </message>
    <message>
        <source>Screens</source>
        <translation>화면 수</translation>
    </message>
    <message>
        <source>Screen</source>
        <translation>화면</translation>
    </message>
    <message>
        <source>Screen name</source>
        <translation>화면 이름</translation>
    </message>
    <message>
        <source>Controller</source>
        <translation>컨트롤러</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>너비</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>높이</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>색상</translation>
    </message>
    <message>
        <source>Communication</source>
        <translation>통신</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>주소</translation>
    </message>
    <message>
        <source>Programs</source>
        <translation>프로그램 수</translation>
    </message>
    <message>
        <source>Order Play</source>
        <translation>횟수 재생</translation>
    </message>
    <message>
        <source>Time Play</source>
        <translation>시간 재생</translation>
    </message>
    <message>
        <source>Always</source>
        <translation>항상</translation>
    </message>
    <message>
        <source>Program name</source>
        <translation>프로그램 이름</translation>
    </message>
    <message>
        <source>Program type</source>
        <translation>프로그램 유형</translation>
    </message>
    <message>
        <source>Graphic program</source>
        <translation>그래픽 프로그램</translation>
    </message>
    <message>
        <source>Font program</source>
        <translation>글꼴 프로그램</translation>
    </message>
    <message>
        <source>Kind</source>
        <translation>종류</translation>
    </message>
    <message>
        <source>Zones</source>
        <translation>영역 수</translation>
    </message>
    <message>
        <source>Play mode</source>
        <translation>재생 방식</translation>
    </message>
    <message>
        <source>Play aging</source>
        <translation>재생 유효 기간</translation>
    </message>
    <message>
        <source>Zone name</source>
        <translation>영역 이름</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>파일 수</translation>
    </message>
    <message>
        <source>%1 send task(s) are still running and will be stopped.</source>
        <translation>%1개의 전송 작업이 아직 실행 중이며 중지됩니다.</translation>
    </message>
    <message>
        <source>The controller type catalogue could not be read.</source>
        <translation>컨트롤러 유형 목록을 읽을 수 없습니다.</translation>
    </message>
    <message>
        <source>The program folder %1 cannot be written. Settings and documents will not be saved.</source>
        <translation>프로그램 폴더 %1에 쓸 수 없습니다. 설정과 문서가 저장되지 않습니다.</translation>
    </message>
    <message>
        <source>The settings file could not be written: %1</source>
        <translation>설정 파일을 쓸 수 없습니다: %1</translation>
    </message>
    <message>
        <source>ZI-DIRA server has started successfully! (IP:%1; port:%2)</source>
        <translation>ZI-DIRA 서버가 시작되었습니다! (IP:%1; 포트:%2)</translation>
    </message>
    <message>
        <source>ZI-DIRA server start failed! (IP:%1, Port:%2)</source>
        <translation>ZI-DIRA 서버를 시작하지 못했습니다! (IP:%1, 포트:%2)</translation>
    </message>
    <message>
        <source>The program %s overlap within the zone, please re-edit!</source>
        <translation>프로그램 %s의 영역이 겹칩니다. 다시 편집하십시오!</translation>
    </message>
    <message>
        <source>The selected area within the overlap on this program,please re-edit!</source>
        <translation>이 프로그램에서 선택한 영역이 겹칩니다. 다시 편집하십시오!</translation>
    </message>
    <message>
        <source>The selected area within the overlap on this screen,please re-edit!</source>
        <translation>이 화면에서 선택한 영역이 겹칩니다. 다시 편집하십시오!</translation>
    </message>
    <message>
        <source>At least one program under the screen, sure to empty the program information?</source>
        <translation>화면에는 프로그램이 하나 이상 있어야 합니다. 프로그램 정보를 비우시겠습니까?</translation>
    </message>
    <message>
        <source>Continue to delete this item?</source>
        <translation>이 항목을 삭제하시겠습니까?</translation>
    </message>
    <message>
        <source>Continue to delete this shared program?</source>
        <translation>이 공유 프로그램을 삭제하시겠습니까?</translation>
    </message>
    <message>
        <source>Before the program were shared, we recommend that you modify the name of the program name for the eye-catching.</source>
        <translation>프로그램을 공유하기 전에 눈에 잘 띄도록 프로그램 이름을 바꾸는 것이 좋습니다.</translation>
    </message>
    <message>
        <source>Select the same parameters sceen</source>
        <translation>매개변수가 같은 화면 선택</translation>
    </message>
    <message>
        <source>Screen list</source>
        <translation>화면 목록</translation>
    </message>
    <message>
        <source>Select all</source>
        <translation>모두 선택</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>선택</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>Project Files (*.pj)</source>
        <translation>프로젝트 파일 (*.pj)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>모든 파일 (*)</translation>
    </message>
    <message>
        <source>The program file %1 is already used by the screen %2. Two screens cannot keep their programs in one file, please select another file.</source>
        <translation>프로그램 파일 %1은(는) 이미 화면 %2에서 사용 중입니다. 두 화면의 프로그램을 한 파일에 저장할 수 없으니 다른 파일을 선택하십시오.</translation>
    </message>
    <message>
        <source>Continue to create full new program for %s ?</source>
        <translation>%s의 프로그램을 모두 새로 만드시겠습니까?</translation>
    </message>
    <message>
        <source>The program file %1 holds the programs of the screen %2. Replace it with the new program file of %3?</source>
        <translation>프로그램 파일 %1에는 화면 %2의 프로그램이 들어 있습니다. %3의 새 프로그램 파일로 바꾸시겠습니까?</translation>
    </message>
    <message>
        <source>To open the file size is larger than the current screen size, please select it again!</source>
        <translation>열려는 파일의 크기가 현재 화면 크기보다 큽니다. 다시 선택하십시오!</translation>
    </message>
    <message>
        <source>The file %1 could not be read.</source>
        <translation>파일 %1을(를) 읽을 수 없습니다.</translation>
    </message>
    <message>
        <source>The file %1 is not a program file; nothing was opened.</source>
        <translation>파일 %1은(는) 프로그램 파일이 아니므로 아무것도 열지 않았습니다.</translation>
    </message>
    <message>
        <source>The file %1 holds the screen list or the shared programs, please select another file.</source>
        <translation>파일 %1에는 화면 목록 또는 공유 프로그램이 들어 있습니다. 다른 파일을 선택하십시오.</translation>
    </message>
    <message>
        <source>The file %1 could not be written: %2</source>
        <translation>파일 %1을(를) 쓸 수 없습니다: %2</translation>
    </message>
    <message>
        <source>Password...</source>
        <translation>암호...</translation>
    </message>
    <message>
        <source>Please Enter the Password</source>
        <translation>암호를 입력하십시오</translation>
    </message>
    <message>
        <source>Password Wrong!</source>
        <translation>암호가 틀렸습니다!</translation>
    </message>
    <message>
        <source>Set control card password unit can only be applied after the fourth version of the control card.</source>
        <translation>컨트롤 카드 암호 설정은 4세대 이후의 컨트롤 카드에서만 사용할 수 있습니다.</translation>
    </message>
    <message>
        <source>This function is not available in this version.</source>
        <translation>이 버전에서는 이 기능을 사용할 수 없습니다.</translation>
    </message>
    <message>
        <source>......</source>
        <translation>......</translation>
    </message>
    <message>
        <source> Other unknown error</source>
        <translation> 기타 알 수 없는 오류</translation>
    </message>
    <message>
        <source>Sending Program...</source>
        <translation>프로그램 전송 중...</translation>
    </message>
    <message>
        <source>Completed data converting!</source>
        <translation>데이터 변환 완료!</translation>
    </message>
    <message>
        <source>Sending correct time command</source>
        <translation>시간 보정 명령 전송</translation>
    </message>
    <message>
        <source>Send Ping command</source>
        <translation>Ping 명령 전송</translation>
    </message>
    <message>
        <source>Send parameter data</source>
        <translation>매개변수 데이터 전송</translation>
    </message>
    <message>
        <source>Send reset command</source>
        <translation>초기화 명령 전송</translation>
    </message>
    <message>
        <source>Send turn on command</source>
        <translation>켜기 명령 전송</translation>
    </message>
    <message>
        <source>Send turn off command</source>
        <translation>끄기 명령 전송</translation>
    </message>
    <message>
        <source>Send format command</source>
        <translation>포맷 명령 전송</translation>
    </message>
    <message>
        <source>Send lock screen command</source>
        <translation>화면 잠금 명령 전송</translation>
    </message>
    <message>
        <source>Send unlock screen command</source>
        <translation>화면 잠금 해제 명령 전송</translation>
    </message>
    <message>
        <source>Send lock program command</source>
        <translation>프로그램 잠금 명령 전송</translation>
    </message>
    <message>
        <source>Send unlock program command</source>
        <translation>프로그램 잠금 해제 명령 전송</translation>
    </message>
    <message>
        <source>Send %s of the program data</source>
        <translation>%s의 프로그램 데이터 전송</translation>
    </message>
    <message>
        <source>Send program data</source>
        <translation>프로그램 데이터 전송</translation>
    </message>
    <message>
        <source>Converting the program data</source>
        <translation>프로그램 데이터 변환 중</translation>
    </message>
    <message>
        <source>Completed program data converting</source>
        <translation>프로그램 데이터 변환 완료</translation>
    </message>
    <message>
        <source>Establishing the communication of the controller</source>
        <translation>컨트롤러와 통신 연결 중</translation>
    </message>
    <message>
        <source>Check the current firmware version</source>
        <translation>현재 펌웨어 버전 확인</translation>
    </message>
    <message>
        <source>Open the serial port (%s) failed!</source>
        <translation>직렬 포트(%s)를 열지 못했습니다!</translation>
    </message>
    <message>
        <source>Connected to the screen(IP: %s) failed!</source>
        <translation>화면(IP: %s)에 연결하지 못했습니다!</translation>
    </message>
    <message>
        <source>Nothing to send</source>
        <translation>전송할 내용이 없습니다</translation>
    </message>
    <message>
        <source>No transport serves the send mode of this screen</source>
        <translation>이 화면의 전송 방식을 지원하는 통신 경로가 없습니다</translation>
    </message>
    <message>
        <source>The controller command is not supported</source>
        <translation>컨트롤러가 지원하지 않는 명령입니다</translation>
    </message>
    <message>
        <source>The screen is not in the screen list, nothing was sent!</source>
        <translation>화면이 화면 목록에 없어 아무것도 전송하지 않았습니다!</translation>
    </message>
    <message>
        <source>Is to the LED communication, please try again later!</source>
        <translation>LED와 통신 중입니다. 잠시 후 다시 시도하십시오!</translation>
    </message>
    <message>
        <source>The screen is not selected under the current program, please re-select the program you want to send then send!</source>
        <translation>현재 프로그램에 선택된 화면이 없습니다. 전송할 프로그램을 다시 선택한 후 전송하십시오!</translation>
    </message>
    <message>
        <source>Program selected by the screen is blank, please re-edit before sending!</source>
        <translation>화면에서 선택한 프로그램이 비어 있습니다. 편집한 후 전송하십시오!</translation>
    </message>
    <message>
        <source>The program information is empty, please re-edit before sending!</source>
        <translation>프로그램 정보가 비어 있습니다. 편집한 후 전송하십시오!</translation>
    </message>
    <message>
        <source>Reset controller on-screen reference information will be deleted all programs, clear timer switches to restore the maximum brightness, continue?</source>
        <translation>컨트롤러의 화면 매개변수를 재설정하면 모든 프로그램이 삭제되고 타이머 켜기/끄기가 지워지며 최대 밝기로 복원됩니다. 계속하시겠습니까?</translation>
    </message>
    <message>
        <source>System reset will delete all the parameters of the controller information and program information, continue?</source>
        <translation>시스템 초기화를 하면 컨트롤러의 모든 매개변수 정보와 프로그램 정보가 삭제됩니다. 계속하시겠습니까?</translation>
    </message>
    <message>
        <source>System reset will format the controller information and program information, continue?</source>
        <translation>시스템 초기화를 하면 컨트롤러 정보와 프로그램 정보가 포맷됩니다. 계속하시겠습니까?</translation>
    </message>
    <message>
        <source>Booting the controller(%d Second)</source>
        <translation>컨트롤러 부팅 중(%d초)</translation>
    </message>
    <message>
        <source>Display copyright information</source>
        <translation>저작권 정보 표시</translation>
    </message>
    <message>
        <source>The status log could not be written: %1</source>
        <translation>상태 로그를 쓸 수 없습니다: %1</translation>
    </message>
    <message>
        <source>Maximum pixels:</source>
        <translation>최대 픽셀:</translation>
    </message>
    <message>
        <source>   Single-color</source>
        <translation>   단색</translation>
    </message>
    <message>
        <source>   Two-colors</source>
        <translation>   2색</translation>
    </message>
    <message>
        <source>   Three-colors</source>
        <translation>   3색</translation>
    </message>
    <message>
        <source> dots</source>
        <translation> 도트</translation>
    </message>
    <message>
        <source>Display Mode:</source>
        <translation>표시 모드:</translation>
    </message>
    <message>
        <source>Communication interface: RS232/RS485</source>
        <translation>통신 인터페이스: RS232/RS485</translation>
    </message>
    <message>
        <source>Communication interface: RS232/RS485/100M Network</source>
        <translation>통신 인터페이스: RS232/RS485/100M 네트워크</translation>
    </message>
    <message>
        <source>Communication interface: RS232/RS485/100M Network/WiFi</source>
        <translation>통신 인터페이스: RS232/RS485/100M 네트워크/WiFi</translation>
    </message>
    <message>
        <source>Sensors: Temperature/Humidity</source>
        <translation>센서: 온도/습도</translation>
    </message>
    <message>
        <source>Timer support</source>
        <translation>타이머 지원</translation>
    </message>
    <message>
        <source>Support full-screen test</source>
        <translation>전체 화면 테스트 지원</translation>
    </message>
    <message>
        <source>No file name</source>
        <translation>파일 이름이 없습니다</translation>
    </message>
    <message>
        <source>%1 was not saved: the file there could not be read and is kept as it is.</source>
        <translation>%1을(를) 저장하지 않았습니다: 그 위치의 파일을 읽을 수 없어 그대로 두었습니다.</translation>
    </message>
    <message>
        <source>%1 could not be saved: %2</source>
        <translation>%1을(를) 저장할 수 없습니다: %2</translation>
    </message>
    <message>
        <source>%1 could not be read and was renamed to %2; defaults are used in its place.</source>
        <translation>%1을(를) 읽을 수 없어 %2(으)로 이름을 바꿨습니다. 대신 기본값을 사용합니다.</translation>
    </message>
    <message>
        <source>%1 could not be read; defaults are used in its place and the file is kept as it is.</source>
        <translation>%1을(를) 읽을 수 없습니다. 대신 기본값을 사용하며 파일은 그대로 둡니다.</translation>
    </message>
    <message>
        <source>%1 could not be opened: %2</source>
        <translation>%1을(를) 열 수 없습니다: %2</translation>
    </message>
    <message>
        <source>The folder %1 could not be created; the documents are kept in memory only.</source>
        <translation>폴더 %1을(를) 만들 수 없습니다. 문서는 메모리에만 보관됩니다.</translation>
    </message>
    <message>
        <source>The program document %1 of screen %2 was not found; a new one is made.</source>
        <translation>화면 %2의 프로그램 문서 %1을(를) 찾을 수 없어 새로 만듭니다.</translation>
    </message>
    <message>
        <source>The programs of screen %1 could not be saved: it has no program document.</source>
        <translation>화면 %1의 프로그램을 저장할 수 없습니다: 프로그램 문서가 없습니다.</translation>
    </message>
    <message>
        <source>The program %1 does not exist.</source>
        <translation>프로그램 %1이(가) 없습니다.</translation>
    </message>
    <message>
        <source>The zone %1 of the program %2 does not exist.</source>
        <translation>프로그램 %2의 영역 %1이(가) 없습니다.</translation>
    </message>
    <message>
        <source>The position or size of the zone "%1" is out of range.</source>
        <translation>영역 "%1"의 위치 또는 크기가 범위를 벗어났습니다.</translation>
    </message>
    <message>
        <source>The zone "%1" is too large.</source>
        <translation>영역 "%1"이(가) 너무 큽니다.</translation>
    </message>
    <message>
        <source>The screen has more dynamic zones than the controller can take.</source>
        <translation>화면의 동적 영역이 컨트롤러가 처리할 수 있는 수보다 많습니다.</translation>
    </message>
    <message>
        <source>The content of the dynamic zone "%1" is too large to be sent.</source>
        <translation>동적 영역 "%1"의 내용이 너무 커서 전송할 수 없습니다.</translation>
    </message>
    <message>
        <source>The dynamic zones of the screen hold too much content to be sent at once.</source>
        <translation>화면의 동적 영역 내용이 너무 많아 한 번에 전송할 수 없습니다.</translation>
    </message>
    <message>
        <source>The screen %1 does not exist.</source>
        <translation>화면 %1이(가) 없습니다.</translation>
    </message>
    <message>
        <source>The zone "%1" has no file %2.</source>
        <translation>영역 "%1"에 파일 %2이(가) 없습니다.</translation>
    </message>
    <message>
        <source>The page %1 cannot be sent: the controller numbers at most 256 pages.</source>
        <translation>%1 페이지를 전송할 수 없습니다: 컨트롤러는 최대 256페이지까지 지원합니다.</translation>
    </message>
    <message>
        <source>The text of the page %1 is too long to be sent.</source>
        <translation>%1 페이지의 텍스트가 너무 길어 전송할 수 없습니다.</translation>
    </message>
    <message>
        <source>The start logo does not fit the screen.</source>
        <translation>시작 로고가 화면에 맞지 않습니다.</translation>
    </message>
    <message>
        <source>The picture file cannot be read.</source>
        <translation>그림 파일을 읽을 수 없습니다.</translation>
    </message>
    <message>
        <source>The picture file is not a BMP picture.</source>
        <translation>그림 파일이 BMP 그림이 아닙니다.</translation>
    </message>
    <message>
        <source>The picture file's header is damaged.</source>
        <translation>그림 파일의 헤더가 손상되었습니다.</translation>
    </message>
    <message>
        <source>The picture is too large.</source>
        <translation>그림이 너무 큽니다.</translation>
    </message>
    <message>
        <source>The picture file's pixel data is damaged.</source>
        <translation>그림 파일의 픽셀 데이터가 손상되었습니다.</translation>
    </message>
    <message>
        <source>The picture file uses a compression that is not supported.</source>
        <translation>그림 파일이 지원되지 않는 압축 방식을 사용합니다.</translation>
    </message>
    <message>
        <source>The picture file's colour depth is not supported.</source>
        <translation>그림 파일의 색 농도는 지원되지 않습니다.</translation>
    </message>
    <message>
        <source>The picture file's colour table is damaged.</source>
        <translation>그림 파일의 색상표가 손상되었습니다.</translation>
    </message>
    <message>
        <source>The picture file is shorter than its header says.</source>
        <translation>그림 파일이 헤더에 표시된 것보다 짧습니다.</translation>
    </message>
    <message>
        <source>The picture file cannot be opened.</source>
        <translation>그림 파일을 열 수 없습니다.</translation>
    </message>
    <message>
        <source>The picture file cannot be decoded.</source>
        <translation>그림 파일을 디코딩할 수 없습니다.</translation>
    </message>
    <message>
        <source>The file is not a BMP or JPEG picture.</source>
        <translation>파일이 BMP 또는 JPEG 그림이 아닙니다.</translation>
    </message>
    <message>
        <source>The program %1 cannot be named for the controller: at most 1000 programs are possible.</source>
        <translation>컨트롤러용으로 프로그램 %1의 이름을 지정할 수 없습니다: 프로그램은 최대 1000개까지 가능합니다.</translation>
    </message>
    <message>
        <source>The program %1 has an unknown program type %2.</source>
        <translation>프로그램 %1의 프로그램 유형 %2을(를) 알 수 없습니다.</translation>
    </message>
    <message>
        <source>The play length of the program "%1" is out of range.</source>
        <translation>프로그램 "%1"의 재생 시간이 범위를 벗어났습니다.</translation>
    </message>
    <message>
        <source>The play dates of the program "%1" are out of range.</source>
        <translation>프로그램 "%1"의 재생 날짜가 범위를 벗어났습니다.</translation>
    </message>
    <message>
        <source>The program "%1" has too many play periods.</source>
        <translation>프로그램 "%1"의 재생 시간대가 너무 많습니다.</translation>
    </message>
    <message>
        <source>The play periods of the program "%1" are out of range.</source>
        <translation>프로그램 "%1"의 재생 시간대가 범위를 벗어났습니다.</translation>
    </message>
    <message>
        <source>The border width of the program "%1" is out of range.</source>
        <translation>프로그램 "%1"의 테두리 너비가 범위를 벗어났습니다.</translation>
    </message>
    <message>
        <source>The border of the program "%1" cannot be packed for a row unit of %2 pixels.</source>
        <translation>프로그램 "%1"의 테두리를 %2픽셀 행 단위로 묶을 수 없습니다.</translation>
    </message>
    <message>
        <source>The border picture "%1" of the program "%2" cannot be read.</source>
        <translation>프로그램 "%2"의 테두리 그림 "%1"을(를) 읽을 수 없습니다.</translation>
    </message>
    <message>
        <source>The file "%1" cannot be read.</source>
        <translation>파일 "%1"을(를) 읽을 수 없습니다.</translation>
    </message>
    <message>
        <source>The file "%1" is damaged.</source>
        <translation>파일 "%1"이(가) 손상되었습니다.</translation>
    </message>
    <message>
        <source>A program can only be converted on the main thread.</source>
        <translation>프로그램은 주 스레드에서만 변환할 수 있습니다.</translation>
    </message>
    <message>
        <source>The screen "%1" has no program document.</source>
        <translation>화면 "%1"에 프로그램 문서가 없습니다.</translation>
    </message>
    <message>
        <source>The program "%1" has more zones than the controller can take.</source>
        <translation>프로그램 "%1"의 영역이 컨트롤러가 처리할 수 있는 수보다 많습니다.</translation>
    </message>
    <message>
        <source>The program "%1" is too large.</source>
        <translation>프로그램 "%1"이(가) 너무 큽니다.</translation>
    </message>
    <message>
        <source>The text "%1" of the zone "%2" is too large for the controller's font.</source>
        <translation>영역 "%2"의 텍스트 "%1"이(가) 컨트롤러 글꼴에 비해 너무 큽니다.</translation>
    </message>
    <message>
        <source>The zone "%1" has more pages than the controller can take.</source>
        <translation>영역 "%1"의 페이지가 컨트롤러가 처리할 수 있는 수보다 많습니다.</translation>
    </message>
    <message>
        <source>The screen was not found.</source>
        <translation>화면을 찾을 수 없습니다.</translation>
    </message>
    <message>
        <source>The program was not found.</source>
        <translation>프로그램을 찾을 수 없습니다.</translation>
    </message>
    <message>
        <source>The zone was not found.</source>
        <translation>영역을 찾을 수 없습니다.</translation>
    </message>
    <message>
        <source>The controller name "%1" must be at most 8 printable characters.</source>
        <translation>컨트롤러 이름 "%1"은(는) 인쇄 가능한 문자 8자 이하여야 합니다.</translation>
    </message>
    <message>
        <source>The line blanking value %1 is not valid.</source>
        <translation>행 블랭킹 값 %1이(가) 올바르지 않습니다.</translation>
    </message>
    <message>
        <source>The scan item position %1 cannot be sent.</source>
        <translation>스캔 항목 위치 %1을(를) 전송할 수 없습니다.</translation>
    </message>
    <message>
        <source>The font type "%1" is not valid.</source>
        <translation>글꼴 유형 "%1"이(가) 올바르지 않습니다.</translation>
    </message>
    <message>
        <source>The font number %1 is not valid.</source>
        <translation>글꼴 번호 %1이(가) 올바르지 않습니다.</translation>
    </message>
    <message>
        <source>The font size %1 x %2 is not valid.</source>
        <translation>글꼴 크기 %1 x %2이(가) 올바르지 않습니다.</translation>
    </message>
    <message>
        <source>The font encoding %1 is not valid.</source>
        <translation>글꼴 인코딩 %1이(가) 올바르지 않습니다.</translation>
    </message>
    <message>
        <source>The font file is too large.</source>
        <translation>글꼴 파일이 너무 큽니다.</translation>
    </message>
    <message>
        <source>The name is empty.</source>
        <translation>이름이 비어 있습니다.</translation>
    </message>
    <message>
        <source>The name "%1" is longer than %2 characters.</source>
        <translation>이름 "%1"이(가) %2자보다 깁니다.</translation>
    </message>
    <message>
        <source>The name "%1" holds a character that cannot be sent.</source>
        <translation>이름 "%1"에 전송할 수 없는 문자가 있습니다.</translation>
    </message>
    <message>
        <source>The year %1 cannot be sent.</source>
        <translation>연도 %1은(는) 전송할 수 없습니다.</translation>
    </message>
    <message>
        <source>The time value %1 cannot be sent.</source>
        <translation>시간 값 %1은(는) 전송할 수 없습니다.</translation>
    </message>
    <message>
        <source>The password is longer than 6 characters.</source>
        <translation>암호가 6자보다 깁니다.</translation>
    </message>
    <message>
        <source>The password holds a character that cannot be sent.</source>
        <translation>암호에 전송할 수 없는 문자가 있습니다.</translation>
    </message>
    <message>
        <source>The file "%1" does not exist.</source>
        <translation>파일 "%1"이(가) 없습니다.</translation>
    </message>
    <message>
        <source>The file "%1" cannot be read: %2</source>
        <translation>파일 "%1"을(를) 읽을 수 없습니다: %2</translation>
    </message>
    <message>
        <source>The brightness time "%1" is not a time of day.</source>
        <translation>밝기 시간 "%1"은(는) 올바른 시각이 아닙니다.</translation>
    </message>
    <message>
        <source>The power time "%1" is not a time of day.</source>
        <translation>전원 시간 "%1"은(는) 올바른 시각이 아닙니다.</translation>
    </message>
    <message>
        <source>IP address</source>
        <translation>IP 주소</translation>
    </message>
    <message>
        <source>subnet mask</source>
        <translation>서브넷 마스크</translation>
    </message>
    <message>
        <source>gateway</source>
        <translation>게이트웨이</translation>
    </message>
    <message>
        <source>server IP address</source>
        <translation>서버 IP 주소</translation>
    </message>
    <message>
        <source>The %1 "%2" is not a valid address.</source>
        <translation>%1 "%2"은(는) 올바른 주소가 아닙니다.</translation>
    </message>
    <message>
        <source>The port %1 is not valid.</source>
        <translation>포트 %1이(가) 올바르지 않습니다.</translation>
    </message>
    <message>
        <source>The server access password must be at most 8 printable characters.</source>
        <translation>서버 접속 암호는 인쇄 가능한 문자 8자 이하여야 합니다.</translation>
    </message>
    <message>
        <source>The heartbeat interval %1 is not valid.</source>
        <translation>하트비트 간격 %1이(가) 올바르지 않습니다.</translation>
    </message>
    <message>
        <source>The network id must be at most 12 printable characters.</source>
        <translation>네트워크 ID는 인쇄 가능한 문자 12자 이하여야 합니다.</translation>
    </message>
    <message>
        <source>The network id "%1" must be at most 12 printable characters.</source>
        <translation>네트워크 ID "%1"은(는) 인쇄 가능한 문자 12자 이하여야 합니다.</translation>
    </message>
    <message>
        <source>The file is %1 bytes long, more than the %2 bytes one transfer can carry.</source>
        <translation>파일 길이가 %1바이트로, 한 번의 전송이 담을 수 있는 %2바이트를 넘습니다.</translation>
    </message>
    <message>
        <source>The MAC address "%1" is not six hexadecimal pairs.</source>
        <translation>MAC 주소 "%1"이(가) 16진수 6쌍이 아닙니다.</translation>
    </message>
    <message>
        <source>Please select a screen in the project tree first.</source>
        <translation>먼저 프로젝트 트리에서 화면을 선택하십시오.</translation>
    </message>
    <message>
        <source>Kestrova 2016</source>
        <translation>Kestrova 2016</translation>
    </message>
    <message>
        <source>Screen "%1": the program waits for the controller to confirm "%2" before it exits.</source>
        <translation>화면 "%1": 프로그램은 컨트롤러가 "%2"을(를) 확인할 때까지 기다린 후 종료합니다.</translation>
    </message>
    <message>
        <source>Screen "%1": the controller did not confirm "%2" before the program closed, so whether it carried it out is unknown. The program keeps the screen's settings as they were: check them at the screen the next time you connect to it, and send "%2" again if needed.</source>
        <translation>화면 "%1": 프로그램이 닫히기 전에 컨트롤러가 "%2"을(를) 확인하지 않았으므로 실행 여부를 알 수 없습니다. 프로그램은 화면의 설정을 이전 상태로 유지합니다. 다음에 화면에 연결할 때 화면에서 설정을 확인하고, 필요하면 "%2"을(를) 다시 보내십시오.</translation>
    </message>
    <message>
        <source>Cluster send management</source>
        <translation>다중 화면 전송 관리</translation>
    </message>
    <message>
        <source>Send Program</source>
        <translation>프로그램 전송</translation>
    </message>
    <message>
        <source>For the selected controller sends the selected Command</source>
        <translation>선택한 컨트롤러에 선택한 명령을 보냅니다</translation>
    </message>
    <message>
        <source>Communication state view</source>
        <translation>통신 상태 보기</translation>
    </message>
    <message>
        <source>Timer switch and brightness adjustment</source>
        <translation>타이머 켜기/끄기 및 밝기 조정</translation>
    </message>
    <message>
        <source>Sending list</source>
        <translation>전송 목록</translation>
    </message>
    <message>
        <source>发送命令类型</source>
        <translation>전송할 명령 종류</translation>
    </message>
    <message>
        <source>Send the command types</source>
        <translation>보낼 명령의 종류</translation>
    </message>
    <message>
        <source>DateTime</source>
        <translation>날짜 및 시간</translation>
    </message>
    <message>
        <source>Screen Name</source>
        <translation>화면 이름</translation>
    </message>
    <message>
        <source>Sending Status</source>
        <translation>전송 상태</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>진행률</translation>
    </message>
    <message>
        <source>正在通讯工程中，通讯完毕后才能关闭该窗口！</source>
        <translation>통신 중입니다. 통신이 끝난 후에 이 창을 닫을 수 있습니다!</translation>
    </message>
    <message>
        <source>       The mode 'Screen timer setting' and 'Brightness adjustment' of the parameters corresponding to the display can not immediately see the current state of the state can only be used to save the current settings. To see the current status, in the 'Screen timer setting' or 'Brightness adjustment' window view.</source>
        <translation>       여기의 '화면 타이머 설정'과 '밝기 조정' 값은 현재 설정을 저장하는 데에만 쓰이며 화면의 현재 상태를 바로 보여 주지 않습니다. 현재 상태는 '화면 타이머 설정' 또는 '밝기 조정' 창에서 확인하십시오.</translation>
    </message>
    <message>
        <source>The screens %1 had no identity of their own in the screen list (a copied record shares the one of its original); each was given a new one.</source>
        <translation>화면 %1은(는) 화면 목록에서 고유한 식별자가 없었습니다(복사된 레코드는 원본의 식별자를 함께 씁니다). 각 화면에 새 식별자를 부여했습니다.</translation>
    </message>
    <message>
        <source>The screens %1 kept their programs in the program file of a screen before them; each now keeps a copy of those programs in a file of its own.</source>
        <translation>화면 %1은(는) 앞에 있는 화면의 프로그램 파일에 프로그램을 저장하고 있었습니다. 이제 각 화면은 그 프로그램의 사본을 자체 파일에 저장합니다.</translation>
    </message>
    <message>
        <source>The screens %1 keep their programs in the program file of a screen before them, and a copy of those programs could not be made in a file of their own (%2). They show the same programs as before, and nothing done to them changes the other screen's file. The copy is made when a change to their programs can be saved, or at a later start.</source>
        <translation>화면 %1은(는) 앞에 있는 화면의 프로그램 파일에 프로그램을 저장하고 있으며, 그 프로그램의 사본을 자체 파일로 만들 수 없었습니다(%2). 이 화면들은 이전과 같은 프로그램을 표시하며, 이 화면들에서 하는 어떤 작업도 다른 화면의 파일을 변경하지 않습니다. 사본은 프로그램 변경 내용을 저장할 수 있을 때 또는 이후 시작할 때 만들어집니다.</translation>
    </message>
    <message>
        <source>The shared programs %1 are not shared with the copied screens that hold them; there they are now programs of their own.</source>
        <translation>공유 프로그램 %1은(는) 이를 가진 복사된 화면과 공유되어 있지 않습니다. 해당 화면에서는 이제 독립된 프로그램입니다.</translation>
    </message>
    <message>
        <source>The programs of screen %1 were not saved: the screen %2 still keeps its programs in %3, and a copy of them could not be made in a file of its own (%4). The change is shown but not saved; it is saved with a later change once that copy can be made.</source>
        <translation>화면 %1의 프로그램을 저장하지 않았습니다: 화면 %2이(가) 아직 %3에 프로그램을 저장하고 있으며, 그 프로그램의 사본을 자체 파일로 만들 수 없었습니다(%4). 변경 내용은 표시되지만 저장되지 않았습니다. 사본을 만들 수 있게 되면 이후의 변경과 함께 저장됩니다.</translation>
    </message>
    <message>
        <source>the screens %1 and %2 each wait for the other's program file</source>
        <translation>화면 %1과(와) %2이(가) 서로 상대의 프로그램 파일을 기다리고 있습니다</translation>
    </message>
    <message>
        <source>The program document %1 of screen %2 does not fit the screen's new parameters and was not set aside: the screen %3 still keeps its programs in it, and a copy of them could not be made in a file of its own (%4). The screen keeps the document.</source>
        <translation>화면 %2의 프로그램 문서 %1이(가) 화면의 새 매개변수에 맞지 않지만 따로 보관하지 않았습니다: 화면 %3이(가) 아직 이 문서에 프로그램을 저장하고 있으며, 그 프로그램의 사본을 자체 파일로 만들 수 없었습니다(%4). 화면이 이 문서를 계속 사용합니다.</translation>
    </message>
    <message>
        <source>The zone "%1" (%2 x %3) is not converted: laying out and drawing its pages took more than %4 ms of processor time.</source>
        <translation>영역 "%1"(%2 x %3)은(는) 변환되지 않았습니다: 페이지를 배치하고 그리는 데 프로세서 시간이 %4ms 넘게 걸렸습니다.</translation>
    </message>
    <message>
        <source>The preview stopped looking for a page that lights: laying out and drawing its pages took more than %1 ms of processor time.</source>
        <translation>미리 보기가 켜지는 페이지 찾기를 멈추었습니다: 페이지를 배치하고 그리는 데 프로세서 시간이 %1ms 넘게 걸렸습니다.</translation>
    </message>
    <message>
        <source>X</source>
        <translation>X 좌표</translation>
    </message>
    <message>
        <source>Y</source>
        <translation>Y 좌표</translation>
    </message>
    <message>
        <source>Send dynamci area data</source>
        <translation>동적 영역 데이터 전송</translation>
    </message>
    <message>
        <source>Set the class 2 dynamic area properties</source>
        <translation>2종 동적 영역 속성 설정</translation>
    </message>
    <message>
        <source>Update the Class 2 dynamic area of this page data</source>
        <translation>2종 동적 영역의 이 페이지 데이터 갱신</translation>
    </message>
    <message>
        <source>Delete screen the Class 2 dynamic area this page data</source>
        <translation>화면의 2종 동적 영역에서 이 페이지 데이터 삭제</translation>
    </message>
    <message>
        <source>Update current page information of the area</source>
        <translation>이 영역의 현재 페이지 정보 갱신</translation>
    </message>
    <message>
        <source>Please select a Class 2 dynamic area of this screen first.</source>
        <translation>먼저 이 화면의 2종 동적 영역을 선택하십시오.</translation>
    </message>
    <message>
        <source>Please choose a picture for the Class 2 dynamic area first.</source>
        <translation>먼저 2종 동적 영역의 그림을 선택하십시오.</translation>
    </message>
    <message>
        <source>Zones Options</source>
        <translation>영역 옵션</translation>
    </message>
    <message>
        <source>The help file %1 is not installed.</source>
        <translation>도움말 파일 %1이(가) 설치되어 있지 않습니다.</translation>
    </message>
    <message>
        <source>The help file %1 could not be opened.</source>
        <translation>도움말 파일 %1을(를) 열 수 없습니다.</translation>
    </message>
    <message>
        <source>发送当前节目</source>
        <translation>현재 프로그램 전송</translation>
    </message>
    <message>
        <source>生成节目测试</source>
        <translation>프로그램 생성 테스트</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>예</translation>
    </message>
    <message>
        <source>No</source>
        <translation>아니요</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>저장</translation>
    </message>
    <message>
        <source>Start</source>
        <comment>beginning or end of a period</comment>
        <translation>시작</translation>
    </message>
    <message>
        <source>Normal</source>
        <comment>state: working properly</comment>
        <translation>정상</translation>
    </message>
    <message>
        <source>Static</source>
        <comment>scanning mode</comment>
        <translation>정적</translation>
    </message>
    <message>
        <source>Increase</source>
        <translation>늘리기</translation>
    </message>
    <message>
        <source>Decrease</source>
        <translation>줄이기</translation>
    </message>
    <message>
        <source>Screen timer setting</source>
        <translation>화면 타이머 설정</translation>
    </message>
    <message>
        <source>Set timing on/off</source>
        <translation>타이머 켜기/끄기 설정</translation>
    </message>
    <message>
        <source>Cancel timing on/off</source>
        <translation>타이머 켜기/끄기 취소</translation>
    </message>
    <message>
        <source>Timing Set</source>
        <translation>시간 설정</translation>
    </message>
    <message>
        <source>Each two time group</source>
        <translation>두 시간 그룹은</translation>
    </message>
    <message>
        <source>can not be nested</source>
        <translation>겹칠 수 없습니다</translation>
    </message>
    <message>
        <source>Boot time is not greater than the off time, please re-edit!</source>
        <translation>켜기 시간은 끄기 시간보다 늦을 수 없습니다. 다시 편집하십시오!</translation>
    </message>
    <message>
        <source>Off time can not be less than the boot time, please re-edit!</source>
        <translation>끄기 시간은 켜기 시간보다 이를 수 없습니다. 다시 편집하십시오!</translation>
    </message>
    <message>
        <source>The group regular set-up time can not be greater than the time set under the group, please re-edit!</source>
        <translation>앞 그룹의 시간은 다음 그룹의 시간보다 늦을 수 없습니다. 다시 편집하십시오!</translation>
    </message>
    <message>
        <source>The group regular set - up time can not be greater than the time set under the group, please re - edit!</source>
        <translation>앞 그룹의 시간은 이 그룹의 시간보다 늦을 수 없습니다. 다시 편집하십시오!</translation>
    </message>
    <message>
        <source>Sending timing on/off command</source>
        <translation>타이머 켜기/끄기 명령 전송</translation>
    </message>
    <message>
        <source>Sending cancel timing on/off command</source>
        <translation>타이머 켜기/끄기 취소 명령 전송</translation>
    </message>
    <message>
        <source>Brightness adjustment</source>
        <translation>밝기 조정</translation>
    </message>
    <message>
        <source>Manual adjustment</source>
        <translation>수동 조정</translation>
    </message>
    <message>
        <source>Timer adjustment</source>
        <translation>시간별 조정</translation>
    </message>
    <message>
        <source>Dark(1) </source>
        <translation>어둡게(1) </translation>
    </message>
    <message>
        <source>Bright(16)</source>
        <translation>밝게(16)</translation>
    </message>
    <message>
        <source>Setup</source>
        <translation>설정</translation>
    </message>
    <message>
        <source>Send brightness adjustment command</source>
        <translation>밝기 조정 명령 전송</translation>
    </message>
    <message>
        <source>Old Password</source>
        <translation>이전 비밀번호</translation>
    </message>
    <message>
        <source>New Password</source>
        <translation>새 비밀번호</translation>
    </message>
    <message>
        <source>New password confirmation</source>
        <translation>새 비밀번호 확인</translation>
    </message>
    <message>
        <source>A password of 6 digits or letters protects the controller: once it is set, the program talks to the controller only with it.</source>
        <translation>숫자 또는 문자 6자리 비밀번호가 컨트롤러를 보호합니다. 설정하면 프로그램은 이 비밀번호로만 컨트롤러와 통신합니다.</translation>
    </message>
    <message>
        <source>Delete password</source>
        <translation>비밀번호 삭제</translation>
    </message>
    <message>
        <source>Set password</source>
        <translation>비밀번호 설정</translation>
    </message>
    <message>
        <source>Password must be %d digits</source>
        <translation>비밀번호는 %d자리여야 합니다</translation>
    </message>
    <message>
        <source>Set a new password can not be empty!</source>
        <translation>새 비밀번호는 비워 둘 수 없습니다!</translation>
    </message>
    <message>
        <source>Enter the new password twice inconsistent, re-enter new password</source>
        <translation>두 번 입력한 새 비밀번호가 일치하지 않습니다. 새 비밀번호를 다시 입력하십시오</translation>
    </message>
    <message>
        <source>Enter the password</source>
        <translation>비밀번호 입력</translation>
    </message>
    <message>
        <source>The controller does not set a password, the controller switches to communicate with the normal mode?</source>
        <translation>컨트롤러에 비밀번호가 설정되어 있지 않습니다. 일반 모드로 통신하도록 전환하시겠습니까?</translation>
    </message>
    <message>
        <source>Controller has been set over the password, please use the encryption mode communication, and the need for a password.</source>
        <translation>컨트롤러에 비밀번호가 설정되어 있습니다. 암호화 모드로 통신해야 하며 비밀번호가 필요합니다.</translation>
    </message>
    <message>
        <source>The password system password is inconsistent with the controller, modify the system password and then try to communicate!</source>
        <translation>프로그램의 비밀번호가 컨트롤러와 다릅니다. 프로그램의 비밀번호를 수정한 후 다시 통신하십시오!</translation>
    </message>
    <message>
        <source>Firmware Name</source>
        <translation>펌웨어 이름</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>버전</translation>
    </message>
    <message>
        <source>Modified Time</source>
        <translation>수정 시간</translation>
    </message>
    <message>
        <source>Controller Type</source>
        <translation>컨트롤러 종류</translation>
    </message>
    <message>
        <source>Restore the Factory settings</source>
        <translation>공장 설정 복원</translation>
    </message>
    <message>
        <source>Check the Firmware</source>
        <translation>펌웨어 확인</translation>
    </message>
    <message>
        <source>Firmware Update</source>
        <translation>펌웨어 업데이트</translation>
    </message>
    <message>
        <source>Check</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>업데이트</translation>
    </message>
    <message>
        <source>Copyright information</source>
        <translation>저작권 정보</translation>
    </message>
    <message>
        <source>Activate the firmware</source>
        <translation>펌웨어 활성화</translation>
    </message>
    <message>
        <source>Update Factory settings</source>
        <translation>공장 설정 업데이트</translation>
    </message>
    <message>
        <source>Erase the External Flash</source>
        <translation>외부 플래시 지우기</translation>
    </message>
    <message>
        <source>REL Files</source>
        <translation>REL 파일</translation>
    </message>
    <message>
        <source>Detected a controller error check program file, please re-transferred!</source>
        <translation>컨트롤러 프로그램 파일의 검사 오류가 발견되었습니다. 다시 전송하십시오!</translation>
    </message>
    <message>
        <source>Check the current firmware</source>
        <translation>현재 펌웨어 확인</translation>
    </message>
    <message>
        <source>Update the firmware</source>
        <translation>펌웨어 업데이트</translation>
    </message>
    <message>
        <source>The command to use only professional maintenance staff, or may cause irreversible consequences, continue?</source>
        <translation>이 명령은 전문 유지보수 담당자만 사용해야 하며, 그렇지 않으면 되돌릴 수 없는 결과가 생길 수 있습니다. 계속하시겠습니까?</translation>
    </message>
    <message>
        <source>Update the factory firmware</source>
        <translation>공장 펌웨어 업데이트</translation>
    </message>
    <message>
        <source>The command to use only professional maintenance staff, or may cause irreversible consequences, the implementation of the command to use tool to re-initialize the controller BOOT upgrade, continue?</source>
        <translation>이 명령은 전문 유지보수 담당자만 사용해야 하며, 그렇지 않으면 되돌릴 수 없는 결과가 생길 수 있습니다. 실행한 후에는 도구로 컨트롤러 BOOT 업그레이드를 다시 초기화해야 합니다. 계속하시겠습니까?</translation>
    </message>
    <message>
        <source>Wipe External Flash</source>
        <translation>외부 플래시 지우기</translation>
    </message>
    <message>
        <source>On/Off</source>
        <translation>켜짐/꺼짐</translation>
    </message>
    <message>
        <source>Timer for switch state</source>
        <translation>타이머 켜기/끄기 상태</translation>
    </message>
    <message>
        <source>Brightness adjust mode</source>
        <translation>밝기 조정 방식</translation>
    </message>
    <message>
        <source>Current brightness level</source>
        <translation>현재 밝기 단계</translation>
    </message>
    <message>
        <source>Programs number</source>
        <translation>프로그램 수</translation>
    </message>
    <message>
        <source>Current program</source>
        <translation>현재 프로그램</translation>
    </message>
    <message>
        <source>Lock screen status</source>
        <translation>화면 잠금 상태</translation>
    </message>
    <message>
        <source>Lock program status</source>
        <translation>프로그램 잠금 상태</translation>
    </message>
    <message>
        <source>RTC's state</source>
        <translation>시계 상태</translation>
    </message>
    <message>
        <source>RTC datetime</source>
        <translation>시계 날짜와 시간</translation>
    </message>
    <message>
        <source>Font library status</source>
        <translation>글꼴 라이브러리 상태</translation>
    </message>
    <message>
        <source>Firmware status</source>
        <translation>펌웨어 상태</translation>
    </message>
    <message>
        <source>Power on</source>
        <translation>켜짐</translation>
    </message>
    <message>
        <source>Power off</source>
        <translation>꺼짐</translation>
    </message>
    <message>
        <source>Font library error</source>
        <translation>글꼴 라이브러리 오류</translation>
    </message>
    <message>
        <source>Firmware error</source>
        <translation>펌웨어 오류</translation>
    </message>
    <message>
        <source>Mon.</source>
        <translation>월</translation>
    </message>
    <message>
        <source>Tues.</source>
        <translation>화</translation>
    </message>
    <message>
        <source>Wed.</source>
        <translation>수</translation>
    </message>
    <message>
        <source>Thur.</source>
        <translation>목</translation>
    </message>
    <message>
        <source>Fri.</source>
        <translation>금</translation>
    </message>
    <message>
        <source>Sat.</source>
        <translation>토</translation>
    </message>
    <message>
        <source>Sun.</source>
        <translation>일</translation>
    </message>
    <message>
        <source>Font file name</source>
        <translation>글꼴 파일 이름</translation>
    </message>
    <message>
        <source>Font name</source>
        <translation>글꼴 번호</translation>
    </message>
    <message>
        <source>Font type</source>
        <translation>글꼴 종류</translation>
    </message>
    <message>
        <source>Font width</source>
        <translation>글꼴 너비</translation>
    </message>
    <message>
        <source>Font height</source>
        <translation>글꼴 높이</translation>
    </message>
    <message>
        <source>Encoding</source>
        <translation>인코딩</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>다운로드</translation>
    </message>
    <message>
        <source>The font file "%1" does not exist.</source>
        <translation>글꼴 파일 "%1"이(가) 없습니다.</translation>
    </message>
    <message>
        <source>The font file "%1" cannot be read: %2</source>
        <translation>글꼴 파일 "%1"을(를) 읽을 수 없습니다: %2</translation>
    </message>
    <message>
        <source>The font file "%1" is empty.</source>
        <translation>글꼴 파일 "%1"이(가) 비어 있습니다.</translation>
    </message>
    <message>
        <source>Hold time(0.5s)</source>
        <translation>유지 시간(0.5초)</translation>
    </message>
    <message>
        <source>LOGO information</source>
        <translation>로고 내용</translation>
    </message>
    <message>
        <source>Delete LOGO</source>
        <translation>로고 삭제</translation>
    </message>
    <message>
        <source>Send LOGO information</source>
        <translation>로고 전송</translation>
    </message>
    <message>
        <source>Send delete LOGO command</source>
        <translation>로고 삭제 명령 전송</translation>
    </message>
    <message>
        <source>Network Settings</source>
        <translation>네트워크 설정</translation>
    </message>
    <message>
        <source>Connection Mode</source>
        <translation>연결 방식</translation>
    </message>
    <message>
        <source>Direct link</source>
        <translation>직접 연결</translation>
    </message>
    <message>
        <source>Fixed IP mode</source>
        <translation>고정 IP 모드</translation>
    </message>
    <message>
        <source>Server mode</source>
        <translation>서버 모드</translation>
    </message>
    <message>
        <source>The controller is in this computer's local network: commands reach it by broadcast, no address is needed.</source>
        <translation>컨트롤러가 이 컴퓨터와 같은 로컬 네트워크에 있습니다. 명령은 브로드캐스트로 전달되므로 주소가 필요 없습니다.</translation>
    </message>
    <message>
        <source>Network ID(12 bytes)</source>
        <translation>네트워크 ID(12바이트)</translation>
    </message>
    <message>
        <source>IP Setup</source>
        <translation>IP 설정</translation>
    </message>
    <message>
        <source>MAC Setup</source>
        <translation>MAC 설정</translation>
    </message>
    <message>
        <source>A controller has been set for the IP address, please re-set</source>
        <translation>이 IP 주소는 이미 다른 컨트롤러에 설정되어 있습니다. 다시 설정하십시오</translation>
    </message>
    <message>
        <source>A controller has been set for the network ID, please re-set</source>
        <translation>이 네트워크 ID는 이미 다른 컨트롤러에 설정되어 있습니다. 다시 설정하십시오</translation>
    </message>
    <message>
        <source>MAC Address</source>
        <translation>MAC 주소</translation>
    </message>
    <message>
        <source>Be sure to use this feature, the LAN is only one controller! Otherwise, it will put all of the LAN controller is set to the current IP address.</source>
        <translation>이 기능을 사용할 때는 LAN에 컨트롤러가 하나만 있어야 합니다! 그렇지 않으면 LAN의 모든 컨트롤러가 현재 IP 주소로 설정됩니다.</translation>
    </message>
    <message>
        <source>Auto Refresh</source>
        <translation>자동 새로 고침</translation>
    </message>
    <message>
        <source>Click button, the program automatically generates a new MAC address</source>
        <translation>버튼을 누르면 프로그램이 새 MAC 주소를 자동으로 만듭니다</translation>
    </message>
    <message>
        <source>s</source>
        <translation>초</translation>
    </message>
    <message>
        <source>Send command to set the screen MAC information</source>
        <translation>화면 MAC 정보 설정 명령 전송</translation>
    </message>
    <message>
        <source>Controller IP configuration</source>
        <translation>컨트롤러 IP 구성</translation>
    </message>
    <message>
        <source>Screen IP Information</source>
        <translation>화면 IP 정보</translation>
    </message>
    <message>
        <source>Subnet mask</source>
        <translation>서브넷 마스크</translation>
    </message>
    <message>
        <source>Gateway</source>
        <translation>게이트웨이</translation>
    </message>
    <message>
        <source>Server IP Information</source>
        <translation>서버 IP 정보</translation>
    </message>
    <message>
        <source>Server IP address</source>
        <translation>서버 IP 주소</translation>
    </message>
    <message>
        <source>Server port</source>
        <translation>서버 포트</translation>
    </message>
    <message>
        <source>Start the server</source>
        <translation>서버 시작</translation>
    </message>
    <message>
        <source>Screen heartbeat information</source>
        <translation>화면 하트비트 정보</translation>
    </message>
    <message>
        <source>Server access password(8 bytes)</source>
        <translation>서버 접속 암호(8바이트)</translation>
    </message>
    <message>
        <source>Heartbeat interval</source>
        <translation>하트비트 간격</translation>
    </message>
    <message>
        <source>'Server IP address' is the server in the Internet network IP address. 'Server port' must be 'Network server configuration' window 'Port' parameter the same!</source>
        <translation>'서버 IP 주소'는 인터넷상의 서버 IP 주소입니다. '서버 포트'는 '네트워크 서버 구성' 창의 '포트' 값과 같아야 합니다!</translation>
    </message>
    <message>
        <source>Sending the Set IP address command</source>
        <translation>IP 주소 설정 명령 전송 중</translation>
    </message>
    <message>
        <source>%1 "%2" is not a valid address, the command was not sent!</source>
        <translation>%1 "%2"은(는) 올바른 주소가 아니므로 명령을 보내지 않았습니다!</translation>
    </message>
    <message>
        <source>Server mode is running (IP:%1; port:%2)</source>
        <translation>서버 모드 실행 중 (IP:%1; 포트:%2)</translation>
    </message>
    <message>
        <source>Server mode start failed! (IP:%1, Port:%2)</source>
        <translation>서버 모드를 시작하지 못했습니다! (IP:%1, 포트:%2)</translation>
    </message>
    <message>
        <source>GPRS Settings</source>
        <translation>GPRS 설정</translation>
    </message>
    <message>
        <source>GPRS terminal</source>
        <translation>GPRS 단말기</translation>
    </message>
    <message>
        <source>GPRS type</source>
        <translation>GPRS 종류</translation>
    </message>
    <message>
        <source>SIM number</source>
        <translation>SIM 번호</translation>
    </message>
    <message>
        <source>GPRS ID</source>
        <translation>GPRS ID</translation>
    </message>
    <message>
        <source>Packet Size</source>
        <translation>패킷 크기</translation>
    </message>
    <message>
        <source>Packet interval (ms)</source>
        <translation>패킷 간격(ms)</translation>
    </message>
    <message>
        <source>Packet interval (ms) used to indicate to the GPRS terminal byte packets after sending unit</source>
        <translation>패킷 간격(ms)은 GPRS 단말기가 한 단위의 바이트 패킷을 보낸 뒤</translation>
    </message>
    <message>
        <source>Send the next unit cell packet interval</source>
        <translation>다음 단위 패킷을 보내기까지의 간격입니다</translation>
    </message>
    <message>
        <source>GPRS server of this computer</source>
        <translation>이 컴퓨터의 GPRS 서버</translation>
    </message>
    <message>
        <source>Local IP</source>
        <translation>로컬 IP</translation>
    </message>
    <message>
        <source>Start Service</source>
        <translation>서비스 시작</translation>
    </message>
    <message>
        <source>GPRS server restart, the software will automatically re-start, continue?</source>
        <translation>GPRS 서버를 다시 시작하려면 프로그램이 자동으로 다시 시작됩니다. 계속하시겠습니까?</translation>
    </message>
    <message>
        <source>WiFi configuration</source>
        <translation>WiFi 구성</translation>
    </message>
    <message>
        <source>WiFi module</source>
        <translation>WiFi 모듈</translation>
    </message>
    <message>
        <source>WiFi mode</source>
        <translation>WiFi 모드</translation>
    </message>
    <message>
        <source>AP (its own network)</source>
        <translation>AP(자체 네트워크)</translation>
    </message>
    <message>
        <source>STA (joins a wireless router)</source>
        <translation>STA(무선 공유기에 연결)</translation>
    </message>
    <message>
        <source>Network Name</source>
        <translation>네트워크 이름</translation>
    </message>
    <message>
        <source>ZO-ZuVa</source>
        <translation>ZO-ZuVa</translation>
    </message>
    <message>
        <source>Wireless router</source>
        <translation>무선 공유기</translation>
    </message>
    <message>
        <source>To change the module's own settings, connect this computer to the module's network and open its configuration page:</source>
        <translation>모듈 자체 설정을 바꾸려면 이 컴퓨터를 모듈의 네트워크에 연결한 뒤 구성 페이지를 여십시오:</translation>
    </message>
    <message>
        <source>ZO-ZuVa Setup Guide</source>
        <translation>ZO-ZuVa 설정 안내</translation>
    </message>
    <message>
        <source>The programs of the screen %1 are now kept in the program file %2.</source>
        <translation>화면 %1의 프로그램은 이제 프로그램 파일 %2에 저장됩니다.</translation>
    </message>
    <message>
        <source>Controller Type:</source>
        <translation>컨트롤러 종류:</translation>
    </message>
    <message>
        <source>Display Specifications:</source>
        <translation>화면 규격:</translation>
    </message>
    <message>
        <source>Storage Volume/Effective Storage Volume:</source>
        <translation>저장 용량/유효 저장 용량:</translation>
    </message>
    <message>
        <source>Communication mode:</source>
        <translation>통신 방식:</translation>
    </message>
    <message>
        <source>Play File:</source>
        <translation>재생 파일:</translation>
    </message>
    <message>
        <source>No serial port</source>
        <translation>직렬 포트 없음</translation>
    </message>
    <message>
        <source>Serial:</source>
        <translation>직렬 포트:</translation>
    </message>
    <message>
        <source>,BaudRate:</source>
        <translation>,전송 속도:</translation>
    </message>
    <message>
        <source>,Screen No.:</source>
        <translation>,화면 번호:</translation>
    </message>
    <message>
        <source>,GPRS module type: </source>
        <translation>,GPRS 모듈 종류: </translation>
    </message>
    <message>
        <source>, The server IP address: </source>
        <translation>, 서버 IP 주소: </translation>
    </message>
    <message>
        <source>, The server port: </source>
        <translation>, 서버 포트: </translation>
    </message>
    <message>
        <source>, GPRS Terminal Number: </source>
        <translation>, GPRS 단말 번호: </translation>
    </message>
    <message>
        <source>, SIM number: </source>
        <translation>, SIM 번호: </translation>
    </message>
    <message>
        <source> IP Address: </source>
        <translation> IP 주소: </translation>
    </message>
    <message>
        <source>, Port: </source>
        <translation>, 포트: </translation>
    </message>
    <message>
        <source>, Subnet Mask: </source>
        <translation>, 서브넷 마스크: </translation>
    </message>
    <message>
        <source>, Gateway: </source>
        <translation>, 게이트웨이: </translation>
    </message>
    <message>
        <source>Direct link mode(AP)</source>
        <translation>직접 연결 모드(AP)</translation>
    </message>
    <message>
        <source>Fixed IP mode(STA)</source>
        <translation>고정 IP 모드(STA)</translation>
    </message>
    <message>
        <source>Zo-ZuVa</source>
        <translation>Zo-ZuVa</translation>
    </message>
    <message>
        <source>Dynamic Program</source>
        <translation>동적 프로그램</translation>
    </message>
    <message>
        <source>t</source>
        <translation>회</translation>
    </message>
    <message>
        <source>Play period</source>
        <translation>재생 기간</translation>
    </message>
    <message>
        <source>End</source>
        <comment>beginning or end of a period</comment>
        <translation>종료</translation>
    </message>
    <message>
        <source>Play time</source>
        <translation>재생 시간대</translation>
    </message>
    <message>
        <source>Week</source>
        <translation>요일</translation>
    </message>
    <message>
        <source>Play Weekly</source>
        <translation>요일별 재생</translation>
    </message>
    <message>
        <source>The begin date must be earlier than the end date!</source>
        <translation>시작 날짜는 종료 날짜보다 앞서야 합니다!</translation>
    </message>
    <message>
        <source>The begin time must be earlier than the end time!</source>
        <translation>시작 시간은 종료 시간보다 앞서야 합니다!</translation>
    </message>
    <message>
        <source>    The screen has a dynamic program, the program is set to dynamic programming, the original dynamic program will set the program back to normal. Continue?</source>
        <translation>    이 화면에는 이미 동적 프로그램이 있습니다. 이 프로그램을 동적으로 설정하면 기존 동적 프로그램은 일반 프로그램으로 돌아갑니다. 계속하시겠습니까?</translation>
    </message>
    <message>
        <source>The program contains the graphic area, please delete graphic area of the program, and then switch to font program type.</source>
        <translation>프로그램에 이미지/텍스트 영역이 있습니다. 먼저 이미지/텍스트 영역을 삭제한 뒤 글꼴 프로그램으로 전환하십시오.</translation>
    </message>
    <message>
        <source>The program contains the font area, please delete font area of the program, and then switch to graphic program type.</source>
        <translation>프로그램에 글꼴 영역이 있습니다. 먼저 글꼴 영역을 삭제한 뒤 그래픽 프로그램으로 전환하십시오.</translation>
    </message>
    <message>
        <source>Border</source>
        <translation>테두리</translation>
    </message>
    <message>
        <source>Magic Border</source>
        <translation>매직 테두리</translation>
    </message>
    <message>
        <source>Display method</source>
        <translation>표시 방식</translation>
    </message>
    <message>
        <source>Moving speed</source>
        <translation>이동 속도</translation>
    </message>
    <message>
        <source>Move steps</source>
        <translation>이동 간격</translation>
    </message>
    <message>
        <source>Suit</source>
        <translation>다색</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>사용자 지정</translation>
    </message>
    <message>
        <source>Style</source>
        <translation>스타일</translation>
    </message>
    <message>
        <source>实线边框</source>
        <translation>실선 테두리</translation>
    </message>
    <message>
        <source>虚线边框</source>
        <translation>점선 테두리</translation>
    </message>
    <message>
        <source>自定义</source>
        <translation>사용자 지정</translation>
    </message>
    <message>
        <source>Border picture</source>
        <translation>테두리 그림</translation>
    </message>
    <message>
        <source>Pictures Files (*.bmp)</source>
        <translation>그림 파일 (*.bmp)</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>표시</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>속도</translation>
    </message>
    <message>
        <source>Clear method</source>
        <translation>지우기 방식</translation>
    </message>
    <message>
        <source>Line mode</source>
        <translation>줄 모드</translation>
    </message>
    <message>
        <source>Single-line</source>
        <translation>한 줄</translation>
    </message>
    <message>
        <source>Multi-line</source>
        <translation>여러 줄</translation>
    </message>
    <message>
        <source>Line break</source>
        <translation>줄 바꿈</translation>
    </message>
    <message>
        <source>手动换行</source>
        <translation>수동 줄 바꿈</translation>
    </message>
    <message>
        <source>自动换行</source>
        <translation>자동 줄 바꿈</translation>
    </message>
    <message>
        <source>Line spacing</source>
        <translation>줄 간격</translation>
    </message>
    <message>
        <source>Subtitle</source>
        <translation>자막</translation>
    </message>
    <message>
        <source>Running state</source>
        <translation>실행 상태</translation>
    </message>
    <message>
        <source>State</source>
        <translation>상태</translation>
    </message>
    <message>
        <source>Automatic cycle show</source>
        <translation>자동 반복 표시</translation>
    </message>
    <message>
        <source>Finally page stay in finished</source>
        <translation>표시 후 마지막 페이지에 머무름</translation>
    </message>
    <message>
        <source>Overtime not update delete this information</source>
        <translation>시간 초과까지 갱신되지 않으면 이 정보 삭제</translation>
    </message>
    <message>
        <source>Time out(Seconds)</source>
        <translation>시간 초과(초)</translation>
    </message>
    <message>
        <source>Data type</source>
        <translation>데이터 종류</translation>
    </message>
    <message>
        <source>Font format</source>
        <translation>글꼴 형식</translation>
    </message>
    <message>
        <source>Dot matrix format</source>
        <translation>도트 매트릭스 형식</translation>
    </message>
    <message>
        <source>Number of pages</source>
        <translation>페이지 수</translation>
    </message>
    <message>
        <source>Update dynamic information</source>
        <translation>동적 정보 갱신</translation>
    </message>
    <message>
        <source>Voice</source>
        <translation>음성</translation>
    </message>
    <message>
        <source>Play voice</source>
        <translation>음성 재생</translation>
    </message>
    <message>
        <source>Voice type</source>
        <translation>음성 종류</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>음량</translation>
    </message>
    <message>
        <source>Play area information</source>
        <translation>영역 정보 재생</translation>
    </message>
    <message>
        <source>Play the following</source>
        <translation>다음 내용 재생</translation>
    </message>
    <message>
        <source>Play times</source>
        <translation>재생 횟수</translation>
    </message>
    <message>
        <source>Sensor</source>
        <translation>센서</translation>
    </message>
    <message>
        <source>Sensor type</source>
        <translation>센서 종류</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>단위</translation>
    </message>
    <message>
        <source>Value type</source>
        <translation>값 형식</translation>
    </message>
    <message>
        <source>Correction</source>
        <translation>보정</translation>
    </message>
    <message>
        <source>Alarm</source>
        <translation>경보</translation>
    </message>
    <message>
        <source>Condition</source>
        <translation>조건</translation>
    </message>
    <message>
        <source>Threshold</source>
        <translation>임계값</translation>
    </message>
    <message>
        <source>Normal color</source>
        <translation>정상 색상</translation>
    </message>
    <message>
        <source>Threshold Color</source>
        <translation>임계값 색상</translation>
    </message>
    <message>
        <source>Static text</source>
        <translation>고정 텍스트</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>글꼴</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>크기</translation>
    </message>
    <message>
        <source>Text color</source>
        <translation>글자 색상</translation>
    </message>
    <message>
        <source>默认</source>
        <translation>기본</translation>
    </message>
    <message>
        <source>分贝</source>
        <translation>데시벨</translation>
    </message>
    <message>
        <source>整数型</source>
        <translation>정수</translation>
    </message>
    <message>
        <source>小于</source>
        <translation>미만</translation>
    </message>
    <message>
        <source>大于</source>
        <translation>초과</translation>
    </message>
    <message>
        <source>Random</source>
        <translation>무작위</translation>
    </message>
    <message>
        <source>Continuous move up</source>
        <translation>연속 위로 이동</translation>
    </message>
    <message>
        <source>Snowing</source>
        <translation>눈 내림</translation>
    </message>
    <message>
        <source>Bubbling</source>
        <translation>거품</translation>
    </message>
    <message>
        <source>Middle Out</source>
        <translation>가운데에서 바깥으로</translation>
    </message>
    <message>
        <source>Moved Around</source>
        <translation>사방에서 이동</translation>
    </message>
    <message>
        <source>Horizontal cross move</source>
        <translation>가로 교차 이동</translation>
    </message>
    <message>
        <source>Vertical cross move</source>
        <translation>세로 교차 이동</translation>
    </message>
    <message>
        <source>Scroll Closed</source>
        <translation>두루마리 닫기</translation>
    </message>
    <message>
        <source>Scroll Opened</source>
        <translation>두루마리 열기</translation>
    </message>
    <message>
        <source>Left Stretch</source>
        <translation>왼쪽으로 늘이기</translation>
    </message>
    <message>
        <source>Right Stretch</source>
        <translation>오른쪽으로 늘이기</translation>
    </message>
    <message>
        <source>Up Stretch</source>
        <translation>위로 늘이기</translation>
    </message>
    <message>
        <source>Down Stretch</source>
        <translation>아래로 늘이기</translation>
    </message>
    <message>
        <source>Left Laser</source>
        <translation>왼쪽 레이저</translation>
    </message>
    <message>
        <source>Right Laser</source>
        <translation>오른쪽 레이저</translation>
    </message>
    <message>
        <source>Up Laser</source>
        <translation>위쪽 레이저</translation>
    </message>
    <message>
        <source>Down Laser</source>
        <translation>아래쪽 레이저</translation>
    </message>
    <message>
        <source>Cross Curtain Left And Right</source>
        <translation>좌우 교차 커튼</translation>
    </message>
    <message>
        <source>Cross Curtain Up And Down</source>
        <translation>상하 교차 커튼</translation>
    </message>
    <message>
        <source>Curtain Scattered To The Left</source>
        <translation>왼쪽으로 흩어지는 커튼</translation>
    </message>
    <message>
        <source>Horizontal Blinds</source>
        <translation>가로 블라인드</translation>
    </message>
    <message>
        <source>Vertical Blinds</source>
        <translation>세로 블라인드</translation>
    </message>
    <message>
        <source>Curtain Left</source>
        <translation>왼쪽 커튼</translation>
    </message>
    <message>
        <source>Curtain Right</source>
        <translation>오른쪽 커튼</translation>
    </message>
    <message>
        <source>Curtain Up</source>
        <translation>위쪽 커튼</translation>
    </message>
    <message>
        <source>Curtain Down</source>
        <translation>아래쪽 커튼</translation>
    </message>
    <message>
        <source>Move To Center From Left And Right</source>
        <translation>좌우에서 가운데로</translation>
    </message>
    <message>
        <source>Split To Left And Right</source>
        <translation>가운데에서 좌우로</translation>
    </message>
    <message>
        <source>Move To Center From Up And Down</source>
        <translation>위아래에서 가운데로</translation>
    </message>
    <message>
        <source>Split To Up And Down</source>
        <translation>가운데에서 위아래로</translation>
    </message>
    <message>
        <source>Continuum Move Right</source>
        <translation>연속 오른쪽 이동</translation>
    </message>
    <message>
        <source>Continuum Move Down</source>
        <translation>연속 아래로 이동</translation>
    </message>
    <message>
        <source>Parameters Read-back</source>
        <translation>매개변수 다시 읽기</translation>
    </message>
    <message>
        <source>Write parameters</source>
        <translation>매개변수 쓰기</translation>
    </message>
    <message>
        <source>Export the Parameters</source>
        <translation>매개변수 내보내기</translation>
    </message>
    <message>
        <source>Export the Parameters to the screen List</source>
        <translation>매개변수를 화면 목록으로 내보내기</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Baudrate</source>
        <translation>전송 속도</translation>
    </message>
    <message>
        <source>Screen Color</source>
        <translation>화면 색상</translation>
    </message>
    <message>
        <source>Pixels</source>
        <translation>픽셀</translation>
    </message>
    <message>
        <source>Data Polarity</source>
        <translation>데이터 극성</translation>
    </message>
    <message>
        <source>OE Polarity</source>
        <translation>OE 극성</translation>
    </message>
    <message>
        <source>Line blanking time</source>
        <translation>라인 블랭킹 시간</translation>
    </message>
    <message>
        <source>Scanning Mode</source>
        <translation>스캔 방식</translation>
    </message>
    <message>
        <source>Scan configuration</source>
        <translation>스캔 구성</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>자동</translation>
    </message>
    <message>
        <source>Load controller on-screen reference information will be deleted all programs, clear timer switches to restore the maximum brightness, continue?</source>
        <translation>컨트롤러에 화면 매개변수를 쓰면 모든 프로그램이 삭제되고 예약 전원이 지워지며 최대 밝기로 복원됩니다. 계속하시겠습니까?</translation>
    </message>
    <message>
        <source>Set screen parameters using the serial port, please ensure that the computer serial port to connect online to connect only one screen, continue?</source>
        <translation>직렬 포트로 화면 매개변수를 설정합니다. 컴퓨터의 직렬 포트 회선에 화면이 하나만 연결되어 있는지 확인하십시오. 계속하시겠습니까?</translation>
    </message>
    <message>
        <source>Set the screen parameters</source>
        <translation>화면 매개변수 설정</translation>
    </message>
    <message>
        <source>Read the current screen parameters</source>
        <translation>현재 화면 매개변수 읽기</translation>
    </message>
    <message>
        <source>Continue to export the parameters to the screen list?</source>
        <translation>매개변수를 화면 목록으로 내보내시겠습니까?</translation>
    </message>
    <message>
        <source>Read out the current parameters and software of other screen displays a list of numbers (%s) there is a conflict,please modify the software screen number in the conflict, and then import the current screen parameters!</source>
        <translation>읽어 온 현재 매개변수의 화면 번호가 소프트웨어의 다른 화면(%s)과 충돌합니다. 소프트웨어에서 충돌하는 화면 번호를 수정한 다음 현재 화면 매개변수를 가져오십시오!</translation>
    </message>
    <message>
        <source>Export parameters successfully!</source>
        <translation>매개변수를 내보냈습니다!</translation>
    </message>
    <message>
        <source>Scan Configurations</source>
        <translation>스캔 구성</translation>
    </message>
    <message>
        <source>1/16</source>
        <translation>1/16</translation>
    </message>
    <message>
        <source>1/8</source>
        <translation>1/8</translation>
    </message>
    <message>
        <source>1/4</source>
        <translation>1/4</translation>
    </message>
    <message>
        <source>1/2</source>
        <translation>1/2</translation>
    </message>
    <message>
        <source>1/16 (%d)</source>
        <translation>1/16 (%d)</translation>
    </message>
    <message>
        <source>1/8 (%d)</source>
        <translation>1/8 (%d)</translation>
    </message>
    <message>
        <source>1/4 (%d)</source>
        <translation>1/4 (%d)</translation>
    </message>
    <message>
        <source>1/2 (%d)</source>
        <translation>1/2 (%d)</translation>
    </message>
    <message>
        <source>Static (%d)</source>
        <translation>정적 (%d)</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>메모</translation>
    </message>
    <message>
        <source>Automatic detection</source>
        <translation>자동 감지</translation>
    </message>
    <message>
        <source>Interval</source>
        <translation>간격</translation>
    </message>
    <message>
        <source>End</source>
        <comment>button that starts or stops a task</comment>
        <translation>종료</translation>
    </message>
    <message>
        <source>Manual Setup</source>
        <translation>수동 설정</translation>
    </message>
    <message>
        <source>Set Scan</source>
        <translation>스캔 설정</translation>
    </message>
    <message>
        <source>Quickly scan onfigurations</source>
        <translation>빠른 스캔 구성</translation>
    </message>
    <message>
        <source>Here only for popular configuration of three LED units for quickly scan!</source>
        <translation>여기에는 자주 쓰는 LED 유닛 보드 세 가지의 빠른 스캔 구성만 있습니다!</translation>
    </message>
    <message>
        <source>Set the screen scan parameters</source>
        <translation>화면 스캔 매개변수 설정</translation>
    </message>
    <message>
        <source>There are no scan configurations: the file "%1" is not in the program folder.</source>
        <translation>스캔 구성이 없습니다. 프로그램 폴더에 "%1" 파일이 없습니다.</translation>
    </message>
    <message>
        <source>The file "%1" holds no scan configurations.</source>
        <translation>"%1" 파일에 스캔 구성이 없습니다.</translation>
    </message>
    <message>
        <source>There are no scan configurations for the scanning mode %1.</source>
        <translation>스캔 방식 %1에는 스캔 구성이 없습니다.</translation>
    </message>
    <message>
        <source>The scan configuration file has no item for "%1".</source>
        <translation>스캔 구성 파일에 "%1" 항목이 없습니다.</translation>
    </message>
    <message>
        <source>Item %1 runs past the end of its section.</source>
        <translation>%1번째 항목이 해당 구역의 끝을 넘습니다.</translation>
    </message>
    <message>
        <source>The file ends before the section of scanning mode %1.</source>
        <translation>스캔 방식 %1 구역 앞에서 파일이 끝납니다.</translation>
    </message>
    <message>
        <source>The section of scanning mode %1 holds %2 bytes, more than the file has left.</source>
        <translation>스캔 방식 %1 구역이 %2바이트라고 되어 있으나 파일에 남은 길이보다 깁니다.</translation>
    </message>
    <message>
        <source>Scanning mode %1: %2</source>
        <translation>스캔 방식 %1: %2</translation>
    </message>
    <message>
        <source>The scan configuration file "%1" was refused: %2</source>
        <translation>스캔 구성 파일 "%1"을(를) 거부했습니다: %2</translation>
    </message>
    <message>
        <source>The file is larger than %1 MB.</source>
        <translation>파일이 %1MB보다 큽니다.</translation>
    </message>
    <message>
        <source>The scan configuration file "%1" could not be read: %2</source>
        <translation>스캔 구성 파일 "%1"을(를) 읽을 수 없습니다: %2</translation>
    </message>
    <message>
        <source>Data polarity switch (QV-M01, QV-M06)</source>
        <translation>데이터 극성 전환(QV-M01, QV-M06)</translation>
    </message>
    <message>
        <source>Switches the data polarity of QV-M01 and QV-M06 controllers</source>
        <translation>QV-M01 및 QV-M06 컨트롤러의 데이터 극성을 전환합니다</translation>
    </message>
    <message>
        <source>QV-M08 completed in about 10 seconds of data about polarity switching, data polarity switching, the data will take anti-show. Continue?</source>
        <translation>QV-M08은 약 10초 동안 데이터 극성을 전환합니다. 데이터 극성을 전환하면 데이터가 반전되어 표시됩니다. 계속하시겠습니까?</translation>
    </message>
    <message>
        <source>Sending the switch controller mode command</source>
        <translation>컨트롤러 모드 전환 명령 보내는 중</translation>
    </message>
    <message>
        <source>"%1" cannot be saved exactly as it is shown here. Saving changes: %2.</source>
        <translation>"%1"은(는) 여기에 표시된 그대로 저장할 수 없습니다. 저장하면 바뀌는 항목: %2.</translation>
    </message>
    <message>
        <source>text</source>
        <translation>텍스트</translation>
    </message>
    <message>
        <source>fonts, sizes and styles</source>
        <translation>글꼴, 크기 및 스타일</translation>
    </message>
    <message>
        <source>letter and word spacing</source>
        <translation>자간 및 단어 간격</translation>
    </message>
    <message>
        <source>colors</source>
        <translation>색</translation>
    </message>
    <message>
        <source>paragraph spacing, indents, alignment and line breaks</source>
        <translation>단락 간격, 들여쓰기, 정렬 및 줄 바꿈</translation>
    </message>
    <message>
        <source>lists</source>
        <translation>목록</translation>
    </message>
    <message>
        <source>tables</source>
        <translation>표</translation>
    </message>
    <message>
        <source>pictures</source>
        <translation>그림</translation>
    </message>
    <message>
        <source>other formatting</source>
        <translation>기타 서식</translation>
    </message>
    <message>
        <source>Save the text anyway?</source>
        <translation>그래도 텍스트를 저장하시겠습니까?</translation>
    </message>
    <message>
        <source>The file "%1" was changed by another program after the editor read it. Write this text over it?</source>
        <translation>편집기가 파일 "%1"을(를) 읽은 후 다른 프로그램이 변경했습니다. 이 텍스트로 덮어쓰시겠습니까?</translation>
    </message>
    <message>
        <source>The controller reports the controller type code %1, which no controller type has; nothing was exported.</source>
        <translation>컨트롤러가 보고한 컨트롤러 유형 코드 %1에 해당하는 컨트롤러 유형이 없습니다. 아무것도 내보내지 않았습니다.</translation>
    </message>
    <message>
        <source>A screen of %1 x %2 does not fit the controller type %3 (width %4 to %5, height %6 to %7); nothing was exported.</source>
        <translation>%1 x %2 화면은 컨트롤러 유형 %3에 맞지 않습니다(너비 %4~%5, 높이 %6~%7). 아무것도 내보내지 않았습니다.</translation>
    </message>
    <message>
        <source>The screen "%1" has a size of %2 x %3: no program can be made for it.</source>
        <translation>화면 "%1"의 크기가 %2 x %3입니다. 이 화면용 프로그램을 만들 수 없습니다.</translation>
    </message>
    <message>
        <source>The parameters shown were read from the controller of the screen "%1": select that screen to export them.</source>
        <translation>표시된 매개변수는 화면 "%1"의 컨트롤러에서 읽은 것입니다. 내보내려면 그 화면을 선택하십시오.</translation>
    </message>
    <message>
        <source>The controller type %1 does not offer the color type "%2"; nothing was exported.</source>
        <translation>컨트롤러 유형 %1은(는) 색상 유형 "%2"을(를) 지원하지 않습니다. 아무것도 내보내지 않았습니다.</translation>
    </message>
    <message>
        <source>The screen "%1" has a size of %2 x %3: no start logo can be made for it.</source>
        <translation>화면 "%1"의 크기가 %2 x %3입니다. 이 화면용 시작 로고를 만들 수 없습니다.</translation>
    </message>
    <message>
        <source>The ZI-DIRA server was not started: its port %1 in "%2" is not a port from 1 to 65535.</source>
        <translation>ZI-DIRA 서버를 시작하지 않았습니다. "%2"의 포트 %1은(는) 1에서 65535 사이의 포트가 아닙니다.</translation>
    </message>
    <message>
        <source>Parameters Setting</source>
        <translation>매개변수 설정</translation>
    </message>
    <message>
        <source>Add Group</source>
        <translation>그룹 추가</translation>
    </message>
    <message>
        <source>Add Child Group</source>
        <translation>하위 그룹 추가</translation>
    </message>
    <message>
        <source>Add Screen</source>
        <translation>화면 추가</translation>
    </message>
    <message>
        <source>Rename Group</source>
        <translation>그룹 이름 바꾸기</translation>
    </message>
    <message>
        <source>Save Paras as File</source>
        <translation>매개변수를 파일로 저장</translation>
    </message>
    <message>
        <source>Import Paras from File</source>
        <translation>파일에서 매개변수 가져오기</translation>
    </message>
    <message>
        <source>Group name</source>
        <translation>그룹 이름</translation>
    </message>
    <message>
        <source>Enter a group name</source>
        <translation>그룹 이름을 입력하십시오</translation>
    </message>
    <message>
        <source>DefaultGroup</source>
        <translation>기본그룹</translation>
    </message>
    <message>
        <source>The software just support up to %d -level group!</source>
        <translation>소프트웨어는 최대 %d단계 그룹까지만 지원합니다!</translation>
    </message>
    <message>
        <source>The system supports up to %d screens!</source>
        <translation>시스템은 최대 %d개의 화면을 지원합니다!</translation>
    </message>
    <message>
        <source>Screen %1 is communicating with its controller; it can be deleted when that has ended.</source>
        <translation>화면 %1이(가) 컨트롤러와 통신 중입니다. 통신이 끝난 뒤에 삭제할 수 있습니다.</translation>
    </message>
    <message>
        <source>Continue to delete the screen?</source>
        <translation>화면을 삭제하시겠습니까?</translation>
    </message>
    <message>
        <source>Continue to delete the group and all the screens in this group?</source>
        <translation>그룹과 그룹 안의 모든 화면을 삭제하시겠습니까?</translation>
    </message>
    <message>
        <source>The screen list could not be saved; the change is kept until the program ends.</source>
        <translation>화면 목록을 저장할 수 없습니다. 변경 내용은 프로그램이 끝날 때까지 유지됩니다.</translation>
    </message>
    <message>
        <source>The current model, the computer serial port can only connect a screen!</source>
        <translation>현재 모드에서는 컴퓨터 직렬 포트에 화면을 하나만 연결할 수 있습니다!</translation>
    </message>
    <message>
        <source>QV fourth-generation network controller supports the full range of cross-Internet transfer (server mode)!</source>
        <translation>QV 4세대 네트워크 컨트롤러는 인터넷을 통한 전송을 모두 지원합니다(서버 모드)!</translation>
    </message>
    <message>
        <source>Screen parameters</source>
        <translation>화면 매개변수</translation>
    </message>
    <message>
        <source>Display optimization</source>
        <translation>디스플레이 최적화</translation>
    </message>
    <message>
        <source>Controller type</source>
        <translation>컨트롤러 유형</translation>
    </message>
    <message>
        <source>Memory</source>
        <translation>메모리</translation>
    </message>
    <message>
        <source>MBytes</source>
        <translation>MB</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>위치</translation>
    </message>
    <message>
        <source>Communication mode</source>
        <translation>통신 방식</translation>
    </message>
    <message>
        <source>Color type</source>
        <translation>색상 유형</translation>
    </message>
    <message>
        <source>Pixel order</source>
        <translation>픽셀 순서</translation>
    </message>
    <message>
        <source>I  (R+G)</source>
        <translation>I  (빨강+초록)</translation>
    </message>
    <message>
        <source>II (G+R)</source>
        <translation>II (초록+빨강)</translation>
    </message>
    <message>
        <source>Data polarity</source>
        <translation>데이터 극성</translation>
    </message>
    <message>
        <source>OE polarity</source>
        <translation>OE 극성</translation>
    </message>
    <message>
        <source>Data flow</source>
        <translation>데이터 흐름</translation>
    </message>
    <message>
        <source>Row order</source>
        <translation>행 순서</translation>
    </message>
    <message>
        <source>Scan frequency</source>
        <translation>스캔 주파수</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>기본값</translation>
    </message>
    <message>
        <source>Line blanking</source>
        <translation>라인 블랭킹</translation>
    </message>
    <message>
        <source>Serial port</source>
        <translation>직렬 포트</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>포트</translation>
    </message>
    <message>
        <source>Baud rate</source>
        <translation>전송 속도</translation>
    </message>
    <message>
        <source>Controller performance</source>
        <translation>컨트롤러 성능</translation>
    </message>
    <message>
        <source>To toggle mouse wheel to quickly modify</source>
        <translation>마우스 휠을 돌려 빠르게 변경할 수 있습니다</translation>
    </message>
    <message>
        <source>Left click once to increase / decrease of 8; toggle mouse wheel, rapid changes</source>
        <translation>한 번 클릭하면 8씩 늘거나 줄고, 마우스 휠을 돌리면 빠르게 바뀝니다</translation>
    </message>
    <message>
        <source>Default Negative; for different cell board, the reverse when the information is displayed, select the positive polarity should be</source>
        <translation>기본값은 음극성입니다. 유닛 보드에 따라 표시 내용이 반전되면 양극성을 선택하십시오</translation>
    </message>
    <message>
        <source>Default low effective; for different cell board, the screen brightness when there is low, should be chosen high effective</source>
        <translation>기본값은 로우 액티브입니다. 유닛 보드에 따라 화면이 어두우면 하이 액티브를 선택하십시오</translation>
    </message>
    <message>
        <source>For QV-H/D Series, not only in the PC software on the correct choice of OE polarity, must be in</source>
        <translation>QV-H/D 시리즈는 PC 소프트웨어에서 OE 극성을 올바르게 선택할 뿐 아니라</translation>
    </message>
    <message>
        <source>LED controller corresponding to the correct polarity jumpers choose to complete OE</source>
        <translation>LED 컨트롤러에서도 해당 OE 극성 점퍼를 올바르게 설정해야 합니다</translation>
    </message>
    <message>
        <source>The highest default frequency; lower frequency scanning points can enhance the signal cascade of transmission capacity, but will also reduce</source>
        <translation>기본값은 최고 주파수입니다. 스캔 주파수를 낮추면 신호 캐스케이드 전송 능력이 좋아지지만 다음도 낮아집니다</translation>
    </message>
    <message>
        <source>Frame rate, can cause serious screen flashing</source>
        <translation>프레임 속도가 낮아져 화면이 심하게 깜박일 수 있습니다</translation>
    </message>
    <message>
        <source>The default is normal; +1 and -1 options for the different modules of the early adapter board, When the screen displayed the wrong lines</source>
        <translation>기본값은 보통입니다. +1과 -1은 초기 어댑터 보드의 다른 모듈용 옵션으로, 화면에 줄이 어긋나게 표시될 때</translation>
    </message>
    <message>
        <source>Please select the right +1/-1 option</source>
        <translation>알맞은 +1/-1 옵션을 선택하십시오</translation>
    </message>
    <message>
        <source>The default is normal; for individual unit board, when there are rows of information screen ghosting</source>
        <translation>기본값은 보통입니다. 일부 유닛 보드에서 화면에 줄 잔상이 생길 때</translation>
    </message>
    <message>
        <source>Options lengthening line blanking time, or long line blanking time to resolve</source>
        <translation>라인 블랭킹 시간을 늘리거나 긴 라인 블랭킹 시간을 선택해 해결하십시오</translation>
    </message>
    <message>
        <source>The programs of screen %1 do not fit its new parameters; it starts with a new program document. Its old programs are kept in %2.</source>
        <translation>화면 %1의 프로그램이 새 매개변수에 맞지 않아 새 프로그램 문서로 시작합니다. 이전 프로그램은 %2에 보관됩니다.</translation>
    </message>
    <message>
        <source>The program document %1 of screen %2 does not fit the screen's new parameters and could not be set aside; the screen keeps it.</source>
        <translation>화면 %2의 프로그램 문서 %1이(가) 화면의 새 매개변수에 맞지 않지만 따로 보관할 수 없어 화면이 계속 사용합니다.</translation>
    </message>
    <message>
        <source>The command is too long for one frame</source>
        <translation>명령이 너무 길어 한 프레임에 들어가지 않습니다</translation>
    </message>
    <message>
        <source>The picture "%1" cannot be decoded.</source>
        <translation>그림 "%1"을(를) 디코딩할 수 없습니다.</translation>
    </message>
    <message>
        <source>The program "%1" was not sent: its last changes could not be saved.</source>
        <translation>프로그램 "%1"을(를) 보내지 않았습니다: 마지막 변경 내용을 저장할 수 없습니다.</translation>
    </message>
    <message>
        <source>%1 refused: %2</source>
        <translation>%1 거부됨: %2</translation>
    </message>
    <message>
        <source>The zones "%1" and "%2" of the program "%3" overlap.</source>
        <translation>프로그램 "%3"의 영역 "%1"과(와) "%2"이(가) 겹칩니다.</translation>
    </message>
    <message>
        <source>Please select a program in the project tree first.</source>
        <translation>먼저 프로젝트 트리에서 프로그램을 선택하십시오.</translation>
    </message>
    <message>
        <source>The text is refused: reading and laying it out took more than %1 s of work, the limit.</source>
        <translation>텍스트가 거부되었습니다: 읽고 배치하는 작업이 한도인 %1초를 넘었습니다.</translation>
    </message>
    <message>
        <source>The text is refused: decoding the pictures it names took more than %1 s of work, the limit.</source>
        <translation>텍스트가 거부되었습니다: 텍스트가 가리키는 그림을 디코딩하는 작업이 한도인 %1초를 넘었습니다.</translation>
    </message>
    <message>
        <source>The text is refused: reading and laying it out needed more than %1 MB of memory, the limit.</source>
        <translation>텍스트가 거부되었습니다: 읽고 배치하는 데 한도인 %1MB 이상의 메모리가 필요했습니다.</translation>
    </message>
    <message>
        <source>The text is refused: the text checker stopped while reading and laying it out.</source>
        <translation>텍스트가 거부되었습니다: 텍스트 검사기가 읽고 배치하는 도중 멈췄습니다.</translation>
    </message>
    <message>
        <source>The text is refused: it was not read and laid out within %1 s; the computer may be too busy.</source>
        <translation>텍스트가 거부되었습니다: %1초 안에 읽고 배치하지 못했습니다. 컴퓨터가 너무 바쁠 수 있습니다.</translation>
    </message>
    <message>
        <source>The text is refused: the text checker could not be started.</source>
        <translation>텍스트가 거부되었습니다: 텍스트 검사기를 시작할 수 없습니다.</translation>
    </message>
    <message>
        <source>The zone "%1" is not converted: its file "%2" cannot be shown. %3</source>
        <translation>영역 "%1"은(는) 변환되지 않았습니다: 파일 "%2"을(를) 표시할 수 없습니다. %3</translation>
    </message>
    <message>
        <source>The file "%1" is not opened. %2</source>
        <translation>파일 "%1"을(를) 열지 않았습니다. %2</translation>
    </message>
    <message>
        <source>"%1": %2</source>
        <translation>"%1": %2</translation>
    </message>
    <message>
        <source>The text is not shown for now: the text checker got no processor time for %1 s; the computer may be too busy. It is checked again when it is next needed.</source>
        <translation>텍스트를 지금은 표시하지 않습니다: 텍스트 검사기가 %1초 동안 프로세서 시간을 얻지 못했습니다. 컴퓨터가 너무 바쁠 수 있습니다. 다음에 필요할 때 다시 검사합니다.</translation>
    </message>
    <message>
        <source>The text is not shown for now: the text checker was ended by something else while it read the text. It is checked again when it is next needed.</source>
        <translation>텍스트를 지금은 표시하지 않습니다: 텍스트 검사기가 텍스트를 읽는 동안 다른 원인으로 종료되었습니다. 다음에 필요할 때 다시 검사합니다.</translation>
    </message>
    <message>
        <source>Parts of the text file %1 could not be read as text and are shown as replacement characters. Saving the changed text writes it as shown, and those parts of the file are lost.
Save the changed text? No closes the editor and leaves the file as it is.</source>
        <translation>텍스트 파일 %1의 일부를 텍스트로 읽을 수 없어 대체 문자로 표시했습니다. 변경한 텍스트를 저장하면 표시된 그대로 기록되며 파일의 해당 부분은 사라집니다.
변경한 텍스트를 저장하시겠습니까? [아니요]를 선택하면 편집기를 닫고 파일을 그대로 둡니다.</translation>
    </message>
    <message>
        <source>The pages of the zone "%1" (%2 x %3) come to more than the %4 bytes one transfer to the screen can carry.</source>
        <translation>영역 "%1"(%2 x %3)의 페이지가 화면으로의 한 번의 전송이 담을 수 있는 %4바이트를 넘습니다.</translation>
    </message>
    <message>
        <source>The value %1 of "%2" does not fit its field (%3 to %4).</source>
        <translation>"%2"의 값 %1이(가) 필드 범위(%3~%4)를 벗어납니다.</translation>
    </message>
    <message>
        <source>The value %1 of "%2" of %3 does not fit its field (%4 to %5).</source>
        <translation>%3의 "%2" 값 %1이(가) 필드 범위(%4~%5)를 벗어납니다.</translation>
    </message>
    <message>
        <source>the zone "%1"</source>
        <translation>영역 "%1"</translation>
    </message>
    <message>
        <source>the program "%1"</source>
        <translation>프로그램 "%1"</translation>
    </message>
    <message>
        <source>the screen "%1"</source>
        <translation>화면 "%1"</translation>
    </message>
    <message>
        <source>The zone "%1" (%2, %3, %4 x %5) lies outside the screen of %6 x %7 pixels.</source>
        <translation>영역 "%1"(%2, %3, %4 x %5)이(가) %6 x %7 픽셀 화면을 벗어납니다.</translation>
    </message>
    <message>
        <source>Files a zone shows</source>
        <translation>영역에 표시할 수 있는 파일</translation>
    </message>
    <message>
        <source>The file %1 cannot be shown in a zone: only text files (.txt, .txtf, .txts, .rtf) and pictures (.bmp, .jpg, .jpeg, .gif) can.</source>
        <translation>영역에 %1 파일을 표시할 수 없습니다. 텍스트 파일(.txt, .txtf, .txts, .rtf)과 그림(.bmp, .jpg, .jpeg, .gif)만 표시할 수 있습니다.</translation>
    </message>
    <message>
        <source>Page Count</source>
        <translation>페이지 수</translation>
    </message>
    <message>
        <source>The word spacing to adjust the contents of only selected</source>
        <translation>글자 간격 조정은 선택한 내용에만 적용됩니다</translation>
    </message>
    <message>
        <source>The text file %1 could not be created: %2</source>
        <translation>텍스트 파일 %1을(를) 만들 수 없습니다: %2</translation>
    </message>
    <message>
        <source>The text file %1 was not found. The editor starts with an empty text and makes the file when it closes.</source>
        <translation>텍스트 파일 %1을(를) 찾을 수 없습니다. 편집기는 빈 텍스트로 시작하고 닫을 때 파일을 만듭니다.</translation>
    </message>
    <message>
        <source>The text file %1 cannot be read: %2
It is not opened, so that nothing is written over it.</source>
        <translation>텍스트 파일 %1을(를) 읽을 수 없습니다: %2
덮어쓰지 않도록 파일을 열지 않습니다.</translation>
    </message>
    <message>
        <source>The text could not be saved to %1: %2
The text stays in the editor.</source>
        <translation>텍스트를 %1에 저장할 수 없습니다: %2
텍스트는 편집기에 남아 있습니다.</translation>
    </message>
    <message>
        <source>The text could not be saved to %1: %2
Close the editor without saving it? The text will be lost.</source>
        <translation>텍스트를 %1에 저장할 수 없습니다: %2
저장하지 않고 편집기를 닫으시겠습니까? 텍스트가 사라집니다.</translation>
    </message>
    <message>
        <source>Font of the text</source>
        <translation>텍스트 글꼴</translation>
    </message>
    <message>
        <source>Size of the text</source>
        <translation>텍스트 크기</translation>
    </message>
    <message>
        <source>Bold text</source>
        <translation>굵게</translation>
    </message>
    <message>
        <source>Italic text</source>
        <translation>기울임꼴</translation>
    </message>
    <message>
        <source>Underlined text</source>
        <translation>밑줄</translation>
    </message>
    <message>
        <source>Align the text left</source>
        <translation>텍스트 왼쪽 맞춤</translation>
    </message>
    <message>
        <source>Center the text</source>
        <translation>텍스트 가운데 맞춤</translation>
    </message>
    <message>
        <source>Align the text right</source>
        <translation>텍스트 오른쪽 맞춤</translation>
    </message>
    <message>
        <source>Color of the text</source>
        <translation>텍스트 색</translation>
    </message>
    <message>
        <source>Vertical position of the text</source>
        <translation>텍스트 세로 위치</translation>
    </message>
    <message>
        <source>Text at the top</source>
        <translation>텍스트 위쪽</translation>
    </message>
    <message>
        <source>Text in the middle</source>
        <translation>텍스트 가운데</translation>
    </message>
    <message>
        <source>Text at the bottom</source>
        <translation>텍스트 아래쪽</translation>
    </message>
    <message>
        <source>The text has been changed. Save it before closing?</source>
        <translation>텍스트가 변경되었습니다. 닫기 전에 저장하시겠습니까?</translation>
    </message>
    <message>
        <source>The file "%1" cannot be opened as a text of this editor.</source>
        <translation>파일 "%1"은(는) 이 편집기의 텍스트가 아니어서 열 수 없습니다.</translation>
    </message>
    <message>
        <source>The folder could not be created.</source>
        <translation>폴더를 만들 수 없습니다.</translation>
    </message>
    <message>
        <source>Table cells spanning more rows or columns than a table may hold were made smaller.</source>
        <translation>표가 담을 수 있는 것보다 많은 행이나 열에 걸친 표 셀을 줄였습니다.</translation>
    </message>
</context>
<context>
    <name>QGuiApplication</name>
    <message>
        <source>QT_LAYOUT_DIRECTION</source>
        <translation>LTR</translation>
    </message>
</context>
</TS>
