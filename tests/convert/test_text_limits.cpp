// Damaged and hostile text files cannot hang the program: every size a file
// gives the text layout is held to a sane range, so importing and laying out
// any file (RTF or our rich text) takes a bounded time, in the preview and in
// every rendering of the conversion.
#include "convert/LayoutLimits.h"
#include "convert/RtfImport.h"
#include "convert/TextRender.h"
#include "convert/ZoneText.h"
#include "model/FileUtil.h"

#include "support/ConvertFixtures.h"

#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextTable>

#include <gtest/gtest.h>

#include <random>

using namespace kestrova;

namespace {

const auto* const kEnv =
    ::testing::AddGlobalTestEnvironment(new test::GuiAppEnvironment("test_text_limits", /*deleteAtEnd=*/true));

// Far more than any layout of a few lines needs, even on a busy machine; a
// hostile file used to take minutes.
constexpr qint64 kBoundMs = 5000;

const PlaneFormat kOne{1, 1, 8, 0};

// Lays the document out in every way a zone shows text; the longest one's time.
qint64 slowestLayout(QTextDocument& doc, int w, int h)
{
    qint64 slowest = 0;
    QElapsedTimer t;
    auto measure = [&](auto&& fn) {
        t.restart();
        fn();
        slowest = std::max(slowest, t.elapsed());
    };
    measure([&] { RenderTextPreview(doc, w, h, 1, 1); });
    measure([&] { RenderPagedText(doc, w, h, 0, kOne); });
    measure([&] { RenderSingleLineText(doc, w, h, 0, kOne); });
    measure([&] { RenderScrollingText(doc, w, h, 0, kOne); });
    return slowest;
}

// Every block and character format keeps to the limits.
void expectWithinLimits(const QTextDocument& doc, const std::string& what)
{
    for (QTextBlock b = doc.begin(); b.isValid(); b = b.next()) {
        const QTextBlockFormat f = b.blockFormat();
        for (double v : {f.topMargin(), f.bottomMargin(), std::abs(f.leftMargin()), std::abs(f.rightMargin()),
                         std::abs(f.textIndent())})
            EXPECT_LE(v, kMaxLayoutSpacingPx) << what;
        for (auto it = b.begin(); !it.atEnd(); ++it) {
            const QTextCharFormat c = it.fragment().charFormat();
            if (c.hasProperty(QTextFormat::FontPointSize)) {
                EXPECT_LE(c.fontPointSize(), kMaxFontPoints) << what;
            }
        }
    }
}

} // namespace

TEST(TextLimits, HostileSizesInRtfAreHeldToASaneRange)
{
    const char* cases[] = {
        "{\\rtf1 \\sa255555555 a\\par b}",
        "{\\rtf1 \\sb255555555 a\\par b}",
        "{\\rtf1 \\li255555555 abc def\\par b}",
        "{\\rtf1 \\ri255555555\\fi-255555555 abc def\\par b}",
        "{\\rtf1 \\fs99999999 abc\\par b}",
        "{\\rtf1 \\sa2147483647\\sb-2147483648\\li-99999999999999 a\\par\\par\\par b}",
    };
    for (const char* rtf : cases) {
        QTextDocument doc;
        PrepareZoneDocument(doc);
        QElapsedTimer t;
        t.start();
        ASSERT_TRUE(ImportRtf(QByteArray(rtf), doc));
        EXPECT_LT(t.elapsed(), kBoundMs) << rtf;
        expectWithinLimits(doc, rtf);
        EXPECT_LT(slowestLayout(doc, 64, 16), kBoundMs) << rtf;
    }
    // What a sign can show still comes through as written.
    QTextDocument doc;
    ASSERT_TRUE(ImportRtf("{\\rtf1 \\sb300\\sa150\\li450\\fi-150\\fs72 a\\par b}", doc));
    const QTextBlockFormat f = doc.begin().blockFormat();
    EXPECT_DOUBLE_EQ(f.topMargin(), 20);
    EXPECT_DOUBLE_EQ(f.bottomMargin(), 10);
    EXPECT_DOUBLE_EQ(f.leftMargin(), 30);
    EXPECT_DOUBLE_EQ(f.textIndent(), -10);
    EXPECT_DOUBLE_EQ(doc.begin().begin().fragment().charFormat().fontPointSize(), 36);
}

