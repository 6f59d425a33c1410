// The last events of the walk, oldest first, each a line with the client time it happened at,
// kept so that a failure can say what led up to it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <string>
#include <vector>

namespace vexar::monkey {

class EventTrail {
public:
    static constexpr std::size_t KEPT = 50;

    void add(std::int64_t clientMs, const std::string& event);
    // The kept lines, oldest first: "   12.345 s  tap ...".
    std::vector<std::string> lines() const;
    std::uint64_t total() const { return m_total; }

private:
    std::deque<std::string> m_lines;
    std::uint64_t m_total = 0;
};

} // namespace vexar::monkey
