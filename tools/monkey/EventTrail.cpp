/*
 * Stamps each event with the client time and appends it to a queue that drops its oldest line past
 * KEPT, while the total goes on counting dropped lines.
 */
#include "monkey/EventTrail.h"

#include <cstdio>

namespace vexar::monkey {

void EventTrail::add(std::int64_t clientMs, const std::string& event) {
    char time[32];
    std::snprintf(time, sizeof time, "%9lld.%03lld s  ", static_cast<long long>(clientMs / 1000),
                  static_cast<long long>(clientMs % 1000));
    m_lines.push_back(time + event);
    if (m_lines.size() > KEPT) {
        m_lines.pop_front();
    }
    ++m_total;
}

std::vector<std::string> EventTrail::lines() const {
    return {m_lines.begin(), m_lines.end()};
}

} // namespace vexar::monkey
