#pragma once

#include <cstdint>

#include "Caption.h"
#include "GameView.h"
#include "MissionState.h"

namespace orbidan {

// The player's commands on the main window and the dialogs' close steps.
// Those with an effect wait for it to end: help shows the arrow and stops the
// tick first, the others play theirs before they change anything.

// The main window is built and its gun sight registered: the gun sight, the
// first half of the reset, the main track, then the second half, which a
// failing track leaves undone.
void FormCreate(MissionState& state, GameView& view);

// "Hra → Začít misi", at any moment: "bomb.wav" to its end, then a new mission.
// The player's pause, the cursor, the music and Timer2 stay as they are.
void Novhra1Click(MissionState& state, GameView& view);

// "Pauza" / "Pokračovat": nothing at all outside a mission. Otherwise
// "gas.wav", then the player's pause turns over and the caption, Running, the
// banner and Timer1 follow it.
void Pause1Click(MissionState& state, GameView& view);

// "Help", at any moment: the arrow, the tick stopped, "poison.wav", the help
// track, then the help dialog. Running and the player's pause stay, so the
// dialog's close knows whether the tick may run again.
void Help1Click(GameView& view);

// The help dialog closes: "bomb.wav", the gun sight, the main track, then the
// tick again only for a mission that runs and is not paused.
void TForm2FormClose(const MissionState& state, GameView& view);

// A mission-end dialog closes: the gun sight and the main track, nothing else.
void MissionEndDialogFormClose(GameView& view);

// Pause1's caption for the player's pause: "Pauza", or "Pokračovat" while paused.
Caption Pause1Caption(std::uint8_t playerPaused);

}  // namespace orbidan
