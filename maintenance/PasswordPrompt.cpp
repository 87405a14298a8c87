/*
 * Builds the maintenance password dialog afresh on each call, runs it modally and returns 1 with
 * the typed text or 2 with an empty one. It sizes everything in units taken from the font's
 * average character size through MulDivRound: horizontal units are a quarter of the average width
 * and vertical units an eighth of the line height. AskMaintenancePassword is the single entry
 * point. It runs a replacement stored by SetPasswordPromptFunction in a function-local static when
 * one is set, and otherwise the built-in dialog.
 */
#include "maintenance/PasswordPrompt.h"

#include "model/Translate.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDialog>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>

#include <cstdlib>

namespace kestrova {

namespace {

PasswordPromptFunction& promptFunction()
{
    // Created on first use and shared by every call; it stays empty until
    // SetPasswordPromptFunction stores a function.
    static PasswordPromptFunction fn;
    return fn;
}

} // namespace

// Multiplies in 64 bits, so a * b cannot overflow int before the division; only the final quotient
// is narrowed.
int MulDivRound(int a, int b, int c)
{
    if (c == 0)
        return 0;
    const long long num = static_cast<long long>(a) * b;
    const long long q = num / c;
    const long long r = num % c;
    // round half away from zero
    if (2 * std::llabs(r) >= std::llabs(static_cast<long long>(c)))
        return int(q + (((num < 0) != (c < 0)) ? -1 : 1));
    return int(q);
}

QSize MeasureAverageCharSize(const QFont& font)
{
    QString letters;
    for (char c = 'A'; c <= 'Z'; ++c)
        letters += QLatin1Char(c);
    for (char c = 'a'; c <= 'z'; ++c)
        letters += QLatin1Char(c);
    const QFontMetrics fm(font);
    // The average width truncates, e.g. a total advance of 340 gives 6.
    return QSize(fm.horizontalAdvance(letters) / 52, fm.height());
}

int MaintenancePasswordPrompt(const QString& caption, const QString& text, QString& value, QChar passwordChar)
{
    // 1. The form, owned by the application.
    QDialog form(nullptr, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    form.setObjectName(QStringLiteral("MaintenancePasswordPrompt"));
    // "Tahoma", falling back to the faces of the interface language, so
    // texts of every language show their glyphs.
    QFont font = QApplication::font();
    font.setFamilies(QStringList{QStringLiteral("Tahoma")} + QApplication::font().families());
    font.setPixelSize(11); // 8 points at 96 dpi
    form.setFont(font);
    form.setWindowTitle(caption);
    form.setModal(true);
    const QSize unit = MeasureAverageCharSize(font);
    const int X = unit.width();
    const int Y = unit.height();

    // 2. Width.
    const int clientWidth = MulDivRound(X, 180, 4);

    // 3. The prompt text.
    auto* label = new QLabel(text, &form);
    label->setObjectName(QStringLiteral("tntlbl_Prompt"));
    label->setWordWrap(true);
    // The label is at most 41 characters wide, starts 2 characters from the left and one line
    // height from the top.
    const int maxWidth = MulDivRound(X, 164, 4);
    const int labelLeft = MulDivRound(X, 8, 4);
    const int labelTop = MulDivRound(Y, 8, 8);
    // It takes the lesser of the maximum and its natural width. The max with 1 keeps the width
    // positive for an empty text.
    const int labelWidth = std::min(maxWidth, label->sizeHint().width());
    // The height is the wrapped height at that width, but never less than one line.
    const int labelHeight = std::max(label->heightForWidth(std::max(labelWidth, 1)), QFontMetrics(font).height());
    label->setGeometry(labelLeft, labelTop, std::max(labelWidth, 1), labelHeight);

    // 4. The edit.
    auto* edit = new QLineEdit(&form);
    edit->setObjectName(QStringLiteral("tntedt_Password"));
    edit->setMaxLength(255);
    // A null character leaves the normal echo mode, so the typed text stays visible.
    if (!passwordChar.isNull()) {
        edit->setEchoMode(QLineEdit::Password);
        // The style sheet takes the character's code number, not the character itself.
        edit->setStyleSheet(QStringLiteral("QLineEdit { lineedit-password-character: %1; }")
                                .arg(passwordChar.unicode()));
    }
    edit->setText(value);
    edit->selectAll();
    // The 5 px gap under the label and the 15 and 13 px margins below are fixed pixels, not
    // character units.
    const int editTop = labelTop + labelHeight + 5;
    const int editHeight = edit->sizeHint().height();
    edit->setGeometry(labelLeft, editTop, maxWidth, editHeight);

    // 5. The buttons.
    const int buttonWidth = MulDivRound(X, 50, 4);
    const int buttonHeight = MulDivRound(Y, 14, 8);
    const int buttonTop = editTop + editHeight + 15;
    auto* ok = new QPushButton(ktr("OK"), &form);
    ok->setObjectName(QStringLiteral("btn_OK"));
    ok->setDefault(true);
    ok->setGeometry(MulDivRound(X, 28, 4), buttonTop, buttonWidth, buttonHeight);
    QObject::connect(ok, &QPushButton::clicked, &form, &QDialog::accept);
    auto* cancel = new QPushButton(ktr("Cancel"), &form);
    cancel->setObjectName(QStringLiteral("btn_Cancel"));
    cancel->setGeometry(MulDivRound(X, 102, 4), buttonTop, buttonWidth, buttonHeight);
    QObject::connect(cancel, &QPushButton::clicked, &form, &QDialog::reject);

    // 6. Height, and the centre of the screen.
    const int clientHeight = buttonTop + buttonHeight + 13;
    // The fixed size stops resizing, and its height comes from the laid-out content.
    form.setFixedSize(clientWidth, clientHeight);
    // Without a primary screen the move is skipped and the dialog keeps Qt's default position.
    if (QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect area = screen->availableGeometry();
        form.move(area.center() - QPoint(clientWidth / 2, clientHeight / 2));
    }
    edit->setFocus();

    // 7. Modal.
    if (form.exec() == QDialog::Accepted) {
        value = edit->text();
        return kPromptOk;
    }
    value.clear();
    return kPromptCancel;
}

int AskMaintenancePassword(const QString& caption, const QString& text, QString& value, QChar passwordChar)
{
    // An empty std::function tests false, so storing an empty function falls back to the built-in
    // dialog.
    if (promptFunction())
        return promptFunction()(caption, text, value, passwordChar);
    return MaintenancePasswordPrompt(caption, text, value, passwordChar);
}

void SetPasswordPromptFunction(PasswordPromptFunction fn) { promptFunction() = std::move(fn); }

} // namespace kestrova
