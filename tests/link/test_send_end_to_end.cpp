// Whole requests against the controller emulator on loopback: handshake,
// every single command, file requests, program sends with conversion on the
// GUI thread, retries, refusals, silent controllers and two screens at once.
#include "convert/ProgramFile.h"
#include "link/FileTransfer.h"
#include "link/LinkFrame.h"
#include "link/Payloads.h"
#include "link/SendTask.h"
#include "model/FileUtil.h"
#include "model/Settings.h"
#include "support/SendTestKit.h"
#include "support/TransportScreens.h"

#include "support/HexBytes.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QElapsedTimer>
#include <QImage>
#include <QThread>

using namespace kestrova;
using namespace kestrova::test;

namespace {

using kestrova::test::hex;

// Builds the smallest program entry a send needs: Pro_SelectStatus is -1 when ticked and 0
// otherwise, with `zones` empty zones of Area_type 0. The tests show that only ticked programs
// with at least one zone reach the converter.
Json Program(bool ticked, int zones, int showStyle = 7)
{
    Json p = {{"Pro_SelectStatus", ticked ? -1 : 0}, {"Pro_showstyle", showStyle}, {"Pro_lstArea", Json::array()}};
    for (int i = 0; i < zones; ++i)
        p["Pro_lstArea"].push_back({{"Area_type", 0}});
    return p;
}

class SendEndToEnd : public ::testing::Test {
protected:
    // The GUI application must exist before the converter compares threads. The emulator is
    // started before the config and screen are made from it, and the converter is replaced before
    // the config goes to the list. Rebuilding with two names gives slots 0 and 1, and the screen
    // waits 300 ms for each reply.
    void SetUp() override
    {
        EnsureGuiApp();
        ASSERT_TRUE(emu.start());
        SendEngineConfig cfg = MakeTestConfig(folder.path(), &emu);
        // The stub converter records each program index in call order and keeps the last project
        // folder. It returns program file bytes whose size comes from fileSizes, or 3000 when the
        // program is not listed.
        cfg.converter = [this](const QString& projectFolder, int screenIndex, int programIndex, int showStyle) {
            conversions << programIndex;
            // The flag starts true and is only ever and-ed, so one call off the GUI thread leaves
            // it false for the rest of the test.
            convertedOnGuiThread = convertedOnGuiThread && QThread::currentThread() == qApp->thread();
            lastProjectFolder = projectFolder;
            Q_UNUSED(screenIndex);
            Q_UNUSED(showStyle);
            return ConvertResult::Success(MakeProgramFileBytes(programIndex, fileSizes.value(programIndex, 3000)));
        };
        list.setConfig(cfg);
        list.rebuild({"SC1", "SC2"});
        screen = MakeNetworkScreen(emu, 300);
    }

    // Clears the recorded reports first, so finals and forScreen see only this request, then runs
    // it on slot 0 against the fixture's screen. Kind defaults to 255 for plain commands, and
    // programs to an empty array.
    bool send(int commandId, const QByteArray& payload, const QString& caption = "Send command",
              uint8_t kind = 255, const Json& programs = Json::array())
    {
        window.clear();
        return RunRequest(list, window, 0, screen, commandId, kind, payload, caption, programs);
    }
    // Gives the text of the single final report, or a count marker when there are none or several.
    // A text comparison therefore also fails when the task did not end exactly once.
    QString finalText() const
    {
        const auto f = window.finals(0);
        return f.size() == 1 ? f[0].text : QStringLiteral("<%1 final reports>").arg(f.size());
    }

    ControllerEmulator emu;
    SendTestFolder folder;
    SendStateList list;
    StatusRecorder window{&list};
    Json screen;
    // Program indexes in the order the stub was called.
    QList<int> conversions;
    // Size of the stub's output per program index.
    QMap<int, int> fileSizes;
    bool convertedOnGuiThread = true;
    QString lastProjectFolder;
};

} // namespace

TEST_F(SendEndToEnd, TickedProgramsAreConvertedAndArriveWhole)
{
    // 5000 bytes make five pieces of 1006, the last one 976. 1006 bytes make exactly one piece,
    // and 27 bytes a single short one.
    fileSizes = {{0, 5000}, {2, 1006}, {4, 27}};
    // Program 1 is unticked and program 3 is ticked but has no zones, so only 0, 2 and 4 are
    // converted and sent, in that order.
    Json programs = Json::array({Program(true, 2), Program(false, 1), Program(true, 1), Program(true, 0),
                                 Program(true, 3)});
    ASSERT_TRUE(send(CommandId::ProgramSend, {}, "Send", SendKind::Program, programs)) << finalText().toStdString();

    EXPECT_EQ(conversions, (QList<int>{0, 2, 4}));
    EXPECT_TRUE(convertedOnGuiThread);
    // The stub was handed the project folder, which ends in projectlist.
    EXPECT_TRUE(lastProjectFolder.endsWith("projectlist"));
    const QList<ReceivedFile> files = emu.core().files();
    // Files arrive in program order, one per converted program.
    ASSERT_EQ(files.size(), 3);
    for (int k = 0; k < 3; ++k) {
        const int program = QList<int>{0, 2, 4}[k];
        const ReceivedFile& f = files[k];
        // Each file is named P plus the program index in three zero-padded digits, so program 4
        // arrives as P004.
        EXPECT_EQ(f.name, QStringLiteral("P%1").arg(program, 3, 10, QLatin1Char('0')).toLatin1());
        // Every file must be complete, and the emulator must have found its length, checksum and
        // packet sequence correct.
        EXPECT_TRUE(f.complete && f.lengthOk && f.crcOk && f.sequenceOk) << k;
        EXPECT_EQ(f.data, MakeProgramFileBytes(program, fileSizes[program]));
    }
    EXPECT_EQ(files[0].packets, 5); // 5000 bytes in pieces of 1006

    // The handshake went with device type FEh; everything after it with
    // what the controller answered.
    const QList<ReceivedFrame> frames = emu.core().frames();
    ASSERT_GT(frames.size(), 2);
    EXPECT_EQ(frames[0].command, CommandId::Ping);
    EXPECT_EQ(frames[0].deviceType, 0xFE);
    EXPECT_EQ(frames[0].dstAddr, 0xFFFE);
    for (int i = 1; i < frames.size(); ++i) {
        EXPECT_EQ(frames[i].deviceType, 0x41);
        EXPECT_EQ(frames[i].protocolVer, 3);
        EXPECT_EQ(frames[i].dstAddr, 0xFFFE);
        // No frame payload may exceed 1024 bytes, the frames carrying 1006-byte pieces included.
        EXPECT_LE(frames[i].payload.size(), 1024);
    }

    // Progress rises to 100, file by file, and the task ends once.
    const QList<StatusRecord> reports = window.forScreen(0);
    QStringList texts;
    for (const auto& r : reports)
        texts << r.text;
    EXPECT_TRUE(texts.contains("Converting the program data......"));
    EXPECT_TRUE(texts.contains("Completed program data converting"));
    EXPECT_TRUE(texts.contains("Send program data(5/5) Successfully!"));
    int last = 0;
    QString lastFile;
    // Progress is checked per file. A report for packet 1 starts a new file, so the floor resets
    // to 0 there, and within a file progress never falls.
    for (const auto& r : reports) {
        if (!r.text.startsWith("Send program data("))
            continue;
        if (r.text.contains("(1/"))
            last = 0;
        EXPECT_GE(r.progress, last) << r.text.toStdString();
        last = r.progress;
    }
    // The last packet report of the last file must stand at 100.
    EXPECT_EQ(last, 100);
    // The task ends with exactly one final report at 100. The slot is done and idle, with status 0
    // in the last reply.
    ASSERT_EQ(window.finals(0).size(), 1);
    EXPECT_EQ(window.finals(0)[0].progress, 100);
    EXPECT_EQ(list.slot(0).state, SlotDone);
    EXPECT_EQ(list.slot(0).lastReplyStatus, 0);
    EXPECT_FALSE(list.isBusy(0));
}

