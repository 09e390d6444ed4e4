// The command line, read before the application exists: the game's options,
// Qt's own options let through, and the refusals with exit code 2.
#include <gtest/gtest.h>

#include <optional>

#include "CommandLine.h"

using orbidan::ui::ReadCommandLine;
using orbidan::ui::StartRequest;

namespace {

// Only the start of the usage text; the tests compare it as a prefix.
const QString Usage = QStringLiteral("Usage: orbidan [options]\n");
// ORBIDAN_VERSION must be a string literal, as it is joined to its neighbours at compile time.
const QString Version = QStringLiteral("orbidan " ORBIDAN_VERSION "\n");

// One command line and the StartRequest expected from it. An empty Output or Error means that
// nothing may be printed there.
struct CommandLineCase {
    const char* Name;
    QStringList Arguments;  // after the program file
    int Scale;              // 1 unless it plays larger
    // No value means that the game should start; 0 follows help or version, and 2 a refusal.
    std::optional<int> ExitCode;
    QString Output;  // what standard output starts with
    QString Error;   // the one line of standard error before the usage
};

// Rows with an exit code expect Scale 1, so a refused value such as 5 must not leak into the
// request. Help wins over a bad scale given before it. A Qt option that takes a value must swallow
// it: in "--display :5" the ":5" is not a stray argument.
const CommandLineCase CommandLineCases[] = {
    {"no_options", {}, 1, std::nullopt, {}, {}},
    {"scale_1", {"--scale", "1"}, 1, std::nullopt, {}, {}},
    {"scale_2", {"--scale", "2"}, 2, std::nullopt, {}, {}},
    {"scale_4_one_dash_equals", {"-scale=4"}, 4, std::nullopt, {}, {}},
    {"scale_3_two_dashes_equals", {"--scale=3"}, 3, std::nullopt, {}, {}},
    {"help", {"--help"}, 1, 0, Usage, {}},
    {"help_short", {"-h"}, 1, 0, Usage, {}},
    {"help_over_a_bad_scale", {"--scale", "9", "--help"}, 1, 0, Usage, {}},
    {"version", {"--version"}, 1, 0, Version, {}},
    {"version_short", {"-v"}, 1, 0, Version, {}},
    {"qt_options_pass", {"-platform", "offscreen", "-style", "fusion", "--scale", "2"}, 2, std::nullopt, {}, {}},
    {"qt_options_two_dashes_and_flags",
     {"--display", ":5", "-reverse", "-stylesheet=game.qss"},
     1,
     std::nullopt,
     {},
     {}},
    {"scale_0", {"--scale", "0"}, 1, 2, {}, "orbidan: --scale takes a whole number from 1 to 4, not '0'."},
    {"scale_5", {"--scale", "5"}, 1, 2, {}, "orbidan: --scale takes a whole number from 1 to 4, not '5'."},
    {"scale_not_whole", {"--scale", "1.5"}, 1, 2, {}, "orbidan: --scale takes a whole number from 1 to 4, not '1.5'."},
    {"scale_a_word", {"--scale", "two"}, 1, 2, {}, "orbidan: --scale takes a whole number from 1 to 4, not 'two'."},
    {"scale_without_value", {"--scale"}, 1, 2, {}, "orbidan: Missing value after '--scale'."},
    {"unknown_option", {"--bogus"}, 1, 2, {}, "orbidan: Unknown option 'bogus'."},
    {"qt_option_without_value", {"-platform"}, 1, 2, {}, "orbidan: Missing value after '-platform'."},
    {"stray_argument", {"stray"}, 1, 2, {}, "orbidan: Unexpected argument 'stray'."},
};

// GoogleTest finds this by argument-dependent lookup and prints the case's name in place of its
// raw bytes, so it must stay in the namespace of CommandLineCase.
void PrintTo(const CommandLineCase& test, std::ostream* out) { *out << test.Name; }

class CommandLineTest : public ::testing::TestWithParam<CommandLineCase> {};

}  // namespace

TEST_P(CommandLineTest, AsksForWhatTheTableSays)
{
    const CommandLineCase& test = GetParam();
    // The first argument is the program file, which the parser skips; without it the first option
    // would be lost.
    const StartRequest request = ReadCommandLine(QStringList{"/usr/libexec/orbidan/orbidan"} + test.Arguments);
    EXPECT_EQ(request.ExitCode, test.ExitCode);
    EXPECT_EQ(request.Scale, test.Scale);
    EXPECT_TRUE(request.Output.startsWith(test.Output)) << request.Output.toStdString();
    // Every string starts with an empty one, so the check above proves nothing when no output is
    // expected; this one does.
    EXPECT_EQ(request.Output.isEmpty(), test.Output.isEmpty());
    if (test.Error.isEmpty()) {
        EXPECT_TRUE(request.Errors.isEmpty()) << request.Errors.toStdString();
    } else {
        // The message must be the first line, with the usage right behind it.
        EXPECT_TRUE(request.Errors.startsWith(test.Error + "\n" + Usage)) << request.Errors.toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(Program, CommandLineTest, ::testing::ValuesIn(CommandLineCases),
                         [](const ::testing::TestParamInfo<CommandLineCase>& param) {
                             // GoogleTest needs unique names of letters, digits and underscores,
                             // which is why the table writes its names that way.
                             return std::string(param.param.Name);
                         });

// Qt's options are accepted, as the table shows, but must not appear in the help.
TEST(CommandLineHelpTest, ListsTheGamesOptionsAndHidesQtsOwn)
{
    const QString help = ReadCommandLine({"orbidan", "--help"}).Output;
    EXPECT_TRUE(help.contains("--scale <N>")) << help.toStdString();
    EXPECT_TRUE(help.contains("--version")) << help.toStdString();
    // Searches the whole help text, so the word may not turn up in a description either.
    EXPECT_FALSE(help.contains("platform")) << help.toStdString();
    // The table checks just the start of the errors; here the full text must be the message
    // followed by the complete help.
    EXPECT_EQ(ReadCommandLine({"orbidan", "--bogus"}).Errors, "orbidan: Unknown option 'bogus'.\n" + help);
}
