#include "convert/ProgramFile.h"

#include "convert/BorderPatterns.h"
#include "convert/Crc16.h"
#include "convert/Pictures.h"
#include "convert/SensorBlocks.h"
#include "convert/ZoneBlocks.h"
#include "model/DocumentStore.h"
#include "model/FieldWriter.h"
#include "model/FileUtil.h"
#include "model/Programs.h"
#include "model/Tables.h"
#include "model/Translate.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QThread>

#include <memory>

namespace kestrova {

using namespace convert_detail;

namespace {

// Two decimal digits in one byte, the tens in the high nibble (0 to 99).
uint8_t bcd(long long v) { return uint8_t(((v / 10) << 4) | (v % 10)); }

// The year that stands for "no year".
constexpr long long kNoYear = 65535;
// A year with 29 February: with no year the month and day are those of any
// year, as the sheet keeps the start picker's day when the dates are off.
constexpr int kAnyLeapYear = 2000;

// A date of the calendar, read from its three keys: the year (last two
// digits, then the first two; 65535 is "no year", written FF FF), the month
// and the day, each in BCD. A date that does not exist (a month outside 1 to
// 12, a day its month does not have) is refused, naming the key.
bool putDate(FieldWriter& w, const Json& program, const char* yearKey, const char* monthKey, const char* dayKey)
{
    const long long year = jInt64(program, yearKey);
    const long long month = jInt64(program, monthKey);
    const long long day = jInt64(program, dayKey);
    const bool noYear = year == kNoYear;
    if (!noYear && !w.admits(year, QString::fromLatin1(yearKey), {0, 9999}))
        return false;
    if (!w.admits(month, QString::fromLatin1(monthKey), {1, 12}))
        return false;
    const int days = DaysInMonth(noYear ? kAnyLeapYear : int(year), int(month));
    if (!w.admits(day, QString::fromLatin1(dayKey), {1, days}))
        return false;
    if (noYear)
        w.raw(QByteArray(2, char(0xFF)));
    else
        w.byte(bcd(year % 100)).byte(bcd(year / 100));
    w.byte(bcd(month)).byte(bcd(day));
    return true;
}

// The members of a play period, each a time of day in BCD.
struct PeriodMember {
    const char* key;
    FieldRange range;
};
constexpr FieldRange kHours{0, 23};
constexpr FieldRange kMinutes{0, 59};
const PeriodMember kPeriodMembers[] = {{"Period_staHour", kHours},  {"Period_staMinute", kMinutes},
                                       {"Period_StaSecond", kMinutes}, {"Period_EndHour", kHours},
                                       {"Period_EndMinute", kMinutes}, {"Period_EndSecond", kMinutes}};

} // namespace

QString ProgramFileName(int programIndex, int showStyle, int programType, QString* reason)
{
    auto fail = [&](const QString& why) {
        if (reason)
            *reason = why;
        return QString();
    };
    if (programIndex < 0 || programIndex > 999)
        return fail(ktr("The program %1 cannot be named for the controller: at most 1000 programs are possible.")
                        .arg(programIndex + 1));
    QChar letter;
    if (showStyle == 24)
        letter = QLatin1Char('B');
    else if (programType == 0)
        letter = QLatin1Char('P');
    else if (programType == 1)
        letter = QLatin1Char('A');
    else
        return fail(ktr("The program %1 has an unknown program type %2.").arg(programIndex + 1).arg(programType));
    return letter + QStringLiteral("%1").arg(programIndex, 3, 10, QLatin1Char('0'));
}

ConvertResult BuildProgramSchedule(const Json& program)
{
    const QString name = jStr(program, "Pro_name");
    QByteArray b;
    FieldWriter w(b, ProgramOwner(program));
    const long long length = jInt64(program, "Pro_length");
    if (!fitsU16(length))
        return ConvertResult::Failure(ktr("The play length of the program \"%1\" is out of range.").arg(name));
    w.u16(length, QStringLiteral("Pro_length"));
    if (!w.keyU8(program, "Pro_times").ok())
        return ConvertResult::Failure(w.reason());
    if (!putDate(w, program, "Pro_playDay_Year", "Pro_playDay_Month", "Pro_playDay_Day") ||
        !putDate(w, program, "Pro_endDay_Year", "Pro_endDay_Month", "Pro_endDay_Day"))
        return ConvertResult::Failure(w.reason());

    // The week days as bit flags; FE (and a week that is not edited) plays every day.
    const long long week = jInt64(program, "Pro_playweek");
    if (jInt64(program, "Pro_bEditweek") != 0 && week != 0xFE)
        w.u8(week, QStringLiteral("Pro_playweek"));
    else
        w.byte(0xFF);

    const Json& periods = jArr(program, "Pro_lstPeriodSetting");
    if (periods.empty()) {
        w.byte(0);
    } else {
        if (!fitsU8((long long)periods.size()))
            return ConvertResult::Failure(ktr("The program \"%1\" has too many play periods.").arg(name));
        w.byte(1);
        w.byte(uint8_t(periods.size()));
        for (const Json& period : periods) {
            for (const auto& [key, range] : kPeriodMembers) {
                const long long v = jInt64(period, key);
                if (!w.admits(v, QString::fromLatin1(key), range))
                    return ConvertResult::Failure(w.reason());
                w.byte(bcd(v));
            }
        }
    }
    if (!w.ok())
        return ConvertResult::Failure(w.reason());
    return ConvertResult::Success(b);
}

// ---- Border ---------------------------------------------------------------------

namespace {

// 32 x width, black, with a red line over x = 0 to 15 on every row.
QImage fallbackBorderPattern(int width)
{
    QImage image = ZoneRaster::makeImage(32, width);
    for (int y = 0; y < width; ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x <= 15; ++x)
            line[x] = qRgb(255, 0, 0);
    }
    return image;
}

QImage tablePattern(const QList<QImage>& table, int index, int width)
{
    if (index >= 0 && index < table.size() && !table[index].isNull())
        return table[index].convertToFormat(QImage::Format_RGB32);
    return fallbackBorderPattern(width);
}

} // namespace