TEST_F(SendEndToEnd, DynamicOnlyProgramSendConvertsShowStyle24)
{
    // Of three ticked programs with show styles 7, 24 and 8, a dynamic-only send converts just the
    // one with style 24, index 1.
    Json programs = Json::array({Program(true, 1, 7), Program(true, 1, 24), Program(true, 1, 8)});
    ASSERT_TRUE(send(CommandId::ProgramSend, {}, "Send", SendKind::DynamicPrograms, programs));
    EXPECT_EQ(conversions, (QList<int>{1}));
}

TEST_F(SendEndToEnd, EverySingleCommandIsAcknowledged)
{
    // A one-screen list under the source name SC1, carrying the network fields that the network,
    // MAC and other screen-list builders read.
    Json screenList = Json::array({screen});
    screenList[0]["Screen_src"] = "SC1";
    screenList[0]["Net_mark"] = "255.255.255.0";
    screenList[0]["Net_gateway"] = "127.0.0.1";
    screenList[0]["Net_ServerIP"] = "127.0.0.1";
    screenList[0]["Net_mac"] = "00-FF-FE-01-02-03";
    Json programs = Json::array({Program(true, 1)});
    // One zone at 8,0 of 64 by 16 on a 128 by 32 sign, for the dynamic area builder.
    programs[0]["Pro_lstArea"][0] = {{"Area_X", 8}, {"Area_Y", 0}, {"Area_Width", 64}, {"Area_Height", 16}};
    const Json sign = {{"Screen_Width", 128}, {"Screen_Height", 32}};

    // Pairs a command id with the builder of its payload, and the builder reports whether it
    // succeeded.
    struct Cmd {
        int id;
        std::function<bool(CommandPayload&)> build;
    };
    // The two dynamic data entries use hand-written payloads. The others come from the payload
    // builders, including a raw id 0xA10A read with its own id.
    const QList<Cmd> cmds = {
        {CommandId::Format, [](CommandPayload& p) { return BuildFormatCmd(p); }},
        {CommandId::DeleteFile, [](CommandPayload& p) { return BuildDeleteFileCmd("LOGO", p); }},
        {0xA10A, [](CommandPayload& p) { return BuildReadParametersCmd(0xA10A, p); }},
        {CommandId::Ping, [](CommandPayload& p) { return BuildPingCmd(p); }},
        {CommandId::SystemReset, [](CommandPayload& p) { return BuildSystemResetCmd(p); }},
        {CommandId::ScreenStatus, [](CommandPayload& p) { return BuildScreenStatusCmd(p); }},
        {CommandId::TimeCorrect, [](CommandPayload& p) { return BuildTimeCorrectCmd(2024, 3, 5, 14, 7, 9, 2, p); }},
        {CommandId::FirmwareQuery, [](CommandPayload& p) { return BuildFirmwareQueryCmd(p); }},
        {CommandId::FirmwareActivate, [](CommandPayload& p) { return BuildFirmwareActivateCmd("F001", p); }},
        {CommandId::Brightness, [&](CommandPayload& p) { return BuildBrightnessCmd(screenList, 0, p); }},
        {CommandId::FormatExternalFlash, [](CommandPayload& p) { return BuildFormatExternalFlashCmd(p); }},
        {CommandId::ReadParameters, [](CommandPayload& p) { return BuildReadParametersCmd(0xA20A, p); }},
        {CommandId::ReadBanner, [](CommandPayload& p) { return BuildReadBannerCmd(p); }},
        {CommandId::ScanTime, [](CommandPayload& p) { return BuildScanTimeCmd(3, p); }},
        {CommandId::LockScreen, [](CommandPayload& p) { return BuildLockScreenCmd(1, 0, p); }},
        {CommandId::LockProgram, [](CommandPayload& p) { return BuildLockProgramCmd("P000", 1, 0, p); }},
        {CommandId::SetPassword, [](CommandPayload& p) { return BuildSetPasswordCmd("111111", "222222", kDefaultPasswordKey, p); }},
        {CommandId::ClearPassword, [&](CommandPayload& p) { return BuildClearPasswordCmd(screenList, 0, kDefaultPasswordKey, p); }},
        {CommandId::PowerSwitch, [](CommandPayload& p) { return BuildPowerSwitchCmd(1, p); }},
        {CommandId::TimerPower, [&](CommandPayload& p) { return BuildTimerPowerCmd(screenList, 0, p); }},
        {CommandId::DynamicAreaData, [](CommandPayload& p) { p = hex("A3 06 01 04 00 01 02 03 04"); return true; }},
        {CommandId::TimerPowerCancel, [](CommandPayload& p) { return BuildTimerPowerCancelCmd(p); }},
        {CommandId::DynamicArea2, [&](CommandPayload& p) { return BuildDynamicArea2Cmd(programs, sign, 0, 0, p); }},
        {CommandId::DynamicArea2PageData, [](CommandPayload& p) { p = hex("A4 02 01 02 00 05 06"); return true; }},
        {CommandId::DeleteDynamicArea2, [](CommandPayload& p) { return BuildDeleteDynamicArea2Cmd(p); }},
        {CommandId::NetworkSet, [&](CommandPayload& p) { return BuildNetworkSetCmd(screenList, "SC1", p); }},
        {CommandId::MacSet, [&](CommandPayload& p) { return BuildMacSetCmd(screenList, "SC1", p); }},
        {CommandId::DeleteDynamicArea2Page, [](CommandPayload& p) { return BuildDeleteDynamicArea2PageCmd(2, p); }},
        {CommandId::PolaritySwitch, [](CommandPayload& p) { return BuildFirmwareQueryCmd(p); }},
    };
    for (const Cmd& c : cmds) {
        CommandPayload payload;
        ASSERT_TRUE(c.build(payload)) << std::hex << c.id;
        // Reset per command so that the frame count below covers only this request.
        emu.core().reset();
        ASSERT_TRUE(send(c.id, payload, "Send command")) << std::hex << c.id << " " << finalText().toStdString();
        EXPECT_EQ(finalText(), "Send command Successfully!");
        EXPECT_EQ(window.finals(0)[0].progress, 100);
        const QList<ReceivedFrame> frames = emu.core().frames();
        // Exactly two frames, the handshake and the command, so no single command sends anything
        // more.
        ASSERT_EQ(frames.size(), 2) << std::hex << c.id;
        // The command goes out byte for byte as it was built.
        EXPECT_EQ(frames[1].payload, payload) << std::hex << c.id;
        // The stored reply starts A0 00 00. Its third byte is the status, as the refusal test
        // reads it.
        EXPECT_EQ(list.slot(0).reply.left(3), hex("A0 00 00"));
        EXPECT_EQ(list.slot(0).commandId, c.id);
    }
}

