// The desktop edition against the sandbox, end to end: from a fresh installation through the
// update to the client's server selection, drawn off screen, with the loading screen's pictures;
// then the login by taps and typing, as a player does it, until the client has entered the game.
#include "app/DesktopEdition.h"

#include "SandboxClientTest.h"
#include "Screenshot.h"
#include "app/LoadingScreenView.h"
#include "enums/EnumEventType.h"
#include "global/GlobalConfig.h"
#include "global/GlobalVar.h"
#include "launcher/LoadingScreen.h"
#include "launcher/vxrGame.h"
#include "models/BattleModel.h"
#include "models/SelfModel.h"
#include "models/vo/PlayerVO.h"
#include "platform/container/Container.h"
#include "platform/display/DisplayObject.h"
#include "platform/display/TextField.h"
#include "platform/time/Clock.h"
#include "platform/ui/TextInput.h"
#include "sandbox/Sandbox.h"
#include "sandbox/SandboxLog.h"
#include "support/ChildPath.h"
#include "support/Colours.h"
#include "support/ContentFiles.h"
#include "support/LogCapture.h"
#include "support/TempFolder.h"
#include "support/TraceCapture.h"
#include "tqfw/util/TimerManager.h"
#include "views/TQViewManager.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <stdexcept>
#include <string_view>

namespace {

using apptest::Screenshot;
using vexar::DesktopEdition;
using vexar::sandbox::Sandbox;
using vexar::sandbox::SandboxLog;

constexpr const char* STORAGE = "data/me.brennix.halden";

class DesktopEditionTest : public testing::Test {
protected:
    ~DesktopEditionTest() override {
        // The HTTP client goes before the servers it talks to.
        edition.reset();
        sandbox.reset();
        vexar::GlobalVar::g_Dispather.reset();
        vexar::GlobalVar::g_Views.clear();
    }

    // The site of the edition with that platform key; the sandbox's default, the client's, without one.
    bool startSandbox(const std::string& resourceVersion, const std::string& platformKey = "") {
        auto settings = vexar::sandbox::SandboxSettings::defaults();
        if (!platformKey.empty()) {
            settings.platformKey = platformKey;
        }
        settings.contentFolder = testsupport::contentPath();
        settings.generatedFolder = testsupport::generatedContentPath();
        settings.catalogue = testsupport::sourcePath("src/protocol/messages.json");
        settings.resourceVersion = resourceVersion;
        sandboxLog = std::make_unique<SandboxLog>();
        sandbox = Sandbox::start(settings, *sandboxLog);
        return sandbox != nullptr;
    }

    void startClient(const std::string& platformKey = "") {
        DesktopEdition::Options options;
        options.settings.contentUrl = sandbox->contentUrl();
        if (!platformKey.empty()) {
            options.settings.platformKey = platformKey;
        }
        options.settings.headlessSeconds = 3600;
        options.settings.windowSize = windowSize;
        options.settings.screenshotFolder = folders.path() / "shots";
        options.runtime.language = "en";
        options.runtime.applicationFolder = VEXAR_TEST_APPLICATION_FOLDER;
        options.runtime.storageFolder = folders.path() / "data";
        options.runtime.cacheFolder = folders.path() / "cache";
        options.runtime.networkConnected = true;
        options.beforeStartUp = [this](platform::Container& container) {
            heard.clear();
            client = &container;
            for (const char* type :
                 {vexar::EnumEventType::SHOW_ZONE.name(), vexar::EnumEventType::SHOW_LOGIN.name(),
                  vexar::EnumEventType::SHOW_ROLES.name(), vexar::EnumEventType::SHOW_CITY.name()}) {
                container.dispatcher().addEventListener(
                    type, [this](const platform::Event& event) { heard.push_back(event.type); });
            }
        };
        edition = std::make_unique<DesktopEdition>(clock, std::move(options));
    }

    bool runUntil(const std::function<bool()>& done) { return apptest::runUntil(clock, *edition, *sandbox, done); }

    bool runToServerSelection() {
        return runUntil([this] { return !heard.empty() && !edition->launcher().spLoading; });
    }

    bool heardOf(std::string_view type) const { return std::find(heard.begin(), heard.end(), type) != heard.end(); }

    // The files the update fetched from the content server in this start.
    std::vector<std::string> downloads() const {
        const std::string base = "content GET /android/" + vexar::GlobalConfig::g_Platform + "/";
        std::vector<std::string> paths;
        for (const auto& line : sandboxLog->lines()) {
            const auto query = line.find("?sig=");
            if (line.starts_with(base) && query != std::string::npos) {
                paths.push_back(line.substr(base.size(), query - base.size()));
            }
        }
        return paths;
    }

