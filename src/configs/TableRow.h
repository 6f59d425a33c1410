// One row of a configuration table: its attributes read as the tables' field types. Used by
// every table reader while it loads, over an element of a scanned table (ConfigReader::readRows)
// or a node of a parsed document (ConfigReader::openTable). A row made empty has no attributes
// and no children.
//
// Texts: a missing attribute is the empty text. 32-bit integers, signed or unsigned: the text
// read as a number, the fraction dropped and wrapped to 32 bits; missing, empty and
// non-numeric texts give 0. Reals: missing and empty give 0, a non-numeric text NaN. A row made
// by its reader (ConfigReader), scanned or parsed, tells it of every number it read from a
// non-numeric text, so that a table with text in a number says so.
#pragma once

#include "configs/TableScanner.h"

#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <functional>
#include <pugixml.hpp>
#include <string>
#include <string_view>
#include <utility>

namespace vexar {

// The name of an attribute as a row looks it up: its NUL-ended text, its length, and its first
// bytes (with the NUL when the name is shorter) read as one word, so that telling a name from
// another, or finding it, mostly takes one comparison of words. A literal is measured when the
// program is compiled. It points into the text it was made from, which must outlive it.
class AttributeName {
public:
    template <std::size_t N>
    consteval AttributeName(const char (&text)[N])
        : AttributeName(text, std::char_traits<char>::length(text)) {}
    AttributeName(const std::string& text) : AttributeName(text.c_str(), text.size()) {}
    explicit AttributeName(const char* text) : AttributeName(text, std::char_traits<char>::length(text)) {}

    const char* c_str() const { return m_text; }
    std::size_t size() const { return m_size; }
    // Whether the NUL-ended name that starts at candidate, with that many bytes of text from
    // there to the end, is this one.
    bool isAt(const char* candidate, std::size_t available) const;
    // The same told by one or two word comparisons and without a call: false also where they
    // cannot tell (a name of 16 bytes or more, a candidate near the end of the text).
    bool isAtByWords(const char* candidate, std::size_t available) const;

private:
    static constexpr std::size_t kWord = sizeof(std::uint64_t);

    // Whether the candidate's first word (kWord bytes readable) matches the name's head, or its
    // second word its tail.
    bool headMatches(const char* candidate) const { return wordMatches(candidate, m_head, m_headMask); }
    bool tailMatches(const char* candidate) const { return wordMatches(candidate + kWord, m_tail, m_tailMask); }
    static bool wordMatches(const char* at, std::uint64_t expected, std::uint64_t mask) {
        std::uint64_t word = 0;
        std::memcpy(&word, at, kWord);
        return ((word ^ expected) & mask) == 0;
    }

    constexpr AttributeName(const char* text, std::size_t size)
        : m_text(text), m_size(size), m_head(wordOf(text, headBytes(size))),
          m_headMask(maskOf(headBytes(size))), m_tail(wordOf(text + headBytes(size), tailBytes(size))),
          m_tailMask(tailBytes(size) == 0 ? 0 : maskOf(tailBytes(size))) {}

    static constexpr std::size_t headBytes(std::size_t size) { return size + 1 < kWord ? size + 1 : kWord; }
    // The bytes of the second word, with the NUL, for a name of 8 to 15 bytes; 0 otherwise.
    static constexpr std::size_t tailBytes(std::size_t size) {
        return size + 1 > kWord && size + 1 <= 2 * kWord ? size + 1 - kWord : 0;
    }
    // The bytes as the processor reads them from memory in one word, the rest zero.
    static constexpr std::uint64_t wordOf(const char* bytes, std::size_t count) {
        std::uint64_t word = 0;
        for (std::size_t at = 0; at < count; ++at) {
            const auto byte = static_cast<std::uint64_t>(static_cast<unsigned char>(bytes[at]));
            word |= byte << (std::endian::native == std::endian::little ? 8 * at : 8 * (kWord - 1 - at));
        }
        return word;
    }

