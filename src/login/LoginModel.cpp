/*
 * Reads the packed server list once, filters its zones by platform, mode, account type and opening
 * time, and keeps the chosen zone and the account in step with what is stored. Construction,
 * injection and postConstruct must run in that order, because the list comes through the injected
 * table source. postConstruct keeps the whole list in m_allZones and the filtered one in zones,
 * where getZone and the stored choice are looked up. The filter depends on type and on the clock,
 * so zones is a snapshot that has to be recomputed when either moves on.
 */
#include "login/LoginModel.h"

#include "configs/TableRow.h"
#include "configs/TableSource.h"
#include "global/GlobalConfig.h"
#include "global/GlobalFunction.h"
#include "global/GlobalVar.h"
#include "global/ILauncher.h"
#include "login/ZoneVO.h"
#include "platform/container/Injector.h"
#include "platform/log/Log.h"
#include "platform/num/Number.h"
#include "platform/time/Clock.h"
#include "tqfw/util/Cookie.h"

#include <algorithm>
#include <array>
#include <nlohmann/json.hpp>
#include <pugixml.hpp>

namespace vexar {
namespace {

// The platforms on which the store-review zone is listed to everybody whenever it is open; on
// every other platform only the store review sees it, and then alone.
constexpr std::array<std::string_view, 19> kAuditZoneForAll = {
    "and_en", "and_enoff", "and_eur", "and_euroff", "ios_en", "ios_eur", "and", "pp",     "bd91",  "ky",
    "tbp",    "nuvel",     "lj",      "ljios",      "baidu",  "qihu",    "uc",  "xiaomi", "youku",
};

bool listsAuditZoneForAll(std::string_view platform) {
    return std::find(kAuditZoneForAll.begin(), kAuditZoneForAll.end(), platform) != kAuditZoneForAll.end();
}

std::string initialType() {
    if (GlobalConfig::g_Platform == "nuvel") {
        return "and";
    }
    if (GlobalConfig::g_Platform == "ios") {
        return "ios";
    }
    // An empty type matches the zones whose own type is empty, so on other platforms those are the
    // ones listed until type is set.
    return {};
}

std::shared_ptr<ZoneVO> zoneOf(const TableRow& row) {
    auto zone = std::make_shared<ZoneVO>();
    zone->id = row.int32("id");
    zone->name = row.text("name");
    zone->bRecommend = row.int32("recommend") == 1;
    zone->overTime = row.text("overtime");
    zone->openTime = row.real("opentime");
    zone->type = row.text("type");
    for (const auto addr : row.node().children("addr")) {
        const TableRow server(addr);
        zone->vecLS.push_back(LoginServerVO{std::string(server.text("ip")), server.int32("port")});
    }
    return zone;
}

} // namespace

LoginModel::LoginModel() : LoginModel(std::make_shared<platform::SystemWallClock>()) {}

LoginModel::LoginModel(std::shared_ptr<const platform::WallClock> clock) : m_clock(std::move(clock)) {}

LoginModel::~LoginModel() = default;

void LoginModel::inject(platform::Injector& injector) {
    injector.inject(m_tables);
}

// The order matters: isShown compares each zone with type, so type is set before getOpenedZones
// runs, and storedZone needs both cookie and zones, so pickInitialZone comes last. In store-review
// mode cookie stays null, which the other methods take as having no local store.
void LoginModel::postConstruct() {
    type = initialType();
    if (!GlobalConfig::g_bForAudit) {
        cookie = std::make_shared<Cookie>(std::string(Cookie::DEFAULT_NAME), 0);
    }
    readServerList();
    zones = getOpenedZones();
    pickInitialZone();
}

void LoginModel::readServerList() {
    const auto* packed = m_tables->content(LOADER);
    if (packed == nullptr) {
        platform::logError("LoginModel: the server list " + std::string(LOADER) +
                           " is missing; no zone can be shown");
        return;
    }
    // The bytes are copied before the release because packed points to what the table source
    // holds; it must not be read afterwards.
    std::vector<std::uint8_t> bytes = *packed;
    m_tables->release(LOADER);
    const auto document = GlobalFunction::getXMLFromByteArray(&bytes);
    if (!document) {
        platform::logError("LoginModel: the server list " + std::string(LOADER) +
                           " cannot be read; no zone can be shown");
        return;
    }
    readZones(*document);
}

void LoginModel::readZones(const pugi::xml_document& document) {
    const TableRow root(document.document_element());
    GlobalVar::g_bSummer = root.int32("summer") == 1;
    for (const auto node : document.document_element().children("zone")) {
        m_allZones.push_back(zoneOf(TableRow(node)));
    }
    // The last zone of the file comes first in every list the model hands out.
    std::reverse(m_allZones.begin(), m_allZones.end());
}

LoginModel::ZoneList LoginModel::getOpenedZones() const {
    const double now = m_clock->nowSeconds();
    ZoneList shown;
    std::copy_if(m_allZones.begin(), m_allZones.end(), std::back_inserter(shown),
                 [this, now](const std::shared_ptr<ZoneVO>& zone) { return isShown(*zone, now); });
    return shown;
}

// On a platform outside the list above, review mode drops the zones of the current type and normal
// mode drops the audit zone; the last line then drops the zones of other types. With platform and
// type "ios", the review thus sees the audit zone alone, and a player sees the "ios" zones without
// it. On "qihu" both modes list the audit zone beside the zones of the type. In each case a zone
// appears only from its opening time on.
bool LoginModel::isShown(const ZoneVO& zone, double now) const {
    const bool auditZone = zone.id == ZoneVO::AUDIT_ZONE_ID;
    if (!listsAuditZoneForAll(GlobalConfig::g_Platform)) {
        if (GlobalConfig::g_bForAudit ? !auditZone && zone.type == type : auditZone) {
            return false;
        }
    }
    // Written so that an opening time that is not a number is never reached.
    if (!(zone.openTime <= now)) {
        return false;
    }
    return auditZone || zone.type == type;
}

std::shared_ptr<ZoneVO> LoginModel::getZone(std::int32_t id) const {
    const auto found = std::find_if(zones.begin(), zones.end(),
                                    [id](const std::shared_ptr<ZoneVO>& zone) { return zone->id == id; });
    return found != zones.end() ? *found : nullptr;
}

void LoginModel::currZone(std::shared_ptr<ZoneVO> zone) {
    m_currZone = std::move(zone);
    if (GlobalConfig::g_bForAudit) {
        return;
    }
    if (!m_currZone || !cookie) {
        platform::logWarning("LoginModel: the chosen zone cannot be stored");
        return;
    }
    // The braces build an object, so id 7 is stored as {"data": 7}, the shape that storedZone
    // checks for.
    cookie->put(ZONE_KEY, nlohmann::json{{"data", m_currZone->id}});
}

void LoginModel::pickInitialZone() {
    if (GlobalConfig::g_bForAudit) {
        m_currZone = zones.empty() ? nullptr : zones.front();
        return;
    }
    // A single zone is chosen and stored at once, and storedZone then looks for that same id. With
    // several, a stored id decides; if none is stored or its zone is not listed now, the current
    // zone stays null.
    if (zones.size() == 1) {
        currZone(zones.front());
    }
    if (auto stored = storedZone()) {
        m_currZone = std::move(stored);
    }
}

std::shared_ptr<ZoneVO> LoginModel::storedZone() const {
    const auto record = cookie ? cookie->get(ZONE_KEY) : std::nullopt;
    if (!record || !record->is_object() || !record->contains("data") || !(*record)["data"].is_number()) {
        return nullptr;
    }
    // The search covers the zones shown, not the whole list, so a stored zone that is no longer
    // shown gives null.
    return getZone(platform::num::toInt32((*record)["data"].get<double>()));
}

void LoginModel::restoreAccount() {
    if (auto name = storedAccount()) {
        account = std::move(*name);
    }
    if (auto stored = m_credentials.read(CredentialStore::PASSWORD)) {
        passwd = std::move(*stored);
    }
    if (auto stored = m_credentials.read(CredentialStore::TOKEN)) {
        token = std::move(*stored);
    }
}

std::optional<std::string> LoginModel::storedAccount() const {
    if (GlobalConfig::g_bForAudit) {
        const auto info = GlobalConfig::g_Loader ? GlobalConfig::g_Loader->getInfo() : std::nullopt;
        return info ? std::optional<std::string>(info->uname) : std::nullopt;
    }
    const auto record = cookie ? cookie->get(USERNAME_KEY) : std::nullopt;
    if (!record || !record->is_object() || !record->contains("data") || !(*record)["data"].is_string()) {
        return std::nullopt;
    }
    return (*record)["data"].get<std::string>();
}

void LoginModel::storeAccount(const std::string& name) {
    if (!GlobalConfig::g_bForAudit) {
        if (cookie) {
            cookie->put(USERNAME_KEY, nlohmann::json{{"data", name}});
        }
        return;
    }
    if (GlobalConfig::g_Loader) {
        // The record then holds the name alone, so an earlier version's secrets in it are moved
        // to the protected store first.
        m_credentials.read(CredentialStore::PASSWORD);
        m_credentials.read(CredentialStore::TOKEN);
        GlobalConfig::g_Loader->saveInfo(AccountInfo{name, {}, std::nullopt});
    }
}

void LoginModel::storePassword(const std::string& digest) {
    m_credentials.write(CredentialStore::PASSWORD, digest);
}

void LoginModel::storeToken(const std::string& value) {
    m_credentials.write(CredentialStore::TOKEN, value);
}

} // namespace vexar
