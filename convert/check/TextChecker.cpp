#include "convert/check/TextChecker.h"

#include "convert/check/CheckProtocol.h"
#include "model/Translate.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QCache>
#include <QHash>

#include <algorithm>

#include <chrono>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

#include <cerrno>
#include <csignal>
#include <ctime>
#include <fcntl.h>
#include <poll.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace kestrova {

using check::NamedFile;
using Clock = std::chrono::steady_clock;

QString TextCheckRefusal(const TextCheckAnswer& answer, const TextCheckLimits& limits)
{
    switch (answer.verdict) {
    case TextCheckVerdict::Passed:
        return QString();
    case TextCheckVerdict::TooMuchWork:
        return ktr("The text is refused: reading and laying it out took more than %1 s of work, the limit.")
            .arg(limits.cpuMs / 1000.0);
    case TextCheckVerdict::TooMuchPictureWork:
        return ktr("The text is refused: decoding the pictures it names took more than %1 s of work, the limit.")
            .arg(limits.pictureMs / 1000.0);
    case TextCheckVerdict::TooMuchMemory:
        return ktr("The text is refused: reading and laying it out needed more than %1 MB of memory, the limit.")
            .arg(limits.memoryBytes >> 20);
    case TextCheckVerdict::Crashed:
        return ktr("The text is refused: the text checker stopped while reading and laying it out.");
    case TextCheckVerdict::NoAnswer:
        return ktr("The text is refused: it was not read and laid out within %1 s; the computer may be too busy.")
            .arg(limits.wallMs / 1000.0);
    case TextCheckVerdict::NotStarted:
        break;
    }
    return ktr("The text is refused: the text checker could not be started.");
}

namespace {

QString defaultProgram()
{
    const QString exe = QFile::symLinkTarget(QStringLiteral("/proc/self/exe"));
    return QFileInfo(exe).absolutePath() + QStringLiteral("/kestrova-textcheck");
}

// What an answer is kept by: the file's content, where what it names is
// looked for, and how it is laid out.
QByteArray answerKey(const TextCheckRequest& r)
{
    QByteArray key = QCryptographicHash::hash(r.bytes, QCryptographicHash::Sha256);
    key += r.folder.toUtf8();
    key += '\0' + QByteArray::number(r.fileStyle) + ',' + QByteArray::number(r.showStyle) + ','
           + QByteArray::number(r.width);
    return key;
}

// How many answers are kept at most (then all are forgotten at once).
constexpr int kMaxKeptAnswers = 4096;
// How much of the pictures the checkers decoded is kept for the program, at
// most (the oldest go first).
constexpr qint64 kMaxKeptPictureBytes = 512ll << 20;

} // namespace

struct TextChecker::State {
    struct Kept {
        TextCheckAnswer answer;
        QList<NamedFile> named; // what the file names, as it was when checked
    };
    struct Job {
        QByteArray key;
        TextCheckRequest request;
        bool done = false;
        Kept result;
    };

    mutable std::mutex mutex;
    std::condition_variable changed; // a job queued or done, a start asked, or stopping
    QString program = defaultProgram();
    TextCheckLimits limits;
    QHash<QByteArray, Kept> kept;
    // The pictures the checkers decoded, by the SHA-1 of their bytes, each
    // costing its bytes; the least recently used go first.
    QCache<QByteArray, QImage> pictures{kMaxKeptPictureBytes};
    std::deque<std::shared_ptr<Job>> queue;
    QHash<QByteArray, std::shared_ptr<Job>> pending;
    bool stopping = false;
    bool startAsked = false;
    std::thread worker;
    int started = 0;
    int asked = 0;
    qint64 workNs = 0;
    pid_t pid = 0; // read by others under the mutex

    // The running checker: the worker thread's alone.
    int fd = -1;
    clockid_t cpuClock = 0;
    QByteArray received;

    ~State() { shutDown(); }

    void shutDown()
    {
        {
            std::lock_guard lock(mutex);
            stopping = true;
        }
        changed.notify_all();
        if (worker.joinable())
            worker.join();
        endChecker();
        std::lock_guard lock(mutex);
        stopping = false;
        // Whoever still waits is answered: nothing checks any more.
        for (const auto& job : queue) {
            job->done = true;
            job->result.answer.verdict = TextCheckVerdict::NotStarted;
        }
        queue.clear();
        pending.clear();
        changed.notify_all();
    }

