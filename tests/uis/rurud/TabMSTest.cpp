// The stats tab of the mech detail window: the stats as the stat model gives them, the pilot, the
// equipment slots with their free-gear marks, and what its taps raise, checked by its mediator.
#include "RurudClient.h"

#include "enums/EnumEquip.h"
#include "global/GlobalString.h"
#include "mediators/rurud/TabMSMediator.h"
#include "models/vo/EquipVO.h"
#include "models/vo/PilotVO.h"
#include "uis/common/ShowAllEquipParam.h"
#include "uis/common/ShowAllPilotParam.h"
#include "uis/common/ViewPilotParam.h"
#include "uis/rurud/TabMS.h"

namespace mechtest {
namespace {

using vexar::EquipVO;
using vexar::GlobalString;
using vexar::TabMS;

TEST(TabMSRatingText, ARatingShowsWithThePercentageItGivesAtTheMechsLevel) {
    struct Case {
        std::int32_t level;
        double rating;
        const char* shown;
    };
    // The percentage depends on the level: a rating of 12 gives 12.0% at level 30 but 13.0% at
    // level 20, and 25 gives just 12.5% at level 60. One decimal is shown even for a rating of
    // zero.
    for (const Case& c : {Case{30, 12, "12(+12.0%)"}, Case{20, 12, "12(+13.0%)"}, Case{20, 0, "0(+0.0%)"},
                          Case{30, 0, "0(+0.0%)"}, Case{60, 25, "25(+12.5%)"}}) {
        vexar::VexarVO mech;
        mech.level = c.level;
        EXPECT_EQ(TabMS::ratingText(mech, c.rating), c.shown) << c.level << " " << c.rating;
    }
}

class TabMSTest : public RurudClient {
protected:
    std::shared_ptr<TabMS> tab() const { return findTab<TabMS>(); }
    std::string text(const std::string& name) const { return textAt(tab(), vexar::BaseWnd::getResName("spr_ms") + "." + name); }
    bool shown(const std::string& name) const { return shownAt(tab(), vexar::BaseWnd::getResName("spr_ms") + "." + name); }
    // Adds a free piece to the list of its kind and to the list of all pieces. Both hold the same
    // record, so a test that later sets its wearer changes it in both. The record's type is one
    // above the kind, which is the list index.
    std::shared_ptr<EquipVO> piece(std::uint32_t dbid, std::int32_t kind, std::int32_t attackType = 1) {
        auto record = std::make_shared<EquipVO>();
        record->dbID = dbid;
        record->id = 2000 + static_cast<std::int32_t>(dbid);
        record->name = "Piece " + std::to_string(dbid);
        record->type = kind + 1;
        record->attackType = attackType;
        player->equipVec[static_cast<std::size_t>(kind)].push_back(record);
        player->equipVec[vexar::EnumEquip::ALL].push_back(record);
        return record;
    }
    // For changes made while the window is open: the tab redraws and one frame runs before a test
    // reads the texts.
    void update() {
        tab()->update();
        client.runFrame();
    }
};

TEST_F(TabMSTest, AttackShowsOnTheSideOfTheMechsAttackType) {
    own({{.dbid = 1, .id = 101}, {.dbid = 2, .id = 102}});
    // The dashes below mean something only if the sample data has one melee and one ranged mech,
    // so that is checked first.
    ASSERT_EQ(mechByDbid(1)->attackType, 1);
    ASSERT_EQ(mechByDbid(2)->attackType, 2);
    openDetail(1);
    const auto melee = mechByDbid(1);
    EXPECT_EQ(text("txtmeleeatt"), std::to_string(static_cast<int>(melee->getAttack(player.get()))));
    EXPECT_EQ(text("txtrangeatt"), "--");
    EXPECT_EQ(text("txthp"), std::to_string(static_cast<int>(melee->getHp(player.get()))));
    EXPECT_EQ(text("txthit"), TabMS::ratingText(*melee, melee->getHit(player.get())));

    openDetail(2);
    EXPECT_EQ(text("txtmeleeatt"), "--");
    EXPECT_EQ(text("txtrangeatt"), std::to_string(static_cast<int>(mechByDbid(2)->getAttack(player.get()))));
}

TEST_F(TabMSTest, AnExperienceMechShowsNoPilotAndNoSlotTexts) {
    // Mech 104 is shown first and 101 second in the same window, so the fields hidden for the
    // first must come back for the second.
    own({{.dbid = 1, .id = 104}, {.dbid = 2, .id = 101}});
    openDetail(1);
    EXPECT_FALSE(shown("txtpilot"));
    for (int n = 1; n <= 5; ++n) {
        EXPECT_FALSE(shown("txtequip" + std::to_string(n))) << n;
    }
    EXPECT_EQ(mechByDbid(1)->skill, nullptr);
    EXPECT_FALSE(shown("txtskill")) << "a mech without a skill shows none";
    EXPECT_FALSE(shown("txtskilllv"));
    openDetail(2);
    EXPECT_TRUE(shown("txtskill"));
    // The skill is shown although it has no effect yet; its level field says so instead of giving
    // a number.
    EXPECT_EQ(text("txtskilllv"), GlobalString::NOT_ACTIVE);
    EXPECT_TRUE(shown("txtpilot"));
    EXPECT_EQ(text("txtpilot"), GlobalString::EQUIP_PILOT);
    EXPECT_EQ(text("txtequip2"), GlobalString::EQUIP_NEARMECHA);
}

TEST_F(TabMSTest, AnEmptySlotOffersGearOnlyForAFreePieceThatFits) {
    own({{.dbid = 1, .id = 101}});
    openDetail(1);
    EXPECT_EQ(text("txtequip1"), GlobalString::EQUIP_WEAPON);

    piece(1, vexar::EnumEquip::WEAPON, 2);
    update();
    EXPECT_EQ(text("txtequip1"), GlobalString::EQUIP_WEAPON) << "a ranged weapon does not fit a melee mech";
    EXPECT_FALSE(shown("imgEffAdd1"));

    const auto worn = piece(2, vexar::EnumEquip::WEAPON, 1);
    // Only the piece's link to its wearer is set, not the mech's slot. The slot thus stays empty,
    // and the test asks just whether a worn piece counts as free.
    worn->vexar = mechByDbid(1);
    update();
    EXPECT_EQ(text("txtequip1"), GlobalString::EQUIP_WEAPON) << "a worn piece is not free";

    // Now a free weapon of the mech's own attack type exists, so slot 1 offers it. The piece of
    // kind POWER does the same for slot 4, while slot 5, for which nothing is held, keeps its
    // plain caption.
    piece(3, vexar::EnumEquip::WEAPON, 1);
    piece(4, vexar::EnumEquip::POWER);
    update();
    EXPECT_EQ(text("txtequip1"), GlobalString::HAVE_EQUIP);
    EXPECT_TRUE(shown("imgEffAdd1"));
    EXPECT_EQ(text("txtequip4"), GlobalString::HAVE_EQUIP);
    EXPECT_EQ(text("txtequip5"), GlobalString::EQUIP_ENERGY);
}

TEST_F(TabMSTest, AFilledSlotShowsThePieceAndItsLevelFromOne) {
    own({{.dbid = 1, .id = 101}});
    const auto worn = piece(1, vexar::EnumEquip::FARMECHA);
    // Levels are stored from zero and shown from one, so 14 reads 15. Slot names count from one as
    // well, which is why kind FARMECHA appears under the number 3.
    worn->level = 14;
    mechByDbid(1)->vecEquip[vexar::EnumEquip::FARMECHA] = worn;
    openDetail(1);
    EXPECT_EQ(text("txtequip3"), "Piece 1");
    EXPECT_EQ(text("txtequiplv3"), "15");
    EXPECT_FALSE(shown("imgEffAdd3"));
    EXPECT_FALSE(shown("txtequiplv1"));
}

TEST_F(TabMSTest, APilotTapOpensTheRosterForAMechWithoutOneAndThePreviewForAPilot) {
    own({{.dbid = 1, .id = 101}, {.dbid = 2, .id = 102}});
    const auto pair = field(2, vexar::VexarWithPilotVO::MAIN_TROOP, 3);
    pair->pilot = std::make_shared<vexar::PilotVO>();
    pair->pilot->dbid = 44;
    pair->pilot->id = 1001;
    pair->pilot->name = "Mira";
    std::vector<vexar::ShowAllPilotParam> rosters;
    // The roster is not opened directly: its request travels inside the load event and is raised
    // after the group is loaded. The list raised records only names, so this listener takes the
    // parameters out of evtAfterLoading to check them.
    client.container()->dispatcher().addEventListener(
        vexar::EnumEventType::LOADGROUP.name(), [&rosters](const platform::Event& event) {
            const auto& load = *event.dataAs<std::shared_ptr<vexar::LoadGroupVO>>();
            if (const auto* roster = load->evtAfterLoading.as(vexar::EnumEventType::SHOW_ALLPILOT)) {
                rosters.push_back(*roster);
            }
        });
    openDetail(1);
    tapNamed(tab(), "btnpilot");
    EXPECT_EQ(raised, (std::vector<std::string>{"LOADGROUP pilotgroup SHOW_ALLPILOT"}));
    ASSERT_EQ(rosters.size(), 1u);
    EXPECT_EQ(rosters[0].mode, vexar::ShowAllPilotParam::Mode::Change) << "to seat a pilot in this mech";
    EXPECT_EQ(rosters[0].ms, 1u);
    EXPECT_EQ(rosters[0].btn, GlobalString::BTNNAME_CHANGE);

    openDetail(2);
    EXPECT_EQ(text("txtpilot"), "Mira");
    tapNamed(tab(), "btnpilot");
    // The list holds this one event although the roster tap came before; the test relies on
    // openDetail starting the record afresh.
    ASSERT_EQ(raised, (std::vector<std::string>{"SHOW_VIEWPILOT"}));
    const auto& request = std::any_cast<const vexar::ViewPilotParam&>(lastData["SHOW_VIEWPILOT"]);
    EXPECT_EQ(request.ms, 2);
    EXPECT_EQ(request.pilot, pair->pilot);
    EXPECT_EQ(request.left, GlobalString::BTNNAME_CHANGE);
    EXPECT_EQ(request.leftAction, vexar::ViewPilotParam::Action::ChangeList);
    EXPECT_EQ(request.right, GlobalString::BTNNAME_002);
    EXPECT_EQ(request.rightAction, vexar::ViewPilotParam::Action::Study) << "each button acts, not only closes";
}

TEST_F(TabMSTest, AnEquipmentTapChecksThePlayersLevelThenTheGearOfTheSlot) {
    own({{.dbid = 1, .id = 101}, {.dbid = 2, .id = 104}});
    // Level 4 is one short of the required 5 and level 5 just passes. At level 4 the player has no
    // gear for the slot either, but only the level is reported, which fixes the order of the two
    // checks.
    player->level = 4;
    openDetail(1);
    tapNamed(tab(), "btnequip3");
    EXPECT_EQ(alerts, (std::vector<std::string>{GlobalString::generateString(GlobalString::NEED_PLYAER_LEVEL, 5)}));

    player->level = 5;
    alerts.clear();
    tapNamed(tab(), "btnequip3");
    EXPECT_EQ(alerts, (std::vector<std::string>{GlobalString::generateString(GlobalString::NO_EQUIP,
                                                                             GlobalString::EQUIP_TYPE_FARMECHA)}));

    const auto worn = piece(7, vexar::EnumEquip::FARMECHA);
    // The piece is worn by mech 2, so it is not free. The tap asks only whether gear of the slot's
    // kind is held, which is less strict than the mark on an empty slot, for which a worn piece
    // does not count.
    worn->vexar = mechByDbid(2);
    alerts.clear();
    tapNamed(tab(), "btnequip3");
    EXPECT_TRUE(alerts.empty()) << "a piece worn by another mech still opens the list";
    ASSERT_EQ(raised, (std::vector<std::string>{"NEXT_GUIDE", "SHOW_ALLEQUIP"}));
    const auto& request = std::any_cast<const vexar::ShowAllEquipParam&>(lastData["SHOW_ALLEQUIP"]);
    // The request names the kind by its list index as text, 2 for FARMECHA, and not by the
    // record's type, which is 3 for the same piece.
    EXPECT_EQ(request.type, "2");
    EXPECT_EQ(request.btn, GlobalString::BTNNAME_EQUIP);
    EXPECT_FALSE(request.all);
    EXPECT_EQ(request.vexar, mechByDbid(1));
}

TEST_F(TabMSTest, TapsOnAMechOutsideTheSeriesDoNothing) {
    own({{.dbid = 1, .id = 104}});
    // The level and a free, fitting weapon would let the equipment tap through, so the silence of
    // the tab can only come from the mech itself.
    player->level = 30;
    piece(1, vexar::EnumEquip::WEAPON, 1);
    openDetail(1);
    for (const char* hit : {"btnequip1", "btnpilot", "btnskill"}) {
        tapNamed(tab(), hit);
    }
    EXPECT_TRUE(raised.empty());
    EXPECT_TRUE(alerts.empty());
}

} // namespace
} // namespace mechtest
