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
        <translation>鎖定螢幕</translation>
    </message>
    <message>
        <source>Unlock Screen</source>
        <translation>解鎖螢幕</translation>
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
        <comment>button that starts or stops a task</comment>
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
    <message>
        <source>Project</source>
        <translation>專案</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>屬性</translation>
    </message>
    <message>
        <source>Commands</source>
        <translation>命令</translation>
    </message>
    <message>
        <source> Setup</source>
        <translation> 設定</translation>
    </message>
    <message>
        <source>Control</source>
        <translation>控制</translation>
    </message>
    <message>
        <source>Send Mode</source>
        <translation>發送模式</translation>
    </message>
    <message>
        <source>Program</source>
        <translation>節目</translation>
    </message>
    <message>
        <source>New Program file</source>
        <translation>新增節目檔案</translation>
    </message>
    <message>
        <source>Open Program file</source>
        <translation>開啟節目檔案</translation>
    </message>
    <message>
        <source>Program file Save As</source>
        <translation>節目檔案另存新檔</translation>
    </message>
    <message>
        <source>General Program</source>
        <translation>一般節目</translation>
    </message>
    <message>
        <source>Image/Text Zone</source>
        <translation>圖文區</translation>
    </message>
    <message>
        <source>Fonts Zone</source>
        <translation>字庫區</translation>
    </message>
    <message>
        <source>Delete Zone</source>
        <translation>刪除區域</translation>
    </message>
    <message>
        <source>Set Screen Parameters</source>
        <translation>螢幕參數設定</translation>
    </message>
    <message>
        <source>Font configuration</source>
        <translation>字庫設定</translation>
    </message>
    <message>
        <source>Start LOGO configuration</source>
        <translation>開機LOGO設定</translation>
    </message>
    <message>
        <source>Sensors Configurations</source>
        <translation>感測器設定</translation>
    </message>
    <message>
        <source>Screen Encryption</source>
        <translation>螢幕加密</translation>
    </message>
    <message>
        <source>Delete All Dynamic Zone</source>
        <translation>刪除所有動態區</translation>
    </message>
    <message>
        <source>Delete the Class 2 dynamic area</source>
        <translation>刪除第二類動態區</translation>
    </message>
    <message>
        <source>Reset Screen Parameters</source>
        <translation>重設螢幕參數</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>格式化</translation>
    </message>
    <message>
        <source>Check the screen state</source>
        <translation>檢查螢幕狀態</translation>
    </message>
    <message>
        <source>Read File Test</source>
        <translation>讀取檔案測試</translation>
    </message>
    <message>
        <source>Software User Manual</source>
        <translation>軟體使用手冊</translation>
    </message>
    <message>
        <source>Release Notes</source>
        <translation>版本說明</translation>
    </message>
    <message>
        <source>User Tips</source>
        <translation>使用技巧</translation>
    </message>
    <message>
        <source>USB Device User Guide</source>
        <translation>USB隨身碟使用指南</translation>
    </message>
    <message>
        <source>Fonts</source>
        <translation>字庫</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>溫度</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>移動</translation>
    </message>
    <message>
        <source>New</source>
        <translation>新增</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>另存新檔</translation>
    </message>
    <message>
        <source>Dynamic 2 properties</source>
        <translation>動態2屬性</translation>
    </message>
    <message>
        <source>Delete the selected objects</source>
        <translation>刪除所選物件</translation>
    </message>
    <message>
        <source>Sharing the program</source>
        <translation>共享節目</translation>
    </message>
    <message>
        <source>The program unshared</source>
        <translation>取消節目共享</translation>
    </message>
    <message>
        <source>Delete the shared program</source>
        <translation>刪除共享節目</translation>
    </message>
    <message>
        <source>Static Preview</source>
        <translation>靜態預覽</translation>
    </message>
    <message>
        <source>Dynamic Preview</source>
        <translation>動態預覽</translation>
    </message>
    <message>
        <source>Switch on the current screen</source>
        <translation>開啟目前螢幕</translation>
    </message>
    <message>
        <source>Switch off the current screen</source>
        <translation>關閉目前螢幕</translation>
    </message>
    <message>
        <source>Adjust current screen brightness</source>
        <translation>調節目前螢幕亮度</translation>
    </message>
    <message>
        <source>Send the programs of current screen</source>
        <translation>發送目前螢幕的節目</translation>
    </message>
    <message>
        <source>Switch on all the screens</source>
        <translation>開啟所有螢幕</translation>
    </message>
    <message>
        <source>Switch off all the screens</source>
        <translation>關閉所有螢幕</translation>
    </message>
    <message>
        <source>Adjust brightness of all the screens</source>
        <translation>調節所有螢幕亮度</translation>
    </message>
    <message>
        <source>Correct time of all the screens</source>
        <translation>校正所有螢幕時間</translation>
    </message>
    <message>
        <source>Send the programs of all the screens</source>
        <translation>發送所有螢幕的節目</translation>
    </message>
    <message>
        <source>Switch on the selected screens</source>
        <translation>開啟所選螢幕</translation>
    </message>
    <message>
        <source>Switch off the selected screens</source>
        <translation>關閉所選螢幕</translation>
    </message>
    <message>
        <source>Adjust brightness of the selected screens</source>
        <translation>調節所選螢幕亮度</translation>
    </message>
    <message>
        <source>Correct time of the selected screens</source>
        <translation>校正所選螢幕時間</translation>
    </message>
    <message>
        <source>Send the programs of the selected screens</source>
        <translation>發送所選螢幕的節目</translation>
    </message>
    <message>
        <source>Lock Program</source>
        <translation>鎖定節目</translation>
    </message>
    <message>
        <source>Unlock Program</source>
        <translation>解鎖節目</translation>
    </message>
    <message>
        <source>Screen group</source>
        <translation>螢幕群組</translation>
    </message>
    <message>
        <source>Screens</source>
        <translation>螢幕數</translation>
    </message>
    <message>
        <source>Screen</source>
        <translation>螢幕</translation>
    </message>
    <message>
        <source>Screen name</source>
        <translation>螢幕名稱</translation>
    </message>
    <message>
        <source>Controller</source>
        <translation>控制器</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>寬度</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>高度</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>顏色</translation>
    </message>
    <message>
        <source>Communication</source>
        <translation>通訊方式</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>位址</translation>
    </message>
    <message>
        <source>Programs</source>
        <translation>節目數</translation>
    </message>
    <message>
        <source>Order Play</source>
        <translation>依次數播放</translation>
    </message>
    <message>
        <source>Time Play</source>
        <translation>依時長播放</translation>
    </message>
    <message>
        <source>Always</source>
        <translation>長期有效</translation>
    </message>
    <message>
        <source>Program name</source>
        <translation>節目名稱</translation>
    </message>
    <message>
        <source>Program type</source>
        <translation>節目類型</translation>
    </message>
    <message>
        <source>Graphic program</source>
        <translation>圖文節目</translation>
    </message>
    <message>
        <source>Font program</source>
        <translation>字庫節目</translation>
    </message>
    <message>
        <source>Kind</source>
        <translation>類別</translation>
    </message>
    <message>
        <source>Zones</source>
        <translation>區域數</translation>
    </message>
    <message>
        <source>Play mode</source>
        <translation>播放方式</translation>
    </message>
    <message>
        <source>Play aging</source>
        <translation>播放有效期</translation>
    </message>
    <message>
        <source>Zone name</source>
        <translation>區域名稱</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>檔案數</translation>
    </message>
    <message>
        <source>%1 send task(s) are still running and will be stopped.</source>
        <translation>仍有 %1 個發送工作正在執行，將被停止。</translation>
    </message>
    <message>
        <source>The controller type catalogue could not be read.</source>
        <translation>無法讀取控制器類型目錄。</translation>
    </message>
    <message>
        <source>The program folder %1 cannot be written. Settings and documents will not be saved.</source>
        <translation>無法寫入程式資料夾 %1，設定與文件將不會被儲存。</translation>
    </message>
    <message>
        <source>The settings file could not be written: %1</source>
        <translation>無法寫入設定檔: %1</translation>
    </message>
    <message>
        <source>ZI-DIRA server has started successfully! (IP:%1; port:%2)</source>
        <translation>ZI-DIRA 伺服器啟動成功! (IP:%1; 連接埠:%2)</translation>
    </message>
    <message>
        <source>ZI-DIRA server start failed! (IP:%1, Port:%2)</source>
        <translation>ZI-DIRA 伺服器啟動失敗! (IP:%1, 連接埠:%2)</translation>
    </message>
    <message>
        <source>The program %s overlap within the zone, please re-edit!</source>
        <translation>節目 %s 內的區域有重疊，請重新編輯!</translation>
    </message>
    <message>
        <source>The selected area within the overlap on this program,please re-edit!</source>
        <translation>該節目中所選區域有重疊，請重新編輯!</translation>
    </message>
    <message>
        <source>The selected area within the overlap on this screen,please re-edit!</source>
        <translation>該螢幕中所選區域有重疊，請重新編輯!</translation>
    </message>
    <message>
        <source>At least one program under the screen, sure to empty the program information?</source>
        <translation>螢幕下至少要保留一個節目，確定要清空節目資訊嗎?</translation>
    </message>
    <message>
        <source>Continue to delete this item?</source>
        <translation>確定要刪除該項嗎?</translation>
    </message>
    <message>
        <source>Continue to delete this shared program?</source>
        <translation>確定要刪除該共享節目嗎?</translation>
    </message>
    <message>
        <source>Before the program were shared, we recommend that you modify the name of the program name for the eye-catching.</source>
        <translation>共享節目之前，建議您修改節目名稱，使其醒目易辨。</translation>
    </message>
    <message>
        <source>Select the same parameters sceen</source>
        <translation>選擇參數相同的螢幕</translation>
    </message>
    <message>
        <source>Screen list</source>
        <translation>螢幕清單</translation>
    </message>
    <message>
        <source>Select all</source>
        <translation>全選</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>選擇</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>確定</translation>
    </message>
    <message>
        <source>Project Files (*.pj)</source>
        <translation>專案檔案 (*.pj)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>所有檔案 (*)</translation>
    </message>
    <message>
        <source>The program file %1 is already used by the screen %2. Two screens cannot keep their programs in one file, please select another file.</source>
        <translation>節目檔案 %1 已被螢幕 %2 使用。兩個螢幕不能將節目儲存在同一個檔案中，請選擇其他檔案。</translation>
    </message>
    <message>
        <source>Continue to create full new program for %s ?</source>
        <translation>確定要為 %s 新增全部節目嗎?</translation>
    </message>
    <message>
        <source>The program file %1 holds the programs of the screen %2. Replace it with the new program file of %3?</source>
        <translation>節目檔案 %1 儲存著螢幕 %2 的節目。要用 %3 的新節目檔案取代它嗎?</translation>
    </message>
    <message>
        <source>To open the file size is larger than the current screen size, please select it again!</source>
        <translation>要開啟的檔案尺寸大於目前螢幕尺寸，請重新選擇!</translation>
    </message>
    <message>
        <source>The file %1 could not be read.</source>
        <translation>無法讀取檔案 %1。</translation>
    </message>
    <message>
        <source>The file %1 is not a program file; nothing was opened.</source>
        <translation>檔案 %1 不是節目檔案，未開啟任何內容。</translation>
    </message>
    <message>
        <source>The file %1 holds the screen list or the shared programs, please select another file.</source>
        <translation>檔案 %1 儲存的是螢幕清單或共享節目，請選擇其他檔案。</translation>
    </message>
    <message>
        <source>The file %1 could not be written: %2</source>
        <translation>無法寫入檔案 %1: %2</translation>
    </message>
    <message>
        <source>Password...</source>
        <translation>密碼...</translation>
    </message>
    <message>
        <source>Please Enter the Password</source>
        <translation>請輸入密碼</translation>
    </message>
    <message>
        <source>Password Wrong!</source>
        <translation>密碼錯誤!</translation>
    </message>
    <message>
        <source>Set control card password unit can only be applied after the fourth version of the control card.</source>
        <translation>設定控制卡密碼功能僅適用於第四版及以後的控制卡。</translation>
    </message>
    <message>
        <source>This function is not available in this version.</source>
        <translation>此版本不提供該功能。</translation>
    </message>
    <message>
        <source>......</source>
        <translation>......</translation>
    </message>
    <message>
        <source> Other unknown error</source>
        <translation> 其他未知錯誤</translation>
    </message>
    <message>
        <source>Sending Program...</source>
        <translation>正在發送節目...</translation>
    </message>
    <message>
        <source>Completed data converting!</source>
        <translation>資料轉換完成!</translation>
    </message>
    <message>
        <source>Sending correct time command</source>
        <translation>發送校時命令</translation>
    </message>
    <message>
        <source>Send Ping command</source>
        <translation>發送檢測命令</translation>
    </message>
    <message>
        <source>Send parameter data</source>
        <translation>發送參數資料</translation>
    </message>
    <message>
        <source>Send reset command</source>
        <translation>發送重設命令</translation>
    </message>
    <message>
        <source>Send turn on command</source>
        <translation>發送開屏命令</translation>
    </message>
    <message>
        <source>Send turn off command</source>
        <translation>發送關屏命令</translation>
    </message>
    <message>
        <source>Send format command</source>
        <translation>發送格式化命令</translation>
    </message>
    <message>
        <source>Send lock screen command</source>
        <translation>發送鎖屏命令</translation>
    </message>
    <message>
        <source>Send unlock screen command</source>
        <translation>發送解鎖螢幕命令</translation>
    </message>
    <message>
        <source>Send lock program command</source>
        <translation>發送鎖定節目命令</translation>
    </message>
    <message>
        <source>Send unlock program command</source>
        <translation>發送解鎖節目命令</translation>
    </message>
    <message>
        <source>Send %s of the program data</source>
        <translation>發送 %s 的節目資料</translation>
    </message>
    <message>
        <source>Send program data</source>
        <translation>發送節目資料</translation>
    </message>
    <message>
        <source>Converting the program data</source>
        <translation>正在轉換節目資料</translation>
    </message>
    <message>
        <source>Completed program data converting</source>
        <translation>節目資料轉換完成</translation>
    </message>
    <message>
        <source>Establishing the communication of the controller</source>
        <translation>正在建立與控制器的通訊</translation>
    </message>
    <message>
        <source>Check the current firmware version</source>
        <translation>檢查目前韌體版本</translation>
    </message>
    <message>
        <source>Open the serial port (%s) failed!</source>
        <translation>開啟串列埠(%s)失敗!</translation>
    </message>
    <message>
        <source>Connected to the screen(IP: %s) failed!</source>
        <translation>連線螢幕(IP: %s)失敗!</translation>
    </message>
    <message>
        <source>Nothing to send</source>
        <translation>沒有要發送的內容</translation>
    </message>
    <message>
        <source>No transport serves the send mode of this screen</source>
        <translation>沒有可用於該螢幕發送方式的通訊通道</translation>
    </message>
    <message>
        <source>The controller command is not supported</source>
        <translation>控制器不支援該命令</translation>
    </message>
    <message>
        <source>The screen is not in the screen list, nothing was sent!</source>
        <translation>該螢幕不在螢幕清單中，未發送任何內容!</translation>
    </message>
    <message>
        <source>Is to the LED communication, please try again later!</source>
        <translation>正在與LED屏通訊，請稍後再試!</translation>
    </message>
    <message>
        <source>The screen is not selected under the current program, please re-select the program you want to send then send!</source>
        <translation>目前節目下未選擇螢幕，請重新選擇要發送的節目後再發送!</translation>
    </message>
    <message>
        <source>Program selected by the screen is blank, please re-edit before sending!</source>
        <translation>螢幕所選節目為空，請編輯後再發送!</translation>
    </message>
    <message>
        <source>The program information is empty, please re-edit before sending!</source>
        <translation>節目資訊為空，請編輯後再發送!</translation>
    </message>
    <message>
        <source>Reset controller on-screen reference information will be deleted all programs, clear timer switches to restore the maximum brightness, continue?</source>
        <translation>重設控制器的螢幕參數將刪除所有節目、清除定時開關屏並恢復最大亮度，是否繼續?</translation>
    </message>
    <message>
        <source>System reset will delete all the parameters of the controller information and program information, continue?</source>
        <translation>系統重設將刪除控制器的所有參數資訊和節目資訊，是否繼續?</translation>
    </message>
    <message>
        <source>System reset will format the controller information and program information, continue?</source>
        <translation>系統重設將格式化控制器資訊和節目資訊，是否繼續?</translation>
    </message>
    <message>
        <source>Booting the controller(%d Second)</source>
        <translation>控制器啟動中(%d 秒)</translation>
    </message>
    <message>
        <source>Display copyright information</source>
        <translation>顯示版權資訊</translation>
    </message>
    <message>
        <source>The status log could not be written: %1</source>
        <translation>無法寫入狀態記錄: %1</translation>
    </message>
    <message>
        <source>Maximum pixels:</source>
        <translation>最大像素:</translation>
    </message>
    <message>
        <source>   Single-color</source>
        <translation>   單色</translation>
    </message>
    <message>
        <source>   Two-colors</source>
        <translation>   雙色</translation>
    </message>
    <message>
        <source>   Three-colors</source>
        <translation>   三色</translation>
    </message>
    <message>
        <source> dots</source>
        <translation> 點</translation>
    </message>
    <message>
        <source>Display Mode:</source>
        <translation>顯示模式:</translation>
    </message>
    <message>
        <source>Communication interface: RS232/RS485</source>
        <translation>通訊介面: RS232/RS485</translation>
    </message>
    <message>
        <source>Communication interface: RS232/RS485/100M Network</source>
        <translation>通訊介面: RS232/RS485/100M網路</translation>
    </message>
    <message>
        <source>Communication interface: RS232/RS485/100M Network/WiFi</source>
        <translation>通訊介面: RS232/RS485/100M網路/WiFi</translation>
    </message>
    <message>
        <source>Sensors: Temperature/Humidity</source>
        <translation>感測器: 溫度/濕度</translation>
    </message>
    <message>
        <source>Timer support</source>
        <translation>支援定時</translation>
    </message>
    <message>
        <source>Support full-screen test</source>
        <translation>支援全螢幕測試</translation>
    </message>
    <message>
        <source>No file name</source>
        <translation>沒有檔案名稱</translation>
    </message>
    <message>
        <source>%1 was not saved: the file there could not be read and is kept as it is.</source>
        <translation>%1 未儲存: 該位置的檔案無法讀取，已按原樣保留。</translation>
    </message>
    <message>
        <source>%1 could not be saved: %2</source>
        <translation>無法儲存 %1: %2</translation>
    </message>
    <message>
        <source>%1 could not be read and was renamed to %2; defaults are used in its place.</source>
        <translation>無法讀取 %1，已將其重新命名為 %2；改用預設值。</translation>
    </message>
    <message>
        <source>%1 could not be read; defaults are used in its place and the file is kept as it is.</source>
        <translation>無法讀取 %1；改用預設值，檔案按原樣保留。</translation>
    </message>
    <message>
        <source>%1 could not be opened: %2</source>
        <translation>無法開啟 %1: %2</translation>
    </message>
    <message>
        <source>The folder %1 could not be created; the documents are kept in memory only.</source>
        <translation>無法建立資料夾 %1；文件僅保存在記憶體中。</translation>
    </message>
    <message>
        <source>The program document %1 of screen %2 was not found; a new one is made.</source>
        <translation>找不到螢幕 %2 的節目文件 %1；已新建一個。</translation>
    </message>
    <message>
        <source>The programs of screen %1 could not be saved: it has no program document.</source>
        <translation>無法儲存螢幕 %1 的節目: 該螢幕沒有節目文件。</translation>
    </message>
    <message>
        <source>The program %1 does not exist.</source>
        <translation>節目 %1 不存在。</translation>
    </message>
    <message>
        <source>The zone %1 of the program %2 does not exist.</source>
        <translation>節目 %2 的區域 %1 不存在。</translation>
    </message>
    <message>
        <source>The position or size of the zone "%1" is out of range.</source>
        <translation>區域「%1」的位置或尺寸超出範圍。</translation>
    </message>
    <message>
        <source>The zone "%1" is too large.</source>
        <translation>區域「%1」太大。</translation>
    </message>
    <message>
        <source>The screen has more dynamic zones than the controller can take.</source>
        <translation>螢幕的動態區數量超過控制器的容量。</translation>
    </message>
    <message>
        <source>The content of the dynamic zone "%1" is too large to be sent.</source>
        <translation>動態區「%1」的內容太大，無法發送。</translation>
    </message>
    <message>
        <source>The dynamic zones of the screen hold too much content to be sent at once.</source>
        <translation>螢幕動態區的內容過多，無法一次發送。</translation>
    </message>
    <message>
        <source>The screen %1 does not exist.</source>
        <translation>螢幕 %1 不存在。</translation>
    </message>
    <message>
        <source>The zone "%1" has no file %2.</source>
        <translation>區域「%1」沒有檔案 %2。</translation>
    </message>
    <message>
        <source>The page %1 cannot be sent: the controller numbers at most 256 pages.</source>
        <translation>無法發送第 %1 頁: 控制器最多支援 256 頁。</translation>
    </message>
    <message>
        <source>The text of the page %1 is too long to be sent.</source>
        <translation>第 %1 頁的文字太長，無法發送。</translation>
    </message>
    <message>
        <source>The start logo does not fit the screen.</source>
        <translation>開機LOGO超出螢幕尺寸。</translation>
    </message>
    <message>
        <source>The picture file cannot be read.</source>
        <translation>無法讀取圖片檔案。</translation>
    </message>
    <message>
        <source>The picture file is not a BMP picture.</source>
        <translation>圖片檔案不是BMP圖片。</translation>
    </message>
    <message>
        <source>The picture file's header is damaged.</source>
        <translation>圖片檔案的檔頭已損毀。</translation>
    </message>
    <message>
        <source>The picture is too large.</source>
        <translation>圖片太大。</translation>
    </message>
    <message>
        <source>The picture file's pixel data is damaged.</source>
        <translation>圖片檔案的像素資料已損毀。</translation>
    </message>
    <message>
        <source>The picture file uses a compression that is not supported.</source>
        <translation>圖片檔案使用了不支援的壓縮方式。</translation>
    </message>
    <message>
        <source>The picture file's colour depth is not supported.</source>
        <translation>不支援圖片檔案的色彩深度。</translation>
    </message>
    <message>
        <source>The picture file's colour table is damaged.</source>
        <translation>圖片檔案的調色盤已損毀。</translation>
    </message>
    <message>
        <source>The picture file is shorter than its header says.</source>
        <translation>圖片檔案比檔頭所示的短。</translation>
    </message>
    <message>
        <source>The picture file cannot be opened.</source>
        <translation>無法開啟圖片檔案。</translation>
    </message>
    <message>
        <source>The picture file cannot be decoded.</source>
        <translation>無法解碼圖片檔案。</translation>
    </message>
    <message>
        <source>The file is not a BMP or JPEG picture.</source>
        <translation>該檔案不是BMP或JPEG圖片。</translation>
    </message>
    <message>
        <source>The program %1 cannot be named for the controller: at most 1000 programs are possible.</source>
        <translation>無法為控制器命名節目 %1: 最多只能有 1000 個節目。</translation>
    </message>
    <message>
        <source>The program %1 has an unknown program type %2.</source>
        <translation>節目 %1 的節目類型 %2 未知。</translation>
    </message>
    <message>
        <source>The play length of the program "%1" is out of range.</source>
        <translation>節目「%1」的播放時長超出範圍。</translation>
    </message>
    <message>
        <source>The play dates of the program "%1" are out of range.</source>
        <translation>節目「%1」的播放日期超出範圍。</translation>
    </message>
    <message>
        <source>The program "%1" has too many play periods.</source>
        <translation>節目「%1」的播放時段過多。</translation>
    </message>
    <message>
        <source>The play periods of the program "%1" are out of range.</source>
        <translation>節目「%1」的播放時段超出範圍。</translation>
    </message>
    <message>
        <source>The border width of the program "%1" is out of range.</source>
        <translation>節目「%1」的邊框寬度超出範圍。</translation>
    </message>
    <message>
        <source>The border of the program "%1" cannot be packed for a row unit of %2 pixels.</source>
        <translation>節目「%1」的邊框無法按 %2 像素的行單位封裝。</translation>
    </message>
    <message>
        <source>The border picture "%1" of the program "%2" cannot be read.</source>
        <translation>無法讀取節目「%2」的邊框圖片「%1」。</translation>
    </message>
    <message>
        <source>The file "%1" cannot be read.</source>
        <translation>無法讀取檔案「%1」。</translation>
    </message>
    <message>
        <source>The file "%1" is damaged.</source>
        <translation>檔案「%1」已損毀。</translation>
    </message>
    <message>
        <source>A program can only be converted on the main thread.</source>
        <translation>節目只能在主執行緒中轉換。</translation>
    </message>
    <message>
        <source>The screen "%1" has no program document.</source>
        <translation>螢幕「%1」沒有節目文件。</translation>
    </message>
    <message>
        <source>The program "%1" has more zones than the controller can take.</source>
        <translation>節目「%1」的區域數量超過控制器的容量。</translation>
    </message>
    <message>
        <source>The program "%1" is too large.</source>
        <translation>節目「%1」太大。</translation>
    </message>
    <message>
        <source>The text "%1" of the zone "%2" is too large for the controller's font.</source>
        <translation>區域「%2」的文字「%1」超出控制器字庫的容量。</translation>
    </message>
    <message>
        <source>The zone "%1" has more pages than the controller can take.</source>
        <translation>區域「%1」的頁數超過控制器的容量。</translation>
    </message>
    <message>
        <source>The screen was not found.</source>
        <translation>找不到該螢幕。</translation>
    </message>
    <message>
        <source>The program was not found.</source>
        <translation>找不到該節目。</translation>
    </message>
    <message>
        <source>The zone was not found.</source>
        <translation>找不到該區域。</translation>
    </message>
    <message>
        <source>The controller name "%1" must be at most 8 printable characters.</source>
        <translation>控制器名稱「%1」最多只能有 8 個可列印字元。</translation>
    </message>
    <message>
        <source>The line blanking value %1 is not valid.</source>
        <translation>行消隱值 %1 無效。</translation>
    </message>
    <message>
        <source>The scan item position %1 cannot be sent.</source>
        <translation>無法發送掃描項位置 %1。</translation>
    </message>
    <message>
        <source>The font type "%1" is not valid.</source>
        <translation>字庫類型「%1」無效。</translation>
    </message>
    <message>
        <source>The font number %1 is not valid.</source>
        <translation>字庫編號 %1 無效。</translation>
    </message>
    <message>
        <source>The font size %1 x %2 is not valid.</source>
        <translation>字庫尺寸 %1 x %2 無效。</translation>
    </message>
    <message>
        <source>The font encoding %1 is not valid.</source>
        <translation>字庫編碼 %1 無效。</translation>
    </message>
    <message>
        <source>The font file is too large.</source>
        <translation>字庫檔案太大。</translation>
    </message>
    <message>
        <source>The name is empty.</source>
        <translation>名稱為空。</translation>
    </message>
    <message>
        <source>The name "%1" is longer than %2 characters.</source>
        <translation>名稱「%1」超過 %2 個字元。</translation>
    </message>
    <message>
        <source>The name "%1" holds a character that cannot be sent.</source>
        <translation>名稱「%1」含有無法發送的字元。</translation>
    </message>
    <message>
        <source>The year %1 cannot be sent.</source>
        <translation>無法發送年份 %1。</translation>
    </message>
    <message>
        <source>The time value %1 cannot be sent.</source>
        <translation>無法發送時間值 %1。</translation>
    </message>
    <message>
        <source>The password is longer than 6 characters.</source>
        <translation>密碼超過 6 個字元。</translation>
    </message>
    <message>
        <source>The password holds a character that cannot be sent.</source>
        <translation>密碼含有無法發送的字元。</translation>
    </message>
    <message>
        <source>The file "%1" does not exist.</source>
        <translation>檔案「%1」不存在。</translation>
    </message>
    <message>
        <source>The file "%1" cannot be read: %2</source>
        <translation>無法讀取檔案「%1」: %2</translation>
    </message>
    <message>
        <source>The brightness time "%1" is not a time of day.</source>
        <translation>亮度時間「%1」不是有效的時刻。</translation>
    </message>
    <message>
        <source>The power time "%1" is not a time of day.</source>
        <translation>開關屏時間「%1」不是有效的時刻。</translation>
    </message>
    <message>
        <source>IP address</source>
        <translation>IP位址</translation>
    </message>
    <message>
        <source>subnet mask</source>
        <translation>子網路遮罩</translation>
    </message>
    <message>
        <source>gateway</source>
        <translation>閘道</translation>
    </message>
    <message>
        <source>server IP address</source>
        <translation>伺服器IP位址</translation>
    </message>
    <message>
        <source>The %1 "%2" is not a valid address.</source>
        <translation>%1「%2」不是有效的位址。</translation>
    </message>
    <message>
        <source>The port %1 is not valid.</source>
        <translation>連接埠 %1 無效。</translation>
    </message>
    <message>
        <source>The server access password must be at most 8 printable characters.</source>
        <translation>伺服器存取密碼最多只能有 8 個可列印字元。</translation>
    </message>
    <message>
        <source>The heartbeat interval %1 is not valid.</source>
        <translation>心跳間隔 %1 無效。</translation>
    </message>
    <message>
        <source>The network id must be at most 12 printable characters.</source>
        <translation>網路ID最多只能有 12 個可列印字元。</translation>
    </message>
    <message>
        <source>The network id "%1" must be at most 12 printable characters.</source>
        <translation>網路ID「%1」最多只能有 12 個可列印字元。</translation>
    </message>
    <message>
        <source>The file is %1 bytes long, more than the %2 bytes one transfer can carry.</source>
        <translation>檔案長 %1 位元組，超過一次傳輸最多可承載的 %2 位元組。</translation>
    </message>
    <message>
        <source>The MAC address "%1" is not six hexadecimal pairs.</source>
        <translation>MAC位址「%1」不是六組十六進位數。</translation>
    </message>
    <message>
        <source>Please select a screen in the project tree first.</source>
        <translation>請先在專案樹中選擇一個螢幕。</translation>
    </message>
    <message>
        <source>Kestrova 2016</source>
        <translation>Kestrova 2016</translation>
    </message>
    <message>
        <source>Screen "%1": the program waits for the controller to confirm "%2" before it exits.</source>
        <translation>螢幕「%1」：程式將等待控制器確認「%2」後再結束。</translation>
    </message>
    <message>
        <source>Screen "%1": the controller did not confirm "%2" before the program closed, so whether it carried it out is unknown. The program keeps the screen's settings as they were: check them at the screen the next time you connect to it, and send "%2" again if needed.</source>
        <translation>螢幕「%1」：程式關閉前控制器未確認「%2」，因此無法得知控制器是否已執行。程式保留該螢幕原有的設定：下次連線該螢幕時請在螢幕上檢查這些設定，必要時再次發送「%2」。</translation>
    </message>
    <message>
        <source>Cluster send management</source>
        <translation>集群發送管理</translation>
    </message>
    <message>
        <source>Send Program</source>
        <translation>發送節目</translation>
    </message>
    <message>
        <source>For the selected controller sends the selected Command</source>
        <translation>向選取的控制器發送選取的命令</translation>
    </message>
    <message>
        <source>Communication state view</source>
        <translation>通訊狀態檢視</translation>
    </message>
    <message>
        <source>Timer switch and brightness adjustment</source>
        <translation>定時開關與亮度調節</translation>
    </message>
    <message>
        <source>Sending list</source>
        <translation>發送清單</translation>
    </message>
    <message>
        <source>发送命令类型</source>
        <translation>發送命令類型</translation>
    </message>
    <message>
        <source>Send the command types</source>
        <translation>發送的命令類型</translation>
    </message>
    <message>
        <source>DateTime</source>
        <translation>日期時間</translation>
    </message>
    <message>
        <source>Screen Name</source>
        <translation>螢幕名稱</translation>
    </message>
    <message>
        <source>Sending Status</source>
        <translation>發送狀態</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>進度</translation>
    </message>
    <message>
        <source>正在通讯工程中，通讯完毕后才能关闭该窗口！</source>
        <translation>正在通訊中，通訊完畢後才能關閉該視窗！</translation>
    </message>
    <message>
        <source>       The mode 'Screen timer setting' and 'Brightness adjustment' of the parameters corresponding to the display can not immediately see the current state of the state can only be used to save the current settings. To see the current status, in the 'Screen timer setting' or 'Brightness adjustment' window view.</source>
        <translation>       此處的「螢幕定時開關機設定」和「亮度調節」參數只用於儲存目前設定，不能立即看到顯示屏的目前狀態。要檢視目前狀態，請在「螢幕定時開關機設定」或「亮度調節」視窗中檢視。</translation>
    </message>
    <message>
        <source>The screens %1 had no identity of their own in the screen list (a copied record shares the one of its original); each was given a new one.</source>
        <translation>螢幕 %1 在螢幕清單中沒有自己的識別碼（複製的記錄與其原記錄共用識別碼）；已為每個螢幕分配了新的識別碼。</translation>
    </message>
    <message>
        <source>The screens %1 kept their programs in the program file of a screen before them; each now keeps a copy of those programs in a file of its own.</source>
        <translation>螢幕 %1 的節目儲存在排在其前面的某個螢幕的節目檔案中；現在每個螢幕都將這些節目的副本儲存在各自的檔案中。</translation>
    </message>
    <message>
        <source>The screens %1 keep their programs in the program file of a screen before them, and a copy of those programs could not be made in a file of their own (%2). They show the same programs as before, and nothing done to them changes the other screen's file. The copy is made when a change to their programs can be saved, or at a later start.</source>
        <translation>螢幕 %1 的節目儲存在排在其前面的某個螢幕的節目檔案中，無法在各自的檔案中產生這些節目的副本（%2）。這些螢幕顯示的節目與之前相同，對它們所做的任何操作都不會變更另一個螢幕的檔案。當對其節目的變更能夠儲存時，或在之後啟動時，將產生該副本。</translation>
    </message>
    <message>
        <source>The shared programs %1 are not shared with the copied screens that hold them; there they are now programs of their own.</source>
        <translation>共享節目 %1 並未與持有它們的複製螢幕共享；在這些螢幕上，它們現在是獨立的節目。</translation>
    </message>
    <message>
        <source>The programs of screen %1 were not saved: the screen %2 still keeps its programs in %3, and a copy of them could not be made in a file of its own (%4). The change is shown but not saved; it is saved with a later change once that copy can be made.</source>
        <translation>螢幕 %1 的節目未儲存：螢幕 %2 的節目仍儲存在 %3 中，且無法在其自己的檔案中產生這些節目的副本（%4）。該變更已顯示但未儲存；在能夠產生該副本後，它將隨之後的變更一起儲存。</translation>
    </message>
    <message>
        <source>the screens %1 and %2 each wait for the other's program file</source>
        <translation>螢幕 %1 和 %2 都在等待對方的節目檔案</translation>
    </message>
    <message>
        <source>The program document %1 of screen %2 does not fit the screen's new parameters and was not set aside: the screen %3 still keeps its programs in it, and a copy of them could not be made in a file of its own (%4). The screen keeps the document.</source>
        <translation>螢幕 %2 的節目檔案 %1 不適合螢幕的新參數，但未另行保存：螢幕 %3 的節目仍儲存在其中，且無法在其自己的檔案中產生這些節目的副本（%4）。螢幕繼續使用該檔案。</translation>
    </message>
    <message>
        <source>The zone "%1" (%2 x %3) is not converted: laying out and drawing its pages took more than %4 ms of processor time.</source>
        <translation>區域「%1」（%2 x %3）未轉換：排版並繪製其頁面佔用的處理器時間超過 %4 毫秒。</translation>
    </message>
    <message>
        <source>The preview stopped looking for a page that lights: laying out and drawing its pages took more than %1 ms of processor time.</source>
        <translation>預覽已停止尋找會點亮的頁面：排版並繪製頁面佔用的處理器時間超過 %1 毫秒。</translation>
    </message>
    <message>
        <source>X</source>
        <translation>X座標</translation>
    </message>
    <message>
        <source>Y</source>
        <translation>Y座標</translation>
    </message>
    <message>
        <source>Send dynamci area data</source>
        <translation>發送動態區資料</translation>
    </message>
    <message>
        <source>Set the class 2 dynamic area properties</source>
        <translation>設定第二類動態區屬性</translation>
    </message>
    <message>
        <source>Update the Class 2 dynamic area of this page data</source>
        <translation>更新第二類動態區本頁資料</translation>
    </message>
    <message>
        <source>Delete screen the Class 2 dynamic area this page data</source>
        <translation>刪除螢幕第二類動態區本頁資料</translation>
    </message>
    <message>
        <source>Update current page information of the area</source>
        <translation>更新該區域目前頁資訊</translation>
    </message>
    <message>
        <source>Please select a Class 2 dynamic area of this screen first.</source>
        <translation>請先選擇本螢幕的第二類動態區。</translation>
    </message>
    <message>
        <source>Please choose a picture for the Class 2 dynamic area first.</source>
        <translation>請先為第二類動態區選擇圖片。</translation>
    </message>
    <message>
        <source>Zones Options</source>
        <translation>區域選項</translation>
    </message>
    <message>
        <source>The help file %1 is not installed.</source>
        <translation>說明檔案 %1 未安裝。</translation>
    </message>
    <message>
        <source>The help file %1 could not be opened.</source>
        <translation>無法開啟說明檔案 %1。</translation>
    </message>
    <message>
        <source>发送当前节目</source>
        <translation>發送目前節目</translation>
    </message>
    <message>
        <source>生成节目测试</source>
        <translation>產生節目測試</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>是</translation>
    </message>
    <message>
        <source>No</source>
        <translation>否</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>儲存</translation>
    </message>
    <message>
        <source>Start</source>
        <comment>beginning or end of a period</comment>
        <translation>開始</translation>
    </message>
    <message>
        <source>Normal</source>
        <comment>state: working properly</comment>
        <translation>正常</translation>
    </message>
    <message>
        <source>Static</source>
        <comment>scanning mode</comment>
        <translation>靜態</translation>
    </message>
    <message>
        <source>Increase</source>
        <translation>增大</translation>
    </message>
    <message>
        <source>Decrease</source>
        <translation>減小</translation>
    </message>
    <message>
        <source>Screen timer setting</source>
        <translation>螢幕定時開關機設定</translation>
    </message>
    <message>
        <source>Set timing on/off</source>
        <translation>設定定時開關機</translation>
    </message>
    <message>
        <source>Cancel timing on/off</source>
        <translation>取消定時開關機</translation>
    </message>
    <message>
        <source>Timing Set</source>
        <translation>定時設定</translation>
    </message>
    <message>
        <source>Each two time group</source>
        <translation>任意兩個時間組</translation>
    </message>
    <message>
        <source>can not be nested</source>
        <translation>不能嵌套</translation>
    </message>
    <message>
        <source>Boot time is not greater than the off time, please re-edit!</source>
        <translation>開機時間不能大於關機時間，請重新編輯!</translation>
    </message>
    <message>
        <source>Off time can not be less than the boot time, please re-edit!</source>
        <translation>關機時間不能小於開機時間，請重新編輯!</translation>
    </message>
    <message>
        <source>The group regular set-up time can not be greater than the time set under the group, please re-edit!</source>
        <translation>上一組的定時時間不能大於下一組的定時時間，請重新編輯!</translation>
    </message>
    <message>
        <source>The group regular set - up time can not be greater than the time set under the group, please re - edit!</source>
        <translation>上一組的定時時間不能大於本組的定時時間，請重新編輯!</translation>
    </message>
    <message>
        <source>Sending timing on/off command</source>
        <translation>發送定時開關機命令</translation>
    </message>
    <message>
        <source>Sending cancel timing on/off command</source>
        <translation>發送取消定時開關機命令</translation>
    </message>
    <message>
        <source>Brightness adjustment</source>
        <translation>亮度調節</translation>
    </message>
    <message>
        <source>Manual adjustment</source>
        <translation>手動調節</translation>
    </message>
    <message>
        <source>Timer adjustment</source>
        <translation>定時調節</translation>
    </message>
    <message>
        <source>Dark(1) </source>
        <translation>暗(1) </translation>
    </message>
    <message>
        <source>Bright(16)</source>
        <translation>亮(16)</translation>
    </message>
    <message>
        <source>Setup</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>Send brightness adjustment command</source>
        <translation>發送亮度調節命令</translation>
    </message>
    <message>
        <source>Old Password</source>
        <translation>原密碼</translation>
    </message>
    <message>
        <source>New Password</source>
        <translation>新密碼</translation>
    </message>
    <message>
        <source>New password confirmation</source>
        <translation>確認新密碼</translation>
    </message>
    <message>
        <source>A password of 6 digits or letters protects the controller: once it is set, the program talks to the controller only with it.</source>
        <translation>由6位數字或字母組成的密碼保護控制器：設定後，軟體只能使用該密碼與控制器通訊。</translation>
    </message>
    <message>
        <source>Delete password</source>
        <translation>刪除密碼</translation>
    </message>
    <message>
        <source>Set password</source>
        <translation>設定密碼</translation>
    </message>
    <message>
        <source>Password must be %d digits</source>
        <translation>密碼必須為%d位</translation>
    </message>
    <message>
        <source>Set a new password can not be empty!</source>
        <translation>新密碼不能為空!</translation>
    </message>
    <message>
        <source>Enter the new password twice inconsistent, re-enter new password</source>
        <translation>兩次輸入的新密碼不一致，請重新輸入新密碼</translation>
    </message>
    <message>
        <source>Enter the password</source>
        <translation>輸入密碼</translation>
    </message>
    <message>
        <source>The controller does not set a password, the controller switches to communicate with the normal mode?</source>
        <translation>控制器未設定密碼，是否切換為一般模式與控制器通訊?</translation>
    </message>
    <message>
        <source>Controller has been set over the password, please use the encryption mode communication, and the need for a password.</source>
        <translation>控制器已設定密碼，請使用加密模式通訊，並需要輸入密碼。</translation>
    </message>
    <message>
        <source>The password system password is inconsistent with the controller, modify the system password and then try to communicate!</source>
        <translation>軟體中的密碼與控制器不一致，請修改軟體中的密碼後再嘗試通訊!</translation>
    </message>
    <message>
        <source>Firmware Name</source>
        <translation>韌體名稱</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>版本</translation>
    </message>
    <message>
        <source>Modified Time</source>
        <translation>修改時間</translation>
    </message>
    <message>
        <source>Controller Type</source>
        <translation>控制器型號</translation>
    </message>
    <message>
        <source>Restore the Factory settings</source>
        <translation>恢復原廠設定</translation>
    </message>
    <message>
        <source>Check the Firmware</source>
        <translation>查詢韌體</translation>
    </message>
    <message>
        <source>Firmware Update</source>
        <translation>韌體升級</translation>
    </message>
    <message>
        <source>Check</source>
        <translation>查詢</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>升級</translation>
    </message>
    <message>
        <source>Copyright information</source>
        <translation>版權資訊</translation>
    </message>
    <message>
        <source>Activate the firmware</source>
        <translation>啟用韌體</translation>
    </message>
    <message>
        <source>Update Factory settings</source>
        <translation>升級原廠設定</translation>
    </message>
    <message>
        <source>Erase the External Flash</source>
        <translation>清除外部Flash</translation>
    </message>
    <message>
        <source>REL Files</source>
        <translation>REL 檔案</translation>
    </message>
    <message>
        <source>Detected a controller error check program file, please re-transferred!</source>
        <translation>偵測到控制器程式檔案校驗錯誤，請重新傳輸!</translation>
    </message>
    <message>
        <source>Check the current firmware</source>
        <translation>查詢目前韌體</translation>
    </message>
    <message>
        <source>Update the firmware</source>
        <translation>升級韌體</translation>
    </message>
    <message>
        <source>The command to use only professional maintenance staff, or may cause irreversible consequences, continue?</source>
        <translation>此命令僅供專業維護人員使用，否則可能造成無法挽回的後果，是否繼續?</translation>
    </message>
    <message>
        <source>Update the factory firmware</source>
        <translation>升級原廠韌體</translation>
    </message>
    <message>
        <source>The command to use only professional maintenance staff, or may cause irreversible consequences, the implementation of the command to use tool to re-initialize the controller BOOT upgrade, continue?</source>
        <translation>此命令僅供專業維護人員使用，否則可能造成無法挽回的後果，執行此命令後需使用工具重新初始化控制器BOOT升級，是否繼續?</translation>
    </message>
    <message>
        <source>Wipe External Flash</source>
        <translation>清除外部Flash</translation>
    </message>
    <message>
        <source>On/Off</source>
        <translation>開關狀態</translation>
    </message>
    <message>
        <source>Timer for switch state</source>
        <translation>定時開關機狀態</translation>
    </message>
    <message>
        <source>Brightness adjust mode</source>
        <translation>亮度調節方式</translation>
    </message>
    <message>
        <source>Current brightness level</source>
        <translation>目前亮度等級</translation>
    </message>
    <message>
        <source>Programs number</source>
        <translation>節目數量</translation>
    </message>
    <message>
        <source>Current program</source>
        <translation>目前節目</translation>
    </message>
    <message>
        <source>Lock screen status</source>
        <translation>鎖定螢幕狀態</translation>
    </message>
    <message>
        <source>Lock program status</source>
        <translation>鎖定節目狀態</translation>
    </message>
    <message>
        <source>RTC's state</source>
        <translation>時鐘狀態</translation>
    </message>
    <message>
        <source>RTC datetime</source>
        <translation>時鐘日期時間</translation>
    </message>
    <message>
        <source>Font library status</source>
        <translation>字庫狀態</translation>
    </message>
    <message>
        <source>Firmware status</source>
        <translation>韌體狀態</translation>
    </message>
    <message>
        <source>Power on</source>
        <translation>開機</translation>
    </message>
    <message>
        <source>Power off</source>
        <translation>關機</translation>
    </message>
    <message>
        <source>Font library error</source>
        <translation>字庫錯誤</translation>
    </message>
    <message>
        <source>Firmware error</source>
        <translation>韌體錯誤</translation>
    </message>
    <message>
        <source>Mon.</source>
        <translation>星期一</translation>
    </message>
    <message>
        <source>Tues.</source>
        <translation>星期二</translation>
    </message>
    <message>
        <source>Wed.</source>
        <translation>星期三</translation>
    </message>
    <message>
        <source>Thur.</source>
        <translation>星期四</translation>
    </message>
    <message>
        <source>Fri.</source>
        <translation>星期五</translation>
    </message>
    <message>
        <source>Sat.</source>
        <translation>星期六</translation>
    </message>
    <message>
        <source>Sun.</source>
        <translation>星期日</translation>
    </message>
    <message>
        <source>Font file name</source>
        <translation>字庫檔案名稱</translation>
    </message>
    <message>
        <source>Font name</source>
        <translation>字庫編號</translation>
    </message>
    <message>
        <source>Font type</source>
        <translation>字庫類型</translation>
    </message>
    <message>
        <source>Font width</source>
        <translation>字寬</translation>
    </message>
    <message>
        <source>Font height</source>
        <translation>字高</translation>
    </message>
    <message>
        <source>Encoding</source>
        <translation>編碼</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>下載</translation>
    </message>
    <message>
        <source>The font file "%1" does not exist.</source>
        <translation>字庫檔案 "%1" 不存在。</translation>
    </message>
    <message>
        <source>The font file "%1" cannot be read: %2</source>
        <translation>無法讀取字庫檔案 "%1": %2</translation>
    </message>
    <message>
        <source>The font file "%1" is empty.</source>
        <translation>字庫檔案 "%1" 為空。</translation>
    </message>
    <message>
        <source>Hold time(0.5s)</source>
        <translation>保持時間(0.5秒)</translation>
    </message>
    <message>
        <source>LOGO information</source>
        <translation>LOGO 資訊</translation>
    </message>
    <message>
        <source>Delete LOGO</source>
        <translation>刪除 LOGO</translation>
    </message>
    <message>
        <source>Send LOGO information</source>
        <translation>發送 LOGO 資訊</translation>
    </message>
    <message>
        <source>Send delete LOGO command</source>
        <translation>發送刪除 LOGO 命令</translation>
    </message>
    <message>
        <source>Network Settings</source>
        <translation>網路設定</translation>
    </message>
    <message>
        <source>Connection Mode</source>
        <translation>連線方式</translation>
    </message>
    <message>
        <source>Direct link</source>
        <translation>直連</translation>
    </message>
    <message>
        <source>Fixed IP mode</source>
        <translation>固定IP模式</translation>
    </message>
    <message>
        <source>Server mode</source>
        <translation>伺服器模式</translation>
    </message>
    <message>
        <source>The controller is in this computer's local network: commands reach it by broadcast, no address is needed.</source>
        <translation>控制器與本機在同一區域網路內：命令以廣播方式送達，不需要位址。</translation>
    </message>
    <message>
        <source>Network ID(12 bytes)</source>
        <translation>網路ID(12位元組)</translation>
    </message>
    <message>
        <source>IP Setup</source>
        <translation>IP設定</translation>
    </message>
    <message>
        <source>MAC Setup</source>
        <translation>MAC設定</translation>
    </message>
    <message>
        <source>A controller has been set for the IP address, please re-set</source>
        <translation>已有控制器設定了此IP位址，請重新設定</translation>
    </message>
    <message>
        <source>A controller has been set for the network ID, please re-set</source>
        <translation>已有控制器設定了此網路ID，請重新設定</translation>
    </message>
    <message>
        <source>MAC Address</source>
        <translation>MAC位址</translation>
    </message>
    <message>
        <source>Be sure to use this feature, the LAN is only one controller! Otherwise, it will put all of the LAN controller is set to the current IP address.</source>
        <translation>使用此功能時，請確保區域網路內只有一台控制器！否則會把區域網路內所有控制器都設定為目前的IP位址。</translation>
    </message>
    <message>
        <source>Auto Refresh</source>
        <translation>自動重新整理</translation>
    </message>
    <message>
        <source>Click button, the program automatically generates a new MAC address</source>
        <translation>按下按鈕，程式自動產生新的MAC位址</translation>
    </message>
    <message>
        <source>s</source>
        <translation>秒</translation>
    </message>
    <message>
        <source>Send command to set the screen MAC information</source>
        <translation>發送設定螢幕MAC資訊命令</translation>
    </message>
    <message>
        <source>Controller IP configuration</source>
        <translation>控制器IP設定</translation>
    </message>
    <message>
        <source>Screen IP Information</source>
        <translation>螢幕IP資訊</translation>
    </message>
    <message>
        <source>Subnet mask</source>
        <translation>子網路遮罩</translation>
    </message>
    <message>
        <source>Gateway</source>
        <translation>閘道</translation>
    </message>
    <message>
        <source>Server IP Information</source>
        <translation>伺服器IP資訊</translation>
    </message>
    <message>
        <source>Server IP address</source>
        <translation>伺服器IP位址</translation>
    </message>
    <message>
        <source>Server port</source>
        <translation>伺服器連接埠</translation>
    </message>
    <message>
        <source>Start the server</source>
        <translation>啟動伺服器</translation>
    </message>
    <message>
        <source>Screen heartbeat information</source>
        <translation>螢幕心跳資訊</translation>
    </message>
    <message>
        <source>Server access password(8 bytes)</source>
        <translation>伺服器存取密碼(8位元組)</translation>
    </message>
    <message>
        <source>Heartbeat interval</source>
        <translation>心跳間隔</translation>
    </message>
    <message>
        <source>'Server IP address' is the server in the Internet network IP address. 'Server port' must be 'Network server configuration' window 'Port' parameter the same!</source>
        <translation>「伺服器IP位址」是伺服器在網際網路上的IP位址。「伺服器連接埠」必須與「網路伺服器設定」視窗中的「連接埠」參數相同！</translation>
    </message>
    <message>
        <source>Sending the Set IP address command</source>
        <translation>正在發送設定IP位址命令</translation>
    </message>
    <message>
        <source>%1 "%2" is not a valid address, the command was not sent!</source>
        <translation>%1「%2」不是有效的位址，命令未送出！</translation>
    </message>
    <message>
        <source>Server mode is running (IP:%1; port:%2)</source>
        <translation>伺服器模式執行中（IP:%1; 連接埠:%2）</translation>
    </message>
    <message>
        <source>Server mode start failed! (IP:%1, Port:%2)</source>
        <translation>伺服器模式啟動失敗！（IP:%1, 連接埠:%2）</translation>
    </message>
    <message>
        <source>GPRS Settings</source>
        <translation>GPRS設定</translation>
    </message>
    <message>
        <source>GPRS terminal</source>
        <translation>GPRS終端</translation>
    </message>
    <message>
        <source>GPRS type</source>
        <translation>GPRS類型</translation>
    </message>
    <message>
        <source>SIM number</source>
        <translation>SIM卡號</translation>
    </message>
    <message>
        <source>GPRS ID</source>
        <translation>GPRS編號</translation>
    </message>
    <message>
        <source>Packet Size</source>
        <translation>封包大小</translation>
    </message>
    <message>
        <source>Packet interval (ms)</source>
        <translation>封包間隔（毫秒）</translation>
    </message>
    <message>
        <source>Packet interval (ms) used to indicate to the GPRS terminal byte packets after sending unit</source>
        <translation>封包間隔（毫秒）用於指示GPRS終端在送出一個單元位元組封包後</translation>
    </message>
    <message>
        <source>Send the next unit cell packet interval</source>
        <translation>送出下一個單元封包之前的間隔時間</translation>
    </message>
    <message>
        <source>GPRS server of this computer</source>
        <translation>本機GPRS伺服器</translation>
    </message>
    <message>
        <source>Local IP</source>
        <translation>本機IP</translation>
    </message>
    <message>
        <source>Start Service</source>
        <translation>啟動服務</translation>
    </message>
    <message>
        <source>GPRS server restart, the software will automatically re-start, continue?</source>
        <translation>重新啟動GPRS伺服器需要軟體自動重新啟動，是否繼續？</translation>
    </message>
    <message>
        <source>WiFi configuration</source>
        <translation>WiFi設定</translation>
    </message>
    <message>
        <source>WiFi module</source>
        <translation>WiFi模組</translation>
    </message>
    <message>
        <source>WiFi mode</source>
        <translation>WiFi模式</translation>
    </message>
    <message>
        <source>AP (its own network)</source>
        <translation>AP（自建網路）</translation>
    </message>
    <message>
        <source>STA (joins a wireless router)</source>
        <translation>STA（連接無線路由器）</translation>
    </message>
    <message>
        <source>Network Name</source>
        <translation>網路名稱</translation>
    </message>
    <message>
        <source>ZO-ZuVa</source>
        <translation>ZO-ZuVa</translation>
    </message>
    <message>
        <source>Wireless router</source>
        <translation>無線路由器</translation>
    </message>
    <message>
        <source>To change the module's own settings, connect this computer to the module's network and open its configuration page:</source>
        <translation>要修改模組本身的設定，請將本機連線到模組的網路，然後開啟其設定頁面：</translation>
    </message>
    <message>
        <source>ZO-ZuVa Setup Guide</source>
        <translation>ZO-ZuVa設定指南</translation>
    </message>
    <message>
        <source>The programs of the screen %1 are now kept in the program file %2.</source>
        <translation>螢幕 %1 的節目現在儲存在節目檔案 %2 中。</translation>
    </message>
    <message>
        <source>Controller Type:</source>
        <translation>控制卡型號:</translation>
    </message>
    <message>
        <source>Display Specifications:</source>
        <translation>顯示屏規格:</translation>
    </message>
    <message>
        <source>Storage Volume/Effective Storage Volume:</source>
        <translation>儲存容量/有效儲存容量:</translation>
    </message>
    <message>
        <source>Communication mode:</source>
        <translation>通訊方式:</translation>
    </message>
    <message>
        <source>Play File:</source>
        <translation>播放檔案:</translation>
    </message>
    <message>
        <source>No serial port</source>
        <translation>無序列埠</translation>
    </message>
    <message>
        <source>Serial:</source>
        <translation>序列埠:</translation>
    </message>
    <message>
        <source>,BaudRate:</source>
        <translation>,鮑率:</translation>
    </message>
    <message>
        <source>,Screen No.:</source>
        <translation>,屏號:</translation>
    </message>
    <message>
        <source>,GPRS module type: </source>
        <translation>,GPRS模組類型: </translation>
    </message>
    <message>
        <source>, The server IP address: </source>
        <translation>, 伺服器IP位址: </translation>
    </message>
    <message>
        <source>, The server port: </source>
        <translation>, 伺服器連接埠: </translation>
    </message>
    <message>
        <source>, GPRS Terminal Number: </source>
        <translation>, GPRS終端號: </translation>
    </message>
    <message>
        <source>, SIM number: </source>
        <translation>, SIM卡號: </translation>
    </message>
    <message>
        <source> IP Address: </source>
        <translation> IP位址: </translation>
    </message>
    <message>
        <source>, Port: </source>
        <translation>, 連接埠: </translation>
    </message>
    <message>
        <source>, Subnet Mask: </source>
        <translation>, 子網路遮罩: </translation>
    </message>
    <message>
        <source>, Gateway: </source>
        <translation>, 閘道: </translation>
    </message>
    <message>
        <source>Direct link mode(AP)</source>
        <translation>直連模式(AP)</translation>
    </message>
    <message>
        <source>Fixed IP mode(STA)</source>
        <translation>固定IP模式(STA)</translation>
    </message>
    <message>
        <source>Zo-ZuVa</source>
        <translation>Zo-ZuVa</translation>
    </message>
    <message>
        <source>Dynamic Program</source>
        <translation>動態節目</translation>
    </message>
    <message>
        <source>t</source>
        <translation>次</translation>
    </message>
    <message>
        <source>Play period</source>
        <translation>播放期限</translation>
    </message>
    <message>
        <source>End</source>
        <comment>beginning or end of a period</comment>
        <translation>結束</translation>
    </message>
    <message>
        <source>Play time</source>
        <translation>播放時段</translation>
    </message>
    <message>
        <source>Week</source>
        <translation>星期</translation>
    </message>
    <message>
        <source>Play Weekly</source>
        <translation>按星期播放</translation>
    </message>
    <message>
        <source>The begin date must be earlier than the end date!</source>
        <translation>開始日期必須早於結束日期!</translation>
    </message>
    <message>
        <source>The begin time must be earlier than the end time!</source>
        <translation>開始時間必須早於結束時間!</translation>
    </message>
    <message>
        <source>    The screen has a dynamic program, the program is set to dynamic programming, the original dynamic program will set the program back to normal. Continue?</source>
        <translation>    該屏已有動態節目，將本節目設為動態節目後，原動態節目將恢復為普通節目。是否繼續?</translation>
    </message>
    <message>
        <source>The program contains the graphic area, please delete graphic area of the program, and then switch to font program type.</source>
        <translation>節目中包含圖文區，請先刪除節目中的圖文區，再切換為字庫節目。</translation>
    </message>
    <message>
        <source>The program contains the font area, please delete font area of the program, and then switch to graphic program type.</source>
        <translation>節目中包含字庫區，請先刪除節目中的字庫區，再切換為圖文節目。</translation>
    </message>
    <message>
        <source>Border</source>
        <translation>邊框</translation>
    </message>
    <message>
        <source>Magic Border</source>
        <translation>炫彩邊框</translation>
    </message>
    <message>
        <source>Display method</source>
        <translation>顯示方式</translation>
    </message>
    <message>
        <source>Moving speed</source>
        <translation>移動速度</translation>
    </message>
    <message>
        <source>Move steps</source>
        <translation>移動步長</translation>
    </message>
    <message>
        <source>Suit</source>
        <translation>套色</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>自訂</translation>
    </message>
    <message>
        <source>Style</source>
        <translation>樣式</translation>
    </message>
    <message>
        <source>实线边框</source>
        <translation>實線邊框</translation>
    </message>
    <message>
        <source>虚线边框</source>
        <translation>虛線邊框</translation>
    </message>
    <message>
        <source>自定义</source>
        <translation>自訂</translation>
    </message>
    <message>
        <source>Border picture</source>
        <translation>邊框圖片</translation>
    </message>
    <message>
        <source>Pictures Files (*.bmp)</source>
        <translation>圖片檔案 (*.bmp)</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>顯示</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>速度</translation>
    </message>
    <message>
        <source>Clear method</source>
        <translation>清除方式</translation>
    </message>
    <message>
        <source>Line mode</source>
        <translation>行模式</translation>
    </message>
    <message>
        <source>Single-line</source>
        <translation>單行</translation>
    </message>
    <message>
        <source>Multi-line</source>
        <translation>多行</translation>
    </message>
    <message>
        <source>Line break</source>
        <translation>換行方式</translation>
    </message>
    <message>
        <source>手动换行</source>
        <translation>手動換行</translation>
    </message>
    <message>
        <source>自动换行</source>
        <translation>自動換行</translation>
    </message>
    <message>
        <source>Line spacing</source>
        <translation>行間距</translation>
    </message>
    <message>
        <source>Subtitle</source>
        <translation>字幕</translation>
    </message>
    <message>
        <source>Running state</source>
        <translation>運行狀態</translation>
    </message>
    <message>
        <source>State</source>
        <translation>狀態</translation>
    </message>
    <message>
        <source>Automatic cycle show</source>
        <translation>自動循環顯示</translation>
    </message>
    <message>
        <source>Finally page stay in finished</source>
        <translation>顯示完後停留在最後一頁</translation>
    </message>
    <message>
        <source>Overtime not update delete this information</source>
        <translation>逾時未更新則刪除此資訊</translation>
    </message>
    <message>
        <source>Time out(Seconds)</source>
        <translation>逾時時間(秒)</translation>
    </message>
    <message>
        <source>Data type</source>
        <translation>資料類型</translation>
    </message>
    <message>
        <source>Font format</source>
        <translation>字庫格式</translation>
    </message>
    <message>
        <source>Dot matrix format</source>
        <translation>點陣格式</translation>
    </message>
    <message>
        <source>Number of pages</source>
        <translation>頁數</translation>
    </message>
    <message>
        <source>Update dynamic information</source>
        <translation>更新動態資訊</translation>
    </message>
    <message>
        <source>Voice</source>
        <translation>語音</translation>
    </message>
    <message>
        <source>Play voice</source>
        <translation>播放語音</translation>
    </message>
    <message>
        <source>Voice type</source>
        <translation>語音類型</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>音量</translation>
    </message>
    <message>
        <source>Play area information</source>
        <translation>播放區域資訊</translation>
    </message>
    <message>
        <source>Play the following</source>
        <translation>播放以下內容</translation>
    </message>
    <message>
        <source>Play times</source>
        <translation>播放次數</translation>
    </message>
    <message>
        <source>Sensor</source>
        <translation>感測器</translation>
    </message>
    <message>
        <source>Sensor type</source>
        <translation>感測器類型</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>單位</translation>
    </message>
    <message>
        <source>Value type</source>
        <translation>數值類型</translation>
    </message>
    <message>
        <source>Correction</source>
        <translation>校正</translation>
    </message>
    <message>
        <source>Alarm</source>
        <translation>警報</translation>
    </message>
    <message>
        <source>Condition</source>
        <translation>條件</translation>
    </message>
    <message>
        <source>Threshold</source>
        <translation>閾值</translation>
    </message>
    <message>
        <source>Normal color</source>
        <translation>正常顏色</translation>
    </message>
    <message>
        <source>Threshold Color</source>
        <translation>閾值顏色</translation>
    </message>
    <message>
        <source>Static text</source>
        <translation>靜態文字</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>字型</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>字號</translation>
    </message>
    <message>
        <source>Text color</source>
        <translation>文字顏色</translation>
    </message>
    <message>
        <source>默认</source>
        <translation>預設</translation>
    </message>
    <message>
        <source>分贝</source>
        <translation>分貝</translation>
    </message>
    <message>
        <source>整数型</source>
        <translation>整數型</translation>
    </message>
    <message>
        <source>小于</source>
        <translation>小於</translation>
    </message>
    <message>
        <source>大于</source>
        <translation>大於</translation>
    </message>
    <message>
        <source>Random</source>
        <translation>隨機</translation>
    </message>
    <message>
        <source>Continuous move up</source>
        <translation>連續上移</translation>
    </message>
    <message>
        <source>Snowing</source>
        <translation>飄雪</translation>
    </message>
    <message>
        <source>Bubbling</source>
        <translation>冒泡</translation>
    </message>
    <message>
        <source>Middle Out</source>
        <translation>中間移出</translation>
    </message>
    <message>
        <source>Moved Around</source>
        <translation>四周移入</translation>
    </message>
    <message>
        <source>Horizontal cross move</source>
        <translation>左右交叉移入</translation>
    </message>
    <message>
        <source>Vertical cross move</source>
        <translation>上下交叉移入</translation>
    </message>
    <message>
        <source>Scroll Closed</source>
        <translation>捲軸閉合</translation>
    </message>
    <message>
        <source>Scroll Opened</source>
        <translation>捲軸打開</translation>
    </message>
    <message>
        <source>Left Stretch</source>
        <translation>向左伸展</translation>
    </message>
    <message>
        <source>Right Stretch</source>
        <translation>向右伸展</translation>
    </message>
    <message>
        <source>Up Stretch</source>
        <translation>向上伸展</translation>
    </message>
    <message>
        <source>Down Stretch</source>
        <translation>向下伸展</translation>
    </message>
    <message>
        <source>Left Laser</source>
        <translation>向左鐳射</translation>
    </message>
    <message>
        <source>Right Laser</source>
        <translation>向右鐳射</translation>
    </message>
    <message>
        <source>Up Laser</source>
        <translation>向上鐳射</translation>
    </message>
    <message>
        <source>Down Laser</source>
        <translation>向下鐳射</translation>
    </message>
    <message>
        <source>Cross Curtain Left And Right</source>
        <translation>左右交叉拉幕</translation>
    </message>
    <message>
        <source>Cross Curtain Up And Down</source>
        <translation>上下交叉拉幕</translation>
    </message>
    <message>
        <source>Curtain Scattered To The Left</source>
        <translation>向左散幕</translation>
    </message>
    <message>
        <source>Horizontal Blinds</source>
        <translation>水平百葉窗</translation>
    </message>
    <message>
        <source>Vertical Blinds</source>
        <translation>垂直百葉窗</translation>
    </message>
    <message>
        <source>Curtain Left</source>
        <translation>向左拉幕</translation>
    </message>
    <message>
        <source>Curtain Right</source>
        <translation>向右拉幕</translation>
    </message>
    <message>
        <source>Curtain Up</source>
        <translation>向上拉幕</translation>
    </message>
    <message>
        <source>Curtain Down</source>
        <translation>向下拉幕</translation>
    </message>
    <message>
        <source>Move To Center From Left And Right</source>
        <translation>左右向中間移入</translation>
    </message>
    <message>
        <source>Split To Left And Right</source>
        <translation>中間向左右展開</translation>
    </message>
    <message>
        <source>Move To Center From Up And Down</source>
        <translation>上下向中間移入</translation>
    </message>
    <message>
        <source>Split To Up And Down</source>
        <translation>中間向上下展開</translation>
    </message>
    <message>
        <source>Continuum Move Right</source>
        <translation>連續右移</translation>
    </message>
    <message>
        <source>Continuum Move Down</source>
        <translation>連續下移</translation>
    </message>
    <message>
        <source>Parameters Read-back</source>
        <translation>參數回讀</translation>
    </message>
    <message>
        <source>Write parameters</source>
        <translation>寫入參數</translation>
    </message>
    <message>
        <source>Export the Parameters</source>
        <translation>匯出參數</translation>
    </message>
    <message>
        <source>Export the Parameters to the screen List</source>
        <translation>將參數匯出到螢幕清單</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>屏號</translation>
    </message>
    <message>
        <source>Baudrate</source>
        <translation>鮑率</translation>
    </message>
    <message>
        <source>Screen Color</source>
        <translation>螢幕顏色</translation>
    </message>
    <message>
        <source>Pixels</source>
        <translation>像素</translation>
    </message>
    <message>
        <source>Data Polarity</source>
        <translation>資料極性</translation>
    </message>
    <message>
        <source>OE Polarity</source>
        <translation>OE極性</translation>
    </message>
    <message>
        <source>Line blanking time</source>
        <translation>行消隱時間</translation>
    </message>
    <message>
        <source>Scanning Mode</source>
        <translation>掃描方式</translation>
    </message>
    <message>
        <source>Scan configuration</source>
        <translation>掃描配置</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>自動</translation>
    </message>
    <message>
        <source>Load controller on-screen reference information will be deleted all programs, clear timer switches to restore the maximum brightness, continue?</source>
        <translation>載入控制器屏參資訊將刪除所有節目、清除定時開關機並恢復最大亮度，是否繼續？</translation>
    </message>
    <message>
        <source>Set screen parameters using the serial port, please ensure that the computer serial port to connect online to connect only one screen, continue?</source>
        <translation>透過序列埠設定屏參，請確保電腦序列埠線上只連接了一塊屏，是否繼續？</translation>
    </message>
    <message>
        <source>Set the screen parameters</source>
        <translation>設定螢幕參數</translation>
    </message>
    <message>
        <source>Read the current screen parameters</source>
        <translation>讀取目前螢幕參數</translation>
    </message>
    <message>
        <source>Continue to export the parameters to the screen list?</source>
        <translation>是否繼續將參數匯出到螢幕清單？</translation>
    </message>
    <message>
        <source>Read out the current parameters and software of other screen displays a list of numbers (%s) there is a conflict,please modify the software screen number in the conflict, and then import the current screen parameters!</source>
        <translation>讀出的目前參數與軟體中其他屏（%s）的屏號衝突，請先修改軟體中衝突的屏號，再匯入目前屏參！</translation>
    </message>
    <message>
        <source>Export parameters successfully!</source>
        <translation>參數匯出成功！</translation>
    </message>
    <message>
        <source>Scan Configurations</source>
        <translation>掃描配置</translation>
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
        <translation>靜態 (%d)</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>說明</translation>
    </message>
    <message>
        <source>Automatic detection</source>
        <translation>自動偵測</translation>
    </message>
    <message>
        <source>Interval</source>
        <translation>間隔</translation>
    </message>
    <message>
        <source>End</source>
        <comment>button that starts or stops a task</comment>
        <translation>結束</translation>
    </message>
    <message>
        <source>Manual Setup</source>
        <translation>手動設定</translation>
    </message>
    <message>
        <source>Set Scan</source>
        <translation>設定掃描</translation>
    </message>
    <message>
        <source>Quickly scan onfigurations</source>
        <translation>快速掃描配置</translation>
    </message>
    <message>
        <source>Here only for popular configuration of three LED units for quickly scan!</source>
        <translation>此處僅提供三種常用LED單元板的快速掃描配置！</translation>
    </message>
    <message>
        <source>Set the screen scan parameters</source>
        <translation>設定螢幕掃描參數</translation>
    </message>
    <message>
        <source>There are no scan configurations: the file "%1" is not in the program folder.</source>
        <translation>沒有掃描配置：程式資料夾中沒有檔案「%1」。</translation>
    </message>
    <message>
        <source>The file "%1" holds no scan configurations.</source>
        <translation>檔案「%1」中沒有掃描配置。</translation>
    </message>
    <message>
        <source>There are no scan configurations for the scanning mode %1.</source>
        <translation>掃描方式%1沒有掃描配置。</translation>
    </message>
    <message>
        <source>The scan configuration file has no item for "%1".</source>
        <translation>掃描配置檔案中沒有「%1」的配置項。</translation>
    </message>
    <message>
        <source>Item %1 runs past the end of its section.</source>
        <translation>第%1項超出了所在段的結尾。</translation>
    </message>
    <message>
        <source>The file ends before the section of scanning mode %1.</source>
        <translation>檔案在掃描方式%1的段之前就結束了。</translation>
    </message>
    <message>
        <source>The section of scanning mode %1 holds %2 bytes, more than the file has left.</source>
        <translation>掃描方式%1的段聲明了%2位元組，超過了檔案剩餘的長度。</translation>
    </message>
    <message>
        <source>Scanning mode %1: %2</source>
        <translation>掃描方式%1：%2</translation>
    </message>
    <message>
        <source>The scan configuration file "%1" was refused: %2</source>
        <translation>掃描配置檔案「%1」被拒絕：%2</translation>
    </message>
    <message>
        <source>The file is larger than %1 MB.</source>
        <translation>檔案大於%1 MB。</translation>
    </message>
    <message>
        <source>The scan configuration file "%1" could not be read: %2</source>
        <translation>無法讀取掃描配置檔案「%1」：%2</translation>
    </message>
    <message>
        <source>Data polarity switch (QV-M01, QV-M06)</source>
        <translation>資料極性切換（QV-M01、QV-M06）</translation>
    </message>
    <message>
        <source>Switches the data polarity of QV-M01 and QV-M06 controllers</source>
        <translation>切換QV-M01和QV-M06控制器的資料極性</translation>
    </message>
    <message>
        <source>QV-M08 completed in about 10 seconds of data about polarity switching, data polarity switching, the data will take anti-show. Continue?</source>
        <translation>QV-M08約需10秒完成資料極性切換，切換資料極性後資料將反相顯示。是否繼續？</translation>
    </message>
    <message>
        <source>Sending the switch controller mode command</source>
        <translation>正在發送切換控制器模式命令</translation>
    </message>
    <message>
        <source>"%1" cannot be saved exactly as it is shown here. Saving changes: %2.</source>
        <translation>「%1」無法完全按此處顯示的樣子儲存。儲存會改變：%2。</translation>
    </message>
    <message>
        <source>text</source>
        <translation>文字</translation>
    </message>
    <message>
        <source>fonts, sizes and styles</source>
        <translation>字型、字級和樣式</translation>
    </message>
    <message>
        <source>letter and word spacing</source>
        <translation>字元間距和字詞間距</translation>
    </message>
    <message>
        <source>colors</source>
        <translation>顏色</translation>
    </message>
    <message>
        <source>paragraph spacing, indents, alignment and line breaks</source>
        <translation>段落間距、縮排、對齊和換行</translation>
    </message>
    <message>
        <source>lists</source>
        <translation>清單</translation>
    </message>
    <message>
        <source>tables</source>
        <translation>表格</translation>
    </message>
    <message>
        <source>pictures</source>
        <translation>圖片</translation>
    </message>
    <message>
        <source>other formatting</source>
        <translation>其他格式</translation>
    </message>
    <message>
        <source>Save the text anyway?</source>
        <translation>仍要儲存文字嗎?</translation>
    </message>
    <message>
        <source>The file "%1" was changed by another program after the editor read it. Write this text over it?</source>
        <translation>檔案"%1"在編輯器讀取後已被其他程式變更。要用此文字覆寫它嗎?</translation>
    </message>
    <message>
        <source>The controller reports the controller type code %1, which no controller type has; nothing was exported.</source>
        <translation>控制器回報的控制器型號代碼為 %1，沒有任何控制器型號使用該代碼；未匯出任何參數。</translation>
    </message>
    <message>
        <source>A screen of %1 x %2 does not fit the controller type %3 (width %4 to %5, height %6 to %7); nothing was exported.</source>
        <translation>%1 x %2 的螢幕不符合控制器型號 %3（寬度 %4 至 %5，高度 %6 至 %7）；未匯出任何參數。</translation>
    </message>
    <message>
        <source>The screen "%1" has a size of %2 x %3: no program can be made for it.</source>
        <translation>螢幕「%1」的尺寸為 %2 x %3：無法為其產生節目。</translation>
    </message>
    <message>
        <source>The parameters shown were read from the controller of the screen "%1": select that screen to export them.</source>
        <translation>顯示的參數是從螢幕「%1」的控制器讀取的：請選擇該螢幕後再匯出。</translation>
    </message>
    <message>
        <source>The controller type %1 does not offer the color type "%2"; nothing was exported.</source>
        <translation>控制器型號 %1 不支援顏色類型「%2」；未匯出任何參數。</translation>
    </message>
    <message>
        <source>The screen "%1" has a size of %2 x %3: no start logo can be made for it.</source>
        <translation>螢幕「%1」的尺寸為 %2 x %3：無法為其產生開機LOGO。</translation>
    </message>
    <message>
        <source>The ZI-DIRA server was not started: its port %1 in "%2" is not a port from 1 to 65535.</source>
        <translation>ZI-DIRA 伺服器未啟動：「%2」中的連接埠 %1 不是 1 至 65535 之間的連接埠。</translation>
    </message>
    <message>
        <source>Parameters Setting</source>
        <translation>參數設定</translation>
    </message>
    <message>
        <source>Add Group</source>
        <translation>新增群組</translation>
    </message>
    <message>
        <source>Add Child Group</source>
        <translation>新增子群組</translation>
    </message>
    <message>
        <source>Add Screen</source>
        <translation>新增螢幕</translation>
    </message>
    <message>
        <source>Rename Group</source>
        <translation>群組重新命名</translation>
    </message>
    <message>
        <source>Save Paras as File</source>
        <translation>參數儲存為檔案</translation>
    </message>
    <message>
        <source>Import Paras from File</source>
        <translation>從檔案匯入參數</translation>
    </message>
    <message>
        <source>Group name</source>
        <translation>群組名稱</translation>
    </message>
    <message>
        <source>Enter a group name</source>
        <translation>請輸入群組名稱</translation>
    </message>
    <message>
        <source>DefaultGroup</source>
        <translation>預設群組</translation>
    </message>
    <message>
        <source>The software just support up to %d -level group!</source>
        <translation>軟體最多只支援 %d 層群組!</translation>
    </message>
    <message>
        <source>The system supports up to %d screens!</source>
        <translation>系統最多支援 %d 塊螢幕!</translation>
    </message>
    <message>
        <source>Screen %1 is communicating with its controller; it can be deleted when that has ended.</source>
        <translation>螢幕 %1 正在與控制器通訊；通訊結束後才能刪除。</translation>
    </message>
    <message>
        <source>Continue to delete the screen?</source>
        <translation>確定刪除該螢幕嗎?</translation>
    </message>
    <message>
        <source>Continue to delete the group and all the screens in this group?</source>
        <translation>確定刪除該群組及其中所有螢幕嗎?</translation>
    </message>
    <message>
        <source>The screen list could not be saved; the change is kept until the program ends.</source>
        <translation>無法儲存螢幕清單；變更將保留到程式結束。</translation>
    </message>
    <message>
        <source>The current model, the computer serial port can only connect a screen!</source>
        <translation>目前模式下，電腦序列埠只能連接一塊螢幕!</translation>
    </message>
    <message>
        <source>QV fourth-generation network controller supports the full range of cross-Internet transfer (server mode)!</source>
        <translation>QV第四代網路控制器支援全範圍跨網際網路傳輸(伺服器模式)!</translation>
    </message>
    <message>
        <source>Screen parameters</source>
        <translation>螢幕參數</translation>
    </message>
    <message>
        <source>Display optimization</source>
        <translation>顯示最佳化</translation>
    </message>
    <message>
        <source>Controller type</source>
        <translation>控制器型號</translation>
    </message>
    <message>
        <source>Memory</source>
        <translation>記憶體</translation>
    </message>
    <message>
        <source>MBytes</source>
        <translation>MB</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>安裝位置</translation>
    </message>
    <message>
        <source>Communication mode</source>
        <translation>通訊方式</translation>
    </message>
    <message>
        <source>Color type</source>
        <translation>顏色類型</translation>
    </message>
    <message>
        <source>Pixel order</source>
        <translation>像素順序</translation>
    </message>
    <message>
        <source>I  (R+G)</source>
        <translation>I  (紅+綠)</translation>
    </message>
    <message>
        <source>II (G+R)</source>
        <translation>II (綠+紅)</translation>
    </message>
    <message>
        <source>Data polarity</source>
        <translation>資料極性</translation>
    </message>
    <message>
        <source>OE polarity</source>
        <translation>OE極性</translation>
    </message>
    <message>
        <source>Data flow</source>
        <translation>資料流向</translation>
    </message>
    <message>
        <source>Row order</source>
        <translation>行順序</translation>
    </message>
    <message>
        <source>Scan frequency</source>
        <translation>掃描頻率</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>預設</translation>
    </message>
    <message>
        <source>Line blanking</source>
        <translation>行消隱</translation>
    </message>
    <message>
        <source>Serial port</source>
        <translation>序列埠</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>連接埠</translation>
    </message>
    <message>
        <source>Baud rate</source>
        <translation>鮑率</translation>
    </message>
    <message>
        <source>Controller performance</source>
        <translation>控制器效能</translation>
    </message>
    <message>
        <source>To toggle mouse wheel to quickly modify</source>
        <translation>捲動滑鼠滾輪可快速修改</translation>
    </message>
    <message>
        <source>Left click once to increase / decrease of 8; toggle mouse wheel, rapid changes</source>
        <translation>按一下增加/減少 8；捲動滑鼠滾輪可快速修改</translation>
    </message>
    <message>
        <source>Default Negative; for different cell board, the reverse when the information is displayed, select the positive polarity should be</source>
        <translation>預設為負極性；對於不同的單元板，若顯示內容反相，應選擇正極性</translation>
    </message>
    <message>
        <source>Default low effective; for different cell board, the screen brightness when there is low, should be chosen high effective</source>
        <translation>預設低電位有效；對於不同的單元板，若螢幕亮度偏低，應選擇高電位有效</translation>
    </message>
    <message>
        <source>For QV-H/D Series, not only in the PC software on the correct choice of OE polarity, must be in</source>
        <translation>對於 QV-H/D 系列，不僅要在電腦軟體中正確選擇 OE 極性，還必須在</translation>
    </message>
    <message>
        <source>LED controller corresponding to the correct polarity jumpers choose to complete OE</source>
        <translation>LED 控制器上選擇相應的 OE 極性跳線才能完成</translation>
    </message>
    <message>
        <source>The highest default frequency; lower frequency scanning points can enhance the signal cascade of transmission capacity, but will also reduce</source>
        <translation>預設最高頻率；降低掃描頻率可增強訊號級聯傳輸能力，但也會降低</translation>
    </message>
    <message>
        <source>Frame rate, can cause serious screen flashing</source>
        <translation>幀率，可能導致螢幕嚴重閃爍</translation>
    </message>
    <message>
        <source>The default is normal; +1 and -1 options for the different modules of the early adapter board, When the screen displayed the wrong lines</source>
        <translation>預設為正常；+1 和 -1 選項用於早期轉接板的不同模組，當螢幕顯示錯行時</translation>
    </message>
    <message>
        <source>Please select the right +1/-1 option</source>
        <translation>請選擇正確的 +1/-1 選項</translation>
    </message>
    <message>
        <source>The default is normal; for individual unit board, when there are rows of information screen ghosting</source>
        <translation>預設為正常；對於個別單元板，當螢幕出現行拖影時</translation>
    </message>
    <message>
        <source>Options lengthening line blanking time, or long line blanking time to resolve</source>
        <translation>可選擇加長行消隱時間或長行消隱時間來解決</translation>
    </message>
    <message>
        <source>The programs of screen %1 do not fit its new parameters; it starts with a new program document. Its old programs are kept in %2.</source>
        <translation>螢幕 %1 的節目不適合新的參數；該螢幕使用新的節目檔案。原節目保存在 %2。</translation>
    </message>
    <message>
        <source>The program document %1 of screen %2 does not fit the screen's new parameters and could not be set aside; the screen keeps it.</source>
        <translation>螢幕 %2 的節目檔案 %1 不適合螢幕的新參數，且無法另行保存；螢幕繼續使用它。</translation>
    </message>
    <message>
        <source>The command is too long for one frame</source>
        <translation>命令過長,無法放入一個訊框</translation>
    </message>
    <message>
        <source>The picture "%1" cannot be decoded.</source>
        <translation>無法解碼圖片「%1」。</translation>
    </message>
    <message>
        <source>The program "%1" was not sent: its last changes could not be saved.</source>
        <translation>節目「%1」未發送:其最近的修改無法儲存。</translation>
    </message>
    <message>
        <source>%1 refused: %2</source>
        <translation>%1 被拒絕：%2</translation>
    </message>
    <message>
        <source>The zones "%1" and "%2" of the program "%3" overlap.</source>
        <translation>節目「%3」中的區域「%1」和「%2」重疊。</translation>
    </message>
    <message>
        <source>Please select a program in the project tree first.</source>
        <translation>請先在專案樹中選擇一個節目。</translation>
    </message>
    <message>
        <source>The text is refused: reading and laying it out took more than %1 s of work, the limit.</source>
        <translation>文字被拒絕：讀取和排版它所需的工作超過了 %1 秒的限制。</translation>
    </message>
    <message>
        <source>The text is refused: decoding the pictures it names took more than %1 s of work, the limit.</source>
        <translation>文字被拒絕：解碼它引用的圖片所需的工作超過了 %1 秒的限制。</translation>
    </message>
    <message>
        <source>The text is refused: reading and laying it out needed more than %1 MB of memory, the limit.</source>
        <translation>文字被拒絕：讀取和排版它需要超過 %1 MB 的記憶體限制。</translation>
    </message>
    <message>
        <source>The text is refused: the text checker stopped while reading and laying it out.</source>
        <translation>文字被拒絕：文字檢查程式在讀取和排版它時停止了。</translation>
    </message>
    <message>
        <source>The text is refused: it was not read and laid out within %1 s; the computer may be too busy.</source>
        <translation>文字被拒絕：未能在 %1 秒內完成讀取和排版；電腦可能過於忙碌。</translation>
    </message>
    <message>
        <source>The text is refused: the text checker could not be started.</source>
        <translation>文字被拒絕：無法啟動文字檢查程式。</translation>
    </message>
    <message>
        <source>The zone "%1" is not converted: its file "%2" cannot be shown. %3</source>
        <translation>區域「%1」未轉換：其檔案「%2」無法顯示。%3</translation>
    </message>
    <message>
        <source>The file "%1" is not opened. %2</source>
        <translation>檔案「%1」未開啟。%2</translation>
    </message>
    <message>
        <source>"%1": %2</source>
        <translation>「%1」：%2</translation>
    </message>
    <message>
        <source>The text is not shown for now: the text checker got no processor time for %1 s; the computer may be too busy. It is checked again when it is next needed.</source>
        <translation>文字暫不顯示：文字檢查程式在 %1 秒內沒有獲得處理器時間，電腦可能太忙。下次需要時會再次檢查。</translation>
    </message>
    <message>
        <source>The text is not shown for now: the text checker was ended by something else while it read the text. It is checked again when it is next needed.</source>
        <translation>文字暫不顯示：文字檢查程式在讀取文字時被其他原因終止。下次需要時會再次檢查。</translation>
    </message>
    <message>
        <source>Parts of the text file %1 could not be read as text and are shown as replacement characters. Saving the changed text writes it as shown, and those parts of the file are lost.
