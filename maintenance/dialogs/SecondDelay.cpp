/*
 * Shows a borderless modal countdown. ShowSecondDelay sets the count, text and tick, centres the
 * box on the main window, starts the timer and runs exec. Each tick shows the count, then lowers
 * it. The tick after it reaches 0 stops the timer, sets m_finished and accepts. Close requests,
 * Escape and reject do nothing until m_finished is set.
 */
#include "maintenance/dialogs/SecondDelay.h"

#include "editor/MainWindow.h"

#include <QCloseEvent>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QPalette>
#include <QTimer>
#include <QVBoxLayout>

namespace kestrova {

namespace {
// One tick length is shared by every box; setTickInterval turns a non-positive value into 1000.
int g_tickInterval = 1000;
} // namespace

void TFrm_SecondDelay::setTickInterval(int ms) { g_tickInterval = ms > 0 ? ms : 1000; }
int TFrm_SecondDelay::tickInterval() { return g_tickInterval; }

TFrm_SecondDelay::TFrm_SecondDelay(QWidget* owner)
    : QDialog(owner, Qt::Dialog | Qt::FramelessWindowHint)
{
    setObjectName(QStringLiteral("Frm_SecondDelay"));
    setModal(true);
    auto* panel = new QFrame(this);
    panel->setObjectName(QStringLiteral("pnl_Delay"));
    panel->setFrameShape(QFrame::Box);
    tntlbl_Sleep = new QLabel(panel);
    tntlbl_Sleep->setObjectName(QStringLiteral("tntlbl_Sleep"));
    tntlbl_Sleep->setAlignment(Qt::AlignCenter);
    QFont f = tntlbl_Sleep->font();
    f.setBold(true);
    f.setPointSize(f.pointSize() + 2);
    tntlbl_Sleep->setFont(f);
    QPalette p = tntlbl_Sleep->palette();
    p.setColor(QPalette::WindowText, Qt::blue);
    tntlbl_Sleep->setPalette(p);
    auto* inner = new QVBoxLayout(panel);
    inner->addWidget(tntlbl_Sleep);
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(panel);
    setFixedSize(360, 90);
    tm_Delay = new QTimer(this);
    tm_Delay->setObjectName(QStringLiteral("tm_Delay"));
    connect(tm_Delay, &QTimer::timeout, this, [this] { tm_DelayTimer(); });
}

QString TFrm_SecondDelay::FormatDelayText(const QString& text, int seconds)
{
    QString shown = text;
    // Only the first "%d" is replaced: "Wait %d s" with 5 gives "Wait 5 s", and a text without
    // "%d" is shown unchanged.
    const qsizetype at = shown.indexOf(QLatin1String("%d"));
    if (at >= 0)
        shown.replace(at, 2, QString::number(seconds));
    return shown;
}

void TFrm_SecondDelay::showCount() { tntlbl_Sleep->setText(FormatDelayText(DelayText, RemainingSeconds)); }

void TFrm_SecondDelay::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    // Shows the starting count as soon as the box appears, before the first tick.
    FormShow();
}

void TFrm_SecondDelay::FormShow() { showCount(); }

void TFrm_SecondDelay::tm_DelayTimer()
{
    // Trace with 2 seconds: on show the label reads 2; tick 1 shows 2 and lowers to 1; tick 2
    // shows 1 and lowers to 0; tick 3 closes. The label never reads 0.
    if (RemainingSeconds == 0) {
        tm_Delay->stop();
        m_finished = true;
        accept();
        return;
    }
    showCount();
    --RemainingSeconds;
}

void TFrm_SecondDelay::closeEvent(QCloseEvent* e)
{
    // The system close command does not close the box; only the count does.
    if (!m_finished)
        e->ignore();
    else
        QDialog::closeEvent(e);
}

void TFrm_SecondDelay::keyPressEvent(QKeyEvent* e)
{
    // Escape is swallowed so the default key handling does not reach reject.
    if (e->key() == Qt::Key_Escape) {
        e->accept();
        return;
    }
    QDialog::keyPressEvent(e);
}

void TFrm_SecondDelay::reject()
{
    // Reject is ignored until the count has finished.
    if (m_finished)
        QDialog::reject();
}

void ShowSecondDelay(TFrm_Main& window, int seconds, const QString& text)
{
    TFrm_SecondDelay box(&window);
    box.tm_Delay->stop();
    box.tm_Delay->setInterval(TFrm_SecondDelay::tickInterval());
    // A negative count becomes 0, so the box closes on its first tick.
    box.RemainingSeconds = std::max(0, seconds);
    box.DelayText = text;
    box.adjustSize();
    // The box is centred on the main window's geometry using its fixed 360 by 90 size.
    box.move(window.geometry().center() - QPoint(box.width() / 2, box.height() / 2));
    box.tm_Delay->start();
    box.exec();
}

} // namespace kestrova
