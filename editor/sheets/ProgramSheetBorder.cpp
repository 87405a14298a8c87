// The border panel of the program sheet: whether a program has a border
// and its effect, speed, move step and pattern (a single-colour pattern in
// one LED colour, a multi-colour pattern, or a bitmap file). The panel is
// written into the program's border block (element 0 of
// "Pro_tagFrameSetting") by ModiProgramFrameProper, inside the program
// writer; the surface redraws the border from the change signal.
#include "editor/sheets/ProgramSheet.h"

#include "convert/BorderPatterns.h"
#include "editor/MainWindow.h"
#include "editor/Prompt.h"
#include "editor/controls/ColorComboBox.h"
#include "model/DocumentStore.h"
#include "model/Programs.h"
#include "model/Tables.h"
#include "model/Translate.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QImageReader>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QStyledItemDelegate>
#include <QToolButton>

#include <cstring>

namespace kestrova {

// Marks a text for translation in the "Kestrova" context and yields it unchanged, so the builders
// below receive the source text.
#define N(text) QT_TRANSLATE_NOOP("Kestrova", text)

namespace {

// The prefix of a border member's key inside the program; the writer appends a member name, and
// for a whole-block write it drops the trailing slash to get "/Pro_tagFrameSetting/0".
const char* const kFramePath = "/Pro_tagFrameSetting/0/";

// An item of a pattern list: the pattern at twice its size and its height.
class PatternDelegate : public QStyledItemDelegate {
public:
    // The delegate keeps the function that returns the images and calls it at each paint, so each
    // row is drawn from the list as that function gives it then.
    PatternDelegate(const QList<QImage>& (*patterns)(), QObject* parent)
        : QStyledItemDelegate(parent), m_patterns(patterns)
    {
    }
    void paint(QPainter* p, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        // The whole row is filled first, with the highlight for a selected item or the base colour
        // otherwise.
        const bool selected = option.state & QStyle::State_Selected;
        p->fillRect(option.rect, selected ? option.palette.highlight() : option.palette.base());
        const QList<QImage>& patterns = m_patterns();
        const int i = index.row();
        const QRect r = option.rect;
        p->setPen(selected ? option.palette.highlightedText().color() : option.palette.text().color());
        // A row beyond the images, or with a null image, is drawn as its text instead.
        if (i >= 0 && i < patterns.size() && !patterns[i].isNull()) {
            const QImage& pattern = patterns[i];
            const int h = pattern.height();
            // The pattern is drawn at twice its size, 2 px in and centred in height. For a 20 px
            // row and a 3 px pattern: (20 - 3 - 6) / 2 = 5, so the top is 7 px down and the area
            // is 6 px high. max(0, …) keeps a tall pattern from starting above the row.
            const QRect target(r.left() + 2, r.top() + 2 + std::max(0, (r.height() - 3 - 2 * h) / 2), 2 * pattern.width(),
                               2 * h);
            // The black field reaches one pixel beyond the pattern on every side.
            p->fillRect(target.adjusted(-1, -1, 1, 1), Qt::black);
            p->drawImage(target, pattern);
            // The pattern's height is written 72 px from the left, clear of the doubled pattern.
            p->drawText(QRect(r.left() + 72, r.top(), r.width() - 72, r.height()), Qt::AlignVCenter,
                        QString::number(h));
        } else {
            p->drawText(r.adjusted(5, 0, 0, 0), Qt::AlignVCenter, index.data().toString());
        }
    }
    // Rows are at least 96 px wide and 20 px high, whatever the style asks.
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        QSize s = QStyledItemDelegate::sizeHint(option, index);
        return QSize(std::max(s.width(), 96), std::max(s.height(), 20));
    }

private:
    const QList<QImage>& (*m_patterns)();
};

// A combo box that shows its current item with the list's delegate.
class PatternList : public QComboBox {
public:
    // The closed list shows its current pattern as the delegate shows a row, so the operator sees
    // the shape without opening it.
    PatternList(const QList<QImage>& (*patterns)(), QWidget* parent) : QComboBox(parent), m_patterns(patterns)
    {
        // The delegate is parented to this list and goes with it.
        setItemDelegate(new PatternDelegate(patterns, this));
        setMinimumWidth(110);
    }

protected:
    void paintEvent(QPaintEvent* e) override
    {
        // The style paints the box first; the pattern is then drawn over its edit field.
        QComboBox::paintEvent(e);
        const int i = currentIndex();
        const QList<QImage>& patterns = m_patterns();
        // With no current item, or no image for it, the style's text painting stays as it is.
        if (i < 0 || i >= patterns.size() || patterns[i].isNull())
            return;
        QPainter p(this);
        QStyleOptionComboBox opt;
        initStyleOption(&opt);
        const QRect field = style()->subControlRect(QStyle::CC_ComboBox, &opt, QStyle::SC_ComboBoxEditField, this);
        // The field is cleared (window colour when disabled) so the item text does not show
        // through.
        p.fillRect(field, isEnabled() ? palette().base() : palette().window());
        const QImage& pattern = patterns[i];
        const int h = pattern.height();
        const QRect target(field.left() + 2, field.top() + std::max(0, (field.height() - 2 * h) / 2),
                           2 * pattern.width(), 2 * h);
        p.fillRect(target, Qt::black);
        // A disabled list dims only the pattern; the black field behind it stays at full strength.
        if (!isEnabled())
            p.setOpacity(0.5);
        p.drawImage(target, pattern);
        // Opacity goes back to full so the height text is never dimmed.
        p.setOpacity(1);
        p.drawText(QRect(field.left() + 72, field.top(), field.width() - 72, field.height()), Qt::AlignVCenter,
                   QString::number(h));
    }

private:
    const QList<QImage>& (*m_patterns)();
};

// The height of a bitmap file, at most 8; 0 when it cannot be read.
int bitmapHeight(const QString& path)
{
    // Only the size is asked of the reader; no pixels are needed.
    QImageReader reader(path);
    const QSize size = reader.size();
    if (!size.isValid() || size.height() <= 0)
        return 0;
    // Heights above 8 are capped: a 12 px high bitmap gives 8, the largest width the width list
    // offers.
    return std::min(size.height(), 8);
}

// A blank or whitespace-only name, a missing path or a folder counts as no file.
bool fileExists(const QString& path) { return !path.trimmed().isEmpty() && QFileInfo(path).isFile(); }

// Selects an item of a list without running its change signals (-1 for an item it does not have).
void selectQuietly(QComboBox* list, int item)
{
    // The blocker restores the list's signals when it leaves scope, so write() is not run.
    const QSignalBlocker hold(list);
    // An index outside the list clears the selection; the writer reads -1 as "keep the stored
    // key".
    list->setCurrentIndex(item >= 0 && item < list->count() ? item : -1);
}

} // namespace

