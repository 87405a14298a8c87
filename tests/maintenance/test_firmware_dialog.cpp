// Firmware maintenance: the checks of a firmware file, the firmware query's
// reply, the dialog behind its gate on the emulator, and the boot countdown.
#include "test_dialog_fixture.h"

#include "link/LinkFrame.h"
#include "maintenance/dialogs/FirmwareDialog.h"
#include "maintenance/dialogs/FirmwareImage.h"
#include "model/ControllerCatalogue.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>

using namespace kestrova;
using namespace kestrova::test;

namespace {

const QByteArray kMarker = QByteArray::fromHex("0102FEFF");
const QByteArray kDate = "2016-09-15 14:30:05";

void putU16(QByteArray& b, int at, int v)
{
    b[at] = char(v & 0xFF);
    b[at + 1] = char((v >> 8) & 0xFF);
}

QByteArray body(int size)
{
    QByteArray b(size, '\0');
    for (int i = 0; i < size; ++i)
        b[i] = char((i * 7 + 3) & 0xFF);
    return b;
}

void appendCrc(QByteArray& b)
{
    uint16_t crc = 0;
    CrcUpdate(reinterpret_cast<const uint8_t*>(b.constData()), size_t(b.size()), crc);
    b.append(char(crc & 0xFF));
    b.append(char(crc >> 8));
}

void appendSum(QByteArray& b)
{
    const uint32_t sum = SumFirmwareBytes(b, int(b.size()));
    for (int i = 0; i < 4; ++i)
        b.append(char((sum >> (8 * i)) & 0xFF));
}

// An image with the CRC trailer for a controller type: byte 0 is 04 (a
// firmware file), the version bytes at 4-11, the date at 12-30.
QByteArray crcImage(int wType, const QByteArray& version = QByteArray::fromHex("0102030405060708"), int size = 200)
{
    QByteArray b = body(size - 2);
    b[0] = 0x04;
    putU16(b, 2, wType);
    b.replace(4, 8, version);
    b.replace(12, 19, kDate);
    appendCrc(b);
    return b;
}

// An image with the sum trailer: type at 8-9, version characters at 10-17, date at 18-36.
QByteArray sumImage(int wType, int size = 240)
{
    QByteArray b = body(size - 4);
    b[0] = 0x04;
    putU16(b, 8, wType);
    b.replace(10, 8, "21050117");
    b.replace(18, 19, kDate);
    appendSum(b);
    return b;
}

// The file as it is on disk: the marker after byte 0.
QByteArray withMarker(const QByteArray& image) { return image.left(1) + kMarker + image.mid(1); }

} // namespace

// ---- the checks, without widgets ---------------------------------------------------

TEST(FirmwareImage, TrailersFieldsAndRefusals)
{
    // the CRC layout, also behind the marker (which is not part of the image)
    for (bool marker : {false, true}) {
        SCOPED_TRACE(marker);
        const QByteArray image = crcImage(353, QByteArray::fromHex("01020AC800000005"));
        const FirmwareImage f = CheckFirmwareImage(marker ? withMarker(image) : image);
        ASSERT_TRUE(f.ok());
        EXPECT_EQ(f.trailer, FirmwareTrailer::Crc);
        EXPECT_EQ(f.image, image);
        EXPECT_EQ(f.controllerType, 353);
        EXPECT_EQ(f.version, QStringLiteral("01021020000000005")); // 01 02 10 200 00 00 00 05
        EXPECT_EQ(f.dateTime, QString::fromLatin1(kDate));
    }
    // the sum layout
    const FirmwareImage s = CheckFirmwareImage(sumImage(88));
    ASSERT_TRUE(s.ok());
    EXPECT_EQ(s.trailer, FirmwareTrailer::Sum);
    EXPECT_EQ(s.controllerType, 88);
    EXPECT_EQ(s.version, QStringLiteral("21050117"));
    EXPECT_EQ(s.dateTime, QString::fromLatin1(kDate));

    // refused: a bad checksum, files too short for the fields of their trailer, nothing at all
    QByteArray bad = crcImage(353);
    bad[100] = char(bad[100] ^ 0x55);
    QByteArray shortCrc = body(30); // 32 bytes with a valid CRC: one short of 33
    appendCrc(shortCrc);
    QByteArray shortSum = body(36); // 40 bytes with a valid sum: one short of 41
    appendSum(shortSum);
    QByteArray minimalCrc = body(31);
    appendCrc(minimalCrc);
    for (const QByteArray& refused : {bad, shortCrc, shortSum, QByteArray(), QByteArray(3, '\x04')})
        EXPECT_FALSE(CheckFirmwareImage(refused).ok()) << refused.size();
    EXPECT_TRUE(CheckFirmwareImage(minimalCrc).ok());
}

