#pragma once

#include <gtest/gtest.h>

#include <optional>

#include "AudioDevice.h"
#include "ScratchDirectory.h"
#include "WaitUntil.h"

namespace orbidan::test {

// A test in its own scratch directory with the audio open, on SDL's silent
// output unless the caller chose another.
inline void WaitForTheOutput(const sound::AudioDevice& device)
{
    EXPECT_TRUE(WaitUntil([&device] { return device.State() != sound::AudioDevice::Output::Opening; },
                          std::chrono::seconds(10)))
        << "waited 10 s for the audio output to open";
}

class AudioTest : public ::testing::Test {
protected:
    AudioTest()
    {
        sound::PreferSilentOutput();
        device_.emplace();
        WaitForTheOutput(*device_);
    }

    ScratchDirectory directory_;
    std::optional<sound::AudioDevice> device_;
};

}  // namespace orbidan::test
