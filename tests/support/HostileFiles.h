#pragma once
// Helpers for tests of files that name things a zone file must not read
// blindly: a named pipe in a temporary folder, and a watchdog that frees a
// reader blocked on it, so that such a test fails on its time bound instead
// of hanging; and a watchdog that ends a test program whose work does not end.
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>
#include <QTemporaryDir>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <mutex>
#include <string>
#include <thread>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace kestrova::test {

// A named pipe in the folder; an empty text when none could be made.
inline QString MakeNamedPipe(const QTemporaryDir& dir, const QString& name = QStringLiteral("pipe"))
{
    const QString path = dir.filePath(name);
    return ::mkfifo(QFile::encodeName(path).constData(), 0600) == 0 ? path : QString();
}

// Once afterMs have passed, opens the pipe for writing and closes it again
// (every 50 ms until it is destroyed): a reader that blocked opening the
// pipe comes free and reads its end. Such an open succeeds only while a
// reader has the pipe open, and each is counted: a reader that blocked on
// the pipe, however busy the machine, counts at least one.
class PipeUnblocker {
public:
    PipeUnblocker(const QString& path, int afterMs = 0)
        : m_path(QFile::encodeName(path)), m_thread([this, afterMs] {
              const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(afterMs);
              while (!m_stop) {
                  std::this_thread::sleep_for(std::chrono::milliseconds(50));
                  if (std::chrono::steady_clock::now() < deadline)
                      continue;
                  const int fd = ::open(m_path.constData(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
                  if (fd >= 0) {
                      ++m_readers;
                      ::close(fd);
                  }
              }
          })
    {
    }
    // How many times a reader was found with the pipe open.
    int readersFound() const { return m_readers; }
    ~PipeUnblocker()
    {
        m_stop = true;
        m_thread.join();
    }
    PipeUnblocker(const PipeUnblocker&) = delete;
    PipeUnblocker& operator=(const PipeUnblocker&) = delete;

private:
    QByteArray m_path;
    std::atomic<bool> m_stop{false};
    std::atomic<int> m_readers{0};
    std::thread m_thread;
};

// While it lives, ends the test program (exit code 1, with what was running
// on standard error) once the program has worked afterMs of CPU time, or
// four times as long has passed on the clock: work that never ends (a
// layout stuck for ever, a reader blocked) fails the test instead of
// stopping the run, and work that a busy machine only keeps waiting for its
// turn is not taken for it.
class Watchdog {
public:
    Watchdog(int afterMs, std::string what)
        : m_what(std::move(what)), m_thread([this, afterMs] {
              const double cpuStart = cpuMs();
              const auto wallEnd = std::chrono::steady_clock::now() + std::chrono::milliseconds(4ll * afterMs);
              std::unique_lock<std::mutex> lock(m_mutex);
              while (!m_done.wait_for(lock, std::chrono::milliseconds(100), [this] { return m_stop; })) {
                  if (cpuMs() - cpuStart < afterMs && std::chrono::steady_clock::now() < wallEnd)
                      continue;
                  std::fprintf(stderr, "Still running after %d ms of work, given up: %s\n", afterMs, m_what.c_str());
                  std::fflush(stderr);
                  std::_Exit(1);
              }
          })
    {
    }
    ~Watchdog()
    {
        {
            const std::lock_guard<std::mutex> lock(m_mutex);
            m_stop = true;
        }
        m_done.notify_all();
        m_thread.join();
    }
    Watchdog(const Watchdog&) = delete;
    Watchdog& operator=(const Watchdog&) = delete;

private:
    static double cpuMs()
    {
        timespec ts{};
        clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &ts);
        return double(ts.tv_sec) * 1000 + double(ts.tv_nsec) / 1e6;
    }

    std::string m_what;
    std::mutex m_mutex;
    std::condition_variable m_done;
    bool m_stop = false;
    std::thread m_thread;
};

// While it lives, the program runs in another working folder, as when it is
// started from elsewhere; the folder it ran in before comes back after.
class WorkingFolder {
public:
    explicit WorkingFolder(const QString& path) : m_before(QDir::currentPath()), m_entered(QDir::setCurrent(path)) {}
    ~WorkingFolder() { QDir::setCurrent(m_before); }
    WorkingFolder(const WorkingFolder&) = delete;
    WorkingFolder& operator=(const WorkingFolder&) = delete;
    bool entered() const { return m_entered; }

private:
    QString m_before;
    bool m_entered;
};

// A page whose sheet Qt reads through rule by rule over a long body:
// seconds of its work, well past the text checker's limit.
inline QByteArray StallingSheetPage()
{
    QByteArray html = "<html><head><style>body{color:#ffff00}p{color}";
    for (int i = 0; i < 1000; ++i)
        html += "* * *{color:#00ff00}";
    html += "</style></head><body>";
    for (int i = 0; i < 2100; ++i)
        html += "<div><p>a</p></div>";
    return html + "</body></html>";
}

} // namespace kestrova::test
