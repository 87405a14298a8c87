#pragma once
// The parameters dialog on a main window in a temporary program folder,
// driven as the operator drives it: focus, keys and mouse clicks sent to
// its real controls, found by their object names.
#include "editor/test_main_window_fixture.h"
#include "screens/DeviceList.h"
#include "screens/ScreenParametersPage.h"
#include "support/Translated.h"
#include "support/WidgetInput.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QSpinBox>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>

namespace kestrova::test {

class DeviceListTest : public MainWindowTest {
protected:
    void TearDown() override
    {
        if (dialog)
            dialog->hide();
        dialog.reset();
        w.reset();
        MainWindowTest::TearDown();
    }

    // The main window (shown) and the dialog over it, shown and active.
    void openDialog(int mode = DeviceListNormal)
    {
        if (!w)
            w = open();
        dialog = std::make_unique<TFrm_DeviceList>(*w, mode);
        dialog->show();
        activate();
    }

    void activate()
    {
        dialog->activateWindow();
        QApplication::setActiveWindow(dialog.get());
        pump();
    }

    template <class W = QWidget>
    W* control(const char* name) const
    {
        return FindNamed<W>(dialog.get(), name);
    }
    // A page of the dialog, found by its name.
    template <class P>
    P& pageNamed(const char* name) const
    {
        return *control<P>(name);
    }

    // The operator enters a field (and leaves the one before).
    void focus(QWidget* field)
    {
        field->setFocus(Qt::TabFocusReason);
        pump();
    }

    void key(QWidget* target, int key, const QString& text = QString()) { SendKey(target, key, text); }

    // Replaces the text of a line edit or spin box by typing.
    void type(QWidget* field, const QString& text)
    {
        focus(field);
        SendKey(field, Qt::Key_A, QString(), Qt::ControlModifier);
        key(field, Qt::Key_Backspace);
        for (QChar c : text)
            key(field, c.isDigit() ? Qt::Key_0 + c.digitValue() : Qt::Key_unknown, QString(c));
        pump();
    }

    // Chooses an entry of a list with the keyboard: Home, then Down.
    void choose(QComboBox* list, int index)
    {
        ChooseByKeys(list, index);
        pump();
    }

    void choose(QComboBox* list, const QString& text)
    {
        const int index = list->findText(text);
        ASSERT_GE(index, 0) << text.toStdString();
        choose(list, index);
    }

    // Picks an entry with the mouse: the list opened, the entry clicked in its pop-up.
    void pick(QComboBox* list, int row)
    {
        ASSERT_NE(list, nullptr);
        list->setFocus(Qt::MouseFocusReason);
        pump();
        PickInPopup(list, row);
    }

    void pick(QComboBox* list, const QString& text)
    {
        const int row = list->findText(text);
        ASSERT_GE(row, 0) << text.toStdString();
        pick(list, row);
    }

    void click(QWidget* button)
    {
        ClickWidget(button);
        pump();
    }

    void clickNode(QTreeWidgetItem* node)
    {
        QTreeWidget* tree = dialog->tnttree_ScreenList;
        tree->scrollToItem(node);
        ClickWidget(tree->viewport(), tree->visualItemRect(node).center());
        pump();
    }

    QTreeWidgetItem* dialogNode(const QString& text) const
    {
        for (QTreeWidgetItem* n : allNodes(dialog->tnttree_ScreenList))
            if (n->text(0) == text)
                return n;
        return nullptr;
    }

    TScreenParametersPage& page() const { return *dialog->screenPage(); }
    // Whether the tab of a page shows.
    bool tabShown(const char* name) const
    {
        const int tab = dialog->tabOf(QString::fromLatin1(name));
        return tab >= 0 && dialog->TntPageControl1->isTabVisible(tab);
    }
    DocumentStore& store() const { return w->store(); }

    // The screen list as it is on disk.
    Json disk() const { return readJson(QStringLiteral("projectlist/screenlist.json")); }
    Json diskScreen(int s) const { return jArr(disk(), "ScreenList")[size_t(s)]; }
    int diskScreens() const { return int(jArr(disk(), "ScreenList").size()); }

    std::unique_ptr<TFrm_Main> w;
    std::unique_ptr<TFrm_DeviceList> dialog;
};

} // namespace kestrova::test