TEST(TextLimits, HostileSizesInOurRichTextAreHeldToASaneRange)
{
    QTemporaryDir dir;
    const char* cases[] = {
        "<p style=\"margin-top:99999999px\">a</p><p style=\"margin-bottom:99999999px\">b</p><p>c</p>",
        "<p>a</p><p style=\"margin-top:17000000px\">b</p>", // laid out for minutes before
        "<p style=\"margin-left:99999999px; text-indent:-99999999px\">a b c</p>",
        "<p><span style=\"font-size:99999999pt\">a</span><span style=\"font-size:99999999px\">b</span></p>",
        "<p style=\"line-height:99999999px\">a</p><p style=\"line-height:9999999%\">b</p>",
        "<table cellpadding=\"99999999\" cellspacing=\"99999999\" border=\"99999999\" width=\"99999999\">"
        "<tr><td width=\"99999999\">a</td></tr></table>",
        "<p><span style=\"letter-spacing:99999999px; word-spacing:99999999px\">a b c</span></p>",
    };
    int n = 0;
    for (const char* html : cases) {
        const QString path = dir.filePath(QStringLiteral("hostile%1.txtf").arg(n++));
        ASSERT_TRUE(writeFileAtomic(path, QByteArray("<html><body>") + html + "</body></html>"));
        QTextDocument doc;
        QElapsedTimer t;
        t.start();
        ASSERT_TRUE(LoadZoneTextDocument(doc, path, FileStyleTxtf));
        EXPECT_LT(t.elapsed(), kBoundMs) << html;
        expectWithinLimits(doc, html);
        for (QTextFrame* frame : doc.rootFrame()->childFrames()) {
            const QTextFrameFormat f = frame->frameFormat();
            EXPECT_LE(f.border(), kMaxLayoutSpacingPx) << html;
            EXPECT_LE(f.padding(), kMaxLayoutSpacingPx) << html;
            if (auto* table = qobject_cast<QTextTable*>(frame)) {
                EXPECT_LE(table->format().cellPadding(), kMaxLayoutSpacingPx) << html;
            }
        }
        EXPECT_LT(slowestLayout(doc, 64, 16), kBoundMs) << html;
    }
}

// Random and damaged RTF: words with sizes of every magnitude, cut files,
// stray bytes and braces. Each import and each layout ends in bounded time.
TEST(TextLimits, RandomAndDamagedRtfIsImportedAndLaidOutInBoundedTime)
{
    std::mt19937 random(0x5eed2024u);
    auto between = [&random](int a, int b) { return std::uniform_int_distribution<int>(a, b)(random); };
    const char* words[] = {"sa", "sb", "li", "ri", "fi", "fs", "sl", "slmult", "paperw", "paperh", "margl",
                           "margr", "margt", "margb", "expnd", "up", "dn", "cf", "cb", "f", "par", "page",
                           "line", "tab", "pard", "plain", "b", "i", "ul", "u", "uc", "bin", "qc", "qj"};
    const char* magnitudes[] = {"0", "1", "-1", "240", "1440", "32767", "65536", "255555555", "2147483647",
                                "-2147483648", "99999999999999999999", ""};
    const QByteArray seed = "{\\rtf1\\ansi\\ansicpg936\\deff0{\\fonttbl{\\f0\\fcharset134 Tahoma;}}"
                            "{\\colortbl;\\red255\\green0\\blue0;}\\f0\\fs24\\cf1 First line\\par Second\\par}";
    qint64 slowest = 0;
    for (int run = 0; run < 300; ++run) {
        QByteArray rtf = seed;
        const int edits = between(1, 12);
        for (int e = 0; e < edits; ++e) {
            const int at = between(5, int(rtf.size()));
            switch (between(0, 5)) {
            case 0:
            case 1:
            case 2: // a control word with a size of any magnitude
                rtf.insert(at, QByteArray("\\") + words[between(0, int(std::size(words)) - 1)]
                                   + magnitudes[between(0, int(std::size(magnitudes)) - 1)] + " x");
                break;
            case 3: // stray bytes
                for (int k = between(1, 8); k > 0; --k)
                    rtf.insert(at, char(between(0, 255)));
                break;
            case 4: // stray braces
                rtf.insert(at, QByteArray(between(1, 40), between(0, 1) ? '{' : '}'));
                break;
            default: // cut short
                rtf.truncate(at);
                break;
            }
        }
        QTextDocument doc;
        PrepareZoneDocument(doc);
        QElapsedTimer t;
        t.start();
        ImportRtf(rtf, doc);
        const qint64 import = t.elapsed();
        const qint64 layout = slowestLayout(doc, between(1, 256), between(1, 64));
        EXPECT_LT(import, kBoundMs) << rtf.toStdString();
        EXPECT_LT(layout, kBoundMs) << rtf.toStdString();
        expectWithinLimits(doc, rtf.toStdString());
        slowest = std::max({slowest, import, layout});
        if (HasFailure())
            break;
    }
    RecordProperty("slowest_ms", int(slowest));
}
