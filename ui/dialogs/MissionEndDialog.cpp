#include "MissionEndDialog.h"

#include "SoundFiles.h"

namespace orbidan::ui {

MissionEndDialog::MissionEndDialog(GameView& form1, QWidget* parent) : FixedDialog(parent), form1_(form1) {}

void MissionEndDialog::Button1Click() { CloseByPlayer(); }

void MissionEndDialog::FormClose()
{
    form1_.SelectCursor(GunSightCursor);
    form1_.SwitchMusic(SymphonyMid);
}

}  // namespace orbidan::ui
