// Fields of message classes that tests build at run time, for classes the protocol does not
// compile: a field of the given name, number, type and label in the message's descriptor.
#pragma once

#include <google/protobuf/descriptor.pb.h>

namespace sandboxtest {

void addField(google::protobuf::DescriptorProto& message, const char* name, int number,
              google::protobuf::FieldDescriptorProto::Type type,
              google::protobuf::FieldDescriptorProto::Label label, const char* typeName = nullptr);

} // namespace sandboxtest
