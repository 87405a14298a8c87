#pragma once
// The controller password of a screen, without widgets: what the password
// edits take, the checks of a new password, the keys each result changes,
// and which question a request's reply status asks.
//
// Keys of a ScreenRecord: "Screen_PA" (1 normal communication, 2 with the
// password "Screen_PA1", 150 plain mode), "Screen_PA1" (the password the
// program uses) and "Screen_PA2". The program writes a password into the
// record only once the controller has it: a new password waits in memory
// until the controller confirms it.
#include "model/DocumentEdit.h"
#include "model/Json.h"

#include <QString>
#include <QValidator>

namespace kestrova {

inline constexpr int kPasswordLength = 6;
inline constexpr int kPasswordModeNormal = 1;
inline constexpr int kPasswordModeEncrypted = 2;
inline constexpr int kPasswordModePlain = 150;

// 0-9, A-Z and a-z.
bool IsPasswordCharacter(QChar c);
// The text with every other character left out.
QString PasswordCharactersOf(const QString& text);

// A validator for the password edits: drops every character that is not
// a password character, also from pasted or dropped text, and keeps at most
// six (an edit's own length limit would cut pasted text before the filter
// sees it, so the edits leave the limit to this filter).
class PasswordCharacterFilter : public QValidator {
public:
    using QValidator::QValidator;
    State validate(QString& input, int& pos) const override;
};
// What a password edit holds at most before its filter cuts it.
inline constexpr int kPasswordEditBuffer = 64;

// The checks of "Set password", in order.
enum class NewPasswordProblem {
    None,
    Empty,    // "Set a new password can not be empty!"
    Length,   // "Password must be %d digits" (6)
    Mismatch, // "Enter the new password twice inconsistent, re-enter new password"
};
NewPasswordProblem CheckNewPassword(const QString& newPassword, const QString& confirmation);
// The translated message of a problem (empty for None).
QString NewPasswordProblemText(NewPasswordProblem problem);
// "Password must be 6 digits", translated.
QString PasswordLengthText();

// The keys a confirmed new password sets.
KeyValues SetPasswordResultKeys(const QString& newPassword);
// The keys a deleted password sets; also those of the switch to normal mode.
KeyValues ClearPasswordResultKeys();
// The controller confirmed a new password.
void ApplySetPasswordResult(Json& screen, const QString& newPassword);
// The controller deleted its password; also the switch to normal mode.
void ApplyClearPasswordResult(Json& screen);
// The operator told the program the password the controller has.
void ApplyKnownPassword(Json& screen, const QString& password);
// The hidden mode button: 150 with the plain mode chosen, else 2 with a
// password and 1 without.
int EncryptionModeValue(bool plainModeChosen, const Json& screen);

// What a request's reply status asks the operator.
enum class PasswordQuestion {
    None,
    SwitchToNormal, // 22: the controller has no password
    PasswordSet,    // 23: the controller has a password
    Mismatch,       // 20: the program's password is not the controller's
};
PasswordQuestion PasswordQuestionFor(int replyStatus);

} // namespace kestrova
