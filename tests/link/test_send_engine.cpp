// Send slots, StartSend, reply checks, medium settings and the pieces of a
// transfer that need no controller.
#include "link/FileTransfer.h"
#include "link/Payloads.h"
#include "link/SendTask.h"
#include "model/Settings.h"
#include "support/SendTestKit.h"

#include "support/HexBytes.h"
#include "support/WorkClock.h"

#include <gtest/gtest.h>

using namespace kestrova;
using namespace kestrova::test;

using kestrova::test::hex;

// Each row gives a reply payload, the status CheckReplyStatus must return for it and the retry
// flag it must set. Statuses 6, 8, 0x0B and 0x12 need no retry, while 3, 0 and 20 do. A payload
// under five bytes, including an empty one, reports 0xFE with a retry. "FF FF 09 00 00" reports 0,
// not its third byte.
TEST(SendReplies, CheckReplyStatusTable)
{
    struct Case {
        const char* payload;
        int status;
        bool retry;
    } cases[] = {
        {"A0 00 06 11 22", 6, false},  {"A0 01 03 11 22", 3, true},   {"A1 05 00 11 22", 0, true},
        {"A0 00 00 11 22", 0, true},   {"A0 00 08 00 00", 8, false},  {"A0 00 0B 00 00", 0x0B, false},
        {"A0 00 12 00 00", 0x12, false}, {"A0 00 14 00 00", 20, true}, {"A0 00 06 11", 0xFE, true},
        {"", 0xFE, true},              {"FF FF 09 00 00", 0, true},
    };
    for (const Case& c : cases) {
        // The flag starts as the opposite of the expected value, so the check only passes if
        // CheckReplyStatus writes the flag on every path instead of leaving it as it was.
        bool retry = !c.retry;
        // Each payload is streamed into the failure message, so a failing row can be found in the
        // table.
        EXPECT_EQ(CheckReplyStatus(hex(c.payload), kExpectedAck, retry), c.status) << c.payload;
        EXPECT_EQ(retry, c.retry) << c.payload;
    }
}

// ErrorText gives a bare "Error:n" for the bounds 1 and 23. It adds "Other unknown error" for 0,
// for 24 just past the range, and for the 0xFE that short replies report.
TEST(SendReplies, ErrorText)
{
    EXPECT_EQ(ErrorText(0), "Error:0 Other unknown error");
    EXPECT_EQ(ErrorText(1), "Error:1");
    EXPECT_EQ(ErrorText(23), "Error:23");
    EXPECT_EQ(ErrorText(24), "Error:24 Other unknown error");
    EXPECT_EQ(ErrorText(0xFE), "Error:254 Other unknown error");
}

// The template keeps SrcAddr from the values and starts MsgSeq at 1. A serial screen (send mode 0)
// then takes DstAddr from "Com_address", DeviceType from "Screen_control" and PasswordMode from
// "Screen_PA".
TEST(SendTemplate, PrepareSendInfoFollowsTheCallerRule)
{
    ProtocolHeaderValues v;
    v.DstAddr = 7;
    v.SrcAddr = 3;
    v.ProtocolVer = 2;
    v.DataLen = 512;
    const SendInfoRecord templ = ProtocolHeaderFromValues(v);
    EXPECT_EQ(templ.SrcAddr, 3);
    EXPECT_EQ(templ.MsgSeq, 1);

    Json screen = {{"Screen_SendMode", 0}, {"Com_address", 12}, {"Screen_control", 0x4142},
                   {"Screen_PA", 2}, {"Screen_PA1", "abcdef"}};
    SendInfoRecord serial = PrepareSendInfo(screen, kDefaultPasswordKey, templ);
    EXPECT_EQ(serial.DstAddr, 12);
    EXPECT_EQ(serial.DeviceType, 0x4142);
    EXPECT_EQ(serial.PasswordMode, 2);
    // RandomValue is random, so only its range of 2 to 254 can be checked.
    EXPECT_GE(serial.RandomValue, 2);
    EXPECT_LE(serial.RandomValue, 254);
    SendInfoRecord mixed;
    // MixPasswordKey run on a fresh record with the same key and "Screen_PA1" text gives the
    // reference that the prepared record must match.
    MixPasswordKey(kDefaultPasswordKey, "abcdef", mixed);
    EXPECT_EQ(serial.MixedPassword, mixed.MixedPassword);
    // Send modes 1, 2 and 4 all address 0xFFFE, so "Com_address" only matters in mode 0.
    for (int mode : {1, 2, 4}) {
        screen["Screen_SendMode"] = mode;
        EXPECT_EQ(PrepareSendInfo(screen, kDefaultPasswordKey, templ).DstAddr, 0xFFFE) << mode;
    }
}

