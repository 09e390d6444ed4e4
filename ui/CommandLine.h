#pragma once

#include <QString>
#include <QStringList>
#include <QTranslator>
#include <optional>

namespace orbidan::ui {

// What the command line asks of the program: to play, at a scale, or to end
// at once with an exit code after printing a text.
struct StartRequest {
    int Scale = 1;                // 1..4: the game drawn this many times larger
    std::optional<int> ExitCode;  // set: end at once, nothing opened
    QString Output;               // for standard output: the help or the version
    QString Errors;               // for standard error: what was wrong, and the usage
};

inline constexpr int MinScale = 1;
inline constexpr int MaxScale = 4;
inline constexpr int BadCommandLine = 2;  // exit code

// Reads the program's arguments, the program file first. It runs before the
// application object exists, so that --help, --version and a wrong command
// line open nothing; Qt's own options pass through for the application object.
// Its texts are in the translator's language, or the original without one.
StartRequest ReadCommandLine(const QStringList& arguments, const QTranslator* translator = nullptr);

}  // namespace orbidan::ui
