#pragma once

#include <cstdint>

namespace orbidan::soak {

// What a soak run does, from the test's environment: ORBIDAN_SOAK_SEED replays
// a run, ORBIDAN_SOAK_EVENTS makes it longer for a soak by hand.
struct SoakSettings {
    std::uint32_t Seed;
    long Events;

    bool operator==(const SoakSettings&) const = default;
};

// The run of `make test`: known to do every act and to end missions both ways.
SoakSettings DefaultSoakSettings();

SoakSettings ReadSoakSettings();

}  // namespace orbidan::soak
