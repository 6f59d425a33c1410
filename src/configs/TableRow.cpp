/*
 * Gives one interface to a table row held in either of two forms: an element of a TableScanner, or
 * a pugixml node when m_table is null. Lookups remember the attribute found last, so reading
 * attributes in file order costs about one comparison each, and other orders fall back to a scan.
 * Numbers first go through scanPlain, which handles short plain decimals; anything else goes to
 * the general parser in platform::num. The const readers move the remembered position, so one row
 * object must not be read from two threads at once.
 */
#include "configs/TableRow.h"

#include "configs/TableScanner.h"
#include "platform/num/Number.h"

#include <cmath>
#include <cstring>
#include <iterator>

namespace vexar {

// A document without a root element gives an empty range, because pugixml's null node has no
// children.
pugi::xml_object_range<pugi::xml_named_node_iterator> TableRow::rows(const pugi::xml_document& document,
                                                                     const char* rowName) {
    return document.document_element().children(rowName);
}

// The row keeps pointers into the table and to textInNumber, so both must outlive it. Attribute
// name offsets count from m_text, the start of the whole table text.
TableRow::TableRow(const TableScanner& table, std::uint32_t element, const TextInNumber* textInNumber)
    : m_table(&table), m_element(element), m_textInNumber(textInNumber) {
    const std::span<const TableScanner::Attribute> attributes = table.attributes(table.element(element));
    m_attributes = attributes.data();
    m_attributeCount = static_cast<std::uint32_t>(attributes.size());
    m_text = table.at(0);
    m_textSize = table.size();
}

[[gnu::always_inline]] inline const char* TableRow::valueIfNamed(std::uint32_t nameOffset,
                                                                 const AttributeName& name) const {
    // The remaining length goes along with the position, so the comparison knows where the table
    // text ends. A null result means another name, which differs from a value that is empty.
    if (name.isAt(m_text + nameOffset, m_textSize - nameOffset)) {
        return TableScanner::valueAfter(m_text + nameOffset + name.size());
    }
    return nullptr;
}

[[gnu::always_inline]] inline const char* TableRow::findNext(const AttributeName& name) const {
    if (m_nextAttribute >= m_attributeCount) {
        return nullptr;
    }
    const std::uint32_t nameOffset = m_attributes[m_nextAttribute].name;
    // A miss here is not final: findElsewhere tries the same attribute again with isAt before it
    // scans the others.
    if (!name.isAtByWords(m_text + nameOffset, m_textSize - nameOffset)) {
        return nullptr;
    }
    // The position moves only on a match, so asking for an absent attribute does not disturb the
    // reading order.
    ++m_nextAttribute;
    return TableScanner::valueAfter(m_text + nameOffset + name.size());
}

const char* TableRow::findElsewhere(const AttributeName& name) const {
    if (m_table == nullptr) {
        // pugixml starts its search at m_hint and updates it, much as m_nextAttribute serves the
        // scanned form. A missing attribute yields "", the same as findScanned returns.
        return m_node.attribute(name.c_str(), m_hint).value();
    }
    if (m_nextAttribute < m_attributeCount) {
        if (const char* value = valueIfNamed(m_attributes[m_nextAttribute].name, name)) {
            ++m_nextAttribute;
            return value;
        }
    }
    return findScanned(name);
}

[[gnu::always_inline]] inline const char* TableRow::find(const AttributeName& name) const {
    // Nearly always the attribute after the one found last. A parsed row has no attributes
    // listed here, so it always goes on to the general lookup.
    if (const char* value = findNext(name)) {
        return value;
    }
    return findElsewhere(name);
}

// Goes once round the attributes from the remembered position. With five attributes and position
// 3, index 3 was tried already, so the order is 4, 0, 1, 2.
const char* TableRow::findScanned(const AttributeName& name) const {
    const std::uint32_t count = m_attributeCount;
    std::uint32_t index = m_nextAttribute;
    std::uint32_t step = 0;
    // The one after the last found, if there is one, was tried already.
    if (index < count) {
        ++index;
        ++step;
    }
    for (; step < count; ++step, ++index) {
        if (index >= count) {
            index -= count;
        }
        if (const char* value = valueIfNamed(m_attributes[index].name, name)) {
            // This may equal the attribute count after the last one; findNext checks for that, and
            // the next scan wraps to 0.
            m_nextAttribute = index + 1;
            return value;
        }
    }
    return "";
}

// The view points into the table's text or the XML document, so a caller that keeps the value
// longer must copy it.
std::string_view TableRow::text(const AttributeName& name) const {
    return find(name);
}

TableRow TableRow::child(const char* name) const {
    if (m_table == nullptr) {
        return TableRow(m_node.child(name), m_textInNumber);
    }
    const std::uint32_t end = m_table->element(m_element).subtreeEnd;
    // Elements are numbered in document order, so the first child follows its parent directly, and
    // subtreeEnd jumps over a child's descendants to its next sibling. If element 4 has children 5
    // and 8, the subtreeEnd of 5 is 8.
    for (std::uint32_t child = m_element + 1; child < end; child = m_table->element(child).subtreeEnd) {
        if (sameName(m_table->at(m_table->element(child).name), name)) {
            return TableRow(*m_table, child, m_textInNumber);
        }
    }
    return {};
}

std::size_t TableRow::childCount(const char* name) const {
    if (m_table == nullptr) {
        const auto children = m_node.children(name);
        return static_cast<std::size_t>(std::distance(children.begin(), children.end()));
    }
    std::size_t count = 0;
    const std::uint32_t end = m_table->element(m_element).subtreeEnd;
    // The same stepping as in child, so deeper elements of that name are not counted.
    for (std::uint32_t child = m_element + 1; child < end; child = m_table->element(child).subtreeEnd) {
        count += sameName(m_table->at(m_table->element(child).name), name) ? 1 : 0;
    }
    return count;
}

namespace {

constexpr int kMaxPlainDigits = 15;

// Indexed by the number of decimal places. Those places count towards the 15 digits, so the index
// stays inside the table.
constexpr std::int64_t kPowersOfTen[kMaxPlainDigits + 1] = {1,
                                                            10,
                                                            100,
                                                            1000,
                                                            10000,
                                                            100000,
                                                            1000000,
                                                            10000000,
                                                            100000000,
                                                            1000000000,
                                                            10000000000,
                                                            100000000000,
                                                            1000000000000,
                                                            10000000000000,
                                                            100000000000000,
                                                            1000000000000000};

} // namespace

// Inlined into each conversion, like the lookup.
template <typename AtEnd>
[[gnu::always_inline]] inline bool TableRow::scanPlain(const char* text, AtEnd atEnd, PlainDecimal& decimal) {
    // Up to 15 digits the digits and every power of ten they are scaled by are exact doubles, so
    // one division rounds the value exactly as the general parser does.
    const auto more = [atEnd](const char* position) { return !atEnd(position) && *position != '\0'; };
    const char* position = text;
    // "-12.50" ends as negative, digits 1250 and scale 2.
    decimal.negative = more(position) && *position == '-';
    position += decimal.negative ? 1 : 0;
    int digits = 0;
    for (; more(position) && *position >= '0' && *position <= '9'; ++position) {
        // Leading zeros count too. On a refusal decimal may be half filled, so callers must use it
        // only after true.
        if (++digits > kMaxPlainDigits) {
            return false;
        }
        decimal.digits = decimal.digits * 10 + (*position - '0');
    }
    if (digits > 0 && more(position) && *position == '.') {
        ++position;
        for (; more(position) && *position >= '0' && *position <= '9'; ++position) {
            if (++digits > kMaxPlainDigits) {
                return false;
            }
            decimal.digits = decimal.digits * 10 + (*position - '0');
            ++decimal.scale;
        }
        // A point with no digit after it, as in "12.", is left to the general parser.
        if (decimal.scale == 0) {
            return false;
        }
    }
    // At least one digit is required and nothing may follow the number, so "", ".5", "1e3" and "5
    // " are all refused here.
    return digits > 0 && !more(position);
}

// For attribute values, which end in a NUL. The shared scan checks for that itself, so this end
// test never has to report one.
[[gnu::always_inline]] inline bool TableRow::scanPlain(const char* text, PlainDecimal& decimal) {
    const auto onlyTheNul = [](const char*) { return false; };
    return scanPlain(text, onlyTheNul, decimal);
}

// For views, which need not end in a NUL. The end is tested before a character is read, so nothing
// past the view is touched, and an empty view reads nothing.
bool TableRow::scanPlain(std::string_view text, PlainDecimal& decimal) {
    const char* const end = text.data() + text.size();
    const auto atTheEnd = [end](const char* position) { return position == end; };
    return scanPlain(text.data(), atTheEnd, decimal);
}

std::uint32_t TableRow::wrappedWhole(const PlainDecimal& decimal) {
    // The fraction dropped, then wrapped like the general conversion: modulo 2^32. Most numbers
    // are whole and skip the division.
    const std::int64_t whole = decimal.scale == 0 ? decimal.digits : decimal.digits / kPowersOfTen[decimal.scale];
    // "-1.9" has digits 19 and scale 1, so whole is 1 and the result 4294967295, which int32 reads
    // back as -1. "5000000000" wraps to 705032704.
    return static_cast<std::uint32_t>(decimal.negative ? -whole : whole);
}

double TableRow::valueOf(const PlainDecimal& decimal) {
    const double value =
        static_cast<double>(decimal.digits) / static_cast<double>(kPowersOfTen[decimal.scale]);
    // Negating the double keeps the sign of "-0", which a whole number would lose.
    return decimal.negative ? -value : value;
}

std::int32_t TableRow::toInt32(std::string_view text) {
    // Reinterprets the wrapped 32 bits, so 4294967295 becomes -1 and signed and unsigned reading
    // share one path.
    return static_cast<std::int32_t>(toUint32(text));
}

std::uint32_t TableRow::toUint32(std::string_view text) {
    PlainDecimal decimal;
    if (scanPlain(text, decimal)) {
        return wrappedWhole(decimal);
    }
    return platform::num::toUint32(platform::num::toNumber(text));
}

// Unlike the member real, this has no row to name and reports nothing when the text is no number.
double TableRow::toReal(std::string_view text) {
    PlainDecimal decimal;
    if (scanPlain(text, decimal)) {
        return valueOf(decimal);
    }
    return platform::num::toNumber(text);
}

bool TableRow::holdsNumber(const AttributeName& name) const {
    // The reader asks for the id again: the search for the next attribute starts where it did.
    const std::uint32_t next = m_nextAttribute;
    const std::string_view value = text(name);
    m_nextAttribute = next;
    // An absent attribute reads as empty text and so counts as no number. The static toReal is
    // used, so a mere check does not call m_textInNumber.
    return !value.empty() && !std::isnan(toReal(value));
}

// Absent and empty give the same answer, false. As in holdsNumber, the lookup position is put back
// so that the check leaves no trace on later reads.
bool TableRow::holdsText(const AttributeName& name) const {
    const std::uint32_t next = m_nextAttribute;
    const bool held = !text(name).empty();
    m_nextAttribute = next;
    return held;
}

// Rebuilds the start tag with its first attribute at most, such as <item id="5">, enough to tell
// rows apart in a message.
std::string TableRow::opening() const {
    std::string opening = "<";
    if (m_table == nullptr) {
        opening += m_node.name();
        if (const pugi::xml_attribute first = m_node.first_attribute()) {
            opening += std::string(" ") + first.name() + "=\"" + first.value() + "\"";
        }
        return opening + ">";
    }
    opening += m_table->at(m_table->element(m_element).name);
    if (m_attributeCount > 0) {
        opening += std::string(" ") + m_table->at(m_attributes[0].name) + "=\"" +
                   m_table->valueOf(m_attributes[0]) + "\"";
    }
    return opening + ">";
}

std::int32_t TableRow::int32(const AttributeName& name) const {
    return static_cast<std::int32_t>(uint32(name));
}

[[gnu::always_inline]] inline std::uint32_t TableRow::uint32Of(const char* value,
                                                               const AttributeName& name) const {
    PlainDecimal decimal;
    if (scanPlain(value, decimal)) {
        return wrappedWhole(decimal);
    }
    // Reached when scanPlain refuses the value, which includes the empty text of an absent
    // attribute, since a plain number needs a digit.
    return uint32OfNumber(value, name);
}

[[gnu::always_inline]] inline double TableRow::realOf(const char* value, const AttributeName& name) const {
    PlainDecimal decimal;
    if (scanPlain(value, decimal)) {
        return valueOf(decimal);
    }
    return realOfNumber(value, name);
}

// Out of line, so that the plain path keeps no register for them.
[[gnu::noinline]] std::uint32_t TableRow::uint32OfNumber(const char* value, const AttributeName& name) const {
    // Goes through realOfNumber so that text in a whole-number attribute is reported in the same
    // way as in a real one.
    return platform::num::toUint32(realOfNumber(value, name));
}

[[gnu::noinline]] double TableRow::realOfNumber(const char* value, const AttributeName& name) const {
    const double number = platform::num::toNumber(value);
    // The callback only reports; the NaN is still returned to the caller. Without a callback the
    // text passes silently.
    if (std::isnan(number) && m_textInNumber != nullptr) {
        (*m_textInNumber)(*this, name.c_str(), value);
    }
    return number;
}

// Takes over after findNext has missed, so it starts with the wider lookup and does not repeat the
// quick step.
std::uint32_t TableRow::uint32Elsewhere(const AttributeName& name) const {
    return uint32Of(findElsewhere(name), name);
}

double TableRow::realElsewhere(const AttributeName& name) const {
    return realOf(findElsewhere(name), name);
}

// The quick step and the plain decimal have no call but the last, so the common lookup runs
// without a stack frame.
std::uint32_t TableRow::uint32(const AttributeName& name) const {
    if (const char* value = findNext(name)) {
        return uint32Of(value, name);
    }
    return uint32Elsewhere(name);
}

// Works in the same two stages as uint32, but keeps the fraction and does not wrap: "12.5" gives
// 12.5 here and 12 there.
double TableRow::real(const AttributeName& name) const {
    if (const char* value = findNext(name)) {
        return realOf(value, name);
    }
    return realElsewhere(name);
}

} // namespace vexar
