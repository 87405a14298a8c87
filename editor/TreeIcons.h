#pragma once
// Pictures of the main window drawn by the program itself: the project tree
// node icons by node kind, the tick boxes of the state images, and the tool
// bar and menu icons.
#include <QIcon>
#include <QPixmap>
#include <QString>

namespace kestrova {

// The icon of a node kind (16 x 16); an empty icon for no kind.
QIcon nodeKindIcon(int kind);
// The state image: a ticked (5) or empty (4) tick box, 16 x 16.
QPixmap stateImage(int state);

// Command icons, drawn at the given size. Names: "program", "shared", "imagetext",
// "font", "temperature", "humidity", "noise", "dynamic", "dynamic2", "delete",
// "up", "down", "new", "open", "saveas", "send", "senddynamic", "dynamic2props",
// "brightness", "time", "poweron", "poweroff", "lock", "exit", "left", "right",
// "top", "bottom". An unknown name gives a plain grey square.
QIcon commandIcon(const QString& name);

} // namespace kestrova
