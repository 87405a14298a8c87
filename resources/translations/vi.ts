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
        <comment>button that starts or stops a task</comment>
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
    <message>
        <source>Project</source>
        <translation>Dự án</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>Thuộc tính</translation>
    </message>
    <message>
        <source>Commands</source>
        <translation>Lệnh</translation>
    </message>
    <message>
        <source> Setup</source>
        <translation> Thiết lập</translation>
    </message>
    <message>
        <source>Control</source>
        <translation>Điều khiển</translation>
    </message>
    <message>
        <source>Send Mode</source>
        <translation>Chế độ gửi</translation>
    </message>
    <message>
        <source>Program</source>
        <translation>Chương trình</translation>
    </message>
    <message>
        <source>New Program file</source>
        <translation>Tệp chương trình mới</translation>
    </message>
    <message>
        <source>Open Program file</source>
        <translation>Mở tệp chương trình</translation>
    </message>
    <message>
        <source>Program file Save As</source>
        <translation>Lưu tệp chương trình thành</translation>
    </message>
    <message>
        <source>General Program</source>
        <translation>Chương trình thường</translation>
    </message>
    <message>
        <source>Image/Text Zone</source>
        <translation>Vùng hình ảnh/văn bản</translation>
    </message>
    <message>
        <source>Fonts Zone</source>
        <translation>Vùng phông chữ</translation>
    </message>
    <message>
        <source>Delete Zone</source>
        <translation>Xóa vùng</translation>
    </message>
    <message>
        <source>Set Screen Parameters</source>
        <translation>Thiết lập thông số màn hình</translation>
    </message>
    <message>
        <source>Font configuration</source>
        <translation>Cấu hình phông chữ</translation>
    </message>
    <message>
        <source>Start LOGO configuration</source>
        <translation>Cấu hình logo khởi động</translation>
    </message>
    <message>
        <source>Sensors Configurations</source>
        <translation>Cấu hình cảm biến</translation>
    </message>
    <message>
        <source>Screen Encryption</source>
        <translation>Mã hóa màn hình</translation>
    </message>
    <message>
        <source>Delete All Dynamic Zone</source>
        <translation>Xóa tất cả vùng động</translation>
    </message>
    <message>
        <source>Delete the Class 2 dynamic area</source>
        <translation>Xóa vùng động loại 2</translation>
    </message>
    <message>
        <source>Reset Screen Parameters</source>
        <translation>Đặt lại thông số màn hình</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Định dạng</translation>
    </message>
    <message>
        <source>Check the screen state</source>
        <translation>Kiểm tra trạng thái màn hình</translation>
    </message>
    <message>
        <source>Read File Test</source>
        <translation>Kiểm tra đọc tệp</translation>
    </message>
    <message>
        <source>Software User Manual</source>
        <translation>Hướng dẫn sử dụng phần mềm</translation>
    </message>
    <message>
        <source>Release Notes</source>
        <translation>Ghi chú phát hành</translation>
    </message>
    <message>
        <source>User Tips</source>
        <translation>Mẹo sử dụng</translation>
    </message>
    <message>
        <source>USB Device User Guide</source>
        <translation>Hướng dẫn dùng thiết bị USB</translation>
    </message>
    <message>
        <source>Fonts</source>
        <translation>Phông chữ</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Nhiệt độ</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>Di chuyển</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Mới</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Lưu thành</translation>
    </message>
    <message>
        <source>Dynamic 2 properties</source>
        <translation>Thuộc tính động 2</translation>
    </message>
    <message>
        <source>Delete the selected objects</source>
        <translation>Xóa các đối tượng đã chọn</translation>
    </message>
    <message>
        <source>Sharing the program</source>
        <translation>Chia sẻ chương trình</translation>
    </message>
    <message>
        <source>The program unshared</source>
        <translation>Hủy chia sẻ chương trình</translation>
    </message>
    <message>
        <source>Delete the shared program</source>
        <translation>Xóa chương trình chia sẻ</translation>
    </message>
    <message>
        <source>Static Preview</source>
        <translation>Xem trước tĩnh</translation>
    </message>
    <message>
        <source>Dynamic Preview</source>
        <translation>Xem trước động</translation>
    </message>
    <message>
        <source>Switch on the current screen</source>
        <translation>Bật màn hình hiện tại</translation>
    </message>
    <message>
        <source>Switch off the current screen</source>
        <translation>Tắt màn hình hiện tại</translation>
    </message>
    <message>
        <source>Adjust current screen brightness</source>
        <translation>Điều chỉnh độ sáng màn hình hiện tại</translation>
    </message>
    <message>
        <source>Send the programs of current screen</source>
        <translation>Gửi chương trình của màn hình hiện tại</translation>
    </message>
    <message>
        <source>Switch on all the screens</source>
        <translation>Bật tất cả màn hình</translation>
    </message>
    <message>
        <source>Switch off all the screens</source>
        <translation>Tắt tất cả màn hình</translation>
    </message>
    <message>
        <source>Adjust brightness of all the screens</source>
        <translation>Điều chỉnh độ sáng tất cả màn hình</translation>
    </message>
    <message>
        <source>Correct time of all the screens</source>
        <translation>Chỉnh giờ tất cả màn hình</translation>
    </message>
    <message>
        <source>Send the programs of all the screens</source>
        <translation>Gửi chương trình của tất cả màn hình</translation>
    </message>
    <message>
        <source>Switch on the selected screens</source>
        <translation>Bật các màn hình đã chọn</translation>
    </message>
    <message>
        <source>Switch off the selected screens</source>
        <translation>Tắt các màn hình đã chọn</translation>
    </message>
    <message>
        <source>Adjust brightness of the selected screens</source>
        <translation>Điều chỉnh độ sáng các màn hình đã chọn</translation>
    </message>
    <message>
        <source>Correct time of the selected screens</source>
        <translation>Chỉnh giờ các màn hình đã chọn</translation>
    </message>
    <message>
        <source>Send the programs of the selected screens</source>
        <translation>Gửi chương trình của các màn hình đã chọn</translation>
    </message>
    <message>
        <source>Lock Program</source>
        <translation>Khóa chương trình</translation>
    </message>
    <message>
        <source>Unlock Program</source>
        <translation>Mở khóa chương trình</translation>
    </message>
    <message>
        <source>Screen group</source>
        <translation>Nhóm màn hình</translation>
    </message>
    <message>
        <source>Screens</source>
        <translation>Số màn hình</translation>
    </message>
    <message>
        <source>Screen</source>
        <translation>Màn hình</translation>
    </message>
    <message>
        <source>Screen name</source>
        <translation>Tên màn hình</translation>
    </message>
    <message>
        <source>Controller</source>
        <translation>Bộ điều khiển</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Chiều rộng</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Chiều cao</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Màu</translation>
    </message>
    <message>
        <source>Communication</source>
        <translation>Giao tiếp</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Địa chỉ</translation>
    </message>
    <message>
        <source>Programs</source>
        <translation>Số chương trình</translation>
    </message>
    <message>
        <source>Order Play</source>
        <translation>Phát theo số lần</translation>
    </message>
    <message>
        <source>Time Play</source>
        <translation>Phát theo thời lượng</translation>
    </message>
    <message>
        <source>Always</source>
        <translation>Luôn luôn</translation>
    </message>
    <message>
        <source>Program name</source>
        <translation>Tên chương trình</translation>
    </message>
    <message>
        <source>Program type</source>
        <translation>Loại chương trình</translation>
    </message>
    <message>
        <source>Graphic program</source>
        <translation>Chương trình đồ họa</translation>
    </message>
    <message>
        <source>Font program</source>
        <translation>Chương trình phông chữ</translation>
    </message>
    <message>
        <source>Kind</source>
        <translation>Kiểu</translation>
    </message>
    <message>
        <source>Zones</source>
        <translation>Số vùng</translation>
    </message>
    <message>
        <source>Play mode</source>
        <translation>Chế độ phát</translation>
    </message>
    <message>
        <source>Play aging</source>
        <translation>Thời hạn phát</translation>
    </message>
    <message>
        <source>Zone name</source>
        <translation>Tên vùng</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>Số tệp</translation>
    </message>
    <message>
        <source>%1 send task(s) are still running and will be stopped.</source>
        <translation>Còn %1 tác vụ gửi đang chạy và sẽ bị dừng.</translation>
    </message>
    <message>
        <source>The controller type catalogue could not be read.</source>
        <translation>Không thể đọc danh mục loại bộ điều khiển.</translation>
    </message>
    <message>
        <source>The program folder %1 cannot be written. Settings and documents will not be saved.</source>
        <translation>Không thể ghi vào thư mục chương trình %1. Cài đặt và tài liệu sẽ không được lưu.</translation>
    </message>
    <message>
        <source>The settings file could not be written: %1</source>
        <translation>Không thể ghi tệp cài đặt: %1</translation>
    </message>
    <message>
        <source>ZI-DIRA server has started successfully! (IP:%1; port:%2)</source>
        <translation>Máy chủ ZI-DIRA đã khởi động thành công! (IP:%1; cổng:%2)</translation>
    </message>
    <message>
        <source>ZI-DIRA server start failed! (IP:%1, Port:%2)</source>
        <translation>Khởi động máy chủ ZI-DIRA thất bại! (IP:%1, cổng:%2)</translation>
    </message>
    <message>
        <source>The program %s overlap within the zone, please re-edit!</source>
        <translation>Các vùng trong chương trình %s bị chồng lên nhau, vui lòng chỉnh sửa lại!</translation>
    </message>
    <message>
        <source>The selected area within the overlap on this program,please re-edit!</source>
        <translation>Các vùng đã chọn trong chương trình này bị chồng lên nhau, vui lòng chỉnh sửa lại!</translation>
    </message>
    <message>
        <source>The selected area within the overlap on this screen,please re-edit!</source>
        <translation>Các vùng đã chọn trên màn hình này bị chồng lên nhau, vui lòng chỉnh sửa lại!</translation>
    </message>
    <message>
        <source>At least one program under the screen, sure to empty the program information?</source>
        <translation>Màn hình phải có ít nhất một chương trình, bạn có chắc muốn xóa trống thông tin chương trình?</translation>
    </message>
    <message>
        <source>Continue to delete this item?</source>
        <translation>Tiếp tục xóa mục này?</translation>
    </message>
    <message>
        <source>Continue to delete this shared program?</source>
        <translation>Tiếp tục xóa chương trình chia sẻ này?</translation>
    </message>
    <message>
        <source>Before the program were shared, we recommend that you modify the name of the program name for the eye-catching.</source>
        <translation>Trước khi chia sẻ chương trình, bạn nên đổi tên chương trình cho dễ nhận biết.</translation>
    </message>
    <message>
        <source>Select the same parameters sceen</source>
        <translation>Chọn màn hình có cùng thông số</translation>
    </message>
    <message>
        <source>Screen list</source>
        <translation>Danh sách màn hình</translation>
    </message>
    <message>
        <source>Select all</source>
        <translation>Chọn tất cả</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Chọn</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Hủy</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Project Files (*.pj)</source>
        <translation>Tệp dự án (*.pj)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Tất cả tệp (*)</translation>
    </message>
    <message>
        <source>The program file %1 is already used by the screen %2. Two screens cannot keep their programs in one file, please select another file.</source>
        <translation>Tệp chương trình %1 đã được màn hình %2 sử dụng. Hai màn hình không thể lưu chương trình trong cùng một tệp, vui lòng chọn tệp khác.</translation>
    </message>
    <message>
        <source>Continue to create full new program for %s ?</source>
        <translation>Tiếp tục tạo mới toàn bộ chương trình cho %s?</translation>
    </message>
    <message>
        <source>The program file %1 holds the programs of the screen %2. Replace it with the new program file of %3?</source>
        <translation>Tệp chương trình %1 đang chứa chương trình của màn hình %2. Thay thế bằng tệp chương trình mới của %3?</translation>
    </message>
    <message>
        <source>To open the file size is larger than the current screen size, please select it again!</source>
        <translation>Kích thước tệp cần mở lớn hơn kích thước màn hình hiện tại, vui lòng chọn lại!</translation>
    </message>
    <message>
        <source>The file %1 could not be read.</source>
        <translation>Không thể đọc tệp %1.</translation>
    </message>
    <message>
        <source>The file %1 is not a program file; nothing was opened.</source>
        <translation>Tệp %1 không phải là tệp chương trình; không mở gì cả.</translation>
    </message>
    <message>
        <source>The file %1 holds the screen list or the shared programs, please select another file.</source>
        <translation>Tệp %1 chứa danh sách màn hình hoặc các chương trình chia sẻ, vui lòng chọn tệp khác.</translation>
    </message>
    <message>
        <source>The file %1 could not be written: %2</source>
        <translation>Không thể ghi tệp %1: %2</translation>
    </message>
    <message>
        <source>Password...</source>
        <translation>Mật khẩu...</translation>
    </message>
    <message>
        <source>Please Enter the Password</source>
        <translation>Vui lòng nhập mật khẩu</translation>
    </message>
    <message>
        <source>Password Wrong!</source>
        <translation>Sai mật khẩu!</translation>
    </message>
    <message>
        <source>Set control card password unit can only be applied after the fourth version of the control card.</source>
        <translation>Chức năng đặt mật khẩu thẻ điều khiển chỉ áp dụng cho thẻ điều khiển từ phiên bản thứ tư trở đi.</translation>
    </message>
    <message>
        <source>This function is not available in this version.</source>
        <translation>Chức năng này không có trong phiên bản này.</translation>
    </message>
    <message>
        <source>......</source>
        <translation>......</translation>
    </message>
    <message>
        <source> Other unknown error</source>
        <translation> Lỗi khác không xác định</translation>
    </message>
    <message>
        <source>Sending Program...</source>
        <translation>Đang gửi chương trình...</translation>
    </message>
    <message>
        <source>Completed data converting!</source>
        <translation>Đã chuyển đổi dữ liệu xong!</translation>
    </message>
    <message>
        <source>Sending correct time command</source>
        <translation>Gửi lệnh chỉnh giờ</translation>
    </message>
    <message>
        <source>Send Ping command</source>
        <translation>Gửi lệnh Ping</translation>
    </message>
    <message>
        <source>Send parameter data</source>
        <translation>Gửi dữ liệu thông số</translation>
    </message>
    <message>
        <source>Send reset command</source>
        <translation>Gửi lệnh đặt lại</translation>
    </message>
    <message>
        <source>Send turn on command</source>
        <translation>Gửi lệnh bật màn hình</translation>
    </message>
    <message>
        <source>Send turn off command</source>
        <translation>Gửi lệnh tắt màn hình</translation>
    </message>
    <message>
        <source>Send format command</source>
        <translation>Gửi lệnh định dạng</translation>
    </message>
    <message>
        <source>Send lock screen command</source>
        <translation>Gửi lệnh khóa màn hình</translation>
    </message>
    <message>
        <source>Send unlock screen command</source>
        <translation>Gửi lệnh mở khóa màn hình</translation>
    </message>
    <message>
        <source>Send lock program command</source>
        <translation>Gửi lệnh khóa chương trình</translation>
    </message>
    <message>
        <source>Send unlock program command</source>
        <translation>Gửi lệnh mở khóa chương trình</translation>
    </message>
    <message>
        <source>Send %s of the program data</source>
        <translation>Gửi dữ liệu chương trình của %s</translation>
    </message>
    <message>
        <source>Send program data</source>
        <translation>Gửi dữ liệu chương trình</translation>
    </message>
    <message>
        <source>Converting the program data</source>
        <translation>Đang chuyển đổi dữ liệu chương trình</translation>
    </message>
    <message>
        <source>Completed program data converting</source>
        <translation>Đã chuyển đổi xong dữ liệu chương trình</translation>
    </message>
    <message>
        <source>Establishing the communication of the controller</source>
        <translation>Đang thiết lập giao tiếp với bộ điều khiển</translation>
    </message>
    <message>
        <source>Check the current firmware version</source>
        <translation>Kiểm tra phiên bản firmware hiện tại</translation>
    </message>
    <message>
        <source>Open the serial port (%s) failed!</source>
        <translation>Mở cổng nối tiếp (%s) thất bại!</translation>
    </message>
    <message>
        <source>Connected to the screen(IP: %s) failed!</source>
        <translation>Kết nối màn hình (IP: %s) thất bại!</translation>
    </message>
    <message>
        <source>Nothing to send</source>
        <translation>Không có gì để gửi</translation>
    </message>
    <message>
        <source>No transport serves the send mode of this screen</source>
        <translation>Không có kênh truyền nào hỗ trợ chế độ gửi của màn hình này</translation>
    </message>
    <message>
        <source>The controller command is not supported</source>
        <translation>Bộ điều khiển không hỗ trợ lệnh này</translation>
    </message>
    <message>
        <source>The screen is not in the screen list, nothing was sent!</source>
        <translation>Màn hình không có trong danh sách màn hình, không gửi gì cả!</translation>
    </message>
    <message>
        <source>Is to the LED communication, please try again later!</source>
        <translation>Đang giao tiếp với màn hình LED, vui lòng thử lại sau!</translation>
    </message>
    <message>
        <source>The screen is not selected under the current program, please re-select the program you want to send then send!</source>
        <translation>Chưa chọn màn hình cho chương trình hiện tại, vui lòng chọn lại chương trình cần gửi rồi gửi!</translation>
    </message>
    <message>
        <source>Program selected by the screen is blank, please re-edit before sending!</source>
        <translation>Chương trình đã chọn cho màn hình đang trống, vui lòng chỉnh sửa trước khi gửi!</translation>
    </message>
    <message>
        <source>The program information is empty, please re-edit before sending!</source>
        <translation>Thông tin chương trình trống, vui lòng chỉnh sửa trước khi gửi!</translation>
    </message>
    <message>
        <source>Reset controller on-screen reference information will be deleted all programs, clear timer switches to restore the maximum brightness, continue?</source>
        <translation>Đặt lại thông số màn hình của bộ điều khiển sẽ xóa tất cả chương trình, xóa hẹn giờ bật/tắt và khôi phục độ sáng tối đa, tiếp tục?</translation>
    </message>
    <message>
        <source>System reset will delete all the parameters of the controller information and program information, continue?</source>
        <translation>Đặt lại hệ thống sẽ xóa toàn bộ thông số và thông tin chương trình của bộ điều khiển, tiếp tục?</translation>
    </message>
    <message>
        <source>System reset will format the controller information and program information, continue?</source>
        <translation>Đặt lại hệ thống sẽ định dạng thông tin bộ điều khiển và thông tin chương trình, tiếp tục?</translation>
    </message>
    <message>
        <source>Booting the controller(%d Second)</source>
        <translation>Đang khởi động bộ điều khiển (%d giây)</translation>
    </message>
    <message>
        <source>Display copyright information</source>
        <translation>Thông tin bản quyền</translation>
    </message>
    <message>
        <source>The status log could not be written: %1</source>
        <translation>Không thể ghi nhật ký trạng thái: %1</translation>
    </message>
    <message>
        <source>Maximum pixels:</source>
        <translation>Số điểm ảnh tối đa:</translation>
    </message>
    <message>
        <source>   Single-color</source>
        <translation>   Đơn sắc</translation>
    </message>
    <message>
        <source>   Two-colors</source>
        <translation>   Hai màu</translation>
    </message>
    <message>
        <source>   Three-colors</source>
        <translation>   Ba màu</translation>
    </message>
    <message>
        <source> dots</source>
        <translation> điểm</translation>
    </message>
    <message>
        <source>Display Mode:</source>
        <translation>Chế độ hiển thị:</translation>
    </message>
    <message>
        <source>Communication interface: RS232/RS485</source>
        <translation>Giao diện truyền thông: RS232/RS485</translation>
    </message>
    <message>
        <source>Communication interface: RS232/RS485/100M Network</source>
        <translation>Giao diện truyền thông: RS232/RS485/mạng 100M</translation>
    </message>
    <message>
        <source>Communication interface: RS232/RS485/100M Network/WiFi</source>
        <translation>Giao diện truyền thông: RS232/RS485/mạng 100M/WiFi</translation>
    </message>
    <message>
        <source>Sensors: Temperature/Humidity</source>
        <translation>Cảm biến: nhiệt độ/độ ẩm</translation>
    </message>
    <message>
        <source>Timer support</source>
        <translation>Hỗ trợ hẹn giờ</translation>
    </message>
    <message>
        <source>Support full-screen test</source>
        <translation>Hỗ trợ kiểm tra toàn màn hình</translation>
    </message>
    <message>
        <source>No file name</source>
        <translation>Không có tên tệp</translation>
    </message>
    <message>
        <source>%1 was not saved: the file there could not be read and is kept as it is.</source>
        <translation>Chưa lưu %1: không thể đọc tệp hiện có nên tệp được giữ nguyên.</translation>
    </message>
    <message>
        <source>%1 could not be saved: %2</source>
        <translation>Không thể lưu %1: %2</translation>
    </message>
    <message>
        <source>%1 could not be read and was renamed to %2; defaults are used in its place.</source>
        <translation>Không thể đọc %1 nên đã đổi tên thành %2; dùng giá trị mặc định thay thế.</translation>
    </message>
    <message>
        <source>%1 could not be read; defaults are used in its place and the file is kept as it is.</source>
        <translation>Không thể đọc %1; dùng giá trị mặc định thay thế và giữ nguyên tệp.</translation>
    </message>
    <message>
        <source>%1 could not be opened: %2</source>
        <translation>Không thể mở %1: %2</translation>
    </message>
    <message>
        <source>The folder %1 could not be created; the documents are kept in memory only.</source>
        <translation>Không thể tạo thư mục %1; tài liệu chỉ được giữ trong bộ nhớ.</translation>
    </message>
    <message>
        <source>The program document %1 of screen %2 was not found; a new one is made.</source>
        <translation>Không tìm thấy tài liệu chương trình %1 của màn hình %2; đã tạo tài liệu mới.</translation>
    </message>
    <message>
        <source>The programs of screen %1 could not be saved: it has no program document.</source>
        <translation>Không thể lưu chương trình của màn hình %1: màn hình không có tài liệu chương trình.</translation>
    </message>
    <message>
        <source>The program %1 does not exist.</source>
        <translation>Chương trình %1 không tồn tại.</translation>
    </message>
    <message>
        <source>The zone %1 of the program %2 does not exist.</source>
        <translation>Vùng %1 của chương trình %2 không tồn tại.</translation>
    </message>
    <message>
        <source>The position or size of the zone "%1" is out of range.</source>
        <translation>Vị trí hoặc kích thước của vùng "%1" vượt quá phạm vi.</translation>
    </message>
    <message>
        <source>The zone "%1" is too large.</source>
        <translation>Vùng "%1" quá lớn.</translation>
    </message>
    <message>
        <source>The screen has more dynamic zones than the controller can take.</source>
        <translation>Màn hình có nhiều vùng động hơn mức bộ điều khiển cho phép.</translation>
    </message>
    <message>
        <source>The content of the dynamic zone "%1" is too large to be sent.</source>
        <translation>Nội dung của vùng động "%1" quá lớn để gửi.</translation>
    </message>
    <message>
        <source>The dynamic zones of the screen hold too much content to be sent at once.</source>
        <translation>Các vùng động của màn hình chứa quá nhiều nội dung để gửi một lần.</translation>
    </message>
    <message>
        <source>The screen %1 does not exist.</source>
        <translation>Màn hình %1 không tồn tại.</translation>
    </message>
    <message>
        <source>The zone "%1" has no file %2.</source>
        <translation>Vùng "%1" không có tệp %2.</translation>
    </message>
    <message>
        <source>The page %1 cannot be sent: the controller numbers at most 256 pages.</source>
        <translation>Không thể gửi trang %1: bộ điều khiển chỉ hỗ trợ tối đa 256 trang.</translation>
    </message>
    <message>
        <source>The text of the page %1 is too long to be sent.</source>
        <translation>Văn bản của trang %1 quá dài để gửi.</translation>
    </message>
    <message>
        <source>The start logo does not fit the screen.</source>
        <translation>Logo khởi động không vừa với màn hình.</translation>
    </message>
    <message>
        <source>The picture file cannot be read.</source>
        <translation>Không thể đọc tệp hình ảnh.</translation>
    </message>
    <message>
        <source>The picture file is not a BMP picture.</source>
        <translation>Tệp hình ảnh không phải ảnh BMP.</translation>
    </message>
    <message>
        <source>The picture file's header is damaged.</source>
        <translation>Phần đầu của tệp hình ảnh bị hỏng.</translation>
    </message>
    <message>
        <source>The picture is too large.</source>
        <translation>Hình ảnh quá lớn.</translation>
    </message>
    <message>
        <source>The picture file's pixel data is damaged.</source>
        <translation>Dữ liệu điểm ảnh của tệp hình ảnh bị hỏng.</translation>
    </message>
    <message>
        <source>The picture file uses a compression that is not supported.</source>
        <translation>Tệp hình ảnh dùng kiểu nén không được hỗ trợ.</translation>
    </message>
    <message>
        <source>The picture file's colour depth is not supported.</source>
        <translation>Độ sâu màu của tệp hình ảnh không được hỗ trợ.</translation>
    </message>
    <message>
        <source>The picture file's colour table is damaged.</source>
        <translation>Bảng màu của tệp hình ảnh bị hỏng.</translation>
    </message>
    <message>
        <source>The picture file is shorter than its header says.</source>
        <translation>Tệp hình ảnh ngắn hơn so với phần đầu cho biết.</translation>
    </message>
    <message>
        <source>The picture file cannot be opened.</source>
        <translation>Không thể mở tệp hình ảnh.</translation>
    </message>
    <message>
        <source>The picture file cannot be decoded.</source>
        <translation>Không thể giải mã tệp hình ảnh.</translation>
    </message>
    <message>
        <source>The file is not a BMP or JPEG picture.</source>
        <translation>Tệp không phải ảnh BMP hoặc JPEG.</translation>
    </message>
    <message>
        <source>The program %1 cannot be named for the controller: at most 1000 programs are possible.</source>
        <translation>Không thể đặt tên chương trình %1 cho bộ điều khiển: chỉ có thể có tối đa 1000 chương trình.</translation>
    </message>
    <message>
        <source>The program %1 has an unknown program type %2.</source>
        <translation>Chương trình %1 có loại chương trình %2 không xác định.</translation>
    </message>
    <message>
        <source>The play length of the program "%1" is out of range.</source>
        <translation>Thời lượng phát của chương trình "%1" vượt quá phạm vi.</translation>
    </message>
    <message>
        <source>The play dates of the program "%1" are out of range.</source>
        <translation>Ngày phát của chương trình "%1" vượt quá phạm vi.</translation>
    </message>
    <message>
        <source>The program "%1" has too many play periods.</source>
        <translation>Chương trình "%1" có quá nhiều khoảng thời gian phát.</translation>
    </message>
    <message>
        <source>The play periods of the program "%1" are out of range.</source>
        <translation>Các khoảng thời gian phát của chương trình "%1" vượt quá phạm vi.</translation>
    </message>
    <message>
        <source>The border width of the program "%1" is out of range.</source>
        <translation>Độ rộng viền của chương trình "%1" vượt quá phạm vi.</translation>
    </message>
    <message>
        <source>The border of the program "%1" cannot be packed for a row unit of %2 pixels.</source>
        <translation>Không thể đóng gói viền của chương trình "%1" cho đơn vị hàng %2 điểm ảnh.</translation>
    </message>
    <message>
        <source>The border picture "%1" of the program "%2" cannot be read.</source>
        <translation>Không thể đọc hình viền "%1" của chương trình "%2".</translation>
    </message>
    <message>
        <source>The file "%1" cannot be read.</source>
        <translation>Không thể đọc tệp "%1".</translation>
    </message>
    <message>
        <source>The file "%1" is damaged.</source>
        <translation>Tệp "%1" bị hỏng.</translation>
    </message>
    <message>
        <source>A program can only be converted on the main thread.</source>
        <translation>Chỉ có thể chuyển đổi chương trình trên luồng chính.</translation>
    </message>
    <message>
        <source>The screen "%1" has no program document.</source>
        <translation>Màn hình "%1" không có tài liệu chương trình.</translation>
    </message>
    <message>
        <source>The program "%1" has more zones than the controller can take.</source>
        <translation>Chương trình "%1" có nhiều vùng hơn mức bộ điều khiển cho phép.</translation>
    </message>
    <message>
        <source>The program "%1" is too large.</source>
        <translation>Chương trình "%1" quá lớn.</translation>
    </message>
    <message>
        <source>The text "%1" of the zone "%2" is too large for the controller's font.</source>
        <translation>Văn bản "%1" của vùng "%2" quá lớn so với phông chữ của bộ điều khiển.</translation>
    </message>
    <message>
        <source>The zone "%1" has more pages than the controller can take.</source>
        <translation>Vùng "%1" có nhiều trang hơn mức bộ điều khiển cho phép.</translation>
    </message>
    <message>
        <source>The screen was not found.</source>
        <translation>Không tìm thấy màn hình.</translation>
    </message>
    <message>
        <source>The program was not found.</source>
        <translation>Không tìm thấy chương trình.</translation>
    </message>
    <message>
        <source>The zone was not found.</source>
        <translation>Không tìm thấy vùng.</translation>
    </message>
    <message>
        <source>The controller name "%1" must be at most 8 printable characters.</source>
        <translation>Tên bộ điều khiển "%1" chỉ được có tối đa 8 ký tự in được.</translation>
    </message>
    <message>
        <source>The line blanking value %1 is not valid.</source>
        <translation>Giá trị xóa dòng %1 không hợp lệ.</translation>
    </message>
    <message>
        <source>The scan item position %1 cannot be sent.</source>
        <translation>Không thể gửi vị trí mục quét %1.</translation>
    </message>
    <message>
        <source>The font type "%1" is not valid.</source>
        <translation>Loại phông chữ "%1" không hợp lệ.</translation>
    </message>
    <message>
        <source>The font number %1 is not valid.</source>
        <translation>Số phông chữ %1 không hợp lệ.</translation>
    </message>
    <message>
        <source>The font size %1 x %2 is not valid.</source>
        <translation>Kích thước phông chữ %1 x %2 không hợp lệ.</translation>
    </message>
    <message>
        <source>The font encoding %1 is not valid.</source>
        <translation>Mã hóa phông chữ %1 không hợp lệ.</translation>
    </message>
    <message>
        <source>The font file is too large.</source>
        <translation>Tệp phông chữ quá lớn.</translation>
    </message>
    <message>
        <source>The name is empty.</source>
        <translation>Tên đang trống.</translation>
    </message>
    <message>
        <source>The name "%1" is longer than %2 characters.</source>
        <translation>Tên "%1" dài hơn %2 ký tự.</translation>
    </message>
    <message>
        <source>The name "%1" holds a character that cannot be sent.</source>
        <translation>Tên "%1" chứa ký tự không thể gửi.</translation>
    </message>
    <message>
        <source>The year %1 cannot be sent.</source>
        <translation>Không thể gửi năm %1.</translation>
    </message>
    <message>
        <source>The time value %1 cannot be sent.</source>
        <translation>Không thể gửi giá trị thời gian %1.</translation>
    </message>
    <message>
        <source>The password is longer than 6 characters.</source>
        <translation>Mật khẩu dài hơn 6 ký tự.</translation>
    </message>
    <message>
        <source>The password holds a character that cannot be sent.</source>
        <translation>Mật khẩu chứa ký tự không thể gửi.</translation>
    </message>
    <message>
        <source>The file "%1" does not exist.</source>
        <translation>Tệp "%1" không tồn tại.</translation>
    </message>
    <message>
        <source>The file "%1" cannot be read: %2</source>
        <translation>Không thể đọc tệp "%1": %2</translation>
    </message>
    <message>
        <source>The brightness time "%1" is not a time of day.</source>
        <translation>Thời điểm độ sáng "%1" không phải là giờ hợp lệ.</translation>
    </message>
    <message>
        <source>The power time "%1" is not a time of day.</source>
        <translation>Thời điểm bật/tắt "%1" không phải là giờ hợp lệ.</translation>
    </message>
    <message>
        <source>IP address</source>
        <translation>địa chỉ IP</translation>
    </message>
    <message>
        <source>subnet mask</source>
        <translation>mặt nạ mạng con</translation>
    </message>
    <message>
        <source>gateway</source>
        <translation>cổng mặc định</translation>
    </message>
    <message>
        <source>server IP address</source>
        <translation>địa chỉ IP máy chủ</translation>
    </message>
    <message>
        <source>The %1 "%2" is not a valid address.</source>
        <translation>%1 "%2" không phải là địa chỉ hợp lệ.</translation>
    </message>
    <message>
        <source>The port %1 is not valid.</source>
        <translation>Cổng %1 không hợp lệ.</translation>
    </message>
    <message>
        <source>The server access password must be at most 8 printable characters.</source>
        <translation>Mật khẩu truy cập máy chủ chỉ được có tối đa 8 ký tự in được.</translation>
    </message>
    <message>
        <source>The heartbeat interval %1 is not valid.</source>
        <translation>Khoảng thời gian nhịp tim %1 không hợp lệ.</translation>
    </message>
    <message>
        <source>The network id must be at most 12 printable characters.</source>
        <translation>ID mạng chỉ được có tối đa 12 ký tự in được.</translation>
    </message>
    <message>
        <source>The network id "%1" must be at most 12 printable characters.</source>
        <translation>ID mạng "%1" chỉ được có tối đa 12 ký tự in được.</translation>
    </message>
    <message>
        <source>The file is %1 bytes long, more than the %2 bytes one transfer can carry.</source>
        <translation>Tệp dài %1 byte, nhiều hơn %2 byte mà một lần truyền có thể mang.</translation>
    </message>
    <message>
        <source>The MAC address "%1" is not six hexadecimal pairs.</source>
        <translation>Địa chỉ MAC "%1" không gồm sáu cặp thập lục phân.</translation>
    </message>
    <message>
        <source>Please select a screen in the project tree first.</source>
        <translation>Vui lòng chọn một màn hình trong cây dự án trước.</translation>
    </message>
    <message>
        <source>Kestrova 2016</source>
        <translation>Kestrova 2016</translation>
    </message>
    <message>
        <source>Screen "%1": the program waits for the controller to confirm "%2" before it exits.</source>
        <translation>Màn hình "%1": chương trình chờ bộ điều khiển xác nhận "%2" rồi mới thoát.</translation>
    </message>
    <message>
        <source>Screen "%1": the controller did not confirm "%2" before the program closed, so whether it carried it out is unknown. The program keeps the screen's settings as they were: check them at the screen the next time you connect to it, and send "%2" again if needed.</source>
        <translation>Màn hình "%1": bộ điều khiển chưa xác nhận "%2" trước khi chương trình đóng, nên không rõ lệnh đã được thực hiện hay chưa. Chương trình giữ nguyên cài đặt của màn hình: hãy kiểm tra trên màn hình vào lần kết nối tới và gửi lại "%2" nếu cần.</translation>
    </message>
    <message>
        <source>Cluster send management</source>
        <translation>Quản lý gửi theo nhóm</translation>
    </message>
    <message>
        <source>Send Program</source>
        <translation>Gửi chương trình</translation>
    </message>
    <message>
        <source>For the selected controller sends the selected Command</source>
        <translation>Gửi lệnh đã chọn tới các bộ điều khiển đã chọn</translation>
    </message>
    <message>
        <source>Communication state view</source>
        <translation>Xem trạng thái truyền thông</translation>
    </message>
    <message>
        <source>Timer switch and brightness adjustment</source>
        <translation>Hẹn giờ bật/tắt và độ sáng</translation>
    </message>
    <message>
        <source>Sending list</source>
        <translation>Danh sách gửi</translation>
    </message>
    <message>
        <source>发送命令类型</source>
        <translation>Loại lệnh gửi</translation>
    </message>
    <message>
        <source>Send the command types</source>
        <translation>Loại lệnh sẽ gửi</translation>
    </message>
    <message>
        <source>DateTime</source>
        <translation>Ngày giờ</translation>
    </message>
    <message>
        <source>Screen Name</source>
        <translation>Tên màn hình</translation>
    </message>
    <message>
        <source>Sending Status</source>
        <translation>Trạng thái gửi</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Tiến độ</translation>
    </message>
    <message>
        <source>正在通讯工程中，通讯完毕后才能关闭该窗口！</source>
        <translation>Đang truyền thông, chỉ có thể đóng cửa sổ này khi truyền thông kết thúc!</translation>
    </message>
    <message>
        <source>       The mode 'Screen timer setting' and 'Brightness adjustment' of the parameters corresponding to the display can not immediately see the current state of the state can only be used to save the current settings. To see the current status, in the 'Screen timer setting' or 'Brightness adjustment' window view.</source>
        <translation>       Các giá trị 'Hẹn giờ màn hình' và 'Điều chỉnh độ sáng' ở thẻ này chỉ dùng để lưu cài đặt, không cho thấy ngay trạng thái hiện tại của màn hình. Để xem trạng thái hiện tại, hãy mở cửa sổ 'Hẹn giờ màn hình' hoặc 'Điều chỉnh độ sáng'.</translation>
    </message>
    <message>
        <source>The screens %1 had no identity of their own in the screen list (a copied record shares the one of its original); each was given a new one.</source>
        <translation>Các màn hình %1 không có định danh riêng trong danh sách màn hình (bản ghi sao chép dùng chung định danh với bản gốc); mỗi màn hình đã được cấp một định danh mới.</translation>
    </message>
    <message>
        <source>The screens %1 kept their programs in the program file of a screen before them; each now keeps a copy of those programs in a file of its own.</source>
        <translation>Các màn hình %1 lưu chương trình trong tệp chương trình của một màn hình đứng trước chúng; giờ đây mỗi màn hình lưu một bản sao của các chương trình đó trong tệp riêng.</translation>
    </message>
    <message>
        <source>The screens %1 keep their programs in the program file of a screen before them, and a copy of those programs could not be made in a file of their own (%2). They show the same programs as before, and nothing done to them changes the other screen's file. The copy is made when a change to their programs can be saved, or at a later start.</source>
        <translation>Các màn hình %1 lưu chương trình trong tệp chương trình của một màn hình đứng trước chúng, và không thể tạo bản sao của các chương trình đó trong tệp riêng (%2). Chúng vẫn hiển thị các chương trình như trước, và mọi thao tác trên chúng không làm thay đổi tệp của màn hình kia. Bản sao sẽ được tạo khi một thay đổi chương trình của chúng có thể được lưu, hoặc ở lần khởi động sau.</translation>
    </message>
    <message>
        <source>The shared programs %1 are not shared with the copied screens that hold them; there they are now programs of their own.</source>
        <translation>Các chương trình chia sẻ %1 không được chia sẻ với các màn hình sao chép đang chứa chúng; trên các màn hình đó, giờ chúng là chương trình riêng.</translation>
    </message>
    <message>
        <source>The programs of screen %1 were not saved: the screen %2 still keeps its programs in %3, and a copy of them could not be made in a file of its own (%4). The change is shown but not saved; it is saved with a later change once that copy can be made.</source>
        <translation>Chương trình của màn hình %1 chưa được lưu: màn hình %2 vẫn lưu chương trình của nó trong %3, và không thể tạo bản sao của các chương trình đó trong tệp riêng (%4). Thay đổi được hiển thị nhưng chưa được lưu; nó sẽ được lưu cùng một thay đổi sau này khi có thể tạo bản sao đó.</translation>
    </message>
    <message>
        <source>the screens %1 and %2 each wait for the other's program file</source>
        <translation>các màn hình %1 và %2 đều đang chờ tệp chương trình của nhau</translation>
    </message>
    <message>
        <source>The program document %1 of screen %2 does not fit the screen's new parameters and was not set aside: the screen %3 still keeps its programs in it, and a copy of them could not be made in a file of its own (%4). The screen keeps the document.</source>
        <translation>Tài liệu chương trình %1 của màn hình %2 không phù hợp với tham số mới và chưa được cất riêng: màn hình %3 vẫn lưu chương trình của nó trong tài liệu này, và không thể tạo bản sao của các chương trình đó trong tệp riêng (%4). Màn hình vẫn giữ tài liệu.</translation>
    </message>
    <message>
        <source>The zone "%1" (%2 x %3) is not converted: laying out and drawing its pages took more than %4 ms of processor time.</source>
        <translation>Vùng "%1" (%2 x %3) không được chuyển đổi: việc dàn trang và vẽ các trang của nó mất hơn %4 ms thời gian bộ xử lý.</translation>
    </message>
    <message>
        <source>The preview stopped looking for a page that lights: laying out and drawing its pages took more than %1 ms of processor time.</source>
        <translation>Bản xem trước đã ngừng tìm trang có điểm sáng: việc dàn trang và vẽ các trang mất hơn %1 ms thời gian bộ xử lý.</translation>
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
        <translation>Gửi dữ liệu vùng động</translation>
    </message>
    <message>
        <source>Set the class 2 dynamic area properties</source>
        <translation>Đặt thuộc tính vùng động loại 2</translation>
    </message>
    <message>
        <source>Update the Class 2 dynamic area of this page data</source>
        <translation>Cập nhật dữ liệu trang này của vùng động loại 2</translation>
    </message>
    <message>
        <source>Delete screen the Class 2 dynamic area this page data</source>
        <translation>Xóa dữ liệu trang này của vùng động loại 2 khỏi màn hình</translation>
    </message>
    <message>
        <source>Update current page information of the area</source>
        <translation>Cập nhật thông tin trang hiện tại của vùng</translation>
    </message>
    <message>
        <source>Please select a Class 2 dynamic area of this screen first.</source>
        <translation>Vui lòng chọn trước một vùng động loại 2 của màn hình này.</translation>
    </message>
    <message>
        <source>Please choose a picture for the Class 2 dynamic area first.</source>
        <translation>Vui lòng chọn trước một hình ảnh cho vùng động loại 2.</translation>
    </message>
    <message>
        <source>Zones Options</source>
        <translation>Tùy chọn vùng</translation>
    </message>
    <message>
        <source>The help file %1 is not installed.</source>
        <translation>Tệp trợ giúp %1 chưa được cài đặt.</translation>
    </message>
    <message>
        <source>The help file %1 could not be opened.</source>
        <translation>Không thể mở tệp trợ giúp %1.</translation>
    </message>
    <message>
        <source>发送当前节目</source>
        <translation>Gửi chương trình hiện tại</translation>
    </message>
    <message>
        <source>生成节目测试</source>
        <translation>Thử tạo chương trình</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Có</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Không</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Lưu</translation>
    </message>
    <message>
        <source>Start</source>
        <comment>beginning or end of a period</comment>
        <translation>Bắt đầu</translation>
    </message>
    <message>
        <source>Normal</source>
        <comment>state: working properly</comment>
        <translation>Bình thường</translation>
    </message>
    <message>
        <source>Static</source>
        <comment>scanning mode</comment>
        <translation>Tĩnh</translation>
    </message>
    <message>
        <source>Increase</source>
        <translation>Tăng</translation>
    </message>
    <message>
        <source>Decrease</source>
        <translation>Giảm</translation>
    </message>
    <message>
        <source>Screen timer setting</source>
        <translation>Hẹn giờ màn hình</translation>
    </message>
    <message>
        <source>Set timing on/off</source>
        <translation>Đặt hẹn giờ bật/tắt</translation>
    </message>
    <message>
        <source>Cancel timing on/off</source>
        <translation>Hủy hẹn giờ bật/tắt</translation>
    </message>
    <message>
        <source>Timing Set</source>
        <translation>Cài đặt thời gian</translation>
    </message>
    <message>
        <source>Each two time group</source>
        <translation>Hai nhóm thời gian bất kỳ</translation>
    </message>
    <message>
        <source>can not be nested</source>
        <translation>không được lồng nhau</translation>
    </message>
    <message>
        <source>Boot time is not greater than the off time, please re-edit!</source>
        <translation>Giờ bật không được lớn hơn giờ tắt, vui lòng sửa lại!</translation>
    </message>
    <message>
        <source>Off time can not be less than the boot time, please re-edit!</source>
        <translation>Giờ tắt không được nhỏ hơn giờ bật, vui lòng sửa lại!</translation>
    </message>
    <message>
        <source>The group regular set-up time can not be greater than the time set under the group, please re-edit!</source>
        <translation>Thời gian của nhóm trước không được lớn hơn thời gian của nhóm sau, vui lòng sửa lại!</translation>
    </message>
    <message>
        <source>The group regular set - up time can not be greater than the time set under the group, please re - edit!</source>
        <translation>Thời gian của nhóm trước không được lớn hơn thời gian của nhóm này, vui lòng sửa lại!</translation>
    </message>
    <message>
        <source>Sending timing on/off command</source>
        <translation>Gửi lệnh hẹn giờ bật/tắt</translation>
    </message>
    <message>
        <source>Sending cancel timing on/off command</source>
        <translation>Gửi lệnh hủy hẹn giờ bật/tắt</translation>
    </message>
    <message>
        <source>Brightness adjustment</source>
        <translation>Điều chỉnh độ sáng</translation>
    </message>
    <message>
        <source>Manual adjustment</source>
        <translation>Điều chỉnh thủ công</translation>
    </message>
    <message>
        <source>Timer adjustment</source>
        <translation>Điều chỉnh theo giờ</translation>
    </message>
    <message>
        <source>Dark(1) </source>
        <translation>Tối(1) </translation>
    </message>
    <message>
        <source>Bright(16)</source>
        <translation>Sáng(16)</translation>
    </message>
    <message>
        <source>Setup</source>
        <translation>Cài đặt</translation>
    </message>
    <message>
        <source>Send brightness adjustment command</source>
        <translation>Gửi lệnh điều chỉnh độ sáng</translation>
    </message>
    <message>
        <source>Old Password</source>
        <translation>Mật khẩu cũ</translation>
    </message>
    <message>
        <source>New Password</source>
        <translation>Mật khẩu mới</translation>
    </message>
    <message>
        <source>New password confirmation</source>
        <translation>Xác nhận mật khẩu mới</translation>
    </message>
    <message>
        <source>A password of 6 digits or letters protects the controller: once it is set, the program talks to the controller only with it.</source>
        <translation>Mật khẩu gồm 6 chữ số hoặc chữ cái bảo vệ bộ điều khiển: sau khi đặt, chương trình chỉ giao tiếp với bộ điều khiển bằng mật khẩu này.</translation>
    </message>
    <message>
        <source>Delete password</source>
        <translation>Xóa mật khẩu</translation>
    </message>
    <message>
        <source>Set password</source>
        <translation>Đặt mật khẩu</translation>
    </message>
    <message>
        <source>Password must be %d digits</source>
        <translation>Mật khẩu phải có %d ký tự</translation>
    </message>
    <message>
        <source>Set a new password can not be empty!</source>
        <translation>Mật khẩu mới không được để trống!</translation>
    </message>
    <message>
        <source>Enter the new password twice inconsistent, re-enter new password</source>
        <translation>Hai lần nhập mật khẩu mới không khớp, vui lòng nhập lại mật khẩu mới</translation>
    </message>
    <message>
        <source>Enter the password</source>
        <translation>Nhập mật khẩu</translation>
    </message>
    <message>
        <source>The controller does not set a password, the controller switches to communicate with the normal mode?</source>
        <translation>Bộ điều khiển chưa đặt mật khẩu, chuyển sang giao tiếp ở chế độ thường?</translation>
    </message>
    <message>
        <source>Controller has been set over the password, please use the encryption mode communication, and the need for a password.</source>
        <translation>Bộ điều khiển đã đặt mật khẩu, vui lòng giao tiếp ở chế độ mã hóa và cần nhập mật khẩu.</translation>
    </message>
    <message>
        <source>The password system password is inconsistent with the controller, modify the system password and then try to communicate!</source>
        <translation>Mật khẩu trong chương trình không khớp với bộ điều khiển, hãy sửa mật khẩu rồi thử giao tiếp lại!</translation>
    </message>
    <message>
        <source>Firmware Name</source>
        <translation>Tên firmware</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Phiên bản</translation>
    </message>
    <message>
        <source>Modified Time</source>
        <translation>Thời gian sửa đổi</translation>
    </message>
    <message>
        <source>Controller Type</source>
        <translation>Loại bộ điều khiển</translation>
    </message>
    <message>
        <source>Restore the Factory settings</source>
        <translation>Khôi phục cài đặt gốc</translation>
    </message>
    <message>
        <source>Check the Firmware</source>
        <translation>Kiểm tra firmware</translation>
    </message>
    <message>
        <source>Firmware Update</source>
        <translation>Cập nhật firmware</translation>
    </message>
    <message>
        <source>Check</source>
        <translation>Kiểm tra</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Cập nhật</translation>
    </message>
    <message>
        <source>Copyright information</source>
        <translation>Thông tin bản quyền</translation>
    </message>
    <message>
        <source>Activate the firmware</source>
        <translation>Kích hoạt firmware</translation>
    </message>
    <message>
        <source>Update Factory settings</source>
        <translation>Cập nhật cài đặt gốc</translation>
    </message>
    <message>
        <source>Erase the External Flash</source>
        <translation>Xóa bộ nhớ flash ngoài</translation>
    </message>
    <message>
        <source>REL Files</source>
        <translation>Tệp REL</translation>
    </message>
    <message>
        <source>Detected a controller error check program file, please re-transferred!</source>
        <translation>Phát hiện lỗi kiểm tra tệp chương trình của bộ điều khiển, vui lòng truyền lại!</translation>
    </message>
    <message>
        <source>Check the current firmware</source>
        <translation>Kiểm tra firmware hiện tại</translation>
    </message>
    <message>
        <source>Update the firmware</source>
        <translation>Cập nhật firmware</translation>
    </message>
    <message>
        <source>The command to use only professional maintenance staff, or may cause irreversible consequences, continue?</source>
        <translation>Lệnh này chỉ dành cho nhân viên bảo trì chuyên nghiệp, nếu không có thể gây hậu quả không thể khắc phục. Tiếp tục?</translation>
    </message>
    <message>
        <source>Update the factory firmware</source>
        <translation>Cập nhật firmware gốc</translation>
    </message>
    <message>
        <source>The command to use only professional maintenance staff, or may cause irreversible consequences, the implementation of the command to use tool to re-initialize the controller BOOT upgrade, continue?</source>
        <translation>Lệnh này chỉ dành cho nhân viên bảo trì chuyên nghiệp, nếu không có thể gây hậu quả không thể khắc phục; sau khi thực hiện phải dùng công cụ khởi tạo lại BOOT của bộ điều khiển. Tiếp tục?</translation>
    </message>
    <message>
        <source>Wipe External Flash</source>
        <translation>Xóa bộ nhớ flash ngoài</translation>
    </message>
    <message>
        <source>On/Off</source>
        <translation>Bật/tắt</translation>
    </message>
    <message>
        <source>Timer for switch state</source>
        <translation>Trạng thái hẹn giờ bật/tắt</translation>
    </message>
    <message>
        <source>Brightness adjust mode</source>
        <translation>Chế độ điều chỉnh độ sáng</translation>
    </message>
    <message>
        <source>Current brightness level</source>
        <translation>Mức độ sáng hiện tại</translation>
    </message>
    <message>
        <source>Programs number</source>
        <translation>Số chương trình</translation>
    </message>
    <message>
        <source>Current program</source>
        <translation>Chương trình hiện tại</translation>
    </message>
    <message>
        <source>Lock screen status</source>
        <translation>Trạng thái khóa màn hình</translation>
    </message>
    <message>
        <source>Lock program status</source>
        <translation>Trạng thái khóa chương trình</translation>
    </message>
    <message>
        <source>RTC's state</source>
        <translation>Trạng thái đồng hồ</translation>
    </message>
    <message>
        <source>RTC datetime</source>
        <translation>Ngày giờ đồng hồ</translation>
    </message>
    <message>
        <source>Font library status</source>
        <translation>Trạng thái thư viện phông</translation>
    </message>
    <message>
        <source>Firmware status</source>
        <translation>Trạng thái firmware</translation>
    </message>
    <message>
        <source>Power on</source>
        <translation>Đang bật</translation>
    </message>
    <message>
        <source>Power off</source>
        <translation>Đang tắt</translation>
    </message>
    <message>
        <source>Font library error</source>
        <translation>Lỗi thư viện phông</translation>
    </message>
    <message>
        <source>Firmware error</source>
        <translation>Lỗi firmware</translation>
    </message>
    <message>
        <source>Mon.</source>
        <translation>T2</translation>
    </message>
    <message>
        <source>Tues.</source>
        <translation>T3</translation>
    </message>
    <message>
        <source>Wed.</source>
        <translation>T4</translation>
    </message>
    <message>
        <source>Thur.</source>
        <translation>T5</translation>
    </message>
    <message>
        <source>Fri.</source>
        <translation>T6</translation>
    </message>
    <message>
        <source>Sat.</source>
        <translation>T7</translation>
    </message>
    <message>
        <source>Sun.</source>
        <translation>CN</translation>
    </message>
    <message>
        <source>Font file name</source>
        <translation>Tên tệp phông</translation>
    </message>
    <message>
        <source>Font name</source>
        <translation>Số phông</translation>
    </message>
    <message>
        <source>Font type</source>
        <translation>Loại phông</translation>
    </message>
    <message>
        <source>Font width</source>
        <translation>Chiều rộng ký tự</translation>
    </message>
    <message>
        <source>Font height</source>
        <translation>Chiều cao ký tự</translation>
    </message>
    <message>
        <source>Encoding</source>
        <translation>Mã hóa</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Tải xuống</translation>
    </message>
    <message>
        <source>The font file "%1" does not exist.</source>
        <translation>Tệp phông "%1" không tồn tại.</translation>
    </message>
    <message>
        <source>The font file "%1" cannot be read: %2</source>
        <translation>Không đọc được tệp phông "%1": %2</translation>
    </message>
    <message>
        <source>The font file "%1" is empty.</source>
        <translation>Tệp phông "%1" trống.</translation>
    </message>
    <message>
        <source>Hold time(0.5s)</source>
        <translation>Thời gian giữ (0,5 giây)</translation>
    </message>
    <message>
        <source>LOGO information</source>
        <translation>Nội dung logo</translation>
    </message>
    <message>
        <source>Delete LOGO</source>
        <translation>Xóa logo</translation>
    </message>
    <message>
        <source>Send LOGO information</source>
        <translation>Gửi logo</translation>
    </message>
    <message>
        <source>Send delete LOGO command</source>
        <translation>Gửi lệnh xóa logo</translation>
    </message>
    <message>
        <source>Network Settings</source>
        <translation>Cài đặt mạng</translation>
    </message>
    <message>
        <source>Connection Mode</source>
        <translation>Chế độ kết nối</translation>
    </message>
    <message>
        <source>Direct link</source>
        <translation>Kết nối trực tiếp</translation>
    </message>
    <message>
        <source>Fixed IP mode</source>
        <translation>Chế độ IP cố định</translation>
    </message>
    <message>
        <source>Server mode</source>
        <translation>Chế độ máy chủ</translation>
    </message>
    <message>
        <source>The controller is in this computer's local network: commands reach it by broadcast, no address is needed.</source>
        <translation>Bộ điều khiển nằm trong mạng cục bộ của máy tính này: lệnh được gửi tới bằng quảng bá, không cần địa chỉ.</translation>
    </message>
    <message>
        <source>Network ID(12 bytes)</source>
        <translation>ID mạng (12 byte)</translation>
    </message>
    <message>
        <source>IP Setup</source>
        <translation>Cài đặt IP</translation>
    </message>
    <message>
        <source>MAC Setup</source>
        <translation>Cài đặt MAC</translation>
    </message>
    <message>
        <source>A controller has been set for the IP address, please re-set</source>
        <translation>Đã có bộ điều khiển được đặt địa chỉ IP này, vui lòng đặt lại</translation>
    </message>
    <message>
        <source>A controller has been set for the network ID, please re-set</source>
        <translation>Đã có bộ điều khiển được đặt ID mạng này, vui lòng đặt lại</translation>
    </message>
    <message>
        <source>MAC Address</source>
        <translation>Địa chỉ MAC</translation>
    </message>
    <message>
        <source>Be sure to use this feature, the LAN is only one controller! Otherwise, it will put all of the LAN controller is set to the current IP address.</source>
        <translation>Chỉ dùng chức năng này khi mạng LAN chỉ có một bộ điều khiển! Nếu không, mọi bộ điều khiển trong mạng LAN sẽ được đặt địa chỉ IP hiện tại.</translation>
    </message>
    <message>
        <source>Auto Refresh</source>
        <translation>Tự động làm mới</translation>
    </message>
    <message>
        <source>Click button, the program automatically generates a new MAC address</source>
        <translation>Nhấn nút, chương trình sẽ tự động tạo địa chỉ MAC mới</translation>
    </message>
    <message>
        <source>s</source>
        <translation>giây</translation>
    </message>
    <message>
        <source>Send command to set the screen MAC information</source>
        <translation>Gửi lệnh đặt thông tin MAC của màn hình</translation>
    </message>
    <message>
        <source>Controller IP configuration</source>
        <translation>Cấu hình IP bộ điều khiển</translation>
    </message>
    <message>
        <source>Screen IP Information</source>
        <translation>Thông tin IP màn hình</translation>
    </message>
    <message>
        <source>Subnet mask</source>
        <translation>Mặt nạ mạng con</translation>
    </message>
    <message>
        <source>Gateway</source>
        <translation>Cổng mặc định</translation>
    </message>
    <message>
        <source>Server IP Information</source>
        <translation>Thông tin IP máy chủ</translation>
    </message>
    <message>
        <source>Server IP address</source>
        <translation>Địa chỉ IP máy chủ</translation>
    </message>
    <message>
        <source>Server port</source>
        <translation>Cổng máy chủ</translation>
    </message>
    <message>
        <source>Start the server</source>
        <translation>Khởi động máy chủ</translation>
    </message>
    <message>
        <source>Screen heartbeat information</source>
        <translation>Thông tin nhịp tim màn hình</translation>
    </message>
    <message>
        <source>Server access password(8 bytes)</source>
        <translation>Mật khẩu truy cập máy chủ (8 byte)</translation>
    </message>
    <message>
        <source>Heartbeat interval</source>
        <translation>Chu kỳ nhịp tim</translation>
    </message>
    <message>
        <source>'Server IP address' is the server in the Internet network IP address. 'Server port' must be 'Network server configuration' window 'Port' parameter the same!</source>
        <translation>'Địa chỉ IP máy chủ' là địa chỉ IP của máy chủ trên Internet. 'Cổng máy chủ' phải trùng với tham số 'Cổng' trong cửa sổ 'Cấu hình máy chủ mạng'!</translation>
    </message>
    <message>
        <source>Sending the Set IP address command</source>
        <translation>Đang gửi lệnh đặt địa chỉ IP</translation>
    </message>
    <message>
        <source>%1 "%2" is not a valid address, the command was not sent!</source>
        <translation>%1 "%2" không phải là địa chỉ hợp lệ, lệnh chưa được gửi!</translation>
    </message>
    <message>
        <source>Server mode is running (IP:%1; port:%2)</source>
        <translation>Chế độ máy chủ đang chạy (IP:%1; cổng:%2)</translation>
    </message>
    <message>
        <source>Server mode start failed! (IP:%1, Port:%2)</source>
        <translation>Khởi động chế độ máy chủ thất bại! (IP:%1, cổng:%2)</translation>
    </message>
    <message>
        <source>GPRS Settings</source>
        <translation>Cài đặt GPRS</translation>
    </message>
    <message>
        <source>GPRS terminal</source>
        <translation>Thiết bị đầu cuối GPRS</translation>
    </message>
    <message>
        <source>GPRS type</source>
        <translation>Loại GPRS</translation>
    </message>
    <message>
        <source>SIM number</source>
        <translation>Số SIM</translation>
    </message>
    <message>
        <source>GPRS ID</source>
        <translation>Mã GPRS</translation>
    </message>
    <message>
        <source>Packet Size</source>
        <translation>Kích thước gói</translation>
    </message>
    <message>
        <source>Packet interval (ms)</source>
        <translation>Khoảng cách gói (ms)</translation>
    </message>
    <message>
        <source>Packet interval (ms) used to indicate to the GPRS terminal byte packets after sending unit</source>
        <translation>Khoảng cách gói (ms) cho thiết bị GPRS biết, sau khi gửi một đơn vị gói byte,</translation>
    </message>
    <message>
        <source>Send the next unit cell packet interval</source>
        <translation>thời gian chờ trước khi gửi gói đơn vị tiếp theo</translation>
    </message>
    <message>
        <source>GPRS server of this computer</source>
        <translation>Máy chủ GPRS của máy tính này</translation>
    </message>
    <message>
        <source>Local IP</source>
        <translation>IP cục bộ</translation>
    </message>
    <message>
        <source>Start Service</source>
        <translation>Khởi động dịch vụ</translation>
    </message>
    <message>
        <source>GPRS server restart, the software will automatically re-start, continue?</source>
        <translation>Để khởi động lại máy chủ GPRS, phần mềm sẽ tự khởi động lại. Tiếp tục?</translation>
    </message>
    <message>
        <source>WiFi configuration</source>
        <translation>Cấu hình WiFi</translation>
    </message>
    <message>
        <source>WiFi module</source>
        <translation>Mô-đun WiFi</translation>
    </message>
    <message>
        <source>WiFi mode</source>
        <translation>Chế độ WiFi</translation>
    </message>
    <message>
        <source>AP (its own network)</source>
        <translation>AP (mạng riêng)</translation>
    </message>
    <message>
        <source>STA (joins a wireless router)</source>
        <translation>STA (kết nối bộ định tuyến không dây)</translation>
    </message>
    <message>
        <source>Network Name</source>
        <translation>Tên mạng</translation>
    </message>
    <message>
        <source>ZO-ZuVa</source>
        <translation>ZO-ZuVa</translation>
    </message>
    <message>
        <source>Wireless router</source>
        <translation>Bộ định tuyến không dây</translation>
    </message>
    <message>
        <source>To change the module's own settings, connect this computer to the module's network and open its configuration page:</source>
        <translation>Để thay đổi cài đặt của mô-đun, hãy kết nối máy tính này vào mạng của mô-đun và mở trang cấu hình của nó:</translation>
    </message>
    <message>
        <source>ZO-ZuVa Setup Guide</source>
        <translation>Hướng dẫn cài đặt ZO-ZuVa</translation>
    </message>
    <message>
        <source>The programs of the screen %1 are now kept in the program file %2.</source>
        <translation>Chương trình của màn hình %1 hiện được lưu trong tệp chương trình %2.</translation>
    </message>
    <message>
        <source>Controller Type:</source>
        <translation>Loại bộ điều khiển:</translation>
    </message>
    <message>
        <source>Display Specifications:</source>
        <translation>Thông số màn hình:</translation>
    </message>
    <message>
        <source>Storage Volume/Effective Storage Volume:</source>
        <translation>Dung lượng/dung lượng khả dụng:</translation>
    </message>
    <message>
        <source>Communication mode:</source>
        <translation>Phương thức truyền thông:</translation>
    </message>
    <message>
        <source>Play File:</source>
        <translation>Tệp phát:</translation>
    </message>
    <message>
        <source>No serial port</source>
        <translation>Không có cổng nối tiếp</translation>
    </message>
    <message>
        <source>Serial:</source>
        <translation>Cổng nối tiếp:</translation>
    </message>
    <message>
        <source>,BaudRate:</source>
        <translation>,Tốc độ baud:</translation>
    </message>
    <message>
        <source>,Screen No.:</source>
        <translation>,Số màn hình:</translation>
    </message>
    <message>
        <source>,GPRS module type: </source>
        <translation>,Loại mô-đun GPRS: </translation>
    </message>
    <message>
        <source>, The server IP address: </source>
        <translation>, Địa chỉ IP máy chủ: </translation>
    </message>
    <message>
        <source>, The server port: </source>
        <translation>, Cổng máy chủ: </translation>
    </message>
    <message>
        <source>, GPRS Terminal Number: </source>
        <translation>, Số thiết bị GPRS: </translation>
    </message>
    <message>
        <source>, SIM number: </source>
        <translation>, Số SIM: </translation>
    </message>
    <message>
        <source> IP Address: </source>
        <translation> Địa chỉ IP: </translation>
    </message>
    <message>
        <source>, Port: </source>
        <translation>, Cổng: </translation>
    </message>
    <message>
        <source>, Subnet Mask: </source>
        <translation>, Mặt nạ mạng con: </translation>
    </message>
    <message>
        <source>, Gateway: </source>
        <translation>, Cổng mặc định: </translation>
    </message>
    <message>
        <source>Direct link mode(AP)</source>
        <translation>Chế độ kết nối trực tiếp (AP)</translation>
    </message>
    <message>
        <source>Fixed IP mode(STA)</source>
        <translation>Chế độ IP cố định (STA)</translation>
    </message>
    <message>
        <source>Zo-ZuVa</source>
        <translation>Zo-ZuVa</translation>
    </message>
    <message>
        <source>Dynamic Program</source>
        <translation>Chương trình động</translation>
    </message>
    <message>
        <source>t</source>
        <translation>lần</translation>
    </message>
    <message>
        <source>Play period</source>
        <translation>Thời hạn phát</translation>
    </message>
    <message>
        <source>End</source>
        <comment>beginning or end of a period</comment>
        <translation>Kết thúc</translation>
    </message>
    <message>
        <source>Play time</source>
        <translation>Khung giờ phát</translation>
    </message>
    <message>
        <source>Week</source>
        <translation>Tuần</translation>
    </message>
    <message>
        <source>Play Weekly</source>
        <translation>Phát theo ngày trong tuần</translation>
    </message>
    <message>
        <source>The begin date must be earlier than the end date!</source>
        <translation>Ngày bắt đầu phải sớm hơn ngày kết thúc!</translation>
    </message>
    <message>
        <source>The begin time must be earlier than the end time!</source>
        <translation>Giờ bắt đầu phải sớm hơn giờ kết thúc!</translation>
    </message>
    <message>
        <source>    The screen has a dynamic program, the program is set to dynamic programming, the original dynamic program will set the program back to normal. Continue?</source>
        <translation>    Màn hình đã có chương trình động; nếu đặt chương trình này là động, chương trình động cũ sẽ trở về chương trình thường. Tiếp tục?</translation>
    </message>
    <message>
        <source>The program contains the graphic area, please delete graphic area of the program, and then switch to font program type.</source>
        <translation>Chương trình có vùng hình ảnh/văn bản, hãy xóa các vùng đó rồi chuyển sang chương trình phông chữ.</translation>
    </message>
    <message>
        <source>The program contains the font area, please delete font area of the program, and then switch to graphic program type.</source>
        <translation>Chương trình có vùng phông chữ, hãy xóa các vùng đó rồi chuyển sang chương trình đồ họa.</translation>
    </message>
    <message>
        <source>Border</source>
        <translation>Viền</translation>
    </message>
    <message>
        <source>Magic Border</source>
        <translation>Viền hiệu ứng</translation>
    </message>
    <message>
        <source>Display method</source>
        <translation>Cách hiển thị</translation>
    </message>
    <message>
        <source>Moving speed</source>
        <translation>Tốc độ di chuyển</translation>
    </message>
    <message>
        <source>Move steps</source>
        <translation>Bước di chuyển</translation>
    </message>
    <message>
        <source>Suit</source>
        <translation>Nhiều màu</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Tùy chỉnh</translation>
    </message>
    <message>
        <source>Style</source>
        <translation>Kiểu</translation>
    </message>
    <message>
        <source>实线边框</source>
        <translation>Viền liền</translation>
    </message>
    <message>
        <source>虚线边框</source>
        <translation>Viền đứt nét</translation>
    </message>
    <message>
        <source>自定义</source>
        <translation>Tùy chỉnh</translation>
    </message>
    <message>
        <source>Border picture</source>
        <translation>Ảnh viền</translation>
    </message>
    <message>
        <source>Pictures Files (*.bmp)</source>
        <translation>Tệp ảnh (*.bmp)</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>Hiển thị</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Tốc độ</translation>
    </message>
    <message>
        <source>Clear method</source>
        <translation>Cách xóa</translation>
    </message>
    <message>
        <source>Line mode</source>
        <translation>Chế độ dòng</translation>
    </message>
    <message>
        <source>Single-line</source>
        <translation>Một dòng</translation>
    </message>
    <message>
        <source>Multi-line</source>
        <translation>Nhiều dòng</translation>
    </message>
    <message>
        <source>Line break</source>
        <translation>Xuống dòng</translation>
    </message>
    <message>
        <source>手动换行</source>
        <translation>Xuống dòng thủ công</translation>
    </message>
    <message>
        <source>自动换行</source>
        <translation>Tự động xuống dòng</translation>
    </message>
    <message>
        <source>Line spacing</source>
        <translation>Giãn dòng</translation>
    </message>
    <message>
        <source>Subtitle</source>
        <translation>Phụ đề</translation>
    </message>
    <message>
        <source>Running state</source>
        <translation>Trạng thái chạy</translation>
    </message>
    <message>
        <source>State</source>
        <translation>Trạng thái</translation>
    </message>
    <message>
        <source>Automatic cycle show</source>
        <translation>Tự động hiển thị lặp lại</translation>
    </message>
    <message>
        <source>Finally page stay in finished</source>
        <translation>Hiển thị xong thì dừng ở trang cuối</translation>
    </message>
    <message>
        <source>Overtime not update delete this information</source>
        <translation>Xóa thông tin này nếu quá thời gian không cập nhật</translation>
    </message>
    <message>
        <source>Time out(Seconds)</source>
        <translation>Thời gian chờ (giây)</translation>
    </message>
    <message>
        <source>Data type</source>
        <translation>Kiểu dữ liệu</translation>
    </message>
    <message>
        <source>Font format</source>
        <translation>Định dạng phông chữ</translation>
    </message>
    <message>
        <source>Dot matrix format</source>
        <translation>Định dạng ma trận điểm</translation>
    </message>
    <message>
        <source>Number of pages</source>
        <translation>Số trang</translation>
    </message>
    <message>
        <source>Update dynamic information</source>
        <translation>Cập nhật thông tin động</translation>
    </message>
    <message>
        <source>Voice</source>
        <translation>Giọng nói</translation>
    </message>
    <message>
        <source>Play voice</source>
        <translation>Phát giọng nói</translation>
    </message>
    <message>
        <source>Voice type</source>
        <translation>Loại giọng</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Âm lượng</translation>
    </message>
    <message>
        <source>Play area information</source>
        <translation>Phát nội dung của vùng</translation>
    </message>
    <message>
        <source>Play the following</source>
        <translation>Phát nội dung sau</translation>
    </message>
    <message>
        <source>Play times</source>
        <translation>Số lần phát</translation>
    </message>
    <message>
        <source>Sensor</source>
        <translation>Cảm biến</translation>
    </message>
    <message>
        <source>Sensor type</source>
        <translation>Loại cảm biến</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Đơn vị</translation>
    </message>
    <message>
        <source>Value type</source>
        <translation>Kiểu giá trị</translation>
    </message>
    <message>
        <source>Correction</source>
        <translation>Hiệu chỉnh</translation>
    </message>
    <message>
        <source>Alarm</source>
        <translation>Cảnh báo</translation>
    </message>
    <message>
        <source>Condition</source>
        <translation>Điều kiện</translation>
    </message>
    <message>
        <source>Threshold</source>
        <translation>Ngưỡng</translation>
    </message>
    <message>
        <source>Normal color</source>
        <translation>Màu bình thường</translation>
    </message>
    <message>
        <source>Threshold Color</source>
        <translation>Màu ngưỡng</translation>
    </message>
    <message>
        <source>Static text</source>
        <translation>Văn bản cố định</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>Phông chữ</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Cỡ chữ</translation>
    </message>
    <message>
        <source>Text color</source>
        <translation>Màu chữ</translation>
    </message>
    <message>
        <source>默认</source>
        <translation>Mặc định</translation>
    </message>
    <message>
        <source>分贝</source>
        <translation>Đề-xi-ben</translation>
    </message>
    <message>
        <source>整数型</source>
        <translation>Số nguyên</translation>
    </message>
    <message>
        <source>小于</source>
        <translation>Nhỏ hơn</translation>
    </message>
    <message>
        <source>大于</source>
        <translation>Lớn hơn</translation>
    </message>
    <message>
        <source>Random</source>
        <translation>Ngẫu nhiên</translation>
    </message>
    <message>
        <source>Continuous move up</source>
        <translation>Di chuyển lên liên tục</translation>
    </message>
    <message>
        <source>Snowing</source>
        <translation>Tuyết rơi</translation>
    </message>
    <message>
        <source>Bubbling</source>
        <translation>Bong bóng</translation>
    </message>
    <message>
        <source>Middle Out</source>
        <translation>Từ giữa ra ngoài</translation>
    </message>
    <message>
        <source>Moved Around</source>
        <translation>Di chuyển từ xung quanh</translation>
    </message>
    <message>
        <source>Horizontal cross move</source>
        <translation>Đan chéo ngang</translation>
    </message>
    <message>
        <source>Vertical cross move</source>
        <translation>Đan chéo dọc</translation>
    </message>
    <message>
        <source>Scroll Closed</source>
        <translation>Cuộn đóng</translation>
    </message>
    <message>
        <source>Scroll Opened</source>
        <translation>Cuộn mở</translation>
    </message>
    <message>
        <source>Left Stretch</source>
        <translation>Kéo giãn sang trái</translation>
    </message>
    <message>
        <source>Right Stretch</source>
        <translation>Kéo giãn sang phải</translation>
    </message>
    <message>
        <source>Up Stretch</source>
        <translation>Kéo giãn lên</translation>
    </message>
    <message>
        <source>Down Stretch</source>
        <translation>Kéo giãn xuống</translation>
    </message>
    <message>
        <source>Left Laser</source>
        <translation>Tia laser sang trái</translation>
    </message>
    <message>
        <source>Right Laser</source>
        <translation>Tia laser sang phải</translation>
    </message>
    <message>
        <source>Up Laser</source>
        <translation>Tia laser lên</translation>
    </message>
    <message>
        <source>Down Laser</source>
        <translation>Tia laser xuống</translation>
    </message>
    <message>
        <source>Cross Curtain Left And Right</source>
        <translation>Rèm đan chéo trái phải</translation>
    </message>
    <message>
        <source>Cross Curtain Up And Down</source>
        <translation>Rèm đan chéo trên dưới</translation>
    </message>
    <message>
        <source>Curtain Scattered To The Left</source>
        <translation>Rèm tản sang trái</translation>
    </message>
    <message>
        <source>Horizontal Blinds</source>
        <translation>Rèm sáo ngang</translation>
    </message>
    <message>
        <source>Vertical Blinds</source>
        <translation>Rèm sáo dọc</translation>
    </message>
    <message>
        <source>Curtain Left</source>
        <translation>Rèm sang trái</translation>
    </message>
    <message>
        <source>Curtain Right</source>
        <translation>Rèm sang phải</translation>
    </message>
    <message>
        <source>Curtain Up</source>
        <translation>Rèm lên</translation>
    </message>
    <message>
        <source>Curtain Down</source>
        <translation>Rèm xuống</translation>
    </message>
    <message>
        <source>Move To Center From Left And Right</source>
        <translation>Từ hai bên vào giữa</translation>
    </message>
    <message>
        <source>Split To Left And Right</source>
        <translation>Từ giữa ra hai bên</translation>
    </message>
    <message>
        <source>Move To Center From Up And Down</source>
        <translation>Từ trên dưới vào giữa</translation>
    </message>
    <message>
        <source>Split To Up And Down</source>
        <translation>Từ giữa lên trên và xuống dưới</translation>
    </message>
    <message>
        <source>Continuum Move Right</source>
        <translation>Di chuyển phải liên tục</translation>
    </message>
    <message>
        <source>Continuum Move Down</source>
        <translation>Di chuyển xuống liên tục</translation>
    </message>
    <message>
        <source>Parameters Read-back</source>
        <translation>Đọc lại tham số</translation>
    </message>
    <message>
        <source>Write parameters</source>
        <translation>Ghi tham số</translation>
    </message>
    <message>
        <source>Export the Parameters</source>
        <translation>Xuất tham số</translation>
    </message>
    <message>
        <source>Export the Parameters to the screen List</source>
        <translation>Xuất tham số vào danh sách màn hình</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Baudrate</source>
        <translation>Tốc độ baud</translation>
    </message>
    <message>
        <source>Screen Color</source>
        <translation>Màu màn hình</translation>
    </message>
    <message>
        <source>Pixels</source>
        <translation>Điểm ảnh</translation>
    </message>
    <message>
        <source>Data Polarity</source>
        <translation>Cực tính dữ liệu</translation>
    </message>
    <message>
        <source>OE Polarity</source>
        <translation>Cực tính OE</translation>
    </message>
    <message>
        <source>Line blanking time</source>
        <translation>Thời gian xóa dòng</translation>
    </message>
    <message>
        <source>Scanning Mode</source>
        <translation>Chế độ quét</translation>
    </message>
    <message>
        <source>Scan configuration</source>
        <translation>Cấu hình quét</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Tự động</translation>
    </message>
    <message>
        <source>Load controller on-screen reference information will be deleted all programs, clear timer switches to restore the maximum brightness, continue?</source>
        <translation>Ghi tham số màn hình vào bộ điều khiển sẽ xóa mọi chương trình, xóa hẹn giờ bật tắt và khôi phục độ sáng tối đa. Tiếp tục?</translation>
    </message>
    <message>
        <source>Set screen parameters using the serial port, please ensure that the computer serial port to connect online to connect only one screen, continue?</source>
        <translation>Đặt tham số màn hình qua cổng nối tiếp, hãy bảo đảm đường cổng nối tiếp của máy tính chỉ nối một màn hình. Tiếp tục?</translation>
    </message>
    <message>
        <source>Set the screen parameters</source>
        <translation>Đặt tham số màn hình</translation>
    </message>
    <message>
        <source>Read the current screen parameters</source>
        <translation>Đọc tham số màn hình hiện tại</translation>
    </message>
    <message>
        <source>Continue to export the parameters to the screen list?</source>
        <translation>Tiếp tục xuất tham số vào danh sách màn hình?</translation>
    </message>
    <message>
        <source>Read out the current parameters and software of other screen displays a list of numbers (%s) there is a conflict,please modify the software screen number in the conflict, and then import the current screen parameters!</source>
        <translation>Số màn hình đọc được trùng với màn hình khác trong danh sách (%s), hãy sửa số màn hình bị trùng trong phần mềm trước rồi mới nhập tham số màn hình hiện tại!</translation>
    </message>
    <message>
        <source>Export parameters successfully!</source>
        <translation>Xuất tham số thành công!</translation>
    </message>
    <message>
        <source>Scan Configurations</source>
        <translation>Cấu hình quét</translation>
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
        <translation>Tĩnh (%d)</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Ghi chú</translation>
    </message>
    <message>
        <source>Automatic detection</source>
        <translation>Tự động dò</translation>
    </message>
    <message>
        <source>Interval</source>
        <translation>Khoảng cách</translation>
    </message>
    <message>
        <source>End</source>
        <comment>button that starts or stops a task</comment>
        <translation>Kết thúc</translation>
    </message>
    <message>
        <source>Manual Setup</source>
        <translation>Cài đặt thủ công</translation>
    </message>
    <message>
        <source>Set Scan</source>
        <translation>Đặt quét</translation>
    </message>
    <message>
        <source>Quickly scan onfigurations</source>
        <translation>Cấu hình quét nhanh</translation>
    </message>
    <message>
        <source>Here only for popular configuration of three LED units for quickly scan!</source>
        <translation>Ở đây chỉ có cấu hình quét nhanh cho ba loại bo LED phổ biến!</translation>
    </message>
    <message>
        <source>Set the screen scan parameters</source>
        <translation>Đặt tham số quét màn hình</translation>
    </message>
    <message>
        <source>There are no scan configurations: the file "%1" is not in the program folder.</source>
        <translation>Không có cấu hình quét: tệp "%1" không có trong thư mục chương trình.</translation>
    </message>
    <message>
        <source>The file "%1" holds no scan configurations.</source>
        <translation>Tệp "%1" không chứa cấu hình quét nào.</translation>
    </message>
    <message>
        <source>There are no scan configurations for the scanning mode %1.</source>
        <translation>Không có cấu hình quét cho chế độ quét %1.</translation>
    </message>
    <message>
        <source>The scan configuration file has no item for "%1".</source>
        <translation>Tệp cấu hình quét không có mục cho "%1".</translation>
    </message>
    <message>
        <source>Item %1 runs past the end of its section.</source>
        <translation>Mục %1 vượt quá cuối phần của nó.</translation>
    </message>
    <message>
        <source>The file ends before the section of scanning mode %1.</source>
        <translation>Tệp kết thúc trước phần của chế độ quét %1.</translation>
    </message>
    <message>
        <source>The section of scanning mode %1 holds %2 bytes, more than the file has left.</source>
        <translation>Phần của chế độ quét %1 ghi %2 byte, nhiều hơn phần còn lại của tệp.</translation>
    </message>
    <message>
        <source>Scanning mode %1: %2</source>
        <translation>Chế độ quét %1: %2</translation>
    </message>
    <message>
        <source>The scan configuration file "%1" was refused: %2</source>
        <translation>Tệp cấu hình quét "%1" bị từ chối: %2</translation>
    </message>
    <message>
        <source>The file is larger than %1 MB.</source>
        <translation>Tệp lớn hơn %1 MB.</translation>
    </message>
    <message>
        <source>The scan configuration file "%1" could not be read: %2</source>
        <translation>Không đọc được tệp cấu hình quét "%1": %2</translation>
    </message>
    <message>
        <source>Data polarity switch (QV-M01, QV-M06)</source>
        <translation>Chuyển cực tính dữ liệu (QV-M01, QV-M06)</translation>
    </message>
    <message>
        <source>Switches the data polarity of QV-M01 and QV-M06 controllers</source>
        <translation>Chuyển cực tính dữ liệu của bộ điều khiển QV-M01 và QV-M06</translation>
    </message>
    <message>
        <source>QV-M08 completed in about 10 seconds of data about polarity switching, data polarity switching, the data will take anti-show. Continue?</source>
        <translation>QV-M08 mất khoảng 10 giây để chuyển cực tính dữ liệu; sau khi chuyển, dữ liệu sẽ hiển thị đảo ngược. Tiếp tục?</translation>
    </message>
    <message>
        <source>Sending the switch controller mode command</source>
        <translation>Đang gửi lệnh chuyển chế độ bộ điều khiển</translation>
    </message>
    <message>
        <source>"%1" cannot be saved exactly as it is shown here. Saving changes: %2.</source>
        <translation>Không thể lưu "%1" đúng như đang hiển thị ở đây. Khi lưu sẽ thay đổi: %2.</translation>
    </message>
    <message>
        <source>text</source>
        <translation>văn bản</translation>
    </message>
    <message>
        <source>fonts, sizes and styles</source>
        <translation>phông chữ, cỡ chữ và kiểu chữ</translation>
    </message>
    <message>
        <source>letter and word spacing</source>
        <translation>khoảng cách chữ và từ</translation>
    </message>
    <message>
        <source>colors</source>
        <translation>màu sắc</translation>
    </message>
    <message>
        <source>paragraph spacing, indents, alignment and line breaks</source>
        <translation>khoảng cách đoạn, thụt lề, căn lề và ngắt dòng</translation>
    </message>
    <message>
        <source>lists</source>
        <translation>danh sách</translation>
    </message>
    <message>
        <source>tables</source>
        <translation>bảng</translation>
    </message>
    <message>
        <source>pictures</source>
        <translation>hình ảnh</translation>
    </message>
    <message>
        <source>other formatting</source>
        <translation>định dạng khác</translation>
    </message>
    <message>
        <source>Save the text anyway?</source>
        <translation>Vẫn lưu văn bản?</translation>
    </message>
    <message>
        <source>The file "%1" was changed by another program after the editor read it. Write this text over it?</source>
        <translation>Tệp "%1" đã bị chương trình khác thay đổi sau khi trình soạn thảo đọc nó. Ghi đè văn bản này lên nó?</translation>
    </message>
    <message>
        <source>The controller reports the controller type code %1, which no controller type has; nothing was exported.</source>
        <translation>Bộ điều khiển báo mã loại bộ điều khiển %1, không loại bộ điều khiển nào có mã này; không có gì được xuất.</translation>
    </message>
    <message>
        <source>A screen of %1 x %2 does not fit the controller type %3 (width %4 to %5, height %6 to %7); nothing was exported.</source>
        <translation>Màn hình %1 x %2 không phù hợp với loại bộ điều khiển %3 (chiều rộng %4 đến %5, chiều cao %6 đến %7); không có gì được xuất.</translation>
    </message>
    <message>
        <source>The screen "%1" has a size of %2 x %3: no program can be made for it.</source>
        <translation>Màn hình "%1" có kích thước %2 x %3: không thể tạo chương trình cho màn hình này.</translation>
    </message>
    <message>
        <source>The parameters shown were read from the controller of the screen "%1": select that screen to export them.</source>
        <translation>Các tham số đang hiển thị được đọc từ bộ điều khiển của màn hình "%1": hãy chọn màn hình đó để xuất chúng.</translation>
    </message>
    <message>
        <source>The controller type %1 does not offer the color type "%2"; nothing was exported.</source>
        <translation>Loại bộ điều khiển %1 không hỗ trợ loại màu "%2"; không có gì được xuất.</translation>
    </message>
    <message>
        <source>The screen "%1" has a size of %2 x %3: no start logo can be made for it.</source>
        <translation>Màn hình "%1" có kích thước %2 x %3: không thể tạo logo khởi động cho màn hình này.</translation>
    </message>
    <message>
        <source>The ZI-DIRA server was not started: its port %1 in "%2" is not a port from 1 to 65535.</source>
        <translation>Máy chủ ZI-DIRA không được khởi động: cổng %1 trong "%2" không phải là cổng từ 1 đến 65535.</translation>
    </message>
    <message>
        <source>Parameters Setting</source>
        <translation>Cài đặt tham số</translation>
    </message>
    <message>
        <source>Add Group</source>
        <translation>Thêm nhóm</translation>
    </message>
    <message>
        <source>Add Child Group</source>
        <translation>Thêm nhóm con</translation>
    </message>
    <message>
        <source>Add Screen</source>
        <translation>Thêm màn hình</translation>
    </message>
    <message>
        <source>Rename Group</source>
        <translation>Đổi tên nhóm</translation>
    </message>
    <message>
        <source>Save Paras as File</source>
        <translation>Lưu tham số ra tệp</translation>
    </message>
    <message>
        <source>Import Paras from File</source>
        <translation>Nhập tham số từ tệp</translation>
    </message>
    <message>
        <source>Group name</source>
        <translation>Tên nhóm</translation>
    </message>
    <message>
        <source>Enter a group name</source>
        <translation>Nhập tên nhóm</translation>
    </message>
    <message>
        <source>DefaultGroup</source>
        <translation>NhómMặcĐịnh</translation>
    </message>
    <message>
        <source>The software just support up to %d -level group!</source>
        <translation>Phần mềm chỉ hỗ trợ nhóm tối đa %d cấp!</translation>
    </message>
    <message>
        <source>The system supports up to %d screens!</source>
        <translation>Hệ thống hỗ trợ tối đa %d màn hình!</translation>
    </message>
    <message>
        <source>Screen %1 is communicating with its controller; it can be deleted when that has ended.</source>
        <translation>Màn hình %1 đang giao tiếp với bộ điều khiển; có thể xóa khi việc này kết thúc.</translation>
    </message>
    <message>
        <source>Continue to delete the screen?</source>
        <translation>Tiếp tục xóa màn hình?</translation>
    </message>
    <message>
        <source>Continue to delete the group and all the screens in this group?</source>
        <translation>Tiếp tục xóa nhóm và mọi màn hình trong nhóm?</translation>
    </message>
    <message>
        <source>The screen list could not be saved; the change is kept until the program ends.</source>
        <translation>Không thể lưu danh sách màn hình; thay đổi được giữ cho đến khi chương trình kết thúc.</translation>
    </message>
    <message>
        <source>The current model, the computer serial port can only connect a screen!</source>
        <translation>Ở chế độ này, cổng nối tiếp của máy tính chỉ kết nối được một màn hình!</translation>
    </message>
    <message>
        <source>QV fourth-generation network controller supports the full range of cross-Internet transfer (server mode)!</source>
        <translation>Bộ điều khiển mạng QV thế hệ thứ tư hỗ trợ đầy đủ truyền dữ liệu qua Internet (chế độ máy chủ)!</translation>
    </message>
    <message>
        <source>Screen parameters</source>
        <translation>Tham số màn hình</translation>
    </message>
    <message>
        <source>Display optimization</source>
        <translation>Tối ưu hiển thị</translation>
    </message>
    <message>
        <source>Controller type</source>
        <translation>Loại bộ điều khiển</translation>
    </message>
    <message>
        <source>Memory</source>
        <translation>Bộ nhớ</translation>
    </message>
    <message>
        <source>MBytes</source>
        <translation>MB</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>Vị trí</translation>
    </message>
    <message>
        <source>Communication mode</source>
        <translation>Chế độ giao tiếp</translation>
    </message>
    <message>
        <source>Color type</source>
        <translation>Loại màu</translation>
    </message>
    <message>
        <source>Pixel order</source>
        <translation>Thứ tự điểm ảnh</translation>
    </message>
    <message>
        <source>I  (R+G)</source>
        <translation>I  (Đỏ+Lục)</translation>
    </message>
    <message>
        <source>II (G+R)</source>
        <translation>II (Lục+Đỏ)</translation>
    </message>
    <message>
        <source>Data polarity</source>
        <translation>Cực tính dữ liệu</translation>
    </message>
    <message>
        <source>OE polarity</source>
        <translation>Cực tính OE</translation>
    </message>
    <message>
        <source>Data flow</source>
        <translation>Hướng dữ liệu</translation>
    </message>
    <message>
        <source>Row order</source>
        <translation>Thứ tự hàng</translation>
    </message>
    <message>
        <source>Scan frequency</source>
        <translation>Tần số quét</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Mặc định</translation>
    </message>
    <message>
        <source>Line blanking</source>
        <translation>Xóa dòng</translation>
    </message>
    <message>
        <source>Serial port</source>
        <translation>Cổng nối tiếp</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Cổng</translation>
    </message>
    <message>
        <source>Baud rate</source>
        <translation>Tốc độ baud</translation>
    </message>
    <message>
        <source>Controller performance</source>
        <translation>Hiệu năng bộ điều khiển</translation>
    </message>
    <message>
        <source>To toggle mouse wheel to quickly modify</source>
        <translation>Xoay con lăn chuột để thay đổi nhanh</translation>
    </message>
    <message>
        <source>Left click once to increase / decrease of 8; toggle mouse wheel, rapid changes</source>
        <translation>Nhấp một lần để tăng / giảm 8; xoay con lăn chuột để thay đổi nhanh</translation>
    </message>
    <message>
        <source>Default Negative; for different cell board, the reverse when the information is displayed, select the positive polarity should be</source>
        <translation>Mặc định là âm; với bo mạch module khác, nếu nội dung hiển thị bị đảo ngược thì chọn cực tính dương</translation>
    </message>
    <message>
        <source>Default low effective; for different cell board, the screen brightness when there is low, should be chosen high effective</source>
        <translation>Mặc định tích cực mức thấp; với bo mạch module khác, nếu độ sáng màn hình thấp thì chọn tích cực mức cao</translation>
    </message>
    <message>
        <source>For QV-H/D Series, not only in the PC software on the correct choice of OE polarity, must be in</source>
        <translation>Với dòng QV-H/D, không chỉ chọn đúng cực tính OE trong phần mềm trên máy tính mà còn phải</translation>
    </message>
    <message>
        <source>LED controller corresponding to the correct polarity jumpers choose to complete OE</source>
        <translation>đặt jumper cực tính OE tương ứng trên bộ điều khiển LED</translation>
    </message>
    <message>
        <source>The highest default frequency; lower frequency scanning points can enhance the signal cascade of transmission capacity, but will also reduce</source>
        <translation>Mặc định là tần số cao nhất; giảm tần số quét giúp tăng khả năng truyền tín hiệu nối tầng nhưng cũng làm giảm</translation>
    </message>
    <message>
        <source>Frame rate, can cause serious screen flashing</source>
        <translation>tốc độ khung hình, có thể gây nhấp nháy màn hình nghiêm trọng</translation>
    </message>
    <message>
        <source>The default is normal; +1 and -1 options for the different modules of the early adapter board, When the screen displayed the wrong lines</source>
        <translation>Mặc định là bình thường; tùy chọn +1 và -1 dành cho các module khác nhau của bo chuyển đổi đời đầu, khi màn hình hiển thị sai dòng</translation>
    </message>
    <message>
        <source>Please select the right +1/-1 option</source>
        <translation>vui lòng chọn đúng tùy chọn +1/-1</translation>
    </message>
    <message>
        <source>The default is normal; for individual unit board, when there are rows of information screen ghosting</source>
        <translation>Mặc định là bình thường; với một số bo mạch module, khi màn hình xuất hiện bóng mờ theo dòng</translation>
    </message>
    <message>
        <source>Options lengthening line blanking time, or long line blanking time to resolve</source>
        <translation>hãy chọn kéo dài thời gian xóa dòng hoặc thời gian xóa dòng dài để khắc phục</translation>
    </message>
    <message>
        <source>The programs of screen %1 do not fit its new parameters; it starts with a new program document. Its old programs are kept in %2.</source>
        <translation>Chương trình của màn hình %1 không phù hợp với tham số mới; màn hình bắt đầu với tài liệu chương trình mới. Chương trình cũ được lưu trong %2.</translation>
    </message>
    <message>
        <source>The program document %1 of screen %2 does not fit the screen's new parameters and could not be set aside; the screen keeps it.</source>
        <translation>Tài liệu chương trình %1 của màn hình %2 không phù hợp với tham số mới và không thể cất riêng; màn hình vẫn giữ nó.</translation>
    </message>
    <message>
        <source>The command is too long for one frame</source>
        <translation>Lệnh quá dài, không vừa một khung</translation>
    </message>
    <message>
        <source>The picture "%1" cannot be decoded.</source>
        <translation>Không thể giải mã hình ảnh "%1".</translation>
    </message>
    <message>
        <source>The program "%1" was not sent: its last changes could not be saved.</source>
        <translation>Chương trình "%1" chưa được gửi: không thể lưu các thay đổi gần nhất.</translation>
    </message>
    <message>
        <source>%1 refused: %2</source>
        <translation>%1 bị từ chối: %2</translation>
    </message>
    <message>
        <source>The zones "%1" and "%2" of the program "%3" overlap.</source>
        <translation>Các vùng "%1" và "%2" của chương trình "%3" bị chồng lên nhau.</translation>
    </message>
    <message>
        <source>Please select a program in the project tree first.</source>
        <translation>Vui lòng chọn một chương trình trong cây dự án trước.</translation>
    </message>
    <message>
        <source>The text is refused: reading and laying it out took more than %1 s of work, the limit.</source>
        <translation>Văn bản bị từ chối: việc đọc và dàn trang mất hơn %1 giây xử lý, là giới hạn.</translation>
    </message>
    <message>
        <source>The text is refused: decoding the pictures it names took more than %1 s of work, the limit.</source>
        <translation>Văn bản bị từ chối: việc giải mã các hình ảnh mà nó dẫn tới mất hơn %1 giây xử lý, là giới hạn.</translation>
    </message>
    <message>
        <source>The text is refused: reading and laying it out needed more than %1 MB of memory, the limit.</source>
        <translation>Văn bản bị từ chối: việc đọc và dàn trang cần hơn %1 MB bộ nhớ, là giới hạn.</translation>
    </message>
    <message>
        <source>The text is refused: the text checker stopped while reading and laying it out.</source>
        <translation>Văn bản bị từ chối: trình kiểm tra văn bản đã dừng khi đang đọc và dàn trang.</translation>
    </message>
    <message>
        <source>The text is refused: it was not read and laid out within %1 s; the computer may be too busy.</source>
        <translation>Văn bản bị từ chối: không đọc và dàn trang xong trong %1 giây; máy tính có thể đang quá bận.</translation>
    </message>
    <message>
        <source>The text is refused: the text checker could not be started.</source>
        <translation>Văn bản bị từ chối: không thể khởi động trình kiểm tra văn bản.</translation>
    </message>
    <message>
        <source>The zone "%1" is not converted: its file "%2" cannot be shown. %3</source>
        <translation>Vùng "%1" không được chuyển đổi: không thể hiển thị tệp "%2" của vùng. %3</translation>
    </message>
    <message>
        <source>The file "%1" is not opened. %2</source>
        <translation>Tệp "%1" không được mở. %2</translation>
    </message>
    <message>
        <source>"%1": %2</source>
        <translation>"%1": %2</translation>
    </message>
    <message>
        <source>The text is not shown for now: the text checker got no processor time for %1 s; the computer may be too busy. It is checked again when it is next needed.</source>
        <translation>Tạm thời chưa hiển thị văn bản: trình kiểm tra văn bản không nhận được thời gian xử lý trong %1 giây; máy tính có thể đang quá bận. Văn bản sẽ được kiểm tra lại vào lần cần đến tiếp theo.</translation>
    </message>
    <message>
        <source>The text is not shown for now: the text checker was ended by something else while it read the text. It is checked again when it is next needed.</source>
        <translation>Tạm thời chưa hiển thị văn bản: trình kiểm tra văn bản bị một thứ khác kết thúc trong khi đang đọc văn bản. Văn bản sẽ được kiểm tra lại vào lần cần đến tiếp theo.</translation>
    </message>
    <message>
        <source>Parts of the text file %1 could not be read as text and are shown as replacement characters. Saving the changed text writes it as shown, and those parts of the file are lost.
