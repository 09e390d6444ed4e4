/*
 * Holds one selected number and pushes its cursor to the followed widgets whenever the selection
 * changes.
 */
#include "CursorTable.h"

#include <algorithm>

namespace orbidan::ui {

CursorTable& CursorTable::Instance()
{
    static CursorTable table;
    return table;
}

// Does not touch widgets already followed, so register a cursor before its number is selected.
void CursorTable::Register(int number, const QCursor& cursor) { cursors_[number] = cursor; }

QCursor CursorTable::Current() const
{
    const auto found = cursors_.find(selected_);
    return found == cursors_.end() ? QCursor(Qt::ArrowCursor) : found->second;
}

void CursorTable::Select(int number)
{
    if (number == selected_) return;
    selected_ = number;
    // Widgets destroyed since the last change have left null pointers here, which Apply would
    // dereference.
    std::erase_if(clientAreas_, [](const QPointer<QWidget>& area) { return area.isNull(); });
    for (const auto& area : clientAreas_) Apply(area);
}

void CursorTable::Follow(QWidget* clientArea)
{
    clientAreas_.emplace_back(clientArea);
    Apply(clientArea);
}

void CursorTable::Apply(QWidget* clientArea) const { clientArea->setCursor(Current()); }

}  // namespace orbidan::ui
