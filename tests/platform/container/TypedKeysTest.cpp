// Events raised and read through typed keys: the data arrives as the key's type, an event that
// lacks it is reported instead of handled, and a command bound to a key gets the data itself.
#include "ContainerFixture.h"

#include "platform/container/CommandBinding.h"
#include "platform/container/TypedCommand.h"
#include "platform/container/Wiring.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>

#include <string>

using platform::BeanAddition;
using platform::CommandBinding;
using platform::Event;
using platform::EventKey;
using platform::LogLevel;
using platform::NoData;

namespace containertest::typedkeys {

// Some tests below dispatch these same names as plain strings. That is how they raise an event
// which reaches a key's listeners but carries data of another type, or none.
constexpr EventKey<std::string> SHOW_GUILD{"SHOW_GUILD"};
constexpr EventKey<int> UPDATE_LEVEL{"UPDATE_LEVEL"};
constexpr EventKey<NoData> REMOVE_GUILD{"REMOVE_GUILD"};

// Receives the string itself instead of the event, so it has no way to run when the data is
// missing or of another type.
class ShowGuildCMD : public platform::TypedCommand<std::string> {
public:
    void execute(const std::string& guild) override { note("ShowGuildCMD " + guild); }
};

// With NoData there is nothing to pass on, and execute takes no argument.
class RemoveGuildCMD : public platform::TypedCommand<NoData> {
public:
    void execute() override { note("RemoveGuildCMD"); }
};

class LevelWatcher : public platform::Bean {
public:
    void wire(platform::Wiring& wiring) override {
        // The key fixes the handler's parameter: an int key hands over a const int&, while the
        // NoData key below takes a handler without parameters.
        wiring.on(UPDATE_LEVEL, [](const int& level) { note("level " + std::to_string(level)); });
        wiring.on(REMOVE_GUILD, [] { note("removed"); });
    }
};

TEST(EventKeyTest, AnEventReadsItsDataOnlyThroughItsOwnKey) {
    platform::EventDispatcher dispatcher;
    // Both start values are the opposite of what is expected, so the test also fails if the
    // listener does not run. The value -1 would mean that the key found no data.
    int level = 0;
    bool readAsAnother = true;
    auto connection = dispatcher.addEventListener(UPDATE_LEVEL, [&](const Event& event) {
        const int* data = event.as(UPDATE_LEVEL);
        level = data ? *data : -1;
        readAsAnother = event.as(SHOW_GUILD) != nullptr;
    });
    dispatcher.dispatch(UPDATE_LEVEL, 12);
    EXPECT_EQ(level, 12);
    EXPECT_FALSE(readAsAnother);
}

TEST(EventKeyTest, KeysCompareByTheirNames) {
    constexpr EventKey<int> again{"UPDATE_LEVEL"};
    // Checked while compiling: a mismatch here stops the build instead of failing a test run. The
    // two keys are separate objects that share a name.
    static_assert(again == UPDATE_LEVEL);
    static_assert(!(EventKey<int>{"OTHER"} == UPDATE_LEVEL));
}

class TypedKeysContainerTest : public ContainerTest {};

TEST_F(TypedKeysContainerTest, ABoundCommandGetsTheDataOfItsKey) {
    auto& made = create({BeanAddition::binding(CommandBinding::of<ShowGuildCMD>(SHOW_GUILD)),
                         BeanAddition::binding(CommandBinding::of<RemoveGuildCMD>(REMOVE_GUILD))});
    made.dispatcher().dispatch(SHOW_GUILD, std::string("Iron Wolves"));
    made.dispatcher().dispatch(REMOVE_GUILD);
    EXPECT_EQ(journal(), (std::vector<std::string>{"ShowGuildCMD Iron Wolves", "RemoveGuildCMD"}));
}

TEST_F(TypedKeysContainerTest, AnEventWithoutTheDataIsReportedAndNotExecuted) {
    testsupport::LogCapture log;
    auto& made = create({BeanAddition::binding(CommandBinding::of<ShowGuildCMD>(SHOW_GUILD))});
    // The name matches the bound key, but the first event carries an int where a string is wanted
    // and the second carries nothing. Each is reported once, hence two errors and an empty
    // journal.
    made.dispatcher().dispatch("SHOW_GUILD", 7);
    made.dispatcher().dispatch("SHOW_GUILD");
    EXPECT_TRUE(journal().empty());
    EXPECT_EQ(log.count(LogLevel::Error), 2U);
    EXPECT_TRUE(log.contains(LogLevel::Error, "ShowGuildCMD"));
}

TEST_F(TypedKeysContainerTest, AWiredHandlerGetsTheDataOrIsSkippedWithAReport) {
    testsupport::LogCapture log;
    auto& made = create({BeanAddition::of(std::make_shared<LevelWatcher>())});
    made.dispatcher().dispatch(UPDATE_LEVEL, 30);
    // This carries the text "30" and not the number, so it is not converted: the journal keeps one
    // level entry, from the dispatch before. The handler for the other key still works afterwards.
    made.dispatcher().dispatch("UPDATE_LEVEL", std::string("30"));
    made.dispatcher().dispatch(REMOVE_GUILD);
    EXPECT_EQ(journal(), (std::vector<std::string>{"level 30", "removed"}));
    EXPECT_TRUE(log.contains(LogLevel::Error, "UPDATE_LEVEL"));
}

} // namespace containertest::typedkeys
