// The studio's dialog over the city: what it shows of the levies made, the price and the yield,
// when the levy button asks the server and which alert it shows otherwise (the gold first), the
// lottery button and its count, the refresh on the counters' events, the lottery information
// asked for while the first-draw bonus is unknown, store review; and the dialog drawn off screen.
#include "commands/studio/ShowStudioCMD.h"
#include "enums/EnumEventType.h"
#include "global/GlobalString.h"
#include "mediators/PaidRequestGate.h"
#include "mediators/studio/StudioWndMediator.h"
#include "models/LotteryModel.h"
#include "models/SelfModel.h"
#include "models/vo/CollectVO.h"
#include "models/vo/PlayerVO.h"
#include "platform/display/Button.h"
#include "platform/display/TextField.h"
#include "platform/render/FontLibrary.h"
#include "platform/render/OffscreenCanvas.h"
#include "platform/render/SdlTextureFactory.h"
#include "services/ids/LotteryIds.h"
#include "services/ids/StudioIds.h"
#include "support/Colours.h"
#include "support/EventLog.h"
#include "support/LogCapture.h"
#include "support/client/CityHarness.h"
#include "uis/city/CityWnd.h"
#include "support/client/HubWindows.h"
#include "uis/studio/StudioWnd.h"
#include "views/TQViewManager.h"
#include "views/WindowOpener.h"

#include <filesystem>
#include <gtest/gtest.h>

namespace vexar {
namespace {

// Runs the studio's dialog against models that the tests write to directly. A test sets the
// player's gold and level and the levy counters, opens the dialog with SHOW_STUDIO, then reads its
// texts or taps its buttons. Requests to the server are caught in a log of their own, apart from
// the alerts and window events the harness records. Writing to a model does not redraw an open
// dialog, so a test either opens it again or dispatches the matching update event.
class StudioWndTest : public testing::Test {
protected:
    // Sets a state in which a levy is possible: level 10, 500 gold and five levies allowed. The
    // values are written after the city opens and before any dialog does, and tests override what
    // they need.
    explicit StudioWndTest(citytest::CityEdition edition = {}) : harness(std::move(edition)) {
        hubtest::loadHubWindows(harness.windows);
        harness.windows.add(platform::BeanAddition::of(lottery));
        harness.windows.add(platform::BeanAddition::of(std::make_shared<StudioWndMediator>()));
        harness.windows.add(platform::BeanAddition::command<ShowStudioCMD>(EnumEventType::SHOW_STUDIO));
        city = harness.openCity();
        harness.player().level = 10;
        harness.player().gold = 500;
        collect().maxCount = 5;
    }

    // Gives the model's own object, so a write is seen by the dialog at its next refresh.
    CollectVO& collect() { return *harness.selfModel->collectVO; }
    std::shared_ptr<StudioWnd> open() {
        harness.dispatcher().dispatch(EnumEventType::SHOW_STUDIO);
        return cachedWindow<StudioWnd>();
    }
    static std::string text(const std::shared_ptr<StudioWnd>& studio, std::string_view path) {
        const auto field = std::dynamic_pointer_cast<platform::TextField>(citytest::CityHarness::part(studio->panel(), path));
        return field ? field->text() : "(none)";
    }
    // The count of draws is a text inside the up skin of btnHalo, so it can't be reached through
    // text(), which looks under the panel.
    static std::string lotteryCount(const std::shared_ptr<StudioWnd>& studio) {
        const auto halo = std::dynamic_pointer_cast<platform::Button>(citytest::CityHarness::part(studio->panel(), "btnHalo"));
        const auto field = halo ? std::dynamic_pointer_cast<platform::TextField>(
                                      citytest::CityHarness::part(halo->upSkin(), "txtcount"))
                                : nullptr;
        return field ? field->text() : "(none)";
    }

    // The city is on a shown layer: a full-screen window hides the layer, a dialog dims it.
    bool cityShown() const {
        return city->visible() && harness.windows.viewManager->layer(TQViewManager::UI_LAYER)->visible();
    }

