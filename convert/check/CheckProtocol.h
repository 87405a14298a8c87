#pragma once
// What the program and its text checker say to each other over their
// socket: frames of a u32 length (little-endian) and a payload whose first
// byte tells its kind, the rest written with QDataStream.
//   'Y'  the checker is ready
//   'Q'  a file to check: bytes, folder, file style, show style, width
//   'A'  the checker has the whole request and starts on the file
//   'N'  a file the checker looked for while reading it: path, whether it
//        is there, size, modification time (ns) and inode
//   'S'  the checker starts on a picture (reading its bytes, decoding them)
//   'P'  a picture decoded: the SHA-1 of its bytes, width, height, format,
//        bytes per line and pixels (a null picture: width and height 0)
//   'T'  the picture is done: the CPU time (ns) the work on it took
//   'D'  the file was read and laid out
#include <QByteArray>
#include <QDataStream>
#include <QFile>
#include <QColorSpace>
#include <QImage>
#include <QIODevice>
#include <QString>

#include <cstring>

#include <sys/stat.h>

namespace kestrova::check {

inline constexpr char kReady = 'Y';
inline constexpr char kRequest = 'Q';
inline constexpr char kAccepted = 'A';
inline constexpr char kNamed = 'N';
inline constexpr char kDecoding = 'S';
inline constexpr char kPicture = 'P';
inline constexpr char kPictureDone = 'T';
inline constexpr char kDone = 'D';

// The exit code of a checker that ran out of memory under its limit.
inline constexpr int kOutOfMemoryExit = 86;

// A frame of this kind whose payload `write` writes.
template <typename Write>
QByteArray frame(char kind, Write write)
{
    QByteArray payload;
    payload.append(kind);
    {
        QDataStream out(&payload, QIODevice::WriteOnly | QIODevice::Append);
        out.setVersion(QDataStream::Qt_6_4);
        write(out);
    }
    QByteArray f(4, '\0');
    const quint32 n = quint32(payload.size());
    for (int i = 0; i < 4; ++i)
        f[i] = char((n >> (8 * i)) & 0xFF);
    return f + payload;
}

inline QByteArray frame(char kind)
{
    return frame(kind, [](QDataStream&) {});
}

// Takes the first whole frame off the front of buffer into payload; false
// while none is whole yet.
inline bool takeFrame(QByteArray& buffer, QByteArray& payload)
{
    if (buffer.size() < 4)
        return false;
    quint32 n = 0;
    for (int i = 0; i < 4; ++i)
        n |= quint32(quint8(buffer[i])) << (8 * i);
    if (quint64(buffer.size()) < 4ull + n)
        return false;
    payload = buffer.mid(4, n);
    buffer.remove(0, 4 + n);
    return true;
}

// Reads the fields of a payload, in order.
template <typename... Fields>
void readPayload(const QByteArray& payload, Fields&... fields)
{
    QDataStream in(payload.mid(1));
    in.setVersion(QDataStream::Qt_6_4);
    (in >> ... >> fields);
}

// What a named file is, as far as telling a changed one goes.
struct NamedFile {
    QString path;
    bool exists = false;
    qint64 size = 0;
    qint64 modifiedNs = 0;
    quint64 inode = 0;

    static NamedFile of(const QString& path)
    {
        NamedFile f;
        f.path = path;
        struct stat st;
        std::memset(&st, 0, sizeof st);
        if (::stat(QFile::encodeName(path).constData(), &st) == 0) {
            f.exists = true;
            f.size = qint64(st.st_size);
            f.modifiedNs = qint64(st.st_mtim.tv_sec) * 1'000'000'000 + st.st_mtim.tv_nsec;
            f.inode = quint64(st.st_ino);
        }
        return f;
    }
    bool operator==(const NamedFile&) const = default;
};

inline QDataStream& operator<<(QDataStream& out, const NamedFile& f)
{
    return out << f.path << f.exists << f.size << f.modifiedNs << f.inode;
}
inline QDataStream& operator>>(QDataStream& in, NamedFile& f)
{
    return in >> f.path >> f.exists >> f.size >> f.modifiedNs >> f.inode;
}

} // namespace kestrova::check

namespace kestrova::check {

// A decoded picture as a frame: its pixels as they are in memory, with what
// gives them their colours and size (the colour table of a picture of
// indexed colours, its colour space, its pixel ratio and resolution).
inline QByteArray pictureFrame(const QByteArray& sha1, const QImage& picture)
{
    return frame(kPicture, [&](QDataStream& s) {
        s << sha1 << qint32(picture.width()) << qint32(picture.height()) << qint32(picture.format())
          << qint64(picture.bytesPerLine())
          << QByteArray::fromRawData(reinterpret_cast<const char*>(picture.constBits()),
                                     picture.isNull() ? 0 : qsizetype(picture.sizeInBytes()))
          << picture.colorTable() << picture.colorSpace().iccProfile() << picture.devicePixelRatio()
          << qint32(picture.dotsPerMeterX()) << qint32(picture.dotsPerMeterY());
    });
}

// The picture of such a frame; false where the frame is not whole.
inline bool readPictureFrame(const QByteArray& payload, QByteArray& sha1, QImage& picture)
{
    qint32 width = 0, height = 0, format = 0, dotsX = 0, dotsY = 0;
    qint64 bytesPerLine = 0;
    QByteArray pixels, icc;
    QList<QRgb> colours;
    qreal ratio = 1;
    readPayload(payload, sha1, width, height, format, bytesPerLine, pixels, colours, icc, ratio, dotsX, dotsY);
    picture = QImage();
    if (width <= 0 || height <= 0)
        return true;
    if (format <= QImage::Format_Invalid || format >= QImage::NImageFormats || bytesPerLine <= 0 || !(ratio > 0))
        return false;
    QImage made(width, height, QImage::Format(format));
    if (made.isNull() || made.bytesPerLine() != bytesPerLine || made.sizeInBytes() != pixels.size())
        return false;
    std::memcpy(made.bits(), pixels.constData(), size_t(pixels.size()));
    made.setColorTable(colours);
    if (!icc.isEmpty())
        made.setColorSpace(QColorSpace::fromIccProfile(icc));
    made.setDevicePixelRatio(ratio);
    made.setDotsPerMeterX(dotsX);
    made.setDotsPerMeterY(dotsY);
    picture = std::move(made);
    return true;
}

} // namespace kestrova::check
