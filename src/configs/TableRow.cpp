#include "configs/TableRow.h"

#include "platform/num/Number.h"

namespace vexar {

pugi::xml_object_range<pugi::xml_named_node_iterator> TableRow::rows(const pugi::xml_document& document,
                                                                      const char* rowName) {
    return document.document_element().children(rowName);
}

pugi::xml_attribute TableRow::find(const char* name) const {
    return m_node.attribute(name, m_hint);
}

std::string_view TableRow::text(const char* name) const {
    return find(name).value();
}

std::optional<std::int64_t> TableRow::plainInteger(std::string_view text) {
    // Up to 15 digits a double holds the value exactly, so nothing is rounded differently.
    constexpr std::size_t kMaxDigits = 15;
    const bool negative = !text.empty() && text.front() == '-';
    const std::string_view digits = negative ? text.substr(1) : text;
    if (digits.empty() || digits.size() > kMaxDigits) {
        return std::nullopt;
    }
    std::int64_t value = 0;
    for (const char c : digits) {
        if (c < '0' || c > '9') {
            return std::nullopt;
        }
        value = value * 10 + (c - '0');
    }
    return negative ? -value : value;
}

std::int32_t TableRow::int32(const char* name) const {
    return static_cast<std::int32_t>(uint32(name));
}

std::uint32_t TableRow::uint32(const char* name) const {
    const std::string_view value = text(name);
    if (const std::optional<std::int64_t> integer = plainInteger(value)) {
        // Wraps like the general conversion: the value modulo 2^32.
        return static_cast<std::uint32_t>(*integer);
    }
    return platform::num::toUint32(platform::num::toNumber(value));
}

double TableRow::real(const char* name) const {
    const std::string_view value = text(name);
    if (const std::optional<std::int64_t> integer = plainInteger(value); integer && *integer != 0) {
        return static_cast<double>(*integer);
    }
    return platform::num::toNumber(value);
}

} // namespace vexar
