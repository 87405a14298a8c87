/*
 * Builds the bytes of an image/text zone block and the content shared with dynamic zones.
 * BuildImageTextAreaBlock finds the zone and checks that its place fits u16 fields and a raster.
 * It then has BuildZoneContent turn the zone's files into bytes and a page count, builds the sound
 * part, and writes the header through a FieldWriter before the u32 length, an optional u16 page
 * count and the content. Text documents and pictures pass through one ConversionContext: its
 * single off-screen document is reloaded for each text file, and its optional cache, keyed by
 * contentKey, lets a batch draw the same pages only once. PrefetchZoneTextChecks queues the
 * checker's work on the same files ahead of loading.
 */
#include "convert/ZoneBlocks.h"

#include "convert/TextRender.h"
#include "convert/ZoneText.h"
#include "convert/check/TextChecker.h"
#include "model/DocumentStore.h"
#include "model/FileUtil.h"
#include "model/TextCodec.h"

#include <QDir>
#include <QFileInfo>
#include <QFont>
#include <QFontMetrics>
#include <QObject>
#include <QPainter>
#include <QTextDocument>

namespace kestrova {

using namespace convert_detail;

// ---- Conversion context ---------------------------------------------------------

ConversionContext::ConversionContext(QObject* owner, const QString& programFolder, ZoneContentCache* cache)
    : m_document(new ZoneTextDocument(owner)), m_programFolder(programFolder), m_cache(cache)
{
    // The text is laid out from the zone's own edge; QTextDocument's default margin would
    // otherwise inset it inside the zone.
    m_document->setObjectName(QStringLiteral("ConversionLayout"));
    // A send's files wait behind what the window asks.
    m_document->setCheckLane(TextCheckLane::Send);
    m_document->setDocumentMargin(0);
}

// Deleting a QObject child removes it from its parent, so the owner does not delete the document a
// second time.
ConversionContext::~ConversionContext() { delete m_document; }

QString ConversionContext::resolveMedia(const QString& storedPath) const
{
    return ResolveMediaPath(m_programFolder, storedPath);
}

QString ResolveMediaPath(const QString& programFolder, const QString& storedPath)
{
    // With no stored path or no program folder there is nothing to search, so the stored path
    // comes back unchanged.
    if (storedPath.isEmpty() || programFolder.isEmpty())
        return storedPath;
    const FoundMedia found = FindMediaFile(programFolder, storedPath);
    return found.found ? found.path : storedPath;
}

// ---- Small helpers --------------------------------------------------------------

QByteArray ZoneTextFileBytes(const QString& path)
{
    QString text;
    QByteArray raw;
    // A path that is not a regular file, or a failed read, gives the placeholder text below
    // instead of an empty block.
    if (!path.isEmpty() && QFileInfo(path).isFile() && readWholeFile(path, raw)) {
        text = decodeTextFile(raw);
        // Every line break becomes CR LF, whichever form the file used.
        QString out;
        // The extra sixteenth leaves room for the CRs added before lone LFs, so most files need no
        // second allocation.
        out.reserve(text.size() + text.size() / 16);
        for (qsizetype i = 0; i < text.size(); ++i) {
            const QChar c = text[i];
            // A CR followed by LF is one break: the LF is skipped. For example "a\r\nb\rc\n"
            // becomes "a\r\nb\r\nc\r\n".
            if (c == QLatin1Char('\r')) {
                out += QStringLiteral("\r\n");
                if (i + 1 < text.size() && text[i + 1] == QLatin1Char('\n'))
                    ++i;
            } else if (c == QLatin1Char('\n')) {
                out += QStringLiteral("\r\n");
            } else {
                out += c;
            }
        }
        text = out;
    } else {
        text = QStringLiteral("\\FO000\\C1NULL");
    }
    return toAnsi(text);
}

ConvertResult BuildSoundPart(const Json& zone)
{
    QByteArray b;
    FieldWriter w(b, ZoneOwner(zone));
    // Any value other than 1, including a missing key read as 0, sends the single 00 byte and no
    // voice fields.
    if (jInt64(zone, "PlayVoice") != 1) {
        w.byte(0);
        return ConvertResult::Success(b);
    }
    const long long mode = jInt64(zone, "SoundMode");
    w.u8(mode, QStringLiteral("SoundMode"));
    // For example type 3 and times 2 pack into 0x23; when either is refused the byte is left out
    // and ok() below reports it.
    const long long type = jInt64(zone, "SoundType"), times = jInt64(zone, "SoundTimes");
    // Type and play times share one byte, four bits each.
    if (w.admits(type, QStringLiteral("SoundType"), BitsRange(4))
        && w.admits(times, QStringLiteral("SoundTimes"), BitsRange(4)))
        w.byte(uint8_t(type | (times << 4)));
    w.keyU8(zone, "SoundVolume");
    w.keyU8(zone, "SoundSpeed");
    if (mode == 2) {
        // The u32 count is the byte length after conversion to the ANSI code page, not the number
        // of characters.
        const QByteArray text = toAnsi(jStr(zone, "SoundData"));
        w.u32(text.size(), QStringLiteral("SoundData"));
        w.raw(text);
    }
    // The writer carries on past a refused field, so failures are checked once here, after every
    // field was attempted.
    if (!w.ok())
        return ConvertResult::Failure(w.reason());
    return ConvertResult::Success(b);
}

bool AppendZoneEffects(FieldWriter& w, const Json& zone, bool graphic)
{
    // In a graphic program both bytes are 0 whatever the zone holds.
    w.u8(graphic ? 0 : jInt64(zone, "Area_SingleLine"), QStringLiteral("Area_SingleLine"));
    w.u8(graphic ? 0 : jInt64(zone, "Area_NewLine"), QStringLiteral("Area_NewLine"));
    // The entry effect goes out as its code + 1.
    const long long effect = jInt64(zone, "Area_Stunt");
    // Codes -1 to 0xFE are admitted so that code + 1 fills a byte: -1 goes out as 0, 7 as 8.
    if (w.admits(effect, QStringLiteral("Area_Stunt"), {-1, 0xFE}))
        w.byte(uint8_t(effect + 1));
    w.keyU8(zone, "Area_OutsStunt");
    w.keyU8(zone, "Area_Speed"); // the speed hook returns it unchanged
    w.keyU8(zone, "Area_Showtime");
    return w.ok();
}

// For example x = 7 and x = 8 both give 1 and x = 15 gives 2; x from 1 to 6 gives 0.
long long ZoneLeftUnits(long long x) { return x == 0 ? 0 : (x + 1) / 8; }

bool AppendZonePlace(FieldWriter& w, long long x, long long y, long long width, long long height)
{
    w.u16(ZoneLeftUnits(x), QStringLiteral("Area_X"));
    w.u16(y, QStringLiteral("Area_Y"));
    // The width is cut down to whole units of 8 pixels: 100 gives 12.
    w.u16(width / 8, QStringLiteral("Area_Width"));
    w.u16(height, QStringLiteral("Area_Height"));
    return w.ok();
}

QByteArray BuildPlaceholderPage(const Json& zone, const ScreenValues& screen)
{
    const int w = jInt(zone, "Area_Width"), h = jInt(zone, "Area_Height");
    // Negative sizes are clamped to 0; a raster that comes out null is not drawn on but is still
    // snapped and packed below.
    ZoneRaster raster(std::max(w, 0), std::max(h, 0));
    if (!raster.isNull()) {
        QPainter p(&raster.image());
        PrepareRasterPainter(p);
        QFont font;
        font.setPointSize(10);
        font.setStyleStrategy(QFont::NoAntialias);
        p.setFont(font);
        p.setPen(QColor(255, 0, 0));
        // The baseline sits at the font's ascent, so the name's tallest letters start at the top
        // row of the zone.
        p.drawText(0, QFontMetrics(font, &raster.image()).ascent(), jStr(zone, "Area_Name"));
    }
    raster.snapToStandardColors();
    // The zone's x goes to the packer, and contentKey keys on where x falls within a row unit, so
    // the left edge changes the packed bytes.
    const QByteArray planes = PackBitPlanes(raster.image(), jInt(zone, "Area_X"), w, h, screen.format());
    return PageRecord{planes}.toBytes();
}

// ---- Content --------------------------------------------------------------------

namespace {

// What the pages of a zone file depend on, beside the file itself.
QString contentKey(const QString& path, const Json& file, const Json& zone, const ScreenValues& screen)
{
    const PlaneFormat f = NormalizedPlaneFormat(screen.format());
    const int x = std::max(jInt(zone, "Area_X"), 0);
    // x enters only as its remainder within a row unit: with a row unit of 8, x = 3 and x = 19
    // share pages. The effect enters only as 1 or 0, whether it is 7.
    const int values[] = {jInt(file, "File_Style"), jInt(file, "File_ShowStyle"), jInt(zone, "Area_Width"),
                          jInt(zone, "Area_Height"), x % f.rowUnit, jInt(zone, "Area_Stunt") == 7,
                          f.planeCount, f.pixelOrder, f.rowUnit};
    QString key = path;
    for (int v : values)
        key += QChar(0) + QString::number(v);
    return key;
}

// Appends the pages the batch already made from this file for such a zone;
// false when there are none yet.
bool appendCached(ConversionContext& context, const QString& key, ZoneContent& out)
{
    // Without a cache every file is drawn afresh.
    if (!context.cache())
        return false;
    const auto it = context.cache()->find(key);
    if (it == context.cache()->end())
        return false;
    // The cached entry is copied, not moved, so later zones of the batch can take it as well.
    out.bytes.append(it->second.bytes);
    out.pageCount += it->second.pageCount;
    return true;
}

void appendAndKeep(ConversionContext& context, const QString& key, ZoneContent made, ZoneContent& out)
{
    out.bytes.append(made.bytes);
    out.pageCount += made.pageCount;
    // The bytes were appended before the move; emplace leaves an entry already under this key as
    // it was.
    if (context.cache())
        context.cache()->emplace(key, std::move(made));
}

bool appendTextDocument(const Json& file, const Json& zone, const ScreenValues& screen,
                        ConversionContext& context, ZoneContent& out, QString& reason)
{
    const QString path = context.resolveMedia(jStr(file, "File_Name"));
    const QString key = contentKey(path, file, zone, screen);
    // A hit skips loading and checking too; only pages that passed both were ever stored.
    if (appendCached(context, key, out))
        return true;
    const int fileStyle = jInt(file, "File_Style");
    const int showStyle = jInt(file, "File_ShowStyle");
    ZoneTextDocument& doc = context.document();
    const int w = jInt(zone, "Area_Width"), h = jInt(zone, "Area_Height"), x = jInt(zone, "Area_X");
    // A missing or unreadable document is drawn as "NIL"; one the text
    // checker refuses is not converted.
    LoadZoneTextDocument(doc, path, fileStyle, showStyle, w);
    // The load's return value is ignored: only a refusal stops the zone. A refused file is not
    // cached, so each zone showing it loads and checks it again.
    if (!doc.refusal().isEmpty()) {
        reason = tr("The zone \"%1\" is not converted: its file \"%2\" cannot be shown. %3")
                     .arg(jStr(zone, "Area_Name"), QDir::toNativeSeparators(path), doc.refusal());
        return false;
    }

    // The previews choose the same way (ZonePreview.h).
    const RenderedPages pages = RenderText(doc, ChooseTextRendering(showStyle, jInt(zone, "Area_Stunt")), w, h, x,
                                           screen.format(), RenderWay::Quick, context.transferCapacity());
    // The transfer capacity is passed down so drawing stops once the pages exceed it, rather than
    // drawing the whole file first.
    if (pages.beyondLimit) {
        reason = tr("The pages of the zone \"%1\" (%2 x %3) come to more than the %4 bytes one transfer to the "
                    "screen can carry.")
                     .arg(jStr(zone, "Area_Name"))
                     .arg(w)
                     .arg(h)
                     .arg(context.transferCapacity());
        return false;
    }
    if (pages.drawingBeyondLimit) {
        reason = tr("The zone \"%1\" (%2 x %3) is not converted: laying out and drawing its pages took more than "
                    "%4 ms of processor time.")
                     .arg(jStr(zone, "Area_Name"))
                     .arg(w)
                     .arg(h)
                     .arg(kMaxTextDrawingMs);
        return false;
    }
    // Only pages that fit both limits reach the cache.
    appendAndKeep(context, key, ZoneContent{pages.records, pages.pageCount}, out);
    return true;
}

bool appendPicture(const Json& file, const Json& zone, const ScreenValues& screen, ConversionContext& context,
                   ZoneContent& out, QString& reason)
{
    const QString path = context.resolveMedia(jStr(file, "File_Name"));
    const QString key = contentKey(path, file, zone, screen);
    if (appendCached(context, key, out))
        return true;
    const QByteArray planes = PictureFileToPlanes(path, jInt(zone, "Area_Width"), jInt(zone, "Area_Height"),
                                                  jInt(zone, "Area_X"), screen.format(), &reason);
    // An empty reason is how the picture reader reports success.
    if (!reason.isEmpty())
        return false;
    // Each picture is one page record, so it counts as one page.
    appendAndKeep(context, key, ZoneContent{PageRecord{planes}.toBytes(), 1}, out);
    return true;
}

} // namespace

void PrefetchZoneTextChecks(const Json& zones, const QString& programFolder, bool firstOnly, TextCheckLane lane)
{
    if (!zones.is_array())
        return;
    QList<TextCheckRequest> asked;
    for (const Json& zone : zones) {
        const int kind = jInt(zone, "Area_type");
        // With firstOnly, every kind but 5 is asked about; otherwise only kinds 0 and 1 are.
        if (firstOnly ? kind == 5 : kind != 0 && kind != 1)
            continue;
        const Json& files = jArr(zone, "Area_lstfile");
        for (const Json& file : files) {
            const int style = jInt(file, "File_Style");
            // A zone block sends a ".txt" as its text; only its preview lays it out.
            const bool laidOut = style == FileStyleTxtf || style == FileStyleTxts || style == FileStyleRtf
                                 || (firstOnly && style == FileStyleTxt);
            if (laidOut) {
                const QString path = ResolveMediaPath(programFolder, jStr(file, "File_Name"));
                QByteArray bytes;
                // Files that cannot be read are not asked about.
                if (ReadZoneTextFile(path, bytes))
                    asked << ZoneTextCheckRequest(bytes, QFileInfo(path).absolutePath(), style,
                                                  jInt(file, "File_ShowStyle"), jInt(zone, "Area_Width"), lane);
            }
            // With firstOnly, the loop stops after the first file whether or not that file was
            // laid out.
            if (firstOnly)
                break;
        }
    }
    // One call hands over the whole list, even when it is empty.
    TextChecker::shared().prefetch(asked);
}

bool BuildZoneContent(const Json& zone, const ScreenValues& screen, ConversionContext& context,
                      ZoneContentRules rules, ZoneContent& out, QString& reason)
{
    // Cleared first, so content never accumulates across calls with the same out.
    out = ZoneContent();
    const Json& files = jArr(zone, "Area_lstfile");
    if (files.empty()) {
        // A zone with no files still gives exactly one page: its name on black.
        out.bytes = BuildPlaceholderPage(zone, screen);
        out.pageCount = 1;
        return true;
    }
    for (const Json& file : files) {
        switch (jInt(file, "File_Style")) {
        case FileStyleTxtf:
        case FileStyleTxts:
        case FileStyleRtf:
            // Under DynamicZone rules text documents add neither bytes nor pages.
            if (rules == ZoneContentRules::ZoneBlock && !appendTextDocument(file, zone, screen, context, out, reason))
                return false;
            break;
        case FileStyleTxt:
            // Plain text adds bytes but no pages to the count.
            out.bytes.append(ZoneTextFileBytes(context.resolveMedia(jStr(file, "File_Name"))));
            break;
        case FileStyleBmp:
        case FileStyleJpg:
        case FileStyleGif:
        case FileStyleJpeg:
            if (!appendPicture(file, zone, screen, context, out, reason))
                return false;
            break;
        default:
            // Other styles add nothing and do not fail the zone.
            break; // not carried
        }
    }
    return true;
}

// ---- Block ----------------------------------------------------------------------

ConvertResult BuildImageTextAreaBlock(const Json& programs, int programIndex, int zoneIndex,
                                      const ScreenValues& screen, int programType, ConversionContext& context)
{
    QString reason;
    const Json* zp = zoneAt(programs, programIndex, zoneIndex, reason);
    if (!zp)
        return ConvertResult::Failure(reason);
    const Json& zone = *zp;
    const bool graphic = programType == 1;

    const long long x = jInt64(zone, "Area_X"), y = jInt64(zone, "Area_Y");
    const long long w = jInt64(zone, "Area_Width"), h = jInt64(zone, "Area_Height");
    // The place is checked before any file is drawn, so no pages are rendered for a zone whose
    // header could not be written.
    if (!zoneFieldsFitU16(zone, {x, y, w, h}, reason) || !zoneRasterFits(zone, w, h, reason))
        return ConvertResult::Failure(reason);

    ZoneContent content;
    if (!BuildZoneContent(zone, screen, context, ZoneContentRules::ZoneBlock, content, reason))
        return ConvertResult::Failure(reason);
    // Only a graphic program writes the page count, into a u16.
    if (graphic && !fitsU16(content.pageCount))
        return ConvertResult::Failure(
            tr("The zone \"%1\" has more pages than the controller can take.").arg(jStr(zone, "Area_Name")));
    // The length covers the u16 page count written before the content: 1000 content bytes give
    // 1002 in a graphic program.
    const long long contentLength = content.bytes.size() + (graphic ? 2 : 0);
    if (contentLength > 0xFFFFFFFFLL)
        return ConvertResult::Failure(tr("The zone \"%1\" is too large.").arg(jStr(zone, "Area_Name")));

    const ConvertResult sound = BuildSoundPart(zone);
    // A refused sound part is returned as it is, keeping its reason.
    if (!sound)
        return sound;

    QByteArray b;
    b.reserve(64 + content.bytes.size());
    FieldWriter fw(b, ZoneOwner(zone));
    fw.byte(0);
    // The return is not checked here: AppendZoneEffects below returns the writer's overall state,
    // so a refusal in any earlier field surfaces there.
    AppendZonePlace(fw, x, y, w, h);
    fw.byte(0xFF);
    fw.u8(graphic ? 0 : jInt64(zone, "Area_LineSpace"), QStringLiteral("Area_LineSpace"));
    fw.raw(QByteArray(3, '\0'));
    fw.raw(sound.bytes);
    // These two zero bytes are the 00 00 that AppendZoneEffects' six bytes follow.
    fw.raw(QByteArray(2, '\0'));
    if (!AppendZoneEffects(fw, zone, graphic))
        return ConvertResult::Failure(fw.reason());
    // Written straight into b after the writer's fields; the check above keeps the length within
    // u32.
    putU32(b, contentLength);
    if (graphic)
        putU16(b, content.pageCount); // held to its field above
    b.append(content.bytes);
    return ConvertResult::Success(b);
}

} // namespace kestrova
