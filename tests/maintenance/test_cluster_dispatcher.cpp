// The cluster send's dispatcher with a fake send: the limit of tasks in
// flight, one task per serial port, pause, stop, the end of a run, screens
// that end at once (a refused start), and a long random run that checks the
// rules after every step.
#include "link/SerialPorts.h"
#include "maintenance/cluster/ClusterDispatcher.h"

#include <gtest/gtest.h>

#include <QMap>
#include <QSet>

#include <random>

using namespace kestrova;

namespace {

// A screen of the fake: its send mode and port, and whether its start is refused.
struct FakeScreen {
    int sendMode = 2;
    int port = 0;
    bool refuse = false;
};

class FakeCluster {
public:
    explicit FakeCluster(QList<FakeScreen> screens) : screens(std::move(screens))
    {
        TClusterDispatcher::Hooks h;
        h.readLink = [this](int s, int& mode, int& port) {
            mode = this->screens[s].sendMode;
            port = this->screens[s].port;
        };
        h.isPortBusy = [this](int port) { return busyPorts.contains(port); };
        h.setPortBusy = [this](int port, bool busy) {
            if (busy) {
                EXPECT_FALSE(busyPorts.contains(port)) << "port " << port << " taken twice";
                busyPorts.insert(port);
            } else {
                busyPorts.remove(port);
            }
        };
        h.startScreen = [this](tagMultiSendRecord& r) {
            started << r.screenIndex;
            if (this->screens[r.screenIndex].refuse)
                return false;
            running.insert(r.screenIndex);
            maxRunning = std::max(maxRunning, int(running.size()));
            if (r.sendMode == kSerialSendMode) {
                for (int other : running) {
                    if (other != r.screenIndex && this->screens[other].sendMode == kSerialSendMode) {
                        EXPECT_NE(this->screens[other].port, r.comPort) << "two tasks on one port";
                    }
                }
            }
            return true;
        };
        h.runEnded = [this] { ++runEnds; };
        dispatcher.setHooks(h);
    }

    // Every screen ticked, in order.
    void start(int limit = kClusterSendLimit)
    {
        QList<tagMultiSendRecord> queue;
        for (int i = 0; i < screens.size(); ++i) {
            tagMultiSendRecord r;
            r.screenIndex = i;
            r.sendMode = screens[i].sendMode;
            r.comPort = screens[i].port;
            queue << r;
        }
        dispatcher.BuildQueueAndStart(queue, limit);
    }

    // The task of a running screen ends.
    void end(int screen)
    {
        ASSERT_TRUE(running.contains(screen)) << screen;
        running.remove(screen);
        dispatcher.FinishScreen(screen, MultiDone);
    }

    int stateOf(int screen) const { return dispatcher.queue()[dispatcher.FindSendRow(screen)].state; }

    QList<FakeScreen> screens;
    TClusterDispatcher dispatcher;
    QList<int> started;
    QSet<int> running;
    QSet<int> busyPorts;
    int maxRunning = 0;
    int runEnds = 0;
};

QList<FakeScreen> network(int n) { return QList<FakeScreen>(n, FakeScreen{2, 0, false}); }

QList<int> range(int from, int to)
{
    QList<int> out;
    for (int i = from; i < to; ++i)
        out << i;
    return out;
}

} // namespace

TEST(ClusterDispatcher, TwentyInFlightAndEachEndStartsTheNextUntilTheRunEnds)
{
    FakeCluster c(network(25));
    c.start();
    EXPECT_EQ(c.started, range(0, 20));
    EXPECT_EQ(c.dispatcher.inFlight(), 20);
    EXPECT_EQ(c.dispatcher.state(), ClusterSendState::Running);
    c.end(3);
    EXPECT_EQ(c.started, range(0, 21));
    for (int s = 0; s < 25; ++s)
        if (c.running.contains(s))
            c.end(s);
    // the last five started as capacity freed; the run ends with the 25th
    EXPECT_EQ(c.started, range(0, 25));
    for (int s : QList<int>(c.running.begin(), c.running.end()))
        c.end(s);
    EXPECT_EQ(c.maxRunning, 20);
    EXPECT_EQ(c.runEnds, 1);
    EXPECT_EQ(c.dispatcher.state(), ClusterSendState::Idle);
    EXPECT_EQ(c.dispatcher.inFlight(), 0);
    EXPECT_TRUE(c.dispatcher.allFinished());
}

TEST(ClusterDispatcher, ScreensOnOneSerialPortGoOneAfterAnother)
{
    // serial on COM3 at 0, 2 and 4, network screens between them
    QList<FakeScreen> screens = network(6);
    for (int s : {0, 2, 4})
        screens[s] = FakeScreen{kSerialSendMode, 3, false};
    FakeCluster c(screens);
    c.start();
    EXPECT_EQ(c.started, (QList<int>{0, 1, 3, 5}));
    EXPECT_EQ(c.stateOf(2), MultiWaiting);
    EXPECT_EQ(c.busyPorts, QSet<int>{3});
    c.end(1); // a network end frees nothing for the port
    EXPECT_EQ(c.started.size(), 4);
    c.end(0);
    EXPECT_EQ(c.started.last(), 2);
    c.end(2);
    EXPECT_EQ(c.started.last(), 4);
    c.end(4);
    c.end(3);
    c.end(5);
    EXPECT_TRUE(c.busyPorts.isEmpty());
    EXPECT_EQ(c.runEnds, 1);
}

