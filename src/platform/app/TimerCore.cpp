#include "platform/app/TimerCore.h"

#include "platform/app/TimerQueue.h"
#include "platform/log/Log.h"

#include <cmath>

namespace platform {
namespace {

double checkedDelay(double delayMs) {
    if (std::isnan(delayMs) || delayMs < 0) {
        logWarning("timer delay " + std::to_string(delayMs) + " ms is invalid; using 0 (every frame)");
        return 0;
    }
    return delayMs;
}

} // namespace

TimerCore::TimerCore(std::weak_ptr<TimerQueue> queue, double delayMs, std::int32_t repeatCount)
    : m_queue(std::move(queue)), m_delayMs(checkedDelay(delayMs)), m_repeatCount(repeatCount) {}

void TimerCore::start() {
    if (m_running) {
        return;
    }
    const auto queue = m_queue.lock();
    if (!queue) {
        logError("timer started without an application; it will not tick");
        return;
    }
    m_running = true;
    ++m_generation;
    m_dueMs = static_cast<double>(queue->nowMs()) + m_delayMs;
    m_order = queue->add(shared_from_this());
}

void TimerCore::stop() {
    if (m_running) {
        halt();
    }
}

void TimerCore::reset() {
    stop();
    m_currentCount = 0;
}

void TimerCore::halt() {
    m_running = false;
    ++m_generation;
    if (const auto queue = m_queue.lock()) {
        queue->remove(*this);
    }
}

void TimerCore::fire(std::int64_t nowMs) {
    ++m_currentCount;
    const std::uint64_t generation = m_generation;
    // The schedule keeps to multiples of the delay, so frames of any length cause no drift; a
    // frame late by more than a whole delay drops the ticks it missed instead of replaying them.
    m_dueMs += m_delayMs;
    if (m_dueMs <= static_cast<double>(nowMs)) {
        m_dueMs = static_cast<double>(nowMs) + m_delayMs;
    }
    m_tick.dispatch();
    const bool restartedOrStopped = generation != m_generation;
    if (restartedOrStopped || m_repeatCount <= 0 || m_currentCount < m_repeatCount) {
        return;
    }
    halt();
    m_complete.dispatch();
}

} // namespace platform
