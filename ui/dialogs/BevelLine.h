#pragma once

#include <QWidget>

namespace orbidan::ui {

// A lowered bottom-line bevel: two horizontal lines at the bottom of its box,
// the 3-D shadow colour above the 3-D highlight colour. A box one pixel high
// shows the highlight line only.
class BevelLine : public QWidget {
public:
    explicit BevelLine(QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
};

}  // namespace orbidan::ui
