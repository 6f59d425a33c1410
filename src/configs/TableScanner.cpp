#include "configs/TableScanner.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <limits>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace vexar {
namespace {

// What each byte is to the scanner, looked up once per byte in the loops that read most of the
// text: names and attribute values.
enum CharClass : std::uint8_t {
    NAME_START = 1,
    NAME = 2,
    // Ends the plain run of an attribute value: a quote, a reference or a blank to convert.
    VALUE_STOP = 4,
    BLANK = 8,
};

constexpr std::array<std::uint8_t, 256> kCharClasses = [] {
    std::array<std::uint8_t, 256> classes{};
    for (int c = 0; c < 256; ++c) {
        const bool start = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_' || c == ':' || c >= 0x80;
        const bool name = start || (c >= '0' && c <= '9') || c == '-' || c == '.';
        const bool stop = c == '"' || c == '\'' || c == '&' || c == '\t' || c == '\n' || c == '\r';
        const bool blank = c == ' ' || c == '\t' || c == '\n' || c == '\r';
        classes[static_cast<std::size_t>(c)] = static_cast<std::uint8_t>(
            (start ? NAME_START : 0) | (name ? NAME : 0) | (stop ? VALUE_STOP : 0) | (blank ? BLANK : 0));
    }
    return classes;
}();

bool hasClass(char c, CharClass charClass) {
    return (kCharClasses[static_cast<unsigned char>(c)] & charClass) != 0;
}

bool isNameStart(char c) {
    return hasClass(c, NAME_START);
}

bool isNameChar(char c) {
    return hasClass(c, NAME);
}

bool isBlank(char c) {
    return hasClass(c, BLANK);
}

// Writes the code point as UTF-8 at out and returns the end; no room check, since a reference
// is always longer than what it stands for.
char* appendUtf8(char* out, std::uint32_t code) {
    if (code < 0x80) {
        *out++ = static_cast<char>(code);
    } else if (code < 0x800) {
        *out++ = static_cast<char>(0xC0 | (code >> 6));
        *out++ = static_cast<char>(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
        *out++ = static_cast<char>(0xE0 | (code >> 12));
        *out++ = static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        *out++ = static_cast<char>(0x80 | (code & 0x3F));
    } else {
        *out++ = static_cast<char>(0xF0 | (code >> 18));
        *out++ = static_cast<char>(0x80 | ((code >> 12) & 0x3F));
        *out++ = static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        *out++ = static_cast<char>(0x80 | (code & 0x3F));
    }
    return out;
}

struct NamedEntity {
    std::string_view name;
    char character;
};

constexpr NamedEntity kNamedEntities[] = {
    {"lt;", '<'}, {"gt;", '>'}, {"amp;", '&'}, {"quot;", '"'}, {"apos;", '\''},
};

// Whether the NUL-ended name stored in the text is that name.
bool isNamed(const char* stored, std::string_view name) {
    return std::memcmp(stored, name.data(), name.size()) == 0 && stored[name.size()] == '\0';
}

} // namespace

// The position in the text and the elements still open; each step reads one construct.
class TableScanner::Cursor {
public:
    Cursor(TableScanner& table, std::span<char> text)
        : m_table(table), m_begin(text.data()), m_at(text.data()), m_end(text.data() + text.size()),
          m_endsNames(!text.empty() && !isNameChar(text.back())),
          m_endsBlanks(!text.empty() && !isBlank(text.back())) {}

    bool run() {
        skipByteOrderMark();
        while (true) {
            // Between the rows of a table stand only a line break and an indent.
            char* open = blanksEnd(m_at);
            if (open == m_end || *open != '<') {
                open = static_cast<char*>(std::memchr(open, '<', static_cast<std::size_t>(m_end - open)));
                if (open == nullptr) {
                    break;
                }
            }
            m_at = open + 1;
            if (!readMarkup(open)) {
                return false;
            }
        }
        if (!m_open.empty()) {
            const char* const name = m_begin + m_table.m_elements[m_open.back()].name;
            return fail("element \"" + std::string(name) + "\" is not closed", m_end);
        }
        if (m_table.m_elements.empty()) {
            return fail("no root element", m_begin);
        }
        return true;
    }

private:
    void skipByteOrderMark() {
        if (m_end - m_at >= 3 && std::memcmp(m_at, "\xEF\xBB\xBF", 3) == 0) {
            m_at += 3;
        }
    }

