// The seeded maker of hostile zone files (tests/support/HostileMutator.h):
// the same seed and number make the same bytes, whatever was made between,
// and no file nor side file is larger than 64 KiB. The run that drives its
// files through the program is another's; here they can be written out:
//
//   KESTROVA_HOSTILE_WRITE=folder KESTROVA_HOSTILE_SEED=s KESTROVA_HOSTILE_FILES=n [KESTROVA_HOSTILE_FIRST=i]
//     QT_QPA_PLATFORM=offscreen tests/convert_test_hostile_mutator --gtest_filter='*Writes*'
//
// writes files i to i+n-1 of seed s into the folder, their side files beside
// them, and "made.tsv": each file's name, style, show style, size and how it
// was made.
#include "model/FileUtil.h"
#include "model/ZoneFiles.h"

#include "support/ConvertFixtures.h"
#include "support/HostileMutator.h"

#include <QDir>
#include <QFileInfo>
#include <QSet>

#include <gtest/gtest.h>

#include <cstdio>

using namespace kestrova;
using namespace kestrova::test;

namespace {

const auto* const kEnv =
    ::testing::AddGlobalTestEnvironment(new GuiAppEnvironment("test_hostile_mutator", /*deleteAtEnd=*/true));

constexpr uint64_t kSeed = 5711;
constexpr int kFiles = 120;

std::string describe(const HostileZoneFile& f)
{
    return f.fileName.toStdString() + " made of " + f.made.join(QStringLiteral("; ")).toStdString();
}

// Each file made again, after others, is the same bytes with the same side
// files; another seed makes others; none is larger than the bound, and a
// side file is named relatively, after its file, once.
TEST(HostileMutator, TheSameSeedAndNumberMakeTheSameFileWithinTheBound)
{
    QList<HostileZoneFile> first;
    for (int i = 0; i < kFiles; ++i)
        first.append(MakeHostileZoneFile(kSeed, uint64_t(i)));
    QSet<QByteArray> distinct;
    QSet<int> styles;
    for (int i = kFiles - 1; i >= 0; --i) {
        const HostileZoneFile again = MakeHostileZoneFile(kSeed, uint64_t(i));
        const HostileZoneFile& f = first[i];
        const std::string what = describe(f);
        EXPECT_EQ(again.fileName, f.fileName) << what;
        EXPECT_EQ(again.fileStyle, f.fileStyle) << what;
        EXPECT_EQ(again.showStyle, f.showStyle) << what;
        EXPECT_EQ(again.bytes, f.bytes) << what;
        EXPECT_EQ(again.made, f.made) << what;
        ASSERT_EQ(again.sideFiles.size(), f.sideFiles.size()) << what;
        for (int k = 0; k < f.sideFiles.size(); ++k) {
            EXPECT_EQ(again.sideFiles[k].name, f.sideFiles[k].name) << what;
            EXPECT_EQ(again.sideFiles[k].bytes, f.sideFiles[k].bytes) << what;
        }

        EXPECT_FALSE(f.bytes.isEmpty()) << what;
        EXPECT_LE(f.bytes.size(), kHostileFileBytes) << what;
        QSet<QString> names;
        for (const CorpusSideFile& side : f.sideFiles) {
            EXPECT_LE(side.bytes.size(), kHostileFileBytes) << what << ": " << side.name.toStdString();
            EXPECT_TRUE(side.name.startsWith(QFileInfo(f.fileName).completeBaseName() + QLatin1Char('-')))
                << what << ": " << side.name.toStdString();
            EXPECT_FALSE(side.name.contains(QLatin1Char('/'))) << what << ": " << side.name.toStdString();
            EXPECT_FALSE(names.contains(side.name)) << what << ": " << side.name.toStdString();
            names.insert(side.name);
        }
        distinct.insert(f.bytes);
        styles.insert(f.fileStyle);
    }
    // Not one file made over and over.
    EXPECT_GT(distinct.size(), kFiles * 9 / 10);
    EXPECT_EQ(styles, (QSet<int>{FileStyleTxtf, FileStyleTxts, FileStyleRtf, FileStyleTxt}));
    EXPECT_NE(MakeHostileZoneFile(kSeed + 1, 0).bytes, first[0].bytes);
}

// Writes hostile files for a run of the program to read, when asked.
TEST(HostileMutator, WritesFilesWhenAsked)
{
    const QString folder = qEnvironmentVariable("KESTROVA_HOSTILE_WRITE");
    if (folder.isEmpty())
        GTEST_SKIP() << "KESTROVA_HOSTILE_WRITE names no folder";
    bool ok = true;
    const uint64_t seed = qEnvironmentVariable("KESTROVA_HOSTILE_SEED", QStringLiteral("1")).toULongLong(&ok);
    ASSERT_TRUE(ok) << "KESTROVA_HOSTILE_SEED is not a number";
    const qint64 files = qEnvironmentVariable("KESTROVA_HOSTILE_FILES", QStringLiteral("100")).toLongLong(&ok);
    ASSERT_TRUE(ok) << "KESTROVA_HOSTILE_FILES is not a number";
    const qint64 firstIndex = qEnvironmentVariable("KESTROVA_HOSTILE_FIRST", QStringLiteral("0")).toLongLong(&ok);
    ASSERT_TRUE(ok) << "KESTROVA_HOSTILE_FIRST is not a number";
    ASSERT_TRUE(QDir().mkpath(folder)) << folder.toStdString();
    QByteArray index;
    for (qint64 i = firstIndex; i < firstIndex + files; ++i) {
        const HostileZoneFile f = MakeHostileZoneFile(seed, uint64_t(i));
        ASSERT_TRUE(WriteHostileZoneFile(f, folder)) << folder.toStdString();
        index += (QStringList{f.fileName, QString::number(f.fileStyle), QString::number(f.showStyle),
                              QString::number(f.bytes.size()), f.made.join(QStringLiteral("; "))}
                      .join(QLatin1Char('\t'))
                  + QLatin1Char('\n'))
                     .toUtf8();
    }
    ASSERT_TRUE(writeFileAtomic(QDir(folder).filePath(QStringLiteral("made.tsv")), index));
    std::printf("[hostile] %lld file(s) of seed %llu written to %s\n", (long long)files, (unsigned long long)seed,
                qPrintable(folder));
}

} // namespace
