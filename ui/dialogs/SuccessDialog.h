#pragma once

#include <memory>

#include "MissionEndDialog.h"

namespace Ui {
class SuccessDialog;
}

// The mission-successful dialog, Form4: the story of the won war.
class TForm4 : public MissionEndDialog {
public:
    explicit TForm4(orbidan::GameView& form1, QWidget* parent = nullptr);
    ~TForm4() override;

private:
    std::unique_ptr<Ui::SuccessDialog> ui_;
};
