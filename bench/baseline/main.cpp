// The bare stack that the game is held against, all one after the other on one
// thread: a Qt window of the game's size, SDL's audio and the mixer opened as
// the game opens them, and "symphony.mid" from the current directory playing
// through SDL_mixer's own MIDI on the same SoundFont, restarted at its end on
// the game's tick period as a running mission restarts it. It uses nothing of
// the game's sound, so that what the game does there shows against it.
#include <SDL.h>
#include <SDL_mixer.h>

#include <QApplication>
#include <QTimer>
#include <cstdio>
#include <string>

#include "BaselineWindow.h"
#include "SoundFiles.h"

namespace {

constexpr const char* SoundFont = "/usr/share/sounds/sf2/TimGM6mb.sf2";
constexpr int MusicVolume = 16;  // SDL_mixer's music volume for the game's level

bool OpenMixer()
{
    return SDL_InitSubSystem(SDL_INIT_AUDIO) == 0 && Mix_OpenAudioDevice(44100, AUDIO_S16SYS, 2, 512, nullptr, 0) == 0;
}

// On SDL's first driver that works, else on its silent one, as the game falls back.
bool OpenMixerOrSilence()
{
    if (OpenMixer()) return true;
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    SDL_SetHint(SDL_HINT_AUDIODRIVER, "dummy");
    return OpenMixer();
}

}  // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");  // a SIGTERM ends it, as it ends the game
    Mix_SetSoundFonts(SoundFont);
    Mix_Music* music = nullptr;
    if (!OpenMixerOrSilence() || (music = Mix_LoadMUS(std::string(orbidan::SymphonyMid).c_str())) == nullptr ||
        Mix_VolumeMusic(MusicVolume) < 0 || Mix_PlayMusic(music, 0) != 0) {
        std::fprintf(stderr, "orbidan_baseline: %s\n", SDL_GetError());
        return 1;
    }
    QTimer loop;
    loop.setTimerType(Qt::PreciseTimer);
    QObject::connect(&loop, &QTimer::timeout, [music] {
        if (Mix_PlayingMusic() == 0) Mix_PlayMusic(music, 0);
    });
    loop.start(55);

    orbidan::bench::BaselineWindow window;
    window.show();
    const int status = QApplication::exec();
    Mix_FreeMusic(music);
    Mix_CloseAudio();
    SDL_Quit();
    return status;
}
