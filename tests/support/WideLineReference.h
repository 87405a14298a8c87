#pragma once
// What a running line of a document must light, worked out from Qt's own
// drawing of the document as the running line lays it out (at the zone's
// width, wrapping as the rendering wraps), each laid-out line drawn alone
// and placed in the zone's rows: the reference the corpus holds a running
// line's slices against, beside the quick and the plain way.
//
// A running line shows each paragraph as laid out, its indent and list mark
// included, side by side with nothing covered: joined, its slices light as
// many pixels as the lines drawn one by one, and from the first column the
// first line lights. That is exact only where it does not depend on choices
// a running line is free to make; WideLineReference says where it is not
// (see the .cpp for every condition and why).
#include <QImage>
#include <QString>

class QTextDocument;

namespace kestrova::test {

// What a running line lights: its pixels that are not black (after the snap
// to the standard colours) and the first column that has one, counted from
// the line's first column (-1: none).
struct RunningLineLight {
    qint64 litPixels = 0;
    qint64 firstLitColumn = -1;
};

struct WideLineReference {
    RunningLineLight light;
    // Whether light.litPixels is what the running line must light, and why not.
    bool pixelsComparable = false;
    QString pixelsWhyNot;
    // Whether light.firstLitColumn is where it must start lighting, and why not.
    bool firstColumnComparable = false;
    QString firstColumnWhyNot;
};

// The reference for a document just loaded as the running line's (it is laid
// out here, at the zone's width, as the rendering lays it out).
WideLineReference ReferenceForRunningLine(QTextDocument& doc, int zoneWidth, int zoneHeight);

// Adds up the slices of a running line, given one after another from the
// first, dark ones included (the plain way gives every slice).
class RunningLineLightCounter {
public:
    void add(const QImage& slice);
    const RunningLineLight& light() const { return m_light; }

private:
    RunningLineLight m_light;
    qint64 m_left = 0;
};

} // namespace kestrova::test
