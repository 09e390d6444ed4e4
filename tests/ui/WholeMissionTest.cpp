// Whole missions played through the real window: won by shooting every
// raider, lost by shooting none.
#include "CursorTable.h"
#include "ProgramTest.h"
#include "WindowSystem.h"

using orbidan::test::CloseFromWindowSystem;

TEST_F(ProgramTest, MissionWonByShootingEveryRaider)
{
    // Starts the mission through the menu action, as a player would. It must be active before
    // WinMission, whose loop otherwise ends at once.
    form->Novhra1->trigger();
    WinMission(*form);

    EXPECT_GE(form->Mission().Score, 999);
    EXPECT_EQ(form->Mission().LostBricks, 0);
    EXPECT_EQ(form->Mission().Running, 0);
    EXPECT_FALSE(form->Timer1.Enabled());
    EXPECT_FALSE(form->Timer2.Enabled());
    EXPECT_TRUE(windows->Form4.isVisible());
    EXPECT_FALSE(windows->Form3.isVisible());
    EXPECT_EQ(form->MediaPlayer1.FileName, "lambada.mid");
    EXPECT_EQ(orbidan::ui::CursorTable::Instance().Selected(), 0);

    // Closing the dialog is what brings back the main track and cursor 1; until then the victory
    // track and cursor 0 stay.
    CloseFromWindowSystem(windows->Form4);
    EXPECT_FALSE(windows->Form4.isVisible());
    EXPECT_EQ(form->MediaPlayer1.FileName, "symphony.mid");
    EXPECT_EQ(orbidan::ui::CursorTable::Instance().Selected(), 1);
}

TEST_F(ProgramTest, MissionLostWhenTheRaidersTakeTheWall)
{
    form->Novhra1->trigger();
    LoseMission(*form);

    EXPECT_GE(form->Mission().LostBricks, 39);
    // No shot was fired, so the score must not have moved.
    EXPECT_EQ(form->Mission().Score, 0);
    EXPECT_FALSE(form->Timer1.Enabled());
    EXPECT_FALSE(form->Timer2.Enabled());
    EXPECT_TRUE(windows->Form3.isVisible());
    EXPECT_FALSE(windows->Form4.isVisible());
    EXPECT_EQ(form->MediaPlayer1.FileName, "mash.mid");
    EXPECT_EQ(orbidan::ui::CursorTable::Instance().Selected(), 0);
    // Counts the pictures still visible, to hold the wall on the screen against the mission's own
    // count: with at least 39 of 40 bricks lost, at most one may remain.
    int bricksLeft = 0;
    for (int brick = 0; brick < 40; ++brick) bricksLeft += form->Image[brick]->isVisible() ? 1 : 0;
    EXPECT_LE(bricksLeft, 1);
    // The label pads the count to two digits, so one brick left reads "Cihly: 01".
    EXPECT_EQ(form->Label2->text(), QStringLiteral("Cihly: %1").arg(bricksLeft, 2, 10, QLatin1Char('0')));

    CloseFromWindowSystem(windows->Form3);
    EXPECT_EQ(form->MediaPlayer1.FileName, "symphony.mid");
    EXPECT_EQ(orbidan::ui::CursorTable::Instance().Selected(), 1);
}