TEST(FirmwareImage, AFileMatchingBothTrailersIsReadWithTheCrcLayout)
{
    // X + [p, q, r] + sum(X..r) as two bytes + 00 00, with p, q, r chosen so
    // that the last two bytes (00 00) are also the CRC of what is before them.
    const QByteArray head = [] {
        QByteArray b = body(60);
        b[0] = 0x04;
        putU16(b, 2, 353);
        putU16(b, 8, 88);
        return b;
    }();
    QByteArray both;
    for (int p = 0; p < 256 && both.isEmpty(); ++p)
        for (int q = 0; q < 256 && both.isEmpty(); ++q)
            for (int r = 0; r < 4 && both.isEmpty(); ++r) {
                QByteArray b = head;
                b.append(char(p));
                b.append(char(q));
                b.append(char(r));
                const uint32_t sum = SumFirmwareBytes(b, int(b.size()));
                b.append(char(sum & 0xFF));
                b.append(char((sum >> 8) & 0xFF));
                uint16_t crc = 0;
                CrcUpdate(reinterpret_cast<const uint8_t*>(b.constData()), size_t(b.size()), crc);
                if (crc == 0)
                    both = b + QByteArray(2, '\0');
            }
    ASSERT_FALSE(both.isEmpty());
    const FirmwareImage f = CheckFirmwareImage(both);
    ASSERT_TRUE(f.ok());
    EXPECT_EQ(f.trailer, FirmwareTrailer::Crc);
    EXPECT_EQ(f.controllerType, 353);
}

TEST(FirmwareImage, TheQueryReplyShowsTheFieldsItReaches)
{
    const QByteArray full = QByteArray::fromHex("A00000A204") + "QVM1" + "21050117" + kDate;
    ASSERT_EQ(full.size(), 36);
    const QString unknown = QStringLiteral("Unknown");
    struct Case {
        int length;
        int dateMinimum;
        QString name, version, date;
    };
    const Case cases[] = {
        {8, kFirmwareInfoDateBytes, unknown, unknown, unknown},
        {9, kFirmwareInfoDateBytes, "QVM1", unknown, unknown},
        {17, kFirmwareInfoDateBytes, "QVM1", "V21050117", unknown},
        {35, kFirmwareInfoDateBytes, "QVM1", "V21050117", unknown},
        {36, kFirmwareInfoDateBytes, "QVM1", "V21050117", QString::fromLatin1(kDate)},
        // the factory-settings page shows the date characters there are from 33 bytes on
        {33, kFactoryInfoDateBytes, "QVM1", "V21050117", QString::fromLatin1(kDate.left(16))},
        {32, kFactoryInfoDateBytes, "QVM1", "V21050117", unknown},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.length);
        const FirmwareInfo info = DecodeFirmwareInfo(full.left(c.length), c.dateMinimum);
        EXPECT_EQ(info.name, c.name);
        EXPECT_EQ(info.version, c.version);
        EXPECT_EQ(info.dateTime, c.date);
    }
    uint32_t sum = 1;
    TFrm_Firmware::SumBytes(QByteArray::fromHex("FFFF01"), 2, sum);
    EXPECT_EQ(sum, 0x1FEu);
}

// ---- the dialog on the emulator -------------------------------------------------------

