// The city entry: which devices play the intro clip, when the window cache is trimmed, and the
// entry in the whole client.
#include "commands/city/ShowCityCMD.h"
#include "commands/fight/FightPrelude.h"
#include "common/LoadGroupVO.h"
#include "enums/EnumEventType.h"
#include "global/GlobalConfig.h"
#include "global/GlobalVar.h"
#include "models/SelfModel.h"
#include "models/vo/PlayerVO.h"
#include "platform/container/Container.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/MovieClip.h"
#include "platform/display/Sprite.h"
#include "platform/sound/SoundManager.h"
#include "support/client/ClientHarness.h"
#include "tqfw/util/ObjectPool.h"
#include "uis/chat/ChatPanel.h"
#include "uis/city/CityWnd.h"
#include "uis/exchange/ExchangeWnd.h"
#include "uis/pack/PackWnd.h"
#include "views/TQViewManager.h"
#include "views/WindowOpener.h"

#include <algorithm>
#include <functional>

#include <gtest/gtest.h>

namespace vexar {
namespace {

// Checks the decision alone, without a client: the system type comes first, and the device named
// at the end of the text matters only for ios.
TEST(ShowCityIntroTest, OnlyTheOlderIosDevicesSkipTheClip) {
    struct Case {
        const char* osType;
        const char* osText;
        bool plays;
    };
    // Android and pc play the clip whatever their text says. For ios the rows stand in pairs
    // around the limit of each family: iPad1 against iPad2, iPod4 against iPod5, iPhone3 against
    // iPhone4. A text that names no device, as in the last row, gets no clip.
    for (const Case& c : std::vector<Case>{{"android", "AND 4.4", true},
                                           {"pc", "LNX 6.1", true},
                                           {"ios", "iPhone OS 9.3 iPad1,1", false},
                                           {"ios", "iPhone OS 9.3 iPad2,5", true},
                                           {"ios", "iPhone OS 9.3 iPod4,1", false},
                                           {"ios", "iPhone OS 9.3 iPod5,1", true},
                                           {"ios", "iPhone OS 9.3 iPhone3,1", false},
                                           {"ios", "iPhone OS 9.3 iPhone4,1", true},
                                           {"ios", "iPhone OS 11 iPhone10,3", false},
                                           {"ios", "iOS 9.3", false}}) {
        EXPECT_EQ(ShowCityCMD::canPlayIntro(c.osType, c.osText), c.plays) << c.osText;
    }
}

class WindowCacheTrimTest : public testing::Test {
protected:
    // The cache is global and outlives the fixture, so windows left in it would count towards the
    // limit in the next test.
    ~WindowCacheTrimTest() override { GlobalVar::g_Views.clear(); }

