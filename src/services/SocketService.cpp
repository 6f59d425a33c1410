/*
 * Turns what the two sockets receive into events on the shared dispatcher, and outgoing messages
 * into bytes. Connection changes are queued as small entries in the same format as messages, so
 * one path handles both: parsePkg takes an entry, handle sorts it by id, and raiseMessage or
 * raiseSocketEvent dispatches it. Handlers live in m_handlersDict and keep their event between
 * messages, which is why raising one while it is already being raised needs special care. Until
 * inject supplies the dispatcher, entries stay queued.
 */
#include "services/SocketService.h"

#include "common/MessageVO.h"
#include "enums/EnumEventType.h"
#include "global/GlobalString.h"
#include "global/GlobalVar.h"
#include "platform/app/Application.h"
#include "platform/app/Timer.h"
#include "platform/container/Injector.h"
#include "platform/events/DeferredEvent.h"
#include "platform/events/EventDispatcher.h"
#include "platform/log/Log.h"
#include "platform/net/ByteOrder.h"
#include "protocol/ProtoCodec.h"
#include "tqfw/net/socket/BaseProtocols.h"
#include "tqfw/net/socket/Enviroment.h"
#include "tqfw/util/ObjectPool.h"

#include <charconv>
#include <google/protobuf/message.h>
#include <optional>

namespace vexar {

namespace {

// Accepts a whole string of decimal digits that fits 16 bits: "65536" fails as out of range, "-1"
// for its sign and "12a" because parsing ends before the text does. Leading zeros pass, so "007"
// gives 7.
std::optional<std::uint16_t> parseId(std::string_view text) {
    std::uint16_t id = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), id);
    if (text.empty() || error != std::errc() || end != text.data() + text.size()) {
        return std::nullopt;
    }
    return id;
}

// Four digits hold the largest id, ffff. The result is neither padded nor prefixed (4100 gives
// "1004"), and to_chars writes no terminator, so the string is built from the range.
std::string hex(std::uint16_t id) {
    char digits[4];
    const auto [end, error] = std::to_chars(std::begin(digits), std::end(digits), id, 16);
    return std::string(digits, end);
}

// Each socket carries its index as its id, and that id comes back as the data of its socket
// events. The last slot stays null, so code that walks the table must check for it.
SocketLocator::SocketTable slotsOver(std::unique_ptr<platform::Socket> loginConnection,
                                     std::unique_ptr<platform::Socket> gameConnection) {
    SocketLocator::SocketTable table;
    table.push_back(std::make_unique<SocketBase>(GlobalVar::g_idLS, std::move(loginConnection)));
    table.push_back(std::make_unique<SocketBase>(GlobalVar::g_idCS, std::move(gameConnection)));
    table.push_back(nullptr);
    return table;
}

} // namespace

SocketService::SocketService(const std::vector<std::string>& noLogIds)
    : SocketService(nullptr, nullptr, noLogIds) {}

SocketService::SocketService(std::unique_ptr<platform::Socket> loginConnection,
                             std::unique_ptr<platform::Socket> gameConnection,
                             const std::vector<std::string>& noLogIds) {
    for (const auto& text : noLogIds) {
        if (const auto id = parseId(text)) {
            m_noLogProtoDict.insert(*id);
        } else {
            platform::logWarning("SocketService: \"" + text + "\" is no message id; it stays logged");
        }
    }
    // Within the constructor this virtual call runs this class's own override, so the socket
    // events are already queued for the first table.
    sockets(slotsOver(std::move(loginConnection), std::move(gameConnection)));
    // The frame signal is attached before a dispatcher exists; parsePkg returns early until inject
    // has run.
    m_loop += GlobalVar::g_sigLoop.add([this] { onLoop(); });
}

// Defined here because the header merely declares platform::Timer, and the unique_ptr needs the
// complete type to delete it.
SocketService::~SocketService() = default;

void SocketService::inject(platform::Injector& injector) {
    m_dispatcher = &injector.dispatcher();
    // A cached channel belongs to the dispatcher it was looked up on. Clearing it makes raise ask
    // the new dispatcher at the handler's next message.
    for (auto& [id, handler] : m_handlersDict) {
        handler.channel = nullptr;
    }
    std::shared_ptr<platform::Application> application;
    injector.inject(application);
    pollOn(*application);
}

