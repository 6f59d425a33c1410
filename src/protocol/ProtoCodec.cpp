#include "protocol/ProtoCodec.h"

#include "platform/net/ByteOrder.h"
#include "tqfw/net/socket/Enviroment.h"

#include <google/protobuf/descriptor.h>
#include <google/protobuf/message.h>
#include <google/protobuf/wire_format_lite.h>

#include <algorithm>
#include <array>
#include <bit>
#include <cassert>
#include <climits>
#include <cstring>
#include <memory>
#include <unordered_map>

namespace vexar {

namespace {

using google::protobuf::Descriptor;
using google::protobuf::FieldDescriptor;
using google::protobuf::Message;
using google::protobuf::Reflection;
using google::protobuf::internal::WireFormatLite;

// As deep as the protobuf parser itself goes.
constexpr int kMaxNesting = 100;
// A 64-bit value in 7-bit groups.
constexpr std::ptrdiff_t kMaxVarintBytes = 10;

std::string unreadable(const Descriptor& descriptor) {
    return "Bad data format: " + descriptor.name() + " is cut short or malformed.";
}

// What the duplicate check needs to know of a message class, built once per class: for each field
// number, its expected wire type, its place among the singular fields, and the table of its
// record type.
struct FieldTable {
    static constexpr std::int32_t REPEATED = -1;
    struct Field {
        const FieldDescriptor* descriptor = nullptr;
        const FieldTable* record = nullptr;
        std::int32_t singularIndex = REPEATED;
        WireFormatLite::WireType wireType = WireFormatLite::WIRETYPE_VARINT;
    };

    const Descriptor* descriptor = nullptr;
    std::vector<Field> fields;
    // fields is indexed by number up to this bound; larger numbers are searched in it.
    std::uint32_t denseBound = 0;
    std::int32_t singularCount = 0;
    // What the walk does on each tag that fits in one byte (numbers below 16) of a known field
    // with its own wire type, copied from the field so that the usual tag is handled after one
    // look-up; any other tag is read the long way (OTHER).
    struct TagAction {
        enum Kind : std::uint8_t { OTHER, VARINT, RECORD, VALUE };
        Kind kind = OTHER;
        std::int32_t singularIndex = REPEATED;
        const Field* field = nullptr;
    };
    std::array<TagAction, 128> byTag{};

    // Whether this class or a record it holds, at any depth, has a singular field: only then can
    // a message of it repeat one. Found at the first question.
    bool canRepeatSingular() const {
        if (m_canRepeatSingular < 0) {
            std::vector<const FieldTable*> met;
            m_canRepeatSingular = reachesSingular(met) ? 1 : 0;
        }
        return m_canRepeatSingular == 1;
    }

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

    // The table of the class, made on first use; the client is single-threaded. The classes met
    // lately are found in a small cache by address before the map is searched.
    static const FieldTable& of(const Descriptor& descriptor) {
        static const FieldTable* recent[kRecentSlots] = {};
        const FieldTable*& slot = recent[(reinterpret_cast<std::uintptr_t>(&descriptor) >> 4) % kRecentSlots];
        if (!slot || slot->descriptor != &descriptor) {
            slot = &made(descriptor);
        }
        return *slot;
    }

private:
    static constexpr std::size_t kRecentSlots = 64;

    // Over the records not met yet, so that classes holding each other end.
    bool reachesSingular(std::vector<const FieldTable*>& met) const {
        if (singularCount > 0) {
            return true;
        }
        met.push_back(this);
        for (const Field& field : fields) {
            if (field.record && std::find(met.begin(), met.end(), field.record) == met.end() &&
                field.record->reachesSingular(met)) {
                return true;
            }
        }
        return false;
    }

    mutable std::int8_t m_canRepeatSingular = -1;

    static const FieldTable& made(const Descriptor& descriptor) {
        static std::unordered_map<const Descriptor*, std::unique_ptr<FieldTable>> tables;
        auto& table = tables[&descriptor];
        if (!table) {
            // Filed before it is filled, so that a class nesting itself finds its own table.
            table = std::make_unique<FieldTable>();
            table->fill(descriptor);
        }
        return *table;
    }

