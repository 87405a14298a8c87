/*
 * Generates hostile zone files for tests. Each file starts from a seed: either one of twenty
 * builders of shapes known to cost Qt's rich-text, style-sheet or picture handling dearly, or an
 * ordinary corpus file. It then goes through a few random mutations. A single CorpusRandom, held
 * by the Mutator, drives every choice in a fixed order. Seeds carry their bytes, the side files
 * (sheets, pictures) those bytes name, and a label. MakeHostileZoneFile logs the seed's label and
 * each mutation in made, bounds every file at kHostileFileBytes, keeps one side file per name, and
 * picks an extension that sets the file and show styles. WriteHostileZoneFile stores the result in
 * a folder.
 */
#include "HostileMutator.h"

#include "model/ZoneFiles.h"

#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QImageWriter>

#include <algorithm>
#include <array>
#include <cctype>

namespace kestrova::test {

namespace {

// Decimal text of a number, as spliced into class names, attributes and sizes: 42 gives "42".
QByteArray number(qint64 n) { return QByteArray::number(n); }

// ---- pictures ---------------------------------------------------------------------------------

QByteArray pngChunk(const QByteArray& type, const QByteArray& data)
{
    // Lookup table for the reflected CRC-32 with polynomial EDB88320h that PNG chunks carry, built
    // once on first use. Entry n is n put through eight rounds of shifting right, with the
    // polynomial xored in whenever the dropped low bit was set.
    static const std::array<quint32, 256> table = [] {
        std::array<quint32, 256> t{};
        for (quint32 n = 0; n < 256; ++n) {
            quint32 c = n;
            for (int k = 0; k < 8; ++k)
                c = c & 1 ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            t[n] = c;
        }
        return t;
    }();
    // Four bytes, most significant first, as PNG stores lengths and CRCs: 13 gives 00 00 00 0D.
    auto bigEndian = [](quint32 v) {
        QByteArray b(4, '\0');
        for (int i = 0; i < 4; ++i)
            b[i] = char(v >> (24 - 8 * i));
        return b;
    };
    // The CRC starts all ones, covers the type and data but not the length, and is inverted at the
    // end. The length field counts only the data, so an empty IEND chunk is twelve bytes in all.
    quint32 crc = 0xFFFFFFFFu;
    for (const char c : type + data)
        crc = table[(crc ^ uchar(c)) & 0xFF] ^ (crc >> 8);
    return bigEndian(quint32(data.size())) + type + data + bigEndian(crc ^ 0xFFFFFFFFu);
}

// A PNG whose header promises width x height and whose pixels are missing:
// what a reader that trusts the header allocates for nothing.
QByteArray pngPromising(quint32 width, quint32 height)
{
    // IHDR data: width, then height, four big-endian bytes each, then bit depth, colour type,
    // compression, filter and interlace, thirteen bytes in all.
    QByteArray header;
    for (const quint32 v : {width, height})
        for (int i = 0; i < 4; ++i)
            header += char(v >> (24 - 8 * i));
    header += QByteArray("\x08\x02\x00\x00\x00", 5); // 8 bits, RGB
    // Signature, header and end chunk with no IDAT between them, so a decoder finds no pixel data
    // at all, whatever size the header claims.
    return QByteArray("\x89PNG\r\n\x1a\n", 8) + pngChunk("IHDR", header) + pngChunk("IEND", QByteArray());
}

// A real, decodable PNG of 1 to 48 pixels each way, filled with one random colour with up to
// twenty random pixels over it, encoded into memory by Qt's PNG writer. It is the readable picture
// beside the broken ones.
QByteArray smallPng(CorpusRandom& r)
{
    QImage image(r.between(1, 48), r.between(1, 48), QImage::Format_RGB32);
    image.fill(QColor::fromRgb(QRgb(r.next() & 0xFFFFFF)));
    for (int k = r.between(0, 20); k > 0; --k)
        image.setPixel(r.below(image.width()), r.below(image.height()), QRgb(r.next() & 0xFFFFFF));
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter(&buffer, "png").write(image);
    return bytes;
}

// ---- what is put into files -----------------------------------------------------------------

const char* const kTags[] = {
    "<table>", "<tr>", "<td>", "</td>", "</tr>", "</table>", "<th colspan=\"99999\">", "<td rowspan=\"65535\">",
    "<table border=\"99999\" cellpadding=\"99999\" cellspacing=\"-99999\">", "<b>", "</b>", "<i>", "<p>", "</p>",
    "<br>", "<hr width=\"99999999\">", "<img src=\"x.png\">", "<img src=\"\" width=\"99999\" height=\"99999\">",
    "<li>", "<ul>", "<ol start=\"-2147483648\">", "<div>", "</div>", "<span style=\"font-size:0.01pt\">",
    "<font size=\"+99\">", "<font color=\"#00ff00\">", "<style>", "</style>", "<style>* * *{color:#00ff00}</style>",
    "<!--", "-->", "<![CDATA[", "<!DOCTYPE x>", "<?xml version=\"1.0\"?>", "<pre>", "</pre>", "<a href=\"#\">",
    "<h1>", "<sub>", "<sup>", "<center>", "<blockquote>", "<meta charset=\"utf-16\">",
    "<meta name=\"kestrova-vshift\" content=\"9\">", "<body style=\"font-size:500pt\">", "<html>", "</html>",
    "<head>", "</head>", "<link rel=\"stylesheet\" href=\"x.css\">", "<p style=\"margin-left:99999999px\">",
    "<p dir=\"rtl\">", "<td>y</tr>", "</tr><td></td><tr>", "<p style=\"line-height:1e9%\">",
    "<span style=\"letter-spacing:99999px\">", "<p style=\"white-space:pre\">", "<p style=\"page-break-after:always\">",
};
// Entity references, well formed or broken (no name, no semicolon, code points past the Unicode
// range), which mutation 4 repeats up to 2000 times.
const char* const kEntities[] = {
    "&nbsp;", "&amp;", "&quot;", "&lt;", "&gt;", "&#0;", "&#x0;", "&#xFFFF;", "&#xFFFE;", "&#xD800;", "&#1114111;",
    "&#1114112;", "&#99999999999;", "&#", "&#x", "&", "&unknown;", "&nbsp", "&#8232;", "&#x202E;", "&#x200B;",
    "&#173;", "&#x1F600;", "&#x0301;",
};
// RTF control words and groups, some with out-of-range arguments or left open; they take the place
// of tags when the seed is RTF.
const char* const kRtfWords[] = {
    "{", "}", "\\par ", "\\b ", "\\b0 ", "\\fs1 ", "\\fs99999 ", "\\li-99999 ", "\\li99999999 ", "\\sb99999 ",
    "\\u-1?", "\\u65535?", "\\'ff", "\\'", "\\bin99999 ", "\\trowd\\cellx100 ", "\\cellx-5 ", "\\cell ", "\\row ",
    "{\\*\\x ", "{\\pict\\pngblip 89504e47", "\\cf99 ", "\\f9999 ", "{\\colortbl;\\red999\\green-1\\blue0;}",
    "\\intbl ", "\\pard ", "\\plain ", "\\uc9 ", "\\\\", "\\", "\\rtf1 ", "{\\fonttbl{\\f0 x;}}",
};
// Numbers at and past the edges of 16- and 32-bit integers and of doubles, plus nan, inf and odd
// spellings, put where a file held a number or a size.
const char* const kExtremeNumbers[] = {
    "0", "-1", "1", "65535", "65536", "99999", "2147483647", "-2147483648", "4294967296", "99999999999999999999",
    "1e9", "1e308", "-1e308", "nan", "inf", "0.0001", "-0", "00000000000000000000001", "999999999.999",
};
// Bytes no file should hold, or only as the start of more.
const char* const kStrayBytes[] = {
    "\xff", "\xfe\xff", "\xef\xbb\xbf", "\xc0", "\xe2\x80\xa8", "\xe2\x80\xae", "\r", "\x0c", "\x1b",
    "\xed\xa0\x80", "\xf4\x90\x80\x80", "\x80",
};

// ---- the seeds ------------------------------------------------------------------------------

enum class SeedKind { Html, Rtf, Text };

// A file before it is mutated: how its bytes are read (kind), the side files its bytes name,
// whether it must get show style 1, and the label that opens the made log.
struct Seed {
    SeedKind kind = SeedKind::Html;
    QByteArray bytes;
    QList<CorpusSideFile> sideFiles;
    bool runningLine = false;
    QString what;
};

// Where an ordinary file is made before the names of its side files are
// made relative: an absolute path that exists nowhere.
const QString kOrdinaryFolder = QStringLiteral("/kestrova-hostile-seed");

// Builds seeds and mutates them, drawing every choice from the caller's generator. Side names come
// from one counter for all the seeds it builds, spliced ones included, so no two names collide
// within one file.
class Mutator {
public:
    Mutator(CorpusRandom& random, const QString& stem) : r(random), m_stem(stem) {}