// What a request would send that its fields cannot hold is refused before
// anything goes out, with a reason that names the value, its key, its owner
// and the range (a damaged "Com_address" of 70000 would reach address 4464).
TEST(SendTemplate, ValuesTheFrameCannotHoldAreRefusedWithTheirReason)
{
    // A default template, so any refusal below comes from the screen's own fields.
    const SendInfoRecord templ = ProtocolHeaderFromValues(ProtocolHeaderValues());
    Json serial = {{"Screen_name", "Hall"}, {"Screen_SendMode", 0}, {"Com_address", 70000}};
    // %1 is filled with the rejected value, so one pattern covers every address tried below.
    const QString comAddress = "The value %1 of \"Com_address\" of the screen \"Hall\" does not fit its field (0 to 65535).";
    EXPECT_EQ(SendRecordRefusal(0, PrepareSendInfo(serial, kDefaultPasswordKey, templ), serial),
              comAddress.arg(70000));
    // The values cover a negative number, the first value past 16 bits, and a value beyond 32
    // bits. Each is refused and named as the screen holds it, not as a truncated value.
    for (long long address : {-1LL, 65536LL, 5000000000LL}) {
        serial["Com_address"] = address;
        EXPECT_EQ(SendRecordRefusal(0, PrepareSendInfo(serial, kDefaultPasswordKey, templ), serial),
                  comAddress.arg(address));
    }
    // 65535 is the largest address accepted, and an empty QString means SendRecordRefusal found
    // nothing to refuse.
    serial["Com_address"] = 65535;
    EXPECT_EQ(SendRecordRefusal(0, PrepareSendInfo(serial, kDefaultPasswordKey, templ), serial), QString());
    // A network screen goes to FFFEh whatever its "Com_address" holds.
    Json network = {{"Screen_SendMode", 2}, {"Com_address", 70000}};
    // The network screen has no "Screen_name", and its out-of-range "Com_address" is never used,
    // so nothing is refused.
    EXPECT_EQ(SendRecordRefusal(2, PrepareSendInfo(network, kDefaultPasswordKey, templ), network), QString());

    // The template's fields ("SysSetup.ini" section "Main").
    ProtocolHeaderValues values;
    // A bad template field is named by its key alone, without a screen as owner, because it comes
    // from the settings file.
    values.SrcAddr = 70000;
    EXPECT_EQ(SendRecordRefusal(2, PrepareSendInfo(network, kDefaultPasswordKey, ProtocolHeaderFromValues(values)), network),
              "The value 70000 of \"SrcAddr\" does not fit its field (0 to 65535).");
    values = ProtocolHeaderValues();
    // ProtocolVer is held to one byte, so 258 (one past 0x101) is refused with the range 0 to 255.
    values.ProtocolVer = 258;
    EXPECT_EQ(SendRecordRefusal(2, PrepareSendInfo(network, kDefaultPasswordKey, ProtocolHeaderFromValues(values)), network),
              "The value 258 of \"ProtocolVer\" does not fit its field (0 to 255).");

    // A server-mode id longer than its field is refused by name; an id that
    // fits, or one of a screen not in server mode, is not.
    Json server = {{"Screen_SendMode", 2}, {"Net_ServerMode", 1}, {"Network_ID", "NET0042000001"}};
    // "NET0042000001" has 13 characters, one more than the 12 allowed.
    EXPECT_EQ(SendRecordRefusal(2, PrepareSendInfo(server, kDefaultPasswordKey, templ), server),
              "The network id \"NET0042000001\" must be at most 12 printable characters.");
    // Twelve characters fit exactly.
    server["Network_ID"] = "NET004200000";
    EXPECT_EQ(SendRecordRefusal(2, PrepareSendInfo(server, kDefaultPasswordKey, templ), server), QString());
    server["Network_ID"] = "NET0042000001";
    // With server mode off, the same 13-character id is not checked at all.
    server["Net_ServerMode"] = 0;
    EXPECT_EQ(SendRecordRefusal(2, PrepareSendInfo(server, kDefaultPasswordKey, templ), server), QString());
}

