// A handler's error ends the handler and shows in the one standard error box.
#include <QTest>
#include <filesystem>

#include "BoxAnswerer.h"
#include "MainWindowTest.h"
#include "MediaPlayer.h"

using orbidan::test::BoxAnswerer;

namespace {

// The text with which the media player refuses to open the file.
std::string OpenFailureText(const char* file)
{
    orbidan::sound::MediaPlayer player;
    player.FileName = file;
    try {
        player.Open();
    } catch (const std::exception& error) {
        return error.what();
    }
    return {};
}

}  // namespace

// The tick that finds the mission lost fails to switch to the failure track:
// the box shows the error, the dialog stays unshown, the mission is over.
TEST_F(MainWindowTest, TickErrorReachesTheErrorBox)
{
    bool failureDialogShown = false;
    form->SetDialogs({{}, [&] { failureDialogShown = true; }, {}});
    ASSERT_TRUE(std::filesystem::remove(PathOf("mash.mid")));
    const std::string text = OpenFailureText("mash.mid");
    ASSERT_FALSE(text.empty());

    form->Novhra1Click();
    while (form->Mission().LostBricks < 39) form->Timer1Timer();
    BoxAnswerer answerer;
    QTRY_VERIFY_WITH_TIMEOUT(!answerer.Boxes().empty(), 5000);

    const auto& box = answerer.Boxes().front();
    EXPECT_EQ(box.Caption, QApplication::applicationName());
    EXPECT_EQ(box.Icon, QMessageBox::Critical);
    EXPECT_EQ(box.Buttons, QStringList{QStringLiteral("OK")});
    EXPECT_EQ(box.Text, QString::fromStdString(text) + QLatin1Char('.'));
    EXPECT_FALSE(failureDialogShown);
    EXPECT_FALSE(form->Timer1.Enabled());
    EXPECT_EQ(form->Mission().MissionActive, 0);
    EXPECT_EQ(answerer.Boxes().size(), 1u);
}