TEST_F(SendEndToEnd, FileRequestsChooseTheirNameAndActivateFirmware)
{
    // A parameter payload is a type byte 01, the name C000 and 41 bytes. The emulator stores all
    // 46 bytes under that name.
    const QByteArray params = QByteArray("\x01" "C000", 5) + QByteArray(41, '\x22');
    ASSERT_TRUE(send(CommandId::WriteFile, params, "Send parameters", SendKind::ParameterFile));
    ASSERT_TRUE(emu.core().file("C000"));
    EXPECT_EQ(emu.core().file("C000")->data, params);

    // Firmware carries only a type byte 04 and 3000 bytes, with no name, so the stored name
    // depends on the command id.
    const QByteArray firmware = QByteArray("\x04", 1) + QByteArray(3000, '\x5A');
    // The same firmware goes through both ids: WriteFile stores it as F001 and FactoryFirmware as
    // F000.
    for (int id : {CommandId::WriteFile, CommandId::FactoryFirmware}) {
        emu.core().reset();
        ASSERT_TRUE(send(id, firmware, "Update firmware", SendKind::Firmware)) << finalText().toStdString();
        const QByteArray name = id == CommandId::FactoryFirmware ? "F000" : "F001";
        ASSERT_TRUE(emu.core().file(name));
        EXPECT_EQ(emu.core().file(name)->data, firmware);
        const QList<ReceivedFrame> frames = emu.core().frames();
        // The request's last frame is A2 05 01 09 00 followed by the stored name.
        EXPECT_EQ(frames.last().payload, hex("A2 05 01 09 00") + name);
        EXPECT_EQ(finalText(), "Update firmware Successfully!");
    }

    emu.core().reset();
    // 5 header bytes and 2100 data bytes make 2105. That goes in three pieces of 1006, 1006 and
    // 93, hence (3/3).
    const QByteArray font = QByteArray("\x03" "E016", 5) + QByteArray(2100, '\x01');
    ASSERT_TRUE(send(CommandId::FontFile, font, "Send font", SendKind::None));
    ASSERT_TRUE(emu.core().file("E016"));
    EXPECT_EQ(emu.core().file("E016")->data, font);
    EXPECT_EQ(finalText(), "Send font(3/3) Successfully!");
}

TEST_F(SendEndToEnd, FactoryResetAndDynamicData)
{
    CommandPayload activate;
    BuildFirmwareActivateCmd("F000", activate);
    ASSERT_TRUE(send(CommandId::FactoryReset, activate, "Factory reset")) << finalText().toStdString();
    // A factory reset is the handshake, the activation and then a firmware query, and the final
    // text comes from that query step.
    EXPECT_EQ(emu.core().commands(),
              (QList<int>{CommandId::Ping, CommandId::FirmwareActivate, CommandId::FirmwareQuery}));
    EXPECT_EQ(finalText(), "Check the current firmware version Successfully!");
    EXPECT_EQ(emu.connectionCount(), 2); // the connection is made again after the wait

    emu.core().reset();
    QByteArray data;
    // 70000 bytes of a repeating 0 to 255 ramp, so a piece placed at a wrong offset shows in the
    // data comparison.
    for (int i = 0; i < 70000; ++i)
        data.append(char(i & 0xFF));
    ASSERT_TRUE(send(CommandId::DynamicArea2DotData, data, "Send dynamic data", SendKind::Program));
    const QList<ReceivedDynamicData> dyn = emu.core().dynamicData();
    ASSERT_EQ(dyn.size(), 1);
    EXPECT_TRUE(dyn[0].complete);
    EXPECT_EQ(dyn[0].data, data);
    // The offset field holds 16 bits: the first piece that starts beyond 65535 wraps.
    const int firstBeyond = 65536 / 1006 + 1;
    EXPECT_EQ(dyn[0].offsets[firstBeyond], firstBeyond * 1006 - 0x10000);

    // Empty dynamic data fails the request.
    EXPECT_FALSE(send(CommandId::DynamicArea2DotData, {}, "Send dynamic data", SendKind::Program));
}

TEST_F(SendEndToEnd, DroppedAcknowledgementIsRetried)
{
    emu.core().addFault({0xA106, 2, 1, FaultAction::Drop}); // the third data packet's answer is lost
    // 6000 bytes make six pieces, five of 1006 and one of 970. The resent third piece counts as
    // one repeat.
    fileSizes = {{0, 6000}};
    ASSERT_TRUE(send(CommandId::ProgramSend, {}, "Send", SendKind::Program, Json::array({Program(true, 1)})));
    const auto f = emu.core().file("P000");
    ASSERT_TRUE(f);
    EXPECT_TRUE(f->crcOk && f->lengthOk && f->sequenceOk);
    EXPECT_EQ(f->repeats, 1);
    EXPECT_EQ(f->data, MakeProgramFileBytes(0, 6000));
    QStringList texts;
    for (const auto& r : window.forScreen(0))
        texts << r.text;
    // The lost answer shows as a failed attempt of packet 3 of 6 with status 254, and the resend
    // then succeeds.
    EXPECT_TRUE(texts.contains("Send program data(3/6) failed!Error:254 Other unknown error"));
}

