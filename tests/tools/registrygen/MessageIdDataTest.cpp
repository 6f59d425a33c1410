// The message ids as the generator reads them: a right catalogue and lists become one header of
// typed constants per subsystem and the table of every id, and a catalogue or list with a fault
// is refused with the file, the line where there is one, and the cause.
#include "registrygen/MessageIdData.h"

#include "registrygen/MessageIdSources.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <stdexcept>
#include <string>
#include <vector>

namespace vexar::registrygen {
namespace {

// The tests find exact pieces of this text and change them, so its spacing and the order of the
// fields matter as much as the values. Ids 4104 and 4264 have no class, which makes them messages
// without a body, and their entries end right after the socket.
const char* const CATALOGUE = R"({"about": "ids", "messages": {}, "ids": {
  "4097": {"constant": "U2LS_NMID_Login", "direction": "client to login server", "socket": 0, "class": "U2LS_Login"},
  "4100": {"constant": "LS2U_NMID_Login", "direction": "login server to client", "socket": 0, "class": "LS2U_Login"},
  "4104": {"constant": "U2CHANEL_NMID_Ping", "direction": "client to game server", "socket": 1},
  "4183": {"constant": "CHANEL2U_NMID_MONEY", "direction": "game server to client", "socket": 1, "class": "Channel2U_UserCoin"},
  "4264": {"constant": "CHANEL2U_NMID_DayUpdate", "direction": "game server to client", "socket": 1},
  "4268": {"constant": "U2CHANEL_NMID_GetGiftAward", "direction": "client to game server", "socket": 1, "class": "U2Channel_GetGift"},
  "4300": {"constant": "U2CHANEL_NMID_ManageGuild", "direction": "client to game server", "socket": 1, "class": "U2Channel_ManageGuild"}
}})";

// The defaults form a right input. A test makes its own Input, breaks one member and calls read(),
// so no change reaches another test.
struct Input {
    std::string catalogue = CATALOGUE;
    std::string login = "# Logging in\nU2LS_NMID_Login\nLS2U_NMID_Login\nU2CHANEL_NMID_Ping\n";
    // The first two rows are out of numeric order on purpose: 4264 stands before 4183. The other
    // two carry request data, once as a standard type with nothing to declare ("-") and once as a
    // struct that needs a forward declaration.
    std::string player = "CHANEL2U_NMID_DayUpdate\nCHANEL2U_NMID_MONEY\n"
                         "U2CHANEL_NMID_GetGiftAward std::int32_t -\n"
                         "U2CHANEL_NMID_ManageGuild std::shared_ptr<ManageGuildParam> struct\n";

    // Player is handed over before Login. The groups must still come out by name, and a constant
    // found in both lists is reported at its row in Login, as the list read second.
    MessageIdOutcome read() const {
        return readMessageIds({"messages.json", catalogue}, {{"ids/Player.txt", player}, {"ids/Login.txt", login}});
    }
};

// Changes the first occurrence only. A piece that is not found fails the test, since the unchanged
// text would otherwise be read as a right one. It has to be EXPECT_NE here: the ASSERT macros
// return without a value and do not compile in a function that returns a string.
std::string replaced(std::string text, const std::string& from, const std::string& to) {
    const auto at = text.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    return at == std::string::npos ? text : text.replace(at, from.size(), to);
}

TEST(MessageIdData, RightCatalogueAndListsAreReadIntoGroupsByName) {
    const auto outcome = Input().read();
    // The streamed text is evaluated only when the assertion fails, so front() is not called on an
    // empty list of faults.
    ASSERT_TRUE(outcome.faults.empty()) << outcome.faults.front();
    // An ASSERT, because the lines below index into the groups.
    ASSERT_EQ(outcome.groups.size(), 2u);
    EXPECT_EQ(outcome.groups[0].name, "Login");
    const auto& player = outcome.groups[1];
    ASSERT_EQ(player.ids.size(), 4u);
    // The ids become 4183, 4264, 4268 and 4300, so MONEY moves from second place to first and
    // index 3 is ManageGuild.
    EXPECT_EQ(player.ids[0].constant, "CHANEL2U_NMID_MONEY") << "in numeric order, not as listed";
    EXPECT_TRUE(player.ids[0].incoming);
    EXPECT_EQ(player.ids[0].bodyClass, "Channel2U_UserCoin");
    EXPECT_EQ(player.ids[1].bodyClass, "") << "a message without a body";
    const auto& manage = player.ids[3];
    EXPECT_EQ(manage.number, 4300);
    // The row's type is kept whole for the generated code, while declared holds only the name
    // inside the shared_ptr, the one that needs a declaration.
    EXPECT_EQ(manage.data, "std::shared_ptr<ManageGuildParam>");
    EXPECT_EQ(manage.declaration, DataDeclaration::Struct);
    EXPECT_EQ(manage.declared, "ManageGuildParam");
    // Login holds 4097, 4100 and 4104 in that order. The first goes to the login server and the
    // third, though in the same list, to the game server, so the server follows from the catalogue
    // and not from the group.
    EXPECT_TRUE(outcome.groups[0].ids[0].toLoginServer);
    EXPECT_FALSE(outcome.groups[0].ids[2].toLoginServer);
}

