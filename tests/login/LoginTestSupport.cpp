#include "LoginTestSupport.h"

#include "global/GlobalConfig.h"
#include "global/GlobalFunction.h"
#include "global/GlobalVar.h"
#include "platform/store/KeyValueStore.h"
#include "platform/store/StoreFolder.h"
#include "tqfw/util/Cookie.h"

#include <nlohmann/json.hpp>

namespace logintest {

EditionScope::EditionScope()
    : stores(std::make_shared<platform::StoreFolder>(folder.path())) {
    vexar::Cookie::setup(stores, clock);
    vexar::GlobalConfig::g_Loader = &launcher;
    vexar::GlobalConfig::g_Platform = "tolque";
    vexar::GlobalConfig::g_language = "en";
    vexar::GlobalConfig::CLIENTVERSION = "2016061301";
}

EditionScope::~EditionScope() {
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
