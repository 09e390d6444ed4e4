#include "HelpDialog.h"

#include <QEvent>

#include "SoundFiles.h"
#include "ui_HelpDialog.h"

namespace orbidan::ui {

TForm2::TForm2(GameView& form1, const MissionState& state, QWidget* parent)
    : FixedDialog(parent), ui_(std::make_unique<Ui::HelpDialog>()), form1_(form1), state_(state)
{
    ui_->setupUi(this);
    Settle(QPoint(284, 157));
    connect(ui_->Button1, &QPushButton::clicked, this, &TForm2::Button1Click);
    ui_->Button2->installEventFilter(this);
    ui_->Button3->installEventFilter(this);
}

bool TForm2::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::MouseMove) {
        if (watched == ui_->Button2) Button2MouseMove();
        if (watched == ui_->Button3) Button3MouseMove();
    }
    return FixedDialog::eventFilter(watched, event);
}

void TForm2::Button1Click() { CloseByPlayer(); }

// The "Ne" under the pointer gives way to its twin on the other side of "Ano".
void TForm2::Button2MouseMove()
{
    ui_->Button2->hide();
    ui_->Button3->show();
}

void TForm2::Button3MouseMove()
{
    ui_->Button3->hide();
    ui_->Button2->show();
}

// The help command stopped the tick without touching Running, so the tick
// comes back only for a mission that runs and is not paused.
void TForm2::FormClose()
{
    form1_.PlayEffect(BombWav, true);
    form1_.SelectCursor(GunSightCursor);
    form1_.SwitchMusic(SymphonyMid);
    if (state_.Running == 1) form1_.EnableTimer(Timer::Timer1);
}

TForm2::~TForm2() = default;

}  // namespace orbidan::ui
