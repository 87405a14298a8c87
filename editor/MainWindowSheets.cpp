// The property sheets: building them at their pages, and the entry points
// through which the tree and the design surface show a screen, a program or
// a zone (each sheet is a class of editor/sheets/).
#include "editor/MainWindow.h"

#include "editor/controls/LoadingScope.h"
#include "editor/sheets/Dynamic2ZoneSheet.h"
#include "editor/sheets/DynamicZoneSheet.h"
#include "editor/sheets/FontZoneSheet.h"
#include "editor/sheets/HumidityZoneSheet.h"
#include "editor/sheets/ImageTextZoneSheet.h"
#include "editor/sheets/NoiseZoneSheet.h"
#include "editor/sheets/ProgramSheet.h"
#include "editor/sheets/ScreenSheet.h"
#include "editor/sheets/TemperatureZoneSheet.h"
#include "model/DocumentStore.h"
#include "model/Translate.h"
#include "model/Zones.h"

#include <QAction>
#include <QCoreApplication>
#include <QFontDatabase>
#include <QFormLayout>
#include <QLabel>
#include <QPushButton>
#include <QStackedWidget>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace kestrova {

namespace {

// Names of the dynamic properties under which the untranslated caption and hint of a button are
// stored, next to the translated text and tooltip made from them by ktr (see SetSendModeHints and
// the two lock-button updates).
const char* const kTextProperty = "kestrovaText";
const char* const kHintProperty = "kestrovaHint";

// The page shown for a zone of a kind no sheet shows: empty and disabled.
constexpr int kNoSheetPage = 10;

// A page without controls of its own; a group's page shows a summary.
QWidget* plainPage(QWidget* parent, const char* name, bool withSummary = false)
{
    // The page takes its object name from name, and its parts take that name plus a suffix, e.g.
    // "tntbsht_Group" gives "tntbsht_Group_Layout" and "tntbsht_Group_Summary".
    auto* page = new QWidget(parent);
    page->setObjectName(QString::fromLatin1(name));
    auto* column = new QVBoxLayout(page);
    column->setObjectName(page->objectName() + QStringLiteral("_Layout"));
    if (withSummary) {
        auto* summary = new QWidget(page);
        summary->setObjectName(page->objectName() + QStringLiteral("_Summary"));
        auto* form = new QFormLayout(summary);
        form->setLabelAlignment(Qt::AlignRight);
        form->setHorizontalSpacing(16);
        form->setContentsMargins(0, 0, 0, 0);
        column->addWidget(summary);
    }
    // The stretch goes after the summary, so the summary sits at the top of the page and the free
    // space is left below it.
    column->addStretch(1);
    return page;
}

} // namespace

// ---- the sheets -------------------------------------------------------------

void TFrm_Main::createSheets()
{
    // The sheets must exist before the page array below is built from them; each is made a child
    // of PropertyPage and gets the window as its owner object.
    m_screenSheet = new TScreenSheet(*this, PropertyPage);
    m_programSheet = new TProgramSheet(*this, PropertyPage);
    m_zoneSheets[int(ZoneSheet::TW)] = new TFontZoneSheet(*this, tntlbr_AreaBmpText, PropertyPage);
    m_zoneSheets[int(ZoneSheet::Temperature)] = new TTemperatureZoneSheet(*this, PropertyPage);
    m_zoneSheets[int(ZoneSheet::Humidity)] = new THumidityZoneSheet(*this, PropertyPage);
    m_zoneSheets[int(ZoneSheet::Noise)] = new TNoiseZoneSheet(*this, PropertyPage);
    m_zoneSheets[int(ZoneSheet::Dynamic)] = new TDynamicZoneSheet(*this, PropertyPage);
    m_zoneSheets[int(ZoneSheet::Dynamic2)] = new TDynamic2ZoneSheet(*this, PropertyPage);
    m_zoneSheets[int(ZoneSheet::TW2)] = new TImageTextZoneSheet(*this, PropertyPage);
    // Page order: the sheet index of each kind of object.
    QWidget* pages[] = {plainPage(PropertyPage, "tntbsht_Group", true),
                        m_screenSheet,
                        m_programSheet,
                        m_zoneSheets[int(ZoneSheet::TW)],
                        m_zoneSheets[int(ZoneSheet::Temperature)],
                        m_zoneSheets[int(ZoneSheet::Humidity)],
                        m_zoneSheets[int(ZoneSheet::Noise)],
                        m_zoneSheets[int(ZoneSheet::Dynamic)],
                        m_zoneSheets[int(ZoneSheet::Dynamic2)],
                        m_zoneSheets[int(ZoneSheet::TW2)],
                        plainPage(PropertyPage, "tntbsht_None")};
    // The order of addWidget sets each page's index: 0 group, 1 screen, 2 program, 3 font (TW)
    // zone, 4 to 6 temperature, humidity and noise, 7 and 8 dynamic, 9 TW2, 10 the empty page.
    // ShowScreenProper relies on index 1 and kNoSheetPage on index 10.
    for (QWidget* page : pages)
        PropertyPage->addWidget(page);
    // Only the empty page is disabled, so a zone with no sheet shows nothing that can be edited.
    pages[kNoSheetPage]->setEnabled(false);
    // These panels are searched for by object name among the window's descendants, so the search
    // has to run after the sheets are built and added; a name that is not found leaves the member
    // null.
    tntpnl_TWSound = findChild<QWidget*>(QStringLiteral("tntpnl_TWSound"));
    tntpnl_DySound = findChild<QWidget*>(QStringLiteral("tntpnl_DySound"));
    installFileLists();
}

