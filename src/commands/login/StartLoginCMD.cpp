#include "commands/login/StartLoginCMD.h"

#include "commands/login/ShowZonesCMD.h"
#include "common/LoadGroupVO.h"
#include "enums/EnumEventType.h"
#include "global/GlobalConfig.h"
#include "platform/container/Injector.h"
#include "platform/events/EventDispatcher.h"
#include "platform/loader/FileLoader.h"
#include "platform/loader/LoaderQueue.h"
#include "platform/log/Log.h"
#include "tqfw/util/ObjectPool.h"

namespace vexar {

void StartLoginCMD::inject(platform::Injector& injector) {
    m_dispatcher = &injector.dispatcher();
    injector.inject(m_loaders);
}

void StartLoginCMD::execute(const std::int32_t& screen) {
    if (!GlobalConfig::g_snsParam.empty()) {
        return;
    }
    if (GlobalConfig::g_bForAudit) {
        useReviewPictures();
    }
    platform::logInfo("login from local");
    const bool loginWindow = screen == ShowZonesCMD::LOGIN_WINDOW;
    auto request = ObjectPool::borrow<LoadGroupVO>();
    request->init(LOGIN_GROUP, loginWindow ? EnumEventType::SHOW_LOGIN : EnumEventType::SHOW_SELSERVER);
    m_dispatcher->dispatch(EnumEventType::LOADGROUP, request);
}

void StartLoginCMD::useReviewPictures() {
    if (!renameFile("img_login_bg", "img_login_bg.atf", "img_login_bg2.atf")) {
        renameFile("img_login_bg_en", "img_login_bg_en.atf", "img_login_bg2.atf");
    }
    renameFile("img_regchar", "img_regchar.atf", "img_regchar2.atf");
}

bool StartLoginCMD::renameFile(std::string_view loader, std::string_view file, std::string_view replacement) {
    const auto found = m_loaders->find<platform::FileLoader>(loader);
    if (!found) {
        return false;
    }
    std::string url = found->url();
    if (const auto at = url.find(file); at != std::string::npos) {
        url.replace(at, file.size(), replacement);
        found->setUrl(std::move(url));
    }
    return true;
}

} // namespace vexar
