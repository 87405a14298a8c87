<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN" sourcelanguage="en">
<context>
    <name>Kestrova</name>
    <message>
        <source>Prompt</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>File</source>
        <translation>文件</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>编辑</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>发送</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>语言</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>帮助</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>退出</translation>
    </message>
    <message>
        <source>Are you sure you want to exit?</source>
        <translation>确定要退出吗?</translation>
    </message>
    <message>
        <source>Continue to exit Kestrova 2016?</source>
        <translation>确定退出 Kestrova 2016 吗?</translation>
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
        <translation> 失败!</translation>
    </message>
    <message>
        <source>failed!</source>
        <translation>失败!</translation>
    </message>
    <message>
        <source>Error:</source>
        <translation>错误:</translation>
    </message>
    <message>
        <source>ZI-DIRA server has started successfully! (IP:%s; port:%d)</source>
        <translation>ZI-DIRA 服务器启动成功! (IP:%s; 端口:%d)</translation>
    </message>
    <message>
        <source>ZI-DIRA server start failed! (IP:%s, Port:%d)</source>
        <translation>ZI-DIRA 服务器启动失败! (IP:%s, 端口:%d)</translation>
    </message>
    <message>
        <source>Enter the IP address information is invalid, please re-enter!</source>
        <translation>输入的IP地址无效，请重新输入!</translation>
    </message>
    <message>
        <source>Program-</source>
        <translation>节目-</translation>
    </message>
    <message>
        <source>Shared Program</source>
        <translation>共享节目</translation>
    </message>
    <message>
        <source>%s controller supports a maximum %d program!</source>
        <translation>%s 控制器最多支持 %d 个节目!</translation>
    </message>
    <message>
        <source>%s controller, the largest single program to support %d zones</source>
        <translation>%s 控制器，单个节目最多支持 %d 个区域</translation>
    </message>
    <message>
        <source>The program has been shared lock, for editing,the canceled programs sharing</source>
        <translation>该节目已共享锁定，如需编辑，请先取消节目共享</translation>
    </message>
    <message>
        <source>The current program for font program, you can not add graphic area.</source>
        <translation>当前节目为字库节目，不能添加图文区域。</translation>
    </message>
    <message>
        <source>The current program for graphic program, you can not add font graphic area.</source>
        <translation>当前节目为图文节目，不能添加字库区域。</translation>
    </message>
    <message>
        <source>Image/Text</source>
        <translation>图文</translation>
    </message>
    <message>
        <source>Image/Text-</source>
        <translation>图文-</translation>
    </message>
    <message>
        <source>Font-</source>
        <translation>字库-</translation>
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
        <translation>噪声-</translation>
    </message>
    <message>
        <source>Dynamic</source>
        <translation>动态</translation>
    </message>
    <message>
        <source>Dynamic 2</source>
        <translation>动态2</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>文本</translation>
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
        <translation>噪声</translation>
    </message>
    <message>
        <source>Temperature Zone</source>
        <translation>温度区</translation>
    </message>
    <message>
        <source>Humidity Zone</source>
        <translation>湿度区</translation>
    </message>
    <message>
        <source>Noise Zone</source>
        <translation>噪声区</translation>
    </message>
    <message>
        <source>Dynamic Zone</source>
        <translation>动态区</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>自动</translation>
    </message>
    <message>
        <source>English</source>
        <translation>英语</translation>
    </message>
    <message>
        <source>Simplified Chinese</source>
        <translation>简体中文</translation>
    </message>
    <message>
        <source>Traditional Chinese</source>
        <translation>繁体中文</translation>
    </message>
    <message>
        <source>Korean</source>
        <translation>韩语</translation>
    </message>
    <message>
        <source>Japanese</source>
        <translation>日语</translation>
    </message>
    <message>
        <source>French</source>
        <translation>法语</translation>
    </message>
    <message>
        <source>Russian</source>
        <translation>俄语</translation>
    </message>
    <message>
        <source>Thai</source>
        <translation>泰语</translation>
    </message>
    <message>
        <source>Arabic</source>
        <translation>阿拉伯语</translation>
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
        <source>Portuguese</source>
        <translation>葡萄牙语</translation>
    </message>
    <message>
        <source>Vietnamese</source>
        <translation>越南语</translation>
    </message>
    <message>
        <source>Latvian</source>
        <translation>拉脱维亚语</translation>
    </message>
    <message>
        <source>Turn On</source>
        <translation>开屏</translation>
    </message>
    <message>
        <source>Turn Off</source>
        <translation>关屏</translation>
    </message>
    <message>
        <source>Correct Time</source>
        <translation>校时</translation>
    </message>
    <message>
        <source>Adjust Brightness</source>
        <translation>亮度调节</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>亮度</translation>
    </message>
    <message>
        <source>Timer for switch</source>
        <translation>定时开关屏</translation>
    </message>
    <message>
        <source>Lock Screen</source>
        <translation>锁定屏幕</translation>
    </message>
    <message>
        <source>Unlock Screen</source>
        <translation>解锁屏幕</translation>
    </message>
    <message>
        <source>Firmware Maintenance</source>
        <translation>固件维护</translation>
    </message>
    <message>
        <source>Controller Reset</source>
        <translation>控制器复位</translation>
    </message>
    <message>
        <source>Monitor Devices</source>
        <translation>监测设备</translation>
    </message>
    <message>
        <source>Single Screen Mode</source>
        <translation>单屏模式</translation>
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
        <translation>发送动态</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>打开</translation>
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
        <translation>开始</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>暂停</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Flicker</source>
        <translation>闪烁</translation>
    </message>
    <message>
        <source>Clockwise rotation</source>
        <translation>顺时针旋转</translation>
    </message>
    <message>
        <source>Counterclockwise rotation</source>
        <translation>逆时针旋转</translation>
    </message>
    <message>
        <source>Flicker and clockwise rotation</source>
        <translation>闪烁并顺时针旋转</translation>
    </message>
    <message>
        <source>Flicker and counterclockwise rotation</source>
        <translation>闪烁并逆时针旋转</translation>
    </message>
    <message>
        <source>Colors alternating</source>
        <translation>颜色交替</translation>
    </message>
    <message>
        <source>Static</source>
        <translation>静止</translation>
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
        <translation>直接显示</translation>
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
        <translation>连续左移</translation>
    </message>
    <message>
        <source>Single color</source>
        <translation>单色</translation>
    </message>
    <message>
        <source>Two colors</source>
        <translation>双色</translation>
    </message>
    <message>
        <source>Three colors</source>
        <translation>三色</translation>
    </message>
    <message>
        <source>Degrees Celsius</source>
        <translation>摄氏度</translation>
    </message>
    <message>
        <source>Degree Fahrenheit</source>
        <translation>华氏度</translation>
    </message>
    <message>
        <source>Relative humidity(%RH)</source>
        <translation>相对湿度(%RH)</translation>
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
        <translation>小于</translation>
    </message>
    <message>
        <source>Greater than</source>
        <translation>大于</translation>
    </message>
    <message>
        <source>Negative</source>
        <translation>负</translation>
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
        <translation>镜像</translation>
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
        <translation>室内 (0.0)</translation>
    </message>
    <message>
        <source>Outdoor P10 (2.8)</source>
        <translation>户外 P10 (2.8)</translation>
    </message>
    <message>
        <source>Outdoor P16 (2.9)</source>
        <translation>户外 P16 (2.9)</translation>
    </message>
    <message>
        <source>Serial communication</source>
        <translation>串口通讯</translation>
    </message>
    <message>
        <source>Network Communication</source>
        <translation>网络通讯</translation>
    </message>
    <message>
        <source>Network communication</source>
        <translation>网络通讯</translation>
    </message>
    <message>
        <source>GPRS Communication</source>
        <translation>GPRS通讯</translation>
    </message>
    <message>
        <source>GPRS communication</source>
        <translation>GPRS通讯</translation>
    </message>
    <message>
        <source>USB storage device</source>
        <translation>U盘</translation>
    </message>
    <message>
        <source>WiFi communication</source>
        <translation>WiFi通讯</translation>
    </message>
</context>
</TS>
