#pragma once
#include <QByteArray>
#include <QString>

#include <functional>

namespace kestrova {

// Writes a whole file atomically: a temporary file beside it
// ("<name>.kestrova-save-XXXXXX"), written and flushed to the disk, then
// renamed over the file. A file of the same name keeps its permissions;
// ownerOnly makes the file readable and writable by its owner only.
bool writeFileAtomic(const QString& path, const QByteArray& data, QString* error = nullptr, bool ownerOnly = false);
// Writes a new file atomically under path, never replacing a file: the
// data goes into a temporary file beside it, which then takes the name only
// when no file has it. False when it could not be written, with *existed
// true when a file has the name already.
bool writeNewFileAtomic(const QString& path, const QByteArray& data, bool* existed = nullptr,
                        QString* error = nullptr);
// For tests: from now on writeFileAtomic and writeNewFileAtomic fail for
// every file whose path matches pattern (a regular expression), as writing
// its bytes fails when the system answers with the error code (ENOSPC for
// a full disk); an empty pattern ends that. The program never calls it.
void failAtomicWritesForTesting(const QString& pattern, int code);
// For tests: from now on before is called with the path of every file that
// writeFileAtomic or writeNewFileAtomic is about to write, before anything
// of it reaches the disk (what the disk holds then is what a program killed
// at that moment leaves); an empty function ends that. The program never
// calls it.
void watchAtomicWritesForTesting(std::function<void(const QString& path)> before);
// Whether a file name is that of a temporary file of writeFileAtomic.
bool isInterruptedSaveName(const QString& fileName);
// Removes the temporary files that saves interrupted before their rename
// left in the folder and its subfolders down to maxDepth levels (symbolic
// links not followed). Returns how many were removed.
int removeInterruptedSaves(const QString& folder, int maxDepth = 4);
// Reads a whole file; false when it cannot be opened.
bool readWholeFile(const QString& path, QByteArray& data, QString* error = nullptr);
// Reads a whole regular file of at most maxBytes; false, with nothing read,
// for anything else: a missing file, a directory, a device, a pipe or a
// socket (never opened: the kind is checked first, and again on the open
// file), or a file larger than maxBytes. Nothing it reads can block.
bool readRegularFile(const QString& path, qint64 maxBytes, QByteArray& data);
// Renames a file that does not parse aside: "<name>.bad-<yyyyMMdd-HHmmss>".
// Returns the new path, or an empty text when the rename failed.
QString renameAside(const QString& path);
// The canonical path of a file that exists (links resolved), else the clean
// absolute path: two names of one file give the same text.
QString canonicalPath(const QString& path);
// Whether a folder can be written (a probe file is created and removed).
bool isFolderWritable(const QString& folder);

} // namespace kestrova
