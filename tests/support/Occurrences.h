#pragma once

#include <string>

namespace orbidan::test {

// How often the part occurs in the text.
int Occurrences(const std::string& text, const std::string& part);

}  // namespace orbidan::test
