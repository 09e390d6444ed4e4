#pragma once

#include <QCursor>
#include <QPointer>
#include <QWidget>
#include <map>
#include <vector>

namespace orbidan::ui {

// The program-wide cursor: a table of numbered cursors and one selection that
// holds over the client areas of every window of the program. Number 0 is the
// default arrow; numbers not registered show as the arrow too.
class CursorTable {
public:
    static CursorTable& Instance();

    void Register(int number, const QCursor& cursor);
    void Select(int number);  // takes effect at once, even under a still mouse
    int Selected() const { return selected_; }
    QCursor Current() const;

    // A client area whose cursor follows the selection from now on.
    void Follow(QWidget* clientArea);

private:
    void Apply(QWidget* clientArea) const;

    std::map<int, QCursor> cursors_;
    std::vector<QPointer<QWidget>> clientAreas_;
    int selected_ = 0;
};

}  // namespace orbidan::ui
