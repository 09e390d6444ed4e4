#pragma once

#include <QMainWindow>

namespace orbidan::bench {

// A window of the game's size and kind: a fixed 480 x 304 client area in the
// game's colour under a menu bar with the same entries, at the same place.
// It draws nothing else and does nothing when its entries are chosen.
class BaselineWindow : public QMainWindow {
public:
    BaselineWindow();
};

}  // namespace orbidan::bench
