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
        <comment>button that starts or stops a task</comment>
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
    <message>
        <source>Project</source>
        <translation>プロジェクト</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>プロパティ</translation>
    </message>
    <message>
        <source>Commands</source>
        <translation>コマンド</translation>
    </message>
    <message>
        <source> Setup</source>
        <translation> 設定</translation>
    </message>
    <message>
        <source>Control</source>
        <translation>制御</translation>
    </message>
    <message>
        <source>Send Mode</source>
        <translation>送信モード</translation>
    </message>
    <message>
        <source>Program</source>
        <translation>プログラム</translation>
    </message>
    <message>
        <source>New Program file</source>
        <translation>新規プログラムファイル</translation>
    </message>
    <message>
        <source>Open Program file</source>
        <translation>プログラムファイルを開く</translation>
    </message>
    <message>
        <source>Program file Save As</source>
        <translation>プログラムファイルに名前を付けて保存</translation>
    </message>
    <message>
        <source>General Program</source>
        <translation>通常プログラム</translation>
    </message>
    <message>
        <source>Image/Text Zone</source>
        <translation>画像/テキストエリア</translation>
    </message>
    <message>
        <source>Fonts Zone</source>
        <translation>フォントエリア</translation>
    </message>
    <message>
        <source>Delete Zone</source>
        <translation>エリアを削除</translation>
    </message>
    <message>
        <source>Set Screen Parameters</source>
        <translation>画面パラメーター設定</translation>
    </message>
    <message>
        <source>Font configuration</source>
        <translation>フォント設定</translation>
    </message>
    <message>
        <source>Start LOGO configuration</source>
        <translation>起動ロゴ設定</translation>
    </message>
    <message>
        <source>Sensors Configurations</source>
        <translation>センサー設定</translation>
    </message>
    <message>
        <source>Screen Encryption</source>
        <translation>画面の暗号化</translation>
    </message>
    <message>
        <source>Delete All Dynamic Zone</source>
        <translation>すべての動的エリアを削除</translation>
    </message>
    <message>
        <source>Delete the Class 2 dynamic area</source>
        <translation>クラス2の動的エリアを削除</translation>
    </message>
    <message>
        <source>Reset Screen Parameters</source>
        <translation>画面パラメーターの再設定</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>フォーマット</translation>
    </message>
    <message>
        <source>Check the screen state</source>
        <translation>画面の状態を確認</translation>
    </message>
    <message>
        <source>Read File Test</source>
        <translation>ファイル読み取りテスト</translation>
    </message>
    <message>
        <source>Software User Manual</source>
        <translation>ソフトウェアユーザーマニュアル</translation>
    </message>
    <message>
        <source>Release Notes</source>
        <translation>リリースノート</translation>
    </message>
    <message>
        <source>User Tips</source>
        <translation>使い方のヒント</translation>
    </message>
    <message>
        <source>USB Device User Guide</source>
        <translation>USB デバイス使用ガイド</translation>
    </message>
    <message>
        <source>Fonts</source>
        <translation>フォント</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>温度</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>移動</translation>
    </message>
    <message>
        <source>New</source>
        <translation>新規</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>名前を付けて保存</translation>
    </message>
    <message>
        <source>Dynamic 2 properties</source>
        <translation>動的 2 のプロパティ</translation>
    </message>
    <message>
        <source>Delete the selected objects</source>
        <translation>選択したオブジェクトを削除</translation>
    </message>
    <message>
        <source>Sharing the program</source>
        <translation>プログラムを共有</translation>
    </message>
    <message>
        <source>The program unshared</source>
        <translation>プログラムの共有を解除</translation>
    </message>
    <message>
        <source>Delete the shared program</source>
        <translation>共有プログラムを削除</translation>
    </message>
    <message>
        <source>Static Preview</source>
        <translation>静的プレビュー</translation>
    </message>
    <message>
        <source>Dynamic Preview</source>
        <translation>動的プレビュー</translation>
    </message>
    <message>
        <source>Switch on the current screen</source>
        <translation>現在の画面をオンにする</translation>
    </message>
    <message>
        <source>Switch off the current screen</source>
        <translation>現在の画面をオフにする</translation>
    </message>
    <message>
        <source>Adjust current screen brightness</source>
        <translation>現在の画面の輝度を調整</translation>
    </message>
    <message>
        <source>Send the programs of current screen</source>
        <translation>現在の画面のプログラムを送信</translation>
    </message>
    <message>
        <source>Switch on all the screens</source>
        <translation>すべての画面をオンにする</translation>
    </message>
    <message>
        <source>Switch off all the screens</source>
        <translation>すべての画面をオフにする</translation>
    </message>
    <message>
        <source>Adjust brightness of all the screens</source>
        <translation>すべての画面の輝度を調整</translation>
    </message>
    <message>
        <source>Correct time of all the screens</source>
        <translation>すべての画面の時刻を補正</translation>
    </message>
    <message>
        <source>Send the programs of all the screens</source>
        <translation>すべての画面のプログラムを送信</translation>
    </message>
    <message>
        <source>Switch on the selected screens</source>
        <translation>選択した画面をオンにする</translation>
    </message>
    <message>
        <source>Switch off the selected screens</source>
        <translation>選択した画面をオフにする</translation>
    </message>
    <message>
        <source>Adjust brightness of the selected screens</source>
        <translation>選択した画面の輝度を調整</translation>
    </message>
    <message>
        <source>Correct time of the selected screens</source>
        <translation>選択した画面の時刻を補正</translation>
    </message>
    <message>
        <source>Send the programs of the selected screens</source>
        <translation>選択した画面のプログラムを送信</translation>
    </message>
    <message>
        <source>Lock Program</source>
        <translation>プログラムをロック</translation>
    </message>
    <message>
        <source>Unlock Program</source>
        <translation>プログラムのロックを解除</translation>
    </message>
    <message>
        <source>Screen group</source>
        <translation>画面グループ</translation>
    </message>
    <message>
        <source>Screens</source>
        <translation>画面数</translation>
    </message>
    <message>
        <source>Screen</source>
        <translation>画面</translation>
    </message>
    <message>
        <source>Screen name</source>
        <translation>画面名</translation>
    </message>
    <message>
        <source>Controller</source>
        <translation>コントローラー</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>幅</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>高さ</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>色</translation>
    </message>
    <message>
        <source>Communication</source>
        <translation>通信</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>アドレス</translation>
    </message>
    <message>
        <source>Programs</source>
        <translation>プログラム数</translation>
    </message>
    <message>
        <source>Order Play</source>
        <translation>回数再生</translation>
    </message>
    <message>
        <source>Time Play</source>
        <translation>時間再生</translation>
    </message>
    <message>
        <source>Always</source>
        <translation>常時</translation>
    </message>
    <message>
        <source>Program name</source>
        <translation>プログラム名</translation>
    </message>
    <message>
        <source>Program type</source>
        <translation>プログラムの種類</translation>
    </message>
    <message>
        <source>Graphic program</source>
        <translation>グラフィックプログラム</translation>
    </message>
    <message>
        <source>Font program</source>
        <translation>フォントプログラム</translation>
    </message>
    <message>
        <source>Kind</source>
        <translation>種類</translation>
    </message>
    <message>
        <source>Zones</source>
        <translation>エリア数</translation>
    </message>
    <message>
        <source>Play mode</source>
        <translation>再生方式</translation>
    </message>
    <message>
        <source>Play aging</source>
        <translation>再生有効期間</translation>
    </message>
    <message>
        <source>Zone name</source>
        <translation>エリア名</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>ファイル数</translation>
    </message>
    <message>
        <source>%1 send task(s) are still running and will be stopped.</source>
        <translation>%1 件の送信タスクが実行中です。停止されます。</translation>
    </message>
    <message>
        <source>The controller type catalogue could not be read.</source>
        <translation>コントローラー種類の一覧を読み込めませんでした。</translation>
    </message>
    <message>
        <source>The program folder %1 cannot be written. Settings and documents will not be saved.</source>
        <translation>プログラムフォルダー %1 に書き込めません。設定とドキュメントは保存されません。</translation>
    </message>
    <message>
        <source>The settings file could not be written: %1</source>
        <translation>設定ファイルを書き込めませんでした: %1</translation>
    </message>
    <message>
        <source>ZI-DIRA server has started successfully! (IP:%1; port:%2)</source>
        <translation>ZI-DIRA サーバーが起動しました! (IP:%1; ポート:%2)</translation>
    </message>
    <message>
        <source>ZI-DIRA server start failed! (IP:%1, Port:%2)</source>
        <translation>ZI-DIRA サーバーの起動に失敗しました! (IP:%1, ポート:%2)</translation>
    </message>
    <message>
        <source>The program %s overlap within the zone, please re-edit!</source>
        <translation>プログラム %s 内のエリアが重なっています。編集し直してください!</translation>
    </message>
    <message>
        <source>The selected area within the overlap on this program,please re-edit!</source>
        <translation>このプログラムで選択したエリアが重なっています。編集し直してください!</translation>
    </message>
    <message>
        <source>The selected area within the overlap on this screen,please re-edit!</source>
        <translation>この画面で選択したエリアが重なっています。編集し直してください!</translation>
    </message>
    <message>
        <source>At least one program under the screen, sure to empty the program information?</source>
        <translation>画面には少なくとも1つのプログラムが必要です。プログラム情報を空にしますか?</translation>
    </message>
    <message>
        <source>Continue to delete this item?</source>
        <translation>この項目を削除しますか?</translation>
    </message>
    <message>
        <source>Continue to delete this shared program?</source>
        <translation>この共有プログラムを削除しますか?</translation>
    </message>
    <message>
        <source>Before the program were shared, we recommend that you modify the name of the program name for the eye-catching.</source>
        <translation>プログラムを共有する前に、見分けやすいようにプログラム名を変更することをお勧めします。</translation>
    </message>
    <message>
        <source>Select the same parameters sceen</source>
        <translation>同じパラメーターの画面を選択</translation>
    </message>
    <message>
        <source>Screen list</source>
        <translation>画面一覧</translation>
    </message>
    <message>
        <source>Select all</source>
        <translation>すべて選択</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>選択</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Project Files (*.pj)</source>
        <translation>プロジェクトファイル (*.pj)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>すべてのファイル (*)</translation>
    </message>
    <message>
        <source>The program file %1 is already used by the screen %2. Two screens cannot keep their programs in one file, please select another file.</source>
        <translation>プログラムファイル %1 は画面 %2 で使用中です。2つの画面のプログラムを1つのファイルに保存することはできません。別のファイルを選択してください。</translation>
    </message>
    <message>
        <source>Continue to create full new program for %s ?</source>
        <translation>%s のプログラムをすべて新規作成しますか?</translation>
    </message>
    <message>
        <source>The program file %1 holds the programs of the screen %2. Replace it with the new program file of %3?</source>
        <translation>プログラムファイル %1 には画面 %2 のプログラムが入っています。%3 の新しいプログラムファイルで置き換えますか?</translation>
    </message>
    <message>
        <source>To open the file size is larger than the current screen size, please select it again!</source>
        <translation>開こうとしているファイルのサイズが現在の画面サイズより大きいです。選択し直してください!</translation>
    </message>
    <message>
        <source>The file %1 could not be read.</source>
        <translation>ファイル %1 を読み込めませんでした。</translation>
    </message>
    <message>
        <source>The file %1 is not a program file; nothing was opened.</source>
        <translation>ファイル %1 はプログラムファイルではないため、何も開きませんでした。</translation>
    </message>
    <message>
        <source>The file %1 holds the screen list or the shared programs, please select another file.</source>
        <translation>ファイル %1 には画面一覧または共有プログラムが入っています。別のファイルを選択してください。</translation>
    </message>
    <message>
        <source>The file %1 could not be written: %2</source>
        <translation>ファイル %1 を書き込めませんでした: %2</translation>
    </message>
    <message>
        <source>Password...</source>
        <translation>パスワード...</translation>
    </message>
    <message>
        <source>Please Enter the Password</source>
        <translation>パスワードを入力してください</translation>
    </message>
    <message>
        <source>Password Wrong!</source>
        <translation>パスワードが違います!</translation>
    </message>
    <message>
        <source>Set control card password unit can only be applied after the fourth version of the control card.</source>
        <translation>コントロールカードのパスワード設定は、第4版以降のコントロールカードでのみ使用できます。</translation>
    </message>
    <message>
        <source>This function is not available in this version.</source>
        <translation>この機能はこのバージョンでは使用できません。</translation>
    </message>
    <message>
        <source>......</source>
        <translation>......</translation>
    </message>
    <message>
        <source> Other unknown error</source>
        <translation> その他の不明なエラー</translation>
    </message>
    <message>
        <source>Sending Program...</source>
        <translation>プログラムを送信中...</translation>
    </message>
    <message>
        <source>Completed data converting!</source>
        <translation>データ変換が完了しました!</translation>
    </message>
    <message>
        <source>Sending correct time command</source>
        <translation>時刻補正コマンドを送信</translation>
    </message>
    <message>
        <source>Send Ping command</source>
        <translation>Ping コマンドを送信</translation>
    </message>
    <message>
        <source>Send parameter data</source>
        <translation>パラメーターデータを送信</translation>
    </message>
    <message>
        <source>Send reset command</source>
        <translation>リセットコマンドを送信</translation>
    </message>
    <message>
        <source>Send turn on command</source>
        <translation>電源オンコマンドを送信</translation>
    </message>
    <message>
        <source>Send turn off command</source>
        <translation>電源オフコマンドを送信</translation>
    </message>
    <message>
        <source>Send format command</source>
        <translation>フォーマットコマンドを送信</translation>
    </message>
    <message>
        <source>Send lock screen command</source>
        <translation>画面ロックコマンドを送信</translation>
    </message>
    <message>
        <source>Send unlock screen command</source>
        <translation>画面ロック解除コマンドを送信</translation>
    </message>
    <message>
        <source>Send lock program command</source>
        <translation>プログラムロックコマンドを送信</translation>
    </message>
    <message>
        <source>Send unlock program command</source>
        <translation>プログラムロック解除コマンドを送信</translation>
    </message>
    <message>
        <source>Send %s of the program data</source>
        <translation>%s のプログラムデータを送信</translation>
    </message>
    <message>
        <source>Send program data</source>
        <translation>プログラムデータを送信</translation>
    </message>
    <message>
        <source>Converting the program data</source>
        <translation>プログラムデータを変換中</translation>
    </message>
    <message>
        <source>Completed program data converting</source>
        <translation>プログラムデータの変換完了</translation>
    </message>
    <message>
        <source>Establishing the communication of the controller</source>
        <translation>コントローラーとの通信を確立中</translation>
    </message>
    <message>
        <source>Check the current firmware version</source>
        <translation>現在のファームウェアバージョンを確認</translation>
    </message>
    <message>
        <source>Open the serial port (%s) failed!</source>
        <translation>シリアルポート(%s)を開けませんでした!</translation>
    </message>
    <message>
        <source>Connected to the screen(IP: %s) failed!</source>
        <translation>画面(IP: %s)への接続に失敗しました!</translation>
    </message>
    <message>
        <source>Nothing to send</source>
        <translation>送信するものがありません</translation>
    </message>
    <message>
        <source>No transport serves the send mode of this screen</source>
        <translation>この画面の送信方式に対応する通信経路がありません</translation>
    </message>
    <message>
        <source>The controller command is not supported</source>
        <translation>コントローラーが対応していないコマンドです</translation>
    </message>
    <message>
        <source>The screen is not in the screen list, nothing was sent!</source>
        <translation>画面が画面一覧にないため、何も送信しませんでした!</translation>
    </message>
    <message>
        <source>Is to the LED communication, please try again later!</source>
        <translation>LED と通信中です。しばらくしてから再試行してください!</translation>
    </message>
    <message>
        <source>The screen is not selected under the current program, please re-select the program you want to send then send!</source>
        <translation>現在のプログラムで画面が選択されていません。送信するプログラムを選択し直してから送信してください!</translation>
    </message>
    <message>
        <source>Program selected by the screen is blank, please re-edit before sending!</source>
        <translation>画面で選択したプログラムが空です。編集してから送信してください!</translation>
    </message>
    <message>
        <source>The program information is empty, please re-edit before sending!</source>
        <translation>プログラム情報が空です。編集してから送信してください!</translation>
    </message>
    <message>
        <source>Reset controller on-screen reference information will be deleted all programs, clear timer switches to restore the maximum brightness, continue?</source>
        <translation>コントローラーの画面パラメーターを再設定すると、すべてのプログラムが削除され、タイマー電源が消去され、輝度が最大に戻ります。続行しますか?</translation>
    </message>
    <message>
        <source>System reset will delete all the parameters of the controller information and program information, continue?</source>
        <translation>システムリセットを行うと、コントローラーのすべてのパラメーター情報とプログラム情報が削除されます。続行しますか?</translation>
    </message>
    <message>
        <source>System reset will format the controller information and program information, continue?</source>
        <translation>システムリセットを行うと、コントローラー情報とプログラム情報がフォーマットされます。続行しますか?</translation>
    </message>
    <message>
        <source>Booting the controller(%d Second)</source>
        <translation>コントローラー起動中(%d 秒)</translation>
    </message>
    <message>
        <source>Display copyright information</source>
        <translation>著作権情報を表示</translation>
    </message>
    <message>
        <source>The status log could not be written: %1</source>
        <translation>ステータスログを書き込めませんでした: %1</translation>
    </message>
    <message>
        <source>Maximum pixels:</source>
        <translation>最大ピクセル数:</translation>
    </message>
    <message>
        <source>   Single-color</source>
        <translation>   単色</translation>
    </message>
    <message>
        <source>   Two-colors</source>
        <translation>   2色</translation>
    </message>
    <message>
        <source>   Three-colors</source>
        <translation>   3色</translation>
    </message>
    <message>
        <source> dots</source>
        <translation> ドット</translation>
    </message>
    <message>
        <source>Display Mode:</source>
        <translation>表示モード:</translation>
    </message>
    <message>
        <source>Communication interface: RS232/RS485</source>
        <translation>通信インターフェース: RS232/RS485</translation>
    </message>
    <message>
        <source>Communication interface: RS232/RS485/100M Network</source>
        <translation>通信インターフェース: RS232/RS485/100M ネットワーク</translation>
    </message>
    <message>
        <source>Communication interface: RS232/RS485/100M Network/WiFi</source>
        <translation>通信インターフェース: RS232/RS485/100M ネットワーク/WiFi</translation>
    </message>
    <message>
        <source>Sensors: Temperature/Humidity</source>
        <translation>センサー: 温度/湿度</translation>
    </message>
    <message>
        <source>Timer support</source>
        <translation>タイマー対応</translation>
    </message>
    <message>
        <source>Support full-screen test</source>
        <translation>全画面テスト対応</translation>
    </message>
    <message>
        <source>No file name</source>
        <translation>ファイル名がありません</translation>
    </message>
    <message>
        <source>%1 was not saved: the file there could not be read and is kept as it is.</source>
        <translation>%1 は保存されませんでした: その場所のファイルを読み込めないため、そのまま残しています。</translation>
    </message>
    <message>
        <source>%1 could not be saved: %2</source>
        <translation>%1 を保存できませんでした: %2</translation>
    </message>
    <message>
        <source>%1 could not be read and was renamed to %2; defaults are used in its place.</source>
        <translation>%1 を読み込めなかったため %2 に名前を変更しました。代わりに既定値を使用します。</translation>
    </message>
    <message>
        <source>%1 could not be read; defaults are used in its place and the file is kept as it is.</source>
        <translation>%1 を読み込めませんでした。代わりに既定値を使用し、ファイルはそのまま残します。</translation>
    </message>
    <message>
        <source>%1 could not be opened: %2</source>
        <translation>%1 を開けませんでした: %2</translation>
    </message>
    <message>
        <source>The folder %1 could not be created; the documents are kept in memory only.</source>
        <translation>フォルダー %1 を作成できませんでした。ドキュメントはメモリ上にのみ保持されます。</translation>
    </message>
    <message>
        <source>The program document %1 of screen %2 was not found; a new one is made.</source>
        <translation>画面 %2 のプログラムドキュメント %1 が見つからないため、新しく作成します。</translation>
    </message>
    <message>
        <source>The programs of screen %1 could not be saved: it has no program document.</source>
        <translation>画面 %1 のプログラムを保存できませんでした: プログラムドキュメントがありません。</translation>
    </message>
    <message>
        <source>The program %1 does not exist.</source>
        <translation>プログラム %1 は存在しません。</translation>
    </message>
    <message>
        <source>The zone %1 of the program %2 does not exist.</source>
        <translation>プログラム %2 のエリア %1 は存在しません。</translation>
    </message>
    <message>
        <source>The position or size of the zone "%1" is out of range.</source>
        <translation>エリア「%1」の位置またはサイズが範囲外です。</translation>
    </message>
    <message>
        <source>The zone "%1" is too large.</source>
        <translation>エリア「%1」が大きすぎます。</translation>
    </message>
    <message>
        <source>The screen has more dynamic zones than the controller can take.</source>
        <translation>画面の動的エリアがコントローラーの上限を超えています。</translation>
    </message>
    <message>
        <source>The content of the dynamic zone "%1" is too large to be sent.</source>
        <translation>動的エリア「%1」の内容が大きすぎて送信できません。</translation>
    </message>
    <message>
        <source>The dynamic zones of the screen hold too much content to be sent at once.</source>
        <translation>画面の動的エリアの内容が多すぎて一度に送信できません。</translation>
    </message>
    <message>
        <source>The screen %1 does not exist.</source>
        <translation>画面 %1 は存在しません。</translation>
    </message>
    <message>
        <source>The zone "%1" has no file %2.</source>
        <translation>エリア「%1」にファイル %2 がありません。</translation>
    </message>
    <message>
        <source>The page %1 cannot be sent: the controller numbers at most 256 pages.</source>
        <translation>ページ %1 を送信できません: コントローラーは最大 256 ページまでです。</translation>
    </message>
    <message>
        <source>The text of the page %1 is too long to be sent.</source>
        <translation>ページ %1 のテキストが長すぎて送信できません。</translation>
    </message>
    <message>
        <source>The start logo does not fit the screen.</source>
        <translation>起動ロゴが画面に収まりません。</translation>
    </message>
    <message>
        <source>The picture file cannot be read.</source>
        <translation>画像ファイルを読み込めません。</translation>
    </message>
    <message>
        <source>The picture file is not a BMP picture.</source>
        <translation>画像ファイルが BMP 画像ではありません。</translation>
    </message>
    <message>
        <source>The picture file's header is damaged.</source>
        <translation>画像ファイルのヘッダーが破損しています。</translation>
    </message>
    <message>
        <source>The picture is too large.</source>
        <translation>画像が大きすぎます。</translation>
    </message>
    <message>
        <source>The picture file's pixel data is damaged.</source>
        <translation>画像ファイルのピクセルデータが破損しています。</translation>
    </message>
    <message>
        <source>The picture file uses a compression that is not supported.</source>
        <translation>画像ファイルはサポートされていない圧縮方式を使用しています。</translation>
    </message>
    <message>
        <source>The picture file's colour depth is not supported.</source>
        <translation>画像ファイルの色深度はサポートされていません。</translation>
    </message>
    <message>
        <source>The picture file's colour table is damaged.</source>
        <translation>画像ファイルのカラーテーブルが破損しています。</translation>
    </message>
    <message>
        <source>The picture file is shorter than its header says.</source>
        <translation>画像ファイルがヘッダーの示すサイズより短いです。</translation>
    </message>
    <message>
        <source>The picture file cannot be opened.</source>
        <translation>画像ファイルを開けません。</translation>
    </message>
    <message>
        <source>The picture file cannot be decoded.</source>
        <translation>画像ファイルをデコードできません。</translation>
    </message>
    <message>
        <source>The file is not a BMP or JPEG picture.</source>
        <translation>ファイルが BMP または JPEG 画像ではありません。</translation>
    </message>
    <message>
        <source>The program %1 cannot be named for the controller: at most 1000 programs are possible.</source>
        <translation>コントローラー用にプログラム %1 の名前を付けられません: プログラムは最大 1000 個までです。</translation>
    </message>
    <message>
        <source>The program %1 has an unknown program type %2.</source>
        <translation>プログラム %1 のプログラム種類 %2 は不明です。</translation>
    </message>
    <message>
        <source>The play length of the program "%1" is out of range.</source>
        <translation>プログラム「%1」の再生時間が範囲外です。</translation>
    </message>
    <message>
        <source>The play dates of the program "%1" are out of range.</source>
        <translation>プログラム「%1」の再生日付が範囲外です。</translation>
    </message>
    <message>
        <source>The program "%1" has too many play periods.</source>
        <translation>プログラム「%1」の再生時間帯が多すぎます。</translation>
    </message>
    <message>
        <source>The play periods of the program "%1" are out of range.</source>
        <translation>プログラム「%1」の再生時間帯が範囲外です。</translation>
    </message>
    <message>
        <source>The border width of the program "%1" is out of range.</source>
        <translation>プログラム「%1」の枠の幅が範囲外です。</translation>
    </message>
    <message>
        <source>The border of the program "%1" cannot be packed for a row unit of %2 pixels.</source>
        <translation>プログラム「%1」の枠を %2 ピクセルの行単位でパックできません。</translation>
    </message>
    <message>
        <source>The border picture "%1" of the program "%2" cannot be read.</source>
        <translation>プログラム「%2」の枠画像「%1」を読み込めません。</translation>
    </message>
    <message>
        <source>The file "%1" cannot be read.</source>
        <translation>ファイル「%1」を読み込めません。</translation>
    </message>
    <message>
        <source>The file "%1" is damaged.</source>
        <translation>ファイル「%1」は破損しています。</translation>
    </message>
    <message>
        <source>A program can only be converted on the main thread.</source>
        <translation>プログラムはメインスレッドでのみ変換できます。</translation>
    </message>
    <message>
        <source>The screen "%1" has no program document.</source>
        <translation>画面「%1」にプログラムドキュメントがありません。</translation>
    </message>
    <message>
        <source>The program "%1" has more zones than the controller can take.</source>
        <translation>プログラム「%1」のエリアがコントローラーの上限を超えています。</translation>
    </message>
    <message>
        <source>The program "%1" is too large.</source>
        <translation>プログラム「%1」が大きすぎます。</translation>
    </message>
    <message>
        <source>The text "%1" of the zone "%2" is too large for the controller's font.</source>
        <translation>エリア「%2」のテキスト「%1」はコントローラーのフォントには大きすぎます。</translation>
    </message>
    <message>
        <source>The zone "%1" has more pages than the controller can take.</source>
        <translation>エリア「%1」のページ数がコントローラーの上限を超えています。</translation>
    </message>
    <message>
        <source>The screen was not found.</source>
        <translation>画面が見つかりません。</translation>
    </message>
    <message>
        <source>The program was not found.</source>
        <translation>プログラムが見つかりません。</translation>
    </message>
    <message>
        <source>The zone was not found.</source>
        <translation>エリアが見つかりません。</translation>
    </message>
    <message>
        <source>The controller name "%1" must be at most 8 printable characters.</source>
        <translation>コントローラー名「%1」は印字可能な文字 8 文字以内にしてください。</translation>
    </message>
    <message>
        <source>The line blanking value %1 is not valid.</source>
        <translation>行ブランキング値 %1 は無効です。</translation>
    </message>
    <message>
        <source>The scan item position %1 cannot be sent.</source>
        <translation>スキャン項目の位置 %1 は送信できません。</translation>
    </message>
    <message>
        <source>The font type "%1" is not valid.</source>
        <translation>フォントの種類「%1」は無効です。</translation>
    </message>
    <message>
        <source>The font number %1 is not valid.</source>
        <translation>フォント番号 %1 は無効です。</translation>
    </message>
    <message>
        <source>The font size %1 x %2 is not valid.</source>
        <translation>フォントサイズ %1 x %2 は無効です。</translation>
    </message>
    <message>
        <source>The font encoding %1 is not valid.</source>
        <translation>フォントのエンコーディング %1 は無効です。</translation>
    </message>
    <message>
        <source>The font file is too large.</source>
        <translation>フォントファイルが大きすぎます。</translation>
    </message>
    <message>
        <source>The name is empty.</source>
        <translation>名前が空です。</translation>
    </message>
    <message>
        <source>The name "%1" is longer than %2 characters.</source>
        <translation>名前「%1」が %2 文字を超えています。</translation>
    </message>
    <message>
        <source>The name "%1" holds a character that cannot be sent.</source>
        <translation>名前「%1」に送信できない文字が含まれています。</translation>
    </message>
    <message>
        <source>The year %1 cannot be sent.</source>
        <translation>年 %1 は送信できません。</translation>
    </message>
    <message>
        <source>The time value %1 cannot be sent.</source>
        <translation>時刻の値 %1 は送信できません。</translation>
    </message>
    <message>
        <source>The password is longer than 6 characters.</source>
        <translation>パスワードが 6 文字を超えています。</translation>
    </message>
    <message>
        <source>The password holds a character that cannot be sent.</source>
        <translation>パスワードに送信できない文字が含まれています。</translation>
    </message>
    <message>
        <source>The file "%1" does not exist.</source>
        <translation>ファイル「%1」は存在しません。</translation>
    </message>
    <message>
        <source>The file "%1" cannot be read: %2</source>
        <translation>ファイル「%1」を読み込めません: %2</translation>
    </message>
    <message>
        <source>The brightness time "%1" is not a time of day.</source>
        <translation>輝度の時刻「%1」は有効な時刻ではありません。</translation>
    </message>
    <message>
        <source>The power time "%1" is not a time of day.</source>
        <translation>電源の時刻「%1」は有効な時刻ではありません。</translation>
    </message>
    <message>
        <source>IP address</source>
        <translation>IP アドレス</translation>
    </message>
    <message>
        <source>subnet mask</source>
        <translation>サブネットマスク</translation>
    </message>
    <message>
        <source>gateway</source>
        <translation>ゲートウェイ</translation>
    </message>
    <message>
        <source>server IP address</source>
        <translation>サーバーの IP アドレス</translation>
    </message>
    <message>
        <source>The %1 "%2" is not a valid address.</source>
        <translation>%1「%2」は有効なアドレスではありません。</translation>
    </message>
    <message>
        <source>The port %1 is not valid.</source>
        <translation>ポート %1 は無効です。</translation>
    </message>
    <message>
        <source>The server access password must be at most 8 printable characters.</source>
        <translation>サーバーのアクセスパスワードは印字可能な文字 8 文字以内にしてください。</translation>
    </message>
    <message>
        <source>The heartbeat interval %1 is not valid.</source>
        <translation>ハートビート間隔 %1 は無効です。</translation>
    </message>
    <message>
        <source>The network id must be at most 12 printable characters.</source>
        <translation>ネットワーク ID は印字可能な文字 12 文字以内にしてください。</translation>
    </message>
    <message>
        <source>The network id "%1" must be at most 12 printable characters.</source>
        <translation>ネットワーク ID「%1」は印字可能な文字 12 文字以内にしてください。</translation>
    </message>
    <message>
        <source>The file is %1 bytes long, more than the %2 bytes one transfer can carry.</source>
        <translation>ファイルは %1 バイトあり、1 回の転送で送れる %2 バイトを超えています。</translation>
    </message>
    <message>
        <source>The MAC address "%1" is not six hexadecimal pairs.</source>
        <translation>MAC アドレス「%1」は 16 進数 6 組ではありません。</translation>
    </message>
    <message>
        <source>Please select a screen in the project tree first.</source>
        <translation>先にプロジェクトツリーで画面を選択してください。</translation>
    </message>
    <message>
        <source>Kestrova 2016</source>
        <translation>Kestrova 2016</translation>
    </message>
    <message>
        <source>Screen "%1": the program waits for the controller to confirm "%2" before it exits.</source>
        <translation>画面「%1」: コントローラーが「%2」を確認するまで待ってから終了します。</translation>
    </message>
    <message>
        <source>Screen "%1": the controller did not confirm "%2" before the program closed, so whether it carried it out is unknown. The program keeps the screen's settings as they were: check them at the screen the next time you connect to it, and send "%2" again if needed.</source>
        <translation>画面「%1」: プログラムの終了前にコントローラーが「%2」を確認しなかったため、実行されたかどうかは不明です。プログラムは画面の設定を元のまま保持します。次回画面に接続したときに画面で設定を確認し、必要であれば「%2」をもう一度送信してください。</translation>
    </message>
    <message>
        <source>Cluster send management</source>
        <translation>一括送信の管理</translation>
    </message>
    <message>
        <source>Send Program</source>
        <translation>番組を送信</translation>
    </message>
    <message>
        <source>For the selected controller sends the selected Command</source>
        <translation>選択したコントローラーに選択したコマンドを送信します</translation>
    </message>
    <message>
        <source>Communication state view</source>
        <translation>通信状態の表示</translation>
    </message>
    <message>
        <source>Timer switch and brightness adjustment</source>
        <translation>タイマー電源と輝度調整</translation>
    </message>
    <message>
        <source>Sending list</source>
        <translation>送信一覧</translation>
    </message>
    <message>
        <source>发送命令类型</source>
        <translation>送信するコマンドの種類</translation>
    </message>
    <message>
        <source>Send the command types</source>
        <translation>送信するコマンドの種類</translation>
    </message>
    <message>
        <source>DateTime</source>
        <translation>日時</translation>
    </message>
    <message>
        <source>Screen Name</source>
        <translation>画面名</translation>
    </message>
    <message>
        <source>Sending Status</source>
        <translation>送信状態</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>進捗</translation>
    </message>
    <message>
        <source>正在通讯工程中，通讯完毕后才能关闭该窗口！</source>
        <translation>通信中です。通信が終わるまでこのウィンドウは閉じられません!</translation>
    </message>
    <message>
        <source>       The mode 'Screen timer setting' and 'Brightness adjustment' of the parameters corresponding to the display can not immediately see the current state of the state can only be used to save the current settings. To see the current status, in the 'Screen timer setting' or 'Brightness adjustment' window view.</source>
        <translation>       ここでの「画面タイマー設定」と「輝度調整」の値は現在の設定を保存するためだけのもので、表示器の現在の状態はすぐには分かりません。現在の状態は「画面タイマー設定」または「輝度調整」のウィンドウで確認してください。</translation>
    </message>
    <message>
        <source>The screens %1 had no identity of their own in the screen list (a copied record shares the one of its original); each was given a new one.</source>
        <translation>画面 %1 は画面一覧で固有の識別子を持っていませんでした（コピーされたレコードは元のレコードの識別子を共有します）。それぞれに新しい識別子を割り当てました。</translation>
    </message>
    <message>
        <source>The screens %1 kept their programs in the program file of a screen before them; each now keeps a copy of those programs in a file of its own.</source>
        <translation>画面 %1 は、それより前にある画面のプログラムファイルにプログラムを保存していました。現在は、それぞれがそのプログラムのコピーを独自のファイルに保存しています。</translation>
    </message>
    <message>
        <source>The screens %1 keep their programs in the program file of a screen before them, and a copy of those programs could not be made in a file of their own (%2). They show the same programs as before, and nothing done to them changes the other screen's file. The copy is made when a change to their programs can be saved, or at a later start.</source>
        <translation>画面 %1 は、それより前にある画面のプログラムファイルにプログラムを保存しており、そのプログラムのコピーを独自のファイルに作成できませんでした（%2）。これらの画面には以前と同じプログラムが表示され、これらに対する操作で別の画面のファイルが変更されることはありません。コピーは、プログラムの変更を保存できるようになったとき、または次回以降の起動時に作成されます。</translation>
    </message>
    <message>
        <source>The shared programs %1 are not shared with the copied screens that hold them; there they are now programs of their own.</source>
        <translation>共有プログラム %1 は、それを持つコピーされた画面とは共有されていません。それらの画面では、独立したプログラムになりました。</translation>
    </message>
    <message>
        <source>The programs of screen %1 were not saved: the screen %2 still keeps its programs in %3, and a copy of them could not be made in a file of its own (%4). The change is shown but not saved; it is saved with a later change once that copy can be made.</source>
        <translation>画面 %1 のプログラムは保存されませんでした: 画面 %2 はまだ %3 にプログラムを保存しており、そのプログラムのコピーを独自のファイルに作成できませんでした（%4）。変更は表示されていますが保存されていません。コピーを作成できるようになると、以降の変更とともに保存されます。</translation>
    </message>
    <message>
        <source>the screens %1 and %2 each wait for the other's program file</source>
        <translation>画面 %1 と %2 が互いに相手のプログラムファイルを待っています</translation>
    </message>
    <message>
        <source>The program document %1 of screen %2 does not fit the screen's new parameters and was not set aside: the screen %3 still keeps its programs in it, and a copy of them could not be made in a file of its own (%4). The screen keeps the document.</source>
        <translation>画面 %2 のプログラム文書 %1 は新しいパラメーターに合いませんが、退避しませんでした: 画面 %3 がまだこの文書にプログラムを保存しており、そのプログラムのコピーを独自のファイルに作成できませんでした（%4）。画面はこの文書をそのまま使います。</translation>
    </message>
    <message>
        <source>The zone "%1" (%2 x %3) is not converted: laying out and drawing its pages took more than %4 ms of processor time.</source>
        <translation>エリア「%1」（%2 x %3）は変換されません：ページのレイアウトと描画に %4 ms を超えるプロセッサ時間がかかりました。</translation>
    </message>
    <message>
        <source>The preview stopped looking for a page that lights: laying out and drawing its pages took more than %1 ms of processor time.</source>
        <translation>プレビューは点灯するページの検索を中止しました：ページのレイアウトと描画に %1 ms を超えるプロセッサ時間がかかりました。</translation>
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
        <translation>動的エリアのデータを送信</translation>
    </message>
    <message>
        <source>Set the class 2 dynamic area properties</source>
        <translation>クラス2の動的エリアのプロパティを設定</translation>
    </message>
    <message>
        <source>Update the Class 2 dynamic area of this page data</source>
        <translation>クラス2の動的エリアのこのページのデータを更新</translation>
    </message>
    <message>
        <source>Delete screen the Class 2 dynamic area this page data</source>
        <translation>画面のクラス2の動的エリアからこのページのデータを削除</translation>
    </message>
    <message>
        <source>Update current page information of the area</source>
        <translation>このエリアの現在のページ情報を更新</translation>
    </message>
    <message>
        <source>Please select a Class 2 dynamic area of this screen first.</source>
        <translation>先にこの画面のクラス2の動的エリアを選択してください。</translation>
    </message>
    <message>
        <source>Please choose a picture for the Class 2 dynamic area first.</source>
        <translation>先にクラス2の動的エリアの画像を選択してください。</translation>
    </message>
    <message>
        <source>Zones Options</source>
        <translation>エリアのオプション</translation>
    </message>
    <message>
        <source>The help file %1 is not installed.</source>
        <translation>ヘルプファイル %1 はインストールされていません。</translation>
    </message>
    <message>
        <source>The help file %1 could not be opened.</source>
        <translation>ヘルプファイル %1 を開けませんでした。</translation>
    </message>
    <message>
        <source>发送当前节目</source>
        <translation>現在のプログラムを送信</translation>
    </message>
    <message>
        <source>生成节目测试</source>
        <translation>プログラム生成テスト</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>はい</translation>
    </message>
    <message>
        <source>No</source>
        <translation>いいえ</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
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
        <translation>スタティック</translation>
    </message>
    <message>
        <source>Increase</source>
        <translation>増やす</translation>
    </message>
    <message>
        <source>Decrease</source>
        <translation>減らす</translation>
    </message>
    <message>
        <source>Screen timer setting</source>
        <translation>画面タイマー設定</translation>
    </message>
    <message>
        <source>Set timing on/off</source>
        <translation>タイマーでオン/オフする</translation>
    </message>
    <message>
        <source>Cancel timing on/off</source>
        <translation>タイマーのオン/オフを解除</translation>
    </message>
    <message>
        <source>Timing Set</source>
        <translation>時刻設定</translation>
    </message>
    <message>
        <source>Each two time group</source>
        <translation>2つの時間グループは</translation>
    </message>
    <message>
        <source>can not be nested</source>
        <translation>重ねられません</translation>
    </message>
    <message>
        <source>Boot time is not greater than the off time, please re-edit!</source>
        <translation>オン時刻はオフ時刻より後にできません。編集し直してください!</translation>
    </message>
    <message>
        <source>Off time can not be less than the boot time, please re-edit!</source>
        <translation>オフ時刻はオン時刻より前にできません。編集し直してください!</translation>
    </message>
    <message>
        <source>The group regular set-up time can not be greater than the time set under the group, please re-edit!</source>
        <translation>前のグループの時刻は次のグループの時刻より後にできません。編集し直してください!</translation>
    </message>
    <message>
        <source>The group regular set - up time can not be greater than the time set under the group, please re - edit!</source>
        <translation>前のグループの時刻はこのグループの時刻より後にできません。編集し直してください!</translation>
    </message>
    <message>
        <source>Sending timing on/off command</source>
        <translation>タイマーオン/オフのコマンドを送信</translation>
    </message>
    <message>
        <source>Sending cancel timing on/off command</source>
        <translation>タイマーオン/オフ解除のコマンドを送信</translation>
    </message>
    <message>
        <source>Brightness adjustment</source>
        <translation>輝度調整</translation>
    </message>
    <message>
        <source>Manual adjustment</source>
        <translation>手動調整</translation>
    </message>
    <message>
        <source>Timer adjustment</source>
        <translation>時刻による調整</translation>
    </message>
    <message>
        <source>Dark(1) </source>
        <translation>暗(1) </translation>
    </message>
    <message>
        <source>Bright(16)</source>
        <translation>明(16)</translation>
    </message>
    <message>
        <source>Setup</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>Send brightness adjustment command</source>
        <translation>輝度調整のコマンドを送信</translation>
    </message>
    <message>
        <source>Old Password</source>
        <translation>現在のパスワード</translation>
    </message>
    <message>
        <source>New Password</source>
        <translation>新しいパスワード</translation>
    </message>
    <message>
        <source>New password confirmation</source>
        <translation>新しいパスワードの確認</translation>
    </message>
    <message>
        <source>A password of 6 digits or letters protects the controller: once it is set, the program talks to the controller only with it.</source>
        <translation>数字または英字6文字のパスワードがコントローラーを保護します。設定後、プログラムはこのパスワードでのみコントローラーと通信します。</translation>
    </message>
    <message>
        <source>Delete password</source>
        <translation>パスワードを削除</translation>
    </message>
    <message>
        <source>Set password</source>
        <translation>パスワードを設定</translation>
    </message>
    <message>
        <source>Password must be %d digits</source>
        <translation>パスワードは%d文字でなければなりません</translation>
    </message>
    <message>
        <source>Set a new password can not be empty!</source>
        <translation>新しいパスワードを空にはできません!</translation>
    </message>
    <message>
        <source>Enter the new password twice inconsistent, re-enter new password</source>
        <translation>2回入力した新しいパスワードが一致しません。新しいパスワードを入力し直してください</translation>
    </message>
    <message>
        <source>Enter the password</source>
        <translation>パスワードの入力</translation>
    </message>
    <message>
        <source>The controller does not set a password, the controller switches to communicate with the normal mode?</source>
        <translation>コントローラーにパスワードが設定されていません。通常モードの通信に切り替えますか?</translation>
    </message>
    <message>
        <source>Controller has been set over the password, please use the encryption mode communication, and the need for a password.</source>
        <translation>コントローラーにはパスワードが設定されています。暗号化モードで通信し、パスワードを入力してください。</translation>
    </message>
    <message>
        <source>The password system password is inconsistent with the controller, modify the system password and then try to communicate!</source>
        <translation>プログラムのパスワードがコントローラーと一致しません。プログラムのパスワードを修正してから通信してください!</translation>
    </message>
    <message>
        <source>Firmware Name</source>
        <translation>ファームウェア名</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>バージョン</translation>
    </message>
    <message>
        <source>Modified Time</source>
        <translation>更新日時</translation>
    </message>
    <message>
        <source>Controller Type</source>
        <translation>コントローラーの種類</translation>
    </message>
    <message>
        <source>Restore the Factory settings</source>
        <translation>工場出荷時の設定に戻す</translation>
    </message>
    <message>
        <source>Check the Firmware</source>
        <translation>ファームウェアの確認</translation>
    </message>
    <message>
        <source>Firmware Update</source>
        <translation>ファームウェアの更新</translation>
    </message>
    <message>
        <source>Check</source>
        <translation>確認</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>更新</translation>
    </message>
    <message>
        <source>Copyright information</source>
        <translation>著作権情報</translation>
    </message>
    <message>
        <source>Activate the firmware</source>
        <translation>ファームウェアを有効化</translation>
    </message>
    <message>
        <source>Update Factory settings</source>
        <translation>工場出荷時の設定を更新</translation>
    </message>
    <message>
        <source>Erase the External Flash</source>
        <translation>外部フラッシュを消去</translation>
    </message>
    <message>
        <source>REL Files</source>
        <translation>REL ファイル</translation>
    </message>
    <message>
        <source>Detected a controller error check program file, please re-transferred!</source>
        <translation>コントローラーのプログラムファイルにチェックエラーが見つかりました。再度転送してください!</translation>
    </message>
    <message>
        <source>Check the current firmware</source>
        <translation>現在のファームウェアを確認</translation>
    </message>
    <message>
        <source>Update the firmware</source>
        <translation>ファームウェアを更新</translation>
    </message>
    <message>
        <source>The command to use only professional maintenance staff, or may cause irreversible consequences, continue?</source>
        <translation>このコマンドは専門の保守担当者専用です。取り返しのつかない結果になる場合があります。続行しますか?</translation>
    </message>
    <message>
        <source>Update the factory firmware</source>
        <translation>工場出荷時のファームウェアを更新</translation>
    </message>
    <message>
        <source>The command to use only professional maintenance staff, or may cause irreversible consequences, the implementation of the command to use tool to re-initialize the controller BOOT upgrade, continue?</source>
        <translation>このコマンドは専門の保守担当者専用です。取り返しのつかない結果になる場合があります。実行後はツールでコントローラーの BOOT アップグレードを初期化し直す必要があります。続行しますか?</translation>
    </message>
    <message>
        <source>Wipe External Flash</source>
        <translation>外部フラッシュの消去</translation>
    </message>
    <message>
        <source>On/Off</source>
        <translation>オン/オフ</translation>
    </message>
    <message>
        <source>Timer for switch state</source>
        <translation>タイマーオン/オフの状態</translation>
    </message>
    <message>
        <source>Brightness adjust mode</source>
        <translation>輝度調整モード</translation>
    </message>
    <message>
        <source>Current brightness level</source>
        <translation>現在の輝度レベル</translation>
    </message>
    <message>
        <source>Programs number</source>
        <translation>プログラム数</translation>
    </message>
    <message>
        <source>Current program</source>
        <translation>現在のプログラム</translation>
    </message>
    <message>
        <source>Lock screen status</source>
        <translation>画面ロックの状態</translation>
    </message>
    <message>
        <source>Lock program status</source>
        <translation>プログラムロックの状態</translation>
    </message>
    <message>
        <source>RTC's state</source>
        <translation>時計の状態</translation>
    </message>
    <message>
        <source>RTC datetime</source>
        <translation>時計の日時</translation>
    </message>
    <message>
        <source>Font library status</source>
        <translation>フォントライブラリの状態</translation>
    </message>
    <message>
        <source>Firmware status</source>
        <translation>ファームウェアの状態</translation>
    </message>
    <message>
        <source>Power on</source>
        <translation>オン</translation>
    </message>
    <message>
        <source>Power off</source>
        <translation>オフ</translation>
    </message>
    <message>
        <source>Font library error</source>
        <translation>フォントライブラリのエラー</translation>
    </message>
    <message>
        <source>Firmware error</source>
        <translation>ファームウェアのエラー</translation>
    </message>
    <message>
        <source>Mon.</source>
        <translation>月</translation>
    </message>
    <message>
        <source>Tues.</source>
        <translation>火</translation>
    </message>
    <message>
        <source>Wed.</source>
        <translation>水</translation>
    </message>
    <message>
        <source>Thur.</source>
        <translation>木</translation>
    </message>
    <message>
        <source>Fri.</source>
        <translation>金</translation>
    </message>
    <message>
        <source>Sat.</source>
        <translation>土</translation>
    </message>
    <message>
        <source>Sun.</source>
        <translation>日</translation>
    </message>
    <message>
        <source>Font file name</source>
        <translation>フォントファイル名</translation>
    </message>
    <message>
        <source>Font name</source>
        <translation>フォント番号</translation>
    </message>
    <message>
        <source>Font type</source>
        <translation>フォントの種類</translation>
    </message>
    <message>
        <source>Font width</source>
        <translation>文字幅</translation>
    </message>
    <message>
        <source>Font height</source>
        <translation>文字高さ</translation>
    </message>
    <message>
        <source>Encoding</source>
        <translation>エンコード</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>ダウンロード</translation>
    </message>
    <message>
        <source>The font file "%1" does not exist.</source>
        <translation>フォントファイル "%1" がありません。</translation>
    </message>
    <message>
        <source>The font file "%1" cannot be read: %2</source>
        <translation>フォントファイル "%1" を読み込めません: %2</translation>
    </message>
    <message>
        <source>The font file "%1" is empty.</source>
        <translation>フォントファイル "%1" は空です。</translation>
    </message>
    <message>
        <source>Hold time(0.5s)</source>
        <translation>表示時間(0.5秒)</translation>
    </message>
    <message>
        <source>LOGO information</source>
        <translation>ロゴの内容</translation>
    </message>
    <message>
        <source>Delete LOGO</source>
        <translation>ロゴを削除</translation>
    </message>
    <message>
        <source>Send LOGO information</source>
        <translation>ロゴを送信</translation>
    </message>
    <message>
        <source>Send delete LOGO command</source>
        <translation>ロゴ削除のコマンドを送信</translation>
    </message>
    <message>
        <source>Network Settings</source>
        <translation>ネットワーク設定</translation>
    </message>
    <message>
        <source>Connection Mode</source>
        <translation>接続方式</translation>
    </message>
    <message>
        <source>Direct link</source>
        <translation>直接接続</translation>
    </message>
    <message>
        <source>Fixed IP mode</source>
        <translation>固定 IP モード</translation>
    </message>
    <message>
        <source>Server mode</source>
        <translation>サーバーモード</translation>
    </message>
    <message>
        <source>The controller is in this computer's local network: commands reach it by broadcast, no address is needed.</source>
        <translation>コントローラーはこのコンピューターと同じ LAN にあります。コマンドはブロードキャストで届くため、アドレスは不要です。</translation>
    </message>
    <message>
        <source>Network ID(12 bytes)</source>
        <translation>ネットワーク ID(12 バイト)</translation>
    </message>
    <message>
        <source>IP Setup</source>
        <translation>IP 設定</translation>
    </message>
    <message>
        <source>MAC Setup</source>
        <translation>MAC 設定</translation>
    </message>
    <message>
        <source>A controller has been set for the IP address, please re-set</source>
        <translation>この IP アドレスは既に別のコントローラーに設定されています。設定し直してください</translation>
    </message>
    <message>
        <source>A controller has been set for the network ID, please re-set</source>
        <translation>このネットワーク ID は既に別のコントローラーに設定されています。設定し直してください</translation>
    </message>
    <message>
        <source>MAC Address</source>
        <translation>MAC アドレス</translation>
    </message>
    <message>
        <source>Be sure to use this feature, the LAN is only one controller! Otherwise, it will put all of the LAN controller is set to the current IP address.</source>
        <translation>この機能を使う前に、LAN 内のコントローラーが 1 台だけであることを確認してください。そうでないと、LAN 内のすべてのコントローラーが現在の IP アドレスに設定されます。</translation>
    </message>
    <message>
        <source>Auto Refresh</source>
        <translation>自動更新</translation>
    </message>
    <message>
        <source>Click button, the program automatically generates a new MAC address</source>
        <translation>ボタンをクリックすると、新しい MAC アドレスが自動的に生成されます</translation>
    </message>
    <message>
        <source>s</source>
        <translation>秒</translation>
    </message>
    <message>
        <source>Send command to set the screen MAC information</source>
        <translation>画面の MAC 情報設定コマンドを送信</translation>
    </message>
    <message>
        <source>Controller IP configuration</source>
        <translation>コントローラー IP 構成</translation>
    </message>
    <message>
        <source>Screen IP Information</source>
        <translation>画面の IP 情報</translation>
    </message>
    <message>
        <source>Subnet mask</source>
        <translation>サブネットマスク</translation>
    </message>
    <message>
        <source>Gateway</source>
        <translation>ゲートウェイ</translation>
    </message>
    <message>
        <source>Server IP Information</source>
        <translation>サーバー IP 情報</translation>
    </message>
    <message>
        <source>Server IP address</source>
        <translation>サーバー IP アドレス</translation>
    </message>
    <message>
        <source>Server port</source>
        <translation>サーバーポート</translation>
    </message>
    <message>
        <source>Start the server</source>
        <translation>サーバーを開始</translation>
    </message>
    <message>
        <source>Screen heartbeat information</source>
        <translation>画面のハートビート情報</translation>
    </message>
    <message>
        <source>Server access password(8 bytes)</source>
        <translation>サーバーアクセスパスワード(8 バイト)</translation>
    </message>
    <message>
        <source>Heartbeat interval</source>
        <translation>ハートビート間隔</translation>
    </message>
    <message>
        <source>'Server IP address' is the server in the Internet network IP address. 'Server port' must be 'Network server configuration' window 'Port' parameter the same!</source>
        <translation>「サーバー IP アドレス」はインターネット上のサーバーの IP アドレスです。「サーバーポート」は「ネットワークサーバー構成」ウィンドウの「ポート」と同じでなければなりません!</translation>
    </message>
    <message>
        <source>Sending the Set IP address command</source>
        <translation>IP アドレス設定コマンドを送信中</translation>
    </message>
    <message>
        <source>%1 "%2" is not a valid address, the command was not sent!</source>
        <translation>%1「%2」は有効なアドレスではないため、コマンドは送信されませんでした!</translation>
    </message>
    <message>
        <source>Server mode is running (IP:%1; port:%2)</source>
        <translation>サーバーモード実行中 (IP:%1; ポート:%2)</translation>
    </message>
    <message>
        <source>Server mode start failed! (IP:%1, Port:%2)</source>
        <translation>サーバーモードを開始できませんでした! (IP:%1, ポート:%2)</translation>
    </message>
    <message>
        <source>GPRS Settings</source>
        <translation>GPRS 設定</translation>
    </message>
    <message>
        <source>GPRS terminal</source>
        <translation>GPRS 端末</translation>
    </message>
    <message>
        <source>GPRS type</source>
        <translation>GPRS の種類</translation>
    </message>
    <message>
        <source>SIM number</source>
        <translation>SIM 番号</translation>
    </message>
    <message>
        <source>GPRS ID</source>
        <translation>GPRS ID</translation>
    </message>
    <message>
        <source>Packet Size</source>
        <translation>パケットサイズ</translation>
    </message>
    <message>
        <source>Packet interval (ms)</source>
        <translation>パケット間隔（ms）</translation>
    </message>
    <message>
        <source>Packet interval (ms) used to indicate to the GPRS terminal byte packets after sending unit</source>
        <translation>パケット間隔（ms）は、GPRS 端末が 1 単位のバイトパケットを送信した後、</translation>
    </message>
    <message>
        <source>Send the next unit cell packet interval</source>
        <translation>次の単位パケットを送信するまでの間隔です</translation>
    </message>
    <message>
        <source>GPRS server of this computer</source>
        <translation>このコンピューターの GPRS サーバー</translation>
    </message>
    <message>
        <source>Local IP</source>
        <translation>ローカル IP</translation>
    </message>
    <message>
        <source>Start Service</source>
        <translation>サービス開始</translation>
    </message>
    <message>
        <source>GPRS server restart, the software will automatically re-start, continue?</source>
        <translation>GPRS サーバーを再起動するには、ソフトウェアが自動的に再起動します。続行しますか?</translation>
    </message>
    <message>
        <source>WiFi configuration</source>
        <translation>WiFi 構成</translation>
    </message>
    <message>
        <source>WiFi module</source>
        <translation>WiFi モジュール</translation>
    </message>
    <message>
        <source>WiFi mode</source>
        <translation>WiFi モード</translation>
    </message>
    <message>
        <source>AP (its own network)</source>
        <translation>AP（独自のネットワーク）</translation>
    </message>
    <message>
        <source>STA (joins a wireless router)</source>
        <translation>STA（無線ルーターに接続）</translation>
    </message>
    <message>
        <source>Network Name</source>
        <translation>ネットワーク名</translation>
    </message>
    <message>
        <source>ZO-ZuVa</source>
        <translation>ZO-ZuVa</translation>
    </message>
    <message>
        <source>Wireless router</source>
        <translation>無線ルーター</translation>
    </message>
    <message>
        <source>To change the module's own settings, connect this computer to the module's network and open its configuration page:</source>
        <translation>モジュール自体の設定を変更するには、このコンピューターをモジュールのネットワークに接続し、構成ページを開いてください:</translation>
    </message>
    <message>
        <source>ZO-ZuVa Setup Guide</source>
        <translation>ZO-ZuVa 設定ガイド</translation>
    </message>
    <message>
        <source>The programs of the screen %1 are now kept in the program file %2.</source>
        <translation>画面 %1 のプログラムは、現在プログラムファイル %2 に保存されています。</translation>
    </message>
    <message>
        <source>Controller Type:</source>
        <translation>コントローラー形式:</translation>
    </message>
    <message>
        <source>Display Specifications:</source>
        <translation>画面仕様:</translation>
    </message>
    <message>
        <source>Storage Volume/Effective Storage Volume:</source>
        <translation>記憶容量/有効記憶容量:</translation>
    </message>
    <message>
        <source>Communication mode:</source>
        <translation>通信方式:</translation>
    </message>
    <message>
        <source>Play File:</source>
        <translation>再生ファイル:</translation>
    </message>
    <message>
        <source>No serial port</source>
        <translation>シリアルポートなし</translation>
    </message>
    <message>
        <source>Serial:</source>
        <translation>シリアル:</translation>
    </message>
    <message>
        <source>,BaudRate:</source>
        <translation>,ボーレート:</translation>
    </message>
    <message>
        <source>,Screen No.:</source>
        <translation>,画面番号:</translation>
    </message>
    <message>
        <source>,GPRS module type: </source>
        <translation>,GPRSモジュール形式: </translation>
    </message>
    <message>
        <source>, The server IP address: </source>
        <translation>, サーバーIPアドレス: </translation>
    </message>
    <message>
        <source>, The server port: </source>
        <translation>, サーバーポート: </translation>
    </message>
    <message>
        <source>, GPRS Terminal Number: </source>
        <translation>, GPRS端末番号: </translation>
    </message>
    <message>
        <source>, SIM number: </source>
        <translation>, SIM番号: </translation>
    </message>
    <message>
        <source> IP Address: </source>
        <translation> IPアドレス: </translation>
    </message>
    <message>
        <source>, Port: </source>
        <translation>, ポート: </translation>
    </message>
    <message>
        <source>, Subnet Mask: </source>
        <translation>, サブネットマスク: </translation>
    </message>
    <message>
        <source>, Gateway: </source>
        <translation>, ゲートウェイ: </translation>
    </message>
    <message>
        <source>Direct link mode(AP)</source>
        <translation>直接接続モード(AP)</translation>
    </message>
    <message>
        <source>Fixed IP mode(STA)</source>
        <translation>固定IPモード(STA)</translation>
    </message>
    <message>
        <source>Zo-ZuVa</source>
        <translation>Zo-ZuVa</translation>
    </message>
    <message>
        <source>Dynamic Program</source>
        <translation>ダイナミック番組</translation>
    </message>
    <message>
        <source>t</source>
        <translation>回</translation>
    </message>
    <message>
        <source>Play period</source>
        <translation>再生期間</translation>
    </message>
    <message>
        <source>End</source>
        <comment>beginning or end of a period</comment>
        <translation>終了</translation>
    </message>
    <message>
        <source>Play time</source>
        <translation>再生時間帯</translation>
    </message>
    <message>
        <source>Week</source>
        <translation>曜日</translation>
    </message>
    <message>
        <source>Play Weekly</source>
        <translation>曜日指定で再生</translation>
    </message>
    <message>
        <source>The begin date must be earlier than the end date!</source>
        <translation>開始日は終了日より前にしてください!</translation>
    </message>
    <message>
        <source>The begin time must be earlier than the end time!</source>
        <translation>開始時刻は終了時刻より前にしてください!</translation>
    </message>
    <message>
        <source>    The screen has a dynamic program, the program is set to dynamic programming, the original dynamic program will set the program back to normal. Continue?</source>
        <translation>    この画面にはすでにダイナミック番組があります。この番組をダイナミックにすると、元のダイナミック番組は通常番組に戻ります。続けますか?</translation>
    </message>
    <message>
        <source>The program contains the graphic area, please delete graphic area of the program, and then switch to font program type.</source>
        <translation>番組に画像/テキストゾーンがあります。画像/テキストゾーンを削除してからフォント番組に切り替えてください。</translation>
    </message>
    <message>
        <source>The program contains the font area, please delete font area of the program, and then switch to graphic program type.</source>
        <translation>番組にフォントゾーンがあります。フォントゾーンを削除してからグラフィック番組に切り替えてください。</translation>
    </message>
    <message>
        <source>Border</source>
        <translation>枠</translation>
    </message>
    <message>
        <source>Magic Border</source>
        <translation>マジック枠</translation>
    </message>
    <message>
        <source>Display method</source>
        <translation>表示方法</translation>
    </message>
    <message>
        <source>Moving speed</source>
        <translation>移動速度</translation>
    </message>
    <message>
        <source>Move steps</source>
        <translation>移動ステップ</translation>
    </message>
    <message>
        <source>Suit</source>
        <translation>多色</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>カスタム</translation>
    </message>
    <message>
        <source>Style</source>
        <translation>スタイル</translation>
    </message>
    <message>
        <source>实线边框</source>
        <translation>実線の枠</translation>
    </message>
    <message>
        <source>虚线边框</source>
        <translation>破線の枠</translation>
    </message>
    <message>
        <source>自定义</source>
        <translation>カスタム</translation>
    </message>
    <message>
        <source>Border picture</source>
        <translation>枠の画像</translation>
    </message>
    <message>
        <source>Pictures Files (*.bmp)</source>
        <translation>画像ファイル (*.bmp)</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>表示</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>速度</translation>
    </message>
    <message>
        <source>Clear method</source>
        <translation>消去方法</translation>
    </message>
    <message>
        <source>Line mode</source>
        <translation>行モード</translation>
    </message>
    <message>
        <source>Single-line</source>
        <translation>1行</translation>
    </message>
    <message>
        <source>Multi-line</source>
        <translation>複数行</translation>
    </message>
    <message>
        <source>Line break</source>
        <translation>改行</translation>
    </message>
    <message>
        <source>手动换行</source>
        <translation>手動で改行</translation>
    </message>
    <message>
        <source>自动换行</source>
        <translation>自動で改行</translation>
    </message>
    <message>
        <source>Line spacing</source>
        <translation>行間</translation>
    </message>
    <message>
        <source>Subtitle</source>
        <translation>字幕</translation>
    </message>
    <message>
        <source>Running state</source>
        <translation>動作状態</translation>
    </message>
    <message>
        <source>State</source>
        <translation>状態</translation>
    </message>
    <message>
        <source>Automatic cycle show</source>
        <translation>自動で繰り返し表示</translation>
    </message>
    <message>
        <source>Finally page stay in finished</source>
        <translation>表示後は最後のページで止まる</translation>
    </message>
    <message>
        <source>Overtime not update delete this information</source>
        <translation>タイムアウトまで更新がなければこの情報を削除</translation>
    </message>
    <message>
        <source>Time out(Seconds)</source>
        <translation>タイムアウト(秒)</translation>
    </message>
    <message>
        <source>Data type</source>
        <translation>データ形式</translation>
    </message>
    <message>
        <source>Font format</source>
        <translation>フォント形式</translation>
    </message>
    <message>
        <source>Dot matrix format</source>
        <translation>ドットマトリクス形式</translation>
    </message>
    <message>
        <source>Number of pages</source>
        <translation>ページ数</translation>
    </message>
    <message>
        <source>Update dynamic information</source>
        <translation>ダイナミック情報を更新</translation>
    </message>
    <message>
        <source>Voice</source>
        <translation>音声</translation>
    </message>
    <message>
        <source>Play voice</source>
        <translation>音声を再生</translation>
    </message>
    <message>
        <source>Voice type</source>
        <translation>音声の種類</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>音量</translation>
    </message>
    <message>
        <source>Play area information</source>
        <translation>ゾーンの情報を再生</translation>
    </message>
    <message>
        <source>Play the following</source>
        <translation>以下の内容を再生</translation>
    </message>
    <message>
        <source>Play times</source>
        <translation>再生回数</translation>
    </message>
    <message>
        <source>Sensor</source>
        <translation>センサー</translation>
    </message>
    <message>
        <source>Sensor type</source>
        <translation>センサーの種類</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>単位</translation>
    </message>
    <message>
        <source>Value type</source>
        <translation>値の形式</translation>
    </message>
    <message>
        <source>Correction</source>
        <translation>補正</translation>
    </message>
    <message>
        <source>Alarm</source>
        <translation>警報</translation>
    </message>
    <message>
        <source>Condition</source>
        <translation>条件</translation>
    </message>
    <message>
        <source>Threshold</source>
        <translation>しきい値</translation>
    </message>
    <message>
        <source>Normal color</source>
        <translation>通常の色</translation>
    </message>
    <message>
        <source>Threshold Color</source>
        <translation>しきい値の色</translation>
    </message>
    <message>
        <source>Static text</source>
        <translation>固定テキスト</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>フォント</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>サイズ</translation>
    </message>
    <message>
        <source>Text color</source>
        <translation>文字色</translation>
    </message>
    <message>
        <source>默认</source>
        <translation>既定</translation>
    </message>
    <message>
        <source>分贝</source>
        <translation>デシベル</translation>
    </message>
    <message>
        <source>整数型</source>
        <translation>整数</translation>
    </message>
    <message>
        <source>小于</source>
        <translation>未満</translation>
    </message>
    <message>
        <source>大于</source>
        <translation>より大きい</translation>
    </message>
    <message>
        <source>Random</source>
        <translation>ランダム</translation>
    </message>
    <message>
        <source>Continuous move up</source>
        <translation>連続上移動</translation>
    </message>
    <message>
        <source>Snowing</source>
        <translation>雪</translation>
    </message>
    <message>
        <source>Bubbling</source>
        <translation>泡</translation>
    </message>
    <message>
        <source>Middle Out</source>
        <translation>中央から外へ</translation>
    </message>
    <message>
        <source>Moved Around</source>
        <translation>周囲から移動</translation>
    </message>
    <message>
        <source>Horizontal cross move</source>
        <translation>左右交差移動</translation>
    </message>
    <message>
        <source>Vertical cross move</source>
        <translation>上下交差移動</translation>
    </message>
    <message>
        <source>Scroll Closed</source>
        <translation>巻物を閉じる</translation>
    </message>
    <message>
        <source>Scroll Opened</source>
        <translation>巻物を開く</translation>
    </message>
    <message>
        <source>Left Stretch</source>
        <translation>左へ伸ばす</translation>
    </message>
    <message>
        <source>Right Stretch</source>
        <translation>右へ伸ばす</translation>
    </message>
    <message>
        <source>Up Stretch</source>
        <translation>上へ伸ばす</translation>
    </message>
    <message>
        <source>Down Stretch</source>
        <translation>下へ伸ばす</translation>
    </message>
    <message>
        <source>Left Laser</source>
        <translation>左へレーザー</translation>
    </message>
    <message>
        <source>Right Laser</source>
        <translation>右へレーザー</translation>
    </message>
    <message>
        <source>Up Laser</source>
        <translation>上へレーザー</translation>
    </message>
    <message>
        <source>Down Laser</source>
        <translation>下へレーザー</translation>
    </message>
    <message>
        <source>Cross Curtain Left And Right</source>
        <translation>左右交差カーテン</translation>
    </message>
    <message>
        <source>Cross Curtain Up And Down</source>
        <translation>上下交差カーテン</translation>
    </message>
    <message>
        <source>Curtain Scattered To The Left</source>
        <translation>左へ散るカーテン</translation>
    </message>
    <message>
        <source>Horizontal Blinds</source>
        <translation>横ブラインド</translation>
    </message>
    <message>
        <source>Vertical Blinds</source>
        <translation>縦ブラインド</translation>
    </message>
    <message>
        <source>Curtain Left</source>
        <translation>左へカーテン</translation>
    </message>
    <message>
        <source>Curtain Right</source>
        <translation>右へカーテン</translation>
    </message>
    <message>
        <source>Curtain Up</source>
        <translation>上へカーテン</translation>
    </message>
    <message>
        <source>Curtain Down</source>
        <translation>下へカーテン</translation>
    </message>
    <message>
        <source>Move To Center From Left And Right</source>
        <translation>左右から中央へ</translation>
    </message>
    <message>
        <source>Split To Left And Right</source>
        <translation>中央から左右へ</translation>
    </message>
    <message>
        <source>Move To Center From Up And Down</source>
        <translation>上下から中央へ</translation>
    </message>
    <message>
        <source>Split To Up And Down</source>
        <translation>中央から上下へ</translation>
    </message>
    <message>
        <source>Continuum Move Right</source>
        <translation>連続右移動</translation>
    </message>
    <message>
        <source>Continuum Move Down</source>
        <translation>連続下移動</translation>
    </message>
    <message>
        <source>Parameters Read-back</source>
        <translation>パラメーターの読み戻し</translation>
    </message>
    <message>
        <source>Write parameters</source>
        <translation>パラメーターの書き込み</translation>
    </message>
    <message>
        <source>Export the Parameters</source>
        <translation>パラメーターのエクスポート</translation>
    </message>
    <message>
        <source>Export the Parameters to the screen List</source>
        <translation>パラメーターを画面リストにエクスポート</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Baudrate</source>
        <translation>ボーレート</translation>
    </message>
    <message>
        <source>Screen Color</source>
        <translation>画面の色</translation>
    </message>
    <message>
        <source>Pixels</source>
        <translation>ピクセル</translation>
    </message>
    <message>
        <source>Data Polarity</source>
        <translation>データ極性</translation>
    </message>
    <message>
        <source>OE Polarity</source>
        <translation>OE極性</translation>
    </message>
    <message>
        <source>Line blanking time</source>
        <translation>ライン消去時間</translation>
    </message>
    <message>
        <source>Scanning Mode</source>
        <translation>スキャン方式</translation>
    </message>
    <message>
        <source>Scan configuration</source>
        <translation>スキャン構成</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>自動</translation>
    </message>
    <message>
        <source>Load controller on-screen reference information will be deleted all programs, clear timer switches to restore the maximum brightness, continue?</source>
        <translation>コントローラーに画面パラメーターを書き込むと、すべての番組が削除され、タイマー電源が消去され、最大輝度に戻ります。続行しますか?</translation>
    </message>
    <message>
        <source>Set screen parameters using the serial port, please ensure that the computer serial port to connect online to connect only one screen, continue?</source>
        <translation>シリアルポートで画面パラメーターを設定します。パソコンのシリアルポートの回線に画面が1台だけ接続されていることを確認してください。続行しますか?</translation>
    </message>
    <message>
        <source>Set the screen parameters</source>
        <translation>画面パラメーターの設定</translation>
    </message>
    <message>
        <source>Read the current screen parameters</source>
        <translation>現在の画面パラメーターの読み取り</translation>
    </message>
    <message>
        <source>Continue to export the parameters to the screen list?</source>
        <translation>パラメーターを画面リストにエクスポートしますか?</translation>
    </message>
    <message>
        <source>Read out the current parameters and software of other screen displays a list of numbers (%s) there is a conflict,please modify the software screen number in the conflict, and then import the current screen parameters!</source>
        <translation>読み出した現在のパラメーターの画面番号がソフトウェアの別の画面(%s)と重複しています。ソフトウェアで重複する画面番号を変更してから現在の画面パラメーターを取り込んでください!</translation>
    </message>
    <message>
        <source>Export parameters successfully!</source>
        <translation>パラメーターをエクスポートしました!</translation>
    </message>
    <message>
        <source>Scan Configurations</source>
        <translation>スキャン構成</translation>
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
        <translation>スタティック (%d)</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>メモ</translation>
    </message>
    <message>
        <source>Automatic detection</source>
        <translation>自動検出</translation>
    </message>
    <message>
        <source>Interval</source>
        <translation>間隔</translation>
    </message>
    <message>
        <source>End</source>
        <comment>button that starts or stops a task</comment>
        <translation>終了</translation>
    </message>
    <message>
        <source>Manual Setup</source>
        <translation>手動設定</translation>
    </message>
    <message>
        <source>Set Scan</source>
        <translation>スキャン設定</translation>
    </message>
    <message>
        <source>Quickly scan onfigurations</source>
        <translation>クイックスキャン構成</translation>
    </message>
    <message>
        <source>Here only for popular configuration of three LED units for quickly scan!</source>
        <translation>ここでは、よく使われる3種類のLEDユニットのクイックスキャン構成だけを提供します!</translation>
    </message>
    <message>
        <source>Set the screen scan parameters</source>
        <translation>画面スキャンパラメーターの設定</translation>
    </message>
    <message>
        <source>There are no scan configurations: the file "%1" is not in the program folder.</source>
        <translation>スキャン構成がありません。プログラムのフォルダーにファイル「%1」がありません。</translation>
    </message>
    <message>
        <source>The file "%1" holds no scan configurations.</source>
        <translation>ファイル「%1」にはスキャン構成がありません。</translation>
    </message>
    <message>
        <source>There are no scan configurations for the scanning mode %1.</source>
        <translation>スキャン方式 %1 にはスキャン構成がありません。</translation>
    </message>
    <message>
        <source>The scan configuration file has no item for "%1".</source>
        <translation>スキャン構成ファイルに「%1」の項目がありません。</translation>
    </message>
    <message>
        <source>Item %1 runs past the end of its section.</source>
        <translation>項目 %1 がセクションの終わりを越えています。</translation>
    </message>
    <message>
        <source>The file ends before the section of scanning mode %1.</source>
        <translation>スキャン方式 %1 のセクションの前でファイルが終わっています。</translation>
    </message>
    <message>
        <source>The section of scanning mode %1 holds %2 bytes, more than the file has left.</source>
        <translation>スキャン方式 %1 のセクションは %2 バイトとされていますが、ファイルの残りより長くなっています。</translation>
    </message>
    <message>
        <source>Scanning mode %1: %2</source>
        <translation>スキャン方式 %1: %2</translation>
    </message>
    <message>
        <source>The scan configuration file "%1" was refused: %2</source>
        <translation>スキャン構成ファイル「%1」を受け付けませんでした: %2</translation>
    </message>
    <message>
        <source>The file is larger than %1 MB.</source>
        <translation>ファイルが %1 MB を超えています。</translation>
    </message>
    <message>
        <source>The scan configuration file "%1" could not be read: %2</source>
        <translation>スキャン構成ファイル「%1」を読み込めませんでした: %2</translation>
    </message>
    <message>
        <source>Data polarity switch (QV-M01, QV-M06)</source>
        <translation>データ極性の切り替え (QV-M01、QV-M06)</translation>
    </message>
    <message>
        <source>Switches the data polarity of QV-M01 and QV-M06 controllers</source>
        <translation>QV-M01 と QV-M06 コントローラーのデータ極性を切り替えます</translation>
    </message>
    <message>
        <source>QV-M08 completed in about 10 seconds of data about polarity switching, data polarity switching, the data will take anti-show. Continue?</source>
        <translation>QV-M08 のデータ極性の切り替えには約10秒かかります。切り替えるとデータが反転表示されます。続行しますか?</translation>
    </message>
    <message>
        <source>Sending the switch controller mode command</source>
        <translation>コントローラーのモード切り替えコマンドを送信中</translation>
    </message>
    <message>
        <source>"%1" cannot be saved exactly as it is shown here. Saving changes: %2.</source>
        <translation>「%1」はここに表示されているとおりには保存できません。保存で変わるもの: %2。</translation>
    </message>
    <message>
        <source>text</source>
        <translation>文字</translation>
    </message>
    <message>
        <source>fonts, sizes and styles</source>
        <translation>フォント、サイズ、スタイル</translation>
    </message>
    <message>
        <source>letter and word spacing</source>
        <translation>文字間隔と単語間隔</translation>
    </message>
    <message>
        <source>colors</source>
        <translation>色</translation>
    </message>
    <message>
        <source>paragraph spacing, indents, alignment and line breaks</source>
        <translation>段落の間隔、インデント、配置、改行</translation>
    </message>
    <message>
        <source>lists</source>
        <translation>リスト</translation>
    </message>
    <message>
        <source>tables</source>
        <translation>表</translation>
    </message>
    <message>
        <source>pictures</source>
        <translation>画像</translation>
    </message>
    <message>
        <source>other formatting</source>
        <translation>その他の書式</translation>
    </message>
    <message>
        <source>Save the text anyway?</source>
        <translation>それでも文字を保存しますか?</translation>
    </message>
    <message>
        <source>The file "%1" was changed by another program after the editor read it. Write this text over it?</source>
        <translation>ファイル "%1" はエディターが読み込んだ後に別のプログラムによって変更されました。この文字で上書きしますか?</translation>
    </message>
    <message>
        <source>The controller reports the controller type code %1, which no controller type has; nothing was exported.</source>
        <translation>コントローラーが報告したコントローラーの種類コード %1 に該当するコントローラーの種類はありません。何もエクスポートされませんでした。</translation>
    </message>
    <message>
        <source>A screen of %1 x %2 does not fit the controller type %3 (width %4 to %5, height %6 to %7); nothing was exported.</source>
        <translation>%1 x %2 の画面はコントローラーの種類 %3 に合いません（幅 %4～%5、高さ %6～%7）。何もエクスポートされませんでした。</translation>
    </message>
    <message>
        <source>The screen "%1" has a size of %2 x %3: no program can be made for it.</source>
        <translation>画面「%1」のサイズは %2 x %3 です。この画面用のプログラムは作成できません。</translation>
    </message>
    <message>
        <source>The parameters shown were read from the controller of the screen "%1": select that screen to export them.</source>
        <translation>表示されているパラメーターは画面「%1」のコントローラーから読み取ったものです。エクスポートするにはその画面を選択してください。</translation>
    </message>
    <message>
        <source>The controller type %1 does not offer the color type "%2"; nothing was exported.</source>
        <translation>コントローラーの種類 %1 は色の種類「%2」に対応していません。何もエクスポートされませんでした。</translation>
    </message>
    <message>
        <source>The screen "%1" has a size of %2 x %3: no start logo can be made for it.</source>
        <translation>画面「%1」のサイズは %2 x %3 です。この画面用の起動ロゴは作成できません。</translation>
    </message>
    <message>
        <source>The ZI-DIRA server was not started: its port %1 in "%2" is not a port from 1 to 65535.</source>
        <translation>ZI-DIRA サーバーは起動されませんでした。「%2」のポート %1 は 1～65535 のポートではありません。</translation>
    </message>
    <message>
        <source>Parameters Setting</source>
        <translation>パラメーター設定</translation>
    </message>
    <message>
        <source>Add Group</source>
        <translation>グループの追加</translation>
    </message>
    <message>
        <source>Add Child Group</source>
        <translation>子グループの追加</translation>
    </message>
    <message>
        <source>Add Screen</source>
        <translation>画面の追加</translation>
    </message>
    <message>
        <source>Rename Group</source>
        <translation>グループ名の変更</translation>
    </message>
    <message>
        <source>Save Paras as File</source>
        <translation>パラメーターをファイルに保存</translation>
    </message>
    <message>
        <source>Import Paras from File</source>
        <translation>ファイルからパラメーターを読み込む</translation>
    </message>
    <message>
        <source>Group name</source>
        <translation>グループ名</translation>
    </message>
    <message>
        <source>Enter a group name</source>
        <translation>グループ名を入力してください</translation>
    </message>
    <message>
        <source>DefaultGroup</source>
        <translation>既定グループ</translation>
    </message>
    <message>
        <source>The software just support up to %d -level group!</source>
        <translation>ソフトウェアは最大 %d 階層のグループまでしか対応していません!</translation>
    </message>
    <message>
        <source>The system supports up to %d screens!</source>
        <translation>システムが対応する画面は最大 %d 台です!</translation>
    </message>
    <message>
        <source>Screen %1 is communicating with its controller; it can be deleted when that has ended.</source>
        <translation>画面 %1 はコントローラーと通信中です。通信が終わってから削除できます。</translation>
    </message>
    <message>
        <source>Continue to delete the screen?</source>
        <translation>画面を削除しますか?</translation>
    </message>
    <message>
        <source>Continue to delete the group and all the screens in this group?</source>
        <translation>グループとその中のすべての画面を削除しますか?</translation>
    </message>
    <message>
        <source>The screen list could not be saved; the change is kept until the program ends.</source>
        <translation>画面リストを保存できませんでした。変更はプログラムの終了まで保持されます。</translation>
    </message>
    <message>
        <source>The current model, the computer serial port can only connect a screen!</source>
        <translation>現在のモードでは、コンピューターのシリアルポートに接続できる画面は1つだけです!</translation>
    </message>
    <message>
        <source>QV fourth-generation network controller supports the full range of cross-Internet transfer (server mode)!</source>
        <translation>QV第4世代ネットワークコントローラーはインターネット経由の転送に全面対応しています(サーバーモード)!</translation>
    </message>
    <message>
        <source>Screen parameters</source>
        <translation>画面パラメーター</translation>
    </message>
    <message>
        <source>Display optimization</source>
        <translation>表示の最適化</translation>
    </message>
    <message>
        <source>Controller type</source>
        <translation>コントローラーの種類</translation>
    </message>
    <message>
        <source>Memory</source>
        <translation>メモリ</translation>
    </message>
    <message>
        <source>MBytes</source>
        <translation>MB</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>設置場所</translation>
    </message>
    <message>
        <source>Communication mode</source>
        <translation>通信方式</translation>
    </message>
    <message>
        <source>Color type</source>
        <translation>色の種類</translation>
    </message>
    <message>
        <source>Pixel order</source>
        <translation>画素の順序</translation>
    </message>
    <message>
        <source>I  (R+G)</source>
        <translation>I  (赤+緑)</translation>
    </message>
    <message>
        <source>II (G+R)</source>
        <translation>II (緑+赤)</translation>
    </message>
    <message>
        <source>Data polarity</source>
        <translation>データ極性</translation>
    </message>
    <message>
        <source>OE polarity</source>
        <translation>OE極性</translation>
    </message>
    <message>
        <source>Data flow</source>
        <translation>データの流れ</translation>
    </message>
    <message>
        <source>Row order</source>
        <translation>行の順序</translation>
    </message>
    <message>
        <source>Scan frequency</source>
        <translation>走査周波数</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>既定</translation>
    </message>
    <message>
        <source>Line blanking</source>
        <translation>ラインブランキング</translation>
    </message>
    <message>
        <source>Serial port</source>
        <translation>シリアルポート</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>ポート</translation>
    </message>
    <message>
        <source>Baud rate</source>
        <translation>ボーレート</translation>
    </message>
    <message>
        <source>Controller performance</source>
        <translation>コントローラーの性能</translation>
    </message>
    <message>
        <source>To toggle mouse wheel to quickly modify</source>
        <translation>マウスホイールを回すとすばやく変更できます</translation>
    </message>
    <message>
        <source>Left click once to increase / decrease of 8; toggle mouse wheel, rapid changes</source>
        <translation>1回クリックで8ずつ増減、マウスホイールを回すとすばやく変わります</translation>
    </message>
    <message>
        <source>Default Negative; for different cell board, the reverse when the information is displayed, select the positive polarity should be</source>
        <translation>既定は負極性です。ユニットボードによって表示が反転する場合は正極性を選んでください</translation>
    </message>
    <message>
        <source>Default low effective; for different cell board, the screen brightness when there is low, should be chosen high effective</source>
        <translation>既定はローアクティブです。ユニットボードによって画面が暗い場合はハイアクティブを選んでください</translation>
    </message>
    <message>
        <source>For QV-H/D Series, not only in the PC software on the correct choice of OE polarity, must be in</source>
        <translation>QV-H/D シリーズでは、PC ソフトウェアで OE 極性を正しく選ぶだけでなく、</translation>
    </message>
    <message>
        <source>LED controller corresponding to the correct polarity jumpers choose to complete OE</source>
        <translation>LED コントローラーの対応する OE 極性ジャンパーも正しく設定する必要があります</translation>
    </message>
    <message>
        <source>The highest default frequency; lower frequency scanning points can enhance the signal cascade of transmission capacity, but will also reduce</source>
        <translation>既定は最高周波数です。走査周波数を下げると信号のカスケード伝送能力は上がりますが、次も下がります</translation>
    </message>
    <message>
        <source>Frame rate, can cause serious screen flashing</source>
        <translation>フレームレートが下がり、画面が激しくちらつくことがあります</translation>
    </message>
    <message>
        <source>The default is normal; +1 and -1 options for the different modules of the early adapter board, When the screen displayed the wrong lines</source>
        <translation>既定は標準です。+1 と -1 は初期のアダプターボードの異なるモジュール用で、画面の行がずれて表示される場合は</translation>
    </message>
    <message>
        <source>Please select the right +1/-1 option</source>
        <translation>正しい +1/-1 を選んでください</translation>
    </message>
    <message>
        <source>The default is normal; for individual unit board, when there are rows of information screen ghosting</source>
        <translation>既定は標準です。一部のユニットボードで画面に行の残像が出る場合は</translation>
    </message>
    <message>
        <source>Options lengthening line blanking time, or long line blanking time to resolve</source>
        <translation>ラインブランキング時間を延ばすか、長いラインブランキング時間を選んで解消してください</translation>
    </message>
    <message>
        <source>The programs of screen %1 do not fit its new parameters; it starts with a new program document. Its old programs are kept in %2.</source>
        <translation>画面 %1 のプログラムは新しいパラメーターに合わないため、新しいプログラム文書で始まります。以前のプログラムは %2 に保存されています。</translation>
    </message>
    <message>
        <source>The program document %1 of screen %2 does not fit the screen's new parameters and could not be set aside; the screen keeps it.</source>
        <translation>画面 %2 のプログラム文書 %1 は新しいパラメーターに合いませんが、退避できなかったため画面はそのまま使います。</translation>
    </message>
    <message>
        <source>The command is too long for one frame</source>
        <translation>コマンドが長すぎて 1 フレームに収まりません</translation>
    </message>
    <message>
        <source>The picture "%1" cannot be decoded.</source>
        <translation>画像「%1」をデコードできません。</translation>
    </message>
    <message>
        <source>The program "%1" was not sent: its last changes could not be saved.</source>
        <translation>番組「%1」は送信されませんでした: 最後の変更を保存できませんでした。</translation>
    </message>
    <message>
        <source>%1 refused: %2</source>
        <translation>%1 は拒否されました: %2</translation>
    </message>
    <message>
        <source>The zones "%1" and "%2" of the program "%3" overlap.</source>
        <translation>プログラム「%3」のエリア「%1」と「%2」が重なっています。</translation>
    </message>
    <message>
        <source>Please select a program in the project tree first.</source>
        <translation>先にプロジェクトツリーでプログラムを選択してください。</translation>
    </message>
    <message>
        <source>The text is refused: reading and laying it out took more than %1 s of work, the limit.</source>
        <translation>テキストは拒否されました: 読み込みとレイアウトの処理が上限の %1 秒を超えました。</translation>
    </message>
    <message>
        <source>The text is refused: decoding the pictures it names took more than %1 s of work, the limit.</source>
        <translation>テキストは拒否されました: 参照している画像のデコード処理が上限の %1 秒を超えました。</translation>
    </message>
    <message>
        <source>The text is refused: reading and laying it out needed more than %1 MB of memory, the limit.</source>
        <translation>テキストは拒否されました: 読み込みとレイアウトに上限の %1 MB を超えるメモリが必要でした。</translation>
    </message>
    <message>
        <source>The text is refused: the text checker stopped while reading and laying it out.</source>
        <translation>テキストは拒否されました: テキストチェッカーが読み込みとレイアウトの途中で停止しました。</translation>
    </message>
    <message>
        <source>The text is refused: it was not read and laid out within %1 s; the computer may be too busy.</source>
        <translation>テキストは拒否されました: %1 秒以内に読み込みとレイアウトが終わりませんでした。コンピューターが混み合っている可能性があります。</translation>
    </message>
    <message>
        <source>The text is refused: the text checker could not be started.</source>
        <translation>テキストは拒否されました: テキストチェッカーを起動できませんでした。</translation>
    </message>
    <message>
        <source>The zone "%1" is not converted: its file "%2" cannot be shown. %3</source>
        <translation>エリア「%1」は変換されません: そのファイル「%2」を表示できません。%3</translation>
    </message>
    <message>
        <source>The file "%1" is not opened. %2</source>
        <translation>ファイル「%1」は開かれません。%2</translation>
    </message>
    <message>
        <source>"%1": %2</source>
        <translation>「%1」: %2</translation>
    </message>
    <message>
        <source>The text is not shown for now: the text checker got no processor time for %1 s; the computer may be too busy. It is checked again when it is next needed.</source>
        <translation>テキストは今は表示されません: テキストチェッカーが %1 秒間プロセッサ時間を得られませんでした。コンピューターが混み合っている可能性があります。次に必要になったときに再びチェックします。</translation>
    </message>
    <message>
        <source>The text is not shown for now: the text checker was ended by something else while it read the text. It is checked again when it is next needed.</source>
        <translation>テキストは今は表示されません: テキストチェッカーがテキストを読んでいる間に他の原因で終了しました。次に必要になったときに再びチェックします。</translation>
    </message>
    <message>
        <source>Parts of the text file %1 could not be read as text and are shown as replacement characters. Saving the changed text writes it as shown, and those parts of the file are lost.
