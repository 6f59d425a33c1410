// The charge upgrade window in the whole client, over the sample charge table: which mechs and
// fragments it offers, how picks add energy against the level's need, what an upgrade sends, and
// what a successful answer takes out of the player's holdings.
#include "commands/service/cs/evolution/EvolutionClient.h"
#include "configs/ChargeConfig.h"
#include "enums/EnumEventType.h"
#include "global/GlobalString.h"
#include "models/PackModel.h"
#include "models/SelfModel.h"
#include "models/vo/ChargeQualityVO.h"
#include "models/vo/ChargeSlotVO.h"
#include "models/vo/ItemVO.h"
#include "models/vo/PlayerVO.h"
#include "models/vo/VexarVO.h"
#include "models/vo/VexarWithPilotVO.h"
#include "platform/display/Button.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/TextField.h"
#include "protocol/evolution.pb.h"
#include "support/ChildPath.h"
#include "uis/evolution/ChargeUpgradeWnd.h"
#include "views/WindowOpener.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace evolutiontest {
namespace {

using vexar::ChargeUpgradeWnd;
using vexar::EnumEventType;
using vexar::GlobalString;

// Sample energies: mech 102 gives 150, mech 105 80, mech 101 30, fragment 6102 60 a piece and
// fragment 6101 5; the critical charge (kind 5) needs 100, 250 and 400 at its three levels.
constexpr std::uint32_t kRichMech = 102;
// The fragment most tests stack; two pieces on top of one rich mech give 150 + 2 x 60 = 270, just
// past the 250 that level 2 needs.
constexpr std::int32_t kFragment = 6102;

// Every test starts from the same holdings: mech 7, advanced and with a level 2 charge at position
// 2, and mech 21, worth 150 energy. Tests add mechs and fragments before open(), because the
// window's lists are compared with the holdings as they stood at the opening.
class ChargeUpgradeWndTest : public EvolutionClient {
protected:
    void SetUp() override {
        EvolutionClient::SetUp();
        // The second argument of pair() is the mech's dbID, so 7 is the number that requests and
        // answers must carry for the target.
        target = pair(100, 7)->vexar;
        // Being advanced does two jobs: the chamber refuses its charge pane without an advanced
        // mech, and the target itself stays out of the list of mechs offered as material.
        target->plusLv = 1;
        charge(target, 2, 5, 2);
        material = mech(21, kRichMech);
    }

