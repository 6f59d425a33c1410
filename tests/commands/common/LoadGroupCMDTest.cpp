/*
 * Tests group loading together with the loading window, the alert box and the asset store it
 * feeds. A request goes in as a LOADGROUP event, the harness advances its time so that the files
 * load, and the recorded events show whether completion and the follow-up came, and in which
 * order. Follow-ups outside the login group need a connected game server, so most tests call
 * connectGameServer() first. One request may carry another as its follow-up, which makes a chain.
 */
#include "commands/common/LoadGroupCMD.h"

#include "commands/common/ShowAlertCMD.h"
#include "common/LoadGroupVO.h"
#include "common/MessageVO.h"
#include "enums/EnumEventType.h"
#include "global/GlobalConfig.h"
#include "global/GlobalVar.h"
#include "mediators/common/LoadingWndMediator.h"
#include "mediators/common/MessageBoxMediator.h"
#include "services/SocketService.h"
#include "support/EventLog.h"
#include "support/FakeSocket.h"
#include "support/LogCapture.h"
#include "support/PngHeader.h"
#include "support/WindowHarness.h"
#include "tqfw/util/ObjectPool.h"
#include "uis/common/LoadingWnd.h"
#include "uis/common/MessageBox.h"
#include "views/WindowOpener.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace vexar {
namespace {

using platform::BeanAddition;
using testsupport::WindowHarness;

// Several groups share one small layout file, since their tests care about the order of events and
// not the content. The vipgroup mixes atlases, a texture and a binary to test filing. The
// minegroup names a picture that the fixture does not write, so its load fails until a test adds
// the file. Its texture name is escaped for XML and is parsed as mine<bg>.
constexpr const char* GROUPS = R"(<loaders>
  <group name="logingroup"><binary name="loginlayout" url="layouts/sample.json"/></group>
  <group name="citygroup"><binary name="citylayout" url="layouts/sample.json"/></group>
  <group name="vipgroup">
    <atlas name="vipui" url="generated:/layouts/sampleui.xatf"/>
    <atlas name="vipui2" url="generated:/layouts/commonui.xatf"/>
    <texture name="vipbg" url="temp:/vipbg.png"/>
    <binary name="viplayout" url="layouts/sample.json"/>
  </group>
  <group name="fightgroup"><binary name="fightlayout" url="layouts/sample.json"/></group>
  <group name="bossgroup"><binary name="bosslayout" url="layouts/sample.json"/></group>
  <group name="minegroup">
    <binary name="minelayout" url="layouts/sample.json"/>
    <texture name="mine&lt;bg&gt;" url="temp:/minebg.png"/>
  </group>
</loaders>)";

class LoadGroupCMDTest : public testing::Test {
protected:
    LoadGroupCMDTest() {
        // This picture is 64 by 32 pixels, which the filing test reads back as the texture's
        // width. There is deliberately no minebg.png beside it.
        harness.files.write("vipbg.png", testsupport::pngHeader(64, 32));
        harness.addLoaderConfiguration(GROUPS);
        harness.add(BeanAddition::of(service));
        harness.add(BeanAddition::command<LoadGroupCMD>(EnumEventType::LOADGROUP));
        harness.add(BeanAddition::command<ShowAlertCMD>(EnumEventType::SHOW_ALERT));
        harness.add(BeanAddition::of(std::make_shared<LoadingWndMediator>()));
        harness.add(BeanAddition::of(std::make_shared<MessageBoxMediator>()));
    }

    static std::shared_ptr<LoadGroupVO> request(const std::string& group,
                                                platform::DeferredEvent followUp = {}) {
        // The request is borrowed because the command gives it back to the pool once it is done. A
        // caller that keeps the pointer will then find it emptied.
        auto vo = ObjectPool::borrow<LoadGroupVO>();
        vo->init(group, std::move(followUp));
        return vo;
    }
    // An empty followUp means that the group is loaded and nothing is opened afterwards. An event
    // constant such as SHOW_LOGIN can be passed as it is.
    void load(const std::string& group, platform::DeferredEvent followUp = {}) {
        harness.dispatcher().dispatch(EnumEventType::LOADGROUP, request(group, std::move(followUp)));
    }
    // The city without a chained request.
    static platform::DeferredEvent showCity() {
        return platform::DeferredEvent::of(EnumEventType::SHOW_CITY, nullptr);
    }
    // Uses the raw pointer, since the service owns the socket by now. Without this call a group
    // such as "citygroup" still completes, but its follow-up is held back.
    void connectGameServer() {
        service->connect(GlobalVar::g_idCS, "127.0.0.1", 4001);
        connections.game->acceptConnection();
    }
    std::shared_ptr<LoadingWnd> loadingWindow() const {
        // The result is null when no view is stored under the name or when it has another type, so
        // callers test it before use.
        return std::dynamic_pointer_cast<LoadingWnd>(GlobalVar::g_Views["LoadingWnd"]);
    }
    // A window can be stored in g_Views without being on the stage, so having a parent is what
    // counts as shown.
    bool loadingShown() const { return loadingWindow() && loadingWindow()->parent(); }
    // The recorded event types without the progress reports, whose number depends on the files in
    // a group. The filter works on a copy, so events itself still holds them.
    std::vector<std::string> followed() const {
        std::vector<std::string> types = events.types();
        std::erase(types, EnumEventType::LOADGROUP_PROGRESS.name());
        return types;
    }

