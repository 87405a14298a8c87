/*
 * Checks that the quick way of drawing text pages matches the plain way. The file is written under
 * a suffix chosen by its style. Four documents are loaded from it, and quick and plain renderings
 * with the same choice of rendering are compared on page count, records and first page. The tables
 * give the three ways tried for plain text files and for RTF files.
 */
#include "support/QuickAndPlain.h"

#include "convert/TextRender.h"
#include "convert/ZoneText.h"
#include "model/FileUtil.h"

#include <QImage>
#include <QTemporaryDir>

#include <array>

#include <gtest/gtest.h>

namespace kestrova::test {

// Pages and scroll differ only in the effect passed to ChooseTextRendering. Running line uses show
// style 1 with the .txts kind.
const TextWay kTextWays[3] = {
    {"pages", FileStyleTxtf, 0, 0},
    {"scroll", FileStyleTxtf, 0, 7},
    {"running line", FileStyleTxts, 1, 0},
};
const TextWay kRtfWays[3] = {
    {"pages", FileStyleRtf, 0, 0},
    {"scroll", FileStyleRtf, 0, 7},
    {"running line", FileStyleRtf, 1, 0},
};

int ExpectQuickAsPlain(QTemporaryDir& dir, const QByteArray& file, const TextWay& way, QSize zone,
                       const std::string& what, const PlaneFormat& format, qint64 recordLimit)
{
    // Any style other than FileStyleTxts or FileStyleRtf is written as .txtf.
    const QString path = dir.filePath(way.fileStyle == FileStyleTxts  ? QStringLiteral("z.txts")
                                      : way.fileStyle == FileStyleRtf ? QStringLiteral("z.rtf")
                                                                      : QStringLiteral("z.txtf"));
    EXPECT_TRUE(writeFileAtomic(path, file)) << what;
    // Each rendering draws a document just loaded, as the conversion and the
    // preview do (Qt's layout keeps what drawing lines with tabs works out).
    std::array<ZoneTextDocument, 4> docs;
    for (ZoneTextDocument& doc : docs)
        EXPECT_TRUE(LoadZoneTextDocument(doc, path, way.fileStyle, way.showStyle)) << what;
    const TextRendering how = ChooseTextRendering(way.showStyle, way.effect);
    // A negative limit, the default -1, means kDefaultTransferCapacity.
    const qint64 limit = recordLimit < 0 ? kDefaultTransferCapacity : recordLimit;
    const RenderedPages quick = RenderText(docs[0], how, zone.width(), zone.height(), 0, format, RenderWay::Quick, limit);
    const RenderedPages plain = RenderText(docs[1], how, zone.width(), zone.height(), 0, format, RenderWay::Plain, limit);
    EXPECT_EQ(quick.pageCount, plain.pageCount) << what;
    // The record lists are compared whole with ==, not only by count.
    EXPECT_TRUE(quick.records == plain.records) << what;
    const QImage first = FirstTextPage(docs[2], how, zone.width(), zone.height(), format);
    const QImage firstPlain = FirstTextPage(docs[3], how, zone.width(), zone.height(), format, RenderWay::Plain);
    EXPECT_TRUE(first == firstPlain) << what << " (first page)";
    // The plain page count is returned even when the checks above failed, since EXPECT lets the
    // test go on.
    return plain.pageCount;
}

} // namespace kestrova::test
