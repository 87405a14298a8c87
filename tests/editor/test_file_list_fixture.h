#pragma once
// The zone file lists driven as the operator drives them: tool buttons
// clicked, the open dialog answered by the fake prompt, the text editor
// typed into and closed.
#include "test_main_window_fixture.h"

#include "editor/textedit/Textedit.h"
#include "support/ConvertFixtures.h"
#include "support/WidgetInput.h"

#include <QImage>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>

#include <functional>

namespace kestrova::test {

class FileListTest : public MainWindowTest {
protected:
    // One zone of that kind on a 128 x 32 screen, selected in the tree; the
    // program folder has its "Documents" folder, as an installation has.
    std::unique_ptr<TFrm_Main> zoneOf(int kind, QRect place = QRect(0, 0, 96, 32))
    {
        auto w = open();
        QDir().mkpath(w->documentsFolder());
        layoutProgram(*w, 128, 32, 0, {{kind, place}});
        clickNode(*w, treeOf(*w)->topLevelItem(0));
        clickNode(*w, treeOf(*w)->topLevelItem(0)->child(0)->child(0));
        return w;
    }

    // A picture file outside "Documents".
    QString picture(const QString& name, QRgb colour, bool stripes = false)
    {
        QDir().mkpath(path(QStringLiteral("pics")));
        QImage pic(96, 32, QImage::Format_RGB32);
        pic.fill(Qt::black);
        for (int y = 0; y < 32; ++y)
            for (int x = 0; x < 96; ++x)
                if (stripes ? (x / 4) % 2 == 0 : x < 48)
                    pic.setPixel(x, y, colour);
        const QString file = path(QStringLiteral("pics/") + name);
        EXPECT_TRUE(pic.save(file));
        return file;
    }

    QListWidget* listOf(TFrm_Main& w, const char* name) { return named<QListWidget>(w, name); }
    static QStringList rows(QListWidget* list)
    {
        QStringList out;
        for (int i = 0; i < list->count(); ++i)
            out << list->item(i)->text();
        return out;
    }
    // The file names of the zone's entries as its program document file holds them.
    static QStringList entriesOnDisk(TFrm_Main& w, int z = 0)
    {
        QStringList out;
        const Json zone = zoneOnDisk(w, z);
        for (const Json& e : jArr(zone, "Area_lstfile"))
            out << jStr(e, "File_Name");
        return out;
    }

    // A click on the tool button of an action, as the operator makes it.
    static void clickAction(TFrm_Main& w, const char* name)
    {
        QAction* a = action(w, name);
        ASSERT_NE(a, nullptr);
        for (QObject* o : a->associatedObjects())
            if (auto* b = qobject_cast<QToolButton*>(o); b && b->isVisible()) {
                ASSERT_TRUE(b->isEnabled()) << name;
                QTest::mouseClick(b, Qt::LeftButton);
                pump();
                return;
            }
        ADD_FAILURE() << "no visible button for " << name;
    }

    static void selectRow(QListWidget* list, int row)
    {
        list->scrollToItem(list->item(row));
        ClickWidget(list->viewport(), list->visualItemRect(list->item(row)).center());
        pump();
    }

    // Runs `open`, which opens the text editor modally; `drive` runs on it
    // while it is open and must close it. An editor still open after a
    // generous wait is closed (and the test fails), so no test hangs.
    void withTextEditor(const std::function<void()>& open, const std::function<void(Ttntfrm_Textedit&)>& drive)
    {
        editorOpened = false;
        bool stuck = false;
        // Timers of this scope: none fires after it. The editor is looked for
        // until it shows (open may process events before it opens it).
        QTimer starter;
        QObject::connect(&starter, &QTimer::timeout, [&] {
            auto* editor = qobject_cast<Ttntfrm_Textedit*>(QApplication::activeModalWidget());
            if (!editor || editorOpened)
                return;
            editorOpened = true;
            starter.stop();
            drive(*editor);
        });
        starter.start(5);
        QTimer guard;
        guard.setSingleShot(true);
        QObject::connect(&guard, &QTimer::timeout, [&] {
            if (auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
                stuck = true;
                d->QDialog::done(QDialog::Rejected);
            }
        });
        guard.start(30000);
        open();
        EXPECT_FALSE(stuck);
    }

    bool editorOpened = false;
};

} // namespace kestrova::test
