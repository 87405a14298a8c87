# Texts of the interface as a whole: the meanings of a text used in two
# senses, the names of the buttons that show an icon only, the English of the
# sources the system wrote in Chinese, the corrected English of sources with
# typos, and the texts that rightly read the same in a language as in English.

# The disambiguations, as the sources write them.
PERIOD = "beginning or end of a period"
STATE = "state: working properly"
SCANNING = "scanning mode"

# (English source or (source, disambiguation), zh_cn, zh_tw, ko, ja, fr, ru, th, ar, de, es, pt, vi, lv)
ROWS = [
    # "Start" of a date or time range of the program sheet (a noun); the
    # buttons that start something have the row of the command.
    (("Start", PERIOD), "开始", "開始", "시작", "開始", "Début", "Начало", "เริ่มต้น", "البداية",
     "Beginn", "Inicio", "Início", "Bắt đầu", "Sākums"),
    # A part of the controller that reports no error.
    (("Normal", STATE), "正常", "正常", "정상", "正常", "Normal", "Норма", "ปกติ", "طبيعي",
     "Normal", "Normal", "Normal", "Bình thường", "Kārtībā"),
    # The static scanning mode of a screen (1/1), not the still effect.
    (("Static", SCANNING), "静态", "靜態", "정적", "スタティック", "Statique", "Статика", "คงที่", "ثابت",
     "Statisch", "Estático", "Estático", "Tĩnh", "Statisks"),
    # The arrow buttons beside a number.
    ("Increase", "增大", "增大", "늘리기", "増やす", "Augmenter", "Увеличить", "เพิ่ม", "زيادة",
     "Erhöhen", "Aumentar", "Aumentar", "Tăng", "Palielināt"),
    ("Decrease", "减小", "減小", "줄이기", "減らす", "Diminuer", "Уменьшить", "ลด", "إنقاص",
     "Verringern", "Disminuir", "Diminuir", "Giảm", "Samazināt"),
]

