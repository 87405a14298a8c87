// The scan configuration file reader over files the tests generate: a valid
// file item by item, a file cut at every field boundary (and at every other
// byte), absurd counts and lengths, and random bytes that must end in a
// refusal or a parse, never a read past the end.
#include "link/ParamFiles.h"
#include "model/Language.h"
#include "screens/logic/ScanConfig.h"
#include "support/ScanConfigGenerator.h"
#include "support/Translated.h"

#include <QCoreApplication>
#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace kestrova;
using namespace kestrova::test;

namespace {

// Lists that already hold something, to see that a refusal leaves them.
ScanItemLists sentinelLists()
{
    ScanItemLists l;
    tagScreenFlowItem item;
    item.Name = QStringLiteral("kept");
    l.modes[4] << item;
    return l;
}

void expectItem(const tagScreenFlowItem& got, const GenScanItem& want)
{
    EXPECT_EQ(got.Kind, want.kind);
    EXPECT_EQ(got.NameLength, want.name.size());
    EXPECT_EQ(got.Name, QString::fromLatin1(want.name));
    EXPECT_EQ(got.NotesLength, want.notes.size());
    EXPECT_EQ(got.Notes, QString::fromLatin1(want.notes));
    EXPECT_EQ(got.GroupA, want.groupA);
    EXPECT_EQ(got.GroupB, want.groupB);
    ASSERT_EQ(got.DataCount, want.data.size());
    EXPECT_EQ(QByteArray(reinterpret_cast<const char*>(got.Data.data()), got.DataCount), want.data);
    for (size_t i = got.DataCount; i < got.Data.size(); ++i)
        ASSERT_EQ(got.Data[i], 0) << i;
}

qint64 itemsSize(const GenScanFile& f, int section)
{
    qint64 n = 0;
    for (const GenScanItem& item : f.sections[size_t(section)])
        n += EncodeScanItem(item).size();
    return n;
}

} // namespace

TEST(ScanConfig, AValidFileIsReadItemByItemIntoItsFiveModes)
{
    const GenScanFile gen = SampleScanConfig();
    ScanItemLists lists = sentinelLists();
    QString error;
    ASSERT_TRUE(ParseScanConfig(EncodeScanConfig(gen), lists, &error)) << error.toStdString();
    for (int m = 0; m < kScanModeCount; ++m) {
        ASSERT_EQ(lists.modes[size_t(m)].size(), gen.sections[size_t(m)].size()) << m;
        for (int k = 0; k < lists.modes[size_t(m)].size(); ++k)
            expectItem(lists.modes[size_t(m)][k], gen.sections[size_t(m)][k]);
    }
    // the empty 1/8 section (count 0, length 0) lists nothing and the modes after it are intact
    EXPECT_TRUE(lists.modes[1].isEmpty());
    EXPECT_EQ(lists.item(2, 3)->Name, QStringLiteral("1/4 item 3"));
    // an item without name, notes and data is 24 bytes and lists as an empty line
    EXPECT_EQ(EncodeScanItem(gen.sections[3][0]).size(), kScanItemFixedBytes);
    EXPECT_EQ(lists.item(3, 0)->Name, QString());
    EXPECT_EQ(lists.totalCount(), 10);
    EXPECT_EQ(lists.item(2, 4), nullptr);
    EXPECT_EQ(lists.item(5, 0), nullptr);

    // what a section holds after its items and what follows the fifth section are not read
    GenScanFile padded = gen;
    padded.lengthOverride[0] = EncodeScanItem(gen.sections[0][0]).size() + EncodeScanItem(gen.sections[0][1]).size()
        + EncodeScanItem(gen.sections[0][2]).size() + 5;
    QByteArray bytes = EncodeScanConfig(padded);
    const int firstSectionEnd = 5 + int(padded.lengthOverride[0]) - 5;
    bytes.insert(firstSectionEnd, QByteArray(5, '\x7F'));
    bytes.append("trailing bytes");
    ScanItemLists again;
    ASSERT_TRUE(ParseScanConfig(bytes, again, &error)) << error.toStdString();
    EXPECT_EQ(again.totalCount(), 10);
    expectItem(again.modes[4][1], gen.sections[4][1]);
}

