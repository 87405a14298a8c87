// The parameter editor of the parameters dialog: loading a screen into the
// "Screen parameters" page, the editing gate, storing each field, the
// controller type's lists and limits, and a change of controller type.
#include "device_list_fixture.h"

#include "model/ScreenList.h"

#include <QGroupBox>
#include <QLabel>
#include <QTabWidget>
#include <QTreeWidget>

using namespace kestrova;
using namespace kestrova::test;

TEST_F(DeviceListTest, TheFirstScreenIsShownWithItsTypesListsAndLimits)
{
    openDialog();
    EXPECT_EQ(dialog->windowTitle(), T("Parameters Setting"));
    ASSERT_EQ(dialog->tnttree_ScreenList->topLevelItemCount(), 1);
    EXPECT_EQ(dialog->tnttree_ScreenList->currentItem(), dialog->tnttree_ScreenList->topLevelItem(0));
    EXPECT_EQ(dialog->SelectedScreenIndex, 0);
    // the default screen: QV-M20, 384 x 64, single colour, serial
    EXPECT_EQ(page().Device_Control->currentText(), QStringLiteral("QV-M20"));
    EXPECT_EQ(page().Device_Control->count(), 9);
    EXPECT_EQ(page().Device_Name->text(), QStringLiteral("1-") + T("Screen"));
    EXPECT_EQ(page().Device_Width->value(), 384);
    EXPECT_EQ(page().Device_Height->value(), 64);
    EXPECT_EQ(page().Device_Height->maximum(), 256);
    EXPECT_EQ(page().Device_Width->maximum(), 1152); // 73728 / 64, a multiple of 32
    EXPECT_EQ(page().Device_Width->minimum(), 32);
    EXPECT_EQ(page().tntedt_Device_FLASH->text(), QStringLiteral("2") + T("MBytes"));
    EXPECT_EQ(page().tntcbb_Device_SendMode->count(), 4);
    EXPECT_EQ(page().tntcbb_Device_SendMode->currentText(), T("Serial communication"));
    EXPECT_EQ(page().Device_Color->count(), 2);
    EXPECT_EQ(page().Device_Color->currentIndex(), 0);
    EXPECT_EQ(page().Device_Baud->currentText(), QStringLiteral("57600"));
    EXPECT_EQ(page().tntlbl_ControlType->text(), QStringLiteral("QV-M20"));
    EXPECT_FALSE(page().tntlbl_Control_Memo->text().isEmpty());
    EXPECT_TRUE(page().tntgrpbx_Send_Comm->isEnabled());
    EXPECT_FALSE(page().Device_Freq->isEnabled());
    // the address can be chosen only in the serial single-screen mode
    EXPECT_FALSE(page().tntcbb_Screen_Address->isEnabled());
    EXPECT_EQ(page().tntcbb_Screen_Address->currentText(), QStringLiteral("1"));
    // the last screen cannot be deleted; the group buttons are not shown
    EXPECT_FALSE(dialog->tnttlbtn_DeleteNode->isEnabled());
    EXPECT_FALSE(dialog->tnttlbtn_AddGroup->isVisible());
    EXPECT_FALSE(dialog->tnttlbtn_AddSubGroup->isVisible());
    EXPECT_TRUE(dialog->tnttlbtn_AddScreen->isVisible());
    EXPECT_EQ(dialog->tabOf(QStringLiteral("tntbsht_Scantime")) >= 0
                  && !dialog->TntPageControl1->isTabVisible(dialog->tabOf(QStringLiteral("tntbsht_Scantime"))),
              true);
    // nothing was stored by loading
    EXPECT_EQ(jStr(diskScreen(0), "Screen_Modifytime"), QStringLiteral("2000-01-01 00:00:00"));
}

