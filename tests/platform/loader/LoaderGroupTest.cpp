/*
 * Drives groups of loaders one poll at a time and compares the state of their children, written as
 * a string of letters, with the recorded events. load() starts as many children as the connections
 * allow, each queue.poll() delivers results, and a finished child frees its place for the next.
 * The tests cover order and progress, skipped and fatal failures, pausing and resuming, nesting,
 * unloading, disposal and handlers that change the group while it is reporting. Most expectations
 * depend on the exact number of polls made before them.
 */
#include "platform/loader/LoaderQueue.h"
#include "support/LoaderEvents.h"
#include "support/LogCapture.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>
#include <utility>

using platform::FileLoader;
using platform::GroupOptions;
using platform::LoaderGroup;
using platform::LoaderKind;
using platform::LoaderStatus;
using platform::LocalFiles;
using testsupport::LoaderEvents;
using Lines = std::vector<std::string>;

namespace {

// One letter per child: Ready, Loading, Completed, Paused, Failed, Disposed.
std::string statuses(const LoaderGroup& group) {
    std::string letters;
    for (const auto& child : group.children()) {
        // The status value is the index into the string, so the letters must stay in the order of
        // the enumerators: Completed has index 2 and gives C. A nested group contributes one
        // letter for itself, not one for each of its files.
        letters += "RLCPFD"[static_cast<int>(child->status())];
    }
    return letters;
}

class LoaderGroupTest : public ::testing::Test {
protected:
    // A binary loader of a file of `size` bytes, estimated at its true size.
    std::shared_ptr<FileLoader> file(const std::string& name, std::size_t size = 10) {
        folder.write(name + ".bin", std::string(size, 'x'));
        return missing(name, static_cast<std::int64_t>(size));
    }
    // Creates the loader without writing its file, so loading it fails unless the test writes
    // name.bin first. file() uses it too, after writing the file.
    std::shared_ptr<FileLoader> missing(const std::string& name, std::int64_t estimate = 10) {
        return queue.createLoader(LoaderKind::Binary, name, name + ".bin", estimate);
    }
    // Options given as {1, true} set maxConnections and skipFailed, in that order. Children are
    // appended in the order listed, which is also the order in which they start.
    std::shared_ptr<LoaderGroup> group(const std::string& name,
                                       std::vector<std::shared_ptr<platform::Loader>> children,
                                       GroupOptions options = {}) {
        auto made = queue.createGroup(name, options);
        for (const auto& child : children) {
            made->append(child);
        }
        return made;
    }
    void pollTimes(int rounds) {
        for (int i = 0; i < rounds; ++i) {
            queue.poll();
        }
    }

    // The queue is built from this folder's path, so the folder must be declared first.
    testsupport::TempFolder folder;
    platform::LoaderQueue queue{nullptr, LocalFiles(folder.path())};
};

} // namespace

TEST_F(LoaderGroupTest, OneConnectionLoadsTheChildrenInOrderWithTheirShareOfProgress) {
    const auto g = group("commongroup", {file("a", 100), file("b", 300), file("c", 600)}, {1, true});
    LoaderEvents events(*g);

    g->load();
    EXPECT_EQ(statuses(*g), "LRR");
    queue.poll();
    EXPECT_EQ(statuses(*g), "CLR");
    queue.poll();
    EXPECT_EQ(statuses(*g), "CCL");
    queue.poll();
    EXPECT_EQ(statuses(*g), "CCC");
    EXPECT_EQ(g->status(), LoaderStatus::Completed);
    EXPECT_EQ(events.lines(), (Lines{"progress 0.1", "child a", "progress 0.4", "child b", "progress 1",
                                     "child c", "complete"}));
}

// The next child is on its way while a completed one is reported; what is reported, and in which
// order, stays as without the option, and the group completes after its last child's report.
TEST_F(LoaderGroupTest, StartingTheNextEarlyKeepsTheReportsAndTheirOrder) {
    for (const bool early : {false, true}) {
        SCOPED_TRACE(early ? "next started early" : "next started after the report");
        const auto g = group(early ? "early" : "late", {file("a", 100), file("b", 300), file("c", 600)},
                             {.maxConnections = 1, .skipFailed = false, .startsNextEarly = early});
        LoaderEvents events(*g);
        Lines seenByListeners;
        g->onChildComplete().add([&](const std::shared_ptr<FileLoader>& item) {
            // The statuses are taken inside the listener, the one moment at which the two modes
            // differ. When a is reported, b is already L with the early start and still R without
            // it.
            seenByListeners.push_back(item->name() + " " + statuses(*g));
        });
        g->load();
        pollTimes(3);
        EXPECT_EQ(g->status(), LoaderStatus::Completed);
        EXPECT_EQ(events.lines(), (Lines{"progress 0.1", "child a", "progress 0.4", "child b", "progress 1",
                                         "child c", "complete"}));
        EXPECT_EQ(seenByListeners,
                  early ? (Lines{"a CLR", "b CCL", "c CCC"}) : (Lines{"a CRR", "b CCR", "c CCC"}));
    }
}

