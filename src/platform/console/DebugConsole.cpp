/*
 * Turns log calls into stamped lines in a bounded queue, and watches typed characters for the
 * password that toggles visibility. The two paths are independent, so lines are collected while
 * the console is hidden too.
 */
#include "platform/console/DebugConsole.h"

#include "platform/console/Trace.h"
#include "platform/time/Clock.h"

#include <algorithm>
#include <cmath>

namespace platform {
namespace {

// Accepting ASCII digits only lets keyTyped widen the password character by character.
bool isFourDigits(std::string_view password) {
    return password.size() == 4 &&
           std::all_of(password.begin(), password.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// Expects 0 to 99; 7 gives "07".
std::string twoDigits(int value) { return {static_cast<char>('0' + value / 10), static_cast<char>('0' + value % 10)}; }

} // namespace

std::string DebugConsole::Line::text() const {
    std::string result;
    if (!timestamp.empty()) {
        result = timestamp + ' ';
    }
    return result + '[' + channel + "] " + message;
}

DebugConsole::DebugConsole(Settings settings, const WallClock& clock)
    : m_settings(std::move(settings)), m_clock(clock) {
    if (!isFourDigits(m_settings.password)) {
        logError("debug console: the password must be four digits; the default one is used");
        m_settings.password = std::string(DEFAULT_PASSWORD);
    }
}

void DebugConsole::keyTyped(char32_t character) {
    m_typed += character;
    const std::u32string password(m_settings.password.begin(), m_settings.password.end());
    // Only the latest characters count: after 1, 2, 3, 4, 5 a four-digit window holds "2345".
    if (m_typed.size() > password.size()) {
        m_typed.erase(0, m_typed.size() - password.size());
    }
    if (m_typed == password) {
        m_visible = !m_visible;
        // Clearing keeps these digits from counting towards the next toggle.
        m_typed.clear();
    }
}

void DebugConsole::add(LogLevel level, std::string_view channel, std::string_view message) {
    Line line{level, std::string(channel), std::string(message), m_settings.showTimestamps ? timeOfDay() : ""};
    if (m_settings.copyToTrace) {
        // Must come before the line is moved into the queue.
        trace(line.text());
    }
    m_lines.push_back(std::move(line));
    while (m_lines.size() > m_settings.maxLines) {
        m_lines.pop_front();
    }
}

std::string DebugConsole::timeOfDay() const {
    const double now = m_clock.nowSeconds();
    const double local = now + m_clock.utcOffsetMinutes(now) * 60.0;
    constexpr double SECONDS_PER_DAY = 86400;
    // floor also handles times before the epoch: -1 becomes 86399, or 23:59:59. A non-finite time
    // reads as 00:00:00.
    const double ofDay = std::isfinite(local) ? local - std::floor(local / SECONDS_PER_DAY) * SECONDS_PER_DAY : 0;
    const int seconds = std::clamp(static_cast<int>(ofDay), 0, static_cast<int>(SECONDS_PER_DAY) - 1);
    return twoDigits(seconds / 3600) + ':' + twoDigits(seconds / 60 % 60) + ':' + twoDigits(seconds % 60);
}

} // namespace platform
