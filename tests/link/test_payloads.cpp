// Payloads of the commands built from arguments: fixed commands, names,
// time correction, locks, power switch, passwords.
#include "link/LinkFrame.h"
#include "link/Payloads.h"

#include "support/HexBytes.h"

#include <gtest/gtest.h>

#include <functional>

using namespace kestrova;

namespace {

using kestrova::test::hex;

// A payload left from an earlier call, to show that builders start afresh.
const QByteArray kStale = hex("DE AD BE EF DE AD BE EF DE AD BE EF DE AD BE EF");

// One table row: a label for the trace, a builder bound to its arguments, and the bytes it should
// produce.
struct Case {
    const char* what;
    // Wraps any builder as out-parameter plus optional error text, so fixed builders go in as
    // function names and argument builders as lambdas that bind their arguments.
    std::function<bool(CommandPayload&, QString*)> build;
    const char* expected;  // nullptr: refused
    int commandId;         // the CommandId the callers send it with (0: not checked)
};

// Runs every row against the same checks, so one table can hold both accepted and refused inputs.
void RunCases(const std::vector<Case>& cases)
{
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Starting from stale bytes and a stale error shows that a builder replaces the whole
        // payload rather than appending to it or leaving it as it was.
        CommandPayload out = kStale;
        QString error = "stale";
        const bool ok = c.build(out, &error);
        if (c.expected) {
            // ASSERT rather than EXPECT stops this row here, so the byte comparison never runs on
            // a refused build.
            ASSERT_TRUE(ok) << error.toStdString();
            // Both sides go through upper-case spaced hex, so a mismatch prints readable bytes;
            // `hex` also lets the table write bytes with spaces.
            EXPECT_EQ(out.toHex(' ').toUpper(), hex(c.expected).toHex(' ').toUpper());
            // A successful build must also clear the error text it was given, not just leave it
            // alone.
            EXPECT_TRUE(error.isEmpty());
            if (c.commandId) {
                // The command id is the first two payload bytes read high byte first: A2 0C gives
                // 0xA20C, which must equal the named CommandId.
                EXPECT_EQ((uint8_t(out[0]) << 8) | uint8_t(out[1]), c.commandId);
            }
        } else {
            EXPECT_FALSE(ok);
            // An empty payload on failure keeps a caller from sending half-built or stale bytes.
            EXPECT_TRUE(out.isEmpty()) << "a refusal must not leave bytes";
            EXPECT_FALSE(error.isEmpty());
            // The error must be a new reason, not the "stale" text left from before the call.
            EXPECT_NE(error, "stale");
        }
    }
}

} // namespace

// Builders without arguments: each always gives the same bytes, and the table ties each one to the
// CommandId its callers send.
TEST(Payloads, FixedCommands)
{
    RunCases({
        {"format", BuildFormatCmd, "A1 00 01 00 00", CommandId::Format},
        {"ping", BuildPingCmd, "A2 00 01 00 00", CommandId::Ping},
        {"reset", BuildSystemResetCmd, "A2 01 01 00 00", CommandId::SystemReset},
        {"status", BuildScreenStatusCmd, "A2 02 01 00 00", CommandId::ScreenStatus},
        {"firmware query", BuildFirmwareQueryCmd, "A2 04 01 05 00", CommandId::FirmwareQuery},
        {"external flash", BuildFormatExternalFlashCmd, "A2 09 00 00", CommandId::FormatExternalFlash},
        {"banner", BuildReadBannerCmd, "A2 0B 00 00", CommandId::ReadBanner},
        {"copyright", BuildReadCopyrightCmd, "A2 0B 00 00", CommandId::ReadCopyright},
        {"timer cancel", BuildTimerPowerCancelCmd, "A3 08 01 00 00", CommandId::TimerPowerCancel},
        {"delete dyn2", BuildDeleteDynamicArea2Cmd, "A4 04 01 00 00", CommandId::DeleteDynamicArea2},
    });
}

