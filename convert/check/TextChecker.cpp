#include "convert/check/TextChecker.h"

#include "convert/check/CheckProtocol.h"
#include "model/Translate.h"

#include <QCache>
#include <QCryptographicHash>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QThread>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

#include <cerrno>
#include <csignal>
#include <cstring>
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

bool TextCheckVerdictIsTheFiles(TextCheckVerdict verdict)
{
    switch (verdict) {
    case TextCheckVerdict::Passed:
    case TextCheckVerdict::TooMuchWork:
    case TextCheckVerdict::TooMuchPictureWork:
    case TextCheckVerdict::TooMuchMemory:
    case TextCheckVerdict::Crashed:
        return true;
    case TextCheckVerdict::NoProgress:
    case TextCheckVerdict::NoAnswer:
    case TextCheckVerdict::EndedFromOutside:
    case TextCheckVerdict::NotStarted:
        break;
    }
    return false;
}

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
    case TextCheckVerdict::NoProgress:
        return ktr("The text is not shown for now: the text checker got no processor time for %1 s; the computer "
                   "may be too busy. It is checked again when it is next needed.")
            .arg(limits.stallMs / 1000.0);
    case TextCheckVerdict::NoAnswer:
        return ktr("The text is refused: it was not read and laid out within %1 s; the computer may be too busy.")
            .arg(limits.wallMs / 1000.0);
    case TextCheckVerdict::EndedFromOutside:
        return ktr("The text is not shown for now: the text checker was ended by something else while it read "
                   "the text. It is checked again when it is next needed.");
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

// What an answer is kept by, besides the names the file looked files up by:
// the file's content, where what it names is looked for, and how it is laid
// out.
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
// most (the least recently used go first).
constexpr qint64 kMaxKeptPictureBytes = 512ll << 20;
// A checker of the send pool idle this long is ended (the window's checker
// and the pool's first are kept running).
constexpr auto kIdleEnd = std::chrono::seconds(30);

// How many checkers work for sends side by side. A check costs less than
// the conversion of the same file, so a few keep ahead of the program; more
// would only take the cores and the memory the program's own work needs
// (measured: a program of 100 text zones converts no faster on four than on
// two, and slower on a busy machine).
int sendPoolSize() { return std::clamp(QThread::idealThreadCount() / 3, 1, 3); }

// How a checker that ended without answering ended: by its own reading
// (out of memory under its limit, a fault, an abort), or by something done
// to it (a kill, a termination) that no file causes.
TextCheckVerdict verdictOfEnd(int status)
{
    if (status >= 0 && WIFEXITED(status) && WEXITSTATUS(status) == check::kOutOfMemoryExit)
        return TextCheckVerdict::TooMuchMemory;
    if (status >= 0 && WIFSIGNALED(status)) {
        switch (WTERMSIG(status)) {
        case SIGSEGV:
        case SIGBUS:
        case SIGFPE:
        case SIGILL:
        case SIGABRT:
            return TextCheckVerdict::Crashed;
        default:
            break;
        }
    }
    return TextCheckVerdict::EndedFromOutside;
}

// Watches a checker's CPU clock while the program waits for it: it makes
// progress as long as the clock advances, however slowly; it is stalled
// when the clock stood still for the stall limit, and out of time at the
// overall cap.
class Progress {
public:
    enum State { Going, Stalled, OutOfTime };
    explicit Progress(const TextCheckLimits& limits) : m_limits(limits) {}
    State watch(qint64 cpuNs)
    {
        const auto now = Clock::now();
        // A clock that cannot be read tells nothing: the cap alone ends it.
        if (cpuNs < 0 || cpuNs != m_lastCpu) {
            m_lastCpu = cpuNs;
            m_lastProgress = now;
        }
        if (now - m_begun >= std::chrono::milliseconds(m_limits.wallMs))
            return OutOfTime;
        if (m_limits.stallMs > 0 && now - m_lastProgress >= std::chrono::milliseconds(m_limits.stallMs))
            return Stalled;
        return Going;
    }

private:
    TextCheckLimits m_limits;
    Clock::time_point m_begun = Clock::now();
    Clock::time_point m_lastProgress = m_begun;
    qint64 m_lastCpu = -1;
};

} // namespace

