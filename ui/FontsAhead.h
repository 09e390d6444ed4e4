#pragma once

#include <thread>

namespace orbidan::ui {

// Qt's font database has fontconfig read its configuration and font caches
// when the first text is measured, some 10 ms on the interface thread. This
// starts that reading on a thread of its own while Qt starts, and Qt then finds
// it done. fontconfig comes with Qt's own libraries: it is looked up among the
// loaded ones, not linked; without it nothing happens.
class FontsAhead {
public:
    FontsAhead();
    ~FontsAhead();  // waits for the reading
    FontsAhead(const FontsAhead&) = delete;
    FontsAhead& operator=(const FontsAhead&) = delete;

private:
    std::thread reader_;
};

}  // namespace orbidan::ui
