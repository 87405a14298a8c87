// The files of a zone: the entries built as objects (awkward names stored as
// they are), the styles by extension, where an added file is kept in
// "Documents" (never replacing another file, never copied twice), the names
// of new text files (past the names files have), and the `ZoneTextFile`
// format with every encoding it reads.
#include "model/FileUtil.h"
#include "model/Json.h"
#include "model/TextCodec.h"
#include "model/ZoneFiles.h"
#include "model/ZoneTextFile.h"
#include "support/JsonFiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>
#include <unistd.h>

using namespace kestrova;
using kestrova::test::ReadFileBytes;

namespace {

class ZoneFilesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        ASSERT_TRUE(QDir().mkpath(docs()));
        ASSERT_TRUE(QDir().mkpath(path("pics")));
        ASSERT_TRUE(QDir().mkpath(path("other")));
    }
    QString path(const QString& rel) const { return dir.filePath(rel); }
    QString docs() const { return dir.filePath(QStringLiteral("Documents")) + QLatin1Char('/'); }
    QString write(const QString& rel, const QByteArray& data) const
    {
        const QString p = path(rel);
        EXPECT_TRUE(writeFileAtomic(p, data));
        return p;
    }
    QStringList documentNames() const { return QDir(docs()).entryList(QDir::Files | QDir::Hidden, QDir::Name); }

    QTemporaryDir dir;
};

} // namespace

TEST(AreaFileItem, AnyNameIsStoredAsItIsInKeyOrder)
{
    const QString names[] = {
        QStringLiteral("/pics/say \"hi\".txt"),
        QStringLiteral("C:\\old\\back\\slash.bmp"),
        QStringLiteral("/pics/tab\there\nnew line.rtf"),
        QString::fromUtf8("/pics/ctrl\x01\x1f end.JPG"),
        QString::fromUtf8("/pics/\xe4\xb8\xad\xe6\x96\x87 \xc3\xa9}{],.txts"),
    };
    for (const QString& name : names) {
        const Json e = MakeAreaFileItem(name, 0);
        std::vector<std::string> keys;
        for (auto it = e.begin(); it != e.end(); ++it)
            keys.push_back(it.key());
        EXPECT_EQ(keys, (std::vector<std::string>{"File_Name", "File_Style", "File_ShowStyle", "File_PageCount",
                                                  "File_lstDataList"}));
        EXPECT_EQ(jStr(e, "File_Name"), name);
        EXPECT_TRUE(e["File_lstDataList"].is_array() && e["File_lstDataList"].empty());
        // Through the document's writing and reading, the name comes back unchanged.
        Json back;
        ASSERT_TRUE(parseJsonLenient(dumpJsonBytes(Json::array({e})), back));
        EXPECT_EQ(back[0], e);
        EXPECT_EQ(jStr(back[0], "File_Name"), name);
    }
    EXPECT_EQ(jInt(MakeAreaFileItem(QStringLiteral("/d/Text1_0.txt"), 1), "File_PageCount"), 1);
}

TEST(AreaFileItem, StyleAndShowStyleByExtension)
{
    const struct {
        const char* name;
        int style;
        int show;
    } cases[] = {{"a.txtf", 2, 0},  {"a.TXTS", 3, 1},  {"notes.TxTs", 3, 1}, {"a.txt", 5, 0},  {"a.Rtf", 6, 0},
                 {"a.BMP", 7, 0},   {"a.jpg", 8, 0},   {"a.GIF", 9, 0},      {"a.jpeg", 10, 0}, {"A.JPEG", 10, 0},
                 {"x.tar.txt", 5, 0}, {"a.png", 0, 0}, {"README", 0, 0},     {"a.", 0, 0}};
    for (const auto& c : cases) {
        const Json e = MakeAreaFileItem(QString::fromLatin1(c.name), 0);
        EXPECT_EQ(jInt(e, "File_Style"), c.style) << c.name;
        EXPECT_EQ(jInt(e, "File_ShowStyle"), c.show) << c.name;
    }
}

