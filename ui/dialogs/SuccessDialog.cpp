/*
 * Builds the window of the won mission from its generated form, then fixes its size and place, and
 * connects Button1 to the inherited handler.
 */
#include "SuccessDialog.h"

#include "ui_SuccessDialog.h"

namespace orbidan::ui {

TForm4::TForm4(std::function<void()> closeSteps, QWidget* parent)
    : MissionEndDialog(std::move(closeSteps), parent), ui_(std::make_unique<Ui::SuccessDialog>())
{
    ui_->setupUi(this);
    Settle(QPoint(253, 156));
    connect(ui_->Button1, &QPushButton::clicked, this, &TForm4::Button1Click);
}

TForm4::~TForm4() = default;

}  // namespace orbidan::ui
