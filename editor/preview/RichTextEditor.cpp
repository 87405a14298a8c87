#include "editor/preview/RichTextEditor.h"

#include "convert/RichTextWriter.h"
#include "convert/TextRender.h"
#include "convert/ZoneText.h"
#include "editor/Prompt.h"
#include "editor/controls/ButtonName.h"
#include "editor/controls/ColorComboBox.h"
#include "editor/preview/BoundsCutNotice.h"
#include "model/FileUtil.h"
#include "model/Tables.h"
#include "model/Translate.h"

#include <QAbstractUndoItem>
#include <QBoxLayout>
#include <QButtonGroup>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QFontComboBox>
#include <QAbstractItemView>
#include <QIntValidator>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QPointer>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTextBlock>
#include <QTextCursor>
#include <QTimer>
#include <QToolButton>

#include <algorithm>

namespace kestrova {

namespace {

constexpr int kDefaultPointSize = 12;
constexpr int kViewMargin = 4;
const int kPointSizes[] = {6, 7, 8, 9, 10, 11, 12, 14, 16, 18, 20, 22, 24, 26, 28, 36, 48, 72};

// Vertical positions of the text in its zone, as the list offers them.
struct VPosition {
    const char* text;
    int vshift;
};
const VPosition kVPositions[] = {{QT_TRANSLATE_NOOP("Kestrova", "Text at the top"), 1},
                                 {QT_TRANSLATE_NOOP("Kestrova", "Text in the middle"), 0},
                                 {QT_TRANSLATE_NOOP("Kestrova", "Text at the bottom"), 2}};

// The colour index (1..7) of a text colour; 1 (red, the sign's default) when
// the text names none or one no index has.
int colorIndexOf(const QTextCharFormat& format)
{
    if (format.hasProperty(QTextFormat::ForegroundBrush)) {
        const QColor c = format.foreground().color();
        for (int i = 1; i <= 7; ++i)
            if (ColorIndexToQColor(i).rgb() == c.rgb())
                return i;
    }
    return 1;
}

QToolButton* makeToolButton(QWidget* parent, const char* name, const QString& glyph, bool checkable = true)
{
    auto* b = new QToolButton(parent);
    b->setObjectName(QString::fromLatin1(name));
    b->setText(glyph);
    b->setCheckable(checkable);
    b->setAutoRaise(true);
    b->setFocusPolicy(Qt::NoFocus); // the text keeps the cursor
    return b;
}

// The vertical position set, one step of the text's undo stack: taken
// back and given again with the letters' edits, the list showing it.
class VPositionChange : public QAbstractUndoItem {
public:
    VPositionChange(QTextDocument* doc, int before, int after, std::function<void()> shown)
        : m_doc(doc), m_before(before), m_after(after), m_shown(std::move(shown))
    {
    }
    void undo() override { set(m_before); }
    void redo() override { set(m_after); }

private:
    void set(int vshift)
    {
        if (!m_doc)
            return;
        SetDocumentVShift(*m_doc, vshift);
        m_shown();
    }

