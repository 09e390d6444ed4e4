#pragma once

#include "FixedDialog.h"

namespace orbidan::ui {

// What the two dialogs that end a mission share: "OK" closes, through the
// game's close steps, which the program gives.
class MissionEndDialog : public FixedDialog {
protected:
    MissionEndDialog(std::function<void()> closeSteps, QWidget* parent);

    void Button1Click();
};

}  // namespace orbidan::ui
