#pragma once
// A JSON file as a test reads it back: parsed as the program parses it; a
// null value when the file cannot be read.
#include "model/FileUtil.h"
#include "model/Json.h"

#include <QString>

namespace kestrova::test {

inline Json ReadJsonFile(const QString& path)
{
    QByteArray bytes;
    Json j;
    if (readWholeFile(path, bytes))
        parseJsonLenient(bytes, j);
    return j;
}

} // namespace kestrova::test
