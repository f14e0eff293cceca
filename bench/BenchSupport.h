#pragma once

#include <QObject>
#include <QString>

#include <cstdint>
#include <functional>

class QWidget;

namespace quenlow::bench {

// CLOCK_MONOTONIC in nanoseconds: one clock for every process on the machine, so a child's
// reading can be set against its parent's.
std::int64_t NowNs();
// The processor time of the whole process (all its threads) in nanoseconds.
std::int64_t ProcessCpuNs();

// Watches every paint event of the application. Once armed with a window name, it waits for
// the first paint of a visible top-level window of that name and calls back when that paint
// pass has ended: the window and all its children painted and the result flushed to the
// display. The call back comes from the event loop, never from inside the paint.
class FirstPaintWatcher : public QObject {
public:
    // Installs itself on the application, which must exist.
    explicit FirstPaintWatcher(QObject* parent = nullptr);

    void arm(const QString& windowName, std::function<void()> done);
    bool armed() const { return armed_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QString name_;
    std::function<void()> done_;
    bool armed_ = false;
};

// The visible top-level window of that object name, if any.
QWidget* TopLevel(const QString& name);

// Fills the input window with the benchmarks' two persons (a Leo and an Aries); false when a
// field is missing.
bool FillInputWindow(QWidget* input);

} // namespace quenlow::bench
