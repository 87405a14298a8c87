// The texts of the interface as the operator reads them, driven through the
// real windows: a text used in two meanings is translated by its meaning,
// the language menu names each language in that language, the English
// catalogue shows English for the sources the system wrote in Chinese and
// for sources with typos, and the buttons that show an icon only carry their
// names as tool tips and on the accessibility bus, in the language on show.
#include "device_list_requests.h"

#include "editor/preview/RichTextEditor.h"
#include "editor/textedit/Textedit.h"
#include "screens/ScanConfigPage.h"
#include "support/ScanConfigGenerator.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QToolBar>

using namespace kestrova;
using namespace kestrova::test;

namespace {

class InterfaceTextsTest : public DeviceListRequestTest {
protected:
    void choose(const char* menuItem)
    {
        action(*w, menuItem)->trigger();
        pump();
    }
    QString labelText(const char* name) const { return FindNamed<QLabel>(w.get(), name)->text(); }
    QStringList items(const char* list) const
    {
        QStringList out;
        auto* c = FindNamed<QComboBox>(w.get(), list);
        for (int i = 0; c && i < c->count(); ++i)
            out << c->itemText(i);
        return out;
    }
    TScanConfigPage& scan() const { return pageNamed<TScanConfigPage>("tntbsht_ScanConfig"); }
};

// The name a screen reader hears for a widget.
QString accessibleName(QWidget* w)
{
    QAccessibleInterface* a = QAccessible::queryAccessibleInterface(w);
    return a ? a->text(QAccessible::Name) : QString();
}

// The button carries the translation of its English name as its tool tip
// and as its name on the accessibility bus.
void expectNamed(QWidget* button, const char* english)
{
    ASSERT_NE(button, nullptr) << english;
    const QString name = T(english);
    EXPECT_FALSE(name.isEmpty());
    EXPECT_EQ(button->accessibleName(), name) << button->objectName().toStdString();
    EXPECT_EQ(accessibleName(button), name) << button->objectName().toStdString();
    EXPECT_EQ(button->toolTip(), name) << button->objectName().toStdString();
}

} // namespace

TEST_F(InterfaceTextsTest, StartAndEndOfAPeriodAndOfACommandHaveTranslationsOfTheirOwn)
{
    ASSERT_TRUE(WriteScanConfigFile(dir.path(), EncodeScanConfig(SampleScanConfig())));
    w = open();
    // The program sheet's date and time ranges: the nouns.
    EXPECT_EQ(labelText("sptlbl_Pro_LifespanStart"), QStringLiteral("Start"));
    EXPECT_EQ(labelText("sptlbl_Pro_LifespanStop"), QStringLiteral("End"));
    choose("tntmntm_Language_German");
    EXPECT_EQ(labelText("sptlbl_Pro_LifespanStart"), QStringLiteral("Beginn"));
    EXPECT_EQ(labelText("sptlbl_Pro_LifespanStop"), QStringLiteral("Ende"));
    EXPECT_EQ(labelText("sptlbl_Pro_PlayPeriodSettingStart"), QStringLiteral("Beginn"));
    EXPECT_EQ(labelText("sptlbl_Pro_PlayPeriodSettingStop"), QStringLiteral("Ende"));

    // The scan page's automatic detection: the commands.
    store().screen(0)["Screen_scanstyle"] = 4;
    store().screen(0)["Screen_scandata"] = 1;
    ASSERT_TRUE(store().saveScreenList());
    openWithRunner();
    TScanConfigPage& p = scan();
    EXPECT_EQ(p.tntbtn_Auto_Detect->text(), QStringLiteral("Starten"));
    click(p.tntbtn_Auto_Detect);
    ASSERT_TRUE(p.AutoDetectRunning);
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(p.tntbtn_Auto_Detect->text(), QStringLiteral("Beenden"));
    click(p.tntbtn_Auto_Detect);
    EXPECT_FALSE(p.AutoDetectRunning);
    EXPECT_EQ(p.tntbtn_Auto_Detect->text(), QStringLiteral("Starten"));
    dialog->hide();
    dialog.reset();

    // The sheet keeps the meaning through further changes of the language.
    choose("tntmntm_Language_French");
    EXPECT_EQ(labelText("sptlbl_Pro_LifespanStart"), QStringLiteral("Début"));
    EXPECT_EQ(labelText("sptlbl_Pro_PlayPeriodSettingStop"), QStringLiteral("Fin"));
    choose("tntmntm_Language_Russian");
    EXPECT_EQ(labelText("sptlbl_Pro_LifespanStart"), QString::fromUtf8("Начало"));
    EXPECT_EQ(labelText("sptlbl_Pro_LifespanStop"), QString::fromUtf8("Конец"));
    choose("tntmntm_Language_English");
    EXPECT_EQ(labelText("sptlbl_Pro_LifespanStart"), QStringLiteral("Start"));
    EXPECT_EQ(labelText("sptlbl_Pro_PlayPeriodSettingStop"), QStringLiteral("End"));
}

