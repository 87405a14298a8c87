#pragma once
// The files a zone shows: the `AreaFileItem` entries of its "Area_lstfile",
// their `FileStyle` by the file's extension, where an added file is kept
// (the "Documents" folder) and the names of new zone text files.
#include "model/Json.h"

#include <QString>

namespace kestrova {

// `FileStyle` values of "File_Style" (0, 1 and 4 are not used).
enum FileStyleValue {
    FileStyleTxtf = 2,  // our text document
    FileStyleTxts = 3,  // our subtitle (one running line)
    FileStyleTxt = 5,   // plain text (`ZoneTextFile` when the program made it)
    FileStyleRtf = 6,
    FileStyleBmp = 7,
    FileStyleJpg = 8,
    FileStyleGif = 9,
    FileStyleJpeg = 10,
};

// "File_Style" of a file by its extension compared upper-cased: ".TXTF" 2,
// ".TXTS" 3, ".TXT" 5, ".RTF" 6, ".BMP" 7, ".JPG" 8, ".GIF" 9, ".JPEG" 10;
// 0 for any other name.
int FileStyleOfName(const QString& fileName);
// "File_ShowStyle": 1 for a ".TXTS" file, 0 for every other.
int FileShowStyleOfName(const QString& fileName);

// The entry of a zone's "Area_lstfile" for the file at path, built as an
// object (the name is stored exactly as it is, whatever characters it
// holds): "File_Name", "File_Style" and "File_ShowStyle" by the name,
// "File_PageCount" (0 for a file the operator added, 1 for a file the
// program created) and an empty "File_lstDataList", in this order.
Json MakeAreaFileItem(const QString& path, int pageCount);

// Where an added file is kept.
struct DocumentsPlacement {
    QString path;        // the path the entry stores
    bool copied = false; // a copy was made in the folder
    QString error;       // why no copy could be made (the chosen path is stored then)
};

// Puts a file the operator chose into the documents folder, where the zones
// keep their files:
//  - a file that lies in the folder itself (the folders compared as
//    canonical paths) stays where it is;
//  - otherwise it is copied there under its own name, or, when a different
//    file has that name, under the first free "name(2).ext", "name(3).ext"...;
//    a file in the folder under one of these names with the same content is
//    taken as the copy (the same file is not copied twice);
//  - a copy is written to a temporary file and renamed into place without
//    replacing a file that appeared meanwhile, so a half copy never has the
//    name and no file is ever overwritten;
//  - when the folder is missing or the copy fails, the chosen path is kept.
DocumentsPlacement PlaceInDocuments(const QString& chosenPath, const QString& documentsFolder);

// The path of a new zone text file in the documents folder: word (the
// translated "Text" or "Subtitle"), the screen's "Com_address", "_", the
// counter and the extension (".txt", ".txtf", ".txts"). The counter's value
// is used and then raised by one; a name that a file already has is passed
// over (the counter goes on), so no existing file is ever taken. The counter
// never goes below 0: a negative one starts at 0, and after 2147483647 it
// starts at 0 again. A "/" in the word becomes "_".
QString NewZoneTextFilePath(const QString& documentsFolder, const QString& word, int comAddress,
                            const QString& extension, int& counter);

} // namespace kestrova
