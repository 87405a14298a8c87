#pragma once
// What the seven zone sheets share: the zone of the EditContext as the
// object their rows edit, the name row, the file list shown from the zone's
// "Area_lstfile", the effect group, the line settings, the voice panel, and
// the image update after a change (the zone image placed from the stored
// geometry and redrawn, ModiAreaLocateProper of the main window).
//
// Every change the operator makes on a zone sheet marks the zone image
// changed, so a change of a row that redraws brings the image up to date.
// A zone sheet writes only into a zone of its own kind.
#include "editor/sheets/PropertySheet.h"
#include "editor/sheets/ZoneGeometryFields.h"

#include <QList>

class QListWidget;
class QToolBar;

namespace kestrova {

class TZoneSheet : public TPropertySheet {
    Q_OBJECT
public:
    TZoneSheet(TFrm_Main& main, ZoneSheet kind, const char* name, QWidget* parent = nullptr);

    ZoneSheet kind() const { return m_kind; }
    // ShowAreaProper's filling of this sheet for zone z of program p of
    // screen s, with file entry f selected in the file list (-1 or an index
    // beyond the list: the first entry). The EditContext names the zone already.
    virtual void load(int screen, int program, int zone, int file);
    // The entry effects of the screen's controller ("Stunt_List" codes), for
    // the sheets whose effect list follows the controller (FillShowStyleLists);
    // the list is refilled only when the codes differ from the last ones.
    void setStuntCodes(const QList<int>& codes);
    // The selected row of the sheet's file list, -1 when none (or no list).
    int fileRow() const;
    // Whether the file list shows the zone's entries as its rows (a dynamic
    // zone 2 of dot data holds a picture, which is no page).
    virtual bool listsEntries(const Json& zone) const { return true; }
    // The sheet's "Text" tool button, which a zone of its kind shows the first time (nullptr: none).
    virtual QAction* textButton() const { return nullptr; }

    // The file-entry loader of the sheet (ShowTwFile, ShowTW2File,
    // ShowDYFile, ShowDY2File): the effect controls are enabled for an
    // entry (file 0 or more), the entry becomes the EditContext's edited file
    // and the zone image is redrawn with it.
    virtual void ShowFile(int file);

    // Enables the effect controls for a zone with files (or disables them all).
    void enableEffects(bool withFiles);

    void retranslate() override;

protected:
    EditTarget target() const override;
    bool targetIsEdited() const override;
    void RowChange(const SheetRow& row) override;

    // ---- building the common parts (the names as the sheet's kind has them) ----
    struct EffectControls {
        const char* effect;
        const char* speed;
        const char* stay;
        const char* clear = nullptr;      // hidden and disabled
        const char* clearLabel = nullptr;
        const char* repeat = nullptr;     // hidden and disabled; stored nowhere
        bool controllerEffects = true;    // the list follows the controller; else a fixed list
    };
    struct LineControls {
        const char* singleLine;
        const char* newLine;
        const char* lineSpace;
    };
    // The name edit ("Area_Name") as the first row of a group.
    void buildNameRow(QWidget* group, const char* edit, const char* labelName);
    // The file list with its tool bar above it (the tool bar may be null).
    QGroupBox* buildFileGroup(const char* listName, QToolBar* bar);
    // A tool bar of the file list: actions by name and English caption, disabled
    // until the file list operations are connected.
    QToolBar* fileToolBar(const char* name, const QList<std::pair<const char*, const char*>>& actions);
    void buildEffectRows(QGroupBox* into, const EffectControls& names);
    void buildLineRows(QWidget* into, const LineControls& names);
    struct VoiceControls {
        const char* panel;
        const char* play;
        const char* type;
        const char* volume;
        const char* speed;
        const char* mode;
        const char* times;
        const char* data;
    };
    QWidget* buildVoicePanel(const VoiceControls& names);
    // The running state and time-out of a dynamic zone.
    struct StateControls {
        const char* group;
        const char* statusLabel;
        const char* status;
        const char* timeoutLabel;
        const char* timeout;
        const char* statusKey;
        const char* timeoutKey;
    };
    QGroupBox* buildStateGroup(const StateControls& names);
    // Two columns of labelled controls in a group box.
    static void addLabelled(QWidget* group, QWidget* label, QWidget* control);

    // The file list shows the entries' names, entry file selected (the first
    // when file is not an entry); its signals do not run.
    void fillFileList(const Json& files, int file);
    // Fills the file list from the zone and runs the file-entry loader.
    void loadFileList(const Json& zone, int file);
    // Brings the zone image up to date after a change (the place-and-redraw
    // operation of the sheet: ModiTWAreaProper, ModiTemperatureAreaProper, ...).
    virtual void updateImage();
    // The effect group (effect, speed, hold time), before the changed row is
    // stored: a file list without a selection selects its first entry, the
    // hold time (and the hidden repeat count) is brought into its range,
    // and an effect other than the stored one presets the hold time (row 1:
    // 255, row 2: 10). ZoneSheetEffects.cpp.
    virtual void EffectGroupChange(const SheetRow& row);
    // A change of the effect group stores the group in one edit: the speed
    // and the hold time the operator touched, the effect only when the
    // effect list itself changed (so a stored effect the list cannot show,
    // or a hold time beyond the field's range, stays until it is edited).
    KeyValues changeEdit(const SheetRow& row) const override;
    bool isEffectGroupRow(const SheetRow& row) const;

    ZoneSheet m_kind;
    QListWidget* m_files = nullptr;
    EffectControls m_effects{};
    bool m_hasEffects = false;

private:
    // The effect list from the controller's effects, in the language in use.
    void fillEffectList();

    QList<int> m_stuntCodes;
};

} // namespace kestrova
