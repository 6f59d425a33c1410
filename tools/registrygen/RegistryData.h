// The start-up registries as data: the rows of src/commands/init/registry/*.txt, read and
// checked against what the client has. The build generates the registry code from them
// (RegistrySources); a list with a fault is refused whole, with every fault as "file:line: what",
// so no registry is ever built from a list that is wrong.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace vexar::registrygen {

// A message id of the protocol catalogue.
struct CatalogueId {
    std::uint16_t number = 0;
    bool incoming = false;
    // The class of its body; empty for a message without one.
    std::string bodyClass;
};

// What the lists are checked against.
struct ClientFacts {
    // The protocol catalogue's ids, by constant.
    std::map<std::string, CatalogueId> messageIds;
    // The constants of EnumEventType.
    std::set<std::string> localEvents;
    // The text of a file below src/ ("configs/ItemConfig.h", "protocol/login.proto"); none when
    // there is no such file.
    std::function<std::optional<std::string>(const std::string& path)> sourceFile;
};

// A header below src/; NOT_BUILT ("-") for a class that is not built yet.
inline constexpr const char* NOT_BUILT = "-";

// A row of the tables, the models or the mediators.
struct BeanListRow {
    int line = 0;
    std::string className;
    std::string header;
    // Mediators: the window the mediator serves, and once built the view group its class is
    // registered in ("uis", "uis.guild", ...), so that the window reaches its mediator.
    std::string window;
    std::string viewGroup;
    // Models made by a function rather than their constructor: the function and its header.
    std::string maker;
    std::string makerHeader;

    bool built() const { return header != NOT_BUILT; }
};

// A row of the bindings: an event, its command, and for a message the servers send, how the
// message is registered.
struct BindingRow {
    enum class Body {
        // The event is no incoming message.
        NotAMessage,
        // Decoded into bodyClass, registered once bodyHeader is built.
        Class,
        // A message without a body, always registered.
        None,
        // Never decoded.
        Unregistered,
    };
    // How the registry names the event in code.
    enum class EventKind { Local, Socket, Message };

    int line = 0;
    std::string event;
    EventKind eventKind = EventKind::Local;
    // A message's id.
    std::uint16_t number = 0;
    // "-" for a message registered without a command.
    std::string command;
    std::string commandHeader;
    Body body = Body::NotAMessage;
    std::string bodyClass;
    std::string bodyHeader;

    bool bound() const { return command != NOT_BUILT && commandHeader != NOT_BUILT; }
    bool registered() const { return body == Body::None || (body == Body::Class && bodyHeader != NOT_BUILT); }
};

struct RegistryLists {
    std::vector<BeanListRow> tables;
    std::vector<BeanListRow> models;
    std::vector<BeanListRow> mediators;
    std::vector<BindingRow> bindings;
};

// A list's text with the name faults are reported under.
struct ListText {
    std::string name;
    std::string text;
};

struct ReadOutcome {
    RegistryLists lists;
    // Empty when every list is right.
    std::vector<std::string> faults;
};

ReadOutcome readLists(const ListText& tables, const ListText& models, const ListText& mediators,
                      const ListText& bindings, const ClientFacts& facts);

// The ids of the protocol catalogue (messages.json), by constant, as the id generator reads them;
// a catalogue with a fault throws its first.
std::map<std::string, CatalogueId> readCatalogue(const std::string& json);
// The constants EnumEventType.h declares.
std::set<std::string> readEventNames(const std::string& header);

} // namespace vexar::registrygen
