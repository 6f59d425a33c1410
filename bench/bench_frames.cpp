// Cutting a received byte stream into frames, queueing them and decoding each message, and the
// socket service doing that and raising each message as its event, against copying the same
// bytes in the same pieces and against two floors of protobuf's own: New() and parse of the same
// messages, and parsing them into messages made once and reused, one per class, as the service
// reuses its own. The service's case measures both floors in each round too and reports "ratio",
// its time over the first floor's, and "ratio_reused", its time over the second's.
#include "platform/app/Application.h"
#include "platform/container/Container.h"
#include "platform/log/Log.h"
#include "platform/net/Socket.h"
#include "platform/time/Clock.h"
#include "protocol/ProtoCodec.h"
#include "protocol/common.pb.h"
#include "services/SocketService.h"
#include "tqfw/net/socket/SocketLocator.h"

#include <benchmark/benchmark.h>
#include <chrono>
#include <cstring>
#include <map>
#include <memory>

namespace {

using Bytes = std::vector<std::uint8_t>;

constexpr std::size_t kPiece = 1460;

// Hands the stream to the frame reader as a network would, one segment at a time.
class StreamSocket final : public platform::Socket {
public:
    void connect(const std::string&, std::int32_t) override {}
    void close() override {}
    bool connected() const override { return true; }
    void flush() override {}
    void poll() override {}
    void deliver(std::span<const std::uint8_t> piece) { receive(piece); }
};

class Receiver : public vexar::SocketLocator {
public:
    Receiver() {
        auto owned = std::make_unique<StreamSocket>();
        socket = owned.get();
        SocketTable table;
        table.push_back(std::make_unique<vexar::SocketBase>(1, std::move(owned)));
        sockets(std::move(table));
    }
    using SocketLocator::takeEntry;
    StreamSocket* socket;
};

void appendFrame(Bytes& stream, std::uint16_t id, const google::protobuf::Message& message) {
    const Bytes body = vexar::ProtoCodec::writeBody(id, &message);
    stream.push_back(static_cast<std::uint8_t>(body.size() & 0xff));
    stream.push_back(static_cast<std::uint8_t>(body.size() >> 8));
    stream.insert(stream.end(), body.begin(), body.end());
}

// Half clock ticks, then owned mechs with their charge slots and troop slots.
Bytes realisticStream() {
    Bytes stream;
    for (int i = 0; i < 1000; ++i) {
        protocol::Channel2U_ServerTime time;
        time.set_nservertime(1466000000u + static_cast<std::uint32_t>(i));
        appendFrame(stream, 20486, time);
        if (i % 2 == 0) {
            protocol::msgOrganism organism;
            organism.set_ndbid(100000 + i);
            organism.set_nid(30000 + i % 50);
            organism.set_equality(i % 5);
            organism.set_nlevel(i % 90);
            organism.set_nexp(i * 37);
            for (int c = 0; c < 6; ++c) {
                organism.add_vcomponents(c == 0 ? 0 : 200000 + i * 6 + c);
            }
            for (int s = 1; s <= 3; ++s) {
                auto* slot = organism.add_vslot();
                slot->set_nindex(s);
                slot->set_nlevel(s * 2);
                slot->set_ntype(700 + s);
            }
            appendFrame(stream, 4191, organism);
        } else {
            protocol::msgVexar vexar;
            vexar.set_ndbid(i);
            vexar.set_npilotdbid(5000 + i);
            vexar.set_norganismdbid(100000 + i);
            vexar.set_epos(1 + i % 9);
            vexar.set_nstatetime(1466000000u);
            vexar.set_ntroopid(1);
            appendFrame(stream, 4242, vexar);
        }
    }
    return stream;
}

// The messages of the stream as protobuf meets them: the payload after each frame's length and id.
struct Payload {
    const google::protobuf::Message* type;
    std::span<const std::uint8_t> bytes;
};

std::vector<Payload> payloadsOf(const Bytes& stream) {
    const std::map<std::uint16_t, const google::protobuf::Message*> types{
        {20486, &protocol::Channel2U_ServerTime::default_instance()},
        {4191, &protocol::msgOrganism::default_instance()},
        {4242, &protocol::msgVexar::default_instance()}};
    std::vector<Payload> payloads;
    for (std::size_t offset = 0; offset + 4 <= stream.size();) {
        const std::size_t length = stream[offset] | (stream[offset + 1] << 8);
        const std::uint16_t id = static_cast<std::uint16_t>(stream[offset + 2] | (stream[offset + 3] << 8));
        payloads.push_back({types.at(id), std::span(stream).subspan(offset + 4, length - 2)});
        offset += 2 + length;
    }
    return payloads;
}

// Protobuf's own work for each message: a new object of its class and the parse of its payload.
void newAndParse(const std::vector<Payload>& payloads) {
    for (const Payload& payload : payloads) {
        std::unique_ptr<google::protobuf::Message> message(payload.type->New());
        benchmark::DoNotOptimize(
            message->ParsePartialFromArray(payload.bytes.data(), static_cast<int>(payload.bytes.size())));
    }
}

// Protobuf's parse of each payload into the message of its class made before, as a reader that
// keeps its messages does: the room of their lists is reused.
class ReusedMessages {
public:
    explicit ReusedMessages(const std::vector<Payload>& payloads) {
        for (const Payload& payload : payloads) {
            auto& held = m_messages[payload.type];
            if (!held) {
                held.reset(payload.type->New());
            }
        }
    }
    void parse(const std::vector<Payload>& payloads) {
        for (const Payload& payload : payloads) {
            google::protobuf::Message& message = *m_messages.find(payload.type)->second;
            benchmark::DoNotOptimize(
                message.ParsePartialFromArray(payload.bytes.data(), static_cast<int>(payload.bytes.size())));
        }
    }

private:
    std::map<const google::protobuf::Message*, std::unique_ptr<google::protobuf::Message>> m_messages;
};

double secondsOf(const auto& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void deliverInPieces(StreamSocket& socket, const Bytes& stream) {
    for (std::size_t offset = 0; offset < stream.size(); offset += kPiece) {
        socket.deliver(std::span(stream).subspan(offset, std::min(kPiece, stream.size() - offset)));
    }
}

void BM_ReadQueueAndDecodeFrames(benchmark::State& state) {
    const Bytes stream = realisticStream();
    const std::map<std::uint16_t, const google::protobuf::Message*> types{
        {20486, &protocol::Channel2U_ServerTime::default_instance()},
        {4191, &protocol::msgOrganism::default_instance()},
        {4242, &protocol::msgVexar::default_instance()}};
    Receiver receiver;
    // Frames cut by a segment boundary log a line each; that is not what is measured here.
    const auto sink = platform::setLogSink({});
    for (auto _ : state) {
        deliverInPieces(*receiver.socket, stream);
        while (const auto entry = receiver.takeEntry()) {
            const auto body = vexar::ProtoCodec::readBody(entry->body);
            std::unique_ptr<google::protobuf::Message> message(types.at(body->id)->New());
            benchmark::DoNotOptimize(vexar::ProtoCodec::decode(body->payload, *message).ok());
        }
    }
    platform::setLogSink(sink);
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * stream.size()));
}

