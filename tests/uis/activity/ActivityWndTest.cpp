// The activity window in the whole client over the sample tables: the slots it offers (three in
// the store review, where a named boss slot falls back to the first), the sign-in panel's page,
// day count and the one day that asks the server, and the level gifts claimed in ladder order
// and redrawn once their id comes back.
#include "support/ChildPath.h"
#include "support/client/GameServerMessages.h"

#include "common/LoadGroupVO.h"
#include "enums/EnumEventType.h"
#include "global/GlobalConfig.h"
#include "models/SelfModel.h"
#include "models/vo/LevelItemVO.h"
#include "models/vo/PlayerVO.h"
#include "models/vo/SignItemVO.h"
#include "models/vo/VipsignVO.h"
#include "models/vo/GiftGroupVO.h"
#include "models/vo/GiftItemVO.h"
#include "enums/EnumGiftType.h"
#include "platform/container/Container.h"
#include "platform/display/Button.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/TextField.h"
#include "services/ids/ActivityIds.h"
#include "services/ids/GiftIds.h"
#include "tqfw/util/ObjectPool.h"
#include "uis/activity/ActivitySeven.h"
#include "uis/activity/ActivityThree.h"
#include "uis/activity/ActivityThreeItemes.h"
#include "uis/activity/ActivityTwo.h"
#include "uis/activity/ActivityTwoItemes.h"
#include "uis/activity/ActivityVO.h"
#include "uis/activity/ActivityWnd.h"
#include "uis/activity/ShowActivityParam.h"
#include "views/WindowOpener.h"

#include <gtest/gtest.h>
#include <set>
#include <string>
#include <vector>

namespace activitytest {
namespace {

using vexar::ActivityWnd;
using vexar::EnumEventType;
namespace EnumProto = vexar::EnumProto;

// Runs the whole client and keeps three records for the tests: the events named in heard(), the
// requests meant for the server in raised, and the loaded groups in loads. A test sets up the
// player, opens a slot and then drives that slot's panel directly.
class ActivityWndTest : public testsupport::GameServerMessages {
protected:
    // The event types the base fixture records. Reading them with events() also empties the
    // record, so each check sees only what came since the last one.
    std::vector<std::string> heard() const override {
        return {EnumEventType::SHOW_ALERT.name(), EnumEventType::NEXT_GUIDE.name(),
                EnumEventType::SHOW_VIEWGIFT.name()};
    }

    void SetUp() override {
        // Set before the base SetUp so that the hook is in place when the client starts, and group
        // loads are heard from the beginning.
        client.beforeStartUp = [this](platform::Container& container) {
            container.dispatcher().addEventListener(EnumEventType::LOADGROUP.name(), [this](const platform::Event& event) {
                if (const auto* request = event.as(EnumEventType::LOADGROUP)) {
                    loads.push_back((*request)->groupName);
                }
            });
        };
        // A fatal failure in the base SetUp leaves only that function. Without this check the
        // lines below would go on with a client that never came up.
        ASSERT_NO_FATAL_FAILURE(GameServerMessages::SetUp());
        self = client.container()->find<vexar::SelfModel>();
        ASSERT_TRUE(self);
        // Requests are noted as text, message number first and then the value sent: "4244 0" is
        // the daily sign-in, "4244 1" the VIP gift, and "4268 4203" the claim of gift 4203.
        dispatcher().addEventListener(EnumProto::U2CHANEL_NMID_Signup.name(), [this](const platform::Event& event) {
            raised.push_back("4244 " + std::to_string(*event.as(EnumProto::U2CHANEL_NMID_Signup)));
        });
        dispatcher().addEventListener(EnumProto::U2CHANEL_NMID_GetGiftAward.name(), [this](const platform::Event& event) {
            raised.push_back("4268 " + std::to_string(*event.as(EnumProto::U2CHANEL_NMID_GetGiftAward)));
        });
    }

