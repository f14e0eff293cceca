#pragma once

// What the GUI tests share: finding a window's controls by name and a clean program per test.

#include "Program.h"
#include "RecordingPlatform.h"

#include <QWidget>

namespace quenlow {

// The window's control of that object name; warns when there is none.
template <typename T = QWidget> T* Find(QWidget* window, const char* name) {
    T* child = window->findChild<T*>(QLatin1String(name));
    if (!child)
        qWarning("no control %s", name);
    return child;
}

// No window open, an empty reading, and a fresh recording platform in place.
inline void ResetProgram(RecordingPlatform& platform) {
    setPlatform(&platform);
    platform = RecordingPlatform();
    Program::instance().Reset();
    CurrentReading() = Reading{};
}

} // namespace quenlow