struct TextChecker::State {
    struct Kept {
        TextCheckAnswer answer;
        QList<NamedFile> named; // every name the file looked a file up by, and what it led to
        bool theFiles = false;  // the verdict is the file's doing: kept
    };
    struct Job {
        QByteArray key;
        TextCheckRequest request;
        bool taken = false;
        bool done = false;
        Kept result;
    };
    // A checker process, as the worker that owns it sees it.
    struct Process {
        pid_t pid = 0;
        int fd = -1;
        clockid_t cpuClock{};
        bool clockKnown = false;
        check::FrameBuffer received;
        std::deque<int> fds; // passed with what was received, in order
    };
    struct Worker {
        int index = 0;
        bool windowLane = false; // takes the window's requests only
        bool keep = false;       // its checker is kept running while idle
        bool startAsked = false; // under the mutex
        bool busy = false;       // under the mutex
        std::thread thread;
        Process proc;            // the worker thread's alone
    };

    mutable std::mutex mutex;
    std::condition_variable changed; // a job queued or done, a start asked, or stopping
    QString program = defaultProgram();
    TextCheckLimits limits;
    QHash<QByteArray, Kept> kept;
    // The pictures the checkers decoded, by what they are known by (a file
    // as it was, the bytes of a data: URL), each costing its bytes; the
    // least recently used go first.
    QCache<QByteArray, QImage> pictures{kMaxKeptPictureBytes};
    std::deque<std::shared_ptr<Job>> windowQueue, sendQueue;
    QHash<QByteArray, std::shared_ptr<Job>> pending;
    std::vector<std::unique_ptr<Worker>> workers; // the window's first
    QHash<int, qint64> pids;                      // of the workers' checkers
    bool stopping = false;
    std::atomic<bool> halt{false}; // work under way ends at once
    int started = 0;
    int asked = 0;
    qint64 workNs = 0;

    ~State() { shutDown(); }

    void shutDown()
    {
        {
            std::lock_guard lock(mutex);
            stopping = true;
            halt = true;
        }
        changed.notify_all();
        for (const auto& w : workers)
            if (w->thread.joinable())
                w->thread.join();
        for (const auto& w : workers)
            endChecker(*w);
        std::lock_guard lock(mutex);
        stopping = false;
        halt = false;
        // Whoever still waits is answered: nothing checks any more.
        for (auto* queue : {&windowQueue, &sendQueue}) {
            for (const auto& job : *queue) {
                job->done = true;
                job->result.answer.verdict = TextCheckVerdict::NotStarted;
            }
            queue->clear();
        }
        pending.clear();
        workers.clear();
        pids.clear();
        changed.notify_all();
    }

    // Under the mutex.
    void ensureWorkers()
    {
        if (!workers.empty())
            return;
        const int pool = sendPoolSize();
        for (int i = 0; i <= pool; ++i) {
            auto w = std::make_unique<Worker>();
            w->index = i;
            w->windowLane = i == 0;
            w->keep = i <= 1;
            workers.push_back(std::move(w));
        }
        for (const auto& w : workers) {
            Worker* worker = w.get();
            worker->thread = std::thread([this, worker] { work(*worker); });
        }
    }

    static bool stillSame(const Kept& k)
    {
        for (const NamedFile& f : k.named)
            if (!(NamedFile::of(f.name) == f))
                return false;
        return true;
    }

    // Under the mutex.
    std::shared_ptr<Job> ask(const QByteArray& key, const TextCheckRequest& request)
    {
        if (const auto it = pending.constFind(key); it != pending.constEnd()) {
            const std::shared_ptr<Job> job = *it;
            if (request.lane == TextCheckLane::Window && job->request.lane == TextCheckLane::Send && !job->taken) {
                // The window waits for what a send asked ahead: it goes first now.
                sendQueue.erase(std::find(sendQueue.begin(), sendQueue.end(), job));
                job->request.lane = TextCheckLane::Window;
                windowQueue.push_back(job);
                changed.notify_all();
            }
            return job;
        }
        auto job = std::make_shared<Job>();
        job->key = key;
        job->request = request;
        pending.insert(key, job);
        (request.lane == TextCheckLane::Window ? windowQueue : sendQueue).push_back(job);
        ensureWorkers();
        changed.notify_all();
        return job;
    }

    // Under the mutex: the queue this worker takes its next job from, none
    // when there is nothing for it. The window's requests go to the
    // window's checker, and to the pool's while it is busy; the pool takes
    // the sends'.
    std::deque<std::shared_ptr<Job>>* queueFor(const Worker& w)
    {
        if (!windowQueue.empty() && (w.windowLane || workers.front()->busy))
            return &windowQueue;
        if (!w.windowLane && !sendQueue.empty())
            return &sendQueue;
        return nullptr;
    }

