/*
 * Registers a phone number over HTTP to obtain a gift code, and sends an entered code to the game
 * server. The two paths are separate: registerPhone checks the number, the waiting time and the
 * address, then posts the form and lets replyAlert turn the answer into a text and a success flag,
 * while sendCode only checks the length and dispatches. They share alert for what the player sees.
 * The time of the last success, m_registeredAtMs, is the only state that one registration leaves
 * to hold back the next.
 */
#include "mediators/task/YearFeteWndMediator.h"

#include "common/MessageVO.h"
#include "enums/EnumEventType.h"
#include "global/GlobalConfig.h"
#include "global/GlobalString.h"
#include "global/ILauncher.h"
#include "launcher/Md5.h"
#include "login/NuvelIOSService.h"
#include "login/kits/KitSettings.h"
#include "models/SelfModel.h"
#include "models/vo/PlayerVO.h"
#include "platform/app/Application.h"
#include "platform/container/Injector.h"
#include "platform/container/Wiring.h"
#include "platform/display/TextMarkup.h"
#include "platform/events/EventDispatcher.h"
#include "platform/log/Log.h"
#include "services/HTTPLoader.h"
#include "services/ids/TaskIds.h"
#include "tqfw/util/ObjectPool.h"

#include <nlohmann/json.hpp>
#include <span>

