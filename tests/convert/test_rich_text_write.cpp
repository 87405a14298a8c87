// Our rich text written back. A file read into a zone document and written
// again as our rich text reads back as the document: the same pages, byte
// for byte, for what hand-written pages and word-processor exports hold
// (letter spacing, a style sheet's plain links, paragraphs that are not
// wrapped, headings set in plain letters, tables with cell widths, paddings
// and backgrounds, list items with styles of their own and without marks,
// pictures in large letters, letters that name the text's own face beside
// letters that name none). What our rich text cannot hold is found by
// reading the written file back, and told.
#include "convert/RichTextCompare.h"
#include "convert/RichTextWriter.h"
#include "convert/TextRender.h"
#include "convert/ZoneText.h"

#include "support/ConvertFixtures.h"
#include "support/OrdinaryZoneFiles.h"

#include <QImage>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextList>
#include <QTextTable>

#include <gtest/gtest.h>

#include <functional>
#include <optional>

using namespace kestrova;

namespace {

const auto* const kEnv =
    ::testing::AddGlobalTestEnvironment(new test::GuiAppEnvironment("test_rich_text_write", /*deleteAtEnd=*/true));

const PlaneFormat kFull{3, 1, 8, 0};

// What a sign (of 64 x 16 unless told) shows of a document: its pages, its
// one running line, and its scroll.
struct Shown {
    RenderedPages paged;
    RenderedPages line;
    RenderedPages scroll;

    bool operator==(const Shown& o) const
    {
        return paged.records == o.paged.records && line.records == o.line.records && scroll.records == o.scroll.records;
    }
};

Shown shown(ZoneTextDocument& doc, QSize zone = QSize(64, 16))
{
    return {RenderText(doc, TextRendering::Paged, zone.width(), zone.height(), 0, kFull),
            RenderText(doc, TextRendering::SingleLine, zone.width(), zone.height(), 0, kFull),
            RenderText(doc, TextRendering::Scrolling, zone.width(), zone.height(), 0, kFull)};
}

bool read(const QByteArray& bytes, ZoneTextDocument& doc, const QString& folder)
{
    doc.setFileFolder(folder);
    return ReadZoneRichText(bytes, doc);
}

// A file of a hand-written page, of a word processor's export, or of our editor.
struct Case {
    const char* what;
    QByteArray bytes;
};

// A document as our editor makes it: typed, every format the editor offers
// set on a part of it, an empty line, placed at the top.
QByteArray editorText()
{
    QTextDocument doc;
    PrepareZoneDocument(doc);
    QTextCursor c(&doc);
    c.insertText(QStringLiteral("Open "));
    QTextCharFormat f;
    f.setFontFamilies({QStringLiteral("DejaVu Serif")});
    f.setFontPointSize(20);
    f.setFontWeight(QFont::Bold);
    f.setForeground(QColor(0, 255, 0));
    c.insertText(QStringLiteral("today"), f);
    f = QTextCharFormat();
    f.setFontItalic(true);
    f.setFontUnderline(true);
    c.insertText(QStringLiteral(" until eight"), f);
    c.insertBlock();
    c.insertBlock();
    QTextBlockFormat centred;
    centred.setAlignment(Qt::AlignHCenter);
    c.setBlockFormat(centred);
    c.insertText(QStringLiteral("Fresh bread every morning"));
    SetDocumentVShift(doc, 1);
    return ZoneRichTextBytes(doc);
}

const QByteArray kWordProcessorExport = R"(<html xmlns:o="urn:schemas-microsoft-com:office:office">
<head><meta http-equiv=Content-Type content="text/html; charset=utf-8">
<style>
p.MsoNormal, li.MsoNormal {margin:0cm; margin-bottom:.0001pt; font-size:12.0pt; font-family:"DejaVu Serif";}
a:link {color:blue; text-decoration:underline;}
table.MsoTableGrid {border-collapse:collapse;}
</style></head>
<body lang=EN-US>
<p class=MsoNormal><b><span style='font-size:16.0pt'>Price list</span></b></p>
<table class=MsoTableGrid border=1 cellspacing=0 cellpadding=0 style='border-collapse:collapse;border:none'>
 <tr>
  <td width=40 valign=top style='width:30.0pt;border:solid windowtext 1.0pt;padding:0cm 5.4pt 0cm 5.4pt'>
  <p class=MsoNormal>Apples</p></td>
  <td width=24 valign=top style='width:18.0pt;border:solid windowtext 1.0pt;border-left:none;padding:2px 7px 1px 3px'>
  <p class=MsoNormal align=right style='text-align:right'>1.20</p></td>
 </tr>
 <tr>
  <td width=40 valign=top style='width:30.0pt;border:solid windowtext 1.0pt;border-top:none;padding:0cm 5.4pt 0cm 5.4pt'>
  <p class=MsoNormal>Pears</p></td>
  <td width=24 valign=top bgcolor="#ffff00" style='width:18.0pt;border-top:none;border-left:none;padding:4px'>
  <p class=MsoNormal align=right style='text-align:right'>2.40</p></td>
 </tr>
</table>
<ul style='margin-top:0cm' type=disc>
 <li class=MsoNormal style='margin-left:20px;text-indent:-10px'><span style='font-size:10.0pt;color:green'>Fresh every day</span></li>
 <li class=MsoNormal style='color:red;font-size:14pt'>Open <a href="http://example.invalid/">until eight</a></li>
</ul>
<p class=MsoNormal style='letter-spacing:1.5pt'>Spaced letters</p>
</body></html>)";

