#pragma once
// The border patterns a program's border can use, carried in the executable:
// 23 single-colour patterns (red on black, recoloured to the border colour)
// and 47 multi-colour ones, each a BMP 32 pixels wide.
#include <QImage>
#include <QList>
#include <QString>

namespace kestrova {

// Entry i holds "SingleColor_<i+1>"; an entry whose resource did not load is a null image.
const QList<QImage>& SingleColorPatterns();
// Entry i holds "MuliColor_<i+1>".
const QList<QImage>& MuliColorPatterns();

// Fills both tables from ":/borders/SingleColor_<n>.bmp" and
// ":/borders/MuliColor_<n>.bmp"; called once at start with 23 and 47.
void LoadBorderBitmaps(int singleCount, int multiCount);

// Resource path of a pattern (kind 0 single colour, 1 multi colour; number from 1).
QString BorderPatternResource(int kind, int number);

} // namespace kestrova
