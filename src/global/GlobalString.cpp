/*
 * Holds the texts of the current language in one static array, which the named fields, the key
 * lookups and the name lookups all read. Loading builds a complete table from the language's JSON
 * file first and then moves it into the array, so problems in the file leave single texts or the
 * whole table empty but never mix two languages. A separate part fills numbered placeholders in a
 * text: it first finds the places for all values, then copies the text once from left to right.
 */
#include "global/GlobalString.h"

#include "platform/log/Log.h"
#include "platform/num/Number.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>
#include <optional>
#include <unordered_map>
#include <vector>

namespace vexar {
namespace {

// Built from the same key list as the fields, so position i holds the name of key number i. The
// lookups in both directions depend on that order.
constexpr std::array<std::string_view, kTextKeyCount> kKeyNames{
#define VEXAR_TEXT_KEY_NAME(key) std::string_view{#key},
    VEXAR_GLOBAL_STRING_KEYS(VEXAR_TEXT_KEY_NAME)
#undef VEXAR_TEXT_KEY_NAME
};

constexpr std::array<std::string_view, 3> kLanguagesWithTable{"en", "de", "es"};

// The text fields. A plain array of static storage, so that the per-key references bound to its
// elements are constant-initialized and safe to read from any static initializer.
std::string g_fields[kTextKeyCount];
// Empty until the first load, which tells a first load from a change of language.
std::optional<std::string> g_loadedLanguage;
const std::string g_noText;

constexpr std::size_t indexOf(TextKey key) {
    return static_cast<std::size_t>(key);
}

// The map is built once, on the first lookup. Its keys are views of the literals in kKeyNames, so
// no name is copied and none can dangle.
std::optional<TextKey> keyNamed(std::string_view name) {
    static const std::unordered_map<std::string_view, TextKey> keysByName = [] {
        std::unordered_map<std::string_view, TextKey> map;
        for (std::size_t i = 0; i < kTextKeyCount; ++i) {
            map.emplace(kKeyNames[i], static_cast<TextKey>(i));
        }
        return map;
    }();
    const auto found = keysByName.find(name);
    if (found == keysByName.end()) {
        return std::nullopt;
    }
    return found->second;
}

bool hasTable(std::string_view language) {
    for (const std::string_view known : kLanguagesWithTable) {
        if (language == known) {
            return true;
        }
    }
    return false;
}

std::optional<std::string> readFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        return std::nullopt;
    }
    std::string body{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    if (in.bad()) {
        return std::nullopt;
    }
    return body;
}

// "A, B, C" for a list of key names, cut after a few so that one broken file gives a readable line.
std::string listOf(const std::vector<std::string>& names) {
    constexpr std::size_t kShown = 8;
    std::string list;
    // Ten names give the first eight, separated by commas, followed by " and 2 more".
    for (std::size_t i = 0; i < names.size() && i < kShown; ++i) {
        list += (i == 0 ? "" : ", ") + names[i];
    }
    if (names.size() > kShown) {
        list += " and " + std::to_string(names.size() - kShown) + " more";
    }
    return list;
}

void warnAbout(const std::filesystem::path& path, std::string_view what,
               const std::vector<std::string>& names) {
    // An empty list logs nothing, so callers can pass their lists without checking them.
    if (!names.empty()) {
        platform::logWarning("texts: " + path.string() + " " + std::string(what) + " (" +
                             std::to_string(names.size()) + "): " + listOf(names));
    }
}

void fillFrom(const nlohmann::json& document, const std::filesystem::path& path, GlobalString::Table& table) {
    std::array<bool, kTextKeyCount> found{};
    std::vector<std::string> unknown;
    std::vector<std::string> notText;
    for (const auto& [name, value] : document.items()) {
        const std::optional<TextKey> key = keyNamed(name);
        if (!key) {
            unknown.push_back(name);
            continue;
        }
        // Marked before the type is checked, so a key with a number as its value is reported as
        // not being text and not also as missing.
        found[indexOf(*key)] = true;
        if (!value.is_string()) {
            notText.push_back(name);
            continue;
        }
        table[indexOf(*key)] = value.get<std::string>();
    }
    std::vector<std::string> missing;
    for (std::size_t i = 0; i < kTextKeyCount; ++i) {
        if (!found[i]) {
            missing.emplace_back(kKeyNames[i]);
        }
    }
    warnAbout(path, "lacks keys, their texts stay empty", missing);
    warnAbout(path, "holds values that are not texts, their texts stay empty", notText);
    warnAbout(path, "holds unknown keys, ignored", unknown);
}

} // namespace

// Numbers become text when the value is built, so generateString has only strings to join.
TextValue::TextValue(double number) : m_text(platform::num::toString(number)) {}

// The constinit makes the build fail if a reference would need code at start-up to bind it.
#define VEXAR_TEXT_FIELD_DEFINITION(key)                                                                     \
    constinit const std::string& GlobalString::key = g_fields[indexOf(TextKey::key)];
VEXAR_GLOBAL_STRING_KEYS(VEXAR_TEXT_FIELD_DEFINITION)
#undef VEXAR_TEXT_FIELD_DEFINITION

