/*
 * Turns free text into a test name, one character for one.
 */
#include "TestNames.h"

#include <cctype>

namespace orbidan::test {

std::string TestName(std::string_view description)
{
    std::string name(description);
    for (char& c : name) {
        // isalnum needs a value that fits unsigned char, and a plain char may be negative.
        if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
    }
    return name;
}

}  // namespace orbidan::test
