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

namespace {

constexpr int kMaxPlainDigits = 15;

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

bool TableRow::scanPlain(const char* text, const char* end, PlainDecimal& decimal) {
    // Up to 15 digits the digits and every power of ten they are scaled by are exact doubles, so
    // one division rounds the value exactly as the general parser does.
    const auto more = [end](const char* position) { return position != end && *position != '\0'; };
    const char* position = text;
    decimal.negative = more(position) && *position == '-';
    position += decimal.negative ? 1 : 0;
    int digits = 0;
    for (; more(position) && *position >= '0' && *position <= '9'; ++position) {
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
        if (decimal.scale == 0) {
            return false;
        }
    }
    return digits > 0 && !more(position);
}

std::uint32_t TableRow::wrappedWhole(const PlainDecimal& decimal) {
    // The fraction dropped, then wrapped like the general conversion: modulo 2^32.
    const std::int64_t whole = decimal.digits / kPowersOfTen[decimal.scale];
    return static_cast<std::uint32_t>(decimal.negative ? -whole : whole);
}

double TableRow::valueOf(const PlainDecimal& decimal) {
    const double value =
        static_cast<double>(decimal.digits) / static_cast<double>(kPowersOfTen[decimal.scale]);
    return decimal.negative ? -value : value;
}

std::int32_t TableRow::toInt32(std::string_view text) {
    return static_cast<std::int32_t>(toUint32(text));
}

std::uint32_t TableRow::toUint32(std::string_view text) {
    PlainDecimal decimal;
    if (scanPlain(text.data(), text.data() + text.size(), decimal)) {
        return wrappedWhole(decimal);
    }
    return platform::num::toUint32(platform::num::toNumber(text));
}

double TableRow::toReal(std::string_view text) {
    PlainDecimal decimal;
    if (scanPlain(text.data(), text.data() + text.size(), decimal)) {
        return valueOf(decimal);
    }
    return platform::num::toNumber(text);
}

std::int32_t TableRow::int32(const char* name) const {
    return static_cast<std::int32_t>(uint32(name));
}

std::uint32_t TableRow::uint32(const char* name) const {
    const char* value = find(name).value();
    PlainDecimal decimal;
    if (scanPlain(value, nullptr, decimal)) {
        return wrappedWhole(decimal);
    }
    return platform::num::toUint32(platform::num::toNumber(value));
}

double TableRow::real(const char* name) const {
    const char* value = find(name).value();
    PlainDecimal decimal;
    if (scanPlain(value, nullptr, decimal)) {
        return valueOf(decimal);
    }
    return platform::num::toNumber(value);
}

} // namespace vexar
