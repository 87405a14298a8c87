/*
 * Builds the read-back page as a two-column grid of read-only fields, a table of rows that turns
 * each field's value into text, and the buttons that write, read and export. Each row can render
 * two texts: one from a decoded reply, one from the selected screen's record. "Write parameters"
 * sends the selected screen's parameter file through the dialog's RunRequest. "Read" sends a read
 * command, and its reply arrives through receiveReadBack, which copies it into m_buffer together
 * with the screen's "Screen_src" and decodes it. DecodeReadBack fills the fields and
 * markDifferences paints in red each filled field whose text differs from the record; selecting
 * another screen node reruns that comparison against the same buffer. Export only goes ahead while
 * the selected screen is the one the buffer came from.
 */
#include "screens/ReadBackPage.h"

#include "editor/MainWindow.h"
#include "editor/Prompt.h"
#include "link/ParamFiles.h"
#include "model/DocumentStore.h"
#include "model/Tables.h"
#include "model/Translate.h"
#include "screens/DeviceList.h"
#include "screens/ScreenParametersPage.h"
#include "screens/logic/ScanConfig.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace kestrova {

namespace {

// The entry of an editor list; the number itself when the list has no such entry.
QString entryOf(const QComboBox* list, int index)
{
    // Serves both read and stored values: an index outside the list, such as 7 on a list of four
    // entries or -1 from a stored 0 minus one, shows as "7" or "-1" instead of an empty field.
    return index >= 0 && index < list->count() ? list->itemText(index) : QString::number(index);
}

// Keeps "the reply has no such value" apart from zero: an absent value stays nothing, so its row
// is left unmarked instead of showing "0".
std::optional<QString> number(const std::optional<int>& v)
{
    return v ? std::optional<QString>(QString::number(*v)) : std::nullopt;
}

} // namespace

TReadBackPage::TReadBackPage(TFrm_DeviceList& dialog) : TDeviceListPage(dialog)
{
    setObjectName(QStringLiteral("TntTabSheet1"));
    createControls();
    // The rows must be built after createControls, because each row keeps the pointer to its
    // QLineEdit.
    buildRows();
}

const char* TReadBackPage::caption() const { return QT_TRANSLATE_NOOP("Kestrova", "Parameters Read-back"); }