    // Puts a plain sprite in the cache under the given name and returns it, so that a test can
    // later check that the same object is still there.
    std::shared_ptr<platform::Sprite> cache(const std::string& name) {
        auto window = std::make_shared<platform::Sprite>();
        GlobalVar::g_Views[name] = window;
        return window;
    }
    // Names run from FeatureWnd0 to count - 1. None of them is on the keep list, so a trim has to
    // empty them all.
    void fill(std::size_t count) {
        for (std::size_t index = 0; index < count; ++index) {
            cache("FeatureWnd" + std::to_string(index));
        }
    }
};

TEST_F(WindowCacheTrimTest, NineteenWindowsStay) {
    cache("CityWnd");
    fill(18);
    // 1 + 18 windows make 19, and this entry brings the map to 20 keys. Were keys counted instead
    // of windows, the trim would run.
    GlobalVar::g_Views["EmptiedWnd"] = nullptr;
    EXPECT_FALSE(ShowCityCMD::trimWindowCache()) << "an emptied entry does not count";
    EXPECT_EQ(GlobalVar::g_Views.at("FeatureWnd0") != nullptr, true);
}

TEST_F(WindowCacheTrimTest, TwentyWindowsKeepOnlyTheKeepList) {
    const auto city = cache("CityWnd");
    const auto chat = cache("ChatPanel");
    // This window stands in a parent, to show that a trim also takes a window off the display and
    // does not just let go of it.
    const auto shownFeature = cache("ShownWnd");
    auto parent = std::make_shared<platform::Sprite>();
    parent->addChild(shownFeature);
    // 3 + 17 makes 20 windows, the smallest number that sets off a trim.
    fill(17);
    ASSERT_TRUE(ShowCityCMD::trimWindowCache());
    EXPECT_EQ(GlobalVar::g_Views.at("CityWnd"), city);
    EXPECT_EQ(GlobalVar::g_Views.at("ChatPanel"), chat);
    for (std::size_t index = 0; index < 17; ++index) {
        const std::string key = "FeatureWnd" + std::to_string(index);
        // A trimmed entry is set to null and not erased, so code that looks at the cache must
        // expect keys without a window.
        ASSERT_TRUE(GlobalVar::g_Views.contains(key)) << "the key stays";
        EXPECT_EQ(GlobalVar::g_Views.at(key), nullptr) << key;
    }
    // The test still holds the window, so the parent is empty because of the disposal and not
    // because the last reference went.
    EXPECT_EQ(parent->numChildren(), 0) << "a disposed window leaves its parent";
}

// A window whose leaving forgets cache entries (its own, and any others named), as the bag's and
// the exchange's mediators forget theirs.
struct ForgetfulWindow : platform::Sprite {
    ForgetfulWindow(std::string key, std::vector<std::string> others) : key(std::move(key)), others(std::move(others)) {}
    // Erasing the key may release the cache's reference to this very object, and the members are
    // read again afterwards. Whoever calls this must therefore hold a reference of its own until
    // it returns. The erasing also changes the map in the middle of a walk over it, which is the
    // situation these tests set up.
    void dispose() override {
        ++disposals;
        GlobalVar::g_Views.erase(key);
        for (const auto& other : others) {
            GlobalVar::g_Views.erase(other);
        }
        platform::Sprite::dispose();
    }
    std::string key;
    std::vector<std::string> others;
    // Counts the calls, so a test can tell a window disposed once from one disposed twice or not
    // reached.
    int disposals = 0;
};

TEST_F(WindowCacheTrimTest, WindowsThatForgetEntriesWhileDisposedLeaveTheRestOfTheWalkWhole) {
    const auto city = cache("CityWnd");
    // The city window, these 16 and the three forgetful windows below add up to the 20 that set
    // off a trim.
    fill(16);
    const auto forgetting = [](const std::string& key, std::vector<std::string> others) {
        auto window = std::make_shared<ForgetfulWindow>(key, std::move(others));
        GlobalVar::g_Views[key] = window;
        return window;
    };
    const auto first = forgetting("AWnd", {"BWnd"});
    // The returned pointer is dropped, so the cache is the only owner, and AWnd's disposal takes
    // this entry away during the walk.
    forgetting("BWnd", {});
    const auto bag = forgetting("PackWnd", {});
    ASSERT_TRUE(ShowCityCMD::trimWindowCache());
    EXPECT_EQ(first->disposals, 1);
    EXPECT_EQ(bag->disposals, 1);
    // These keys are gone altogether, since the windows erased them; a walk that wrote null to
    // each key afterwards would bring them back.
    for (const char* forgotten : {"AWnd", "BWnd", "PackWnd"}) {
        EXPECT_FALSE(GlobalVar::g_Views.contains(forgotten)) << forgotten;
    }
    // The ordinary windows keep their keys with null, which shows that the walk went on to the end
    // despite the erased entries.
    for (std::size_t index = 0; index < 16; ++index) {
        EXPECT_EQ(GlobalVar::g_Views.at("FeatureWnd" + std::to_string(index)), nullptr) << index;
    }
    EXPECT_EQ(GlobalVar::g_Views.at("CityWnd"), city);
}

TEST_F(WindowCacheTrimTest, AFightsClosingOfTheCacheSurvivesWindowsThatForgetEntries) {
    const auto kept = cache("TranscriptWnd");
    auto first = std::make_shared<ForgetfulWindow>("AWnd", std::vector<std::string>{"BWnd"});
    GlobalVar::g_Views["AWnd"] = first;
    auto second = std::make_shared<ForgetfulWindow>("BWnd", std::vector<std::string>{});
    GlobalVar::g_Views["BWnd"] = second;
    // Here the caller names the windows to keep, while the trim has its own keep list. The walk
    // meets the same difficulty, as AWnd erases its own entry and BWnd's while being closed.
    FightPrelude::closeCachedWindowsExcept(std::vector<std::string_view>{"TranscriptWnd"});
    EXPECT_EQ(first->disposals, 1);
    // This holds because the walk comes to AWnd first; the second window is kept alive by the test
    // only, so that its counter can be read.
    EXPECT_EQ(second->disposals, 0) << "forgotten before the walk reached it";
    EXPECT_EQ(GlobalVar::g_Views.size(), 1u);
    EXPECT_EQ(GlobalVar::g_Views.at("TranscriptWnd"), kept);
}

} // namespace
} // namespace vexar

