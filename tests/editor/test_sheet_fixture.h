#pragma once
// The property sheets driven as the operator drives them: a list picked
// with the keys, a text typed over, a box or button clicked, a spin edit
// stepped with the arrow keys. The sheet's controls are found by name.
#include "test_main_window_fixture.h"

#include "editor/controls/SpinEditEx.h"
#include "model/FileUtil.h"
#include "support/WidgetInput.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTest>

namespace kestrova::test {

// What the operator does with a control.
struct Input {
    enum Kind { Choose, Type, Click, StepUp };
    Kind kind = Click;
    int number = 0; // Choose: the item; StepUp: the steps
    QString text;   // Type

    static Input choose(int item) { return {Choose, item, {}}; }
    static Input type(const QString& t) { return {Type, 0, t}; }
    static Input click() { return {Click, 0, {}}; }
    static Input stepUp(int steps) { return {StepUp, steps, {}}; }
};

inline void focusControl(QWidget* c)
{
    c->setFocus(Qt::MouseFocusReason);
    QApplication::processEvents();
}

inline void operate(QWidget* c, const Input& in)
{
    ASSERT_NE(c, nullptr);
    ASSERT_TRUE(c->isEnabled()) << c->objectName().toStdString();
    switch (in.kind) {
    case Input::Choose:
        ChooseByKeys(qobject_cast<QComboBox*>(c), in.number);
        break;
    case Input::Click:
        // On the box of a check box or radio button (its caption may end before the middle).
        if (qobject_cast<QCheckBox*>(c) || qobject_cast<QRadioButton*>(c))
            ClickWidget(c, QPoint(8, c->height() / 2));
        else
            ClickWidget(c);
        break;
    case Input::StepUp:
        focusControl(c);
        for (int i = 0; i < in.number; ++i)
            SendKey(c, Qt::Key_Up);
        break;
    case Input::Type:
        focusControl(c);
        if (auto* spin = qobject_cast<TRzSpinEditEx*>(c)) {
            spin->findChild<QLineEdit*>()->selectAll();
            if (in.text.isEmpty())
                SendKey(spin, Qt::Key_Backspace);
            for (QChar ch : in.text)
                SendKey(spin, ch.isDigit() ? Qt::Key_0 + (ch.unicode() - '0') : Qt::Key_unknown, QString(ch));
        } else if (auto* list = qobject_cast<QComboBox*>(c)) {
            list->lineEdit()->selectAll();
            QTest::keyClicks(list->lineEdit(), in.text);
        } else if (auto* memo = qobject_cast<QPlainTextEdit*>(c)) {
            memo->selectAll();
            QTest::keyClicks(memo, in.text);
        } else if (auto* edit = qobject_cast<QLineEdit*>(c)) {
            edit->selectAll();
            QTest::keyClicks(edit, in.text);
        }
        break;
    }
    QApplication::processEvents();
}

// Whether the control shows what the input put into it.
inline void expectShows(QWidget* c, const Input& in)
{
    ASSERT_NE(c, nullptr);
    const std::string name = c->objectName().toStdString();
    switch (in.kind) {
    case Input::Choose:
        EXPECT_EQ(qobject_cast<QComboBox*>(c)->currentIndex(), in.number) << name;
        break;
    case Input::Click:
        EXPECT_TRUE(qobject_cast<QAbstractButton*>(c)->isChecked()) << name;
        break;
    case Input::StepUp:
        break; // the value is checked by the caller
    case Input::Type: {
        QString shown;
        if (auto* spin = qobject_cast<TRzSpinEditEx*>(c))
            shown = spin->text();
        else if (auto* list = qobject_cast<QComboBox*>(c))
            shown = list->currentText();
        else if (auto* memo = qobject_cast<QPlainTextEdit*>(c))
            shown = memo->toPlainText();
        else if (auto* edit = qobject_cast<QLineEdit*>(c))
            shown = edit->text();
        EXPECT_EQ(shown, in.text) << name;
        break;
    }
    }
}

// What a control shows, as text: to compare a control before and after a reload.
inline QString controlState(QWidget* c)
{
    if (auto* b = qobject_cast<QAbstractButton*>(c))
        return QStringLiteral("checked=%1").arg(b->isChecked());
    if (auto* list = qobject_cast<QComboBox*>(c))
        return QStringLiteral("item=%1 %2").arg(list->currentIndex()).arg(list->currentText());
    if (auto* spin = qobject_cast<TRzSpinEditEx*>(c))
        return spin->text();
    if (auto* memo = qobject_cast<QPlainTextEdit*>(c))
        return memo->toPlainText();
    if (auto* edit = qobject_cast<QLineEdit*>(c))
        return edit->text();
    return QString();
}

// A value of a stored object by its key ("/..." a place inside it).
inline Json valueAt(const Json& object, const std::string& key)
{
    if (!key.empty() && key[0] == '/') {
        const Json::json_pointer p(key);
        return object.contains(p) ? object.at(p) : Json();
    }
    return object.contains(key) ? object.at(key) : Json();
}

// The program as its program document file holds it.
inline Json programOnDisk(TFrm_Main& w, int program = 0, int screen = 0)
{
    const Json j = documentOnDisk(w, screen);
    const Json& programs = jArr(j, "Project");
    return size_t(program) < programs.size() ? programs[size_t(program)] : Json::object();
}

} // namespace kestrova::test
