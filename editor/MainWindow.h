#pragma once
// The main window of Kestrova: the project tree on the left, the design
// surface and the property sheets on the right, the menus and tool bars of
// every command. It keeps the operation names of the system as methods and
// hands the work to the classes that own it (the document store, the send
// engine, the design surface, the property sheets).
//
// The methods are spread over several files:
//   MainWindow.cpp            start-up, show, close question, shut-down, pop-up notice
//   MainWindowMenus.cpp       menus, tool bars, pop-up menus, captions, language
//   MainWindowLayout.cpp      panels, tree, design area, property area, status bar
//   MainWindowTree.cpp        project tree: building, lookups, ticks, click, pop-up
//   MainWindowNavigation.cpp  enabling of the commands for the selected node
//   MainWindowCommands.cpp    adding programs and zones
//   MainWindowSheets.cpp      property sheets (the parts the tree drives)
//   MainWindowSurface.cpp     design surface, designer handlers, alignment, border
//   MainWindowPreview.cpp     zone previews, the preview layer's answers, editor position
//   MainWindowGeometry.cpp    position and size fields of the zone sheets, their limits
//   MainWindowChanges.cpp     what the tree, the surface and the sheets do on a document change
//   MainWindowDynamic.cpp     the controls of the dynamic-zone commands
//   MainWindowHelp.cpp        the help menu
#include "editor/PopupNotice.h"
#include "editor/PreviewLayer.h"
#include "editor/ProjectTree.h"
#include "editor/sheets/ZoneGeometryFields.h"
#include "editor/surface/DesignSurface.h"
#include "editor/surface/ZoneAlignment.h"
#include "link/SendInfo.h"
#include "model/DocumentEdit.h"
#include "model/Json.h"
#include "model/Settings.h"

#include <QHash>
#include <QMainWindow>
#include <QPointer>
#include <QStringList>
#include <functional>
#include <memory>

class QAction;
class QActionGroup;
class QFrame;
class QLabel;
class QMenu;
class QProgressBar;
class QScrollArea;
class QStackedWidget;
class QTimer;
class QToolBar;
class QWidget;

namespace kestrova {

class ControllerTypeTable;
class ControllerTypeRecord;
class DocumentStore;
class GprsLayer;
class TAreaImage;
class TDesignSurface;
class TDesigner;
class TPanelImage;
class TProgramSheet;
class TRzSpinEditEx;
class TScreenSheet;
class TZoneSheet;
class TZoneFileList;
class SendStateList;
struct NavigationState;

// How the main window is made. Tests give a temporary program folder and
// turn off what reaches the machine (serial probe, hot key).
struct MainWindowOptions {
    QString programFolder;        // where the program keeps its files; the executable's folder when empty
    bool probeSerialPorts = true; // list and probe the serial ports at start
    bool registerHotKey = true;   // Alt+F10
    std::shared_ptr<GprsLayer> gprs; // the GPRS layer; the one in use when empty
};

// What the last project tree click showed, and the node to go back to after
// an overlap refusal.
struct TreeClickState {
    int currentKind = NodeKind::None;
    int lastShownKind = -1;
    int lastShownScreen = -1;
    int lastShownProgram = -1;
    TreeNodeHandle returnNode; // empty: none
};

// What the property sheets show and edit. A change of a sheet's control is
// the operator's, and is stored, unless loading is set: the program fills
// its controls inside a LoadingScope on it (editor/controls/LoadingScope.h).
struct EditContext {
    int screen = -1;
    int program = -1;
    int zone = -1;
    int file = -1;
    int editorLeft = 0;
    int editorTop = 0;
    bool changed = false;
    bool loading = false;
};

// The zone image last selected or drawn, and what it shows.
struct SelectedAreaContextState {
    int screen = -1;
    int program = -1;
    int zone = -1;
    int file = -1;
};

class TFrm_Main : public QMainWindow, public CopyDataSink {
    Q_OBJECT
public:
    explicit TFrm_Main(const MainWindowOptions& options = {}, QWidget* parent = nullptr);
    ~TFrm_Main() override;

    // --- start-up and shut-down ---
    void FormCreate();
    void FormShow();
    // The close question; canClose false keeps the window open.
    void TntFormCloseQuery(bool& canClose);
    void tntmntm_QuitClick();
    void FormDestroy();
    // Shows one more notification pop-up titled "Prompt".
    void ShowPopupNotice(const QString& text);
    void msnp_MainClick();
    // Alt+F10 (the screen encryption command of the selected screen).
    void WMHotKey();

    // --- settings and language ---
    void ReadSys();
    void SaveSys();
    void L_LanguageClick(QAction* item);
    void Languageuse(int language);
    int UiLanguage() const { return m_uiLanguage; }
    QString DefaultFontName() const { return m_defaultFontName; }

