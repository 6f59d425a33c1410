// The socket service as the client runs it, for the tests of the network transport and of the
// commands and models on top of it: a container holding the service (and whatever beans and
// bindings a test adds), on a frame loop driven by a manual clock with the program's frame clock
// on it (both beans too), with the English texts.
// Without connections given the two sockets are real TCP ones.
#pragma once

#include "platform/anim/Juggler.h"
#include "platform/app/Application.h"
#include "platform/container/Container.h"
#include "platform/events/EventDispatcher.h"
#include "platform/net/Socket.h"
#include "platform/time/Clock.h"
#include "services/SocketService.h"
#include "support/EventLog.h"
#include "support/FakeSocket.h"

#include <any>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

namespace nettest {

using Bytes = std::vector<std::uint8_t>;

using EventLog = testsupport::EventLog;

class ServiceHarness {
public:
    // Makes the service on this harness's frame loop and a container holding it.
    explicit ServiceHarness(std::unique_ptr<platform::Socket> loginConnection = nullptr,
                            std::unique_ptr<platform::Socket> gameConnection = nullptr,
                            const std::vector<std::string>& noLogIds = {});
    virtual ~ServiceHarness();

    // A bean or a binding of the test.
    void add(platform::BeanAddition addition) { container->addBean(std::move(addition)); }
    platform::EventDispatcher& dispatcher() { return container->dispatcher(); }

    // One frame of the loop, ms after the previous one (the 50 ms decoding ticks on it).
    void frame(std::int64_t ms);
    // One display frame of the game: what the root view raises on GlobalVar::g_sigLoop.
    static void displayFrame();

    platform::ManualClock clock;
    platform::Application app{clock};
    platform::Juggler juggler;
    platform::ScopedConnection frameClock{
        app.enterFrame().add([this](double seconds) { juggler.advanceTime(seconds); })};
    platform::EventDispatcher root;
    std::shared_ptr<vexar::SocketService> service;
    std::unique_ptr<platform::Container> container;
};

// Owns the hand-driven connections until the service takes them.
struct FakeConnections {
    std::unique_ptr<testsupport::FakeSocket> loginOwned = std::make_unique<testsupport::FakeSocket>();
    std::unique_ptr<testsupport::FakeSocket> gameOwned = std::make_unique<testsupport::FakeSocket>();
    testsupport::FakeSocket* login = loginOwned.get();
    testsupport::FakeSocket* game = gameOwned.get();
};

// The same with hand-driven connections, for tests where the exact cutting of the stream matters.
class FakeSocketHarness : public FakeConnections, public ServiceHarness {
public:
    explicit FakeSocketHarness(const std::vector<std::string>& noLogIds = {})
        : ServiceHarness(std::move(loginOwned), std::move(gameOwned), noLogIds) {}

    // Connects the slot and lets the connection succeed.
    void open(std::uint32_t index);
};

// The frame of a message as a server sends it: length, id, encoding.
Bytes frameOf(std::uint16_t id, const google::protobuf::Message& message);
// The frame of the server's time message.
Bytes serverTimeFrame(std::uint32_t seconds);
// The frames one after the other, as one piece of the stream.
Bytes joined(std::initializer_list<Bytes> frames);

} // namespace nettest
