// The egg windows in the whole client over the sample tables and layouts: the egg tab's timers,
// prices and tip, the shake before an A or S egg and its confirmation, the mech limit, the SS
// choice with its free label, price and tenth mark, the result window's single mech and batch of
// ten with its pages, swipes and "again" tested against each row's own currency, the reward tab's
// rows and claims, and which tab SHOW_EGG shows.
#include "support/client/GameServerMessages.h"

#include "common/LoadGroupVO.h"
#include "common/MessageVO.h"
#include "configs/CostConfig.h"
#include "enums/EnumCostType.h"
#include "enums/EnumEventType.h"
#include "enums/EnumQuality.h"
#include "global/GlobalString.h"
#include "global/GlobalVar.h"
#include "models/EggModel.h"
#include "models/PingModel.h"
#include "models/SelfModel.h"
#include "models/vo/CostVO.h"
#include "models/vo/PlayerVO.h"
#include "models/vo/VexarVO.h"
#include "platform/container/Container.h"
#include "platform/display/Button.h"
#include "platform/display/MovieClip.h"
#include "platform/display/Sprite.h"
#include "platform/display/TextField.h"
#include "platform/display/TextMarkup.h"
#include "services/ids/EggIds.h"
#include "tqfw/util/ObjectPool.h"
#include "uis/common/SwfHelper.h"
#include "uis/common/SwipeGesture.h"
#include "uis/common/ViewMSParam.h"
#include "uis/egg/EggResultWnd.h"
#include "uis/egg/EggSelectWnd.h"
#include "uis/egg/EggWnd.h"
#include "uis/egg/TabEgg.h"
#include "uis/egg/TabEggReward.h"
#include "views/WindowOpener.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <string>
#include <variant>
#include <vector>

namespace eggtest {
namespace {

using vexar::EggModel;
using vexar::EggWnd;
using vexar::EnumEventType;
namespace EnumProto = vexar::EnumProto;
using vexar::EnumQuality;
using vexar::GlobalString;
using Strings = std::vector<std::string>;

// The server time the tests start from, in whole seconds. It fits in 32 bits, which matters
// because setEgg narrows times derived from it to int32.
constexpr double NOW = 1'700'000'000;

// Runs the egg windows in the client and turns the events they raise into short strings, so a test
// can compare what happened, and in which order, with a plain list. Egg records, money and mechs
// are written straight into the models, and the helpers open windows and tap through the client.
class EggWndTest : public testsupport::GameServerMessages {
protected:
    void SetUp() override {
        // The hook has to be set before the base SetUp runs, because that is where the listeners
        // get their chance to be attached during start-up.
        client.beforeStartUp = [this](platform::Container& container) { listen(container.dispatcher()); };
        ASSERT_NO_FATAL_FAILURE(GameServerMessages::SetUp());
        player->freshtask = vexar::GlobalVar::g_totalStep;
        // The reward test relies on this id: the winner with id 1001 is the player's own row.
        player->dbID = 1001;
        player->gold = 1000;
        player->silver = 50000;
        eggs = client.container()->find<EggModel>();
        client.container()->find<vexar::PingModel>()->serverTime(NOW);
        // Default records: the A egg was last free 1000 s ago, the S and SS eggs 100 s ago and so
        // still waiting. Nine SS eggs are counted, which makes the next one a tenth.
        setEgg(EnumQuality::QUALITY_A, NOW - 1000, 1);
        setEgg(EnumQuality::QUALITY_S, NOW - 100, 0);
        setEgg(EnumQuality::QUALITY_SS, NOW - 100, 9);
    }

