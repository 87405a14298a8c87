// What the sign gets does not depend on the direction the interface is laid
// out in: with Arabic the application lays its windows out right to left,
// and the conversion must still draw the zones as it does for every other
// language (the sign is left to right).
#include "convert/BitPlanes.h"
#include "convert/SensorBlocks.h"
#include "convert/TextRender.h"
#include "convert/ZoneBlocks.h"
#include "convert/ZoneText.h"

#include <QGuiApplication>
#include <QTextDocument>

#include "support/ConvertFixtures.h"

#include <functional>

#include <gtest/gtest.h>

using namespace kestrova;

namespace {

[[maybe_unused]] auto* g_env =
    ::testing::AddGlobalTestEnvironment(new test::GuiAppEnvironment("test_sign_direction"));

struct Case {
    const char* what;
    std::function<QByteArray()> convert;
};

QByteArray textPages(const QString& text)
{
    QTextDocument doc;
    PrepareZoneDocument(doc);
    doc.setPlainText(text);
    return RenderPagedText(doc, 64, 16, 0, PlaneFormat{}).records;
}

} // namespace

TEST(SignDirection, ZonesConvertTheSameWhateverTheInterfaceDirection)
{
    Json sensor = test::MakeZoneRecord(3, 8, 16, 64, 16, "Zone-1");
    sensor["Area_StaticFont"] = "DejaVu Sans";
    sensor["Area_StaticSize"] = 12;
    const Case cases[] = {
        // Neutral characters (a space, a sign, the degree sign) move when
        // the paragraph runs right to left.
        {"unit glyph", [&] { return BuildDigitGlyphTable(sensor, {QStringLiteral(" C"), QStringLiteral("-")}).bytes; }},
        {"missing picture", [] { return PictureFileToPlanes(QString(), 64, 16, 0, PlaneFormat{}); }},
        {"placeholder page", [] {
             return BuildPlaceholderPage(test::MakeZoneRecord(0, 0, 0, 64, 16, "12 - 5"), ScreenValues());
         }},
        {"text page", [] { return textPages(QStringLiteral("-5 \u00B0C")); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QGuiApplication::setLayoutDirection(Qt::LeftToRight);
        const QByteArray ltr = c.convert();
        ASSERT_FALSE(ltr.isEmpty());
        QGuiApplication::setLayoutDirection(Qt::RightToLeft);
        const QByteArray rtl = c.convert();
        QGuiApplication::setLayoutDirection(Qt::LeftToRight);
        EXPECT_EQ(rtl, ltr);
    }
}
