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
// number, its expected wire type, whether it is singular, and the table of its record type; and
// for every tag of a number below 64 (the tags of one or two bytes), the step the walk takes on it.
struct FieldTable {
    struct Field {
        const FieldDescriptor* descriptor = nullptr;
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

    const Descriptor* descriptor = nullptr;
    std::vector<Field> fields;
    // fields is indexed by number up to this bound; larger numbers are searched in it.
    std::uint32_t denseBound = 0;
    std::int32_t singularCount = 0;
    std::int32_t highSingularCount = 0;
    std::array<std::uint8_t, FAST_NUMBERS * 8> steps{};
    std::array<const FieldTable*, FAST_NUMBERS> records{};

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
                field.singular = true;
                ++singularCount;
                if (number >= FAST_NUMBERS) {
                    field.highIndex = highSingularCount++;
                }
            }
            if (number < denseBound) {
                fields[number] = field;
            } else {
                fields.push_back(field);
            }
        }
        // Any tag of a number from 1 to 63: a value of its wire type to pass over, unless it is a
        // field's own.
        for (std::uint32_t tag = 8; tag < steps.size(); ++tag) {
            steps[tag] = stepOf(tag & 7);
        }
        for (Field& field : fields) {
            if (field.descriptor && field.descriptor->type() == FieldDescriptor::TYPE_MESSAGE) {
                field.record = &of(*field.descriptor->message_type());
            }
            if (!field.descriptor || static_cast<std::uint32_t>(field.descriptor->number()) >= FAST_NUMBERS) {
                continue;
            }
            const auto number = static_cast<std::uint32_t>(field.descriptor->number());
            const std::uint32_t tag = number << 3 | field.wireType;
            steps[tag] = static_cast<std::uint8_t>((field.record ? std::uint8_t{RECORD} : stepOf(field.wireType)) |
                                                   (field.singular ? SINGULAR : 0));
            records[number] = field.record;
        }
    }
};

// Walks the fields of one message over its bytes and reports the first singular field that
// occurs twice, at any depth. The protobuf parser would silently keep the last value. It reads
// the wire format itself, as far as it needs to: tags, lengths, and the sizes of the values it
// passes over, in one loop that keeps the records it is inside on a stack of its own. Each step
// takes the position and gives the one after what it read, or null when the bytes end or break
// there; the reason is kept apart and written out only when asked for.
class DuplicateFinder {
public:
    explicit DuplicateFinder(std::span<const std::uint8_t> bytes)
        : m_begin(bytes.data()), m_end(bytes.data() + bytes.size()) {}

