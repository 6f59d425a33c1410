/*
 * Checks commands bound to event names: an event makes the container create a command, inject it,
 * run it and drop it, unless the command asks to be held. Bound commands share events with the
 * handlers that beans wire, and the journal shows the order in which both ran. One-time bindings
 * are followed through re-entry, rebinding and a small start-up chain in which commands register
 * beans by raising further events. Failures inside a command are logged and do not reach the code
 * that raised the event.
 */
#include "ContainerFixture.h"

#include "platform/container/ContainerError.h"
#include "platform/container/Injector.h"
#include "platform/container/Wiring.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>

#include <stdexcept>

using platform::Bean;
using platform::BeanAddition;
using platform::Command;
using platform::Container;
using platform::ContainerError;
using platform::Event;
using platform::Injector;
using platform::Wiring;

namespace containertest::commands {

// The count lives in the shared model, so it adds up over runs while each command's own counter
// starts again.
class GuildModel : public Bean {
public:
    int opened = 0;
};

// Counts how many of its instances are alive, to show that each run gets its own.
class ShowGuildCMD : public Command {
public:
    ShowGuildCMD() { ++alive; }
    ~ShowGuildCMD() override { --alive; }

    void inject(Injector& injector) override { injector.inject(m_model); }
    void execute(const Event& event) override {
        // Null when the event carries no int, which the note writes as "none".
        const int* data = event.dataAs<int>();
        // Written before the counter goes up, so a fresh instance notes 0; an instance used again
        // would note 1.
        note("ShowGuildCMD " + std::to_string(m_runs) + " data " + (data ? std::to_string(*data) : "none") +
             " alive " + std::to_string(alive));
        ++m_runs;
        ++m_model->opened;
    }

    static inline int alive = 0;

private:
    int m_runs = 0;
    std::shared_ptr<GuildModel> m_model;
};

class GuildEntryWndMediator : public Bean {
public:
    void wire(Wiring& wiring) override {
        wiring.on("SHOW_GUILD", [](const Event&) { note("GuildEntryWndMediator SHOW_GUILD"); });
    }
};

class CityWndMediator : public Bean {
public:
    void wire(Wiring& wiring) override {
        wiring.on("SHOW_GUILD", [](const Event&) { note("CityWndMediator SHOW_GUILD"); });
    }
};

class ThrowingCMD : public Command {
public:
    void execute(const Event&) override { throw std::logic_error("no window"); }
};

// A command that raises events: it takes the shared dispatcher.
class RaisingCommand : public Command {
public:
    void inject(Injector& injector) override { m_dispatcher = &injector.dispatcher(); }

protected:
    platform::EventDispatcher* m_dispatcher = nullptr;
};

// Raises its own event again while it runs.
class ReenteringCMD : public RaisingCommand {
public:
    void execute(const Event& event) override {
        note("ReenteringCMD");
        // Still inside the first run. Unless a one-time binding is removed before its command
        // executes, this call would start the command again without end.
        m_dispatcher->dispatch(event.type);
    }
};

// The start-up chain in small: the initialised notification adds the socket service and raises
// the registration events one after the other, each handled by a one-time registration command.
struct SocketService {};
class WordFilterConfig : public Bean {
public:
    void postConstruct() override { note("WordFilterConfig read"); }
};
class SelfModel : public Bean {
public:
    // This makes the order of registration matter: the filter table has to be in the container
    // before this model is added.
    void inject(Injector& injector) override { injector.inject(m_words); }
    void postConstruct() override { note("SelfModel ready"); }
    std::shared_ptr<WordFilterConfig> m_words;
};

class InitBeansCMD : public RaisingCommand {
public:
    void execute(const Event&) override {
        note("InitBeansCMD");
        platform::addBean(*m_dispatcher, std::make_shared<SocketService>());
        // Events are handled before dispatch returns, so the tables are in place when the next
        // line asks for the models. Swapping the two would leave SelfModel without its injection.
        m_dispatcher->dispatch("INIT_CONFIGS");
        m_dispatcher->dispatch("INIT_MODELS");
        note("InitBeansCMD done");
    }
};

template <typename T>
class RegisterCMD : public RaisingCommand {
public:
    // An exception from addBean passes through here, ends this command and is logged under the
    // event that started it.
    void execute(const Event&) override { platform::addBean(*m_dispatcher, std::make_shared<T>()); }
};
using RegConfigsCMD = RegisterCMD<WordFilterConfig>;
using RegModelsCMD = RegisterCMD<SelfModel>;

// Waits for "DONE" after its run, held by the container until the reply lets go of it.
class WaitingCMD : public Command, public std::enable_shared_from_this<WaitingCMD> {
public:
    WaitingCMD() { ++alive; }
    ~WaitingCMD() override { --alive; }

