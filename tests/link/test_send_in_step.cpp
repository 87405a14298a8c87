// Replies stay matched to their frames, over TCP, a serial line (a pseudo
// terminal) and server mode: a controller that answers one packet after the
// reply wait and then refuses a later packet is seen refusing it, and under
// a seeded random mix of late, lost, corrupted, split and refused replies no
// send reports success unless the controller stored the file intact, and
// every send ends within its bound.
#include "link/FileTransfer.h"
#include "link/Payloads.h"
#include "support/EmulatedLinks.h"
#include "support/SendTestKit.h"
#include "support/TransportScreens.h"

#include <gtest/gtest.h>

#include <QElapsedTimer>

#include <random>

using namespace kestrova;
using namespace kestrova::test;

namespace {

// Reply waits: short, so that hundreds of sends run in seconds. A serial line
// cannot be swapped for a fresh one, so a reply it gave up on must not come
// later than two waits after its frame: its late replies stay well inside.
int replyWaitOf(LinkKind kind) { return kind == LinkKind::Serial ? 150 : 80; }

class SendInStep : public ::testing::TestWithParam<LinkKind> {
protected:
    void SetUp() override
    {
        EnsureGuiApp();
        link = MakeEmulatedLink(GetParam());
        QString why;
        if (!link->start(why))
            GTEST_SKIP() << "the link cannot run here: " << why.toStdString();
        wait = replyWaitOf(GetParam());
    }

    std::unique_ptr<EmulatedLink> link;
    int wait = 100;
};

std::string testName(const ::testing::TestParamInfo<LinkKind>& info) { return LinkName(info.param); }

} // namespace

// The fault as the operator met it: the third packet's reply comes after the
// wait, and the controller refuses the last packet. The refusal must be seen,
// not swallowed by a reply that answered an earlier frame.
TEST_P(SendInStep, ALateReplyDoesNotHideTheRefusalOfALaterPacket)
{
    SendTestFolder folder(1);
    SendStateList list;
    StatusRecorder window(&list);
    SendEngineConfig cfg = link->config(folder.path());
    cfg.converter = [](const QString&, int, int programIndex, int) {
        return ConvertResult::Success(MakeProgramFileBytes(programIndex, 3500)); // four data packets
    };
    list.setConfig(cfg);
    list.rebuild({"SC1"});

    // Data frames: 1, 2, 3 (late), 3 again, 4 (refused, no repetition allowed).
    link->core().addLateThenRefuse(0xA106, 2, wait * 14 / 10, 2, 6);
    const bool ok = RunRequest(list, window, 0, link->screen(wait), CommandId::ProgramSend, SendKind::Program, {},
                               "Send", Json::array({MakeTickedProgram()}), 30000);
    EXPECT_FALSE(ok);
    ASSERT_EQ(window.finals(0).size(), 1);
    EXPECT_EQ(window.finals(0)[0].text, "Send program data(4/4) failed!Error:6");
    EXPECT_EQ(list.slot(0).state, SlotFailed);
    const auto file = link->core().file("P000");
    ASSERT_TRUE(file);
    EXPECT_FALSE(file->complete);
    EXPECT_EQ(file->data, MakeProgramFileBytes(0, 3500).left(3 * 1006)); // the first three packets, whole

    // The same controller without the refusal: the late reply costs one
    // repetition and the file arrives whole.
    link->settle();
    link->core().clearFaults();
    link->core().reset();
    FaultRule late;
    late.command = 0xA106;
    late.skip = 2;
    late.action = FaultAction::Delay;
    late.delayMs = wait * 14 / 10;
    link->core().addFault(late);
    window.clear();
    ASSERT_TRUE(RunRequest(list, window, 0, link->screen(wait), CommandId::ProgramSend, SendKind::Program, {}, "Send",
                           Json::array({MakeTickedProgram()}), 30000))
        << window.finals(0).value(0).text.toStdString();
    const auto whole = link->core().file("P000");
    ASSERT_TRUE(whole);
    EXPECT_TRUE(whole->complete && whole->crcOk && whole->lengthOk && whole->sequenceOk);
    // One repetition as a rule; none when a loaded machine woke the sender
    // only after the late reply was there (it then answers in time).
    EXPECT_LE(whole->repeats, 1);
}

