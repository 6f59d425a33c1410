// The message ids of the protocol with the login and game servers, as constants of namespace
// EnumProto. Each is typed by the class of its body (services/MessageId.h) and named by its id as
// decimal text, which is also the name of the event that carries the message: answer commands are
// bound to an incoming id and get its decoded message, the socket service sends an outgoing id
// with a message of its class, and a request event is raised under its id with the request's data.
// The build generates the ids of each subsystem into their own header, "services/ids/<Group>Ids.h",
// from src/protocol/messages.json and the list of the group in src/services/ids/, so that a file
// includes only the ids it uses. entries() lists every id, for the checks and tools that need them all.
#pragma once

#include <span>

namespace vexar::EnumProto {

struct Entry {
    const char* name;
    const char* value;
};

// All ids in numeric order.
std::span<const Entry> entries();

} // namespace vexar::EnumProto
