/*
 * A modal dialog that edits the one zone text file named by FileName. ShowModal first calls
 * prepareFile, which reads the file, or creates it or starts empty when it is not there. ShowModal
 * then registers the dialog as the editor current() returns and runs exec. Every way of closing
 * (accept, reject, and so the close box) goes through closeIfAllowed, FormCloseQuery and
 * closeAllowed. That path writes the file only when the text differs from what was read or the
 * file is missing, asks before writing over a file that was not read whole, and keeps the dialog
 * open after the first failed save. Once the dialog is shown, the page field and its spin box
 * mirror each other.
 */
#include "editor/textedit/Textedit.h"

#include "editor/Prompt.h"
#include "editor/controls/ButtonName.h"
#include "editor/controls/WindowPlace.h"
#include "model/Translate.h"
#include "model/ZoneTextFile.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QStatusBar>
#include <QStyle>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

namespace kestrova {

namespace {

// A QPointer, so it drops to null by itself when the dialog is destroyed; it is set only while
// ShowModal runs exec.
QPointer<Ttntfrm_Textedit> g_openEditor; // the unit's global editor reference

QString shownPath(const QString& path) { return QDir::toNativeSeparators(path); }

} // namespace

Ttntfrm_Textedit::Ttntfrm_Textedit(QWidget* owner) : QDialog(owner)
{
    setObjectName(QStringLiteral("tntfrm_Textedit"));
    // A fixed single border with only the system menu (and its close box).
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                   | Qt::WindowCloseButtonHint);
    buildUi();
}

Ttntfrm_Textedit::~Ttntfrm_Textedit()
{
    // The reference is cleared only when it points at this dialog, so another editor's
    // registration is left alone.
    if (g_openEditor == this)
        g_openEditor = nullptr;
}

Ttntfrm_Textedit* Ttntfrm_Textedit::current() { return g_openEditor.data(); }

