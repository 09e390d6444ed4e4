#pragma once

#include <QCommandLineParser>

namespace orbidan::ui {

// Teaches the parser the options that every Qt program takes (-platform,
// -style, -display...), hidden from the help, so that they pass the game's
// own parsing untouched and the application object takes them afterwards.
void AddQtOwnOptions(QCommandLineParser& parser);

}  // namespace orbidan::ui