    // Numbers up to this many are looked up directly; the protocol's run from 1 to a few dozen.
    static constexpr std::uint32_t kMaxDense = 256;

    void fill(const Descriptor& message) {
        descriptor = &message;
        std::uint32_t highest = 0;
        for (int i = 0; i < message.field_count(); ++i) {
            const auto number = static_cast<std::uint32_t>(message.field(i)->number());
            if (number < kMaxDense) {
                highest = std::max(highest, number);
            }
        }
        denseBound = highest + 1;
        fields.resize(denseBound);
        for (int i = 0; i < message.field_count(); ++i) {
            const FieldDescriptor& descriptorOfField = *message.field(i);
            const auto number = static_cast<std::uint32_t>(descriptorOfField.number());
            Field field;
            field.descriptor = &descriptorOfField;
            field.wireType = WireFormatLite::WireTypeForFieldType(
                static_cast<WireFormatLite::FieldType>(descriptorOfField.type()));
            if (!descriptorOfField.is_repeated()) {
                field.singularIndex = singularCount++;
            }
            if (number < denseBound) {
                fields[number] = field;
            } else {
                fields.push_back(field);
            }
        }
        for (Field& field : fields) {
            if (!field.descriptor) {
                continue;
            }
            const auto tag = static_cast<std::uint32_t>(field.descriptor->number()) << 3 | field.wireType;
            if (tag < byTag.size()) {
                const bool record = field.descriptor->type() == FieldDescriptor::TYPE_MESSAGE;
                byTag[tag] = {record                                              ? TagAction::RECORD
                              : field.wireType == WireFormatLite::WIRETYPE_VARINT ? TagAction::VARINT
                                                                                  : TagAction::VALUE,
                              field.singularIndex, &field};
            }
        }
        for (Field& field : fields) {
            if (field.descriptor && field.descriptor->type() == FieldDescriptor::TYPE_MESSAGE) {
                field.record = &of(*field.descriptor->message_type());
            }
        }
    }
};

// The singular fields seen so far in one message: one word on the stack for the usual sizes.
class SeenFields {
public:
    explicit SeenFields(std::int32_t count) {
        if (count > static_cast<std::int32_t>(kInlineBits)) {
            m_more = std::make_unique<std::uint64_t[]>(static_cast<std::size_t>(count) / kInlineBits + 1);
        }
    }
    // False when the field was seen already.
    bool mark(std::int32_t index) {
        const auto i = static_cast<std::size_t>(index);
        std::uint64_t& word = i < kInlineBits ? m_bits : m_more[i / kInlineBits];
        const std::uint64_t bit = std::uint64_t{1} << (i % kInlineBits);
        const bool fresh = (word & bit) == 0;
        word |= bit;
        return fresh;
    }

private:
    static constexpr std::size_t kInlineBits = 64;
    std::uint64_t m_bits = 0;
    // Word i / 64 for the fields from 64 on; the first word stays unused.
    std::unique_ptr<std::uint64_t[]> m_more;
};

// Walks the fields of one message over its bytes and reports the first singular field that
// occurs twice, at any depth. The protobuf parser would silently keep the last value. It reads
// the wire format itself, as far as it needs to: tags, lengths, and the sizes of the values it
// passes over. Each step takes the position and gives the one after what it read, or null when
// the bytes end or break there; the reason is kept apart and written out only when asked for.
class DuplicateFinder {
public:
    explicit DuplicateFinder(std::span<const std::uint8_t> bytes)
        : m_begin(bytes.data()), m_end(bytes.data() + bytes.size()) {}

    // False when a singular field occurs twice or the bytes are unreadable; error() says which.
    bool check(const FieldTable& table) {
        // No bytes may come without any address, which the walk would take for a failure.
        return m_begin == m_end || walk(table, m_begin, m_end, 0) != nullptr;
    }