    // Goes the way the game does: it asks for the "vipgroup" load and hands over a deferred event
    // that shows the activity window at the slot. The window therefore appears some frames later,
    // and the helper waits until it is on the stage with a slot chosen.
    void open(std::int32_t slot) {
        auto request = vexar::ObjectPool::borrow<vexar::LoadGroupVO>();
        request->init("vipgroup", platform::DeferredEvent::of(EnumEventType::SHOW_ACTIVITY,
                                                              vexar::ShowActivityParam{nullptr, slot}));
        dispatcher().dispatch(EnumEventType::LOADGROUP, request);
        ASSERT_TRUE(client.runUntil([this] { return window() && window()->stage() && window()->currentSlot(); }));
        client.runFrame(100);
    }
    // Null as long as no window is cached, which is why open() tests it first in its wait.
    static std::shared_ptr<ActivityWnd> window() { return vexar::cachedWindow<ActivityWnd>(); }
    std::vector<std::int32_t> shownSlots() const {
        std::vector<std::int32_t> ids;
        for (const auto& slot : window()->shownSlots()) {
            ids.push_back(slot->id);
        }
        return ids;
    }
    // Null when the slot has no panel yet or one of another class, so most tests assert it before
    // going on.
    std::shared_ptr<vexar::ActivityTwo> signIn() const {
        return std::dynamic_pointer_cast<vexar::ActivityTwo>(window()->panel(1));
    }
    std::shared_ptr<vexar::ActivityThree> levelGifts() const {
        return std::dynamic_pointer_cast<vexar::ActivityThree>(window()->panel(2));
    }
    static std::shared_ptr<platform::DisplayObject> below(const std::shared_ptr<platform::DisplayObject>& root,
                                                          std::string_view name) {
        return testsupport::firstBelow(root, name);
    }
    static std::string text(const std::shared_ptr<platform::DisplayObject>& root, const char* name) {
        const auto field = std::dynamic_pointer_cast<platform::TextField>(below(root, name));
        return field ? field->text() : "(none)";
    }
    // Cells count from 0 on the page shown, so on the first page day(0) is day 1. A cell past the
    // end gives null.
    std::shared_ptr<vexar::SignItemVO> day(std::size_t cell) const {
        const auto& days = signIn()->page()->days();
        return cell < days.size() ? days[cell] : nullptr;
    }

