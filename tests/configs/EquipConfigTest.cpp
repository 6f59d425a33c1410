/*
 * Checks how equipment rows become pieces that are found by kind and id, and how a piece's extra
 * attributes get their names from the table of attribute kinds. A test puts the tables it needs as
 * XML text and then calls load(), which adds ExAttrConfig before EquipConfig so that the kinds are
 * there when the pieces are read. A table that is not put leaves its kind empty, so most tests put
 * one or two. Tests that loop over cases reset the fixture in each round, because a reader loads
 * its table once.
 */
#include "configs/EquipConfig.h"

#include "TableTest.h"
#include "configs/ExAttrConfig.h"
#include "enums/EnumEquip.h"
#include "models/vo/EquipBaseVO.h"
#include "models/vo/ExAttrBaseVO.h"
#include "models/vo/ExAttrVO.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

namespace configtest {
namespace {

using vexar::EnumEquip;
using vexar::EquipConfig;
using vexar::ExAttrConfig;

// Just the types 1 and 4 have rows. Any other type, such as 105 below, stands for an unknown kind.
constexpr std::string_view kExAttrs = R"(<attrs>
    <attr type="1" name="攻击" enName="Attack" percentOrNumber="1"/>
    <attr type="4" name="生命" enName="HP" percentOrNumber="2"/>
</attrs>)";

// The text goes into the XML without escaping, so it must hold no quotes or angle brackets.
std::string weaponTable(const std::string& exAttr) {
    return R"(<weapons><weapon id="2001" name="剑" exAttr=")" + exAttr + R"("/></weapons>)";
}

class EquipConfigTest : public TableTest {
protected:
    std::shared_ptr<EquipConfig> load() {
        // This is added even when a test puts no exAttrconf. The reader is then empty, and looking
        // up a kind finds nothing.
        add<ExAttrConfig>();
        return add<EquipConfig>();
    }
};

TEST_F(EquipConfigTest, ReadsTheExtraAttributeKinds) {
    table("exAttrconf", kExAttrs);
    const auto kinds = add<ExAttrConfig>();

    const auto hp = kinds->getExAttrByType(4);
    ASSERT_NE(hp, nullptr);
    EXPECT_EQ(hp->type, 4);
    EXPECT_EQ(hp->name, "生命");
    EXPECT_EQ(hp->percentOrNumber, 2);
    EXPECT_EQ(kinds->getExAttrByType(2), nullptr);
}

TEST_F(EquipConfigTest, ReadsAWeapon) {
    table("weaponconf", R"(<weapons>
        <weapon id="2001" name="光束剑" enName="Beam Sword" quality="2" attackType="1" baseAtk="20" atkStrGrowth="3.5"
                exAttr="0" sellSilver="800"/>
    </weapons>)");
    const auto weapon = load()->getEquip(EnumEquip::WEAPON, 2001);

    ASSERT_NE(weapon, nullptr);
    EXPECT_EQ(weapon->id, 2001);
    EXPECT_EQ(weapon->name, "光束剑");
    EXPECT_EQ(weapon->type, EnumEquip::WEAPON);
    // The row has no picture attribute: the address is made from the id, so 2001 gives
    // equip2001.png.
    EXPECT_EQ(weapon->url, url("res/equip/equip2001.png"));
    EXPECT_EQ(weapon->quality, 2);
    EXPECT_EQ(weapon->attackType, 1);
    EXPECT_DOUBLE_EQ(weapon->baseAttr, 20);
    EXPECT_DOUBLE_EQ(weapon->attrStrGrowth, 3.5);
    // The text "0" means no extra attributes. The result is an empty list and not a null pointer,
    // so callers can loop over it directly.
    EXPECT_TRUE(weapon->exAttr->empty());
    EXPECT_EQ(weapon->sellSilver, 800);
}

TEST_F(EquipConfigTest, EachKindReadsItsOwnFileAndStatAttributes) {
    // Every row carries every kind's attributes; each kind must take only its own.
    const std::string all =
        R"(attackType="2" baseAtk="1" atkStrGrowth="1.5" nearDefBace="2" nearDefStrGrowth="2.5"
        farDefBace="3" farDefStrGrowth="3.5" basespeed="4" speedStrGrowth="4.5" baseHp="5" hpStrGrowth="5.5")";
    table("weaponconf", "<t><weapon id=\"1\" " + all + "/></t>");
    table("mechanearconf", "<t><mecha id=\"1\" " + all + "/></t>");
    table("mechafarconf", "<t><mecha id=\"1\" " + all + "/></t>");
    table("powerconf", "<t><power id=\"1\" " + all + "/></t>");
    table("energyconf", "<t><energy id=\"1\" " + all + "/></t>");
    const auto equips = load();

