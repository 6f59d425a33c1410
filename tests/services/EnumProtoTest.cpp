#include "services/EnumProto.h"
#include "services/ids/CommonIds.h"
#include "services/ids/FriendIds.h"
#include "services/ids/GuildWarMapIds.h"
#include "services/ids/LoginIds.h"
#include "services/ids/PlayerIds.h"
#include "support/ProtocolDescription.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <fstream>
#include <set>
#include <string>

namespace EnumProto = vexar::EnumProto;

TEST(EnumProto, HoldsEveryIdOnceInNumericOrder) {
    const auto entries = EnumProto::entries();
    ASSERT_EQ(entries.size(), 411u);
    std::set<std::string> names;
    std::set<std::string> values;
    unsigned long previous = 0;
    for (const auto& entry : entries) {
        names.insert(entry.name);
        values.insert(entry.value);
        const std::string value = entry.value;
        ASSERT_FALSE(value.empty());
        EXPECT_NE(value.front(), '0') << entry.name << ": no leading zero";
        const unsigned long id = std::stoul(value);
        EXPECT_EQ(std::to_string(id), value) << entry.name;
        EXPECT_LE(id, 0xffffu) << entry.name;
        EXPECT_GT(id, previous) << entry.name;
        previous = id;
    }
    EXPECT_EQ(names.size(), 411u);
    EXPECT_EQ(values.size(), 411u);
}

TEST(EnumProto, ConstantsCarryTheirIdsAsDecimalText) {
    struct Case {
        const char* constant;
        const char* value;
    };
    const Case cases[]{
        {EnumProto::U2LS_NMID_Login.name(), "4097"},
        {EnumProto::CHANEL2U_NMID_Login_ACK.name(), "4103"},
        {EnumProto::U2CHANEL_NMID_Ping.name(), "4104"},
        {EnumProto::CHANEL2U_NMID_MONEY.name(), "4183"},
        {EnumProto::CHANEL2U_NMID_SNS_Friend.name(), "4119"},
        {EnumProto::CHANEL2U_NMID_GuildWarUsertLog.name(), "4350"},
        {EnumProto::U2LS_NMID_ChooseRoleLogin.name(), "4612"},
        {EnumProto::S2U_NMID_FORCEDISCONNECT.name(), "20485"},
        {EnumProto::S2U_NMID_ServerTime.name(), "20486"},
    };
    for (const auto& c : cases) {
        EXPECT_STREQ(c.constant, c.value);
    }
    EXPECT_EQ(std::string("4103"), EnumProto::CHANEL2U_NMID_Login_ACK.name())
        << "an event named by the decimal id";
}

TEST(EnumProto, AgreesWithTheProtocolDescription) {
    const auto path = testsupport::protocolDescriptionPath();
    ASSERT_FALSE(path.empty()) << "messages.json not found; set VEXAR_PROTOCOL_JSON";
    std::ifstream in(path);
    const auto ids = nlohmann::json::parse(in)["ids"];
    ASSERT_EQ(ids.size(), EnumProto::entries().size());
    for (const auto& entry : EnumProto::entries()) {
        ASSERT_TRUE(ids.contains(entry.value)) << entry.name;
        EXPECT_EQ(ids[entry.value]["constant"].get<std::string>(), entry.name) << entry.value;
    }
}
