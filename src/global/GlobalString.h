// Every user-interface text of the client by key, in the language of the run, and the filling of
// the numbered placeholders "$1", "$2", ... in texts. Windows, mediators and commands of every
// feature read their fixed texts here, as GlobalString::BTNNAME_OK, or with text() where the key
// is put together at run time.
#pragma once

#include "global/GlobalStringKeys.h"

#include <array>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <string_view>

namespace vexar {

enum class TextKey : std::uint16_t {
#define VEXAR_TEXT_KEY_ENUMERATOR(key) key,
    VEXAR_GLOBAL_STRING_KEYS(VEXAR_TEXT_KEY_ENUMERATOR)
#undef VEXAR_TEXT_KEY_ENUMERATOR
};

#define VEXAR_TEXT_KEY_COUNT_ONE(key) +1
inline constexpr std::size_t kTextKeyCount = 0 VEXAR_GLOBAL_STRING_KEYS(VEXAR_TEXT_KEY_COUNT_ONE);
#undef VEXAR_TEXT_KEY_COUNT_ONE

// One value for a placeholder: a text is used as it stands; a number is written the way the game
// writes numbers (whole numbers in plain decimal digits, others in the shortest decimal form that
// reads back as the same number).
class TextValue {
public:
    TextValue(std::string_view text) : m_text(text) {}
    TextValue(const std::string& text) : m_text(text) {}
    TextValue(const char* text) : m_text(text != nullptr ? text : "") {}
    template <std::integral Number>
        requires(!std::same_as<Number, bool> && !std::same_as<Number, char>)
    TextValue(Number number) : m_text(std::to_string(number)) {}
    TextValue(double number);

    const std::string& text() const { return m_text; }

private:
    std::string m_text;
};

class GlobalString {
public:
    GlobalString() = delete;

    // The texts of one language, indexed by TextKey.
    using Table = std::array<std::string, kTextKeyCount>;

    // Fills every text field from the table of the language: "en", "de" and "es" are read from
    // <contentDir>/strings/<language>.json; any other code, the Chinese editions' included, leaves
    // every text empty. A client run keeps its language; a later run in the same process (another
    // edition) that names another language replaces every text, and one that names the loaded
    // language reads nothing. TEXTFIELD_PROMPT is the empty text in every language.
    static void load(std::string_view language, const std::filesystem::path& contentDir);

    // The table of one language as its file holds it. A missing or damaged file is logged and
    // gives empty texts; a file lacking keys is logged and gives those keys empty texts.
    static Table readTable(std::string_view language, const std::filesystem::path& contentDir);

    static const std::string& text(TextKey key);
    // The text of the key of this name, such as "WAR_USER_LOG_" followed by a log code; the empty
    // text, with a warning, when no key has that name.
    static const std::string& text(std::string_view keyName);
    static std::string_view keyName(TextKey key);

    // Replaces, for each value i counted from 1, the first "$i" of the text by the value, in one
    // pass over the text: placeholders are found in the text itself, never in an inserted value.
    // A placeholder without a value stays, a value without a placeholder is dropped, and "$1"
    // also matches the start of "$10".
    template <typename... Values>
        requires(std::constructible_from<TextValue, const Values&> && ...)
    static std::string generateString(std::string_view text, const Values&... values) {
        const std::array<TextValue, sizeof...(Values)> filled{TextValue(values)...};
        return generateString(text, std::span<const TextValue>(filled));
    }
    static std::string generateString(std::string_view text, std::span<const TextValue> values);

#define VEXAR_TEXT_FIELD(key) static const std::string& key;
    VEXAR_GLOBAL_STRING_KEYS(VEXAR_TEXT_FIELD)
#undef VEXAR_TEXT_FIELD
};

} // namespace vexar