    // Under the mutex.
    std::shared_ptr<Job> takeJob(const Worker& w)
    {
        std::deque<std::shared_ptr<Job>>* queue = queueFor(w);
        if (!queue)
            return nullptr;
        std::shared_ptr<Job> job = queue->front();
        queue->pop_front();
        job->taken = true;
        return job;
    }

    void keepPicture(const QByteArray& key, const QImage& picture)
    {
        std::lock_guard lock(mutex);
        if (!pictures.contains(key))
            pictures.insert(key, new QImage(picture), std::max<qsizetype>(1, picture.sizeInBytes()));
    }

    // ---- a worker thread ----

    void work(Worker& w)
    {
        for (;;) {
            std::shared_ptr<Job> job;
            TextCheckLimits lim;
            QString prog;
            {
                std::unique_lock lock(mutex);
                const auto ready = [&] { return stopping || w.startAsked || queueFor(w); };
                if (!w.keep && w.proc.pid > 0) {
                    if (!changed.wait_for(lock, kIdleEnd, ready)) {
                        lock.unlock();
                        endChecker(w); // idle long enough: its memory goes back
                        continue;
                    }
                } else {
                    changed.wait(lock, ready);
                }
                if (stopping)
                    return;
                lim = limits;
                prog = program;
                job = takeJob(w);
                if (job)
                    w.busy = true;
                else
                    w.startAsked = false;
            }
            if (!job) {
                ensureChecker(w, prog, lim);
                continue;
            }
            Kept result = run(w, job->request, prog, lim);
            std::lock_guard lock(mutex);
            w.busy = false;
            if (result.theFiles) {
                if (kept.size() >= kMaxKeptAnswers)
                    kept.clear();
                kept.insert(job->key, result);
            }
            if (pending.value(job->key) == job)
                pending.remove(job->key);
            workNs += result.answer.cpuNs;
            job->result = std::move(result);
            job->done = true;
            changed.notify_all();
        }
    }

    static void closeProcess(Process& p)
    {
        if (p.fd >= 0)
            ::close(p.fd);
        p.fd = -1;
        p.received.clear();
        for (const int fd : p.fds)
            ::close(fd);
        p.fds.clear();
        p.pid = 0;
        p.clockKnown = false;
    }

    void forgetPid(const Worker& w)
    {
        std::lock_guard lock(mutex);
        pids.remove(w.index);
    }

    // Kills the worker's checker, if any, and waits for it.
    void endChecker(Worker& w)
    {
        const pid_t p = w.proc.pid;
        closeProcess(w.proc);
        if (p <= 0)
            return;
        ::kill(p, SIGKILL);
        int status = 0;
        while (::waitpid(p, &status, 0) < 0 && errno == EINTR) {
        }
        forgetPid(w);
    }

    // How the checker that closed its socket ended: its wait status.
    int reapChecker(Worker& w)
    {
        const pid_t p = w.proc.pid;
        // It closed its end: it is ending. Give it a moment, then make sure.
        int status = 0;
        for (int i = 0; i < 200; ++i) {
            const pid_t r = ::waitpid(p, &status, WNOHANG);
            if (r == p) {
                closeProcess(w.proc);
                forgetPid(w);
                return status;
            }
            if (r < 0 && errno != EINTR)
                break;
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        endChecker(w);
        return -1;
    }

    bool checkerAlive(Worker& w)
    {
        if (w.proc.pid <= 0)
            return false;
        int status = 0;
        if (::waitpid(w.proc.pid, &status, WNOHANG) == w.proc.pid) {
            // It ended while idle (killed from outside): not any file's doing.
            closeProcess(w.proc);
            forgetPid(w);
            return false;
        }
        return true;
    }

    bool spawn(Worker& w, const QString& prog, const TextCheckLimits& lim)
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
        Process& p = w.proc;
        p.pid = child;
        p.fd = sv[0];
        ::fcntl(p.fd, F_SETFL, ::fcntl(p.fd, F_GETFL) | O_NONBLOCK);
        p.received.clear();
        p.clockKnown = ::clock_getcpuclockid(child, &p.cpuClock) == 0;
        std::lock_guard lock(mutex);
        pids.insert(w.index, child);
        ++started;
        return true;
    }

    // The checker's CPU time (ns); -1 when it cannot be read.
    static qint64 cpuNs(const Process& p)
    {
        timespec ts;
        if (!p.clockKnown || ::clock_gettime(p.cpuClock, &ts) != 0)
            return -1;
        return qint64(ts.tv_sec) * 1'000'000'000 + ts.tv_nsec;
    }