Save the changed text? No closes the editor and leaves the file as it is.</source>
        <translation>Một số phần của tệp văn bản %1 không đọc được dưới dạng văn bản và được hiển thị bằng ký tự thay thế. Lưu văn bản đã sửa sẽ ghi văn bản như đang hiển thị, và các phần đó của tệp sẽ bị mất.
Lưu văn bản đã sửa? Chọn Không sẽ đóng trình soạn thảo và giữ nguyên tệp.</translation>
    </message>
    <message>
        <source>The pages of the zone "%1" (%2 x %3) come to more than the %4 bytes one transfer to the screen can carry.</source>
        <translation>Các trang của vùng "%1" (%2 x %3) vượt quá %4 byte mà một lần truyền tới màn hình có thể mang.</translation>
    </message>
    <message>
        <source>The value %1 of "%2" does not fit its field (%3 to %4).</source>
        <translation>Giá trị %1 của "%2" không vừa với trường của nó (%3 đến %4).</translation>
    </message>
    <message>
        <source>The value %1 of "%2" of %3 does not fit its field (%4 to %5).</source>
        <translation>Giá trị %1 của "%2" thuộc %3 không vừa với trường của nó (%4 đến %5).</translation>
    </message>
    <message>
        <source>the zone "%1"</source>
        <translation>vùng "%1"</translation>
    </message>
    <message>
        <source>the program "%1"</source>
        <translation>chương trình "%1"</translation>
    </message>
    <message>
        <source>the screen "%1"</source>
        <translation>màn hình "%1"</translation>
    </message>
    <message>
        <source>The zone "%1" (%2, %3, %4 x %5) lies outside the screen of %6 x %7 pixels.</source>
        <translation>Vùng "%1" (%2, %3, %4 x %5) nằm ngoài màn hình %6 x %7 điểm ảnh.</translation>
    </message>
    <message>
        <source>Files a zone shows</source>
        <translation>Tệp mà vùng hiển thị được</translation>
    </message>
    <message>
        <source>The file %1 cannot be shown in a zone: only text files (.txt, .txtf, .txts, .rtf) and pictures (.bmp, .jpg, .jpeg, .gif) can.</source>
        <translation>Không thể hiển thị tệp %1 trong vùng: chỉ hiển thị được tệp văn bản (.txt, .txtf, .txts, .rtf) và hình ảnh (.bmp, .jpg, .jpeg, .gif).</translation>
    </message>
    <message>
        <source>Page Count</source>
        <translation>Số trang</translation>
    </message>
    <message>
        <source>The word spacing to adjust the contents of only selected</source>
        <translation>Chỉnh khoảng cách chữ chỉ áp dụng cho nội dung được chọn</translation>
    </message>
    <message>
        <source>The text file %1 could not be created: %2</source>
        <translation>Không tạo được tệp văn bản %1: %2</translation>
    </message>
    <message>
        <source>The text file %1 was not found. The editor starts with an empty text and makes the file when it closes.</source>
        <translation>Không tìm thấy tệp văn bản %1. Trình soạn thảo bắt đầu với văn bản trống và tạo tệp khi đóng.</translation>
    </message>
    <message>
        <source>The text file %1 cannot be read: %2
