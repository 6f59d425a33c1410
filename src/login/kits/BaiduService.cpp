/*
 * Runs login and payment as two-step exchanges with the account web service. A kit status enters
 * at onResult and a payment at kitPay; each posts a form and returns, and the requester's
 * callbacks finish the work later. What a payment needs after its order is registered waits in
 * m_paying and m_payExt, which hold one payment at a time. The wait window goes up before a
 * request is tried and comes down on every outcome handled here, including a request that could
 * not be sent.
 */
#include "login/kits/BaiduService.h"

#include "enums/EnumEventType.h"
#include "global/GlobalConfig.h"
#include "global/ILauncher.h"
#include "login/ZoneVO.h"
#include "login/kits/KitSettings.h"
#include "platform/log/Log.h"
#include "platform/native/ExtensionContext.h"
#include "platform/num/Number.h"
#include "platform/time/Clock.h"

#include <cmath>

namespace vexar {
namespace {

constexpr std::int32_t ORDER_EXT_RATE = 15;

platform::HttpClient* launcherHttp() {
    return GlobalConfig::g_Loader ? GlobalConfig::g_Loader->httpClient() : nullptr;
}

// The reply as a JSON object, or none.
std::optional<nlohmann::json> replyOf(const HTTPLoader::Answer& answer) {
    // Two steps must both hold: the answer is a result record, and its data is text. Text that
    // does not parse gives a discarded value rather than an exception, and that is no object
    // either, so broken JSON and a bare array both end as none.
    const auto* record = std::get_if<HTTPLoader::ResultRecord>(&answer);
    const auto* text = record ? std::get_if<std::string>(&record->resultData) : nullptr;
    if (text == nullptr) {
        return std::nullopt;
    }
    auto reply = nlohmann::json::parse(*text, nullptr, false);
    return reply.is_object() ? std::optional<nlohmann::json>(std::move(reply)) : std::nullopt;
}

// The code must be a JSON number: 0 and 0.0 pass, while a missing code or the text "0" counts as a
// failure.
bool succeeded(const nlohmann::json& reply) {
    const auto code = reply.find("errorCode");
    return code != reply.end() && code->is_number() && code->get<double>() == 0;
}

// A missing member comes back as JSON null, so callers need not test for it before building a
// record.
nlohmann::json memberOf(const nlohmann::json& reply, const char* name) {
    const auto found = reply.find(name);
    return found == reply.end() ? nlohmann::json() : *found;
}

} // namespace

BaiduService::BaiduService(std::shared_ptr<LoginModel> loginModel, std::shared_ptr<SelfModel> selfModel,
                           BaiduExtension* kit, platform::HttpClient* http,
                           std::shared_ptr<const platform::WallClock> clock)
    : ChannelKitService(std::move(loginModel)), m_selfModel(std::move(selfModel)),
      m_kit(kit),
      m_clock(clock ? std::move(clock) : std::make_shared<platform::SystemWallClock>()) {
    // Without a client both requesters stay null. The object is still usable: post() then returns
    // false, and logins and payments take their failure paths.
    if (http == nullptr) {
        http = launcherHttp();
    }
    if (http == nullptr) {
        platform::logError("no HTTP client: the Baidu edition can neither check logins nor register orders");
        return;
    }
    m_verifier = std::make_unique<HTTPLoader>(
        *http, [this](const HTTPLoader::Answer& answer) { onChecked(answer); },
        [this](const HTTPLoader::ErrorRecord&) { onCheckFailed(); });
    m_orders = std::make_unique<HTTPLoader>(
        *http, [this](const HTTPLoader::Answer& answer) { onRegistered(answer); },
        [this](const HTTPLoader::ErrorRecord&) { onRegisterFailed(); });
    m_verifier->method(platform::HttpMethod::Post);
    m_orders->method(platform::HttpMethod::Post);
}

BaiduService::~BaiduService() = default;

void BaiduService::listen() {
    onStatus([this](const platform::NativeStatus& status) { onResult(status); });
}

// Runs after listen() in init(), so the status handler is already attached when the kit is asked
// to report account changes and invalid sessions.
void BaiduService::startCalls() {
    m_kit->SdkSetSuspendWindowChangeAccountListener();
    m_kit->sdkSetSessionInvalidListener();
}

void BaiduService::kitPay(const ChargeVO& item, const ZoneVO& zone) {
    // Copied because the payment goes on in onRegistered(), after the caller's reference may have
    // ended.
    m_paying = item;
    // Zone 3 and product 7 give "3,7,15". The same text goes into the order's registration and
    // later to the kit, so the two match.
    m_payExt = std::to_string(zone.id) + "," + std::to_string(item.id) + "," + std::to_string(ORDER_EXT_RATE);
    raise(EnumEventType::SHOW_WAIT);
    auto fields = kitFields();
    fields.emplace_back("orderid", "");
    fields.emplace_back("cporderid", item.orderID);
    fields.emplace_back("ext", m_payExt);
    if (!post(m_orders.get(), ORDER_PATH, std::move(fields))) {
        onRegisterFailed();
    }
}

void BaiduService::onResult(const platform::NativeStatus& status) {
    if (status.code == LOGIN_RESULT) {
        // Dropped for a failed login result too, so an earlier account's record does not outlive a
        // new attempt. A new record appears once the web service has confirmed the login.
        drop();
        if (status.level == "0") {
            checkLogin();
        }
    } else if (status.code == CHANGE_ACCOUNT_RESULT) {
        drop();
        quitToZones();
    } else if (status.code == SESSION_INVALID_RESULT) {
        drop();
        alert(SESSION_EXPIRED);
        quitToZones();
    }
}

void BaiduService::checkLogin() {
    raise(EnumEventType::SHOW_WAIT);
    if (!post(m_verifier.get(), VERIFY_PATH, kitFields())) {
        onCheckFailed();
    }
}

void BaiduService::onChecked(const HTTPLoader::Answer& answer) {
    const auto reply = replyOf(answer);
    if (!reply) {
        platform::logWarning("the account service's check of the Baidu login gave no JSON object");
        onCheckFailed();
        return;
    }
    // Raised before the verdict is read, so a confirmed and a refused login both close the wait
    // window. The branch above leaves that to onCheckFailed().
    raise(EnumEventType::REMOVE_WAIT);
    if (!succeeded(*reply)) {
        m_kit->sdkLogout();
        return;
    }
    // The token kept is the service's "sign", not the access token that the kit supplied for the
    // check.
    hold({{"token", memberOf(*reply, "sign")}, {"uid", memberOf(*reply, "user_id")}});
    if (auto* recorder = GlobalConfig::g_Loader ? GlobalConfig::g_Loader->updateExt() : nullptr) {
        recorder->setLoginGame(m_kit->sdkGetLoginUin(), CID, APPID);
    }
}

void BaiduService::onCheckFailed() {
    raise(EnumEventType::REMOVE_WAIT);
    alert(CHECK_FAILED);
}

void BaiduService::onRegistered(const HTTPLoader::Answer& answer) {
    const auto reply = replyOf(answer);
    // No JSON object and a code other than 0 are treated alike: the kit is not asked for money for
    // an order that was not registered.
    if (!reply || !succeeded(*reply)) {
        onRegisterFailed();
        return;
    }
    raise(EnumEventType::REMOVE_WAIT);
    m_kit->sdkPay(m_paying.orderID, m_paying.name, m_paying.rmb, 0, m_payExt,
                  "");
}

void BaiduService::onRegisterFailed() {
    raise(EnumEventType::REMOVE_WAIT);
    alert(ORDER_FAILED);
}

// Read from the kit at each call, so a request carries the login the kit has at that moment.
HTTPLoader::Variables BaiduService::kitFields() {
    return {{"cid", CID},
            {"appid", APPID},
            {"uid", m_kit->sdkGetLoginUin()},
            {"token", m_kit->sdkGetLoginAccessToken()}};
}

// The milliseconds are cut to a whole number: 1700000000.1234 seconds become 1700000000123. The
// changing value ends the address, so repeated requests differ and a cached reply is not reused.
std::string BaiduService::address(const char* path) const {
    return KitSettings::accountServiceHost + path +
           platform::num::toString(std::floor(m_clock->nowSeconds() * 1000));
}

// Shows no alert itself: on false the caller must run its own failure method, which also closes
// the wait window. An empty host and a missing requester both give false; true means the request
// was handed over, not that it succeeded.
bool BaiduService::post(HTTPLoader* requester, const char* path, HTTPLoader::Variables fields) {
    if (KitSettings::accountServiceHost.empty()) {
        platform::logError(std::string("the edition sets no address of the account service; ") + path +
                           " is not sent");
        return false;
    }
    if (requester == nullptr) {
        return false;
    }
    requester->load(address(path), std::move(fields));
    return true;
}

} // namespace vexar
