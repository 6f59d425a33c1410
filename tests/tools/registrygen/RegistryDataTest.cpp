// The start-up lists as the generator reads them: right lists become the registry code of the
// rows built so far, and a list with a fault is refused with the fault's file, line and cause.
#include "registrygen/RegistryData.h"

#include "registrygen/RegistrySources.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <map>
#include <string>
#include <vector>

namespace vexar::registrygen {
namespace {

// Files by the path the lists write, kept in memory so that the tests need no disk. The shapes
// differ on purpose: ItemConfig is declared ahead before it is defined, VipConfig is final and has
// no base, and MoneyCommand's bases run over two lines.
const std::map<std::string, std::string>& sourceTree() {
    static const std::map<std::string, std::string> files = {
        {"configs/ItemConfig.h", "class ItemConfig;\nclass ItemConfig : public platform::Bean {\n};"},
        {"configs/VipConfig.h", "class VipConfig final {\n};"},
        {"models/PingModel.h", "class PingModel : public platform::Bean {\n};"},
        {"commands/init/ModelMakers.h", "std::shared_ptr<PingModel> makePingModel();"},
        {"mediators/login/LoginWndMediator.h", "class LoginWndMediator : public platform::Bean {\n};"},
        {"commands/common/QuitGameCMD.h", "class QuitGameCMD : public platform::TypedCommand<bool> {\n};"},
        {"commands/service/cs/MoneyCommand.h",
         "class MoneyCommand : public MessageCommand<protocol::Channel2U_UserCoin>,\n"
         "                     public std::enable_shared_from_this<MoneyCommand> {\n};"},
        {"commands/service/cs/DayUpdateCMD.h", "class DayUpdateCMD : public MessageCommand<NoBody> {\n};"},
        {"protocol/player.proto", "message Channel2U_UserCoin {\n}\nmessage Channel2U_UserData {\n}\n"},
    };
    return files;
}

// What the lists are checked against. Each id has its number, whether the client receives it, and
// its body class, which is empty for a message without a body. Ping is the one id here that the
// client sends.
ClientFacts facts() {
    ClientFacts known;
    known.messageIds = {
        {"U2CHANEL_NMID_Ping", {4104, false, ""}},
        {"CHANEL2U_NMID_MONEY", {4183, true, "Channel2U_UserCoin"}},
        {"CHANEL2U_NMID_UserData", {4263, true, "Channel2U_UserData"}},
        {"CHANEL2U_NMID_DayUpdate", {4264, true, ""}},
        {"CHANEL2U_NMID_AddGuildWarRank", {4360, true, ""}},
    };
    known.localEvents = {"QUIT_GAME", "SHOW_ALERT"};
    // An empty result means that there is no such file, and this is how a header that does not
    // exist becomes a fault. The lambda captures nothing and sourceTree() is static, so it can be
    // called long after facts() has returned.
    known.sourceFile = [](const std::string& path) -> std::optional<std::string> {
        const auto found = sourceTree().find(path);
        return found == sourceTree().end() ? std::nullopt : std::optional(found->second);
    };
    return known;
}

// Four right lists that use both kinds of row, built and not yet built. A "-" in place of the
// header marks a class that is not built.
struct Lists {
    std::string tables = "# The tables\nItemConfig configs/ItemConfig.h\nVipConfig -\n";
    // A built model may name the function that makes it and that function's header, which gives
    // four columns. One that is not built ends after the "-".
    std::string models =
        "PingModel models/PingModel.h makePingModel commands/init/ModelMakers.h\nMailModel -\n";
    // The fourth column is the view group of the window, which a built mediator must give.
    std::string mediators =
        "LoginWndMediator LoginWnd mediators/login/LoginWndMediator.h uis\nCityWndMediator CityWnd -\n";
    // A client event needs three columns. A message the servers send also says what it carries: a
    // body class with its header, "none" for no body, or "unregistered" for a message that is
    // never decoded.
    std::string bindings = "QUIT_GAME QuitGameCMD commands/common/QuitGameCMD.h\n"
                           "SHOW_ALERT ShowAlertCMD -\n"
                           "\n# Game data\n"
                           "CHANEL2U_NMID_DayUpdate DayUpdateCMD commands/service/cs/DayUpdateCMD.h none\n"
                           "CHANEL2U_NMID_MONEY MoneyCommand commands/service/cs/MoneyCommand.h "
                           "Channel2U_UserCoin protocol/player.pb.h\n"
                           "CHANEL2U_NMID_UserData UserDataCMD - Channel2U_UserData -\n"
                           "CHANEL2U_NMID_AddGuildWarRank AddGuildWarRankCMD - unregistered\n";