namespace vexar {
namespace {

// The whole client, started and logged in as far as the city needs: the player's record is
// filled by the test before it raises SHOW_CITY.
class ShowCityTest : public testing::Test {
protected:
    ShowCityTest() {
        // Only events named here are heard, so a test that checks for a further one must add it to
        // this list.
        harness.hear({EnumEventType::REMOVE_LOGIN.name(), EnumEventType::REMOVE_FIGHT.name(),
                      EnumEventType::PLAY_CG.name(), EnumEventType::LOADGROUP.name()});
    }

    // Must run before player() or enter(), as the model is found only after start-up. It leaves a
    // player with the tutorial done and the first-entry flag off, so a plain entry shows the city
    // without the intro clip or the announcement board; tests then change the one value they are
    // about.
    void start() {
        ASSERT_TRUE(harness.startUp());
        self = harness.container()->find<SelfModel>();
        ASSERT_TRUE(self);
        player().level = 12;
        // A step equal to the total counts as a finished tutorial. Left at 0, the entry would play
        // the intro clip instead.
        player().freshtask = GlobalVar::g_totalStep;
        self->bFirst = false;
    }
    PlayerVO& player() { return *self->playerVO; }
    // The event carries a LoadGroupVO pointer in either case; null means that nothing follows the
    // entry.
    void enter(std::shared_ptr<LoadGroupVO> followUp = nullptr) {
        harness.container()->dispatcher().dispatch(EnumEventType::SHOW_CITY, followUp);
    }
    // The events heard since the start-up.
    std::vector<std::string> heard() const {
        std::vector<std::string> events;
        for (const auto& entry : harness.journal()) {
            // The journal also holds entries with a space in them and the loading screen's
            // removal. Both are left out, so that what remains can be compared with plain event
            // names.
            if (entry.find(' ') == std::string::npos && entry != "removeLoading") {
                events.push_back(entry);
            }
        }
        return events;
    }
    std::shared_ptr<platform::MovieClip> arrow() {
        return harness.container()->find<platform::MovieClip>("mc_arrow");
    }