// CopySendInfoKeepLearned takes DstAddr, SrcAddr and DataLen from the request. It keeps
// DeviceType, ProtocolVer and ProtecolType as the controller reported them in the learned record.
TEST(SendTask, LearnedFieldsAndBaudOrder)
{
    SendInfoRecord learned;
    learned.ProtocolVer = 3;
    learned.DeviceType = 0x41;
    learned.ProtecolType = 9;
    // DstAddr starts at 0 in the learned record, so the check below shows it is overwritten by the
    // request's 0xFFFE.
    learned.DstAddr = 0;
    SendInfoRecord request;
    request.DstAddr = 0xFFFE;
    request.SrcAddr = 5;
    request.DeviceType = 0x4142;
    request.ProtocolVer = 2;
    request.DataLen = 1024;
    CopySendInfoKeepLearned(learned, request);
    EXPECT_EQ(learned.DstAddr, 0xFFFE);
    EXPECT_EQ(learned.SrcAddr, 5);
    EXPECT_EQ(learned.DataLen, 1024);
    EXPECT_EQ(learned.DeviceType, 0x41);
    EXPECT_EQ(learned.ProtocolVer, 3);
    EXPECT_EQ(learned.ProtecolType, 9);

    // The configured rate is tried first, then 9600, then the rest of 57600 and 115200 without
    // repeating it. A rate outside that set, such as 38400, is followed by all three.
    EXPECT_EQ(HandshakeBaudRates(57600), (QList<int>{57600, 9600, 115200}));
    EXPECT_EQ(HandshakeBaudRates(38400), (QList<int>{38400, 9600, 57600, 115200}));
}

TEST(SendTransfer, PacketsProgressAndNames)
{
    // The command goes out high byte first (A1 05), followed by 01 00 00 01, the four name bytes,
    // and the size 0x01020304 low byte first as 04 03 02 01.
    EXPECT_EQ(BuildFileStartPacket(0xA105, "P000", 0x01020304), hex("A1 05 01 00 00 01 50 30 30 30 04 03 02 01"));
    // The data packet is built with 0xA105 but starts A1 06. The value 1006 appears low byte first
    // as EE 03 00 00, and the piece "x" (78) comes last.
    EXPECT_EQ(BuildFileDataPacket(0xA105, "P000", true, 1, "x", 1006),
              hex("A1 06 01 00 00 50 30 30 30 01 01 00 01 00 EE 03 00 00 78"));
    // The dynamic packet's offset holds 16 bits only.
    EXPECT_EQ(BuildDynamicDataPacket(0xA403, false, 0x10000 + 0x1234, "y"), hex("A4 03 01 00 00 00 34 12 79"));

    // TransferProgress gives the percent done after piece i of n. Exact halves go to the even
    // neighbour (12.5 gives 12, 37.5 gives 38), and other values round to nearest (2 of 3 gives
    // 67).
    QList<int> eight;
    for (int i = 1; i <= 8; ++i)
        eight << TransferProgress(i, 8);
    EXPECT_EQ(eight, (QList<int>{12, 25, 38, 50, 62, 75, 88, 100}));
    EXPECT_EQ(TransferProgress(1, 1), 100);
    EXPECT_EQ(TransferProgress(1, 3), 33);
    EXPECT_EQ(TransferProgress(2, 3), 67);

    SendInfoRecord info;
    info.DataLen = 1024;
    // The piece size is DataLen minus 18: 1024 gives 1006 and 512 gives 494.
    EXPECT_EQ(TransferPieceSize(info), 1006);
    info.DataLen = 512;
    EXPECT_EQ(TransferPieceSize(info), 494);

    // The first payload byte picks the name: 01 gives "C000", 02 gives "S000", and 04 gives "F000"
    // under 0xA1FB but "F001" under 0xA105.
    EXPECT_EQ(FileRequestName(hex("01 00"), 0xA105), "C000");
    EXPECT_EQ(FileRequestName(hex("02 00"), 0xA105), "S000");
    EXPECT_EQ(FileRequestName(hex("04 00"), 0xA1FB), "F000");
    EXPECT_EQ(FileRequestName(hex("04 00"), 0xA105), "F001");
    // With a first byte of 03 under 0xA1FE, the next four bytes are the name itself. An empty
    // payload yields four zero bytes.
    EXPECT_EQ(FileRequestName(QByteArray("\x03" "E016xyz", 8), 0xA1FE), "E016");
    EXPECT_EQ(FileRequestName(QByteArray(), 0xA105), QByteArray(4, '\0'));
}