TEST_F(DeviceListTest, LoadingStoresNothingAndEveryOtherChangeOfAFieldIsStored)
{
    openDialog();
    dialog->setClock([] { return QDateTime(QDate(2024, 5, 12), QTime(9, 15, 30)); });
    // loading a screen (its lists filled, its fields set) stores nothing
    clickNode(dialog->tnttree_ScreenList->topLevelItem(0));
    EXPECT_EQ(jStr(diskScreen(0), "Screen_Modifytime"), QStringLiteral("2000-01-01 00:00:00"));
    // a change is stored whichever widget has the focus
    dialog->tnttree_ScreenList->setFocus();
    pump();
    page().Device_Place->setText(QStringLiteral("not typed"));
    EXPECT_EQ(jStr(diskScreen(0), "Screen_place"), QStringLiteral("not typed"));

    type(page().Device_Name, QStringLiteral("Gate 7"));
    EXPECT_EQ(jStr(diskScreen(0), "Screen_name"), QStringLiteral("Gate 7"));
    EXPECT_EQ(dialog->tnttree_ScreenList->topLevelItem(0)->text(0), QStringLiteral("Gate 7"));
    EXPECT_EQ(jStr(diskScreen(0), "Screen_Modifytime"), QStringLiteral("2024-05-12 09:15:30"));

    type(page().Device_Width, QStringLiteral("512"));
    EXPECT_EQ(jInt(diskScreen(0), "Screen_Width"), 512);
    EXPECT_EQ(dialog->lbl_AREA->text(), QStringLiteral("32768"));
}

TEST_F(DeviceListTest, EachFieldOfThePageReachesItsKey)
{
    w = open();
    // a second screen of another type: QV-M16 (three colours), GPRS
    Json second = w->store().screen(0);
    second["Screen_src"] = "SCSECOND";
    second["Screen_name"] = "Second";
    second["Screen_control"] = 92;
    second["Com_address"] = 2;
    second["Screen_SendMode"] = 1;
    second["Screen_ProjectName"] = "";
    w->store().screenList().push_back(second);
    ASSERT_TRUE(w->store().saveScreenList());
    w->ReadDeviceSP();
    openDialog();
    clickNode(dialogNode(QStringLiteral("Second")));
    ASSERT_EQ(dialog->SelectedScreenIndex, 1);
    EXPECT_EQ(page().Device_Color->count(), 3);
    EXPECT_FALSE(page().tntgrpbx_Send_Comm->isEnabled()); // a GPRS screen has no serial port

    struct Case {
        const char* field;
        int index;
        const char* key;
        int stored;
    };
    const Case cases[] = {
        {"Device_Color", 2, "Screen_color", 3},      {"Device_Pixel", 1, "Screen_pixels", 2},
        {"Device_DA", 1, "Screen_da", 1},            {"Device_OE", 0, "Screen_oe", 0},
        {"Device_MirrorMode", 1, "Screen_MirrorMode", 1}, {"Device_RowOrder", 2, "Screen_roworder", 2},
        {"tntcomb_OEFront", 2, "Screen_oefront", 2}, {"tntcbb_Device_SendMode", 2, "Screen_SendMode", 2},
        {"tntcbb_Device_SendMode", 0, "Screen_SendMode", 0}, {"Device_Baud", 2, "Com_baudrate", 115200},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.field);
        choose(control<QComboBox>(c.field), c.index);
        EXPECT_EQ(jInt(diskScreen(1), c.key), c.stored);
        // reloaded, the field shows what was stored
        clickNode(dialogNode(QStringLiteral("Second")));
        EXPECT_EQ(control<QComboBox>(c.field)->currentIndex(), c.index);
    }
    // the send mode brings its wait and baud rate: network 17 and 57600, serial 5 and the chosen rate
    choose(page().tntcbb_Device_SendMode, T("Network communication"));
    EXPECT_EQ(jInt(diskScreen(1), "Screen_ReadWaitTimeOut"), 17);
    EXPECT_EQ(jInt(diskScreen(1), "Com_baudrate"), 57600);
    EXPECT_EQ(w->rzstspn_SendMessage->text(),
              T("QV fourth-generation network controller supports the full range of cross-Internet transfer (server "
                "mode)!"));
    choose(page().tntcbb_Device_SendMode, T("GPRS communication"));
    EXPECT_EQ(jInt(diskScreen(1), "Screen_ReadWaitTimeOut"), 42);
    EXPECT_TRUE(w->rzstspn_SendMessage->text().isEmpty());
    choose(page().tntcbb_Device_SendMode, T("Serial communication"));
    EXPECT_EQ(jInt(diskScreen(1), "Screen_ReadWaitTimeOut"), 5);
    EXPECT_TRUE(page().tntgrpbx_Send_Comm->isEnabled());
    choose(page().Device_Baud, QStringLiteral("9600"));
    EXPECT_EQ(jInt(diskScreen(1), "Com_baudrate"), 9600);

    type(page().Device_Place, QStringLiteral("Platform 2"));
    EXPECT_EQ(jStr(diskScreen(1), "Screen_place"), QStringLiteral("Platform 2"));
    type(page().Device_Height, QStringLiteral("32"));
    EXPECT_EQ(jInt(diskScreen(1), "Screen_Height"), 32);
    // a list without a selection keeps the stored value; the pixel order then stores the first order
    {
        const DeviceListBusy quiet(*dialog); // as a list refilled without the entry
        page().Device_DA->setCurrentIndex(-1);
        page().Device_Pixel->setCurrentIndex(-1);
    }
    type(page().Device_Place, QStringLiteral("Platform 3"));
    EXPECT_EQ(jStr(diskScreen(1), "Screen_place"), QStringLiteral("Platform 3"));
    EXPECT_EQ(jInt(diskScreen(1), "Screen_da"), 1);
    EXPECT_EQ(jInt(diskScreen(1), "Screen_pixels"), 1);
    // the other screen was never touched
    EXPECT_EQ(jStr(diskScreen(0), "Screen_Modifytime"), QStringLiteral("2000-01-01 00:00:00"));
}

