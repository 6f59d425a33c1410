/*
 * Adds up frame time until the delay is reached, then fires the function once; completeNow() is
 * the single path to the call.
 */
#include "platform/anim/DelayedCall.h"

#include "platform/log/Log.h"

#include <cmath>
#include <string>

namespace platform {

DelayedCall::DelayedCall(std::function<void()> call, double seconds) : m_call(std::move(call)) {
    if (std::isfinite(seconds) && seconds >= 0.0) {
        m_totalTime = seconds;
    } else {
        logWarning("delayed call: delay of " + std::to_string(seconds) + " s taken as 0");
    }
}

void DelayedCall::advanceTime(double seconds) {
    if (m_complete) {
        return;
    }
    m_currentTime += seconds;
    if (m_currentTime >= m_totalTime) {
        completeNow();
    }
}

void DelayedCall::completeNow() {
    if (m_complete) {
        return;
    }
    // kill() may drop the last reference to this object; self keeps it alive until the function
    // returns.
    const auto self = weak_from_this().lock();
    // Set before the call, so a function that calls completeNow() again does not fire twice.
    m_complete = true;
    m_currentTime = m_totalTime;
    kill();
    const auto call = std::move(m_call);
    m_call = nullptr;
    if (call) {
        call();
    }
}

} // namespace platform
