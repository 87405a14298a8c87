#pragma once
// A seeded maker of hostile zone text files: each of at most 64 KiB, made by
// mutating ordinary files of the corpus (tests/support/OrdinaryZoneFiles.h)
// and shapes known to cost Qt's parser or layout dearly. The shapes: style
// sheets of many rules, universal and descendant selectors over deep
// nesting, declarations without a value, a combinator before the brace,
// at-keywords in capitals, entities, a doctype and closing tags inside a
// style element, strings continued over a line end, linked sheets that
// import one another; tables nested deep, of many cells, of huge spans, with
// rows left open and cells between rows; long words (thousands of letters,
// each letter in a format of its own, numbers set apart only by blanks,
// commas or colons); elements nested deep; many pictures in a paragraph;
// huge and tiny sizes; RTF of many groups and runs; plain text of one long
// word. The mutations: a region of another file spliced in, a region
// repeated many times, tags, entities and bytes put in, numbers made
// extreme, the file cut at a byte.
//
// File `index` of seed `seed` is the same bytes whatever else is made, so a
// file that stalls a run is made again by its seed and number alone (by the
// same generator: the ordinary files it starts from are the corpus's). The
// files it names (sheets, small pictures) are side files named relatively,
// each name starting with the file's own stem, so that the files of many
// indexes can share one folder.
#include "OrdinaryZoneFiles.h" // CorpusSideFile, CorpusRandom

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <cstdint>

namespace kestrova::test {

// What no hostile file (and no side file of one) is larger than.
constexpr qsizetype kHostileFileBytes = 64 * 1024;

struct HostileZoneFile {
    QString fileName;                // "hostile-<seed>-<index>.txtf" (".txts", ".rtf" or ".txt")
    int fileStyle = 0;               // "File_Style"
    int showStyle = 0;               // "File_ShowStyle": 1 for a running line
    QByteArray bytes;                // at most kHostileFileBytes
    QList<CorpusSideFile> sideFiles; // named relatively, each at most kHostileFileBytes
    QStringList made;                // how: the seeds it was made of, then each mutation in order
};

// File `index` of hostile seed `seed`. Needs a QGuiApplication (the
// ordinary files it mutates are made with fonts and pictures).
HostileZoneFile MakeHostileZoneFile(uint64_t seed, uint64_t index);

// Writes the file and its side files into folder; false when one cannot be written.
bool WriteHostileZoneFile(const HostileZoneFile& file, const QString& folder);

} // namespace kestrova::test
