#include "link/ReplyLedger.h"

#include "link/LinkFrame.h"
#include "link/LinkWaits.h"

#include <QElapsedTimer>

#include <algorithm>

namespace kestrova {

namespace {

// Bytes kept while no end byte came: more than any reply holds is garbage.
constexpr qsizetype kMaxUnended = 65536;
// Reads of what is already there, at most this many in a row (a line that
// never stops talking must not hold the sender for ever).
constexpr int kMaxImmediateReads = 64;

// Reads what has arrived already, without waiting; each whole reply in it
// pays one owed reply.
bool takeWaiting(ReplyLedger& ledger, const ReplyReader& read)
{
    for (int i = 0; i < kMaxImmediateReads; ++i) {
        const qsizetype before = ledger.pending.size();
        if (!read(ledger.pending, 0))
            return false;
        if (ledger.pending.size() == before)
            break;
    }
    QByteArray reply;
    while (CutReply(ledger.pending, reply))
        ledger.owed = std::max(0, ledger.owed - 1);
    return true;
}

} // namespace

bool CutReply(QByteArray& bytes, QByteArray& reply)
{
    for (;;) {
        const qsizetype end = bytes.indexOf(char(kEndByte));
        if (end < 0)
            return false;
        const bool framed = bytes.left(end).contains(char(kPreambleByte));
        if (framed)
            reply = bytes.left(end + 1);
        bytes.remove(0, end + 1);
        if (framed)
            return true;
    }
}

TakeResult TakeReply(ReplyLedger& ledger, const ReplyReader& read, int waitMs, int sliceMs, QByteArray& reply)
{
    reply.clear();
    sliceMs = std::max(1, sliceMs);
    QElapsedTimer clock;
    clock.start();
    for (;;) {
        if (CutReply(ledger.pending, reply))
            return TakeResult::Reply;
        if (ledger.pending.size() > kMaxUnended) {
            reply = ledger.pending;
            ledger.pending.clear();
            return TakeResult::Incomplete;
        }
        const qint64 left = qint64(waitMs) - clock.elapsed();
        if (left <= 0 || StopRequested())
            break;
        if (!read(ledger.pending, int(std::min<qint64>(left, sliceMs)))) {
            if (CutReply(ledger.pending, reply))
                return TakeResult::Reply;
            reply = ledger.pending;
            return TakeResult::Failed;
        }
    }
    reply = ledger.pending;
    return reply.isEmpty() ? TakeResult::Nothing : TakeResult::Incomplete;
}

CatchUpResult CatchUp(ReplyLedger& ledger, const ReplyReader& read, int waitMs, int sliceMs, bool awaitOwed)
{
    if (!takeWaiting(ledger, read))
        return CatchUpResult::Failed;
    QByteArray reply;
    while (awaitOwed && ledger.owed > 0) {
        switch (TakeReply(ledger, read, waitMs, sliceMs, reply)) {
        case TakeResult::Reply:
            --ledger.owed;
            continue;
        case TakeResult::Failed:
            return CatchUpResult::Failed;
        default:
            return CatchUpResult::OutOfStep;
        }
    }
    // Whatever else came answers nothing we wait for.
    if (!takeWaiting(ledger, read))
        return CatchUpResult::Failed;
    ledger.pending.clear();
    return CatchUpResult::InStep;
}

} // namespace kestrova
