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
</context>
</TS>
