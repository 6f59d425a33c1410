// Items, item groups and fragments.
#include "TableTest.h"
#include "configs/AdvanceConfig.h"
#include "configs/AdvancePlanConfig.h"
#include "configs/AdvanceidConfig.h"
#include "configs/CrispConfig.h"
#include "configs/EquipConfig.h"
#include "configs/ExAttrConfig.h"
#include "configs/ItemConfig.h"
#include "configs/ItemGroupConfig.h"
#include "configs/SkillConfig.h"
#include "configs/VexarConfig.h"
#include "models/vo/CrispVO.h"
#include "models/vo/ItemBaseVO.h"
#include "models/vo/ItemGroupVO.h"
#include "models/vo/ItemVO.h"
#include "models/vo/VexarBaseVO.h"
#include "models/vo/VexarVO.h"

#include <gtest/gtest.h>
#include <string>
#include <utility>
#include <vector>

namespace configtest {
namespace {

using vexar::CrispConfig;
using vexar::ItemConfig;
using vexar::ItemGroupConfig;

class ItemConfigsTest : public TableTest {
protected:
    // The mech table with the readers it needs, for the tables that look mechs up.
    void addVexarConfig() {
        // Call this after the tables are filed and before adding the reader that looks mechs up.
        // ItemConfig is among these readers, so a group test gets its item lookups from the same
        // call.
        add<vexar::ItemConfig>();
        add<vexar::SkillConfig>();
        add<vexar::AdvanceidConfig>();
        add<vexar::AdvancePlanConfig>();
        add<vexar::VexarConfig>();
    }

