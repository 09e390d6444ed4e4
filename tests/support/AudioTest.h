#pragma once

#include <gtest/gtest.h>

#include <optional>

#include "AudioDevice.h"
#include "ScratchDirectory.h"

namespace orbidan::test {

// A test in its own scratch directory with the audio open, on SDL's silent
// output unless the caller chose another.
class AudioTest : public ::testing::Test {
protected:
    AudioTest()
    {
        sound::PreferSilentOutput();
        device_.emplace();
    }

    ScratchDirectory directory_;
    std::optional<sound::AudioDevice> device_;
};

}  // namespace orbidan::test
