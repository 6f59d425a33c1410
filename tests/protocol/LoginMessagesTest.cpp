// Golden bytes of the login road's messages: the login server's requests and answers and the
// game server's login, snapshot and naming, as the peers write and read them.
#include "protocol/ProtoCodec.h"
#include "protocol/login.pb.h"

#include <functional>
#include <google/protobuf/descriptor.h>
#include <google/protobuf/message.h>
#include <gtest/gtest.h>
#include <memory>

using vexar::ProtoCodec;
using Bytes = std::vector<std::uint8_t>;

namespace {

// Uses EXPECT, as ASSERT cannot return from a function with a result. A failed decode is reported
// with its error text, and the caller still gets the message as far as it was filled.
template <typename T> T decoded(const Bytes& bytes) {
    T message;
    const auto result = ProtoCodec::decode(bytes, message);
    EXPECT_TRUE(result.ok()) << result.error;
    return message;
}

// The account id stays unset on purpose, so that the expected bytes show it as 0x1a 0x00. The
// version zigzags to 4032122602, which needs all five bytes of a 32-bit varint.
protocol::U2LS_Login accountLogin() {
    protocol::U2LS_Login login;
    login.set_nver(2016061301);
    login.set_nidc(1);
    login.set_strname("hero01");
    return login;
}

// No user id is set; the empty string must still go out as 0x22 0x00, ahead of the parameter.
protocol::U2LS_PhoneLogin ppLogin() {
    protocol::U2LS_PhoneLogin login;
    login.set_nver(2016061301);
    login.set_nidc(1);
    login.set_eplatform(2);
    login.add_vparams(R"({"a":1})");
    return login;
}

// Three parameters show the repeated text field: tag 0x2a comes once for each of them, in the
// order they were added.
protocol::U2LS_PhoneLogin publisherLogin() {
    protocol::U2LS_PhoneLogin login;
    login.set_nver(7);
    login.set_nidc(1);
    login.set_eplatform(22);
    login.set_strsnsid("u9");
    for (const char* param : {"tk", "99", "sg"}) {
        login.add_vparams(param);
    }
    return login;
}

// 300 zigzags to 600, written as 0xd8 0x04 (88 + 4 * 128).
protocol::U2LS_RoleLogin roleLogin() {
    protocol::U2LS_RoleLogin login;
    login.set_nroledbid(300);
    return login;
}

// Sets two negative numbers of different wire encodings. nauthencode is a plain int32, so -2 is
// sign-extended to 64 bits and takes ten bytes; eidctype is zigzag, so -1 is the single byte 0x01.
// The fields left unset must appear as zeros or empty texts.
protocol::U2Channel_LoginInfo gameLogin() {
    protocol::U2Channel_LoginInfo login;
    login.set_strsnsid("u9");
    login.set_nauthencode(-2);
    login.set_ndbid(5);
    login.set_eidctype(-1);
    return login;
}

// Only the last field is set, to 3, which goes out as 0x40 0x06; the seven before it are written
// from their defaults.
protocol::U2Channel_LoginInfo spanishGameLogin() {
    protocol::U2Channel_LoginInfo login;
    login.set_eidctype(3);
    return login;
}

// 1424 zigzags to 2848, which is 0xa0 0x16 (32 + 22 * 128).
protocol::U2Channel_SetNameAndHead naming() {
    protocol::U2Channel_SetNameAndHead naming;
    naming.set_nheadid(1424);
    naming.set_strname("Rex");
    return naming;
}

// Every field of the snapshot set: field n holds n, negated when n is odd; the unsigned fields
// hold 2^31 + n, the texts "Rex", "face" and "Mars", the lists {5001, -2} and {1, 7}.
const Bytes kFullSnapshot{
    0x08, 0x00, 0x10, 0x04, 0x18, 0x05, 0x20, 0x08, 0x2a, 0x03, 0x52, 0x65, 0x78, 0x30, 0x0c, 0x3a,
    0x04, 0x66, 0x61, 0x63, 0x65, 0x42, 0x04, 0x4d, 0x61, 0x72, 0x73, 0x48, 0x11, 0x50, 0x14, 0x58,
    0x15, 0x60, 0x18, 0x68, 0x19, 0x70, 0x1c, 0x78, 0x1d, 0x80, 0x01, 0x20, 0x88, 0x01, 0x21, 0x90,
    0x01, 0x24, 0x98, 0x01, 0x25, 0xa0, 0x01, 0x28, 0xa8, 0x01, 0x95, 0x80, 0x80, 0x80, 0x08, 0xb0,
    0x01, 0x2c, 0xb8, 0x01, 0x2d, 0xc0, 0x01, 0x30, 0xc8, 0x01, 0x31, 0xd0, 0x01, 0x34, 0xd8, 0x01,
    0x35, 0xe0, 0x01, 0x38, 0xe8, 0x01, 0x39, 0xf0, 0x01, 0x3c, 0xf8, 0x01, 0x3d, 0x80, 0x02, 0xa0,
    0x80, 0x80, 0x80, 0x08, 0x88, 0x02, 0xa1, 0x80, 0x80, 0x80, 0x08, 0x90, 0x02, 0xa2, 0x80, 0x80,
    0x80, 0x08, 0x98, 0x02, 0x92, 0x4e, 0x98, 0x02, 0x03, 0xa0, 0x02, 0x48, 0xa8, 0x02, 0x49, 0xb0,
    0x02, 0x4c, 0xb8, 0x02, 0x4d, 0xc0, 0x02, 0x50, 0xc8, 0x02, 0x51, 0xd0, 0x02, 0x54, 0xd8, 0x02,
    0x55, 0xe0, 0x02, 0x58, 0xe8, 0x02, 0x02, 0xe8, 0x02, 0x0e, 0xf0, 0x02, 0x5c, 0xf8, 0x02, 0x5d,
    0x80, 0x03, 0x60, 0x88, 0x03, 0x61, 0x90, 0x03, 0x64, 0x98, 0x03, 0x65};

} // namespace

