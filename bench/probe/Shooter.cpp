/*
 * Plays the part of a person shooting, on a timer of its own. Each timeout first settles the
 * previous shot, then looks for a visible raider, arms the ear and sends a synthetic press and
 * release straight to that widget. Arming must follow the settling, because it wipes what the ear
 * last heard.
 */
#include "Shooter.h"

#include <QTest>

#include "MainWindow.h"

namespace orbidan::bench {

namespace {

constexpr int ShotPeriodMs = 500;

double MsSince(ShotEar::Clock::time_point start)
{
    return std::chrono::duration<double, std::milli>(ShotEar::Clock::now() - start).count();
}

}  // namespace

Shooter::Shooter(ui::TForm1& form) : form_(form)
{
    timer_.setInterval(ShotPeriodMs);
    connect(&timer_, &QTimer::timeout, this, [this] { Fire(); });
}

void Shooter::Fire()
{
    CollectLastShot();
    QWidget* raider = StandingRaider();
    if (raider == nullptr) return;
    const auto arm = ShotEar::Clock::now();
    // An effect still sounding costs this turn its shot; waiting_ stays false, so the skipped shot
    // is not counted as unheard.
    if (!ear_.Arm()) return;
    armMs_.push_back(MsSince(arm));
    const auto press = ShotEar::Clock::now();
    ear_.Pressed(press);
    QTest::mousePress(raider, Qt::LeftButton, {}, raider->rect().center());
    pressMs_.push_back(MsSince(press));
    QTest::mouseRelease(raider, Qt::LeftButton, {}, raider->rect().center());
    waiting_ = true;
}

void Shooter::CollectLastShot()
{
    if (!waiting_) return;
    waiting_ = false;
    const auto heard = ear_.Heard();
    // A shot has until the next timeout, about 500 ms, to be heard.
    if (!heard) {
        ++unheard_;
        return;
    }
    latenciesMs_.push_back(std::chrono::duration<double, std::milli>(*heard).count());
}

QWidget* Shooter::StandingRaider()
{
    constexpr int Raiders[] = {Image44, Image45};
    for (int turn = 0; turn < 2; ++turn) {
        const int which = (nextRaider_ + turn) % 2;
        QWidget* raider = form_.Image.at(static_cast<std::size_t>(Raiders[which]));
        if (raider->isVisible()) {
            // The turn passes to the raider not chosen: with nextRaider_ 0 and only Image45
            // visible, which is 1 and nextRaider_ stays 0.
            nextRaider_ = 1 - which;
            return raider;
        }
    }
    return nullptr;
}

}  // namespace orbidan::bench
