// The text editor of plain zone text files, on its own: what it writes when
// it opens and closes, the encodings it reads, a file it cannot read, a save
// that fails, and its page index field.
#include "test_file_list_fixture.h"

#include "model/FileUtil.h"
#include "model/TextCodec.h"
#include "model/ZoneFiles.h"
#include "model/ZoneTextFile.h"
#include "support/Translated.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QStatusBar>

#include <unistd.h>

using namespace kestrova;
using namespace kestrova::test;

namespace {

class TextEditFormTest : public FileListTest {
protected:
    // Opens an editor on file in that mode and drives it.
    int edit(const QString& file, int mode, const std::function<void(Ttntfrm_Textedit&)>& drive)
    {
        int result = -1;
        withTextEditor(
            [&] {
                Ttntfrm_Textedit editor;
                editor.FileName = file;
                editor.Mode = mode;
                editor.setPlace(40, 40);
                result = editor.ShowModal();
                EXPECT_EQ(Ttntfrm_Textedit::current(), nullptr);
            },
            drive);
        return result;
    }
    QByteArray bytes(const QString& file)
    {
        QByteArray b;
        readWholeFile(file, b);
        return b;
    }
    QString docs() { return path(QStringLiteral("Documents/")); }
};

} // namespace

TEST_F(TextEditFormTest, ANewFileIsMadeAtOnceAndTheTypedTextWrittenOnClosing)
{
    const QString file = docs() + "Text1_0.txt"; // "Documents" is made when missing
    edit(file, 0, [&](Ttntfrm_Textedit& ed) {
        EXPECT_EQ(Ttntfrm_Textedit::current(), &ed);
        EXPECT_EQ(bytes(file), QByteArray("\xFF\xFE", 2));
        EXPECT_EQ(ed.windowTitle(), QStringLiteral("Text1_0.txt"));
        EXPECT_EQ(ed.size(), QSize(472, 332));
        EXPECT_EQ(ed.TntStatusBar1_Panel0->text(), QStringLiteral("Page Count=1"));
        EXPECT_EQ(ed.TntStatusBar1_Panel2->text(),
                  T("The word spacing to adjust the contents of only selected"));
        EXPECT_EQ(ed.cmbFontSize->currentText(), QStringLiteral("12"));
        EXPECT_EQ(ed.tnt_Memo->palette().color(QPalette::Text), QColor(Qt::red));
        QTest::keyClicks(ed.tnt_Memo, QStringLiteral("AB"));
        QTest::keyClick(ed.tnt_Memo, Qt::Key_Return);
        QTest::keyClicks(ed.tnt_Memo, QStringLiteral("C"));
        // Escape is an attempt to close, which saves.
        QTest::keyClick(ed.tnt_Memo, Qt::Key_Escape);
    });
    EXPECT_TRUE(editorOpened);
    EXPECT_EQ(bytes(file), QByteArray("\xFF\xFE" "A\0B\0\r\0\n\0C\0", 12));
}

TEST_F(TextEditFormTest, EveryEncodingIsReadAndTheFileLeftAsItIsUntilItsTextChanges)
{
    QDir().mkpath(docs());
    const QString text = QString::fromUtf8("\xe4\xb8\xad\xe6\x96\x87 line\nsecond");
    QByteArray be("\xFE\xFF", 2);
    const QString crlf = QString(text).replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
    for (QChar c : crlf)
        be.append(char(c.unicode() >> 8)).append(char(c.unicode() & 0xFF));
    const QList<std::pair<const char*, QByteArray>> files = {
        {"le.txt", EncodeZoneTextFile(text)},
        {"be.txt", be},
        {"utf8.txt", QByteArray("\xEF\xBB\xBF") + crlf.toUtf8()},
        {"utf8-no-mark.txt", text.toUtf8()},
        {"ansi.txt", toAnsi(crlf)},
    };
    for (const auto& [name, data] : files) {
        const QString file = docs() + name;
        ASSERT_TRUE(writeFileAtomic(file, data));
        // Closing without typing leaves the file as it is, in its own encoding.
        prompt.messages.clear();
        edit(file, 1, [&](Ttntfrm_Textedit& ed) {
            EXPECT_EQ(ed.tnt_Memo->toPlainText(), text) << name;
            ed.close();
            EXPECT_FALSE(ed.isVisible()) << name;
        });
        EXPECT_TRUE(editorOpened) << name;
        EXPECT_EQ(bytes(file), data) << name;
        EXPECT_TRUE(prompt.messages.isEmpty()) << name;
        // A text the operator changed is written as a `ZoneTextFile`.
        edit(file, 1, [&](Ttntfrm_Textedit& ed) {
            QTest::keyClick(ed.tnt_Memo, Qt::Key_End, Qt::ControlModifier);
            QTest::keyClicks(ed.tnt_Memo, QStringLiteral("!"));
            ed.close();
        });
        EXPECT_EQ(bytes(file), EncodeZoneTextFile(text + QStringLiteral("!"))) << name;
    }
    // A new entry whose name a file has is neither emptied nor rewritten: the editor shows that file.
    const QByteArray utf8 = QByteArray("\xEF\xBB\xBF") + crlf.toUtf8();
    ASSERT_TRUE(writeFileAtomic(docs() + "utf8.txt", utf8));
    edit(docs() + "utf8.txt", 0, [&](Ttntfrm_Textedit& ed) {
        EXPECT_EQ(ed.tnt_Memo->toPlainText(), text);
        ed.close();
    });
    EXPECT_EQ(bytes(docs() + "utf8.txt"), utf8);
}

