// Zone previews on the design surface: every zone kind drawn as the sign
// will show it, the rims, the sensor zones sized to their text, and the
// answers of the preview and editor layer (file names, bitmaps, sizes).
#include "test_main_window_fixture.h"

#include "convert/SensorPreview.h"
#include "convert/TextRender.h"
#include "convert/ZoneBlocks.h"
#include "convert/ZonePreview.h"
#include "convert/ZoneText.h"
#include "editor/controls/ListBoxExtent.h"
#include "editor/controls/SpinEditEx.h"
#include "editor/surface/AreaImage.h"
#include "model/FileUtil.h"
#include "model/ZoneTextFile.h"
#include "support/ConvertFixtures.h"

#include <QHelpEvent>
#include <QLabel>
#include <QListWidget>
#include <QScrollArea>
#include <QTest>
#include <QTextCursor>
#include <QTextDocument>
#include <QToolTip>

using namespace kestrova;
using namespace kestrova::test;

namespace {

// The picture inside the dotted outline.
QImage inner(const QImage& picture)
{
    return picture.copy(1, 1, picture.width() - 2, picture.height() - 2).convertToFormat(QImage::Format_RGB32);
}

class ZonePreviewTest : public MainWindowTest {
protected:
    // One screen of width x height and colour type color, program 0 with the
    // zones of the plan; the program is shown on the surface.
    std::unique_ptr<TFrm_Main> program(int width, int height, int color, const QList<ZonePlan>& zones,
                                       int border = 0)
    {
        auto w = open();
        EXPECT_TRUE(w->store().Edit(EditTarget::Screen(0), {{"Screen_color", color}, {"Screen_pixels", 1}}).applied);
        layoutProgram(*w, width, height, border, zones);
        show(*w);
        return w;
    }
    // The screen, then its program: the program is drawn afresh.
    void show(TFrm_Main& w)
    {
        clickNode(w, treeOf(w)->topLevelItem(0));
        clickNode(w, treeOf(w)->topLevelItem(0)->child(0));
    }
    TAreaImage* image(TFrm_Main& w, int z) { return static_cast<TAreaImage*>(w.AreaImages().value(z)); }

    QString write(TFrm_Main& w, const QString& name, const QByteArray& bytes)
    {
        QDir().mkpath(w.documentsFolder());
        const QString file = QDir(w.documentsFolder()).filePath(name);
        EXPECT_TRUE(writeFileAtomic(file, bytes));
        return file;
    }
    QString richText(TFrm_Main& w, const QString& name, const QString& text, const QColor& colour)
    {
        QTextDocument doc;
        PrepareZoneDocument(doc);
        QTextCharFormat f;
        f.setForeground(colour);
        QTextCursor(&doc).insertText(text, f);
        return write(w, name, ZoneRichTextBytes(doc));
    }
    QString picture(TFrm_Main& w, const QString& name, QRgb colour)
    {
        if (name.endsWith(QStringLiteral(".gif"))) {
            // One pixel of the colour (Qt writes no GIF).
            QByteArray gif = QByteArray::fromHex("47494638396101000100800000");
            gif += char(qRed(colour));
            gif += char(qGreen(colour));
            gif += char(qBlue(colour));
            gif += QByteArray::fromHex("0000002C00000000010001000002024401003B");
            return write(w, name, gif);
        }
        QImage pic(8, 8, QImage::Format_RGB32);
        pic.fill(colour);
        QDir().mkpath(w.documentsFolder());
        const QString file = QDir(w.documentsFolder()).filePath(name);
        EXPECT_TRUE(pic.save(file));
        return file;
    }
    void addFile(TFrm_Main& w, int z, const QString& file, int style, int showStyle = 0)
    {
        ASSERT_TRUE(w.store().Insert(EditTarget::FileEntry(0, 0, z, -1), MakeZoneFileEntry(file, style, showStyle)).applied);
    }
    // What the zone shows when drawn with this file entry.
    QImage drawn(TFrm_Main& w, int z, int file)
    {
        w.DrawAreaData(0, 0, z, file, image(w, z));
        return inner(image(w, z)->Picture);
    }
    QImage expected(TFrm_Main& w, int z, const QString& file, int style, int showStyle, int effect)
    {
        const Json& scr = w.store().screen(0);
        const QImage p = RenderZoneFilePreview(file, style, showStyle, effect, image(w, z)->width(),
                                               image(w, z)->height(), jInt(scr, "Screen_color"),
                                               jInt(scr, "Screen_pixels"));
        return inner(p);
    }
};

} // namespace