    // A side file's name: the file's stem, a number, the suffix.
    QString sideName(const QString& suffix) { return QStringLiteral("%1-%2%3").arg(m_stem).arg(m_sides++).arg(suffix); }

    // Uniform choice among the first n entries. The template overload takes n from the array's own
    // length, so a list can grow with no count to keep in step.
    QByteArray pick(const char* const* list, int n) { return QByteArray(list[r.below(n)]); }
    template <std::size_t N>
    QByteArray pick(const char* const (&list)[N])
    {
        return pick(list, int(N));
    }
    QByteArray extreme() { return pick(kExtremeNumbers); }
    // Six lower-case hex digits from the low 24 bits of a draw, zero-padded: a draw ending in
    // 0000ABh gives "#0000ab".
    QByteArray colour() { return "#" + QByteArray::number(qulonglong(r.next() & 0xFFFFFF), 16).rightJustified(6, '0'); }
    // A few times to many: evenly in the logarithm, or near the most (what costs).
    int many(int most) { return r.chance(50) ? r.between(std::max(1, most / 4), most) : r.logBetween(1, most); }

    // ---- an ordinary file of the corpus ----

    Seed ordinary()
    {
        // Any ordinary corpus file: a seed below a million and an index below 100000 pick it, and
        // both go into the label along with its family.
        const uint64_t seed = r.next() % 1000000;
        const uint64_t index = uint64_t(r.below(100000));
        OrdinaryZoneFile file = MakeOrdinaryZoneFile(seed, index, kOrdinaryFolder);
        Seed s;
        s.what = QStringLiteral("ordinary %1/%2 (%3)").arg(seed).arg(index).arg(file.family);
        // References were written under the made-up folder. Dropping that prefix and its slash
        // leaves the side-file names relative, as the renaming below expects.
        s.bytes = file.bytes.replace(QFile::encodeName(kOrdinaryFolder + QLatin1Char('/')), QByteArray());
        // RTF and plain-text styles become their kinds; every other style is treated as HTML.
        s.kind = file.fileStyle == FileStyleRtf ? SeedKind::Rtf : file.fileStyle == FileStyleTxt ? SeedKind::Text : SeedKind::Html;
        // Show style 1 is carried over, so that the extension and show style chosen at the end
        // agree with it.
        s.runningLine = file.showStyle == 1;
        // Its side files renamed after this file, longest names first (one
        // name may end another).
        std::sort(file.sideFiles.begin(), file.sideFiles.end(),
                  [](const CorpusSideFile& a, const CorpusSideFile& b) { return a.name.size() > b.name.size(); });
        for (const CorpusSideFile& side : file.sideFiles) {
            // Such a file keeps its old name in the bytes too, since its replacement below is
            // skipped.
            if (side.bytes.size() > kHostileFileBytes)
                continue; // named, and missing
            // The new name keeps the old suffix from its last dot. With seed 5 and index 2, the
            // Mutator's first side name for "pic.png" is "hostile-5-2-0.png". Every occurrence of
            // the old name in the bytes is replaced.
            const QString name = sideName(side.name.mid(side.name.lastIndexOf(QLatin1Char('.'))));
            s.bytes.replace(QFile::encodeName(side.name), QFile::encodeName(name));
            s.sideFiles.append(CorpusSideFile{name, side.bytes});
        }
        return s;
    }

