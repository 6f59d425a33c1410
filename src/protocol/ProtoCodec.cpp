/*
 * Turns protobuf messages into wire bytes and back. Decoding first walks the raw bytes against the
 * FieldTable of the class, where a singular field could repeat at all, and only then lets protobuf
 * parse them. Encoding appends to the caller's vector, which is how writeBody puts an id in front
 * of a message, and works on a filled copy when required fields are unset. Both body methods take
 * the byte order of the id from Enviroment.
 */
#include "protocol/ProtoCodec.h"

#include "platform/net/ByteOrder.h"
#include "protocol/DuplicateFieldFinder.h"
#include "protocol/FieldTable.h"
#include "tqfw/net/socket/Enviroment.h"

#include <google/protobuf/descriptor.h>
#include <google/protobuf/message.h>

#include <cassert>
#include <climits>
#include <memory>

namespace vexar {

namespace {

using google::protobuf::Descriptor;
using google::protobuf::FieldDescriptor;
using google::protobuf::Message;
using google::protobuf::Reflection;

// Setting a field through reflection marks it present even when the value equals its default, so
// the serializer writes it. A record field gets an empty record, whose own required fields
// fillRequired fills next.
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
            // Runs also for a record that setDefault has just created above. An absent optional
            // record is not entered, since MutableMessage would create it and put it on the wire.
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
    // The schema must come from schemaOf: a default-made one holds a null table.
    const FieldTable& table = *schema.m_table;
    assert(table.descriptor == message.GetDescriptor());
    // The parser takes the size as an int, and a larger one would not survive the cast below.
    if (bytes.size() > INT_MAX) {
        return {DuplicateFieldFinder::unreadable(*table.descriptor)};
    }
    // A class without singular fields, here or in its records, has nothing that could be given
    // twice.
    if (table.canRepeatSingular()) {
        // Has to run on the raw bytes: protobuf accepts a singular field given twice, keeping the
        // last value or merging the records, so nothing shows it after parsing.
        if (DuplicateFieldFinder finder(bytes); !finder.check(table)) {
            return {finder.error()};
        }
    }
    // Partial, because the plain parse reports failure when a required field is missing.
    if (!message.ParsePartialFromArray(bytes.data(), static_cast<int>(bytes.size()))) {
        return {DuplicateFieldFinder::unreadable(*table.descriptor)};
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
    // ByteSizeLong also caches the sizes the serializing call relies on, so the message must not
    // change in between. With a 2-byte id already in out and a 5-byte message, out grows to 7 and
    // writing starts at offset 2.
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
    // A body of exactly 2 bytes gives an empty payload. The payload is a view into body, valid
    // only as long as those bytes are.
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
