#pragma once
// The two panels of a brightness setting, one over the other: the manual
// level bar, and the four timed rows (a box, an hour list "00".."23", a
// minute list "00"/"30", a ":" label and a level bar 0..15), each row
// enabled as its box is ticked. The brightness dialog and the cluster
// command settings each show them; what a change stores is theirs.
#include "model/BrightnessRules.h"

#include <array>
#include <functional>

class QCheckBox;
class QComboBox;
class QLabel;
class QSlider;
class QStackedWidget;
class QWidget;

namespace kestrova {

class TBrightnessPanels {
public:
    // Makes a translated label (the form translates it again when its language changes).
    using LabelMaker = std::function<QLabel*(const char* text, QWidget* parent)>;
    // Makes the panels and their named controls in parent; the timed panel is in front.
    TBrightnessPanels(QWidget* parent, const LabelMaker& translatedLabel);

    // Called after the operator changed a control.
    std::function<void()> manualChanged;            // the manual level bar
    std::function<void(int row)> rowClicked;        // a row's box
    std::function<void(int row)> timeChanged;       // a row's hour or minute list
    std::function<void(int row)> levelChanged;      // a row's level bar

    // Brings the manual or the timed panel to the front.
    void showPanel(bool manual);
    // `EnableLightRow`: a row's two lists, its label and its level bar.
    void enableRow(int row, bool enabled);
    BrightnessRow shownRow(int row) const;
    // Shows a row (its box, its lists, its bar) without running the change handling.
    void showRow(int row, const BrightnessRow& value);
    void showManualLevel(int level);

    QStackedWidget* tntpnl_Light = nullptr;
    QWidget* tntpnl_ManualLight = nullptr;
    QWidget* tntpnl_TimerLight = nullptr;
    QSlider* tntrckbr_ManualLight = nullptr;
    std::array<QCheckBox*, kBrightnessRows> tntchk_Timer{};
    std::array<QComboBox*, kBrightnessRows> tntcombox_Timer_Hour{};
    std::array<QComboBox*, kBrightnessRows> tntcombox_Timer_Second{};
    std::array<QLabel*, kBrightnessRows> tntlbl_Timer{};
    std::array<QSlider*, kBrightnessRows> tntrckbr_TimerLight{};
};

} // namespace kestrova