    // --- documents and project tree ---
    void ReadDeviceSP();
    QTreeWidgetItem* ShowGroupNode(QTreeWidget* tree, int parentGroupId, int imageIndex, int groupId,
                                   const QString& text);
    QTreeWidgetItem* ShowScreenNode(QTreeWidget* tree, int parentGroupId, bool ticked, int kind, int groupId,
                                    const QString& name, const QString& screenSrc);
    QTreeWidgetItem* GetScreenNode(QTreeWidget* tree, int screenIndex) const;
    // The screen owning the node (-1 when none); see GetNodeScreenIndex.
    int NodeScreenIndex(QTreeWidgetItem* node) const;
    void SaveSelectStatus();
    void ToggleNodeCheckState(QTreeWidgetItem* node);
    void TntTree_ProjectClick();
    void TntTree_ProjectKeyUp();
    void tntpmn_ProjectPopup();
    // Sets the online or offline icon of every screen node from the online lists.
    void UpdateScreenOnlineIcons();
    void tmr_GPRSListTimer();
    // The online lists of a tick: the ids of the GPRS devices online, and the
    // network ids of the controllers connected to this computer's server mode.
    QString GetGprsOnlineList() const;
    QString GetNetworkOnlineList() const;
    // Starts the online monitor while the GPRS server or the server mode
    // runs, else stops it.
    void RefreshOnlineMonitor();

    // --- navigation ---
    void SetNavigation(int screenIndex, int nodeKind);
    void S_selectClick();
    void tntpmn_PreviewPopup();

    // --- adding programs and zones ---
    void AddProgram(int showStyle);
    void AddArea(int kind);
    void tnttlbtn_NormalProgramClick() { AddProgram(7); }
    void tntmntm_AddProgram_NormalClick() { AddProgram(7); }
    void tnttlbtn_SharedProgramClick() { AddProgram(8); }
    void tnttlbtn_PhotoTextClick() { AddArea(0); }
    void tnttlbtn_FontClick() { AddArea(1); }
    void tntmntm_FontAreaClick() { AddArea(1); }
    void tnttlbtn_TemperatureClick() { AddArea(3); }
    void tntmntm_TemperatureAreaClick() { AddArea(3); }
    void tnttlbtn_HumidityClick() { AddArea(4); }
    void tntmntm_HumidityAreaClick() { AddArea(4); }
    void tnttlbtn_NoiseClick() { AddArea(5); }
    void tntmntm_NoiseAreaClick() { AddArea(5); }
    void tnttlbtn_Area_DynamicClick() { AddArea(6); }
    void tntmntm_DynamicZoneClick() { AddArea(6); }
    void tnttlbtn_Area_Dynamic2Click() { AddArea(7); }

    // --- design surface (MainWindowSurface.cpp) ---
    void CreatScreenPanel();
    void ShowFirstProject(int screen, int program);
    void CreateAreaImages(int screen, int program, int count);
    void ClearAllAreaImage();
    void SetScreenLocateAndSize(int screen, int program);
    // The border of the program into the panel's picture (width x height).
    void DrawProgramFrame(int screen, int program, int unused, int width, int height, TPanelImage* panel);
    void ModiProgramAllAreaLocateAndSize(int screen, int program);
    // The designer's write-back: the zone follows its image.
    void ModiAreaSizeProper(int screen, int program, int zone, QWidget* image);
    // --- zone previews and the preview layer's answers (MainWindowPreview.cpp) ---
    // Makes the image the selected one, stores its place in the zone and
    // draws the zone's preview into it (file: the entry of "Area_lstfile",
    // -1 or one past the entries the first), with its outline and rims.
    void DrawAreaData(int screen, int program, int zone, int file, QWidget* image);
    void WMRedrawAreaOutline();
    void SetEditedFileNameKind0(const QByteArray& payload);
    void SetEditedFileNameKind1(const QByteArray& payload);
    void SetEditedFileNameKind2(const QByteArray& payload);
    void LoadAreaBitmapFromCopyData(const QByteArray& payload, unsigned dataKind);
    // Where an editor opens: just below the selected zone image.
    void modleshow();
    void LMDDesignerChange();
    void LMDDesignerChangeSelection();
    void LMDDesignerKeyDown(int& key, Qt::KeyboardModifiers shift);
    void LMDDesignerKeyUp(int& key, Qt::KeyboardModifiers shift);
    void LMDDesignerDblClick();
    void tnttlbtn_HleftClick();
    void tnttlbtn_HrightClick();
    void tnttlbtn_VtopClick();
    void tnttlbtn_VbottomClick();
    void AlignAreaLeft(int screen, int program, int zone, QWidget* image);
    void AlignAreaRight(int screen, int program, int zone, QWidget* image);
    void AlignAreaTop(int screen, int program, int zone, QWidget* image);
    void AlignAreaBottom(int screen, int program, int zone, QWidget* image);
    // The tree's choice of a zone: its image becomes the designer's only
    // selection (-1: no selection).
    void SelectAreaImage(int zone);
    // The zone images of the shown program, in "Pro_lstArea" order.
    QList<QWidget*> AreaImages() const;
    QWidget* SelectedAreaImage() const;
    const SelectedAreaContextState& SelectedAreaContext() const { return m_selectedAreaContext; }
    TDesignSurface& surface() const { return *m_surface; }