// Polling moves bytes from the connections towards the queue, while the timer decodes in addition
// to the frame signal. The connections are kept in m_loop because both callbacks capture this.
void SocketService::pollOn(platform::Application& application) {
    m_loop += application.addPoll([this] { pollSockets(); });
    m_detectTimer = std::make_unique<platform::Timer>(application, DECODE_INTERVAL_MS);
    m_loop += m_detectTimer->tick().add([this] { parsePkg(); });
    m_detectTimer->start();
}

void SocketService::sockets(SocketTable table) {
    // The old sockets' listeners go first, before the base class takes the new table and the old
    // sockets may be destroyed.
    m_socketEvents.disconnectAll();
    // The raw pointers are gathered now because the table is moved away below; the sockets
    // themselves stay at the same address.
    std::vector<SocketBase*> present;
    for (const auto& socket : table) {
        if (socket) {
            present.push_back(socket.get());
        }
    }
    SocketLocator::sockets(std::move(table));
    const std::pair<const char*, std::uint16_t> events[] = {
        {SocketBase::SIGNAL_CLOSE, BaseProtocols::MSG_DISCONNECT},
        {SocketBase::SIGNAL_CONNECT, BaseProtocols::MSG_CONNECT},
        {SocketBase::SIGNAL_IO_ERROR, BaseProtocols::MSG_IO_ERR},
        {SocketBase::SIGNAL_SECURITY_ERROR, BaseProtocols::MSG_SECURITY_ERR}};
    for (SocketBase* socket : present) {
        for (const auto& [signal, eventId] : events) {
            // The id is copied into the lambda, since the events array is gone by the time a
            // signal fires. The cast relies on SocketBase sending its std::uint32_t id with these
            // signals.
            m_socketEvents += socket->addSignalListener(signal, [this, id = eventId](const std::any& index) {
                generatePackage(id, std::any_cast<std::uint32_t>(index));
            });
        }
    }
}

void SocketService::registerHandler(std::string_view id, MessageType type) {
    const auto number = parseId(id);
    if (!number || *number < BaseProtocols::MSG_COUNT) {
        platform::logError("SocketService.registerHandler: \"" + std::string(id) +
                           "\" is no message id of a server; not registered");
        return;
    }
    // The event is named from the parsed number, not from the given text, so "007" is raised as
    // "7". Registering an id again leaves the Handler at its address, which keeps the pointers in
    // m_recentHandlers valid.
    const auto [entry, added] =
        m_handlersDict.try_emplace(*number, Handler{type, platform::Event(std::to_string(*number))});
    if (!added) {
        // The event stays, as a dispatch of it may be running.
        entry->second.type = type;
    }
}

void SocketService::sendMessage(std::uint32_t index, std::string_view id,
                                const google::protobuf::Message* message) {
    const auto number = parseId(id);
    if (!number) {
        platform::logError("SocketService.sendMessage: \"" + std::string(id) +
                           "\" is no message id; nothing sent");
        return;
    }
    // This check covers the game server alone; a message for the login server goes straight on to
    // sendBytes.
    if (index == GlobalVar::g_idCS && !isConnectedSocket(GlobalVar::g_idCS)) {
        platform::logWarning("SocketService.sendMessage: 0x" + hex(*number) + " not sent; the game server is not connected");
        // Before inject there is nobody to alert, so the message is dropped with just the warning.
        if (m_dispatcher) {
            alertLostConnection(*m_dispatcher);
        }
        return;
    }
    if (sendBytes(index, ProtoCodec::writeBody(*number, message)) && logs(*number)) {
        platform::logInfo("Protocol 0x" + hex(*number) + " has been sent");
    }
}

void SocketService::parsePkg() {
    if (!m_dispatcher) {
        return;
    }
    auto taken = takeEntry();
    if (!taken) {
        return;
    }
    // The entry has already left the queue, so a listener that calls parsePkg gets the next one.
    // Its body is recycled after handling because the payload is passed along as a span, not as a
    // copy.
    handle(*taken);
    recycle(std::move(taken->body));
}

