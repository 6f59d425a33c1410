#include "commands/common/QuitGameCMD.h"

#include "enums/EnumEventType.h"
#include "global/GameSession.h"
#include "global/GlobalConfig.h"
#include "global/GlobalVar.h"
#include "global/NewLoginHooks.h"
#include "login/LoginModel.h"
#include "models/PlatformModel.h"
#include "platform/container/Injector.h"
#include "platform/display/MovieClip.h"
#include "platform/events/EventDispatcher.h"
#include "platform/loader/LoaderQueue.h"
#include "platform/sound/SoundManager.h"
#include "services/SocketService.h"
#include "views/TQViewManager.h"
#include "views/WindowOpener.h"

#include <algorithm>
#include <vector>

namespace vexar {

namespace {

template <std::size_t N> bool isListed(const std::array<std::string_view, N>& list, std::string_view name) {
    return std::find(list.begin(), list.end(), name) != list.end();
}

bool isCached(const platform::DisplayObject& window) {
    return std::any_of(GlobalVar::g_Views.begin(), GlobalVar::g_Views.end(),
                       [&window](const auto& entry) { return entry.second.get() == &window; });
}

} // namespace

void QuitGameCMD::inject(platform::Injector& injector) {
    m_dispatcher = &injector.dispatcher();
    injector.inject(m_viewManager);
    injector.inject(m_socketServ);
    injector.inject("mc_arrow", m_arrow);
    injector.inject(m_loginModel);
    injector.inject(m_platformModel);
    injector.inject(m_loaders);
    injector.inject(m_sounds);
}

// The order matters: the account is forgotten before its windows are put away, and everything is
// reset before the kit logs out and the zones are asked for.
void QuitGameCMD::execute(const bool& platformLogout) {
    recomputeZones();
    resetLoginState();
    forgetTheAccount();
    takeOffGuideArrow();
    emptyLayers();
    stopSounds();
    closeSockets();
    disposeCachedWindows();
    disposeUncachedWindows();
    unloadFeatureGroups();
    logOutOfThePlatform(platformLogout);
    showZones(platformLogout);
}

// A zone that opened while the player was in the game is listed from now on.
void QuitGameCMD::recomputeZones() {
    m_loginModel->zones = m_loginModel->getOpenedZones();
}

// The fight speed returns to 1, and the guild-war waits to their start values.
void QuitGameCMD::resetLoginState() {
    GameSession::newLogin();
}

// Every model and list that registered what it must forget, turn by turn.
void QuitGameCMD::forgetTheAccount() {
    NewLoginHooks::runAll();
}

void QuitGameCMD::takeOffGuideArrow() {
    m_arrow->removeFromParent();
}

void QuitGameCMD::emptyLayers() {
    m_dispatcher->dispatch(EnumEventType::REMOVE_FIGHT);
    m_viewManager->removeAll(TQViewManager::UI_LAYER, {.keepHidden = true});
    m_viewManager->removeAll(TQViewManager::SCENE_LAYER, {.release = true});
}

void QuitGameCMD::stopSounds() {
    m_sounds->stopAll();
}

void QuitGameCMD::closeSockets() {
    m_socketServ->disconnect(GlobalVar::g_idLS);
    m_socketServ->disconnect(GlobalVar::g_idCS);
}

void QuitGameCMD::disposeCachedWindows() {
    vexar::disposeCachedWindows([](const std::string& name) { return isListed(KEPT_WINDOWS, name); });
}

// The emptied stack leaves its windows hidden on the layer for reuse, but a window that no cache
// holds is never shown again: the next login makes a new one, so each round would add a copy.
void QuitGameCMD::disposeUncachedWindows() {
    const auto layer = m_viewManager->layer(TQViewManager::UI_LAYER);
    std::vector<std::shared_ptr<platform::DisplayObject>> uncached;
    for (const auto& window : layer->children()) {
        if (!isCached(*window)) {
            uncached.push_back(window);
        }
    }
    for (const auto& window : uncached) {
        window->removeFromParent(true);
    }
}

void QuitGameCMD::unloadFeatureGroups() {
    for (const std::string_view name : FEATURE_GROUPS) {
        const auto group = m_loaders->group(name);
        if (!group) {
            continue;
        }
        if (name == ICON_GROUP) {
            group->dispose();
        } else {
            group->unload();
        }
    }
}

void QuitGameCMD::logOutOfThePlatform(bool platformLogout) {
    // Without a kit the model does nothing.
    if (platformLogout) {
        m_platformModel->logout();
    }
}

void QuitGameCMD::showZones(bool platformLogout) {
    if (platformLogout && isListed(KIT_NOTICE_PLATFORMS, GlobalConfig::g_Platform)) {
        return;
    }
    m_dispatcher->dispatch(EnumEventType::SHOW_ZONE);
}

} // namespace vexar
