// A small program that the fault tests start, kill and watch. Modes:
//   save-loop PATH        saves the two readings of faultReadings() over PATH, one after the
//                         other, forever; prints "ready" after the first save
//   instance [--hold]     asks the real platform, under the program's identity, whether another
//                         copy runs; prints "another" or "first", and with --hold keeps running
//                         as the first copy
//   start [READING]       the program's real start on the real platform under the program's
//                         identity, as app/main.cpp starts it, except that a question is
//                         answered by $FAULT_ANSWER ("yes" or no) and printed, and an address to
//                         open is printed; prints "started" when the input window is up, then
//                         opens READING (read from the command line as main() reads it) and
//                         prints "result: " and the result window's heading
#include "app/Program.h"
#include "platform/CommandLine.h"
#include "platform/QtPlatform.h"
#include "storage/SavedReadingFile.h"
#include "tests/FaultSupport.h"
#include "ui/InputWindow.h"
#include "ui/ResultWindow.h"

#include <QApplication>
#include <QLabel>

#include <chrono>
#include <cstdio>
#include <thread>

using namespace quenlow;

namespace {

void say(const char* line) {
    std::printf("%s\n", line);
    std::fflush(stdout);
}

// The real platform, less the two things that would leave the process: the modal question
// and the browser.
class AnsweringPlatform : public QtPlatform {
public:
    MessageAnswer showMessage(QWidget*, const QString& text, MessageIcon,
                              MessageButtons buttons) override {
        std::printf("question: %s\n", qPrintable(QString(text).replace(QChar(13), u'|')));
        std::fflush(stdout);
        if (buttons == MessageButtons::Ok)
            return MessageAnswer::Ok;
        return qgetenv("FAULT_ANSWER") == "yes" ? MessageAnswer::Yes : MessageAnswer::No;
    }
    void openAddress(const QString& address) override {
        std::printf("open: %s\n", qPrintable(address));
        std::fflush(stdout);
    }
};

int saveLoop(const QString& path) {
    const std::array<Reading, 2> readings = faultReadings();
    for (long i = 0;; ++i) {
        if (!writeSavedReading(path, readings[(i + 1) % 2]))
            return 2;
        if (i == 0)
            say("ready");
    }
}

} // namespace

int main(int argc, char** argv) {
    const QString mode = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString();
    if (mode == QLatin1String("save-loop") && argc == 3)
        return saveLoop(QString::fromLocal8Bit(argv[2]));
    if (mode == QLatin1String("instance")) {
        setApplicationIdentity();
        QCoreApplication app(argc, argv);
        QtPlatform platform;
        const bool another = platform.anotherCopyRunning();
        say(another ? "another" : "first");
        if (!another && argc > 2 && QByteArray(argv[2]) == "--hold") {
            for (;;)
                std::this_thread::sleep_for(std::chrono::hours(1));
        }
        return 0;
    }
    if (mode == QLatin1String("start")) {
        setApplicationIdentity();
        const QStringList arguments = commandLineArguments(argc, argv);
        QApplication app(argc, argv);
        QApplication::setQuitOnLastWindowClosed(false);
        AnsweringPlatform platform;
        Program program(platform);
        if (!program.start())
            return 3;
        if (!program.inputWindow() || !program.inputWindow()->isVisible())
            return 4;
        say("started");
        if (arguments.size() > 2) {
            program.openSavedReading(arguments[2]);
            const ResultWindow* result = program.resultWindow();
            const auto* heading =
                result ? result->findChild<QLabel*>(QStringLiteral("lblCaption_26")) : nullptr;
            std::printf("result: %s\n", heading ? qPrintable(heading->text()) : "none");
            std::fflush(stdout);
        }
        return 0;
    }
    std::fprintf(stderr, "unknown mode\n");
    return 1;
}