    bool startsWith(std::string_view prefix) const {
        return static_cast<std::size_t>(m_end - m_at) >= prefix.size() &&
               std::memcmp(m_at, prefix.data(), prefix.size()) == 0;
    }

    // Moves past the next occurrence of the closing text; false when there is none.
    bool skipPast(std::string_view closing) {
        const std::string_view rest(m_at, static_cast<std::size_t>(m_end - m_at));
        const std::size_t found = rest.find(closing);
        if (found == std::string_view::npos) {
            return false;
        }
        m_at += found + closing.size();
        return true;
    }

    void skipBlanks() { m_at = blanksEnd(m_at); }

    // Where the blanks from at end.
    char* blanksEnd(char* at) const { return runEnd(at, m_endsBlanks, [](char c) { return isBlank(c); }); }

    std::string_view readName() {
        const char* const start = m_at;
        m_at = nameEnd(m_at);
        return {start, static_cast<std::size_t>(m_at - start)};
    }

    // Where the name characters from at end.
    char* nameEnd(char* at) const { return runEnd(at, m_endsNames, [](char c) { return isNameChar(c); }); }

    // Where the run of characters inRun takes from at ends. When the text's last character is not
    // one of them (textEndsRun), a run stops before the end without looking out for it.
    template <typename InRun> char* runEnd(char* at, bool textEndsRun, InRun inRun) const {
        if (textEndsRun && at != m_end) {
            while (inRun(*at)) {
                ++at;
            }
            return at;
        }
        while (at != m_end && inRun(*at)) {
            ++at;
        }
        return at;
    }

    // The construct after the '<' at open.
    bool readMarkup(const char* open) {
        if (m_at == m_end) {
            return fail("a tag is cut off", open);
        }
        if (*m_at == '/') {
            ++m_at;
            return readEndTag(open);
        }
        if (*m_at == '?') {
            return skipPast("?>") || fail("a processing instruction is not closed", open);
        }
        if (*m_at == '!') {
            return skipDeclaration(open);
        }
        if (!isNameStart(*m_at)) {
            return fail("unrecognised tag", open);
        }
        return readStartTag(open);
    }

    bool skipDeclaration(const char* open) {
        if (startsWith("!--")) {
            m_at += 3;
            return skipPast("-->") || fail("a comment is not closed", open);
        }
        if (startsWith("![CDATA[")) {
            return skipPast("]]>") || fail("a CDATA section is not closed", open);
        }
        if (startsWith("!DOCTYPE")) {
            return skipDocumentType() || fail("the document type is not closed", open);
        }
        return fail("unrecognised tag", open);
    }

    // Up to the '>' that ends the document type, past its internal subset and quoted texts.
    bool skipDocumentType() {
        int depth = 0;
        for (; m_at != m_end; ++m_at) {
            const char c = *m_at;
            if (c == '"' || c == '\'') {
                char* const close =
                    static_cast<char*>(std::memchr(m_at + 1, c, static_cast<std::size_t>(m_end - m_at - 1)));
                if (close == nullptr) {
                    return false;
                }
                m_at = close;
            } else if (c == '[') {
                ++depth;
            } else if (c == ']') {
                --depth;
            } else if (c == '>' && depth <= 0) {
                ++m_at;
                return true;
            }
        }
        return false;
    }

