#pragma once

// The fixture of the GUI tests: a fresh Program on the recording platform for every test,
// the windows found and driven by their object names, and every window closed afterwards.

#include "app/Program.h"
#include "tests/RecordingPlatform.h"

#include <QApplication>
#include <QFile>
#include <QObject>
#include <QWidget>

#include <memory>
#include <type_traits>

class QAction;
class QComboBox;

namespace quenlow {

class InputWindow;
class ReportWindow;
class ResultWindow;

class GuiTestBase : public QObject {
    Q_OBJECT
protected:
    // Installs the accessible interfaces of the program's widgets, as main() does.
    GuiTestBase();

    // The control of that object name in a window. When there is none, the test fails there,
    // naming the control and the window, and gets a stand-in control of the type asked for,
    // shown nowhere, so that its next step cannot crash the test program: the test function
    // ends at its next check, and the next test runs.
    template <typename T = QWidget>
    static T* find(QWidget* window, const char* name, const char* file = __builtin_FILE(),
                   int line = __builtin_LINE()) {
        if (window) {
            if (T* child = window->findChild<T*>(QLatin1String(name)))
                return child;
        }
        failMissing(window, name, T::staticMetaObject.className(), file, line);
        T* standIn = nullptr;
        if constexpr (std::is_constructible_v<T, Platform&>)
            standIn = new T(standInPlatform());
        else
            standIn = new T;
        keepStandIn(standIn);
        return standIn;
    }
    // Triggers the action (menu item) of that object name in a window; fails the test, naming
    // it, when there is none.
    static void triggerAction(QWidget* window, const char* name,
                              const char* file = __builtin_FILE(), int line = __builtin_LINE());
    // The visible top-level window of that object name, or none.
    static QWidget* topLevel(const char* name);
    // Activates the window and waits until the application takes it as its active window.
    static bool activate(QWidget* window);

    // Starts the program and returns its input window, active.
    InputWindow* start();
    // Picks the item of a date list by its value (a month's English name), whatever the
    // language shown.
    static void pick(QComboBox* list, const QString& value);
    // Types both names and picks both months (and days, when given) in the input window.
    static void enter(InputWindow* input, const QString& name, const QString& month,
                      const QString& name2, const QString& month2, const QString& day = {},
                      const QString& day2 = {});
    // Presses "&Get Our Travel Compatibility" and returns the result window, active.
    ResultWindow* proceed(InputWindow* input);
    // Presses "&Print" in the result window and returns the report window, active.
    ReportWindow* openReport(ResultWindow* result);
    Program& program() { return *m_program; }

    // A new program on a fresh recording platform; closes and forgets the previous one.
    void setUpProgram();
    void tearDownProgram();

    RecordingPlatform m_platform;
    std::unique_ptr<Program> m_program;

private:
    // Records the failure: no control of that name and kind in the window.
    static void failMissing(QWidget* window, const char* name, const char* kind, const char* file,
                            int line);
    static Platform& standInPlatform();
    static void keepStandIn(QObject* standIn);
    static void dropStandIns();

private slots:
    void init() { setUpProgram(); }
    void cleanup() {
        tearDownProgram();
        dropStandIns();
    }
};

// A file's bytes, or none when it cannot be read.
inline QByteArray readAll(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

inline bool writeAll(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

} // namespace quenlow
