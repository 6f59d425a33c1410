// Holds back the taps on a window's buttons that spend gold or diamonds while one of their
// requests waits for its answer, so that a fast second tap buys nothing twice. A mediator keeps
// one, names the requests it guards, wraps the routes of those buttons in guarded() and gives the
// gate its beans in onInject.
//
// The gate closes when a guarded request is raised, by the mediator itself or by the OK of a
// confirmation it showed. It opens at the next REMOVE_WAIT, which every answer raises first, and
// which the wait window's watchdog raises when no answer comes; should neither come, a tap past
// the deadline opens it with one warning that names the request.
#pragma once

#include "platform/signal/Connection.h"

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace platform {
class Application;
class Injector;
} // namespace platform

namespace vexar {

class PaidRequestGate {
public:
    // As long as the wait window waits for an answer.
    static constexpr std::int64_t DEADLINE_MS = 20'000;

    // owner names the mediator in the log; requests are the event names of the guarded requests.
    PaidRequestGate(std::string owner, std::initializer_list<const char*> requests);
    PaidRequestGate(const PaidRequestGate&) = delete;
    PaidRequestGate& operator=(const PaidRequestGate&) = delete;

    // Takes the dispatcher and the frame loop's clock, and starts listening.
    void listen(platform::Injector& injector);

    // True when a tap may go on: no guarded request waits, or its answer is past the deadline.
    bool takesTaps();

    // The click handler that runs only while the gate takes taps.
    template <typename Handler> auto guarded(Handler handler) {
        return [this, handler = std::move(handler)](const auto&... data) mutable {
            if (takesTaps()) {
                handler(data...);
            }
        };
    }

private:
    void close(const std::string& request);
    std::int64_t nowMs() const;

    std::string m_owner;
    std::vector<std::string> m_requests;
    std::shared_ptr<platform::Application> m_application;
    platform::ConnectionBag m_connections;
    // The request waited for and when it left, while one waits.
    std::string m_waitingFor;
    std::optional<std::int64_t> m_sentAtMs;
};

} // namespace vexar
