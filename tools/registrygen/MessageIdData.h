// The message ids as data: the ids of the protocol catalogue (src/protocol/messages.json), each in
// the list of its subsystem (src/services/ids/<Group>.txt), which also names the data a request
// raised as an event carries. The build generates one header of ids per list from them
// (MessageIdSources); a catalogue or list with a fault is refused whole, every fault given as
// "file: what" or "file:line: what".
#pragma once

#include "registrygen/RegistryData.h"

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace vexar::registrygen {

// How a request's data type is made known to the ids' header.
enum class DataDeclaration {
    // A standard type (std::int32_t, std::string, ...): its standard header.
    Standard,
    // Declared ahead as "struct X;" or "class X;".
    Struct,
    Class,
    // Its header below src/ is included.
    Header,
};

struct MessageIdRow {
    std::string constant;
    std::uint16_t number = 0;
    bool incoming = false;
    // A request to the login server rather than to the game server.
    bool toLoginServer = false;
    // The class of its body; empty for a message without one.
    std::string bodyClass;
    // A request raised as an event: the type of what the event carries; empty otherwise.
    std::string data;
    DataDeclaration declaration = DataDeclaration::Standard;
    // The type of the vexar namespace that data names (declared ahead), or the header to include.
    std::string declared;
};

// The ids of one list, in numeric order.
struct MessageIdGroup {
    std::string name;
    std::vector<MessageIdRow> ids;
};

struct MessageIdOutcome {
    std::vector<MessageIdGroup> groups;
    // Empty when the catalogue and every list are right.
    std::vector<std::string> faults;
};

// The catalogue's ids by constant; faults receives what is wrong in it, as "file: what".
std::map<std::string, MessageIdRow> readCatalogueIds(const ListText& catalogue,
                                                     std::vector<std::string>& faults);

// Reads the catalogue (named catalogue.name in faults) and the lists, each named <Group>.txt by
// its group; the groups come out by name.
MessageIdOutcome readMessageIds(const ListText& catalogue, const std::vector<ListText>& lists);

} // namespace vexar::registrygen