    std::shared_ptr<vexar::SelfModel> self;
    std::vector<std::string> raised;
    std::vector<std::string> loads;
};

TEST_F(ActivityWndTest, TheStoreReviewOffersThreeSlotsAndANamedHiddenOneFallsBackToTheFirst) {
    vexar::GlobalConfig::g_bForAudit = true;
    // Slot 4 is not among the three on offer, so the window opens on slot 0.
    open(4);
    EXPECT_EQ(window()->allSlots().size(), 3u);
    EXPECT_EQ(shownSlots(), (std::vector<std::int32_t>{0, 1, 2}));
    EXPECT_EQ(window()->currentSlot(), 0);
    // The flag is global and would otherwise carry over into the tests that follow.
    vexar::GlobalConfig::g_bForAudit = false;
}

TEST_F(ActivityWndTest, TheSignInPanelOpensOnTheDaysPageAndOnlyTodayAsksTheServer) {
    // signupday is the day whose turn it is, so the count shown is one less: 1 gives "0 Day(s)",
    // and 2 further down gives "1 Day(s)".
    player->signupday = 1;
    player->bsignup = false;
    open(1);
    ASSERT_TRUE(signIn() && signIn()->page());
    EXPECT_EQ(signIn()->currentPage(), 0);
    EXPECT_EQ(text(signIn(), "txtSiginDayCount"), "0 Day(s)");
    signIn()->raiseDay(day(1));
    // The frame comes before the check so that a request sent late would be caught as well.
    client.runFrame();
    EXPECT_TRUE(raised.empty()) << "day 2 is not today's";
    EXPECT_EQ(events(), std::vector<std::string>{"SHOW_ALERT"});
    signIn()->raiseDay(day(0));
    client.runFrame();
    EXPECT_EQ(raised, std::vector<std::string>{"4244 0"});

    raised.clear();
    player->bsignup = true;
    player->signupday = 2;
    // The panel redraws on this event from the player's data, so the fields above must be changed
    // first.
    raise(EnumEventType::SIGN_UP);
    EXPECT_EQ(text(signIn(), "txtSiginDayCount"), "1 Day(s)");
    EXPECT_TRUE(signIn()->page()->takenShown(0));
    EXPECT_FALSE(signIn()->page()->takenShown(1));
    // Cell 1 is now the day whose turn it is, so only the bsignup flag can hold the request back.
    signIn()->raiseDay(day(1));
    client.runFrame();
    EXPECT_TRUE(raised.empty()) << "signed in today already";
}

TEST_F(ActivityWndTest, TheSignInPageFollowsTheDay) {
    struct Case {
        std::int32_t day;
        std::int32_t page;
        bool info;
    };
    // The pages fit day / 5 in whole numbers, held at 11: day 4 gives 0, 29 gives 5, 30 gives 6,
    // and 60 would give 12 but stays at 11. The info text appears from day 30.
    for (const Case c : {Case{1, 0, false}, Case{4, 0, false}, Case{5, 1, false}, Case{29, 5, false}, Case{30, 6, true},
                         Case{60, 11, true}, Case{61, 11, true}}) {
        SCOPED_TRACE(c.day);
        player->signupday = c.day;
        // From the second case on the window is already cached. Its tabs and data are dropped so
        // that opening it fills the panel anew for the changed day.
        if (window()) {
            window()->removeAllTabs();
            window()->setData({}, 0);
        }
        open(1);
        EXPECT_EQ(signIn()->currentPage(), c.page);
        const auto info = below(signIn(), "txtInfo");
        ASSERT_TRUE(info);
        EXPECT_EQ(info->visible(), c.info);
    }
}

TEST_F(ActivityWndTest, LevelGiftsAreClaimedInLadderOrderOnceTheLevelIsReached) {
    // Level 12 reaches the gifts of levels 3, 5 and 10 but not 15, and none has been awarded yet.
    player->level = 12;
    self->arrAwardedGift = {};
    open(2);
    ASSERT_TRUE(levelGifts() && levelGifts()->page());
    EXPECT_EQ(events(), std::vector<std::string>{"NEXT_GUIDE"}) << "the tutorial's step on the level gifts";
    const auto& ladder = levelGifts()->page()->gifts();
    ASSERT_GE(ladder.size(), 4u);
    // The sample ladder: levels 3, 5, 10 and 15.
    levelGifts()->raisePress({ladder[1], false});
    client.runFrame();
    EXPECT_TRUE(raised.empty()) << "the level-3 gift comes first";
    EXPECT_EQ(events(), std::vector<std::string>{"SHOW_ALERT"});
    // The second value tells a claim (false) from a preview (true).
    levelGifts()->raisePress({ladder[0], false});
    client.runFrame();
    EXPECT_EQ(raised, std::vector<std::string>{"4268 4203"});
    // Sending the request changes nothing on the page; the button stays until the gift's id comes
    // back.
    EXPECT_TRUE(levelGifts()->page()->claimButtonShown(0));

    // With the first three gifts awarded, the fourth is next in order, so its refusal below can
    // come only from the level. The list is set before the event because the redraw reads it.
    self->arrAwardedGift = {4203, 4205, 4210};
    raise(EnumEventType::RETURN_GIFT, 4210);
    EXPECT_TRUE(levelGifts()->page()->markShown(0));
    EXPECT_FALSE(levelGifts()->page()->claimButtonShown(0));
    raised.clear();
    levelGifts()->raisePress({ladder[3], false});
    client.runFrame();
    EXPECT_TRUE(raised.empty()) << "level 15 is above the player's 12";
    // This gift is already awarded, yet its preview opens. The alert in the record comes from the
    // refused level-15 claim before it.
    levelGifts()->raisePress({ladder[2], true});
    client.runFrame();
    EXPECT_EQ(events(), (std::vector<std::string>{"SHOW_ALERT", "SHOW_VIEWGIFT"})) << "any gift can be previewed";
}

TEST_F(ActivityWndTest, ALevelGiftIsClaimedFromExactlyItsLevel) {
    // The three lower gifts count as awarded, so the ladder order does not stand in the way and
    // the level alone decides.
    self->arrAwardedGift = {4203, 4205, 4210};
    player->level = 15;
    open(2);
    ASSERT_TRUE(levelGifts() && levelGifts()->page());
    const auto ladder = levelGifts()->page()->gifts();
    ASSERT_GE(ladder.size(), 4u);
    ASSERT_EQ(ladder[3]->needUserLv, 15);
    const struct {
        std::int32_t level;
        std::vector<std::string> raised;
    } cases[] = {{14, {}}, {15, {"4268 4215"}}};
    for (const auto& c : cases) {
        // The level is changed with the panel open and no redraw asked for, so the press has to
        // read the player's level as it is at that moment.
        player->level = c.level;
        raised.clear();
        levelGifts()->raisePress({ladder[3], false});
        client.runFrame();
        EXPECT_EQ(raised, c.raised) << "at level " << c.level;
        raise(EnumEventType::REMOVE_WAIT);
    }
}

TEST_F(ActivityWndTest, LevelGiftRefillsTakeTheirPagesFromThePoolAndAReusedPageShowsOnlyItsNewGifts) {
    player->level = 12;
    open(2);
    ASSERT_TRUE(levelGifts() && levelGifts()->page());
    // A copy, not a reference: the refills below change what the pages hold, while their data is
    // still built from these first entries.
    const auto ladder = levelGifts()->page()->gifts();
    ASSERT_GE(ladder.size(), 4u);
    // The set holds on to every page it has seen, so a newly made page cannot get the address of a
    // dropped one and be counted as the same.
    std::set<std::shared_ptr<vexar::ActivityThreeItemes>> built{levelGifts()->page()};
    for (int refill = 0; refill < 4; ++refill) {
        // Each refill offers only two gifts, with the first one awarded, whereas the first filling
        // had at least four.
        levelGifts()->fillSlot(vexar::ActivityThree::Data{player, {4203}, {ladder[0], ladder[1]}});
        client.runFrame();
        built.insert(levelGifts()->page());
    }
    // Five fillings without a pool would give five pages. Two are allowed because a new page may
    // be taken before the old one is given back.
    EXPECT_LE(built.size(), 2u) << "the page let go of is the next one taken";
    const auto page = levelGifts()->page();
    EXPECT_TRUE(page->markShown(0));
    EXPECT_TRUE(page->cellShown(1));
    EXPECT_FALSE(page->cellShown(2)) << "a reused page hides the gifts it showed before";
}

TEST_F(ActivityWndTest, AGiftOfAnotherTableRedrawsNoLevelGift) {
    open(2);
    // The model now lists gift 4203, but the event names id 1, which is not on the ladder. The
    // missing mark shows that the page was not drawn again.
    self->arrAwardedGift = {4203};
    raise(EnumEventType::RETURN_GIFT, 1);
    EXPECT_FALSE(levelGifts()->page()->markShown(0));
}

TEST_F(ActivityWndTest, TheVipGiftShowsThePlayersStepAndTheNext) {
    // Steps of VIP 1, 3 and 5 with ids 1 to 3, each of one silver reward.
    std::vector<std::shared_ptr<vexar::VipsignVO>> steps;
    for (const std::int32_t level : {1, 3, 5}) {
        auto step = std::make_shared<vexar::VipsignVO>();
        // Taken before the step is added, so the ids run 1, 2, 3.
        step->id = static_cast<std::int32_t>(steps.size()) + 1;
        step->needVipLv = level;
        step->giftGroup = std::make_shared<vexar::GiftGroupVO>();
        auto silver = std::make_shared<vexar::GiftItemVO>();
        silver->type = vexar::EnumGiftType::SILVER;
        silver->count = 100 * level;
        step->giftGroup->vecGift.push_back(silver);
        steps.push_back(step);
    }
    // Finds the last step whose VIP level is reached, which needs the steps in rising order. Level
    // 4 gives the step for VIP 3, and level 0 gives null.
    const auto stepOf = [&](std::int32_t level) -> std::shared_ptr<vexar::VipsignVO> {
        std::shared_ptr<vexar::VipsignVO> found;
        for (const auto& step : steps) {
            if (step->needVipLv <= level) {
                found = step;
            }
        }
        return found;
    };
    open(3);
    const auto vip = std::dynamic_pointer_cast<vexar::ActivitySeven>(window()->panel(3));
    ASSERT_TRUE(vip);
    const auto* line = below(window(), "imgLine").get();
    ASSERT_TRUE(line);
    EXPECT_FALSE(line->visible()) << "no separator over the VIP gift";
    struct Case {
        std::int32_t vipLevel;
        std::int32_t left;
        std::int32_t right;
        bool firstNotice;
        bool lastNotice;
    };
    // Left and right are step ids, with 0 for none. VIP 0 has no step of its own and sees step 1
    // as the next; VIP 4 has step 2 and sees step 3; VIP 5 and 9 both have step 3 and nothing
    // after it.
    for (const Case c : {Case{0, 0, 1, true, false}, Case{1, 1, 2, false, false}, Case{4, 2, 3, false, false},
                         Case{5, 3, 0, false, true}, Case{9, 3, 0, false, true}}) {
        SCOPED_TRACE(c.vipLevel);
        player->vipLevel = c.vipLevel;
        player->bvipSignup = false;
        // Fills the panel directly with the steps made here, so the results do not depend on the
        // sample tables.
        vip->fillSlot(vexar::ActivitySeven::Data{player, steps, stepOf(c.vipLevel)});
        EXPECT_EQ(vip->leftStep() ? vip->leftStep()->id : 0, c.left);
        EXPECT_EQ(vip->rightStep() ? vip->rightStep()->id : 0, c.right);
        EXPECT_EQ(vip->firstNoticeShown(), c.firstNotice);
        EXPECT_EQ(vip->lastNoticeShown(), c.lastNotice);
        EXPECT_EQ(vip->claimShown(), c.left != 0) << "a claim only on a step of one's own";
        EXPECT_EQ(vip->topupShown(), c.right != 0);
        // The rewards counted here follow the left step: its single silver reward when there is
        // one, otherwise none.
        EXPECT_EQ(vip->rewardsShown(true), c.left != 0 ? 1u : 0u);
    }
    // The next step is found from the id and not from the place in the list. Id 7 points past the
    // three steps, so the right side stays empty although two more steps exist.
    steps[0]->id = 7;
    player->vipLevel = 1;
    vip->fillSlot(vexar::ActivitySeven::Data{player, steps, steps[0]});
    EXPECT_EQ(vip->rightStep(), nullptr) << "a next place outside the table shows no gift";
}

TEST_F(ActivityWndTest, TheVipGiftIsTheSignInWithItsFlagAndRedrawsWithTheMark) {
    player->vipLevel = 3;
    player->bvipSignup = false;
    open(3);
    const auto vip = std::dynamic_pointer_cast<vexar::ActivitySeven>(window()->panel(3));
    ASSERT_TRUE(vip && vip->claimShown());
    const auto claim = std::dynamic_pointer_cast<platform::Button>(below(vip, "btngetaward"));
    ASSERT_TRUE(claim);
    vip->onClick(*claim);
    client.runFrame();
    // The same message as the daily sign-in, which sends 0; the 1 marks the VIP gift.
    EXPECT_EQ(raised, std::vector<std::string>{"4244 1"});
    // The flag goes first, because the redraw that the event sets off reads it from the player.
    player->bvipSignup = true;
    raise(EnumEventType::SIGN_UP_VIP);
    EXPECT_TRUE(vip->takenShown());
    EXPECT_FALSE(vip->claimShown());
}

TEST_F(ActivityWndTest, ClosingGoesBackToTheCityPastTheTutorialStep) {
    open(1);
    // Empties the record, so the NEXT_GUIDE expected below can come only from closing.
    events();
    // Drops the "vipgroup" load made by open, which would otherwise stand first.
    loads.clear();
    const auto close = std::dynamic_pointer_cast<platform::Button>(below(window(), "btnclose"));
    ASSERT_TRUE(close);
    window()->onClick(*close);
    client.runFrame();
    EXPECT_TRUE(beganWith({"NEXT_GUIDE"}));
    // Has to stop the test here, as front() on an empty list is undefined.
    ASSERT_FALSE(loads.empty());
    EXPECT_EQ(loads.front(), "citygroup");
}

} // namespace
} // namespace activitytest
