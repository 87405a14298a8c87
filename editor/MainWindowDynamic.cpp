// The dynamic-zone commands of the main window: their controls (two tool
// buttons, two items of the " Setup" menu, the pop-up menu of the dynamic
// zone 2's page list and a button on each of the program and dynamic zone 2
// sheets) and their named operations, which the command plug-in carries out
// (maintenance/DynamicCommands.cpp).
#include "editor/MainWindowPlugins.h"

#include <QAction>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>

namespace kestrova {

void TFrm_Main::connectDynamicCommands()
{
    auto on = [this](QAction* a, void (TFrm_Main::*fn)()) {
        if (a)
            connect(a, &QAction::triggered, this, fn);
    };
    on(tnttlbtn_SendDynamic, &TFrm_Main::tnttlbtn_SendDynamicClick);
    on(tntmntm_DeleteAllDynamicZone, &TFrm_Main::tntmntm_DeleteAllDynamicZoneClick);
    on(tnttlbtn_Send_SetDyanmic2, &TFrm_Main::tnttlbtn_Send_SetDyanmic2Click);
    on(tntpopmntm_DeleteDY2, &TFrm_Main::tntpopmntm_DeleteDY2Click);
    on(tntpopmntm_UpdateCurrent, &TFrm_Main::tntpopmntm_UpdateCurrentClick);
    on(tntpopmntm_DeleteDY2CurrPage, &TFrm_Main::tntpopmntm_DeleteDY2CurrPageClick);

    // The buttons of the sheets.
    const std::pair<const char*, void (TFrm_Main::*)()> buttons[] = {
        {"tntbtn_Send_DynamicProgram", &TFrm_Main::tntbtn_Send_DynamicProgramClick},
        {"tntbtn_AreaDY2_SendDot", &TFrm_Main::tntbtn_AreaDY2_SendDotClick}};
    for (const auto& [name, fn] : buttons) {
        if (auto* b = findChild<QPushButton*>(QString::fromLatin1(name))) {
            b->setEnabled(true);
            connect(b, &QPushButton::clicked, this, fn);
        }
    }

    // The page list's pop-up menu.
    if (auto* pages = findChild<QListWidget*>(QStringLiteral("tntlstbox_AreaDY2_FileList"))) {
        pages->setContextMenuPolicy(Qt::CustomContextMenu);
        connect(pages, &QWidget::customContextMenuRequested, this, [this, pages](const QPoint& at) {
            tntpmn_DY2->popup(pages->viewport()->mapToGlobal(at));
        });
    }
}

void TFrm_Main::tntbtn_Send_DynamicProgramClick() { runPluginCommand(int(MainCommand::DynamicProgram)); }
void TFrm_Main::tnttlbtn_SendDynamicClick() { runPluginCommand(int(MainCommand::SendDynamic)); }
void TFrm_Main::tntmntm_DeleteAllDynamicZoneClick() { runPluginCommand(int(MainCommand::DeleteAllDynamic)); }
void TFrm_Main::tnttlbtn_Send_SetDyanmic2Click() { runPluginCommand(int(MainCommand::Dynamic2Properties)); }
void TFrm_Main::tntpopmntm_UpdateCurrentClick() { runPluginCommand(int(MainCommand::Dynamic2UpdatePage)); }
void TFrm_Main::tntbtn_AreaDY2_SendDotClick() { runPluginCommand(int(MainCommand::Dynamic2SendDot)); }
void TFrm_Main::tntpopmntm_DeleteDY2Click() { runPluginCommand(int(MainCommand::Dynamic2Delete)); }
void TFrm_Main::tntpopmntm_DeleteDY2CurrPageClick() { runPluginCommand(int(MainCommand::Dynamic2DeletePage)); }

} // namespace kestrova
