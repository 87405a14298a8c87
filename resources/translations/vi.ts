<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="vi" sourcelanguage="en">
<context>
    <name>Kestrova</name>
    <message>
        <source>Prompt</source>
        <translation>Thông báo</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Tệp</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Chỉnh sửa</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Gửi</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Ngôn ngữ</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Trợ giúp</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Thoát</translation>
    </message>
    <message>
        <source>Are you sure you want to exit?</source>
        <translation>Bạn có chắc muốn thoát không?</translation>
    </message>
    <message>
        <source>Continue to exit Kestrova 2016?</source>
        <translation>Thoát Kestrova 2016?</translation>
    </message>
    <message>
        <source> Successfully!</source>
        <translation> thành công!</translation>
    </message>
    <message>
        <source>Successfully!</source>
        <translation>Thành công!</translation>
    </message>
    <message>
        <source> failed!</source>
        <translation> thất bại!</translation>
    </message>
    <message>
        <source>failed!</source>
        <translation>thất bại!</translation>
    </message>
    <message>
        <source>Error:</source>
        <translation>Lỗi:</translation>
    </message>
    <message>
        <source>ZI-DIRA server has started successfully! (IP:%s; port:%d)</source>
        <translation>Máy chủ ZI-DIRA đã khởi động thành công! (IP:%s; cổng:%d)</translation>
    </message>
    <message>
        <source>ZI-DIRA server start failed! (IP:%s, Port:%d)</source>
        <translation>Khởi động máy chủ ZI-DIRA thất bại! (IP:%s, cổng:%d)</translation>
    </message>
    <message>
        <source>Enter the IP address information is invalid, please re-enter!</source>
        <translation>Địa chỉ IP đã nhập không hợp lệ, vui lòng nhập lại!</translation>
    </message>
    <message>
        <source>Program-</source>
        <translation>Chương trình-</translation>
    </message>
    <message>
        <source>Shared Program</source>
        <translation>Chương trình chia sẻ</translation>
    </message>
    <message>
        <source>%s controller supports a maximum %d program!</source>
        <translation>Bộ điều khiển %s hỗ trợ tối đa %d chương trình!</translation>
    </message>
    <message>
        <source>%s controller, the largest single program to support %d zones</source>
        <translation>Bộ điều khiển %s: tối đa %d vùng cho mỗi chương trình</translation>
    </message>
    <message>
        <source>The program has been shared lock, for editing,the canceled programs sharing</source>
        <translation>Chương trình đã bị khóa do chia sẻ; để chỉnh sửa, hãy hủy chia sẻ</translation>
    </message>
    <message>
        <source>The current program for font program, you can not add graphic area.</source>
        <translation>Chương trình hiện tại là chương trình phông chữ, không thể thêm vùng đồ họa.</translation>
    </message>
    <message>
        <source>The current program for graphic program, you can not add font graphic area.</source>
        <translation>Chương trình hiện tại là chương trình đồ họa, không thể thêm vùng phông chữ.</translation>
    </message>
    <message>
        <source>Image/Text</source>
        <translation>Hình ảnh/Văn bản</translation>
    </message>
    <message>
        <source>Image/Text-</source>
        <translation>Hình ảnh/Văn bản-</translation>
    </message>
    <message>
        <source>Font-</source>
        <translation>Phông-</translation>
    </message>
    <message>
        <source>Temperature-</source>
        <translation>Nhiệt độ-</translation>
    </message>
    <message>
        <source>Humidity-</source>
        <translation>Độ ẩm-</translation>
    </message>
    <message>
        <source>Noise-</source>
        <translation>Tiếng ồn-</translation>
    </message>
    <message>
        <source>Dynamic</source>
        <translation>Động</translation>
    </message>
    <message>
        <source>Dynamic 2</source>
        <translation>Động 2</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Văn bản</translation>
    </message>
    <message>
        <source>Temp.</source>
        <translation>Nhiệt độ</translation>
    </message>
    <message>
        <source>Humidity</source>
        <translation>Độ ẩm</translation>
    </message>
    <message>
        <source>Noise</source>
        <translation>Tiếng ồn</translation>
    </message>
    <message>
        <source>Temperature Zone</source>
        <translation>Vùng nhiệt độ</translation>
    </message>
    <message>
        <source>Humidity Zone</source>
        <translation>Vùng độ ẩm</translation>
    </message>
    <message>
        <source>Noise Zone</source>
        <translation>Vùng tiếng ồn</translation>
    </message>
    <message>
        <source>Dynamic Zone</source>
        <translation>Vùng động</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Tự động</translation>
    </message>
    <message>
        <source>English</source>
        <translation>Tiếng Anh</translation>
    </message>
    <message>
        <source>Simplified Chinese</source>
        <translation>Tiếng Trung giản thể</translation>
    </message>
    <message>
        <source>Traditional Chinese</source>
        <translation>Tiếng Trung phồn thể</translation>
    </message>
    <message>
        <source>Korean</source>
        <translation>Tiếng Hàn</translation>
    </message>
    <message>
        <source>Japanese</source>
        <translation>Tiếng Nhật</translation>
    </message>
    <message>
        <source>French</source>
        <translation>Tiếng Pháp</translation>
    </message>
    <message>
        <source>Russian</source>
        <translation>Tiếng Nga</translation>
    </message>
    <message>
        <source>Thai</source>
        <translation>Tiếng Thái</translation>
    </message>
    <message>
        <source>Arabic</source>
        <translation>Tiếng Ả Rập</translation>
    </message>
    <message>
        <source>German</source>
        <translation>Tiếng Đức</translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation>Tiếng Tây Ban Nha</translation>
    </message>
    <message>
        <source>Portuguese</source>
        <translation>Tiếng Bồ Đào Nha</translation>
    </message>
    <message>
        <source>Vietnamese</source>
        <translation>Tiếng Việt</translation>
    </message>
    <message>
        <source>Latvian</source>
        <translation>Tiếng Latvia</translation>
    </message>
    <message>
        <source>Turn On</source>
        <translation>Bật</translation>
    </message>
    <message>
        <source>Turn Off</source>
        <translation>Tắt</translation>
    </message>
    <message>
        <source>Correct Time</source>
        <translation>Chỉnh giờ</translation>
    </message>
    <message>
        <source>Adjust Brightness</source>
        <translation>Điều chỉnh độ sáng</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>Độ sáng</translation>
    </message>
    <message>
        <source>Timer for switch</source>
        <translation>Hẹn giờ bật/tắt</translation>
    </message>
    <message>
        <source>Lock Screen</source>
        <translation>Khóa màn hình</translation>
    </message>
    <message>
        <source>Unlock Screen</source>
        <translation>Mở khóa màn hình</translation>
    </message>
    <message>
        <source>Firmware Maintenance</source>
        <translation>Bảo trì firmware</translation>
    </message>
    <message>
        <source>Controller Reset</source>
        <translation>Khởi động lại bộ điều khiển</translation>
    </message>
    <message>
        <source>Monitor Devices</source>
        <translation>Giám sát thiết bị</translation>
    </message>
    <message>
        <source>Single Screen Mode</source>
        <translation>Chế độ một màn hình</translation>
    </message>
    <message>
        <source>All Screens Mode</source>
        <translation>Chế độ tất cả màn hình</translation>
    </message>
    <message>
        <source>Multi-screens Mode</source>
        <translation>Chế độ nhiều màn hình</translation>
    </message>
    <message>
        <source>Send Dynamic</source>
        <translation>Gửi động</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Xóa</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Mở</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Lên</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Xuống</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Trái</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Phải</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>Trên cùng</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>Dưới cùng</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Bắt đầu</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Dừng</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Tạm dừng</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Đóng</translation>
    </message>
    <message>
        <source>Flicker</source>
        <translation>Nhấp nháy</translation>
    </message>
    <message>
        <source>Clockwise rotation</source>
        <translation>Xoay theo chiều kim đồng hồ</translation>
    </message>
    <message>
        <source>Counterclockwise rotation</source>
        <translation>Xoay ngược chiều kim đồng hồ</translation>
    </message>
    <message>
        <source>Flicker and clockwise rotation</source>
        <translation>Nhấp nháy và xoay theo chiều kim đồng hồ</translation>
    </message>
    <message>
        <source>Flicker and counterclockwise rotation</source>
        <translation>Nhấp nháy và xoay ngược chiều kim đồng hồ</translation>
    </message>
    <message>
        <source>Colors alternating</source>
        <translation>Đổi màu luân phiên</translation>
    </message>
    <message>
        <source>Static</source>
        <translation>Tĩnh</translation>
    </message>
    <message>
        <source>1(Fastest)</source>
        <translation>1(Nhanh nhất)</translation>
    </message>
    <message>
        <source>24(Slowest)</source>
        <translation>24(Chậm nhất)</translation>
    </message>
    <message>
        <source>Direct show</source>
        <translation>Hiện trực tiếp</translation>
    </message>
    <message>
        <source>Move Left</source>
        <translation>Dịch trái</translation>
    </message>
    <message>
        <source>Move Right</source>
        <translation>Dịch phải</translation>
    </message>
    <message>
        <source>Move Up</source>
        <translation>Dịch lên</translation>
    </message>
    <message>
        <source>Move Down</source>
        <translation>Dịch xuống</translation>
    </message>
    <message>
        <source>Continuous move left</source>
        <translation>Dịch trái liên tục</translation>
    </message>
    <message>
        <source>Single color</source>
        <translation>Một màu</translation>
    </message>
    <message>
        <source>Two colors</source>
        <translation>Hai màu</translation>
    </message>
    <message>
        <source>Three colors</source>
        <translation>Ba màu</translation>
    </message>
    <message>
        <source>Degrees Celsius</source>
        <translation>Độ C</translation>
    </message>
    <message>
        <source>Degree Fahrenheit</source>
        <translation>Độ F</translation>
    </message>
    <message>
        <source>Relative humidity(%RH)</source>
        <translation>Độ ẩm tương đối(%RH)</translation>
    </message>
    <message>
        <source>Integer</source>
        <translation>Số nguyên</translation>
    </message>
    <message>
        <source>Float</source>
        <translation>Số thập phân</translation>
    </message>
    <message>
        <source>Less than</source>
        <translation>Nhỏ hơn</translation>
    </message>
    <message>
        <source>Greater than</source>
        <translation>Lớn hơn</translation>
    </message>
    <message>
        <source>Negative</source>
        <translation>Âm</translation>
    </message>
    <message>
        <source>Positive</source>
        <translation>Dương</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Thấp</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Cao</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Bình thường</translation>
    </message>
    <message>
        <source>Mirror</source>
        <translation>Phản chiếu</translation>
    </message>
    <message>
        <source>Mode1</source>
        <translation>Chế độ1</translation>
    </message>
    <message>
        <source>Mode2</source>
        <translation>Chế độ2</translation>
    </message>
    <message>
        <source>Indoor (0.0)</source>
        <translation>Trong nhà (0.0)</translation>
    </message>
    <message>
        <source>Outdoor P10 (2.8)</source>
        <translation>Ngoài trời P10 (2.8)</translation>
    </message>
    <message>
        <source>Outdoor P16 (2.9)</source>
        <translation>Ngoài trời P16 (2.9)</translation>
    </message>
    <message>
        <source>Serial communication</source>
        <translation>Giao tiếp nối tiếp</translation>
    </message>
    <message>
        <source>Network Communication</source>
        <translation>Giao tiếp mạng</translation>
    </message>
    <message>
        <source>Network communication</source>
        <translation>Giao tiếp mạng</translation>
    </message>
    <message>
        <source>GPRS Communication</source>
        <translation>Giao tiếp GPRS</translation>
    </message>
    <message>
        <source>GPRS communication</source>
        <translation>Giao tiếp GPRS</translation>
    </message>
    <message>
        <source>USB storage device</source>
        <translation>Thiết bị lưu trữ USB</translation>
    </message>
    <message>
        <source>WiFi communication</source>
        <translation>Giao tiếp WiFi</translation>
    </message>
</context>
</TS>
