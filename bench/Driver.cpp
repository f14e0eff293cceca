// quenlow-bench: runs every measurement and prints one table. scripts/bench builds it in Release
// mode and runs it under a virtual X server; it asserts nothing about the figures.
//
//   quenlow-bench [--runs N] [--no-callgrind]
//
// Process-level figures come from children started here with fork and exec: start-up is the
// time from just before the fork to the end of the first paint of the program's first window
// (the child reports its CLOCK_MONOTONIC reading through a pipe), peak memory is the child's
// ru_maxrss from wait4, and instruction counts come from callgrind (skipped when valgrind is not
// installed). Each round runs Quenlow, the floor program and a one-label reference program, the
// order reversed every other round; figures are medians, ratios the medians of the per-round
// ratios. docs/performance.md describes the method.
#include <algorithm>
#include <array>
#include <cerrno>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include <dirent.h>
#include <fcntl.h>
#include <ftw.h>
#include <poll.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

namespace {

std::int64_t NowNs() {
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return std::int64_t{t.tv_sec} * 1'000'000'000 + t.tv_nsec;
}

// The median of the figures that are numbers (a failed run leaves NAN).
double Median(std::vector<double> values) {
    std::erase_if(values, [](double v) { return std::isnan(v); });
    if (values.empty())
        return NAN;
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

struct Child {
    bool ok = false;
    std::int64_t startNs = 0;
    std::string out;
    long maxRssKb = 0;
    long pageFaults = 0; // minor and major
    double cpuMs = 0;    // user and system time
};

// Starts argv with the extra environment, its output into the pipe's write end and its errors
// into errLog; the parent keeps the read end. Returns the child's pid, or -1.
pid_t StartChild(const std::vector<std::string>& argv,
                 const std::vector<std::pair<std::string, std::string>>& env,
                 const std::string& errLog, int pipeFds[2]) {
    std::vector<char*> args;
    for (const std::string& a : argv)
        args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);
    const pid_t pid = fork();
    if (pid == 0) {
        dup2(pipeFds[1], STDOUT_FILENO);
        close(pipeFds[0]);
        close(pipeFds[1]);
        const int err = open(errLog.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0600);
        if (err >= 0) {
            dup2(err, STDERR_FILENO);
            close(err);
        }
        for (const auto& [name, value] : env)
            setenv(name.c_str(), value.c_str(), 1);
        execv(args[0], args.data());
        _exit(127);
    }
    close(pipeFds[1]);
    return pid;
}

// Runs argv with the extra environment, its output into a pipe and its errors into errLog.
Child Run(const std::vector<std::string>& argv,
          const std::vector<std::pair<std::string, std::string>>& env, const std::string& errLog,
          int timeoutSeconds) {
    Child result;
    int pipeFds[2];
    if (pipe(pipeFds) != 0)
        return result;
    result.startNs = NowNs();
    const pid_t pid = StartChild(argv, env, errLog, pipeFds);
    if (pid < 0) {
        close(pipeFds[0]);
        return result;
    }
    const std::int64_t deadline = result.startNs + std::int64_t{timeoutSeconds} * 1'000'000'000;
    char buffer[4096];
    bool killed = false;
    for (;;) {
        const std::int64_t left = (deadline - NowNs()) / 1'000'000;
        if (left <= 0) {
            kill(pid, SIGKILL);
            killed = true;
            break;
        }
        pollfd p{pipeFds[0], POLLIN, 0};
        if (poll(&p, 1, static_cast<int>(std::min<std::int64_t>(left, 1000))) < 0 && errno != EINTR)
            break;
        if (p.revents == 0)
            continue;
        const ssize_t n = read(pipeFds[0], buffer, sizeof buffer);
        if (n <= 0)
            break;
        result.out.append(buffer, static_cast<std::size_t>(n));
    }
    close(pipeFds[0]);
    int status = 0;
    rusage usage{};
    while (wait4(pid, &status, 0, &usage) < 0 && errno == EINTR) {
    }
    result.maxRssKb = usage.ru_maxrss;
    result.pageFaults = usage.ru_minflt + usage.ru_majflt;
    result.cpuMs = (usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) * 1e3 +
                   (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e3;
    result.ok = !killed && WIFEXITED(status) && WEXITSTATUS(status) == 0;
    return result;
}

// A process left running in the background (a bus), its first line of output read.
struct Background {
    pid_t pid = -1;
    std::string firstLine;
};

Background Spawn(const std::vector<std::string>& argv,
                 const std::vector<std::pair<std::string, std::string>>& env,
                 const std::string& errLog) {
    Background result;
    int pipeFds[2];
    if (pipe(pipeFds) != 0)
        return result;
    const pid_t pid = StartChild(argv, env, errLog, pipeFds);
    if (pid < 0) {
        close(pipeFds[0]);
        return result;
    }
    result.pid = pid;
    // The first line, within 10 s; the rest of the output is dropped with the pipe.
    const std::int64_t deadline = NowNs() + std::int64_t{10} * 1'000'000'000;
    char c = 0;
    for (;;) {
        pollfd p{pipeFds[0], POLLIN, 0};
        const std::int64_t left = (deadline - NowNs()) / 1'000'000;
        if (left <= 0 || poll(&p, 1, static_cast<int>(left)) <= 0 || read(pipeFds[0], &c, 1) != 1 ||
            c == '\n')
            break;
        result.firstLine += c;
    }
    close(pipeFds[0]);
    return result;
}

void Stop(Background& process) {
    if (process.pid <= 0)
        return;
    kill(process.pid, SIGTERM);
    int status = 0;
    while (waitpid(process.pid, &status, 0) < 0 && errno == EINTR) {
    }
    process.pid = -1;
}

std::string MakeDir(const std::string& path) {
    mkdir(path.c_str(), 0700);
    return path;
}

int RemoveEntry(const char* path, const struct stat*, int, FTW*) {
    return remove(path);
}

void RemoveTree(const std::string& path) {
    nftw(path.c_str(), RemoveEntry, 16, FTW_DEPTH | FTW_PHYS);
}

// Lock files left by a run that ended at once (the callgrind runs).
void RemoveLocks(const std::string& folder) {
    if (DIR* dir = opendir(folder.c_str())) {
        while (dirent* entry = readdir(dir)) {
            const std::string name = entry->d_name;
            if (name.size() > 5 && name.ends_with(".lock"))
                remove((folder + "/" + name).c_str());
        }
        closedir(dir);
    }
}

bool Executable(const std::string& path) {
    return access(path.c_str(), X_OK) == 0;
}

std::string FindInPath(const std::string& program) {
    const char* path = std::getenv("PATH");
    std::stringstream dirs(path ? path : "");
    std::string dir;
    while (std::getline(dirs, dir, ':')) {
        if (!dir.empty() && Executable(dir + "/" + program))
            return dir + "/" + program;
    }
    return {};
}

// The instructions of a callgrind output file (its "summary:" line).
double CallgrindInstructions(const std::string& file) {
    std::ifstream in(file);
    std::string line;
    while (std::getline(in, line)) {
        if (line.rfind("summary:", 0) == 0 || line.rfind("totals:", 0) == 0)
            return std::strtod(line.c_str() + line.find(':') + 1, nullptr);
    }
    return NAN;
}

// One line of the table. The ratio is the median of Quenlow's figure over the floor's figure
// of the same round (or, where there are no rounds, the ratio of the medians); "one label" is
// the reference program that shows a single line of text, with its ratio to the floor.
struct Row {
    std::string what;
    std::string unit;
    double ratio;
    double quenlow;
    double floor;
    double target; // 0: none
    std::string floorIs;
    double label = NAN;
    double labelRatio = NAN;
};

std::string Format(double value, int decimals) {
    if (std::isnan(value))
        return "";
    char text[64];
    std::snprintf(text, sizeof text, "%.*f", decimals, value);
    return text;
}

void PrintTable(const std::string& heading, const std::vector<Row>& rows) {
    std::printf("%s\n\n", heading.c_str());
    const char* format = "| %-40s | %5s | %-12s | %9s | %9s | %9s | %5s | %-28s |\n";
    std::printf(format, "measure", "ratio", "target", "Quenlow", "floor", "one label", "ratio",
                "floor is");
    std::printf(
        "|%s|%s|%s|%s|%s|%s|%s|%s|\n", std::string(42, '-').c_str(), std::string(7, '-').c_str(),
        std::string(14, '-').c_str(), std::string(11, '-').c_str(), std::string(11, '-').c_str(),
        std::string(11, '-').c_str(), std::string(7, '-').c_str(), std::string(30, '-').c_str());
    for (const Row& r : rows) {
        const double ratio = r.ratio;
        std::string target;
        if (r.target > 0) {
            const char* verdict = std::isnan(ratio) ? "" : ratio <= r.target ? "met " : "MISS ";
            target = verdict + ("<= " + Format(r.target, 2));
        }
        const int decimals = r.unit.empty() ? 0 : r.unit == "MiB" || r.unit == "M" ? 1 : 2;
        const std::string what = r.unit.empty() ? r.what : r.what + " (" + r.unit + ")";
        std::printf(format, what.c_str(), Format(ratio, 2).c_str(), target.c_str(),
                    Format(r.quenlow, decimals).c_str(), Format(r.floor, decimals).c_str(),
                    Format(r.label, decimals).c_str(), Format(r.labelRatio, 2).c_str(),
                    r.floorIs.c_str());
    }
}

std::string LoadAverage() {
    std::ifstream in("/proc/loadavg");
    std::string one;
    in >> one;
    return one;
}

} // namespace

int main(int argc, char* argv[]) {
    int runs = 40;
    bool callgrind = true;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--runs" && i + 1 < argc)
            runs = std::max(3, std::atoi(argv[++i]));
        else if (arg == "--no-callgrind")
            callgrind = false;
        else {
            std::fprintf(stderr, "usage: %s [--runs N] [--no-callgrind]\n", argv[0]);
            return 2;
        }
    }
    if (!std::getenv("DISPLAY")) {
        std::fprintf(stderr, "quenlow-bench: no DISPLAY; run it through scripts/bench\n");
        return 2;
    }
    const std::string outDir = QUENLOW_BENCH_OUT_DIR;
    const std::string loadBefore = LoadAverage();

