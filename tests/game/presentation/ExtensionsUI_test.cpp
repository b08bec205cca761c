/*
 * Compares the short form of whole numbers with a table.
 */
#include "game/presentation/ExtensionsUI.h"

#include <gtest/gtest.h>

#include <climits>
#include <utility>

namespace Plenko {
namespace {

TEST(ExtensionsUI, ToStringKMShortensThousandsAndMillions) {
    // The unit is chosen before rounding, so 999999 becomes 1000.0k. Halves round up, as in 1250;
    // negatives stay unshortened.
    const std::pair<int, const char*> cases[] = {
        {0, "0"},           {999, "999"},         {-5, "-5"},           {-2000, "-2000"},
        {1000, "1.0k"},     {1500, "1.5k"},       {1250, "1.3k"},       {12345, "12.3k"},
        {999949, "999.9k"}, {999999, "1000.0k"},  {1000000, "1.0m"},    {2550000, "2.6m"},
        {INT_MAX, "2147.5m"},
    };
    for (const auto& [value, text] : cases) EXPECT_EQ(ExtensionsUI::ToStringKM(value), text) << value;
}

}  // namespace
}  // namespace Plenko