// Each case makes one change in the right catalogue and leaves both lists alone, so the named
// cause can come only from that change.
TEST(MessageIdData, FaultyCatalogueIsRefusedWithTheCause) {
    struct Case {
        const char* what;
        std::string from;
        std::string to;
        const char* fault;
    };
    // Where a piece ends in "socket": 1} the closing brace picks the entry: the entries with a
    // class go on with a comma there, so the first match is 4104 for the client's direction and
    // 4264 for the server's. The id 70000 is refused because 16 bits end at 65535.
    const Case cases[]{
        {"duplicate id", R"("4104": {"constant": "U2CHANEL_NMID_Ping")",
         R"("4097": {"constant": "U2CHANEL_NMID_Ping")", "messages.json: id 4097 is given twice"},
        {"duplicate name", R"("constant": "CHANEL2U_NMID_DayUpdate")", R"("constant": "CHANEL2U_NMID_MONEY")",
         "messages.json: ids 4183 and 4264 are both named CHANEL2U_NMID_MONEY"},
        {"missing constant", R"("constant": "U2CHANEL_NMID_Ping", )", "", "messages.json: id 4104 has no constant"},
        {"missing direction", R"("direction": "game server to client", "socket": 1})", R"("socket": 1})",
         "messages.json: id 4264 has no direction"},
        {"missing socket", R"("direction": "client to game server", "socket": 1})",
         R"("direction": "client to game server"})", "messages.json: id 4104 has no socket"},
        {"leading zero", R"("4104")", R"("04104")", "messages.json: id \"04104\" is no decimal number"},
        {"past 16 bits", R"("4104")", R"("70000")", "messages.json: id \"70000\" is no decimal number"},
        {"unknown direction", "client to game server\", \"socket\": 1}", "server to server\", \"socket\": 1}",
         "messages.json: id 4104 goes \"server to server\""},
        {"not JSON", "\"ids\": {", "\"ids\" {", "messages.json: not readable JSON"},
    };
    for (const auto& c : cases) {
        Input input;
        input.catalogue = replaced(input.catalogue, c.from, c.to);
        const auto outcome = input.read();
        ASSERT_FALSE(outcome.faults.empty()) << c.what;
        // Looks through all the faults, since one change can cause several: once 4264 is renamed,
        // the player list still names CHANEL2U_NMID_DayUpdate, which the catalogue no longer has.
        // Comparing only the start leaves the rest of the message free, such as the details of a
        // JSON error.
        EXPECT_TRUE(std::ranges::any_of(outcome.faults, [&](const auto& f) { return f.starts_with(c.fault); }))
            << c.what << ": " << outcome.faults.front();
    }
}

// The start-up lists' generator checks its bindings against the same reading of the catalogue.
TEST(MessageIdData, TheRegistriesReadTheCatalogueAsTheIdsDo) {
    // The result is keyed by the constant, not by the number, and needs no lists.
    const auto ids = readCatalogue(CATALOGUE);
    ASSERT_EQ(ids.size(), 7u);
    const auto& login = ids.at("LS2U_NMID_Login");
    EXPECT_EQ(login.number, 4100);
    EXPECT_TRUE(login.incoming);
    EXPECT_EQ(login.bodyClass, "LS2U_Login");
    EXPECT_FALSE(ids.at("U2CHANEL_NMID_Ping").incoming);
    EXPECT_EQ(ids.at("U2CHANEL_NMID_Ping").bodyClass, "");

    // The same change as the "duplicate name" case above, so both ways of reading are held to one
    // wording.
    const std::string twice = replaced(CATALOGUE, R"("constant": "CHANEL2U_NMID_DayUpdate")",
                                       R"("constant": "CHANEL2U_NMID_MONEY")");
    // readCatalogue throws where readMessageIds returns its faults. Without ADD_FAILURE the test
    // would pass when nothing is thrown.
    try {
        readCatalogue(twice);
        ADD_FAILURE() << "a catalogue with a name twice was read";
    } catch (const std::runtime_error& error) {
        EXPECT_STREQ(error.what(), "messages.json: ids 4183 and 4264 are both named CHANEL2U_NMID_MONEY");
    }
}

