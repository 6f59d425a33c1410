// The toolkit's alerts, wait and loading windows in the running client: started for real up to
// the zone list, then driven through the shared dispatcher, taps on the stage and the manual
// clock.
#include "common/LoadGroupVO.h"
#include "common/MessageVO.h"
#include "enums/EnumEventType.h"
#include "global/GameSession.h"
#include "global/GlobalVar.h"
#include "models/vo/GiftGroupVO.h"
#include "platform/container/Container.h"
#include "platform/display/Button.h"
#include "platform/display/Stage.h"
#include "platform/engine/DisplayEngine.h"
#include "platform/layout/TQAssetManager.h"
#include "support/ChildPath.h"
#include "support/EventLog.h"
#include "support/client/ClientHarness.h"
#include "tqfw/util/ObjectPool.h"
#include "uis/common/LoadingWnd.h"
#include "uis/common/MessageBox.h"
#include "uis/common/SysInfoText.h"
#include "uis/common/ViewGiftParam.h"
#include "uis/common/ViewGiftWnd.h"
#include "uis/common/WaitWnd.h"
#include "views/GameRoot.h"
#include "views/TQViewManager.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace {

using testsupport::ClientHarness;
using testsupport::EventLog;
using vexar::EnumEventType;
using vexar::GlobalVar;
using vexar::TQViewManager;

// Carries an int so that a test can tell which confirmation was answered. The tests attach it to a
// message box's OK and then look for it in the event log.
constexpr platform::EventKey<int> OK_EVENT{"TEST_ANSWERED"};

// The sample configuration with a login group of a layout and an atlas, in place of its own.
std::string withLoginGroup(std::string config) {
    // Once this group is loaded, the asset manager holds an atlas called "sampleui". The tests ask
    // for that name to see whether the group is currently loaded or unloaded.
    const std::string group = R"(  <group name="logingroup">
    <binary name="loginlayout" url="layouts/sample.json"/>
    <atlas name="sampleui" url="generated:/layouts/sampleui.xatf"/>
  </group>
)";
    // Removes an existing group first, so the name does not occur twice. A configuration without
    // one skips this block and just gains the new group.
    if (const auto at = config.find("<group name=\"logingroup\""); at != std::string::npos) {
        const auto tagEnd = config.find('>', at);
        // A self-closing tag has its slash directly before the '>', as in <group
        // name="logingroup"/>, and ends there. Otherwise the cut runs through the next </group>,
        // whose own length is added because find returns where it begins.
        const bool empty = tagEnd != std::string::npos && config[tagEnd - 1] == '/';
        const auto end = empty ? tagEnd + 1 : config.find("</group>", at) + std::string("</group>").size();
        config.erase(at, end - at);
    }
    // The position is searched after the erase, since erasing shifts everything behind it. Taking
    // the last </loaders> places the group inside that element, after the groups already there.
    // Without such a tag, insert throws std::out_of_range.
    config.insert(config.rfind("</loaders>"), group);
    return config;
}

// Gives null for an unknown key, for a key whose entry is null and for a window of another class.
// A test that must tell the first two apart has to look into g_Views itself.
template <typename Window> std::shared_ptr<Window> cached(const std::string& key) {
    const auto found = GlobalVar::g_Views.find(key);
    return found == GlobalVar::g_Views.end() ? nullptr : std::dynamic_pointer_cast<Window>(found->second);
}

class ToolkitInTheClientTest : public testing::Test {
protected:
    // The configuration and the event names are set before startUp, because the journal is read
    // for events raised during the start. The ASSERT lines end the set-up at the first failure,
    // and gtest then skips the test body.
    void SetUp() override {
        harness.loaderConfig = withLoginGroup(harness.loaderConfig);
        harness.hear({EnumEventType::SHOW_ZONE.name(), EnumEventType::SHOW_SELSERVER.name()});
        ASSERT_TRUE(harness.startUp());
        ASSERT_EQ(
            std::count(harness.journal().begin(), harness.journal().end(), EnumEventType::SHOW_ZONE.name()),
            1);
        // The login road opens the server selection once the login group has loaded; each test
        // loads the group again itself.
        ASSERT_TRUE(harness.runUntil([this] {
            const auto& journal = harness.journal();
            return std::find(journal.begin(), journal.end(), EnumEventType::SHOW_SELSERVER.name()) !=
                   journal.end();
        }));
        harness.loaders->group("logingroup")->unload();
        viewManager = harness.viewManager();
        // Created after the login road has finished, so its events are not in the log. The loading
        // test depends on this when it expects a progress event as the very first entry. An exact
        // comparison of types() covers just the names listed here.
        events = std::make_unique<EventLog>(
            harness.container()->dispatcher(),
            std::vector<std::string>{
                OK_EVENT.name(), EnumEventType::SHOW_ZONE.name(), EnumEventType::SHOW_SELSERVER.name(),
                EnumEventType::LOADGROUP_PROGRESS.name(), EnumEventType::LOADGROUP_COMPLETE.name(),
                EnumEventType::REMOVE_WAIT.name(), EnumEventType::SHOW_ALERT.name(),
                EnumEventType::QUIT_GAME.name()});
    }

