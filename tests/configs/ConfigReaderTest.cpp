// What every table reader shares: loading once, missing and damaged files, rows and keys, and
// localised attributes. CostConfig, ErrorConfig and ExAttrConfig stand for all readers.
#include "TableTest.h"
#include "configs/CostConfig.h"
#include "configs/ErrorConfig.h"
#include "configs/ExAttrConfig.h"
#include "models/vo/CostVO.h"
#include "models/vo/ErrorVO.h"
#include "models/vo/ExAttrBaseVO.h"
#include "support/LogCapture.h"
#include "support/ZlibXmlBuilder.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace configtest {
namespace {

using platform::LogLevel;
using testsupport::LogCapture;
using vexar::ConfigReader;
using vexar::CostConfig;
using vexar::ErrorConfig;
using vexar::ExAttrConfig;

// The damage cases are made from this text too. EGG_A has to stay a row of it, since they prove an
// empty table by not finding that id.
constexpr std::string_view kCosts = R"(<costs>
    <cost id="EGG_A" type="2" count="20000"/>
    <cost id="CREATE_GUILD" type="1" count="500"/>
</costs>)";

// Copies the characters as they are, without compressing them, which gives the input that is not
// zlib.
std::vector<std::uint8_t> bytesOf(std::string_view text) {
    return {text.begin(), text.end()};
}

using ConfigReaderTest = TableTest;

TEST_F(ConfigReaderTest, ReadsRowsByTheirKey) {
    table("costconfig", kCosts);
    const auto costs = add<CostConfig>();

    const auto guild = costs->getCostByID("CREATE_GUILD");
    ASSERT_NE(guild, nullptr);
    EXPECT_EQ(guild->id, "CREATE_GUILD");
    EXPECT_EQ(guild->type, 1);
    EXPECT_EQ(guild->count, 500);
    EXPECT_EQ(costs->getCostByID("EGG_A")->count, 20000);
    EXPECT_EQ(costs->getCostByID("EGG_S"), nullptr);
}

TEST_F(ConfigReaderTest, AMissingTableStaysEmptyAndIsReported) {
    // The capture has to exist before the reader is added, because the line is logged while the
    // table loads.
    LogCapture log;
    std::shared_ptr<CostConfig> costs;
    // The variable is declared outside, as the macro puts its statement in a block of its own.
    ASSERT_NO_THROW(costs = add<CostConfig>());

    for (const char* id : {"EGG_A", "CREATE_GUILD", ""}) {
        EXPECT_EQ(costs->getCostByID(id), nullptr) << id;
    }
    // A missing table is a warning and a damaged one an error, so the count of errors below must
    // be 0.
    EXPECT_TRUE(log.contains(LogLevel::Warning, "\"costconfig\" is not loaded; CostConfig"));
    EXPECT_EQ(log.count(LogLevel::Error), 0u);
}

struct DamageCase {
    const char* label;
    std::vector<std::uint8_t> bytes;
    // How the error line names the damage.
    const char* reason;
};

// Builds one input for each way a table can be damaged, with the part of the log line that must
// name it.
std::vector<DamageCase> damageCases() {
    std::vector<std::uint8_t> truncated = testsupport::ZlibXmlBuilder::compress(kCosts);
    // Half of the stream ends before its end marker, which has to be told apart from a stream
    // whose content is wrong.
    truncated.resize(truncated.size() / 2);
    // A wrong checksum says more than the text: the text may be anything.
    const auto withWrongChecksum = [](std::string_view text) {
        std::vector<std::uint8_t> packed = testsupport::ZlibXmlBuilder::compress(text);
        // A zlib stream ends with the checksum of its text. Flipping one bit of the last byte
        // leaves the compressed data intact, so the text unpacks fully and just the final check
        // fails.
        packed.back() ^= 0x01;
        return packed;
    };
    // Some reasons stop early, as at "(not XML: ", so that the test does not depend on the wording
    // of the details that follow.
    return {
        {"a wrong checksum", withWrongChecksum(kCosts), "(damaged zlib stream: incorrect data check)"},
        {"a wrong checksum of no XML", withWrongChecksum("<costs><cost id=\"EGG_A\""),
         "(damaged zlib stream: incorrect data check)"},
        {"not zlib", bytesOf(kCosts), "(damaged zlib stream"},
        {"truncated zlib", truncated, "(truncated zlib stream)"},
        {"not XML", testsupport::ZlibXmlBuilder::compress("<costs><cost id=\"EGG_A\""), "(not XML: "},
        {"no root element", testsupport::ZlibXmlBuilder::compress("just text"), "(not XML: "},
    };
}