// The whole road of a message up to its answer command: a listener per id stands in for it.
void BM_ServiceReadDecodeAndDispatch(benchmark::State& state) {
    const Bytes stream = realisticStream();
    constexpr int kMessages = 2000;
    auto owned = std::make_unique<StreamSocket>();
    StreamSocket& socket = *owned;
    auto service = std::make_shared<vexar::SocketService>(nullptr, std::move(owned));
    service->registerHandler("20486", vexar::MessageType::of<protocol::Channel2U_ServerTime>());
    service->registerHandler("4191", vexar::MessageType::of<protocol::msgOrganism>());
    service->registerHandler("4242", vexar::MessageType::of<protocol::msgVexar>());
    platform::ManualClock clock;
    auto application = std::make_shared<platform::Application>(clock);
    platform::EventDispatcher root;
    platform::Container container(root, {},
                                  {platform::BeanAddition::of(application), platform::BeanAddition::of(service)});
    std::int64_t handled = 0;
    platform::ConnectionBag commands;
    for (const char* id : {"20486", "4191", "4242"}) {
        commands += container.dispatcher().addEventListener(
            id, [&](const platform::Event& event) { handled += event.data.has_value(); });
    }
    const std::vector<Payload> payloads = payloadsOf(stream);
    ReusedMessages reused(payloads);
    // Every message logs its "has been processed" line; the console is not what is measured.
    const auto sink = platform::setLogSink({});
    double serviceSeconds = 0;
    double floorSeconds = 0;
    double reusedSeconds = 0;
    for (auto _ : state) {
        floorSeconds += secondsOf([&] { newAndParse(payloads); });
        reusedSeconds += secondsOf([&] { reused.parse(payloads); });
        const double seconds = secondsOf([&] {
            deliverInPieces(socket, stream);
            for (int i = 0; i < kMessages; ++i) {
                service->parsePkg();
            }
        });
        serviceSeconds += seconds;
        state.SetIterationTime(seconds);
    }
    platform::setLogSink(sink);
    if (handled != static_cast<std::int64_t>(state.iterations()) * kMessages) {
        state.SkipWithError("not every message reached its listener");
    }
    state.counters["ratio"] = floorSeconds > 0 ? serviceSeconds / floorSeconds : 0;
    state.counters["ratio_reused"] = reusedSeconds > 0 ? serviceSeconds / reusedSeconds : 0;
    state.counters["reused_ns_per_message"] =
        1e9 * reusedSeconds / static_cast<double>(state.iterations() * kMessages);
    state.counters["ns_per_message"] = 1e9 * serviceSeconds / static_cast<double>(state.iterations() * kMessages);
    state.counters["floor_ns_per_message"] =
        1e9 * floorSeconds / static_cast<double>(state.iterations() * kMessages);
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * stream.size()));
}

