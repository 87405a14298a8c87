#include "model/FileUtil.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryFile>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <functional>
#include <mutex>
#include <sys/stat.h>
#include <unistd.h>

namespace kestrova {

namespace {

// What marks a temporary file of ours: the name of the file it stands for,
// this, and six characters.
constexpr const char* kSaveMarker = ".kestrova-save-";

// What a new file is made with: readable by all, writable by its owner.
constexpr QFileDevice::Permissions kNewFilePermissions =
    QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther;

QString systemError(int code = errno) { return QString::fromLocal8Bit(std::strerror(code)); }

// The failure tests give the writes of files whose path matches a pattern.
struct InjectedFailure {
    std::mutex mutex;
    QRegularExpression pattern;
    int code = 0;
    std::function<void(const QString&)> watcher; // told of every write before it starts
};
InjectedFailure& injected()
{
    static InjectedFailure failure;
    return failure;
}

// The error code a write to path fails with by a test's wish, 0 for none.
int injectedWriteFailure(const QString& path)
{
    InjectedFailure& f = injected();
    std::lock_guard<std::mutex> lock(f.mutex);
    return f.code != 0 && f.pattern.isValid() && f.pattern.match(path).hasMatch() ? f.code : 0;
}

// Tells the watcher of a test that path is about to be written.
void beforeWrite(const QString& path)
{
    InjectedFailure& f = injected();
    std::function<void(const QString&)> watcher;
    {
        std::lock_guard<std::mutex> lock(f.mutex);
        watcher = f.watcher;
    }
    if (watcher)
        watcher(path);
}

// Writes every byte with write(2), so that a failure carries the system's
// reason. (QFile's write and flush report a short write, which is how a disk
// that fills up part way through answers, without any: "Unknown error".)
bool writeAll(int fd, const QByteArray& data, int injectedCode, QString& error)
{
    if (injectedCode != 0) {
        error = systemError(injectedCode);
        return false;
    }
    const char* p = data.constData();
    qsizetype left = data.size();
    while (left > 0) {
        const ssize_t n = ::write(fd, p, size_t(left));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            error = systemError(n < 0 ? errno : EIO);
            return false;
        }
        p += n;
        left -= qsizetype(n);
    }
    return true;
}

bool fail(QString* error, const QString& why)
{
    if (error)
        *error = why;
    return false;
}

// Writes data into a temporary file beside target (flushed to the disk and
// closed); the caller renames or links it into place.
bool writeBeside(const QString& target, const QByteArray& data, QFileDevice::Permissions permissions,
                 QTemporaryFile& tmp, QString& error)
{
    const QFileInfo info(target);
    tmp.setFileTemplate(
        info.absoluteDir().filePath(info.fileName() + QLatin1String(kSaveMarker) + QLatin1String("XXXXXX")));
    tmp.setAutoRemove(true); // removed whatever goes wrong before the rename
    if (!tmp.open()) {
        error = tmp.errorString();
        return false;
    }
    tmp.setPermissions(permissions);
    // Nothing is buffered in tmp: the bytes go straight to its descriptor.
    if (!writeAll(tmp.handle(), data, injectedWriteFailure(target), error))
        return false;
    if (::fsync(tmp.handle()) != 0) {
        error = systemError();
        return false;
    }
    tmp.close();
    return true;
}

} // namespace

bool writeFileAtomic(const QString& path, const QByteArray& data, QString* error, bool ownerOnly)
{
    beforeWrite(path);
    // A symbolic link stays one: what it points at is written.
    const QFileInfo link(path);
    const QString target = link.isSymLink() ? link.symLinkTarget() : path;
    const QFileInfo info(target);
    QFileDevice::Permissions permissions = kNewFilePermissions;
    if (ownerOnly)
        permissions = QFileDevice::ReadOwner | QFileDevice::WriteOwner;
    else if (info.exists())
        permissions = QFile::permissions(target);
    QTemporaryFile tmp;
    QString why;
    if (!writeBeside(target, data, permissions, tmp, why))
        return fail(error, why);
    if (std::rename(QFile::encodeName(tmp.fileName()).constData(), QFile::encodeName(target).constData()) != 0)
        return fail(error, systemError());
    tmp.setAutoRemove(false); // it is the file now
    return true;
}

