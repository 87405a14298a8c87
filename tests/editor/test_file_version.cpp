// The version text: the program's own version block from the build, the
// formatted file version and the texts that stand in for a missing value.
#include "editor/FileVersion.h"

#include "support/SendTestKit.h"

#include <QCoreApplication>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace kestrova;

TEST(FileVersion, TheExecutableCarriesTheVersionOfTheBuild)
{
    test::EnsureGuiApp();
    const QString self = QCoreApplication::applicationFilePath();
    EXPECT_EQ(GetFileVersionString(self, QStringLiteral("FileVersion"), int(VersionInfoKind::FileVersion)),
              QStringLiteral(KESTROVA_VERSION));
    EXPECT_EQ(GetFileVersionString(self, QStringLiteral("ProductName"), int(VersionInfoKind::ProductName)),
              QStringLiteral("Kestrova 2016"));
    // A key the block does not hold.
    EXPECT_EQ(GetFileVersionString(self, QStringLiteral("Comments"), int(VersionInfoKind::Comments)),
              QString::fromLatin1(kVersionNoString));
    // Any other file carries no block the program can read.
    QTemporaryDir dir;
    // The path names a file that is never created in the empty temporary directory, so no version
    // block is read at all and the no-data text comes back, not the no-string text of a key
    // missing from a block that does exist.
    EXPECT_EQ(GetFileVersionString(dir.filePath(QStringLiteral("other")), QStringLiteral("FileVersion"), 2),
              QString::fromLatin1(kVersionNoData));
    // Kind numbers map to fixed key names: kind 10 is the same key as the FileVersion kind, 12 is
    // the file size key, and 13 has no key, so its text is empty.
    EXPECT_EQ(VersionKeyOfKind(10), QStringLiteral("FileVersion"));
    EXPECT_EQ(VersionKeyOfKind(12), QStringLiteral("Filesize"));
    EXPECT_TRUE(VersionKeyOfKind(13).isEmpty());
}

TEST(FileVersion, KindTenGivesMajorAndTwoDigitMinor)
{
    const struct {
        const char* stored;
        int kind;
        const char* text;
    } cases[] = {
        {"3.7.0.12", 10, "3.07"}, {"1.5", 10, "1.05"},   {"12", 10, "12.00"},
        {"abc", 10, "0.00"},      {"2.x.1", 10, "2.00"}, {"3.7.0.12", 2, "3.7.0.12"}, // kind 2: as stored
        {"", 2, kVersionNoInfo},  {"", 10, kVersionNoInfo},
    };
    for (const auto& c : cases) {
        // Each case builds a block holding only the one key, so an empty stored value gives the
        // no-info text for both kinds, unlike the empty block below.
        const VersionBlock block{{QStringLiteral("FileVersion"), QString::fromLatin1(c.stored)}};
        EXPECT_EQ(QueryVersionValue(block, QStringLiteral("FileVersion"), c.kind), QString::fromLatin1(c.text))
            << c.stored << " kind " << c.kind;
    }
    EXPECT_EQ(QueryVersionValue({}, QStringLiteral("FileVersion"), 2), QString::fromLatin1(kVersionNoData));
}

TEST(FileVersion, CutTokenTakesTheTextBeforeTheSeparator)
{
    // CutToken returns the text before the first separator and removes that part, separator
    // included, from the string; the last token leaves the string empty, and a cut on an empty
    // string returns empty.
    QString text = QStringLiteral("3.7.0");
    EXPECT_EQ(CutToken(text, QLatin1Char('.')), QStringLiteral("3"));
    EXPECT_EQ(text, QStringLiteral("7.0"));
    EXPECT_EQ(CutToken(text, QLatin1Char('.')), QStringLiteral("7"));
    EXPECT_EQ(CutToken(text, QLatin1Char('.')), QStringLiteral("0"));
    EXPECT_TRUE(text.isEmpty());
    EXPECT_TRUE(CutToken(text, QLatin1Char('.')).isEmpty());
}
