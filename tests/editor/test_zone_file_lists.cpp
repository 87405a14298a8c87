// The zone file lists: files added (copied into "Documents"), new text files
// written in the editor, entries moved and deleted with the tool buttons;
// what the program document holds, what the list shows and what the
// conversion sends, for every kind of zone with files.
#include "test_file_list_fixture.h"

#include "convert/BitPlanes.h"
#include "convert/ConvertTypes.h"
#include "convert/ProgramFile.h"
#include "convert/ZoneBlocks.h"
#include "editor/surface/AreaImage.h"
#include "model/FileUtil.h"
#include "model/Settings.h"
#include "model/ZoneFiles.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTextEdit>

using namespace kestrova;
using namespace kestrova::test;

namespace {

// Reads one counter from the "Other" section of the setup file in the given folder and passes -1
// as the fallback, so a missing key reads as -1 rather than as a counter reset to 0.
int counterInSetup(const QString& folder, const char* key)
{
    return IniFile(SetupIniPath(folder)).readInteger(QStringLiteral("Other"), QString::fromLatin1(key), -1);
}

} // namespace

TEST_F(FileListTest, TwoPicturesAndATextReorderedAreSentInThatOrder)
{
    // Kind 1 is the font zone, the same kind the "Font" case of the parameterised suite below
    // uses.
    auto w = zoneOf(1);
    QListWidget* list = listOf(*w, "tntlst_AreaTw_FileList");
    const QString red = picture(QStringLiteral("red.bmp"), qRgb(255, 0, 0));
    // Both pictures are red, and the extra true argument is what tells the stripes apart, so the
    // check at the end can find each one's converted bytes in the output.
    const QString stripes = picture(QStringLiteral("stripes.bmp"), qRgb(255, 0, 0), true);
    const QString docs = w->documentsFolder();

    // "Open" twice: each picture is copied into "Documents" and listed.
    prompt.fileAnswers = {red};
    // Each answer in prompt.fileAnswers is what the file dialog returns for the next "Open", so
    // one answer is set before each click.
    clickAction(*w, "tnttlbtn_AreaBmpText_OpenList");
    prompt.fileAnswers = {stripes};
    clickAction(*w, "tnttlbtn_AreaBmpText_OpenList");
    EXPECT_EQ(rows(list), (QStringList{docs + "red.bmp", docs + "stripes.bmp"}));
    EXPECT_EQ(list->currentRow(), 1); // the new entry is selected and shown
    EXPECT_EQ(w->editContext().file, 1);
    // A picture added to a font zone is stored with File_Style 7.
    EXPECT_EQ(jInt(jArr(zoneOnDisk(*w, 0), "Area_lstfile")[1], "File_Style"), 7);
    EXPECT_TRUE(named(*w, "tntcbb_AreaTw_ShowStyle")->isEnabled());

    // "Text": a new file, made at once, written in the editor.
    const QString text = docs + "Text1_0.txt";
    // The first lambda clicks the button and the second runs on the editor window that the click
    // opens, so the checks inside see the file as it is before anything is typed.
    withTextEditor([&] { clickAction(*w, "tnttlbtn_AreaBmpText_Text"); },
                   [&](Ttntfrm_Textedit& ed) {
                       EXPECT_EQ(ed.FileName, text);
                       EXPECT_EQ(ed.Mode, 0);
                       QByteArray made;
                       EXPECT_TRUE(readWholeFile(text, made));
                       // The new file is made at once and holds only the UTF-16 little-endian byte
                       // order mark, with no text yet.
                       EXPECT_EQ(made, QByteArray("\xFF\xFE", 2));
                       QTest::keyClicks(ed.tnt_Memo, QStringLiteral("Open daily"));
                       ed.close();
                   });
    EXPECT_TRUE(editorOpened);
    EXPECT_EQ(Ttntfrm_Textedit::current(), nullptr);
    // Text1_0 used counter value 0, so the stored counter is now 1 and the next new text file gets
    // 1.
    EXPECT_EQ(counterInSetup(dir.path(), "ncurtxtfOrd"), 1);
    const Json entry = jArr(zoneOnDisk(*w, 0), "Area_lstfile")[2];
    // A file written in the editor is stored with 1 as the second argument, while files copied in
    // by "Open" use 0 (see OpenAddsAndDeleteRemoves).
    EXPECT_EQ(entry, MakeAreaFileItem(text, 1));
    EXPECT_EQ(list->currentRow(), 2);

    // The text to the top, then the red picture to the bottom.
    clickAction(*w, "tnttlbtn_AreaBmpText_UpList");
    // Trace: red, stripes, text, then one Up gives red, text, stripes, and a second Up gives text,
    // red, stripes.
    clickAction(*w, "tnttlbtn_AreaBmpText_UpList");
    EXPECT_EQ(list->currentRow(), 0);
    selectRow(list, 1);
    // Row 1 is red, and Down swaps it with stripes, giving text, stripes, red, with the selection
    // following red to row 2.
    clickAction(*w, "tnttlbtn_AreaBmpText_DownList");
    const QStringList order = {text, docs + "stripes.bmp", docs + "red.bmp"};
    EXPECT_EQ(rows(list), order);
    EXPECT_EQ(entriesOnDisk(*w), order);
    EXPECT_EQ(list->currentRow(), 2);

    // The controller gets the text, the stripes, then the red picture.
    const ConvertResult file = ConvertProgramToFile(w->projectFolder(), 0, 0, 7);
    ASSERT_TRUE(file.ok) << file.reason.toStdString();
    const PlaneFormat format = ReadScreenValues(w->store().screen(0)).format();
    // The positions of each file's bytes in the converted output show the order in which the
    // controller receives them.
    const qsizetype atText = file.bytes.indexOf(ZoneTextFileBytes(text));
    const qsizetype atStripes = file.bytes.indexOf(PictureFileToPlanes(order[1], 96, 32, 0, format));
    const qsizetype atRed = file.bytes.indexOf(PictureFileToPlanes(order[2], 96, 32, 0, format));
    // The editor saved UTF-16, but the conversion sends the typed text as these plain bytes.
    EXPECT_EQ(ZoneTextFileBytes(text), QByteArray("Open daily"));
    // indexOf returns -1 when the bytes are missing. Without this assert a missing text would pass
    // the next check, because any found stripes position is greater than -1.
    ASSERT_GE(atText, 0);
    EXPECT_GT(atStripes, atText);
    EXPECT_GT(atRed, atStripes);
}