// Builders that take arguments, with the edges of each argument: numbers at the largest value that
// fits and one past it, names at four bytes and at five, and names that are empty or not ASCII.
TEST(Payloads, CommandsWithArguments)
{
    // Returns a closure that holds copies of the name and both flags, so the table can list
    // lock-program rows briefly.
    auto lockProgram = [](QString n, int lock, int second) {
        return [=](CommandPayload& o, QString* e) { return BuildLockProgramCmd(n, lock, second, o, e); };
    };
    // Lock screen puts the second flag in byte 5 and the lock flag in byte 6, and only a lock
    // value of 1 gives 01. Lock program carries its name after the two flags, and "P1" is padded
    // with 00 to four bytes. The 299 row shows the value is refused rather than reduced mod 256,
    // which would give 43.
    RunCases({
        {"delete LOGO", [](auto& o, auto* e) { return BuildDeleteFileCmd("LOGO", o, e); },
         "A1 01 01 00 00 01 00 4C 4F 47 4F", CommandId::DeleteFile},
        {"activate F001", [](auto& o, auto* e) { return BuildFirmwareActivateCmd("F001", o, e); },
         "A2 05 01 09 00 46 30 30 31", CommandId::FirmwareActivate},
        {"activate F000", [](auto& o, auto* e) { return BuildFirmwareActivateCmd("F000", o, e); },
         "A2 05 01 09 00 46 30 30 30", CommandId::FirmwareActivate},
        {"read parameters", [](auto& o, auto* e) { return BuildReadParametersCmd(0xA20A, o, e); },
         "A2 0A 01 00 00", CommandId::ReadParameters},
        {"scan time", [](auto& o, auto* e) { return BuildScanTimeCmd(3, o, e); }, "A2 0C 02 00 03",
         CommandId::ScanTime},
        {"lock screen", [](auto& o, auto* e) { return BuildLockScreenCmd(1, 0, o, e); }, "A2 0D 02 00 00 01",
         CommandId::LockScreen},
        {"unlock screen", [](auto& o, auto* e) { return BuildLockScreenCmd(0, 0, o, e); }, "A2 0D 02 00 00 00", 0},
        {"lock screen, flags other than 1", [](auto& o, auto* e) { return BuildLockScreenCmd(-1, 2, o, e); },
         "A2 0D 02 00 00 00", 0},
        {"lock screen, second flag", [](auto& o, auto* e) { return BuildLockScreenCmd(1, 1, o, e); },
         "A2 0D 02 00 01 01", 0},
        {"lock program", lockProgram("P001", 1, 0), "A3 04 01 06 00 00 01 50 30 30 31", 0},
        {"unlock program", lockProgram("P001", 0, 0), "A3 04 01 06 00 00 00 50 30 30 31", 0},
        {"lock program, short name padded", lockProgram("P1", 1, 1), "A3 04 01 06 00 01 01 50 31 00 00", 0},
        {"power on", [](auto& o, auto* e) { return BuildPowerSwitchCmd(1, o, e); }, "A3 00 01 01 00 01",
         CommandId::PowerSwitch},
        {"power off", [](auto& o, auto* e) { return BuildPowerSwitchCmd(2, o, e); }, "A3 00 01 01 00 02", 0},
        {"delete dyn2 page", [](auto& o, auto* e) { return BuildDeleteDynamicArea2PageCmd(7, o, e); },
         "A4 09 01 00 00 07", CommandId::DeleteDynamicArea2Page},
        // Numbers go out whole or not at all: the largest that fits, then one more.
        {"delete dyn2 page 255", [](auto& o, auto* e) { return BuildDeleteDynamicArea2PageCmd(255, o, e); },
         "A4 09 01 00 00 FF", 0},
        {"delete dyn2 page 256", [](auto& o, auto* e) { return BuildDeleteDynamicArea2PageCmd(256, o, e); }, nullptr,
         0},
        {"delete dyn2 page 299 (not page 43)",
         [](auto& o, auto* e) { return BuildDeleteDynamicArea2PageCmd(299, o, e); }, nullptr, 0},
        {"delete dyn2 page -1", [](auto& o, auto* e) { return BuildDeleteDynamicArea2PageCmd(-1, o, e); }, nullptr,
         0},
        {"scan time 255", [](auto& o, auto* e) { return BuildScanTimeCmd(255, o, e); }, "A2 0C 02 00 FF", 0},
        {"scan time 256", [](auto& o, auto* e) { return BuildScanTimeCmd(256, o, e); }, nullptr, 0},
        {"scan time -1", [](auto& o, auto* e) { return BuildScanTimeCmd(-1, o, e); }, nullptr, 0},
        // Names that do not fit their four bytes are refused, not cut.
        {"file name too long", [](auto& o, auto* e) { return BuildDeleteFileCmd("LOGO1", o, e); }, nullptr, 0},
        {"file name empty", [](auto& o, auto* e) { return BuildDeleteFileCmd("", o, e); }, nullptr, 0},
        {"file name not ASCII", [](auto& o, auto* e) { return BuildDeleteFileCmd(QString::fromUtf8("L\u00d6GO"), o, e); },
         nullptr, 0},
        {"firmware name too long", [](auto& o, auto* e) { return BuildFirmwareActivateCmd("F0001", o, e); }, nullptr,
         0},
        {"program name too long", lockProgram("P0001", 1, 0), nullptr, 0},
        {"program name empty", lockProgram("", 1, 0), nullptr, 0},
    });
}

