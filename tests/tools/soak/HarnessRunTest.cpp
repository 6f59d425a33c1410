// The set-up around an in-process run of the soak and the monkey: the log lines, the work folder.
#include "soak/HarnessRun.h"

#include "platform/console/Trace.h"
#include "platform/log/Log.h"
#include "platform/time/Clock.h"
#include "sandbox/SandboxSettings.h"
#include "support/TempFolder.h"

#include <fstream>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using testing::ElementsAre;
using vexar::soak::HarnessRun;

// The sink given to run captures this and appends to lines. Members are destroyed in reverse
// order, so lines would go before run; closing run in the destructor body ends its hold on the
// sink while lines still exists. The two resets then keep one test's sinks from reaching the next.
class HarnessRunTest : public testing::Test {
protected:
    ~HarnessRunTest() override {
        run.close();
        platform::resetTraceSink();
        platform::resetLogSink();
    }

    bool open(const std::filesystem::path& logFile) {
        return run.open(logFile, [this](std::string_view line) { lines.emplace_back(line); });
    }

    testsupport::TempFolder folder;
    HarnessRun run{"soak"};
    std::vector<std::string> lines;
};

TEST_F(HarnessRunTest, HandsTheTraceAndTheLogToTheRunUntilItCloses) {
    ASSERT_TRUE(open(folder.path() / "run.log"));
    platform::trace("frame 1");
    platform::logWarning("no art for btn3");
    // Closing comes between the two warnings, so the third message must not show up in lines. The
    // trace line arrives as it is, while the warning arrives with its level in front.
    run.close();
    platform::logWarning("after the run");
    EXPECT_THAT(lines, ElementsAre("frame 1", "[WARN] no art for btn3"));
}

TEST_F(HarnessRunTest, WritesTheLogFileItIsGivenOrNothingWithoutOne) {
    const auto logFile = folder.path() / "run.log";
    ASSERT_TRUE(open(logFile));
    std::fputs("one line\n", run.log());
    // Text written through stdio may sit in a buffer, so the run is closed before the file is read
    // back.
    run.close();
    std::ifstream written(logFile);
    std::string line;
    EXPECT_TRUE(std::getline(written, line));
    EXPECT_EQ(line, "one line");

    // The same object is opened a second time, which must work after a close. An empty path is no
    // failure: log() still gives a stream that can be written to.
    ASSERT_TRUE(open({}));
    EXPECT_NE(run.log(), nullptr);
}

TEST_F(HarnessRunTest, MakesAWorkFolderOfItsOwnAndRemovesItWithWhatItHolds) {
    ASSERT_TRUE(open({}));
    const auto work = run.workFolder();
    ASSERT_TRUE(std::filesystem::is_directory(work));
    EXPECT_TRUE(work.filename().string().starts_with("vexar-soak-")) << work;
    std::filesystem::create_directories(work / "data");
    std::ofstream(work / "data" / "store.json") << "{}";

    // Both runs carry the name "soak" and are open at once, so the name alone cannot make the
    // folder unique.
    HarnessRun other{"soak"};
    ASSERT_TRUE(other.open({}, [](std::string_view) {}));
    EXPECT_NE(other.workFolder(), work);
    other.close();

    run.close();
    EXPECT_FALSE(std::filesystem::exists(work));
    EXPECT_TRUE(run.workFolder().empty());
}

TEST_F(HarnessRunTest, ALogFileThatCannotBeWrittenStopsTheRunBeforeItTakesTheLines) {
    // The parent folder does not exist, so the file cannot be created.
    EXPECT_FALSE(open(folder.path() / "no such folder" / "run.log"));
    EXPECT_EQ(run.log(), nullptr);
    EXPECT_TRUE(run.workFolder().empty());
    platform::logWarning("not the run's");
    EXPECT_TRUE(lines.empty());
}

TEST_F(HarnessRunTest, ASandboxThatDoesNotStartSaysWhyInTheLogFile) {
    const auto logFile = folder.path() / "run.log";
    ASSERT_TRUE(open(logFile));
    vexar::sandbox::SandboxSettings settings;
    settings.contentFolder = folder.path() / "no content";
    settings.catalogue = folder.path() / "no catalogue.xml";
    const platform::ManualClock clock;
    EXPECT_FALSE(run.startSandbox(settings, clock));
    EXPECT_EQ(run.sandbox(), nullptr);
    // Closed first, so that buffered text counts in the file size.
    run.close();
    EXPECT_GT(std::filesystem::file_size(logFile), 0u);
}

TEST_F(HarnessRunTest, TheHeadlessClientKeepsItsDataAndCacheInTheWorkFolder) {
    ASSERT_TRUE(open({}));
    const auto options = run.clientOptions("/opt/vexar");
    EXPECT_EQ(options.runtime.applicationFolder, "/opt/vexar");
    // Comparing parent_path() requires both folders to lie directly in the work folder, not
    // deeper.
    EXPECT_EQ(options.runtime.storageFolder.parent_path(), run.workFolder());
    EXPECT_EQ(options.runtime.cacheFolder.parent_path(), run.workFolder());
    EXPECT_NE(options.runtime.storageFolder, options.runtime.cacheFolder);
    EXPECT_TRUE(options.settings.headlessSeconds.has_value());
}

} // namespace
