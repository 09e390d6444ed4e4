// The element timers: enabling keeps a running period, disabling stops at once.
#include <QTest>
#include <gtest/gtest.h>

#include "BoxAnswerer.h"
#include "EMCIDeviceError.h"
#include "IntervalTimer.h"

using orbidan::test::BoxAnswerer;
using orbidan::ui::IntervalTimer;

TEST(IntervalTimerTest, EnablingARunningTimerKeepsItsPeriod)
{
    IntervalTimer timer(400, [] {});
    timer.Enable();
    QTest::qWait(100);
    const int before = timer.RemainingTime();
    timer.Enable();
    // After 100 ms of the 400 ms period at most 300 ms remain; a restarted period would read about
    // 400.
    const int after = timer.RemainingTime();
    EXPECT_LE(after, before);
    EXPECT_LE(after, 300);
}

TEST(IntervalTimerTest, EnablingADisabledTimerStartsAFullPeriod)
{
    IntervalTimer timer(400, [] {});
    timer.Enable();
    QTest::qWait(100);
    timer.Disable();
    EXPECT_FALSE(timer.Enabled());
    timer.Enable();
    // The mirror image of the test above: a timer that went on with its old period would have 300
    // ms or less left.
    EXPECT_GT(timer.RemainingTime(), 300);
}

TEST(IntervalTimerTest, FiresEveryPeriodUntilDisabled)
{
    int events = 0;
    IntervalTimer timer(10, [&] { ++events; });
    timer.Enable();
    QTRY_VERIFY_WITH_TIMEOUT(events >= 3, 5000);
    timer.Disable();
    const int atDisable = events;
    // Ten periods long, so a timer that was still running would show itself in the count.
    QTest::qWait(100);
    EXPECT_EQ(events, atDisable);
}

TEST(IntervalTimerTest, ErrorOfItsHandlerGoesToTheErrorBoxAndTheTimerGoesOn)
{
    BoxAnswerer answerer;
    int events = 0;
    IntervalTimer timer(10, [&] {
        ++events;
        // The exception must be caught before it reaches Qt's event loop, which does not support
        // exceptions passing through it.
        throw orbidan::sound::EMCIDeviceError("No MCI device open");
    });
    timer.Enable();
    // The second box proves that the first error did not stop the timer.
    QTRY_VERIFY_WITH_TIMEOUT(answerer.Boxes().size() >= 2, 5000);
    timer.Disable();
    const auto& box = answerer.Boxes().front();
    // The box ends the exception's text with a full stop that the message itself lacks.
    EXPECT_EQ(box.Text, QStringLiteral("No MCI device open."));
    EXPECT_EQ(box.Icon, QMessageBox::Critical);
    EXPECT_EQ(box.Buttons, QStringList{QStringLiteral("OK")});
    EXPECT_EQ(box.Caption, QApplication::applicationName());
}