void Ttntfrm_Textedit::buildUi()
{
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);

    auto* tools = new QToolBar(this);
    tools->setObjectName(QStringLiteral("TntToolBar1"));
    tools->setIconSize(QSize(16, 16));
    cmbFont = new QComboBox(tools);
    cmbFont->setObjectName(QStringLiteral("cmbFont"));
    cmbFont->setMinimumWidth(110);
    cmbFontCharset = new QComboBox(tools);
    cmbFontCharset->setObjectName(QStringLiteral("cmbFontCharset"));
    cmbFontCharset->setMinimumWidth(70);
    cmbFontSize = new QComboBox(tools);
    cmbFontSize->setObjectName(QStringLiteral("cmbFontSize"));
    // The text has one font: the lists show it and change nothing.
    for (QComboBox* list : {cmbFont, cmbFontCharset, cmbFontSize})
        list->setEnabled(false);
    TntEdit1 = new QLineEdit(QStringLiteral("1"), tools);
    TntEdit1->setObjectName(QStringLiteral("TntEdit1"));
    TntEdit1->setFixedWidth(44);
    // The filter (eventFilter) throws away typed characters that are not digits or editing keys.
    TntEdit1->installEventFilter(this);
    TntUpDown1 = new QSpinBox(tools);
    TntUpDown1->setObjectName(QStringLiteral("TntUpDown1"));
    // The same range 1..5000 that TntEdit1Change clamps to when it copies the field into the spin
    // box.
    TntUpDown1->setRange(1, 5000);
    TntUpDown1->setFixedWidth(20);
    tnttlbtn_New = new QToolButton(tools);
    tnttlbtn_New->setObjectName(QStringLiteral("tnttlbtn_New"));
    tnttlbtn_New->setIcon(style()->standardIcon(QStyle::SP_FileIcon));
    SetButtonName(tnttlbtn_New, "New");
    tnttlbtn_Open = new QToolButton(tools);
    tnttlbtn_Open->setObjectName(QStringLiteral("tnttlbtn_Open"));
    tnttlbtn_Open->setIcon(style()->standardIcon(QStyle::SP_DialogOpenButton));
    SetButtonName(tnttlbtn_Open, "Open");
    // The window edits the one file it was opened on.
    tnttlbtn_New->setEnabled(false);
    tnttlbtn_Open->setEnabled(false);
    for (QWidget* w : std::initializer_list<QWidget*>{cmbFont, cmbFontCharset, cmbFontSize, TntEdit1, TntUpDown1,
                                                      tnttlbtn_New, tnttlbtn_Open})
        tools->addWidget(w);
    column->addWidget(tools);

    tnt_Memo = new QPlainTextEdit(this);
    tnt_Memo->setObjectName(QStringLiteral("tnt_Memo"));
    QFont font(QStringLiteral("Tahoma"));
    font.setPixelSize(16);
    tnt_Memo->setFont(font);
    QPalette colours = tnt_Memo->palette();
    colours.setColor(QPalette::Base, Qt::black);
    colours.setColor(QPalette::Text, Qt::red);
    tnt_Memo->setPalette(colours);
    column->addWidget(tnt_Memo, 1);

    TntStatusBar1 = new QStatusBar(this);
    TntStatusBar1->setObjectName(QStringLiteral("TntStatusBar1"));
    TntStatusBar1->setSizeGripEnabled(false);
    // Pointers to the three member pointers, so the loop can fill TntStatusBar1_Panel0..2; the
    // first two have a fixed width and the third stretches.
    QLabel** panels[] = {&TntStatusBar1_Panel0, &TntStatusBar1_Panel1, &TntStatusBar1_Panel2};
    const int widths[] = {100, 100, 50};
    for (int i = 0; i < 3; ++i) {
        auto* panel = new QLabel(TntStatusBar1);
        panel->setObjectName(QStringLiteral("TntStatusBar1_Panel%1").arg(i));
        panel->setMinimumWidth(widths[i]);
        if (i < 2)
            panel->setFixedWidth(widths[i]);
        TntStatusBar1->addWidget(panel, i == 2 ? 1 : 0);
        *panels[i] = panel;
    }
    column->addWidget(TntStatusBar1);

    // Hidden captions the status bar shows.
    TntLabel4 = new QLabel(ktr("Page Count"), this);
    TntLabel4->setObjectName(QStringLiteral("TntLabel4"));
    TntLabel4->hide();
    TntLabel6 = new QLabel(ktr("The word spacing to adjust the contents of only selected"), this);
    TntLabel6->setObjectName(QStringLiteral("TntLabel6"));
    TntLabel6->hide();

    connect(TntEdit1, &QLineEdit::textChanged, this, [this] { TntEdit1Change(); });
    // Before the first show the spin box leaves the field alone. Afterwards setText triggers
    // TntEdit1Change, which sets the spin box back under a signal blocker, so the two never loop.
    connect(TntUpDown1, &QSpinBox::valueChanged, this, [this](int v) {
        if (m_shown)
            TntEdit1->setText(QString::number(v));
    });
    setFixedSize(472, 332);
}

void Ttntfrm_Textedit::setPlace(int left, int top) { MoveWithinScreen(this, left, top); }

// ---- opening -------------------------------------------------------------------------------------

