/*
 * Wraps Qt's event delivery to time what the event loop does. An event of a watched timer is
 * reported through the callback together with the handlings gathered since that timer's last
 * event, and is itself added to the lists of the other timers. Without a callback, events pass
 * straight through.
 */
#include "TimedApplication.h"

#include <QEvent>
#include <QTimer>
#include <fstream>

namespace orbidan::bench {
namespace {

// The scheduler's account of the calling thread: its second field is the time
// the thread has spent runnable, waiting for a core, in nanoseconds.
double RunQueueWaitMs()
{
    std::ifstream schedstat("/proc/thread-self/schedstat");
    double onCpu = 0;
    double waiting = 0;
    schedstat >> onCpu >> waiting;
    return waiting / 1e6;
}

}  // namespace

void TimedApplication::TimeTimers(int periodMs, EventSeen seen)
{
    periodMs_ = periodMs;
    seen_ = std::move(seen);
    others_.clear();
}

bool TimedApplication::notify(QObject* receiver, QEvent* event)
{
    if (!seen_) return QApplication::notify(receiver, event);
    const bool watched = Watched(receiver, event);
    // The outer event's time already includes this one, so recording it too would count it twice.
    if (!watched && depth_ > 0) return QApplication::notify(receiver, event);
    // Read before the clock starts, so that reading the file does not lengthen the handling.
    const double waitedMs = watched ? RunQueueWaitMs() : 0;
    const auto begun = Clock::now();
    ++depth_;
    const bool handled = QApplication::notify(receiver, event);
    --depth_;
    const Handling handling{begun, Clock::now()};
    if (watched) {
        seen_(*receiver, {handling, std::move(others_[receiver]), waitedMs});
        // A moved-from vector has no promised content, so it is emptied before it gathers again.
        others_[receiver].clear();
    }
    SeenByOthers(watched ? receiver : nullptr, handling);
    return handled;
}

void TimedApplication::SeenByOthers(const QObject* receiver, const Handling& handling)
{
    for (auto& [timer, others] : others_) {
        if (timer != receiver) others.push_back(handling);
    }
}

bool TimedApplication::Watched(QObject* receiver, QEvent* event) const
{
    if (event->type() != QEvent::Timer) return false;
    const auto* timer = qobject_cast<QTimer*>(receiver);
    // Timers are told apart by interval alone, so each QTimer set to this period is watched.
    return timer != nullptr && timer->interval() == periodMs_;
}

}  // namespace orbidan::bench
