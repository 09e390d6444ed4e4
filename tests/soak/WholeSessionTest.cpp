// A whole short session through the program's own entry and event loop: start,
// a mission with hits, help, pause, the loss, the close. Under the sanitizer
// build LeakSanitizer checks, as this test's process ends, that the session
// left nothing behind.
#include <QApplication>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include "BoxAnswerer.h"
#include "GameSoundFiles.h"
#include "MissionPlay.h"
#include "Program.h"
#include "ScratchDirectory.h"

namespace orbidan::soak {
namespace {

using ui::TForm1;

constexpr int Hits = 30;

template <typename Window>
Window& TopLevel(const char* name)
{
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window->objectName() == QLatin1String(name)) {
            return *dynamic_cast<Window*>(window);
        }
    }
    throw std::runtime_error(std::string("no window ") + name);
}

void Click(QWidget& dialog, const char* button)
{
    QTest::mouseClick(dialog.findChild<QPushButton*>(QString::fromLatin1(button)), Qt::LeftButton);
}

// What the player does, inside the program's event loop.
void PlaySession()
{
    auto& form = TopLevel<TForm1>("Form1");
    auto& help = TopLevel<QWidget>("Form2");
    auto& failure = TopLevel<QWidget>("Form3");
    form.Novhra1->trigger();
    ShootUntil(form, Hits);
    form.Help1->trigger();
    EXPECT_TRUE(help.isVisible());
    Click(help, "Button1");
    EXPECT_FALSE(help.isVisible());
    form.Pause1->trigger();
    EXPECT_EQ(form.Mission().Running, 0);
    form.Pause1->trigger();
    EXPECT_EQ(form.Mission().Running, 1);
    LoseMission(form);
    EXPECT_TRUE(failure.isVisible());
    Click(failure, "Button1");
    EXPECT_FALSE(failure.isVisible());
    form.Konec1->trigger();
}

TEST(WholeSessionTest, StartMissionHelpPauseLossAndCloseEndTheProgramCleanly)
{
    const test::ScratchDirectory folder;
    test::WriteGameSounds(folder.Path(), std::chrono::milliseconds(1), std::chrono::milliseconds(300));

    test::BoxAnswerer answerer;
    bool played = false;
    QTimer::singleShot(0, [&played] {
        PlaySession();
        played = true;
    });
    EXPECT_EQ(ui::RunProgram(), 0);
    EXPECT_TRUE(played);
    ASSERT_EQ(answerer.Boxes().size(), 1u);
    EXPECT_EQ(answerer.Boxes().front().Text, QStringLiteral("Zdraví vás Dravolin !"));
}

}  // namespace
}  // namespace orbidan::soak
