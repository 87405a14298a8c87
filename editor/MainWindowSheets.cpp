// The property sheets as far as the project tree drives them: a summary of
// the shown screen, program or zone on its sheet (the zone sheets also show
// their position and size fields, MainWindowGeometry.cpp). The editing
// controls of each sheet are built on these.
#include "editor/MainWindow.h"

#include "model/DocumentStore.h"
#include "model/Tables.h"
#include "model/Zones.h"

#include <QAction>
#include <QCoreApplication>
#include <QFormLayout>
#include <QGridLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QScrollArea>
#include <QStackedWidget>

namespace kestrova {

namespace {

QString ktr(const char* text) { return QCoreApplication::translate("Kestrova", text); }

const char* const kTextProperty = "kestrovaText";
const char* const kHintProperty = "kestrovaHint";

QString listEntry(const QStringList& table, int index)
{
    return index >= 0 && index < table.size() ? ktr(table[index].toUtf8().constData()) : QString::number(index);
}

} // namespace

// ---- the sheets -------------------------------------------------------------

void TFrm_Main::fillSummary(QWidget* page, const QList<QPair<QString, QString>>& rows)
{
    auto* summary = page->findChild<QWidget*>(page->objectName() + QStringLiteral("_Summary"));
    auto* form = summary ? qobject_cast<QFormLayout*>(summary->layout()) : nullptr;
    if (!form)
        return;
    while (form->rowCount() > 0)
        form->removeRow(0);
    for (const auto& [label, value] : rows) {
        auto* v = new QLabel(value, summary);
        v->setTextInteractionFlags(Qt::TextSelectableByMouse);
        form->addRow(label + QLatin1Char(':'), v);
    }
}

void TFrm_Main::ShowScreenProper(int screen, int program)
{
    Q_UNUSED(program);
    if (!m_store->isScreenValid(screen))
        return;
    const Json& s = m_store->screen(screen);
    PropertyPage->setCurrentIndex(1);
    const ControllerTypeMatch c = m_store->controllerOf(screen);
    fillSummary(PropertyPage->widget(1),
                {{ktr("Screen name"), jStr(s, "Screen_name")},
                 {ktr("Controller"), c.record.name()},
                 {ktr("Width"), QString::number(jInt(s, "Screen_Width"))},
                 {ktr("Height"), QString::number(jInt(s, "Screen_Height"))},
                 {ktr("Color"), listEntry(ColorTypeNameTable(), jInt(s, "Screen_color") - 1)},
                 {ktr("Communication"), listEntry(SendModeNameTable(), jInt(s, "Screen_SendMode"))},
                 {ktr("Address"), QString::number(jInt(s, "Com_address"))},
                 {ktr("Programs"), QString::number(m_store->programCount(screen))}});
    SetNavigation(screen, NodeKind::ScreenOnline);
}

void TFrm_Main::ShowProjectProper(int screen, int program, int showFlag)
{
    if (!m_store->isProgramValid(screen, program))
        return;
    const Json& p = m_store->program(screen, program);
    QString play;
    if (jInt(p, "Pro_length") == 0)
        play = ktr("Order Play") + QStringLiteral(" (%1)").arg(jInt(p, "Pro_times"));
    else
        play = ktr("Time Play") + QStringLiteral(" (%1 s)").arg(jInt(p, "Pro_length"));
    QString validity = ktr("Always");
    if (jInt(p, "Pro_playDay_Year") != 65535)
        validity = QStringLiteral("%1-%2-%3 .. %4-%5-%6")
                       .arg(jInt(p, "Pro_playDay_Year"))
                       .arg(jInt(p, "Pro_playDay_Month"), 2, 10, QLatin1Char('0'))
                       .arg(jInt(p, "Pro_playDay_Day"), 2, 10, QLatin1Char('0'))
                       .arg(jInt(p, "Pro_endDay_Year"))
                       .arg(jInt(p, "Pro_endDay_Month"), 2, 10, QLatin1Char('0'))
                       .arg(jInt(p, "Pro_endDay_Day"), 2, 10, QLatin1Char('0'));
    const int style = jInt(p, "Pro_showstyle");
    fillSummary(PropertyPage->widget(2),
                {{ktr("Program name"), jStr(p, "Pro_name")},
                 {ktr("Program type"), jInt(p, "Pro_Type") == 1 ? ktr("Graphic program") : ktr("Font program")},
                 {ktr("Kind"), style == 8 ? ktr("Shared Program") : style == 24 ? ktr("Dynamic") : ktr("Normal")},
                 {ktr("Zones"), QString::number(m_store->areaCount(screen, program))},
                 {ktr("Play mode"), play},
                 {ktr("Play aging"), validity}});
    if (showFlag == 1) {
        PropertyPage->setCurrentIndex(2);
        SetNavigation(screen, NodeKind::ProgramKind6);
        UpdateLockProgramButton(screen, program);
    }
}

void TFrm_Main::ShowAreaProper(int screen, int program, int zone, int file)
{
    if (!m_store->isAreaValid(screen, program, zone))
        return;
    SetNavigation(screen, NodeKind::ZoneFont);
    m_edit.screen = screen;
    m_edit.program = program;
    m_edit.zone = zone;
    m_edit.file = file;
    const Json& a = m_store->area(screen, program, zone);
    const int type = jInt(a, "Area_type");
    const int page = SheetInfo(SheetOfAreaType(type)).page;
    PropertyPage->setCurrentIndex(page);
    loadAreaGeometry(screen, program, zone);
    const AreaKindInfo info = AreaKind(type);
    QList<QPair<QString, QString>> rows{{ktr("Zone name"), jStr(a, "Area_Name")},
                                        {ktr("Kind"), ktr(info.namePrefix).remove(QLatin1Char('-')).trimmed()}};
    if (AreaHasFileList(type))
        rows << qMakePair(ktr("Files"), QString::number(jArr(a, "Area_lstfile").size()));
    fillSummary(PropertyPage->widget(page), rows);
}

void TFrm_Main::FillFrameColorLists()
{
    // The border pattern lists of the program sheet are filled with the sheet.
}

void TFrm_Main::InitCombFontList()
{
    // The font lists of the sensor zone sheets are filled with the sheets.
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
    tntmntm_SingleSend->setChecked(false);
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
        const char* hint = sendStyle >= 0 && sendStyle <= 2 ? hints[sendStyle][i] : "";
        buttons[i]->setProperty(kHintProperty, QString::fromLatin1(hint));
        buttons[i]->setToolTip(*hint ? ktr(hint) : QString());
    }
}

