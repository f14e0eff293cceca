// Whole sessions of the program driven by an input's bytes (see GuiFlow.h): one table of
// actions, one list of properties.
//
// Actions reach only what a user could reach: the open popup, else the modal window, else the
// active window. Controls are found by what that window shows (visible, enabled, on screen),
// never by a list of names, so controls, links and keys added later are picked up as they are.
// Clicks land where the control is drawn, on whatever lies on top there.
#include "fuzz/GuiFlow.h"

#include "app/Program.h"
#include "app/UpdateReminder.h"
#include "platform/QtPlatform.h"
#include "storage/SavedReading.h"
#include "storage/SavedReadingFile.h"
#include "tests/RecordingPlatform.h"
#include "ui/Accessibility.h"
#include "ui/Pictures.h"
#include "ui/Referral.h"
#include "ui/WebPages.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QGroupBox>
#include <QInputMethodEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPointer>
#include <QStringList>
#include <QTabBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextEdit>
#include <QUrl>

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <iterator>
#include <memory>
#include <vector>

namespace quenlow::fuzz {
namespace {

// How long an action and the events it causes may take before it counts as a hang; generous,
// for sanitizers on a shared machine.
constexpr qint64 ActionBoundMs = 60'000;
// How many closes of the active window end the program after the input's last action.
constexpr int ClosesToEnd = 8;
// A typed text longer than this is pasted in one piece rather than typed key by key.
constexpr qsizetype LongestTyped = 40;

bool verbose = false;
QString processFolder; // the process's own home and the corpus of saved readings

void say(const QString& line) {
    if (!verbose)
        return;
    std::printf("%s\n", qPrintable(line));
    std::fflush(stdout);
}

[[noreturn]] void breakProperty(const QString& what) {
    std::fprintf(stderr, "property broken: %s\n", qPrintable(what));
    std::fflush(stderr);
    std::abort();
}

// A text as the replay prints it: control characters as \xNN, a long text cut short.
QString shown(const QString& text) {
    QString out;
    for (QChar c : text.left(60)) {
        if (c.unicode() < 0x20 || c.unicode() == 0x7F)
            out += QStringLiteral("\\x%1").arg(c.unicode(), 2, 16, QLatin1Char('0'));
        else
            out += c;
    }
    if (text.size() > 60)
        out += QStringLiteral("... (%1 characters)").arg(text.size());
    return QLatin1Char('"') + out + QLatin1Char('"');
}

QString nameOf(const QObject* object) {
    if (!object)
        return QStringLiteral("nothing");
    return object->objectName().isEmpty() ? QString::fromLatin1(object->metaObject()->className())
                                          : object->objectName();
}

QByteArray readAll(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The input's bytes, read front to back; past the end every read gives 0.
class Bytes {
public:
    Bytes(const std::uint8_t* data, std::size_t size) : m_data(data), m_size(size) {}
    bool atEnd() const { return m_at >= m_size; }
    std::uint8_t next() { return atEnd() ? 0 : m_data[m_at++]; }
    // One of count choices.
    qsizetype pick(qsizetype count) { return count > 0 ? next() % count : 0; }

private:
    const std::uint8_t* m_data;
    std::size_t m_size;
    std::size_t m_at = 0;
};

// The saved readings that the open dialog offers: valid, marked, cut short, binary, empty, one
// without the .qnl name, and one that does not exist.
Reading corpusReading(const char* name1, const char* name2) {
    Reading reading;
    reading.person1 = {name1, "12", "March", "1980"};
    reading.person2 = {name2, "3", "October", "1975"};
    return reading;
}

const char* const CorpusNames[] = {"valid.qnl", "marked.qnl", "truncated.qnl", "binary.qnl",
                                   "empty.qnl", "notes.txt",  "missing.qnl"};

void writeCorpus(const QString& folder) {
    QDir().mkpath(folder);
    const std::string valid = encodeSavedReading(corpusReading("Ann", "Bob"));
    const std::string marked = encodeSavedReading(corpusReading("Дмитрий\tЛи", "李小龍 8 && 9 ÿ"));
    const std::string files[] = {valid,
                                 marked,
                                 marked.substr(0, marked.size() / 2),
                                 std::string("\0\xff\xfe\r\n\x01\xef\xbb\xbf\x80\n\r\x7f", 13),
                                 std::string(),
                                 valid};
    for (std::size_t i = 0; i < std::size(files); ++i) {
        QFile file(folder + QLatin1Char('/') + QLatin1String(CorpusNames[i]));
        if (!file.open(QIODevice::WriteOnly) ||
            file.write(files[i].data(), static_cast<qint64>(files[i].size())) !=
                static_cast<qint64>(files[i].size()))
            breakProperty(QStringLiteral("the corpus cannot be written in ") + folder);
    }
}

// The entries a saved reading of this reading reads back as: its eight values less the
// characters that the saved format leaves out (see docs/saved-reading-format.md).
SavedEntries expectedEntries(const Reading& reading) {
    const std::string values[] = {
        reading.person1.name, reading.person1.month, reading.person1.day, reading.person1.year,
        reading.person2.name, reading.person2.month, reading.person2.day, reading.person2.year};
    SavedEntries entries;
    for (std::size_t i = 0; i < SavedLineCount; ++i) {
        QList<uint> kept;
        for (uint c : QString::fromStdString(values[i]).toUcs4()) {
            if (c != 0x07 && c != 0x0A && !(c >= 0xD7FD && c <= 0xD7FF) && c < 0x10FFFD)
                kept << c;
        }
        entries[i] =
            QString::fromUcs4(reinterpret_cast<const char32_t*>(kept.constData()), kept.size())
                .toStdString();
    }
    return entries;
}

// The recording platform answering each dialog with the input's next byte when it is asked,
// and holding the real instance lock in the session's runtime folder.
class SessionPlatform : public RecordingPlatform {
public:
    struct Save {
        QString path;
        QString windowName;
        QVariant report; // which report it was saved from, taken when the dialog answered
    };

    SessionPlatform(Bytes& bytes, QString home) : m_bytes(bytes), m_home(std::move(home)) {}

    MessageAnswer showMessage(QWidget*, const QString& text, MessageIcon icon,
                              MessageButtons buttons) override {
        messages.append({text, icon, buttons});
        if (buttons == MessageButtons::Ok) {
            say(QStringLiteral("    message %1, OK").arg(shown(text)));
            return MessageAnswer::Ok;
        }
        const bool yes = m_bytes.next() & 1;
        say(QStringLiteral("    question %1 answered %2").arg(shown(text), yes ? "Yes" : "No"));
        return yes ? MessageAnswer::Yes : MessageAnswer::No;
    }
    QString chooseOpenFile(QWidget*, const QString& title, const QString&) override {
        return pickReading(QStringLiteral("open dialog ") + shown(title));
    }
    // One of the corpus's readings, a reading saved in this session, or none.
    QString pickReading(const QString& asking) {
        QStringList offered{QString()};
        for (const char* name : CorpusNames)
            offered << processFolder + QStringLiteral("/readings/") + QLatin1String(name);
        for (const Save& save : saves)
            offered << save.path;
        const QString path = offered[m_bytes.pick(offered.size())];
        say(QStringLiteral("    %1 answered %2")
                .arg(asking, path.isEmpty() ? QStringLiteral("Cancel") : path));
        return path;
    }
    QString chooseSaveFile(QWidget* window, const QString& title, const QString&,
                           const QString& suffix) override {
        static const char* const names[] = {nullptr, "reading", "second", "no-folder/reading"};
        const char* name = names[m_bytes.pick(std::size(names))];
        const QString path =
            name ? m_home + QLatin1Char('/') + QLatin1String(name) + QLatin1Char('.') + suffix
                 : QString();
        say(QStringLiteral("    save dialog %1 answered %2")
                .arg(shown(title), path.isEmpty() ? QStringLiteral("Cancel") : path));
        if (!path.isEmpty()) {
            saves.push_back({path, nameOf(window), reportOf ? reportOf(window) : QVariant()});
            written << path;
        }
        return path;
    }
    void openAddress(const QString& address) override {
        say(QStringLiteral("    browser opens %1").arg(shown(address)));
        RecordingPlatform::openAddress(address);
    }
    double random() override { return m_bytes.next() / 256.0; }
    bool anotherCopyRunning() override { return m_instance.anotherCopyRunning(); }

    std::vector<Save> saves;                    // every path the save dialog answered, in order
    std::function<QVariant(QWidget*)> reportOf; // tells which report a window shows
    QStringList written;                        // every path handed to the program to write to

private:
    Bytes& m_bytes;
    QString m_home;
    QtPlatform m_instance;
};

// Controls of one window (not of windows above it) that a user can see and use.
template <typename T> QList<T*> controls(QWidget* window) {
    QList<T*> found;
    if (!window)
        return found;
    for (T* control : window->findChildren<T*>()) {
        if (control->window() == window && control->isVisible() && control->isEnabled() &&
            !control->visibleRegion().isEmpty())
            found << control;
    }
    return found;
}

// The usable controls of several kinds, one kind after the other.
template <typename... Kinds> QList<QWidget*> controlsOf(QWidget* window) {
    QList<QWidget*> found;
    const auto add = [&found](const auto& controlsOfOneKind) {
        for (QWidget* control : controlsOfOneKind)
            found << control;
    };
    (add(controls<Kinds>(window)), ...);
    return found;
}

// A left click where the control is drawn, delivered to whatever lies on top there.
void clickOn(QWidget* window, QWidget* control, QPoint at) {
    const QPoint point = control->mapTo(window, at);
    QWidget* target = window->childAt(point);
    if (!target)
        target = window;
    QTest::mouseClick(target, Qt::LeftButton, Qt::NoModifier, target->mapFrom(window, point));
}

class Session {
public:
    explicit Session(Bytes& bytes);

    // Starts the program; false when it refused to start (another copy runs).
    bool start();
    void act();
    // Closes the active window until the program ends; the end must come.
    void closeUntilEnded();
    // Deletes the program and its platform, as the process's end would; nothing may be left.
    void finish();
    bool ended() const { return m_program->ended(); }

private:
    struct Action {
        const char* name;
        void (Session::*run)();
    };
    static const Action Actions[];

    // Actions.
    void typeText();
    void pickItem();
    void clickField();
    void pressButton();
    void triggerMenuItem();
    void clickLink();
    void pressKey();
    void closeActiveWindow();
    void openReading() { pressNamed("cmdOpen"); }
    void saveReading() { pressNamed("cmdSave"); }
    void print() { pressNamed("cmdPrint"); }
    void switchPrinter();

    QWidget* reachableWindow() const;
    void pressNamed(const char* name);
    QString textToType();
    void settle();

    // Properties.
    void checkProperties();
    void checkWindows();
    void checkEnd();
    void checkFiles();
    QVariant reportOf(QWidget* window);
    void checkAddresses();

    Bytes& m_bytes;
    QTemporaryDir m_home;
    std::unique_ptr<SessionPlatform> m_platform;
    std::unique_ptr<QtPlatform> m_otherCopy;
    std::unique_ptr<Program> m_program;
    bool m_refused = false;
    bool m_farewellShown = false;        // the farewell screen showed before the last action
    std::vector<SavedEntries> m_reports; // the entries of each report window's reading
    std::size_t m_savesChecked = 0;
    qsizetype m_addressesChecked = 0;
    QMap<QString, QByteArray> m_before; // every written file's bytes before the last action
};

// The one table of actions; the input's byte picks the row.
const Session::Action Session::Actions[] = {
    {"type", &Session::typeText},           {"pick", &Session::pickItem},
    {"press", &Session::pressButton},       {"menu", &Session::triggerMenuItem},
    {"link", &Session::clickLink},          {"key", &Session::pressKey},
    {"close", &Session::closeActiveWindow}, {"open", &Session::openReading},
    {"save", &Session::saveReading},        {"print", &Session::print},
    {"printer", &Session::switchPrinter},   {"field", &Session::clickField},
};

Session::Session(Bytes& bytes) : m_bytes(bytes) {
    if (!m_home.isValid())
        breakProperty(QStringLiteral("no temporary home folder"));
    const QString home = m_home.path();
    QDir(home).mkdir(QStringLiteral("run"));
    QFile::setPermissions(home + QStringLiteral("/run"),
                          QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    qputenv("HOME", home.toLocal8Bit());
    qputenv("XDG_RUNTIME_DIR", (home + QStringLiteral("/run")).toLocal8Bit());
    qputenv("XDG_CONFIG_HOME", (home + QStringLiteral("/.config")).toLocal8Bit());
    m_platform = std::make_unique<SessionPlatform>(m_bytes, home);
    m_program = std::make_unique<Program>(*m_platform);
    m_platform->reportOf = [this](QWidget* window) { return reportOf(window); };
}

bool Session::start() {
    const std::uint8_t setting = m_bytes.next();
    const bool reminder = setting & 1;
    const bool printer = setting & 2;
    const bool otherCopy = (setting & 0x3C) == 0x3C;
    say(QStringLiteral("start%1%2%3%4")
            .arg(reminder ? ", the update reminder due" : "", printer ? ", a printer" : "",
                 otherCopy ? ", another copy running" : "",
                 setting & 0x40 ? ", a saved reading on the command line" : ""));
    if (reminder) {
        m_platform->date = QDate(2026, 1, 1);
        runUpdateReminder(*m_platform);
        m_platform->date = QDate(2026, 12, 12);
    }
    if (printer)
        switchPrinter();
    if (otherCopy) {
        m_otherCopy = std::make_unique<QtPlatform>();
        m_otherCopy->anotherCopyRunning();
    }
    m_refused = !m_program->start();
    // Started with a saved reading on the command line, as the file manager's "open with" does.
    if (!m_refused && (setting & 0x40)) {
        const QString path = m_platform->pickReading(QStringLiteral("the command line"));
        if (!path.isEmpty())
            m_program->openSavedReading(path);
    }
    settle();
    checkProperties();
    return !m_refused;
}

void Session::act() {
    const Action& action = Actions[m_bytes.pick(std::size(Actions))];
    m_before.clear();
    for (const QString& path : m_platform->written)
        m_before.insert(path, QFile::exists(path) ? readAll(path) : QByteArray());
    QElapsedTimer timer;
    timer.start();
    (this->*action.run)();
    settle();
    if (timer.elapsed() > ActionBoundMs)
        breakProperty(
            QStringLiteral("the action %1 took %2 ms").arg(action.name).arg(timer.elapsed()));
    checkProperties();
}

void Session::closeUntilEnded() {
    for (int i = 0; i < ClosesToEnd && !ended(); ++i) {
        closeActiveWindow();
        settle();
        checkProperties();
    }
    if (!ended())
        breakProperty(QStringLiteral("closing the active window %1 times does not end the program")
                          .arg(ClosesToEnd));
}

void Session::finish() {
    m_program.reset();
    settle();
    m_platform.reset();
    m_otherCopy.reset();
    for (QWidget* window : QApplication::topLevelWidgets())
        breakProperty(QStringLiteral("the window %1 is left after the end").arg(nameOf(window)));
    const QStringList locks =
        QDir(m_home.path() + QStringLiteral("/run")).entryList(QDir::Files | QDir::Hidden);
    if (!locks.isEmpty())
        breakProperty(
            QStringLiteral("the lock file %1 is left after the end").arg(locks.join(' ')));
}

void Session::settle() {
    // What returning to the event loop does: posted events, timers due, deferred deletes.
    for (int i = 0; i < 3; ++i) {
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

QWidget* Session::reachableWindow() const {
    if (QWidget* popup = QApplication::activePopupWidget())
        return popup;
    if (QWidget* modal = QApplication::activeModalWidget())
        return modal;
    if (QWidget* active = QApplication::activeWindow(); active && active->isVisible())
        return active;
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window->isVisible())
            return window;
    }
    return nullptr;
}

// Texts a user types: names in many scripts, markup, addresses, e-mail addresses, the
// characters the saved format must mark or leave out, control characters, the input's own next
// bytes as UTF-8, or (byte 255, as it is slow) a name longer than a saved line can hold.
QString Session::textToType() {
    static const QString samples[] = {
        QStringLiteral("Ann"),
        QStringLiteral("Bob"),
        QStringLiteral("ann@home.example"),
        QStringLiteral("bob@work.example"),
        QStringLiteral(" "),
        QStringLiteral("8 && 9 & 10"),
        QStringLiteral("<b>x</b><a href=\"file:///etc/passwd\">y</a>"),
        QStringLiteral("www.quenlow.example/x?a=1&b=2"),
        QStringLiteral("Дмитрий Ли"),
        QStringLiteral("李小龍"),
        QStringLiteral("Eyþór ÿý"),
        QStringLiteral("😀 نور \u202Eabc"),
        QStringLiteral("\a\n\r\t\x01\x1b line"),
        QString(QChar(0xD7FE)) + QString::fromUcs4(U"\U0010FFFD\U0010FFFF", 2),
        QStringLiteral("\u00EF\u00BB\u00BFAnn"),
    };
    const std::uint8_t choice = m_bytes.next();
    if (choice == 255)
        return QString(22'000, QChar(0x674E));
    if (choice % (std::size(samples) + 1) < std::size(samples))
        return samples[choice % (std::size(samples) + 1)];
    QByteArray raw;
    for (int n = m_bytes.next() % 24; n > 0; --n)
        raw += static_cast<char>(m_bytes.next());
    return QString::fromUtf8(raw);
}

void Session::typeText() {
    const QString text = textToType();
    const bool paste = text.size() > LongestTyped || (m_bytes.next() & 1);
    QWidget* window = reachableWindow();
    QWidget* field = QApplication::focusWidget();
    if (!field || field->window() != window) {
        say(QStringLiteral("type %1: nothing has the focus").arg(shown(text)));
        return;
    }
    say(QStringLiteral("%1 %2 into %3").arg(paste ? "paste" : "type", shown(text), nameOf(field)));
    if (paste) {
        QInputMethodEvent commit;
        commit.setCommitString(text);
        QApplication::sendEvent(field, &commit);
        return;
    }
    for (char32_t c : text.toUcs4()) {
        Qt::Key key = Qt::Key_unknown;
        if ((c >= U'a' && c <= U'z') || (c >= U'A' && c <= U'Z'))
            key = static_cast<Qt::Key>(Qt::Key_A + static_cast<int>((c | 0x20) - U'a'));
        else if (c >= U' ' && c <= U'@')
            key = static_cast<Qt::Key>(c);
        else if (c == U'\t')
            key = Qt::Key_Tab;
        else if (c == U'\r' || c == U'\n')
            key = Qt::Key_Return;
        else if (c == U'\x1b')
            key = Qt::Key_Escape;
        // Each key goes where the window system sends it: to the focus of the window a user
        // can reach. A typed Tab moves the focus on; a typed Space or Enter may open a modal
        // window, which then takes the keys that follow.
        QWidget* reachable = reachableWindow();
        field = QApplication::focusWidget();
        if (!field || field->window() != reachable)
            field = reachable;
        if (!field)
            return;
        QTest::sendKeyEvent(QTest::Click, field, key, QString::fromUcs4(&c, 1), Qt::NoModifier);
    }
}

void Session::pickItem() {
    QWidget* window = reachableWindow();
    const QList<QWidget*> lists = controlsOf<QComboBox, QTabBar>(window);
    QWidget* list = lists.value(m_bytes.pick(lists.size()));
    const int choice = m_bytes.next() | m_bytes.next() << 8;
    if (auto* combo = qobject_cast<QComboBox*>(list); combo && combo->count() > 0) {
        say(QStringLiteral("pick %1 in %2")
                .arg(shown(combo->itemText(choice % combo->count())), nameOf(combo)));
        combo->setCurrentIndex(choice % combo->count());
    } else if (auto* tabs = qobject_cast<QTabBar*>(list); tabs && tabs->count() > 0) {
        say(QStringLiteral("pick the tab %1").arg(shown(tabs->tabText(choice % tabs->count()))));
        clickOn(window, tabs, tabs->tabRect(choice % tabs->count()).center());
    } else {
        say(QStringLiteral("pick: no list in %1").arg(nameOf(window)));
    }
}

void Session::clickField() {
    QWidget* window = reachableWindow();
    const QList<QWidget*> fields = controlsOf<QLineEdit, QAbstractScrollArea>(window);
    QWidget* field = fields.value(m_bytes.pick(fields.size()));
    if (!field) {
        say(QStringLiteral("click: no field in %1").arg(nameOf(window)));
        return;
    }
    say(QStringLiteral("click into %1 in %2").arg(nameOf(field), nameOf(window)));
    clickOn(window, field, field->rect().center());
}

void Session::pressButton() {
    QWidget* window = reachableWindow();
    const QList<QAbstractButton*> buttons = controls<QAbstractButton>(window);
    QPointer<QAbstractButton> button = buttons.value(m_bytes.pick(buttons.size()));
    const bool twice = m_bytes.next() & 1;
    if (!button) {
        say(QStringLiteral("press: no button in %1").arg(nameOf(window)));
        return;
    }
    say(QStringLiteral("press %1%2 in %3")
            .arg(nameOf(button), twice ? " twice" : "", nameOf(window)));
    clickOn(window, button, button->rect().center());
    // The second press of a double press, unless the first took the window away.
    if (twice && button && button->isVisible() && reachableWindow() == window)
        clickOn(window, button, button->rect().center());
}

void Session::triggerMenuItem() {
    QWidget* window = reachableWindow();
    QList<QAction*> candidates;
    if (auto* menu = qobject_cast<QMenu*>(window)) {
        candidates = menu->actions();
    } else if (auto* bar = window ? window->findChild<QMenuBar*>() : nullptr;
               bar && bar->window() == window && bar->isVisible()) {
        for (QAction* action : bar->actions())
            candidates << (action->menu() ? action->menu()->actions() : QList<QAction*>{action});
    }
    QList<QAction*> items;
    for (QAction* action : candidates) {
        if (action->isVisible() && action->isEnabled() && !action->isSeparator() && !action->menu())
            items << action;
    }
    QAction* item = items.value(m_bytes.pick(items.size()));
    if (!item) {
        say(QStringLiteral("menu: no menu item in %1").arg(nameOf(window)));
        return;
    }
    say(QStringLiteral("menu %1 in %2").arg(nameOf(item), nameOf(window)));
    item->trigger();
}

void Session::clickLink() {
    QWidget* window = reachableWindow();
    struct Link {
        QWidget* widget;
        QPoint at;
        QString name;
    };
    QList<Link> links;
    // Labels that take clicks: those showing the pointing hand, and those with rich text links.
    for (QLabel* label : controls<QLabel>(window)) {
        if (label->cursor().shape() == Qt::PointingHandCursor ||
            (label->textFormat() != Qt::PlainText &&
             label->text().contains(QLatin1String("<a "), Qt::CaseInsensitive)))
            links.append({label, label->rect().center(), nameOf(label)});
    }
    // Addresses marked as links in a rich text view, scrolled into sight first.
    for (QTextEdit* view : controls<QTextEdit>(window)) {
        for (QTextBlock block = view->document()->begin(); block.isValid(); block = block.next()) {
            for (auto it = block.begin(); !it.atEnd(); ++it) {
                if (it.fragment().charFormat().isAnchor())
                    links.append({view, QPoint(it.fragment().position(), 0),
                                  it.fragment().charFormat().anchorHref()});
            }
        }
    }
    const qsizetype index = m_bytes.pick(links.size());
    if (links.isEmpty()) {
        say(QStringLiteral("link: no link in %1").arg(nameOf(window)));
        return;
    }
    Link link = links[index];
    say(QStringLiteral("click the link %1 in %2").arg(shown(link.name), nameOf(window)));
    if (auto* view = qobject_cast<QTextEdit*>(link.widget)) {
        QTextCursor cursor(view->document());
        cursor.setPosition(link.at.x() + 1);
        view->setTextCursor(cursor);
        view->ensureCursorVisible();
        link.at = view->viewport()->mapTo(view, view->cursorRect(cursor).center());
    }
    clickOn(window, link.widget, link.at);
}

void Session::pressKey() {
    struct Key {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        QString name;
    };
    QList<Key> keys = {
        {Qt::Key_Tab, Qt::NoModifier, QStringLiteral("Tab")},
        {Qt::Key_Backtab, Qt::ShiftModifier, QStringLiteral("Shift+Tab")},
        {Qt::Key_Return, Qt::NoModifier, QStringLiteral("Enter")},
        {Qt::Key_Escape, Qt::NoModifier, QStringLiteral("Escape")},
        {Qt::Key_Space, Qt::NoModifier, QStringLiteral("Space")},
        {Qt::Key_Tab, Qt::ControlModifier, QStringLiteral("Ctrl+Tab")},
        {Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier,
         QStringLiteral("Ctrl+Shift+Tab")},
        {Qt::Key_Down, Qt::NoModifier, QStringLiteral("Down")},
        {Qt::Key_Up, Qt::NoModifier, QStringLiteral("Up")},
        {Qt::Key_Down, Qt::AltModifier, QStringLiteral("Alt+Down")},
        {Qt::Key_Backspace, Qt::NoModifier, QStringLiteral("Backspace")},
    };
    // The access keys of what the window shows: Alt and the marked letter, or the letter alone
    // in an open menu.
    QWidget* window = reachableWindow();
    QStringList captions;
    for (QAbstractButton* button : controls<QAbstractButton>(window))
        captions << button->text();
    for (QGroupBox* group : controls<QGroupBox>(window))
        captions << group->title();
    for (QLabel* label : controls<QLabel>(window)) {
        if (label->buddy())
            captions << label->text();
    }
    auto* menu = qobject_cast<QMenu*>(window);
    QMenuBar* bar = window ? window->findChild<QMenuBar*>() : nullptr;
    const QList<QAction*> actions = menu                             ? menu->actions()
                                    : bar && bar->window() == window ? bar->actions()
                                                                     : QList<QAction*>{};
    for (QAction* action : actions) {
        if (action->isVisible())
            captions << action->text();
    }
    for (const QString& caption : captions) {
        const QKeySequence mnemonic = QKeySequence::mnemonic(caption);
        if (mnemonic.isEmpty())
            continue;
        const Qt::Key key = mnemonic[0].key();
        const Qt::KeyboardModifiers modifiers = menu ? Qt::NoModifier : Qt::AltModifier;
        keys.append({key, modifiers, QKeySequence(QKeyCombination(modifiers, key)).toString()});
    }
    const Key& key = keys[m_bytes.pick(keys.size())];
    QWidget* target = QApplication::focusWidget();
    if (!target || target->window() != window)
        target = window;
    if (!target) {
        say(QStringLiteral("key %1: no window").arg(key.name));
        return;
    }
    say(QStringLiteral("key %1 in %2").arg(key.name, nameOf(target)));
    QTest::keyClick(target, key.key, key.modifiers);
}

void Session::closeActiveWindow() {
    QWidget* window = reachableWindow();
    say(QStringLiteral("close %1").arg(nameOf(window)));
    if (window)
        window->close();
}

void Session::pressNamed(const char* name) {
    QWidget* window = reachableWindow();
    for (QAbstractButton* button : controls<QAbstractButton>(window)) {
        if (button->objectName() == QLatin1String(name)) {
            say(QStringLiteral("press %1 in %2").arg(QLatin1String(name), nameOf(window)));
            clickOn(window, button, button->rect().center());
            return;
        }
    }
    say(QStringLiteral("press %1: not in %2").arg(QLatin1String(name), nameOf(window)));
}

void Session::switchPrinter() {
    if (m_platform->printPdfPath.isEmpty()) {
        m_platform->printPdfPath = m_home.path() + QStringLiteral("/printed.pdf");
        m_platform->written << m_platform->printPdfPath;
    } else {
        m_platform->printPdfPath.clear();
    }
    say(m_platform->printPdfPath.isEmpty() ? QStringLiteral("printer taken away")
                                           : QStringLiteral("printer set up"));
}

// The one list of properties, checked after every action.
void Session::checkProperties() {
    checkEnd();
    checkWindows();
    checkFiles();
    checkAddresses();
}

// The visible windows are a state the flow allows: one main window or the farewell screen, at
// most one modal window over the main window, nothing else; none once the program has ended.
void Session::checkWindows() {
    int mains = 0;
    int farewells = 0;
    int modals = 0;
    QStringList shownNames;
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (!window->isVisible() || window->windowType() == Qt::Popup ||
            window->windowType() == Qt::ToolTip)
            continue;
        shownNames << nameOf(window);
        const QString name = window->objectName();
        if (name == QLatin1String("frmMain") || name == QLatin1String("frmTravelAstrology")) {
            ++mains;
        } else if (name == QLatin1String("frmExit")) {
            ++farewells;
        } else if (window->windowModality() != Qt::NonModal) {
            QWidget* owner = window->parentWidget() ? window->parentWidget()->window() : nullptr;
            if (!owner || !owner->isVisible() || owner->objectName() == QLatin1String("frmExit"))
                breakProperty(QStringLiteral("the modal %1 is over no main window").arg(name));
            ++modals;
        } else {
            breakProperty(QStringLiteral("the window %1 is shown").arg(nameOf(window)));
        }
        reportOf(window);
    }
    const bool allowed = ended() ? shownNames.isEmpty() : mains + farewells == 1 && modals <= 1;
    if (!allowed)
        breakProperty(
            QStringLiteral("the windows shown are %1").arg(shownNames.join(QStringLiteral(", "))));
    m_farewellShown = farewells == 1;
}

// Numbers each report window the first time it is seen, with the entries of the reading it
// shows: a report keeps the reading it was opened with.
QVariant Session::reportOf(QWidget* window) {
    if (!window || window->objectName() != QLatin1String("frmSave"))
        return {};
    if (!window->property("fuzzReport").isValid()) {
        window->setProperty("fuzzReport", static_cast<qulonglong>(m_reports.size()));
        m_reports.push_back(expectedEntries(m_program->reading()));
    }
    return window->property("fuzzReport");
}

// The program ends only through the exit flow: the farewell screen showed, and the program
// asked to end once. A second copy refused at the start ends at once.
void Session::checkEnd() {
    if (m_platform->quits == 0) {
        if (ended())
            breakProperty(QStringLiteral("the program ended without ending the event loop"));
        return;
    }
    if (!ended())
        breakProperty(QStringLiteral("the event loop was ended, the program was not"));
    if (m_platform->quits > 1)
        breakProperty(QStringLiteral("the event loop was ended %1 times").arg(m_platform->quits));
    if (!m_farewellShown && !m_refused)
        breakProperty(QStringLiteral("the program ended without the farewell screen"));
    if (m_refused &&
        m_platform->messageTexts() != QStringList{QStringLiteral("Application is already running")})
        breakProperty(QStringLiteral("a refused start showed %1")
                          .arg(m_platform->messageTexts().join(" | ")));
}

// Every file in the home folder is one the program was told to write; every saved reading
// reads back as the entries of the reading it was saved from, or, when the reading cannot be
// saved whole or the folder does not exist, the file is as it was.
void Session::checkFiles() {
    const QString home = m_home.path();
    QDirIterator it(home, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        if (!m_platform->written.contains(path) &&
            QFileInfo(path).path() != home + QStringLiteral("/run"))
            breakProperty(QStringLiteral("the file %1 was written").arg(path));
    }
    if (QDir(processFolder + QStringLiteral("/readings")).entryList(QDir::Files).size() !=
        static_cast<qsizetype>(std::size(CorpusNames)) - 1)
        breakProperty(QStringLiteral("the corpus folder changed"));

    for (; m_savesChecked < m_platform->saves.size(); ++m_savesChecked) {
        const SessionPlatform::Save& save = m_platform->saves[m_savesChecked];
        if (!save.path.endsWith(QStringLiteral(".qnl"))) {
            if (QFile::exists(save.path) && !readAll(save.path).startsWith("%PDF-"))
                breakProperty(QStringLiteral("%1 is no PDF file").arg(save.path));
            continue;
        }
        if (!save.report.isValid())
            breakProperty(QStringLiteral("a reading saved from %1").arg(save.windowName));
        const SavedEntries& expected = m_reports[save.report.toULongLong()];
        if (QFile::exists(save.path) && readSavedReading(save.path) == expected)
            continue;
        Reading saved;
        saved.person1 = {expected[0], expected[2], expected[1], expected[3]};
        saved.person2 = {expected[4], expected[6], expected[5], expected[7]};
        const bool cannotSave = !readsBackWhole(encodeSavedReading(saved)) ||
                                !QFileInfo(QFileInfo(save.path).path()).isDir();
        const bool unchanged = QFile::exists(save.path)
                                   ? readAll(save.path) == m_before.value(save.path)
                                   : m_before.value(save.path).isEmpty();
        if (!cannotSave || !unchanged)
            breakProperty(QStringLiteral("the reading saved in %1 reads back as %2, not as %3")
                              .arg(save.path,
                                   shown(QString::fromStdString(readSavedReading(save.path)[0])),
                                   shown(QString::fromStdString(expected[0]))));
    }
}

// Every address handed to the browser is one of the program's own pages, a referral address
// whose fields decode to what the farewell screen's form holds, or an address that the user
// typed into a name and the report shows as a link.
void Session::checkAddresses() {
    static const std::string_view pages[] = {Page::Home,    Page::Help,    Page::Download,
                                             Page::Donate,  Page::CoBrand, Page::FullyBranded,
                                             Page::Veltrano};
    // The site itself: the report's footer links to it.
    QStringList own{QString::fromLatin1(PublisherBaseAddress.data(), PublisherBaseAddress.size())};
    for (std::string_view page : pages)
        own << QString::fromStdString(pageAddress(page));
    const QString referral =
        QString::fromStdString(pageAddress(Page::ReferAFriend)) + QStringLiteral("&taf1=");

    for (; m_addressesChecked < m_platform->openedAddresses.size(); ++m_addressesChecked) {
        const QString address = m_platform->openedAddresses[m_addressesChecked];
        if (own.contains(address))
            continue;
        if (address.startsWith(referral)) {
            QWidget* farewell = nullptr;
            for (QWidget* window : QApplication::topLevelWidgets()) {
                if (window->objectName() == QLatin1String("frmExit") && window->isVisible())
                    farewell = window;
            }
            if (!farewell)
                breakProperty(QStringLiteral("a referral without the farewell screen: ") + address);
            const auto typed = [farewell](const char* name) {
                QWidget* field = farewell->findChild<QWidget*>(QLatin1String(name));
                if (auto* box = qobject_cast<QPlainTextEdit*>(field))
                    return trimSpaces(
                        box->toPlainText().replace(QLatin1Char('\n'), QStringLiteral("\r\n")));
                auto* line = qobject_cast<QLineEdit*>(field);
                return line ? trimSpaces(line->text()) : QString();
            };
            const QStringList expected = {
                QStringLiteral("page"),
                QString::fromLatin1(Page::ReferAFriend.data(), Page::ReferAFriend.size()),
                QStringLiteral("taf1"),
                typed("txtName"),
                QStringLiteral("taf2"),
                typed("txtEmail"),
                QStringLiteral("taf3"),
                typed("txtMessage"),
                QStringLiteral("taf4"),
                typed("txtFriendName"),
                QStringLiteral("taf5"),
                typed("txtFriendEmail"),
                QStringLiteral("taf6"),
                QString::fromStdString(productPageAddress())};
            // Decoded as the site decodes it: the bytes of UTF-8. QUrlQuery's decoding would
            // turn a noncharacter such as U+10FFFF into replacement characters.
            QStringList found;
            const QUrl url(address, QUrl::StrictMode);
            const QString query = url.query(QUrl::FullyEncoded);
            const auto decoded = [](const QString& part) {
                return QString::fromUtf8(QByteArray::fromPercentEncoding(part.toLatin1()));
            };
            for (const QString& item : query.split(QLatin1Char('&'))) {
                const qsizetype equals = item.indexOf(QLatin1Char('='));
                found << decoded(item.left(equals)) << decoded(item.mid(equals + 1));
            }
            if (found != expected || !url.isValid())
                breakProperty(
                    QStringLiteral("the referral address %1 holds %2, not %3")
                        .arg(shown(address), shown(found.join('|')), shown(expected.join('|'))));
            continue;
        }
        const Reading& reading = m_program->reading();
        QString typedAddress = address;
        if (typedAddress.startsWith(QStringLiteral("http://www.")))
            typedAddress.remove(0, 7);
        const bool inName = QString::fromStdString(reading.person1.name).contains(typedAddress) ||
                            QString::fromStdString(reading.person2.name).contains(typedAddress) ||
                            QString::fromStdString(reading.person1.name).contains(address) ||
                            QString::fromStdString(reading.person2.name).contains(address);
        if (!inName)
            breakProperty(QStringLiteral("the browser was handed %1").arg(shown(address)));
    }
}

} // namespace

void setUpGuiFlow(int* argc, char*** argv) {
    // The offscreen platform's notes ("does not support raise()") only in a replay.
    qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& text) {
        if (verbose || type == QtFatalMsg)
            std::fprintf(stderr, "    (Qt: %s)\n", qPrintable(text));
    });
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    static QTemporaryDir folder;
    processFolder = folder.path();
    // The process's own home: caches the toolkit writes at start stay out of the sessions'.
    QDir(processFolder).mkdir(QStringLiteral("home"));
    qputenv("HOME", (processFolder + QStringLiteral("/home")).toLocal8Bit());
    qputenv("XDG_RUNTIME_DIR", processFolder.toLocal8Bit());
    writeCorpus(processFolder + QStringLiteral("/readings"));

    setApplicationIdentity();
    static QApplication* application = new QApplication(*argc, *argv);
    Q_UNUSED(application);
    installAccessibleFactories();
    QApplication::setWindowIcon(programIcon());
    QApplication::setQuitOnLastWindowClosed(false);
}

std::size_t runGuiFlow(const std::uint8_t* data, std::size_t size, bool steps) {
    verbose = steps;
    Bytes bytes(data, size);
    Session session(bytes);
    std::size_t actions = 0;
    if (session.start()) {
        for (; !bytes.atEnd() && !session.ended(); ++actions)
            session.act();
        if (!session.ended()) {
            say(QStringLiteral("end of the input: closing windows until the program ends"));
            session.closeUntilEnded();
        }
    }
    session.finish();
    say(QStringLiteral("ended after %1 actions").arg(actions));
    return actions;
}

} // namespace quenlow::fuzz
