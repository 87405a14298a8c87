#pragma once
// The clocks of tests. A test's own clock only catches a hang, with a wide
// margin: work still running after kHangMs of CPU time (or four times as long
// on the clock, see Watchdog in HostileFiles.h) is taken to run for ever. How fast
// something is, is a ratio to a plain baseline measured in the same run: the
// CPU time of the test program (all its threads), so that other programs and
// other tests on a busy machine do not count, and what is left of their load
// slows the work and its baseline alike.
#include <QElapsedTimer>
#include <QString>

#include <gtest/gtest.h>

#include <string>

namespace kestrova::test {

// Far beyond what any bounded work takes on the busiest machine, and well
// inside the 300 s that ctest gives each test.
constexpr int kHangMs = 30000;

// The CPU time this test program has used so far, in milliseconds.
double ProcessCpuMs();

// Wall-clock and CPU time since it was made or restarted.
class WorkClock {
public:
    WorkClock() { restart(); }
    void restart();
    qint64 wallMs() const { return m_wall.elapsed(); }
    double cpuMs() const { return ProcessCpuMs() - m_cpu; }

private:
    QElapsedTimer m_wall;
    double m_cpu = 0;
};

// Passes when work that took costMs (CPU) took at most `times` its baseline,
// plus slackMs for the noise of a clock on short work; the message names
// both figures and their ratio (and, with KESTROVA_TEST_COSTS set in the
// environment, every such check prints them on standard error).
::testing::AssertionResult CostsAtMost(double costMs, double times, double baselineMs, double slackMs = 50);

// What loading, rendering every page of and previewing an ordinary zone file
// of 64 KiB (paragraphs of plain words, ".txtf", paged on a zone of 64 x 16)
// costs, in CPU ms: the best of three, measured again in each test that asks,
// so that a long test program follows the machine's load. The unit in which
// tests state what work on a zone file may cost.
double OrdinaryZoneFileMs();

// What any zone file of up to 64 KiB may cost to load, render and preview on
// any zone, whatever it holds (the goal: on a quiet machine the ordinary file
// takes some 60 ms and the slowest files of the tests a second at most), and
// what a hostile file that a bound holds may cost, in units of the ordinary
// file. Without their bounds such files took seconds to minutes, or never
// ended.
constexpr double kGoalTimes = 25;
constexpr double kHostileTimes = 50;

// Passes when work on a zone file that took cpuMs took at most `times` what
// the ordinary file of 64 KiB takes.
::testing::AssertionResult CostsLikeAnOrdinaryZoneFile(double cpuMs, double times);

} // namespace kestrova::test
