#pragma once

#include <QApplication>
#include <QCloseEvent>
#include <QMessageBox>
#include <QStringList>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <gtest/gtest.h>
#include <memory>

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

// The close box, the system menu's close and Alt+F4 all reach the window as
// the window system's close request.
inline void CloseFromWindowSystem(QWidget& dialog)
{
    QCloseEvent request;
    QCoreApplication::sendEvent(dialog.windowHandle(), &request);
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

// Answers every error box that comes up while it lives, keeping its texts.
class ErrorBoxAnswerer {
public:
    ErrorBoxAnswerer()
    {
        QObject::connect(&poll_, &QTimer::timeout, [this] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                Texts.append(box->text());
                box->button(QMessageBox::Ok)->click();
            }
        });
        poll_.start(10);
    }

    QStringList Texts;

private:
    QTimer poll_;
};

// The main window's side of the dialogs: a recording view and the mission state.
class DialogTest : public testing::Test {
protected:
    RecordingView view;
    orbidan::MissionState state{};
};