// The progress shows the packets the controller has acknowledged: while a
// packet waits for its reply the bar shows the ones before it, so it reaches
// 100 only with the last reply, and a transfer whose last packet fails never
// shows 100.
TEST_F(SendEndToEnd, ProgressReachesAHundredOnlyWithTheLastReply)
{
    // The packet reports while the task runs (the final report repeats the last).
    auto progressOf = [this] {
        // Only packet reports made while the slot is still running, each with its progress
        // appended.
        QStringList out;
        for (const auto& r : window.forScreen(0))
            if (r.text.startsWith("Send program data(") && r.slotState != SlotDone && r.slotState != SlotFailed)
                out << QStringLiteral("%1 %2").arg(r.text).arg(r.progress);
        return out;
    };
    // 2500 bytes split as 1006, 1006 and 488. Acknowledged shares of 1/3 and 2/3 show as 33 and
    // 67, so the percentage rounds to nearest.
    fileSizes = {{0, 2500}}; // three packets of 1006 bytes at most
    ASSERT_TRUE(send(CommandId::ProgramSend, {}, "Send", SendKind::Program, Json::array({Program(true, 1)})));
    // Each packet's start report shows the packets acknowledged before it, and its success report
    // includes it.
    EXPECT_EQ(progressOf(), (QStringList{"Send program data(1/3)...... 0", "Send program data(1/3) Successfully! 33",
                                         "Send program data(2/3)...... 33", "Send program data(2/3) Successfully! 67",
                                         "Send program data(3/3)...... 67",
                                         "Send program data(3/3) Successfully! 100"}));
    ASSERT_EQ(window.finals(0).size(), 1);
    EXPECT_EQ(window.finals(0)[0].progress, 100);

    // The last packet refused: never 100.
    emu.core().reset();
    // Every attempt at packet index 2 is refused with status 6, which ends the transfer without a
    // resend.
    emu.core().addFault({0xA106, 2, -1, FaultAction::Refuse, 6});
    EXPECT_FALSE(send(CommandId::ProgramSend, {}, "Send", SendKind::Program, Json::array({Program(true, 1)})));
    for (const auto& r : window.forScreen(0))
        EXPECT_LT(r.progress, 100) << r.text.toStdString();
    // The last running report is the refusal of packet 3, still at the 67 of two acknowledged
    // packets.
    EXPECT_EQ(progressOf().value(progressOf().size() - 1), "Send program data(3/3) failed!Error:6 67");

    // Many packets: 99 at most until the last one is acknowledged.
    EXPECT_EQ(TransferProgress(0, 300), 0);
    // 299 of 300 would round to 100 but is held at 99, as is 199 of 200 (99.5). Only all packets
    // give 100.
    EXPECT_EQ(TransferProgress(299, 300), 99);
    EXPECT_EQ(TransferProgress(199, 200), 99);
    EXPECT_EQ(TransferProgress(300, 300), 100);
}

// Beyond 100 packets not every packet moves the percentage: a status goes
// out when it changes (no text is made for the others), and every failed
// attempt is still reported, with the rest of its packet.
TEST_F(SendEndToEnd, ALargeTransferReportsWhenThePercentageChanges)
{
    auto packetReports = [this] {
        // Packet reports made while the slot runs, as text and progress pairs.
        QList<QPair<QString, int>> out;
        for (const auto& r : window.forScreen(0))
            if (r.text.startsWith("Send program data(") && r.slotState != SlotDone && r.slotState != SlotFailed)
                out << qMakePair(r.text, r.progress);
        return out;
    };
    // Each packet is 0.4%, so packet 1 rounds to 0 and is not reported. Each percent from 1 to 100
    // is then reported once, 100 reports in all.
    fileSizes = {{0, 250 * 1006}}; // 250 packets
    ASSERT_TRUE(send(CommandId::ProgramSend, {}, "Send", SendKind::Program, Json::array({Program(true, 1)})));
    auto reports = packetReports();
    ASSERT_EQ(reports.size(), 100);
    int last = 0;
    for (const auto& [text, progress] : reports) {
        // Start reports never appear here, because a start shows the same percentage as the
        // success before it.
        EXPECT_TRUE(text.endsWith(" Successfully!")) << text.toStdString();
        EXPECT_GT(progress, last) << text.toStdString();
        last = progress;
    }
    EXPECT_EQ(reports.last(), qMakePair(QStringLiteral("Send program data(250/250) Successfully!"), 100));

    // Packet 3 (index 2) refused once with a status that may be repeated: its
    // failure, its next attempt and its success are reported although it
    // moves nothing (3 of 250 is 1%, as 2 of 250 is).
    emu.core().reset();
    // Packet index 2 is refused once with status 3, so it is sent again.
    emu.core().addFault({0xA106, 2, 1, FaultAction::Refuse, 3});
    ASSERT_TRUE(send(CommandId::ProgramSend, {}, "Send", SendKind::Program, Json::array({Program(true, 1)})));
    reports = packetReports();
    // The failure shows 1%, because two of 250 acknowledged is 0.8, which rounds to 1.
    const qsizetype failed = reports.indexOf(qMakePair(QStringLiteral("Send program data(3/250) failed!Error:3"), 1));
    ASSERT_GE(failed, 0);
    EXPECT_EQ(reports.value(failed + 1), qMakePair(QStringLiteral("Send program data(3/250)......"), 1));
    EXPECT_EQ(reports.value(failed + 2), qMakePair(QStringLiteral("Send program data(3/250) Successfully!"), 1));
    // 100 percentage reports, plus the failure, the resend's start and packet 3's own success,
    // which moves nothing.
    EXPECT_EQ(reports.size(), 103);
}

