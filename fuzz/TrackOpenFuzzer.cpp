// libFuzzer target: arbitrary bytes as the content of a track file, through
// the media player's open and play.
#include <cstddef>
#include <cstdint>

#include "SoundFileInputs.h"

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    orbidan::fuzz::SoundFileInputs::Instance();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    orbidan::fuzz::SoundFileInputs::Instance().OpenTrack({data, size});
    return 0;
}
