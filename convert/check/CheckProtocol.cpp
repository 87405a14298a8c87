/*
 * Carries the checker's messages over a local socket as length-prefixed frames, with file
 * descriptors passed beside them, and moves decoded pictures between processes as sealed memfds
 * instead of as bytes in a frame. The sending side decodes into memory from SharedPicture, or
 * copies into a new memfd, and picturePixels seals it. The fd goes with sendFrame's passFd next to
 * a pictureFrame whose pixel flag is set. The receiving side gathers fds in order with
 * receiveAvailable, and readPictureFrame takes the front one for each frame that says it has
 * pixels and maps it privately. sharedPixels is the state shared by SharedPicture, picturePixels
 * and unmapPixels, and it decides which of them closes each memfd.
 */
#include "convert/check/CheckProtocol.h"

#include <QColorSpace>
#include <QFile>
#include <QFileInfo>
#include <QHash>

#include <cerrno>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <sys/mman.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

namespace kestrova::check {

// The first 4 bytes at m_at hold the payload length, least significant byte first. While fewer
// bytes than that have arrived, nothing is consumed and false is returned. Example: 05 00 00 00
// followed by five bytes gives n = 5, and m_at moves on by 9.
bool FrameBuffer::take(QByteArray& payload)
{
    const qsizetype have = m_bytes.size() - m_at;
    if (have < 4)
        return false;
    quint32 n = 0;
    for (int i = 0; i < 4; ++i)
        n |= quint32(quint8(m_bytes[m_at + i])) << (8 * i);
    // Compared as 64-bit, so a length near 2^32 cannot wrap the sum.
    if (quint64(have) < 4ull + n)
        return false;
    payload = QByteArray(m_bytes.constData() + m_at + 4, qsizetype(n));
    m_at += 4 + qsizetype(n);
    if (m_at == m_bytes.size()) {
        m_bytes.clear();
        m_at = 0;
    } else if (m_at >= (1 << 20) && m_at >= m_bytes.size() / 2) {
        // What is taken goes once it is most of the buffer: each byte moves
        // at most once more.
        m_bytes.remove(0, m_at);
        m_at = 0;
    }
    return true;
}

// CPU time of the whole process in nanoseconds, or 0 when it cannot be read. Example: 2 s and 500
// ns give 2'000'000'500.
qint64 OwnCpuNs()
{
    timespec ts;
    if (::clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &ts) != 0)
        return 0;
    return qint64(ts.tv_sec) * 1'000'000'000 + ts.tv_nsec;
}

// The target is the name with links resolved. When that is empty, the name leads nowhere and
// exists stays false. Device, inode, size and modification time are taken so that a file replaced
// or changed on disk compares as different.
NamedFile NamedFile::of(const QString& name)
{
    NamedFile f;
    f.name = name;
    f.target = QFileInfo(name).canonicalFilePath();
    if (f.target.isEmpty())
        return f;
    struct stat st;
    std::memset(&st, 0, sizeof st);
    if (::stat(QFile::encodeName(f.target).constData(), &st) == 0) {
        f.exists = true;
        f.device = quint64(st.st_dev);
        f.inode = quint64(st.st_ino);
        f.size = qint64(st.st_size);
        f.modifiedNs = qint64(st.st_mtim.tv_sec) * 1'000'000'000 + st.st_mtim.tv_nsec;
    }
    return f;
}

// The fields are written in the order operator>> reads them, and the two must change together.
QDataStream& operator<<(QDataStream& out, const NamedFile& f)
{
    return out << f.name << f.target << f.exists << f.device << f.inode << f.size << f.modifiedNs;
}

QDataStream& operator>>(QDataStream& in, NamedFile& f)
{
    return in >> f.name >> f.target >> f.exists >> f.device >> f.inode >> f.size >> f.modifiedNs;
}

// Keeps sending until every byte is out. The fd rides only with the first sendmsg, so it arrives
// with the start of the frame. MSG_NOSIGNAL makes a closed peer return an error instead of raising
// SIGPIPE. Interrupted calls are retried, and an error or a zero send gives false.
bool sendFrame(int socket, const QByteArray& bytes, int passFd)
{
    qsizetype at = 0;
    while (at < bytes.size()) {
        iovec iov{const_cast<char*>(bytes.constData() + at), size_t(bytes.size() - at)};
        msghdr msg{};
        msg.msg_iov = &iov;
        msg.msg_iovlen = 1;
        alignas(cmsghdr) char control[CMSG_SPACE(sizeof(int))];
        if (at == 0 && passFd >= 0) {
            std::memset(control, 0, sizeof control);
            msg.msg_control = control;
            msg.msg_controllen = sizeof control;
            cmsghdr* c = CMSG_FIRSTHDR(&msg);
            c->cmsg_level = SOL_SOCKET;
            c->cmsg_type = SCM_RIGHTS;
            c->cmsg_len = CMSG_LEN(sizeof(int));
            std::memcpy(CMSG_DATA(c), &passFd, sizeof(int));
        }
        const ssize_t n = ::sendmsg(socket, &msg, MSG_NOSIGNAL);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        at += n;
    }
    return true;
}

