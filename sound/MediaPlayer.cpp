#include "MediaPlayer.h"

#include <algorithm>
#include <vector>

#include "EMCIDeviceError.h"
#include "FluidSynthApi.h"
#include "MidiFile.h"
#include "SoundFileLookup.h"
#include "Synthesizer.h"

namespace orbidan::sound {
namespace {

constexpr const char* NoDeviceOpen = "No MCI device open";

EMCIDeviceError OpenError(const std::string& file, const std::string& reason)
{
    return EMCIDeviceError("Cannot open \"" + file + "\": " + reason);
}

}  // namespace

// An open track: a player on the synthesizer, made from the file's bytes.
// Its position is the player's tick through the file's own tempo map, so it
// moves only while the output renders, and its end is the file's end, not the
// synthesizer's release tails. A stop ends the notes sounding at once, as a
// sequencer's stop silences its device; a play goes on from the position with
// the events after it, so a note held across the stop is not struck again.
// Winding back builds a new player from the same bytes.
struct MediaPlayer::Track {
    std::vector<std::uint8_t> Bytes;
    MidiFile Midi;
    fluid_player_t* Player = nullptr;
    MPModes State = MPModes::Open;

    void Renew(Synthesizer::Lock& lock)
    {
        fluid_player_t* renewed = Synthesizer::NewPlayer(lock, Bytes);
        Synthesizer::DeletePlayer(lock, Player);
        Player = renewed;
    }

    std::int64_t PlayerPosition() const
    {
        const int tick = std::max(0, fluid_player_get_current_tick(Player));
        return MillisecondsAt(Midi, static_cast<std::uint64_t>(tick));
    }

    // Played up to the file's end: the player is done, or its tick has come there.
    bool AtItsEnd() const
    {
        return State == MPModes::Playing &&
               (fluid_player_get_status(Player) == FLUID_PLAYER_DONE || PlayerPosition() >= Midi.LengthMs);
    }

    std::int64_t Position() const { return AtItsEnd() ? Midi.LengthMs : PlayerPosition(); }
};

MediaPlayer::MediaPlayer() = default;

MediaPlayer::~MediaPlayer() { Close(); }

void MediaPlayer::Open()
{
    Close();
    auto track = std::make_unique<Track>();
    try {
        track->Bytes = ReadSoundFile(FileName);
        track->Midi = ParseMidiFile(track->Bytes);
        Synthesizer::Lock lock = Synthesizer::Locked();
        track->Player = Synthesizer::NewPlayer(lock, track->Bytes);
    } catch (const SoundFileError& error) {
        throw OpenError(FileName, error.what());
    } catch (const MidiFileError& error) {
        throw OpenError(FileName, std::string("not a playable MIDI file (") + error.what() + ")");
    } catch (const SynthesizerError& error) {
        throw OpenError(FileName, error.what());
    }
    track_ = std::move(track);
}

void MediaPlayer::Close()
{
    if (!track_) {
        return;
    }
    const Synthesizer::Lock lock = Synthesizer::Locked();
    Synthesizer::DeletePlayer(lock, track_->Player);
    track_.reset();
}

void MediaPlayer::Stop()
{
    if (!track_) {
        throw EMCIDeviceError(NoDeviceOpen);
    }
    const Synthesizer::Lock lock = Synthesizer::Locked();
    if (track_->State != MPModes::Playing || track_->AtItsEnd()) {
        return;
    }
    Synthesizer::StopPlayer(lock, track_->Player);
    track_->State = MPModes::Stopped;
}

void MediaPlayer::Play()
{
    if (!track_) {
        throw EMCIDeviceError(NoDeviceOpen);
    }
    Synthesizer::Lock lock = Synthesizer::Locked();
    Track& track = *track_;
    if (track.State == MPModes::Playing && !track.AtItsEnd()) {
        return;
    }
    if (track.Position() == track.Midi.LengthMs) {
        if (!AutoRewind) {
            return;
        }
        try {
            track.Renew(lock);
        } catch (const SynthesizerError&) {
            return;  // a failed seek is ignored: the track stays at its end
        }
    }
    fluid_player_play(track.Player);
    track.State = MPModes::Playing;
}

MPModes MediaPlayer::Mode() const
{
    if (!track_) {
        return MPModes::NotReady;
    }
    const Synthesizer::Lock lock = Synthesizer::Locked();
    return track_->AtItsEnd() ? MPModes::Stopped : track_->State;
}

bool MediaPlayer::IsOpen() const { return track_ != nullptr; }

std::int64_t MediaPlayer::Position() const
{
    if (!track_) {
        return 0;
    }
    const Synthesizer::Lock lock = Synthesizer::Locked();
    return track_->Position();
}

std::int64_t MediaPlayer::Length() const { return track_ ? track_->Midi.LengthMs : 0; }

}  // namespace orbidan::sound
