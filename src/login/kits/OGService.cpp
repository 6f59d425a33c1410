/*
 * Translates between a partner kit's reports and calls and the game's login and player models. A
 * login report can arrive as a named callback or as a signal; both end in onLogin, which splits
 * the text into the login record, and the signal path may go on to chooseZone. Payments and full
 * role reports read the player from the shared SelfModel, so its playerVO must be set before
 * either is sent.
 */
#include "login/kits/OGService.h"

#include "enums/EnumEventType.h"
#include "global/GlobalConfig.h"
#include "login/LoginModel.h"
#include "login/ZoneVO.h"
#include "login/kits/KitSettings.h"
#include "models/SelfModel.h"
#include "models/vo/ChargeVO.h"
#include "models/vo/PlayerVO.h"
#include "platform/log/Log.h"
#include "platform/num/Number.h"
#include "platform/text/Text.h"

namespace vexar {
namespace {

constexpr const char* LOGIN_REPORT = "onLoginSuccess";
constexpr const char* LOGOUT_REPORT = "onLogout";

} // namespace

OGService::OGService(std::shared_ptr<LoginModel> loginModel, std::shared_ptr<SelfModel> selfModel,
                     OGExtension* kit)
    : ChannelKitService(std::move(loginModel)), m_selfModel(std::move(selfModel)),
      m_kit(kit) {}

OGService::~OGService() = default;

std::string OGService::channelCode(const std::string& platformKey) {
    if (platformKey == "uc") {
        return "8";
    }
    if (platformKey == "xiaomi") {
        return "9";
    }
    if (platformKey == "qihu") {
        return "10";
    }
    return platformKey == "youku" ? "16" : "";
}

// The held login is dropped before the kit is called, so whatever the kit reports in answer finds
// no login held here.
void OGService::logout() {
    drop();
    m_kit->logout();
}

void OGService::updateRoleData(std::int32_t code) {
    const auto& zone = loginModel().currZone();
    const std::string zoneId = zone ? std::to_string(zone->id) : std::string();
    // This branch returns before playerVO is dereferenced, so the report sent at zone choice needs
    // no player record. With no current zone the id goes out as an empty string.
    if (code == ROLE_ZONE_CHOSEN) {
        m_kit->loginGameRole(nlohmann::ordered_json{{"app_zone_id", zoneId}});
        return;
    }
    const auto& player = *m_selfModel->playerVO;
    // Numbers are sent as text: a level of 35 becomes "35". A missing zone leaves both its id and
    // its name empty rather than stopping the report.
    m_kit->loginGameRole(nlohmann::ordered_json{
        {"app_zone_id", zoneId},
        {"app_zone_name", zone ? zone->name : std::string()},
        {"appid", std::to_string(player.dbID)},
        {"app_user_name", player.name},
        {"app_level", std::to_string(player.level)},
        {"app_ext_2", ""},
        {"app_ext_1", ""},
        {"app_name", KitSettings::appName},
        {"product_id", "12"},
        {"rate", "1"},
        {"app_order_id", ""},
    });
}

void OGService::listen() {
    onNamed(LOGIN_REPORT, [this](const std::string& text) { onLogin(text, false); });
    onSignal([this](const ChannelKit::Report& report) {
        if (report.type == LOGIN_REPORT) {
            // The type is tested first because get<std::string>() throws on a JSON value that is
            // not a string.
            if (report.data.is_string()) {
                onLogin(report.data.get<std::string>(), true);
            } else {
                platform::logWarning(
                    "the kit's signal reported a login that is no text; nobody is logged in");
            }
        } else if (report.type == LOGOUT_REPORT) {
            drop();
            quitToZones();
        }
    });
}

void OGService::kitPay(const ChargeVO& item, const ZoneVO& zone) {
    const auto& player = *m_selfModel->playerVO;
    m_kit->pay(item.rmb, item.name, player.name, item.id, item.orderID,
               player.level, zone.id, zone.name, channelCode(GlobalConfig::g_Platform));
}

// On "xiaomi" a signal text "abc,42,7" gives token "abc", uid "42" and a request for zone 7. The
// same text through the named callback stops after the uid, and a text without a comma leaves the
// uid empty.
void OGService::onLogin(const std::string& text, bool fromSignal) {
    const auto fields = platform::text::split(text, ',');
    holdMember("token", fields[0]);
    holdMember("uid", fields.size() > 1 ? fields[1] : std::string());
    if (fromSignal && GlobalConfig::g_Platform == "xiaomi" && fields.size() > 2) {
        chooseZone(fields[2]);
    }
}

void OGService::chooseZone(const std::string& field) {
    const auto id = platform::num::toInt32(platform::num::toNumber(field));
    // Zero and negative ids count as no zone named and are passed over silently; a positive id
    // that is not listed is logged.
    if (id <= 0) {
        return;
    }
    auto zone = loginModel().getZone(id);
    if (!zone) {
        platform::logWarning("the kit's login names the zone " + std::to_string(id) +
                             ", which is not listed; the current zone stays");
        return;
    }
    // The model is changed before the event is raised, so handlers of UPDATE_CURR_ZONE already
    // read the new zone.
    loginModel().currZone(std::move(zone));
    raise(EnumEventType::UPDATE_CURR_ZONE);
}

} // namespace vexar
