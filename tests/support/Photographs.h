#pragma once
// Pictures that look like what a phone takes, for the tests and benchmarks
// of the pictures a zone text names: they decode as slowly as photographs.
#include <QByteArray>
#include <QImage>

namespace kestrova::test {

// A picture that looks like a photograph: smooth light over the whole
// picture, shapes in it and grain everywhere.
QImage Photograph(int width, int height, quint32 seed);

// The picture written in a format ("png" at the compression a camera's
// program uses, "jpeg" at quality 90).
QByteArray EncodedPicture(const QImage& image, const char* format);

} // namespace kestrova::test