TEST_F(ConfigReaderTest, ADamagedTableIsLoggedWithItsLoaderAndStaysEmpty) {
    for (const DamageCase& c : damageCases()) {
        // The reset gives each case a reader that has not loaded yet, and the capture made after
        // it counts the lines of this load alone.
        reset();
        source().putBytes("costconfig", c.bytes);
        LogCapture log;
        std::shared_ptr<CostConfig> costs;
        ASSERT_NO_THROW(costs = add<CostConfig>()) << c.label;

        EXPECT_EQ(costs->getCostByID("EGG_A"), nullptr) << c.label;
        ASSERT_EQ(log.count(LogLevel::Error), 1u) << c.label;
        // The count asserted above ensures there is a line to take. Taking the last one also means
        // that nothing is logged after the error.
        const std::string& line = log.lines().back().message;
        // Start, reason and end are checked apart. For the truncated case they join to: table
        // "costconfig" is damaged (truncated zlib stream); CostConfig stays without it.
        EXPECT_TRUE(line.starts_with("table \"costconfig\" is damaged (")) << line;
        EXPECT_NE(line.find(c.reason), std::string::npos) << line;
        EXPECT_TRUE(line.ends_with("; CostConfig stays without it")) << line;
        // A table that could not be read is still handed back to the source.
        EXPECT_EQ(source().released().back(), "costconfig") << c.label;
    }
}

// A damage found only after thousands of sound rows still leaves the whole table empty, and the
// repeats among the rows before it are no news.
TEST_F(ConfigReaderTest, ATableDamagedAfterManyGoodRowsStaysEmpty) {
    std::string rows = "<costs>\n";
    for (int row = 0; row < 3000; ++row) {
        // The remainder makes one repeat: rows 0 to 2998 get ids of their own, and the last row,
        // 2999, is COST_0 again.
        rows += "    <cost id=\"COST_" + std::to_string(row % 2999) + "\" type=\"1\" count=\"" + std::to_string(row) +
                "\"/>\n";
    }
    table("costconfig", rows + "</costs>");
    // This is the control. The same rows load once the root is closed, so the empty tables below
    // come from the damage alone.
    ASSERT_NE(add<CostConfig>()->getCostByID("COST_2998"), nullptr) << "the rows themselves are sound";

    // Each damage takes the place of the closing tag, so the last two cases bring their own and
    // have no second fault.
    const struct {
        const char* label;
        std::string damage;
    } cases[] = {
        {"the root left open", ""},
        {"a row cut off", "    <cost id=\"COST_X"},
        {"a broken attribute", "    <cost id=COST_X/>\n</costs>"},
        {"an end tag that closes nothing", "    </cost>\n</costs>"},
    };
    for (const auto& c : cases) {
        reset();
        source().putBytes("costconfig", testsupport::ZlibXmlBuilder::compress(rows + c.damage));
        LogCapture log;
        const auto costs = add<CostConfig>();

        // The first, a middle and the last id are all gone, so rows read before the damage was met
        // must not be kept.
        for (const char* id : {"COST_0", "COST_1500", "COST_2998"}) {
            EXPECT_EQ(costs->getCostByID(id), nullptr) << c.label << ", " << id;
        }
        ASSERT_EQ(log.count(LogLevel::Error), 1u) << c.label;
        EXPECT_TRUE(log.contains(LogLevel::Error, "table \"costconfig\" is damaged (not XML: ")) << c.label;
        EXPECT_EQ(log.count(LogLevel::Warning), 0u) << c.label << ": the repeated COST_0 is not reported";
    }
}

TEST_F(ConfigReaderTest, ATableWithoutBytesStaysEmptyAndIsReleased) {
    // The table is there but has zero bytes. That is a case between missing and damaged: it is a
    // warning with its own text, and unlike a missing table it is released.
    source().putBytes("costconfig", {});
    LogCapture log;
    const auto costs = add<CostConfig>();

    EXPECT_EQ(costs->getCostByID("EGG_A"), nullptr);
    EXPECT_TRUE(log.contains(LogLevel::Warning, "\"costconfig\" has no content"));
    EXPECT_EQ(source().released(), std::vector<std::string>{"costconfig"});
}

TEST_F(ConfigReaderTest, ReleasesTheLoaderOnceReadAndReadsOnlyOnce) {
    table("costconfig", kCosts);
    const auto costs = add<CostConfig>();
    EXPECT_EQ(source().released(), std::vector<std::string>{"costconfig"});

    // The new content differs in both ways a second read would show: EGG_A would drop from 20000
    // to 1, and EGG_S would appear.
    table("costconfig",
          R"(<costs><cost id="EGG_A" type="1" count="1"/><cost id="EGG_S" type="1" count="2"/></costs>)");
    costs->postConstruct();

    EXPECT_EQ(costs->getCostByID("EGG_A")->count, 20000);
    EXPECT_EQ(costs->getCostByID("EGG_S"), nullptr);
    // The second postConstruct must not release the loader again either.
    EXPECT_EQ(source().released().size(), 1u);
}

TEST_F(ConfigReaderTest, ALaterRowWithTheSameKeyReplacesTheEarlierOne) {
    table("errorconfig", R"(<errors>
        <error id="7" txt="first"/>
        <error id="8" txt="other"/>
        <error id="7" txt="second"/>
    </errors>)");
    const auto errors = add<ErrorConfig>();

    EXPECT_EQ(errors->getErrorByID(7)->text, "second");
    EXPECT_EQ(errors->getErrorByID(8)->text, "other");
    // The rows have no type attribute, so this also fixes the default type of an error.
    EXPECT_EQ(errors->getErrorByID(7)->type, vexar::ErrorVO::TYPE_ALERT);
}