ENGLISH_TEXTS = {
    # Sources the system wrote in Chinese.
    "默认": "Default",
    "分贝": "Decibel",
    "整数型": "Integer",
    "小于": "Less than",
    "大于": "Greater than",
    "实线边框": "Solid border",
    "虚线边框": "Dashed border",
    "自定义": "Custom",
    "手动换行": "Manual line break",
    "自动换行": "Automatic line break",

    # Typos and broken English of the sources (the source stays the key).
    "   Two-colors": "   Two-color",
    "   Three-colors": "   Three-color",
    "%s controller supports a maximum %d program!": "The %s controller supports at most %d programs!",
    "The program has been shared lock, for editing,the canceled programs sharing":
        "The program is locked because it is shared; to edit it, cancel the sharing of the program.",
    "%s controller, the largest single program to support %d zones":
        "The %s controller supports at most %d zones in one program",
    "The current program for font program, you can not add graphic area.":
        "The current program is a font program; you cannot add a graphic zone.",
    "The current program for graphic program, you can not add font graphic area.":
        "The current program is a graphic program; you cannot add a font zone.",
    "Boot time is not greater than the off time, please re-edit!":
        "The boot time cannot be later than the off time, please re-edit!",
    "Off time can not be less than the boot time, please re-edit!":
        "The off time cannot be earlier than the boot time, please re-edit!",
    "The group regular set-up time can not be greater than the time set under the group, please re-edit!":
        "The times of a group cannot be later than the times of the group below it, please re-edit!",
    "The group regular set - up time can not be greater than the time set under the group, please re - edit!":
        "The times of a group cannot be later than the times of the group below it, please re-edit!",
    "Degree Fahrenheit": "Degrees Fahrenheit",
    "Enter the IP address information is invalid, please re-enter!":
        "The IP address entered is invalid, please enter it again!",
    "Is to the LED communication, please try again later!":
        "The screen is communicating now, please try again later!",
    "Establishing the communication of the controller": "Establishing communication with the controller",
    "Open the serial port (%s) failed!": "Opening the serial port (%s) failed!",
    "Connected to the screen(IP: %s) failed!": "Connecting to the screen (IP: %s) failed!",
    "Completed program data converting": "Program data conversion completed",
    "Fonts Zone": "Font Zone",
    "Sensors Configurations": "Sensor Configuration",
    "Delete All Dynamic Zone": "Delete All Dynamic Zones",
    "Multi-screens Mode": "Multi-screen Mode",
    "Sharing the program": "Share the program",
    "The program unshared": "Unshare the program",
    "Delete screen the Class 2 dynamic area this page data":
        "Delete the data of this page of the Class 2 dynamic area from the screen",
    "The program %s overlap within the zone, please re-edit!": "Zones of the program %s overlap, please re-edit!",
    "Continue to create full new program for %s ?": "Create a completely new program file for %s?",
    "To open the file size is larger than the current screen size, please select it again!":
        "The file to open is larger than the current screen, please select another file!",
    "At least one program under the screen, sure to empty the program information?":
        "A screen keeps at least one program. Clear the information of this program instead?",
    "Select the same parameters sceen": "Select screens with the same parameters",
    "The selected area within the overlap on this program,please re-edit!":
        "Zones of this program overlap, please re-edit!",
    "Before the program were shared, we recommend that you modify the name of the program name for the eye-catching.":
        "Before the program is shared, we recommend giving it a name that stands out.",
    "Continuum Move Right": "Continuous Move Right",
    "Continuum Move Down": "Continuous Move Down",
    "Play aging": "Validity period",
    "    The screen has a dynamic program, the program is set to dynamic programming, the original dynamic program will set the program back to normal. Continue?":
        "    The screen already has a dynamic program. If this program becomes dynamic, that program is set back to "
        "normal. Continue?",
    "The program contains the graphic area, please delete graphic area of the program, and then switch to font program type.":
        "The program contains graphic zones; delete them first, then switch to the font program type.",
    "The program contains the font area, please delete font area of the program, and then switch to graphic program type.":
        "The program contains font zones; delete them first, then switch to the graphic program type.",
    "Suit": "Multicolor",
    "Pictures Files (*.bmp)": "Picture Files (*.bmp)",
    "Finally page stay in finished": "Keep the last page when finished",
    "Overtime not update delete this information": "Delete this information when it is not updated in time",
    "Time out(Seconds)": "Timeout (seconds)",
    "The word spacing to adjust the contents of only selected": "The word spacing applies to the selected text only",
    "Save Paras as File": "Save Parameters as File",
    "Import Paras from File": "Import Parameters from File",
    "The current model, the computer serial port can only connect a screen!":
        "In this mode, a serial port of the computer connects one screen only!",
    "The software just support up to %d -level group!": "The software supports groups of up to %d levels!",
    "Click button, the program automatically generates a new MAC address":
        "Click the button and the program generates a new MAC address",
    "Be sure to use this feature, the LAN is only one controller! Otherwise, it will put all of the LAN controller is set to the current IP address.":
        "Use this feature only when the LAN has just one controller! Otherwise every controller of the LAN is set to "
        "the current IP address.",
    "Packet interval (ms) used to indicate to the GPRS terminal byte packets after sending unit":
        "Packet interval (ms): after sending a unit of packets, the GPRS terminal waits",
    "Send the next unit cell packet interval": "this long before it sends the next unit",
    "GPRS server restart, the software will automatically re-start, continue?":
        "To restart the GPRS server, the software restarts itself. Continue?",
    "Load controller on-screen reference information will be deleted all programs, clear timer switches to restore the maximum brightness, continue?":
        "Loading the parameters into the controller deletes all programs, clears the timed switching and restores the "
        "maximum brightness. Continue?",
    "Set screen parameters using the serial port, please ensure that the computer serial port to connect online to connect only one screen, continue?":
        "The screen parameters are set through the serial port: make sure that only one screen is connected to the "
        "serial port of the computer. Continue?",
    "Read out the current parameters and software of other screen displays a list of numbers (%s) there is a conflict,please modify the software screen number in the conflict, and then import the current screen parameters!":
        "The screen number read from the controller (%s) is already used by another screen of the list; change the "
        "number of that screen first, then import the current screen parameters!",
    "Export parameters successfully!": "Parameters exported successfully!",
    "Quickly scan onfigurations": "Quick scan configurations",
    "Here only for popular configuration of three LED units for quickly scan!":
        "The quick scan covers only the three most common configurations of LED units!",
    "QV-M08 completed in about 10 seconds of data about polarity switching, data polarity switching, the data will take anti-show. Continue?":
        "The QV-M08 takes about 10 seconds to switch the data polarity; after the switch the content is shown "
        "inverted. Continue?",
    "To toggle mouse wheel to quickly modify": "Turn the mouse wheel to change it quickly",
    "Left click once to increase / decrease of 8; toggle mouse wheel, rapid changes":
        "Each left click increases or decreases it by 8; turn the mouse wheel for quick changes",
    "Default Negative; for different cell board, the reverse when the information is displayed, select the positive polarity should be":
        "Default: negative; for unit boards that show the content inverted, select positive polarity",
    "Default low effective; for different cell board, the screen brightness when there is low, should be chosen high effective":
        "Default: active low; for unit boards whose screen stays dark, choose active high",
    "For QV-H/D Series, not only in the PC software on the correct choice of OE polarity, must be in":
        "For the QV-H/D series, the OE polarity must be chosen correctly not only in this software but also",
    "LED controller corresponding to the correct polarity jumpers choose to complete OE":
        "with the matching OE polarity jumpers on the LED controller",
    "The highest default frequency; lower frequency scanning points can enhance the signal cascade of transmission capacity, but will also reduce":
        "Default: the highest frequency; a lower scan frequency carries the signal further through cascaded units, "
        "but also lowers the",
    "Frame rate, can cause serious screen flashing": "frame rate and can make the screen flicker badly",
    "The default is normal; +1 and -1 options for the different modules of the early adapter board, When the screen displayed the wrong lines":
        "Default: normal; +1 and -1 are for the early adapter boards of some modules: when the screen shows the wrong "
        "lines,",
    "Please select the right +1/-1 option": "please select the right +1/-1 option",
    "The default is normal; for individual unit board, when there are rows of information screen ghosting":
        "Default: normal; for unit boards whose rows show ghosting,",
    "Options lengthening line blanking time, or long line blanking time to resolve":
        "choose a longer line blanking time to resolve it",
    "'Server IP address' is the server in the Internet network IP address. 'Server port' must be 'Network server configuration' window 'Port' parameter the same!":
        "'Server IP address' is the IP address of the server on the Internet. 'Server port' must be the same as the "
        "'Port' parameter of the 'Network server configuration' window!",
    "A controller has been set for the IP address, please re-set":
        "Another controller already uses this IP address, please set another one",
    "A controller has been set for the network ID, please re-set":
        "Another controller already uses this network ID, please set another one",
    "Set control card password unit can only be applied after the fourth version of the control card.":
        "A controller password can only be set on controllers of the fourth generation or later.",
    "Send dynamci area data": "Send dynamic area data",
    "Update the Class 2 dynamic area of this page data": "Update the data of this page of the Class 2 dynamic area",
    "The screen is not selected under the current program, please re-select the program you want to send then send!":
        "No program of the current screen is selected; please select the programs you want to send, then send!",
    "Program selected by the screen is blank, please re-edit before sending!":
        "A selected program of the screen is empty, please edit it before sending!",
    "The selected area within the overlap on this screen,please re-edit!": "Zones of this screen overlap, please re-edit!",
    "Completed data converting!": "Data conversion completed!",
    "Reset controller on-screen reference information will be deleted all programs, clear timer switches to restore the maximum brightness, continue?":
        "Resetting the screen parameters deletes all programs of the controller, clears the timed switching and "
        "restores the maximum brightness. Continue?",
    "System reset will delete all the parameters of the controller information and program information, continue?":
        "A system reset deletes all parameters and programs of the controller. Continue?",
    "System reset will format the controller information and program information, continue?":
        "Formatting erases the information and the programs of the controller. Continue?",
    "Booting the controller(%d Second)": "Booting the controller (%d s)",
    "For the selected controller sends the selected Command": "Sends the selected command to the selected controllers",
    "       The mode 'Screen timer setting' and 'Brightness adjustment' of the parameters corresponding to the display can not immediately see the current state of the state can only be used to save the current settings. To see the current status, in the 'Screen timer setting' or 'Brightness adjustment' window view.":
        "       The parameters of the modes 'Screen timer setting' and 'Brightness adjustment' shown here are the "
        "settings to send, not the current state of the screens. To see the current state, open the 'Screen timer "
        "setting' or 'Brightness adjustment' window.",
    "Zones Options": "Zone Options",
    "Detected a controller error check program file, please re-transferred!":
        "The controller found an error when checking the program file, please transfer it again!",
    "The command to use only professional maintenance staff, or may cause irreversible consequences, continue?":
        "This command is for professional maintenance staff only and may have irreversible consequences. Continue?",
    "The command to use only professional maintenance staff, or may cause irreversible consequences, the implementation of the command to use tool to re-initialize the controller BOOT upgrade, continue?":
        "This command is for professional maintenance staff only and may have irreversible consequences; after it, "
        "the controller must be initialized again with the BOOT upgrade tool. Continue?",
    "Set a new password can not be empty!": "The new password cannot be empty!",
    "Enter the new password twice inconsistent, re-enter new password":
        "The two entries of the new password differ, please enter the new password again",
    "Each two time group": "Any two time groups",
    "can not be nested": "cannot overlap",
    "The controller does not set a password, the controller switches to communicate with the normal mode?":
        "The controller has no password. Switch to normal communication with the controller?",
    "Controller has been set over the password, please use the encryption mode communication, and the need for a password.":
        "The controller has a password: please communicate in encrypted mode, with the password.",
    "The password system password is inconsistent with the controller, modify the system password and then try to communicate!":
        "The password of the system differs from the password of the controller; change the system password, then "
        "try to communicate again!",
    "Password Wrong!": "Wrong password!",
}