// The UTF-8 bytes of "Caf\u00e9 \u20ac5", no mark, as most text files on
// this system are: the double click on the font zone's entry shows them as
// they are, and closing the editor untouched leaves them so.
TEST_F(TextEditFormTest, AUtf8FileOpensAsItsTextAndStaysAsItIs)
{
    auto w = zoneOf(1);
    const QString file = w->documentsFolder() + "cafe.txt";
    const QByteArray utf8 = QByteArray::fromHex("436166c3a920e282ac35");
    ASSERT_TRUE(writeFileAtomic(file, utf8));
    ASSERT_TRUE(w->store().Insert(EditTarget::FileEntry(0, 0, 0, -1), MakeAreaFileItem(file, 0)).applied);
    QListWidget* list = listOf(*w, "tntlst_AreaTw_FileList");
    ASSERT_EQ(list->count(), 1);
    auto open = [&] {
        selectRow(list, 0);
        DoubleClickWidget(list->viewport(), list->visualItemRect(list->item(0)).center());
        pump();
    };
    prompt.messages.clear();
    withTextEditor(open, [&](Ttntfrm_Textedit& ed) {
        EXPECT_EQ(ed.Mode, 1);
        EXPECT_EQ(ed.tnt_Memo->toPlainText(), QString::fromUtf8("Caf\u00e9 \u20ac5"));
        QTest::keyClick(ed.tnt_Memo, Qt::Key_Escape); // an attempt to close
        EXPECT_FALSE(ed.isVisible());
    });
    EXPECT_TRUE(editorOpened);
    EXPECT_EQ(bytes(file), utf8);
    EXPECT_TRUE(prompt.messages.isEmpty());
    // Typing and deleting it again is no change either.
    withTextEditor(open, [&](Ttntfrm_Textedit& ed) {
        QTest::keyClick(ed.tnt_Memo, Qt::Key_End, Qt::ControlModifier);
        QTest::keyClicks(ed.tnt_Memo, QStringLiteral("x"));
        QTest::keyClick(ed.tnt_Memo, Qt::Key_Backspace);
        ed.close();
    });
    EXPECT_EQ(bytes(file), utf8);
    // A changed text is written as the editor writes every text.
    withTextEditor(open, [&](Ttntfrm_Textedit& ed) {
        QTest::keyClick(ed.tnt_Memo, Qt::Key_End, Qt::ControlModifier);
        QTest::keyClicks(ed.tnt_Memo, QStringLiteral("0"));
        ed.close();
    });
    EXPECT_EQ(bytes(file), EncodeZoneTextFile(QString::fromUtf8("Caf\u00e9 \u20ac50")));
}

// A file with bytes that are not text in its encoding cannot be written
// back as it was read: the operator decides.
TEST_F(TextEditFormTest, AFileNotReadWholeIsWrittenOverOnlyWhenTheOperatorAgrees)
{
    QDir().mkpath(docs());
    const QString file = docs() + "damaged.txt";
    const QByteArray damaged = QByteArray("\xEF\xBB\xBF" "Caf\xFF\r\nopen");
    ASSERT_TRUE(writeFileAtomic(file, damaged));
    const QString shown = QString::fromUtf8("Caf\uFFFD\nopen");
    auto typeAndClose = [&](Ttntfrm_Textedit& ed) {
        EXPECT_EQ(ed.tnt_Memo->toPlainText(), shown);
        QTest::keyClick(ed.tnt_Memo, Qt::Key_End, Qt::ControlModifier);
        QTest::keyClicks(ed.tnt_Memo, QStringLiteral(" daily"));
        ed.close();
    };
    // Untouched: nothing is asked and nothing written.
    prompt.messages.clear();
    edit(file, 1, [&](Ttntfrm_Textedit& ed) {
        EXPECT_EQ(ed.tnt_Memo->toPlainText(), shown);
        ed.close();
    });
    EXPECT_TRUE(prompt.messages.isEmpty());
    EXPECT_EQ(bytes(file), damaged);
    // Changed: Cancel keeps the editor open with the text, No closes it and
    // leaves the file as it is.
    edit(file, 1, [&](Ttntfrm_Textedit& ed) {
        prompt.questionAnswers = {Prompt::Answer::Cancel};
        typeAndClose(ed);
        EXPECT_TRUE(ed.isVisible());
        ASSERT_EQ(prompt.messages.size(), 1);
        EXPECT_TRUE(prompt.messages[0].contains(QStringLiteral("damaged.txt")));
        EXPECT_EQ(bytes(file), damaged);
        prompt.questionAnswers = {Prompt::Answer::No};
        ed.close();
        EXPECT_FALSE(ed.isVisible());
    });
    EXPECT_EQ(bytes(file), damaged);
    // Yes writes the text as shown.
    prompt.messages.clear();
    prompt.questionAnswers = {Prompt::Answer::Yes};
    edit(file, 1, typeAndClose);
    EXPECT_EQ(prompt.messages.size(), 1);
    EXPECT_EQ(bytes(file), EncodeZoneTextFile(shown + QStringLiteral(" daily")));
}

