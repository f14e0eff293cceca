// Linked into the benchmarked programs (Quenlow's own main(), the floor and the one-label
// reference), never into the shipped program. It hooks in when the application object is
// constructed and does nothing unless QUENLOW_PROBE is set:
//   QUENLOW_PROBE=first-paint:<window>  prints the CLOCK_MONOTONIC time (ns) at the end of
//       that window's first paint, then quits the event loop (or, with QUENLOW_PROBE_EXIT=now,
//       ends the process at once, so that callgrind counts start-up alone);
//   QUENLOW_PROBE=whole-run  drives one whole session of Quenlow: a reading, its report, back to
//       the input window, exit through the exit screen. It prints "whole-run done" on the way
//       out.
// With QUENLOW_PROBE_TRACE set it also notes the resident and peak memory at each step on
// stderr (and copies /proc/self/smaps to <QUENLOW_PROBE_SMAPS>.<step> when that is set).
#include "bench/BenchSupport.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QPushButton>
#include <QTimer>
#include <QWidget>

#include <cstdio>
#include <cstring>
#include <type_traits>
#include <unistd.h>

namespace quenlow::bench {
namespace {

void WriteLine(const char* text) {
    const std::size_t size = std::strlen(text);
    std::size_t done = 0;
    while (done < size) {
        const ssize_t n = ::write(STDOUT_FILENO, text + done, size - done);
        if (n <= 0)
            return;
        done += static_cast<std::size_t>(n);
    }
}

// Notes the resident and peak memory at a step on stderr, and copies /proc/self/smaps to
// <QUENLOW_PROBE_SMAPS>.<step> when that is set.
void Trace(const char* step) {
    static const bool on = qEnvironmentVariableIsSet("QUENLOW_PROBE_TRACE");
    if (!on)
        return;
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return;
    QByteArray line, rss, hwm;
    while (!(line = status.readLine()).isEmpty()) {
        if (line.startsWith("VmRSS:"))
            rss = line.mid(6).trimmed();
        else if (line.startsWith("VmHWM:"))
            hwm = line.mid(6).trimmed();
    }
    std::fprintf(stderr, "%-12s rss %s, peak %s\n", step, rss.constData(), hwm.constData());
    const QString smaps = qEnvironmentVariable("QUENLOW_PROBE_SMAPS");
    if (!smaps.isEmpty()) {
        QFile in(QStringLiteral("/proc/self/smaps"));
        QFile out(smaps + QLatin1Char('.') + QLatin1String(step));
        if (in.open(QIODevice::ReadOnly) && out.open(QIODevice::WriteOnly))
            out.write(in.readAll());
    }
}

template <typename T> T* Child(QWidget* window, const char* name) {
    return window ? window->findChild<T*>(QLatin1String(name)) : nullptr;
}

// The user's next step, a moment after the last one, as a quick user would take it; the pause
// lets windows closed by the last step go.
template <typename Step> void Then(Step step) {
    QTimer::singleShot(50, QCoreApplication::instance(), step);
}

template <typename T> void Click(const char* window, const char* control) {
    if (auto* target = Child<T>(TopLevel(QLatin1String(window)), control)) {
        if constexpr (std::is_same_v<T, QAction>)
            target->trigger();
        else
            target->click();
    }
}

void WholeRun(FirstPaintWatcher* watcher) {
    watcher->arm(QStringLiteral("frmMain"), [watcher] {
        Trace("input");
        watcher->arm(QStringLiteral("frmTravelAstrology"), [watcher] {
            Trace("result");
            watcher->arm(QStringLiteral("frmSave"), [watcher] {
                Trace("report");
                watcher->arm(QStringLiteral("frmMain"), [watcher] {
                    Trace("input-again");
                    watcher->arm(QStringLiteral("frmExit"), [] {
                        Trace("exit");
                        WriteLine("whole-run done\n");
                        Then([] { TopLevel(QStringLiteral("frmExit"))->close(); });
                    });
                    Then([] { Click<QAction>("frmMain", "mnuExit"); });
                });
                Then([] {
                    TopLevel(QStringLiteral("frmSave"))->close();
                    Then([] { Click<QPushButton>("frmTravelAstrology", "cmdBack"); });
                });
            });
            Then([] { Click<QPushButton>("frmTravelAstrology", "cmdPrint"); });
        });
        Then([] {
            FillInputWindow(TopLevel(QStringLiteral("frmMain")));
            Click<QPushButton>("frmMain", "cmdProceed");
        });
    });
}

} // namespace
} // namespace quenlow::bench

static void InstallProbe() {
    using namespace quenlow::bench;
    const QString mode = qEnvironmentVariable("QUENLOW_PROBE");
    if (mode.isEmpty())
        return;
    auto* watcher = new FirstPaintWatcher(QCoreApplication::instance());
    const QString firstPaint = QStringLiteral("first-paint:");
    if (mode.startsWith(firstPaint)) {
        const bool exitNow = qEnvironmentVariable("QUENLOW_PROBE_EXIT") == QLatin1String("now");
        watcher->arm(mode.mid(firstPaint.size()), [exitNow] {
            char line[32];
            std::snprintf(line, sizeof line, "%lld\n", static_cast<long long>(NowNs()));
            WriteLine(line);
            Trace("first-paint");
            if (exitNow)
                ::_exit(0);
            QCoreApplication::quit();
        });
    } else if (mode == QLatin1String("whole-run")) {
        WholeRun(watcher);
    }
}

Q_COREAPP_STARTUP_FUNCTION(InstallProbe)