void TReadBackPage::createControls()
{
    auto* page = new QVBoxLayout(this);
    auto* grid = new QGridLayout;
    auto field = [this](const char* name) {
        auto* f = new QLineEdit(this);
        f->setObjectName(QString::fromLatin1(name));
        f->setReadOnly(true);
        return f;
    };
    tntedt_ReadScreen_Address = field("tntedt_ReadScreen_Address");
    tntedt_ReadDevice_Control = field("tntedt_ReadDevice_Control");
    tntedt_ReadDevice_Baud = field("tntedt_ReadDevice_Baud");
    tntedt_ReadDevice_Width = field("tntedt_ReadDevice_Width");
    tntedt_ReadDevice_Height = field("tntedt_ReadDevice_Height");
    tntedt_ReadDevice_Color = field("tntedt_ReadDevice_Color");
    tntedt_ReadDevice_Pixel = field("tntedt_ReadDevice_Pixel");
    tntedt_ReadDevice_DA = field("tntedt_ReadDevice_DA");
    tntedt_ReadDevice_OE = field("tntedt_ReadDevice_OE");
    tntedt_ReadDevice_Freq = field("tntedt_ReadDevice_Freq");
    tntedt_ReadDevice_RowOrder = field("tntedt_ReadDevice_RowOrder");
    tntedt_ReadDevice_MirrorMode = field("tntedt_ReadDevice_MirrorMode");
    tntedt_ReadOEFront = field("tntedt_ReadOEFront");
    tntedt_ReadScan = field("tntedt_ReadScan");
    tntedt_ReadFlow = field("tntedt_ReadFlow");
    const std::pair<const char*, QLineEdit*> fields[] = {
        {QT_TRANSLATE_NOOP("Kestrova", "ID"), tntedt_ReadScreen_Address},
        {QT_TRANSLATE_NOOP("Kestrova", "Controller"), tntedt_ReadDevice_Control},
        {QT_TRANSLATE_NOOP("Kestrova", "Baudrate"), tntedt_ReadDevice_Baud},
        {QT_TRANSLATE_NOOP("Kestrova", "Width"), tntedt_ReadDevice_Width},
        {QT_TRANSLATE_NOOP("Kestrova", "Height"), tntedt_ReadDevice_Height},
        {QT_TRANSLATE_NOOP("Kestrova", "Screen Color"), tntedt_ReadDevice_Color},
        {QT_TRANSLATE_NOOP("Kestrova", "Pixels"), tntedt_ReadDevice_Pixel},
        {QT_TRANSLATE_NOOP("Kestrova", "Data Polarity"), tntedt_ReadDevice_DA},
        {QT_TRANSLATE_NOOP("Kestrova", "OE Polarity"), tntedt_ReadDevice_OE},
        {QT_TRANSLATE_NOOP("Kestrova", "Scan frequency"), tntedt_ReadDevice_Freq},
        {QT_TRANSLATE_NOOP("Kestrova", "Row order"), tntedt_ReadDevice_RowOrder},
        {QT_TRANSLATE_NOOP("Kestrova", "Data flow"), tntedt_ReadDevice_MirrorMode},
        {QT_TRANSLATE_NOOP("Kestrova", "Line blanking time"), tntedt_ReadOEFront},
        {QT_TRANSLATE_NOOP("Kestrova", "Scanning Mode"), tntedt_ReadScan},
        {QT_TRANSLATE_NOOP("Kestrova", "Scan configuration"), tntedt_ReadFlow},
    };
    // Entries fill two label/field pairs per grid row: entry i goes to row i/2, its label to
    // column (i%2)*2 and its field just right of it. For example i=4 (Height) lands on row 2,
    // columns 0 and 1, and i=5 (Screen Color) on row 2, columns 2 and 3; the fifteen entries take
    // eight rows, and the last row has one pair.
    for (size_t i = 0; i < std::size(fields); ++i) {
        const int row = int(i / 2);
        const int column = int(i % 2) * 2;
        grid->addWidget(new QLabel(ktr(fields[i].first), this), row, column);
        grid->addWidget(fields[i].second, row, column + 1);
    }
    // Only the two field columns stretch, so the labels keep their natural width.
    grid->setColumnStretch(1, 1);
    grid->setColumnStretch(3, 1);
    page->addLayout(grid);

    auto* buttons = new QHBoxLayout;
    tntbtn_ReadDevice = new QPushButton(ktr("Parameters Read-back"), this);
    tntbtn_ReadDevice->setObjectName(QStringLiteral("tntbtn_ReadDevice"));
    tntbtn_ReadDevice_Import = new QPushButton(ktr("Export the Parameters"), this);
    tntbtn_ReadDevice_Import->setObjectName(QStringLiteral("tntbtn_ReadDevice_Import"));
    tntbtn_ReadDevice_Import->setToolTip(ktr("Export the Parameters to the screen List"));
    // Nothing can be exported before a reply is decoded; DecodeReadBack enables the button from
    // the reply's exportable().
    tntbtn_ReadDevice_Import->setEnabled(false);
    buttons->addStretch(1);
    buttons->addWidget(tntbtn_ReadDevice);
    buttons->addWidget(tntbtn_ReadDevice_Import);
    page->addLayout(buttons);
    page->addStretch(1);

    // The write button belongs to the dialog's footer, not to this page, so it stays visible
    // whichever page is shown.
    tntbtn_ParameterDownload = new QPushButton(ktr("Write parameters"), &dialog());
    tntbtn_ParameterDownload->setObjectName(QStringLiteral("tntbtn_ParameterDownload"));
    tntbtn_ParameterDownload->setAutoDefault(false);
    dialog().addFooterWidget(tntbtn_ParameterDownload);
    // With autoDefault off, none of these buttons becomes the dialog's default button on focus, so
    // a stray Enter does not start a write or read.
    for (QPushButton* b : {tntbtn_ReadDevice, tntbtn_ReadDevice_Import})
        b->setAutoDefault(false);

    connect(tntbtn_ParameterDownload, &QPushButton::clicked, this, [this] { tntbtn_ParameterDownloadClick(); });
    connect(tntbtn_ReadDevice, &QPushButton::clicked, this, [this] { tntbtn_ReadDeviceClick(); });
    connect(tntbtn_ReadDevice_Import, &QPushButton::clicked, this, [this] { tntbtn_ReadDevice_ImportClick(); });
}