It is not opened, so that nothing is written over it.</source>
        <translation>Không đọc được tệp văn bản %1: %2
Tệp không được mở để không bị ghi đè.</translation>
    </message>
    <message>
        <source>The text could not be saved to %1: %2
The text stays in the editor.</source>
        <translation>Không lưu được văn bản vào %1: %2
Văn bản vẫn còn trong trình soạn thảo.</translation>
    </message>
    <message>
        <source>The text could not be saved to %1: %2
Close the editor without saving it? The text will be lost.</source>
        <translation>Không lưu được văn bản vào %1: %2
Đóng trình soạn thảo mà không lưu? Văn bản sẽ bị mất.</translation>
    </message>
    <message>
        <source>Font of the text</source>
        <translation>Phông chữ của văn bản</translation>
    </message>
    <message>
        <source>Size of the text</source>
        <translation>Cỡ chữ của văn bản</translation>
    </message>
    <message>
        <source>Bold text</source>
        <translation>Chữ đậm</translation>
    </message>
    <message>
        <source>Italic text</source>
        <translation>Chữ nghiêng</translation>
    </message>
    <message>
        <source>Underlined text</source>
        <translation>Chữ gạch chân</translation>
    </message>
    <message>
        <source>Align the text left</source>
        <translation>Căn văn bản sang trái</translation>
    </message>
    <message>
        <source>Center the text</source>
        <translation>Căn giữa văn bản</translation>
    </message>
    <message>
        <source>Align the text right</source>
        <translation>Căn văn bản sang phải</translation>
    </message>
    <message>
        <source>Color of the text</source>
        <translation>Màu của văn bản</translation>
    </message>
    <message>
        <source>Vertical position of the text</source>
        <translation>Vị trí dọc của văn bản</translation>
    </message>
    <message>
        <source>Text at the top</source>
        <translation>Văn bản ở trên</translation>
    </message>
    <message>
        <source>Text in the middle</source>
        <translation>Văn bản ở giữa</translation>
    </message>
    <message>
        <source>Text at the bottom</source>
        <translation>Văn bản ở dưới</translation>
    </message>
    <message>
        <source>The text has been changed. Save it before closing?</source>
        <translation>Văn bản đã thay đổi. Lưu trước khi đóng?</translation>
    </message>
    <message>
        <source>The file "%1" cannot be opened as a text of this editor.</source>
        <translation>Không thể mở tệp "%1" dưới dạng văn bản của trình soạn thảo này.</translation>
    </message>
    <message>
        <source>The folder could not be created.</source>
        <translation>Không thể tạo thư mục.</translation>
    </message>
    <message>
        <source>Table cells spanning more rows or columns than a table may hold were made smaller.</source>
        <translation>Các ô bảng trải qua nhiều hàng hoặc cột hơn mức một bảng có thể chứa đã được thu nhỏ.</translation>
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
