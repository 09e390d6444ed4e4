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
#include "ErrorBoundary.h"
#include "GameSoundFiles.h"
#include "Program.h"
#include "ScratchDirectory.h"
#include "WindowInput.h"

namespace orbidan::soak {
namespace {

using ui::TForm1;

constexpr int kHits = 30;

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

void ShootUntil(TForm1& form, int score)
{
    while (form.Mission().Score < score) {
        ui::RunHandler([&form] { form.Timer1Timer(); });
        for (const int raider : {44, 45}) {
            const auto* picture = form.Image[static_cast<std::size_t>(raider)];
            if (picture->isVisible()) {
                PressAtClient(form, picture->geometry().center(), raider == 44 ? Qt::LeftButton : Qt::RightButton);
            }
        }
        ui::RunHandler([&form] { form.Timer2Timer(); });
    }
}

void WatchTheWallFall(TForm1& form)
{
    while (form.Mission().MissionActive == 1) {
        ui::RunHandler([&form] { form.Timer1Timer(); });
    }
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
    ShootUntil(form, kHits);
    form.Help1->trigger();
    EXPECT_TRUE(help.isVisible());
    Click(help, "Button1");
    EXPECT_FALSE(help.isVisible());
    form.Pause1->trigger();
    EXPECT_EQ(form.Mission().Running, 0);
    form.Pause1->trigger();
    EXPECT_EQ(form.Mission().Running, 1);
    WatchTheWallFall(form);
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