// Hundreds of files over one medium, each under its own random faults.
TEST_P(SendInStep, NoRandomMixOfFaultsPassesForSuccess)
{
    // Small packets (46 bytes of file each), two repetitions per step.
    SendTestFolder folder(2, 64);
    const Json screen = link->screen(wait);
    tagCommunication comm;
    SendInfoRecord info;
    ASSERT_EQ(OpenTestMedium(*link, folder.path(), screen, comm, info), TR_SocketOpened);
    tagSendStatus status;
    TransferContext ctx;
    ctx.comm = &comm;
    ctx.info = &info;
    ctx.status = &status;
    const int piece = TransferPieceSize(info);
    ASSERT_EQ(piece, 46);

    const int runs = GetParam() == LinkKind::Tcp ? 300 : 200;
    std::mt19937 random(20240611u + unsigned(GetParam()));
    auto chance = [&random](double p) { return std::uniform_real_distribution<double>(0, 1)(random) < p; };
    auto between = [&random](int a, int b) { return std::uniform_int_distribution<int>(a, b)(random); };
    // A late reply: after the wait; on a serial line within two waits.
    const int lateMax = GetParam() == LinkKind::Serial ? wait * 13 / 10 : wait * 3;

    int successes = 0, failures = 0;
    for (int run = 0; run < runs; ++run) {
        link->settle();
        link->core().clearFaults();
        link->core().reset();
        const int size = between(12, 5 * piece);
        const int frames = 1 + (size + piece - 1) / piece;
        const QByteArray file = MakeProgramFileBytes(run % 1000, size);
        // Each frame of the file (repetitions counted) may meet one fault.
        for (int frame = 0; frame < frames + 2; ++frame) {
            if (!chance(0.2))
                continue;
            FaultRule f;
            f.command = frame == 0 ? 0xA105 : 0xA106;
            f.skip = frame == 0 ? 0 : frame - 1;
            switch (between(0, 5)) {
            case 0: f.action = FaultAction::Delay; f.delayMs = between(wait * 11 / 10, lateMax); break;
            case 1: f.action = FaultAction::Drop; break;
            case 2: f.action = FaultAction::Corrupt; break;
            case 3: f.action = FaultAction::Split; f.splitDelayMs = between(1, wait / 2); break;
            case 4: f.action = FaultAction::Refuse; f.status = 3; break; // may be repeated
            default: f.action = FaultAction::Refuse; f.status = 6; break; // ends the transfer
            }
            link->core().addFault(f);
        }

        QElapsedTimer clock;
        clock.start();
        QByteArray reply;
        int replyStatus = -1;
        const int result = SendFile(ctx, file, "Send", file.mid(1, 4), 0xA105, reply, replyStatus);
        const qint64 elapsed = clock.elapsed();
        // Each attempt waits at most for an owed reply, a new connection and its own reply.
        const qint64 bound = qint64(frames) * (MediumRetries(comm) + 1) * (3 * wait + 100) + 10000;
        EXPECT_LT(elapsed, bound) << "run " << run;

        const bool ok = result == TR_Success && replyStatus == 0;
        const auto stored = link->core().file(file.mid(1, 4));
        if (ok) {
            ++successes;
            ASSERT_TRUE(stored) << "run " << run;
            EXPECT_TRUE(stored->complete && stored->lengthOk && stored->crcOk && stored->sequenceOk)
                << "run " << run << ": reported as sent, but the controller holds a damaged file";
            EXPECT_EQ(stored->data, file) << "run " << run;
        } else {
            ++failures;
        }
        if (HasFailure())
            break;
    }
    CloseMedium(comm.kind, comm);
    // The mix is neither all good nor all bad.
    EXPECT_GT(successes, runs / 4);
    EXPECT_GT(failures, runs / 20);
}

INSTANTIATE_TEST_SUITE_P(Links, SendInStep, ::testing::Values(LinkKind::Tcp, LinkKind::Serial, LinkKind::ServerMode),
                         testName);
