#pragma once

#include <QColor>
#include <QLabel>
#include <functional>

namespace orbidan::ui {

// A label element: one line of bold text, opaque on its window's face, that
// sizes itself to its caption while its top-left corner stays put. A mouse
// press of any button runs its press handler.
class LabelElement : public QLabel {
public:
    LabelElement(const QString& name, int pixelHeight, const QColor& colour, QWidget* parent);

    void SetCaption(const QString& caption);
    void SetPressHandler(std::function<void()> handler) { onPress_ = std::move(handler); }

protected:
    void mousePressEvent(QMouseEvent* event) override;

private:
    std::function<void()> onPress_;
};

// The free sans-serif face that stands in for the game's bold label font.
QFont LabelFont(int pixelHeight);

}  // namespace orbidan::ui
