#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "AudioDevice.h"

namespace orbidan::sound::test {

using Bytes = std::vector<std::uint8_t>;

// Lets the tests run by hand as well as under CTest: SDL's silent output unless
// the caller chose another.
void UseSilentAudioUnlessChosen();

// A fresh temporary directory that is the current directory for its lifetime.
class ScratchDirectory {
public:
    ScratchDirectory();
    ~ScratchDirectory();
    ScratchDirectory(const ScratchDirectory&) = delete;
    ScratchDirectory& operator=(const ScratchDirectory&) = delete;

    const std::filesystem::path& Path() const { return path_; }

private:
    std::filesystem::path previous_;
    std::filesystem::path path_;
};

// Sets an environment variable and restores its former value (or absence).
class ScopedEnvironment {
public:
    ScopedEnvironment(std::string name, const std::string& value);
    ~ScopedEnvironment();
    ScopedEnvironment(const ScopedEnvironment&) = delete;
    ScopedEnvironment& operator=(const ScopedEnvironment&) = delete;

private:
    std::string name_;
    std::optional<std::string> previous_;
};

void WriteFile(const std::filesystem::path& path, const Bytes& bytes);
Bytes ReadFile(const std::filesystem::path& path);

// How often the part occurs in the text.
int Occurrences(const std::string& text, const std::string& part);

// A mono 44.1 kHz sine tone as wave file bytes.
Bytes ToneWave(double seconds, double frequency = 440.0);

// A Standard MIDI File (format 0, one millisecond per tick) that holds one
// organ note for the given length, then rests for restMs before its end.
Bytes OneNoteMidi(std::uint32_t lengthMs, std::uint32_t restMs = 0);

// As above, but a short organ note every 150 ms: wherever the
// track stands, a note sounds soon.
Bytes RepeatedNotesMidi(std::uint32_t lengthMs);

// The bytes of an "MTrk" chunk around the given events.
Bytes TrackChunk(const Bytes& events);

// A Standard MIDI File from a header and the given track chunks.
Bytes MidiFileBytes(std::uint16_t format, std::uint16_t division, const std::vector<Bytes>& tracks);

// Seconds the call takes.
template <typename Call>
double SecondsOf(Call call)
{
    const auto start = std::chrono::steady_clock::now();
    call();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// A test in its own scratch directory with the audio open.
class AudioTest : public ::testing::Test {
protected:
    AudioTest()
    {
        UseSilentAudioUnlessChosen();
        device_.emplace();
    }

    ScratchDirectory directory_;
    std::optional<AudioDevice> device_;
};

}  // namespace orbidan::sound::test
