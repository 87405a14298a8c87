/*
 * Builds the operator's notices about a zone text file, each headed by the file's bare name: one
 * for where the drawing was cut or refused, one for what saving would lose. Each is empty when
 * nothing is noted.
 */
#include "editor/preview/BoundsCutNotice.h"

#include "model/Translate.h"

#include <QFileInfo>

namespace kestrova {

QString BoundsCutNotice(const FileBoundsCut& cut)
{
    if (cut.what.isEmpty())
        return QString();
    return ktr("\"%1\": %2")
        .arg(QFileInfo(cut.path).fileName(), cut.what.join(QLatin1Char(' ')));
}

QString FormatLossNotice(const QString& path, RichTextAspects lost)
{
    if (!lost)
        return QString();
    return ktr("\"%1\" cannot be saved exactly as it is shown here. Saving changes: %2.")
        .arg(QFileInfo(path).fileName(), RichTextAspectNames(lost).join(QLatin1String(", ")));
}

} // namespace kestrova
