// The in-process measurements, run by quenlow-bench as a child under the same display and the
// same temporary home: a reading and the report, each alternated with its floor (an empty
// window created, shown and painted), and the saved-file and reading-request calls. Prints one
// "key value" line per result for the driver.
#include "app/Program.h"
#include "bench/BenchSupport.h"
#include "engine/Reading.h"
#include "platform/QtPlatform.h"
#include "storage/SavedReading.h"
#include "storage/SavedReadingFile.h"
#include "ui/Accessibility.h"
#include "ui/InputWindow.h"
#include "ui/Pictures.h"
#include "ui/ResultWindow.h"

#include <QApplication>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QPushButton>
#include <QTimer>

#if __has_include(<valgrind/callgrind.h>)
#include <valgrind/callgrind.h>
#else
#define CALLGRIND_TOGGLE_COLLECT
#endif

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <variant>
#include <vector>

using namespace quenlow;
using namespace quenlow::bench;

namespace {

double Median(std::vector<double> values) {
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

// Under callgrind with --collect-atstart=no, QUENLOW_BENCH_PROFILE=<window> counts only the
// measured spans that end in the first paint of that window.
bool Profiled(const QString& window) {
    static const QString name = qEnvironmentVariable("QUENLOW_BENCH_PROFILE");
    return !name.isEmpty() && name == window;
}

// Wall and processor time, in nanoseconds, from just before an action to the end of the first
// paint of a window; negative when no such paint came within ten seconds.
struct Span {
    double wall = -1;
    double cpu = -1;
};

template <typename Action>
Span TimeToFirstPaint(FirstPaintWatcher& watcher, const QString& window, Action action) {
    QEventLoop loop;
    Span span;
    std::int64_t wallEnd = -1, cpuEnd = -1;
    const bool profiled = Profiled(window);
    watcher.arm(window, [&] {
        wallEnd = NowNs();
        cpuEnd = ProcessCpuNs();
        if (profiled)
            CALLGRIND_TOGGLE_COLLECT;
        loop.quit();
    });
    QTimer::singleShot(10'000, &loop, &QEventLoop::quit);
    if (profiled)
        CALLGRIND_TOGGLE_COLLECT;
    const std::int64_t wallStart = NowNs();
    const std::int64_t cpuStart = ProcessCpuNs();
    action();
    if (watcher.armed() || wallEnd < 0)
        loop.exec();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    if (wallEnd >= 0) {
        span.wall = static_cast<double>(wallEnd - wallStart);
        span.cpu = static_cast<double>(cpuEnd - cpuStart);
    }
    return span;
}

// The floor: an empty window created, shown and painted.
Span EmptyWindow(FirstPaintWatcher& watcher) {
    QWidget* window = nullptr;
    const Span span = TimeToFirstPaint(watcher, QStringLiteral("floor"), [&] {
        window = new QWidget;
        window->setObjectName(QStringLiteral("floor"));
        window->show();
    });
    delete window;
    return span;
}

template <typename T> T* Child(QWidget* window, const char* name) {
    T* child = window ? window->findChild<T*>(QLatin1String(name)) : nullptr;
    if (!child) {
        std::fprintf(stderr, "quenlow-inproc: no %s\n", name);
        std::exit(1);
    }
    return child;
}

// Nanoseconds per call: batches of about five milliseconds, the median of 25 batches.
template <typename Call> double NsPerCall(Call call) {
    std::int64_t calls = 1;
    for (;;) {
        const std::int64_t start = NowNs();
        for (std::int64_t i = 0; i < calls; ++i)
            call();
        if (NowNs() - start > 5'000'000 || calls > (1 << 24))
            break;
        calls *= 2;
    }
    std::vector<double> perCall;
    for (int batch = 0; batch < 25; ++batch) {
        const std::int64_t start = NowNs();
        for (std::int64_t i = 0; i < calls; ++i)
            call();
        perCall.push_back(static_cast<double>(NowNs() - start) / static_cast<double>(calls));
    }
    return Median(perCall);
}

void Print(const char* key, double value) {
    std::printf("%s %.6g\n", key, value);
}

} // namespace

int main(int argc, char* argv[]) {
    const int runs = argc > 1 ? std::max(2, std::atoi(argv[1])) : 40;

    // As app/main.cpp starts the program.
    setApplicationIdentity();
    QApplication app(argc, argv);
    installAccessibleFactories();
    QApplication::setWindowIcon(programIcon());
    QApplication::setQuitOnLastWindowClosed(false);
    FirstPaintWatcher watcher;
    QtPlatform platform;
    Program program(platform);
    if (TimeToFirstPaint(watcher, QStringLiteral("frmMain"), [&] {
            if (!program.start())
                std::exit(1);
        }).wall < 0) {
        std::fprintf(stderr, "quenlow-inproc: the input window was not painted\n");
        return 1;
    }

    // Each run: a reading, the floor, the report, the floor, back to a fresh input window. The
    // first run, which meets every first-time cost of the process, is kept apart.
    std::vector<double> reading, readingCpu, report, reportCpu, floor, floorCpu;
    // Each measurement over the floor run right after it.
    std::vector<double> readingRatio, readingCpuRatio, reportRatio, reportCpuRatio;
    Span firstReading, firstReport;
    const bool trace = qEnvironmentVariableIsSet("QUENLOW_BENCH_TRACE");
    for (int run = 0; run < runs; ++run) {
        if (!FillInputWindow(program.inputWindow())) {
            std::fprintf(stderr, "quenlow-inproc: the input window lacks a field\n");
            return 1;
        }
        auto* proceed = Child<QPushButton>(program.inputWindow(), "cmdProceed");
        const Span r = TimeToFirstPaint(watcher, QStringLiteral("frmTravelAstrology"),
                                        [&] { proceed->click(); });
        const Span f1 = EmptyWindow(watcher);
        auto* print = Child<QPushButton>(program.resultWindow(), "cmdPrint");
        const Span p =
            TimeToFirstPaint(watcher, QStringLiteral("frmSave"), [&] { print->click(); });
        if (QWidget* saveWindow = TopLevel(QStringLiteral("frmSave")))
            saveWindow->close();
        const Span f2 = EmptyWindow(watcher);
        auto* back = Child<QPushButton>(program.resultWindow(), "cmdBack");
        TimeToFirstPaint(watcher, QStringLiteral("frmMain"), [&] { back->click(); });
        if (r.wall < 0 || p.wall < 0 || f1.wall < 0 || f2.wall < 0) {
            std::fprintf(stderr, "quenlow-inproc: a window was not painted\n");
            return 1;
        }
        if (trace)
            std::fprintf(stderr, "run %d: reading %.1f ms, report %.1f ms, floor %.1f ms\n", run,
                         r.wall / 1e6, p.wall / 1e6, f1.wall / 1e6);
        for (const Span& f : {f1, f2}) {
            floor.push_back(f.wall);
            floorCpu.push_back(f.cpu);
        }
        if (run == 0) {
            firstReading = r;
            firstReport = p;
            continue;
        }
        reading.push_back(r.wall);
        readingCpu.push_back(r.cpu);
        report.push_back(p.wall);
        reportCpu.push_back(p.cpu);
        readingRatio.push_back(r.wall / f1.wall);
        readingCpuRatio.push_back(r.cpu / f1.cpu);
        reportRatio.push_back(p.wall / f2.wall);
        reportCpuRatio.push_back(p.cpu / f2.cpu);
    }
    Print("reading_ns", Median(reading));
    Print("reading_cpu_ns", Median(readingCpu));
    Print("report_ns", Median(report));
    Print("report_cpu_ns", Median(reportCpu));
    Print("reading_ratio", Median(readingRatio));
    Print("reading_cpu_ratio", Median(readingCpuRatio));
    Print("report_ratio", Median(reportRatio));
    Print("report_cpu_ratio", Median(reportCpuRatio));
    Print("window_floor_ns", Median(floor));
    Print("window_floor_cpu_ns", Median(floorCpu));
    Print("first_reading_ns", firstReading.wall);
    Print("first_report_ns", firstReport.wall);

    // Saved readings and the reading request, outside the windows.
    const Reading sample = program.reading();
    const QString path = QDir::home().filePath(QStringLiteral("bench.qnl"));
    const std::string bytes = encodeSavedReading(sample);
    Print("save_ns", NsPerCall([&] { writeSavedReading(path, sample); }));
    Print("save_floor_ns", NsPerCall([&] {
              QFile file(path);
              if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
                  file.write(bytes.data(), static_cast<qint64>(bytes.size()));
          }));
    Print("open_ns", NsPerCall([&] {
              const SavedEntries entries = readSavedReading(path);
              if (entries[0].empty())
                  std::abort();
          }));
    Print("open_floor_ns", NsPerCall([&] {
              QFile file(path);
              if (!file.open(QIODevice::ReadOnly) || file.readAll().isEmpty())
                  std::abort();
          }));
    // As the program asks for a reading: from the entries and the previous reading.
    const PersonEntry one = sample.person1;
    const PersonEntry two = sample.person2;
    Print("request_ns", NsPerCall([&] {
              if (!std::holds_alternative<Reading>(requestReading(one, two, sample)))
                  std::abort();
          }));
    QFile::remove(path);
    std::fflush(stdout);

    program.endProgram();
    return 0;
}