ConvertResult BuildBorderBlock(const Json& program, const ScreenValues& screen, const QString& programFolder)
{
    const Json& frames = jArr(program, "Pro_tagFrameSetting");
    const Json& frame = frames.empty() ? Json::object() : frames[0];
    const QString name = jStr(program, "Pro_name");

    QByteArray b;
    FieldWriter w(b, ProgramOwner(program));
    // Any true flag is written as 1 so that the byte and the block agree.
    if (!jBool(frame, "Pro_Frame_DispFlag")) {
        w.byte(0);
        return ConvertResult::Success(b);
    }
    // The border is at most kMaxFrameWidth rows deep, as the design surface
    // draws it and keeps the zones inside it: a deeper one stored in the
    // document would cover zones on the sign that the operator sees clear.
    const long long width = jInt64(frame, "Pro_Frame_DispWidth");
    if (width < 0 || width > kMaxFrameWidth)
        return ConvertResult::Failure(ktr("The border width of the program \"%1\" is out of range.").arg(name));
    if (32 % screen.rowUnit != 0)
        return ConvertResult::Failure(
            ktr("The border of the program \"%1\" cannot be packed for a row unit of %2 pixels.")
                .arg(name)
                .arg(screen.rowUnit));

    long long effect = jInt64(frame, "Pro_Frame_DispStype");
    if (effect == 6)
        effect = 7;
    w.byte(1);
    w.u8(effect, QStringLiteral("Pro_Frame_DispStype"));
    w.keyU8(frame, "Pro_Frame_DispSpeed"); // the border speed hook returns it unchanged
    w.u8(width, QStringLiteral("Pro_Frame_DispWidth"));
    if (!w.ok())
        return ConvertResult::Failure(w.reason());
    if (width == 0)
        return ConvertResult::Success(b);

    QImage source;
    const int line = jInt(frame, "Pro_Frame_DispLine");
    switch (jInt(frame, "Pro_Frame_DispMode")) {
    case 0:
        source = tablePattern(SingleColorPatterns(), line, int(width));
        RecolorCanvas(source, source.width(), source.height(), jInt(frame, "Pro_Frame_DispColor"));
        break;
    case 1:
        source = tablePattern(MuliColorPatterns(), line, int(width));
        break;
    case 2: {
        const QString stored = jStr(frame, "Pro_Frame_DispOtherFile");
        const FoundMedia found = stored.isEmpty() ? FoundMedia() : FindMediaFile(programFolder, stored);
        if (found.found) {
            QFile file(found.path);
            QString error;
            if (file.open(QIODevice::ReadOnly))
                source = ReadBmpPicture(file, &error);
            if (source.isNull())
                return ConvertResult::Failure(
                    ktr("The border picture \"%1\" of the program \"%2\" cannot be read.").arg(found.path, name));
        }
        break; // a missing file gives a black border
    }
    default:
        break; // any other mode gives a black border
    }

    ZoneRaster target(32, int(width));
    if (!source.isNull())
        target.stretchFrom(source);
    target.snapToStandardColors();
    b.append(PackBitPlanes(target.image(), 0, 32, int(width), screen.format()));
    return ConvertResult::Success(b);
}