TEST_F(SendEndToEnd, ACommandTooLongForOneFrameIsRefusedBeforeAnythingIsSent)
{
    // Five command bytes followed by kMaxFramePayload zero bytes, five more than one frame's
    // payload holds.
    QByteArray payload = hex("A3 00 01 00 00");
    payload.append(QByteArray(kMaxFramePayload, '\0'));
    EXPECT_FALSE(send(CommandId::PowerSwitch, payload, "Turn On"));
    EXPECT_EQ(finalText(), "Turn On failed!(The command is too long for one frame)");
    // Refused before connecting: no frame and no connection at all.
    EXPECT_TRUE(emu.core().frames().isEmpty());
    EXPECT_EQ(emu.connectionCount(), 0);
}

// The packet index of a file data packet holds 16 bits: a file that needs
// more than 65,536 packets is refused, naming its size and the limit, before
// anything of it is sent (its index would wrap to 0). A data length of 19
// gives pieces of one byte, so the limit is 65,536 bytes here.
TEST_F(SendEndToEnd, AFileBeyondTheLastPacketIndexIsRefusedBeforeAnythingIsSent)
{
    // The same settings, DataLen=19 among them, go into both the Static_Net and Com sections, so
    // the limit holds on either transport.
    const QString common = QStringLiteral("DataLen=19\nnPackageSleep=0\nnErrReSendTimes=1\nnRealityReadWaitTimeOut=1\n");
    folder.writeSysSetup(QStringLiteral("[Main]\nDataLen=512\n[Static_Net]\nnSendUnit=1048\n") + common
                         + QStringLiteral("[Com]\n") + common);
    const QString refusal =
        QStringLiteral("(The file is 65537 bytes long, more than the 65536 bytes one transfer can carry.)");

    // A file request: not even the handshake goes out.
    const QByteArray firmware = QByteArray("\x04", 1) + QByteArray(65536, '\x5A');
    // A type byte and 65536 data bytes make 65537, one byte over the limit.
    EXPECT_FALSE(send(CommandId::WriteFile, firmware, "Update firmware", SendKind::Firmware));
    EXPECT_EQ(finalText(), "Update firmware failed!" + refusal);
    EXPECT_TRUE(emu.core().frames().isEmpty());
    EXPECT_EQ(emu.connectionCount(), 0);

    // A program send: its files are converted after the handshake; when one
    // of them is too large, none is sent, not even the first.
    fileSizes = {{0, 100}, {1, 65537}};
    EXPECT_FALSE(send(CommandId::ProgramSend, {}, "Send", SendKind::Program,
                      Json::array({Program(true, 1), Program(true, 1)})));
    EXPECT_EQ(finalText(), "Send program data failed!" + refusal);
    // Only the handshake reached the controller.
    EXPECT_EQ(emu.core().commands(), QList<int>{CommandId::Ping});
    EXPECT_TRUE(emu.core().files().isEmpty());

    // The limit is the last index the field holds, at every data length.
    SendInfoRecord info;
    // Each piece holds DataLen minus 18 bytes, giving 1, 494 and 1006, and the limit is that times
    // 65536 packet indexes.
    for (auto [dataLen, limit] : {std::pair{19, 65536LL}, std::pair{512, 65536LL * 494}, std::pair{1024, 65536LL * 1006}}) {
        info.DataLen = dataLen;
        EXPECT_EQ(MaxTransferFileSize(info), limit) << dataLen;
        // The limit itself passes and one byte more is refused.
        EXPECT_TRUE(FileSizeRefusal(limit, info).isEmpty()) << dataLen;
        EXPECT_FALSE(FileSizeRefusal(limit + 1, info).isEmpty()) << dataLen;
    }
}

// The conversion of a program send draws a zone's text only as far as one
// transfer of the send carries: with pieces of one byte (a data length of
// 19), the pages of a running line that come to more than 65,536 bytes are
// refused by the conversion, naming the zone, and nothing is sent.
TEST_F(SendEndToEnd, AConversionDrawsNoMoreThanOneTransferOfTheSendCarries)
{
    const QString common =
        QStringLiteral("DataLen=19\nnPackageSleep=0\nnErrReSendTimes=1\nnRealityReadWaitTimeOut=1\n");
    folder.writeSysSetup(QStringLiteral("[Main]\nDataLen=512\n[Static_Net]\nnSendUnit=1048\n") + common
                         + QStringLiteral("[Com]\n") + common);
    SendEngineConfig cfg = list.config();
    cfg.converter = nullptr; // the program's conversion
    list.setConfig(cfg);
    // The screen's project lives in projectlist under the test folder, where screenlist.json and
    // QVLED1.pj are written below.
    const QString projectFolder = folder.path() + "/projectlist";
    ASSERT_TRUE(QDir().mkpath(projectFolder));
    const QString line = folder.path() + "/line.txts";
    // One paragraph with the sentence repeated 30 times, long enough that its pages exceed the
    // limit at one byte per piece.
    ASSERT_TRUE(writeFileAtomic(line, "<p>" + QByteArray("Welcome to our shop, special prices today! ").repeated(30)
                                          + "</p>"));
    // A 256 by 64 screen with Screen_color 1, the size the zone fills.
    screen["Screen_color"] = 1;
    screen["Screen_Width"] = 256;
    screen["Screen_Height"] = 64;
    screen["Screen_ProjectName"] = toStd(projectFolder + "/QVLED1.pj");
    const Json zone = {{"Area_type", 0}, {"Area_Name", "Ticker"}, {"Area_X", 0}, {"Area_Y", 0},
                       {"Area_Width", 256}, {"Area_Height", 64}, {"Area_Stunt", 1}, {"Area_Showtime", 4},
                       {"Area_lstfile", Json::array({Json{{"File_Name", toStd(line)}, {"File_Style", 3},
                                                          {"File_ShowStyle", 1}}})}};
    const Json programs = Json::array({Json{{"Pro_name", "Program"}, {"Pro_SelectStatus", -1},
                                            {"Pro_showstyle", 7}, {"Pro_Type", 0}, {"Pro_times", 1},
                                            {"Pro_playDay_Year", 65535}, {"Pro_playDay_Month", 1},
                                            {"Pro_playDay_Day", 1}, {"Pro_endDay_Year", 2030},
                                            {"Pro_endDay_Month", 1}, {"Pro_endDay_Day", 1},
                                            {"Pro_tagFrameSetting", Json::array({Json{{"Pro_Frame_DispFlag", 0}}})},
                                            {"Pro_lstArea", Json::array({zone})}}});
    ASSERT_TRUE(writeFileAtomic(projectFolder + "/screenlist.json",
                                dumpJsonBytes(Json{{"ScreenList", Json::array({screen})}})));
    ASSERT_TRUE(writeFileAtomic(projectFolder + "/QVLED1.pj", dumpJsonBytes(Json{{"Project", programs}})));

    // The refusal names the zone and its size, and no file reaches the controller.
    EXPECT_FALSE(send(CommandId::ProgramSend, {}, "Send", SendKind::Program, programs));
    EXPECT_EQ(finalText(), "Converting the program data failed!(The pages of the zone \"Ticker\" (256 x 64) come to "
                           "more than the 65536 bytes one transfer to the screen can carry.)");
    EXPECT_TRUE(emu.core().files().isEmpty());
    // Converted on its own, the program is what a transfer of the default
    // piece carries.
    EXPECT_GT(ConvertProgramToFile(projectFolder, 0, 0, 7).bytes.size(), 65536);
}

