#include "TimedApplication.h"

#include <QEvent>
#include <QTimer>

namespace orbidan::bench {

void TimedApplication::TimeTimers(int periodMs, EventSeen seen)
{
    periodMs_ = periodMs;
    seen_ = std::move(seen);
}

bool TimedApplication::notify(QObject* receiver, QEvent* event)
{
    if (!Watched(receiver, event)) return QApplication::notify(receiver, event);
    const auto delivered = Clock::now();
    const bool handled = QApplication::notify(receiver, event);
    seen_(delivered, Clock::now() - delivered);
    return handled;
}

bool TimedApplication::Watched(QObject* receiver, QEvent* event) const
{
    if (!seen_ || event->type() != QEvent::Timer) return false;
    const auto* timer = qobject_cast<QTimer*>(receiver);
    return timer != nullptr && timer->interval() == periodMs_;
}

}  // namespace orbidan::bench