// Four pictures are added, then deleted one at a time to check which row is selected after each
// delete.
TEST_F(FileListTest, DeletingSelectsTheEntryTheOperatorExpects)
{
    auto w = zoneOf(1);
    QListWidget* list = listOf(*w, "tntlst_AreaTw_FileList");
    QStringList names;
    for (int i = 0; i < 4; ++i) {
        names << picture(QStringLiteral("p%1.bmp").arg(i), qRgb(255, 0, 0));
        prompt.fileAnswers = {names.last()};
        clickAction(*w, "tnttlbtn_AreaBmpText_OpenList");
        // The list holds the copy in "Documents", not the chosen source, so the expected names are
        // rewritten to the copies.
        names.last() = w->documentsFolder() + QStringLiteral("p%1.bmp").arg(i);
    }
    // Of four, deleting the third selects the first; deleting the last the one before it.
    selectRow(list, 2);
    clickAction(*w, "tnttlbtn_AreaBmpText_DelFile");
    EXPECT_EQ(entriesOnDisk(*w), (QStringList{names[0], names[1], names[3]}));
    EXPECT_EQ(list->currentRow(), 0);
    // Row 2 is now p3, the last entry; deleting it leaves p0 and p1, with row 1 selected.
    selectRow(list, 2);
    clickAction(*w, "tnttlbtn_AreaBmpText_DelFile");
    EXPECT_EQ(rows(list), (QStringList{names[0], names[1]}));
    EXPECT_EQ(list->currentRow(), 1);
    EXPECT_EQ(w->editContext().file, 1);
    // With nothing selected the button takes the first.
    list->setCurrentRow(-1);
    clickAction(*w, "tnttlbtn_AreaBmpText_DelFile");
    EXPECT_EQ(entriesOnDisk(*w), (QStringList{names[1]}));
    // The only entry: the list is empty, the effects are off and the zone shows its name on black.
    clickAction(*w, "tnttlbtn_AreaBmpText_DelFile");
    EXPECT_EQ(list->count(), 0);
    EXPECT_TRUE(entriesOnDisk(*w).isEmpty());
    // -1 in the edit context means no entry is current once the list is empty.
    EXPECT_EQ(w->editContext().file, -1);
    for (const char* c : {"tntcbb_AreaTw_ShowStyle", "sptcombx_AreaTw_ShowSpeed", "rzspnedt_AreaTw_StayTime"})
        EXPECT_FALSE(named(*w, c)->isEnabled()) << c;
    auto* image = static_cast<TAreaImage*>(w->AreaImages().value(0));
    EXPECT_GT(LitPixels(image->Picture, qRgb(255, 0, 0), 1), 0); // the red name
    // The copies stay in "Documents": other zones may show them.
    EXPECT_TRUE(QFileInfo::exists(names[0]));
    // On an empty list the buttons do nothing.
    clickAction(*w, "tnttlbtn_AreaBmpText_DelFile");
    clickAction(*w, "tnttlbtn_AreaBmpText_UpList");
    EXPECT_EQ(list->count(), 0);
}

