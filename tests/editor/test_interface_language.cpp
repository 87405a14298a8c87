// Every language of the language menu is readable: the windows' text face
// has the glyphs of the language (the glyph test needs the fonts that
// scripts/deps.sh installs), Arabic lays the windows out right to left while
// the design area stays left to right, and Qt's own texts (message-box and
// file-dialog buttons) follow the language.
#include "test_main_window_fixture.h"

#include "editor/InterfaceFont.h"

#include <QAbstractButton>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFontInfo>
#include <QGlyphRun>
#include <QImage>
#include <QMenuBar>
#include <QMessageBox>
#include <QPainter>
#include <QScrollArea>
#include <QStackedWidget>
#include <QTextLayout>
#include <QTimer>

#include <algorithm>
#include <functional>

using namespace kestrova;
using namespace kestrova::test;

namespace {

// A sample of each language with the letters its fonts must have: the
// diacritics of Vietnamese and Latvian, Thai tone marks, joined Arabic.
struct Sample {
    const char* menuItem;
    const char* text;
};
const Sample kSamples[] = {
    {"tntmntm_Language_English", "Continue to exit Kestrova 2016?"},
    {"tntmntm_Language_SpChina", "简体中文 确定退出吗？发送节目"},
    {"tntmntm_Language_TwChina", "繁體中文 確定結束嗎？發送節目"},
    {"tntmntm_Language_Korean", "한국어 종료하시겠습니까? 프로그램 전송"},
    {"tntmntm_Language_Japanese", "日本語 終了しますか？ キャンセル はい"},
    {"tntmntm_Language_French", "Français : à â ç é è ê ë î ï ô œ ù û ü ÿ"},
    {"tntmntm_Language_Russian", "Русский: Выйти из программы? ёЁ"},
    {"tntmntm_Language_Thai", "ภาษาไทย แจ้งเตือน ผู้ใช้ ออกจากโปรแกรมหรือไม่"},
    {"tntmntm_Language_Arabic", "العربية: هل تريد الخروج من البرنامج؟"},
    {"tntmntm_Language_German", "Deutsch: Möchten Sie wirklich beenden? äöüß ÄÖÜ"},
    {"tntmntm_Language_Spanish", "Español: ¿Seguro que desea salir? ñ á é í ó ú ¡"},
    {"tntmntm_Language_Portuguese", "Português: Tem certeza? ã õ ç â ê ô"},
    {"tntmntm_Language_Vietnamese", "Tiếng Việt: ắ ằ ẳ ẵ ặ ấ ầ ẩ ẫ ậ ế ề ể ễ ệ ố ồ ổ ỗ ộ ớ ờ ở ỡ ợ ứ ừ ử ữ ự ỳ ỷ ỹ ỵ đ Đ"},
    {"tntmntm_Language_Latvian", "Latviešu: ā č ē ģ ī ķ ļ ņ š ū ž Ā Č Ē Ģ Ī Ķ Ļ Ņ Š Ū Ž"},
};

// How many characters of text the font draws as the missing-glyph box: the
// text is laid out and drawn into an image, and every glyph run is looked at
// for glyph 0 (".notdef"). -1 when nothing was drawn at all.
int missingGlyphs(const QFont& font, const QString& text)
{
    QTextLayout layout(text, font);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    layout.endLayout();
    if (!line.isValid())
        return -1;
    QImage image(int(line.naturalTextWidth()) + 8, int(line.height()) + 8, QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        QPainter p(&image);
        p.setPen(Qt::black);
        layout.draw(&p, QPointF(4, 4));
    }
    bool ink = false;
    for (int y = 0; y < image.height() && !ink; ++y)
        for (int x = 0; x < image.width() && !ink; ++x)
            ink = image.pixel(x, y) != qRgb(255, 255, 255);
    if (!ink)
        return -1;
    int missing = 0;
    for (const QGlyphRun& run : layout.glyphRuns())
        missing += int(run.glyphIndexes().count(0));
    return missing;
}

class InterfaceLanguageTest : public MainWindowTest {
protected:
    void TearDown() override
    {
        SetSystemLocaleProvider({});
        SetQtCatalogueFolder(QString());
        MainWindowTest::TearDown();
    }
    void choose(TFrm_Main& w, const char* menuItem)
    {
        action(w, menuItem)->trigger();
        pump();
    }
};

} // namespace