TEST(LoginMessages, RequestsAreWrittenWithEveryRequiredFieldInNumberOrder) {
    // The messages are of different classes, so the table holds them by their common base. The
    // pointer is shared because filling a vector from a braced list copies each case, which a
    // unique_ptr would not allow.
    struct Case {
        const char* name;
        std::shared_ptr<const google::protobuf::Message> message;
        Bytes bytes;
    };
    const std::vector<Case> cases{
        {"U2LS_Login with an empty account id",
         std::make_shared<protocol::U2LS_Login>(accountLogin()),
         {0x08, 0xea, 0x9d, 0xd5, 0x82, 0x0f, 0x10, 0x02, 0x1a, 0x00, 0x22, 0x06, 0x68, 0x65, 0x72, 0x6f,
          0x30, 0x31}},
        {"U2LS_PhoneLogin without a user id and one parameter",
         std::make_shared<protocol::U2LS_PhoneLogin>(ppLogin()),
         {0x08, 0xea, 0x9d, 0xd5, 0x82, 0x0f, 0x10, 0x02, 0x18, 0x04, 0x22,
          0x00, 0x2a, 0x07, 0x7b, 0x22, 0x61, 0x22, 0x3a, 0x31, 0x7d}},
        {"U2LS_PhoneLogin, one tag per parameter",
         std::make_shared<protocol::U2LS_PhoneLogin>(publisherLogin()),
         {0x08, 0x0e, 0x10, 0x02, 0x18, 0x2c, 0x22, 0x02, 0x75, 0x39, 0x2a,
          0x02, 0x74, 0x6b, 0x2a, 0x02, 0x39, 0x39, 0x2a, 0x02, 0x73, 0x67}},
        {"U2LS_RoleLogin", std::make_shared<protocol::U2LS_RoleLogin>(roleLogin()), {0x08, 0xd8, 0x04}},
        {"U2Channel_LoginInfo, a negative int32 in ten bytes and language -1 in one",
         std::make_shared<protocol::U2Channel_LoginInfo>(gameLogin()),
         {0x0a, 0x02, 0x75, 0x39, 0x10, 0x00, 0x18, 0xfe, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff,
          0xff, 0xff, 0x01, 0x20, 0x0a, 0x2a, 0x00, 0x32, 0x00, 0x38, 0x00, 0x40, 0x01}},
        {"U2Channel_LoginInfo, all eight fields for Spanish",
         std::make_shared<protocol::U2Channel_LoginInfo>(spanishGameLogin()),
         {0x0a, 0x00, 0x10, 0x00, 0x18, 0x00, 0x20, 0x00, 0x2a, 0x00, 0x32, 0x00, 0x38, 0x00, 0x40, 0x06}},
        {"U2Channel_SetNameAndHead",
         std::make_shared<protocol::U2Channel_SetNameAndHead>(naming()),
         {0x08, 0xa0, 0x16, 0x12, 0x03, 0x52, 0x65, 0x78}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ProtoCodec::encode(*c.message), c.bytes) << c.name;
    }
}