TEST_F(FileListTest, MovingAtTheEndsChangesNothing)
{
    // Kind 6 is the dynamic zone; its own Up and Down buttons are checked at both ends of a list
    // of two.
    auto w = zoneOf(6);
    QListWidget* list = listOf(*w, "tntlst_AreaDY_FileList");
    for (const char* name : {"a.bmp", "b.bmp"}) {
        prompt.fileAnswers = {picture(QString::fromLatin1(name), qRgb(0, 255, 0))};
        clickAction(*w, "tnttlbtn_AreaDY_OpenList");
    }
    const QStringList before = entriesOnDisk(*w);
    selectRow(list, 0);
    // Up on the first row and Down on the last row leave the order, the document and the selection
    // as they were.
    clickAction(*w, "tnttlbtn_AreaDY_UpList");
    EXPECT_EQ(list->currentRow(), 0);
    selectRow(list, 1);
    clickAction(*w, "tnttlbtn_AreaDY_DownList");
    EXPECT_EQ(list->currentRow(), 1);
    EXPECT_EQ(entriesOnDisk(*w), before);
    EXPECT_EQ(rows(list), before);
    // Nothing selected: "Up" takes the first entry, which cannot go higher.
    list->setCurrentRow(-1);
    clickAction(*w, "tnttlbtn_AreaDY_UpList");
    EXPECT_EQ(list->currentRow(), 0);
    // Row 0 is current after the Up above, so Down swaps the two entries.
    clickAction(*w, "tnttlbtn_AreaDY_DownList");
    EXPECT_EQ(entriesOnDisk(*w), (QStringList{before[1], before[0]}));
}

// Every kind with a file list: "Open" adds, "Delete" removes, the list mirrors the document.
struct ListKind {
    const char* name;
    int kind;
    const char* list;
    const char* open;
    const char* del;
    const char* text;
    // The names include an upper-case extension, a space and quotes, so a copy in "Documents" must
    // keep such a name exactly as it was chosen.
    QString file;
};

class EveryFileListTest : public FileListTest, public ::testing::WithParamInterface<ListKind> {};

TEST_P(EveryFileListTest, OpenAddsAndDeleteRemoves)
{
    const ListKind& k = GetParam();
    auto w = zoneOf(k.kind);
    QListWidget* list = listOf(*w, k.list);
    // Every kind shows its button for writing a new text file.
    EXPECT_TRUE(action(*w, k.text)->isVisible());
    const QString chosen = path(QStringLiteral("pics/") + k.file);
    QDir().mkpath(path(QStringLiteral("pics")));
    // The file only has to exist for "Open" to copy it.
    ASSERT_TRUE(writeFileAtomic(chosen, "content"));
    // A cancelled dialog changes nothing.
    clickAction(*w, k.open);
    EXPECT_EQ(list->count(), 0);
    prompt.fileAnswers = {chosen};
    clickAction(*w, k.open);
    const QString copy = w->documentsFolder() + k.file;
    EXPECT_EQ(rows(list), QStringList{copy});
    const Json entries = jArr(zoneOnDisk(*w, 0), "Area_lstfile");
    ASSERT_EQ(entries.size(), 1u);
    // An entry added by "Open" is stored with 0 as the second argument.
    EXPECT_EQ(entries[0], MakeAreaFileItem(copy, 0));
    clickAction(*w, k.del);
    EXPECT_EQ(list->count(), 0);
    EXPECT_TRUE(entriesOnDisk(*w).isEmpty());
}

