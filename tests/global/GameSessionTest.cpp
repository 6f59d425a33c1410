#include "global/GameSession.h"

#include "global/GlobalConfig.h"
#include "global/GlobalVar.h"
#include "login/kits/KitSettings.h"
#include "platform/anim/Juggler.h"
#include "platform/display/Sprite.h"
#include "platform/events/EventDispatcher.h"
#include "platform/layout/SizeOnlyTextureFactory.h"
#include "platform/layout/TQAssetManager.h"
#include "platform/loader/LoaderQueue.h"
#include "platform/loader/LocalFiles.h"

#include <cmath>
#include <gtest/gtest.h>
#include <memory>

namespace vexar {
namespace {

// Whatever a client run leaves behind: every part of the session away from its start value, a
// listener on the frame signal and a window environment installed. Nothing puts them back when
// it goes; the next test's fresh session drops them before anything can reach them.
struct RunLeftovers {
    RunLeftovers() {
        GlobalConfig::CLIENTVERSION = "2016061301";
        GlobalConfig::CLIENTVERCODE = "2.1";
        GlobalConfig::PACKAGE_NAME = "me.brennix.halden";
        GlobalConfig::g_language = "de";
        GlobalConfig::g_Platform = "and_eur";
        GlobalConfig::g_bForAudit = true;
        GlobalConfig::g_bTaobao = true;
        GlobalConfig::g_bSound = false;
        GlobalConfig::g_snsParam = {{"serverid", "2"}};
        KitSettings::accountServiceHost = "http://127.0.0.1:9";
        KitSettings::ljPayNotifyUrl = "http://127.0.0.1:9/pay";
        KitSettings::appName = "机甲";

        GlobalVar::g_width = 1136;
        GlobalVar::g_halfWidth = 568;
        GlobalVar::g_ServerTime = 1.5e9;
        GlobalVar::g_Dispather = std::make_shared<platform::EventDispatcher>();
        GlobalVar::g_bMobile = true;
        GlobalVar::g_Views["GuildWnd"] = std::make_shared<platform::Sprite>();
        GlobalVar::g_chineseNum[0] = "1";
        GlobalVar::g_bSummer = true;

        GlobalVar::g_speedFactor = 2;
        GlobalVar::g_guildWar_relive_time = 3;
        GlobalVar::g_guildWar_action_time = -1;

        frameListener = GlobalVar::g_sigLoop.add([this] { ++frames; });
        GameSession::installWindows({&loaders, assets, &juggler, [](const std::string&) {}, 1136});
    }

