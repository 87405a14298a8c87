/*
 * Opens a raw pseudo-terminal pair and plays a device on its master side from a thread of its own.
 * run polls the master, adds each chunk read to m_received under m_mutex, and writes whatever the
 * handler returns back through inject. serve stops any earlier thread before it swaps the handler.
 * The destructor joins the thread before it closes either descriptor, so the loop never reads a
 * closed one.
 */
#include "PtyPair.h"

#include "support/EmulatorCore.h"

#include <chrono>
#include <thread>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <termios.h>
#include <unistd.h>

namespace kestrova::test {

PtyPair::PtyPair()
{
    // openpty writes the slave's path into name. cfmakeraw turns off echo and line editing, so
    // bytes pass through unchanged.
    char name[256] = {};
    termios raw{};
    cfmakeraw(&raw);
    cfsetispeed(&raw, B9600);
    cfsetospeed(&raw, B9600);
    // On failure both descriptors become -1, so ok() is false and the destructor closes nothing.
    if (::openpty(&m_master, &m_slave, name, &raw, nullptr) != 0) {
        m_error = QString::fromLocal8Bit(std::strerror(errno));
        m_master = m_slave = -1;
        return;
    }
    ::fcntl(m_master, F_SETFD, FD_CLOEXEC);
    ::fcntl(m_slave, F_SETFD, FD_CLOEXEC);
    m_slavePath = QString::fromLocal8Bit(name);
}

PtyPair::~PtyPair()
{
    stop();
    if (m_master >= 0)
        ::close(m_master);
    if (m_slave >= 0)
        ::close(m_slave);
}

void PtyPair::serve(Handler handler)
{
    // The old thread reads m_handler, so it must be joined before the handler is replaced.
    stop();
    m_handler = std::move(handler);
    // This is reset only after the join; otherwise the new loop would see the earlier stop and
    // exit at once.
    m_stop = false;
    m_thread = std::thread([this] { run(); });
}

void PtyPair::stop()
{
    m_stop = true;
    if (m_thread.joinable())
        m_thread.join();
}

bool PtyPair::inject(const QByteArray& bytes)
{
    // Partial writes are continued from where they stopped and EINTR is retried. Any other error,
    // or a write of zero bytes, returns false, with part of the bytes perhaps sent.
    qsizetype done = 0;
    while (done < bytes.size()) {
        ssize_t n = ::write(m_master, bytes.constData() + done, size_t(bytes.size() - done));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        done += n;
    }
    return true;
}

QByteArray PtyPair::received() const
{
    std::lock_guard lock(m_mutex);
    return m_received;
}

void PtyPair::run()
{
    char buffer[4096];
    while (!m_stop) {
        pollfd p{ m_master, POLLIN, 0 };
        // The 20 ms timeout bounds how long stop waits for the loop to notice m_stop.
        int ready = ::poll(&p, 1, 20);
        if (ready <= 0)
            continue;
        ssize_t n = ::read(m_master, buffer, sizeof buffer);
        if (n <= 0) {
            if (n < 0 && (errno == EINTR || errno == EAGAIN))
                continue;
            ::usleep(5000); // EIO while no slave is open: wait for the next open
            continue;
        }
        QByteArray chunk(buffer, n);
        {
            // The lock covers only the append, so the handler and its delays never block
            // received().
            std::lock_guard lock(m_mutex);
            m_received.append(chunk);
        }
        if (m_handler) {
            QByteArray answer = m_handler(chunk);
            if (!answer.isEmpty())
                inject(answer);
        }
    }
}

PtyPair::Handler EmulatorOnLine(EmulatorCore& core)
{
    // One session is made per handler. The lambda's copies share it, so its state carries from
    // chunk to chunk.
    std::shared_ptr<EmulatorCore::Session> session = core.newSession();
    return [session](const QByteArray& chunk) {
        QByteArray out;
        for (const EmulatorReply& r : session->feed(chunk)) {
            // The delays add up before anything is sent: replies delayed 50 and 30 ms are written
            // together after 80 ms, as one answer.
            if (r.delayMs > 0)
                std::this_thread::sleep_for(std::chrono::milliseconds(r.delayMs));
            out += r.bytes;
        }
        return out;
    };
}

} // namespace kestrova::test
