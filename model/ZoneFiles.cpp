/*
 * Maps a file name's extension to the style number stored in a zone's file entry, builds those
 * entries and chooses where files live in the documents folder. PlaceInDocuments reads the chosen
 * file once, then walks the candidate names "name.ext", "name(2).ext"… and uses holds to compare
 * bytes, so an identical earlier copy is reused rather than duplicated; writeNewFileAtomic only
 * creates a file where none exists. NewZoneTextFilePath advances a counter that the caller owns
 * until a name is free, so the caller must keep the updated counter for its next call.
 */
#include "model/ZoneFiles.h"

#include "model/FileUtil.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <limits>

namespace kestrova {

int FileStyleOfName(const QString& fileName)
{
    // suffix() is the text after the last dot, so "a.b.txt" gives "TXT" and a name without a dot
    // gives an empty suffix, hence 0; upper-casing makes ".Jpg" and ".JPG" both 8.
    const QString suffix = QFileInfo(fileName).suffix().toUpper();
    static const std::pair<const char*, int> styles[] = {
        {"TXTF", FileStyleTxtf}, {"TXTS", FileStyleTxts}, {"TXT", FileStyleTxt}, {"RTF", FileStyleRtf},
        {"BMP", FileStyleBmp},   {"JPG", FileStyleJpg},   {"GIF", FileStyleGif}, {"JPEG", FileStyleJpeg}};
    // Equality is exact, so "TXTF" never matches the "TXT" entry and the order of the table does
    // not matter.
    for (const auto& [ext, style] : styles)
        if (suffix == QLatin1String(ext))
            return style;
    return 0;
}

int FileShowStyleOfName(const QString& fileName) { return FileStyleOfName(fileName) == FileStyleTxts ? 1 : 0; }

Json MakeAreaFileItem(const QString& path, int pageCount)
{
    Json entry = Json::object();
    entry["File_Name"] = toStd(path);
    entry["File_Style"] = FileStyleOfName(path);
    entry["File_ShowStyle"] = FileShowStyleOfName(path);
    entry["File_PageCount"] = pageCount;
    entry["File_lstDataList"] = Json::array();
    return entry;
}

namespace {

// Whether the file at path holds exactly these bytes.
bool holds(const QString& path, const QByteArray& data)
{
    // A differing size or a non-file answers without reading the file at all.
    const QFileInfo info(path);
    if (!info.isFile() || info.size() != data.size())
        return false;
    QByteArray there;
    return readWholeFile(path, there) && there == data;
}

} // namespace

DocumentsPlacement PlaceInDocuments(const QString& chosenPath, const QString& documentsFolder)
{
    DocumentsPlacement out;
    out.path = chosenPath;
    const QFileInfo chosen(chosenPath);
    // canonicalFilePath is empty for a path that does not exist, which is why emptiness is tested
    // before isDir.
    const QString documents = QFileInfo(documentsFolder).canonicalFilePath();
    if (documents.isEmpty() || !QFileInfo(documents).isDir()) {
        out.error = QStringLiteral("no folder %1").arg(documentsFolder);
        return out;
    }
    // Already in the folder itself (not in a folder below it).
    const QString folder = QFileInfo(chosen.absolutePath()).canonicalFilePath();
    // Only the parent folder is compared, so a file in a subfolder of documents is still copied.
    if (!folder.isEmpty() && folder == documents)
        return out;
    QByteArray data;
    // A read failure returns the chosen path with the reason in error.
    if (!readWholeFile(chosenPath, data, &out.error))
        return out;
    const QString base = chosen.completeBaseName();
    const QString suffix = chosen.suffix().isEmpty() ? QString() : QLatin1Char('.') + chosen.suffix();
    const QDir into(documentsFolder);
    // e.g. "logo.bmp" with a different "logo.bmp" already there tries "logo(2).bmp" next;
    // completeBaseName keeps inner dots, so "a.b.txt" gives "a.b(2).txt".
    for (int n = 1; n < 100000; ++n) {
        const QString name = n == 1 ? chosen.fileName() : QStringLiteral("%1(%2)%3").arg(base).arg(n).arg(suffix);
        const QString target = into.filePath(name);
        const QFileInfo there(target);
        // isSymLink also catches a dangling link, which exists() reports as absent because it
        // follows the link.
        if (there.exists() || there.isSymLink()) {
            if (holds(target, data)) {
                out.path = target; // this very file was copied before
                return out;
            }
            continue; // another file of that name: it stays
        }
        bool existed = false;
        if (writeNewFileAtomic(target, data, &existed, &out.error)) {
            out.path = target;
            out.copied = true;
            out.error.clear();
            return out;
        }
        if (!existed)
            return out; // the copy failed: the chosen path is kept
        // With the loop's ++n the same name is tried again; it now exists, so holds decides
        // whether it is already the copy.
        --n;            // the name was taken meanwhile: look at it again
    }
    // Reached only when all 99999 names hold other files.
    out.error = QStringLiteral("no free name for %1").arg(chosen.fileName());
    return out;
}

QString NewZoneTextFilePath(const QString& documentsFolder, const QString& word, int comAddress,
                            const QString& extension, int& counter)
{
    QString stem = word;
    // A "/" would otherwise make the name a path into a subfolder.
    stem.replace(QLatin1Char('/'), QLatin1Char('_'));
    const QDir into(documentsFolder);
    // The counter runs over 0..2147483647: a value below 0 (from a damaged
    // "Setup.ini") starts at 0, and after the largest value it starts at 0
    // again.
    if (counter < 0)
        counter = 0;
    for (;;) {
        // e.g. word "Text", address 1, counter 5 and ".txt" give "Text1_5.txt" and leave the
        // counter at 6.
        const QString path =
            into.filePath(QStringLiteral("%1%2_%3%4").arg(stem).arg(comAddress).arg(counter).arg(extension));
        // Wrapping to 0 at the largest int avoids a signed overflow.
        counter = counter == std::numeric_limits<int>::max() ? 0 : counter + 1;
        const QFileInfo there(path);
        if (!there.exists() && !there.isSymLink())
            return path;
    }
}

} // namespace kestrova