namespace {

class FirmwareDialogTest : public DialogTest {
protected:
    // The "WController_Type" of the screen's own controller type.
    int screenWType() const
    {
        return FindControllerType(w->store().catalogue(), jInt(w->store().screen(0), "Screen_control"))
            .record.wControllerType();
    }
    QString writeFile(const QString& name, const QByteArray& bytes)
    {
        const QString p = path(name);
        QFile f(p);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
        return p;
    }
    static bool enabled(QWidget* d, const char* name) { return control(d, name)->isEnabled(); }
    QList<QPair<int, QString>> countdowns;
};

} // namespace

TEST_F(FirmwareDialogTest, QueryCheckAndUpdateReachTheController)
{
    openWithDialogs();
    const QString unknown = QStringLiteral("Unknown");
    const QByteArray image = crcImage(screenWType());
    const QString file = writeFile(QStringLiteral("NEW.REL"), withMarker(image));
    const QString wrong = writeFile(QStringLiteral("OTHER.REL"), sumImage(screenWType() == 88 ? 84 : 88));
    const QString broken = writeFile(QStringLiteral("BROKEN.REL"), withMarker(image).left(150));
    const QString tiny = writeFile(QStringLiteral("TINY.REL"), QByteArray::fromHex("04010203"));
    emu.core().setReplyData(0xA204, QByteArray("QVM1") + "21050117" + kDate);
    // the countdown after the write, as the program shows it (short ticks)
    maintenanceServices().showSecondDelay = [this, inner = maintenanceServices().showSecondDelay](int s, const QString& t) {
        countdowns << qMakePair(s, t);
        inner(s, t);
    };
    codes = {QStringLiteral("274")};
    whenShown("Frm_Firmware", [&](QWidget* d) {
        EXPECT_EQ(d->findChild<QTabWidget*>(QStringLiteral("tntpgcntrl_Firmware"))->currentWidget()->objectName(),
                  QStringLiteral("tntbsht_Factory_Reset"));
        EXPECT_TRUE(d->findChild<QWidget*>(QStringLiteral("tntbtn_ReadCopyright"))->isHidden()); // code B
        EXPECT_FALSE(enabled(d, "tntbtn_Firmware_Download"));

        // the firmware query and its reply
        click(d, "tntbtn_Firmware_Query");
        ASSERT_TRUE(waitIdle());
        ASSERT_EQ(emu.core().framesOf(0xA204).size(), 1);
        EXPECT_EQ(emu.core().framesOf(0xA204)[0].payload.toHex(), QByteArray("a204010500"));
        EXPECT_EQ(text(d, "tntedt_Query_FileName"), QStringLiteral("QVM1"));
        EXPECT_EQ(text(d, "tntedt_Query_FirmwareVersion"), QStringLiteral("V21050117"));
        EXPECT_EQ(text(d, "tntedt_Query_FirmwareDatetime"), QString::fromLatin1(kDate));
        EXPECT_EQ(d->findChild<QLabel*>(QStringLiteral("rzstspn_Status"))->text(), statusText());

        // files that are refused: a cut file, one too short for any trailer, one that is gone
        for (const QString& refused : {broken, tiny, path(QStringLiteral("GONE.REL"))}) {
            SCOPED_TRACE(refused.toStdString());
            prompt.fileAnswers = {refused};
            click(d, "tntSpdbtn_FirmWareOpen");
            EXPECT_EQ(text(d, "tntedt_FirmWare_File"), refused);
            EXPECT_EQ(text(d, "tntedt_Download_Firmware_Control"), unknown);
            EXPECT_EQ(text(d, "tntedt_Download_Firmware_Version"), unknown);
            EXPECT_EQ(text(d, "tntedt_Download_Firmware_Datetime"), unknown);
            EXPECT_FALSE(enabled(d, "tntbtn_Firmware_Download"));
            EXPECT_EQ(d->findChild<QLabel*>(QStringLiteral("rzstspn_Status"))->text(),
                      T("Detected a controller error check program file, please re-transferred!"));
        }
        // a file of another controller type: shown in red, not to be written
        prompt.fileAnswers = {wrong};
        click(d, "tntSpdbtn_FirmWareOpen");
        EXPECT_EQ(text(d, "tntedt_Download_Firmware_Version"), QStringLiteral("V21050117"));
        EXPECT_EQ(d->findChild<QLineEdit*>(QStringLiteral("tntedt_Download_Firmware_Control"))->palette().color(QPalette::Text),
                  QColor(Qt::red));
        EXPECT_FALSE(enabled(d, "tntbtn_Firmware_Download"));

        // the screen's own type: black, "Update" enabled
        prompt.fileAnswers = {file};
        click(d, "tntSpdbtn_FirmWareOpen");
        const auto type = FindControllerByWType(w->store().catalogue(), screenWType());
        EXPECT_EQ(text(d, "tntedt_Download_Firmware_Control"), type.record.name());
        EXPECT_EQ(text(d, "tntedt_Download_Firmware_Version"), QStringLiteral("V0102030405060708"));
        EXPECT_EQ(text(d, "tntedt_Download_Firmware_Datetime"), QString::fromLatin1(kDate));
        EXPECT_EQ(d->findChild<QLineEdit*>(QStringLiteral("tntedt_Download_Firmware_Control"))->palette().color(QPalette::Text),
                  QColor(Qt::black));
        EXPECT_TRUE(d->findChild<QLabel*>(QStringLiteral("rzstspn_Status"))->text().isEmpty());
        ASSERT_TRUE(enabled(d, "tntbtn_Firmware_Download"));

        // the file changes on disk after its check: what was checked is what is sent
        writeFile(QStringLiteral("NEW.REL"), QByteArray(500, '\x77'));
        emu.core().reset();
        click(d, "tntbtn_Firmware_Download");
        ASSERT_TRUE(waitIdle(0, 20000));
        EXPECT_EQ(w->sendStateList().slot(0).state, SlotDone) << statusText().toStdString();
        const auto written = emu.core().file("F001");
        ASSERT_TRUE(written);
        EXPECT_TRUE(written->complete);
        EXPECT_EQ(written->data, image); // without the marker, trailer kept
        // then the written firmware is activated
        ASSERT_FALSE(emu.core().framesOf(0xA205).isEmpty());
        EXPECT_EQ(emu.core().framesOf(0xA205).last().payload, QByteArray::fromHex("A205010900") + "F001");
        EXPECT_EQ(emu.core().commands().last(), 0xA205);
    });
    trigger("tntmntm_Firmware");
    EXPECT_EQ(shownBodies, 1);
    // the boot countdown of the controller type, shown by the program's own box
    const int seconds = FindControllerType(jInt(w->store().screen(0), "Screen_control")).record.firmwareUpdateTime() / 1000;
    ASSERT_EQ(countdowns.size(), 1);
    EXPECT_EQ(countdowns[0], qMakePair(seconds, T("Booting the controller(%d Second)") + T("......")));
}