# Texts that rightly read the same in these languages as in English.
SAME_TEXTS = {
    # Names of the program and of devices.
    "Kestrova 2016": "*",
    "ZO-ZuVa": "*",
    "Zo-ZuVa": "*",
    # Coordinates, units and abbreviations.
    "X": "*",
    "Y": "*",
    "s": ("fr", "de", "es", "pt", "lv"),
    "ID": ("ko", "ja", "fr", "ru", "th", "de", "es", "pt", "vi", "lv"),
    "GPRS ID": ("ko", "ja", "lv"),
    "Temp.": ("fr", "de", "es", "pt", "lv"),
    # Words that the languages share with English.
    "OK": ("ja", "fr", "de", "pt", "vi"),
    "Pause": ("fr", "de"),
    "Positive": ("fr",),
    "Normal": ("fr", "de", "es", "pt"),
    "Mode1": ("fr",),
    "Mode2": ("fr",),
    "Communication": ("fr",),
    "Zones": ("fr",),
    "Version": ("fr", "de"),
    "Style": ("fr",),
    "Volume": ("fr", "pt"),
    "Correction": ("fr",),
    "Condition": ("fr",),
    "Pixels": ("fr", "pt"),
    "Auto": ("fr", "de"),
    "Port": ("fr",),
    "Text": ("de",),
    "Controller": ("de",),
    "Gateway": ("de", "pt"),
    "gateway": ("pt",),
    ", Port: ": ("de",),
    ", Gateway: ": ("de", "pt"),
    "Sensor": ("de", "es", "pt"),
    "Alarm": ("de",),
    "Baudrate": ("de",),
    "Error:": ("es",),
    "Control": ("es",),
    "Color": ("es",),
    "No": ("es",),
}