TEST(LoginMessages, TheLoginAnswerKeepsTheHighBitOfTheAuthenticationCode) {
    // The port 0xd2 0x8c 0x01 is 82 + 12 * 128 + 16384 = 18002, zigzag for 9001. The code behind
    // tag 0x28 is INT32_MIN sign-extended to ten bytes; read as zigzag it would be another number.
    const auto login = decoded<protocol::LS2U_Login>(
        {0x08, 0x02, 0x10, 0x06, 0x1a, 0x09, 0x31, 0x32, 0x37, 0x2e, 0x30, 0x2e, 0x30, 0x2e,
         0x31, 0x20, 0xd2, 0x8c, 0x01, 0x28, 0x80, 0x80, 0x80, 0x80, 0xf8, 0xff, 0xff, 0xff,
         0xff, 0x01, 0x30, 0x9a, 0x01, 0x3a, 0x03, 0x61, 0x63, 0x63, 0x40, 0x04});
    EXPECT_EQ(login.bver(), 1);
    EXPECT_EQ(login.nserverid(), 3);
    EXPECT_EQ(login.strip(), "127.0.0.1");
    EXPECT_EQ(login.nport(), 9001);
    EXPECT_EQ(login.nauthencode(), INT32_MIN);
    EXPECT_EQ(login.ndbid(), 77);
    EXPECT_EQ(login.strsnsid(), "acc");
    EXPECT_EQ(login.nidentitystatus(), 2);

    // The code from the answer goes into the game login, where its field number is 3 instead of 5.
    // The value bytes must come out unchanged behind the new tag 0x18.
    protocol::U2Channel_LoginInfo relayed;
    relayed.set_nauthencode(login.nauthencode());
    const Bytes written = ProtoCodec::encode(relayed);
    const Bytes sameBits{0x18, 0x80, 0x80, 0x80, 0x80, 0xf8, 0xff, 0xff, 0xff, 0xff, 0x01};
    // The required fields around the code are written too, so the run is searched for inside the
    // message instead of comparing the whole.
    EXPECT_NE(std::search(written.begin(), written.end(), sameBits.begin(), sameBits.end()), written.end());
}

