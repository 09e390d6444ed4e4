#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "SoundFiles.h"

namespace orbidan::sound {

enum class MPModes { NotReady, Stopped, Playing, Recording, Seeking, Paused, Open };

// The hidden media-player element that plays the background track. It holds at
// most one open track.
class MediaPlayer {
public:
    MediaPlayer();
    ~MediaPlayer();  // closes an open track
    MediaPlayer(const MediaPlayer&) = delete;
    MediaPlayer& operator=(const MediaPlayer&) = delete;

    std::string FileName{MainTrackSetting};  // used by the next Open
    bool AutoOpen = true;                    // the window opens FileName once it is built
    bool AutoRewind = true;                  // play at the end starts from the beginning

    void Open();           // closes an open track first; throws EMCIDeviceError, leaving none open
    void Close();          // nothing without an open track
    void Stop();           // throws EMCIDeviceError "No MCI device open" without an open track
    void Play();           // as Stop; returns at once, the track plays on
    MPModes Mode() const;  // without an open track: NotReady

    bool IsOpen() const;
    std::int64_t Position() const;  // milliseconds from the track's start
    std::int64_t Length() const;    // milliseconds, from the file's own timing

private:
    struct Track;
    std::unique_ptr<Track> track_;
};

}  // namespace orbidan::sound
