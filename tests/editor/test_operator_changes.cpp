// Whose change a control's change is. Every change the operator makes on a
// sheet is stored, whatever window or widget holds the input focus (after a
// message box or an editor closed on a desktop that does not give the
// activation back); what the program itself puts into the controls (filling
// a sheet, another screen's colours, a change of language, the refresh after
// an edit) writes nothing.
#include "test_zone_sheet_fixture.h"

#include "convert/ProgramFile.h"

#include <QFileInfo>
#include <QLineEdit>
#include <QListWidget>

using namespace kestrova;
using namespace kestrova::test;

namespace {

// Where the input focus is while the operator works the sheet.
enum class Focus { AnotherWindow, NoWindow };

struct FocusCase {
    const char* name;
    Focus focus;
};

const FocusCase kFocusCases[] = {{"AnotherWindowIsActive", Focus::AnotherWindow},
                                 {"NoWindowIsActive", Focus::NoWindow}};

void PrintTo(const FocusCase& c, std::ostream* os) { *os << c.name; }

// The operator's text typed over a control's text, keys sent to the control
// itself (nothing gives it the focus first).
void TypeOver(QWidget* c, const QString& text)
{
    ASSERT_NE(c, nullptr);
    QWidget* keys = c;
    if (auto* spin = qobject_cast<TRzSpinEditEx*>(c)) {
        spin->findChild<QLineEdit*>()->selectAll();
    } else if (auto* edit = qobject_cast<QLineEdit*>(c)) {
        edit->selectAll();
    } else if (auto* list = qobject_cast<QComboBox*>(c)) {
        list->lineEdit()->selectAll();
        keys = list->lineEdit();
    }
    for (QChar ch : text)
        SendKey(keys, ch.isDigit() ? Qt::Key_0 + (ch.unicode() - '0') : Qt::Key_unknown, QString(ch));
    pump();
}

class OperatorChangeTest : public ZoneSheetTest, public ::testing::WithParamInterface<FocusCase> {
protected:
    // The main window gives up the activation and the focus: to another
    // top-level window whose edit takes the focus, or to no window at all.
    void loseTheFocus(TFrm_Main& w)
    {
        if (GetParam().focus == Focus::AnotherWindow) {
            other = std::make_unique<QWidget>();
            other->setObjectName(QStringLiteral("AnotherWindow"));
            auto* edit = new QLineEdit(other.get());
            other->show();
            QApplication::setActiveWindow(other.get());
            edit->setFocus(Qt::ActiveWindowFocusReason);
        } else {
            QApplication::setActiveWindow(nullptr);
        }
        pump();
        EXPECT_FALSE(w.isActiveWindow());
        QWidget* f = QApplication::focusWidget();
        if (GetParam().focus == Focus::NoWindow) {
            EXPECT_EQ(f, nullptr);
        } else {
            EXPECT_EQ(f, other->focusWidget());
        }
        expectNoFocusIn(w);
    }
    // Neither the activation nor the focus is the main window's (a list's
    // pop-up may keep the focus once it closed when no window is active).
    void expectNoFocusIn(TFrm_Main& w)
    {
        EXPECT_FALSE(w.isActiveWindow());
        QWidget* f = QApplication::focusWidget();
        if (f) {
            EXPECT_FALSE(w.isAncestorOf(f)) << f->objectName().toStdString();
        }
    }
    std::unique_ptr<QWidget> other;
};

// One operator's change of a sheet: the control, what is done with it, and
// the key it reaches. kind -1 is the program sheet.
struct Change {
    int kind;
    const char* control;
    bool pick; // a pick in the list's pop-up; else a text typed
    int row;
    const char* text;
    const char* key;
    Json stored;
};

} // namespace

