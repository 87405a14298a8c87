#pragma once
// Files as a test reads them back: a JSON file parsed as the program parses
// it (a null value when it cannot be read), or any file's bytes.
#include "model/FileUtil.h"
#include "model/Json.h"

#include <QString>

namespace kestrova::test {

// A file's bytes; empty when it cannot be read.
inline QByteArray ReadFileBytes(const QString& path)
{
    QByteArray bytes;
    readWholeFile(path, bytes);
    return bytes;
}

inline Json ReadJsonFile(const QString& path)
{
    QByteArray bytes;
    Json j;
    if (readWholeFile(path, bytes))
        parseJsonLenient(bytes, j);
    return j;
}

// Copies the first screen of a screen list file by hand, as an operator may:
// the record is renamed `original` and appended again under `copyName` (the
// same identity, program file and address). Returns the copy; a null value
// when the file cannot be read or written.
inline Json CopyFirstScreenInFile(const QString& listFile, const char* original, const char* copyName)
{
    Json list = ReadJsonFile(listFile);
    if (!list.is_object() || !list["ScreenList"].is_array() || list["ScreenList"].empty())
        return Json();
    list["ScreenList"][0]["Screen_name"] = original;
    Json copy = list["ScreenList"][0];
    copy["Screen_name"] = copyName;
    list["ScreenList"].push_back(copy);
    return writeFileAtomic(listFile, dumpJsonBytes(list)) ? copy : Json();
}

} // namespace kestrova::test
