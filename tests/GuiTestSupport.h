#pragma once

// What the GUI tests share: finding a window's controls by name and a clean program per test.

#include "Program.h"
#include "RecordingPlatform.h"
#include "ReportWindow.h"

#include <QApplication>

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

// Closes any open report window, which switches its links off, then forgets every window.
inline void CloseProgram() {
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (qobject_cast<frmSave*>(w) && w->isVisible())
            w->close();
    }
    Program::instance().Reset();
}

} // namespace quenlow
