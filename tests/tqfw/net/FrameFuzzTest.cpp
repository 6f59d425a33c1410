// Random, cut and broken byte streams against the frame reader, the receive queue and the decoder:
// nothing may crash, and nothing from a broken frame may reach the queue.
#include "QueueingLocator.h"
#include "protocol/ProtoCodec.h"
#include "protocol/common.pb.h"
#include "support/FakeSocket.h"
#include "support/LogCapture.h"
#include "support/ScriptedPeer.h"
#include "tqfw/net/socket/SocketLocator.h"

#include <gtest/gtest.h>

#include <random>

using testsupport::FakeSocket;
using testsupport::frameBytes;
using vexar::ProtoCodec;
using vexar::SocketBase;
using vexar::SocketLocator;
using Bytes = std::vector<std::uint8_t>;

namespace {

// Holds a table with one connected socket, id 0, over a fake. Bytes delivered to the fake pass
// through the frame reader into the receive queue, which the tests then inspect.
class QueueProbe : public QueueingLocator {
public:
    QueueProbe() {
        auto socket = std::make_unique<FakeSocket>();
        // Taken before the move, since the unique_ptr is empty afterwards.
        fake = socket.get();
        SocketTable table;
        table.push_back(std::make_unique<SocketBase>(0, std::move(socket)));
        sockets(std::move(table));
        reconnect();
    }

    // Closes first, so the same fake can serve as a fresh connection. Without acceptConnection()
    // the socket would not count as connected and would read nothing.
    void reconnect() {
        closeSocket(0);
        connect(0, "127.0.0.1", 4000);
        fake->acceptConnection();
    }

    // Delivers the stream in pieces of random sizes.
    void deliverInPieces(const Bytes& stream, std::mt19937& random) {
        std::size_t offset = 0;
        while (offset < stream.size()) {
            // At least 1, so the loop always advances. Small pieces split headers and bodies, and
            // large ones bring several frames in one read.
            const std::size_t piece = std::uniform_int_distribution<std::size_t>(1, 700)(random);
            const std::size_t end = std::min(stream.size(), offset + piece);
            fake->deliver(Bytes(stream.begin() + static_cast<std::ptrdiff_t>(offset),
                                stream.begin() + static_cast<std::ptrdiff_t>(end)));
            offset = end;
        }
    }

    // Not owned: the SocketBase in the table owns the fake, and this pointer is valid only as long
    // as that does.
    FakeSocket* fake = nullptr;
};

Bytes randomBytes(std::mt19937& random, std::size_t count) {
    Bytes bytes(count);
    // Drawn as int, because the standard does not allow uniform_int_distribution over a byte type.
    std::uniform_int_distribution<int> byte(0, 255);
    for (auto& b : bytes) {
        b = static_cast<std::uint8_t>(byte(random));
    }
    return bytes;
}

// Mixes zero, negative, small and large numbers with repeated and nested fields, so that cuts and
// mutations fall into different kinds of encoded data.
protocol::msgOrganism richOrganism() {
    protocol::msgOrganism organism;
    organism.set_ndbid(123456);
    organism.set_nid(30021);
    organism.set_equality(4);
    organism.set_nlevel(57);
    organism.set_nexp(-2);
    organism.set_npluslv(3);
    for (int component : {0, 11, 0, 1234567, -9, 5}) {
        organism.add_vcomponents(component);
    }
    for (int i = 1; i <= 3; ++i) {
        auto* slot = organism.add_vslot();
        slot->set_nindex(i);
        slot->set_nlevel(i * 10);
        slot->set_ntype(500 + i);
    }
    return organism;
}

// A message that decoded must encode and decode again to the same bytes.
template <typename T>
void expectStableIfDecoded(const Bytes& bytes) {
    // Refusal is a valid outcome for broken bytes. The comparison is with the first re-encoding
    // and not with the input, because the same message can be encoded in more than one way and a
    // decoded input need not be in the form the encoder writes.
    T message;
    if (!ProtoCodec::decode(bytes, message).ok()) {
        return;
    }
    const Bytes once = ProtoCodec::encode(message);
    T again;
    ASSERT_TRUE(ProtoCodec::decode(once, again).ok());
    EXPECT_EQ(ProtoCodec::encode(again), once);
}

} // namespace

