/*
 * Takes logins and purchases from the kit's JSON reports and keeps a timer running that asks the
 * kit for new messages. The login report decides the account type kept in the shared LoginModel,
 * and kitPay() later reads that type to choose the zone number a payment carries. Being logged in
 * depends here on a token inside the record, not on the record alone. login() starts the timer and
 * logout() stops it.
 */
#include "login/kits/NuvelService.h"

#include "enums/EnumEventType.h"
#include "global/GlobalConfig.h"
#include "login/LoginModel.h"
#include "login/StoreReceipt.h"
#include "login/ZoneVO.h"
#include "models/vo/ChargeVO.h"
#include "platform/app/Timer.h"
#include "platform/log/Log.h"
#include "platform/text/Text.h"
#include "services/ids/PayIds.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace vexar {
namespace {

// Compared with the whole text before the '^', not with the beginning of a user id.
constexpr std::array<std::string_view, 5> kChannelPrefixes = {"uc", "xm", "360", "yk", "bd"};

bool reportsGooglePlay() {
    return GlobalConfig::g_Platform == "and_t";
}

// A text member of the kit's purchase record; empty when it is missing or no text.
std::string textMember(const nlohmann::json& record, const char* name) {
    const auto found = record.find(name);
    return found != record.end() && found->is_string() ? found->get<std::string>() : std::string();
}

} // namespace

NuvelService::NuvelService(std::shared_ptr<LoginModel> loginModel, NuvelExtension* kit)
    : ChannelKitService(std::move(loginModel)), m_kit(kit) {}

NuvelService::~NuvelService() = default;

std::string NuvelService::accountType(const std::string& userid) {
    // "uc^12" splits into two parts with a listed prefix and is a channel account. "12" has one
    // part and "uc^1^2" has three, so both count as own accounts.
    const auto parts = platform::text::split(userid, '^');
    const bool channel = parts.size() == 2 && std::find(kChannelPrefixes.begin(), kChannelPrefixes.end(),
                                                        parts.front()) != kChannelPrefixes.end();
    return channel ? CHANNEL_ACCOUNTS : OWN_ACCOUNTS;
}

std::int32_t NuvelService::paymentZone(std::int32_t zoneId, const std::string& accountType) {
    // Both conditions must hold for the shift: own accounts keep their zone number, and so does
    // the audit zone for every account type.
    return accountType == CHANNEL_ACCOUNTS && zoneId != AUDIT_ZONE ? zoneId + CHANNEL_ZONE_OFFSET : zoneId;
}

void NuvelService::login() {
    // The base asks the kit for a login if none is held; the timer is started in either case.
    ChannelKitService::login();
    // Built once and kept after logout, so a later login restarts the same timer and does not add
    // a second tick handler, which would ask the kit twice per tick.
    if (!m_poll) {
        m_poll = std::make_unique<platform::Timer>(POLL_MS);
        m_pollTick = m_poll->tick().add([this] { m_kit->getNewIm(); });
    }
    m_poll->start();
}

void NuvelService::logout() {
    drop();
    // There is no timer yet when logout comes before the first login.
    if (m_poll) {
        m_poll->stop();
    }
}

// The base login() uses this answer, so a record whose token is missing, null or empty text still
// lets the kit be asked again. A token that is a number counts as present.
bool NuvelService::isLogined() const {
    const auto record = data();
    if (!record || !record->is_object()) {
        return false;
    }
    const auto token = record->find("token");
    return token != record->end() && !token->is_null() &&
           !(token->is_string() && token->get_ref<const std::string&>().empty());
}

void NuvelService::showIM() {
    m_kit->showIM();
}

void NuvelService::listen() {
    onNamed("onLoginSuccess", [this](const std::string& data) { onLogin(data); });
    onNamed("onPaySuccess", [this](const std::string& data) { onPaid(data); });
}

void NuvelService::kitPay(const ChargeVO& item, const ZoneVO& zone) {
    platform::logInfo("pay orderid = " + item.orderID + " itemid = " + std::to_string(item.id) +
                      " zone = " + std::to_string(zone.id));
    // The kit gets the zone from paymentZone(), which may differ from the plain zone id logged
    // above. The account type must have been set by onLogin() before this.
    m_kit->pay(item.orderID, item.id, item.price(), item.price(), paymentZone(zone.id, loginModel().type), "test",
               item.name, item.name);
}

void NuvelService::onLogin(const std::string& data) {
    auto record = nlohmann::json::parse(data, nullptr, false);
    if (!record.is_object()) {
        // The report carries the token, so it is not written out.
        platform::logWarning("the kit reported a login that is no JSON object; nobody is logged in");
        return;
    }
    const auto userid = record.find("userid");
    // Must come before the record is moved into hold(), since userid points into it. A missing or
    // non-text userid is treated as empty and gives an own account.
    loginModel().type = accountType(userid != record.end() && userid->is_string() ? userid->get<std::string>()
                                                                                  : std::string());
    hold(std::move(record));
    // Raised last, so a listener finds both the account type and the record in place.
    raise(EnumEventType::REMOVE_LOGIN);
}

void NuvelService::onPaid(const std::string& data) {
    // On other platforms the report ends here, before its data is parsed.
    if (!reportsGooglePlay()) {
        return;
    }
    const auto purchase = nlohmann::json::parse(data, nullptr, false);
    if (!purchase.is_object()) {
        platform::logWarning("the kit reported a Google Play purchase that is no JSON object; not sent");
        return;
    }
    // A member that is missing or no text is sent as an empty string; it does not hold the receipt
    // back.
    raise(EnumProto::U2CHANEL_NMID_GooglePay, StoreReceipt{{},
                                                           textMember(purchase, "INAPP_PURCHASE_DATA"),
                                                           textMember(purchase, "INAPP_DATA_SIGNATURE")});
}

} // namespace vexar
