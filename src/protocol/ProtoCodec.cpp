#include "protocol/ProtoCodec.h"

#include "platform/net/ByteOrder.h"
#include "tqfw/net/socket/Enviroment.h"

#include <google/protobuf/descriptor.h>
#include <google/protobuf/message.h>
#include <google/protobuf/wire_format_lite.h>

#include <algorithm>
#include <climits>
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
            m_more.resize(static_cast<std::size_t>(count));
        }
    }
    // False when the field was seen already.
    bool mark(std::int32_t index) {
        const auto i = static_cast<std::size_t>(index);
        if (!m_more.empty()) {
            const bool fresh = !m_more[i];
            m_more[i] = true;
            return fresh;
        }
        const std::uint64_t bit = std::uint64_t{1} << i;
        const bool fresh = (m_bits & bit) == 0;
        m_bits |= bit;
        return fresh;
    }

private:
    static constexpr std::size_t kInlineBits = 64;
    std::uint64_t m_bits = 0;
    std::vector<bool> m_more;
};

// Walks the fields of one message over its bytes and reports the first singular field that
// occurs twice, at any depth. The protobuf parser would silently keep the last value. It reads
// the wire format itself, as far as it needs to: tags, lengths, and the sizes of the values it
// passes over.
class DuplicateFinder {
public:
    explicit DuplicateFinder(std::span<const std::uint8_t> bytes)
        : m_at(bytes.data()), m_end(bytes.data() + bytes.size()) {}

    std::string check(const Descriptor& descriptor) {
        walk(FieldTable::of(descriptor), m_end, 0);
        return m_error;
    }

private:
    bool readVarint(const std::uint8_t* end, std::uint64_t& value) {
        // Tags and lengths of the protocol's messages mostly fit in one byte.
        if (m_at != end && *m_at < 0x80) {
            value = *m_at++;
            return true;
        }
        value = 0;
        for (int shift = 0; shift < 64 && m_at != end; shift += 7) {
            const std::uint8_t byte = *m_at++;
            value |= static_cast<std::uint64_t>(byte & 0x7f) << shift;
            if ((byte & 0x80) == 0) {
                return true;
            }
        }
        return false;
    }

    // Past a varint whose value nothing needs: as many bytes as readVarint takes.
    bool skipVarint(const std::uint8_t* end) {
        const std::uint8_t* last = m_at + std::min<std::ptrdiff_t>(end - m_at, kMaxVarintBytes);
        while (m_at != last) {
            if ((*m_at++ & 0x80) == 0) {
                return true;
            }
        }
        return false;
    }

    bool skipBytes(const std::uint8_t* end, std::uint64_t count) {
        if (static_cast<std::uint64_t>(end - m_at) < count) {
            return false;
        }
        m_at += count;
        return true;
    }

    // The fields up to end, which the message must fill exactly.
    bool walk(const FieldTable& table, const std::uint8_t* end, int depth) {
        SeenFields seen(table.singularCount);
        while (m_at != end) {
            std::uint64_t tag = 0;
            if (!readVarint(end, tag) || tag > UINT32_MAX || (tag >> 3) == 0) {
                return fail(unreadable(*table.descriptor));
            }
            const auto number = static_cast<std::uint32_t>(tag >> 3);
            const auto wireType = static_cast<WireFormatLite::WireType>(tag & 7);
            const FieldTable::Field* field = table.find(number);
            // Unknown, or a packed run of a repeated number: nothing to check inside.
            if (!field || field->wireType != wireType) {
                if (!skipValue(wireType, number, end, depth)) {
                    return fail(unreadable(*table.descriptor));
                }
                continue;
            }
            if (field->singularIndex != FieldTable::REPEATED && !seen.mark(field->singularIndex)) {
                return fail("Bad data format: " + table.descriptor->name() + "." + field->descriptor->name() +
                            " cannot be set twice.");
            }
            const bool read = field->record ? walkRecord(*field->record, end, depth)
                              : wireType == WireFormatLite::WIRETYPE_VARINT
                                  ? skipVarint(end)
                                  : skipValue(wireType, number, end, depth);
            if (!read) {
                return m_error.empty() ? fail(unreadable(*table.descriptor)) : false;
            }
        }
        return true;
    }

    bool walkRecord(const FieldTable& record, const std::uint8_t* end, int depth) {
        std::uint64_t length = 0;
        if (depth + 1 >= kMaxNesting || !readVarint(end, length) ||
            static_cast<std::uint64_t>(end - m_at) < length) {
            return false;
        }
        return walk(record, m_at + length, depth + 1);
    }

    bool skipValue(WireFormatLite::WireType wireType, std::uint32_t number, const std::uint8_t* end, int depth) {
        std::uint64_t value = 0;
        switch (wireType) {
        case WireFormatLite::WIRETYPE_VARINT:
            return skipVarint(end);
        case WireFormatLite::WIRETYPE_FIXED64:
            return skipBytes(end, 8);
        case WireFormatLite::WIRETYPE_LENGTH_DELIMITED:
            return readVarint(end, value) && skipBytes(end, value);
        case WireFormatLite::WIRETYPE_START_GROUP:
            return skipGroup(number, end, depth);
        case WireFormatLite::WIRETYPE_FIXED32:
            return skipBytes(end, 4);
        case WireFormatLite::WIRETYPE_END_GROUP:
            break;
        }
        return false;
    }

    // Up to and past the end of the group of that number.
    bool skipGroup(std::uint32_t number, const std::uint8_t* end, int depth) {
        if (depth + 1 >= kMaxNesting) {
            return false;
        }
        while (m_at != end) {
            std::uint64_t tag = 0;
            if (!readVarint(end, tag) || tag > UINT32_MAX || (tag >> 3) == 0) {
                return false;
            }
            const auto inner = static_cast<std::uint32_t>(tag >> 3);
            const auto wireType = static_cast<WireFormatLite::WireType>(tag & 7);
            if (wireType == WireFormatLite::WIRETYPE_END_GROUP) {
                return inner == number;
            }
            if (!skipValue(wireType, inner, end, depth + 1)) {
                return false;
            }
        }
        return false;
    }

    bool fail(std::string error) {
        m_error = std::move(error);
        return false;
    }

    const std::uint8_t* m_at;
    const std::uint8_t* m_end;
    std::string m_error;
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

ProtoCodec::Result ProtoCodec::decode(std::span<const std::uint8_t> bytes, Message& message) {
    const Descriptor& descriptor = *message.GetDescriptor();
    if (bytes.size() > INT_MAX) {
        return {unreadable(descriptor)};
    }
    if (auto duplicate = DuplicateFinder(bytes).check(descriptor); !duplicate.empty()) {
        return {std::move(duplicate)};
    }
    if (!message.ParsePartialFromArray(bytes.data(), static_cast<int>(bytes.size()))) {
        return {unreadable(descriptor)};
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
