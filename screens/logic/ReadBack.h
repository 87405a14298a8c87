#pragma once
// The reply of the read-parameters command (A20Ah) as the send task keeps
// it, and what the parameters dialog does with it: the values it shows and
// compares, and the export of the values into the screen's record. No
// widgets.
//
//   offset size  content                                 needs at least
//   0      5     reply head (not read)                    -
//   5      2     screen address, 16 bits LE               7
//   7      1     controller type code                     8
//   8      1     baud code: 0 Auto, 1 9600, 2 57600, 3 115200   9
//   9      2     width, 16 bits LE                        11
//   11     2     height, 16 bits LE                       13
//   13     1     colour mask (1, 3, 7)                    14
//   14     1     data polarity                            15
//   15     1     OE polarity                              16
//   16     1     scan frequency index                     17
//   17     1     row order                                18
//   18     1     data flow                                19
//   19     1     line blanking value (0, 2, 4)            20
//   20     1     scan style (1, 2, 4, 8, 16)              21
//   21     1     scan item index                          22
#include "model/ControllerCatalogue.h"
#include "model/DocumentEdit.h"
#include "model/Json.h"

#include <QByteArray>
#include <QString>

#include <optional>

namespace kestrova {

// A reply this long enables "Export the Parameters".
inline constexpr int kReadBackExportLength = 17;

struct ReadBackValues {
    int length = 0; // bytes in the reply
    std::optional<int> address;
    std::optional<int> typeCode;
    std::optional<int> baudCode;
    std::optional<int> width;
    std::optional<int> height;
    std::optional<int> colorMask;
    std::optional<int> dataPolarity;
    std::optional<int> oePolarity;
    std::optional<int> frequency;
    std::optional<int> rowOrder;
    std::optional<int> dataFlow;
    std::optional<int> lineBlanking; // the value 0, 2 or 4 as read
    std::optional<int> scanStyle;
    std::optional<int> scanItem;

    bool exportable() const { return length >= kReadBackExportLength; }
};

// Every field the reply is long enough for.
ReadBackValues DecodeReadBackReply(const QByteArray& reply);

// The baud rate a baud code stands for (9600, 57600, 115200); 0 for "Auto" and unknown codes.
int BaudOfCode(int baudCode);
// What the baud field shows for a code: the translated "Auto" or the rate;
// empty for an unknown code (the field keeps its text).
QString BaudCodeText(int baudCode);

// The outcome of an export.
struct ReadBackExport {
    bool stored = false;        // false: nothing is to be changed
    QString conflictScreenName; // the other screen that has the read address
    QString refusal;            // translated: a read value the screen cannot take
    KeyValues values;           // the keys to store into the screen, in order
};

// `tntbtn_ReadDevice_ImportClick`, steps 3 to 5, for screen s of the
// "ScreenList" array (nothing is written here: the dialog stores values
// through the edit path). With an address read, a clash with another
// screen's "Com_address" stores nothing. So does a value the editor could
// not hold either: a controller type code that the catalogue does not know,
// a colour type (the one read, else the stored one) beyond the type's
// "Screen_Type_Count", or a size (the one read, else the stored one)
// outside the limits of the type and colour type the screen would have. Otherwise the address (and
// with it the controller name "LED" + five digits), then each field the
// reply holds: "Screen_control", "Com_baudrate" (codes 1 to 3 only), size,
// "Screen_color" from the mask, the panel bytes, "Screen_oefront" as the
// position of the line blanking value; "Screen_scanstyle" and
// "Screen_scandata" only when the type then stored is above 63.
ReadBackExport ExportReadBack(const ReadBackValues& values, const Json& screenList, int s,
                              const ControllerTypeTable& catalogue);

} // namespace kestrova