const Case kKept[] = {
    {"letter spacing", "<html><body><p style=\"letter-spacing:2px\">Wide letters across the whole sign</p>"
                       "<p>and <span style=\"letter-spacing:1.5pt\">points</span> too</p></body></html>"},
    {"a sheet that keeps links plain",
     "<html><head><style>a { text-decoration:none; color:#00ff00 }</style></head><body>"
     "<p>Go to <a href=\"http://example.invalid/\">our shop</a> now</p></body></html>"},
    {"a paragraph kept as typed", "<html><body><pre>Kept   as   typed,  never wrapped at all</pre></body></html>"},
    {"a paragraph that is not wrapped",
     "<html><body><p style=\"white-space:nowrap\">This line is not wrapped either, it runs on</p></body></html>"},
    {"headings set in plain letters",
     "<html><body><h2 style=\"font-size:12pt; font-weight:normal\">Plain heading</h2>"
     "<h4 style=\"font-size:26pt\">Sized</h4><h1>Large</h1></body></html>"},
    {"right alignment of right-to-left text",
     "<html><body><p style=\"text-align:right\">\xd9\x85\xd8\xb1\xd8\xad\xd8\xa8\xd8\xa7 right</p>"
     "<p align=\"right\">\xd9\x85\xd8\xb1\xd8\xad\xd8\xa8\xd8\xa7 absolute</p></body></html>"},
    {"a row with a background and words longer than its cells",
     "<html><body><table border=\"1\" cellpadding=\"3\"><tr bgcolor=\"#ffff00\"><td>Averyveryverylongword</td>"
     "<td>b</td></tr><tr><td style=\"background-color:#00ffff\">c<p>second</p></td><td>d</td></tr></table>"
     "</body></html>"},
    {"a list item that is not wrapped",
     "<html><body><ul><li style=\"white-space:pre\">pre   item long enough to wrap</li><li>next</li></ul>"
     "</body></html>"},
    {"list marks larger than their items",
     "<html><body><ol><li style=\"font-size:20pt\"><span style=\"font-size:9pt\">small items</span></li>"
     "<li style=\"font-size:20pt\"><span style=\"font-size:9pt\">large marks</span></li></ol></body></html>"},
    {"a word processor's export", kWordProcessorExport},
    {"our editor's text", editorText()},
    {"a rule before a table that begins the text",
     "<html><body><hr width=\"58%\"><table border=\"1\"><tr><td>cell</td></tr></table><p>after</p></body></html>"},
    {"rules with margins of their own, in the face of the text around them",
     "<html><body style=\"font-family:'DejaVu Serif'; font-size:30pt\"><hr /><p>top</p>"
     "<hr style=\"margin-top:30px; margin-bottom:20px\" /><p>below</p></body></html>"},
    {"a line break that ends a paragraph of large letters",
     "<html><body><p style=\"font-size:30pt\">Large<br /></p><p>next</p></body></html>"},
    {"a line break that ends a paragraph of letters sized by the size of the text",
     "<html><body><p><font size=\"7\">Large<br /></font></p><p>next</p></body></html>"},
    {"line breaks that begin lines of a paragraph of small letters",
     "<html><body><p style=\"font-size:6pt\"><br />Small<br /><br />print</p></body></html>"},
    {"a line break that a wide space puts at the start of a line",
     "<html><body><p style=\"font-size:6pt; word-spacing:64px\">Small <br />print</p></body></html>"},
    {"a table in a cell, in large letters",
     "<html><body style=\"font-size:30pt\"><table border=\"1\"><tr><td><table border=\"1\"><tr><td>in</td></tr>"
     "</table><p>after <span style=\"font-size:9pt\">small</span></p><ul><li>item</li></ul></td></tr></table>"
     "</body></html>"},
    // The circle around the last letter comes from a face whose lines are
    // higher: set as one run with the letters before it, every line of
    // theirs would be as high.
    {"letters that name the text's own face beside letters that name none",
     "<html><body><p><span style=\"font-family:'Tahoma'\">Open today until eight</span> x\xe2\x83\x9d</p>"
     "<p><span style=\"font-size:12pt; font-weight:400; font-style:normal\">Open today until eight</span> "
     "x\xe2\x83\x9d</p></body></html>"},
    // A run that names what draws as none (no spacing, no lines...) is set
    // on its own: joined to the letters around it, a word wider than the
    // sign breaks elsewhere.
    {"letters that name no letter spacing amid letters that name none",
     "<html><body style=\"font-size:36pt\"><p style=\"margin-left:-10px\">"
     "\xe0\xa4\xaa\xe0\xa5\x8d\xe0\xa4\xb0\xe0\xa4\xa4\xe0\xa4\xbf\xe0\xa4\xa6\xe0\xa4\xbf\xe0\xa4\xa8 \xe0\xa4\xb8\xe0\xa5\x81\xe0\xa4\xac\xe0\xa4\xb9 "
     "\xe0\xa4\x86\xe0\xa4\xa0 <span style=\"letter-spacing:0px\">\xe0\xa4\xac\xe0\xa4\x9c\xe0\xa5\x87</span> "
     "\xe0\xa4\xb8\xe0\xa5\x87</p></body></html>"},
    {"letters that name no word spacing, lines, raised placement or capitals, and kerning",
     "<html><body style=\"font-size:36pt\"><p style=\"margin-left:13px\">\xe0\xa4\x86\xe0\xa4\xa0 "
     "<span style=\"word-spacing:0px\">\xe0\xa4\xac\xe0\xa4\x9c\xe0\xa5\x87</span> "
     "<span style=\"text-decoration:none\">\xe0\xa4\xac\xe0\xa4\x9c\xe0\xa5\x87</span> "
     "<span style=\"vertical-align:baseline\">\xe0\xa4\xac\xe0\xa4\x9c\xe0\xa5\x87</span> "
     "<span style=\"font-variant:normal\">\xe0\xa4\xac\xe0\xa4\x9c\xe0\xa5\x87</span> "
     "<span style=\"font-kerning:normal\">\xe0\xa4\xac\xe0\xa4\x9c\xe0\xa5\x87</span> "
     "<span style=\"font-kerning:none\">AVAWAY</span> \xe0\xa4\xb8\xe0\xa5\x87</p></body></html>"},
    {"a rule that begins a cell", "<html><body><table border=\"1\"><tr><td><hr /></td><td>cell</td></tr></table>"
                                  "<p>after</p></body></html>"},
    {"letters in the text's own face beside letters that name none, in a paragraph with a line break",
     "<html><body><p><span style=\"font-family:'Tahoma'\">Open today until eight</span> x\xe2\x83\x9d<br />"
     "next</p></body></html>"},
    {"a page cut at a byte in an open list of definitions",
     "<html><body><p>The usual methods are available</p>\n<dl class=\"py method\">\n"},
    {"a page cut in an open list item with a margin and a background",
     "<html><body><p>Prices</p><ul><li style=\"margin-left:20px; background-color:#ff0000\">"},
    {"a page cut in an open paragraph of large letters",
     "<html><body><p>Prices</p><p style=\"margin-left:30px; font-size:30pt; background-color:#00ff00\">"},
    // A documentation page's table: an empty cell's paragraph keeps the
    // line height and margins its cell's element gave it, before a cell of
    // other formats, at the end of a header row and of a row.
    {"empty cells amid cells of other paragraph formats, in a table whose sheet gives cells a background",
     "<html><head><style>td { line-height:140%; margin-top:5px; margin-bottom:7px; background-color:#ffffff }"
     "</style></head><body><table border=\"1\"><thead><tr><td>Name</td><td></td></tr></thead>"
     "<tr><td>user</td><td></td><td><p style=\"line-height:100%; margin:0px\">User name</p></td></tr>"
     "<tr><td></td><td>pass</td><td style=\"line-height:100%\">Password</td></tr></table><p>after</p></body></html>"},
    // A documentation page's index: the name of a picture stays the
    // picture's, and the letters after it stay one run.
    {"pictures named by their id before letters, in a cell and in a paragraph",
     "<html><body><table><tr><td><img src=\"minus.png\" id=\"toggle-1\" alt=\"-\" /></td>"
     "<td><code>jinja2</code></td></tr></table>"
     "<p><img src=\"minus.png\" id=\"toggle-2\" width=\"9\" height=\"9\" /><b>j</b>inja2.ext</p></body></html>"},
    {"tables and a rule in centred text",
     "<html><body><center><table border=\"1\"><tr><td>one</td></tr></table><hr width=\"50%\">"
     "<table border=\"1\"><tr><td>two</td></tr></table></center></body></html>"},
    // A documentation manual's sheets: the root's size in points, a
    // paragraph's in pixels, which its letters take (they have both, the
    // pixels given last); a size in points in it, which its letters do not
    // take (set over the points they had, before the pixels); and the other
    // way round.
    {"sizes in pixels under a size in points, and in points under pixels",
     "<html style=\"font-size:11pt\"><body><p style=\"font-size:13px\">Modules <span style=\"font-size:20pt\">"
     "Directives</span></p><p>Bread 1.20</p><ul><li style=\"font-size:17px\">Milk 0.90</li></ul>"
     "<table border=\"1\"><tr><td style=\"font-size:15px\">Tea</td><td><p style=\"font-size:18px\">2.10</p>"
     "</td></tr></table><div style=\"font-size:24px\"><p style=\"font-size:8pt\">small print</p></div></body></html>"},
    // The same in cells with backgrounds, whose element gives the first
    // paragraph's formats.
    {"sizes in pixels under a size in points, and in points under pixels, in cells with backgrounds",
     "<html style=\"font-size:12pt\"><body><table border=\"1\"><tr><td style=\"font-size:37px; "
     "background-color:#d04b47\">Bread</td><td bgcolor=\"#00ff00\">1.20</td></tr></table>"
     "<div style=\"font-size:20px\"><table border=\"1\"><tr><td style=\"font-size:9pt; background-color:#0000ff\">"
     "Milk</td></tr></table></div></body></html>"},
    // Backgrounds of pictures (a brush made anew each time the picture is
    // read), named where there is none.
    {"backgrounds of pictures the text names",
     "<html><body><table border=\"1\"><tr><td style=\"background-image:url(cell.png)\">Bread 1.20</td></tr>"
     "</table><p style=\"background-image:url(paragraph.png)\">Milk 0.90</p></body></html>"},
    // The RTF converter's tables: a cell between rows, which the reader
    // makes a table of its own in the last cell, of no direction, its
    // paragraphs of none either (laid out in the direction of their
    // letters), where a table nested in a table of "ltr" has the table's,
    // and its paragraphs too; a blank before a line break after a table.
    {"a cell between rows, as the RTF converter writes tables",
     "<html><body><table border=\"2\"><tr><td>Bread</td><td>1.20</td></tr><td></td><tr><td>Milk</td>"
     "<td>0.90</td></tr><td></td><tr><td>\xd7\xa9\xd7\x9c\xd7\x95\xd7\x9d 1.10</td><td>0.95</td></tr></table>"
     "&nbsp;<br>\nOpen daily<br>\n</body></html>"},
    // Documentation pages: the reader gives the names of an element's id
    // to the first letter of the text after it, and the rest of that text
    // the link's address without its mark; the span in the link is a run of
    // its own.
    {"a paragraph with an id that begins with a link holding a span",
     "<html><body><p id=\"nav\"><a href=\"index.html\">Home <span>now</span></a> more</p></body></html>"},
    {"a link holding a span in a span with an id",
     "<html><body><p><span id=\"a\"><a href=\"x.html\"><span>generator</span> expressions</a></span> now</p>"
     "</body></html>"},
    // Right-to-left tables: a rule takes its direction from its own element,
    // a paragraph without letters draws none.
    {"a rule first in a cell of a right-to-left table, after a paragraph of bold letters",
     "<html><body><p><b>Bread</b></p><table dir=\"rtl\"><tr><td><hr width=\"50%\" />Milk</td></tr></table>"
     "</body></html>"},
    // A rule first in a coloured cell keeps its colour: the cell's
    // background is not the rule's.
    {"a rule first in a cell with a background, a picture after it",
     "<html><body><table border=\"1\"><tr><td bgcolor=\"#ffff00\"><hr width=\"43%\" /><img src=\"cup.png\" "
     "width=\"8\" height=\"8\" /></td></tr></table></body></html>"},
    {"a heading left open across a row of a right-to-left table",
     "<html><body><table dir=\"rtl\"><tr><td><h2>Fresh<tr>bread<br />"},
    // Pictures the text names but cannot find, as backgrounds of the page
    // (whose picture the reader gives the document, its name to the
    // letters), of a table and of cells.
    {"pictures that are missing as backgrounds of the page, a table and cells",
     "<html><body style=\"background-image:url(missing.png)\"><p>Bread 1.20</p><table><tr>"
     "<td background=\"nothere.png\">cell</td></tr></table><table style=\"background-image:url(gone.png)\"><tr>"
     "<td>Milk</td><td style=\"background-image:url(lost.png)\">0.90</td></tr></table></body></html>"},
    // A cut documentation page: a cell placed at its top, with a
    // background, whose first paragraph is empty, holds a table whose last
    // row the reader makes of a stray <tr>, its cell placed at no place of
    // its own; written in order, it takes the outer cell's, which is the
    // same: a cell's content is at its top but where it is centred or at
    // its bottom.
    {"a table in a cell at its top, its last row read from a stray <tr>",
     "<html><body><td valign=\"top\" bgcolor=\"#8b7765\"><table><tr><td>Bread 1.20<tr></body></html>"},
};

