/*
 * Exercises the hooks run for a new login: their order, what a throwing one does to the rest, and
 * when changes made during a run count. Each test adds hooks under owner names and calls runAll,
 * and the hooks write into the fixture's list, which is compared with the expected order. The hook
 * list is shared and outlives a test, so the fixture's destructor takes the names off again.
 */
#include "commands/common/NewLoginHooks.h"

#include "support/LogCapture.h"

#include <gtest/gtest.h>
#include <stdexcept>
#include <string>
#include <vector>

using vexar::NewLoginHooks;

namespace {

class NewLoginHooksTest : public ::testing::Test {
protected:
    ~NewLoginHooksTest() override {
        for (const char* owner : {"first", "second", "third", "late"}) {
            NewLoginHooks::remove(owner);
        }
    }

    std::vector<std::string> ran;
};

// The way a class registers its own accumulator: on first use, from the static's initialiser.
std::vector<int>& collectedParts() {
    static std::vector<int> collected;
    [[maybe_unused]] static const bool hooked = NewLoginHooks::add("third", [] { collected.clear(); });
    return collected;
}

TEST_F(NewLoginHooksTest, RunsEveryHookInTheOrderOwnersFirstRegistered) {
    NewLoginHooks::add("first", [this] { ran.push_back("first"); });
    NewLoginHooks::add("second", [this] { ran.push_back("second"); });
    // A known name gets its new hook in the old place: "first again" still runs before "second",
    // and the hook that pushes "first" never runs.
    NewLoginHooks::add("first", [this] { ran.push_back("first again"); });
    collectedParts().assign({1, 2, 3});

    NewLoginHooks::runAll();

    EXPECT_EQ(ran, (std::vector<std::string>{"first again", "second"}));
    EXPECT_TRUE(collectedParts().empty());
    EXPECT_TRUE(NewLoginHooks::remove("second"));
    EXPECT_FALSE(NewLoginHooks::remove("second"));
    ran.clear();
    NewLoginHooks::runAll();
    EXPECT_EQ(ran, (std::vector<std::string>{"first again"}));
}

TEST_F(NewLoginHooksTest, AHookThatThrowsIsLoggedAndTheOthersStillRun) {
    testsupport::LogCapture log;
    NewLoginHooks::add("first", [] { throw std::runtime_error("broken list"); });
    NewLoginHooks::add("second", [this] { ran.push_back("second"); });

    NewLoginHooks::runAll();

    EXPECT_EQ(ran, (std::vector<std::string>{"second"}));
    EXPECT_TRUE(log.contains(platform::LogLevel::Error, "first threw: broken list"));
}

TEST_F(NewLoginHooksTest, HooksAddedOrRemovedDuringARunTakeEffectFromTheNextRun) {
    NewLoginHooks::add("first", [this] {
        ran.push_back("first");
        // The running pass keeps the hooks it started with, so "second" still runs once after its
        // removal and "late" waits for the next pass.
        NewLoginHooks::remove("second");
        NewLoginHooks::add("late", [this] { ran.push_back("late"); });
    });
    NewLoginHooks::add("second", [this] { ran.push_back("second"); });

    NewLoginHooks::runAll();
    EXPECT_EQ(ran, (std::vector<std::string>{"first", "second"}));
    ran.clear();
    NewLoginHooks::runAll();
    EXPECT_EQ(ran, (std::vector<std::string>{"first", "late"}));
}

} // namespace
