/*
 * Checks how one frame's wait divides its time between loading and sleeping. Each test queues work
 * through the fixture, calls wait() once, and then reads the group's status and the recorded
 * sleeps. Time comes from a manual clock that the sleeper advances, so the durations are exact and
 * no test really sleeps.
 */
#include "platform/loader/BetweenFrames.h"

#include "platform/http/HttpClient.h"
#include "platform/loader/LoaderQueue.h"
#include "platform/time/Clock.h"
#include "support/ContentServer.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using platform::LoaderGroup;
using platform::LoaderKind;
using platform::LoaderStatus;

namespace {

// The wait of one frame over a queue of its own; the sleeper moves the manual clock and notes
// how long it was asked to sleep.
class BetweenFramesTest : public ::testing::Test {
protected:
    // A group that fetches one file at a time, with a loader for each location.
    std::shared_ptr<LoaderGroup> groupOf(const std::vector<std::string>& locations) {
        // With one connection a file can start only after the one before it has finished, so a
        // wait that handled a single result would leave the group unfinished.
        auto group = queue.createGroup("files", {.maxConnections = 1, .skipFailed = false});
        for (std::size_t index = 0; index < locations.size(); ++index) {
            group->append(queue.createLoader(LoaderKind::Binary, "file" + std::to_string(index), locations[index]));
        }
        return group;
    }

    testsupport::ContentServer server;
    platform::ManualClock clock;
    platform::HttpClient http{clock};
    testsupport::TempFolder folder;
    platform::LoaderQueue queue{&http, platform::LocalFiles(folder.path())};
    std::vector<std::int64_t> sleeps;
    // Members are built in declaration order, so the clock, client and queue that this object is
    // given must stay declared above it.
    platform::BetweenFrames between{clock, http, queue, [this](std::int64_t ms) {
                                        sleeps.push_back(ms);
                                        clock.advance(ms);
                                    }};
};

TEST_F(BetweenFramesTest, WithNothingOnItsWayTheRestOfTheFrameIsSlept) {
    between.wait(16);
    EXPECT_EQ(sleeps, (std::vector<std::int64_t>{16}));
    EXPECT_EQ(clock.nowMs(), 16);
}

TEST_F(BetweenFramesTest, LocalFilesOneAfterAnotherAllLoadWithinOneWait) {
    for (const char* name : {"a.bin", "b.bin", "c.bin"}) {
        folder.write(name, name);
    }
    const auto group = groupOf({"a.bin", "b.bin", "c.bin"});
    group->load();

    between.wait(16);

    EXPECT_EQ(group->status(), LoaderStatus::Completed);
    ASSERT_NE(queue.content("file2"), nullptr);
    EXPECT_EQ(*queue.content("file2"), std::vector<std::uint8_t>({'c', '.', 'b', 'i', 'n'}));
    // Three files in a row take nothing off the frame here: the manual clock stands still while
    // they load, so the full 16 ms remain to be slept.
    EXPECT_EQ(sleeps, (std::vector<std::int64_t>{16}));
}

TEST_F(BetweenFramesTest, DownloadsOneAfterAnotherAllArriveWithinOneWait) {
    std::vector<std::string> locations;
    for (const char* name : {"a.bin", "b.bin", "c.bin", "d.bin"}) {
        server.addFile(name, name);
        locations.push_back(server.url(name));
    }
    const auto group = groupOf(locations);
    group->load();

    between.wait(5000);

    EXPECT_EQ(group->status(), LoaderStatus::Completed);
    EXPECT_EQ(server.requests().size(), 4u);
    ASSERT_EQ(sleeps.size(), 1u) << "the wait ends in one sleep once nothing is on its way";
    // One recorded sleep and a clock at 5000 together mean that the sleep covered the whole wait,
    // after the last of the four downloads.
    EXPECT_EQ(clock.nowMs(), 5000);
}

} // namespace
