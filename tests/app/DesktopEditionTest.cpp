// The desktop edition against the sandbox, end to end: from a fresh installation through the
// update to the client's server selection, drawn off screen, with the loading screen's pictures.
#include "app/DesktopEdition.h"

#include "Screenshot.h"
#include "app/LoadingScreenView.h"
#include "enums/EnumEventType.h"
#include "global/GlobalConfig.h"
#include "global/GlobalVar.h"
#include "launcher/LoadingScreen.h"
#include "launcher/vxrGame.h"
#include "platform/container/Container.h"
#include "platform/display/DisplayObject.h"
#include "platform/time/Clock.h"
#include "sandbox/Sandbox.h"
#include "sandbox/SandboxLog.h"
#include "support/ContentFiles.h"
#include "support/PollUntil.h"
#include "support/TempFolder.h"

#include <algorithm>
#include <gtest/gtest.h>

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

    bool startSandbox(const std::string& resourceVersion) {
        auto settings = vexar::sandbox::SandboxSettings::defaults();
        settings.contentFolder = testsupport::contentPath();
        settings.generatedFolder = testsupport::generatedContentPath();
        settings.catalogue = testsupport::sourcePath("src/protocol/messages.json");
        settings.resourceVersion = resourceVersion;
        sandboxLog = std::make_unique<SandboxLog>();
        sandbox = Sandbox::start(settings, *sandboxLog);
        return sandbox != nullptr;
    }

    void startClient() {
        DesktopEdition::Options options;
        options.settings.contentUrl = sandbox->contentUrl();
        options.settings.headlessSeconds = 3600;
        options.settings.screenshotFolder = folders.path() / "shots";
        options.runtime.language = "en";
        options.runtime.applicationFolder = VEXAR_TEST_APPLICATION_FOLDER;
        options.runtime.storageFolder = folders.path() / "data";
        options.runtime.cacheFolder = folders.path() / "cache";
        options.runtime.networkConnected = true;
        options.beforeStartUp = [this](platform::Container& container) {
            heard.clear();
            container.dispatcher().addEventListener(
                vexar::EnumEventType::SHOW_ZONE,
                [this](const platform::Event& event) { heard.push_back(event.type); });
        };
        edition = std::make_unique<DesktopEdition>(clock, std::move(options));
    }

    // Runs frames of 16 ms, answering HTTP and the sandbox's servers as they come.
    bool runUntil(const std::function<bool()>& done) {
        return testsupport::pollUntil(
            done,
            [this] {
                clock.advance(16);
                edition->http().waitForActivity(2);
                edition->application().runFrame();
                sandbox->poll();
            },
            std::chrono::seconds(30));
    }

    bool runToServerSelection() {
        return runUntil([this] { return !heard.empty() && !edition->launcher().spLoading; });
    }

    // The files the update fetched from the content server in this start.
    std::vector<std::string> downloads() const {
        std::vector<std::string> paths;
        for (const auto& line : sandboxLog->lines()) {
            const auto query = line.find("?sig=");
            if (line.starts_with("content GET /android/and_eur/") && query != std::string::npos) {
                paths.push_back(line.substr(29, query - 29));
            }
        }
        return paths;
    }

    testsupport::TempFolder folders;
    platform::ManualClock clock;
    std::unique_ptr<SandboxLog> sandboxLog;
    std::unique_ptr<Sandbox> sandbox;
    std::unique_ptr<DesktopEdition> edition;
    std::vector<std::string> heard;
};

TEST_F(DesktopEditionTest, AFreshInstallationUpdatesAndStartsTheClientToServerSelection) {
    ASSERT_TRUE(startSandbox("2016061302"));
    startClient();
    ASSERT_TRUE(edition->headless());
    ASSERT_TRUE(runUntil([this] { return edition->loadingScreen() != nullptr; }));
    EXPECT_TRUE(edition->loadingScreen()->root().visible());

    ASSERT_TRUE(runToServerSelection()) << testing::PrintToString(sandboxLog->lines());
    EXPECT_EQ(heard, std::vector<std::string>{vexar::EnumEventType::SHOW_ZONE});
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

// The login click-through, for the login windows' engineers to complete once they land: from
// server selection (where runToServerSelection() leaves the client) tap the start button, log
// in with the account the sandbox's login server takes (content/sandbox/login/), choose the
// role of the role window, and run until the client has entered the game (the game server's
// scripts in content/sandbox/game/ answer its login); save a picture of the login window beside
// those of the loading screen and check that it is not blank.

} // namespace
