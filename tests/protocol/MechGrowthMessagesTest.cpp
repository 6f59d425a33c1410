// Golden bytes of advancing and absorbing: the requests with every required field written and
// the materials one tag each, the answers read field by field, materials packed or not.
#include "protocol/ProtoCodec.h"
#include "protocol/mechgrowth.pb.h"

#include <gtest/gtest.h>

using vexar::ProtoCodec;
using Bytes = std::vector<std::uint8_t>;

// Without a twin the second field still goes out, as 0x10 0x00, so 0 on the wire stands for none.
// Setting it to 7 changes only that value, to 0x0e; the id 3 stays 0x06.
TEST(MechGrowthMessages, AnAdvanceWritesItsTwinEvenWhenThereIsNone) {
    protocol::U2Channel_AdvancedOrganism advance;
    advance.set_norgandbid(3);
    EXPECT_EQ(ProtoCodec::encode(advance), (Bytes{0x08, 0x06, 0x10, 0x00}));
    advance.set_nmeterialorgan(7);
    EXPECT_EQ(ProtoCodec::encode(advance), (Bytes{0x08, 0x06, 0x10, 0x0e}));
}

TEST(MechGrowthMessages, TheAdvanceAnswerReadsEveryField) {
    protocol::Channel2U_AdvancedOrganism answer;
    // All four numbers are zigzag, the result code included: 0x01 is -1, 0x06 is 3, 0x02 is 1 and
    // 0x0e is 7.
    ASSERT_TRUE(ProtoCodec::decode(Bytes{0x08, 0x01, 0x10, 0x06, 0x18, 0x02, 0x20, 0x0e}, answer).ok());
    EXPECT_EQ(answer.nret(), -1);
    EXPECT_EQ(answer.norgandbid(), 3);
    EXPECT_EQ(answer.norganpluslv(), 1);
    EXPECT_EQ(answer.nmeterialorgan(), 7);
}

// Ids 2 and 4 become 0x04 and 0x08, each behind its own 0x10. With no materials the list leaves no
// bytes at all, whereas the required target is written as 0.
TEST(MechGrowthMessages, AnAbsorbWritesEachMaterialWithItsOwnTag) {
    protocol::U2Channel_OrganSuck absorb;
    absorb.set_ntargetorgandb(1);
    absorb.add_vmeterials(2);
    absorb.add_vmeterials(4);
    EXPECT_EQ(ProtoCodec::encode(absorb), (Bytes{0x08, 0x02, 0x10, 0x04, 0x10, 0x08}));
    EXPECT_EQ(ProtoCodec::encode(protocol::U2Channel_OrganSuck{}), (Bytes{0x08, 0x00}));
}

TEST(MechGrowthMessages, TheAbsorbAnswerTakesItsMaterialsPackedOrOneByOne) {
    // The same list twice, first as one run (tag 0x1a, length 2), then with tag 0x18 before each
    // id. Neither input carries the machine record, so has_torganism must stay false.
    for (const Bytes& bytes : {Bytes{0x08, 0x00, 0x10, 0x02, 0x1a, 0x02, 0x04, 0x08},
                               Bytes{0x08, 0x00, 0x10, 0x02, 0x18, 0x04, 0x18, 0x08}}) {
        protocol::Channel2U_OrganSuck answer;
        ASSERT_TRUE(ProtoCodec::decode(bytes, answer).ok());
        EXPECT_EQ(answer.ntargetorgandb(), 1);
        ASSERT_EQ(answer.vmeterials_size(), 2);
        EXPECT_EQ(answer.vmeterials(0), 2);
        EXPECT_EQ(answer.vmeterials(1), 4);
        EXPECT_FALSE(answer.has_torganism());
    }
}

TEST(MechGrowthMessages, AnAdvanceLevelGivenTwiceIsRefused) {
    protocol::Channel2U_AdvancedOrganism answer;
    // The other required fields are missing here, yet the error is about the repeated level:
    // absence alone is not refused.
    const auto result = ProtoCodec::decode(Bytes{0x18, 0x02, 0x18, 0x04}, answer);
    EXPECT_EQ(result.error, "Bad data format: Channel2U_AdvancedOrganism.norganpluslv cannot be set twice.");
}