// Each instance is named after ListKind::name, so a failure reads as OpenAddsAndDeleteRemoves/Font
// and so on.
INSTANTIATE_TEST_SUITE_P(
    Kinds, EveryFileListTest,
    ::testing::Values(
        ListKind{"ImageText", 0, "lst_TW2_FileList", "tlbtn_TW2_OpenList", "tlbtn_TW2_DelFile", "tlbtn_TW2_Text",
                 QStringLiteral("notes.TXTS")},
        ListKind{"Font", 1, "tntlst_AreaTw_FileList", "tnttlbtn_AreaBmpText_OpenList",
                 "tnttlbtn_AreaBmpText_DelFile", "tnttlbtn_AreaBmpText_Text", QStringLiteral("say \"hi\".txt")},
        ListKind{"Dynamic", 6, "tntlst_AreaDY_FileList", "tnttlbtn_AreaDY_OpenList", "tnttlbtn_AreaDY_DelFile",
                 "tnttlbtn_AreaDY_Text", QStringLiteral("queue.txt")},
        ListKind{"Dynamic2", 7, "tntlstbox_AreaDY2_FileList", "tnttlbtn_AreaDY2_OpenList",
                 "tnttlbtn_AreaDY2_DelFile", "tnttlbtn_AreaDY2_Text", QStringLiteral("page.txt")}),
    [](const auto& info) { return std::string(info.param.name); });

// A font zone refuses a PNG: one message names the file, nothing is listed and no copy is made in
// "Documents".
TEST_F(FileListTest, AFileOfAnotherKindIsRefused)
{
    auto w = zoneOf(1);
    const QString png = path(QStringLiteral("pics/photo.png"));
    QDir().mkpath(path(QStringLiteral("pics")));
    ASSERT_TRUE(writeFileAtomic(png, "png"));
    prompt.fileAnswers = {png};
    // Clearing the messages first means the count checked below covers only this click.
    prompt.messages.clear();
    clickAction(*w, "tnttlbtn_AreaBmpText_OpenList");
    ASSERT_EQ(prompt.messages.size(), 1);
    EXPECT_TRUE(prompt.messages[0].contains(QStringLiteral("photo.png")));
    EXPECT_TRUE(entriesOnDisk(*w).isEmpty());
    EXPECT_FALSE(QFileInfo::exists(w->documentsFolder() + "photo.png"));
}

