#include "MissionEndDialog.h"

MissionEndDialog::MissionEndDialog(orbidan::GameView& form1, QWidget* parent) : FixedDialog(parent), form1_(form1) {}

void MissionEndDialog::Button1Click() { CloseByPlayer(); }

void MissionEndDialog::FormClose()
{
    form1_.SelectCursor(orbidan::GunSightCursor);
    form1_.SwitchMusic("symphony.mid");
}
