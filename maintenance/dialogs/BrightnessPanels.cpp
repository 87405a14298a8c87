/*
 * Builds the stacked brightness panels, a manual level bar and kBrightnessRows timed rows, and
 * relays the operator's changes through optional callbacks that the caller fills. Each control's
 * signal is connected with tntpnl_Light as context and calls its callback only when it is set. The
 * show methods fill controls under QSignalBlocker, so filling never reaches those callbacks.
 * shownRow reads a row back as list indexes and a slider value.
 */
#include "maintenance/dialogs/BrightnessPanels.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QSignalBlocker>
#include <QSlider>
#include <QStackedWidget>

#include <algorithm>

namespace kestrova {

namespace {

// Control names are numbered from 1: row 0 of tntchk_Timer becomes tntchk_Timer1.
QString indexed(const char* stem, int row) { return QString::fromLatin1(stem) + QString::number(row + 1); }

QSlider* levelBar(QWidget* parent, const QString& name)
{
    auto* bar = new QSlider(Qt::Horizontal, parent);
    bar->setObjectName(name);
    // Range 0..kBrightnessMaxLevel with one tick and one page step per level, so a click beside
    // the handle moves one level.
    bar->setRange(0, kBrightnessMaxLevel);
    bar->setPageStep(1);
    bar->setTickPosition(QSlider::TicksBelow);
    bar->setTickInterval(1);
    return bar;
}

} // namespace

TBrightnessPanels::TBrightnessPanels(QWidget* parent, const LabelMaker& translatedLabel)
{
    // Puts the dark label in firstColumn and the bright one in firstColumn + span - 1; with span 1
    // both share one cell and are told apart only by the bright label's right alignment.
    auto scaleLabels = [&translatedLabel](QWidget* panel, QGridLayout* grid, int row, int firstColumn, int span) {
        auto* dark = translatedLabel(QT_TRANSLATE_NOOP("Kestrova", "Dark(1) "), panel);
        auto* bright = translatedLabel(QT_TRANSLATE_NOOP("Kestrova", "Bright(16)"), panel);
        bright->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        grid->addWidget(dark, row, firstColumn);
        grid->addWidget(bright, row, firstColumn + span - 1);
    };

    tntpnl_Light = new QStackedWidget(parent);
    tntpnl_Light->setObjectName(QStringLiteral("tntpnl_Light"));
    tntpnl_ManualLight = new QWidget;
    tntpnl_ManualLight->setObjectName(QStringLiteral("tntpnl_ManualLight"));
    auto* manual = new QGridLayout(tntpnl_ManualLight);
    tntrckbr_ManualLight = levelBar(tntpnl_ManualLight, QStringLiteral("tntrckbr_ManualLight"));
    scaleLabels(tntpnl_ManualLight, manual, 0, 0, 2);
    manual->addWidget(tntrckbr_ManualLight, 1, 0, 1, 2);
    manual->setRowStretch(2, 1);
    // valueChanged also fires on setValue, which is why showManualLevel blocks this slider's
    // signals.
    QObject::connect(tntrckbr_ManualLight, &QSlider::valueChanged, tntpnl_Light, [this] {
        if (manualChanged)
            manualChanged();
    });

    tntpnl_TimerLight = new QWidget;
    tntpnl_TimerLight->setObjectName(QStringLiteral("tntpnl_TimerLight"));
    auto* timed = new QGridLayout(tntpnl_TimerLight);
    scaleLabels(tntpnl_TimerLight, timed, 0, 4, 1);
    // Grid row r + 1 holds row r, because grid row 0 holds the scale labels above the level
    // column.
    for (int r = 0; r < kBrightnessRows; ++r) {
        const size_t i = size_t(r);
        auto* box = new QCheckBox(tntpnl_TimerLight);
        box->setObjectName(indexed("tntchk_Timer", r));
        auto* hour = new QComboBox(tntpnl_TimerLight);
        hour->setObjectName(indexed("tntcombox_Timer_Hour", r));
        // The list index equals the hour, and the minute list's index 0 or 1 is the half flag;
        // shownRow and showRow rely on that.
        for (int h = 0; h < 24; ++h)
            hour->addItem(QStringLiteral("%1").arg(h, 2, 10, QLatin1Char('0')));
        hour->setMaxVisibleItems(24);
        auto* minute = new QComboBox(tntpnl_TimerLight);
        minute->setObjectName(indexed("tntcombox_Timer_Second", r));
        minute->addItems({QStringLiteral("00"), QStringLiteral("30")});
        auto* colon = new QLabel(QStringLiteral(":"), tntpnl_TimerLight);
        colon->setObjectName(indexed("tntlbl_Timer", r));
        auto* bar = levelBar(tntpnl_TimerLight, indexed("tntrckbr_TimerLight", r));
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
        // Rows start disabled to match their unticked box.
        enableRow(r, false);
        QObject::connect(box, &QCheckBox::clicked, tntpnl_Light, [this, r] {
            if (rowClicked)
                rowClicked(r);
        });
        // Both lists report through timeChanged, since the stored time is made from the two
        // together.
        for (QComboBox* list : {hour, minute})
            QObject::connect(list, &QComboBox::currentIndexChanged, tntpnl_Light, [this, r] {
                if (timeChanged)
                    timeChanged(r);
            });
        QObject::connect(bar, &QSlider::valueChanged, tntpnl_Light, [this, r] {
            if (levelChanged)
                levelChanged(r);
        });
    }
    timed->setColumnStretch(4, 1);
    timed->setColumnMinimumWidth(4, 220);
    tntpnl_Light->addWidget(tntpnl_ManualLight);
    tntpnl_Light->addWidget(tntpnl_TimerLight);
    tntpnl_Light->setCurrentWidget(tntpnl_TimerLight);
}

void TBrightnessPanels::showPanel(bool manual)
{
    tntpnl_Light->setCurrentWidget(manual ? tntpnl_ManualLight : tntpnl_TimerLight);
}

void TBrightnessPanels::enableRow(int row, bool enabled)
{
    const size_t i = size_t(row);
    tntcombox_Timer_Hour[i]->setEnabled(enabled);
    tntrckbr_TimerLight[i]->setEnabled(enabled);
    tntlbl_Timer[i]->setEnabled(enabled);
    tntcombox_Timer_Second[i]->setEnabled(enabled);
}

BrightnessRow TBrightnessPanels::shownRow(int row) const
{
    const size_t i = size_t(row);
    BrightnessRow r;
    r.use = tntchk_Timer[i]->isChecked();
    // currentIndex is -1 when a list has no current item; it is read as 0.
    r.hour = std::max(0, tntcombox_Timer_Hour[i]->currentIndex());
    r.half = std::max(0, tntcombox_Timer_Second[i]->currentIndex());
    r.level = tntrckbr_TimerLight[i]->value();
    return r;
}

void TBrightnessPanels::showRow(int row, const BrightnessRow& value)
{
    const size_t i = size_t(row);
    const QSignalBlocker a(tntchk_Timer[i]);
    const QSignalBlocker b(tntcombox_Timer_Hour[i]);
    const QSignalBlocker c(tntcombox_Timer_Second[i]);
    const QSignalBlocker d(tntrckbr_TimerLight[i]);
    tntchk_Timer[i]->setChecked(value.use);
    // enableRow is called directly because setChecked does not emit clicked, so rowClicked would
    // not run here.
    enableRow(row, value.use);
    // The blockers stay in scope to the end, so the index and value changes below reach no
    // callback.
    tntcombox_Timer_Hour[i]->setCurrentIndex(value.hour);
    tntcombox_Timer_Second[i]->setCurrentIndex(value.half);
    tntrckbr_TimerLight[i]->setValue(value.level);
}

void TBrightnessPanels::showManualLevel(int level)
{
    const QSignalBlocker quiet(tntrckbr_ManualLight);
    tntrckbr_ManualLight->setValue(level);
}

} // namespace kestrova