void TFrm_Main::ShowScreenProper(int screen, int program)
{
    // An invalid screen index leaves the page, surface and label as they were.
    if (!m_store->isScreenValid(screen))
        return;
    // The scope lasts to the end of the method, so the control changes made while the sheet is
    // filled are marked as loading in m_edit.
    const LoadingScope loading(m_edit.loading);
    const Json& s = m_store->screen(screen);
    PropertyPage->setCurrentIndex(1);
    // The surface: the screen, its design area inside the border of the program.
    const int b = program >= 0 ? borderOf(screen, program) : 0;
    m_surface->locate(jInt(s, "Screen_Width"), jInt(s, "Screen_Height"), b);
    // The caption is the tree's current node text, and it stays unchanged when nothing in the tree
    // is current.
    if (QTreeWidgetItem* node = TntTree_Project->currentItem())
        tntlbl_Attirb_Name->setText(node->text(0));
    SetNavigation(screen, NodeKind::ScreenOnline);
    m_screenSheet->load(screen);
    SetAreaProper(screen, b);
}

void TFrm_Main::ShowProjectProper(int screen, int program, int showFlag)
{
    if (!m_store->isProgramValid(screen, program))
        return;
    m_programSheet->ShowProjectProper(screen, program, showFlag);
    // Only showFlag 1 also refreshes the lock caption for this program.
    if (showFlag == 1)
        UpdateLockProgramButton(screen, program);
}

void TFrm_Main::ModiProjectProper(int screen, int program, QTreeWidgetItem* node)
{
    m_programSheet->ModiProjectProper(screen, program, node);
}

void TFrm_Main::ShowAreaProper(int screen, int program, int zone, int file)
{
    if (!m_store->isAreaValid(screen, program, zone))
        return;
    const LoadingScope loading(m_edit.loading);
    SetNavigation(screen, NodeKind::ZoneFont);
    const Json& area = m_store->area(screen, program, zone);
    const int type = jInt(area, "Area_type");
    // The edited zone is recorded before the kind check, so it is set even when the empty page is
    // shown.
    m_edit.screen = screen;
    m_edit.program = program;
    m_edit.zone = zone;
    // The show-style codes come from the screen's controller and are set before a sheet loads, so
    // the sheet's lists hold that controller's codes when the zone's values are selected.
    FillShowStyleLists(jInt(m_store->screen(screen), "Screen_control"));
    tntlbl_Attirb_Name->setText(jStr(area, "Area_Name"));
    // A kind no sheet shows gets the empty page: no sheet of another zone
    // stays open on this one.
    if (!IsAreaKind(type)) {
        PropertyPage->setCurrentIndex(kNoSheetPage);
        return;
    }
    // The zone's type chooses the sheet slot, and that sheet's kind chooses the page; the geometry
    // is loaded before the sheet so the sheet loads onto it.
    TZoneSheet* sheet = m_zoneSheets[int(SheetOfAreaType(type))];
    PropertyPage->setCurrentIndex(SheetInfo(sheet->kind()).page);
    loadAreaGeometry(screen, program, zone);
    sheet->load(screen, program, zone, file);
    // Only some sheets have a text action; one that returns null is skipped.
    if (QAction* text = sheet->textButton())
        text->setVisible(true);
    AreaPanel->update();
}

void TFrm_Main::FillShowStyleLists(int screenControl)
{
    const LoadingScope loading(m_edit.loading);
    const ControllerTypeMatch match = FindControllerType(m_store->catalogue(), screenControl);
    // One code list from the catalogue record matching the screen control goes to the three sheets
    // that take show styles.
    const QList<int> codes = match.record.stuntList();
    for (ZoneSheet sheet : {ZoneSheet::TW, ZoneSheet::Dynamic, ZoneSheet::TW2})
        m_zoneSheets[int(sheet)]->setStuntCodes(codes);
}

