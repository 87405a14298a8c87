<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="th" sourcelanguage="en">
<context>
    <name>Kestrova</name>
    <message>
        <source>Prompt</source>
        <translation>แจ้งเตือน</translation>
    </message>
    <message>
        <source>File</source>
        <translation>ไฟล์</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>แก้ไข</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>ส่ง</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>ภาษา</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>วิธีใช้</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>ออก</translation>
    </message>
    <message>
        <source>Are you sure you want to exit?</source>
        <translation>คุณแน่ใจหรือไม่ว่าต้องการออก?</translation>
    </message>
    <message>
        <source>Continue to exit Kestrova 2016?</source>
        <translation>ออกจาก Kestrova 2016 หรือไม่?</translation>
    </message>
    <message>
        <source> Successfully!</source>
        <translation> สำเร็จ!</translation>
    </message>
    <message>
        <source>Successfully!</source>
        <translation>สำเร็จ!</translation>
    </message>
    <message>
        <source> failed!</source>
        <translation> ล้มเหลว!</translation>
    </message>
    <message>
        <source>failed!</source>
        <translation>ล้มเหลว!</translation>
    </message>
    <message>
        <source>Error:</source>
        <translation>ข้อผิดพลาด:</translation>
    </message>
    <message>
        <source>ZI-DIRA server has started successfully! (IP:%s; port:%d)</source>
        <translation>เริ่มเซิร์ฟเวอร์ ZI-DIRA สำเร็จ! (IP:%s; พอร์ต:%d)</translation>
    </message>
    <message>
        <source>ZI-DIRA server start failed! (IP:%s, Port:%d)</source>
        <translation>เริ่มเซิร์ฟเวอร์ ZI-DIRA ไม่สำเร็จ! (IP:%s, พอร์ต:%d)</translation>
    </message>
    <message>
        <source>Enter the IP address information is invalid, please re-enter!</source>
        <translation>ที่อยู่ IP ที่ป้อนไม่ถูกต้อง โปรดป้อนใหม่!</translation>
    </message>
    <message>
        <source>Program-</source>
        <translation>รายการ-</translation>
    </message>
    <message>
        <source>Shared Program</source>
        <translation>รายการที่แชร์</translation>
    </message>
    <message>
        <source>%s controller supports a maximum %d program!</source>
        <translation>ตัวควบคุม %s รองรับได้สูงสุด %d รายการ!</translation>
    </message>
    <message>
        <source>%s controller, the largest single program to support %d zones</source>
        <translation>ตัวควบคุม %s รองรับสูงสุด %d โซนต่อรายการ</translation>
    </message>
    <message>
        <source>The program has been shared lock, for editing,the canceled programs sharing</source>
        <translation>รายการนี้ถูกล็อกเนื่องจากแชร์อยู่ หากต้องการแก้ไข ให้ยกเลิกการแชร์ก่อน</translation>
    </message>
    <message>
        <source>The current program for font program, you can not add graphic area.</source>
        <translation>รายการปัจจุบันเป็นรายการฟอนต์ ไม่สามารถเพิ่มโซนกราฟิกได้</translation>
    </message>
    <message>
        <source>The current program for graphic program, you can not add font graphic area.</source>
        <translation>รายการปัจจุบันเป็นรายการกราฟิก ไม่สามารถเพิ่มโซนฟอนต์ได้</translation>
    </message>
    <message>
        <source>Image/Text</source>
        <translation>ภาพ/ข้อความ</translation>
    </message>
    <message>
        <source>Image/Text-</source>
        <translation>ภาพ/ข้อความ-</translation>
    </message>
    <message>
        <source>Font-</source>
        <translation>ฟอนต์-</translation>
    </message>
    <message>
        <source>Temperature-</source>
        <translation>อุณหภูมิ-</translation>
    </message>
    <message>
        <source>Humidity-</source>
        <translation>ความชื้น-</translation>
    </message>
    <message>
        <source>Noise-</source>
        <translation>เสียงรบกวน-</translation>
    </message>
    <message>
        <source>Dynamic</source>
        <translation>ไดนามิก</translation>
    </message>
    <message>
        <source>Dynamic 2</source>
        <translation>ไดนามิก 2</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>ข้อความ</translation>
    </message>
    <message>
        <source>Temp.</source>
        <translation>อุณหภูมิ</translation>
    </message>
    <message>
        <source>Humidity</source>
        <translation>ความชื้น</translation>
    </message>
    <message>
        <source>Noise</source>
        <translation>เสียงรบกวน</translation>
    </message>
    <message>
        <source>Temperature Zone</source>
        <translation>โซนอุณหภูมิ</translation>
    </message>
    <message>
        <source>Humidity Zone</source>
        <translation>โซนความชื้น</translation>
    </message>
    <message>
        <source>Noise Zone</source>
        <translation>โซนเสียงรบกวน</translation>
    </message>
    <message>
        <source>Dynamic Zone</source>
        <translation>โซนไดนามิก</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>อัตโนมัติ</translation>
    </message>
    <message>
        <source>English</source>
        <translation>อังกฤษ</translation>
    </message>
    <message>
        <source>Simplified Chinese</source>
        <translation>จีนตัวย่อ</translation>
    </message>
    <message>
        <source>Traditional Chinese</source>
        <translation>จีนตัวเต็ม</translation>
    </message>
    <message>
        <source>Korean</source>
        <translation>เกาหลี</translation>
    </message>
    <message>
        <source>Japanese</source>
        <translation>ญี่ปุ่น</translation>
    </message>
    <message>
        <source>French</source>
        <translation>ฝรั่งเศส</translation>
    </message>
    <message>
        <source>Russian</source>
        <translation>รัสเซีย</translation>
    </message>
    <message>
        <source>Thai</source>
        <translation>ไทย</translation>
    </message>
    <message>
        <source>Arabic</source>
        <translation>อาหรับ</translation>
    </message>
    <message>
        <source>German</source>
        <translation>เยอรมัน</translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation>สเปน</translation>
    </message>
    <message>
        <source>Portuguese</source>
        <translation>โปรตุเกส</translation>
    </message>
    <message>
        <source>Vietnamese</source>
        <translation>เวียดนาม</translation>
    </message>
    <message>
        <source>Latvian</source>
        <translation>ลัตเวีย</translation>
    </message>
    <message>
        <source>Turn On</source>
        <translation>เปิดจอ</translation>
    </message>
    <message>
        <source>Turn Off</source>
        <translation>ปิดจอ</translation>
    </message>
    <message>
        <source>Correct Time</source>
        <translation>ตั้งเวลา</translation>
    </message>
    <message>
        <source>Adjust Brightness</source>
        <translation>ปรับความสว่าง</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>ความสว่าง</translation>
    </message>
    <message>
        <source>Timer for switch</source>
        <translation>ตั้งเวลาเปิด/ปิด</translation>
    </message>
    <message>
        <source>Lock Screen</source>
        <translation>ล็อกหน้าจอ</translation>
    </message>
    <message>
        <source>Unlock Screen</source>
        <translation>ปลดล็อกหน้าจอ</translation>
    </message>
    <message>
        <source>Firmware Maintenance</source>
        <translation>บำรุงรักษาเฟิร์มแวร์</translation>
    </message>
    <message>
        <source>Controller Reset</source>
        <translation>รีเซ็ตตัวควบคุม</translation>
    </message>
    <message>
        <source>Monitor Devices</source>
        <translation>ตรวจสอบอุปกรณ์</translation>
    </message>
    <message>
        <source>Single Screen Mode</source>
        <translation>โหมดหน้าจอเดียว</translation>
    </message>
    <message>
        <source>All Screens Mode</source>
        <translation>โหมดทุกหน้าจอ</translation>
    </message>
    <message>
        <source>Multi-screens Mode</source>
        <translation>โหมดหลายหน้าจอ</translation>
    </message>
    <message>
        <source>Send Dynamic</source>
        <translation>ส่งไดนามิก</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>ลบ</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>เปิด</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>ขึ้น</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>ลง</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>ซ้าย</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>ขวา</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>บน</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>ล่าง</translation>
    </message>
    <message>
        <source>Start</source>
        <comment>button that starts or stops a task</comment>
        <translation>เริ่ม</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>หยุด</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>หยุดชั่วคราว</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>ปิด</translation>
    </message>
    <message>
        <source>Flicker</source>
        <translation>กะพริบ</translation>
    </message>
    <message>
        <source>Clockwise rotation</source>
        <translation>หมุนตามเข็มนาฬิกา</translation>
    </message>
    <message>
        <source>Counterclockwise rotation</source>
        <translation>หมุนทวนเข็มนาฬิกา</translation>
    </message>
    <message>
        <source>Flicker and clockwise rotation</source>
        <translation>กะพริบและหมุนตามเข็มนาฬิกา</translation>
    </message>
    <message>
        <source>Flicker and counterclockwise rotation</source>
        <translation>กะพริบและหมุนทวนเข็มนาฬิกา</translation>
    </message>
    <message>
        <source>Colors alternating</source>
        <translation>สลับสี</translation>
    </message>
    <message>
        <source>Static</source>
        <translation>คงที่</translation>
    </message>
    <message>
        <source>1(Fastest)</source>
        <translation>1(เร็วที่สุด)</translation>
    </message>
    <message>
        <source>24(Slowest)</source>
        <translation>24(ช้าที่สุด)</translation>
    </message>
    <message>
        <source>Direct show</source>
        <translation>แสดงทันที</translation>
    </message>
    <message>
        <source>Move Left</source>
        <translation>เลื่อนซ้าย</translation>
    </message>
    <message>
        <source>Move Right</source>
        <translation>เลื่อนขวา</translation>
    </message>
    <message>
        <source>Move Up</source>
        <translation>เลื่อนขึ้น</translation>
    </message>
    <message>
        <source>Move Down</source>
        <translation>เลื่อนลง</translation>
    </message>
    <message>
        <source>Continuous move left</source>
        <translation>เลื่อนซ้ายต่อเนื่อง</translation>
    </message>
    <message>
        <source>Single color</source>
        <translation>สีเดียว</translation>
    </message>
    <message>
        <source>Two colors</source>
        <translation>สองสี</translation>
    </message>
    <message>
        <source>Three colors</source>
        <translation>สามสี</translation>
    </message>
    <message>
        <source>Degrees Celsius</source>
        <translation>องศาเซลเซียส</translation>
    </message>
    <message>
        <source>Degree Fahrenheit</source>
        <translation>องศาฟาเรนไฮต์</translation>
    </message>
    <message>
        <source>Relative humidity(%RH)</source>
        <translation>ความชื้นสัมพัทธ์(%RH)</translation>
    </message>
    <message>
        <source>Integer</source>
        <translation>จำนวนเต็ม</translation>
    </message>
    <message>
        <source>Float</source>
        <translation>ทศนิยม</translation>
    </message>
    <message>
        <source>Less than</source>
        <translation>น้อยกว่า</translation>
    </message>
    <message>
        <source>Greater than</source>
        <translation>มากกว่า</translation>
    </message>
    <message>
        <source>Negative</source>
        <translation>ลบ</translation>
    </message>
    <message>
        <source>Positive</source>
        <translation>บวก</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>ต่ำ</translation>
    </message>
    <message>
        <source>High</source>
        <translation>สูง</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>ปกติ</translation>
    </message>
    <message>
        <source>Mirror</source>
        <translation>มิเรอร์</translation>
    </message>
    <message>
        <source>Mode1</source>
        <translation>โหมด1</translation>
    </message>
    <message>
        <source>Mode2</source>
        <translation>โหมด2</translation>
    </message>
    <message>
        <source>Indoor (0.0)</source>
        <translation>ภายในอาคาร (0.0)</translation>
    </message>
    <message>
        <source>Outdoor P10 (2.8)</source>
        <translation>ภายนอกอาคาร P10 (2.8)</translation>
    </message>
    <message>
        <source>Outdoor P16 (2.9)</source>
        <translation>ภายนอกอาคาร P16 (2.9)</translation>
    </message>
    <message>
        <source>Serial communication</source>
        <translation>การสื่อสารแบบอนุกรม</translation>
    </message>
    <message>
        <source>Network Communication</source>
        <translation>การสื่อสารผ่านเครือข่าย</translation>
    </message>
    <message>
        <source>Network communication</source>
        <translation>การสื่อสารผ่านเครือข่าย</translation>
    </message>
    <message>
        <source>GPRS Communication</source>
        <translation>การสื่อสาร GPRS</translation>
    </message>
    <message>
        <source>GPRS communication</source>
        <translation>การสื่อสาร GPRS</translation>
    </message>
    <message>
        <source>USB storage device</source>
        <translation>อุปกรณ์เก็บข้อมูล USB</translation>
    </message>
    <message>
        <source>WiFi communication</source>
        <translation>การสื่อสาร WiFi</translation>
    </message>
    <message>
        <source>Project</source>
        <translation>โครงการ</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>คุณสมบัติ</translation>
    </message>
    <message>
        <source>Commands</source>
        <translation>คำสั่ง</translation>
    </message>
    <message>
        <source> Setup</source>
        <translation> ตั้งค่า</translation>
    </message>
    <message>
        <source>Control</source>
        <translation>ควบคุม</translation>
    </message>
    <message>
        <source>Send Mode</source>
        <translation>โหมดการส่ง</translation>
    </message>
    <message>
        <source>Program</source>
        <translation>รายการ</translation>
    </message>
    <message>
        <source>New Program file</source>
        <translation>สร้างไฟล์รายการใหม่</translation>
    </message>
    <message>
        <source>Open Program file</source>
        <translation>เปิดไฟล์รายการ</translation>
    </message>
    <message>
        <source>Program file Save As</source>
        <translation>บันทึกไฟล์รายการเป็น</translation>
    </message>
    <message>
        <source>General Program</source>
        <translation>รายการทั่วไป</translation>
    </message>
    <message>
        <source>Image/Text Zone</source>
        <translation>โซนภาพ/ข้อความ</translation>
    </message>
    <message>
        <source>Fonts Zone</source>
        <translation>โซนฟอนต์</translation>
    </message>
    <message>
        <source>Delete Zone</source>
        <translation>ลบโซน</translation>
    </message>
    <message>
        <source>Set Screen Parameters</source>
        <translation>ตั้งค่าพารามิเตอร์หน้าจอ</translation>
    </message>
    <message>
        <source>Font configuration</source>
        <translation>กำหนดค่าฟอนต์</translation>
    </message>
    <message>
        <source>Start LOGO configuration</source>
        <translation>กำหนดค่าโลโก้เริ่มต้น</translation>
    </message>
    <message>
        <source>Sensors Configurations</source>
        <translation>กำหนดค่าเซ็นเซอร์</translation>
    </message>
    <message>
        <source>Screen Encryption</source>
        <translation>การเข้ารหัสหน้าจอ</translation>
    </message>
    <message>
        <source>Delete All Dynamic Zone</source>
        <translation>ลบโซนไดนามิกทั้งหมด</translation>
    </message>
    <message>
        <source>Delete the Class 2 dynamic area</source>
        <translation>ลบโซนไดนามิกประเภท 2</translation>
    </message>
    <message>
        <source>Reset Screen Parameters</source>
        <translation>รีเซ็ตพารามิเตอร์หน้าจอ</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>ฟอร์แมต</translation>
    </message>
    <message>
        <source>Check the screen state</source>
        <translation>ตรวจสอบสถานะหน้าจอ</translation>
    </message>
    <message>
        <source>Read File Test</source>
        <translation>ทดสอบการอ่านไฟล์</translation>
    </message>
    <message>
        <source>Software User Manual</source>
        <translation>คู่มือการใช้งานซอฟต์แวร์</translation>
    </message>
    <message>
        <source>Release Notes</source>
        <translation>บันทึกประจำรุ่น</translation>
    </message>
    <message>
        <source>User Tips</source>
        <translation>เคล็ดลับการใช้งาน</translation>
    </message>
    <message>
        <source>USB Device User Guide</source>
        <translation>คู่มือการใช้อุปกรณ์ USB</translation>
    </message>
    <message>
        <source>Fonts</source>
        <translation>ฟอนต์</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>อุณหภูมิ</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>ย้าย</translation>
    </message>
    <message>
        <source>New</source>
        <translation>ใหม่</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>บันทึกเป็น</translation>
    </message>
    <message>
        <source>Dynamic 2 properties</source>
        <translation>คุณสมบัติไดนามิก 2</translation>
    </message>
    <message>
        <source>Delete the selected objects</source>
        <translation>ลบวัตถุที่เลือก</translation>
    </message>
    <message>
        <source>Sharing the program</source>
        <translation>แชร์รายการ</translation>
    </message>
    <message>
        <source>The program unshared</source>
        <translation>ยกเลิกการแชร์รายการ</translation>
    </message>
    <message>
        <source>Delete the shared program</source>
        <translation>ลบรายการที่แชร์</translation>
    </message>
    <message>
        <source>Static Preview</source>
        <translation>ดูตัวอย่างแบบคงที่</translation>
    </message>
    <message>
        <source>Dynamic Preview</source>
        <translation>ดูตัวอย่างแบบไดนามิก</translation>
    </message>
    <message>
        <source>Switch on the current screen</source>
        <translation>เปิดหน้าจอปัจจุบัน</translation>
    </message>
    <message>
        <source>Switch off the current screen</source>
        <translation>ปิดหน้าจอปัจจุบัน</translation>
    </message>
    <message>
        <source>Adjust current screen brightness</source>
        <translation>ปรับความสว่างของหน้าจอปัจจุบัน</translation>
    </message>
    <message>
        <source>Send the programs of current screen</source>
        <translation>ส่งรายการของหน้าจอปัจจุบัน</translation>
    </message>
    <message>
        <source>Switch on all the screens</source>
        <translation>เปิดหน้าจอทั้งหมด</translation>
    </message>
    <message>
        <source>Switch off all the screens</source>
        <translation>ปิดหน้าจอทั้งหมด</translation>
    </message>
    <message>
        <source>Adjust brightness of all the screens</source>
        <translation>ปรับความสว่างของหน้าจอทั้งหมด</translation>
    </message>
    <message>
        <source>Correct time of all the screens</source>
        <translation>ตั้งเวลาของหน้าจอทั้งหมด</translation>
    </message>
    <message>
        <source>Send the programs of all the screens</source>
        <translation>ส่งรายการของหน้าจอทั้งหมด</translation>
    </message>
    <message>
        <source>Switch on the selected screens</source>
        <translation>เปิดหน้าจอที่เลือก</translation>
    </message>
    <message>
        <source>Switch off the selected screens</source>
        <translation>ปิดหน้าจอที่เลือก</translation>
    </message>
    <message>
        <source>Adjust brightness of the selected screens</source>
        <translation>ปรับความสว่างของหน้าจอที่เลือก</translation>
    </message>
    <message>
        <source>Correct time of the selected screens</source>
        <translation>ตั้งเวลาของหน้าจอที่เลือก</translation>
    </message>
    <message>
        <source>Send the programs of the selected screens</source>
        <translation>ส่งรายการของหน้าจอที่เลือก</translation>
    </message>
    <message>
        <source>Lock Program</source>
        <translation>ล็อกรายการ</translation>
    </message>
    <message>
        <source>Unlock Program</source>
        <translation>ปลดล็อกรายการ</translation>
    </message>
    <message>
        <source>Screen group</source>
        <translation>กลุ่มหน้าจอ</translation>
    </message>
    <message>
        <source>Screens</source>
        <translation>จำนวนหน้าจอ</translation>
    </message>
    <message>
        <source>Screen</source>
        <translation>หน้าจอ</translation>
    </message>
    <message>
        <source>Screen name</source>
        <translation>ชื่อหน้าจอ</translation>
    </message>
    <message>
        <source>Controller</source>
        <translation>ตัวควบคุม</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>ความกว้าง</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>ความสูง</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>สี</translation>
    </message>
    <message>
        <source>Communication</source>
        <translation>การสื่อสาร</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>ที่อยู่</translation>
    </message>
    <message>
        <source>Programs</source>
        <translation>จำนวนรายการ</translation>
    </message>
    <message>
        <source>Order Play</source>
        <translation>เล่นตามจำนวนครั้ง</translation>
    </message>
    <message>
        <source>Time Play</source>
        <translation>เล่นตามระยะเวลา</translation>
    </message>
    <message>
        <source>Always</source>
        <translation>ตลอดเวลา</translation>
    </message>
    <message>
        <source>Program name</source>
        <translation>ชื่อรายการ</translation>
    </message>
    <message>
        <source>Program type</source>
        <translation>ประเภทรายการ</translation>
    </message>
    <message>
        <source>Graphic program</source>
        <translation>รายการกราฟิก</translation>
    </message>
    <message>
        <source>Font program</source>
        <translation>รายการฟอนต์</translation>
    </message>
    <message>
        <source>Kind</source>
        <translation>ชนิด</translation>
    </message>
    <message>
        <source>Zones</source>
        <translation>จำนวนโซน</translation>
    </message>
    <message>
        <source>Play mode</source>
        <translation>โหมดการเล่น</translation>
    </message>
    <message>
        <source>Play aging</source>
        <translation>ช่วงเวลาที่มีผล</translation>
    </message>
    <message>
        <source>Zone name</source>
        <translation>ชื่อโซน</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>จำนวนไฟล์</translation>
    </message>
    <message>
        <source>%1 send task(s) are still running and will be stopped.</source>
        <translation>ยังมีงานส่ง %1 งานที่กำลังทำงานอยู่และจะถูกหยุด</translation>
    </message>
    <message>
        <source>The controller type catalogue could not be read.</source>
        <translation>ไม่สามารถอ่านแคตตาล็อกชนิดตัวควบคุมได้</translation>
    </message>
    <message>
        <source>The program folder %1 cannot be written. Settings and documents will not be saved.</source>
        <translation>ไม่สามารถเขียนโฟลเดอร์โปรแกรม %1 ได้ การตั้งค่าและเอกสารจะไม่ถูกบันทึก</translation>
    </message>
    <message>
        <source>The settings file could not be written: %1</source>
        <translation>ไม่สามารถเขียนไฟล์การตั้งค่าได้: %1</translation>
    </message>
    <message>
        <source>ZI-DIRA server has started successfully! (IP:%1; port:%2)</source>
        <translation>เริ่มเซิร์ฟเวอร์ ZI-DIRA สำเร็จ! (IP:%1; พอร์ต:%2)</translation>
    </message>
    <message>
        <source>ZI-DIRA server start failed! (IP:%1, Port:%2)</source>
        <translation>เริ่มเซิร์ฟเวอร์ ZI-DIRA ไม่สำเร็จ! (IP:%1, พอร์ต:%2)</translation>
    </message>
    <message>
        <source>The program %s overlap within the zone, please re-edit!</source>
        <translation>โซนในรายการ %s ซ้อนทับกัน โปรดแก้ไขใหม่!</translation>
    </message>
    <message>
        <source>The selected area within the overlap on this program,please re-edit!</source>
        <translation>โซนที่เลือกในรายการนี้ซ้อนทับกัน โปรดแก้ไขใหม่!</translation>
    </message>
    <message>
        <source>The selected area within the overlap on this screen,please re-edit!</source>
        <translation>โซนที่เลือกบนหน้าจอนี้ซ้อนทับกัน โปรดแก้ไขใหม่!</translation>
    </message>
    <message>
        <source>At least one program under the screen, sure to empty the program information?</source>
        <translation>หน้าจอต้องมีอย่างน้อยหนึ่งรายการ ต้องการล้างข้อมูลรายการหรือไม่?</translation>
    </message>
    <message>
        <source>Continue to delete this item?</source>
        <translation>ต้องการลบรายการนี้หรือไม่?</translation>
    </message>
    <message>
        <source>Continue to delete this shared program?</source>
        <translation>ต้องการลบรายการที่แชร์นี้หรือไม่?</translation>
    </message>
    <message>
        <source>Before the program were shared, we recommend that you modify the name of the program name for the eye-catching.</source>
        <translation>ก่อนแชร์รายการ ขอแนะนำให้เปลี่ยนชื่อรายการให้สังเกตได้ง่าย</translation>
    </message>
    <message>
        <source>Select the same parameters sceen</source>
        <translation>เลือกหน้าจอที่มีพารามิเตอร์เดียวกัน</translation>
    </message>
    <message>
        <source>Screen list</source>
        <translation>รายการหน้าจอ</translation>
    </message>
    <message>
        <source>Select all</source>
        <translation>เลือกทั้งหมด</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>เลือก</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>ยกเลิก</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ตกลง</translation>
    </message>
    <message>
        <source>Project Files (*.pj)</source>
        <translation>ไฟล์โครงการ (*.pj)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>ไฟล์ทั้งหมด (*)</translation>
    </message>
    <message>
        <source>The program file %1 is already used by the screen %2. Two screens cannot keep their programs in one file, please select another file.</source>
        <translation>ไฟล์รายการ %1 ถูกใช้โดยหน้าจอ %2 แล้ว สองหน้าจอไม่สามารถเก็บรายการไว้ในไฟล์เดียวกันได้ โปรดเลือกไฟล์อื่น</translation>
    </message>
    <message>
        <source>Continue to create full new program for %s ?</source>
        <translation>ต้องการสร้างรายการใหม่ทั้งหมดสำหรับ %s หรือไม่?</translation>
    </message>
    <message>
        <source>The program file %1 holds the programs of the screen %2. Replace it with the new program file of %3?</source>
        <translation>ไฟล์รายการ %1 เก็บรายการของหน้าจอ %2 อยู่ ต้องการแทนที่ด้วยไฟล์รายการใหม่ของ %3 หรือไม่?</translation>
    </message>
    <message>
        <source>To open the file size is larger than the current screen size, please select it again!</source>
        <translation>ขนาดของไฟล์ที่จะเปิดใหญ่กว่าขนาดหน้าจอปัจจุบัน โปรดเลือกใหม่!</translation>
    </message>
    <message>
        <source>The file %1 could not be read.</source>
        <translation>ไม่สามารถอ่านไฟล์ %1 ได้</translation>
    </message>
    <message>
        <source>The file %1 is not a program file; nothing was opened.</source>
        <translation>ไฟล์ %1 ไม่ใช่ไฟล์รายการ จึงไม่ได้เปิดสิ่งใด</translation>
    </message>
    <message>
        <source>The file %1 holds the screen list or the shared programs, please select another file.</source>
        <translation>ไฟล์ %1 เก็บรายการหน้าจอหรือรายการที่แชร์ไว้ โปรดเลือกไฟล์อื่น</translation>
    </message>
    <message>
        <source>The file %1 could not be written: %2</source>
        <translation>ไม่สามารถเขียนไฟล์ %1 ได้: %2</translation>
    </message>
    <message>
        <source>Password...</source>
        <translation>รหัสผ่าน...</translation>
    </message>
    <message>
        <source>Please Enter the Password</source>
        <translation>โปรดป้อนรหัสผ่าน</translation>
    </message>
    <message>
        <source>Password Wrong!</source>
        <translation>รหัสผ่านไม่ถูกต้อง!</translation>
    </message>
    <message>
        <source>Set control card password unit can only be applied after the fourth version of the control card.</source>
        <translation>การตั้งรหัสผ่านการ์ดควบคุมใช้ได้กับการ์ดควบคุมรุ่นที่สี่ขึ้นไปเท่านั้น</translation>
    </message>
    <message>
        <source>This function is not available in this version.</source>
        <translation>ฟังก์ชันนี้ไม่มีในรุ่นนี้</translation>
    </message>
    <message>
        <source>......</source>
        <translation>......</translation>
    </message>
    <message>
        <source> Other unknown error</source>
        <translation> ข้อผิดพลาดอื่นที่ไม่ทราบสาเหตุ</translation>
    </message>
    <message>
        <source>Sending Program...</source>
        <translation>กำลังส่งรายการ...</translation>
    </message>
    <message>
        <source>Completed data converting!</source>
        <translation>แปลงข้อมูลเสร็จสิ้น!</translation>
    </message>
    <message>
        <source>Sending correct time command</source>
        <translation>ส่งคำสั่งตั้งเวลา</translation>
    </message>
    <message>
        <source>Send Ping command</source>
        <translation>ส่งคำสั่ง Ping</translation>
    </message>
    <message>
        <source>Send parameter data</source>
        <translation>ส่งข้อมูลพารามิเตอร์</translation>
    </message>
    <message>
        <source>Send reset command</source>
        <translation>ส่งคำสั่งรีเซ็ต</translation>
    </message>
    <message>
        <source>Send turn on command</source>
        <translation>ส่งคำสั่งเปิดจอ</translation>
    </message>
    <message>
        <source>Send turn off command</source>
        <translation>ส่งคำสั่งปิดจอ</translation>
    </message>
    <message>
        <source>Send format command</source>
        <translation>ส่งคำสั่งฟอร์แมต</translation>
    </message>
    <message>
        <source>Send lock screen command</source>
        <translation>ส่งคำสั่งล็อกหน้าจอ</translation>
    </message>
    <message>
        <source>Send unlock screen command</source>
        <translation>ส่งคำสั่งปลดล็อกหน้าจอ</translation>
    </message>
    <message>
        <source>Send lock program command</source>
        <translation>ส่งคำสั่งล็อกรายการ</translation>
    </message>
    <message>
        <source>Send unlock program command</source>
        <translation>ส่งคำสั่งปลดล็อกรายการ</translation>
    </message>
    <message>
        <source>Send %s of the program data</source>
        <translation>ส่งข้อมูลรายการของ %s</translation>
    </message>
    <message>
        <source>Send program data</source>
        <translation>ส่งข้อมูลรายการ</translation>
    </message>
    <message>
        <source>Converting the program data</source>
        <translation>กำลังแปลงข้อมูลรายการ</translation>
    </message>
    <message>
        <source>Completed program data converting</source>
        <translation>แปลงข้อมูลรายการเสร็จสิ้น</translation>
    </message>
    <message>
        <source>Establishing the communication of the controller</source>
        <translation>กำลังเชื่อมต่อการสื่อสารกับตัวควบคุม</translation>
    </message>
    <message>
        <source>Check the current firmware version</source>
        <translation>ตรวจสอบเวอร์ชันเฟิร์มแวร์ปัจจุบัน</translation>
    </message>
    <message>
        <source>Open the serial port (%s) failed!</source>
        <translation>เปิดพอร์ตอนุกรม (%s) ไม่สำเร็จ!</translation>
    </message>
    <message>
        <source>Connected to the screen(IP: %s) failed!</source>
        <translation>เชื่อมต่อหน้าจอ (IP: %s) ไม่สำเร็จ!</translation>
    </message>
    <message>
        <source>Nothing to send</source>
        <translation>ไม่มีข้อมูลที่จะส่ง</translation>
    </message>
    <message>
        <source>No transport serves the send mode of this screen</source>
        <translation>ไม่มีช่องทางสื่อสารที่รองรับโหมดการส่งของหน้าจอนี้</translation>
    </message>
    <message>
        <source>The controller command is not supported</source>
        <translation>ตัวควบคุมไม่รองรับคำสั่งนี้</translation>
    </message>
    <message>
        <source>The screen is not in the screen list, nothing was sent!</source>
        <translation>หน้าจอไม่อยู่ในรายการหน้าจอ จึงไม่ได้ส่งสิ่งใด!</translation>
    </message>
    <message>
        <source>Is to the LED communication, please try again later!</source>
        <translation>กำลังสื่อสารกับจอ LED โปรดลองอีกครั้งภายหลัง!</translation>
    </message>
    <message>
        <source>The screen is not selected under the current program, please re-select the program you want to send then send!</source>
        <translation>ยังไม่ได้เลือกหน้าจอสำหรับรายการปัจจุบัน โปรดเลือกรายการที่ต้องการส่งใหม่แล้วส่งอีกครั้ง!</translation>
    </message>
    <message>
        <source>Program selected by the screen is blank, please re-edit before sending!</source>
        <translation>รายการที่เลือกสำหรับหน้าจอว่างเปล่า โปรดแก้ไขก่อนส่ง!</translation>
    </message>
    <message>
        <source>The program information is empty, please re-edit before sending!</source>
        <translation>ข้อมูลรายการว่างเปล่า โปรดแก้ไขก่อนส่ง!</translation>
    </message>
    <message>
        <source>Reset controller on-screen reference information will be deleted all programs, clear timer switches to restore the maximum brightness, continue?</source>
        <translation>การรีเซ็ตพารามิเตอร์หน้าจอของตัวควบคุมจะลบรายการทั้งหมด ล้างการตั้งเวลาเปิด/ปิด และคืนค่าความสว่างสูงสุด ต้องการดำเนินการต่อหรือไม่?</translation>
    </message>
    <message>
        <source>System reset will delete all the parameters of the controller information and program information, continue?</source>
        <translation>การรีเซ็ตระบบจะลบข้อมูลพารามิเตอร์และข้อมูลรายการทั้งหมดของตัวควบคุม ต้องการดำเนินการต่อหรือไม่?</translation>
    </message>
    <message>
        <source>System reset will format the controller information and program information, continue?</source>
        <translation>การรีเซ็ตระบบจะฟอร์แมตข้อมูลตัวควบคุมและข้อมูลรายการ ต้องการดำเนินการต่อหรือไม่?</translation>
    </message>
    <message>
        <source>Booting the controller(%d Second)</source>
        <translation>กำลังบูตตัวควบคุม (%d วินาที)</translation>
    </message>
    <message>
        <source>Display copyright information</source>
        <translation>แสดงข้อมูลลิขสิทธิ์</translation>
    </message>
    <message>
        <source>The status log could not be written: %1</source>
        <translation>ไม่สามารถเขียนบันทึกสถานะได้: %1</translation>
    </message>
    <message>
        <source>Maximum pixels:</source>
        <translation>พิกเซลสูงสุด:</translation>
    </message>
    <message>
        <source>   Single-color</source>
        <translation>   สีเดียว</translation>
    </message>
    <message>
        <source>   Two-colors</source>
        <translation>   สองสี</translation>
    </message>
    <message>
        <source>   Three-colors</source>
        <translation>   สามสี</translation>
    </message>
    <message>
        <source> dots</source>
        <translation> จุด</translation>
    </message>
    <message>
        <source>Display Mode:</source>
        <translation>โหมดการแสดงผล:</translation>
    </message>
    <message>
        <source>Communication interface: RS232/RS485</source>
        <translation>อินเทอร์เฟซการสื่อสาร: RS232/RS485</translation>
    </message>
    <message>
        <source>Communication interface: RS232/RS485/100M Network</source>
        <translation>อินเทอร์เฟซการสื่อสาร: RS232/RS485/เครือข่าย 100M</translation>
    </message>
    <message>
        <source>Communication interface: RS232/RS485/100M Network/WiFi</source>
        <translation>อินเทอร์เฟซการสื่อสาร: RS232/RS485/เครือข่าย 100M/WiFi</translation>
    </message>
    <message>
        <source>Sensors: Temperature/Humidity</source>
        <translation>เซ็นเซอร์: อุณหภูมิ/ความชื้น</translation>
    </message>
    <message>
        <source>Timer support</source>
        <translation>รองรับตัวตั้งเวลา</translation>
    </message>
    <message>
        <source>Support full-screen test</source>
        <translation>รองรับการทดสอบเต็มจอ</translation>
    </message>
    <message>
        <source>No file name</source>
        <translation>ไม่มีชื่อไฟล์</translation>
    </message>
    <message>
        <source>%1 was not saved: the file there could not be read and is kept as it is.</source>
        <translation>ไม่ได้บันทึก %1: ไม่สามารถอ่านไฟล์ที่มีอยู่ได้ จึงคงไว้ตามเดิม</translation>
    </message>
    <message>
        <source>%1 could not be saved: %2</source>
        <translation>ไม่สามารถบันทึก %1 ได้: %2</translation>
    </message>
    <message>
        <source>%1 could not be read and was renamed to %2; defaults are used in its place.</source>
        <translation>ไม่สามารถอ่าน %1 ได้ จึงเปลี่ยนชื่อเป็น %2 และใช้ค่าเริ่มต้นแทน</translation>
    </message>
    <message>
        <source>%1 could not be read; defaults are used in its place and the file is kept as it is.</source>
        <translation>ไม่สามารถอ่าน %1 ได้ จึงใช้ค่าเริ่มต้นแทนและคงไฟล์ไว้ตามเดิม</translation>
    </message>
    <message>
        <source>%1 could not be opened: %2</source>
        <translation>ไม่สามารถเปิด %1 ได้: %2</translation>
    </message>
    <message>
        <source>The folder %1 could not be created; the documents are kept in memory only.</source>
        <translation>ไม่สามารถสร้างโฟลเดอร์ %1 ได้ เอกสารจะถูกเก็บไว้ในหน่วยความจำเท่านั้น</translation>
    </message>
    <message>
        <source>The program document %1 of screen %2 was not found; a new one is made.</source>
        <translation>ไม่พบเอกสารรายการ %1 ของหน้าจอ %2 จึงสร้างขึ้นใหม่</translation>
    </message>
    <message>
        <source>The programs of screen %1 could not be saved: it has no program document.</source>
        <translation>ไม่สามารถบันทึกรายการของหน้าจอ %1 ได้: หน้าจอนี้ไม่มีเอกสารรายการ</translation>
    </message>
    <message>
        <source>The program %1 does not exist.</source>
        <translation>ไม่มีรายการ %1</translation>
    </message>
    <message>
        <source>The zone %1 of the program %2 does not exist.</source>
        <translation>ไม่มีโซน %1 ในรายการ %2</translation>
    </message>
    <message>
        <source>The position or size of the zone "%1" is out of range.</source>
        <translation>ตำแหน่งหรือขนาดของโซน "%1" อยู่นอกช่วง</translation>
    </message>
    <message>
        <source>The zone "%1" is too large.</source>
        <translation>โซน "%1" ใหญ่เกินไป</translation>
    </message>
    <message>
        <source>The screen has more dynamic zones than the controller can take.</source>
        <translation>หน้าจอมีโซนไดนามิกมากกว่าที่ตัวควบคุมรองรับได้</translation>
    </message>
    <message>
        <source>The content of the dynamic zone "%1" is too large to be sent.</source>
        <translation>เนื้อหาของโซนไดนามิก "%1" ใหญ่เกินกว่าจะส่งได้</translation>
    </message>
    <message>
        <source>The dynamic zones of the screen hold too much content to be sent at once.</source>
        <translation>โซนไดนามิกของหน้าจอมีเนื้อหามากเกินกว่าจะส่งในครั้งเดียว</translation>
    </message>
    <message>
        <source>The screen %1 does not exist.</source>
        <translation>ไม่มีหน้าจอ %1</translation>
    </message>
    <message>
        <source>The zone "%1" has no file %2.</source>
        <translation>โซน "%1" ไม่มีไฟล์ %2</translation>
    </message>
    <message>
        <source>The page %1 cannot be sent: the controller numbers at most 256 pages.</source>
        <translation>ไม่สามารถส่งหน้า %1 ได้: ตัวควบคุมรองรับได้สูงสุด 256 หน้า</translation>
    </message>
    <message>
        <source>The text of the page %1 is too long to be sent.</source>
        <translation>ข้อความของหน้า %1 ยาวเกินกว่าจะส่งได้</translation>
    </message>
    <message>
        <source>The start logo does not fit the screen.</source>
        <translation>โลโก้เริ่มต้นมีขนาดไม่พอดีกับหน้าจอ</translation>
    </message>
    <message>
        <source>The picture file cannot be read.</source>
        <translation>ไม่สามารถอ่านไฟล์รูปภาพได้</translation>
    </message>
    <message>
        <source>The picture file is not a BMP picture.</source>
        <translation>ไฟล์รูปภาพไม่ใช่รูปภาพ BMP</translation>
    </message>
    <message>
        <source>The picture file's header is damaged.</source>
        <translation>ส่วนหัวของไฟล์รูปภาพเสียหาย</translation>
    </message>
    <message>
        <source>The picture is too large.</source>
        <translation>รูปภาพใหญ่เกินไป</translation>
    </message>
    <message>
        <source>The picture file's pixel data is damaged.</source>
        <translation>ข้อมูลพิกเซลของไฟล์รูปภาพเสียหาย</translation>
    </message>
    <message>
        <source>The picture file uses a compression that is not supported.</source>
        <translation>ไฟล์รูปภาพใช้การบีบอัดที่ไม่รองรับ</translation>
    </message>
    <message>
        <source>The picture file's colour depth is not supported.</source>
        <translation>ไม่รองรับความลึกสีของไฟล์รูปภาพ</translation>
    </message>
    <message>
        <source>The picture file's colour table is damaged.</source>
        <translation>ตารางสีของไฟล์รูปภาพเสียหาย</translation>
    </message>
    <message>
        <source>The picture file is shorter than its header says.</source>
        <translation>ไฟล์รูปภาพสั้นกว่าที่ส่วนหัวระบุ</translation>
    </message>
    <message>
        <source>The picture file cannot be opened.</source>
        <translation>ไม่สามารถเปิดไฟล์รูปภาพได้</translation>
    </message>
    <message>
        <source>The picture file cannot be decoded.</source>
        <translation>ไม่สามารถถอดรหัสไฟล์รูปภาพได้</translation>
    </message>
    <message>
        <source>The file is not a BMP or JPEG picture.</source>
        <translation>ไฟล์นี้ไม่ใช่รูปภาพ BMP หรือ JPEG</translation>
    </message>
    <message>
        <source>The program %1 cannot be named for the controller: at most 1000 programs are possible.</source>
        <translation>ไม่สามารถตั้งชื่อรายการ %1 สำหรับตัวควบคุมได้: มีรายการได้สูงสุด 1000 รายการ</translation>
    </message>
    <message>
        <source>The program %1 has an unknown program type %2.</source>
        <translation>รายการ %1 มีประเภทรายการ %2 ที่ไม่รู้จัก</translation>
    </message>
    <message>
        <source>The play length of the program "%1" is out of range.</source>
        <translation>ระยะเวลาเล่นของรายการ "%1" อยู่นอกช่วง</translation>
    </message>
    <message>
        <source>The play dates of the program "%1" are out of range.</source>
        <translation>วันที่เล่นของรายการ "%1" อยู่นอกช่วง</translation>
    </message>
    <message>
        <source>The program "%1" has too many play periods.</source>
        <translation>รายการ "%1" มีช่วงเวลาเล่นมากเกินไป</translation>
    </message>
    <message>
        <source>The play periods of the program "%1" are out of range.</source>
        <translation>ช่วงเวลาเล่นของรายการ "%1" อยู่นอกช่วง</translation>
    </message>
    <message>
        <source>The border width of the program "%1" is out of range.</source>
        <translation>ความกว้างกรอบของรายการ "%1" อยู่นอกช่วง</translation>
    </message>
    <message>
        <source>The border of the program "%1" cannot be packed for a row unit of %2 pixels.</source>
        <translation>ไม่สามารถแพ็กกรอบของรายการ "%1" สำหรับหน่วยแถว %2 พิกเซลได้</translation>
    </message>
    <message>
        <source>The border picture "%1" of the program "%2" cannot be read.</source>
        <translation>ไม่สามารถอ่านรูปกรอบ "%1" ของรายการ "%2" ได้</translation>
    </message>
    <message>
        <source>The file "%1" cannot be read.</source>
        <translation>ไม่สามารถอ่านไฟล์ "%1" ได้</translation>
    </message>
    <message>
        <source>The file "%1" is damaged.</source>
        <translation>ไฟล์ "%1" เสียหาย</translation>
    </message>
    <message>
        <source>A program can only be converted on the main thread.</source>
        <translation>แปลงรายการได้เฉพาะในเธรดหลักเท่านั้น</translation>
    </message>
    <message>
        <source>The screen "%1" has no program document.</source>
        <translation>หน้าจอ "%1" ไม่มีเอกสารรายการ</translation>
    </message>
    <message>
        <source>The program "%1" has more zones than the controller can take.</source>
        <translation>รายการ "%1" มีโซนมากกว่าที่ตัวควบคุมรองรับได้</translation>
    </message>
    <message>
        <source>The program "%1" is too large.</source>
        <translation>รายการ "%1" ใหญ่เกินไป</translation>
    </message>
    <message>
        <source>The text "%1" of the zone "%2" is too large for the controller's font.</source>
        <translation>ข้อความ "%1" ของโซน "%2" ใหญ่เกินไปสำหรับฟอนต์ของตัวควบคุม</translation>
    </message>
    <message>
        <source>The zone "%1" has more pages than the controller can take.</source>
        <translation>โซน "%1" มีหน้ามากกว่าที่ตัวควบคุมรองรับได้</translation>
    </message>
    <message>
        <source>The screen was not found.</source>
        <translation>ไม่พบหน้าจอ</translation>
    </message>
    <message>
        <source>The program was not found.</source>
        <translation>ไม่พบรายการ</translation>
    </message>
    <message>
        <source>The zone was not found.</source>
        <translation>ไม่พบโซน</translation>
    </message>
    <message>
        <source>The controller name "%1" must be at most 8 printable characters.</source>
        <translation>ชื่อตัวควบคุม "%1" ต้องมีอักขระที่พิมพ์ได้ไม่เกิน 8 ตัว</translation>
    </message>
    <message>
        <source>The line blanking value %1 is not valid.</source>
        <translation>ค่าการปิดแถว %1 ไม่ถูกต้อง</translation>
    </message>
    <message>
        <source>The scan item position %1 cannot be sent.</source>
        <translation>ไม่สามารถส่งตำแหน่งรายการสแกน %1 ได้</translation>
    </message>
    <message>
        <source>The font type "%1" is not valid.</source>
        <translation>ชนิดฟอนต์ "%1" ไม่ถูกต้อง</translation>
    </message>
    <message>
        <source>The font number %1 is not valid.</source>
        <translation>หมายเลขฟอนต์ %1 ไม่ถูกต้อง</translation>
    </message>
    <message>
        <source>The font size %1 x %2 is not valid.</source>
        <translation>ขนาดฟอนต์ %1 x %2 ไม่ถูกต้อง</translation>
    </message>
    <message>
        <source>The font encoding %1 is not valid.</source>
        <translation>การเข้ารหัสฟอนต์ %1 ไม่ถูกต้อง</translation>
    </message>
    <message>
        <source>The font file is too large.</source>
        <translation>ไฟล์ฟอนต์ใหญ่เกินไป</translation>
    </message>
    <message>
        <source>The name is empty.</source>
        <translation>ชื่อว่างเปล่า</translation>
    </message>
    <message>
        <source>The name "%1" is longer than %2 characters.</source>
        <translation>ชื่อ "%1" ยาวเกิน %2 อักขระ</translation>
    </message>
    <message>
        <source>The name "%1" holds a character that cannot be sent.</source>
        <translation>ชื่อ "%1" มีอักขระที่ส่งไม่ได้</translation>
    </message>
    <message>
        <source>The year %1 cannot be sent.</source>
        <translation>ไม่สามารถส่งปี %1 ได้</translation>
    </message>
    <message>
        <source>The time value %1 cannot be sent.</source>
        <translation>ไม่สามารถส่งค่าเวลา %1 ได้</translation>
    </message>
    <message>
        <source>The password is longer than 6 characters.</source>
        <translation>รหัสผ่านยาวเกิน 6 อักขระ</translation>
    </message>
    <message>
        <source>The password holds a character that cannot be sent.</source>
        <translation>รหัสผ่านมีอักขระที่ส่งไม่ได้</translation>
    </message>
    <message>
        <source>The file "%1" does not exist.</source>
        <translation>ไม่มีไฟล์ "%1"</translation>
    </message>
    <message>
        <source>The file "%1" cannot be read: %2</source>
        <translation>ไม่สามารถอ่านไฟล์ "%1" ได้: %2</translation>
    </message>
    <message>
        <source>The brightness time "%1" is not a time of day.</source>
        <translation>เวลาความสว่าง "%1" ไม่ใช่เวลาที่ถูกต้อง</translation>
    </message>
    <message>
        <source>The power time "%1" is not a time of day.</source>
        <translation>เวลาเปิด/ปิดจอ "%1" ไม่ใช่เวลาที่ถูกต้อง</translation>
    </message>
    <message>
        <source>IP address</source>
        <translation>ที่อยู่ IP</translation>
    </message>
    <message>
        <source>subnet mask</source>
        <translation>ซับเน็ตมาสก์</translation>
    </message>
    <message>
        <source>gateway</source>
        <translation>เกตเวย์</translation>
    </message>
    <message>
        <source>server IP address</source>
        <translation>ที่อยู่ IP ของเซิร์ฟเวอร์</translation>
    </message>
    <message>
        <source>The %1 "%2" is not a valid address.</source>
        <translation>%1 "%2" ไม่ใช่ที่อยู่ที่ถูกต้อง</translation>
    </message>
    <message>
        <source>The port %1 is not valid.</source>
        <translation>พอร์ต %1 ไม่ถูกต้อง</translation>
    </message>
    <message>
        <source>The server access password must be at most 8 printable characters.</source>
        <translation>รหัสผ่านเข้าถึงเซิร์ฟเวอร์ต้องมีอักขระที่พิมพ์ได้ไม่เกิน 8 ตัว</translation>
    </message>
    <message>
        <source>The heartbeat interval %1 is not valid.</source>
        <translation>ช่วงเวลาฮาร์ตบีต %1 ไม่ถูกต้อง</translation>
    </message>
    <message>
        <source>The network id must be at most 12 printable characters.</source>
        <translation>รหัสเครือข่ายต้องมีอักขระที่พิมพ์ได้ไม่เกิน 12 ตัว</translation>
    </message>
    <message>
        <source>The network id "%1" must be at most 12 printable characters.</source>
        <translation>รหัสเครือข่าย "%1" ต้องมีอักขระที่พิมพ์ได้ไม่เกิน 12 ตัว</translation>
    </message>
    <message>
        <source>The file is %1 bytes long, more than the %2 bytes one transfer can carry.</source>
        <translation>ไฟล์ยาว %1 ไบต์ เกิน %2 ไบต์ที่การส่งหนึ่งครั้งรองรับได้</translation>
    </message>
    <message>
        <source>The MAC address "%1" is not six hexadecimal pairs.</source>
        <translation>ที่อยู่ MAC "%1" ไม่ใช่เลขฐานสิบหก 6 คู่</translation>
    </message>
    <message>
        <source>Please select a screen in the project tree first.</source>
        <translation>โปรดเลือกหน้าจอในแผนผังโครงการก่อน</translation>
    </message>
    <message>
        <source>Kestrova 2016</source>
        <translation>Kestrova 2016</translation>
    </message>
    <message>
        <source>Screen "%1": the program waits for the controller to confirm "%2" before it exits.</source>
        <translation>หน้าจอ "%1": โปรแกรมจะรอให้ตัวควบคุมยืนยัน "%2" ก่อนออก</translation>
    </message>
    <message>
        <source>Screen "%1": the controller did not confirm "%2" before the program closed, so whether it carried it out is unknown. The program keeps the screen's settings as they were: check them at the screen the next time you connect to it, and send "%2" again if needed.</source>
        <translation>หน้าจอ "%1": ตัวควบคุมไม่ได้ยืนยัน "%2" ก่อนปิดโปรแกรม จึงไม่ทราบว่าได้ดำเนินการแล้วหรือไม่ โปรแกรมคงการตั้งค่าของหน้าจอไว้ตามเดิม: โปรดตรวจสอบที่หน้าจอเมื่อเชื่อมต่อครั้งถัดไป และส่ง "%2" อีกครั้งหากจำเป็น</translation>
    </message>
    <message>
        <source>Cluster send management</source>
        <translation>จัดการการส่งแบบกลุ่ม</translation>
    </message>
    <message>
        <source>Send Program</source>
        <translation>ส่งโปรแกรม</translation>
    </message>
    <message>
        <source>For the selected controller sends the selected Command</source>
        <translation>ส่งคำสั่งที่เลือกไปยังตัวควบคุมที่เลือก</translation>
    </message>
    <message>
        <source>Communication state view</source>
        <translation>สถานะการสื่อสาร</translation>
    </message>
    <message>
        <source>Timer switch and brightness adjustment</source>
        <translation>ตั้งเวลาเปิด/ปิดและปรับความสว่าง</translation>
    </message>
    <message>
        <source>Sending list</source>
        <translation>รายการส่ง</translation>
    </message>
    <message>
        <source>发送命令类型</source>
        <translation>ชนิดคำสั่งที่ส่ง</translation>
    </message>
    <message>
        <source>Send the command types</source>
        <translation>ชนิดของคำสั่งที่จะส่ง</translation>
    </message>
    <message>
        <source>DateTime</source>
        <translation>วันที่และเวลา</translation>
    </message>
    <message>
        <source>Screen Name</source>
        <translation>ชื่อหน้าจอ</translation>
    </message>
    <message>
        <source>Sending Status</source>
        <translation>สถานะการส่ง</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>ความคืบหน้า</translation>
    </message>
    <message>
        <source>正在通讯工程中，通讯完毕后才能关闭该窗口！</source>
        <translation>กำลังสื่อสารอยู่ ปิดหน้าต่างนี้ได้เมื่อการสื่อสารเสร็จสิ้นแล้ว!</translation>
    </message>
    <message>
        <source>       The mode 'Screen timer setting' and 'Brightness adjustment' of the parameters corresponding to the display can not immediately see the current state of the state can only be used to save the current settings. To see the current status, in the 'Screen timer setting' or 'Brightness adjustment' window view.</source>
        <translation>       ค่า 'ตั้งเวลาเปิด/ปิดจอ' และ 'ปรับความสว่าง' ในแท็บนี้ใช้บันทึกการตั้งค่าเท่านั้น ไม่แสดงสถานะปัจจุบันของจอ หากต้องการดูสถานะปัจจุบัน ให้เปิดหน้าต่าง 'ตั้งเวลาเปิด/ปิดจอ' หรือ 'ปรับความสว่าง'</translation>
    </message>
    <message>
        <source>The screens %1 had no identity of their own in the screen list (a copied record shares the one of its original); each was given a new one.</source>
        <translation>หน้าจอ %1 ไม่มีรหัสประจำตัวของตนเองในรายการหน้าจอ (ระเบียนที่คัดลอกมาใช้รหัสเดียวกับต้นฉบับ) แต่ละหน้าจอได้รับรหัสใหม่แล้ว</translation>
    </message>
    <message>
        <source>The screens %1 kept their programs in the program file of a screen before them; each now keeps a copy of those programs in a file of its own.</source>
        <translation>หน้าจอ %1 เก็บรายการไว้ในไฟล์รายการของหน้าจอที่อยู่ก่อนหน้า ตอนนี้แต่ละหน้าจอเก็บสำเนาของรายการเหล่านั้นไว้ในไฟล์ของตนเอง</translation>
    </message>
    <message>
        <source>The screens %1 keep their programs in the program file of a screen before them, and a copy of those programs could not be made in a file of their own (%2). They show the same programs as before, and nothing done to them changes the other screen's file. The copy is made when a change to their programs can be saved, or at a later start.</source>
        <translation>หน้าจอ %1 เก็บรายการไว้ในไฟล์รายการของหน้าจอที่อยู่ก่อนหน้า และไม่สามารถสร้างสำเนาของรายการเหล่านั้นในไฟล์ของตนเองได้ (%2) หน้าจอเหล่านี้แสดงรายการเดิมเหมือนก่อนหน้า และสิ่งที่ทำกับหน้าจอเหล่านี้จะไม่เปลี่ยนไฟล์ของหน้าจออื่น สำเนาจะถูกสร้างเมื่อสามารถบันทึกการเปลี่ยนแปลงรายการได้ หรือเมื่อเริ่มโปรแกรมครั้งถัดไป</translation>
    </message>
    <message>
        <source>The shared programs %1 are not shared with the copied screens that hold them; there they are now programs of their own.</source>
        <translation>รายการที่แชร์ %1 ไม่ได้แชร์กับหน้าจอที่คัดลอกมาซึ่งมีรายการเหล่านั้นอยู่ บนหน้าจอเหล่านั้นตอนนี้เป็นรายการของหน้าจอเอง</translation>
    </message>
    <message>
        <source>The programs of screen %1 were not saved: the screen %2 still keeps its programs in %3, and a copy of them could not be made in a file of its own (%4). The change is shown but not saved; it is saved with a later change once that copy can be made.</source>
        <translation>ไม่ได้บันทึกรายการของหน้าจอ %1: หน้าจอ %2 ยังเก็บรายการไว้ใน %3 และไม่สามารถสร้างสำเนาของรายการเหล่านั้นในไฟล์ของตนเองได้ (%4) การเปลี่ยนแปลงแสดงอยู่แต่ยังไม่ได้บันทึก และจะถูกบันทึกพร้อมการเปลี่ยนแปลงครั้งถัดไปเมื่อสามารถสร้างสำเนานั้นได้</translation>
    </message>
    <message>
        <source>the screens %1 and %2 each wait for the other's program file</source>
        <translation>หน้าจอ %1 และ %2 ต่างรอไฟล์รายการของอีกฝ่าย</translation>
    </message>
    <message>
        <source>The program document %1 of screen %2 does not fit the screen's new parameters and was not set aside: the screen %3 still keeps its programs in it, and a copy of them could not be made in a file of its own (%4). The screen keeps the document.</source>
        <translation>เอกสารรายการ %1 ของหน้าจอ %2 ไม่เข้ากับพารามิเตอร์ใหม่ของหน้าจอแต่ไม่ได้แยกเก็บ: หน้าจอ %3 ยังเก็บรายการไว้ในเอกสารนี้ และไม่สามารถสร้างสำเนาของรายการเหล่านั้นในไฟล์ของตนเองได้ (%4) หน้าจอจึงใช้เอกสารนี้ต่อไป</translation>
    </message>
    <message>
        <source>The zone "%1" (%2 x %3) is not converted: laying out and drawing its pages took more than %4 ms of processor time.</source>
        <translation>โซน "%1" (%2 x %3) ไม่ถูกแปลง: การจัดวางและการวาดหน้าของโซนใช้เวลาโปรเซสเซอร์เกิน %4 มิลลิวินาที</translation>
    </message>
    <message>
        <source>The preview stopped looking for a page that lights: laying out and drawing its pages took more than %1 ms of processor time.</source>
        <translation>การแสดงตัวอย่างหยุดค้นหาหน้าที่สว่าง: การจัดวางและการวาดหน้าใช้เวลาโปรเซสเซอร์เกิน %1 มิลลิวินาที</translation>
    </message>
    <message>
        <source>X</source>
        <translation>X</translation>
    </message>
    <message>
        <source>Y</source>
        <translation>Y</translation>
    </message>
    <message>
        <source>Send dynamci area data</source>
        <translation>ส่งข้อมูลโซนไดนามิก</translation>
    </message>
    <message>
        <source>Set the class 2 dynamic area properties</source>
        <translation>ตั้งค่าคุณสมบัติของโซนไดนามิกประเภท 2</translation>
    </message>
    <message>
        <source>Update the Class 2 dynamic area of this page data</source>
        <translation>อัปเดตข้อมูลหน้านี้ของโซนไดนามิกประเภท 2</translation>
    </message>
    <message>
        <source>Delete screen the Class 2 dynamic area this page data</source>
        <translation>ลบข้อมูลหน้านี้ของโซนไดนามิกประเภท 2 ออกจากจอ</translation>
    </message>
    <message>
        <source>Update current page information of the area</source>
        <translation>อัปเดตข้อมูลหน้าปัจจุบันของโซน</translation>
    </message>
    <message>
        <source>Please select a Class 2 dynamic area of this screen first.</source>
        <translation>โปรดเลือกโซนไดนามิกประเภท 2 ของจอนี้ก่อน</translation>
    </message>
    <message>
        <source>Please choose a picture for the Class 2 dynamic area first.</source>
        <translation>โปรดเลือกรูปภาพสำหรับโซนไดนามิกประเภท 2 ก่อน</translation>
    </message>
    <message>
        <source>Zones Options</source>
        <translation>ตัวเลือกโซน</translation>
    </message>
    <message>
        <source>The help file %1 is not installed.</source>
        <translation>ไม่ได้ติดตั้งไฟล์วิธีใช้ %1</translation>
    </message>
    <message>
        <source>The help file %1 could not be opened.</source>
        <translation>ไม่สามารถเปิดไฟล์วิธีใช้ %1</translation>
    </message>
    <message>
        <source>发送当前节目</source>
        <translation>ส่งรายการปัจจุบัน</translation>
    </message>
    <message>
        <source>生成节目测试</source>
        <translation>ทดสอบการสร้างรายการ</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>ใช่</translation>
    </message>
    <message>
        <source>No</source>
        <translation>ไม่</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>บันทึก</translation>
    </message>
    <message>
        <source>Start</source>
        <comment>beginning or end of a period</comment>
        <translation>เริ่มต้น</translation>
    </message>
    <message>
        <source>Normal</source>
        <comment>state: working properly</comment>
        <translation>ปกติ</translation>
    </message>
    <message>
        <source>Static</source>
        <comment>scanning mode</comment>
        <translation>คงที่</translation>
    </message>
    <message>
        <source>Increase</source>
        <translation>เพิ่ม</translation>
    </message>
    <message>
        <source>Decrease</source>
        <translation>ลด</translation>
    </message>
    <message>
        <source>Screen timer setting</source>
        <translation>ตั้งเวลาเปิด/ปิดจอ</translation>
    </message>
    <message>
        <source>Set timing on/off</source>
        <translation>ตั้งเวลาเปิด/ปิด</translation>
    </message>
    <message>
        <source>Cancel timing on/off</source>
        <translation>ยกเลิกตั้งเวลาเปิด/ปิด</translation>
    </message>
    <message>
        <source>Timing Set</source>
        <translation>การตั้งเวลา</translation>
    </message>
    <message>
        <source>Each two time group</source>
        <translation>กลุ่มเวลาสองกลุ่มใด ๆ</translation>
    </message>
    <message>
        <source>can not be nested</source>
        <translation>ต้องไม่ซ้อนกัน</translation>
    </message>
    <message>
        <source>Boot time is not greater than the off time, please re-edit!</source>
        <translation>เวลาเปิดต้องไม่เกินเวลาปิด โปรดแก้ไขใหม่!</translation>
    </message>
    <message>
        <source>Off time can not be less than the boot time, please re-edit!</source>
        <translation>เวลาปิดต้องไม่น้อยกว่าเวลาเปิด โปรดแก้ไขใหม่!</translation>
    </message>
    <message>
        <source>The group regular set-up time can not be greater than the time set under the group, please re-edit!</source>
        <translation>เวลาของกลุ่มก่อนหน้าต้องไม่เกินเวลาของกลุ่มถัดไป โปรดแก้ไขใหม่!</translation>
    </message>
    <message>
        <source>The group regular set - up time can not be greater than the time set under the group, please re - edit!</source>
        <translation>เวลาของกลุ่มก่อนหน้าต้องไม่เกินเวลาของกลุ่มนี้ โปรดแก้ไขใหม่!</translation>
    </message>
    <message>
        <source>Sending timing on/off command</source>
        <translation>ส่งคำสั่งตั้งเวลาเปิด/ปิด</translation>
    </message>
    <message>
        <source>Sending cancel timing on/off command</source>
        <translation>ส่งคำสั่งยกเลิกตั้งเวลาเปิด/ปิด</translation>
    </message>
    <message>
        <source>Brightness adjustment</source>
        <translation>ปรับความสว่าง</translation>
    </message>
    <message>
        <source>Manual adjustment</source>
        <translation>ปรับเอง</translation>
    </message>
    <message>
        <source>Timer adjustment</source>
        <translation>ปรับตามเวลา</translation>
    </message>
    <message>
        <source>Dark(1) </source>
        <translation>มืด(1) </translation>
    </message>
    <message>
        <source>Bright(16)</source>
        <translation>สว่าง(16)</translation>
    </message>
    <message>
        <source>Setup</source>
        <translation>ตั้งค่า</translation>
    </message>
    <message>
        <source>Send brightness adjustment command</source>
        <translation>ส่งคำสั่งปรับความสว่าง</translation>
    </message>
    <message>
        <source>Old Password</source>
        <translation>รหัสผ่านเดิม</translation>
    </message>
    <message>
        <source>New Password</source>
        <translation>รหัสผ่านใหม่</translation>
    </message>
    <message>
        <source>New password confirmation</source>
        <translation>ยืนยันรหัสผ่านใหม่</translation>
    </message>
    <message>
        <source>A password of 6 digits or letters protects the controller: once it is set, the program talks to the controller only with it.</source>
        <translation>รหัสผ่านตัวเลขหรือตัวอักษร 6 ตัวปกป้องตัวควบคุม: เมื่อตั้งแล้ว โปรแกรมจะสื่อสารกับตัวควบคุมด้วยรหัสนี้เท่านั้น</translation>
    </message>
    <message>
        <source>Delete password</source>
        <translation>ลบรหัสผ่าน</translation>
    </message>
    <message>
        <source>Set password</source>
        <translation>ตั้งรหัสผ่าน</translation>
    </message>
    <message>
        <source>Password must be %d digits</source>
        <translation>รหัสผ่านต้องมี %d หลัก</translation>
    </message>
    <message>
        <source>Set a new password can not be empty!</source>
        <translation>รหัสผ่านใหม่ต้องไม่ว่าง!</translation>
    </message>
    <message>
        <source>Enter the new password twice inconsistent, re-enter new password</source>
        <translation>รหัสผ่านใหม่ที่ป้อนสองครั้งไม่ตรงกัน โปรดป้อนรหัสผ่านใหม่อีกครั้ง</translation>
    </message>
    <message>
        <source>Enter the password</source>
        <translation>ป้อนรหัสผ่าน</translation>
    </message>
    <message>
        <source>The controller does not set a password, the controller switches to communicate with the normal mode?</source>
        <translation>ตัวควบคุมไม่ได้ตั้งรหัสผ่าน จะเปลี่ยนไปสื่อสารในโหมดปกติหรือไม่?</translation>
    </message>
    <message>
        <source>Controller has been set over the password, please use the encryption mode communication, and the need for a password.</source>
        <translation>ตัวควบคุมตั้งรหัสผ่านไว้แล้ว โปรดสื่อสารในโหมดเข้ารหัสและป้อนรหัสผ่าน</translation>
    </message>
    <message>
        <source>The password system password is inconsistent with the controller, modify the system password and then try to communicate!</source>
        <translation>รหัสผ่านในโปรแกรมไม่ตรงกับตัวควบคุม โปรดแก้ไขรหัสผ่านในโปรแกรมแล้วลองสื่อสารอีกครั้ง!</translation>
    </message>
    <message>
        <source>Firmware Name</source>
        <translation>ชื่อเฟิร์มแวร์</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>เวอร์ชัน</translation>
    </message>
    <message>
        <source>Modified Time</source>
        <translation>เวลาที่แก้ไข</translation>
    </message>
    <message>
        <source>Controller Type</source>
        <translation>ชนิดตัวควบคุม</translation>
    </message>
    <message>
        <source>Restore the Factory settings</source>
        <translation>คืนค่าการตั้งค่าจากโรงงาน</translation>
    </message>
    <message>
        <source>Check the Firmware</source>
        <translation>ตรวจสอบเฟิร์มแวร์</translation>
    </message>
    <message>
        <source>Firmware Update</source>
        <translation>อัปเดตเฟิร์มแวร์</translation>
    </message>
    <message>
        <source>Check</source>
        <translation>ตรวจสอบ</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>อัปเดต</translation>
    </message>
    <message>
        <source>Copyright information</source>
        <translation>ข้อมูลลิขสิทธิ์</translation>
    </message>
    <message>
        <source>Activate the firmware</source>
        <translation>เปิดใช้เฟิร์มแวร์</translation>
    </message>
    <message>
        <source>Update Factory settings</source>
        <translation>อัปเดตการตั้งค่าจากโรงงาน</translation>
    </message>
    <message>
        <source>Erase the External Flash</source>
        <translation>ลบแฟลชภายนอก</translation>
    </message>
    <message>
        <source>REL Files</source>
        <translation>ไฟล์ REL</translation>
    </message>
    <message>
        <source>Detected a controller error check program file, please re-transferred!</source>
        <translation>ตรวจพบข้อผิดพลาดในการตรวจสอบไฟล์โปรแกรมของตัวควบคุม โปรดถ่ายโอนใหม่!</translation>
    </message>
    <message>
        <source>Check the current firmware</source>
        <translation>ตรวจสอบเฟิร์มแวร์ปัจจุบัน</translation>
    </message>
    <message>
        <source>Update the firmware</source>
        <translation>อัปเดตเฟิร์มแวร์</translation>
    </message>
    <message>
        <source>The command to use only professional maintenance staff, or may cause irreversible consequences, continue?</source>
        <translation>คำสั่งนี้สำหรับเจ้าหน้าที่บำรุงรักษามืออาชีพเท่านั้น มิฉะนั้นอาจเกิดผลที่แก้ไขไม่ได้ ดำเนินการต่อหรือไม่?</translation>
    </message>
    <message>
        <source>Update the factory firmware</source>
        <translation>อัปเดตเฟิร์มแวร์จากโรงงาน</translation>
    </message>
    <message>
        <source>The command to use only professional maintenance staff, or may cause irreversible consequences, the implementation of the command to use tool to re-initialize the controller BOOT upgrade, continue?</source>
        <translation>คำสั่งนี้สำหรับเจ้าหน้าที่บำรุงรักษามืออาชีพเท่านั้น มิฉะนั้นอาจเกิดผลที่แก้ไขไม่ได้ หลังดำเนินการต้องใช้เครื่องมือเริ่มต้น BOOT ของตัวควบคุมใหม่ ดำเนินการต่อหรือไม่?</translation>
    </message>
    <message>
        <source>Wipe External Flash</source>
        <translation>ลบแฟลชภายนอก</translation>
    </message>
    <message>
        <source>On/Off</source>
        <translation>เปิด/ปิด</translation>
    </message>
    <message>
        <source>Timer for switch state</source>
        <translation>สถานะตั้งเวลาเปิด/ปิด</translation>
    </message>
    <message>
        <source>Brightness adjust mode</source>
        <translation>โหมดปรับความสว่าง</translation>
    </message>
    <message>
        <source>Current brightness level</source>
        <translation>ระดับความสว่างปัจจุบัน</translation>
    </message>
    <message>
        <source>Programs number</source>
        <translation>จำนวนรายการ</translation>
    </message>
    <message>
        <source>Current program</source>
        <translation>รายการปัจจุบัน</translation>
    </message>
    <message>
        <source>Lock screen status</source>
        <translation>สถานะล็อกหน้าจอ</translation>
    </message>
    <message>
        <source>Lock program status</source>
        <translation>สถานะล็อกรายการ</translation>
    </message>
    <message>
        <source>RTC's state</source>
        <translation>สถานะนาฬิกา</translation>
    </message>
    <message>
        <source>RTC datetime</source>
        <translation>วันเวลาของนาฬิกา</translation>
    </message>
    <message>
        <source>Font library status</source>
        <translation>สถานะคลังแบบอักษร</translation>
    </message>
    <message>
        <source>Firmware status</source>
        <translation>สถานะเฟิร์มแวร์</translation>
    </message>
    <message>
        <source>Power on</source>
        <translation>เปิดอยู่</translation>
    </message>
    <message>
        <source>Power off</source>
        <translation>ปิดอยู่</translation>
    </message>
    <message>
        <source>Font library error</source>
        <translation>คลังแบบอักษรผิดพลาด</translation>
    </message>
    <message>
        <source>Firmware error</source>
        <translation>เฟิร์มแวร์ผิดพลาด</translation>
    </message>
    <message>
        <source>Mon.</source>
        <translation>จ.</translation>
    </message>
    <message>
        <source>Tues.</source>
        <translation>อ.</translation>
    </message>
    <message>
        <source>Wed.</source>
        <translation>พ.</translation>
    </message>
    <message>
        <source>Thur.</source>
        <translation>พฤ.</translation>
    </message>
    <message>
        <source>Fri.</source>
        <translation>ศ.</translation>
    </message>
    <message>
        <source>Sat.</source>
        <translation>ส.</translation>
    </message>
    <message>
        <source>Sun.</source>
        <translation>อา.</translation>
    </message>
    <message>
        <source>Font file name</source>
        <translation>ชื่อไฟล์แบบอักษร</translation>
    </message>
    <message>
        <source>Font name</source>
        <translation>หมายเลขแบบอักษร</translation>
    </message>
    <message>
        <source>Font type</source>
        <translation>ชนิดแบบอักษร</translation>
    </message>
    <message>
        <source>Font width</source>
        <translation>ความกว้างตัวอักษร</translation>
    </message>
    <message>
        <source>Font height</source>
        <translation>ความสูงตัวอักษร</translation>
    </message>
    <message>
        <source>Encoding</source>
        <translation>การเข้ารหัส</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>ดาวน์โหลด</translation>
    </message>
    <message>
        <source>The font file "%1" does not exist.</source>
        <translation>ไม่มีไฟล์แบบอักษร "%1"</translation>
    </message>
    <message>
        <source>The font file "%1" cannot be read: %2</source>
        <translation>อ่านไฟล์แบบอักษร "%1" ไม่ได้: %2</translation>
    </message>
    <message>
        <source>The font file "%1" is empty.</source>
        <translation>ไฟล์แบบอักษร "%1" ว่างเปล่า</translation>
    </message>
    <message>
        <source>Hold time(0.5s)</source>
        <translation>เวลาแสดง(0.5 วินาที)</translation>
    </message>
    <message>
        <source>LOGO information</source>
        <translation>ข้อความโลโก้</translation>
    </message>
    <message>
        <source>Delete LOGO</source>
        <translation>ลบโลโก้</translation>
    </message>
    <message>
        <source>Send LOGO information</source>
        <translation>ส่งโลโก้</translation>
    </message>
    <message>
        <source>Send delete LOGO command</source>
        <translation>ส่งคำสั่งลบโลโก้</translation>
    </message>
    <message>
        <source>Network Settings</source>
        <translation>การตั้งค่าเครือข่าย</translation>
    </message>
    <message>
        <source>Connection Mode</source>
        <translation>โหมดการเชื่อมต่อ</translation>
    </message>
    <message>
        <source>Direct link</source>
        <translation>เชื่อมต่อโดยตรง</translation>
    </message>
    <message>
        <source>Fixed IP mode</source>
        <translation>โหมด IP คงที่</translation>
    </message>
    <message>
        <source>Server mode</source>
        <translation>โหมดเซิร์ฟเวอร์</translation>
    </message>
    <message>
        <source>The controller is in this computer's local network: commands reach it by broadcast, no address is needed.</source>
        <translation>ตัวควบคุมอยู่ในเครือข่ายเดียวกับคอมพิวเตอร์นี้: คำสั่งส่งถึงแบบกระจาย (broadcast) ไม่ต้องใช้ที่อยู่</translation>
    </message>
    <message>
        <source>Network ID(12 bytes)</source>
        <translation>รหัสเครือข่าย (12 ไบต์)</translation>
    </message>
    <message>
        <source>IP Setup</source>
        <translation>ตั้งค่า IP</translation>
    </message>
    <message>
        <source>MAC Setup</source>
        <translation>ตั้งค่า MAC</translation>
    </message>
    <message>
        <source>A controller has been set for the IP address, please re-set</source>
        <translation>มีตัวควบคุมที่ตั้งค่าที่อยู่ IP นี้แล้ว โปรดตั้งค่าใหม่</translation>
    </message>
    <message>
        <source>A controller has been set for the network ID, please re-set</source>
        <translation>มีตัวควบคุมที่ตั้งค่ารหัสเครือข่ายนี้แล้ว โปรดตั้งค่าใหม่</translation>
    </message>
    <message>
        <source>MAC Address</source>
        <translation>ที่อยู่ MAC</translation>
    </message>
    <message>
        <source>Be sure to use this feature, the LAN is only one controller! Otherwise, it will put all of the LAN controller is set to the current IP address.</source>
        <translation>ใช้ฟังก์ชันนี้เฉพาะเมื่อในเครือข่าย LAN มีตัวควบคุมเพียงตัวเดียว! มิฉะนั้นตัวควบคุมทั้งหมดใน LAN จะถูกตั้งเป็นที่อยู่ IP ปัจจุบัน</translation>
    </message>
    <message>
        <source>Auto Refresh</source>
        <translation>รีเฟรชอัตโนมัติ</translation>
    </message>
    <message>
        <source>Click button, the program automatically generates a new MAC address</source>
        <translation>คลิกปุ่มเพื่อให้โปรแกรมสร้างที่อยู่ MAC ใหม่โดยอัตโนมัติ</translation>
    </message>
    <message>
        <source>s</source>
        <translation>วิ</translation>
    </message>
    <message>
        <source>Send command to set the screen MAC information</source>
        <translation>ส่งคำสั่งตั้งค่าข้อมูล MAC ของหน้าจอ</translation>
    </message>
    <message>
        <source>Controller IP configuration</source>
        <translation>การกำหนดค่า IP ของตัวควบคุม</translation>
    </message>
    <message>
        <source>Screen IP Information</source>
        <translation>ข้อมูล IP ของหน้าจอ</translation>
    </message>
    <message>
        <source>Subnet mask</source>
        <translation>ซับเน็ตมาสก์</translation>
    </message>
    <message>
        <source>Gateway</source>
        <translation>เกตเวย์</translation>
    </message>
    <message>
        <source>Server IP Information</source>
        <translation>ข้อมูล IP ของเซิร์ฟเวอร์</translation>
    </message>
    <message>
        <source>Server IP address</source>
        <translation>ที่อยู่ IP ของเซิร์ฟเวอร์</translation>
    </message>
    <message>
        <source>Server port</source>
        <translation>พอร์ตเซิร์ฟเวอร์</translation>
    </message>
    <message>
        <source>Start the server</source>
        <translation>เริ่มเซิร์ฟเวอร์</translation>
    </message>
    <message>
        <source>Screen heartbeat information</source>
        <translation>ข้อมูลสัญญาณชีพของหน้าจอ</translation>
    </message>
    <message>
        <source>Server access password(8 bytes)</source>
        <translation>รหัสผ่านเข้าถึงเซิร์ฟเวอร์ (8 ไบต์)</translation>
    </message>
    <message>
        <source>Heartbeat interval</source>
        <translation>ช่วงเวลาสัญญาณชีพ</translation>
    </message>
    <message>
        <source>'Server IP address' is the server in the Internet network IP address. 'Server port' must be 'Network server configuration' window 'Port' parameter the same!</source>
        <translation>'ที่อยู่ IP ของเซิร์ฟเวอร์' คือที่อยู่ IP ของเซิร์ฟเวอร์บนอินเทอร์เน็ต 'พอร์ตเซิร์ฟเวอร์' ต้องตรงกับค่า 'พอร์ต' ในหน้าต่าง 'การกำหนดค่าเซิร์ฟเวอร์เครือข่าย'!</translation>
    </message>
    <message>
        <source>Sending the Set IP address command</source>
        <translation>กำลังส่งคำสั่งตั้งค่าที่อยู่ IP</translation>
    </message>
    <message>
        <source>%1 "%2" is not a valid address, the command was not sent!</source>
        <translation>%1 "%2" ไม่ใช่ที่อยู่ที่ถูกต้อง จึงไม่ได้ส่งคำสั่ง!</translation>
    </message>
    <message>
        <source>Server mode is running (IP:%1; port:%2)</source>
        <translation>โหมดเซิร์ฟเวอร์กำลังทำงาน (IP:%1; พอร์ต:%2)</translation>
    </message>
    <message>
        <source>Server mode start failed! (IP:%1, Port:%2)</source>
        <translation>เริ่มโหมดเซิร์ฟเวอร์ไม่สำเร็จ! (IP:%1, พอร์ต:%2)</translation>
    </message>
    <message>
        <source>GPRS Settings</source>
        <translation>การตั้งค่า GPRS</translation>
    </message>
    <message>
        <source>GPRS terminal</source>
        <translation>เทอร์มินัล GPRS</translation>
    </message>
    <message>
        <source>GPRS type</source>
        <translation>ประเภท GPRS</translation>
    </message>
    <message>
        <source>SIM number</source>
        <translation>หมายเลขซิม</translation>
    </message>
    <message>
        <source>GPRS ID</source>
        <translation>รหัส GPRS</translation>
    </message>
    <message>
        <source>Packet Size</source>
        <translation>ขนาดแพ็กเก็ต</translation>
    </message>
    <message>
        <source>Packet interval (ms)</source>
        <translation>ช่วงห่างแพ็กเก็ต (มิลลิวินาที)</translation>
    </message>
    <message>
        <source>Packet interval (ms) used to indicate to the GPRS terminal byte packets after sending unit</source>
        <translation>ช่วงห่างแพ็กเก็ต (มิลลิวินาที) ใช้บอกเทอร์มินัล GPRS หลังส่งแพ็กเก็ตไบต์หนึ่งหน่วยแล้ว</translation>
    </message>
    <message>
        <source>Send the next unit cell packet interval</source>
        <translation>ระยะรอก่อนส่งแพ็กเก็ตหน่วยถัดไป</translation>
    </message>
    <message>
        <source>GPRS server of this computer</source>
        <translation>เซิร์ฟเวอร์ GPRS ของคอมพิวเตอร์นี้</translation>
    </message>
    <message>
        <source>Local IP</source>
        <translation>IP เครื่องนี้</translation>
    </message>
    <message>
        <source>Start Service</source>
        <translation>เริ่มบริการ</translation>
    </message>
    <message>
        <source>GPRS server restart, the software will automatically re-start, continue?</source>
        <translation>การเริ่มเซิร์ฟเวอร์ GPRS ใหม่ โปรแกรมจะเริ่มต้นใหม่โดยอัตโนมัติ ดำเนินการต่อหรือไม่?</translation>
    </message>
    <message>
        <source>WiFi configuration</source>
        <translation>การกำหนดค่า WiFi</translation>
    </message>
    <message>
        <source>WiFi module</source>
        <translation>โมดูล WiFi</translation>
    </message>
    <message>
        <source>WiFi mode</source>
        <translation>โหมด WiFi</translation>
    </message>
    <message>
        <source>AP (its own network)</source>
        <translation>AP (เครือข่ายของตัวเอง)</translation>
    </message>
    <message>
        <source>STA (joins a wireless router)</source>
        <translation>STA (เชื่อมต่อเราเตอร์ไร้สาย)</translation>
    </message>
    <message>
        <source>Network Name</source>
        <translation>ชื่อเครือข่าย</translation>
    </message>
    <message>
        <source>ZO-ZuVa</source>
        <translation>ZO-ZuVa</translation>
    </message>
    <message>
        <source>Wireless router</source>
        <translation>เราเตอร์ไร้สาย</translation>
    </message>
    <message>
        <source>To change the module's own settings, connect this computer to the module's network and open its configuration page:</source>
        <translation>หากต้องการเปลี่ยนการตั้งค่าของโมดูล ให้เชื่อมต่อคอมพิวเตอร์นี้กับเครือข่ายของโมดูลแล้วเปิดหน้าการกำหนดค่า:</translation>
    </message>
    <message>
        <source>ZO-ZuVa Setup Guide</source>
        <translation>คู่มือการตั้งค่า ZO-ZuVa</translation>
    </message>
    <message>
        <source>The programs of the screen %1 are now kept in the program file %2.</source>
        <translation>ตอนนี้รายการของหน้าจอ %1 เก็บอยู่ในไฟล์รายการ %2</translation>
    </message>
    <message>
        <source>Controller Type:</source>
        <translation>ชนิดตัวควบคุม:</translation>
    </message>
    <message>
        <source>Display Specifications:</source>
        <translation>ข้อกำหนดจอแสดงผล:</translation>
    </message>
    <message>
        <source>Storage Volume/Effective Storage Volume:</source>
        <translation>ความจุ/ความจุที่ใช้ได้:</translation>
    </message>
    <message>
        <source>Communication mode:</source>
        <translation>รูปแบบการสื่อสาร:</translation>
    </message>
    <message>
        <source>Play File:</source>
        <translation>ไฟล์ที่เล่น:</translation>
    </message>
    <message>
        <source>No serial port</source>
        <translation>ไม่มีพอร์ตอนุกรม</translation>
    </message>
    <message>
        <source>Serial:</source>
        <translation>พอร์ตอนุกรม:</translation>
    </message>
    <message>
        <source>,BaudRate:</source>
        <translation>,อัตราบอด:</translation>
    </message>
    <message>
        <source>,Screen No.:</source>
        <translation>,หมายเลขจอ:</translation>
    </message>
    <message>
        <source>,GPRS module type: </source>
        <translation>,ชนิดโมดูล GPRS: </translation>
    </message>
    <message>
        <source>, The server IP address: </source>
        <translation>, ที่อยู่ IP ของเซิร์ฟเวอร์: </translation>
    </message>
    <message>
        <source>, The server port: </source>
        <translation>, พอร์ตเซิร์ฟเวอร์: </translation>
    </message>
    <message>
        <source>, GPRS Terminal Number: </source>
        <translation>, หมายเลขเทอร์มินัล GPRS: </translation>
    </message>
    <message>
        <source>, SIM number: </source>
        <translation>, หมายเลขซิม: </translation>
    </message>
    <message>
        <source> IP Address: </source>
        <translation> ที่อยู่ IP: </translation>
    </message>
    <message>
        <source>, Port: </source>
        <translation>, พอร์ต: </translation>
    </message>
    <message>
        <source>, Subnet Mask: </source>
        <translation>, ซับเน็ตมาสก์: </translation>
    </message>
    <message>
        <source>, Gateway: </source>
        <translation>, เกตเวย์: </translation>
    </message>
    <message>
        <source>Direct link mode(AP)</source>
        <translation>โหมดเชื่อมต่อตรง (AP)</translation>
    </message>
    <message>
        <source>Fixed IP mode(STA)</source>
        <translation>โหมด IP คงที่ (STA)</translation>
    </message>
    <message>
        <source>Zo-ZuVa</source>
        <translation>Zo-ZuVa</translation>
    </message>
    <message>
        <source>Dynamic Program</source>
        <translation>โปรแกรมแบบไดนามิก</translation>
    </message>
    <message>
        <source>t</source>
        <translation>ครั้ง</translation>
    </message>
    <message>
        <source>Play period</source>
        <translation>ช่วงเวลาเล่น</translation>
    </message>
    <message>
        <source>End</source>
        <comment>beginning or end of a period</comment>
        <translation>สิ้นสุด</translation>
    </message>
    <message>
        <source>Play time</source>
        <translation>ช่วงเวลาเล่นรายวัน</translation>
    </message>
    <message>
        <source>Week</source>
        <translation>สัปดาห์</translation>
    </message>
    <message>
        <source>Play Weekly</source>
        <translation>เล่นตามวันในสัปดาห์</translation>
    </message>
    <message>
        <source>The begin date must be earlier than the end date!</source>
        <translation>วันที่เริ่มต้องมาก่อนวันที่สิ้นสุด!</translation>
    </message>
    <message>
        <source>The begin time must be earlier than the end time!</source>
        <translation>เวลาเริ่มต้องมาก่อนเวลาสิ้นสุด!</translation>
    </message>
    <message>
        <source>    The screen has a dynamic program, the program is set to dynamic programming, the original dynamic program will set the program back to normal. Continue?</source>
        <translation>    จอนี้มีโปรแกรมแบบไดนามิกอยู่แล้ว หากตั้งโปรแกรมนี้เป็นแบบไดนามิก โปรแกรมเดิมจะกลับเป็นโปรแกรมปกติ ดำเนินการต่อหรือไม่?</translation>
    </message>
    <message>
        <source>The program contains the graphic area, please delete graphic area of the program, and then switch to font program type.</source>
        <translation>โปรแกรมมีโซนภาพ/ข้อความ โปรดลบโซนภาพ/ข้อความก่อน แล้วจึงเปลี่ยนเป็นโปรแกรมแบบฟอนต์</translation>
    </message>
    <message>
        <source>The program contains the font area, please delete font area of the program, and then switch to graphic program type.</source>
        <translation>โปรแกรมมีโซนฟอนต์ โปรดลบโซนฟอนต์ก่อน แล้วจึงเปลี่ยนเป็นโปรแกรมแบบกราฟิก</translation>
    </message>
    <message>
        <source>Border</source>
        <translation>ขอบ</translation>
    </message>
    <message>
        <source>Magic Border</source>
        <translation>ขอบเคลื่อนไหว</translation>
    </message>
    <message>
        <source>Display method</source>
        <translation>วิธีแสดงผล</translation>
    </message>
    <message>
        <source>Moving speed</source>
        <translation>ความเร็วการเคลื่อนที่</translation>
    </message>
    <message>
        <source>Move steps</source>
        <translation>ขั้นการเคลื่อนที่</translation>
    </message>
    <message>
        <source>Suit</source>
        <translation>หลายสี</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>กำหนดเอง</translation>
    </message>
    <message>
        <source>Style</source>
        <translation>รูปแบบ</translation>
    </message>
    <message>
        <source>实线边框</source>
        <translation>ขอบเส้นทึบ</translation>
    </message>
    <message>
        <source>虚线边框</source>
        <translation>ขอบเส้นประ</translation>
    </message>
    <message>
        <source>自定义</source>
        <translation>กำหนดเอง</translation>
    </message>
    <message>
        <source>Border picture</source>
        <translation>ภาพขอบ</translation>
    </message>
    <message>
        <source>Pictures Files (*.bmp)</source>
        <translation>ไฟล์ภาพ (*.bmp)</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>การแสดงผล</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>ความเร็ว</translation>
    </message>
    <message>
        <source>Clear method</source>
        <translation>วิธีล้าง</translation>
    </message>
    <message>
        <source>Line mode</source>
        <translation>โหมดบรรทัด</translation>
    </message>
    <message>
        <source>Single-line</source>
        <translation>บรรทัดเดียว</translation>
    </message>
    <message>
        <source>Multi-line</source>
        <translation>หลายบรรทัด</translation>
    </message>
    <message>
        <source>Line break</source>
        <translation>การขึ้นบรรทัดใหม่</translation>
    </message>
    <message>
        <source>手动换行</source>
        <translation>ขึ้นบรรทัดเอง</translation>
    </message>
    <message>
        <source>自动换行</source>
        <translation>ขึ้นบรรทัดอัตโนมัติ</translation>
    </message>
    <message>
        <source>Line spacing</source>
        <translation>ระยะห่างบรรทัด</translation>
    </message>
    <message>
        <source>Subtitle</source>
        <translation>คำบรรยาย</translation>
    </message>
    <message>
        <source>Running state</source>
        <translation>สถานะการทำงาน</translation>
    </message>
    <message>
        <source>State</source>
        <translation>สถานะ</translation>
    </message>
    <message>
        <source>Automatic cycle show</source>
        <translation>แสดงวนซ้ำอัตโนมัติ</translation>
    </message>
    <message>
        <source>Finally page stay in finished</source>
        <translation>แสดงจบแล้วค้างหน้าสุดท้าย</translation>
    </message>
    <message>
        <source>Overtime not update delete this information</source>
        <translation>ลบข้อมูลนี้หากไม่อัปเดตเกินเวลา</translation>
    </message>
    <message>
        <source>Time out(Seconds)</source>
        <translation>หมดเวลา (วินาที)</translation>
    </message>
    <message>
        <source>Data type</source>
        <translation>ชนิดข้อมูล</translation>
    </message>
    <message>
        <source>Font format</source>
        <translation>รูปแบบฟอนต์</translation>
    </message>
    <message>
        <source>Dot matrix format</source>
        <translation>รูปแบบดอตเมทริกซ์</translation>
    </message>
    <message>
        <source>Number of pages</source>
        <translation>จำนวนหน้า</translation>
    </message>
    <message>
        <source>Update dynamic information</source>
        <translation>อัปเดตข้อมูลไดนามิก</translation>
    </message>
    <message>
        <source>Voice</source>
        <translation>เสียงพูด</translation>
    </message>
    <message>
        <source>Play voice</source>
        <translation>เล่นเสียงพูด</translation>
    </message>
    <message>
        <source>Voice type</source>
        <translation>ชนิดเสียงพูด</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>ระดับเสียง</translation>
    </message>
    <message>
        <source>Play area information</source>
        <translation>เล่นข้อมูลในโซน</translation>
    </message>
    <message>
        <source>Play the following</source>
        <translation>เล่นข้อความต่อไปนี้</translation>
    </message>
    <message>
        <source>Play times</source>
        <translation>จำนวนครั้งที่เล่น</translation>
    </message>
    <message>
        <source>Sensor</source>
        <translation>เซ็นเซอร์</translation>
    </message>
    <message>
        <source>Sensor type</source>
        <translation>ชนิดเซ็นเซอร์</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>หน่วย</translation>
    </message>
    <message>
        <source>Value type</source>
        <translation>ชนิดค่า</translation>
    </message>
    <message>
        <source>Correction</source>
        <translation>ค่าชดเชย</translation>
    </message>
    <message>
        <source>Alarm</source>
        <translation>การแจ้งเตือน</translation>
    </message>
    <message>
        <source>Condition</source>
        <translation>เงื่อนไข</translation>
    </message>
    <message>
        <source>Threshold</source>
        <translation>ค่าขีดจำกัด</translation>
    </message>
    <message>
        <source>Normal color</source>
        <translation>สีปกติ</translation>
    </message>
    <message>
        <source>Threshold Color</source>
        <translation>สีเมื่อเกินค่าขีดจำกัด</translation>
    </message>
    <message>
        <source>Static text</source>
        <translation>ข้อความคงที่</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>ฟอนต์</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>ขนาด</translation>
    </message>
    <message>
        <source>Text color</source>
        <translation>สีข้อความ</translation>
    </message>
    <message>
        <source>默认</source>
        <translation>ค่าเริ่มต้น</translation>
    </message>
    <message>
        <source>分贝</source>
        <translation>เดซิเบล</translation>
    </message>
    <message>
        <source>整数型</source>
        <translation>จำนวนเต็ม</translation>
    </message>
    <message>
        <source>小于</source>
        <translation>น้อยกว่า</translation>
    </message>
    <message>
        <source>大于</source>
        <translation>มากกว่า</translation>
    </message>
    <message>
        <source>Random</source>
        <translation>สุ่ม</translation>
    </message>
    <message>
        <source>Continuous move up</source>
        <translation>เลื่อนขึ้นต่อเนื่อง</translation>
    </message>
    <message>
        <source>Snowing</source>
        <translation>หิมะตก</translation>
    </message>
    <message>
        <source>Bubbling</source>
        <translation>ฟองอากาศ</translation>
    </message>
    <message>
        <source>Middle Out</source>
        <translation>จากกลางออกด้านนอก</translation>
    </message>
    <message>
        <source>Moved Around</source>
        <translation>เลื่อนจากรอบด้าน</translation>
    </message>
    <message>
        <source>Horizontal cross move</source>
        <translation>เลื่อนไขว้แนวนอน</translation>
    </message>
    <message>
        <source>Vertical cross move</source>
        <translation>เลื่อนไขว้แนวตั้ง</translation>
    </message>
    <message>
        <source>Scroll Closed</source>
        <translation>ม้วนปิด</translation>
    </message>
    <message>
        <source>Scroll Opened</source>
        <translation>ม้วนเปิด</translation>
    </message>
    <message>
        <source>Left Stretch</source>
        <translation>ยืดไปทางซ้าย</translation>
    </message>
    <message>
        <source>Right Stretch</source>
        <translation>ยืดไปทางขวา</translation>
    </message>
    <message>
        <source>Up Stretch</source>
        <translation>ยืดขึ้น</translation>
    </message>
    <message>
        <source>Down Stretch</source>
        <translation>ยืดลง</translation>
    </message>
    <message>
        <source>Left Laser</source>
        <translation>เลเซอร์ไปทางซ้าย</translation>
    </message>
    <message>
        <source>Right Laser</source>
        <translation>เลเซอร์ไปทางขวา</translation>
    </message>
    <message>
        <source>Up Laser</source>
        <translation>เลเซอร์ขึ้น</translation>
    </message>
    <message>
        <source>Down Laser</source>
        <translation>เลเซอร์ลง</translation>
    </message>
    <message>
        <source>Cross Curtain Left And Right</source>
        <translation>ม่านไขว้ซ้ายขวา</translation>
    </message>
    <message>
        <source>Cross Curtain Up And Down</source>
        <translation>ม่านไขว้บนล่าง</translation>
    </message>
    <message>
        <source>Curtain Scattered To The Left</source>
        <translation>ม่านกระจายไปทางซ้าย</translation>
    </message>
    <message>
        <source>Horizontal Blinds</source>
        <translation>มู่ลี่แนวนอน</translation>
    </message>
    <message>
        <source>Vertical Blinds</source>
        <translation>มู่ลี่แนวตั้ง</translation>
    </message>
    <message>
        <source>Curtain Left</source>
        <translation>ม่านไปทางซ้าย</translation>
    </message>
    <message>
        <source>Curtain Right</source>
        <translation>ม่านไปทางขวา</translation>
    </message>
    <message>
        <source>Curtain Up</source>
        <translation>ม่านขึ้น</translation>
    </message>
    <message>
        <source>Curtain Down</source>
        <translation>ม่านลง</translation>
    </message>
    <message>
        <source>Move To Center From Left And Right</source>
        <translation>จากซ้ายขวาเข้าหากลาง</translation>
    </message>
    <message>
        <source>Split To Left And Right</source>
        <translation>แยกจากกลางไปซ้ายขวา</translation>
    </message>
    <message>
        <source>Move To Center From Up And Down</source>
        <translation>จากบนล่างเข้าหากลาง</translation>
    </message>
    <message>
        <source>Split To Up And Down</source>
        <translation>แยกจากกลางขึ้นลง</translation>
    </message>
    <message>
        <source>Continuum Move Right</source>
        <translation>เลื่อนขวาต่อเนื่อง</translation>
    </message>
    <message>
        <source>Continuum Move Down</source>
        <translation>เลื่อนลงต่อเนื่อง</translation>
    </message>
    <message>
        <source>Parameters Read-back</source>
        <translation>อ่านพารามิเตอร์กลับ</translation>
    </message>
    <message>
        <source>Write parameters</source>
        <translation>เขียนพารามิเตอร์</translation>
    </message>
    <message>
        <source>Export the Parameters</source>
        <translation>ส่งออกพารามิเตอร์</translation>
    </message>
    <message>
        <source>Export the Parameters to the screen List</source>
        <translation>ส่งออกพารามิเตอร์ไปยังรายการหน้าจอ</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Baudrate</source>
        <translation>อัตราบอด</translation>
    </message>
    <message>
        <source>Screen Color</source>
        <translation>สีหน้าจอ</translation>
    </message>
    <message>
        <source>Pixels</source>
        <translation>พิกเซล</translation>
    </message>
    <message>
        <source>Data Polarity</source>
        <translation>ขั้วข้อมูล</translation>
    </message>
    <message>
        <source>OE Polarity</source>
        <translation>ขั้ว OE</translation>
    </message>
    <message>
        <source>Line blanking time</source>
        <translation>เวลาดับเส้น</translation>
    </message>
    <message>
        <source>Scanning Mode</source>
        <translation>โหมดการสแกน</translation>
    </message>
    <message>
        <source>Scan configuration</source>
        <translation>การกำหนดค่าการสแกน</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>อัตโนมัติ</translation>
    </message>
    <message>
        <source>Load controller on-screen reference information will be deleted all programs, clear timer switches to restore the maximum brightness, continue?</source>
        <translation>การเขียนพารามิเตอร์หน้าจอลงตัวควบคุมจะลบโปรแกรมทั้งหมด ล้างการเปิดปิดตามเวลา และคืนค่าความสว่างสูงสุด ดำเนินการต่อหรือไม่?</translation>
    </message>
    <message>
        <source>Set screen parameters using the serial port, please ensure that the computer serial port to connect online to connect only one screen, continue?</source>
        <translation>ตั้งค่าพารามิเตอร์หน้าจอผ่านพอร์ตอนุกรม โปรดตรวจสอบว่าสายพอร์ตอนุกรมของคอมพิวเตอร์เชื่อมต่อหน้าจอเพียงจอเดียว ดำเนินการต่อหรือไม่?</translation>
    </message>
    <message>
        <source>Set the screen parameters</source>
        <translation>ตั้งค่าพารามิเตอร์หน้าจอ</translation>
    </message>
    <message>
        <source>Read the current screen parameters</source>
        <translation>อ่านพารามิเตอร์หน้าจอปัจจุบัน</translation>
    </message>
    <message>
        <source>Continue to export the parameters to the screen list?</source>
        <translation>ส่งออกพารามิเตอร์ไปยังรายการหน้าจอต่อหรือไม่?</translation>
    </message>
    <message>
        <source>Read out the current parameters and software of other screen displays a list of numbers (%s) there is a conflict,please modify the software screen number in the conflict, and then import the current screen parameters!</source>
        <translation>หมายเลขหน้าจอที่อ่านได้ซ้ำกับหน้าจออื่นในรายการ (%s) โปรดแก้ไขหมายเลขหน้าจอที่ซ้ำในซอฟต์แวร์ก่อน แล้วจึงนำเข้าพารามิเตอร์ของหน้าจอปัจจุบัน!</translation>
    </message>
    <message>
        <source>Export parameters successfully!</source>
        <translation>ส่งออกพารามิเตอร์สำเร็จ!</translation>
    </message>
    <message>
        <source>Scan Configurations</source>
        <translation>การกำหนดค่าการสแกน</translation>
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
        <translation>คงที่ (%d)</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>หมายเหตุ</translation>
    </message>
    <message>
        <source>Automatic detection</source>
        <translation>ตรวจหาอัตโนมัติ</translation>
    </message>
    <message>
        <source>Interval</source>
        <translation>ช่วงเวลา</translation>
    </message>
    <message>
        <source>End</source>
        <comment>button that starts or stops a task</comment>
        <translation>สิ้นสุด</translation>
    </message>
    <message>
        <source>Manual Setup</source>
        <translation>ตั้งค่าด้วยตนเอง</translation>
    </message>
    <message>
        <source>Set Scan</source>
        <translation>ตั้งค่าการสแกน</translation>
    </message>
    <message>
        <source>Quickly scan onfigurations</source>
        <translation>การกำหนดค่าการสแกนด่วน</translation>
    </message>
    <message>
        <source>Here only for popular configuration of three LED units for quickly scan!</source>
        <translation>ที่นี่มีเฉพาะการกำหนดค่าการสแกนด่วนของโมดูล LED ยอดนิยมสามแบบ!</translation>
    </message>
    <message>
        <source>Set the screen scan parameters</source>
        <translation>ตั้งค่าพารามิเตอร์การสแกนหน้าจอ</translation>
    </message>
    <message>
        <source>There are no scan configurations: the file "%1" is not in the program folder.</source>
        <translation>ไม่มีการกำหนดค่าการสแกน: ไม่มีไฟล์ "%1" ในโฟลเดอร์ของโปรแกรม</translation>
    </message>
    <message>
        <source>The file "%1" holds no scan configurations.</source>
        <translation>ไฟล์ "%1" ไม่มีการกำหนดค่าการสแกน</translation>
    </message>
    <message>
        <source>There are no scan configurations for the scanning mode %1.</source>
        <translation>ไม่มีการกำหนดค่าการสแกนสำหรับโหมดการสแกน %1</translation>
    </message>
    <message>
        <source>The scan configuration file has no item for "%1".</source>
        <translation>ไฟล์การกำหนดค่าการสแกนไม่มีรายการสำหรับ "%1"</translation>
    </message>
    <message>
        <source>Item %1 runs past the end of its section.</source>
        <translation>รายการที่ %1 เกินจุดสิ้นสุดของส่วน</translation>
    </message>
    <message>
        <source>The file ends before the section of scanning mode %1.</source>
        <translation>ไฟล์สิ้นสุดก่อนส่วนของโหมดการสแกน %1</translation>
    </message>
    <message>
        <source>The section of scanning mode %1 holds %2 bytes, more than the file has left.</source>
        <translation>ส่วนของโหมดการสแกน %1 ระบุ %2 ไบต์ ซึ่งมากกว่าที่เหลืออยู่ในไฟล์</translation>
    </message>
    <message>
        <source>Scanning mode %1: %2</source>
        <translation>โหมดการสแกน %1: %2</translation>
    </message>
    <message>
        <source>The scan configuration file "%1" was refused: %2</source>
        <translation>ไฟล์การกำหนดค่าการสแกน "%1" ถูกปฏิเสธ: %2</translation>
    </message>
    <message>
        <source>The file is larger than %1 MB.</source>
        <translation>ไฟล์มีขนาดใหญ่กว่า %1 MB</translation>
    </message>
    <message>
        <source>The scan configuration file "%1" could not be read: %2</source>
        <translation>ไม่สามารถอ่านไฟล์การกำหนดค่าการสแกน "%1": %2</translation>
    </message>
    <message>
        <source>Data polarity switch (QV-M01, QV-M06)</source>
        <translation>สลับขั้วข้อมูล (QV-M01, QV-M06)</translation>
    </message>
    <message>
        <source>Switches the data polarity of QV-M01 and QV-M06 controllers</source>
        <translation>สลับขั้วข้อมูลของตัวควบคุม QV-M01 และ QV-M06</translation>
    </message>
    <message>
        <source>QV-M08 completed in about 10 seconds of data about polarity switching, data polarity switching, the data will take anti-show. Continue?</source>
        <translation>QV-M08 ใช้เวลาประมาณ 10 วินาทีในการสลับขั้วข้อมูล หลังสลับแล้วข้อมูลจะแสดงกลับด้าน ดำเนินการต่อหรือไม่?</translation>
    </message>
    <message>
        <source>Sending the switch controller mode command</source>
        <translation>กำลังส่งคำสั่งสลับโหมดตัวควบคุม</translation>
    </message>
    <message>
        <source>"%1" cannot be saved exactly as it is shown here. Saving changes: %2.</source>
        <translation>ไม่สามารถบันทึก "%1" ให้ตรงตามที่แสดงอยู่ที่นี่ได้ การบันทึกจะเปลี่ยน: %2</translation>
    </message>
    <message>
        <source>text</source>
        <translation>ข้อความ</translation>
    </message>
    <message>
        <source>fonts, sizes and styles</source>
        <translation>แบบอักษร ขนาด และลักษณะ</translation>
    </message>
    <message>
        <source>letter and word spacing</source>
        <translation>ระยะห่างระหว่างตัวอักษรและคำ</translation>
    </message>
    <message>
        <source>colors</source>
        <translation>สี</translation>
    </message>
    <message>
        <source>paragraph spacing, indents, alignment and line breaks</source>
        <translation>ระยะห่างย่อหน้า การเยื้อง การจัดแนว และการขึ้นบรรทัดใหม่</translation>
    </message>
    <message>
        <source>lists</source>
        <translation>รายการ</translation>
    </message>
    <message>
        <source>tables</source>
        <translation>ตาราง</translation>
    </message>
    <message>
        <source>pictures</source>
        <translation>รูปภาพ</translation>
    </message>
    <message>
        <source>other formatting</source>
        <translation>การจัดรูปแบบอื่น ๆ</translation>
    </message>
    <message>
        <source>Save the text anyway?</source>
        <translation>ยังต้องการบันทึกข้อความหรือไม่?</translation>
    </message>
    <message>
        <source>The file "%1" was changed by another program after the editor read it. Write this text over it?</source>
        <translation>ไฟล์ "%1" ถูกโปรแกรมอื่นเปลี่ยนแปลงหลังจากที่ตัวแก้ไขอ่านแล้ว ต้องการเขียนข้อความนี้ทับหรือไม่?</translation>
    </message>
    <message>
        <source>The controller reports the controller type code %1, which no controller type has; nothing was exported.</source>
        <translation>ตัวควบคุมรายงานรหัสชนิดตัวควบคุม %1 ซึ่งไม่มีชนิดตัวควบคุมใดใช้ ไม่ได้ส่งออกสิ่งใด</translation>
    </message>
    <message>
        <source>A screen of %1 x %2 does not fit the controller type %3 (width %4 to %5, height %6 to %7); nothing was exported.</source>
        <translation>หน้าจอขนาด %1 x %2 ไม่เหมาะกับชนิดตัวควบคุม %3 (ความกว้าง %4 ถึง %5 ความสูง %6 ถึง %7) ไม่ได้ส่งออกสิ่งใด</translation>
    </message>
    <message>
        <source>The screen "%1" has a size of %2 x %3: no program can be made for it.</source>
        <translation>หน้าจอ "%1" มีขนาด %2 x %3 จึงสร้างรายการสำหรับหน้าจอนี้ไม่ได้</translation>
    </message>
    <message>
        <source>The parameters shown were read from the controller of the screen "%1": select that screen to export them.</source>
        <translation>พารามิเตอร์ที่แสดงอ่านมาจากตัวควบคุมของหน้าจอ "%1" โปรดเลือกหน้าจอนั้นเพื่อส่งออก</translation>
    </message>
    <message>
        <source>The controller type %1 does not offer the color type "%2"; nothing was exported.</source>
        <translation>ชนิดตัวควบคุม %1 ไม่รองรับชนิดสี "%2" ไม่ได้ส่งออกสิ่งใด</translation>
    </message>
    <message>
        <source>The screen "%1" has a size of %2 x %3: no start logo can be made for it.</source>
        <translation>หน้าจอ "%1" มีขนาด %2 x %3 จึงสร้างโลโก้เริ่มต้นสำหรับหน้าจอนี้ไม่ได้</translation>
    </message>
    <message>
        <source>The ZI-DIRA server was not started: its port %1 in "%2" is not a port from 1 to 65535.</source>
        <translation>ไม่ได้เริ่มเซิร์ฟเวอร์ ZI-DIRA: พอร์ต %1 ใน "%2" ไม่ใช่พอร์ตในช่วง 1 ถึง 65535</translation>
    </message>
    <message>
        <source>Parameters Setting</source>
        <translation>ตั้งค่าพารามิเตอร์</translation>
    </message>
    <message>
        <source>Add Group</source>
        <translation>เพิ่มกลุ่ม</translation>
    </message>
    <message>
        <source>Add Child Group</source>
        <translation>เพิ่มกลุ่มย่อย</translation>
    </message>
    <message>
        <source>Add Screen</source>
        <translation>เพิ่มหน้าจอ</translation>
    </message>
    <message>
        <source>Rename Group</source>
        <translation>เปลี่ยนชื่อกลุ่ม</translation>
    </message>
    <message>
        <source>Save Paras as File</source>
        <translation>บันทึกพารามิเตอร์เป็นไฟล์</translation>
    </message>
    <message>
        <source>Import Paras from File</source>
        <translation>นำเข้าพารามิเตอร์จากไฟล์</translation>
    </message>
    <message>
        <source>Group name</source>
        <translation>ชื่อกลุ่ม</translation>
    </message>
    <message>
        <source>Enter a group name</source>
        <translation>ป้อนชื่อกลุ่ม</translation>
    </message>
    <message>
        <source>DefaultGroup</source>
        <translation>กลุ่มเริ่มต้น</translation>
    </message>
    <message>
        <source>The software just support up to %d -level group!</source>
        <translation>ซอฟต์แวร์รองรับกลุ่มได้สูงสุด %d ระดับเท่านั้น!</translation>
    </message>
    <message>
        <source>The system supports up to %d screens!</source>
        <translation>ระบบรองรับหน้าจอได้สูงสุด %d จอ!</translation>
    </message>
    <message>
        <source>Screen %1 is communicating with its controller; it can be deleted when that has ended.</source>
        <translation>หน้าจอ %1 กำลังสื่อสารกับตัวควบคุม จะลบได้เมื่อการสื่อสารสิ้นสุด</translation>
    </message>
    <message>
        <source>Continue to delete the screen?</source>
        <translation>ลบหน้าจอนี้หรือไม่?</translation>
    </message>
    <message>
        <source>Continue to delete the group and all the screens in this group?</source>
        <translation>ลบกลุ่มและหน้าจอทั้งหมดในกลุ่มนี้หรือไม่?</translation>
    </message>
    <message>
        <source>The screen list could not be saved; the change is kept until the program ends.</source>
        <translation>บันทึกรายการหน้าจอไม่ได้ การเปลี่ยนแปลงจะคงอยู่จนกว่าโปรแกรมจะปิด</translation>
    </message>
    <message>
        <source>The current model, the computer serial port can only connect a screen!</source>
        <translation>ในโหมดนี้ พอร์ตอนุกรมของคอมพิวเตอร์เชื่อมต่อหน้าจอได้เพียงจอเดียว!</translation>
    </message>
    <message>
        <source>QV fourth-generation network controller supports the full range of cross-Internet transfer (server mode)!</source>
        <translation>ตัวควบคุมเครือข่าย QV รุ่นที่สี่รองรับการส่งข้อมูลผ่านอินเทอร์เน็ตเต็มรูปแบบ (โหมดเซิร์ฟเวอร์)!</translation>
    </message>
    <message>
        <source>Screen parameters</source>
        <translation>พารามิเตอร์หน้าจอ</translation>
    </message>
    <message>
        <source>Display optimization</source>
        <translation>การปรับการแสดงผล</translation>
    </message>
    <message>
        <source>Controller type</source>
        <translation>ชนิดตัวควบคุม</translation>
    </message>
    <message>
        <source>Memory</source>
        <translation>หน่วยความจำ</translation>
    </message>
    <message>
        <source>MBytes</source>
        <translation>MB</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>ตำแหน่ง</translation>
    </message>
    <message>
        <source>Communication mode</source>
        <translation>โหมดการสื่อสาร</translation>
    </message>
    <message>
        <source>Color type</source>
        <translation>ชนิดสี</translation>
    </message>
    <message>
        <source>Pixel order</source>
        <translation>ลำดับพิกเซล</translation>
    </message>
    <message>
        <source>I  (R+G)</source>
        <translation>I  (แดง+เขียว)</translation>
    </message>
    <message>
        <source>II (G+R)</source>
        <translation>II (เขียว+แดง)</translation>
    </message>
    <message>
        <source>Data polarity</source>
        <translation>ขั้วข้อมูล</translation>
    </message>
    <message>
        <source>OE polarity</source>
        <translation>ขั้ว OE</translation>
    </message>
    <message>
        <source>Data flow</source>
        <translation>ทิศทางข้อมูล</translation>
    </message>
    <message>
        <source>Row order</source>
        <translation>ลำดับแถว</translation>
    </message>
    <message>
        <source>Scan frequency</source>
        <translation>ความถี่สแกน</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>ค่าเริ่มต้น</translation>
    </message>
    <message>
        <source>Line blanking</source>
        <translation>การดับเส้น</translation>
    </message>
    <message>
        <source>Serial port</source>
        <translation>พอร์ตอนุกรม</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>พอร์ต</translation>
    </message>
    <message>
        <source>Baud rate</source>
        <translation>อัตราบอด</translation>
    </message>
    <message>
        <source>Controller performance</source>
        <translation>ประสิทธิภาพตัวควบคุม</translation>
    </message>
    <message>
        <source>To toggle mouse wheel to quickly modify</source>
        <translation>หมุนล้อเมาส์เพื่อแก้ไขอย่างรวดเร็ว</translation>
    </message>
    <message>
        <source>Left click once to increase / decrease of 8; toggle mouse wheel, rapid changes</source>
        <translation>คลิกหนึ่งครั้งเพื่อเพิ่ม / ลดทีละ 8 หมุนล้อเมาส์เพื่อเปลี่ยนอย่างรวดเร็ว</translation>
    </message>
    <message>
        <source>Default Negative; for different cell board, the reverse when the information is displayed, select the positive polarity should be</source>
        <translation>ค่าเริ่มต้นคือขั้วลบ สำหรับแผงโมดูลบางชนิด หากการแสดงผลกลับสี ให้เลือกขั้วบวก</translation>
    </message>
    <message>
        <source>Default low effective; for different cell board, the screen brightness when there is low, should be chosen high effective</source>
        <translation>ค่าเริ่มต้นคือทำงานที่ระดับต่ำ สำหรับแผงโมดูลบางชนิด หากความสว่างต่ำ ให้เลือกทำงานที่ระดับสูง</translation>
    </message>
    <message>
        <source>For QV-H/D Series, not only in the PC software on the correct choice of OE polarity, must be in</source>
        <translation>สำหรับซีรีส์ QV-H/D ไม่เพียงต้องเลือกขั้ว OE ให้ถูกต้องในซอฟต์แวร์บนพีซี แต่ต้อง</translation>
    </message>
    <message>
        <source>LED controller corresponding to the correct polarity jumpers choose to complete OE</source>
        <translation>ตั้งจัมเปอร์ขั้ว OE ที่ตรงกันบนตัวควบคุม LED ด้วย</translation>
    </message>
    <message>
        <source>The highest default frequency; lower frequency scanning points can enhance the signal cascade of transmission capacity, but will also reduce</source>
        <translation>ค่าเริ่มต้นคือความถี่สูงสุด ความถี่สแกนที่ต่ำลงช่วยเพิ่มการส่งสัญญาณแบบต่อพ่วง แต่จะลดสิ่งต่อไปนี้ด้วย</translation>
    </message>
    <message>
        <source>Frame rate, can cause serious screen flashing</source>
        <translation>อัตราเฟรม ซึ่งอาจทำให้หน้าจอกะพริบอย่างรุนแรง</translation>
    </message>
    <message>
        <source>The default is normal; +1 and -1 options for the different modules of the early adapter board, When the screen displayed the wrong lines</source>
        <translation>ค่าเริ่มต้นคือปกติ ตัวเลือก +1 และ -1 ใช้กับโมดูลต่างชนิดของแผงอะแดปเตอร์รุ่นแรก เมื่อหน้าจอแสดงแถวผิดตำแหน่ง</translation>
    </message>
    <message>
        <source>Please select the right +1/-1 option</source>
        <translation>โปรดเลือกตัวเลือก +1/-1 ที่ถูกต้อง</translation>
    </message>
    <message>
        <source>The default is normal; for individual unit board, when there are rows of information screen ghosting</source>
        <translation>ค่าเริ่มต้นคือปกติ สำหรับแผงโมดูลบางชนิด เมื่อหน้าจอมีเงาซ้อนของแถว</translation>
    </message>
    <message>
        <source>Options lengthening line blanking time, or long line blanking time to resolve</source>
        <translation>ให้เลือกยืดเวลาการดับเส้นหรือใช้เวลาการดับเส้นแบบยาวเพื่อแก้ไข</translation>
    </message>
    <message>
        <source>The programs of screen %1 do not fit its new parameters; it starts with a new program document. Its old programs are kept in %2.</source>
        <translation>รายการของหน้าจอ %1 ไม่เข้ากับพารามิเตอร์ใหม่ หน้าจอจะเริ่มด้วยเอกสารรายการใหม่ รายการเดิมเก็บไว้ใน %2</translation>
    </message>
    <message>
        <source>The program document %1 of screen %2 does not fit the screen's new parameters and could not be set aside; the screen keeps it.</source>
        <translation>เอกสารรายการ %1 ของหน้าจอ %2 ไม่เข้ากับพารามิเตอร์ใหม่และไม่สามารถแยกเก็บได้ หน้าจอจึงใช้เอกสารนี้ต่อไป</translation>
    </message>
    <message>
        <source>The command is too long for one frame</source>
        <translation>คำสั่งยาวเกินกว่าจะใส่ในเฟรมเดียวได้</translation>
    </message>
    <message>
        <source>The picture "%1" cannot be decoded.</source>
        <translation>ไม่สามารถถอดรหัสรูปภาพ "%1" ได้</translation>
    </message>
    <message>
        <source>The program "%1" was not sent: its last changes could not be saved.</source>
        <translation>ไม่ได้ส่งรายการ "%1": ไม่สามารถบันทึกการเปลี่ยนแปลงล่าสุดได้</translation>
    </message>
    <message>
        <source>%1 refused: %2</source>
        <translation>%1 ถูกปฏิเสธ: %2</translation>
    </message>
    <message>
        <source>The zones "%1" and "%2" of the program "%3" overlap.</source>
        <translation>โซน "%1" และ "%2" ของรายการ "%3" ซ้อนทับกัน</translation>
    </message>
    <message>
        <source>Please select a program in the project tree first.</source>
        <translation>โปรดเลือกรายการในแผนผังโครงการก่อน</translation>
    </message>
    <message>
        <source>The text is refused: reading and laying it out took more than %1 s of work, the limit.</source>
        <translation>ข้อความถูกปฏิเสธ: การอ่านและจัดวางใช้เวลาทำงานเกิน %1 วินาทีซึ่งเป็นขีดจำกัด</translation>
    </message>
    <message>
        <source>The text is refused: decoding the pictures it names took more than %1 s of work, the limit.</source>
        <translation>ข้อความถูกปฏิเสธ: การถอดรหัสรูปภาพที่ข้อความอ้างถึงใช้เวลาทำงานเกิน %1 วินาทีซึ่งเป็นขีดจำกัด</translation>
    </message>
    <message>
        <source>The text is refused: reading and laying it out needed more than %1 MB of memory, the limit.</source>
        <translation>ข้อความถูกปฏิเสธ: การอ่านและจัดวางต้องใช้หน่วยความจำเกิน %1 MB ซึ่งเป็นขีดจำกัด</translation>
    </message>
    <message>
        <source>The text is refused: the text checker stopped while reading and laying it out.</source>
        <translation>ข้อความถูกปฏิเสธ: ตัวตรวจข้อความหยุดทำงานระหว่างอ่านและจัดวาง</translation>
    </message>
    <message>
        <source>The text is refused: it was not read and laid out within %1 s; the computer may be too busy.</source>
        <translation>ข้อความถูกปฏิเสธ: อ่านและจัดวางไม่เสร็จภายใน %1 วินาที คอมพิวเตอร์อาจทำงานหนักเกินไป</translation>
    </message>
    <message>
        <source>The text is refused: the text checker could not be started.</source>
        <translation>ข้อความถูกปฏิเสธ: ไม่สามารถเริ่มตัวตรวจข้อความได้</translation>
    </message>
    <message>
        <source>The zone "%1" is not converted: its file "%2" cannot be shown. %3</source>
        <translation>โซน "%1" ไม่ถูกแปลง: ไม่สามารถแสดงไฟล์ "%2" ของโซนได้ %3</translation>
    </message>
    <message>
        <source>The file "%1" is not opened. %2</source>
        <translation>ไม่ได้เปิดไฟล์ "%1" %2</translation>
    </message>
    <message>
        <source>"%1": %2</source>
        <translation>"%1": %2</translation>
    </message>
    <message>
        <source>The text is not shown for now: the text checker got no processor time for %1 s; the computer may be too busy. It is checked again when it is next needed.</source>
        <translation>ยังไม่แสดงข้อความในตอนนี้: ตัวตรวจข้อความไม่ได้รับเวลาประมวลผลเป็นเวลา %1 วินาที คอมพิวเตอร์อาจทำงานหนักเกินไป จะตรวจอีกครั้งเมื่อต้องใช้ครั้งถัดไป</translation>
    </message>
    <message>
        <source>The text is not shown for now: the text checker was ended by something else while it read the text. It is checked again when it is next needed.</source>
        <translation>ยังไม่แสดงข้อความในตอนนี้: ตัวตรวจข้อความถูกหยุดโดยสิ่งอื่นระหว่างที่อ่านข้อความ จะตรวจอีกครั้งเมื่อต้องใช้ครั้งถัดไป</translation>
    </message>
    <message>
        <source>Parts of the text file %1 could not be read as text and are shown as replacement characters. Saving the changed text writes it as shown, and those parts of the file are lost.
