/*
 * Only the running executable has a version block, built from the compiled-in version; any other
 * file gets an empty block. GetFileVersionString gets that block and hands it to
 * QueryVersionValue. QueryVersionValue looks up the key and turns a missing block, a missing key
 * or an empty value into the fixed placeholder texts. It reformats only the formatted-file-version
 * kind, whose numbers CutToken peels off one dot at a time.
 */
#include "editor/FileVersion.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace kestrova {

namespace {

// Indexed by kind number; kinds 2 and 10 share a key, so both read the same value and differ only
// in how it is formatted.
const char* const kKeys[kVersionInfoKindCount] = {
    "CompanyName", "FileDescription", "FileVersion", "InternalName", "LegalCopyright", "OriginalFilename",
    "ProductName", "ProductVersion",  "Comments",    "Flags",        "FileVersion",    "DateTime",
    "Filesize"};

// A piece of a version number; 0 when it is not a whole number.
int versionNumber(const QString& piece)
{
    bool ok = false;
    // Trimmed first, so " 7 " gives 7, while "7a" or an empty piece gives 0.
    const int n = piece.trimmed().toInt(&ok);
    return ok ? n : 0;
}

} // namespace

QString VersionKeyOfKind(int kind)
{
    return kind >= 0 && kind < kVersionInfoKindCount ? QString::fromLatin1(kKeys[kind]) : QString();
}

VersionBlock ProgramVersionBlock()
{
    const QString version = QStringLiteral(KESTROVA_VERSION);
    const QString name = QStringLiteral("Kestrova 2016");
    return {{QStringLiteral("FileDescription"), name},
            {QStringLiteral("FileVersion"), version},
            {QStringLiteral("InternalName"), QStringLiteral("kestrova")},
            {QStringLiteral("OriginalFilename"), QStringLiteral("kestrova")},
            {QStringLiteral("ProductName"), name},
            {QStringLiteral("ProductVersion"), version}};
}

VersionBlock FileVersionBlock(const QString& fileName)
{
    // Without an application object there is no executable path to compare with, so every file
    // gets an empty block.
    if (fileName.isEmpty() || !QCoreApplication::instance())
        return {};
    // Canonical paths resolve links and relative names, so a link to the executable still matches.
    // Both are empty for a file that does not exist, so own must be non-empty or two unresolvable
    // names would match.
    const QString own = QFileInfo(QCoreApplication::applicationFilePath()).canonicalFilePath();
    const QString asked = QFileInfo(fileName).canonicalFilePath();
    return !own.isEmpty() && own == asked ? ProgramVersionBlock() : VersionBlock();
}

QString GetFileVersionString(const QString& fileName, const QString& key, int kind)
{
    const VersionBlock block = FileVersionBlock(fileName);
    if (block.isEmpty())
        return QString::fromLatin1(kVersionNoData);
    return QueryVersionValue(block, key, kind);
}

QString QueryVersionValue(const VersionBlock& block, const QString& key, int kind)
{
    if (block.isEmpty())
        return QString::fromLatin1(kVersionNoData);
    const auto it = block.constFind(key);
    if (it == block.constEnd())
        return QString::fromLatin1(kVersionNoString);
    QString value = it.value();
    // A value ends at its first zero character.
    const qsizetype end = value.indexOf(QChar(0));
    if (end >= 0)
        value.truncate(end);
    if (value.isEmpty())
        return QString::fromLatin1(kVersionNoInfo);
    if (kind != int(VersionInfoKind::FormattedFileVersion))
        return value;
    QString rest = value;
    const int major = versionNumber(CutToken(rest, QLatin1Char('.')));
    const int minor = versionNumber(CutToken(rest, QLatin1Char('.')));
    return QString::asprintf("%d.%.2d", major, minor);
}

QString CutToken(QString& text, QChar separator)
{
    const qsizetype at = text.indexOf(separator);
    if (at < 0) {
        QString whole = text;
        text.clear();
        return whole;
    }
    const QString head = text.left(at);
    text = text.mid(at + 1);
    return head;
}

} // namespace kestrova
