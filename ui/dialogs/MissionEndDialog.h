#pragma once

#include "FixedDialog.h"
#include "GameView.h"

// What the two dialogs that end a mission share: "OK" closes, and closing
// brings back the gun sight and the main track, nothing else.
class MissionEndDialog : public orbidan::ui::FixedDialog {
protected:
    MissionEndDialog(orbidan::GameView& form1, QWidget* parent);

    void Button1Click();
    void FormClose() override;

private:
    orbidan::GameView& form1_;
};
