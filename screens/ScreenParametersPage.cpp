/*
 * Builds and drives the "Screen parameters" page: the controller group with type, memory, name,
 * place, address, communication mode, size, colour and panel settings; the serial port group; and
 * a panel that shows what the controller type can do. loadScreen refills the type-dependent lists
 * from the controller type matched to the stored screen, then selects the stored positions, and
 * applies the type's size limits last. storeScreen writes back only the keys whose controls the
 * dialog reports as editable, except where a changed controller type brings its defaults, and it
 * refills the type-dependent lists as it goes. Each field change is passed to one of the dialog's
 * handlers for send mode, baud, name or controller type.
 */
#include "screens/ScreenParametersPage.h"

#include "model/DocumentStore.h"
#include "model/Programs.h"
#include "model/ScreenList.h"
#include "model/Tables.h"
#include "model/Translate.h"
#include "screens/DeviceList.h"
#include "screens/FieldHelpers.h"
#include "screens/logic/NewScreen.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>
#include <QToolButton>
#include <QVBoxLayout>

namespace kestrova {

namespace {

// The position of a list, or the stored value when the list has no selection.
int positionOr(const QComboBox* list, int stored) { return list->currentIndex() >= 0 ? list->currentIndex() : stored; }

} // namespace

// Replaces the items with fill.items and selects fill.selected, where -1 leaves no selection.
// fill.enabled is not applied here, so callers enable the list themselves. Clearing and refilling
// a connected list emits currentIndexChanged, which reaches the dialog handlers wired in
// connectFields.
void ApplyListFill(QComboBox* list, const ListFill& fill)
{
    list->clear();
    list->addItems(fill.items);
    list->setCurrentIndex(fill.selected);
}

TScreenParametersPage::TScreenParametersPage(TFrm_DeviceList& dialog) : TDeviceListPage(dialog)
{
    setObjectName(QStringLiteral("tntbsht_Parameter"));
    // The controls must exist before connectFields runs, because it connects to every control
    // pointer.
    createControls();
    connectFields();
}

const char* TScreenParametersPage::caption() const { return QT_TRANSLATE_NOOP("Kestrova", "Screen parameters"); }

void TScreenParametersPage::createControls()
{
    auto* page = new QHBoxLayout(this);

    // The controller and the panel.
    tntgrpbx_Control = Named(new QGroupBox(ktr("Controller"), this), "tntgrpbx_Control");
    auto* grid = new QGridLayout(tntgrpbx_Control);
    Device_Control = Named(new QComboBox(tntgrpbx_Control), "Device_Control");
    tntedt_Device_FLASH = Named(new QLineEdit(tntgrpbx_Control), "tntedt_Device_FLASH");
    tntedt_Device_FLASH->setReadOnly(true);
    Device_Name = Named(new QLineEdit(tntgrpbx_Control), "Device_Name");
    // A name holds at most 64 characters and a place at most 255.
    Device_Name->setMaxLength(64);
    Device_Place = Named(new QLineEdit(tntgrpbx_Control), "Device_Place");
    Device_Place->setMaxLength(255);
    tntcbb_Screen_Address = Named(new QComboBox(tntgrpbx_Control), "tntcbb_Screen_Address");
    tntcbb_Device_SendMode = Named(new QComboBox(tntgrpbx_Control), "tntcbb_Device_SendMode");
    Device_Width = Named(new QSpinBox(tntgrpbx_Control), "Device_Width");
    Device_Height = Named(new QSpinBox(tntgrpbx_Control), "Device_Height");
    // Until SetSizeLimits runs for a controller type, the size fields accept the free range and
    // step by kFreeSizeStep.
    Device_Width->setRange(kSizeFieldMinimum, kFreeMaxWidth);
    Device_Height->setRange(kSizeFieldMinimum, kFreeMaxHeight);
    Device_Width->setSingleStep(kFreeSizeStep);
    Device_Height->setSingleStep(kFreeSizeStep);
    Device_Color = Named(new QComboBox(tntgrpbx_Control), "Device_Color");
    tntlbl_Device_Pixel = TextLabel("Pixel order", tntgrpbx_Control, "tntlbl_Device_Pixel");
    Device_Pixel = Named(new QComboBox(tntgrpbx_Control), "Device_Pixel");
    Device_Pixel->addItem(ktr("I  (R+G)"));
    Device_Pixel->addItem(ktr("II (G+R)"));
    tntlbl_Device_DA = TextLabel("Data polarity", tntgrpbx_Control, "tntlbl_Device_DA");
    Device_DA = Named(new QComboBox(tntgrpbx_Control), "Device_DA");
    tntlbl_Device_OE = TextLabel("OE polarity", tntgrpbx_Control, "tntlbl_Device_OE");
    Device_OE = Named(new QComboBox(tntgrpbx_Control), "Device_OE");
    tntlbl_MirrorMode = TextLabel("Data flow", tntgrpbx_Control, "tntlbl_MirrorMode");
    Device_MirrorMode = Named(new QComboBox(tntgrpbx_Control), "Device_MirrorMode");
    tntlbl_RowOrder = TextLabel("Row order", tntgrpbx_Control, "tntlbl_RowOrder");
    Device_RowOrder = Named(new QComboBox(tntgrpbx_Control), "Device_RowOrder");
    tntlbl_Freq = TextLabel("Scan frequency", tntgrpbx_Control, "tntlbl_Freq");
    Device_Freq = Named(new QComboBox(tntgrpbx_Control), "Device_Freq");
    tntlbl_OEFront = TextLabel("Line blanking", tntgrpbx_Control, "tntlbl_OEFront");
    tntcomb_OEFront = Named(new QComboBox(tntgrpbx_Control), "tntcomb_OEFront");
    tntbtbtn_SwitchMode = Named(new QToolButton(tntgrpbx_Control), "tntbtbtn_SwitchMode");
    // The switch mode button is created hidden, and loadScreen hides it again for each screen.
    tntbtbtn_SwitchMode->hide();

    // Two fields a row, each after its label.
    const std::pair<QWidget*, QWidget*> fields[] = {
        {TextLabel("Controller type", tntgrpbx_Control), Device_Control},
        {TextLabel("Memory", tntgrpbx_Control), tntedt_Device_FLASH},
        {TextLabel("Screen name", tntgrpbx_Control), Device_Name},
        {TextLabel("Location", tntgrpbx_Control), Device_Place},
        {TextLabel("Address", tntgrpbx_Control), tntcbb_Screen_Address},
        {TextLabel("Communication mode", tntgrpbx_Control), tntcbb_Device_SendMode},
        {TextLabel("Width", tntgrpbx_Control), Device_Width},
        {TextLabel("Height", tntgrpbx_Control), Device_Height},
        {TextLabel("Color type", tntgrpbx_Control), Device_Color},
        {tntlbl_Device_Pixel, Device_Pixel},
        {tntlbl_Device_DA, Device_DA},
        {tntlbl_Device_OE, Device_OE},
        {tntlbl_MirrorMode, Device_MirrorMode},
        {tntlbl_RowOrder, Device_RowOrder},
        {tntlbl_Freq, Device_Freq},
        {tntlbl_OEFront, tntcomb_OEFront},
    };
    // Field i goes to row i/2 and to the column pair starting at (i%2)*2. For example, field 5,
    // the communication mode, lands on row 2 in columns 2 and 3. After the loop, row holds the
    // last row, 7 for the 16 fields, so the switch button goes to row 8.
    int row = 0;
    for (size_t i = 0; i < std::size(fields); ++i) {
        row = int(i / 2);
        const int column = int(i % 2) * 2;
        grid->addWidget(fields[i].first, row, column);
        grid->addWidget(fields[i].second, row, column + 1);
    }
    ++row;
    grid->addWidget(tntbtbtn_SwitchMode, row, 0);
    // Only the field columns 1 and 3 stretch, so the label columns keep their natural width.
    grid->setColumnStretch(1, 1);
    grid->setColumnStretch(3, 1);
    // Every combo box of the controller group gets room for 16 characters. The setting is kept
    // when the lists are later cleared and refilled.
    for (QComboBox* list : tntgrpbx_Control->findChildren<QComboBox*>())
        list->setMinimumContentsLength(16);

    // The serial port of a serial screen.
    tntgrpbx_Send_Comm = Named(new QGroupBox(ktr("Serial port"), this), "tntgrpbx_Send_Comm");
    auto* comm = new QGridLayout(tntgrpbx_Send_Comm);
    tntcbb_Device_Comm = Named(new QComboBox(tntgrpbx_Send_Comm), "tntcbb_Device_Comm");
    Device_Baud = Named(new QComboBox(tntgrpbx_Send_Comm), "Device_Baud");
    comm->addWidget(TextLabel("Port", tntgrpbx_Send_Comm), 0, 0);
    comm->addWidget(tntcbb_Device_Comm, 0, 1);
    comm->addWidget(TextLabel("Baud rate", tntgrpbx_Send_Comm), 0, 2);
    comm->addWidget(Device_Baud, 0, 3);
    comm->setColumnStretch(1, 1);
    comm->setColumnStretch(3, 1);

    auto* left = new QVBoxLayout;
    left->addWidget(tntgrpbx_Control);
    left->addWidget(tntgrpbx_Send_Comm);
    left->addStretch(1);
    // The left column takes three parts of the page width and the performance group two.
    page->addLayout(left, 3);

    // What the controller type can do.
    tntgrpbx_Performance = Named(new QGroupBox(ktr("Controller performance"), this), "tntgrpbx_Performance");
    auto* perf = new QVBoxLayout(tntgrpbx_Performance);
    tntlbl_ControlType = Named(new QLabel(tntgrpbx_Performance), "tntlbl_ControlType");
    QFont bold = tntlbl_ControlType->font();
    bold.setBold(true);
    tntlbl_ControlType->setFont(bold);
    tntlbl_Control_Memo = Named(new QLabel(tntgrpbx_Performance), "tntlbl_Control_Memo");
    // The performance text wraps and is aligned to the top, so a long text grows downward inside
    // the group.
    tntlbl_Control_Memo->setWordWrap(true);
    tntlbl_Control_Memo->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    perf->addWidget(tntlbl_ControlType);
    perf->addWidget(tntlbl_Control_Memo, 1);
    page->addWidget(tntgrpbx_Performance, 2);
}

// Most plain fields share the dialog's send-mode change handler, while baud rate, screen name and
// controller type each have their own handler. Every lambda holds the dialog by reference, so the
// dialog must outlive these connections.
void TScreenParametersPage::connectFields()
{
    TFrm_DeviceList& d = dialog();
    auto store = [&d] { d.tntcbb_Device_SendModeChange(); };
    for (QComboBox* list : {Device_Color, Device_DA, Device_Freq, Device_MirrorMode, Device_OE, Device_Pixel,
                            Device_RowOrder, tntcbb_Device_Comm, tntcbb_Device_SendMode, tntcbb_Screen_Address,
                            tntcomb_OEFront})
        connect(list, &QComboBox::currentIndexChanged, this, store);
    for (QSpinBox* spin : {Device_Width, Device_Height})
        connect(spin, &QSpinBox::valueChanged, this, store);
    connect(Device_Place, &QLineEdit::textChanged, this, store);
    connect(Device_Baud, &QComboBox::currentIndexChanged, this, [&d] { d.Device_BaudChange(); });
    connect(Device_Name, &QLineEdit::textChanged, this, [&d] { d.Device_NameChange(); });
    connect(Device_Control, &QComboBox::currentIndexChanged, this, [&d] { d.Device_ControlChange(); });
}

void TScreenParametersPage::formCreate()
{
    // The serial ports and the controller types are filled once when the form is created. SetHints
    // sets the size tooltips, which SetSizeLimits later replaces.
    dialog().FillSerialPorts(tntcbb_Device_Comm);
    FillControllerCombo();
    SetHints();
}

void TScreenParametersPage::formShow()
{
    // Fills the lists whose names do not depend on the controller type and offers the free
    // addresses around address 0. The serial group and all its controls start disabled until
    // enableEditor turns them on.
    FillFixedLists();
    FillFreeAddresses(0);
    tntgrpbx_Send_Comm->setEnabled(false);
    for (QWidget* w : tntgrpbx_Send_Comm->findChildren<QWidget*>())
        w->setEnabled(false);
}

void TScreenParametersPage::FillFixedLists()
{
    tntcbb_Device_SendMode->addItems(TranslatedNames(CommunicationNameTable()));
    Device_Color->addItems(TranslatedNames(ColorTypeNameTable()));
    Device_DA->addItems(TranslatedNames(DataPolarityNameTable()));
    Device_OE->addItems(TranslatedNames(OEPolarityNameTable()));
    Device_RowOrder->addItems(TranslatedNames(RowOrderNameTable()));
    Device_MirrorMode->addItems(TranslatedNames(DataFlowNameTable()));
}

void TScreenParametersPage::FillControllerCombo()
{
    // The controller list starts at position 0; loadScreen then moves it to the screen's own type.
    ApplyListFill(Device_Control, ControllerListFill(dialog().catalogue(), 0));
}

void TScreenParametersPage::FillFreeAddresses(int ownAddress)
{
    QStringList items;
    // Offers only the addresses FreeAddresses returns for the screen list with ownAddress. The
    // fill selects nothing, so callers select the screen's address by its text.
    for (int a : FreeAddresses(ownAddress, dialog().store().screenList()))
        items << QString::number(a);
    ApplyListFill(tntcbb_Screen_Address, ListFill{items, -1, true});
}

void TScreenParametersPage::ShowPerformance(const ControllerTypeRecord& type)
{
    tntlbl_ControlType->setText(type.name());
    tntlbl_Control_Memo->setText(ControllerPerformanceText(type));
}

void TScreenParametersPage::ApplyControllerDefaults(const ControllerTypeRecord& type)
{
    DeviceListBusy busy(dialog());
    const int def = type.defaultScreenType();
    // The default screen type counts from 1 while the colour list counts from 0, so type 3 selects
    // position 2. A type of 0 gives -1, and a type past the end of the list also clears the
    // selection.
    Device_Color->setCurrentIndex(def - 1 < Device_Color->count() ? def - 1 : -1);
    // The new type's own limits follow with the store; until then the fields
    // must be able to hold its defaults.
    Device_Width->setMaximum(std::max(Device_Width->maximum(), type.defaultWidth()));
    Device_Height->setMaximum(std::max(Device_Height->maximum(), type.defaultHeight()));
    Device_Width->setValue(type.defaultWidth());
    Device_Height->setValue(type.defaultHeight());
    // Types 4 and 5 take the pixel order from the type's "Default_ScreenGray", and types 1 to 3
    // take the first order. Any other type leaves the pixel order as it was.
    if (def == 4 || def == 5)
        Device_Pixel->setCurrentIndex(type.intValue("Default_ScreenGray"));
    else if (def >= 1 && def <= 3)
        Device_Pixel->setCurrentIndex(0);
}

void TScreenParametersPage::ApplyVisibleFlags(const ControllerTypeRecord& type)
{
    // Each visibility flag of the type shows or hides one field together with its label.
    const std::pair<const char*, std::pair<QWidget*, QWidget*>> flags[] = {
        {"Data_Polarity_Visible", {Device_DA, tntlbl_Device_DA}},
        {"OE_Polarity_Visible", {Device_OE, tntlbl_Device_OE}},
        {"Frequency_Visible", {Device_Freq, tntlbl_Freq}},
        {"Data_Flow_Visible", {Device_MirrorMode, tntlbl_MirrorMode}},
        {"RowOrder_Visible", {Device_RowOrder, tntlbl_RowOrder}},
        {"OEFront_Visible", {tntcomb_OEFront, tntlbl_OEFront}},
        {"Gray_Pixels_Visible", {Device_Pixel, tntlbl_Device_Pixel}},
    };
    for (const auto& [key, widgets] : flags) {
        const bool visible = type.flag(key);
        widgets.first->setVisible(visible);
        widgets.second->setVisible(visible);
    }
}

void TScreenParametersPage::SetSizeLimits(const ControllerTypeRecord& type, int colorType, bool useType)
{
    // Without useType, the size fields get the free maxima, and only the minimum and step limits
    // apply. With useType and a height maximum, the height maximum is set first. The width maximum
    // is then computed from the height value the box holds after that clamp.
    const SizeLimits limits = SizeLimitsFor(type, colorType, useType);
    if (!useType) {
        Device_Width->setMaximum(kFreeMaxWidth);
        Device_Height->setMaximum(kFreeMaxHeight);
    } else if (limits.heightMaxSet) {
        Device_Height->setMaximum(limits.heightMax);
        Device_Width->setMaximum(MaxWidthFor(type, colorType, Device_Height->value(), true));
    }
    // A minimum or step of zero or less leaves that setting of the field as it was.
    if (limits.widthMin > 0)
        Device_Width->setMinimum(limits.widthMin);
    if (limits.widthStep > 0)
        Device_Width->setSingleStep(limits.widthStep);
    if (limits.heightStep > 0)
        Device_Height->setSingleStep(limits.heightStep);
    // These tooltips replace the size hints that SetHints set.
    const QString hint = ktr("To toggle mouse wheel to quickly modify");
    Device_Width->setToolTip(hint);
    Device_Height->setToolTip(hint);
}

void TScreenParametersPage::SetHints()
{
    const QString size = ktr("Left click once to increase / decrease of 8; toggle mouse wheel, rapid changes");
    Device_Width->setToolTip(size);
    Device_Height->setToolTip(size);
    Device_DA->setToolTip(ktr("Default Negative; for different cell board, the reverse when the information is "
                              "displayed, select the positive polarity should be"));
    Device_OE->setToolTip(ktr("Default low effective; for different cell board, the screen brightness when there "
                              "is low, should be chosen high effective")
                          + QLatin1Char('\n')
                          + ktr("For QV-H/D Series, not only in the PC software on the correct choice of OE "
                                "polarity, must be in")
                          + QLatin1Char('\n')
                          + ktr("LED controller corresponding to the correct polarity jumpers choose to complete OE"));
    Device_Freq->setToolTip(ktr("The highest default frequency; lower frequency scanning points can enhance the "
                                "signal cascade of transmission capacity, but will also reduce")
                            + QLatin1Char('\n') + ktr("Frame rate, can cause serious screen flashing"));
    Device_RowOrder->setToolTip(ktr("The default is normal; +1 and -1 options for the different modules of the "
                                    "early adapter board, When the screen displayed the wrong lines")
                                + QLatin1Char('\n') + ktr("Please select the right +1/-1 option"));
    tntcomb_OEFront->setToolTip(ktr("The default is normal; for individual unit board, when there are rows of "
                                    "information screen ghosting")
                                + QLatin1Char('\n')
                                + ktr("Options lengthening line blanking time, or long line blanking time to "
                                      "resolve"));
}

QString TScreenParametersPage::memoryText(int memory) const
{
    // Uses integer division by 1024, so 4096 shows as 4 and 1500 as 1.
    return QString::number(memory / 1024) + ktr("MBytes");
}

void TScreenParametersPage::enableEditor(int, bool on)
{
    // Every control of both groups follows on, with two exceptions below.
    for (QWidget* w : tntgrpbx_Control->findChildren<QWidget*>())
        w->setEnabled(on);
    // The address list is enabled only in the single serial list mode, and only when the editor is
    // on.
    tntcbb_Screen_Address->setEnabled(dialog().DeviceListMode() == DeviceListSerialSingle && on);
    for (QWidget* w : tntgrpbx_Send_Comm->findChildren<QWidget*>())
        w->setEnabled(on);
    // The frequency field and its label are disabled here whatever on is.
    tntlbl_Freq->setEnabled(false);
    Device_Freq->setEnabled(false);
}

void TScreenParametersPage::loadScreen(int s, const ControllerTypeMatch& match)
{
    // Order matters: the lists are filled first and the stored positions set afterwards, because
    // the fillers choose their own positions. The type's size limits come last, so a stored size
    // is clamped only after it has been set under the free maxima.
    const Json& screen = dialog().store().screen(s);
    const ControllerTypeRecord& type = match.record;
    const int color = jInt(screen, "Screen_color");
    const int sendMode = jInt(screen, "Screen_SendMode");

    // 1. The controller list at the screen's type.
    FillControllerCombo();
    // "Screen_control" holds a type code, which IndexOfControllerType turns into a list position.
    Device_Control->setCurrentIndex(IndexOfControllerType(dialog().catalogue(), jInt(screen, "Screen_control")));
    // 2.-3.
    tntlbl_Device_DA->setEnabled(true);
    Device_DA->setEnabled(true);
    tntbtbtn_SwitchMode->hide();
    // Setting the free maxima first keeps the stored width and height below from being cut by the
    // limits of the screen shown before.
    SetSizeLimits(type, color, false);
    // 4.-6. The type's lists and its performance.
    const ListFill modes = SendModeListFill(type, sendMode);
    ApplyListFill(tntcbb_Device_SendMode, modes);
    tntcbb_Device_SendMode->setEnabled(modes.enabled);
    const ListFill bauds = BaudListFill(type, jInt(screen, "Com_baudrate"));
    ApplyListFill(Device_Baud, bauds);
    Device_Baud->setEnabled(bauds.enabled);
    ApplyListFill(Device_Freq, FrequencyListFill(type, jInt(screen, "Screen_FreqPar")));
    ApplyListFill(tntcomb_OEFront, OEFrontListFill(jInt(screen, "Screen_oefront")));
    const ListFill colors = ColorListFill(type, color);
    ApplyListFill(Device_Color, colors);
    Device_Color->setEnabled(colors.enabled);
    ShowPerformance(type);
    // 7. The texts and the panel settings.
    Device_Name->setText(jStr(screen, "Screen_name"));
    Device_Place->setText(jStr(screen, "Screen_place"));
    Device_Width->setValue(jInt(screen, "Screen_Width"));
    Device_Height->setValue(jInt(screen, "Screen_Height"));
    // "Screen_pixels" counts from 1, so a stored 2 selects the second order and a stored 0 clears
    // the selection.
    Device_Pixel->setCurrentIndex(jInt(screen, "Screen_pixels") - 1);
    Device_DA->setCurrentIndex(jInt(screen, "Screen_da"));
    Device_OE->setCurrentIndex(jInt(screen, "Screen_oe"));
    Device_MirrorMode->setCurrentIndex(jInt(screen, "Screen_MirrorMode"));
    Device_RowOrder->setCurrentIndex(jInt(screen, "Screen_roworder"));
    tntedt_Device_FLASH->setText(memoryText(jInt(screen, "Screen_Memory")));
    // 8.-9. The stored positions, whatever the fillers chose.
    Device_Freq->setCurrentIndex(jInt(screen, "Screen_FreqPar"));
    tntcomb_OEFront->setCurrentIndex(jInt(screen, "Screen_oefront"));
    tntcbb_Device_SendMode->setCurrentIndex(IndexOfCommunication(type, sendMode));
    // 10. What the send mode shows.
    dialog().ApplySendModeView(sendMode, false);
    // 11.-13. Baud rate, port and address.
    Device_Baud->setCurrentIndex(Device_Baud->findText(QString::number(jInt(screen, "Com_baudrate"))));
    // The port is searched case-insensitively as "COM" followed by the stored number; for example,
    // "Com_port" 3 looks for "COM3".
    tntcbb_Device_Comm->setCurrentIndex(
        tntcbb_Device_Comm->findText(QStringLiteral("COM%1").arg(jInt(screen, "Com_port")), Qt::MatchFixedString));
    // The free address list is rebuilt around the screen's own address before that address is
    // selected by its text.
    FillFreeAddresses(jInt(screen, "Com_address"));
    tntcbb_Screen_Address->setCurrentIndex(
        tntcbb_Screen_Address->findText(QString::number(jInt(screen, "Com_address"))));
    // 14. The type's limits: a stored size beyond them is shown clamped.
    SetSizeLimits(type, color, true);
}

void TScreenParametersPage::storeScreen(int, DeviceStoreContext& context)
{
    // Editability is read once at the start, before the refills below enable or disable lists, so
    // those refills do not change which keys are written.
    Json& screen = *context.record;
    const ControllerTypeRecord& type = context.type;
    // A control the operator cannot change (disabled, hidden) never writes
    // its key back, unless another controller type brings its defaults.
    const TFrm_DeviceList& d = dialog();
    auto editable = [&d](const QWidget* control) { return d.isEditable(control); };
    const bool nameEditable = editable(Device_Name), placeEditable = editable(Device_Place);
    const bool modeEditable = editable(tntcbb_Device_SendMode), baudEditable = editable(Device_Baud);
    const bool freqEditable = editable(Device_Freq), blankingEditable = editable(tntcomb_OEFront);
    const bool colorEditable = editable(Device_Color), portEditable = editable(tntcbb_Device_Comm);
    const bool addressEditable = editable(tntcbb_Screen_Address);
    const bool widthEditable = editable(Device_Width), heightEditable = editable(Device_Height);

    // 1.-3. The type and its memory.
    const int code = ControllerTypeCode(type);
    // typeChanged tells the caller that the selected type code differs from the stored one. When
    // it does, several steps below write the type's defaults even for controls that are not
    // editable.
    context.typeChanged = code != jInt(screen, "Screen_control");
    const bool changed = context.typeChanged;
    screen["Screen_control"] = code;
    screen["Screen_Memory"] = type.flashAll();
    screen["Screen_Reality_Memory"] = type.flashReality();
    tntedt_Device_FLASH->setText(memoryText(type.flashAll()));
    ShowPerformance(type);

    // 4. The send modes and baud rates of the type.
    const QList<int> modes = type.communicationList();
    const int modePos = tntcbb_Device_SendMode->currentIndex();
    // A new type takes its default mode, and a list that is not editable keeps the stored mode.
    // Otherwise the position picks from the type's communication list, falling back to the default
    // when out of range; for example, position 1 of the list {0, 2} gives mode 2.
    const int mode = changed ? type.defaultCommunicationMode()
        : !modeEditable      ? jInt(screen, "Screen_SendMode")
        : (modePos >= 0 && modePos < modes.size() ? modes.at(modePos) : type.defaultCommunicationMode());
    const QStringList bauds = type.serialBaudList();
    const int baudPos = Device_Baud->currentIndex();
    // The rate comes from the type's baud list at the selected position only when the list is
    // editable and the position is in range; otherwise the stored rate is kept.
    const int baud = baudEditable && baudPos >= 0 && baudPos < bauds.size() ? bauds.at(baudPos).toInt()
                                                                           : jInt(screen, "Com_baudrate");
    const ListFill modeFill = SendModeListFill(type, mode);
    ApplyListFill(tntcbb_Device_SendMode, modeFill);
    tntcbb_Device_SendMode->setEnabled(modeFill.enabled);
    const ListFill baudFill = BaudListFill(type, baud);
    ApplyListFill(Device_Baud, baudFill);
    Device_Baud->setEnabled(baudFill.enabled);

    // 5.-6. Frequency; a new type brings its default frequency and scan
    //       settings. A list the operator cannot change keeps showing the
    //       stored position.
    ApplyListFill(Device_Freq, FrequencyListFill(type, Device_Freq->currentIndex()));
    if (changed) {
        // The default frequency is matched by its translated text, so a text missing from the list
        // leaves no selection. The same branch resets the scan style and scan data to the type's
        // defaults.
        Device_Freq->setCurrentIndex(Device_Freq->findText(
            QCoreApplication::translate("Kestrova", type.defaultFrequency().toUtf8().constData())));
        screen["Screen_scanstyle"] = type.defaultScanStyle();
        screen["Screen_scandata"] = type.defaultScanData();
    } else if (!freqEditable) {
        const int stored = jInt(screen, "Screen_FreqPar");
        // A stored position outside the refilled list clears the selection instead of selecting
        // some other entry.
        Device_Freq->setCurrentIndex(stored >= 0 && stored < Device_Freq->count() ? stored : -1);
    }

    // 7.-8. Line blanking and colour lists, name, place, colour type.
    ApplyListFill(tntcomb_OEFront, OEFrontListFill(tntcomb_OEFront->currentIndex()));
    const int colorPos = Device_Color->currentIndex();
    // The colour list is refilled for the type number one above the current position; with no
    // selection, 0 is passed.
    const ListFill colors = ColorListFill(type, colorPos + 1);
    ApplyListFill(Device_Color, colors);
    Device_Color->setEnabled(colors.enabled);
    if (nameEditable)
        jSet(screen, "Screen_name", Device_Name->text());
    if (placeEditable)
        jSet(screen, "Screen_place", Device_Place->text());
    // "Screen_color" counts from 1 and is written only when a colour is selected.
    if ((changed || colorEditable) && Device_Color->currentIndex() >= 0)
        screen["Screen_color"] = Device_Color->currentIndex() + 1;

    // 9.-10. The size within the stored type's limits.
    const ControllerTypeMatch stored = FindControllerType(dialog().catalogue(), jInt(screen, "Screen_control"));
    SetSizeLimits(stored.record, jInt(screen, "Screen_color"), true);
    // Width and height are read after SetSizeLimits, so a value beyond the new limits is stored
    // clamped.
    if (changed || widthEditable)
        screen["Screen_Width"] = Device_Width->value();
    if (changed || heightEditable)
        screen["Screen_Height"] = Device_Height->value();

    // 11. Panel settings; a list without a selection keeps the stored value
    //     (a pixel order without one stores the first order).
    if (changed || editable(Device_Pixel))
        screen["Screen_pixels"] = Device_Pixel->currentIndex() >= 0 ? Device_Pixel->currentIndex() + 1 : 1;
    // These four panel lists are written only when editable, even after a type change. With no
    // selection, the stored value is kept.
    const std::pair<QComboBox*, const char*> panel[] = {{Device_DA, "Screen_da"},
                                                        {Device_OE, "Screen_oe"},
                                                        {Device_MirrorMode, "Screen_MirrorMode"},
                                                        {Device_RowOrder, "Screen_roworder"}};
    for (const auto& [list, key] : panel)
        if (editable(list))
            screen[key] = positionOr(list, jInt(screen, key));

    // 13.-14. The send mode and what it stores.
    if (changed || modeEditable)
        screen["Screen_SendMode"] = CommunicationAt(type, tntcbb_Device_SendMode->currentIndex());
    // The switch reads the mode as stored now, which is the old mode when step 13 did not write
    // it. Each mode sets its read timeout. Mode 0 also stores the selected baud rate when that
    // list is editable, and mode 2 always stores 57600. Every other mode keeps the stored baud
    // rate.
    switch (jInt(screen, "Screen_SendMode")) {
    case 0:
        screen["Screen_ReadWaitTimeOut"] = 5;
        if (baudEditable && Device_Baud->currentIndex() >= 0)
            screen["Com_baudrate"] = Device_Baud->currentText().toInt();
        break;
    case 1: screen["Screen_ReadWaitTimeOut"] = 42; break;
    case 2:
        screen["Screen_ReadWaitTimeOut"] = 17;
        screen["Com_baudrate"] = 57600;
        break;
    case 4: screen["Screen_ReadWaitTimeOut"] = 17; break;
    default: break; // USB: nothing
    }

    // 15.-17. Frequency, line blanking, port and address.
    if (changed || freqEditable)
        screen["Screen_FreqPar"] = positionOr(Device_Freq, jInt(screen, "Screen_FreqPar"));
    // Line blanking is written only when its list is editable, even when the type changed.
    if (blankingEditable)
        screen["Screen_oefront"] = positionOr(tntcomb_OEFront, jInt(screen, "Screen_oefront"));
    // Only a selected port is written; without a selection, the stored port stays.
    if (portEditable && tntcbb_Device_Comm->currentIndex() >= 0)
        screen["Com_port"] = DigitsToInt(tntcbb_Device_Comm->currentText());
    // The address and the controller name derived from it are written together, so the two keys
    // always match.
    if (addressEditable && tntcbb_Screen_Address->currentIndex() >= 0) {
        const int address = tntcbb_Screen_Address->currentText().toInt();
        screen["Com_address"] = address;
        jSet(screen, "Screen_controllerName", ControllerNameOfAddress(address));
    }
}

void TScreenParametersPage::afterStore(int s)
{
    // storeScreen can change "Com_address", so the free address list is rebuilt around the stored
    // address and that address is selected again.
    const int address = jInt(dialog().store().screen(s), "Com_address");
    FillFreeAddresses(address);
    tntcbb_Screen_Address->setCurrentIndex(tntcbb_Screen_Address->findText(QString::number(address)));
}

} // namespace kestrova
