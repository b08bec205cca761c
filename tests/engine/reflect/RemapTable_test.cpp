#include "engine/reflect/RemapTable.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/core/Object.h"

namespace engine {
namespace {

// Tables small enough for the inline slots and tables that grow past them, several times over.
TEST(RemapTable, FindsEveryCopyAcrossGrowth) {
    for (const std::size_t count : {0u, 1u, 16u, 17u, 40u, 1000u}) {
        std::vector<std::unique_ptr<Object>> originals, copies;
        RemapTable table;
        for (std::size_t i = 0; i < count; ++i) {
            originals.push_back(std::make_unique<Object>());
            copies.push_back(std::make_unique<Object>());
            table.Set(originals.back().get(), copies.back().get());
        }
        // Replacing an entry keeps one entry.
        if (count > 0) table.Set(originals[0].get(), copies[0].get());
        EXPECT_EQ(table.size(), count);
        for (std::size_t i = 0; i < count; ++i) EXPECT_EQ(table.Find(originals[i].get()), copies[i].get()) << count << " #" << i;
        const Object stranger;
        EXPECT_EQ(table.Find(&stranger), nullptr) << count;
        EXPECT_EQ(table.Find(nullptr), nullptr) << count;
    }
}

}  // namespace
}  // namespace engine
