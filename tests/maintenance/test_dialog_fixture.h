#pragma once
// The main window with the real maintenance dialogs installed, on a
// loopback controller emulator: a test opens a dialog through its menu
// (and access code), drives its controls by name with key and mouse events
// while it is shown, and checks what reached "screenlist.json" and the
// emulator.
#include "test_maintenance_fixture.h"

#include "maintenance/DialogPorts.h"
#include "maintenance/dialogs/MaintenanceDialogs.h"
#include "maintenance/dialogs/SecondDelay.h"
#include "support/WidgetInput.h"

#include <QAbstractButton>
#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QTest>
#include <QTimer>

#include <functional>

namespace kestrova::test {

class DialogTest : public MaintenanceWindowTest {
protected:
    void SetUp() override
    {
        MaintenanceWindowTest::SetUp();
        TFrm_SecondDelay::setTickInterval(20);
    }

    void TearDown() override
    {
        for (int k = 0; k < kMaintenanceDialogCount; ++k)
            RegisterDialogFactory(MaintenanceDialog(k), nullptr);
        maintenanceServices() = MaintenanceServices();
        TFrm_SecondDelay::setTickInterval(1000);
        MaintenanceWindowTest::TearDown();
    }

    // The window with its dialogs, as the start-up installs them.
    void openWithDialogs(bool addZone = true)
    {
        open(addZone);
        InstallMaintenanceDialogs(*w);
    }

    // The shown window named formName (null when none is).
    static QWidget* shownWindow(const QString& formName)
    {
        for (QWidget* top : QApplication::topLevelWidgets())
            if (top->isVisible() && top->objectName() == formName)
                return top;
        return nullptr;
    }

    // Runs body on the window named formName once it is shown (it is modal,
    // so whatever opens it waits meanwhile), then closes it when body left
    // it open and closeAfter is set. Waits at most 20 s for it.
    void whenShown(const char* formName, std::function<void(QWidget*)> body, bool closeAfter = true)
    {
        const QString name = QString::fromLatin1(formName);
        auto* poll = new QTimer;
        auto started = std::make_shared<QElapsedTimer>();
        started->start();
        QObject::connect(poll, &QTimer::timeout, poll, [this, poll, name, body, closeAfter, started] {
            QWidget* window = shownWindow(name);
            if (!window) {
                if (started->elapsed() > 20000)
                    poll->deleteLater();
                return;
            }
            poll->stop();
            poll->deleteLater();
            ++shownBodies;
            body(window);
            if (closeAfter && window->isVisible())
                window->close();
        });
        poll->start(10);
    }

    template <class T = QWidget>
    static T* control(QWidget* window, const char* name)
    {
        return FindNamed<T>(window, name);
    }
    // The text of an edit.
    static QString text(QWidget* window, const char* name)
    {
        auto* e = control<QLineEdit>(window, name);
        return e ? e->text() : QString();
    }

    // A click of the mouse on a button.
    static void click(QWidget* window, const char* name)
    {
        auto* b = control<QAbstractButton>(window, name);
        if (b)
            QTest::mouseClick(b, Qt::LeftButton);
    }
    // The space bar on a check box or radio button (a click).
    static void toggle(QWidget* window, const char* name)
    {
        auto* b = control<QAbstractButton>(window, name);
        if (b)
            QTest::keyClick(b, Qt::Key_Space);
    }
    // Replaces an edit's text by typing.
    static void type(QWidget* window, const char* name, const QString& text)
    {
        auto* e = control<QLineEdit>(window, name);
        if (!e)
            return;
        e->selectAll();
        QTest::keyClick(e, Qt::Key_Backspace);
        QTest::keyClicks(e, text);
    }

    // "screenlist.json" as it is on disk, and one screen of it.
    QByteArray screenListBytes() const
    {
        QByteArray bytes;
        readWholeFile(w->store().screenListPath(), bytes);
        return bytes;
    }
    Json savedScreen(int s = 0) const
    {
        Json doc;
        if (!parseJsonLenient(screenListBytes(), doc))
            return Json::object();
        return doc["ScreenList"][size_t(s)];
    }

    int shownBodies = 0;
};

} // namespace kestrova::test