    // Makes a mech through pair() and then overwrites its configuration id, which decides its
    // energy. The pair's own number is 200 + dbid, so mechs 21 to 30 take 221 to 230; tests that
    // call pair() directly go on from 231 to stay clear of them. Quality matters only to the
    // warning for grade SS, which is quality 5.
    std::shared_ptr<vexar::VexarVO> mech(std::uint32_t dbid, std::uint32_t configId, std::uint32_t quality = 3) {
        const auto made = pair(200 + dbid, dbid, quality)->vexar;
        made->id = configId;
        return made;
    }
    // Puts a charge of the given kind at the position, replacing one already there. The level is
    // set on the held charge after it is built from the configuration row, and it selects the
    // need: kind 5 at level 2 needs 250.
    void charge(const std::shared_ptr<vexar::VexarVO>& owner, std::int32_t pos, std::int32_t kind, std::int32_t level) {
        auto held =
            std::make_shared<vexar::ChargeQualityVO>(client.container()->find<vexar::ChargeConfig>()->getChargeByID(kind).get());
        held->level = level;
        owner->dictCharge[pos] = held;
    }
    void fragments(std::int32_t id, std::int32_t count) {
        auto stack = std::make_shared<vexar::ItemVO>();
        stack->id = id;
        stack->type = vexar::PackModel::TYPE_CRISP;
        stack->name = "Part " + std::to_string(id);
        stack->count = count;
        // The stack's dbID is derived from its id, 6102 giving 15102. Tests that push a new count
        // must build the same dbID, so that the push meets this stack and does not add a second
        // one.
        stack->dbID = static_cast<std::uint32_t>(9000 + id);
        client.container()->find<vexar::PackModel>()->addItem(stack);
    }
    // From the chamber's charge pane, as the player comes.
    void open(std::int32_t pos = 2) {
        // The chamber comes first and opens on pane 3, which works only because SetUp advanced the
        // target. The event then names the mech and the position; position 2 is where SetUp put
        // the charge.
        openChamber(3);
        raise(EnumEventType::SHOW_CHARGEUPGRADE, vexar::ChargeSlotVO{target, pos});
    }
    std::shared_ptr<ChargeUpgradeWnd> window() const { return vexar::cachedWindow<ChargeUpgradeWnd>(); }
    std::shared_ptr<platform::DisplayObject> part(const std::string& path) const {
        return testsupport::childAt(window(), "spr_charge_upgrade_en." + path);
    }
    // A part that is absent or is no text field gives "missing" and its name, so a failed
    // comparison says which field was wanted instead of dereferencing null.
    std::string text(const std::string& name) const {
        const auto field = std::dynamic_pointer_cast<platform::TextField>(part(name));
        return field ? field->text() : "missing " + name;
    }
    // Measured from the track's left edge, so the expected values do not depend on where the track
    // lies in the window.
    double markerOffset() const { return part("sprcount")->x() - part("imgtrack")->x(); }
    // Taps the cell of the list's page on show.
    void pickAt(const char* list, std::size_t cell) {
        // The ASSERT lines end only this helper, not the calling test: a failed pick is reported
        // and the test runs on without it. That is also why the function must return void.
        const auto pane = std::dynamic_pointer_cast<platform::DisplayObjectContainer>(window()->getChildByName(list));
        ASSERT_NE(pane, nullptr);
        ASSERT_GT(pane->numChildren(), 0);
        // The page on show is taken to be the pane's last child. Cells count from 0 within that
        // page, and the button may sit at any depth below it.
        const auto button = findNamed(pane->getChildAt(pane->numChildren() - 1), "btnCell" + std::to_string(cell));
        ASSERT_NE(button, nullptr);
        tap(*button);
    }
    void pickMech(std::size_t cell = 0) { pickAt(ChargeUpgradeWnd::MECH_LIST, cell); }
    void pickFragment(std::size_t cell = 0) { pickAt(ChargeUpgradeWnd::FRAGMENT_LIST, cell); }
    // Searches depth first and tests the object itself before its children, so the first match in
    // display order wins. The object must not be null, since its name is read at once.
    static std::shared_ptr<platform::DisplayObject> findNamed(const std::shared_ptr<platform::DisplayObject>& object,
                                                              const std::string& name) {
        if (object->name() == name) {
            return object;
        }
        if (const auto container = std::dynamic_pointer_cast<platform::DisplayObjectContainer>(object)) {
            for (const auto& child : container->children()) {
                if (auto found = findNamed(child, name)) {
                    return found;
                }
            }
        }
        return nullptr;
    }
    void press(const char* button) { tap(*part(button)); }
    // Keeps the order of the window's list, so comparing the result with a vector checks the order
    // as well as the choice.
    std::vector<std::uint32_t> offeredMechs() const {
        std::vector<std::uint32_t> dbids;
        for (const auto& entry : window()->mechs()) {
            dbids.push_back(entry.vexar->dbID);
        }
        return dbids;
    }