// As the launcher's update does with a file that fails its check: the listener pauses the group
// and drops the file; the child started early stops, and load() resumes with the dropped file.
TEST_F(LoaderGroupTest, AListenerThatPausesTheGroupStopsTheChildStartedEarly) {
    const auto g = group("update", {file("a"), file("b"), file("c")},
                         {.maxConnections = 1, .skipFailed = false, .startsNextEarly = true});
    Lines reported;
    bool rejectOnce = true;
    g->onChildComplete().add([&](const std::shared_ptr<FileLoader>& item) {
        reported.push_back(item->name());
        // The exchange returns the old value and stores false, so b is rejected just once. The
        // name is tested first, so the report of a does not use up the flag.
        if (item->name() == "b" && std::exchange(rejectOnce, false)) {
            g->pause();
            item->unload();
        }
    });
    g->load();
    pollTimes(4);
    // The second poll completes b while c is already on its way. Pausing turns c to P, unloading
    // turns b back to R, and the two remaining polls change nothing.
    EXPECT_EQ(statuses(*g), "CRP");
    EXPECT_EQ(g->status(), LoaderStatus::Paused);
    EXPECT_EQ(queue.content("c"), nullptr);
    EXPECT_EQ(reported, (Lines{"a", "b"}));

    g->load();
    // The dropped b gets the single connection because it comes first in the group; c stays paused
    // until b has arrived.
    EXPECT_EQ(statuses(*g), "CLP");
    pollTimes(2);
    EXPECT_EQ(g->status(), LoaderStatus::Completed);
    EXPECT_EQ(reported, (Lines{"a", "b", "b", "c"}));
}

TEST_F(LoaderGroupTest, StartsAsManyChildrenAsItsConnectionsAllow) {
    const auto g = group("g", {file("a"), file("b"), file("c"), file("d"), file("e")}, {2, true});
    g->load();
    EXPECT_EQ(statuses(*g), "LLRRR");
    queue.poll();
    // One poll delivers both a and b, and each frees a connection, so c and d start. They do not
    // finish in the poll that started them.
    EXPECT_EQ(statuses(*g), "CCLLR");
    // Raising the limit takes effect at once: e starts inside this call, without waiting for a
    // poll.
    g->setMaxConnections(3);
    EXPECT_EQ(statuses(*g), "CCLLL");
    pollTimes(2);
    EXPECT_EQ(g->status(), LoaderStatus::Completed);
}

// A listener added after load() but before the next poll therefore still hears of the file. Groups
// with nothing left to fetch are different: they complete inside load(), as later tests show.
TEST_F(LoaderGroupTest, ResultsArriveFromPollNeverFromLoad) {
    const auto a = file("a", 4);
    const auto g = group("g", {a});
    LoaderEvents events(*g);
    g->load();
    EXPECT_TRUE(events.lines().empty());
    EXPECT_EQ(queue.content("a"), nullptr);
    queue.poll();
    ASSERT_NE(queue.content("a"), nullptr);
    EXPECT_EQ(*queue.content("a"), std::vector<std::uint8_t>(4, 'x'));
}

TEST_F(LoaderGroupTest, ASkippedFailureIsReportedAndTheGroupStillCompletes) {
    testsupport::LogCapture log;
    // The failed b still counts with its estimated 300 bytes, so progress goes from 0.1 to 0.4.
    // Without that, a skipping group could not reach 1.
    const auto g = group("g", {file("a", 100), missing("b", 300), file("c", 600)}, {1, true});
    LoaderEvents events(*g);
    std::string message;
    g->onChildFail().add([&](const platform::LoadFailure& failure) { message = failure.message; });

    g->load();
    pollTimes(3);
    EXPECT_EQ(statuses(*g), "CFC");
    EXPECT_EQ(g->status(), LoaderStatus::Completed);
    EXPECT_EQ(events.lines(), (Lines{"progress 0.1", "child a", "child-fail b", "progress 0.4", "progress 1",
                                     "child c", "complete"}));
    EXPECT_NE(message.find("b.bin"), std::string::npos) << message;
    EXPECT_TRUE(log.contains(platform::LogLevel::Warning, "loader b failed"));
}