    // A private home: the update reminder notes its date there on the first (warm-up) run and
    // stays silent after, and the single-instance lock lives there too.
    char homeTemplate[] = "/tmp/quenlow-bench.XXXXXX";
    if (!mkdtemp(homeTemplate)) {
        std::perror("mkdtemp");
        return 1;
    }
    const std::string home = homeTemplate;
    const std::string runtime = MakeDir(home + "/runtime");
    using Env = std::vector<std::pair<std::string, std::string>>;
    const Env baseEnv = {
        {"HOME", home},
        {"XDG_CONFIG_HOME", MakeDir(home + "/config")},
        {"XDG_DATA_HOME", MakeDir(home + "/data")},
        {"XDG_CACHE_HOME", MakeDir(home + "/cache")},
        {"XDG_RUNTIME_DIR", runtime},
    };
    auto withEnv = [&](const Env& extra) {
        Env env = baseEnv;
        env.insert(env.end(), extra.begin(), extra.end());
        return env;
    };
    const std::string errLog = outDir + "/bench-stderr.log";
    std::remove(errLog.c_str());
    bool failed = false;

    // The three programs, each ending on the first paint of its window.
    struct Program {
        const char* name;
        std::string exe;
        Env env;
        // One entry per round; NAN where the run failed.
        std::vector<double> wallMs{}, cpuMs{}, rssMiB{}, instructions{}, pageFaults{};
        // Start-up under a session bus, and with accessibility on as well.
        std::vector<double> busWallMs{}, a11yWallMs{};
    };
    Program quenlow{.name = "quenlow",
                    .exe = QUENLOW_BENCH_PROGRAM,
                    .env = withEnv({{"QUENLOW_PROBE", "first-paint:frmMain"}})};
    Program floor{.name = "floor",
                  .exe = QUENLOW_BENCH_FLOOR,
                  .env = withEnv({{"QUENLOW_PROBE", "first-paint:floor"}})};
    Program label{.name = "label",
                  .exe = QUENLOW_BENCH_LABEL,
                  .env = withEnv({{"QUENLOW_PROBE", "first-paint:label"}})};

