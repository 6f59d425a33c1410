// Golden bytes of the player's money and data pushes: zigzag numbers in field order, every
// required field written.
#include "protocol/ProtoCodec.h"
#include "protocol/player.pb.h"

#include <gtest/gtest.h>

using vexar::ProtoCodec;
using Bytes = std::vector<std::uint8_t>;

// -5 zigzags to 9, and 70 to 140, which needs two bytes (0x8c 0x01). In the second message only
// the first and last of eight fields are set, and the six between them are written as zeros.
TEST(PlayerMessages, GoldenBytes) {
    protocol::Channel2U_UserCoin coins;
    coins.set_nsilver(-5);
    coins.set_ngold(70);
    EXPECT_EQ(ProtoCodec::encode(coins), (Bytes{0x08, 0x09, 0x10, 0x8c, 0x01}));

    protocol::Channel2U_UserData data;
    data.set_nlevel(20);
    data.set_nprestige(-1);
    EXPECT_EQ(ProtoCodec::encode(data), (Bytes{0x08, 0x28, 0x10, 0x00, 0x18, 0x00, 0x20, 0x00, 0x28, 0x00,
                                               0x30, 0x00, 0x38, 0x00, 0x40, 0x01}));
}

TEST(PlayerMessages, AFieldGivenTwiceIsRefused) {
    protocol::Channel2U_UserCoin coins;
    // Silver comes once and passes; the second 0x10 is what stops the reading.
    const auto result = ProtoCodec::decode(Bytes{0x08, 0x02, 0x10, 0x04, 0x10, 0x06}, coins);
    EXPECT_EQ(result.error, "Bad data format: Channel2U_UserCoin.ngold cannot be set twice.");
}