    ReadOutcome read() const {
        return readLists({"tables.txt", tables}, {"models.txt", models}, {"mediators.txt", mediators},
                         {"bindings.txt", bindings}, facts());
    }
};

TEST(RegistryData, RightListsAreReadWithoutFault) {
    const auto outcome = Lists().read();
    EXPECT_TRUE(outcome.faults.empty()) << outcome.faults.front();
    ASSERT_EQ(outcome.lists.tables.size(), 2u);
    EXPECT_EQ(outcome.lists.tables[0].line, 2) << "lines count comments too";
    // VipConfig counts as not built although its header is in the source tree: the "-" in the row
    // decides, not the file.
    EXPECT_FALSE(outcome.lists.tables[1].built());
    ASSERT_EQ(outcome.lists.bindings.size(), 6u);
    // The blank line and the comment give no rows, so index 3 is the fourth binding,
    // CHANEL2U_NMID_MONEY.
    const auto& money = outcome.lists.bindings[3];
    // The number is not in the list. It is looked up in the known message ids by the event's name.
    EXPECT_EQ(money.number, 4183);
    EXPECT_TRUE(money.bound());
    EXPECT_TRUE(money.registered());
    EXPECT_FALSE(outcome.lists.bindings[4].registered()) << "its class is not built yet";
    EXPECT_FALSE(outcome.lists.bindings[5].registered()) << "never decoded";
}

// Goes the whole way from the lists to the generated sources and looks for the exact lines, since
// these must compile against the client's own types.
TEST(RegistryData, TheCodeHoldsTheBuiltRowsInTheirOrderThroughTheirTypedKeys) {
    Lists lists;
    // Registrations come out in numeric order, whatever the order of the bindings.
    lists.bindings = "CHANEL2U_NMID_MONEY MoneyCommand commands/service/cs/MoneyCommand.h "
                     "Channel2U_UserCoin protocol/player.pb.h\n"
                     "CHANEL2U_NMID_DayUpdate DayUpdateCMD commands/service/cs/DayUpdateCMD.h none\n"
                     "QUIT_GAME QuitGameCMD commands/common/QuitGameCMD.h\n"
                     "SHOW_ALERT ShowAlertCMD -\n"
                     "CHANEL2U_NMID_AddGuildWarRank AddGuildWarRankCMD - unregistered\n";
    const auto outcome = lists.read();
    ASSERT_TRUE(outcome.faults.empty()) << outcome.faults.front();
    const auto sources = generateSources(outcome.lists);

    // The binding rows keep the order of the list, here MONEY, DayUpdate, QUIT_GAME. Message ids
    // are written as EnumProto constants and client events as EnumEventType constants.
    const std::string& bindings = sources.at("RegControllersBindings.cpp");
    const auto money =
        bindings.find("platform::CommandBinding::of<MoneyCommand>(EnumProto::CHANEL2U_NMID_MONEY),");
    const auto day =
        bindings.find("platform::CommandBinding::of<DayUpdateCMD>(EnumProto::CHANEL2U_NMID_DayUpdate),");
    const auto quit = bindings.find("platform::CommandBinding::of<QuitGameCMD>(EnumEventType::QUIT_GAME),");
    ASSERT_NE(money, std::string::npos);
    EXPECT_LT(money, day);
    EXPECT_LT(day, quit);
    // A row that is not built must leave no trace at all, since code that names its class would
    // need a header that the row does not give.
    EXPECT_EQ(bindings.find("ShowAlertCMD"), std::string::npos) << "not built";
    EXPECT_EQ(bindings.find("AddGuildWarRankCMD"), std::string::npos) << "not built";
    EXPECT_NE(bindings.find("#include \"commands/service/cs/MoneyCommand.h\""), std::string::npos);

    // Registrations cover messages only, so the client events of the same list have no part in
    // them.
    const std::string& registrations = sources.at("RegProtosRegistrations.cpp");
    const auto coins = registrations.find("Registration::of(EnumProto::CHANEL2U_NMID_MONEY)");
    const auto reset = registrations.find("Registration::of(EnumProto::CHANEL2U_NMID_DayUpdate)");
    ASSERT_NE(coins, std::string::npos);
    EXPECT_LT(coins, reset) << "4183 before 4264";
    // The search leaves off the CMD ending, so it would find the message's constant as well as its
    // command.
    EXPECT_EQ(registrations.find("AddGuildWarRank"), std::string::npos);
    EXPECT_NE(registrations.find("#include \"protocol/player.pb.h\""), std::string::npos);

    const std::string& models = sources.at("RegModelsRows.cpp");
    // A model with a maker is written with madeBy and the function's name, and the maker's header
    // is included for it. A table without a maker, such as ItemConfig below, is written with of.
    EXPECT_NE(models.find("BeanRow::madeBy<PingModel>(makePingModel),"), std::string::npos);
    EXPECT_NE(models.find("#include \"commands/init/ModelMakers.h\""), std::string::npos);
    EXPECT_EQ(models.find("MailModel"), std::string::npos);
    EXPECT_NE(sources.at("RegConfigsRows.cpp").find("BeanRow::of<ItemConfig>(),"), std::string::npos);
    const std::string& mediators = sources.at("RegMediatorsRows.cpp");
    EXPECT_NE(mediators.find("BeanRow::of<LoginWndMediator>(),"), std::string::npos);
    // The generated code compares the mediator's own window type with the window named in the
    // list, so the compiler can tell when the two differ.
    EXPECT_NE(mediators.find("std::is_same_v<LoginWndMediator::WindowClass, LoginWnd>"), std::string::npos);
    // The view group from the fourth column is handed on as text, together with the window's
    // class.
    EXPECT_NE(mediators.find("groups.registerView<LoginWnd>(\"uis\");"), std::string::npos);
    // CityWnd is also the start of CityWndMediator, so one search rules out both names.
    EXPECT_EQ(mediators.find("CityWnd"), std::string::npos);
}

// One broken list: the member pointer says which of the four texts is replaced, and the other
// three stay right. The fault is the start of the expected message.
struct BadList {
    const char* what;
    std::string Lists::*list;
    std::string text;
    std::string fault;
};

TEST(RegistryData, AListWithAFaultIsRefusedWithItsLineAndCause) {
    const BadList cases[] = {
        {"a header that is not there", &Lists::tables, "ItemConfig configs/NoConfig.h\n",
         "tables.txt:1: the header configs/NoConfig.h of ItemConfig does not exist"},
        {"a header of another class", &Lists::tables, "VipConfig configs/ItemConfig.h\n",
         "tables.txt:1: configs/ItemConfig.h defines no class VipConfig"},
        {"a table twice", &Lists::tables, "ItemConfig -\n# again\nItemConfig configs/ItemConfig.h\n",
         "tables.txt:3: ItemConfig is listed twice (first on line 1)"},
        {"a row of the wrong shape", &Lists::tables, "ItemConfig\n",
         "tables.txt:1: a row is CLASS HEADER, not 1 columns"},
        {"a maker without its header", &Lists::models,
         "PingModel models/PingModel.h makePingModel models/None.h\n",
         "models.txt:1: the header models/None.h of makePingModel does not exist"},
        {"a window served twice", &Lists::mediators,
         "LoginWndMediator LoginWnd -\nOtherMediator LoginWnd -\n",
         "mediators.txt:2: LoginWnd is served twice (first on line 1)"},
        {"a built mediator without its view group", &Lists::mediators,
         "LoginWndMediator LoginWnd mediators/login/LoginWndMediator.h\n",
         "mediators.txt:1: LoginWndMediator is built, so its row names the view group of LoginWnd"},
        {"a view group that is none", &Lists::mediators,
         "LoginWndMediator LoginWnd mediators/login/LoginWndMediator.h ui.login\n",
         "mediators.txt:1: ui.login is no view group (uis, views or one of their packages)"},
        {"an event bound twice", &Lists::bindings, "QUIT_GAME QuitGameCMD -\nQUIT_GAME OtherCMD -\n",
         "bindings.txt:2: QUIT_GAME is bound twice (first on line 1)"},
        {"an event the client does not have", &Lists::bindings, "SHOW_GILD ShowGuildCMD -\n",
         "bindings.txt:1: there is no event SHOW_GILD"},
        {"a binding whose class is not the id's", &Lists::bindings,
         "CHANEL2U_NMID_MONEY MoneyCommand commands/service/cs/MoneyCommand.h Channel2U_UserData "
         "protocol/player.pb.h\n",
         "bindings.txt:1: CHANEL2U_NMID_MONEY carries Channel2U_UserCoin, not Channel2U_UserData"},
        {"a body for a message without one", &Lists::bindings,
         "CHANEL2U_NMID_DayUpdate DayUpdateCMD - Channel2U_UserData -\n",
         "bindings.txt:1: CHANEL2U_NMID_DayUpdate carries none, not Channel2U_UserData"},
        {"a received message without its body", &Lists::bindings, "CHANEL2U_NMID_MONEY MoneyCommand -\n",
         "bindings.txt:1: CHANEL2U_NMID_MONEY is a message the servers send"},
        {"a body for a message the client sends", &Lists::bindings, "U2CHANEL_NMID_Ping PingCMD - none\n",
         "bindings.txt:1: U2CHANEL_NMID_Ping is no message the servers send, so it has no body"},
        {"a message header without its .proto", &Lists::bindings,
         "CHANEL2U_NMID_MONEY MoneyCommand - Channel2U_UserCoin protocol/guild.pb.h\n",
         "bindings.txt:1: the header protocol/guild.pb.h of Channel2U_UserCoin has no protocol/guild.proto"},
        {"a row without a command for a message never decoded", &Lists::bindings,
         "CHANEL2U_NMID_AddGuildWarRank - - unregistered\n", "bindings.txt:1: a row without a command"},
    };
    for (const auto& bad : cases) {
        SCOPED_TRACE(bad.what);
        Lists lists;
        // Replaces the whole list, so the line numbers in the expected faults count from the start
        // of this short text.
        lists.*bad.list = bad.text;
        const auto faults = lists.read().faults;
        // Exactly one fault is wanted: a bad row must not bring others after it. The message also
        // has to work with no fault at all, when back() must not be called.
        ASSERT_EQ(faults.size(), 1u) << (faults.empty() ? std::string("no fault") : faults.back());
        EXPECT_EQ(faults[0].substr(0, bad.fault.size()), bad.fault);
    }
}

// Reading goes on after a fault, within a list and from one list to the next, so a single run
// shows everything there is to correct.
TEST(RegistryData, EveryFaultOfTheListsIsReported) {
    Lists lists;
    lists.tables = "ItemConfig configs/NoConfig.h\nItemConfig -\n";
    lists.bindings = "SHOW_GILD ShowGuildCMD -\n";
    const auto faults = lists.read().faults;
    EXPECT_EQ(faults.size(), 3u);
}

// The second key has a template argument inside another, so the name has to be found after ">>".
// The last line has angle brackets too but declares a function and gives no name. The result is a
// set, so it is compared in alphabetical order and not in the header's.
TEST(RegistryData, TheEventNamesAreTheConstantsOfTheHeader) {
    const auto names =
        readEventNames("    static constexpr Key<NoData> SHOW_ZONE{\"SHOW_ZONE\"};\n"
                       "    static constexpr Key<std::shared_ptr<MessageVO>> SHOW_ALERT{\"SHOW_ALERT\"};\n"
                       "    static const std::array<const char*, 262>& all();\n");
    EXPECT_EQ(names, (std::set<std::string>{"SHOW_ALERT", "SHOW_ZONE"}));
}

} // namespace
} // namespace vexar::registrygen