// ---- building ------------------------------------------------------------------------------------

void TProgramSheet::buildBorder()
{
    QGroupBox* border = group("tntgrpbx_Pro_FrameBox", N("Border"));
    auto* column = new QGridLayout(border);
    // The check box sits above the panel and is the only border control the loader always enables.
    QCheckBox* on = check("tntchk_Pro_Frame", N("Magic Border"), border);
    column->addWidget(on, 0, 0);
    // The panel itself (shown: the border can be set).
    QGroupBox* frame = group("tntgrpbx_Pro_Frame", "");
    // The inner group is flat and borderless, so its controls look like part of the outer box.
    frame->setFlat(true);
    frame->setStyleSheet(QStringLiteral("QGroupBox#tntgrpbx_Pro_Frame { border: 0; margin-top: 0; padding: 0; }"));
    column->addWidget(frame, 1, 0);
    auto* grid = new QGridLayout(frame);
    grid->setContentsMargins(0, 0, 0, 0);

    // Each entry gives the label's name and text, the list's name, its items, and the translated
    // flag for list(): true for the two name tables, false for the number lists.
    const std::tuple<const char*, const char*, const char*, QStringList, bool> lists[] = {
        {"tntlbl_Pro_FrameStunt", N("Display method"), "tntcbb_Pro_FrameStunt", FrameStuntNameTable(), true},
        {"tntlbl_Pro_FrameSpeed", N("Moving speed"), "sptcombx_Pro_FrameSpeed", SpeedNameTable(), true},
        {"tntlbl_Pro_FrameStep", N("Move steps"), "tntcbb_Pro_FrameStep", numbers(1, 8), false},
        {"tntlbl_Pro_FrameWidth", N("Width"), "spnedt_Pro_FrameWidth", numbers(1, 8), false}};
    // Two halves: effect, speed and step on the left, the pattern on the right.
    int r = 0;
    // The four lists take rows 0 to 3 of the left half, each with its first item selected.
    for (const auto& [labelName, text, name, items, translated] : lists) {
        grid->addWidget(label(labelName, text, frame), r, 0);
        QComboBox* c = list(name, items, translated, frame);
        c->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
        c->setMinimumContentsLength(8);
        c->setCurrentIndex(0);
        grid->addWidget(c, r, 1);
        ++r;
    }
    // The width list is not shown: the pattern decides the width.
    control("tntlbl_Pro_FrameWidth")->hide();
    control("spnedt_Pro_FrameWidth")->hide();

    // The button ids 0, 1 and 2 are the stored Pro_Frame_DispMode values, so checkedId() and
    // setFrameMode() speak in stored modes.
    m_frameModes = new QButtonGroup(this);
    QRadioButton* single = radio("tntradbtn_Pro_FrameSingleColor", N("Single color"), frame);
    QRadioButton* suit = radio("tntradbtn_Pro_FrameMuliColor", N("Suit"), frame);
    QRadioButton* manual = radio("tntradbtn_Pro_FrameOther", N("Manual"), frame);
    m_frameModes->addButton(single, 0);
    m_frameModes->addButton(suit, 1);
    m_frameModes->addButton(manual, 2);
    // Single colour is the starting mode until the loader sets the stored one.
    single->setChecked(true);
    auto* singlePatterns = new PatternList(&SingleColorPatterns, frame);
    singlePatterns->setObjectName(QStringLiteral("tntcomb_Pro_FrameSingleColor"));
    auto* multiPatterns = new PatternList(&MuliColorPatterns, frame);
    multiPatterns->setObjectName(QStringLiteral("tntcomb_Pro_FrameMuliColor"));
    TColorComboBox* color = colorList("colcomb_Pro_FrameSingleColor", frame);
    // Column 2 stays empty as a 12 px gap between the two halves.
    grid->setColumnMinimumWidth(2, 12);
    grid->addWidget(single, 0, 3);
    grid->addWidget(singlePatterns, 0, 4);
    grid->addWidget(color, 0, 5);
    grid->addWidget(suit, 1, 3);
    grid->addWidget(multiPatterns, 1, 4);
    grid->addWidget(manual, 2, 3);
    QLineEdit* path = edit("tntedt_Pro_FrameOther", 0, frame);
    // The path is read-only: only chooseBorderBitmap and the loader's Text row change it.
    path->setReadOnly(true);
    path->setMinimumWidth(60);
    grid->addWidget(path, 2, 4);
    auto* choose = new QToolButton(frame);
    choose->setObjectName(QStringLiteral("tntspnbtn_Pro_FrameOther"));
    choose->setText(QStringLiteral("..."));
    grid->addWidget(choose, 2, 5);
    // The hidden style widgets are all placed in row 4, column 0; they are never shown, so they
    // can share the cell.
    r = 4;
    // The style list and its colour: kept hidden.
    QLabel* styleLabel = label("tntlbl_Pro_FrameStyle", N("Style"), frame);
    QComboBox* style = list("tntcbb_Pro_FrameStyle", {N("实线边框"), N("虚线边框"), N("自定义")}, true, frame);
    QLabel* colorLabel = label("tntlbl_Pro_FrameColor", N("Color"), frame);
    TColorComboBox* styleColor = colorList("clcombx_Pro_FrameColor", frame);
    styleColor->setColorModel(2);
    for (QWidget* w : std::initializer_list<QWidget*>{styleLabel, style, colorLabel, styleColor}) {
        grid->addWidget(w, r, 0);
        w->hide();
    }
    addToBody(border);

    // The handlers follow clicked, not toggled, so the quiet setChecked calls of the loader and
    // setFrameMode never run them.
    connect(on, &QCheckBox::clicked, this, [this] { tntchk_Pro_FrameClick(); });
    connect(single, &QRadioButton::clicked, this, [this] { tntradbtn_Pro_FrameSingleColorClick(); });
    connect(suit, &QRadioButton::clicked, this, [this] { tntradbtn_Pro_FrameMuliColorClick(); });
    connect(manual, &QRadioButton::clicked, this, [this] { tntradbtn_Pro_FrameOtherClick(); });
    connect(choose, &QToolButton::clicked, this, [this] { tntspnbtn_Pro_FrameOtherClick(); });
    // The lists end in the program writer (their handlers: tntcbb_Pro_FrameStuntChange,
    // sptcombx_Pro_FrameSpeedChange, tntcbb_Pro_FrameStepChange, spnedt_Pro_FrameWidthChange,
    // tntcomb_Pro_FrameSingleColorChange, colcomb_Pro_FrameSingleColorChange,
    // tntcomb_Pro_FrameMuliColorChange).
    for (const char* name : {"tntcomb_Pro_FrameSingleColor", "colcomb_Pro_FrameSingleColor",
                             "tntcomb_Pro_FrameMuliColor"})
        connect(control<QComboBox>(name), &QComboBox::currentIndexChanged, this, [this] { write(); });

    // The rows the loader fills as they are (the writer composes the block).
    const std::tuple<const char*, const char*, RowKind> rows[] = {
        {"tntcbb_Pro_FrameStunt", "/Pro_tagFrameSetting/0/Pro_Frame_DispStype", RowKind::ListIndex},
        {"sptcombx_Pro_FrameSpeed", "/Pro_tagFrameSetting/0/Pro_Frame_DispSpeed", RowKind::ListIndex},
        {"tntcbb_Pro_FrameStep", "/Pro_tagFrameSetting/0/Pro_Frame_MoveStep", RowKind::ListIndexFrom1},
        {"spnedt_Pro_FrameWidth", "/Pro_tagFrameSetting/0/Pro_Frame_DispWidth", RowKind::ListIndexFrom1},
        {"tntedt_Pro_FrameOther", "/Pro_tagFrameSetting/0/Pro_Frame_DispOtherFile", RowKind::Text}};
    // These rows are filled by the loader as stored; the writer does not store them row by row but
    // composes the whole block in ModiProgramFrameProper.
    for (const auto& [name, key, kind] : rows)
        addRow({.control = name, .key = key, .kind = kind});
}

