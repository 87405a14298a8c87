#pragma once
// The main of a benchmark program that needs a Qt application object:
//   int main(int argc, char** argv) { return kestrova::bench::RunQtBenchmarks<QApplication>(argc, argv); }
// The platform is offscreen unless QT_QPA_PLATFORM says otherwise; prepare
// runs once the application object exists, before the benchmarks.
#include <QByteArray>
#include <QtGlobal>
#include <benchmark/benchmark.h>
#include <functional>

namespace kestrova::bench {

template <class Application>
int RunQtBenchmarks(int argc, char** argv, const std::function<void()>& prepare = {})
{
    if (qgetenv("QT_QPA_PLATFORM").isEmpty())
        qputenv("QT_QPA_PLATFORM", QByteArray("offscreen"));
    Application app(argc, argv);
    if (prepare)
        prepare();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

} // namespace kestrova::bench
