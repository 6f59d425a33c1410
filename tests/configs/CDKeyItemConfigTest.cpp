// The gift codes' reward table and the new-server table's reward bounds: 0 and empty pieces
// skipped, mechs, pilots and equipment by their ranges, items from 3001 on (fragments among them)
// in the one, items to 4000 and fragments from 6001 to 6999 in the other, and an id that its
// table lacks left out while the row keeps its other rewards.
#include "configs/CDKeyItemConfig.h"

#include "TableTest.h"
#include "configs/AdvancePlanConfig.h"
#include "configs/AdvanceidConfig.h"
#include "configs/BoundedRewards.h"
#include "configs/CrispConfig.h"
#include "configs/EquipConfig.h"
#include "configs/ExAttrConfig.h"
#include "configs/ItemConfig.h"
#include "configs/PilotConfig.h"
#include "configs/SkillConfig.h"
#include "configs/VexarConfig.h"
#include "enums/EnumGiftType.h"
#include "models/vo/CDKeyItemVO.h"
#include "models/vo/CrispVO.h"
#include "models/vo/GiftItemVO.h"
#include "models/vo/ItemBaseVO.h"

#include <gtest/gtest.h>
#include <utility>
#include <vector>

namespace configtest {
namespace {

using vexar::BoundedRewards;
using vexar::EnumGiftType;

// Each lookup table holds one or a few rows, so an id inside a valid range but absent here, such
// as 9999, stands for a reward whose table lacks it.
constexpr std::string_view kVexars = R"(<vexars><vexar id="101" name="铁卫"/></vexars>)";
constexpr std::string_view kPilots = R"(<pilots><pilot pilotId="1001" name="艾伦"/></pilots>)";
constexpr std::string_view kWeapons = R"(<weapons><weapon id="2001" name="剑"/></weapons>)";
// Item 6001 shares its id with the fragment in kCrisps on purpose: the kind that comes back for
// 6001 shows which table the bounds chose. Item 4500 exists as well, so when it is dropped, the
// bounds are the reason and not a missing row.
constexpr std::string_view kItems =
    R"(<items><item id="3500" name="石"/><item id="4500" name="远"/><item id="6001" name="片"/></items>)";
constexpr std::string_view kCrisps = R"(<crisps><crisp id="6001" toVexarId="101" name="铁卫碎片" needNum="30"/></crisps>)";

class CDKeyItemConfigTest : public TableTest {
protected:
    // All tables are put before the first add, because adding a reader loads its table at once and
    // a table put later would not be read.
    void SetUp() override {
        table("vexarconf", kVexars);
        table("pilotconf", kPilots);
        table("weaponconf", kWeapons);
        table("itemconf", kItems);
        table("crispconf", kCrisps);
        add<vexar::ItemConfig>();
        add<vexar::SkillConfig>();
        add<vexar::AdvanceidConfig>();
        add<vexar::AdvancePlanConfig>();
        vexars = add<vexar::VexarConfig>();
        pilots = add<vexar::PilotConfig>();
        add<vexar::ExAttrConfig>();
        equips = add<vexar::EquipConfig>();
        crisps = add<vexar::CrispConfig>();
        // ItemConfig was added at the start with its result dropped, so the fixture takes it from
        // the container here.
        items = container().find<vexar::ItemConfig>();
    }

    // Kind and count of each reward.
    static std::vector<std::pair<std::int32_t, std::int32_t>>
    kinds(const std::vector<std::shared_ptr<vexar::GiftItemVO>>& rewards) {
        // The order of the rewards is kept, so one comparison also checks that they follow the
        // order of the text. Ids are not compared.
        std::vector<std::pair<std::int32_t, std::int32_t>> found;
        for (const auto& reward : rewards) {
            found.emplace_back(reward->type, reward->count);
        }
        return found;
    }
    // Four readers are dereferenced, so this may only be called once SetUp has filled the members.
    // The fragment table alone goes in as a pointer.
    BoundedRewards reader(BoundedRewards::Bounds bounds) const {
        return BoundedRewards(bounds, {*vexars, *pilots, *equips, *items, crisps.get()});
    }