TEST(ScanConfig, NamesAndNotesAreReadInTheAnsiCodePage)
{
    GenScanFile gen;
    GenScanItem item;
    item.name = QByteArray("\xC9\xA8\xC3\xE8"); // "扫描" in GBK
    item.notes = QByteArray("P10 \xCA\xD2\xCD\xE2"); // "P10 室外"
    gen.sections[0] << item;
    ScanItemLists lists;
    ASSERT_TRUE(ParseScanConfig(EncodeScanConfig(gen), lists));
    EXPECT_EQ(lists.item(0, 0)->Name, QString::fromUtf8("扫描"));
    EXPECT_EQ(lists.item(0, 0)->Notes, QString::fromUtf8("P10 室外"));
    EXPECT_EQ(lists.item(0, 0)->NameLength, 4);
}

TEST(ScanConfig, AFileCutAnywhereIsRefusedAndTheListsStayAsTheyWere)
{
    QList<int> boundaries;
    const QByteArray whole = EncodeScanConfig(SampleScanConfig(), &boundaries);
    ASSERT_EQ(boundaries.last(), whole.size());
    ASSERT_GT(boundaries.size(), 40);
    // at every field boundary, with a reason
    for (int cut : boundaries) {
        if (cut == whole.size())
            continue;
        ScanItemLists lists = sentinelLists();
        QString error;
        EXPECT_FALSE(ParseScanConfig(whole.left(cut), lists, &error)) << "cut at " << cut;
        EXPECT_FALSE(error.isEmpty()) << "cut at " << cut;
        EXPECT_EQ(lists.totalCount(), 1) << "cut at " << cut;
        EXPECT_EQ(lists.modes[4][0].Name, QStringLiteral("kept"));
    }
    // and inside every field
    for (int cut = 0; cut < whole.size(); ++cut) {
        ScanItemLists lists;
        ASSERT_FALSE(ParseScanConfig(whole.left(cut), lists)) << "cut at " << cut;
    }
    // the reason names the place: a head cut short, or an item past its section
    QString error;
    ScanItemLists lists;
    EXPECT_FALSE(ParseScanConfig(whole.left(3), lists, &error));
    EXPECT_EQ(error, T("The file ends before the section of scanning mode %1.").arg(T("1/16")));
}

TEST(ScanConfig, AbsurdCountsAndLengthsAreRefused)
{
    struct Case {
        const char* what;
        std::function<void(GenScanFile&)> spoil;
    };
    const Case cases[] = {
        {"count 255 with three items", [](GenScanFile& f) { f.countOverride[0] = 255; }},
        {"one item more than the section holds", [](GenScanFile& f) { f.countOverride[4] = 3; }},
        {"a section longer than the file", [](GenScanFile& f) { f.lengthOverride[2] = 0xFFFFFFFFLL; }},
        {"a section length just past the file", [](GenScanFile& f) { f.lengthOverride[4] = itemsSize(f, 4) + 1; }},
        {"a section shorter than its items", [](GenScanFile& f) { f.lengthOverride[2] = itemsSize(f, 2) - 1; }},
        {"a count in an empty section", [](GenScanFile& f) { f.countOverride[1] = 1; }},
    };
    for (const Case& c : cases) {
        GenScanFile f = SampleScanConfig();
        c.spoil(f);
        ScanItemLists lists = sentinelLists();
        QString error;
        EXPECT_FALSE(ParseScanConfig(EncodeScanConfig(f), lists, &error)) << c.what;
        EXPECT_FALSE(error.isEmpty()) << c.what;
        EXPECT_EQ(lists.totalCount(), 1) << c.what;
    }

    // lengths inside an item that point past its section
    const QByteArray item = EncodeScanItem(SampleScanConfig().sections[0][0]);
    for (int at : {5, 7 + int(QByteArray("1/16 item 0").size())}) { // name length, notes length
        QByteArray spoiled = item;
        spoiled[at] = char(0xFF);
        spoiled[at + 1] = char(0xFF);
        ScanItemList list;
        QString error;
        EXPECT_FALSE(ParseScanSection(spoiled, 1, list, &error)) << at;
        EXPECT_EQ(error, T("Item %1 runs past the end of its section.").arg(1));
        EXPECT_TRUE(list.isEmpty());
    }
    QByteArray manyData = item;
    manyData[item.size() - 7 - 3 - 1] = char(0xFF); // the data count: 255 bytes that are not there
    ScanItemList list;
    EXPECT_FALSE(ParseScanSection(manyData, 1, list));
    // a data count of 255 that is there fills the first 255 places
    GenScanFile full;
    GenScanItem big;
    big.data = QByteArray(255, '\x5A');
    full.sections[4] << big;
    ScanItemLists lists;
    ASSERT_TRUE(ParseScanConfig(EncodeScanConfig(full), lists));
    EXPECT_EQ(lists.item(4, 0)->DataCount, 255);
    EXPECT_EQ(lists.item(4, 0)->Data[254], 0x5A);
    EXPECT_EQ(lists.item(4, 0)->Data[255], 0);
}