Save the changed text? No closes the editor and leaves the file as it is.</source>
        <translation>文字檔 %1 中有部分內容無法作為文字讀取,已顯示為替代字元。儲存修改後的文字會依顯示的內容寫入,檔案中的這些部分將會遺失。
要儲存修改後的文字嗎?選擇「否」將關閉編輯器並保持檔案不變。</translation>
    </message>
    <message>
        <source>The pages of the zone "%1" (%2 x %3) come to more than the %4 bytes one transfer to the screen can carry.</source>
        <translation>區域「%1」（%2 x %3）的頁面超過了一次傳輸到螢幕最多可承載的 %4 位元組。</translation>
    </message>
    <message>
        <source>The value %1 of "%2" does not fit its field (%3 to %4).</source>
        <translation>「%2」的值 %1 超出其欄位的範圍（%3 至 %4）。</translation>
    </message>
    <message>
        <source>The value %1 of "%2" of %3 does not fit its field (%4 to %5).</source>
        <translation>%3的「%2」的值 %1 超出其欄位的範圍（%4 至 %5）。</translation>
    </message>
    <message>
        <source>the zone "%1"</source>
        <translation>區域「%1」</translation>
    </message>
    <message>
        <source>the program "%1"</source>
        <translation>節目「%1」</translation>
    </message>
    <message>
        <source>the screen "%1"</source>
        <translation>螢幕「%1」</translation>
    </message>
    <message>
        <source>The zone "%1" (%2, %3, %4 x %5) lies outside the screen of %6 x %7 pixels.</source>
        <translation>區域「%1」（%2, %3, %4 x %5）超出了 %6 x %7 像素的螢幕。</translation>
    </message>
    <message>
        <source>Files a zone shows</source>
        <translation>區域可顯示的檔案</translation>
    </message>
    <message>
        <source>The file %1 cannot be shown in a zone: only text files (.txt, .txtf, .txts, .rtf) and pictures (.bmp, .jpg, .jpeg, .gif) can.</source>
        <translation>區域無法顯示檔案 %1:只能顯示文字檔(.txt、.txtf、.txts、.rtf)和圖片(.bmp、.jpg、.jpeg、.gif)。</translation>
    </message>
    <message>
        <source>Page Count</source>
        <translation>頁數</translation>
    </message>
    <message>
        <source>The word spacing to adjust the contents of only selected</source>
        <translation>字距調整只對選取的內容有效</translation>
    </message>
    <message>
        <source>The text file %1 could not be created: %2</source>
        <translation>無法建立文字檔 %1:%2</translation>
    </message>
    <message>
        <source>The text file %1 was not found. The editor starts with an empty text and makes the file when it closes.</source>
        <translation>找不到文字檔 %1。編輯器以空白文字開始,關閉時會建立該檔案。</translation>
    </message>
    <message>
        <source>The text file %1 cannot be read: %2
