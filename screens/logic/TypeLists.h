#pragma once
// What the screen parameters editor may offer for a screen, by its
// controller type: the contents and choice of its lists, the free
// addresses, and the width and height limits of the screen. No widgets:
// the editor puts these into its controls.
#include "model/ControllerCatalogue.h"
#include "model/Json.h"

#include <QList>
#include <QStringList>

namespace kestrova {

// A list as the editor fills it: its entries (translated), the entry to
// select (-1: none) and whether the list can be changed.
struct ListFill {
    QStringList items;
    int selected = -1;
    bool enabled = true;
};

// The translated name of a `SendMode` ("Serial communication" ...); empty
// for a value outside 0..4.
QString SendModeName(int sendMode);
// The translated name of colour type 1..3; empty otherwise.
QString ColorTypeName(int colorType);

// `FillControllerCombo`: the "ControllerName" of every type of the protocol
// entry; the entry's "DefControllerIndex" selected (0 when not below the count).
ListFill ControllerListFill(const ControllerTypeTable& table, int entryIndex = 0);
// `FillSendModeList`: the type's send modes; the wanted mode selected when
// the type offers it, else "Default_Communication_Mode", else the first;
// enabled by "Communication_Valid".
ListFill SendModeListFill(const ControllerTypeRecord& type, int wantedMode);
// `FillBaudList`: the type's baud rates; the one equal to baud selected
// (none when absent); enabled by "Serial_Baud_Valid".
ListFill BaudListFill(const ControllerTypeRecord& type, int baud);
// `FillFrequencyList`: the type's frequencies (translated); the position
// kept when "Frequency_Valid" holds and it lies in the list, else the entry
// equal to the translated "Default_Frequency".
ListFill FrequencyListFill(const ControllerTypeRecord& type, int position);
// `FillOEFrontList`: "Normal", "Mode1", "Mode2"; the position kept when it
// lies in the list, else 0.
ListFill OEFrontListFill(int position);
// `FillColorList`: the first "Screen_Type_Count" colour types; colour type
// - 1 selected when "Screen_Type_Valid" holds and the type offers it, else
// "Default_ScreenType" - 1; enabled by "Screen_Type_Valid".
ListFill ColorListFill(const ControllerTypeRecord& type, int colorType);

// `FillFreeAddresses`: count addresses in rising order for a screen whose
// address is ownAddress (0: none): its own address among the lowest that no
// screen of screenList uses, and its own as the last one when it is higher
// than all of them. Address 0 is never offered.
QList<int> FreeAddresses(int ownAddress, const Json& screenList, int count = 5);

// ---- size limits ---------------------------------------------------------------

// The form's limits of the width and height fields, and their limits without the type.
inline constexpr int kSizeFieldMinimum = 16;
inline constexpr int kFreeMaxWidth = 8192;
inline constexpr int kFreeMaxHeight = 512;
inline constexpr int kFreeSizeStep = 8;
// Screen sizes travel to the controller as 16-bit values.
inline constexpr int kLargestScreenSide = 65535;

// `ComputeMaxWidth`: the largest width of a screen of that colour type and
// height. Algorithm 1 reads the type's height table; any other value divides
// the colour type's "Max_Area_<c>" by the height raised to a multiple of 16,
// rounds down to a multiple of 32 (single colour) or 16 (more colours) and
// keeps within "Max_Width_<c>". 0 when nothing fits.
unsigned ComputeMaxWidth(int algorithm, int colorType, int height, const ControllerTypeRecord& type);

// The limits SetSizeLimits gives the two fields.
struct SizeLimits {
    bool heightMaxSet = false; // the type has limits for this colour type
    int heightMax = kFreeMaxHeight;
    int widthMin = 0;          // 0: the field keeps its minimum
    int widthStep = kFreeSizeStep;
    int heightStep = kFreeSizeStep;
};
// Without the type: width maximum 8192, height maximum 512, steps 8. With
// it: the colour type's largest height (kept within 1..65535; the type's
// default height when it has none), the width minimum "Min_Width" and the
// steps. The width maximum depends on the height the field shows after its
// maximum was applied: see MaxWidthFor.
SizeLimits SizeLimitsFor(const ControllerTypeRecord& type, int colorType, bool useType);
// The width maximum at that height: ComputeMaxWidth, or the type's default
// width when that gives 0 (8192 without the type).
int MaxWidthFor(const ControllerTypeRecord& type, int colorType, int height, bool useType);

// The sizes the editor's width and height fields take for a screen of the
// type and colour type: the width range at that height.
struct SizeRange {
    int minWidth = kSizeFieldMinimum;
    int maxWidth = kFreeMaxWidth;
    int minHeight = kSizeFieldMinimum;
    int maxHeight = kFreeMaxHeight;
    bool contains(int width, int height) const
    {
        return width >= minWidth && width <= maxWidth && height >= minHeight && height <= maxHeight;
    }
};
SizeRange AllowedSizeRange(const ControllerTypeRecord& type, int colorType, int height);

} // namespace kestrova