    // The name ends before a blank, '>' or '/'; its NUL goes there once the tag is read. The
    // attributes are read with a position of its own, which the NULs written through it cannot
    // alias, and the cursor moves only at the end or where the tag turns out broken.
    bool readStartTag(const char* open) {
        const auto index = static_cast<std::uint32_t>(m_table.m_elements.size());
        Element element;
        element.name = offsetOf(m_at);
        char* at = nameEnd(m_at);
        char* const elementNameEnd = at;
        element.firstAttribute = static_cast<std::uint32_t>(m_table.m_attributes.size());
        m_table.m_elements.push_back(element);
        const auto name = [&] {
            return std::string(m_begin + element.name, static_cast<const char*>(elementNameEnd));
        };
        while (true) {
            const char* const before = at;
            at = blanksEnd(at);
            if (at == m_end) {
                m_at = at;
                return fail("the tag of element \"" + name() + "\" is not closed", open);
            }
            const char c = *at;
            if (c == '>') {
                m_at = at + 1;
                endTag(index, elementNameEnd);
                m_open.push_back(index);
                return true;
            }
            if (c == '/') {
                if (at + 1 == m_end || at[1] != '>') {
                    m_at = at;
                    return fail("broken tag of element \"" + name() + "\"", at);
                }
                m_at = at + 2;
                endTag(index, elementNameEnd);
                m_table.m_elements[index].subtreeEnd = index + 1;
                return true;
            }
            if (at == before || !isNameStart(c)) {
                m_at = at;
                return fail("broken attribute in element \"" + name() + "\"", at);
            }
            at = readAttribute(at);
            if (at == nullptr) {
                return fail("broken attribute in element \"" + name() + "\"", m_at);
            }
        }
    }

    void endTag(std::uint32_t index, char* nameEnd) {
        *nameEnd = '\0';
        m_table.m_elements[index].attributeEnd = static_cast<std::uint32_t>(m_table.m_attributes.size());
    }

    std::uint32_t offsetOf(const char* position) const { return static_cast<std::uint32_t>(position - m_begin); }

    // The attribute whose name starts at at, read: where it ends, or null with the cursor where
    // it is broken.
    [[gnu::always_inline]] char* readAttribute(char* at) {
        const std::uint32_t name = offsetOf(at);
        at = nameEnd(at);
        char* const attributeNameEnd = at;
        // Nearly always the '=' and the quote follow the name at once.
        if (at == m_end || *at != '=') {
            at = blanksEnd(at);
            if (at == m_end || *at != '=') {
                m_at = at;
                return nullptr;
            }
        }
        ++at;
        if (at == m_end || (*at != '"' && *at != '\'')) {
            at = blanksEnd(at);
            if (at == m_end || (*at != '"' && *at != '\'')) {
                m_at = at;
                return nullptr;
            }
        }
        const char quote = *at++;
        at = decodeValue(at, quote);
        if (at == nullptr) {
            return nullptr;
        }
        // The blank or '=' after the name is read: the name's NUL goes there.
        *attributeNameEnd = '\0';
        m_table.m_attributes.push_back({name});
        return at;
    }

    // The first byte from at that may end the plain run of a value: a quote, a reference or a
    // blank to convert. Sixteen bytes at a time while as many are left, then one at a time.
    char* plainRunEnd(char* at, char quote) const {
#if defined(__SSE2__)
        // Only the quote that opened the value ends it; the other stands for itself.
        const __m128i quotes = _mm_set1_epi8(quote);
        const __m128i ampersands = _mm_set1_epi8('&');
        // Tab, line feed and carriage return are 9, 10 and 13: bytes of 13 and less, which
        // nothing is left of when 13 is taken away without going below zero.
        const __m128i thirteen = _mm_set1_epi8(13);
        while (m_end - at >= 16) {
            const __m128i block = _mm_loadu_si128(reinterpret_cast<const __m128i*>(at));
            const __m128i stops =
                _mm_or_si128(_mm_or_si128(_mm_cmpeq_epi8(block, quotes), _mm_cmpeq_epi8(block, ampersands)),
                             _mm_cmpeq_epi8(_mm_subs_epu8(block, thirteen), _mm_setzero_si128()));
            if (const int found = _mm_movemask_epi8(stops); found != 0) {
                return at + __builtin_ctz(static_cast<unsigned>(found));
            }
            at += 16;
        }
#else
        static_cast<void>(quote);
#endif
        while (at != m_end && !hasClass(*at, VALUE_STOP)) {
            ++at;
        }
        return at;
    }

    // Decodes the value from at up to the quote in place and ends it with a NUL: where it
    // ends, past the quote, or null with the cursor at the end of the text when the quote is
    // missing.
    [[gnu::always_inline]] char* decodeValue(char* at, char quote) {
        // Most values hold nothing to decode: they stay where they are up to the quote.
        while (true) {
            at = plainRunEnd(at, quote);
            if (at == m_end) {
                m_at = at;
                return nullptr;
            }
            const char c = *at;
            if (c == quote) {
                *at = '\0';
                return at + 1;
            }
            if (c == '&' || isBlank(c)) {
                return decodeFrom(at, quote);
            }
            // The other quote stands for itself.
            ++at;
        }
    }

