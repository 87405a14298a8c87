#pragma once
// The dynamic-zone commands of the main window: they change what one
// screen's controller shows in its dynamic programs and zones without
// resending its programs. Each takes its screen from the project tree and
// runs by the command pattern (MainCommands.h):
//
//   Dynamic Program                    A1FFh (dynamic programs only)  the ticked dynamic programs
//   Send Dynamic                       A306h  every dynamic zone of the screen's programs
//   Delete All Dynamic Zone            A306h  delete them all
//   Dynamic 2 properties               A401h  the dynamic zone 2 being edited
//   Update current page information    A402h  its page selected in the page list
//   Update dynamic information         A403h  its picture
//   Delete the Class 2 dynamic area    A404h
//   Delete ... this page data          A409h  the page selected in the page list
//
// The commands that send a dynamic zone 2's data or one of its pages refuse
// (and say so) unless the zone being edited is an existing dynamic zone 2
// of the screen they go to.
#include <QString>

namespace kestrova {

class TFrm_Main;
class TMainCommands;

class TDynamicCommands {
public:
    TDynamicCommands(TFrm_Main& window, TMainCommands& commands);

    void SendDynamicProgram();
    void SendDynamicAreaData(bool deleteAll);
    void SetDynamic2Properties();
    void UpdateCurrentPage();
    void UpdateDynamic2Dot();
    void DeleteDynamic2();
    void DeleteDynamic2Page();

private:
    // The screen of the selected node and the program and zone of the
    // dynamic zone 2 being edited, when it is one of that screen's; false
    // (after refusing the request of that caption) otherwise.
    bool dynamic2Target(const QString& caption, int& screen, int& program, int& zone) const;
    // The selected row of the dynamic zone 2's page list (a position in its
    // "Area_lstfile") with the target of dynamic2Target; false without a
    // selected row (silently) or without that target.
    bool pageTarget(const QString& caption, int& page, int& screen, int& program, int& zone) const;

    TFrm_Main& m_window;
    TMainCommands& m_commands;
};

} // namespace kestrova
