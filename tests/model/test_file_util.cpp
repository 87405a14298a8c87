// Atomic writes and the clean-up of what a save cut short leaves behind.
#include "model/FileUtil.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/stat.h>

using namespace kestrova;

namespace {

QStringList filesIn(const QString& folder)
{
    return QDir(folder).entryList(QDir::Files | QDir::Hidden, QDir::Name);
}

bool touch(const QString& path)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write("half a document") > 0;
}

int modeOf(const QString& path)
{
    struct stat st {};
    return ::stat(QFile::encodeName(path).constData(), &st) == 0 ? int(st.st_mode & 0777) : -1;
}

} // namespace

TEST(FileUtil, AtomicWritesLeaveOnlyTheFileWithItsPermissions)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString doc = dir.filePath("screenlist.json");
    ASSERT_TRUE(writeFileAtomic(doc, "{}", nullptr, true));
    EXPECT_EQ(modeOf(doc), 0600);
    const QString pj = dir.filePath("QVLED1.pj");
    ASSERT_TRUE(writeFileAtomic(pj, "one"));
    EXPECT_EQ(modeOf(pj) & 0600, 0600);
    ASSERT_TRUE(QFile::setPermissions(pj, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup));
    ASSERT_TRUE(writeFileAtomic(pj, "two"));
    EXPECT_EQ(modeOf(pj), 0640); // a file written again keeps its permissions
    QByteArray back;
    ASSERT_TRUE(readWholeFile(pj, back));
    EXPECT_EQ(back, "two");
    EXPECT_EQ(filesIn(dir.path()), (QStringList{"QVLED1.pj", "screenlist.json"})); // no temporary file stays

    QString error;
    EXPECT_FALSE(writeFileAtomic(dir.filePath("no-such-folder/x.pj"), "x", &error));
    EXPECT_FALSE(error.isEmpty());
}

TEST(FileUtil, TheTemporaryFilesOfInterruptedSavesAreRemovedAndNothingElse)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString root = dir.path();
    const QStringList leftovers = {"projectlist/screenlist.json.kestrova-save-Ab12Cd",
                                   "projectlist/QVLED1.pj.kestrova-save-zzzzzz", "Setup.ini.kestrova-save-A1b2C3",
                                   "Documents/Movie/zone.txtf.kestrova-save-Q0Q0Q0"};
    const QStringList kept = {"projectlist/screenlist.json", "projectlist/screenlist.json.backup",
                              "projectlist/QVLED1.pj.Ab12Cd", "Documents/x.kestrova-save-toolong",
                              "Documents/.kestrova-save-Ab12Cd", "a/b/c/d/e/f.pj.kestrova-save-Ab12Cd"};
    for (const QString& f : leftovers + kept)
        ASSERT_TRUE(touch(QDir(root).filePath(f))) << f.toStdString();
    // A folder reached through a symbolic link is not walked into.
    QTemporaryDir outside;
    ASSERT_TRUE(touch(QDir(outside.path()).filePath("y.pj.kestrova-save-Ab12Cd")));
    ASSERT_TRUE(QFile::link(outside.path(), QDir(root).filePath("linked")));

    EXPECT_EQ(removeInterruptedSaves(root), int(leftovers.size()));
    for (const QString& f : leftovers)
        EXPECT_FALSE(QFileInfo::exists(QDir(root).filePath(f))) << f.toStdString();
    for (const QString& f : kept)
        EXPECT_TRUE(QFileInfo::exists(QDir(root).filePath(f))) << f.toStdString();
    EXPECT_TRUE(QFileInfo::exists(QDir(outside.path()).filePath("y.pj.kestrova-save-Ab12Cd")));
    EXPECT_EQ(removeInterruptedSaves(root), 0);
}
