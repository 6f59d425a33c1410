#include "configs/IdMap.h"

#include <cstdint>
#include <gtest/gtest.h>
#include <limits>
#include <string>
#include <vector>

namespace vexar {
namespace {

TEST(IdMapTest, AnEmptyMapFindsNothing) {
    const IdMap<std::int32_t, std::string> map;
    EXPECT_EQ(map.find(0), nullptr);
    EXPECT_EQ(map.find(-1), nullptr);
    EXPECT_TRUE(map.empty());
}

// Runs of consecutive ids, ids far apart, ids that differ only in their high bits, and the
// extremes: every one is found with its own value after the map has grown many times, and the
// ids between them are not.
TEST(IdMapTest, FindsEveryIdFiledAndNoOther) {
    std::vector<std::int32_t> ids;
    for (std::int32_t id = 2001; id <= 3500; ++id) {
        ids.push_back(id);
    }
    for (std::int32_t step = 0; step < 200; ++step) {
        ids.push_back(step << 20);
        ids.push_back(-1000 - 7 * step);
    }
    ids.push_back(std::numeric_limits<std::int32_t>::max());
    ids.push_back(std::numeric_limits<std::int32_t>::min());

    IdMap<std::int32_t, std::string> map;
    for (const std::int32_t id : ids) {
        map[id] = std::to_string(id);
    }

    ASSERT_EQ(map.size(), ids.size());
    for (const std::int32_t id : ids) {
        const std::string* value = map.find(id);
        ASSERT_NE(value, nullptr) << id;
        EXPECT_EQ(*value, std::to_string(id));
    }
    for (const std::int32_t missing : {1, 2000, 3501, (1 << 20) + 1, -1001, 1 << 30}) {
        EXPECT_EQ(map.find(missing), nullptr) << missing;
    }
}

TEST(IdMapTest, FilingAnIdAgainReplacesItsValue) {
    IdMap<std::uint32_t, std::string> map;
    map[7] = "first";
    map[8] = "other";
    map[7] = "second";

    EXPECT_EQ(map.size(), 2u);
    ASSERT_NE(map.find(7), nullptr);
    EXPECT_EQ(*map.find(7), "second");
    EXPECT_EQ(*map.find(8), "other");
}

} // namespace
} // namespace vexar
