// Menus, tool bars and pop-up menus of the main window, their captions, and
// the language menu.
#include "editor/MainWindow.h"

#include "convert/ProgramFile.h"
#include "editor/InterfaceFont.h"
#include "editor/TreeIcons.h"
#include "editor/controls/LoadingScope.h"
#include "model/DocumentStore.h"
#include "model/Language.h"
#include "model/Translate.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QEvent>
#include <QMenu>
#include <QMenuBar>
#include <QSignalBlocker>
#include <QToolBar>
#include <QToolButton>

namespace kestrova {

namespace {

// The English caption is kept on each action and menu as a dynamic property, so retranslateUi can
// look it up again in whatever catalogue is current. An object without this property is passed
// over by those loops and keeps the text it was given directly.
const char* const kTextProperty = "kestrovaText"; // English source of the caption
// The hint is optional. An action without one gets its translated caption as its tooltip. One with
// a hint, such as tnttlbtn_NormalProgram with caption "Program" and hint "General Program", shows
// the longer text as its tooltip.
const char* const kHintProperty = "kestrovaHint"; // English source of the hint

// Creates a parented menu without a title. retranslateUi sets the title from the stored caption,
// but skips an empty caption, so the pop-up menus made with "" never get one.
QMenu* makeMenu(QWidget* parent, const char* name, const char* caption)
{
    auto* m = new QMenu(parent);
    m->setObjectName(QString::fromLatin1(name));
    m->setProperty(kTextProperty, QString::fromUtf8(caption));
    return m;
}

// A separator made as a named action rather than with addSeparator, so it is held in a member like
// any item. It carries no caption property, so retranslation leaves it alone.
QAction* makeSeparator(QObject* parent, const char* name)
{
    auto* a = new QAction(parent);
    a->setObjectName(QString::fromLatin1(name));
    a->setSeparator(true);
    return a;
}

// Only the English source is stored here; the tooltip itself is written in retranslateUi.
void setHint(QAction* a, const char* hint) { a->setProperty(kHintProperty, QString::fromUtf8(hint)); }

} // namespace

// Both caption and icon may be null. Without a caption no text property is set, so retranslateUi
// never overwrites a text set directly, as the language items with their own names need. Parenting
// to the window is what lets findChildren<QAction*> in retranslateUi reach the action.
QAction* TFrm_Main::makeAction(const char* name, const char* caption, const char* icon)
{
    auto* a = new QAction(this);
    a->setObjectName(QString::fromLatin1(name));
    if (caption)
        a->setProperty(kTextProperty, QString::fromUtf8(caption));
    if (icon)
        a->setIcon(commandIcon(QString::fromLatin1(icon)));
    return a;
}

// Fills every action pointer that createMenus, createToolBars and connectCommands later use, so it
// must run before them. Hidden and disabled actions are created all the same, and they are placed
// and connected like the rest.
void TFrm_Main::createActions()
{
    // Program files
    tntmntm_NewProject = makeAction("tntmntm_NewProject", "New Program file", "new");
    tntmntm_OpenProject = makeAction("tntmntm_OpenProject", "Open Program file", "open");
    tntmntm_SaveProject = makeAction("tntmntm_SaveProject", "Program file Save As", "saveas");
    tntmntm_Quit = makeAction("tntmntm_Quit", "Exit", "exit");
    // Programs and zones
    tntmntm_AddProgram_Normal = makeAction("tntmntm_AddProgram_Normal", "General Program", "program");
    tntmntm_AddProgram_Shared = makeAction("tntmntm_AddProgram_Shared", "Shared Program", "shared");
    // The hidden item still goes into the Program menu below, in its place; setVisible(true) alone
    // would show it there.
    tntmntm_AddProgram_Shared->setVisible(false);
    tntmntm_BmpTextArea = makeAction("tntmntm_BmpTextArea", "Image/Text Zone", "imagetext");
    tntmntm_BmpTextArea->setVisible(false);
    tntmntm_FontArea = makeAction("tntmntm_FontArea", "Fonts Zone", "font");
    tntmntm_TemperatureArea = makeAction("tntmntm_TemperatureArea", "Temperature Zone", "temperature");
    tntmntm_TemperatureArea->setVisible(false);
    tntmntm_HumidityArea = makeAction("tntmntm_HumidityArea", "Humidity Zone", "humidity");
    tntmntm_HumidityArea->setVisible(false);
    tntmntm_NoiseArea = makeAction("tntmntm_NoiseArea", "Noise Zone", "noise");
    tntmntm_NoiseArea->setVisible(false);
    tntmntm_DynamicZone = makeAction("tntmntm_DynamicZone", "Dynamic Zone", "dynamic");
    tntmntm_DeleteObject = makeAction("tntmntm_DeleteObject", "Delete Zone", "delete");
    // Setup
    tntmntm_Parameter = makeAction("tntmntm_Parameter", "Set Screen Parameters");
    tntmntm_Fontconfiguration = makeAction("tntmntm_Fontconfiguration", "Font configuration");
    tntmntm_LOGOconfiguration1 = makeAction("tntmntm_LOGOconfiguration1", "Start LOGO configuration");
    tntmntm_AdvancedOption = makeAction("tntmntm_AdvancedOption", "Sensors Configurations");
    tntmntm_AdvancedOption->setVisible(false);
    tntmntm_ScreenEncryption = makeAction("tntmntm_ScreenEncryption", "Screen Encryption", "lock");
    tntmntm_ScreenEncryption->setVisible(false);
    tntmntm_DeleteAllDynamicZone = makeAction("tntmntm_DeleteAllDynamicZone", "Delete All Dynamic Zone");
    tntpopmntm_DeleteDY2 = makeAction("tntpopmntm_DeleteDY2", "Delete the Class 2 dynamic area");
    // Controller commands
    tntmntm_Send_Ping = makeAction("tntmntm_Send_Ping", "Monitor Devices");
    tntmntm_Send_Parameter = makeAction("tntmntm_Send_Parameter", "Reset Screen Parameters");
    tntmntm_Send_SystemReset = makeAction("tntmntm_Send_SystemReset", "Controller Reset");
    tntmntm_Send_SystemReset->setVisible(false);
    tntmntm_Firmware = makeAction("tntmntm_Firmware", "Firmware Maintenance");
    tntmntm_Send_Light = makeAction("tntmntm_Send_Light", "Adjust Brightness", "brightness");
    tntmntm_Send_ResiveTime = makeAction("tntmntm_Send_ResiveTime", "Correct Time", "time");
    tntmntm_Send_PowerON = makeAction("tntmntm_Send_PowerON", "Turn On", "poweron");
    // Disabled rather than hidden: the item is shown greyed out in the Control menu and cannot be
    // triggered.
    tntmntm_Send_PowerON->setEnabled(false);
    tntmntm_Send_PowerOFF = makeAction("tntmntm_Send_PowerOFF", "Turn Off", "poweroff");
    tntmntm_Send_PowerOFF->setEnabled(false);
    tntmntm_Send_TimerONOFF = makeAction("tntmntm_Send_TimerONOFF", "Timer for switch");
    tntmntm_Format = makeAction("tntmntm_Format", "Format");
    tntmntm_LockScreen = makeAction("tntmntm_LockScreen", "Lock Screen");
    tntmntm_LockScreen->setVisible(false);
    tntmntm_Unlockscreen = makeAction("tntmntm_Unlockscreen", "Unlock Screen");
    tntmntm_Unlockscreen->setVisible(false);
    tntmntm_ScreenStatus = makeAction("tntmntm_ScreenStatus", "Check the screen state");
    tntmntm_ScreenStatus->setVisible(false);
    tntmntm_Readtest = makeAction("tntmntm_Readtest", "Read File Test");
    // Send mode
    tntmntm_SingleSend = makeAction("tntmntm_SingleSend", "Single Screen Mode");
    // Only this send-mode item is checkable, and the three are in no group. connectCommands gives
    // all three one slot.
    tntmntm_SingleSend->setCheckable(true);
    tntmntm_SingleSend->setVisible(false);
    tntmntm_ALLSend = makeAction("tntmntm_ALLSend", "All Screens Mode");
    tntmntm_ALLSend->setVisible(false);
    tntmntm_ALLSend->setEnabled(false);
    tntmntm_MuliSend = makeAction("tntmntm_MuliSend", "Multi-screens Mode");
    // Help (the help files are not shipped; the items stay hidden)
    tntmntmy_Help = makeAction("tntmntmy_Help", "Software User Manual");
    tntmntm_Explain = makeAction("tntmntm_Explain", "Release Notes");
    tntmntm_UserTips = makeAction("tntmntm_UserTips", "User Tips");
    tntmntm_USB = makeAction("tntmntm_USB", "USB Device User Guide");
    for (QAction* a : {tntmntmy_Help, tntmntm_Explain, tntmntm_UserTips, tntmntm_USB})
        a->setVisible(false);
    // Languages
    languageGroup = new QActionGroup(this);
    // With no exclusion, the group never unchecks items by itself. L_LanguageClick and
    // checkLanguageItem set every check by hand, and checkLanguageItem(0) leaves all items
    // unchecked.
    languageGroup->setExclusionPolicy(QActionGroup::ExclusionPolicy::None);
    // Each language by its own name, the same in every interface language;
    // only "Automatic" is translated.
    for (const LanguageEntry& e : LanguageCodeTable()) {
        QAction* a = nullptr;
        // A language with its own name gets no caption property, so its native name stays the same
        // in every interface language. One without an own name gets a caption that retranslateUi
        // translates.
        if (*e.ownName) {
            a = makeAction(e.menuItem, nullptr);
            a->setText(QString::fromUtf8(e.ownName));
        } else {
            a = makeAction(e.menuItem, e.caption);
        }
        a->setCheckable(true);
        // L_LanguageClick reads this number as the item's tag, and checkLanguageItem compares the
        // language it is given against it.
        a->setData(e.number); // the tag
        languageGroup->addAction(a);
        // languageItems keeps the order of LanguageCodeTable; createMenus sets its first entry
        // apart above a separator.
        languageItems << a;
    }

    // Tool bar buttons
    tnttlbtn_NormalProgram = makeAction("tnttlbtn_NormalProgram", "Program", "program");
    // The short caption appears on the button and the full command name in its tooltip;
    // retranslateUi translates both.
    setHint(tnttlbtn_NormalProgram, "General Program");
    tnttlbtn_SharedProgram = makeAction("tnttlbtn_SharedProgram", "Shared Program", "shared");
    tnttlbtn_SharedProgram->setVisible(false);
    tnttlbtn_PhotoText = makeAction("tnttlbtn_PhotoText", "Image/Text", "imagetext");
    tnttlbtn_PhotoText->setVisible(false);
    tnttlbtn_Font = makeAction("tnttlbtn_Font", "Fonts", "font");
    setHint(tnttlbtn_Font, "Fonts Zone");
    tnttlbtn_Temperature = makeAction("tnttlbtn_Temperature", "Temp.", "temperature");
    setHint(tnttlbtn_Temperature, "Temperature");
    tnttlbtn_Temperature->setVisible(false);
    tnttlbtn_Humidity = makeAction("tnttlbtn_Humidity", "Humidity", "humidity");
    tnttlbtn_Humidity->setVisible(false);
    tnttlbtn_Noise = makeAction("tnttlbtn_Noise", "Noise", "noise");
    tnttlbtn_Noise->setVisible(false);
    tnttlbtn_Area_Dynamic = makeAction("tnttlbtn_Area_Dynamic", "Dynamic", "dynamic");
    setHint(tnttlbtn_Area_Dynamic, "Dynamic Zone");
    tnttlbtn_Area_Dynamic2 = makeAction("tnttlbtn_Area_Dynamic2", "Dynamic 2", "dynamic2");
    tnttlbtn_Delete = makeAction("tnttlbtn_Delete", "Delete", "delete");
    tnttlbtn_Programs_Up = makeAction("tnttlbtn_Programs_Up", "Move", "up");
    tnttlbtn_Programs_Up->setVisible(false);
    tnttlbtn_Programs_Down = makeAction("tnttlbtn_Programs_Down", "Down", "down");
    tnttlbtn_Programs_Down->setVisible(false);
    tnttlbtn_NewProgramFile = makeAction("tnttlbtn_NewProgramFile", "New", "new");
    setHint(tnttlbtn_NewProgramFile, "New Program file");
    tnttlbtn_OpenProgram = makeAction("tnttlbtn_OpenProgram", "Open", "open");
    setHint(tnttlbtn_OpenProgram, "Open Program file");
    tnttlbtn_SaveProgram = makeAction("tnttlbtn_SaveProgram", "Save As", "saveas");
    setHint(tnttlbtn_SaveProgram, "Program file Save As");
    tnttlbtn_Send_Program = makeAction("tnttlbtn_Send_Program", "Send", "send");
    tnttlbtn_SendDynamic = makeAction("tnttlbtn_SendDynamic", "Send Dynamic", "senddynamic");
    tnttlbtn_Send_SetDyanmic2 = makeAction("tnttlbtn_Send_SetDyanmic2", "Dynamic 2 properties", "dynamic2props");
    tnttlbtn_AdjustLight = makeAction("tnttlbtn_AdjustLight", "Brightness", "brightness");
    tnttlbtn_ResiveTime = makeAction("tnttlbtn_ResiveTime", "Correct Time", "time");
    tnttlbtn_PowerON = makeAction("tnttlbtn_PowerON", "Turn On", "poweron");
    tnttlbtn_PowerON->setVisible(false);
    tnttlbtn_PowerOFF = makeAction("tnttlbtn_PowerOFF", "Turn Off", "poweroff");
    tnttlbtn_PowerOFF->setVisible(false);
    tnttlbtn_Nonvolatile = makeAction("tnttlbtn_Nonvolatile", "Lock Screen", "lock");
    tnttlbtn_Nonvolatile->setVisible(false);
    tnttlbtn_Hleft = makeAction("tnttlbtn_Hleft", "Left", "left");
    tnttlbtn_Hright = makeAction("tnttlbtn_Hright", "Right", "right");
    // The alignment buttons are named by the edge they move a zone to ("Up"
    // and "Down" move a program or a file in its list).
    tnttlbtn_Vtop = makeAction("tnttlbtn_Vtop", "Top", "top");
    tnttlbtn_Vbottom = makeAction("tnttlbtn_Vbottom", "Bottom", "bottom");
    tnttlbtn_Exit = makeAction("tnttlbtn_Exit", "Exit", "exit");
    // The font zone's file list tool bar
    tnttlbtn_AreaBmpText_OpenList = makeAction("tnttlbtn_AreaBmpText_OpenList", "Open", "open");
    tnttlbtn_AreaBmpText_Text = makeAction("tnttlbtn_AreaBmpText_Text", "Text", "new");
    tnttlbtn_AreaBmpText_Text->setVisible(false);
    tnttlbtn_AreaBmpText_UpList = makeAction("tnttlbtn_AreaBmpText_UpList", "Up", "up");
    tnttlbtn_AreaBmpText_DownList = makeAction("tnttlbtn_AreaBmpText_DownList", "Down", "down");
    tnttlbtn_AreaBmpText_DelFile = makeAction("tnttlbtn_AreaBmpText_DelFile", "Delete", "delete");
}

// Only fills the menus; their titles are set by retranslateUi from the stored captions, so that
// must run afterwards for the bar to show any text. The menus enter the bar in the order of the
// list at the end.
void TFrm_Main::createMenus()
{
    QMenuBar* bar = menuBar();
    tntmn_File = makeMenu(this, "tntmn_File", "File");
    tntmn_File->addActions({tntmntm_NewProject, tntmntm_OpenProject, tntmntm_SaveProject});
    tntmn_File->addSeparator();
    tntmn_File->addAction(tntmntm_Quit);

    tntmn_Program = makeMenu(this, "tntmn_Program", "Program");
    tntmn_Program->addActions({tntmntm_AddProgram_Normal, tntmntm_AddProgram_Shared});
    tntmn_Program->addSeparator();
    tntmn_Program->addActions({tntmntm_BmpTextArea, tntmntm_FontArea, tntmntm_TemperatureArea, tntmntm_HumidityArea,
                               tntmntm_NoiseArea, tntmntm_DynamicZone});
    tntmn_Program->addSeparator();
    tntmn_Program->addAction(tntmntm_DeleteObject);

    // ktr receives the caption exactly as written here, leading space included, as its lookup key.
    tntmn_Setup = makeMenu(this, "tntmn_Setup", " Setup");
    tntmn_Setup->addActions({tntmntm_Parameter, tntmntm_Fontconfiguration, tntmntm_LOGOconfiguration1,
                             tntmntm_AdvancedOption, tntmntm_ScreenEncryption});
    tntmn_Setup->addSeparator();
    tntmn_Setup->addActions({tntmntm_DeleteAllDynamicZone, tntpopmntm_DeleteDY2});

    tntmn_Control = makeMenu(this, "tntmn_Control", "Control");
    tntmn_Control->addActions({tntmntm_Send_Ping, tntmntm_ScreenStatus, tntmntm_Send_Parameter,
                               tntmntm_Send_SystemReset, tntmntm_Firmware});
    tntmn_Control->addSeparator();
    tntmn_Control->addActions({tntmntm_Send_Light, tntmntm_Send_ResiveTime, tntmntm_Send_PowerON,
                               tntmntm_Send_PowerOFF, tntmntm_Send_TimerONOFF});
    tntmn_Control->addSeparator();
    tntmn_Control->addActions({tntmntm_LockScreen, tntmntm_Unlockscreen, tntmntm_Format, tntmntm_Readtest});

    tntmn_SendMode = makeMenu(this, "tntmn_SendMode", "Send Mode");
    tntmn_SendMode->addActions({tntmntm_SingleSend, tntmntm_ALLSend, tntmntm_MuliSend});

    tntmn_Language = makeMenu(this, "tntmn_Language", "Language");
    // The first entry of the language table stands alone above the separator, and every later
    // entry follows below it in table order.
    tntmn_Language->addAction(languageItems.first());
    tntmn_Language->addSeparator();
    for (int i = 1; i < languageItems.size(); ++i)
        tntmn_Language->addAction(languageItems[i]);

    tntmn_Help = makeMenu(this, "tntmn_Help", "Help");
    tntmn_Help->addActions({tntmntmy_Help, tntmntm_Explain, tntmntm_UserTips, tntmntm_USB});

    for (QMenu* m : {tntmn_File, tntmn_Program, tntmn_Setup, tntmn_Control, tntmn_SendMode, tntmn_Language, tntmn_Help})
        bar->addMenu(m);
    // A menu whose items are all hidden is not shown.
    tntmn_Help->menuAction()->setVisible(false);
}

// Builds the main command bar in groups split by separators, then the font zone's file-list bar.
// The tooltip duration is set last, because a button exists only once its action has been added.
void TFrm_Main::createToolBars()
{
    tntlbr_Main = new QToolBar(this);
    tntlbr_Main->setObjectName(QStringLiteral("tntlbr_Main"));
    // The tool bar is outside the action and menu loops of retranslateUi; its window title is set
    // there directly, with this same text.
    tntlbr_Main->setProperty(kTextProperty, QStringLiteral("Commands"));
    // The bar stays fixed at the top of the window; it can neither be dragged nor floated.
    tntlbr_Main->setMovable(false);
    tntlbr_Main->setFloatable(false);
    tntlbr_Main->addActions({tnttlbtn_NormalProgram, tnttlbtn_SharedProgram, tnttlbtn_PhotoText, tnttlbtn_Font,
                             tnttlbtn_Temperature, tnttlbtn_Humidity, tnttlbtn_Noise, tnttlbtn_Area_Dynamic,
                             tnttlbtn_Area_Dynamic2});
    tntlbr_Main->addSeparator();
    tntlbr_Main->addActions({tnttlbtn_Delete, tnttlbtn_Programs_Up, tnttlbtn_Programs_Down});
    tntlbr_Main->addSeparator();
    tntlbr_Main->addActions({tnttlbtn_NewProgramFile, tnttlbtn_OpenProgram, tnttlbtn_SaveProgram});
    tntlbr_Main->addSeparator();
    tntlbr_Main->addActions({tnttlbtn_Send_Program, tnttlbtn_SendDynamic, tnttlbtn_Send_SetDyanmic2,
                             tnttlbtn_AdjustLight, tnttlbtn_ResiveTime, tnttlbtn_PowerON, tnttlbtn_PowerOFF,
                             tnttlbtn_Nonvolatile});
    tntlbr_Main->addSeparator();
    tntlbr_Main->addActions({tnttlbtn_Hleft, tnttlbtn_Hright, tnttlbtn_Vtop, tnttlbtn_Vbottom});
    tntlbr_Main->addSeparator();
    tntlbr_Main->addAction(tnttlbtn_Exit);
    addToolBar(Qt::TopToolBarArea, tntlbr_Main);

    // The font zone sheet's file list tool bar; the sheet places it.
    tntlbr_AreaBmpText = new QToolBar(this);
    tntlbr_AreaBmpText->setObjectName(QStringLiteral("tntlbr_AreaBmpText"));
    tntlbr_AreaBmpText->setMovable(false);
    tntlbr_AreaBmpText->addActions({tnttlbtn_AreaBmpText_OpenList, tnttlbtn_AreaBmpText_Text,
                                    tnttlbtn_AreaBmpText_UpList, tnttlbtn_AreaBmpText_DownList,
                                    tnttlbtn_AreaBmpText_DelFile});
    // It has the window as parent, but it is never added to a tool bar area here.
    tntlbr_AreaBmpText->hide();

    // Hints stay up long enough to be read.
    for (QToolBar* bar : {tntlbr_Main, tntlbr_AreaBmpText})
        for (QAction* a : bar->actions())
            if (QWidget* w = bar->widgetForAction(a))
                w->setToolTipDuration(130000);
}

// The pop-up menus get empty captions, so their titles are never set. Their items are created here
// and then added in an order of their own, with named separator actions between the groups.
void TFrm_Main::createPopupMenus()
{
    tntpmn_Project = makeMenu(this, "tntpmn_Project", "");
    tntpopmntm_NewProject = makeAction("tntpopmntm_NewProject", "New Program file", "new");
    tntpopmntm_OpenProject = makeAction("tntpopmntm_OpenProject", "Open Program file", "open");
    tntpopmntm_SaveProject = makeAction("tntpopmntm_SaveProject", "Program file Save As", "saveas");
    tntpopmntm_Separator1 = makeSeparator(this, "tntpopmntm_Separator1");
    tntpopmntm_DeleteObject = makeAction("tntpopmntm_DeleteObject", "Delete the selected objects", "delete");
    tntpopmntm_Separator2 = makeSeparator(this, "tntpopmntm_Separator2");
    tntpopmntm_AddProgram_Normal = makeAction("tntpopmntm_AddProgram_Normal", "General Program", "program");
    tntmntm_SharedProgram = makeAction("tntmntm_SharedProgram", "Shared Program", "shared");
    tntmntm_SharedProgram->setVisible(false);
    tntpopmntm_Separator3 = makeSeparator(this, "tntpopmntm_Separator3");
    tntpopmntm_BmpTextArea = makeAction("tntpopmntm_BmpTextArea", "Image/Text Zone", "imagetext");
    tntpopmntm_FontArea = makeAction("tntpopmntm_FontArea", "Fonts Zone", "font");
    tntpopmntm_TemperatureArea = makeAction("tntpopmntm_TemperatureArea", "Temperature Zone", "temperature");
    tntpopmntm_HumidityArea = makeAction("tntpopmntm_HumidityArea", "Humidity Zone", "humidity");
    tntpopmntm_NoiseArea = makeAction("tntpopmntm_NoiseArea", "Noise Zone", "noise");
    tntmntm_SetShareProgram = makeAction("tntmntm_SetShareProgram", "Sharing the program", "shared");
    tntmntm_CancelShareProgram = makeAction("tntmntm_CancelShareProgram", "The program unshared");
    tntmntm_Deletesharedprogram = makeAction("tntmntm_Deletesharedprogram", "Delete the shared program");
    tntpopmntm_Separator4 = makeSeparator(this, "tntpopmntm_Separator4");
    tntpmn_Project->addActions({tntpopmntm_NewProject, tntpopmntm_OpenProject, tntpopmntm_SaveProject,
                                tntpopmntm_Separator1, tntmntm_SetShareProgram, tntmntm_CancelShareProgram,
                                tntmntm_Deletesharedprogram, tntpopmntm_Separator4, tntpopmntm_DeleteObject,
                                tntpopmntm_Separator2, tntpopmntm_AddProgram_Normal, tntmntm_SharedProgram,
                                tntpopmntm_Separator3, tntpopmntm_BmpTextArea, tntpopmntm_FontArea,
                                tntpopmntm_TemperatureArea, tntpopmntm_HumidityArea, tntpopmntm_NoiseArea});
    // aboutToShow runs tntpmn_ProjectPopup each time, just before the menu appears.
    connect(tntpmn_Project, &QMenu::aboutToShow, this, [this] { tntpmn_ProjectPopup(); });

    tntpmn_Preview = makeMenu(this, "tntpmn_Preview", "");
    tntmntm_Preview_Static = makeAction("tntmntm_Preview_Static", "Static Preview");
    tntmntm_Preview_Stunt = makeAction("tntmntm_Preview_Stunt", "Dynamic Preview");
    tntpmn_Preview->addActions({tntmntm_Preview_Static, tntmntm_Preview_Stunt});
    // Same pattern for the design area's menu, which the scroll area's context-menu request opens.
    connect(tntpmn_Preview, &QMenu::aboutToShow, this, [this] { tntpmn_PreviewPopup(); });

    // The page list of the dynamic zone 2 sheet (attached to it with the dynamic-zone commands).
    tntpmn_DY2 = makeMenu(this, "tntpmn_DY2", "");
    tntpopmntm_UpdateCurrent =
        makeAction("tntpopmntm_UpdateCurrent", "Update current page information of the area");
    tntpopmntm_DeleteDY2CurrPage =
        makeAction("tntpopmntm_DeleteDY2CurrPage", "Delete screen the Class 2 dynamic area this page data");
    tntpmn_DY2->addActions({tntpopmntm_UpdateCurrent, tntpopmntm_DeleteDY2CurrPage});
}

// on binds an action's triggered signal to a member taking no arguments; the checked flag that
// triggered carries is dropped. One slot often serves a menu item, a tool button and a pop-up
// item. All pointers must be filled first, by createActions and createPopupMenus.
void TFrm_Main::connectCommands()
{
    auto on = [this](QAction* a, void (TFrm_Main::*fn)()) { connect(a, &QAction::triggered, this, fn); };
    on(tntmntm_Quit, &TFrm_Main::tntmntm_QuitClick);
    on(tnttlbtn_Exit, &TFrm_Main::tntmntm_QuitClick);
    // Programs
    on(tnttlbtn_NormalProgram, &TFrm_Main::tnttlbtn_NormalProgramClick);
    on(tntmntm_AddProgram_Normal, &TFrm_Main::tntmntm_AddProgram_NormalClick);
    on(tntpopmntm_AddProgram_Normal, &TFrm_Main::tntmntm_AddProgram_NormalClick);
    on(tnttlbtn_SharedProgram, &TFrm_Main::tnttlbtn_SharedProgramClick);
    on(tntmntm_AddProgram_Shared, &TFrm_Main::tnttlbtn_SharedProgramClick);
    on(tntmntm_SharedProgram, &TFrm_Main::tnttlbtn_SharedProgramClick);
    // Zones
    on(tnttlbtn_PhotoText, &TFrm_Main::tnttlbtn_PhotoTextClick);
    on(tntmntm_BmpTextArea, &TFrm_Main::tnttlbtn_PhotoTextClick);
    on(tntpopmntm_BmpTextArea, &TFrm_Main::tnttlbtn_PhotoTextClick);
    // The font tool button has its own slot, apart from the slot the two menu items share; the
    // temperature, humidity, noise and dynamic entries follow the same split.
    on(tnttlbtn_Font, &TFrm_Main::tnttlbtn_FontClick);
    on(tntmntm_FontArea, &TFrm_Main::tntmntm_FontAreaClick);
    on(tntpopmntm_FontArea, &TFrm_Main::tntmntm_FontAreaClick);
    on(tnttlbtn_Temperature, &TFrm_Main::tnttlbtn_TemperatureClick);
    on(tntmntm_TemperatureArea, &TFrm_Main::tntmntm_TemperatureAreaClick);
    on(tntpopmntm_TemperatureArea, &TFrm_Main::tntmntm_TemperatureAreaClick);
    on(tnttlbtn_Humidity, &TFrm_Main::tnttlbtn_HumidityClick);
    on(tntmntm_HumidityArea, &TFrm_Main::tntmntm_HumidityAreaClick);
    on(tntpopmntm_HumidityArea, &TFrm_Main::tntmntm_HumidityAreaClick);
    on(tnttlbtn_Noise, &TFrm_Main::tnttlbtn_NoiseClick);
    on(tntmntm_NoiseArea, &TFrm_Main::tntmntm_NoiseAreaClick);
    on(tntpopmntm_NoiseArea, &TFrm_Main::tntmntm_NoiseAreaClick);
    on(tnttlbtn_Area_Dynamic, &TFrm_Main::tnttlbtn_Area_DynamicClick);
    on(tntmntm_DynamicZone, &TFrm_Main::tntmntm_DynamicZoneClick);
    on(tnttlbtn_Area_Dynamic2, &TFrm_Main::tnttlbtn_Area_Dynamic2Click);
    // Send modes
    for (QAction* a : {tntmntm_SingleSend, tntmntm_ALLSend, tntmntm_MuliSend})
        on(a, &TFrm_Main::S_selectClick);
    // Help
    on(tntmntmy_Help, &TFrm_Main::tntmntmy_HelpClick);
    on(tntmntm_Explain, &TFrm_Main::tntmntm_ExplainClick);
    on(tntmntm_UserTips, &TFrm_Main::tntmntm_UserTipsClick);
    on(tntmntm_USB, &TFrm_Main::tntmntm_USBClick);
    // Languages
    for (QAction* a : languageItems)
        connect(a, &QAction::triggered, this, [this, a] { L_LanguageClick(a); });
}

// Translates every action carrying a caption property, every menu with a non-empty caption, the
// bar title and the buttons' accessible names, then the panels through retranslateLayout. For
// tnttlbtn_Font, both text and icon text become ktr("Fonts") and the tooltip becomes ktr("Fonts
// Zone").
void TFrm_Main::retranslateUi()
{
    // Lists refilled in the language keep what they show; nothing is stored.
    const LoadingScope loading(m_edit.loading);
    setWindowTitle(ktr("Kestrova 2016"));
    // The search is recursive over the window's children. It therefore reaches the language items
    // as well, whose translated captions are rewritten here, while those with own names are
    // skipped.
    const auto actions = findChildren<QAction*>();
    for (QAction* a : actions) {
        const QVariant text = a->property(kTextProperty);
        if (!text.isValid())
            continue;
        // ktr takes a C string, so the stored QString is turned back into the same UTF-8 bytes it
        // was built from.
        const QString t = ktr(text.toString().toUtf8().constData());
        a->setText(t);
        // The icon text is what a tool button shows under its icon when captions are on.
        a->setIconText(t);
        const QVariant hint = a->property(kHintProperty);
        a->setToolTip(hint.isValid() ? ktr(hint.toString().toUtf8().constData()) : t);
    }
    for (QMenu* m : findChildren<QMenu*>()) {
        const QVariant text = m->property(kTextProperty);
        if (text.isValid() && !text.toString().isEmpty())
            m->setTitle(ktr(text.toString().toUtf8().constData()));
    }
    tntlbr_Main->setWindowTitle(ktr("Commands"));
    // The buttons of the tool bars show their icons only (outside Chinese):
    // each carries its caption as its name on the accessibility bus.
    for (QToolBar* bar : findChildren<QToolBar*>())
        for (QAction* a : bar->actions())
            if (QWidget* button = bar->widgetForAction(a); button && a->property(kTextProperty).isValid())
                button->setAccessibleName(a->text());
    // Runs last, so the headings, geometry fields and sheets are translated after the menus.
    retranslateLayout();
}

// QEvent::LanguageChange arrives when a catalogue is installed. m_created keeps retranslateUi from
// running before the window's members exist, since it reaches into tntlbr_Main and PropertyPage.
// Every event, this one included, still goes on to the base class.
void TFrm_Main::changeEvent(QEvent* e)
{
    if (e->type() == QEvent::LanguageChange && m_created)
        retranslateUi();
    QMainWindow::changeEvent(e);
}

// Captioned buttons need room for text under their icon; icon-only buttons stay small.
QSize TFrm_Main::toolButtonSize() const { return m_toolBarCaptions ? QSize(55, 36) : QSize(24, 24); }

// Whether captions show depends on m_uiLanguage, so this must run after that field is set, as
// L_LanguageClick does. The minimum size goes to each tool button; qobject_cast yields null for
// any other widget, which is skipped.
void TFrm_Main::applyToolBarStyle()
{
    m_toolBarCaptions = ToolBarShowsCaptions(m_uiLanguage);
    for (QToolBar* bar : {tntlbr_Main, tntlbr_AreaBmpText}) {
        bar->setToolButtonStyle(m_toolBarCaptions ? Qt::ToolButtonTextUnderIcon : Qt::ToolButtonIconOnly);
        bar->setIconSize(m_toolBarCaptions ? QSize(20, 20) : QSize(20, 20));
        for (QAction* a : bar->actions()) {
            if (auto* b = qobject_cast<QToolButton*>(bar->widgetForAction(a)))
                b->setMinimumSize(toolButtonSize());
        }
    }
}

// Checks only the item whose tag equals language. For language 3 only the item tagged 3 is
// checked; for 0 every item is left unchecked.
void TFrm_Main::checkLanguageItem(int language)
{
    for (QAction* a : languageItems)
        a->setChecked(a->data().toInt() == language && language != 0);
}

// Sets the checks, switches the catalogue, records the resolved language in m_uiLanguage, passes
// the default font and language on, restyles the tool bars and refills the sheets. A null item is
// ignored.
void TFrm_Main::L_LanguageClick(QAction* item)
{
    if (!item)
        return;
    // 1. Only the clicked item is checked.
    for (QAction* a : languageItems)
        a->setChecked(false);
    item->setChecked(true);
    const int tag = item->data().toInt();
    // In the automatic case m_uiLanguage holds the resolved number, not the automatic tag, so
    // tntmntmy_HelpClick and DefaultFontName see an actual language. The checks then mark the
    // resolved language's item, and checkLanguageItem unchecks the others, the automatic one
    // included.
    if (tag == kLanguageAutomatic) {
        // 2. The system's language decides.
        const int n = AutomaticLanguage();
        checkLanguageItem(n);
        Languageuse(0);
        m_uiLanguage = n;
    } else {
        // 3. The chosen language.
        checkLanguageItem(tag);
        Languageuse(tag);
        m_uiLanguage = tag;
    }
    // 4. The default text face; the conversion object takes the language too
    //    (it chooses the temperature unit glyph of the program files).
    m_defaultFontName = kestrova::DefaultFontName(m_uiLanguage);
    // The store's settings receive the same default face name.
    m_store->settings().defaultFontName = m_defaultFontName;
    TFrm_parent::instance()->setUiLanguage(m_uiLanguage);
    // 5. The tool bars.
    applyToolBarStyle();
    // 6. The sheets again, as a click on the tree shows them.
    TntTree_ProjectClick();
}

// The LoadingScope sets m_edit.loading for the whole switch, so a field handler such as
// AreaGeometryFieldChange, run while lists and values are refilled, only places the zone image and
// stores nothing.
void TFrm_Main::Languageuse(int language)
{
    // The catalogue (0: chosen by the system's language); installing it sends
    // a language change event, which translates the window again and turns
    // the layout direction to the language's.
    const LoadingScope loading(m_edit.loading);
    // SwitchLanguage returns the language actually installed, and the interface font is chosen for
    // that language rather than for 0.
    const int resolved = SwitchLanguage(language);
    // The text face falls back to fonts that have the language's glyphs.
    ApplyInterfaceFont(resolved);
    // The window's texts and the sheets again, their lists of names refilled
    // in the language (a list keeps the entry it had selected).
    retranslateUi();
    // The border lists without a selection show their first entry.
    for (const char* name : {"tntcomb_Pro_FrameSingleColor", "tntcbb_Pro_FrameStunt", "tntcomb_Pro_FrameMuliColor"})
        if (auto* list = findChild<QComboBox*>(QString::fromLatin1(name)); list && list->currentIndex() < 0 && list->count() > 0) {
            const QSignalBlocker hold(list);
            list->setCurrentIndex(0);
        }
    setWindowTitle(ktr("Kestrova 2016"));
}

} // namespace kestrova