    // Which bits of a word read from memory hold that many bytes.
    static constexpr std::uint64_t maskOf(std::size_t count) {
        if (count == kWord) {
            return ~std::uint64_t{0};
        }
        return std::endian::native == std::endian::little ? (std::uint64_t{1} << (8 * count)) - 1
                                                          : ~std::uint64_t{0} << (8 * (kWord - count));
    }

    const char* m_text;
    std::size_t m_size;
    std::uint64_t m_head;
    std::uint64_t m_headMask;
    // The second word of a name that fills more than one: compared as one word too, so that
    // only names of 16 bytes and more are left to a byte-wise comparison.
    std::uint64_t m_tail;
    std::uint64_t m_tailMask;
};

// An attribute name made while the program runs, such as a localised text's: it keeps its text
// and is measured once, where a name made from a string at each lookup is measured on every row.
class OwnedAttributeName {
public:
    explicit OwnedAttributeName(std::string text) : m_text(std::move(text)), m_name(m_text) {}
    // The name points into the text it holds.
    OwnedAttributeName(const OwnedAttributeName&) = delete;
    OwnedAttributeName& operator=(const OwnedAttributeName&) = delete;

    operator const AttributeName&() const { return m_name; }

private:
    std::string m_text;
    AttributeName m_name;
};

// Inline in every lookup: a call costs as much as the comparison.
[[gnu::always_inline]] inline bool AttributeName::isAt(const char* candidate, std::size_t available) const {
    // The candidate's NUL lies inside the text: a name that needs more room is another one.
    if (available < m_size + 1) {
        return false;
    }
    if (available < kWord) {
        return std::memcmp(candidate, m_text, m_size + 1) == 0;
    }
    if (!headMatches(candidate)) {
        return false;
    }
    if (m_size + 1 <= kWord) {
        return true;
    }
    if (m_tailMask != 0 && available >= 2 * kWord) {
        return tailMatches(candidate);
    }
    return std::memcmp(candidate + kWord, m_text + kWord, m_size + 1 - kWord) == 0;
}

[[gnu::always_inline]] inline bool AttributeName::isAtByWords(const char* candidate, std::size_t available) const {
    if (available < 2 * kWord || m_size + 1 > 2 * kWord) {
        return false;
    }
    if (!headMatches(candidate)) {
        return false;
    }
    return m_size + 1 <= kWord || tailMatches(candidate);
}

class TableRow {
public:
    // Told of a number attribute whose text is no number: the row, the attribute's name and its text.
    using TextInNumber = std::function<void(const TableRow& row, const char* attribute, const char* text)>;

    TableRow() = default;
    // The rows below this one, and their rows, tell textInNumber too; it must outlive them.
    explicit TableRow(pugi::xml_node node, const TextInNumber* textInNumber = nullptr)
        : m_textInNumber(textInNumber), m_node(node) {}
    TableRow(const TableScanner& table, std::uint32_t element, const TextInNumber* textInNumber = nullptr);

    // The rows of a table: the root's child elements of that name, in document order.
    static pugi::xml_object_range<pugi::xml_named_node_iterator> rows(const pugi::xml_document& document,
                                                                      const char* rowName);

    pugi::xml_node node() const { return m_node; }

    std::string_view text(const AttributeName& name) const;
    std::int32_t int32(const AttributeName& name) const;
    std::uint32_t uint32(const AttributeName& name) const;
    double real(const AttributeName& name) const;

    // The child elements of that name, in document order. A template, so that the visit is
    // inlined into the walk over the children.
    template <typename Visit> void forEachChild(const char* name, Visit&& visit) const;
    // The first child element of that name, or an empty row.
    TableRow child(const char* name) const;
    // How many child elements of that name there are, to reserve the room of their records.
    std::size_t childCount(const char* name) const;

    // Whether the attribute is there and holds a number, as a row's id must.
    bool holdsNumber(const AttributeName& name) const;
    // Whether the attribute is there and not empty, as the key of a table keyed by text must.
    bool holdsText(const AttributeName& name) const;
    // The row as a reader of the file finds it: the opening of its element with its first
    // attribute (<level id="3">), for the log.
    std::string opening() const;

