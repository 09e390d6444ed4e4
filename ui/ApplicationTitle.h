#pragma once

#include <QString>

namespace orbidan::ui {

// The application's title, as the window toolkit forms it by default: the
// program file's name without directory and extension, its first letter
// unchanged and the rest in lower case.
QString ApplicationTitle(const QString& programPath);

}  // namespace orbidan::ui