TEST(FrameFuzz, ValidFramesSurviveAnyCuttingAndBrokenOnesNeverReachTheQueue) {
    testsupport::LogCapture log;
    for (unsigned seed = 0; seed < 60; ++seed) {
        // The seed alone decides the frames and the cuts, so the seed in a failure message is
        // enough to repeat the case.
        std::mt19937 random(seed);
        QueueProbe probe;
        Bytes stream;
        std::vector<Bytes> expected;
        const int frames = std::uniform_int_distribution<int>(1, 40)(random);
        for (int i = 0; i < frames; ++i) {
            switch (std::uniform_int_distribution<int>(0, 5)(random)) {
            case 0:
                // A length of 0: a frame without even an id.
                stream.insert(stream.end(), {0x00, 0x00});
                break;
            case 1:
                // A length of 1: the body is too short for the two-byte id.
                stream.insert(stream.end(), {0x01, 0x00, 0x42});
                break;
            case 2: {
                // Well formed, but ids 0 to 3 must not reach the queue. Like the two cases above,
                // it goes into the stream and not into expected.
                const auto local = static_cast<std::uint16_t>(std::uniform_int_distribution<int>(0, 3)(random));
                const Bytes frame = frameBytes(local, Bytes{1});
                stream.insert(stream.end(), frame.begin(), frame.end());
                break;
            }
            default: {
                const auto id = static_cast<std::uint16_t>(std::uniform_int_distribution<int>(4, 0xffff)(random));
                // About one frame in 31 may be big. With the two id bytes, 0xfffd bytes of payload
                // make 0xffff, the most that a 16-bit length can state.
                const bool big = std::uniform_int_distribution<int>(0, 30)(random) == 0;
                const auto size = std::uniform_int_distribution<std::size_t>(0, big ? 0xfffd : 300)(random);
                const Bytes frame = frameBytes(id, randomBytes(random, size));
                // The queue holds the id and the payload, so the two length bytes are left out.
                expected.emplace_back(frame.begin() + 2, frame.end());
                stream.insert(stream.end(), frame.begin(), frame.end());
            }
            }
        }
        probe.deliverInPieces(stream, random);
        ASSERT_EQ(probe.queued(), expected) << "seed " << seed;
        // The stream ends at a frame boundary, so the reader must have consumed all of it, the
        // broken frames included.
        EXPECT_EQ(probe.fake->bytesAvailable(), 0u) << "seed " << seed;
    }
}

TEST(FrameFuzz, GarbageStreamsQueueOnlyBodiesWithAMessageIdAndAReconnectStartsClean) {
    testsupport::LogCapture log;
    for (unsigned seed = 0; seed < 200; ++seed) {
        std::mt19937 random(seed);
        QueueProbe probe;
        // Random bytes read as lengths usually promise more than follows, so a stream can end
        // inside a frame. That is the state the reconnect below has to clear.
        probe.deliverInPieces(randomBytes(random, std::uniform_int_distribution<std::size_t>(0, 5000)(random)), random);
        for (const auto& entry : probe.receiveQueue()) {
            ASSERT_GE(entry.body.size(), 2u) << "seed " << seed;
            const auto body = ProtoCodec::readBody(entry.body);
            ASSERT_TRUE(body);
            EXPECT_GE(body->id, 4) << "seed " << seed;
        }
        // The client's own close drops what the old connection queued; the new one starts clean.
        probe.reconnect();
        // If the reader still waited for the rest of an old frame, it would take these bytes as
        // part of that body. Exactly one entry also shows that the old ones are gone.
        probe.fake->deliver(frameBytes(0x1008));
        ASSERT_EQ(probe.receiveQueue().size(), 1u) << "seed " << seed;
        EXPECT_EQ(probe.receiveQueue().back().body, (Bytes{0x08, 0x10})) << "seed " << seed;
    }
}

TEST(FrameFuzz, DecoderSurvivesEveryCutOfAValidMessage) {
    const Bytes whole = ProtoCodec::encode(richOrganism());
    // Runs from the empty cut up to and including the whole message.
    for (std::size_t length = 0; length <= whole.size(); ++length) {
        const Bytes cut(whole.begin(), whole.begin() + static_cast<std::ptrdiff_t>(length));
        expectStableIfDecoded<protocol::msgOrganism>(cut);
    }
    protocol::msgOrganism complete;
    // The loop accepts a refusal at any length, so this makes sure that the uncut message does
    // decode.
    ASSERT_TRUE(ProtoCodec::decode(whole, complete).ok());
    EXPECT_EQ(complete.vslot_size(), 3);
}

TEST(FrameFuzz, DecoderSurvivesRandomAndMutatedBytes) {
    // A fixed seed, so each run tries the same inputs.
    std::mt19937 random(7);
    const Bytes valid = ProtoCodec::encode(richOrganism());
    for (int round = 0; round < 3000; ++round) {
        Bytes bytes;
        if (round % 2 == 0) {
            bytes = randomBytes(random, std::uniform_int_distribution<std::size_t>(0, 64)(random));
        } else {
            bytes = valid;
            const int mutations = std::uniform_int_distribution<int>(1, 4)(random);
            for (int m = 0; m < mutations; ++m) {
                // One position may be drawn twice, and the new byte may equal the old one, so a
                // round can change fewer bytes than mutations says, or none.
                bytes[std::uniform_int_distribution<std::size_t>(0, bytes.size() - 1)(random)] =
                    static_cast<std::uint8_t>(std::uniform_int_distribution<int>(0, 255)(random));
            }
        }
        expectStableIfDecoded<protocol::msgOrganism>(bytes);
        expectStableIfDecoded<protocol::msgVexar>(bytes);
        expectStableIfDecoded<protocol::Channel2U_ServerTime>(bytes);
    }
}

TEST(FrameFuzz, DeeplyNestedGroupsAreRefusedWithoutExhaustingTheStack) {
    // In the protobuf wire format 0x5b is 11 * 8 + 3, the start of a group in field 11, and 0x5c
    // is its end. Starts and ends balance, so it is the depth and not a missing end that the
    // decoder has to refuse.
    Bytes bytes(100000, 0x5b);
    bytes.insert(bytes.end(), 100000, 0x5c);
    protocol::msgFallItem item;
    EXPECT_FALSE(ProtoCodec::decode(bytes, item).ok());
}
