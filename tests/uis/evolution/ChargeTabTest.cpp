// The charge pane in the whole client, over the sample charge table: the advanced mechs it pages
// through, the eight positions in their effect's art with the totals and the selected position's
// panel, and what its buttons ask for after their checks in order.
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
#include "platform/display/MovieClip.h"
#include "platform/display/TextField.h"
#include "protocol/evolution.pb.h"
#include "support/ChildPath.h"
#include "uis/common/SwfHelper.h"
#include "uis/evolution/EvolutionChamberWnd.h"
#include "uis/evolution/TabCharge.h"
#include "views/WindowOpener.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace evolutiontest {
namespace {

using vexar::EnumEventType;
using vexar::GlobalString;
using vexar::TabCharge;

// Seeds mechs, two of which the pane should show, then opens the chamber's charge pane and drives
// it by swipes and taps, reading parts by their path below its frame. Tests change the mechs, the
// player and the pack directly, and the button checks read these at the press, so the pane need
// not be reopened between steps. Alerts and sent frames come from the base fixture; requests for
// the upgrade window are collected here. Activation and transformation are sent only after their
// alert is confirmed.
class ChargeTabTest : public EvolutionClient {
protected:
    void SetUp() override {
        EvolutionClient::SetUp();
        client.container()->dispatcher().addEventListener(EnumEventType::SHOW_CHARGEUPGRADE.name(),
                                                          [this](const platform::Event& event) {
                                                              upgrades.push_back(*event.as(EnumEventType::SHOW_CHARGEUPGRADE));
                                                          });
        // Both get advance level 3, so only their kind can keep them out of the pane; the mech
        // made after them keeps its starting advance level and is left out for that. The count of
        // 2 thus tests both filters.
        for (const auto kind : {4u, 5u}) {
            const auto excluded = pair(200 + kind, 20 + kind)->vexar;
            excluded->kind = kind;
            excluded->plusLv = 3;
        }
        pair(210, 30);
        boosted = pair(101, 7)->vexar;
        boosted->plusLv = 1;
        second = pair(102, 8)->vexar;
        second->plusLv = 2;
        // The first two positions share charge 1 at levels 2 and 1, so the attack total has two
        // parts to add, and the third holds charge 3 for defence. Position 3 stays empty, which
        // the activation tests need.
        charge(boosted, 0, 1, 2);
        charge(boosted, 1, 1, 1);
        charge(boosted, 2, 3, 1);
    }

    // Makes a new object from the table's row and sets the level on that, so the row itself is not
    // written to. A charge already at the position is replaced.
    void charge(const std::shared_ptr<vexar::VexarVO>& mech, std::int32_t pos, std::int32_t kind, std::int32_t level) {
        auto held =
            std::make_shared<vexar::ChargeQualityVO>(client.container()->find<vexar::ChargeConfig>()->getChargeByID(kind).get());
        held->level = level;
        mech->dictCharge[pos] = held;
    }
    void openBoost() {
        openChamber(3);
        ASSERT_NE(tab(), nullptr);
        ASSERT_TRUE(tab()->stage());
    }
    std::shared_ptr<TabCharge> tab() const {
        const auto chamber = vexar::cachedWindow<vexar::EvolutionChamberWnd>();
        return chamber ? find(chamber) : nullptr;
    }
    // Walks the tree depth first and returns the first pane found, or null; a null object fails
    // both casts and ends the search.
    static std::shared_ptr<TabCharge> find(const std::shared_ptr<platform::DisplayObject>& object) {
        if (auto found = std::dynamic_pointer_cast<TabCharge>(object)) {
            return found;
        }
        if (const auto container = std::dynamic_pointer_cast<platform::DisplayObjectContainer>(object)) {
            for (const auto& child : container->children()) {
                if (auto found = find(child)) {
                    return found;
                }
            }
        }
        return nullptr;
    }
    std::shared_ptr<platform::DisplayObject> part(const std::string& path) const {
        return testsupport::childAt(tab(), "spr_charge_frame_en." + path);
    }
    std::string text(const std::string& name) const {
        const auto field = std::dynamic_pointer_cast<platform::TextField>(part(name));
        return field ? field->text() : "missing " + name;
    }
    bool visible(const std::string& name) const {
        const auto object = part(name);
        return object && object->visible();
    }
    // The caption is a text field inside the button's up skin, so it is fetched from there and not
    // by a path below the frame.
    std::string upgradeCaption() const {
        const auto button = std::dynamic_pointer_cast<platform::Button>(part("btnupgrade"));
        const auto field = button ? vexar::SwfHelper::getInstance().getTextFieldByName(button->upSkin(), "txtname") : nullptr;
        return field ? field->text() : "no caption";
    }
    void select(std::int32_t pos) { tap(*part("btnCharge" + std::to_string(pos))); }
    void pressUpgrade() { tap(*part("btnupgrade")); }