void TReadBackPage::buildRows()
{
    // The editor's lists, filled for the selected screen's type.
    auto list = [this](QComboBox* TScreenParametersPage::*member) {
        // The combo box is looked up through the screen page on every call, so the text comes from
        // the entries the editor's list holds when decoding or marking, not from those it held
        // when the rows were built.
        return [this, member](int index) { return entryOf(dialog().screenPage()->*member, index); };
    };
    const auto color = list(&TScreenParametersPage::Device_Color);
    const auto da = list(&TScreenParametersPage::Device_DA);
    const auto oe = list(&TScreenParametersPage::Device_OE);
    const auto freq = list(&TScreenParametersPage::Device_Freq);
    const auto rows = list(&TScreenParametersPage::Device_RowOrder);
    const auto flow = list(&TScreenParametersPage::Device_MirrorMode);
    const auto blanking = list(&TScreenParametersPage::tntcomb_OEFront);
    using V = ReadBackValues;
    // Turns a list lookup into a row's "shown" function: an absent reply member yields nothing,
    // and a present one yields that list entry.
    auto entry = [](auto fill, std::optional<int> V::*member) {
        return [fill, member](const V& v) {
            return v.*member ? std::optional<QString>(fill(*(v.*member))) : std::nullopt;
        };
    };
    // The record's value for key goes through the same list as the reply's value, so both sides
    // give comparable entry texts.
    auto own = [](auto fill, const char* key) {
        return [fill, key](const Json& s) { return fill(jInt(s, key)); };
    };
    auto ownNumber = [](const char* key) { return [key](const Json& s) { return QString::number(jInt(s, key)); }; };

    // With no differs function, a row is compared by text: the field's text against own(screen).
    auto add = [this](QLineEdit* field, auto shown, auto ownText,
                      std::function<bool(const V&, const Json&)> differs = nullptr) {
        CompareRow row;
        row.field = field;
        row.shown = shown;
        row.own = ownText;
        row.differs = std::move(differs);
        m_rows << row;
    };
    add(tntedt_ReadScreen_Address, [](const V& v) { return number(v.address); }, ownNumber("Com_address"));
    // The controller row compares codes, not names: own gives an empty text, and differs tests the
    // record's "Screen_control" against the reply's type code. differs only runs for a marked row,
    // and a row is marked only when shown returned text, which needs typeCode, so *v.typeCode has
    // a value there.
    add(
        tntedt_ReadDevice_Control,
        [this](const V& v) {
            return v.typeCode
                ? std::optional<QString>(FindControllerType(dialog().catalogue(), *v.typeCode).record.name())
                : std::nullopt;
        },
        [](const Json&) { return QString(); },
        [](const V& v, const Json& s) { return jInt(s, "Screen_control") != *v.typeCode; });
    add(
        tntedt_ReadDevice_Baud,
        [](const V& v) {
            const QString text = v.baudCode ? BaudCodeText(*v.baudCode) : QString();
            return text.isEmpty() ? std::nullopt : std::optional<QString>(text); // an unknown code leaves the text
        },
        ownNumber("Com_baudrate"));
    add(tntedt_ReadDevice_Width, [](const V& v) { return number(v.width); }, ownNumber("Screen_Width"));
    add(tntedt_ReadDevice_Height, [](const V& v) { return number(v.height); }, ownNumber("Screen_Height"));
    add(
        tntedt_ReadDevice_Color,
        [color](const V& v) {
            // The reply's colour mask becomes a screen colour number and then a list index by
            // subtracting one, the same way as the record's "Screen_color". A stored colour of 2,
            // for example, shows list entry 1.
            return v.colorMask ? std::optional<QString>(color(MaskToScreenColor(*v.colorMask) - 1)) : std::nullopt;
        },
        [color](const Json& s) { return color(jInt(s, "Screen_color") - 1); });
    add(tntedt_ReadDevice_DA, entry(da, &V::dataPolarity), own(da, "Screen_da"));
    add(tntedt_ReadDevice_OE, entry(oe, &V::oePolarity), own(oe, "Screen_oe"));
    add(tntedt_ReadDevice_Freq, entry(freq, &V::frequency), own(freq, "Screen_FreqPar"));
    add(tntedt_ReadDevice_RowOrder, entry(rows, &V::rowOrder), own(rows, "Screen_roworder"));
    add(tntedt_ReadDevice_MirrorMode, entry(flow, &V::dataFlow), own(flow, "Screen_MirrorMode"));
    add(
        tntedt_ReadOEFront,
        [blanking](const V& v) {
            // On the reply side the blanking value is mapped to a list index by IndexOfOEFront; on
            // the record side "Screen_oefront" is used as the index directly.
            return v.lineBlanking ? std::optional<QString>(blanking(IndexOfOEFront(*v.lineBlanking))) : std::nullopt;
        },
        own(blanking, "Screen_oefront"));
}