bool Ttntfrm_Textedit::prepareFile()
{
    const QString name = shownPath(FileName);
    const QFileInfo info(FileName);
    // A symbolic link whose target is missing still counts as present, so it goes down the reading
    // path and is not created over as a new file.
    const bool there = info.exists() || info.isSymLink();
    if (Mode == 0 && !there) {
        // A new entry: the file is made at once, empty.
        QString error;
        // A failed creation only warns; the editor still opens with an empty text and prepareFile
        // reports success.
        if (!WriteZoneTextFile(FileName, QString(), &error))
            prompt().message(parentWidget(), ktr("The text file %1 could not be created: %2").arg(name, error),
                             Prompt::Icon::Warning);
        tnt_Memo->clear();
        return true;
    }
    if (!there) {
        prompt().message(parentWidget(),
                         ktr("The text file %1 was not found. The editor starts with an empty text and makes the "
                             "file when it closes.")
                             .arg(name),
                         Prompt::Icon::Warning);
        tnt_Memo->clear();
        return true;
    }
    // An existing file is read, also for a new entry: it is never emptied unseen.
    QString text, error;
    bool whole = true;
    // On failure the message is kept in m_readFailure, and ShowModal shows it and returns Rejected
    // without ever running exec.
    if (!ReadZoneTextFile(FileName, text, &error, &whole)) {
        m_readFailure =
            ktr("The text file %1 cannot be read: %2\nIt is not opened, so that nothing is written over it.")
                .arg(name, error);
        return false;
    }
    tnt_Memo->setPlainText(text);
    tnt_Memo->document()->setModified(false);
    // The baseline is taken back from the document after setPlainText, so textChanged compares the
    // document with itself and not with the bytes of the file.
    m_readText = tnt_Memo->document()->toRawText();
    // False when parts of the file could not be read as text; closeAllowed then asks before it
    // writes over them.
    m_readWhole = whole;
    return true;
}

// Compares the content rather than the modified flag, so edits that are undone back to the read
// text count as no change.
bool Ttntfrm_Textedit::textChanged() const { return tnt_Memo->document()->toRawText() != m_readText; }

int Ttntfrm_Textedit::ShowModal()
{
    if (!prepareFile()) {
        prompt().message(parentWidget(), m_readFailure, Prompt::Icon::Warning);
        return QDialog::Rejected;
    }
    g_openEditor = this;
    const int result = exec();
    // The reference is cleared after exec only if it still points here; FormCloseQuery may already
    // have cleared it.
    if (g_openEditor == this)
        g_openEditor = nullptr;
    return result;
}

void Ttntfrm_Textedit::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    // FormShow sets m_shown, so the setup runs only on the first show and not when the dialog is
    // shown again.
    if (!m_shown)
        FormShow();
}

void Ttntfrm_Textedit::FormShow()
{
    cmbFont->clear();
    cmbFontSize->clear();
    cmbFontSize->addItem(QStringLiteral("12"));
    cmbFontSize->setCurrentIndex(0);
    // The hidden caption gives the text, so panel 0 reads the translated "Page Count" followed by
    // "=1".
    TntStatusBar1_Panel0->setText(TntLabel4->text() + QStringLiteral("=1"));
    TntStatusBar1_Panel2->setText(TntLabel6->text());
    setWindowTitle(QFileInfo(FileName).fileName());
    m_shown = true;
    tnt_Memo->setFocus();
}

// ---- the page index field ----------------------------------------------------------------------

bool Ttntfrm_Textedit::eventFilter(QObject* watched, QEvent* e)
{
    if (watched == TntEdit1 && e->type() == QEvent::KeyPress) {
        // Digits, backspace, tab and return; keys without a character (arrows, delete) pass too.
        const QString text = static_cast<QKeyEvent*>(e)->text();
        if (!text.isEmpty()) {
            const QChar c = text.at(0);
            // Backspace, tab, return, newline and the DEL character (0x7F) pass besides the
            // digits.
            const bool allowed = (c >= QLatin1Char('0') && c <= QLatin1Char('9')) || c == QLatin1Char('\b')
                || c == QLatin1Char('\t') || c == QLatin1Char('\r') || c == QLatin1Char('\n') || c == QChar(0x7F);
            // Returning true swallows the key, so the field never receives it.
            if (!allowed)
                return true;
        }
    }
    return QDialog::eventFilter(watched, e);
}

