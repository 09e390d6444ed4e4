#pragma once

#include <QtGlobal>

namespace orbidan::ui {

// The exit status of a program that could not connect to any display.
constexpr int NoDisplayExitCode = 3;

// Watches the application object's connection to the display. Qt ends a
// program whose platform plugin finds no display with a fatal message and an
// abort, which leaves a core; while an instance lives, that ends instead with
// one line on standard error, saying which displays were tried, and the exit
// status NoDisplayExitCode. The platform's warnings meanwhile are held back:
// the one line replaces them when no display answers, and they pass on
// unchanged once the connection stands.
class DisplayOpening {
public:
    DisplayOpening();
    ~DisplayOpening();
    DisplayOpening(const DisplayOpening&) = delete;
    DisplayOpening& operator=(const DisplayOpening&) = delete;

    // The application object stands: the held warnings pass on, and Qt's
    // own handling of messages is back.
    void Opened();

private:
    QtMessageHandler previous_;
    bool watching_ = true;
};

}  // namespace orbidan::ui
