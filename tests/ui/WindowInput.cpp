#include "WindowInput.h"

#include <QCloseEvent>
#include <QTest>
#include <QWindow>

#include "MainWindow.h"

void PressAtWindow(orbidan::ui::TForm1& form, QPoint windowPoint, Qt::MouseButton button)
{
    QTest::mouseClick(form.windowHandle(), button, {}, windowPoint);
}

void PressAtClient(orbidan::ui::TForm1& form, QPoint clientPoint, Qt::MouseButton button)
{
    PressAtWindow(form, form.Face->mapTo(&form, clientPoint), button);
}

void CloseFromWindowSystem(QWidget& window)
{
    QCloseEvent request;
    QCoreApplication::sendEvent(window.windowHandle(), &request);
}