    // Each listener adds a name and the one detail the tests care about. Waits are the exception:
    // they are counted apart, so the expected lists need not mention them.
    void listen(platform::EventDispatcher& events) {
        events.addEventListener(EnumEventType::SHOW_ALERT.name(), [this](const platform::Event& event) {
            const auto& alert = *event.as(EnumEventType::SHOW_ALERT);
            raised.push_back("SHOW_ALERT " + alert->message);
            // The OK action is a variant. When it holds no deferred event, lastOk is reset, so a
            // test cannot confirm an earlier alert by mistake.
            const auto* ok = std::get_if<platform::DeferredEvent>(&alert->okEvtType);
            lastOk = ok ? *ok : platform::DeferredEvent();
        });
        events.addEventListener(EnumEventType::SHOW_EGGSELECT.name(), [this](const platform::Event& event) {
            raised.push_back(std::string("SHOW_EGGSELECT ") + (*event.as(EnumEventType::SHOW_EGGSELECT) ? "free" : "paid"));
        });
        events.addEventListener(EnumProto::U2CHANEL_NMID_OpenUserEgg.name(), [this](const platform::Event& event) {
            const auto& opening = *event.as(EnumProto::U2CHANEL_NMID_OpenUserEgg);
            // The number is followed by quality and count: "4425 3 1" is one A egg, "4425 4 1" one
            // S egg and "4425 5 10" ten SS eggs.
            raised.push_back("4425 " + std::to_string(opening.quality) + " " + std::to_string(opening.count));
        });
        events.addEventListener(EnumEventType::SHOW_VIEWMS.name(), [this](const platform::Event& event) {
            const auto& request = *event.as(EnumEventType::SHOW_VIEWMS);
            // A request without a target is recorded as 0 instead of being dereferenced.
            raised.push_back("SHOW_VIEWMS " + std::to_string(request.target ? request.target->dbID : 0));
        });
        events.addEventListener(EnumEventType::SHOW_WAIT.name(),
                                [this](const platform::Event&) { ++waits; });
        events.addEventListener(EnumEventType::NEXT_GUIDE.name(),
                                [this](const platform::Event&) { raised.push_back("NEXT_GUIDE"); });
    }

    void setEgg(std::int32_t quality, double lastFree, std::int32_t count) {
        // Replaces the whole record for the quality. The cast drops fractions of a second, so NOW
        // - 599.5 is stored as NOW - 600.
        eggs->dictEgg[quality] = {quality, static_cast<std::int32_t>(lastFree), count};
    }

    // Opens the window by way of a group load that carries SHOW_EGG with the wanted pane, then
    // waits until the window is on the stage and has its egg tab. What was raised on the way is
    // cleared, so a test starts with an empty list. A failed wait returns from this helper only,
    // not from the calling test.
    void openEggs(const std::string& pane = EggWnd::NOT_CHANGE_PANE) {
        auto request = vexar::ObjectPool::borrow<vexar::LoadGroupVO>();
        request->init("egggroup", platform::DeferredEvent::of(EnumEventType::SHOW_EGG, pane));
        dispatcher().dispatch(EnumEventType::LOADGROUP, request);
        ASSERT_TRUE(client.runUntil([this] { return window() && window()->stage() && window()->eggTab(); }));
        client.runFrame(100);
        raised.clear();
    }
    // Null until the window has been created, which is why openEggs checks it. The two tab
    // accessors below dereference it unchecked and need openEggs to have run.
    std::shared_ptr<EggWnd> window() const { return vexar::cachedWindow<EggWnd>(); }
    std::shared_ptr<vexar::TabEgg> eggTab() const { return window()->eggTab(); }
    std::shared_ptr<vexar::TabEggReward> rewardTab() const { return window()->rewardTab(); }

    static std::shared_ptr<platform::DisplayObject> child(const std::shared_ptr<platform::DisplayObject>& root,
                                                          const std::string& path) {
        // Dots in the path step into nested children, as in "spr_egg_en.txta".
        return vexar::SwfHelper::getInstance().getChildByName(root, path);
    }
    static std::string textOf(const std::shared_ptr<platform::DisplayObject>& root, const std::string& path) {
        const auto field = std::dynamic_pointer_cast<platform::TextField>(child(root, path));
        // A missing field gives a text naming its path, so the failed comparison shows which label
        // was not found.
        return field ? field->text() : "(no " + path + ")";
    }
    static std::string captionOf(const std::shared_ptr<platform::DisplayObject>& button) {
        // The caption is a text field inside the button's up skin, not a property of the button.
        const auto skin = std::dynamic_pointer_cast<platform::Button>(button);
        return skin ? textOf(skin->upSkin(), "txtname") : "(no button)";
    }
    // Buttons count from 1: A is 1, S is 2 and SS is 3.
    std::shared_ptr<platform::DisplayObject> eggButton(int k) const { return child(eggTab(), "btnegg" + std::to_string(k)); }

