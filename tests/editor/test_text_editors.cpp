// The ".txtf" and ".txts" editors of the preview and editor layer, driven as
// the operator drives them: typing, formatting, saving; the file on disk, the
// zone's entry and its preview follow.
#include "test_main_window_fixture.h"

#include "convert/RichTextCompare.h"
#include "convert/TextRender.h"
#include "convert/ZoneBlocks.h"
#include "convert/ZonePreview.h"
#include "convert/ZoneText.h"
#include "editor/controls/ColorComboBox.h"
#include "editor/preview/RichTextEditor.h"
#include "editor/surface/AreaImage.h"
#include "model/FileUtil.h"
#include "model/TextCodec.h"
#include "support/ConvertFixtures.h"
#include "support/HostileFiles.h"
#include "support/WorkClock.h"

#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QAbstractItemView>
#include <QFontComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <QTimer>
#include <QToolButton>

#include <functional>
#include <memory>

using namespace kestrova;
using namespace kestrova::test;

namespace {

// The bytes of a file as they are on disk.
QByteArray onDisk(const QString& path)
{
    QByteArray bytes;
    EXPECT_TRUE(readWholeFile(path, bytes));
    return bytes;
}

class TextEditorTest : public MainWindowTest {
protected:
    // A two-colour screen with one image/text zone that has one entry of the
    // given kind; the entry is the one being edited.
    std::unique_ptr<TFrm_Main> zoneWithEntry(const QString& name, int style, int showStyle)
    {
        auto w = open();
        EXPECT_TRUE(w->store().Edit(EditTarget::Screen(0), {{"Screen_color", 2}, {"Screen_pixels", 1}}).applied);
        layoutProgram(*w, 128, 32, 0, {{0, QRect(0, 0, 96, 32)}});
        entry = QDir(w->documentsFolder()).filePath(name);
        EXPECT_TRUE(w->store().Insert(EditTarget::FileEntry(0, 0, 0, -1), MakeZoneFileEntry(entry, style, showStyle)).applied);
        clickNode(*w, treeOf(*w)->topLevelItem(0));
        clickNode(*w, treeOf(*w)->topLevelItem(0)->child(0)->child(0));
        w->editContext().file = 0;
        w->modleshow();
        return w;
    }
    TAreaImage* zoneImage(TFrm_Main& w) { return static_cast<TAreaImage*>(w.AreaImages().value(0)); }

    // Opens the editor of the entry; `drive` runs on it while it is open and
    // must close it. An editor still open after the wait is closed (and the
    // test fails), so a test never hangs.
    void edit(TFrm_Main& w, bool subtitle, const std::function<void(TRichTextEditor&)>& drive)
    {
        opened = false;
        QTimer::singleShot(0, &w, [&] {
            auto* editor = qobject_cast<TRichTextEditor*>(QApplication::activeModalWidget());
            if (!editor)
                return;
            opened = true;
            drive(*editor);
        });
        QTimer guard;
        guard.setSingleShot(true);
        QObject::connect(&guard, &QTimer::timeout, &w, [&] {
            if (auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
                stuck = true;
                d->done(QDialog::Rejected);
            }
        });
        guard.start(30000);
        const Json& scr = w.store().screen(0);
        const EditContext& e = w.editContext();
        if (subtitle)
            w.previewLayer().showtxtsform(0, w.UiLanguage(), jInt(scr, "Screen_color"), entry, e.editorLeft,
                                          e.editorTop, 96, 32, &w);
        else
            w.previewLayer().showtxtfform(0, w.UiLanguage(), jInt(scr, "Screen_color"), entry, e.editorLeft,
                                          e.editorTop, 96, 32, &w);
        EXPECT_FALSE(stuck);
    }
    QString entryOnDisk(TFrm_Main& w) { return jStr(jArr(zoneOnDisk(w, 0), "Area_lstfile")[0], "File_Name"); }

    QString entry;
    bool opened = false;
    bool stuck = false;
};

// Texts the editor opens that another program wrote: a hand-written page
// with letter spacing, one whose sheet keeps its link plain, one with a
// paragraph kept as typed, a word processor's export (cell widths,
// paddings and a background, list items with styles of their own), a
// pasted page in large letters (rules, a table that begins the text and
// one that begins a cell, a line break that ends a paragraph), a list
// item without a mark, a word processor's XHTML export whose sheet takes
// the marks of list items numbered in their text, and a picture in a run
// of 36 points (its picture beside it).
struct ForeignText {
    const char* what;
    QByteArray bytes;
    const char* picture = nullptr; // a picture of 32 x 32 the text names, written beside it
};
const ForeignText kForeignTexts[] = {
    {"letter spacing", "<html><body><p style=\"letter-spacing:2px\">Wide letters across the sign</p>"
                       "<p>and more <span style=\"letter-spacing:3px\">here</span></p></body></html>"},
    {"a sheet that keeps links plain",
     "<html><head><style>a { text-decoration:none; color:#00ff00 }</style></head><body>"
     "<p>Go to <a href=\"http://example.invalid/\">our shop</a> now</p></body></html>"},
    {"a paragraph kept as typed", "<html><body><pre>Kept   as   typed,  never wrapped at all</pre></body></html>"},
    {"a word processor's export",
     "<html><head><meta http-equiv=Content-Type content=\"text/html; charset=utf-8\"><style>\n"
     "p.MsoNormal, li.MsoNormal {margin:0cm; font-size:12.0pt; font-family:\"DejaVu Serif\";}\n"
     "table.MsoTableGrid {border-collapse:collapse;}</style></head><body lang=EN-US>\n"
     "<p class=MsoNormal><b><span style='font-size:16.0pt'>Price list</span></b></p>\n"
     "<table class=MsoTableGrid border=1 cellspacing=0 cellpadding=0 style='border-collapse:collapse;border:none'>\n"
     " <tr><td width=40 valign=top style='width:30.0pt;border:solid windowtext 1.0pt;padding:0cm 5.4pt 0cm 5.4pt'>\n"
     "  <p class=MsoNormal>Apples</p></td>\n"
     "  <td width=24 valign=top bgcolor=\"#ffff00\" style='width:18.0pt;padding:2px 7px 1px 3px'>\n"
     "  <p class=MsoNormal align=right style='text-align:right'>1.20</p></td></tr>\n</table>\n"
     "<ul style='margin-top:0cm' type=disc>\n"
     " <li class=MsoNormal style='margin-left:20px;text-indent:-10px'><span style='color:green'>Fresh</span></li>\n"
     " <li class=MsoNormal style='color:red;font-size:14pt'>Open <a href=\"http://example.invalid/\">late</a></li>\n"
     "</ul>\n<p class=MsoNormal style='letter-spacing:1.5pt'>Spaced letters</p>\n</body></html>"},
    {"a pasted page in large letters",
     "<html><body style=\"font-size:20pt\"><hr width=\"58%\"><table border=\"1\"><tr><td><table border=\"1\">"
     "<tr><td>in</td></tr></table></td></tr></table><p>Big<br /></p><hr style=\"margin-top:9px\" /><p>end</p>"
     "</body></html>"},
    {"a list item without a mark",
     "<html><body><ul><li style=\"list-style-type:none\">Bread 1.20</li><li>Milk 0.90</li></ul></body></html>"},
    {"a word processor's XHTML export of a list numbered in its text",
     "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<html xmlns=\"http://www.w3.org/1999/xhtml\"><head><style>\n"
     "ol, ul { margin:0; padding:0;}\nli { list-style: none; margin:0; padding:0;}\n"
     ".P1 { color:#1f3d7a; font-size:14pt; margin-bottom:0.1in; font-family:'DejaVu Serif'; }\n"
     "</style></head><body dir=\"ltr\"><ol><li><p class=\"P1\" style=\"margin-left:0.75cm;\">"
     "<span style=\"display:block;float:left;min-width:0.5cm;\">1.</span>Bread 1.20<span/> </p></li>"
     "<li><p class=\"P1\" style=\"margin-left:0.75cm;\"><span style=\"display:block;float:left;min-width:0.5cm;\">2."
     "</span>Milk 0.90<span/> </p></li></ol></body></html>"},
    {"a picture in a run of 36 points",
     "<html><head><style>p { line-height: 115%; margin-bottom: 0.1in }</style></head><body>"
     "<p><font size=\"7\" style=\"font-size: 36pt\">Fresh bread <img src=\"cup32.png\" width=\"32\" height=\"32\"/> "
     "<u>every day</u></font></p></body></html>",
     "cup32.png"},
};

// The text's file, and the picture it names beside it (when it names one).
bool writeWithPicture(const QString& path, const QByteArray& bytes, const char* pictureName)
{
    if (pictureName) {
        QImage picture(32, 32, QImage::Format_RGB32);
        picture.fill(qRgb(255, 255, 0));
        for (int i = 0; i < 32; ++i)
            for (const QPoint p : {QPoint(i, 0), QPoint(i, 31), QPoint(0, i), QPoint(31, i)})
                picture.setPixel(p, qRgb(0, 0, 0));
        if (!picture.save(QFileInfo(path).dir().filePath(QString::fromLatin1(pictureName))))
            return false;
    }
    return writeFileAtomic(path, bytes);
}
bool writeForeign(const QString& path, const ForeignText& text)
{
    return writeWithPicture(path, text.bytes, text.picture);
}

const PlaneFormat kFull{3, 1, 8, 0};

// What the conversion sends of a text file on a zone of 64 x 16: its pages.
RenderedPages pagesOf(const QString& path)
{
    ZoneTextDocument doc;
    EXPECT_TRUE(LoadZoneTextDocument(doc, path, FileStyleTxtf));
    return RenderText(doc, TextRendering::Paged, 64, 16, 0, kFull);
}

// The same for a text given as bytes, edited by `edit` after it is read.
RenderedPages pagesOf(const QByteArray& bytes, const QString& folder,
                      const std::function<void(QTextDocument&)>& edit = {})
{
    ZoneTextDocument doc;
    doc.setFileFolder(folder);
    EXPECT_TRUE(ReadZoneRichText(bytes, doc));
    if (edit)
        edit(doc);
    return RenderText(doc, TextRendering::Paged, 64, 16, 0, kFull);
}

// The same with "!" typed at its end, where the editor opens.
RenderedPages pagesWithAMarkTyped(const QByteArray& bytes, const QString& folder)
{
    return pagesOf(bytes, folder, [](QTextDocument& doc) {
        QTextCursor end(&doc);
        end.movePosition(QTextCursor::End);
        end.insertText(QStringLiteral("!"));
    });
}

} // namespace