    // type_identity_t keeps the second parameter out of template deduction, so T comes from the
    // event key alone and the argument converts to it. Without it, an argument of a merely
    // convertible type would make the deduction conflict.
    template <typename T> void raise(const platform::EventKey<T>& event, std::type_identity_t<T> data) {
        harness.container()->dispatcher().dispatch(event, std::move(data));
    }
    void raise(const platform::EventKey<platform::NoData>& event) {
        harness.container()->dispatcher().dispatch(event);
    }

    // Without confirm, the message has text alone and okParam is ignored. With confirm, okParam
    // travels inside the deferred event: alert("Leave the guild?", true, 7) makes the box's OK
    // raise OK_EVENT with 7.
    void alert(const std::string& text, bool confirm = false, int okParam = 0) {
        auto message = vexar::ObjectPool::borrow<vexar::MessageVO>();
        if (confirm) {
            message->init(text, true, platform::DeferredEvent::of(OK_EVENT, okParam));
        } else {
            message->init(text);
        }
        raise(EnumEventType::SHOW_ALERT, message);
    }

    // SHOW_SELSERVER is passed as the follow-up event, so hearing it marks the end of the load.
    // The load needs frames to run; the call itself returns before it is done.
    void loadLoginGroup() {
        auto request = vexar::ObjectPool::borrow<vexar::LoadGroupVO>();
        request->init("logingroup", EnumEventType::SHOW_SELSERVER);
        raise(EnumEventType::LOADGROUP, request);
    }

    // Searches everything logged since the last clear(), so clear the log first when an earlier
    // occurrence would satisfy the check.
    bool heard(const std::string& event) const {
        const auto types = events->types();
        return std::find(types.begin(), types.end(), event) != types.end();
    }

    // A finger down and up at the centre of what the object covers on the stage.
    void tap(const platform::DisplayObject& object) {
        // Bounds are taken in stage coordinates, the space handleTouch works in. A button at x 100
        // with width 60 is touched at x 130, wherever its parents are placed.
        const platform::Rect bounds = object.getBounds(nullptr);
        const platform::Point centre{bounds.x + bounds.width / 2, bounds.y + bounds.height / 2};
        auto& stage = harness.engine().stage();
        stage.handleTouch(m_touch, platform::TouchPhase::Began, centre);
        // Both phases must share one touch id to form a tap. The increment comes after the second
        // use, so the first tap uses 1 twice and the next one starts with 2.
        stage.handleTouch(m_touch++, platform::TouchPhase::Ended, centre);
    }

    // A failed ASSERT leaves this helper but not the calling test, so a missing button is reported
    // here and the test's later expectations then run without a tap.
    void tapOk(const std::shared_ptr<vexar::MessageBox>& box) {
        const auto ok = testsupport::childAs<platform::Button>(box, "btnok");
        ASSERT_NE(ok, nullptr);
        tap(*ok);
    }

    // Looks through the whole stack by identity, so a window covered by others is found too.
    bool onTheStack(const std::shared_ptr<platform::DisplayObject>& view) const {
        const auto& stack = viewManager->stackView();
        return std::any_of(stack.begin(), stack.end(),
                           [&](const auto& record) { return record.view == view; });
    }

    // Members are destroyed in reverse order, so the event log and the view manager pointer go
    // before the harness, which owns the dispatcher the log was built on.
    ClientHarness harness;
    std::shared_ptr<TQViewManager> viewManager;
    std::unique_ptr<EventLog> events;

private:
    int m_touch = 1;
};