// The time is sent as two-digit decimal pairs: 2024 becomes 24 then 20, low pair first, and
// months, days and times follow one byte each. The weekday goes last, with Sunday as 7.
TEST(Payloads, TimeCorrect)
{
    // Binds the seven date and time parts, so each row reads as a calendar date.
    auto t = [](int y, int mo, int d, int h, int mi, int s, int w) {
        return [=](CommandPayload& o, QString* e) { return BuildTimeCorrectCmd(y, mo, d, h, mi, s, w, o, e); };
    };
    // 2100 gives 00 21, so the century pair carries the year's high digits. Years outside 0 to
    // 9999 and out-of-range fields are refused.
    RunCases({
        {"2024-03-05 14:07:09 Tuesday", t(2024, 3, 5, 14, 7, 9, 2), "A2 03 01 08 00 24 20 03 05 14 07 09 02",
         CommandId::TimeCorrect},
        {"1999-12-31 23:59:59 Friday", t(1999, 12, 31, 23, 59, 59, 5), "A2 03 01 08 00 99 19 12 31 23 59 59 05", 0},
        {"2100-01-01 00:00:00 Sunday", t(2100, 1, 1, 0, 0, 0, 7), "A2 03 01 08 00 00 21 01 01 00 00 00 07", 0},
        {"year of five digits", t(10000, 1, 1, 0, 0, 0, 1), nullptr, 0},
        {"negative year", t(-1, 1, 1, 0, 0, 0, 1), nullptr, 0},
        {"month 100", t(2024, 100, 1, 0, 0, 0, 1), nullptr, 0},
        {"negative second", t(2024, 1, 1, 0, 0, -1, 1), nullptr, 0},
    });
}

