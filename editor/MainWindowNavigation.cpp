// Enabling of the creation, file and command controls for the node selected
// in the project tree.
#include "editor/MainWindow.h"

#include "editor/Navigation.h"
#include "model/DocumentStore.h"

#include <QAction>
#include <QWidget>

namespace kestrova {

// Only program and zone nodes on a valid screen look up the controller record. Every other kind,
// or an invalid screen, passes a null record, so computeNavigation decides from the kind alone.
void TFrm_Main::SetNavigation(int screenIndex, int kind)
{
    const NavClass cls = navClassOf(kind);
    ControllerTypeMatch match;
    const Json* record = nullptr;
    if ((cls == NavClass::Program || cls == NavClass::Zone) && m_store->isScreenValid(screenIndex)) {
        match = m_store->controllerOf(screenIndex);
        // The pointer aims into the local match, which lives until the function returns, so it
        // stays valid through the computeNavigation call below.
        record = &match.record.json();
    }
    applyNavigation(computeNavigation(kind, record));
}

void TFrm_Main::applyNavigation(const NavigationState& s)
{
    // 1.-2.
    tnttlbtn_NormalProgram->setEnabled(s.normalProgram);
    tntmntm_AddProgram_Normal->setEnabled(s.normalProgram);
    tntpopmntm_AddProgram_Normal->setEnabled(s.normalProgram);
    tnttlbtn_SharedProgram->setEnabled(s.sharedProgram);
    tntmntm_AddProgram_Shared->setEnabled(s.sharedProgram);
    tntmntm_SharedProgram->setEnabled(s.sharedProgram);
    // 3.-4.
    tnttlbtn_PhotoText->setEnabled(s.photoText);
    // The menu item copies the button's resulting state rather than reading s.photoText again, so
    // the two always agree. The font pair below works the same way.
    tntmntm_BmpTextArea->setEnabled(tnttlbtn_PhotoText->isEnabled());
    tnttlbtn_Font->setEnabled(s.font);
    tntmntm_FontArea->setEnabled(tnttlbtn_Font->isEnabled());
    // 5.-7. The sensor buttons only while they are shown.
    const std::tuple<QAction*, QAction*, bool> sensors[] = {
        {tnttlbtn_Temperature, tntmntm_TemperatureArea, s.temperature},
        {tnttlbtn_Humidity, tntmntm_HumidityArea, s.humidity},
        {tnttlbtn_Noise, tntmntm_NoiseArea, s.noise}};
    for (const auto& [button, item, on] : sensors) {
        // A hidden sensor button keeps the enabled state it had, and so does its menu item, since
        // the item is only set from the button.
        if (!button->isVisible())
            continue;
        button->setEnabled(on);
        item->setEnabled(button->isEnabled());
    }
    // 8.-9. The dynamic zones.
    if (s.dynamic1) {
        // dynamic1 and dynamic2 are optional. When one is empty, its whole group of controls keeps
        // its current state.
        tnttlbtn_Area_Dynamic->setEnabled(*s.dynamic1);
        for (QAction* a : {tntmntm_DynamicZone, tnttlbtn_SendDynamic, tntmntm_DeleteAllDynamicZone})
            a->setEnabled(tnttlbtn_Area_Dynamic->isEnabled());
    }
    if (s.dynamic2) {
        tnttlbtn_Area_Dynamic2->setEnabled(*s.dynamic2);
        for (QAction* a : {tnttlbtn_Send_SetDyanmic2, tntpopmntm_DeleteDY2})
            a->setEnabled(tnttlbtn_Area_Dynamic2->isEnabled());
    }
    // 10. The controller commands.
    if (s.screenCommands)
        EnableScreenCommands(*s.screenCommands);
    // Like screenCommands, this is optional. An empty value leaves the encryption item as it was.
    if (s.screenEncryption)
        tntmntm_ScreenEncryption->setEnabled(*s.screenEncryption);
    // 11.-12.
    tnttlbtn_Delete->setEnabled(s.deleteObject);
    tntmntm_DeleteObject->setEnabled(tnttlbtn_Delete->isEnabled());
    tnttlbtn_Programs_Up->setEnabled(s.moveProgram);
    tnttlbtn_Programs_Down->setEnabled(s.moveProgram);
    // 13.-14. The program files.
    tntmntm_OpenProject->setEnabled(s.programFiles);
    tntmntm_SaveProject->setEnabled(s.programFiles);
    // New and NewProgramFile copy Open, OpenProgram copies Save, and SaveProgram copies Open. Open
    // and Save both took s.programFiles, so all six end up with that value.
    tntmntm_NewProject->setEnabled(tntmntm_OpenProject->isEnabled());
    tnttlbtn_NewProgramFile->setEnabled(tntmntm_OpenProject->isEnabled());
    tnttlbtn_OpenProgram->setEnabled(tntmntm_SaveProject->isEnabled());
    tnttlbtn_SaveProgram->setEnabled(tntmntm_OpenProject->isEnabled());
    // 15. The voice panels.
    if (s.soundPanels) {
        // This sets visibility, not the enabled state. An empty soundPanels leaves both panels as
        // they are.
        tntpnl_TWSound->setVisible(*s.soundPanels);
        tntpnl_DySound->setVisible(*s.soundPanels);
    }
}

void TFrm_Main::tntpmn_PreviewPopup()
{
    const int k = nodeKind(TntTree_Project->currentItem());
    // The preview-effect item is enabled only when the current tree node is a program or a zone.
    tntmntm_Preview_Stunt->setEnabled(isProgramKind(k) || isZoneKind(k));
}

} // namespace kestrova
