// The client's network bean: it owns the login-server socket (slot 0) and the game-server socket
// (slot 1), sends messages, keeps the table of incoming message types by id, and decodes the
// receive queue one entry per call, on every display frame (GlobalVar::g_sigLoop) and every 50 ms,
// so that a burst of messages never piles its handling into one frame.
//
// What it raises on the container's shared dispatcher:
// - a decoded message under its id (EnumProto), with the data a fresh object of the registered
//   class: read it through the id, event.as(EnumProto::S2U_NMID_ServerTime); an id registered
//   without a body raises its event with no data;
// - the socket events of SocketEvents (closed by the peer or the network, connected, I/O error,
//   security error), with the socket index as std::uint32_t.
// Entries are handled strictly in arrival order, so whatever a connection received is handled
// before its event "0". A body that does not decode, or an id without a registration, is dropped
// with a warning and the next call goes on with the next entry.
#pragma once

#include "platform/container/Bean.h"
#include "platform/events/Event.h"
#include "platform/events/EventDispatcher.h"
#include "platform/log/Log.h"
#include "platform/signal/Connection.h"
#include "services/MessageId.h"
#include "services/MessageType.h"
#include "tqfw/net/socket/SocketLocator.h"

#include <array>
#include <cstdint>
#include <memory>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <vector>

namespace google::protobuf {
class Message;
}

namespace platform {
class Application;
class Socket;
class Timer;
} // namespace platform

namespace vexar {

class SocketService : public SocketLocator, public platform::Bean {
public:
    using MessageType = vexar::MessageType;
    static constexpr MessageType NO_BODY{};

    static constexpr double DECODE_INTERVAL_MS = 50;

    // noLogIds: decimal ids whose "has been sent" and "has been processed" lines are left out.
    explicit SocketService(const std::vector<std::string>& noLogIds = {});
    // The connections under the two sockets; a null one is a TCP connection.
    SocketService(std::unique_ptr<platform::Socket> loginConnection,
                  std::unique_ptr<platform::Socket> gameConnection,
                  const std::vector<std::string>& noLogIds = {});
    ~SocketService() override;

    // The sockets poll, and the 50 ms decoding runs, on the frame loop injected here (the bean
    // platform::Application).
    void inject(platform::Injector& injector) override;

    // Also queues the socket events of each socket of the table.
    void sockets(SocketTable table) override;

    // Files the type under the id given as decimal text; a later registration of the id replaces
    // the earlier one. An id that is not a 16-bit decimal number, or that of a socket event
    // (below BaseProtocols::MSG_COUNT), is refused with an error log.
    void registerHandler(std::string_view id, MessageType type);
    // Files the id with the class it is typed by, so its event carries what its readers read.
    template <typename M> void registerHandler(const MessageId<M>& id) {
        if constexpr (std::is_same_v<M, NoBody>) {
            registerHandler(id.name(), NO_BODY);
        } else {
            registerHandler(id.name(), MessageType::of<M>());
        }
    }
    bool hasHandler(std::uint16_t id) const { return m_handlersDict.contains(id); }

    // Sends the message (none for a message without a body) under the id given as decimal text.
    // While the game-server socket is down, a message for it is not sent: the wait window and the
    // guide are removed and the lost-connection alert shows instead.
    // This untyped form is for the tools and tests that send what no id declares; the client
    // sends through send().
    void sendMessage(std::uint32_t index, std::string_view id,
                     const google::protobuf::Message* message = nullptr);
    // The same for an id with its message of the id's class, to the id's server.
    template <typename M, typename Data>
    requires(!std::is_same_v<M, NoBody>) void send(const RequestId<M, Data>& id, const M& message) {
        sendMessage(socketOf(id.server()), id.name(), &message);
    }
    template <typename Data> void send(const RequestId<NoBody, Data>& id) {
        sendMessage(socketOf(id.server()), id.name());
    }

    // Decodes and raises at most one entry of the receive queue. Entries wait while no dispatcher
    // has been injected yet.
    void parsePkg();
    void onLoop() { parsePkg(); }

    // Queues a socket event (BaseProtocols) for the socket behind whatever is queued already.
    void generatePackage(std::uint16_t eventId, std::uint32_t index);

    // REMOVE_WAIT, REMOVE_GUIDE, then SHOW_ALERT with CS_DISCONNECT, only an OK button, whose
    // event is QUIT_GAME with true: back to the login screen with a platform logout.
    static void alertLostConnection(platform::EventDispatcher& dispatcher);

private:
    // A registered id: its class and the event it is raised as. The event is kept and raised
    // again for the id's next message, on the channel of its name, its data's message decoded
    // into again while no reader kept it.
    struct Handler {
        MessageType type;
        platform::Event event;
        platform::EventDispatcher::Channel* channel = nullptr;
        // While its event is being raised; a message of the id handled meanwhile (by a listener
        // of it) is raised as an event of its own.
        bool raising = false;
    };

    static std::uint32_t socketOf(Server server);
    void pollOn(platform::Application& application);
    void handle(const SocketLocator::QueuedEntry& entry);
    void raiseMessage(Handler& handler, std::uint16_t id, std::span<const std::uint8_t> payload);
    void raise(Handler& handler, platform::Event& event, std::uint16_t id,
               std::span<const std::uint8_t> payload);
    void raiseSocketEvent(std::uint16_t eventId, std::span<const std::uint8_t> payload);
    bool logs(std::uint16_t id) const { return platform::logIsOn() && !m_noLogProtoDict.contains(id); }
    // The handler of the id, or null; the ids met lately are found by a look at one slot.
    Handler* handlerOf(std::uint16_t id);

    platform::EventDispatcher* m_dispatcher = nullptr;
    std::set<std::uint16_t> m_noLogProtoDict;
    std::unordered_map<std::uint16_t, Handler> m_handlersDict;
    // Handlers by id in slots of id modulo their count; the map's entries never move or go, and
    // no handler's id is 0, which marks an empty slot.
    struct RecentHandler {
        std::uint16_t id = 0;
        Handler* handler = nullptr;
    };
    std::array<RecentHandler, 64> m_recentHandlers{};
    std::unique_ptr<platform::Timer> m_detectTimer;
    platform::ConnectionBag m_socketEvents;
    platform::ConnectionBag m_loop;
};

} // namespace vexar
