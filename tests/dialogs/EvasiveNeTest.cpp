/*
 * Moves the pointer over the help dialog and checks that its two Ne buttons take turns: reaching
 * the visible one hides it and shows the other. The fixture shows the dialog before each test, and
 * the tests read the side from the buttons' visibility. The side belongs to the dialog object, so
 * it lasts through a close and a reopening.
 */
#include <QPushButton>

#include "DialogTesting.h"

namespace orbidan::ui {
namespace {

class EvasiveNe : public DialogTest {
protected:
    void SetUp() override { ShowActive(help); }

    QPushButton* Button(const char* name) const { return help.findChild<QPushButton*>(name); }
    QPushButton* Right() const { return Button("Button2"); }
    QPushButton* Left() const { return Button("Button3"); }

    // Initialized after the base fixture's view and state, to which its close steps refer, and
    // destroyed before them.
    TForm2 help{HelpCloseSteps(view, state)};
};

TEST_F(EvasiveNe, ShowsOnTheRightAtTheFirstShowing)
{
    EXPECT_TRUE(Right()->isVisible());
    EXPECT_FALSE(Left()->isVisible());
}

TEST_F(EvasiveNe, SwapsSidesWheneverThePointerReachesIt)
{
    MovePointerOnto(help, Right());
    EXPECT_FALSE(Right()->isVisible());
    EXPECT_TRUE(Left()->isVisible());

    // Depends on the first move, which made the left button visible; the second brings the right
    // one back.
    MovePointerOnto(help, Left());
    EXPECT_TRUE(Right()->isVisible());
    EXPECT_FALSE(Left()->isVisible());

    EXPECT_TRUE(help.isVisible());
    // Evading is no close: the dialog stays and no close step is logged.
    EXPECT_TRUE(view.Log.empty());
}

TEST_F(EvasiveNe, PassingOverAnoOrTheFaceChangesNothing)
{
    // The first point lies on the empty face at the lower left, so the pointer then enters Ano
    // from outside.
    QTest::mouseMove(&help, QPoint(20, 140));
    QTest::mouseMove(&help, help.findChild<QPushButton*>("Button1")->geometry().center());
    EXPECT_TRUE(Right()->isVisible());
    EXPECT_FALSE(Left()->isVisible());
}

TEST_F(EvasiveNe, KeepsItsSideFromOneOpeningToTheNext)
{
    MovePointerOnto(help, Right());
    help.findChild<QPushButton*>("Button1")->click();
    ASSERT_FALSE(help.isVisible());

    ShowActive(help);
    EXPECT_FALSE(Right()->isVisible());
    EXPECT_TRUE(Left()->isVisible());
}

}  // namespace
}  // namespace orbidan::ui
