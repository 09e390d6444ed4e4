#pragma once

#include <string_view>

#include "MediaPlayer.h"

namespace orbidan::sound {

// Track change at start-up: close, new file name, open, play.
void StartMusic(MediaPlayer& player, std::string_view file);

// Every other track change: stop (fails with no open track), then as StartMusic.
void SwitchMusic(MediaPlayer& player, std::string_view file);

// On every tick: a track that has come to rest at its end plays again.
void LoopMusic(MediaPlayer& player);

}  // namespace orbidan::sound
