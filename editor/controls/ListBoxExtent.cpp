#include "editor/controls/ListBoxExtent.h"

#include <QFontMetrics>
#include <QListWidget>

#include <algorithm>

namespace kestrova {

void UpdateListBoxExtent(QListWidget* list)
{
    if (!list)
        return;
    const QFontMetrics fm(list->font());
    int widest = 0;
    for (int i = 0; i < list->count(); ++i)
        widest = std::max(widest, fm.horizontalAdvance(list->item(i)->text()));
    const int extent = widest + 2;
    list->setProperty(kHorizontalExtentProperty, extent);
    // Each entry (a line of text) as wide as the extent, so the content, and
    // with it the scroll range, is exactly that wide.
    const QSize entry(extent, fm.height() + 2);
    for (int i = 0; i < list->count(); ++i)
        list->item(i)->setSizeHint(entry);
}

} // namespace kestrova