void TProgramSheet::FillFrameColorLists()
{
    // The multi-colour list gets 47 items and the single-colour list 23, each "1" to the count.
    for (auto [name, count] : {std::pair{"tntcomb_Pro_FrameMuliColor", 47}, std::pair{"tntcomb_Pro_FrameSingleColor", 23}}) {
        auto* list = control<QComboBox>(name);
        // Clearing and refilling runs no currentIndexChanged handler, so no write happens while
        // the lists are rebuilt.
        const QSignalBlocker hold(list);
        list->clear();
        list->addItems(numbers(1, count));
        list->setCurrentIndex(0);
    }
}

int TProgramSheet::screenColor() const
{
    // An invalid screen counts as colour 0, which leaves the multi-colour button as it was.
    return m_main.store().isScreenValid(ctx().screen) ? jInt(m_main.store().screen(ctx().screen), "Screen_color") : 0;
}

void TProgramSheet::enableBorderPanel(bool on)
{
    // Off disables every mode, pattern, list and label control, but not the check box itself.
    if (!on) {
        for (const char* name : {"tntradbtn_Pro_FrameSingleColor", "tntradbtn_Pro_FrameMuliColor",
                                 "tntradbtn_Pro_FrameOther",       "tntcomb_Pro_FrameSingleColor",
                                 "colcomb_Pro_FrameSingleColor",   "tntcomb_Pro_FrameMuliColor",
                                 "tntedt_Pro_FrameOther",          "tntspnbtn_Pro_FrameOther",
                                 "spnedt_Pro_FrameWidth",          "tntcbb_Pro_FrameStunt",
                                 "tntcbb_Pro_FrameStep",           "sptcombx_Pro_FrameSpeed",
                                 "tntlbl_Pro_FrameWidth",          "tntlbl_Pro_FrameStunt",
                                 "tntlbl_Pro_FrameStep",           "tntlbl_Pro_FrameSpeed",
                                 "tntlbl_Pro_FrameColor"})
            control(name)->setEnabled(false);
        return;
    }
    // On, single colour and Manual are always offered; the pattern, colour and path controls are
    // left to EnableFrameModeControls.
    control("tntradbtn_Pro_FrameSingleColor")->setEnabled(true);
    control("tntradbtn_Pro_FrameOther")->setEnabled(true);
    const int color = screenColor();
    // Only screen colours 1, 2 and 3 decide the multi-colour button: disabled for 1, enabled for 2
    // and 3. Any other value leaves its state unchanged.
    if (color == 1 || color == 2 || color == 3)
        control("tntradbtn_Pro_FrameMuliColor")->setEnabled(color != 1);
    for (const char* name : {"spnedt_Pro_FrameWidth", "tntcbb_Pro_FrameStunt", "tntcbb_Pro_FrameStep",
                             "sptcombx_Pro_FrameSpeed", "tntlbl_Pro_FrameWidth", "tntlbl_Pro_FrameStunt",
                             "tntlbl_Pro_FrameStep", "tntlbl_Pro_FrameSpeed"})
        control(name)->setEnabled(true);
}

