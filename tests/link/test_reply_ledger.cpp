// The count of owed replies that keeps replies matched to their frames.
#include "link/ReplyLedger.h"
#include "support/EmulatorCore.h"

#include <gtest/gtest.h>

#include <QElapsedTimer>

#include <deque>

using namespace kestrova;
using namespace kestrova::test;

namespace {

QByteArray ack(int status) { return EmulatorCore::BuildFrame(0, 1, 0x41, 3, QByteArray("\xA0\x00", 2) + char(status) + "\xA1\x06"); }

// A connection that hands out scripted chunks, one per read, and then
// nothing (or fails).
struct Script {
    std::deque<QByteArray> chunks;
    bool failAtEnd = false;
    int reads = 0;
    ReplyReader reader()
    {
        return [this](QByteArray& out, int) {
            ++reads;
            if (chunks.empty())
                return !failAtEnd;
            out.append(chunks.front());
            chunks.pop_front();
            return true;
        };
    }
};

} // namespace

TEST(ReplyLedger, RepliesAreCutAtTheirEndByteAndNoiseAnswersNothing)
{
    QByteArray bytes = QByteArray::fromHex("00115a") + ack(0) + ack(3).left(9);
    QByteArray reply;
    ASSERT_TRUE(CutReply(bytes, reply));
    EXPECT_EQ(reply, ack(0)); // the noise before it went with it
    EXPECT_FALSE(CutReply(bytes, reply));
    EXPECT_EQ(bytes, ack(3).left(9)); // the start of the next reply waits for its end

    // A reply that is still coming when the wait runs out stays for later.
    ReplyLedger ledger;
    Script s;
    s.chunks = {ack(3).left(10)};
    EXPECT_EQ(TakeReply(ledger, s.reader(), 30, 5, reply), TakeResult::Incomplete);
    EXPECT_EQ(reply, ack(3).left(10));
    s.chunks = {ack(3).mid(10)};
    EXPECT_EQ(TakeReply(ledger, s.reader(), 30, 5, reply), TakeResult::Reply);
    EXPECT_EQ(reply, ack(3));
}

TEST(ReplyLedger, OwedRepliesAreReadBeforeTheNextFrame)
{
    struct Case {
        const char* what;
        int owed;
        std::deque<QByteArray> chunks;
        bool awaitOwed;
        bool failAtEnd;
        CatchUpResult result;
        int owedAfter;
    } cases[] = {
        {"two owed replies in pieces, then noise", 2, {ack(0).left(7), ack(0).mid(7) + ack(6), QByteArray("\x01\x5A", 2)},
         true, false, CatchUpResult::InStep, 0},
        {"a reply nobody owes is dropped", 0, {ack(0)}, true, false, CatchUpResult::InStep, 0},
        {"an owed reply that does not come", 1, {}, true, false, CatchUpResult::OutOfStep, 1},
        {"one of two owed replies comes", 2, {ack(0)}, true, false, CatchUpResult::OutOfStep, 1},
        {"without waiting: what is there pays", 2, {ack(0)}, false, false, CatchUpResult::InStep, 1},
        {"the connection fails", 1, {}, true, true, CatchUpResult::Failed, 1},
    };
    for (const Case& c : cases) {
        ReplyLedger ledger;
        ledger.owed = c.owed;
        ledger.pending = QByteArray::fromHex("a5a5"); // half a reply from before
        Script s;
        s.chunks = c.chunks;
        s.failAtEnd = c.failAtEnd;
        QElapsedTimer clock;
        clock.start();
        EXPECT_EQ(CatchUp(ledger, s.reader(), 60, 5, c.awaitOwed), c.result) << c.what;
        EXPECT_LT(clock.elapsed(), 10000) << c.what; // it waits 60 ms at most
        EXPECT_EQ(ledger.owed, c.owedAfter) << c.what;
        if (c.result == CatchUpResult::InStep) {
            EXPECT_TRUE(ledger.pending.isEmpty()) << c.what; // nothing left to pass for the next reply
        }
    }
}
