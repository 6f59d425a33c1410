/*
 * Checks what the GlobalFunction helpers return and what they leave behind: random ranges,
 * zlib-compressed XML, text formatting, platform detection, list emptying and touch switching.
 * Many tests walk a table of cases and print the failing input. The random source and the runtime
 * version are held by GlobalFunction from one call to the next, so a test that sets one puts it
 * back. The XML tests compress their own input and then look at the returned document, the
 * caller's buffer and the log.
 */
#include "global/GlobalFunction.h"

#include "platform/display/Quad.h"
#include "platform/display/Sprite.h"
#include "platform/random/Random.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>
#include <pugixml.hpp>
#include <zlib.h>

#include <climits>
#include <set>

namespace vexar {
namespace {

using platform::LogLevel;

std::vector<std::uint8_t> compressed(const std::string& text) {
    // `size` goes in as the buffer's capacity and comes back as the length written. The bound is a
    // worst case, so without the later resize the result would end in stray zeros.
    uLongf size = compressBound(static_cast<uLong>(text.size()));
    std::vector<std::uint8_t> out(size);
    const int status = compress(out.data(), &size, reinterpret_cast<const Bytef*>(text.data()),
                                static_cast<uLong>(text.size()));
    EXPECT_EQ(status, Z_OK);
    out.resize(size);
    return out;
}

std::vector<std::uint8_t> bytesOf(const std::string& text) {
    return std::vector<std::uint8_t>(text.begin(), text.end());
}

// Draws from the given values for one test, then goes back to the process-wide source.
class ScriptedDraws {
public:
    // The constructor installs the source and the destructor removes it, so the effect lasts
    // exactly as long as the object. Copying is deleted because a second destructor would remove
    // the source too early.
    explicit ScriptedDraws(std::vector<double> values) {
        GlobalFunction::setRandomSource(std::make_shared<platform::ScriptedRandom>(std::move(values)));
    }
    ~ScriptedDraws() { GlobalFunction::setRandomSource(nullptr); }
    ScriptedDraws(const ScriptedDraws&) = delete;
    ScriptedDraws& operator=(const ScriptedDraws&) = delete;
};

// --- randRange -----------------------------------------------------------------------------

TEST(GlobalFunctionTest, RandRangeSplitsTheUnitIntervalEvenlyOverBothBounds) {
    struct Case {
        std::int32_t min;
        std::int32_t max;
        double draw;
        std::int32_t expected;
    };
    // The range counts both ends, so 0..3 has four values, each a quarter wide: 0.2499 * 4 =
    // 0.9996 gives 0, while 0.25 * 4 = 1 gives 1. For -3..-1, 0.5 * 3 = 1.5 drops to 1, and -3 + 1
    // = -2.
    const Case cases[] = {
        {0, 3, 0.0, 0},         {0, 3, 0.2499, 0},       {0, 3, 0.25, 1},
        {0, 3, 0.5, 2},         {0, 3, 0.9999, 3},       {1, 1, 0.0, 1},
        {1, 1, 0.9999, 1},      {10000, 60000, 0.0, 10000},
        {10000, 60000, 0.999999999, 60000},             {-3, -1, 0.5, -2},
        // The span of the whole integer range does not fit an integer.
        {INT_MIN, INT_MAX, 0.0, INT_MIN},              {INT_MIN, INT_MAX, 0.9999999999999, INT_MAX},
    };
    for (const auto& c : cases) {
        // Built anew for each case, so every call starts with a source holding just its own draw.
        const ScriptedDraws draws({c.draw});
        EXPECT_EQ(GlobalFunction::randRange(c.min, c.max), c.expected)
            << c.min << ".." << c.max << " drawing " << c.draw;
    }
}

// With 2000 draws over four values, the chance of missing one is about 4 * 0.75^2000, which is
// practically zero, so the test is random yet stable.
TEST(GlobalFunctionTest, RandRangeByDefaultReachesEveryValueAndNoOther) {
    std::set<std::int32_t> seen;
    for (int i = 0; i < 2000; ++i) {
        seen.insert(GlobalFunction::randRange(0, 3));
    }
    EXPECT_EQ(seen, (std::set<std::int32_t>{0, 1, 2, 3}));
}

// --- getXMLFromByteArray ---------------------------------------------------------------------

TEST(GlobalFunctionTest, XmlFromNoBytesIsNoDocumentAndNoComplaint) {
    testsupport::LogCapture log;
    EXPECT_EQ(GlobalFunction::getXMLFromByteArray(nullptr), nullptr);
    EXPECT_TRUE(log.lines().empty());
}

// Without the copy flag the caller's buffer is overwritten with the inflated text. The second read
// then meets plain XML, which starts with '<' and is no zlib stream, so it gives null and one
// warning.
TEST(GlobalFunctionTest, XmlIsInflatedInPlaceSoASecondReadFails) {
    const std::string text = R"(<root><row id="1" name="暴风"/><row id="2" name="B&amp;C"/></root>)";
    auto bytes = compressed(text);

    const auto document = GlobalFunction::getXMLFromByteArray(&bytes);
    ASSERT_NE(document, nullptr);
    const auto rows = document->child("root").children("row");
    ASSERT_EQ(std::distance(rows.begin(), rows.end()), 2);
    EXPECT_STREQ(document->child("root").first_child().attribute("name").value(), "暴风");
    EXPECT_STREQ(document->child("root").last_child().attribute("name").value(), "B&C");
    EXPECT_EQ(bytes, bytesOf(text));

    testsupport::LogCapture log;
    EXPECT_EQ(GlobalFunction::getXMLFromByteArray(&bytes), nullptr);
    EXPECT_EQ(log.count(LogLevel::Warning), 1u);
}

// With the flag set, inflating works on a copy, so the buffer stays compressed and can be read
// again.
TEST(GlobalFunctionTest, XmlFromACopyLeavesTheBytesForTheNextReader) {
    auto bytes = compressed("<root><row id=\"1\"/></root>");
    const auto original = bytes;
    ASSERT_NE(GlobalFunction::getXMLFromByteArray(&bytes, true), nullptr);
    EXPECT_EQ(bytes, original);
    EXPECT_NE(GlobalFunction::getXMLFromByteArray(&bytes, true), nullptr);
}

TEST(GlobalFunctionTest, XmlFromATableThatInflatesManyTimesOver) {
    std::string text = "<root>";
    for (int row = 0; row < 20000; ++row) {
        text += "<row id=\"" + std::to_string(row) + "\" name=\"mech\"/>";
    }
    text += "</root>";
    auto bytes = compressed(text);
    // Guards the test's own input: the text must be more than eight times its compressed size, or
    // the case would not exercise an output far larger than the input.
    ASSERT_LT(bytes.size() * 8, text.size());

    const auto document = GlobalFunction::getXMLFromByteArray(&bytes);
    ASSERT_NE(document, nullptr);
    EXPECT_STREQ(document->child("root").last_child().attribute("id").value(), "19999");
    EXPECT_EQ(bytes.size(), text.size());
}

TEST(GlobalFunctionTest, DamagedDataGivesNoDocumentAWarningAndUntouchedBytes) {
    const auto good = compressed("<root><row id=\"1\" name=\"mech\"/></root>");
    auto truncated = good;
    truncated.resize(good.size() / 2);
    auto badChecksum = good;
    // A zlib stream ends with an Adler-32 checksum of the inflated data. Flipping the last byte
    // leaves the compressed data intact, so the failure shows up only at the very end.
    badChecksum[badChecksum.size() - 1] ^= 0xFF;
    auto badHeader = good;
    // The low four bits of the first byte name the compression method and must be 8 for deflate;
    // zero is refused at once.
    badHeader[0] = 0x00;

    const struct {
        const char* label;
        std::vector<std::uint8_t> bytes;
    } cases[] = {
        {"empty", {}},
        {"plain text", bytesOf("<root/>")},
        {"bad header", badHeader},
        {"truncated", truncated},
        {"bad checksum", badChecksum},
    };
    for (const auto& c : cases) {
        // Failure must leave the buffer alone in both modes. In-place reading may therefore
        // replace the caller's bytes only once inflating has fully succeeded.
        for (const bool copyFirst : {false, true}) {
            auto bytes = c.bytes;
            testsupport::LogCapture log;
            EXPECT_EQ(GlobalFunction::getXMLFromByteArray(&bytes, copyFirst), nullptr) << c.label;
            EXPECT_TRUE(log.contains(LogLevel::Warning, "compressed XML")) << c.label;
            EXPECT_EQ(bytes, c.bytes) << c.label;
        }
    }
}

TEST(GlobalFunctionTest, MalformedXmlGivesNoDocumentAndAWarning) {
    // These inputs inflate correctly and fail only in the parser: a mismatched end tag, no text at
    // all, and text without a root element. The warning wording tells this stage from a failed
    // inflate.
    for (const char* text : {"<root><row></root>", "", "just words"}) {
        auto bytes = compressed(text);
        testsupport::LogCapture log;
        EXPECT_EQ(GlobalFunction::getXMLFromByteArray(&bytes), nullptr) << text;
        EXPECT_TRUE(log.contains(LogLevel::Warning, "malformed XML")) << text;
    }
}

// --- texts -----------------------------------------------------------------------------------

TEST(GlobalFunctionTest, PatchIntStrFillsWithLeadingZeros) {
    // The length is a minimum width, so 123 at width 2 is not cut and a negative width adds
    // nothing. Zeros go in front of the whole text, minus sign included: "-5" has two characters,
    // so width 3 gives "0-5".
    const struct {
        std::int32_t value;
        std::int32_t length;
        const char* expected;
    } cases[] = {
        {7, 2, "07"},  {123, 2, "123"}, {0, 0, "0"},    {0, 3, "000"},
        {-5, 3, "0-5"}, {4, -2, "4"},    {INT_MIN, 12, "0-2147483648"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(GlobalFunction::patchIntStr(c.value, c.length), c.expected) << c.value << "/" << c.length;
    }
}

TEST(GlobalFunctionTest, TimeStringShowsHoursMinutesAndSeconds) {
    // Negative times are shown as zero. Hours are neither wrapped nor limited to two digits:
    // 360000 / 3600 = 100 gives "100:00:00". A mixed value: 3661 = 3600 + 60 + 1.
    const struct {
        std::int32_t seconds;
        const char* expected;
    } cases[] = {
        {-1, "00:00:00"},      {INT_MIN, "00:00:00"},   {0, "00:00:00"},
        {59, "00:00:59"},      {60, "00:01:00"},        {3661, "01:01:01"},
        {359999, "99:59:59"},  {360000, "100:00:00"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(GlobalFunction::getTimeString(c.seconds), c.expected) << c.seconds;
    }
}

TEST(GlobalFunctionTest, StringWrapTransformTurnsEveryBackslashIntoALineFeed) {
    // The C++ literal holds two backslash characters, and each becomes its own line feed; a pair
    // is not read as one escaped backslash.
    EXPECT_EQ(GlobalFunction::stringWrapTransform("a\\\\b"), "a\n\nb");
    EXPECT_EQ(GlobalFunction::stringWrapTransform("第一行\\第二行\\"), "第一行\n第二行\n");
    EXPECT_EQ(GlobalFunction::stringWrapTransform("no breaks"), "no breaks");
}

TEST(GlobalFunctionTest, OsTypeFollowsTheRuntimeVersion) {
    // Letter case does not matter, and "AND" wins over "IOS" when both occur. Whatever matches
    // neither, the empty version included, counts as "pc".
    const struct {
        const char* version;
        const char* expected;
    } cases[] = {
        {"AND 23,0,0,257", "android"}, {"and 23", "android"},       {"AND IOS", "android"},
        {"IOS 23,0,0,257", "ios"},     {"Ios 9", "ios"},             {"WIN 23,0,0,257", "pc"},
        {"MAC 23,0,0,257", "pc"},      {"", "pc"},
    };
    for (const auto& c : cases) {
        GlobalFunction::setRuntimeVersion(c.version);
        EXPECT_EQ(GlobalFunction::osType(), c.expected) << c.version;
    }
    // The version outlives the test, so it is cleared for those that follow.
    GlobalFunction::setRuntimeVersion("");
}

// --- returnVecToPool -------------------------------------------------------------------------

struct PooledRecord {
    int id = 0;
    std::string name;
};

TEST(GlobalFunctionTest, ReturnVecToPoolEmptiesTheListAndSparesSharedRecords) {
    std::vector<std::shared_ptr<PooledRecord>> mechs = {
        std::make_shared<PooledRecord>(PooledRecord{1, "a"}),
        std::make_shared<PooledRecord>(PooledRecord{2, "b"}),
        std::make_shared<PooledRecord>(PooledRecord{3, "c"}),
    };
    // Copying the vector gives every record a second owner. A use count of 1 afterwards proves
    // that the emptied list let go of its references, and the unchanged ids and names prove that
    // the records were not reset.
    const auto alsoHeldElsewhere = mechs;

    GlobalFunction::returnVecToPool(mechs);

    EXPECT_TRUE(mechs.empty());
    ASSERT_EQ(alsoHeldElsewhere.size(), 3u);
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(alsoHeldElsewhere[i]->id, static_cast<int>(i) + 1);
        EXPECT_EQ(alsoHeldElsewhere[i].use_count(), 1);
    }
    EXPECT_EQ(alsoHeldElsewhere[0]->name, "a");
}

// An array cannot shrink, so its slots keep their pointers, filled or null, unlike a vector, which
// is emptied.
TEST(GlobalFunctionTest, ReturnVecToPoolKeepsAFixedGrid) {
    const auto record = std::make_shared<PooledRecord>(PooledRecord{5, "slot"});
    std::array<std::shared_ptr<PooledRecord>, 9> grid{};
    grid[4] = record;

    GlobalFunction::returnVecToPool(grid);

    EXPECT_EQ(grid[4], record);
    EXPECT_EQ(grid[0], nullptr);
}

TEST(GlobalFunctionTest, DisableTouchSwitchesOffOnlyTheDirectChildren) {
    platform::Sprite slot;
    auto cell = std::make_shared<platform::Sprite>();
    auto deeper = std::make_shared<platform::Quad>(10, 10);
    auto picture = std::make_shared<platform::Quad>(10, 10);
    cell->addQuiackChild(deeper);
    slot.addQuiackChild(cell);
    slot.addQuiackChild(picture);

    GlobalFunction::disableTouch(&slot);

    EXPECT_FALSE(cell->touchable());
    EXPECT_FALSE(picture->touchable());
    EXPECT_TRUE(deeper->touchable());
    EXPECT_TRUE(slot.touchable());
    // Both 10x10 quads cover the point (5, 5). `deeper` is still touchable, but its parent `cell`
    // is not, so the search cannot reach it. Switching off the direct children is enough to block
    // the whole slot.
    EXPECT_EQ(slot.hitTest({5, 5}), nullptr);
}

TEST(GlobalFunctionTest, DisableTouchWithoutAContainerIsLoggedAndChangesNothing) {
    testsupport::LogCapture log;
    GlobalFunction::disableTouch(nullptr);
    EXPECT_TRUE(log.contains(LogLevel::Warning, "disableTouch"));
}

} // namespace
} // namespace vexar