    std::shared_ptr<vexar::VexarVO> target;
    std::shared_ptr<vexar::VexarVO> material;
};

TEST_F(ChargeUpgradeWndTest, OnlyFreeUnadvancedMechsWithEnergyAreOffered) {
    // Each mech left out below has the rich configuration and fails on one trait alone, so
    // dropping any single rule from the window would add one dbID to the list. Mech 26 is the
    // exception: its trait is the configuration itself, which has no energy.
    const auto advanced = mech(22, kRichMech);
    advanced->plusLv = 1;
    mech(23, kRichMech);
    const auto helpSlot = pair(231, 24);
    // pair() gave the mech a configuration of its own; without this line it might be left out for
    // lack of energy and the troop rule would go untested.
    helpSlot->vexar->id = kRichMech;
    helpSlot->troopID = vexar::VexarWithPilotVO::HELP_TROOP;
    helpSlot->pos = 1;
    player->placeInTroop(helpSlot);
    const auto experience = mech(25, kRichMech);
    experience->kind = vexar::VexarBaseVO::KIND_EXP;
    mech(26, 999);
    const auto locked = mech(27, kRichMech);
    locked->bLock = true;
    const auto training = pair(232, 28);
    training->vexar->id = kRichMech;
    slot(0, true, training, 1e12);
    pair(233, 29, 3, 3, true)->vexar->id = kRichMech;
    // Worth only 30, the least of the sample mechs, and still offered: a mech needs some energy,
    // not much.
    mech(30, 101);

    open();
    EXPECT_EQ(offeredMechs(), (std::vector<std::uint32_t>{21, 23, 30}))
        << "advanced, help troop, experience, no energy, locked, training and main troop mechs are left out";
}

TEST_F(ChargeUpgradeWndTest, PicksAddEnergyAgainstTheLevelsNeed) {
    fragments(kFragment, 3);
    open();
    EXPECT_EQ(text("txtType"), "Critical");
    EXPECT_EQ(text("txtLevel"), "2");
    EXPECT_EQ(text("txtCurrEff"), "Critical+4.5");
    EXPECT_EQ(text("txtNextEff"), "Critical+7.0");
    EXPECT_EQ(text("txtCount"), "0/250");
    EXPECT_EQ(markerOffset(), 0);

    // Cell 0 is mech 21, the only one offered, as the target is advanced. The marker moves in
    // proportion: 150 / 250 x 300 = 180.
    pickMech();
    EXPECT_EQ(text("txtCount"), "150/250");
    EXPECT_EQ(markerOffset(), 180) << "150 of 250 along a 300 track";
    EXPECT_TRUE(window()->mechs().empty()) << "a picked mech leaves its list";
    press("btnupgrade");
    EXPECT_EQ(alerts().back(), GlobalString::MATERIAL_NOT_ENOUGH);

    // The same cell can be tapped twice because the stack stays in the list while pieces are left,
    // its count going from 3 to 2 to 1. The total is 150 + 60 + 60 = 270, which in proportion
    // would put the marker at 324, beyond the track's 300.
    pickFragment();
    pickFragment();
    EXPECT_EQ(text("txtCount"), "270/250");
    EXPECT_EQ(markerOffset(), ChargeUpgradeWnd::TRACK_LENGTH) << "past the need the marker stops at the end";
    ASSERT_EQ(window()->fragments().size(), 1u);
    EXPECT_EQ(window()->fragments()[0].item->count, 1) << "the copy loses the pieces picked";
    EXPECT_EQ(client.container()->find<vexar::PackModel>()->fragments()[0]->count, 3) << "the bag keeps its own";

    press("btnreset");
    EXPECT_EQ(text("txtCount"), "0/250");
    EXPECT_EQ(window()->mechs().size(), 1u);
    EXPECT_EQ(window()->fragments()[0].item->count, 3);
}

TEST_F(ChargeUpgradeWndTest, PicksThatReachTheNeedExactlyAreConfirmedAndOneShortAreNot) {
    fragments(6101, 4);
    mech(22, 105);
    open();
    // Both taps hit cell 0: the first pick leaves the list, so mech 22 with its 80 has moved up to
    // that cell by the second tap.
    pickMech();
    pickMech();
    for (int piece = 0; piece < 3; ++piece) {
        pickFragment();
    }
    EXPECT_EQ(text("txtCount"), "245/250") << "150 + 80 + three pieces of 5";
    press("btnupgrade");
    EXPECT_EQ(alerts().back(), GlobalString::MATERIAL_NOT_ENOUGH);
    EXPECT_TRUE(sent().empty());

    // The fourth piece closes the gap exactly, 245 + 5 = 250, so the comparison with the need has
    // to accept equality.
    pickFragment();
    EXPECT_EQ(text("txtCount"), "250/250");
    press("btnupgrade");
    EXPECT_EQ(alerts().back(), GlobalString::CHARGE_UPGRADE) << "the need reached is enough";
    ASSERT_TRUE(confirmLast());
    // sent() hands over the frames since the last call, so the one frame here is the confirmed
    // upgrade; the refused press before it left none.
    const auto frames = sent();
    ASSERT_EQ(frames.size(), 1u);
    EXPECT_EQ(frames[0].id, 4516);
}

TEST_F(ChargeUpgradeWndTest, AnUpgradeSendsThePicksAfterConfirmation) {
    fragments(kFragment, 3);
    mech(22, kRichMech, 5);
    open();
    // Cell 1 is mech 22, of quality 5, listed after mech 21. With three fragments the energy is
    // 150 + 180 = 330, enough for the window to ask for confirmation.
    pickMech(1);
    pickFragment();
    pickFragment();
    pickFragment();
    press("btnupgrade");
    EXPECT_EQ(alerts().back(), std::string(GlobalString::CHARGE_UPGRADE_1) + "\n" + GlobalString::CHARGE_UPGRADE)
        << "a grade SS mech among the picks warns first";
    EXPECT_TRUE(sent().empty());
    ASSERT_TRUE(confirmLast());
    const auto frames = sent();
    ASSERT_EQ(frames.size(), 1u);
    EXPECT_EQ(frames[0].id, 4516);
    const auto request = decoded<protocol::U2Channel_LevelUpSlot>(frames[0]);
    EXPECT_EQ(request.norgandbid(), 7);
    EXPECT_EQ(request.npos(), 2);
    ASSERT_EQ(request.vcostitems_size(), 1) << "three pieces of one fragment, one record";
    EXPECT_EQ(request.vcostitems(0).nitemid(), kFragment);
    EXPECT_EQ(request.vcostitems(0).nnum(), 3);
    // Mechs are named by dbID, not by configuration id: 21 and 22 share configuration 102, and
    // only the dbID tells the server which one was picked.
    ASSERT_EQ(request.vorgans_size(), 1);
    EXPECT_EQ(request.vorgans(0), 22);
}

TEST_F(ChargeUpgradeWndTest, ASuccessConsumesTheNamedMechsAndARefusalKeepsThePicks) {
    mech(22, kRichMech);
    mech(23, kRichMech);
    open();
    pickMech();
    pickMech();
    press("btnupgrade");
    ASSERT_TRUE(confirmLast());
    // Drops the upgrade request; this test is about the answers only.
    sent();

    // The refusal comes before the success on purpose: the success that follows has to consume the
    // very picks the refusal left standing, 2 x 150 = 300.
    protocol::Channel2U_LevelUpSlot refusal;
    refusal.set_nret(5);
    receive(4517, refusal);
    EXPECT_EQ(text("txtCount"), "300/250") << "a refusal keeps the picks";
    EXPECT_EQ(window()->mechs().size(), 1u) << "and gives no picked mech back to the list";

    // This answer names the target, the position and the new level but not the mechs used up, so
    // the client has to remove 21 and 22 from what it knows of the picks.
    protocol::Channel2U_LevelUpSlot success;
    success.set_nret(0);
    success.set_norgandbid(7);
    success.set_npos(2);
    success.set_nslotlv(3);
    receive(4517, success);
    EXPECT_EQ(player->getVexarByDBID(21), nullptr);
    EXPECT_EQ(player->getVexarByDBID(22), nullptr);
    EXPECT_NE(player->getVexarByDBID(23), nullptr) << "a mech left unpicked stays";
    EXPECT_NE(player->getVexarByDBID(7), nullptr);
    EXPECT_EQ(text("txtLevel"), "3");
    EXPECT_EQ(text("txtCount"), "0/0") << "the maximum level needs nothing more";
    EXPECT_FALSE(part("btnupgrade")->visible());
    EXPECT_EQ(window()->mechs().size(), 1u) << "the lists are rebuilt from what is left";
}

// The bag's item push, as the server sends it after an upgrade: the stack's count now.
TEST_F(ChargeUpgradeWndTest, AfterASuccessTheFragmentsShowTheCountsTheBagPushLeaves) {
    // Pushed is the stack's whole count after the upgrade, not the pieces used up, and shown is
    // the list of counts expected in the window. A count of 0 must leave no entry at all.
    struct Case {
        const char* what;
        std::int32_t pushed;
        std::vector<std::int32_t> shown;
    };
    const Case cases[] = {
        {"two of three consumed", 1, {1}},
        {"the last ones consumed", 0, {}},
        {"more came in meanwhile", 6, {6}},
    };
    for (const Case& c : cases) {
        // Client, window and player are shared by the cases, so the bag is emptied and filled with
        // three pieces again for each one.
        client.container()->find<vexar::PackModel>()->clearPack();
        fragments(kFragment, 3);
        open();
        pickMech();
        pickFragment();
        pickFragment();
        press("btnupgrade");
        ASSERT_TRUE(confirmLast()) << c.what;
        sent();
        protocol::Channel2U_LevelUpSlot success;
        success.set_nret(0);
        success.set_norgandbid(7);
        success.set_npos(2);
        success.set_nslotlv(3);
        receive(4517, success);

        auto stack = std::make_shared<vexar::ItemVO>();
        stack->id = kFragment;
        stack->type = vexar::PackModel::TYPE_CRISP;
        stack->dbID = static_cast<std::uint32_t>(9000 + kFragment);
        // The list must show this number as it is. Had the two picks outlived the success they
        // would still be subtracted, and the 6 of the last case would show as 4.
        stack->count = c.pushed;
        client.container()->find<vexar::PackModel>()->updateItem(stack);
        // The pack is changed before the event goes out, so whoever rebuilds from the pack on
        // hearing it finds the new count.
        raise(EnumEventType::UPDATE_PACK);
        std::vector<std::int32_t> shown;
        for (const auto& entry : window()->fragments()) {
            shown.push_back(entry.item->count);
        }
        EXPECT_EQ(shown, c.shown) << c.what;
        // The success took mech 21 out of the player's holdings; the next case needs it back for
        // its pickMech().
        material = mech(21, kRichMech);
    }
}

// The counterpart of the case above: here no upgrade has answered yet, so the pick still stands
// and is taken off the newly pushed count, 5 - 1 = 4. The subtraction happens in the window's copy
// alone.
TEST_F(ChargeUpgradeWndTest, ABagPushWhilePickingKeepsThePicksOffTheCounts) {
    fragments(kFragment, 3);
    open();
    pickFragment();
    auto stack = std::make_shared<vexar::ItemVO>();
    stack->id = kFragment;
    stack->type = vexar::PackModel::TYPE_CRISP;
    stack->dbID = static_cast<std::uint32_t>(9000 + kFragment);
    stack->count = 5;
    client.container()->find<vexar::PackModel>()->updateItem(stack);
    raise(EnumEventType::UPDATE_PACK);
    ASSERT_EQ(window()->fragments().size(), 1u);
    EXPECT_EQ(window()->fragments()[0].item->count, 4) << "five held, one picked";
    EXPECT_EQ(text("txtCount"), "60/250") << "the pick stays";
    EXPECT_EQ(client.container()->find<vexar::PackModel>()->fragments()[0]->count, 5) << "the bag is the server's";
}

} // namespace
} // namespace evolutiontest
