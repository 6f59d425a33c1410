// How the socket service reads the body of a registered message id: into a new message of one
// class, which becomes the data of the id's event (as a std::shared_ptr<const M>), or not at all
// for a message without a body.
// The typed registration (SocketService::registerHandler(EnumProto::…)) takes the id's own
// class, so the event carries exactly what the id's readers read.
#pragma once

#include "protocol/ProtoCodec.h"

#include <any>
#include <cstdint>
#include <memory>
#include <span>
#include <utility>

namespace google::protobuf {
class Descriptor;
}

namespace vexar {

class MessageType {
public:
    // Without a body.
    constexpr MessageType() = default;

    template <typename M> static constexpr MessageType of() { return MessageType(&read<M>, &M::descriptor); }

    bool hasBody() const { return m_read != nullptr; }
    // The class read into; null without a body.
    const google::protobuf::Descriptor* descriptor() const { return m_descriptor ? m_descriptor() : nullptr; }
    // Decodes the payload into data as the class; on failure data is left as it was. Only for a
    // type with a body.
    ProtoCodec::Result read(std::span<const std::uint8_t> payload, std::any& data) const {
        return m_read(payload, data);
    }

private:
    using Reader = ProtoCodec::Result (*)(std::span<const std::uint8_t>, std::any&);
    using DescriptorOf = const google::protobuf::Descriptor* (*)();

    constexpr MessageType(Reader reader, DescriptorOf descriptor)
        : m_read(reader), m_descriptor(descriptor) {}

    template <typename M>
    static ProtoCodec::Result read(std::span<const std::uint8_t> payload, std::any& data) {
        std::shared_ptr<M> message = reusable<M>();
        auto result = ProtoCodec::decode(payload, *message);
        if (result.ok()) {
            data = std::shared_ptr<const M>(std::move(message));
        }
        return result;
    }

    // The message read last when nothing holds it any more (its event is over and no reader
    // kept it), otherwise a new one: decoding into it reuses the room of its strings and lists.
    template <typename M> static std::shared_ptr<M> reusable() {
        static std::shared_ptr<M> last;
        if (!last || last.use_count() > 1) {
            last = std::make_shared<M>();
        }
        return last;
    }

    Reader m_read = nullptr;
    DescriptorOf m_descriptor = nullptr;
};

} // namespace vexar
