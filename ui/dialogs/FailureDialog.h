#pragma once

#include <memory>

#include "MissionEndDialog.h"

namespace Ui {
class FailureDialog;
}

namespace orbidan::ui {

// The mission-failed dialog, Form3: the story of the lost war and a red call to the soldier.
class TForm3 : public MissionEndDialog {
public:
    explicit TForm3(std::function<void()> closeSteps, QWidget* parent = nullptr);
    ~TForm3() override;

private:
    std::unique_ptr<Ui::FailureDialog> ui_;
};

}  // namespace orbidan::ui
