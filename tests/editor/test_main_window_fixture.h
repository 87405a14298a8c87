#pragma once
// A main window in a temporary program folder, with the prompt and the GPRS
// layer answered by fakes, and helpers that drive its project tree.
#include "support/FakeGprs.h"
#include "support/FakePrompt.h"
#include "support/JsonFiles.h"
#include "support/WidgetInput.h"
#include "editor/MainWindow.h"
#include "editor/ProjectTree.h"
#include "model/DocumentStore.h"
#include "model/FileUtil.h"
#include "model/IniFile.h"
#include "model/Language.h"
#include "model/ScreenList.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMouseEvent>
#include <QTemporaryDir>
#include <QTreeWidget>

#include <gtest/gtest.h>
#include <memory>

namespace kestrova::test {

inline void ensureApp()
{
    if (QApplication::instance())
        return;
    static int argc = 1;
    static char name[] = "test_main_window";
    static char* argv[] = {name, nullptr};
    new QApplication(argc, argv);
}

inline void pump()
{
    for (int i = 0; i < 3; ++i)
        QApplication::processEvents();
}

class MainWindowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ensureApp();
        SwitchLanguage(1); // the texts of every test in English
        ASSERT_TRUE(dir.isValid());
    }
    void TearDown() override { SwitchLanguage(1); }

    std::unique_ptr<TFrm_Main> open(bool show = true, QString folder = {})
    {
        MainWindowOptions o;
        o.programFolder = folder.isEmpty() ? dir.path() : folder;
        // The texts of a test in English: a first start would take the
        // default language (Simplified Chinese) and its catalogue.
        const QString setup = QDir(o.programFolder).filePath(QStringLiteral("Setup.ini"));
        if (englishSettings && !QFileInfo::exists(setup))
            IniFile(setup).writeString(QStringLiteral("Other"), QStringLiteral("Language"), QStringLiteral("1"));
        o.probeSerialPorts = false;
        o.registerHotKey = false;
        o.gprs = gprs;
        auto w = std::make_unique<TFrm_Main>(o);
        w->resize(1200, 800);
        if (show) {
            w->show();
            pump();
        }
        return w;
    }

    QString path(const QString& rel) const { return dir.filePath(rel); }

    Json readJson(const QString& rel) const { return ReadJsonFile(path(rel)); }

    // Three screens in the group "Hall": A (the default QV-M20 screen,
    // serial), B (QV-M15, serial) and C (QV-M19, GPRS id "12": offline).
    void setupProject(TFrm_Main& w)
    {
        DocumentStore& st = w.store();
        st.groupList().push_back(MakeGroupRecord(0, 1, 0, QStringLiteral("Hall")));
        Json a = st.screen(0);
        st.screen(0)["Screen_name"] = "A";
        st.screen(0)["ParentIndex"] = 1;
        Json b = a;
        b["Screen_name"] = "B";
        b["Screen_src"] = "SCB0000000001";
        b["Screen_control"] = 81;
        b["Com_address"] = 2;
        b["Screen_ProjectName"] = "";
        b["ParentIndex"] = 1;
        st.screenList().push_back(b);
        Json c = b;
        c["Screen_name"] = "C";
        c["Screen_src"] = "SCC0000000001";
        c["Screen_control"] = 84;
        c["Com_address"] = 3;
        c["Screen_SendMode"] = 1;
        c["Gprs_id"] = "12";
        st.screenList().push_back(c);
        ASSERT_TRUE(st.saveScreenList());
        w.ReadDeviceSP();
        ASSERT_EQ(st.screenCount(), 3);
    }

    void writeSetup(const QString& section, const QString& key, const QString& value)
    {
        IniFile ini(path(QStringLiteral("Setup.ini")));
        ASSERT_TRUE(ini.writeString(section, key, value));
    }

    // open() gives a folder without "Setup.ini" one with English as its
    // language; a test of the first start turns this off.
    bool englishSettings = true;
    QTemporaryDir dir;
    FakePrompt prompt;
    std::shared_ptr<FakeGprs> gprs = std::make_shared<FakeGprs>();
};

// The project tree, found by its name.
inline TProjectTree* treeOf(TFrm_Main& w)
{
    auto* tree = w.findChild<TProjectTree*>(QStringLiteral("TntTree_Project"));
    EXPECT_NE(tree, nullptr);
    return tree;
}

inline QTreeWidgetItem* findNode(TFrm_Main& w, const QString& text, QTreeWidgetItem* under = nullptr)
{
    for (QTreeWidgetItem* n : allNodes(treeOf(w))) {
        if (n->text(0) != text)
            continue;
        if (!under)
            return n;
        for (QTreeWidgetItem* p = n->parent(); p; p = p->parent())
            if (p == under)
                return n;
    }
    return nullptr;
}

// A click on a node as the operator makes it (mouse press and release).
// The texts of a node's children, in order.
inline QStringList childTexts(QTreeWidgetItem* node)
{
    QStringList out;
    for (int i = 0; node && i < node->childCount(); ++i)
        out << node->child(i)->text(0);
    return out;
}

inline void clickNode(TFrm_Main& w, QTreeWidgetItem* node, bool onTickBox = false)
{
    TProjectTree* tree = treeOf(w);
    tree->scrollToItem(node);
    const QRect r = tree->visualItemRect(node);
    const QPoint pos = onTickBox ? tree->stateImageRect(node).center() : QPoint(r.left() + 40, r.center().y());
    ClickWidget(tree->viewport(), pos);
    pump();
}

