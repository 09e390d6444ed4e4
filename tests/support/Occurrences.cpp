/*
 * Counts overlapping matches too, as the search resumes one character on: "aaa" holds "aa" twice.
 */
#include "Occurrences.h"

namespace orbidan::test {

int Occurrences(const std::string& text, const std::string& part)
{
    int count = 0;
    for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) {
        ++count;
    }
    return count;
}

}  // namespace orbidan::test