TEST(MessageIdData, FaultyListIsRefusedWithItsLine) {
    struct Case {
        const char* what;
        std::string login;
        const char* fault;
    };
    // Lines count from 1. An id that is in no list has no line to point at, so that fault names
    // the catalogue instead.
    const Case cases[]{
        {"unknown constant", "U2LS_NMID_Login\nU2CHANEL_NMID_Ping\nU2LS_NMID_Logout\n",
         "ids/Login.txt:3: U2LS_NMID_Logout is no id of the catalogue"},
        {"listed twice", "U2LS_NMID_Login\nU2CHANEL_NMID_Ping\nCHANEL2U_NMID_MONEY\n",
         "ids/Login.txt:3: CHANEL2U_NMID_MONEY is listed already at ids/Player.txt:2"},
        {"not listed", "U2LS_NMID_Login\nLS2U_NMID_Login\n", "messages.json: id 4104 (U2CHANEL_NMID_Ping) is in no list"},
        {"data of a received message", "U2LS_NMID_Login\nU2CHANEL_NMID_Ping\nLS2U_NMID_Login std::int32_t -\n",
         "ids/Login.txt:3: LS2U_NMID_Login is a message the client receives"},
        {"data without declaration", "U2LS_NMID_Login\nU2CHANEL_NMID_Ping std::int32_t\n",
         "ids/Login.txt:2: a row is CONSTANT, or CONSTANT DATA DECLARATION"},
        {"unknown declaration", "U2LS_NMID_Login\nU2CHANEL_NMID_Ping LoginVO union\n",
         "ids/Login.txt:2: declare LoginVO as struct, class"},
        {"nothing to declare", "U2LS_NMID_Login\nU2CHANEL_NMID_Ping std::string struct\n",
         "ids/Login.txt:2: std::string names no one type of the client"},
        {"unknown standard name", "U2LS_NMID_Login\nU2CHANEL_NMID_Ping std::deque<int> -\n",
         "ids/Login.txt:2: std::deque<int> uses std::deque"},
    };
    for (const auto& c : cases) {
        Input input;
        input.login = c.login;
        const auto outcome = input.read();
        ASSERT_FALSE(outcome.faults.empty()) << c.what;
        // Several cases also leave LS2U_NMID_Login out of every list, which is a fault of its own,
        // so the expected one need not be the first or the only one.
        EXPECT_TRUE(std::ranges::any_of(outcome.faults, [&](const auto& f) { return f.starts_with(c.fault); }))
            << c.what << ": " << outcome.faults.front();
    }
}

// The file name becomes the group and then the header, as Login.txt becomes LoginIds.h. A list
// called All would claim AllIds.h, the header that includes every group, and a name with a space
// is refused as well.
TEST(MessageIdData, ListIsNamedByAGroupOtherThanTheHeaderOverAll) {
    for (const auto& [name, fault] : {std::pair{"ids/All.txt", "ids/All.txt: AllIds.h is the header over every group"},
                                      std::pair{"ids/Guild War.txt", "ids/Guild War.txt: a list is named by its group"}}) {
        const auto outcome = readMessageIds({"messages.json", CATALOGUE},
                                            {{name, Input().login}, {"ids/Player.txt", Input().player}});
        EXPECT_TRUE(std::ranges::any_of(outcome.faults, [&](const auto& f) { return f.starts_with(fault); }))
            << name;
    }
}

// Generates from the right input once, on the first call, and hands out references that stay valid
// for the whole run because both statics outlive the tests. An unknown name fails the test and
// gives an empty text, so the caller's own checks still run without reading past the end of the
// map.
const std::string& generated(const std::string& name) {
    static const auto sources = generateMessageIdSources(Input().read().groups);
    static const std::string none;
    const auto found = sources.find(name);
    EXPECT_NE(found, sources.end()) << name;
    return found == sources.end() ? none : found->second;
}

