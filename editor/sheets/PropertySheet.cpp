/*
 * Builds a property sheet's widgets and binds them to the keys of one document object. The
 * constructor makes a scroll area around a row of columns, and the builder helpers create named
 * controls whose English captions are kept as widget properties so retranslate can reapply them.
 * addRow connects each control's change to RowChange, which marks the row touched and stores
 * changeEdit through the store unless a LoadingScope is active. storeEdit and storeEdits set
 * m_storing so documentChanged skips the sheet's own edits, then rememberShown snapshots every
 * row's value. documentChanged reloads only the rows whose member the change touches.
 */
#include "editor/sheets/PropertySheet.h"

#include "editor/MainWindow.h"
#include "editor/controls/ColorComboBox.h"
#include "editor/controls/SpinEditEx.h"
#include "model/DocumentStore.h"
#include "model/Translate.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QAbstractItemView>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QScopedValueRollback>
#include <QScrollArea>
#include <QSignalBlocker>
#include <QToolButton>
#include <QVBoxLayout>

namespace kestrova {

namespace {

// Set only by caption(); retranslate treats a widget as captioned exactly when this property is
// valid.
const char* const kCaptionProperty = "kestrovaText";
// The disambiguation of a caption whose English has more than one meaning.
const char* const kCaptionDisambiguationProperty = "kestrovaTextDisambiguation";

// The caption kept on a control, in the language in use.
QString translatedCaption(const QWidget* w)
{
    // The byte arrays stay alive as locals so their constData pointers remain valid through the
    // ktr call; an invalid disambiguation property, as caption() stores for none, passes nullptr.
    const QByteArray text = w->property(kCaptionProperty).toString().toUtf8();
    const QVariant disambiguation = w->property(kCaptionDisambiguationProperty);
    const QByteArray comment = disambiguation.toString().toUtf8();
    return ktr(text.constData(), disambiguation.isValid() ? comment.constData() : nullptr);
}

// The items of a translated list in the language in use.
QStringList translatedItems(const QStringList& items)
{
    QStringList shown;
    for (const QString& i : items)
        shown << ktr(i.toUtf8().constData());
    return shown;
}

// A list as wide as its items up to about fourteen characters; its pop-up
// shows the whole of every item.
void fitList(QComboBox* list)
{
    // Starting at 1 gives an empty list a minimum of one character; items "On" and an 18-character
    // text give min(18, 14) = 14, while the pop-up view gets column 0's width hint plus 8 pixels.
    int longest = 1;
    for (int i = 0; i < list->count(); ++i)
        longest = std::max(longest, int(list->itemText(i).size()));
    list->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    list->setMinimumContentsLength(std::min(longest, 14));
    list->view()->setMinimumWidth(list->view()->sizeHintForColumn(0) + 8);
}

// Widgets of any other type are left unchanged.
void applyCaption(QWidget* w, const QString& text)
{
    if (auto* l = qobject_cast<QLabel*>(w))
        l->setText(text);
    else if (auto* b = qobject_cast<QAbstractButton*>(w))
        b->setText(text);
    else if (auto* g = qobject_cast<QGroupBox*>(w))
        g->setTitle(text);
}

} // namespace

TPropertySheet::TPropertySheet(TFrm_Main& main, const char* name, QWidget* parent) : QWidget(parent), m_main(main)
{
    setObjectName(QString::fromLatin1(name));
    auto* column = new QVBoxLayout(this);
    column->setObjectName(objectName() + QStringLiteral("_Layout"));
    column->setContentsMargins(4, 8, 4, 4);
    // The sheet's groups side by side; a scroll bar when the area is small.
    auto* scroll = new QScrollArea(this);
    scroll->setObjectName(objectName() + QStringLiteral("_Scroll"));
    scroll->setFrameShape(QFrame::NoFrame);
    // The inner widget follows the scroll area's size, so scroll bars appear only when its
    // layout's minimum no longer fits.
    scroll->setWidgetResizable(true);
    auto* inner = new QWidget(scroll);
    inner->setObjectName(objectName() + QStringLiteral("_Body"));
    auto* row = new QHBoxLayout(inner);
    row->setContentsMargins(0, 0, 0, 0);
    row->setAlignment(Qt::AlignLeft);
    m_body = row;
    scroll->setWidget(inner);
    column->addWidget(scroll, 1);
}

EditContext& TPropertySheet::ctx() const { return m_main.editContext(); }

// Linear search by name with qstrcmp; the first matching row or nullptr.
const SheetRow* TPropertySheet::row(const char* control) const
{
    for (const SheetRow& r : m_rows)
        if (qstrcmp(r.control, control) == 0)
            return &r;
    return nullptr;
}

bool TPropertySheet::targetExists() const { return m_main.store().object(target()) != nullptr; }

RowContext TPropertySheet::rowContext(int screen) const
{
    return RowContext{m_main.store().controllerOf(screen).record};
}

// ---- the rows ----------------------------------------------------------------------------

void TPropertySheet::addRow(SheetRow row)
{
    // The assertion is active only in debug builds; a release build would store a row whose
    // control is null.
    QWidget* c = control(row.control);
    Q_ASSERT_X(c, "TPropertySheet::addRow", row.control);
    m_rows.push_back(std::move(row));
    // m_shown and m_touched grow in step with m_rows so index i names the same row in all three.
    m_shown.emplace_back();
    m_touched.push_back(false);
    const size_t index = m_rows.size() - 1;
    // The lambdas capture the index rather than a reference, so they stay valid when m_rows
    // reallocates on later calls. On leaving a spin edit whose number is below Min (a "1" with a
    // minimum of 6), RowChange runs with m_finishing set so waitsForTyping no longer holds it
    // back.
    if (auto* spin = qobject_cast<TRzSpinEditEx*>(c))
        connect(spin, &TRzSpinEditEx::editingFinished, this, [this, index, spin] {
            if (spin->textIsNumber() && spin->value() < spin->Min()) {
                m_finishing = true;
                RowChange(m_rows[index]);
                m_finishing = false;
            }
        });
    OnRowChanged(c, m_rows[index], this, [this, index] { RowChange(m_rows[index]); });
}

void TPropertySheet::loadRows(const Json& object, const RowContext& context, const DocumentChange* only)
{
    // The loading flag spans the whole filling, so any RowChange a filled control triggers stores
    // nothing.
    const LoadingScope loading(ctx().loading);
    for (const SheetRow& r : m_rows) {
        // Rows without a key are never loaded; with a change given, only rows whose member it
        // touches are.
        if (!r.key || (only && !only->touches(RowMember(r).toLatin1().constData())))
            continue;
        LoadRow(control(r.control), r, object, context);
    }
    // The snapshot is taken of every row, including the ones a partial reload skipped.
    rememberShown();
}

void TPropertySheet::rememberShown()
{
    m_shownTarget = target();
    m_hasShown = true;
    for (size_t i = 0; i < m_rows.size(); ++i) {
        m_shown[i] = RowValue(control(m_rows[i].control), m_rows[i]);
        m_touched[i] = false;
    }
}

void TPropertySheet::touch(const SheetRow& row)
{
    // The pointer difference only gives a valid index for a row that lives in m_rows; any other
    // row leaves the flags unchanged.
    const size_t i = size_t(&row - m_rows.data());
    if (i < m_rows.size())
        m_touched[i] = true;
}

bool TPropertySheet::rowTouched(const SheetRow& row) const
{
    const size_t i = size_t(&row - m_rows.data());
    // Another object than the one the controls were filled from: every row counts.
    if (i >= m_rows.size() || !m_hasShown || !(m_shownTarget == target()))
        return true;
    // Untouched rows count as edited once the control's value differs from the snapshot.
    return m_touched[i] || RowValue(control(row.control), row) != m_shown[i];
}

KeyValues TPropertySheet::rowEdit(const SheetRow& row) const
{
    KeyValues kv;
    // Without a key, or when the control yields no value, the edit is empty and the caller stores
    // nothing.
    if (!row.key)
        return kv;
    const std::optional<Json> v = RowValue(control(row.control), row);
    if (!v)
        return kv;
    kv.emplace_back(row.key, *v);
    // Keys derived from the value follow the row's own key in the same edit.
    if (row.alsoWrites)
        for (auto& extra : row.alsoWrites(*v))
            kv.push_back(std::move(extra));
    return kv;
}

bool TPropertySheet::waitsForTyping(const SheetRow& row) const
{
    // A correction on leaving (m_finishing) is never held back.
    if (row.kind != RowKind::Number || m_finishing)
        return false;
    auto* spin = control<TRzSpinEditEx>(row.control);
    return spin && spin->typingBelowMin();
}

void TPropertySheet::RowChange(const SheetRow& row)
{
    // A held-back number is neither touched nor stored; the before hook and hook do not run
    // either.
    if (waitsForTyping(row))
        return;
    touch(row);
    FixNumberText(control(row.control), row);
    if (row.before)
        row.before();
    EditContext& c = ctx();
    // Set even while loading, unlike the store below.
    if (row.has(RowSetsChanged))
        c.changed = true;
    // The operator's change, whatever holds the focus; nothing a loader sets.
    if (!row.has(RowLoadOnly) && !c.loading && targetIsEdited()) {
        const KeyValues kv = changeEdit(row);
        if (!kv.empty())
            storeEdit(kv);
    }
    // The hook runs whether or not anything was stored, including during loading.
    if (row.hook)
        row.hook();
}

void TPropertySheet::storeEdit(const KeyValues& values)
{
    {
        // The rollback restores m_storing on scope exit, even if Edit throws, so documentChanged
        // ignores only changes delivered while this edit is being stored.
        const QScopedValueRollback storing(m_storing, true);
        m_main.store().Edit(target(), values);
    }
    // After storing, the controls show the stored state, so the snapshot is retaken and the
    // touched flags cleared.
    rememberShown();
}

void TPropertySheet::storeEdits(const std::vector<std::pair<EditTarget, KeyValues>>& edits)
{
    {
        const QScopedValueRollback storing(m_storing, true);
        m_main.store().EditMany(edits);
    }
    rememberShown();
}

void TPropertySheet::documentChanged(const DocumentChange& change)
{
    // Only key changes of the shown target count; the sheet's own edits and changes arriving
    // during a load are skipped.
    if (change.kind != ChangeKind::Keys || !(change.target == target()) || m_storing || ctx().loading)
        return;
    // A target whose object no longer exists reloads nothing.
    if (const Json* object = m_main.store().object(target()))
        loadRows(*object, rowContext(change.target.screen), &change);
}

// ---- building ---------------------------------------------------------------------------

QVBoxLayout* TPropertySheet::newColumn()
{
    auto* column = new QVBoxLayout;
    column->setSpacing(6);
    m_body->addLayout(column);
    return column;
}

void TPropertySheet::addToBody(QWidget* w, bool fill)
{
    // A filling widget goes straight into the row and is stretched to the sheet's height;
    // otherwise a stretch below pins it to the top of its own column.
    if (fill) {
        m_body->addWidget(w);
        return;
    }
    QVBoxLayout* column = newColumn();
    column->addWidget(w);
    column->addStretch(1);
}

void TPropertySheet::caption(QWidget* w, const char* text, const char* disambiguation)
{
    // Null or empty text sets no caption and leaves any earlier caption properties in place.
    if (!text || !*text)
        return;
    w->setProperty(kCaptionProperty, QString::fromUtf8(text));
    // An invalid QVariant records the absence of a disambiguation, which translatedCaption turns
    // back into nullptr.
    w->setProperty(kCaptionDisambiguationProperty,
                   disambiguation ? QVariant(QString::fromUtf8(disambiguation)) : QVariant());
    applyCaption(w, ktr(text, disambiguation));
}

QGroupBox* TPropertySheet::group(const char* name, const char* text)
{
    auto* g = new QGroupBox(this);
    g->setObjectName(QString::fromLatin1(name));
    caption(g, text);
    return g;
}

QLabel* TPropertySheet::label(const char* name, const char* text, QWidget* parent)
{
    auto* l = new QLabel(parent ? parent : this);
    l->setObjectName(QString::fromLatin1(name));
    caption(l, text);
    return l;
}

QLabel* TPropertySheet::label(const char* name, const DeferredText& text, QWidget* parent)
{
    // Built with an empty caption first, so the deferred text and its disambiguation are stored
    // once.
    QLabel* l = label(name, "", parent);
    caption(l, text.text, text.disambiguation);
    return l;
}

QComboBox* TPropertySheet::list(const char* name, QWidget* parent)
{
    auto* c = new QComboBox(parent ? parent : this);
    c->setObjectName(QString::fromLatin1(name));
    c->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    return c;
}

QComboBox* TPropertySheet::list(const char* name, const QStringList& items, bool translated, QWidget* parent)
{
    QComboBox* c = list(name, parent);
    // The untranslated items are kept for retranslate; the QPointer lets it skip a list that was
    // deleted.
    if (translated)
        m_translatedLists.push_back({c, items});
    c->addItems(translated ? translatedItems(items) : items);
    fitList(c);
    return c;
}

TColorComboBox* TPropertySheet::colorList(const char* name, QWidget* parent)
{
    auto* c = new TColorComboBox(parent ? parent : this);
    c->setObjectName(QString::fromLatin1(name));
    c->setMinimumWidth(70);
    return c;
}

TRzSpinEditEx* TPropertySheet::spin(const char* name, int min, int max, QWidget* parent)
{
    auto* s = new TRzSpinEditEx(parent ? parent : this);
    s->setObjectName(QString::fromLatin1(name));
    s->setRange(min, max);
    // A new spin edit starts at its minimum.
    s->setValue(min);
    return s;
}

QLineEdit* TPropertySheet::edit(const char* name, int maxLength, QWidget* parent)
{
    auto* e = new QLineEdit(parent ? parent : this);
    e->setObjectName(QString::fromLatin1(name));
    e->setMinimumWidth(120);
    // A length of 0 or below keeps the line edit's default maximum.
    if (maxLength > 0)
        e->setMaxLength(maxLength);
    return e;
}

QCheckBox* TPropertySheet::check(const char* name, const char* text, QWidget* parent)
{
    auto* b = new QCheckBox(parent ? parent : this);
    b->setObjectName(QString::fromLatin1(name));
    caption(b, text);
    return b;
}

QRadioButton* TPropertySheet::radio(const char* name, const char* text, QWidget* parent)
{
    auto* b = new QRadioButton(parent ? parent : this);
    b->setObjectName(QString::fromLatin1(name));
    caption(b, text);
    return b;
}

QToolButton* TPropertySheet::toggle(const char* name, const char* text, QWidget* parent)
{
    auto* b = new QToolButton(parent ? parent : this);
    b->setObjectName(QString::fromLatin1(name));
    b->setCheckable(true);
    b->setFocusPolicy(Qt::NoFocus); // a speed button: it takes no focus
    caption(b, text);
    return b;
}

QPlainTextEdit* TPropertySheet::memo(const char* name, QWidget* parent)
{
    auto* m = new QPlainTextEdit(parent ? parent : this);
    m->setObjectName(QString::fromLatin1(name));
    // Tab moves the focus instead of inserting a tab character.
    m->setTabChangesFocus(true);
    return m;
}

void TPropertySheet::setItems(QComboBox* list, const QStringList& items)
{
    // Signals are blocked so the refill runs no RowChange. A selection at index 3 with two new
    // items becomes -1; -1 stays -1.
    const QSignalBlocker hold(list);
    const int index = list->currentIndex();
    list->clear();
    list->addItems(items);
    list->setCurrentIndex(index < list->count() ? index : -1);
    fitList(list);
}

QStringList TPropertySheet::numbers(int from, int to)
{
    QStringList out;
    // from greater than to gives an empty list.
    for (int i = from; i <= to; ++i)
        out << QString::number(i);
    return out;
}

void TPropertySheet::retranslate()
{
    // findChildren searches recursively, so captions inside group boxes and columns are reached
    // too.
    for (QWidget* w : findChildren<QWidget*>()) {
        if (w->property(kCaptionProperty).isValid())
            applyCaption(w, translatedCaption(w));
    }
    for (const TranslatedList& t : m_translatedLists)
        if (t.list)
            setItems(t.list, translatedItems(t.items));
}

} // namespace kestrova