    // A checker ready for a file: the one running, or a fresh one that said
    // it is ready while it made progress.
    bool ensureChecker(Worker& w, const QString& prog, const TextCheckLimits& lim)
    {
        if (checkerAlive(w))
            return true;
        if (!spawn(w, prog, lim))
            return false;
        Process& p = w.proc;
        Progress progress(lim);
        while (!halt) {
            const qint64 cpu = cpuNs(p);
            const bool open = check::receiveAvailable(p.fd, p.received, p.fds);
            QByteArray payload;
            if (p.received.take(payload)) {
                if (!payload.isEmpty() && payload[0] == check::kReady && open)
                    return true;
                break; // anything else first, or ready and gone: not a checker of ours
            }
            if (!open) {
                reapChecker(w);
                return false;
            }
            if (progress.watch(cpu) != Progress::Going)
                break;
            pollfd pf{p.fd, POLLIN, 0};
            ::poll(&pf, 1, 50);
        }
        endChecker(w);
        return false;
    }

    Kept run(Worker& w, const TextCheckRequest& request, const QString& prog, const TextCheckLimits& lim)
    {
        // A checker that ends or stands still before it has the whole file
        // (killed or stopped while idle, say) does so by nothing the file
        // did: a fresh one is asked.
        Kept out;
        for (int attempt = 0; attempt < 2; ++attempt) {
            bool accepted = false;
            out = runOnce(w, request, prog, lim, accepted);
            out.theFiles = accepted && TextCheckVerdictIsTheFiles(out.answer.verdict);
            if (accepted || halt || out.answer.verdict == TextCheckVerdict::NotStarted
                || out.answer.verdict == TextCheckVerdict::NoAnswer)
                break;
        }
        return out;
    }

