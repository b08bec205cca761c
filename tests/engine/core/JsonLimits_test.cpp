#include <gtest/gtest.h>

#include <string>

#include "engine/core/JsonLimits.h"

namespace engine {
namespace {

// Brackets inside strings do not count, however the quotes before them are escaped.
TEST(JsonLimits, CountsOnlyTheBracketsOutsideStrings) {
    struct Case {
        std::string text;
        bool deeper;  // than 2
    };
    const Case cases[] = {
        {"[[1]]", false},
        {"[[[1]]]", true},
        {"{\"a\": {\"b\": {}}}", true},
        {"[\"[[[\", {\"k\": \"{{{\"}]", false},
        {R"(["\"[[[", 1])", false},             // an escaped quote keeps the string open
        {R"(["\\", [[1]]])", true},             // an escaped backslash does not
        {R"(["\\\"[[", "\\\\", [1]])", false},  // odd and even runs of backslashes
        {R"(["a\\\\"[[[]]]])", true},
        {"[[\"open string [[[[", false},        // never closed: nothing after counts
        {"]]]][[", false},
        {std::string(300, '[') + std::string(300, ']'), true},
    };
    for (const Case& c : cases) EXPECT_EQ(NestsDeeperThan(c.text, 2), c.deeper) << c.text;
}

}  // namespace
}  // namespace engine
