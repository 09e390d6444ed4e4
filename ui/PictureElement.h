#pragma once

#include <QPixmap>
#include <QWidget>
#include <functional>

namespace orbidan::ui {

// A picture element of a window: sizes itself to its picture and draws it
// opaque, pixel for pixel, scaled nearest-neighbour on dense screens so that
// the pixel art stays crisp. A mouse press of any button runs its press
// handler; an element without one swallows the press.
class PictureElement : public QWidget {
public:
    PictureElement(const QString& name, const QPixmap& picture, QWidget* parent);

    void SetPressHandler(std::function<void()> handler) { onPress_ = std::move(handler); }

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    QPixmap picture_;
    std::function<void()> onPress_;
};

}  // namespace orbidan::ui
