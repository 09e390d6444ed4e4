#pragma once

#include <memory>

#include "MissionEndDialog.h"

namespace Ui {
class SuccessDialog;
}

namespace orbidan::ui {

// The mission-successful dialog, Form4: the story of the won war.
class TForm4 : public MissionEndDialog {
public:
    explicit TForm4(std::function<void()> closeSteps, QWidget* parent = nullptr);
    ~TForm4() override;

private:
    std::unique_ptr<Ui::SuccessDialog> ui_;
};

}  // namespace orbidan::ui
