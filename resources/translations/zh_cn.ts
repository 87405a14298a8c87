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
        <comment>button that starts or stops a task</comment>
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
    <message>
        <source>Project</source>
        <translation>项目</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>属性</translation>
    </message>
    <message>
        <source>Commands</source>
        <translation>命令</translation>
    </message>
    <message>
        <source> Setup</source>
        <translation> 设置</translation>
    </message>
    <message>
        <source>Control</source>
        <translation>控制</translation>
    </message>
    <message>
        <source>Send Mode</source>
        <translation>发送模式</translation>
    </message>
    <message>
        <source>Program</source>
        <translation>节目</translation>
    </message>
    <message>
        <source>New Program file</source>
        <translation>新建节目文件</translation>
    </message>
    <message>
        <source>Open Program file</source>
        <translation>打开节目文件</translation>
    </message>
    <message>
        <source>Program file Save As</source>
        <translation>节目文件另存为</translation>
    </message>
    <message>
        <source>General Program</source>
        <translation>普通节目</translation>
    </message>
    <message>
        <source>Image/Text Zone</source>
        <translation>图文区</translation>
    </message>
    <message>
        <source>Fonts Zone</source>
        <translation>字库区</translation>
    </message>
    <message>
        <source>Delete Zone</source>
        <translation>删除区域</translation>
    </message>
    <message>
        <source>Set Screen Parameters</source>
        <translation>屏幕参数设置</translation>
    </message>
    <message>
        <source>Font configuration</source>
        <translation>字库配置</translation>
    </message>
    <message>
        <source>Start LOGO configuration</source>
        <translation>开机LOGO配置</translation>
    </message>
    <message>
        <source>Sensors Configurations</source>
        <translation>传感器配置</translation>
    </message>
    <message>
        <source>Screen Encryption</source>
        <translation>屏幕加密</translation>
    </message>
    <message>
        <source>Delete All Dynamic Zone</source>
        <translation>删除所有动态区</translation>
    </message>
    <message>
        <source>Delete the Class 2 dynamic area</source>
        <translation>删除第二类动态区</translation>
    </message>
    <message>
        <source>Reset Screen Parameters</source>
        <translation>重设屏幕参数</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>格式化</translation>
    </message>
    <message>
        <source>Check the screen state</source>
        <translation>检查屏幕状态</translation>
    </message>
    <message>
        <source>Read File Test</source>
        <translation>读文件测试</translation>
    </message>
    <message>
        <source>Software User Manual</source>
        <translation>软件使用手册</translation>
    </message>
    <message>
        <source>Release Notes</source>
        <translation>版本说明</translation>
    </message>
    <message>
        <source>User Tips</source>
        <translation>使用技巧</translation>
    </message>
    <message>
        <source>USB Device User Guide</source>
        <translation>U盘使用指南</translation>
    </message>
    <message>
        <source>Fonts</source>
        <translation>字库</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>温度</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>移动</translation>
    </message>
    <message>
        <source>New</source>
        <translation>新建</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>另存为</translation>
    </message>
    <message>
        <source>Dynamic 2 properties</source>
        <translation>动态2属性</translation>
    </message>
    <message>
        <source>Delete the selected objects</source>
        <translation>删除所选对象</translation>
    </message>
    <message>
        <source>Sharing the program</source>
        <translation>共享节目</translation>
    </message>
    <message>
        <source>The program unshared</source>
        <translation>取消节目共享</translation>
    </message>
    <message>
        <source>Delete the shared program</source>
        <translation>删除共享节目</translation>
    </message>
    <message>
        <source>Static Preview</source>
        <translation>静态预览</translation>
    </message>
    <message>
        <source>Dynamic Preview</source>
        <translation>动态预览</translation>
    </message>
    <message>
        <source>Switch on the current screen</source>
        <translation>打开当前屏幕</translation>
    </message>
    <message>
        <source>Switch off the current screen</source>
        <translation>关闭当前屏幕</translation>
    </message>
    <message>
        <source>Adjust current screen brightness</source>
        <translation>调节当前屏幕亮度</translation>
    </message>
    <message>
        <source>Send the programs of current screen</source>
        <translation>发送当前屏幕的节目</translation>
    </message>
    <message>
        <source>Switch on all the screens</source>
        <translation>打开所有屏幕</translation>
    </message>
    <message>
        <source>Switch off all the screens</source>
        <translation>关闭所有屏幕</translation>
    </message>
    <message>
        <source>Adjust brightness of all the screens</source>
        <translation>调节所有屏幕亮度</translation>
    </message>
    <message>
        <source>Correct time of all the screens</source>
        <translation>校正所有屏幕时间</translation>
    </message>
    <message>
        <source>Send the programs of all the screens</source>
        <translation>发送所有屏幕的节目</translation>
    </message>
    <message>
        <source>Switch on the selected screens</source>
        <translation>打开所选屏幕</translation>
    </message>
    <message>
        <source>Switch off the selected screens</source>
        <translation>关闭所选屏幕</translation>
    </message>
    <message>
        <source>Adjust brightness of the selected screens</source>
        <translation>调节所选屏幕亮度</translation>
    </message>
    <message>
        <source>Correct time of the selected screens</source>
        <translation>校正所选屏幕时间</translation>
    </message>
    <message>
        <source>Send the programs of the selected screens</source>
        <translation>发送所选屏幕的节目</translation>
    </message>
    <message>
        <source>Lock Program</source>
        <translation>锁定节目</translation>
    </message>
    <message>
        <source>Unlock Program</source>
        <translation>解锁节目</translation>
    </message>
    <message>
        <source>Screen group</source>
        <translation>屏幕组</translation>
    </message>
    <message>
        <source>Screens</source>
        <translation>屏幕数</translation>
    </message>
    <message>
        <source>Screen</source>
        <translation>屏幕</translation>
    </message>
    <message>
        <source>Screen name</source>
        <translation>屏幕名称</translation>
    </message>
    <message>
        <source>Controller</source>
        <translation>控制器</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>宽度</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>高度</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>颜色</translation>
    </message>
    <message>
        <source>Communication</source>
        <translation>通讯方式</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>地址</translation>
    </message>
    <message>
        <source>Programs</source>
        <translation>节目数</translation>
    </message>
    <message>
        <source>Order Play</source>
        <translation>按次数播放</translation>
    </message>
    <message>
        <source>Time Play</source>
        <translation>按时长播放</translation>
    </message>
    <message>
        <source>Always</source>
        <translation>长期有效</translation>
    </message>
    <message>
        <source>Program name</source>
        <translation>节目名称</translation>
    </message>
    <message>
        <source>Program type</source>
        <translation>节目类型</translation>
    </message>
    <message>
        <source>Graphic program</source>
        <translation>图文节目</translation>
    </message>
    <message>
        <source>Font program</source>
        <translation>字库节目</translation>
    </message>
    <message>
        <source>Kind</source>
        <translation>类别</translation>
    </message>
    <message>
        <source>Zones</source>
        <translation>区域数</translation>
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
        <translation>区域名称</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>文件数</translation>
    </message>
    <message>
        <source>%1 send task(s) are still running and will be stopped.</source>
        <translation>仍有 %1 个发送任务正在运行，将被停止。</translation>
    </message>
    <message>
        <source>The controller type catalogue could not be read.</source>
        <translation>无法读取控制器类型目录。</translation>
    </message>
    <message>
        <source>The program folder %1 cannot be written. Settings and documents will not be saved.</source>
        <translation>无法写入程序文件夹 %1，设置和文档将不会被保存。</translation>
    </message>
    <message>
        <source>The settings file could not be written: %1</source>
        <translation>无法写入设置文件: %1</translation>
    </message>
    <message>
        <source>ZI-DIRA server has started successfully! (IP:%1; port:%2)</source>
        <translation>ZI-DIRA 服务器启动成功! (IP:%1; 端口:%2)</translation>
    </message>
    <message>
        <source>ZI-DIRA server start failed! (IP:%1, Port:%2)</source>
        <translation>ZI-DIRA 服务器启动失败! (IP:%1, 端口:%2)</translation>
    </message>
    <message>
        <source>The program %s overlap within the zone, please re-edit!</source>
        <translation>节目 %s 内的区域有重叠，请重新编辑!</translation>
    </message>
    <message>
        <source>The selected area within the overlap on this program,please re-edit!</source>
        <translation>该节目中所选区域有重叠，请重新编辑!</translation>
    </message>
    <message>
        <source>The selected area within the overlap on this screen,please re-edit!</source>
        <translation>该屏幕中所选区域有重叠，请重新编辑!</translation>
    </message>
    <message>
        <source>At least one program under the screen, sure to empty the program information?</source>
        <translation>屏幕下至少要保留一个节目，确定要清空节目信息吗?</translation>
    </message>
    <message>
        <source>Continue to delete this item?</source>
        <translation>确定要删除该项吗?</translation>
    </message>
    <message>
        <source>Continue to delete this shared program?</source>
        <translation>确定要删除该共享节目吗?</translation>
    </message>
    <message>
        <source>Before the program were shared, we recommend that you modify the name of the program name for the eye-catching.</source>
        <translation>共享节目之前，建议您修改节目名称，使其醒目易辨。</translation>
    </message>
    <message>
        <source>Select the same parameters sceen</source>
        <translation>选择参数相同的屏幕</translation>
    </message>
    <message>
        <source>Screen list</source>
        <translation>屏幕列表</translation>
    </message>
    <message>
        <source>Select all</source>
        <translation>全选</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>选择</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Project Files (*.pj)</source>
        <translation>项目文件 (*.pj)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>所有文件 (*)</translation>
    </message>
    <message>
        <source>The program file %1 is already used by the screen %2. Two screens cannot keep their programs in one file, please select another file.</source>
        <translation>节目文件 %1 已被屏幕 %2 使用。两个屏幕不能将节目保存在同一个文件中，请选择其他文件。</translation>
    </message>
    <message>
        <source>Continue to create full new program for %s ?</source>
        <translation>确定要为 %s 新建全部节目吗?</translation>
    </message>
    <message>
        <source>The program file %1 holds the programs of the screen %2. Replace it with the new program file of %3?</source>
        <translation>节目文件 %1 保存着屏幕 %2 的节目。要用 %3 的新节目文件替换它吗?</translation>
    </message>
    <message>
        <source>To open the file size is larger than the current screen size, please select it again!</source>
        <translation>要打开的文件尺寸大于当前屏幕尺寸，请重新选择!</translation>
    </message>
    <message>
        <source>The file %1 could not be read.</source>
        <translation>无法读取文件 %1。</translation>
    </message>
    <message>
        <source>The file %1 is not a program file; nothing was opened.</source>
        <translation>文件 %1 不是节目文件，未打开任何内容。</translation>
    </message>
    <message>
        <source>The file %1 holds the screen list or the shared programs, please select another file.</source>
        <translation>文件 %1 保存的是屏幕列表或共享节目，请选择其他文件。</translation>
    </message>
    <message>
        <source>The file %1 could not be written: %2</source>
        <translation>无法写入文件 %1: %2</translation>
    </message>
    <message>
        <source>Password...</source>
        <translation>密码...</translation>
    </message>
    <message>
        <source>Please Enter the Password</source>
        <translation>请输入密码</translation>
    </message>
    <message>
        <source>Password Wrong!</source>
        <translation>密码错误!</translation>
    </message>
    <message>
        <source>Set control card password unit can only be applied after the fourth version of the control card.</source>
        <translation>设置控制卡密码功能仅适用于第四版及以后的控制卡。</translation>
    </message>
    <message>
        <source>This function is not available in this version.</source>
        <translation>此版本不提供该功能。</translation>
    </message>
    <message>
        <source>......</source>
        <translation>......</translation>
    </message>
    <message>
        <source> Other unknown error</source>
        <translation> 其他未知错误</translation>
    </message>
    <message>
        <source>Sending Program...</source>
        <translation>正在发送节目...</translation>
    </message>
    <message>
        <source>Completed data converting!</source>
        <translation>数据转换完成!</translation>
    </message>
    <message>
        <source>Sending correct time command</source>
        <translation>发送校时命令</translation>
    </message>
    <message>
        <source>Send Ping command</source>
        <translation>发送检测命令</translation>
    </message>
    <message>
        <source>Send parameter data</source>
        <translation>发送参数数据</translation>
    </message>
    <message>
        <source>Send reset command</source>
        <translation>发送复位命令</translation>
    </message>
    <message>
        <source>Send turn on command</source>
        <translation>发送开屏命令</translation>
    </message>
    <message>
        <source>Send turn off command</source>
        <translation>发送关屏命令</translation>
    </message>
    <message>
        <source>Send format command</source>
        <translation>发送格式化命令</translation>
    </message>
    <message>
        <source>Send lock screen command</source>
        <translation>发送锁屏命令</translation>
    </message>
    <message>
        <source>Send unlock screen command</source>
        <translation>发送解锁屏幕命令</translation>
    </message>
    <message>
        <source>Send lock program command</source>
        <translation>发送锁定节目命令</translation>
    </message>
    <message>
        <source>Send unlock program command</source>
        <translation>发送解锁节目命令</translation>
    </message>
    <message>
        <source>Send %s of the program data</source>
        <translation>发送 %s 的节目数据</translation>
    </message>
    <message>
        <source>Send program data</source>
        <translation>发送节目数据</translation>
    </message>
    <message>
        <source>Converting the program data</source>
        <translation>正在转换节目数据</translation>
    </message>
    <message>
        <source>Completed program data converting</source>
        <translation>节目数据转换完成</translation>
    </message>
    <message>
        <source>Establishing the communication of the controller</source>
        <translation>正在建立与控制器的通讯</translation>
    </message>
    <message>
        <source>Check the current firmware version</source>
        <translation>检查当前固件版本</translation>
    </message>
    <message>
        <source>Open the serial port (%s) failed!</source>
        <translation>打开串口(%s)失败!</translation>
    </message>
    <message>
        <source>Connected to the screen(IP: %s) failed!</source>
        <translation>连接屏幕(IP: %s)失败!</translation>
    </message>
    <message>
        <source>Nothing to send</source>
        <translation>没有要发送的内容</translation>
    </message>
    <message>
        <source>No transport serves the send mode of this screen</source>
        <translation>没有可用于该屏幕发送方式的通讯通道</translation>
    </message>
    <message>
        <source>The controller command is not supported</source>
        <translation>控制器不支持该命令</translation>
    </message>
    <message>
        <source>The screen is not in the screen list, nothing was sent!</source>
        <translation>该屏幕不在屏幕列表中，未发送任何内容!</translation>
    </message>
    <message>
        <source>Is to the LED communication, please try again later!</source>
        <translation>正在与LED屏通讯，请稍后再试!</translation>
    </message>
    <message>
        <source>The screen is not selected under the current program, please re-select the program you want to send then send!</source>
        <translation>当前节目下未选择屏幕，请重新选择要发送的节目后再发送!</translation>
    </message>
    <message>
        <source>Program selected by the screen is blank, please re-edit before sending!</source>
        <translation>屏幕所选节目为空，请编辑后再发送!</translation>
    </message>
    <message>
        <source>The program information is empty, please re-edit before sending!</source>
        <translation>节目信息为空，请编辑后再发送!</translation>
    </message>
    <message>
        <source>Reset controller on-screen reference information will be deleted all programs, clear timer switches to restore the maximum brightness, continue?</source>
        <translation>重设控制器的屏幕参数将删除所有节目、清除定时开关屏并恢复最大亮度，是否继续?</translation>
    </message>
    <message>
        <source>System reset will delete all the parameters of the controller information and program information, continue?</source>
        <translation>系统复位将删除控制器的所有参数信息和节目信息，是否继续?</translation>
    </message>
    <message>
        <source>System reset will format the controller information and program information, continue?</source>
        <translation>系统复位将格式化控制器信息和节目信息，是否继续?</translation>
    </message>
    <message>
        <source>Booting the controller(%d Second)</source>
        <translation>控制器启动中(%d 秒)</translation>
    </message>
    <message>
        <source>Display copyright information</source>
        <translation>显示版权信息</translation>
    </message>
    <message>
        <source>The status log could not be written: %1</source>
        <translation>无法写入状态日志: %1</translation>
    </message>
    <message>
        <source>Maximum pixels:</source>
        <translation>最大像素:</translation>
    </message>
    <message>
        <source>   Single-color</source>
        <translation>   单色</translation>
    </message>
    <message>
        <source>   Two-colors</source>
        <translation>   双色</translation>
    </message>
    <message>
        <source>   Three-colors</source>
        <translation>   三色</translation>
    </message>
    <message>
        <source> dots</source>
        <translation> 点</translation>
    </message>
    <message>
        <source>Display Mode:</source>
        <translation>显示模式:</translation>
    </message>
    <message>
        <source>Communication interface: RS232/RS485</source>
        <translation>通讯接口: RS232/RS485</translation>
    </message>
    <message>
        <source>Communication interface: RS232/RS485/100M Network</source>
        <translation>通讯接口: RS232/RS485/100M网络</translation>
    </message>
    <message>
        <source>Communication interface: RS232/RS485/100M Network/WiFi</source>
        <translation>通讯接口: RS232/RS485/100M网络/WiFi</translation>
    </message>
    <message>
        <source>Sensors: Temperature/Humidity</source>
        <translation>传感器: 温度/湿度</translation>
    </message>
    <message>
        <source>Timer support</source>
        <translation>支持定时</translation>
    </message>
    <message>
        <source>Support full-screen test</source>
        <translation>支持全屏测试</translation>
    </message>
    <message>
        <source>No file name</source>
        <translation>没有文件名</translation>
    </message>
    <message>
        <source>%1 was not saved: the file there could not be read and is kept as it is.</source>
        <translation>%1 未保存: 该位置的文件无法读取，已按原样保留。</translation>
    </message>
    <message>
        <source>%1 could not be saved: %2</source>
        <translation>无法保存 %1: %2</translation>
    </message>
    <message>
        <source>%1 could not be read and was renamed to %2; defaults are used in its place.</source>
        <translation>无法读取 %1，已将其重命名为 %2；改用默认值。</translation>
    </message>
    <message>
        <source>%1 could not be read; defaults are used in its place and the file is kept as it is.</source>
        <translation>无法读取 %1；改用默认值，文件按原样保留。</translation>
    </message>
    <message>
        <source>%1 could not be opened: %2</source>
        <translation>无法打开 %1: %2</translation>
    </message>
    <message>
        <source>The folder %1 could not be created; the documents are kept in memory only.</source>
        <translation>无法创建文件夹 %1；文档仅保存在内存中。</translation>
    </message>
    <message>
        <source>The program document %1 of screen %2 was not found; a new one is made.</source>
        <translation>未找到屏幕 %2 的节目文档 %1；已新建一个。</translation>
    </message>
    <message>
        <source>The programs of screen %1 could not be saved: it has no program document.</source>
        <translation>无法保存屏幕 %1 的节目: 该屏幕没有节目文档。</translation>
    </message>
    <message>
        <source>The program %1 does not exist.</source>
        <translation>节目 %1 不存在。</translation>
    </message>
    <message>
        <source>The zone %1 of the program %2 does not exist.</source>
        <translation>节目 %2 的区域 %1 不存在。</translation>
    </message>
    <message>
        <source>The position or size of the zone "%1" is out of range.</source>
        <translation>区域“%1”的位置或尺寸超出范围。</translation>
    </message>
    <message>
        <source>The zone "%1" is too large.</source>
        <translation>区域“%1”太大。</translation>
    </message>
    <message>
        <source>The screen has more dynamic zones than the controller can take.</source>
        <translation>屏幕的动态区数量超过控制器的容量。</translation>
    </message>
    <message>
        <source>The content of the dynamic zone "%1" is too large to be sent.</source>
        <translation>动态区“%1”的内容太大，无法发送。</translation>
    </message>
    <message>
        <source>The dynamic zones of the screen hold too much content to be sent at once.</source>
        <translation>屏幕动态区的内容过多，无法一次发送。</translation>
    </message>
    <message>
        <source>The screen %1 does not exist.</source>
        <translation>屏幕 %1 不存在。</translation>
    </message>
    <message>
        <source>The zone "%1" has no file %2.</source>
        <translation>区域“%1”没有文件 %2。</translation>
    </message>
    <message>
        <source>The page %1 cannot be sent: the controller numbers at most 256 pages.</source>
        <translation>无法发送第 %1 页: 控制器最多支持 256 页。</translation>
    </message>
    <message>
        <source>The text of the page %1 is too long to be sent.</source>
        <translation>第 %1 页的文字太长，无法发送。</translation>
    </message>
    <message>
        <source>The start logo does not fit the screen.</source>
        <translation>开机LOGO超出屏幕尺寸。</translation>
    </message>
    <message>
        <source>The picture file cannot be read.</source>
        <translation>无法读取图片文件。</translation>
    </message>
    <message>
        <source>The picture file is not a BMP picture.</source>
        <translation>图片文件不是BMP图片。</translation>
    </message>
    <message>
        <source>The picture file's header is damaged.</source>
        <translation>图片文件的文件头已损坏。</translation>
    </message>
    <message>
        <source>The picture is too large.</source>
        <translation>图片太大。</translation>
    </message>
    <message>
        <source>The picture file's pixel data is damaged.</source>
        <translation>图片文件的像素数据已损坏。</translation>
    </message>
    <message>
        <source>The picture file uses a compression that is not supported.</source>
        <translation>图片文件使用了不支持的压缩方式。</translation>
    </message>
    <message>
        <source>The picture file's colour depth is not supported.</source>
        <translation>不支持图片文件的颜色深度。</translation>
    </message>
    <message>
        <source>The picture file's colour table is damaged.</source>
        <translation>图片文件的调色板已损坏。</translation>
    </message>
    <message>
        <source>The picture file is shorter than its header says.</source>
        <translation>图片文件比文件头所示的短。</translation>
    </message>
    <message>
        <source>The picture file cannot be opened.</source>
        <translation>无法打开图片文件。</translation>
    </message>
    <message>
        <source>The picture file cannot be decoded.</source>
        <translation>无法解码图片文件。</translation>
    </message>
    <message>
        <source>The file is not a BMP or JPEG picture.</source>
        <translation>该文件不是BMP或JPEG图片。</translation>
    </message>
    <message>
        <source>The program %1 cannot be named for the controller: at most 1000 programs are possible.</source>
        <translation>无法为控制器命名节目 %1: 最多只能有 1000 个节目。</translation>
    </message>
    <message>
        <source>The program %1 has an unknown program type %2.</source>
        <translation>节目 %1 的节目类型 %2 未知。</translation>
    </message>
    <message>
        <source>The play length of the program "%1" is out of range.</source>
        <translation>节目“%1”的播放时长超出范围。</translation>
    </message>
    <message>
        <source>The play dates of the program "%1" are out of range.</source>
        <translation>节目“%1”的播放日期超出范围。</translation>
    </message>
    <message>
        <source>The program "%1" has too many play periods.</source>
        <translation>节目“%1”的播放时段过多。</translation>
    </message>
    <message>
        <source>The play periods of the program "%1" are out of range.</source>
        <translation>节目“%1”的播放时段超出范围。</translation>
    </message>
    <message>
        <source>The border width of the program "%1" is out of range.</source>
        <translation>节目“%1”的边框宽度超出范围。</translation>
    </message>
    <message>
        <source>The border of the program "%1" cannot be packed for a row unit of %2 pixels.</source>
        <translation>节目“%1”的边框无法按 %2 像素的行单位打包。</translation>
    </message>
    <message>
        <source>The border picture "%1" of the program "%2" cannot be read.</source>
        <translation>无法读取节目“%2”的边框图片“%1”。</translation>
    </message>
    <message>
        <source>The file "%1" cannot be read.</source>
        <translation>无法读取文件“%1”。</translation>
    </message>
    <message>
        <source>The file "%1" is damaged.</source>
        <translation>文件“%1”已损坏。</translation>
    </message>
    <message>
        <source>A program can only be converted on the main thread.</source>
        <translation>节目只能在主线程中转换。</translation>
    </message>
    <message>
        <source>The screen "%1" has no program document.</source>
        <translation>屏幕“%1”没有节目文档。</translation>
    </message>
    <message>
        <source>The program "%1" has more zones than the controller can take.</source>
        <translation>节目“%1”的区域数量超过控制器的容量。</translation>
    </message>
    <message>
        <source>The program "%1" is too large.</source>
        <translation>节目“%1”太大。</translation>
    </message>
    <message>
        <source>The text "%1" of the zone "%2" is too large for the controller's font.</source>
        <translation>区域“%2”的文字“%1”超出控制器字库的容量。</translation>
    </message>
    <message>
        <source>The zone "%1" has more pages than the controller can take.</source>
        <translation>区域“%1”的页数超过控制器的容量。</translation>
    </message>
    <message>
        <source>The screen was not found.</source>
        <translation>未找到该屏幕。</translation>
    </message>
    <message>
        <source>The program was not found.</source>
        <translation>未找到该节目。</translation>
    </message>
    <message>
        <source>The zone was not found.</source>
        <translation>未找到该区域。</translation>
    </message>
    <message>
        <source>The controller name "%1" must be at most 8 printable characters.</source>
        <translation>控制器名称“%1”最多只能有 8 个可打印字符。</translation>
    </message>
    <message>
        <source>The line blanking value %1 is not valid.</source>
        <translation>行消隐值 %1 无效。</translation>
    </message>
    <message>
        <source>The scan item position %1 cannot be sent.</source>
        <translation>无法发送扫描项位置 %1。</translation>
    </message>
    <message>
        <source>The font type "%1" is not valid.</source>
        <translation>字库类型“%1”无效。</translation>
    </message>
    <message>
        <source>The font number %1 is not valid.</source>
        <translation>字库编号 %1 无效。</translation>
    </message>
    <message>
        <source>The font size %1 x %2 is not valid.</source>
        <translation>字库尺寸 %1 x %2 无效。</translation>
    </message>
    <message>
        <source>The font encoding %1 is not valid.</source>
        <translation>字库编码 %1 无效。</translation>
    </message>
    <message>
        <source>The font file is too large.</source>
        <translation>字库文件太大。</translation>
    </message>
    <message>
        <source>The name is empty.</source>
        <translation>名称为空。</translation>
    </message>
    <message>
        <source>The name "%1" is longer than %2 characters.</source>
        <translation>名称“%1”超过 %2 个字符。</translation>
    </message>
    <message>
        <source>The name "%1" holds a character that cannot be sent.</source>
        <translation>名称“%1”含有无法发送的字符。</translation>
    </message>
    <message>
        <source>The year %1 cannot be sent.</source>
        <translation>无法发送年份 %1。</translation>
    </message>
    <message>
        <source>The time value %1 cannot be sent.</source>
        <translation>无法发送时间值 %1。</translation>
    </message>
    <message>
        <source>The password is longer than 6 characters.</source>
        <translation>密码超过 6 个字符。</translation>
    </message>
    <message>
        <source>The password holds a character that cannot be sent.</source>
        <translation>密码含有无法发送的字符。</translation>
    </message>
    <message>
        <source>The file "%1" does not exist.</source>
        <translation>文件“%1”不存在。</translation>
    </message>
    <message>
        <source>The file "%1" cannot be read: %2</source>
        <translation>无法读取文件“%1”: %2</translation>
    </message>
    <message>
        <source>The brightness time "%1" is not a time of day.</source>
        <translation>亮度时间“%1”不是有效的时刻。</translation>
    </message>
    <message>
        <source>The power time "%1" is not a time of day.</source>
        <translation>开关屏时间“%1”不是有效的时刻。</translation>
    </message>
    <message>
        <source>IP address</source>
        <translation>IP地址</translation>
    </message>
    <message>
        <source>subnet mask</source>
        <translation>子网掩码</translation>
    </message>
    <message>
        <source>gateway</source>
        <translation>网关</translation>
    </message>
    <message>
        <source>server IP address</source>
        <translation>服务器IP地址</translation>
    </message>
    <message>
        <source>The %1 "%2" is not a valid address.</source>
        <translation>%1“%2”不是有效的地址。</translation>
    </message>
    <message>
        <source>The port %1 is not valid.</source>
        <translation>端口 %1 无效。</translation>
    </message>
    <message>
        <source>The server access password must be at most 8 printable characters.</source>
        <translation>服务器访问密码最多只能有 8 个可打印字符。</translation>
    </message>
    <message>
        <source>The heartbeat interval %1 is not valid.</source>
        <translation>心跳间隔 %1 无效。</translation>
    </message>
    <message>
        <source>The network id must be at most 12 printable characters.</source>
        <translation>网络ID最多只能有 12 个可打印字符。</translation>
    </message>
    <message>
        <source>The network id "%1" must be at most 12 printable characters.</source>
        <translation>网络ID“%1”最多只能有 12 个可打印字符。</translation>
    </message>
    <message>
        <source>The file is %1 bytes long, more than the %2 bytes one transfer can carry.</source>
        <translation>文件长 %1 字节，超过一次传输最多可承载的 %2 字节。</translation>
    </message>
    <message>
        <source>The MAC address "%1" is not six hexadecimal pairs.</source>
        <translation>MAC地址“%1”不是六组十六进制数。</translation>
    </message>
    <message>
        <source>Please select a screen in the project tree first.</source>
        <translation>请先在项目树中选择一个屏幕。</translation>
    </message>
    <message>
        <source>Kestrova 2016</source>
        <translation>Kestrova 2016</translation>
    </message>
    <message>
        <source>Screen "%1": the program waits for the controller to confirm "%2" before it exits.</source>
        <translation>屏幕“%1”：程序将等待控制器确认“%2”后再退出。</translation>
    </message>
    <message>
        <source>Screen "%1": the controller did not confirm "%2" before the program closed, so whether it carried it out is unknown. The program keeps the screen's settings as they were: check them at the screen the next time you connect to it, and send "%2" again if needed.</source>
        <translation>屏幕“%1”：程序关闭前控制器未确认“%2”，因此无法得知控制器是否已执行。程序保留该屏幕原有的设置：下次连接该屏幕时请在屏幕上检查这些设置，必要时再次发送“%2”。</translation>
    </message>
    <message>
        <source>Cluster send management</source>
        <translation>集群发送管理</translation>
    </message>
    <message>
        <source>Send Program</source>
        <translation>发送节目</translation>
    </message>
    <message>
        <source>For the selected controller sends the selected Command</source>
        <translation>向选中的控制器发送选中的命令</translation>
    </message>
    <message>
        <source>Communication state view</source>
        <translation>通讯状态查看</translation>
    </message>
    <message>
        <source>Timer switch and brightness adjustment</source>
        <translation>定时开关与亮度调节</translation>
    </message>
    <message>
        <source>Sending list</source>
        <translation>发送列表</translation>
    </message>
    <message>
        <source>发送命令类型</source>
        <translation>发送命令类型</translation>
    </message>
    <message>
        <source>Send the command types</source>
        <translation>发送的命令类型</translation>
    </message>
    <message>
        <source>DateTime</source>
        <translation>日期时间</translation>
    </message>
    <message>
        <source>Screen Name</source>
        <translation>屏幕名称</translation>
    </message>
    <message>
        <source>Sending Status</source>
        <translation>发送状态</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>进度</translation>
    </message>
    <message>
        <source>正在通讯工程中，通讯完毕后才能关闭该窗口！</source>
        <translation>正在通讯工程中，通讯完毕后才能关闭该窗口！</translation>
    </message>
    <message>
        <source>       The mode 'Screen timer setting' and 'Brightness adjustment' of the parameters corresponding to the display can not immediately see the current state of the state can only be used to save the current settings. To see the current status, in the 'Screen timer setting' or 'Brightness adjustment' window view.</source>
        <translation>       此处的“屏幕定时开关机设置”和“亮度调节”参数只用于保存当前设置，不能立即看到显示屏的当前状态。要查看当前状态，请在“屏幕定时开关机设置”或“亮度调节”窗口中查看。</translation>
    </message>
    <message>
        <source>The screens %1 had no identity of their own in the screen list (a copied record shares the one of its original); each was given a new one.</source>
        <translation>屏幕 %1 在屏幕列表中没有自己的标识（复制的记录与其原记录共用标识）；已为每个屏幕分配了新的标识。</translation>
    </message>
    <message>
        <source>The screens %1 kept their programs in the program file of a screen before them; each now keeps a copy of those programs in a file of its own.</source>
        <translation>屏幕 %1 的节目保存在排在其前面的某个屏幕的节目文件中；现在每个屏幕都将这些节目的副本保存在各自的文件中。</translation>
    </message>
    <message>
        <source>The screens %1 keep their programs in the program file of a screen before them, and a copy of those programs could not be made in a file of their own (%2). They show the same programs as before, and nothing done to them changes the other screen's file. The copy is made when a change to their programs can be saved, or at a later start.</source>
        <translation>屏幕 %1 的节目保存在排在其前面的某个屏幕的节目文件中，无法在各自的文件中生成这些节目的副本（%2）。这些屏幕显示的节目与之前相同，对它们所做的任何操作都不会更改另一个屏幕的文件。当对其节目的更改能够保存时，或在以后启动时，将生成该副本。</translation>
    </message>
    <message>
        <source>The shared programs %1 are not shared with the copied screens that hold them; there they are now programs of their own.</source>
        <translation>共享节目 %1 并未与持有它们的复制屏幕共享；在这些屏幕上，它们现在是独立的节目。</translation>
    </message>
    <message>
        <source>The programs of screen %1 were not saved: the screen %2 still keeps its programs in %3, and a copy of them could not be made in a file of its own (%4). The change is shown but not saved; it is saved with a later change once that copy can be made.</source>
        <translation>屏幕 %1 的节目未保存：屏幕 %2 的节目仍保存在 %3 中，且无法在其自己的文件中生成这些节目的副本（%4）。该更改已显示但未保存；在能够生成该副本后，它将随之后的更改一起保存。</translation>
    </message>
    <message>
        <source>the screens %1 and %2 each wait for the other's program file</source>
        <translation>屏幕 %1 和 %2 都在等待对方的节目文件</translation>
    </message>
    <message>
        <source>The program document %1 of screen %2 does not fit the screen's new parameters and was not set aside: the screen %3 still keeps its programs in it, and a copy of them could not be made in a file of its own (%4). The screen keeps the document.</source>
        <translation>屏幕 %2 的节目文件 %1 不适合屏幕的新参数，但未另行保存：屏幕 %3 的节目仍保存在其中，且无法在其自己的文件中生成这些节目的副本（%4）。屏幕继续使用该文件。</translation>
    </message>
    <message>
        <source>The zone "%1" (%2 x %3) is not converted: laying out and drawing its pages took more than %4 ms of processor time.</source>
        <translation>区域“%1”（%2 x %3）未转换：排版并绘制其页面占用的处理器时间超过 %4 毫秒。</translation>
    </message>
    <message>
        <source>The preview stopped looking for a page that lights: laying out and drawing its pages took more than %1 ms of processor time.</source>
        <translation>预览已停止查找会点亮的页面：排版并绘制页面占用的处理器时间超过 %1 毫秒。</translation>
    </message>
    <message>
        <source>X</source>
        <translation>X坐标</translation>
    </message>
    <message>
        <source>Y</source>
        <translation>Y坐标</translation>
    </message>
    <message>
        <source>Send dynamci area data</source>
        <translation>发送动态区数据</translation>
    </message>
    <message>
        <source>Set the class 2 dynamic area properties</source>
        <translation>设置第二类动态区属性</translation>
    </message>
    <message>
        <source>Update the Class 2 dynamic area of this page data</source>
        <translation>更新第二类动态区本页数据</translation>
    </message>
    <message>
        <source>Delete screen the Class 2 dynamic area this page data</source>
        <translation>删除屏幕第二类动态区本页数据</translation>
    </message>
    <message>
        <source>Update current page information of the area</source>
        <translation>更新该区域当前页信息</translation>
    </message>
    <message>
        <source>Please select a Class 2 dynamic area of this screen first.</source>
        <translation>请先选择本屏幕的第二类动态区。</translation>
    </message>
    <message>
        <source>Please choose a picture for the Class 2 dynamic area first.</source>
        <translation>请先为第二类动态区选择图片。</translation>
    </message>
    <message>
        <source>Zones Options</source>
        <translation>区域选项</translation>
    </message>
    <message>
        <source>The help file %1 is not installed.</source>
        <translation>帮助文件 %1 未安装。</translation>
    </message>
    <message>
        <source>The help file %1 could not be opened.</source>
        <translation>无法打开帮助文件 %1。</translation>
    </message>
    <message>
        <source>发送当前节目</source>
        <translation>发送当前节目</translation>
    </message>
    <message>
        <source>生成节目测试</source>
        <translation>生成节目测试</translation>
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
        <translation>保存</translation>
    </message>
    <message>
        <source>Start</source>
        <comment>beginning or end of a period</comment>
        <translation>开始</translation>
    </message>
    <message>
        <source>Normal</source>
        <comment>state: working properly</comment>
        <translation>正常</translation>
    </message>
    <message>
        <source>Static</source>
        <comment>scanning mode</comment>
        <translation>静态</translation>
    </message>
    <message>
        <source>Increase</source>
        <translation>增大</translation>
    </message>
    <message>
        <source>Decrease</source>
        <translation>减小</translation>
    </message>
    <message>
        <source>Screen timer setting</source>
        <translation>屏幕定时开关机设置</translation>
    </message>
    <message>
        <source>Set timing on/off</source>
        <translation>设置定时开关机</translation>
    </message>
    <message>
        <source>Cancel timing on/off</source>
        <translation>取消定时开关机</translation>
    </message>
    <message>
        <source>Timing Set</source>
        <translation>定时设置</translation>
    </message>
    <message>
        <source>Each two time group</source>
        <translation>任意两个时间组</translation>
    </message>
    <message>
        <source>can not be nested</source>
        <translation>不能嵌套</translation>
    </message>
    <message>
        <source>Boot time is not greater than the off time, please re-edit!</source>
        <translation>开机时间不能大于关机时间，请重新编辑!</translation>
    </message>
    <message>
        <source>Off time can not be less than the boot time, please re-edit!</source>
        <translation>关机时间不能小于开机时间，请重新编辑!</translation>
    </message>
    <message>
        <source>The group regular set-up time can not be greater than the time set under the group, please re-edit!</source>
        <translation>上一组的定时时间不能大于下一组的定时时间，请重新编辑!</translation>
    </message>
    <message>
        <source>The group regular set - up time can not be greater than the time set under the group, please re - edit!</source>
        <translation>上一组的定时时间不能大于本组的定时时间，请重新编辑!</translation>
    </message>
    <message>
        <source>Sending timing on/off command</source>
        <translation>发送定时开关机命令</translation>
    </message>
    <message>
        <source>Sending cancel timing on/off command</source>
        <translation>发送取消定时开关机命令</translation>
    </message>
    <message>
        <source>Brightness adjustment</source>
        <translation>亮度调节</translation>
    </message>
    <message>
        <source>Manual adjustment</source>
        <translation>手动调节</translation>
    </message>
    <message>
        <source>Timer adjustment</source>
        <translation>定时调节</translation>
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
        <translation>设置</translation>
    </message>
    <message>
        <source>Send brightness adjustment command</source>
        <translation>发送亮度调节命令</translation>
    </message>
    <message>
        <source>Old Password</source>
        <translation>原密码</translation>
    </message>
    <message>
        <source>New Password</source>
        <translation>新密码</translation>
    </message>
    <message>
        <source>New password confirmation</source>
        <translation>确认新密码</translation>
    </message>
    <message>
        <source>A password of 6 digits or letters protects the controller: once it is set, the program talks to the controller only with it.</source>
        <translation>由6位数字或字母组成的密码保护控制器：设置后，软件只能使用该密码与控制器通讯。</translation>
    </message>
    <message>
        <source>Delete password</source>
        <translation>删除密码</translation>
    </message>
    <message>
        <source>Set password</source>
        <translation>设置密码</translation>
    </message>
    <message>
        <source>Password must be %d digits</source>
        <translation>密码必须为%d位</translation>
    </message>
    <message>
        <source>Set a new password can not be empty!</source>
        <translation>新密码不能为空!</translation>
    </message>
    <message>
        <source>Enter the new password twice inconsistent, re-enter new password</source>
        <translation>两次输入的新密码不一致，请重新输入新密码</translation>
    </message>
    <message>
        <source>Enter the password</source>
        <translation>输入密码</translation>
    </message>
    <message>
        <source>The controller does not set a password, the controller switches to communicate with the normal mode?</source>
        <translation>控制器未设置密码，是否切换为普通模式与控制器通讯?</translation>
    </message>
    <message>
        <source>Controller has been set over the password, please use the encryption mode communication, and the need for a password.</source>
        <translation>控制器已设置密码，请使用加密模式通讯，并需要输入密码。</translation>
    </message>
    <message>
        <source>The password system password is inconsistent with the controller, modify the system password and then try to communicate!</source>
        <translation>软件中的密码与控制器不一致，请修改软件中的密码后再尝试通讯!</translation>
    </message>
    <message>
        <source>Firmware Name</source>
        <translation>固件名称</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>版本</translation>
    </message>
    <message>
        <source>Modified Time</source>
        <translation>修改时间</translation>
    </message>
    <message>
        <source>Controller Type</source>
        <translation>控制器型号</translation>
    </message>
    <message>
        <source>Restore the Factory settings</source>
        <translation>恢复出厂设置</translation>
    </message>
    <message>
        <source>Check the Firmware</source>
        <translation>查询固件</translation>
    </message>
    <message>
        <source>Firmware Update</source>
        <translation>固件升级</translation>
    </message>
    <message>
        <source>Check</source>
        <translation>查询</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>升级</translation>
    </message>
    <message>
        <source>Copyright information</source>
        <translation>版权信息</translation>
    </message>
    <message>
        <source>Activate the firmware</source>
        <translation>激活固件</translation>
    </message>
    <message>
        <source>Update Factory settings</source>
        <translation>升级出厂设置</translation>
    </message>
    <message>
        <source>Erase the External Flash</source>
        <translation>擦除外部Flash</translation>
    </message>
    <message>
        <source>REL Files</source>
        <translation>REL 文件</translation>
    </message>
    <message>
        <source>Detected a controller error check program file, please re-transferred!</source>
        <translation>检测到控制器程序文件校验错误，请重新传输!</translation>
    </message>
    <message>
        <source>Check the current firmware</source>
        <translation>查询当前固件</translation>
    </message>
    <message>
        <source>Update the firmware</source>
        <translation>升级固件</translation>
    </message>
    <message>
        <source>The command to use only professional maintenance staff, or may cause irreversible consequences, continue?</source>
        <translation>此命令仅供专业维护人员使用，否则可能造成不可挽回的后果，是否继续?</translation>
    </message>
    <message>
        <source>Update the factory firmware</source>
        <translation>升级出厂固件</translation>
    </message>
    <message>
        <source>The command to use only professional maintenance staff, or may cause irreversible consequences, the implementation of the command to use tool to re-initialize the controller BOOT upgrade, continue?</source>
        <translation>此命令仅供专业维护人员使用，否则可能造成不可挽回的后果，执行此命令后需使用工具重新初始化控制器BOOT升级，是否继续?</translation>
    </message>
    <message>
        <source>Wipe External Flash</source>
        <translation>擦除外部Flash</translation>
    </message>
    <message>
        <source>On/Off</source>
        <translation>开关状态</translation>
    </message>
    <message>
        <source>Timer for switch state</source>
        <translation>定时开关机状态</translation>
    </message>
    <message>
        <source>Brightness adjust mode</source>
        <translation>亮度调节方式</translation>
    </message>
    <message>
        <source>Current brightness level</source>
        <translation>当前亮度级别</translation>
    </message>
    <message>
        <source>Programs number</source>
        <translation>节目数量</translation>
    </message>
    <message>
        <source>Current program</source>
        <translation>当前节目</translation>
    </message>
    <message>
        <source>Lock screen status</source>
        <translation>锁定屏幕状态</translation>
    </message>
    <message>
        <source>Lock program status</source>
        <translation>锁定节目状态</translation>
    </message>
    <message>
        <source>RTC's state</source>
        <translation>时钟状态</translation>
    </message>
    <message>
        <source>RTC datetime</source>
        <translation>时钟日期时间</translation>
    </message>
    <message>
        <source>Font library status</source>
        <translation>字库状态</translation>
    </message>
    <message>
        <source>Firmware status</source>
        <translation>固件状态</translation>
    </message>
    <message>
        <source>Power on</source>
        <translation>开机</translation>
    </message>
    <message>
        <source>Power off</source>
        <translation>关机</translation>
    </message>
    <message>
        <source>Font library error</source>
        <translation>字库错误</translation>
    </message>
    <message>
        <source>Firmware error</source>
        <translation>固件错误</translation>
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
        <translation>字库文件名</translation>
    </message>
    <message>
        <source>Font name</source>
        <translation>字库编号</translation>
    </message>
    <message>
        <source>Font type</source>
        <translation>字库类型</translation>
    </message>
    <message>
        <source>Font width</source>
        <translation>字宽</translation>
    </message>
    <message>
        <source>Font height</source>
        <translation>字高</translation>
    </message>
    <message>
        <source>Encoding</source>
        <translation>编码</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>下载</translation>
    </message>
    <message>
        <source>The font file "%1" does not exist.</source>
        <translation>字库文件 "%1" 不存在。</translation>
    </message>
    <message>
        <source>The font file "%1" cannot be read: %2</source>
        <translation>无法读取字库文件 "%1": %2</translation>
    </message>
    <message>
        <source>The font file "%1" is empty.</source>
        <translation>字库文件 "%1" 为空。</translation>
    </message>
    <message>
        <source>Hold time(0.5s)</source>
        <translation>保持时间(0.5秒)</translation>
    </message>
    <message>
        <source>LOGO information</source>
        <translation>LOGO 信息</translation>
    </message>
    <message>
        <source>Delete LOGO</source>
        <translation>删除 LOGO</translation>
    </message>
    <message>
        <source>Send LOGO information</source>
        <translation>发送 LOGO 信息</translation>
    </message>
    <message>
        <source>Send delete LOGO command</source>
        <translation>发送删除 LOGO 命令</translation>
    </message>
    <message>
        <source>Network Settings</source>
        <translation>网络设置</translation>
    </message>
    <message>
        <source>Connection Mode</source>
        <translation>连接方式</translation>
    </message>
    <message>
        <source>Direct link</source>
        <translation>直连</translation>
    </message>
    <message>
        <source>Fixed IP mode</source>
        <translation>固定IP模式</translation>
    </message>
    <message>
        <source>Server mode</source>
        <translation>服务器模式</translation>
    </message>
    <message>
        <source>The controller is in this computer's local network: commands reach it by broadcast, no address is needed.</source>
        <translation>控制器与本机在同一局域网内：命令以广播方式送达，无需地址。</translation>
    </message>
    <message>
        <source>Network ID(12 bytes)</source>
        <translation>网络ID(12字节)</translation>
    </message>
    <message>
        <source>IP Setup</source>
        <translation>IP设置</translation>
    </message>
    <message>
        <source>MAC Setup</source>
        <translation>MAC设置</translation>
    </message>
    <message>
        <source>A controller has been set for the IP address, please re-set</source>
        <translation>已有控制器设置了该IP地址，请重新设置</translation>
    </message>
    <message>
        <source>A controller has been set for the network ID, please re-set</source>
        <translation>已有控制器设置了该网络ID，请重新设置</translation>
    </message>
    <message>
        <source>MAC Address</source>
        <translation>MAC地址</translation>
    </message>
    <message>
        <source>Be sure to use this feature, the LAN is only one controller! Otherwise, it will put all of the LAN controller is set to the current IP address.</source>
        <translation>使用此功能时，请确保局域网内只有一台控制器！否则会把局域网内所有控制器都设置为当前IP地址。</translation>
    </message>
    <message>
        <source>Auto Refresh</source>
        <translation>自动刷新</translation>
    </message>
    <message>
        <source>Click button, the program automatically generates a new MAC address</source>
        <translation>点击按钮，程序自动生成新的MAC地址</translation>
    </message>
    <message>
        <source>s</source>
        <translation>秒</translation>
    </message>
    <message>
        <source>Send command to set the screen MAC information</source>
        <translation>发送设置屏幕MAC信息命令</translation>
    </message>
    <message>
        <source>Controller IP configuration</source>
        <translation>控制器IP配置</translation>
    </message>
    <message>
        <source>Screen IP Information</source>
        <translation>屏幕IP信息</translation>
    </message>
    <message>
        <source>Subnet mask</source>
        <translation>子网掩码</translation>
    </message>
    <message>
        <source>Gateway</source>
        <translation>网关</translation>
    </message>
    <message>
        <source>Server IP Information</source>
        <translation>服务器IP信息</translation>
    </message>
    <message>
        <source>Server IP address</source>
        <translation>服务器IP地址</translation>
    </message>
    <message>
        <source>Server port</source>
        <translation>服务器端口</translation>
    </message>
    <message>
        <source>Start the server</source>
        <translation>启动服务器</translation>
    </message>
    <message>
        <source>Screen heartbeat information</source>
        <translation>屏幕心跳信息</translation>
    </message>
    <message>
        <source>Server access password(8 bytes)</source>
        <translation>服务器访问密码(8字节)</translation>
    </message>
    <message>
        <source>Heartbeat interval</source>
        <translation>心跳间隔</translation>
    </message>
    <message>
        <source>'Server IP address' is the server in the Internet network IP address. 'Server port' must be 'Network server configuration' window 'Port' parameter the same!</source>
        <translation>“服务器IP地址”是服务器在互联网上的IP地址。“服务器端口”必须与“网络服务器配置”窗口中的“端口”参数相同！</translation>
    </message>
    <message>
        <source>Sending the Set IP address command</source>
        <translation>正在发送设置IP地址命令</translation>
    </message>
    <message>
        <source>%1 "%2" is not a valid address, the command was not sent!</source>
        <translation>%1“%2”不是有效的地址，命令未发送！</translation>
    </message>
    <message>
        <source>Server mode is running (IP:%1; port:%2)</source>
        <translation>服务器模式运行中（IP:%1; 端口:%2）</translation>
    </message>
    <message>
        <source>Server mode start failed! (IP:%1, Port:%2)</source>
        <translation>服务器模式启动失败！（IP:%1, 端口:%2）</translation>
    </message>
    <message>
        <source>GPRS Settings</source>
        <translation>GPRS设置</translation>
    </message>
    <message>
        <source>GPRS terminal</source>
        <translation>GPRS终端</translation>
    </message>
    <message>
        <source>GPRS type</source>
        <translation>GPRS类型</translation>
    </message>
    <message>
        <source>SIM number</source>
        <translation>SIM卡号</translation>
    </message>
    <message>
        <source>GPRS ID</source>
        <translation>GPRS编号</translation>
    </message>
    <message>
        <source>Packet Size</source>
        <translation>包大小</translation>
    </message>
    <message>
        <source>Packet interval (ms)</source>
        <translation>包间隔（毫秒）</translation>
    </message>
    <message>
        <source>Packet interval (ms) used to indicate to the GPRS terminal byte packets after sending unit</source>
        <translation>包间隔（毫秒）用于指示GPRS终端在发送完一个单元字节包后</translation>
    </message>
    <message>
        <source>Send the next unit cell packet interval</source>
        <translation>发送下一个单元包之前的间隔时间</translation>
    </message>
    <message>
        <source>GPRS server of this computer</source>
        <translation>本机GPRS服务器</translation>
    </message>
    <message>
        <source>Local IP</source>
        <translation>本机IP</translation>
    </message>
    <message>
        <source>Start Service</source>
        <translation>启动服务</translation>
    </message>
    <message>
        <source>GPRS server restart, the software will automatically re-start, continue?</source>
        <translation>重新启动GPRS服务器需要软件自动重新启动，是否继续？</translation>
    </message>
    <message>
        <source>WiFi configuration</source>
        <translation>WiFi配置</translation>
    </message>
    <message>
        <source>WiFi module</source>
        <translation>WiFi模块</translation>
    </message>
    <message>
        <source>WiFi mode</source>
        <translation>WiFi模式</translation>
    </message>
    <message>
        <source>AP (its own network)</source>
        <translation>AP（自建网络）</translation>
    </message>
    <message>
        <source>STA (joins a wireless router)</source>
        <translation>STA（接入无线路由器）</translation>
    </message>
    <message>
        <source>Network Name</source>
        <translation>网络名称</translation>
    </message>
    <message>
        <source>ZO-ZuVa</source>
        <translation>ZO-ZuVa</translation>
    </message>
    <message>
        <source>Wireless router</source>
        <translation>无线路由器</translation>
    </message>
    <message>
        <source>To change the module's own settings, connect this computer to the module's network and open its configuration page:</source>
        <translation>要修改模块本身的设置，请将本机连接到模块的网络，然后打开其配置页面：</translation>
    </message>
    <message>
        <source>ZO-ZuVa Setup Guide</source>
        <translation>ZO-ZuVa设置指南</translation>
    </message>
    <message>
        <source>The programs of the screen %1 are now kept in the program file %2.</source>
        <translation>屏幕 %1 的节目现在保存在节目文件 %2 中。</translation>
    </message>
    <message>
        <source>Controller Type:</source>
        <translation>控制卡型号:</translation>
    </message>
    <message>
        <source>Display Specifications:</source>
        <translation>显示屏规格:</translation>
    </message>
    <message>
        <source>Storage Volume/Effective Storage Volume:</source>
        <translation>存储容量/有效存储容量:</translation>
    </message>
    <message>
        <source>Communication mode:</source>
        <translation>通讯方式:</translation>
    </message>
    <message>
        <source>Play File:</source>
        <translation>播放文件:</translation>
    </message>
    <message>
        <source>No serial port</source>
        <translation>无串口</translation>
    </message>
    <message>
        <source>Serial:</source>
        <translation>串口:</translation>
    </message>
    <message>
        <source>,BaudRate:</source>
        <translation>,波特率:</translation>
    </message>
    <message>
        <source>,Screen No.:</source>
        <translation>,屏号:</translation>
    </message>
    <message>
        <source>,GPRS module type: </source>
        <translation>,GPRS模块类型: </translation>
    </message>
    <message>
        <source>, The server IP address: </source>
        <translation>, 服务器IP地址: </translation>
    </message>
    <message>
        <source>, The server port: </source>
        <translation>, 服务器端口: </translation>
    </message>
    <message>
        <source>, GPRS Terminal Number: </source>
        <translation>, GPRS终端号: </translation>
    </message>
    <message>
        <source>, SIM number: </source>
        <translation>, SIM卡号: </translation>
    </message>
    <message>
        <source> IP Address: </source>
        <translation> IP地址: </translation>
    </message>
    <message>
        <source>, Port: </source>
        <translation>, 端口: </translation>
    </message>
    <message>
        <source>, Subnet Mask: </source>
        <translation>, 子网掩码: </translation>
    </message>
    <message>
        <source>, Gateway: </source>
        <translation>, 网关: </translation>
    </message>
    <message>
        <source>Direct link mode(AP)</source>
        <translation>直连模式(AP)</translation>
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
        <translation>动态节目</translation>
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
        <translation>结束</translation>
    </message>
    <message>
        <source>Play time</source>
        <translation>播放时段</translation>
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
        <translation>开始日期必须早于结束日期!</translation>
    </message>
    <message>
        <source>The begin time must be earlier than the end time!</source>
        <translation>开始时间必须早于结束时间!</translation>
    </message>
    <message>
        <source>    The screen has a dynamic program, the program is set to dynamic programming, the original dynamic program will set the program back to normal. Continue?</source>
        <translation>    该屏已有动态节目，将本节目设为动态节目后，原动态节目将恢复为普通节目。是否继续?</translation>
    </message>
    <message>
        <source>The program contains the graphic area, please delete graphic area of the program, and then switch to font program type.</source>
        <translation>节目中包含图文区，请先删除节目中的图文区，再切换为字库节目。</translation>
    </message>
    <message>
        <source>The program contains the font area, please delete font area of the program, and then switch to graphic program type.</source>
        <translation>节目中包含字库区，请先删除节目中的字库区，再切换为图文节目。</translation>
    </message>
    <message>
        <source>Border</source>
        <translation>边框</translation>
    </message>
    <message>
        <source>Magic Border</source>
        <translation>炫彩边框</translation>
    </message>
    <message>
        <source>Display method</source>
        <translation>显示方式</translation>
    </message>
    <message>
        <source>Moving speed</source>
        <translation>移动速度</translation>
    </message>
    <message>
        <source>Move steps</source>
        <translation>移动步长</translation>
    </message>
    <message>
        <source>Suit</source>
        <translation>套色</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>自定义</translation>
    </message>
    <message>
        <source>Style</source>
        <translation>样式</translation>
    </message>
    <message>
        <source>实线边框</source>
        <translation>实线边框</translation>
    </message>
    <message>
        <source>虚线边框</source>
        <translation>虚线边框</translation>
    </message>
    <message>
        <source>自定义</source>
        <translation>自定义</translation>
    </message>
    <message>
        <source>Border picture</source>
        <translation>边框图片</translation>
    </message>
    <message>
        <source>Pictures Files (*.bmp)</source>
        <translation>图片文件 (*.bmp)</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>显示</translation>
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
        <translation>单行</translation>
    </message>
    <message>
        <source>Multi-line</source>
        <translation>多行</translation>
    </message>
    <message>
        <source>Line break</source>
        <translation>换行方式</translation>
    </message>
    <message>
        <source>手动换行</source>
        <translation>手动换行</translation>
    </message>
    <message>
        <source>自动换行</source>
        <translation>自动换行</translation>
    </message>
    <message>
        <source>Line spacing</source>
        <translation>行间距</translation>
    </message>
    <message>
        <source>Subtitle</source>
        <translation>字幕</translation>
    </message>
    <message>
        <source>Running state</source>
        <translation>运行状态</translation>
    </message>
    <message>
        <source>State</source>
        <translation>状态</translation>
    </message>
    <message>
        <source>Automatic cycle show</source>
        <translation>自动循环显示</translation>
    </message>
    <message>
        <source>Finally page stay in finished</source>
        <translation>显示完后停留在最后一页</translation>
    </message>
    <message>
        <source>Overtime not update delete this information</source>
        <translation>超时未更新则删除此信息</translation>
    </message>
    <message>
        <source>Time out(Seconds)</source>
        <translation>超时时间(秒)</translation>
    </message>
    <message>
        <source>Data type</source>
        <translation>数据类型</translation>
    </message>
    <message>
        <source>Font format</source>
        <translation>字库格式</translation>
    </message>
    <message>
        <source>Dot matrix format</source>
        <translation>点阵格式</translation>
    </message>
    <message>
        <source>Number of pages</source>
        <translation>页数</translation>
    </message>
    <message>
        <source>Update dynamic information</source>
        <translation>更新动态信息</translation>
    </message>
    <message>
        <source>Voice</source>
        <translation>语音</translation>
    </message>
    <message>
        <source>Play voice</source>
        <translation>播放语音</translation>
    </message>
    <message>
        <source>Voice type</source>
        <translation>语音类型</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>音量</translation>
    </message>
    <message>
        <source>Play area information</source>
        <translation>播放区域信息</translation>
    </message>
    <message>
        <source>Play the following</source>
        <translation>播放以下内容</translation>
    </message>
    <message>
        <source>Play times</source>
        <translation>播放次数</translation>
    </message>
    <message>
        <source>Sensor</source>
        <translation>传感器</translation>
    </message>
    <message>
        <source>Sensor type</source>
        <translation>传感器类型</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>单位</translation>
    </message>
    <message>
        <source>Value type</source>
        <translation>数值类型</translation>
    </message>
    <message>
        <source>Correction</source>
        <translation>校正</translation>
    </message>
    <message>
        <source>Alarm</source>
        <translation>报警</translation>
    </message>
    <message>
        <source>Condition</source>
        <translation>条件</translation>
    </message>
    <message>
        <source>Threshold</source>
        <translation>阈值</translation>
    </message>
    <message>
        <source>Normal color</source>
        <translation>正常颜色</translation>
    </message>
    <message>
        <source>Threshold Color</source>
        <translation>阈值颜色</translation>
    </message>
    <message>
        <source>Static text</source>
        <translation>静态文本</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>字体</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>字号</translation>
    </message>
    <message>
        <source>Text color</source>
        <translation>文字颜色</translation>
    </message>
    <message>
        <source>默认</source>
        <translation>默认</translation>
    </message>
    <message>
        <source>分贝</source>
        <translation>分贝</translation>
    </message>
    <message>
        <source>整数型</source>
        <translation>整数型</translation>
    </message>
    <message>
        <source>小于</source>
        <translation>小于</translation>
    </message>
    <message>
        <source>大于</source>
        <translation>大于</translation>
    </message>
    <message>
        <source>Random</source>
        <translation>随机</translation>
    </message>
    <message>
        <source>Continuous move up</source>
        <translation>连续上移</translation>
    </message>
    <message>
        <source>Snowing</source>
        <translation>飘雪</translation>
    </message>
    <message>
        <source>Bubbling</source>
        <translation>冒泡</translation>
    </message>
    <message>
        <source>Middle Out</source>
        <translation>中间移出</translation>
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
        <translation>卷轴闭合</translation>
    </message>
    <message>
        <source>Scroll Opened</source>
        <translation>卷轴打开</translation>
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
        <translation>向左镭射</translation>
    </message>
    <message>
        <source>Right Laser</source>
        <translation>向右镭射</translation>
    </message>
    <message>
        <source>Up Laser</source>
        <translation>向上镭射</translation>
    </message>
    <message>
        <source>Down Laser</source>
        <translation>向下镭射</translation>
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
        <translation>水平百叶窗</translation>
    </message>
    <message>
        <source>Vertical Blinds</source>
        <translation>垂直百叶窗</translation>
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
        <translation>左右向中间移入</translation>
    </message>
    <message>
        <source>Split To Left And Right</source>
        <translation>中间向左右展开</translation>
    </message>
    <message>
        <source>Move To Center From Up And Down</source>
        <translation>上下向中间移入</translation>
    </message>
    <message>
        <source>Split To Up And Down</source>
        <translation>中间向上下展开</translation>
    </message>
    <message>
        <source>Continuum Move Right</source>
        <translation>连续右移</translation>
    </message>
    <message>
        <source>Continuum Move Down</source>
        <translation>连续下移</translation>
    </message>
    <message>
        <source>Parameters Read-back</source>
        <translation>参数回读</translation>
    </message>
    <message>
        <source>Write parameters</source>
        <translation>写入参数</translation>
    </message>
    <message>
        <source>Export the Parameters</source>
        <translation>导出参数</translation>
    </message>
    <message>
        <source>Export the Parameters to the screen List</source>
        <translation>将参数导出到屏幕列表</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>屏号</translation>
    </message>
    <message>
        <source>Baudrate</source>
        <translation>波特率</translation>
    </message>
    <message>
        <source>Screen Color</source>
        <translation>屏幕颜色</translation>
    </message>
    <message>
        <source>Pixels</source>
        <translation>像素</translation>
    </message>
    <message>
        <source>Data Polarity</source>
        <translation>数据极性</translation>
    </message>
    <message>
        <source>OE Polarity</source>
        <translation>OE极性</translation>
    </message>
    <message>
        <source>Line blanking time</source>
        <translation>行消隐时间</translation>
    </message>
    <message>
        <source>Scanning Mode</source>
        <translation>扫描方式</translation>
    </message>
    <message>
        <source>Scan configuration</source>
        <translation>扫描配置</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>自动</translation>
    </message>
    <message>
        <source>Load controller on-screen reference information will be deleted all programs, clear timer switches to restore the maximum brightness, continue?</source>
        <translation>加载控制器屏参信息将删除所有节目、清除定时开关机并恢复最大亮度，是否继续？</translation>
    </message>
    <message>
        <source>Set screen parameters using the serial port, please ensure that the computer serial port to connect online to connect only one screen, continue?</source>
        <translation>通过串口设置屏参，请确保计算机串口线上只连接了一块屏，是否继续？</translation>
    </message>
    <message>
        <source>Set the screen parameters</source>
        <translation>设置屏幕参数</translation>
    </message>
    <message>
        <source>Read the current screen parameters</source>
        <translation>读取当前屏幕参数</translation>
    </message>
    <message>
        <source>Continue to export the parameters to the screen list?</source>
        <translation>是否继续将参数导出到屏幕列表？</translation>
    </message>
    <message>
        <source>Read out the current parameters and software of other screen displays a list of numbers (%s) there is a conflict,please modify the software screen number in the conflict, and then import the current screen parameters!</source>
        <translation>读出的当前参数与软件中其他屏（%s）的屏号冲突，请先修改软件中冲突的屏号，再导入当前屏参！</translation>
    </message>
    <message>
        <source>Export parameters successfully!</source>
        <translation>参数导出成功！</translation>
    </message>
    <message>
        <source>Scan Configurations</source>
        <translation>扫描配置</translation>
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
        <translation>静态 (%d)</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>说明</translation>
    </message>
    <message>
        <source>Automatic detection</source>
        <translation>自动检测</translation>
    </message>
    <message>
        <source>Interval</source>
        <translation>间隔</translation>
    </message>
    <message>
        <source>End</source>
        <comment>button that starts or stops a task</comment>
        <translation>结束</translation>
    </message>
    <message>
        <source>Manual Setup</source>
        <translation>手动设置</translation>
    </message>
    <message>
        <source>Set Scan</source>
        <translation>设置扫描</translation>
    </message>
    <message>
        <source>Quickly scan onfigurations</source>
        <translation>快速扫描配置</translation>
    </message>
    <message>
        <source>Here only for popular configuration of three LED units for quickly scan!</source>
        <translation>此处仅提供三种常用LED单元板的快速扫描配置！</translation>
    </message>
    <message>
        <source>Set the screen scan parameters</source>
        <translation>设置屏幕扫描参数</translation>
    </message>
    <message>
        <source>There are no scan configurations: the file "%1" is not in the program folder.</source>
        <translation>没有扫描配置：程序文件夹中没有文件“%1”。</translation>
    </message>
    <message>
        <source>The file "%1" holds no scan configurations.</source>
        <translation>文件“%1”中没有扫描配置。</translation>
    </message>
    <message>
        <source>There are no scan configurations for the scanning mode %1.</source>
        <translation>扫描方式%1没有扫描配置。</translation>
    </message>
    <message>
        <source>The scan configuration file has no item for "%1".</source>
        <translation>扫描配置文件中没有“%1”的配置项。</translation>
    </message>
    <message>
        <source>Item %1 runs past the end of its section.</source>
        <translation>第%1项超出了所在段的末尾。</translation>
    </message>
    <message>
        <source>The file ends before the section of scanning mode %1.</source>
        <translation>文件在扫描方式%1的段之前就结束了。</translation>
    </message>
    <message>
        <source>The section of scanning mode %1 holds %2 bytes, more than the file has left.</source>
        <translation>扫描方式%1的段声明了%2字节，超过了文件剩余的长度。</translation>
    </message>
    <message>
        <source>Scanning mode %1: %2</source>
        <translation>扫描方式%1：%2</translation>
    </message>
    <message>
        <source>The scan configuration file "%1" was refused: %2</source>
        <translation>扫描配置文件“%1”被拒绝：%2</translation>
    </message>
    <message>
        <source>The file is larger than %1 MB.</source>
        <translation>文件大于%1 MB。</translation>
    </message>
    <message>
        <source>The scan configuration file "%1" could not be read: %2</source>
        <translation>无法读取扫描配置文件“%1”：%2</translation>
    </message>
    <message>
        <source>Data polarity switch (QV-M01, QV-M06)</source>
        <translation>数据极性切换（QV-M01、QV-M06）</translation>
    </message>
    <message>
        <source>Switches the data polarity of QV-M01 and QV-M06 controllers</source>
        <translation>切换QV-M01和QV-M06控制器的数据极性</translation>
    </message>
    <message>
        <source>QV-M08 completed in about 10 seconds of data about polarity switching, data polarity switching, the data will take anti-show. Continue?</source>
        <translation>QV-M08约需10秒完成数据极性切换，切换数据极性后数据将反相显示。是否继续？</translation>
    </message>
    <message>
        <source>Sending the switch controller mode command</source>
        <translation>正在发送切换控制器模式命令</translation>
    </message>
    <message>
        <source>"%1" cannot be saved exactly as it is shown here. Saving changes: %2.</source>
        <translation>“%1”无法完全按此处显示的样子保存。保存会改变：%2。</translation>
    </message>
    <message>
        <source>text</source>
        <translation>文字</translation>
    </message>
    <message>
        <source>fonts, sizes and styles</source>
        <translation>字体、字号和样式</translation>
    </message>
    <message>
        <source>letter and word spacing</source>
        <translation>字间距和词间距</translation>
    </message>
    <message>
        <source>colors</source>
        <translation>颜色</translation>
    </message>
    <message>
        <source>paragraph spacing, indents, alignment and line breaks</source>
        <translation>段落间距、缩进、对齐和换行</translation>
    </message>
    <message>
        <source>lists</source>
        <translation>列表</translation>
    </message>
    <message>
        <source>tables</source>
        <translation>表格</translation>
    </message>
    <message>
        <source>pictures</source>
        <translation>图片</translation>
    </message>
    <message>
        <source>other formatting</source>
        <translation>其他格式</translation>
    </message>
    <message>
        <source>Save the text anyway?</source>
        <translation>仍要保存文字吗?</translation>
    </message>
    <message>
        <source>The file "%1" was changed by another program after the editor read it. Write this text over it?</source>
        <translation>文件"%1"在编辑器读取后已被其他程序更改。要用此文字覆盖它吗?</translation>
    </message>
    <message>
        <source>The controller reports the controller type code %1, which no controller type has; nothing was exported.</source>
        <translation>控制器报告的控制器型号代码为 %1，没有任何控制器型号使用该代码；未导出任何参数。</translation>
    </message>
    <message>
        <source>A screen of %1 x %2 does not fit the controller type %3 (width %4 to %5, height %6 to %7); nothing was exported.</source>
        <translation>%1 x %2 的屏幕不符合控制器型号 %3（宽度 %4 至 %5，高度 %6 至 %7）；未导出任何参数。</translation>
    </message>
    <message>
        <source>The screen "%1" has a size of %2 x %3: no program can be made for it.</source>
        <translation>屏幕“%1”的尺寸为 %2 x %3：无法为其生成节目。</translation>
    </message>
    <message>
        <source>The parameters shown were read from the controller of the screen "%1": select that screen to export them.</source>
        <translation>显示的参数是从屏幕“%1”的控制器读取的：请选择该屏幕后再导出。</translation>
    </message>
    <message>
        <source>The controller type %1 does not offer the color type "%2"; nothing was exported.</source>
        <translation>控制器型号 %1 不支持颜色类型“%2”；未导出任何参数。</translation>
    </message>
    <message>
        <source>The screen "%1" has a size of %2 x %3: no start logo can be made for it.</source>
        <translation>屏幕“%1”的尺寸为 %2 x %3：无法为其生成开机LOGO。</translation>
    </message>
    <message>
        <source>The ZI-DIRA server was not started: its port %1 in "%2" is not a port from 1 to 65535.</source>
        <translation>ZI-DIRA 服务器未启动：“%2”中的端口 %1 不是 1 至 65535 之间的端口。</translation>
    </message>
    <message>
        <source>Parameters Setting</source>
        <translation>参数设置</translation>
    </message>
    <message>
        <source>Add Group</source>
        <translation>添加分组</translation>
    </message>
    <message>
        <source>Add Child Group</source>
        <translation>添加子分组</translation>
    </message>
    <message>
        <source>Add Screen</source>
        <translation>添加屏幕</translation>
    </message>
    <message>
        <source>Rename Group</source>
        <translation>分组重命名</translation>
    </message>
    <message>
        <source>Save Paras as File</source>
        <translation>参数保存为文件</translation>
    </message>
    <message>
        <source>Import Paras from File</source>
        <translation>从文件导入参数</translation>
    </message>
    <message>
        <source>Group name</source>
        <translation>分组名称</translation>
    </message>
    <message>
        <source>Enter a group name</source>
        <translation>请输入分组名称</translation>
    </message>
    <message>
        <source>DefaultGroup</source>
        <translation>默认分组</translation>
    </message>
    <message>
        <source>The software just support up to %d -level group!</source>
        <translation>软件最多只支持 %d 级分组!</translation>
    </message>
    <message>
        <source>The system supports up to %d screens!</source>
        <translation>系统最多支持 %d 块屏幕!</translation>
    </message>
    <message>
        <source>Screen %1 is communicating with its controller; it can be deleted when that has ended.</source>
        <translation>屏幕 %1 正在与控制器通信；通信结束后才能删除。</translation>
    </message>
    <message>
        <source>Continue to delete the screen?</source>
        <translation>确定删除该屏幕吗?</translation>
    </message>
    <message>
        <source>Continue to delete the group and all the screens in this group?</source>
        <translation>确定删除该分组及其中所有屏幕吗?</translation>
    </message>
    <message>
        <source>The screen list could not be saved; the change is kept until the program ends.</source>
        <translation>无法保存屏幕列表；更改将保留到程序结束。</translation>
    </message>
    <message>
        <source>The current model, the computer serial port can only connect a screen!</source>
        <translation>当前模式下，电脑串口只能连接一块屏幕!</translation>
    </message>
    <message>
        <source>QV fourth-generation network controller supports the full range of cross-Internet transfer (server mode)!</source>
        <translation>QV第四代网络控制器支持全范围跨互联网传输(服务器模式)!</translation>
    </message>
    <message>
        <source>Screen parameters</source>
        <translation>屏幕参数</translation>
    </message>
    <message>
        <source>Display optimization</source>
        <translation>显示优化</translation>
    </message>
    <message>
        <source>Controller type</source>
        <translation>控制器型号</translation>
    </message>
    <message>
        <source>Memory</source>
        <translation>存储容量</translation>
    </message>
    <message>
        <source>MBytes</source>
        <translation>MB</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>安装位置</translation>
    </message>
    <message>
        <source>Communication mode</source>
        <translation>通信方式</translation>
    </message>
    <message>
        <source>Color type</source>
        <translation>颜色类型</translation>
    </message>
    <message>
        <source>Pixel order</source>
        <translation>像素顺序</translation>
    </message>
    <message>
        <source>I  (R+G)</source>
        <translation>I  (红+绿)</translation>
    </message>
    <message>
        <source>II (G+R)</source>
        <translation>II (绿+红)</translation>
    </message>
    <message>
        <source>Data polarity</source>
        <translation>数据极性</translation>
    </message>
    <message>
        <source>OE polarity</source>
        <translation>OE极性</translation>
    </message>
    <message>
        <source>Data flow</source>
        <translation>数据流向</translation>
    </message>
    <message>
        <source>Row order</source>
        <translation>行顺序</translation>
    </message>
    <message>
        <source>Scan frequency</source>
        <translation>扫描频率</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>默认</translation>
    </message>
    <message>
        <source>Line blanking</source>
        <translation>行消隐</translation>
    </message>
    <message>
        <source>Serial port</source>
        <translation>串口</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>端口</translation>
    </message>
    <message>
        <source>Baud rate</source>
        <translation>波特率</translation>
    </message>
    <message>
        <source>Controller performance</source>
        <translation>控制器性能</translation>
    </message>
    <message>
        <source>To toggle mouse wheel to quickly modify</source>
        <translation>滚动鼠标滚轮可快速修改</translation>
    </message>
    <message>
        <source>Left click once to increase / decrease of 8; toggle mouse wheel, rapid changes</source>
        <translation>单击一次增加/减少 8；滚动鼠标滚轮可快速修改</translation>
    </message>
    <message>
        <source>Default Negative; for different cell board, the reverse when the information is displayed, select the positive polarity should be</source>
        <translation>默认为负极性；对于不同的单元板，若显示内容反相，应选择正极性</translation>
    </message>
    <message>
        <source>Default low effective; for different cell board, the screen brightness when there is low, should be chosen high effective</source>
        <translation>默认低电平有效；对于不同的单元板，若屏幕亮度偏低，应选择高电平有效</translation>
    </message>
    <message>
        <source>For QV-H/D Series, not only in the PC software on the correct choice of OE polarity, must be in</source>
        <translation>对于 QV-H/D 系列，不仅要在电脑软件中正确选择 OE 极性，还必须在</translation>
    </message>
    <message>
        <source>LED controller corresponding to the correct polarity jumpers choose to complete OE</source>
        <translation>LED 控制器上选择相应的 OE 极性跳线才能完成</translation>
    </message>
    <message>
        <source>The highest default frequency; lower frequency scanning points can enhance the signal cascade of transmission capacity, but will also reduce</source>
        <translation>默认最高频率；降低扫描频率可增强信号级联传输能力，但也会降低</translation>
    </message>
    <message>
        <source>Frame rate, can cause serious screen flashing</source>
        <translation>帧频，可能导致屏幕严重闪烁</translation>
    </message>
    <message>
        <source>The default is normal; +1 and -1 options for the different modules of the early adapter board, When the screen displayed the wrong lines</source>
        <translation>默认为正常；+1 和 -1 选项用于早期转接板的不同模组，当屏幕显示错行时</translation>
    </message>
    <message>
        <source>Please select the right +1/-1 option</source>
        <translation>请选择正确的 +1/-1 选项</translation>
    </message>
    <message>
        <source>The default is normal; for individual unit board, when there are rows of information screen ghosting</source>
        <translation>默认为正常；对于个别单元板，当屏幕出现行拖影时</translation>
    </message>
    <message>
        <source>Options lengthening line blanking time, or long line blanking time to resolve</source>
        <translation>可选择加长行消隐时间或长行消隐时间来解决</translation>
    </message>
    <message>
        <source>The programs of screen %1 do not fit its new parameters; it starts with a new program document. Its old programs are kept in %2.</source>
        <translation>屏幕 %1 的节目不适合新的参数；该屏幕使用新的节目文件。原节目保存在 %2。</translation>
    </message>
    <message>
        <source>The program document %1 of screen %2 does not fit the screen's new parameters and could not be set aside; the screen keeps it.</source>
        <translation>屏幕 %2 的节目文件 %1 不适合屏幕的新参数，且无法另行保存；屏幕继续使用它。</translation>
    </message>
    <message>
        <source>The command is too long for one frame</source>
        <translation>命令过长,无法放入一帧</translation>
    </message>
    <message>
        <source>The picture "%1" cannot be decoded.</source>
        <translation>无法解码图片“%1”。</translation>
    </message>
    <message>
        <source>The program "%1" was not sent: its last changes could not be saved.</source>
        <translation>节目“%1”未发送:其最近的修改无法保存。</translation>
    </message>
    <message>
        <source>%1 refused: %2</source>
        <translation>%1 被拒绝：%2</translation>
    </message>
    <message>
        <source>The zones "%1" and "%2" of the program "%3" overlap.</source>
        <translation>节目“%3”中的区域“%1”和“%2”重叠。</translation>
    </message>
    <message>
        <source>Please select a program in the project tree first.</source>
        <translation>请先在项目树中选择一个节目。</translation>
    </message>
    <message>
        <source>The text is refused: reading and laying it out took more than %1 s of work, the limit.</source>
        <translation>文本被拒绝：读取和排版它所需的工作超过了 %1 秒的限制。</translation>
    </message>
    <message>
        <source>The text is refused: decoding the pictures it names took more than %1 s of work, the limit.</source>
        <translation>文本被拒绝：解码它引用的图片所需的工作超过了 %1 秒的限制。</translation>
    </message>
    <message>
        <source>The text is refused: reading and laying it out needed more than %1 MB of memory, the limit.</source>
        <translation>文本被拒绝：读取和排版它需要超过 %1 MB 的内存限制。</translation>
    </message>
    <message>
        <source>The text is refused: the text checker stopped while reading and laying it out.</source>
        <translation>文本被拒绝：文本检查程序在读取和排版它时停止了。</translation>
    </message>
    <message>
        <source>The text is refused: it was not read and laid out within %1 s; the computer may be too busy.</source>
        <translation>文本被拒绝：未能在 %1 秒内完成读取和排版；计算机可能过于繁忙。</translation>
    </message>
    <message>
        <source>The text is refused: the text checker could not be started.</source>
        <translation>文本被拒绝：无法启动文本检查程序。</translation>
    </message>
    <message>
        <source>The zone "%1" is not converted: its file "%2" cannot be shown. %3</source>
        <translation>区域“%1”未转换：其文件“%2”无法显示。%3</translation>
    </message>
    <message>
        <source>The file "%1" is not opened. %2</source>
        <translation>文件“%1”未打开。%2</translation>
    </message>
    <message>
        <source>"%1": %2</source>
        <translation>“%1”：%2</translation>
    </message>
    <message>
        <source>The text is not shown for now: the text checker got no processor time for %1 s; the computer may be too busy. It is checked again when it is next needed.</source>
        <translation>文本暂不显示：文本检查程序在 %1 秒内没有获得处理器时间，计算机可能太忙。下次需要时会再次检查。</translation>
    </message>
    <message>
        <source>The text is not shown for now: the text checker was ended by something else while it read the text. It is checked again when it is next needed.</source>
        <translation>文本暂不显示：文本检查程序在读取文本时被其他原因终止。下次需要时会再次检查。</translation>
    </message>
    <message>
        <source>Parts of the text file %1 could not be read as text and are shown as replacement characters. Saving the changed text writes it as shown, and those parts of the file are lost.
