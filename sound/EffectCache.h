#pragma once

#include <string_view>

struct Mix_Chunk;  // SDL_mixer's decoded sound

namespace orbidan::sound {

// The effect sounds decoded for the open mixer: effect files kept by file name
// (a file that has changed on disk since, in time or size, is decoded anew) and
// the built-in default sound.
class EffectCache {
public:
    // The decoded sound of the file, or null when it cannot be found or
    // decoded. May free sounds: the effect channel must be halted.
    static Mix_Chunk* Find(std::string_view file);

    static Mix_Chunk* Default();  // null only when the mixer cannot take it

    static void Clear();  // before the mixer closes
};

}  // namespace orbidan::sound
