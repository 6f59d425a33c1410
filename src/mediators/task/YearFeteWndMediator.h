// The anniversary window's mediator: a phone number of 11 digits is registered with the
// operator's account service ("/channelreg", its digest as the password), which then sends the
// player a gift code; after a registration that succeeded the next waits 180 s. A code of 10
// characters or more goes out as a gift code. New gift lists close the window.
//
// The registration goes only to the edition's account-service host over https (a loopback host
// of the sandbox may use http); without one nothing is sent and the network error shows. Neither
// the number nor its digest is ever logged, and the service's own message is escaped before the
// alert's markup.
#pragma once

#include "mediators/WndMediator.h"
#include "uis/task/YearFeteWnd.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace platform {
class Application;
class HttpClient;
} // namespace platform

namespace vexar {

class HTTPLoader;
class SelfModel;

class YearFeteWndMediator : public WndMediator<YearFeteWnd> {
public:
    static constexpr std::size_t PHONE_LENGTH = 11;
    static constexpr std::size_t MIN_CODE_LENGTH = 10;
    static constexpr std::int64_t REGISTER_WAIT_MS = 180000;
    static constexpr std::int32_t ALREADY_APPLIED = 410;
    static constexpr const char* PATH = "/channelreg";

    YearFeteWndMediator();
    ~YearFeteWndMediator() override;

    // The registration's address for the host, or none for a host that is unset or not https
    // (http only for a loopback host).
    static std::optional<std::string> registrationUrl(const std::string& host);
    // The alert for the service's reply text.
    static std::string replyAlert(const std::string& reply, bool& succeeded);

    // For tests: the HTTP client the requests go through instead of the launcher's.
    void useHttpClient(platform::HttpClient* http) { m_http = http; }

private:
    void onInject(platform::Injector& injector) override;
    void onWire(platform::Wiring& wiring) override;

    void registerPhone(const std::string& phone);
    void sendCode(const std::string& code);
    void alert(const std::string& text);
    std::int64_t nowMs() const;
    platform::HttpClient* http() const;

    std::shared_ptr<SelfModel> m_selfModel;
    std::shared_ptr<platform::Application> m_application;
    platform::HttpClient* m_http = nullptr;
    std::unique_ptr<HTTPLoader> m_loader;
    // When the last registration succeeded, on the application's clock; none yet.
    std::optional<std::int64_t> m_registeredAtMs;
};

} // namespace vexar
