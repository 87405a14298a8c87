#include "convert/ZoneText.h"

#include "convert/RichTextWriter.h"
#include "convert/RtfImport.h"
#include "convert/TextRender.h"
#include "convert/check/TextChecker.h"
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
#include <QScopeGuard>
#include <QUrl>

#include <optional>

namespace kestrova {

namespace {

// Zone files are small; anything larger than this is not one of them.
constexpr qint64 kMaxZoneFileBytes = 32ll * 1024 * 1024;
// Nor is a picture or a style sheet a zone file names larger than this (a
// grainy photograph of 12 megapixels saved as PNG is 20 to 30 MB).
constexpr qint64 kMaxNamedFileBytes = 64ll * 1024 * 1024;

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

// A picture of a kind zones show; a null image for anything else.
QImage decodePicture(const QByteArray& bytes)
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
    const QImage image = reader.read();
    if (image.isNull() || image.size() != size)
        return QImage();
    return image;
}

// While it lives, the document is not laid out: reading a file into a
// document that has a page size (the conversion's, an editor's) would lay
// out every change as it is read.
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

// What a picture that is not read draws: nothing (a null picture would make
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
    m_refusal.clear();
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

QByteArray ZoneTextDocument::readNamed(const QUrl& name, const QString& path)
{
    if (isDataUrl(name))
        return dataUrlBytes(name);
    if (path.isEmpty())
        return QByteArray();
    if (m_observer.namedFile)
        m_observer.namedFile(path);
    QByteArray bytes;
    if (!readRegularFile(path, kMaxNamedFileBytes, bytes))
        return QByteArray();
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
    if (m_observer.pictureBegins)
        m_observer.pictureBegins();
    const auto done = qScopeGuard([this] {
        if (m_observer.pictureDone)
            m_observer.pictureDone();
    });
    const QByteArray bytes = readNamed(name, path);
    const QByteArray sha1 = QCryptographicHash::hash(bytes, QCryptographicHash::Sha1);
    const QString content = QStringLiteral("bytes ") + QString::fromLatin1(sha1.toHex());
    if (const auto it = m_pictures.constFind(content); it != m_pictures.constEnd()) {
        const QVariant found = *it; // taken before the insertion, which may move what the hash holds
        if (!source.isEmpty())
            m_pictures.insert(source, found);
        return found;
    }
    // A checked text's pictures were decoded by the checker: the same bytes
    // are not decoded again.
    std::optional<QImage> checked;
    if (m_bounds == TextBounds::On)
        checked = TextChecker::shared().decodedPicture(sha1);
    QImage image;
    if (checked) {
        image = *checked;
    } else {
        image = decodePicture(bytes);
        if (m_observer.pictureDecoded)
            m_observer.pictureDecoded(sha1, image);
    }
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
        return readNamed(name, QString());
    const QString path = localPath(name);
    if (const auto it = m_styleSheets.constFind(path); it != m_styleSheets.constEnd())
        return *it;
    const QByteArray bytes = readNamed(name, path);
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
    if (type == StyleSheetResource)
        return styleSheet(name);
    return QByteArray(); // nothing else is read for a zone
}

// ---- loading and saving ------------------------------------------------------------------

bool ReadZoneTextFile(const QString& path, QByteArray& data)
{
    return readRegularFile(path, kMaxZoneFileBytes, data);
}

void WarmUpZoneTextLayout()
{
    ZoneTextDocument doc;
    doc.setBounds(TextBounds::Off);
    PrepareZoneDocument(doc);
    QTextCursor cursor(&doc);
    cursor.insertText(QStringLiteral(u"Aa 0123 \u00c4\u00e4\u0101\u0161 \u1ec7\u01b0 \u0416\u0436 \u0627\u0644\u0639"
                                     u"\u0631\u0628\u064a\u0629 \u05e2\u05d1 \u0e20\u0e32\u0e29\u0e32 \u4e2d\u6587"
                                     u"\u7e41\u9ad4 \u65e5\u672c\u8a9e\u3042\u30a2 \ud55c\uad6d\uc5b4 \u0939\u093f"
                                     u"\u0928\u094d\u0926\u0940 \u1781\u17d2\u1798\u17c2\u179a"));
    TextPageLayout layout(doc);
    layout.FormatDocumentPages(64, INT_MAX);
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

bool readRichText(const QByteArray& bytes, ZoneTextDocument& doc)
{
    const QString html = decodeRichText(bytes);
    if (!isRichText(html))
        return false;
    const LayoutHeld held(doc);
    PrepareZoneDocument(doc);
    const QRegularExpressionMatch m = vshiftMeta().match(html);
    SetDocumentVShift(doc, m.hasMatch() ? m.captured(1).toInt() : 0);
    doc.setHtml(html);
    return true;
}

bool isTextStyle(int fileStyle)
{
    return fileStyle == FileStyleTxtf || fileStyle == FileStyleTxts || fileStyle == FileStyleRtf
           || fileStyle == FileStyleTxt;
}

} // namespace

bool ReadZoneRichText(const QByteArray& bytes, ZoneTextDocument& doc)
{
    return readRichText(bytes, doc);
}

TextCheckRequest ZoneTextCheckRequest(const QByteArray& data, const QString& folder, int fileStyle, int showStyle,
                                      int width)
{
    const bool oneLine = (fileStyle == FileStyleTxtf || fileStyle == FileStyleTxts) && showStyle == 1;
    return TextCheckRequest{data, folder, fileStyle, oneLine ? 1 : 0, width};
}

bool CheckZoneText(const QByteArray& data, const QString& folder, int fileStyle, int showStyle, int width,
                   QString* refusal)
{
    TextChecker& checker = TextChecker::shared();
    const TextCheckAnswer answer = checker.check(ZoneTextCheckRequest(data, folder, fileStyle, showStyle, width));
    if (refusal)
        *refusal = TextCheckRefusal(answer, checker.limits());
    return answer.passed();
}

bool LoadZoneTextBytes(ZoneTextDocument& doc, const QByteArray& data, const QString& folder, int fileStyle,
                       int showStyle, int width)
{
    const LayoutHeld held(doc);
    PrepareZoneDocument(doc);
    doc.setFileFolder(folder);
    // Only our rich text shown as one running line is not wrapped: ".rtf"
    // and ".txt" are wrapped at the zone's width in every rendering.
    const bool richText = fileStyle == FileStyleTxtf || fileStyle == FileStyleTxts;
    doc.setLaidOutAt(width, !(richText && showStyle == 1));
    if (doc.bounds() == TextBounds::On && isTextStyle(fileStyle)) {
        QString refusal;
        if (!CheckZoneText(data, folder, fileStyle, showStyle, width, &refusal)) {
            doc.setRefusal(refusal);
            return false;
        }
    }
    bool loaded = false;
    switch (fileStyle) {
    case FileStyleTxtf:
    case FileStyleTxts:
        loaded = ReadZoneRichText(data, doc);
        if (loaded && showStyle == 1) {
            // One running line: paragraphs are not wrapped.
            QTextOption option = doc.defaultTextOption();
            option.setWrapMode(QTextOption::NoWrap);
            doc.setDefaultTextOption(option);
        }
        break;
    case FileStyleRtf:
        loaded = LooksLikeRtf(data) && ImportRtf(data, doc);
        break;
    case FileStyleTxt: {
        QString text = decodeTextFile(data);
        text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
        text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
        doc.setPlainText(text);
        loaded = true;
        break;
    }
    default:
        break;
    }
    if (!loaded)
        MakeNilDocument(doc);
    return loaded;
}

bool LoadZoneTextDocument(ZoneTextDocument& doc, const QString& path, int fileStyle, int showStyle, int width)
{
    // What the file names is looked for beside it.
    const QString folder = path.isEmpty() ? QString() : QFileInfo(path).absolutePath();
    QByteArray data;
    if (!ReadZoneTextFile(path, data)) {
        const LayoutHeld held(doc);
        MakeNilDocument(doc);
        doc.setFileFolder(folder);
        return false;
    }
    return LoadZoneTextBytes(doc, data, folder, fileStyle, showStyle, width);
}

} // namespace kestrova
