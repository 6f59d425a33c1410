/*
 * Runs the whole launcher in a harness with its own server, folders, clock and alerts, and checks
 * what an update requests, stores and tells the player. Control goes from the version file to the
 * local list, then to the server list and the downloads, and the version reached is stored after
 * those. Tests set up the package, stores and server before start(), then run the loop until the
 * update ends or an alert appears. Retries wait on the harness clock, so tests that answer a
 * failed download have to let time pass.
 */
#include "launcher/AutoUpdate.h"

#include "FakeStorageDisk.h"
#include "LauncherHarness.h"
#include "TestBytes.h"
#include "launcher/LoadingScreen.h"
#include "launcher/ResourceFolder.h"
#include "platform/store/StoreFolder.h"
#include "support/TraceCapture.h"
#include "support/ZlibXmlBuilder.h"

#include <algorithm>
#include <chrono>
#include <fstream>
#include <gtest/gtest.h>

using launchertest::LauncherHarness;
using launchertest::md5Of;
using vexar::FileInfo;

namespace {

// The digests the server lists for the contents it serves.
const std::string A4 = md5Of("AAAA");
// Contents of one letter in several lengths let a test serve a file that is whole, short or
// replaced, each with a digest of its own.
const std::string A5 = md5Of("AAAAA");
const std::string B1 = md5Of("B");
const std::string B2 = md5Of("BB");
const std::string C2 = md5Of("CC");
const std::string G3 = md5Of("ggg");
const std::string N3 = md5Of("NNN");

// Compares whole lines, so an expected trace text has to be complete.
bool contains(const std::vector<std::string>& lines, const std::string& line) {
    return std::find(lines.begin(), lines.end(), line) != lines.end();
}

class AutoUpdateTest : public ::testing::Test {
protected:
    void SetUp() override {
        // A list line gives path, digest and size; a fourth field of 1 marks a file kept in the
        // storage folder. "a1" is not a real digest of the contents: a server line that repeats it
        // counts as unchanged, and one with a digest from md5Of() counts as changed.
        harness.packageList({"config/LoaderConfig_and_eur.bin,cfg1,10", "res/ui/a.png,a1,5"});
        harness.packageFile("res/ui/a.png", "aaaaa");
    }

    // Starts the launcher and runs it until the update ends or an alert asks something.
    void startUntilSettled() {
        harness.start();
        // An ASSERT that fails here leaves this helper but not the calling test. The wait also
        // ends on an alert, so a test that needs a finished update has to check updateEnded()
        // itself.
        ASSERT_TRUE(harness.runUntil([&] { return harness.updateEnded() || harness.alertCount() > 0; }));
        harness.settle();
    }

    vexar::AutoUpdate& update() { return *harness.game().update(); }

    const FileInfo* listed(const std::string& path) {
        static std::vector<FileInfo> entries;
        entries = harness.localList();
        const auto found =
            std::find_if(entries.begin(), entries.end(), [&](const auto& e) { return e.path == path; });
        return found == entries.end() ? nullptr : &*found;
    }

    LauncherHarness harness;
};

} // namespace

TEST_F(AutoUpdateTest, AuditModeIsOnExactlyWhenTheServerVersionIsEarlierAsText) {
    // The packaged version is 2016061301. "201606130" is a prefix of it and so sorts earlier,
    // which turns audit mode on. "2017" is decided at its fourth character, 7 against 6, and sorts
    // later. An equal text is neither audit mode nor a reason to fetch the server list.
    const struct {
        const char* versionFile;
        bool audit;
        bool fetchesServerList;
    } cases[] = {
        // Field 3 has no say: the comparison of field 1 with the packaged version decides.
        {"2016061301,2016061301,1", false, false},
        {"201606130,2016061301,0", true, false},
        {"2016061300,2016061301,0", true, false},
        // "2017" is later than "2016061301" as text, though shorter.
        {"2017,2016061301,0", false, true},
        {"2016061302,2016061301,0", false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.versionFile);
        // A harness per case, because a stored version or local list left by one case would change
        // the next.
        LauncherHarness run;
        run.packageList({"res/ui/a.png,a1,5"});
        run.serveVersion(c.versionFile);
        run.serveServerList({"res/ui/a.png,a1,5"});
        run.start();
        ASSERT_TRUE(run.runUntil([&] { return run.updateEnded(); }));
        EXPECT_EQ(run.game().update()->bForAudit(), c.audit);
        EXPECT_EQ(run.requests("filelist.bin"), c.fetchesServerList ? 1u : 0u);
        // The stored version is read only outside audit mode.
        EXPECT_EQ(contains(run.extensionTrace(), "apk version = 2016061301 lastest version = "), !c.audit);
        // The background frame is picked by audit mode too: 1 with it, 3 without it.
        EXPECT_EQ(run.game().spLoading->bgFrame(), c.audit ? 1 : 3);
    }
}

TEST_F(AutoUpdateTest, AuditModeReadsTheLocalListButDownloadsNothing) {
    // 2016061200 sorts before the packaged 2016061301, so audit mode is on. The server offers
    // a.png with another digest, yet the file keeps its packaged address with `ver=a1` and no
    // version is stored.
    harness.serveVersion("2016061200,2016061301,0");
    harness.serveServerList({"res/ui/a.png,a2,5"});
    startUntilSettled();
    EXPECT_TRUE(update().bForAudit());
    EXPECT_EQ(harness.requests("filelist.bin"), 0u);
    EXPECT_EQ(update().version(), "2016061301");
    EXPECT_EQ(update().getFileUrl("res/ui/a.png"), "res/ui/a.png?ver=a1");
    EXPECT_EQ(harness.storedText("version"), "");
}

TEST_F(AutoUpdateTest, MaintenanceEndsTheApplicationWhateverTheOtherFieldsSay) {
    // The fourth field, 1, means maintenance. The second field on its own would send the player to
    // the store, and the first would start an update, so this also shows that maintenance is
    // looked at before both.
    harness.serveVersion("2016070101,2099000000,0,1,1");
    startUntilSettled();
    ASSERT_EQ(harness.alertCount(), 1u);
    EXPECT_EQ(harness.alert(0).title, "Vexar");
    EXPECT_EQ(harness.alert(0).text, "The game is currently in maintenance, please come back later.");
    EXPECT_EQ(harness.alert(0).buttons, std::vector<std::string>{"OK"});
    EXPECT_EQ(harness.requests("filelist.bin"), 0u);
    // The application ends when the alert is answered, not when it is shown.
    EXPECT_FALSE(harness.runtime.exitCode());
    harness.runtime.answerAlert(0, 0);
    EXPECT_EQ(harness.runtime.exitCode(), 0);
    EXPECT_FALSE(harness.updateEnded());
}

