// The message ids of the protocol with the login and game servers, as constants of namespace
// EnumProto. Each is typed by the class of its body (services/MessageId.h) and named by its id as
// decimal text, which is also the name of the event that carries the message: answer commands are
// bound to an incoming id and get its decoded message, the socket service sends an outgoing id
// with a message of its class, and a request event is raised under its id with the request's data.
// The build generates the ids of each subsystem into their own header, "services/ids/<Group>Ids.h",
// from src/protocol/messages.json and the list of the group in src/services/ids/, so that a file
// includes only the ids it uses. entries() lists every id, for the checks and tools that need them all.
#pragma once

#include "services/ids/ActivityIds.h"
#include "services/ids/ArenaIds.h"
#include "services/ids/BattleIds.h"
#include "services/ids/BossWarIds.h"
#include "services/ids/ChamberIds.h"
#include "services/ids/ChatIds.h"
#include "services/ids/CommonIds.h"
#include "services/ids/DailyBattleIds.h"
#include "services/ids/EggIds.h"
#include "services/ids/EquipIds.h"
#include "services/ids/EvolutionIds.h"
#include "services/ids/FightIds.h"
#include "services/ids/FloorBattleIds.h"
#include "services/ids/FormationIds.h"
#include "services/ids/FriendIds.h"
#include "services/ids/GiftIds.h"
#include "services/ids/GuideIds.h"
#include "services/ids/GuildIds.h"
#include "services/ids/GuildWarIds.h"
#include "services/ids/GuildWarMapIds.h"
#include "services/ids/GuildWarRoomIds.h"
#include "services/ids/HonorShopIds.h"
#include "services/ids/ItemIds.h"
#include "services/ids/LoginIds.h"
#include "services/ids/LotteryIds.h"
#include "services/ids/MarketIds.h"
#include "services/ids/MechGrowthIds.h"
#include "services/ids/MineIds.h"
#include "services/ids/PackIds.h"
#include "services/ids/PayIds.h"
#include "services/ids/PilotIds.h"
#include "services/ids/PilotStrongIds.h"
#include "services/ids/PlayerIds.h"
#include "services/ids/RankIds.h"
#include "services/ids/StudioIds.h"
#include "services/ids/TaskIds.h"
#include "services/ids/VexarIds.h"
#include "services/ids/VexarComposeIds.h"

#include <span>

namespace vexar::EnumProto {

struct Entry {
    const char* name;
    const char* value;
};

// All ids in numeric order.
std::span<const Entry> entries();

} // namespace vexar::EnumProto