TEST_F(LoaderGroupTest, WithoutSkippingAFailedFileFailsTheGroupAndStopsTheOthers) {
    const auto g = group("update", {file("a"), missing("b"), file("c"), file("d")}, {3, false});
    LoaderEvents events(*g);
    g->load();
    EXPECT_EQ(statuses(*g), "LLLR");
    queue.poll();
    // d had started when a completed, before b failed.
    EXPECT_EQ(statuses(*g), "CFPP");
    EXPECT_EQ(g->status(), LoaderStatus::Failed);
    EXPECT_EQ(events.count("child-fail b"), 1u);
    // The group's own failure names the file that caused it, not the group.
    EXPECT_EQ(events.count("fail b"), 1u);
    EXPECT_EQ(events.count("complete"), 0u);
    // The files stopped by the failure stay paused: polling alone does not resume them.
    pollTimes(2);
    EXPECT_EQ(statuses(*g), "CFPP");
}

TEST_F(LoaderGroupTest, LoadingAgainAfterAFailureStartsAtTheFailedFileAndKeepsWhatCompleted) {
    const auto a = file("a");
    const auto g = group("update", {a, missing("b"), file("c")}, {1, false});
    int completionsOfA = 0;
    // Counts on the loader itself, so a second fetch of a would show even if the group kept quiet
    // about it.
    a->onComplete().add([&] { ++completionsOfA; });
    g->load();
    pollTimes(3);
    // The failure comes with the second poll and the third finds nothing to do, since c must not
    // start after b has failed.
    ASSERT_EQ(statuses(*g), "CFR");

    // Creating the file makes the same loader succeed on the second try. It holds 8 bytes against
    // an estimate of 10, which must not matter.
    folder.write("b.bin", "now here");
    g->load();
    EXPECT_EQ(statuses(*g), "CLR");
    pollTimes(2);
    EXPECT_EQ(g->status(), LoaderStatus::Completed);
    EXPECT_EQ(completionsOfA, 1);
    EXPECT_EQ(*queue.content("b"), std::vector<std::uint8_t>({'n', 'o', 'w', ' ', 'h', 'e', 'r', 'e'}));
}

TEST_F(LoaderGroupTest, PauseStopsTheGroupAndLoadGoesOnFromTheFirstUnfinishedFile) {
    const auto a = file("a");
    const auto g = group("update", {a, file("b"), file("c")}, {1, false});
    LoaderEvents events(*g);
    // Added for one call only, so the group pauses after a; a lasting handler would pause it again
    // after b and c.
    g->onChildComplete().addOnce([&](const auto&) { g->pause(); });

    g->load();
    queue.poll();
    EXPECT_EQ(g->status(), LoaderStatus::Paused);
    // b is still R and not P, because without the early start the pause comes before the next
    // child is started.
    EXPECT_EQ(statuses(*g), "CRR");
    pollTimes(2);
    EXPECT_EQ(statuses(*g), "CRR");

    g->load();
    EXPECT_EQ(statuses(*g), "CLR");
    g->pause();
    // This time b was already loading when the group paused, so it becomes P, and the poll that
    // follows must not deliver it.
    EXPECT_EQ(statuses(*g), "CPR");
    queue.poll();
    EXPECT_EQ(statuses(*g), "CPR");

    g->load();
    pollTimes(2);
    EXPECT_EQ(g->status(), LoaderStatus::Completed);
    EXPECT_EQ(events.count("child a"), 1u);
    EXPECT_EQ(events.count("child b"), 1u);
    EXPECT_EQ(events.count("child c"), 1u);
    EXPECT_EQ(events.count("complete"), 1u);
}

