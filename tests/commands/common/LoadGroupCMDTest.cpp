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
        harness.files.write("vipbg.png", testsupport::pngHeader(64, 32));
        harness.addLoaderConfiguration(GROUPS);
        harness.add(BeanAddition::of(service));
        harness.add(BeanAddition::command<LoadGroupCMD>(EnumEventType::LOADGROUP));
        harness.add(BeanAddition::command<ShowAlertCMD>(EnumEventType::SHOW_ALERT));
        harness.add(BeanAddition::of(std::make_shared<LoadingWndMediator>()));
        harness.add(BeanAddition::of(std::make_shared<MessageBoxMediator>()));
    }

    static std::shared_ptr<LoadGroupVO> request(const std::string& group, const std::string& followUp = {},
                                                std::any param = {}) {
        auto vo = ObjectPool::borrow<LoadGroupVO>();
        vo->init(group, followUp, std::move(param));
        return vo;
    }
    void load(const std::string& group, const std::string& followUp = {}, std::any param = {}) {
        harness.dispatcher().dispatch(EnumEventType::LOADGROUP, request(group, followUp, std::move(param)));
    }
    void connectGameServer() {
        service->connect(GlobalVar::g_idCS, "127.0.0.1", 4001);
        connections.game->acceptConnection();
    }
    std::shared_ptr<LoadingWnd> loadingWindow() const {
        return std::dynamic_pointer_cast<LoadingWnd>(GlobalVar::g_Views["LoadingWnd"]);
    }
    bool loadingShown() const { return loadingWindow() && loadingWindow()->parent(); }
    std::vector<std::string> followed() const {
        std::vector<std::string> types = events.types();
        std::erase(types, EnumEventType::LOADGROUP_PROGRESS);
        return types;
    }

    WindowHarness harness;
    struct {
        std::unique_ptr<testsupport::FakeSocket> login = std::make_unique<testsupport::FakeSocket>();
        std::unique_ptr<testsupport::FakeSocket> gameOwned = std::make_unique<testsupport::FakeSocket>();
        testsupport::FakeSocket* game = gameOwned.get();
    } connections;
    std::shared_ptr<SocketService> service =
        std::make_shared<SocketService>(std::move(connections.login), std::move(connections.gameOwned));
    testsupport::EventLog events{harness.dispatcher(),
                                 {EnumEventType::LOADGROUP_PROGRESS, EnumEventType::LOADGROUP_COMPLETE,
                                  EnumEventType::SHOW_LOGIN, EnumEventType::SHOW_CITY,
                                  EnumEventType::SHOW_BOSS, EnumEventType::SHOW_VIP,
                                  EnumEventType::SHOW_ALERT, EnumEventType::QUIT_GAME}};
};

TEST_F(LoadGroupCMDTest, TheLoadingWindowShowsModalOverTheWindowsWhileTheGroupLoads) {
    const auto city = std::make_shared<platform::Sprite>();
    harness.viewManager->addView(city);
    load("citygroup", EnumEventType::SHOW_CITY);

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
    EXPECT_EQ(events.entries().front().type, EnumEventType::LOADGROUP_PROGRESS);
    EXPECT_DOUBLE_EQ(std::any_cast<double>(events.entries().front().data), 1.0);
}

TEST_F(LoadGroupCMDTest, WithoutTheGameServerOnlyTheLoginGroupsAreFollowedUp) {
    load("logingroup", EnumEventType::SHOW_LOGIN, std::string("zone 3"));
    load("citygroup", EnumEventType::SHOW_CITY);
    harness.advance(50);

    EXPECT_EQ(followed(),
              (std::vector<std::string>{EnumEventType::LOADGROUP_COMPLETE, EnumEventType::SHOW_LOGIN,
                                        EnumEventType::LOADGROUP_COMPLETE}));
    const auto login = std::find_if(events.entries().begin(), events.entries().end(), [](const auto& entry) {
        return entry.type == EnumEventType::SHOW_LOGIN;
    });
    EXPECT_EQ(std::any_cast<std::string>(login->data), "zone 3");
    EXPECT_FALSE(loadingShown());
}

TEST_F(LoadGroupCMDTest, WhileConnectedTheFollowUpComesAfterTheCompletionWithItsData) {
    connectGameServer();
    load("citygroup", EnumEventType::SHOW_CITY, std::int32_t{4});
    harness.advance(50);

    ASSERT_EQ(followed(),
              (std::vector<std::string>{EnumEventType::LOADGROUP_COMPLETE, EnumEventType::SHOW_CITY}));
    EXPECT_EQ(std::any_cast<std::int32_t>(events.entries().back().data), 4);
}

