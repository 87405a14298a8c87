/*
 * Lets the operator choose which sensor zone kinds the main window offers, kept in a settings file
 * under the program folder and applied on OK. TntFormCreate reads the three switches into check
 * boxes; tntbtn_OKClick writes them back through SaveZoneOptions, shows or hides each tool button
 * and its menu item, refreshes the navigation for the selected project tree node and accepts.
 * Cancel rejects without writing anything.
 */
#include "maintenance/dialogs/AdvanceDialog.h"

#include "editor/MainWindow.h"
#include "editor/ProjectTree.h"
#include "editor/Prompt.h"
#include "model/DocumentStore.h"
#include "model/Settings.h"
#include "model/Translate.h"

#include <QAction>
#include <QCheckBox>
#include <QCoreApplication>
#include <QDir>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace kestrova {

TFrm_Advance::TFrm_Advance(TFrm_Main& owner)
    : TMaintenanceDialog(owner, "Frm_Advance", QT_TRANSLATE_NOOP("Kestrova", "Sensors Configurations"))
{
    // No minimize or maximize buttons in the title bar.
    setWindowFlag(Qt::WindowMinMaxButtonsHint, false);
    tntpgcntrl_Advance = new QTabWidget(this);
    tntpgcntrl_Advance->setObjectName(QStringLiteral("tntpgcntrl_Advance"));
    tntbsht_ScreenArea = new QWidget(tntpgcntrl_Advance);
    tntbsht_ScreenArea->setObjectName(QStringLiteral("tntbsht_ScreenArea"));
    tntpgcntrl_Advance->addTab(tntbsht_ScreenArea, QString());
    auto* boxes = new QVBoxLayout(tntbsht_ScreenArea);
    // Each pair holds the address of the member to fill, so one loop creates, names and lays out
    // the three boxes in the order temperature, humidity, noise.
    for (auto [box, name] : {std::pair{&tntchk_Temperature, "tntchk_Temperature"},
                             std::pair{&tntchk_Humidity, "tntchk_Humidity"}, std::pair{&tntchk_Noise, "tntchk_Noise"}}) {
        *box = new QCheckBox(tntbsht_ScreenArea);
        (*box)->setObjectName(QString::fromLatin1(name));
        boxes->addWidget(*box);
    }
    boxes->addStretch(1);
    // The noise box shows the stored switch but cannot be changed here, so OK writes back the
    // value it was loaded with.
    tntchk_Noise->setEnabled(false);
    tntbtn_OK = makeButton("tntbtn_OK");
    tntbtn_Cancel = makeButton("tntbtn_Cancel");
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(tntpgcntrl_Advance);
    layout->addLayout(buttonRow({tntbtn_OK, tntbtn_Cancel}));
    layout->setSizeConstraint(QLayout::SetFixedSize); // a fixed border, as the form has it
    // Width floor for the tab area; with the fixed-size layout the dialog is at least this wide.
    tntpgcntrl_Advance->setMinimumWidth(300);
    connect(tntbtn_OK, &QPushButton::clicked, this, [this] { tntbtn_OKClick(); });
    connect(tntbtn_Cancel, &QPushButton::clicked, this, [this] { tntbtn_CancelClick(); });
    TntFormCreate();
}

QDialog* TFrm_Advance::Create(TFrm_Main& owner, const DialogOpenRequest&, DialogPort&)
{
    return new TFrm_Advance(owner);
}

void TFrm_Advance::TntFormCreate()
{
    const SensorZoneOptions o = ReadSensorZoneOptions(mainWindow().programFolder());
    tntchk_Temperature->setChecked(o.temperature);
    tntchk_Humidity->setChecked(o.humidity);
    tntchk_Noise->setChecked(o.noise);
    translateForm();
}

void TFrm_Advance::retranslateUi()
{
    tntpgcntrl_Advance->setTabText(0, ktr("Zones Options"));
    tntchk_Temperature->setText(ktr("Temperature Zone"));
    tntchk_Humidity->setText(ktr("Humidity Zone"));
    tntchk_Noise->setText(ktr("Noise Zone"));
    tntbtn_OK->setText(ktr("OK"));
    tntbtn_Cancel->setText(ktr("Cancel"));
}

bool TFrm_Advance::SaveZoneOptions()
{
    SensorZoneOptions o;
    o.temperature = tntchk_Temperature->isChecked();
    o.humidity = tntchk_Humidity->isChecked();
    o.noise = tntchk_Noise->isChecked();
    QString error;
    // On success nothing is shown; on failure the message gives the settings file path in native
    // separators followed by the writer's error in parentheses.
    if (WriteSensorZoneOptions(mainWindow().programFolder(), o, &error))
        return true;
    prompt().message(this,
                     ktr("The settings file could not be written: %1")
                         .arg(QDir::toNativeSeparators(mainWindow().settingsFilePath()) + QStringLiteral(" (")
                              + error + QLatin1Char(')')),
                     Prompt::Icon::Warning);
    // The false return comes after the warning; tntbtn_OKClick goes on regardless.
    return false;
}

void TFrm_Advance::tntbtn_OKClick()
{
    TFrm_Main& main = mainWindow();
    // 1. The file; a failed write is told, the choice still applies to this run.
    SaveZoneOptions();
    // 2. The tool buttons, and each menu item like its button.
    const std::tuple<QCheckBox*, QAction*, QAction*> controls[] = {
        {tntchk_Temperature, main.tnttlbtn_Temperature, main.tntmntm_TemperatureArea},
        {tntchk_Humidity, main.tnttlbtn_Humidity, main.tntmntm_HumidityArea},
        {tntchk_Noise, main.tnttlbtn_Noise, main.tntmntm_NoiseArea}};
    for (const auto& [box, button, item] : controls) {
        button->setVisible(box->isChecked());
        // Each menu item takes its button's visible state, so the two never disagree.
        item->setVisible(button->isVisible());
    }
    // 3. The commands follow the selected node; with none selected there
    //    is nothing for them to follow.
    if (QTreeWidgetItem* node = main.projectTree()->currentItem())
        main.SetNavigation(main.NodeScreenIndex(node), nodeKind(node));
    // 4.
    accept();
}

void TFrm_Advance::tntbtn_CancelClick() { reject(); }

} // namespace kestrova
