#pragma once
// Zone text files are measured by Qt itself before the program reads them.
// The text checker, a process of its own (the helper "kestrova-textcheck"
// beside the program), reads each file exactly as the conversion reads it,
// with what it names, and lays it out as the renderings will, under limits
// the program sets: CPU time (the time goal of a zone file), the work on its
// pictures, memory. A file it passes is read by the program as written; a
// file it does not pass is refused whole, never reshaped.
//
// A verdict is kept only where the file caused it: its CPU, its pictures,
// its memory, a crash of the checker's own reading. What the machine did
// (a checker that got no CPU, one ended from outside, one that could not
// start) is told for that road, and the file is asked again on the next.
// The clock ends only a checker that makes no progress: one whose CPU clock
// advances, however slowly on a busy machine, runs to its CPU limit; one
// that got no CPU for a while (stopped, or starved) is ended. Answers are
// kept by the content of the file, every name it looked a file up by (and
// what that name led to, through links and folders), its style and the
// width it is laid out at, so a preview drawn again asks nothing and a
// refused file costs its limit once.
//
// Checkers are kept running and asked file after file: one for the window
// (previews, the design surface, the editor), whose requests go first, and a
// small pool for sends, as many as the cores allow, so that a conversion's
// files are checked side by side; those idle for a while are ended. The
// pictures a checker decodes cross to the program in shared memory.
#include <QByteArray>
#include <QImage>
#include <QList>
#include <QString>

#include <memory>
#include <optional>

namespace kestrova {

// The limits of the checker's work on one file. Decoding the pictures a
// file names is our own reading, not Qt's, and its cost follows their
// pixels: it is counted apart, so that an ordinary photograph (a PNG of 12
// megapixels decodes in about half a second) is never refused, and the
// program takes the pictures the checker decoded instead of decoding them
// again.
struct TextCheckLimits {
    int cpuMs = 1000;                       // CPU time of Qt's reading and layout: the time goal of a zone file
    int pictureMs = 4000;                   // CPU time of decoding the pictures it names
    qint64 memoryBytes = 2048ll << 20;      // address space of the checker
    int stallMs = 5000;                     // wall clock without any CPU for the checker: it makes no progress
    int wallMs = 120000;                    // wall clock for one file (or a start) however it progresses
};

// Who waits for an answer: the window (a preview, the design surface, the
// editor), whose requests are answered first, or a send's conversion.
enum class TextCheckLane { Window, Send };

// What is checked: the bytes of a zone file as the program read them, the
// folder what it names is looked for in, and how it is laid out (its
// "File_Style", "File_ShowStyle" and the zone's width; 0: not known).
struct TextCheckRequest {
    QByteArray bytes;
    QString folder;
    int fileStyle = 0;
    int showStyle = 0;
    int width = 0;
    TextCheckLane lane = TextCheckLane::Window; // not part of what the answer is kept by
};

enum class TextCheckVerdict {
    // The file's own doing, kept:
    Passed,             // read and laid out within the limits
    TooMuchWork,        // killed at the CPU limit
    TooMuchPictureWork, // killed at the limit of decoding its pictures
    TooMuchMemory,      // out of memory under its limit
    Crashed,            // the checker's reading crashed (a fault, an abort)
    // The machine's, told for this road and asked again on the next:
    NoProgress,         // the checker got no CPU for the stall limit (stopped, or starved)
    NoAnswer,           // no answer within the wall-clock cap
    EndedFromOutside,   // the checker was ended by something else (killed, terminated)
    NotStarted,         // no checker could be started
};

// Whether a verdict is the file's doing (and so kept for it).
bool TextCheckVerdictIsTheFiles(TextCheckVerdict verdict);

struct TextCheckAnswer {
    TextCheckVerdict verdict = TextCheckVerdict::NotStarted;
    qint64 cpuNs = 0;     // the checker's CPU time on the file, all of it
    qint64 pictureNs = 0; // of which decoding its pictures
    bool passed() const { return verdict == TextCheckVerdict::Passed; }
};

// Why a file was refused, one sentence for the operator in the interface
// language; empty for a file that passed.
QString TextCheckRefusal(const TextCheckAnswer& answer, const TextCheckLimits& limits);

class TextChecker {
public:
    // The checker the program's loaders ask.
    static TextChecker& shared();

    TextChecker();
    ~TextChecker();
    TextChecker(const TextChecker&) = delete;
    TextChecker& operator=(const TextChecker&) = delete;

    // The answer for a file: kept, or asked of a checker (waiting for it),
    // in the request's lane. Safe from any thread.
    TextCheckAnswer check(const TextCheckRequest& request);
    // Asks for these files ahead, each in its lane, without waiting: a
    // check() of one of them later takes the answer when it comes (a window's
    // check() of one a send asked ahead moves it to the window's lane).
    void prefetch(const QList<TextCheckRequest>& requests);
    // Starts the window's checker and one for sends now, unless they run,
    // without waiting for them.
    void start();
    // A picture a checker decoded, by what it is known by (PictureKeyOfFile,
    // PictureKeyOfBytes in ZoneText.h); none when it decoded none such
    // lately. Its pixels are the memory the checker decoded them into.
    std::optional<QImage> decodedPicture(const QByteArray& key) const;

    // The helper run as the checker; by default "kestrova-textcheck" in the
    // folder of the running executable.
    void setProgram(const QString& path);
    QString program() const;
    void setLimits(const TextCheckLimits& limits);
    TextCheckLimits limits() const;

    // Forgets every answer kept, and the pictures the checkers decoded.
    void forgetAnswers();
    // The process id of the window's checker (0: none), of every checker
    // running, how many checkers were started and how many files they were
    // asked, for tests.
    qint64 processId() const;
    QList<qint64> processIds() const;
    int checkersStarted() const;
    int filesAsked() const;
    // The CPU time the checkers spent on the files they were asked, all
    // together (ns), for tests and benchmarks that count the whole work.
    qint64 checkerWorkNs() const;
    // Ends the checker (waiting for it); the next check starts another.
    void stop();

private:
    struct State;
    std::unique_ptr<State> m;
};

// The helper's own entry: serves the checks of the program that started it
// on the socket given as "--serve-fd N". Returns the exit code.
int RunTextChecker(int argc, char** argv);

} // namespace kestrova