    // Starts from a reset so that it can be called repeatedly in one test, with one item on file
    // each time. The name goes into the XML unescaped, so it must not contain a quote, an
    // ampersand or an opening angle bracket.
    std::shared_ptr<vexar::ItemBaseVO> itemNamed(const std::string& name) {
        reset();
        table("itemconf", "<items><item id=\"3001\" name=\"" + name + "\"/></items>");
        return add<ItemConfig>()->getItemByID(3001);
    }
};

TEST_F(ItemConfigsTest, ReadsAnItemWithItsIcon) {
    // The icon's location lives in a table of its own and is matched by item id. Its backslashes
    // come out as forward slashes, while a backslash in the tips of the item table becomes a line
    // break.
    table("itemresconf", R"(<items><item id="3001" url="res\item\big\item3001.png"/></items>)");
    table("itemconf", R"(<items>
        <item id="3001" icon="stone" param="10" param2="1" sell="50" name="强化石" brief="材料" tips="用于进阶\不可出售"
              type="1" quality="2"/>
    </items>)");
    const auto item = add<ItemConfig>()->getItemByID(3001);

    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->id, 3001);
    EXPECT_EQ(item->icon, "stone");
    EXPECT_EQ(item->param, 10);
    EXPECT_EQ(item->param2, 1);
    EXPECT_EQ(item->sell, 50);
    EXPECT_EQ(item->name, "强化石");
    EXPECT_EQ(item->brief, "材料");
    EXPECT_EQ(item->tips, "用于进阶\n不可出售");
    // The row has no level attribute. The level is taken from the name, and this name has no
    // digits, so it stays 0.
    EXPECT_EQ(item->level, 0);
    EXPECT_EQ(item->type, 1);
    EXPECT_EQ(item->quality, 2);
    EXPECT_EQ(item->url, url("res/item/big/item3001.png"));
    EXPECT_EQ(item->crisp, nullptr);
    // Both tables are given back once read, the icons before the items.
    EXPECT_EQ(source().released(), (std::vector<std::string>{"itemresconf", "itemconf"}));
}

TEST_F(ItemConfigsTest, AnItemWithoutIconRowHasNoLocation) {
    // The icon row belongs to item 3002, so item 3001 is still found but its location is the empty
    // string.
    table("itemresconf", R"(<items><item id="3002" url="res/item/item3002.png"/></items>)");
    table("itemconf", R"(<items><item id="3001"/></items>)");
    EXPECT_EQ(add<ItemConfig>()->getItemByID(3001)->url, "");
}

TEST_F(ItemConfigsTest, TakesTheLevelFromTheFirstNumberInTheName) {
    // The first run of digits counts and later ones are ignored: "Stone 12-3" gives 12, not 123 or
    // 3. Leading zeros are dropped and the number is read as decimal, so "x0042y9" gives 42. A
    // name without digits, or an empty one, gives 0.
    const std::vector<std::pair<std::string, std::int32_t>> cases = {
        {"Stone 12-3", 12}, {"强化石", 0}, {"Lv7", 7}, {"x0042y9", 42}, {"", 0}};
    for (const auto& [name, level] : cases) {
        EXPECT_EQ(itemNamed(name)->level, level) << name;
    }
}

TEST_F(ItemConfigsTest, TakesTheLevelFromTheNameOfTheLanguage) {
    setLanguage("en");
    // The two names carry different numbers, 5 and 8, so the level shows which of them was parsed.
    table("itemconf",
          R"(<items><item id="3001" name="石头5" enName="Stone 8" enBrief="b" enTips="a\b"/></items>)");
    const auto item = add<ItemConfig>()->getItemByID(3001);

    EXPECT_EQ(item->name, "Stone 8");
    EXPECT_EQ(item->level, 8);
    EXPECT_EQ(item->brief, "b");
    EXPECT_EQ(item->tips, "a\nb");
}

TEST_F(ItemConfigsTest, WithoutTheItemFileNoItemIsKnownAndTheIconsAreStillReleased) {
    table("itemresconf", R"(<items><item id="3001" url="res/item/item3001.png"/></items>)");
    const auto items = add<ItemConfig>();

    EXPECT_EQ(items->getItemByID(3001), nullptr);
    // A table that was not there is not released; the icon table was read and is released even
    // though no item used it.
    EXPECT_EQ(source().released(), std::vector<std::string>{"itemresconf"});
}

TEST_F(ItemConfigsTest, SplitsAGroupIntoMechsAndItemsWithTheirLevels) {
    // Item 1000 and mech 999 sit on the two sides of the bound that splits a group: ids up to 999
    // are mechs, and 1000 is already an item. The honour shop draws its line elsewhere and takes
    // 1000 as a mech.
    table("itemconf", R"(<items><item id="3001" name="石"/><item id="1000" name="千"/></items>)");
    table("vexarconf",
          R"(<vexars><vexar id="101" name="铁卫" quality="3"/><vexar id="999" name="末"/></vexars>)");
    table("groupconf", R"(<groups>
        <group id="4001" txt="套装" enTxt="Set">
            <item id="101" param="10"/>
            <item id="3001" param="5"/>
            <item id="999" param="1"/>
            <item id="1000" param="2"/>
            <item id="998" param="3"/>
            <item id="3999" param="4"/>
        </group>
    </groups>)");
    // The language is set before any reader is added. The group's text still comes from txt, so
    // its enTxt value goes unused even in English.
    setLanguage("en");
    addVexarConfig();
    const auto group = add<ItemGroupConfig>()->getGroupByID(4001);

    ASSERT_NE(group, nullptr);
    EXPECT_EQ(group->txt, "套装");
    // The six members alternate between the kinds, and both lists keep file order: mechs 101, 999,
    // 998 and items 3001, 1000, 3999. The param of a member becomes its level, so mech 101 has
    // level 10.
    ASSERT_EQ(group->vexarVec().size(), 3u);
    EXPECT_EQ(group->vexarVec()[0]->id, 101u);
    EXPECT_EQ(group->vexarVec()[0]->quality, 3u);
    EXPECT_EQ(group->vexarVec()[0]->level, 10);
    EXPECT_EQ(group->vexarVec()[1]->id, 999u);
    EXPECT_EQ(group->vexarVec()[1]->level, 1);
    // A mech the table lacks still takes its place, with only the level.
    EXPECT_EQ(group->vexarVec()[2]->id, 0u);
    EXPECT_EQ(group->vexarVec()[2]->level, 3);
    ASSERT_EQ(group->itemVec().size(), 3u);
    EXPECT_EQ(group->itemVec()[0]->id, 3001);
    EXPECT_EQ(group->itemVec()[0]->level, 5);
    EXPECT_EQ(group->itemVec()[1]->id, 1000);
    EXPECT_EQ(group->itemVec()[1]->level, 2);
    // Item 3999 is in no table, so like the mech above it keeps its place with id 0 and the level
    // 4 from its param.
    EXPECT_EQ(group->itemVec()[2]->id, 0);
    EXPECT_EQ(group->itemVec()[2]->level, 4);
    // Made once: whoever holds an entry holds the group's own record.
    EXPECT_EQ(group->vexarVec()[0], group->vexarVec()[0]);
    EXPECT_EQ(group->itemVec()[0], group->itemVec()[0]);
    EXPECT_EQ(add<ItemGroupConfig>()->getGroupByID(1), nullptr);
}

TEST_F(ItemConfigsTest, ReadsAFragmentWithItsMech) {
    // Mech 101 is the one mech on file. Fragment 6999 points at mech 999 and must still load, with
    // a null mech, so code that uses a fragment's mech has to allow for null.
    table("vexarconf", R"(<vexars><vexar id="101" name="铁卫"/></vexars>)");
    table("crispconf", R"(<crisps>
        <crisp id="6101" toVexarId="101" name="铁卫碎片" quality="3" needNum="30"/>
        <crisp id="6999" toVexarId="999" name="未知" quality="1" needNum="10"/>
    </crisps>)");
    addVexarConfig();
    const auto crisps = add<CrispConfig>();

    const auto fragment = crisps->getCrispByID(6101);
    ASSERT_NE(fragment, nullptr);
    EXPECT_EQ(fragment->id, 6101u);
    ASSERT_NE(fragment->vexar, nullptr);
    EXPECT_EQ(fragment->vexar->id, 101u);
    EXPECT_EQ(fragment->name, "铁卫碎片");
    EXPECT_EQ(fragment->quality, 3);
    EXPECT_EQ(fragment->needNum, 30);
    EXPECT_EQ(fragment->count, 0);
    EXPECT_EQ(crisps->getCrispByID(6999)->vexar, nullptr);
    // Fragments are looked up by their own id; the id of the mech they belong to finds nothing.
    EXPECT_EQ(crisps->getCrispByID(101), nullptr);
}

TEST_F(ItemConfigsTest, StoreReviewNamesFragmentsByTheirMechNumberInEveryBuild) {
    for (const char* language : {"cn_s", "cn_t", "en", "de", "es"}) {
        reset();
        setLanguage(language);
        setReview(true);
        // The row names no mech, so the number in the expected name comes from the fragment's own
        // id: 6105 gives 105. Both name attributes are filled in to show that neither is used
        // while the review setting is on, whatever the language.
        table("crispconf", R"(<crisps><crisp id="6105" name="铁卫碎片" enName="Fragment"/></crisps>)");
        addVexarConfig();
        EXPECT_EQ(add<CrispConfig>()->getCrispByID(6105)->name, "碎片105") << language;
    }
}

} // namespace
} // namespace configtest
