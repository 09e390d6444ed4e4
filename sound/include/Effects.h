#pragma once

#include <string_view>

namespace orbidan::sound {

// Plays one effect file (a bare name in the current directory, letter case not
// counting). One effect sounds at a time: a new one cuts off the one still
// sounding. With wait, returns when the sound has ended and the calling thread
// stands still meanwhile; without, returns at once. A file that cannot be found
// or decoded is replaced by the built-in default sound. Never reports a failure;
// with no audio open, or while the sound device is lost, nothing is heard and
// the call returns at once.
void PlayEffect(std::string_view file, bool wait);

}  // namespace orbidan::sound