class RichTextWrite : public ::testing::TestWithParam<Case> {};

// Written and read back, the file shows what the document showed: the same
// pages and the same running line, and nothing is told lost.
TEST_P(RichTextWrite, ReadBackItShowsWhatItShowed)
{
    QTemporaryDir dir;
    ZoneTextDocument doc;
    ASSERT_TRUE(read(GetParam().bytes, doc, dir.path()));
    const Shown before = shown(doc);
    ASSERT_GT(before.paged.pageCount, 0);
    const QByteArray written = ZoneRichTextBytes(doc);
    ZoneTextDocument back;
    ASSERT_TRUE(read(written, back, dir.path()));
    const Shown after = shown(back);
    EXPECT_EQ(after.paged.pageCount, before.paged.pageCount);
    EXPECT_TRUE(after.paged.records == before.paged.records);
    EXPECT_EQ(after.line.pageCount, before.line.pageCount);
    EXPECT_TRUE(after.line.records == before.line.records);
    EXPECT_EQ(after.scroll.pageCount, before.scroll.pageCount);
    EXPECT_TRUE(after.scroll.records == before.scroll.records);
    EXPECT_EQ(WriteZoneRichText(doc).lost, 0u) << RichTextAspectNames(WriteZoneRichText(doc).lost).join(", ").toStdString();
}