    // What the client shows at a dotted path of names ("other.txtname"), each step found among
    // the visible objects anywhere below the one before, the first below the view manager's
    // layers (the modal layer first); nullptr when nothing is.
    std::shared_ptr<platform::DisplayObject> shown(std::string_view path) const {
        const auto views = client ? client->find<vexar::TQViewManager>() : nullptr;
        if (!views) {
            return nullptr;
        }
        std::vector<std::shared_ptr<platform::DisplayObject>> layers = {views->modalLayer()};
        for (int index = vexar::TQViewManager::MASK_LAYER; index >= vexar::TQViewManager::SCENE_LAYER; --index) {
            layers.push_back(views->layer(index));
        }
        for (auto found : layers) {
            for (std::size_t at = 0; found && at <= path.size();) {
                const std::size_t dot = std::min(path.find('.', at), path.size());
                found = apptest::visibleBelow(found, path.substr(at, dot - at));
                at = dot + 1;
            }
            if (found) {
                return found;
            }
        }
        return nullptr;
    }

    bool isShown(std::string_view path) const { return shown(path) != nullptr; }

    // A finger down and up at the centre of what the object covers on the stage, as the
    // window hands the mouse to the stage.
    void tap(std::string_view path) {
        const auto object = shown(path);
        ASSERT_TRUE(object) << "nothing shown at " << path;
        ASSERT_TRUE(apptest::touchCentre(*object)) << path << " is not on the stage";
        edition->application().runFrame();
    }

    // A tap into the input, then the text as the window's keyboard hands it to the focused input.
    void type(std::string_view path, const std::string& text) {
        tap(path);
        const auto focused = platform::TextInput::focusedInput();
        ASSERT_TRUE(focused) << "the tap on " << path << " focused no input";
        ASSERT_EQ(focused, shown(path)) << "the tap on " << path << " focused another input";
        focused->insertText(text);
    }