TEST_F(ZoneFilesTest, CopiesKeepOtherFilesAndAreNotMadeTwice)
{
    const QString first = write(QStringLiteral("pics/logo.BMP"), "first picture");
    const QString second = write(QStringLiteral("other/logo.BMP"), "second picture");

    DocumentsPlacement a = PlaceInDocuments(first, docs());
    EXPECT_TRUE(a.copied);
    EXPECT_EQ(a.path, docs() + QStringLiteral("logo.BMP"));
    EXPECT_EQ(ReadFileBytes(a.path), "first picture");

    // The same file again: the copy there is taken, nothing is copied.
    DocumentsPlacement again = PlaceInDocuments(first, docs());
    EXPECT_FALSE(again.copied);
    EXPECT_EQ(again.path, a.path);

    // Another file of the same name: a free name; the first copy stays as it was.
    DocumentsPlacement b = PlaceInDocuments(second, docs());
    EXPECT_TRUE(b.copied);
    EXPECT_EQ(b.path, docs() + QStringLiteral("logo(2).BMP"));
    EXPECT_EQ(ReadFileBytes(b.path), "second picture");
    EXPECT_EQ(ReadFileBytes(a.path), "first picture");
    EXPECT_EQ(PlaceInDocuments(second, docs()).path, b.path);

    // A third one with the same name, and a name without extension.
    ASSERT_TRUE(QDir().mkpath(path("third")));
    const QString third = write(QStringLiteral("third/logo.BMP"), "third picture");
    EXPECT_EQ(PlaceInDocuments(third, docs()).path, docs() + QStringLiteral("logo(3).BMP"));
    write(QStringLiteral("Documents/README"), "kept");
    EXPECT_EQ(PlaceInDocuments(write(QStringLiteral("pics/README"), "new"), docs()).path,
              docs() + QStringLiteral("README(2)"));
    EXPECT_EQ(ReadFileBytes(docs() + QStringLiteral("README")), "kept");

    // No temporary file stays behind.
    for (const QString& name : documentNames())
        EXPECT_FALSE(isInterruptedSaveName(name)) << name.toStdString();
}

TEST_F(ZoneFilesTest, AFileInDocumentsStaysWhereItIs)
{
    const QString inside = write(QStringLiteral("Documents/a.txt"), "text");
    // However the folder is written (a detour, a link to it), the file is in it.
    const QString detour = path(QStringLiteral("pics/../Documents/a.txt"));
    ASSERT_EQ(::symlink(QFile::encodeName(docs()).constData(), QFile::encodeName(path("docs-link")).constData()), 0);
    for (const QString& given : {inside, detour, path(QStringLiteral("docs-link/a.txt"))}) {
        const DocumentsPlacement p = PlaceInDocuments(given, docs());
        EXPECT_FALSE(p.copied) << given.toStdString();
        EXPECT_EQ(p.path, given);
    }
    // A folder below "Documents" is another folder; so is one whose name
    // differs only in case (names are case-sensitive here).
    ASSERT_TRUE(QDir().mkpath(docs() + QStringLiteral("sub")));
    const QString below = write(QStringLiteral("Documents/sub/b.txt"), "below");
    const DocumentsPlacement fromBelow = PlaceInDocuments(below, docs());
    EXPECT_TRUE(fromBelow.copied);
    EXPECT_EQ(fromBelow.path, docs() + QStringLiteral("b.txt"));
    ASSERT_TRUE(QDir().mkpath(path("documents")));
    const QString lower = write(QStringLiteral("documents/c.txt"), "lower");
    EXPECT_EQ(PlaceInDocuments(lower, docs()).path, docs() + QStringLiteral("c.txt"));
    EXPECT_EQ(documentNames(), (QStringList{"a.txt", "b.txt", "c.txt"}));
}

TEST_F(ZoneFilesTest, WithoutDocumentsOrAReadableFileTheChosenPathIsKept)
{
    const QString file = write(QStringLiteral("pics/a.bmp"), "picture");
    const QString none = path("no-such-folder") + QLatin1Char('/');
    DocumentsPlacement p = PlaceInDocuments(file, none);
    EXPECT_FALSE(p.copied);
    EXPECT_EQ(p.path, file);
    EXPECT_FALSE(p.error.isEmpty());
    EXPECT_FALSE(QFileInfo::exists(none));

    const QString missing = path("pics/gone.bmp");
    p = PlaceInDocuments(missing, docs());
    EXPECT_FALSE(p.copied);
    EXPECT_EQ(p.path, missing);
    EXPECT_TRUE(documentNames().isEmpty());
}