    // The same conversions for a number inside a text, such as one entry of a list.
    static std::int32_t toInt32(std::string_view text);
    static std::uint32_t toUint32(std::string_view text);
    static double toReal(std::string_view text);

private:
    // Whether the NUL-ended name stored in the text is that name. Element names are a few bytes
    // long: a loop beats measuring them and calling memcmp.
    static bool sameName(const char* candidate, const char* name) {
        for (; *name != '\0'; ++candidate, ++name) {
            if (*candidate != *name) {
                return false;
            }
        }
        return *candidate == '\0';
    }

    // Nearly every number in the tables is a plain decimal ("12", "-3", "30.5"); those skip the
    // general number grammar and give exactly what it would.
    struct PlainDecimal {
        std::int64_t digits = 0;
        // Digits after the point.
        int scale = 0;
        bool negative = false;
    };
    // Scans the text up to the first position where atEnd holds, which a NUL always ends. False
    // when the text is no plain decimal of at most 15 digits.
    template <typename AtEnd> static bool scanPlain(const char* text, AtEnd atEnd, PlainDecimal& decimal);
    // The same for a text that ends at its NUL, or at a given end.
    static bool scanPlain(const char* text, PlainDecimal& decimal);
    static bool scanPlain(std::string_view text, PlainDecimal& decimal);
    static std::uint32_t wrappedWhole(const PlainDecimal& decimal);
    static double valueOf(const PlainDecimal& decimal);
    // A value's conversions, the plain decimal inline, any other number in a call of its own.
    std::uint32_t uint32Of(const char* value, const AttributeName& name) const;
    double realOf(const char* value, const AttributeName& name) const;
    std::uint32_t uint32OfNumber(const char* value, const AttributeName& name) const;
    double realOfNumber(const char* value, const AttributeName& name) const;

    // The attribute's text, NUL-ended, or the empty text. Readers ask for the attributes mostly
    // in the order the files hold them, so each search starts after the attribute found last
    // and usually ends on its first step.
    const char* find(const AttributeName& name) const;
    // That first step where the words of the name tell it, without a call, so that a conversion
    // which finds its attribute there needs no stack frame; null otherwise.
    const char* findNext(const AttributeName& name) const;
    // Every other lookup: a parsed row's, the next attribute's when the words could not tell,
    // and the search of the whole row; and the conversions of what they find.
    const char* findElsewhere(const AttributeName& name) const;
    std::uint32_t uint32Elsewhere(const AttributeName& name) const;
    double realElsewhere(const AttributeName& name) const;
    // The value of the attribute whose name starts at that offset, if it is that name.
    const char* valueIfNamed(std::uint32_t nameOffset, const AttributeName& name) const;
    // The search past the attribute after the last found, which is tried first.
    const char* findScanned(const AttributeName& name) const;

    // A scanned row has its table; a parsed one, or an empty one, has none. Its attributes and
    // the text are kept here, so that a lookup starts without reading the table's lists.
    const TableScanner* m_table = nullptr;
    std::uint32_t m_element = 0;
    const TextInNumber* m_textInNumber = nullptr;
    mutable std::uint32_t m_nextAttribute = 0;
    const TableScanner::Attribute* m_attributes = nullptr;
    std::uint32_t m_attributeCount = 0;
    const char* m_text = nullptr;
    std::size_t m_textSize = 0;
    pugi::xml_node m_node;
    mutable pugi::xml_attribute m_hint;
};

template <typename Visit> void TableRow::forEachChild(const char* name, Visit&& visit) const {
    if (m_table == nullptr) {
        for (const pugi::xml_node child : m_node.children(name)) {
            visit(TableRow(child, m_textInNumber));
        }
        return;
    }
    const std::uint32_t end = m_table->element(m_element).subtreeEnd;
    for (std::uint32_t child = m_element + 1; child < end; child = m_table->element(child).subtreeEnd) {
        if (sameName(m_table->at(m_table->element(child).name), name)) {
            visit(TableRow(*m_table, child, m_textInNumber));
        }
    }
}

} // namespace vexar
