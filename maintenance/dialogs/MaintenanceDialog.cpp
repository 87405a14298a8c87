/*
 * Implements the shared base of the maintenance dialogs. Record reads and edits go through the
 * main window's document store and are guarded by hasScreen. Commands go through the main window's
 * maintenance plug-in, and the make* helpers create named controls parented to the form.
 * Translation runs through translateForm: each non-spontaneous show calls it via Languageuse, then
 * TntFormShow. A LanguageChange event repeats it only after the form was translated once, so
 * retranslateUi is not reached from changeEvent before that first call.
 */
#include "maintenance/dialogs/MaintenanceDialog.h"

#include "editor/MainWindow.h"
#include "link/SendEngine.h"
#include "maintenance/MaintenancePlugin.h"
#include "maintenance/RequestResults.h"
#include "maintenance/dialogs/PasswordRules.h"
#include "model/DocumentStore.h"
#include "model/Translate.h"

#include <QCoreApplication>
#include <QEvent>
#include <QShowEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QPalette>
#include <QStatusBar>

namespace kestrova {

TMaintenanceDialog::TMaintenanceDialog(TFrm_Main& owner, const char* formName, const char* caption)
    : QDialog(&owner), m_main(owner), m_caption(caption)
{
    setObjectName(QString::fromLatin1(formName));
    setModal(true);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    setWindowTitle(ktr(caption));
    // The baseline applyCaption compares the title against, so it can find text the opener put
    // before the caption.
    m_shownCaption = windowTitle();
}

DocumentStore& TMaintenanceDialog::store() const { return m_main.store(); }

bool TMaintenanceDialog::hasScreen() const { return m_main.store().isScreenValid(ScreenIndex); }

const Json& TMaintenanceDialog::screen() const
{
    // A static empty object, so the returned reference stays valid when there is no screen.
    static const Json none = Json::object();
    if (!hasScreen())
        return none;
    return std::as_const(m_main.store()).screen(ScreenIndex);
}

void TMaintenanceDialog::editScreen(const std::function<void(Json& screen)>& change)
{
    if (!hasScreen())
        return;
    Json copy = screen();
    change(copy);
    // ChangedKeys compares the untouched record with the changed copy, so only the keys change
    // altered go into the single Edit.
    m_main.store().Edit(EditTarget::Screen(ScreenIndex), ChangedKeys(screen(), copy));
}

void TMaintenanceDialog::storeKey(std::string_view key, const Json& value)
{
    if (hasScreen())
        m_main.store().Edit(EditTarget::Screen(ScreenIndex), std::string(key), value);
}

bool TMaintenanceDialog::sendCommand(const CommandRequest& request)
{
    TMaintenancePlugin* plugin = MaintenancePluginOf(m_main);
    // False when the main window has no maintenance plug-in; otherwise whatever RunPattern
    // returns.
    return plugin && plugin->commands().RunPattern(ScreenIndex, request);
}

bool TMaintenanceDialog::sendCommand(int commandId, const QString& caption,
                                     std::function<bool(CommandPayload& out, QString* error)> build)
{
    CommandRequest r;
    r.commandId = commandId;
    r.caption = caption;
    r.build = std::move(build);
    return sendCommand(r);
}

void TMaintenanceDialog::showPreparedStatus(const QString& text)
{
    TMaintenancePlugin* plugin = MaintenancePluginOf(m_main);
    if (plugin && hasScreen())
        plugin->commands().reportPrepared(ScreenIndex, text);
}

QStatusBar* TMaintenanceDialog::makeStatusBar(const char* barName, const char* paneName, QLabel*& pane)
{
    auto* bar = new QStatusBar(this);
    bar->setObjectName(QString::fromLatin1(barName));
    bar->setSizeGripEnabled(false);
    pane = new QLabel(bar);
    pane->setObjectName(QString::fromLatin1(paneName));
    QPalette p = pane->palette();
    p.setColor(QPalette::WindowText, Qt::blue);
    pane->setPalette(p);
    bar->addWidget(pane, 1);
    // The last status bar made wins: setStatusText writes only this pane.
    m_statusPane = pane;
    return bar;
}

void TMaintenanceDialog::setStatusText(const QString& text)
{
    if (m_statusPane)
        m_statusPane->setText(text);
}

QPushButton* TMaintenanceDialog::makeButton(const char* name, QWidget* parent)
{
    auto* b = new QPushButton(parent ? parent : this);
    b->setObjectName(QString::fromLatin1(name));
    b->setAutoDefault(false);
    return b;
}

QLabel* TMaintenanceDialog::makeLabel(const char* name, QWidget* parent)
{
    auto* l = new QLabel(parent ? parent : this);
    l->setObjectName(QString::fromLatin1(name));
    return l;
}

QRadioButton* TMaintenanceDialog::makeRadio(const char* name, QWidget* parent)
{
    auto* r = new QRadioButton(parent ? parent : this);
    r->setObjectName(QString::fromLatin1(name));
    return r;
}

QLineEdit* TMaintenanceDialog::makeReadOnlyEdit(const char* name, QWidget* parent)
{
    auto* e = new QLineEdit(parent ? parent : this);
    e->setObjectName(QString::fromLatin1(name));
    e->setReadOnly(true);
    return e;
}

QSpinBox* TMaintenanceDialog::makeSpinBox(const char* name, int from, int to, int value, QWidget* parent)
{
    auto* s = new QSpinBox(parent ? parent : this);
    s->setObjectName(QString::fromLatin1(name));
    s->setRange(from, to);
    s->setValue(value);
    return s;
}

QLineEdit* TMaintenanceDialog::makePasswordEdit(const char* name, QWidget* parent)
{
    auto* e = new QLineEdit(parent ? parent : this);
    e->setObjectName(QString::fromLatin1(name));
    e->setMaxLength(kPasswordEditBuffer); // the filter keeps six
    e->setEchoMode(QLineEdit::Password);
    e->setValidator(new PasswordCharacterFilter(e));
    return e;
}

QLabel* TMaintenanceDialog::translatedLabel(const char* text, QWidget* parent)
{
    auto* l = new QLabel(ktr(text), parent ? parent : this);
    // Only the pointer to the source text is kept, so it must stay valid as long as the label;
    // translateForm passes it through ktr again.
    m_translatedLabels << qMakePair(l, text);
    return l;
}

QHBoxLayout* TMaintenanceDialog::buttonRow(std::initializer_list<QWidget*> buttons)
{
    auto* row = new QHBoxLayout;
    // The stretch comes first, which pushes the buttons to the right end.
    row->addStretch(1);
    for (QWidget* b : buttons)
        row->addWidget(b);
    return row;
}

QHBoxLayout* TMaintenanceDialog::leftRow(std::initializer_list<QWidget*> controls)
{
    auto* row = new QHBoxLayout;
    for (QWidget* c : controls)
        row->addWidget(c);
    row->addStretch(1);
    return row;
}

void TMaintenanceDialog::Languageuse(int language)
{
    Q_UNUSED(language); // the main window keeps the catalogue of UiLanguage installed
    translateForm();
}

void TMaintenanceDialog::translateForm()
{
    // Set before the first retranslateUi, so that later LanguageChange events also reach
    // translateForm.
    m_translated = true;
    retranslateUi();
    for (const auto& [label, text] : m_translatedLabels)
        label->setText(ktr(text));
    applyCaption();
}

void TMaintenanceDialog::applyCaption()
{
    // The opener puts the screen's name and "----" before the caption; keep
    // it when the caption is translated again.
    const QString current = windowTitle();
    // Example: title "Screen1----Brightness" with shown caption "Brightness" gives the prefix
    // "Screen1----". A title equal to the shown caption leaves the prefix already found.
    if (current != m_shownCaption && current.endsWith(m_shownCaption))
        m_prefix = current.left(current.size() - m_shownCaption.size());
    m_shownCaption = ktr(m_caption);
    setWindowTitle(m_prefix + m_shownCaption);
}

void TMaintenanceDialog::changeEvent(QEvent* e)
{
    // The form is translated before the event goes on to QDialog.
    if (e->type() == QEvent::LanguageChange && m_translated)
        translateForm();
    QDialog::changeEvent(e);
}

void TMaintenanceDialog::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    // Spontaneous show events come from the window system, for example on restoring a minimised
    // window, and do not reload the controls.
    if (e->spontaneous())
        return;
    // The language argument is ignored; this translates the form before TntFormShow loads its
    // controls.
    Languageuse(m_main.UiLanguage());
    TntFormShow();
}

} // namespace kestrova
