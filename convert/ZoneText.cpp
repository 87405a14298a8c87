#include "convert/ZoneText.h"

#include "convert/LayoutLimits.h"
#include "convert/RtfImport.h"
#include "convert/TextRender.h"
#include "model/FileUtil.h"
#include "model/TextCodec.h"

#include <QFileInfo>
#include <QFont>
#include <QRegularExpression>
#include <QStringDecoder>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextOption>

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

bool readZoneFile(const QString& path, QByteArray& data)
{
    const QFileInfo info(path);
    if (path.isEmpty() || !info.isFile() || info.size() > kMaxZoneFileBytes)
        return false;
    return readWholeFile(path, data);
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

const QRegularExpression& vshiftMeta()
{
    static const QRegularExpression re(
        QStringLiteral(R"(<meta\s+name\s*=\s*["']kestrova-vshift["']\s+content\s*=\s*["'](-?\d+)["'])"),
        QRegularExpression::CaseInsensitiveOption);
    return re;
}

} // namespace

void PrepareZoneDocument(QTextDocument& doc)
{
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
    QString html = doc.toHtml();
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

bool ReadZoneRichText(const QByteArray& bytes, QTextDocument& doc)
{
    const QString html = decodeRichText(bytes);
    if (!Qt::mightBeRichText(html))
        return false;
    PrepareZoneDocument(doc);
    // A damaged or hostile file must not hang the parser nor the layout.
    doc.setHtml(HoldTableSpans(html));
    ClampLayoutSizes(doc);
    const QRegularExpressionMatch m = vshiftMeta().match(html);
    SetDocumentVShift(doc, m.hasMatch() ? m.captured(1).toInt() : 0);
    return true;
}

bool LoadZoneTextDocument(QTextDocument& doc, const QString& path, int fileStyle, int showStyle)
{
    PrepareZoneDocument(doc);
    QByteArray data;
    bool loaded = false;
    switch (fileStyle) {
    case FileStyleTxtf:
    case FileStyleTxts:
        loaded = readZoneFile(path, data) && ReadZoneRichText(data, doc);
        if (loaded && showStyle == 1) {
            // One running line: paragraphs are not wrapped.
            QTextOption option = doc.defaultTextOption();
            option.setWrapMode(QTextOption::NoWrap);
            doc.setDefaultTextOption(option);
        }
        break;
    case FileStyleRtf:
        loaded = readZoneFile(path, data) && LooksLikeRtf(data) && ImportRtf(data, doc);
        break;
    case FileStyleTxt:
        if (readZoneFile(path, data)) {
            QString text = decodeTextFile(data);
            text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
            text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
            doc.setPlainText(text);
            loaded = true;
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