TEST_F(InterfaceLanguageTest, EveryLanguageIsDrawnWithoutMissingGlyphs)
{
    // The check sees a box: a Latin-only font without fallbacks lacks Han.
    QFont latinOnly(QStringLiteral("DejaVu Sans"));
    latinOnly.setStyleStrategy(QFont::NoFontMerging);
    ASSERT_GT(missingGlyphs(latinOnly, QString::fromUtf8("日本語")), 0);

    auto w = open();
    for (const Sample& s : kSamples) {
        SCOPED_TRACE(s.menuItem);
        choose(*w, s.menuItem);
        const int language = w->UiLanguage();
        // The face the windows use falls back to a font of the language.
        const QFont face = w->TntTree_Project->font();
        const QString family = QFontInfo(face).family();
        EXPECT_TRUE(QFontDatabase::families(LanguageWritingSystem(language)).contains(family))
            << family.toStdString() << " does not cover the language";
        // The sample, and the translated captions of the language menu.
        QStringList texts{QString::fromUtf8(s.text)};
        for (QAction* a : w->languageItems)
            texts << a->text();
        texts << action(*w, "tntmntm_Quit")->text()
              << QCoreApplication::translate("Kestrova", "Continue to exit Kestrova 2016?");
        for (const QString& text : texts)
            EXPECT_EQ(missingGlyphs(face, text), 0) << text.toStdString() << " in " << family.toStdString();
    }
}

TEST_F(InterfaceLanguageTest, ArabicLaysTheWindowsOutRightToLeftButNotTheDesignArea)
{
    // The direction comes with our catalogue, also where Qt's catalogues are
    // not installed.
    SetQtCatalogueFolder(dir.path());
    auto w = open();
    auto* design = w->findChild<QScrollArea*>(QStringLiteral("TntScrollBox1"));
    ASSERT_NE(design, nullptr);
    EXPECT_FALSE(w->isRightToLeft());

    choose(*w, "tntmntm_Language_Arabic");
    EXPECT_EQ(CurrentQtCatalogueLanguage(), 0);
    EXPECT_EQ(QGuiApplication::layoutDirection(), Qt::RightToLeft);
    EXPECT_TRUE(w->isRightToLeft());
    EXPECT_TRUE(w->menuBar()->isRightToLeft());
    EXPECT_TRUE(w->TntTree_Project->isRightToLeft());
    EXPECT_TRUE(w->PropertyPage->isRightToLeft());
    // The tree stands on the right of the design area, as the direction asks.
    EXPECT_GT(w->tntpnl_Left->mapTo(w.get(), QPoint(0, 0)).x(), design->mapTo(w.get(), QPoint(0, 0)).x());
    // The design area and what it holds stay left to right, like the sign.
    EXPECT_FALSE(design->isRightToLeft());
    ASSERT_NE(design->widget(), nullptr);
    EXPECT_FALSE(design->widget()->isRightToLeft());
    for (QWidget* image : w->AreaImages())
        EXPECT_FALSE(image->isRightToLeft());
    // The tick boxes stand on the leading (right) side of their nodes and
    // are clicked there; the tick reaches the document on disk.
    setupProject(*w);
    QTreeWidgetItem* a = findNode(*w, QStringLiteral("A"));
    const QRect tick = w->TntTree_Project->stateImageRect(a);
    EXPECT_EQ(tick.right(), w->TntTree_Project->visualItemRect(a).right());
    clickNode(*w, a, true);
    EXPECT_EQ(nodeState(a), NodeCheckState::Unticked);
    EXPECT_FALSE(jBool(readJson(QStringLiteral("projectlist/screenlist.json"))["ScreenList"][0], "Screen_SelectStatus"));

    // Back to a left-to-right language, and to Arabic chosen automatically.
    choose(*w, "tntmntm_Language_German");
    EXPECT_EQ(QGuiApplication::layoutDirection(), Qt::LeftToRight);
    EXPECT_FALSE(w->isRightToLeft());
    SetSystemLocaleProvider([] { return QLocale(QLocale::Arabic, QLocale::UnitedArabEmirates); });
    choose(*w, "tntmntm_Language_Auto");
    EXPECT_EQ(w->UiLanguage(), 9);
    EXPECT_TRUE(w->isRightToLeft());
    EXPECT_FALSE(design->isRightToLeft());
    choose(*w, "tntmntm_Language_English");
    EXPECT_FALSE(w->isRightToLeft());
    SetQtCatalogueFolder(QString());
}