    std::shared_ptr<vexar::VexarVO> boosted;
    std::shared_ptr<vexar::VexarVO> second;
    std::vector<vexar::ChargeSlotVO> upgrades;
};

TEST_F(ChargeTabTest, OnlyAdvancedMechsShowAndSwipesWalkThroughThem) {
    openBoost();
    EXPECT_EQ(text("txtcount"), "1/2") << "experience, silver and unadvanced mechs are left out";
    EXPECT_EQ(tab()->currentMech(), boosted);
    EXPECT_EQ(text("txtplus"), "+1");
    // A swipe from 300 to 100 goes on to the next mech and one from 100 to 300 goes back; at
    // either end the pane stays where it is rather than wrapping round.
    swipe(300, 100);
    EXPECT_EQ(text("txtcount"), "2/2");
    EXPECT_EQ(tab()->currentMech(), second);
    swipe(300, 100);
    EXPECT_EQ(text("txtcount"), "2/2") << "nothing after the last mech";
    swipe(100, 300);
    EXPECT_EQ(tab()->currentMech(), boosted);
    swipe(100, 300);
    EXPECT_EQ(tab()->currentMech(), boosted) << "nothing before the first";
}

TEST_F(ChargeTabTest, PositionsShowTheirArtTheTotalsAndTheSelectedCharge) {
    openBoost();
    const auto art = std::dynamic_pointer_cast<platform::MovieClip>(part("sprCharge0.mc_charge_item5_en"));
    ASSERT_NE(art, nullptr) << "attack art on the first holder";
    EXPECT_EQ(art->currentFrame(), 0) << "quality 1";
    EXPECT_EQ(std::dynamic_pointer_cast<platform::TextField>(art->getChildByName("txtLevel"))->text(), "2");
    EXPECT_NE(part("sprCharge2.mc_charge_item2_en"), nullptr) << "defence art";
    EXPECT_NE(part("sprCharge3.img_charge_tmp045"), nullptr) << "an empty position's placeholder";

    // Totals and panel format differently: the sum 30.5 is cut to 30, while the panel below keeps
    // one decimal and shows 20.5 for the selected position alone.
    EXPECT_EQ(text("txtEff101"), "30") << "20.5 + 10, its integer part";
    EXPECT_EQ(text("txtEff111"), "15");
    EXPECT_EQ(text("txtEff104"), "0");
    EXPECT_EQ(text("txtChargeEff"), "Attack+20.5");
    EXPECT_EQ(text("txtChargeLevel"), "2");
    EXPECT_EQ(upgradeCaption(), "Upgrade Lv");
    EXPECT_TRUE(visible("btntranceform"));
    EXPECT_TRUE(visible("txtTranceform"));
    EXPECT_EQ(text("txtTranceform"), "Owned Transformer(s): 0");

    select(2);
    EXPECT_EQ(text("txtChargeEff"), "Defence+15.0");
    select(3);
    EXPECT_EQ(tab()->selectedPos(), 3);
    EXPECT_EQ(text("txtTypeName"), "????");
    EXPECT_EQ(text("txtChargeLevel"), "0");
    EXPECT_EQ(text("txtChargeEff"), "????");
    EXPECT_EQ(upgradeCaption(), "Activate");
    EXPECT_FALSE(visible("btntranceform"));
    EXPECT_FALSE(visible("txtTranceform"));
    EXPECT_FALSE(visible("txtInfo"));
}

// The checks stop at the first failure: the position before must be filled, then the advance level
// must reach 2, then the gold must cover 20, and only then comes the confirmation. Position 4
// fails the first since 3 is empty, while 3 itself gets past it because 2 is charged.
TEST_F(ChargeTabTest, AnActivationIsCheckedInOrderAndConfirmedWithItsCosts) {
    // The sample's fourth position needs advance +2 and 20 gold.
    player->gold = 20;
    openBoost();
    select(4);
    pressUpgrade();
    EXPECT_EQ(alerts().back(), GlobalString::CHARGE_ACTIVE) << "position 3 is empty";

    select(3);
    pressUpgrade();
    EXPECT_EQ(alerts().back(), "Advance +2 activated");
    boosted->plusLv = 2;
    pressUpgrade();
    EXPECT_EQ(alerts().back(), "Sure to consume  20Diamond  to unclock?") << "equal to the holding passes";
    EXPECT_TRUE(sent().empty());
    ASSERT_TRUE(confirmLast());
    const auto frames = sent();
    ASSERT_EQ(frames.size(), 1u);
    EXPECT_EQ(frames[0].id, 4520);
    const auto request = decoded<protocol::U2Channel_ActiveSlotPos>(frames[0]);
    EXPECT_EQ(request.norgandbid(), 7);
    EXPECT_EQ(request.npos(), 3);
    // Clears the wait state and whatever lies over the chamber, so that the next press starts from
    // the pane again.
    raise(EnumEventType::REMOVE_WAIT);
    client.closeWindowsAbove(vexar::cachedWindow<vexar::EvolutionChamberWnd>());

    // With 20 gold the same press was confirmed, so 19 marks the edge: only a holding below the
    // cost is refused.
    player->gold = 19;
    pressUpgrade();
    EXPECT_EQ(alerts().back(), GlobalString::GOLD_NOT_ENOUGH);
}

// The second mech gets a charge at position 0 because position 1 can only be activated after it.
// Item and silver are then supplied one at a time: with neither the material alert comes, with one
// item the silver alert, and with 8000 silver, exactly the cost, the confirmation.
TEST_F(ChargeTabTest, TheFirstShortfallEndsTheCostCheck) {
    // The second position costs one of item 3001, then 8000 silver.
    charge(second, 0, 2, 1);
    player->silver = 0;
    openBoost();
    swipe(300, 100);
    select(1);
    pressUpgrade();
    EXPECT_EQ(alerts().back(), GlobalString::MATERIAL_NOT_ENOUGH) << "the item is tested before the silver";

    auto stack = std::make_shared<vexar::ItemVO>();
    stack->id = 3001;
    stack->count = 1;
    client.container()->find<vexar::PackModel>()->addItem(stack);
    pressUpgrade();
    EXPECT_EQ(alerts().back(), GlobalString::SILVER_NOT_ENOUGH);
    player->silver = 8000;
    pressUpgrade();
    EXPECT_EQ(alerts().back().find("Sure to consume  1"), 0u) << alerts().back();
    EXPECT_NE(alerts().back().find(" 8000Silver "), std::string::npos) << alerts().back();
}

TEST_F(ChargeTabTest, TransformNeedsATransformerAndUpgradeStopsAtTheMaximumLevel) {
    openBoost();
    tap(*part("btntranceform"));
    EXPECT_EQ(alerts().back(), GlobalString::CHARGE_TRANSFORM_1);

    auto transformer = std::make_shared<vexar::ItemVO>();
    transformer->id = 3512;
    transformer->count = 1;
    client.container()->find<vexar::PackModel>()->addItem(transformer);
    raise(EnumEventType::UPDATE_PACK);
    EXPECT_EQ(text("txtTranceform"), "Owned Transformer(s): 1");
    tap(*part("btntranceform"));
    EXPECT_EQ(alerts().back(), GlobalString::CHARGE_TRANSFORM);
    ASSERT_TRUE(confirmLast());
    const auto frames = sent();
    ASSERT_EQ(frames.size(), 1u);
    EXPECT_EQ(frames[0].id, 4518);
    raise(EnumEventType::REMOVE_WAIT);
    client.closeWindowsAbove(vexar::cachedWindow<vexar::EvolutionChamberWnd>());

    // Below the maximum the press asks for the upgrade window, with the mech and the selected
    // position 0. Once the charge is raised to level 3, the same press ends in an alert and the
    // recorder stays at one entry.
    pressUpgrade();
    ASSERT_EQ(upgrades.size(), 1u) << "level 2 of 3 opens the upgrade window";
    EXPECT_EQ(upgrades[0].vexar, boosted);
    EXPECT_EQ(upgrades[0].pos, 0);
    client.closeWindowsAbove(vexar::cachedWindow<vexar::EvolutionChamberWnd>());
    boosted->dictCharge.at(0)->level = 3;
    pressUpgrade();
    EXPECT_EQ(alerts().back(), GlobalString::CHARGE_LEVEL_MAX);
    EXPECT_EQ(upgrades.size(), 1u);
}

// The answer is fed in without a request before it, so the redraw comes from the answer alone. It
// puts charge 2 at level 1 on the mech with dbID 7, position 3: the HP art appears there and the
// HP total becomes 100, where it read 0 before any such charge.
TEST_F(ChargeTabTest, AnActivationAnswerRedrawsThePositions) {
    openBoost();
    protocol::Channel2U_ActiveSlotPos answer;
    answer.set_nret(0);
    answer.set_norgandbid(7);
    answer.set_npos(3);
    answer.set_nslotid(2);
    answer.set_nslotlv(1);
    receive(4521, answer);
    EXPECT_NE(part("sprCharge3.mc_charge_item1_en"), nullptr) << "the HP art";
    EXPECT_EQ(text("txtEff104"), "100");
}

} // namespace
} // namespace evolutiontest
