/*
 * Fills a fixed-size widget with one palette colour and runs an optional handler on a mouse press.
 */
#include "WindowFace.h"

#include <QMouseEvent>

namespace orbidan::ui {

WindowFace::WindowFace(const QSize& size, const QColor& colour, QWidget* parent) : QWidget(parent)
{
    setFixedSize(size);
    // Without this a child widget would not paint its own Window colour.
    setAutoFillBackground(true);
    QPalette colours = palette();
    colours.setColor(QPalette::Window, colour);
    setPalette(colours);
}

void WindowFace::mousePressEvent(QMouseEvent* event)
{
    event->accept();
    if (onPress_) onPress_();
}

}  // namespace orbidan::ui