TEST_F(LoadGroupCMDTest, ARequestWithoutAFollowUpOnlyLoadsAndClosesTheWindow) {
    connectGameServer();
    const auto vo = request("citygroup");
    harness.dispatcher().dispatch(EnumEventType::LOADGROUP, vo);
    harness.advance(50);

    EXPECT_EQ(followed(), std::vector<std::string>{EnumEventType::LOADGROUP_COMPLETE});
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
    events.clear();

    load("citygroup", EnumEventType::SHOW_CITY);
    EXPECT_EQ(followed(),
              (std::vector<std::string>{EnumEventType::LOADGROUP_COMPLETE, EnumEventType::SHOW_CITY}));
    EXPECT_FALSE(loadingShown());
}

TEST_F(LoadGroupCMDTest, AGroupTheConfigurationLacksIsReportedAndShowsNothing) {
    testsupport::LogCapture log;
    load("nosuchgroup", EnumEventType::SHOW_CITY);
    harness.advance(50);

    EXPECT_TRUE(log.contains(platform::LogLevel::Error, "loader group is null"));
    EXPECT_FALSE(loadingWindow());
    EXPECT_TRUE(harness.viewManager->stackView().empty());
    EXPECT_TRUE(events.entries().empty());
}

TEST_F(LoadGroupCMDTest, AChainLoadsTheGroupsOneAfterTheOtherAndOpensOnce) {
    connectGameServer();
    load("fightgroup", EnumEventType::LOADGROUP, request("bossgroup", EnumEventType::SHOW_BOSS));
    harness.advance(100);

    EXPECT_EQ(followed(),
              (std::vector<std::string>{EnumEventType::LOADGROUP_COMPLETE, EnumEventType::LOADGROUP_COMPLETE,
                                        EnumEventType::SHOW_BOSS}));
    EXPECT_EQ(harness.loaders.group("bossgroup")->status(), platform::LoaderStatus::Completed);
    EXPECT_FALSE(loadingShown());
}

TEST_F(LoadGroupCMDTest, TwoRequestsForAGroupShareItsLoadAndTheLoadingWindow) {
    connectGameServer();
    load("citygroup", EnumEventType::SHOW_CITY);
    load("citygroup", EnumEventType::SHOW_VIP);
    EXPECT_EQ(harness.viewManager->stackView().size(), 1u);
    harness.advance(50);

    EXPECT_EQ(followed(),
              (std::vector<std::string>{EnumEventType::LOADGROUP_COMPLETE, EnumEventType::SHOW_CITY,
                                        EnumEventType::LOADGROUP_COMPLETE, EnumEventType::SHOW_VIP}));
    EXPECT_FALSE(loadingShown());
}

TEST_F(LoadGroupCMDTest, AFailedFileAlertsWithItsNameAndOKQuitsToTheZoneList) {
    connectGameServer();
    load("minegroup", EnumEventType::SHOW_CITY);
    harness.advance(100);

    EXPECT_EQ(followed(), std::vector<std::string>{EnumEventType::SHOW_ALERT})
        << "no completion, no follow-up";
    EXPECT_TRUE(loadingShown()) << "the loading window stays behind the alert";
    const auto box = cachedWindow<MessageBox>();
    ASSERT_TRUE(box && box->data());
    EXPECT_EQ(box->data()->message, "Failed to load resource mine&lt;bg&gt;") << "the name shows as written";
    EXPECT_EQ(harness.viewManager->stackView().back().view, box);

    harness.tap(*box->getChildByName("btnok"));
    ASSERT_EQ(events.types().back(), EnumEventType::QUIT_GAME);
    EXPECT_TRUE(std::any_cast<bool>(events.entries().back().data)) << "with the platform logout";
}

TEST_F(LoadGroupCMDTest, InTheTraditionalChineseEditionOKLoadsTheGroupAgain) {
    GlobalConfig::g_language = "cn_t";
    connectGameServer();
    load("minegroup", EnumEventType::SHOW_CITY);
    harness.advance(100);
    ASSERT_EQ(followed(), std::vector<std::string>{EnumEventType::SHOW_ALERT});

    harness.files.write("minebg.png", testsupport::pngHeader(8, 8));
    harness.tap(*cachedWindow<MessageBox>()->getChildByName("btnok"));
    harness.advance(100);

    EXPECT_EQ(followed(),
              (std::vector<std::string>{EnumEventType::SHOW_ALERT, EnumEventType::LOADGROUP_COMPLETE,
                                        EnumEventType::SHOW_CITY}));
    EXPECT_TRUE(harness.assets->hasTexture("mine<bg>"));
    EXPECT_FALSE(loadingShown());
}

} // namespace
} // namespace vexar
