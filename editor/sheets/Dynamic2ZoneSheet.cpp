/*
 * Builds the property sheet of a dynamic zone 2 and keeps it in step with the document. It has a
 * display group, a stack of two inner pages (text pages with a file list, or a dot matrix picture)
 * and a running-state group. Its controls are bound to document keys through addRow. The data type
 * decides which page is shown and which entries are listed, and changing it to another type also
 * empties the zone's file list.
 */
#include "editor/sheets/Dynamic2ZoneSheet.h"

#include "editor/MainWindow.h"
#include "editor/controls/EffectListDelegate.h"
#include "editor/controls/SpinEditEx.h"
#include "model/DocumentStore.h"

#include <QAction>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSignalBlocker>
#include <QStackedWidget>
#include <QToolBar>
#include <QVBoxLayout>

namespace kestrova {

// QT_TRANSLATE_NOOP only marks the text for translation under the "Kestrova" context and yields it
// unchanged, so the lists hold the source strings.
#define N(text) QT_TRANSLATE_NOOP("Kestrova", text)

namespace {

// The effects of a dynamic zone 2, in list order.
const QStringList& Dynamic2Effects()
{
    // Built once, on first use, and shared. Each name's position is its index in the effect list,
    // so reordering changes what a stored index means.
    static const QStringList list = {
        N("Random"), N("Static"), N("Direct show"), N("Move Left"), N("Continuous move left"), N("Move Up"),
        N("Continuous move up"), N("Flicker"), N("Snowing"), N("Bubbling"), N("Middle Out"), N("Moved Around"),
        N("Horizontal cross move"), N("Vertical cross move"), N("Scroll Closed"), N("Scroll Opened"),
        N("Left Stretch"), N("Right Stretch"), N("Up Stretch"), N("Down Stretch"), N("Left Laser"),
        N("Right Laser"), N("Up Laser"), N("Down Laser"), N("Cross Curtain Left And Right"),
        N("Cross Curtain Up And Down"), N("Curtain Scattered To The Left"), N("Horizontal Blinds"),
        N("Vertical Blinds"), N("Curtain Left"), N("Curtain Right"), N("Curtain Up"), N("Curtain Down"),
        N("Move To Center From Left And Right"), N("Split To Left And Right"), N("Move To Center From Up And Down"),
        N("Split To Up And Down"), N("Move Right"), N("Continuum Move Right"), N("Move Down"),
        N("Continuum Move Down")};
    return list;
}

} // namespace

TDynamic2ZoneSheet::TDynamic2ZoneSheet(TFrm_Main& main, QWidget* parent)
    : TZoneSheet(main, ZoneSheet::Dynamic2, "tntbsht_Dynamic2", parent)
{

    QGroupBox* show = group("tntgrpbx_AreaDY2_Show", N("Display"));
    buildNameRow(show, "tntedt_AreaDY2_Name", "tntlbl_AreaDY2_Name");
    OwnerDrawEffectList(list("tntcbb_AreaDY2_ShowStyle", Dynamic2Effects(), true, show));
    buildEffectRows(show, {.effect = "tntcbb_AreaDY2_ShowStyle",
                           .speed = "tntcbb_AreaDY2_ShowSpeed",
                           .stay = "rzspnedt_AreaDY2_StayTime",
                           .controllerEffects = false});
    addLabelled(show, label("tntlbl_AreaDY2_DataType", N("Data type"), show),
                list("tntcbb_AreaDY2_DataType", {N("Font format"), N("Dot matrix format")}, true, show));
    addToBody(show);

    // The inner pages: text pages or a dot matrix picture, no tabs.
    m_pages = new QStackedWidget(this);
    m_pages->setObjectName(QStringLiteral("tntpgcntrl_AreaDY2"));
    // Added first, so this text page is index 0 of m_pages; the dot page added next is index 1,
    // the numbering that showDataTypePage and load rely on.
    auto* font = new QWidget(m_pages);
    font->setObjectName(QStringLiteral("tntbsht_AreaDY2_Font"));
    auto* fontRow = new QHBoxLayout(font);
    fontRow->setContentsMargins(0, 0, 0, 0);
    QGroupBox* lines = group("tntgrpbx_AreaDY2_Lines", N("Text"));
    buildLineRows(lines, {"tntcbb_AreaDY2_SingleLine", "tntcbb_AreaDY2_NewLine", "rzspnedt_AreaDY2_LineSpace"});
    // The range 1 to 16 matches the bounds of the page-count row bound further down.
    TRzSpinEditEx* pages = spin("rzspnedt_AreaDY2_PageNumber", 1, 16, lines);
    pages->setAllowKeyEdit(false); // its spin buttons and arrow keys only
    addLabelled(lines, label("tntlbl_AreaDY2_PageNumber", N("Number of pages"), lines), pages);
    fontRow->addWidget(lines);
    QToolBar* bar = fileToolBar("tntlbr_AreaDY2", {{"tnttlbtn_AreaDY2_OpenList", N("Open")},
                                                   {"tnttlbtn_AreaDY2_Text", N("Text")},
                                                   {"tnttlbtn_AreaDY2_DelFile", N("Delete")}});
    fontRow->addWidget(buildFileGroup("tntlstbox_AreaDY2_FileList", bar));
    m_pages->addWidget(font);

    auto* dot = new QWidget(m_pages);
    dot->setObjectName(QStringLiteral("tntbsht_AreaDY2_Dot"));
    auto* dotColumn = new QGridLayout(dot);
    auto* file = edit("tntedt_AreaDY2_DotFile", 0, dot);
    file->setEnabled(false); // shows the picture's path only
    file->setMinimumWidth(260);
    auto* choose = new QPushButton(QStringLiteral("..."), dot);
    choose->setObjectName(QStringLiteral("tntbtn_AreaDY2_Dot"));
    auto* update = new QPushButton(dot);
    update->setObjectName(QStringLiteral("tntbtn_AreaDY2_SendDot"));
    caption(update, N("Update dynamic information"));
    // The picture choice and the dynamic-zone command connect and enable them.
    choose->setEnabled(false);
    update->setEnabled(false);
    dotColumn->addWidget(file, 0, 0);
    dotColumn->addWidget(choose, 0, 1);
    dotColumn->addWidget(update, 1, 0, 1, 2, Qt::AlignLeft);
    // The empty third row takes the spare height, keeping the two rows at the top.
    dotColumn->setRowStretch(2, 1);
    m_pages->addWidget(dot);
    // The inner pages beside the display settings; the running state below them.
    addToBody(m_pages);
    QVBoxLayout* last = newColumn();
    last->addWidget(buildStateGroup({"tntgrpbx_AreaDY2_State", "tntlbl_AreaDY2_Status", "tntcbb_AreaDY2_Status",
                               "tntlbl_AreaDY2_WaitOutTm", "rzspnedt_AreaDY2_WaitOutTm", "AreaDY2_Status",
                               "AreaDY2_TimeOut"}));
    last->addStretch(1);
    body()->addStretch(1);

    // Writes the page count into the zone, kept within the same 1 to 16 as the spin edit.
    addRow({.control = "rzspnedt_AreaDY2_PageNumber",
            .key = "AreaDY2_FontType_PageCount",
            .kind = RowKind::Number,
            .min = 1,
            .max = 16});
    // Writes the list index as the data type, together with whatever dataTypeChange returns for
    // the new value.
    addRow({.control = "tntcbb_AreaDY2_DataType",
            .key = "AreaDY2_DataType",
            .kind = RowKind::ListIndex,
            .alsoWrites = [this](const Json& v) { return dataTypeChange(v); }});
}

// Compares the zone's stored type with the new one. Going from 0 to 1 adds an empty Area_lstfile
// to the same write, while an unchanged type, or no zone, adds nothing.
KeyValues TDynamic2ZoneSheet::dataTypeChange(const Json& value) const
{
    // Text pages and a picture do not mix: another type starts with no entries.
    const Json* zone = m_main.store().object(target());
    if (zone && jInt(*zone, "AreaDY2_DataType") != jAsInt64(value))
        return {{"Area_lstfile", Json::array()}};
    return {};
}

void TDynamic2ZoneSheet::showDataTypePage()
{
    const Json* zone = m_main.store().object(target());
    if (!zone)
        return;
    // The list widget is cleared only when the document's list is already empty. The blocker keeps
    // the clearing from emitting the widget's signals.
    if (jArr(*zone, "Area_lstfile").empty() && m_files->count() > 0) {
        const QSignalBlocker hold(m_files);
        m_files->clear();
    }
    // Any non-zero type shows the dot page (1); type 0 shows the text pages (0).
    m_pages->setCurrentIndex(jInt(*zone, "AreaDY2_DataType") != 0 ? 1 : 0);
}

void TDynamic2ZoneSheet::documentChanged(const DocumentChange& change)
{
    // Every change of the data type shows its page, the sheet's own included.
    TZoneSheet::documentChanged(change);
    // The base handling runs first. Only key changes to this sheet's own zone that include the
    // data type switch the page.
    if (change.kind == ChangeKind::Keys && change.target == target() && change.touches("AreaDY2_DataType"))
        showDataTypePage();
}

// Only data type 0 shows its entries in the file list; any other type keeps a single picture path
// instead.
bool TDynamic2ZoneSheet::listsEntries(const Json& zone) const { return jInt(zone, "AreaDY2_DataType") == 0; }

void TDynamic2ZoneSheet::load(int screen, int program, int zone, int file)
{
    const DocumentStore& store = m_main.store();
    // For a zone that does not exist, the sheet keeps what it showed.
    if (!store.isAreaValid(screen, program, zone))
        return;
    const Json& area = store.area(screen, program, zone);
    loadRows(area, rowContext(screen));
    const Json& files = jArr(area, "Area_lstfile");
    const int n = int(files.size());
    const bool dotData = !listsEntries(area);
    // With dot data the list widget is filled from an empty array, so no entry of the zone appears
    // there.
    fillFileList(dotData ? Json::array() : files, file);
    // The effect controls are enabled only while the zone has at least one entry.
    enableEffects(n > 0);
    // The picture of dot data (and nothing of another zone when there is none).
    auto* dot = control<QLineEdit>("tntedt_AreaDY2_DotFile");
    {
        // Blocked so that filling the field does not emit its edit signals.
        const QSignalBlocker hold(dot);
        // For dot data the first entry's file name is the picture path. Otherwise the field is
        // emptied, so nothing of a previously loaded zone stays.
        dot->setText(n > 0 && dotData ? jStr(files[0], "File_Name") : QString());
    }
    if (n > 0)
        ShowFile(m_files->currentRow());
    // The same choice of page as showDataTypePage: dot data shows page 1, text pages show page 0.
    m_pages->setCurrentIndex(dotData ? 1 : 0);
}

} // namespace kestrova