INSTANTIATE_TEST_SUITE_P(Files, RichTextWrite, ::testing::ValuesIn(kKept),
                         [](const ::testing::TestParamInfo<Case>& info) {
                             std::string name;
                             for (const char* c = info.param.what; *c; ++c)
                                 name += std::isalnum(static_cast<unsigned char>(*c)) ? *c : '_';
                             return name;
                         });

// Files that real programs wrote, opened in the editor, a letter typed at
// the end and written back as the editor writes an edited text: the editor
// has nothing to ask (nothing is told lost), and the written file sends, in
// pages, a running line and a scroll on zones of two sizes, what the edited
// text sends. A list item without a mark keeps none (a bullet came before
// it, a number ahead of the one its text carries); a picture in a run of 36
// points stays in it.
const char* const kNumberedExport =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
    "<!DOCTYPE html PUBLIC \"-//W3C//DTD XHTML 1.1//EN\" \"http://www.w3.org/TR/xhtml11/DTD/xhtml11.dtd\">"
    "<html xmlns=\"http://www.w3.org/1999/xhtml\" lang=\"ru-RU\"><head>"
    "<meta http-equiv=\"Content-Type\" content=\"application/xhtml+xml; charset=utf-8\"/><style>\n"
    "    ol, ul { margin:0; padding:0;}\n"
    "    li { list-style: none; margin:0; padding:0;}\n"
    "    .P1 { color:#1f3d7a; font-size:14pt; margin-bottom:0.1in; margin-top:0in; font-family:'DejaVu Serif'; }\n"
    "    .T1 { color:#c00000; font-weight:bold; }\n"
    "</style></head><body dir=\"ltr\">"
    "<ol><li><p class=\"P1\" style=\"margin-left:0.75cm;\"><span style=\"display:block;float:left;min-width:0.5cm;\">1.</span>"
    "\xd0\x94\xd0\xbe\xd0\xb1\xd1\x80\xd0\xbe \xd0\xbf\xd0\xbe\xd0\xb6\xd0\xb0\xd0\xbb\xd0\xbe\xd0\xb2\xd0\xb0\xd1\x82\xd1\x8c<span/> </p></li>"
    "<li><p class=\"P1\" style=\"margin-left:0.75cm;\"><span style=\"display:block;float:left;min-width:0.5cm;\">2.</span>"
    "\xd0\xa5\xd0\xbb\xd0\xb5\xd0\xb1 <span class=\"T1\">1.20</span><span/> </p></li></ol>"
    "<p class=\"P1\">\xd0\x9c\xd0\xbe\xd0\xbb\xd0\xbe\xd0\xba\xd0\xbe 0.90</p></body></html>";

struct Export {
    const char* what;
    QByteArray bytes;
    const char* picture = nullptr; // a picture of 32 x 32 the file names, written beside it
};
const Export kExports[] = {
    {"a list item without a mark",
     "<html><body><ul><li style=\"list-style-type:none\">Bread 1.20</li><li>Milk 0.90</li></ul></body></html>"},
    {"a sheet that takes the marks of list items numbered by hand",
     "<html><head><style>li { list-style: none; }</style></head><body><ol>"
     "<li><p>1. \xd0\x94\xd0\xbe\xd0\xb1\xd1\x80\xd0\xbe \xd0\xbf\xd0\xbe\xd0\xb6\xd0\xb0\xd0\xbb\xd0\xbe\xd0\xb2\xd0\xb0\xd1\x82\xd1\x8c</p></li>"
     "<li><p>2. \xd0\xa5\xd0\xbb\xd0\xb5\xd0\xb1 1.20</p></li></ol></body></html>"},
    {"a word processor's XHTML export of a list numbered in its text", kNumberedExport},
    {"a picture as the background of the page, a table and a cell",
     "<html><body style=\"background-image:url(cup32.png)\"><p>Bread 1.20</p><table background=\"cup32.png\"><tr>"
     "<td>Milk</td><td style=\"background-image:url(cup32.png)\">0.90</td></tr></table></body></html>",
     "cup32.png"},
    {"a picture in a run of 36 points, with the sheet of a word processor's export",
     "<html><head><style>p { line-height: 115%; margin-bottom: 0.1in }</style></head><body>"
     "<p><font size=\"7\" style=\"font-size: 36pt\">\xce\xa6\xcf\x81\xce\xad\xcf\x83\xce\xba\xce\xbf "
     "\xcf\x88\xcf\x89\xce\xbc\xce\xaf <img src=\"cup32.png\" width=\"32\" height=\"32\"/> "
     "<u>\xce\xba\xce\xac\xce\xb8\xce\xb5 \xce\xbc\xce\xad\xcf\x81\xce\xb1</u></font></p></body></html>",
     "cup32.png"},
};

// A picture of lit colours with a black edge, as a word processor saves one beside its export.
bool writePicture(const QString& path)
{
    QImage image(32, 32, QImage::Format_RGB32);
    image.fill(qRgb(255, 255, 0));
    for (int i = 0; i < 32; ++i)
        for (const QPoint p : {QPoint(i, 0), QPoint(i, 31), QPoint(0, i), QPoint(31, i)})
            image.setPixel(p, qRgb(0, 0, 0));
    return image.save(path);
}

