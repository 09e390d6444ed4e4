#pragma once

#include <string_view>

namespace orbidan::sound {

// Plays one effect file (a bare name in the current directory, letter case not
// counting). One effect sounds at a time: a new one cuts off the one still
// sounding. With wait, returns when the sound has ended and the calling thread
// stands still meanwhile, for the sound's length whether or not an output plays
// it (opening, lost, none open); without, returns at once. A file that cannot
// be found or decoded is replaced by the built-in default sound. Never reports
// a failure.
void PlayEffect(std::string_view file, bool wait);

}  // namespace orbidan::sound