    QPointer<QTextDocument> m_doc;
    int m_before;
    int m_after;
    std::function<void()> m_shown;
};

} // namespace

// ---- the text field ----------------------------------------------------------------

TZoneTextEdit::TZoneTextEdit(bool oneLine, QWidget* parent)
    : QTextEdit(parent), m_oneLine(oneLine), m_document(new ZoneTextDocument(this))
{
    setDocument(m_document);
    setAcceptRichText(false);
}

void TZoneTextEdit::keyPressEvent(QKeyEvent* e)
{
    if (m_oneLine && (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter)) {
        e->accept();
        return;
    }
    QTextEdit::keyPressEvent(e);
}

void TZoneTextEdit::insertFromMimeData(const QMimeData* source)
{
    if (!source || !source->hasText())
        return;
    QString text = source->text();
    if (m_oneLine) {
        text.replace(QStringLiteral("\r\n"), QStringLiteral(" "));
        text.replace(QLatin1Char('\r'), QLatin1Char(' '));
        text.replace(QLatin1Char('\n'), QLatin1Char(' '));
        text.replace(QChar::ParagraphSeparator, QLatin1Char(' '));
        text.replace(QChar::LineSeparator, QLatin1Char(' '));
    }
    // The letters take the format where they land, as typed letters do (no
    // picture's object), but for a bookmark's name, which stays with the
    // letter it names.
    QTextCursor cursor = textCursor();
    QTextCharFormat format = cursor.charFormat();
    format.clearProperty(QTextFormat::ObjectType);
    format.clearProperty(QTextFormat::AnchorName);
    cursor.insertText(text, format);
}

// ---- the dialog ------------------------------------------------------------------------

TRichTextEditor::TRichTextEditor(Kind kind, int screenColor, int areaWidth, QWidget* parent)
    : QDialog(parent), m_kind(kind), m_screenColor(screenColor), m_areaWidth(std::max(1, areaWidth))
{
    setObjectName(kind == Kind::Text ? QStringLiteral("TextfEditor") : QStringLiteral("TextsEditor"));
    setModal(true);
    buildUi();
    retranslateUi();
}

void TRichTextEditor::buildUi()
{
    auto* top = new QVBoxLayout(this);
    auto* bar = new QHBoxLayout;
    top->addLayout(bar);

    rte_Font = new QFontComboBox(this);
    rte_Font->setObjectName(QStringLiteral("rte_Font"));
    rte_Font->setFocusPolicy(Qt::ClickFocus);
    bar->addWidget(rte_Font);

    rte_Size = new QComboBox(this);
    rte_Size->setObjectName(QStringLiteral("rte_Size"));
    rte_Size->setEditable(true);
    rte_Size->setValidator(new QIntValidator(1, 400, rte_Size));
    rte_Size->setInsertPolicy(QComboBox::NoInsert); // a size typed is applied, not added to the list
    for (int size : kPointSizes)
        rte_Size->addItem(QString::number(size));
    rte_Size->setFocusPolicy(Qt::ClickFocus);
    bar->addWidget(rte_Size);

    rte_Bold = makeToolButton(this, "rte_Bold", QStringLiteral("B"));
    QFont f = rte_Bold->font();
    f.setBold(true);
    rte_Bold->setFont(f);
    rte_Italic = makeToolButton(this, "rte_Italic", QStringLiteral("I"));
    f = rte_Italic->font();
    f.setItalic(true);
    rte_Italic->setFont(f);
    rte_Underline = makeToolButton(this, "rte_Underline", QStringLiteral("U"));
    f = rte_Underline->font();
    f.setUnderline(true);
    rte_Underline->setFont(f);
    for (QToolButton* b : {rte_Bold, rte_Italic, rte_Underline})
        bar->addWidget(b);
    // The buttons show a letter or a glyph: their names are read out.
    SetButtonName(rte_Bold, "Bold text");
    SetButtonName(rte_Italic, "Italic text");
    SetButtonName(rte_Underline, "Underlined text");
    bar->addSpacing(8);

    rte_AlignLeft = makeToolButton(this, "rte_AlignLeft", QStringLiteral("\u2590\u2500"));
    rte_AlignCenter = makeToolButton(this, "rte_AlignCenter", QStringLiteral("\u2500\u2502\u2500"));
    rte_AlignRight = makeToolButton(this, "rte_AlignRight", QStringLiteral("\u2500\u258C"));
    auto* aligns = new QButtonGroup(this);
    aligns->setExclusive(true);
    for (QToolButton* b : {rte_AlignLeft, rte_AlignCenter, rte_AlignRight}) {
        aligns->addButton(b);
        bar->addWidget(b);
    }
    SetButtonName(rte_AlignLeft, "Align the text left");
    SetButtonName(rte_AlignCenter, "Center the text");
    SetButtonName(rte_AlignRight, "Align the text right");
    bar->addSpacing(8);

    rte_Color = new TColorComboBox(this);
    rte_Color->setObjectName(QStringLiteral("rte_Color"));
    rte_Color->setColorModel(m_screenColor);
    rte_Color->setFocusPolicy(Qt::ClickFocus);
    bar->addWidget(rte_Color);

    rte_VAlign = new QComboBox(this);
    rte_VAlign->setObjectName(QStringLiteral("rte_VAlign"));
    for (const VPosition& v : kVPositions)
        rte_VAlign->addItem(QString(), v.vshift);
    rte_VAlign->setFocusPolicy(Qt::ClickFocus);
    bar->addWidget(rte_VAlign);
    bar->addStretch(1);

    // The text on black, red where it names no colour, as wide as the zone.
    rte_Text = new TZoneTextEdit(m_kind == Kind::Subtitle, this);
    rte_Text->setObjectName(QStringLiteral("rte_Text"));
    rte_Text->setLayoutDirection(Qt::LeftToRight); // like the sign, also in right-to-left languages
    QPalette pal = rte_Text->palette();
    pal.setColor(QPalette::Base, Qt::black);
    pal.setColor(QPalette::Text, QColor(255, 0, 0));
    rte_Text->setPalette(pal);
    rte_Text->setMinimumSize(std::clamp(m_areaWidth + 40, 420, 1000), m_kind == Kind::Subtitle ? 90 : 220);
    // The text is laid out in a view of the size it opens at, whose scroll
    // bars do not come and go with the text: the text field lays its text
    // out again whenever they change the room it has.
    rte_Text->resize(rte_Text->minimumSize());
    if (m_kind == Kind::Text)
        rte_Text->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    rte_Text->fitView();
    applyView();
    top->addWidget(rte_Text, 1);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    rte_Save = new QPushButton(this);
    rte_Save->setObjectName(QStringLiteral("rte_Save"));
    rte_Save->setShortcut(QKeySequence::Save);
    rte_Save->setAutoDefault(false);
    rte_Cancel = new QPushButton(this);
    rte_Cancel->setObjectName(QStringLiteral("rte_Cancel"));
    rte_Cancel->setAutoDefault(false);
    buttons->addWidget(rte_Save);
    buttons->addWidget(rte_Cancel);
    top->addLayout(buttons);

    // Each control sets its part of the format where the text is selected
    // (or where the operator types next).
    connect(rte_Font, &QFontComboBox::currentFontChanged, this, [this](const QFont& font) {
        QTextCharFormat fmt;
        fmt.setFontFamilies(QStringList{font.family()});
        mergeFormat(fmt);
    });
    // A size is typed whole, the focus staying in the field: it is applied
    // when the operator presses Enter or leaves the field; one picked from
    // the list is applied at once.
    QLineEdit* sizeText = rte_Size->lineEdit();
    connect(sizeText, &QLineEdit::textEdited, this, [this] { m_sizeTyped = true; });
    connect(sizeText, &QLineEdit::returnPressed, this, [this] { applyTypedSize(true); });
    rte_Size->installEventFilter(this); // the field's focus is the list's: it passes its focus events on
    rte_Size->view()->window()->installEventFilter(this); // the list, as it closes
    connect(rte_Size, &QComboBox::activated, this, [this](int index) {
        // Picked from the list, which closes for it. (The field also
        // reports a size of the list typed there as it loses the focus,
        // to the list or elsewhere: leaving it has applied that.)
        if (m_sizeListClosing)
            applySize(rte_Size->itemText(index).toInt(), true);
    });
    connect(rte_Bold, &QToolButton::toggled, this, [this](bool on) {
        QTextCharFormat fmt;
        fmt.setFontWeight(on ? QFont::Bold : QFont::Normal);
        mergeFormat(fmt);
    });
    connect(rte_Italic, &QToolButton::toggled, this, [this](bool on) {
        QTextCharFormat fmt;
        fmt.setFontItalic(on);
        mergeFormat(fmt);
    });
    connect(rte_Underline, &QToolButton::toggled, this, [this](bool on) {
        QTextCharFormat fmt;
        fmt.setFontUnderline(on);
        mergeFormat(fmt);
    });
    const std::pair<QToolButton*, Qt::Alignment> alignments[] = {
        {rte_AlignLeft, Qt::AlignLeft}, {rte_AlignCenter, Qt::AlignHCenter}, {rte_AlignRight, Qt::AlignRight}};
    for (const auto& [button, alignment] : alignments)
        connect(button, &QToolButton::clicked, this, [this, a = alignment] {
            rte_Text->setAlignment(a);
            rte_Text->setFocus();
        });
    connect(rte_Color, &QComboBox::activated, this, [this] {
        QTextCharFormat fmt;
        fmt.setForeground(ColorIndexToQColor(rte_Color->colorIndex()));
        mergeFormat(fmt);
    });
    connect(rte_VAlign, &QComboBox::activated, this, [this] {
        QTextDocument* doc = rte_Text->document();
        const int before = DocumentVShift(*doc), after = rte_VAlign->currentData().toInt();
        if (before != after) {
            SetDocumentVShift(*doc, after);
            QPointer<TRichTextEditor> editor(this);
            doc->appendUndoItem(new VPositionChange(doc, before, after, [editor] {
                if (editor)
                    editor->showVPosition();
            }));
            doc->setModified(true);
        }
        rte_Text->setFocus();
    });
    connect(rte_Text, &QTextEdit::currentCharFormatChanged, this, [this](const QTextCharFormat& fmt) {
        showFormat(fmt);
    });
    connect(rte_Text, &QTextEdit::cursorPositionChanged, this, [this] { showAlignment(); });
    connect(rte_Save, &QPushButton::clicked, this, [this] { saveAndClose(); });
    connect(rte_Cancel, &QPushButton::clicked, this, [this] { reject(); });
}

void TRichTextEditor::applyView()
{
    // A little room around the text (the files keep none), the lines broken
    // where the zone breaks them: at its width, or never in a subtitle.
    rte_Text->document()->setDocumentMargin(kViewMargin);
    const QTextEdit::LineWrapMode wrap = m_kind == Kind::Subtitle ? QTextEdit::NoWrap : QTextEdit::FixedPixelWidth;
    if (rte_Text->lineWrapMode() != wrap)
        rte_Text->setLineWrapMode(wrap);
    // Setting the width lays the text out (in a subtitle too, where it
    // takes the view's width): once, here.
    rte_Text->fitView();
    rte_Text->setLineWrapColumnOrWidth(m_areaWidth + 2 * kViewMargin);
}

void TRichTextEditor::retranslateUi()
{
    setWindowTitle(m_path.isEmpty() ? ktr("Text") : QFileInfo(m_path).fileName());
    rte_Font->setToolTip(ktr("Font of the text"));
    rte_Size->setToolTip(ktr("Size of the text"));
    rte_Color->setToolTip(ktr("Color of the text"));
    rte_VAlign->setToolTip(ktr("Vertical position of the text"));
    for (int i = 0; i < rte_VAlign->count(); ++i)
        rte_VAlign->setItemText(i, ktr(kVPositions[i].text));
    rte_Save->setText(ktr("Save"));
    rte_Cancel->setText(ktr("Cancel"));
}

void TRichTextEditor::changeEvent(QEvent* e)
{
    if (e->type() == QEvent::LanguageChange)
        retranslateUi();
    QDialog::changeEvent(e);
}

bool TRichTextEditor::openFile(const QString& path, QString* error)
{
    m_path = path;
    m_read.clear();
    m_wasRead = false;
    ZoneTextDocument* doc = rte_Text->zoneDocument();
    // The text is laid out once, when it is read and has the view's
    // settings: until then it has no page to be laid out on (reading it,
    // its default font, the view's margin, each would lay it all out again).
    doc->setPageSize(QSizeF(0, 0));
    // What the text names is looked for beside its file, as the conversion looks for it.
    doc->setFileFolder(path.isEmpty() ? QString() : QFileInfo(path).absolutePath());
    // Laid out as this editor lays it out (applyView).
    const bool subtitle = m_kind == Kind::Subtitle;
    doc->setLaidOutAt(m_areaWidth, !subtitle);
    if (QFileInfo::exists(path)) {
        // Read as the conversion reads it: a regular file of bounded size,
        // measured by the text checker first.
        QByteArray bytes;
        QString refusal;
        const bool read = ReadZoneTextFile(path, bytes);
        if (read
            && !CheckZoneText(bytes, doc->fileFolder(), subtitle ? FileStyleTxts : FileStyleTxtf, subtitle ? 1 : 0,
                              m_areaWidth, &refusal)) {
            if (error)
                *error = ktr("The file \"%1\" is not opened. %2").arg(QDir::toNativeSeparators(path), refusal);
            PrepareZoneDocument(*doc);
            applyView();
            return false;
        }
        if (!read || !ReadZoneRichText(bytes, *doc)) {
            if (error)
                *error = ktr("The file \"%1\" cannot be opened as a text of this editor.")
                             .arg(QDir::toNativeSeparators(path));
            PrepareZoneDocument(*doc);
            applyView();
            return false;
        }
        m_read = bytes;
        m_wasRead = true;
    } else {
        PrepareZoneDocument(*doc);
    }
    applyView(); // after the document's own settings: the one layout
    doc->setUndoRedoEnabled(true); // after the view's margin, which is no step of the operator's
    showVPosition();
    QTextCursor end(doc);
    end.movePosition(QTextCursor::End);
    rte_Text->setTextCursor(end);
    showFormat(rte_Text->currentCharFormat());
    showAlignment();
    doc->setModified(false);
    retranslateUi();
    return true;
}

void TRichTextEditor::showVPosition()
{
    const int vshift = DocumentVShift(*rte_Text->document());
    const QSignalBlocker blocker(rte_VAlign);
    for (int i = 0; i < rte_VAlign->count(); ++i)
        if (rte_VAlign->itemData(i).toInt() == vshift)
            rte_VAlign->setCurrentIndex(i);
}

void TRichTextEditor::mergeFormat(const QTextCharFormat& format)
{
    // Once, on the selection (or on what is typed next): one step to undo.
    rte_Text->mergeCurrentCharFormat(format);
    rte_Text->setFocus();
}

bool TRichTextEditor::eventFilter(QObject* watched, QEvent* e)
{
    // Leaving the size field applies what was typed there; a list popping
    // up or another window taking the focus is no leaving.
    if (watched == rte_Size && e->type() == QEvent::FocusOut) {
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(e)->reason();
        if (reason != Qt::PopupFocusReason && reason != Qt::ActiveWindowFocusReason)
            applyTypedSize(false);
    }
    // A size picked from the list comes as the list closes.
    if (watched == rte_Size->view()->window() && e->type() == QEvent::Hide) {
        m_sizeListClosing = true;
        QTimer::singleShot(0, this, [this] { m_sizeListClosing = false; });
    }
    return QDialog::eventFilter(watched, e);
}

void TRichTextEditor::applyTypedSize(bool backToText)
{
    if (!m_sizeTyped)
        return;
    m_sizeTyped = false;
    bool ok = false;
    const int size = rte_Size->currentText().toInt(&ok);
    if (!ok || !rte_Size->lineEdit()->hasAcceptableInput()) {
        // Nothing that is a size: the field shows the size where the text is again.
        showFormat(rte_Text->currentCharFormat());
        return;
    }
    applySize(size, backToText);
}

void TRichTextEditor::applySize(int size, bool backToText)
{
    m_sizeTyped = false;
    if (size > 0 && sizeDiffers(size)) {
        QTextCharFormat fmt;
        fmt.setFontPointSize(size);
        rte_Text->mergeCurrentCharFormat(fmt); // one step to undo
    }
    if (backToText)
        rte_Text->setFocus();
}

bool TRichTextEditor::sizeDiffers(int size) const
{
    // A size the text has already is not set again (Enter in the field
    // both applies the size and picks it from the list): no step to undo
    // that changes nothing.
    const QTextCursor cursor = rte_Text->textCursor();
    if (!cursor.hasSelection())
        return cursor.charFormat().font().pointSizeF() != size;
    if (cursor.hasComplexSelection())
        return true;
    const int start = cursor.selectionStart(), end = cursor.selectionEnd();
    for (QTextBlock b = rte_Text->document()->findBlock(start); b.isValid() && b.position() < end; b = b.next()) {
        for (QTextBlock::iterator it = b.begin(); !it.atEnd(); ++it) {
            const QTextFragment f = it.fragment();
            if (f.position() + f.length() > start && f.position() < end
                && f.charFormat().font().pointSizeF() != size)
                return true;
        }
        // The paragraph's end, where the selection goes past it.
        if (b.position() + b.length() - 1 < end && b.charFormat().font().pointSizeF() != size)
            return true;
    }
    return false;
}

void TRichTextEditor::showFormat(const QTextCharFormat& format)
{
    m_sizeTyped = false;
    const QFont font = format.font().resolve(rte_Text->document()->defaultFont());
    const QSignalBlocker b1(rte_Font), b2(rte_Size), b3(rte_Bold), b4(rte_Italic), b5(rte_Underline),
        b6(rte_Color);
    rte_Font->setCurrentFont(QFont(font.family()));
    const int size = format.fontPointSize() > 0 ? qRound(format.fontPointSize())
                     : font.pointSize() > 0     ? font.pointSize()
                                                : kDefaultPointSize;
    rte_Size->setEditText(QString::number(size));
    rte_Bold->setChecked(font.bold());
    rte_Italic->setChecked(font.italic());
    rte_Underline->setChecked(font.underline());
    rte_Color->selectColorIndex(colorIndexOf(format));
}

void TRichTextEditor::showAlignment()
{
    const Qt::Alignment a = rte_Text->alignment();
    const QSignalBlocker b1(rte_AlignLeft), b2(rte_AlignCenter), b3(rte_AlignRight);
    if (a & Qt::AlignHCenter)
        rte_AlignCenter->setChecked(true);
    else if (a & Qt::AlignRight)
        rte_AlignRight->setChecked(true);
    else
        rte_AlignLeft->setChecked(true);
}

bool TRichTextEditor::changed() const
{
    const ZoneTextDocument* doc = rte_Text->zoneDocument();
    if (!m_wasRead)
        return doc->isModified();
    // The file read again as it was opened, compared with the text as it draws.
    return ZoneRichTextChanged(*doc, m_read);
}

bool TRichTextEditor::changedOnDisk() const
{
    // A file gone since loses nothing when it is written; one there now
    // must hold what was read (a new text's file was not there).
    if (!QFileInfo::exists(m_path))
        return false;
    QByteArray now;
    return !m_wasRead || !ReadZoneTextFile(m_path, now) || now != m_read;
}

bool TRichTextEditor::save()
{
    // A size typed and not applied yet is part of the text saved.
    applyTypedSize(false);
    ZoneTextDocument* doc = rte_Text->zoneDocument();
    // A text the operator did not change leaves its file as it is.
    if (!m_path.isEmpty() && QFileInfo::exists(m_path) && !changed()) {
        doc->setModified(false);
        return true;
    }
    if (m_path.isEmpty()) {
        prompt().message(this, ktr("%1 could not be saved: %2").arg(QString(), QString()), Prompt::Icon::Warning);
        return false;
    }
    // What another program (or another editor) wrote over the file since
    // it was read is not written over without the operator's yes.
    if (changedOnDisk()) {
        const QString question = ktr("The file \"%1\" was changed by another program after the editor read it. "
                                     "Write this text over it?")
                                     .arg(QDir::toNativeSeparators(m_path));
        if (prompt().question(this, question) != Prompt::Answer::Yes)
            return false;
    }
    // What reading the file back would show otherwise is lost from the
    // file: written only with the operator's consent.
    const ZoneRichTextWrite written = WriteZoneRichText(*doc);
    if (written.lost) {
        const QString question = FormatLossNotice(m_path, written.lost) + QLatin1Char(' ') + ktr("Save the text anyway?");
        if (prompt().question(this, question) != Prompt::Answer::Yes)
            return false;
    }
    QString error;
    // A new file's folder ("Documents" on a first start) is made when missing.
    const QString folder = QFileInfo(m_path).absolutePath();
    if (!QFileInfo(folder).isDir() && !QDir().mkpath(folder))
        error = ktr("The folder could not be created.");
    if (!error.isEmpty() || !writeFileAtomic(m_path, written.bytes, &error)) {
        prompt().message(this,
                         ktr("%1 could not be saved: %2").arg(QDir::toNativeSeparators(m_path), error),
                         Prompt::Icon::Warning);
        return false;
    }
    m_read = written.bytes;
    m_wasRead = true;
    doc->setModified(false);
    if (m_onSaved)
        m_onSaved(m_path);
    return true;
}

void TRichTextEditor::saveAndClose()
{
    if (save())
        accept();
}

void TRichTextEditor::reject()
{
    if (changed()) {
        switch (prompt().question(this, ktr("The text has been changed. Save it before closing?"), true)) {
        case Prompt::Answer::Yes:
            saveAndClose();
            return;
        case Prompt::Answer::No:
            break;
        default:
            return; // stays open
        }
    }
    QDialog::reject();
}

} // namespace kestrova