    // ---- shapes known to cost Qt dearly ----

    Seed hostile()
    {
        Seed s;
        // Twenty-two outcomes over twenty builders: 17 and 18 both give RTF, and 20 and 21 both
        // fall to the default. So RTF and class attributes are each twice as likely as any other
        // shape.
        const int k = r.below(22);
        switch (k) {
        case 0: s = manyRules(); break;
        case 1: s = universalSelectors(); break;
        case 2: s = brokenDeclarations(); break;
        case 3: s = capitalAtKeywords(); break;
        case 4: s = markupInStyle(); break;
        case 5: s = stringsOverLineEnds(); break;
        case 6: s = linkedSheets(); break;
        case 7: s = deepTables(); break;
        case 8: s = manyCells(); break;
        case 9: s = spans(); break;
        case 10: s = openRowsAndCellsBetweenRows(); break;
        case 11: s = longWord(); break;
        case 12: s = letterFormats(); break;
        case 13: s = numbersOnly(); break;
        case 14: s = deepElements(); break;
        case 15: s = manyPictures(); break;
        case 16: s = extremeSizes(); break;
        case 17: case 18: s = rtf(); break;
        case 19: s = plainText(); break;
        default: s = classAttributes(); break;
        }
        // Only HTML seeds are wrapped. 60% of them get a full document frame with a UTF-8 meta;
        // the rest stay bare fragments.
        if (s.kind == SeedKind::Html && r.chance(60))
            s.bytes = "<html><head><meta charset=\"utf-8\"></head><body>" + s.bytes + "</body></html>";
        return s;
    }

    // Seed defaults make this an HTML seed with no side files and no running line.
    Seed html(const QString& what, const QByteArray& bytes)
    {
        Seed s;
        s.what = what;
        s.bytes = bytes;
        return s;
    }
    // One style element around the sheet; markupInStyle may add a second closing tag after it.
    QByteArray style(const QByteArray& sheet) { return "<style type=\"text/css\">" + sheet + "</style>"; }
    // Tags (one or a few, as "<ul><li>") opened depth times around inner, and closed or left open.
    QByteArray nested(const QByteArray& tags, int depth, const QByteArray& inner, bool closed)
    {
        QByteArray close;
        // Builds the closing tags in reverse. Each '<' starts a name of letters and digits up to
        // the first other byte, and each new closer goes in front. So "<ul><li>" gives
        // "</li></ul>", and attributes such as color="red" are dropped.
        for (qsizetype at = tags.indexOf('<'); at >= 0; at = tags.indexOf('<', at + 1)) {
            qsizetype end = at + 1;
            while (end < tags.size() && std::isalnum(uchar(tags[end])))
                ++end;
            close.prepend("</" + tags.mid(at + 1, end - at - 1) + ">");
        }
        // Openers repeat depth times, and closers too when closed: "<b>" at depth 2 around x gives
        // <b><b>x</b></b>. With closed false, every element stays open.
        return tags.repeated(depth) + inner + (closed ? close.repeated(depth) : QByteArray());
    }
    QByteArray words(int n)
    {
        // Short words in Latin letters, digits, times and non-Latin scripts, each followed by a
        // space.
        static const char* const w[] = {"Doors", "open", "at", "seven", "tea", "1.20", "08:50", "Gleis", "欢迎", "ยินดี"};
        QByteArray out;
        for (int i = 0; i < n; ++i)
            out += QByteArray(w[r.below(int(std::size(w)))]) + ' ';
        return out;
    }