void BM_ProtobufNewAndParseSameMessages(benchmark::State& state) {
    const Bytes stream = realisticStream();
    const std::vector<Payload> payloads = payloadsOf(stream);
    for (auto _ : state) {
        newAndParse(payloads);
    }
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * payloads.size()));
}

void BM_ProtobufParseIntoReusedMessages(benchmark::State& state) {
    const Bytes stream = realisticStream();
    const std::vector<Payload> payloads = payloadsOf(stream);
    ReusedMessages reused(payloads);
    for (auto _ : state) {
        reused.parse(payloads);
    }
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * payloads.size()));
}

void BM_CopySameBytesInSamePieces(benchmark::State& state) {
    const Bytes stream = realisticStream();
    Bytes copy;
    for (auto _ : state) {
        copy.clear();
        for (std::size_t offset = 0; offset < stream.size(); offset += kPiece) {
            const std::size_t piece = std::min(kPiece, stream.size() - offset);
            copy.insert(copy.end(), stream.begin() + static_cast<std::ptrdiff_t>(offset),
                        stream.begin() + static_cast<std::ptrdiff_t>(offset + piece));
        }
        benchmark::DoNotOptimize(copy.data());
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * stream.size()));
}

} // namespace

BENCHMARK(BM_ReadQueueAndDecodeFrames);
BENCHMARK(BM_ServiceReadDecodeAndDispatch)->UseManualTime();
BENCHMARK(BM_ProtobufNewAndParseSameMessages);
BENCHMARK(BM_ProtobufParseIntoReusedMessages);
BENCHMARK(BM_CopySameBytesInSamePieces);
