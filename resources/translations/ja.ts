<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja" sourcelanguage="en">
<context>
    <name>Kestrova</name>
    <message>
        <source>Prompt</source>
        <translation>メッセージ</translation>
    </message>
    <message>
        <source>File</source>
        <translation>ファイル</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>編集</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>送信</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>言語</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>ヘルプ</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>終了</translation>
    </message>
    <message>
        <source>Are you sure you want to exit?</source>
        <translation>終了してもよろしいですか?</translation>
    </message>
    <message>
        <source>Continue to exit Kestrova 2016?</source>
        <translation>Kestrova 2016 を終了しますか?</translation>
    </message>
    <message>
        <source> Successfully!</source>
        <translation> 成功しました!</translation>
    </message>
    <message>
        <source>Successfully!</source>
        <translation>成功しました!</translation>
    </message>
    <message>
        <source> failed!</source>
        <translation> 失敗しました!</translation>
    </message>
    <message>
        <source>failed!</source>
        <translation>失敗しました!</translation>
    </message>
    <message>
        <source>Error:</source>
        <translation>エラー:</translation>
    </message>
    <message>
        <source>ZI-DIRA server has started successfully! (IP:%s; port:%d)</source>
        <translation>ZI-DIRA サーバーが起動しました! (IP:%s; ポート:%d)</translation>
    </message>
    <message>
        <source>ZI-DIRA server start failed! (IP:%s, Port:%d)</source>
        <translation>ZI-DIRA サーバーの起動に失敗しました! (IP:%s, ポート:%d)</translation>
    </message>
    <message>
        <source>Enter the IP address information is invalid, please re-enter!</source>
        <translation>入力された IP アドレスが無効です。再入力してください!</translation>
    </message>
    <message>
        <source>Program-</source>
        <translation>プログラム-</translation>
    </message>
    <message>
        <source>Shared Program</source>
        <translation>共有プログラム</translation>
    </message>
    <message>
        <source>%s controller supports a maximum %d program!</source>
        <translation>%s コントローラーは最大 %d 個のプログラムに対応します!</translation>
    </message>
    <message>
        <source>%s controller, the largest single program to support %d zones</source>
        <translation>%s コントローラーは1つのプログラムで最大 %d 個のエリアに対応します</translation>
    </message>
    <message>
        <source>The program has been shared lock, for editing,the canceled programs sharing</source>
        <translation>このプログラムは共有でロックされています。編集するには共有を解除してください</translation>
    </message>
    <message>
        <source>The current program for font program, you can not add graphic area.</source>
        <translation>現在のプログラムはフォントプログラムのため、グラフィックエリアを追加できません。</translation>
    </message>
    <message>
        <source>The current program for graphic program, you can not add font graphic area.</source>
        <translation>現在のプログラムはグラフィックプログラムのため、フォントエリアを追加できません。</translation>
    </message>
    <message>
        <source>Image/Text</source>
        <translation>画像/テキスト</translation>
    </message>
    <message>
        <source>Image/Text-</source>
        <translation>画像/テキスト-</translation>
    </message>
    <message>
        <source>Font-</source>
        <translation>フォント-</translation>
    </message>
    <message>
        <source>Temperature-</source>
        <translation>温度-</translation>
    </message>
    <message>
        <source>Humidity-</source>
        <translation>湿度-</translation>
    </message>
    <message>
        <source>Noise-</source>
        <translation>騒音-</translation>
    </message>
    <message>
        <source>Dynamic</source>
        <translation>動的</translation>
    </message>
    <message>
        <source>Dynamic 2</source>
        <translation>動的 2</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>テキスト</translation>
    </message>
    <message>
        <source>Temp.</source>
        <translation>温度</translation>
    </message>
    <message>
        <source>Humidity</source>
        <translation>湿度</translation>
    </message>
    <message>
        <source>Noise</source>
        <translation>騒音</translation>
    </message>
    <message>
        <source>Temperature Zone</source>
        <translation>温度エリア</translation>
    </message>
    <message>
        <source>Humidity Zone</source>
        <translation>湿度エリア</translation>
    </message>
    <message>
        <source>Noise Zone</source>
        <translation>騒音エリア</translation>
    </message>
    <message>
        <source>Dynamic Zone</source>
        <translation>動的エリア</translation>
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
        <translation>中国語(簡体字)</translation>
    </message>
    <message>
        <source>Traditional Chinese</source>
        <translation>中国語(繁体字)</translation>
    </message>
    <message>
        <source>Korean</source>
        <translation>韓国語</translation>
    </message>
    <message>
        <source>Japanese</source>
        <translation>日本語</translation>
    </message>
    <message>
        <source>French</source>
        <translation>フランス語</translation>
    </message>
    <message>
        <source>Russian</source>
        <translation>ロシア語</translation>
    </message>
    <message>
        <source>Thai</source>
        <translation>タイ語</translation>
    </message>
    <message>
        <source>Arabic</source>
        <translation>アラビア語</translation>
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
        <source>Portuguese</source>
        <translation>ポルトガル語</translation>
    </message>
    <message>
        <source>Vietnamese</source>
        <translation>ベトナム語</translation>
    </message>
    <message>
        <source>Latvian</source>
        <translation>ラトビア語</translation>
    </message>
    <message>
        <source>Turn On</source>
        <translation>電源オン</translation>
    </message>
    <message>
        <source>Turn Off</source>
        <translation>電源オフ</translation>
    </message>
    <message>
        <source>Correct Time</source>
        <translation>時刻補正</translation>
    </message>
    <message>
        <source>Adjust Brightness</source>
        <translation>輝度調整</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>輝度</translation>
    </message>
    <message>
        <source>Timer for switch</source>
        <translation>タイマー電源</translation>
    </message>
    <message>
        <source>Lock Screen</source>
        <translation>画面ロック</translation>
    </message>
    <message>
        <source>Unlock Screen</source>
        <translation>画面ロック解除</translation>
    </message>
    <message>
        <source>Firmware Maintenance</source>
        <translation>ファームウェア保守</translation>
    </message>
    <message>
        <source>Controller Reset</source>
        <translation>コントローラーリセット</translation>
    </message>
    <message>
        <source>Monitor Devices</source>
        <translation>デバイス監視</translation>
    </message>
    <message>
        <source>Single Screen Mode</source>
        <translation>単一画面モード</translation>
    </message>
    <message>
        <source>All Screens Mode</source>
        <translation>全画面モード</translation>
    </message>
    <message>
        <source>Multi-screens Mode</source>
        <translation>複数画面モード</translation>
    </message>
    <message>
        <source>Send Dynamic</source>
        <translation>動的送信</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>開く</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>上へ</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>下へ</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>左へ</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>右へ</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>上端</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>下端</translation>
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
        <translation>一時停止</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>Flicker</source>
        <translation>点滅</translation>
    </message>
    <message>
        <source>Clockwise rotation</source>
        <translation>時計回り</translation>
    </message>
    <message>
        <source>Counterclockwise rotation</source>
        <translation>反時計回り</translation>
    </message>
    <message>
        <source>Flicker and clockwise rotation</source>
        <translation>点滅と時計回り</translation>
    </message>
    <message>
        <source>Flicker and counterclockwise rotation</source>
        <translation>点滅と反時計回り</translation>
    </message>
    <message>
        <source>Colors alternating</source>
        <translation>色の交互</translation>
    </message>
    <message>
        <source>Static</source>
        <translation>静止</translation>
    </message>
    <message>
        <source>1(Fastest)</source>
        <translation>1(最速)</translation>
    </message>
    <message>
        <source>24(Slowest)</source>
        <translation>24(最遅)</translation>
    </message>
    <message>
        <source>Direct show</source>
        <translation>直接表示</translation>
    </message>
    <message>
        <source>Move Left</source>
        <translation>左へ移動</translation>
    </message>
    <message>
        <source>Move Right</source>
        <translation>右へ移動</translation>
    </message>
    <message>
        <source>Move Up</source>
        <translation>上へ移動</translation>
    </message>
    <message>
        <source>Move Down</source>
        <translation>下へ移動</translation>
    </message>
    <message>
        <source>Continuous move left</source>
        <translation>連続左移動</translation>
    </message>
    <message>
        <source>Single color</source>
        <translation>単色</translation>
    </message>
    <message>
        <source>Two colors</source>
        <translation>2色</translation>
    </message>
    <message>
        <source>Three colors</source>
        <translation>3色</translation>
    </message>
    <message>
        <source>Degrees Celsius</source>
        <translation>摂氏</translation>
    </message>
    <message>
        <source>Degree Fahrenheit</source>
        <translation>華氏</translation>
    </message>
    <message>
        <source>Relative humidity(%RH)</source>
        <translation>相対湿度(%RH)</translation>
    </message>
    <message>
        <source>Integer</source>
        <translation>整数</translation>
    </message>
    <message>
        <source>Float</source>
        <translation>小数</translation>
    </message>
    <message>
        <source>Less than</source>
        <translation>より小さい</translation>
    </message>
    <message>
        <source>Greater than</source>
        <translation>より大きい</translation>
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
        <translation>標準</translation>
    </message>
    <message>
        <source>Mirror</source>
        <translation>ミラー</translation>
    </message>
    <message>
        <source>Mode1</source>
        <translation>モード1</translation>
    </message>
    <message>
        <source>Mode2</source>
        <translation>モード2</translation>
    </message>
    <message>
        <source>Indoor (0.0)</source>
        <translation>屋内 (0.0)</translation>
    </message>
    <message>
        <source>Outdoor P10 (2.8)</source>
        <translation>屋外 P10 (2.8)</translation>
    </message>
    <message>
        <source>Outdoor P16 (2.9)</source>
        <translation>屋外 P16 (2.9)</translation>
    </message>
    <message>
        <source>Serial communication</source>
        <translation>シリアル通信</translation>
    </message>
    <message>
        <source>Network Communication</source>
        <translation>ネットワーク通信</translation>
    </message>
    <message>
        <source>Network communication</source>
        <translation>ネットワーク通信</translation>
    </message>
    <message>
        <source>GPRS Communication</source>
        <translation>GPRS通信</translation>
    </message>
    <message>
        <source>GPRS communication</source>
        <translation>GPRS通信</translation>
    </message>
    <message>
        <source>USB storage device</source>
        <translation>USB ストレージ</translation>
    </message>
    <message>
        <source>WiFi communication</source>
        <translation>WiFi通信</translation>
    </message>
</context>
</TS>
