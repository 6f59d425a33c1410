#include "commands/common/LoadGroupCMD.h"

#include "common/LoadGroupVO.h"
#include "common/MessageVO.h"
#include "enums/EnumEventType.h"
#include "global/GlobalConfig.h"
#include "global/GlobalString.h"
#include "global/GlobalVar.h"
#include "platform/container/Injector.h"
#include "platform/display/TextMarkup.h"
#include "platform/loader/LoaderQueue.h"
#include "platform/log/Log.h"
#include "services/SocketService.h"
#include "tqfw/util/ObjectPool.h"
#include "uis/common/LoadedTextures.h"
#include "uis/common/LoadingWnd.h"
#include "uis/common/WindowEnvironment.h"
#include "views/TQViewManager.h"

namespace vexar {
void LoadGroupCMD::inject(platform::Injector& injector) {
    m_dispatcher = &injector.dispatcher();
    injector.inject(m_viewManager);
    injector.inject(m_socketService);
}

void LoadGroupCMD::execute(const platform::Event& event) {
    const auto* request = event.dataAs<std::shared_ptr<LoadGroupVO>>();
    if (!request || !*request) {
        platform::logError("LoadGroupCMD: LOADGROUP without a LoadGroupVO");
        return;
    }
    m_request = *request;
    platform::LoaderQueue* loaders = WindowEnvironment::current().loaders;
    m_group = loaders ? loaders->group(m_request->groupName) : nullptr;
    if (!m_group) {
        platform::logError("loader group is null: " + m_request->groupName);
        ObjectPool::giveBack(std::move(m_request));
        return;
    }
    showLoadingWindow();
    m_self = shared_from_this();
    listen();
    m_group->load();
}

void LoadGroupCMD::showLoadingWindow() {
    auto& cached = GlobalVar::g_Views[WINDOW_KEY];
    auto window = std::dynamic_pointer_cast<LoadingWnd>(cached);
    if (!window) {
        window = std::make_shared<LoadingWnd>();
    }
    cached = window;
    m_viewManager->addView(window, TQViewManager::UI_LAYER, true, false);
    window->setProgress(0);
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
}

void LoadGroupCMD::registerTexture(const std::shared_ptr<platform::FileLoader>& item) {
    const auto& assets = WindowEnvironment::current().assets;
    if (item && assets) {
        LoadedTextures::fileUnderLoaderName(assets, *item);
    }
}

void LoadGroupCMD::onComplete() {
    if (m_failed) {
        return;
    }
    const auto keepAlive = m_self;
    stop();
    m_dispatcher->dispatch(EnumEventType::LOADGROUP_COMPLETE);
    if (!m_request->evtAfterLoading.empty() && mayFollowUp()) {
        m_dispatcher->dispatch(m_request->evtAfterLoading, m_request->param);
    }
    ObjectPool::giveBack(std::move(m_request));
}

bool LoadGroupCMD::mayFollowUp() const {
    const std::string& group = m_request->groupName;
    return group == "commongroup" || group == "logingroup" ||
           m_socketService->isConnectedSocket(GlobalVar::g_idCS);
}

void LoadGroupCMD::onItemFail(const platform::LoadFailure& failure) {
    if (m_failed) {
        return;
    }
    m_failed = true;
    const auto keepAlive = m_self;
    const std::string item = failure.item ? failure.item->name() : m_group->name();
    platform::logError("LoadGroupCMD: " + m_group->name() + " failed at " + item + ": " + failure.message);
    auto alert = ObjectPool::borrow<MessageVO>();
    const std::string text =
        GlobalString::generateString(GlobalString::LOAD_RES_FAIL, platform::escapeMarkup(item));
    if (GlobalConfig::g_language == "cn_t") {
        const std::weak_ptr<LoadGroupCMD> weak = weak_from_this();
        alert->init(text, false, MessageVO::Callback([weak](const std::any&) {
                        if (const auto command = weak.lock()) {
                            command->reload();
                        }
                    }));
    } else {
        alert->init(text, false, std::string(EnumEventType::QUIT_GAME), true);
        stop();
        ObjectPool::giveBack(std::move(m_request));
    }
    m_dispatcher->dispatch(EnumEventType::SHOW_ALERT, alert);
}

void LoadGroupCMD::reload() {
    m_failed = false;
    m_group->unload();
    m_group->load();
}

void LoadGroupCMD::stop() {
    m_listening.disconnectAll();
    m_self.reset();
}

} // namespace vexar
