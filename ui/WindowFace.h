#pragma once

#include <QWidget>
#include <functional>

namespace orbidan::ui {

// The client area of a window: a face of one colour and a fixed size that
// never scrolls. A mouse press that no element takes lands here and runs the
// face's press handler.
class WindowFace : public QWidget {
public:
    WindowFace(const QSize& size, const QColor& colour, QWidget* parent);

    void SetPressHandler(std::function<void()> handler) { onPress_ = std::move(handler); }

protected:
    void mousePressEvent(QMouseEvent* event) override;

private:
    std::function<void()> onPress_;
};

}  // namespace orbidan::ui
