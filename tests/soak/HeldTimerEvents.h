#pragma once

#include <QObject>
#include <vector>

namespace orbidan::soak {

// Holds back the events of the game's precise interval timers (those with the
// given periods) for its lifetime. The soak is the game's clock: it runs the
// timers' handlers itself, as often as its seed says. Without this, the timers'
// own events would come whenever a press lets the event loop run, at real
// time, and a seed would not replay the same run.
class HeldTimerEvents : public QObject {
public:
    explicit HeldTimerEvents(std::vector<int> periodsMs);
    ~HeldTimerEvents() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::vector<int> periodsMs_;
};

}  // namespace orbidan::soak
