#include "MediaPlayer.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <optional>
#include <vector>

#include "AudioClock.h"
#include "EMCIDeviceError.h"
#include "MidiFile.h"
#include "MixerLock.h"
#include "MixerRelease.h"
#include "MixerReopen.h"
#include "SoundFileLookup.h"

namespace orbidan::sound {
namespace {

constexpr const char* NoDeviceOpen = "No MCI device open";

// Players with an open track, so that the audio device can close them all.
std::vector<MediaPlayer*> playersWithTrack;

struct MusicDeleter {
    void operator()(Mix_Music* music) const { Mix_FreeMusic(music); }
};
using MusicPtr = std::unique_ptr<Mix_Music, MusicDeleter>;

// The track closed last, kept with its synthesizer, so that an open of the same
// file takes it back instead of loading the whole SoundFont again (the window
// opens its main track once when built and again when created). Only a track
// that has not sounded is kept: the synthesizer's player cannot be wound back,
// so a track that has played would go on from where it was closed. At most one
// is kept, and none once another track has been opened.
struct ClosedTrack {
    std::vector<std::uint8_t> Bytes;
    MusicPtr Music;
};
std::optional<ClosedTrack> lastClosed;

// The decoder keeps reading the buffer it was opened from, so that buffer comes back with it.
MusicPtr TakeBackClosed(std::vector<std::uint8_t>& bytes)
{
    MusicPtr music;
    if (lastClosed && lastClosed->Bytes == bytes) {
        music = std::move(lastClosed->Music);
        bytes = std::move(lastClosed->Bytes);
    }
    lastClosed.reset();
    return music;
}

EMCIDeviceError OpenError(const std::string& file, const std::string& reason)
{
    return EMCIDeviceError("Cannot open \"" + file + "\": " + reason);
}

}  // namespace

// An open track. Its position runs on the audio clock while it plays, so its
// end comes from the file's own timing, not from the synthesizer's release tails.
struct MediaPlayer::Track {
    std::vector<std::uint8_t> Bytes;  // kept for the decoder's lifetime
    MusicPtr Music;
    std::int64_t LengthMs = 0;
    MPModes State = MPModes::Open;
    std::int64_t PositionMs = 0;       // while not playing
    std::int64_t PlayedFromClock = 0;  // audio clock when play began
    bool Sounding = false;             // started in the mixer, paused or not

    std::int64_t Position() const
    {
        if (State != MPModes::Playing) {
            return PositionMs;
        }
        return std::min(LengthMs, PositionMs + AudioClock::Milliseconds() - PlayedFromClock);
    }

    // The mixer was reopened and has forgotten the track. The synthesizer
    // stands where the track was when the device was lost, so a track that
    // plays goes on from there.
    void SoundAgain()
    {
        Sounding = State == MPModes::Playing && Position() < LengthMs;
        if (Sounding) {
            Mix_PlayMusic(Music.get(), 0);
            Mix_ResumeMusic();
        }
    }
};

MediaPlayer::MediaPlayer() = default;

MediaPlayer::~MediaPlayer() { Close(); }

void MediaPlayer::Open()
{
    const MixerLock lock = LockMixer();
    Close();
    std::vector<std::uint8_t> bytes;
    MidiFile midi;
    try {
        bytes = ReadSoundFile(FileName);
        midi = ParseMidiFile(bytes);
    } catch (const SoundFileError& error) {
        throw OpenError(FileName, error.what());
    } catch (const MidiFileError& error) {
        throw OpenError(FileName, std::string("not a playable MIDI file (") + error.what() + ")");
    }
    if (Mix_QuerySpec(nullptr, nullptr, nullptr) == 0) {
        throw OpenError(FileName, "no MIDI device (no audio output is open)");
    }
    MusicPtr music = TakeBackClosed(bytes);
    if (!music) {
        SDL_RWops* data = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
        music.reset(data == nullptr ? nullptr : Mix_LoadMUSType_RW(data, MUS_MID, 1));
    }
    if (!music) {
        throw OpenError(FileName, std::string("no MIDI device (") + Mix_GetError() + ")");
    }
    track_ = std::make_unique<Track>();
    track_->Bytes = std::move(bytes);
    track_->Music = std::move(music);
    track_->LengthMs = midi.LengthMs;
    playersWithTrack.push_back(this);
}

void MediaPlayer::Close()
{
    const MixerLock lock = LockMixer();
    if (!track_) {
        return;
    }
    Mix_HaltMusic();
    if (track_->Sounding) {
        lastClosed.reset();
    } else {
        lastClosed = ClosedTrack{std::move(track_->Bytes), std::move(track_->Music)};
    }
    track_.reset();
    std::erase(playersWithTrack, this);
}

void MediaPlayer::Stop()
{
    const MixerLock lock = LockMixer();
    if (!track_) {
        throw EMCIDeviceError(NoDeviceOpen);
    }
    if (track_->State != MPModes::Playing) {
        return;
    }
    track_->PositionMs = track_->Position();
    track_->State = MPModes::Stopped;
    Mix_PauseMusic();
}

void MediaPlayer::Play()
{
    const MixerLock lock = LockMixer();
    if (!track_) {
        throw EMCIDeviceError(NoDeviceOpen);
    }
    Track& track = *track_;
    if (Mode() == MPModes::Playing) {
        return;
    }
    track.PositionMs = track.Position();
    if (AutoRewind && track.PositionMs == track.LengthMs) {
        track.PositionMs = 0;
        track.Sounding = false;
    }
    if (track.Sounding) {
        Mix_ResumeMusic();
    } else if (track.PositionMs < track.LengthMs) {
        Mix_HaltMusic();
        Mix_PlayMusic(track.Music.get(), 0);
        Mix_ResumeMusic();
        track.Sounding = true;
    }
    track.PlayedFromClock = AudioClock::Milliseconds();
    track.State = MPModes::Playing;
}

MPModes MediaPlayer::Mode() const
{
    if (!track_) {
        return MPModes::NotReady;
    }
    if (track_->State == MPModes::Playing && track_->Position() >= track_->LengthMs) {
        return MPModes::Stopped;
    }
    return track_->State;
}

bool MediaPlayer::IsOpen() const { return track_ != nullptr; }

std::int64_t MediaPlayer::Position() const { return track_ ? track_->Position() : 0; }

std::int64_t MediaPlayer::Length() const { return track_ ? track_->LengthMs : 0; }

void ResumeTracks()
{
    for (MediaPlayer* player : playersWithTrack) {
        player->track_->SoundAgain();
    }
}

void CloseAllTracks()
{
    const MixerLock lock = LockMixer();
    while (!playersWithTrack.empty()) {
        playersWithTrack.back()->Close();
    }
    lastClosed.reset();
}

}  // namespace orbidan::sound
