/*
 * Provides clock helpers and UI drivers for the benchmarks. FirstPaintWatcher filters every event
 * of the application. arm stores a window name and a callback. The first paint of a visible
 * top-level window with that name disarms the watcher and schedules the callback on a zero timer.
 * TopLevel finds a visible window by object name, and FillInputWindow types the two benchmark
 * persons into its fields.
 */
#include "bench/BenchSupport.h"

#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QLineEdit>
#include <QTimer>
#include <QWidget>

#include <ctime>

namespace quenlow::bench {

std::int64_t NowNs() {
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    // Whole seconds are scaled in 64 bits before the nanoseconds are added, for example 3 s and 5
    // ns give 3000000005.
    return std::int64_t{t.tv_sec} * 1'000'000'000 + t.tv_nsec;
}

std::int64_t ProcessCpuNs() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return std::int64_t{t.tv_sec} * 1'000'000'000 + t.tv_nsec;
}

FirstPaintWatcher::FirstPaintWatcher(QObject* parent) : QObject(parent) {
    QCoreApplication::instance()->installEventFilter(this);
}

void FirstPaintWatcher::arm(const QString& windowName, std::function<void()> done) {
    name_ = windowName;
    done_ = std::move(done);
    armed_ = true;
}

bool FirstPaintWatcher::eventFilter(QObject* watched, QEvent* event) {
    // isWidgetType is checked before the static_cast, so only widgets are cast.
    if (armed_ && event->type() == QEvent::Paint && watched->isWidgetType()) {
        const QWidget* window = static_cast<QWidget*>(watched)->window();
        if (window->isVisible() && window->objectName() == name_) {
            // Disarming at once means further paints in the same pass schedule nothing, so each
            // arm gives at most one callback; done_ is moved into the timer's lambda.
            armed_ = false;
            // A zero timer runs once the event that caused this paint has been handled in
            // full: every child painted and the backing store flushed.
            QTimer::singleShot(0, this, [done = std::move(done_)] { done(); });
        }
    }
    // The event always passes on to its target, since the base filter does not consume it.
    return QObject::eventFilter(watched, event);
}

QWidget* TopLevel(const QString& name) {
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (w->objectName() == name && w->isVisible())
            return w;
    }
    return nullptr;
}

bool FillInputWindow(QWidget* input) {
    if (!input)
        return false;
    const auto text = [input](const char* name, const char* value) {
        auto* box = input->findChild<QLineEdit*>(QLatin1String(name));
        if (box)
            box->setText(QLatin1String(value));
        return box != nullptr;
    };
    const auto pick = [input](const char* name, const char* value) {
        auto* list = input->findChild<QComboBox*>(QLatin1String(name));
        if (list)
            list->setCurrentText(QLatin1String(value));
        return list != nullptr;
    };
    // The && chain stops at the first missing field, leaving the fields after it unset.
    return text("txtName", "Ann Lee") && pick("cboMonth", "August") && pick("cboDate", "1") &&
           pick("cboYear", "1990") && text("txtName2", "Bob Stone") && pick("cboMonth2", "April") &&
           pick("cboDate2", "2") && pick("cboYear2", "1988");
}

} // namespace quenlow::bench
