// The two input controls of the sheets: the spin edit that works on its text
// and refuses cut and paste, and the colour picker of a screen's colours.
#include "test_main_window_fixture.h"

#include "editor/controls/ColorComboBox.h"
#include "editor/controls/SpinEditEx.h"

#include <QAbstractItemView>
#include <QClipboard>
#include <QDropEvent>
#include <QLineEdit>
#include <QMimeData>
#include <QPainter>

using namespace kestrova;
using namespace kestrova::test;

namespace {

// The fixture builds a shown window holding one TRzSpinEditEx with the range -5 to 500. It
// records, in order, every text the changed signal carries into seen, so a test can compare the
// exact sequence of texts the change handler received.
class InputControlsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ensureApp();
        window = std::make_unique<QWidget>();
        window->resize(300, 100);
        edit = new TRzSpinEditEx(window.get());
        edit->setRange(-5, 500);
        window->show();
        // The window is made active and the edit focused before pump(), so that the keys the tests
        // send reach a control that holds the focus.
        QApplication::setActiveWindow(window.get());
        edit->setFocus(Qt::MouseFocusReason);
        // The edit is the connection's context, so the lambda is dropped with the control; it
        // reads edit->text() at the moment the signal fires, not a copy taken earlier.
        QObject::connect(edit, &TRzSpinEditEx::changed, edit, [this] { seen << edit->text(); });
        pump();
    }
    void key(int k, Qt::KeyboardModifiers m = Qt::NoModifier, const QString& text = QString())
    {
        // A key code of 0 with text stands for a printable character, and a named key such as
        // Backspace carries no text.
        SendKey(edit, k, text, m);
    }
    void type(const QString& text)
    {
        // Each character goes through SendKey as its own key event, so the control's key filter
        // judges every keystroke separately; this is why the later test sees one changed text per
        // accepted digit.
        for (QChar c : text)
            key(0, Qt::NoModifier, QString(c));
    }
    QLineEdit* line() { return edit->findChild<QLineEdit*>(); }

    std::unique_ptr<QWidget> window;
    TRzSpinEditEx* edit = nullptr;
    QStringList seen; // the texts the change handler saw
};

} // namespace

TEST_F(InputControlsTest, KeysAdmitDigitsAndOneLeadingPlus)
{
    // A case gives the starting text, the cursor position before typing, the characters typed and
    // the text expected afterwards.
    struct Case {
        const char* start;
        int cursor;
        const char* typed;
        const char* result;
    };
    // Traced rules: "-" is refused at either end, letters and punctuation are refused, and a space
    // is refused. "+" is taken only at position 0 and only once: "12" at 0 becomes "+12", "+12"
    // stays, and "12" at 1 stays.
    const Case cases[] = {
        {"", 0, "12", "12"},     {"12", 2, "-", "12"},   {"12", 0, "-", "12"}, {"12", 2, "a.,", "12"},
        {"12", 0, "+", "+12"},   {"+12", 0, "+", "+12"}, {"12", 1, "+", "12"}, {"7", 1, " ", "7"},
    };
    for (const Case& c : cases) {
        edit->setText(QString::fromLatin1(c.start));
        line()->setCursorPosition(c.cursor);
        type(QString::fromLatin1(c.typed));
        EXPECT_EQ(edit->text(), QString::fromLatin1(c.result)) << c.start << " + " << c.typed;
    }
    // With key editing off, no printable key and no backspace.
    edit->setText(QStringLiteral("12"));
    // With key editing off, a typed "3" and Backspace both leave "12", while Up still steps it to
    // "13".
    edit->setAllowKeyEdit(false);
    type(QStringLiteral("3"));
    key(Qt::Key_Backspace);
    EXPECT_EQ(edit->text(), QStringLiteral("12"));
    key(Qt::Key_Up);
    EXPECT_EQ(edit->text(), QStringLiteral("13"));
}

TEST_F(InputControlsTest, EmptyAndOutOfRangeTextsReachTheHandler)
{
    edit->setText(QStringLiteral("7"));
    // Select-all followed by Backspace empties the field, so the empty text "" is sent to the
    // handler before the digits arrive.
    line()->selectAll();
    key(Qt::Key_Backspace);
    type(QStringLiteral("9999"));
    EXPECT_EQ(seen, (QStringList{"7", "", "9", "99", "999", "9999"}));
    EXPECT_EQ(edit->text(), QStringLiteral("9999")); // the handler corrects, not the control
    // value() reports 9999 although the maximum is 500; only stepping keeps to the range.
    EXPECT_EQ(edit->value(), 9999);
    // The arrow keys and the spin buttons step within the range, below zero too.
    edit->setText(QStringLiteral("0"));
    // Two Down presses from "0" give "-1" and then "-2"; the range's negative part is open to the
    // arrow keys.
    key(Qt::Key_Down);
    key(Qt::Key_Down);
    EXPECT_EQ(edit->text(), QStringLiteral("-2"));
    edit->setText(QStringLiteral("-4"));
    // From -4, one step reaches the minimum -5, and the next two steps stay at -5.
    for (int i = 0; i < 3; ++i)
        edit->stepBy(-1);
    EXPECT_EQ(edit->text(), QStringLiteral("-5"));
    edit->setText(QString());
    edit->stepBy(1); // an empty text steps from the minimum
    EXPECT_EQ(edit->text(), QStringLiteral("-4"));
}