TEST(RichTextWrite, ExportsEditedAndWrittenSendWhatTheEditedTextSends)
{
    for (const Export& file : kExports) {
        QTemporaryDir dir;
        if (file.picture) {
            ASSERT_TRUE(writePicture(dir.filePath(QString::fromLatin1(file.picture))));
        }
        ZoneTextDocument edited;
        ASSERT_TRUE(read(file.bytes, edited, dir.path())) << file.what;
        QTextCursor end(&edited);
        end.movePosition(QTextCursor::End);
        end.insertText(QStringLiteral("!"));
        const ZoneRichTextWrite written = WriteZoneRichText(edited);
        EXPECT_EQ(written.lost, 0u) << file.what << ": " << RichTextAspectNames(written.lost).join(", ").toStdString();
        ZoneTextDocument back;
        ASSERT_TRUE(read(written.bytes, back, dir.path())) << file.what;
        EXPECT_EQ(back.toPlainText(), edited.toPlainText()) << file.what;
        for (const QSize zone : {QSize(64, 16), QSize(96, 48)}) {
            const Shown before = shown(edited, zone), after = shown(back, zone);
            EXPECT_EQ(after.paged.pageCount, before.paged.pageCount) << file.what << " " << zone.width();
            EXPECT_TRUE(after == before) << file.what << " " << zone.width();
        }
    }
}

// Two runs given one colour and size by the editor hold alike properties,
// but as two formats where the reader had set them in other orders: the
// layout sets them as two runs (here, only the circle's line is as high as
// its face makes it). Written, they read back as two runs still, nothing is
// told lost, and the text sends what the edited text sends.
TEST(RichTextWrite, RunsMadeAlikeByAnEditStayTwoRuns)
{
    QTemporaryDir dir;
    ZoneTextDocument edited;
    ASSERT_TRUE(read("<html><body><p><span style=\"font-size:9pt\"><span style=\"color:#ff0000\">Open today until "
                     "eight</span></span><span style=\"color:#0000ff\"><span style=\"font-size:14pt\"> x\xe2\x83\x9d"
                     "</span></span></p></body></html>",
                     edited, dir.path()));
    QTextCursor all(&edited);
    all.select(QTextCursor::Document);
    QTextCharFormat f;
    f.setForeground(QColor(0, 255, 0));
    f.setFontPointSize(12);
    all.mergeCharFormat(f);
    QList<int> formats;
    for (QTextBlock::iterator it = edited.begin().begin(); !it.atEnd(); ++it)
        formats.append(it.fragment().charFormatIndex());
    ASSERT_EQ(formats.size(), 2);
    ASSERT_NE(formats[0], formats[1]);
    ASSERT_EQ(edited.begin().begin().fragment().charFormat().properties(),
              (--edited.begin().end()).fragment().charFormat().properties());
    const ZoneRichTextWrite written = WriteZoneRichText(edited);
    EXPECT_EQ(written.lost, 0u) << RichTextAspectNames(written.lost).join(", ").toStdString();
    ZoneTextDocument back;
    ASSERT_TRUE(read(written.bytes, back, dir.path()));
    int runs = 0;
    for (QTextBlock::iterator it = back.begin().begin(); !it.atEnd(); ++it)
        ++runs;
    EXPECT_EQ(runs, 2);
    EXPECT_TRUE(shown(back) == shown(edited));
}

// A line begun at the start of a cell with a background (Enter typed
// before its letters) leaves the cell's first paragraph empty, with the
// paragraph formats of the cell's element and no background of its own.
// Written, it reads back as a paragraph of its own, before the letters and
// in its formats, whether or not other cells follow it, and the text sends
// what the edited text sends. The paragraph after it, which has no
// background of its own, keeps none (the reader would give it the cell's),
// and nothing is told lost.
TEST(RichTextWrite, ALineBegunAtTheStartOfACellWithABackgroundKeepsItsParagraph)
{
    for (const int column : {0, 1}) {
        QTemporaryDir dir;
        ZoneTextDocument edited;
        ASSERT_TRUE(read("<html><head><style>td { line-height:140%; margin-bottom:9px; background-color:#ffff00 }"
                         "</style></head><body><table border=\"1\"><tr><td>Bread</td><td>1.20</td></tr></table>"
                         "<p>after</p></body></html>",
                         edited, dir.path()));
        QTextTable* table = QTextCursor(&edited).currentTable();
        for (QTextFrame* f : edited.rootFrame()->childFrames())
            table = table ? table : qobject_cast<QTextTable*>(f);
        ASSERT_NE(table, nullptr);
        QTextCursor start = table->cellAt(0, column).firstCursorPosition();
        start.insertBlock();
        ASSERT_EQ(start.block().previous().length(), 1);
        const ZoneRichTextWrite written = WriteZoneRichText(edited);
        EXPECT_EQ(written.lost, 0u)
            << column << ": " << RichTextAspectNames(written.lost).join(", ").toStdString();
        ZoneTextDocument back;
        ASSERT_TRUE(read(written.bytes, back, dir.path()));
        EXPECT_EQ(back.toPlainText(), edited.toPlainText()) << column;
        EXPECT_TRUE(shown(back, QSize(96, 48)) == shown(edited, QSize(96, 48))) << column;
    }
}

