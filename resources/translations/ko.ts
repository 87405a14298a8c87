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
</context>
</TS>