TEST_F(DeviceListTest, ASizeBeyondTheTypesLimitsIsShownAndStoredWithinThem)
{
    w = open();
    w->store().screen(0)["Screen_Width"] = 4000; // QV-M20 allows 1152 at height 64
    ASSERT_TRUE(w->store().saveScreenList());
    openDialog();
    EXPECT_EQ(page().Device_Width->value(), 1152);
    EXPECT_EQ(jInt(diskScreen(0), "Screen_Width"), 4000); // kept until the next store
    type(page().Device_Place, QStringLiteral("x"));
    EXPECT_EQ(jInt(diskScreen(0), "Screen_Width"), 1152);
    // a taller screen allows less width
    type(page().Device_Height, QStringLiteral("128"));
    EXPECT_EQ(page().Device_Width->maximum(), 576);
    EXPECT_EQ(jInt(diskScreen(0), "Screen_Width"), 576);
    EXPECT_EQ(jInt(diskScreen(0), "Screen_Height"), 128);
}

TEST_F(DeviceListTest, AnotherControllerTypeBringsItsDefaultsWithinItsOwnLimits)
{
    openDialog();
    choose(page().tntcbb_Device_SendMode, T("WiFi communication"));
    ASSERT_EQ(jInt(diskScreen(0), "Screen_SendMode"), 4);
    store().screen(0)["Screen_scanstyle"] = 16;

    // QV-M22: 768 x 32 by default, more than QV-M20 allows at 64 rows; WiFi is not offered
    choose(page().Device_Control, QStringLiteral("QV-M22"));
    Json s = diskScreen(0);
    EXPECT_EQ(jInt(s, "Screen_control"), 98);
    EXPECT_EQ(jInt(s, "Screen_Width"), 768);
    EXPECT_EQ(jInt(s, "Screen_Height"), 32);
    EXPECT_EQ(jInt(s, "Screen_color"), 1);
    EXPECT_EQ(jInt(s, "Screen_SendMode"), 0); // the type's default send mode
    EXPECT_EQ(jInt(s, "Screen_scanstyle"), 4);
    EXPECT_EQ(jInt(s, "Screen_Memory"), 1024);
    EXPECT_EQ(page().tntcbb_Device_SendMode->count(), 3);
    EXPECT_EQ(page().tntlbl_ControlType->text(), QStringLiteral("QV-M22"));

    // QV-M21 allows at most 512: its default 512 x 32
    choose(page().Device_Control, QStringLiteral("QV-M21"));
    EXPECT_EQ(jInt(diskScreen(0), "Screen_Width"), 512);
    EXPECT_EQ(page().Device_Width->maximum(), 512);

    // the field does not go beyond the new type's limit
    type(page().Device_Width, QStringLiteral("496"));
    EXPECT_EQ(jInt(diskScreen(0), "Screen_Width"), 496);
    key(page().Device_Width, Qt::Key_Up);
    key(page().Device_Width, Qt::Key_Up);
    EXPECT_EQ(jInt(diskScreen(0), "Screen_Width"), 512);
}

