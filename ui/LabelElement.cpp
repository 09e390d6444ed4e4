/*
 * Builds a bold one-line label coloured through its palette, refits it to each new caption, and
 * hands mouse presses to an optional handler.
 */
#include "LabelElement.h"

#include <QMouseEvent>

namespace orbidan::ui {

QFont LabelFont(int pixelHeight)
{
    QFont font(QStringLiteral("Liberation Sans"));
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(pixelHeight);
    font.setBold(true);
    return font;
}

LabelElement::LabelElement(const QString& name, int pixelHeight, const QColor& colour, QWidget* parent) : QLabel(parent)
{
    setObjectName(name);
    setFont(LabelFont(pixelHeight));
    setAutoFillBackground(true);
    QPalette colours = palette();
    colours.setColor(QPalette::WindowText, colour);
    setPalette(colours);
    setTextFormat(Qt::PlainText);
    setWordWrap(false);
}

void LabelElement::SetCaption(const QString& caption)
{
    // An unchanged caption costs no resize or repaint.
    if (caption == text()) return;
    setText(caption);
    adjustSize();
}

void LabelElement::mousePressEvent(QMouseEvent* event)
{
    // Accepting stops the press here. Passed on to the parent, it would run the main window's
    // FormMouseDown a second time.
    event->accept();
    if (onPress_) onPress_();
}

}  // namespace orbidan::ui
