// Writes AMF 3 bytes for tests of the account file reading: markers, variable-length integers
// and texts, enough to build the objects an older launcher wrote and damaged variants of them.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

namespace launchertest {

class Amf3Bytes {
public:
    Amf3Bytes& byte(std::uint8_t value) {
        m_bytes.push_back(value);
        return *this;
    }
    Amf3Bytes& u29(std::uint32_t value) {
        if (value < 0x80) {
            return byte(static_cast<std::uint8_t>(value));
        }
        if (value < 0x4000) {
            return byte(static_cast<std::uint8_t>(0x80 | (value >> 7))).byte(value & 0x7F);
        }
        if (value < 0x200000) {
            return byte(static_cast<std::uint8_t>(0x80 | (value >> 14)))
                .byte(static_cast<std::uint8_t>(0x80 | ((value >> 7) & 0x7F)))
                .byte(value & 0x7F);
        }
        return byte(static_cast<std::uint8_t>(0x80 | (value >> 22)))
            .byte(static_cast<std::uint8_t>(0x80 | ((value >> 15) & 0x7F)))
            .byte(static_cast<std::uint8_t>(0x80 | ((value >> 8) & 0x7F)))
            .byte(value & 0xFF);
    }
    // An inline text (without marker), as member names and class names are written.
    Amf3Bytes& name(std::string_view text) {
        u29(static_cast<std::uint32_t>(text.size() << 1 | 1));
        m_bytes.insert(m_bytes.end(), text.begin(), text.end());
        return *this;
    }
    // A reference to the index-th text read before.
    Amf3Bytes& nameRef(std::uint32_t index) { return u29(index << 1); }
    Amf3Bytes& text(std::string_view value) { return byte(0x06).name(value); }
    // An anonymous dynamic object's header: marker, traits, empty class name.
    Amf3Bytes& dynamicObject() { return byte(0x0A).byte(0x0B).name(""); }
    Amf3Bytes& end() { return name(""); }

    const std::vector<std::uint8_t>& bytes() const { return m_bytes; }

private:
    std::vector<std::uint8_t> m_bytes;
};

} // namespace launchertest
