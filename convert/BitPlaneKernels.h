#pragma once
// The packers behind PackBitPlanes. The plain one reads the packing rules
// pixel by pixel and is the reference; the vector ones take 8 or 16 pixels a
// step and are chosen once per run by what the processor offers, so the same
// executable runs on any x86-64. Tests and benchmarks name a packer directly.
#include "convert/BitPlanes.h"

#include <QList>

namespace kestrova {

enum class PlanePacker {
    Plain,  // bit by bit, any row length
    Sse2,   // every x86-64
    Avx2,
    Avx512, // AVX-512 with byte permutes (VBMI)
};

// The packers this processor can run, plain first.
QList<PlanePacker> AvailablePlanePackers();
// The one PackBitPlanes uses.
PlanePacker ChosenPlanePacker();
const char* PlanePackerName(PlanePacker packer);

// PackBitPlanes with the given packer (the plain one when it is not available).
bool PackBitPlanesUsing(PlanePacker packer, const QImage& canvas, uchar* output, qsizetype outputSize,
                        int leadingColumns, int width, int height, const PlaneFormat& format,
                        bool* allDark = nullptr);

// The ways SnapToStandardColors goes over an image: pixel by pixel, four
// or eight pixels a step (a run of the last colour, or pixels that already
// are standard colours, left as they are). All give the same image.
enum class SnapPath { Plain, Sse2, Avx2 };
bool SnapPathAvailable(SnapPath path);
void SnapToStandardColorsUsing(SnapPath path, QImage& image);

} // namespace kestrova
