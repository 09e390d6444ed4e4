/*
 * Fills the dialog from its generated form, places it and ties its button to Button1Click.
 */
#include "FailureDialog.h"

#include "ui_FailureDialog.h"

namespace orbidan::ui {

TForm3::TForm3(std::function<void()> closeSteps, QWidget* parent)
    : MissionEndDialog(std::move(closeSteps), parent), ui_(std::make_unique<Ui::FailureDialog>())
{
    ui_->setupUi(this);
    Settle(QPoint(224, 132));
    connect(ui_->Button1, &QPushButton::clicked, this, &TForm3::Button1Click);
}

// Ui::FailureDialog is complete here, which unique_ptr needs to delete it.
TForm3::~TForm3() = default;

}  // namespace orbidan::ui