TEST(SendMedium, SettingsAreReadAndClamped)
{
    // A scratch folder that the settings file is written into; the ini path is only a path until
    // writeSysSetup creates it.
    SendTestFolder folder;
    const QString ini = folder.path() + "/SysSetup.ini";
    Json screen = {{"Screen_RealityReadWaitTimeOut", 700}};

    // Defaults without a file.
    const MediumSettings none = ReadMediumSettings(folder.path() + "/missing.ini", MediumNetwork, {});
    // Network defaults with no file are DataLen 1024, send unit 1048, reply wait 15000 ms and one
    // resend. GPRS defaults to 512 and 40000 ms.
    EXPECT_EQ(none.dataLen, 1024);
    EXPECT_EQ(none.sendUnit, 1048);
    EXPECT_EQ(none.replyWait, 15000); // the screen has no wait of its own: the default, not 0
    EXPECT_EQ(none.errReSendTimes, 1);
    const MediumSettings gprs = ReadMediumSettings(folder.path() + "/missing.ini", MediumGprs, {});
    EXPECT_EQ(gprs.dataLen, 512);
    EXPECT_EQ(gprs.replyWait, 40000);

    // A short wait in the file takes the screen's.
    EXPECT_EQ(ReadMediumSettings(ini, MediumNetwork, screen).replyWait, 700);
    // The serial medium follows the same rule for the screen's wait.
    EXPECT_EQ(ReadMediumSettings(ini, MediumSerial, screen).replyWait, 700);

    // Values that would stall a task.
    folder.writeSysSetup("[Static_Net]\nDataLen=18\nnSendUnit=0\nnErrReSendTimes=-3\nnRealityReadWaitTimeOut=-5\n"
                         "nPackageSleep=-1\n[Com]\nDataLen=100000\nnSendUnit=-2\nnRealityReadWaitTimeOut=0\n"
                         "[ZI-DIRA]\nDataLen=0\nnRealityReadWaitTimeOut=0\nnErrReSendTimes=-1\n");
    // Each [Static_Net] value here is unusable. A DataLen of 18 leaves a piece size of 0, and it
    // falls back to 1024, as the zero send unit falls back to 1048 and the negative wait to 15000.
    // The negative resend count and pause become 0.
    const MediumSettings net = ReadMediumSettings(ini, MediumNetwork, {});
    EXPECT_EQ(net.dataLen, 1024);
    EXPECT_EQ(net.sendUnit, 1048);
    EXPECT_EQ(net.errReSendTimes, 0);
    EXPECT_EQ(net.replyWait, 15000);
    EXPECT_EQ(net.packageSleep, 0);
    // Serial reads [Com]: DataLen 100000 is capped at 65535 and the negative send unit falls back
    // to 128. Both the file wait of 0 and the screen's -1 are unusable, so the wait becomes 2500.
    const MediumSettings com = ReadMediumSettings(ini, MediumSerial, Json{{"Screen_RealityReadWaitTimeOut", -1}});
    EXPECT_EQ(com.dataLen, 65535);
    EXPECT_EQ(com.sendUnit, 128);
    EXPECT_EQ(com.replyWait, 2500);
    // GPRS reads [ZI-DIRA]: a zero DataLen and a zero wait fall back to 512 and 40000, and a
    // resend count of -1 becomes 0.
    const MediumSettings z = ReadMediumSettings(ini, MediumGprs, {});
    EXPECT_EQ(z.dataLen, 512);
    EXPECT_EQ(z.replyWait, 40000);
    EXPECT_EQ(z.errReSendTimes, 0);

    // Values so large that a task would never end in practice.
    folder.writeSysSetup("[Static_Net]\nnErrReSendTimes=2147483647\nnRealityReadWaitTimeOut=2147483647\n"
                         "nPackageSleep=2147483647\n[ZI-DIRA]\nnRealityReadWaitTimeOut=86400000\n"
                         "nErrReSendTimes=100000\n[Com]\nnRealityReadWaitTimeOut=1\n");
    // Each value at INT_MAX is cut to its kMax bound, not rejected back to the default.
    const MediumSettings huge = ReadMediumSettings(ini, MediumNetwork, {});
    EXPECT_EQ(huge.errReSendTimes, kMaxErrReSendTimes);
    EXPECT_EQ(huge.replyWait, kMaxReplyWaitMs);
    EXPECT_EQ(huge.packageSleep, kMaxPauseMs);
    // The GPRS wait of one day and 100000 resends are held to the same bounds.
    const MediumSettings hugeGprs = ReadMediumSettings(ini, MediumGprs, {});
    EXPECT_EQ(hugeGprs.replyWait, kMaxReplyWaitMs);
    EXPECT_EQ(hugeGprs.errReSendTimes, kMaxErrReSendTimes);
    // A screen's own wait is held to the same bound.
    EXPECT_EQ(ReadMediumSettings(ini, MediumSerial, Json{{"Screen_RealityReadWaitTimeOut", 999999999}}).replyWait,
              kMaxReplyWaitMs);
    // So is a GPRS screen's pause after each piece.
    tagCommunication comm;
    SendInfoRecord info;
    // Opening GPRS with an empty network config still reports TR_SocketOpened. The screen's
    // "Gprs_Unittime" lands in comm.gprs.unitTime, capped at kMaxPauseMs.
    EXPECT_EQ(OpenMedium(MediumGprs, CommandId::Ping, info, ini, Json{{"Gprs_Unittime", 99999999}}, comm, 0, {}),
              TR_SocketOpened);
    EXPECT_EQ(comm.gprs.unitTime, kMaxPauseMs);
}

