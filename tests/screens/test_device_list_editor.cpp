// The parameter editor of the parameters dialog: loading a screen into the
// "Screen parameters" page, the editing gate, storing each field, the
// controller type's lists and limits, and a change of controller type.
#include "device_list_fixture.h"

#include "model/ScreenList.h"

#include <QGroupBox>
#include <QLabel>
#include <QTabWidget>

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

TEST_F(DeviceListTest, AFieldChangeIsStoredOnlyWhileTheOperatorIsInTheField)
{
    openDialog();
    dialog->setClock([] { return QDateTime(QDate(2024, 5, 12), QTime(9, 15, 30)); });
    // the editor's own code changing a field stores nothing
    dialog->tnttree_ScreenList->setFocus();
    pump();
    page().Device_Place->setText(QStringLiteral("not typed"));
    EXPECT_EQ(jStr(diskScreen(0), "Screen_place"), QStringLiteral(" "));

    type(page().Device_Name, QStringLiteral("Gate 7"));
    EXPECT_EQ(jStr(diskScreen(0), "Screen_name"), QStringLiteral("Gate 7"));
    EXPECT_EQ(dialog->tnttree_ScreenList->topLevelItem(0)->text(0), QStringLiteral("Gate 7"));
    EXPECT_EQ(jStr(diskScreen(0), "Screen_Modifytime"), QStringLiteral("2024-05-12 09:15:30"));
    EXPECT_EQ(jStr(diskScreen(0), "Screen_place"), QStringLiteral("not typed")); // the whole editor is stored

    type(page().Device_Width, QStringLiteral("512"));
    EXPECT_EQ(jInt(diskScreen(0), "Screen_Width"), 512);
    EXPECT_EQ(dialog->lbl_AREA->text(), QStringLiteral("32768"));
}
