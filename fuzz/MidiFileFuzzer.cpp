// libFuzzer target: arbitrary bytes straight into the MIDI reader, in memory.
#include <cstddef>
#include <cstdint>

#include "SoundFilePromises.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    orbidan::fuzz::StopIfBroken(orbidan::fuzz::BrokenTrackPromise({data, size}));
    return 0;
}