TEST_F(LoaderGroupTest, AFileDroppedInItsCompletionHandlerIsFetchedFirstOnRestart) {
    // The downloader's check: a file of the wrong size is dropped, the queue paused, and the
    // restart fetches that file again before the rest.
    const auto b = file("b");
    const auto g = group("update", {file("a"), b, file("c")}, {1, false});
    LoaderEvents events(*g);
    bool dropped = false;
    g->onChildComplete().add([&](const std::shared_ptr<FileLoader>& item) {
        if (item == b && !dropped) {
            dropped = true;
            // Here the file is dropped while the group is still running, and the pause follows.
            // That leaves b as P, whereas the earlier listener that pauses first leaves it as R.
            // Both orders must lead to the same restart.
            item->unload();
            g->pause();
        }
    });
    g->load();
    pollTimes(3);
    EXPECT_EQ(statuses(*g), "CPR");
    EXPECT_EQ(g->status(), LoaderStatus::Paused);
    EXPECT_EQ(queue.content("b"), nullptr);

    g->load();
    EXPECT_EQ(statuses(*g), "CLR");
    pollTimes(2);
    EXPECT_EQ(g->status(), LoaderStatus::Completed);
    // b is reported for the dropped load and again for the repeated one, while c is fetched and
    // reported once.
    EXPECT_EQ(events.count("child b"), 2u);
    EXPECT_EQ(events.count("child c"), 1u);
}

TEST_F(LoaderGroupTest, NestedGroupsReportTheirFilesAndTakeOneConnection) {
    // The inner group occupies the single connection of the outer one but applies its own limit of
    // 2 inside it. That is why both city files load together while common2 has to wait.
    const auto city = group("citygroup", {file("city1"), file("city2")}, {2, true});
    const auto common = group("commongroup", {file("common1"), city, file("common2")}, {1, true});
    LoaderEvents events(*common);

    common->load();
    EXPECT_EQ(statuses(*common), "LRR");
    queue.poll();
    EXPECT_EQ(statuses(*common), "CLR");
    EXPECT_EQ(statuses(*city), "LL");
    queue.poll();
    EXPECT_EQ(city->status(), LoaderStatus::Completed);
    EXPECT_EQ(statuses(*common), "CCL");
    queue.poll();
    EXPECT_EQ(common->status(), LoaderStatus::Completed);
    const Lines children{"child common1", "child city1", "child city2", "child common2"};
    Lines seen;
    for (const auto& line : events.lines()) {
        // Leaves out the progress lines, which this test does not pin down. The remaining list
        // holds files only: citygroup itself gets no child line.
        if (line.starts_with("child")) {
            seen.push_back(line);
        }
    }
    EXPECT_EQ(seen, children);
    EXPECT_EQ(events.lines().back(), "complete");
    EXPECT_EQ(events.count("complete"), 1u);
}

TEST_F(LoaderGroupTest, AFailureInsideANestedGroupFailsEveryNonSkippingGroupAboveWithTheSameFile) {
    // bg01 arrives with the first poll and vexar3 fails with the second. That fails the map group
    // and, through it, the fight group, so the file called after is not started.
    const auto map = group("mapgroup", {file("bg01"), missing("vexar3")}, {1, false});
    const auto fight = group("fightgroup", {map, file("after")}, {1, false});
    LoaderEvents events(*fight);
    fight->load();
    pollTimes(3);
    EXPECT_EQ(map->status(), LoaderStatus::Failed);
    EXPECT_EQ(fight->status(), LoaderStatus::Failed);
    EXPECT_EQ(statuses(*fight), "FR");
    EXPECT_EQ(events.count("child-fail vexar3"), 1u);
    EXPECT_EQ(events.count("fail vexar3"), 1u);
}

TEST_F(LoaderGroupTest, AFileLoadedOnItsOwnIsStillReportedByItsGroups) {
    const auto icon = file("Item1001");
    const auto icons = group("icongroup", {icon});
    const auto other = group("other", {icon});
    LoaderEvents iconEvents(*icons);
    LoaderEvents otherEvents(*other);
    icon->load();
    queue.poll();
    EXPECT_EQ(iconEvents.count("child Item1001"), 1u);
    EXPECT_EQ(otherEvents.count("child Item1001"), 1u);
    // The completion of its only file is passed on, but a group that was not told to load stays
    // Ready. Its load() then finds nothing to fetch and completes without a poll.
    EXPECT_EQ(icons->status(), LoaderStatus::Ready);
    icons->load();
    EXPECT_EQ(icons->status(), LoaderStatus::Completed);
    EXPECT_EQ(iconEvents.count("complete"), 1u);
}