    // --- position and size fields of the zone sheets (MainWindowGeometry.cpp) ---
    void SetAreaProper(int screen, int border);
    void SetAreaInputVaild(int flag, int screen, int program);
    // The change handler of every position and size field: corrects the
    // field's text once, writes the zone through the edit path unless the
    // change is a loader's, and places and redraws the zone image. A number
    // below the field's minimum waits while the operator is still typing it
    // in the field (the "1" of "10") and is corrected when the field is left
    // (finishing).
    void AreaGeometryFieldChange(ZoneSheet sheet, GeometryField field, bool finishing = false);
    // The place-and-redraw writer of the zone sheets.
    void ModiAreaLocateProper(int screen, int program, int file, int zone);
    TZoneGeometryFields* geometryFields(ZoneSheet sheet) const { return m_geometry[int(sheet)]; }
    void rzspnedt_TW2_XChange() { AreaGeometryFieldChange(ZoneSheet::TW2, GeometryField::X); }
    void rzspnedt_TW2_YChange() { AreaGeometryFieldChange(ZoneSheet::TW2, GeometryField::Y); }
    void rzspnedt_TW2_WidthChange() { AreaGeometryFieldChange(ZoneSheet::TW2, GeometryField::Width); }
    void rzspnedt_TW2_HeightChange() { AreaGeometryFieldChange(ZoneSheet::TW2, GeometryField::Height); }
    void rzspnedt_AreaTw_XChange() { AreaGeometryFieldChange(ZoneSheet::TW, GeometryField::X); }
    void rzspnedt_AreaTw_YChange() { AreaGeometryFieldChange(ZoneSheet::TW, GeometryField::Y); }
    void rzspnedt_AreaTw_WidthChange() { AreaGeometryFieldChange(ZoneSheet::TW, GeometryField::Width); }
    void rzspnedt_AreaTw_HeightChange() { AreaGeometryFieldChange(ZoneSheet::TW, GeometryField::Height); }
    void rzspnedt_AreaTmp_XChange() { AreaGeometryFieldChange(ZoneSheet::Temperature, GeometryField::X); }
    void rzspnedt_AreaTmp_YChange() { AreaGeometryFieldChange(ZoneSheet::Temperature, GeometryField::Y); }
    void rzspnedt_AreaTmp_WidthChange() { AreaGeometryFieldChange(ZoneSheet::Temperature, GeometryField::Width); }
    void rzspnedt_AreaTmp_HeightChange() { AreaGeometryFieldChange(ZoneSheet::Temperature, GeometryField::Height); }
    void rzspnedt_AreaHum_XChange() { AreaGeometryFieldChange(ZoneSheet::Humidity, GeometryField::X); }
    void rzspnedt_AreaHum_YChange() { AreaGeometryFieldChange(ZoneSheet::Humidity, GeometryField::Y); }
    void rzspnedt_AreaHum_WidthChange() { AreaGeometryFieldChange(ZoneSheet::Humidity, GeometryField::Width); }
    void rzspnedt_AreaHum_HeightChange() { AreaGeometryFieldChange(ZoneSheet::Humidity, GeometryField::Height); }
    void rzspnedt_AreaNos_XChange() { AreaGeometryFieldChange(ZoneSheet::Noise, GeometryField::X); }
    void rzspnedt_AreaNos_YChange() { AreaGeometryFieldChange(ZoneSheet::Noise, GeometryField::Y); }
    void rzspnedt_AreaNos_WidthChange() { AreaGeometryFieldChange(ZoneSheet::Noise, GeometryField::Width); }
    void rzspnedt_AreaNos_HeightChange() { AreaGeometryFieldChange(ZoneSheet::Noise, GeometryField::Height); }
    void rzspnedt_AreaDY_XChange() { AreaGeometryFieldChange(ZoneSheet::Dynamic, GeometryField::X); }
    void rzspnedt_AreaDY_YChange() { AreaGeometryFieldChange(ZoneSheet::Dynamic, GeometryField::Y); }
    void rzspnedt_AreaDY_WidthChange() { AreaGeometryFieldChange(ZoneSheet::Dynamic, GeometryField::Width); }
    void rzspnedt_AreaDY_HeightChange() { AreaGeometryFieldChange(ZoneSheet::Dynamic, GeometryField::Height); }
    void rzspnedt_AreaDY2_XChange() { AreaGeometryFieldChange(ZoneSheet::Dynamic2, GeometryField::X); }
    void rzspnedt_AreaDY2_YChange() { AreaGeometryFieldChange(ZoneSheet::Dynamic2, GeometryField::Y); }
    void rzspnedt_AreaDY2_WidthChange() { AreaGeometryFieldChange(ZoneSheet::Dynamic2, GeometryField::Width); }
    void rzspnedt_AreaDY2_HeightChange() { AreaGeometryFieldChange(ZoneSheet::Dynamic2, GeometryField::Height); }

    // --- what a change of the documents shows (MainWindowChanges.cpp) ---
    void DocumentChanged(const DocumentChange& change);

    // --- property sheets (MainWindowSheets.cpp; the sheets are editor/sheets/) ---
    void ShowProjectProper(int screen, int program, int showFlag);
    void ShowScreenProper(int screen, int program);
    void ShowAreaProper(int screen, int program, int zone, int file);
    // The program sheet's writer: the whole sheet into program p of screen s.
    void ModiProjectProper(int screen, int program, QTreeWidgetItem* node);
    // The effect lists of the font, dynamic and image/text zone sheets from
    // the "Stunt_List" of the controller type with this code.
    void FillShowStyleLists(int screenControl);
    void SetSharedLock(bool on);
    void FillFrameColorLists();
    void InitCombFontList();
    TProgramSheet* programSheet() const { return m_programSheet; }
    TScreenSheet* screenSheet() const { return m_screenSheet; }
    TZoneSheet* zoneSheet(ZoneSheet sheet) const { return m_zoneSheets[int(sheet)]; }
    void EnableScreenCommands(bool on);
    void SetSendModeHints(int sendStyle);
    void UpdateLockScreenButton(int screen);
    void UpdateLockProgramButton(int screen, int program);