TEST_F(DeviceListTest, EveryChangeOfSelectionLoadsItsScreenAndAGroupKeepsTheFields)
{
    w = open();
    w->store().groupList().push_back(MakeGroupRecord(0, 1, 0, QStringLiteral("Hall")));
    Json second = w->store().screen(0);
    second["Screen_src"] = "SCSECOND";
    second["Screen_name"] = "Second";
    second["Com_address"] = 2;
    second["ParentIndex"] = 1;
    second["Screen_ProjectName"] = "";
    w->store().screenList().push_back(second);
    ASSERT_TRUE(w->store().saveScreenList());
    w->ReadDeviceSP();
    openDialog();
    QTreeWidget* tree = dialog->tnttree_ScreenList;
    // the keyboard moves the selection: the screen is loaded as after a click
    focus(tree);
    tree->setCurrentItem(dialogNode(QStringLiteral("Second")));
    pump();
    EXPECT_EQ(dialog->SelectedScreenIndex, 1);
    EXPECT_EQ(page().Device_Name->text(), QStringLiteral("Second"));
    // a group node: the editor off, the fields keep the last screen
    tree->setCurrentItem(dialogNode(QStringLiteral("Hall")));
    pump();
    EXPECT_FALSE(page().Device_Name->isEnabled());
    EXPECT_EQ(page().Device_Name->text(), QStringLiteral("Second"));
    EXPECT_TRUE(dialog->tnttlbtn_AddSubGroup->isEnabled());
    // a store with a group node selected writes nothing
    page().Device_Name->setEnabled(true);
    type(page().Device_Name, QStringLiteral("nowhere"));
    EXPECT_EQ(jStr(diskScreen(1), "Screen_name"), QStringLiteral("Second"));
}

TEST_F(DeviceListTest, TheSerialSingleScreenModeOpensTheAddressList)
{
    openDialog(DeviceListSerialSingle);
    EXPECT_TRUE(page().tntcbb_Screen_Address->isEnabled());
    EXPECT_EQ(w->rzstspn_SendMessage->text(), T("The current model, the computer serial port can only connect a screen!"));
    EXPECT_EQ(page().tntcbb_Screen_Address->count(), 5);
    choose(page().tntcbb_Screen_Address, QStringLiteral("4"));
    EXPECT_EQ(jInt(diskScreen(0), "Com_address"), 4);
    EXPECT_EQ(jStr(diskScreen(0), "Screen_controllerName"), QStringLiteral("LED00004"));
    EXPECT_EQ(page().tntcbb_Screen_Address->currentText(), QStringLiteral("4"));
    EXPECT_EQ(page().tntcbb_Screen_Address->itemText(0), QStringLiteral("1"));
}

