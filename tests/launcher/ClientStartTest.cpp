/*
 * Runs the launcher start from the version check to the creation of the client, on a harness that
 * supplies the packaged files, the server's answers and the classes each code library defines.
 * Each test prepares that harness, then starts it and runs it until a condition holds, so files,
 * lists and class definitions have to be in place before the start. The outcome is read from the
 * created client, the loader groups, the stored files, the local list, the log and the trace. The
 * settings in GlobalConfig are static and shared by all harnesses.
 */
#include "LauncherHarness.h"
#include "TestBytes.h"
#include "global/GlobalConfig.h"
#include "launcher/AutoUpdate.h"
#include "launcher/LoadingScreen.h"
#include "launcher/Md5.h"
#include "launcher/ResourceFolder.h"
#include "platform/loader/FileLoader.h"
#include "support/LogCapture.h"
#include "support/TraceCapture.h"
#include "support/ZlibXmlBuilder.h"
#include "tqfw/util/ClassDefinition.h"
#include "tqfw/util/LinkedClassLibraries.h"

#include <algorithm>
#include <chrono>
#include <fstream>
#include <gtest/gtest.h>

using launchertest::bytesOf;
using launchertest::LauncherHarness;
using launchertest::md5Of;
using testsupport::ZlibXmlBuilder;
using vexar::ClassDefinition;
using vexar::GlobalConfig;

namespace clientstarttest {

// Stands in for the client: records what it found when the launcher created it.
struct RecordingClient {
    // Copies the settings as they stand during construction. A setting filled in after the client
    // was created would therefore show up in the tests with its earlier value.
    RecordingClient()
        : loader(GlobalConfig::g_Loader), clientVersion(GlobalConfig::CLIENTVERSION),
          clientVersionCode(GlobalConfig::CLIENTVERCODE), packageName(GlobalConfig::PACKAGE_NAME),
          language(GlobalConfig::g_language), platform(GlobalConfig::g_Platform),
          audit(GlobalConfig::g_bForAudit), taobao(GlobalConfig::g_bTaobao) {}

    vexar::ILauncher* loader;
    std::string clientVersion, clientVersionCode, packageName, language, platform;
    bool audit, taobao;
};

// Empty on purpose: the tests need just the names these are defined under, not any behaviour.
struct TextureLoaderClass {};
struct FontClass {};

} // namespace clientstarttest

