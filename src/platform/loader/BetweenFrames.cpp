/*
 * Spends the time until the next frame moving loads along: scheduled loader work runs first, then
 * waits on HTTP are cut short by activity, and an idle remainder is slept in one go.
 */
#include "platform/loader/BetweenFrames.h"

#include "platform/http/HttpClient.h"
#include "platform/loader/LoaderQueue.h"
#include "platform/time/Clock.h"

#include <chrono>
#include <thread>
#include <utility>

namespace platform {

BetweenFrames::BetweenFrames(const MonotonicClock& clock, HttpClient& http, LoaderQueue& loaders, Sleeper sleep)
    : m_clock(clock), m_http(http), m_loaders(loaders), m_sleep(std::move(sleep)) {
    if (!m_sleep) {
        m_sleep = [](std::int64_t ms) { std::this_thread::sleep_for(std::chrono::milliseconds(ms)); };
    }
}

void BetweenFrames::wait(std::int64_t ms) {
    const std::int64_t end = m_clock.nowMs() + ms;
    // With 16 ms from clock 1000 the end is 1016; a round that takes 5 ms leaves 11.
    for (std::int64_t left = ms; left > 0; left = end - m_clock.nowMs()) {
        if (m_loaders.hasScheduledWork()) {
            m_loaders.poll();
            m_http.poll();
        } else if (m_http.activeCount() > 0) {
            m_http.waitForActivity(static_cast<int>(left));
            m_http.poll();
            // After the HTTP poll, because its handlers may have scheduled new loader work.
            m_loaders.poll();
        } else {
            m_sleep(left);
            return;
        }
    }
}

} // namespace platform