// Reads until the socket has nothing more for now (EAGAIN or EWOULDBLOCK), which returns true. A
// closed peer or any other error returns false. Fds from a message are queued before the
// end-of-stream check, so fds sent with the last bytes are not lost.
bool receiveAvailable(int socket, FrameBuffer& buffer, std::deque<int>& fds)
{
    char chunk[65536];
    for (;;) {
        iovec iov{chunk, sizeof chunk};
        // Room for up to 8 descriptors in one message.
        alignas(cmsghdr) char control[CMSG_SPACE(sizeof(int) * 8)];
        msghdr msg{};
        msg.msg_iov = &iov;
        msg.msg_iovlen = 1;
        msg.msg_control = control;
        msg.msg_controllen = sizeof control;
        const ssize_t n = ::recvmsg(socket, &msg, MSG_CMSG_CLOEXEC);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return errno == EAGAIN || errno == EWOULDBLOCK;
        for (cmsghdr* c = CMSG_FIRSTHDR(&msg); c; c = CMSG_NXTHDR(&msg, c)) {
            if (c->cmsg_level != SOL_SOCKET || c->cmsg_type != SCM_RIGHTS)
                continue;
            // The number of ints the control message carries past its header.
            const size_t count = (c->cmsg_len - CMSG_LEN(0)) / sizeof(int);
            for (size_t i = 0; i < count; ++i) {
                int fd = -1;
                std::memcpy(&fd, CMSG_DATA(c) + i * sizeof(int), sizeof(int));
                fds.push_back(fd);
            }
        }
        if (n == 0)
            return false;
        buffer.append(chunk, n);
    }
}

namespace {

struct Mapping {
    void* at;
    size_t size;
};

// The memfds of the pictures decoded into shared memory and not yet passed,
// by where their pixels are (the checker's one thread alone).
QHash<const uchar*, int>& sharedPixels()
{
    static QHash<const uchar*, int> fds;
    return fds;
}

// The memfd of the shared picture whose pixels are here, no longer kept
// (-1: none).
int takeSharedPixels(const uchar* at)
{
    QHash<const uchar*, int>& fds = sharedPixels();
    const auto it = fds.find(at);
    if (it == fds.end())
        return -1;
    const int fd = *it;
    fds.erase(it);
    return fd;
}

// Cleanup for a QImage over shared memory. If the memfd is still registered, it was never passed
// on, so it is closed here before the pixels are unmapped.
void unmapPixels(void* info)
{
    auto* m = static_cast<Mapping*>(info);
    if (const int fd = takeSharedPixels(static_cast<const uchar*>(m->at)); fd >= 0)
        ::close(fd);
    ::munmap(m->at, m->size);
    delete m;
}

// A memfd of this size, or -1.
int makeMemfd(size_t size)
{
    // Sealing is allowed so that picturePixels can later fix the size.
    const int fd = ::memfd_create("kestrova-picture", MFD_CLOEXEC | MFD_ALLOW_SEALING);
    if (fd >= 0 && ::ftruncate(fd, off_t(size)) != 0) {
        ::close(fd);
        return -1;
    }
    return fd;
}

} // namespace

// Rows are padded to 32 bits, as QImage pads them. Example: width 3 at depth 24 gives (72 + 31) >>
// 5 = 3 words, so 12 bytes. Pictures whose total would pass 2^40 bytes are refused before the
// multiplication can overflow.
QImage SharedPicture(const QSize& size, QImage::Format format)
{
    const QImage shape(1, 1, format);
    if (shape.isNull() || size.isEmpty())
        return QImage();
    const qint64 bytesPerLine = ((qint64(size.width()) * shape.depth() + 31) >> 5) << 2;
    if (bytesPerLine > (qint64(1) << 40) / size.height())
        return QImage();
    const size_t bytes = size_t(bytesPerLine * size.height());
    const int fd = makeMemfd(bytes);
    if (fd < 0)
        return QImage();
    void* at = ::mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_SHARED, fd, 0);
    if (at == MAP_FAILED) {
        ::close(fd);
        return QImage();
    }
    // Registered before the QImage exists, so unmapPixels finds the fd on every path.
    sharedPixels().insert(static_cast<const uchar*>(at), fd);
    auto* mapping = new Mapping{at, bytes};
    QImage picture(static_cast<uchar*>(at), size.width(), size.height(), qsizetype(bytesPerLine), format,
                   unmapPixels, mapping);
    if (picture.isNull())
        unmapPixels(mapping);
    return picture;
}