TEST(MessageIdSources, EachGroupHeaderDeclaresItsOwnIdsTyped) {
    const auto& player = generated("ids/PlayerIds.h");
    // Received messages become MessageId with their body, or NoBody. Requests become RequestId
    // with the body, the data type and the server. The two standard headers follow from the data
    // types: std::int32_t brings <cstdint> and std::shared_ptr brings <memory>.
    for (const char* line : {
             "inline constexpr MessageId<protocol::Channel2U_UserCoin> CHANEL2U_NMID_MONEY{\"4183\"};",
             "inline constexpr MessageId<NoBody> CHANEL2U_NMID_DayUpdate{\"4264\"};",
             "inline constexpr RequestId<protocol::U2Channel_GetGift, std::int32_t> "
             "U2CHANEL_NMID_GetGiftAward{\"4268\", Server::Game};",
             "class Channel2U_UserCoin;",
             "struct ManageGuildParam;",
             "#include <cstdint>",
             "#include <memory>",
         }) {
        EXPECT_NE(player.find(line), std::string::npos) << line << "\n" << player;
    }
    EXPECT_EQ(player.find("U2CHANEL_NMID_Ping"), std::string::npos) << "another group's id";
    const auto& login = generated("ids/LoginIds.h");
    // This row has no data columns, so RequestId takes the body alone, without a second type.
    EXPECT_NE(login.find("RequestId<protocol::U2LS_Login> U2LS_NMID_Login{\"4097\", Server::Login};"),
              std::string::npos)
        << login;
    EXPECT_EQ(login.find("#include <"), std::string::npos) << "no standard header without a standard name";
}

TEST(MessageIdSources, DataDeclaredByItsHeaderIsIncluded) {
    Input input;
    // The third column may also be a header. The type is then included from there instead of being
    // declared ahead, and since 4104 has no class its request is typed NoBody.
    input.login = "U2LS_NMID_Login\nLS2U_NMID_Login\nU2CHANEL_NMID_Ping ClimbFloorReqVO common/ClimbFloorReqVO.h\n";
    const auto sources = generateMessageIdSources(input.read().groups);
    const auto& login = sources.at("ids/LoginIds.h");
    EXPECT_NE(login.find("#include \"common/ClimbFloorReqVO.h\""), std::string::npos) << login;
    EXPECT_NE(login.find("RequestId<NoBody, ClimbFloorReqVO> U2CHANEL_NMID_Ping"), std::string::npos) << login;
}

TEST(MessageIdSources, TableListsEveryIdInNumericOrderOverAllGroups) {
    const auto& all = generated("ids/AllIds.h");
    EXPECT_NE(all.find("#include \"services/ids/LoginIds.h\""), std::string::npos);
    EXPECT_NE(all.find("#include \"services/ids/PlayerIds.h\""), std::string::npos);
    const auto& table = generated("EnumProto.cpp");
    EXPECT_NE(table.find("#include \"services/ids/AllIds.h\""), std::string::npos);
    // Three ids of Login and four of Player make the seven entries.
    EXPECT_NE(table.find("std::array<Entry, 7>"), std::string::npos) << table;
    // Collects where each entry starts in the table, with the constants named in the order of
    // their numbers, 4097 to 4300. Rising positions then mean that the table is in numeric order.
    std::vector<std::size_t> at;
    for (const char* constant : {"U2LS_NMID_Login", "LS2U_NMID_Login", "U2CHANEL_NMID_Ping", "CHANEL2U_NMID_MONEY",
                                 "CHANEL2U_NMID_DayUpdate", "U2CHANEL_NMID_GetGiftAward",
                                 "U2CHANEL_NMID_ManageGuild"}) {
        at.push_back(table.find("{\"" + std::string(constant) + "\", " + constant + ".name()}"));
        // A missing entry has to stop the test here: npos is the largest value of its type, so
        // with the last constant missing the positions would still look sorted.
        ASSERT_NE(at.back(), std::string::npos) << constant;
    }
    EXPECT_TRUE(std::ranges::is_sorted(at)) << table;
}

} // namespace
} // namespace vexar::registrygen