    // The wall-clock time to the first paint, or NAN.
    auto startOnce = [&](Program& p, const Env& extra, Child* child) {
        Env env = p.env;
        env.insert(env.end(), extra.begin(), extra.end());
        const Child c = Run({p.exe}, env, errLog, 60);
        const long long paintNs = std::atoll(c.out.c_str());
        const bool ok = c.ok && paintNs > 0;
        failed = failed || !ok;
        if (child)
            *child = c;
        return ok ? static_cast<double>(paintNs - c.startNs) / 1e6 : NAN;
    };
    auto start = [&](Program& p, bool record) {
        Child c;
        const double wallMs = startOnce(p, {}, &c);
        if (record) {
            p.wallMs.push_back(wallMs);
            p.cpuMs.push_back(std::isnan(wallMs) ? NAN : c.cpuMs);
            p.pageFaults.push_back(std::isnan(wallMs) ? NAN : static_cast<double>(c.pageFaults));
        }
    };

    // Start-up: each round runs the three programs, Quenlow and the floor in turn first.
    std::fprintf(stderr, "start-up: %d runs each...\n", runs);
    for (int i = 0; i < 3; ++i) {
        for (Program* p : {&quenlow, &floor, &label})
            start(*p, false);
    }
    for (int i = 0; i < runs; ++i) {
        if (i % 2) {
            for (Program* p : {&floor, &label, &quenlow})
                start(*p, true);
        } else {
            for (Program* p : {&quenlow, &label, &floor})
                start(*p, true);
        }
    }

