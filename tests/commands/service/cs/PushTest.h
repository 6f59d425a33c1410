// The fixture of the push tests: a container with the tables, models and command bindings of the
// money, player-data and day-change pushes, filled from small readable tables. A push is
// received as the socket service hands it on: encoded, decoded into the class the incoming
// registry names for its id, and raised under the id. Every update event is recorded in order.
#pragma once

#include "configs/TableTest.h"
#include "models/FightModelBeans.h"
#include "models/PingModelBeans.h"
#include "platform/signal/Connection.h"
#include "tqfw/util/TimerManager.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace google::protobuf {
class Message;
}

namespace vexar {
class BattleModel;
class DailyBattleModel;
class FightModel;
class GuildModel;
class HonorShopModel;
class PayawardConfig;
class PlayerVO;
class SelfModel;
class ShopConfig;
} // namespace vexar

namespace pushtest {

class PushTest : public configtest::TableTest {
protected:
    // Player levels end at 100 x level up to level 59; titles 1 (buff 500) and 2; VIP levels 0 to
    // 5 with 2 + level daily battles; mech levels 1 to 5 of quality 1 at 0, 10, 30, 60, 100.
    PushTest();

    // The push with that id, carrying the message (none for a push without a body).
    void receive(std::uint16_t id, const google::protobuf::Message* message = nullptr);

    // The events raised since the last call, in order: the event's name, and for an alert its
    // text ("SHOW_ALERT Diamond+50") and for the level-up window the old level.
    std::vector<std::string> takeEvents();

    vexar::TimerManager timers;
    std::shared_ptr<vexar::SelfModel> selfModel;
    std::shared_ptr<vexar::FightModel> fightModel;
    std::shared_ptr<vexar::BattleModel> battleModel;
    std::shared_ptr<vexar::HonorShopModel> honorShopModel;
    std::shared_ptr<vexar::DailyBattleModel> dailyBattleModel;
    std::shared_ptr<vexar::GuildModel> guildModel;
    std::shared_ptr<vexar::ShopConfig> shopConfig;
    std::shared_ptr<vexar::PayawardConfig> payAwardConfig;
    std::shared_ptr<vexar::PlayerVO> player;

private:
    std::vector<std::string> m_events;
    platform::ConnectionBag m_listening;
};

} // namespace pushtest