TEST_F(AutoUpdateTest, ALaterMinimumVersionSendsThePlayerToTheStore) {
    // The second field is the lowest application version allowed. 2016070101 is later than the
    // packaged 2016061301, so this application is too old to go on.
    harness.serveVersion("2016070101,2016070101,0");
    // The line break at the end of the file must not become part of the address that is opened.
    harness.serveFile("update.txt", "https://store.example/vexar\r\n");
    startUntilSettled();
    ASSERT_EQ(harness.alertCount(), 1u);
    EXPECT_EQ(harness.alert(0).title, "Warning");
    EXPECT_EQ(harness.alert(0).text, "The game needs update, please go to App Store to install new version.");
    EXPECT_EQ(harness.requests("filelist.bin"), 0u);

    harness.runtime.answerAlert(0, 0);
    ASSERT_TRUE(harness.runUntil([&] { return !harness.runtime.openedUrls().empty(); }));
    EXPECT_EQ(harness.runtime.openedUrls(), std::vector<std::string>{"https://store.example/vexar"});
    harness.settle();
    // The launcher waits on the loading screen for ever.
    EXPECT_FALSE(harness.updateEnded());
    EXPECT_FALSE(harness.runtime.exitCode());
}

TEST_F(AutoUpdateTest, InAuditModeALaterMinimumVersionLoadsTheGameAtOnce) {
    // The first field turns audit mode on and the second asks for a newer application. Audit mode
    // wins: no alert is shown and the update counts as ended.
    harness.serveVersion("2016061200,2099000000,0");
    startUntilSettled();
    EXPECT_TRUE(harness.updateEnded());
    EXPECT_EQ(harness.alertCount(), 0u);
    // Not even the local list is prepared.
    EXPECT_FALSE(std::filesystem::exists(harness.storageFolder() / LauncherHarness::LOCAL_LIST));
}

TEST_F(AutoUpdateTest, TheFifthFieldTurnsTheOutsideShopOnAndTheUpdateGoesOn) {
    // With the fourth field at 0 the fifth can be seen on its own, without the maintenance alert.
    harness.serveVersion("2016061301,2016061301,0,0,1");
    startUntilSettled();
    EXPECT_TRUE(harness.updateEnded());
    EXPECT_TRUE(update().bTaobao());
    EXPECT_FALSE(update().bForAudit());
}

TEST_F(AutoUpdateTest, AStoredVersionLaterThanTheServersFetchesNoListUnlessAnEntryIsBroken) {
    // The stored 2016080101 is later than the server's 2016070101, so there is nothing to compare.
    // The local list has to exist as well, since without one the stored version would be set back
    // to the packaged one.
    harness.storeText("version", "2016080101");
    harness.storeLocalList({"res/ui/a.png,a1,5,0"});
    harness.serveVersion("2016070101,2016061301,0");
    startUntilSettled();
    EXPECT_EQ(harness.requests("filelist.bin"), 0u);
    EXPECT_EQ(update().version(), "2016080101");

    // A file listed in the storage folder but missing there forces the comparison.
    LauncherHarness broken;
    broken.storeText("version", "2016080101");
    // The last field, 1, claims that gone.png is in the storage folder, where no such file was
    // put. That makes the entry incorrect, and the server list is fetched although the stored
    // version is later.
    broken.storeLocalList({"res/ui/a.png,a1,5,0", "res/ui/gone.png,g1,3,1"});
    broken.serveVersion("2016070101,2016061301,0");
    broken.serveServerList({"res/ui/a.png,a1,5", "res/ui/gone.png," + G3 + ",3"});
    broken.serveFile("res/ui/gone.png", "ggg");
    // Made after the first launcher has settled and before this one starts, so the lines belong to
    // the broken entry's run.
    testsupport::TraceCapture trace;
    broken.start();
    ASSERT_TRUE(broken.runUntil([&] { return broken.updateEnded(); }));
    EXPECT_TRUE(contains(trace.lines(), "file incorrect res/ui/gone.png"));
    EXPECT_EQ(broken.requests("filelist.bin"), 1u);
    EXPECT_EQ(broken.requests("res/ui/gone.png"), 1u);
    // A file kept in the storage folder is addressed with `storage:/`, and its digest as `ver`
    // changes the address whenever the contents change.
    EXPECT_EQ(broken.game().getUrl("res/ui/gone.png"), "storage:/res/ui/gone.png?ver=" + G3);
}

