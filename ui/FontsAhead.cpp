/*
 * Runs fontconfig's FcInit on a thread that starts in the constructor and is joined in the
 * destructor.
 */
#include "FontsAhead.h"

#include <dlfcn.h>

namespace orbidan::ui {

FontsAhead::FontsAhead()
{
    using FcInit = int (*)();
    const auto init = reinterpret_cast<FcInit>(dlsym(RTLD_DEFAULT, "FcInit"));
    if (init != nullptr) {
        reader_ = std::thread(init);
    }
}

FontsAhead::~FontsAhead()
{
    // Not joinable when FcInit was not found. A std::thread destroyed while still joinable would
    // end the program.
    if (reader_.joinable()) {
        reader_.join();
    }
}

}  // namespace orbidan::ui
