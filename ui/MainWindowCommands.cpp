// The main window's handlers: creation, the menu commands, the rules' events
// and the close query.
#include <QCloseEvent>
#include <QCoreApplication>

#include "CursorTable.h"
#include "FarewellBox.h"
#include "GunSight.h"
#include "MainWindow.h"
#include "Mission.h"
#include "Music.h"
#include "RaidTick.h"
#include "Shots.h"
#include "SoundFiles.h"

namespace orbidan::ui {

namespace {
const QString PauseCaption = QStringLiteral("Pauza");
const QString ResumeCaption = QStringLiteral("Pokračovat");
}  // namespace

void TForm1::FormCreate()
{
    if (auto gunSight = LoadGunSight()) CursorTable::Instance().Register(GunSightCursor, *gunSight);
    SelectCursor(GunSightCursor);
    InitMissionStateWall(state_);
    sound::StartMusic(MediaPlayer1, SymphonyMid);
    InitMissionStateCounters(state_);
}

void TForm1::Novhra1Click()
{
    PlayEffect(BombWav, true);
    StartMission(state_, *this);
}

void TForm1::Pause1Click()
{
    if (state_.MissionActive != 1) return;
    PlayEffect(GasWav, true);
    if (Pause1->text() == PauseCaption) {
        Pause1->setText(ResumeCaption);
        state_.Running = 0;
        Label3->show();
        Timer1.Disable();
    } else {
        Pause1->setText(PauseCaption);
        state_.Running = 1;
        Label3->hide();
        Timer1.Enable();
    }
}

void TForm1::Help1Click()
{
    SelectCursor(DefaultCursor);
    Timer1.Disable();
    PlayEffect(PoisonWav, true);
    SwitchMusic(T2Mid);
    if (dialogs_.Form2) dialogs_.Form2();
}

void TForm1::Konec1Click() { close(); }

void TForm1::Timer1Timer() { orbidan::Timer1Timer(state_, draw_, *this); }

void TForm1::Timer2Timer() { orbidan::Timer2Timer(state_, *this); }

void TForm1::Image44MouseDown() { orbidan::Image44MouseDown(state_, *this); }

void TForm1::Image45MouseDown() { orbidan::Image45MouseDown(state_, *this); }

void TForm1::FormMouseDown() { orbidan::FormMouseDown(*this); }

// Every request to close passes the farewell box once and is granted; the
// program then ends, whatever dialogs are still open. A request that comes
// while the box is up waits for the first one; one that comes after the grant
// (the application closing its windows on the way out) passes quietly.
void TForm1::closeEvent(QCloseEvent* event)
{
    if (closing_ && !closed_) {
        event->ignore();
        return;
    }
    event->accept();
    if (closed_) return;
    closing_ = true;
    ShowFarewellBox();
    closed_ = true;
    QCoreApplication::exit(0);
}

}  // namespace orbidan::ui