    std::shared_ptr<vexar::VexarConfig> vexars;
    std::shared_ptr<vexar::PilotConfig> pilots;
    std::shared_ptr<vexar::EquipConfig> equips;
    std::shared_ptr<vexar::ItemConfig> items;
    std::shared_ptr<vexar::CrispConfig> crisps;
};

using Kinds = std::vector<std::pair<std::int32_t, std::int32_t>>;

TEST_F(CDKeyItemConfigTest, TheNewServerBoundsKeepItemsToFourThousandAndFragmentsAndDropTheGap) {
    const auto activity = reader(BoundedRewards::Bounds::ItemsAndFragments);
    // 3500 is within the items to 4000 and 6001 is the first fragment id. 4500 lies in the gap
    // between 4000 and 6001 and is dropped although the item table has it.
    const auto rewards = activity.read("3500,2|6001,1|4500,1");
    EXPECT_EQ(kinds(rewards), (Kinds{{EnumGiftType::ITEM, 2}, {EnumGiftType::CRISP, 1}}));
    EXPECT_TRUE(activity.read("0").empty());
    EXPECT_TRUE(activity.read("").empty());
    EXPECT_EQ(kinds(activity.read("1001")), (Kinds{{EnumGiftType::PILOT, 0}})) << "a missing count reads 0";
    // Each id lies just outside a range: 4001 is one past the items, 6000 one before the fragments
    // and 7000 one past them.
    EXPECT_TRUE(activity.read("7000,1|6000,1|4001,1").empty());
    // Two rows rewarding one fragment keep their own counts.
    const auto one = activity.read("6001,1");
    const auto five = activity.read("6001,5");
    // Each read must build its own CrispVO. With one shared record the second read would turn the
    // first reward's 1 into 5, and the table's own count of 0 would change with it.
    EXPECT_EQ(one[0]->itemAs<vexar::CrispVO>()->count, 1);
    EXPECT_EQ(five[0]->itemAs<vexar::CrispVO>()->count, 5);
    EXPECT_EQ(crisps->getCrispByID(6001)->count, 0) << "the fragment table's record is not changed";
}

TEST_F(CDKeyItemConfigTest, TheGiftCodeTableReadsItemsFromThreeThousandAndSkipsWhatNoTableHolds) {
    // Nine pieces in row 1 give five rewards. The 0 and the empty piece between the two bars are
    // skipped, 9999 and 1500 find no row, and the others keep their counts and their order.
    table(vexar::CDKeyItemConfig::LOADER, R"(<items>
      <item id="1" gold="5" silver="7" item="0|101,1|1001,2|2001,3|3500,4|6001,1|9999,1||1500,1" txt="礼" enTxt="Gift"/>
      <item id="2" gold="x" item="6001,1|3500,2"/>
      <item id="2" silver="9" item=""/>
    </items>)");
    const auto codes = add<vexar::CDKeyItemConfig>();
    const auto first = codes->getCDKeyItemByID(1);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->gold, 5);
    EXPECT_EQ(first->silver, 7);
    EXPECT_EQ(first->txt, "礼");
    // The last pair is 6001. Here it reads as an item, while the new-server bounds above make the
    // same id a fragment.
    EXPECT_EQ(kinds(first->vecItem), (Kinds{{EnumGiftType::VEXAR, 1},
                                             {EnumGiftType::PILOT, 2},
                                             {EnumGiftType::EQUIP, 3},
                                             {EnumGiftType::ITEM, 4},
                                             {EnumGiftType::ITEM, 1}}));
    const auto later = codes->getCDKeyItemByID(2);
    ASSERT_NE(later, nullptr);
    EXPECT_EQ(later->silver, 9) << "a later row of an id replaces the earlier";
    // The replacement is of the whole row, not field by field: a merge would leave the two rewards
    // of the earlier row here.
    EXPECT_TRUE(later->vecItem.empty());
    // An id without a row gives null, so a caller has to check before it reads the gold or the
    // rewards.
    EXPECT_EQ(codes->getCDKeyItemByID(3), nullptr);
}

} // namespace
} // namespace configtest
