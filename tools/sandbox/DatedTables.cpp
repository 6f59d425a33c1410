/*
 * Shifts the dates in a table's XML so that a table written around a fixed sample day fits another
 * day. `movedTo` derives one shift in days and walks the element tree with it; `moved` rewrites
 * each attribute value that `dateParts` accepts as a date and leaves other values alone. As all
 * dates move by the same shift, the distances between them stay the same.
 */
#include "sandbox/DatedTables.h"

#include <algorithm>
#include <charconv>
#include <optional>
#include <pugixml.hpp>
#include <sstream>
#include <vector>

namespace vexar::sandbox {
namespace {

constexpr std::size_t YEAR_DIGITS = 4;

// The dash-separated numbers of a date: three (year, month, day) or six (with hour, minute and
// second), the year of four digits; nothing for any other text.
std::optional<std::vector<int>> dateParts(std::string_view text) {
    std::vector<int> parts;
    std::size_t at = 0;
    while (at <= text.size()) {
        // With no dash left the number runs to the end of the text; `at` then becomes size + 1 and
        // the loop ends. A trailing dash leaves an empty last piece, which is refused.
        const std::size_t dash = std::min(text.find('-', at), text.size());
        int value = 0;
        const auto [end, error] = std::from_chars(text.data() + at, text.data() + dash, value);
        if (error != std::errc() || end != text.data() + dash || dash == at || text[at] == '+') {
            return std::nullopt;
        }
        if (parts.empty() && dash - at != YEAR_DIGITS) {
            return std::nullopt;
        }
        parts.push_back(value);
        at = dash + 1;
    }
    if (parts.size() != 3 && parts.size() != 6) {
        return std::nullopt;
    }
    return parts;
}

// A number after a dash written with a leading zero, as in "2030-07-01".
bool hasLeadingZero(std::string_view date) {
    // A lone zero does not count: in "2027-1-31-0-0-0" each "-0" is followed by a dash or the end.
    for (std::size_t at = date.find("-0"); at != std::string_view::npos; at = date.find("-0", at + 1)) {
        if (at + 2 < date.size() && date[at + 2] >= '0' && date[at + 2] <= '9') {
            return true;
        }
    }
    return false;
}

// Only year, month and day change; a time is carried over. One day on, "2027-1-31-20-0-0" becomes
// "2027-2-1-20-0-0".
std::optional<std::string> moved(std::string_view text, std::chrono::days shift) {
    auto parts = dateParts(text);
    if (!parts) {
        return std::nullopt;
    }
    const std::chrono::year_month_day written{std::chrono::year((*parts)[0]),
                                              std::chrono::month(static_cast<unsigned>((*parts)[1])),
                                              std::chrono::day(static_cast<unsigned>((*parts)[2]))};
    // Refuses days the calendar lacks, such as 2030-02-30, so that such a value stays as written.
    if (!written.ok()) {
        return std::nullopt;
    }
    const std::chrono::year_month_day day{std::chrono::sys_days(written) + shift};
    (*parts)[0] = static_cast<int>(day.year());
    (*parts)[1] = static_cast<int>(static_cast<unsigned>(day.month()));
    (*parts)[2] = static_cast<int>(static_cast<unsigned>(day.day()));
    // "2030-07-01" stays in two digits a number; "2027-1-31" as short as each number is.
    const bool twoDigits = hasLeadingZero(text);
    std::string result = std::to_string((*parts)[0]);
    for (std::size_t index = 1; index < parts->size(); ++index) {
        const int part = (*parts)[index];
        result += (twoDigits && part < 10 ? "-0" : "-") + std::to_string(part);
    }
    return result;
}

// Goes by the value alone, whatever the attribute is called, and the whole value must be a date.
// Text between tags is not touched.
void moveDatesBelow(pugi::xml_node node, std::chrono::days shift) {
    for (pugi::xml_attribute attribute : node.attributes()) {
        if (const auto date = moved(attribute.value(), shift)) {
            attribute.set_value(date->c_str());
        }
    }
    for (pugi::xml_node child : node.children()) {
        moveDatesBelow(child, shift);
    }
}

} // namespace

bool DatedTables::isDated(std::string_view loader) {
    return std::find(LOADERS.begin(), LOADERS.end(), loader) != LOADERS.end();
}

// The day is the UTC one, and `floor` puts moments before 1970 on the earlier day: -1 gives
// 1969-12-31.
std::chrono::sys_days DatedTables::dayOf(std::time_t moment) {
    return std::chrono::floor<std::chrono::days>(std::chrono::system_clock::from_time_t(moment));
}

std::string DatedTables::movedTo(std::chrono::sys_days day, std::string_view xml) {
    pugi::xml_document document;
    // Comments are not in pugixml's default parsing, so they are asked for here to survive the
    // saving.
    if (!document.load_buffer(xml.data(), xml.size(), pugi::parse_default | pugi::parse_comments)) {
        // Empty text marks the failure, and `moveDates` in the content site relies on it.
        return {};
    }
    // A date equal to `SAMPLE_DAY` lands exactly on `day`; one three days later lands three days
    // after it.
    moveDatesBelow(document.document_element(), day - std::chrono::sys_days(SAMPLE_DAY));
    std::ostringstream text;
    document.save(text, "  ");
    return text.str();
}

} // namespace vexar::sandbox