    testsupport::ClientHarness harness;
    std::shared_ptr<SelfModel> self;
};

TEST_F(ShowCityTest, ANewPlayersFirstEntryPlaysTheIntroClipInstead) {
    start();
    player().freshtask = 0;
    // Start-up is heard too, so the events of the entry are those after this position.
    const auto before = heard().size();
    enter();
    const auto events = heard();
    EXPECT_EQ(std::vector<std::string>(events.begin() + static_cast<std::ptrdiff_t>(before), events.end()),
              (std::vector<std::string>{"REMOVE_LOGIN", "REMOVE_FIGHT", "PLAY_CG"}));
    // The clip takes the place of the city: no city window has been made at this point.
    EXPECT_FALSE(cachedWindow<CityWnd>());
    // Entering does not move the tutorial step on by itself.
    EXPECT_EQ(player().freshtask, 0);
}

TEST_F(ShowCityTest, AnEntryShowsTheCityWithItsChatAndPlaysTheMusicOnce) {
    start();
    enter();
    const auto city = cachedWindow<CityWnd>();
    ASSERT_TRUE(city);
    EXPECT_TRUE(harness.viewManager()->isStacked(*city));
    const auto chat = cachedWindow<ChatPanel>();
    ASSERT_TRUE(chat);
    // The chat panel is a child of the city window, not a window of its own on the layer.
    EXPECT_EQ(chat->parent(), city.get());
    EXPECT_TRUE(city->marquee());
    // The second entry finds the music playing and must not ask for it again.
    enter();
    EXPECT_EQ(std::ranges::count(harness.soundOutput.requests, std::string("play bg_city_mp3")), 1);
}

TEST_F(ShowCityTest, TheCityMusicStartsSilentFadesInOverFiveSecondsAndStartsAgainAfterEverythingStopped) {
    start();
    enter();
    auto& output = harness.soundOutput;
    ASSERT_TRUE(output.isPlaying(ShowCityCMD::CITY_MUSIC));
    // Playback is requested at once but at volume 0, and the frames that follow raise it.
    EXPECT_EQ(output.volumes.at(ShowCityCMD::CITY_MUSIC), 0);
    // 25 frames of 100 ms are 2.5 of the 5 seconds, so the volume should be near 0.5; the
    // tolerance leaves room for about a quarter of a second.
    for (int frame = 0; frame < 25; ++frame) {
        harness.runFrame(100);
    }
    EXPECT_NEAR(output.volumes.at(ShowCityCMD::CITY_MUSIC), 0.5, 0.05) << "half way after 2.5 s";
    // Another 3 seconds make 5.5 in all, past the end of the fade, so the volume can be compared
    // with exactly 1.
    for (int frame = 0; frame < 30; ++frame) {
        harness.runFrame(100);
    }
    EXPECT_EQ(output.volumes.at(ShowCityCMD::CITY_MUSIC), 1);
    enter();
    EXPECT_EQ(output.volumes.at(ShowCityCMD::CITY_MUSIC), 1) << "music that plays goes on untouched";
    // Once everything is stopped the music no longer counts as playing, so the next entry makes a
    // second request and begins the fade anew.
    harness.container()->find<platform::SoundManager>()->stopAll();
    enter();
    EXPECT_EQ(std::ranges::count(output.requests, std::string("play bg_city_mp3")), 2);
    EXPECT_EQ(output.volumes.at(ShowCityCMD::CITY_MUSIC), 0) << "a new start fades in again";
}

TEST_F(ShowCityTest, TheFirstEntryAfterTheTutorialOpensTheAnnouncementBoardOnce) {
    start();
    self->bFirst = true;
    // Start-up may raise LOADGROUP as well, so only the increase is compared.
    const auto before = std::ranges::count(heard(), std::string("LOADGROUP"));
    enter();
    enter();
    // Two entries give one request because the first clears the flag that the second would need.
    EXPECT_EQ(std::ranges::count(heard(), std::string("LOADGROUP")) - before, 1) << "vipgroup, then SHOW_35YEAR";
    EXPECT_FALSE(self->bFirst);
}

TEST_F(ShowCityTest, TheBoardWantsTheFlagAndTheTutorialDoneAndStoreReviewOnlyClearsTheFlag) {
    struct Case {
        bool first;
        std::int32_t step;
        bool audit;
        bool opens;
        bool firstAfter;
    };
    const std::int32_t done = GlobalVar::g_totalStep;
    // The first two rows show that a step at or beyond the total counts as done. One step short,
    // the board stays closed and the flag stays set, so a later entry can still open it. With the
    // flag off nothing opens, and during store review the flag is cleared without the board.
    const std::vector<Case> cases{
        {true, done, false, true, false},      {true, done + 4, false, true, false},
        {true, done - 1, false, false, true},  {false, done, false, false, false},
        {true, done, true, false, false},
    };
    // One client serves all the rows, so each row sets the flag, the step and the review switch
    // itself, and counts from the events heard so far.
    start();
    for (const auto& c : cases) {
        self->bFirst = c.first;
        player().freshtask = c.step;
        GlobalConfig::g_bForAudit = c.audit;
        const auto before = std::ranges::count(heard(), std::string("LOADGROUP"));
        enter();
        // The switch is global, so it is put back right after the entry, before the next row or
        // another test can see it.
        GlobalConfig::g_bForAudit = false;
        EXPECT_EQ(std::ranges::count(heard(), std::string("LOADGROUP")) - before, c.opens ? 1 : 0)
            << "flag " << c.first << ", step " << c.step << ", review " << c.audit;
        EXPECT_EQ(self->bFirst, c.firstAfter) << "flag " << c.first << ", step " << c.step << ", review " << c.audit;
    }
}

TEST_F(ShowCityTest, AFollowUpIsRaisedAndTheCacheIsNotTrimmed) {
    start();
    // 25 windows are above the limit of 20, so only the follow-up keeps the first entry from
    // trimming.
    for (int index = 0; index < 25; ++index) {
        GlobalVar::g_Views["FeatureWnd" + std::to_string(index)] = std::make_shared<platform::Sprite>();
    }
    // The request names a group to load and the event to raise once it is there; the entry passes
    // it on.
    auto followUp = ObjectPool::borrow<LoadGroupVO>();
    followUp->init("transcriptgroup",
                   platform::DeferredEvent::of(EnumEventType::SHOW_BATTLEFAMILY, std::shared_ptr<LoadGroupVO>()));
    enter(followUp);
    EXPECT_TRUE(GlobalVar::g_Views.at("FeatureWnd0")) << "kept";
    // The same cache without a follow-up: this time the trim runs, and the entry is left with
    // null.
    enter();
    EXPECT_FALSE(GlobalVar::g_Views.at("FeatureWnd0")) << "trimmed";
    EXPECT_TRUE(cachedWindow<CityWnd>());
}

TEST_F(ShowCityTest, TheGuideArrowStandsOnTheCityOrBesideTheArenaButton) {
    start();
    // Level 11 gets the arrow on the city itself; from the 12 that start() sets, it moves to the
    // menu.
    player().level = 11;
    enter();
    const auto city = cachedWindow<CityWnd>();
    ASSERT_TRUE(city && arrow());
    EXPECT_EQ(arrow()->parent(), city.get());
    // A scale of -1 turns the arrow upside down without changing its size.
    EXPECT_DOUBLE_EQ(arrow()->scaleY(), -1);
    // It stands centred just above the campaign building, the way on to the next stage.
    const std::function<std::shared_ptr<platform::DisplayObject>(const platform::DisplayObject&)> find =
        [&](const platform::DisplayObject& object) -> std::shared_ptr<platform::DisplayObject> {
        // Searches the tree depth first and returns the first object with the building's name. An
        // object that is no container ends its branch with null.
        const auto* container = object.asContainer();
        if (!container) {
            return nullptr;
        }
        for (const auto& child : container->children()) {
            // The child's own name is checked before its children, so the nearest match on a
            // branch is the one returned.
            if (child->name() == "btnbattle") {
                return child;
            }
            if (auto found = find(*child)) {
                return found;
            }
        }
        return nullptr;
    };
    const auto campaign = find(*city);
    ASSERT_TRUE(campaign);
    // Both rectangles are measured in the city's coordinates; otherwise the scale and position of
    // the objects between would spoil the comparison.
    const platform::Rect building = campaign->getBounds(city.get());
    const platform::Rect mark = arrow()->getBounds(city.get());
    EXPECT_NEAR(mark.x + mark.width / 2, building.x + building.width / 2, 0.5);
    // The arrow's lower edge lies 4 units above the building's top, give or take half a unit.
    EXPECT_NEAR(mark.y + mark.height, building.y - 4, 0.5);

    // The same arrow is used again: the second entry moves it from the city to the menu part that
    // holds the arena button.
    player().level = 12;
    enter();
    EXPECT_EQ(arrow()->parent()->name(), "menuhide");

    // Taken off first, because an entry that leaves the arrow alone would otherwise leave it where
    // the last one put it, and the check could not tell the difference.
    arrow()->removeFromParent();
    self->clickedArena = true;
    enter();
    EXPECT_EQ(arrow()->parent(), nullptr) << "not placed once the arena was opened";
}

// The bag's and the exchange's mediators forget their cached windows when these leave the
// display, which happens inside the walks over the cache that drop them.
class CachedFeatureWindowsTest : public ShowCityTest {
protected:
    // Opens a window as the client does: the group is loaded, then the given event shows the
    // window. Loading takes several frames, so frames are run until the window is both cached and
    // on the stage; being cached alone does not mean that it is shown.
    template <typename Window> void open(const char* group, platform::DeferredEvent show) {
        auto request = ObjectPool::borrow<LoadGroupVO>();
        request->init(group, std::move(show));
        harness.container()->dispatcher().dispatch(EnumEventType::LOADGROUP, request);
        ASSERT_TRUE(harness.runUntil([] { return cachedWindow<Window>() && cachedWindow<Window>()->stage(); }));
    }
    void openBagAndExchange() {
        // A failed ASSERT in a helper returns only from that helper, so the failure has to be
        // passed on at each level to stop the test.
        ASSERT_NO_FATAL_FAILURE(open<PackWnd>("gnakugroup", platform::DeferredEvent(EnumEventType::SHOW_STOREHOUSE)));
        ASSERT_NO_FATAL_FAILURE(open<ExchangeWnd>("arenagroup", platform::DeferredEvent(EnumEventType::SHOW_EXCHANGE)));
    }
    // The caller takes both pointers before the windows are dropped, which keeps the objects alive
    // so that their parents can still be checked. An empty cache lookup fits both an erased entry
    // and one set to null.
    static void expectGone(const std::shared_ptr<platform::DisplayObject>& bag,
                           const std::shared_ptr<platform::DisplayObject>& exchange) {
        EXPECT_EQ(cachedWindow<PackWnd>(), nullptr);
        EXPECT_EQ(cachedWindow<ExchangeWnd>(), nullptr);
        EXPECT_EQ(bag->parent(), nullptr);
        EXPECT_EQ(exchange->parent(), nullptr);
    }
};

TEST_F(CachedFeatureWindowsTest, TheBagAndTheExchangeAreDroppedByATrimOfTheCacheAndByQuitting) {
    start();
    // Connected as after a login, so that the features' groups load.
    harness.connectFakeGameServer();
    ASSERT_NO_FATAL_FAILURE(openBagAndExchange());
    std::shared_ptr<platform::DisplayObject> bag = cachedWindow<PackWnd>();
    std::shared_ptr<platform::DisplayObject> exchange = cachedWindow<ExchangeWnd>();
    // Opening the two features may have cached other windows too, so the filling goes by a fresh
    // count of the entries that hold a window. Each pass adds one under a new name, so the loop
    // ends exactly at the limit.
    for (std::size_t index = 0; std::ranges::count_if(GlobalVar::g_Views, [](const auto& entry) {
                                    return entry.second != nullptr;
                                }) < static_cast<std::ptrdiff_t>(ShowCityCMD::TRIM_AT);
         ++index) {
        GlobalVar::g_Views["FillerWnd" + std::to_string(index)] = std::make_shared<platform::Sprite>();
    }
    // Entering without a follow-up trims the cache. The bag and the exchange erase their own
    // entries as they leave the display, in the middle of that walk.
    enter();
    expectGone(bag, exchange);
    EXPECT_NE(cachedWindow<CityWnd>(), nullptr);

    // Opening them again also shows that dropped windows can be made anew. The pointers are taken
    // again, as the cache no longer held the earlier ones.
    ASSERT_NO_FATAL_FAILURE(openBagAndExchange());
    bag = cachedWindow<PackWnd>();
    exchange = cachedWindow<ExchangeWnd>();
    harness.container()->dispatcher().dispatch(EnumEventType::QUIT_GAME, true);
    // A frame is run before the checks so that work put off by quitting is done as well.
    harness.runFrame();
    expectGone(bag, exchange);
}

} // namespace
} // namespace vexar