TEST_F(ZoneFilesTest, NewTextFileNamesPassTheNamesFilesHave)
{
    int counter = 0;
    EXPECT_EQ(NewZoneTextFilePath(docs(), QStringLiteral("Text"), 1, QStringLiteral(".txt"), counter),
              docs() + QStringLiteral("Text1_0.txt"));
    EXPECT_EQ(counter, 1);
    // Files from an earlier run with the counters reset: neither is taken.
    write(QStringLiteral("Documents/Text1_0.txt"), "kept 0");
    write(QStringLiteral("Documents/Text1_1.txt"), "kept 1");
    write(QStringLiteral("Documents/Text2_0.txtf"), "other kind");
    counter = 0;
    EXPECT_EQ(NewZoneTextFilePath(docs(), QStringLiteral("Text"), 1, QStringLiteral(".txt"), counter),
              docs() + QStringLiteral("Text1_2.txt"));
    EXPECT_EQ(counter, 3);
    EXPECT_EQ(ReadFileBytes(docs() + QStringLiteral("Text1_0.txt")), "kept 0");
    counter = 0;
    EXPECT_EQ(NewZoneTextFilePath(docs(), QStringLiteral("Text"), 2, QStringLiteral(".txt"), counter),
              docs() + QStringLiteral("Text2_0.txt"));
    counter = 4;
    EXPECT_EQ(NewZoneTextFilePath(docs(), QStringLiteral("a/b"), 3, QStringLiteral(".txts"), counter),
              docs() + QStringLiteral("a_b3_4.txts"));
    EXPECT_EQ(counter, 5);
}

TEST_F(ZoneFilesTest, TheNewTextFileCounterNeverGoesBelowZero)
{
    // The counter as "Setup.ini" may hold it, the name it gives and the counter after it.
    struct Case {
        int counter;
        const char* name;
        int after;
    };
    const Case cases[] = {
        {2147483647, "Text1_2147483647.txt", 0}, // the largest value: then 0 again
        {2147483646, "Text1_2147483646.txt", 2147483647},
        {-1, "Text1_0.txt", 1},          // a damaged file: from 0
        {-2147483647 - 1, "Text1_0.txt", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.counter);
        int counter = c.counter;
        EXPECT_EQ(NewZoneTextFilePath(docs(), QStringLiteral("Text"), 1, QStringLiteral(".txt"), counter),
                  docs() + QString::fromLatin1(c.name));
        EXPECT_EQ(counter, c.after);
    }
    // Past the largest value the names still pass the files there are.
    write(QStringLiteral("Documents/Text1_2147483647.txt"), "kept last");
    write(QStringLiteral("Documents/Text1_0.txt"), "kept first");
    int counter = 2147483647;
    EXPECT_EQ(NewZoneTextFilePath(docs(), QStringLiteral("Text"), 1, QStringLiteral(".txt"), counter),
              docs() + QStringLiteral("Text1_1.txt"));
    EXPECT_EQ(counter, 2);
    EXPECT_EQ(ReadFileBytes(docs() + QStringLiteral("Text1_2147483647.txt")), "kept last");
    EXPECT_EQ(ReadFileBytes(docs() + QStringLiteral("Text1_0.txt")), "kept first");
}

TEST(ZoneTextFile, WrittenAsUtf16WithCrLf)
{
    EXPECT_EQ(EncodeZoneTextFile(QString()), QByteArray("\xFF\xFE", 2));
    EXPECT_EQ(EncodeZoneTextFile(QStringLiteral("AB\nC")), QByteArray("\xFF\xFE" "A\0B\0\r\0\n\0C\0", 12));
    // Every kind of line break becomes CR LF; nothing is added after the last line.
    const QString breaks = QStringLiteral("a\r\nb\rc") + QChar::ParagraphSeparator + QStringLiteral("d")
        + QChar::LineSeparator + QStringLiteral("e\n");
    EXPECT_EQ(EncodeZoneTextFile(breaks),
              EncodeZoneTextFile(QStringLiteral("a\nb\nc\nd\ne\n")));
    EXPECT_EQ(EncodeZoneTextFile(QStringLiteral("a\nb")).size(), 2 + 4 * 2);
    // Characters outside the basic plane as their surrogate pairs.
    EXPECT_EQ(EncodeZoneTextFile(QString::fromUtf8("\xF0\x9F\x98\x80")), QByteArray("\xFF\xFE\x3D\xD8\x00\xDE", 6));
}

