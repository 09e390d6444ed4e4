// Every way of closing the main window passes the farewell box once and ends
// the program's event loop with code 0.
#include <QMessageBox>
#include <QTest>
#include <QWindow>
#include <functional>

#include "BoxAnswerer.h"
#include "ProgramTest.h"
#include "TestNames.h"
#include "WindowSystem.h"

using orbidan::test::BoxAnswerer;
using orbidan::test::CloseFromWindowSystem;
using orbidan::ui::ProgramWindows;

namespace {

// Close runs inside the event loop, and Cursor is the shape expected over the farewell box: the
// gun sight's bitmap, or the arrow where help was opened first.
struct ClosePath {
    const char* Name;
    std::function<void(ProgramWindows&)> Close;
    Qt::CursorShape Cursor;  // over the box: the program-wide one
};

const ClosePath ClosePaths[] = {
    {"Konec", [](ProgramWindows& w) { w.Form1.Konec1->trigger(); }, Qt::BitmapCursor},
    {"close box", [](ProgramWindows& w) { CloseFromWindowSystem(w.Form1); }, Qt::BitmapCursor},
    {"close from code", [](ProgramWindows& w) { w.Form1.close(); }, Qt::BitmapCursor},
    {"close with the help dialog open",
     [](ProgramWindows& w) {
         w.Form1.Help1->trigger();
         w.Form1.close();
     },
     Qt::ArrowCursor},
};

class FarewellTest : public ProgramTest, public ::testing::WithParamInterface<ClosePath> {};

// Runs the application's event loop, as the program's entry does, and
// requests the close in it; the loop's exit code.
int RunUntilClosed(const std::function<void()>& close)
{
    // Context of both timers: when it goes out of scope they are cancelled, so the 30 s limit
    // cannot end the loop of a later test.
    QObject guard;
    // Delayed by a zero timer so that the close happens inside exec(); a quit requested before the
    // loop starts has no effect.
    QTimer::singleShot(0, &guard, close);
    // Ends a loop that the close failed to end. The code 99 differs from the expected 0, so the
    // test fails instead of hanging.
    QTimer::singleShot(30000, &guard, [] { QCoreApplication::exit(99); });
    return QApplication::exec();
}

int CloseInLoop(orbidan::ui::TForm1& form)
{
    return RunUntilClosed([&] { form.close(); });
}

void ExpectFarewell(const BoxAnswerer::Box& box)
{
    EXPECT_EQ(box.Text, QStringLiteral("Zdraví vás Dravolin !"));
    EXPECT_EQ(box.Caption, QApplication::applicationName());
    EXPECT_EQ(box.Icon, QMessageBox::NoIcon);
    EXPECT_EQ(box.Buttons, QStringList{QStringLiteral("OK")});
}

}  // namespace

TEST_P(FarewellTest, ShowsTheBoxOnceAndEndsWithCode0)
{
    BoxAnswerer answerer;
    EXPECT_EQ(RunUntilClosed([&] { GetParam().Close(*windows); }), 0);
    ASSERT_EQ(answerer.Boxes().size(), 1u);
    ExpectFarewell(answerer.Boxes().front());
    EXPECT_EQ(answerer.Boxes().front().Cursor, GetParam().Cursor);
    EXPECT_FALSE(form->isVisible());
}

INSTANTIATE_TEST_SUITE_P(MainWindow, FarewellTest, ::testing::ValuesIn(ClosePaths),
                         orbidan::test::NameOfCase<ClosePath>);

TEST_F(ProgramTest, SecondCloseRequestWhileTheBoxIsUpShowsNoSecondBox)
{
    // Runs while the first box is up and asks again in both ways, from code and from the window
    // system. Either request could open a nested second box if the pending one were not taken into
    // account.
    BoxAnswerer answerer([&] {
        form->close();
        CloseFromWindowSystem(*form);
    });
    EXPECT_EQ(CloseInLoop(*form), 0);
    EXPECT_EQ(answerer.Boxes().size(), 1u);
    EXPECT_FALSE(form->isVisible());
}

TEST_F(ProgramTest, EscapeDismissesTheBox)
{
    int presses = 0;  // a box that ignored Escape would be pressed again and again
    QTimer escape;
    // No BoxAnswerer here, since it would dismiss the box itself. The timer keeps firing in the
    // box's own event loop and presses Escape on whatever message box is active.
    QObject::connect(&escape, &QTimer::timeout, [&presses] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            ++presses;
            QTest::keyClick(box, Qt::Key_Escape);
        }
    });
    escape.start(10);
    EXPECT_EQ(CloseInLoop(*form), 0);
    EXPECT_EQ(presses, 1);
    EXPECT_FALSE(form->isVisible());
}

TEST_F(ProgramTest, CloseRequestAfterTheGrantPassesQuietly)
{
    BoxAnswerer answerer;
    EXPECT_EQ(RunUntilClosed([&] {
                  form->close();
                  // Showing the window again makes the second close a real request on a visible
                  // window, which must hide it without asking again.
                  form->show();
                  form->close();
              }),
              0);
    EXPECT_EQ(answerer.Boxes().size(), 1u);
    EXPECT_FALSE(form->isVisible());
}

TEST_F(ProgramTest, MissionGoesOnBehindTheFarewellBox)
{
    form->Novhra1->trigger();
    bool raiderCameWhileUp = false;
    // Holds the box open until a raider shows or 10 s pass. The wait processes events, so the
    // mission's ticks can arrive while the box is up.
    BoxAnswerer answerer(
        [&] { raiderCameWhileUp = QTest::qWaitFor([&] { return form->Image[44]->isVisible(); }, 10000); });
    EXPECT_EQ(CloseInLoop(*form), 0);
    EXPECT_TRUE(raiderCameWhileUp);
    EXPECT_EQ(answerer.Boxes().size(), 1u);
}