    void inject(Injector& injector) override {
        m_hold = injector.commandHold();
        m_dispatcher = &injector.dispatcher();
    }
    void execute(const Event&) override {
        // Without the hold the container would drop the command after execute, as it does with the
        // others. shared_from_this needs an object that is already owned by a shared pointer.
        m_hold.hold(shared_from_this());
        // The listener captures this, so it must not be called once the command is gone; the
        // connection is kept in the command itself.
        m_reply = m_dispatcher->addEventListener("DONE", [this](const Event&) { done(); });
    }

    static inline int alive = 0;

private:
    void done() {
        // The hold hands back its reference. Keeping it in a local keeps the object alive through
        // the lines below, which still use members; once done() returns, the command can go.
        const auto keepAlive = m_hold.release();
        m_reply.disconnect();
        note(std::string("WaitingCMD done; handed back: ") + (keepAlive.get() == this ? "yes" : "no") +
             ", held: " + (m_hold.holds() ? "yes" : "no"));
    }

    platform::CommandHold m_hold;
    platform::EventDispatcher* m_dispatcher = nullptr;
    platform::ScopedConnection m_reply;
};

class CommandsTest : public ContainerTest {
protected:
    void SetUp() override {
        ContainerTest::SetUp();
        // These counters are static and survive from one test to the next, so a count left over
        // from a failed test would distort the following ones.
        ShowGuildCMD::alive = 0;
        WaitingCMD::alive = 0;
    }
    Container& createWithGuild() {
        // The model is an initial bean, so it is there before the binding can create a command
        // that injects it.
        auto& c = create({BeanAddition::of(model)});
        c.addBean(BeanAddition::command<ShowGuildCMD>("SHOW_GUILD"));
        return c;
    }
    // The test framework builds a new fixture object for each test, so opened starts at 0 every
    // time.
    std::shared_ptr<GuildModel> model = std::make_shared<GuildModel>();
};

TEST_F(CommandsTest, EachEventRunsAFreshInjectedCommandThatIsThenDropped) {
    auto& c = createWithGuild();
    c.dispatcher().dispatch("SHOW_GUILD", 7);
    c.dispatcher().dispatch("SHOW_GUILD");

    // Two fresh instances: both note run 0, and "alive 1" the second time shows that the first was
    // gone before the second ran.
    EXPECT_EQ(journal(), (std::vector<std::string>{"ShowGuildCMD 0 data 7 alive 1", "ShowGuildCMD 0 data none alive 1"}));
    EXPECT_EQ(model->opened, 2);
    EXPECT_EQ(ShowGuildCMD::alive, 0);
}

TEST_F(CommandsTest, AWaitingCommandIsHeldUntilItLetsGoAndThenDropped) {
    auto& c = create({BeanAddition::command<WaitingCMD>("WAIT")});
    c.dispatcher().dispatch("WAIT");
    c.dispatcher().dispatch("WAIT");
    EXPECT_EQ(WaitingCMD::alive, 2) << "both wait after their runs";

    // One event reaches both waiting commands, and each releases only its own hold.
    c.dispatcher().dispatch("DONE");
    EXPECT_EQ(journal(), (std::vector<std::string>{"WaitingCMD done; handed back: yes, held: no",
                                                   "WaitingCMD done; handed back: yes, held: no"}));
    EXPECT_EQ(WaitingCMD::alive, 0);
}

TEST_F(CommandsTest, TheContainerGoingAwayTakesTheWaitingCommandsWithIt) {
    auto& c = create({BeanAddition::command<WaitingCMD>("WAIT")});
    c.dispatcher().dispatch("WAIT");
    ASSERT_EQ(WaitingCMD::alive, 1);

    // The reference c must not be used after this line.
    container.reset();
    EXPECT_EQ(WaitingCMD::alive, 0);
    // The commands were destroyed without their reply ever arriving, so done() did not run.
    EXPECT_TRUE(journal().empty());
}

TEST_F(CommandsTest, EventReachingTheRootViewRunsBindingsAndHandlers) {
    auto& c = createWithGuild();
    c.addBean(BeanAddition::of(std::make_shared<GuildEntryWndMediator>()));
    // Raised on the root, not on the container's dispatcher, the event still reaches the binding
    // and the wired handler, with its data intact.
    root.dispatch("SHOW_GUILD", 3);

    EXPECT_EQ(journal(), (std::vector<std::string>{"ShowGuildCMD 0 data 3 alive 1", "GuildEntryWndMediator SHOW_GUILD"}));
}

TEST_F(CommandsTest, BoundCommandRunsBeforeTheHandlersInTheOrderTheyListened) {
    auto& c = createWithGuild();
    c.addBean(BeanAddition::of(std::make_shared<GuildEntryWndMediator>()));
    c.addBean(BeanAddition::of(std::make_shared<CityWndMediator>()));
    c.dispatcher().dispatch("SHOW_GUILD");

    // The command comes first, then the two mediators in the order in which they were added.
    EXPECT_EQ(journal(), (std::vector<std::string>{"ShowGuildCMD 0 data none alive 1",
                                                   "GuildEntryWndMediator SHOW_GUILD", "CityWndMediator SHOW_GUILD"}));
}

TEST_F(CommandsTest, SecondBindingForAnEventFailsNamingItAndTheFirstStays) {
    auto& c = createWithGuild();
    testsupport::LogCapture log;
    try {
        // The event name alone decides the conflict; a different command class does not help.
        c.addBean(BeanAddition::command<ThrowingCMD>("SHOW_GUILD"));
        FAIL() << "the second binding should have failed";
    } catch (const ContainerError& error) {
        EXPECT_STREQ(error.what(), "A command for that event(SHOW_GUILD) already exists.");
    }
    EXPECT_TRUE(log.contains(platform::LogLevel::Error, "A command for that event(SHOW_GUILD) already exists."));

    c.dispatcher().dispatch("SHOW_GUILD");
    // The refused command would have thrown, so this single note also shows that it did not
    // replace the first one.
    EXPECT_EQ(journal(), (std::vector<std::string>{"ShowGuildCMD 0 data none alive 1"}));
}

TEST_F(CommandsTest, OneTimeBindingRunsOnceEvenWhenItsCommandRaisesItsEvent) {
    auto& c = create();
    c.addBean(BeanAddition::command<ReenteringCMD>("INIT_CONTROLLER", true));
    // Three more chances to run follow from here: the command's own dispatch, one from the root
    // and one from the dispatcher. None of them finds the binding any more.
    c.dispatcher().dispatch("INIT_CONTROLLER");
    root.dispatch("INIT_CONTROLLER");
    c.dispatcher().dispatch("INIT_CONTROLLER");

    EXPECT_EQ(journal(), (std::vector<std::string>{"ReenteringCMD"}));
    EXPECT_FALSE(c.hasBinding("INIT_CONTROLLER"));
    // With the binding used up, the container's listener on the root is removed too.
    EXPECT_FALSE(root.hasEventListener("INIT_CONTROLLER"));
}

TEST_F(CommandsTest, EventNameIsFreeForANewBindingAfterItsOneTimeRun) {
    auto& c = create({BeanAddition::of(model)});
    c.addBean(BeanAddition::command<ShowGuildCMD>("SHOW_GUILD", true));
    c.dispatcher().dispatch("SHOW_GUILD");
    // Would fail as a duplicate if the one-time binding still occupied the name.
    c.addBean(BeanAddition::command<ShowGuildCMD>("SHOW_GUILD"));
    c.dispatcher().dispatch("SHOW_GUILD");
    EXPECT_EQ(model->opened, 2);
}

TEST_F(CommandsTest, CommandWithAMissingBeanDoesNotRunAndTheFailureIsLogged) {
    auto& c = create();
    testsupport::LogCapture log;
    // Binding succeeds although no GuildModel exists: a command's injections are looked up when
    // its event arrives, so the error appears only at the dispatch, in the log.
    c.addBean(BeanAddition::command<ShowGuildCMD>("SHOW_GUILD"));
    c.dispatcher().dispatch("SHOW_GUILD");

    EXPECT_TRUE(journal().empty());
    EXPECT_TRUE(log.contains(platform::LogLevel::Error,
                             "missing bean: containertest::commands::GuildModel (injected by containertest::commands::ShowGuildCMD)"));
    EXPECT_TRUE(log.contains(platform::LogLevel::Error, "\"SHOW_GUILD\""));
}

TEST_F(CommandsTest, ThrowingCommandIsLoggedWithTheEventNameAndTheHandlersStillRun) {
    auto& c = create();
    testsupport::LogCapture log;
    c.addBean(BeanAddition::command<ThrowingCMD>("SHOW_GUILD"));
    c.addBean(BeanAddition::of(std::make_shared<CityWndMediator>()));
    c.dispatcher().dispatch("SHOW_GUILD");

    // The exception stops the command alone; the mediator listening to the same event is still
    // called.
    EXPECT_EQ(journal(), (std::vector<std::string>{"CityWndMediator SHOW_GUILD"}));
    EXPECT_TRUE(log.contains(platform::LogLevel::Error, "\"SHOW_GUILD\" threw: no window"));
}

TEST_F(CommandsTest, StartUpChainRunsInsideTheCreationAndOnlyOnce) {
    // The models are bound before the tables on purpose. The order of running comes from the
    // events InitBeansCMD raises, not from this list.
    auto& c = create({
        BeanAddition::command<InitBeansCMD>(Container::INITIALISED, true),
        BeanAddition::command<RegModelsCMD>("INIT_MODELS", true),
        BeanAddition::command<RegConfigsCMD>("INIT_CONFIGS", true),
    });
    EXPECT_EQ(journal(), (std::vector<std::string>{"InitBeansCMD", "WordFilterConfig read", "SelfModel ready",
                                                   "InitBeansCMD done"}));
    EXPECT_NE(c.find<SocketService>(), nullptr);
    const auto words = c.find<WordFilterConfig>();
    // The model got the very table that was registered inside the chain.
    EXPECT_EQ(c.find<SelfModel>()->m_words, words);

    testsupport::LogCapture log;
    c.dispatcher().dispatch("INIT_CONFIGS");
    c.dispatcher().dispatch(Container::INITIALISED);
    EXPECT_EQ(c.find<WordFilterConfig>(), words);
    // Still the four notes from the creation: raising the events again finds no binding, adds no
    // second table and, as the next check shows, logs nothing.
    EXPECT_EQ(journal().size(), 4u);
    EXPECT_TRUE(log.lines().empty());
}

TEST_F(CommandsTest, RegistrationThatFailsStopsItsStepAndTheRestGoesOn) {
    // RegModelsCMD's model injects a table that INIT_CONFIGS never added.
    testsupport::LogCapture log;
    auto& c = create({
        BeanAddition::command<InitBeansCMD>(Container::INITIALISED, true),
        BeanAddition::command<RegModelsCMD>("INIT_MODELS", true),
    });
    // No binding handles INIT_CONFIGS, so nothing adds the table, and INIT_MODELS then fails.
    // InitBeansCMD reaches its last note because that failure is logged inside the nested dispatch
    // and not thrown into it.
    EXPECT_EQ(journal(), (std::vector<std::string>{"InitBeansCMD", "InitBeansCMD done"}));
    EXPECT_EQ(c.find<SelfModel>(), nullptr);
    EXPECT_TRUE(log.contains(platform::LogLevel::Error, "\"INIT_MODELS\" threw: missing bean: "
                                                        "containertest::commands::WordFilterConfig"));
}

TEST_F(CommandsTest, RootViewOutlivingTheContainerReachesNothingOfIt) {
    auto& c = createWithGuild();
    c.addBean(BeanAddition::of(std::make_shared<CityWndMediator>()));
    container.reset();
    // The command binding and the mediator's handler both answered this event while the container
    // lived; now neither may be called, as the objects behind them went with it.
    root.dispatch("SHOW_GUILD");

    EXPECT_TRUE(journal().empty());
    EXPECT_FALSE(root.hasEventListener("SHOW_GUILD"));
}

} // namespace containertest::commands
