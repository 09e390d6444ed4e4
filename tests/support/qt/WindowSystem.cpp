/*
 * Delivers a close event synchronously to the widget's QWindow, which exists only once the native
 * window is created.
 */
#include "WindowSystem.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QWidget>
#include <QWindow>

namespace orbidan::test {

void CloseFromWindowSystem(QWidget& window)
{
    QCloseEvent request;
    QCoreApplication::sendEvent(window.windowHandle(), &request);
}

}  // namespace orbidan::test