    // --- zone file lists, new text files and their editors (editor/filelists/) ---
    // The file list of a sheet (TW2, TW, Dynamic, Dynamic2; null for the others).
    TZoneFileList* zoneFileList(ZoneSheet sheet) const { return m_fileLists[int(sheet)]; }
    void AddTwFile(int screen, int program, int zone);
    void ShowTwFile(int screen, int program, int zone, int file);
    void DeleteTwFile(int screen, int program, int zone, int file);
    void MoveTwFile(int screen, int program, int zone, int file, int direction);
    void tntlst_AreaTw_FileListClick();
    void tntlst_AreaTw_FileListDblClick();
    void AddTWTXTFile(int screen, int program, int zone);
    void tnttlbtn_AreaBmpText_OpenListClick();
    void tnttlbtn_AreaBmpText_TextClick();
    void tnttlbtn_AreaBmpText_UpListClick();
    void tnttlbtn_AreaBmpText_DownListClick();
    void tnttlbtn_AreaBmpText_DelFileClick();
    void AddTW2File(int screen, int program, int zone);
    void DeleteTW2File(int screen, int program, int file, int zone);
    void MoveTW2File(int screen, int program, int down, int file, int zone);
    void ShowTW2File(int screen, int program, int file, int zone);
    void lst_TW2_FileListDblClick();
    void AddTW2txtfFile(int screen, int program, int zone);
    void AddTW2txtsFile(int screen, int program, int zone);
    void AddDYFile(int screen, int program, int zone);
    void DeleteDYFile(int screen, int program, int file, int zone);
    void MoveDYFile(int screen, int program, int down, int file, int zone);
    void ShowDYFile(int screen, int program, int file, int zone);
    void tntlst_AreaDY_FileListDblClick();
    void AddDYTXTFile(int screen, int program, int zone);
    void AddDY2File(int screen, int program, int zone);
    void DeleteDY2File(int screen, int program, int file, int zone);
    void ShowDY2File(int screen, int program, int file, int zone);
    void tntlstbox_AreaDY2_FileListDblClick();
    void AddDY2TXTFile(int screen, int program, int zone);
    // The dynamic zone 2's "...": its one picture (its entries replaced by it).
    void tntbtn_AreaDY2_DotClick();
    // The font zone's place-and-redraw writer (the one of every zone sheet).
    void ModiTWAreaProper(int screen, int program, int zone, int file) { ModiAreaLocateProper(screen, program, file, zone); }

    // CopyDataSink: answers of the preview and editor layer; the result is always 1.
    int WMCopyData(unsigned dataKind, const QByteArray& payload) override;

    // --- state others read ---
    SendStateList& sendStateList() { return *m_sendStates; }
    DocumentStore& store() { return *m_store; }
    const DocumentStore& store() const { return *m_store; }
    const QString& programFolder() const { return m_programFolder; }
    const QString& projectFolder() const { return m_projectFolder; }
    const QString& logFolder() const { return m_logFolder; }
    const QString& documentsFolder() const { return m_documentsFolder; }
    const QString& resourceFolder() const { return m_resourceFolder; }
    const QString& settingsFilePath() const { return m_settingsFilePath; }
    const QString& programVersion() const { return m_programVersion; }
    const SendInfoRecord& ProtocolHeaderSettings() const { return m_protocolHeader; }
    const QString& FirstComPortName() const { return m_firstComPortName; }
    const QString& ExcludedComPorts() const { return m_excludedComPorts; }
    bool GprsServerStarted() const { return m_gprsServerStarted; }
    void setGprsServerStarted(bool on) { m_gprsServerStarted = on; }
    const QString& GprsOnlineText() const { return m_gprsOnlineText; }
    const QString& NetworkOnlineText() const { return m_networkOnlineText; }
    QString serverStatusText() const;
    TreeClickState& treeClickState() { return m_treeClick; }
    EditContext& editContext() { return m_edit; }
    const SysParameter& sysParameter() const { return m_sys; }
    FileNameCounters& fileNameCounters() { return m_counters; }
    PopupNotice& popupNotice() { return *msnp_Main; }
    PreviewLayer& previewLayer() { return m_preview; }
    GprsLayer* gprsLayer() const { return m_gprs.get(); }
    QList<QStringList>& ScanItemLists() { return m_scanItemLists; }
    TProjectTree* projectTree() const { return TntTree_Project; }
    // Whether the tool bars show captions (languages 2 and 3).
    bool toolBarCaptions() const { return m_toolBarCaptions; }
    QSize toolButtonSize() const;