TEST_F(InputControlsTest, CutPasteDropAndMiddleClickAreRefused)
{
    edit->setText(QStringLiteral("42"));
    // The clipboard is preloaded with "77": a paste would show "77" in the field, and a cut would
    // replace "77" on the clipboard with "42".
    QGuiApplication::clipboard()->setText(QStringLiteral("77"));
    line()->selectAll();
    // Both paste shortcuts are tried, Ctrl+V and Shift+Insert.
    key(Qt::Key_V, Qt::ControlModifier);
    key(Qt::Key_Insert, Qt::ShiftModifier);
    EXPECT_EQ(edit->text(), QStringLiteral("42"));
    line()->selectAll();
    // Both cut shortcuts are tried, Ctrl+X and Shift+Delete.
    key(Qt::Key_X, Qt::ControlModifier);
    key(Qt::Key_Delete, Qt::ShiftModifier);
    EXPECT_EQ(edit->text(), QStringLiteral("42"));
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("77"));

    EXPECT_FALSE(line()->acceptDrops());
    QMimeData mime;
    mime.setText(QStringLiteral("5"));
    // The drop is sent directly, although drops are off, to show that the control ignores a drop
    // that still arrives.
    QDropEvent drop(QPointF(5, 5), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(line(), &drop);
    EXPECT_EQ(edit->text(), QStringLiteral("42"));

    // The selection clipboard feeds middle-click paste; with the cursor at the end, a paste would
    // turn "42" into "429".
    QGuiApplication::clipboard()->setText(QStringLiteral("9"), QClipboard::Selection);
    line()->setCursorPosition(2);
    // A press and a release are both sent, making a full middle click.
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(3, 3), line()->mapToGlobal(QPointF(3, 3)), Qt::MiddleButton,
                      Qt::MiddleButton, Qt::NoModifier);
    QApplication::sendEvent(line(), &press);
    QMouseEvent release(QEvent::MouseButtonRelease, QPointF(3, 3), line()->mapToGlobal(QPointF(3, 3)),
                        Qt::MiddleButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(line(), &release);
    EXPECT_EQ(edit->text(), QStringLiteral("42"));
}

TEST(ColorComboBoxTest, TheModelDecidesTheColoursOnOffer)
{
    ensureApp();
    TColorComboBox box;
    // A new box uses model 1, offers a single item and has nothing selected.
    EXPECT_EQ(box.ColorModel(), 1);
    EXPECT_EQ(box.count(), 1);
    EXPECT_EQ(box.currentIndex(), -1);
    // A single-colour screen offers red alone: a stored yellow selects nothing.
    box.selectColorIndex(3);
    EXPECT_EQ(box.currentIndex(), -1);
    // With no item selected, colorIndex() gives 0.
    EXPECT_EQ(box.colorIndex(), 0);

    box.setColorModel(2);
    EXPECT_EQ(box.count(), 3);
    EXPECT_EQ(box.currentIndex(), -1);
    // In model 2, colour index 3 maps to item 2; in model 3 below, item 6 gives index 7, so item i
    // stands for colour i + 1.
    box.selectColorIndex(3);
    // Setting the model it already has keeps the current selection instead of rebuilding the list.
    box.setColorModel(2); // the same model: the selection stays
    EXPECT_EQ(box.currentIndex(), 2);
    EXPECT_EQ(box.colorIndex(), 3);

    box.setColorModel(3);
    ASSERT_EQ(box.count(), 7);
    box.setCurrentIndex(6);
    EXPECT_EQ(box.colorIndex(), 7); // white
    EXPECT_EQ(SwatchColor(box.itemText(6)), QColor(255, 255, 255));
    // Model 9 leaves one item; ColorModelItems(0) lists clRed alone.
    box.setColorModel(9);
    EXPECT_EQ(box.count(), 1);
    EXPECT_EQ(ColorModelItems(0), QStringList{"clRed"});

    struct Swatch {
        const char* name;
        QRgb rgb;
    };
    // Each swatch name maps to its pure RGB colour.
    for (const Swatch& s : {Swatch{"clRed", qRgb(255, 0, 0)}, Swatch{"clLime", qRgb(0, 255, 0)},
                            Swatch{"clYellow", qRgb(255, 255, 0)}, Swatch{"clBlue", qRgb(0, 0, 255)},
                            Swatch{"clFuchsia", qRgb(255, 0, 255)}, Swatch{"clAqua", qRgb(0, 255, 255)}})
        EXPECT_EQ(SwatchColor(QString::fromLatin1(s.name)).rgb(), s.rgb) << s.name;
}

TEST(ColorComboBoxTest, ItemsAndTheClosedBoxDrawSwatches)
{
    ensureApp();
    TColorComboBox box;
    box.setColorModel(3);
    box.resize(120, 24);
    // Item 2 is colour index 3, the yellow one.
    box.setCurrentIndex(2);
    // The closed box shows the yellow swatch in its field, no text.
    const QImage shown = box.grab().toImage();
    // The pixel at x = 30 on the middle row lies inside the swatch drawn in the field.
    EXPECT_EQ(QColor(shown.pixel(30, shown.height() / 2)), QColor(255, 255, 0));
    // An item of the list: the swatch inside the item's rectangle, 4 pixels in.
    QImage item(100, 18, QImage::Format_RGB32);
    item.fill(Qt::gray);
    QPainter p(&item);
    QStyleOptionViewItem option;
    option.rect = item.rect();
    option.palette = box.palette();
    // Row 3 is colour index 4, the blue one; the delegate paints that row into a grey image the
    // size of an item.
    box.itemDelegate()->paint(&p, option, box.model()->index(3, 0));
    p.end();
    // The centre pixel of the item is blue.
    EXPECT_EQ(QColor(item.pixel(50, 9)), QColor(0, 0, 255));
    EXPECT_EQ(QColor(item.pixel(1, 9)), box.palette().base().color()); // the item's own background
}