    void ensureWorker()
    {
        if (!worker.joinable())
            worker = std::thread([this] { work(); });
    }

    static bool stillSame(const Kept& k)
    {
        for (const NamedFile& f : k.named)
            if (!(NamedFile::of(f.path) == f))
                return false;
        return true;
    }

    std::shared_ptr<Job> ask(const QByteArray& key, const TextCheckRequest& request)
    {
        if (const auto it = pending.constFind(key); it != pending.constEnd())
            return *it;
        auto job = std::make_shared<Job>();
        job->key = key;
        job->request = request;
        pending.insert(key, job);
        queue.push_back(job);
        ensureWorker();
        changed.notify_all();
        return job;
    }

    void keepPicture(const QByteArray& sha1, const QImage& picture)
    {
        std::lock_guard lock(mutex);
        if (!pictures.contains(sha1))
            pictures.insert(sha1, new QImage(picture), std::max<qsizetype>(1, picture.sizeInBytes()));
    }

    // ---- the worker thread ----

    void work()
    {
        for (;;) {
            std::shared_ptr<Job> job;
            TextCheckLimits lim;
            QString prog;
            {
                std::unique_lock lock(mutex);
                changed.wait(lock, [this] { return stopping || !queue.empty() || startAsked; });
                if (stopping)
                    return;
                lim = limits;
                prog = program;
                if (queue.empty()) {
                    startAsked = false;
                } else {
                    job = queue.front();
                    queue.pop_front();
                }
            }
            if (!job) {
                ensureChecker(prog, lim);
                continue;
            }
            Kept result = run(job->request, prog, lim);
            std::lock_guard lock(mutex);
            if (result.answer.verdict != TextCheckVerdict::NotStarted) {
                if (kept.size() >= kMaxKeptAnswers)
                    kept.clear();
                kept.insert(job->key, result);
            }
            pending.remove(job->key);
            workNs += result.answer.cpuNs;
            job->result = std::move(result);
            job->done = true;
            changed.notify_all();
        }
    }

    void setPid(pid_t p)
    {
        std::lock_guard lock(mutex);
        pid = p;
    }

    // Kills the checker, if any, and waits for it; returns how it ended
    // (the wait status), or -1 when none ran.
    int endChecker(bool kill = true)
    {
        if (fd >= 0) {
            ::close(fd);
            fd = -1;
        }
        received.clear();
        pid_t p;
        {
            std::lock_guard lock(mutex);
            p = pid;
        }
        if (p <= 0)
            return -1;
        if (kill)
            ::kill(p, SIGKILL);
        int status = 0;
        while (::waitpid(p, &status, 0) < 0 && errno == EINTR) {
        }
        setPid(0);
        return status;
    }

    // How the checker that closed its socket ended: its wait status.
    int reapChecker()
    {
        pid_t p;
        {
            std::lock_guard lock(mutex);
            p = pid;
        }
        // It closed its end: it is ending. Give it a moment, then make sure.
        int status = 0;
        for (int i = 0; i < 200; ++i) {
            const pid_t r = ::waitpid(p, &status, WNOHANG);
            if (r == p) {
                if (fd >= 0)
                    ::close(fd);
                fd = -1;
                received.clear();
                setPid(0);
                return status;
            }
            if (r < 0 && errno != EINTR)
                break;
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        return endChecker();
    }

    bool checkerAlive()
    {
        pid_t p;
        {
            std::lock_guard lock(mutex);
            p = pid;
        }
        if (p <= 0)
            return false;
        int status = 0;
        if (::waitpid(p, &status, WNOHANG) == p) {
            // It ended while idle (killed from outside): not any file's doing.
            if (fd >= 0)
                ::close(fd);
            fd = -1;
            received.clear();
            setPid(0);
            return false;
        }
        return true;
    }

    bool spawn(const QString& prog, const TextCheckLimits& lim)
    {
        int sv[2];
        if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, sv) != 0)
            return false;
        // The child's end far above the descriptors it is given (0 to 3).
        const int childEnd = ::fcntl(sv[1], F_DUPFD_CLOEXEC, 10);
        ::close(sv[1]);
        if (childEnd < 0) {
            ::close(sv[0]);
            return false;
        }
        const QByteArray path = QFile::encodeName(prog);
        const QByteArray fdArg = QByteArray::number(3);
        const char* argv[] = {path.constData(), "--serve-fd", fdArg.constData(), nullptr};
        // The checker draws nowhere: it lays text out offscreen, whatever
        // platform the program shows its windows on.
        QList<QByteArray> env;
        for (char** e = environ; e && *e; ++e)
            if (std::strncmp(*e, "QT_QPA_PLATFORM=", 16) != 0)
                env << QByteArray(*e);
        env << QByteArrayLiteral("QT_QPA_PLATFORM=offscreen");
        std::vector<const char*> envp;
        for (const QByteArray& e : env)
            envp.push_back(e.constData());
        envp.push_back(nullptr);
        const rlim_t memoryLimit = lim.memoryBytes > 0 ? rlim_t(lim.memoryBytes) : RLIM_INFINITY;
        const rlimit memory{memoryLimit, memoryLimit};

