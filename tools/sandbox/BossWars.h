// The world boss's wars as the served schedule sets them: a war of "minute" minutes at each hour
// of "begintime", on the day of the western editions' zone (5 hours behind UTC, 4 when the server
// list marks summer time), found as the client finds them, so that the sandbox's boss answers
// name the war the client counts down to: the one running now, or the next.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string_view>
#include <vector>

namespace vexar::sandbox {

class BossWars final {
public:
    struct War {
        // Seconds since 1970-01-01 UTC.
        std::int64_t begin = 0;
        bool running = false;
    };

    BossWars(std::int32_t minutes, std::vector<std::int32_t> hours, bool summer);

    // The schedule of a "bossconf" table's root and the server list's summer flag; nothing when
    // the text is not XML. The hours are taken in the table's order, a text that is no number
    // counting as hour 0.
    static std::optional<BossWars> fromTable(std::string_view xml, bool summer);
    // The schedule the sandbox serves from a content folder (tables/bossconf.xml), with the
    // summer flag of the server list it serves (servers/serverconfig.xml).
    static std::optional<BossWars> served(const std::filesystem::path& contentFolder);

    // The war running at `now` (one whose end lies after it; a war ends as its last minute does)
    // or, between wars, the next to begin; none with no hours.
    std::optional<War> at(std::int64_t now) const;
    // The war after the one `at` names: when the next boss comes.
    std::optional<War> after(std::int64_t now) const;

private:
    std::int64_t slotOn(std::int64_t now, std::int32_t hour) const;

    std::int64_t m_lengthSeconds;
    std::vector<std::int32_t> m_hours;
    std::int64_t m_behindSeconds;
};

} // namespace vexar::sandbox