TEST(ZoneTextFile, ReadInTheEncodingItsFirstBytesGive)
{
    const QString text = QString::fromUtf8("Gr\xc3\xbc\xc3\x9f\x65 \xe4\xb8\xad\xe6\x96\x87\nline 2");
    QByteArray le("\xFF\xFE", 2), be("\xFE\xFF", 2);
    const QString crlf = QString(text).replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
    for (QChar c : crlf) {
        le.append(char(c.unicode() & 0xFF)).append(char(c.unicode() >> 8));
        be.append(char(c.unicode() >> 8)).append(char(c.unicode() & 0xFF));
    }
    const QByteArray utf8 = QByteArray("\xEF\xBB\xBF") + crlf.toUtf8();
    // Without a mark: the ANSI code page (GBK), here without the German letters it lacks.
    const QString gbkText = QString::fromUtf8("\xe4\xb8\xad\xe6\x96\x87 ok\nline 2");
    const QByteArray gbk = toAnsi(QString(gbkText).replace(QLatin1Char('\n'), QStringLiteral("\r\n")));
    EXPECT_EQ(DecodeZoneTextFile(le), text);
    EXPECT_EQ(DecodeZoneTextFile(be), text);
    EXPECT_EQ(DecodeZoneTextFile(utf8), text);
    EXPECT_EQ(DecodeZoneTextFile(gbk), gbkText);
    EXPECT_EQ(DecodeZoneTextFile(EncodeZoneTextFile(text)), text);
}

TEST_F(ZoneFilesTest, ReadAndWriteFiles)
{
    const QString file = docs() + QStringLiteral("new/Text1_0.txt");
    // The folder is made when it is missing.
    ASSERT_TRUE(WriteZoneTextFile(file, QStringLiteral("one\ntwo")));
    EXPECT_EQ(ReadFileBytes(file), EncodeZoneTextFile(QStringLiteral("one\r\ntwo")));
    QString text;
    ASSERT_TRUE(ReadZoneTextFile(file, text));
    EXPECT_EQ(text, QStringLiteral("one\ntwo"));

    // What cannot be read says why: no file, a folder in its place.
    QString error;
    EXPECT_FALSE(ReadZoneTextFile(docs() + QStringLiteral("missing.txt"), text, &error));
    EXPECT_FALSE(error.isEmpty());
    error.clear();
    EXPECT_FALSE(ReadZoneTextFile(docs() + QStringLiteral("new"), text, &error));
    EXPECT_FALSE(error.isEmpty());

    // A file whose folder cannot be made is not written; one that exists keeps its text.
    write(QStringLiteral("blocker"), "a file, not a folder");
    EXPECT_FALSE(WriteZoneTextFile(path("blocker/Text1_0.txt"), QStringLiteral("x"), &error));
    EXPECT_FALSE(WriteZoneTextFile(docs() + QStringLiteral("new"), QStringLiteral("x"), &error));
    EXPECT_TRUE(QFileInfo(docs() + QStringLiteral("new")).isDir());
    if (::geteuid() != 0) {
        ASSERT_TRUE(QFile::setPermissions(file, QFileDevice::WriteOwner));
        EXPECT_FALSE(ReadZoneTextFile(file, text, &error));
        ASSERT_TRUE(QFile::setPermissions(docs() + QStringLiteral("new"), QFileDevice::ReadOwner | QFileDevice::ExeOwner));
        EXPECT_FALSE(WriteZoneTextFile(file, QStringLiteral("lost?"), &error));
        QFile::setPermissions(docs() + QStringLiteral("new"), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        QFile::setPermissions(file, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        EXPECT_EQ(ReadFileBytes(file), EncodeZoneTextFile(QStringLiteral("one\r\ntwo")));
    }
}