    WindowHarness harness;
    // The order of these members matters. The game pointer is read from gameOwned, so it comes
    // after it, and the whole struct comes before the service, whose initializer moves both
    // sockets out and leaves the two unique_ptrs null.
    struct {
        std::unique_ptr<testsupport::FakeSocket> login = std::make_unique<testsupport::FakeSocket>();
        std::unique_ptr<testsupport::FakeSocket> gameOwned = std::make_unique<testsupport::FakeSocket>();
        testsupport::FakeSocket* game = gameOwned.get();
    } connections;
    std::shared_ptr<SocketService> service =
        std::make_shared<SocketService>(std::move(connections.login), std::move(connections.gameOwned));
    // LOADGROUP itself is not in this list, so a chained request does not appear in followed(); it
    // shows through its own completion.
    testsupport::EventLog events{
        harness.dispatcher(),
        {EnumEventType::LOADGROUP_PROGRESS.name(), EnumEventType::LOADGROUP_COMPLETE.name(),
         EnumEventType::SHOW_LOGIN.name(), EnumEventType::SHOW_CITY.name(), EnumEventType::SHOW_BOSS.name(),
         EnumEventType::SHOW_VIP.name(), EnumEventType::SHOW_ALERT.name(), EnumEventType::QUIT_GAME.name()}};
};

TEST_F(LoadGroupCMDTest, TheLoadingWindowShowsModalOverTheWindowsWhileTheGroupLoads) {
    // A view is opened first so that the loading window has something to cover. The checks on
    // bhide and on the UI layer show that the city stays visible beneath it.
    const auto city = std::make_shared<platform::Sprite>();
    harness.viewManager->addView(city);
    load("citygroup", showCity());

    ASSERT_TRUE(loadingShown());
    const auto& top = harness.viewManager->stackView().back();
    EXPECT_EQ(top.view, loadingWindow());
    EXPECT_TRUE(top.modal);
    EXPECT_FALSE(top.bhide);
    EXPECT_TRUE(harness.viewManager->layer(TQViewManager::UI_LAYER)->visible());
    const auto bar =
        loadingWindow()->getChildByName("spr_loading")->asContainer()->getChildByName("progress");
    EXPECT_DOUBLE_EQ(bar->clipRect()->width, 0) << "progress 0 at the start";

    harness.advance(50);
    EXPECT_FALSE(loadingShown());
    ASSERT_FALSE(events.entries().empty());
    EXPECT_EQ(events.entries().front().type, EnumEventType::LOADGROUP_PROGRESS.name());
    // The group has a single file, so the first report is already 1 of 1.
    EXPECT_DOUBLE_EQ(std::any_cast<double>(events.entries().front().data), 1.0);
}

TEST_F(LoadGroupCMDTest, WithoutTheGameServerOnlyTheLoginGroupsAreFollowedUp) {
    // Both requests wait for the same advance and no server is connected. The login group gives a
    // completion and SHOW_LOGIN, the city group a completion alone, which makes three events
    // instead of four.
    load("logingroup", EnumEventType::SHOW_LOGIN);
    load("citygroup", showCity());
    harness.advance(50);

    EXPECT_EQ(followed(), (std::vector<std::string>{EnumEventType::LOADGROUP_COMPLETE.name(),
                                                    EnumEventType::SHOW_LOGIN.name(),
                                                    EnumEventType::LOADGROUP_COMPLETE.name()}));
    EXPECT_FALSE(loadingShown());
}

TEST_F(LoadGroupCMDTest, WhileConnectedTheFollowUpComesAfterTheCompletionWithItsData) {
    connectGameServer();
    // Compared by pointer at the end: the follow-up must carry this very object, not an equal one.
    const auto next = std::make_shared<LoadGroupVO>("vipgroup");
    load("citygroup", platform::DeferredEvent::of(EnumEventType::SHOW_CITY, next));
    harness.advance(50);

    ASSERT_EQ(followed(), (std::vector<std::string>{EnumEventType::LOADGROUP_COMPLETE.name(),
                                                    EnumEventType::SHOW_CITY.name()}));
    EXPECT_EQ(std::any_cast<std::shared_ptr<LoadGroupVO>>(events.entries().back().data), next);
}

