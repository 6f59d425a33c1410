// Writes the generated seeds of the frame target into a folder, one file each, so that every
// message the client registers starts with a frame the decoder accepts: the frames the sandbox's
// login and game servers answer each scripted request with (on the socket of that server), and
// for every registered message its empty body with every required field, on either socket.
//
// usage: vexar_fuzz_frame_seeds <content/sandbox folder> <messages.json> <output folder>
#include "commands/init/RegProtosCMD.h"
#include "platform/net/ByteOrder.h"
#include "protocol/ProtoCodec.h"
#include "sandbox/MessageCatalogue.h"
#include "sandbox/SandboxLog.h"
#include "sandbox/ScriptedReplies.h"

#include <cstdio>
#include <google/protobuf/message.h>

#include <filesystem>
#include <fstream>
#include <google/protobuf/message.h>
#include <string>
#include <vector>

namespace {

using Bytes = std::vector<std::uint8_t>;

// The first byte of a frame seed: the socket, and the whole stream at once.
constexpr std::uint8_t LOGIN_SOCKET = 0;
constexpr std::uint8_t GAME_SOCKET = 1;

void appendFrame(Bytes& stream, std::uint16_t id, const Bytes& payload) {
    Bytes body;
    platform::appendUnsignedShort(body, id, platform::Endian::LittleEndian);
    body.insert(body.end(), payload.begin(), payload.end());
    platform::appendUnsignedShort(stream, static_cast<std::uint16_t>(body.size()),
                                  platform::Endian::LittleEndian);
    stream.insert(stream.end(), body.begin(), body.end());
}

void writeSeed(const std::filesystem::path& file, const Bytes& stream) {
    std::ofstream out(file, std::ios::binary);
    out.write(reinterpret_cast<const char*>(stream.data()), static_cast<std::streamsize>(stream.size()));
}

void writeScriptedReplies(const std::filesystem::path& scripts, const std::string& server,
                          std::uint8_t socket, const vexar::sandbox::MessageCatalogue& catalogue,
                          const std::filesystem::path& out) {
    vexar::sandbox::SandboxLog log;
    const vexar::sandbox::ScriptedReplies::Values values = {{"LOGIN_HOST", "127.0.0.1"},
                                                            {"LOGIN_PORT", "4000"},
                                                            {"GAME_HOST", "127.0.0.1"},
                                                            {"GAME_PORT", "4001"},
                                                            {"NOW", "1465776000"}};
    const vexar::sandbox::ScriptedReplies replies(server, scripts / server, catalogue, values, log);
    for (const std::uint16_t request : replies.scriptedIds()) {
        Bytes stream{socket};
        for (const auto& reply : replies.answer(request, {}).replies) {
            appendFrame(stream, reply.id, reply.payload);
        }
        writeSeed(out / (server + "-" + std::to_string(request)), stream);
    }
}

void writeEmptyMessages(const std::filesystem::path& out) {
    for (const auto& registration : vexar::RegProtosCMD::registrations()) {
        const auto* descriptor = registration.type.descriptor();
        const auto* empty =
            descriptor ? google::protobuf::MessageFactory::generated_factory()->GetPrototype(descriptor) : nullptr;
        const Bytes payload = empty ? vexar::ProtoCodec::encode(*empty) : Bytes();
        for (const std::uint8_t socket : {LOGIN_SOCKET, GAME_SOCKET}) {
            Bytes stream{socket};
            appendFrame(stream, static_cast<std::uint16_t>(std::stoi(registration.id)), payload);
            writeSeed(out / ("empty-" + std::string(registration.id) + "-" + std::to_string(socket)), stream);
        }
    }
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: %s <content/sandbox folder> <messages.json> <output folder>\n", argv[0]);
        return 2;
    }
    std::string error;
    const auto catalogue = vexar::sandbox::MessageCatalogue::load(argv[2], error);
    if (!catalogue) {
        std::fprintf(stderr, "%s: %s\n", argv[2], error.c_str());
        return 1;
    }
    const std::filesystem::path out = argv[3];
    std::filesystem::create_directories(out);
    writeScriptedReplies(argv[1], "login", LOGIN_SOCKET, *catalogue, out);
    writeScriptedReplies(argv[1], "game", GAME_SOCKET, *catalogue, out);
    writeEmptyMessages(out);
    return 0;
}
