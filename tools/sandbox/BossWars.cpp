/*
 * Works out from a list of daily hours which boss war is running or comes next. `fromTable` turns
 * the XML into hours, a length and an offset from UTC, and `served` feeds it from the content
 * folder. `slotOn` places an hour on the zone's current day, `at` picks a war from those slots,
 * and `after` asks `at` again from that war's end.
 */
#include "sandbox/BossWars.h"

#include <algorithm>
#include <charconv>
#include <fstream>
#include <iterator>
#include <pugixml.hpp>
#include <string>

namespace vexar::sandbox {
namespace {

constexpr std::int64_t HOUR_SECONDS = 3600;
constexpr std::int64_t DAY_SECONDS = 24 * HOUR_SECONDS;
constexpr std::int64_t SUMMER_HOURS_BEHIND = 4;
constexpr std::int64_t WINTER_HOURS_BEHIND = 5;

// Rounds down where plain division rounds towards zero, so a moment before 1970 falls on the right
// day: -1 by 86400 gives -1, not 0. The divisor must be positive.
std::int64_t floorDiv(std::int64_t value, std::int64_t divisor) {
    const std::int64_t quotient = value / divisor;
    return (value % divisor != 0 && value < 0) ? quotient - 1 : quotient;
}

// The whole number a text begins with, as the client reads a table's number; 0 for none.
std::int32_t hourOf(std::string_view text) {
    std::int32_t hour = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), hour);
    return error == std::errc() && end == text.data() + text.size() ? hour : 0;
}

// An empty piece still counts as an hour: "12,,20" gives 12, 0, 20, and an empty list gives the
// single hour 0.
std::vector<std::int32_t> hoursOf(std::string_view list) {
    std::vector<std::int32_t> hours;
    std::size_t from = 0;
    while (true) {
        const std::size_t comma = list.find(',', from);
        hours.push_back(hourOf(list.substr(from, comma == std::string_view::npos ? comma : comma - from)));
        if (comma == std::string_view::npos) {
            return hours;
        }
        from = comma + 1;
    }
}

// A file that cannot be opened gives empty text, which then fails to parse: `served` returns
// nothing without the table, but assumes winter time without the server list.
std::string fileText(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

bool summerOf(const std::string& serverList) {
    pugi::xml_document document;
    return document.load_buffer(serverList.data(), serverList.size()) &&
           document.document_element().attribute("summer").as_int(0) == 1;
}

} // namespace

BossWars::BossWars(std::int32_t minutes, std::vector<std::int32_t> hours, bool summer)
    : m_lengthSeconds(std::int64_t{minutes} * 60), m_hours(std::move(hours)),
      m_behindSeconds((summer ? SUMMER_HOURS_BEHIND : WINTER_HOURS_BEHIND) * HOUR_SECONDS) {}

std::optional<BossWars> BossWars::fromTable(std::string_view xml, bool summer) {
    pugi::xml_document document;
    if (!document.load_buffer(xml.data(), xml.size())) {
        return std::nullopt;
    }
    const pugi::xml_node root = document.document_element();
    return BossWars(root.attribute("minute").as_int(0), hoursOf(root.attribute("begintime").value()), summer);
}

std::optional<BossWars> BossWars::served(const std::filesystem::path& contentFolder) {
    const bool summer = summerOf(fileText(contentFolder / "servers" / "serverconfig.xml"));
    return fromTable(fileText(contentFolder / "tables" / "bossconf.xml"), summer);
}

std::int64_t BossWars::slotOn(std::int64_t now, std::int32_t hour) const {
    // The day is counted in zone time, then the offset is added back. In winter 03:00 UTC is 22:00
    // of the day before, so hour 21 gives 02:00 UTC.
    const std::int64_t zoneDay = floorDiv(now - m_behindSeconds, DAY_SECONDS) * DAY_SECONDS;
    return zoneDay + hour * HOUR_SECONDS + m_behindSeconds;
}

std::optional<BossWars::War> BossWars::at(std::int64_t now) const {
    if (m_hours.empty()) {
        return std::nullopt;
    }
    for (const std::int32_t hour : m_hours) {
        const std::int64_t begin = slotOn(now, hour);
        // The first match in table order wins, which need not be the earliest war.
        if (begin + m_lengthSeconds > now) {
            return War{begin, begin <= now};
        }
    }
    return War{slotOn(now, m_hours.front()) + DAY_SECONDS, false};
}

std::optional<BossWars::War> BossWars::after(std::int64_t now) const {
    const auto war = at(now);
    if (!war) {
        return std::nullopt;
    }
    // A war is over at its own end: with hours 12 and 20 and 30 minutes, asking at 12:10 searches
    // from 12:30 and finds 20.
    const auto next = at(std::max(now, war->begin + m_lengthSeconds));
    return next ? std::optional<War>(War{next->begin, false}) : std::nullopt;
}

} // namespace vexar::sandbox
