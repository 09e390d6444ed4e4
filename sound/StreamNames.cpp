#include "StreamNames.h"

#include <SDL.h>

#include <cstdlib>
#include <string>

#include "AppId.h"

namespace orbidan::sound {
namespace {

constexpr const char* Application = "ORBIDAN";
constexpr const char* Stream = "Hudba a zvuky";
constexpr const char* Role = "game";
constexpr const char* Icon = AppId;

}  // namespace

void NameTheStream()
{
    // SDL's PulseAudio and PipeWire outputs take the names from its hints;
    // only the PipeWire output takes the role.
    SDL_SetHint(SDL_HINT_APP_NAME, Application);
    SDL_SetHint(SDL_HINT_AUDIO_DEVICE_STREAM_NAME, Stream);
    SDL_SetHint(SDL_HINT_AUDIO_DEVICE_STREAM_ROLE, Role);
    // libpulse adds these to every stream of the program; PipeWire's client
    // library reads its stream properties from PIPEWIRE_PROPS.
    setenv("PULSE_PROP_media.role", Role, 0);
    setenv("PULSE_PROP_application.icon_name", Icon, 0);
    setenv("PIPEWIRE_PROPS", (std::string("{ application.icon-name = ") + Icon + " }").c_str(), 0);
}

}  // namespace orbidan::sound
