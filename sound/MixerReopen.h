#pragma once

namespace orbidan::sound {

// How the tracks follow the mixer when the output watch takes it away and
// brings it back.
void TracksLeaveMixer();  // under the lock: the mixer is about to close, nothing is started in it any more

// The mixer has reopened and is still away: the tracks opened meanwhile are
// loaded and those closed meanwhile freed, without the lock, which the
// interface thread may take meanwhile.
void LoadTracksOpenedMeanwhile();

// Without the lock: the tracks opened meanwhile are loaded, then, under the
// lock, the playing track sounds again and the mixer is back.
void BringTracksBack();

void ResumeTracks();  // under the lock: the playing track sounds again

}  // namespace orbidan::sound
