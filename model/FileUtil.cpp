#include "model/FileUtil.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryFile>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <functional>
#include <unistd.h>

namespace kestrova {

namespace {

// What marks a temporary file of ours: the name of the file it stands for,
// this, and six characters.
constexpr const char* kSaveMarker = ".kestrova-save-";

QString systemError() { return QString::fromLocal8Bit(std::strerror(errno)); }

} // namespace

bool writeFileAtomic(const QString& path, const QByteArray& data, QString* error, bool ownerOnly)
{
    auto fail = [error](const QString& why) {
        if (error)
            *error = why;
        return false;
    };
    // A symbolic link stays one: what it points at is written.
    const QFileInfo link(path);
    const QString target = link.isSymLink() ? link.symLinkTarget() : path;
    const QFileInfo info(target);
    QTemporaryFile tmp(info.absoluteDir().filePath(info.fileName() + QLatin1String(kSaveMarker) + QLatin1String("XXXXXX")));
    tmp.setAutoRemove(true); // removed whatever goes wrong before the rename
    if (!tmp.open())
        return fail(tmp.errorString());
    const QFileDevice::Permissions permissions = ownerOnly ? (QFileDevice::ReadOwner | QFileDevice::WriteOwner)
        : info.exists() ? QFile::permissions(target)
                        : (QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup
                           | QFileDevice::ReadOther);
    tmp.setPermissions(permissions);
    if (tmp.write(data) != data.size() || !tmp.flush())
        return fail(tmp.errorString());
    if (::fsync(tmp.handle()) != 0)
        return fail(systemError());
    const QString tmpPath = tmp.fileName();
    tmp.close();
    if (std::rename(QFile::encodeName(tmpPath).constData(), QFile::encodeName(target).constData()) != 0)
        return fail(systemError());
    tmp.setAutoRemove(false); // it is the file now
    return true;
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
