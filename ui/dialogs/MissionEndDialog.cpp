/*
 * Links the button of a mission-end dialog to the close path of FixedDialog.
 */
#include "MissionEndDialog.h"

namespace orbidan::ui {

MissionEndDialog::MissionEndDialog(std::function<void()> closeSteps, QWidget* parent)
    : FixedDialog(std::move(closeSteps), parent)
{
}

void MissionEndDialog::Button1Click() { CloseByPlayer(); }

}  // namespace orbidan::ui
