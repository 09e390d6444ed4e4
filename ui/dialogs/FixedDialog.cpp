/*
 * The player's ways of closing meet in CloseByPlayer: a derived class's button calls it directly,
 * and closeEvent calls it for a close that came from the window system. A derived constructor
 * builds its layout before it calls Settle, because the size is fixed from that layout.
 */
#include "FixedDialog.h"

#include <QCloseEvent>

#include "CursorTable.h"
#include "ErrorBoundary.h"
#include "WindowPlacement.h"

namespace orbidan::ui {

namespace {

constexpr Qt::WindowFlags FrameFlags = Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                                       Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                                       Qt::MSWindowsFixedSizeDialogHint;

}  // namespace

FixedDialog::FixedDialog(std::function<void()> closeSteps, QWidget* parent)
    : QWidget(parent, FrameFlags), closeSteps_(std::move(closeSteps))
{
    // The program ends with its main window, whatever dialog is still open.
    setAttribute(Qt::WA_QuitOnClose, false);
    CursorTable::Instance().Follow(this);
}

void FixedDialog::Settle(QPoint outerTopLeft) { FixInPlace(*this, outerTopLeft); }

void FixedDialog::Show()
{
    show();
    raise();
    activateWindow();
}

void FixedDialog::CloseByPlayer()
{
    if (RunHandler([this] { FormClose(); })) hide();
}

void FixedDialog::FormClose() { closeSteps_(); }

void FixedDialog::closeEvent(QCloseEvent* event)
{
    if (!event->spontaneous()) return;  // the program is ending
    // Ignored so that Qt does not close the window by itself: when the close steps throw, the
    // dialog must stay visible.
    event->ignore();
    CloseByPlayer();
}

}  // namespace orbidan::ui
