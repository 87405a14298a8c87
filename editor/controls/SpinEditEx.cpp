/*
 * Implements TRzSpinEditEx on its line edit's text instead of a stored value: value() and
 * textIsNumber() parse the trimmed text on each call, setValue() and stepBy() write clamped
 * numbers back, and every text change emits changed(). Input is narrowed in layers: validate()
 * takes digits with one leading sign, the key and input method handlers apply the stricter typing
 * rules, and the filter and menu refuse paste, drops and cut.
 */
#include "editor/controls/SpinEditEx.h"

#include "editor/controls/KeyFilter.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QStyleOptionSpinBox>
#include <algorithm>

namespace kestrova {

namespace {

bool isSign(QChar c) { return c == QLatin1Char('+') || c == QLatin1Char('-'); }

// Digits with at most one sign in front; an empty text too.
bool admissible(const QString& text)
{
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        // The < 128 test keeps to ASCII digits, since isDigit also accepts digits of other
        // scripts.
        if (c.isDigit() && c.unicode() < 128)
            continue;
        if (i == 0 && isSign(c))
            continue;
        return false;
    }
    return true;
}

} // namespace

TRzSpinEditEx::TRzSpinEditEx(QWidget* parent) : QAbstractSpinBox(parent)
{
    setAcceptDrops(false);
    lineEdit()->setAcceptDrops(false);
    lineEdit()->installEventFilter(this);
    setCorrectionMode(QAbstractSpinBox::CorrectToPreviousValue);
    setKeyboardTracking(true);
    lineEdit()->setText(QStringLiteral("0"));
    connect(lineEdit(), &QLineEdit::textChanged, this, [this] { Q_EMIT changed(); });
}

// setMin raises Max when needed and setMax lowers Min; with 0..100, setMax(-5) gives -5..-5.
void TRzSpinEditEx::setMin(int v) { setRange(v, std::max(v, m_max)); }
void TRzSpinEditEx::setMax(int v) { setRange(std::min(v, m_min), v); }

void TRzSpinEditEx::setRange(int min, int max)
{
    m_min = min;
    // A max below min is raised to min, so the range always holds at least one value.
    m_max = std::max(min, max);
    updateGeometry();
}

bool TRzSpinEditEx::textIsNumber() const
{
    bool ok = false;
    // Empty text, inner spaces or a number outside int fail the parse and count as no number.
    lineEdit()->text().trimmed().toInt(&ok);
    return ok;
}

int TRzSpinEditEx::value() const
{
    bool ok = false;
    const int v = lineEdit()->text().trimmed().toInt(&ok);
    return ok ? v : 0;
}

void TRzSpinEditEx::setValue(int v) { setText(QString::number(std::clamp(v, m_min, m_max))); }

QString TRzSpinEditEx::text() const { return lineEdit()->text(); }

void TRzSpinEditEx::setText(const QString& text)
{
    // Equal text is not set again, so it raises no textChanged and no changed().
    if (lineEdit()->text() != text)
        lineEdit()->setText(text);
}

void TRzSpinEditEx::stepBy(int steps)
{
    // Text without a number steps from Min, e.g. empty text in 5..10 stepped up once gives 6;
    // qint64 keeps base + steps from overflowing near the int limits before the clamp.
    const qint64 base = textIsNumber() ? value() : m_min;
    setText(QString::number(std::clamp<qint64>(base + steps, m_min, m_max)));
    lineEdit()->selectAll();
}

QAbstractSpinBox::StepEnabled TRzSpinEditEx::stepEnabled() const
{
    if (isReadOnly())
        return StepNone;
    // Both directions stay enabled for a non-number, so a step can bring back a number.
    if (!textIsNumber())
        return StepUpEnabled | StepDownEnabled;
    StepEnabled e = StepNone;
    if (value() < m_max)
        e |= StepUpEnabled;
    if (value() > m_min)
        e |= StepDownEnabled;
    return e;
}

QValidator::State TRzSpinEditEx::validate(QString& input, int&) const
{
    // The text is the handlers' to correct: whatever may be typed is acceptable.
    return admissible(input) ? QValidator::Acceptable : QValidator::Invalid;
}

