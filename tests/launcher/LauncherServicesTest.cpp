/*
 * Exercises the services that the running launcher offers to the client: resource locations, file
 * access, the loading screen, alerts, extensions and the stored account. The fixture first writes
 * a local list and two stored files, then starts the launcher and waits for the update to end, so
 * the tests begin from the same settled state. From there they mostly call the game directly,
 * without driving more frames. The mask test alone starts further harnesses, because it needs its
 * own screen size and version for each case.
 */
#include "LauncherHarness.h"
#include "TestBytes.h"
#include "global/GlobalConfig.h"
#include "launcher/LoadingScreen.h"
#include "launcher/ResourceFolder.h"
#include "launcher/RivmoExtension.h"
#include "launcher/TolqueExtension.h"
#include "platform/store/KeyValueStore.h"
#include "platform/store/StoreFolder.h"
#include "support/ZlibXmlBuilder.h"

#include <cmath>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>

using launchertest::bytesOf;
using launchertest::LauncherHarness;
using launchertest::md5Of;
using vexar::AccountInfo;

namespace {

// Starts the launcher over a local list of a packaged file, a downloaded one and two mech
// textures (one of which still has a copy in the storage folder), with nothing to update.
class LauncherServicesTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Must be in place before start(). The last field marks a.png as packaged (0) and the
        // others as downloaded (1); only d.png carries the real MD5 and length of its stored
        // bytes.
        harness.storeLocalList({"res/ui/a.png,a1,5,0", "res/ui/d.png," + md5Of("dddd") + ",4,1",
                                "res/vexar/vexar12.xatf,t1,60,1", "res/vexar/vexar7.xatf,t7,70,1"});
        vexar::ResourceFolder storage(harness.storageFolder());
        storage.writeFile(bytesOf("dddd"), "res/ui/d.png");
        // The copy has one byte while the list says 70, which shows that getSize answers from the
        // list and not from the disk.
        storage.writeFile(bytesOf("7"), "res/vexar/vexar7.xatf");
        harness.serveVersion("2016061301,2016061301,0");
        harness.start();
        // A fatal failure in SetUp makes the framework skip the test body, so no test runs on a
        // half-finished update.
        ASSERT_TRUE(harness.runUntil([&] { return harness.updateEnded(); }));
    }

    vexar::vxrGame& game() { return harness.game(); }

    LauncherHarness harness;
};

} // namespace

