// The exchange table: each offer looked up in the table its id's range names, in file order, with
// its cost item and count; offers of ids that name nothing; the lookup by the offered thing's id;
// no table at all; and the sample table.
#include "TableTest.h"
#include "configs/ExchangeVexConfig.h"
#include "configs/ItemGroupConfig.h"
#include "configs/PilotConfig.h"
#include "models/vo/CrispVO.h"
#include "models/vo/EquipBaseVO.h"
#include "models/vo/ExchangeVexarVO.h"
#include "models/vo/ItemBaseVO.h"
#include "models/vo/ItemGroupVO.h"
#include "models/vo/PilotBaseVO.h"
#include "models/vo/VexarBaseVO.h"
#include "support/ContentFiles.h"
#include "support/LogCapture.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <set>
#include <string>
#include <variant>

namespace configtest {
namespace {

using vexar::ExchangeVexarVO;
using vexar::ExchangeVexConfig;

// The variant index of each kind of thing offered.
enum Kind : std::size_t { NOTHING, MECH, PILOT, EQUIP, ITEM, GROUP, FRAGMENT };

class ExchangeVexConfigTest : public TableTest {
protected:
    // The tables the exchange looks into, each with the things at the edges of its range.
    void putLookups() {
        // The ids mark the first and last of each range: mechs 1 to 1000, pilots to 2000,
        // equipment to 3000, items to 4000, groups to 6000, and fragments from 6001.
        table("vexarconf", R"(<vexars><vexar id="1" name="甲"/><vexar id="1000" name="乙"/></vexars>)");
        table("pilotconf", R"(<pilots><pilot pilotId="1001" name="艾伦"/><pilot pilotId="2000" name="末"/></pilots>)");
        table("weaponconf",
              R"(<weapons><weapon id="2001" name="剑" exAttr="0"/><weapon id="3000" name="炮" exAttr="0"/></weapons>)");
        // 3003 is no edge. It is the cost item that offer() uses unless told otherwise, so it must
        // have a row.
        table("itemconf", R"(<items><item id="3001" name="石"/><item id="4000" name="晶"/><item id="3003" name="芯片"/></items>)");
        table("groupconf", R"(<groups><group id="4001" txt="套装"/><group id="6000" txt="礼盒"/></groups>)");
        table("crispconf", R"(<crisps><crisp id="6001" toVexarId="1" name="甲碎片"/></crisps>)");
    }

    std::shared_ptr<ExchangeVexConfig> load() {
        // The readers that the exchange looks into are added before it, so that its lookups find
        // their rows.
        addStageReaders();
        add<vexar::ItemGroupConfig>();
        add<vexar::PilotConfig>();
        return add<ExchangeVexConfig>();
    }

    // Lookup tables and offers are put on each call, so this works again after a reset.
    std::shared_ptr<ExchangeVexConfig> loadOffers(const std::string& rows) {
        putLookups();
        table(ExchangeVexConfig::LOADER, "<items>" + rows + "</items>");
        return load();
    }

