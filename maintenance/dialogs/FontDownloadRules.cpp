/*
 * Maps the type letter to the enabled controls and encoding, picks the download address from the
 * screen record, and checks a font file by its path. Each function works on its arguments alone
 * and keeps no state.
 */
#include "maintenance/dialogs/FontDownloadRules.h"

#include "model/Translate.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

namespace kestrova {

FontTypeState FontTypeRule(const QString& type, int currentEncoding)
{
    FontTypeState s;
    if (type == QLatin1String("O")) {
        s.sizeEnabled = true;
        s.encodingEnabled = true;
        // Only an earlier GBK choice survives; any other current encoding becomes GB2312, so 0
        // (ASCII) gives 1.
        s.encoding = currentEncoding == kFontEncodingGbk ? kFontEncodingGbk : kFontEncodingGb2312;
    } else {
        // Any letter other than "O" and "T", "E" or an unknown one alike, keeps width and height
        // enabled.
        s.sizeEnabled = type != QLatin1String("T");
        s.encodingEnabled = false;
        s.encoding = kFontEncodingAscii;
    }
    return s;
}

int FontDownloadAddress(const Json& screen)
{
    return jInt(screen, "Screen_SendMode") == 2 ? 0xFFFE : jInt(screen, "Com_address");
}

QString FontFileProblem(const QString& path)
{
    const QFileInfo info(path);
    if (path.trimmed().isEmpty() || !info.isFile())
        return ktr("The font file \"%1\" does not exist.").arg(path);
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return ktr("The font file \"%1\" cannot be read: %2").arg(path, f.errorString());
    if (f.size() == 0)
        return ktr("The font file \"%1\" is empty.").arg(path);
    return QString();
}

} // namespace kestrova
