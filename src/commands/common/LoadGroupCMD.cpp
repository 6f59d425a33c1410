/*
 * Follows one loader group from request to end through signal handlers. execute finds the group,
 * opens the window, takes the hold and connects the handlers before it starts the load. The run
 * ends in onComplete, onUnload or, outside "cn_t", onItemFail: each calls stop and gives the
 * request back to the pool. m_failed mutes progress and completion for the rest of a failed pass,
 * and m_reloading lets reload unload the group without ending the run.
 */
#include "commands/common/LoadGroupCMD.h"

#include "common/LoadGroupVO.h"
#include "common/MessageVO.h"
#include "enums/EnumEventType.h"
#include "global/GlobalConfig.h"
#include "global/GlobalString.h"
#include "global/GlobalVar.h"
#include "global/WindowEnvironment.h"
#include "platform/container/Injector.h"
#include "platform/display/TextMarkup.h"
#include "platform/loader/LoaderQueue.h"
#include "platform/log/Log.h"
#include "services/SocketService.h"
#include "tqfw/util/ObjectPool.h"
#include "uis/common/LoadedTextures.h"
#include "uis/common/LoadingWnd.h"
#include "views/WindowOpener.h"

namespace vexar {

LoadGroupCMD::~LoadGroupCMD() {
    // Still waiting: the client went away before the group completed.
    if (m_listening.size() == 0 || !m_group) {
        return;
    }
    // Disconnecting first leaves only other requests' listeners in the count below: with none, a
    // group still loading is paused; with one, it loads on.
    m_listening.disconnectAll();
    if (m_group->status() == platform::LoaderStatus::Loading && m_group->onComplete().numListeners() == 0) {
        m_group->pause();
    }
}

void LoadGroupCMD::inject(platform::Injector& injector) {
    m_dispatcher = &injector.dispatcher();
    m_hold = injector.commandHold();
    injector.inject(m_viewManager);
    injector.inject(m_socketService);
    injector.inject(m_windows);
}

void LoadGroupCMD::execute(const std::shared_ptr<LoadGroupVO>& request) {
    if (!request) {
        platform::logError("LoadGroupCMD: LOADGROUP without a LoadGroupVO");
        return;
    }
    m_request = request;
    platform::LoaderQueue* loaders = m_windows->loaders;
    // A missing queue is treated like an unknown group name: logged, and the request returned
    // before any window opens or hold is taken.
    m_group = loaders ? loaders->group(m_request->groupName) : nullptr;
    if (!m_group) {
        platform::logError("loader group is null: " + m_request->groupName);
        ObjectPool::giveBack(std::move(m_request));
        return;
    }
    showLoadingWindow();
    // The handlers capture this and run after execute has returned, so the hold must be in place
    // before load() can raise a signal.
    m_hold.hold(shared_from_this());
    listen();
    m_group->load();
}

void LoadGroupCMD::showLoadingWindow() {
    openWindow<LoadingWnd>(*m_viewManager, {.modal = true, .hideOthers = false})->setProgress(0);
}

void LoadGroupCMD::listen() {
    m_listening += m_group->onProgress().add([this](double progress) {
        if (!m_failed) {
            m_dispatcher->dispatch(EnumEventType::LOADGROUP_PROGRESS, progress);
        }
    });
    m_listening += m_group->onChildComplete().add(
        [this](const std::shared_ptr<platform::FileLoader>& item) { registerTexture(item); });
    m_listening +=
        m_group->onChildFail().add([this](const platform::LoadFailure& failure) { onItemFail(failure); });
    m_listening += m_group->onComplete().add([this] { onComplete(); });
    m_listening += m_group->onUnload().add([this] { onUnload(); });
}

void LoadGroupCMD::registerTexture(const std::shared_ptr<platform::FileLoader>& item) {
    const auto& assets = m_windows->assets;
    if (item && assets) {
        LoadedTextures::fileUnderLoaderName(assets, *item);
    }
}

void LoadGroupCMD::onComplete() {
    if (m_failed) {
        return;
    }
    // Releasing the hold may drop the last other owner of this command; the local pointer keeps
    // the members usable until the handler returns.
    const auto keepAlive = stop();
    m_dispatcher->dispatch(EnumEventType::LOADGROUP_COMPLETE);
    if (!m_request->evtAfterLoading.empty() && mayFollowUp()) {
        m_request->evtAfterLoading.raiseOn(*m_dispatcher);
    }
    ObjectPool::giveBack(std::move(m_request));
}

void LoadGroupCMD::onUnload() {
    if (m_reloading) {
        return;
    }
    const auto keepAlive = stop();
    ObjectPool::giveBack(std::move(m_request));
}

bool LoadGroupCMD::mayFollowUp() const {
    const std::string& group = m_request->groupName;
    // For example, "citygroup" finishing after the connection is lost still reports
    // LOADGROUP_COMPLETE, but its follow-up event is not raised.
    return group == "commongroup" || group == "logingroup" ||
           m_socketService->isConnectedSocket(GlobalVar::g_idCS);
}

void LoadGroupCMD::onItemFail(const platform::LoadFailure& failure) {
    if (m_failed) {
        return;
    }
    // Set before the alert is built, so a second failing file of the same pass raises no second
    // alert.
    m_failed = true;
    // Declared outside the branch because stop() below may drop the last other owner, and
    // m_dispatcher is still needed after it.
    std::shared_ptr<platform::Command> keepAlive;
    const std::string item = failure.item ? failure.item->name() : m_group->name();
    platform::logError("LoadGroupCMD: " + m_group->name() + " failed at " + item + ": " + failure.message);
    auto alert = ObjectPool::borrow<MessageVO>();
    const std::string text =
        GlobalString::generateString(GlobalString::LOAD_RES_FAIL, platform::escapeMarkup(item));
    // In this edition the hold, the listeners and the request all stay, since reload() needs them
    // once the alert is answered.
    if (GlobalConfig::g_language == "cn_t") {
        // The weak pointer keeps the alert from owning the command: an OK that comes after the
        // command has gone does nothing.
        const std::weak_ptr<LoadGroupCMD> weak = weak_from_this();
        alert->init(text, false, MessageVO::Callback([weak](const std::any&) {
                        if (const auto command = weak.lock()) {
                            command->reload();
                        }
                    }));
    } else {
        alert->init(text, false, platform::DeferredEvent::of(EnumEventType::QUIT_GAME, true));
        keepAlive = stop();
        ObjectPool::giveBack(std::move(m_request));
    }
    m_dispatcher->dispatch(EnumEventType::SHOW_ALERT, alert);
}

void LoadGroupCMD::reload() {
    m_failed = false;
    m_reloading = true;
    // The listeners are still connected, so an unload signal raised in this call reaches onUnload,
    // which the flag makes return early.
    m_group->unload();
    m_reloading = false;
    m_group->load();
}

std::shared_ptr<platform::Command> LoadGroupCMD::stop() {
    m_listening.disconnectAll();
    return m_hold.release();
}

} // namespace vexar