    Seed manyRules()
    {
        // Selectors holding %1 get a number below 50, matching the c0 to c49 classes of the body,
        // so many rules match its elements.
        static const char* const selectors[] = {"p b", "div div span", ".c%1", "*", "td > p", "p.c%1 b", "div .c%1 *",
                                                "li + li", "a ~ b", "#i%1", "b[title]", "span:first-child"};
        // Up to 6000 rules over up to 2000 divs.
        QByteArray sheet;
        for (int i = many(6000); i > 0; --i)
            sheet += QByteArray(selectors[r.below(int(std::size(selectors)))]).replace("%1", number(r.below(50)))
                     + "{color:" + colour() + "}";
        QByteArray body;
        for (int i = many(2000); i > 0; --i)
            body += "<div class=\"c" + number(r.below(50)) + "\"><p><b>a</b></p></div>";
        return html(QStringLiteral("many rules"), style(sheet) + body);
    }
    Seed universalSelectors()
    {
        // Each rule chains 1 to 30 universal selectors; half are followed by a rule of up to 40
        // descendant div steps. Matching them walks far up the deep nesting below.
        QByteArray sheet;
        for (int i = many(200); i > 0; --i)
            sheet += QByteArray("* ").repeated(r.between(1, 30)) + "{color:#00ff00}"
                     + (r.chance(50) ? QByteArray("div ").repeated(r.between(1, 40)) + "* span{color:red}" : QByteArray());
        // Divs or spans up to 5000 deep, closed or left open.
        return html(QStringLiteral("universal and descendant selectors"),
                    style(sheet) + nested(r.chance(50) ? "<div>" : "<span>", many(5000), "x", r.chance(50)));
    }
    Seed brokenDeclarations()
    {
        static const char* const broken[] = {
            "p{color}", "p{color:}", "p>{color:red}", "p+{color:red}", "p~{}", "p{:red}", "{color:red}",
            "p{color:red;;;;}", "p{color:red", "p{{color:red}}", "p{color:\"red}", "p,{color:red}", "p, ,p{}",
            "p[class]{}", "p:hover{}", "p::before{content:\"x\"}", "p:not(.a){}", "p:nth-child(2n+1){}",
            "p[title~=\"a b\"]{}", "p{font-size:}", "p{margin:1px 2px 3px 4px 5px 6px}", "p{color:rgb(1,2,}",
            "p{font:}", "p{font-family:,,,}", "b{font-weight:99999}", "p{line-height:-1}", "}", "{", ";", ">",
        };
        // Up to 4000 broken pieces run together, a fifth of them followed by a line end.
        QByteArray sheet;
        for (int i = many(4000); i > 0; --i)
            sheet += pick(broken) + (r.chance(20) ? "\n" : "");
        return html(QStringLiteral("declarations without a value, combinators before the brace"),
                    style(sheet) + "<p><b>" + words(many(500)) + "</b></p>");
    }
    Seed capitalAtKeywords()
    {
        static const char* const at[] = {
            "@MEDIA screen{p{color:red}}", "@Media print{b{color:blue}}", "@IMPORT url(x.css);", "@import \"y.css\";",
            "@FONT-FACE{font-family:x;src:url(x.ttf)}", "@PAGE{margin:1cm}", "@CHARSET \"utf-8\";",
            "@namespace x url(y);", "@keyframes a{from{color:red}to{color:blue}}", "@supports (display:grid){p{}}",
            "@-webkit-x{}", "@media screen and (max-width:100px){@media print{p{color:red}}}", "@MEDIA{",
            "@media \\0screen{p{}}", "@media all{", "@x;", "@",
        };
        QByteArray sheet;
        // Half the at-rules are followed by an ordinary rule, so real rules sit after open or
        // broken at-blocks.
        for (int i = many(3000); i > 0; --i)
            sheet += pick(at) + (r.chance(50) ? "p b{color:" + colour() + "}" : QByteArray());
        return html(QStringLiteral("at-keywords in capitals"), style(sheet) + nested("<div>", many(2000), "<p>a</p>", true));
    }
    Seed markupInStyle()
    {
        static const char* const in[] = {
            "p{font-family:&quot;Arial&quot;}", "p{color:&#x72;ed}", "&lt;", "&#x7b;", "<!DOCTYPE x>", "</p>", "<!--",
            "-->", "</styl", "<style>", "<![CDATA[", "]]>", "<p>", "</b>", "<br>", "&amp;", "&nbsp;{}", "p{color:red}",
            "* *{color:#00ff00}",
        };
        QByteArray sheet;
        for (int i = many(3000); i > 0; --i)
            sheet += pick(in);
        // Half the time a second closing style tag follows the one that style() adds.
        return html(QStringLiteral("entities, a doctype and closing tags in a style element"),
                    style(sheet) + (r.chance(50) ? QByteArray() : "</style>") + "<p>" + words(many(300)) + "</p>");
    }
    Seed stringsOverLineEnds()
    {
        static const char* const strings[] = {
            "p{font-family:\"Ar\\\nial\"}", "p{content:\"abc\n}", "p{font-family:'x\n", "p{background:url(a\nb)}",
            "p{font-family:\"\\\"\\\\\\\n\"}", "p{color:red}\"", "'", "\"", "\\\n", "p{font-family:\"a\\",
        };
        QByteArray sheet;
        // Some ordinary rules with line ends follow the broken strings, so a reader that loses
        // track of a string also meets valid rules.
        for (int i = many(3000); i > 0; --i)
            sheet += pick(strings) + (r.chance(40) ? "b{color:" + colour() + "}\n" : QByteArray());
        return html(QStringLiteral("strings continued over a line end"), style(sheet) + "<p><b>" + words(many(300)) + "</b></p>");
    }
    Seed linkedSheets()
    {
        // The body starts empty; links and nested divs are appended below.
        Seed s = html(QStringLiteral("linked sheets that import one another"), QByteArray());
        // All names are made first, so any sheet can import any other, or itself, before that
        // sheet is written.
        const int n = r.between(1, 6);
        QStringList names;
        for (int i = 0; i < n; ++i)
            names << sideName(QStringLiteral(".css"));
        for (int i = 0; i < n; ++i) {
            QByteArray sheet;
            // Each imports others, itself now and then: a circle.
            for (int k = r.between(0, 3); k > 0; --k)
                sheet += "@import url(" + QFile::encodeName(names[r.below(n)]) + ");\n";
            // Half the sheets hold one selector of up to 2000 descendant steps, the rest up to
            // 4000 class rules. Either kind is cut to the bound.
            if (r.chance(50))
                sheet += QByteArray("div ").repeated(r.between(1, 2000)) + "{color:#00ff00}";
            else
                for (int k = many(4000); k > 0; --k)
                    sheet += "p b.c" + number(r.below(30)) + "{color:" + colour() + "}";
            s.sideFiles.append(CorpusSideFile{names[i], sheet.left(kHostileFileBytes)});
        }
        // 1 to 40 link elements, repeats allowed.
        for (int k = r.between(1, 40); k > 0; --k)
            s.bytes += "<link rel=\"stylesheet\" type=\"text/css\" href=\"" + QFile::encodeName(names[r.below(n)]) + "\">";
        // 40% also get an inline import of one sheet and of missing.css, which no side file
        // supplies.
        if (r.chance(40))
            s.bytes += style("@import url(" + QFile::encodeName(names[r.below(n)]) + ");@import url(missing.css);");
        // The innermost element matches the sheets' p b.c1 selector, inside up to 3000 divs.
        s.bytes += nested("<div>", many(3000), "<p><b class=\"c1\">a</b></p>", r.chance(50));
        return s;
    }
    Seed deepTables()
    {
        // Openers are repeated depth times. Half the time the closers match them; otherwise a
        // count below depth leaves some tables open.
        const int depth = many(3000);
        QByteArray inner = r.chance(50) ? QByteArray("x") : "x</td><td>y";
        // The second inner choice adds an extra cell to the deepest row.
        return html(QStringLiteral("tables nested deep"),
                    QByteArray("<table><tr><td>").repeated(depth) + inner
                        + QByteArray("</td></tr></table>").repeated(r.chance(50) ? depth : r.below(depth)));
    }
    Seed manyCells()
    {
        // Rows are chosen so that the table holds about 6000 cells: 500 columns give 12 rows, 7
        // columns give 857, one column gives 6000.
        const int cols = many(500);
        const int rows = std::max(1, 6000 / cols);
        QByteArray row = "<tr>" + QByteArray(r.chance(50) ? "<td>x</td>" : "<td>1.20 08:50</td>").repeated(cols) + "</tr>";
        QByteArray table = "<table border=\"1\">" + row.repeated(rows) + "</table>";
        // Half the time the table sits inside 1 to 6 levels of single-cell tables.
        if (r.chance(50))
            table = nested("<table><tr><td>", r.between(1, 6), table, true);
        return html(QStringLiteral("tables of many cells"), table);
    }
    Seed spans()
    {
        static const char* const sizes[] = {"2", "100", "1000", "65535", "99999999", "-1", "0", "x", "1e9"};
        QByteArray table = "<table>";
        // Up to 200 rows of 1 to 20 cells, each with its own span pick; 30% of rows lack a closing
        // tag.
        for (int y = many(200); y > 0; --y) {
            table += "<tr>";
            for (int x = r.between(1, 20); x > 0; --x)
                table += "<td rowspan=\"" + pick(sizes) + "\" colspan=\"" + pick(sizes) + "\">a</td>";
            table += r.chance(70) ? "</tr>" : "";
        }
        return html(QStringLiteral("tables of huge spans"), table + "</table>");
    }
    Seed openRowsAndCellsBetweenRows()
    {
        static const char* const units[] = {"<tr><td>a", "<td>y</tr>", "<tr><td>a</td></tr><td></td>", "</tr><td></td><tr>",
                                            "<td><table><tr><td>b", "<tr>", "<td>", "</td></td>"};
        QByteArray table = "<table border=\"2\">";
        // One unit, picked once, is repeated throughout the table.
        const QByteArray unit = pick(units);
        // The count fills a random share of about 30000 bytes: 30000 / size, times a percentage
        // from 1 to 100, divided by 100, never below one. "<tr>" at 37% gives 7500 * 37 / 100 =
        // 2775 copies.
        table += unit.repeated(std::max(1, 30000 / int(unit.size()) * r.between(1, 100) / 100));
        return html(QStringLiteral("rows left open, cells between rows"), table);
    }
    Seed longWord()
    {
        // Letters of one or more bytes; the repeat count is divided by the length below.
        static const char* const letters[] = {"w", "W", "m", "1", ".", "欢", "ก", "ש", "\xcc\x81", "&nbsp;", "-"};
        const QByteArray letter = pick(letters);
        // The count keeps the word under about 60000 bytes: "&nbsp;" (six bytes) gets 1000 to
        // 10000 copies, and a one-byte letter up to 60000.
        const int n = r.logBetween(1000, 60000 / int(letter.size()));
        QByteArray p = "<p";
        if (r.chance(50))
            p += " style=\"font-size:" + number(r.logBetween(5, 500)) + "pt\"";
        return html(QStringLiteral("a word of thousands of letters"), p + ">" + letter.repeated(n) + "</p>");
    }
    Seed letterFormats()
    {
        QByteArray p = "<p>";
        // One format is chosen for the whole paragraph and repeated until the count runs out or
        // the paragraph reaches the bound.
        const int k = r.below(4);
        for (int i = many(6000); i > 0 && p.size() < kHostileFileBytes; --i) {
            switch (k) {
            case 0: p += "a<b>a</b>"; break;
            case 1: p += "<span style=\"color:" + colour() + "\">a</span>"; break;
            case 2: p += "<font size=\"" + number(r.between(1, 7)) + "\">w</font>"; break;
            default: p += "<span style=\"font-size:" + number(r.between(1, 500)) + "pt\">m</span>"; break;
            }
        }
        return html(QStringLiteral("each letter in a format of its own"), p + "</p>");
    }
    Seed numbersOnly()
    {
        static const char* const separators[] = {" ", ",", ":", ", ", " , ", "  ", "\t", "&nbsp;"};
        // The separator and the colouring are chosen once for every number. Colouring wraps each
        // number in its own font element.
        const QByteArray separator = pick(separators);
        const bool coloured = r.chance(40);
        QByteArray p = "<p>";
        for (int i = many(20000); i > 0 && p.size() < kHostileFileBytes; --i) {
            const QByteArray n = number(r.logBetween(0, 99999));
            p += (coloured ? "<font color=\"" + colour() + "\">" + n + "</font>" : n) + separator;
        }
        return html(QStringLiteral("numbers set apart only by blanks, commas or colons"), p + "</p>");
    }
    Seed deepElements()
    {
        static const char* const tags[] = {"<b>", "<i>", "<span>", "<div>", "<font color=\"red\">", "<blockquote>",
                                           "<ul><li>", "<ol><li>", "<sub>", "<a href=\"#\">", "<center>", "<p>",
                                           "<span style=\"margin-left:1px\">", "<h1>", "<pre>", "<table><tr><td>"};
        const QByteArray tag = pick(tags);
        // Depth is capped at 60000 / tag length, so the openers stay near 60000 bytes:
        // "<table><tr><td>" (15 bytes) nests at most 4000 deep, "<b>" up to 20000.
        return html(QStringLiteral("elements nested deep"),
                    nested(tag, std::min(many(20000), int(60000 / tag.size())), "x", r.chance(40)));
    }
    Seed manyPictures()
    {
        Seed s = html(QStringLiteral("many pictures in a paragraph"), "<p>a");
        // Sources the reader must cope with: a missing file, data URLs and an empty source. The
        // side pictures made below join them.
        QList<QByteArray> sources = {"missing.png", "data:,", "data:image/png;base64,iVBORw0KGgo=", ""};
        const QString png = sideName(QStringLiteral(".png"));
        s.sideFiles.append(CorpusSideFile{png, smallPng(r)});
        sources << QFile::encodeName(png);
        if (r.chance(50)) {
            const QString promise = sideName(QStringLiteral(".png"));
            // Half the time, a picture whose header claims 1000 to 100000 pixels each way, with no
            // pixel data.
            s.sideFiles.append(CorpusSideFile{promise, pngPromising(quint32(r.logBetween(1000, 100000)),
                                                                      quint32(r.logBetween(1000, 100000)))});
            sources << QFile::encodeName(promise);
        }
        if (r.chance(50)) {
            const QString cut = sideName(QStringLiteral(".png"));
            const QByteArray whole = smallPng(r);
            // Half the time, a real picture cut after 8 bytes or more; the cut may land at its end
            // and leave it whole.
            s.sideFiles.append(CorpusSideFile{cut, whole.left(r.between(8, int(whole.size())))});
            sources << QFile::encodeName(cut);
        }
        static const char* const sizes[] = {"", " width=\"99999\" height=\"99999\"", " width=\"0\"", " height=\"-5\"",
                                            " width=\"1e9\"", " width=\"8\" height=\"8192\"", " width=\"1\" height=\"1\""};
        // One size attribute serves 80% of the pictures, and a fresh pick serves the rest.
        // Pictures are added until the count is spent or the paragraph reaches the bound.
        const QByteArray size = pick(sizes);
        for (int i = many(5000); i > 0 && s.bytes.size() < kHostileFileBytes; --i)
            s.bytes += "<img src=\"" + sources[r.below(int(sources.size()))] + "\"" + (r.chance(80) ? size : pick(sizes)) + ">";
        s.bytes += "b</p>";
        return s;
    }
    Seed extremeSizes()
    {
        static const char* const properties[] = {"font-size", "margin-left", "margin-top", "line-height", "letter-spacing",
                                                 "word-spacing", "text-indent", "padding", "border-width", "width",
                                                 "height", "-qt-block-indent", "border-spacing"};
        static const char* const units[] = {"pt", "px", "%", "em", ""};
        QByteArray out;
        for (int i = many(200); i > 0; --i) {
            // A property, an extreme number and a unit or none, such as margin-left:-2147483648px.
            const QByteArray declaration = pick(properties) + ":" + extreme() + pick(units);
            // Four element forms; the font form uses an extreme size of its own, not the
            // declaration.
            switch (r.below(4)) {
            case 0: out += "<p style=\"" + declaration + "\">" + words(r.between(1, 20)) + "</p>"; break;
            case 1: out += "<span style=\"" + declaration + "\">" + words(r.between(1, 20)) + "</span>"; break;
            case 2: out += "<font size=\"" + extreme() + "\">" + words(3) + "</font>"; break;
            default:
                out += "<table cellpadding=\"" + extreme() + "\" width=\"" + extreme() + "\"><tr><td style=\""
                       + declaration + "\">a</td></tr></table>";
                break;
            }
        }
        return html(QStringLiteral("huge and tiny sizes"), out);
    }
    Seed classAttributes()
    {
        // The selector is .z repeated once per class. The attribute holds enough "x " pairs to
        // bring both to about 60000 bytes: 10000 classes take 20000 bytes of selector and leave
        // (60000 - 20000) / 2 = 20000 pairs, 40000 bytes, before the final z.
        const int classes = many(10000);
        return html(QStringLiteral("classes against a long class attribute"),
                    style(QByteArray(".z").repeated(classes) + "{color:#00ff00}") + "<p class=\""
                        + QByteArray("x ").repeated(std::max(1, (60000 - 2 * classes) / 2)) + "z\">t</p>");
    }
    Seed rtf()
    {
        Seed s;
        s.kind = SeedKind::Rtf;
        // 30% of RTF seeds are shown as a running line.
        s.runningLine = r.chance(30);
        QByteArray body;
        // Seven bodies: bold groups, deep groups, huge font sizes, extreme indents, table rows,
        // Unicode and hex escapes, and paragraph breaks.
        switch (r.below(7)) {
        case 0: body = QByteArray("{\\b a}b").repeated(many(9000)); break;
        case 1: {
            const int depth = many(20000);
            // Half the time the braces balance; otherwise fewer closers leave groups open.
            body = QByteArray("{").repeated(depth) + "x" + QByteArray("}").repeated(r.chance(50) ? depth : r.below(depth));
            break;
        }
        case 2: body = "\\fs" + extreme() + " " + QByteArray("W").repeated(many(50000)); break;
        case 3: body = "\\li" + extreme() + "\\fi" + extreme() + "\\sb" + extreme() + " " + words(many(2000)); break;
        case 4:
            // Each row defines 1 to 50 cell borders and fills 1 to 50 cells, which need not agree;
            // up to 500 rows.
            body = QByteArray("\\trowd" + QByteArray("\\cellx100").repeated(r.between(1, 50)) + "\\pard\\intbl "
                              + QByteArray("a\\cell ").repeated(r.between(1, 50)) + "\\row ")
                       .repeated(many(500));
            break;
        case 5: body = QByteArray("\\u8364?\\u-3?\\'ff").repeated(many(5000)); break;
        default: body = QByteArray("\\par ").repeated(many(20000)); break;
        }
        // Every body gets the same header with one font table and one final closing brace, which
        // does not balance groups the body left open.
        s.bytes = "{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}" + body + "}";
        s.what = QStringLiteral("rtf");
        return s;
    }
    Seed plainText()
    {
        Seed s;
        s.kind = SeedKind::Text;
        s.runningLine = r.chance(30);
        // Four bodies: one long word, numbers, a repeated multi-byte sequence, and the two bytes
        // FFh FEh followed by 'a' and a zero byte repeated.
        switch (r.below(4)) {
        case 0: s.bytes = QByteArray("w").repeated(r.logBetween(1000, 65000)); break;
        case 1:
            // Numbers are added until the count runs out or the text passes 60000 bytes.
            for (int i = many(20000); i > 0 && s.bytes.size() < 60000; --i)
                s.bytes += number(r.logBetween(0, 99999)) + (r.chance(50) ? " " : ",");
            break;
        case 2: s.bytes = QByteArray("\xe2\x80\xa8").repeated(many(20000)); break;
        default: s.bytes = QByteArray("\xff\xfe") + QByteArray("a\0", 2).repeated(many(30000)); break;
        }
        s.what = QStringLiteral("plain text");
        return s;
    }