// Returns a sealed memfd owned by the caller, or -1. Taking the fd out of sharedPixels means
// unmapPixels will no longer close it. A picture not decoded into shared memory is copied whole,
// row padding included, into a new memfd.
int picturePixels(const QImage& picture)
{
    if (picture.isNull())
        return -1;
    // Decoded into shared memory: that memory is passed as it is.
    int fd = takeSharedPixels(picture.constBits());
    if (fd < 0) {
        const size_t size = size_t(picture.sizeInBytes());
        fd = makeMemfd(size);
        if (fd < 0)
            return -1;
        void* at = ::mmap(nullptr, size, PROT_READ | PROT_WRITE, MAP_SHARED, fd, 0);
        if (at == MAP_FAILED) {
            ::close(fd);
            return -1;
        }
        std::memcpy(at, picture.constBits(), size);
        ::munmap(at, size);
    }
    // The program maps pixels that cannot shrink under it.
    if (::fcntl(fd, F_ADD_SEALS, F_SEAL_SHRINK | F_SEAL_GROW | F_SEAL_SEAL) != 0) {
        ::close(fd);
        return -1;
    }
    return fd;
}

// The fd is not part of the frame; the receiver pairs it with the frame by order. The pixel flag
// is set only for a non-null picture, and the fields go in the order readPictureFrame reads them
// back.
QByteArray pictureFrame(const QByteArray& key, const QImage& picture, bool withPixels)
{
    return frame(kPicture, [&](QDataStream& s) {
        s << key << qint32(picture.width()) << qint32(picture.height()) << qint32(picture.format())
          << qint64(picture.bytesPerLine()) << (withPixels && !picture.isNull()) << picture.colorTable()
          << picture.colorSpace().iccProfile() << picture.devicePixelRatio() << qint32(picture.dotsPerMeterX())
          << qint32(picture.dotsPerMeterY());
    });
}

namespace {

// No fd to close here, because readPictureFrame closes it as soon as the mapping exists.
void unmapMapped(void* info)
{
    auto* m = static_cast<Mapping*>(info);
    ::munmap(m->at, m->size);
    delete m;
}

// The pixels of a sealed memfd as a picture of this shape; null where the
// memory is not sealed or does not hold them.
QImage mappedPicture(int fd, int width, int height, QImage::Format format, qint64 bytesPerLine)
{
    // Memory that could shrink under the mapping would fault where it is read.
    const int seals = ::fcntl(fd, F_GET_SEALS);
    if (seals < 0 || !(seals & F_SEAL_SHRINK))
        return QImage();
    // The shape Qt would make of these pixels, checked against what was sent.
    const QImage shape(1, 1, format);
    // The stride must hold a row at this depth and be a multiple of 4, as Qt's rows are.
    if (shape.isNull() || bytesPerLine < (qint64(width) * shape.depth() + 7) / 8 || bytesPerLine % 4 != 0)
        return QImage();
    // Caps the mapping at 2^40 bytes, which also keeps the product below from overflowing. height
    // is positive here.
    if (bytesPerLine > (qint64(1) << 40) / height)
        return QImage();
    const size_t size = size_t(bytesPerLine * height);
    struct stat st;
    if (::fstat(fd, &st) != 0 || quint64(st.st_size) < size)
        return QImage();
    // Private: a change the program makes to the picture stays its own.
    void* at = ::mmap(nullptr, size, PROT_READ | PROT_WRITE, MAP_PRIVATE, fd, 0);
    if (at == MAP_FAILED)
        return QImage();
    auto* mapping = new Mapping{at, size};
    QImage picture(static_cast<uchar*>(at), width, height, qsizetype(bytesPerLine), format, unmapMapped, mapping);
    if (picture.isNull())
        unmapMapped(mapping);
    return picture;
}

} // namespace

// For every frame that says it has pixels, an fd is taken from the front of the queue, even when
// the frame is then refused, so later frames still meet their own fds; every path closes it. A
// frame without pixels returns true with a null picture. !(ratio > 0) also rejects NaN.
bool readPictureFrame(const QByteArray& payload, std::deque<int>& fds, QByteArray& key, QImage& picture)
{
    qint32 width = 0, height = 0, format = 0, dotsX = 0, dotsY = 0;
    qint64 bytesPerLine = 0;
    bool withPixels = false;
    QByteArray icc;
    QList<QRgb> colours;
    qreal ratio = 1;
    readPayload(payload, key, width, height, format, bytesPerLine, withPixels, colours, icc, ratio, dotsX, dotsY);
    picture = QImage();
    int fd = -1;
    if (withPixels) {
        if (fds.empty())
            return false;
        fd = fds.front();
        fds.pop_front();
    }
    const auto closeFd = [fd] {
        if (fd >= 0)
            ::close(fd);
    };
    if (!withPixels || width <= 0 || height <= 0) {
        closeFd();
        return !withPixels;
    }
    if (format <= QImage::Format_Invalid || format >= QImage::NImageFormats || !(ratio > 0)) {
        closeFd();
        return false;
    }
    QImage made = mappedPicture(fd, width, height, QImage::Format(format), bytesPerLine);
    // Closing the fd leaves the private mapping valid.
    closeFd(); // the mapping stays
    if (made.isNull())
        return false;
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
