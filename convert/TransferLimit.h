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

// The processor's time one rendering of a text may take to lay the text
// out at the zone's size and draw its pages, measured on the thread that
// renders (never predicted from what the text holds): past it the rendering
// stops and is refused whole. The text checker holds Qt's reading and
// layout to the same time, and ordinary texts draw in a small part of it.
// What takes longer is a text whose pages Qt walks through dearly (every
// cell of deep tables visited again for each band drawn, thousands of
// pictures in a line) or a zone a pixel or two in size that cuts a text
// into hundreds of thousands of pages; before, such drawing went on for a
// minute.
inline constexpr qint64 kMaxTextDrawingMs = 1000;

} // namespace kestrova
