#pragma once
// What the program makes of a zone text file, against what Qt makes of it.
// The program's loaders ask the text checker first: a file it passes is read
// as written and must be drawn, sent and previewed exactly as the file read
// without the checker (TextBounds::Off: Qt's own parser and our RTF reader)
// is drawn; a file it does not pass is refused whole: nothing is loaded,
// drawn or sent, the preview is black and tells why, and the conversion
// fails naming the file and why. Either way the program's own work on the
// file (the test program's CPU time; the checker's is counted apart) stays
// within the time goal of a zone file.
#include "convert/TextRender.h"
#include "convert/ZoneBlocks.h"
#include "convert/ZoneText.h"
#include "convert/check/TextChecker.h"

#include "WorkClock.h"

#include <QByteArray>
#include <QString>

class QTemporaryDir;

#include <optional>
#include <string>
#include <vector>

namespace kestrova::test {

// A zone of width x height showing the file with this effect (7: a scroll).
struct TextZone {
    int width;
    int height;
    int effect = 0;
};

// What the conversion sends of a file as a zone's only file (BuildZoneContent,
// a zone block), with the checker on or off, on a screen of `planes` colours;
// converted is false, with the conversion's reason, where it refused the file.
struct ZoneSent {
    bool converted = false;
    ZoneContent content;
    QString reason;
};
ZoneSent ConvertZoneFile(const QString& path, int style, int showStyle, const TextZone& zone, TextBounds bounds,
                         int planes = 3);

// What a file may turn out to be. A refusal, where one is expected, is a
// refusal for what the case is about (AsQtDrawsOptions::refusedFor); a file
// refused otherwise fails it: for anything else the file causes (its
// pictures, its memory, a crash of the checker's reading) or for the
// machine's state (no progress, no answer, a checker ended from outside or
// that could not be started), which is asked again, as the program asks
// again on the next load, and fails the case when it stays.
enum class Outcome { RefusedOrDrawn, Refused, Drawn };

// The sentence a refusal is told by (TextCheckRefusal), the verdict of a
// refusal the file caused itself (TextCheckVerdictIsTheFiles), if it is
// one, and a verdict's name for failures and test properties.
QString RefusalFor(TextCheckVerdict verdict);
std::optional<TextCheckVerdict> VerdictOfTheFile(const QString& refusal);
QString VerdictName(TextCheckVerdict verdict);

struct AsQtDrawsOptions {
    Outcome expect = Outcome::RefusedOrDrawn;
    // Why a file expected refused must be refused: the limit the case is about.
    TextCheckVerdict refusedFor = TextCheckVerdict::TooMuchWork;
    // How the file read without the checker is drawn to compare with: every
    // part by Qt's own drawing, or the quick way where the quick way's own
    // tests hold it to the plain way and a file has too many pages to draw
    // them all twice.
    RenderWay reference = RenderWay::Plain;
    // What the program's own work on the file may cost, in ordinary zone
    // files of 64 KiB (WorkClock.h); 0: not measured.
    double goalTimes = kGoalTimes;
    int planes = 3; // of the screen the conversion sends to
};

// What the program did with the file.
struct ProgramRun {
    bool refused = false;
    QString refusal;
    int pages = 0;          // of the rendering the zone chooses
    bool drawingBeyondLimit = false; // the drawing stopped at the limit on its processor time, told (then made
                                     // again with the limit off, and compared)
    int asked = 1;          // loads of the file: more where the machine's state refused it
    double programMs = 0;   // the program's CPU time: the load, every page and the preview
    double checkerMs = 0;   // the checker's CPU time on the file
};

// How the file turned out and what it cost, for a test's properties.
std::string DescribeRun(const ProgramRun& run);

// The slowest and how many were refused or stopped at the drawing stage's
// bound of many files, for a test's properties.
struct RunTally {
    double slowestMs = 0, slowestCheckerMs = 0;
    int refused = 0, drawingBeyondLimit = 0;
    void add(const ProgramRun& run);
    void record() const;
};

// Loads the file as the program does (on the zone's width), renders every
// page of the rendering the zone chooses, previews it and converts it; then
// expects it refused whole or drawn as Qt draws it, as `options` says, and
// the program's work within the goal. `what` names the case in failures.
// A file read as written is always compared: where the rendering, the
// preview or the conversion stops at the drawing stage's limit on its
// processor time (kMaxTextDrawingMs; a busy machine meets it sooner), that
// one is expected told there with nothing sent, and is made again with the
// limit off (DrawingLimitOff) to be compared with Qt's drawing. Every
// drawing to compare with is made with the limit off.
ProgramRun ExpectRefusedOrDrawnAsQtDraws(const QString& path, int style, int showStyle, const TextZone& zone,
                                         const std::string& what, const AsQtDrawsOptions& options = {});

// The same on each zone, expecting the file drawn as Qt draws it.
void ExpectDrawnAsQtDrawsOnEveryZone(const QString& path, int style, int showStyle,
                                     const std::vector<TextZone>& zones, const std::string& what,
                                     AsQtDrawsOptions options = {});

// A file that Qt may take long over: refused whole, or drawn as Qt draws
// it, as `expect` says where that is sure on any machine.
struct HostileCase {
    std::string what;
    QString name; // its suffix tells its style (".txtf", ".txts": a running line, ".rtf", ".txt")
    QByteArray bytes;
    Outcome expect = Outcome::RefusedOrDrawn;
    TextCheckVerdict refusedFor = TextCheckVerdict::TooMuchWork; // where it is expected refused
};

// Writes each file into `dir` and expects it refused or drawn as Qt draws it
// on the zone, the program's own work within the goal (what a hostile file
// may cost, kHostileTimes, unless it is expected drawn); records how each
// turned out and what it cost (the test's properties).
void ExpectEachRefusedOrDrawn(const QTemporaryDir& dir, const std::vector<HostileCase>& cases, const TextZone& zone);

// Ordinary files of many short runs: a departure board of 300 times at 10
// points in yellow, each in a colour of its own, separated by blanks (10 KB),
// and seven paragraphs of 100 prices in bold (9 KB).
QByteArray DepartureBoard();
QByteArray BoldPrices();

} // namespace kestrova::test
