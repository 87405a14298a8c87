#pragma once
// Shared set-up for the conversion tests: a Qt GUI application for the
// fonts, images and text layout they use, and the zone and file records of a
// program document.
#include "model/Json.h"

#include <QByteArray>
#include <QImage>
#include <QString>

#include <string>

#include <gtest/gtest.h>

class QGuiApplication;

namespace kestrova::test {

// Creates a QGuiApplication named `name` before the first test unless one
// exists. With deleteAtEnd the application it made is deleted after the
// last test; otherwise it lives until the process ends.
class GuiAppEnvironment : public ::testing::Environment {
public:
    explicit GuiAppEnvironment(const char* name, bool deleteAtEnd = false);
    void SetUp() override;
    void TearDown() override;

private:
    std::string m_name;
    int m_argc = 1;
    char* m_argv[2] = {nullptr, nullptr};
    bool m_deleteAtEnd;
    QGuiApplication* m_app = nullptr;
};

// A zone record with the keys every conversion reads: kind, name, rectangle,
// stunt, speed, exit stunt, show time, line space, line modes, no files.
// Tests add the keys their conversion needs on top.
Json MakeZoneRecord(int kind, int x, int y, int w, int h, const char* name = "Zone-1");

// A file entry of a zone's "Area_lstfile" list.
Json MakeZoneFileEntry(const QString& path, int style, int showStyle = 0);

// Our rich text with the word inside `depth` nested elements (bold in the
// middle of them): a hostile file Qt takes seconds to read (five on a quiet
// machine at the default depth), which the text checker refuses anywhere.
QByteArray NestedRichText(const QByteArray& word, int depth = 30000);

// The pixels of a picture that are not black (or, with `only`, of that
// colour), leaving out `margin` pixels along each edge (a zone's outline).
int LitPixels(const QImage& image, QRgb only = 0, int margin = 0);

} // namespace kestrova::test