TEST_P(OperatorChangeTest, APositionTypedAndAnEffectPickedReachTheDocumentAndTheController)
{
    auto w = withZone(1);
    const ConvertResult before = ConvertProgramToFile(w->projectFolder(), 0, 0, 7);
    ASSERT_TRUE(before.ok) << before.reason.toStdString();
    loseTheFocus(*w);

    TypeOver(named(*w, "rzspnedt_AreaTw_Y"), QStringLiteral("7"));
    PickInPopup(named<QComboBox>(*w, "tntcbb_AreaTw_ShowStyle"), 3);
    expectNoFocusIn(*w);
    EXPECT_EQ(w->rzspnedt_AreaTw_Y->text(), QStringLiteral("7"));
    const Json zone = zoneOnDisk(*w, 0);
    EXPECT_EQ(zone["Area_Y"], 7);
    EXPECT_EQ(zone["Area_Stunt"], 3);
    EXPECT_EQ(w->AreaImages()[0]->geometry(), QRect(0, 7, 64, 32));

    // The controller gets them: the zone block's header (left, Y, width in
    // units of 8, height, FF) and, 18 bytes and the sound part (one byte
    // with the voice off) after its start, the entry effect: the code + 1.
    const ConvertResult after = ConvertProgramToFile(w->projectFolder(), 0, 0, 7);
    ASSERT_TRUE(after.ok) << after.reason.toStdString();
    const QByteArray header = QByteArray::fromHex("00" "0000" "0700" "0800" "2000" "ff");
    EXPECT_LT(before.bytes.indexOf(header), 0);
    const qsizetype at = after.bytes.indexOf(header);
    ASSERT_GE(at, 0);
    EXPECT_EQ(int(quint8(after.bytes[at + 19])), 4);

    // Shown again as stored.
    QApplication::setActiveWindow(w.get());
    clickNode(*w, treeOf(*w)->topLevelItem(0));
    selectZone(*w);
    EXPECT_EQ(w->rzspnedt_AreaTw_Y->text(), QStringLiteral("7"));
    EXPECT_EQ(named<QComboBox>(*w, "tntcbb_AreaTw_ShowStyle")->currentIndex(), 3);
}

TEST_P(OperatorChangeTest, EverySheetStoresTheOperatorsChangeWithoutTheFocus)
{
    const Change changes[] = {
        {-1, "tntedtPro_Name", false, 0, "Night", "Pro_name", "Night"},
        {-1, "tntcomb_ProgramType", true, 1, nullptr, "Pro_showstyle", 24},
        {0, "rzspnedt_TW2_X", false, 0, "12", "Area_X", 12},
        {0, "cbb_TW2_ShowSpeed", true, 6, nullptr, "Area_Speed", 6},
        {1, "tntedtAreaTw_Name", false, 0, "Welcome", "Area_Name", "Welcome"},
        {1, "tntcomb_AreaTW_NewLine", true, 0, nullptr, "Area_NewLine", 1},
        {3, "tntedt_AreaTmp_Static", false, 0, "Out ", "Area_StaticText", "Out "},
        {3, "tntcbb_AreaTmp_Unit", true, 1, nullptr, "Area_TemperatureUnit", 1},
        {3, "tntedt_AreaTmp_Correction", false, 0, "-1.5", "Area_TemperatureCondition", -1.5},
        {4, "clcombx_AreaHum_Color", true, 2, nullptr, "Area_HumidityColor", 3},
        {5, "rzspnedt_AreaNos_Threshold", false, 0, "60", "Area_NoiseThresh", 60},
        {6, "tntcbb_AreaDY_Status", true, 2, nullptr, "AreaDY_Status", 2},
        {7, "rzspnedt_AreaDY2_WaitOutTm", false, 0, "9", "AreaDY2_TimeOut", 9},
    };
    for (const Change& c : changes) {
        SCOPED_TRACE(c.control);
        QTemporaryDir folder;
        auto w = withZone(c.kind < 0 ? 1 : c.kind, folder.path());
        if (c.kind < 0)
            clickNode(*w, treeOf(*w)->topLevelItem(0)->child(0));
        loseTheFocus(*w);
        QWidget* control = named(*w, c.control);
        ASSERT_TRUE(control->isVisible());
        if (c.pick)
            PickInPopup(qobject_cast<QComboBox*>(control), c.row);
        else
            TypeOver(control, QString::fromUtf8(c.text));
        expectNoFocusIn(*w);
        const Json stored = c.kind < 0 ? programOnDisk(*w) : zoneOnDisk(*w, 0);
        EXPECT_EQ(valueAt(stored, c.key), c.stored);
        other.reset();
    }
}