TEST_F(FirmwareDialogTest, FactoryResetAndCopyrightWithTheFactoryCode)
{
    openWithDialogs();
    QByteArray copyright = "12345678"; // dropped with the reply's head
    copyright += "(C) Kestrova controller firmware";
    emu.core().setReplyData(0xA20B, copyright);
    emu.core().setReplyData(0xA204, QByteArray("QVF0") + "10000001" + kDate);
    codes = {QStringLiteral("quendar")};
    whenShown("Frm_Firmware", [&](QWidget* d) {
        ASSERT_FALSE(d->findChild<QWidget*>(QStringLiteral("tntbtn_ReadCopyright"))->isHidden());
        click(d, "tntbtn_Factory_Reset");
        ASSERT_TRUE(waitIdle());
        // "F000" is activated, then the firmware is asked for after the restart
        EXPECT_EQ(emu.core().framesOf(0xA205).last().payload, QByteArray::fromHex("A205010900") + "F000");
        EXPECT_EQ(emu.core().commands().last(), 0xA204);
        EXPECT_EQ(text(d, "tntedt_FactoryReset_File"), QStringLiteral("QVF0"));
        EXPECT_EQ(text(d, "tntedt_FactoryReset_Version"), QStringLiteral("V10000001"));
        EXPECT_EQ(text(d, "tntedt_FactoryReset_DateTime"), QString::fromLatin1(kDate));
        // the maintenance page is not touched by the factory reply
        EXPECT_TRUE(text(d, "tntedt_Query_FileName").isEmpty());

        prompt.messages.clear();
        d->findChild<QTabWidget*>(QStringLiteral("tntpgcntrl_Firmware"))->setCurrentIndex(0);
        click(d, "tntbtn_ReadCopyright");
        ASSERT_TRUE(waitIdle());
        ASSERT_EQ(prompt.messages.size(), 1);
        EXPECT_TRUE(prompt.messages[0].contains(QStringLiteral("(C) Kestrova controller firmware")))
            << prompt.messages[0].toStdString();
    });
    trigger("tntmntm_Firmware");
    EXPECT_EQ(shownBodies, 1);
}