    // Taps an A or S egg and waits for its shake to end.
    void tapAndShake(int k) {
        client.tap(*eggButton(k));
        // The shake must already be running right after the tap; otherwise the wait below would
        // end at once and prove nothing.
        ASSERT_TRUE(eggTab()->animating());
        EXPECT_FALSE(window()->touchable()) << "the window takes no touch while the egg shakes";
        ASSERT_TRUE(client.runUntil([this] { return !eggTab()->animating(); }));
        EXPECT_TRUE(window()->touchable());
    }
    // Replaces the player's mechs with blank records, as the limit depends on their number alone.
    void holdMechs(std::size_t count) {
        player->vexarVec.clear();
        for (std::size_t k = 0; k < count; ++k) {
            player->vexarVec.push_back(std::make_shared<vexar::VexarVO>());
        }
    }
    // A mech with just enough data to be shown, its name derived from its id: 500 becomes
    // "mech500".
    std::shared_ptr<vexar::VexarVO> mech(std::uint32_t dbid, std::uint32_t quality = 5) {
        auto record = std::make_shared<vexar::VexarVO>();
        record->dbID = dbid;
        record->quality = quality;
        record->kind = 1;
        record->name = "mech" + std::to_string(dbid);
        record->url = "res/vexar/vexar103.bytes";
        return record;
    }
    // Raises the result event directly, without opening an egg on the server. The mechs get ids
    // from 500 upwards, so a batch of ten ends with 509. The client then runs for a while and the
    // list is cleared before the cached window is returned.
    std::shared_ptr<vexar::EggResultWnd> showResult(std::int32_t quality, std::size_t count, bool free = false) {
        vexar::EggResultParam data{quality, free, {}};
        for (std::size_t k = 0; k < count; ++k) {
            data.vexar.push_back(mech(static_cast<std::uint32_t>(500 + k)));
        }
        dispatcher().dispatch(EnumEventType::SHOW_EGGRESULT, data);
        client.runFrame(1200);
        raised.clear();
        return vexar::cachedWindow<vexar::EggResultWnd>();
    }