TEST_F(SendEndToEnd, CorruptedRepliesAreNotTakenAsSuccess)
{
    // Once: the step is repeated and succeeds.
    emu.core().addFault({CommandId::PowerSwitch, 0, 1, FaultAction::Corrupt});
    ASSERT_TRUE(send(CommandId::PowerSwitch, hex("A3 00 01 01 00 01"), "Turn On"));
    // Two frames: the corrupted exchange and its one repeat.
    EXPECT_EQ(emu.core().countOf(CommandId::PowerSwitch), 2);

    // Always: the step fails although every reply says 0.
    emu.core().clearFaults();
    emu.core().reset();
    emu.core().addFault({CommandId::PowerSwitch, 0, -1, FaultAction::Corrupt});
    EXPECT_FALSE(send(CommandId::PowerSwitch, hex("A3 00 01 01 00 01"), "Turn On"));
    // A reply that fails its check counts as status 254, even though its status byte says 0.
    EXPECT_EQ(finalText(), "Turn On failed!Error:254 Other unknown error");
    EXPECT_EQ(list.slot(0).state, SlotFailed);

    // A reply from another controller fails the step as well.
    emu.core().clearFaults();
    emu.core().addFault({CommandId::PowerSwitch, 0, -1, FaultAction::WrongAddress});
    EXPECT_FALSE(send(CommandId::PowerSwitch, hex("A3 00 01 01 00 01"), "Turn On"));
}

TEST_F(SendEndToEnd, RefusingStatusesEndWithTheirErrorText)
{
    // Command, refusing status, the number of times the command is sent, and the expected final
    // text.
    struct Case {
        int command;
        int status;
        int attempts;
        QString text;
    } cases[] = {
        {CommandId::ScreenStatus, 6, 1, "Get status failed!Error:6"},
        {CommandId::ScreenStatus, 3, 2, "Get status failed!Error:3"},
        {CommandId::ScreenStatus, 20, 2, "Get status failed!Error:20"},
        {CommandId::ScreenStatus, 30, 2, "Get status failed!Error:30 Other unknown error"},
    };
    // Status 6 is not retried, while 3, 20 and 30 get one repeat. Only 30 gets the unknown-error
    // text after its number.
    for (const Case& c : cases) {
        emu.core().clearFaults();
        emu.core().reset();
        // Every reply to the command is refused with the case's status, so the repeat cannot
        // succeed.
        emu.core().addFault({c.command, 0, -1, FaultAction::Refuse, c.status});
        EXPECT_FALSE(send(c.command, hex("A2 02 01 00 00"), "Get status"));
        EXPECT_EQ(finalText(), c.text);
        EXPECT_EQ(emu.core().countOf(c.command), c.attempts) << c.status;
        // The slot keeps the refusing status both as a number and in the reply's third byte.
        EXPECT_EQ(list.slot(0).lastReplyStatus, c.status);
        EXPECT_EQ(uint8_t(list.slot(0).reply[2]), c.status);
    }

    // A data packet refused with 6 ends the transfer at once; the second of
    // three files refused leaves the third unsent.
    emu.core().clearFaults();
    emu.core().reset();
    emu.core().addFault({0xA106, 2, 1, FaultAction::Refuse, 6}); // the first packet of the second file
    // Each 1500-byte file makes two pieces, 1006 and 494 bytes.
    fileSizes = {{0, 1500}, {1, 1500}, {2, 1500}};
    Json programs = Json::array({Program(true, 1), Program(true, 1), Program(true, 1)});
    EXPECT_FALSE(send(CommandId::ProgramSend, {}, "Send", SendKind::Program, programs));
    // The final names packet 1 of 2, the first packet of P001.
    EXPECT_EQ(finalText(), "Send program data(1/2) failed!Error:6");
    // P000 is complete and P001 begun, while P002 never starts.
    EXPECT_EQ(emu.core().files().size(), 2);
    EXPECT_EQ(emu.core().countOf(0xA106), 3); // P000: two packets; P001: the refused one, not repeated
    EXPECT_TRUE(emu.core().file("P000")->crcOk);
    EXPECT_FALSE(emu.core().file("P002"));
    EXPECT_EQ(list.slot(0).lastReplyStatus, 6);
}

TEST_F(SendEndToEnd, SilentOrAbsentControllersFailTheHandshakeInTime)
{
    // The emulator takes frames but never answers.
    emu.core().setSilent(true);
    QElapsedTimer t;
    t.start();
    EXPECT_FALSE(send(CommandId::Ping, hex("A2 00 01 00 00")));
    // Two attempts of 300 ms; a wait of the transport's default (15 s) each would take 30 s.
    EXPECT_LT(t.elapsed(), 10000);
    // Two handshake attempts, then failure.
    EXPECT_EQ(emu.core().countOf(CommandId::Ping), 2);
    EXPECT_EQ(finalText(), "Establishing the communication of the controller failed!Error:254 Other unknown error");
    // The slot records 0xFE, the 254 of the final text.
    EXPECT_EQ(list.slot(0).lastReplyStatus, 0xFE);

    // UDP: the same, through the datagram socket.
    emu.core().reset();
    screen = MakeNetworkScreen(emu, 300, true);
    EXPECT_FALSE(send(CommandId::Ping, hex("A2 00 01 00 00")));
    EXPECT_EQ(emu.core().countOf(CommandId::Ping), 2);
    EXPECT_EQ(finalText(), "Establishing the communication of the controller failed!Error:254 Other unknown error");

    // TCP to a port where nothing listens: one attempt.
    ControllerEmulator gone;
    ASSERT_TRUE(gone.start());
    screen = MakeNetworkScreen(gone, 300);
    gone.stop();
    EXPECT_FALSE(send(CommandId::Ping, hex("A2 00 01 00 00")));
    EXPECT_EQ(finalText(), "Connected to the screen(IP: 127.0.0.1) failed!");
    EXPECT_EQ(window.forScreen(0).size(), 2); // one attempt, then the final report

    // A serial screen whose port does not open.
    screen["Screen_SendMode"] = 0;
    screen["Com_port"] = 0;
    EXPECT_FALSE(send(CommandId::Ping, hex("A2 00 01 00 00")));
    EXPECT_EQ(finalText(), "Open the serial port (COM0) failed!");
}

