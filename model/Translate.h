#pragma once
// The one catalogue context of the program's texts.
#include <QCoreApplication>
#include <QString>

namespace kestrova {

// A text of the program, translated into the interface language.
inline QString ktr(const char* text) { return QCoreApplication::translate("Kestrova", text); }

} // namespace kestrova
