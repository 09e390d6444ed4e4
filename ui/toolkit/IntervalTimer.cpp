/*
 * Wraps a QTimer so that each timeout runs the callback through RunHandler.
 */
#include "IntervalTimer.h"

#include "ErrorBoundary.h"

namespace orbidan::ui {

IntervalTimer::IntervalTimer(int intervalMs, std::function<void()> onTimer, QObject* parent)
    : QObject(parent), onTimer_(std::move(onTimer))
{
    timer_.setTimerType(Qt::PreciseTimer);
    timer_.setInterval(intervalMs);
    connect(&timer_, &QTimer::timeout, this, [this] { RunHandler(onTimer_); });
}

void IntervalTimer::Enable()
{
    // QTimer::start on a running timer would begin the period again, so repeated enabling could
    // keep postponing the event.
    if (!timer_.isActive()) timer_.start();
}

void IntervalTimer::Disable() { timer_.stop(); }

}  // namespace orbidan::ui
