// Encoding and decoding of the protocol's messages, and the message body that carries one (a
// 2-byte message id, then the encoded message). The socket service uses it in both directions.
// Decoding is strict where the servers' own readers are: a singular field given twice makes the
// message unreadable. A missing required field reads as its default, unknown fields are skipped
// (and kept), repeated numbers are read packed or unpacked. Encoding writes every required field,
// set or not, and repeated numbers unpacked.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace google::protobuf {
class Descriptor;
class Message;
}

namespace vexar {

struct FieldTable;

class ProtoCodec {
public:
    ProtoCodec() = delete;

    struct Result {
        // Empty when the bytes decoded.
        std::string error;
        bool ok() const { return error.empty(); }
    };

    struct MessageBody {
        std::uint16_t id;
        std::span<const std::uint8_t> payload;
    };

    // What decoding needs to know of a message class, found once for the class: a reader that
    // decodes one class again and again keeps it and spares the search.
    class Schema {
    private:
        friend ProtoCodec;
        const FieldTable* m_table = nullptr;
    };
    static Schema schemaOf(const google::protobuf::Descriptor& descriptor);

    // Replaces the message's content with the decoded bytes. On failure the message holds
    // nothing reliable and must be dropped.
    static Result decode(std::span<const std::uint8_t> bytes, google::protobuf::Message& message);
    // The same with the schema of the message's class.
    static Result decode(std::span<const std::uint8_t> bytes, google::protobuf::Message& message,
                         const Schema& schema);
    // The message is left as it is; unset required fields are written with their defaults.
    static std::vector<std::uint8_t> encode(const google::protobuf::Message& message);
    static void encodeInto(const google::protobuf::Message& message, std::vector<std::uint8_t>& out);

    // The id and the payload of a body; none when it is too short to hold an id.
    static std::optional<MessageBody> readBody(std::span<const std::uint8_t> body);
    // The id followed by the message's encoding, or the id alone without a message.
    static std::vector<std::uint8_t> writeBody(std::uint16_t id, const google::protobuf::Message* message);
};

} // namespace vexar