void GlobalString::load(std::string_view language, const std::filesystem::path& contentDir) {
    // Only the language is compared: loading the same one again does not read the file again, even
    // with another content folder.
    if (g_loadedLanguage == language) {
        return;
    }
    if (g_loadedLanguage) {
        platform::logInfo("texts: \"" + std::string(language) + "\" replaces \"" + *g_loadedLanguage + "\"");
    }
    // Recorded before the table is read, so a language whose file cannot be read also counts as
    // loaded and is not tried again until another language has been loaded.
    g_loadedLanguage = std::string(language);
    Table table = readTable(language, contentDir);
    // The prompt of text inputs is empty in every language, whatever the table holds for it.
    table[indexOf(TextKey::TEXTFIELD_PROMPT)].clear();
    // Every field is assigned, the empty ones too, so no text of the former language is left. The
    // strings are changed in place, and references to them then show the new language.
    for (std::size_t i = 0; i < kTextKeyCount; ++i) {
        g_fields[i] = std::move(table[i]);
    }
}

GlobalString::Table GlobalString::readTable(std::string_view language,
                                            const std::filesystem::path& contentDir) {
    Table table;
    // Checked before the path is built, so a language outside the list causes no file access and
    // is logged as information, not as an error.
    if (!hasTable(language)) {
        platform::logInfo("texts: no text table for the language \"" + std::string(language) +
                          "\"; every text is empty");
        return table;
    }
    const std::filesystem::path path = contentDir / "strings" / (std::string(language) + ".json");
    const std::optional<std::string> body = readFile(path);
    if (!body) {
        platform::logError("texts: cannot read " + path.string() + "; every text is empty");
        return table;
    }
    // The last argument turns exceptions off; malformed JSON gives a discarded value, which the
    // next test catches together with valid JSON that is not an object.
    const nlohmann::json document = nlohmann::json::parse(*body, nullptr, false);
    if (document.is_discarded() || !document.is_object()) {
        platform::logError("texts: " + path.string() + " is not a JSON object of texts; every text is empty");
        return table;
    }
    fillFrom(document, path, table);
    return table;
}

const std::string& GlobalString::text(TextKey key) {
    const std::size_t index = indexOf(key);
    // An enum value can be cast from any number, so the index is checked before the array is read.
    // The empty text returned instead is static, which keeps the reference valid.
    if (index >= kTextKeyCount) {
        platform::logWarning("texts: no text key number " + std::to_string(index));
        return g_noText;
    }
    return g_fields[index];
}

const std::string& GlobalString::text(std::string_view keyName) {
    const std::optional<TextKey> key = keyNamed(keyName);
    if (!key) {
        platform::logWarning("texts: no text key named \"" + std::string(keyName) + "\"");
        return g_noText;
    }
    return g_fields[indexOf(*key)];
}

// Unlike text, this answers a number out of range with an empty view and logs nothing.
std::string_view GlobalString::keyName(TextKey key) {
    const std::size_t index = indexOf(key);
    return index < kTextKeyCount ? kKeyNames[index] : std::string_view{};
}

namespace {

// Where one value goes: the placeholder's characters in the text.
struct Fill {
    std::size_t at;
    std::size_t length;
    std::size_t value;
};

// Both ranges exclude their end, so neighbours do not overlap: a fill at 0 with length 2 leaves
// position 2 free.
bool overlapsAny(const std::vector<Fill>& fills, std::size_t at, std::size_t length) {
    return std::any_of(fills.begin(), fills.end(),
                       [&](const Fill& fill) { return at < fill.at + fill.length && fill.at < at + length; });
}

// For each value in turn, the first "$i" of the text that no earlier value took.
std::vector<Fill> findFills(std::string_view text, std::size_t valueCount) {
    // Each value fills one place at most: a second "$1" stays in the text as written, and a value
    // without a placeholder is dropped.
    std::vector<Fill> fills;
    for (std::size_t value = 0; value < valueCount; ++value) {
        const std::string placeholder = "$" + std::to_string(value + 1);
        for (std::size_t at = text.find(placeholder); at != std::string_view::npos;
             at = text.find(placeholder, at + 1)) {
            // "$10" begins with "$1", so the first value may already hold its first two
            // characters. The tenth value then searches further on, and no two fills share a
            // character.
            if (!overlapsAny(fills, at, placeholder.size())) {
                fills.push_back({at, placeholder.size(), value});
                break;
            }
        }
    }
    // Values are found in their own order, not the text's, while generateString needs rising
    // positions; otherwise its unsigned fill.at - copied would wrap around.
    std::sort(fills.begin(), fills.end(), [](const Fill& a, const Fill& b) { return a.at < b.at; });
    return fills;
}

} // namespace

// Placeholders are looked for in the text alone: a value is inserted as written, so a player
// named "$3" never takes the third value.
std::string GlobalString::generateString(std::string_view text, std::span<const TextValue> values) {
    std::string filled;
    std::size_t copied = 0;
    // For "$2 of $1" with "3" and "5", the fill at 0 adds "5" and sets copied to 2; the fill at 6
    // adds " of " and "3", giving "5 of 3".
    for (const Fill& fill : findFills(text, values.size())) {
        filled.append(text.substr(copied, fill.at - copied));
        filled += values[fill.value].text();
        copied = fill.at + fill.length;
    }
    // Adds what follows the last fill, or the whole text when there was none. A fill at the very
    // end leaves copied equal to the size, for which substr gives an empty view.
    filled.append(text.substr(copied));
    return filled;
}

} // namespace vexar