namespace {

using clientstarttest::RecordingClient;
using Client = std::shared_ptr<RecordingClient>;

// The lengths matter: 18 and 20 bytes, the sizes the package lists give for the two libraries.
// Change a text and its list entries have to follow.
constexpr std::string_view DATA_LIBRARY = "data library bytes";
constexpr std::string_view CLIENT_LIBRARY = "client library bytes";

// Two code libraries and a data file in "compgroup", and a group the client loads later.
std::vector<std::uint8_t> loaderConfiguration(const std::string& extraGroup = {}) {
    ZlibXmlBuilder config("loaders");
    auto code = ZlibXmlBuilder::add(config.root(), "group", {{"name", "compgroup"}, {"maxConnections", "1"}});
    ZlibXmlBuilder::add(code, "binary", {{"name", "data"}, {"url", "lib/vxrdsdll_en.swf"}});
    ZlibXmlBuilder::add(code, "binary", {{"name", "client"}, {"url", "lib/vxrClient.swf"}});
    // A "binary" entry like the two libraries above, so the kind alone cannot tell code from data;
    // the ending of the location does.
    ZlibXmlBuilder::add(code, "binary", {{"name", "fontdata"}, {"url", "res/font.dat"}});
    auto common = ZlibXmlBuilder::add(config.root(), "group", {{"name", "commongroup"}});
    ZlibXmlBuilder::add(common, "image", {{"name", "logo"}, {"url", "res/ui/logo.png"}});
    // Ends in .swf but sits outside "compgroup", which makes it the counterexample for choosing
    // code libraries by their ending alone.
    ZlibXmlBuilder::add(common, "binary", {{"name", "commonui"}, {"url", "res/ui/common.swf"}});
    ZlibXmlBuilder::add(common, "texture", {{"name", "tex"}, {"url", "res/ui/tex.atf"}});
    ZlibXmlBuilder::add(common, "atlas", {{"name", "atl"}, {"url", "res/ui/atl.xatf"}});
    // The extra group has no entries; it serves as a marker that shows which configuration was
    // read.
    if (!extraGroup.empty()) {
        ZlibXmlBuilder::add(config.root(), "group", {{"name", extraGroup}});
    }
    return config.compressed();
}

class ClientStartTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Built once and kept, so that the size in the package list below is that of the very
        // bytes written.
        const auto config = loaderConfiguration();
        harness.applicationFolder.write("config/LoaderConfig_and_eur.bin", config);
        harness.packageFile("lib/vxrdsdll_en.swf", DATA_LIBRARY);
        harness.packageFile("lib/vxrClient.swf", CLIENT_LIBRARY);
        harness.packageFile("res/font.dat", "fnt");
        // Each entry is path, digest, size. res/ui/logo.png is left out deliberately, to show what
        // becomes of a loader whose file is not listed.
        harness.packageList({"config/LoaderConfig_and_eur.bin,cfg1," + std::to_string(config.size()),
                             "lib/vxrdsdll_en.swf,d1,18", "lib/vxrClient.swf,c1,20", "res/font.dat,f1,3",
                             "res/ui/common.swf,u1,7"});
        harness.serveVersion("2016061301,2016061301,0,0,1");
        // Definitions are keyed by the loader name from the configuration, not by the file.
        // "fontdata" gets one too, so a missing definition cannot be the reason it stays unloaded.
        harness.libraries->define("data", ClassDefinition::of<clientstarttest::TextureLoaderClass>(
                                              vexar::vxrGame::TEXTURE_LOADER_CLASS));
        harness.libraries->define("client", ClassDefinition::of<RecordingClient>("vxrClient"));
        harness.libraries->define("fontdata", ClassDefinition::of<clientstarttest::FontClass>("font_mnjlx"));
    }

    bool startUntilClient() {
        harness.start();
        return harness.runUntil([&] { return harness.game().client().has_value(); });
    }

    // The progress frames shown once the code libraries start.
    std::vector<std::int32_t> recordLibraryProgress() {
        std::vector<std::int32_t> frames;
        harness.start();
        EXPECT_TRUE(harness.runUntil([&] { return harness.game().spLoading != nullptr; }));
        auto& screen = *harness.game().spLoading;
        // Starts from the state already on screen, so if that is 4, the first report counts.
        std::int32_t lastState = screen.stateFrame();
        // Every progress report after the change to state 4.
        const auto connection = screen.changed().add([&] {
            if (screen.stateFrame() == 4 && lastState == 4) {
                frames.push_back(screen.progressFrame());
            }
            // Has to come after the comparison. The report that switches to state 4 still sees the
            // earlier state and is skipped; with two libraries the reports after it give 50 and
            // 100.
            lastState = screen.stateFrame();
        });
        EXPECT_TRUE(harness.runUntil([&] { return harness.game().client().has_value(); }));
        return frames;
    }

    LauncherHarness harness;
};

} // namespace

