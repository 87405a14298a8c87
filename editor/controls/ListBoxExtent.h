#pragma once
// How far a file list scrolls sideways: as wide as its widest entry.
class QListWidget;

namespace kestrova {

// The name of the list's property that holds its horizontal extent.
inline constexpr const char* kHorizontalExtentProperty = "HorizontalExtent";

// Sets the list's horizontal scroll extent to the text width of its widest
// entry, measured with the list's own font, plus 2 pixels (2 for an empty
// list): every entry is given that width, so the list scrolls exactly that
// far. The extent is also kept in the list's property "HorizontalExtent".
// The file lists call it after every change of their entries.
void UpdateListBoxExtent(QListWidget* list);

} // namespace kestrova