// ---- enabling ------------------------------------------------------------------------

int TReadBackPage::targetScreen() const { return dialog().selectedScreen(); }

// The screen argument is ignored: both buttons simply follow whether a screen node is being
// edited.
void TReadBackPage::enableEditor(int, bool on)
{
    // Without a screen node there is no controller to write to or read from.
    tntbtn_ParameterDownload->setEnabled(on);
    tntbtn_ReadDevice->setEnabled(on);
}

// Selecting a non-screen node leaves the marks as they were for the last screen.
void TReadBackPage::nodeSelected(QTreeWidgetItem*, int screen)
{
    // The marks follow the screen the editor shows.
    if (screen >= 0)
        markDifferences();
}

// ---- writing and reading ---------------------------------------------------------------

void TReadBackPage::tntbtn_ParameterDownloadClick()
{
    TFrm_DeviceList& d = dialog();
    const int s = targetScreen();
    if (s < 0)
        return;
    // Two confirmations: every write asks the first one, and only single-serial mode asks the
    // second.
    if (!prompt().confirm(&d,
                          ktr("Load controller on-screen reference information will be deleted all programs, clear "
                              "timer switches to restore the maximum brightness, continue?"),
                          Prompt::Icon::Information))
        return;
    const bool serialSingle = d.DeviceListMode() == DeviceListSerialSingle;
    if (serialSingle
        && !prompt().confirm(&d,
                             ktr("Set screen parameters using the serial port, please ensure that the computer serial "
                                 "port to connect online to connect only one screen, continue?"),
                             Prompt::Icon::Information))
        return;
    // The screen's "Screen_src" is captured now. The payload is built only when the request runs,
    // from the dialog's screen list at that moment.
    const QString src = jStr(d.store().screen(s), "Screen_src");
    d.RunRequest(MakeDeviceListRequest(
        s, CommandId::WriteFile, SendKind::ParameterFile, ktr("Set the screen parameters"),
        [&d, src](CommandPayload& out, QString* error) {
            return BuildScreenParameterFile(d.store().screenList(), src, d.owner().UiLanguage(), out, error);
        },
        serialSingle));
}

