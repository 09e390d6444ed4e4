#pragma once

class QWidget;

namespace orbidan::ui {

// The phases of start-up, timed when ORBIDAN_STARTUP_LOG is set (for
// bench/profile-startup.sh): each mark writes "startup <phase> <wall clock,
// ns since the epoch> <CPU of the process, ms>" to standard error when the
// phase it names has ended. Nothing is written otherwise.
void MarkStartup(const char* phase);

// Marks "first paint begins" when the widget is about to be painted for the
// first time; the log ends there.
void MarkFirstPaint(QWidget* widget);

}  // namespace orbidan::ui
