#include "convert/ZoneText.h"

#include "convert/LayoutLimits.h"
#include "convert/RichTextWriter.h"
#include "convert/RtfImport.h"
#include "convert/TextRender.h"
#include "model/FileUtil.h"
#include "model/TextCodec.h"
#include "model/Translate.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QImageReader>
#include <QPixmap>
#include <QRegularExpression>
#include <QStringDecoder>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextOption>
#include <QThread>
#include <QUrl>

namespace kestrova {

namespace {

// Zone files are small; anything larger than this is not one of them.
constexpr qint64 kMaxZoneFileBytes = 32ll * 1024 * 1024;

QFont defaultZoneFont(qreal pointSize)
{
    QFont font(QStringLiteral("Tahoma"));
    font.setPointSizeF(pointSize);
    font.setStyleStrategy(QFont::NoAntialias);
    return font;
}

// The bytes of a data: URL ("data:[type][;base64],data").
QByteArray dataUrlBytes(const QUrl& url)
{
    const QByteArray encoded = url.toEncoded(QUrl::RemoveScheme);
    const qsizetype comma = encoded.indexOf(',');
    if (comma < 0)
        return QByteArray();
    const QByteArray payload = QByteArray::fromPercentEncoding(encoded.mid(comma + 1));
    return encoded.left(comma).toLower().endsWith(";base64") ? QByteArray::fromBase64(payload) : payload;
}

bool isDataUrl(const QUrl& name) { return name.scheme().compare(QLatin1String("data"), Qt::CaseInsensitive) == 0; }

// What decoding a pixel of a picture of this kind costs, in units of a JPEG
// pixel (kMaxPictureDecodeUnits): PNG and GIF pixels are inflated from
// their compressed rows, at twice the cost.
qint64 decodeUnitsPerPixel(const QByteArray& format) { return format == "png" || format == "gif" ? 2 : 1; }

// A picture of a kind zones show; a null image for anything else, or for
// one that would take the decoding past the units left (*tooLarge then).
// The size is read from the header before anything is decoded, and a
// picture tried counts against the units left whether it decodes or not (a
// damaged one takes as long).
QImage decodePicture(const QByteArray& bytes, qint64& unitsLeft, TextBounds bounds, bool* tooLarge)
{
    if (bytes.isEmpty())
        return QImage();
    QBuffer buffer;
    buffer.setData(bytes);
    if (!buffer.open(QIODevice::ReadOnly))
        return QImage();
    QImageReader reader(&buffer);
    const QByteArray format = reader.format();
    if (format != "bmp" && format != "gif" && format != "jpeg" && format != "png")
        return QImage();
    const QSize size = reader.size();
    if (size.isEmpty())
        return QImage();
    if (bounds == TextBounds::On) {
        const qint64 units = qint64(size.width()) * size.height() * decodeUnitsPerPixel(format);
        if (units > unitsLeft) {
            *tooLarge = true;
            return QImage();
        }
        unitsLeft -= units;
    }
    const QImage image = reader.read();
    if (image.isNull() || image.size() != size)
        return QImage();
    return image;
}

// While it lives, the document is not laid out: reading a file into a
// document that has a page size (the conversion's, an editor's) would lay
// out every change, before the file's structure is bounded.
class LayoutHeld {
public:
    explicit LayoutHeld(QTextDocument& doc) : m_doc(doc), m_page(doc.pageSize()) { doc.setPageSize(QSizeF(0, 0)); }
    ~LayoutHeld() { m_doc.setPageSize(m_page); }
    LayoutHeld(const LayoutHeld&) = delete;
    LayoutHeld& operator=(const LayoutHeld&) = delete;

private:
    QTextDocument& m_doc;
    QSizeF m_page;
};

// What a picture that is left out draws: nothing (a null picture would make
// Qt read the name itself).
QImage leftOutPicture()
{
    QImage none(1, 1, QImage::Format_ARGB32_Premultiplied);
    none.fill(Qt::transparent);
    return none;
}

// A charset named in a meta element of the head.
const QRegularExpression& declaredCharset()
{
    static const QRegularExpression re(QStringLiteral(R"(<meta\b[^>]*?charset\s*=\s*["']?\s*([\w.:\-]+))"),
                                       QRegularExpression::CaseInsensitiveOption);
    return re;
}

// The text of a rich-text file: a byte-order mark decides, then the
// charset the file names; a file that names none is read as every text
// file is (UTF-8 when it is valid UTF-8, else GBK).
QString decodeRichText(const QByteArray& bytes)
{
    if (bytes.startsWith("\xFF\xFE") || bytes.startsWith("\xFE\xFF") || bytes.startsWith("\xEF\xBB\xBF"))
        return decodeTextFile(bytes);
    const QRegularExpressionMatch m = declaredCharset().match(QString::fromLatin1(bytes.left(1024)));
    if (m.hasMatch()) {
        const QByteArray name = m.captured(1).toLatin1();
        QStringDecoder declared(name.constData());
        if (declared.isValid())
            return declared.decode(bytes);
    }
    return decodeTextFile(bytes);
}

// Whether the text is rich text, as Qt's test tells it (a doctype, or a tag
// Qt knows before the end of the first line of text), once what may stand
// before the first tag and shows nothing is passed over: blanks, comments (a
// browser writes "<!-- saved from url=... -->" at the top of a page it
// saves, a manual-page converter one of its own) and xml declarations, in
// any order. Qt's own test passes over an xml declaration only first and
// refuses a comment, though Qt's parser reads the page after it as it reads
// any other.
bool isRichText(const QString& text)
{
    qsizetype at = 0;
    for (;;) {
        while (at < text.size() && text.at(at).isSpace())
            ++at;
        const QStringView rest = QStringView(text).mid(at);
        qsizetype end = -1;
        if (rest.startsWith(u"<!--")) {
            end = text.indexOf(QLatin1String("-->"), at + 4); // where Qt's parser ends a comment
            if (end >= 0)
                end += 3;
        } else if (rest.startsWith(QLatin1String("<?xml"), Qt::CaseInsensitive)) {
            end = text.indexOf(QLatin1String("?>"), at + 5);
            if (end >= 0)
                end += 2;
        }
        if (end < 0)
            break; // no such part, or one never closed
        at = end;
    }
    return Qt::mightBeRichText(at == 0 ? text : text.mid(at));
}

const QRegularExpression& vshiftMeta()
{
    static const QRegularExpression re(
        QStringLiteral(R"(<meta\s+name\s*=\s*["']kestrova-vshift["']\s+content\s*=\s*["'](-?\d+)["'])"),
        QRegularExpression::CaseInsensitiveOption);
    return re;
}

} // namespace

// ---- the zone document and what it names -------------------------------------------------

ZoneTextDocument::ZoneTextDocument(QObject* parent) : QTextDocument(parent) { forgetResources(); }

void ZoneTextDocument::forgetResources()
{
    m_pictures.clear();
    m_styleSheets.clear();
    m_bytesLeft = kMaxResourceBytes;
    m_decodeUnitsLeft = kMaxPictureDecodeUnits;
    m_nesting = ElementNesting();
    m_styleWorkLeft = kMaxStyleSheetWork;
    m_boundsCut.clear();
}

void ZoneTextDocument::holdStyleSheets(const ElementNesting& nesting, qint64 workLeft)
{
    m_nesting = nesting;
    m_styleWorkLeft = workLeft;
}

QString ZoneTextDocument::localPath(const QUrl& name) const
{
    QUrl url = name;
    if (url.scheme().isEmpty())
        url.setScheme(QStringLiteral("file"));
    if (!url.isLocalFile())
        return QString();
    QString path = url.toLocalFile(); // without query and fragment
    if (path.isEmpty())
        return QString();
    if (QDir::isRelativePath(path)) {
        if (m_folder.isEmpty())
            return QString();
        path = QDir(m_folder).absoluteFilePath(path);
    }
    // One name for one file: links and "." and ".." resolved.
    const QString canonical = QFileInfo(path).canonicalFilePath();
    return canonical.isEmpty() ? QDir::cleanPath(path) : canonical;
}

QByteArray ZoneTextDocument::readWithinBudget(const QUrl& name, const QString& path)
{
    // With the bounds off, each file is still read only whole and no larger
    // than all of them may be with the bounds on.
    const qint64 left = m_bounds == TextBounds::On ? m_bytesLeft : kMaxResourceBytes;
    auto tooLarge = [this] {
        noteBoundsCut(ktr("Pictures and style sheets too large to read in time were left out."));
        return QByteArray();
    };
    QByteArray bytes;
    if (isDataUrl(name)) {
        bytes = dataUrlBytes(name);
    } else if (path.isEmpty() || !readRegularFile(path, left, bytes)) {
        const QFileInfo info(path);
        if (m_bounds == TextBounds::On && !path.isEmpty() && info.isFile() && info.size() > left)
            return tooLarge();
        return QByteArray();
    }
    if (bytes.size() > left)
        return tooLarge();
    if (m_bounds == TextBounds::On)
        m_bytesLeft -= bytes.size();
    return bytes;
}

QVariant ZoneTextDocument::picture(const QUrl& name)
{
    // Read once for every file (or data: URL), decoded once for every content.
    const bool data = isDataUrl(name);
    const QString path = data ? QString() : localPath(name);
    const QString source = data ? QString() : QStringLiteral("file ") + path;
    if (const auto it = m_pictures.constFind(source); !data && it != m_pictures.constEnd())
        return *it;
    const QByteArray bytes = readWithinBudget(name, path);
    const QString content = QStringLiteral("bytes ")
                            + QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Sha1).toHex());
    if (const auto it = m_pictures.constFind(content); it != m_pictures.constEnd()) {
        if (!source.isEmpty())
            m_pictures.insert(source, *it);
        return *it;
    }
    bool tooLarge = false;
    QImage image = decodePicture(bytes, m_decodeUnitsLeft, m_bounds, &tooLarge);
    if (tooLarge)
        noteBoundsCut(ktr("Pictures too large to decode in time were left out."));
    if (image.isNull())
        image = leftOutPicture();
    QVariant resource;
    // Pictures are drawn from pixmaps on the window's thread, as Qt keeps them.
    if (qobject_cast<QGuiApplication*>(QCoreApplication::instance())
        && QThread::currentThread() == QCoreApplication::instance()->thread())
        resource = QPixmap::fromImage(std::move(image));
    else
        resource = image;
    m_pictures.insert(content, resource);
    if (!source.isEmpty())
        m_pictures.insert(source, resource);
    return resource;
}

QByteArray ZoneTextDocument::styleSheet(const QUrl& name)
{
    // A file is read once; a data: URL carries its own bytes.
    if (isDataUrl(name))
        return readWithinBudget(name, QString());
    const QString path = localPath(name);
    if (const auto it = m_styleSheets.constFind(path); it != m_styleSheets.constEnd())
        return *it;
    const QByteArray bytes = readWithinBudget(name, path);
    m_styleSheets.insert(path, bytes);
    return bytes;
}

QVariant ZoneTextDocument::loadResource(int type, const QUrl& name)
{
    if (type == ImageResource) {
        const QString key = QStringLiteral("name ") + name.toString();
        if (const auto it = m_pictures.constFind(key); it != m_pictures.constEnd())
            return *it;
        const QVariant resource = picture(name);
        m_pictures.insert(key, resource);
        return resource;
    }
    if (type == StyleSheetResource) {
        // Parsed again every time it is asked for: its work counts every time.
        const QByteArray sheet = styleSheet(name);
        if (m_bounds == TextBounds::Off)
            return sheet;
        const qint64 work = m_nesting.styleWork(sheet, m_styleWorkLeft);
        if (work > m_styleWorkLeft) {
            noteBoundsCut(ktr("Style sheets that would take too long to apply were left out."));
            return QByteArray();
        }
        m_styleWorkLeft -= work;
        return sheet;
    }
    return QByteArray(); // nothing else is read for a zone
}

// ---- loading and saving ------------------------------------------------------------------

bool ReadZoneTextFile(const QString& path, QByteArray& data)
{
    return readRegularFile(path, kMaxZoneFileBytes, data);
}

void PrepareZoneDocument(QTextDocument& doc)
{
    if (auto* zone = dynamic_cast<ZoneTextDocument*>(&doc))
        zone->forgetResources();
    doc.clear();
    doc.setUndoRedoEnabled(false);
    doc.setDocumentMargin(0);
    doc.setDefaultFont(defaultZoneFont(12));
    QTextOption option = doc.defaultTextOption();
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    doc.setDefaultTextOption(option);
    doc.setDefaultStyleSheet(QString());
    SetDocumentVShift(doc, 0);
}

void MakeNilDocument(QTextDocument& doc)
{
    PrepareZoneDocument(doc);
    QTextCharFormat format;
    format.setFont(defaultZoneFont(9));
    format.setForeground(QColor(255, 0, 0));
    QTextCursor cursor(&doc);
    cursor.setBlockCharFormat(format);
    cursor.insertText(QStringLiteral("NIL"), format);
}

QByteArray ZoneRichTextBytes(const QTextDocument& doc)
{
    QString html = RichTextHtml(doc);
    const QString meta = QStringLiteral("<meta name=\"kestrova-vshift\" content=\"%1\" />").arg(DocumentVShift(doc));
    const qsizetype head = html.indexOf(QStringLiteral("<head>"), 0, Qt::CaseInsensitive);
    if (head >= 0)
        html.insert(head + 6, meta);
    else
        html.prepend(meta);
    return html.toUtf8();
}

bool SaveZoneRichText(const QTextDocument& doc, const QString& path, QString* error)
{
    return writeFileAtomic(path, ZoneRichTextBytes(doc), error);
}

namespace {

void noteNesting(ZoneTextDocument& doc, const ElementNesting& nesting)
{
    if (nesting.nestingHeld)
        doc.noteBoundsCut(ktr("Elements nested too deep to lay out in time lost their formatting; their text stays."));
    if (nesting.picturesHeld)
        doc.noteBoundsCut(ktr("Pictures too many for their paragraph to lay out in time were left out."));
}

// Gives the document rich text whose elements nest as `nesting` says (what
// HoldElementNesting made of it), with its style sheets (those of style
// elements, and those it links and imports as they are read) held to what
// the parser does in bounded time.
void setBoundedHtml(ZoneTextDocument& doc, const QString& html, const ElementNesting& nesting)
{
    qint64 workLeft = kMaxStyleSheetWork;
    bool held = false;
    const QString bounded = HoldStyleSheets(html, nesting, workLeft, &held);
    if (held)
        doc.noteBoundsCut(ktr("Style sheets that would take too long to apply were left out."));
    doc.holdStyleSheets(nesting, workLeft);
    doc.setHtml(bounded);
}

// The bounds of a document loaded by any reader: sizes, then (where it
// wraps) long words, then its height laid out at `width` (0: not known).
void boundLoadedDocument(ZoneTextDocument& doc, bool wraps, bool sizes, int width)
{
    SizesHeld held;
    if (sizes && ClampLayoutSizes(doc, &held)) {
        if (held.smaller)
            doc.noteBoundsCut(ktr("Sizes too large to lay out (spacing, indents, line heights, fonts or pictures) "
                                  "were made smaller."));
        if (held.raised)
            doc.noteBoundsCut(ktr("Letters too small to lay out in time were made larger."));
    }
    if (wraps && BreakLongWords(doc))
        doc.noteBoundsCut(ktr("Words too long to lay out in time were given places to break."));
    if (HoldLayoutHeight(doc, wraps, width))
        doc.noteBoundsCut(ktr("The end of the text, too long for the layout to hold, was left out."));
    if (HoldPictureRows(doc))
        doc.noteBoundsCut(ktr("Pictures drawn too tall to send in time were left out."));
}

bool readRichText(const QByteArray& bytes, ZoneTextDocument& doc, bool wraps, int width)
{
    const QString html = decodeRichText(bytes);
    if (!isRichText(html))
        return false;
    const LayoutHeld held(doc);
    PrepareZoneDocument(doc);
    const QRegularExpressionMatch m = vshiftMeta().match(html);
    SetDocumentVShift(doc, m.hasMatch() ? m.captured(1).toInt() : 0);
    if (doc.bounds() == TextBounds::Off) {
        doc.setHtml(html);
        return true;
    }
    // A damaged or hostile file must not hang the parser nor the layout:
    // the nesting of elements and the pictures of paragraphs are held
    // before the parser sees them, as are tables whose grids the parser
    // itself would take too long to build (when they were read as it builds
    // them). Whether tables make the layout too much work is decided on what
    // the parser built: then the document's own tables are flattened into
    // their text. Flattening can leave elements open longer, so the nesting
    // is held again on what the parser gets.
    ElementNesting nesting;
    QString bounded = HoldElementNesting(html, &nesting);
    noteNesting(doc, nesting);
    if (const TableShapes read = ReadTableShapes(bounded); read.followed && !read.parseWithinLimits()) {
        bounded = HoldElementNesting(FlattenTables(bounded), &nesting);
        doc.noteBoundsCut(ktr("Tables too large to lay out in time are shown as their text."));
        noteNesting(doc, nesting);
    }
    setBoundedHtml(doc, bounded, nesting);
    if (!DocumentTableShapes(doc).withinLimits()) {
        // The parser's own rich text of what it built, which our reader follows.
        bounded = HoldElementNesting(FlattenTables(doc.toHtml()), &nesting);
        doc.noteBoundsCut(ktr("Tables too large to lay out in time are shown as their text."));
        noteNesting(doc, nesting);
        setBoundedHtml(doc, bounded, nesting);
    }
    boundLoadedDocument(doc, wraps, true, width);
    return true;
}

} // namespace

bool ReadZoneRichText(const QByteArray& bytes, ZoneTextDocument& doc)
{
    return readRichText(bytes, doc, doc.laidOutWraps(), doc.laidOutWidth());
}

bool LoadZoneTextDocument(ZoneTextDocument& doc, const QString& path, int fileStyle, int showStyle, int width)
{
    const LayoutHeld held(doc);
    PrepareZoneDocument(doc);
    // What the file names is looked for beside it.
    doc.setFileFolder(path.isEmpty() ? QString() : QFileInfo(path).absolutePath());
    // Only our rich text shown as one running line is not wrapped: ".rtf"
    // and ".txt" are wrapped at the zone's width in every rendering.
    const bool richText = fileStyle == FileStyleTxtf || fileStyle == FileStyleTxts;
    doc.setLaidOutAt(width, !(richText && showStyle == 1));
    QByteArray data;
    bool loaded = false;
    switch (fileStyle) {
    case FileStyleTxtf:
    case FileStyleTxts:
        loaded = ReadZoneTextFile(path, data) && ReadZoneRichText(data, doc);
        if (loaded && showStyle == 1) {
            // One running line: paragraphs are not wrapped.
            QTextOption option = doc.defaultTextOption();
            option.setWrapMode(QTextOption::NoWrap);
            doc.setDefaultTextOption(option);
        }
        break;
    case FileStyleRtf: {
        QStringList cut;
        loaded = ReadZoneTextFile(path, data) && LooksLikeRtf(data) && ImportRtf(data, doc, doc.bounds(), &cut);
        for (const QString& what : std::as_const(cut))
            doc.noteBoundsCut(what);
        if (loaded && doc.bounds() == TextBounds::On)
            boundLoadedDocument(doc, true, false, width);
        break;
    }
    case FileStyleTxt:
        if (ReadZoneTextFile(path, data)) {
            QString text = decodeTextFile(data);
            text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
            text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
            doc.setPlainText(text);
            loaded = true;
            if (doc.bounds() == TextBounds::On)
                boundLoadedDocument(doc, true, false, width);
        }
        break;
    default:
        break;
    }
    if (!loaded)
        MakeNilDocument(doc);
    return loaded;
}

} // namespace kestrova