TEST_F(TextEditorTest, TypedFormattedAndSavedTheZoneFollows)
{
    auto w = zoneWithEntry(QStringLiteral("Text1_0.txtf"), FileStyleTxtf, 0);
    const QImage before = zoneImage(*w)->Picture; // "NIL": the file is not there yet
    QString answered;
    edit(*w, false, [&](TRichTextEditor& ed) {
        // The editor opens where the window asked (kept on the screen), its
        // colours those of the screen.
        const QRect room = ed.screen()->availableGeometry();
        EXPECT_EQ(ed.y(), std::clamp(w->editContext().editorTop, room.top(), room.bottom() - ed.height()));
        EXPECT_EQ(ed.rte_Color->count(), 3);
        QTest::keyClicks(ed.rte_Text, QStringLiteral("Hello"));
        // Bold and green for all of it.
        ed.rte_Text->selectAll();
        QTest::mouseClick(ed.rte_Bold, Qt::LeftButton);
        QTest::keyClick(ed.rte_Color, Qt::Key_Down);
        QTest::mouseClick(ed.rte_AlignCenter, Qt::LeftButton);
        QTest::mouseClick(ed.rte_Save, Qt::LeftButton);
    });
    EXPECT_TRUE(opened);
    EXPECT_EQ(w->previewLayer().openEditor(), nullptr);
    // On disk: our rich text, bold, green, centred.
    QByteArray bytes;
    ASSERT_TRUE(readWholeFile(entry, bytes));
    ZoneTextDocument doc;
    ASSERT_TRUE(ReadZoneRichText(bytes, doc));
    EXPECT_EQ(doc.toPlainText(), QStringLiteral("Hello"));
    const QTextCharFormat f = doc.begin().begin().fragment().charFormat();
    EXPECT_EQ(f.fontWeight(), QFont::Bold);
    EXPECT_EQ(f.foreground().color(), QColor(0, 255, 0));
    EXPECT_EQ(doc.begin().blockFormat().alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
    // The entry names the saved file; the preview is the file's, green on black.
    EXPECT_EQ(entryOnDisk(*w), entry);
    const QImage after = zoneImage(*w)->Picture;
    EXPECT_NE(after, before);
    EXPECT_GT(LitPixels(after, qRgb(0, 255, 0), 1), 10);
    const QImage sent = RenderZoneFilePreview(entry, FileStyleTxtf, 0, 0, 96, 32, 2, 1);
    EXPECT_EQ(after.copy(1, 1, 94, 30), sent.copy(1, 1, 94, 30));

    // Opened again on the saved file, the text is there; a saved name the
    // entry does not hold yet becomes its name.
    ASSERT_TRUE(w->store().Edit(EditTarget::FileEntry(0, 0, 0, 0), "File_Name", "old.txtf").applied);
    edit(*w, false, [&](TRichTextEditor& ed) {
        EXPECT_EQ(ed.rte_Text->toPlainText(), QStringLiteral("Hello"));
        EXPECT_TRUE(ed.rte_Bold->isChecked());
        QTest::keyClicks(ed.rte_Text, QStringLiteral(" world"));
        QTest::mouseClick(ed.rte_Save, Qt::LeftButton);
    });
    EXPECT_EQ(entryOnDisk(*w), entry);
}

// Rich text that another program wrote, in GBK without a charset: the
// editors show its text, and saving it unchanged leaves the file as it is.
TEST_F(TextEditorTest, AnUnchangedTextLeavesItsFileAsItIs)
{
    const QString text = QString::fromUtf8("\u4e2d\u6587 sale");
    const QByteArray written = "<html><body><p style=\"color:#ff0000\">" + toAnsi(text) + "</p></body></html>";
    for (const bool subtitle : {false, true}) {
        auto w = subtitle ? zoneWithEntry(QStringLiteral("Subtitle1_0.txts"), FileStyleTxts, 1)
                          : zoneWithEntry(QStringLiteral("Text1_0.txtf"), FileStyleTxtf, 0);
        QDir().mkpath(w->documentsFolder());
        ASSERT_TRUE(writeFileAtomic(entry, written));
        edit(*w, subtitle, [&](TRichTextEditor& ed) {
            EXPECT_EQ(ed.rte_Text->toPlainText(), text) << subtitle;
            QTest::mouseClick(ed.rte_Save, Qt::LeftButton);
            EXPECT_FALSE(ed.isVisible()) << subtitle;
        });
        EXPECT_TRUE(opened) << subtitle;
        QByteArray bytes;
        ASSERT_TRUE(readWholeFile(entry, bytes));
        EXPECT_EQ(bytes, written) << subtitle;
        // A changed text is saved in our rich text.
        edit(*w, subtitle, [&](TRichTextEditor& ed) {
            QTest::keyClicks(ed.rte_Text, QStringLiteral("!"));
            QTest::mouseClick(ed.rte_Save, Qt::LeftButton);
        });
        ASSERT_TRUE(readWholeFile(entry, bytes));
        ZoneTextDocument doc;
        ASSERT_TRUE(ReadZoneRichText(bytes, doc));
        EXPECT_EQ(doc.toPlainText(), text + QStringLiteral("!")) << subtitle;
        EXPECT_NE(bytes, written) << subtitle;
    }
}

// A text the text checker refuses (Qt takes seconds to read it) is not
// opened: the operator is told which file and why, and the file stays as
// it is. It could not be shown as written, so nothing of it may be saved.
TEST_F(TextEditorTest, AFileTheCheckerRefusesIsNotOpenedAndTheOperatorIsToldWhy)
{
    for (const bool subtitle : {false, true}) {
        const QString name = subtitle ? QStringLiteral("Subtitle1_0.txts") : QStringLiteral("Text1_0.txtf");
        auto w = subtitle ? zoneWithEntry(name, FileStyleTxts, 1) : zoneWithEntry(name, FileStyleTxtf, 0);
        QDir().mkpath(w->documentsFolder());
        const QByteArray written = NestedRichText("Deep");
        ASSERT_TRUE(writeFileAtomic(entry, written));
        prompt.messages.clear();
        edit(*w, subtitle, [&](TRichTextEditor& ed) { ed.reject(); });
        EXPECT_FALSE(opened) << subtitle;
        ASSERT_EQ(prompt.messages.size(), 1) << subtitle;
        EXPECT_TRUE(prompt.messages[0].contains(name)) << prompt.messages[0].toStdString();
        EXPECT_TRUE(prompt.messages[0].contains(QStringLiteral("refused"))) << prompt.messages[0].toStdString();
        QByteArray bytes;
        ASSERT_TRUE(readWholeFile(entry, bytes));
        EXPECT_EQ(bytes, written) << subtitle;
    }
}

TEST_F(TextEditorTest, AFailedSaveKeepsTheEditorOpenWithTheText)
{
    auto w = zoneWithEntry(QStringLiteral("blocked/Text1_0.txtf"), FileStyleTxtf, 0);
    // The file cannot be written where its folder is a file.
    QDir().mkpath(w->documentsFolder());
    ASSERT_TRUE(writeFileAtomic(QFileInfo(entry).path(), "a file, not a folder"));
    edit(*w, false, [&](TRichTextEditor& ed) {
        QTest::keyClicks(ed.rte_Text, QStringLiteral("Kept"));
        prompt.messages.clear();
        QTest::mouseClick(ed.rte_Save, Qt::LeftButton);
        EXPECT_TRUE(ed.isVisible());
        EXPECT_EQ(ed.rte_Text->toPlainText(), QStringLiteral("Kept"));
        ASSERT_EQ(prompt.messages.size(), 1);
        EXPECT_TRUE(prompt.messages[0].contains(QStringLiteral("Text1_0.txtf")));
        // Closing asks about the changed text; No closes without saving.
        prompt.questionAnswers = {Prompt::Answer::Cancel, Prompt::Answer::No};
        QTest::mouseClick(ed.rte_Cancel, Qt::LeftButton);
        EXPECT_TRUE(ed.isVisible());
        QTest::mouseClick(ed.rte_Cancel, Qt::LeftButton);
    });
    EXPECT_TRUE(opened);
    EXPECT_FALSE(QFileInfo::exists(entry));
}

TEST_F(TextEditorTest, ASubtitleIsOneLine)
{
    auto w = zoneWithEntry(QStringLiteral("Subtitle1_0.txts"), FileStyleTxts, 1);
    edit(*w, true, [&](TRichTextEditor& ed) {
        EXPECT_EQ(ed.objectName(), QStringLiteral("TextsEditor"));
        QTest::keyClicks(ed.rte_Text, QStringLiteral("One"));
        QTest::keyClick(ed.rte_Text, Qt::Key_Return);
        QTest::keyClicks(ed.rte_Text, QStringLiteral(" line"));
        EXPECT_EQ(ed.rte_Text->document()->blockCount(), 1);
        QTest::mouseClick(ed.rte_Save, Qt::LeftButton);
    });
    QByteArray bytes;
    ASSERT_TRUE(readWholeFile(entry, bytes));
    ZoneTextDocument doc;
    ASSERT_TRUE(ReadZoneRichText(bytes, doc));
    EXPECT_EQ(doc.toPlainText(), QStringLiteral("One line"));
    EXPECT_GT(LitPixels(zoneImage(*w)->Picture, 0, 1), 10);
}

// A long subtitle in large letters is one line in the editor, as on the
// sign: read and saved whole, without a question.
TEST_F(TextEditorTest, ALongSubtitleIsReadAndSavedWhole)
{
    auto w = zoneWithEntry(QStringLiteral("Subtitle1_0.txts"), FileStyleTxts, 1);
    QDir().mkpath(w->documentsFolder());
    const QByteArray words = QByteArray("Fresh bread and cakes every morning from seven ").repeated(1300);
    ASSERT_TRUE(writeFileAtomic(entry, "<html><body><p style=\"font-size:120pt\">" + words + "</p></body></html>"));
    edit(*w, true, [&](TRichTextEditor& ed) {
        EXPECT_EQ(ed.rte_Text->toPlainText(), QString::fromLatin1(words));
        QTest::keyClicks(ed.rte_Text, QStringLiteral("!"));
        prompt.messages.clear();
        QTest::mouseClick(ed.rte_Save, Qt::LeftButton);
        EXPECT_TRUE(prompt.messages.isEmpty()) << prompt.messages.join(' ').toStdString();
        EXPECT_FALSE(ed.isVisible());
    });
    EXPECT_TRUE(opened);
    // All of it is on disk, and the conversion shows it all.
    ZoneTextDocument doc;
    ASSERT_TRUE(LoadZoneTextDocument(doc, entry, FileStyleTxts, 1, 96));
    EXPECT_TRUE(doc.refusal().isEmpty());
    EXPECT_EQ(doc.toPlainText(), QString::fromLatin1(words) + QStringLiteral("!"));
}

TEST_F(TextEditorTest, AFileThatIsNotOurTextIsNotOpened)
{
    auto w = zoneWithEntry(QStringLiteral("Text1_0.txtf"), FileStyleTxtf, 0);
    const QByteArray foreign("\x01\x02 not a text of ours \x03", 24);
    QDir().mkpath(w->documentsFolder());
    ASSERT_TRUE(writeFileAtomic(entry, foreign));
    prompt.messages.clear();
    edit(*w, false, [&](TRichTextEditor& ed) { ed.reject(); });
    EXPECT_FALSE(opened);
    ASSERT_EQ(prompt.messages.size(), 1);
    QByteArray bytes;
    ASSERT_TRUE(readWholeFile(entry, bytes));
    EXPECT_EQ(bytes, foreign);
}

// A page a browser saved begins with a comment naming where it came from;
// the editor opens it as the conversion reads it, and an unchanged page
// is left as it is.
TEST_F(TextEditorTest, APageABrowserSavedOpens)
{
    auto w = zoneWithEntry(QStringLiteral("Text1_0.txtf"), FileStyleTxtf, 0);
    const QByteArray saved("<!-- saved from url=(0022)http://example.com/ -->\r\n"
                           "<html><body><p>Hello</p></body></html>");
    QDir().mkpath(w->documentsFolder());
    ASSERT_TRUE(writeFileAtomic(entry, saved));
    prompt.messages.clear();
    QString shown;
    edit(*w, false, [&](TRichTextEditor& ed) {
        shown = ed.findChild<QTextEdit*>(QStringLiteral("rte_Text"))->toPlainText();
        ed.reject();
    });
    EXPECT_TRUE(opened);
    EXPECT_TRUE(prompt.messages.isEmpty());
    EXPECT_EQ(shown, QStringLiteral("Hello"));
    QByteArray bytes;
    ASSERT_TRUE(readWholeFile(entry, bytes));
    EXPECT_EQ(bytes, saved);
}

// A text whose pictures, backgrounds and style sheets name a device, a pipe
// and a folder opens, shows and saves at once: what it names is left out,
// never read, and the names stay in the file.
TEST_F(TextEditorTest, WhatTheTextNamesIsNeverReadFromDevicesOrPipes)
{
    auto w = zoneWithEntry(QStringLiteral("Text1_0.txtf"), FileStyleTxtf, 0);
    QTemporaryDir dir;
    const QString pipe = MakeNamedPipe(dir);
    ASSERT_FALSE(pipe.isEmpty());
    const PipeUnblocker unblocker(pipe);
    const QByteArray p = QFile::encodeName(pipe), d = QFile::encodeName(dir.path());
    QDir().mkpath(w->documentsFolder());
    ASSERT_TRUE(writeFileAtomic(
        entry, "<html><head><link rel=\"stylesheet\" type=\"text/css\" href=\"" + p
                   + "\"></head><body><p>ab<img src=\"/dev/zero\">cd<img src=\"" + p + "\">ef<img src=\"" + d
                   + "\"></p><table style=\"background-image:url(/dev/zero)\"><tr><td>gh</td></tr></table></body></html>"));
    QString shown;
    edit(*w, false, [&](TRichTextEditor& ed) {
        shown = ed.rte_Text->toPlainText();
        ed.rte_Text->viewport()->repaint(); // draws the pictures it names
        QTest::keyClicks(ed.rte_Text, QStringLiteral("!"));
        QTest::mouseClick(ed.rte_Save, Qt::LeftButton);
    });
    EXPECT_TRUE(opened);
    EXPECT_EQ(unblocker.readersFound(), 0) << "the pipe was opened";
    EXPECT_TRUE(shown.contains(QStringLiteral("ab"))) << shown.toStdString();
    EXPECT_TRUE(shown.contains(QStringLiteral("gh"))) << shown.toStdString();
    QByteArray bytes;
    ASSERT_TRUE(readWholeFile(entry, bytes));
    EXPECT_TRUE(bytes.contains("/dev/zero"));
    EXPECT_TRUE(bytes.contains(p));
    EXPECT_TRUE(bytes.contains("!"));
    EXPECT_GT(LitPixels(zoneImage(*w)->Picture, 0, 1), 10);
}

// A picture the text names by a relative name is found beside the text's
// file, as the conversion finds it, whatever the working folder: the editor
// shows the picture that moves with the file, never one of the same name in
// the working folder.
TEST_F(TextEditorTest, PicturesNamedRelativelyAreFoundBesideTheText)
{
    auto w = zoneWithEntry(QStringLiteral("Text1_0.txtf"), FileStyleTxtf, 0);
    QTemporaryDir work;
    auto picture = [](const QString& path, QRgb colour) {
        QImage image(16, 16, QImage::Format_RGB32);
        image.fill(colour);
        return QDir().mkpath(QFileInfo(path).absolutePath()) && image.save(path);
    };
    const QString beside = QFileInfo(entry).absolutePath();
    ASSERT_TRUE(picture(QDir(beside).filePath("pics/mark.png"), qRgb(0, 0, 255)));
    ASSERT_TRUE(picture(work.filePath("pics/mark.png"), qRgb(0, 255, 0)));
    ASSERT_TRUE(writeFileAtomic(entry, "<html><body><p>ab<img src=\"pics/mark.png\">cd</p></body></html>"));
    const test::WorkingFolder elsewhere(work.path());
    ASSERT_TRUE(elsewhere.entered());
    QImage shown;
    edit(*w, false, [&](TRichTextEditor& ed) {
        shown = ed.rte_Text->viewport()->grab().toImage();
        ed.reject();
    });
    EXPECT_TRUE(opened);
    EXPECT_EQ(LitPixels(shown, qRgb(0, 0, 255)), 16 * 16);
    EXPECT_EQ(LitPixels(shown, qRgb(0, 255, 0)), 0);
}

// A text typed into and then taken back to what it was (a letter typed and
// deleted, a word underlined and plain again) is the text the file holds:
// saving leaves the file's own bytes, closing asks nothing, and the pages
// sent are those of before.
TEST_F(TextEditorTest, AnEditChangedBackLeavesTheFileAsItWas)
{
    for (const ForeignText& text : kForeignTexts) {
        for (const bool subtitle : {false, true}) {
            auto w = subtitle ? zoneWithEntry(QStringLiteral("Subtitle1_0.txts"), FileStyleTxts, 1)
                              : zoneWithEntry(QStringLiteral("Text1_0.txtf"), FileStyleTxtf, 0);
            QDir().mkpath(w->documentsFolder());
            ASSERT_TRUE(writeForeign(entry, text));
            const RenderedPages before = pagesOf(entry);
            for (const bool save : {true, false}) {
                prompt.messages.clear();
                edit(*w, subtitle, [&](TRichTextEditor& ed) {
                    QTest::keyClicks(ed.rte_Text, QStringLiteral("x"));
                    QTest::keyClick(ed.rte_Text, Qt::Key_Backspace);
                    QTest::keyClick(ed.rte_Text, Qt::Key_Home, Qt::ControlModifier);
                    QTest::keyClick(ed.rte_Text, Qt::Key_Right, Qt::ControlModifier | Qt::ShiftModifier);
                    QTest::mouseClick(ed.rte_Underline, Qt::LeftButton);
                    QTest::mouseClick(ed.rte_Underline, Qt::LeftButton);
                    QTest::mouseClick(save ? ed.rte_Save : ed.rte_Cancel, Qt::LeftButton);
                    EXPECT_FALSE(ed.isVisible()) << text.what;
                });
                EXPECT_TRUE(opened) << text.what;
                EXPECT_TRUE(prompt.messages.isEmpty()) << text.what << ": " << prompt.messages.join(' ').toStdString();
                QByteArray bytes;
                ASSERT_TRUE(readWholeFile(entry, bytes));
                EXPECT_EQ(bytes, text.bytes) << text.what << (subtitle ? " (subtitle)" : "");
                const RenderedPages after = pagesOf(entry);
                EXPECT_EQ(after.pageCount, before.pageCount) << text.what;
                EXPECT_TRUE(after.records == before.records) << text.what;
            }
            if (text.what != kForeignTexts[0].what)
                break; // one text is enough to show the subtitle editor does the same
        }
    }
}

// A real edit writes the text with what the file held: read back, the file
// sends the pages of the file as it was read with the same edit made, and
// nothing is asked.
TEST_F(TextEditorTest, ARealEditKeepsWhatTheFileHeld)
{
    for (const ForeignText& text : kForeignTexts) {
        auto w = zoneWithEntry(QStringLiteral("Text1_0.txtf"), FileStyleTxtf, 0);
        QDir().mkpath(w->documentsFolder());
        ASSERT_TRUE(writeForeign(entry, text));
        prompt.messages.clear();
        edit(*w, false, [&](TRichTextEditor& ed) {
            QTest::keyClicks(ed.rte_Text, QStringLiteral("!")); // the editor opens at the end of the text
            QTest::mouseClick(ed.rte_Save, Qt::LeftButton);
        });
        EXPECT_TRUE(opened) << text.what;
        EXPECT_TRUE(prompt.messages.isEmpty()) << text.what << ": " << prompt.messages.join(' ').toStdString();
        QByteArray bytes;
        ASSERT_TRUE(readWholeFile(entry, bytes));
        EXPECT_NE(bytes, text.bytes) << text.what;
        const RenderedPages expected = pagesWithAMarkTyped(text.bytes, QFileInfo(entry).absolutePath());
        const RenderedPages saved = pagesOf(entry);
        EXPECT_EQ(saved.pageCount, expected.pageCount) << text.what;
        EXPECT_TRUE(saved.records == expected.records) << text.what;
    }
}

// What our rich text cannot hold as the editor shows it is told before
// saving, with the file's name and what would change: a line typed and
// centred in the paragraph right after a table (the reader makes that
// paragraph itself, and no markup gives it formats after a cell that ends
// in letters). Declined, nothing is written and the editor stays open;
// agreed, the text is saved.
TEST_F(TextEditorTest, WhatTheFileCannotHoldIsToldBeforeSaving)
{
    auto w = zoneWithEntry(QStringLiteral("Text1_0.txtf"), FileStyleTxtf, 0);
    QDir().mkpath(w->documentsFolder());
    const QByteArray written =
        "<html><body><table border=\"1\"><tr><td>Apples 1.20</td></tr></table><p>Open daily</p></body></html>";
    ASSERT_TRUE(writeFileAtomic(entry, written));
    edit(*w, false, [&](TRichTextEditor& ed) {
        // From the end of the text, one line up: the empty line after the table.
        QTest::keyClick(ed.rte_Text, Qt::Key_End, Qt::ControlModifier);
        QTest::keyClick(ed.rte_Text, Qt::Key_Up);
        ASSERT_TRUE(ed.rte_Text->textCursor().block().text().isEmpty());
        ASSERT_EQ(ed.rte_Text->textCursor().currentTable(), nullptr);
        QTest::keyClicks(ed.rte_Text, QStringLiteral("Fresh"));
        QTest::mouseClick(ed.rte_AlignCenter, Qt::LeftButton);
        prompt.messages.clear();
        prompt.questionAnswers = {Prompt::Answer::No};
        QTest::mouseClick(ed.rte_Save, Qt::LeftButton);
        ASSERT_EQ(prompt.messages.size(), 1);
        EXPECT_TRUE(prompt.messages[0].contains(QStringLiteral("Text1_0.txtf"))) << prompt.messages[0].toStdString();
        EXPECT_TRUE(prompt.messages[0].contains(QStringLiteral("paragraph spacing, indents, alignment and line breaks")))
            << prompt.messages[0].toStdString();
        EXPECT_TRUE(ed.isVisible());
        EXPECT_EQ(onDisk(entry), written);
        prompt.questionAnswers = {Prompt::Answer::Yes};
        QTest::mouseClick(ed.rte_Save, Qt::LeftButton);
        EXPECT_FALSE(ed.isVisible());
    });
    EXPECT_TRUE(opened);
    ZoneTextDocument doc;
    ASSERT_TRUE(ReadZoneRichText(onDisk(entry), doc));
    EXPECT_TRUE(doc.toPlainText().contains(QStringLiteral("Apples 1.20"))) << doc.toPlainText().toStdString();
    EXPECT_TRUE(doc.toPlainText().contains(QStringLiteral("Fresh"))) << doc.toPlainText().toStdString();
    EXPECT_TRUE(doc.toPlainText().endsWith(QStringLiteral("Open daily"))) << doc.toPlainText().toStdString();
}

// A saved page whose sheet, written for old browsers, holds a hack where
// Qt's parser ends its reading (a filter of Internet Explorer, an
// expression, a stray brace, "!ie") before 1,800 rules over 2,500 elements,
// inline or in a file of its own beside the page: the editor shows it as
// written and tells nothing. Saved unchanged, the file stays as it was;
// saved with an edit, nothing is asked, and the file draws what it drew
// (its sheet's yellow) with the edit.
TEST_F(TextEditorTest, APageWithASheetForOldBrowsersIsSavedWithItsSheet)
{
    const struct {
        const char* what;
        const char* hack;
        bool linked;
    } cases[] = {
        {"an Internet Explorer filter", "p{zoom:1;filter:progid:DXImageTransform.Microsoft.Alpha(Opacity=80)}", false},
        {"an Internet Explorer filter, linked", "p{zoom:1;filter:progid:DXImageTransform.Microsoft.Alpha(Opacity=80)}",
         true},
        {"an expression", "p{width:expression(document.body.clientWidth > 800 ? \"800px\" : \"auto\")}", false},
        {"a stray brace", "p{color:#ff0000}}", false},
        {"!ie", "p{color:#ff0000 !ie}", false},
    };
    for (const auto& c : cases) {
        auto w = zoneWithEntry(QStringLiteral("Text1_0.txtf"), FileStyleTxtf, 0);
        QDir().mkpath(w->documentsFolder());
        const QByteArray sheet = "body{color:#ffff00}" + QByteArray(c.hack) + QByteArray("div{color:#00ff00}").repeated(1800);
        const QByteArray body = QByteArray("<div>a</div>").repeated(2500);
        QByteArray written;
        if (c.linked) {
            ASSERT_TRUE(writeFileAtomic(QDir(w->documentsFolder()).filePath(QStringLiteral("old.css")), sheet));
            written = "<html><head><link rel=\"stylesheet\" type=\"text/css\" href=\"old.css\"></head><body>" + body
                      + "</body></html>";
        } else {
            written = "<html><head><style>" + sheet + "</style></head><body>" + body + "</body></html>";
        }
        ASSERT_TRUE(writeFileAtomic(entry, written));
        prompt.messages.clear();
        edit(*w, false, [&](TRichTextEditor& ed) {
            QTest::mouseClick(ed.rte_Save, Qt::LeftButton);
            EXPECT_FALSE(ed.isVisible()) << c.what;
        });
        EXPECT_TRUE(opened) << c.what;
        EXPECT_TRUE(prompt.messages.isEmpty()) << c.what << ": " << prompt.messages.join(' ').toStdString();
        EXPECT_EQ(onDisk(entry), written) << c.what;
        edit(*w, false, [&](TRichTextEditor& ed) {
            QTest::keyClicks(ed.rte_Text, QStringLiteral("!")); // the editor opens at the end of the text
            QTest::mouseClick(ed.rte_Save, Qt::LeftButton);
            EXPECT_FALSE(ed.isVisible()) << c.what;
        });
        EXPECT_TRUE(prompt.messages.isEmpty()) << c.what << ": " << prompt.messages.join(' ').toStdString();
        EXPECT_NE(onDisk(entry), written) << c.what;
        const RenderedPages expected = pagesWithAMarkTyped(written, QFileInfo(entry).absolutePath());
        const RenderedPages saved = pagesOf(entry);
        EXPECT_EQ(saved.pageCount, expected.pageCount) << c.what;
        EXPECT_TRUE(saved.records == expected.records) << c.what;
        ZoneTextDocument doc;
        ASSERT_TRUE(LoadZoneTextDocument(doc, entry, FileStyleTxtf));
        EXPECT_EQ(doc.toPlainText().count(u'a'), 2500) << c.what;
        QTextCursor first(&doc);
        first.setPosition(1);
        EXPECT_EQ(first.charFormat().foreground().color(), QColor(255, 255, 0)) << c.what;
    }
}

// Edits an operator makes in texts other programs wrote, which the file
// holds as the editor shows them: saving asks nothing, and the file written
// sends what the edited text sends. A manual's page whose sheet sizes the
// root in points and a paragraph in pixels (its letters take the pixels),
// and a cell with a background sized so;
// a line split, a letter deleted and a word made bold in a cell whose
// element gives it a background (<td bgcolor>, <th bgcolor>, a style's
// background; the line split at the start of the cell too, after which a
// paragraph without a background of its own keeps none); the RTF
// converter's tables, with a cell between rows, edited anywhere.
// Documentation pages whose paragraph with an id begins with a link
// holding a span (the reader gives the id to its first letter); a rule or
// a heading first in a cell of a right-to-left table; pictures as the
// backgrounds of the page and of cells, missing or beside the text; a line
// pasted at the start of a paragraph whose first letter holds a
// bookmark's name, in a word processor's XHTML export, or with a link
// after a bookmark (the name, which draws nothing, is left out where the
// reader would give it the first letter alone); a line holding a picture,
// beside the text or missing, pasted as text; Backspace at the start of a
// paragraph after a table (the paragraph joined to the reader's own after
// the table keeps margins that draw nothing there).
enum class CellEdit { Type, Enter, Delete, Backspace, Bold, Paste };
struct QuietEdit {
    const char* what;
    QByteArray bytes;
    const char* at; // where the cursor is put: the letters found, at the '|' in them; null: where the editor opens
    CellEdit edit;
    const char* picture = nullptr; // a picture the text names, written beside it
};
const QByteArray kOfferCell =
    "<html><body><table border=\"1\"><tr><td bgcolor=\"#0000ff\">Special offer today</td></tr></table></body></html>";
const QByteArray kLinkWithAnId = "<html><body><p id=\"nav\"><a href=\"index.html\">Home <span>now</span></a> more</p>"
                                 "<p>Bread 1.20</p></body></html>";
const QByteArray kPictureLine =
    "<html><body><p>Tea <img src=\"cup.png\" width=\"8\" height=\"8\" /> 2</p><p>Milk 0.90</p></body></html>";
const QByteArray kBackgroundPictures =
    "<html><body style=\"background-image:url(missing.png)\"><p>Bread 1.20</p><table><tr>"
    "<td background=\"nothere.png\">cell</td></tr></table></body></html>";
const QuietEdit kQuietEdits[] = {
    {"a size in pixels under a size in points",
     "<html style=\"font-size:11pt\"><body><p style=\"font-size:13px\">Modules</p><p>Bread 1.20</p></body></html>",
     nullptr, CellEdit::Type},
    {"a size in pixels under a size in points in a cell of a background colour",
     "<html style=\"font-size:12pt\"><body><table border=\"1\"><tr><td style=\"font-size:37px; "
     "background-color:#d04b47\">Special offer today</td></tr></table></body></html>",
     "Special offer |today", CellEdit::Enter},
    {"a line break in a cell of a background colour sized in pixels under a size in points",
     "<html style=\"font-size:11pt\"><body><table border=\"1\"><tr><td bgcolor=\"#800000\" "
     "style=\"font-size:13px\">Today<br /><i>open</i></td></tr></table></body></html>",
     nullptr, CellEdit::Type},
    {"Enter in a cell of a background colour", kOfferCell, "Special offer |today", CellEdit::Enter},
    {"Enter in a header cell of a background colour",
     "<html><body><table border=\"1\"><tr><th bgcolor=\"#0000ff\">Special offer today</th></tr></table></body></html>",
     "Special offer |today", CellEdit::Enter},
    {"Enter in a cell whose style gives it a background",
     "<html><body><table border=\"1\"><tr><td style=\"background-color:#00ff00\">Special offer today</td>"
     "<td>1.20</td></tr></table><p>Open daily</p></body></html>",
     "Special offer |today", CellEdit::Enter},
    {"Enter at the start of a cell of a background colour", kOfferCell, "|Special offer today", CellEdit::Enter},
    {"Delete in a cell of a background colour", kOfferCell, "Special |offer today", CellEdit::Delete},
    {"Bold in a cell of a background colour", kOfferCell, "Special |offer today", CellEdit::Bold},
    {"a heading in a cell of a background colour, text of the cell's own size after it",
     "<html><body><table border=\"1\"><tr><td bgcolor=\"#000080\"><font size=\"+3\"><h1 style=\"font-size:32pt\">"
     "Big sale</h1></font><p>Bread 1.20</p></td></tr></table></body></html>",
     "Bread |1.20", CellEdit::Enter},
    {"a rule first in a cell of a background colour",
     "<html><body><table border=\"1\"><tr><td bgcolor=\"#000080\"><hr width=\"43%\" />\n<p>Bread 1.20</p></td></tr>"
     "</table></body></html>",
     "Bread |1.20", CellEdit::Enter},
    {"a cell between rows, as the RTF converter writes tables",
     "<html><body><table border=\"2\"><tr><td>Bread</td><td>1.20</td></tr><td></td><tr><td>Milk</td><td>0.90</td>"
     "</tr></table></body></html>",
     nullptr, CellEdit::Type},
    {"a letter typed after a paragraph with an id that begins with a link holding a span", kLinkWithAnId, nullptr,
     CellEdit::Type},
    {"Bold after a paragraph with an id that begins with a link holding a span", kLinkWithAnId, "|Bread 1.20",
     CellEdit::Bold},
    {"Enter after a paragraph with an id that begins with a link holding a span", kLinkWithAnId, "Bread |1.20",
     CellEdit::Enter},
    {"a letter typed after a link holding a span in a span with an id",
     "<html><body><p><span id=\"a\"><a href=\"x.html\"><span>generator</span> expressions</a></span> now</p>"
     "</body></html>",
     nullptr, CellEdit::Type},
    {"Bold over a paragraph before a right-to-left table whose cell begins with a rule",
     "<html><body><p>Bread</p><table dir=\"rtl\"><tr><td><hr />Milk</td></tr></table></body></html>", "|Bread",
     CellEdit::Bold},
    {"Bold before a right-to-left table whose cell begins with a heading left open across a row",
     "<html><body><p>Bread 1.20</p><table dir=\"rtl\"><tr><td><h2>Fresh<tr>bread<br />", "|Bread 1.20",
     CellEdit::Bold},
    {"a letter typed in a page whose pictures as backgrounds are missing", kBackgroundPictures, nullptr,
     CellEdit::Type},
    {"a letter typed in a page whose picture as background is beside it, a cell's missing", kBackgroundPictures,
     nullptr, CellEdit::Type, "missing.png"},
    {"Enter in a cell whose picture as background is missing",
     "<html><body><table border=\"1\"><tr><td style=\"background-image:url(gone.png)\">Special offer today</td></tr>"
     "</table></body></html>",
     "Special offer |today", CellEdit::Enter},
    {"Enter before a link in a paragraph of a cell whose picture as background is missing",
     "<html><body><table border=\"1\"><tr><td background=\"gone.png\"><p><a href=\"offers.html\">Special "
     "offer</a> today</p><p>Milk 0.90</p></td></tr></table></body></html>",
     "Special |offer", CellEdit::Enter},
    {"Enter in a cell whose picture as background is missing, on a page whose picture is beside it",
     "<html><body style=\"background-image:url(page.png)\"><table border=\"1\"><tr>"
     "<td style=\"background-image:url(gone.png)\">Special offer today</td></tr></table></body></html>",
     "Special offer |today", CellEdit::Enter, "page.png"},
    {"a line pasted at the start of a paragraph that begins with a bookmark, in a word processor's XHTML export",
     "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<html xmlns=\"http://www.w3.org/1999/xhtml\"><head>"
     "<style type=\"text/css\">\n"
     ".Title { font-size:18pt; margin-top:0.3335in; text-align:center ! important; font-family:'DejaVu Sans'; "
     "color:#345a8a; font-weight:bold; }\n"
     ".Heading_20_1 { font-size:16pt; margin-top:0.3335in; font-family:'DejaVu Sans'; color:#4f81bd; "
     "font-weight:bold; }\n"
     ".Text_20_body { font-size:12pt; margin-bottom:0.1252in; font-family:'DejaVu Serif'; }\n"
     "</style></head><body dir=\"ltr\"><p class=\"Title\">Sign 0</p><p class=\"Text_20_body\">Fresh bread every "
     "morning.</p><h1 class=\"Heading_20_1\"><a id=\"a__Open\"><span/></a><a id=\"open\"/>Open daily until eight."
     "</h1></body></html>",
     "|Open daily", CellEdit::Paste},
    {"a line pasted at the start of a paragraph that begins with a link after a bookmark",
     "<html><body><p style=\"font-family:'DejaVu Sans'\">Sign 0</p><p style=\"font-family:'DejaVu Sans'\">"
     "<a name=\"open\"></a><a href=\"hours.html\">Open</a> daily until eight.</p></body></html>",
     "|Open daily", CellEdit::Paste},
    {"a line holding a picture pasted in another paragraph", kPictureLine, "|Milk", CellEdit::Paste, "cup.png"},
    {"a line holding a picture that is missing pasted in another paragraph", kPictureLine, "|Milk", CellEdit::Paste},
    {"Backspace at the start of a paragraph after a table (its margins draw nothing there)",
     "<html><body><table><tr><td>Bread</td></tr></table><p>Thanks 1.20</p></body></html>", "|Thanks",
     CellEdit::Backspace},
    {"Backspace at the start of a paragraph after a table, a paragraph after it",
     "<html><body><table><tr><td>Bread</td></tr></table><p>Thanks 1.20</p><p>Open daily</p></body></html>",
     "|Thanks", CellEdit::Backspace},
};
constexpr int kBoldLetters = 5; // "offer", "Bread"

// The edit made on a document, as the editor's keys make it.
void makeEdit(QTextDocument& doc, const QuietEdit& e)
{
    QTextCursor c(&doc);
    if (e.at) {
        const QString at = QString::fromUtf8(e.at);
        const qsizetype bar = at.indexOf(QLatin1Char('|'));
        c = doc.find(QString(at).remove(QLatin1Char('|')));
        ASSERT_FALSE(c.isNull()) << e.what;
        c.setPosition(c.selectionStart() + int(bar));
    } else {
        c.movePosition(QTextCursor::End);
    }
    switch (e.edit) {
    case CellEdit::Type: c.insertText(QStringLiteral("!")); break;
    case CellEdit::Enter: c.insertBlock(); break;
    case CellEdit::Delete: c.deleteChar(); break;
    case CellEdit::Backspace: c.deletePreviousChar(); break;
    case CellEdit::Bold: {
        c.setPosition(c.position() + kBoldLetters, QTextCursor::KeepAnchor);
        QTextCharFormat bold;
        bold.setFontWeight(QFont::Bold);
        c.mergeCharFormat(bold);
        break;
    }
    case CellEdit::Paste: { // the first line, as plain text, in the format where it lands but a bookmark's name
        QTextCharFormat format = c.charFormat();
        format.clearProperty(QTextFormat::ObjectType);
        format.clearProperty(QTextFormat::AnchorName);
        c.insertText(doc.begin().text(), format);
        break;
    }
    }
}

// What a text sends in pages, a running line and a scroll, on a small zone and a larger one.
QList<QByteArray> sends(ZoneTextDocument& doc)
{
    QList<QByteArray> out;
    for (const QSize zone : {QSize(64, 16), QSize(96, 48)})
        for (const TextRendering how : {TextRendering::Paged, TextRendering::SingleLine, TextRendering::Scrolling})
            out.append(RenderText(doc, how, zone.width(), zone.height(), 0, kFull).records);
    return out;
}

TEST_F(TextEditorTest, AnEditTheFileHoldsIsSavedWithoutAQuestion)
{
    for (const QuietEdit& e : kQuietEdits) {
        auto w = zoneWithEntry(QStringLiteral("Text1_0.txtf"), FileStyleTxtf, 0);
        QDir().mkpath(w->documentsFolder());
        ASSERT_TRUE(writeWithPicture(entry, e.bytes, e.picture));
        prompt.messages.clear();
        edit(*w, false, [&](TRichTextEditor& ed) {
            if (e.at) {
                const QString at = QString::fromUtf8(e.at);
                QTextCursor c = ed.rte_Text->document()->find(QString(at).remove(QLatin1Char('|')));
                ASSERT_FALSE(c.isNull()) << e.what;
                c.setPosition(c.selectionStart() + int(at.indexOf(QLatin1Char('|'))));
                ed.rte_Text->setTextCursor(c);
            }
            switch (e.edit) {
            case CellEdit::Type: QTest::keyClicks(ed.rte_Text, QStringLiteral("!")); break;
            case CellEdit::Enter: QTest::keyClick(ed.rte_Text, Qt::Key_Return); break;
            case CellEdit::Delete: QTest::keyClick(ed.rte_Text, Qt::Key_Delete); break;
            case CellEdit::Backspace: QTest::keyClick(ed.rte_Text, Qt::Key_Backspace); break;
            case CellEdit::Bold:
                for (int i = 0; i < kBoldLetters; ++i)
                    QTest::keyClick(ed.rte_Text, Qt::Key_Right, Qt::ShiftModifier);
                QTest::mouseClick(ed.rte_Bold, Qt::LeftButton);
                break;
            case CellEdit::Paste: {
                // The first line copied (Home, Shift+End, Ctrl+C), pasted where the cursor was.
                const QTextCursor at = ed.rte_Text->textCursor();
                QTest::keyClick(ed.rte_Text, Qt::Key_Home, Qt::ControlModifier);
                QTest::keyClick(ed.rte_Text, Qt::Key_End, Qt::ShiftModifier);
                QTest::keyClick(ed.rte_Text, Qt::Key_C, Qt::ControlModifier);
                ed.rte_Text->setTextCursor(at);
                QTest::keyClick(ed.rte_Text, Qt::Key_V, Qt::ControlModifier);
                break;
            }
            }
            QTest::mouseClick(ed.rte_Save, Qt::LeftButton);
            EXPECT_FALSE(ed.isVisible()) << e.what;
        });
        EXPECT_TRUE(opened) << e.what;
        EXPECT_TRUE(prompt.messages.isEmpty()) << e.what << ": " << prompt.messages.join(' ').toStdString();
        QByteArray bytes;
        ASSERT_TRUE(readWholeFile(entry, bytes));
        EXPECT_NE(bytes, e.bytes) << e.what;
        ZoneTextDocument edited, saved;
        edited.setFileFolder(QFileInfo(entry).absolutePath());
        ASSERT_TRUE(ReadZoneRichText(e.bytes, edited));
        makeEdit(edited, e);
        ASSERT_TRUE(LoadZoneTextDocument(saved, entry, FileStyleTxtf));
        EXPECT_EQ(saved.toPlainText(), edited.toPlainText()) << e.what;
        EXPECT_TRUE(sends(saved) == sends(edited)) << e.what;
    }
}

// One action of the editor is one step to undo: Bold, Italic and a colour
// chosen for a word, each taken back by one Ctrl+Z, and the three by three,
// leave the text as it was read (after fewer, it is still changed); Save
// then asks nothing and leaves the file's bytes.
TEST_F(TextEditorTest, OneUndoTakesBackOneAction)
{
    const QByteArray written = "<html><body><p>Fresh bread every morning</p></body></html>";
    ZoneTextDocument asRead;
    ASSERT_TRUE(ReadZoneRichText(written, asRead));
    using Action = std::function<void(TRichTextEditor&)>;
    const Action bold = [](TRichTextEditor& ed) { QTest::mouseClick(ed.rte_Bold, Qt::LeftButton); };
    const Action italic = [](TRichTextEditor& ed) { QTest::mouseClick(ed.rte_Italic, Qt::LeftButton); };
    const Action colour = [](TRichTextEditor& ed) { QTest::keyClick(ed.rte_Color, Qt::Key_Down); };
    const struct {
        const char* what;
        QList<Action> actions;
    } cases[] = {{"Bold", {bold}}, {"Italic", {italic}}, {"a colour", {colour}},
                 {"Bold, Italic and a colour", {bold, italic, colour}}};
    for (const auto& c : cases) {
        auto w = zoneWithEntry(QStringLiteral("Text1_0.txtf"), FileStyleTxtf, 0);
        QDir().mkpath(w->documentsFolder());
        ASSERT_TRUE(writeFileAtomic(entry, written));
        prompt.messages.clear();
        edit(*w, false, [&](TRichTextEditor& ed) {
            QTest::keyClick(ed.rte_Text, Qt::Key_Home, Qt::ControlModifier);
            QTest::keyClick(ed.rte_Text, Qt::Key_Right, Qt::ControlModifier | Qt::ShiftModifier);
            for (const Action& action : c.actions)
                action(ed);
            for (qsizetype undone = 0; undone < c.actions.size(); ++undone) {
                EXPECT_TRUE(ed.changed()) << c.what << ", " << undone << " undone";
                QTest::keyClick(ed.rte_Text, Qt::Key_Z, Qt::ControlModifier);
            }
            EXPECT_FALSE(ed.changed()) << c.what;
            EXPECT_EQ(RichTextDifferences(asRead, *ed.rte_Text->document()), 0u) << c.what;
            QTest::mouseClick(ed.rte_Save, Qt::LeftButton);
            EXPECT_FALSE(ed.isVisible()) << c.what;
        });
        EXPECT_TRUE(opened) << c.what;
        EXPECT_TRUE(prompt.messages.isEmpty()) << c.what << ": " << prompt.messages.join(' ').toStdString();
        QByteArray bytes;
        ASSERT_TRUE(readWholeFile(entry, bytes));
        EXPECT_EQ(bytes, written) << c.what;
    }
}

namespace {

// The letter format of the letter at `position` of a text.
QTextCharFormat formatAt(const QTextDocument& doc, int position)
{
    QTextCursor c(const_cast<QTextDocument*>(&doc));
    c.setPosition(position + 1);
    return c.charFormat();
}

// The text as the file on disk reads.
std::unique_ptr<ZoneTextDocument> readBack(const QString& path)
{
    auto doc = std::make_unique<ZoneTextDocument>();
    QByteArray bytes;
    EXPECT_TRUE(readWholeFile(path, bytes));
    doc->setFileFolder(QFileInfo(path).absolutePath());
    EXPECT_TRUE(ReadZoneRichText(bytes, *doc));
    return doc;
}

} // namespace

// A size is typed whole into the size field, its word selected: while it is
// typed the focus stays in the field and the text keeps its letters; Enter,
// leaving the field, or picking a size from the list sets it on the word
// (and nothing else), one step that one Ctrl+Z takes back. Saved, the file
// holds the word in that size.
TEST_F(TextEditorTest, ASizeTypedInTheSizeFieldSetsTheSelectionAndOneUndoTakesItBack)
{
    const QByteArray written = "<html><body><p>Fresh bread every morning</p></body></html>";
    ZoneTextDocument asRead;
    ASSERT_TRUE(ReadZoneRichText(written, asRead));
    const int word = 6, wordEnd = 11; // "bread"
    enum class Apply { Enter, LeaveTheField, LeaveForTheFontList, PickFromTheList };
    for (const Apply how : {Apply::Enter, Apply::LeaveTheField, Apply::LeaveForTheFontList, Apply::PickFromTheList}) {
        const int size = how == Apply::PickFromTheList ? 36 : 24;
        auto w = zoneWithEntry(QStringLiteral("Text1_0.txtf"), FileStyleTxtf, 0);
        QDir().mkpath(w->documentsFolder());
        ASSERT_TRUE(writeFileAtomic(entry, written));
        prompt.messages.clear();
        edit(*w, false, [&](TRichTextEditor& ed) {
            QTextEdit* text = ed.rte_Text;
            QLineEdit* field = ed.rte_Size->lineEdit();
            QApplication::setActiveWindow(&ed); // where the focus is, is the point
            text->setFocus();
            QTest::keyClick(text, Qt::Key_Home, Qt::ControlModifier);
            QTest::keyClick(text, Qt::Key_Right, Qt::ControlModifier);
            QTest::keyClick(text, Qt::Key_Right, Qt::ControlModifier | Qt::ShiftModifier);
            ASSERT_EQ(text->textCursor().selectedText(), QStringLiteral("bread "));
            const QTextCursor selected = text->textCursor();
            if (how == Apply::PickFromTheList) {
                // A click on the list's arrow opens it.
                QTest::mouseClick(ed.rte_Size, Qt::LeftButton, {},
                                  QPoint(ed.rte_Size->width() - 4, ed.rte_Size->height() / 2));
                QAbstractItemView* list = ed.rte_Size->view();
                ASSERT_TRUE(list->isVisible());
                const QModelIndex item = list->model()->index(ed.rte_Size->findText(QString::number(size)), 0);
                ASSERT_TRUE(item.isValid());
                list->setCurrentIndex(item); // gone to with the arrow keys, picked with Enter
                QTest::keyClick(list, Qt::Key_Return);
                EXPECT_FALSE(list->isVisible());
            } else {
                QTest::mouseClick(field, Qt::LeftButton);
                ASSERT_TRUE(field->hasFocus());
                QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
                QTest::keyClicks(field, QString::number(size));
                // Typed, not applied: the focus and every key stay in the field.
                EXPECT_TRUE(field->hasFocus());
                EXPECT_EQ(field->text(), QString::number(size));
                EXPECT_EQ(text->toPlainText(), asRead.toPlainText());
                EXPECT_EQ(RichTextDifferences(asRead, *text->document()), 0u);
                if (how == Apply::Enter) {
                    QTest::keyClick(field, Qt::Key_Return);
                } else if (how == Apply::LeaveTheField) { // a click in the text
                    QTest::mouseClick(text->viewport(), Qt::LeftButton, {}, text->cursorRect(selected).center());
                } else { // a click in the font list: the focus stays there
                    QTest::mouseClick(ed.rte_Font->lineEdit(), Qt::LeftButton);
                    EXPECT_TRUE(ed.rte_Font->hasFocus());
                }
            }
            EXPECT_EQ(text->document()->availableUndoSteps(), 1) << int(how);
            EXPECT_EQ(text->toPlainText(), asRead.toPlainText()) << int(how);
            EXPECT_EQ(text->document()->blockCount(), 1) << int(how);
            const QTextDocument& doc = *text->document();
            for (int i = 0; i < doc.characterCount() - 1; ++i)
                EXPECT_EQ(formatAt(doc, i).fontPointSize(), i >= word && i <= wordEnd ? size : 0)
                    << int(how) << ", letter " << i;
            EXPECT_TRUE(ed.changed()) << int(how);
            // One Ctrl+Z takes the size back, Ctrl+Y gives it again.
            text->setFocus();
            QTest::keyClick(text, Qt::Key_Z, Qt::ControlModifier);
            EXPECT_FALSE(ed.changed()) << int(how);
            EXPECT_EQ(RichTextDifferences(asRead, doc), 0u) << int(how);
            QTest::keyClick(text, Qt::Key_Y, Qt::ControlModifier);
            EXPECT_TRUE(ed.changed()) << int(how);
            QTest::mouseClick(ed.rte_Save, Qt::LeftButton);
            EXPECT_FALSE(ed.isVisible()) << int(how);
        });
        EXPECT_TRUE(opened);
        EXPECT_TRUE(prompt.messages.isEmpty()) << prompt.messages.join(' ').toStdString();
        const auto saved = readBack(entry);
        EXPECT_EQ(saved->toPlainText(), asRead.toPlainText()) << int(how);
        EXPECT_EQ(formatAt(*saved, word).fontPointSize(), size) << int(how);
        EXPECT_EQ(formatAt(*saved, wordEnd - 1).fontPointSize(), size) << int(how);
        EXPECT_NE(formatAt(*saved, 0).fontPointSize(), size) << int(how);
        EXPECT_NE(formatAt(*saved, wordEnd + 2).fontPointSize(), size) << int(how);
    }
}

// The vertical position is one step on the undo stack, like every other
// control: Ctrl+Z takes it back (the list shows it again), Ctrl+Y gives it
// again; taken back, the text is the one read and Save leaves the file.
TEST_F(TextEditorTest, OneUndoTakesBackTheVerticalPosition)
{
    const QByteArray written = "<html><body><p>Fresh bread</p></body></html>";
    auto w = zoneWithEntry(QStringLiteral("Text1_0.txtf"), FileStyleTxtf, 0);
    QDir().mkpath(w->documentsFolder());
    ASSERT_TRUE(writeFileAtomic(entry, written));
    prompt.messages.clear();
    edit(*w, false, [&](TRichTextEditor& ed) {
        QTextDocument& doc = *ed.rte_Text->document();
        ASSERT_EQ(DocumentVShift(doc), 0);
        const int middle = ed.rte_VAlign->currentIndex();
        QTest::mouseClick(ed.rte_Bold, Qt::LeftButton); // a step before it
        QTest::keyClick(ed.rte_VAlign, Qt::Key_Down);
        const int bottom = ed.rte_VAlign->currentIndex();
        ASSERT_NE(bottom, middle);
        EXPECT_EQ(DocumentVShift(doc), 2);
        QTest::keyClick(ed.rte_Text, Qt::Key_Z, Qt::ControlModifier);
        EXPECT_EQ(DocumentVShift(doc), 0);
        EXPECT_EQ(ed.rte_VAlign->currentIndex(), middle);
        EXPECT_TRUE(ed.rte_Bold->isChecked()); // the step before it stays
        QTest::keyClick(ed.rte_Text, Qt::Key_Y, Qt::ControlModifier);
        EXPECT_EQ(DocumentVShift(doc), 2);
        EXPECT_EQ(ed.rte_VAlign->currentIndex(), bottom);
        QTest::keyClick(ed.rte_Text, Qt::Key_Z, Qt::ControlModifier);
        QTest::keyClick(ed.rte_Text, Qt::Key_Z, Qt::ControlModifier);
        EXPECT_FALSE(ed.changed());
        QTest::mouseClick(ed.rte_Save, Qt::LeftButton);
        EXPECT_FALSE(ed.isVisible());
    });
    EXPECT_TRUE(opened);
    EXPECT_TRUE(prompt.messages.isEmpty()) << prompt.messages.join(' ').toStdString();
    EXPECT_EQ(onDisk(entry), written);

    // Taken back and given again, the position is saved.
    edit(*w, false, [&](TRichTextEditor& ed) {
        QTest::keyClick(ed.rte_VAlign, Qt::Key_Down);
        QTest::keyClick(ed.rte_Text, Qt::Key_Z, Qt::ControlModifier);
        QTest::keyClick(ed.rte_Text, Qt::Key_Y, Qt::ControlModifier);
        QTest::mouseClick(ed.rte_Save, Qt::LeftButton);
        EXPECT_FALSE(ed.isVisible());
    });
    EXPECT_TRUE(opened);
    EXPECT_TRUE(prompt.messages.isEmpty()) << prompt.messages.join(' ').toStdString();
    EXPECT_EQ(DocumentVShift(*readBack(entry)), 2);
    EXPECT_EQ(readBack(entry)->toPlainText(), QStringLiteral("Fresh bread"));
}

// A file that another program rewrote while the editor has it open is not
// written over without a word: Save says so and asks; declined, nothing is
// written and the text stays in the editor; agreed, the editor's text is
// saved. A text the operator did not change is not written at all, so the
// other program's file stays, and nothing is asked.
TEST_F(TextEditorTest, AFileRewrittenOnDiskIsNotOverwrittenWithoutTheOperatorsYes)
{
    const QByteArray written = "<html><body><p>Fresh bread</p></body></html>";
    const QByteArray theirs = "<html><body><p>Written by another program</p></body></html>";
    for (const bool isNew : {false, true}) {
        auto w = zoneWithEntry(QStringLiteral("Text1_0.txtf"), FileStyleTxtf, 0);
        QDir().mkpath(w->documentsFolder());
        if (isNew)
            QFile::remove(entry);
        else
            ASSERT_TRUE(writeFileAtomic(entry, written));
        edit(*w, false, [&](TRichTextEditor& ed) {
            QTest::keyClicks(ed.rte_Text, QStringLiteral("!"));
            ASSERT_TRUE(writeFileAtomic(entry, theirs)); // another program, meanwhile
            prompt.messages.clear();
            prompt.questionAnswers = {Prompt::Answer::No};
            QTest::mouseClick(ed.rte_Save, Qt::LeftButton);
            ASSERT_EQ(prompt.messages.size(), 1) << isNew;
            EXPECT_TRUE(prompt.messages[0].contains(QStringLiteral("Text1_0.txtf"))) << prompt.messages[0].toStdString();
            EXPECT_TRUE(prompt.messages[0].contains(QStringLiteral("changed by another program")))
                << prompt.messages[0].toStdString();
            EXPECT_TRUE(ed.isVisible()) << isNew;
            EXPECT_EQ(onDisk(entry), theirs) << isNew;
            EXPECT_TRUE(ed.rte_Text->toPlainText().endsWith(QStringLiteral("!"))) << isNew;
            prompt.questionAnswers = {Prompt::Answer::Yes};
            QTest::mouseClick(ed.rte_Save, Qt::LeftButton);
            EXPECT_FALSE(ed.isVisible()) << isNew;
        });
        EXPECT_TRUE(opened) << isNew;
        EXPECT_EQ(readBack(entry)->toPlainText(), isNew ? QStringLiteral("!") : QStringLiteral("Fresh bread!"));
    }
    // Unchanged in the editor: the other program's file stays, unasked.
    auto w = zoneWithEntry(QStringLiteral("Text1_0.txtf"), FileStyleTxtf, 0);
    ASSERT_TRUE(writeFileAtomic(entry, written));
    prompt.messages.clear();
    edit(*w, false, [&](TRichTextEditor& ed) {
        ASSERT_TRUE(writeFileAtomic(entry, theirs));
        QTest::mouseClick(ed.rte_Save, Qt::LeftButton);
        EXPECT_FALSE(ed.isVisible());
    });
    EXPECT_TRUE(prompt.messages.isEmpty()) << prompt.messages.join(' ').toStdString();
    EXPECT_EQ(onDisk(entry), theirs);
}

// A word processor's table of 12 rows as its RTF converter writes it (an
// empty cell between rows, each nesting the rows after it one deeper, so
// that every layout of it costs): the editor reads and lays it out once for
// its width, opening and showing it for about what Qt takes to read and lay
// it out once, measured in the same run (CPU of this program: the text
// checker's own process is not counted).
TEST_F(TextEditorTest, ATableOpensAtTheCostOfOneLayout)
{
    QByteArray page = "<!DOCTYPE html PUBLIC \"-//W3C//DTD HTML 4.01 Transitional//EN\">\n<html>\n<head>\n"
                      "<meta http-equiv=\"content-type\" content=\"text/html; charset=utf-8\">\n"
                      "<!-- Translation from RTF performed by UnRTF, version 0.21.10 -->\n"
                      "<!--font table contains 1 fonts total-->\n</head>\n"
                      "<body><font face=\"DejaVu Sans\"><font size=\"3\">Prices today<br>\n</font></font>"
                      "<table border=\"2\">\n";
    const char* items[] = {"Bread", "Milk", "Butter", "Eggs", "Cheese", "Apples",
                           "Pears", "Coffee", "Tea", "Sugar", "Flour", "Rice"};
    for (int row = 0; row < 12; ++row) {
        if (row)
            page += "<td></td>\n";
        page += "<tr><td>" + QByteArray(items[row]) + "</td>\n<td>" + QByteArray::number(row + 1) + ".20</td>\n"
                + "<td><b>" + QByteArray::number(row * 7 % 10) + " kg</b></td>\n</tr>\n";
    }
    page += "</table>\n</body>\n</html>\n";
    ensureApp();
    const QString path = dir.filePath(QStringLiteral("table.txtf"));
    ASSERT_TRUE(writeFileAtomic(path, page));
    const int width = 256;
    // Qt reads the file and lays it out once at the zone's width.
    auto qtReadsAndLaysOut = [&] {
        const WorkClock clock;
        QTextDocument doc;
        doc.setHtml(QString::fromUtf8(page));
        doc.setTextWidth(width);
        EXPECT_GT(doc.size().height(), 100);
        return clock.cpuMs();
    };
    // The editor opens it, and shows it.
    double openMs = 0, shownMs = 0;
    auto editorOpens = [&] {
        TRichTextEditor editor(TRichTextEditor::Kind::Text, 1, width);
        const WorkClock clock;
        EXPECT_TRUE(editor.openFile(path));
        openMs = clock.cpuMs();
        editor.show();
        QApplication::processEvents();
        shownMs = clock.cpuMs();
        EXPECT_EQ(editor.rte_Text->toPlainText().count(QStringLiteral(".20")), 12);
    };
    qtReadsAndLaysOut(); // each way once before it is measured: fonts found, the checker started
    editorOpens();
    double qt = 1e9, open = 1e9, shown = 1e9;
    for (int i = 0; i < 3; ++i) {
        qt = std::min(qt, qtReadsAndLaysOut());
        editorOpens();
        open = std::min(open, openMs);
        shown = std::min(shown, shownMs);
    }
    EXPECT_TRUE(CostsAtMost(open, 1.5, qt)) << "opening";
    EXPECT_TRUE(CostsAtMost(shown, 1.5, qt)) << "opening and showing";
}