    // ---- controller commands, send status, access-code gates ----
    // Carried out by the command plug-in that the start-up installs; the
    // methods forward to it (MainWindowPlugins.h / MainWindowPlugins.cpp).
    class CommandPlugin;
    friend void InstallMaintenancePlugin(TFrm_Main& window); // defined by the maintenance part
    void SetCommandPlugin(std::shared_ptr<CommandPlugin> plugin);
    CommandPlugin* commandPlugin() const { return m_commandPlugin.get(); }
    // The receiver of this window's WM_SENDSTATUS reports (a
    // SendStatusReceiver): the status window to hand to StartSend.
    QObject* sendStatusWindow();
    void WMSendStatus(int screenIndex, int progress, const QString& text);
    void WMLockScreenDone(int screenIndex, int lParam);
    void WMLockProgramDone(int screenIndex, int lParam);
    // Stores the ticks of the screen node's program children as
    // "Pro_SelectStatus", saves the program document; the number ticked.
    int UpdateProgramSelectStatus(int screenIndex, QTreeWidgetItem* screenNode);
    void tnttlbtn_ResiveTimeClick();
    void tnttlbtn_Send_ProgramClick();
    void tntmntm_Send_PingClick();
    void tntmntm_Send_ParameterClick();
    void tntmntm_Send_SystemResetClick();
    void tnttlbtn_PowerONClick();
    void tnttlbtn_PowerOFFClick();
    void tntmntm_FormatClick();
    void tntmntm_LockScreenClick();
    void tntmntm_UnlockscreenClick();
    void tnttlbtn_NonvolatileClick();
    void tntbtn_LockProgramClick();
    void tntmntm_ScreenStatusClick();
    void tntbtn_Send_ProgramClick();
    void tntpopmntm_N1Click();
    void tntmntm_ParameterClick();
    void tntmntm_FirmwareClick();
    void tntmntm_AdvancedOptionClick();
    void tntmntm_ScreenEncryptionClick();
    void tntmntm_FontconfigurationClick();
    void tntmntm_LOGOconfiguration1Click();
    void tntmntm_Send_TimerONOFFClick();
    void tntmntm_Send_LightClick();
    QWidget* tntbtn_Send_Program = nullptr; // hidden button: conversion only
    QAction* tntpopmntm_N1 = nullptr;       // test item: conversion into "ProgramFile"
private:
    void runPluginCommand(int command);
    void forwardHotKey(); // WMHotKey
    std::shared_ptr<CommandPlugin> m_commandPlugin;
    QObject* m_sendStatusPort = nullptr;
    // ---- end of the command plug-in block ----

    // ---- dynamic-zone commands (MainWindowDynamic.cpp), carried out by the
    //      command plug-in ----
public:
    void tntbtn_Send_DynamicProgramClick();
    void tnttlbtn_SendDynamicClick();
    void tntmntm_DeleteAllDynamicZoneClick();
    void tnttlbtn_Send_SetDyanmic2Click();
    void tntpopmntm_UpdateCurrentClick();
    void tntbtn_AreaDY2_SendDotClick();
    void tntpopmntm_DeleteDY2Click();
    void tntpopmntm_DeleteDY2CurrPageClick();
    QMenu* tntpmn_DY2 = nullptr; // the pop-up menu of the dynamic zone 2's page list
    QAction* tntpopmntm_UpdateCurrent = nullptr;
    QAction* tntpopmntm_DeleteDY2CurrPage = nullptr;