TEST(ClusterDispatcher, ASerialScreenBeyondTheLimitWaitsWithoutTakingItsPort)
{
    QList<FakeScreen> screens = network(22);
    screens[20] = FakeScreen{kSerialSendMode, 7, false};
    FakeCluster c(screens);
    c.start();
    EXPECT_EQ(c.started, range(0, 20));
    EXPECT_TRUE(c.busyPorts.isEmpty());
    c.end(0);
    EXPECT_EQ(c.started.last(), 20);
    EXPECT_EQ(c.busyPorts, QSet<int>{7});
    // the port is read afresh when the screen starts: a screen moved to
    // another port meanwhile takes that one
    c.screens[21] = FakeScreen{kSerialSendMode, 7, false};
    c.end(1);
    EXPECT_EQ(c.stateOf(21), MultiWaiting); // port 7 is still in use by screen 20
    c.end(20);
    EXPECT_EQ(c.started.last(), 21);
}

TEST(ClusterDispatcher, PauseLetsRunningTasksEndAndStartsNothingUntilResumed)
{
    FakeCluster c(network(23));
    c.start();
    c.dispatcher.Pause();
    c.end(0);
    c.end(1);
    EXPECT_EQ(c.started.size(), 20);
    EXPECT_EQ(c.dispatcher.inFlight(), 18);
    // resumed with tasks in flight: the next task end dispatches
    c.dispatcher.Resume();
    EXPECT_EQ(c.started.size(), 20);
    c.end(2);
    EXPECT_EQ(c.started.size(), 23);

    // paused again until nothing is in flight: resuming starts at once
    FakeCluster d(network(21));
    d.start();
    d.dispatcher.Pause();
    for (int s = 0; s < 20; ++s)
        d.end(s);
    EXPECT_EQ(d.dispatcher.inFlight(), 0);
    EXPECT_EQ(d.runEnds, 0);
    d.dispatcher.Resume();
    EXPECT_EQ(d.started.last(), 20);
    d.end(20);
    EXPECT_EQ(d.runEnds, 1);
}

TEST(ClusterDispatcher, StopEndsTheRunWithItsLastTaskOrAtOnceWhenNothingRuns)
{
    FakeCluster c(network(30));
    c.start();
    c.dispatcher.Stop();
    EXPECT_EQ(c.stateOf(25), MultiStopped);
    EXPECT_EQ(c.runEnds, 0);
    for (int s = 0; s < 19; ++s)
        c.end(s);
    EXPECT_EQ(c.runEnds, 0);
    c.end(19);
    EXPECT_EQ(c.started.size(), 20); // stopped screens never start
    EXPECT_EQ(c.runEnds, 1);

    // Stop while paused with nothing in flight ends the run at once
    FakeCluster d(network(25));
    d.start();
    d.dispatcher.Pause();
    for (int s = 0; s < 20; ++s)
        d.end(s);
    d.dispatcher.Stop();
    EXPECT_EQ(d.runEnds, 1);
    EXPECT_EQ(d.dispatcher.state(), ClusterSendState::Idle);
    EXPECT_EQ(d.stateOf(24), MultiStopped);
}

TEST(ClusterDispatcher, RefusedScreensEndAtOnceAndTheRunCanAlwaysEnd)
{
    QList<FakeScreen> screens = network(26);
    for (int s : {0, 5, 21})
        screens[s].refuse = true;
    screens[22] = FakeScreen{kSerialSendMode, 2, true}; // takes its port and gives it back
    screens[23] = FakeScreen{kSerialSendMode, 2, false};
    FakeCluster c(screens);
    c.start();
    // the refused ones count as done and make room for the next ones
    EXPECT_EQ(c.started, range(0, 24));
    EXPECT_EQ(c.stateOf(0), MultiDone);
    EXPECT_EQ(c.stateOf(22), MultiDone);
    EXPECT_EQ(c.stateOf(24), MultiWaiting);
    EXPECT_EQ(c.dispatcher.inFlight(), 20);
    EXPECT_EQ(c.busyPorts, QSet<int>{2});
    while (!c.running.isEmpty())
        c.end(*c.running.begin());
    EXPECT_EQ(c.started, range(0, 26));
    EXPECT_TRUE(c.busyPorts.isEmpty());
    EXPECT_EQ(c.runEnds, 1);

    // every screen refused: the first pass ends the run
    QList<FakeScreen> all = network(3);
    for (FakeScreen& s : all)
        s.refuse = true;
    FakeCluster d(all);
    d.start();
    EXPECT_EQ(d.runEnds, 1);
    EXPECT_EQ(d.dispatcher.inFlight(), 0);

    // nothing ticked: the run ends at once
    FakeCluster e({});
    e.start();
    EXPECT_EQ(e.runEnds, 1);
    EXPECT_EQ(e.dispatcher.state(), ClusterSendState::Idle);
}