TEST_F(ZonePreviewTest, AnImageTextZoneShowsEveryKindOfFileAsItIsSent)
{
    auto w = program(128, 32, 1, {{0, QRect(0, 0, 64, 32)}});
    const QString bmp = picture(*w, "yellow.bmp", qRgb(255, 255, 0));
    const QString gif = picture(*w, "white.gif", qRgb(255, 255, 255));
    const QString txtf = richText(*w, "Text1_0.txtf", "Hello there, a text of the zone", QColor(255, 255, 0));
    const QString txts = richText(*w, "Subtitle1_0.txts", "A subtitle running across", QColor(255, 0, 0));
    const QString rtf = write(*w, "note.rtf", "{\\rtf1\\ansi\\fs24 Rich text\\par}");
    const QString txt = write(*w, "plain.txt", "Plain words");
    struct Entry {
        QString file;
        int style;
        int show;
    };
    const QList<Entry> entries = {{bmp, FileStyleBmp, 0},  {txtf, FileStyleTxtf, 0}, {txts, FileStyleTxts, 1},
                                  {rtf, FileStyleRtf, 0},  {txt, FileStyleTxt, 0},   {gif, FileStyleGif, 0}};
    for (const Entry& e : entries)
        addFile(*w, 0, e.file, e.style, e.show);
    for (int f = 0; f < entries.size(); ++f) {
        const QImage shown = drawn(*w, 0, f);
        EXPECT_EQ(shown, expected(*w, 0, entries[f].file, entries[f].style, entries[f].show, 0)) << f;
        EXPECT_GT(LitPixels(shown), 10) << f;
        EXPECT_EQ(w->SelectedAreaContext().file, f);
    }
    // A yellow picture on a single-colour sign is red.
    EXPECT_EQ(drawn(*w, 0, 0).pixel(10, 10), qRgb(255, 0, 0));
    // -1 and an index past the entries draw the first.
    const QImage first = drawn(*w, 0, 0);
    EXPECT_EQ(drawn(*w, 0, -1), first);
    EXPECT_EQ(w->SelectedAreaContext().file, 0);
    EXPECT_EQ(drawn(*w, 0, 99), first);
    EXPECT_EQ(w->SelectedAreaContext().file, 0);
    // A text file shown as one line ("File_ShowStyle" 1 on a ".txtf") draws nothing: the picture stays.
    ASSERT_TRUE(w->store().Edit(EditTarget::FileEntry(0, 0, 0, 1), "File_ShowStyle", 1).applied);
    EXPECT_EQ(drawn(*w, 0, 1), first);
}

// A plain text file without a mark that is valid UTF-8 is shown as its
// text, in font and image/text zones alike: the zone shows what that text
// shows, the same as from a UTF-16 file.
TEST_F(ZonePreviewTest, AUtf8TextFileIsShownAsItsText)
{
    const QString text = QString::fromUtf8("Caf\u00e9 \u20ac5");
    for (int kind : {1, 0}) {
        auto w = program(128, 32, 1, {{kind, QRect(0, 0, 64, 32)}});
        const int z = 0;
        const QString utf8 = write(*w, "cafe.txt", QByteArray::fromHex("436166c3a920e282ac35"));
        const QString utf16 = write(*w, "cafe16.txt", EncodeZoneTextFile(text));
        addFile(*w, z, utf8, FileStyleTxt);
        const QImage shown = drawn(*w, z, 0);
        QTextDocument doc;
        PrepareZoneDocument(doc);
        doc.setPlainText(text);
        EXPECT_EQ(shown, inner(RenderTextPreview(doc, image(*w, z)->width(), image(*w, z)->height(), 1, 1))) << kind;
        EXPECT_EQ(shown, expected(*w, z, utf16, FileStyleTxt, 0, 0)) << kind;
        EXPECT_GT(LitPixels(shown), 10) << kind;
    }
}