TEST_F(SendEndToEnd, UdpScreenSendsThroughTheBroadcastTarget)
{
    // A UDP screen still carries a whole program file.
    screen = MakeNetworkScreen(emu, 300, true);
    fileSizes = {{0, 2500}};
    ASSERT_TRUE(send(CommandId::ProgramSend, {}, "Send", SendKind::Program, Json::array({Program(true, 1)})));
    ASSERT_TRUE(emu.core().file("P000"));
    EXPECT_TRUE(emu.core().file("P000")->crcOk);
    // The emulator accepted no connection, as the datagrams need none.
    EXPECT_EQ(emu.connectionCount(), 0);
}

TEST_F(SendEndToEnd, TwoScreensSendAtOnceOnTheirOwnSlots)
{
    // A second emulator for the second screen.
    ControllerEmulator second;
    ASSERT_TRUE(second.start());
    // Each acknowledgement a little late, so that both transfers overlap.
    emu.core().addFault({0xA106, 0, -1, FaultAction::Delay, 0, 10});
    second.core().addFault({0xA106, 0, -1, FaultAction::Delay, 0, 10});
    // 30000 bytes make 30 pieces, 29 of 1006 and one of 826, each acknowledged a little late.
    fileSizes = {{0, 30000}};
    Json programs = Json::array({Program(true, 1)});
    const Json screen2 = MakeNetworkScreen(second, 300, false, "Screen 2");
    // Slots 0 and 1 each start their own send of the same program, each to its own screen.
    ASSERT_TRUE(StartSend(1, 0, &window, list, 2, PrepareSendInfo(screen, kDefaultPasswordKey), CommandId::ProgramSend,
                          0, "Send", {}, &window, 0, {}, screen, programs));
    ASSERT_TRUE(StartSend(1, 1, &window, list, 2, PrepareSendInfo(screen2, kDefaultPasswordKey), CommandId::ProgramSend,
                          0, "Send", {}, &window, 0, {}, screen2, programs));
    bool together = false;
    // Polls for 10 s at most until both slots are idle. It notes whether both were ever busy
    // together with more than three data packets each received.
    ASSERT_TRUE(WaitFor([&] {
        together = together || (list.isBusy(0) && list.isBusy(1) && emu.core().countOf(0xA106) > 3
                                && second.core().countOf(0xA106) > 3);
        return !list.isBusy(0) && !list.isBusy(1);
    }, 10000));
    EXPECT_TRUE(together);
    EXPECT_EQ(list.slot(0).state, SlotDone);
    EXPECT_EQ(list.slot(1).state, SlotDone);
    EXPECT_EQ(window.finals(0).size(), 1);
    EXPECT_EQ(window.finals(1).size(), 1);
    // Both controllers receive the identical file.
    EXPECT_EQ(emu.core().file("P000")->data, MakeProgramFileBytes(0, 30000));
    EXPECT_EQ(second.core().file("P000")->data, MakeProgramFileBytes(0, 30000));
}

TEST_F(SendEndToEnd, ConversionFailureEndsTheRequest)
{
    SendEngineConfig cfg = list.config();
    // A converter that always fails with a reason.
    cfg.converter = [](const QString&, int, int, int) { return ConvertResult::Failure("no document"); };
    list.setConfig(cfg);
    EXPECT_FALSE(send(CommandId::ProgramSend, {}, "Send", SendKind::Program, Json::array({Program(true, 1)})));
    // The reason appears in parentheses after the conversion step's failure text.
    EXPECT_EQ(finalText(), "Converting the program data failed!(no document)");
    EXPECT_TRUE(emu.core().files().isEmpty());
}