    // ---- mutations ----

    // Places just before a tag, or anywhere.
    qsizetype place(const QByteArray& bytes, SeedKind kind)
    {
        // Empty bytes can take an insertion only at 0.
        if (bytes.isEmpty())
            return 0;
        // 60% of the time, the first tag opener (a backslash in RTF) at or after a random start.
        // When none lies after it, a uniform place is used.
        if (r.chance(60)) {
            const char mark = kind == SeedKind::Rtf ? '\\' : '<';
            const qsizetype from = r.below(int(bytes.size()));
            const qsizetype at = bytes.indexOf(mark, from);
            if (at >= 0)
                return at;
        }
        // Any place from 0 to size inclusive, so the end counts too, and an insertion there
        // appends.
        return r.below(int(bytes.size()) + 1);
    }
    // A region: from a place, up to a few thousand bytes.
    QByteArray region(const QByteArray& bytes, SeedKind kind)
    {
        const qsizetype at = place(bytes, kind);
        // The length is only an upper limit: near the end the region is shorter, and at size it is
        // empty.
        return bytes.mid(at, r.logBetween(1, 4000));
    }

    // A region repeated many times where it is.
    void repeatRegion(Seed& s, QStringList& made)
    {
        const qsizetype at = place(s.bytes, s.kind);
        const QByteArray piece = s.bytes.mid(at, r.logBetween(1, 2000));
        // A place at the end gives an empty piece; then nothing is repeated or logged.
        if (piece.isEmpty())
            return;
        // Copies are capped so that the added bytes never exceed the bound plus one piece: a
        // 1-byte piece may be repeated up to kHostileFileBytes + 1 times. mutate cuts the whole
        // back to the bound afterwards.
        const int times = int(std::min<qsizetype>(r.logBetween(2, 20000), kHostileFileBytes / piece.size() + 1));
        s.bytes.insert(at, piece.repeated(times));
        made << QStringLiteral("repeat %1 bytes %2 times").arg(piece.size()).arg(times);
    }