// What our rich text has no markup for shows otherwise once written: it is
// found, and named for the operator. (The reader makes the paragraph after
// a table itself, with no formats of its own, unless a paragraph element
// is still open when the table ends, which a cell ending in letters never
// leaves; no markup draws letters in outline or stretched.)
TEST(RichTextLosses, WhatCannotBeWrittenIsFoundAndNamed)
{
    auto afterTable = [](QTextDocument& d) {
        QTextCursor c(&d);
        while (!c.currentTable() && c.movePosition(QTextCursor::NextBlock)) {
        }
        ASSERT_NE(c.currentTable(), nullptr);
        c.setPosition(c.currentTable()->lastPosition() + 1);
        c.insertText(QStringLiteral("Fresh"));
        QTextBlockFormat centred;
        centred.setAlignment(Qt::AlignHCenter);
        c.mergeBlockFormat(centred);
    };
    auto letters = [](const std::function<void(QTextCharFormat&)>& set) {
        return [set](QTextDocument& d) {
            QTextCursor c(&d);
            c.select(QTextCursor::Document);
            QTextCharFormat f;
            set(f);
            c.mergeCharFormat(f);
        };
    };
    const struct {
        const char* what;
        QByteArray html;
        std::function<void(QTextDocument&)> edit;
        RichTextAspects lost;
        const char* named;
    } cases[] = {
        {"a line typed and centred right after a table",
         "<html><body><table border=\"1\"><tr><td>Apples 1.20</td></tr></table><p>Open daily</p></body></html>",
         afterTable, RichTextParagraphs, "paragraph spacing, indents, alignment and line breaks"},
        {"letters drawn in outline", "<html><body><p style=\"font-size:20pt\">Outlined</p></body></html>",
         letters([](QTextCharFormat& f) { f.setTextOutline(QPen(QColor(0, 255, 0), 2)); }), RichTextColors, "colors"},
        {"letters stretched", "<html><body><p>Wide letters</p></body></html>",
         letters([](QTextCharFormat& f) { f.setFontStretch(200); }), RichTextFonts, "fonts, sizes and styles"},
    };
    for (const auto& c : cases) {
        QTemporaryDir dir;
        ZoneTextDocument doc;
        ASSERT_TRUE(read(c.html, doc, dir.path())) << c.what;
        c.edit(doc);
        const ZoneRichTextWrite written = WriteZoneRichText(doc);
        EXPECT_EQ(written.lost, c.lost) << c.what;
        EXPECT_EQ(RichTextAspectNames(written.lost), QStringList{QString::fromLatin1(c.named)}) << c.what;
        ZoneTextDocument back;
        ASSERT_TRUE(read(written.bytes, back, dir.path())) << c.what;
        EXPECT_FALSE(shown(back) == shown(doc)) << c.what;
    }
}

// The comparison sees an edit that is undone as no change, and each real
// change as the kind of change it is.
TEST(RichTextLosses, AnUndoneEditIsNoChangeAndARealOneIsSeen)
{
    QTemporaryDir dir;
    const QByteArray file = kWordProcessorExport;
    ZoneTextDocument asRead;
    ASSERT_TRUE(read(file, asRead, dir.path()));
    auto edited = [&](const std::function<void(QTextDocument&, QTextCursor&)>& edit) {
        auto doc = std::make_unique<ZoneTextDocument>();
        read(file, *doc, dir.path());
        QTextCursor c(doc.get());
        c.movePosition(QTextCursor::End);
        edit(*doc, c);
        return RichTextDifferences(asRead, *doc);
    };
    // A letter typed and deleted, a word made bold and plain again.
    EXPECT_EQ(edited([](QTextDocument&, QTextCursor& c) {
                  c.insertText(QStringLiteral("x"));
                  c.deletePreviousChar();
                  c.movePosition(QTextCursor::StartOfBlock);
                  c.movePosition(QTextCursor::NextWord, QTextCursor::KeepAnchor);
                  QTextCharFormat bold;
                  bold.setFontWeight(QFont::Bold);
                  c.mergeCharFormat(bold);
                  bold.setFontWeight(QFont::Normal);
                  c.mergeCharFormat(bold);
              }),
              0u);
    const struct {
        const char* what;
        std::function<void(QTextDocument&, QTextCursor&)> edit;
        RichTextAspects seen;
    } changes[] = {
        {"a letter", [](QTextDocument&, QTextCursor& c) { c.insertText(QStringLiteral("!")); }, RichTextText},
        {"a paragraph", [](QTextDocument&, QTextCursor& c) { c.insertBlock(); }, RichTextText},
        {"letter spacing",
         [](QTextDocument&, QTextCursor& c) {
             c.movePosition(QTextCursor::StartOfBlock, QTextCursor::KeepAnchor);
             QTextCharFormat f;
             f.setFontLetterSpacingType(QFont::AbsoluteSpacing);
             f.setFontLetterSpacing(4);
             c.mergeCharFormat(f);
         },
         RichTextSpacing},
        {"a size",
         [](QTextDocument&, QTextCursor& c) {
             c.movePosition(QTextCursor::StartOfBlock, QTextCursor::KeepAnchor);
             QTextCharFormat f;
             f.setFontPointSize(40);
             c.mergeCharFormat(f);
         },
         RichTextFonts},
        {"a colour",
         [](QTextDocument&, QTextCursor& c) {
             c.movePosition(QTextCursor::StartOfBlock, QTextCursor::KeepAnchor);
             QTextCharFormat f;
             f.setForeground(QColor(0, 0, 255));
             c.mergeCharFormat(f);
         },
         RichTextColors},
        {"an alignment",
         [](QTextDocument&, QTextCursor& c) {
             QTextBlockFormat f;
             f.setAlignment(Qt::AlignHCenter);
             c.mergeBlockFormat(f);
         },
         RichTextParagraphs},
        {"the vertical placement", [](QTextDocument& d, QTextCursor&) { SetDocumentVShift(d, 2); }, RichTextParagraphs},
        {"a list item's indent",
         [](QTextDocument& d, QTextCursor&) {
             for (QTextBlock b = d.begin(); b.isValid(); b = b.next())
                 if (QTextList* list = b.textList()) {
                     QTextListFormat f = list->format();
                     f.setIndent(f.indent() + 2);
                     list->setFormat(f);
                     return;
                 }
         },
         RichTextLists},
        {"a cell's padding",
         [](QTextDocument& d, QTextCursor&) {
             QTextCursor in(&d);
             while (!in.currentTable() && in.movePosition(QTextCursor::NextBlock)) {
             }
             ASSERT_NE(in.currentTable(), nullptr);
             QTextTableCell cell = in.currentTable()->cellAt(0, 0);
             QTextTableCellFormat f = cell.format().toTableCellFormat();
             f.setLeftPadding(f.leftPadding() + 9);
             cell.setFormat(f);
         },
         RichTextTables},
    };
    for (const auto& change : changes)
        EXPECT_EQ(edited(change.edit), change.seen) << change.what;
}

