#pragma once

#include <QApplication>
#include <chrono>
#include <functional>

namespace orbidan::bench {

// The application object, timing the events of the timers of one period: when
// each event was delivered and how long its handler ran.
class TimedApplication : public QApplication {
public:
    using Clock = std::chrono::steady_clock;
    using EventSeen = std::function<void(Clock::time_point delivered, Clock::duration handler)>;

    TimedApplication(int& argc, char** argv) : QApplication(argc, argv) {}

    void TimeTimers(int periodMs, EventSeen seen);

    bool notify(QObject* receiver, QEvent* event) override;

private:
    bool Watched(QObject* receiver, QEvent* event) const;

    int periodMs_ = 0;
    EventSeen seen_;
};

}  // namespace orbidan::bench