// The set-password payload is a four-byte header and then the old and new passwords, six bytes
// each, every byte XORed with the key byte at the same position.
TEST(Payloads, PasswordsAreXorOfTheKeyFromTheSettings)
{
    // Any six bytes will do here. The test only checks the XOR relation, whatever the key value
    // is.
    const PasswordKey key{0x5A, 0x3C, 0x96, 0xE1, 0xB7, 0x4D};
    CommandPayload out = kStale;
    QString error;
    ASSERT_TRUE(BuildSetPasswordCmd("123456", "abcdef", key, out, &error)) << error.toStdString();
    // 16 bytes: header 4, old password 6, new password 6.
    ASSERT_EQ(out.size(), 16);
    EXPECT_EQ(out.left(4), hex("A2 10 0C 00"));
    EXPECT_EQ((uint8_t(out[0]) << 8) | uint8_t(out[1]), CommandId::SetPassword);
    // XOR is its own inverse, so XORing a sent byte with the key again must give back the typed
    // character.
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(uint8_t(out[4 + i]) ^ key[size_t(i)], uint8_t("123456"[i])) << i;
        EXPECT_EQ(uint8_t(out[10 + i]) ^ key[size_t(i)], uint8_t("abcdef"[i])) << i;
    }
    // Worked bytes: '1' (31h) ^ 5Ah = 6Bh, 'a' (61h) ^ 5Ah = 3Bh.
    EXPECT_EQ(uint8_t(out[4]), 0x6B);
    EXPECT_EQ(uint8_t(out[10]), 0x3B);

    // The key is the caller's: another key gives other bytes with the same relation.
    const PasswordKey other{1, 2, 3, 4, 5, 6};
    // The builder reuses `out` from the first call and must still overwrite it fully.
    ASSERT_TRUE(BuildSetPasswordCmd("123456", "abcdef", other, out, &error));
    EXPECT_EQ(out.left(4), hex("A2 10 0C 00"));
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(uint8_t(out[4 + i]), uint8_t("123456"[i]) ^ other[size_t(i)]);

    // A short password is padded with 00 bytes, as MixPasswordKey reads it.
    ASSERT_TRUE(BuildSetPasswordCmd("", "abc", key, out, &error));
    // An empty old password pads to six 00 bytes, and 00 XOR k is k, so the sent bytes equal the
    // key itself.
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(uint8_t(out[4 + i]), key[size_t(i)]) << "empty old password";
    // "abc" fills new-password bytes 10 to 12, so padding bytes 13 to 15 hold key bytes 3 to 5.
    EXPECT_EQ(uint8_t(out[13]), key[3]);
    EXPECT_EQ(uint8_t(out[15]), key[5]);

    // Clearing takes "Screen_PA1" of the screen.
    Json list = Json::array();
    // Two screen records. The clear command picks one by its position in the list.
    list.push_back({{"Screen_src", "SC1"}, {"Screen_PA1", "111111"}});
    list.push_back({{"Screen_src", "SC2"}, {"Screen_PA1", "abcdef"}});
    out = kStale;
    // Index 1 selects SC2, so the stored "abcdef" is what gets XORed.
    ASSERT_TRUE(BuildClearPasswordCmd(list, 1, key, out, &error)) << error.toStdString();
    // 10 bytes: header 4 and one six-byte password.
    ASSERT_EQ(out.size(), 10);
    EXPECT_EQ(out.left(4), hex("A2 11 06 00"));
    EXPECT_EQ((uint8_t(out[0]) << 8) | uint8_t(out[1]), CommandId::ClearPassword);
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(uint8_t(out[4 + i]) ^ key[size_t(i)], uint8_t("abcdef"[i]));

    // The password bytes of the set command are the same six bytes that the
    // clear command and MixPasswordKey read from the screen.
    CommandPayload set;
    ASSERT_TRUE(BuildSetPasswordCmd("abcdef", "abcdef", key, set, &error));
    // Setting "abcdef" and clearing a screen whose stored password is "abcdef" must give the same
    // six sent bytes, so both builders XOR the same way.
    EXPECT_EQ(set.mid(10, 6), out.mid(4, 6));
}

// Each way a password command is refused: too long, not ASCII, a stored password that is too long,
// or a screen index outside the list.
TEST(Payloads, PasswordRefusals)
{
    const PasswordKey key{0x5A, 0x3C, 0x96, 0xE1, 0xB7, 0x4D};
    Json list = Json::array();
    // A single screen whose stored password is seven characters, one too many.
    list.push_back({{"Screen_src", "SC1"}, {"Screen_PA1", "1234567"}});
    // The index 1 row fails because this list has only one element; the -1 row fails because the
    // index is negative.
    RunCases({
        {"new password of seven", [&](auto& o, auto* e) { return BuildSetPasswordCmd("123456", "1234567", key, o, e); },
         nullptr, 0},
        {"old password of seven", [&](auto& o, auto* e) { return BuildSetPasswordCmd("1234567", "123456", key, o, e); },
         nullptr, 0},
        {"password not ASCII",
         [&](auto& o, auto* e) { return BuildSetPasswordCmd("123456", QString::fromUtf8("12\u00e934"), key, o, e); },
         nullptr, 0},
        {"stored password of seven", [&](auto& o, auto* e) { return BuildClearPasswordCmd(list, 0, key, o, e); },
         nullptr, 0},
        {"no such screen", [&](auto& o, auto* e) { return BuildClearPasswordCmd(list, 1, key, o, e); }, nullptr, 0},
        {"negative index", [&](auto& o, auto* e) { return BuildClearPasswordCmd(list, -1, key, o, e); }, nullptr, 0},
    });
}
