// One row of a configuration table: its attributes read as the tables' field types. Used by
// every table reader while it loads.
//
// Texts: a missing attribute is the empty text. 32-bit integers, signed or unsigned: the text
// read as a number, the fraction dropped and wrapped to 32 bits; missing, empty and
// non-numeric texts give 0. Reals: missing and empty give 0, a non-numeric text NaN.
#pragma once

#include <cstdint>
#include <pugixml.hpp>
#include <string>
#include <string_view>

namespace vexar {

class TableRow {
public:
    explicit TableRow(pugi::xml_node node) : m_node(node) {}

    // The rows of a table: the root's child elements of that name, in document order.
    static pugi::xml_object_range<pugi::xml_named_node_iterator> rows(const pugi::xml_document& document,
                                                                      const char* rowName);

    pugi::xml_node node() const { return m_node; }

    std::string_view text(const char* name) const;
    std::int32_t int32(const char* name) const;
    std::uint32_t uint32(const char* name) const;
    double real(const char* name) const;

    std::string_view text(const std::string& name) const { return text(name.c_str()); }

    // The same conversions for a number inside a text, such as one entry of a list.
    static std::int32_t toInt32(std::string_view text);
    static std::uint32_t toUint32(std::string_view text);
    static double toReal(std::string_view text);

private:
    // Nearly every number in the tables is a plain decimal ("12", "-3", "30.5"); those skip the
    // general number grammar and give exactly what it would.
    struct PlainDecimal {
        std::int64_t digits = 0;
        // Digits after the point.
        int scale = 0;
        bool negative = false;
    };
    // Scans [text, end), or up to the terminating NUL when end is null. False when the text is
    // no plain decimal of at most 15 digits.
    static bool scanPlain(const char* text, const char* end, PlainDecimal& decimal);
    static std::uint32_t wrappedWhole(const PlainDecimal& decimal);
    static double valueOf(const PlainDecimal& decimal);

    // Readers ask for the attributes mostly in the order the files hold them, so each search
    // starts after the attribute found last and usually ends on its first step.
    pugi::xml_attribute find(const char* name) const;

    pugi::xml_node m_node;
    mutable pugi::xml_attribute m_hint;
};

} // namespace vexar
