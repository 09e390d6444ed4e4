#pragma once

#include <QObject>
#include <QTimer>
#include <functional>

namespace orbidan::ui {

// An interval timer that can be switched on and off like a window element's:
// enabling an enabled timer keeps its running period, enabling a disabled one
// starts a full period, disabling stops it at once. Its handler runs inside
// the error boundary. Periods are kept to the millisecond.
class IntervalTimer : public QObject {
public:
    IntervalTimer(int intervalMs, std::function<void()> onTimer, QObject* parent = nullptr);

    void Enable();
    void Disable();
    bool Enabled() const { return timer_.isActive(); }
    int Interval() const { return timer_.interval(); }
    int RemainingTime() const { return timer_.remainingTime(); }  // ms to the next event; -1 when disabled

private:
    QTimer timer_;
    std::function<void()> onTimer_;
};

}  // namespace orbidan::ui
