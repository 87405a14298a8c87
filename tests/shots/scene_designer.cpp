// The design surface: a program with a multi-colour border and zones that
// show what the sign will show (a rich text, a picture, a temperature and a
// humidity reading, a plain text), one of them selected in the designer
// with its handles.
#include "Shots.h"
#include "SceneWindows.h"

#include "app/Startup.h"
#include "convert/ZoneBlocks.h"
#include "convert/ZoneText.h"
#include "editor/MainWindow.h"
#include "editor/ProjectTree.h"
#include "model/DocumentStore.h"
#include "model/FileUtil.h"

#include <QDir>
#include <QGuiApplication>
#include <QPainter>
#include <QScreen>
#include <QTextCursor>
#include <QTextDocument>
#include <QTreeWidget>

using namespace kestrova;

namespace {

// Builds one entry of a zone's file list for the given path and file style, with show style 0, one
// page and an empty data list.
Json fileEntry(const QString& path, int style)
{
    return Json{{"File_Name", toStd(path)}, {"File_Style", style}, {"File_ShowStyle", 0},
                {"File_PageCount", 1}, {"File_lstDataList", Json::array()}};
}

// A two-line greeting in three colours, centred.
QString writeGreeting(const QString& folder)
{
    QTextDocument doc;
    // The document gets the zone's setup before the cursor writes into it, and the file's bytes
    // come from ZoneRichTextBytes.
    PrepareZoneDocument(doc);
    QTextCursor c(&doc);
    QTextBlockFormat centred;
    centred.setAlignment(Qt::AlignHCenter);
    c.setBlockFormat(centred);
    QTextCharFormat f;
    f.setFontPointSize(13);
    f.setFontWeight(QFont::Bold);
    f.setForeground(QColor(255, 255, 0));
    c.insertText(QStringLiteral("Welcome "), f);
    // One character format is reused, with only its colour changed, so both runs of the first line
    // stay 13 pt bold.
    f.setForeground(QColor(0, 255, 0));
    c.insertText(QStringLiteral("to the hall"), f);
    // The new block takes the same centred format, so the second line is centred too; the format
    // is then changed to 10 pt and normal weight.
    c.insertBlock(centred);
    f.setFontPointSize(10);
    f.setFontWeight(QFont::Normal);
    f.setForeground(QColor(0, 255, 255));
    c.insertText(QStringLiteral("Show starts at 8 pm"), f);
    const QString path = folder + QStringLiteral("Text1_0.txtf");
    writeFileAtomic(path, ZoneRichTextBytes(doc));
    return path;
}

// A small picture: a sun over hills.
QString writePicture(const QString& folder)
{
    // 200 by 34 is the size of the second zone added below, at (4, 58).
    QImage pic(200, 34, QImage::Format_RGB32);
    pic.fill(QColor(0, 0, 160));
    QPainter p(&pic);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 220, 0));
    p.drawEllipse(QPoint(150, 11), 8, 8);
    p.setBrush(QColor(0, 170, 0));
    // The hills' ellipses reach past the image's left, right and bottom edges, so only their tops
    // are drawn.
    p.drawEllipse(QRect(-40, 20, 150, 40));
    p.drawEllipse(QRect(90, 24, 150, 40));
    p.end();
    const QString path = folder + QStringLiteral("hills.bmp");
    pic.save(path, "BMP");
    return path;
}

} // namespace

KESTROVA_SCENE("designer")
{
    TFrm_Main& w = kestrova::shots::SceneMainWindow(ctx, 1);
    DocumentStore& store = w.store();
    const QString docs = w.documentsFolder();
    // The documents folder may not exist yet in a fresh program folder, and the files below are
    // written straight into it.
    QDir().mkpath(docs);

    // A full-colour screen of 384 x 96 with a multi-colour border four pixels deep.
    store.Edit(EditTarget::Screen(0), {{"Screen_Width", 384}, {"Screen_Height", 96}, {"Screen_color", 3}});
    store.Edit(EditTarget::Program(0, 0), {{"Pro_name", "Morning"},
                                           {"Pro_Type", 1},
                                           {"/Pro_tagFrameSetting/0/Pro_Frame_DispFlag", 1},
                                           {"/Pro_tagFrameSetting/0/Pro_Frame_DispMode", 1},
                                           {"/Pro_tagFrameSetting/0/Pro_Frame_DispLine", 13},
                                           {"/Pro_tagFrameSetting/0/Pro_Frame_DispWidth", 4}});
    const QString txt = docs + QStringLiteral("Text1_1.txt");
    writeFileAtomic(txt, QByteArray("Doors open 7 pm"));
    // Indexed like the zones below; the two null entries stand for the two readings zones, which
    // get no file.
    const Json files[] = {fileEntry(writeGreeting(docs), FileStyleTxtf), fileEntry(writePicture(docs), FileStyleBmp),
                          Json(), Json(), fileEntry(txt, FileStyleTxt)};
    // The places stay inside the four-pixel border: the lower zones end at 58 + 34 = 92, and the
    // last zone's right edge is at 214 + 166 = 380, four short of 96 and 384.
    const QList<int> zones = kestrova::shots::AddSceneZones(store, {{0, QRect(4, 4, 200, 52)},
                                                                    {0, QRect(4, 58, 200, 34)},
                                                                    {3, QRect(214, 6, 160, 20)},
                                                                    {4, QRect(214, 30, 160, 20)},
                                                                    {6, QRect(214, 58, 166, 34)}});
    for (int i = 0; i < zones.size(); ++i)
        if (!files[i].is_null())
            store.Insert(EditTarget::FileEntry(0, 0, zones[i], -1), files[i]);
    // Indexes 2 and 3 are the third and fourth zones added only if program 0 had no zones before
    // AddSceneZones.
    store.Edit(EditTarget::Zone(0, 0, 2), {{"Area_StaticText", "Hall"}, {"Area_StaticColor", 7}, {"Area_TemperatureColor", 3}});
    store.Edit(EditTarget::Zone(0, 0, 3), {{"Area_StaticText", "Air"}, {"Area_StaticColor", 7}, {"Area_HumidityColor", 6}});
    w.ReadDeviceSP();
    kestrova::shots::ShowOverTheScreen(w);
    // The text zone, selected as the operator's click does it.
    QTreeWidget* tree = w.projectTree();
    // The screen node is clicked first, then the node two levels below it, the first child of its
    // first child.
    kestrova::shots::SelectSceneNode(w, tree->topLevelItem(0));
    kestrova::shots::SelectSceneNode(w, tree->topLevelItem(0)->child(0)->child(0));
    ctx.target = &w;
}
