#pragma once

#include <QMessageBox>
#include <QStringList>
#include <QTimer>
#include <functional>
#include <vector>

namespace orbidan::test {

// Answers every modal message box that comes up while it lives, pressing its
// first button, and keeps what each box showed. No test waits for a person.
// A given action runs while each box is up, just before it is answered.
class BoxAnswerer {
public:
    struct Box {
        QString Caption;
        QString Text;
        QMessageBox::Icon Icon = QMessageBox::NoIcon;
        QStringList Buttons;
        Qt::CursorShape Cursor = Qt::ArrowCursor;
        QStringList OtherVisibleWindows;  // object names of the top-level windows shown beside the box
    };

    explicit BoxAnswerer(std::function<void()> whileUp = {});

    const std::vector<Box>& Boxes() const { return boxes_; }
    QStringList Texts() const;  // of every box so far, in order

private:
    void Answer();

    std::function<void()> whileUp_;
    QTimer poll_;
    std::vector<Box> boxes_;
};

}  // namespace orbidan::test
