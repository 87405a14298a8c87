/*
 * Turns controller type records into the contents of the dialog's list fields, picks free screen
 * addresses and works out a screen's width and height limits. Each ListFill function builds the
 * item texts and the selected position, and most also set whether the field is enabled from a flag
 * of the type. ComputeMaxWidth, SizeLimitsFor and MaxWidthFor feed AllowedSizeRange, which holds
 * their results to the range a screen may take.
 */
#include "screens/logic/TypeLists.h"

#include "model/Tables.h"

#include <QCoreApplication>

#include <algorithm>

namespace kestrova {

namespace {

// The catalogue's frequency names are translated where they are words.
[[maybe_unused]] const char* const kFrequencyWords[] = {QT_TRANSLATE_NOOP("Kestrova", "Default")};

// Translates a catalogue text at run time in the Kestrova context, where the marked frequency
// words are listed; an empty text is returned as it is.
QString translated(const QString& text)
{
    return text.isEmpty() ? text : QCoreApplication::translate("Kestrova", text.toUtf8().constData());
}

// Takes long long so that both int limits and the unsigned widths of ComputeMaxWidth convert
// without loss before being held to 1..kLargestScreenSide.
int clampSide(long long v) { return int(std::clamp<long long>(v, 1, kLargestScreenSide)); }

} // namespace

QString SendModeName(int sendMode) { return translated(SendModeNameTable().value(sendMode)); }

// Colour types count from 1 and the name table from 0, so type 1 takes entry 0.
QString ColorTypeName(int colorType) { return translated(ColorTypeNameTable().value(colorType - 1)); }

ListFill ControllerListFill(const ControllerTypeTable& table, int entryIndex)
{
    ListFill f;
    const Json& entries = table.protocolList();
    if (entryIndex < 0 || entryIndex >= int(entries.size()))
        return f;
    const Json& entry = entries[size_t(entryIndex)];
    for (const Json& type : jArr(entry, "Controller_Type_List"))
        f.items << jStr(type, "ControllerName");
    const int def = jInt(entry, "DefControllerIndex");
    // The entry's default index when it names an item, else the first item; -1 only when the entry
    // lists no controllers.
    f.selected = f.items.isEmpty() ? -1 : (def >= 0 && def < f.items.size() ? def : 0);
    return f;
}

ListFill SendModeListFill(const ControllerTypeRecord& type, int wantedMode)
{
    ListFill f;
    const QList<int> modes = type.communicationList();
    for (int mode : modes)
        f.items << SendModeName(mode);
    // The wanted mode first, then the type's default; when neither is offered, the first mode is
    // selected.
    int pos = modes.indexOf(wantedMode);
    if (pos < 0)
        pos = modes.indexOf(type.defaultCommunicationMode());
    f.selected = modes.isEmpty() ? -1 : std::max(pos, 0);
    f.enabled = type.flag("Communication_Valid");
    return f;
}

ListFill BaudListFill(const ControllerTypeRecord& type, int baud)
{
    ListFill f;
    f.items = type.serialBaudList();
    // Matched as decimal text, so 57600 selects the item "57600"; a rate the type does not list
    // gives -1.
    f.selected = f.items.indexOf(QString::number(baud));
    f.enabled = type.flag("Serial_Baud_Valid");
    return f;
}

ListFill FrequencyListFill(const ControllerTypeRecord& type, int position)
{
    ListFill f;
    for (const QString& value : type.frequencyList())
        f.items << translated(value);
    // The stored position counts only when the type allows a frequency choice; otherwise the
    // translated default is looked up, which gives -1 when it is not in the list.
    if (type.flag("Frequency_Valid") && position >= 0 && position < f.items.size())
        f.selected = position;
    else
        f.selected = f.items.indexOf(translated(type.defaultFrequency()));
    return f;
}

ListFill OEFrontListFill(int position)
{
    ListFill f;
    f.items = TranslatedNames(OEFrontNameTable());
    // An out-of-range position falls back to the first entry.
    f.selected = (position >= 0 && position < f.items.size()) ? position : 0;
    return f;
}

ListFill ColorListFill(const ControllerTypeRecord& type, int colorType)
{
    ListFill f;
    // At most three colour types are offered, whatever count the type gives.
    const int count = std::clamp(type.screenTypeCount(), 0, 3);
    for (int c = 1; c <= count; ++c)
        f.items << ColorTypeName(c);
    f.enabled = type.flag("Screen_Type_Valid");
    if (f.enabled && colorType >= 1 && colorType <= count)
        f.selected = colorType - 1;
    else
        f.selected = type.defaultScreenType() - 1;
    // A default of 0 already gives -1; a default beyond the offered items is turned into -1 here.
    if (f.selected >= f.items.size())
        f.selected = -1;
    return f;
}

// Returns up to count addresses from 1 upward that no screen uses. With a count of 1 or more it
// always includes ownAddress when that is 1 or more, even though its own screen uses it. When one
// place is left and ownAddress lies further on, ownAddress takes that place: own 10, used {1, 10},
// count 3 gives {2, 3, 10}.
QList<int> FreeAddresses(int ownAddress, const Json& screenList, int count)
{
    QList<int> used;
    for (const Json& s : screenList)
        used << jInt(s, "Com_address");
    QList<int> out;
    for (long long candidate = 1; out.size() < count && candidate <= 0x7FFFFFFF; ++candidate) {
        if (out.size() == count - 1 && ownAddress > candidate) {
            out << ownAddress;
            break;
        }
        if (candidate == ownAddress) {
            out << ownAddress;
            continue;
        }
        if (!used.contains(int(candidate)))
            out << int(candidate);
    }
    return out;
}

unsigned ComputeMaxWidth(int algorithm, int colorType, int height, const ControllerTypeRecord& type)
{
    // Algorithm 1 reads the width from the type's table for this height; no positive entry gives
    // 0.
    if (algorithm == 1) {
        const int w = type.maxWidthForHeight(colorType, height);
        return w > 0 ? unsigned(w) : 0u;
    }
    const unsigned area = unsigned(type.maxArea(colorType));
    const unsigned maxWidth = unsigned(type.maxWidth(colorType));
    const unsigned maxHeight = unsigned(type.maxHeight(colorType));
    const unsigned unit = colorType == 1 ? 32u : 16u;
    const unsigned h = unsigned(height);
    // The height is rounded up to a multiple of 16 no larger than maxHeight, and the area is
    // divided by it. The result is cut down to a multiple of 32 for colour type 1, else 16, then
    // held to maxWidth. Area 32768, height 40, type 1: rows 48, 32768/48 = 682, cut to 672. A
    // height above the largest multiple gives 0.
    for (unsigned i = 1; i <= maxHeight / 16u; ++i) {
        if (16u * i >= h) {
            const unsigned w = ((area / (16u * i)) / unit) * unit;
            return std::min(maxWidth, w);
        }
    }
    return 0u;
}

SizeLimits SizeLimitsFor(const ControllerTypeRecord& type, int colorType, bool useType)
{
    SizeLimits l;
    if (!useType)
        return l;
    // Only colour types 1 to 3 set a height limit: the type's maximum, else its default height,
    // and when both are 0 or less heightMax keeps its default.
    if (colorType >= 1 && colorType <= 3) {
        l.heightMaxSet = true;
        const int max = type.maxHeight(colorType);
        if (max > 0)
            l.heightMax = clampSide(max);
        else if (type.defaultHeight() > 0)
            l.heightMax = clampSide(type.defaultHeight()); // a type without limits for it
    }
    l.widthMin = type.minWidth();
    l.widthStep = type.widthIncrement();
    l.heightStep = type.heightIncrement();
    return l;
}

int MaxWidthFor(const ControllerTypeRecord& type, int colorType, int height, bool useType)
{
    if (!useType)
        return kFreeMaxWidth;
    const unsigned w = ComputeMaxWidth(type.widthAlgorithm(), colorType, height, type);
    if (w > 0)
        return clampSide(w);
    // Nothing fits (no table row, missing keys): the type's own default width.
    return type.defaultWidth() > 0 ? clampSide(type.defaultWidth()) : kFreeMaxWidth;
}

SizeRange AllowedSizeRange(const ControllerTypeRecord& type, int colorType, int height)
{
    const SizeLimits limits = SizeLimitsFor(type, colorType, true);
    SizeRange r;
    // Raising maxHeight to at least minHeight keeps the clamp below well formed, since std::clamp
    // needs its lower bound not above its upper.
    r.maxHeight = std::max(limits.heightMax, r.minHeight);
    r.minWidth = std::max(limits.widthMin, r.minWidth);
    // The height is first clamped into the allowed range, so an out-of-range height yields the
    // width for the nearest allowed height.
    r.maxWidth = MaxWidthFor(type, colorType, std::clamp(height, r.minHeight, r.maxHeight), true);
    return r;
}

} // namespace kestrova