    std::string error() const {
        if (m_twice) {
            return "Bad data format: " + m_failedIn->descriptor->name() + "." + m_twice->descriptor->name() +
                   " cannot be set twice.";
        }
        return unreadable(*m_failedIn->descriptor);
    }

private:
    using Position = const std::uint8_t*;

    Position readVarint(Position at, Position end, std::uint64_t& value) const {
        // Tags and lengths of the protocol's messages mostly fit in one byte.
        if (at != end && *at < 0x80) {
            value = *at;
            return at + 1;
        }
        value = 0;
        for (int shift = 0; shift < 64 && at != end; shift += 7) {
            const std::uint8_t byte = *at++;
            value |= static_cast<std::uint64_t>(byte & 0x7f) << shift;
            if ((byte & 0x80) == 0) {
                return at;
            }
        }
        return nullptr;
    }

    // Past a varint whose value nothing needs: as many bytes as readVarint takes.
    Position skipVarint(Position at, Position end) const {
        // Up to eight bytes in one word, read while the whole text has them: the first without
        // the continuation bit ends it.
        if constexpr (std::endian::native == std::endian::little) {
            if (m_end - at >= 8) {
                std::uint64_t word = 0;
                std::memcpy(&word, at, sizeof word);
                if (const std::uint64_t stops = ~word & 0x8080808080808080u; stops != 0) {
                    const Position next = at + (std::countr_zero(stops) >> 3) + 1;
                    return next <= end ? next : nullptr;
                }
            }
        }
        const Position last = at + std::min<std::ptrdiff_t>(end - at, kMaxVarintBytes);
        while (at != last) {
            if ((*at++ & 0x80) == 0) {
                return at;
            }
        }
        return nullptr;
    }

    static Position skipBytes(Position at, Position end, std::uint64_t count) {
        return static_cast<std::uint64_t>(end - at) < count ? nullptr : at + count;
    }

    // The fields up to end, which the message must fill exactly; end when they do.
    Position walk(const FieldTable& table, Position at, Position end, int depth) {
        SeenFields seen(table.singularCount);
        while (at != end) {
            // The usual field: a tag of one byte, of a known field with its own wire type.
            if (*at < table.byTag.size() && table.byTag[*at].kind != FieldTable::TagAction::OTHER) {
                const FieldTable::TagAction& action = table.byTag[*at];
                if (action.singularIndex != FieldTable::REPEATED && !seen.mark(action.singularIndex)) {
                    return failTwice(table, *action.field);
                }
                ++at;
                Position next = nullptr;
                if (action.kind == FieldTable::TagAction::VARINT) {
                    next = skipVarint(at, end);
                } else if (action.kind == FieldTable::TagAction::RECORD) {
                    next = walkRecord(*action.field->record, at, end, depth);
                } else {
                    next = skipValue(action.field->wireType,
                                     static_cast<std::uint32_t>(action.field->descriptor->number()), at, end, depth);
                }
                if (next == nullptr) {
                    return failed() ? nullptr : failUnreadable(table);
                }
                at = next;
                continue;
            }
            std::uint64_t tag = 0;
            at = readVarint(at, end, tag);
            if (at == nullptr || tag > UINT32_MAX || (tag >> 3) == 0) {
                return failUnreadable(table);
            }
            const auto number = static_cast<std::uint32_t>(tag >> 3);
            const auto wireType = static_cast<WireFormatLite::WireType>(tag & 7);
            const FieldTable::Field* field = table.find(number);
            // Unknown, or a packed run of a repeated number: nothing to check inside.
            if (!field || field->wireType != wireType) {
                at = skipValue(wireType, number, at, end, depth);
                if (at == nullptr) {
                    return failUnreadable(table);
                }
                continue;
            }
            if (field->singularIndex != FieldTable::REPEATED && !seen.mark(field->singularIndex)) {
                return failTwice(table, *field);
            }
            const Position next = field->record ? walkRecord(*field->record, at, end, depth)
                                  : wireType == WireFormatLite::WIRETYPE_VARINT
                                      ? skipVarint(at, end)
                                      : skipValue(wireType, number, at, end, depth);
            if (next == nullptr) {
                return failed() ? nullptr : failUnreadable(table);
            }
            at = next;
        }
        return at;
    }