// checkedId() gives -1 while no button is checked, as after setFrameMode with an unknown mode.
int TProgramSheet::checkedFrameMode() const { return m_frameModes->checkedId(); }

void TProgramSheet::setFrameMode(int mode)
{
    // An exclusive group will not let its checked button be unchecked; exclusivity is lifted so
    // every button can be set, and even all cleared.
    m_frameModes->setExclusive(false);
    for (QAbstractButton* b : m_frameModes->buttons()) {
        // Each button is blocked on its own, so no toggled or clicked handler runs.
        const QSignalBlocker hold(b);
        b->setChecked(m_frameModes->id(b) == mode);
    }
    m_frameModes->setExclusive(true);
}

void TProgramSheet::EnableFrameModeControls(int mode)
{
    // A mode outside 0..2 leaves every control's state as it is.
    if (mode < 0 || mode > 2)
        return;
    control("tntcomb_Pro_FrameSingleColor")->setEnabled(mode == 0);
    control("colcomb_Pro_FrameSingleColor")->setEnabled(mode == 0);
    control("tntcomb_Pro_FrameMuliColor")->setEnabled(mode == 1);
    control("tntedt_Pro_FrameOther")->setEnabled(mode == 2);
    control("tntspnbtn_Pro_FrameOther")->setEnabled(mode == 2);
}