TEST_F(LoaderGroupTest, ACompletedGroupCompletesAgainAtOnceAndLoadsOnlyWhatIsAddedLater) {
    const auto g = group("g", {file("a")});
    g->load();
    queue.poll();
    ASSERT_EQ(g->status(), LoaderStatus::Completed);
    LoaderEvents events(*g);
    g->load();
    // No child or progress line is repeated; only the completion is announced again, and that
    // happens inside load().
    EXPECT_EQ(events.lines(), (Lines{"complete"}));

    events.clear();
    g->append(file("b"));
    // Adding an unloaded file takes back the Completed status, so the next load() has work to do
    // and fetches b alone.
    EXPECT_EQ(g->status(), LoaderStatus::Ready);
    g->load();
    EXPECT_EQ(statuses(*g), "CL");
    queue.poll();
    EXPECT_EQ(g->status(), LoaderStatus::Completed);
    EXPECT_EQ(events.count("child a"), 0u);
    EXPECT_EQ(events.count("child b"), 1u);
}

TEST_F(LoaderGroupTest, AnEmptyGroupCompletesAtOnce) {
    const auto g = group("empty", {});
    LoaderEvents events(*g);
    g->load();
    EXPECT_EQ(g->status(), LoaderStatus::Completed);
    // With no children there are no bytes to divide by, and the progress is reported as 1. Both
    // events come from load() itself.
    EXPECT_EQ(events.lines(), (Lines{"progress 1", "complete"}));
}

TEST_F(LoaderGroupTest, UnloadDropsEveryContentWithOneUnloadEachAndTheGroupLoadsAgain) {
    const auto a = file("a");
    const auto b = file("b");
    const auto g = group("vipgroup", {a, b});
    g->load();
    // One poll finishes both files, so this test relies on the default options allowing at least
    // two connections.
    queue.poll();
    ASSERT_EQ(g->status(), LoaderStatus::Completed);
    LoaderEvents aEvents(*a);
    LoaderEvents bEvents(*b);

    g->unload();
    EXPECT_EQ(aEvents.count("unload"), 1u);
    EXPECT_EQ(bEvents.count("unload"), 1u);
    EXPECT_EQ(g->status(), LoaderStatus::Ready);
    EXPECT_EQ(statuses(*g), "RR");
    EXPECT_EQ(queue.content("a"), nullptr);
    EXPECT_EQ(g->progress(), 0.0);
    // The files are already unloaded, so a second unload must not raise the event again.
    g->unload();
    EXPECT_EQ(aEvents.count("unload"), 1u);

    g->load();
    queue.poll();
    EXPECT_EQ(g->status(), LoaderStatus::Completed);
    EXPECT_NE(queue.content("a"), nullptr);
}

TEST_F(LoaderGroupTest, UnloadingOneFileOfACompletedGroupMakesTheGroupLoadItAgain) {
    const auto a = file("a");
    const auto parent = group("parent", {});
    const auto g = group("g", {a, file("b")});
    parent->append(g);
    parent->load();
    queue.poll();
    ASSERT_EQ(parent->status(), LoaderStatus::Completed);
    // The change travels upwards through both levels: g loses its Completed status and so does
    // parent. Without that, loading the parent would complete at once and leave a missing.
    a->unload();
    EXPECT_EQ(g->status(), LoaderStatus::Ready);
    EXPECT_EQ(parent->status(), LoaderStatus::Ready);
    parent->load();
    // Loading the parent restarts g, which fetches a again and keeps the b it already has.
    EXPECT_EQ(statuses(*g), "LC");
    queue.poll();
    EXPECT_EQ(parent->status(), LoaderStatus::Completed);
}