// The program's own conversion: the saved documents of the program folder
// are converted on the GUI thread and arrive byte for byte.
TEST_F(SendEndToEnd, RealConversionArrivesByteIdentical)
{
    SendEngineConfig cfg = list.config();
    cfg.converter = nullptr; // the program's conversion
    list.setConfig(cfg);
    // The conversion reads screenlist.json and QVLED1.pj from projectlist, and the zones' files
    // lie in Documents.
    const QString projectFolder = folder.path() + "/projectlist";
    const QString documents = folder.path() + "/Documents";
    ASSERT_TRUE(QDir().mkpath(projectFolder));
    ASSERT_TRUE(QDir().mkpath(documents));

    // Screen fields the real conversion uses when it draws.
    screen["Screen_color"] = 1;
    screen["Screen_pixels"] = 1;
    screen["Screen_nPixType"] = 8;
    screen["Screen_Width"] = 256;
    screen["Screen_Height"] = 64;
    screen["Screen_ProjectName"] = toStd(projectFolder + "/QVLED1.pj");

    // A full program entry of the given Pro_Type, with one frame setting and no zones yet.
    auto program = [](int type) {
        Json frame = {{"Pro_Frame_DispFlag", 0}, {"Pro_Frame_DispLine", 0}, {"Pro_Frame_DispOtherFile", ""},
                      {"Pro_Frame_DispStype", 1}, {"Pro_Frame_DispWidth", 0}, {"Pro_Frame_DispSpeed", 5},
                      {"Pro_Frame_DispColor", 1}, {"Pro_Frame_DispMode", 0}};
        return Json{{"Pro_name", "Program"}, {"Pro_SelectStatus", -1}, {"Pro_showstyle", 7}, {"Pro_Type", type},
                    {"Pro_length", 0}, {"Pro_times", 1}, {"Pro_bEditweek", 0}, {"Pro_playweek", 255},
                    {"Pro_playDay_Year", 2016}, {"Pro_playDay_Month", 3}, {"Pro_playDay_Day", 7},
                    {"Pro_endDay_Year", 2030}, {"Pro_endDay_Month", 3}, {"Pro_endDay_Day", 7},
                    {"Pro_lstPeriodSetting", Json::array()}, {"Pro_tagFrameSetting", Json::array({frame})},
                    {"Pro_lstArea", Json::array()}};
    };
    // A zone of the given Area_type and size, showing one file with the given File_Style.
    auto zone = [](int kind, int w, int h, const QString& file, int style) {
        return Json{{"Area_type", kind}, {"Area_Name", "Zone"}, {"Area_X", 0}, {"Area_Y", 0}, {"Area_Width", w},
                    {"Area_Height", h}, {"Area_RimTop", 0}, {"Area_RimLeft", 0}, {"Area_RimRight", 0},
                    {"Area_RimBottom", 0}, {"Area_Stunt", 1}, {"Area_Speed", 0}, {"Area_OutsStunt", 0},
                    {"Area_Showtime", 4}, {"Area_LineSpace", 0}, {"Area_Encoding", 1}, {"Area_SingleLine", 2},
                    {"Area_NewLine", 2}, {"PlayVoice", 0},
                    {"Area_lstfile", Json::array({Json{{"File_Name", toStd(file)}, {"File_Style", style},
                                                       {"File_ShowStyle", 0}, {"File_PageCount", 0},
                                                       {"File_lstDataList", Json::array()}}})}};
    };
    const QString txt = documents + "/hello.txt";
    // A small text document written as raw bytes.
    ASSERT_TRUE(writeFileAtomic(txt, hex("FF FE 48 00 65 00 6C 00 6C 00 6F 00")));
    QImage picture(256, 64, QImage::Format_RGB32);
    // Red, with black where x / 3 + y is a multiple of 5, giving slanted stripes so the picture is
    // not one colour.
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 256; ++x)
            picture.setPixel(x, y, ((x / 3 + y) % 5) ? qRgb(255, 0, 0) : qRgb(0, 0, 0));
    const QString bmp = documents + "/stripes.bmp";
    ASSERT_TRUE(picture.save(bmp, "BMP"));

    // Program 0 (Pro_Type 0) shows the text in a 64 by 16 zone, and program 1 (Pro_Type 1) shows
    // the picture over the whole screen.
    Json programs = Json::array({program(0), program(1)});
    programs[0]["Pro_lstArea"].push_back(zone(1, 64, 16, txt, 5));
    programs[1]["Pro_lstArea"].push_back(zone(0, 256, 64, bmp, 7));
    Json screenList = {{"ProgramVersion", "1.0.0.1"}, {"ScreenList", Json::array({screen})},
                       {"GroupScreenList", Json::array()}};
    // Both saved documents hold the project that the conversion reads back.
    ASSERT_TRUE(writeFileAtomic(projectFolder + "/screenlist.json", dumpJsonBytes(screenList)));
    ASSERT_TRUE(writeFileAtomic(projectFolder + "/QVLED1.pj",
                                dumpJsonBytes(Json{{"ProgramVersion", "1.0.0.1"}, {"Project", programs}})));

    ASSERT_TRUE(send(CommandId::ProgramSend, {}, "Send", SendKind::Program, programs)) << finalText().toStdString();
    // The expected bytes come from converting the same saved project directly.
    const ConvertResult expected0 = ConvertProgramToFile(projectFolder, 0, 0, 7);
    const ConvertResult expected1 = ConvertProgramToFile(projectFolder, 0, 1, 7);
    ASSERT_TRUE(expected0.ok && expected1.ok);
    const auto p000 = emu.core().file("P000");
    // The second program arrives under A001, not P001.
    const auto a001 = emu.core().file("A001");
    ASSERT_TRUE(p000 && a001);
    EXPECT_TRUE(p000->crcOk && p000->lengthOk && p000->sequenceOk);
    EXPECT_TRUE(a001->crcOk && a001->lengthOk && a001->sequenceOk);
    EXPECT_EQ(p000->data, expected0.bytes);
    EXPECT_EQ(a001->data, expected1.bytes);
    // The picture file needs more than one packet.
    EXPECT_GT(a001->packets, 1);
}

// A screen of size 0 (what an uninitialised controller reports) gets no
// program: the send fails with the conversion's reason and the controller
// receives no file.
TEST_F(SendEndToEnd, AScreenWithoutAnAreaFailsTheSendWithTheReason)
{
    SendEngineConfig cfg = list.config();
    cfg.converter = nullptr; // the program's conversion
    list.setConfig(cfg);
    const QString projectFolder = folder.path() + "/projectlist";
    ASSERT_TRUE(QDir().mkpath(projectFolder));
    screen["Screen_name"] = "Gate";
    screen["Screen_color"] = 1;
    // A size of 0 by 0.
    screen["Screen_Width"] = 0;
    screen["Screen_Height"] = 0;
    screen["Screen_ProjectName"] = toStd(projectFolder + "/QVLED1.pj");
    Json frame = {{"Pro_Frame_DispFlag", 0}, {"Pro_Frame_DispWidth", 0}};
    Json program = {{"Pro_name", "Program"}, {"Pro_SelectStatus", -1}, {"Pro_showstyle", 7}, {"Pro_Type", 0},
                    {"Pro_times", 1}, {"Pro_playDay_Year", 65535}, {"Pro_playDay_Month", 1},
                    {"Pro_playDay_Day", 1}, {"Pro_endDay_Year", 2030}, {"Pro_endDay_Month", 1},
                    {"Pro_endDay_Day", 1}, {"Pro_lstPeriodSetting", Json::array()},
                    {"Pro_tagFrameSetting", Json::array({frame})},
                    {"Pro_lstArea", Json::array({Json{{"Area_type", 0}, {"Area_Width", 64}, {"Area_Height", 16}}})}};
    const Json programs = Json::array({program});
    ASSERT_TRUE(writeFileAtomic(projectFolder + "/screenlist.json",
                                dumpJsonBytes(Json{{"ProgramVersion", "1.0.0.1"}, {"ScreenList", Json::array({screen})},
                                                   {"GroupScreenList", Json::array()}})));
    ASSERT_TRUE(writeFileAtomic(projectFolder + "/QVLED1.pj",
                                dumpJsonBytes(Json{{"ProgramVersion", "1.0.0.1"}, {"Project", programs}})));

    // The reason names the screen by its Screen_name and its size, and nothing is sent.
    EXPECT_FALSE(send(CommandId::ProgramSend, {}, "Send", SendKind::Program, programs));
    EXPECT_TRUE(finalText().contains(QStringLiteral("\"Gate\" has a size of 0 x 0"))) << finalText().toStdString();
    EXPECT_TRUE(emu.core().files().isEmpty());
}