TEST_F(FileListTest, TextAndSubtitleOfAnImageTextZoneAreCountedAndPassExistingFiles)
{
    auto w = zoneOf(0);
    QListWidget* list = listOf(*w, "lst_TW2_FileList");
    const QString docs = w->documentsFolder();
    // A file of the first name is there already (the counters were reset): it is kept.
    ASSERT_TRUE(writeFileAtomic(docs + "Text1_0.txtf", "older text"));
    // clickAction blocks while the editor dialog runs modally. The zero timer fires inside that
    // dialog's event loop, types the text and clicks Save so that the click returns.
    auto drive = [&](const char* button, const QString& typed) {
        bool opened = false;
        QTimer::singleShot(0, [&] {
            if (auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
                opened = true;
                if (auto* edit = d->findChild<QTextEdit*>(QStringLiteral("rte_Text")))
                    QTest::keyClicks(edit, typed);
                if (auto* save = d->findChild<QPushButton*>(QStringLiteral("rte_Save")))
                    QTest::mouseClick(save, Qt::LeftButton);
            }
        });
        clickAction(*w, button);
        // opened stays false when no modal dialog was up at the moment the timer fired.
        EXPECT_TRUE(opened) << button;
    };
    drive("tlbtn_TW2_Text", QStringLiteral("Welcome"));
    drive("tlbtn_TW2_SingleText", QStringLiteral("Running line"));
    // Text1_0.txtf was taken, so the text file got counter 1. The subtitle counter is separate and
    // still gave 0.
    Json text = MakeAreaFileItem(docs + "Text1_1.txtf", 1), subtitle = MakeAreaFileItem(docs + "Subtitle1_0.txts", 1);
    EXPECT_EQ(jArr(zoneOnDisk(*w, 0), "Area_lstfile"), Json::array({text, subtitle}));
    // A subtitle entry is stored with File_Style 3 and File_ShowStyle 1.
    EXPECT_EQ(jInt(subtitle, "File_Style"), 3);
    EXPECT_EQ(jInt(subtitle, "File_ShowStyle"), 1);
    // The text counter moved 0 to 1 for the taken name, then 1 to 2 for the file written; the
    // subtitle counter moved 0 to 1.
    EXPECT_EQ(counterInSetup(dir.path(), "ncurtxtfOrd"), 2);
    EXPECT_EQ(counterInSetup(dir.path(), "ncurtxtsOrd"), 1);
    QByteArray older;
    ASSERT_TRUE(readWholeFile(docs + "Text1_0.txtf", older));
    EXPECT_EQ(older, "older text");
    EXPECT_TRUE(QFileInfo::exists(docs + "Text1_1.txtf"));
    // The subtitle was added last, so row 1 is selected.
    EXPECT_EQ(list->currentRow(), 1);

    // A font zone of another screen address counts on: the counter is shared with ".txtf".
    ASSERT_TRUE(w->store().Edit(EditTarget::Screen(0), "Com_address", 2).applied);
    w->treeClickState() = TreeClickState();
    auto font = zoneOf(1); // a second window on the same folder reads the counters
    withTextEditor([&] { clickAction(*font, "tnttlbtn_AreaBmpText_Text"); }, [](Ttntfrm_Textedit& ed) { ed.close(); });
    // Text2_2.txt means address 2 and counter 2: the font zone's ".txt" files take the next value
    // of the counter that ".txtf" files use.
    EXPECT_EQ(entriesOnDisk(*font), QStringList{docs + "Text2_2.txt"});
}

TEST_F(FileListTest, TheCountersOfNewFileNamesStartAgainAtZeroAfterTheLargestValue)
{
    // Both counters at the largest value "Setup.ini" can hold.
    writeSetup(QStringLiteral("Other"), QStringLiteral("Language"), QStringLiteral("1"));
    // 2147483647 is the largest 32-bit signed integer.
    writeSetup(QStringLiteral("Other"), QStringLiteral("ncurtxtfOrd"), QStringLiteral("2147483647"));
    writeSetup(QStringLiteral("Other"), QStringLiteral("ncurtxtsOrd"), QStringLiteral("2147483647"));
    auto w = zoneOf(0);
    const QString docs = w->documentsFolder();
    auto save = [&](const char* button) {
        bool opened = false;
        QTimer::singleShot(0, [&] {
            if (auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
                opened = true;
                if (auto* edit = d->findChild<QTextEdit*>(QStringLiteral("rte_Text")))
                    QTest::keyClicks(edit, QStringLiteral("Hello"));
                if (auto* done = d->findChild<QPushButton*>(QStringLiteral("rte_Save")))
                    QTest::mouseClick(done, Qt::LeftButton);
            }
        });
        clickAction(*w, button);
        EXPECT_TRUE(opened) << button;
    };
    // Trace: the first text takes 2147483647 and the counter starts again at 0.
    save("tlbtn_TW2_Text");
    EXPECT_EQ(counterInSetup(dir.path(), "ncurtxtfOrd"), 0);
    save("tlbtn_TW2_Text");
    // The second text takes 0 and leaves the counter at 1. The subtitle takes 2147483647 and its
    // own counter starts again at 0.
    save("tlbtn_TW2_SingleText");
    EXPECT_EQ(entriesOnDisk(*w), (QStringList{docs + "Text1_2147483647.txtf", docs + "Text1_0.txtf",
                                              docs + "Subtitle1_2147483647.txts"}));
    EXPECT_EQ(counterInSetup(dir.path(), "ncurtxtfOrd"), 1);
    EXPECT_EQ(counterInSetup(dir.path(), "ncurtxtsOrd"), 0);
    // Every name made at or after the wrap must point to a file that was written.
    for (const QString& name : entriesOnDisk(*w))
        EXPECT_TRUE(QFileInfo::exists(name)) << name.toStdString();
}