TEST(SendMedium, BroadcastCommandsAndAddresses)
{
    // The emulator stands in for a controller, and its ports feed both MakeTestConfig and
    // MakeNetworkScreen.
    ControllerEmulator emu;
    ASSERT_TRUE(emu.start());
    SendTestFolder folder;
    const SendEngineConfig cfg = MakeTestConfig(folder.path(), &emu);
    Json screen = MakeNetworkScreen(emu);
    // Server mode is switched on so the loop can show that these commands clear it.
    screen["Net_ServerMode"] = 1;
    // Each of these three commands opens UDP to the configured broadcast address with server mode
    // off, sets MediumCode 0x84 and DataLen 1024, and leaves a negative socket after CloseMedium.
    for (int id : {CommandId::NetworkSet, CommandId::MacSet, CommandId::NetworkBroadcastA407}) {
        tagCommunication comm;
        SendInfoRecord info;
        EXPECT_EQ(OpenMedium(MediumNetwork, id, info, folder.path() + "/SysSetup.ini", screen, comm, 0, cfg.net),
                  TR_SocketOpened);
        EXPECT_EQ(comm.net.connectMode, NetUdp);
        EXPECT_EQ(comm.net.serverMode, 0);
        EXPECT_EQ(comm.net.ip, cfg.net.broadcastAddress);
        EXPECT_EQ(info.MediumCode, 0x84);
        EXPECT_EQ(info.DataLen, 1024);
        CloseMedium(MediumNetwork, comm);
        EXPECT_LT(comm.net.socket, 0);
    }
    // WiFi is always TCP to its own address, even with server mode set.
    screen["Screen_WiFi_NetIP"] = "127.0.0.1";
    screen["Screen_WiFi_NetPort"] = emu.tcpPort();
    tagCommunication wifi;
    SendInfoRecord info;
    EXPECT_EQ(OpenMedium(MediumWiFi, CommandId::Ping, info, folder.path() + "/SysSetup.ini", screen, wifi, 0, cfg.net),
              TR_SocketOpened);
    EXPECT_EQ(wifi.net.connectMode, NetTcp);
    EXPECT_EQ(wifi.net.serverMode, 0);
    CloseMedium(MediumWiFi, wifi);
}

