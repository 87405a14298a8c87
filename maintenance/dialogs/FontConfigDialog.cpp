/*
 * Builds the font configuration dialog and sends a chosen font file, with its number, type, size
 * and encoding, as a FontFile command. Choosing a font type runs FontTypeRule, which decides
 * whether the size controls and the encoding list are enabled and which encoding is selected.
 * TntFormShow resets the type and encoding without running that rule, so the enabled states from
 * the last choice stay as they were. The download button becomes usable only once a non-blank path
 * is shown, and FontFileProblem checks the file again at click time before anything is sent.
 */
#include "maintenance/dialogs/FontConfigDialog.h"

#include "editor/MainWindow.h"
#include "editor/Prompt.h"
#include "link/ParamFiles.h"
#include "maintenance/dialogs/FontDownloadRules.h"
#include "model/Translate.h"

#include <QCoreApplication>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QToolButton>
#include <QVBoxLayout>

namespace kestrova {

TFrm_Fontconfiguration::TFrm_Fontconfiguration(TFrm_Main& owner)
    : TMaintenanceDialog(owner, "Frm_Fontconfiguration", QT_TRANSLATE_NOOP("Kestrova", "Font configuration"))
{
    tntgrpbx_Fontconfiguration = new QGroupBox(this);
    tntgrpbx_Fontconfiguration->setObjectName(QStringLiteral("tntgrpbx_Fontconfiguration"));
    QWidget* g = tntgrpbx_Fontconfiguration;
    auto label = [this, g](const char* name) { return makeLabel(name, g); };
    m_fileLabel = label("tntlbl_Font_Filename");
    tntedt_Font_Filename = makeReadOnlyEdit("tntedt_Font_Filename", g);
    tntspnbtn_Font_Filename = new QToolButton(g);
    tntspnbtn_Font_Filename->setObjectName(QStringLiteral("tntspnbtn_Font_Filename"));
    tntspnbtn_Font_Filename->setText(QStringLiteral("..."));
    m_nameLabel = label("tntlbl_FontName");
    rzspnedt_FontName = makeSpinBox("rzspnedt_FontName", 0, 5, 0, g);
    m_typeLabel = label("tntlbl_Fonttype");
    tntcomb_Fonttype = new QComboBox(g);
    tntcomb_Fonttype->setObjectName(QStringLiteral("tntcomb_Fonttype"));
    // The type's text, not its index, is what FontTypeRule receives and what BuildFontFile sends.
    tntcomb_Fonttype->addItems({QStringLiteral("E"), QStringLiteral("O"), QStringLiteral("T")});
    tntlbl_FontWidth = label("tntlbl_FontWidth");
    rzspnedt_FontWidth = makeSpinBox("rzspnedt_FontWidth", 1, 256, 16, g);
    tntlbl_FontHeight = label("tntlbl_FontHeight");
    rzspnedt_FontHeight = makeSpinBox("rzspnedt_FontHeight", 1, 256, 16, g);
    tntlbl_AreaDY_Encoding = label("tntlbl_AreaDY_Encoding");
    tntcbb_Encoding = new QComboBox(g);
    tntcbb_Encoding->setObjectName(QStringLiteral("tntcbb_Encoding"));
    // The index, not the text, is what FontTypeRule receives and what is sent, so this order must
    // match those index values.
    tntcbb_Encoding->addItems({QStringLiteral("ASCII"), QStringLiteral("GB2312"), QStringLiteral("GBK")});
    // Stays disabled until FontTypeRule enables it for a chosen type.
    tntcbb_Encoding->setEnabled(false);
    tntbtn_Font_Filename = makeButton("tntbtn_Font_Filename", g);
    // Stays disabled until tntspnbtn_Font_FilenameClick shows a non-blank path.
    tntbtn_Font_Filename->setEnabled(false);

    auto* grid = new QGridLayout(g);
    auto* fileRow = new QHBoxLayout;
    fileRow->addWidget(tntedt_Font_Filename, 1);
    fileRow->addWidget(tntspnbtn_Font_Filename);
    // The grid has four columns: each row pairs a label with its control, and the file row spans
    // columns 1 to 3.
    grid->addWidget(m_fileLabel, 0, 0);
    grid->addLayout(fileRow, 0, 1, 1, 3);
    grid->addWidget(m_nameLabel, 1, 0);
    grid->addWidget(rzspnedt_FontName, 1, 1);
    grid->addWidget(m_typeLabel, 1, 2);
    grid->addWidget(tntcomb_Fonttype, 1, 3);
    grid->addWidget(tntlbl_FontWidth, 2, 0);
    grid->addWidget(rzspnedt_FontWidth, 2, 1);
    grid->addWidget(tntlbl_FontHeight, 2, 2);
    grid->addWidget(rzspnedt_FontHeight, 2, 3);
    grid->addWidget(tntlbl_AreaDY_Encoding, 3, 0);
    grid->addWidget(tntcbb_Encoding, 3, 1);
    grid->addWidget(tntbtn_Font_Filename, 3, 3);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(tntgrpbx_Fontconfiguration);
    setMinimumWidth(460);

    connect(tntspnbtn_Font_Filename, &QToolButton::clicked, this, [this] { tntspnbtn_Font_FilenameClick(); });
    // The operator's choice, also of the item already chosen (the rule runs again).
    connect(tntcomb_Fonttype, &QComboBox::activated, this, [this] { tntcomb_FonttypeChange(); });
    connect(tntbtn_Font_Filename, &QPushButton::clicked, this, [this] { tntbtn_Font_FilenameClick(); });
    TntFormCreate();
}

void TFrm_Fontconfiguration::TntFormCreate() { translateForm(); }

void TFrm_Fontconfiguration::retranslateUi()
{
    tntgrpbx_Fontconfiguration->setTitle(ktr("Font configuration"));
    m_fileLabel->setText(ktr("Font file name"));
    m_nameLabel->setText(ktr("Font name"));
    m_typeLabel->setText(ktr("Font type"));
    tntlbl_FontWidth->setText(ktr("Font width"));
    tntlbl_FontHeight->setText(ktr("Font height"));
    tntlbl_AreaDY_Encoding->setText(ktr("Encoding"));
    tntbtn_Font_Filename->setText(ktr("Download"));
}

void TFrm_Fontconfiguration::TntFormShow()
{
    // "E" and "ASCII", without the type list's handler.
    const QSignalBlocker quiet(tntcomb_Fonttype);
    // Index 0 is "E", the first item added.
    tntcomb_Fonttype->setCurrentIndex(0);
    // The blocker stops signals from the type list only; the encoding list's index is set
    // directly.
    tntcbb_Encoding->setCurrentIndex(kFontEncodingAscii);
}

void TFrm_Fontconfiguration::tntspnbtn_Font_FilenameClick()
{
    // No filter is given, so any file can be chosen.
    const QString path = prompt().openFileName(this, QString(), QString(), QString());
    if (!path.isEmpty())
        tntedt_Font_Filename->setText(path);
    // Runs even when the dialog is cancelled. A path made only of spaces keeps the download button
    // disabled.
    tntbtn_Font_Filename->setEnabled(!tntedt_Font_Filename->text().trimmed().isEmpty());
}

void TFrm_Fontconfiguration::tntcomb_FonttypeChange()
{
    // The rule receives the current encoding index, so its result can depend on the encoding
    // already selected.
    const FontTypeState s = FontTypeRule(tntcomb_Fonttype->currentText(), tntcbb_Encoding->currentIndex());
    for (QWidget* w : {static_cast<QWidget*>(rzspnedt_FontWidth), static_cast<QWidget*>(rzspnedt_FontHeight),
                       static_cast<QWidget*>(tntlbl_FontWidth), static_cast<QWidget*>(tntlbl_FontHeight)})
        w->setEnabled(s.sizeEnabled);
    // The index is set before the enabled state, so a list the rule disables still shows the
    // rule's encoding.
    tntcbb_Encoding->setCurrentIndex(s.encoding);
    tntcbb_Encoding->setEnabled(s.encodingEnabled);
}

void TFrm_Fontconfiguration::tntbtn_Font_FilenameClick()
{
    // The edit is read-only, so this text is always the last path chosen in the file dialog.
    const QString path = tntedt_Font_Filename->text();
    // A file that is gone, cannot be read or is empty is not sent.
    const QString problem = FontFileProblem(path);
    if (!problem.isEmpty()) {
        prompt().message(this, problem, Prompt::Icon::Warning);
        return;
    }
    const QString type = tntcomb_Fonttype->currentText();
    const int number = rzspnedt_FontName->value();
    const int width = rzspnedt_FontWidth->value();
    const int height = rzspnedt_FontHeight->value();
    const int encoding = tntcbb_Encoding->currentIndex();
    // The address is computed at click time and is later set as the record's destination through
    // adjustRecord.
    const int address = FontDownloadAddress(screen());
    CommandRequest r;
    r.commandId = CommandId::FontFile;
    r.caption = ktr("Update the firmware");
    r.adjustRecord = [address](SendInfoRecord& record) { record.DstAddr = address; };
    // Every value is captured by copy, so changing the widgets after the click does not change
    // this request's payload.
    r.build = [path, type, number, width, height, encoding](CommandPayload& out, QString* error) {
        return BuildFontFile(path, type, number, width, height, encoding, out, error);
    };
    sendCommand(r);
}

// The port is not used. This dialog installs no status, message or failure callbacks.
QDialog* TFrm_Fontconfiguration::Create(TFrm_Main& owner, const DialogOpenRequest& request, DialogPort&)
{
    auto* d = new TFrm_Fontconfiguration(owner);
    d->ScreenIndex = request.screenIndex;
    return d;
}

} // namespace kestrova
