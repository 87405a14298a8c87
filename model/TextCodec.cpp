#include "model/TextCodec.h"

#include <QStringDecoder>
#include <QStringEncoder>

namespace kestrova {

QByteArray toAnsi(const QString& text)
{
    QByteArray out;
    out.reserve(text.size() * 2);
    QStringEncoder enc("GBK", QStringConverter::Flag::Stateless);
    // Encode per code point so an unencodable one becomes exactly one '?'.
    for (qsizetype i = 0; i < text.size();) {
        qsizetype len = (text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) ? 2 : 1;
        QStringView cp = QStringView(text).mid(i, len);
        i += len;
        if (cp.size() == 1 && cp[0].unicode() < 0x80) {
            out.append(char(cp[0].unicode()));
            continue;
        }
        QByteArray b = enc.isValid() ? QByteArray(enc.encode(cp)) : QByteArray();
        if (b.isEmpty() || enc.hasError() || b == "?" || (b.size() == 1 && (unsigned char)b[0] == 0x1A)) {
            out.append('?');
            enc.resetState();
        } else {
            out.append(b);
        }
    }
    return out;
}

QString fromAnsi(const QByteArray& bytes)
{
    QStringDecoder dec("GBK");
    if (!dec.isValid())
        return QString::fromLatin1(bytes);
    return dec.decode(bytes);
}

namespace {

enum class FileEncoding { Utf16LE, Utf16BE, Utf8, Gbk };

// The text in that encoding, the bytes read as a whole: a sequence that is
// not text there, also one cut short at the end, is not kept for later (it
// becomes U+FFFD or is left out, which the check for loss then tells).
QString decodeAs(QByteArrayView bytes, FileEncoding encoding)
{
    switch (encoding) {
    case FileEncoding::Utf16LE:
        return QStringDecoder(QStringConverter::Utf16LE, QStringConverter::Flag::Stateless).decode(bytes);
    case FileEncoding::Utf16BE:
        return QStringDecoder(QStringConverter::Utf16BE, QStringConverter::Flag::Stateless).decode(bytes);
    case FileEncoding::Utf8:
        return QStringDecoder(QStringConverter::Utf8, QStringConverter::Flag::Stateless).decode(bytes);
    case FileEncoding::Gbk:
        break;
    }
    QStringDecoder gbk("GBK", QStringConverter::Flag::Stateless);
    return gbk.isValid() ? QString(gbk.decode(bytes)) : QString::fromLatin1(bytes);
}

QByteArray encodeAs(const QString& text, FileEncoding encoding)
{
    switch (encoding) {
    case FileEncoding::Utf16LE:
        return QStringEncoder(QStringConverter::Utf16LE, QStringConverter::Flag::Stateless).encode(text);
    case FileEncoding::Utf16BE:
        return QStringEncoder(QStringConverter::Utf16BE, QStringConverter::Flag::Stateless).encode(text);
    case FileEncoding::Utf8:
        return text.toUtf8();
    case FileEncoding::Gbk:
        break;
    }
    QStringEncoder gbk("GBK", QStringConverter::Flag::Stateless);
    return gbk.isValid() ? QByteArray(gbk.encode(text)) : text.toLatin1();
}

} // namespace

QString decodeTextFile(const QByteArray& bytes, bool* lossless)
{
    const auto at = [&bytes](qsizetype i) { return i < bytes.size() ? uchar(bytes[i]) : 0; };
    FileEncoding encoding = FileEncoding::Gbk;
    qsizetype mark = 0;
    if (at(0) == 0xFF && at(1) == 0xFE) {
        encoding = FileEncoding::Utf16LE;
        mark = 2;
    } else if (at(0) == 0xFE && at(1) == 0xFF) {
        encoding = FileEncoding::Utf16BE;
        mark = 2;
    } else if (at(0) == 0xEF && at(1) == 0xBB && at(2) == 0xBF) {
        encoding = FileEncoding::Utf8;
        mark = 3;
    } else {
        // Without a mark: text that is UTF-8 as a whole is UTF-8, and read
        // without an error it is read without loss.
        QStringDecoder utf8(QStringConverter::Utf8, QStringConverter::Flag::Stateless);
        QString text = utf8.decode(bytes);
        if (!utf8.hasError()) {
            if (lossless)
                *lossless = true;
            return text;
        }
    }
    const QByteArrayView body = QByteArrayView(bytes).sliced(mark);
    const QString text = decodeAs(body, encoding);
    if (lossless)
        *lossless = encodeAs(text, encoding) == body;
    return text;
}

} // namespace kestrova