TEST_F(FirmwareDialogTest, AFailedQueryLeavesNoEarlierReplyShowingAsCurrent)
{
    openWithDialogs();
    emu.core().setReplyData(0xA204, QByteArray("QVM1") + "21050117" + kDate);
    codes = {QStringLiteral("274")};
    whenShown("Frm_Firmware", [&](QWidget* d) {
        struct Page {
            const char* button;
            int refused; // the command the controller refuses
            const char* fields[3];
        };
        const Page pages[] = {
            {"tntbtn_Firmware_Query", 0xA204,
             {"tntedt_Query_FileName", "tntedt_Query_FirmwareVersion", "tntedt_Query_FirmwareDatetime"}},
            {"tntbtn_Factory_Reset", 0xA205,
             {"tntedt_FactoryReset_File", "tntedt_FactoryReset_Version", "tntedt_FactoryReset_DateTime"}},
        };
        for (const Page& page : pages) {
            SCOPED_TRACE(page.button);
            emu.core().clearFaults();
            click(d, page.button);
            ASSERT_TRUE(waitIdle());
            EXPECT_EQ(text(d, page.fields[0]), QStringLiteral("QVM1"));
            EXPECT_EQ(text(d, page.fields[1]), QStringLiteral("V21050117"));
            refuse(page.refused);
            click(d, page.button);
            ASSERT_TRUE(waitIdle());
            EXPECT_EQ(w->sendStateList().slot(0).state, SlotFailed);
            for (const char* field : page.fields)
                EXPECT_TRUE(text(d, field).isEmpty()) << field;
        }
    });
    trigger("tntmntm_Firmware");
    EXPECT_EQ(shownBodies, 1);
}

// ---- the boot countdown ---------------------------------------------------------------------

TEST_F(FirmwareDialogTest, TheCountdownShowsEachSecondAndCannotBeClosed)
{
    openWithDialogs();
    struct Case {
        int seconds;
        QString text;
        QStringList shown; // on show, then at each tick before the box closes
    };
    const Case cases[] = {
        {2, QStringLiteral("Booting(%d Second)......"), {"Booting(2 Second)......", "Booting(2 Second)......", "Booting(1 Second)......"}},
        {0, QStringLiteral("Booting(%d Second)......"), {"Booting(0 Second)......"}},
        {1, QStringLiteral("Please wait"), {"Please wait", "Please wait"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.seconds);
        QStringList shown;
        int ticks = 0;
        bool stayedOpen = false;
        whenShown("Frm_SecondDelay", [&](QWidget* box) {
            auto* label = box->findChild<QLabel*>(QStringLiteral("tntlbl_Sleep"));
            shown << label->text();
            auto* timer = box->findChild<QTimer*>(QStringLiteral("tm_Delay"));
            QObject::connect(timer, &QTimer::timeout, box, [&, label, box] {
                ++ticks;
                if (box->isVisible() && ticks <= c.seconds)
                    shown << label->text();
            });
            // neither the close command nor Esc closes it
            box->close();
            QTest::keyClick(box, Qt::Key_Escape);
            stayedOpen = box->isVisible();
        }, false);
        ShowSecondDelay(*w, c.seconds, c.text);
        EXPECT_TRUE(stayedOpen);
        EXPECT_EQ(shown, c.shown);
        EXPECT_EQ(ticks, c.seconds + 1); // it closes at the tick after the count reached 0
    }
}