Save the changed text? No closes the editor and leaves the file as it is.</source>
        <translation>บางส่วนของไฟล์ข้อความ %1 ไม่สามารถอ่านเป็นข้อความได้ จึงแสดงเป็นอักขระแทนที่ การบันทึกข้อความที่แก้ไขจะเขียนตามที่แสดง และส่วนเหล่านั้นของไฟล์จะสูญหาย
บันทึกข้อความที่แก้ไขหรือไม่ การเลือก "ไม่" จะปิดตัวแก้ไขและคงไฟล์ไว้ตามเดิม</translation>
    </message>
    <message>
        <source>The pages of the zone "%1" (%2 x %3) come to more than the %4 bytes one transfer to the screen can carry.</source>
        <translation>หน้าของโซน "%1" (%2 x %3) มีขนาดเกิน %4 ไบต์ที่การส่งไปยังหน้าจอหนึ่งครั้งรองรับได้</translation>
    </message>
    <message>
        <source>The value %1 of "%2" does not fit its field (%3 to %4).</source>
        <translation>ค่า %1 ของ "%2" อยู่นอกขอบเขตของฟิลด์ (%3 ถึง %4)</translation>
    </message>
    <message>
        <source>The value %1 of "%2" of %3 does not fit its field (%4 to %5).</source>
        <translation>ค่า %1 ของ "%2" ของ%3 อยู่นอกขอบเขตของฟิลด์ (%4 ถึง %5)</translation>
    </message>
    <message>
        <source>the zone "%1"</source>
        <translation>โซน "%1"</translation>
    </message>
    <message>
        <source>the program "%1"</source>
        <translation>รายการ "%1"</translation>
    </message>
    <message>
        <source>the screen "%1"</source>
        <translation>หน้าจอ "%1"</translation>
    </message>
    <message>
        <source>The zone "%1" (%2, %3, %4 x %5) lies outside the screen of %6 x %7 pixels.</source>
        <translation>โซน "%1" (%2, %3, %4 x %5) อยู่นอกหน้าจอขนาด %6 x %7 พิกเซล</translation>
    </message>
    <message>
        <source>Files a zone shows</source>
        <translation>ไฟล์ที่โซนแสดงได้</translation>
    </message>
    <message>
        <source>The file %1 cannot be shown in a zone: only text files (.txt, .txtf, .txts, .rtf) and pictures (.bmp, .jpg, .jpeg, .gif) can.</source>
        <translation>ไม่สามารถแสดงไฟล์ %1 ในโซนได้ แสดงได้เฉพาะไฟล์ข้อความ (.txt, .txtf, .txts, .rtf) และรูปภาพ (.bmp, .jpg, .jpeg, .gif)</translation>
    </message>
    <message>
        <source>Page Count</source>
        <translation>จำนวนหน้า</translation>
    </message>
    <message>
        <source>The word spacing to adjust the contents of only selected</source>
        <translation>การปรับระยะห่างตัวอักษรมีผลกับเนื้อหาที่เลือกเท่านั้น</translation>
    </message>
    <message>
        <source>The text file %1 could not be created: %2</source>
        <translation>ไม่สามารถสร้างไฟล์ข้อความ %1: %2</translation>
    </message>
    <message>
        <source>The text file %1 was not found. The editor starts with an empty text and makes the file when it closes.</source>
        <translation>ไม่พบไฟล์ข้อความ %1 ตัวแก้ไขจะเริ่มด้วยข้อความว่างและสร้างไฟล์เมื่อปิด</translation>
    </message>
    <message>
        <source>The text file %1 cannot be read: %2
