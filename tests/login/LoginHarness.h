// The whole client in-process for the tests of the login road (testsupport::ClientHarness), with
// a stand-in of the character-creation window under its class name, the events of the road noted
// in journal() and the alerts as raised. A test either swaps the socket service for one over
// hand-driven sockets (useFakeSockets), to see what each command sends, or lets the client talk
// to scripted servers on loopback.
#pragma once

#include "common/MessageVO.h"
#include "platform/display/Sprite.h"
#include "services/SocketService.h"
#include "support/FakeSocket.h"
#include "support/ScriptedPeer.h"
#include "support/client/ClientHarness.h"

#include <any>
#include <google/protobuf/message.h>
#include <memory>
#include <string>
#include <vector>

namespace platform {
class FakeExtensionContext;
}

namespace vexar {
class LoginModel;
class PlatformModel;
class PlayerVO;
class SelfModel;
class ZoneVO;
} // namespace vexar

namespace logintest {

// The character-creation window as the login road makes it (by class name).
class RegCharWndStandIn : public platform::Sprite {};

class LoginHarness {
public:
    // The events the journal notes.
    static const std::vector<std::string>& roadEvents();

    LoginHarness();
    ~LoginHarness();

    // Starts the client; true once the start-up chain has run.
    bool start();
    // From now on the commands send and connect through these sockets.
    void useFakeSockets();
    testsupport::FakeSocket& loginSocket() { return *m_loginSocket; }
    testsupport::FakeSocket& gameSocket() { return *m_gameSocket; }
    // The pending connection of the socket opens and its connect event is handled.
    void acceptLogin();
    void acceptGame();

    // One frame of the given length; scripted servers are polled too.
    void step(std::int64_t ms = 1);
    // Steps until done() holds, for at most 5 s of real time.
    bool until(const std::function<bool()>& done);
    // Frames until ms of client time have passed.
    void advance(std::int64_t ms, std::int64_t frameMs = 100);

    template <typename T> void dispatch(const platform::EventKey<T>& key, std::type_identity_t<T> data) {
        dispatch(key.name(), std::any(std::move(data)));
    }
    void dispatch(const platform::EventKey<platform::NoData>& key) { dispatch(key.name()); }
    // By name, for data an event's key would refuse.
    void dispatch(const std::string& type, std::any data = {});
    // Raises the answer event as the socket service does for a decoded message.
    template <typename M> void answer(const vexar::MessageId<M>& id, const M& message) {
        dispatch(id, std::make_shared<const M>(message));
    }

    // The frames written on a fake socket, each as id and payload.
    static std::vector<testsupport::PeerFrame> framesOf(const testsupport::FakeSocket& socket);
    // The payload decoded as T (a failed decoding fails the test).
    template <typename T> static T decoded(const testsupport::PeerFrame& frame) {
        T message;
        decodeInto(frame, message);
        return message;
    }

    // Points the zone's login servers at the scripted login server and chooses it.
    void chooseZoneAt(const testsupport::ScriptedPeer& server, std::int32_t zoneId = 1);

    // The publisher kit's native side, where its calls arrive and its reports are played.
    std::shared_ptr<platform::FakeExtensionContext> kit();

    std::shared_ptr<vexar::LoginModel> loginModel();
    std::shared_ptr<vexar::SelfModel> selfModel();
    std::shared_ptr<vexar::PlatformModel> platformModel();
    vexar::PlayerVO& player();
    std::shared_ptr<vexar::SocketService> socketService();

    // The road's events, in the order raised; since() those after the first count of them.
    const std::vector<std::string>& journal() const { return client.journal(); }
    std::vector<std::string> since(std::size_t count) const;
    // The data of the last such event, or nothing; a pooled load request as it was raised.
    std::any lastData(const std::string& type) const;
    bool heard(const std::string& type) const;
    void forget() { m_data.clear(); }
    // Every alert raised, as it was raised.
    const std::vector<vexar::MessageVO>& alerts() const { return m_alerts; }
    std::string lastAlertText() const;

    testsupport::ClientHarness client;
    testsupport::ScriptedPeer loginServer;
    testsupport::ScriptedPeer gameServer;

private:
    static std::any kept(const std::any& data);
    static void decodeInto(const testsupport::PeerFrame& frame, google::protobuf::Message& message);

    std::vector<std::pair<std::string, std::any>> m_data;
    std::vector<vexar::MessageVO> m_alerts;
    platform::ConnectionBag m_listening;
    testsupport::FakeSocket* m_loginSocket = nullptr;
    testsupport::FakeSocket* m_gameSocket = nullptr;
    std::shared_ptr<vexar::SocketService> m_fakeService;
};

} // namespace logintest
