#pragma once

#include <memory>

#include "FixedDialog.h"
#include "GameView.h"
#include "MissionState.h"

namespace Ui {
class HelpDialog;
}

namespace orbidan::ui {

// The help dialog, Form2: the enemy, two orders, the question "Už je ti to
// jasný?" with an "Ano" that closes and an evasive "Ne" that cannot be caught.
class TForm2 : public FixedDialog {
public:
    TForm2(GameView& form1, const MissionState& state, QWidget* parent = nullptr);
    ~TForm2() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void FormClose() override;

private:
    void Button1Click();
    void Button2MouseMove();
    void Button3MouseMove();

    std::unique_ptr<Ui::HelpDialog> ui_;
    GameView& form1_;
    const MissionState& state_;
};

}  // namespace orbidan::ui
