#pragma once

#include <QObject>

class QMainWindow;

namespace orbidan::ui {

// The smallest length from length up that is a whole number of device pixels
// at this device pixel ratio (at most a few pixels more; the length itself
// where none near it is).
int WholePixelLength(int length, double ratio);

// Keeps a main window of fixed size a whole number of device pixels when its
// screen is scaled by a fraction (QT_SCALE_FACTOR, the desktop's scale): its
// menu bar grows by as much as puts the central widget's top, and so the
// window's bottom, on a device pixel, where a pixel picture would otherwise
// leave a seam under it or lose its last row. The window's base size is its
// own size, so the resize increment that Qt gives a scaled window on X11
// (its scale rounded, from a base of -1 scaled) always fits it, and no window
// manager rounds the fixed size to another. Follows the window onto a screen
// of another scale. Call it once the window's menu bar is built.
class WholePixels : public QObject {
public:
    explicit WholePixels(QMainWindow& window);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Fit();

    QMainWindow& window_;
    int menuHeight_;  // the menu bar's own height
};

}  // namespace orbidan::ui