TEST(LoginMessages, TheRoleListKeepsTheServersOrderAndMayBeEmpty) {
    // Two records of 14 and 13 bytes, both behind tag 0x12. In the second the server id 0xce 0x0f
    // is 78 + 15 * 128 = 1998, which reads as 999.
    const auto roles = decoded<protocol::LS2U_Roles>(
        {0x08, 0x00, 0x12, 0x0e, 0x08, 0x16, 0x12, 0x03, 0x41, 0x6e, 0x6e, 0x18, 0x3c, 0x20, 0xa0, 0x16, 0x28,
         0x04, 0x12, 0x0d, 0x08, 0x18, 0x12, 0x02, 0x42, 0x6f, 0x18, 0x02, 0x20, 0x00, 0x28, 0xce, 0x0f});
    ASSERT_EQ(roles.vroles_size(), 2);
    const auto& first = roles.vroles(0);
    EXPECT_EQ(first.nroledbid(), 11);
    EXPECT_EQ(first.strname(), "Ann");
    EXPECT_EQ(first.nlevel(), 30);
    EXPECT_EQ(first.nheadid(), 1424);
    EXPECT_EQ(first.nserverid(), 2);
    EXPECT_EQ(roles.vroles(1).strname(), "Bo");
    EXPECT_EQ(roles.vroles(1).nserverid(), 999);

    // An empty list has no bytes of its own: the result code alone is a complete answer.
    const auto empty = decoded<protocol::LS2U_Roles>({0x08, 0x00});
    EXPECT_EQ(empty.nret(), 0);
    EXPECT_EQ(empty.vroles_size(), 0);
}

TEST(LoginMessages, TheRegistrationTellsWhetherAPasswordCame) {
    // An absent password and an empty one both read as "", so only has_strpwd tells them apart.
    // The bytes 0x1a 0x00 are enough to count as present.
    const auto without =
        decoded<protocol::LS2U_Register>({0x08, 0x00, 0x12, 0x06, 0x67, 0x75, 0x65, 0x73, 0x74, 0x37});
    EXPECT_EQ(without.straccount(), "guest7");
    EXPECT_FALSE(without.has_strpwd());
    EXPECT_EQ(without.strpwd(), "");

    const auto withEmpty = decoded<protocol::LS2U_Register>(
        {0x08, 0x00, 0x12, 0x06, 0x67, 0x75, 0x65, 0x73, 0x74, 0x37, 0x1a, 0x00});
    EXPECT_TRUE(withEmpty.has_strpwd());
}

TEST(LoginMessages, TheSnapshotReadsEveryFieldAndIsWrittenBackTheSame) {
    const auto snapshot = decoded<protocol::Channel2U_Login>(kFullSnapshot);
    const auto& descriptor = *snapshot.GetDescriptor();
    const auto& reflection = *snapshot.GetReflection();
    // The numbers run from 1 to 51. A field added to the class fails here first, as a sign that
    // kFullSnapshot has to grow with it.
    ASSERT_EQ(descriptor.field_count(), 51);
    for (int i = 0; i < descriptor.field_count(); ++i) {
        const auto& field = *descriptor.field(i);
        const int n = field.number();
        const std::string where = field.name();
        switch (field.cpp_type()) {
        case google::protobuf::FieldDescriptor::CPPTYPE_INT32:
            // GetInt32 is for singular fields only and must not be called on a list; the two lists
            // are compared by name after the loop.
            if (field.is_repeated()) {
                continue;
            }
            // Field 1 is the exception to the pattern and holds 0. Otherwise field 10 holds 10
            // (0x14) and field 9 holds -9 (0x11).
            EXPECT_EQ(reflection.GetInt32(snapshot, &field), n == 1 ? 0 : (n % 2 == 0 ? n : -n)) << where;
            break;
        case google::protobuf::FieldDescriptor::CPPTYPE_UINT32:
            // Values above INT32_MAX show that these fields are read as unsigned plain varints.
            // Field 21 is 0x95 0x80 0x80 0x80 0x08, that is 21 + 8 * 2^28 = 2^31 + 21.
            EXPECT_EQ(reflection.GetUInt32(snapshot, &field), 0x80000000u + static_cast<std::uint32_t>(n))
                << where;
            break;
        // The texts do not follow the number pattern and are checked by name below.
        default:
            break;
        }
    }
    EXPECT_EQ(snapshot.strname(), "Rex");
    EXPECT_EQ(snapshot.strfaceurl(), "face");
    EXPECT_EQ(snapshot.strlocation(), "Mars");
    EXPECT_EQ(std::vector<int>(snapshot.vvipitems().begin(), snapshot.vvipitems().end()),
              (std::vector<int>{5001, -2}));
    EXPECT_EQ(std::vector<int>(snapshot.vpayeditems().begin(), snapshot.vpayeditems().end()),
              (std::vector<int>{1, 7}));
    // Holds only while fields are written in number order and lists unpacked, since kFullSnapshot
    // gives each list item its own tag.
    EXPECT_EQ(ProtoCodec::encode(snapshot), kFullSnapshot);
}