// A listed path gains "?ver=" and its hash. A packaged file stays relative, a downloaded one found
// in the storage folder gets "storage:/", and a mech texture without a local copy points to the
// content server: vexar12 goes there, vexar7 does not. An unlisted path comes back unchanged with
// size 1.
TEST_F(LauncherServicesTest, ResourceLocationsAndSizesFollowTheEntries) {
    const std::string contentBase = harness.server.url(LauncherHarness::BASE);
    const struct {
        const char* path;
        std::string url;
        std::int32_t size;
    } cases[] = {
        {"res/ui/unlisted.png", "res/ui/unlisted.png", 1},
        {"", "", 1},
        {"res/ui/a.png", "res/ui/a.png?ver=a1", 5},
        {"res/ui/d.png", "storage:/res/ui/d.png?ver=" + md5Of("dddd"), 4},
        {"res/vexar/vexar12.xatf", contentBase + "res/vexar/vexar12.xatf?ver=t1", 60},
        {"res/vexar/vexar7.xatf", "storage:/res/vexar/vexar7.xatf?ver=t7", 70},
        // An already resolved location is not listed and comes back as it is.
        {"storage:/res/ui/d.png?ver=d1", "storage:/res/ui/d.png?ver=d1", 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        EXPECT_EQ(game().getUrl(c.path), c.url);
        EXPECT_EQ(game().getSize(c.path), c.size);
    }
}

TEST_F(LauncherServicesTest, AContentServerLocationResolvedAgainFromItsPathIsTheSame) {
    const std::string url = game().getUrl("res/vexar/vexar12.xatf");
    ASSERT_NE(url.find("http://"), std::string::npos);
    // BASE contains no "res/", so the first match is where the listed path begins; the cut then
    // stops before "?ver=".
    const auto from = url.find("res/");
    const std::string path = url.substr(from, url.find("?ver=") - from);
    EXPECT_EQ(path, "res/vexar/vexar12.xatf");
    EXPECT_EQ(game().getUrl(path), url);
}

TEST_F(LauncherServicesTest, FilesAreWrittenAndDeletedOnlyInsideTheStorageFolder) {
    EXPECT_TRUE(game().writeFile(bytesOf("x"), "res/new/deep/file.bin"));
    EXPECT_TRUE(std::filesystem::exists(harness.storageFolder() / "res/new/deep/file.bin"));
    game().deleteFile("res/new/deep/file.bin");
    EXPECT_FALSE(std::filesystem::exists(harness.storageFolder() / "res/new/deep/file.bin"));
    // Deleting a file that never existed must pass quietly.
    game().deleteFile("res/never/there.bin");

    // The storage folder lies directly in the user folder, so "../outside.txt" names exactly this
    // file. The path through "res/" goes down one level and up two, and ends at the same place.
    harness.userFolder.write("outside.txt", "keep");
    for (const char* path :
         {"../outside.txt", "/tmp/vexar-absolute.txt", "res/../../outside.txt", "..\\outside.txt"}) {
        SCOPED_TRACE(path);
        EXPECT_FALSE(game().writeFile(bytesOf("bad"), path));
        // The refused path is also given to deleteFile, which returns nothing; the checks after
        // the loop show that the outside file survived.
        game().deleteFile(path);
    }
    EXPECT_TRUE(std::filesystem::exists(harness.userFolder.path() / "outside.txt"));
    EXPECT_FALSE(std::filesystem::exists("/tmp/vexar-absolute.txt"));
}

// The scale is the width divided by 1024, and only whole multiples get a mask: 2048 gives 2.0 and
// 1024 gives 1.0, while 1280 gives none. Outside audit mode even 2048 gives none.
TEST_F(LauncherServicesTest, RemovingTheLoadingScreenPutsUpTheMaskOnlyInAuditModeOnWidthsOf1024) {
    const struct {
        bool audit;
        std::int32_t width;
        std::optional<double> scale;
    } cases[] = {
        {true, 2048, 2.0}, {true, 1024, 1.0}, {true, 1280, std::nullopt}, {false, 2048, std::nullopt}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + (c.audit ? " audit" : ""));
        // The fixture's launcher has already started with its own version and screen size, so each
        // case needs a new one.
        LauncherHarness run;
        run.packageList({});
        run.serveVersion(c.audit ? "2016061200,2016061301,0" : "2016061301,2016061301,0");
        run.runtime.setScreenSize({c.width, 768});
        run.start();
        ASSERT_TRUE(run.runUntil([&] { return run.updateEnded(); }));
        // Holds on to the screen, since removeLoading clears spLoading and shown() is asked
        // afterwards.
        auto screen = run.game().spLoading;
        // Set after the update has ended, so that removeLoading sees the value of the case
        // whatever start-up left there. The flag is global; the last case leaves it false.
        vexar::GlobalConfig::g_bForAudit = c.audit;
        run.game().removeLoading();
        EXPECT_FALSE(screen->shown());
        EXPECT_EQ(run.game().spLoading, nullptr);
        // An ASSERT, so that the block below does not dereference an empty mask.
        ASSERT_EQ(run.game().mask().has_value(), c.scale.has_value());
        if (c.scale) {
            EXPECT_DOUBLE_EQ(run.game().mask()->scale, *c.scale);
            EXPECT_EQ(run.game().mask()->picture, "res/ui/mask.png");
        }
        // Nothing is left to show a state on.
        run.game().setLoadingState(3);
        run.game().setLoadProgress(0.5);
    }
}