        const pid_t child = ::fork();
        if (child < 0) {
            ::close(sv[0]);
            ::close(childEnd);
            return false;
        }
        if (child == 0) {
            // Only what is safe after fork in a process of threads.
            ::setrlimit(RLIMIT_AS, &memory);
            const int null = ::open("/dev/null", O_RDWR);
            if (null >= 0) {
                ::dup2(null, 0);
                ::dup2(null, 1);
                ::dup2(null, 2);
            }
            ::dup2(childEnd, 3);
            ::syscall(SYS_close_range, 4u, ~0u, 0u);
            ::execve(path.constData(), const_cast<char* const*>(argv), const_cast<char* const*>(envp.data()));
            ::_exit(127);
        }
        ::close(childEnd);
        fd = sv[0];
        ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) | O_NONBLOCK);
        received.clear();
        if (::clock_getcpuclockid(child, &cpuClock) != 0)
            cpuClock = 0;
        {
            std::lock_guard lock(mutex);
            pid = child;
            ++started;
        }
        return true;
    }

    // The checker's CPU time (ns); -1 when it cannot be read.
    qint64 cpuNs() const
    {
        timespec ts;
        if (cpuClock == 0 || ::clock_gettime(cpuClock, &ts) != 0)
            return -1;
        return qint64(ts.tv_sec) * 1'000'000'000 + ts.tv_nsec;
    }

    // Reads what has come; false at the end of the stream.
    bool readSome()
    {
        char buf[65536];
        for (;;) {
            const ssize_t n = ::recv(fd, buf, sizeof buf, 0);
            if (n > 0) {
                received.append(buf, n);
                continue;
            }
            if (n == 0)
                return false;
            if (errno == EINTR)
                continue;
            return errno == EAGAIN || errno == EWOULDBLOCK;
        }
    }

    // A checker ready for a file: the one running, or a fresh one that said
    // it is ready within the start-up time.
    bool ensureChecker(const QString& prog, const TextCheckLimits& lim)
    {
        if (checkerAlive())
            return true;
        if (!spawn(prog, lim))
            return false;
        const auto deadline = Clock::now() + std::chrono::milliseconds(lim.startMs);
        for (;;) {
            QByteArray payload;
            if (check::takeFrame(received, payload)) {
                if (!payload.isEmpty() && payload[0] == check::kReady)
                    return true;
                break; // anything else first: not a checker of ours
            }
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
            if (left.count() <= 0)
                break;
            pollfd p{fd, POLLIN, 0};
            const int r = ::poll(&p, 1, int(std::min<qint64>(left.count(), 100)));
            if (r < 0 && errno != EINTR)
                break;
            if (r > 0 && !readSome()) {
                if (check::takeFrame(received, payload) && !payload.isEmpty() && payload[0] == check::kReady)
                    break; // ready, then gone: not usable
                reapChecker();
                return false;
            }
        }
        endChecker();
        return false;
    }

    // Writes the whole frame before the deadline; false when the checker
    // went away or did not take it in time.
    bool sendAll(const QByteArray& bytes, Clock::time_point deadline)
    {
        qsizetype at = 0;
        while (at < bytes.size()) {
            const ssize_t n = ::send(fd, bytes.constData() + at, size_t(bytes.size() - at), MSG_NOSIGNAL);
            if (n > 0) {
                at += n;
                continue;
            }
            if (n < 0 && errno == EINTR)
                continue;
            if (n < 0 && errno != EAGAIN && errno != EWOULDBLOCK)
                return false;
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
            if (left.count() <= 0)
                return false;
            pollfd p{fd, POLLOUT, 0};
            ::poll(&p, 1, int(std::min<qint64>(left.count(), 100)));
        }
        return true;
    }

    static TextCheckVerdict verdictOfEnd(int status)
    {
        if (status >= 0 && WIFEXITED(status) && WEXITSTATUS(status) == check::kOutOfMemoryExit)
            return TextCheckVerdict::TooMuchMemory;
        return TextCheckVerdict::Crashed;
    }

    Kept run(const TextCheckRequest& request, const QString& prog, const TextCheckLimits& lim)
    {
        // A checker that ends before it has the whole file (killed while
        // idle, say) ends by nothing the file did: a fresh one is asked.
        Kept out;
        for (int attempt = 0; attempt < 2; ++attempt) {
            bool accepted = false;
            out = runOnce(request, prog, lim, accepted);
            if (accepted || out.answer.verdict == TextCheckVerdict::NotStarted
                || out.answer.verdict == TextCheckVerdict::NoAnswer)
                break;
        }
        return out;
    }

    Kept runOnce(const TextCheckRequest& request, const QString& prog, const TextCheckLimits& lim, bool& accepted)
    {
        Kept out;
        if (!ensureChecker(prog, lim)) {
            out.answer.verdict = TextCheckVerdict::NotStarted;
            return out;
        }
        {
            std::lock_guard lock(mutex);
            ++asked;
        }
        const auto wallEnd = Clock::now() + std::chrono::milliseconds(lim.wallMs);
        qint64 cpuStart = cpuNs();
        const qint64 cpuLimit = qint64(lim.cpuMs) * 1'000'000;
        const qint64 pictureLimit = qint64(lim.pictureMs) * 1'000'000;
        // Decoding pictures is counted apart from Qt's work: what the checker
        // measured of each decoding, and of one under way since it began.
        qint64 decodedNs = 0;
        qint64 decodingSince = -1;
        auto pictureWork = [&](qint64 cpu) { return decodedNs + (decodingSince >= 0 ? cpu - decodingSince : 0); };
        const QByteArray ask = check::frame(check::kRequest, [&](QDataStream& s) {
            s << request.bytes << request.folder << qint32(request.fileStyle) << qint32(request.showStyle)
              << qint32(request.width);
        });
        auto finish = [&](TextCheckVerdict v) {
            const qint64 now = cpuNs();
            out.answer.verdict = v;
            out.answer.cpuNs = cpuStart >= 0 && now >= cpuStart ? now - cpuStart : 0;
            out.answer.pictureNs = std::min(pictureWork(now), out.answer.cpuNs);
            return out;
        };
        auto ended = [&](int status) {
            out.answer.verdict = verdictOfEnd(status);
            return out;
        };
        if (!sendAll(ask, wallEnd)) {
            if (Clock::now() >= wallEnd) {
                finish(TextCheckVerdict::NoAnswer);
                endChecker();
                return out;
            }
            return ended(reapChecker());
        }
        bool gone = false;
        for (;;) {
            QByteArray payload;
            while (check::takeFrame(received, payload)) {
                if (payload.isEmpty())
                    continue;
                if (payload[0] == check::kAccepted) {
                    // Its work on the file starts here.
                    accepted = true;
                    cpuStart = cpuNs();
                } else if (payload[0] == check::kNamed) {
                    NamedFile f;
                    check::readPayload(payload, f);
                    out.named << f;
                } else if (payload[0] == check::kDecoding) {
                    decodingSince = cpuNs();
                } else if (payload[0] == check::kPicture) {
                    QByteArray sha1;
                    QImage picture;
                    if (check::readPictureFrame(payload, sha1, picture))
                        keepPicture(sha1, picture);
                } else if (payload[0] == check::kPictureDone) {
                    qint64 spent = 0;
                    check::readPayload(payload, spent);
                    decodedNs += std::max<qint64>(spent, 0);
                    decodingSince = -1;
                } else if (payload[0] == check::kDone) {
                    // An answer after the limit is no pass: the limits are the same for every file.
                    finish(TextCheckVerdict::Passed);
                    if (out.answer.pictureNs > pictureLimit)
                        out.answer.verdict = TextCheckVerdict::TooMuchPictureWork;
                    else if (out.answer.cpuNs - out.answer.pictureNs > cpuLimit)
                        out.answer.verdict = TextCheckVerdict::TooMuchWork;
                    return out;
                }
            }
            if (gone) {
                // It ended without answering.
                finish(TextCheckVerdict::Crashed);
                return ended(reapChecker());
            }
            const qint64 cpu = cpuNs();
            if (cpuStart >= 0 && cpu >= 0 && pictureWork(cpu) > pictureLimit) {
                finish(TextCheckVerdict::TooMuchPictureWork);
                endChecker();
                return out;
            }
            if (cpuStart >= 0 && cpu >= 0 && cpu - cpuStart - pictureWork(cpu) > cpuLimit) {
                finish(TextCheckVerdict::TooMuchWork);
                endChecker();
                return out;
            }
            if (Clock::now() >= wallEnd) {
                finish(TextCheckVerdict::NoAnswer);
                endChecker();
                return out;
            }
            pollfd p{fd, POLLIN, 0};
            const int r = ::poll(&p, 1, 10);
            if (r < 0 && errno != EINTR)
                gone = true;
            else if (r > 0 && !readSome())
                gone = true; // what it said before its end is read first
        }
    }
};

