// Reads the single object that an older version of the launcher left in "info.bin": one AMF 3
// value, an object whose members of interest are texts. Only what that object needs is read:
// an object with inline traits (sealed and dynamic members), text values and the simple values
// (undefined, null, flags, numbers) that are passed over. Anything else (arrays, nested objects,
// references to values not read, externalizable classes), a length running past the end or too
// many members makes the whole read give nothing. Every read is bounded by the bytes given.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <span>
#include <string>

namespace vexar {

class Amf3Reader {
public:
    // More members than this make the object unreadable.
    static constexpr std::size_t MAX_MEMBERS = 64;

    // The object's members that hold texts, by name; nothing when the bytes are not one such
    // object.
    static std::optional<std::map<std::string, std::string>>
    readTextMembers(std::span<const std::uint8_t> bytes);
};

} // namespace vexar
