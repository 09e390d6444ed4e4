#pragma once

#include "FixedDialog.h"
#include "GameView.h"

namespace orbidan::ui {

// What the two dialogs that end a mission share: "OK" closes, and closing
// brings back the gun sight and the main track, nothing else.
class MissionEndDialog : public FixedDialog {
protected:
    MissionEndDialog(GameView& form1, QWidget* parent);

    void Button1Click();
    void FormClose() override;

private:
    GameView& form1_;
};

}  // namespace orbidan::ui
