#pragma once
// A text of the interface in the language in force, as the program's
// catalogue gives it.
#include <QCoreApplication>
#include <QString>

namespace kestrova::test {

inline QString T(const char* s) { return QCoreApplication::translate("Kestrova", s); }
// A text with the disambiguation of its meaning.
inline QString T(const char* s, const char* disambiguation)
{
    return QCoreApplication::translate("Kestrova", s, disambiguation);
}

} // namespace kestrova::test