// Every test gets a running emulator and a list of two slots for the screens "SCa" and "SCb", so
// slot indexes 0 and 1 exist and 2 does not. The screen aims at the emulator.
class SendSlotsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The status recorder needs a GUI application to exist before any report is delivered.
        EnsureGuiApp();
        ASSERT_TRUE(emu.start());
        list.setConfig(MakeTestConfig(folder.path(), &emu));
        list.rebuild({"SCa", "SCb"});
        screen = MakeNetworkScreen(emu, 400);
    }
    ControllerEmulator emu;
    SendTestFolder folder;
    SendStateList list;
    StatusRecorder window{&list};
    Json screen;
};

// Slot index 2 is past the two slots, so StartSend returns false. It still sends one status report
// naming screen index 2 with a non-empty text, and it starts no task and sends no frame.
TEST_F(SendSlotsTest, IndexWithoutSlotIsRefusedWithAText)
{
    const SendInfoRecord info = PrepareSendInfo(screen, kDefaultPasswordKey);
    EXPECT_FALSE(StartSend(1, 2, &window, list, 2, info, CommandId::Ping, 255, "Send Ping command", hex("A2 00 01 00 00"),
                           &window, 0, {}, screen));
    ASSERT_EQ(window.all().size(), 1);
    EXPECT_EQ(window.all()[0].screenIndex, 2);
    EXPECT_FALSE(window.all()[0].text.isEmpty());
    EXPECT_EQ(list.runningCount(), 0);
    EXPECT_EQ(emu.core().frames().size(), 0);
}

// The 1000 ms delay on the first TimerPowerCancel reply keeps slot 0 busy through every step
// below.
TEST_F(SendSlotsTest, BusySlotRefusesWithoutTouchingTheRunningTask)
{
    // A slow reply: slot 0 stays busy while the requests below run, also on a loaded machine.
    emu.core().addFault({CommandId::TimerPowerCancel, 0, 1, FaultAction::Delay, 0, 1000});
    const SendInfoRecord info = PrepareSendInfo(screen, kDefaultPasswordKey);
    ASSERT_TRUE(StartSend(0, 0, &window, list, 2, info, CommandId::TimerPowerCancel, 255, "Cancel timer",
                          hex("A3 08 01 00 00"), &window, 0, {}, screen));
    // Starting the task shows progress exactly once.
    EXPECT_EQ(window.showProgressCalls, 1);
    EXPECT_TRUE(list.isBusy(0));

    StatusRecorder other(&list);
    // A second request for the busy slot 0, from another recorder, is refused. The refusal goes to
    // that recorder with progress 0, and the slot keeps its command and its owner window.
    EXPECT_FALSE(StartSend(1, 0, &other, list, 2, info, CommandId::SystemReset, 255, "Send reset", hex("A2 01 01 00 00"),
                           &other, 0, {}, screen));
    ASSERT_EQ(other.all().size(), 1); // the refusal arrived before StartSend returned
    EXPECT_EQ(other.all()[0].text, "Is to the LED communication, please try again later!");
    EXPECT_EQ(other.all()[0].progress, 0);
    EXPECT_EQ(list.slot(0).commandId, CommandId::TimerPowerCancel);
    EXPECT_EQ(list.slot(0).ownerWindow, &window);

    // A second screen starts at once beside it.
    EXPECT_TRUE(RunRequest(list, window, 1, screen, CommandId::ScreenStatus, 255, hex("A2 02 01 00 00")));
    EXPECT_TRUE(list.isBusy(0));

    // Once slot 0 is free, its task has ended SlotDone with a single final report at 100. The
    // refused SystemReset never reached the emulator.
    ASSERT_TRUE(WaitFor([&] { return !list.isBusy(0); }));
    EXPECT_EQ(list.slot(0).state, SlotDone); // the running task's completion is not lost
    ASSERT_EQ(window.finals(0).size(), 1);
    EXPECT_EQ(window.finals(0)[0].progress, 100);
    EXPECT_EQ(emu.core().countOf(CommandId::SystemReset), 0);
    // Every report the owner window got arrived on the window's own thread.
    for (const StatusRecord& r : window.all())
        EXPECT_TRUE(r.onOwnThread);
}

