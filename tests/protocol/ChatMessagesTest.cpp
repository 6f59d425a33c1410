// Golden bytes of the chat messages: the line out with both its fields always written, the relayed
// line and the guild history read field by field, and a field given twice refused.
#include "protocol/ProtoCodec.h"
#include "protocol/chat.pb.h"

#include <gtest/gtest.h>

using vexar::ProtoCodec;
using Bytes = std::vector<std::uint8_t>;

// nmode travels zigzag-encoded, so 4 becomes 8 behind tag 0x08, and the text goes behind tag 0x12
// with its byte length. An untouched message still yields both tags, with value 0 and length 0, so
// the bytes do not tell an unset field from a zero one.
TEST(ChatMessages, TheLineOutIsWrittenWithBothFieldsEvenWhenEmpty) {
    protocol::U2Channel_Chat line;
    line.set_nmode(4);
    line.set_strcontent("hi");
    EXPECT_EQ(ProtoCodec::encode(line), (Bytes{0x08, 0x08, 0x12, 0x02, 'h', 'i'}));
    EXPECT_EQ(ProtoCodec::encode(protocol::U2Channel_Chat{}), (Bytes{0x08, 0x00, 0x12, 0x00}));
}

TEST(ChatMessages, TheRelayedLineReadsEveryField) {
    // The signed numbers are zigzag (0x04 reads as 2, 0x01 as -1), while nguilddbid is a plain
    // varint: 0xac 0x02 is 44 + 2 * 128 = 300.
    const Bytes bytes{0x08, 0x04, 0x12, 0x01, 'x', 0x1a, 0x02, 'A',  'n',  0x22,
                      0x01, 's',  0x2a, 0x01, 'g', 0x30, 0xac, 0x02, 0x38, 0x01};
    protocol::Channel2U_Chat chat;
    ASSERT_TRUE(ProtoCodec::decode(bytes, chat).ok());
    EXPECT_EQ(chat.nmode(), 2);
    EXPECT_EQ(chat.strcontent(), "x");
    EXPECT_EQ(chat.strtalkername(), "An");
    EXPECT_EQ(chat.strtalkersnsid(), "s");
    EXPECT_EQ(chat.strtalkerguild(), "g");
    EXPECT_EQ(chat.nguilddbid(), 300u);
    EXPECT_EQ(chat.ntalkserdbid(), -1);
}

TEST(ChatMessages, TheGuildHistoryKeepsItsRecordsInOrder) {
    // Here nguilddbid is zigzag, unlike in the relayed line: 0x9a 0x01 is 154 and reads as 77.
    // Each record repeats tag 0x1a with its own length.
    const Bytes bytes{0x08, 0x00, 0x10, 0x9a, 0x01, 0x1a, 0x06, 0x0a, 0x01, 'a', 0x12,
                      0x01, 'b',  0x1a, 0x06, 0x0a, 0x01, 'c',  0x12, 0x01, 'd'};
    protocol::Channel2U_GuildChatRec history;
    ASSERT_TRUE(ProtoCodec::decode(bytes, history).ok());
    EXPECT_EQ(history.nret(), 0);
    EXPECT_EQ(history.nguilddbid(), 77);
    ASSERT_EQ(history.vrec_size(), 2);
    EXPECT_EQ(history.vrec(0).strname(), "a");
    EXPECT_EQ(history.vrec(1).strtxt(), "d");
}

TEST(ChatMessages, AChannelGivenTwiceIsRefused) {
    protocol::Channel2U_Chat chat;
    // Protobuf's own parser would keep the later value, 2, without complaint; the refusal is the
    // codec's own rule.
    const auto result = ProtoCodec::decode(Bytes{0x08, 0x02, 0x08, 0x04}, chat);
    EXPECT_EQ(result.error, "Bad data format: Channel2U_Chat.nmode cannot be set twice.");
}