    std::shared_ptr<EggModel> eggs;
    Strings raised;
    int waits = 0;
    // The OK action of the latest alert; raising it stands for pressing OK.
    platform::DeferredEvent lastOk;
};

TEST_F(EggWndTest, TheTimersReadTheFreeEggRuleEverySecond) {
    // Overrides the default record: with five free A eggs taken, the label names the hour of
    // recovery instead of counting down.
    setEgg(EnumQuality::QUALITY_A, NOW - 100, 5);
    openEggs();
    const auto tab = eggTab();
    EXPECT_EQ(textOf(tab, "spr_egg_en.txta"), "Recover at 17pm daily") << "five free A eggs taken";
    // A day less the 100 s already passed: 86400 - 100 = 86300 s, which is 23:58:20.
    EXPECT_EQ(textOf(tab, "spr_egg_en.txts"), "23:58:20 later, you can free recruit");
    // Three days less 100 s is 259100 s. The hours are not wrapped into days, so the text starts
    // with 71.
    EXPECT_EQ(textOf(tab, "spr_egg_en.txtss"), "71:58:20 later, you can free recruit") << "hours past a day";

    // Stored as exactly 600 s before NOW, since setEgg cuts the half second, and the count of four
    // is below the five that used up the free eggs above.
    setEgg(EnumQuality::QUALITY_A, NOW - 599.5, 4);
    // The labels change on a server time event, so a new record is not visible before one is
    // raised.
    dispatcher().dispatch(EnumEventType::UPDATE_SERVER_TIME, NOW + 0.0);
    EXPECT_EQ(textOf(tab, "spr_egg_en.txta"), "This Time Free") << "599.5 s cut to nothing left";
    EXPECT_TRUE(tab->isFree(EnumQuality::QUALITY_A));
    // The SS record is 100 s older than NOW, so this moment is 259200 s after it and the three
    // days are just over.
    dispatcher().dispatch(EnumEventType::UPDATE_SERVER_TIME, NOW + 259100);
    EXPECT_EQ(textOf(tab, "spr_egg_en.txtss"), "This Time Free");
    eggs->dictEgg.erase(EnumQuality::QUALITY_S);
    dispatcher().dispatch(EnumEventType::UPDATE_SERVER_TIME, NOW + 1);
    EXPECT_EQ(textOf(tab, "spr_egg_en.txts"), "") << "no S record: no timer and not free";
    EXPECT_FALSE(tab->isFree(EnumQuality::QUALITY_S));
}

TEST_F(EggWndTest, AnAOrSEggShakesThenAsksForConfirmationAndTheLimitStopsEveryTap) {
    openEggs();
    tapAndShake(1);
    EXPECT_EQ(raised, Strings{"SHOW_ALERT Sure to twist Capsule?"});
    // The alert carries the opening as its OK action. Nothing has been sent at this point, as the
    // list above holds the alert alone.
    ASSERT_TRUE(lastOk.as(EnumProto::U2CHANEL_NMID_OpenUserEgg));
    EXPECT_EQ(lastOk.as(EnumProto::U2CHANEL_NMID_OpenUserEgg)->quality, EnumQuality::QUALITY_A);
    EXPECT_EQ(lastOk.as(EnumProto::U2CHANEL_NMID_OpenUserEgg)->count, 1);
    // The alert lies above the egg window and has to go before the next tap on an egg.
    client.closeWindowsAbove(window());
    raised.clear();

    holdMechs(vexar::GlobalVar::g_limit_vexar);
    tapAndShake(2);
    EXPECT_EQ(raised, Strings{"SHOW_ALERT Your Vexar has reached Max, can't twist anymore."})
        << "the limit after the shake";
    client.closeWindowsAbove(window());
    raised.clear();
    // The SS egg does not shake when tapped, so its refusal comes at once and no wait is needed.
    client.tap(*eggButton(3));
    EXPECT_EQ(raised, Strings{"SHOW_ALERT Your Vexar has reached Max, can't twist anymore."});
    client.closeWindowsAbove(window());
    raised.clear();
    // Starts the SS animation for ten eggs without going through the choice window, which shows
    // that the limit is tested again when the animation ends.
    dispatcher().dispatch(EnumEventType::PLAY_EGGANIM, std::int32_t{10});
    ASSERT_TRUE(client.runUntil([this] { return !eggTab()->animating(); }));
    EXPECT_EQ(raised, Strings{"SHOW_ALERT Your Vexar has reached Max, can't twist anymore."})
        << "also after the SS animation";
}

TEST_F(EggWndTest, TheMechLimitStopsAnOpeningExactlyAtTheLimit) {
    openEggs();
    const auto limit = static_cast<std::size_t>(vexar::GlobalVar::g_limit_vexar);
    const std::string full = "SHOW_ALERT Your Vexar has reached Max, can't twist anymore.";
    const struct {
        std::size_t mechs;
        std::string tab;
        std::string again;
    } cases[] = {{limit - 1, "SHOW_ALERT Sure to twist Capsule?", "4425 4 1"}, {limit, full, full}};
    for (const auto& c : cases) {
        holdMechs(c.mechs);
        raised.clear();
        tapAndShake(2);
        EXPECT_EQ(raised, Strings{c.tab}) << c.mechs << " mechs, from the tab";
        client.closeWindowsAbove(window());

        const auto result = showResult(EnumQuality::QUALITY_S, 1);
        // Enough for an S egg, so the limit alone decides the outcome.
        player->gold = 1000;
        raised.clear();
        client.tap(*child(result, "btnright"));
        EXPECT_EQ(raised, Strings{c.again}) << c.mechs << " mechs, again from the result";
        // The first case leaves an opening waiting for its answer. Without this event the second
        // case would be blocked by that and not by the limit.
        dispatcher().dispatch(EnumEventType::REMOVE_WAIT);
        client.closeWindowsAbove(window());
    }
}

TEST_F(EggWndTest, AnEggTappedAgainBeforeTheOpeningsAnswerOpensNothing) {
    openEggs();
    tapAndShake(1);
    ASSERT_EQ(raised, Strings{"SHOW_ALERT Sure to twist Capsule?"});
    client.closeWindowsAbove(window());
    // Confirms the alert by hand, which sends the opening and leaves it unanswered.
    lastOk.raiseOn(dispatcher());
    client.runFrame();
    EXPECT_EQ(raised, (Strings{"SHOW_ALERT Sure to twist Capsule?", "4425 3 1"}));
    raised.clear();
    // Both eggs still shake while the opening is pending, but neither shake ends in an alert, even
    // though the second tap is on a different egg.
    tapAndShake(1);
    tapAndShake(2);
    EXPECT_TRUE(raised.empty()) << "no second opening before the answer";
    dispatcher().dispatch(EnumEventType::REMOVE_WAIT);
    tapAndShake(1);
    EXPECT_EQ(raised, Strings{"SHOW_ALERT Sure to twist Capsule?"}) << "the answer lets the next one go";
}

TEST_F(EggWndTest, TheSSEggOpensTheChoiceWhoseAnimationEndsInTheOpening) {
    openEggs();
    client.tap(*eggButton(3));
    // The choice opens as paid because only 100 s have passed since the last free SS egg.
    EXPECT_EQ(raised, (Strings{"NEXT_GUIDE", "SHOW_EGGSELECT paid"}));
    client.runFrame();
    const auto select = vexar::cachedWindow<vexar::EggSelectWnd>();
    ASSERT_TRUE(select && select->stage());
    // Nine SS eggs are on record from SetUp.
    EXPECT_TRUE(select->mark()->visible()) << "the next SS egg is a tenth";
    EXPECT_TRUE(select->onePrice()->visible());
    EXPECT_FALSE(select->freeLabel()->visible());
    EXPECT_TRUE(select->tenPrice()->visible());
    raised.clear();

    // Choosing one egg hides the choice window and starts the shake in the egg tab behind it. The
    // opening is sent only when that shake has ended, as the two checks of the list show.
    client.tap(*child(select, "spr_ss_en.btnone"));
    EXPECT_EQ(raised, Strings{"NEXT_GUIDE"});
    EXPECT_FALSE(select->visible());
    ASSERT_TRUE(eggTab()->animating()) << "the SS egg shakes";
    ASSERT_TRUE(client.runUntil([this] { return !eggTab()->animating(); }));
    EXPECT_EQ(raised, (Strings{"NEXT_GUIDE", "4425 5 1"}));

    // 300000 s is more than the 259200 s of waiting, so the SS egg is free again.
    setEgg(EnumQuality::QUALITY_SS, NOW - 300000, 9);
    // Answers the opening sent above, which would otherwise still be pending.
    dispatcher().dispatch(EnumEventType::REMOVE_WAIT);
    // The free state follows the label, so the timer has to be refreshed before the tap can open
    // the choice as free.
    dispatcher().dispatch(EnumEventType::UPDATE_SERVER_TIME, NOW + 0.0);
    raised.clear();
    client.tap(*eggButton(3));
    EXPECT_EQ(raised, (Strings{"NEXT_GUIDE", "SHOW_EGGSELECT free"})) << "free only while the text reads so";
    client.runFrame();
    EXPECT_TRUE(select->freeLabel()->visible());
    EXPECT_FALSE(select->onePrice()->visible());
    // The count is still nine, yet the tenth mark is hidden when the egg is free.
    EXPECT_FALSE(select->mark()->visible());
}

TEST_F(EggWndTest, TenSSEggsNeedTheirPriceInTheRowsCurrency) {
    openEggs();
    // The payload says whether the single egg is free; false opens the paid choice.
    dispatcher().dispatch(EnumEventType::SHOW_EGGSELECT, false);
    client.runFrame();
    const auto select = vexar::cachedWindow<vexar::EggSelectWnd>();
    raised.clear();
    // One diamond below the price of ten. The refusal must leave the window open, while 450 below
    // is exactly enough and closes it.
    player->gold = 449;
    client.tap(*child(select, "spr_ss_en.btnten"));
    EXPECT_EQ(raised, Strings{"SHOW_ALERT Diamond Not Enough"});
    EXPECT_TRUE(select->visible()) << "the window stays";
    raised.clear();
    player->gold = 450;
    client.tap(*child(select, "spr_ss_en.btnten"));
    EXPECT_FALSE(select->visible());
    ASSERT_TRUE(client.runUntil([this] { return !eggTab()->animating(); }));
    // Ten eggs raise no NEXT_GUIDE, unlike the single egg in the test before.
    EXPECT_EQ(raised, Strings{"4425 5 10"});
}

TEST_F(EggWndTest, EveryPriceLabelShowsItsRowsAmountBesideItsRowsCurrency) {
    openEggs();
    dispatcher().dispatch(EnumEventType::SHOW_EGGSELECT, false);
    client.runFrame();
    const auto select = vexar::cachedWindow<vexar::EggSelectWnd>();
    ASSERT_TRUE(select);
    // The tab's labels in column order, under the A, S and SS eggs.
    std::vector<std::shared_ptr<platform::DisplayObject>> tabLabels;
    // A label is named after its currency, so both names have to be accepted. The order of the
    // children then tells which egg each label belongs to.
    for (int i = 0; i < eggTab()->numChildren(); ++i) {
        const auto part = eggTab()->getChildAt(i);
        if (part->name() == "spr_gold" || part->name() == "spr_silver") {
            tabLabels.push_back(part);
        }
    }
    // Ends the test before the three labels are indexed below.
    ASSERT_EQ(tabLabels.size(), 3u);
    const struct {
        const char* row;
        std::shared_ptr<platform::DisplayObject> label;
    } cases[] = {{"EGG_A", tabLabels[0]},
                 {"EGG_S", tabLabels[1]},
                 {"EGG_SS", tabLabels[2]},
                 {"EGG_SS", select->onePrice()},
                 {"EGG_SS_X10", select->tenPrice()}};
    const auto costs = client.container()->find<vexar::CostConfig>();
    std::vector<std::int32_t> currencies;
    for (const auto& c : cases) {
        // Expected amounts come from the cost table and not from numbers written here, so the
        // sample prices can change without touching this test.
        const auto row = costs->getCostByID(c.row);
        ASSERT_TRUE(row && c.label) << c.row;
        currencies.push_back(row->type);
        EXPECT_EQ(c.label->name(), row->type == vexar::EnumCostType::GOLD ? "spr_gold" : "spr_silver") << c.row;
        EXPECT_EQ(textOf(c.label, "txtnum"), std::to_string(row->count)) << c.row;
    }
    // If all sample rows shared one currency, a label with a fixed currency would pass the loop
    // above unnoticed. These two checks rule that out.
    EXPECT_NE(std::count(currencies.begin(), currencies.end(), vexar::EnumCostType::GOLD), 0);
    EXPECT_NE(std::count(currencies.begin(), currencies.end(), vexar::EnumCostType::SILVER), 0)
        << "the sample prices both in diamonds and in silver";
}

TEST_F(EggWndTest, ASingleMechShowsAloneAndABatchPagesByItsSwipes) {
    openEggs();
    auto result = showResult(EnumQuality::QUALITY_S, 1);
    ASSERT_TRUE(result && result->stage());
    // The countdown comes from the SS record even though this result is for an S egg.
    EXPECT_EQ(result->countdown(), 1) << "nine SS eggs opened: one to the tenth";
    EXPECT_FALSE(child(result, "spr_eggresult_en.txtpage")->visible());
    EXPECT_EQ(captionOf(child(result, "btnright")), "Twist Again");
    EXPECT_EQ(captionOf(child(result, "btnleft")), "Check Vexar");
    EXPECT_EQ(textOf(result, "spr_eggresult_en.txtname"), "mech500");
    EXPECT_FALSE(result->countdownShown()) << "never in English";
    // The swipe is called directly on the window, so no touch movement has to be simulated.
    result->swipe(vexar::SwipeGesture::SWIPE_LEFT);
    EXPECT_EQ(result->currentPage(), 0) << "a single mech does not swipe";

    result = showResult(EnumQuality::QUALITY_SS, 10);
    EXPECT_EQ(textOf(result, "spr_eggresult_en.txtpage"), "1/10");
    EXPECT_EQ(captionOf(child(result, "btnright")), "Twist 10 Times");
    // Nine swipes lead from page index 0 to 9, shown as "10/10", where the mech has id 500 + 9 =
    // 509.
    for (int k = 0; k < 9; ++k) {
        result->swipe(vexar::SwipeGesture::SWIPE_LEFT);
    }
    EXPECT_EQ(textOf(result, "spr_eggresult_en.txtpage"), "10/10");
    EXPECT_EQ(result->shownMech()->dbID, 509u);
    result->swipe(vexar::SwipeGesture::SWIPE_LEFT);
    EXPECT_EQ(result->currentPage(), 9) << "no page past the last";
    client.runFrame(600);
    // The left button must act on the mech of the current page: 509, not the first one of the
    // batch.
    client.tap(*child(result, "btnleft"));
    EXPECT_EQ(raised, (Strings{"SHOW_VIEWMS 509", "NEXT_GUIDE"}));

    // Without a record the countdown must fall back to 0 instead of failing. The same opening also
    // shows that the page is reset after the swiping above.
    eggs->dictEgg.erase(EnumQuality::QUALITY_SS);
    result = showResult(EnumQuality::QUALITY_SS, 10);
    EXPECT_EQ(textOf(result, "spr_eggresult_en.txtpage"), "1/10") << "a new opening starts at the first";
    EXPECT_EQ(result->countdown(), 0) << "no SS record, no countdown";
}

TEST_F(EggWndTest, TheSSCountdownCountsToTheNextTenth) {
    struct Case {
        std::int32_t count;
        std::int32_t countdown;
    };
    // A full ten starts a new round, so both 0 and 10 give 10 and not 0. A negative count must
    // still give a value from 1 to 10, here 3 for -3.
    for (const Case& c : {Case{0, 10}, Case{9, 1}, Case{10, 10}, Case{-3, 3}}) {
        EXPECT_EQ(vexar::EggResultWnd::countdownOf(c.count), c.countdown) << c.count;
    }
}

TEST_F(EggWndTest, AgainTestsTheLimitAndThePriceInTheRowsOwnCurrency) {
    openEggs();
    struct Case {
        std::string what;
        std::int32_t quality;
        std::size_t count;
        std::int32_t gold;
        std::int32_t silver;
        std::size_t mechs;
        Strings raised;
    };
    // The refused amounts lie one below the price and the accepted ones exactly on it for A eggs
    // (19999 and 20000 silver) and for ten SS eggs (449 and 450 diamonds). The other currency is
    // set so that testing the wrong one would change the outcome: a million diamonds do not buy an
    // A egg, and none are needed with enough silver. The first case has money to spare, so only
    // the limit can stop it.
    const Case cases[] = {
        {"at the mech limit", EnumQuality::QUALITY_S, 1, 1000, 50000, 200,
         {"SHOW_ALERT Your Vexar has reached Max, can't twist anymore."}},
        {"an S egg short of diamonds", EnumQuality::QUALITY_S, 1, 29, 50000, 3, {"SHOW_ALERT Diamond Not Enough"}},
        {"an A egg is priced in silver, not in diamonds", EnumQuality::QUALITY_A, 1, 1000000, 19999, 3,
         {"SHOW_ALERT Silver Not Enough"}},
        {"an A egg with its silver", EnumQuality::QUALITY_A, 1, 0, 20000, 3, {"4425 3 1"}},
        {"ten SS eggs short of diamonds", EnumQuality::QUALITY_SS, 10, 449, 0, 3, {"SHOW_ALERT Diamond Not Enough"}},
        {"ten SS eggs", EnumQuality::QUALITY_SS, 10, 450, 0, 3, {"4425 5 10"}},
    };
    for (const Case& c : cases) {
        // Each case raises a new result first, since a successful "again" hides the window.
        const auto result = showResult(c.quality, c.count);
        player->gold = c.gold;
        player->silver = c.silver;
        holdMechs(c.mechs);
        client.tap(*child(result, "btnright"));
        EXPECT_EQ(raised, c.raised) << c.what;
        // An alert leaves the result open for another try, while an opening hides it.
        EXPECT_EQ(result->visible(), c.raised.front().starts_with("SHOW_ALERT")) << c.what;
        // Ends the wait of a case that sent an opening, so the next case is not held back by it.
        dispatcher().dispatch(EnumEventType::REMOVE_WAIT);
    }
}

TEST_F(EggWndTest, AgainTappedTwiceBeforeItsAnswerOpensOnce) {
    openEggs();
    const auto result = showResult(EnumQuality::QUALITY_SS, 10);
    // Enough for more than two batches at 450 each, so the price cannot be what stops the second
    // tap.
    player->gold = 5000;
    holdMechs(3);
    client.tap(*child(result, "btnright"));
    client.tap(*child(result, "btnright"));
    EXPECT_EQ(raised, Strings{"4425 5 10"}) << "one opening of ten";
    dispatcher().dispatch(EnumEventType::REMOVE_WAIT);
    const auto next = showResult(EnumQuality::QUALITY_SS, 10);
    raised.clear();
    client.tap(*child(next, "btnright"));
    EXPECT_EQ(raised, Strings{"4425 5 10"}) << "the answer lets the next one go";
}

TEST_F(EggWndTest, TheRewardRowsShowTheFirstThreeWinnersAndOnlyTheOwnRowIsClaimed) {
    // Each winner has an id, a name, an amount and a claim flag. Flag 1 shows as already received
    // and disables the button, 0 leaves the reward open. The second entry carries the player's own
    // id.
    eggs->arrBingo = std::vector<EggModel::BingoUser>{{2001, "Valkyrie", 2500, 1}, {1001, "Commander", 2200, 0}};
    openEggs(EggWnd::REWARD_PANE);
    const auto tab = rewardTab();
    ASSERT_TRUE(tab && tab->stage());
    EXPECT_EQ(window()->getCurrTab(), 1);
    EXPECT_EQ(tab->rows()[0].name->text(), "Valkyrie");
    EXPECT_EQ(tab->rows()[0].gold->text(), "2500");
    EXPECT_FALSE(tab->rows()[0].button->enabled());
    EXPECT_EQ(captionOf(tab->rows()[0].button), "Already Received");
    EXPECT_EQ(tab->rows()[1].name->text(), "Commander");
    EXPECT_EQ(captionOf(tab->rows()[1].button), "Receive Reward");
    EXPECT_EQ(tab->rows()[2].name->text(), "No award winner yet");
    EXPECT_EQ(tab->rows()[2].gold->text(), "0");

    // The result is dropped on purpose: frames sent up to now are taken away, so the check for no
    // frames below covers just the two refused taps.
    sentFrames();
    client.tap(*tab->rows()[2].button);
    EXPECT_EQ(raised, Strings{"SHOW_ALERT Currently not qualified to claim any award"}) << "an empty row";
    client.closeWindowsAbove(window());
    raised.clear();
    // Opens the first row again, as a disabled button would not react. The refusal must then come
    // from the winner's id not being the player's.
    eggs->arrBingo->at(0).baward = 0;
    // The rows are filled again on this event, so a change to the list has to be followed by it.
    dispatcher().dispatch(EnumEventType::UPDATE_EGGREWARD);
    client.tap(*tab->rows()[0].button);
    EXPECT_EQ(raised, Strings{"SHOW_ALERT Currently not qualified to claim any award"}) << "another player's row";
    EXPECT_TRUE(sentFrames().empty());
    client.closeWindowsAbove(window());
    // The mediator sends on the socket service of the start-up, which this client has replaced by
    // its fake one; the end-to-end test sees the claim reach the server.
    raised.clear();
    waits = 0;
    client.tap(*tab->rows()[1].button);
    EXPECT_EQ(waits, 1) << "the own row is claimed";
    // Looks for the refusal alone instead of comparing the whole list, so other events raised by
    // the claim do not matter here.
    EXPECT_TRUE(std::ranges::find(raised, "SHOW_ALERT Currently not qualified to claim any award") == raised.end());

    eggs->arrBingo = std::vector<EggModel::BingoUser>{
        {1, "a", 1, 0}, {2, "b", 2, 0}, {3, "c", 3, 0}, {4, "d", 4, 0}};
    dispatcher().dispatch(EnumEventType::UPDATE_EGGREWARD);
    EXPECT_EQ(tab->rows()[2].name->text(), "c") << "four winners show the first three";

    // A name may contain characters that look like markup. If the field reads markup, its text
    // must be the escaped name, and otherwise the name unchanged, so the tags appear as letters in
    // both cases.
    const std::string marked = "<font color='#FF0000'>Val</font> & <b>Co</b>";
    eggs->arrBingo = std::vector<EggModel::BingoUser>{{2001, marked, 2500, 0}};
    dispatcher().dispatch(EnumEventType::UPDATE_EGGREWARD);
    const auto& name = *tab->rows()[0].name;
    EXPECT_EQ(name.text(), name.markup() ? platform::escapeMarkup(marked) : marked)
        << "a winner's name shows as written";
}

TEST_F(EggWndTest, ShowEggKeepsOrChangesTheTabAsItsPaneSays) {
    openEggs();
    EXPECT_EQ(window()->getCurrTab(), 0) << "a new window on the egg tab";
    // The window already exists here, so naming a pane must switch the tab of a cached window too.
    openEggs(EggWnd::REWARD_PANE);
    EXPECT_EQ(window()->getCurrTab(), 1);
    // Asked from the reward tab on purpose: on the egg tab, keeping the tab and falling back to
    // the first one would look the same.
    openEggs(EggWnd::NOT_CHANGE_PANE);
    EXPECT_EQ(window()->getCurrTab(), 1) << "a cached window keeps its tab";
    openEggs(EggWnd::EGG_PANE);
    EXPECT_EQ(window()->getCurrTab(), 0);
}

} // namespace
} // namespace eggtest