    // The defaults name an existing cost item, so a test that is about the offered id need not
    // give one.
    static std::string offer(std::int32_t id, std::int32_t costItem = 3003, std::int32_t count = 1) {
        return "<item id=\"" + std::to_string(id) + "\" costItemId=\"" + std::to_string(costItem) + "\" costNum=\"" +
               std::to_string(count) + "\"/>";
    }
};

TEST_F(ExchangeVexConfigTest, AnIdIsLookedUpInTheTableItsRangeNames) {
    struct Case {
        std::int32_t id;
        std::size_t kind;
        std::string name;
    };
    // An edge that is off by one shows up here: if 1000 went to the pilots, no pilot would have
    // that id, and the offer would hold nothing instead of the mech.
    const Case cases[] = {
        {1, MECH, "甲"},      {1000, MECH, "乙"},    {1001, PILOT, "艾伦"}, {2000, PILOT, "末"},
        {2001, EQUIP, "剑"},  {3000, EQUIP, "炮"},   {3001, ITEM, "石"},    {4000, ITEM, "晶"},
        {4001, GROUP, "套装"}, {6000, GROUP, "礼盒"}, {6001, FRAGMENT, "甲碎片"},
    };
    for (const auto& c : cases) {
        reset();
        const auto offers = loadOffers(offer(c.id))->vec();
        ASSERT_EQ(offers.size(), 1u) << c.id;
        // The index of the variant tells which table answered. The name below then proves that it
        // was the right row.
        EXPECT_EQ(offers[0]->item.index(), c.kind) << c.id;
        EXPECT_TRUE(offers[0]->hasItem()) << c.id;
        EXPECT_EQ(offers[0]->itemId(), c.id);
        EXPECT_EQ(offers[0]->itemName(), c.name) << c.id;
    }
}

TEST_F(ExchangeVexConfigTest, OffersKeepFileOrderWithTheirCostAndAnIdThatNamesNothingStillMakesAnOffer) {
    // The second offer names a mech without a row and the third a cost item without one. Neither
    // may drop its row or shift the others.
    const auto exchange = loadOffers(offer(1001, 3003, 25) + offer(999, 3001, 3) + offer(1, 77, 5));
    const auto& offers = exchange->vec();

    ASSERT_EQ(offers.size(), 3u);
    EXPECT_EQ(offers[0]->itemId(), 1001);
    ASSERT_NE(offers[0]->costItem, nullptr);
    EXPECT_EQ(offers[0]->costItem->id, 3003);
    EXPECT_EQ(offers[0]->costNum, 25);
    EXPECT_FALSE(offers[1]->hasItem()) << "no mech 999";
    EXPECT_EQ(offers[1]->item.index(), NOTHING);
    // An offer that holds nothing answers 0, not the 999 of its row, so the id from the file
    // cannot be asked from it.
    EXPECT_EQ(offers[1]->itemId(), 0);
    EXPECT_EQ(offers[1]->itemName(), "");
    EXPECT_EQ(offers[1]->costNum, 3);
    EXPECT_TRUE(offers[2]->hasItem());
    // The offered thing and the cost item fail independently, so hasItem() says nothing about
    // costItem, which needs its own null check.
    EXPECT_EQ(offers[2]->costItem, nullptr) << "no item 77";
}

TEST_F(ExchangeVexConfigTest, TheLookupByIdTakesTheFirstOfferOfAThingThatExists) {
    const auto exchange = loadOffers(offer(999) + offer(1000, 3003, 7) + offer(1000, 3003, 9));

    const auto found = exchange->getExchangeByVexarID(1000);
    ASSERT_NE(found, nullptr);
    // The first of two offers for 1000 wins, with 7 and not 9. Tables read by key do the opposite
    // and keep the later row.
    EXPECT_EQ(found->costNum, 7);
    EXPECT_EQ(exchange->getExchangeByVexarID(999), nullptr) << "the offer of a mech that does not exist";
    // The offer of 999 has an itemId() of 0, yet asking for 0 must not return it.
    EXPECT_EQ(exchange->getExchangeByVexarID(0), nullptr);
}

TEST_F(ExchangeVexConfigTest, AnOfferWithoutAReadableIdIsDroppedAndToldOnce) {
    putLookups();
    // Two good rows surround two bad ones, the first without an id and the second with an id that
    // is no number. An id that can be read but names nothing would still make an offer.
    table(ExchangeVexConfig::LOADER, "<items>" + offer(1001, 3003, 25) +
                                         R"(<item costItemId="3003" costNum="4"/><item id="x" costNum="5"/>)" +
                                         offer(1, 3001, 6) + "</items>");
    testsupport::LogCapture log;
    const auto& offers = load()->vec();

    ASSERT_EQ(offers.size(), 2u);
    // The costs 25 and 6 show that the rows on either side of the dropped ones were kept, in file
    // order.
    EXPECT_EQ(offers[0]->costNum, 25);
    EXPECT_EQ(offers[1]->costNum, 6);
    EXPECT_EQ(std::count_if(log.lines().begin(), log.lines().end(),
                            [](const auto& line) { return line.message.find("ExchangeVexConfig") != std::string::npos; }),
              1)
        << "the tables it looks into tell of their own";
    // One line covers both rows and shows each by its element. The row without an id is shown by
    // its costItemId instead.
    EXPECT_TRUE(log.contains(platform::LogLevel::Warning,
                             "ExchangeVexConfig: table \"exchangeconf\" dropped 2 rows without a readable "
                             "id (<item costItemId=\"3003\"> without id, <item id=\"x\"> whose id \"x\" is no "
                             "number)"));
}

TEST_F(ExchangeVexConfigTest, WithoutTheTableThereAreNoOffers) {
    putLookups();
    // The lookup tables are filled, so just the exchange table is missing. Mech 1 exists but is
    // not offered, and its lookup gives null.
    const auto exchange = load();

    EXPECT_TRUE(exchange->vec().empty());
    EXPECT_EQ(exchange->getExchangeByVexarID(1), nullptr);
}

TEST_F(ExchangeVexConfigTest, TheSampleTableFillsTwoPagesWithEveryKindItOffers) {
    for (const auto* loader : {"vexarconf", "pilotconf", "weaponconf", "mechanearconf", "mechafarconf", "itemconf",
                               "itemresconf", "groupconf", "crispconf", "skillconf", "advanceidconf",
                               "advanceplanconf", "exAttrconf", ExchangeVexConfig::LOADER}) {
        // The sample files go in as the bytes they hold, through putBytes, while table() takes XML
        // text.
        source().putBytes(loader, testsupport::readBytes(testsupport::generatedContentPath("config") /
                                                         (std::string(loader) + ".bin")));
    }
    const auto& offers = load()->vec();

    ASSERT_GT(offers.size(), 12u) << "more than one page of twelve";
    std::set<std::size_t> kinds;
    for (const auto& entry : offers) {
        // In the sample each offer must resolve fully. The empty offers and null cost items that
        // the reader allows would be errors in the data here.
        EXPECT_TRUE(entry->hasItem()) << "offer of " << entry->itemId();
        EXPECT_NE(entry->costItem, nullptr) << "offer of " << entry->itemId();
        EXPECT_GT(entry->costNum, 0) << "offer of " << entry->itemId();
        kinds.insert(entry->item.index());
    }
    // Comparing the whole set checks both ways: each of the six kinds is offered at least once,
    // and NOTHING does not occur.
    EXPECT_EQ(kinds, (std::set<std::size_t>{MECH, PILOT, EQUIP, ITEM, GROUP, FRAGMENT}));
}

} // namespace
} // namespace configtest
