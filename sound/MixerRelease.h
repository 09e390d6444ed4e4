#pragma once

namespace orbidan::sound {

// What holds mixer resources and must let go of them before the audio device
// closes the mixer.
void CloseAllTracks();  // every media player with an open track closes it
void ReleaseEffects();  // the effect channel stops, its sounds are freed

}  // namespace orbidan::sound
