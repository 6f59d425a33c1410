/*
 * Builds the container in which the push tests run and plays the part of the socket service
 * towards it. The constructor fills the tables, adds configs and models, binds the three commands
 * to their message ids and then listens to the events those commands raise. receive() takes a
 * test's message through encoding and decoding before raising it under its id, and the command
 * runs on that event. What it raises is turned into short strings in m_events, which takeEvents()
 * hands over and empties. Tests and commands work on the same model objects, so a test can prepare
 * the player directly and read the outcome there.
 */
#include "PushTest.h"

#include "commands/init/RegProtosCMD.h"
#include "commands/service/cs/DayUpdateCMD.h"
#include "commands/service/cs/MoneyCommand.h"
#include "commands/service/cs/UserDataCMD.h"
#include "common/MessageVO.h"
#include "configs/AdvancePlanConfig.h"
#include "configs/BattleConfig.h"
#include "configs/CrispConfig.h"
#include "configs/EquipConfig.h"
#include "configs/ExAttrConfig.h"
#include "configs/GuildConfig.h"
#include "configs/GuildShopConfig.h"
#include "configs/AdvanceidConfig.h"
#include "configs/ItemConfig.h"
#include "configs/PayawardConfig.h"
#include "configs/PilotConfig.h"
#include "configs/PlayerExpConfig.h"
#include "configs/ShopConfig.h"
#include "configs/SkillConfig.h"
#include "configs/TitleConfig.h"
#include "configs/VexarConfig.h"
#include "configs/VexarExpConfig.h"
#include "configs/VipConfig.h"
#include "enums/EnumEventType.h"
#include "models/BattleModel.h"
#include "models/DailyBattleModel.h"
#include "models/EnglishTexts.h"
#include "models/FightModel.h"
#include "models/GuildModel.h"
#include "models/HonorShopModel.h"
#include "models/SelfModel.h"
#include "protocol/ProtoCodec.h"
#include "services/SocketService.h"
#include "services/ids/PlayerIds.h"

#include <google/protobuf/message.h>
#include <gtest/gtest.h>