void TReadBackPage::tntbtn_ReadDeviceClick()
{
    TFrm_DeviceList& d = dialog();
    const int s = targetScreen();
    if (s < 0)
        return;
    const bool serialSingle = d.DeviceListMode() == DeviceListSerialSingle;
    DeviceListRequest r = MakeDeviceListRequest(
        s, CommandId::ReadParameters, SendKind::None, ktr("Read the current screen parameters"),
        [](CommandPayload& out, QString* error) {
            return BuildReadParametersCmd(CommandId::ReadParameters, out, error);
        },
        false);
    // Before sending, the request record's device type is always set to 0xFFFE; in single-serial
    // mode the destination address is set to the same value.
    r.adjustRecord = [serialSingle](SendInfoRecord& record) {
        record.DeviceType = 0xFFFE;
        if (serialSingle)
            record.DstAddr = 0xFFFE;
    };
    r.ownedByDialog = true; // the reply comes back to this dialog
    // Until the new reply is decoded, or the read fails, the old buffer stays on show but cannot
    // be exported.
    tntbtn_ReadDevice_Import->setEnabled(false);
    d.RunRequest(r);
}

// ---- the reply ------------------------------------------------------------------------------

void TReadBackPage::receiveReadBack(const QString& screenSrc, const QByteArray& reply)
{
    ReceiveReadBack(screenSrc, reply);
}

void TReadBackPage::readBackFailed() { ClearReadBack(); }

void TReadBackPage::ReceiveReadBack(const QString& screenSrc, const QByteArray& reply)
{
    m_buffer = QByteArray(reply.constData(), reply.size()); // a copy of its own
    // The source is kept with the buffer so that an export can refuse any screen other than the
    // one that was read.
    m_bufferScreen = screenSrc;
    DecodeReadBack();
}

void TReadBackPage::ClearReadBack()
{
    m_buffer.clear();
    m_bufferScreen.clear();
    // With marked cleared, markDifferences skips every row until a new reply fills it.
    for (CompareRow& row : m_rows) {
        row.field->clear();
        row.marked = false;
        setMarked(row.field, false);
    }
    tntedt_ReadScan->clear();
    tntedt_ReadFlow->clear();
    tntbtn_ReadDevice_Import->setEnabled(false);
}

void TReadBackPage::DecodeReadBack()
{
    // Each value of the decoded reply is optional; a reply too short for a value leaves that value
    // absent.
    const ReadBackValues v = DecodeReadBackReply(m_buffer);
    for (CompareRow& row : m_rows) {
        if (const std::optional<QString> text = row.shown(v)) {
            row.field->setText(*text);
            // Only rows filled by this reply take part in markDifferences.
            row.marked = true;
        } else {
            row.marked = false; // too short: the field keeps what it showed
        }
    }
    // The scan style and item are shown, not compared; a short reply empties them.
    const QString style = v.scanStyle ? ScanStyleName(*v.scanStyle) : QString();
    if (!v.scanStyle)
        tntedt_ReadScan->clear();
    else if (!style.isEmpty())
        tntedt_ReadScan->setText(style); // any other value leaves the text
    // The scan item name is looked up in the owner's scan lists, using the mode of the read style
    // and the read item position. If either is absent or no item matches, the field is emptied,
    // unlike the style field above.
    QString item;
    if (v.scanStyle && v.scanItem) {
        const ScanItemLists& lists = ScanItemListsOf(&dialog().owner());
        if (const tagScreenFlowItem* found = lists.item(ScanModeOfStyle(*v.scanStyle), *v.scanItem))
            item = found->Name;
    }
    tntedt_ReadFlow->setText(item);
    // Marks come before the export button, which follows only the reply's own exportable().
    markDifferences();
    tntbtn_ReadDevice_Import->setEnabled(v.exportable());
}