// Where the text checker refused a text file (Qt takes seconds to read it),
// the status bar names the file with why (the tool tip lists every such
// file), and so does the zone's tool tip, which the designer shows over the
// zone. The notice goes with the picture: another file in the zone, the zone
// gone, or a program without such files, and it goes too; a file shown as
// written gives none.
TEST_F(ZonePreviewTest, AFileTheCheckerRefusedIsNamedWithWhy)
{
    auto w = program(128, 32, 1,
                     {{0, QRect(0, 0, 64, 16)}, {0, QRect(64, 0, 64, 16)}, {0, QRect(0, 16, 64, 16)}});
    auto* pane = w->findChild<QLabel*>(QStringLiteral("rzstspn_BoundsCut"));
    ASSERT_NE(pane, nullptr);
    EXPECT_TRUE(pane->isHidden()); // nothing refused shown
    const QString deep = write(*w, "Deep.txtf", NestedRichText("Deep"));
    const QString sub = write(*w, "DeepLine.txts", NestedRichText("Line"));
    const QString plain = richText(*w, "Plain.txtf", "Plain", QColor(255, 0, 0));
    addFile(*w, 0, deep, FileStyleTxtf);
    addFile(*w, 0, plain, FileStyleTxtf);
    addFile(*w, 1, plain, FileStyleTxtf);
    addFile(*w, 2, sub, FileStyleTxts, 1);
    auto cutOf = [](const QString& file, int style, int showStyle) {
        ZoneTextDocument doc;
        LoadZoneTextDocument(doc, file, style, showStyle, 64);
        return doc.refusal().isEmpty() ? QStringList() : QStringList{doc.refusal()};
    };
    const QStringList deepCut = cutOf(deep, FileStyleTxtf, 0), subCut = cutOf(sub, FileStyleTxts, 1);
    ASSERT_FALSE(deepCut.isEmpty());
    ASSERT_FALSE(subCut.isEmpty());
    EXPECT_TRUE(cutOf(plain, FileStyleTxtf, 0).isEmpty());

    show(*w);
    // Each cut file in the pane and its tool tip, with what was left out.
    EXPECT_TRUE(pane->isVisible());
    EXPECT_TRUE(pane->text().contains(QStringLiteral("Deep.txtf"))) << pane->text().toStdString();
    const QString listed = pane->toolTip();
    for (const QString& what : deepCut + subCut)
        EXPECT_TRUE(listed.contains(what)) << listed.toStdString();
    const QStringList lines = listed.split(QLatin1Char('\n'));
    ASSERT_EQ(lines.size(), 2) << listed.toStdString();
    EXPECT_TRUE(lines[0].contains(QStringLiteral("Deep.txtf")) && lines[0].contains(deepCut[0]));
    EXPECT_TRUE(lines[1].contains(QStringLiteral("DeepLine.txts")) && lines[1].contains(subCut[0]));
    EXPECT_FALSE(listed.contains(QStringLiteral("Plain.txtf")));
    // Over the zones: each its own file; the designer's glass shows it.
    EXPECT_EQ(image(*w, 0)->toolTip(), lines[0]);
    EXPECT_TRUE(image(*w, 1)->toolTip().isEmpty());
    EXPECT_EQ(image(*w, 2)->toolTip(), lines[1]);
    QWidget* glass = surfaceOverlay(*w);
    const QPoint overDeep = image(*w, 0)->geometry().center();
    QHelpEvent tip(QEvent::ToolTip, overDeep, glass->mapToGlobal(overDeep));
    QApplication::sendEvent(glass, &tip);
    EXPECT_TRUE(QToolTip::isVisible());
    EXPECT_EQ(QToolTip::text(), lines[0]);
    const QPoint overPlain = image(*w, 1)->geometry().center();
    QHelpEvent none(QEvent::ToolTip, overPlain, glass->mapToGlobal(overPlain));
    QApplication::sendEvent(glass, &none);
    EXPECT_TRUE(QTest::qWaitFor([] { return !QToolTip::isVisible(); }, 5000));

    // The zone shows its other file: its notice goes.
    drawn(*w, 0, 1);
    EXPECT_TRUE(image(*w, 0)->toolTip().isEmpty());
    EXPECT_EQ(pane->toolTip(), lines[1]);
    // The zone whose file was cut is deleted: nothing is left to tell.
    ASSERT_TRUE(w->store().Remove(EditTarget::Zone(0, 0, 2)).applied);
    EXPECT_TRUE(pane->isHidden());
    // Shown again, the first zone's first file is named again; without that
    // file the program shows nothing cut.
    show(*w);
    EXPECT_EQ(pane->toolTip(), lines[0]);
    ASSERT_TRUE(w->store().Remove(EditTarget::FileEntry(0, 0, 0, 0)).applied);
    show(*w);
    EXPECT_TRUE(pane->isHidden());
}

