// The GPRS transport against the fake GPRS layer, and the library layer's
// refusal when no usable library is there.
#include "link/GprsLayer.h"
#include "link/GprsTransport.h"
#include "support/FakeGprs.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLibraryInfo>
#include <QTemporaryDir>
#include <QThread>
#include "support/HexBytes.h"
#include "support/WorkClock.h"

#include <gtest/gtest.h>

using namespace kestrova;
using namespace kestrova::test;

namespace {

using kestrova::test::hex;

// Answers as the controller at FFFEh to PC 0 would.
QByteArray ack(const QByteArray&, const QByteArray&)
{
    SendInfoRecord r;
    r.DstAddr = 0;
    r.SrcAddr = 0xFFFE;
    r.DeviceType = 0x51;
    r.ProtocolVer = 3;
    return BuildLinkFrame(r, hex("A0 00 00"));
}

class Gprs : public ::testing::Test {
protected:
    Gprs()
    {
        fake->setOnline("861234", true);
        fake->setResponder(ack);
        gprs.gprsId = "861234";
        gprs.replyWait = 1000;
        info.DstAddr = 0xFFFE;
        info.SrcAddr = 0;
    }

    std::shared_ptr<FakeGprs> fake = std::make_shared<FakeGprs>();
    ScopedGprsLayer installed{ fake };
    tagGPRS gprs;
    SendInfoRecord info;
    QByteArray reply;
    SendInfoRecord replyInfo;
};

} // namespace

TEST_F(Gprs, FrameGoesInPiecesWithAPauseAfterEach)
{
    gprs.unitSize = 512;
    gprs.unitTime = 40;
    const QByteArray payload(1100 - 14 - 2 - 9, 'p');
    ASSERT_EQ(BuildLinkFrame(info, payload).size(), 1100);
    ASSERT_EQ(GprsSend(gprs, info, payload, reply, replyInfo), TR_Success);
    const auto pieces = fake->pieces();
    ASSERT_EQ(pieces.size(), 3u);
    EXPECT_EQ(pieces[0].bytes.size(), 512);
    EXPECT_EQ(pieces[1].bytes.size(), 512);
    EXPECT_EQ(pieces[2].bytes.size(), 76);
    EXPECT_GE(pieces[1].atMs - pieces[0].atMs, 38);
    EXPECT_GE(pieces[2].atMs - pieces[1].atMs, 38);
    EXPECT_EQ(pieces[0].deviceId, "861234");
    EXPECT_TRUE(reply.startsWith(hex("A0 00 00")));
    EXPECT_EQ(replyInfo.DeviceType, 0x51);
}

TEST_F(Gprs, AStopRequestEndsALongPauseEarly)
{
    gprs.unitSize = 16;
    gprs.unitTime = 60000; // a slow modem setting: the task must still stop at once
    int result = -1;
    std::unique_ptr<QThread> worker(QThread::create([&] {
        result = GprsSend(gprs, info, hex("A2 00 01 00 00"), reply, replyInfo);
    }));
    QElapsedTimer t;
    t.start();
    worker->start();
    QThread::msleep(100);
    worker->requestInterruption();
    ASSERT_TRUE(worker->wait(test::kHangMs)); // the pause is a minute
    EXPECT_LT(t.elapsed(), test::kHangMs);
    EXPECT_EQ(result, TR_SocketFailed);
    EXPECT_EQ(fake->pieces().size(), 1u);
}

TEST_F(Gprs, AReplySpreadOverPollsIsCollected)
{
    fake->setReplyChunkSize(7); // one poll for each 7 bytes, the end byte in the last
    const int chunks = int(ack({}, {}).size() + 6) / 7;
    ASSERT_GE(chunks, 4);
    EXPECT_EQ(GprsSend(gprs, info, hex("A2 00 01 00 00"), reply, replyInfo), TR_Success);
    // One look before the frame goes out for replies still owed, one after
    // them for anything else, then one poll per chunk.
    EXPECT_EQ(fake->recvCalls(), 2 + chunks);
}

