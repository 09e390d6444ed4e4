#pragma once

namespace orbidan::sound {

// Before the audio device closes the mixer: the effect channel stops, its sounds are freed.
void ReleaseEffects();

}  // namespace orbidan::sound