bool writeNewFileAtomic(const QString& path, const QByteArray& data, bool* existed, QString* error)
{
    if (existed)
        *existed = false;
    beforeWrite(path);
    QTemporaryFile tmp;
    QString why;
    if (!writeBeside(path, data, kNewFilePermissions, tmp, why))
        return fail(error, why);
    // A hard link takes the name only when no file has it; the temporary
    // name goes when the file object does.
    if (::link(QFile::encodeName(tmp.fileName()).constData(), QFile::encodeName(path).constData()) == 0)
        return true;
    const int code = errno;
    // The name is taken; or the file system has no hard links and a rename,
    // which Qt refuses over an existing file, stands in.
    if (code == EEXIST || QFile::exists(path)) {
        if (existed)
            *existed = true;
        return fail(error, systemError(EEXIST));
    }
    if (!QFile::rename(tmp.fileName(), path))
        return fail(error, systemError(code));
    tmp.setAutoRemove(false);
    return true;
}

void failAtomicWritesForTesting(const QString& pattern, int code)
{
    InjectedFailure& f = injected();
    std::lock_guard<std::mutex> lock(f.mutex);
    f.pattern = QRegularExpression(pattern);
    f.code = pattern.isEmpty() ? 0 : code;
}

void watchAtomicWritesForTesting(std::function<void(const QString& path)> before)
{
    InjectedFailure& f = injected();
    std::lock_guard<std::mutex> lock(f.mutex);
    f.watcher = std::move(before);
}

QString canonicalPath(const QString& path)
{
    const QFileInfo fi(path);
    const QString c = fi.canonicalFilePath();
    return c.isEmpty() ? QDir::cleanPath(fi.absoluteFilePath()) : c;
}

bool isInterruptedSaveName(const QString& fileName)
{
    static const QRegularExpression re(QStringLiteral("^.+%1[A-Za-z0-9]{6}$")
                                           .arg(QRegularExpression::escape(QLatin1String(kSaveMarker))));
    return re.match(fileName).hasMatch();
}

int removeInterruptedSaves(const QString& folder, int maxDepth)
{
    int removed = 0;
    std::function<void(const QString&, int)> clean = [&](const QString& dir, int depth) {
        const QFileInfoList entries =
            QDir(dir).entryInfoList(QDir::Files | QDir::Dirs | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
        for (const QFileInfo& e : entries) {
            if (e.isSymLink())
                continue;
            if (e.isDir()) {
                if (depth < maxDepth)
                    clean(e.filePath(), depth + 1);
            } else if (isInterruptedSaveName(e.fileName()) && QFile::remove(e.filePath())) {
                ++removed;
            }
        }
    };
    clean(folder, 0);
    return removed;
}

bool readWholeFile(const QString& path, QByteArray& data, QString* error)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) {
        if (error)
            *error = f.errorString();
        return false;
    }
    data = f.readAll();
    return true;
}

bool readRegularFile(const QString& path, qint64 maxBytes, QByteArray& data)
{
    data.clear();
    if (path.isEmpty() || maxBytes < 0)
        return false;
    const QByteArray name = QFile::encodeName(path);
    // The kind first, so that no device, pipe or socket is ever opened (an
    // open alone can block, or act on a device); then again on the open file,
    // in case the name was given to another file in between.
    struct stat named {};
    if (::stat(name.constData(), &named) != 0 || !S_ISREG(named.st_mode) || named.st_size > maxBytes)
        return false;
    const int fd = ::open(name.constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0)
        return false;
    struct stat opened {};
    bool ok = ::fstat(fd, &opened) == 0 && S_ISREG(opened.st_mode) && opened.st_size <= maxBytes;
    if (ok) {
        // A file that grows while it is read is read up to maxBytes + 1 at most.
        QByteArray bytes(qsizetype(opened.st_size), Qt::Uninitialized);
        qint64 got = 0;
        for (;;) {
            if (got == bytes.size()) {
                if (bytes.size() > maxBytes)
                    break;
                bytes.resize(qsizetype(std::min<qint64>(bytes.size() + 65536, maxBytes + 1)));
            }
            const ssize_t n = ::read(fd, bytes.data() + got, size_t(bytes.size() - got));
            if (n < 0 && errno == EINTR)
                continue;
            if (n <= 0) {
                ok = n == 0;
                break;
            }
            got += n;
        }
        ok = ok && got <= maxBytes;
        if (ok) {
            bytes.truncate(got);
            data = bytes;
        }
    }
    ::close(fd);
    return ok;
}

QString renameAside(const QString& path)
{
    QString base = path + QLatin1String(".bad-") + QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss"));
    QString target = base;
    for (int n = 1; QFileInfo::exists(target); ++n)
        target = base + QLatin1Char('-') + QString::number(n);
    return QFile::rename(path, target) ? target : QString();
}

bool isFolderWritable(const QString& folder)
{
    QDir d(folder);
    if (!d.exists())
        return false;
    QFile probe(d.filePath(QStringLiteral(".kestrova-write-probe")));
    if (!probe.open(QIODevice::WriteOnly))
        return false;
    probe.close();
    probe.remove();
    return true;
}

} // namespace kestrova
