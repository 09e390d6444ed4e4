/*
 * Reads the seed and the number of events of a soak run from the environment, each with its own
 * default.
 */
#include "SoakSettings.h"

#include <cstdlib>
#include <stdexcept>
#include <string>

namespace orbidan::soak {
namespace {

constexpr std::uint32_t DefaultSeed = 2;
constexpr long DefaultEvents = 20000;

// Unset and empty both give the fallback. A number too large for long ends in the same error as
// text without one, as both exceptions of std::stol are caught.
long FromEnvironment(const char* name, long fallback)
{
    const char* text = std::getenv(name);
    if (text == nullptr || *text == '\0') {
        return fallback;
    }
    try {
        return std::stol(text);
    } catch (const std::exception&) {
        throw std::invalid_argument(std::string(name) + " is not a number: " + text);
    }
}

}  // namespace

SoakSettings DefaultSoakSettings() { return {DefaultSeed, DefaultEvents}; }

SoakSettings ReadSoakSettings()
{
    return {static_cast<std::uint32_t>(FromEnvironment("ORBIDAN_SOAK_SEED", DefaultSeed)),
            FromEnvironment("ORBIDAN_SOAK_EVENTS", DefaultEvents)};
}

}  // namespace orbidan::soak
