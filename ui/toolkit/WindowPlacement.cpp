/*
 * Places a window in two passes. FixInPlace settles the size and moves the window before it is
 * shown; FirstShowCheck then follows the Show event to the native window and corrects the position
 * once that is exposed.
 */
#include "WindowPlacement.h"

#include <QEvent>
#include <QGuiApplication>
#include <QLayout>
#include <QScreen>
#include <QWidget>
#include <QWindow>

#include "OnScreen.h"

namespace orbidan::ui {

namespace {

QRect AvailableAreaAt(QPoint point)
{
    // Null when the point lies on no screen; the primary screen then serves instead.
    const QScreen* screen = QGuiApplication::screenAt(point);
    if (screen == nullptr) screen = QGuiApplication::primaryScreen();
    return screen->availableGeometry();
}

// On an area from x 0 with width 1920, a window 400 wide asked for at x 1700 goes to 1520.
QPoint OnScreenPlace(const QRect& outer) { return KeepOnScreen(outer, AvailableAreaAt(outer.topLeft())); }

// Waits for the window's first exposure, when its frame is known, and moves
// the window in where frame and all stand off an edge; then it goes.
class FirstShowCheck : public QObject {
public:
    explicit FirstShowCheck(QWidget& window) : QObject(&window), window_(window) { window.installEventFilter(this); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        QWindow* native = window_.windowHandle();
        if (watched == &window_ && event->type() == QEvent::Show && native != nullptr) {
            // The expose event goes to the native window and not to the widget, so the filter has
            // to be installed there as well.
            native->installEventFilter(this);
        } else if (watched == native && event->type() == QEvent::Expose && native->isExposed()) {
            const QRect outer = native->frameGeometry();
            const QPoint place = OnScreenPlace(outer);
            // Takes the corner of the frame, matching frameGeometry, where setPosition would take
            // that of the client area.
            if (place != outer.topLeft()) native->setFramePosition(place);
            deleteLater();
        }
        return false;
    }

private:
    QWidget& window_;
};

}  // namespace

void FixInPlace(QWidget& window, QPoint outerTopLeft)
{
    // Style and fonts affect the layout's size, so they are applied before the layout is activated
    // and the size is read.
    window.ensurePolished();
    if (QLayout* layout = window.layout()) layout->activate();
    window.setFixedSize(window.size());
    window.move(OnScreenPlace({outerTopLeft, window.size()}));
    new FirstShowCheck(window);
}

}  // namespace orbidan::ui
