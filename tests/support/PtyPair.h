#pragma once
// A pseudo-terminal pair for serial tests: our serial transport opens the
// slave side (a path like /dev/pts/7) as if it were a serial port, and a
// handler on the master side plays the device: every chunk of bytes that
// arrives is handed to it, and what it returns is written back.
#include <QByteArray>
#include <QString>
#include <atomic>
#include <functional>
#include <mutex>
#include <thread>

namespace kestrova::test {

class EmulatorCore;

class PtyPair {
public:
    using Handler = std::function<QByteArray(const QByteArray& received)>;

    PtyPair();
    ~PtyPair();
    PtyPair(const PtyPair&) = delete;
    PtyPair& operator=(const PtyPair&) = delete;

    bool ok() const { return m_master >= 0; }
    QString error() const { return m_error; }
    QString slavePath() const { return m_slavePath; }

    // Starts answering on the master side (a thread of its own).
    void serve(Handler handler);
    // Stops answering; waits for the thread.
    void stop();
    // Writes bytes to the slave's reader directly (noise, late replies).
    bool inject(const QByteArray& bytes);
    // Everything that arrived on the master side so far.
    QByteArray received() const;

private:
    void run();

    int m_master = -1;
    int m_slave = -1; // held open so the master never sees a hang-up between opens
    QString m_slavePath;
    QString m_error;
    Handler m_handler;
    std::thread m_thread;
    std::atomic<bool> m_stop{ false };
    mutable std::mutex m_mutex;
    QByteArray m_received;
};

// The controller emulator as the device on the master side: every chunk
// that arrives goes to one session of core, its replies go back, each after
// its delay.
PtyPair::Handler EmulatorOnLine(EmulatorCore& core);

} // namespace kestrova::test