TEST_F(Gprs, FailuresAndReplyChecks)
{
    struct Case {
        const char* what;
        std::function<void(FakeGprs&, tagGPRS&)> setUp;
        int result;
    };
    const Case cases[] = {
        { "device offline", [](FakeGprs& f, tagGPRS&) { f.setOnline("861234", false); }, TR_WriteRefused },
        { "GPRS not available", [](FakeGprs& f, tagGPRS&) { f.setAvailable(false); }, TR_SocketFailed },
        { "silence", [](FakeGprs& f, tagGPRS& g) {
              f.setResponder([](const QByteArray&, const QByteArray&) { return QByteArray(); });
              g.replyWait = 300;
          }, TR_NoReply },
        { "no end byte", [](FakeGprs& f, tagGPRS& g) {
              f.setResponder([](const QByteArray& id, const QByteArray& fr) { return ack(id, fr).chopped(1); });
              g.replyWait = 300;
          }, TR_BadFrame },
        { "another device", [](FakeGprs& f, tagGPRS&) {
              f.setResponder([](const QByteArray&, const QByteArray&) {
                  SendInfoRecord r;
                  r.SrcAddr = 0x0005;
                  return BuildLinkFrame(r, hex("A0 00 00"));
              });
          }, TR_SrcMismatch },
    };
    for (const Case& c : cases) {
        auto f = std::make_shared<FakeGprs>();
        f->setOnline("861234", true);
        f->setResponder(ack);
        ScopedGprsLayer layer(f);
        tagGPRS g = gprs;
        c.setUp(*f, g);
        EXPECT_EQ(GprsSend(g, info, hex("A2 00 01 00 00"), reply, replyInfo), c.result) << c.what;
    }
}

TEST(GprsLayer, WithoutAUsableLibraryGprsIsNotAvailable)
{
    QTemporaryDir dir;
    // No library at all.
    LibraryGprsLayer none(dir.path());
    EXPECT_FALSE(none.available());
    EXPECT_FALSE(none.errorText().isEmpty());
    EXPECT_FALSE(none.qvstart("127.0.0.1", 8000));
    EXPECT_FALSE(none.qvsend("1", "x"));
    EXPECT_TRUE(none.qvrecv("1").isEmpty());
    EXPECT_TRUE(none.qvlist().isEmpty());

    // A file of that name that is no library.
    QFile junk(dir.filePath("libQVGPRS.so"));
    ASSERT_TRUE(junk.open(QIODevice::WriteOnly));
    junk.write("not a library");
    junk.close();
    EXPECT_FALSE(LibraryGprsLayer(dir.path()).available());

    // A real library without the GPRS entry points.
    const QString qtCore = QDir(QLibraryInfo::path(QLibraryInfo::LibrariesPath)).filePath("libQt6Core.so.6");
    if (QFile::exists(qtCore)) {
        QFile::remove(dir.filePath("libQVGPRS.so"));
        ASSERT_TRUE(QFile::link(qtCore, dir.filePath("libQVGPRS.so")));
        LibraryGprsLayer wrong(dir.path());
        EXPECT_FALSE(wrong.available());
        EXPECT_TRUE(wrong.errorText().contains("entry point"));
    }

    // The transport on such a layer fails without touching anything.
    auto layer = std::make_shared<LibraryGprsLayer>(dir.path());
    ScopedGprsLayer installed(layer);
    tagGPRS g;
    g.gprsId = "1";
    QByteArray reply;
    SendInfoRecord replyInfo;
    EXPECT_EQ(GprsSend(g, SendInfoRecord(), hex("A2 00 01 00 00"), reply, replyInfo), TR_SocketFailed);
    EXPECT_TRUE(GetGprsOnlineList().isEmpty());
    EXPECT_FALSE(StartGprsServer("127.0.0.1", 8000));
}

TEST(GprsLayer, OnlineListAndStartGoThroughTheInstalledLayer)
{
    auto fake = std::make_shared<FakeGprs>();
    fake->setOnline("861234", true);
    fake->setOnline("861299", true);
    ScopedGprsLayer installed(fake);
    EXPECT_EQ(GetGprsOnlineList(), "861234;861299");
    EXPECT_TRUE(StartGprsServer("127.0.0.1", 8000));
    EXPECT_EQ(fake->startedIp(), "127.0.0.1");
    EXPECT_EQ(fake->startedPort(), 8000);
    fake->setAvailable(false);
    EXPECT_FALSE(StartGprsServer("127.0.0.1", 8000));
}

// Names this machine resolves itself ("localhost" from its hosts file), so
// the test never asks a name server on the network.
TEST(GprsLocalAddress, IsTheFirstIPv4AddressOfTheName)
{
    EXPECT_EQ(LocalIPAddress("localhost"), "127.0.0.1");
    EXPECT_EQ(LocalIPAddress(QString()), QString());
}