TEST_F(ToolkitInTheClientTest, WindowsAreBuiltOverTheClientsLoaderQueueTextureStoreFrameClockAndStage) {
    // The comparisons are of addresses: windows must work with the client's own objects, as a
    // second loader queue or juggler would not be advanced by the client's frames.
    const auto& environment = vexar::GameSession::windows();
    EXPECT_EQ(environment.loaders, harness.loaders.get());
    EXPECT_EQ(environment.assets, harness.engine().assets());
    EXPECT_EQ(environment.juggler, &harness.engine().juggler());
    EXPECT_EQ(environment.stageWidth, 960);

    ASSERT_TRUE(environment.playSound);
    environment.playSound("win");
    EXPECT_EQ(harness.soundOutput.requests, std::vector<std::string>{"play win"});

    const auto commands = harness.container()->find<vexar::WindowEnvironment>();
    ASSERT_TRUE(commands) << "the commands' bean";
    EXPECT_EQ(commands->loaders, environment.loaders);
    EXPECT_EQ(commands->assets, environment.assets);
}

TEST(ToolkitInTheWideClient, WindowsMoveTheirEdgesForTheWideStage) {
    // Does without the fixture because the screen size has to be set before startUp, and the
    // fixture has already started the client when a test body begins.
    ClientHarness harness;
    harness.runtime.setScreenSize({1920, 1080});
    ASSERT_TRUE(harness.startUp());
    EXPECT_EQ(vexar::GameSession::windows().stageWidth, 1136);
}

TEST_F(ToolkitInTheClientTest, AShortPlainAlertIsAToastOnTheSystemLayer) {
    alert("Saved.");

    const auto layer = viewManager->layer(TQViewManager::SYSINFO_LAYER);
    ASSERT_EQ(layer->numChildren(), 1u);
    EXPECT_NE(std::dynamic_pointer_cast<vexar::SysInfoText>(layer->getChildAt(0)), nullptr);
    EXPECT_TRUE(harness.logged(platform::LogLevel::Info, "show sysinfo Saved."));
    // The toast path must not create a box at all, so the cache is checked as well as the layer.
    EXPECT_EQ(cached<vexar::MessageBox>("MessageBox"), nullptr);
}

TEST_F(ToolkitInTheClientTest, AConfirmationOpensTheMessageBoxWhoseOKClosesItAndRaisesItsEvent) {
    alert("Leave the guild?", true, 7);

    const auto box = cached<vexar::MessageBox>("MessageBox");
    ASSERT_NE(box, nullptr);
    ASSERT_FALSE(viewManager->stackView().empty());
    EXPECT_EQ(viewManager->stackView().back().view, box);
    EXPECT_TRUE(viewManager->stackView().back().modal);

    // Drops the SHOW_ALERT entry that opening the box logged, so that the exact comparison below
    // sees just what the tap caused.
    events->clear();
    tapOk(box);

    EXPECT_FALSE(onTheStack(box));
    EXPECT_FALSE(box->visible());
    // Being an ASSERT, this also guards the next line: front() needs an entry, and any_cast throws
    // if the payload is not an int.
    ASSERT_EQ(events->types(), std::vector<std::string>{OK_EVENT.name()});
    EXPECT_EQ(std::any_cast<int>(events->entries().front().data), 7);
    EXPECT_EQ(harness.soundOutput.requests, std::vector<std::string>{"play button"});
}

TEST_F(ToolkitInTheClientTest, TheLoginGroupLoadsBehindTheLoadingWindowThenItsFollowUpComes) {
    loadLoginGroup();

    const auto loading = cached<vexar::LoadingWnd>("LoadingWnd");
    ASSERT_NE(loading, nullptr);
    ASSERT_TRUE(onTheStack(loading));
    EXPECT_TRUE(viewManager->stackView().back().modal);

    ASSERT_TRUE(harness.runUntil([&] { return heard(EnumEventType::SHOW_SELSERVER.name()); }));

    // How many progress events come is left open; the order is fixed at both ends. Completion has
    // to precede the follow-up, so that the server selection opens with its assets in place.
    const auto types = events->types();
    EXPECT_EQ(types.front(), EnumEventType::LOADGROUP_PROGRESS.name());
    EXPECT_EQ(std::vector<std::string>(types.end() - 2, types.end()),
              (std::vector<std::string>{EnumEventType::LOADGROUP_COMPLETE.name(),
                                        EnumEventType::SHOW_SELSERVER.name()}));
    EXPECT_EQ(loading->parent(), nullptr);
    EXPECT_FALSE(onTheStack(loading));
    EXPECT_TRUE(harness.engine().assets()->hasTextureAtlas("sampleui"));
}

