// The timers of one connection's timed pushes, on a clock moved by hand.
#include "sandbox/PushSchedule.h"

#include <gtest/gtest.h>

namespace {

using vexar::sandbox::PushSchedule;
using vexar::sandbox::ScriptedReplies;

// Polls a PushSchedule at chosen times and compares what it hands out with what should have gone
// out. The times are plain numbers passed into start and takeDue, so no test waits for real time.
// push builds a TimedPush around a key, and dueAt turns the schedule's answers into "key@time"
// strings that the tests compare. Because takeDue changes the schedule, each list of polls has to
// run forward in time.
ScriptedReplies::TimedPush push(const std::string& key, std::optional<std::int64_t> afterMs,
                                std::optional<std::int64_t> everyMs) {
    ScriptedReplies::TimedPush made;
    made.key = key;
    made.entry.keyword = "push";
    made.entry.afterMs = afterMs;
    made.entry.everyMs = everyMs;
    return made;
}

// The keys of the pushes due at each of the times, in order.
std::vector<std::string> dueAt(PushSchedule& schedule, const std::vector<std::int64_t>& times) {
    std::vector<std::string> sent;
    for (const auto now : times) {
        for (const auto& due : schedule.takeDue(now)) {
            sent.push_back(due->key + "@" + std::to_string(now));
        }
    }
    return sent;
}

TEST(PushSchedule, SendsEachPushAtItsTime) {
    struct Case {
        std::string name;
        std::optional<std::int64_t> afterMs;
        std::optional<std::int64_t> everyMs;
        std::vector<std::int64_t> polls;
        std::vector<std::string> sent;
    };
    // Each push is started at 1000.
    const std::vector<Case> cases = {
        {"once", 500, std::nullopt, {1000, 1499, 1500, 1501, 9000}, {"once@1500"}},
        {"at once", 0, std::nullopt, {1000, 1001}, {"at once@1000"}},
        {"tick", std::nullopt, 100, {1099, 1100, 1150, 1200, 1300}, {"tick@1100", "tick@1200", "tick@1300"}},
        {"late start",
         50,
         100,
         {1049, 1050, 1100, 1150, 1250},
         {"late start@1050", "late start@1150", "late start@1250"}},
        // A jump over several periods sends once, and the beat stays on 1100, 1200, ...
        {"jump", std::nullopt, 100, {1450, 1499, 1500, 1600}, {"jump@1450", "jump@1500", "jump@1600"}},
        {"late poll", std::nullopt, 100, {1130, 1200}, {"late poll@1130", "late poll@1200"}},
    };
    for (const auto& c : cases) {
        PushSchedule schedule;
        // The case name doubles as the push's key. The first beat is 1000 plus "after" if given,
        // else plus "every": "late start" goes out at 1050, then at 1150.
        schedule.start(push(c.name, c.afterMs, c.everyMs), 1000);
        EXPECT_EQ(dueAt(schedule, c.polls), c.sent) << c.name;
        // A push sent once leaves the schedule, while a repeating one stays in it.
        EXPECT_EQ(schedule.size(), c.everyMs ? 1u : 0u) << c.name;
    }
}

TEST(PushSchedule, PushesDueTogetherGoOutEarliestFirstThenInTheOrderStarted) {
    PushSchedule schedule;
    schedule.start(push("b", 200, std::nullopt), 0);
    schedule.start(push("a", 100, std::nullopt), 0);
    schedule.start(push("c", 200, std::nullopt), 0);

    // All three are overdue at 500. "a" was due at 100 and comes first; "b" and "c" tie at 200 and
    // keep their starting order.
    EXPECT_EQ(dueAt(schedule, {500}), (std::vector<std::string>{"a@500", "b@500", "c@500"}));
}

TEST(PushSchedule, StartingAPushAgainRestartsItsTimerInsteadOfAddingOne) {
    PushSchedule schedule;
    schedule.start(push("tick", std::nullopt, 100), 0);
    schedule.start(push("other", std::nullopt, 100), 0);
    // The key identifies the push, so this moves the due time of "tick" from 100 to 150, leaving
    // "other" alone at 100.
    schedule.start(push("tick", std::nullopt, 100), 50);

    EXPECT_EQ(schedule.size(), 2u);
    EXPECT_EQ(schedule.nextDueMs(), 100);
    EXPECT_EQ(dueAt(schedule, {100, 150}), (std::vector<std::string>{"other@100", "tick@150"}));
}

TEST(PushSchedule, AClearedScheduleSendsNothingMore) {
    PushSchedule schedule;
    // An empty schedule has no due time at all, which is different from being due at 0.
    EXPECT_EQ(schedule.nextDueMs(), std::nullopt);
    schedule.start(push("tick", std::nullopt, 100), 0);
    schedule.start(push("once", 30, std::nullopt), 0);
    EXPECT_EQ(schedule.nextDueMs(), 30);

    schedule.clear();
    EXPECT_EQ(schedule.nextDueMs(), std::nullopt);
    EXPECT_TRUE(dueAt(schedule, {100, 10000}).empty());
}

} // namespace
