// The typed ids of the protocol (the constants of EnumProto). Each id is also the name of an
// event, its decimal text, so it is an event key:
// - MessageId<M>: a message the client receives. The socket service decodes its body into a new
//   M and raises the id with it as a std::shared_ptr<const M> (so a reader needs no more than a
//   declaration of M); MessageId<NoBody> is raised without data. Answer commands are
//   MessageCommands of M bound to it.
// - RequestId<M, Data>: a message the client sends, with a body of class M (NoBody for none), to
//   the server given. Where it is also the event by which the client asks for the request, Data
//   is what that event carries (NoData otherwise, which is also the type of an id nothing raises).
#pragma once

#include "platform/events/EventKey.h"

#include <cstdint>
#include <memory>

namespace vexar {

// The class of a message without a body.
using NoBody = platform::NoData;

// The server a message goes to.
enum class Server { Login, Game };

namespace messageid {

// The value of a decimal id; ids are written without sign or leading zero.
constexpr std::uint16_t parse(const char* decimal) {
    std::uint32_t value = 0;
    for (const char* digit = decimal; *digit != '\0'; ++digit) {
        value = value * 10 + static_cast<std::uint32_t>(*digit - '0');
    }
    return static_cast<std::uint16_t>(value);
}

template <typename M> struct Received { using Data = std::shared_ptr<const M>; };
template <> struct Received<NoBody> { using Data = platform::NoData; };

} // namespace messageid

// What the event of a received message of class M carries.
template <typename M> using ReceivedData = typename messageid::Received<M>::Data;

template <typename M> class MessageId : public platform::EventKey<ReceivedData<M>> {
public:
    using Message = M;

    constexpr explicit MessageId(const char* decimal)
        : platform::EventKey<ReceivedData<M>>(decimal), m_number(messageid::parse(decimal)) {}

    constexpr std::uint16_t number() const { return m_number; }

private:
    std::uint16_t m_number;
};

template <typename M, typename Data = platform::NoData> class RequestId : public platform::EventKey<Data> {
public:
    using Message = M;

    constexpr RequestId(const char* decimal, Server server)
        : platform::EventKey<Data>(decimal), m_number(messageid::parse(decimal)), m_server(server) {}

    constexpr std::uint16_t number() const { return m_number; }
    constexpr Server server() const { return m_server; }

private:
    std::uint16_t m_number;
    Server m_server;
};

} // namespace vexar
