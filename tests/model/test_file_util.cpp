// Atomic writes and the clean-up of what a save cut short leaves behind.
#include "model/FileUtil.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <functional>
#include <sys/resource.h>
#include <sys/stat.h>

using namespace kestrova;

// Texts as gtest prints them when a check fails.
void PrintTo(const QString& text, std::ostream* os) { *os << '"' << text.toStdString() << '"'; }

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

namespace {

// While it lives, the files this process writes may grow to `bytes` at most
// (RLIMIT_FSIZE): a write that crosses the limit is cut short there, and the
// next one fails with EFBIG, as a disk that fills up part way through does.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes)
    {
        m_signal = std::signal(SIGXFSZ, SIG_IGN); // a failed write, not a killed process
        ::getrlimit(RLIMIT_FSIZE, &m_old);
        rlimit limit = m_old;
        limit.rlim_cur = bytes;
        m_set = ::setrlimit(RLIMIT_FSIZE, &limit) == 0;
    }
    ~FileSizeLimit()
    {
        ::setrlimit(RLIMIT_FSIZE, &m_old);
        std::signal(SIGXFSZ, m_signal);
    }
    bool set() const { return m_set; }

private:
    rlimit m_old {};
    void (*m_signal)(int) = nullptr;
    bool m_set = false;
};

} // namespace

TEST(FileUtil, AWriteThatFailsPartWaySaysWhyAndLeavesTheFileAsItWas)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString doc = dir.filePath("QVLED1.pj");
    ASSERT_TRUE(writeFileAtomic(doc, "before"));
    const QString fresh = dir.filePath("QVLED2.pj");
    using Writer = std::function<bool(const QByteArray&, QString*)>;
    const Writer replace = [&](const QByteArray& data, QString* error) { return writeFileAtomic(doc, data, error); };
    const Writer create = [&](const QByteArray& data, QString* error) {
        return writeNewFileAtomic(fresh, data, nullptr, error);
    };
    struct Case {
        const char* what;
        Writer write;
        qsizetype size;  // the bytes written
        rlim_t limit;    // where the file system stops them
        QString reason;  // what the failure says
    };
    const Case cases[] = {
        {"a small document", replace, 12 * 1024, 8 * 1024, QString::fromLocal8Bit(std::strerror(EFBIG))},
        {"a large document", replace, 300 * 1024, 64 * 1024, QString::fromLocal8Bit(std::strerror(EFBIG))},
        {"a new file", create, 300 * 1024, 64 * 1024, QString::fromLocal8Bit(std::strerror(EFBIG))},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QString error;
        bool written = true;
        {
            FileSizeLimit limit(c.limit);
            ASSERT_TRUE(limit.set());
            written = c.write(QByteArray(c.size, 'x'), &error);
        }
        EXPECT_FALSE(written);
        EXPECT_EQ(error, c.reason);
        QByteArray back;
        ASSERT_TRUE(readWholeFile(doc, back));
        EXPECT_EQ(back, "before");
        EXPECT_EQ(filesIn(dir.path()), QStringList{"QVLED1.pj"}); // nothing else is left
    }

    // The failure a test can ask for: the same path, the reason of the code
    // given, for the matching files only, until it is ended.
    failAtomicWritesForTesting(QStringLiteral("/QVLED\\d\\.pj$"), ENOSPC);
    QString error;
    EXPECT_FALSE(writeFileAtomic(doc, "after", &error));
    EXPECT_EQ(error, QString::fromLocal8Bit(std::strerror(ENOSPC)));
    EXPECT_FALSE(writeNewFileAtomic(fresh, "new", nullptr, &error));
    EXPECT_TRUE(writeFileAtomic(dir.filePath("screenlist.json"), "{}"));
    failAtomicWritesForTesting(QString(), 0);
    EXPECT_EQ(filesIn(dir.path()), (QStringList{"QVLED1.pj", "screenlist.json"}));
    EXPECT_TRUE(writeFileAtomic(doc, "after", &error));
}