    // False when a singular field occurs twice or the bytes are unreadable; error() says which.
    bool check(const FieldTable& table) {
        // No bytes may come without any address, which the walk would take for a failure.
        return m_begin == m_end || walk(table);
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

    // One message being walked: the outermost, or a record inside the one below it.
    struct Level {
        const FieldTable* table;
        Position end;
        // The singular fields numbered below FieldTable::FAST_NUMBERS seen so far, by number.
        std::uint64_t seen;
        // Where this message's marks of its higher singular fields start in m_highSeen.
        std::size_t highSeen;
    };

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
        if (at != end && *at < 0x80) {
            return at + 1;
        }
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

    // Past a length and that many bytes.
    Position skipDelimited(Position at, Position end) const {
        std::uint64_t length = 0;
        at = readVarint(at, end, length);
        return at == nullptr ? nullptr : skipBytes(at, end, length);
    }

    // Past a value of that step, other than a record; null for FAIL.
    Position skipStep(std::uint8_t step, std::uint32_t number, Position at, Position end, int depth) const {
        switch (step) {
        case FieldTable::VARINT:
            return skipVarint(at, end);
        case FieldTable::FIXED64:
            return skipBytes(at, end, 8);
        case FieldTable::BYTES:
            return skipDelimited(at, end);
        case FieldTable::GROUP:
            return skipGroup(number, at, end, depth);
        case FieldTable::FIXED32:
            return skipBytes(at, end, 4);
        default:
            return nullptr;
        }
    }

    // The outermost message, which must fill the bytes exactly, and every record in it. Each
    // message must fill its own length exactly. The message being walked stays in locals; those
    // it lies in wait on the stack.
    bool walk(const FieldTable& outermost) {
        Level outer[kMaxNesting];
        int depth = 0;
        Level current{&outermost, m_end, 0, 0};
        if (outermost.highSingularCount > 0) {
            m_highSeen.assign(highWords(outermost), 0);
        }
        Position at = m_begin;
        while (true) {
            if (at == current.end) {
                if (depth == 0) {
                    return true;
                }
                if (current.table->highSingularCount > 0) {
                    m_highSeen.resize(current.highSeen);
                }
                current = outer[--depth];
                continue;
            }
            const FieldTable& table = *current.table;
            const Position end = current.end;
            // The usual tag: one or two bytes, of a number below 64.
            std::uint32_t tag = *at;
            Position value = at + 1;
            if (tag >= 0x80) {
                if (value != end && *value < 0x80) {
                    tag = (tag & 0x7f) | static_cast<std::uint32_t>(*value) << 7;
                    ++value;
                } else {
                    tag = FieldTable::FAST_NUMBERS << 3;
                }
            }
            if (tag >= (FieldTable::FAST_NUMBERS << 3)) {
                Level state = current;
                if (!walkLongTag(outer, depth, state, at)) {
                    return false;
                }
                current = state;
                continue;
            }
            const std::uint8_t step = table.steps[tag];
            // The mark of a singular field, none for another: no branch on which it is.
            const std::uint64_t bit = static_cast<std::uint64_t>(step >> 7) << (tag >> 3);
            if ((current.seen & bit) != 0) {
                return failTwice(table, *table.find(tag >> 3));
            }
            current.seen |= bit;
            const std::uint8_t kind = step & static_cast<std::uint8_t>(~FieldTable::SINGULAR);
            if (kind == FieldTable::VARINT) {
                at = skipVarint(value, end);
            } else if (kind == FieldTable::RECORD) {
                if (!enter(outer, depth, current, *table.records[tag >> 3], value, at)) {
                    return failUnreadable(table);
                }
                continue;
            } else {
                at = skipStep(kind, tag >> 3, value, end, depth);
            }
            if (at == nullptr) {
                return failUnreadable(table);
            }
        }
    }

    // Into the record whose length starts at value: current goes onto the stack and the record
    // takes its place, at becomes the start of its fields. False when its length breaks, runs
    // past its container or it lies too deep.
    bool enter(Level* outer, int& depth, Level& current, const FieldTable& record, Position value, Position& at) {
        std::uint64_t length = 0;
        if (depth + 1 >= kMaxNesting) {
            return false;
        }
        const Position body = readVarint(value, current.end, length);
        if (body == nullptr || static_cast<std::uint64_t>(current.end - body) < length) {
            return false;
        }
        outer[depth++] = current;
        current = {&record, body + length, 0, m_highSeen.size()};
        if (record.highSingularCount > 0) {
            m_highSeen.resize(m_highSeen.size() + highWords(record));
        }
        at = body;
        return true;
    }

    // The words of the marks of the class's singular fields numbered from FAST_NUMBERS on.
    static std::size_t highWords(const FieldTable& table) {
        return static_cast<std::size_t>(table.highSingularCount + 63) / 64;
    }

    // A tag read the long way: of a number from 64 on, or longer than two bytes.
    bool walkLongTag(Level* outer, int& depth, Level& current, Position& at) {
        const FieldTable& table = *current.table;
        const Position end = current.end;
        std::uint64_t tag = 0;
        at = readVarint(at, end, tag);
        if (at == nullptr || tag > UINT32_MAX || (tag >> 3) == 0) {
            return failUnreadable(table);
        }
        const auto number = static_cast<std::uint32_t>(tag >> 3);
        const auto wireType = static_cast<WireFormatLite::WireType>(tag & 7);
        if (number < FieldTable::FAST_NUMBERS) {
            // A short tag written long: its step as usual.
            const std::uint8_t step = table.steps[tag];
            if ((step & FieldTable::SINGULAR) != 0) {
                const std::uint64_t bit = std::uint64_t{1} << number;
                if ((current.seen & bit) != 0) {
                    return failTwice(table, *table.find(number));
                }
                current.seen |= bit;
            }
            const std::uint8_t kind = step & static_cast<std::uint8_t>(~FieldTable::SINGULAR);
            if (kind == FieldTable::RECORD) {
                return enter(outer, depth, current, *table.records[number], at, at) || failUnreadable(table);
            }
            at = skipStep(kind, number, at, end, depth);
            return at != nullptr || failUnreadable(table);
        }
        const FieldTable::Field* field = table.find(number);
        // Unknown, or a packed run of a repeated number: nothing to check inside.
        if (!field || field->wireType != wireType) {
            at = skipStep(FieldTable::stepOf(wireType), number, at, end, depth);
            return at != nullptr || failUnreadable(table);
        }
        if (field->singular) {
            const auto index = static_cast<std::size_t>(field->highIndex);
            std::uint64_t& word = m_highSeen[current.highSeen + index / 64];
            const std::uint64_t bit = std::uint64_t{1} << (index % 64);
            if ((word & bit) != 0) {
                return failTwice(table, *field);
            }
            word |= bit;
        }
        if (field->record) {
            return enter(outer, depth, current, *field->record, at, at) || failUnreadable(table);
        }
        at = skipStep(FieldTable::stepOf(wireType), number, at, end, depth);
        return at != nullptr || failUnreadable(table);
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
            at = skipStep(FieldTable::stepOf(wireType), inner, at, end, depth + 1);
            if (at == nullptr) {
                return nullptr;
            }
        }
        return nullptr;
    }

    bool failUnreadable(const FieldTable& table) {
        m_failedIn = &table;
        return false;
    }

    bool failTwice(const FieldTable& table, const FieldTable::Field& field) {
        m_failedIn = &table;
        m_twice = &field;
        return false;
    }

    Position m_begin;
    Position m_end;
    // The marks of the singular fields numbered from FieldTable::FAST_NUMBERS on, of every
    // message being walked; empty while none has such fields.
    std::vector<std::uint64_t> m_highSeen;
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
