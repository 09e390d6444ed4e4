// The bare stack that the game is held against: a Qt window of the game's size,
// the mixer opened as the game opens it, and "symphony.mid" from the current
// directory playing through the same SoundFont, restarted at its end on the
// game's tick period as a running mission restarts it.
#include <QApplication>
#include <QTimer>
#include <cstdio>
#include <exception>

#include "AudioDevice.h"
#include "BaselineWindow.h"
#include "MediaPlayer.h"
#include "Music.h"
#include "SoundFiles.h"

namespace sound = orbidan::sound;

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    sound::AudioDevice audio;
    sound::MediaPlayer player;
    try {
        sound::StartMusic(player, orbidan::SymphonyMid);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "orbidan_baseline: %s\n", error.what());
        return 1;
    }
    QTimer loop;
    loop.setTimerType(Qt::PreciseTimer);
    QObject::connect(&loop, &QTimer::timeout, [&player] { sound::LoopMusic(player); });
    loop.start(55);

    orbidan::bench::BaselineWindow window;
    window.show();
    return app.exec();
}