INSTANTIATE_TEST_SUITE_P(Focus, OperatorChangeTest, ::testing::ValuesIn(kFocusCases),
                         [](const auto& info) { return std::string(info.param.name); });

namespace {

// What the program folder's documents are: each file's bytes and time.
struct Files {
    QMap<QString, QByteArray> bytes;
    QMap<QString, QDateTime> times;
    bool operator==(const Files& o) const { return bytes == o.bytes && times == o.times; }
};

Files DocumentsIn(const QString& folder)
{
    Files f;
    const QDir dir(QDir(folder).filePath(QStringLiteral("projectlist")));
    for (const QFileInfo& i : dir.entryInfoList(QDir::Files)) {
        QByteArray b;
        readWholeFile(i.filePath(), b);
        f.bytes.insert(i.fileName(), b);
        f.times.insert(i.fileName(), i.lastModified());
    }
    return f;
}

} // namespace

TEST_F(ZoneSheetTest, LoadingTheLanguageAndTheRefreshAfterAnEditWriteNothing)
{
    auto w = open();
    QApplication::setActiveWindow(w.get());
    setupProject(*w);
    DocumentStore& st = w->store();
    // Screen A in full colour with a zone of every kind (a graphic program
    // and a font program); screen B single colour with a temperature zone,
    // so that the colour lists change their colours between the two.
    ASSERT_TRUE(st.Edit(EditTarget::Screen(0), {{"Screen_control", 92}, {"Screen_color", 3}}).applied);
    ASSERT_TRUE(st.Edit(EditTarget::Screen(1), {{"Screen_color", 1}}).applied);
    w->ReadDeviceSP();
    // (The sensor zones take their texts' widths: they have room to the right.)
    layoutProgram(*w, 256, 96, 0,
                  {{0, QRect(200, 0, 40, 16)},
                   {3, QRect(0, 0, 40, 16)},
                   {4, QRect(0, 32, 40, 16)},
                   {5, QRect(0, 64, 40, 16)},
                   {6, QRect(200, 32, 40, 16)},
                   {7, QRect(200, 64, 40, 16)}});
    ASSERT_TRUE(st.AddProgram(0).added);
    ASSERT_TRUE(st.Edit(EditTarget::Program(0, 1), "Pro_Type", 0).applied);
    ASSERT_TRUE(st.AddArea(0, 1, 1).added);
    layoutProgram(*w, 64, 32, 0, {{3, QRect(0, 0, 40, 16)}}, 1);
    const Json file = Json::array({MakeZoneFileEntry(path(QStringLiteral("Documents/a.txt")), 5)});
    for (auto [p, z] : {std::pair{0, 0}, {0, 4}, {0, 5}, {1, 0}})
        ASSERT_TRUE(st.Edit(EditTarget::Zone(0, p, z), "Area_lstfile", file).applied);
    // Stored values that differ from what a sheet shows by default.
    ASSERT_TRUE(st.Edit(EditTarget::Zone(0, 0, 1), {{"Area_TemperatureColor", 4}, {"Area_StaticText", "In "},
                                                   {"Area_TemperatureCondition", 1.5}, {"Area_StaticBold", 1}})
                    .applied);
    ASSERT_TRUE(
        st.Edit(EditTarget::Zone(1, 0, 0), {{"Area_TemperatureColor", 1}, {"Area_StaticText", "Out "}}).applied);
    w->ReadDeviceSP();

    // Every node shown, the zones also through the design surface; then
    // from a zone of one screen straight to a zone of the other (the
    // surface, the limits and the colour lists change screens on the way).
    QTreeWidgetItem* otherZone = w->GetScreenNode(w->TntTree_Project, 1)->child(0)->child(0);
    auto show = [&](QTreeWidgetItem* node) {
        treeOf(*w)->expandAll();
        clickNode(*w, node);
        ASSERT_EQ(treeOf(*w)->currentItem(), node) << node->text(0).toStdString();
    };
    auto showEverything = [&](bool across) {
        QList<QTreeWidgetItem*> zones;
        for (QTreeWidgetItem* node : allNodes(treeOf(*w))) {
            show(node);
            if (node->parent() && node->parent()->parent() && node->parent()->parent()->parent()) {
                zones << node;
                w->SelectAreaImage(node->parent()->indexOfChild(node));
                pump();
            }
        }
        ASSERT_GE(zones.size(), 8);
        for (QTreeWidgetItem* zone : across ? zones : QList<QTreeWidgetItem*>()) {
            show(otherZone);
            show(zone);
        }
    };
    showEverything(false); // the sensor zones take their texts' sizes once
    const Files before = DocumentsIn(dir.path());
    ASSERT_EQ(zoneOnDisk(*w, 1)["Area_StaticText"], "In ");
    int changes = 0;
    QObject::connect(&st, &DocumentStore::documentChanged, w.get(), [&changes] { ++changes; });

    showEverything(true);
    for (const char* language : {"tntmntm_Language_German", "tntmntm_Language_Arabic", "tntmntm_Language_English"}) {
        SCOPED_TRACE(language);
        named<QAction>(*w, language)->trigger();
        pump();
        showEverything(true);
    }
    EXPECT_EQ(changes, 0);
    EXPECT_TRUE(DocumentsIn(dir.path()) == before);
    EXPECT_TRUE(prompt.messages.isEmpty()) << prompt.messages.join('|').toStdString();

    // An edit made elsewhere while a sheet shows its object: the sheet
    // follows, and the edit is all that reaches the file.
    const struct {
        EditTarget target;
        const char* key;
        Json value;
        const char* control;
        Input shown;
    } edits[] = {
        {EditTarget::Zone(0, 0, 1), "Area_StaticText", "Inside ", "tntedt_AreaTmp_Static",
         Input::type(QStringLiteral("Inside "))},
        {EditTarget::Zone(0, 0, 1), "Area_TemperatureColor", 2, "clcombx_AreaTmp_Color", Input::choose(1)},
        {EditTarget::Zone(0, 0, 4), "AreaDY_Status", 1, "tntcbb_AreaDY_Status", Input::choose(1)},
        {EditTarget::Program(0, 0), "Pro_times", 9, "rzspnedt_Pro_PlayTimes", Input::type(QStringLiteral("9"))}};
    for (const auto& e : edits) {
        SCOPED_TRACE(e.key);
        QTreeWidgetItem* program = w->GetScreenNode(w->TntTree_Project, 0)->child(0);
        show(e.target.kind == EditTargetKind::Zone ? program->child(e.target.zone) : program);
        Json expected = documentOnDisk(*w);
        Json& object = e.target.kind == EditTargetKind::Zone
                           ? expected["Project"][0]["Pro_lstArea"][size_t(e.target.zone)]
                           : expected["Project"][0];
        object[e.key] = e.value;
        changes = 0;
        ASSERT_TRUE(st.Edit(e.target, e.key, e.value).applied);
        pump();
        expectShows(named(*w, e.control), e.shown);
        EXPECT_EQ(changes, 1);
        EXPECT_EQ(documentOnDisk(*w), expected);
    }
}