    Position walkRecord(const FieldTable& record, Position at, Position end, int depth) {
        std::uint64_t length = 0;
        if (depth + 1 >= kMaxNesting) {
            return nullptr;
        }
        at = readVarint(at, end, length);
        if (at == nullptr || static_cast<std::uint64_t>(end - at) < length) {
            return nullptr;
        }
        return walk(record, at, at + length, depth + 1);
    }

    Position skipValue(WireFormatLite::WireType wireType, std::uint32_t number, Position at, Position end,
                       int depth) const {
        std::uint64_t value = 0;
        switch (wireType) {
        case WireFormatLite::WIRETYPE_VARINT:
            return skipVarint(at, end);
        case WireFormatLite::WIRETYPE_FIXED64:
            return skipBytes(at, end, 8);
        case WireFormatLite::WIRETYPE_LENGTH_DELIMITED:
            at = readVarint(at, end, value);
            return at == nullptr ? nullptr : skipBytes(at, end, value);
        case WireFormatLite::WIRETYPE_START_GROUP:
            return skipGroup(number, at, end, depth);
        case WireFormatLite::WIRETYPE_FIXED32:
            return skipBytes(at, end, 4);
        case WireFormatLite::WIRETYPE_END_GROUP:
            break;
        }
        return nullptr;
    }

    // Up to and past the end of the group of that number.
    Position skipGroup(std::uint32_t number, Position at, Position end, int depth) const {
        if (depth + 1 >= kMaxNesting) {
            return nullptr;
        }
        while (at != end) {
            std::uint64_t tag = 0;
            at = readVarint(at, end, tag);
            if (at == nullptr || tag > UINT32_MAX || (tag >> 3) == 0) {
                return nullptr;
            }
            const auto inner = static_cast<std::uint32_t>(tag >> 3);
            const auto wireType = static_cast<WireFormatLite::WireType>(tag & 7);
            if (wireType == WireFormatLite::WIRETYPE_END_GROUP) {
                return inner == number ? at : nullptr;
            }
            at = skipValue(wireType, inner, at, end, depth + 1);
            if (at == nullptr) {
                return nullptr;
            }
        }
        return nullptr;
    }

    bool failed() const { return m_failedIn != nullptr; }

    Position failUnreadable(const FieldTable& table) {
        m_failedIn = &table;
        return nullptr;
    }

    Position failTwice(const FieldTable& table, const FieldTable::Field& field) {
        m_failedIn = &table;
        m_twice = &field;
        return nullptr;
    }

