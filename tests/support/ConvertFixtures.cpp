/*
 * Shared helpers for conversion tests. An environment creates one QGuiApplication for the whole
 * run and may delete it at the end. Other helpers build the JSON of a zone and of a zone's file
 * entry, generate deeply nested rich text, and count lit pixels of a rendered image.
 */
#include "ConvertFixtures.h"

#include <QGuiApplication>

#include <algorithm>

namespace kestrova::test {

GuiAppEnvironment::GuiAppEnvironment(const char* name, bool deleteAtEnd)
    : m_name(name)
    , m_deleteAtEnd(deleteAtEnd)
{
    // Qt keeps the argc/argv it is given, so argv[0] points into m_name, which lives as long as
    // this object.
    m_argv[0] = m_name.data();
}

void GuiAppEnvironment::SetUp()
{
    // When an application already exists, m_app stays null and TearDown deletes nothing.
    if (!QGuiApplication::instance())
        m_app = new QGuiApplication(m_argc, m_argv);
}

void GuiAppEnvironment::TearDown()
{
    if (m_deleteAtEnd) {
        delete m_app;
        m_app = nullptr;
    }
}

// Only kind, position, size and name vary; effect, speed and spacing are fixed, and the file list
// starts empty.
Json MakeZoneRecord(int kind, int x, int y, int w, int h, const char* name)
{
    Json z = Json::object();
    z["Area_type"] = kind;
    z["Area_Name"] = name;
    z["Area_X"] = x;
    z["Area_Y"] = y;
    z["Area_Width"] = w;
    z["Area_Height"] = h;
    z["Area_Stunt"] = 0;
    z["Area_Speed"] = 0;
    z["Area_OutsStunt"] = 0;
    z["Area_Showtime"] = 10;
    z["Area_LineSpace"] = 0;
    z["Area_SingleLine"] = 2;
    z["Area_NewLine"] = 2;
    z["Area_lstfile"] = Json::array();
    return z;
}

Json MakeZoneFileEntry(const QString& path, int style, int showStyle)
{
    return Json{{"File_Name", toStd(path)}, {"File_Style", style}, {"File_ShowStyle", showStyle},
                {"File_PageCount", 0}, {"File_lstDataList", Json::array()}};
}

// Depth is split across divs, one b and spans. Depth 5 gives 2 divs, b and 2 spans, 5 levels in
// all; for depth 0 or 1, max keeps the span count at 0.
QByteArray NestedRichText(const QByteArray& word, int depth)
{
    const int outer = depth / 2;
    return "<html><body>" + QByteArray("<div>").repeated(outer) + "<b>"
           + QByteArray("<span>").repeated(std::max(0, depth - outer - 1)) + word + "</body></html>";
}

// Skips `margin` pixels at each edge and ignores alpha. With `only` 0, every non-black pixel
// counts; otherwise only pixels of that exact RGB count. A 10×10 image with margin 1 scans 8×8.
int LitPixels(const QImage& image, QRgb only, int margin)
{
    int lit = 0;
    for (int y = margin; y < image.height() - margin; ++y)
        for (int x = margin; x < image.width() - margin; ++x) {
            const QRgb p = image.pixel(x, y) & 0xFFFFFF;
            lit += only ? p == (only & 0xFFFFFF) : p != 0;
        }
    return lit;
}

} // namespace kestrova::test
