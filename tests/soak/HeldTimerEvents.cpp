/*
 * Filters events for the whole application and swallows those of chosen timers, so a
 * QCoreApplication must exist from construction to destruction.
 */
#include "HeldTimerEvents.h"

#include <QCoreApplication>
#include <QTimer>
#include <algorithm>

namespace orbidan::soak {

HeldTimerEvents::HeldTimerEvents(std::vector<int> periodsMs) : periodsMs_(std::move(periodsMs))
{
    QCoreApplication::instance()->installEventFilter(this);
}

HeldTimerEvents::~HeldTimerEvents() { QCoreApplication::instance()->removeEventFilter(this); }

bool HeldTimerEvents::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::Timer) {
        return false;
    }
    const auto* timer = qobject_cast<const QTimer*>(watched);
    // Returning true stops the event before the timer gets it. A timer that is not precise passes,
    // even with a listed interval.
    return timer != nullptr && timer->timerType() == Qt::PreciseTimer &&
           std::ranges::find(periodsMs_, timer->interval()) != periodsMs_.end();
}

}  // namespace orbidan::soak