TEST_F(FileListTest, ADoubleClickOpensOnlyAPlainTextEntry)
{
    auto w = zoneOf(1);
    const QString docs = w->documentsFolder();
    const QString utf8 = docs + "utf8.txt";
    // A UTF-8 byte order mark followed by text with a CRLF line end; the last check proves both
    // survive when the editor is opened and closed.
    ASSERT_TRUE(writeFileAtomic(utf8, QByteArray("\xEF\xBB\xBF") + QString::fromUtf8("Caf\xc3\xa9\r\nopen").toUtf8()));
    ASSERT_TRUE(writeFileAtomic(docs + "note.rtf", "{\\rtf1 rich}"));
    ASSERT_TRUE(writeFileAtomic(docs + "shown.txt", "x"));
    DocumentStore& st = w->store();
    // An index of -1 appends the entry, so the rows are in insert order: utf8.txt, note.rtf,
    // shown.txt.
    ASSERT_TRUE(st.Insert(EditTarget::FileEntry(0, 0, 0, -1), MakeAreaFileItem(utf8, 0)).applied);
    ASSERT_TRUE(st.Insert(EditTarget::FileEntry(0, 0, 0, -1), MakeAreaFileItem(docs + "note.rtf", 0)).applied);
    Json odd = MakeAreaFileItem(docs + "shown.txt", 0);
    // A ".txt" entry stored with File_ShowStyle 1 is not opened by a double click.
    odd["File_ShowStyle"] = 1;
    ASSERT_TRUE(st.Insert(EditTarget::FileEntry(0, 0, 0, -1), odd).applied);
    QListWidget* list = listOf(*w, "tntlst_AreaTw_FileList");
    ASSERT_EQ(list->count(), 3);

    auto doubleClick = [&](int row) {
        selectRow(list, row);
        DoubleClickWidget(list->viewport(), list->visualItemRect(list->item(row)).center());
        pump();
    };
    // Row 1 (rich text) and row 2 (the ".txt" with File_ShowStyle 1) must not open the editor.
    for (int row : {1, 2}) {
        withTextEditor([&] { doubleClick(row); }, [](Ttntfrm_Textedit& ed) { ed.close(); });
        EXPECT_FALSE(editorOpened) << row;
    }
    // The UTF-8 text opens; closing it untouched leaves the file as it is.
    withTextEditor([&] { doubleClick(0); },
                   [&](Ttntfrm_Textedit& ed) {
                       // A file that already exists opens in mode 1, while a new file opens in
                       // mode 0 (see the first test).
                       EXPECT_EQ(ed.Mode, 1);
                       // The editor shows the text without the byte order mark and with the CRLF
                       // as a single newline.
                       EXPECT_EQ(ed.tnt_Memo->toPlainText(), QString::fromUtf8("Caf\xc3\xa9\nopen"));
                       EXPECT_EQ(ed.windowTitle(), QStringLiteral("utf8.txt"));
                       ed.close();
                   });
    EXPECT_TRUE(editorOpened);
    EXPECT_EQ(w->editContext().file, 0);
    QByteArray after;
    ASSERT_TRUE(readWholeFile(utf8, after));
    EXPECT_EQ(after, QByteArray("\xEF\xBB\xBF") + QString::fromUtf8("Caf\xc3\xa9\r\nopen").toUtf8());
    // The design surface's double click opens the font zone's selected entry too.
    withTextEditor([&] { w->LMDDesignerDblClick(); }, [](Ttntfrm_Textedit& ed) { ed.close(); });
    EXPECT_TRUE(editorOpened);
}

