// What the reply scripts read of a request through protobuf's reflection: the field a variant
// script is chosen by and its value as the script's name writes it, the whole-number field a
// count is taken from, and a sample request with one element in each list, for the checks a
// script passes when it is loaded (ScriptCheck).
#pragma once

#include <cstdint>
#include <string>

namespace google::protobuf {
class FieldDescriptor;
class Message;
}

namespace vexar::sandbox {

class MessageFields {
public:
    // How deep into nested records a sample request fills its lists.
    static constexpr int SAMPLE_DEPTH = 4;

    // A field a variant can be chosen by: one number, flag or text.
    static bool isChoosable(const google::protobuf::FieldDescriptor* field);
    // The value of a choosable field as a variant's name writes it: a number in decimal, a flag
    // as 1 or 0, a text as it stands.
    static std::string textOf(const google::protobuf::Message& message, const google::protobuf::FieldDescriptor& field);
    // One whole number, signed or not.
    static bool isWholeNumber(const google::protobuf::FieldDescriptor* field);
    // A whole-number field's value; 0 for a negative one.
    static std::uint64_t countIn(const google::protobuf::Message& message, const google::protobuf::FieldDescriptor& field);
    // One default element in every list of the message and of its records, records `depth` deep,
    // so that a script's paths through lists are checked as they will be read.
    static void addSampleElements(google::protobuf::Message& message, int depth = SAMPLE_DEPTH);

private:
    static void addDefaultElement(google::protobuf::Message& message, const google::protobuf::FieldDescriptor& field);
};

} // namespace vexar::sandbox
