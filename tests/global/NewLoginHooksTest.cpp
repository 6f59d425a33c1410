/*
 * Checks a process-wide register of named hooks, reached through static calls, which holds two
 * kinds: plain hooks added under an owner's name, and hooks held by an object that takes them away
 * when it goes. The hooks mostly append a name to the fixture's vector, so its contents after
 * runAll() show which hooks ran and in what order. The register outlives a single test, so the
 * fixture removes the plain names afterwards, while held hooks leave with their holders.
 */
#include "global/NewLoginHooks.h"

#include "support/LogCapture.h"

#include <gtest/gtest.h>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

using vexar::NewLoginHooks;
using Turn = vexar::NewLoginHooks::Turn;

namespace {

class NewLoginHooksTest : public ::testing::Test {
protected:
    ~NewLoginHooksTest() override {
        // A test may have used just some of these names, which is fine because remove() returns
        // false for a name that is not registered.
        for (const char* owner : {"first", "second", "third", "late"}) {
            NewLoginHooks::remove(owner);
        }
    }

    // Hooks write here through a captured `this` or reference, so none of them may stay registered
    // after the test object is gone.
    std::vector<std::string> ran;
};

// The way a class registers its own accumulator: on first use, from the static's initialiser.
std::vector<int>& collectedParts() {
    static std::vector<int> collected;
    // A function's statics are initialised once, in order, so the hook is added on the first call
    // and `collected` exists by then. The lambda needs no capture because `collected` has static
    // storage.
    [[maybe_unused]] static const bool hooked = NewLoginHooks::add("third", [] { collected.clear(); });
    return collected;
}

TEST_F(NewLoginHooksTest, RunsEveryHookInTheOrderOwnersFirstRegistered) {
    NewLoginHooks::add("first", [this] { ran.push_back("first"); });
    NewLoginHooks::add("second", [this] { ran.push_back("second"); });
    // Adding under a known owner replaces its hook but keeps its place: "first again" still runs
    // before "second", and the older "first" hook no longer runs.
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
        // "second" still runs in the current run although it is removed here, and "late" waits for
        // the next one.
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

// An object of a class that forgets its state at a new login, as a model does.
struct Holder {
    // The hook has its own copy of the name but refers to the caller's vector, so that vector must
    // outlive the Holder.
    Holder(Turn turn, const std::string& name, std::vector<std::string>& ran)
        : held(NewLoginHooks::hold(turn, name, [name, &ran] { ran.push_back(name); })) {}

    // Destroying this member takes the hook off the register.
    NewLoginHooks::Held held;
};

TEST_F(NewLoginHooksTest, HooksRunTurnByTurnWhateverOrderTheyRegisteredIn) {
    // Registered first but run last: a plain hook follows the turns used here. The two Mail
    // holders share a turn and keep the order in which they registered.
    NewLoginHooks::add("first", [this] { ran.push_back("list"); });
    const Holder mail(Turn::Mail, "mail", ran);
    const Holder player(Turn::Player, "player", ran);
    const Holder secondMail(Turn::Mail, "second mail", ran);
    const Holder campaign(Turn::Campaign, "campaign", ran);

    NewLoginHooks::runAll();

    EXPECT_EQ(ran, (std::vector<std::string>{"player", "campaign", "mail", "second mail", "list"}));
}

TEST_F(NewLoginHooksTest, AHeldHookRunsWhileItsHolderLivesAndEachHolderOfAClassHasItsOwn) {
    // Counts are compared with a starting value because the register belongs to the process and
    // may already have entries.
    const std::size_t before = NewLoginHooks::count();
    auto first = std::make_unique<Holder>(Turn::Account, "model", ran);
    const Holder second(Turn::Account, "model", ran);
    EXPECT_EQ(NewLoginHooks::count(), before + 2);
    EXPECT_FALSE(NewLoginHooks::remove("model")) << "a held hook goes only with its holder";

    NewLoginHooks::runAll();
    EXPECT_EQ(ran, (std::vector<std::string>{"model", "model"}));

    first.reset();
    ran.clear();
    NewLoginHooks::runAll();
    EXPECT_EQ(ran, (std::vector<std::string>{"model"}));
    EXPECT_EQ(NewLoginHooks::count(), before + 1);
}

TEST_F(NewLoginHooksTest, AHolderThatGoesDuringARunIsNotCalledAfterwards) {
    // Its turn comes after Guild's, so it is still waiting when "dropping" destroys it. Unlike a
    // plain hook taken off with remove() during a run, it is then skipped at once, as its object
    // no longer exists.
    auto later = std::make_unique<Holder>(Turn::Account, "later", ran);
    const Holder earlier(Turn::Player, "earlier", ran);
    const auto dropping = NewLoginHooks::hold(Turn::Guild, "dropping", [&] {
        ran.push_back("dropping");
        later.reset();
    });

    NewLoginHooks::runAll();

    EXPECT_EQ(ran, (std::vector<std::string>{"earlier", "dropping"}));
}

} // namespace
