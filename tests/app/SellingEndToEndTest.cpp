// Selling and exchanging end to end: the desktop edition logged in to the sandbox, the hangar
// opened from the city, a card's preview selling its mech after the confirmation, a silver mech's
// preview selling every silver mech, both through the sandbox's game server, a refused sale that
// keeps the mech, and an offered mech's preview exchanging for it after the confirmation.
#include "SandboxClientTest.h"
#include "configs/VexarConfig.h"
#include "enums/EnumEventType.h"
#include "models/SelfModel.h"
#include "models/vo/PlayerVO.h"
#include "models/vo/VexarVO.h"
#include "platform/container/Container.h"
#include "platform/display/Stage.h"
#include "support/ContentFiles.h"
#include "uis/common/ViewMSParam.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>

namespace {

// The sandbox's silver mech, the only one of kind 5.
constexpr std::uint32_t SILVER_MECH = 8;

class SellingEndToEndTest : public apptest::SandboxClientTest {
protected:
    // Fetched from the model on every call, so each check sees the player as the latest answer
    // left it.
    std::shared_ptr<vexar::PlayerVO> player() const { return client->find<vexar::SelfModel>()->playerVO; }

    // Waits for the six mechs with pilots before opening the hangar, so the player's data has
    // arrived by then. The frames at the end give the hangar time before the first swipe or tap.
    void openHangar() {
        logIn();
        ASSERT_TRUE(runUntil([this] { return player()->vexarWithPilotVec.size() == 6; }));
        tap(shown("btnms"));
        ASSERT_TRUE(runUntil([this] { return shown("btnview1") != nullptr; }));
        runFor(300);
    }
    // Swipes to the page of the mech and taps its card's picture, then waits for the preview.
    void previewMech(std::uint32_t dbid) {
        const auto& mechs = player()->vexarVec;
        const auto at = std::find_if(mechs.begin(), mechs.end(), [&](const auto& mech) { return mech->dbID == dbid; });
        ASSERT_NE(at, mechs.end());
        // Only the index is carried on from here: the frames run below may change the list and
        // leave the iterator invalid.
        const auto index = static_cast<int>(at - mechs.begin());
        // A page holds four cards in the order of vexarVec: index 9 needs 9 / 4 = 2 swipes and is
        // then card 9 % 4 + 1 = 2, "btnview2". The swipes are counted from the first page, so the
        // hangar has to show that page when this is called.
        for (int page = 0; page < index / 4; ++page) {
            platform::Stage* stage = shown("spr_all_ms")->stage();
            // The finger moves left from 700 to 300, which brings the next page; the 800 ms after
            // it let one swipe finish before the next touch.
            stage->handleTouch(0, platform::TouchPhase::Began, {700, 300});
            stage->handleTouch(0, platform::TouchPhase::Moved, {400, 300});
            stage->handleTouch(0, platform::TouchPhase::Ended, {300, 300});
            runFor(800);
        }
        tap(shown("btnview" + std::to_string(index % 4 + 1)));
        ASSERT_TRUE(runUntil([this] { return shown("btnleft") != nullptr; }));
    }
    bool owns(std::uint32_t dbid) const { return player()->getVexarByDBID(dbid) != nullptr; }
    // The mech of the first card, which the tests sell.
    std::uint32_t firstMech() const { return player()->vexarVec.front()->dbID; }
};

// The list goes from ten mechs to nine with the confirmed sale and to eight with the silver one.
// The right button sells every silver mech, and the sandbox's player has just one.
TEST_F(SellingEndToEndTest, AMechIsSoldAfterTheConfirmationAndTheSilverMechsAtOnce) {
    openHangar();
    // Kept from before the sale, because firstMech names another mech once this one is gone.
    const std::uint32_t mech = firstMech();
    previewMech(mech);
    tap(shown("btnleft"));
    ASSERT_TRUE(runUntil([this] { return shown("btnok") != nullptr; })) << "the confirmation";
    EXPECT_TRUE(owns(mech)) << "nothing goes before the confirmation";
    tap(shown("btnok"));
    ASSERT_TRUE(runUntil([&] { return !owns(mech); })) << "the sandbox's answer";
    EXPECT_EQ(player()->vexarVec.size(), 9u);

    runFor(300);
    previewMech(SILVER_MECH);
    tap(shown("btnright"));
    ASSERT_TRUE(runUntil([this] { return !owns(SILVER_MECH); })) << "sold at once, on the answer";
    EXPECT_EQ(player()->vexarVec.size(), 8u);
}

// Dispatches the offer straight to the preview, without going through a window that lists such
// offers. The mech is built from the configuration and is not one the player owns; setMiddle puts
// the exchange on the middle button.
TEST_F(SellingEndToEndTest, AnOfferedMechIsExchangedAfterTheConfirmation) {
    logIn();
    ASSERT_TRUE(runUntil([this] { return inCity; }));
    vexar::ViewMSParam offer;
    offer.target = std::make_shared<vexar::VexarVO>(client->find<vexar::VexarConfig>()->getVexar(103).get());
    offer.setMiddle(vexar::ViewMSParam::Action::GuildExchange);
    client->dispatcher().dispatch(vexar::EnumEventType::SHOW_VIEWMS, offer);
    ASSERT_TRUE(runUntil([this] { return shown("btnmiddle") != nullptr; }));
    tap(shown("btnmiddle"));
    ASSERT_TRUE(runUntil([this] { return shown("btnok") != nullptr; })) << "the confirmation";
    // Cleared right before the tap, since an alert left from earlier would end the wait below at
    // once.
    alerts.clear();
    tap(shown("btnok"));
    ASSERT_TRUE(runUntil([this] { return !alerts.empty(); })) << "the sandbox's answer";
    // Compares the whole list, so a second alert beside the success fails the test too.
    EXPECT_EQ(alerts, std::vector<std::string>{"Exchange Successfully"});
}

// Runs the same taps against a sandbox that turns down both the sale and the exchange.
class RefusedSaleTest : public SellingEndToEndTest {
protected:
    // Called from SetUp before the sandbox starts. The two answers are written into a copy in the
    // test's folder, so the sample scripts other tests read stay as they are.
    void configureSandbox(vexar::sandbox::SandboxSettings& settings) override {
        const auto scripts = folders.path() / "scripts";
        std::filesystem::copy(testsupport::contentPath() / "sandbox", scripts, std::filesystem::copy_options::recursive);
        // Opening the file this way empties it first, so this one line is the whole script; the
        // mech's id in the reply is taken from the request.
        std::ofstream(scripts / "game" / "4168.txt") << "reply 4169 { nret: 17 norgandbid: $REQUEST.norgandbid }\n";
        std::ofstream(scripts / "game" / "4495.txt") << "reply 4496 { nret: 17 nitemid: $REQUEST.nitemid nnum: 1 }\n";
        settings.scriptFolder = scripts;
    }
};

TEST_F(RefusedSaleTest, ARefusedSaleShowsTheErrorAndKeepsTheMech) {
    openHangar();
    const std::uint32_t mech = firstMech();
    previewMech(mech);
    tap(shown("btnleft"));
    ASSERT_TRUE(runUntil([this] { return shown("btnok") != nullptr; }));
    alerts.clear();
    tap(shown("btnok"));
    // The wait for the alert gives the checks below their meaning: before the answer the mech
    // would still be there in any case.
    ASSERT_TRUE(runUntil([this] { return !alerts.empty(); })) << "the error text of the refusal";
    EXPECT_TRUE(owns(mech));
    EXPECT_EQ(player()->vexarVec.size(), 10u);
}

// Takes any alert as the answer and only rules out the success text, so it does not depend on how
// the error is worded.
TEST_F(RefusedSaleTest, ARefusedExchangeShowsTheErrorInsteadOfTheSuccess) {
    logIn();
    ASSERT_TRUE(runUntil([this] { return inCity; }));
    vexar::ViewMSParam offer;
    offer.target = std::make_shared<vexar::VexarVO>(client->find<vexar::VexarConfig>()->getVexar(103).get());
    offer.setMiddle(vexar::ViewMSParam::Action::GuildExchange);
    client->dispatcher().dispatch(vexar::EnumEventType::SHOW_VIEWMS, offer);
    ASSERT_TRUE(runUntil([this] { return shown("btnmiddle") != nullptr; }));
    tap(shown("btnmiddle"));
    ASSERT_TRUE(runUntil([this] { return shown("btnok") != nullptr; }));
    alerts.clear();
    tap(shown("btnok"));
    ASSERT_TRUE(runUntil([this] { return !alerts.empty(); }));
    EXPECT_EQ(std::count(alerts.begin(), alerts.end(), std::string("Exchange Successfully")), 0);
}

} // namespace
