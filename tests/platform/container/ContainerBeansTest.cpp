/*
 * Checks how the container takes in beans: which class or name it files them under, what it
 * injects, and what remains after a failure. An addition runs inject, wire and postConstruct in
 * that order, and the small beans here note their steps in a journal shared through the fixture,
 * which the tests compare as a whole. Beans given at creation differ in that postConstruct waits
 * until all of them are injected. Failures are checked twice where it matters, as the exception
 * the caller gets and as the logged error.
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
using platform::ContainerError;
using platform::Event;
using platform::Injector;
using platform::Wiring;

namespace containertest::beans {

// Not a Bean and not polymorphic: the container holds it and hands it out, nothing more.
struct SocketService {
    int port = 0;
};

class ItemConfig : public Bean {};

class SelfModel : public Bean {
public:
    virtual int level() const { return 1; }
};

// The level of 99 against the real 1 lets a test tell which of the two was injected.
class FakeSelfModel : public SelfModel {
public:
    int level() const override { return 99; }
};

struct GuideArrow {
    virtual ~GuideArrow() = default;
};

// Injects by class, by name and the dispatcher, and notes each step of its set-up.
class PackModel : public Bean {
public:
    void inject(Injector& injector) override {
        note("PackModel inject");
        // The container's dispatcher is kept as a plain pointer, so this bean does not own it.
        m_dispatcher = &injector.dispatcher();
        // The order matters to the tests: with neither bean present, the error names ItemConfig,
        // and SelfModel is reported only once ItemConfig is there.
        injector.inject(m_items);
        injector.inject(m_self);
    }
    void wire(Wiring& wiring) override {
        note("PackModel wire");
        // The handler captures this and reads the level when the event arrives, so it needs both a
        // living bean and a filled m_self.
        wiring.on("UPDATE_PACK", [this](const Event&) { note("PackModel UPDATE_PACK level " + level()); });
    }
    void postConstruct() override {
        note("PackModel postConstruct");
        // Raised from within the set-up on purpose: the note from the handler appears only if
        // wiring is already in effect at this point.
        m_dispatcher->dispatch("UPDATE_PACK");
    }

    std::string level() const { return m_self ? std::to_string(m_self->level()) : "none"; }
    platform::EventDispatcher* m_dispatcher = nullptr;
    std::shared_ptr<ItemConfig> m_items;
    std::shared_ptr<SelfModel> m_self;
};

class GuideModel : public Bean {
public:
    void inject(Injector& injector) override { injector.inject("mc_arrow", m_arrow); }
    std::shared_ptr<GuideArrow> m_arrow;
};

// Asks for a name that the tests give to a GuideArrow, but with a different class, to reach the
// mismatch error rather than the missing one.
class NamedOtherModel : public Bean {
public:
    void inject(Injector& injector) override { injector.inject("mc_arrow", m_wrong); }
    std::shared_ptr<SelfModel> m_wrong;
};

// Takes the item table when the container holds one, and goes without it otherwise.
class ShopModel : public Bean {
public:
    void inject(Injector& injector) override { injector.injectIfThere(m_items); }
    std::shared_ptr<ItemConfig> m_items;
};

// Notes its whole life cycle, under a given label.
template <int N>
class Traced : public Bean {
public:
    // Each N makes a class of its own, so Traced<1> and Traced<2> are filed side by side, while
    // two Traced<1> beans compete for the same place.
    void inject(Injector&) override { note("inject " + std::to_string(N)); }
    void wire(Wiring& wiring) override {
        // The wiring step itself leaves no note; only a later PING shows that the handler is
        // connected.
        wiring.on("PING", [](const Event&) { note("PING " + std::to_string(N)); });
    }
    void postConstruct() override { note("postConstruct " + std::to_string(N)); }
};

// Derives from SelfModel so that it can be filed in that class's place. It fails in the last step,
// when the handler for PING is already connected and has to be taken back.
class FailingPostConstruct : public SelfModel {
public:
    void wire(Wiring& wiring) override {
        wiring.on("PING", [](const Event&) { note("PING failing"); });
    }
    void postConstruct() override { throw std::runtime_error("table is broken"); }
};

TEST_F(ContainerTest, BeansAreFiledUnderTheirExactDynamicClass) {
    auto& c = create();
    // The pointer's static type is Bean on purpose, so the filing has to look at the object behind
    // it.
    std::shared_ptr<Bean> heldByBase = std::make_shared<SelfModel>();
    auto socket = std::make_shared<SocketService>();
    c.addBean(BeanAddition::of(heldByBase));
    c.addBean(BeanAddition::of(socket));

    EXPECT_EQ(c.find<SelfModel>(), heldByBase);
    EXPECT_EQ(c.find<SocketService>(), socket);
    // Filing by the pointer's type would have made this lookup succeed.
    EXPECT_EQ(c.find<Bean>(), nullptr);
    EXPECT_EQ(c.find<ItemConfig>(), nullptr);
}

TEST_F(ContainerTest, DerivedClassIsNotFoundUnderItsBase) {
    auto& c = create();
    c.addBean(BeanAddition::of(std::make_shared<FakeSelfModel>()));
    EXPECT_EQ(c.find<SelfModel>(), nullptr);
    EXPECT_NE(c.find<FakeSelfModel>(), nullptr);
}

TEST_F(ContainerTest, FakeFiledUnderTheRealClassIsWhatOthersInject) {
    auto& c = create();
    c.addBean(BeanAddition::of(std::make_shared<ItemConfig>()));
    c.addBean(BeanAddition::as<SelfModel>(std::make_shared<FakeSelfModel>()));
    auto pack = std::make_shared<PackModel>();
    c.addBean(BeanAddition::of(pack));

    EXPECT_EQ(pack->level(), "99");
    EXPECT_EQ(c.find<SelfModel>()->level(), 99);
    // The bean has one filing only, so it is not found under its own class as well.
    EXPECT_EQ(c.find<FakeSelfModel>(), nullptr);
}

TEST_F(ContainerTest, NamedBeanIsFoundByNameAndExactClassOnly) {
    auto& c = create();
    auto arrow = std::make_shared<GuideArrow>();
    c.addBean(BeanAddition::named("mc_arrow", arrow));
    auto guide = std::make_shared<GuideModel>();
    c.addBean(BeanAddition::of(guide));

    EXPECT_EQ(guide->m_arrow, arrow);
    EXPECT_EQ(c.find<GuideArrow>("mc_arrow"), arrow);
    // A named bean is left out of lookups by class alone.
    EXPECT_EQ(c.find<GuideArrow>(), nullptr);
    // A lookup with the wrong class returns null, whereas injecting the same mismatch throws.
    EXPECT_EQ(c.find<SelfModel>("mc_arrow"), nullptr);
    EXPECT_EQ(c.find<GuideArrow>("mc_arrow2"), nullptr);
}

TEST_F(ContainerTest, InjectionTakesWhatIsPresentAtTheAddition) {
    auto& c = create();
    c.addBean(BeanAddition::of(std::make_shared<ItemConfig>()));
    auto first = std::make_shared<SelfModel>();
    c.addBean(BeanAddition::of(first));
    auto pack = std::make_shared<PackModel>();
    c.addBean(BeanAddition::of(pack));
    // A later bean of the class replaces the first in the lookup, not in fields already filled.
    auto second = std::make_shared<FakeSelfModel>();
    c.addBean(BeanAddition::as<SelfModel>(second));

    // The pack was injected before the replacement, and its shared pointer goes on pointing at the
    // first model.
    EXPECT_EQ(pack->m_self, first);
    EXPECT_EQ(c.find<SelfModel>(), second);
}

TEST_F(ContainerTest, ReplacedBeanIsStillHeldAndStillHandlesItsEvents) {
    auto& c = create();
    // The lambda's own shared pointer ends with this statement and only a weak one is left, so the
    // bean can stay alive only if the container holds it.
    std::weak_ptr<Traced<1>> first = [&] {
        auto bean = std::make_shared<Traced<1>>();
        c.addBean(BeanAddition::as<Traced<1>>(bean));
        return bean;
    }();
    c.addBean(BeanAddition::as<Traced<1>>(std::make_shared<Traced<1>>()));
    // Drops the notes from the two set-ups, leaving only those of the event below.
    journal().clear();
    c.dispatcher().dispatch("PING");

    EXPECT_FALSE(first.expired());
    // Both beans answer, one of them no longer reachable by lookup: replacing changes the filing,
    // not the wiring.
    EXPECT_EQ(journal(), (std::vector<std::string>{"PING 1", "PING 1"}));
}

TEST_F(ContainerTest, AdditionRunsInjectThenWireThenPostConstruct) {
    auto& c = create();
    // Neither this bean nor the SelfModel writes notes, so the journal holds the steps of
    // PackModel alone.
    c.addBean(BeanAddition::of(std::make_shared<ItemConfig>()));
    c.addBean(BeanAddition::of(std::make_shared<SelfModel>()));
    c.addBean(BeanAddition::of(std::make_shared<PackModel>()));
    // postConstruct raises an event the bean handles: it is wired and injected by then.
    EXPECT_EQ(journal(), (std::vector<std::string>{"PackModel inject", "PackModel wire",
                                                   "PackModel postConstruct", "PackModel UPDATE_PACK level 1"}));
}

TEST_F(ContainerTest, MissingBeanFailsLoudlyNamingTheReadableClass) {
    auto& c = create();
    testsupport::LogCapture log;
    c.addBean(BeanAddition::of(std::make_shared<ItemConfig>()));
    try {
        // ItemConfig is present and gets injected first, so SelfModel is the one that is missing.
        c.addBean(BeanAddition::of(std::make_shared<PackModel>()));
        FAIL() << "the addition should have failed";
    } catch (const ContainerError& error) {
        EXPECT_STREQ(error.what(), "missing bean: containertest::beans::SelfModel (injected by containertest::beans::PackModel)");
    }
    EXPECT_TRUE(log.contains(platform::LogLevel::Error, "missing bean: containertest::beans::SelfModel"));
}

TEST_F(ContainerTest, ABeanThatOnlySomeUsesNeedIsInjectedWhenThereAndNullOtherwise) {
    auto& c = create();
    testsupport::LogCapture log;
    const auto without = std::make_shared<ShopModel>();
    c.addBean(BeanAddition::of(without));
    EXPECT_EQ(without->m_items, nullptr);
    // An optional injection that finds nothing is a normal result and logs no error.
    EXPECT_EQ(log.count(platform::LogLevel::Error), 0u);

    const auto items = std::make_shared<ItemConfig>();
    c.addBean(BeanAddition::of(items));
    const auto with = std::make_shared<ShopModel>();
    // Filed under a name, the second ShopModel still goes through injection like any other bean.
    c.addBean(BeanAddition::named("shop", with));
    EXPECT_EQ(with->m_items, items);
}

TEST_F(ContainerTest, NamedBeanMissingOrOfAnotherClassFailsNamingIt) {
    auto& c = create();
    testsupport::LogCapture log;
    // Nothing is filed under the name yet, so this is the missing case; the next addition files a
    // GuideArrow there and turns the same name into a class mismatch.
    EXPECT_THROW(c.addBean(BeanAddition::of(std::make_shared<GuideModel>())), ContainerError);
    EXPECT_TRUE(log.contains(platform::LogLevel::Error, "missing bean: \"mc_arrow\""));

    c.addBean(BeanAddition::named("mc_arrow", std::make_shared<GuideArrow>()));
    try {
        c.addBean(BeanAddition::of(std::make_shared<NamedOtherModel>()));
        FAIL() << "the addition should have failed";
    } catch (const ContainerError& error) {
        EXPECT_STREQ(error.what(), "bean \"mc_arrow\" is a containertest::beans::GuideArrow, not the "
                                   "containertest::beans::SelfModel that containertest::beans::NamedOtherModel injects");
    }
}

TEST_F(ContainerTest, FailedAdditionLeavesTheContainerAsItWas) {
    auto& c = create();
    testsupport::LogCapture log;
    auto original = std::make_shared<SelfModel>();
    c.addBean(BeanAddition::of(original));

    // Filed under SelfModel, wired, then its postConstruct throws.
    try {
        // By the time this throws, the lookup has been replaced and PING is wired, so both have to
        // be undone. The exception reaches the caller with its own type and is not turned into a
        // ContainerError.
        c.addBean(BeanAddition::as<SelfModel>(std::make_shared<FailingPostConstruct>()));
        FAIL() << "the addition should have failed";
    } catch (const std::runtime_error& error) {
        EXPECT_STREQ(error.what(), "table is broken");
    }
    c.dispatcher().dispatch("PING");

    EXPECT_EQ(c.find<SelfModel>(), original);
    // No note from the failed bean means its PING handler is gone, although the event was raised
    // after the failure.
    EXPECT_TRUE(journal().empty());
    // The log names the class the bean was filed under, not its dynamic class
    // FailingPostConstruct.
    EXPECT_TRUE(log.contains(platform::LogLevel::Error, "adding containertest::beans::SelfModel failed: table is broken"));
}

TEST_F(ContainerTest, InitialBeansArePostConstructedAfterAllAreProcessed) {
    create({BeanAddition::of(std::make_shared<Traced<1>>()), BeanAddition::of(std::make_shared<Traced<2>>())});
    // Adding the beans one by one would give inject 1, postConstruct 1, inject 2, postConstruct 2.
    // At creation both injections come first, so a postConstruct can rely on the whole initial
    // set.
    EXPECT_EQ(journal(), (std::vector<std::string>{"inject 1", "inject 2", "postConstruct 1", "postConstruct 2"}));
}

TEST_F(ContainerTest, InitialBeanThatCannotBeAddedFailsTheCreation) {
    testsupport::LogCapture log;
    // PackModel is the only initial bean, so its first injection, ItemConfig, already fails and
    // the exception leaves the creation.
    EXPECT_THROW(create({BeanAddition::of(std::make_shared<PackModel>())}), ContainerError);
    EXPECT_TRUE(log.contains(platform::LogLevel::Error, "missing bean: containertest::beans::ItemConfig"));
}

TEST_F(ContainerTest, FailedCreationLeavesNothingListeningOnTheRootView) {
    // Both beans are wired to PING on the root before the second one's postConstruct throws.
    EXPECT_THROW(create({BeanAddition::of(std::make_shared<Traced<1>>()),
                         BeanAddition::of(std::make_shared<FailingPostConstruct>())}),
                 std::runtime_error);
    // The root belongs to the fixture and exists apart from the container, so a listener left
    // behind would still be called after the failed creation.
    EXPECT_FALSE(root.hasEventListener("PING"));
}

TEST_F(ContainerTest, BeanAdditionEventRaisedDirectlyAddsTheBean) {
    auto& c = create();
    auto socket = std::make_shared<SocketService>();
    // The addition travels as the event's data, a second way in beside calling addBean on the
    // container.
    c.dispatcher().dispatch(platform::Container::ADD_BEAN, BeanAddition::of(socket));
    EXPECT_EQ(c.find<SocketService>(), socket);
}

TEST_F(ContainerTest, AddBeanReportsAFailureToItsCaller) {
    struct Case {
        const char* what;
        std::function<void(platform::EventDispatcher&)> add;
        const char* message;
    };
    const Case cases[] = {
        {"empty bean", [](auto& d) { platform::addBean(d, std::shared_ptr<SelfModel>()); },
         "cannot add an empty containertest::beans::SelfModel"},
        {"missing injection", [](auto& d) { platform::addBean(d, std::make_shared<GuideModel>()); },
         "missing bean: \"mc_arrow\" (injected by containertest::beans::GuideModel)"},
    };
    auto& c = create();
    for (const auto& testCase : cases) {
        SCOPED_TRACE(testCase.what);
        testsupport::LogCapture log;
        try {
            testCase.add(c.dispatcher());
            // Unlike FAIL, this does not return from the test, so the remaining cases still run.
            ADD_FAILURE() << "the addition should have failed";
        } catch (const ContainerError& error) {
            EXPECT_STREQ(error.what(), testCase.message);
        }
        EXPECT_TRUE(log.contains(platform::LogLevel::Error, testCase.message));
    }
}

TEST_F(ContainerTest, AddBeanOnADispatcherWithoutContainerIsAnError) {
    // No container listens on this dispatcher. The helper has to notice that nobody took the bean
    // and throw, or the bean would be lost without a sign.
    platform::EventDispatcher elsewhere;
    testsupport::LogCapture log;
    EXPECT_THROW(platform::addBean(elsewhere, std::make_shared<SocketService>()), ContainerError);
    EXPECT_TRUE(log.contains(platform::LogLevel::Error, "no container took containertest::beans::SocketService"));
}

} // namespace containertest::beans