TEST_F(TextEditFormTest, AFileThatCannotBeReadIsNotOpenedNorWrittenOver)
{
    // A folder where the file should be: there, but not readable as a file.
    const QString folder = docs() + "busy.txt";
    ASSERT_TRUE(QDir().mkpath(folder));
    prompt.messages.clear();
    EXPECT_EQ(edit(folder, 1, [](Ttntfrm_Textedit& ed) { ed.close(); }), 0);
    EXPECT_FALSE(editorOpened);
    ASSERT_EQ(prompt.messages.size(), 1);
    EXPECT_TRUE(prompt.messages[0].contains(QStringLiteral("busy.txt")));
    EXPECT_TRUE(QFileInfo(folder).isDir());
    if (::geteuid() != 0) {
        const QString locked = docs() + "locked.txt";
        ASSERT_TRUE(writeFileAtomic(locked, "secret"));
        ASSERT_TRUE(QFile::setPermissions(locked, QFileDevice::WriteOwner));
        edit(locked, 1, [](Ttntfrm_Textedit& ed) { ed.close(); });
        EXPECT_FALSE(editorOpened);
        QFile::setPermissions(locked, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        EXPECT_EQ(bytes(locked), "secret");
    }
    // A missing file is started empty and made on closing.
    const QString gone = docs() + "gone.txt";
    prompt.messages.clear();
    edit(gone, 1, [](Ttntfrm_Textedit& ed) {
        QTest::keyClicks(ed.tnt_Memo, QStringLiteral("new"));
        ed.close();
    });
    EXPECT_TRUE(editorOpened);
    EXPECT_EQ(prompt.messages.size(), 1);
    EXPECT_EQ(bytes(gone), EncodeZoneTextFile(QStringLiteral("new")));
}

TEST_F(TextEditFormTest, AFailedSaveKeepsTheEditorOpenWithTheText)
{
    QDir().mkpath(docs());
    const QString file = docs() + "Text1_0.txt";
    ASSERT_TRUE(WriteZoneTextFile(file, QStringLiteral("old")));
    edit(file, 1, [&](Ttntfrm_Textedit& ed) {
        QTest::keyClick(ed.tnt_Memo, Qt::Key_End, Qt::ControlModifier);
        QTest::keyClicks(ed.tnt_Memo, QStringLiteral(" and new"));
        // The file's place is taken by a folder: the save cannot rename over it.
        QFile::remove(file);
        QDir().mkpath(file);
        prompt.messages.clear();
        ed.close();
        EXPECT_TRUE(ed.isVisible());
        ASSERT_EQ(prompt.messages.size(), 1);
        EXPECT_TRUE(prompt.messages[0].contains(QStringLiteral("Text1_0.txt")));
        EXPECT_EQ(ed.tnt_Memo->toPlainText(), QStringLiteral("old and new"));
        // Failing again, the operator is asked; No keeps it open.
        prompt.questionAnswers = {Prompt::Answer::No};
        ed.close();
        EXPECT_TRUE(ed.isVisible());
        EXPECT_EQ(prompt.messages.size(), 2);
        // Once the place is free the text is saved and the editor closes.
        QDir().rmdir(file);
        ed.close();
        EXPECT_FALSE(ed.isVisible());
    });
    EXPECT_TRUE(editorOpened);
    EXPECT_EQ(bytes(file), EncodeZoneTextFile(QStringLiteral("old and new")));
}

TEST_F(TextEditFormTest, ThePageIndexTakesDigitsOnly)
{
    edit(docs() + "Text1_0.txt", 0, [&](Ttntfrm_Textedit& ed) {
        QLineEdit* page = ed.TntEdit1;
        page->setFocus();
        page->selectAll();
        QTest::keyClicks(page, QStringLiteral("1a2b"));
        EXPECT_EQ(page->text(), QStringLiteral("12"));
        page->setText(QStringLiteral("007"));
        EXPECT_EQ(page->text(), QStringLiteral("7"));
        page->clear();
        EXPECT_EQ(page->text(), QStringLiteral("1"));
        page->setText(QStringLiteral("  "));
        EXPECT_EQ(page->text(), QStringLiteral("1"));
        // The text stays as it was.
        EXPECT_TRUE(ed.tnt_Memo->toPlainText().isEmpty());
        ed.close();
    });
    EXPECT_TRUE(editorOpened);
}
