/*
 * Writes and reads zone text files. Writing first turns every kind of line break into "\n", then
 * into CR LF, and stores each UTF-16 code unit low byte first after an FF FE mark. Reading goes
 * through decodeTextFile and turns the breaks back into "\n", so a text read and written again
 * keeps its lines.
 */
#include "model/ZoneTextFile.h"

#include "model/FileUtil.h"
#include "model/TextCodec.h"

#include <QDir>
#include <QFileInfo>

#include <cerrno>
#include <cstring>

namespace kestrova {

namespace {

// Every kind of line break as "\n".
QString withNewLines(QString text)
{
    // CR LF must go before the lone CR; the other order would turn one CR LF into two breaks.
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    text.replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
    text.replace(QChar::LineSeparator, QLatin1Char('\n'));
    return text;
}

} // namespace

QByteArray EncodeZoneTextFile(const QString& text)
{
    // e.g. "a\rb" becomes "a\nb", then "a\r\nb".
    const QString lines = withNewLines(text).replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
    QByteArray out("\xFF\xFE", 2);
    out.reserve(2 + lines.size() * 2);
    for (const QChar c : lines) {
        // Surrogate pairs are written as their two code units, so the bytes are plain UTF-16
        // little-endian.
        out.append(char(c.unicode() & 0xFF));
        out.append(char(c.unicode() >> 8));
    }
    return out;
}

QString DecodeZoneTextFile(const QByteArray& bytes, bool* lossless)
{
    return withNewLines(decodeTextFile(bytes, lossless));
}

bool ReadZoneTextFile(const QString& path, QString& text, QString* error, bool* lossless)
{
    // A folder is refused with the EISDIR message rather than being read.
    if (QFileInfo(path).isDir()) {
        if (error)
            *error = QString::fromLocal8Bit(std::strerror(EISDIR));
        return false;
    }
    QByteArray bytes;
    if (!readWholeFile(path, bytes, error))
        return false;
    text = DecodeZoneTextFile(bytes, lossless);
    return true;
}

bool WriteZoneTextFile(const QString& path, const QString& text, QString* error)
{
    const QFileInfo info(path);
    if (!info.absoluteDir().exists() && !QDir().mkpath(info.absolutePath())) {
        if (error)
            *error = QString::fromLocal8Bit(std::strerror(errno ? errno : EACCES));
        return false;
    }
    return writeFileAtomic(path, EncodeZoneTextFile(text), error);
}

} // namespace kestrova
