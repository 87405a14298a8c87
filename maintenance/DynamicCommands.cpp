/*
 * Sends dynamic-zone commands for one screen through TMainCommands::RunPattern. Each command first
 * picks and checks its target: the tree's screen, and for dynamic zone 2 commands the zone in the
 * edit context. Page commands also need the page list's selected row. The command then fills a
 * CommandRequest whose build callback makes the payload when the pattern calls it; builders that
 * convert data report through takeResult.
 */
#include "maintenance/DynamicCommands.h"

#include "convert/DynamicData.h"
#include "editor/MainWindow.h"
#include "editor/Prompt.h"
#include "maintenance/MainCommands.h"
#include "model/DocumentStore.h"
#include "model/Translate.h"

#include <QCoreApplication>
#include <QListWidget>

namespace kestrova {

namespace {

// The bytes of a conversion as a payload builder hands them over.
bool takeResult(const ConvertResult& r, CommandPayload& out, QString* error)
{
    // Cleared first, so a failed conversion hands over an empty payload rather than a stale one.
    out.clear();
    if (!r.ok) {
        // The reason is passed on only when the caller gave a non-null pointer.
        if (error)
            *error = r.reason;
        return false;
    }
    out = r.bytes;
    return true;
}

// The "Area_type" value that the checks below take as a dynamic zone 2.
constexpr int kDynamic2AreaType = 7;

} // namespace

TDynamicCommands::TDynamicCommands(TFrm_Main& window, TMainCommands& commands)
    : m_window(window), m_commands(commands)
{
}

bool TDynamicCommands::dynamic2Target(const QString& caption, int& screen, int& program, int& zone) const
{
    screen = m_commands.TargetScreen();
    if (m_commands.refuseWithoutScreen(screen, caption))
        return false;
    const DocumentStore& store = m_window.store();
    const EditContext& edit = m_window.editContext();
    // All three must hold: the edited zone is on the same screen, exists in the store and has the
    // dynamic zone 2 type. For example, editing a zone of screen 2 while the tree selects screen 3
    // is refused with the message below.
    if (edit.screen == screen && store.isAreaValid(edit.screen, edit.program, edit.zone)
        && jInt(store.area(edit.screen, edit.program, edit.zone), "Area_type") == kDynamic2AreaType) {
        program = edit.program;
        zone = edit.zone;
        return true;
    }
    m_commands.refuse(caption, ktr("Please select a Class 2 dynamic area of this screen first."));
    return false;
}

bool TDynamicCommands::pageTarget(const QString& caption, int& page, int& screen, int& program, int& zone) const
{
    // Looked up by object name on each call; a missing widget counts as no row.
    const auto* list = m_window.findChild<QListWidget*>(QStringLiteral("tntlstbox_AreaDY2_FileList"));
    // The row is tested before dynamic2Target runs, so a missing row ends the command without the
    // refusal message dynamic2Target would show.
    page = list ? list->currentRow() : -1;
    // No page row chosen: nothing to do, nothing to say.
    return page >= 0 && dynamic2Target(caption, screen, program, zone);
}

void TDynamicCommands::SendDynamicProgram()
{
    const QString caption = ktr("Send program data");
    // A negative index means the send does not go ahead.
    const int screen = m_commands.CheckProgramSend(caption);
    if (screen < 0)
        return;
    // The send task converts the ticked dynamic programs that have zones.
    CommandRequest r;
    r.commandId = CommandId::ProgramSend;
    r.sendKind = SendKind::DynamicPrograms;
    r.caption = caption;
    r.steps = CommandRequest::Steps::NoSendingText;
    r.build = [](CommandPayload& out, QString*) {
        out.clear();
        return true;
    };
    m_commands.RunPattern(screen, r);
}

void TDynamicCommands::SendDynamicAreaData(bool deleteAll)
{
    const int screen = m_commands.TargetScreen();
    const QString caption = ktr("Send dynamci area data");
    // Only the overlap check runs here; no dynamic zone 2 needs to be edited.
    if (m_commands.refuseOverlap(screen, caption))
        return;
    const DocumentStore& store = m_window.store();
    CommandRequest r;
    r.commandId = CommandId::DynamicAreaData;
    r.sendKind = SendKind::Program;
    r.caption = caption;
    r.steps = CommandRequest::Steps::Quiet;
    // The store is captured by reference, so the payload reflects the store when build is called,
    // not when the command was chosen.
    r.build = [&store, screen, deleteAll](CommandPayload& out, QString* error) {
        return takeResult(BuildDynamicAreaData(store, screen, deleteAll), out, error);
    };
    m_commands.RunPattern(screen, r);
}

void TDynamicCommands::SetDynamic2Properties()
{
    const QString caption = ktr("Set the class 2 dynamic area properties");
    int screen = -1, program = -1, zone = -1;
    if (!dynamic2Target(caption, screen, program, zone))
        return;
    // Copies taken now, so the payload comes from the records as they were when the command
    // started, even if the document is edited before build runs.
    const Json programs = m_window.store().programList(screen);
    const Json screenRecord = m_window.store().screen(screen);
    CommandRequest r;
    r.commandId = CommandId::DynamicArea2;
    r.caption = caption;
    r.build = [programs, screenRecord, program, zone](CommandPayload& out, QString* error) {
        return BuildDynamicArea2Cmd(programs, screenRecord, program, zone, out, error);
    };
    m_commands.RunPattern(screen, r);
}

void TDynamicCommands::UpdateCurrentPage()
{
    const QString caption = ktr("Update the Class 2 dynamic area of this page data");
    int page = -1, screen = -1, program = -1, zone = -1;
    if (!pageTarget(caption, page, screen, program, zone))
        return;
    const Json programs = m_window.store().programList(screen);
    const QString folder = m_window.programFolder();
    CommandRequest r;
    r.commandId = CommandId::DynamicArea2PageData;
    r.caption = caption;
    // page is the list row, used as a position in the zone's "Area_lstfile".
    r.build = [programs, program, zone, page, folder](CommandPayload& out, QString* error) {
        return takeResult(BuildDynamicArea2PageData(programs, program, zone, page, folder), out, error);
    };
    m_commands.RunPattern(screen, r);
}

void TDynamicCommands::UpdateDynamic2Dot()
{
    const QString caption = ktr("Update dynamic information");
    int screen = -1, program = -1, zone = -1;
    if (!dynamic2Target(caption, screen, program, zone))
        return;
    const DocumentStore& store = m_window.store();
    // The picture is the zone's first entry.
    if (jArr(store.area(screen, program, zone), "Area_lstfile").empty()) {
        m_commands.refuse(caption, ktr("Please choose a picture for the Class 2 dynamic area first."));
        return;
    }
    const Json programs = store.programList(screen);
    const Json screenRecord = store.screen(screen);
    const QString folder = m_window.programFolder();
    CommandRequest r;
    r.commandId = CommandId::DynamicArea2DotData;
    r.caption = caption;
    r.build = [programs, screenRecord, program, zone, folder](CommandPayload& out, QString* error) {
        // The 0 selects that first entry.
        return takeResult(BuildDynamicArea2DotData(programs, screenRecord, program, zone, 0, folder), out, error);
    };
    m_commands.RunPattern(screen, r);
}

void TDynamicCommands::DeleteDynamic2()
{
    // Unlike the other dynamic zone 2 commands, no edited zone is required; the builder takes no
    // program, zone or page.
    const int screen = m_commands.TargetScreen();
    const QString caption = ktr("Delete the Class 2 dynamic area");
    if (m_commands.refuseOverlap(screen, caption))
        return;
    CommandRequest r;
    r.commandId = CommandId::DeleteDynamicArea2;
    r.caption = caption;
    r.steps = CommandRequest::Steps::Quiet;
    r.build = [](CommandPayload& out, QString* error) { return BuildDeleteDynamicArea2Cmd(out, error); };
    m_commands.RunPattern(screen, r);
}

void TDynamicCommands::DeleteDynamic2Page()
{
    const QString caption = ktr("Delete screen the Class 2 dynamic area this page data");
    int page = -1, screen = -1, program = -1, zone = -1;
    if (!pageTarget(caption, page, screen, program, zone))
        return;
    CommandRequest r;
    r.commandId = CommandId::DeleteDynamicArea2Page;
    r.caption = caption;
    // Only the page row reaches the builder.
    r.build = [page](CommandPayload& out, QString* error) {
        return BuildDeleteDynamicArea2PageCmd(page, out, error);
    };
    m_commands.RunPattern(screen, r);
}

} // namespace kestrova