TEST_F(AutoUpdateTest, UnreadableVersionFilesAndListsEndTheApplicationAfterTheAlert) {
    const std::vector<std::uint8_t> listBytes = LauncherHarness::packList({"res/ui/a.png,a2,5"});
    // Half of a real packed list: it begins as sound zlib and breaks off, unlike the plain text
    // served as "not zlib".
    const std::vector<std::uint8_t> truncated(listBytes.begin(), listBytes.begin() + listBytes.size() / 2);
    // Each function adds one fault to a fresh harness. The cases about lists serve a version later
    // than the packaged one, because otherwise the server list would not be asked for.
    const struct {
        const char* name;
        std::function<void(LauncherHarness&)> content;
    } cases[] = {
        {"version file missing", [](LauncherHarness&) {}},
        {"version file empty", [](LauncherHarness& run) { run.serveVersion(""); }},
        {"version file not beginning with 20",
         [](LauncherHarness& run) { run.serveVersion("19,2016061301,0"); }},
        {"server list missing", [](LauncherHarness& run) { run.serveVersion("2016070101,2016061301,0"); }},
        {"server list not zlib",
         [](LauncherHarness& run) {
             run.serveVersion("2016070101,2016061301,0");
             run.serveFile("filelist.bin", "res/ui/a.png,a2,5");
         }},
        {"server list truncated",
         [&](LauncherHarness& run) {
             run.serveVersion("2016070101,2016061301,0");
             run.server.addFile(std::string(LauncherHarness::BASE) + "filelist.bin", truncated);
         }},
        {"server list empty",
         [](LauncherHarness& run) {
             run.serveVersion("2016070101,2016061301,0");
             run.serveFile("filelist.bin", "");
         }},
        {"local list damaged",
         [](LauncherHarness& run) {
             run.serveVersion("2016070101,2016061301,0");
             vexar::ResourceFolder(run.storageFolder())
                 .writeFile(std::vector<std::uint8_t>{1, 2, 3}, LauncherHarness::LOCAL_LIST);
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        LauncherHarness run;
        run.packageList({"res/ui/a.png,a1,5"});
        c.content(run);
        run.start();
        ASSERT_TRUE(run.waitForAlert());
        EXPECT_EQ(run.alert(0).title, "Error");
        EXPECT_EQ(run.alert(0).text, "Fail to get version, please check your network.");
        run.runtime.answerAlert(0, 0);
        EXPECT_EQ(run.runtime.exitCode(), 0);
        EXPECT_FALSE(run.updateEnded());
        // The count is still one after the answer, so the failure is told once and nothing is
        // tried again behind it.
        EXPECT_EQ(run.alertCount(), 1u);
    }
}

TEST_F(AutoUpdateTest, TheFirstStartOfAnApplicationVersionStartsFromThePackagedList) {
    // No local list exists yet, and that is what makes this a first start. The later version text
    // and the file under `res` stand for leftovers in the storage folder; if the text were kept,
    // 2016080101 would hide the server's 2016070101.
    harness.storeText("version", "2016080101");
    vexar::ResourceFolder storage(harness.storageFolder());
    ASSERT_TRUE(storage.writeFile(std::vector<std::uint8_t>{'o', 'l', 'd'}, "res/ui/old.png"));
    harness.serveVersion("2016070101,2016061301,0");
    harness.serveServerList({"config/LoaderConfig_and_eur.bin,cfg1,10", "res/ui/a.png,a1,5"});
    startUntilSettled();
    // The version text went back to the packaged one, so the later server list is compared.
    EXPECT_EQ(harness.requests("filelist.bin"), 1u);
    EXPECT_FALSE(std::filesystem::exists(harness.storageFolder() / "res"));
    EXPECT_EQ(harness.localList(),
              (std::vector<FileInfo>{{"config/LoaderConfig_and_eur.bin", "cfg1", 10, false},
                                     {"res/ui/a.png", "a1", 5, false}}));
    EXPECT_EQ(update().version(), "2016070101");
    EXPECT_EQ(harness.storedText("version"), "2016070101");
}

TEST_F(AutoUpdateTest, ChangedAndNewFilesAreDownloadedIntoTheStorageFolder) {
    harness.serveVersion("2016070101,2016061301,0");
    // One entry is unchanged, one changed and one new. The changed one is written with
    // backslashes, which become forward slashes before paths are compared, so it matches the
    // packaged a.png instead of being added as another file.
    harness.serveServerList({"config/LoaderConfig_and_eur.bin,cfg1,10", "res\\ui\\a.png," + A4 + ",4",
                             "res/ui/new.png," + N3 + ",3"});
    harness.serveFile("res/ui/a.png", "AAAA");
    harness.serveFile("res/ui/new.png", "NNN");
    harness.start();
    std::vector<std::int32_t> states;
    ASSERT_TRUE(harness.runUntil([&] {
        // The loading screen may not exist during the first steps. A frame is noted when it
        // differs from the last one noted, so the list holds the order of the states and not how
        // long each lasted.
        if (harness.game().spLoading &&
            (states.empty() || states.back() != harness.game().spLoading->stateFrame())) {
            states.push_back(harness.game().spLoading->stateFrame());
        }
        return harness.updateEnded();
    }));
    EXPECT_EQ(states, (std::vector<std::int32_t>{1, 2, 3}));
    EXPECT_EQ(harness.game().spLoading->bgFrame(), 3);

    const auto requests = harness.server.requests();
    const auto query = [&](const std::string& path) {
        for (const auto& request : requests) {
            if (request.path == std::string(LauncherHarness::BASE) + path) {
                return request.query;
            }
        }
        // A text that no real query equals, so a file that was not asked for fails the comparison
        // with a clear message.
        return std::string("not requested");
    };
    // Downloads carry digest and size in the query, which gives changed contents a new address;
    // the server list carries the version instead.
    EXPECT_EQ(query("res/ui/a.png"), "sig=" + A4 + "_4");
    EXPECT_EQ(query("res/ui/new.png"), "sig=" + N3 + "_3");
    EXPECT_EQ(query("filelist.bin"), "ver=2016070101");
    EXPECT_EQ(harness.requests("config/LoaderConfig_and_eur.bin"), 0u);

    // Known entries keep their places and new ones go to the end. The last field turns true for
    // the files now kept in the storage folder.
    EXPECT_EQ(harness.localList(),
              (std::vector<FileInfo>{{"config/LoaderConfig_and_eur.bin", "cfg1", 10, false},
                                     {"res/ui/a.png", A4, 4, true},
                                     {"res/ui/new.png", N3, 3, true}}));
    EXPECT_EQ(*vexar::ResourceFolder(harness.storageFolder()).readFile("res/ui/new.png"),
              (std::vector<std::uint8_t>{'N', 'N', 'N'}));
    EXPECT_EQ(update().version(), "2016070101");
    EXPECT_EQ(harness.storedText("version"), "2016070101");
    const auto trace = harness.extensionTrace();
    EXPECT_TRUE(contains(trace, "new version = 2016070101,2016061301,0"));
    EXPECT_TRUE(contains(trace, "res/ui/a.png, " + A4 + " need update"));
    EXPECT_TRUE(contains(trace, "res/ui/new.png need update"));
    EXPECT_TRUE(contains(trace, "update files count is 2"));
}

TEST_F(AutoUpdateTest, MechTexturesAreNeverDownloaded) {
    harness.packageList({"res/vexar/vexar12.xatf,t1,50", "res/ui/a.png,a1,5"});
    vexar::ResourceFolder storage(harness.storageFolder());
    // A stored copy from before, which the update is expected to delete and not replace.
    storage.writeFile(std::vector<std::uint8_t>{'s'}, "res/vexar/vexar12.xatf");
    harness.serveVersion("2016070101,2016061301,0");
    harness.serveServerList(
        {"res/vexar/vexar12.xatf,t2,60", "res/vexar/vexar3.xatf,t3,70", "res/ui/a.png,a1,5"});
    startUntilSettled();
    EXPECT_TRUE(harness.updateEnded());
    EXPECT_EQ(harness.requests("res/vexar/vexar12.xatf"), 0u);
    EXPECT_EQ(harness.requests("res/vexar/vexar3.xatf"), 0u);
    EXPECT_FALSE(storage.exists("res/vexar/vexar12.xatf"));
    // Both textures take the server's digest and size and are marked true although neither was
    // downloaded. vexar3 is new and so comes after a.png.
    EXPECT_EQ(harness.localList(), (std::vector<FileInfo>{{"res/vexar/vexar12.xatf", "t2", 60, true},
                                                          {"res/ui/a.png", "a1", 5, false},
                                                          {"res/vexar/vexar3.xatf", "t3", 70, true}}));
    // Textures are addressed on the content server, where other entries marked true get a
    // `storage:/` address.
    EXPECT_EQ(update().getFileUrl("res/vexar/vexar12.xatf"),
              harness.server.url(std::string(LauncherHarness::BASE) + "res/vexar/vexar12.xatf?ver=t2"));
    EXPECT_EQ(harness.storedText("version"), "2016070101");
}

TEST_F(AutoUpdateTest, AFileOneByteShortIsNamedInTheAlertAndFetchedAgainAfterIt) {
    harness.serveVersion("2016070101,2016061301,0");
    harness.serveServerList(
        {"res/ui/a.png," + A5 + ",5", "res/ui/b.png," + B2 + ",2", "res/ui/c.png," + C2 + ",2"});
    harness.serveFile("res/ui/a.png", "AAAAA");
    // One byte is served where the list says two.
    harness.serveFile("res/ui/b.png", "B");
    harness.serveFile("res/ui/c.png", "CC");
    testsupport::TraceCapture trace;
    harness.start();
    ASSERT_TRUE(harness.waitForAlert());
    EXPECT_EQ(harness.alert(0).title, "Error");
    // The alert names the last part of the path together with its query, not the whole path.
    EXPECT_EQ(harness.alert(0).text, "Auto Update (b.png?sig=" + B2 + "_2)Failed, please try again.");
    EXPECT_TRUE(contains(trace.lines(), "autoupdate onUpdateError"));
    // What arrived is recorded; the short file and those after it are not. The file after it was
    // asked for while the short one was checked, and stopped.
    EXPECT_EQ(harness.localList(),
              (std::vector<FileInfo>{{"config/LoaderConfig_and_eur.bin", "cfg1", 10, false},
                                     {"res/ui/a.png", A5, 5, true},
                                     {"res/ui/b.png", "", 2, true},
                                     {"res/ui/c.png", "", 2, true}}));
    EXPECT_FALSE(vexar::ResourceFolder(harness.storageFolder()).exists("res/ui/b.png"));
    EXPECT_FALSE(vexar::ResourceFolder(harness.storageFolder()).exists("res/ui/c.png"));
    // Whether the request for c.png got out before b.png was found short depends on timing, so
    // none or one is accepted.
    EXPECT_LE(harness.requests("res/ui/c.png"), 1u);

    harness.serveFile("res/ui/b.png", "BB");
    harness.runtime.answerAlert(0, 0);
    // The retry waits on the harness clock, so the loop has to let time pass.
    ASSERT_TRUE(harness.runUntilPassingTime([&] { return harness.updateEnded(); }));
    // a.png was recorded before the alert, so the retry leaves it alone; b.png is asked for once
    // before the alert and once after it.
    EXPECT_EQ(harness.requests("res/ui/a.png"), 1u);
    EXPECT_EQ(harness.requests("res/ui/b.png"), 2u);
    EXPECT_EQ(harness.localList().at(2), (FileInfo{"res/ui/b.png", B2, 2, true}));
    EXPECT_EQ(harness.storedText("version"), "2016070101");
}

// Each file is asked for while the one before it is checked and stored; a file found damaged then
// stops the one on its way, and nothing after the damaged file is stored or recorded.
TEST_F(AutoUpdateTest, AFileFoundDamagedWhileTheNextIsOnItsWayStopsTheQueueBeforeTheNextIsStored) {
    harness.serveVersion("2016070101,2016061301,0");
    harness.serveServerList({"res/ui/a.png," + A5 + ",5", "res/ui/b.png," + B2 + ",2",
                             "res/ui/c.png," + C2 + ",2", "res/ui/g.png," + G3 + ",3"});
    harness.serveFile("res/ui/a.png", "AAAAA");
    // "Bb" has the listed two bytes, so the size gives nothing away and the digest has to find the
    // damage.
    harness.serveFile("res/ui/b.png", "Bb");
    harness.serveFile("res/ui/c.png", "CC");
    harness.serveFile("res/ui/g.png", "ggg");
    harness.start();
    ASSERT_TRUE(harness.waitForAlert());
    EXPECT_EQ(harness.alert(0).text, "Auto Update (b.png?sig=" + B2 + "_2)Failed, please try again.");
    const vexar::ResourceFolder storage(harness.storageFolder());
    EXPECT_TRUE(storage.exists("res/ui/a.png"));
    for (const char* after : {"res/ui/b.png", "res/ui/c.png", "res/ui/g.png"}) {
        EXPECT_FALSE(storage.exists(after)) << after;
    }
    // Files still to be fetched are listed with an empty digest. It differs from every digest the
    // server lists here, so the next comparison picks them again.
    EXPECT_EQ(harness.localList(),
              (std::vector<FileInfo>{{"config/LoaderConfig_and_eur.bin", "cfg1", 10, false},
                                     {"res/ui/a.png", A5, 5, true},
                                     {"res/ui/b.png", "", 2, true},
                                     {"res/ui/c.png", "", 2, true},
                                     {"res/ui/g.png", "", 3, true}}));
    // One file ahead at most: the one after the next was never asked for.
    EXPECT_LE(harness.requests("res/ui/c.png"), 1u);
    EXPECT_EQ(harness.requests("res/ui/g.png"), 0u);

    harness.serveFile("res/ui/b.png", "BB");
    harness.runtime.answerAlert(0, 0);
    ASSERT_TRUE(harness.runUntilPassingTime([&] { return harness.updateEnded(); }));
    // Still one alert: the retry went through the rest of the queue without another failure.
    EXPECT_EQ(harness.alertCount(), 1u);
    EXPECT_EQ(harness.requests("res/ui/a.png"), 1u);
    EXPECT_EQ(harness.requests("res/ui/b.png"), 2u);
    EXPECT_EQ(harness.requests("res/ui/g.png"), 1u);
    EXPECT_EQ(harness.localList(),
              (std::vector<FileInfo>{{"config/LoaderConfig_and_eur.bin", "cfg1", 10, false},
                                     {"res/ui/a.png", A5, 5, true},
                                     {"res/ui/b.png", B2, 2, true},
                                     {"res/ui/c.png", C2, 2, true},
                                     {"res/ui/g.png", G3, 3, true}}));
    EXPECT_EQ(*storage.readFile("res/ui/c.png"), (std::vector<std::uint8_t>{'C', 'C'}));
}

TEST_F(AutoUpdateTest, AFailedDownloadIsTriedAgainAfterTheAlertAsOftenAsItTakes) {
    harness.serveVersion("2016070101,2016061301,0");
    harness.serveServerList({"res/ui/a.png," + A5 + ",5"});
    harness.server.addStatus(std::string(LauncherHarness::BASE) + "res/ui/a.png", 404);
    harness.start();
    // Each round waits for its own alert and answers it by index, as the alerts already answered
    // stay in the list.
    for (std::size_t attempt = 1; attempt <= 2; ++attempt) {
        ASSERT_TRUE(harness.runUntilPassingTime([&] { return harness.alertCount() >= attempt; }));
        EXPECT_EQ(harness.alert(attempt - 1).text,
                  "Auto Update (a.png?sig=" + A5 + "_5)Failed, please try again.");
        harness.runtime.answerAlert(attempt - 1, 0);
    }
    // The second answer has been given, but its retry waits on the clock, so the file is in place
    // before the third request.
    harness.serveFile("res/ui/a.png", "AAAAA");
    ASSERT_TRUE(harness.runUntilPassingTime([&] { return harness.updateEnded(); }));
    EXPECT_EQ(harness.requests("res/ui/a.png"), 3u);
    EXPECT_FALSE(harness.runtime.exitCode());
}

TEST_F(AutoUpdateTest, ListLinesThatLeaveTheStorageFolderAreIgnored) {
    // The packaged list is filtered as well as the server list: its parent path and its absolute
    // path are both missing from the local list below.
    harness.packageList({"res/ui/a.png,a1,5", "../outside.txt,o1,3,1", "/etc/hosts,h1,3,1"});
    harness.serveVersion("2016070101,2016061301,0");
    // Covers parent steps with either slash, an absolute path and a drive letter.
    // `res/ui/../../x.txt` would resolve to x.txt inside the folder and is still ignored, so a
    // `..` in the path is enough to refuse a line.
    harness.serveServerList({"res/ui/a.png,a1,5", "../../escape.txt,e1,3", "res\\..\\..\\up.txt,u1,3",
                             "/abs.txt,x1,3", "C:\\windows.txt,w1,3", "res/ui/../../x.txt,x2,3"});
    // These are served so that a wrong request would succeed and leave a file, instead of being
    // hidden by a failed download.
    for (const char* path : {"../../escape.txt", "abs.txt", "x.txt"}) {
        harness.serveFile(path, "bad");
    }
    startUntilSettled();
    EXPECT_TRUE(harness.updateEnded());
    EXPECT_EQ(harness.localList(), (std::vector<FileInfo>{{"res/ui/a.png", "a1", 5, false}}));
    EXPECT_EQ(harness.server.requests().size(), 2u) << "only the version file and the server list";
    EXPECT_FALSE(std::filesystem::exists(harness.userFolder.path() / "escape.txt"));
    EXPECT_FALSE(std::filesystem::exists(harness.userFolder.path() / "up.txt"));
}

TEST_F(AutoUpdateTest, AFileThatCannotBeWrittenKeepsItsEntryAndTheUpdateStillEnds) {
    harness.storeLocalList({"res/ui/a.png,a1,5,0", "res/ui/b.png,b1,1,0"});
    // A folder where the file should go: nothing can be written there.
    std::filesystem::create_directories(harness.storageFolder() / "res/ui/a.png");
    harness.serveVersion("2016070101,2016061301,0");
    // b.png follows the file that cannot be written, which shows that the queue goes on past it.
    harness.serveServerList({"res/ui/a.png," + A5 + ",5", "res/ui/b.png," + B1 + ",1"});
    harness.serveFile("res/ui/a.png", "AAAAA");
    harness.serveFile("res/ui/b.png", "B");
    startUntilSettled();
    EXPECT_TRUE(harness.updateEnded());
    EXPECT_TRUE(contains(harness.extensionTrace(), "write file res/ui/a.png failed"));
    // a.png keeps its old digest and its mark of false, so it is still loaded from the package.
    // This differs from a full disk, which stops the update with an alert.
    EXPECT_EQ(harness.localList(),
              (std::vector<FileInfo>{{"res/ui/a.png", "a1", 5, false}, {"res/ui/b.png", B1, 1, true}}));
    EXPECT_EQ(harness.storedText("version"), "2016070101");
    EXPECT_EQ(update().getFileUrl("res/ui/a.png"), "res/ui/a.png?ver=a1");
}

TEST_F(AutoUpdateTest, AnUpdateInterruptedDuringTheDownloadsResumesOnTheNextStart) {
    harness.serveVersion("2016070101,2016061301,0");
    harness.serveServerList({"res/ui/a.png," + A5 + ",5", "res/ui/new.png," + N3 + ",3"});
    harness.serveFile("res/ui/a.png", "AAAAA");
    // The server keeps this reply back until releaseHeld(), which fixes the moment of the stop:
    // a.png has arrived and new.png has not.
    harness.server.addHeld(std::string(LauncherHarness::BASE) + "res/ui/new.png", "NNN");
    harness.start();
    ASSERT_TRUE(harness.runUntil([&] { return harness.requests("res/ui/new.png") == 1; }));
    // The application dies while the second file is on its way.
    harness.stop();
    harness.server.releaseHeld();
    EXPECT_EQ(harness.storedText("version"), "");
    // The stop records no progress: a.png still has its packaged digest although it was fetched.
    // new.png already has its entry with an empty digest, so that entry was written before the
    // downloads finished. Both differ from the server list, and no version is stored, so the next
    // start takes them up again.
    EXPECT_EQ(harness.localList(),
              (std::vector<FileInfo>{{"config/LoaderConfig_and_eur.bin", "cfg1", 10, false},
                                     {"res/ui/a.png", "a1", 5, false},
                                     {"res/ui/new.png", "", 3, true}}));

    harness.serveFile("res/ui/new.png", "NNN");
    harness.start();
    ASSERT_TRUE(harness.runUntil([&] { return harness.updateEnded(); }));
    EXPECT_EQ(harness.localList(),
              (std::vector<FileInfo>{{"config/LoaderConfig_and_eur.bin", "cfg1", 10, false},
                                     {"res/ui/a.png", A5, 5, true},
                                     {"res/ui/new.png", N3, 3, true}}));
    EXPECT_EQ(harness.storedText("version"), "2016070101");
    EXPECT_EQ(harness.game().getUrl("res/ui/new.png"), "storage:/res/ui/new.png?ver=" + N3);
}

TEST_F(AutoUpdateTest, AnUpdateLeftAtAFailedDownloadFetchesOnlyWhatIsMissingNextTime) {
    // new.png is not served yet, so its download fails after a.png is through.
    harness.serveVersion("2016070101,2016061301,0");
    harness.serveServerList({"res/ui/a.png," + A5 + ",5", "res/ui/new.png," + N3 + ",3"});
    harness.serveFile("res/ui/a.png", "AAAAA");
    harness.start();
    // By the time of the alert the finished files are in the local list. That is why a.png is
    // requested once over both starts, while new.png is requested once in each.
    ASSERT_TRUE(harness.waitForAlert());
    harness.stop();

    harness.serveFile("res/ui/new.png", "NNN");
    harness.start();
    ASSERT_TRUE(harness.runUntil([&] { return harness.updateEnded(); }));
    EXPECT_EQ(harness.requests("res/ui/a.png"), 1u);
    EXPECT_EQ(harness.requests("res/ui/new.png"), 2u);
    EXPECT_EQ(harness.localList().at(2), (FileInfo{"res/ui/new.png", N3, 3, true}));
}

TEST_F(AutoUpdateTest, WithoutWifiThePlayerIsAskedBeforeTheServerListIsFetched) {
    for (const std::int32_t button : {0, 1}) {
        SCOPED_TRACE(button == 0 ? "continue" : "cancel");
        LauncherHarness run;
        run.packageList({"res/ui/a.png,a1,5"});
        // Connected, but not over Wi-Fi.
        run.runtime.setNetwork(true, false);
        run.serveVersion("2016070101,2016061301,0");
        run.serveServerList({"res/ui/a.png,a1,5"});
        run.start();
        ASSERT_TRUE(run.waitForAlert());
        EXPECT_EQ(run.alert(0).title, "Warning");
        EXPECT_EQ(run.alert(0).buttons, (std::vector<std::string>{"Continue", "Cancel"}));
        // Nothing of the list may be fetched over a mobile network before the player agrees.
        EXPECT_EQ(run.requests("filelist.bin"), 0u);
        run.runtime.answerAlert(0, button);
        if (button == 0) {
            ASSERT_TRUE(run.runUntil([&] { return run.updateEnded(); }));
            EXPECT_EQ(run.requests("filelist.bin"), 1u);
        } else {
            EXPECT_EQ(run.runtime.exitCode(), 0);
        }
    }
}

TEST_F(AutoUpdateTest, OnIosCodeLibrariesAreNeverUpdatedAndTheCacheFolderHoldsTheDownloads) {
    // The runtime version text is how the launcher learns the platform, so it has to be set before
    // the start.
    harness.runtime.setRuntimeVersion("IOS 9,3,0");
    harness.packageList({"vxrClient.swf,v1,4", "res/ui/a.png,a1,5"});
    harness.serveVersion("2016070101,2016061301,0");
    harness.serveServerList({"vxrClient.swf,v2,4", "res/ui/a.png," + A5 + ",5"});
    harness.serveFile("res/ui/a.png", "AAAAA");
    startUntilSettled();
    EXPECT_EQ(harness.requests("vxrClient.swf"), 0u);
    // The server lists v2, but the library keeps its packaged digest and address.
    EXPECT_EQ(update().getFileUrl("vxrClient.swf"), "vxrClient.swf?ver=v1");
    // The download lies in the cache folder, yet its address below still begins with `storage:/`.
    EXPECT_TRUE(vexar::ResourceFolder(harness.cacheFolder.path()).exists("res/ui/a.png"));
    EXPECT_EQ(update().getFileUrl("res/ui/a.png"), "storage:/res/ui/a.png?ver=" + A5);
}

TEST_F(AutoUpdateTest, AVersionFileOfOneFieldEndingInALineBreakStillNamesTheVersion) {
    // With a single field there is no comma to end the version, so the line break must be cut off.
    // Otherwise it would end up in the query of the server list and in the stored version.
    harness.serveVersion("2016070101\r\n");
    harness.serveServerList({"res/ui/a.png,a1,5"});
    startUntilSettled();
    EXPECT_TRUE(harness.updateEnded());
    ASSERT_EQ(harness.requests("filelist.bin"), 1u);
    for (const auto& request : harness.server.requests()) {
        if (request.path.ends_with("filelist.bin")) {
            EXPECT_EQ(request.query, "ver=2016070101");
        }
    }
    EXPECT_EQ(harness.storedText("version"), "2016070101");
}

TEST_F(AutoUpdateTest, GarbageLinesAndHugeSizesInTheServerListNeverCrash) {
    harness.serveVersion("2016070101,2016061301,0");
    // The line for half.png has no size and is dropped. The size of huge.png is above the largest
    // 64-bit number, yet the entry is kept and its digits appear unchanged in the query. The five
    // bytes served cannot match it, so it ends in the usual alert for a failed download.
    harness.serveServerList({"", "hello", ",,,", "res/ui/half.png,h1",
                             "res/ui/huge.png,u1,99999999999999999999", "res/ui/a.png,a1,5",
                             "\xff\xfe,\x01,-7"});
    harness.serveFile("res/ui/huge.png", "small");
    harness.start();
    ASSERT_TRUE(harness.waitForAlert());
    EXPECT_EQ(harness.alert(0).text,
              "Auto Update (huge.png?sig=u1_99999999999999999999)Failed, please try again.");
    EXPECT_EQ(harness.requests("res/ui/half.png"), 0u);
}

TEST_F(AutoUpdateTest, ADownloadWithOneFlippedByteIsFetchedAgainAndNeverRecorded) {
    harness.serveVersion("2016070101,2016061301,0");
    harness.serveServerList({"res/ui/a.png," + A5 + ",5"});
    // As long as the listed contents, so the digest is what tells them apart.
    harness.serveFile("res/ui/a.png", "AAAAB");
    harness.start();
    ASSERT_TRUE(harness.waitForAlert());
    EXPECT_EQ(harness.alert(0).text, "Auto Update (a.png?sig=" + A5 + "_5)Failed, please try again.");
    EXPECT_FALSE(vexar::ResourceFolder(harness.storageFolder()).exists("res/ui/a.png"));
    // The old entry stays until a whole file has arrived, so the address below still leads to the
    // packaged file.
    EXPECT_EQ(harness.localList().at(1), (FileInfo{"res/ui/a.png", "a1", 5, false}));
    EXPECT_EQ(update().getFileUrl("res/ui/a.png"), "res/ui/a.png?ver=a1");
    EXPECT_EQ(harness.storedText("version"), "");

    harness.serveFile("res/ui/a.png", "AAAAA");
    harness.runtime.answerAlert(0, 0);
    ASSERT_TRUE(harness.runUntilPassingTime([&] { return harness.updateEnded(); }));
    EXPECT_EQ(harness.requests("res/ui/a.png"), 2u);
    EXPECT_EQ(harness.localList().at(1), (FileInfo{"res/ui/a.png", A5, 5, true}));
    EXPECT_EQ(harness.alertCount(), 1u);
}

TEST_F(AutoUpdateTest, RetriesInARowWaitLongerEachTimeSoThatAnAlertAnsweredAtOnceDoesNotSpin) {
    harness.serveVersion("2016070101,2016061301,0");
    harness.serveServerList({"res/ui/a.png," + A5 + ",5"});
    harness.server.addStatus(std::string(LauncherHarness::BASE) + "res/ui/a.png", 404);
    harness.start();
    ASSERT_TRUE(harness.waitForAlert());
    // As a run without a window does: every alert is answered at once, for six seconds.
    std::vector<std::int64_t> alertedAt{0};
    for (std::int64_t passed = 0; passed < 6000; passed += 100) {
        harness.runtime.answerAlert(harness.alertCount() - 1, 0);
        harness.clock.advance(100);
        // Requests started by this step are finished before alerts are counted, so a new alert is
        // put down to the right 100 ms.
        harness.runUntil([&] { return harness.http.activeCount() == 0; });
        harness.settle();
        if (harness.alertCount() > alertedAt.size()) {
            // The clock has already moved on in this round: an alert seen with `passed` at 900 is
            // noted at 1000.
            alertedAt.push_back(passed + 100);
        }
    }
    // The waits are 1000 ms and then 2000 ms, and the third is not over after 6000 ms. Three
    // requests in all: the first download and two retries.
    EXPECT_EQ(alertedAt, (std::vector<std::int64_t>{0, 1000, 3000}));
    EXPECT_EQ(harness.requests("res/ui/a.png"), 3u);
    EXPECT_FALSE(harness.updateEnded());
}

TEST_F(AutoUpdateTest, AListRepublishedDuringTheUpdateEndsInACompleteUpdate) {
    harness.serveVersion("2016070101,2016061301,0");
    // b.png comes first, so it is stored before a.png fails and can show that finished files
    // survive a new list.
    harness.serveServerList({"res/ui/b.png," + B1 + ",1", "res/ui/a.png," + A5 + ",5"});
    harness.serveFile("res/ui/b.png", "B");
    // Under the running update the content server gets a new a.png, then its list.
    harness.serveFile("res/ui/a.png", "AAAA");
    harness.start();
    ASSERT_TRUE(harness.waitForAlert());
    harness.serveVersion("2016070102,2016061301,0");
    harness.serveServerList({"res/ui/a.png," + A4 + ",4", "res/ui/b.png," + B1 + ",1"});
    // The retry checks a.png against the old list, which still expects five bytes, and fails
    // again. The launcher then reads the version file and the server list once more, and the third
    // request for a.png matches the new entry.
    harness.runtime.answerAlert(0, 0);
    ASSERT_TRUE(harness.runUntilPassingTime([&] { return harness.updateEnded(); }));
    EXPECT_EQ(harness.alertCount(), 1u) << "the second failed check reads the lists again, without an alert";
    EXPECT_EQ(harness.requests("version.txt"), 2u);
    EXPECT_EQ(harness.requests("filelist.bin"), 2u);
    EXPECT_EQ(harness.requests("res/ui/a.png"), 3u);
    EXPECT_EQ(harness.requests("res/ui/b.png"), 1u) << "what arrived before is not fetched again";
    EXPECT_EQ(harness.localList(),
              (std::vector<FileInfo>{{"config/LoaderConfig_and_eur.bin", "cfg1", 10, false},
                                     {"res/ui/a.png", A4, 4, true},
                                     {"res/ui/b.png", B1, 1, true}}));
    EXPECT_EQ(update().version(), "2016070102");
    EXPECT_EQ(harness.storedText("version"), "2016070102");
}

TEST_F(AutoUpdateTest, AStoredFileThatChangedSinceItWasFoundWholeIsFetchedAgainAtStart) {
    const struct {
        const char* name;
        std::function<void(const std::filesystem::path& storage)> spoil;
        bool fetchedAgain;
    } cases[] = {
        {"untouched", [](const std::filesystem::path&) {}, false},
        // Without the stamps every stored file is read once; a whole one is kept.
        {"stamps lost",
         [](const std::filesystem::path& storage) {
             // The stamps let a start accept an unchanged file without reading it. Without them
             // the file is read and its digest compared, so a whole file is not downloaded again.
             std::filesystem::remove(storage / "filestamps_2016061301.txt");
         },
         false},
        {"rewritten with other bytes",
         [](const std::filesystem::path& storage) {
             const auto file = storage / "res/ui/layout.json";
             // The rewrite keeps the length of five bytes, so the write time has to show the
             // change. It is set one second later by hand, since two quick writes could end up
             // with the same time.
             const auto writtenAt = std::filesystem::last_write_time(file);
             std::ofstream(file, std::ios::binary) << "AAAAB";
             std::filesystem::last_write_time(file, writtenAt + std::chrono::seconds(1));
         },
         true},
        {"cut short",
         [](const std::filesystem::path& storage) {
             // Two bytes of five remain, so the size differs from the listed one.
             std::filesystem::resize_file(storage / "res/ui/layout.json", 2);
         },
         true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        LauncherHarness run;
        run.packageList({"res/ui/layout.json,l1,5"});
        run.serveVersion("2016070101,2016061301,0");
        run.serveServerList({"res/ui/layout.json," + A5 + ",5"});
        run.serveFile("res/ui/layout.json", "AAAAA");
        run.start();
        ASSERT_TRUE(run.runUntil([&] { return run.updateEnded(); }));
        run.stop();

        // The files are changed between two starts, while no launcher is running.
        c.spoil(run.storageFolder());
        testsupport::TraceCapture trace;
        run.start();
        ASSERT_TRUE(run.runUntil([&] { return run.updateEnded(); }));
        // Requests are counted over both starts: the first download makes one, and fetching the
        // file again makes two.
        EXPECT_EQ(run.requests("res/ui/layout.json"), c.fetchedAgain ? 2u : 1u);
        EXPECT_EQ(contains(trace.lines(), "file incorrect res/ui/layout.json"), c.fetchedAgain);
        EXPECT_EQ(*vexar::ResourceFolder(run.storageFolder()).readFile("res/ui/layout.json"),
                  launchertest::bytesOf("AAAAA"));
        EXPECT_EQ(run.localList(), (std::vector<FileInfo>{{"res/ui/layout.json", A5, 5, true}}));
    }
}

// Repeats the update on a made-up disk that can refuse writes or run out of room. The one changed
// file has 1000 bytes, so a test can set the free space below or above what it needs.
class StorageFaultTest : public AutoUpdateTest {
protected:
    void SetUp() override {
        AutoUpdateTest::SetUp();
        // The disk has to be handed over before start(); each test sets its faults on the shared
        // object afterwards.
        harness.storageDisk = disk;
        harness.serveVersion("2016070101,2016061301,0");
        harness.serveServerList({"res/ui/a.png," + md5Of(BIG) + ",1000"});
        harness.serveFile("res/ui/a.png", BIG);
    }

    const std::string BIG = std::string(1000, 'A');

    void expectStorageAlert(std::size_t index) {
        // Stops this helper before it reads an alert that does not exist.
        ASSERT_LT(index, harness.alertCount());
        EXPECT_EQ(harness.alert(index).title, "Error");
        EXPECT_EQ(harness.alert(index).text,
                  "The game cannot save its files: the device's storage is full or cannot be written. Please "
                  "free some space and try again.");
        EXPECT_EQ(harness.alert(index).buttons, (std::vector<std::string>{"Retry", "Quit"}));
    }

    std::shared_ptr<launchertest::FakeStorageDisk> disk = std::make_shared<launchertest::FakeStorageDisk>();
};

TEST_F(StorageFaultTest, AReadOnlyDataFolderIsToldAsStorageAndNotAsTheNetwork) {
    disk->readOnly = true;
    harness.start();
    ASSERT_TRUE(harness.waitForAlert());
    harness.settle();
    ASSERT_EQ(harness.alertCount(), 1u);
    expectStorageAlert(0);
    EXPECT_FALSE(harness.updateEnded());
    // The failure shows before the server list is asked for, so a folder that cannot be written
    // costs no download.
    EXPECT_EQ(harness.requests("filelist.bin"), 0u);

    harness.runtime.answerAlert(0, 1);
    EXPECT_EQ(harness.runtime.exitCode(), 0);
}

TEST_F(StorageFaultTest, AFullDiskStopsTheUpdateUntilARetryFindsRoom) {
    // Room for the local list, not for the download.
    disk->freeBytes = 500;
    harness.start();
    ASSERT_TRUE(harness.waitForAlert());
    // The file did arrive, so this alert is about saving it and not about the network.
    ASSERT_EQ(harness.requests("res/ui/a.png"), 1u);
    expectStorageAlert(0);
    EXPECT_FALSE(harness.updateEnded());
    EXPECT_EQ(harness.storedText("version"), "");
    EXPECT_FALSE(vexar::ResourceFolder(harness.storageFolder()).exists("res/ui/a.png"));
    // Data is written under a `.writing` name first, and what a failed write leaves there is
    // removed, so it takes no room from the retry.
    EXPECT_FALSE(std::filesystem::exists(harness.storageFolder() / "res/ui/a.png.writing"));

    // Still full: told again.
    harness.runtime.answerAlert(0, 0);
    ASSERT_TRUE(harness.runUntilPassingTime([&] { return harness.alertCount() == 2; }));
    expectStorageAlert(1);
    EXPECT_FALSE(harness.updateEnded());

    // More than the 1000 bytes of the file, which leaves room for the lists as well.
    disk->freeBytes = 5000;
    harness.runtime.answerAlert(1, 0);
    ASSERT_TRUE(harness.runUntilPassingTime([&] { return harness.updateEnded(); }));
    // Nothing of a failed save is kept, so each retry downloads the file again: twice on the full
    // disk and once with room.
    EXPECT_EQ(harness.requests("res/ui/a.png"), 3u);
    EXPECT_EQ(harness.localList().at(1), (FileInfo{"res/ui/a.png", md5Of(BIG), 1000, true}));
    EXPECT_EQ(harness.storedText("version"), "2016070101");
}

TEST_F(AutoUpdateTest, ADamagedLocalStoreIsReplacedAndTheVersionReachedIsStillRecorded) {
    {
        // The inner block closes the stream, and so writes the text out, before the launcher opens
        // the store.
        std::ofstream damaged(harness.storesFolder.path() / platform::StoreFolder::fileNameFor("VexarMobile"),
                              std::ios::binary);
        // It starts like a real SQLite file, but a comma stands where the header has its closing
        // zero byte, so the store cannot be opened as a database.
        damaged << "SQLite format 3, or so it says";
    }
    harness.serveVersion("2016070101,2016061301,0");
    harness.serveServerList({"res/ui/a.png," + A5 + ",5"});
    harness.serveFile("res/ui/a.png", "AAAAA");
    startUntilSettled();
    EXPECT_TRUE(harness.updateEnded());
    EXPECT_EQ(harness.storedText("version"), "2016070101");
    // The damaged store is moved aside under a numbered name rather than deleted, and a new one
    // takes its place.
    EXPECT_TRUE(std::filesystem::exists(harness.storesFolder.path() / "VexarMobile.sqlite.damaged-1"));
}