    // The rest of a value from the first byte that changes, at: decoded and moved up.
    [[gnu::noinline]] char* decodeFrom(char* at, char quote) {
        m_at = at;
        char* out = m_at;
        while (m_at != m_end) {
            const char c = *m_at;
            if (c == quote) {
                *out = '\0';
                return m_at + 1;
            }
            if (c == '&') {
                out = decodeReference(out);
            } else if (c == '\t' || c == '\n') {
                *out++ = ' ';
                ++m_at;
            } else if (c == '\r') {
                *out++ = ' ';
                ++m_at;
                if (m_at != m_end && *m_at == '\n') {
                    ++m_at;
                }
            } else {
                *out++ = c;
                ++m_at;
            }
        }
        return nullptr;
    }

    // The reference at the cursor ('&') written at out; one that is not understood is kept as
    // it stands.
    char* decodeReference(char* out) {
        const char* const name = m_at + 1;
        const std::string_view rest(name, static_cast<std::size_t>(m_end - name));
        for (const NamedEntity& entity : kNamedEntities) {
            if (rest.starts_with(entity.name)) {
                m_at = const_cast<char*>(name) + entity.name.size();
                *out++ = entity.character;
                return out;
            }
        }
        if (rest.starts_with('#')) {
            std::uint32_t code = 0;
            const char* digit = name + 1;
            const bool hex = digit != m_end && *digit == 'x';
            digit += hex ? 1 : 0;
            const char* const first = digit;
            for (; digit != m_end && code <= 0x10FFFF; ++digit) {
                const char d = *digit;
                if (d >= '0' && d <= '9') {
                    code = code * (hex ? 16 : 10) + static_cast<std::uint32_t>(d - '0');
                } else if (hex && ((d >= 'a' && d <= 'f') || (d >= 'A' && d <= 'F'))) {
                    code = code * 16 + static_cast<std::uint32_t>((d | 0x20) - 'a' + 10);
                } else {
                    break;
                }
            }
            if (digit != first && digit != m_end && *digit == ';' && code <= 0x10FFFF) {
                m_at = const_cast<char*>(digit) + 1;
                return appendUtf8(out, code);
            }
        }
        *out++ = '&';
        ++m_at;
        return out;
    }

    bool readEndTag(const char* open) {
        const std::string_view name = readName();
        if (m_open.empty() || !isNamed(m_begin + m_table.m_elements[m_open.back()].name, name)) {
            return fail("end tag \"" + std::string(name) + "\" closes no open element of that name", open);
        }
        skipBlanks();
        if (m_at == m_end || *m_at != '>') {
            return fail("broken end tag \"" + std::string(name) + "\"", open);
        }
        ++m_at;
        m_table.m_elements[m_open.back()].subtreeEnd = static_cast<std::uint32_t>(m_table.m_elements.size());
        m_open.pop_back();
        return true;
    }

    bool fail(std::string reason, const char* where) {
        m_table.m_reason = std::move(reason);
        m_table.m_offset = static_cast<std::size_t>(where - m_begin);
        return false;
    }

    TableScanner& m_table;
    const char* m_begin;
    char* m_at;
    char* m_end;
    // Whether the last byte of the text ends a name, or a run of blanks: such a run then ends
    // before the end of the text, and is read without looking out for it. The NULs the scan
    // writes stand where a name or a value has already ended, so they change nothing here.
    const bool m_endsNames;
    const bool m_endsBlanks;
    std::vector<std::uint32_t> m_open;
};

bool TableScanner::scan(std::span<char> text) {
    m_text = text.data();
    m_size = text.size();
    m_elements.clear();
    m_attributes.clear();
    m_reason.clear();
    m_offset = 0;
    if (text.size() > std::numeric_limits<std::uint32_t>::max()) {
        m_reason = "the text is longer than 4 GB";
        return false;
    }
    // About one element in 200 bytes and one attribute in 25 in the tables; a guess, not a limit.
    m_elements.reserve(text.size() / 200 + 1);
    m_attributes.reserve(text.size() / 25 + 1);
    return Cursor(*this, text).run();
}

} // namespace vexar