    // ---- help menu (MainWindowHelp.cpp) ----
    void tntmntmy_HelpClick();
    void tntmntm_ExplainClick();
    void tntmntm_UserTipsClick();
    void tntmntm_USBClick();
    // Opens a help file of the "Res" folder with the desktop's viewer for it;
    // a missing file, or one no viewer opens, is told.
    void OpenHelpFile(const QString& fileName);

private:
    void connectDynamicCommands();

protected:
    void closeEvent(QCloseEvent* e) override;
    void showEvent(QShowEvent* e) override;
    void changeEvent(QEvent* e) override;

private:
    // construction helpers (MainWindowMenus.cpp, MainWindowLayout.cpp)
    QAction* makeAction(const char* name, const char* caption, const char* icon = nullptr);
    void createActions();
    void createMenus();
    void createToolBars();
    void createPopupMenus();
    void createLayout();
    void createStatusBar();
    void connectCommands();
    void retranslateUi();
    void retranslateLayout();
    void applyToolBarStyle();
    void checkLanguageItem(int language);
    // MainWindow.cpp
    void computeFolders();
    void readProtocolHeader();
    void listSerialPorts();
    void startGprsServer(const ShowOptions& options);
    bool sendTasksRunning() const;
    // awaitResults: closing with the operator's consent; the requests whose
    // result waits for the controller are given their reply wait first.
    void stopBackgroundWork(bool awaitResults = false);
    // MainWindowTree.cpp
    void buildProjectTree();
    bool CheckLeftProgramOverlap(QTreeWidgetItem* node);
    bool overlapGuard(QTreeWidgetItem* node);
    void setNodeKindIcon(QTreeWidgetItem* node, int kind);
    void treeClickScreen(QTreeWidgetItem* node);
    void treeClickProgram(QTreeWidgetItem* node);
    void treeClickZone(QTreeWidgetItem* node);
    bool enterProgramOfNode(QTreeWidgetItem* node, int s, int p, int z);
    void updateScreenEncryption(int screen);
    // MainWindowNavigation.cpp
    void applyNavigation(const NavigationState& s);
    // MainWindowSheets.cpp
    void createSheets();
    // MainWindowSurface.cpp, MainWindowGeometry.cpp, MainWindowChanges.cpp
    int frameWidthOf(int screen, int program) const; // "Pro_Frame_DispWidth", held to 0..8
    int borderOf(int screen, int program) const;     // the border offset b (0 with the border off)
    TAreaImage* selectedZoneImage() const;            // the designer's first selection, when a zone image
    // The zone a zone image shows, made the selected area context; not valid
    // when the name names no zone.
    AreaImageName takeAreaContext(const TAreaImage* image);
    int fileListRow(ZoneSheet sheet) const; // the selected row of the sheet's file list, -1 when none
    QTreeWidgetItem* zoneNode(int screen, int program, int zone) const;
    void selectTreeNode(QTreeWidgetItem* node);
    void alignSelected(AlignDirection direction);
    void alignArea(AlignDirection direction, int screen, int program, int zone, QWidget* image);
    void createGeometryFields();
    void loadAreaGeometry(int screen, int program, int zone);
    void prepareZoneImage(int screen, int program, int zone, int last);
    void drawZoneFile(TAreaImage* image, int type, const Json& area, const Json& entry);
    // The status pane of the files a bound changed, from the zone images.
    void showBoundsCut();
    void SetEditedFileName(const QByteArray& payload);
    void zoneStructureChanged(const DocumentChange& change);
    // editor/filelists/MainWindowFileLists.cpp
    void installFileLists();
    void zoneFilesChanged(const DocumentChange& change);

public:
    // ---- controls (member names are their object names) ----
    // main menu
    QMenu* tntmn_File = nullptr;
    QMenu* tntmn_Program = nullptr;
    QMenu* tntmn_Setup = nullptr;
    QMenu* tntmn_Control = nullptr;
    QMenu* tntmn_SendMode = nullptr;
    QMenu* tntmn_Language = nullptr;
    QMenu* tntmn_Help = nullptr;
    QAction* tntmntm_NewProject = nullptr;
    QAction* tntmntm_OpenProject = nullptr;
    QAction* tntmntm_SaveProject = nullptr;
    QAction* tntmntm_Quit = nullptr;
    QAction* tntmntm_AddProgram_Normal = nullptr;
    QAction* tntmntm_AddProgram_Shared = nullptr;
    QAction* tntmntm_BmpTextArea = nullptr;
    QAction* tntmntm_FontArea = nullptr;
    QAction* tntmntm_TemperatureArea = nullptr;
    QAction* tntmntm_HumidityArea = nullptr;
    QAction* tntmntm_NoiseArea = nullptr;
    QAction* tntmntm_DynamicZone = nullptr;
    QAction* tntmntm_DeleteObject = nullptr;
    QAction* tntmntm_Parameter = nullptr;
    QAction* tntmntm_Fontconfiguration = nullptr;
    QAction* tntmntm_LOGOconfiguration1 = nullptr;
    QAction* tntmntm_AdvancedOption = nullptr;
    QAction* tntmntm_ScreenEncryption = nullptr;
    QAction* tntmntm_DeleteAllDynamicZone = nullptr;
    QAction* tntpopmntm_DeleteDY2 = nullptr;
    QAction* tntmntm_Send_Ping = nullptr;
    QAction* tntmntm_Send_Parameter = nullptr;
    QAction* tntmntm_Send_SystemReset = nullptr;
    QAction* tntmntm_Firmware = nullptr;
    QAction* tntmntm_Send_Light = nullptr;
    QAction* tntmntm_Send_ResiveTime = nullptr;
    QAction* tntmntm_Send_PowerON = nullptr;
    QAction* tntmntm_Send_PowerOFF = nullptr;
    QAction* tntmntm_Send_TimerONOFF = nullptr;
    QAction* tntmntm_Format = nullptr;
    QAction* tntmntm_LockScreen = nullptr;
    QAction* tntmntm_Unlockscreen = nullptr;
    QAction* tntmntm_ScreenStatus = nullptr;
    QAction* tntmntm_Readtest = nullptr;
    QAction* tntmntm_SingleSend = nullptr;
    QAction* tntmntm_ALLSend = nullptr;
    QAction* tntmntm_MuliSend = nullptr;
    QAction* tntmntmy_Help = nullptr;
    QAction* tntmntm_Explain = nullptr;
    QAction* tntmntm_UserTips = nullptr;
    QAction* tntmntm_USB = nullptr;
    QList<QAction*> languageItems; // in the order of the language table (tag = number)
    QActionGroup* languageGroup = nullptr;

