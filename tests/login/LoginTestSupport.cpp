#include "LoginTestSupport.h"

#include "global/GlobalConfig.h"
#include "global/GlobalFunction.h"
#include "global/GlobalVar.h"
#include "platform/store/KeyValueStore.h"
#include "platform/store/StoreFolder.h"
#include "tqfw/util/Cookie.h"

#include <nlohmann/json.hpp>

namespace logintest {

struct EditionScope::Saved {
    std::string platform = vexar::GlobalConfig::g_Platform;
    std::string language = vexar::GlobalConfig::g_language;
    std::string clientVersion = vexar::GlobalConfig::CLIENTVERSION;
    bool audit = vexar::GlobalConfig::g_bForAudit;
    vexar::ILauncher* launcher = vexar::GlobalConfig::g_Loader;
    std::map<std::string, std::string> snsParam = vexar::GlobalConfig::g_snsParam;
    bool summer = vexar::GlobalVar::g_bSummer;
};

EditionScope::EditionScope()
    : stores(std::make_shared<platform::StoreFolder>(folder.path())), m_saved(std::make_unique<Saved>()) {
    vexar::Cookie::setup(stores, clock);
    vexar::GlobalConfig::g_Loader = &launcher;
    vexar::GlobalConfig::g_Platform = "tolque";
    vexar::GlobalConfig::g_language = "en";
    vexar::GlobalConfig::g_bForAudit = false;
    vexar::GlobalConfig::CLIENTVERSION = "2016061301";
    vexar::GlobalConfig::g_snsParam.clear();
}

EditionScope::~EditionScope() {
    vexar::GlobalConfig::g_Platform = m_saved->platform;
    vexar::GlobalConfig::g_language = m_saved->language;
    vexar::GlobalConfig::CLIENTVERSION = m_saved->clientVersion;
    vexar::GlobalConfig::g_bForAudit = m_saved->audit;
    vexar::GlobalConfig::g_Loader = m_saved->launcher;
    vexar::GlobalConfig::g_snsParam = m_saved->snsParam;
    vexar::GlobalVar::g_bSummer = m_saved->summer;
    vexar::GlobalVar::g_Views.clear();
    vexar::GlobalFunction::setRandomSource(nullptr);
    vexar::Cookie::setup(nullptr, nullptr);
}

void EditionScope::platform(std::string key) {
    vexar::GlobalConfig::g_Platform = std::move(key);
}

void EditionScope::language(std::string code) {
    vexar::GlobalConfig::g_language = std::move(code);
}

void EditionScope::audit(bool on) {
    vexar::GlobalConfig::g_bForAudit = on;
}

std::optional<nlohmann::json> EditionScope::localRecord(const std::string& key) const {
    return vexar::Cookie(std::string(vexar::Cookie::DEFAULT_NAME), 0).get(key);
}

void EditionScope::putLocal(const std::string& key, const nlohmann::json& data) const {
    vexar::Cookie(std::string(vexar::Cookie::DEFAULT_NAME), 0).put(key, nlohmann::json{{"data", data}});
}

std::optional<nlohmann::json> EditionScope::protectedValue(const std::string& key) const {
    const auto store = stores->openProtected("VexarMobile");
    return store ? store->get(key) : std::nullopt;
}

} // namespace logintest
