/*
 * Runs the desktop program. It first limits the library search and sets the application identity.
 * The command line is then parsed without an application object, and help, version and usage
 * errors end the process at once with their exit code. Otherwise the QApplication is built,
 * translations, accessibility factories and the window icon are installed, and a QtPlatform-backed
 * Program is started. A reading named on the command line is opened only after a successful start.
 */
#include "app/Program.h"
#include "app/Translations.h"
#include "platform/CommandLine.h"
#include "platform/LibrarySearch.h"
#include "platform/QtPlatform.h"
#include "ui/Accessibility.h"
#include "ui/Pictures.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QFileInfo>
#include <QIcon>

namespace {

// The command line is read before the application object exists, so that --help and --version
// need no display. The toolkit's own options ("-platform offscreen", "-style Fusion", ...) are
// known to the parser but left to QApplication.
void addToolkitOptions(QCommandLineParser& parser) {
    // Each of these takes a value; registering them keeps the parser from rejecting a toolkit
    // option as unknown, and hiding them keeps them out of the usage text.
    const char* const withValue[] = {
        "platform",    "platformpluginpath", "platformtheme", "plugin",  "qwindowgeometry",
        "qwindowicon", "qwindowtitle",       "session",       "display", "geometry",
        "style",       "stylesheet",         "qmljsdebugger"};
    const char* const flags[] = {"reverse", "widgetcount", "nograb", "dograb"};
    for (const char* name : withValue) {
        QCommandLineOption option(QLatin1String(name), QString(), QStringLiteral("value"));
        option.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(option);
    }
    for (const char* name : flags) {
        QCommandLineOption option{QLatin1String(name)};
        option.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(option);
    }
}

struct Options {
    QString reading;
    int exitCode = -1; // >= 0: end at once with this code
};

Options parseArguments(int argc, char* argv[]) {
    const QStringList arguments = quenlow::commandLineArguments(argc, argv);
    QCommandLineParser parser;
    // This makes a single-dash word such as -platform parse as the long option, not as a run of
    // one-letter flags.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    addToolkitOptions(parser);
    parser.setApplicationDescription(
        QStringLiteral("Tells two people how well they travel together, by their sun signs."));
    const QCommandLineOption help = parser.addHelpOption();
    const QCommandLineOption version = parser.addVersionOption();
    parser.addPositionalArgument(QStringLiteral("reading"),
                                 QStringLiteral("A saved reading (.qnl) to open."),
                                 QStringLiteral("[reading]"));
    // Without an application object Qt cannot name the program in the usage line.
    const QString program = QFileInfo(arguments.value(0)).fileName();
    // arguments.value(0) gives an empty name when there are no arguments at all.
    const QString usage = parser.helpText().replace(QStringLiteral("<executable_name>"), program);
    Options options;
    const auto print = quenlow::writeToConsole;
    // An unknown option or a missing value prints the error and usage to stderr and ends with code
    // 1.
    if (!parser.parse(arguments)) {
        print(stderr, parser.errorText() + QLatin1Char('\n') + usage);
        options.exitCode = 1;
    } else if (parser.isSet(help)) {
        print(stdout, usage);
        options.exitCode = 0;
    } else if (parser.isSet(QStringLiteral("help-all"))) {
        print(stdout, usage + quenlow::toolkitOptionsHelp());
        options.exitCode = 0;
    } else if (parser.isSet(version)) {
        print(stdout, QCoreApplication::applicationName() + QLatin1Char(' ') +
                          QCoreApplication::applicationVersion() + QLatin1Char('\n'));
        options.exitCode = 0;
    } else if (parser.positionalArguments().size() > 1) {
        print(stderr, QStringLiteral("Too many arguments.\n") + usage);
        options.exitCode = 1;
    } else if (!parser.positionalArguments().isEmpty()) {
        options.reading = parser.positionalArguments().constFirst();
    }
    return options;
}

} // namespace

int main(int argc, char* argv[]) {
    quenlow::limitLibrarySearch();
    // The identity is set before parsing so that --version can print the name and version without
    // an application object.
    quenlow::setApplicationIdentity();
    const Options options = parseArguments(argc, argv);
    // An exitCode of -1 means parsing found nothing that ends the run.
    if (options.exitCode >= 0)
        return options.exitCode;

    // QApplication receives the untouched argc and argv, so it picks up the toolkit options the
    // parser only tolerated.
    QApplication app(argc, argv);
    quenlow::installTranslations();
    quenlow::installAccessibleFactories();
    QApplication::setWindowIcon(quenlow::programIcon());
    // The program ends through its exit screen, never by its last window closing.
    QApplication::setQuitOnLastWindowClosed(false);
    quenlow::QtPlatform platform;
    quenlow::Program program(platform);
    // A false start means another copy was found and the message was already shown, so the exit
    // code is still 0.
    if (!program.start())
        return 0;
    // This comes after start, which created the input window; openSavedReading does nothing
    // without one.
    if (!options.reading.isEmpty())
        program.openSavedReading(options.reading);
    return QApplication::exec();
}