// ---- loading -----------------------------------------------------------------------------------------

void TProgramSheet::loadBorder(int, const Json& program)
{
    // A program without a border block loads as an empty block, with every key read through the j*
    // defaults.
    const Json& frames = jArr(program, "Pro_tagFrameSetting");
    const Json frame = frames.empty() ? Json::object() : frames[0];
    const bool on = jFlag1(frame, "Pro_Frame_DispFlag");
    {
        const QSignalBlocker hold(control("tntchk_Pro_Frame"));
        // Setting the box quietly keeps the sheet from writing while it loads.
        control<QCheckBox>("tntchk_Pro_Frame")->setChecked(on);
    }
    const int mode = jInt(frame, "Pro_Frame_DispMode");
    // A stored mode outside 0..2 leaves no mode button checked.
    setFrameMode(mode);
    if (mode == 0) {
        auto* color = control<TColorComboBox>("colcomb_Pro_FrameSingleColor");
        const QSignalBlocker hold(color);
        // The colour is chosen by its colour index, not by its row in the list.
        color->selectColorIndex(jInt(frame, "Pro_Frame_DispColor"));
        // The stored pattern number is the row itself; a number beyond the 23 rows leaves the list
        // without a selection, and the writer then keeps the stored value.
        selectQuietly(control<QComboBox>("tntcomb_Pro_FrameSingleColor"), jInt(frame, "Pro_Frame_DispLine"));
    } else if (mode == 1) {
        // For mode 2 nothing is selected here; the path comes from its Text row.
        selectQuietly(control<QComboBox>("tntcomb_Pro_FrameMuliColor"), jInt(frame, "Pro_Frame_DispLine"));
    }
    // The panel is enabled first; the mode's own controls are then narrowed to the stored mode
    // only.
    enableBorderPanel(on);
    if (on) {
        // Only the controls of the stored mode.
        for (const char* name : {"tntcomb_Pro_FrameSingleColor", "tntcomb_Pro_FrameMuliColor",
                                 "colcomb_Pro_FrameSingleColor", "tntedt_Pro_FrameOther", "tntspnbtn_Pro_FrameOther"})
            control(name)->setEnabled(false);
        // With a stored mode outside 0..2, all five mode controls stay disabled.
        EnableFrameModeControls(mode);
    }
    // Every controller draws a program's border: the box is always offered.
    control("tntchk_Pro_Frame")->setEnabled(true);
}