Save the changed text? No closes the editor and leaves the file as it is.</source>
        <translation>テキスト ファイル %1 の一部はテキストとして読み取れなかったため、置換文字で表示しています。変更したテキストを保存すると表示どおりに書き込まれ、ファイルのその部分は失われます。
変更したテキストを保存しますか? [いいえ] を選ぶとエディターを閉じ、ファイルはそのまま残ります。</translation>
    </message>
    <message>
        <source>The pages of the zone "%1" (%2 x %3) come to more than the %4 bytes one transfer to the screen can carry.</source>
        <translation>エリア「%1」（%2 x %3）のページは、画面への 1 回の転送で送れる %4 バイトを超えています。</translation>
    </message>
    <message>
        <source>The value %1 of "%2" does not fit its field (%3 to %4).</source>
        <translation>「%2」の値 %1 はフィールドの範囲（%3～%4）に収まりません。</translation>
    </message>
    <message>
        <source>The value %1 of "%2" of %3 does not fit its field (%4 to %5).</source>
        <translation>%3の「%2」の値 %1 はフィールドの範囲（%4～%5）に収まりません。</translation>
    </message>
    <message>
        <source>the zone "%1"</source>
        <translation>エリア「%1」</translation>
    </message>
    <message>
        <source>the program "%1"</source>
        <translation>プログラム「%1」</translation>
    </message>
    <message>
        <source>the screen "%1"</source>
        <translation>画面「%1」</translation>
    </message>
    <message>
        <source>The zone "%1" (%2, %3, %4 x %5) lies outside the screen of %6 x %7 pixels.</source>
        <translation>エリア「%1」（%2, %3, %4 x %5）が %6 x %7 ピクセルの画面からはみ出しています。</translation>
    </message>
    <message>
        <source>Files a zone shows</source>
        <translation>エリアで表示できるファイル</translation>
    </message>
    <message>
        <source>The file %1 cannot be shown in a zone: only text files (.txt, .txtf, .txts, .rtf) and pictures (.bmp, .jpg, .jpeg, .gif) can.</source>
        <translation>ファイル %1 はエリアに表示できません。表示できるのはテキストファイル(.txt、.txtf、.txts、.rtf)と画像(.bmp、.jpg、.jpeg、.gif)だけです。</translation>
    </message>
    <message>
        <source>Page Count</source>
        <translation>ページ数</translation>
    </message>
    <message>
        <source>The word spacing to adjust the contents of only selected</source>
        <translation>文字間隔の調整は選択した内容にだけ適用されます</translation>
    </message>
    <message>
        <source>The text file %1 could not be created: %2</source>
        <translation>テキストファイル %1 を作成できませんでした: %2</translation>
    </message>
    <message>
        <source>The text file %1 was not found. The editor starts with an empty text and makes the file when it closes.</source>
        <translation>テキストファイル %1 が見つかりません。エディターは空のテキストで開き、閉じるときにファイルを作成します。</translation>
    </message>
    <message>
        <source>The text file %1 cannot be read: %2
