#pragma once
// The dispatcher of the cluster send: a queue of screens, each sent by its
// own send task, with at most `limit` tasks in flight and never two tasks
// on one serial port at once. It knows nothing of windows: starting a
// screen, reading a screen's link and the port flags are hooks, so the
// cluster send dialog runs it with StartSend and the tests with a fake.
//
// Everything here runs on one thread (the GUI thread); the send tasks
// report their ends through the dialog, which calls FinishScreen.
#include "model/Json.h"

#include <QList>
#include <QString>

#include <cstdint>
#include <functional>

namespace kestrova {

// `MultiSendState` of a queued screen. Done and stopped records are finished.
enum MultiSendState : int {
    MultiWaiting = 0,
    MultiSending = 1,
    MultiDone = 2,
    MultiStopped = 255,
};

// `ClusterSendState` of a run.
enum class ClusterSendState : uint8_t { Idle = 0, Running = 1, Paused = 2 };

// Tasks in flight at most; every caller of the dispatcher passes it.
inline constexpr int kClusterSendLimit = 20;

// The send mode of a serial screen ("Screen_SendMode").
inline constexpr int kSerialSendMode = 0;

// `tagMultiSendRecord`: one queued screen.
struct tagMultiSendRecord {
    int screenIndex = -1;  // position in "ScreenList"
    QString screenSrc;     // "Screen_src"
    int commandId = 0;     // the CommandId sent to it
    int state = MultiWaiting;
    int sendMode = 0;      // "Screen_SendMode": copied when queued, read again when started
    int comPort = 0;       // "Com_port" (8 bits): likewise
};

// The records of the ticked screens ("Screen_MuliSendSelectStatus" true), in
// "ScreenList" order, all waiting, with the CommandId of the command type.
QList<tagMultiSendRecord> QueueOfTickedScreens(const Json& screenList, int commandId);

class TClusterDispatcher {
public:
    struct Hooks {
        // The screen's send mode and "Com_port" as its record holds them now.
        std::function<void(int screenIndex, int& sendMode, int& comPort)> readLink;
        // The busy flag of a serial port (IsComPortBusy / SetComPortBusy when empty).
        std::function<bool(int port)> isPortBusy;
        std::function<void(int port, bool busy)> setPortBusy;
        // Starts the screen's send task. False when the screen ended at once
        // (a refused start, a program that cannot be sent): its row already
        // shows why, and the dispatcher finishes it.
        std::function<bool(tagMultiSendRecord& record)> startScreen;
        // Every record of the run is finished.
        std::function<void()> runEnded;
    };

    explicit TClusterDispatcher(Hooks hooks = {});
    void setHooks(Hooks hooks);

    // A new run: the queue replaced, nothing in flight, running, and the
    // first pass of the dispatcher (which ends the run at once when nothing
    // is left to send, an empty queue included).
    void BuildQueueAndStart(const QList<tagMultiSendRecord>& records, int limit = kClusterSendLimit);
    // `SendNextScreens`: starts the waiting screens that the limit and the
    // serial ports allow, in queue order; ends the run when every record is
    // finished.
    void SendNextScreens(int limit = kClusterSendLimit);
    // `FinishScreen`: the task of a screen ended. Its sending record becomes
    // `state` (done), its serial port is freed, the in-flight count falls and
    // the dispatcher runs again with the limit of the run. Nothing happens for a screen without a
    // sending record (a task end that was already counted, or a stale one).
    void FinishScreen(int screenIndex, int state = MultiDone);

    // "Pause": no new screen starts; the running tasks go on.
    void Pause();
    // "Start" while paused: running again; the dispatcher runs at once when
    // nothing is in flight, else the next task end runs it.
    void Resume();
    // "Stop": waiting records become stopped; the run ends at once when
    // nothing is in flight, else with the last task end.
    void Stop();

    ClusterSendState state() const { return m_state; }
    int inFlight() const { return m_inFlight; }
    const QList<tagMultiSendRecord>& queue() const { return m_queue; }
    // `FindSendRow`: the queue position of the screen's first record, -1 when none.
    int FindSendRow(int screenIndex) const;
    bool allFinished() const;
    // Frees the ports of the records still sending (the dialog goes away
    // while tasks run: their flags must not stay set).
    void releasePorts();

private:
    static bool finished(const tagMultiSendRecord& r) { return r.state == MultiDone || r.state == MultiStopped; }
    bool portBusy(int port) const;
    void setPort(int port, bool busy) const;
    void endScreen(tagMultiSendRecord& record, int state);
    void dispatchPass(int limit);
    void endRun();

    Hooks m_hooks;
    QList<tagMultiSendRecord> m_queue;
    int m_inFlight = 0;
    ClusterSendState m_state = ClusterSendState::Idle;
    bool m_dispatching = false; // a pass is under way (a hook re-entered the dispatcher)
    bool m_again = false;       // run one more pass when the current one is over
    int m_limit = kClusterSendLimit; // the limit of the run
};

} // namespace kestrova