void TFrm_Main::UpdateLockScreenButton(int screen)
{
    const bool locked = m_store->isScreenValid(screen) && jBool(m_store->screen(screen), "Screen_LockScreen");
    const char* caption = locked ? "Unlock Screen" : "Lock Screen";
    tnttlbtn_Nonvolatile->setProperty(kTextProperty, QString::fromLatin1(caption));
    tnttlbtn_Nonvolatile->setProperty(kHintProperty, QString::fromLatin1(caption));
    tnttlbtn_Nonvolatile->setText(ktr(caption));
    tnttlbtn_Nonvolatile->setToolTip(ktr(caption));
}

void TFrm_Main::UpdateLockProgramButton(int screen, int program)
{
    const bool locked = m_store->isScreenValid(screen)
        && jStr(m_store->screen(screen), "Screen_LockProgram") == QStringLiteral("P%1").arg(program, 3, 10, QLatin1Char('0'));
    const char* caption = locked ? "Unlock Program" : "Lock Program";
    tntbtn_LockProgram->setProperty(kTextProperty, QString::fromLatin1(caption));
    if (auto* b = qobject_cast<QPushButton*>(tntbtn_LockProgram))
        b->setText(ktr(caption));
    tntbtn_LockProgram->setToolTip(ktr(caption));
}

} // namespace kestrova
