#pragma once
// The cluster send dialog on a main window whose screens each have a
// loopback controller emulator of their own: screen 0 on the fixture's
// emulator, every added screen on a new one. A test opens the dialog with
// "Multi-screens Mode", drives it by its controls' names and checks what
// each emulator took and what reached "screenlist.json".
#include "test_dialog_fixture.h"

#include "editor/ProjectTree.h"
#include "maintenance/cluster/MuliSelectSendDialog.h"
#include "support/WidgetInput.h"

#include <QComboBox>
#include <QTableWidget>
#include <QToolButton>

#include <memory>
#include <vector>

namespace kestrova::test {

class ClusterTest : public DialogTest {
protected:
    void TearDown() override
    {
        if (w)
            w->sendStateList().WaitIdle(20000);
        DialogTest::TearDown();
        extra.clear();
    }

    // The emulator that serves screen s.
    ControllerEmulator& emuOf(int s) { return s == 0 ? emu : *extra[size_t(s - 1)]; }

    // Adds screens "S1".. on emulators of their own, each with a ticked
    // program of one zone when withZone (a blank program otherwise).
    void addScreens(int n, bool withZone = true)
    {
        DocumentStore& st = w->store();
        for (int i = 0; i < n; ++i) {
            auto e = std::make_unique<ControllerEmulator>();
            ASSERT_TRUE(e->start());
            Json copy = st.screen(0);
            const int index = st.screenCount();
            copy["Screen_name"] = toStd(QStringLiteral("S%1").arg(index));
            copy["Screen_src"] = toStd(QStringLiteral("SRC%1").arg(index));
            copy["Screen_ProjectName"] = "";
            copy["Com_address"] = index + 1;
            copy["Net_port"] = e->tcpPort();
            st.screenList().push_back(copy);
            extra.push_back(std::move(e));
        }
        ASSERT_TRUE(st.saveScreenList());
        w->ReadDeviceSP();
        for (int s = st.screenCount() - n; s < st.screenCount(); ++s) {
            if (withZone && st.programCount(s) > 0 && st.areaCount(s, 0) == 0) {
                ASSERT_TRUE(st.AddArea(s, 0, 1).added);
            }
        }
        w->sendStateList().setConfig(MakeTestConfig(dir.path(), &emu));
    }

    // Opens the dialog with "Multi-screens Mode" and runs body while it is shown.
    void withCluster(const std::function<void(TFrm_MuliSelectSend&)>& body)
    {
        whenShown("Frm_MuliSelectSend", [&](QWidget* d) {
            auto* cluster = qobject_cast<TFrm_MuliSelectSend*>(d);
            ASSERT_NE(cluster, nullptr);
            cluster->setClock([this] { return clock; });
            body(*cluster);
            // a run still under way keeps the dialog open: let it end first
            waitRunEnd(*cluster);
        });
        trigger("tntmntm_MuliSend");
        pump();
        EXPECT_EQ(shownBodies, 1);
    }

    static QTreeWidgetItem* node(TFrm_MuliSelectSend& d, const QString& text)
    {
        for (QTreeWidgetItem* n : allNodes(d.tnttree_ScreenList))
            if (n->text(0) == text)
                return n;
        return nullptr;
    }

    // A click on a node's tick box.
    static void clickTick(TFrm_MuliSelectSend& d, QTreeWidgetItem* n)
    {
        ASSERT_NE(n, nullptr);
        TProjectTree* tree = d.tnttree_ScreenList;
        tree->scrollToItem(n);
        QTest::mouseClick(tree->viewport(), Qt::LeftButton, Qt::NoModifier, tree->stateImageRect(n).center());
    }

    static void chooseType(TFrm_MuliSelectSend& d, int type)
    {
        ChooseByKeys(d.tntcomb_SendType, type);
        ASSERT_EQ(d.tntcomb_SendType->currentIndex(), type);
    }

    static void press(QToolButton* b) { QTest::mouseClick(b, Qt::LeftButton); }

    // Waits until the run has ended: Close enabled, nothing in flight, and
    // every send task of the run ended (on a busy machine a task's slot is
    // freed a little after its result reached the dialog).
    bool waitRunEnd(TFrm_MuliSelectSend& d, int timeoutMs = 30000)
    {
        const bool ended = WaitFor(
            [&] {
                return d.tnttlbtn_Close->isEnabled() && d.dispatcher().inFlight() == 0
                       && w->sendStateList().runningCount() == 0;
            },
            timeoutMs);
        pump();
        return ended;
    }

    static QString cell(TFrm_MuliSelectSend& d, int row, int column)
    {
        QTableWidgetItem* item = d.Adv_NowSend->item(row, column);
        return item ? item->data(Qt::DisplayRole).toString() : QString();
    }

    // The payloads of one command an emulator took.
    QList<QByteArray> payloadsOf(int s, int command) { return emuOf(s).core().payloadsOf(command); }

    QDateTime clock = QDateTime(QDate(2024, 5, 26), QTime(9, 15, 30)); // a Sunday
    std::vector<std::unique_ptr<ControllerEmulator>> extra;
};

} // namespace kestrova::test