// ---- the design surface, driven through its designer's overlay ----
// Positions are in the coordinates of the area panel (the overlay covers it).

inline QWidget* surfaceOverlay(TFrm_Main& w)
{
    auto* o = w.findChild<QWidget*>(QStringLiteral("LMDDesigner_Overlay"));
    EXPECT_NE(o, nullptr);
    return o;
}

inline void mouseOnSurface(TFrm_Main& w, QEvent::Type type, const QPoint& pos, Qt::MouseButton button,
                           Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QWidget* o = surfaceOverlay(w);
    QMouseEvent e(type, QPointF(pos), o->mapToGlobal(QPointF(pos)), button, buttons, modifiers);
    QApplication::sendEvent(o, &e);
}

inline void pressOnSurface(TFrm_Main& w, const QPoint& pos, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    mouseOnSurface(w, QEvent::MouseButtonPress, pos, Qt::LeftButton, Qt::LeftButton, modifiers);
}

inline void releaseOnSurface(TFrm_Main& w, const QPoint& pos)
{
    mouseOnSurface(w, QEvent::MouseButtonRelease, pos, Qt::LeftButton, Qt::NoButton);
    pump();
}

inline void clickOnSurface(TFrm_Main& w, const QPoint& pos)
{
    pressOnSurface(w, pos);
    releaseOnSurface(w, pos);
}

// A press at from, moves in steps to to, a release there.
inline void dragOnSurface(TFrm_Main& w, const QPoint& from, const QPoint& to, int steps = 4)
{
    pressOnSurface(w, from);
    for (int i = 1; i <= steps; ++i)
        mouseOnSurface(w, QEvent::MouseMove, from + (to - from) * i / steps, Qt::NoButton, Qt::LeftButton);
    releaseOnSurface(w, to);
}

inline void keyOnSurface(TFrm_Main& w, int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    SendKey(surfaceOverlay(w), key, QString(), modifiers);
    pump();
}

// One screen laid out for the design surface: width x height, program 0 with
// a border of that width (0: off) and the zones, each of a kind at a place
// in screen pixels. The program is of the kind its first zone needs. The
// documents are saved and the tree is rebuilt; nothing is selected yet.
struct ZonePlan {
    int kind;
    QRect place;
};
inline void layoutProgram(TFrm_Main& w, int width, int height, int border, const QList<ZonePlan>& zones,
                          int screen = 0, int program = 0)
{
    DocumentStore& st = w.store();
    ASSERT_TRUE(st.Edit(EditTarget::Screen(screen), {{"Screen_Width", width}, {"Screen_Height", height}}).applied);
    while (st.areaCount(screen, program) > 0)
        ASSERT_TRUE(st.Remove(EditTarget::Zone(screen, program, 0)).applied);
    ASSERT_TRUE(st.Edit(EditTarget::Program(screen, program),
                        {{"Pro_Type", !zones.isEmpty() && zones[0].kind == 0 ? 1 : 0},
                         {"/Pro_tagFrameSetting/0/Pro_Frame_DispFlag", border > 0 ? 1 : 0},
                         {"/Pro_tagFrameSetting/0/Pro_Frame_DispMode", 1},
                         {"/Pro_tagFrameSetting/0/Pro_Frame_DispWidth", border}})
                    .applied);
    for (const ZonePlan& z : zones) {
        const AddResult r = st.AddArea(screen, program, z.kind);
        ASSERT_TRUE(r.added) << r.refusal.toStdString();
        ASSERT_TRUE(st.Edit(EditTarget::Zone(screen, program, r.zone), {{"Area_X", z.place.x()},
                                                                         {"Area_Y", z.place.y()},
                                                                         {"Area_Width", z.place.width()},
                                                                         {"Area_Height", z.place.height()}})
                        .applied);
    }
    w.ReadDeviceSP();
}

// The program document file of a screen: its bytes, and as read back.
inline QByteArray documentBytes(TFrm_Main& w, int screen = 0)
{
    QByteArray b;
    readWholeFile(jStr(w.store().screen(screen), "Screen_ProjectName"), b);
    return b;
}
inline Json documentOnDisk(TFrm_Main& w, int screen = 0)
{
    return ReadJsonFile(jStr(w.store().screen(screen), "Screen_ProjectName"));
}

// The zone as its program document file holds it.
inline Json zoneOnDisk(TFrm_Main& w, int z, int screen = 0, int program = 0)
{
    const Json j = documentOnDisk(w, screen);
    const Json& zones = jArr(jArr(j, "Project")[size_t(program)], "Pro_lstArea");
    return size_t(z) < zones.size() ? zones[size_t(z)] : Json::object();
}

inline QRect geometryOnDisk(TFrm_Main& w, int z, int screen = 0, int program = 0)
{
    const Json a = zoneOnDisk(w, z, screen, program);
    return QRect(jInt(a, "Area_X"), jInt(a, "Area_Y"), jInt(a, "Area_Width"), jInt(a, "Area_Height"));
}

// A control (or action) of the window, found by its name.
template <class T = QWidget>
T* named(TFrm_Main& w, const char* name)
{
    return FindNamed<T>(&w, name);
}

inline QAction* action(TFrm_Main& w, const char* name) { return named<QAction>(w, name); }

} // namespace kestrova::test