// ---- the writer ---------------------------------------------------------------------------------------

KeyValues TProgramSheet::ModiProgramFrameProper(int s, int p, bool apply)
{
    DocumentStore& store = m_main.store();
    // An invalid screen or program gives no keys, so nothing is stored.
    if (!store.isProgramValid(s, p))
        return {};
    const Json& program = store.program(s, p);
    const Json& frames = jArr(program, "Pro_tagFrameSetting");
    // A block that is no object (a damaged file) is written anew from the panel.
    const bool block = !frames.empty() && frames[0].is_object();
    const Json stored = block ? frames[0] : DefaultFrameSetting(store.screen(s));
    // The new block starts as the stored or default one, so every key the panel does not set keeps
    // its value.
    Json frame = stored;
    auto index = [this](const char* name) { return control<QComboBox>(name)->currentIndex(); };
    // A list without a selection (a stored value it cannot show: an effect,
    // speed, step or pattern beyond its items) keeps the stored key.
    auto putIndex = [&](const char* key, const char* name, int offset) {
        // The row plus the offset is stored: step row 2 with offset 1 stores 3; row -1 stores
        // nothing.
        if (const int i = index(name); i >= 0)
            frame[key] = i + offset;
    };
    auto* color = control<TColorComboBox>("colcomb_Pro_FrameSingleColor");
    const int checkedMode = checkedFrameMode();
    const bool on = control<QCheckBox>("tntchk_Pro_Frame")->isChecked();
    // The operator switches a single-colour border on: the box or the mode
    // says so where the stored border is off or of another mode.
    const bool singleColorSwitchedOn = on && checkedMode == 0
        && (!jBool(stored, "Pro_Frame_DispFlag") || jInt(stored, "Pro_Frame_DispMode") != 0);
    auto putColor = [&] {
        // A colour list without a selection (a stored colour the screen
        // cannot show) keeps the stored colour, unless the operator just
        // switched the single-colour border on: then it takes the first.
        if (color->currentIndex() < 0 && singleColorSwitchedOn && color->count() > 0) {
            // When applying, the first colour is selected quietly and then stored by the check
            // below.
            if (apply) {
                const QSignalBlocker hold(color);
                color->setCurrentIndex(0);
            } else {
                // Without apply, the lists are not touched: colour index 1 is stored and the
                // function returns.
                frame["Pro_Frame_DispColor"] = 1;
                return;
            }
        }
        // Otherwise a selected colour is stored by its colour index, and no selection keeps the
        // stored colour.
        if (color->currentIndex() >= 0)
            frame["Pro_Frame_DispColor"] = color->colorIndex();
    };
    auto enableModeControls = [&](int mode) {
        if (apply)
            EnableFrameModeControls(mode);
    };
    // Without apply, only the keys are composed; the panel's enabled state is left as it is.
    if (apply)
        enableBorderPanel(on);
    if (!on) {
        // The disabled lists keep showing the stored values.
        auto show = [this](const char* name, int item) { selectQuietly(control<QComboBox>(name), item); };
        if (apply) {
            // The off display puts the width list on its first row, while effect, speed and step
            // show the stored values.
            show("spnedt_Pro_FrameWidth", 0);
            show("tntcbb_Pro_FrameStunt", jInt(stored, "Pro_Frame_DispStype"));
            // The stored step counts from 1: stored 3 shows row 2, and stored 0 shows no
            // selection.
            show("tntcbb_Pro_FrameStep", jInt(stored, "Pro_Frame_MoveStep") - 1);
            show("sptcombx_Pro_FrameSpeed", jInt(stored, "Pro_Frame_DispSpeed"));
        }
        // A border that is off is stored with flag 0 and width 0.
        frame["Pro_Frame_DispFlag"] = 0;
        frame["Pro_Frame_DispWidth"] = 0;
        // With no mode checked, the stored mode decides which of the mode's keys follow.
        if (checkedMode >= 0)
            frame["Pro_Frame_DispMode"] = checkedMode;
        // Even off, the mode's pattern, colour or path is stored, so switching back on finds them.
        switch (jInt(frame, "Pro_Frame_DispMode")) {
        case 0:
            putColor();
            putIndex("Pro_Frame_DispLine", "tntcomb_Pro_FrameSingleColor", 0);
            break;
        case 1:
            putIndex("Pro_Frame_DispLine", "tntcomb_Pro_FrameMuliColor", 0);
            break;
        case 2:
            // The path is stored as shown, whether or not the file exists.
            frame["Pro_Frame_DispOtherFile"] = toStd(control<QLineEdit>("tntedt_Pro_FrameOther")->text());
            break;
        default:
            break;
        }
    } else {
        frame["Pro_Frame_DispFlag"] = 1;
        putIndex("Pro_Frame_DispStype", "tntcbb_Pro_FrameStunt", 0);
        // Step and width lists count from 1, effect and speed from 0.
        putIndex("Pro_Frame_MoveStep", "tntcbb_Pro_FrameStep", 1);
        putIndex("Pro_Frame_DispWidth", "spnedt_Pro_FrameWidth", 1);
        putIndex("Pro_Frame_DispSpeed", "sptcombx_Pro_FrameSpeed", 0);
        if (checkedMode >= 0)
            frame["Pro_Frame_DispMode"] = checkedMode;
        // The width is the height of the pattern (1 without one); a pattern
        // the list cannot show is the stored one.
        auto patternHeight = [](const QList<QImage>& patterns, int i) {
            return i >= 0 && i < patterns.size() && !patterns[i].isNull() ? patterns[i].height() : 1;
        };
        switch (const int mode = jInt(frame, "Pro_Frame_DispMode")) {
        case 0: {
            putColor();
            putIndex("Pro_Frame_DispLine", "tntcomb_Pro_FrameSingleColor", 0);
            // The line is read back from the block, so a list without a selection measures the
            // stored pattern.
            const int line = jInt(frame, "Pro_Frame_DispLine");
            frame["Pro_Frame_DispWidth"] = patternHeight(SingleColorPatterns(), line);
            enableModeControls(mode);
            break;
        }
        case 1: {
            putIndex("Pro_Frame_DispLine", "tntcomb_Pro_FrameMuliColor", 0);
            const int line = jInt(frame, "Pro_Frame_DispLine");
            frame["Pro_Frame_DispWidth"] = patternHeight(MuliColorPatterns(), line);
            enableModeControls(mode);
            break;
        }
        case 2: {
            const QString path = control<QLineEdit>("tntedt_Pro_FrameOther")->text();
            frame["Pro_Frame_DispOtherFile"] = toStd(path);
            // A bitmap that is there (and can be read) gives the width.
            if (const int h = fileExists(path) ? bitmapHeight(path) : 0; h > 0) {
                frame["Pro_Frame_DispMode"] = 2;
                frame["Pro_Frame_DispWidth"] = h;
            }
            enableModeControls(mode);
            break;
        }
        // A mode outside 0..2 gets only the flag, effect, step, width and speed.
        default:
            break;
        }
    }
    // Every member of the block as a place inside the program (the store
    // writes those that differ).
    KeyValues kv;
    // A program without any block gets the whole array with this one block.
    if (frames.empty())
        kv.emplace_back("Pro_tagFrameSetting", Json::array({frame}));
    else if (!block)
        kv.emplace_back(std::string(kFramePath, std::strlen(kFramePath) - 1), frame);
    else
        for (auto it = frame.begin(); it != frame.end(); ++it)
            kv.emplace_back(kFramePath + it.key(), it.value());
    return kv;
}

