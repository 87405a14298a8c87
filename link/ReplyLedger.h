#pragma once
// Keeps the replies of a connection matched to the frames they answer.
//
// A controller's reply carries no sequence number: what ties it to its frame
// is only the order in which replies come back. So a connection keeps count
// of the frames it sent whose replies have not been read yet (the replies it
// is owed). Before a new frame goes out, the owed replies are read and
// dropped, each within the reply wait, and whatever else is waiting is
// dropped too; the next reply read is then the answer to that frame and to no
// other. When an owed reply does not come, the connection is out of step: the
// transport closes and opens it again before it sends, and when that cannot
// be done the frame is not sent (the attempt fails, never passes).
//
// A reply is one run of bytes up to and including an end byte (5Ah) with a
// preamble byte (A5h) before it: the escaped body of a frame holds neither,
// so counting end bytes counts frames. Bytes that end in 5Ah without any A5h
// are noise and answer nothing.
#include <QByteArray>

#include <functional>

namespace kestrova {

struct ReplyLedger {
    int owed = 0;       // frames sent whose replies were not read
    QByteArray pending; // bytes read but not taken as a reply yet
    void reset()
    {
        owed = 0;
        pending.clear();
    }
};

// Appends to out what the connection has received, waiting at most waitMs
// for the first byte (0: only what is there). False when the connection
// failed (closed by the peer, a port error).
using ReplyReader = std::function<bool(QByteArray& out, int waitMs)>;

enum class TakeResult {
    Reply,      // one whole reply
    Incomplete, // bytes without an end byte when the wait ran out
    Nothing,    // nothing arrived
    Failed,     // the connection failed
};

// Cuts the next whole reply off the front of bytes; noise before it goes too.
bool CutReply(QByteArray& bytes, QByteArray& reply);

// Takes the next reply within waitMs, reading in slices of at most sliceMs
// (a stop request of the calling thread ends the wait). With Incomplete the
// bytes are handed out as they are and stay in the ledger: the rest of that
// reply may still come. Does not change the owed count.
TakeResult TakeReply(ReplyLedger& ledger, const ReplyReader& read, int waitMs, int sliceMs, QByteArray& reply);

enum class CatchUpResult { InStep, OutOfStep, Failed };

// Before a frame is sent: takes the replies that arrived already (each pays
// one owed reply), then, with awaitOwed, waits for each reply still owed
// within waitMs; last drops every other byte received. OutOfStep when an owed
// reply did not come (or the thread was asked to stop while waiting).
// Without awaitOwed the owed replies that did not come yet stay owed (the
// handshake: any answer to any ping will do).
CatchUpResult CatchUp(ReplyLedger& ledger, const ReplyReader& read, int waitMs, int sliceMs, bool awaitOwed);

} // namespace kestrova
