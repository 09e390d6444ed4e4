#pragma once

#include <QRect>
#include <array>
#include <cstdint>
#include <random>
#include <string>

namespace orbidan::ui {
struct ProgramWindows;
}

namespace orbidan::soak {

// Everything a player, the window system and the timers can do to the game.
enum class Act {
    Tick,            // Timer1's event, while it is enabled
    BlastEnd,        // Timer2's event, while it is enabled
    ShootRaider,     // a press somewhere on a raider's place, a shown raider's if any
    PressElement,    // a press somewhere on a brick, picture or label
    PressFace,       // a press anywhere on the client area
    StartMission,    // "Začít misi"
    Pause,           // "Pauza" / "Pokračovat"
    Help,            // "Help"
    DodgeNe,         // the pointer onto the visible "Ne"
    HelpKey,         // a key on the help dialog
    CloseHelp,       // "Ano" or the window system's close
    CloseEndDialog,  // "OK", the window system's close or a key on a mission-end dialog
    CloseGame,       // "Konec" or the window system's close of the main window
    Count
};

const char* NameOf(Act act);

// Picks and does one thing at a time, at random from a seed. It plays in
// stretches: mostly as a keen shot, sometimes idly watching the raiders take
// the wall, so that missions are both won and lost.
class RandomPlayer {
public:
    explicit RandomPlayer(std::uint32_t seed) : random_(seed) {}

    // Picks what can be done now and does it; CloseGame ends the program's
    // event loop through the farewell box.
    Act Play(ui::ProgramWindows& windows);

    // What the last act did, for a replay.
    const std::string& LastDetail() const { return detail_; }

    // What the program's event loop returned at the last CloseGame.
    int ExitCode() const { return exitCode_; }

private:
    double Weight(Act act, const ui::ProgramWindows& windows) const;
    void Do(Act act, ui::ProgramWindows& windows);
    void Shoot(ui::ProgramWindows& windows);
    void PressSomeElement(ui::ProgramWindows& windows);
    void PressSomewhere(ui::ProgramWindows& windows, const QRect& area);
    void DodgeNe(ui::ProgramWindows& windows);
    void PressHelpKey(ui::ProgramWindows& windows);
    void CloseHelp(ui::ProgramWindows& windows);
    void CloseEndDialog(ui::ProgramWindows& windows);
    void CloseGame(ui::ProgramWindows& windows);
    int Below(int range) { return std::uniform_int_distribution<int>(0, range - 1)(random_); }

    std::mt19937 random_;
    bool keen_ = true;
    int stretchLeft_ = 0;
    std::string detail_;
    int exitCode_ = 0;
};

}  // namespace orbidan::soak