namespace pushtest {
namespace {

using vexar::EnumEventType;

// Gives level n the end value n x 100, for example 1800 for level 18. The last of the 60 rows is
// the level at which the experience span has no upper end.
std::string levelRows() {
    std::string rows = "<levels>";
    for (int level = 1; level <= 60; ++level) {
        rows += "<userLv lv=\"" + std::to_string(level) + "\" exp=\"" + std::to_string(level * 100) + "\"/>";
    }
    return rows + "</levels>";
}

// Writes levels 0 to 5 with 2 to 7 daily battles. A level outside this range has no row, which the
// random day changes rely on.
std::string vipRows() {
    std::string rows = "<vips>";
    for (int level = 0; level <= 5; ++level) {
        rows += "<vip level=\"" + std::to_string(level) + "\" dailyBattleTimes=\"" +
                std::to_string(2 + level) + "\"/>";
    }
    return rows + "</vips>";
}

// Only events named here reach takeEvents(). An event missing from the list goes unnoticed, so a
// test cannot prove its absence.
const std::vector<std::string> kRecorded = {
    EnumEventType::UPDATE_MONEY.name(),    EnumEventType::SHOW_ALERT.name(),
    EnumEventType::UPDATE_SELFINFO.name(), EnumEventType::SHOW_VIEWUPGRADE.name(),
    EnumEventType::UPDATE_BATTLE.name(),   EnumEventType::UPDATE_VEXAR_LIST.name(),
    EnumEventType::UPDATE_COLLECT.name(),  EnumEventType::UPDATE_HONORSHOP.name(),
    EnumEventType::UPDATE_MARKET.name(),   EnumEventType::UPDATE_CHAT.name(),
    EnumEventType::UPDATE_DAY.name(),      EnumEventType::UPDATE_DAILYBATTLE.name(),
};

// Tries the payload types in turn: a message gives its text, an int32 its number, and anything
// else just the event's name. UPDATE_SELFINFO carries the player record, for example, and so
// appears as its bare name.
std::string describe(const platform::Event& event) {
    if (const auto* alert = event.dataAs<std::shared_ptr<vexar::MessageVO>>()) {
        return event.type + " " + (*alert)->message;
    }
    if (const auto* level = event.dataAs<std::int32_t>()) {
        return event.type + " " + std::to_string(*level);
    }
    return event.type;
}

} // namespace

PushTest::PushTest() {
    modeltest::loadEnglishTexts();
    table("userlvconf", levelRows());
    // Ids 1 and 2 are the only titles; tests use other ids, such as 77, for a title that cannot be
    // found.
    table("titleconf", R"(<titles><title id="1" buff="500"/><title id="2" buff="900"/></titles>)");
    table("vipconf", vipRows());
    table("vexarexpconf", R"(<vexarExps>
        <vexarExp lv="1" C="0"/><vexarExp lv="2" C="10"/><vexarExp lv="3" C="30"/>
        <vexarExp lv="4" C="60"/><vexarExp lv="5" C="100"/>
    </vexarExps>)");
    // One item has a daily limit and the other a total limit, the two cases a new day has to tell
    // apart.
    table("shopconf", R"(<shop><item id="1" dailyTime="2"/><item id="2" totalTime="5"/></shop>)");
    // The day change takes gifts 121 and 122 out of the awarded list, while 101 belongs to another
    // group and stays there.
    table("payawardconf", R"(<payaward>
        <daypay><award giftID="101"/></daypay>
        <dailyRedPacket><award giftID="121"/><award giftID="122"/></dailyRedPacket>
    </payaward>)");
    add<vexar::VipConfig>();
    add<vexar::ItemConfig>();
    add<vexar::SkillConfig>();
    add<vexar::AdvanceidConfig>();
    add<vexar::AdvancePlanConfig>();
    add<vexar::VexarConfig>();
    add<vexar::PlayerExpConfig>();
    add<vexar::TitleConfig>();
    add<vexar::VexarExpConfig>();
    add<vexar::PilotConfig>();
    add<vexar::ExAttrConfig>();
    add<vexar::EquipConfig>();
    add<vexar::CrispConfig>();
    add<vexar::BattleConfig>();
    shopConfig = add<vexar::ShopConfig>();
    add<vexar::PilotConfig>();
    payAwardConfig = add<vexar::PayawardConfig>();
    table("pilotconf", "<pilots/>");
    table("guildconf", R"(<root><level id="1" maxMember="20"/></root>)");
    table("guildshopconf", R"(<items>
        <item id="1" itemid="3001" dailyTime="5"/><item id="2" itemid="3001" totalTime="3"/>
    </items>)");
    add<vexar::PilotConfig>();
    add<vexar::GuildConfig>();
    add<vexar::GuildShopConfig>();
    using platform::BeanAddition;
    modeltest::PingModelBeans::addTo(container());
    modeltest::FightModelBeans::addTo(container());
    selfModel = add<vexar::SelfModel>();
    // This model is constructed with the fixture's timer manager, so it is made by hand and then
    // added as a bean. The fixture and the container share the one object.
    battleModel = std::make_shared<vexar::BattleModel>(timers);
    container().addBean(BeanAddition::of(battleModel));
    fightModel = add<vexar::FightModel>();
    honorShopModel = add<vexar::HonorShopModel>();
    dailyBattleModel = add<vexar::DailyBattleModel>();
    guildModel = add<vexar::GuildModel>();
    // This is the self model's own record, not a copy: what a test sets here is what the commands
    // find, and what they change is visible through this pointer.
    player = selfModel->playerVO;
    container().addBean(BeanAddition::command<vexar::MoneyCommand>(vexar::EnumProto::CHANEL2U_NMID_MONEY));
    container().addBean(BeanAddition::command<vexar::UserDataCMD>(vexar::EnumProto::CHANEL2U_NMID_UserData));
    container().addBean(
        BeanAddition::command<vexar::DayUpdateCMD>(vexar::EnumProto::CHANEL2U_NMID_DayUpdate));
    // The listeners write into m_events through this. Their connections are kept in m_listening,
    // which is declared after m_events and is therefore destroyed before it.
    for (const auto& name : kRecorded) {
        m_listening += container().dispatcher().addEventListener(
            name, [this](const platform::Event& event) { m_events.push_back(describe(event)); });
    }
}

// Looks the id up in the registry of incoming messages, so a push arrives as the type registered
// there and not as whatever the test passed in. A failed ASSERT here ends only this method:
// nothing is dispatched, but the calling test carries on.
void PushTest::receive(std::uint16_t id, const google::protobuf::Message* message) {
    const std::string name = std::to_string(id);
    const auto rows = vexar::RegProtosCMD::registrations();
    const auto row =
        std::find_if(rows.begin(), rows.end(), [&](const auto& entry) { return name == entry.id; });
    ASSERT_NE(row, rows.end()) << name << " is not registered";
    const vexar::SocketService::MessageType type = row->type;
    // A push such as 4264 has no body: it is raised by name alone, and passing a message for it is
    // an error in the test.
    if (!type.hasBody()) {
        ASSERT_EQ(message, nullptr) << name << " has no body";
        container().dispatcher().dispatch(name);
        return;
    }
    ASSERT_NE(message, nullptr) << name << " has a body";
    std::any decoded;
    // The round trip gives the command a freshly decoded object. It never sees the test's message,
    // and a type that does not match the registry shows up here or in the command's reading of the
    // payload.
    const auto result = type.read(vexar::ProtoCodec::encode(*message), decoded);
    ASSERT_TRUE(result.ok()) << result.error;
    container().dispatcher().dispatch(name, std::move(decoded));
}

std::vector<std::string> PushTest::takeEvents() {
    // Leaves an empty list behind, so two calls in one test each report only their own stretch of
    // events.
    return std::exchange(m_events, {});
}

} // namespace pushtest
