#include "protocol/ProtoCodec.h"

#include "platform/net/ByteOrder.h"
#include "tqfw/net/socket/Enviroment.h"

#include <google/protobuf/descriptor.h>
#include <google/protobuf/io/coded_stream.h>
#include <google/protobuf/message.h>
#include <google/protobuf/wire_format_lite.h>

#include <climits>
#include <memory>

namespace vexar {

namespace {

using google::protobuf::Descriptor;
using google::protobuf::FieldDescriptor;
using google::protobuf::Message;
using google::protobuf::Reflection;
using google::protobuf::io::CodedInputStream;
using google::protobuf::internal::WireFormatLite;

// As deep as the protobuf parser itself goes.
constexpr int kMaxNesting = 100;

std::string unreadable(const Descriptor& descriptor) {
    return "Bad data format: " + descriptor.name() + " is cut short or malformed.";
}

bool isWireTypeOf(const FieldDescriptor& field, WireFormatLite::WireType wireType) {
    return WireFormatLite::WireTypeForFieldType(static_cast<WireFormatLite::FieldType>(field.type())) == wireType;
}

// Walks the fields of one message up to the stream's limit and reports the first singular field
// that occurs twice, at any depth. The protobuf parser would silently keep the last value.
class DuplicateFinder {
public:
    explicit DuplicateFinder(std::span<const std::uint8_t> bytes)
        : m_input(bytes.data(), static_cast<int>(bytes.size())) {}

    std::string check(const Descriptor& descriptor) {
        walk(descriptor, 0);
        return m_error;
    }

private:
    bool walk(const Descriptor& descriptor, int depth) {
        std::vector<bool> seen(static_cast<std::size_t>(descriptor.field_count()), false);
        while (true) {
            const std::uint32_t tag = m_input.ReadTag();
            if (tag == 0) {
                return m_input.ConsumedEntireMessage() || fail(unreadable(descriptor));
            }
            const auto wireType = WireFormatLite::GetTagWireType(tag);
            const FieldDescriptor* field = descriptor.FindFieldByNumber(WireFormatLite::GetTagFieldNumber(tag));
            if (!field || !isWireTypeOf(*field, wireType)) {
                // Unknown, or a packed run of a repeated number: nothing to check inside.
                if (!WireFormatLite::SkipField(&m_input, tag)) {
                    return fail(unreadable(descriptor));
                }
                continue;
            }
            if (!field->is_repeated()) {
                const auto index = static_cast<std::size_t>(field->index());
                if (seen[index]) {
                    return fail("Bad data format: " + descriptor.name() + "." + field->name() + " cannot be set twice.");
                }
                seen[index] = true;
            }
            if (!skipValue(*field, tag, depth)) {
                return m_error.empty() ? fail(unreadable(descriptor)) : false;
            }
        }
    }

    bool skipValue(const FieldDescriptor& field, std::uint32_t tag, int depth) {
        if (field.type() != FieldDescriptor::TYPE_MESSAGE) {
            return WireFormatLite::SkipField(&m_input, tag);
        }
        std::uint32_t length = 0;
        if (depth + 1 >= kMaxNesting || !m_input.ReadVarint32(&length) || length > INT_MAX) {
            return false;
        }
        const auto limit = m_input.PushLimit(static_cast<int>(length));
        const bool whole = walk(*field.message_type(), depth + 1) && m_input.BytesUntilLimit() == 0;
        m_input.PopLimit(limit);
        return whole;
    }

    bool fail(std::string error) {
        m_error = std::move(error);
        return false;
    }

    CodedInputStream m_input;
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
