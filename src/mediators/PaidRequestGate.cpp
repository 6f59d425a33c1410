/*
 * Keeps one optional timestamp as the gate's whole state: empty means open, set means a guarded
 * request is waiting. Dispatcher events set and clear it, and takesTaps() clears it once the
 * deadline has passed.
 */
#include "mediators/PaidRequestGate.h"

#include "enums/EnumEventType.h"
#include "platform/app/Application.h"
#include "platform/container/Injector.h"
#include "platform/events/EventDispatcher.h"
#include "platform/log/Log.h"

namespace vexar {

PaidRequestGate::PaidRequestGate(std::string owner, std::initializer_list<const char*> requests)
    : m_owner(std::move(owner)), m_requests(requests.begin(), requests.end()) {}

void PaidRequestGate::listen(platform::Injector& injector) {
    injector.inject(m_application);
    platform::EventDispatcher& dispatcher = injector.dispatcher();
    // Earlier connections are cut first, so a repeated call does not register the handlers twice.
    m_connections.disconnectAll();
    for (const std::string& request : m_requests) {
        m_connections += dispatcher.addEventListener(request, [this, request](const platform::Event&) { close(request); });
    }
    m_connections += dispatcher.addEventListener(EnumEventType::REMOVE_WAIT, [this](const platform::Event&) {
        m_sentAtMs.reset();
    });
}

bool PaidRequestGate::takesTaps() {
    if (!m_sentAtMs) {
        return true;
    }
    // The limit itself counts as late: 19,999 ms after the request a tap is refused, at 20,000 ms
    // it opens the gate and goes through.
    if (nowMs() - *m_sentAtMs < DEADLINE_MS) {
        return false;
    }
    platform::logWarning(m_owner + ": no answer to the request " + m_waitingFor + " within " +
                         std::to_string(DEADLINE_MS / 1000) + " s; its buttons take taps again");
    m_sentAtMs.reset();
    return true;
}

// A further guarded request while one waits replaces the name and restarts the deadline.
void PaidRequestGate::close(const std::string& request) {
    m_waitingFor = request;
    m_sentAtMs = nowMs();
}

std::int64_t PaidRequestGate::nowMs() const {
    return m_application ? m_application->clock().nowMs() : 0;
}

} // namespace vexar
