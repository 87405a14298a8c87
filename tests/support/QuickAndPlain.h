#pragma once
// The quick way of drawing text pages against the plain way: a zone file
// rendered as the conversion and the preview render it, with what can be
// skipped skipped and with every part drawn, must give the same pages and
// the same first page.
#include "convert/BitPlanes.h"

#include <QByteArray>
#include <QSize>

#include <string>

class QTemporaryDir;

namespace kestrova::test {

// A way a zone shows a text file: the file's kind, the zone's show style
// and its effect.
struct TextWay {
    const char* name;
    int fileStyle;
    int showStyle;
    int effect;
};
extern const TextWay kTextWays[3]; // ".txtf" paged and scrolled, ".txts" as a running line
extern const TextWay kRtfWays[3];  // ".rtf" the same three ways

// Writes `file` into `dir` as the way's kind of file, renders it on `zone`
// both ways (each on a document just loaded, as the conversion and the
// preview draw them) and expects the same pages and first page; `what`
// names the case. Returns the pages drawn. `recordLimit` is what one
// transfer may carry (RenderText's).
int ExpectQuickAsPlain(QTemporaryDir& dir, const QByteArray& file, const TextWay& way, QSize zone,
                       const std::string& what, const PlaneFormat& format = PlaneFormat{3, 1, 8, 0},
                       qint64 recordLimit = -1);

// The same on each zone, in each way.
template <typename Ways, typename Zones>
void ExpectQuickAsPlainOnEveryZone(QTemporaryDir& dir, const std::string& what, const QByteArray& file,
                                   const Ways& ways, const Zones& zones,
                                   const PlaneFormat& format = PlaneFormat{3, 1, 8, 0}, qint64 recordLimit = -1)
{
    for (const QSize zone : zones) {
        for (const TextWay& way : ways) {
            ExpectQuickAsPlain(dir, file, way, zone,
                               what + ", " + std::to_string(zone.width()) + "x" + std::to_string(zone.height()) + ", "
                                   + way.name,
                               format, recordLimit);
        }
    }
}

// The same on screens of one, two and three colour planes.
template <typename Ways, typename Zones>
void ExpectQuickAsPlainOnEveryScreen(QTemporaryDir& dir, const std::string& what, const QByteArray& file,
                                     const Ways& ways, const Zones& zones)
{
    for (const int planes : {1, 2, 3})
        ExpectQuickAsPlainOnEveryZone(dir, what + ", " + std::to_string(planes) + " planes", file, ways, zones,
                                      PlaneFormat{planes, 1, 8, 0});
}

} // namespace kestrova::test