TEST_F(LoaderGroupTest, DisposeTakesTheGroupWithItsContentOutOfTheQueue) {
    testsupport::LogCapture log;
    const auto shared = file("mapcomm1");
    const auto common = group("mapcommgroup", {shared});
    const auto fight = group("fightgroup", {common, file("bg01")});
    fight->load();
    pollTimes(2);
    ASSERT_EQ(fight->status(), LoaderStatus::Completed);
    LoaderEvents sharedEvents(*shared);

    // Disposal goes down through the nested group to its files and frees their names in the queue,
    // so lookups by name return null afterwards.
    fight->dispose();
    EXPECT_EQ(fight->status(), LoaderStatus::Disposed);
    EXPECT_EQ(common->status(), LoaderStatus::Disposed);
    EXPECT_EQ(shared->status(), LoaderStatus::Disposed);
    EXPECT_EQ(sharedEvents.count("unload"), 1u);
    EXPECT_TRUE(fight->children().empty());
    EXPECT_EQ(queue.group("fightgroup"), nullptr);
    EXPECT_EQ(queue.loader("mapcomm1"), nullptr);
    EXPECT_EQ(queue.loader("bg01"), nullptr);

    // Disposal is final: load() on a disposed group or file logs a warning and leaves the status
    // alone, and a disposed loader cannot be appended again.
    fight->load();
    shared->load();
    EXPECT_EQ(fight->status(), LoaderStatus::Disposed);
    EXPECT_TRUE(log.contains(platform::LogLevel::Warning, "disposed"));
    EXPECT_FALSE(queue.root().append(shared));
}

TEST_F(LoaderGroupTest, DisposingAFileWhileItsGroupLoadsLetsTheGroupComplete) {
    const auto b = file("b");
    const auto g = group("g", {file("a"), b}, {2, true});
    g->load();
    // The disposed file leaves the group's list while its load is outstanding. The group must then
    // wait for a alone, or it would never complete.
    b->dispose();
    EXPECT_EQ(g->children().size(), 1u);
    queue.poll();
    EXPECT_EQ(g->status(), LoaderStatus::Completed);
    EXPECT_EQ(b->status(), LoaderStatus::Disposed);
}

TEST_F(LoaderGroupTest, RefusesToContainItself) {
    testsupport::LogCapture log;
    const auto outer = group("outer", {});
    const auto inner = LoaderGroup::create("inner");
    ASSERT_TRUE(outer->append(inner));
    // The inner group is already a child, so adding it twice is refused and the list keeps its
    // single entry.
    EXPECT_FALSE(outer->append(inner));
    EXPECT_FALSE(outer->append(outer));
    // This would close a loop, since outer already contains inner, so the check has to look
    // further than the group's direct identity.
    EXPECT_FALSE(inner->append(outer));
    EXPECT_FALSE(inner->append(nullptr));
    // Four appends are refused above, but only three of the refusals are logged as errors.
    EXPECT_EQ(log.count(platform::LogLevel::Error), 3u);
    EXPECT_TRUE(log.contains(platform::LogLevel::Error, "contain itself"));
    EXPECT_EQ(outer->children().size(), 1u);
    EXPECT_TRUE(inner->children().empty());
}

TEST_F(LoaderGroupTest, RemovingAChildLeavesItLoadedAndOutOfTheGroup) {
    const auto a = file("a");
    const auto g = group("g", {a, file("b")});
    g->load();
    queue.poll();
    // Unlike disposal, removal only cuts the link between the two: the file keeps its content, and
    // a second removal returns false.
    EXPECT_TRUE(g->remove(*a));
    EXPECT_FALSE(g->remove(*a));
    EXPECT_EQ(a->status(), LoaderStatus::Completed);
    EXPECT_TRUE(a->parents().empty());
    EXPECT_EQ(g->child("a"), nullptr);
    EXPECT_NE(g->child("b"), nullptr);
}

TEST_F(LoaderGroupTest, AGroupDisposedAndDroppedInsideItsOwnHandlerStopsCleanly) {
    // Created directly and not through the queue, so the test's own pointer is the one the handler
    // below gives up.
    auto icons = LoaderGroup::create("icongroup", {3, true});
    const auto first = file("Item1");
    const auto second = file("Item2");
    const auto third = file("Item3");
    for (const auto& icon : {first, second, third}) {
        icons->append(icon);
    }
    int handled = 0;
    icons->onChildComplete().add([&](const std::shared_ptr<FileLoader>&) {
        ++handled;
        icons->dispose();
        // Releases the group while it is still calling this very handler, so the group must keep
        // itself alive until its reporting ends. The pointer is captured by reference, which makes
        // dispose() possible only before the reset.
        icons.reset();
    });
    icons->load();
    pollTimes(2);
    // All three files were loading at once, but the first report disposes of the other two, so
    // their results must not reach the handler.
    EXPECT_EQ(handled, 1);
    EXPECT_EQ(first->status(), LoaderStatus::Disposed);
    EXPECT_EQ(second->status(), LoaderStatus::Disposed);
    EXPECT_EQ(third->status(), LoaderStatus::Disposed);
    EXPECT_TRUE(second->parents().empty());
}
