// Frames from a server, through the whole way a running client takes them: the frame reader of
// the socket, the receive queue, the decoder and the dispatch to the commands bound to each
// message. The client runs in-process (testsupport::ClientHarness) with its socket service over
// hand-driven sockets, both connected.
//
// The input's first byte chooses the socket (bit 0: the login server's or the game server's) and
// the size of the pieces the stream arrives in (the other bits; 0: all at once); the rest is the
// byte stream. The client lives across inputs, as a running client lives across frames, and is
// made anew every RUNS_PER_CLIENT inputs so that what piles up in a long session stays bounded.
#include "commands/init/RegProtosCMD.h"
#include "global/GlobalVar.h"
#include "platform/container/Container.h"
#include "services/SocketService.h"
#include "support/FakeSocket.h"
#include "support/FuzzInput.h"
#include "support/client/ClientHarness.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <memory>

namespace {

constexpr int RUNS_PER_CLIENT = 500;

class RunningClient {
public:
    RunningClient() {
        if (!m_client.startUp()) {
            std::abort();
        }
        auto login = std::make_unique<testsupport::FakeSocket>();
        auto game = std::make_unique<testsupport::FakeSocket>();
        m_sockets = {login.get(), game.get()};
        m_service = std::make_shared<vexar::SocketService>(std::move(login), std::move(game));
        m_client.container()->addBean(platform::BeanAddition::of(m_service));
        for (const auto& registration : vexar::RegProtosCMD::registrations()) {
            m_service->registerHandler(registration.id, registration.type);
        }
    }

    void receive(vexarfuzz::Input input) {
        if (input.empty()) {
            return;
        }
        const std::uint32_t index =
            (input[0] & 1u) == 0 ? vexar::GlobalVar::g_idLS : vexar::GlobalVar::g_idCS;
        const std::size_t piece = input[0] >> 1u;
        const auto stream = input.subspan(1);
        connect(index);
        deliver(*m_sockets.at(index), stream, piece == 0 ? stream.size() : piece);
        // Every frame takes at least its two length bytes; the socket events come on top.
        for (std::size_t entry = 0; entry < stream.size() / 2 + 8; ++entry) {
            m_service->parsePkg();
        }
        m_client.runFrame();
    }

private:
    void connect(std::uint32_t index) {
        if (m_sockets.at(index)->connected()) {
            return;
        }
        m_service->connect(index, "127.0.0.1", 4000);
        m_sockets.at(index)->acceptConnection();
        m_service->parsePkg();
    }

    static void deliver(testsupport::FakeSocket& socket, vexarfuzz::Input stream, std::size_t piece) {
        for (std::size_t offset = 0; offset < stream.size(); offset += piece) {
            const auto part = stream.subspan(offset, std::min(piece, stream.size() - offset));
            socket.deliver(vexarfuzz::Bytes(part.begin(), part.end()));
        }
    }

    testsupport::ClientHarness m_client;
    std::shared_ptr<vexar::SocketService> m_service;
    std::array<testsupport::FakeSocket*, 2> m_sockets{};
};

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    vexarfuzz::quietLogs();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // Never destroyed at exit: the process ends with it, and by the time the destructors of statics
    // ran, what the client keeps in statics of its own could be gone before it.
    static RunningClient* client = nullptr;
    static int runs = 0;
    if (runs++ % RUNS_PER_CLIENT == 0) {
        delete client;
        client = new RunningClient;
    }
    client->receive({data, size});
    return 0;
}