TEST_F(FileListTest, TheDynamicZone2PictureReplacesItsEntries)
{
    auto w = zoneOf(7);
    DocumentStore& st = w->store();
    // Five text pages are stored directly, without "Open", so the picture must replace entries
    // that already exist.
    for (int i = 0; i < 5; ++i)
        ASSERT_TRUE(st.Insert(EditTarget::FileEntry(0, 0, 0, -1),
                              MakeAreaFileItem(w->documentsFolder() + QStringLiteral("page%1.txt").arg(i), 1))
                        .applied);
    // AreaDY2_DataType 1 is the setting under which the picture button is checked. The tree state
    // is reset and the zone clicked again so the sheet reloads with it.
    ASSERT_TRUE(st.Edit(EditTarget::Zone(0, 0, 0), "AreaDY2_DataType", 1).applied);
    w->treeClickState() = TreeClickState();
    clickNode(*w, treeOf(*w)->topLevelItem(0));
    clickNode(*w, treeOf(*w)->topLevelItem(0)->child(0)->child(0));
    auto* dot = w->findChild<QPushButton*>(QStringLiteral("tntbtn_AreaDY2_Dot"));
    ASSERT_NE(dot, nullptr);
    ASSERT_TRUE(dot->isVisible());
    ASSERT_TRUE(dot->isEnabled());
    const QString chosen = picture(QStringLiteral("dots.bmp"), qRgb(255, 0, 0));
    prompt.fileAnswers = {chosen};
    QTest::mouseClick(dot, Qt::LeftButton);
    pump();
    const QString copy = w->documentsFolder() + "dots.bmp";
    // The five page entries are replaced by a single picture entry stored with 0.
    EXPECT_EQ(jArr(zoneOnDisk(*w, 0), "Area_lstfile"), Json::array({MakeAreaFileItem(copy, 0)}));
    // The field shows the path chosen, not the copy's.
    EXPECT_EQ(w->findChild<QLineEdit*>(QStringLiteral("tntedt_AreaDY2_DotFile"))->text(), chosen);
    EXPECT_EQ(listOf(*w, "tntlstbox_AreaDY2_FileList")->count(), 0); // a picture is no page
    auto* image = static_cast<TAreaImage*>(w->AreaImages().value(0));
    EXPECT_GT(LitPixels(image->Picture, qRgb(255, 0, 0), 1), 500); // the left half lit
    // Cancelling changes nothing.
    QTest::mouseClick(dot, Qt::LeftButton);
    pump();
    EXPECT_EQ(entriesOnDisk(*w), QStringList{copy});
}

// An editor's WMCopyData answer carries a file name that replaces the listed entry.
TEST_F(FileListTest, AnEditorsAnswerRenamesTheListedEntry)
{
    auto w = zoneOf(0);
    const QString docs = w->documentsFolder();
    ASSERT_TRUE(w->store().Insert(EditTarget::FileEntry(0, 0, 0, -1), MakeAreaFileItem(docs + "a.txtf", 1)).applied);
    QListWidget* list = listOf(*w, "lst_TW2_FileList");
    ASSERT_EQ(rows(list), QStringList{docs + "a.txtf"});
    // The edit context's file index picks which entry the answer renames.
    w->editContext().file = 0;
    w->WMCopyData(0, FileNamePayload(docs + "renamed.txtf"));
    EXPECT_EQ(rows(list), QStringList{docs + "renamed.txtf"});
    EXPECT_EQ(entriesOnDisk(*w), QStringList{docs + "renamed.txtf"});
}

TEST_F(FileListTest, EveryToolButtonIsInSightWithCaptions)
{
    // Simplified Chinese shows captions under the icons: the bar is wider than the list.
    writeSetup("Other", "Language", "2");
    auto w = zoneOf(1);
    auto* bar = w->findChild<QToolBar*>(QStringLiteral("tntlbr_AreaBmpText"));
    ASSERT_NE(bar, nullptr);
    // Only visible actions are checked: with captions under the icons, each one must still have
    // its widget on screen even though the bar is wider than the list.
    for (QAction* a : bar->actions()) {
        if (a->isVisible()) {
            EXPECT_TRUE(bar->widgetForAction(a)->isVisible()) << a->objectName().toStdString();
        }
    }
}