TEST_F(ClientStartTest, TheClientIsCreatedByItsClassNameWithTheStartUpSettingsFilled) {
    ASSERT_TRUE(startUntilClient());
    // The pointer form of any_cast gives null for another type instead of throwing, so a wrong
    // client fails the check below.
    const auto* client = std::any_cast<Client>(&harness.game().client());
    ASSERT_NE(client, nullptr);
    const RecordingClient& seen = **client;
    // The client copied this pointer in its constructor, so the launcher must have set it before
    // creating the client.
    EXPECT_EQ(seen.loader, &harness.game());
    EXPECT_EQ(seen.clientVersion, "2016061301");
    EXPECT_EQ(seen.clientVersionCode, "1.0.0");
    EXPECT_EQ(seen.packageName, "me.brennix.halden");
    EXPECT_EQ(seen.language, "en");
    EXPECT_EQ(seen.platform, "and_eur");
    EXPECT_FALSE(seen.audit);
    EXPECT_TRUE(seen.taobao);
    EXPECT_EQ(harness.game().spLoading->stateFrame(), 4);
    // The launcher's copy of the settings is the one the client reads.
    EXPECT_EQ(GlobalConfig::g_Loader, &harness.game());
}

TEST_F(ClientStartTest, OnlySwfLoadersOfTheCodeGroupAreCodeLibrariesAndLoadInOrder) {
    ASSERT_TRUE(startUntilClient());
    EXPECT_TRUE(harness.libraries->isLoaded("data"));
    EXPECT_TRUE(harness.libraries->isLoaded("client"));
    // Fetched with the group, but data: its classes never become visible.
    EXPECT_FALSE(harness.libraries->isLoaded("fontdata"));
    // The right ending in the wrong group: not treated as code during the start.
    EXPECT_FALSE(harness.libraries->isLoaded("commonui"));
}

// Once their group is in, the libraries go in one after another on the next frame, not a frame
// each: the start does not wait on the frame rate.
TEST_F(ClientStartTest, TheCodeLibrariesAllGoInOnTheFrameAfterTheirGroup) {
    harness.start();
    ASSERT_TRUE(harness.runUntil(
        [&] { return harness.game().spLoading != nullptr && harness.game().spLoading->stateFrame() == 4; }));
    // State 4 is reached while the client is still missing, so the count below begins before the
    // libraries go in.
    EXPECT_FALSE(harness.game().client().has_value());
    const std::uint64_t before = harness.application.frameCount();
    ASSERT_TRUE(harness.runUntil([&] { return harness.game().client().has_value(); }));
    // With a frame for each library, the two of them would need at least 2 frames here.
    EXPECT_EQ(harness.application.frameCount() - before, 1u);
    EXPECT_TRUE(harness.libraries->isLoaded("data"));
    EXPECT_TRUE(harness.libraries->isLoaded("client"));
}

TEST_F(ClientStartTest, TheProgressBarRunsOnceOverAllCodeLibraries) {
    // One bar shared by two libraries: 1 of 2 gives 50, 2 of 2 gives 100. A bar for each library
    // would reach 100 twice.
    EXPECT_EQ(recordLibraryProgress(), (std::vector<std::int32_t>{50, 100}));
}

TEST_F(ClientStartTest, TheClientsGroupsAreRebuiltWithTheKindsTheLibrariesBrought) {
    ASSERT_TRUE(startUntilClient());
    auto& loaders = *harness.loaders;
    // The code libraries are not fetched again.
    EXPECT_EQ(loaders.group("compgroup"), nullptr);
    const auto common = loaders.group("commongroup");
    ASSERT_NE(common, nullptr);
    const auto logo = loaders.find<platform::FileLoader>("logo");
    ASSERT_NE(logo, nullptr);
    // Not listed: location unchanged, size 1.
    EXPECT_EQ(logo->url(), "res/ui/logo.png");
    EXPECT_EQ(logo->estimatedBytes(), 1);
    const auto commonUi = loaders.find<platform::FileLoader>("commonui");
    ASSERT_NE(commonUi, nullptr);
    // A listed file gets its digest appended as the version, here u1, and its listed size of 7 as
    // the estimate.
    EXPECT_EQ(commonUi->url(), "res/ui/common.swf?ver=u1");
    EXPECT_EQ(commonUi->estimatedBytes(), 7);
    // A library brought the texture loader; none brought the atlas loader.
    EXPECT_NE(loaders.loader("tex"), nullptr);
    EXPECT_EQ(loaders.loader("atl"), nullptr);
    // Ready means built but not yet loaded; starting this group is left to the client.
    EXPECT_EQ(common->status(), platform::LoaderStatus::Ready);
}