// The comparison follows what is drawn: an edit of what places nothing (the
// vertical part of a table's alignment, the alignment or direction of a
// paragraph or rule without letters) or paints nothing (the name of a
// background's picture on letters without it, a background of a picture
// clear all over) is no change and sends the same pages; one of what does
// (the face of the empty line after a line break that ends a paragraph, a
// table's place in its line) sends other pages and is seen as what it is.
// So for paragraphs' margins: only the room between two paragraphs draws.
TEST(RichTextLosses, TheComparisonSeesWhatIsDrawn)
{
    QTemporaryDir dir;
    auto firstTable = [](QTextDocument& d) {
        QTextCursor c(&d);
        while (!c.currentTable() && c.movePosition(QTextCursor::NextBlock)) {
        }
        return c.currentTable();
    };
    auto alignTable = [&](Qt::Alignment a) {
        return [&, a](QTextDocument& d) {
            QTextTable* table = firstTable(d);
            ASSERT_NE(table, nullptr);
            QTextTableFormat f = table->format();
            f.setAlignment(a);
            table->setFormat(f);
        };
    };
    // Paragraph `number`'s format merged with `f`.
    auto mergeBlock = [](int number, const QTextBlockFormat& f) {
        return [number, f](QTextDocument& d) { QTextCursor(d.findBlockByNumber(number)).mergeBlockFormat(f); };
    };
    auto alignBlock = [&](int number, Qt::Alignment a) {
        QTextBlockFormat f;
        f.setAlignment(a);
        return mergeBlock(number, f);
    };
    auto directBlock = [&](int number, Qt::LayoutDirection direction) {
        QTextBlockFormat f;
        f.setLayoutDirection(direction);
        return mergeBlock(number, f);
    };
    // The letter format of the first paragraph's end, in a size of points.
    auto firstParagraphFace = [](qreal points) {
        return [points](QTextDocument& d) {
            QTextCursor c(d.begin());
            QTextCharFormat f;
            f.setFontPointSize(points);
            c.mergeBlockCharFormat(f);
        };
    };
    auto sameFormat = [](QTextDocument& d) {
        QTextCursor c(&d);
        c.select(QTextCursor::Document);
        c.setCharFormat(QTextCharFormat());
    };
    const QByteArray centredTable =
        "<html><body><center><table border=\"1\"><tr><td>cell</td></tr></table></center></body></html>";
    // The first cell's place for its content (a cell's own format; its
    // letters keep theirs).
    auto placeCell = [&](QTextCharFormat::VerticalAlignment place) {
        return [&, place](QTextDocument& d) {
            QTextTable* table = firstTable(d);
            ASSERT_NE(table, nullptr);
            QTextTableCell cell = table->cellAt(0, 0);
            QTextCharFormat f = cell.format();
            f.setVerticalAlignment(place);
            cell.setFormat(f);
        };
    };
    // Paragraph margins, merged into paragraph `number` (or the paragraph
    // right after the first table).
    auto margins = [](int number, qreal top, qreal bottom) {
        return [=](QTextDocument& d) {
            QTextBlockFormat f;
            if (top >= 0)
                f.setTopMargin(top);
            if (bottom >= 0)
                f.setBottomMargin(bottom);
            QTextCursor c(d.findBlockByNumber(number));
            if (number < 0) {
                QTextCursor t(&d);
                while (!t.currentTable() && t.movePosition(QTextCursor::NextBlock)) {
                }
                ASSERT_NE(t.currentTable(), nullptr);
                c.setPosition(t.currentTable()->lastPosition() + 1);
            }
            c.mergeBlockFormat(f);
        };
    };
    // The background of the paragraph of the first table's first cell set
    // to `colour`, or taken away (the reader gives it its cell's colour).
    auto cellParagraphBackground = [&](const std::optional<QColor>& colour) {
        return [&, colour](QTextDocument& d) {
            QTextTable* table = firstTable(d);
            ASSERT_NE(table, nullptr);
            QTextCursor c = table->cellAt(0, 0).firstCursorPosition();
            while (c.block().text().isEmpty() && c.movePosition(QTextCursor::NextBlock)) {
            }
            QTextBlockFormat f = c.blockFormat();
            if (colour)
                f.setBackground(*colour);
            else
                f.clearBackground();
            c.setBlockFormat(f);
        };
    };
    const QByteArray litCell =
        "<html><body><table border=\"1\"><tr><td bgcolor=\"#fffacd\"><p>Offers 1.20</p></td></tr></table></body></html>";
    const QByteArray litCellOutdented = "<html><body><table border=\"1\"><tr><td bgcolor=\"#fffacd\">"
                                        "<p style=\"text-indent:-30px\">Offers 1.20</p></td></tr></table></body></html>";
    const QByteArray twoParagraphs = "<html><body><p>Bread 1.20</p><p>Milk 0.90</p></body></html>";
    const QByteArray afterATable =
        "<html><body><table border=\"1\"><tr><td>cell</td></tr></table>Thanks 1.20</body></html>";
    const QByteArray tallRow =
        "<html><body><table border=\"1\"><tr><td>x</td><td>a<br />b<br />c</td></tr></table></body></html>";
    const struct {
        const char* what;
        QByteArray html;
        std::function<void(QTextDocument&)> edit;
        RichTextAspects seen;
    } cases[] = {
        // A cell's content is placed at its top but where it is centred or
        // at its bottom.
        {"a cell placed at its top", tallRow, placeCell(QTextCharFormat::AlignTop), 0},
        {"a cell placed at its baseline", tallRow, placeCell(QTextCharFormat::AlignBaseline), 0},
        {"a cell centred", tallRow, placeCell(QTextCharFormat::AlignMiddle), RichTextFonts},
        {"a cell placed at its bottom", tallRow, placeCell(QTextCharFormat::AlignBottom), RichTextFonts},
        {"the vertical part of a table's alignment", centredTable, alignTable(Qt::AlignHCenter), 0},
        // Room is set only between two paragraphs of a frame, the larger of
        // the one's bottom margin and the next one's top margin.
        {"the top margin of the paragraph right after a table", afterATable, margins(-1, 20, -1), 0},
        {"the top margin of the first paragraph", twoParagraphs, margins(0, 30, -1), 0},
        {"the bottom margin of the last paragraph", twoParagraphs, margins(1, -1, 30), 0},
        {"a bottom margin under the top margin of the paragraph after it", twoParagraphs, margins(0, -1, 6), 0},
        {"the room between two paragraphs", twoParagraphs, margins(0, -1, 30), RichTextParagraphs},
        {"the room between two paragraphs, set by the second", twoParagraphs, margins(1, 30, -1),
         RichTextParagraphs},
        {"a table's place in its line", centredTable, alignTable(Qt::AlignRight), RichTextTables},
        // A paragraph background of its cell's own colour paints nothing
        // the cell does not, unless the paragraph's lines may leave the cell.
        {"a paragraph in a cell without the background of its cell's colour", litCell,
         cellParagraphBackground(std::nullopt), 0},
        {"a paragraph in a cell with a background of another colour", litCell,
         cellParagraphBackground(QColor(0xff, 0, 0)), RichTextColors},
        {"a paragraph in a cell without the background of its cell's colour, its first line out of the cell",
         litCellOutdented, cellParagraphBackground(std::nullopt), RichTextColors},
        {"the alignment of a paragraph without letters",
         "<html><body><p>a</p><p style=\"-qt-paragraph-type:empty\"><br /></p><p>b</p></body></html>",
         alignBlock(1, Qt::AlignRight | Qt::AlignAbsolute), 0},
        {"the alignment of a rule", "<html><body><p>a</p><hr width=\"50%\" /><p>b</p></body></html>",
         alignBlock(1, Qt::AlignHCenter), 0},
        {"the direction of a rule", "<html><body><p>a</p><hr width=\"50%\" /><p>b</p></body></html>",
         directBlock(1, Qt::RightToLeft), 0},
        {"the direction of a paragraph without letters",
         "<html><body><p>a</p><p style=\"-qt-paragraph-type:empty; text-indent:20px\"><br /></p><p>b</p></body></html>",
         directBlock(1, Qt::RightToLeft), 0},
        {"the direction of a paragraph of letters",
         "<html><body><p>a</p><p style=\"text-indent:20px\">b</p></body></html>", directBlock(1, Qt::RightToLeft),
         RichTextParagraphs},
        {"a background of a picture clear all over, as a missing one is read",
         "<html><body><p>Bread 1.20</p></body></html>",
         [&](QTextDocument& d) {
             QImage clear(1, 1, QImage::Format_ARGB32_Premultiplied);
             clear.fill(Qt::transparent);
             QTextBlockFormat f;
             f.setBackground(QBrush(clear));
             mergeBlock(0, f)(d);
         },
         0},
        {"the name of a background's picture on letters without it",
         "<html><body><p>Bread 1.20</p></body></html>",
         [](QTextDocument& d) {
             QTextCursor c(&d);
             c.select(QTextCursor::Document);
             QTextCharFormat f;
             f.setProperty(QTextFormat::BackgroundImageUrl, QStringLiteral("gone.png"));
             c.mergeCharFormat(f);
         },
         0},
        {"the face of the line after a line break that ends a paragraph",
         "<html><body><p>Large<br /></p><p>next</p></body></html>",
         firstParagraphFace(30), RichTextFonts},
        {"the face of a paragraph whose line break begins a line",
         "<html><body><p style=\"font-size:6pt\">Small<br /><br />print</p></body></html>",
         firstParagraphFace(12), RichTextFonts},
        // A line break after letters stays on their line: no line begins
        // with it, and the paragraph's own face sets no line's height. After
        // a tab (or a blank) the line may wrap right before it.
        {"the face of a paragraph whose line break follows letters",
         "<html><body><p style=\"font-size:6pt\">Small<br />print</p></body></html>",
         firstParagraphFace(30), 0},
        {"the face of a paragraph whose line break follows a tab the line wraps after",
         "<html><body><p style=\"font-size:6pt; white-space:pre-wrap\">W\t<br />print</p></body></html>",
         firstParagraphFace(30), RichTextFonts},
        // Runs of letters that draw alike, set as one run: where a face
        // of one sets its lines higher, they show otherwise.
        {"letters in the text's own face joined to letters that set a line higher",
         "<html><body><p><span style=\"font-family:'Tahoma'\">Open today until eight</span> x\xe2\x83\x9d</p>"
         "</body></html>",
         sameFormat, RichTextFonts},
        {"letters in the text's own face joined to letters of the same height",
         "<html><body><p><span style=\"font-family:'Tahoma'\">Open today</span> until eight</p></body></html>",
         sameFormat, 0},
    };
    for (const auto& change : cases) {
        ZoneTextDocument asRead, edited;
        ASSERT_TRUE(read(change.html, asRead, dir.path())) << change.what;
        ASSERT_TRUE(read(change.html, edited, dir.path())) << change.what;
        change.edit(edited);
        EXPECT_EQ(RichTextDifferences(asRead, edited), change.seen) << change.what;
        EXPECT_EQ(shown(edited) == shown(asRead), change.seen == 0) << change.what;
    }
}

