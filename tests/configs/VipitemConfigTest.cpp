// The VIP pack table: a bundle's rewards in their order (silver, pilots, mechs, then the list's
// equipment and items), the ids that give nothing, the text's line breaks, a later row of the same
// id, no table at all, and the sample table.
#include "TableTest.h"
#include "configs/AdvancePlanConfig.h"
#include "configs/AdvanceidConfig.h"
#include "configs/EquipConfig.h"
#include "configs/ExAttrConfig.h"
#include "configs/ItemConfig.h"
#include "configs/PilotConfig.h"
#include "configs/SkillConfig.h"
#include "configs/VexarConfig.h"
#include "configs/VipitemConfig.h"
#include "models/vo/CrispVO.h"
#include "models/vo/EquipBaseVO.h"
#include "models/vo/GiftGroupVO.h"
#include "models/vo/GiftItemVO.h"
#include "models/vo/ItemBaseVO.h"
#include "models/vo/PilotBaseVO.h"
#include "models/vo/VexarBaseVO.h"
#include "support/ContentFiles.h"

#include <gtest/gtest.h>
#include <string>
#include <variant>
#include <vector>

namespace configtest {
namespace {

using vexar::VipitemConfig;
using Strings = std::vector<std::string>;

class VipitemConfigTest : public TableTest {
protected:
    std::shared_ptr<VipitemConfig> load() {
        add<vexar::ExAttrConfig>();
        add<vexar::EquipConfig>();
        add<vexar::ItemConfig>();
        add<vexar::SkillConfig>();
        add<vexar::AdvanceidConfig>();
        add<vexar::AdvancePlanConfig>();
        add<vexar::VexarConfig>();
        add<vexar::PilotConfig>();
        return add<VipitemConfig>();
    }
    std::shared_ptr<VipitemConfig> loadPacks(const std::string& rows) {
        table("vexarconf", R"(<vexars><vexar id="101" name="铁卫"/><vexar id="102" name="猎鹰"/></vexars>)");
        table("pilotconf", R"(<pilots><pilot pilotId="1001" name="艾伦"/><pilot pilotId="1101" name="新手"/></pilots>)");
        table("weaponconf", R"(<weapons><weapon id="2500" name="剑" exAttr="0"/></weapons>)");
        table("itemconf", R"(<items><item id="3001" name="石"/></items>)");
        table(VipitemConfig::LOADER, "<items>" + rows + "</items>");
        return load();
    }

    // "kind count name" of each reward of the pack.
    static Strings rewards(const VipitemConfig& packs, std::int32_t id) {
        Strings seen;
        const auto bundle = packs.getVipItemByID(id);
        if (!bundle) {
            return {"(no pack)"};
        }
        for (const auto& reward : bundle->vecGift) {
            const std::string name = std::visit(
                [](const auto& record) -> std::string {
                    if constexpr (std::is_same_v<std::decay_t<decltype(record)>, std::monostate>) {
                        return "-";
                    } else {
                        return record ? record->name : "(null)";
                    }
                },
                reward->item);
            seen.push_back(std::to_string(reward->type) + " " + std::to_string(reward->count) + " " + name);
        }
        return seen;
    }
};

TEST_F(VipitemConfigTest, ABundleListsSilverPilotsMechsThenTheListInTheOrderWritten) {
    const auto packs = loadPacks(
        R"(<item id="1" txt="甲\乙" needVipLv="3" silver="500" pilot="1101,1001" vexar="102,101" item="3001,2|2500,1|1500,3"/>)");
    EXPECT_EQ(rewards(*packs, 1),
              (Strings{"1 500 -", "7 1 新手", "7 1 艾伦", "6 1 猎鹰", "6 1 铁卫", "9 2 石", "8 1 剑"}))
        << "1500 is neither equipment nor an item";
    const auto bundle = packs->getVipItemByID(1);
    EXPECT_EQ(bundle->id, 1);
    EXPECT_EQ(bundle->need, 3);
    EXPECT_EQ(bundle->info, "甲\n乙");
}

TEST_F(VipitemConfigTest, IdsThatNameNothingAndMissingListsGiveNoReward) {
    struct Case {
        const char* row;
        Strings rewards;
    };
    const Case cases[] = {
        {R"(<item id="1" silver="0" pilot="0" vexar="0" item=""/>)", {}},
        {R"(<item id="1"/>)", {}},
        {R"(<item id="1" silver="-5" pilot="-1,1998" vexar="999" item="2000,1|3999,1|abc"/>)", {}},
        {R"(<item id="1" item="3001"/>)", {"9 0 石"}},
    };
    for (const Case& c : cases) {
        reset();
        EXPECT_EQ(rewards(*loadPacks(c.row), 1), c.rewards) << c.row;
    }
}

TEST_F(VipitemConfigTest, ALaterRowOfAnIdReplacesTheEarlierAndUnknownIdsHaveNoBundle) {
    const auto packs = loadPacks(R"(<item id="4" silver="1"/><item id="4" silver="2"/>)");
    EXPECT_EQ(rewards(*packs, 4), Strings{"1 2 -"});
    EXPECT_EQ(packs->getVipItemByID(5), nullptr);
}

TEST_F(VipitemConfigTest, NoTableLeavesEveryPackWithoutABundle) {
    const auto packs = load();
    EXPECT_EQ(packs->getVipItemByID(1), nullptr);
}

TEST_F(VipitemConfigTest, TheSamplePacksResolveAgainstTheSampleTables) {
    setLanguage("en");
    for (const char* loader : {"vexarconf", "pilotconf", "weaponconf", "mechanearconf", "mechafarconf", "itemconf",
                               "itemresconf", "skillconf", "advanceidconf", "advanceplanconf", "exAttrconf",
                               VipitemConfig::LOADER}) {
        source().putBytes(loader, testsupport::readBytes(testsupport::generatedContentPath("config") /
                                                         (std::string(loader) + ".bin")));
    }
    const auto packs = load();
    EXPECT_EQ(rewards(*packs, 1), (Strings{"1 5000 -", "7 1 Allen", "7 1 Rookie", "6 1 Iron Guard", "8 1 Beam Sword",
                                           "9 5 Upgrade Stone 12-3", "9 2 Alloy Plate"}));
    EXPECT_EQ(rewards(*packs, 2), Strings{});
}

} // namespace
} // namespace configtest
