// What the duplicate-field check needs to know of a message class, built once per class: for each
// field number, its expected wire type, whether it is singular, and the table of its record type;
// and for every tag of a number below 64 (the tags of one or two bytes), the step the walk takes.
#pragma once

#include <google/protobuf/descriptor.h>
#include <google/protobuf/wire_format_lite.h>

#include <array>
#include <cstdint>
#include <vector>

namespace vexar {

struct FieldTable {
    using WireFormatLite = google::protobuf::internal::WireFormatLite;

    struct Field {
        const google::protobuf::FieldDescriptor* descriptor = nullptr;
        const FieldTable* record = nullptr;
        bool singular = false;
        // Among the singular fields numbered from FAST_NUMBERS on, which are marked apart.
        std::int32_t highIndex = 0;
        WireFormatLite::WireType wireType = WireFormatLite::WIRETYPE_VARINT;
    };

    // What the walk does on a tag: pass over a value of the tag's wire type, or walk into a
    // record; SINGULAR marks the tag of a singular field of its own wire type, which may come
    // once. A tag that cannot stand in a message (number 0, wire type 4, 6 or 7) fails.
    enum Step : std::uint8_t { FAIL, VARINT, FIXED64, BYTES, GROUP, FIXED32, RECORD };
    static constexpr std::uint8_t SINGULAR = 0x80;
    // Numbers below this are marked in one word per message and have their steps by tag.
    static constexpr std::uint32_t FAST_NUMBERS = 64;

    const google::protobuf::Descriptor* descriptor = nullptr;
    std::vector<Field> fields;
    // fields is indexed by number up to this bound; larger numbers are searched in it.
    std::uint32_t denseBound = 0;
    std::int32_t singularCount = 0;
    std::int32_t highSingularCount = 0;
    std::array<std::uint8_t, FAST_NUMBERS * 8> steps{};
    std::array<const FieldTable*, FAST_NUMBERS> records{};

    // The table of the class, made on first use; the client is single-threaded.
    static const FieldTable& of(const google::protobuf::Descriptor& descriptor);

    // Whether this class or a record it holds, at any depth, has a singular field: only then can
    // a message of it repeat one. Found at the first question.
    bool canRepeatSingular() const;

    const Field* find(std::uint32_t number) const {
        if (number < denseBound) {
            const Field& field = fields[number];
            return field.descriptor ? &field : nullptr;
        }
        for (std::size_t i = denseBound; i < fields.size(); ++i) {
            if (static_cast<std::uint32_t>(fields[i].descriptor->number()) == number) {
                return &fields[i];
            }
        }
        return nullptr;
    }

    // The step over a value of that wire type, whatever its field.
    static std::uint8_t stepOf(std::uint32_t wireType) {
        switch (wireType) {
        case WireFormatLite::WIRETYPE_VARINT:
            return VARINT;
        case WireFormatLite::WIRETYPE_FIXED64:
            return FIXED64;
        case WireFormatLite::WIRETYPE_LENGTH_DELIMITED:
            return BYTES;
        case WireFormatLite::WIRETYPE_START_GROUP:
            return GROUP;
        case WireFormatLite::WIRETYPE_FIXED32:
            return FIXED32;
        default:
            return FAIL;
        }
    }

private:
    static const FieldTable& made(const google::protobuf::Descriptor& descriptor);
    bool reachesSingular(std::vector<const FieldTable*>& met) const;
    void fill(const google::protobuf::Descriptor& message);

    mutable std::int8_t m_canRepeatSingular = -1;
};

} // namespace vexar
