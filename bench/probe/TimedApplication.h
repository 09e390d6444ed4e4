#pragma once

#include <QApplication>
#include <chrono>
#include <functional>
#include <map>
#include <vector>

namespace orbidan::bench {

// The application object, timing the events of the timers of one period: when
// each event was delivered, how long its handler ran, what else the event
// loop handled since the previous event of the same timer and how long the
// interface thread had waited for a core by then.
class TimedApplication : public QApplication {
public:
    using Clock = std::chrono::steady_clock;

    struct Handling {
        Clock::time_point Begun;
        Clock::time_point Ended;
    };

    struct TimerEvent {
        Handling Timer;
        std::vector<Handling> Others;  // the loop's other events since this timer's previous one
        double RunQueueWaitMs;         // the thread's wait for a core since it began, at delivery
    };

    using EventSeen = std::function<void(const QObject& timer, const TimerEvent&)>;

    TimedApplication(int& argc, char** argv) : QApplication(argc, argv) {}

    void TimeTimers(int periodMs, EventSeen seen);

    bool notify(QObject* receiver, QEvent* event) override;

private:
    bool Watched(QObject* receiver, QEvent* event) const;

    int periodMs_ = 0;
    EventSeen seen_;
    void SeenByOthers(const QObject* receiver, const Handling& handling);

    int depth_ = 0;  // events handled inside the handling of another count with that one
    std::map<const QObject*, std::vector<Handling>> others_;  // for each timer seen, since its last event
};

}  // namespace orbidan::bench