TEST_F(ConfigReaderTest, RepeatedKeysAreReportedOncePerTableNamingTheTableAndTheFirstKey) {
    LogCapture log;
    table("errorconfig", R"(<errors>
        <error id="7" txt="first"/>
        <error id="8" txt="other"/>
        <error id="7" txt="second"/>
        <error id="8" txt="again"/>
        <error id="7" txt="third"/>
    </errors>)");
    table("costconfig", R"(<costs><cost id="EGG_A" count="1"/><cost id="EGG_A" count="2"/></costs>)");
    add<ErrorConfig>();
    add<CostConfig>();

    ASSERT_EQ(log.count(LogLevel::Warning), 2u) << "one line per table, however many rows repeat";
    // The ids run 7, 8, 7, 8, 7. The last three rows repeat an earlier one, hence 3 rows, and 7 is
    // named because it is the first id to come back.
    EXPECT_TRUE(log.contains(LogLevel::Warning, "ErrorConfig: table \"errorconfig\" repeats the id 7 (3 rows"));
    // A single repeat is told without a number of rows.
    EXPECT_TRUE(log.contains(LogLevel::Warning, "CostConfig: table \"costconfig\" repeats the id EGG_A; the later row wins"));

    // The same capture is used on, so it must be emptied before the count of 0 below means
    // anything.
    log.clear();
    reset();
    table("costconfig", kCosts);
    add<CostConfig>();
    EXPECT_EQ(log.count(LogLevel::Warning), 0u) << "a table without repeats says nothing";
}

TEST_F(ConfigReaderTest, ReadsOnlyTheRowElementsBelowTheRoot) {
    // The name of the root does not matter. A row must be a direct child of it and have the right
    // element name, so the price and the cost inside the section are passed over.
    table("costconfig", R"(<whatever>
        <cost id="TOP" type="1" count="1"/>
        <price id="OTHER" type="1" count="2"/>
        <section><cost id="NESTED" type="1" count="3"/></section>
    </whatever>)");
    const auto costs = add<CostConfig>();

    EXPECT_NE(costs->getCostByID("TOP"), nullptr);
    EXPECT_EQ(costs->getCostByID("OTHER"), nullptr);
    EXPECT_EQ(costs->getCostByID("NESTED"), nullptr);
}

struct LanguageCase {
    const char* language;
    const char* nameAttribute;
    const char* txtAttribute;
};

// The prefix goes before the name, whose first letter becomes a capital: txt becomes enTxt. German
// uses ge, not its code de. A language without an entry, or none set, reads the plain attribute.
const std::vector<LanguageCase> kLanguages = {
    {"cn_s", "name", "txt"},   {"cn_t", "twName", "twTxt"}, {"en", "enName", "enTxt"},
    {"de", "geName", "geTxt"}, {"es", "esName", "esTxt"},   {"fr", "name", "txt"},
    {"", "name", "txt"},
};

TEST_F(ConfigReaderTest, ChoosesTheAttributeOfTheLanguage) {
    for (const LanguageCase& c : kLanguages) {
        // No reset is needed here, as the function is static and follows the current language on
        // each call.
        setLanguage(c.language);
        EXPECT_EQ(ConfigReader::localisedAttribute("name"), c.nameAttribute) << c.language;
        EXPECT_EQ(ConfigReader::localisedAttribute("txt"), c.txtAttribute) << c.language;
    }
}

TEST_F(ConfigReaderTest, ReadsTheTextOfTheLanguage) {
    // deTxt is a trap for a reader that builds the prefix from the language code: for de it would
    // find "wrong" instead of the text in geTxt.
    const std::string_view errors = R"(<errors>
        <error id="9" txt="简" twTxt="繁" enTxt="English" geTxt="Deutsch" esTxt="Español" deTxt="wrong"/>
    </errors>)";
    const std::vector<std::pair<const char*, const char*>> expected = {{"cn_s", "简"},    {"cn_t", "繁"},
                                                                       {"en", "English"}, {"de", "Deutsch"},
                                                                       {"es", "Español"}, {"ja", "简"}};
    for (const auto& [language, text] : expected) {
        reset();
        setLanguage(language);
        table("errorconfig", errors);
        EXPECT_EQ(add<ErrorConfig>()->getErrorByID(9)->text, text) << language;
    }
}

TEST_F(ConfigReaderTest, AMissingTextOfTheLanguageIsEmptyWithoutFallingBack) {
    setLanguage("en");
    table("exAttrconf", R"(<attrs><attr type="1" name="攻击" twName="攻擊" percentOrNumber="1"/></attrs>)");
    const auto kind = add<ExAttrConfig>()->getExAttrByType(1);

    ASSERT_NE(kind, nullptr);
    // The plain name is read for languages the reader does not know, not for texts that are
    // missing. English is known, so the absent enName gives an empty name, while the rest of the
    // row is still read.
    EXPECT_EQ(kind->name, "");
    EXPECT_EQ(kind->percentOrNumber, 1);
}

} // namespace
} // namespace configtest
