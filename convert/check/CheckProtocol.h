#pragma once
// What the program and its text checker say to each other over their
// socket: frames of a u32 length (little-endian) and a payload whose first
// byte tells its kind, the rest written with QDataStream. The times the
// checker sends are readings of its own CPU clock (the process's, which the
// program reads too), so what it did is counted where it did it, however
// late the program reads the frame.
//   'Y'  the checker is ready
//   'Q'  a file to check: bytes, folder, file style, show style, width
//   'A'  the checker has the whole request and starts on the file: its CPU clock
//   'N'  a name the text looked a file up by: the name as written (made
//        absolute), what it led to, whether that is there, its device,
//        inode, size and modification time (ns)
//   'S'  the checker starts on a picture (reading its bytes, decoding them): its CPU clock
//   'P'  a picture decoded: what it is known by (PictureKeyOfFile or
//        PictureKeyOfBytes, ZoneText.h), width, height, format,
//        bytes per line, whether pixels follow, colour table, colour space,
//        pixel ratio and resolution (a null picture: width and height 0).
//        Its pixels are not in the frame: they come in shared memory (a
//        memfd sealed against shrinking, which the checker decoded them
//        into) passed with the frame's first byte (SCM_RIGHTS), and the
//        program maps it instead of copying them.
//   'T'  the picture is done: the checker's CPU clock
//   'D'  the file was read and laid out: the checker's CPU clock
#include <QByteArray>
#include <QSize>
#include <QDataStream>
#include <QImage>
#include <QIODevice>
#include <QString>

#include <deque>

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
    QByteArray f(4, '\0');
    f.append(kind);
    {
        QDataStream out(&f, QIODevice::WriteOnly | QIODevice::Append);
        out.setVersion(QDataStream::Qt_6_4);
        write(out);
    }
    const quint32 n = quint32(f.size() - 4);
    for (int i = 0; i < 4; ++i)
        f[i] = char((n >> (8 * i)) & 0xFF);
    return f;
}

inline QByteArray frame(char kind)
{
    return frame(kind, [](QDataStream&) {});
}

// What came over the socket and is not yet taken: whole frames are taken
// off its front without moving what follows them.
class FrameBuffer {
public:
    void append(const char* bytes, qsizetype n) { m_bytes.append(bytes, n); }
    // Takes the first whole frame into payload; false while none is whole.
    bool take(QByteArray& payload);
    void clear()
    {
        m_bytes.clear();
        m_at = 0;
    }

private:
    QByteArray m_bytes;
    qsizetype m_at = 0;
};

// Reads the fields of a payload, in order.
template <typename... Fields>
void readPayload(const QByteArray& payload, Fields&... fields)
{
    QDataStream in(QByteArray::fromRawData(payload.constData() + 1, payload.size() - 1));
    in.setVersion(QDataStream::Qt_6_4);
    (in >> ... >> fields);
}

// The CPU time the calling process has used, in nanoseconds.
qint64 OwnCpuNs();

// A name a text looked a file up by, and what it led to: enough to tell,
// later, that the name leads elsewhere (a link or a folder on its way
// pointed at another file) or that the file changed.
struct NamedFile {
    QString name;   // as written, made absolute
    QString target; // where it led: links, "." and ".." resolved (empty: nowhere)
    bool exists = false;
    quint64 device = 0;
    quint64 inode = 0;
    qint64 size = 0;
    qint64 modifiedNs = 0;

    // What the name leads to now.
    static NamedFile of(const QString& name);
    bool operator==(const NamedFile&) const = default;
};

QDataStream& operator<<(QDataStream& out, const NamedFile& f);
QDataStream& operator>>(QDataStream& in, NamedFile& f);

// Writes the whole of bytes to a blocking socket; with a descriptor to pass,
// it goes with the first byte. False when the socket is gone.
bool sendFrame(int socket, const QByteArray& bytes, int passFd = -1);

// Reads what a non-blocking socket holds into buffer, and the descriptors
// passed with it into fds, in the order they came. Returns false at the end
// of the stream or on an error other than "nothing more now".
bool receiveAvailable(int socket, FrameBuffer& buffer, std::deque<int>& fds);

// The checker's side of a decoded picture. SharedPicture: a picture of this
// size and format on a memfd mapped, for a decoder to decode into (null when
// none could be made). picturePixels: the memfd that holds the pixels of
// the picture, sealed against shrinking and growing, to pass and close: the
// one it was decoded into, or a copy (-1 for a null picture, or when none
// could be made: then the frame says no pixels follow, and the program
// decodes the picture itself). pictureFrame: the frame that goes with it.
QImage SharedPicture(const QSize& size, QImage::Format format);
int picturePixels(const QImage& picture);
QByteArray pictureFrame(const QByteArray& key, const QImage& picture, bool withPixels);

// The program's side: the picture of such a frame, its pixels mapped from
// the descriptor at the front of fds (taken off, and closed) where the frame
// says they follow. False where the frame or the memory does not hold what
// it says.
bool readPictureFrame(const QByteArray& payload, std::deque<int>& fds, QByteArray& key, QImage& picture);

} // namespace kestrova::check
