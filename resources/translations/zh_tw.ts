<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_TW" sourcelanguage="en">
<context>
    <name>Kestrova</name>
    <message>
        <source>Prompt</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>File</source>
        <translation>檔案</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>編輯</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>發送</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>語言</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>說明</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>結束</translation>
    </message>
    <message>
        <source>Are you sure you want to exit?</source>
        <translation>確定要結束嗎?</translation>
    </message>
    <message>
        <source>Continue to exit Kestrova 2016?</source>
        <translation>確定結束 Kestrova 2016 嗎?</translation>
    </message>
    <message>
        <source> Successfully!</source>
        <translation> 成功!</translation>
    </message>
    <message>
        <source>Successfully!</source>
        <translation>成功!</translation>
    </message>
    <message>
        <source> failed!</source>
        <translation> 失敗!</translation>
    </message>
    <message>
        <source>failed!</source>
        <translation>失敗!</translation>
    </message>
    <message>
        <source>Error:</source>
        <translation>錯誤:</translation>
    </message>
    <message>
        <source>ZI-DIRA server has started successfully! (IP:%s; port:%d)</source>
        <translation>ZI-DIRA 伺服器啟動成功! (IP:%s; 連接埠:%d)</translation>
    </message>
    <message>
        <source>ZI-DIRA server start failed! (IP:%s, Port:%d)</source>
        <translation>ZI-DIRA 伺服器啟動失敗! (IP:%s, 連接埠:%d)</translation>
    </message>
    <message>
        <source>Enter the IP address information is invalid, please re-enter!</source>
        <translation>輸入的IP位址無效，請重新輸入!</translation>
    </message>
    <message>
        <source>Program-</source>
        <translation>節目-</translation>
    </message>
    <message>
        <source>Shared Program</source>
        <translation>共享節目</translation>
    </message>
    <message>
        <source>%s controller supports a maximum %d program!</source>
        <translation>%s 控制器最多支援 %d 個節目!</translation>
    </message>
    <message>
        <source>%s controller, the largest single program to support %d zones</source>
        <translation>%s 控制器，單一節目最多支援 %d 個區域</translation>
    </message>
    <message>
        <source>The program has been shared lock, for editing,the canceled programs sharing</source>
        <translation>該節目已共享鎖定，如需編輯，請先取消節目共享</translation>
    </message>
    <message>
        <source>The current program for font program, you can not add graphic area.</source>
        <translation>當前節目為字庫節目，不能新增圖文區域。</translation>
    </message>
    <message>
        <source>The current program for graphic program, you can not add font graphic area.</source>
        <translation>當前節目為圖文節目，不能新增字庫區域。</translation>
    </message>
    <message>
        <source>Image/Text</source>
        <translation>圖文</translation>
    </message>
    <message>
        <source>Image/Text-</source>
        <translation>圖文-</translation>
    </message>
    <message>
        <source>Font-</source>
        <translation>字庫-</translation>
    </message>
    <message>
        <source>Temperature-</source>
        <translation>溫度-</translation>
    </message>
    <message>
        <source>Humidity-</source>
        <translation>濕度-</translation>
    </message>
    <message>
        <source>Noise-</source>
        <translation>噪音-</translation>
    </message>
    <message>
        <source>Dynamic</source>
        <translation>動態</translation>
    </message>
    <message>
        <source>Dynamic 2</source>
        <translation>動態2</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>文字</translation>
    </message>
    <message>
        <source>Temp.</source>
        <translation>溫度</translation>
    </message>
    <message>
        <source>Humidity</source>
        <translation>濕度</translation>
    </message>
    <message>
        <source>Noise</source>
        <translation>噪音</translation>
    </message>
    <message>
        <source>Temperature Zone</source>
        <translation>溫度區</translation>
    </message>
    <message>
        <source>Humidity Zone</source>
        <translation>濕度區</translation>
    </message>
    <message>
        <source>Noise Zone</source>
        <translation>噪音區</translation>
    </message>
    <message>
        <source>Dynamic Zone</source>
        <translation>動態區</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>自動</translation>
    </message>
    <message>
        <source>English</source>
        <translation>英語</translation>
    </message>
    <message>
        <source>Simplified Chinese</source>
        <translation>簡體中文</translation>
    </message>
    <message>
        <source>Traditional Chinese</source>
        <translation>繁體中文</translation>
    </message>
    <message>
        <source>Korean</source>
        <translation>韓語</translation>
    </message>
    <message>
        <source>Japanese</source>
        <translation>日語</translation>
    </message>
    <message>
        <source>French</source>
        <translation>法語</translation>
    </message>
    <message>
        <source>Russian</source>
        <translation>俄語</translation>
    </message>
    <message>
        <source>Thai</source>
        <translation>泰語</translation>
    </message>
    <message>
        <source>Arabic</source>
        <translation>阿拉伯語</translation>
    </message>
    <message>
        <source>German</source>
        <translation>德語</translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation>西班牙語</translation>
    </message>
    <message>
        <source>Portuguese</source>
        <translation>葡萄牙語</translation>
    </message>
    <message>
        <source>Vietnamese</source>
        <translation>越南語</translation>
    </message>
    <message>
        <source>Latvian</source>
        <translation>拉脫維亞語</translation>
    </message>
    <message>
        <source>Turn On</source>
        <translation>開屏</translation>
    </message>
    <message>
        <source>Turn Off</source>
        <translation>關屏</translation>
    </message>
    <message>
        <source>Correct Time</source>
        <translation>校時</translation>
    </message>
    <message>
        <source>Adjust Brightness</source>
        <translation>亮度調節</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>亮度</translation>
    </message>
    <message>
        <source>Timer for switch</source>
        <translation>定時開關屏</translation>
    </message>
    <message>
        <source>Lock Screen</source>
        <translation>鎖定屏幕</translation>
    </message>
    <message>
        <source>Unlock Screen</source>
        <translation>解鎖屏幕</translation>
    </message>
    <message>
        <source>Firmware Maintenance</source>
        <translation>韌體維護</translation>
    </message>
    <message>
        <source>Controller Reset</source>
        <translation>控制器重設</translation>
    </message>
    <message>
        <source>Monitor Devices</source>
        <translation>監測設備</translation>
    </message>
    <message>
        <source>Single Screen Mode</source>
        <translation>單屏模式</translation>
    </message>
    <message>
        <source>All Screens Mode</source>
        <translation>全部屏模式</translation>
    </message>
    <message>
        <source>Multi-screens Mode</source>
        <translation>多屏模式</translation>
    </message>
    <message>
        <source>Send Dynamic</source>
        <translation>發送動態</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>刪除</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>開啟</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>上移</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>下移</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>靠左</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>靠右</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>靠上</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>靠下</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>開始</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>暫停</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>關閉</translation>
    </message>
    <message>
        <source>Flicker</source>
        <translation>閃爍</translation>
    </message>
    <message>
        <source>Clockwise rotation</source>
        <translation>順時針旋轉</translation>
    </message>
    <message>
        <source>Counterclockwise rotation</source>
        <translation>逆時針旋轉</translation>
    </message>
    <message>
        <source>Flicker and clockwise rotation</source>
        <translation>閃爍並順時針旋轉</translation>
    </message>
    <message>
        <source>Flicker and counterclockwise rotation</source>
        <translation>閃爍並逆時針旋轉</translation>
    </message>
    <message>
        <source>Colors alternating</source>
        <translation>顏色交替</translation>
    </message>
    <message>
        <source>Static</source>
        <translation>靜止</translation>
    </message>
    <message>
        <source>1(Fastest)</source>
        <translation>1(最快)</translation>
    </message>
    <message>
        <source>24(Slowest)</source>
        <translation>24(最慢)</translation>
    </message>
    <message>
        <source>Direct show</source>
        <translation>直接顯示</translation>
    </message>
    <message>
        <source>Move Left</source>
        <translation>左移</translation>
    </message>
    <message>
        <source>Move Right</source>
        <translation>右移</translation>
    </message>
    <message>
        <source>Move Up</source>
        <translation>上移</translation>
    </message>
    <message>
        <source>Move Down</source>
        <translation>下移</translation>
    </message>
    <message>
        <source>Continuous move left</source>
        <translation>連續左移</translation>
    </message>
    <message>
        <source>Single color</source>
        <translation>單色</translation>
    </message>
    <message>
        <source>Two colors</source>
        <translation>雙色</translation>
    </message>
    <message>
        <source>Three colors</source>
        <translation>三色</translation>
    </message>
    <message>
        <source>Degrees Celsius</source>
        <translation>攝氏度</translation>
    </message>
    <message>
        <source>Degree Fahrenheit</source>
        <translation>華氏度</translation>
    </message>
    <message>
        <source>Relative humidity(%RH)</source>
        <translation>相對濕度(%RH)</translation>
    </message>
    <message>
        <source>Integer</source>
        <translation>整數</translation>
    </message>
    <message>
        <source>Float</source>
        <translation>小數</translation>
    </message>
    <message>
        <source>Less than</source>
        <translation>小於</translation>
    </message>
    <message>
        <source>Greater than</source>
        <translation>大於</translation>
    </message>
    <message>
        <source>Negative</source>
        <translation>負</translation>
    </message>
    <message>
        <source>Positive</source>
        <translation>正</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>低</translation>
    </message>
    <message>
        <source>High</source>
        <translation>高</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>正常</translation>
    </message>
    <message>
        <source>Mirror</source>
        <translation>鏡像</translation>
    </message>
    <message>
        <source>Mode1</source>
        <translation>模式1</translation>
    </message>
    <message>
        <source>Mode2</source>
        <translation>模式2</translation>
    </message>
    <message>
        <source>Indoor (0.0)</source>
        <translation>室內 (0.0)</translation>
    </message>
    <message>
        <source>Outdoor P10 (2.8)</source>
        <translation>戶外 P10 (2.8)</translation>
    </message>
    <message>
        <source>Outdoor P16 (2.9)</source>
        <translation>戶外 P16 (2.9)</translation>
    </message>
    <message>
        <source>Serial communication</source>
        <translation>串列埠通訊</translation>
    </message>
    <message>
        <source>Network Communication</source>
        <translation>網路通訊</translation>
    </message>
    <message>
        <source>Network communication</source>
        <translation>網路通訊</translation>
    </message>
    <message>
        <source>GPRS Communication</source>
        <translation>GPRS通訊</translation>
    </message>
    <message>
        <source>GPRS communication</source>
        <translation>GPRS通訊</translation>
    </message>
    <message>
        <source>USB storage device</source>
        <translation>USB隨身碟</translation>
    </message>
    <message>
        <source>WiFi communication</source>
        <translation>WiFi通訊</translation>
    </message>
</context>
</TS>