// ---- the handlers ------------------------------------------------------------------------------------------

void TProgramSheet::tntchk_Pro_FrameClick()
{
    // Switching on puts the hidden width list on row 0, so the width is 1 until a pattern's height
    // replaces it.
    if (control<QCheckBox>("tntchk_Pro_Frame")->isChecked()) {
        auto* width = control<QComboBox>("spnedt_Pro_FrameWidth");
        const QSignalBlocker hold(width);
        width->setCurrentIndex(0);
    }
    // The writer runs both when the box is checked and when it is cleared.
    write();
}

void TProgramSheet::tntradbtn_Pro_FrameSingleColorClick()
{
    // Only a switch to single colour gives a colour list without a selection
    // its first colour (the writer tells); a click on the mode the border
    // already has keeps the stored colour.
    EnableFrameModeControls(0);
    write();
}

void TProgramSheet::tntradbtn_Pro_FrameMuliColorClick()
{
    EnableFrameModeControls(1);
    write();
}

void TProgramSheet::tntradbtn_Pro_FrameOtherClick()
{
    // The Manual button takes a stored file that exists without asking, and a cancelled dialog
    // moves the focus to the single-colour button.
    chooseBorderBitmap(true, true);
    write();
}

void TProgramSheet::tntspnbtn_Pro_FrameOtherClick()
{
    // The "..." button always asks, and a cancel leaves the focus where it is.
    chooseBorderBitmap(false, false);
    write();
}

