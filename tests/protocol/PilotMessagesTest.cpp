// Golden bytes of the pilot messages: zigzag numbers in field order, every required field written
// (zeros too), talent ids written unpacked and read packed or unpacked.
#include "protocol/ProtoCodec.h"
#include "protocol/pilot.pb.h"

#include <gtest/gtest.h>

using vexar::ProtoCodec;
using Bytes = std::vector<std::uint8_t>;

// Even the flag is a zigzag number, so 1 is written as 0x02. The refresh request is encoded
// untouched to show that its only field appears without having been set.
TEST(PilotMessages, RequestsGoldenBytes) {
    protocol::U2Channel_FirePilot fire;
    fire.set_npilotdbid(3);
    EXPECT_EQ(ProtoCodec::encode(fire), (Bytes{0x08, 0x06}));

    protocol::U2Channel_RefrashPilot refresh;
    EXPECT_EQ(ProtoCodec::encode(refresh), (Bytes{0x08, 0x00})) << "slot 0 is written";

    protocol::U2Channel_FinishRefrash finish;
    finish.set_nindex(2);
    finish.set_bflag(1);
    EXPECT_EQ(ProtoCodec::encode(finish), (Bytes{0x08, 0x04, 0x10, 0x02}));
}

TEST(PilotMessages, ARosterPartGoldenBytes) {
    protocol::Channel2U_AllPilot part;
    auto* pilot = part.add_vpilots();
    pilot->set_npilotdbid(1);
    pilot->set_npilotid(1001);
    pilot->add_vtalentids(30101);
    part.set_bfinished(1);
    // The talent list has number 9 and so stands between the required fields 8 and 10. 1001
    // becomes 2002 (0xD2 0x0F) and 30101 becomes 60202 (0xAA 0xD6 0x03).
    const Bytes record{0x08, 0x02, 0x10, 0xD2, 0x0F, 0x18, 0x00, 0x20, 0x00, 0x28, 0x00, 0x30, 0x00, 0x38, 0x00,
                       0x40, 0x00, 0x48, 0xAA, 0xD6, 0x03, 0x50, 0x00, 0x58, 0x00, 0x60, 0x00};
    // The record is 27 bytes long; a length fits in one varint byte only up to 127, so a longer
    // record would need another way to build this prefix.
    Bytes expected{0x0A, static_cast<std::uint8_t>(record.size())};
    expected.insert(expected.end(), record.begin(), record.end());
    expected.insert(expected.end(), {0x10, 0x02});
    EXPECT_EQ(ProtoCodec::encode(part), expected);
}

TEST(PilotMessages, TalentIdsAreReadPackedOrUnpacked) {
    // A packed run's length counts bytes, not ids: 4 covers the three bytes of 30101 and the one
    // byte of 1.
    for (const Bytes& talents : {Bytes{0x48, 0xAA, 0xD6, 0x03, 0x48, 0x02}, Bytes{0x4A, 0x04, 0xAA, 0xD6, 0x03, 0x02}}) {
        // Wraps the list in a pilot record, field 1 of the message, whose other fields are left
        // out and do not hinder reading.
        Bytes bytes{0x0A, static_cast<std::uint8_t>(talents.size())};
        bytes.insert(bytes.end(), talents.begin(), talents.end());
        protocol::Channel2U_AddPilot added;
        const auto result = ProtoCodec::decode(bytes, added);
        EXPECT_TRUE(result.error.empty()) << result.error;
        ASSERT_EQ(added.tpilot().vtalentids_size(), 2);
        EXPECT_EQ(added.tpilot().vtalentids(0), 30101);
        EXPECT_EQ(added.tpilot().vtalentids(1), 1);
    }
}

TEST(PilotMessages, ASlotFieldGivenTwiceIsRefused) {
    protocol::Channel2U_RefrashPilot refreshed;
    // nindex has number 2 in this answer; the single field 1 before it is no repeat.
    const auto result = ProtoCodec::decode(Bytes{0x08, 0x00, 0x10, 0x02, 0x10, 0x04}, refreshed);
    EXPECT_EQ(result.error, "Bad data format: Channel2U_RefrashPilot.nindex cannot be set twice.");
}