TEST_F(ClientStartTest, WithoutTheTextureLoaderClassTextureEntriesStayOut) {
    // Replaces the definitions made in SetUp, so the client class has to be defined again. "data"
    // now brings no classes, and the start must still succeed.
    harness.libraries = std::make_shared<vexar::LinkedClassLibraries>();
    harness.libraries->define("client", ClassDefinition::of<RecordingClient>("vxrClient"));
    ASSERT_TRUE(startUntilClient());
    EXPECT_EQ(harness.loaders->loader("tex"), nullptr);
    EXPECT_NE(harness.loaders->loader("logo"), nullptr);
}

TEST_F(ClientStartTest, ADownloadedLibraryMustMatchItsListedDigest) {
    for (const bool matching : {true, false}) {
        SCOPED_TRACE(matching ? "matching digest" : "other digest");
        // A harness for each round, so that files stored or listed by the first cannot affect the
        // second. The fixture's own harness is never started here.
        LauncherHarness run;
        run.applicationFolder.write("config/LoaderConfig_and_eur.bin", loaderConfiguration());
        run.packageFile("lib/vxrdsdll_en.swf", DATA_LIBRARY);
        run.packageFile("lib/vxrClient.swf", CLIENT_LIBRARY);
        run.packageList({"lib/vxrdsdll_en.swf,d1,18", "lib/vxrClient.swf,c1,20"});
        // 18 bytes, the size in the server list, which leaves the digest as the sole mismatch in
        // the second round.
        const std::string served = "new client library";
        // 32 characters is the length of an MD5 in hex, so the wrong digest is well formed and
        // fails by its value, not its shape.
        const std::string digest = matching ? vexar::Md5::hex(bytesOf(served)) : std::string(32, 'e');
        run.serveVersion("2016070101,2016061301,0");
        // The data library keeps its packaged digest and size, so it needs no download and no file
        // is served for it.
        run.serveServerList({"lib/vxrdsdll_en.swf,d1,18", "lib/vxrClient.swf," + digest + ",18"});
        run.serveFile("lib/vxrClient.swf", served);
        run.libraries->define("client", ClassDefinition::of<RecordingClient>("vxrClient"));
        testsupport::LogCapture log;
        run.start();
        if (matching) {
            ASSERT_TRUE(run.runUntil([&] { return run.game().client().has_value(); }));
            // The packaged library is not checked against its (made-up) listed digest.
            EXPECT_TRUE(run.libraries->isLoaded("data"));
            continue;
        }
        // Refused as it arrives: neither stored nor recorded, and the player is told.
        ASSERT_TRUE(run.waitForAlert());
        EXPECT_EQ(run.alert(0).text,
                  "Auto Update (vxrClient.swf?sig=" + digest + "_18)Failed, please try again.");
        EXPECT_TRUE(log.contains(platform::LogLevel::Warning, "listed with " + digest));
        EXPECT_FALSE(run.updateEnded());
        EXPECT_FALSE(vexar::ResourceFolder(run.storageFolder()).exists("lib/vxrClient.swf"));
        // The second entry still describes the packaged library, with its old digest and its size
        // of 20.
        EXPECT_EQ(run.localList().at(1), (vexar::FileInfo{"lib/vxrClient.swf", "c1", 20, false}));
        EXPECT_FALSE(run.libraries->isLoaded("client"));
    }
}

// A library an earlier update downloaded, then damaged on the device.
class DamagedLibraryTest : public ClientStartTest {
protected:
    static constexpr std::string_view SERVED = "new client library";