TEST_F(DeviceListTest, AChoicePickedWithTheMouseInAListsPopUpIsStored)
{
    openDialog();
    // A new screen, as a new operator starts: network communication picked
    // with the mouse brings the network page with the address fields.
    click(dialog->tnttlbtn_AddScreen);
    ASSERT_EQ(dialog->SelectedScreenIndex, 1);
    pick(page().tntcbb_Device_SendMode, T("Network communication"));
    EXPECT_EQ(jInt(diskScreen(1), "Screen_SendMode"), 2);
    EXPECT_EQ(jInt(diskScreen(1), "Screen_ReadWaitTimeOut"), 17);
    EXPECT_TRUE(tabShown("tntbsht_NetSetup"));

    // Every list of the page, each picked in its pop-up.
    struct Case {
        const char* list;
        int row;
        const char* key;
        int stored;
    };
    const Case cases[] = {
        {"Device_Color", 1, "Screen_color", 2},          {"Device_Pixel", 1, "Screen_pixels", 2},
        {"Device_DA", 1, "Screen_da", 1},                {"Device_OE", 1, "Screen_oe", 1},
        {"Device_MirrorMode", 1, "Screen_MirrorMode", 1}, {"Device_RowOrder", 2, "Screen_roworder", 2},
        {"tntcomb_OEFront", 2, "Screen_oefront", 2},     {"tntcbb_Device_SendMode", 0, "Screen_SendMode", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.list);
        auto* list = control<QComboBox>(c.list);
        ASSERT_NE(jInt(diskScreen(1), c.key), c.stored); // a real change
        pick(list, c.row);
        EXPECT_EQ(jInt(diskScreen(1), c.key), c.stored);
        // shown again, the list holds what was stored
        clickNode(dialogNode(jStr(diskScreen(1), "Screen_name")));
        EXPECT_EQ(list->currentIndex(), c.row);
    }
    // the baud rate of the serial screen it is now
    EXPECT_TRUE(page().tntgrpbx_Send_Comm->isEnabled());
    pick(page().Device_Baud, QStringLiteral("9600"));
    EXPECT_EQ(jInt(diskScreen(1), "Com_baudrate"), 9600);
    // the first screen was never touched
    EXPECT_EQ(jStr(diskScreen(0), "Screen_Modifytime"), QStringLiteral("2000-01-01 00:00:00"));
}

TEST_F(DeviceListTest, TheSerialSingleScreenModeStoresAnAddressPickedWithTheMouse)
{
    openDialog(DeviceListSerialSingle);
    pick(page().tntcbb_Screen_Address, QStringLiteral("3"));
    EXPECT_EQ(jInt(diskScreen(0), "Com_address"), 3);
    EXPECT_EQ(jStr(diskScreen(0), "Screen_controllerName"), QStringLiteral("LED00003"));
}

TEST_F(DeviceListTest, EveryStoreOfTheDialogIsOneEditThatTheViewsHear)
{
    openDialog();
    std::vector<DocumentChange> changes;
    QObject::connect(&store(), &DocumentStore::documentChanged, dialog.get(),
                     [&changes](const DocumentChange& c) { changes.push_back(c); });
    // A field: one change per store, and the main window's tree shows the
    // new name while the dialog is still open.
    type(page().Device_Name, QStringLiteral("Gate 9"));
    ASSERT_EQ(changes.size(), 7u); // the field cleared, then one per key typed
    EXPECT_EQ(changes.back().kind, ChangeKind::Keys);
    EXPECT_EQ(changes.back().target, EditTarget::Screen(0));
    EXPECT_TRUE(changes.back().touches("Screen_name"));
    EXPECT_TRUE(changes.back().saved);
    QTreeWidgetItem* mainNode = w->GetScreenNode(w->projectTree(), 0);
    ASSERT_NE(mainNode, nullptr);
    EXPECT_EQ(mainNode->text(0), QStringLiteral("Gate 9"));

    // A screen added and deleted.
    changes.clear();
    click(dialog->tnttlbtn_AddScreen);
    ASSERT_FALSE(changes.empty());
    EXPECT_EQ(changes.front().kind, ChangeKind::Added);
    EXPECT_EQ(changes.front().target, EditTarget::Screen(1));
    changes.clear();
    click(dialog->tnttlbtn_DeleteNode);
    ASSERT_EQ(changes.size(), 1u);
    EXPECT_EQ(changes[0].kind, ChangeKind::Removed);
    EXPECT_EQ(changes[0].target, EditTarget::Screen(1));
    EXPECT_EQ(diskScreens(), 1);
}
