#pragma once
// Moving project tree nodes among their siblings, as the program and zone
// moves of the main window need it.
class QTreeWidgetItem;

namespace kestrova {

// Moves the node one place down among its siblings (nothing when it is the
// last). It keeps its data, tick, expansion and selection.
void MoveNodeDown(QTreeWidgetItem* node);
// Moves the node one place up among its siblings (nothing when it is the first).
void MoveNodeUp(QTreeWidgetItem* node);

} // namespace kestrova
