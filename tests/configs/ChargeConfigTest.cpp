// The charge table: positions counted from 0 with their costs, charge kinds with their levels in
// file order and their names in the client's language, and the material energies.
#include "TableTest.h"
#include "configs/ChargeConfig.h"
#include "models/vo/ChargePosVO.h"
#include "models/vo/ChargeQualityBaseVO.h"

#include <gtest/gtest.h>
#include <string>
#include <utility>
#include <vector>

namespace configtest {
namespace {

using vexar::ChargeConfig;
using Costs = std::vector<std::pair<std::int32_t, std::int32_t>>;

// The rows hold the edge cases: positions 3 to 7 are absent, the cost texts include malformed
// pieces, the levels run 1, 9, 3, and one param is no number.
constexpr std::string_view kCharges = R"(<charges>
  <pos>
    <index pos="1" advanceLevel="1" costItem="3001,2|8001,5000"/>
    <index pos="2" advanceLevel="2" costItem="3001|8000,20|1,2,3"/>
    <index pos="8" advanceLevel="5" costItem=""/>
  </pos>
  <charge>
    <chargeLevel id="7" effectType="101" maxLevel="3" quality="2" efectName="攻击" twEffectName="攻擊"
                 enEffectName="Attack" geEffectName="Angriff" esEffectName="Ataque">
      <level level="1" levelUpEnergy="100" param="10"/>
      <level level="9" levelUpEnergy="200" param="20.5"/>
      <level level="3" levelUpEnergy="0" param="x"/>
    </chargeLevel>
  </charge>
  <vexar2Energy><materialVexar vexarId="104" offerEnergy="50"/></vexar2Energy>
  <crisp2Energy><materialCrisp itemId="6101" offerEnergy="5"/></crisp2Energy>
</charges>)";

class ChargeConfigTest : public TableTest {
protected:
    // The table is put anew on each call, so a test can reset the fixture and load again.
    std::shared_ptr<ChargeConfig> load() {
        table(ChargeConfig::LOADER, kCharges);
        return add<ChargeConfig>();
    }
};

TEST_F(ChargeConfigTest, PositionsCountFromZeroAndKeepOnlyWellFormedCosts) {
    const auto charges = load();

    // The file counts positions from 1 and the lookup from 0, so pos="1" is found under 0 and
    // pos="8" under 7.
    const auto first = charges->getChargePosByPos(0);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->advanceLevel, 1);
    EXPECT_EQ(first->costItem, (Costs{{3001, 2}, {8001, 5000}})) << "a bag item, then silver, in file order";
    const auto second = charges->getChargePosByPos(1);
    ASSERT_NE(second, nullptr);
    // Of "3001|8000,20|1,2,3" just the middle piece remains. This is stricter than the reward
    // texts of the gift codes, where a piece without a count is kept with 0.
    EXPECT_EQ(second->costItem, (Costs{{8000, 20}})) << "a piece without a comma or with two is skipped";
    const auto last = charges->getChargePosByPos(7);
    ASSERT_NE(last, nullptr);
    EXPECT_TRUE(last->costItem.empty());
    // These two ids catch a lookup that forgets the shift: the file does have rows with pos 2 and
    // pos 8, but 2 means pos 3 here and 8 means pos 9.
    EXPECT_EQ(charges->getChargePosByPos(2), nullptr);
    EXPECT_EQ(charges->getChargePosByPos(8), nullptr);
}

TEST_F(ChargeConfigTest, AKindKeepsItsLevelsInFileOrder) {
    const auto kind = load()->getChargeByID(7);

    ASSERT_NE(kind, nullptr);
    EXPECT_EQ(kind->effectType, 101);
    EXPECT_EQ(kind->maxLevel, 3);
    EXPECT_EQ(kind->quality, 2);
    // The assertion guards the indexing below. Level n is found at index n - 1, so sorting by the
    // level attribute would be wrong: it would move the row marked 3 to index 1 and the row marked
    // 9 to index 2.
    ASSERT_EQ(kind->vecLevel->size(), 3u);
    EXPECT_EQ((*kind->vecLevel)[1].level, 9) << "the second row is level 2 whatever it says";
    EXPECT_DOUBLE_EQ((*kind->vecLevel)[1].param, 20.5);
    EXPECT_EQ((*kind->vecLevel)[1].levelUpEnergy, 200);
    EXPECT_DOUBLE_EQ((*kind->vecLevel)[2].param, 0) << "a param that is no number reads as 0";
}

TEST_F(ChargeConfigTest, TheKindsNameIsTheClientLanguages) {
    // The plain attribute is spelled efectName but the others end in EffectName, so putting a
    // language prefix before the plain name would not find them. German has the prefix ge, and fr,
    // which has no attribute, gets the plain one.
    const struct {
        const char* language;
        const char* name;
    } cases[] = {{"cn_s", "攻击"}, {"cn_t", "攻擊"}, {"en", "Attack"}, {"de", "Angriff"}, {"es", "Ataque"}, {"fr", "攻击"}};
    for (const auto& c : cases) {
        // A reader reads its table once, so each language needs a fresh fixture, with the language
        // set before load().
        reset();
        setLanguage(c.language);
        const auto kind = load()->getChargeByID(7);
        ASSERT_NE(kind, nullptr) << c.language;
        EXPECT_EQ(kind->efectName, c.name) << c.language;
    }
}

TEST_F(ChargeConfigTest, MaterialEnergiesAreZeroWithoutARow) {
    const auto charges = load();

    EXPECT_EQ(charges->getVexarEnergyByVexar(104), 50);
    // A missing row and a row that offers 0 look the same to the caller. An unknown charge kind is
    // different: it gives null.
    EXPECT_EQ(charges->getVexarEnergyByVexar(101), 0);
    EXPECT_EQ(charges->getItemEnergyByID(6101), 5);
    EXPECT_EQ(charges->getItemEnergyByID(6102), 0);
    EXPECT_EQ(charges->getChargeByID(8), nullptr);
}

} // namespace
} // namespace configtest