TEST_F(InterfaceTextsTest, TheLanguageMenuNamesEachLanguageInThatLanguage)
{
    w = open();
    const std::pair<const char*, const char*> ownNames[] = {
        {"tntmntm_Language_English", "English"},        {"tntmntm_Language_SpChina", "简体中文"},
        {"tntmntm_Language_TwChina", "繁體中文"},       {"tntmntm_Language_Korean", "한국어"},
        {"tntmntm_Language_Japanese", "日本語"},        {"tntmntm_Language_French", "Français"},
        {"tntmntm_Language_Russian", "Русский"},        {"tntmntm_Language_Thai", "ไทย"},
        {"tntmntm_Language_Arabic", "العربية"},         {"tntmntm_Language_German", "Deutsch"},
        {"tntmntm_Language_Spanish", "Español"},        {"tntmntm_Language_Portuguese", "Português"},
        {"tntmntm_Language_Vietnamese", "Tiếng Việt"}, {"tntmntm_Language_Latvian", "Latviešu"},
    };
    const std::pair<const char*, const char*> shownIn[] = {
        {"tntmntm_Language_English", "Automatic"},
        {"tntmntm_Language_German", "Automatisch"},
        {"tntmntm_Language_Japanese", "自動"},
        {"tntmntm_Language_Arabic", "تلقائي"},
        {"tntmntm_Language_SpChina", "自动"},
    };
    auto* menu = FindNamed<QMenu>(w.get(), "tntmn_Language");
    ASSERT_NE(menu, nullptr);
    for (const auto& [language, automatic] : shownIn) {
        SCOPED_TRACE(language);
        choose(language);
        // "Automatic" is a text of the interface; the languages are not.
        EXPECT_EQ(action(*w, "tntmntm_Language_Auto")->text(), QString::fromUtf8(automatic));
        const QList<QAction*> shown = menu->actions();
        for (const auto& [item, name] : ownNames) {
            QAction* a = action(*w, item);
            EXPECT_EQ(a->text(), QString::fromUtf8(name)) << item;
            EXPECT_TRUE(shown.contains(a)) << item;
        }
        EXPECT_TRUE(action(*w, language)->isChecked());
    }
}

TEST_F(InterfaceTextsTest, TheEnglishCatalogueShowsEnglishForChineseSourcesAndCorrectedTypos)
{
    ASSERT_TRUE(WriteScanConfigFile(dir.path(), EncodeScanConfig(SampleScanConfig())));
    w = open();
    for (const char* language : {"tntmntm_Language_English", "tntmntm_Language_German", "tntmntm_Language_English"})
        choose(language);
    // Lists whose entries the system wrote in Chinese.
    EXPECT_EQ(items("tntcomb_AreaTW_NewLine"), (QStringList{"Manual line break", "Automatic line break"}));
    EXPECT_EQ(items("tntcbb_Pro_FrameStyle"), (QStringList{"Solid border", "Dashed border", "Custom"}));
    EXPECT_EQ(items("tntcbb_AreaNos_Case"), (QStringList{"Less than", "Greater than"}));
    EXPECT_EQ(items("tntcbb_AreaNos_Unit"), (QStringList{"dB", "Decibel"}));
    // The German catalogue translates them as before.
    choose("tntmntm_Language_German");
    EXPECT_EQ(items("tntcomb_AreaTW_NewLine"), (QStringList{"Manueller Umbruch", "Automatischer Umbruch"}));
    choose("tntmntm_Language_English");

    // Typos of the sources read corrected in English: a menu item, the
    // scan page's group and the program sheet's check box.
    EXPECT_EQ(action(*w, "tntmntm_FontArea")->text(), QStringLiteral("Font Zone"));
    EXPECT_EQ(FindNamed<QAbstractButton>(w.get(), "tntchk_Pro_Lifespan")->text(), QStringLiteral("Validity period"));
    openWithRunner();
    EXPECT_EQ(scan().tntgrpbx_QuicklyScan->title(), QStringLiteral("Quick scan configurations"));
}

