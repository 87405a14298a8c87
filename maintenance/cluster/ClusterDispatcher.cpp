/*
 * Runs a cluster send as a queue of screens. QueueOfTickedScreens builds the records and
 * BuildQueueAndStart installs them. Each dispatchPass then starts waiting records in queue order
 * until a pause or the limit stops it. FinishScreen frees a record's port and its place in flight
 * and runs a new pass; the pass that finds every record finished calls runEnded. m_dispatching and
 * m_again turn a re-entry from the hooks into one extra pass instead of a nested one.
 */
#include "maintenance/cluster/ClusterDispatcher.h"

#include "link/SerialPorts.h"

namespace kestrova {

QList<tagMultiSendRecord> QueueOfTickedScreens(const Json& screenList, int commandId)
{
    QList<tagMultiSendRecord> queue;
    if (!screenList.is_array())
        return queue;
    for (size_t i = 0; i < screenList.size(); ++i) {
        const Json& screen = screenList[i];
        if (!jBool(screen, "Screen_MuliSendSelectStatus"))
            continue;
        tagMultiSendRecord r;
        r.screenIndex = int(i);
        r.screenSrc = jStr(screen, "Screen_src");
        r.commandId = commandId;
        r.state = MultiWaiting;
        r.sendMode = jInt(screen, "Screen_SendMode");
        // Only the low 8 bits of Com_port are kept, the same masking the pass applies to a port
        // that is read again.
        r.comPort = jInt(screen, "Com_port") & 0xFF;
        queue << r;
    }
    return queue;
}

TClusterDispatcher::TClusterDispatcher(Hooks hooks) : m_hooks(std::move(hooks)) {}

void TClusterDispatcher::setHooks(Hooks hooks) { m_hooks = std::move(hooks); }

bool TClusterDispatcher::portBusy(int port) const
{
    return m_hooks.isPortBusy ? m_hooks.isPortBusy(port) : IsComPortBusy(port);
}

void TClusterDispatcher::setPort(int port, bool busy) const
{
    if (m_hooks.setPortBusy)
        m_hooks.setPortBusy(port, busy);
    else
        SetComPortBusy(port, busy);
}

int TClusterDispatcher::FindSendRow(int screenIndex) const
{
    for (int i = 0; i < m_queue.size(); ++i)
        if (m_queue[i].screenIndex == screenIndex)
            return i;
    return -1;
}

bool TClusterDispatcher::allFinished() const
{
    for (const tagMultiSendRecord& r : m_queue)
        if (!finished(r))
            return false;
    return true;
}

void TClusterDispatcher::BuildQueueAndStart(const QList<tagMultiSendRecord>& records, int limit)
{
    m_inFlight = 0;
    m_queue = records;
    // Every record starts waiting, whatever state the caller gave it.
    for (tagMultiSendRecord& r : m_queue)
        r.state = MultiWaiting;
    m_state = ClusterSendState::Running;
    SendNextScreens(limit);
}

void TClusterDispatcher::SendNextScreens(int limit)
{
    // A hook that ends a screen from inside a pass (or a nested task end)
    // asks for one more pass instead of running one inside the other.
    m_limit = limit;
    // A call made from inside a pass only updates the limit and sets m_again; the outer loop then
    // runs one more pass, so passes never nest.
    if (m_dispatching) {
        m_again = true;
        return;
    }
    m_dispatching = true;
    // The guard clears m_dispatching however the loop is left.
    struct Leave {
        bool& flag;
        ~Leave() { flag = false; }
    } leave{m_dispatching};
    do {
        m_again = false;
        dispatchPass(m_limit);
    } while (m_again);
}

void TClusterDispatcher::dispatchPass(int limit)
{
    // Stays true only when the loop went over every record without being stopped by a pause or by
    // the limit; only then can the run end.
    bool visitedAll = true;
    for (int i = 0; i < m_queue.size(); ++i) {
        // 1. Sending, done and stopped records are passed over.
        if (m_queue[i].state != MultiWaiting)
            continue;
        // 2. Paused: nothing more starts.
        if (m_state == ClusterSendState::Paused) {
            visitedAll = false;
            break;
        }
        // 3. A serial screen whose port is in use waits (read afresh).
        int mode = m_queue[i].sendMode;
        int port = m_queue[i].comPort;
        if (m_hooks.readLink) {
            m_hooks.readLink(m_queue[i].screenIndex, mode, port);
            port &= 0xFF;
        }
        // A busy serial port passes over this record only: a later screen on another link can
        // still start, and this one is tried again on the next pass.
        if (mode == kSerialSendMode && portBusy(port))
            continue;
        // 4. The limit.
        if (m_inFlight >= limit) {
            visitedAll = false;
            break;
        }
        // 5. Started: its port taken, counted in flight, sending.
        tagMultiSendRecord& r = m_queue[i];
        r.sendMode = mode;
        r.comPort = port;
        // The port is marked busy before the task starts, so a second screen on the same port
        // waits, even within this pass.
        if (mode == kSerialSendMode)
            setPort(port, true);
        ++m_inFlight;
        r.state = MultiSending;
        // 6.-8. Its task; a screen that could not be started is finished at once.
        const bool started = m_hooks.startScreen && m_hooks.startScreen(r);
        // The hook may already have ended the record from inside; in that case its port and its
        // count were released once and are not released again.
        if (!started && m_queue[i].state == MultiSending)
            endScreen(m_queue[i], MultiDone);
    }
    // 9. The end of the run.
    if (visitedAll && allFinished())
        endRun();
}

void TClusterDispatcher::endScreen(tagMultiSendRecord& record, int state)
{
    record.state = state;
    if (record.sendMode == kSerialSendMode)
        setPort(record.comPort, false);
    // The count never drops below zero, even on an end that has no matching start.
    if (m_inFlight > 0)
        --m_inFlight;
}

void TClusterDispatcher::FinishScreen(int screenIndex, int state)
{
    const int row = FindSendRow(screenIndex);
    // Only the screen's first record is looked at, and it must still be sending.
    if (row < 0 || m_queue[row].state != MultiSending)
        return;
    endScreen(m_queue[row], state);
    SendNextScreens(m_limit);
}

void TClusterDispatcher::endRun()
{
    m_state = ClusterSendState::Idle;
    if (m_hooks.runEnded)
        m_hooks.runEnded();
}

void TClusterDispatcher::Pause() { m_state = ClusterSendState::Paused; }

void TClusterDispatcher::Resume()
{
    m_state = ClusterSendState::Running;
    // While tasks are in flight, each one runs a pass when it ends, so no pass is needed here.
    if (m_inFlight == 0)
        SendNextScreens(m_limit);
}

void TClusterDispatcher::Stop()
{
    for (tagMultiSendRecord& r : m_queue)
        if (r.state == MultiWaiting)
            r.state = MultiStopped;
    m_state = ClusterSendState::Idle;
    // With tasks in flight, or inside a pass, the run ends later: the pass of the last
    // FinishScreen, or the current pass, finds every record finished and calls endRun.
    if (m_inFlight == 0 && !m_dispatching)
        endRun();
}

void TClusterDispatcher::releasePorts()
{
    for (tagMultiSendRecord& r : m_queue)
        if (r.state == MultiSending && r.sendMode == kSerialSendMode)
            setPort(r.comPort, false);
}

} // namespace kestrova
