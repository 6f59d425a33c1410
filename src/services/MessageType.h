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
    // Decodes the payload into data as the class. A message of the class that data holds alone
    // (no reader kept it) is decoded into again, reusing the room of its strings and lists;
    // otherwise data gets a new one. On failure data is emptied. Only for a type with a body.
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
        static const ProtoCodec::Schema schema = ProtoCodec::schemaOf(*M::descriptor());
        M* message = reusable<M>(data);
        auto result = ProtoCodec::decode(payload, *message, schema);
        if (!result.ok()) {
            data.reset();
        }
        return result;
    }

    // The message data holds when nothing else holds it, otherwise a new one put into data.
    template <typename M> static M* reusable(std::any& data) {
        if (auto* held = std::any_cast<std::shared_ptr<const M>>(&data); held && held->use_count() == 1) {
            // Every message put into data is made here as a mutable M.
            return const_cast<M*>(held->get());
        }
        auto message = std::make_shared<M>();
        M* mutableMessage = message.get();
        data = std::shared_ptr<const M>(std::move(message));
        return mutableMessage;
    }

    Reader m_read = nullptr;
    DescriptorOf m_descriptor = nullptr;
};

} // namespace vexar