TEST_F(LoadGroupCMDTest, ARequestWithoutAFollowUpOnlyLoadsAndClosesTheWindow) {
    connectGameServer();
    // The pointer is kept so that the request can be inspected after the command has finished with
    // it.
    const auto vo = request("citygroup");
    harness.dispatcher().dispatch(EnumEventType::LOADGROUP, vo);
    harness.advance(50);

    EXPECT_EQ(followed(), std::vector<std::string>{EnumEventType::LOADGROUP_COMPLETE.name()});
    EXPECT_FALSE(loadingShown());
    EXPECT_EQ(vo->groupName, "") << "the request went back to its pool";
}

TEST_F(LoadGroupCMDTest, TexturesAndAtlasesAreFiledUnderTheirLoadersUntilTheyAreUnloaded) {
    load("vipgroup");
    harness.advance(50);

    EXPECT_TRUE(harness.assets->hasTextureAtlas("vipui"));
    EXPECT_TRUE(harness.assets->hasTextureAtlas("vipui2"));
    const auto background = harness.assets->getTexture("vipbg");
    ASSERT_TRUE(background);
    EXPECT_DOUBLE_EQ(background->width, 64);
    EXPECT_FALSE(harness.assets->hasTexture("viplayout")) << "a layout is no texture";

    // Assets are removed by loader name, not by file. "vipui2" comes from commonui.xatf, yet
    // unloading it must leave the atlas filed as "commonui" in place.
    harness.loaders.group("vipgroup")->unload();
    EXPECT_FALSE(harness.assets->hasTextureAtlas("vipui"));
    EXPECT_FALSE(harness.assets->hasTextureAtlas("vipui2"));
    EXPECT_FALSE(harness.assets->hasTexture("vipbg"));
    EXPECT_TRUE(harness.assets->hasTextureAtlas("commonui")) << "what other groups filed stays";

    load("vipgroup", EnumEventType::SHOW_VIP);
    harness.advance(50);
    EXPECT_TRUE(harness.assets->hasTextureAtlas("vipui")) << "a group loaded again is filed again";
}

TEST_F(LoadGroupCMDTest, AGroupAlreadyLoadedCompletesAtOnce) {
    connectGameServer();
    load("citygroup");
    harness.advance(50);
    // Drops the events of the first load, so the checks below see the second request alone.
    events.clear();

    // No time is advanced after this request: completion and follow-up must both happen within the
    // dispatch.
    load("citygroup", showCity());
    EXPECT_EQ(followed(), (std::vector<std::string>{EnumEventType::LOADGROUP_COMPLETE.name(),
                                                    EnumEventType::SHOW_CITY.name()}));
    EXPECT_FALSE(loadingShown());
}

TEST_F(LoadGroupCMDTest, AGroupTheConfigurationLacksIsReportedAndShowsNothing) {
    testsupport::LogCapture log;
    load("nosuchgroup", showCity());
    harness.advance(50);

    EXPECT_TRUE(log.contains(platform::LogLevel::Error, "loader group is null"));
    EXPECT_FALSE(loadingWindow());
    EXPECT_TRUE(harness.viewManager->stackView().empty());
    // Checks the unfiltered entries, so even a progress report would fail the test.
    EXPECT_TRUE(events.entries().empty());
}

TEST_F(LoadGroupCMDTest, AChainLoadsTheGroupsOneAfterTheOtherAndOpensOnce) {
    connectGameServer();
    // The follow-up of the first group is itself a LOADGROUP event, with the request for the
    // second group as its data. SHOW_BOSS belongs to that inner request, so it must come after
    // both completions and just once.
    load("fightgroup", platform::DeferredEvent::of(EnumEventType::LOADGROUP,
                                                   request("bossgroup", EnumEventType::SHOW_BOSS)));
    harness.advance(100);

    EXPECT_EQ(followed(), (std::vector<std::string>{EnumEventType::LOADGROUP_COMPLETE.name(),
                                                    EnumEventType::LOADGROUP_COMPLETE.name(),
                                                    EnumEventType::SHOW_BOSS.name()}));
    EXPECT_EQ(harness.loaders.group("bossgroup")->status(), platform::LoaderStatus::Completed);
    EXPECT_FALSE(loadingShown());
}

TEST_F(LoadGroupCMDTest, TwoRequestsForAGroupShareItsLoadAndTheLoadingWindow) {
    connectGameServer();
    load("citygroup", showCity());
    // Sent while the first load is still running. The stack keeps one loading window, but each
    // request gets its own completion, directly followed by its own event: SHOW_CITY before
    // SHOW_VIP.
    load("citygroup", EnumEventType::SHOW_VIP);
    EXPECT_EQ(harness.viewManager->stackView().size(), 1u);
    harness.advance(50);

    EXPECT_EQ(followed(), (std::vector<std::string>{
                              EnumEventType::LOADGROUP_COMPLETE.name(), EnumEventType::SHOW_CITY.name(),
                              EnumEventType::LOADGROUP_COMPLETE.name(), EnumEventType::SHOW_VIP.name()}));
    EXPECT_FALSE(loadingShown());
}