    // tool bars
    QToolBar* tntlbr_Main = nullptr;
    QToolBar* tntlbr_AreaBmpText = nullptr;
    QAction* tnttlbtn_NormalProgram = nullptr;
    QAction* tnttlbtn_SharedProgram = nullptr;
    QAction* tnttlbtn_PhotoText = nullptr;
    QAction* tnttlbtn_Font = nullptr;
    QAction* tnttlbtn_Temperature = nullptr;
    QAction* tnttlbtn_Humidity = nullptr;
    QAction* tnttlbtn_Noise = nullptr;
    QAction* tnttlbtn_Area_Dynamic = nullptr;
    QAction* tnttlbtn_Area_Dynamic2 = nullptr;
    QAction* tnttlbtn_Delete = nullptr;
    QAction* tnttlbtn_Programs_Up = nullptr;
    QAction* tnttlbtn_Programs_Down = nullptr;
    QAction* tnttlbtn_NewProgramFile = nullptr;
    QAction* tnttlbtn_OpenProgram = nullptr;
    QAction* tnttlbtn_SaveProgram = nullptr;
    QAction* tnttlbtn_Send_Program = nullptr;
    QAction* tnttlbtn_SendDynamic = nullptr;
    QAction* tnttlbtn_Send_SetDyanmic2 = nullptr;
    QAction* tnttlbtn_AdjustLight = nullptr;
    QAction* tnttlbtn_ResiveTime = nullptr;
    QAction* tnttlbtn_PowerON = nullptr;
    QAction* tnttlbtn_PowerOFF = nullptr;
    QAction* tnttlbtn_Nonvolatile = nullptr;
    QAction* tnttlbtn_Exit = nullptr;
    QAction* tnttlbtn_Hleft = nullptr;
    QAction* tnttlbtn_Hright = nullptr;
    QAction* tnttlbtn_Vtop = nullptr;
    QAction* tnttlbtn_Vbottom = nullptr;
    QAction* tnttlbtn_AreaBmpText_OpenList = nullptr;
    QAction* tnttlbtn_AreaBmpText_Text = nullptr;
    QAction* tnttlbtn_AreaBmpText_UpList = nullptr;
    QAction* tnttlbtn_AreaBmpText_DownList = nullptr;
    QAction* tnttlbtn_AreaBmpText_DelFile = nullptr;

    // project tree pop-up menu
    QMenu* tntpmn_Project = nullptr;
    QAction* tntpopmntm_NewProject = nullptr;
    QAction* tntpopmntm_OpenProject = nullptr;
    QAction* tntpopmntm_SaveProject = nullptr;
    QAction* tntpopmntm_Separator1 = nullptr;
    QAction* tntpopmntm_DeleteObject = nullptr;
    QAction* tntpopmntm_Separator2 = nullptr;
    QAction* tntpopmntm_AddProgram_Normal = nullptr;
    QAction* tntmntm_SharedProgram = nullptr;
    QAction* tntpopmntm_Separator3 = nullptr;
    QAction* tntpopmntm_BmpTextArea = nullptr;
    QAction* tntpopmntm_FontArea = nullptr;
    QAction* tntpopmntm_TemperatureArea = nullptr;
    QAction* tntpopmntm_HumidityArea = nullptr;
    QAction* tntpopmntm_NoiseArea = nullptr;
    QAction* tntmntm_SetShareProgram = nullptr;
    QAction* tntmntm_CancelShareProgram = nullptr;
    QAction* tntmntm_Deletesharedprogram = nullptr;
    QAction* tntpopmntm_Separator4 = nullptr;

    // preview pop-up menu of the design surface
    QMenu* tntpmn_Preview = nullptr;
    QAction* tntmntm_Preview_Static = nullptr;
    QAction* tntmntm_Preview_Stunt = nullptr;

    // panels
    QWidget* tntpnl_Left = nullptr;
    TProjectTree* TntTree_Project = nullptr;
    QScrollArea* TntScrollBox1 = nullptr;
    TPanelImage* ScreenPanel = nullptr; // the design surface (editor/surface/DesignSurface.h)
    QWidget* DesignPanel = nullptr;
    TPanelImage* AreaPanel = nullptr;
    TDesigner* LMDDesigner = nullptr;
    QWidget* Property_All = nullptr;
    QLabel* tntlbl_Attirb_Name = nullptr;
    QStackedWidget* PropertyPage = nullptr;
    QWidget* tntpnl_TWSound = nullptr;
    QWidget* tntpnl_DySound = nullptr;
    QWidget* tntbtn_LockProgram = nullptr;

    // position and size fields of the zone sheets (TZoneGeometryFields)
    TRzSpinEditEx *rzspnedt_TW2_X = nullptr, *rzspnedt_TW2_Y = nullptr;
    TRzSpinEditEx *rzspnedt_TW2_Width = nullptr, *rzspnedt_TW2_Height = nullptr;
    TRzSpinEditEx *rzspnedt_AreaTw_X = nullptr, *rzspnedt_AreaTw_Y = nullptr;
    TRzSpinEditEx *rzspnedt_AreaTw_Width = nullptr, *rzspnedt_AreaTw_Height = nullptr;
    TRzSpinEditEx *rzspnedt_AreaTmp_X = nullptr, *rzspnedt_AreaTmp_Y = nullptr;
    TRzSpinEditEx *rzspnedt_AreaTmp_Width = nullptr, *rzspnedt_AreaTmp_Height = nullptr;
    TRzSpinEditEx *rzspnedt_AreaHum_X = nullptr, *rzspnedt_AreaHum_Y = nullptr;
    TRzSpinEditEx *rzspnedt_AreaHum_Width = nullptr, *rzspnedt_AreaHum_Height = nullptr;
    TRzSpinEditEx *rzspnedt_AreaNos_X = nullptr, *rzspnedt_AreaNos_Y = nullptr;
    TRzSpinEditEx *rzspnedt_AreaNos_Width = nullptr, *rzspnedt_AreaNos_Height = nullptr;
    TRzSpinEditEx *rzspnedt_AreaDY_X = nullptr, *rzspnedt_AreaDY_Y = nullptr;
    TRzSpinEditEx *rzspnedt_AreaDY_Width = nullptr, *rzspnedt_AreaDY_Height = nullptr;
    TRzSpinEditEx *rzspnedt_AreaDY2_X = nullptr, *rzspnedt_AreaDY2_Y = nullptr;
    TRzSpinEditEx *rzspnedt_AreaDY2_Width = nullptr, *rzspnedt_AreaDY2_Height = nullptr;