It is not opened, so that nothing is written over it.</source>
        <translation>テキストファイル %1 を読み込めません: %2
上書きしないよう、ファイルは開きません。</translation>
    </message>
    <message>
        <source>The text could not be saved to %1: %2
The text stays in the editor.</source>
        <translation>テキストを %1 に保存できませんでした: %2
テキストはエディターに残っています。</translation>
    </message>
    <message>
        <source>The text could not be saved to %1: %2
Close the editor without saving it? The text will be lost.</source>
        <translation>テキストを %1 に保存できませんでした: %2
保存せずにエディターを閉じますか?テキストは失われます。</translation>
    </message>
    <message>
        <source>Font of the text</source>
        <translation>文字のフォント</translation>
    </message>
    <message>
        <source>Size of the text</source>
        <translation>文字のサイズ</translation>
    </message>
    <message>
        <source>Bold text</source>
        <translation>太字</translation>
    </message>
    <message>
        <source>Italic text</source>
        <translation>斜体</translation>
    </message>
    <message>
        <source>Underlined text</source>
        <translation>下線</translation>
    </message>
    <message>
        <source>Align the text left</source>
        <translation>文字を左揃え</translation>
    </message>
    <message>
        <source>Center the text</source>
        <translation>文字を中央揃え</translation>
    </message>
    <message>
        <source>Align the text right</source>
        <translation>文字を右揃え</translation>
    </message>
    <message>
        <source>Color of the text</source>
        <translation>文字の色</translation>
    </message>
    <message>
        <source>Vertical position of the text</source>
        <translation>文字の縦位置</translation>
    </message>
    <message>
        <source>Text at the top</source>
        <translation>文字を上に</translation>
    </message>
    <message>
        <source>Text in the middle</source>
        <translation>文字を中央に</translation>
    </message>
    <message>
        <source>Text at the bottom</source>
        <translation>文字を下に</translation>
    </message>
    <message>
        <source>The text has been changed. Save it before closing?</source>
        <translation>文字が変更されています。閉じる前に保存しますか?</translation>
    </message>
    <message>
        <source>The file "%1" cannot be opened as a text of this editor.</source>
        <translation>ファイル「%1」はこのエディターの文字ではないため開けません。</translation>
    </message>
    <message>
        <source>The folder could not be created.</source>
        <translation>フォルダーを作成できません。</translation>
    </message>
    <message>
        <source>Table cells spanning more rows or columns than a table may hold were made smaller.</source>
        <translation>表が収められる数を超える行または列にまたがるセルを小さくしました。</translation>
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
