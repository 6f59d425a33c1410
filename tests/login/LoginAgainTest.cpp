// Quitting to the zone list and logging in again, round after round, against the scripted login
// and game servers: a round must leave nothing behind. Every display object of one round is gone
// by the end of the next unless it is still on the screen or in the window cache, and the loader
// queue holds the same loaders with the same listeners after each round, so no window and no
// load request is kept per round.
#include "LoginHarness.h"
#include "LoginReplies.h"
#include "enums/EnumEventType.h"
#include "global/GlobalVar.h"
#include "login/RoleVO.h"
#include "login/ZoneVO.h"
#include "platform/container/TypeName.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/Stage.h"
#include "platform/engine/DisplayEngine.h"
#include "platform/loader/LoaderGroup.h"
#include "platform/loader/LoaderQueue.h"
#include "platform/native/FakeExtensionContext.h"
#include "protocol/ProtoCodec.h"
#include "protocol/login.pb.h"
#include "services/ids/LoginIds.h"
#include "uis/login/SelectServerWnd.h"
#include "views/TQViewManager.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace logintest {
namespace {

using testsupport::PeerFrame;
using testsupport::ScriptedPeer;
using vexar::EnumEventType;

// Weak handles on display objects: they show what outlives the round that made it.
using Seen = std::vector<std::weak_ptr<platform::DisplayObject>>;

void collect(const std::shared_ptr<platform::DisplayObject>& object, Seen& seen) {
    if (!object) {
        return;
    }
    seen.push_back(object);
    if (const auto* container = object->asContainer()) {
        for (const auto& child : container->children()) {
            collect(child, seen);
        }
    }
}

std::shared_ptr<platform::DisplayObject> findNamed(const platform::DisplayObjectContainer& container,
                                                  const std::string& name) {
    for (const auto& child : container.children()) {
        if (child->name() == name) {
            return child;
        }
        if (const auto* inner = child->asContainer()) {
            if (auto found = findNamed(*inner, name)) {
                return found;
            }
        }
    }
    return nullptr;
}

// Each loader of the queue by its path of names, with the listeners on each of its signals.
using Census = std::map<std::string, std::vector<std::size_t>>;

void count(platform::Loader& loader, const std::string& path, Census& census) {
    std::vector<std::size_t> listeners{loader.onProgress().numListeners(), loader.onComplete().numListeners(),
                                       loader.onFail().numListeners(), loader.onUnload().numListeners()};
    auto* group = dynamic_cast<platform::LoaderGroup*>(&loader);
    if (group != nullptr) {
        listeners.push_back(group->onChildComplete().numListeners());
        listeners.push_back(group->onChildFail().numListeners());
    }
    census[path] = listeners;
    if (group != nullptr) {
        for (const auto& child : group->children()) {
            count(*child, path + "/" + child->name(), census);
        }
    }
}

class LoginAgainTest : public testing::Test {
protected:
    void SetUp() override {
        road.loginServer.onFrame(PHONE_LOGIN,
                                 [](ScriptedPeer& peer, const PeerFrame&) { send(peer, 4611, twoRoles()); });
        road.loginServer.onFrame(ROLE_LOGIN, [this](ScriptedPeer& peer, const PeerFrame&) {
            send(peer, 4100, accepted(road.gameServer));
        });
        road.gameServer.onFrame(GAME_LOGIN,
                                [](ScriptedPeer& peer, const PeerFrame&) { send(peer, 4103, snapshot(1205)); });
        ASSERT_TRUE(road.start());
        ASSERT_TRUE(untilAnother(EnumEventType::SHOW_SELSERVER.name()));
    }