    // Performs a complete first start that downloads the library, then stops. Each test body thus
    // begins between two starts, with one request for the library already counted.
    void SetUp() override {
        ClientStartTest::SetUp();
        harness.serveVersion("2016070101,2016061301,0");
        harness.serveServerList({"lib/vxrClient.swf," + md5Of(SERVED) + ",18"});
        harness.serveFile("lib/vxrClient.swf", SERVED);
        ASSERT_TRUE(startUntilClient());
        harness.stop();
    }

    std::filesystem::path library() const { return harness.storageFolder() / "lib/vxrClient.swf"; }

    // Rewrites the library in place with as many bytes; the time it was written at follows.
    void damage(std::filesystem::file_time_type writtenAt) {
        // Opening for reading and writing keeps the existing content: "NEW" replaces the first 3
        // bytes and the size stays 18. Opening for output alone would cut the file to 3 bytes. The
        // temporary stream closes at the end of this statement, before the time is set, so closing
        // it cannot change the time again.
        std::ofstream(library(), std::ios::binary | std::ios::in | std::ios::out) << "NEW";
        std::filesystem::last_write_time(library(), writtenAt);
    }

    std::vector<std::uint8_t> stored() const {
        return *vexar::ResourceFolder(harness.storageFolder()).readFile("lib/vxrClient.swf");
    }

    // Searches by path, so the position in the list does not matter. An unlisted library gives a
    // default entry, which fails the comparison.
    vexar::FileInfo listedLibrary() const {
        for (const auto& entry : harness.localList()) {
            if (entry.path == "lib/vxrClient.swf") {
                return entry;
            }
        }
        return {};
    }
};

TEST_F(DamagedLibraryTest, ALibraryRewrittenBetweenTwoStartsIsFetchedAgainOnTheNext) {
    // The size is unchanged, so the later time is what gives the damage away. The old time is read
    // before the file is rewritten.
    damage(std::filesystem::last_write_time(library()) + std::chrono::seconds(1));
    testsupport::TraceCapture trace;
    ASSERT_TRUE(startUntilClient());
    // One request from SetUp and one for the repair.
    EXPECT_EQ(harness.requests("lib/vxrClient.swf"), 2u);
    EXPECT_EQ(stored(), bytesOf(SERVED));
    const auto traced = trace.lines();
    EXPECT_NE(std::find(traced.begin(), traced.end(), "file incorrect lib/vxrClient.swf"), traced.end());
    EXPECT_EQ(harness.alertCount(), 0u);
}

TEST_F(DamagedLibraryTest, DamageTheStartCannotSeeIsToldAsTheLibraryLoadsAndRepairedNextStart) {
    // Same size and time: the start's check takes the file as whole.
    damage(std::filesystem::last_write_time(library()));
    harness.start();
    ASSERT_TRUE(harness.waitForAlert());
    EXPECT_EQ(harness.alert(0).title, "Error");
    EXPECT_EQ(harness.alert(0).text,
              "Some game files are damaged. Please start the game again to repair them.");
    EXPECT_FALSE(harness.game().client().has_value());
    EXPECT_EQ(listedLibrary(), (vexar::FileInfo{"lib/vxrClient.swf", "", 18, true}));
    // Answering the alert ends the program with code 0; the repair is left to the following start.
    harness.runtime.answerAlert(0, 0);
    EXPECT_EQ(harness.runtime.exitCode(), 0);
    harness.stop();

    ASSERT_TRUE(startUntilClient());
    // Again two in total: the download in SetUp and a single repair.
    EXPECT_EQ(harness.requests("lib/vxrClient.swf"), 2u);
    EXPECT_EQ(stored(), bytesOf(SERVED));
}

TEST_F(ClientStartTest, AfterAnUpdateTheStorageCopyOfTheConfigurationIsRead) {
    const auto replaced = loaderConfiguration("newgroup");
    harness.serveVersion("2016070101,2016061301,0");
    // The real digest and size are listed, since a download that does not match its entry is
    // refused.
    harness.serveServerList({"config/LoaderConfig_and_eur.bin," + vexar::Md5::hex(replaced) + "," +
                             std::to_string(replaced.size())});
    harness.server.addFile(std::string(LauncherHarness::BASE) + "config/LoaderConfig_and_eur.bin", replaced);
    ASSERT_TRUE(startUntilClient());
    // The packaged configuration has no such group, so finding it proves that the downloaded copy
    // was read.
    EXPECT_NE(harness.loaders->group("newgroup"), nullptr);
}