    // The loop relies on the kinds being consecutive numbers from WEAPON to ENERGY.
    for (std::int32_t kind = EnumEquip::WEAPON; kind <= EnumEquip::ENERGY; ++kind) {
        const auto piece = equips->getEquip(kind, 1);
        ASSERT_NE(piece, nullptr) << kind;
        EXPECT_EQ(piece->type, kind);
        // The stats are numbered to give away a mix-up: kind k must have base k + 1 and growth k +
        // 1.5. The weapon, kind 0, reads 1 and 1.5, and energy, kind 4, reads 5 and 5.5.
        EXPECT_DOUBLE_EQ(piece->baseAttr, kind + 1) << kind;
        EXPECT_DOUBLE_EQ(piece->attrStrGrowth, kind + 1.5) << kind;
        // The other rows carry attackType="2" too, but for them it must stay 0.
        EXPECT_EQ(piece->attackType, kind == EnumEquip::WEAPON ? 2 : 0) << kind;
    }
}

TEST_F(EquipConfigTest, FindsAPieceByKindOrByIdWeaponFirst) {
    table("weaponconf", R"(<t><weapon id="2001" name="weapon"/></t>)");
    table("energyconf", R"(<t><energy id="2001" name="energy"/><energy id="2401" name="core"/></t>)");
    const auto equips = load();

    EXPECT_EQ(equips->getEquip(EnumEquip::WEAPON, 2001)->name, "weapon");
    EXPECT_EQ(equips->getEquip(EnumEquip::ENERGY, 2001)->name, "energy");
    // Both files have a piece 2001, and without a kind the weapon wins. 2401 is in the energy file
    // alone, so the search has to go on through the later kinds.
    EXPECT_EQ(equips->getEquipByID(2001)->name, "weapon");
    EXPECT_EQ(equips->getEquipByID(2401)->name, "core");
    // With a kind given, the other kinds are not searched.
    EXPECT_EQ(equips->getEquip(EnumEquip::WEAPON, 2401), nullptr);
    EXPECT_EQ(equips->getEquipByID(2999), nullptr);
}

TEST_F(EquipConfigTest, NearAndFarArmourAreSeparateKindsWithOneRowElement) {
    // Both files name their rows mecha, so the file a row comes from decides its kind, not the
    // element.
    table("mechanearconf", R"(<t><mecha id="2101" name="near" nearDefBace="15"/></t>)");
    table("mechafarconf", R"(<t><mecha id="2201" name="far" farDefBace="14"/></t>)");
    const auto equips = load();

    EXPECT_EQ(equips->getEquip(EnumEquip::NEARMECHA, 2101)->name, "near");
    EXPECT_EQ(equips->getEquip(EnumEquip::FARMECHA, 2201)->name, "far");
    EXPECT_EQ(equips->getEquip(EnumEquip::NEARMECHA, 2201), nullptr);
    EXPECT_EQ(equips->getEquip(EnumEquip::FARMECHA, 2101), nullptr);
}

TEST_F(EquipConfigTest, AKindWithoutItsFileStaysEmptyWhileTheOthersLoad) {
    table("powerconf", R"(<t><power id="2301"/></t>)");
    const auto equips = load();

    EXPECT_NE(equips->getEquip(EnumEquip::POWER, 2301), nullptr);
    // The search by id has to pass through the kinds that have no file and end in null.
    EXPECT_EQ(equips->getEquipByID(2001), nullptr);
}

