/*
 * Starts the whole client through the harness and checks the chain of start-up events: what it
 * adds, in which order, and that a failure inside it does not stop it. Tests hook in through
 * beforeStartUp, which must be set before startUp because it gets the container ahead of the
 * chain. What happens is read back from the container, the captured log and the harness journal,
 * where the test's mediator also leaves its note through a shared pointer to the harness.
 */
#include "commands/init/InitBeansCMD.h"
#include "commands/init/RegConfigsCMD.h"
#include "commands/init/RegControllersCMD.h"
#include "commands/init/RegMediatorsCMD.h"
#include "commands/init/RegModelsCMD.h"
#include "configs/ErrorConfig.h"
#include "configs/TableSource.h"
#include "enums/EnumEventType.h"
#include "models/PingModel.h"
#include "models/PlatformModel.h"
#include "models/vo/ErrorVO.h"
#include "platform/container/Container.h"
#include "platform/container/Injector.h"
#include "platform/container/Wiring.h"
#include "platform/display/MovieClip.h"
#include "services/SocketService.h"
#include "support/client/ClientHarness.h"
#include "views/GameRoot.h"
#include "views/TQViewManager.h"

#include <gtest/gtest.h>
#include <stdexcept>

namespace {

using platform::LogLevel;
using testsupport::ClientHarness;
using vexar::EnumEventType;

// Where the test's beans and commands note what happened to them.
ClientHarness* g_harness = nullptr;

struct ZoneWnd : platform::Sprite {};

// Writes to the journal when a ZoneWnd is announced, so a missing note means that the window never
// reached its mediator.
class ZoneWndMediator : public platform::Bean {
public:
    void wire(platform::Wiring& wiring) override {
        wiring.onViewAdded<ZoneWnd>(
            [](const std::shared_ptr<ZoneWnd>&) { g_harness->note("ZoneWnd added"); });
    }
};

// Fails whenever it runs. Its text is what the log is searched for.
class ThrowingCMD : public platform::Command {
public:
    void execute(const platform::Event&) override { throw std::runtime_error("no zone list"); }
};

class StartUpChainTest : public testing::Test {
protected:
    // The mediator's callback has no access to the fixture, so the harness is reached through the
    // global. It is cleared again before the harness is destroyed.
    StartUpChainTest() { g_harness = &harness; }
    ~StartUpChainTest() override { g_harness = nullptr; }

    // The zone window, of a class in that package, opens on SHOW_ZONE (before the zone
    // screen's own command, which the chain binds) and has its mediator.
    void openZoneWndOnTheZoneList(std::string package) {
        // The package is captured by value because the hook runs later, inside startUp, when this
        // function's parameter is gone.
        harness.beforeStartUp = [this, package](platform::Container& container) {
            container.viewGroups().registerView<ZoneWnd>(package);
            container.addBean(platform::BeanAddition::of(std::make_shared<ZoneWndMediator>()));
            m_zoneWnd = container.dispatcher().addEventListener(
                EnumEventType::SHOW_ZONE.name(), [&container](const platform::Event&) {
                    // Looked up when the event comes rather than in the hook, as the view manager
                    // is added by the chain itself.
                    container.find<vexar::TQViewManager>()->addView(std::make_shared<ZoneWnd>());
                });
        };
    }

    platform::ScopedConnection m_zoneWnd;