// Each case reaches the list but has no way to be sent. Each must end SlotFailed with the slot
// free and one final whose text begins with the description followed by " failed!".
TEST_F(SendSlotsTest, RequestsWithoutAPathEndAsFailures)
{
    struct Case {
        int sendMode;
        int commandId;
        QByteArray payload;
    } cases[] = {
        {3, CommandId::Ping, hex("A2 00 01 00 00")},      // USB: no transport here
        {2, 0xA104, hex("A1 04 01 00 00")},              // a command the task has no path for
        {2, CommandId::NetworkBroadcastA407, QByteArray()},
    };
    for (const Case& c : cases) {
        // Clearing per case makes finals(0) count only this case's report.
        window.clear();
        Json s = screen;
        s["Screen_SendMode"] = c.sendMode;
        EXPECT_FALSE(RunRequest(list, window, 0, s, c.commandId, 255, c.payload, "Send test command"));
        EXPECT_FALSE(list.isBusy(0));
        EXPECT_EQ(list.slot(0).state, SlotFailed);
        ASSERT_EQ(window.finals(0).size(), 1) << c.commandId;
        EXPECT_TRUE(window.finals(0)[0].text.startsWith("Send test command failed!")) << window.finals(0)[0].text.toStdString();
    }
    // No case put any frame on the wire.
    EXPECT_EQ(emu.core().frames().size(), 0);
}

// One program has select status 0 with a single empty area, and the other has -1 with no areas.
// Together they leave nothing to send.
TEST_F(SendSlotsTest, EmptyProgramSelectionEndsWithNothingToSend)
{
    Json programs = Json::array();
    programs.push_back({{"Pro_SelectStatus", 0}, {"Pro_lstArea", Json::array({Json::object()})}});
    programs.push_back({{"Pro_SelectStatus", -1}, {"Pro_lstArea", Json::array()}});
    EXPECT_FALSE(RunRequest(list, window, 0, screen, CommandId::ProgramSend, 0, {}, "Send", programs));
    ASSERT_EQ(window.finals(0).size(), 1);
    // Slot 0 is reported as "Screen 1", one more than its index.
    EXPECT_EQ(window.finals(0)[0].text, "Send Screen 1 of the program data failed!(Nothing to send)");
    EXPECT_EQ(list.slot(0).state, SlotFailed);
    EXPECT_FALSE(list.isBusy(0));
}

// The task is started on slot 1, which belongs to "SCb".
TEST_F(SendSlotsTest, RebuildKeepsARunningTaskWithItsScreen)
{
    emu.core().addFault({CommandId::TimerPowerCancel, 0, 1, FaultAction::Delay, 0, 300});
    const SendInfoRecord info = PrepareSendInfo(screen, kDefaultPasswordKey);
    ASSERT_TRUE(StartSend(1, 1, &window, list, 2, info, CommandId::TimerPowerCancel, 255, "Cancel timer",
                          hex("A3 08 01 00 00"), &window, 0, {}, screen));
    // "SCb" is still at index 1 after the rebuild, so the busy slot stays put.
    list.rebuild({"SCnew", "SCb", "SCa"}); // the screen of slot 1 keeps its place
    EXPECT_TRUE(list.isBusy(1));
    // "SCb" moves to index 0, and the busy state moves with it.
    list.rebuild({"SCb", "SCa"});          // and follows its screen when it moves
    EXPECT_TRUE(list.isBusy(0));
    EXPECT_FALSE(list.isBusy(1));
    ASSERT_TRUE(WaitFor([&] { return list.runningCount() == 0; }));
    // The final report is filed under the screen's new index 0, not under slot 1 where the task
    // began.
    ASSERT_EQ(window.finals(0).size(), 1);
    EXPECT_EQ(list.slot(0).state, SlotDone);
}

