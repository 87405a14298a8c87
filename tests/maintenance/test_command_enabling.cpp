// The command enabling, the send-mode hints and the two lock buttons with
// their pictures.
#include "test_maintenance_fixture.h"

#include "maintenance/LockImages.h"

#include <QPushButton>

using namespace kestrova;
using namespace kestrova::test;

// Checks that EnableScreenCommands switches a fixed group of actions as one, while actions outside
// the group keep their own state.
TEST_F(MaintenanceWindowTest, EnablingSwitchesTheScreenCommandsTogether)
{
    open();
    // A hidden action always reads as disabled, so only the visible ones tell.
    auto action = [&](const char* name) { return w->findChild<QAction*>(QString::fromLatin1(name)); };
    // These are the fifteen actions in the group; the test reads each one by object name.
    const char* const together[] = {"tntmntm_Send_Ping", "tntmntm_Send_Parameter", "tntmntm_Send_SystemReset",
                                    "tntmntm_Firmware", "tntmntm_Send_Light", "tntmntm_Send_ResiveTime",
                                    "tntmntm_Send_PowerON", "tntmntm_Send_PowerOFF", "tntmntm_Send_TimerONOFF",
                                    "tntmntm_Readtest", "tnttlbtn_AdjustLight", "tnttlbtn_ResiveTime",
                                    "tnttlbtn_PowerON", "tnttlbtn_PowerOFF", "tnttlbtn_Send_Program"};
    w->EnableScreenCommands(false);
    for (const char* n : together)
        EXPECT_FALSE(action(n)->isEnabled()) << n;
    // Both of these stay enabled after the group is disabled, which shows they lie outside it.
    for (const char* n : {"tntmntm_Parameter", "tntmntm_Format"})
        EXPECT_TRUE(action(n)->isEnabled()) << n;
    w->EnableScreenCommands(true);
    // A visible member must now be enabled, and a hidden one is skipped by comparing its enabled
    // state with its visibility.
    for (const char* n : together)
        EXPECT_EQ(action(n)->isEnabled(), action(n)->isVisible()) << n;
    // the hidden ones come back enabled when shown
    action("tntmntm_Send_SystemReset")->setVisible(true);
    // The enable call reached this hidden action too, so showing it afterwards is enough to make
    // it enabled.
    EXPECT_TRUE(action("tntmntm_Send_SystemReset")->isEnabled());
    // Disabling the group again must not touch tntmntm_ScreenEncryption, which is not a member.
    w->EnableScreenCommands(false);
    action("tntmntm_ScreenEncryption")->setVisible(true);
    EXPECT_TRUE(action("tntmntm_ScreenEncryption")->isEnabled());
}

// SetSendModeHints chooses tooltip wording by mode: 1 speaks of all screens, 2 of the selected
// screens, 0 of the current screen, and 3 sets no hint.
TEST_F(MaintenanceWindowTest, SendModeHintsFollowTheMode)
{
    open();
    w->tntmntm_SingleSend->setChecked(true);
    // Mode 1 also clears the single-send check, which was set on the line before to show this.
    w->SetSendModeHints(1);
    EXPECT_FALSE(w->tntmntm_SingleSend->isChecked());
    EXPECT_EQ(w->tnttlbtn_PowerON->toolTip(), T("Switch on all the screens"));
    EXPECT_EQ(w->tnttlbtn_Send_Program->toolTip(), T("Send the programs of all the screens"));
    w->SetSendModeHints(2);
    EXPECT_EQ(w->tnttlbtn_ResiveTime->toolTip(), T("Correct time of the selected screens"));
    w->SetSendModeHints(0);
    EXPECT_EQ(w->tnttlbtn_AdjustLight->toolTip(), T("Adjust current screen brightness"));
    w->SetSendModeHints(3);
    for (QAction* a : {w->tnttlbtn_PowerON, w->tnttlbtn_PowerOFF, w->tnttlbtn_AdjustLight, w->tnttlbtn_ResiveTime,
                       w->tnttlbtn_Send_Program})
        EXPECT_EQ(a->toolTip(), a->iconText()) << a->objectName().toStdString(); // no hint: the caption shows
}

// The two lock buttons take their caption, hint and picture from fields of the stored screen
// record.
TEST_F(MaintenanceWindowTest, TheLockButtonsShowTheStoredLocks)
{
    open();
    Json& screen = w->store().screen(0);
    auto* lockProgram = qobject_cast<QPushButton*>(w->tntbtn_LockProgram);
    ASSERT_NE(lockProgram, nullptr);
    screen["Screen_LockProgram"] = "P012";
    // With "P012" stored, program 12 reads as locked but program 2 does not, although "2" ends
    // that string.
    w->UpdateLockProgramButton(0, 12);
    EXPECT_EQ(lockProgram->text(), T("Unlock Program"));
    EXPECT_EQ(lockProgram->toolTip(), T("Unlock Program"));
    w->UpdateLockProgramButton(0, 2);
    EXPECT_EQ(lockProgram->text(), T("Lock Program"));
    screen["Screen_LockProgram"] = "";
    // An empty stored value leaves even program 0 unlocked.
    w->UpdateLockProgramButton(0, 0);
    EXPECT_EQ(lockProgram->text(), T("Lock Program"));

    // the lock screen button: caption, hint and picture together
    QAction* button = w->tnttlbtn_Nonvolatile;
    const QSize size(32, 32);
    // Both pictures are converted to one format, so QImage equality compares their pixels.
    auto picture = [&] { return button->icon().pixmap(size).toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied); };
    screen["Screen_LockScreen"] = true;
    w->UpdateLockScreenButton(0);
    EXPECT_EQ(button->text(), T("Unlock Screen"));
    EXPECT_EQ(button->toolTip(), T("Unlock Screen"));
    // A locked screen offers unlocking, so the button shows the unlock picture.
    EXPECT_EQ(picture(), DrawLockImage(kUnlockImage, 32));
    // The field is read as a truth value, since both the boolean true and the number 0 are
    // accepted.
    screen["Screen_LockScreen"] = 0;
    w->UpdateLockScreenButton(0);
    EXPECT_EQ(button->text(), T("Lock Screen"));
    EXPECT_EQ(picture(), DrawLockImage(kLockImage, 32));
}

TEST(LockImages, TheTwoPicturesDiffer)
{
    EnsureGuiApp();
    const QImage closed = DrawLockImage(kLockImage, 32);
    const QImage open = DrawLockImage(kUnlockImage, 32);
    EXPECT_EQ(closed.size(), QSize(32, 32));
    EXPECT_NE(closed, open);
    int painted = 0;
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x)
            painted += qAlpha(closed.pixel(x, y)) > 0;
    // More than 200 of the 1024 pixels carry some alpha, so the closed lock is really drawn and
    // not left blank.
    EXPECT_GT(painted, 200);
}