    int frames = 0;
    platform::LoaderQueue loaders{nullptr, platform::LocalFiles(".")};
    std::shared_ptr<platform::TQAssetManager> assets =
        std::make_shared<platform::TQAssetManager>(std::make_shared<platform::SizeOnlyTextureFactory>());
    platform::Juggler juggler;
    platform::Connection frameListener;
};

void expectFreshSettings() {
    EXPECT_EQ(GlobalConfig::g_Loader, nullptr);
    EXPECT_EQ(GlobalConfig::CLIENTVERSION, "2014093005");
    EXPECT_EQ(GlobalConfig::CLIENTVERCODE, "");
    EXPECT_EQ(GlobalConfig::PACKAGE_NAME, "");
    EXPECT_EQ(GlobalConfig::g_language, "cn_s");
    EXPECT_EQ(GlobalConfig::g_Platform, "tolque");
    EXPECT_FALSE(GlobalConfig::g_bForAudit);
    EXPECT_FALSE(GlobalConfig::g_bTaobao);
    EXPECT_TRUE(GlobalConfig::g_bSound);
    EXPECT_TRUE(GlobalConfig::g_snsParam.empty());
    EXPECT_EQ(KitSettings::accountServiceHost, "") << "no address stands in for the edition's";
    EXPECT_EQ(KitSettings::ljPayNotifyUrl, "");
    EXPECT_EQ(KitSettings::appName, "Vexar");
}

void expectFreshClient() {
    EXPECT_EQ(GlobalVar::g_width, 960u);
    EXPECT_EQ(GlobalVar::g_halfWidth, 480u);
    EXPECT_TRUE(std::isnan(GlobalVar::g_ServerTime));
    EXPECT_EQ(GlobalVar::g_Dispather, nullptr);
    EXPECT_FALSE(GlobalVar::g_bMobile);
    EXPECT_TRUE(GlobalVar::g_Views.empty());
    EXPECT_EQ(GlobalVar::g_chineseNum[0], "一");
    EXPECT_FALSE(GlobalVar::g_bSummer);
    EXPECT_EQ(GlobalVar::g_sigLoop.numListeners(), 0u);
    EXPECT_EQ(GameSession::windows().loaders, nullptr);
    EXPECT_EQ(GameSession::windows().assets, nullptr);
    EXPECT_EQ(GameSession::windows().juggler, nullptr);
    EXPECT_FALSE(GameSession::windows().playSound);
    EXPECT_EQ(GameSession::windows().stageWidth, 960);
}

void expectFreshLogin() {
    EXPECT_EQ(GlobalVar::g_speedFactor, 1);
    EXPECT_EQ(GlobalVar::g_guildWar_relive_time, 20);
    EXPECT_EQ(GlobalVar::g_guildWar_action_time, 15);
}

TEST(GameSessionTest, ANewLoginResetsOnlyTheLoginsState) {
    const RunLeftovers run;

    GameSession::newLogin();

    expectFreshLogin();
    EXPECT_EQ(GlobalConfig::g_language, "de");
    EXPECT_TRUE(GlobalConfig::g_bForAudit);
    EXPECT_FALSE(GlobalConfig::g_bSound);
    EXPECT_EQ(KitSettings::appName, "机甲");
    EXPECT_EQ(GlobalVar::g_width, 1136u);
    EXPECT_EQ(GlobalVar::g_ServerTime, 1.5e9);
    EXPECT_TRUE(GlobalVar::g_bMobile);
    EXPECT_TRUE(GlobalVar::g_Views.contains("GuildWnd"));
    EXPECT_TRUE(GlobalVar::g_bSummer);
    EXPECT_EQ(GameSession::windows().juggler, &run.juggler);
    GlobalVar::g_sigLoop.dispatch();
    EXPECT_EQ(run.frames, 1) << "the frame signal keeps its listeners";
}

TEST(GameSessionTest, StartingFreshPutsEveryPartBackAndCutsTheFrameListeners) {
    const RunLeftovers run;
    const auto installed = GameSession::windowsGeneration();

    GameSession::startFresh();

    expectFreshSettings();
    expectFreshClient();
    expectFreshLogin();
    GlobalVar::g_sigLoop.dispatch();
    EXPECT_EQ(run.frames, 0);
    EXPECT_GT(GameSession::windowsGeneration(), installed) << "the common layout is built again";
}

TEST(GameSessionTest, TheWindowEnvironmentIsTheOneLastInstalled) {
    RunLeftovers run;
    const auto before = GameSession::windowsGeneration();
    platform::Juggler other;

    GameSession::installWindows({&run.loaders, run.assets, &other, nullptr, 960});

    EXPECT_EQ(GameSession::windows().juggler, &other);
    EXPECT_EQ(GameSession::windows().stageWidth, 960);
    EXPECT_EQ(GameSession::windowsGeneration(), before + 1);
}

// Two tests in a row in one process (ctest also runs this pair on its own, in this order): the
// first leaves every part of the session changed, the second finds all of it fresh, with no
// scope of its own putting anything back.
TEST(FreshSessionBetweenTests, AFirstTestLeavesTheSessionChanged) {
    const RunLeftovers run;
    EXPECT_EQ(GlobalVar::g_speedFactor, 2);
    EXPECT_EQ(GlobalConfig::g_language, "de");
    EXPECT_EQ(GlobalVar::g_sigLoop.numListeners(), 1u);
}

TEST(FreshSessionBetweenTests, TheNextTestFindsItFresh) {
    expectFreshSettings();
    expectFreshClient();
    expectFreshLogin();
}

} // namespace
} // namespace vexar