    void mutate(Seed& s, QStringList& made)
    {
        QByteArray& b = s.bytes;
        // Nine outcomes. Repeating a region takes two of them and is also the fallback of 7.
        switch (r.below(9)) {
        case 0: { // splice a region of another file
            // The other file comes from this same Mutator and generator, so its side names
            // continue the same count. Its side files travel along so that the spliced references
            // may find them.
            const Seed other = r.chance(50) ? hostile() : ordinary();
            b.insert(place(b, s.kind), region(other.bytes, other.kind));
            s.sideFiles += other.sideFiles;
            made << QStringLiteral("splice from %1").arg(other.what);
            break;
        }
        case 1:
        case 2:
            repeatRegion(s, made);
            break;
        case 3: { // tags or control words
            const qsizetype at = place(b, s.kind);
            QByteArray put;
            // 1 to 8 control words for RTF seeds, or tags for the rest, plain text included.
            for (int k = r.between(1, 8); k > 0; --k)
                put += s.kind == SeedKind::Rtf ? pick(kRtfWords) : pick(kTags);
            b.insert(at, put);
            made << QStringLiteral("insert %1").arg(QString::fromLatin1(put.left(60)));
            break;
        }
        case 4: { // entities
            const QByteArray put = pick(kEntities).repeated(r.logBetween(1, 2000));
            b.insert(place(b, s.kind), put);
            made << QStringLiteral("insert entities (%1 bytes)").arg(put.size());
            break;
        }
        case 5: { // bytes
            QByteArray put;
            for (int k = r.between(1, 16); k > 0; --k)
                put += r.chance(50) ? pick(kStrayBytes) : QByteArray(1, char(r.below(256)));
            // Unlike the other insertions, stray bytes go at a uniform place, not before a tag.
            b.insert(r.below(int(b.size()) + 1), put);
            made << QStringLiteral("insert %1 bytes").arg(put.size());
            break;
        }
        case 6: { // a number made extreme
            QList<qsizetype> digits;
            // Collects the first byte of each run of digits, up to 4096 runs, so "12345" counts
            // once.
            for (qsizetype i = 0; i < b.size() && digits.size() < 4096; ++i)
                if (std::isdigit(uchar(b[i])) && (i == 0 || !std::isdigit(uchar(b[i - 1]))))
                    digits.append(i);
            // A file without digits is left as it is, with nothing logged.
            if (digits.isEmpty())
                break;
            const qsizetype at = digits[r.below(int(digits.size()))];
            qsizetype end = at;
            while (end < b.size() && std::isdigit(uchar(b[end])))
                ++end;
            const QByteArray put = extreme();
            // The whole run is replaced, so the "99999" of width="99999" may become nan or 1e308;
            // the file may grow or shrink.
            b.replace(at, end - at, put);
            made << QStringLiteral("number at %1 made %2").arg(at).arg(QString::fromLatin1(put));
            break;
        }
        case 7: { // a region of a side sheet repeated, or of the file
            // Only the first CSS side file with bytes is grown. A seed without one repeats a
            // region of the file instead.
            const auto sheet = std::find_if(s.sideFiles.begin(), s.sideFiles.end(), [](const CorpusSideFile& side) {
                return side.name.endsWith(QLatin1String(".css")) && !side.bytes.isEmpty();
            });
            if (sheet == s.sideFiles.end()) {
                repeatRegion(s, made);
                break;
            }
            // The sheet is not empty, so the start lies inside it. The piece of up to 200 bytes is
            // inserted 2 to 2000 more times there, and the sheet is cut back to the bound.
            const qsizetype at = r.below(int(sheet->bytes.size()));
            const QByteArray piece = sheet->bytes.mid(at, r.logBetween(1, 200));
            sheet->bytes.insert(at, piece.repeated(r.logBetween(2, 2000)));
            sheet->bytes.truncate(kHostileFileBytes);
            made << QStringLiteral("repeat in %1").arg(sheet->name);
            break;
        }
        default: { // cut at a byte
            const qsizetype at = r.below(int(b.size()) + 1);
            // A cut at 0 would empty the file, so it is skipped with nothing logged.
            if (at == 0)
                break;
            b.truncate(at);
            made << QStringLiteral("cut at %1").arg(at);
            break;
        }
        }
        // Every mutation ends within the bound. The other side files are bounded in
        // MakeHostileZoneFile.
        b.truncate(kHostileFileBytes);
    }

private:
    // Held by reference: every draw advances the caller's generator, and the Mutator must not
    // outlive it.
    CorpusRandom& r;
    QString m_stem;
    // Counter behind sideName. It is never reset, so names stay distinct across every seed this
    // Mutator builds.
    int m_sides = 0;
};

} // namespace

HostileZoneFile MakeHostileZoneFile(uint64_t seed, uint64_t index)
{
    // The generator is keyed by the seed mixed with a fixed constant and by the index. Seeds and
    // mutations draw from it in turn, so reordering any draw changes every file made after it.
    CorpusRandom r = CorpusRandom::ForFile(seed ^ 0x4057113Eull, index);
    HostileZoneFile out;
    // hostile-<seed>-<index>, the base of the file name and of every side name.
    const QString stem = QStringLiteral("hostile-%1-%2").arg(seed).arg(index);
    Mutator m(r, stem);
    // Mostly a known hostile shape, or an ordinary file a mutation may make so.
    Seed s = r.chance(60) ? m.hostile() : m.ordinary();
    // made starts with the seed's label and gains a line for each mutation that changed something.
    out.made << s.what;
    // 15% of files keep their seed unmutated; the rest get 1 to 12 mutations.
    const int mutations = r.chance(15) ? 0 : r.logBetween(1, 12);
    for (int i = 0; i < mutations; ++i)
        m.mutate(s, out.made);
    // With no mutations the seed itself may exceed the bound, so it is cut here too.
    s.bytes.truncate(kHostileFileBytes);
    out.bytes = s.bytes;
    // Side files spliced in twice are kept once; none larger than the bound.
    for (CorpusSideFile& side : s.sideFiles) {
        // The first entry of a name wins; a later entry with the same name is dropped, whatever
        // its bytes.
        side.bytes.truncate(kHostileFileBytes);
        if (std::none_of(out.sideFiles.cbegin(), out.sideFiles.cend(),
                         [&](const CorpusSideFile& f) { return f.name == side.name; }))
            out.sideFiles.append(side);
    }
    QString extension;
    switch (s.kind) {
    case SeedKind::Rtf: extension = QStringLiteral("rtf"); break;
    case SeedKind::Text: extension = QStringLiteral("txt"); break;
    // HTML becomes txts for a running-line seed. Otherwise it becomes txts 25% of the time and
    // txtf the rest, and that chance is drawn only when runningLine is false.
    case SeedKind::Html: extension = s.runningLine || r.chance(25) ? QStringLiteral("txts") : QStringLiteral("txtf"); break;
    }
    out.fileName = stem + QLatin1Char('.') + extension;
    out.fileStyle = FileStyleOfName(out.fileName);
    // Styles come from the name, except that a running-line seed always gets show style 1.
    out.showStyle = s.runningLine ? 1 : FileShowStyleOfName(out.fileName);
    return out;
}

bool WriteHostileZoneFile(const HostileZoneFile& file, const QString& folder)
{
    // Writes the file and its side files into folder, returning what WriteZoneFileAndSides
    // reports.
    return WriteZoneFileAndSides(file.fileName, file.bytes, file.sideFiles, folder);
}

} // namespace kestrova::test
