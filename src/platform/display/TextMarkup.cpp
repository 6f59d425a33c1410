/*
 * Reads marked-up text from left to right into coloured runs. At each position the parser tries a
 * closing tag, an opening tag and an entity, and takes a byte that starts none of them literally.
 * RunBuilder keeps a stack of colours and buffers text until a tag may change the colour. A
 * separate function writes the special characters as the entities this parser reads back.
 */
#include "platform/display/TextMarkup.h"

#include <cctype>
#include <optional>

namespace platform {
namespace {

// The prefix must be in lower case, as only the text is lowered, and at must not exceed the text's
// size, or the subtraction would wrap round.
bool startsWithNoCase(std::string_view text, std::size_t at, std::string_view prefix) {
    if (text.size() - at < prefix.size()) {
        return false;
    }
    for (std::size_t i = 0; i < prefix.size(); ++i) {
        if (std::tolower(static_cast<unsigned char>(text[at + i])) != prefix[i]) {
            return false;
        }
    }
    return true;
}

std::optional<std::uint32_t> parseHexColour(std::string_view digits) {
    // Exactly six digits keep the result within 24 bits; a short form such as "fff" is refused.
    if (digits.size() != 6) {
        return std::nullopt;
    }
    std::uint32_t colour = 0;
    for (char digit : digits) {
        const int value = std::isdigit(static_cast<unsigned char>(digit))
                              ? digit - '0'
                              : std::tolower(static_cast<unsigned char>(digit)) - 'a' + 10;
        if (value < 0 || value > 15) {
            return std::nullopt;
        }
        colour = colour * 16 + static_cast<std::uint32_t>(value);
    }
    return colour;
}

// The colour of a font tag's attributes: color="#RRGGBB" or color='#RRGGBB'.
std::optional<std::uint32_t> colourAttribute(std::string_view attributes) {
    std::size_t at = 0;
    while ((at = attributes.find_first_of("cC", at)) != std::string_view::npos) {
        if (!startsWithNoCase(attributes, at, "color")) {
            ++at;
            continue;
        }
        std::size_t pos = at + 5;
        while (pos < attributes.size() && attributes[pos] == ' ') {
            ++pos;
        }
        // The first "color" found settles the outcome: if what follows it is malformed, no later
        // one is tried.
        if (pos >= attributes.size() || attributes[pos] != '=') {
            return std::nullopt;
        }
        ++pos;
        while (pos < attributes.size() && attributes[pos] == ' ') {
            ++pos;
        }
        if (pos >= attributes.size() || (attributes[pos] != '"' && attributes[pos] != '\'')) {
            return std::nullopt;
        }
        const char quote = attributes[pos];
        const std::size_t close = attributes.find(quote, pos + 1);
        // The search for the closing quote must be tested first: finding one proves that pos + 1
        // is a valid index. Requiring '#' there also puts the quote at pos + 2 or later, so the
        // length below cannot wrap round. In "#00ff00" with its quotes, close is pos + 8, which
        // leaves six digits.
        if (close == std::string_view::npos || attributes[pos + 1] != '#') {
            return std::nullopt;
        }
        return parseHexColour(attributes.substr(pos + 2, close - pos - 2));
    }
    return std::nullopt;
}

struct Entity {
    std::string_view name;
    char character;
};

constexpr Entity kEntities[] = {{"&lt;", '<'}, {"&gt;", '>'}, {"&amp;", '&'}, {"&quot;", '"'}, {"&apos;", '\''}};

class RunBuilder {
public:
    // Braces make a stack of one colour; parentheses would read the colour as an element count.
    explicit RunBuilder(std::uint32_t baseColour) : m_colours{baseColour} {}

    void append(std::string_view text) { m_pending += text; }
    void open(std::optional<std::uint32_t> colour) {
        // The buffered text belongs to the colour outside the span, so it must be stored before
        // the stack changes.
        flush();
        // An unreadable colour repeats the current one, so that the span's closing tag still has
        // its own entry to remove.
        m_colours.push_back(colour.value_or(m_colours.back()));
    }
    void close() {
        flush();
        // The base colour stays at the bottom, so a stray closing tag changes nothing and back()
        // always has an element.
        if (m_colours.size() > 1) {
            m_colours.pop_back();
        }
    }
    std::vector<TextRun> finish() {
        flush();
        return std::move(m_runs);
    }

private:
    void flush() {
        if (m_pending.empty()) {
            return;
        }
        // Joining equal colours keeps neighbouring runs different: "a<font></font>b" gives the
        // single run "ab".
        if (!m_runs.empty() && m_runs.back().colour == m_colours.back()) {
            m_runs.back().text += m_pending;
        } else {
            m_runs.push_back({m_pending, m_colours.back()});
        }
        m_pending.clear();
    }

    std::vector<std::uint32_t> m_colours;
    std::vector<TextRun> m_runs;
    std::string m_pending;
};

} // namespace

std::vector<TextRun> parseColourMarkup(std::string_view text, std::uint32_t baseColour) {
    RunBuilder runs(baseColour);
    std::size_t pos = 0;
    while (pos < text.size()) {
        const char c = text[pos];
        if (c == '<' && startsWithNoCase(text, pos, "</font>")) {
            runs.close();
            pos += 7;
            continue;
        }
        // The character after the name must be a space or '>', so "<fonts>" is shown as written.
        // Without a later '>', the tag falls through and its '<' is taken literally.
        if (c == '<' && startsWithNoCase(text, pos, "<font") && pos + 5 < text.size() &&
            (text[pos + 5] == ' ' || text[pos + 5] == '>')) {
            const std::size_t end = text.find('>', pos);
            if (end != std::string_view::npos) {
                runs.open(colourAttribute(text.substr(pos + 5, end - pos - 5)));
                pos = end + 1;
                continue;
            }
        }
        if (c == '&') {
            bool decoded = false;
            for (const Entity& entity : kEntities) {
                // The decoded character is not read again, so "&amp;lt;" shows as "&lt;" and a
                // decoded '<' cannot open a tag.
                if (text.substr(pos, entity.name.size()) == entity.name) {
                    runs.append(std::string_view(&entity.character, 1));
                    pos += entity.name.size();
                    decoded = true;
                    break;
                }
            }
            if (decoded) {
                continue;
            }
        }
        // Going byte by byte does not split UTF-8 characters between runs, as the markup
        // characters are ASCII and do not occur inside a multi-byte sequence.
        runs.append(text.substr(pos, 1));
        ++pos;
    }
    return runs.finish();
}

std::string escapeMarkup(std::string_view text) {
    std::string escaped;
    escaped.reserve(text.size());
    for (const char character : text) {
        // Each input character is handled once, so the '&' of an entity just written is not
        // escaped again.
        switch (character) {
        case '&':
            escaped += "&amp;";
            break;
        case '<':
            escaped += "&lt;";
            break;
        case '>':
            escaped += "&gt;";
            break;
        case '"':
            escaped += "&quot;";
            break;
        case '\'':
            escaped += "&apos;";
            break;
        default:
            escaped += character;
        }
    }
    return escaped;
}

} // namespace platform
