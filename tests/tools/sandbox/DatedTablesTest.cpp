// The sample tables' dates, moved from their sample day to the day the sandbox starts.
#include "sandbox/DatedTables.h"

#include <gtest/gtest.h>
#include <pugixml.hpp>

namespace {

using namespace std::chrono;
using vexar::sandbox::DatedTables;

// Reads one attribute of the first node that matches the path. A missing node or attribute gives
// an empty text, never a crash.
std::string attribute(const std::string& xml, const char* path, const char* name) {
    pugi::xml_document document;
    document.load_string(xml.c_str());
    return document.select_node(path).node().attribute(name).value();
}

// Holds a date with a time, a date alone, and values that only resemble dates, such as a year with
// a month. Several checks below name these values literally, so change them together.
constexpr const char* kTable = R"(<payaward>
  <!-- two tiers -->
  <daypay>
    <award giftID="2" money="300" begintime="2026-12-1-0-0-0" overtime="2027-1-31-23-59-59" item="3004,2"/>
  </daypay>
  <activity id="70" param="10" overtime="2027-1-31" shown="2026-12"/>
</payaward>)";

TEST(DatedTables, MovesEveryDateByTheDaysFromTheSampleDayKeepingTheTimeOfDay) {
    // Worked for 2027-2-1: that is 36 days after the sample day, so 2026-12-1 moves to 2027-1-6.
    // The sample day itself moves nothing, and an earlier day moves dates back.
    const struct {
        sys_days day;
        const char* begin;
        const char* over;
        const char* dateOnly;
    } cases[] = {
        {sys_days(DatedTables::SAMPLE_DAY), "2026-12-1-0-0-0", "2027-1-31-23-59-59", "2027-1-31"},
        {sys_days(2027y / February / 1), "2027-1-6-0-0-0", "2027-3-8-23-59-59", "2027-3-8"},
        {sys_days(2027y / December / 31), "2027-12-5-0-0-0", "2028-2-4-23-59-59", "2028-2-4"},
        {sys_days(2028y / February / 3), "2028-1-8-0-0-0", "2028-3-9-23-59-59", "2028-3-9"},  // over 29 February
        {sys_days(2030y / January / 1), "2029-12-6-0-0-0", "2030-2-5-23-59-59", "2030-2-5"},
        {sys_days(2026y / November / 1), "2026-10-6-0-0-0", "2026-12-6-23-59-59", "2026-12-6"},  // earlier
    };
    for (const auto& c : cases) {
        const std::string moved = DatedTables::movedTo(c.day, kTable);
        EXPECT_EQ(attribute(moved, "//award", "begintime"), c.begin) << c.dateOnly;
        EXPECT_EQ(attribute(moved, "//award", "overtime"), c.over);
        EXPECT_EQ(attribute(moved, "//activity", "overtime"), c.dateOnly);
    }
}

TEST(DatedTables, LeavesEverythingButDatesAsItStands) {
    const std::string moved = DatedTables::movedTo(sys_days(2027y / February / 1), kTable);
    EXPECT_EQ(attribute(moved, "//award", "item"), "3004,2");
    EXPECT_EQ(attribute(moved, "//award", "money"), "300");
    EXPECT_EQ(attribute(moved, "//activity", "shown"), "2026-12") << "a month is no date";
    EXPECT_NE(moved.find("two tiers"), std::string::npos);
    // A date is three numbers, or six with a time, and must exist in the calendar. These fail by
    // month, day, year length, a missing part, an empty part or a sign.
    for (const char* notDate : {"2027-13-1", "2027-2-30", "27-1-31", "2027-1-31-23-59", "2027--1-1", "-2027-1-1"}) {
        const std::string xml = std::string("<t v=\"") + notDate + "\"/>";
        EXPECT_EQ(attribute(DatedTables::movedTo(sys_days(2027y / February / 1), xml), "/t", "v"), notDate);
    }
    // Text that is not XML gives an empty result, which a caller can tell from a moved table.
    EXPECT_EQ(DatedTables::movedTo(sys_days(2027y / February / 1), "<not xml"), "");
    // Leading zeros are kept where they were written, but width alone is not: 12 in 2026-12-1
    // becomes a plain 1 in 2027-1-6.
    EXPECT_EQ(attribute(DatedTables::movedTo(sys_days(2027y / February / 1), R"(<z overtime="2030-07-01"/>)"), "/z",
                        "overtime"),
              "2030-08-06")
        << "as many digits as written";
}

TEST(DatedTables, TheStartDayIsTheUtcDay) {
    // These two seconds are neighbours on either side of midnight UTC. Reckoning in local time
    // would put both on the same day in most zones.
    EXPECT_EQ(DatedTables::dayOf(1798761599), sys_days(2026y / December / 31));  // 23:59:59 UTC
    EXPECT_EQ(DatedTables::dayOf(1798761600), sys_days(2027y / January / 1));
}

} // namespace
