#pragma once
// The boot countdown: a small borderless modal box centred on the main
// window that counts down the seconds a controller takes to restart after a
// firmware write. The operator cannot close it; it closes itself one tick
// after the count reached 0.
#include <QDialog>
#include <QString>

class QLabel;
class QTimer;

namespace kestrova {

class TFrm_Main;

class TFrm_SecondDelay : public QDialog {
    Q_OBJECT
public:
    explicit TFrm_SecondDelay(QWidget* owner);

    int RemainingSeconds = 0;
    QString DelayText; // "%d" takes the seconds

    void FormShow();
    void tm_DelayTimer();

    QLabel* tntlbl_Sleep = nullptr;
    QTimer* tm_Delay = nullptr;

    // The text shown for a count: DelayText with the count in place of "%d".
    static QString FormatDelayText(const QString& text, int seconds);
    // The tick of the countdown, 1000 ms; tests make it shorter.
    static void setTickInterval(int ms);
    static int tickInterval();

protected:
    void showEvent(QShowEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;

public Q_SLOTS:
    void reject() override;

private:
    void showCount();
    bool m_finished = false;
};

// ShowSecondDelay of the main window: shows the countdown for seconds with
// the text and returns when it has closed.
void ShowSecondDelay(TFrm_Main& window, int seconds, const QString& text);

} // namespace kestrova