    // From the zone list through the kit's login, the start button and the role choice into the
    // game, then back to the zone list as the settings window quits; what was shown on the way is
    // noted in seen.
    void playARound(Seen& seen) {
        note(seen);
        const auto window = road.client.viewManager()->getView<vexar::SelectServerWnd>();
        ASSERT_TRUE(window && window->currZone()) << "no server selection with a zone";
        road.chooseZoneAt(road.loginServer, window->currZone()->id);
        road.kit()->play("rivmo_login", kKitLogin);
        tap(*window, "btnstart");
        ASSERT_TRUE(untilAnother(EnumEventType::SHOW_ROLES.name()));
        note(seen);
        const auto rolesData = road.lastData(EnumEventType::SHOW_ROLES.name());
        const auto* roles = std::any_cast<vexar::RoleVO::List>(&rolesData);
        ASSERT_TRUE(roles != nullptr && !roles->empty());
        road.dispatch(vexar::EnumProto::U2LS_NMID_ChooseRoleLogin, roles->front());
        ASSERT_TRUE(untilAnother(EnumEventType::SHOW_CITY.name()));
        note(seen);
        road.dispatch(EnumEventType::QUIT_GAME, false);
        ASSERT_TRUE(untilAnother(EnumEventType::SHOW_SELSERVER.name()));
        // The harness keeps the data of the events it heard; the roles hold nothing of the client's.
        road.forget();
    }

    void tap(platform::DisplayObjectContainer& window, const std::string& name) {
        const auto button = findNamed(window, name);
        ASSERT_NE(button, nullptr) << "no " << name;
        const auto bounds = button->getBounds(nullptr);
        const platform::Point centre{bounds.x + bounds.width / 2, bounds.y + bounds.height / 2};
        auto& stage = road.client.engine().stage();
        stage.handleTouch(1, platform::TouchPhase::Began, centre);
        stage.handleTouch(1, platform::TouchPhase::Ended, centre);
    }

    // Runs frames until the event has been raised once more than now.
    bool untilAnother(const std::string& type) {
        const auto before = countOf(type);
        return road.until([&] { return countOf(type) > before; });
    }

    std::size_t countOf(const std::string& type) const {
        const auto& events = road.journal();
        return static_cast<std::size_t>(std::count(events.begin(), events.end(), type));
    }

    void note(Seen& seen) {
        for (const auto& child : road.client.engine().stage().children()) {
            collect(child, seen);
        }
        for (const auto& [name, window] : vexar::GlobalVar::g_Views) {
            collect(window, seen);
        }
    }

    // What is on the screen or in the window cache now.
    std::set<const platform::DisplayObject*> present() {
        Seen now;
        note(now);
        std::set<const platform::DisplayObject*> objects;
        for (const auto& object : now) {
            objects.insert(object.lock().get());
        }
        return objects;
    }

    Census census() {
        Census loaders;
        count(road.client.loaders->root(), "root", loaders);
        return loaders;
    }

    LoginHarness road;
};

TEST_F(LoginAgainTest, ARoundIntoTheGameAndBackKeepsNoWindowAndNoLoadOfTheRoundBefore) {
    Seen firstRound;
    ASSERT_NO_FATAL_FAILURE(playARound(firstRound));
    const std::size_t shownAfterTheFirst = present().size();
    const Census loadersAfterTheFirst = census();
    Seen secondRound;
    ASSERT_NO_FATAL_FAILURE(playARound(secondRound));

    const auto shown = present();
    EXPECT_EQ(shown.size(), shownAfterTheFirst) << "display objects on the screen and in the window cache";
    std::set<const platform::DisplayObject*> kept;
    for (const auto& handle : firstRound) {
        const auto object = handle.lock();
        if (object && !shown.contains(object.get())) {
            kept.insert(object.get());
        }
    }
    // Named by the outermost object of each kept tree.
    std::set<std::string> keptTrees;
    for (const auto* object : kept) {
        if (!kept.contains(object->parent())) {
            keptTrees.insert(platform::readableTypeName(typeid(*object)) + " \"" + object->name() + "\"");
        }
    }
    EXPECT_EQ(keptTrees, std::set<std::string>{}) << "kept from the first round";
    EXPECT_EQ(census(), loadersAfterTheFirst) << "the loaders and their listeners after each round";
    EXPECT_EQ(road.client.logged(platform::LogLevel::Error), std::vector<std::string>{});
}

} // namespace
} // namespace logintest
