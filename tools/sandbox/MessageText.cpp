/*
 * Renders a message for the log by copying it, masking the copy through reflection and printing
 * the result on one line. The masking changes fields in place, so it must run on the copy and
 * before the printing.
 */
#include "sandbox/MessageText.h"

#include <algorithm>
#include <google/protobuf/descriptor.h>
#include <google/protobuf/message.h>
#include <iterator>
#include <memory>
#include <string_view>

namespace vexar::sandbox {
namespace {

using google::protobuf::FieldDescriptor;
using google::protobuf::Message;

// A mark counts anywhere in the name, so "strpwd" matches by "pwd". Fields of other types are
// passed over, as "***" can only be stored in a text.
bool holdsCredentials(const FieldDescriptor& field) {
    static constexpr std::string_view kMarks[] = {"pwd", "pass", "token", "sign", "session", "vparams"};
    const std::string& name = field.name();
    return field.cpp_type() == FieldDescriptor::CPPTYPE_STRING &&
           std::any_of(std::begin(kMarks), std::end(kMarks),
                       [&name](std::string_view mark) { return name.find(mark) != std::string::npos; });
}

void maskCredentials(Message& message) {
    const auto& descriptor = *message.GetDescriptor();
    const auto& reflection = *message.GetReflection();
    for (int i = 0; i < descriptor.field_count(); ++i) {
        const FieldDescriptor& field = *descriptor.field(i);
        const bool record = field.cpp_type() == FieldDescriptor::CPPTYPE_MESSAGE;
        if (!record && !holdsCredentials(field)) {
            continue;
        }
        // Lists are walked by size because HasField may not be called on a repeated field.
        if (field.is_repeated()) {
            for (int j = 0; j < reflection.FieldSize(message, &field); ++j) {
                if (record) {
                    maskCredentials(*reflection.MutableRepeatedMessage(&message, &field, j));
                } else {
                    reflection.SetRepeatedString(&message, &field, j, "***");
                }
            }
        } else if (reflection.HasField(message, &field)) {
            if (record) {
                maskCredentials(*reflection.MutableMessage(&message, &field));
            } else {
                reflection.SetString(&message, &field, "***");
            }
        }
    }
}

} // namespace

std::string MessageText::oneLine(const Message& message) {
    // New on the message itself gives the same concrete type, which CopyFrom requires.
    const std::unique_ptr<Message> shown(message.New());
    shown->CopyFrom(message);
    maskCredentials(*shown);
    const std::string text = shown->ShortDebugString();
    return text.empty() ? "{}" : "{ " + text + " }";
}

} // namespace vexar::sandbox
