/*
 * Fits a widget to its pixmap, paints the pixmap over its whole area and passes presses to an
 * optional handler.
 */
#include "PictureElement.h"

#include <QMouseEvent>
#include <QPainter>

namespace orbidan::ui {

PictureElement::PictureElement(const QString& name, const QPixmap& picture, QWidget* parent)
    : QWidget(parent), picture_(picture)
{
    setObjectName(name);
    // Tells Qt that paintEvent fills every pixel, so no background is drawn first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    // The size is in logical pixels: a pixmap 96 pixels wide with a ratio of 2 gives a width of
    // 48.
    resize(picture_.deviceIndependentSize().toSize());
}

void PictureElement::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    painter.drawPixmap(rect(), picture_);
}

void PictureElement::mousePressEvent(QMouseEvent* event)
{
    event->accept();
    if (onPress_) onPress_();
}

}  // namespace orbidan::ui