void TFrm_Main::FillFrameColorLists()
{
    const LoadingScope loading(m_edit.loading);
    m_programSheet->FillFrameColorLists();
}

void TFrm_Main::InitCombFontList()
{
    const LoadingScope loading(m_edit.loading);
    const QStringList families = QFontDatabase::families();
    for (ZoneSheet sheet : {ZoneSheet::Temperature, ZoneSheet::Humidity, ZoneSheet::Noise})
        static_cast<TSensorZoneSheet*>(m_zoneSheets[int(sheet)])->setFontNames(families);
}

void TFrm_Main::EnableScreenCommands(bool on)
{
    for (QAction* a : {tntmntm_Send_Ping, tntmntm_Send_Parameter, tntmntm_Send_SystemReset, tntmntm_Firmware,
                       tntmntm_Send_Light, tntmntm_Send_ResiveTime, tntmntm_Send_PowerON, tntmntm_Send_PowerOFF,
                       tntmntm_Send_TimerONOFF, tntmntm_Readtest, tnttlbtn_AdjustLight, tnttlbtn_ResiveTime,
                       tnttlbtn_PowerON, tnttlbtn_PowerOFF, tnttlbtn_Send_Program})
        a->setEnabled(on);
}

void TFrm_Main::SetSendModeHints(int sendStyle)
{
    // Each call unchecks single send, whatever style is given.
    tntmntm_SingleSend->setChecked(false);
    // The rows are send styles 0 to 2 and the columns follow the order of buttons below, e.g.
    // style 1, column 4 is "Send the programs of all the screens" for tnttlbtn_Send_Program.
    static const char* const hints[3][5] = {
        {"Switch on the current screen", "Switch off the current screen", "Adjust current screen brightness",
         "Correct Time", "Send the programs of current screen"},
        {"Switch on all the screens", "Switch off all the screens", "Adjust brightness of all the screens",
         "Correct time of all the screens", "Send the programs of all the screens"},
        {"Switch on the selected screens", "Switch off the selected screens",
         "Adjust brightness of the selected screens", "Correct time of the selected screens",
         "Send the programs of the selected screens"}};
    QAction* buttons[5] = {tnttlbtn_PowerON, tnttlbtn_PowerOFF, tnttlbtn_AdjustLight, tnttlbtn_ResiveTime,
                           tnttlbtn_Send_Program};
    for (int i = 0; i < 5; ++i) {
        // A style outside 0..2 gives an empty hint, and the empty hint then clears the tooltip
        // instead of translating an empty string.
        const char* hint = sendStyle >= 0 && sendStyle <= 2 ? hints[sendStyle][i] : "";
        buttons[i]->setProperty(kHintProperty, QString::fromLatin1(hint));
        buttons[i]->setToolTip(*hint ? ktr(hint) : QString());
    }
}

void TFrm_Main::UpdateLockScreenButton(int screen)
{
    // An invalid screen reads as unlocked, so the button offers "Lock Screen".
    const bool locked = m_store->isScreenValid(screen) && jBool(m_store->screen(screen), "Screen_LockScreen");
    const char* caption = locked ? "Unlock Screen" : "Lock Screen";
    tnttlbtn_Nonvolatile->setProperty(kTextProperty, QString::fromLatin1(caption));
    tnttlbtn_Nonvolatile->setProperty(kHintProperty, QString::fromLatin1(caption));
    tnttlbtn_Nonvolatile->setText(ktr(caption));
    tnttlbtn_Nonvolatile->setToolTip(ktr(caption));
}

void TFrm_Main::UpdateLockProgramButton(int screen, int program)
{
    // The locked program is stored as "P" and at least three digits, e.g. program 7 is compared
    // with "P007"; a different or missing value reads as unlocked.
    const bool locked = m_store->isScreenValid(screen)
        && jStr(m_store->screen(screen), "Screen_LockProgram") == QStringLiteral("P%1").arg(program, 3, 10, QLatin1Char('0'));
    const char* caption = locked ? "Unlock Program" : "Lock Program";
    tntbtn_LockProgram->setProperty(kTextProperty, QString::fromLatin1(caption));
    // The text is set only when the control is a push button, but the tooltip is set in every
    // case.
    if (auto* b = qobject_cast<QPushButton*>(tntbtn_LockProgram))
        b->setText(ktr(caption));
    tntbtn_LockProgram->setToolTip(ktr(caption));
}

} // namespace kestrova
