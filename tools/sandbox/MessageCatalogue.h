// The protocol catalogue (src/protocol/messages.json) as the sandbox's servers need it: the body
// class of each message id, and new messages of that class made from the descriptors compiled
// into the program. A message needs no code here: once its .proto file is compiled, its id
// decodes and its replies parse.
#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>

namespace google::protobuf {
class Message;
}

namespace vexar::sandbox {

class MessageCatalogue {
public:
    // The package of every compiled message.
    static constexpr const char* PACKAGE = "protocol";

    // Nothing, with the reason, when the file is missing or is not a catalogue.
    static std::optional<MessageCatalogue> load(const std::filesystem::path& path, std::string& error);

    bool knows(std::uint16_t id) const { return m_classes.contains(id); }
    // The body class of the id; "" for an id without a body, or one the catalogue lacks.
    std::string className(std::uint16_t id) const;
    // "4100 LS2U_Login", or the id alone when it has no body.
    std::string describe(std::uint16_t id) const;

    // A new empty message of the id's body class; null with the reason when the id is unknown,
    // has no body, or its class is not compiled into the program.
    std::unique_ptr<google::protobuf::Message> newMessage(std::uint16_t id, std::string& error) const;

private:
    std::map<std::uint16_t, std::string> m_classes;
};

} // namespace vexar::sandbox
