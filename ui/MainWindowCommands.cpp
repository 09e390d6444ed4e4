// The main window's handlers: creation, the menu commands, the rules' events
// and the close query. The steps are the rules' (game/Commands.h and the rest).
#include <QCloseEvent>
#include <QCoreApplication>

#include "Commands.h"
#include "CursorTable.h"
#include "FarewellBox.h"
#include "GunSight.h"
#include "MainWindow.h"
#include "RaidTick.h"
#include "Shots.h"

namespace orbidan::ui {

void TForm1::FormCreate()
{
    if (auto gunSight = LoadGunSight()) CursorTable::Instance().Register(GunSightCursor, *gunSight);
    orbidan::FormCreate(state_, *this);
}

void TForm1::Novhra1Click() { orbidan::Novhra1Click(state_, *this); }

void TForm1::Pause1Click() { orbidan::Pause1Click(state_, *this); }

void TForm1::Help1Click() { orbidan::Help1Click(*this); }

void TForm1::Konec1Click() { close(); }

void TForm1::Timer1Timer() { orbidan::Timer1Timer(state_, draw_, *this); }

void TForm1::Timer2Timer() { orbidan::Timer2Timer(state_, *this); }

void TForm1::Image44MouseDown() { orbidan::Image44MouseDown(state_, *this); }

void TForm1::Image45MouseDown() { orbidan::Image45MouseDown(state_, *this); }

void TForm1::FormMouseDown() { orbidan::FormMouseDown(*this); }

// Every request to close passes the farewell box once and is granted; the
// program then ends, whatever dialogs are still open. A request that comes
// while the box is up never reaches this handler: Qt drops the close of a
// widget whose close is under way. One that comes after the grant (the
// application closing its windows on the way out) passes quietly.
void TForm1::closeEvent(QCloseEvent* event)
{
    event->accept();
    if (closed_) return;
    ShowFarewellBox(*this);
    closed_ = true;
    QCoreApplication::exit(0);
}

}  // namespace orbidan::ui
