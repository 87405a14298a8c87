#pragma once
#include <QByteArray>
#include <QString>

namespace kestrova {

// Writes a whole file atomically: a temporary file beside it
// ("<name>.kestrova-save-XXXXXX"), written and flushed to the disk, then
// renamed over the file. A file of the same name keeps its permissions;
// ownerOnly makes the file readable and writable by its owner only.
bool writeFileAtomic(const QString& path, const QByteArray& data, QString* error = nullptr, bool ownerOnly = false);
// Whether a file name is that of a temporary file of writeFileAtomic.
bool isInterruptedSaveName(const QString& fileName);
// Removes the temporary files that saves interrupted before their rename
// left in the folder and its subfolders down to maxDepth levels (symbolic
// links not followed). Returns how many were removed.
int removeInterruptedSaves(const QString& folder, int maxDepth = 4);
// Reads a whole file; false when it cannot be opened.
bool readWholeFile(const QString& path, QByteArray& data, QString* error = nullptr);
// Renames a file that does not parse aside: "<name>.bad-<yyyyMMdd-HHmmss>".
// Returns the new path, or an empty text when the rename failed.
QString renameAside(const QString& path);
// Whether a folder can be written (a probe file is created and removed).
bool isFolderWritable(const QString& folder);

} // namespace kestrova