void TRzSpinEditEx::fixup(QString&) const {}

void TRzSpinEditEx::keyPressEvent(QKeyEvent* e)
{
    if (e->matches(QKeySequence::Cut) || e->matches(QKeySequence::Paste)) {
        e->accept(); // refused
        return;
    }
    switch (e->key()) {
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
        // Arrow and page keys go to the base class, which calls stepBy when stepEnabled allows.
        QAbstractSpinBox::keyPressEvent(e);
        return;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        QApplication::beep();
        e->accept();
        return;
    case Qt::Key_Backspace:
        if (!m_allowKeyEdit) {
            QApplication::beep();
            e->accept();
            return;
        }
        QAbstractSpinBox::keyPressEvent(e);
        return;
    default:
        break;
    }
    const QString typed = e->text();
    const bool printable = !typed.isEmpty() && typed[0].isPrint() && !(e->modifiers() & (Qt::ControlModifier | Qt::MetaModifier));
    if (!printable) {
        QAbstractSpinBox::keyPressEvent(e); // navigation and the other control keys
        return;
    }
    const QChar c = typed[0];
    if (c == QLatin1Char('-')) {
        e->accept(); // dropped without a beep
        return;
    }
    bool admitted = m_allowKeyEdit && typed.size() == 1;
    if (admitted && c == QLatin1Char('+')) {
        const QString t = lineEdit()->text();
        const bool replacesFront = lineEdit()->hasSelectedText() && lineEdit()->selectionStart() == 0;
        // A plus needs the cursor at 0 and no leading sign, unless a selection from 0 will replace
        // it; "-5" with the cursor at 0 and nothing selected beeps.
        admitted = lineEdit()->cursorPosition() == 0 && (replacesFront || t.isEmpty() || !isSign(t[0]));
    } else if (admitted) {
        admitted = c.isDigit() && c.unicode() < 128;
    }
    if (!admitted) {
        QApplication::beep();
        e->accept();
        return;
    }
    QAbstractSpinBox::keyPressEvent(e);
}

void TRzSpinEditEx::inputMethodEvent(QInputMethodEvent* e)
{
    // Composed text obeys the same rule as typed keys: digits only.
    const QString commit = e->commitString();
    bool digits = true;
    for (QChar c : commit)
        digits &= c.isDigit() && c.unicode() < 128;
    // Pre-edit text is dropped as well, and with key editing off every composition is dropped.
    if (!m_allowKeyEdit || !digits || !e->preeditString().isEmpty()) {
        e->accept();
        return;
    }
    QAbstractSpinBox::inputMethodEvent(e);
}

void TRzSpinEditEx::contextMenuEvent(QContextMenuEvent* e)
{
    // The edit's own menu without cut and paste.
    PopupEditMenuWithout(lineEdit(), e->globalPos(),
                         {QStringLiteral("edit-cut"), QStringLiteral("edit-paste"), QStringLiteral("edit-undo"),
                          QStringLiteral("edit-redo")});
    e->accept();
}

bool TRzSpinEditEx::eventFilter(QObject* watched, QEvent* e)
{
    // Mouse pastes and drags on the inner edit are eaten before the spin box sees them.
    if (watched == lineEdit() && RefuseMousePasteOrDrop(e))
        return true;
    return QAbstractSpinBox::eventFilter(watched, e);
}

QSize TRzSpinEditEx::sizeHint() const
{
    ensurePolished();
    const QFontMetrics fm(font());
    // The width fits the longer of Min and Max, at least "0000", plus 6 pixels.
    int w = std::max(fm.horizontalAdvance(QString::number(m_min)), fm.horizontalAdvance(QString::number(m_max)));
    w = std::max(w, fm.horizontalAdvance(QStringLiteral("0000"))) + 6;
    const int h = lineEdit()->sizeHint().height();
    QStyleOptionSpinBox opt;
    initStyleOption(&opt);
    return style()->sizeFromContents(QStyle::CT_SpinBox, &opt, QSize(w, h), this);
}

QSize TRzSpinEditEx::minimumSizeHint() const { return sizeHint(); }

} // namespace kestrova