void TProgramSheet::chooseBorderBitmap(bool reuse, bool focusOnCancel)
{
    auto* path = control<QLineEdit>("tntedt_Pro_FrameOther");
    // Without a target program, there is no stored path to reuse.
    const Json* program = m_main.store().object(target());
    const Json& frames = program ? jArr(*program, "Pro_tagFrameSetting") : Json::array();
    const QString stored = frames.empty() ? QString() : jStr(frames[0], "Pro_Frame_DispOtherFile");
    // The path is set quietly, then Manual is checked and only its controls are enabled; the
    // caller's write() stores it.
    auto useBitmap = [&](const QString& file) {
        const QSignalBlocker hold(path);
        path->setText(file);
        setFrameMode(2);
        EnableFrameModeControls(2);
    };
    // Reuse needs only an existing file; whether it can be read is left to the writer's width
    // check.
    if (reuse && fileExists(stored)) {
        useBitmap(stored);
        return;
    }
    const QString chosen = prompt().openFileName(&m_main, ktr("Border picture"), m_main.documentsFolder(),
                                                 ktr("Pictures Files (*.bmp)") + QStringLiteral(" (*.bmp)"));
    // An empty name from the dialog (a cancel) returns the border to single colour.
    if (chosen.isEmpty()) {
        fallBackToSingleColor(focusOnCancel);
        return;
    }
    // A chosen file is used only if it exists and has a readable height.
    if (fileExists(chosen) && bitmapHeight(chosen) > 0) {
        useBitmap(chosen);
        return;
    }
    // A name without a readable bitmap is kept, the border goes back to single colour.
    m_extraFrameKeys.emplace_back(std::string(kFramePath) + "Pro_Frame_DispOtherFile", toStd(chosen));
    fallBackToSingleColor(false);
}

void TProgramSheet::fallBackToSingleColor(bool focus)
{
    // The single-colour button is checked quietly, so no click handler runs again.
    setFrameMode(0);
    if (focus)
        control("tntradbtn_Pro_FrameSingleColor")->setFocus(Qt::OtherFocusReason);
    EnableFrameModeControls(0);
}

} // namespace kestrova
