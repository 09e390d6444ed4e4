#pragma once

#include <gtest/gtest.h>

#include <string>
#include <string_view>

namespace orbidan::test {

// A case's description as a test name: every character that is not a letter
// or a digit becomes '_' ("close box" gives "close_box").
std::string TestName(std::string_view description);

// The name of a parameterized test from its case's Name.
template <typename Case>
std::string NameOfCase(const ::testing::TestParamInfo<Case>& info)
{
    return TestName(info.param.Name);
}

}  // namespace orbidan::test
