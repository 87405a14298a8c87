#pragma once
// Replies of an emulated controller leaving as a real one sends them: it
// works through its frames one at a time, so a reply that leaves late holds
// back the replies of every frame that came meanwhile, and those leave one by
// one, a little apart, after it.
#include "support/EmulatorCore.h"

#include <chrono>
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace kestrova::test {

// The leaving times of one link's replies.
class ReplyPacer {
public:
    using Clock = std::chrono::steady_clock;
    explicit ReplyPacer(int backlogGapMs = 10) : m_gap(backlogGapMs) {}
    // When each reply of the frames just taken leaves (in the order given).
    std::vector<Clock::time_point> schedule(const QList<EmulatorReply>& replies, Clock::time_point now);

private:
    std::chrono::milliseconds m_gap;
    Clock::time_point m_busyUntil{};
};

// Paced replies written by a thread of their own through a writer (a pseudo
// terminal, a server-mode connection).
class PacedReplies {
public:
    using Writer = std::function<void(const QByteArray&)>;
    explicit PacedReplies(Writer writer, int backlogGapMs = 10);
    ~PacedReplies();
    PacedReplies(const PacedReplies&) = delete;
    PacedReplies& operator=(const PacedReplies&) = delete;

    void push(const QList<EmulatorReply>& replies);
    // Waits until nothing is left to send (false when timeoutMs ran out).
    bool waitIdle(int timeoutMs);
    // Ends the thread; what was still to leave is dropped.
    void stop();

private:
    struct Outgoing {
        ReplyPacer::Clock::time_point due;
        QByteArray bytes;
    };
    void run();

    Writer m_writer;
    ReplyPacer m_pacer;
    std::mutex m_mutex;
    std::condition_variable m_changed;
    std::deque<Outgoing> m_queue;
    bool m_writing = false;
    bool m_stop = false;
    std::thread m_thread;
};

} // namespace kestrova::test
