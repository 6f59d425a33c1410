// The launcher starting the real client: from the update to the client's zone list.
#include "ClientEnvironment.h"
#include "LauncherHarness.h"
#include "enums/EnumEventType.h"
#include "global/GlobalConfig.h"
#include "global/GlobalVar.h"
#include "platform/container/Container.h"
#include "platform/layout/SizeOnlyTextureFactory.h"
#include "platform/sound/NullSoundOutput.h"
#include "platform/sound/SoundManager.h"
#include "support/ContentFiles.h"
#include "support/ZlibXmlBuilder.h"
#include "vxrClient.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using launchertest::LauncherHarness;
using testsupport::ZlibXmlBuilder;

// Builds the compressed "loaders" document that the test stores as the loader configuration. It
// names one library and two layouts, and the test puts a file at each of these three URLs, so a
// binary added here needs its file there as well.
std::vector<std::uint8_t> loaderConfiguration() {
    ZlibXmlBuilder config("loaders");
    auto code = ZlibXmlBuilder::add(config.root(), "group", {{"name", "compgroup"}});
    ZlibXmlBuilder::add(code, "binary", {{"name", "client"}, {"url", "lib/vxrClient.swf"}});
    auto common = ZlibXmlBuilder::add(config.root(), "group", {{"name", "commongroup"}});
    ZlibXmlBuilder::add(common, "binary", {{"name", "commonlayout"}, {"url", "res/ui/commonlayout.json"}});
    ZlibXmlBuilder::add(common, "binary", {{"name", "guidelayout"}, {"url", "res/ui/guidelayout.json"}});
    return config.compressed();
}

TEST(ClientStartUpFromTheLauncher, TheClientTheLauncherCreatesRunsToTheZoneListAndRemovesTheLoadingScreen) {
    platform::NullSoundOutput output;
    platform::SoundManager sounds(output);
    std::vector<std::string> heard;
    LauncherHarness harness;
    harness.applicationFolder.write("config/LoaderConfig_and_eur.bin", loaderConfiguration());
    // These bytes hold no code. The client class comes from vxrClient::define further down, which
    // registers it in harness.libraries.
    harness.packageFile("lib/vxrClient.swf", "client library bytes");
    for (const char* layout : {"commonlayout.json", "guidelayout.json"}) {
        harness.applicationFolder.write(std::string("res/ui/") + layout,
                                        testsupport::readBytes(testsupport::contentPath("layouts") / layout));
    }
    // The last field is the byte count: "client library bytes" has 20 characters, so the text and
    // the number change together.
    harness.packageList({"lib/vxrClient.swf,c1,20"});
    harness.serveVersion("2016061301,2016061301,0");
    harness.start();

    // Made only after start(), because harness.loaders is null until then and is dereferenced
    // here.
    vexar::ClientEnvironment environment{
        .application = harness.application,
        .runtime = harness.runtime,
        .loaders = *harness.loaders,
        .sounds = sounds,
        .textures = std::make_shared<platform::SizeOnlyTextureFactory>(),
        .wallClock = harness.wallClock,
        .contentFolder = testsupport::contentPath(),
        .windowSize = {960, 640},
        .settings = {},
        .beforeStartUp =
            [&heard](platform::Container& container) {
                // The listener keeps a reference to heard, which is declared before the harness
                // and so outlives it.
                container.dispatcher().addEventListener(
                    vexar::EnumEventType::SHOW_ZONE.name(),
                    [&heard](const platform::Event& event) { heard.push_back(event.type); });
            },
    };
    // Registered before the first frame is driven, so that the class is there when the launcher
    // comes to create the client.
    vexar::vxrClient::define(*harness.libraries, environment);

    // Both conditions are needed: a client can exist while the loading screen is still up.
    ASSERT_TRUE(
        harness.runUntil([&] { return harness.game().client().has_value() && !harness.game().spLoading; }));
    // The pointer form of any_cast gives null on another type instead of throwing, and it matches
    // only this exact shared_ptr type, not one to a base class.
    EXPECT_NE(std::any_cast<std::shared_ptr<vexar::vxrClient>>(&harness.game().client()), nullptr);
    // Comparing the whole vector also catches a zone list that is announced twice.
    EXPECT_EQ(heard, std::vector<std::string>{vexar::EnumEventType::SHOW_ZONE.name()});
    EXPECT_EQ(vexar::GlobalConfig::g_Platform, "and_eur");
    EXPECT_EQ(vexar::GlobalVar::g_chineseNum[9], "10");
    // The environment is declared after the harness and so is destroyed before it; stopping here
    // ends the game while the environment still exists.
    harness.stop();
}

} // namespace
