#pragma once
// The one catalogue context of the program's texts.
#include <QCoreApplication>
#include <QString>

namespace kestrova {

// A text of the program, translated into the interface language.
inline QString ktr(const char* text) { return QCoreApplication::translate("Kestrova", text); }

// A text whose English has more than one meaning in the program ("End": the
// end of a period, or a button that stops something): the disambiguation
// tells the meanings apart, so each has a translation of its own. The
// catalogues show it to the translators beside the text.
inline QString ktr(const char* text, const char* disambiguation)
{
    return QCoreApplication::translate("Kestrova", text, disambiguation);
}

// A text with its disambiguation kept for a later translation, as
// QT_TRANSLATE_NOOP3("Kestrova", text, disambiguation) writes it.
struct DeferredText {
    const char* text;
    const char* disambiguation;
};

} // namespace kestrova