TEST(ClusterDispatcher, AnEndThatWasAlreadyCountedChangesNothing)
{
    FakeCluster c(network(22));
    c.start();
    c.end(4);
    EXPECT_EQ(c.dispatcher.inFlight(), 20);
    c.dispatcher.FinishScreen(4, MultiDone);  // a second end of the same task
    c.dispatcher.FinishScreen(21, MultiDone); // a screen that is still waiting
    c.dispatcher.FinishScreen(99, MultiDone); // a screen that is not queued
    EXPECT_EQ(c.dispatcher.inFlight(), 20);
    EXPECT_EQ(c.stateOf(21), MultiWaiting);
    EXPECT_EQ(c.started.size(), 21);
}

TEST(ClusterDispatcher, APortWithoutAnEntryInThePortTableCountsAsFree)
{
    // The default hooks use the program's serial port table, which has no
    // entry for these ports here: serial screens are never held back.
    ClearSerialPortTable();
    TClusterDispatcher::Hooks h;
    QList<int> started;
    h.readLink = [](int, int& mode, int& port) {
        mode = kSerialSendMode;
        port = 5;
    };
    h.startScreen = [&](tagMultiSendRecord& r) {
        started << r.screenIndex;
        return true;
    };
    TClusterDispatcher d(h);
    QList<tagMultiSendRecord> queue(3);
    for (int i = 0; i < 3; ++i)
        queue[i].screenIndex = i;
    d.BuildQueueAndStart(queue);
    EXPECT_EQ(started, (QList<int>{0, 1, 2}));
    EXPECT_FALSE(IsComPortBusy(5));
}

TEST(ClusterDispatcher, QueueTakesTheTickedScreensInListOrder)
{
    Json screens = Json::array();
    for (int i = 0; i < 4; ++i) {
        Json s = Json::object();
        s["Screen_src"] = "S" + std::to_string(i);
        s["Screen_SendMode"] = i == 2 ? 0 : 2;
        s["Com_port"] = 260 + i; // 8 bits are kept
        s["Screen_MuliSendSelectStatus"] = i != 1;
        screens.push_back(s);
    }
    const QList<tagMultiSendRecord> q = QueueOfTickedScreens(screens, 0xA300);
    ASSERT_EQ(q.size(), 3);
    EXPECT_EQ(q[0].screenIndex, 0);
    EXPECT_EQ(q[1].screenIndex, 2);
    EXPECT_EQ(q[1].screenSrc, QStringLiteral("S2"));
    EXPECT_EQ(q[1].sendMode, 0);
    EXPECT_EQ(q[1].comPort, 6);
    EXPECT_EQ(q[2].commandId, 0xA300);
    EXPECT_EQ(q[2].state, MultiWaiting);
}

// Many screens on a few ports, tasks ending in random order, pauses, and a
// few refusals: after every step no more than the limit run, no port has two
// tasks, and the run ends exactly once with every screen done.
TEST(ClusterDispatcher, RandomRunsKeepTheLimitAndThePorts)
{
    std::mt19937 rng(20240524);
    for (int round = 0; round < 40; ++round) {
        QList<FakeScreen> screens;
        const int n = 1 + int(rng() % 90);
        for (int i = 0; i < n; ++i) {
            FakeScreen s;
            s.sendMode = rng() % 3 == 0 ? kSerialSendMode : 2;
            s.port = 1 + int(rng() % 4);
            s.refuse = rng() % 13 == 0;
            screens << s;
        }
        const int limit = 1 + int(rng() % 25);
        FakeCluster c(screens);
        c.start(limit);
        for (int step = 0; step < 10000 && c.runEnds == 0; ++step) {
            ASSERT_LE(int(c.running.size()), limit);
            ASSERT_EQ(c.dispatcher.inFlight(), int(c.running.size()));
            const unsigned pick = rng() % 10;
            if (pick == 0 && c.dispatcher.state() == ClusterSendState::Running) {
                c.dispatcher.Pause();
            } else if (pick == 1 && c.dispatcher.state() == ClusterSendState::Paused) {
                c.dispatcher.Resume();
            } else if (!c.running.isEmpty()) {
                auto it = c.running.begin();
                std::advance(it, int(rng() % unsigned(c.running.size())));
                c.end(*it);
            } else if (c.dispatcher.state() == ClusterSendState::Paused) {
                c.dispatcher.Resume();
            }
        }
        ASSERT_EQ(c.runEnds, 1) << "round " << round;
        EXPECT_LE(c.maxRunning, limit);
        EXPECT_EQ(c.started.size(), n);
        EXPECT_TRUE(c.busyPorts.isEmpty());
        for (const tagMultiSendRecord& r : c.dispatcher.queue())
            EXPECT_EQ(r.state, MultiDone);
    }
}
