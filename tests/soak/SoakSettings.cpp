#include "SoakSettings.h"

#include <cstdlib>
#include <stdexcept>
#include <string>

namespace orbidan::soak {
namespace {

constexpr std::uint32_t kDefaultSeed = 2;
constexpr long kDefaultEvents = 20000;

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

SoakSettings DefaultSoakSettings() { return {kDefaultSeed, kDefaultEvents}; }

SoakSettings ReadSoakSettings()
{
    return {static_cast<std::uint32_t>(FromEnvironment("ORBIDAN_SOAK_SEED", kDefaultSeed)),
            FromEnvironment("ORBIDAN_SOAK_EVENTS", kDefaultEvents)};
}

}  // namespace orbidan::soak
