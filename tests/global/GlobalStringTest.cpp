/*
 * Checks GlobalString from three sides: filling numbered placeholders, reading the language
 * tables, and loading them into the static text fields. The TextTables tests read the real content
 * files and hold the translations to the English text, so an edit to a language file can fail here
 * without any code change. The fixture tests write small or broken files into a temporary
 * directory to see how reading degrades. The field tests share one set of static texts, which each
 * load refills, so the order of loads inside them matters.
 */
#include "global/GlobalString.h"
#include "support/ContentFiles.h"

#include "support/LogCapture.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <gtest/gtest.h>
#include <map>
#include <nlohmann/json.hpp>
#include <regex>
#include <set>
#include <string>
#include <string_view>
#include <unistd.h>
#include <vector>

using platform::LogLevel;
using vexar::GlobalString;
using vexar::TextKey;
using vexar::TextValue;

namespace {

// The languages that have a table. Tests that compare against English list only the other two.
const std::vector<std::string> kLanguages{"en", "de", "es"};

std::filesystem::path contentDir() { return testsupport::contentPath(); }

// A table is indexed by the numeric value of the key, so the order of the enum is also the order
// of the table.
const std::string& textOf(const GlobalString::Table& table, TextKey key) {
    return table[static_cast<std::size_t>(key)];
}

bool allEmpty(const GlobalString::Table& table) {
    return std::ranges::all_of(table, [](const std::string& text) { return text.empty(); });
}

// The placeholders "$1".."$9" of a text, counted.
std::map<std::string, int> placeholdersOf(const std::string& text) {
    // Takes one digit only, so "$10K" counts as "$1" followed by "0K", just as generateString
    // reads it.
    static const std::regex placeholder(R"(\$[1-9])");
    std::map<std::string, int> found;
    for (auto it = std::sregex_iterator(text.begin(), text.end(), placeholder); it != std::sregex_iterator();
         ++it) {
        ++found[it->str()];
    }
    return found;
}

// The colours of the colour spans of a text, in order.
std::vector<std::string> spanColoursOf(const std::string& text) {
    // Accepts any quoted value, so a colour that is itself a placeholder, such as "$1", is
    // compared as well.
    static const std::regex opening(R"re(<font color="([^"]*)">)re");
    std::vector<std::string> colours;
    for (auto it = std::sregex_iterator(text.begin(), text.end(), opening); it != std::sregex_iterator();
         ++it) {
        colours.push_back((*it)[1].str());
    }
    return colours;
}

// True when the text's only markup is a sequence of unnested spans <font color="#RRGGBB"> or
// <font color="$1"> closed by </font>.
bool hasOnlyWellFormedSpans(const std::string& text) {
    // The span's content may hold no angle bracket, so a nested span cannot match as a whole.
    static const std::regex span(R"re(<font color="(#[0-9A-Fa-f]{6}|\$1)">[^<>]*</font>)re");
    // Removes every valid span and then looks for leftovers: `a<font color="#ffcc00">b</font>c`
    // shrinks to "ac" and passes, while an unclosed tag or a lone '<' stays behind and fails.
    const std::string outside = std::regex_replace(text, span, "");
    return outside.find_first_of("<>") == std::string::npos;
}

// The ordered type keeps keys as the file lists them, which the key order test depends on. With
// exceptions off, a file that cannot be parsed gives a discarded value, for which is_object() is
// false.
nlohmann::ordered_json languageFile(const std::string& language) {
    std::ifstream in(contentDir() / "strings" / (language + ".json"), std::ios::binary);
    return nlohmann::ordered_json::parse(in, nullptr, false);
}

// Gives each test its own directory with the same "strings" layout as the real content. The test
// name and process id in the path keep tests running in parallel from sharing files.
class TextFileFixture : public ::testing::Test {
protected:
    void SetUp() override {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        m_dir = std::filesystem::temp_directory_path() /
                ("vexar-texts-" + std::string(info->name()) + "-" + std::to_string(::getpid()));
        std::filesystem::create_directories(m_dir / "strings");
    }
    void TearDown() override { std::filesystem::remove_all(m_dir); }

    void writeFile(const std::string& language, const std::string& body) {
        // The stream is a temporary, so it is flushed and closed at the end of this statement,
        // before a test reads the file. Opening it replaces earlier content, which lets a loop
        // write the same language repeatedly.
        std::ofstream(m_dir / "strings" / (language + ".json"), std::ios::binary) << body;
    }

    std::filesystem::path m_dir;
};

} // namespace

// --- filling placeholders --------------------------------------------------------------------

TEST(GenerateString, FillsTheFirstOccurrenceOfEachPlaceholderInValueOrder) {
    // Value n belongs to placeholder $n, wherever that stands in the text. Spare values are
    // ignored, a placeholder without a value stays visible, and a repeated placeholder is filled
    // only once.
    EXPECT_EQ(GlobalString::generateString("Lv$1", 5, 6), "Lv5");
    EXPECT_EQ(GlobalString::generateString("$1 Day(s) $2 Hour(s)", 3), "3 Day(s) $2 Hour(s)");
    EXPECT_EQ(GlobalString::generateString("$3/$2/$1", 6, 25, "20:05"), "20:05/25/6");
    EXPECT_EQ(GlobalString::generateString("$1 and $1 again", "x"), "x and $1 again");
    EXPECT_EQ(GlobalString::generateString("no placeholder", 1, 2), "no placeholder");
    EXPECT_EQ(GlobalString::generateString("", 1, "two"), "");
    EXPECT_EQ(GlobalString::generateString("keeps $1"), "keeps $1");
}

// There is no placeholder ten: "$1" is replaced and the "0" after it stays, so 25 gives "250K".
// Texts can use this to show an amount that is counted in ten thousands.
TEST(GenerateString, PlaceholderOneMatchesTheStartOfALongerNumber) {
    EXPECT_EQ(GlobalString::generateString("$10K", 25), "250K");
    EXPECT_EQ(GlobalString::generateString("$10K", 1), "10K");
}

TEST(GenerateString, ADollarSignWithoutPlaceholderNumberStays) {
    EXPECT_EQ(GlobalString::generateString("$$1", 4.99), "$4.99");
    EXPECT_EQ(GlobalString::generateString("$ $x $1", 7), "$ $x 7");
}

// Inserted values are not searched again. In "$$1 for $4", filling 4.99 produces "$4.99 for $4";
// looking for "$4" in that result would hit the price and give "c.99 for $4". Placeholders must
// therefore be located in the original text.
TEST(GenerateString, AValueIsShownAsWrittenAndNeverTakesALaterValue) {
    EXPECT_EQ(GlobalString::generateString("$1 Day(s) $2 Hour(s)", "$2", 5), "$2 Day(s) 5 Hour(s)");
    EXPECT_EQ(GlobalString::generateString("Confirm to change pilot [$1]'s talent [$2] to [$3]?", "$3",
                                           "Fury", "Rage"),
              "Confirm to change pilot [$3]'s talent [Fury] to [Rage]?")
        << "a player named \"$3\"";
    EXPECT_EQ(GlobalString::generateString("$$1 for $4", 4.99, "a", "b", "c"), "$4.99 for c")
        << "a dollar sign of the text and an inserted digit make no placeholder";
}

// Filling from the inside out works because the inner result goes in as a plain value, percent
// sign included.
TEST(GenerateString, AFilledTextCanBeAValueOfAnother) {
    const std::string effect = GlobalString::generateString("ATK +$1%", 12);
    EXPECT_EQ(GlobalString::generateString("$1: (Advance +$2 Activate), $3", "Fury", 2, effect),
              "Fury: (Advance +2 Activate), ATK +12%");
}

TEST(GenerateString, WritesNumbersAsTheGameDoes) {
    // The expected texts follow the ECMAScript rules for turning a number into a string: no
    // trailing ".0", negative zero without its sign, plain digits down to 0.000001, and an
    // exponent below that or from 1e21 up. The large unsigned value checks that it does not wrap
    // to -1.
    const struct {
        TextValue value;
        const char* text;
    } cases[] = {
        {5, "5"},
        {-3, "-3"},
        {0, "0"},
        {4294967295u, "4294967295"},
        {250000.0, "250000"},
        {4.99, "4.99"},
        {1.5, "1.5"},
        {0.1, "0.1"},
        {-0.0, "0"},
        {-2.5, "-2.5"},
        {1e21, "1e+21"},
        {1.5e-7, "1.5e-7"},
        {0.000001, "0.000001"},
        {std::nan(""), "NaN"},
        {-HUGE_VAL, "-Infinity"},
        {std::string("as it stands"), "as it stands"},
    };
    for (const auto& [value, text] : cases) {
        EXPECT_EQ(value.text(), text);
    }
}

// --- reading the language tables -------------------------------------------------------------

TEST(TextTables, EveryFileHoldsExactlyTheKeysInTableOrder) {
    // The expected list comes from the enum itself, by asking for the name of each index, so a key
    // added to the enum must also be placed at the same position in every file.
    std::vector<std::string> expected;
    for (std::size_t i = 0; i < vexar::kTextKeyCount; ++i) {
        expected.emplace_back(GlobalString::keyName(static_cast<TextKey>(i)));
    }
    // The literal makes a change in the number of keys deliberate. The count of 641 missing keys
    // in a fixture test below depends on it too.
    ASSERT_EQ(expected.size(), 644u);
    for (const std::string& language : kLanguages) {
        const nlohmann::ordered_json document = languageFile(language);
        ASSERT_TRUE(document.is_object()) << language;
        std::vector<std::string> keys;
        for (const auto& [key, value] : document.items()) {
            keys.push_back(key);
            EXPECT_TRUE(value.is_string()) << language << " " << key;
        }
        EXPECT_EQ(keys, expected) << language;
    }
}

TEST(TextTables, TranslationsKeepTextPlaceholdersAndSpansOfTheEnglishText) {
    // Set up before the first read, so the final check covers warnings and errors from all three
    // tables.
    testsupport::LogCapture capture;
    const GlobalString::Table english = GlobalString::readTable("en", contentDir());
    for (const std::string& language : {std::string("de"), std::string("es")}) {
        const GlobalString::Table translated = GlobalString::readTable(language, contentDir());
        for (std::size_t i = 0; i < vexar::kTextKeyCount; ++i) {
            const auto key = static_cast<TextKey>(i);
            const std::string& source = english[i];
            const std::string& text = translated[i];
            SCOPED_TRACE(language + " " + std::string(GlobalString::keyName(key)));
            // One direction only: an English text needs a translation, but an empty English text
            // does not force the translation to be empty.
            if (!source.empty()) {
                EXPECT_FALSE(text.empty());
            }
            // Placeholders are compared by count, not position, since word order differs between
            // languages. Span colours are compared in order.
            EXPECT_EQ(placeholdersOf(text), placeholdersOf(source));
            // The German corps-war summary is the one plain translation of a coloured text.
            if (language == "de" && key == TextKey::GUILD_WAR_BRIEF) {
                EXPECT_TRUE(spanColoursOf(text).empty());
            } else {
                EXPECT_EQ(spanColoursOf(text), spanColoursOf(source));
            }
        }
    }
    EXPECT_EQ(capture.count(LogLevel::Warning) + capture.count(LogLevel::Error), 0u);
}

TEST(TextTables, NoTextUsesAPlaceholderTwiceOrAnyMarkupButColourSpans) {
    for (const std::string& language : kLanguages) {
        const GlobalString::Table table = GlobalString::readTable(language, contentDir());
        for (std::size_t i = 0; i < vexar::kTextKeyCount; ++i) {
            SCOPED_TRACE(language + " " + std::string(GlobalString::keyName(static_cast<TextKey>(i))));
            // generateString fills only the first occurrence, so a second "$1" in a text would
            // reach the player unfilled.
            for (const auto& [placeholder, count] : placeholdersOf(table[i])) {
                EXPECT_EQ(count, 1) << placeholder;
            }
            EXPECT_TRUE(hasOnlyWellFormedSpans(table[i])) << table[i];
        }
    }
}

TEST(TextTables, CaptionsThatDifferInEnglishDifferInEveryLanguage) {
    // Several windows pick their action by the caption they were opened with.
    const GlobalString::Table english = GlobalString::readTable("en", contentDir());
    for (const std::string& language : {std::string("de"), std::string("es")}) {
        const GlobalString::Table translated = GlobalString::readTable(language, contentDir());
        // Maps each translated caption to the English captions it stands for. Two keys with the
        // same English text collapse in the set and are allowed; two different English texts under
        // one translation give a set of two and fail, because a window could no longer tell the
        // actions apart.
        std::map<std::string, std::set<std::string>> englishByCaption;
        for (std::size_t i = 0; i < vexar::kTextKeyCount; ++i) {
            const std::string_view name = GlobalString::keyName(static_cast<TextKey>(i));
            // The second name does not start with "BTNNAME_", so the prefix test alone would leave
            // that caption out.
            if (name.starts_with("BTNNAME_") || name == "BTNMAME_JUNXU") {
                englishByCaption[translated[i]].insert(english[i]);
            }
        }
        for (const auto& [caption, sources] : englishByCaption) {
            EXPECT_EQ(sources.size(), 1u) << language << " \"" << caption << "\" stands for several captions";
        }
    }
}

TEST(TextTables, ControlCharactersStayWhereTheTextsNeedThem) {
    // The flag also records absence: the same key can need a line break in one language and have
    // none in another.
    const struct {
        TextKey key;
        const char* language;
        char control;
        bool present;
    } cases[] = {
        {TextKey::GUILD_WAR_BRIEF, "en", '\t', true},     {TextKey::GUILD_WAR_BRIEF, "de", '\t', true},
        {TextKey::GUILD_WAR_BRIEF, "es", '\t', true},     {TextKey::BUILD_EVENT_BRIEF, "en", '\t', true},
        {TextKey::BUILD_EVENT_BRIEF, "de", '\t', true},   {TextKey::BUILD_EVENT_BRIEF, "es", '\t', true},
        {TextKey::FIGHT_SKIP_NO_VIP5, "en", '\n', true},  {TextKey::FIGHT_SKIP_NO_VIP5, "de", '\n', true},
        {TextKey::FIGHT_SKIP_NO_VIP5, "es", '\n', false}, {TextKey::SUBHURT_FRONT, "de", '\n', true},
        {TextKey::SUBHURT_FRONT, "en", '\n', false},
    };
    for (const auto& c : cases) {
        const GlobalString::Table table = GlobalString::readTable(c.language, contentDir());
        // Compares whether the character was found with the flag, so an unexpected control
        // character fails just like a missing one.
        EXPECT_EQ(textOf(table, c.key).find(c.control) != std::string::npos, c.present)
            << c.language << " " << GlobalString::keyName(c.key);
    }
}

TEST(TextTables, FilledTextsReadAsEachLanguageWritesThem) {
    // The same values go through different languages, so these cases hold the wording, the number
    // format and the position of the currency sign. For COUNT_WAN, 25 becomes "250K", "250k" or
    // "250000", with the extra zeros supplied by the text.
    const struct {
        const char* language;
        TextKey key;
        std::vector<TextValue> values;
        const char* filled;
    } cases[] = {
        {"en", TextKey::COUNT_WAN, {25}, "250K"},
        {"de", TextKey::COUNT_WAN, {25}, "250k"},
        {"es", TextKey::COUNT_WAN, {25}, "250000"},
        {"en", TextKey::SOME_RMB, {4.99}, "4.99 USD"},
        {"de", TextKey::SOME_RMB, {4.99}, "$4.99"},
        {"es", TextKey::SOME_RMB, {4.99}, "$4.99"},
        {"en", TextKey::BUY_ITEM_SUCC, {"Key", 5}, "Purchase Key×5 successfully."},
        {"es", TextKey::BUY_ITEM_SUCC, {"Llave", 5}, "Comprar Llave*5 con éxito."},
        {"es", TextKey::SELL_ITEM_SUCC, {"Llave", 5}, "Has vendido Llave×5."},
        {"es", TextKey::NEED_PLYAER_LEVEL, {12}, "Se activa cuando el comandante alcance el Nvl.12"},
        {"de", TextKey::NEED_PLYAER_LEVEL, {12}, "Wird ab Kommandant-Lv.12 aktiviert"},
        {"en",
         TextKey::SELF_MINE,
         {30, "Rex"},
         R"(<font color="#ffcc00">Lv.30 </font><font color="#ffff00">Rex</font>)"},
        {"en",
         TextKey::WAR_USER_LOG_1,
         {"Colony", "Rex", 3},
         "You attacked Colony, fought against “Rex” and won. Recieve 3 point(s)"},
        {"de", TextKey::MONTH_DAY_TIME, {6, 15, "20:05"}, "6.15 um 20:05"},
        {"en", TextKey::BTNNAME_OK, {}, "Confirm"},
        {"de", TextKey::BTNNAME_OK, {}, "Bestätigen"},
        {"es", TextKey::BTNNAME_CANNEL, {}, "Cancelar"},
    };
    for (const auto& c : cases) {
        const GlobalString::Table table = GlobalString::readTable(c.language, contentDir());
        SCOPED_TRACE(std::string(c.language) + " " + std::string(GlobalString::keyName(c.key)));
        // Uses the overload that takes a list of values. An empty list returns the text as it
        // stands, which is how the plain captions are checked.
        EXPECT_EQ(GlobalString::generateString(textOf(table, c.key), c.values), c.filled);
    }
}

// The Spanish texts speak to the player as "tú"; these are the "usted" forms they once mixed in.
TEST(TextTables, SpanishAddressesThePlayerAsTuThroughout) {
    // Accented letters are stored in UTF-8 as bytes from 0x80 up, so those count as letters too.
    // The cast is needed because isalpha is undefined for negative char values.
    const auto isWordByte = [](char c) {
        return std::isalpha(static_cast<unsigned char>(c)) || static_cast<unsigned char>(c) >= 0x80;
    };
    const auto holdsWord = [&](const std::string& text, std::string_view word) {
        for (std::size_t at = text.find(word); at != std::string::npos; at = text.find(word, at + 1)) {
            const std::size_t end = at + word.size();
            // Demands a word boundary or the end of the text on both sides: "desea" inside
            // "deseas" is followed by 's' and does not count. After such a near miss the search
            // goes on one byte further.
            if ((at == 0 || !isWordByte(text[at - 1])) && (end == text.size() || !isWordByte(text[end]))) {
                return true;
            }
        }
        return false;
    };
    const GlobalString::Table spanish = GlobalString::readTable("es", contentDir());
    for (std::size_t key = 0; key < spanish.size(); ++key) {
        for (const std::string_view formal :
             {"usted", "espere", "compruebe", "desea", "realice", "libere", "inténtelo", "inicie", "revise",
              "introduzca", "elija", "pulse"}) {
            EXPECT_FALSE(holdsWord(spanish[key], formal))
                << GlobalString::keyName(static_cast<TextKey>(key)) << ": " << spanish[key];
        }
    }
}

TEST(TextTables, DismissalConfirmationNamesThePilotFourTimes) {
    const GlobalString::Table english = GlobalString::readTable("en", contentDir());
    // The name is passed four times because each placeholder is filled only once, so the text
    // needs its own number for every mention. The fourth value is the level and the sixth the
    // points.
    const std::string filled = GlobalString::generateString(textOf(english, TextKey::FIRE_POLIT_5), "Ada",
                                                            "Ada", "Ada", "SS", "Ada", 120);
    std::size_t named = 0;
    for (std::size_t at = filled.find("[Ada]"); at != std::string::npos; at = filled.find("[Ada]", at + 1)) {
        ++named;
    }
    EXPECT_EQ(named, 4u);
    EXPECT_NE(filled.find("Lv[SS]"), std::string::npos);
    EXPECT_TRUE(filled.ends_with("{120} Knowledge points returned.")) << filled;
}

// --- loading -------------------------------------------------------------------------------------

TEST_F(TextFileFixture, AMissingFileIsLoggedAndGivesEmptyTexts) {
    testsupport::LogCapture capture;
    // Reading still returns a full-size table, so callers can index it by any key even after a
    // failure.
    const GlobalString::Table table = GlobalString::readTable("de", m_dir);
    EXPECT_TRUE(capture.contains(LogLevel::Error, "de.json"));
    EXPECT_TRUE(allEmpty(table));
}

TEST_F(TextFileFixture, ADamagedFileIsLoggedAndGivesEmptyTexts) {
    // In order: JSON cut off in the middle, valid JSON that is an array instead of an object,
    // bytes that are not UTF-8, and an empty file. None of them may leave a partly filled table.
    for (const char* body : {R"({"OK": "Confirm", "CANCEL": )", R"(["OK", "Confirm"])", "\xff\xfe", ""}) {
        writeFile("en", body);
        testsupport::LogCapture capture;
        const GlobalString::Table table = GlobalString::readTable("en", m_dir);
        EXPECT_TRUE(capture.contains(LogLevel::Error, "en.json")) << body;
        EXPECT_TRUE(allEmpty(table)) << body;
    }
}

TEST_F(TextFileFixture, KeysMissingOrNotTextStayEmptyAndAreNamedInAWarning) {
    // Three of the 644 keys are present, so 644 - 3 = 641 are reported as lacking. CANCEL exists
    // but holds a number, so it falls under the second warning and not the first. The unknown key
    // belongs to neither count.
    writeFile("es", R"({"OK": "Confirmar", "CANCEL": 7, "NOT_A_KEY": "x", "Lv": "Nvl."})");
    testsupport::LogCapture capture;
    const GlobalString::Table table = GlobalString::readTable("es", m_dir);
    EXPECT_EQ(textOf(table, TextKey::OK), "Confirmar");
    EXPECT_EQ(textOf(table, TextKey::Lv), "Nvl.");
    EXPECT_TRUE(textOf(table, TextKey::CANCEL).empty());
    EXPECT_TRUE(textOf(table, TextKey::BTNNAME_OK).empty());
    EXPECT_TRUE(capture.contains(LogLevel::Warning, "lacks keys, their texts stay empty (641)"));
    EXPECT_TRUE(capture.contains(LogLevel::Warning, "not texts, their texts stay empty (1): CANCEL"));
    EXPECT_TRUE(capture.contains(LogLevel::Warning, "unknown keys, ignored (1): NOT_A_KEY"));
}

TEST_F(TextFileFixture, LanguagesWithoutATableGiveEmptyTextsAndReadNoFile) {
    // The file exists and is valid, so an empty result shows that the language name was turned
    // down and not that a file was missing.
    writeFile("cn_s", R"({"OK": "确定"})");
    // This path leads back to strings/en.json. Passing the same string as a language must still
    // give empty texts, so the name has to be compared with the known languages and not simply
    // joined into a path. "EN" shows that the comparison is case-sensitive.
    writeFile("../strings/en", R"({"OK": "Confirm"})");
    for (const char* language : {"cn_s", "cn_t", "fr", "", "EN", "../strings/en"}) {
        testsupport::LogCapture capture;
        const GlobalString::Table table = GlobalString::readTable(language, m_dir);
        EXPECT_TRUE(allEmpty(table)) << language;
        EXPECT_EQ(capture.count(LogLevel::Error), 0u) << language;
    }
}

TEST(GlobalStringFields, TheTextsFollowTheLanguageOfEachLoad) {
    GlobalString::load("de", contentDir());
    EXPECT_EQ(GlobalString::BTNNAME_OK, "Bestätigen");
    EXPECT_EQ(GlobalString::VISITOR_PREFIX, "Gast@");
    EXPECT_EQ(GlobalString::TEXTFIELD_PROMPT, "");
    // Compares addresses, not contents: looking a text up by key returns the static field itself.
    // A reference taken earlier therefore shows the new language after the next load.
    EXPECT_EQ(&GlobalString::text(TextKey::BTNNAME_OK), &GlobalString::BTNNAME_OK);

    GlobalString::load("en", contentDir());
    EXPECT_EQ(GlobalString::BTNNAME_OK, "Confirm") << "a later run in another edition";
    EXPECT_EQ(&GlobalString::text(TextKey::BTNNAME_OK), &GlobalString::BTNNAME_OK) << "the same fields, refilled";

    // Loading a language without a table must clear the English texts of the previous load, not
    // leave them in place.
    GlobalString::load("cn_s", contentDir());
    EXPECT_EQ(GlobalString::BTNNAME_OK, "") << "no table: every text empty, none kept from before";
    GlobalString::load("es", contentDir());
    EXPECT_EQ(GlobalString::GOLD, "Diamante");
}

TEST(GlobalStringFields, KeysAreFoundByTheirNames) {
    for (int code = 0; code <= 10; ++code) {
        const std::string name = "WAR_USER_LOG_" + std::to_string(code);
        // Relies on the eleven log keys being consecutive in the enum, so that the key for a code
        // is the first key plus that code. Inserting another key between them would break this.
        const auto key = static_cast<TextKey>(static_cast<int>(TextKey::WAR_USER_LOG_0) + code);
        EXPECT_EQ(GlobalString::keyName(key), name);
        EXPECT_EQ(&GlobalString::text(name), &GlobalString::text(key));
    }
    testsupport::LogCapture capture;
    // An unknown name gives an empty text and a warning. "lv" fails as well, although the key "Lv"
    // exists, because names are matched case-sensitively.
    EXPECT_EQ(GlobalString::text("WAR_USER_LOG_11"), "");
    EXPECT_EQ(GlobalString::text("lv"), "");
    EXPECT_TRUE(capture.contains(LogLevel::Warning, "no text key named \"WAR_USER_LOG_11\""));
}
