// A bad main track at start-up: the run time's box names the error, the
// program ends with code 1 and no window has been shown.
#include <QApplication>
#include <gmock/gmock.h>

#include <optional>

#include "BadSoundFile.h"
#include "BoxAnswerer.h"
#include "FileBytes.h"
#include "GameSoundFiles.h"
#include "Program.h"
#include "ScratchDirectory.h"
#include "TestNames.h"
#include "WithoutReadOverride.h"

namespace orbidan::badfiles {
namespace {

using test::BoxAnswerer;
using testing::HasSubstr;

// One case runs for each entry of Defects(), with every other sound file of the game playable, so
// the main track is the only thing that can go wrong.
class BadMainTrackTest : public testing::TestWithParam<Defect> {
protected:
    void SetUp() override
    {
        for (const auto* names : {&test::EffectFiles(), &test::TrackFiles()}) {
            for (const std::string& name : *names) {
                test::WriteFile(name, ValidContentFor(name));
            }
        }
        // The path must be free first: mkfifo, create_directory and create_symlink fail on an
        // existing file, and Missing makes nothing, so this removal is its whole defect.
        std::filesystem::remove("symphony.mid");
        GetParam().Make("symphony.mid", ValidContentFor("symphony.mid"));
        if (GetParam().WithoutReadOverride) {
            withoutReadOverride_.emplace();
            if (!withoutReadOverride_->Refusal().empty()) {
                GTEST_SKIP() << "cannot read as an ordinary user: " << withoutReadOverride_->Refusal();
            }
        }
    }

    // Declared before the guard and so destroyed after it: the capabilities are back by the time
    // the directory goes.
    test::ScratchDirectory directory_;
    std::optional<WithoutReadOverride> withoutReadOverride_;
};

TEST_P(BadMainTrackTest, ProgramShowsTheErrorAndEndsWithCode1BeforeAnyWindow)
{
    BoxAnswerer answerer;
    EXPECT_EQ(ui::RunProgram(), 1);

    // Stops the test here on any other count, since front() needs an element.
    ASSERT_EQ(answerer.Boxes().size(), 1u);
    const BoxAnswerer::Box& box = answerer.Boxes().front();
    const std::string text = box.Text.toStdString();
    EXPECT_THAT(text, HasSubstr("EMCIDeviceError"));
    // The message spells the name with a capital although the file on disk is symphony.mid; lookup
    // ignores letter case.
    EXPECT_THAT(text, HasSubstr("\"Symphony.mid\""));
    EXPECT_THAT(text, HasSubstr(GetParam().TrackReason));
    EXPECT_TRUE(box.OtherVisibleWindows.isEmpty()) << box.OtherVisibleWindows.join(u' ').toStdString();
}

INSTANTIATE_TEST_SUITE_P(AllDefects, BadMainTrackTest, testing::ValuesIn(Defects()), test::NameOfCase<Defect>);

}  // namespace
}  // namespace orbidan::badfiles
