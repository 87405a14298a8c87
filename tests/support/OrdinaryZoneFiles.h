#pragma once
// A seeded generator of ordinary zone text files: what operators give to
// text zones and what our editors write, over everything the loaders read.
// ".txtf" as the rich-text editor writes it (a document built with a text
// cursor and saved as our rich text) and as hand-made or saved web pages
// write it (margins, indents, line heights, spacing, alignment, right to
// left, tabs, colours per word and per letter, sizes of 5 to 500 points,
// every script of the interface languages and more, faces installed and
// not, the vertical placement), style sheets, tables, nested divisions and
// photographic pictures by path and as data: URLs; ".rtf" (paragraph
// indents and spacing, alignment, colour runs, font tables, \uN);
// ".txt" in UTF-8, UTF-16 of either byte order and GBK; ".txts" running
// lines with lists, indents and pictures among their words; ".rtf" (with
// numbered lists as word processors write them) and ".txt" shown as running
// lines, up to 64 KB at up to 500 points. And what pasted and exported pages
// hold: closing tags that close nothing ("</br>", "</img>", "</hr>",
// "</meta>", "</p>"), cells, rows and list items left open, font and center
// elements nested, negative margins, paddings and spacings, widths over
// 100 %, sizes under a point (CSS and RTF "\fs1"), RTF spacing and indents
// below zero, controls of explicit direction (U+202A-U+202E, U+2066-U+2069)
// in text of mixed scripts; word processors' exports with sheets of
// paragraph classes and links, letter spacing, cell widths and paddings,
// preformatted text; sizes in pixels under a root sized in points, as
// documentation manuals' sheets give them. Black and dark over lit colour:
// highlights, letters, rules, borders and pictures wholly or partly black
// in paragraphs, cells, tables and frames with lit backgrounds, on lit
// pages, and small dark letters in and after lit cells as running lines.
// Sheets written for old browsers, inline or linked: the hacks Qt's parser
// reads past, and mostly one where its reading ends before a long list of
// rules over a long list. Tall cells with borders of every style and
// width. Boards of numbers only (departures, lottery draws, prices and
// rates) set apart by blanks, commas or colons, each bold, in a colour of
// its own or plain, paged and as running lines; layout tables nested 2 to
// 8 deep around a table of rows; a word processor's table as its RTF
// converter writes it, with cells between rows. (What came later is drawn
// from random numbers of its own, so that the other files of a seed stay
// as they were.) Ordinary: nothing hostile
// (no huge nesting, no pathological selectors, no millions of cells), every
// shape one a person makes or a program writes.
//
// File number i of seed s is the same whatever else is generated, so a
// case found in a long run is made again by its seed and number alone.
#include <QByteArray>
#include <QImage>
#include <QList>
#include <QSize>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <random>

namespace kestrova::test {

// The corpus's own random numbers: every value is made from the raw outputs
// of std::mt19937_64, so a seed gives the same files with every standard
// library.
class CorpusRandom {
public:
    explicit CorpusRandom(uint64_t seed) : m_engine(seed) {}
    // The random numbers of file `index` of corpus `seed`.
    static CorpusRandom ForFile(uint64_t seed, uint64_t index);

    uint64_t next() { return m_engine(); }
    // 0 .. n-1 (0 when n <= 1).
    int below(int n);
    // lo .. hi, both included.
    int between(int lo, int hi) { return lo + below(hi - lo + 1); }
    // A number from lo to hi whose logarithm is even: as many of 1-10 as of 10-100.
    int logBetween(int lo, int hi);
    // True percent times in a hundred.
    bool chance(int percent) { return below(100) < percent; }
    // 0 <= u < 1.
    double unit() { return double(next() >> 11) * (1.0 / 9007199254740992.0); }
    template <typename List>
    const auto& pick(const List& list)
    {
        return list[below(int(std::size(list)))];
    }

private:
    std::mt19937_64 m_engine;
};

// A file the zone file names, written beside it (its name is relative to the
// zone file's folder; the zone file names it by its absolute path or relatively).
struct CorpusSideFile {
    QString name;
    QByteArray bytes;
};

struct OrdinaryZoneFile {
    QString family;            // which kind of file, for the summary ("editor", "web page", "rtf"...)
    QString fileName;          // the zone file's own name, with its extension
    int fileStyle = 0;         // "File_Style"
    int showStyle = 0;         // "File_ShowStyle" (1 also for ".rtf" and ".txt" running lines)
    QByteArray bytes;          // the zone file
    QList<CorpusSideFile> sideFiles;
    QStringList features;      // what it holds: "margins", "line height px", "tables", "pictures"...
    qint64 picturePixels = 0;  // pixels of all the pictures it shows
};

struct CorpusOptions {
    // The largest picture made, in pixels (a long run goes to 12 megapixels;
    // the suite keeps its pictures small).
    qint64 maxPicturePixels = 320 * 240;
};

// File `index` of corpus `seed`. Pictures and other files it names are in
// sideFiles, named from `folder` (the folder the zone file is written to,
// an absolute path). Needs a QGuiApplication (fonts and pictures).
OrdinaryZoneFile MakeOrdinaryZoneFile(uint64_t seed, uint64_t index, const QString& folder,
                                      const CorpusOptions& options = CorpusOptions());

// Writes the zone file and its side files into folder; false when one cannot be written.
bool WriteOrdinaryZoneFile(const OrdinaryZoneFile& file, const QString& folder);
// The same for any zone file's name, bytes and side files.
bool WriteZoneFileAndSides(const QString& fileName, const QByteArray& bytes, const QList<CorpusSideFile>& sideFiles,
                           const QString& folder);

// A photographic-looking picture: smooth gradients, soft shapes and noise.
QImage MakePhotoPicture(CorpusRandom& random, QSize size);

// Zones a file is shown on: from 1 x 1 to 4096 x 16, odd sizes among them.
QSize PickCorpusZone(CorpusRandom& random);

} // namespace kestrova::test