TEST_F(ZonePreviewTest, FontAndNoiseZonesShowTheirTextOrTheirName)
{
    auto w = program(128, 40, 3, {{1, QRect(0, 0, 60, 16)}, {1, QRect(64, 0, 60, 24)}, {5, QRect(0, 24, 60, 16)}});
    // Without files: the name in small red letters from (1, 1), black elsewhere.
    const QImage name = image(*w, 0)->Picture;
    bool red = false, other = false;
    for (int y = 1; y < name.height() - 1; ++y)
        for (int x = 1; x < name.width() - 1; ++x) {
            const QRgb p = name.pixel(x, y) & 0xFFFFFF;
            red = red || p == 0xFF0000;
            other = other || (p != 0xFF0000 && p != 0);
        }
    EXPECT_TRUE(red);
    EXPECT_FALSE(other);
    // A plain text with the continuous scroll: the first band of the scroll.
    const QString txt = write(*w, "Text1_0.txt", "Scrolling words\nand more of them\nand more");
    addFile(*w, 1, txt, FileStyleTxt);
    ASSERT_TRUE(w->store().Edit(EditTarget::Zone(0, 0, 1), "Area_Stunt", 7).applied);
    EXPECT_EQ(drawn(*w, 1, 0), expected(*w, 1, txt, FileStyleTxt, 0, 7));
    EXPECT_NE(drawn(*w, 1, 0), expected(*w, 1, txt, FileStyleTxt, 0, 0));
    // A ".gif" entry in a font zone draws nothing.
    const QImage before = drawn(*w, 1, 0);
    addFile(*w, 1, picture(*w, "p.gif", qRgb(0, 0, 255)), FileStyleGif);
    EXPECT_EQ(drawn(*w, 1, 1), before);
    // A noise zone shows its name whatever its files.
    addFile(*w, 2, txt, FileStyleTxt);
    const QImage noise = drawn(*w, 2, 0);
    EXPECT_GT(LitPixels(noise), 0);
    EXPECT_NE(noise, expected(*w, 2, txt, FileStyleTxt, 0, 0));
}

TEST_F(ZonePreviewTest, RimsAreDrawnByTheirPackedValues)
{
    auto w = program(128, 32, 3, {{1, QRect(10, 4, 40, 20)}});
    // Left: on, two pixels, green; right: one pixel, blue; top: 7 (on, thickness
    // 0: nothing); bottom: 8 (on, one pixel, colour 0: black).
    ASSERT_TRUE(w->store()
                    .Edit(EditTarget::Zone(0, 0, 0), {{"Area_RimLeft", 0x80 | (2 << 3) | 2},
                                                      {"Area_RimRight", (1 << 3) | 4},
                                                      {"Area_RimTop", 7},
                                                      {"Area_RimBottom", 8}})
                    .applied);
    w->DrawAreaData(0, 0, 0, -1, image(*w, 0));
    const QImage pic = image(*w, 0)->Picture;
    for (int y = 0; y < 19; ++y) {
        EXPECT_EQ(pic.pixel(0, y), qRgb(0, 255, 0)) << y;
        EXPECT_EQ(pic.pixel(1, y), qRgb(0, 255, 0)) << y;
        EXPECT_NE(pic.pixel(2, y + 1 < 19 ? y + 1 : 1), qRgb(0, 255, 0));
        EXPECT_EQ(pic.pixel(39, y), qRgb(0, 0, 255)) << y;
    }
    // The bottom rim draws last, over the corners.
    for (int x = 0; x < 40; ++x)
        EXPECT_EQ(pic.pixel(x, 19), qRgb(0, 0, 0)) << x;
    // The top row keeps only the dotted outline.
    bool white = false;
    for (int x = 2; x < 39; ++x) {
        const QRgb p = pic.pixel(x, 0) & 0xFFFFFF;
        EXPECT_TRUE(p == 0 || p == 0xFFFFFF);
        white = white || p == 0xFFFFFF;
    }
    EXPECT_TRUE(white);
}

