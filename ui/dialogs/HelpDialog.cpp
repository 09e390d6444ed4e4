/*
 * Sets up the help window and makes Button2 and Button3 trade places under the mouse. Mouse moves
 * go to the buttons and not to the dialog, so the dialog filters the events of both, hiding the
 * one touched and showing the other.
 */
#include "HelpDialog.h"

#include <QEvent>

#include "Assets.h"
#include "ui_HelpDialog.h"

namespace orbidan::ui {

TForm2::TForm2(std::function<void()> closeSteps, QWidget* parent)
    : FixedDialog(std::move(closeSteps), parent), ui_(std::make_unique<Ui::HelpDialog>())
{
    UseAssets();  // the picture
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

// Defined here because the unique_ptr needs the complete Ui::HelpDialog to delete it.
TForm2::~TForm2() = default;

}  // namespace orbidan::ui