// Inserting a second "SCa" in front gives the new entry a free slot. The running task and the
// finished result each move up one index with their own slots, instead of going to the first slot
// with a matching id.
TEST_F(SendSlotsTest, AnAddedScreenGetsAFreshSlotAndTheOthersKeepTheirs)
{
    // Slot 1 holds the result of a finished request.
    ASSERT_TRUE(RunRequest(list, window, 1, screen, CommandId::ScreenStatus, 255, hex("A2 02 01 00 00")));
    window.clear();
    // Slot 0 runs a slow request while a screen with the same id is added in front.
    emu.core().addFault({CommandId::TimerPowerCancel, 0, 1, FaultAction::Delay, 0, 1000});
    const SendInfoRecord info = PrepareSendInfo(screen, kDefaultPasswordKey);
    ASSERT_TRUE(StartSend(1, 0, &window, list, 2, info, CommandId::TimerPowerCancel, 255, "Cancel timer",
                          hex("A3 08 01 00 00"), &window, 0, {}, screen));
    list.insertSlot(0, "SCa");
    ASSERT_EQ(list.count(), 3);
    EXPECT_FALSE(list.isBusy(0)); // the new screen's slot is free
    EXPECT_EQ(list.slot(0).screenId, "SCa");
    EXPECT_TRUE(list.isBusy(1));  // the running task moved with its screen
    EXPECT_EQ(list.slot(2).state, SlotDone);
    EXPECT_EQ(list.slot(2).commandId, CommandId::ScreenStatus);
    ASSERT_TRUE(WaitFor([&] { return list.runningCount() == 0; }));
    ASSERT_EQ(window.finals(1).size(), 1);
    EXPECT_EQ(list.slot(1).state, SlotDone);
    EXPECT_EQ(list.slot(1).commandId, CommandId::TimerPowerCancel);
    // No report was filed under the inserted slot's index.
    EXPECT_TRUE(window.finals(0).isEmpty());
    EXPECT_FALSE(list.isBusy(1));
}

// The emulator never replies, and the screen waits 120000 ms. The settings file allows five
// resends with a 1 ms wait, but this screen's longer wait applies, so each task would hang for a
// long time unless stopped.
TEST_F(SendSlotsTest, StopAllEndsRunningTasksQuickly)
{
    emu.core().setSilent(true);
    Json slow = MakeNetworkScreen(emu, 120000);
    folder.writeSysSetup("[Static_Net]\nnErrReSendTimes=5\nnRealityReadWaitTimeOut=1\n");
    const SendInfoRecord info = PrepareSendInfo(slow, kDefaultPasswordKey);
    ASSERT_TRUE(StartSend(1, 0, &window, list, 2, info, CommandId::Ping, 255, "Send Ping command",
                          hex("A2 00 01 00 00"), &window, 0, {}, slow));
    ASSERT_TRUE(StartSend(1, 1, &window, list, 2, info, CommandId::Ping, 255, "Send Ping command",
                          hex("A2 00 01 00 00"), &window, 0, {}, slow));
    // Up to 2000 ms is allowed for both Ping frames to be sent. The result is not checked, so the
    // stop is tested even if a frame is late.
    WaitFor([&] { return emu.core().frames().size() >= 2; }, 2000);
    QElapsedTimer t;
    t.start();
    // No event loop runs meanwhile: the tasks must not wait for it, nor for
    // their reply wait of two minutes.
    EXPECT_TRUE(list.StopAll(test::kHangMs));
    // StopAll returns true and the whole stop takes less than kHangMs.
    EXPECT_LT(t.elapsed(), test::kHangMs);
    EXPECT_EQ(list.runningCount(), 0);
    EXPECT_FALSE(list.isBusy(0));
    EXPECT_FALSE(list.isBusy(1));
    // A stopped task ends SlotFailed, not SlotDone.
    EXPECT_EQ(list.slot(0).state, SlotFailed);
}
