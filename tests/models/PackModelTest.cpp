// The bag: items and fragments kept apart, fragment records linked, the single-stack update,
// the summed lookup and the two sort orders.
#include "models/PackModel.h"

#include "configs/AdvancePlanConfig.h"
#include "configs/AdvanceidConfig.h"
#include "configs/CrispConfig.h"
#include "configs/ItemConfig.h"
#include "configs/SkillConfig.h"
#include "configs/TableTest.h"
#include "configs/VexarConfig.h"
#include "models/vo/CrispVO.h"
#include "models/vo/ItemVO.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>
#include <memory>

namespace vexar {
namespace {

using ItemList = PackModel::ItemList;

// The database id identifies one stack, while the id names the kind of item, so several stacks may
// share an id. No name is set, which lets a test tell a record of the table from a stack.
std::shared_ptr<ItemVO> stack(std::uint32_t dbid, std::int32_t id, std::int32_t type, std::int32_t count,
                              std::int32_t quality = 1) {
    auto record = std::make_shared<ItemVO>();
    record->dbID = dbid;
    record->id = id;
    record->type = type;
    record->count = count;
    record->quality = quality;
    return record;
}

// The tables are kept small on purpose of the lookups: 3512 is the one known item, 6001 and 6194
// the known fragments. Ids such as 3999 and 6002 are therefore cases of a missing row.
class PackModelTest : public configtest::TableTest {
protected:
    PackModelTest() {
        table("itemconf", R"(<items><item id="3512" name="Gear 12" type="1" quality="3"/></items>)");
        table("crispconf",
              R"(<crisps><crisp id="6001" needNum="30"/><crisp id="6194" needNum="1"/></crisps>)");
        add<ItemConfig>();
        add<SkillConfig>();
        add<AdvanceidConfig>();
        add<AdvancePlanConfig>();
        add<VexarConfig>();
        add<CrispConfig>();
        container().addBean(platform::BeanAddition::of(bag));
    }

