#pragma once

#include <QString>
#include <chrono>

// Short sound files for the game to find in a test's current directory.
namespace soundfiles {

// A silent mono wave file of the given length.
void WriteWave(const QString& path, std::chrono::milliseconds length);

// A Standard MIDI File of one quiet note lasting about the given length.
void WriteMidi(const QString& path, std::chrono::milliseconds length);

// The nine files of the game, each short: waited-for effects take
// effectLength, tracks trackLength.
void WriteGameSounds(const QString& folder, std::chrono::milliseconds effectLength,
                     std::chrono::milliseconds trackLength);

}  // namespace soundfiles