    // Declared before the harness and the log after it, because the log's initialiser already
    // needs the harness's dispatcher. Destruction runs the other way, so the log goes before the
    // dispatcher it listens to.
    std::shared_ptr<LotteryModel> lottery = std::make_shared<LotteryModel>();
    citytest::CityHarness harness;
    // Opening the dialog can itself raise HelloInfo, so tests that count levy requests clear this
    // log after opening.
    testsupport::EventLog requests{harness.dispatcher(),
                                   {EnumProto::U2CHANEL_NMID_TakeBuildAward.name(), EnumProto::U2CHANEL_NMID_HelloInfo.name()}};
    std::shared_ptr<CityWnd> city;
};

// At level 10 each levy already made adds 800 to the yield: 40000 + 3 * 800 = 42400, and 44000
// after five. The price rises in steps: 10 at first, 20 after three and 40 after four. With 5/5 or
// 0/0 there is no levy left, yet price and yield are still shown.
TEST_F(StudioWndTest, TheDialogShowsTheLeviesMadeAndThePriceAndYieldOfTheNext) {
    struct Case {
        std::int32_t level;
        std::int32_t count;
        std::int32_t maxCount;
        std::string shownCount;
        std::string gold;
        std::string silver;
    };
    const std::vector<Case> cases{
        {10, 0, 5, "0/5", "10 Diamond", "40000 Silver"},  {10, 3, 5, "3/5", "20 Diamond", "42400 Silver"},
        {10, 4, 5, "4/5", "40 Diamond", "43200 Silver"},  {10, 5, 5, "5/5", "40 Diamond", "44000 Silver"},
        {11, 0, 0, "0/0", "10 Diamond", "42000 Silver"},  {95, 40, 60, "40/60", "150 Diamond", "216000 Silver"},
    };
    // Each case opens the cached dialog again, and the opening has to read the models afresh,
    // since no update event is sent here.
    for (const auto& c : cases) {
        harness.player().level = c.level;
        collect().count = c.count;
        collect().maxCount = c.maxCount;
        const auto studio = open();
        ASSERT_TRUE(studio && studio->stage());
        EXPECT_EQ(text(studio, "txtcount"), c.shownCount);
        EXPECT_EQ(text(studio, "txtgold"), c.gold) << c.count;
        EXPECT_EQ(text(studio, "txtsilver"), c.silver) << c.level << " " << c.count;
    }
    EXPECT_TRUE(cityShown()) << "a dialog over the dimmed city";
}

// The first levy costs 10, so 10 gold is enough and 9 is not. The case with 5 gold and 5/5 fails
// both tests and must give only the gold alert, which fixes their order. A maximum of 0 counts as
// complete.
TEST_F(StudioWndTest, TheLevyButtonAsksTheServerOnlyWithGoldAndLeviesLeftTestingTheGoldFirst) {
    struct Case {
        std::int32_t gold;
        std::int32_t count;
        std::int32_t maxCount;
        std::vector<std::string> alerts;
        std::size_t requests;
    };
    const std::vector<Case> cases{
        {500, 0, 5, {}, 1},
        {10, 0, 5, {}, 1},
        {9, 0, 5, {GlobalString::GOLD_NOT_ENOUGH}, 0},
        {5, 5, 5, {GlobalString::GOLD_NOT_ENOUGH}, 0},
        {500, 5, 5, {GlobalString::COLLECT_COMPLETE}, 0},
        {500, 0, 0, {GlobalString::COLLECT_COMPLETE}, 0},
    };
    for (const auto& c : cases) {
        harness.player().gold = c.gold;
        collect().count = c.count;
        collect().maxCount = c.maxCount;
        const auto studio = open();
        harness.events.clear();
        requests.clear();
        harness.tap(studio->panel(), "btncollect");
        EXPECT_EQ(harness.alerts(), c.alerts) << c.gold << " gold, " << c.count << "/" << c.maxCount;
        EXPECT_EQ(requests.entries().size(), c.requests) << c.gold << " gold, " << c.count << "/" << c.maxCount;
        EXPECT_TRUE(studio->visible());
        // Ends the wait left by a case that did send a request. Without it the gate would hold
        // back the tap of the next case, and its request would be missing.
        harness.dispatcher().dispatch(EnumEventType::REMOVE_WAIT);
    }
}

// Follows the gate through its two ways of opening: the answer, played by REMOVE_WAIT, and the
// deadline. Taps in between are dropped and not queued, so the count goes 1, 2, 2, 3.
TEST_F(StudioWndTest, ALevyWaitsForItsAnswerOrItsDeadlineBeforeTheButtonTakesAnotherTap) {
    const auto studio = open();
    requests.clear();
    harness.tap(studio->panel(), "btncollect");
    harness.tap(studio->panel(), "btncollect");
    harness.tap(studio->panel(), "btncollect");
    EXPECT_EQ(requests.entries().size(), 1u) << "three fast taps, one paid request";

    harness.dispatcher().dispatch(EnumEventType::REMOVE_WAIT);
    harness.tap(studio->panel(), "btncollect");
    EXPECT_EQ(requests.entries().size(), 2u) << "the answer came: the button takes a tap again";

    testsupport::LogCapture log;
    // Moves the harness to 1000 ms before the deadline instead of waiting in real time. The tap
    // made there is refused and must not start the wait again, because one more second is enough
    // for the next tap to pass.
    harness.windows.advance(PaidRequestGate::DEADLINE_MS - 1000, 1000);
    harness.tap(studio->panel(), "btncollect");
    EXPECT_EQ(requests.entries().size(), 2u) << "still within the deadline";
    harness.windows.advance(1000, 1000);
    harness.tap(studio->panel(), "btncollect");
    EXPECT_EQ(requests.entries().size(), 3u) << "past the deadline without an answer";
    EXPECT_TRUE(log.contains(platform::LogLevel::Warning, "no answer to the request 4238"));
}

TEST_F(StudioWndTest, TheLevyButtonSaysLevyAndTheLotteryButtonShowsTheDrawsLeft) {
    // Set before opening, so the count has to come from the opening itself and not from an update
    // event.
    lottery->lotteryvo.nremaincount = 3;
    const auto studio = open();
    const auto collectButton = std::dynamic_pointer_cast<platform::Button>(citytest::CityHarness::part(studio->panel(), "btncollect"));
    ASSERT_TRUE(collectButton);
    const auto caption = std::dynamic_pointer_cast<platform::TextField>(citytest::CityHarness::part(collectButton->upSkin(), "txtname"));
    ASSERT_TRUE(caption);
    EXPECT_EQ(caption->text(), "Levy");
    EXPECT_EQ(lotteryCount(studio), "3");
}

// Every step writes a new number before its event, so a refresh that did not happen would leave
// the old one showing. UPDATE_COLLECT alone must bring both the levies to 0/5 and the draws to 6.
// The price is 10 again because the count is back at 0.
TEST_F(StudioWndTest, TheCountersEventsRefreshTheOpenDialog) {
    collect().count = 2;
    const auto studio = open();
    collect().count = 0;
    lottery->lotteryvo.nremaincount = 6;
    harness.dispatcher().dispatch(EnumEventType::UPDATE_COLLECT, harness.selfModel->collectVO);
    EXPECT_EQ(text(studio, "txtcount"), "0/5") << "the daily reset";
    EXPECT_EQ(text(studio, "txtgold"), "10 Diamond");
    EXPECT_EQ(lotteryCount(studio), "6");
    lottery->lotteryvo.nremaincount = 2;
    harness.dispatcher().dispatch(EnumEventType::UPDATE_LOTTERY);
    EXPECT_EQ(lotteryCount(studio), "2");
    lottery->lotteryvo.nremaincount = 1;
    harness.dispatcher().dispatch(EnumEventType::UPDATE_LOTTERY_TODAYREC);
    EXPECT_EQ(lotteryCount(studio), "1");
}

// The first opening finds the bonus at its initial value and asks once. With the value at 1 the
// second opening must stay silent; the log is cleared in between so that only this opening counts.
TEST_F(StudioWndTest, TheLotteryInformationIsAskedForWhileTheFirstDrawBonusIsUnknown) {
    open();
    ASSERT_EQ(requests.entries().size(), 1u);
    EXPECT_EQ(requests.entries()[0].type, EnumProto::U2CHANEL_NMID_HelloInfo.name());
    requests.clear();
    lottery->lotteryvo.nfirsthellobonus = 1;
    open();
    EXPECT_TRUE(requests.entries().empty());
}

// Both ways out only hide the dialog. Opening it after the lottery button gives the same object,
// and after btnclose it is still in the cache. The close button is found on the window, while
// btnHalo belongs to its panel.
TEST_F(StudioWndTest, TheLotteryButtonClosesTheDialogAndOpensTheLotteryAndCloseHidesIt) {
    const auto studio = open();
    harness.events.clear();
    harness.tap(studio->panel(), "btnHalo");
    EXPECT_FALSE(studio->visible());
    EXPECT_EQ(harness.raised(), std::vector<std::string>{"lotterygroup > SHOW_LOTTERY"});

    EXPECT_EQ(open(), studio);
    EXPECT_TRUE(studio->visible());
    harness.tap(studio, "btnclose");
    EXPECT_FALSE(studio->visible());
    EXPECT_EQ(cachedWindow<StudioWnd>(), studio);
}

class StudioWndReviewTest : public StudioWndTest {
protected:
    StudioWndReviewTest() : StudioWndTest({.audit = true}) {}
};

// The lottery button must still be found in the layout but be invisible, so the null check comes
// before the visibility check.
TEST_F(StudioWndReviewTest, InStoreReviewTheDialogOffersOnlyTheLevy) {
    const auto studio = open();
    const auto halo = citytest::CityHarness::part(studio->panel(), "btnHalo");
    ASSERT_TRUE(halo);
    EXPECT_FALSE(halo->visible());
    EXPECT_TRUE(citytest::CityHarness::part(studio->panel(), "btncollect")->visible());
}

class StudioWndScreenshotTest : public StudioWndTest {
protected:
    StudioWndScreenshotTest() : StudioWndTest({.pictures = pictures()}) {}
    // The base class receives the factory before the canvas member is built, so it can't be an
    // ordinary member. Each call returns the one instance kept for the whole run.
    static std::shared_ptr<platform::SdlTextureFactory> pictures() {
        static const auto shared = std::make_shared<platform::SdlTextureFactory>();
        return shared;
    }
    platform::OffscreenCanvas canvas{960, 640, pictures(), std::make_shared<platform::FontLibrary>()};
};

TEST_F(StudioWndScreenshotTest, TheDialogIsDrawnWithItsCountersAndButtons) {
    // Three levies made give a price of 20, which is the text looked for in the last pixel check.
    // It is set before the dialog opens, so no update event is needed.
    collect().count = 3;
    open();
    canvas.render(*harness.windows.stage);
    ASSERT_TRUE(canvas.isReady());
    // The probes are measured from the window's own constants, so they follow the dialog if it is
    // moved. Only a change of its inner layout would need new offsets.
    const int left = static_cast<int>(StudioWnd::X);
    const int top = static_cast<int>(StudioWnd::Y);
    // citysmallui.atlas.json: the studio's picture, the lottery and levy buttons.
    EXPECT_TRUE(testsupport::colourNear(canvas.pixel(left + 130, top + 160), 0x5B2C6F, 8)) << "the picture";
    EXPECT_TRUE(testsupport::colourNear(canvas.pixel(left + 65, top + 335), 0xCA6F1E, 8)) << "the lottery";
    EXPECT_TRUE(testsupport::colourNear(canvas.pixel(left + 355, top + 335), 0x1E8449, 8)) << "the levy";
    // Letters have blended edges, so this counts the pixels near the price's colour, with a wide
    // tolerance of 40, in a 140 by 44 area instead of testing a single point.
    EXPECT_GT(testsupport::countNear(canvas, left + 400, top + 140, 140, 44, 0xF1C40F, 40), 10) << "the price";
    const auto file = harness.windows.files.path() / "studio.png";
    ASSERT_TRUE(canvas.savePng(file.string()));
    // Unless the variable is set, the picture stays only in the harness's own folder.
    if (const char* keep = std::getenv("VEXAR_KEEP_SCREENSHOTS")) {
        std::filesystem::copy_file(file, std::filesystem::path(keep) / "studio.png",
                                   std::filesystem::copy_options::overwrite_existing);
    }
}

} // namespace
} // namespace vexar