    // A desktop's conditions: a session bus with the accessibility bus launcher on it, as a
    // desktop runs them (without a session bus Qt gives up looking for one only after a while),
    // first with accessibility off, then with Qt's accessibility bridge switched on. Quenlow and
    // the floor alternate as above.
    const std::string dbusDaemon = FindInPath("dbus-daemon");
    const std::string dbusSend = FindInPath("dbus-send");
    const std::string a11yLauncher = "/usr/libexec/at-spi-bus-launcher";
    if (!dbusDaemon.empty() && !dbusSend.empty() && Executable(a11yLauncher)) {
        Background bus =
            Spawn({dbusDaemon, "--session", "--nofork", "--print-address"}, baseEnv, errLog);
        Env onBus = baseEnv;
        onBus.emplace_back("DBUS_SESSION_BUS_ADDRESS", bus.firstLine);
        Background launcher = Spawn({a11yLauncher, "--launch-immediately"}, onBus, errLog);
        // Programs start only once the launcher owns its name: earlier, the bus would start a
        // second launcher for them.
        bool ready = false;
        for (int i = 0; i < 100 && !ready && !bus.firstLine.empty(); ++i) {
            const Child c = Run({dbusSend, "--session", "--print-reply=literal",
                                 "--dest=org.freedesktop.DBus", "/org/freedesktop/DBus",
                                 "org.freedesktop.DBus.NameHasOwner", "string:org.a11y.Bus"},
                                onBus, errLog, 5);
            ready = c.out.find("true") != std::string::npos;
            if (!ready)
                usleep(100'000);
        }
        if (!ready) {
            std::fprintf(stderr, "quenlow-bench: no session or accessibility bus; their rows "
                                 "stay empty\n");
            failed = true;
        } else {
            auto rounds = [&](const Env& extra, std::vector<double> Program::*figure) {
                for (int i = 0; i < 3; ++i) {
                    startOnce(quenlow, extra, nullptr);
                    startOnce(floor, extra, nullptr);
                }
                for (int i = 0; i < runs; ++i) {
                    for (Program* p :
                         i % 2 ? std::array{&floor, &quenlow} : std::array{&quenlow, &floor})
                        (p->*figure).push_back(startOnce(*p, extra, nullptr));
                }
            };
            const Env busAddress = {{"DBUS_SESSION_BUS_ADDRESS", bus.firstLine}};
            std::fprintf(stderr, "start-up on a session bus: %d runs each...\n", runs);
            rounds(busAddress, &Program::busWallMs);
            Env accessible = busAddress;
            accessible.emplace_back("QT_LINUX_ACCESSIBILITY_ALWAYS_ON", "1");
            accessible.emplace_back("QT_ACCESSIBILITY", "1");
            std::fprintf(stderr, "start-up with accessibility on: %d runs each...\n", runs);
            rounds(accessible, &Program::a11yWallMs);
        }
        Stop(launcher);
        Stop(bus);
    }

    // Peak memory: a whole session of Quenlow (start, a reading, its report, back, exit through
    // the exit screen) against the other two programs' start and first paint.
    std::fprintf(stderr, "peak memory: 7 runs each...\n");
    for (int i = 0; i < 7; ++i) {
        const Child q = Run({quenlow.exe}, withEnv({{"QUENLOW_PROBE", "whole-run"}}), errLog, 60);
        const bool ok = q.ok && q.out.find("whole-run done") != std::string::npos;
        failed = failed || !ok;
        quenlow.rssMiB.push_back(ok ? q.maxRssKb / 1024.0 : NAN);
        for (Program* p : {&floor, &label}) {
            const Child c = Run({p->exe}, p->env, errLog, 60);
            failed = failed || !c.ok;
            p->rssMiB.push_back(c.ok ? c.maxRssKb / 1024.0 : NAN);
        }
    }

    // Instructions of start-up, each program ending at once on its first paint. The output
    // files stay in the build folder for callgrind_annotate.
    const std::string valgrind = FindInPath("valgrind");
    if (callgrind && !valgrind.empty()) {
        std::fprintf(stderr, "callgrind: 3 runs each...\n");
        for (int i = 0; i < 3; ++i) {
            for (Program* p : {&quenlow, &floor, &label}) {
                const std::string file =
                    outDir + "/callgrind." + p->name + "." + std::to_string(i) + ".out";
                std::remove(file.c_str());
                Env env = p->env;
                env.emplace_back("QUENLOW_PROBE_EXIT", "now");
                const Child c =
                    Run({valgrind, "--tool=callgrind", "--callgrind-out-file=" + file, p->exe}, env,
                        errLog, 600);
                RemoveLocks(runtime);
                const double ir = CallgrindInstructions(file);
                failed = failed || !c.ok || std::isnan(ir);
                p->instructions.push_back(c.ok ? ir / 1e6 : NAN);
            }
        }
    }

    // In the program's own process: a reading, the report, saved files, the request.
    std::fprintf(stderr, "reading and report: %d runs each...\n", runs);
    std::map<std::string, double> in;
    {
        const Child c = Run({QUENLOW_BENCH_INPROCESS, std::to_string(runs)}, baseEnv, errLog, 900);
        if (!c.ok)
            failed = true;
        std::istringstream lines(c.out);
        std::string key;
        double value = 0;
        while (lines >> key >> value)
            in[key] = value;
    }
    auto get = [&](const char* key, double scale) {
        const auto it = in.find(key);
        return it == in.end() ? NAN : it->second / scale;
    };

    RemoveTree(home);

    // A process-level row: medians, and the median of the per-round ratios to the floor.
    auto processRow = [&](const char* what, const char* unit, std::vector<double> Program::*figure,
                          double target) {
        const std::vector<double>& q = quenlow.*figure;
        const std::vector<double>& f = floor.*figure;
        const std::vector<double>& l = label.*figure;
        std::vector<double> ratios, labelRatios;
        for (std::size_t i = 0; i < q.size() && i < f.size() && i < l.size(); ++i) {
            ratios.push_back(q[i] / f[i]);
            labelRatios.push_back(l[i] / f[i]);
        }
        return Row{what,
                   unit,
                   Median(ratios),
                   Median(q),
                   Median(f),
                   target,
                   "empty window program",
                   Median(l),
                   Median(labelRatios)};
    };
    // A start-up row under a bus: Quenlow against the floor, no reference program.
    auto busRow = [&](const char* what, std::vector<double> Program::*figure) {
        const std::vector<double>& q = quenlow.*figure;
        const std::vector<double>& f = floor.*figure;
        std::vector<double> ratios;
        for (std::size_t i = 0; i < q.size() && i < f.size(); ++i)
            ratios.push_back(q[i] / f[i]);
        return Row{what, "ms", Median(ratios), Median(q), Median(f), 0, "empty window program"};
    };
    // An in-process row; without a ratio key the ratio is that of the medians.
    auto inRow = [&](const char* what, const char* unit, const char* key, const char* floorKey,
                     const char* ratioKey, double scale, double target, const char* floorIs) {
        const double q = get(key, scale);
        const double f = floorKey ? get(floorKey, scale) : NAN;
        return Row{what, unit, ratioKey ? get(ratioKey, 1) : q / f, q, f, target, floorIs};
    };
    const char* window = "empty window, same process";
    const std::vector<Row> rows = {
        processRow("start-up to first paint", "ms", &Program::wallMs, 1.30),
        busRow("start-up, session bus", &Program::busWallMs),
        busRow("start-up, bus and accessibility", &Program::a11yWallMs),
        inRow("reading: click to result painted", "ms", "reading_ns", "window_floor_ns",
              "reading_ratio", 1e6, 3, window),
        inRow("report: click to report painted", "ms", "report_ns", "window_floor_ns",
              "report_ratio", 1e6, 3, window),
        processRow("peak memory, whole session", "MiB", &Program::rssMiB, 1.40),
        processRow("start-up instructions (callgrind)", "M", &Program::instructions, 0),
        processRow("start-up processor time", "ms", &Program::cpuMs, 0),
        processRow("start-up page faults", "", &Program::pageFaults, 0),
        inRow("reading processor time", "ms", "reading_cpu_ns", "window_floor_cpu_ns",
              "reading_cpu_ratio", 1e6, 0, window),
        inRow("report processor time", "ms", "report_cpu_ns", "window_floor_cpu_ns",
              "report_cpu_ratio", 1e6, 0, window),
        inRow("first reading in a process", "ms", "first_reading_ns", "window_floor_ns", nullptr,
              1e6, 0, window),
        inRow("first report in a process", "ms", "first_report_ns", "window_floor_ns", nullptr, 1e6,
              0, window),
        inRow("save .qnl: writeSavedReading", "us", "save_ns", "save_floor_ns", nullptr, 1e3, 0,
              "QFile write, not atomic"),
        inRow("open .qnl: readSavedReading", "us", "open_ns", "open_floor_ns", nullptr, 1e3, 0,
              "QFile readAll"),
        inRow("requestReading, the reading value", "us", "request_ns", nullptr, nullptr, 1e3, 0,
              ""),
    };
    PrintTable("Quenlow benchmarks: medians of " + std::to_string(runs) +
                   " runs (7 for memory, 3 for callgrind); load average " + loadBefore +
                   " before, " + LoadAverage() + " after",
               rows);
    if (failed)
        std::fprintf(stderr, "quenlow-bench: some runs failed; see %s\n", errLog.c_str());
    return failed ? 1 : 0;
}