    Position m_begin;
    Position m_end;
    // Where the walk stopped: the class whose bytes broke, or that holds the field given twice.
    const FieldTable* m_failedIn = nullptr;
    const FieldTable::Field* m_twice = nullptr;
};

void setDefault(Message& message, const Reflection& reflection, const FieldDescriptor& field) {
    switch (field.cpp_type()) {
    case FieldDescriptor::CPPTYPE_INT32:
        reflection.SetInt32(&message, &field, field.default_value_int32());
        break;
    case FieldDescriptor::CPPTYPE_INT64:
        reflection.SetInt64(&message, &field, field.default_value_int64());
        break;
    case FieldDescriptor::CPPTYPE_UINT32:
        reflection.SetUInt32(&message, &field, field.default_value_uint32());
        break;
    case FieldDescriptor::CPPTYPE_UINT64:
        reflection.SetUInt64(&message, &field, field.default_value_uint64());
        break;
    case FieldDescriptor::CPPTYPE_DOUBLE:
        reflection.SetDouble(&message, &field, field.default_value_double());
        break;
    case FieldDescriptor::CPPTYPE_FLOAT:
        reflection.SetFloat(&message, &field, field.default_value_float());
        break;
    case FieldDescriptor::CPPTYPE_BOOL:
        reflection.SetBool(&message, &field, field.default_value_bool());
        break;
    case FieldDescriptor::CPPTYPE_ENUM:
        reflection.SetEnum(&message, &field, field.default_value_enum());
        break;
    case FieldDescriptor::CPPTYPE_STRING:
        reflection.SetString(&message, &field, field.default_value_string());
        break;
    case FieldDescriptor::CPPTYPE_MESSAGE:
        reflection.MutableMessage(&message, &field);
        break;
    }
}

// Marks every required field present, here and in every nested record, so that it is written.
void fillRequired(Message& message) {
    const Descriptor& descriptor = *message.GetDescriptor();
    const Reflection& reflection = *message.GetReflection();
    for (int i = 0; i < descriptor.field_count(); ++i) {
        const FieldDescriptor& field = *descriptor.field(i);
        if (field.is_required() && !reflection.HasField(message, &field)) {
            setDefault(message, reflection, field);
        }
        if (field.cpp_type() != FieldDescriptor::CPPTYPE_MESSAGE) {
            continue;
        }
        if (field.is_repeated()) {
            for (int j = 0; j < reflection.FieldSize(message, &field); ++j) {
                fillRequired(*reflection.MutableRepeatedMessage(&message, &field, j));
            }
        } else if (reflection.HasField(message, &field)) {
            fillRequired(*reflection.MutableMessage(&message, &field));
        }
    }
}

} // namespace

ProtoCodec::Schema ProtoCodec::schemaOf(const Descriptor& descriptor) {
    Schema schema;
    schema.m_table = &FieldTable::of(descriptor);
    return schema;
}

ProtoCodec::Result ProtoCodec::decode(std::span<const std::uint8_t> bytes, Message& message) {
    return decode(bytes, message, schemaOf(*message.GetDescriptor()));
}

ProtoCodec::Result ProtoCodec::decode(std::span<const std::uint8_t> bytes, Message& message, const Schema& schema) {
    const auto& table = *static_cast<const FieldTable*>(schema.m_table);
    assert(table.descriptor == message.GetDescriptor());
    if (bytes.size() > INT_MAX) {
        return {unreadable(*table.descriptor)};
    }
    // A class without singular fields, here or in its records, has nothing that could be given
    // twice.
    if (table.canRepeatSingular()) {
        if (DuplicateFinder finder(bytes); !finder.check(table)) {
            return {finder.error()};
        }
    }
    if (!message.ParsePartialFromArray(bytes.data(), static_cast<int>(bytes.size()))) {
        return {unreadable(*table.descriptor)};
    }
    return {};
}

void ProtoCodec::encodeInto(const Message& message, std::vector<std::uint8_t>& out) {
    const Message* source = &message;
    std::unique_ptr<Message> filled;
    if (!message.IsInitialized()) {
        filled.reset(message.New());
        filled->CopyFrom(message);
        fillRequired(*filled);
        source = filled.get();
    }
    const std::size_t size = source->ByteSizeLong();
    const std::size_t offset = out.size();
    out.resize(offset + size);
    source->SerializeWithCachedSizesToArray(out.data() + offset);
}

std::vector<std::uint8_t> ProtoCodec::encode(const Message& message) {
    std::vector<std::uint8_t> out;
    encodeInto(message, out);
    return out;
}

std::optional<ProtoCodec::MessageBody> ProtoCodec::readBody(std::span<const std::uint8_t> body) {
    if (body.size() < 2) {
        return std::nullopt;
    }
    return MessageBody{platform::decodeUnsignedShort(body.data(), Enviroment::getInstance().endian()), body.subspan(2)};
}

std::vector<std::uint8_t> ProtoCodec::writeBody(std::uint16_t id, const Message* message) {
    std::vector<std::uint8_t> body;
    platform::appendUnsignedShort(body, id, Enviroment::getInstance().endian());
    if (message) {
        encodeInto(*message, body);
    }
    return body;
}

} // namespace vexar
