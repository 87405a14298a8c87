#include "maintenance/dialogs/AdjustLightDialog.h"

#include "editor/MainWindow.h"
#include "link/Payloads.h"
#include "model/DocumentStore.h"

#include <QCoreApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QSlider>
#include <QStackedWidget>
#include <QStatusBar>
#include <QVBoxLayout>

namespace kestrova {

namespace {
QString ktr(const char* text) { return QCoreApplication::translate("Kestrova", text); }
} // namespace

namespace {

QString indexed(const char* stem, int row) { return QString::fromLatin1(stem) + QString::number(row + 1); }

QSlider* levelBar(QWidget* parent, const QString& name)
{
    auto* bar = new QSlider(Qt::Horizontal, parent);
    bar->setObjectName(name);
    bar->setRange(0, kBrightnessMaxLevel);
    bar->setPageStep(1);
    bar->setTickPosition(QSlider::TicksBelow);
    bar->setTickInterval(1);
    return bar;
}

} // namespace

Ttntfrm_AdjustLight::Ttntfrm_AdjustLight(TFrm_Main& owner)
    : TMaintenanceDialog(owner, "tntfrm_AdjustLight", QT_TRANSLATE_NOOP("Kestrova", "Brightness adjustment"))
{
    TntGroupBox1 = new QGroupBox(this);
    TntGroupBox1->setObjectName(QStringLiteral("TntGroupBox1"));
    tntradbtn_ManualLight = new QRadioButton(TntGroupBox1);
    tntradbtn_ManualLight->setObjectName(QStringLiteral("tntradbtn_ManualLight"));
    tntradbtn_TimerLight = new QRadioButton(TntGroupBox1);
    tntradbtn_TimerLight->setObjectName(QStringLiteral("tntradbtn_TimerLight"));
    tntradbtn_TimerLight->setChecked(true);
    auto* modes = new QHBoxLayout(TntGroupBox1);
    modes->addWidget(tntradbtn_ManualLight);
    modes->addWidget(tntradbtn_TimerLight);
    modes->addStretch(1);

    auto scaleLabels = [this](QWidget* parent, QGridLayout* grid, int row, int firstColumn, int span) {
        auto* dark = translatedLabel(QT_TRANSLATE_NOOP("Kestrova", "Dark(1) "), parent);
        auto* bright = translatedLabel(QT_TRANSLATE_NOOP("Kestrova", "Bright(16)"), parent);
        bright->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        grid->addWidget(dark, row, firstColumn);
        grid->addWidget(bright, row, firstColumn + span - 1);
    };

    tntpnl_Light = new QStackedWidget(this);
    tntpnl_Light->setObjectName(QStringLiteral("tntpnl_Light"));
    tntpnl_ManualLight = new QWidget;
    tntpnl_ManualLight->setObjectName(QStringLiteral("tntpnl_ManualLight"));
    auto* manual = new QGridLayout(tntpnl_ManualLight);
    tntrckbr_ManualLight = levelBar(tntpnl_ManualLight, QStringLiteral("tntrckbr_ManualLight"));
    scaleLabels(tntpnl_ManualLight, manual, 0, 0, 2);
    manual->addWidget(tntrckbr_ManualLight, 1, 0, 1, 2);
    manual->setRowStretch(2, 1);

    tntpnl_TimerLight = new QWidget;
    tntpnl_TimerLight->setObjectName(QStringLiteral("tntpnl_TimerLight"));
    auto* timed = new QGridLayout(tntpnl_TimerLight);
    scaleLabels(tntpnl_TimerLight, timed, 0, 4, 1);
    for (int r = 0; r < kBrightnessRows; ++r) {
        const size_t i = size_t(r);
        auto* box = new QCheckBox(tntpnl_TimerLight);
        box->setObjectName(indexed("tntchk_Timer", r));
        auto* hour = new QComboBox(tntpnl_TimerLight);
        hour->setObjectName(indexed("tntcombox_Timer_Hour", r));
        for (int h = 0; h < 24; ++h)
            hour->addItem(QStringLiteral("%1").arg(h, 2, 10, QLatin1Char('0')));
        hour->setMaxVisibleItems(24);
        auto* minute = new QComboBox(tntpnl_TimerLight);
        minute->setObjectName(indexed("tntcombox_Timer_Second", r));
        minute->addItems({QStringLiteral("00"), QStringLiteral("30")});
        auto* colon = new QLabel(QStringLiteral(":"), tntpnl_TimerLight);
        colon->setObjectName(indexed("tntlbl_Timer", r));
        auto* bar = levelBar(tntpnl_TimerLight, indexed("tntrckbr_TimerLight", r));
        for (QWidget* w : {static_cast<QWidget*>(hour), static_cast<QWidget*>(minute), static_cast<QWidget*>(colon),
                           static_cast<QWidget*>(bar)})
            w->setEnabled(false);
        timed->addWidget(box, r + 1, 0);
        timed->addWidget(hour, r + 1, 1);
        timed->addWidget(colon, r + 1, 2);
        timed->addWidget(minute, r + 1, 3);
        timed->addWidget(bar, r + 1, 4);
        tntchk_Timer[i] = box;
        tntcombox_Timer_Hour[i] = hour;
        tntcombox_Timer_Second[i] = minute;
        tntlbl_Timer[i] = colon;
        tntrckbr_TimerLight[i] = bar;
        connect(box, &QCheckBox::clicked, this, [this, r] { tntchk_TimerClick(r); });
        connect(hour, &QComboBox::currentIndexChanged, this, [this, r] { tntcombox_TimerChange(r); });
        connect(minute, &QComboBox::currentIndexChanged, this, [this, r] { tntcombox_TimerChange(r); });
        connect(bar, &QSlider::valueChanged, this, [this, r] { tntrckbr_TimerLightChange(r); });
    }
    timed->setColumnStretch(4, 1);
    timed->setColumnMinimumWidth(4, 220);
    tntpnl_Light->addWidget(tntpnl_ManualLight);
    tntpnl_Light->addWidget(tntpnl_TimerLight);
    tntpnl_Light->setCurrentWidget(tntpnl_TimerLight);

    tntbtn_AdjustLight = makeButton("tntbtn_AdjustLight");
    tntbtn_Cancel = makeButton("tntbtn_Cancel");

    rzstsbr_Devicelist = makeStatusBar("rzstsbr_Devicelist", "rzstspn_Status", rzstspn_Status);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(TntGroupBox1);
    layout->addWidget(tntpnl_Light);
    layout->addLayout(buttonRow({tntbtn_AdjustLight, tntbtn_Cancel}));
    layout->addWidget(rzstsbr_Devicelist);

    connect(tntradbtn_ManualLight, &QRadioButton::clicked, this, [this] { tntradbtn_ManualLightClick(); });
    connect(tntradbtn_TimerLight, &QRadioButton::clicked, this, [this] { tntradbtn_TimerLightClick(); });
    connect(tntrckbr_ManualLight, &QSlider::valueChanged, this, [this] { tntrckbr_ManualLightChange(); });
    connect(tntbtn_AdjustLight, &QPushButton::clicked, this, [this] { tntbtn_AdjustLightClick(); });
    connect(tntbtn_Cancel, &QPushButton::clicked, this, [this] { tntbtn_CancelClick(); });
    TntFormCreate();
}

void Ttntfrm_AdjustLight::TntFormCreate() { translateForm(); }

void Ttntfrm_AdjustLight::retranslateUi()
{
    TntGroupBox1->setTitle(QString());
    tntradbtn_ManualLight->setText(ktr("Manual adjustment"));
    tntradbtn_TimerLight->setText(ktr("Timer adjustment"));
    tntbtn_AdjustLight->setText(ktr("Setup"));
    tntbtn_Cancel->setText(ktr("Close"));
}

void Ttntfrm_AdjustLight::setStatusText(const QString& text) { rzstspn_Status->setText(text); }

void Ttntfrm_AdjustLight::TntFormShow()
{
    // Loading writes nothing back.
    const Json& s = screen();
    const int mode = ReadBrightnessMode(s);
    if (mode == kBrightnessManual || mode == kBrightnessTimed) {
        const QSignalBlocker a(tntradbtn_ManualLight);
        const QSignalBlocker b(tntradbtn_TimerLight);
        (mode == kBrightnessManual ? tntradbtn_ManualLight : tntradbtn_TimerLight)->setChecked(true);
        tntpnl_Light->setCurrentWidget(mode == kBrightnessManual ? tntpnl_ManualLight : tntpnl_TimerLight);
    }
    {
        const QSignalBlocker quiet(tntrckbr_ManualLight);
        tntrckbr_ManualLight->setValue(jInt(s, "Screen_Light"));
    }
    const BrightnessRows rows = ReadBrightnessRows(s);
    for (int r = 0; r < kBrightnessRows; ++r) {
        const size_t i = size_t(r);
        const BrightnessRow& row = rows[i];
        const QSignalBlocker a(tntchk_Timer[i]);
        const QSignalBlocker b(tntcombox_Timer_Hour[i]);
        const QSignalBlocker c(tntcombox_Timer_Second[i]);
        const QSignalBlocker d(tntrckbr_TimerLight[i]);
        tntchk_Timer[i]->setChecked(row.use);
        EnableLightRow(row.use, tntcombox_Timer_Hour[i], tntrckbr_TimerLight[i], tntlbl_Timer[i],
                       tntcombox_Timer_Second[i]);
        tntcombox_Timer_Hour[i]->setCurrentIndex(row.hour);
        tntcombox_Timer_Second[i]->setCurrentIndex(row.half);
        tntrckbr_TimerLight[i]->setValue(row.level);
    }
}

void Ttntfrm_AdjustLight::EnableLightRow(bool enabled, QComboBox* hour, QSlider* level, QLabel* colon,
                                         QComboBox* minute)
{
    hour->setEnabled(enabled);
    level->setEnabled(enabled);
    colon->setEnabled(enabled);
    minute->setEnabled(enabled);
}

BrightnessRow Ttntfrm_AdjustLight::shownRow(int row) const
{
    const size_t i = size_t(row);
    BrightnessRow r;
    r.use = tntchk_Timer[i]->isChecked();
    r.hour = std::max(0, tntcombox_Timer_Hour[i]->currentIndex());
    r.half = std::max(0, tntcombox_Timer_Second[i]->currentIndex());
    r.level = tntrckbr_TimerLight[i]->value();
    return r;
}

void Ttntfrm_AdjustLight::storeRow(int row)
{
    const BrightnessRow value = shownRow(row);
    editScreen([row, value](Json& s) { WriteBrightnessRow(s, row, value); });
}

void Ttntfrm_AdjustLight::tntradbtn_ManualLightClick()
{
    tntpnl_Light->setCurrentWidget(tntpnl_ManualLight);
    storeKey("Screen_AdjustLightMode", kBrightnessManual);
}

void Ttntfrm_AdjustLight::tntradbtn_TimerLightClick()
{
    tntpnl_Light->setCurrentWidget(tntpnl_TimerLight);
    storeKey("Screen_AdjustLightMode", kBrightnessTimed);
}

void Ttntfrm_AdjustLight::tntrckbr_ManualLightChange() { storeKey("Screen_Light", tntrckbr_ManualLight->value()); }

void Ttntfrm_AdjustLight::tntchk_TimerClick(int row)
{
    const size_t i = size_t(row);
    EnableLightRow(tntchk_Timer[i]->isChecked(), tntcombox_Timer_Hour[i], tntrckbr_TimerLight[i], tntlbl_Timer[i],
                   tntcombox_Timer_Second[i]);
    storeRow(row);
}

void Ttntfrm_AdjustLight::tntcombox_TimerChange(int row)
{
    const BrightnessRow value = shownRow(row);
    storeKey(BrightnessTimeKey(row), toStd(BrightnessTimeText(value.hour, value.half)));
}

void Ttntfrm_AdjustLight::tntrckbr_TimerLightChange(int row)
{
    storeKey(BrightnessValueKey(row), tntrckbr_TimerLight[size_t(row)]->value());
}

void Ttntfrm_AdjustLight::tntbtn_AdjustLightClick()
{
    const Json screens = store().screenList();
    const int index = ScreenIndex;
    CommandRequest r;
    r.commandId = CommandId::Brightness;
    r.caption = ktr("Send brightness adjustment command");
    r.build = [screens, index](CommandPayload& out, QString* error) {
        return BuildBrightnessCmd(screens, index, out, error);
    };
    sendCommand(r);
}

void Ttntfrm_AdjustLight::tntbtn_CancelClick() { close(); }

QDialog* Ttntfrm_AdjustLight::Create(TFrm_Main& owner, const DialogOpenRequest& request, DialogPort& port)
{
    auto* d = new Ttntfrm_AdjustLight(owner);
    d->ScreenIndex = request.screenIndex;
    port.setStatusText = [d](const QString& text) { d->setStatusText(text); };
    return d;
}

} // namespace kestrova
