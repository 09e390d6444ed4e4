/*
 * Drives a MediaPlayer to start, switch and repeat tracks.
 */
#include "Music.h"

#include <string>

namespace orbidan::sound {

void StartMusic(MediaPlayer& player, std::string_view file)
{
    player.Close();
    player.FileName = std::string(file);
    player.Open();
    player.Play();
}

void SwitchMusic(MediaPlayer& player, std::string_view file)
{
    player.Stop();
    StartMusic(player, file);
}

// Loops only if called repeatedly: each call restarts a stopped player and leaves other modes
// alone.
void LoopMusic(MediaPlayer& player)
{
    if (player.Mode() == MPModes::Stopped) {
        player.Play();
    }
}

}  // namespace orbidan::sound