namespace vexar {
namespace {

// The window's own messages, in the edition's words.
constexpr const char* INVALID_PHONE = "请输入有效的手机号";
constexpr const char* INVALID_CODE = "请输入有效的礼包码";
constexpr const char* WATCH_FOR_CODE = "请注意查收礼包码";
constexpr const char* ALREADY_APPLIED_TEXT = "该手机号已经申请过礼包";
// The two halves enclose the seconds left, so that a wait of 119 seconds reads "请119秒后再试".
constexpr const char* WAIT_BEFORE = "请";
constexpr const char* WAIT_AFTER = "秒后再试";
constexpr std::uint32_t TIMEOUT_MS = 5000;

// Takes the part of the address after the scheme. A port is cut off at the last colon, so
// "localhost:8080" is compared as "localhost". A host in brackets is IPv6 and has colons of its
// own, so it is left uncut.
bool isLoopback(std::string_view hostAndPort) {
    const std::size_t colon = hostAndPort.rfind(':');
    std::string_view host = hostAndPort;
    if (!host.starts_with('[') && colon != std::string_view::npos) {
        host = host.substr(0, colon);
    }
    return host == "127.0.0.1" || host == "localhost" || host.starts_with("[::1]");
}

} // namespace

YearFeteWndMediator::YearFeteWndMediator() {
    onClick(YearFeteWnd::CLICK_CLOSE, [this] { closeView(); });
    onClick(YearFeteWnd::CLICK_PHONE, [this](const std::string& phone) { registerPhone(phone); });
    onClick(YearFeteWnd::CLICK_GIFT, [this](const std::string& code) { sendCode(code); });
}

// Defined here rather than in the header because HTTPLoader is only declared there, and destroying
// the unique_ptr to it needs the complete type.
YearFeteWndMediator::~YearFeteWndMediator() = default;

void YearFeteWndMediator::onInject(platform::Injector& injector) {
    injector.inject(m_selfModel);
    injector.inject(m_application);
}

void YearFeteWndMediator::onWire(platform::Wiring& wiring) {
    wiring.on(EnumEventType::UPDATE_ALL_GIFT, [this] {
        // Gift lists can also change while no window is attached, and then there is nothing to
        // close.
        if (view()) {
            closeView();
        }
    });
}

std::optional<std::string> YearFeteWndMediator::registrationUrl(const std::string& host) {
    std::string base = host;
    while (!base.empty() && base.back() == '/') {
        base.pop_back();
    }
    constexpr std::string_view SECURE = "https://";
    constexpr std::string_view PLAIN = "http://";
    const std::string_view view(base);
    if (view.starts_with(SECURE) && view.size() > SECURE.size()) {
        return base + PATH;
    }
    if (view.starts_with(PLAIN) && isLoopback(view.substr(PLAIN.size()))) {
        return base + PATH;
    }
    return std::nullopt;
}

// Sets succeeded on every path, so the caller need not rely on its earlier value. Only the numeric
// errorCode 0 is a success; a string "0" is not. Code 410 has a text of its own, and anything else
// shows the service's errorMessage, or an empty text if that is missing or not a string.
std::string YearFeteWndMediator::replyAlert(const std::string& reply, bool& succeeded) {
    succeeded = false;
    // With exceptions turned off, text that is not JSON gives a discarded value. That is no
    // object, so broken and empty replies end in the network error below instead of throwing.
    const auto json = nlohmann::json::parse(reply, nullptr, false);
    if (!json.is_object()) {
        return GlobalString::NETWORK_ERR;
    }
    const auto code = json.find("errorCode");
    if (code != json.end() && code->is_number() && code->get<double>() == 0) {
        succeeded = true;
        return WATCH_FOR_CODE;
    }
    if (code != json.end() && code->is_number() && code->get<double>() == ALREADY_APPLIED) {
        return ALREADY_APPLIED_TEXT;
    }
    const auto message = json.find("errorMessage");
    return message != json.end() && message->is_string() ? platform::escapeMarkup(message->get<std::string>())
                                                         : std::string();
}

void YearFeteWndMediator::registerPhone(const std::string& phone) {
    if (phone.size() != PHONE_LENGTH) {
        alert(INVALID_PHONE);
        return;
    }
    // The wait applies only after a success, as the time is unset until then; a failed attempt may
    // be repeated at once.
    if (m_registeredAtMs) {
        const std::int64_t waited = nowMs() - *m_registeredAtMs;
        if (waited < REGISTER_WAIT_MS) {
            // Whole seconds, rounded down: after 60500 ms, 119500 ms remain and the text says 119.
            alert(WAIT_BEFORE + std::to_string((REGISTER_WAIT_MS - waited) / 1000) + WAIT_AFTER);
            return;
        }
    }
    const auto url = registrationUrl(KitSettings::accountServiceHost);
    platform::HttpClient* client = http();
    // Both are tested before SHOW_WAIT is dispatched, so an early return leaves no waiting display
    // behind.
    if (!url || !client) {
        platform::logError("YearFeteWndMediator: no https account service to register the phone with");
        alert(GlobalString::NETWORK_ERR);
        return;
    }
    m_dispatcher->dispatch(EnumEventType::SHOW_WAIT);
    // The conditional yields a new string in either case, and binding it to the const reference
    // keeps it alive to the end of the method.
    const std::string& snsID = m_selfModel->playerVO ? m_selfModel->playerVO->snsID : std::string();
    const std::string digest =
        Md5::hex(std::span(reinterpret_cast<const std::uint8_t*>(phone.data()), phone.size()));
    // The loader is held in a member so that it outlives this call, for its callbacks report the
    // outcome later. Both callbacks first dispatch REMOVE_WAIT to match the SHOW_WAIT above; a new
    // exit path must do so too, or the wait stays up.
    m_loader = std::make_unique<HTTPLoader>(
        *client,
        [this](const HTTPLoader::Answer& answer) {
            m_dispatcher->dispatch(EnumEventType::REMOVE_WAIT);
            const auto* record = std::get_if<HTTPLoader::ResultRecord>(&answer);
            // Only an answer that holds a result record with text reaches replyAlert; any other
            // kind shows the network error.
            const auto* text = record ? std::get_if<std::string>(&record->resultData) : nullptr;
            bool succeeded = false;
            const std::string shown = text ? replyAlert(*text, succeeded) : GlobalString::NETWORK_ERR;
            if (succeeded) {
                // The 180 s count from the moment the answer arrives, not from the click.
                m_registeredAtMs = nowMs();
            }
            alert(shown);
        },
        [this](const HTTPLoader::ErrorRecord&) {
            m_dispatcher->dispatch(EnumEventType::REMOVE_WAIT);
            alert(GlobalString::NETWORK_ERR);
        });
    m_loader->method(platform::HttpMethod::Post);
    m_loader->dataFormat(HTTPLoader::DataFormat::Text);
    m_loader->timeout(TIMEOUT_MS);
    m_loader->load(*url, HTTPLoader::Variables{{"appid", NuvelIOSService::APP_ID},
                                               {"username", phone},
                                               {"password", digest},
                                               {"channelinfo", snsID},
                                               {"idfa", ""},
                                               {"mac", ""}});
}

// The length is the only check made here: nine characters are refused, ten go out.
void YearFeteWndMediator::sendCode(const std::string& code) {
    if (code.size() < MIN_CODE_LENGTH) {
        alert(INVALID_CODE);
        return;
    }
    m_dispatcher->dispatch(EnumProto::U2CHANEL_NMID_CDKey, code);
}

void YearFeteWndMediator::alert(const std::string& text) {
    auto message = ObjectPool::borrow<MessageVO>();
    message->init(text);
    m_dispatcher->dispatch(EnumEventType::SHOW_ALERT, message);
}

std::int64_t YearFeteWndMediator::nowMs() const { return m_application ? m_application->clock().nowMs() : 0; }

// A client set through useHttpClient takes precedence. Without one and without a launcher the
// result is null, which registerPhone must test before use.
platform::HttpClient* YearFeteWndMediator::http() const {
    if (m_http) {
        return m_http;
    }
    return GlobalConfig::g_Loader ? GlobalConfig::g_Loader->httpClient() : nullptr;
}

} // namespace vexar
