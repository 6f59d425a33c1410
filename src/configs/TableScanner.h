// Reads the XML text of a configuration table in one pass, in place, into flat lists of its
// elements and their attributes in document order; the table readers read their rows from it
// through TableRow. No tree of nodes is built: an element is its name, its attributes and where
// its subtree ends, so the children of an element are found by skipping over subtrees. Names and
// values stay in the text, ended by NULs written there, and the lists hold only where the names
// start, a value being found after its name when it is asked for: a table holds about one
// attribute in 25 bytes of text, so a list of views would write nearly as many bytes again as the
// text itself.
//
// It reads what the tables are written in: elements, attributes in double or single quotes with
// the five named entities and numeric character references decoded (unknown entities stay as
// they stand) and tabs and line breaks turned into blanks; text, comments, CDATA sections,
// processing instructions and the document type are passed over. A text that is no XML
// (unclosed or mismatched elements, a broken tag or attribute, no root element) gives a reason
// and the byte where it was found.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace vexar {

class TableScanner {
public:
    // Where in the text the attribute's name starts.
    struct Attribute {
        std::uint32_t name = 0;
    };
    struct Element {
        // Where in the text the name starts.
        std::uint32_t name = 0;
        std::uint32_t firstAttribute = 0;
        std::uint32_t attributeEnd = 0;
        // The index after the last element of this element's subtree.
        std::uint32_t subtreeEnd = 0;
    };

    // Scans the text, which it changes in place (decoded values, NULs after names and values);
    // the text must outlive the scanner. False when the text is no XML or longer than 4 GB, with
    // reason() and offset() set.
    bool scan(std::span<char> text);

    const std::string& reason() const { return m_reason; }
    std::size_t offset() const { return m_offset; }

    // The first element of the document; scan() succeeded only when there is one.
    static constexpr std::uint32_t ROOT = 0;

    const Element& element(std::uint32_t index) const { return m_elements[index]; }
    std::span<const Attribute> attributes(const Element& element) const {
        return {m_attributes.data() + element.firstAttribute, element.attributeEnd - element.firstAttribute};
    }

    // The length of the text scanned.
    std::size_t size() const { return m_size; }
    // The NUL-ended name that starts there.
    const char* at(std::uint32_t offset) const { return m_text + offset; }
    // The attribute's NUL-ended value.
    const char* valueOf(const Attribute& attribute) const {
        const char* nameEnd = at(attribute.name);
        while (*nameEnd != '\0') {
            ++nameEnd;
        }
        return valueAfter(nameEnd);
    }
    // The value of the attribute whose name's NUL stands there: between the two stand only
    // blanks, '=' and the opening quote.
    static const char* valueAfter(const char* nameEnd) {
        const char* at = nameEnd + 1;
        while (*at != '"' && *at != '\'') {
            ++at;
        }
        return at + 1;
    }

private:
    class Cursor;

    const char* m_text = nullptr;
    std::size_t m_size = 0;
    std::vector<Element> m_elements;
    std::vector<Attribute> m_attributes;
    std::string m_reason;
    std::size_t m_offset = 0;
};

} // namespace vexar
