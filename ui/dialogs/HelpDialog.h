#pragma once

#include <memory>

#include "FixedDialog.h"

namespace Ui {
class HelpDialog;
}

namespace orbidan::ui {

// The help dialog, Form2: the enemy, two orders, the question "Už je ti to
// jasný?" with an "Ano" that closes and an evasive "Ne" that cannot be caught.
// Its close steps are the game's, given by the program.
class TForm2 : public FixedDialog {
public:
    explicit TForm2(std::function<void()> closeSteps, QWidget* parent = nullptr);
    ~TForm2() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Button1Click();
    void Button2MouseMove();
    void Button3MouseMove();

    std::unique_ptr<Ui::HelpDialog> ui_;
};

}  // namespace orbidan::ui
