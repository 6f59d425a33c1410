// The combo tab: which fates of the shown mech light up for the troops, pilot and equipment the
// player has, the rows' texts, and at most six rows in the window.
#include "RurudClient.h"

#include "global/GlobalString.h"
#include "models/vo/EquipBaseVO.h"
#include "models/vo/EquipVO.h"
#include "models/vo/ExAttrVO.h"
#include "models/vo/FateVO.h"
#include "models/vo/PilotVO.h"
#include "uis/rurud/TabGroup.h"

namespace mechtest {
namespace {

using vexar::FateVO;
using vexar::GlobalString;
using vexar::PlayerVO;
using vexar::TabGroup;
using vexar::VexarVO;
using vexar::VexarWithPilotVO;

// Builds a bare record with just the ids and a name, without configuration data. It serves both as
// a mech the player holds and, with dbid 0, as a configuration listed in a fate.
std::shared_ptr<VexarVO> mechOf(std::uint32_t dbid, std::uint32_t id) {
    auto mech = std::make_shared<VexarVO>();
    mech->dbID = dbid;
    mech->id = id;
    mech->name = "Mech " + std::to_string(id);
    return mech;
}

// The fate has no attribute or value yet. That is enough for isLit, but the tests of the row texts
// have to add them.
std::shared_ptr<FateVO> mechsFate(std::initializer_list<std::uint32_t> ids) {
    auto fate = std::make_shared<FateVO>();
    fate->type = FateVO::TYPE_VEXARS;
    for (const std::uint32_t id : ids) {
        fate->vecVexar.push_back(mechOf(0, id));
    }
    return fate;
}

// The player's mechs of configurations 1 to 4 (dbid = 10 x id; 41 is a second of configuration 4),
// each placed where a test puts it.
class FateLightTest : public testing::Test {
protected:
    FateLightTest() {
        for (const auto& [dbid, id] : {std::pair{10u, 1u}, {20u, 2u}, {30u, 3u}, {40u, 4u}, {41u, 4u}}) {
            player.vexarVec.push_back(mechOf(dbid, id));
        }
    }
    // The mech must already be held, as the slot points to the player's own record. The slot's
    // dbid is shifted by 100, so mech 10 gets slot 110 and the two kinds of id never coincide. The
    // slot is added to the player's pairs first and then placed in its troop.
    void place(std::uint32_t dbid, std::int32_t troop, std::int32_t pos) {
        auto slot = std::make_shared<VexarWithPilotVO>();
        slot->dbID = 100 + dbid;
        slot->vexar = player.getVexarByDBID(dbid);
        slot->vexarDBID = dbid;
        slot->troopID = troop;
        slot->pos = pos;
        player.vexarWithPilotVec.push_back(slot);
        player.placeInTroop(slot);
    }
    // Every fate is judged for mech 10, of configuration 1, so that mech needs a place of its own
    // before a mech fate can light.
    bool lit(const FateVO& fate) const { return TabGroup::isLit(fate, player, *player.getVexarByDBID(10)); }