TEST_F(LauncherServicesTest, TheLoadingScreenShowsTheStatesAndProgressTheClientSets) {
    auto& screen = *game().spLoading;
    // The frame is the whole part of progress times 100, held between 1 and 100: 0.004 gives 0 and
    // is raised to 1, 0.999 gives 99, and 1.5 is cut to 100. NaN fails every ordered comparison,
    // so it needs a row of its own; it must land on frame 1.
    const struct {
        double progress;
        std::int32_t frame;
    } cases[] = {{0, 1},   {0.004, 1}, {0.5, 50}, {0.999, 99},
                 {1, 100}, {1.5, 100}, {-1, 1},   {std::nan(""), 1}};
    for (const auto& c : cases) {
        game().setLoadProgress(c.progress);
        EXPECT_EQ(screen.progressFrame(), c.frame) << c.progress;
    }
    game().setLoadingState(3);
    EXPECT_EQ(screen.stateFrame(), 3);
    game().setLoadingState(9);
    // States past the last frame stop at 4.
    EXPECT_EQ(screen.stateFrame(), 4);
}

TEST_F(LauncherServicesTest, QuitShowsTheMessageAndItsOkEndsTheApplication) {
    game().quit("Server closed");
    ASSERT_EQ(harness.alertCount(), 1u);
    EXPECT_EQ(harness.alert(0).title, "Vexar");
    EXPECT_EQ(harness.alert(0).text, "Server closed");
    EXPECT_EQ(harness.alert(0).buttons, std::vector<std::string>{"OK"});
    // Showing the message must not end the application by itself; the exit code appears only once
    // button 0 of alert 0 is answered.
    EXPECT_FALSE(harness.runtime.exitCode());
    harness.runtime.answerAlert(0, 0);
    EXPECT_EQ(harness.runtime.exitCode(), 0);
}

TEST_F(LauncherServicesTest, TheExtensionsAreMadeOnceAndTheMissingServicesAnswerEmpty) {
    // Equal addresses show that repeated calls return one object, so state kept in an extension
    // lasts between calls.
    EXPECT_EQ(&game().getPlatformExt(), &game().getPlatformExt());
    EXPECT_EQ(&game().getTolqueExt(), &game().getTolqueExt());
    ASSERT_NE(game().getPlatformIOSExt(), nullptr);
    EXPECT_EQ(game().getPlatformIOSExt(), game().getPlatformIOSExt());
    // Callers have to expect null here, unlike the iOS extension above.
    EXPECT_EQ(game().updateExt(), nullptr);
    EXPECT_EQ(game().getIDFA(), "00000000-0000-0000-0000-000000000000");
}

TEST_F(LauncherServicesTest, TheAccountObjectLivesInTheProtectedStore) {
    EXPECT_EQ(game().getInfo(), std::nullopt);
    game().saveInfo(std::nullopt);
    EXPECT_EQ(game().getInfo(), std::nullopt);

    const AccountInfo first{"pilot", "c2VjcmV0", "tok-1"};
    game().saveInfo(first);
    EXPECT_EQ(game().getInfo(), first);
    // Saving nothing is no way to delete: the earlier account stays.
    game().saveInfo(std::nullopt);
    EXPECT_EQ(game().getInfo(), first);
    // Has no token, so reading it back equal shows that the whole record is replaced and "tok-1"
    // is not carried over.
    const AccountInfo second{"pilot2", "cHcy", std::nullopt};
    game().saveInfo(second);
    EXPECT_EQ(game().getInfo(), second);

    // The credential is in no file outside the protected folder.
    bool inProtectedFolder = false;
    // Searches for the credential saved last, in the three folders where the launcher could have
    // left it.
    for (const auto& root :
         {harness.storesFolder.path(), harness.userFolder.path(), harness.cacheFolder.path()}) {
        for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
            if (!entry.is_regular_file()) {
                continue;
            }
            std::ifstream in(entry.path(), std::ios::binary);
            const std::string content{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
            const bool holdsSecret = content.find("cHcy") != std::string::npos;
            // Compares the direct parent, so a file in a subfolder of the protected folder would
            // not count as protected.
            const bool isProtected = entry.path().parent_path() == harness.stores->protectedFolder();
            // Reads as an implication: a file that holds the credential must be protected, and
            // other files pass.
            EXPECT_TRUE(!holdsSecret || isProtected) << entry.path();
            inProtectedFolder = inProtectedFolder || (holdsSecret && isProtected);
        }
    }
    // Without this the search would also succeed if the credential had been written nowhere or in
    // another form.
    EXPECT_TRUE(inProtectedFolder);
}
