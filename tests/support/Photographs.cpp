/*
 * Makes seeded pictures that look like photographs and encodes them in memory. Photograph lays
 * down smooth colour waves with per-pixel grain and then paints translucent discs. EncodedPicture
 * writes any image through a buffer into bytes.
 */
#include "Photographs.h"

#include <QBuffer>
#include <QImageWriter>
#include <QList>
#include <QPainter>
#include <QRandomGenerator>

#include <algorithm>
#include <cmath>

namespace kestrova::test {

QImage Photograph(int width, int height, quint32 seed)
{
    QImage image(width, height, QImage::Format_RGB32);
    QRandomGenerator random(seed);
    QList<int> across(width), down(height);
    for (int x = 0; x < width; ++x)
        across[x] = int(70 * std::sin(x * 6.3 / width + seed));
    for (int y = 0; y < height; ++y)
        down[y] = int(60 * std::cos(y * 5.1 / height));
    for (int y = 0; y < height; ++y) {
        QRgb* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < width; ++x) {
            // The low four bits give 0 to 15, so the grain is -8 to 7.
            const int grain = int(random.generate() & 15) - 8;
            line[x] = qRgb(std::clamp(120 + across[x] + down[y] / 2 + grain, 0, 255),
                           std::clamp(110 + down[y] + grain, 0, 255),
                           std::clamp(100 + across[x] / 2 - down[y] / 3 + grain, 0, 255));
        }
    }
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    for (int i = 0; i < 30; ++i) {
        painter.setBrush(QColor(int(random.bounded(256)), int(random.bounded(256)), int(random.bounded(256)), 150));
        // The bound of at least 2 keeps narrow pictures drawable: with a width of 800 the sides
        // run from 0 to 199.
        const int side = int(random.bounded(std::max(2, width / 4)));
        painter.drawEllipse(int(random.bounded(width)), int(random.bounded(height)), side, side);
    }
    return image;
}

QByteArray EncodedPicture(const QImage& image, const char* format)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, format);
    // For PNG, Qt's quality value sets the compression level rather than a lossy quality.
    writer.setQuality(qstrcmp(format, "png") == 0 ? 50 : 90);
    writer.write(image);
    return bytes;
}

} // namespace kestrova::test
