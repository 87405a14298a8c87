/*
 * Works out when each emulated reply should leave and writes it at that time from a thread of its
 * own. The pacer gives each pushed reply its leaving time, and the replies are queued under one
 * mutex. run sleeps until the front reply is due and then writes it. waitIdle returns once the
 * queue is empty and no write is under way. stop drops whatever is still queued and joins the
 * thread.
 */
#include "support/PacedReplies.h"

namespace kestrova::test {

std::vector<ReplyPacer::Clock::time_point> ReplyPacer::schedule(const QList<EmulatorReply>& replies,
                                                                Clock::time_point now)
{
    std::vector<Clock::time_point> due;
    Clock::time_point previous = now;
    for (const EmulatorReply& r : replies) {
        const auto delay = std::chrono::milliseconds(r.delayMs);
        Clock::time_point at;
        // A reply that continues a frame is timed from the reply before it, not from the
        // controller's backlog.
        if (r.continues) {
            at = previous + delay;
        } else {
            // A frame that came while the controller was still busy is taken
            // up after the one before it.
            const Clock::time_point start = m_busyUntil > now ? m_busyUntil + m_gap : now;
            // With a 10 ms gap, m_busyUntil at now + 50 ms and a delay of 5 ms, the reply leaves
            // at now + 65 ms. When nothing is pending it leaves at now + 5 ms.
            at = start + delay;
        }
        // m_busyUntil only moves later. Because it starts at the clock's epoch, the first frame
        // starts at now.
        m_busyUntil = std::max(m_busyUntil, at);
        previous = at;
        due.push_back(at);
    }
    return due;
}

PacedReplies::PacedReplies(Writer writer, int backlogGapMs) : m_writer(std::move(writer)), m_pacer(backlogGapMs)
{
    m_thread = std::thread([this] { run(); });
}

PacedReplies::~PacedReplies() { stop(); }

void PacedReplies::push(const QList<EmulatorReply>& replies)
{
    std::lock_guard lock(m_mutex);
    const std::vector<ReplyPacer::Clock::time_point> due = m_pacer.schedule(replies, ReplyPacer::Clock::now());
    for (qsizetype i = 0; i < replies.size(); ++i)
        m_queue.push_back(Outgoing{due[size_t(i)], replies[i].bytes});
    m_changed.notify_all();
}

bool PacedReplies::waitIdle(int timeoutMs)
{
    std::unique_lock lock(m_mutex);
    return m_changed.wait_for(lock, std::chrono::milliseconds(timeoutMs),
                              [this] { return m_queue.empty() && !m_writing; });
}

void PacedReplies::stop()
{
    {
        std::lock_guard lock(m_mutex);
        m_stop = true;
        // Queued replies are dropped rather than sent, so the thread ends without waiting for
        // their due times.
        m_queue.clear();
        m_changed.notify_all();
    }
    if (m_thread.joinable())
        m_thread.join();
}

void PacedReplies::run()
{
    std::unique_lock lock(m_mutex);
    while (!m_stop) {
        if (m_queue.empty()) {
            m_changed.wait(lock);
            continue;
        }
        // The schedule keeps the queue in leaving order.
        const ReplyPacer::Clock::time_point due = m_queue.front().due;
        if (ReplyPacer::Clock::now() < due) {
            // Wakes early on a push or a stop, and the loop then checks again.
            m_changed.wait_until(lock, due);
            continue;
        }
        const QByteArray bytes = m_queue.front().bytes;
        m_queue.pop_front();
        m_writing = true;
        // The writer runs unlocked so that push can queue during a slow write. m_writing keeps
        // waitIdle from reporting idle until the write returns.
        lock.unlock();
        m_writer(bytes);
        lock.lock();
        m_writing = false;
        m_changed.notify_all();
    }
}

} // namespace kestrova::test