It is not opened, so that nothing is written over it.</source>
        <translation>ไม่สามารถอ่านไฟล์ข้อความ %1: %2
จึงไม่เปิดไฟล์ เพื่อไม่ให้มีการเขียนทับ</translation>
    </message>
    <message>
        <source>The text could not be saved to %1: %2
The text stays in the editor.</source>
        <translation>ไม่สามารถบันทึกข้อความลงใน %1: %2
ข้อความยังคงอยู่ในตัวแก้ไข</translation>
    </message>
    <message>
        <source>The text could not be saved to %1: %2
Close the editor without saving it? The text will be lost.</source>
        <translation>ไม่สามารถบันทึกข้อความลงใน %1: %2
ปิดตัวแก้ไขโดยไม่บันทึกหรือไม่? ข้อความจะหายไป</translation>
    </message>
    <message>
        <source>Font of the text</source>
        <translation>แบบอักษรของข้อความ</translation>
    </message>
    <message>
        <source>Size of the text</source>
        <translation>ขนาดของข้อความ</translation>
    </message>
    <message>
        <source>Bold text</source>
        <translation>ตัวหนา</translation>
    </message>
    <message>
        <source>Italic text</source>
        <translation>ตัวเอียง</translation>
    </message>
    <message>
        <source>Underlined text</source>
        <translation>ขีดเส้นใต้</translation>
    </message>
    <message>
        <source>Align the text left</source>
        <translation>จัดข้อความชิดซ้าย</translation>
    </message>
    <message>
        <source>Center the text</source>
        <translation>จัดข้อความกึ่งกลาง</translation>
    </message>
    <message>
        <source>Align the text right</source>
        <translation>จัดข้อความชิดขวา</translation>
    </message>
    <message>
        <source>Color of the text</source>
        <translation>สีของข้อความ</translation>
    </message>
    <message>
        <source>Vertical position of the text</source>
        <translation>ตำแหน่งแนวตั้งของข้อความ</translation>
    </message>
    <message>
        <source>Text at the top</source>
        <translation>ข้อความด้านบน</translation>
    </message>
    <message>
        <source>Text in the middle</source>
        <translation>ข้อความตรงกลาง</translation>
    </message>
    <message>
        <source>Text at the bottom</source>
        <translation>ข้อความด้านล่าง</translation>
    </message>
    <message>
        <source>The text has been changed. Save it before closing?</source>
        <translation>ข้อความถูกเปลี่ยนแปลง ต้องการบันทึกก่อนปิดหรือไม่?</translation>
    </message>
    <message>
        <source>The file "%1" cannot be opened as a text of this editor.</source>
        <translation>ไม่สามารถเปิดไฟล์ "%1" เป็นข้อความของตัวแก้ไขนี้ได้</translation>
    </message>
    <message>
        <source>The folder could not be created.</source>
        <translation>ไม่สามารถสร้างโฟลเดอร์ได้</translation>
    </message>
    <message>
        <source>Table cells spanning more rows or columns than a table may hold were made smaller.</source>
        <translation>เซลล์ตารางที่คร่อมแถวหรือคอลัมน์มากกว่าที่ตารางรองรับได้ถูกทำให้เล็กลง</translation>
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
