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

static bool hasBom(const QByteArray& b, QString& out)
{
    if (b.size() >= 2 && (unsigned char)b[0] == 0xFF && (unsigned char)b[1] == 0xFE) {
        QStringDecoder d(QStringConverter::Utf16LE);
        out = d.decode(b.mid(2));
        return true;
    }
    if (b.size() >= 2 && (unsigned char)b[0] == 0xFE && (unsigned char)b[1] == 0xFF) {
        QStringDecoder d(QStringConverter::Utf16BE);
        out = d.decode(b.mid(2));
        return true;
    }
    if (b.size() >= 3 && (unsigned char)b[0] == 0xEF && (unsigned char)b[1] == 0xBB && (unsigned char)b[2] == 0xBF) {
        out = QString::fromUtf8(b.mid(3));
        return true;
    }
    return false;
}

QString decodeTextFile(const QByteArray& bytes)
{
    QString out;
    if (hasBom(bytes, out))
        return out;
    QStringDecoder utf8(QStringConverter::Utf8);
    QString s = utf8.decode(bytes);
    if (!utf8.hasError())
        return s;
    return fromAnsi(bytes);
}

QString decodeZoneText(const QByteArray& bytes)
{
    QString out;
    if (hasBom(bytes, out))
        return out;
    return fromAnsi(bytes);
}

} // namespace kestrova
