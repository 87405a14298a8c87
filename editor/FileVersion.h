#pragma once
// The version text of a file. The program carries its version block in the
// executable: the values are made from the project version set in the build
// (CMake) and compiled in. The main window reads "FileVersion" of its own
// executable once at start; that text becomes "ProgramVersion" of every
// document it writes.
//
// Nothing here fails: a missing block or value gives one of the texts
// below, and that text is then used as the version.
#include <QMap>
#include <QString>

namespace kestrova {

// The kind of value asked for (its number is what the calls take); only
// FormattedFileVersion changes the form of the result ("%d.%.2d" of the first two numbers).
enum class VersionInfoKind {
    CompanyName = 0,
    FileDescription = 1,
    FileVersion = 2,
    InternalName = 3,
    LegalCopyright = 4,
    OriginalFilename = 5,
    ProductName = 6,
    ProductVersion = 7,
    Comments = 8,
    Flags = 9,
    FormattedFileVersion = 10,
    DateTime = 11,
    Filesize = 12,
};
inline constexpr int kVersionInfoKindCount = 13;

// The version key of a kind ("FileVersion" for kinds 2 and 10); empty for
// a number outside the table.
QString VersionKeyOfKind(int kind);

inline constexpr const char* kVersionNoData = "< No Data Available >";
inline constexpr const char* kVersionNoString = "< Error retrieving string version info >";
inline constexpr const char* kVersionNoInfo = "< No Version Info >";

// A version block: version key -> value.
using VersionBlock = QMap<QString, QString>;

// The block the program carries.
VersionBlock ProgramVersionBlock();
// The block of a file: the program's own for the running executable. No
// other file carries a block the program can read (empty).
VersionBlock FileVersionBlock(const QString& fileName);

// The value of the key in the file's block, formatted for kind 10; one of
// the texts above when there is no block, no such key or an empty value.
QString GetFileVersionString(const QString& fileName, const QString& key, int kind);
QString QueryVersionValue(const VersionBlock& block, const QString& key, int kind);

// The part of text before the first separator; text keeps what follows the
// separator. Without a separator: the whole text, and text becomes empty.
QString CutToken(QString& text, QChar separator);

} // namespace kestrova