    testsupport::TempFolder folders;
    platform::ManualClock clock;
    std::unique_ptr<SandboxLog> sandboxLog;
    std::unique_ptr<Sandbox> sandbox;
    std::unique_ptr<DesktopEdition> edition;
    platform::ScreenSize windowSize{960, 640};
    // The client's object container, once it has started.
    platform::Container* client = nullptr;
    std::vector<std::string> heard;
};

TEST_F(DesktopEditionTest, AFreshInstallationUpdatesAndStartsTheClientToServerSelection) {
    ASSERT_TRUE(startSandbox("2016061302", "and_eur"));
    startClient("and_eur");
    ASSERT_TRUE(edition->headless());
    ASSERT_TRUE(runUntil([this] { return edition->loadingScreen() != nullptr; }));
    EXPECT_TRUE(edition->loadingScreen()->root().visible());

    ASSERT_TRUE(runToServerSelection()) << testing::PrintToString(sandboxLog->lines());
    EXPECT_EQ(heard, std::vector<std::string>{vexar::EnumEventType::SHOW_ZONE.name()});
    EXPECT_EQ(edition->loadingScreen(), nullptr) << "the client removed the loading screen";
    EXPECT_EQ(vexar::GlobalConfig::g_Platform, "and_eur");
    EXPECT_EQ(vexar::GlobalConfig::CLIENTVERSION, "2016061302") << "the resource version the update reached";
    const auto fetched = downloads();
    for (const char* path :
         {"config/LoaderConfig_and_eur.bin", "lib/vxrClient.swf", "servers/serverconfig.bin",
          "layouts/commonlayout.json", "layouts/commonui.xatf", "res/ui_en/common/wait.swf"}) {
        EXPECT_NE(std::find(fetched.begin(), fetched.end(), path), fetched.end()) << path;
        EXPECT_TRUE(std::filesystem::is_regular_file(folders.path() / STORAGE / path)) << path;
    }
}

TEST_F(DesktopEditionTest, AThrowingTimerCallbackEndsAloneAndTheClientRunsOn) {
    ASSERT_TRUE(startSandbox("2016061302"));
    startClient();
    ASSERT_TRUE(runToServerSelection());
    testsupport::TraceCapture trace;
    auto& timers = vexar::TimerManager::getInstance();
    int alive = 0;
    timers.registerTimer("broken", 1, 0, [](const vexar::TimerManager::Arguments&) {
        throw std::runtime_error("TypeError: Error #1009");
    });
    timers.registerTimer("alive", 1, 0, [&alive](const vexar::TimerManager::Arguments&) { ++alive; });
    ASSERT_TRUE(runUntil([&] { return alive == 3; }));
    EXPECT_EQ(std::count(trace.lines().begin(), trace.lines().end(), "TypeError: Error #1009"), 3)
        << "the launcher traces each error off Android";

    client->dispatcher().dispatchEvent(platform::Event(vexar::EnumEventType::SHOW_LOGIN.name()));
    EXPECT_TRUE(heardOf(vexar::EnumEventType::SHOW_LOGIN.name())) << "the client still answers";
    timers.removeTimer("broken");
    timers.removeTimer("alive");
}

TEST_F(DesktopEditionTest, SavesAPictureOfEveryStateOfTheLoadingScreen) {
    ASSERT_TRUE(startSandbox("2016061302"));
    startClient();
    ASSERT_TRUE(runToServerSelection());

    for (int state = 1; state <= vexar::LoadingScreen::STATE_FRAMES; ++state) {
        const auto file = folders.path() / "shots" / ("loading-" + std::to_string(state) + ".png");
        const auto shot = Screenshot::load(file);
        ASSERT_TRUE(shot) << file;
        EXPECT_EQ(shot->width(), 960);
        EXPECT_EQ(shot->height(), 640);
        EXPECT_GT(shot->colourCount(), 4u) << file << " is blank";
    }
    // The loading picture of the sample content: the title in white on the art, the bar's frame
    // below the state text.
    const auto downloading = Screenshot::load(folders.path() / "shots" / "loading-2.png");
    ASSERT_TRUE(downloading);
    EXPECT_NE(downloading->pixel(10, 10), downloading->pixel(10, 630)) << "the art has sky and ground";
    EXPECT_EQ(downloading->pixel(277, 557), 0x85929Eu) << "the progress bar's frame";
}

TEST_F(DesktopEditionTest, AStartAgainstANewerSandboxFetchesOnlyWhatChanged) {
    ASSERT_TRUE(startSandbox("2016061302"));
    startClient();
    ASSERT_TRUE(runToServerSelection());
    edition.reset();
    vexar::GlobalVar::g_Views.clear();

    // A new start of the sandbox while the first still holds its ports: its login server listens
    // elsewhere, so its server list differs.
    auto first = std::move(sandbox);
    auto firstLog = std::move(sandboxLog);
    ASSERT_TRUE(startSandbox("2016061303"));
    first.reset();
    startClient();
    ASSERT_TRUE(runToServerSelection()) << testing::PrintToString(sandboxLog->lines());
    EXPECT_EQ(downloads(), std::vector<std::string>{"servers/serverconfig.bin"});
    EXPECT_EQ(vexar::GlobalConfig::CLIENTVERSION, "2016061303");
}

TEST_F(DesktopEditionTest, InStoreReviewOnAScreen1024WideTheAuditMaskCoversTheTopAndBottomStrips) {
    windowSize = {1024, 768};
    ASSERT_TRUE(startSandbox("2016061302"));
    startClient();
    ASSERT_TRUE(runToServerSelection());
    EXPECT_EQ(edition->auditMask(), nullptr) << "no mask outside store review";
    edition.reset();
    vexar::GlobalVar::g_Views.clear();

    // A resource version older than the packaged one puts the client into store review; it
    // starts from what the first start downloaded.
    sandbox.reset();
    ASSERT_TRUE(startSandbox("2016010101"));
    startClient();
    ASSERT_TRUE(runUntil([this] { return edition->auditMask() != nullptr; }));
    EXPECT_TRUE(vexar::GlobalConfig::g_bForAudit);
    EXPECT_EQ(edition->launcher().spLoading, nullptr);
    edition->application().runFrame();
    const auto file = folders.path() / "review.png";
    ASSERT_TRUE(edition->display().saveScreenshot(file));
    const auto shot = Screenshot::load(file);
    ASSERT_TRUE(shot);
    // The picture's edge towards the game is an amber line, at y 43 mirrored and at y 725.
    EXPECT_TRUE(testsupport::colourNear(shot->pixel(512, 41), 0xE69F2B, 12)) << "the upper strip";
    EXPECT_TRUE(testsupport::colourNear(shot->pixel(512, 726), 0xE69F2B, 12)) << "the lower strip";
}

TEST_F(DesktopEditionTest, TheOwnEditionUpdatesFromItsOwnSiteToServerSelection) {
    ASSERT_TRUE(startSandbox("2016061302"));
    startClient();
    ASSERT_TRUE(runToServerSelection()) << testing::PrintToString(sandboxLog->lines());
    EXPECT_EQ(vexar::GlobalConfig::g_Platform, "tolque");
    const auto fetched = downloads();
    EXPECT_NE(std::find(fetched.begin(), fetched.end(), "config/LoaderConfig_tolque.bin"), fetched.end())
        << testing::PrintToString(fetched);
    EXPECT_TRUE(runUntil([this] { return isShown("btnstart"); })) << "the server selection's start button";
}

// What the sandbox's login and game servers received and sent, in order.
std::vector<std::string> frames(const SandboxLog& log) {
    std::vector<std::string> received;
    for (const auto& line : log.lines()) {
        if (line.starts_with("login <- ") || line.starts_with("login -> ") || line.starts_with("game <- ") ||
            line.starts_with("game -> ")) {
            received.push_back(line);
        }
    }
    return received;
}

std::string textOf(const testsupport::LogCapture& log) {
    std::string text;
    for (const auto& line : log.lines()) {
        text += line.message + "\n";
    }
    return text;
}

TEST_F(DesktopEditionTest, AClickThroughLogsInWithTheOwnAccountAndEntersTheGame) {
    constexpr const char* ACCOUNT = "pilot7";
    constexpr const char* PASSWORD = "Secret42";
    testsupport::LogCapture clientLog;
    testsupport::TraceCapture clientTrace;
    ASSERT_TRUE(startSandbox("2016061302"));
    startClient();
    ASSERT_TRUE(runToServerSelection()) << testing::PrintToString(sandboxLog->lines());

    // No publisher kit: start opens the game's own login window, on its first choice.
    ASSERT_TRUE(runUntil([this] { return isShown("btnstart"); }));
    tap("btnstart");
    ASSERT_TRUE(runUntil([this] { return isShown("operation.btnoplogin"); }))
        << testing::PrintToString(heard);
    EXPECT_TRUE(heardOf(vexar::EnumEventType::SHOW_LOGIN.name()));
    edition->application().runFrame();
    const auto shot = folders.path() / "shots" / "login.png";
    ASSERT_TRUE(edition->display().saveScreenshot(shot));
    const auto login = Screenshot::load(shot);
    ASSERT_TRUE(login);
    EXPECT_GT(login->colourCount(), 4u) << shot << " is blank";
    // The window's panel, 560 x 420 at (200, 110): its border and its fill.
    EXPECT_TRUE(testsupport::colourNear(login->pixel(202, 112), 0x4A78A8, 40));
    EXPECT_TRUE(testsupport::colourNear(login->pixel(220, 130), 0x15263D, 40));

    tap("operation.btnoplogin");
    type("other.txtname", ACCOUNT);
    type("other.txtpwd", PASSWORD);
    tap("other.btnotherlogin");

    // The login server answers with the account's one role.
    ASSERT_TRUE(runUntil([this] { return isShown("scroll.btnitem") && isShown("btnok"); }))
        << testing::PrintToString(frames(*sandboxLog)) << textOf(clientLog) << testing::PrintToString(heard);
    tap("scroll.btnitem");
    tap("btnok");

    ASSERT_TRUE(runUntil([this] { return heardOf(vexar::EnumEventType::SHOW_CITY.name()); }))
        << testing::PrintToString(frames(*sandboxLog)) << textOf(clientLog)
        << testing::PrintToString(clientTrace.lines()) << testing::PrintToString(heard);
    const auto self = client->find<vexar::SelfModel>();
    ASSERT_TRUE(self && self->playerVO);
    const auto& player = *self->playerVO;
    EXPECT_EQ(player.name, "Commander");
    EXPECT_EQ(player.level, 12);
    EXPECT_EQ(player.gold, 500);
    EXPECT_EQ(player.silver, 120000);
    EXPECT_EQ(player.dbID, 1001u);
    EXPECT_EQ(player.vipLevel, 1);
    EXPECT_EQ(player.currHP, 60);
    EXPECT_EQ(player.maxHP, 80);
    const auto campaign = client->find<vexar::BattleModel>();
    EXPECT_TRUE(runUntil([&] { return campaign->dictBattleInfo.at(1).size() == 19; })) << "the stage list";

    std::vector<std::string> received;
    for (const auto& line : frames(*sandboxLog)) {
        if (line.find(" <- ") != std::string::npos) {
            received.push_back(line);
        }
        EXPECT_EQ(line.find(PASSWORD), std::string::npos) << line;
    }
    ASSERT_EQ(received.size(), 4u) << testing::PrintToString(received);
    EXPECT_TRUE(received[0].starts_with("login <- 4097 ")) << received[0];
    EXPECT_NE(received[0].find(std::string("strname: \"") + ACCOUNT + "\""), std::string::npos) << received[0];
    EXPECT_TRUE(received[1].starts_with("login <- 4612 ")) << received[1];
    EXPECT_NE(received[1].find("nroledbid: 1001"), std::string::npos) << received[1];
    EXPECT_TRUE(received[2].starts_with("game <- 4102 ")) << received[2];
    EXPECT_NE(received[2].find("strtoken: \"***\""), std::string::npos) << "masked: " << received[2];
    EXPECT_TRUE(received[3].starts_with("game <- 4468 ")) << "the world boss's state: " << received[3];

    for (const auto& line : clientLog.lines()) {
        EXPECT_EQ(line.message.find(PASSWORD), std::string::npos) << line.message;
    }
    for (const auto& line : clientTrace.lines()) {
        EXPECT_EQ(line.find(PASSWORD), std::string::npos) << line;
    }
}

} // namespace

