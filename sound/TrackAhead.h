#pragma once

#include <string_view>

namespace orbidan::sound {

// Loads a track's synthesizer, with the whole SoundFont, before any player
// opens the file: the first open of the same bytes takes it, as it takes back
// a track closed before it sounded (MediaPlayer.cpp), and so does a track
// opened meanwhile, when the mixer comes back. A file that cannot be read or
// loaded leaves nothing behind; its open says why. Without the lock, with the
// mixer away.
void LoadTrackAhead(std::string_view file);

}  // namespace orbidan::sound