void Ttntfrm_Textedit::TntEdit1Change()
{
    // Ignored until FormShow has run, so the text "1" set while the toolbar is built changes
    // nothing.
    if (!m_shown)
        return;
    const QString text = TntEdit1->text().trimmed();
    bool ok = false;
    const long long value = text.toLongLong(&ok);
    // Blank (or no number at all): 1; a number: its decimal form ("007" is 7).
    const QString normal = text.isEmpty() || !ok ? QStringLiteral("1") : QString::number(value);
    if (normal != TntEdit1->text()) {
        // The blocker keeps setText from calling TntEdit1Change again.
        const QSignalBlocker hold(TntEdit1);
        TntEdit1->setText(normal);
    }
    const QSignalBlocker hold(TntUpDown1);
    // "9000" stays in the field while the spin box shows 5000.
    TntUpDown1->setValue(int(std::clamp<long long>(normal.toLongLong(), 1, 5000)));
}

// ---- saving and closing ------------------------------------------------------------------------

bool Ttntfrm_Textedit::save(QString* error)
{
    // The raw document text is written as it is; only a successful write clears the modified flag.
    if (!WriteZoneTextFile(FileName, tnt_Memo->document()->toRawText(), error))
        return false;
    tnt_Memo->document()->setModified(false);
    return true;
}

void Ttntfrm_Textedit::FormCloseQuery(bool& canClose)
{
    canClose = closeAllowed();
    // Closing is allowed, so the dialog stops being the current editor at once and not only when
    // exec returns.
    if (canClose && g_openEditor == this)
        g_openEditor = nullptr;
}

bool Ttntfrm_Textedit::closeAllowed()
{
    const QFileInfo file(FileName);
    const bool there = file.exists() || file.isSymLink();
    // A text the operator did not change leaves its file as it is.
    if (there && !textChanged())
        return true;
    // The question about the unread parts comes at most once: m_lossAccepted keeps a Yes for later
    // tries after a failed save.
    if (there && !m_readWhole && !m_lossAccepted) {
        switch (prompt().question(this,
                                  ktr("Parts of the text file %1 could not be read as text and are shown as "
                                      "replacement characters. Saving the changed text writes it as shown, and "
                                      "those parts of the file are lost.\nSave the changed text? No closes the "
                                      "editor and leaves the file as it is.")
                                      .arg(shownPath(FileName)),
                                  true)) {
        case Prompt::Answer::Yes:
            m_lossAccepted = true;
            break;
        case Prompt::Answer::No:
            return true;
        default:
            // Any answer other than Yes or No counts as staying open.
            return false; // the editor stays open with the text
        }
    }
    QString error;
    if (save(&error)) {
        // A success resets the failure state, so a later failure again starts with the plain
        // warning.
        m_saveFailed = false;
        return true;
    }
    // The first failure only warns and keeps the dialog open; from the second failure on, the
    // operator is asked whether to close and lose the text.
    if (!m_saveFailed) {
        // The text stays; the operator may free the place or copy the text.
        m_saveFailed = true;
        prompt().message(this,
                         ktr("The text could not be saved to %1: %2\nThe text stays in the editor.")
                             .arg(shownPath(FileName), error),
                         Prompt::Icon::Warning);
        return false;
    }
    return prompt().question(this, ktr("The text could not be saved to %1: %2\nClose the editor without "
                                       "saving it? The text will be lost.")
                                       .arg(shownPath(FileName), error))
        == Prompt::Answer::Yes;
}

void Ttntfrm_Textedit::closeIfAllowed()
{
    bool canClose = false;
    FormCloseQuery(canClose);
    // done() is called directly and skips the overridden accept and reject, so closing does not
    // come back here.
    if (canClose)
        QDialog::done(QDialog::Accepted);
}

// accept and reject make the same check, and a dialog closed this way always returns Accepted.
void Ttntfrm_Textedit::reject() { closeIfAllowed(); }
void Ttntfrm_Textedit::accept() { closeIfAllowed(); }

} // namespace kestrova
