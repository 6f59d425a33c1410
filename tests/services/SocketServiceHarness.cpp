/*
 * Builds the fixture that runs a socket service without the full client, and the byte frames its
 * tests feed in. The service goes into a container as a bean beside the borrowed app and juggler.
 * Time moves only when a test calls for a frame, either on the manual clock's loop or through the
 * display signal.
 */
#include "services/SocketServiceHarness.h"

#include "global/GlobalVar.h"
#include "protocol/ProtoCodec.h"
#include "protocol/common.pb.h"
#include "support/EnglishTexts.h"
#include "support/ScriptedPeer.h"
#include "support/Unowned.h"

namespace nettest {

ServiceHarness::ServiceHarness(std::unique_ptr<platform::Socket> loginConnection,
                               std::unique_ptr<platform::Socket> gameConnection,
                               const std::vector<std::string>& noLogIds)
    : service(std::make_shared<vexar::SocketService>(std::move(loginConnection), std::move(gameConnection),
                                                     noLogIds)),
      container(std::make_unique<platform::Container>(
          root, platform::ViewGroups{},
          std::vector{platform::BeanAddition::of(testsupport::unowned(app)),
                      platform::BeanAddition::of(testsupport::unowned(juggler)),
                      platform::BeanAddition::of(service)})) {
    testsupport::loadEnglishTextsOnce();
}

ServiceHarness::~ServiceHarness() = default;

void ServiceHarness::frame(std::int64_t ms) {
    // The clock moves first, so the frame that follows already sees the ms as elapsed time.
    clock.advance(ms);
    app.runFrame();
}

void ServiceHarness::displayFrame() {
    vexar::GlobalVar::g_sigLoop.dispatch();
}

void FakeSocketHarness::open(std::uint32_t index) {
    // Slots get distinct ports, 4000 for index 0 and 4001 for index 1. An index other than g_idLS
    // accepts on the game connection.
    service->connect(index, "127.0.0.1", 4000 + static_cast<std::int32_t>(index));
    (index == vexar::GlobalVar::g_idLS ? login : game)->acceptConnection();
}

Bytes frameOf(std::uint16_t id, const google::protobuf::Message& message) {
    // writeBody puts the id in the first two bytes. They are cut off here because frameBytes
    // writes the id itself after the length.
    const Bytes body = vexar::ProtoCodec::writeBody(id, &message);
    return testsupport::frameBytes(id, std::span(body).subspan(2));
}

Bytes serverTimeFrame(std::uint32_t seconds) {
    protocol::Channel2U_ServerTime message;
    message.set_nservertime(seconds);
    return frameOf(20486, message);
}

Bytes joined(std::initializer_list<Bytes> frames) {
    Bytes bytes;
    for (const auto& frame : frames) {
        bytes.insert(bytes.end(), frame.begin(), frame.end());
    }
    return bytes;
}

} // namespace nettest
