/*
 * Keeps two process-wide tables of border pattern images. LoadBorderBitmaps fills them from BMP
 * resources and the two accessors read them; until loading happens, both tables are empty.
 */
#include "convert/BorderPatterns.h"

#include "convert/Pictures.h"

#include <QFile>

namespace kestrova {

namespace {

QList<QImage>& singleTable()
{
    static QList<QImage> table;
    return table;
}

QList<QImage>& multiTable()
{
    static QList<QImage> table;
    return table;
}

void fill(QList<QImage>& table, int count, int kind)
{
    // A negative count gives an empty table. Entry i is read from pattern i + 1, and a resource
    // that does not open leaves a null image in its place.
    table.resize(qMax(0, count));
    for (int i = 0; i < table.size(); ++i) {
        QFile file(BorderPatternResource(kind, i + 1));
        table[i] = file.open(QIODevice::ReadOnly) ? ReadBmpPicture(file) : QImage();
    }
}

} // namespace

const QList<QImage>& SingleColorPatterns()
{
    return singleTable();
}

const QList<QImage>& MuliColorPatterns()
{
    return multiTable();
}

QString BorderPatternResource(int kind, int number)
{
    return QStringLiteral(":/borders/%1_%2.bmp")
        .arg(kind == 0 ? QStringLiteral("SingleColor") : QStringLiteral("MuliColor"))
        .arg(number);
}

void LoadBorderBitmaps(int singleCount, int multiCount)
{
    fill(singleTable(), singleCount, 0);
    fill(multiTable(), multiCount, 1);
}

} // namespace kestrova