void SocketService::handle(const SocketLocator::QueuedEntry& entry) {
    const auto body = ProtoCodec::readBody(entry.body);
    if (!body) {
        return;
    }
    // registerHandler refuses ids below MSG_COUNT, so a socket event never finds a handler here
    // and falls through to the next branch.
    if (Handler* const handler = handlerOf(body->id)) {
        raiseMessage(*handler, body->id, body->payload);
    } else if (body->id < BaseProtocols::MSG_COUNT) {
        raiseSocketEvent(body->id, body->payload);
    } else {
        platform::logWarning("Undefined protocol 0x" + hex(body->id));
    }
}

SocketService::Handler* SocketService::handlerOf(std::uint16_t id) {
    // Ids with the same remainder share a slot and displace each other: 1000 and 1064 both use
    // slot 40. The null check matters for id 0, which equals the id of an empty slot.
    RecentHandler& recent = m_recentHandlers[id % m_recentHandlers.size()];
    if (recent.id == id && recent.handler != nullptr) {
        return recent.handler;
    }
    const auto found = m_handlersDict.find(id);
    // A miss is not cached, so an id registered later is found at its next message.
    if (found == m_handlersDict.end()) {
        return nullptr;
    }
    recent = {id, &found->second};
    return recent.handler;
}

void SocketService::raiseMessage(Handler& handler, std::uint16_t id, std::span<const std::uint8_t> payload) {
    if (logs(id)) {
        platform::logInfo("Protocol 0x" + hex(id) + " has been processed");
    }
    // Decoding into the kept event now would change the data its listeners are still reading. The
    // nested event starts empty and therefore gets a message of its own.
    if (handler.raising) {
        platform::Event nested(handler.event.type);
        raise(handler, nested, id, payload);
        return;
    }
    handler.raising = true;
    raise(handler, handler.event, id, payload);
    handler.raising = false;
}

void SocketService::raise(Handler& handler, platform::Event& event, std::uint16_t id,
                          std::span<const std::uint8_t> payload) {
    // The reset clears a message left from before the id was registered again without a body.
    if (!handler.type.hasBody()) {
        event.data.reset();
    } else if (const auto result = handler.type.read(payload, event.data); !result.ok()) {
        platform::logWarning("SocketService: dropped message " + std::to_string(id) + ": " + result.error);
        return;
    }
    // The channel is looked up by name once and then reused, also by nested events, which have the
    // same type.
    if (!handler.channel) {
        handler.channel = &m_dispatcher->channel(event.type);
    }
    handler.channel->dispatch(event);
}

void SocketService::raiseSocketEvent(std::uint16_t eventId, std::span<const std::uint8_t> payload) {
    if (payload.empty()) {
        platform::logError("SocketService: socket event " + std::to_string(eventId) +
                           " without its socket index");
        return;
    }
    platform::logInfo("Protocol 0x" + hex(eventId) + " has been processed");
    // The index byte is widened because readers of SocketEvents expect a std::uint32_t.
    m_dispatcher->dispatch(std::to_string(eventId), static_cast<std::uint32_t>(payload[0]));
}

std::uint32_t SocketService::socketOf(Server server) {
    return server == Server::Login ? GlobalVar::g_idLS : GlobalVar::g_idCS;
}

// Builds an entry as handle reads it: the id in the transport's byte order, then the index as one
// byte. A connect (1) of socket 1 becomes 01 00 01 in little-endian. An index must fit in that
// byte.
void SocketService::generatePackage(std::uint16_t eventId, std::uint32_t index) {
    Bytes entry;
    platform::appendUnsignedShort(entry, eventId, Enviroment::getInstance().endian());
    entry.push_back(static_cast<std::uint8_t>(index));
    queueEntry({index, std::move(entry)});
}

// Uses no instance state, so a caller with just a dispatcher can show the same alert. QUIT_GAME is
// not dispatched here but handed to the alert as a deferred event.
void SocketService::alertLostConnection(platform::EventDispatcher& dispatcher) {
    dispatcher.dispatch(EnumEventType::REMOVE_WAIT);
    dispatcher.dispatch(EnumEventType::REMOVE_GUIDE);
    auto alert = ObjectPool::borrow<MessageVO>();
    alert->init(GlobalString::CS_DISCONNECT, false,
                platform::DeferredEvent::of(EnumEventType::QUIT_GAME, true));
    dispatcher.dispatch(EnumEventType::SHOW_ALERT, alert);
}

} // namespace vexar