// Over ordinary files of every kind a zone shows: where writing a file and
// reading it back is told to lose nothing, it shows what it showed. The
// check is sound wherever it says so.
TEST(RichTextLosses, WhereNothingIsToldLostNothingIsLost)
{
    QTemporaryDir dir;
    int checked = 0;
    for (uint64_t index = 0; checked < 120 && index < 400; ++index) {
        const test::OrdinaryZoneFile file = test::MakeOrdinaryZoneFile(20240611, index, dir.path());
        if (file.fileStyle != FileStyleTxtf && file.fileStyle != FileStyleTxts)
            continue;
        ASSERT_TRUE(test::WriteOrdinaryZoneFile(file, dir.path()));
        ZoneTextDocument doc;
        if (!read(file.bytes, doc, dir.path()))
            continue;
        ++checked;
        const ZoneRichTextWrite written = WriteZoneRichText(doc);
        if (written.lost)
            continue;
        ZoneTextDocument back;
        ASSERT_TRUE(read(written.bytes, back, dir.path())) << file.fileName.toStdString();
        const Shown before = shown(doc), after = shown(back);
        EXPECT_TRUE(after.paged.records == before.paged.records) << file.fileName.toStdString();
        EXPECT_TRUE(after.line.records == before.line.records) << file.fileName.toStdString();
    }
    EXPECT_EQ(checked, 120);
}

} // namespace

// Letters so small that Qt finds no face for them (laid out as written where
// they are few) are set in no face: runs of them split otherwise in two
// texts are compared by how they are set without asking that face its name.
TEST(RichTextWrite, RunsOfLettersInNoFaceAreCompared)
{
    QTextDocument a, b;
    a.setHtml(QStringLiteral("<p>Bread <span style=\"font-size:0.2pt\">3,20 each</span> daily</p>"));
    b.setHtml(QStringLiteral("<p>Bread <span style=\"font-size:0.2pt\">3,20 </span><a name=\"price\" "
                             "style=\"font-size:0.2pt\">each</a> daily</p>"));
    EXPECT_EQ(RichTextDifferences(a, b) & (RichTextText | RichTextFonts), 0u);
}
