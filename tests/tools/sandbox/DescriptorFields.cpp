/*
 * Appends one field to a message descriptor still under construction; the type name is set only
 * when given, as fields of message or enum type need it.
 */
#include "DescriptorFields.h"

namespace sandboxtest {

void addField(google::protobuf::DescriptorProto& message, const char* name, int number,
              google::protobuf::FieldDescriptorProto::Type type,
              google::protobuf::FieldDescriptorProto::Label label, const char* typeName) {
    auto* field = message.add_field();
    field->set_name(name);
    field->set_number(number);
    field->set_type(type);
    field->set_label(label);
    if (typeName != nullptr) {
        field->set_type_name(typeName);
    }
}

} // namespace sandboxtest