Save the changed text? No closes the editor and leaves the file as it is.</source>
        <translation>文本文件 %1 中有部分内容无法作为文本读取,已显示为替换字符。保存修改后的文本会按显示的内容写入,文件中的这些部分将会丢失。
保存修改后的文本吗?选择“否”将关闭编辑器并保持文件不变。</translation>
    </message>
    <message>
        <source>The pages of the zone "%1" (%2 x %3) come to more than the %4 bytes one transfer to the screen can carry.</source>
        <translation>区域“%1”（%2 x %3）的页面超过了一次传输到屏幕最多可承载的 %4 字节。</translation>
    </message>
    <message>
        <source>The value %1 of "%2" does not fit its field (%3 to %4).</source>
        <translation>“%2”的值 %1 超出其字段的范围（%3 至 %4）。</translation>
    </message>
    <message>
        <source>The value %1 of "%2" of %3 does not fit its field (%4 to %5).</source>
        <translation>%3的“%2”的值 %1 超出其字段的范围（%4 至 %5）。</translation>
    </message>
    <message>
        <source>the zone "%1"</source>
        <translation>区域“%1”</translation>
    </message>
    <message>
        <source>the program "%1"</source>
        <translation>节目“%1”</translation>
    </message>
    <message>
        <source>the screen "%1"</source>
        <translation>屏幕“%1”</translation>
    </message>
    <message>
        <source>The zone "%1" (%2, %3, %4 x %5) lies outside the screen of %6 x %7 pixels.</source>
        <translation>区域“%1”（%2, %3, %4 x %5）超出了 %6 x %7 像素的屏幕。</translation>
    </message>
    <message>
        <source>Files a zone shows</source>
        <translation>区域可显示的文件</translation>
    </message>
    <message>
        <source>The file %1 cannot be shown in a zone: only text files (.txt, .txtf, .txts, .rtf) and pictures (.bmp, .jpg, .jpeg, .gif) can.</source>
        <translation>区域无法显示文件 %1:只能显示文本文件(.txt、.txtf、.txts、.rtf)和图片(.bmp、.jpg、.jpeg、.gif)。</translation>
    </message>
    <message>
        <source>Page Count</source>
        <translation>页数</translation>
    </message>
    <message>
        <source>The word spacing to adjust the contents of only selected</source>
        <translation>字间距调整只对选中的内容有效</translation>
    </message>
    <message>
        <source>The text file %1 could not be created: %2</source>
        <translation>无法创建文本文件 %1:%2</translation>
    </message>
    <message>
        <source>The text file %1 was not found. The editor starts with an empty text and makes the file when it closes.</source>
        <translation>找不到文本文件 %1。编辑器以空白文本开始,关闭时会创建该文件。</translation>
    </message>
    <message>
        <source>The text file %1 cannot be read: %2
