// A message in one line of protobuf text format, as the sandbox logs requests and replies: texts
// that carry credentials show as "***", here and in nested records. They are known by the names
// the protocol gives their fields: passwords and their digests ("pwd", "pass"), kit tokens,
// signatures and sessions ("token", "sign", "session") and the kit's login data ("vparams").
#pragma once

#include <string>

namespace google::protobuf {
class Message;
}

namespace vexar::sandbox {

class MessageText final {
public:
    MessageText() = delete;

    // "{ nret: 0 vroles { strname: \"Ann\" } }"; "{}" for a message with nothing set.
    static std::string oneLine(const google::protobuf::Message& message);
};

} // namespace vexar::sandbox
