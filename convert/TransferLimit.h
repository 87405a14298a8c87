#pragma once
// What one transfer to a controller can carry. A file is written in data
// packets whose index field holds 16 bits, each packet carrying one piece of
// the file: its data length less the 18 bytes the packet itself takes. The
// send refuses a file that needs more packets; a conversion stops as soon as
// what it makes is more than that.
#include <QtGlobal>

namespace kestrova {

// The most data packets one file can have (indexes 0 to 65535).
inline constexpr qint64 kMaxFilePackets = 65536;
// What a data packet takes besides its piece of the file.
inline constexpr int kTransferPacketOverhead = 18;
// The piece of a transfer whose packets' data length is not known: that of
// the default data length of 1024 bytes.
inline constexpr int kDefaultTransferPiece = 1024 - kTransferPacketOverhead;

// The most bytes one transfer carries in pieces of this size.
constexpr qint64 TransferCapacity(int piece) { return kMaxFilePackets * piece; }
// What a transfer of the default piece carries (about 66 MB).
inline constexpr qint64 kDefaultTransferCapacity = TransferCapacity(kDefaultTransferPiece);

} // namespace kestrova

namespace kestrova {

// The drawing a text rendering does for pages that turn out to light
// nothing on the screen, where that cannot be told without drawing them
// (letters and backgrounds in colours partly transparent, patterned
// backgrounds, tables): the pixels of the rasters so drawn, each raster
// counted with kDarkRasterOverheadPixels more for what drawing one costs
// whatever its size. Past this the rendering stops. Such rasters took, in
// processor time on this machine while busy, from 0.65 ns a pixel (bands of
// 2048 x 64 where almost nothing is drawn: each is only filled, snapped and
// looked at) and 6 ns (pages of small letters) to 14-17 ns (bands of 60-point
// letters, slices of 500-point letters filled as outlines); a band of 64 x 8
// about 16 us. So the bound is never reached within a second, and it is
// reached within about 25 s at the dearest.
inline constexpr qint64 kMaxDarkRasterPixels = 1'500'000'000;
inline constexpr qint64 kDarkRasterOverheadPixels = 4096;

} // namespace kestrova