It is not opened, so that nothing is written over it.</source>
        <translation>无法读取文本文件 %1:%2
为避免覆盖,未打开该文件。</translation>
    </message>
    <message>
        <source>The text could not be saved to %1: %2
The text stays in the editor.</source>
        <translation>无法将文本保存到 %1:%2
文本仍保留在编辑器中。</translation>
    </message>
    <message>
        <source>The text could not be saved to %1: %2
Close the editor without saving it? The text will be lost.</source>
        <translation>无法将文本保存到 %1:%2
不保存就关闭编辑器吗?文本将会丢失。</translation>
    </message>
    <message>
        <source>Font of the text</source>
        <translation>文字字体</translation>
    </message>
    <message>
        <source>Size of the text</source>
        <translation>文字大小</translation>
    </message>
    <message>
        <source>Bold text</source>
        <translation>粗体</translation>
    </message>
    <message>
        <source>Italic text</source>
        <translation>斜体</translation>
    </message>
    <message>
        <source>Underlined text</source>
        <translation>下划线</translation>
    </message>
    <message>
        <source>Align the text left</source>
        <translation>文字左对齐</translation>
    </message>
    <message>
        <source>Center the text</source>
        <translation>文字居中</translation>
    </message>
    <message>
        <source>Align the text right</source>
        <translation>文字右对齐</translation>
    </message>
    <message>
        <source>Color of the text</source>
        <translation>文字颜色</translation>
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
        <translation>文字在中间</translation>
    </message>
    <message>
        <source>Text at the bottom</source>
        <translation>文字靠下</translation>
    </message>
    <message>
        <source>The text has been changed. Save it before closing?</source>
        <translation>文字已修改。关闭前要保存吗?</translation>
    </message>
    <message>
        <source>The file "%1" cannot be opened as a text of this editor.</source>
        <translation>文件“%1”不是本编辑器的文字, 无法打开。</translation>
    </message>
    <message>
        <source>The folder could not be created.</source>
        <translation>无法创建文件夹。</translation>
    </message>
    <message>
        <source>Table cells spanning more rows or columns than a table may hold were made smaller.</source>
        <translation>跨越的行或列超过表格所能容纳的单元格已被缩小。</translation>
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