TEST_F(LoadGroupCMDTest, AGroupUnloadedWhileItLoadsVoidsTheRequestSoOnlyTheNextOneIsFollowedUp) {
    connectGameServer();
    load("citygroup", showCity());
    // What quitting does to the feature groups.
    harness.loaders.group("citygroup")->unload();
    // The same group is requested again after the unload. If the first request were still
    // listening, this load would also set off SHOW_CITY and a second completion.
    load("citygroup", EnumEventType::SHOW_VIP);
    harness.advance(50);

    EXPECT_EQ(followed(), (std::vector<std::string>{EnumEventType::LOADGROUP_COMPLETE.name(), EnumEventType::SHOW_VIP.name()}));
    EXPECT_EQ(harness.loaders.group("citygroup")->onComplete().numListeners(), 0u) << "no request still waits";
    EXPECT_FALSE(loadingShown());
}

TEST_F(LoadGroupCMDTest, AClientThatGoesAwayWhileTheGroupLoadsLetsGoOfTheRequestAndStopsTheLoad) {
    load("citygroup", showCity());
    const auto group = harness.loaders.group("citygroup");
    ASSERT_EQ(group->status(), platform::LoaderStatus::Loading);

    // The group pointer taken above outlives the container, so its state can still be read after
    // the command is gone.
    harness.announcer.reset();
    harness.container.reset();
    EXPECT_EQ(group->status(), platform::LoaderStatus::Paused);
    EXPECT_EQ(group->onComplete().numListeners(), 0u);
    // More time passes to show that the paused group does not carry on by itself.
    harness.advance(50);
    EXPECT_NE(group->status(), platform::LoaderStatus::Completed);
}

TEST_F(LoadGroupCMDTest, AFailedFileAlertsWithItsNameAndOKQuitsToTheZoneList) {
    connectGameServer();
    // The layout of this group exists and its picture does not; one failed file is enough to
    // withhold the completion.
    load("minegroup", showCity());
    harness.advance(100);

    EXPECT_EQ(followed(), std::vector<std::string>{EnumEventType::SHOW_ALERT.name()})
        << "no completion, no follow-up";
    EXPECT_TRUE(loadingShown()) << "the loading window stays behind the alert";
    const auto box = cachedWindow<MessageBox>();
    ASSERT_TRUE(box && box->data());
    // The loader's name is mine<bg>. The message holds it with the brackets escaped, so they are
    // not taken for markup.
    EXPECT_EQ(box->data()->message, "Failed to load resource mine&lt;bg&gt;") << "the name shows as written";
    EXPECT_EQ(harness.viewManager->stackView().back().view, box);

    // Outside the "cn_t" edition, OK leads to QUIT_GAME; the next test covers the other choice.
    harness.tap(*box->getChildByName("btnok"));
    ASSERT_EQ(events.types().back(), EnumEventType::QUIT_GAME.name());
    EXPECT_TRUE(std::any_cast<bool>(events.entries().back().data)) << "with the platform logout";
}

TEST_F(LoadGroupCMDTest, InTheTraditionalChineseEditionOKLoadsTheGroupAgain) {
    // The language decides what OK does, so it is set before the load fails and the alert is
    // built.
    GlobalConfig::g_language = "cn_t";
    connectGameServer();
    load("minegroup", showCity());
    harness.advance(100);
    ASSERT_EQ(followed(), std::vector<std::string>{EnumEventType::SHOW_ALERT.name()});

    // The missing picture is supplied while the alert is open, so the second attempt can succeed.
    harness.files.write("minebg.png", testsupport::pngHeader(8, 8));
    harness.tap(*cachedWindow<MessageBox>()->getChildByName("btnok"));
    harness.advance(100);

    // One alert in the whole list means that the retry did not fail again. SHOW_CITY at the end
    // shows that the follow-up of the first request survived the failure.
    EXPECT_EQ(followed(), (std::vector<std::string>{EnumEventType::SHOW_ALERT.name(),
                                                    EnumEventType::LOADGROUP_COMPLETE.name(),
                                                    EnumEventType::SHOW_CITY.name()}));
    // The texture is filed under the plain name; the escaped form is used for the message alone.
    EXPECT_TRUE(harness.assets->hasTexture("mine<bg>"));
    EXPECT_FALSE(loadingShown());
}

} // namespace
} // namespace vexar
