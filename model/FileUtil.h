#pragma once
#include <QByteArray>
#include <QString>

namespace kestrova {

// Writes a whole file atomically (temporary file, then rename). ownerOnly
// makes the file readable and writable by its owner only.
bool writeFileAtomic(const QString& path, const QByteArray& data, QString* error = nullptr, bool ownerOnly = false);
// Reads a whole file; false when it cannot be opened.
bool readWholeFile(const QString& path, QByteArray& data, QString* error = nullptr);
// Renames a file that does not parse aside: "<name>.bad-<yyyyMMdd-HHmmss>".
// Returns the new path, or an empty text when the rename failed.
QString renameAside(const QString& path);
// Whether a folder can be written (a probe file is created and removed).
bool isFolderWritable(const QString& folder);

} // namespace kestrova
