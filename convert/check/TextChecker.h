#pragma once
// Zone text files are measured by Qt itself before the program reads them.
// The text checker, a process of its own (the helper "kestrova-textcheck"
// beside the program), reads each file exactly as the conversion reads it,
// with what it names, and lays it out as the renderings will, under limits
// the program sets: CPU time (the time goal of a zone file), memory, and a
// wall-clock cap for a machine so busy that the checker gets no CPU. A file
// it passes is read by the program as written; a file it does not pass
// (killed at a limit, or crashed) is refused whole, never reshaped.
//
// One checker is kept running and asked file after file; a fresh one is
// started after a kill or a crash. Answers are kept by the content of the
// file, the files it names, its style and the width it is laid out at, so a
// preview drawn again asks nothing and a refused file costs its limit once.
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
    int wallMs = 10000;                     // wall clock, for a machine that gives it no CPU
    int startMs = 30000;                    // wall clock for a fresh checker to be ready
};

// What is checked: the bytes of a zone file as the program read them, the
// folder what it names is looked for in, and how it is laid out (its
// "File_Style", "File_ShowStyle" and the zone's width; 0: not known).
struct TextCheckRequest {
    QByteArray bytes;
    QString folder;
    int fileStyle = 0;
    int showStyle = 0;
    int width = 0;
};

enum class TextCheckVerdict {
    Passed,        // read and laid out within the limits
    TooMuchWork,   // killed at the CPU limit
    TooMuchPictureWork, // killed at the limit of decoding its pictures
    TooMuchMemory, // out of memory under its limit
    Crashed,       // ended otherwise than by answering
    NoAnswer,      // killed at the wall-clock cap
    NotStarted,    // no checker could be started
};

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

    // The answer for a file: kept, or asked of the checker (waiting for it).
    // Safe from any thread.
    TextCheckAnswer check(const TextCheckRequest& request);
    // Asks for these files ahead, without waiting: a check() of one of them
    // later takes the answer when it comes.
    void prefetch(const QList<TextCheckRequest>& requests);
    // Starts a checker now, unless one runs, without waiting for it.
    void start();
    // A picture the checker decoded from bytes of this SHA-1 (null where
    // they are no picture); none when it decoded none such lately.
    std::optional<QImage> decodedPicture(const QByteArray& sha1) const;

    // The helper run as the checker; by default "kestrova-textcheck" in the
    // folder of the running executable.
    void setProgram(const QString& path);
    QString program() const;
    void setLimits(const TextCheckLimits& limits);
    TextCheckLimits limits() const;

    // Forgets every answer kept, and the pictures the checkers decoded.
    void forgetAnswers();
    // The process id of the checker at work or waiting (0: none), how many
    // checkers were started and how many files they were asked, for tests.
    qint64 processId() const;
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