It is not opened, so that nothing is written over it.</source>
        <translation>無法讀取文字檔 %1:%2
為避免覆寫,未開啟該檔案。</translation>
    </message>
    <message>
        <source>The text could not be saved to %1: %2
The text stays in the editor.</source>
        <translation>無法將文字儲存到 %1:%2
文字仍保留在編輯器中。</translation>
    </message>
    <message>
        <source>The text could not be saved to %1: %2
Close the editor without saving it? The text will be lost.</source>
        <translation>無法將文字儲存到 %1:%2
不儲存就關閉編輯器嗎?文字將會遺失。</translation>
    </message>
    <message>
        <source>Font of the text</source>
        <translation>文字字型</translation>
    </message>
    <message>
        <source>Size of the text</source>
        <translation>文字大小</translation>
    </message>
    <message>
        <source>Bold text</source>
        <translation>粗體</translation>
    </message>
    <message>
        <source>Italic text</source>
        <translation>斜體</translation>
    </message>
    <message>
        <source>Underlined text</source>
        <translation>底線</translation>
    </message>
    <message>
        <source>Align the text left</source>
        <translation>文字靠左對齊</translation>
    </message>
    <message>
        <source>Center the text</source>
        <translation>文字置中</translation>
    </message>
    <message>
        <source>Align the text right</source>
        <translation>文字靠右對齊</translation>
    </message>
    <message>
        <source>Color of the text</source>
        <translation>文字顏色</translation>
    </message>
    <message>
        <source>Vertical position of the text</source>
        <translation>文字垂直位置</translation>
    </message>
    <message>
        <source>Text at the top</source>
        <translation>文字靠上</translation>
    </message>
    <message>
        <source>Text in the middle</source>
        <translation>文字在中間</translation>
    </message>
    <message>
        <source>Text at the bottom</source>
        <translation>文字靠下</translation>
    </message>
    <message>
        <source>The text has been changed. Save it before closing?</source>
        <translation>文字已修改。關閉前要儲存嗎?</translation>
    </message>
    <message>
        <source>The file "%1" cannot be opened as a text of this editor.</source>
        <translation>檔案「%1」不是本編輯器的文字, 無法開啟。</translation>
    </message>
    <message>
        <source>The folder could not be created.</source>
        <translation>無法建立資料夾。</translation>
    </message>
    <message>
        <source>Table cells spanning more rows or columns than a table may hold were made smaller.</source>
        <translation>跨越的列或欄超過表格所能容納的儲存格已被縮小。</translation>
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