    ClientHarness harness;
};

TEST_F(StartUpChainTest, EveryRowOfTheRegistriesIsAddedOnceWithWhatItInjects) {
    ASSERT_TRUE(harness.startUp());
    auto& container = *harness.container();

    // The registries' own rows drive the check, so a row added to one of them is covered without
    // changing this test.
    for (const auto rows :
         {vexar::RegConfigsCMD::rows(), vexar::RegModelsCMD::rows(), vexar::RegMediatorsCMD::rows()}) {
        for (const auto& row : rows) {
            EXPECT_TRUE(container.contains(row.type)) << row.type.name();
        }
    }
    // A command is injected when its event comes; whatever it injects is there by then.
    for (const auto& binding : vexar::RegControllersCMD::bindings()) {
        EXPECT_TRUE(container.hasBinding(binding.eventName)) << binding.eventName;
        // Each command is created and injected by hand without being executed. A bean it needs
        // that was not added would throw here and name the event.
        platform::Injector injector(container, container.dispatcher(), binding.commandClass);
        EXPECT_NO_THROW(binding.create()->inject(injector)) << binding.eventName;
    }
    EXPECT_NE(container.find<vexar::SocketService>(), nullptr);
    EXPECT_NE(container.find<vexar::TQViewManager>(), nullptr);
    // Found by type and name together.
    const auto arrow = container.find<platform::MovieClip>("mc_arrow");
    ASSERT_NE(arrow, nullptr);
    // The arrow must not take touches meant for what lies beneath it.
    EXPECT_FALSE(arrow->touchable());
    EXPECT_TRUE(harness.logged(LogLevel::Error).empty());
    // The tables read the files the common group loaded, and let go of them.
    ASSERT_NE(container.find<vexar::TableSource>(), nullptr);
    ASSERT_NE(container.find<vexar::ErrorConfig>()->getErrorByID(9), nullptr);
    // The loader is gone while the table still answers for error 9, so the table does not depend
    // on the loaded file after reading it.
    EXPECT_EQ(harness.loaders->loader("errorconfig"), nullptr);
}

TEST_F(StartUpChainTest, TheSocketServiceComesBeforeTheFirstList) {
    bool serviceFirst = false;
    harness.beforeStartUp = [&serviceFirst](platform::Container& container) {
        // INIT_CONFIGS starts the first list, so whatever the container holds at this moment was
        // added before it.
        container.dispatcher().addEventListenerOnce(
            EnumEventType::INIT_CONFIGS.name(), [&](const platform::Event&) {
                serviceFirst = container.find<vexar::SocketService>() != nullptr;
            });
    };
    ASSERT_TRUE(harness.startUp());
    EXPECT_TRUE(serviceFirst);
}

TEST_F(StartUpChainTest, TheStartUpEventsRaisedAgainDoNothing) {
    ASSERT_TRUE(harness.startUp());
    auto& container = *harness.container();
    // Kept to compare by pointer afterwards: a bean built a second time would be a different
    // object.
    const auto platformModel = container.find<vexar::PlatformModel>();
    const auto pingModel = container.find<vexar::PingModel>();
    int zoneLists = 0;
    // Added only after the first start, so it counts nothing but what the repeated events cause.
    const platform::ScopedConnection zones = container.dispatcher().addEventListener(
        EnumEventType::SHOW_ZONE.name(), [&zoneLists](const platform::Event&) { ++zoneLists; });

    // Raises the container's own event first and then each start-up event, so every entry to the
    // chain is tried again.
    container.dispatcher().dispatch(platform::Container::INITIALISED);
    for (const auto& event : vexar::InitBeansCMD::startUpEvents()) {
        container.dispatcher().dispatch(event);
    }

    EXPECT_EQ(zoneLists, 0);
    EXPECT_EQ(container.find<vexar::PlatformModel>(), platformModel);
    EXPECT_EQ(container.find<vexar::PingModel>(), pingModel);
    EXPECT_TRUE(harness.logged(LogLevel::Error).empty());
    // Counted over both rounds: the one call belongs to the first start, so the loading screen was
    // not removed a second time.
    EXPECT_EQ(std::count(harness.launcher.notes.begin(), harness.launcher.notes.end(), "removeLoading"), 1);
}

TEST_F(StartUpChainTest, AWindowOpenedInsideTheChainReachesItsMediator) {
    openZoneWndOnTheZoneList("uis");
    ASSERT_TRUE(harness.startUp());
    // The mediator's note stands before "removeLoading", so the window was announced while the
    // chain was still running.
    EXPECT_EQ(harness.journal(), (std::vector<std::string>{"state 3", "ZoneWnd added", "removeLoading"}));
}

TEST_F(StartUpChainTest, AWindowOfAPackageOutsideTheViewGroupsIsNeverAnnounced) {
    // Being below "uis" is not enough: a view group covers the exact package, not those nested in
    // it.
    openZoneWndOnTheZoneList("uis.common");
    ASSERT_TRUE(harness.startUp());
    EXPECT_EQ(harness.journal(), (std::vector<std::string>{"state 3", "removeLoading"}));
    // The window was still opened and is held by the view manager. Only the announcement to the
    // mediator is left out.
    EXPECT_NE(harness.viewManager()->getView<ZoneWnd>(), nullptr);
}

TEST_F(StartUpChainTest, AListenerOrCommandThatThrowsIsLoggedAndTheClientGoesOn) {
    // Puts SHOW_ZONE into the journal, to show that the chain got that far despite the errors.
    harness.hear({EnumEventType::SHOW_ZONE.name()});
    // A command of the test's own, run from the zone screen inside the chain.
    harness.beforeStartUp = [](platform::Container& container) {
        // Throws among the listeners of the same event that registers the models, so the
        // registration has to survive a failing neighbour.
        container.dispatcher().addEventListener(EnumEventType::INIT_MODELS, [](const platform::Event&) {
            throw std::runtime_error("a model listener failed");
        });
        container.addBean(platform::BeanAddition::command<ThrowingCMD>("TEST_ZONE_LIST"));
        container.dispatcher().addEventListener(
            EnumEventType::SHOW_ZONE.name(),
            [&container](const platform::Event&) { container.dispatcher().dispatch("TEST_ZONE_LIST"); });
    };
    ASSERT_TRUE(harness.startUp());

    // Each failure is logged under the event it happened in. The command's error stays with
    // TEST_ZONE_LIST and does not surface as a failure of SHOW_ZONE, which raised it.
    EXPECT_TRUE(harness.logged(LogLevel::Error, "\"INIT_MODELS\" threw: a model listener failed"));
    EXPECT_TRUE(harness.logged(LogLevel::Error, "\"TEST_ZONE_LIST\" threw: no zone list"));
    // The models' registration ran after the failed listener, and the chain went to its end.
    EXPECT_NE(harness.container()->find<vexar::PlatformModel>(), nullptr);
    // The same states as in an undisturbed start, ending with the loading screen removed.
    EXPECT_EQ(harness.journal(), (std::vector<std::string>{"state 3", "SHOW_ZONE", "removeLoading"}));
}

} // namespace