// ---- The conversion object --------------------------------------------------------

namespace {
TFrm_parent* g_instance = nullptr;
} // namespace

TFrm_parent::TFrm_parent(QObject* parent) : QObject(parent)
{
    setObjectName(QStringLiteral("TFrm_parent"));
    if (!g_instance)
        g_instance = this;
}

TFrm_parent::~TFrm_parent()
{
    if (g_instance == this)
        g_instance = nullptr;
}

TFrm_parent* TFrm_parent::instance()
{
    static std::unique_ptr<TFrm_parent> made;
    if (!g_instance)
        made = std::make_unique<TFrm_parent>();
    return g_instance;
}

namespace {

bool readJsonObject(const QString& path, Json& out, QString& reason)
{
    QByteArray bytes;
    QString error;
    if (!QFileInfo(path).isFile() || !readWholeFile(path, bytes, &error)) {
        reason = ktr("The file \"%1\" cannot be read.").arg(QDir::toNativeSeparators(path));
        return false;
    }
    if (!parseJsonLenient(bytes, out, &error) || !out.is_object()) {
        reason = ktr("The file \"%1\" is damaged.").arg(QDir::toNativeSeparators(path));
        return false;
    }
    return true;
}

} // namespace

bool TFrm_parent::readDocument(const QString& path, const Json*& document, QString& reason)
{
    if (auto it = m_batchDocuments.find(path); it != m_batchDocuments.end()) {
        document = &it->second;
        return true;
    }
    Json parsed;
    if (!readJsonObject(path, parsed, reason))
        return false;
    document = &m_batchDocuments.emplace(path, std::move(parsed)).first->second;
    return true;
}

ConversionBatch::ConversionBatch(TFrm_parent* form, qint64 transferCapacity)
    : m_form(form ? form : TFrm_parent::instance()), m_previousCapacity(m_form->m_transferCapacity)
{
    if (transferCapacity > 0)
        m_form->m_transferCapacity = transferCapacity;
    if (m_form->m_batchDepth++ == 0)
        m_form->m_batchNumber = ++m_form->m_batchesOpened;
}

ConversionBatch::~ConversionBatch()
{
    m_form->m_transferCapacity = m_previousCapacity;
    if (--m_form->m_batchDepth == 0) {
        m_form->m_batchNumber = 0;
        m_form->m_batchDocuments.clear();
        m_form->m_batchContent.clear();
    }
}