TEST_F(ClientStartTest, AnAdoptedClientIsNeitherFetchedNorLoadedAndJoinsOnceTheOthersAreIn) {
    auto adopted = std::make_shared<int>(7);
    harness.adoptedClient = adopted;
    // The adopted client drops out of the count, leaving one library: 1 of 1 gives 100 at once.
    EXPECT_EQ(recordLibraryProgress(), (std::vector<std::int32_t>{100}));
    // Compares the pointers, not the number: the client must be the same object that was handed
    // over.
    EXPECT_EQ(std::any_cast<std::shared_ptr<int>>(harness.game().client()), adopted);
    EXPECT_TRUE(harness.libraries->isLoaded("data"));
    EXPECT_FALSE(harness.libraries->isLoaded("client"));
    EXPECT_EQ(GlobalConfig::g_Loader, &harness.game());
}

TEST_F(ClientStartTest, ItStaysOnTheLoadingScreenWhenTheGameCannotBeLoaded) {
    // Each case spoils one thing in an otherwise working setup. A null expectedLine means the
    // failure is looked for in the trace instead of the log.
    const struct {
        const char* name;
        std::function<void(LauncherHarness&)> spoil;
        const char* expectedLine;
    } cases[] = {
        {"no configuration",
         [](LauncherHarness& run) {
             std::filesystem::remove(run.applicationFolder.path() / "config/LoaderConfig_and_eur.bin");
         },
         nullptr},
        {"damaged configuration",
         [](LauncherHarness& run) { run.packageFile("config/LoaderConfig_and_eur.bin", "not packed"); },
         "loader configuration cannot be read"},
        {"library file missing",
         [](LauncherHarness& run) {
             std::filesystem::remove(run.applicationFolder.path() / "lib/vxrClient.swf");
         },
         "was not fetched"},
        {"no client class",
         [](LauncherHarness& run) { run.libraries = std::make_shared<vexar::LinkedClassLibraries>(); },
         "no code library defines the class vxrClient"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        LauncherHarness run;
        run.applicationFolder.write("config/LoaderConfig_and_eur.bin", loaderConfiguration());
        run.packageFile("lib/vxrdsdll_en.swf", DATA_LIBRARY);
        run.packageFile("lib/vxrClient.swf", CLIENT_LIBRARY);
        run.packageList({"lib/vxrClient.swf,c1,20"});
        run.serveVersion("2016061301,2016061301,0");
        run.libraries->define("client", ClassDefinition::of<RecordingClient>("vxrClient"));
        // Runs after everything is prepared and before the start. The last case swaps out the
        // libraries and would lose its effect if the client class were defined afterwards.
        c.spoil(run);
        testsupport::LogCapture log;
        testsupport::TraceCapture trace;
        run.start();
        ASSERT_TRUE(run.runUntil([&] { return run.updateEnded(); }));
        // A client that never appears gives no condition to wait for, so the remaining work is run
        // out before checking that it is absent.
        run.settle();
        EXPECT_FALSE(run.game().client().has_value());
        // Of the four cases, just the last gets as far as filling in the settings, which places
        // that step after the libraries load and before the client class is looked up.
        EXPECT_EQ(GlobalConfig::g_Loader == &run.game(), std::string(c.name) == "no client class");
        if (c.expectedLine != nullptr) {
            EXPECT_TRUE(log.containsAny(c.expectedLine));
        } else {
            EXPECT_EQ(trace.lines(), std::vector<std::string>{"onLoadFail"});
        }
        EXPECT_TRUE(run.game().spLoading->shown());
    }
}