    PlayerVO player;
};

TEST_F(FateLightTest, ThreeListedMechsLightWhenTheOtherTwoStandInEitherTroop) {
    const auto fate = mechsFate({1, 2, 3});
    // The partners are split over the two troops, which shows that both are counted together. They
    // are placed before the mech itself, so the first check fails only for want of mech 10.
    place(20, VexarWithPilotVO::MAIN_TROOP, 1);
    place(30, VexarWithPilotVO::HELP_TROOP, 2);
    EXPECT_FALSE(lit(*fate)) << "the mech itself stands in no troop";
    place(10, VexarWithPilotVO::HELP_TROOP, 1);
    EXPECT_TRUE(lit(*fate));
}

TEST_F(FateLightTest, APartnerInTheHelpTroopOnlyIsEnough) {
    const auto fate = mechsFate({1, 2});
    place(10, VexarWithPilotVO::MAIN_TROOP, 5);
    EXPECT_FALSE(lit(*fate));
    place(20, VexarWithPilotVO::HELP_TROOP, 3);
    EXPECT_TRUE(lit(*fate));
}

TEST_F(FateLightTest, APartnerFieldedTwiceCountsTwice) {
    // The fate names two partners, configurations 3 and 4, but no mech 30 is placed. The check
    // counts fielded mechs whose configuration is listed, not distinct configurations: mech 40
    // gives one of two, and mech 41 makes it two.
    const auto fate = mechsFate({1, 3, 4});
    place(10, VexarWithPilotVO::MAIN_TROOP, 1);
    place(40, VexarWithPilotVO::MAIN_TROOP, 2);
    EXPECT_FALSE(lit(*fate));
    place(41, VexarWithPilotVO::HELP_TROOP, 1);
    EXPECT_TRUE(lit(*fate)) << "two mechs of configuration 4 fill both places";
}

TEST_F(FateLightTest, APilotFateLightsForThePairsPilotAndAnEquipmentFateForAWornPiece) {
    auto pilotFate = std::make_shared<FateVO>();
    pilotFate->type = FateVO::TYPE_PILOT_OR_EQUIP;
    pilotFate->pilot = std::make_shared<vexar::PilotBaseVO>();
    pilotFate->pilot->id = 1001;
    EXPECT_FALSE(lit(*pilotFate));
    // The pair stands in no troop, yet the fate lights once the pilot sits in it. A pilot fate
    // depends on the pairing only, unlike a mech fate, which needs the troops.
    place(10, VexarWithPilotVO::NO_TROOP, 0);
    auto pilot = std::make_shared<vexar::PilotVO>();
    pilot->id = 1001;
    // The pair just added by place is the last one, so back() reaches it.
    player.vexarWithPilotVec.back()->pilot = pilot;
    EXPECT_TRUE(lit(*pilotFate));

    auto equipFate = std::make_shared<FateVO>();
    equipFate->type = FateVO::TYPE_PILOT_OR_EQUIP;
    equipFate->equip = std::make_shared<vexar::EquipBaseVO>();
    equipFate->equip->id = 2001;
    EXPECT_FALSE(lit(*equipFate));
    auto piece = std::make_shared<vexar::EquipVO>();
    piece->id = 2001;
    // An equipment fate looks at the mech's own slots, so neither the pair nor the player's
    // equipment list is touched here.
    player.getVexarByDBID(10)->vecEquip[4] = piece;
    EXPECT_TRUE(lit(*equipFate));

    auto other = std::make_shared<FateVO>();
    // A type that is neither of the two known ones must stay dark.
    other->type = 3;
    EXPECT_FALSE(lit(*other));
}

TEST(FateRowText, ValuesAreNumbersOrHundredthsOfAPercent) {
    struct Case {
        std::int32_t percentOrNumber;
        std::int32_t param;
        const char* shown;
    };
    // Kind 2 shows the value as it is. The other kinds divide it by a hundred and drop trailing
    // zeros: 250 becomes 2.5%, 500 becomes 5% and 1250 becomes 12.5%. Kind 0 counts as a
    // percentage too.
    for (const Case& c : {Case{2, 120, "120"}, Case{1, 250, "2.5%"}, Case{1, 500, "5%"}, Case{0, 1250, "12.5%"}}) {
        FateVO fate;
        fate.exAttr = std::make_shared<vexar::ExAttrVO>();
        fate.exAttr->percentOrNumber = c.percentOrNumber;
        fate.param = c.param;
        EXPECT_EQ(TabGroup::valueText(fate), c.shown) << c.param;
    }
}

TEST(FateRowText, EachKindOfFateFillsItsOwnText) {
    const auto fate = mechsFate({1, 2, 3});
    fate->exAttr = std::make_shared<vexar::ExAttrVO>();
    fate->exAttr->name = "HP";
    fate->exAttr->percentOrNumber = 2;
    fate->param = 80;
    EXPECT_EQ(TabGroup::rowText(*fate),
              GlobalString::generateString(GlobalString::FATE_VEXAR, "Mech 1, Mech 2, Mech 3", "HP", "80"));

    // The same fate is used again with its three mechs still listed, which shows that the type
    // chooses the text and not whichever fields are filled.
    fate->type = FateVO::TYPE_PILOT_OR_EQUIP;
    fate->pilot = std::make_shared<vexar::PilotBaseVO>();
    fate->pilot->name = "Mira";
    EXPECT_EQ(TabGroup::rowText(*fate), GlobalString::generateString(GlobalString::FATE_PILOT, "Mira", "HP", "80"));
    // The pilot stays set, so this also tests precedence. The equipment text takes attribute and
    // value joined as one argument, HP+80, where the other two take them separately.
    fate->equip = std::make_shared<vexar::EquipBaseVO>();
    fate->equip->name = "Beam Sword";
    EXPECT_EQ(TabGroup::rowText(*fate), GlobalString::generateString(GlobalString::FATE_EQUIP, "Beam Sword", "HP+80"))
        << "with both, the equipment text";
}

class TabGroupTest : public RurudClient {};

TEST_F(TabGroupTest, TheTabShowsTheFirstSixFatesAndHidesTheRest) {
    own({{.dbid = 1, .id = 101}, {.dbid = 2, .id = 105}});
    auto& fates = *mechByDbid(1)->vecGroup;
    // The sample fates give way to eight that all light once both mechs are fielded, so a dark or
    // missing row can only come from the tab. This happens before the window opens, because the
    // rows are filled from the mech's list.
    fates.clear();
    for (int i = 0; i < 8; ++i) {
        fates.push_back(mechsFate({101, 105}));
    }
    field(1, VexarWithPilotVO::MAIN_TROOP, 1);
    field(2, VexarWithPilotVO::HELP_TROOP, 1);
    openDetail(1, vexar::RurudWnd::GROUP_PANE);
    const auto tab = findTab<TabGroup>();
    ASSERT_TRUE(tab);
    for (std::size_t row = 0; row < TabGroup::ROW_COUNT; ++row) {
        EXPECT_TRUE(tab->rowShown(row)) << row;
        EXPECT_TRUE(tab->rowLit(row)) << row;
    }

    // The same tab is kept and shown another mech, so its six rows must be hidden again and not
    // left over from the mech before.
    mechByDbid(2)->vecGroup->clear();
    openDetail(2);
    for (std::size_t row = 0; row < TabGroup::ROW_COUNT; ++row) {
        EXPECT_FALSE(tab->rowShown(row)) << "a mech without fates shows no row";
    }
}

} // namespace
} // namespace mechtest