TextChecker& TextChecker::shared()
{
    static TextChecker checker;
    return checker;
}

TextChecker::TextChecker() : m(std::make_unique<State>()) {}

TextChecker::~TextChecker() = default;

TextCheckAnswer TextChecker::check(const TextCheckRequest& request)
{
    const QByteArray key = answerKey(request);
    std::unique_lock lock(m->mutex);
    if (const auto it = m->kept.constFind(key); it != m->kept.constEnd()) {
        if (State::stillSame(*it))
            return it->answer;
        m->kept.remove(key);
    }
    const std::shared_ptr<State::Job> job = m->ask(key, request);
    m->changed.wait(lock, [&] { return job->done; });
    return job->result.answer;
}

void TextChecker::prefetch(const QList<TextCheckRequest>& requests)
{
    std::lock_guard lock(m->mutex);
    for (const TextCheckRequest& r : requests) {
        const QByteArray key = answerKey(r);
        if (const auto it = m->kept.constFind(key); it != m->kept.constEnd() && State::stillSame(*it))
            continue;
        m->ask(key, r);
    }
}

std::optional<QImage> TextChecker::decodedPicture(const QByteArray& sha1) const
{
    std::lock_guard lock(m->mutex);
    if (const QImage* picture = m->pictures.object(sha1))
        return *picture;
    return std::nullopt;
}