TEST_F(ZonePreviewTest, SensorZonesTakeTheSizeOfTheirTextWithinTheScreen)
{
    auto w = program(160, 48, 3, {{3, QRect(2, 2, 10, 10)}, {4, QRect(2, 24, 10, 10)}}, 2);
    DocumentStore& st = w->store();
    const Json hum = st.area(0, 0, 1);
    const QImage text = RenderSensorPreview(hum, 4, w->UiLanguage());
    // Humidity: the text's own size, stored in the document.
    EXPECT_EQ(geometryOnDisk(*w, 1).size(), text.size());
    EXPECT_EQ(image(*w, 1)->size(), text.size());
    EXPECT_GT(LitPixels(image(*w, 1)->Picture), 10);
    // Temperature near the right border: cut at the border's inner edge.
    ASSERT_TRUE(st.Edit(EditTarget::Zone(0, 0, 0), "Area_X", 140).applied);
    clickNode(*w, treeOf(*w)->topLevelItem(0)->child(0)->child(0));
    w->ModiProgramAllAreaLocateAndSize(0, 0);
    const Json tmp = st.area(0, 0, 0);
    ASSERT_GT(RenderSensorPreview(tmp, 3, w->UiLanguage()).width(), 20);
    EXPECT_EQ(jInt(zoneOnDisk(*w, 0), "Area_Width"), 160 - jInt(tmp, "Area_X") - 2);
    EXPECT_EQ(jInt(zoneOnDisk(*w, 0), "Area_Height"), RenderSensorPreview(tmp, 3, w->UiLanguage()).height());
    // The sheet shows the stored size.
    EXPECT_EQ(w->rzspnedt_AreaTmp_Width->text(), QString::number(jInt(zoneOnDisk(*w, 0), "Area_Width")));
    EXPECT_EQ(w->rzspnedt_AreaTmp_Height->text(), QString::number(jInt(zoneOnDisk(*w, 0), "Area_Height")));
    // A width typed into the sheet gives way to the text's: the field shows what is stored.
    w->rzspnedt_AreaTmp_Width->setFocus();
    w->rzspnedt_AreaTmp_Width->selectAll();
    QTest::keyClicks(w->rzspnedt_AreaTmp_Width, QStringLiteral("5"));
    EXPECT_EQ(jInt(zoneOnDisk(*w, 0), "Area_Width"), 160 - jInt(tmp, "Area_X") - 2);
    EXPECT_EQ(w->rzspnedt_AreaTmp_Width->text(), QString::number(jInt(zoneOnDisk(*w, 0), "Area_Width")));
    // A longer static text makes the zone wider, stored at once.
    const int before = jInt(zoneOnDisk(*w, 1), "Area_Width");
    ASSERT_TRUE(st.Edit(EditTarget::Zone(0, 0, 1), "Area_StaticText", "Inside the hall:").applied);
    w->DrawAreaData(0, 0, 1, -1, image(*w, 1));
    EXPECT_GT(jInt(zoneOnDisk(*w, 1), "Area_Width"), before);
}

