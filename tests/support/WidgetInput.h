#pragma once
// What the operator does with the keyboard and the mouse, sent to real
// widgets as events (the tests run offscreen), and the controls found by
// their object names.
#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QWidget>
#include <QtTest/QTest>

#include <gtest/gtest.h>

namespace kestrova::test {

// The child of parent with that object name; a failure of the test when
// there is none (then null).
template <class T = QWidget>
T* FindNamed(const QObject* parent, const char* name)
{
    T* c = parent->findChild<T*>(QString::fromLatin1(name));
    EXPECT_NE(c, nullptr) << name;
    return c;
}

inline void SendKey(QWidget* target, int key, const QString& text = QString(),
                    Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QKeyEvent press(QEvent::KeyPress, key, modifiers, text);
    QApplication::sendEvent(target, &press);
    QKeyEvent release(QEvent::KeyRelease, key, modifiers, text);
    QApplication::sendEvent(target, &release);
}

// A left click in the middle of a widget (at a point of it, when given).
inline void ClickWidget(QWidget* target, QPoint at = QPoint(-1, -1))
{
    if (at == QPoint(-1, -1))
        at = target->rect().center();
    QMouseEvent press(QEvent::MouseButtonPress, at, target->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QApplication::sendEvent(target, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, at, target->mapToGlobal(at), Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    QApplication::sendEvent(target, &release);
}

// A double click in the middle of a widget (at a point of it, when given):
// press, double click, release, as the window system delivers them.
inline void DoubleClickWidget(QWidget* target, QPoint at = QPoint(-1, -1))
{
    if (at == QPoint(-1, -1))
        at = target->rect().center();
    for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonDblClick, QEvent::MouseButtonRelease}) {
        QMouseEvent e(type, at, target->mapToGlobal(at), Qt::LeftButton,
                      type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(target, &e);
    }
}

// The operator enters a list and picks an entry with the keys: Home, then Down.
inline void ChooseByKeys(QComboBox* list, int index)
{
    list->setFocus(Qt::TabFocusReason);
    QCoreApplication::processEvents();
    SendKey(list, Qt::Key_Home);
    for (int i = 0; i < index; ++i)
        SendKey(list, Qt::Key_Down);
    QCoreApplication::processEvents();
}

// The operator opens the list and clicks the entry in its pop-up with the
// mouse. Where the input focus is stays the caller's choice.
inline void PickInPopup(QComboBox* list, int row)
{
    ASSERT_NE(list, nullptr);
    ASSERT_TRUE(list->isEnabled()) << list->objectName().toStdString();
    list->showPopup();
    QCoreApplication::processEvents();
    QAbstractItemView* view = list->view();
    const QRect r = view->visualRect(list->model()->index(row, 0));
    ASSERT_TRUE(r.isValid()) << row;
    QTest::mouseMove(view->viewport(), r.center());
    QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, r.center());
    QCoreApplication::processEvents();
    ASSERT_EQ(list->currentIndex(), row) << list->objectName().toStdString();
}

} // namespace kestrova::test
