#pragma once

#include <QObject>
#include <QTimer>
#include <vector>

#include "ShotEar.h"

namespace orbidan::ui {
class TForm1;
}

namespace orbidan::bench {

// A player who, twice a second, presses the mouse on a raider that stands
// (when the last shot's sound has ended) and hears how long each shot takes to
// sound. Keeps the wall standing, so a mission goes on as long as needed.
class Shooter : public QObject {
public:
    explicit Shooter(ui::TForm1& form);

    void Start() { timer_.start(); }
    void Stop() { timer_.stop(); }

    const std::vector<double>& LatenciesMs() const { return latenciesMs_; }
    const std::vector<double>& ArmMs() const { return armMs_; }      // our own hooks, mixer locked
    const std::vector<double>& PressMs() const { return pressMs_; }  // the game's press handler
    int Unheard() const { return unheard_; }

private:
    void Fire();
    void CollectLastShot();
    QWidget* StandingRaider();

    ui::TForm1& form_;
    QTimer timer_;
    ShotEar ear_;
    bool waiting_ = false;  // a shot whose sound has not been collected
    int nextRaider_ = 0;    // the two raiders take turns, so neither stands long
    std::vector<double> latenciesMs_;
    std::vector<double> armMs_;
    std::vector<double> pressMs_;
    int unheard_ = 0;
};

}  // namespace orbidan::bench
