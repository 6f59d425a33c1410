/*
 * Turns the client's calls into calls of the lj kit, and the kit's reports into record changes and
 * alerts. All reports arrive through one signal and are told apart by their type text in
 * onReport(); types not listed there have no effect. Player data is read from the shared SelfModel
 * and the zone from the LoginModel at the time of each call, so nothing is cached here.
 */
#include "login/kits/LJService.h"

#include "login/LoginModel.h"
#include "login/ZoneVO.h"
#include "login/kits/KitSettings.h"
#include "models/SelfModel.h"
#include "models/vo/ChargeVO.h"
#include "models/vo/PlayerVO.h"
#include "platform/display/TextMarkup.h"
#include "platform/log/Log.h"
#include "platform/num/Number.h"

#include <exception>

namespace vexar {
namespace {

constexpr const char* CHANNEL = "20";

// What a role report names the step, or none for a code the kit is not told.
const char* roleStep(std::int32_t code) {
    // The null result is the signal on which updateRoleData() returns without calling the kit.
    switch (code) {
    case IPlatformService::ROLE_CREATED:
        return "createRole";
    case IPlatformService::ROLE_ENTERED_GAME:
        return "enterServer";
    case IPlatformService::ROLE_LEVEL_UP:
        return "levelUp";
    default:
        return nullptr;
    }
}

// Text is taken as it is, because dump() would put quotes around it. Null becomes empty text, and
// other values are shown as JSON, for instance {"code":1}.
std::string reasonText(const nlohmann::json& data) {
    if (data.is_string()) {
        return data.get<std::string>();
    }
    return data.is_null() ? std::string() : data.dump();
}

} // namespace

LJService::LJService(std::shared_ptr<LoginModel> loginModel, std::shared_ptr<SelfModel> selfModel,
                     LJExtension* kit)
    : ChannelKitService(std::move(loginModel)), m_selfModel(std::move(selfModel)),
      m_kit(kit) {}

LJService::~LJService() = default;

std::string LJService::goodsName(std::int32_t productId) {
    // Product 7 is the monthly pack; every other id is sold under the star diamonds' name.
    return productId == MONTHLY_PACK_ID ? MONTHLY_PACK : STAR_DIAMONDS;
}

void LJService::logout() {
    // Dropped first, so the client counts as logged out without waiting for the kit. If the kit
    // then reports onLogout, the second drop changes nothing and the zone screen is shown.
    drop();
    m_kit->logout();
}

void LJService::updateRoleData(std::int32_t code) {
    const char* step = roleStep(code);
    if (step == nullptr) {
        return;
    }
    const auto& player = *m_selfModel->playerVO;
    const auto& zone = loginModel().currZone();
    // An ordered object keeps the members in the order written here, where plain json would sort
    // them by name. Numbers are sent as text, so level 12 goes out as "12"; without a zone the id
    // is "0" and the name is empty.
    m_kit->updateRoleData(nlohmann::ordered_json{
        {"_id", step},
        {"roleId", std::to_string(player.dbID)},
        {"roleName", player.name},
        {"roleLevel", std::to_string(player.level)},
        {"zoneId", std::to_string(currentZoneId())},
        {"zoneName", zone ? zone->name : std::string()},
        {"balance", std::to_string(player.gold)},
        {"vip", std::to_string(player.vipLevel)},
        {"partyName", NO_GUILD},
    });
}

void LJService::listen() {
    onSignal([this](const ChannelKit::Report& report) { onReport(report); });
}

void LJService::kitLogin() {
    try {
        m_kit->login();
    } catch (const std::exception& error) {
        platform::logWarning(std::string("the lj kit failed the login: ") + error.what());
    }
}

void LJService::kitPay(const ChargeVO& item, const ZoneVO& zone) {
    // Tested before the kit is called, so no payment starts that has nowhere to report to. The
    // alert is built from the same two pieces as a kit failure but with no reason between them:
    // "充值失败（）".
    if (KitSettings::ljPayNotifyUrl.empty()) {
        platform::logError("the edition sets no payment-notification address; the top-up of product " +
                           std::to_string(item.id) + " is not handed to the lj kit");
        alert(std::string(TOP_UP_FAILED) + TOP_UP_FAILED_END);
        return;
    }
    m_kit->pay(m_selfModel->playerVO->snsID, item.id, item.rmb, item.gain,
               goodsName(item.id), zone.id, CHANNEL, KitSettings::ljPayNotifyUrl);
}

void LJService::onReport(const ChannelKit::Report& report) {
    // The data's form depends on the type: a login needs an object, while a failure's reason may
    // be any JSON value, which reasonText() turns into text.
    if (report.type == "onLoginSuccess") {
        if (report.data.is_object()) {
            hold(report.data);
        } else {
            platform::logWarning("the lj kit reported a login that is no object; nobody is logged in");
        }
    } else if (report.type == "onLogout") {
        // The record goes before the event is raised, so whoever handles the quit already finds
        // nobody logged in.
        drop();
        quitToZones();
    } else if (report.type == "onSuccess") {
        alert(TOP_UP_DONE);
    } else if (report.type == "onFail") {
        // The kit's reason is outside text, and alerts render colour markup.
        alert(TOP_UP_FAILED + platform::escapeMarkup(reasonText(report.data)) + TOP_UP_FAILED_END);
    }
}

} // namespace vexar