TEST_F(EquipConfigTest, AKindWithoutATableGivesNothing) {
    table("weaponconf", R"(<t><weapon id="2001"/></t>)");
    const auto equips = load();
    // The capture starts after load(), since loading warns about the tables that were not put. The
    // three warnings counted below are then one for each lookup.
    testsupport::LogCapture log;

    // Weapon 2001 exists, so the null comes from the kind and not from the id.
    for (const std::int32_t kind : {EnumEquip::ALL, -1, 99}) {
        EXPECT_EQ(equips->getEquip(kind, 2001), nullptr) << kind;
    }
    EXPECT_EQ(log.count(platform::LogLevel::Warning), 3u);
}

struct ExAttrCase {
    const char* text;
    // Type, amount and name of each extra attribute.
    std::vector<std::tuple<std::int32_t, std::int32_t, std::string>> expected;
};

TEST_F(EquipConfigTest, ReadsTheExtraAttributesOfAPiece) {
    // In the first case 105 has no kind row, so its type is 0 and its name empty while the amount
    // 30 is kept, and the bar at the end adds nothing. A type without an amount, as in "4", counts
    // as 0.
    const std::vector<ExAttrCase> cases = {
        {"1,500|105,30|", {{1, 500, "攻击"}, {0, 30, ""}}},
        {"4,200|1,100", {{4, 200, "生命"}, {1, 100, "攻击"}}},
        {"0", {}},
        {"", {}},
        {"1,5||4,3", {{1, 5, "攻击"}, {4, 3, "生命"}}},
        {"4", {{4, 0, "生命"}}},
    };
    for (const ExAttrCase& c : cases) {
        reset();
        table("exAttrconf", kExAttrs);
        table("weaponconf", weaponTable(c.text));
        const auto weapon = load()->getEquip(EnumEquip::WEAPON, 2001);
        ASSERT_NE(weapon, nullptr) << c.text;

        std::vector<std::tuple<std::int32_t, std::int32_t, std::string>> read;
        for (const auto& attribute : *weapon->exAttr) {
            read.emplace_back(attribute->type, attribute->param, attribute->name);
        }
        EXPECT_EQ(read, c.expected) << '"' << c.text << '"';
    }
}

TEST_F(EquipConfigTest, APieceWithoutTheAttributeHasNoExtraAttributes) {
    table("weaponconf", R"(<t><weapon id="2001"/></t>)");
    // A missing attribute acts like "0": the list is there and empty, so it can be dereferenced.
    EXPECT_TRUE(load()->getEquip(EnumEquip::WEAPON, 2001)->exAttr->empty());
}

TEST_F(EquipConfigTest, WithoutTheKindTableEveryExtraAttributeIsEmptyButKeepsItsAmount) {
    table("weaponconf", weaponTable("1,500"));
    const auto weapon = load()->getEquip(EnumEquip::WEAPON, 2001);

    ASSERT_EQ(weapon->exAttr->size(), 1u);
    // Type 1 is in the text but has no row to be found in, so it becomes 0, as 105 did above. The
    // entry itself stays in the list with its 500.
    EXPECT_EQ(weapon->exAttr->front()->type, 0);
    EXPECT_EQ(weapon->exAttr->front()->percentOrNumber, 0);
    EXPECT_EQ(weapon->exAttr->front()->param, 500);
}

TEST_F(EquipConfigTest, StoreReviewNamesPiecesGenericallyInTheChineseBuilds) {
    // In review the name is a general word followed by the id, in simplified characters for cn_s
    // and for the unknown xx, and in traditional ones for cn_t. English and German keep the names
    // of their table.
    const std::vector<std::pair<const char*, const char*>> cases = {
        {"cn_s", "装备2001"}, {"cn_t", "裝備2001"}, {"xx", "装备2001"}, {"en", "Sword"}, {"de", "Schwert"}};
    for (const auto& [language, name] : cases) {
        reset();
        setLanguage(language);
        // The language and the review flag are set before load(), the call that builds the pieces
        // with their names.
        setReview(true);
        table("weaponconf",
              R"(<t><weapon id="2001" name="剑" twName="劍" enName="Sword" geName="Schwert"/></t>)");
        EXPECT_EQ(load()->getEquip(EnumEquip::WEAPON, 2001)->name, name) << language;
    }
}

} // namespace
} // namespace configtest