TEST(LoginMessages, TheSnapshotsListsReadPackedOrUnpackedAndMayBeAbsent) {
    const auto absent = decoded<protocol::Channel2U_Login>({0x08, 0x00});
    EXPECT_EQ(absent.vvipitems_size(), 0);
    EXPECT_EQ(absent.vpayeditems_size(), 0);

    // Field 35 under both wire types: 0x98 0x02 is 35 * 8 + 0, one tag per number, and 0x9a 0x02
    // is 35 * 8 + 2, a run with its length in bytes. Both give 1 and 7.
    const auto unpacked = decoded<protocol::Channel2U_Login>({0x98, 0x02, 0x02, 0x98, 0x02, 0x0e});
    const auto packed = decoded<protocol::Channel2U_Login>({0x9a, 0x02, 0x02, 0x02, 0x0e});
    EXPECT_EQ(std::vector<int>(packed.vvipitems().begin(), packed.vvipitems().end()),
              (std::vector<int>{1, 7}));
    EXPECT_EQ(std::vector<int>(unpacked.vvipitems().begin(), unpacked.vvipitems().end()),
              std::vector<int>(packed.vvipitems().begin(), packed.vvipitems().end()));
}

TEST(LoginMessages, ASingularFieldGivenTwiceMakesTheAnswerUnreadable) {
    struct Case {
        // A factory rather than a message, so that each case decodes into a new object of its own
        // class.
        std::function<std::unique_ptr<google::protobuf::Message>()> make;
        Bytes bytes;
        const char* error;
    };
    // Presence is what counts, not the value: strpwd comes first empty and then as "a" and is
    // still refused. For the role list the error names msgRole, the class of the record that holds
    // the repeat, not the answer around it.
    const std::vector<Case> cases{
        {[] { return std::make_unique<protocol::Channel2U_Login>(); },
         {0xa8, 0x02, 0x02, 0xa8, 0x02, 0x04},
         "Bad data format: Channel2U_Login.nheadid cannot be set twice."},
        {[] { return std::make_unique<protocol::LS2U_Login>(); },
         {0x08, 0x02, 0x08, 0x02},
         "Bad data format: LS2U_Login.bver cannot be set twice."},
        {[] { return std::make_unique<protocol::LS2U_Register>(); },
         {0x1a, 0x00, 0x1a, 0x01, 0x61},
         "Bad data format: LS2U_Register.strpwd cannot be set twice."},
        {[] { return std::make_unique<protocol::LS2U_Roles>(); },
         {0x12, 0x04, 0x08, 0x02, 0x08, 0x04},
         "Bad data format: msgRole.nroledbid cannot be set twice."},
        {[] { return std::make_unique<protocol::Channel2U_SetNameAndHead>(); },
         {0x08, 0x00, 0x08, 0x02},
         "Bad data format: Channel2U_SetNameAndHead.nret cannot be set twice."},
    };
    for (const auto& c : cases) {
        const auto message = c.make();
        EXPECT_EQ(ProtoCodec::decode(c.bytes, *message).error, c.error);
    }
}

TEST(LoginMessages, TheNamingAnswerReadsItsThreeFields) {
    // 0x80 0x16 is 22 * 128 = 2816, zigzag for 1408.
    const auto answer = decoded<protocol::Channel2U_SetNameAndHead>(
        {0x08, 0x00, 0x10, 0x80, 0x16, 0x1a, 0x03, 0x52, 0x65, 0x78});
    EXPECT_EQ(answer.nret(), 0);
    EXPECT_EQ(answer.nheadid(), 1408);
    EXPECT_EQ(answer.strname(), "Rex");
}
