// libFuzzer target: arbitrary bytes straight into the effects' wave check, in
// memory; what it accepts goes on to SDL's wave decoder.
#include <cstddef>
#include <cstdint>

#include "SoundFilePromises.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    orbidan::fuzz::StopIfBroken(orbidan::fuzz::BrokenWavePromise({data, size}));
    return 0;
}
