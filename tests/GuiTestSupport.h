#pragma once

// What the GUI tests share: finding a window's controls by name, a clean program per test,
// and reading and writing whole files.

#include "Program.h"
#include "RecordingPlatform.h"
#include "ReportWindow.h"

#include <QApplication>
#include <QFile>

namespace quenlow {

// The window's control of that object name; warns when there is none.
template <typename T = QWidget> T* Find(QWidget* window, const char* name) {
    T* child = window->findChild<T*>(QLatin1String(name));
    if (!child)
        qWarning("no control %s", name);
    return child;
}

// A file's bytes, or none when it cannot be read.
inline QByteArray ReadAll(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

inline bool WriteAll(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// No window open, an empty reading, and a fresh recording platform in place.
inline void ResetProgram(RecordingPlatform& platform) {
    setPlatform(&platform);
    platform = RecordingPlatform();
    Program::instance().Reset();
    CurrentReading() = Reading{};
}

// Closes any open report window, which switches its links off, then forgets every window.
inline void CloseProgram() {
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (qobject_cast<ReportWindow*>(w) && w->isVisible())
            w->close();
    }
    Program::instance().Reset();
}

} // namespace quenlow