namespace {

// The text the client shows at a dotted path, or "(none)".
std::string shownText(const std::shared_ptr<platform::DisplayObject>& object) {
    const auto field = std::dynamic_pointer_cast<platform::TextField>(object);
    return field ? field->text() : std::string("(none)");
}

TEST_F(DesktopEditionTest, AfterTheLoginTheCityShowsThePlayersRecordAndAnswersItsButtons) {
    ASSERT_TRUE(startSandbox("2016061302"));
    startClient();
    ASSERT_TRUE(runToServerSelection()) << testing::PrintToString(sandboxLog->lines());
    ASSERT_TRUE(runUntil([this] { return isShown("btnstart"); }));
    tap("btnstart");
    ASSERT_TRUE(runUntil([this] { return isShown("operation.btnoplogin"); }));
    tap("operation.btnoplogin");
    type("other.txtname", "pilot7");
    type("other.txtpwd", "Secret42");
    tap("other.btnotherlogin");
    ASSERT_TRUE(runUntil([this] { return isShown("scroll.btnitem") && isShown("btnok"); }));
    tap("scroll.btnitem");
    tap("btnok");

    // The city, and the end of the login's snapshot takes the wait away.
    ASSERT_TRUE(runUntil([this] { return isShown("spr_city_en.hud.txtname"); }))
        << testing::PrintToString(heard) << testing::PrintToString(frames(*sandboxLog));
    ASSERT_TRUE(runUntil([this] { return !isShown("spr_wait"); }));
    // The announcement board greets the player, who is past the tutorial; closing it shows the city.
    ASSERT_TRUE(runUntil([this] { return isShown("spr_35year"); }));
    tap("btnclose");
    ASSERT_TRUE(runUntil([this] { return isShown("spr_city_en.hud.txtname") && !isShown("spr_35year"); }));
    EXPECT_FALSE(isShown("spr_login_en")) << "the login window is hidden under the city";
    EXPECT_EQ(shownText(shown("spr_city_en.hud.txtname")), "Commander");
    EXPECT_EQ(shownText(shown("spr_city_en.hud.txtlv")), "Lv.12");
    EXPECT_EQ(shownText(shown("spr_city_en.hud.txtgold")), "500");
    EXPECT_EQ(shownText(shown("spr_city_en.hud.txtsilver")), "120000");
    EXPECT_EQ(shownText(shown("spr_city_en.hud.txtenergy")), "60/80");
    EXPECT_NE(shownText(shown("spr_city_en.hud.txtexp")).find('/'), std::string::npos);
    EXPECT_EQ(shownText(shown("spr_city_en.hud.txtZhanli")), "0");

    edition->application().runFrame();
    const auto file = folders.path() / "shots" / "city.png";
    ASSERT_TRUE(edition->display().saveScreenshot(file));
    const auto city = Screenshot::load(file);
    ASSERT_TRUE(city);
    EXPECT_GT(city->colourCount(), 8u) << file << " is blank";
    // The head-up display's frame (380 x 110 at the origin) and the ground of the city.
    EXPECT_TRUE(testsupport::colourNear(city->pixel(378, 60), 0x3A6EA5, 40));
    EXPECT_TRUE(testsupport::colourNear(city->pixel(850, 600), 0x2E4A3A, 40));

    // The guild opens at level 20: a level-12 player gets the gate's alert.
    std::vector<std::string> alerts;
    client->dispatcher().addEventListener(vexar::EnumEventType::SHOW_ALERT.name(),
                                          [&alerts](const platform::Event& event) { alerts.push_back(event.type); });
    tap("spr_city_en.btnguild");
    EXPECT_EQ(alerts.size(), 1u);
    // The menu folds at level 12.
    tap("spr_city_en.menuhide.menuitems.btnmenu");
    ASSERT_TRUE(runUntil([this] { return isShown("spr_city_en.menushow") && !isShown("spr_city_en.menuhide"); }));
}

} // namespace