void TReadBackPage::markDifferences()
{
    // The comparison uses the screen selected now, which may differ from the one that was read; an
    // invalid selection leaves every mark unchanged.
    const int s = dialog().SelectedScreenIndex;
    if (!dialog().store().isScreenValid(s))
        return;
    const Json& screen = dialog().store().screen(s);
    // The buffer is decoded again instead of keeping the values. With no reply since the last
    // clear, every row is unmarked, so only the pixel field below changes.
    const ReadBackValues v = DecodeReadBackReply(m_buffer);
    for (const CompareRow& row : m_rows) {
        if (!row.marked)
            continue;
        const bool differs = row.differs ? row.differs(v, screen) : row.field->text() != row.own(screen);
        setMarked(row.field, differs);
    }
    // The pixel order is the screen's own, never compared.
    tntedt_ReadDevice_Pixel->setText(entryOf(dialog().screenPage()->Device_Pixel, jInt(screen, "Screen_pixels") - 1));
    setMarked(tntedt_ReadDevice_Pixel, false);
}

void TReadBackPage::setMarked(QLineEdit* field, bool marked)
{
    QPalette p = field->palette();
    p.setColor(QPalette::Text, marked ? QColor(Qt::red) : QColor(Qt::black));
    field->setPalette(p);
    // The dynamic property lets isMarked report a mark without reading palette colours.
    field->setProperty("kestrovaMarked", marked);
}

bool TReadBackPage::isMarked(const QLineEdit* field) { return field->property("kestrovaMarked").toBool(); }

// ---- the export ------------------------------------------------------------------------------

void TReadBackPage::tntbtn_ReadDevice_ImportClick()
{
    TFrm_DeviceList& d = dialog();
    const int s = d.SelectedScreenIndex;
    if (!d.store().isScreenValid(s))
        return;
    // The values are those of the controller of the screen that was read:
    // they go into that screen's record, never into another one.
    if (m_bufferScreen.isEmpty() || jStr(d.store().screen(s), "Screen_src") != m_bufferScreen) {
        const int read = d.store().indexOfScreen(m_bufferScreen);
        const QString name = read >= 0 ? jStr(d.store().screen(read), "Screen_name") : m_bufferScreen;
        prompt().message(&d,
                         ktr("The parameters shown were read from the controller of the screen \"%1\": select "
                             "that screen to export them.")
                             .arg(name),
                         Prompt::Icon::Information);
        return;
    }
    if (!prompt().confirm(&d, ktr("Continue to export the parameters to the screen list?"), Prompt::Icon::Information))
        return;
    // The outcome either stores values or refuses, with a conflicting screen's name or a refusal
    // text. A refusal carrying neither returns without a message.
    const ReadBackExport outcome =
        ExportReadBack(DecodeReadBackReply(m_buffer), d.store().screenList(), s, d.catalogue());
    if (!outcome.stored) {
        if (!outcome.conflictScreenName.isEmpty())
            prompt().message(&d,
                             ktr("Read out the current parameters and software of other screen displays a list of "
                                 "numbers (%s) there is a conflict,please modify the software screen number in the "
                                 "conflict, and then import the current screen parameters!")
                                 .replace(QLatin1String("%s"), outcome.conflictScreenName),
                             Prompt::Icon::Information);
        else if (!outcome.refusal.isEmpty())
            prompt().message(&d, outcome.refusal, Prompt::Icon::Warning);
        return;
    }
    // One edit, saved at once: what was exported does not wait for the next change.
    const EditResult stored = d.EditScreen(s, outcome.values);
    // The success text only appears once the edit reached the disk.
    if (stored.onDisk())
        d.SetStatusText(ktr("Export parameters successfully!"));
    // Reloading the editor (in its loading scope) writes nothing back.
    d.tnttree_ScreenListClick();
}

} // namespace kestrova
