/*
 * Reads and fills protobuf messages whose types are known only at run time, choosing the
 * reflection call by each field's C++ type. The two predicates say which fields the matching
 * readers are meant for, so they are to be asked first. The sample filler walks a message's
 * descriptor recursively and adds to its lists in place.
 */
#include "sandbox/MessageFields.h"

#include <algorithm>
#include <google/protobuf/descriptor.h>
#include <google/protobuf/message.h>

namespace vexar::sandbox {

using google::protobuf::FieldDescriptor;
using google::protobuf::Message;

// Null is accepted and answered with false, so the result of a field lookup by name can be passed
// in unchecked.
bool MessageFields::isChoosable(const FieldDescriptor* field) {
    return field != nullptr && !field->is_repeated() && field->cpp_type() != FieldDescriptor::CPPTYPE_MESSAGE;
}

// Each getter must match the field's C++ type, since protobuf treats a mismatch as a fatal usage
// error. An unset field reads as its default, so an int32 without a declared default gives "0".
std::string MessageFields::textOf(const Message& message, const FieldDescriptor& field) {
    const auto& reflection = *message.GetReflection();
    switch (field.cpp_type()) {
    case FieldDescriptor::CPPTYPE_INT32:
        return std::to_string(reflection.GetInt32(message, &field));
    case FieldDescriptor::CPPTYPE_INT64:
        return std::to_string(reflection.GetInt64(message, &field));
    case FieldDescriptor::CPPTYPE_UINT32:
        return std::to_string(reflection.GetUInt32(message, &field));
    case FieldDescriptor::CPPTYPE_UINT64:
        return std::to_string(reflection.GetUInt64(message, &field));
    case FieldDescriptor::CPPTYPE_BOOL:
        return reflection.GetBool(message, &field) ? "1" : "0";
    case FieldDescriptor::CPPTYPE_ENUM:
        // An enum is written as its number, not as its value's name.
        return std::to_string(reflection.GetEnumValue(message, &field));
    case FieldDescriptor::CPPTYPE_STRING:
        return reflection.GetString(message, &field);
    default:
        return {};
    }
}

// Flags and enums are left out, although textOf writes them as numbers too.
bool MessageFields::isWholeNumber(const FieldDescriptor* field) {
    if (field == nullptr || field->is_repeated()) {
        return false;
    }
    switch (field->cpp_type()) {
    case FieldDescriptor::CPPTYPE_INT32:
    case FieldDescriptor::CPPTYPE_INT64:
    case FieldDescriptor::CPPTYPE_UINT32:
    case FieldDescriptor::CPPTYPE_UINT64:
        return true;
    default:
        return false;
    }
}

// The field must have passed isWholeNumber, because the default branch reads whatever is left as
// uint64. Negatives are raised to 0 before the cast; otherwise -5 would turn into
// 18446744073709551611.
std::uint64_t MessageFields::countIn(const Message& message, const FieldDescriptor& field) {
    const auto& reflection = *message.GetReflection();
    switch (field.cpp_type()) {
    case FieldDescriptor::CPPTYPE_INT32:
        return static_cast<std::uint64_t>(std::max(reflection.GetInt32(message, &field), 0));
    case FieldDescriptor::CPPTYPE_INT64:
        return static_cast<std::uint64_t>(std::max<std::int64_t>(reflection.GetInt64(message, &field), 0));
    case FieldDescriptor::CPPTYPE_UINT32:
        return reflection.GetUInt32(message, &field);
    default:
        return reflection.GetUInt64(message, &field);
    }
}

void MessageFields::addDefaultElement(Message& message, const FieldDescriptor& field) {
    const auto& reflection = *message.GetReflection();
    switch (field.cpp_type()) {
    case FieldDescriptor::CPPTYPE_INT32:
        reflection.AddInt32(&message, &field, 0);
        break;
    case FieldDescriptor::CPPTYPE_INT64:
        reflection.AddInt64(&message, &field, 0);
        break;
    case FieldDescriptor::CPPTYPE_UINT32:
        reflection.AddUInt32(&message, &field, 0);
        break;
    case FieldDescriptor::CPPTYPE_UINT64:
        reflection.AddUInt64(&message, &field, 0);
        break;
    case FieldDescriptor::CPPTYPE_DOUBLE:
        reflection.AddDouble(&message, &field, 0);
        break;
    case FieldDescriptor::CPPTYPE_FLOAT:
        reflection.AddFloat(&message, &field, 0);
        break;
    case FieldDescriptor::CPPTYPE_BOOL:
        reflection.AddBool(&message, &field, false);
        break;
    case FieldDescriptor::CPPTYPE_ENUM:
        // The enum's own default is used because 0 need not be one of its declared values.
        reflection.AddEnum(&message, &field, field.default_value_enum());
        break;
    case FieldDescriptor::CPPTYPE_STRING:
        reflection.AddString(&message, &field, "");
        break;
    // Records are added by addSampleElements, which needs the new record in hand to descend into
    // it.
    case FieldDescriptor::CPPTYPE_MESSAGE:
        break;
    }
}

// The depth limit ends the recursion for record types that contain themselves. With a depth of 4,
// the message and three levels of records below it are filled; records on the fourth level are
// created but stay empty. Elements are appended, so a list that already holds some gains one more.
void MessageFields::addSampleElements(Message& message, int depth) {
    const auto& descriptor = *message.GetDescriptor();
    const auto& reflection = *message.GetReflection();
    for (int i = 0; i < descriptor.field_count() && depth > 0; ++i) {
        const FieldDescriptor& field = *descriptor.field(i);
        if (field.cpp_type() != FieldDescriptor::CPPTYPE_MESSAGE) {
            if (field.is_repeated()) {
                addDefaultElement(message, field);
            }
        } else if (field.is_repeated()) {
            addSampleElements(*reflection.AddMessage(&message, &field), depth - 1);
        } else {
            // Asking for the mutable record also marks it as present, and within a oneof it clears
            // the member set before.
            addSampleElements(*reflection.MutableMessage(&message, &field), depth - 1);
        }
    }
}

} // namespace vexar::sandbox