TEST_F(InterfaceLanguageTest, QtsOwnTextsFollowTheLanguageOrOurCatalogue)
{
    auto w = open();
    struct Case {
        const char* menuItem;
        bool qtCatalogue; // Debian's Qt catalogues have this language
        const char* ok;
        const char* cancel;
        const char* yes;
        const char* no;
        const char* open;
    };
    const Case cases[] = {
        {"tntmntm_Language_German", true, "OK", "Abbrechen", "&Ja", "&Nein", "&Öffnen"},
        {"tntmntm_Language_Arabic", true, "حسنًا", "ألغِ", "&نعم", "&لا", "ا&فتح"},
        {"tntmntm_Language_SpChina", true, "确定", "取消", "是(&Y)", "否(&N)", "打开(&O)"},
        {"tntmntm_Language_Thai", false, "ตกลง", "ยกเลิก", "ใช่", "ไม่", "เปิด"},
        {"tntmntm_Language_Vietnamese", false, "OK", "Hủy", "Có", "Không", "Mở"},
        {"tntmntm_Language_English", false, "OK", "Cancel", "&Yes", "&No", "&Open"}, // Qt's source texts
    };
    // The buttons of the modal box or dialog that show() opens, read as the
    // operator sees them; the box is then rejected.
    auto buttonsOf = [](const std::function<void()>& show) {
        QStringList texts;
        QTimer::singleShot(0, [&texts] {
            QWidget* modal = QApplication::activeModalWidget();
            auto* box = modal ? modal->findChild<QDialogButtonBox*>() : nullptr;
            if (!box)
                return;
            for (QAbstractButton* b : box->buttons())
                texts << b->text();
            if (auto* dialog = qobject_cast<QDialog*>(modal))
                dialog->reject();
        });
        show();
        return texts;
    };
    setPrompt(nullptr); // the real message boxes and file dialogs
    for (const Case& c : cases) {
        SCOPED_TRACE(c.menuItem);
        choose(*w, c.menuItem);
        EXPECT_EQ(CurrentQtCatalogueLanguage() != 0, c.qtCatalogue);
        auto expect = [](const QStringList& shown, QStringList wanted) {
            std::sort(wanted.begin(), wanted.end());
            QStringList sorted = shown;
            std::sort(sorted.begin(), sorted.end());
            EXPECT_EQ(sorted, wanted);
        };
        expect(buttonsOf([&] { kestrova::prompt().confirm(w.get(), QStringLiteral("?")); }),
               {QString::fromUtf8(c.ok), QString::fromUtf8(c.cancel)});
        expect(buttonsOf([&] { kestrova::prompt().question(w.get(), QStringLiteral("?")); }),
               {QString::fromUtf8(c.yes), QString::fromUtf8(c.no)});
        expect(buttonsOf([&] {
                   QString value;
                   kestrova::prompt().inputText(w.get(), QStringLiteral("?"), QStringLiteral("?"), value);
               }),
               {QString::fromUtf8(c.ok), QString::fromUtf8(c.cancel)});
        expect(buttonsOf([&] {
                   kestrova::prompt().openFileName(w.get(), QStringLiteral("?"), dir.path(), QStringLiteral("*.pj"));
               }),
               {QString::fromUtf8(c.open), QString::fromUtf8(c.cancel)});
    }
    setPrompt(&prompt);
}
