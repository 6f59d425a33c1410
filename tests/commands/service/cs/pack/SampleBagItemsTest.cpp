// The sample item table's rows that the sandbox's bag holds, each of the kind the bag window
// routes by: the exchange ticket, the chests and keys of the three pairs, the VIP pack, the
// materials and an upgradable talent book, each with its own icon.
#include "support/client/GameServerMessages.h"

#include "configs/ItemConfig.h"
#include "configs/TalentConfig.h"
#include "models/vo/ItemBaseVO.h"
#include "models/vo/TalentVO.h"
#include "platform/container/Container.h"

#include <gtest/gtest.h>
#include <set>
#include <string>

namespace {

class SampleBagItemsTest : public testsupport::GameServerMessages {};

TEST_F(SampleBagItemsTest, TheSandboxsBagItemsAreOfTheirKinds) {
    struct Case {
        std::int32_t id;
        std::int32_t type;
        const char* name;
    };
    const Case cases[] = {{3630, 8, "Exchange Ticket"}, {3701, 11, "Bronze Chest"}, {3702, 11, "Bronze Key"},
                          {3703, 11, "Silver Chest"},   {3704, 11, "Silver Key"},   {3705, 11, "Gold Chest"},
                          {3706, 11, "Gold Key"},       {3710, 12, "VIP Pack"},     {3801, 10, "Alloy"},
                          {3802, 10, "Scrap Iron"},     {4304, 9, "Nimble Level 4"}};
    const auto items = client.container()->find<vexar::ItemConfig>();
    std::set<std::string> icons;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        const auto row = items->getItemByID(c.id);
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(row->type, c.type);
        EXPECT_EQ(row->name, c.name);
        EXPECT_FALSE(row->url.empty()) << "an icon";
        icons.insert(row->url);
    }
    EXPECT_EQ(icons.size(), std::size(cases)) << "each its own icon";
    const auto talent = client.container()->find<vexar::TalentConfig>()->getTalentByID(4304);
    ASSERT_NE(talent, nullptr);
    EXPECT_EQ(talent->nextLvId, 4305);
}

} // namespace