    std::shared_ptr<PackModel> bag = std::make_shared<PackModel>();
};

// Before the first addition the item list is null, while the fragment and talent lists are merely
// empty, so callers of getPackItem must check the pointer.
TEST_F(PackModelTest, TheItemListExistsFromTheFirstAdditionOn) {
    EXPECT_EQ(bag->getPackItem(), nullptr);
    EXPECT_TRUE(bag->fragments().empty());
    EXPECT_TRUE(bag->getTalentItem().empty());
    EXPECT_EQ(bag->getItemByID(3512), nullptr);
    // A null item adds nothing but still creates the list.
    bag->addItem(nullptr);
    ASSERT_NE(bag->getPackItem(), nullptr);
    EXPECT_TRUE(bag->getPackItem()->empty());
}

// The type alone decides the list: TYPE_CRISP goes to the fragments, all else here to the items. A
// talent stays among the items and is also found by getTalentItem.
TEST_F(PackModelTest, FragmentsAndItemsStayApart) {
    const auto gear = stack(1, 3512, 1, 4);
    const auto talent = stack(2, 3700, PackModel::TYPE_TALENT, 1);
    const auto crisp = stack(3, 6001, PackModel::TYPE_CRISP, 12);
    bag->addItem(gear);
    bag->addItem(crisp);
    bag->addItem(talent);
    EXPECT_EQ(*bag->getPackItem(), (ItemList{gear, talent}));
    EXPECT_EQ(bag->fragments(), ItemList{crisp});
    EXPECT_EQ(bag->getTalentItem(), ItemList{talent});
    EXPECT_EQ(bag->getPackNoPartItem(), (ItemList{gear, talent}));
    ASSERT_TRUE(crisp->crisp);
    // The 30 comes from the table row linked by addItem; the stack's own count of 12 is a separate
    // number.
    EXPECT_EQ(crisp->crisp->needNum, 30);
}

TEST_F(PackModelTest, GeneralFragmentsGetNoRecordAndSortFirst) {
    const auto mechFragment = stack(1, 6001, PackModel::TYPE_CRISP, 3);
    const auto general = stack(2, 6194, PackModel::TYPE_CRISP, 1);
    const auto other = stack(3, 6002, PackModel::TYPE_CRISP, 1);
    bag->addItem(mechFragment);
    bag->addItem(other);
    bag->addItem(general);
    EXPECT_EQ(general->crisp, nullptr) << "the fragment table has 6194, but a general fragment stays plain";
    EXPECT_EQ(other->crisp, nullptr) << "not in the fragment table";
    // A null item with the sort flag sorts what is there without adding anything. The general
    // fragment moves to the front, and the other two keep the order in which they came.
    bag->addItem(nullptr, true);
    EXPECT_EQ(bag->fragments(), (ItemList{general, mechFragment, other}));
}

TEST_F(PackModelTest, ItemsSortByQualityKeepingTheOrderOfEqualOnes) {
    const auto a = stack(1, 3001, 1, 1, 2);
    const auto b = stack(2, 3002, 1, 1, 5);
    const auto c = stack(3, 3003, 1, 1, 2);
    bag->addItem(a);
    bag->addItem(b);
    // The flag on the last addition sorts the whole list: quality 5 comes first, then the two of
    // quality 2 in their order of arrival.
    bag->addItem(c, true);
    EXPECT_EQ(*bag->getPackItem(), (ItemList{b, a, c}));
}

// The two item stacks give 4 + 6 = 10, and the 100 of the fragment with the same id stays out. The
// total is carried by a separate record, so the held stacks keep their own counts.
TEST_F(PackModelTest, TheCountOfAnItemIsTheSumOfItsStacks) {
    bag->addItem(stack(1, 3512, 1, 4));
    bag->addItem(stack(2, 3512, 1, 6));
    bag->addItem(stack(3, 3512, PackModel::TYPE_CRISP, 100));
    const auto total = bag->getItemByID(3512);
    ASSERT_TRUE(total);
    EXPECT_EQ(total->count, 10) << "fragments are not counted";
    EXPECT_EQ(total->name, "Gear 12") << "a new record of the configuration";
    EXPECT_EQ(bag->getItemByID(3999), nullptr);
    bag->addItem(stack(4, 3999, 1, 0));
    EXPECT_EQ(bag->getItemByID(3999), nullptr) << "a count of 0 is nothing";
    bag->addItem(stack(5, 3999, 1, 2));
    ASSERT_TRUE(bag->getItemByID(3999)) << "an item the table lacks is described by its stack";
    EXPECT_EQ(bag->getItemByID(3999)->id, 3999);
}

// An update finds its stack by database id. A known stack takes the new count or, at 0, is
// removed; an unknown one is added.
TEST_F(PackModelTest, AnUpdateRecountsRemovesOrAddsByDatabaseId) {
    const auto gear = stack(1, 3512, 1, 4, 1);
    const auto crisp = stack(2, 6001, PackModel::TYPE_CRISP, 12);
    bag->addItem(gear);
    bag->addItem(crisp);

    bag->updateItem(stack(1, 3512, 1, 9));
    EXPECT_EQ(gear->count, 9) << "the held stack is recounted";
    bag->updateItem(stack(2, 6001, PackModel::TYPE_CRISP, 0));
    EXPECT_TRUE(bag->fragments().empty());

    // The count of 0 does not keep an unknown stack out, since removal applies to held stacks
    // only. Quality 4 puts it before the gear of quality 1, although no sort flag was passed.
    const auto better = stack(3, 3600, 1, 0, 4);
    bag->updateItem(better);
    EXPECT_EQ(*bag->getPackItem(), (ItemList{better, gear})) << "added as sent, and both lists sorted";
    bag->updateItem(stack(1, 3512, 1, 0));
    EXPECT_EQ(*bag->getPackItem(), ItemList{better});

    testsupport::LogCapture log;
    bag->updateItem(nullptr);
    EXPECT_TRUE(log.contains(platform::LogLevel::Warning, "without a stack"));
}

// All three stacks share database id 7. The items are searched before the fragments and the last
// match wins, so just one of the three counts changes, from 2 to 50.
TEST_F(PackModelTest, AnUpdateChangesTheLastStackOfTheIdAndLooksAtItemsFirst) {
    const auto first = stack(7, 3512, 1, 1);
    const auto last = stack(7, 3512, 1, 2);
    const auto crisp = stack(7, 6001, PackModel::TYPE_CRISP, 3);
    bag->addItem(first);
    bag->addItem(last);
    bag->addItem(crisp);
    bag->updateItem(stack(7, 3512, 1, 50));
    EXPECT_EQ(first->count, 1);
    EXPECT_EQ(last->count, 50);
    EXPECT_EQ(crisp->count, 3);
}

// The update takes the same path as an addition: the fragment gets its table record, and the item
// list comes into being although no item was added.
TEST_F(PackModelTest, AnUpdateBeforeTheFirstAdditionStartsTheBag) {
    const auto crisp = stack(2, 6001, PackModel::TYPE_CRISP, 5);
    bag->updateItem(crisp);
    EXPECT_EQ(bag->fragments(), ItemList{crisp});
    ASSERT_TRUE(crisp->crisp);
    ASSERT_NE(bag->getPackItem(), nullptr);
}

TEST_F(PackModelTest, ClearingEmptiesBothLists) {
    bag->addItem(stack(1, 3512, 1, 4));
    bag->addItem(stack(2, 6001, PackModel::TYPE_CRISP, 12));
    bag->clearPack();
    // After clearing, the item list is empty but not null, unlike in a bag that was never filled.
    ASSERT_NE(bag->getPackItem(), nullptr);
    EXPECT_TRUE(bag->getPackItem()->empty());
    EXPECT_TRUE(bag->fragments().empty());
}

} // namespace
} // namespace vexar
