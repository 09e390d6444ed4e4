#pragma once

#include <QTest>
#include <gtest/gtest.h>

#include <functional>

#include "Commands.h"
#include "FailureDialog.h"
#include "FixedDialog.h"
#include "HelpDialog.h"
#include "MissionState.h"
#include "RecordingView.h"
#include "SuccessDialog.h"

// Shows a dialog the way the main window does and waits until it has the focus.
inline void ShowActive(orbidan::ui::FixedDialog& dialog)
{
    dialog.Show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
}

// Moves the pointer from the empty face below the help dialog's buttons onto
// one of them; on a window system that moves the pointer later, waits until
// the button has had its chance to evade (the caller checks what it did).
inline void MovePointerOnto(QWidget& help, const QWidget* button)
{
    QTest::mouseMove(&help, QPoint(button->geometry().center().x(), 120));
    QTest::mouseMove(&help, button->geometry().center());
    static_cast<void>(QTest::qWaitFor([button] { return !button->isVisible(); }));
}

// The close steps that the program gives the dialogs, on a view and a state.
inline std::function<void()> HelpCloseSteps(orbidan::GameView& view, const orbidan::MissionState& state)
{
    return [&view, &state] { orbidan::TForm2FormClose(state, view); };
}

inline std::function<void()> EndCloseSteps(orbidan::GameView& view)
{
    return [&view] { orbidan::MissionEndDialogFormClose(view); };
}

// The main window's side of the dialogs: a recording view and the mission state.
class DialogTest : public testing::Test {
protected:
    orbidan::test::RecordingView view;
    orbidan::MissionState state{};
};
