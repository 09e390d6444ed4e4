#pragma once

#include <QString>

#include "Caption.h"

namespace orbidan::ui {

// The words of a caption of the rules in the player's language, its number
// written as the original writes it: "Skóre: 007", "Cihly: 05".
QString CaptionText(const Caption& caption);

}  // namespace orbidan::ui
