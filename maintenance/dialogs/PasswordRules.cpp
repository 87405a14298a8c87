/*
 * Implements the password rules as plain functions over strings and JSON records. The character
 * test feeds both PasswordCharactersOf and the edit validator. CheckNewPassword's problems map to
 * texts in NewPasswordProblemText. The Apply functions write the same key lists the *ResultKeys
 * functions return, through one helper.
 */
#include "maintenance/dialogs/PasswordRules.h"

#include "model/Translate.h"

#include <QCoreApplication>

namespace kestrova {

bool IsPasswordCharacter(QChar c)
{
    const char16_t u = c.unicode();
    // Only ASCII ranges count; accented letters and full-width digits fail.
    return (u >= '0' && u <= '9') || (u >= 'A' && u <= 'Z') || (u >= 'a' && u <= 'z');
}

QString PasswordCharactersOf(const QString& text)
{
    QString out;
    for (QChar c : text)
        if (IsPasswordCharacter(c))
            out += c;
    return out;
}

QValidator::State PasswordCharacterFilter::validate(QString& input, int& pos) const
{
    const QString kept = PasswordCharactersOf(input).left(kPasswordLength);
    if (kept != input) {
        // The cursor stays behind the characters kept before it.
        pos = std::min(int(PasswordCharactersOf(input.left(pos)).size()), int(kept.size()));
        input = kept;
    }
    // Always Acceptable: bad input is rewritten rather than refused.
    return Acceptable;
}

NewPasswordProblem CheckNewPassword(const QString& newPassword, const QString& confirmation)
{
    // Spaces at either end are ignored, here and in the confirmation, before the length and the
    // match are checked.
    const QString password = newPassword.trimmed();
    if (password.isEmpty())
        return NewPasswordProblem::Empty;
    if (password.size() != kPasswordLength)
        return NewPasswordProblem::Length;
    if (password != confirmation.trimmed())
        return NewPasswordProblem::Mismatch;
    return NewPasswordProblem::None;
}

// The %d is replaced by hand, not by arg, so the catalogue text keeps its printf-style
// placeholder.
QString PasswordLengthText() { return ktr("Password must be %d digits").replace(QLatin1String("%d"), QString::number(kPasswordLength)); }

QString NewPasswordProblemText(NewPasswordProblem problem)
{
    switch (problem) {
    case NewPasswordProblem::Empty: return ktr("Set a new password can not be empty!");
    case NewPasswordProblem::Length: return PasswordLengthText();
    case NewPasswordProblem::Mismatch: return ktr("Enter the new password twice inconsistent, re-enter new password");
    case NewPasswordProblem::None: break;
    }
    return QString();
}

KeyValues SetPasswordResultKeys(const QString& newPassword)
{
    // Both password keys get the same text, and the mode becomes 2.
    return {{"Screen_PA1", toStd(newPassword)}, {"Screen_PA2", toStd(newPassword)}, {"Screen_PA", kPasswordModeEncrypted}};
}

KeyValues ClearPasswordResultKeys()
{
    return {{"Screen_PA1", ""}, {"Screen_PA2", ""}, {"Screen_PA", kPasswordModeNormal}};
}

namespace {

void applyKeys(Json& screen, const KeyValues& values)
{
    for (const auto& [key, value] : values)
        screen[key] = value;
}

} // namespace

void ApplySetPasswordResult(Json& screen, const QString& newPassword)
{
    applyKeys(screen, SetPasswordResultKeys(newPassword));
}

void ApplyClearPasswordResult(Json& screen) { applyKeys(screen, ClearPasswordResultKeys()); }

void ApplyKnownPassword(Json& screen, const QString& password)
{
    // The record takes a password the controller has like a confirmed new one.
    ApplySetPasswordResult(screen, password);
}

int EncryptionModeValue(bool plainModeChosen, const Json& screen)
{
    if (plainModeChosen)
        return kPasswordModePlain;
    return jStr(screen, "Screen_PA1").isEmpty() ? kPasswordModeNormal : kPasswordModeEncrypted;
}

PasswordQuestion PasswordQuestionFor(int replyStatus)
{
    switch (replyStatus) {
    // Every other status asks nothing.
    case 22: return PasswordQuestion::SwitchToNormal;
    case 23: return PasswordQuestion::PasswordSet;
    case 20: return PasswordQuestion::Mismatch;
    default: return PasswordQuestion::None;
    }
}

} // namespace kestrova