ConvertResult TFrm_parent::BuildControllerProgramFile(int screenIndex, int programIndex, int showStyle)
{
    if (QThread::currentThread() != thread())
        return ConvertResult::Failure(ktr("A program can only be converted on the main thread."));

    // A conversion on its own is a batch of one.
    ConversionBatch batch(this);
    QString reason;
    const QString projectFolder = QDir::cleanPath(m_projectFolder);
    const QString programFolder = QDir::cleanPath(projectFolder + QStringLiteral("/.."));

    // 1. The screen, read from the saved screen list.
    const Json* screenList = nullptr;
    if (!readDocument(projectFolder + QStringLiteral("/screenlist.json"), screenList, reason))
        return ConvertResult::Failure(reason);
    const Json& screens = jArr(*screenList, "ScreenList");
    if (screenIndex < 0 || size_t(screenIndex) >= screens.size() || !screens[size_t(screenIndex)].is_object())
        return ConvertResult::Failure(ktr("The screen %1 does not exist.").arg(screenIndex + 1));
    const Json& screenRecord = screens[size_t(screenIndex)];
    const ScreenValues screen = ReadScreenValues(screenRecord);
    // A screen without an area shows nothing: no program is made for it.
    if (screen.width <= 0 || screen.height <= 0)
        return ConvertResult::Failure(ktr("The screen \"%1\" has a size of %2 x %3: no program can be made for it.")
                                          .arg(jStr(screenRecord, "Screen_name"))
                                          .arg(screen.width)
                                          .arg(screen.height));

    // 2. The program, read from the saved program document.
    QString documentPath = jStr(screenRecord, "Screen_ProjectName");
    if (documentPath.isEmpty())
        return ConvertResult::Failure(
            ktr("The screen \"%1\" has no program document.").arg(jStr(screenRecord, "Screen_name")));
    // As the loader finds it: the stored path (a relative one from the
    // program folder), else the same name in the program's folders.
    const FoundMedia found = FindMediaFile(programFolder, documentPath);
    if (found.found)
        documentPath = found.path;
    const Json* document = nullptr;
    if (!readDocument(documentPath, document, reason))
        return ConvertResult::Failure(reason);
    const Json& programs = jArr(*document, "Project");
    const Json* program = programAt(programs, programIndex, reason);
    if (!program)
        return ConvertResult::Failure(reason);
    const int programType = jInt(*program, "Pro_Type");

    // 3. The layout objects of this conversion.
    ConversionContext context(this, programFolder, m_reusePages ? &m_batchContent : nullptr);
    context.setTransferCapacity(m_transferCapacity);

    // 4. Header: type byte, name, length (patched), FF.
    const QString name = ProgramFileName(programIndex, showStyle, programType, &reason);
    if (name.isEmpty())
        return ConvertResult::Failure(reason);
    QByteArray file;
    file.append('\0');
    file.append(name.toLatin1());
    putU32(file, 0); // the length, written last
    file.append('\xFF');

    // 5, 6. Schedule and play periods.
    ConvertResult part = BuildProgramSchedule(*program);
    if (!part)
        return part;
    file.append(part.bytes);

    // 7. Border.
    part = BuildBorderBlock(*program, screen, programFolder);
    if (!part)
        return part;
    file.append(part.bytes);

    // 8, 9. Zone table: image/text, font, temperature and humidity zones.
    const Json& zones = jArr(*program, "Pro_lstArea");
    QList<int> carried;
    for (size_t z = 0; z < zones.size(); ++z) {
        const int kind = jInt(zones[z], "Area_type");
        if (kind == 0 || kind == 1 || kind == 3 || kind == 4)
            carried << int(z);
    }
    if (!fitsU8(carried.size()))
        return ConvertResult::Failure(
            ktr("The program \"%1\" has more zones than the controller can take.").arg(jStr(*program, "Pro_name")));
    file.append(char(carried.size()));
    // The text checker works on the zones' text files while the ones before are drawn.
    PrefetchZoneTextChecks(zones, programFolder, false, TextCheckLane::Send);
    QList<QByteArray> blocks;
    qsizetype blockBytes = 0;
    for (int z : carried) {
        ConvertResult block;
        switch (jInt(zones[size_t(z)], "Area_type")) {
        case 0:
        case 1:
            block = BuildImageTextAreaBlock(programs, programIndex, z, screen, programType, context);
            break;
        case 3:
            block = BuildTemperatureAreaBlock(programs, programIndex, z, screen, m_uiLanguage);
            break;
        default:
            block = BuildHumidityAreaBlock(programs, programIndex, z, screen);
            break;
        }
        if (!block)
            return block;
        blockBytes += 4 + block.bytes.size();
        blocks << std::move(block.bytes);
    }
    // The file grows once, to its final size.
    file.reserve(file.size() + blockBytes + 2);
    for (const QByteArray& block : blocks) {
        putU32(file, block.size());
        file.append(block);
    }

    // 10. Length, then the CRC over everything before it.
    const long long length = file.size() + 2;
    if (length > 0xFFFFFFFFLL)
        return ConvertResult::Failure(ktr("The program \"%1\" is too large.").arg(jStr(*program, "Pro_name")));
    patchU32(file, 5, length);
    AppendFileCrc16(file);
    return ConvertResult::Success(file);
}

ConvertResult ConvertProgramToFile(const QString& projectFolder, int screenIndex, int programIndex, int showStyle)
{
    TFrm_parent* form = TFrm_parent::instance();
    form->setProjectFolder(projectFolder);
    return form->BuildControllerProgramFile(screenIndex, programIndex, showStyle);
}

} // namespace kestrova
