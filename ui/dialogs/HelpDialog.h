#pragma once

#include <memory>

#include "FixedDialog.h"
#include "GameView.h"
#include "MissionState.h"

namespace Ui {
class HelpDialog;
}

// The help dialog, Form2: the enemy, two orders, the question "Už je ti to
// jasný?" with an "Ano" that closes and an evasive "Ne" that cannot be caught.
class TForm2 : public orbidan::ui::FixedDialog {
public:
    TForm2(orbidan::GameView& form1, const orbidan::MissionState& state, QWidget* parent = nullptr);
    ~TForm2() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void FormClose() override;

private:
    void Button1Click();
    void Button2MouseMove();
    void Button3MouseMove();

    std::unique_ptr<Ui::HelpDialog> ui_;
    orbidan::GameView& form1_;
    const orbidan::MissionState& state_;
};