TEST_F(ZonePreviewTest, CopyDataIsRoutedByKindAndReadWithinItsLength)
{
    auto w = program(128, 32, 3, {{0, QRect(0, 0, 40, 16)}, {6, QRect(64, 0, 40, 20)}});
    const QString bmp = picture(*w, "red.bmp", qRgb(255, 0, 0));
    addFile(*w, 0, bmp, FileStyleBmp);
    addFile(*w, 1, write(*w, "d.txt", "Dynamic"), FileStyleTxt);
    w->DrawAreaData(0, 0, 0, 0, image(*w, 0)); // the selected context names zone 0
    ASSERT_EQ(w->SelectedAreaContext().zone, 0);

    // Kinds that are not taken are answered with 1 and change nothing.
    const QImage before = image(*w, 0)->Picture;
    QImage blue(40, 16, QImage::Format_RGB32);
    blue.fill(qRgb(0, 0, 255));
    for (unsigned kind : {3u, 16u, 0x7Fu})
        EXPECT_EQ(w->WMCopyData(kind, BitmapPayload(blue)), 1);
    EXPECT_EQ(image(*w, 0)->Picture, before);
    // 0x86 is kind 6: the bitmap is loaded into the selected image, outlined.
    EXPECT_EQ(w->WMCopyData(0x86, BitmapPayload(blue)), 1);
    EXPECT_EQ(image(*w, 0)->Picture.pixel(5, 5), qRgb(0, 0, 255));
    // Bytes that are not a bitmap leave the picture.
    EXPECT_EQ(w->WMCopyData(6, QByteArray("BMnonsense")), 1);
    EXPECT_EQ(image(*w, 0)->Picture.pixel(5, 5), qRgb(0, 0, 255));

    // A size answer outside a drawing sizes no zone: the selected context is
    // no longer what is being drawn. 141 is kind 13 but not a size answer.
    QImage big(30, 30, QImage::Format_RGB32);
    big.fill(Qt::green);
    for (unsigned kind : {13u, 141u})
        w->WMCopyData(kind, BitmapPayload(big));
    EXPECT_EQ(geometryOnDisk(*w, 0), QRect(0, 0, 40, 16));
    // Drawing the dynamic zone (its preview answers with a size kind) changes
    // only that zone, never zone 0 that the selected context still names.
    w->DrawAreaData(0, 0, 1, 0, image(*w, 1));
    EXPECT_EQ(w->SelectedAreaContext().zone, 0);
    EXPECT_EQ(geometryOnDisk(*w, 0), QRect(0, 0, 40, 16));
    EXPECT_EQ(geometryOnDisk(*w, 1), QRect(64, 0, 40, 20));
    EXPECT_GT(LitPixels(inner(image(*w, 1)->Picture)), 5);

    // File names: for the entry being edited, read no further than the payload.
    w->editContext().screen = 0;
    w->editContext().program = 0;
    w->editContext().zone = 0;
    w->editContext().file = 0;
    QByteArray unterminated = FileNamePayload(QStringLiteral("D:/media/new.bmp"));
    unterminated.chop(2);
    w->WMCopyData(0, unterminated);
    EXPECT_EQ(jStr(jArr(zoneOnDisk(*w, 0), "Area_lstfile")[0], "File_Name"), QStringLiteral("D:/media/new.bmp"));
    w->WMCopyData(0x82, FileNamePayload(QStringLiteral("E:/a.bmp")) + QByteArray("X\0Y\0", 4));
    EXPECT_EQ(jStr(jArr(zoneOnDisk(*w, 0), "Area_lstfile")[0], "File_Name"), QStringLiteral("E:/a.bmp"));
    w->WMCopyData(1, unterminated + QByteArray("Z", 1)); // an odd last byte is not a character
    EXPECT_EQ(jStr(jArr(zoneOnDisk(*w, 0), "Area_lstfile")[0], "File_Name"), QStringLiteral("D:/media/new.bmp"));
    // No entry being edited, an empty name: nothing changes.
    w->WMCopyData(0, QByteArray());
    w->editContext().file = -1;
    w->WMCopyData(0, FileNamePayload(QStringLiteral("F:/b.bmp")));
    EXPECT_EQ(jStr(jArr(zoneOnDisk(*w, 0), "Area_lstfile")[0], "File_Name"), QStringLiteral("D:/media/new.bmp"));
}

TEST_F(ZonePreviewTest, TheEditorOpensJustBelowTheSelectedZone)
{
    auto w = program(128, 32, 1, {{1, QRect(10, 6, 40, 12)}});
    clickNode(*w, treeOf(*w)->topLevelItem(0)->child(0)->child(0));
    ASSERT_NE(w->SelectedAreaImage(), nullptr);
    w->modleshow();
    const int r1 = w->TntScrollBox1->mapToGlobal(QPoint(0, 0)).x();
    const int r2 = w->Property_All->mapToGlobal(QPoint(0, 0)).x();
    EXPECT_EQ(w->editContext().editorLeft, r1 + (r2 - r1) / 2 + 5);
    EXPECT_EQ(w->editContext().editorTop, w->DesignPanel->mapToGlobal(QPoint(0, 0)).y() + 6 + 12 + 2);
}

TEST_F(ZonePreviewTest, AListScrollsAsFarAsItsWidestEntry)
{
    ensureApp();
    QListWidget list;
    UpdateListBoxExtent(&list);
    EXPECT_EQ(list.property(kHorizontalExtentProperty).toInt(), 2);
    list.addItems({"short", "a much longer entry of the list", "mid"});
    UpdateListBoxExtent(&list);
    const int widest = QFontMetrics(list.font()).horizontalAdvance(QStringLiteral("a much longer entry of the list"));
    EXPECT_EQ(list.property(kHorizontalExtentProperty).toInt(), widest + 2);
    EXPECT_EQ(list.item(0)->sizeHint().width(), widest + 2);
}
