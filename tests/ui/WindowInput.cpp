/*
 * Sends clicks to the main window's native window, first mapping points given relative to Face
 * into window coordinates.
 */
#include "WindowInput.h"

#include <QTest>
#include <QWindow>

#include "MainWindow.h"

void PressAtWindow(orbidan::ui::TForm1& form, QPoint windowPoint, Qt::MouseButton button)
{
    // windowHandle is null until the native window exists, so the form must have been shown
    // before.
    QTest::mouseClick(form.windowHandle(), button, {}, windowPoint);
}

void PressAtClient(orbidan::ui::TForm1& form, QPoint clientPoint, Qt::MouseButton button)
{
    PressAtWindow(form, form.Face->mapTo(&form, clientPoint), button);
}