TEST_F(InterfaceTextsTest, ButtonsThatShowOnlyAnIconCarryTheirNames)
{
    w = open();
    // The screen list's tool bar, also when the language changes while the
    // dialog is open.
    openWithRunner();
    const std::pair<const char*, const char*> screenList[] = {{"tnttlbtn_AddGroup", "Add Group"},
                                                              {"tnttlbtn_AddSubGroup", "Add Child Group"},
                                                              {"tnttlbtn_AddScreen", "Add Screen"},
                                                              {"tnttlbtn_DeleteNode", "Delete"}};
    for (const auto& [name, english] : screenList)
        expectNamed(control(name), english);
    SwitchLanguage(10);
    pump();
    EXPECT_EQ(control("tnttlbtn_AddScreen")->accessibleName(), QStringLiteral("Bildschirm hinzufügen"));
    for (const auto& [name, english] : screenList)
        expectNamed(control(name), english);
    SwitchLanguage(1);
    pump();
    dialog->hide();
    dialog.reset();

    // The main window's tool bars show icons only: their buttons carry their captions.
    choose("tntmntm_Language_German");
    auto* bar = FindNamed<QToolBar>(w.get(), "tntlbr_Main");
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->toolButtonStyle(), Qt::ToolButtonIconOnly);
    for (const char* name : {"tnttlbtn_Delete", "tnttlbtn_NormalProgram", "tnttlbtn_Send_Program", "tnttlbtn_Hleft"}) {
        QAction* a = action(*w, name);
        QWidget* button = bar->widgetForAction(a);
        ASSERT_NE(button, nullptr) << name;
        EXPECT_EQ(accessibleName(button), a->text()) << name;
        EXPECT_FALSE(a->text().isEmpty()) << name;
        EXPECT_FALSE(button->toolTip().isEmpty()) << name;
    }
    EXPECT_EQ(bar->widgetForAction(action(*w, "tnttlbtn_Delete"))->accessibleName(), QStringLiteral("Löschen"));
    auto* files = FindNamed<QToolBar>(w.get(), "tntlbr_AreaBmpText");
    ASSERT_NE(files, nullptr);
    EXPECT_EQ(accessibleName(files->widgetForAction(action(*w, "tnttlbtn_AreaBmpText_DelFile"))),
              QStringLiteral("Löschen"));

    // The temperature sheet: the arrows beside the correction and the style letters.
    expectNamed(FindNamed<QWidget>(w.get(), "btn_AreaTmp_Correction_Up"), "Increase");
    expectNamed(FindNamed<QWidget>(w.get(), "btn_AreaTmp_Correction_Down"), "Decrease");
    expectNamed(FindNamed<QWidget>(w.get(), "spbbtn_AreaTmp_Bold"), "Bold text");
    expectNamed(FindNamed<QWidget>(w.get(), "spbbtn_AreaTmp_Underline"), "Underlined text");
    choose("tntmntm_Language_English");
    expectNamed(FindNamed<QWidget>(w.get(), "btn_AreaTmp_Correction_Up"), "Increase");
    EXPECT_EQ(FindNamed<QWidget>(w.get(), "btn_AreaTmp_Correction_Up")->accessibleName(), QStringLiteral("Increase"));

    // The text editors' buttons.
    {
        Ttntfrm_Textedit editor;
        expectNamed(FindNamed<QWidget>(&editor, "tnttlbtn_New"), "New");
        expectNamed(FindNamed<QWidget>(&editor, "tnttlbtn_Open"), "Open");
    }
    {
        TRichTextEditor editor(TRichTextEditor::Kind::Text, 1, 64);
        const std::pair<const char*, const char*> buttons[] = {
            {"rte_Bold", "Bold text"},           {"rte_Italic", "Italic text"},
            {"rte_Underline", "Underlined text"}, {"rte_AlignLeft", "Align the text left"},
            {"rte_AlignCenter", "Center the text"}, {"rte_AlignRight", "Align the text right"}};
        for (const auto& [name, english] : buttons)
            expectNamed(FindNamed<QWidget>(&editor, name), english);
        SwitchLanguage(6);
        pump();
        EXPECT_EQ(FindNamed<QWidget>(&editor, "rte_Bold")->accessibleName(), T("Bold text"));
        for (const auto& [name, english] : buttons)
            expectNamed(FindNamed<QWidget>(&editor, name), english);
        SwitchLanguage(1);
        pump();
    }
}
