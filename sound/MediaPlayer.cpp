#include "MediaPlayer.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <iostream>
#include <optional>
#include <vector>

#include "AudioClock.h"
#include "EMCIDeviceError.h"
#include "MidiFile.h"
#include "MixerLock.h"
#include "MixerRelease.h"
#include "MixerReopen.h"
#include "SoundFileLookup.h"
#include "TrackAhead.h"

namespace orbidan::sound {
namespace {

constexpr const char* NoDeviceOpen = "No MCI device open";

// Players with an open track, so that the audio device can close them all.
std::vector<MediaPlayer*> playersWithTrack;

// Tracks let go of while the mixer was away, freed once it is back.
std::vector<Mix_Music*> freedWhenBack;

struct MusicDeleter {
    void operator()(Mix_Music* music) const
    {
        if (MixerAway()) {
            freedWhenBack.push_back(music);
        } else {
            Mix_FreeMusic(music);
        }
    }
};
using MusicPtr = std::unique_ptr<Mix_Music, MusicDeleter>;

// The decoder keeps reading the buffer it was opened from.
MusicPtr LoadMusic(const std::vector<std::uint8_t>& bytes)
{
    SDL_RWops* data = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    return MusicPtr(data == nullptr ? nullptr : Mix_LoadMUSType_RW(data, MUS_MID, 1));
}

void FreeWhatWasLetGo()
{
    for (Mix_Music* music : freedWhenBack) {
        Mix_FreeMusic(music);
    }
    freedWhenBack.clear();
}

// The track closed last, kept with its synthesizer, so that an open of the same
// file takes it back instead of loading the whole SoundFont again (the window
// opens its main track once when built and again when created); or a track
// loaded ahead of its first open. Only a track that has not sounded is kept:
// the synthesizer's player cannot be wound back, so a track that has played
// would go on from where it was closed. At most one is kept, and none once
// another track has been opened.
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
// end comes from the file's own timing, not from the synthesizer's release
// tails. While the mixer is away only these fields change; the mixer follows
// them when it is back.
struct MediaPlayer::Track {
    std::string File;
    std::vector<std::uint8_t> Bytes;  // kept for the decoder's lifetime
    MusicPtr Music;                   // null while opened with the mixer away, until it is back
    std::int64_t LengthMs = 0;
    MPModes State = MPModes::Open;
    std::int64_t PositionMs = 0;       // while not playing
    std::int64_t PlayedFromClock = 0;  // audio clock when play began
    bool Sounding = false;             // started in the mixer, paused or not
    bool Started = false;              // has ever sounded: the synthesizer has moved on

    std::int64_t Position() const
    {
        if (State != MPModes::Playing) {
            return PositionMs;
        }
        return std::min(LengthMs, PositionMs + AudioClock::Milliseconds() - PlayedFromClock);
    }

    void Start()
    {
        Mix_HaltMusic();
        Mix_PlayMusic(Music.get(), 0);
        Mix_ResumeMusic();
        Sounding = true;
        Started = true;
    }

    // The mixer is back and knows no track. The synthesizer stands where the
    // track was when the mixer went away, so a track that plays goes on from
    // there; one that has not yet sounded starts from its beginning, and its
    // position counts from now.
    void SoundAgain()
    {
        if (!Music) {
            Music = LoadMusic(Bytes);
        }
        if (!Music) {
            std::cerr << "orbidan: \"" << File << "\" cannot be loaded: " << Mix_GetError() << "\n";
            return;
        }
        if (State == MPModes::Playing && Position() < LengthMs) {
            if (!Started) {
                PositionMs = 0;
                PlayedFromClock = AudioClock::Milliseconds();
            }
            Start();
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
    if (!MixerAway() && Mix_QuerySpec(nullptr, nullptr, nullptr) == 0) {
        throw OpenError(FileName, "no MIDI device (no audio output is open)");
    }
    MusicPtr music = TakeBackClosed(bytes);
    if (!music && !MixerAway()) {
        music = LoadMusic(bytes);
        if (!music) {
            throw OpenError(FileName, std::string("no MIDI device (") + Mix_GetError() + ")");
        }
    }
    track_ = std::make_unique<Track>();
    track_->File = FileName;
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
    if (MixerReady()) {
        Mix_HaltMusic();
    }
    if (track_->Started) {
        lastClosed.reset();
    } else if (track_->Music) {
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
    if (MixerReady()) {
        Mix_PauseMusic();
    }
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
    if (MixerReady() && track.Music) {
        if (track.Sounding) {
            Mix_ResumeMusic();
        } else if (track.PositionMs < track.LengthMs) {
            track.Start();
        }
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

void LoadTrackAhead(std::string_view file)
{
    std::vector<std::uint8_t> bytes;
    try {
        bytes = ReadSoundFile(file);
    } catch (const SoundFileError&) {
        return;
    }
    MusicPtr music = LoadMusic(bytes);
    const MixerLock lock = LockMixer();
    if (music) {
        lastClosed = ClosedTrack{std::move(bytes), std::move(music)};
    }
}

void TracksLeaveMixer()
{
    for (MediaPlayer* player : playersWithTrack) {
        player->track_->Sounding = false;
    }
}

// Loading a track loads the whole SoundFont, and freeing one frees it: with
// the lock free, the interface thread may open and close tracks meanwhile. A
// track opened meanwhile first takes back the track kept closed (or loaded
// ahead) if it holds the same bytes. A track takes the music loaded for it if
// it still has none and still holds the same bytes.
void LoadTracksOpenedMeanwhile()
{
    struct Loaded {
        const MediaPlayer* Player;
        std::vector<std::uint8_t> Bytes;
        MusicPtr Music;
    };
    std::vector<Loaded> loaded;
    std::vector<Mix_Music*> letGo;
    {
        const MixerLock lock = LockMixer();
        letGo.swap(freedWhenBack);
        for (const MediaPlayer* player : playersWithTrack) {
            MediaPlayer::Track& track = *player->track_;
            if (!track.Music) {
                track.Music = TakeBackClosed(track.Bytes);
            }
            if (!track.Music) {
                loaded.push_back({player, track.Bytes, nullptr});
            }
        }
    }
    for (Mix_Music* music : letGo) {
        Mix_FreeMusic(music);
    }
    for (Loaded& track : loaded) {
        track.Music = LoadMusic(track.Bytes);
    }
    const MixerLock lock = LockMixer();
    for (Loaded& track : loaded) {
        const bool stillOpen =
            std::find(playersWithTrack.begin(), playersWithTrack.end(), track.Player) != playersWithTrack.end();
        if (stillOpen && !track.Player->track_->Music && track.Player->track_->Bytes == track.Bytes) {
            track.Player->track_->Bytes = std::move(track.Bytes);
            track.Player->track_->Music = std::move(track.Music);
        }
    }
    loaded.clear();  // what no track took is let go of under the lock
}

void BringTracksBack()
{
    LoadTracksOpenedMeanwhile();
    const MixerLock lock = LockMixer();
    ResumeTracks();
    SetMixerAway(false);
}

void ResumeTracks()
{
    FreeWhatWasLetGo();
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
    FreeWhatWasLetGo();
}

}  // namespace orbidan::sound