    Kept runOnce(Worker& w, const TextCheckRequest& request, const QString& prog, const TextCheckLimits& lim,
                 bool& accepted)
    {
        Kept out;
        if (!ensureChecker(w, prog, lim)) {
            out.answer.verdict = TextCheckVerdict::NotStarted;
            return out;
        }
        {
            std::lock_guard lock(mutex);
            ++asked;
        }
        Process& p = w.proc;
        const qint64 cpuLimit = qint64(lim.cpuMs) * 1'000'000;
        const qint64 pictureLimit = qint64(lim.pictureMs) * 1'000'000;
        // The checker's CPU clock where it took the file, and the work on
        // pictures as it measured it: done, and under way since.
        qint64 cpuStart = -1;
        qint64 decodedNs = 0;
        qint64 decodingSince = -1;
        auto pictureWork = [&](qint64 cpu) {
            return decodedNs + (decodingSince >= 0 ? std::max<qint64>(cpu - decodingSince, 0) : 0);
        };
        auto finish = [&](TextCheckVerdict v, qint64 cpu) {
            out.answer.verdict = v;
            out.answer.cpuNs = cpuStart >= 0 && cpu >= cpuStart ? cpu - cpuStart : 0;
            out.answer.pictureNs = std::min(pictureWork(cpu), out.answer.cpuNs);
            return out;
        };
        const QByteArray ask = check::frame(check::kRequest, [&](QDataStream& s) {
            s << request.bytes << request.folder << qint32(request.fileStyle) << qint32(request.showStyle)
              << qint32(request.width);
        });
        qsizetype sent = 0;
        Progress progress(lim);
        qint64 lastCpu = -1;
        for (;;) {
            // The clock first: every frame the checker sent before this
            // reading is in the socket when it is drained below, so what it
            // says of its pictures counts against this reading.
            const qint64 cpu = cpuNs(p);
            if (cpu >= 0)
                lastCpu = cpu;
            bool gone = false;
            while (sent < ask.size()) {
                const ssize_t n = ::send(p.fd, ask.constData() + sent, size_t(ask.size() - sent), MSG_NOSIGNAL);
                if (n > 0) {
                    sent += n;
                    continue;
                }
                if (n < 0 && errno == EINTR)
                    continue;
                gone = n < 0 && errno != EAGAIN && errno != EWOULDBLOCK;
                break;
            }
            if (!check::receiveAvailable(p.fd, p.received, p.fds))
                gone = true; // what it said before its end is read first
            QByteArray payload;
            while (p.received.take(payload)) {
                if (payload.isEmpty())
                    continue;
                switch (payload[0]) {
                case check::kAccepted:
                    accepted = true;
                    check::readPayload(payload, cpuStart);
                    break;
                case check::kNamed: {
                    NamedFile f;
                    check::readPayload(payload, f);
                    out.named << f;
                    break;
                }
                case check::kDecoding:
                    check::readPayload(payload, decodingSince);
                    break;
                case check::kPicture: {
                    QByteArray key;
                    QImage picture;
                    // A null picture too: bytes that are no picture are not decoded again.
                    if (check::readPictureFrame(payload, p.fds, key, picture))
                        keepPicture(key, picture);
                    break;
                }
                case check::kPictureDone: {
                    qint64 end = 0;
                    check::readPayload(payload, end);
                    if (decodingSince >= 0)
                        decodedNs += std::max<qint64>(end - decodingSince, 0);
                    decodingSince = -1;
                    break;
                }
                case check::kDone: {
                    qint64 end = 0;
                    check::readPayload(payload, end);
                    // An answer after the limit is no pass: the limits are the same for every file.
                    finish(TextCheckVerdict::Passed, end);
                    if (out.answer.pictureNs > pictureLimit)
                        out.answer.verdict = TextCheckVerdict::TooMuchPictureWork;
                    else if (out.answer.cpuNs - out.answer.pictureNs > cpuLimit)
                        out.answer.verdict = TextCheckVerdict::TooMuchWork;
                    if (!out.answer.passed())
                        endChecker(w);
                    return out;
                }
                default:
                    break;
                }
            }
            if (gone) {
                // It ended without answering: how tells whose doing it was.
                return finish(verdictOfEnd(reapChecker(w)), lastCpu);
            }
            if (accepted && cpu >= 0 && cpuStart >= 0) {
                if (pictureWork(cpu) > pictureLimit) {
                    finish(TextCheckVerdict::TooMuchPictureWork, cpu);
                    endChecker(w);
                    return out;
                }
                if (cpu - cpuStart - pictureWork(cpu) > cpuLimit) {
                    finish(TextCheckVerdict::TooMuchWork, cpu);
                    endChecker(w);
                    return out;
                }
            }
            const Progress::State state = progress.watch(cpu);
            if (state != Progress::Going || halt) {
                finish(halt                            ? TextCheckVerdict::NotStarted
                       : state == Progress::OutOfTime ? TextCheckVerdict::NoAnswer
                                                      : TextCheckVerdict::NoProgress,
                       lastCpu);
                endChecker(w);
                return out;
            }
            pollfd pf{p.fd, short(POLLIN | (sent < ask.size() ? POLLOUT : 0)), 0};
            ::poll(&pf, 1, 10);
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
        // The names are looked at without the lock: a name on a slow disk
        // holds up no one else.
        const State::Kept kept = *it;
        lock.unlock();
        const bool same = State::stillSame(kept);
        lock.lock();
        if (same)
            return kept.answer;
        m->kept.remove(key);
    }
    const std::shared_ptr<State::Job> job = m->ask(key, request);
    m->changed.wait(lock, [&] { return job->done; });
    return job->result.answer;
}

void TextChecker::prefetch(const QList<TextCheckRequest>& requests)
{
    // The answers kept for them, their names looked at without the lock.
    QList<QByteArray> keys;
    QList<std::optional<State::Kept>> kept;
    {
        std::lock_guard lock(m->mutex);
        for (const TextCheckRequest& r : requests) {
            keys.append(answerKey(r));
            const auto it = m->kept.constFind(keys.last());
            kept.append(it != m->kept.constEnd() ? std::optional<State::Kept>(*it) : std::nullopt);
        }
    }
    QList<bool> same;
    for (const std::optional<State::Kept>& k : std::as_const(kept))
        same.append(k && State::stillSame(*k));
    std::lock_guard lock(m->mutex);
    for (qsizetype i = 0; i < requests.size(); ++i)
        if (!same[i])
            m->ask(keys[i], requests[i]);
}

std::optional<QImage> TextChecker::decodedPicture(const QByteArray& key) const
{
    std::lock_guard lock(m->mutex);
    if (const QImage* picture = m->pictures.object(key))
        return *picture;
    return std::nullopt;
}

void TextChecker::start()
{
    std::lock_guard lock(m->mutex);
    m->ensureWorkers();
    for (const auto& w : m->workers)
        if (w->keep)
            w->startAsked = true;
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
    return m->pids.value(0);
}

QList<qint64> TextChecker::processIds() const
{
    std::lock_guard lock(m->mutex);
    return m->pids.values();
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