TEST(ScanConfig, RandomBytesEndInARefusalOrAParseNeverAReadPastTheEnd)
{
    QRandomGenerator rng(20240512);
    const QByteArray valid = EncodeScanConfig(SampleScanConfig());
    int parsed = 0;
    int refused = 0;
    for (int round = 0; round < 20000; ++round) {
        QByteArray bytes;
        if (round % 2 == 0) {
            // noise of any length, biased towards small heads that look like sections
            const int length = int(rng.bounded(200));
            for (int i = 0; i < length; ++i)
                bytes.append(char(rng.bounded(i % 5 == 0 ? 4 : 256)));
        } else {
            // a valid file with a few bytes changed and perhaps cut
            bytes = valid;
            const int changes = 1 + int(rng.bounded(4));
            for (int i = 0; i < changes; ++i)
                bytes[int(rng.bounded(bytes.size()))] = char(rng.bounded(256));
            if (rng.bounded(3) == 0)
                bytes.truncate(int(rng.bounded(bytes.size())));
        }
        // the reader sees exactly these bytes: a copy with nothing after them
        const QByteArray exact(bytes.constData(), bytes.size());
        ScanItemLists lists;
        QString error;
        if (ParseScanConfig(exact, lists, &error)) {
            ++parsed;
            for (const ScanItemList& l : lists.modes)
                for (const tagScreenFlowItem& item : l) {
                    ASSERT_LE(item.NameLength + item.NotesLength + item.DataCount + kScanItemFixedBytes,
                              exact.size());
                }
        } else {
            ++refused;
            ASSERT_FALSE(error.isEmpty());
            ASSERT_TRUE(lists.isEmpty());
        }
    }
    EXPECT_GT(parsed, 0);
    EXPECT_GT(refused, 0);
}

TEST(ScanConfig, LoadingKeepsTheListsWhenTheFileIsMissingAndEmptiesThemWhenItIsRefused)
{
    SwitchLanguage(1);
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath(ScanConfigFileName());
    ScanItemLists lists = sentinelLists();
    QString error;
    EXPECT_EQ(LoadScanConfigFile(path, lists, &error), ScanConfigLoad::Missing);
    EXPECT_EQ(lists.totalCount(), 1);

    ASSERT_TRUE(WriteScanConfigFile(dir.path(), EncodeScanConfig(SampleScanConfig())));
    EXPECT_EQ(LoadScanConfigFile(path, lists, &error), ScanConfigLoad::Loaded);
    EXPECT_EQ(lists.totalCount(), 10);

    ASSERT_TRUE(WriteScanConfigFile(dir.path(), EncodeScanConfig(SampleScanConfig()).left(40)));
    EXPECT_EQ(LoadScanConfigFile(path, lists, &error), ScanConfigLoad::Refused);
    EXPECT_TRUE(lists.isEmpty());
    EXPECT_TRUE(error.startsWith(T("The scan configuration file \"%1\" was refused: %2")
                                     .arg(ScanConfigFileName(), QString())))
        << error.toStdString();
}

TEST(ScanConfig, ScanStylesAndTheirModes)
{
    SwitchLanguage(1);
    const std::pair<int, int> pairs[] = {{16, 0}, {8, 1}, {4, 2}, {2, 3}, {1, 4}};
    for (const auto& [style, mode] : pairs) {
        EXPECT_EQ(ScanModeOfStyle(style), mode);
        EXPECT_EQ(ScanStyleOfMode(mode), style);
    }
    for (int other : {0, 3, 5, 32, -1})
        EXPECT_EQ(ScanModeOfStyle(other), -1);
    EXPECT_EQ(ScanStyleName(1), T("Static", "scanning mode"));
    EXPECT_EQ(ScanStyleName(16), QStringLiteral("1/16"));
    EXPECT_TRUE(ScanStyleName(3).isEmpty());
}
