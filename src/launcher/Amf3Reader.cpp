#include "launcher/Amf3Reader.h"

#include <string_view>
#include <vector>

namespace vexar {
namespace {

enum Marker : std::uint8_t {
    Undefined = 0x00,
    Null = 0x01,
    False = 0x02,
    True = 0x03,
    Integer = 0x04,
    Double = 0x05,
    String = 0x06,
    Object = 0x0A,
};

class Input {
public:
    explicit Input(std::span<const std::uint8_t> bytes) : m_bytes(bytes) {}

    std::optional<std::uint8_t> byte() {
        if (m_at >= m_bytes.size()) {
            return std::nullopt;
        }
        return m_bytes[m_at++];
    }

    bool skip(std::size_t count) {
        if (count > m_bytes.size() - m_at) {
            return false;
        }
        m_at += count;
        return true;
    }

    // A variable-length unsigned integer of up to 29 bits: three bytes of 7 bits with a
    // continuation bit, then one byte of 8.
    std::optional<std::uint32_t> u29() {
        std::uint32_t value = 0;
        for (int i = 0; i < 4; ++i) {
            const auto next = byte();
            if (!next) {
                return std::nullopt;
            }
            if (i == 3) {
                return (value << 8) | *next;
            }
            value = (value << 7) | (*next & 0x7Fu);
            if ((*next & 0x80u) == 0) {
                return value;
            }
        }
        return value;
    }

    // A text, inline or by reference to one read before.
    std::optional<std::string> text() {
        const auto header = u29();
        if (!header) {
            return std::nullopt;
        }
        const std::uint32_t value = *header >> 1;
        if ((*header & 1u) == 0) {
            if (value >= m_texts.size()) {
                return std::nullopt;
            }
            return m_texts[value];
        }
        if (value > m_bytes.size() - m_at) {
            return std::nullopt;
        }
        std::string read(reinterpret_cast<const char*>(m_bytes.data() + m_at), value);
        m_at += value;
        if (!read.empty()) {
            m_texts.push_back(read);
        }
        return read;
    }

private:
    std::span<const std::uint8_t> m_bytes;
    std::size_t m_at = 0;
    std::vector<std::string> m_texts;
};

// One member's value: readable says whether this reader takes it at all; text is set for a
// text, empty for a simple value that is passed over.
struct MemberValue {
    bool readable = false;
    std::optional<std::string> text;
};

MemberValue memberValue(Input& input) {
    const auto marker = input.byte();
    if (!marker) {
        return {};
    }
    switch (*marker) {
    case Undefined:
    case Null:
    case False:
    case True:
        return {true, std::nullopt};
    case Integer:
        return {input.u29().has_value(), std::nullopt};
    case Double:
        return {input.skip(8), std::nullopt};
    case String: {
        auto text = input.text();
        return {text.has_value(), std::move(text)};
    }
    default:
        return {};
    }
}

bool readMember(Input& input, const std::string& name, std::map<std::string, std::string>& members) {
    auto value = memberValue(input);
    if (value.readable && value.text) {
        members[name] = std::move(*value.text);
    }
    return value.readable;
}

} // namespace

std::optional<std::map<std::string, std::string>>
Amf3Reader::readTextMembers(std::span<const std::uint8_t> bytes) {
    Input input(bytes);
    const auto marker = input.byte();
    const auto traits = marker == Object ? input.u29() : std::nullopt;
    // Bit 0: inline object; bit 1: inline traits; bit 2: externalizable; bit 3: dynamic.
    if (!traits || (*traits & 0x7u) != 0x3u) {
        return std::nullopt;
    }
    const bool dynamic = (*traits & 0x8u) != 0;
    const std::uint32_t sealedCount = *traits >> 4;
    if (sealedCount > MAX_MEMBERS || !input.text()) {
        return std::nullopt;
    }
    std::vector<std::string> sealedNames;
    for (std::uint32_t i = 0; i < sealedCount; ++i) {
        auto name = input.text();
        if (!name) {
            return std::nullopt;
        }
        sealedNames.push_back(std::move(*name));
    }
    std::map<std::string, std::string> members;
    for (const auto& name : sealedNames) {
        if (!readMember(input, name, members)) {
            return std::nullopt;
        }
    }
    for (std::size_t count = sealedCount; dynamic; ++count) {
        auto name = input.text();
        if (!name || count > MAX_MEMBERS) {
            return std::nullopt;
        }
        if (name->empty()) {
            break;
        }
        if (!readMember(input, *name, members)) {
            return std::nullopt;
        }
    }
    return members;
}

} // namespace vexar
