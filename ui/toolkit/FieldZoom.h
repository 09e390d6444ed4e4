#pragma once

#include <QObject>
#include <QPoint>

class QGraphicsProxyWidget;
class QGraphicsView;
class QMainWindow;
class QWidget;

namespace orbidan::ui {

// A main window of fixed size whose central widget is a field of pixel art.
// When the player or the window manager maximizes the window or makes it
// fullscreen, the field fills the space under the menu bar at the largest
// whole-pixel scale that fits, centred on black, and takes input as before;
// when the window returns to normal, so do the field, the fixed size and
// the window's place (which some window managers leave at the screen's
// corner once the size hints have changed).
class FieldZoom : public QObject {
public:
    FieldZoom(QMainWindow& window, QWidget& field);

    // The field's scale on the screen: 1 while the window is normal.
    int Scale() const { return scale_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Follow();
    void Enlarge();
    void Restore();
    void ReturnToPlace();
    void Fit();
    bool AtFixedSize() const;
    bool FrameKnown() const;

    QMainWindow& window_;
    QWidget& field_;
    QGraphicsView* stage_ = nullptr;  // the central widget while enlarged
    QGraphicsProxyWidget* shown_ = nullptr;
    int scale_ = 1;
    QPoint normalPlace_;  // where the window stood, at its fixed size
    static constexpr int ReturnsAllowed = 3;
    int returnsLeft_ = 0;  // requests of normalPlace_ still allowed, back from enlarged
};

}  // namespace orbidan::ui