TEST_F(ToolkitInTheClientTest, TheWaitWindowsWatchdogAlertsAfterTwentySecondsAndItsOKQuitsToTheZones) {
    raise(EnumEventType::SHOW_WAIT);
    const auto wait = cached<vexar::WaitWnd>("WaitWnd");
    ASSERT_NE(wait, nullptr);
    EXPECT_EQ(wait->parent(), viewManager->layer(TQViewManager::MASK_LAYER).get());

    // The watchdog counts 40 ticks of half a second, so it fires between 19.5 s and 20 s.
    for (int frame = 0; frame < 194; ++frame) {
        harness.runFrame(100);
    }
    EXPECT_FALSE(heard(EnumEventType::REMOVE_WAIT.name()));
    EXPECT_NE(wait->parent(), nullptr);
    for (int frame = 0; frame < 7; ++frame) {
        harness.runFrame(100);
    }
    ASSERT_TRUE(heard(EnumEventType::REMOVE_WAIT.name()));
    EXPECT_EQ(wait->parent(), nullptr);

    const auto box = cached<vexar::MessageBox>("MessageBox");
    ASSERT_NE(box, nullptr);
    ASSERT_NE(box->data(), nullptr);
    EXPECT_EQ(box->data()->message, "Game is disconnected.");
    EXPECT_TRUE(onTheStack(box));

    events->clear();
    tapOk(box);
    // The reset raises the zone list inside its command, before the listeners of QUIT_GAME.
    EXPECT_EQ(events->types(),
              (std::vector<std::string>{EnumEventType::SHOW_ZONE.name(), EnumEventType::QUIT_GAME.name()}));
}

TEST_F(ToolkitInTheClientTest, QuittingShowsTheZonesAgainAndKeepsOnlyTheWaitAndLoadingWindows) {
    // Shows and removes the wait window once so that it is in the cache, since the test is about
    // which cached windows survive quitting.
    raise(EnumEventType::SHOW_WAIT);
    raise(EnumEventType::REMOVE_WAIT);
    loadLoginGroup();
    ASSERT_TRUE(harness.runUntil([&] { return heard(EnumEventType::SHOW_SELSERVER.name()); }));
    raise(EnumEventType::SHOW_VIEWGIFT,
          vexar::ViewGiftParam{std::make_shared<vexar::GiftGroupVO>(), "Rewards", std::nullopt});
    alert("Leave the guild?", true);
    const auto wait = cached<vexar::WaitWnd>("WaitWnd");
    const auto loading = cached<vexar::LoadingWnd>("LoadingWnd");
    const auto viewer = cached<vexar::ViewGiftWnd>("ViewGiftWnd");
    const auto box = cached<vexar::MessageBox>("MessageBox");
    ASSERT_TRUE(wait && loading && viewer && box);
    ASSERT_TRUE(onTheStack(viewer));
    harness.soundOutput.requests.clear();
    events->clear();

    raise(EnumEventType::QUIT_GAME, true);

    // No LOADGROUP_PROGRESS appears although the group is being requested again, because no frame
    // has run since the quit. For the same reason the atlas is still absent further down.
    EXPECT_EQ(events->types(),
              (std::vector<std::string>{EnumEventType::SHOW_ZONE.name(), EnumEventType::QUIT_GAME.name()}));
    EXPECT_EQ(harness.soundOutput.requests, std::vector<std::string>{"stop all"});
    // Back at the zone list the login road loads its group again, behind the loading window.
    ASSERT_EQ(viewManager->stackView().size(), 1u);
    EXPECT_EQ(viewManager->stackView().front().view, loading);
    for (const char* key : {"ViewGiftWnd", "MessageBox"}) {
        // The key stays while its window is dropped. The helper cached() would give null in both
        // cases, so the map is asked directly.
        ASSERT_TRUE(GlobalVar::g_Views.contains(key)) << key;
        EXPECT_EQ(GlobalVar::g_Views.at(key), nullptr) << key;
    }
    EXPECT_EQ(viewer->parent(), nullptr);
    EXPECT_EQ(box->parent(), nullptr);
    EXPECT_EQ(cached<vexar::WaitWnd>("WaitWnd"), wait);
    EXPECT_EQ(cached<vexar::LoadingWnd>("LoadingWnd"), loading);
    EXPECT_FALSE(harness.engine().assets()->hasTextureAtlas("sampleui")) << "the login group was unloaded";

    // The next alert gets a new box, served by its mediator like the first.
    alert("Leave the guild?", true, 3);
    const auto newBox = cached<vexar::MessageBox>("MessageBox");
    ASSERT_NE(newBox, nullptr);
    // The local variable box still holds the old window, so its address cannot have been reused
    // and differing pointers prove a new object.
    EXPECT_NE(newBox, box);
    events->clear();
    tapOk(newBox);
    EXPECT_EQ(events->types(), std::vector<std::string>{OK_EVENT.name()});
    EXPECT_FALSE(onTheStack(newBox));
}

} // namespace