void TextChecker::start()
{
    std::lock_guard lock(m->mutex);
    m->startAsked = true;
    m->ensureWorker();
    m->changed.notify_all();
}

void TextChecker::setProgram(const QString& path)
{
    std::lock_guard lock(m->mutex);
    m->program = path;
}

QString TextChecker::program() const
{
    std::lock_guard lock(m->mutex);
    return m->program;
}

void TextChecker::setLimits(const TextCheckLimits& limits)
{
    std::lock_guard lock(m->mutex);
    m->limits = limits;
}

TextCheckLimits TextChecker::limits() const
{
    std::lock_guard lock(m->mutex);
    return m->limits;
}

void TextChecker::forgetAnswers()
{
    std::lock_guard lock(m->mutex);
    m->kept.clear();
    m->pictures.clear();
}

qint64 TextChecker::processId() const
{
    std::lock_guard lock(m->mutex);
    return m->pid;
}

int TextChecker::checkersStarted() const
{
    std::lock_guard lock(m->mutex);
    return m->started;
}

int TextChecker::filesAsked() const
{
    std::lock_guard lock(m->mutex);
    return m->asked;
}

qint64 TextChecker::checkerWorkNs() const
{
    std::lock_guard lock(m->mutex);
    return m->workNs;
}

void TextChecker::stop() { m->shutDown(); }

} // namespace kestrova
