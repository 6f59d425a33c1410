#include "configs/TableRow.h"

#include <cmath>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace vexar {
namespace {

// One attribute text and what each field type makes of it; nullptr stands for a missing
// attribute.
struct ConversionCase {
    const char* text;
    std::int32_t int32;
    std::uint32_t uint32;
    double real; // NaN where the text is no number
};

const std::vector<ConversionCase> kConversions = {
    {"42", 42, 42u, 42},
    {"12.7", 12, 12u, 12.7},
    {"-3.9", -3, 4294967293u, -3.9},
    {nullptr, 0, 0u, 0},
    {"", 0, 0u, 0},
    {"  7 ", 7, 7u, 7},
    {"abc", 0, 0u, NAN},
    {"12abc", 0, 0u, NAN},
    {"0x1F", 31, 31u, 31},
    {"1.5e3", 1500, 1500u, 1500},
    {"-1", -1, 4294967295u, -1},
    {"2147483648", -2147483648, 2147483648u, 2147483648.0},
    {"4294967296", 0, 0u, 4294967296.0},
    {"007", 7, 7u, 7},
    {"99999999999", 1215752191, 1215752191u, 99999999999.0},
    {"-99999999999", -1215752191, 3079215105u, -99999999999.0},
    {"1234567890123456", 1015724736, 1015724736u, 1234567890123456.0},
    {"0.1", 0, 0u, 0.1},
    {"-0.5", 0, 0u, -0.5},
    {"30.50", 30, 30u, 30.5},
    {"123456789012.345", -1097262572, 3197704724u, 123456789012.345},
    {"1234567890123.456", 1912276171, 1912276171u, 1234567890123.456},
    {"5.", 5, 5u, 5},
    {".5", 0, 0u, 0.5},
    {"1.2.3", 0, 0u, NAN},
    {"-", 0, 0u, NAN},
    {"1-2", 0, 0u, NAN},
};

class TableRowTest : public ::testing::Test {
protected:
    TableRow rowWith(const char* text) {
        m_document.reset();
        pugi::xml_node row = m_document.append_child("row");
        if (text != nullptr) {
            row.append_attribute("value") = text;
        }
        return TableRow(row);
    }

private:
    pugi::xml_document m_document;
};

TEST_F(TableRowTest, ReadsEachFieldTypeAsTheTablesDefineIt) {
    for (const ConversionCase& c : kConversions) {
        const std::string label = c.text ? std::string("\"") + c.text + "\"" : "missing";
        const TableRow row = rowWith(c.text);
        EXPECT_EQ(row.int32("value"), c.int32) << label;
        EXPECT_EQ(row.uint32("value"), c.uint32) << label;
        if (std::isnan(c.real)) {
            EXPECT_TRUE(std::isnan(row.real("value"))) << label;
        } else {
            EXPECT_DOUBLE_EQ(row.real("value"), c.real) << label;
        }
        EXPECT_EQ(row.text("value"), c.text ? c.text : "") << label;
    }
}

TEST_F(TableRowTest, MinusZeroStaysANegativeZeroReal) {
    const TableRow row = rowWith("-0");
    EXPECT_EQ(row.int32("value"), 0);
    EXPECT_TRUE(std::signbit(row.real("value")));
}

TEST(TableRowOrderTest, FindsAttributesInAnyOrderOfReading) {
    pugi::xml_document document;
    ASSERT_TRUE(document.load_string(R"(<t><r a="1" b="2" c="3" d="4"/></t>)"));
    const TableRow row(document.document_element().child("r"));
    // Forwards, backwards, repeated and missing lookups all see the same row.
    EXPECT_EQ(row.int32("d"), 4);
    EXPECT_EQ(row.int32("a"), 1);
    EXPECT_EQ(row.int32("c"), 3);
    EXPECT_EQ(row.int32("c"), 3);
    EXPECT_EQ(row.text("e"), "");
    EXPECT_EQ(row.int32("b"), 2);
    EXPECT_EQ(row.int32("a"), 1);
}

// A name and a stored candidate, NUL-ended, followed by what follows a name in a table or, at
// the end of the text, by nothing.
struct NameCase {
    const char* name;
    const char* candidate;
    bool atTextEnd;
    bool same;
};

const std::vector<NameCase> kNameCases = {
    {"id", "id", false, true},
    {"id", "idx", false, false},
    {"idx", "id", false, false},
    // Seven bytes and the NUL fill one word; eight or more go on past it.
    {"baseAtk", "baseAtk", false, true},
    {"baseAtk", "baseAtkX", false, false},
    {"baseAtkX", "baseAtkX", false, true},
    {"baseAtkX", "baseAtk", false, false},
    {"baseAtkX", "baseAtkXY", false, false},
    {"nearDefStrGrowth", "nearDefStrGrowth", false, true},
    {"nearDefStrGrowth", "nearDefStrGrowtH", false, false},
    {"nearDefStrGrowth", "nearDefStrGrow", false, false},
    {"twName", "twname", false, false},
    // Eight to fifteen bytes and the NUL fill a second word, compared as one.
    {"baseNearDef", "baseNearDef", false, true},
    {"baseNearDef", "baseNearDeg", false, false},
    {"baseNearDef", "baseNearDefs", false, false},
    {"baseNearDefs", "baseNearDef", false, false},
    {"nearDefLvGrowth", "nearDefLvGrowth", false, true},
    {"nearDefLvGrowth", "nearDefLvGrowtx", false, false},
    {"nearDefLvGrowth", "nearDefLvGrowthX", false, false},
    {"nearDefLvGrowthX", "nearDefLvGrowth", false, false},
    // Fewer than eight bytes left in the text.
    {"id", "id", true, true},
    {"id", "i", true, false},
    {"ids", "id", true, false},
    {"nearDefStrGrowth", "nearDefStrGrowth", true, true},
    // Fewer than sixteen bytes left in the text, for a name of a second word.
    {"baseNearDef", "baseNearDef", true, true},
    {"baseNearDef", "baseNearDeg", true, false},
    {"baseNearDefs", "baseNearDef", true, false},
};

TEST(AttributeNameTest, TellsANameFromEveryOtherStoredName) {
    for (const NameCase& test : kNameCases) {
        std::string text = std::string(test.candidate) + '\0';
        if (!test.atTextEnd) {
            text += "=\"1\"/></root>";
        }
        const AttributeName name(test.name);
        EXPECT_EQ(name.isAt(text.data(), text.size()), test.same) << test.name << " / " << test.candidate;
        // The word-only test never takes another name for this one, and tells every name of up
        // to fifteen bytes with sixteen bytes of text left.
        const bool wordsTell = name.size() + 1 <= 16 && text.size() >= 16;
        EXPECT_EQ(name.isAtByWords(text.data(), text.size()), test.same && wordsTell)
            << test.name << " / " << test.candidate;
    }
}

TEST(AttributeNameTest, IsMeasuredTheSameFromALiteralAStringAndAPointer) {
    const std::string text = "pilotID";
    const char* pointer = "pilotID";
    for (const AttributeName& name :
         {AttributeName("pilotID"), AttributeName(text), AttributeName(pointer)}) {
        EXPECT_EQ(name.size(), 7u);
        EXPECT_TRUE(name.isAt("pilotID\0=\"2\"", 12));
        EXPECT_FALSE(name.isAt("pilotId\0=\"2\"", 12));
    }
}

TEST(TableRowRowsTest, AreTheRootsDirectChildrenOfThatName) {
    pugi::xml_document document;
    ASSERT_TRUE(document.load_string(R"(<anything>
        <r id="1"/><other id="2"/><!-- r id="x" --><r id="3"><r id="4"/></r>
        <group><r id="5"/></group><r id="6"/>
    </anything>)"));
    std::vector<std::int32_t> ids;
    for (const pugi::xml_node node : TableRow::rows(document, "r")) {
        ids.push_back(TableRow(node).int32("id"));
    }
    EXPECT_EQ(ids, (std::vector<std::int32_t>{1, 3, 6}));
}

} // namespace
} // namespace vexar
