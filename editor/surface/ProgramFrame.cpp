/*
 * Turns a program's border settings into the picture of the screen. ProgramFramePattern picks the
 * raw pattern by display mode, ProgramFrameStrip stretches it into a 32-pixel strip as deep as the
 * border, and DrawProgramFrameImage tiles that strip along the top and then, turned, along the
 * right, bottom and left edges. The edges are drawn in that order, so in each corner the later
 * edge covers the earlier one and the left edge comes last.
 */
#include "editor/surface/ProgramFrame.h"

#include "convert/BitPlanes.h"
#include "convert/BorderPatterns.h"
#include "convert/Pictures.h"
#include "model/DocumentStore.h"
#include "model/Programs.h"

#include <QFile>
#include <QPainter>

namespace kestrova {

namespace {

// 32 x 1, black, with the red segment a 1-pixel pen draws from (0, 0) to (15, 0).
QImage substitutePattern()
{
    QImage image(32, 1, QImage::Format_RGB32);
    image.fill(Qt::black);
    for (int x = 0; x <= 14; ++x)
        image.setPixel(x, 0, qRgb(255, 0, 0));
    return image;
}

QImage listPattern(const QList<QImage>& table, int index)
{
    // An index past either end of the list, or a null entry in it, falls back to the substitute.
    if (index >= 0 && index < table.size() && !table[index].isNull())
        return table[index].convertToFormat(QImage::Format_RGB32);
    return substitutePattern();
}

QImage blackPattern(int height)
{
    QImage image(32, std::max(1, height), QImage::Format_RGB32);
    image.fill(Qt::black);
    return image;
}

// The strip turned: 1 = 90 degrees clockwise, 2 = 180, 3 = 90 counter-clockwise,
// pixel by pixel as the tiles are defined.
QImage turned(const QImage& strip, int quarter)
{
    // For quarter 1 the output is h wide and 32 tall, and out(x, y) reads strip(y, h - 1 - x);
    // with h = 4, column 3 takes the strip's row 0, so the top row lands on the outer side of the
    // right edge. Quarter 3 mirrors this and puts row 0 in column 0.
    const int h = strip.height();
    QImage out;
    if (quarter == 2)
        out = QImage(32, h, QImage::Format_RGB32);
    else
        out = QImage(h, 32, QImage::Format_RGB32);
    for (int y = 0; y < out.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(out.scanLine(y));
        for (int x = 0; x < out.width(); ++x) {
            switch (quarter) {
            case 1: line[x] = strip.pixel(y, h - 1 - x); break;
            case 2: line[x] = strip.pixel(31 - x, h - 1 - y); break;
            default: line[x] = strip.pixel(31 - y, x); break;
            }
        }
    }
    return out;
}

} // namespace

QImage ProgramFramePattern(const Json& frame, const QString& programFolder)
{
    const int line = jInt(frame, "Pro_Frame_DispLine");
    switch (jInt(frame, "Pro_Frame_DispMode")) {
    case 0: {
        QImage pattern = listPattern(SingleColorPatterns(), line);
        // The substitute is recoloured as well, because the recolouring acts on whatever
        // listPattern returned.
        RecolorCanvas(pattern, pattern.width(), pattern.height(), jInt(frame, "Pro_Frame_DispColor"));
        return pattern;
    }
    case 1:
        return listPattern(MuliColorPatterns(), line);
    case 2: {
        const QString stored = jStr(frame, "Pro_Frame_DispOtherFile");
        // An empty stored name skips the search and goes straight to the black strip.
        const FoundMedia found = stored.isEmpty() ? FoundMedia() : FindMediaFile(programFolder, stored);
        if (found.found) {
            QFile file(found.path);
            if (file.open(QIODevice::ReadOnly)) {
                const QImage picture = ReadBmpPicture(file);
                if (!picture.isNull())
                    return picture.convertToFormat(QImage::Format_RGB32);
            }
        }
        // A file that is not there, or is no bitmap, gives a black strip
        // as deep as the border (at most 8 rows).
        return blackPattern(BoundedFrameWidth(frame));
    }
    default:
        return QImage();
    }
}

QImage ProgramFrameStrip(const QImage& pattern, int depth)
{
    ZoneRaster strip(32, std::clamp(depth, 1, kMaxFrameWidth));
    strip.stretchFrom(pattern);
    strip.snapToStandardColors();
    return strip.image().convertToFormat(QImage::Format_RGB32);
}

QImage DrawProgramFrameImage(const Json& program, int width, int height, const QString& programFolder)
{
    // The canvas is at least 1 x 1 even for a zero or negative size, and every early return below
    // hands back this black canvas.
    QImage canvas(std::max(1, width), std::max(1, height), QImage::Format_RGB32);
    canvas.fill(Qt::black);
    if (width <= 0 || height <= 0)
        return canvas;
    const Json& frames = jArr(program, "Pro_tagFrameSetting");
    if (frames.empty())
        return canvas;
    const Json& frame = frames[0];
    // The depth within 1..8 whatever the document holds: the strip, the
    // turned tiles and the edges never grow with the stored number.
    const int depth = BoundedFrameWidth(frame);
    if (jInt(frame, "Pro_Frame_DispFlag") == 0 || depth <= 0)
        return canvas;
    const QImage pattern = ProgramFramePattern(frame, programFolder);
    if (pattern.isNull())
        return canvas;
    const QImage strip = ProgramFrameStrip(pattern, depth);
    const int h = strip.height();
    QPainter p(&canvas);
    PrepareRasterPainter(p);
    // Tiles start every 32 pixels from 0 and the painter clips the last one, so a width of 70
    // draws tiles at 0, 32 and 64.
    for (int x = 0; x < width; x += 32)
        p.drawImage(x, 0, strip);
    const QImage right = turned(strip, 1);
    // The right strip is h wide and stands at width - h, so its outer column is the canvas's last
    // column.
    for (int y = 0; y < height; y += 32)
        p.drawImage(width - h, y, right);
    const QImage bottom = turned(strip, 2);
    for (int x = 0; x < width; x += 32)
        p.drawImage(x, height - h, bottom);
    const QImage left = turned(strip, 3);
    for (int y = 0; y < height; y += 32)
        p.drawImage(0, y, left);
    return canvas;
}

} // namespace kestrova