    // status bar
    QLabel* rzstspn_SendMessage = nullptr;
    QLabel* rzstspn_Server_Status = nullptr;
    QLabel* rzstspn_ServerMode = nullptr; // whether the server mode of this computer runs
    // Which files of the shown program a bound changed, and what (hidden when none).
    QLabel* rzstspn_BoundsCut = nullptr;
    QProgressBar* rzprgrsbr_SendProgress = nullptr;

    QTimer* tmr_GPRSList = nullptr;
    PopupNotice* msnp_Main = nullptr;

private:
    MainWindowOptions m_options;
    std::unique_ptr<DocumentStore> m_store;
    SendStateList* m_sendStates = nullptr; // owned as a child object
    std::shared_ptr<GprsLayer> m_gprs;
    PreviewLayer m_preview;

    QString m_programFolder;   // with a trailing '/'
    QString m_logFolder;
    QString m_settingsFilePath;
    QString m_documentsFolder;
    QString m_resourceFolder;
    QString m_projectFolder;
    QString m_programVersion;

    SendInfoRecord m_protocolHeader;
    SysParameter m_sys;
    FileNameCounters m_counters;
    int m_uiLanguage = 2;
    QString m_defaultFontName = QStringLiteral("Tahoma");
    bool m_toolBarCaptions = true;
    QString m_firstComPortName = QStringLiteral("COM0");
    QString m_excludedComPorts;
    bool m_gprsServerStarted = false;
    QString m_gprsOnlineText;
    QString m_networkOnlineText;
    QList<QStringList> m_scanItemLists;

    TreeClickState m_treeClick;
    EditContext m_edit;
    TDesignSurface* m_surface = nullptr;
    SelectedAreaContextState m_selectedAreaContext;
    SelectedAreaContextState m_drawingArea; // the zone DrawAreaData is drawing (-1: none)
    TZoneGeometryFields* m_geometry[7] = {};
    TScreenSheet* m_screenSheet = nullptr;
    TProgramSheet* m_programSheet = nullptr;
    TZoneSheet* m_zoneSheets[7] = {};
    TZoneFileList* m_fileLists[7] = {}; // by ZoneSheet; the four kinds with files
    bool m_geometryStoring = false; // a position or size field is storing its own change
    int m_shownScreen = -1;   // the screen the design surface shows
    int m_shownProgram = -1;  // the program it shows
    bool m_sharedLock = false;

    bool m_created = false;
    bool m_shown = false;
    bool m_destroyed = false;
    bool m_closing = false; // the window is closing: its last requests are finishing
    int m_clickDepth = 0;

    // ---- program files, deleting and reordering, shared programs
    //      (ProgramFiles.cpp, ProgramReorder.cpp, SharedPrograms.cpp) ----
public:
    // Connects the commands below to their menu items and tool buttons.
    void installProgramCommands();
    void tnttlbtn_NewProgramFileClick();
    void tnttlbtn_OpenProgramClick();
    void tnttlbtn_SaveProgramClick();
    void OpenProjectFile(int screen, QTreeWidgetItem* screenNode);
    void ClearScreenPrograms(int screen, QTreeWidgetItem* screenNode);
    void ShowScreenPrograms(int screen, QTreeWidgetItem* screenNode, const Json& programs);
    void DelProgramsArea();
    void DeleteArea(int screen, int program, int zone);
    void MoveUPProgramsArea();
    void MoveDOWNProgramsArea();
    void MoveUpImage(int screen, int program, int zone);
    void MoveDownImage(int screen, int program, int zone);
    void tnttlbtn_DeleteClick() { DelProgramsArea(); }
    void tntmntm_DeleteObjectClick() { DelProgramsArea(); }
    void tnttlbtn_Programs_UpClick() { MoveUPProgramsArea(); }
    void tnttlbtn_Programs_DownClick() { MoveDOWNProgramsArea(); }
    void tntmntm_SetShareProgramClick();
    void tntmntm_CancelShareProgramClick();
    void tntmntm_DeletesharedprogramClick();
    // The sharing dialog for program p of screen s (also for a program added as shared).
    void OpenSharedProgSelScreen(int screen, int program);
    void UnshareProgram(QTreeWidgetItem* node, int screen, const QString& idName, int program);
    void DeleteSharedProgramEverywhere(QTreeWidgetItem* node, const QString& idName, int program);
    void DelSharedProgram();
    // The sheets and the caption of the shared-program lock (called by SetSharedLock).
    void SetSharedLockSheets(bool on);

private:
    QTreeWidgetItem* programFileScreenNode(bool withOldZoneKinds, int* screen) const;
    void deleteProgramAndNode(QTreeWidgetItem* node, int screen, int program);
    void moveProgramsArea(int delta);
    void moveAreaImage(int screen, int program, int zone, int delta);
};

} // namespace kestrova
