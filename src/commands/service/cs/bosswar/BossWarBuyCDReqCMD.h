// Buys off the relive wait ("4397") behind the wait window; raised by the fight window.
#pragma once

#include "commands/service/cs/bosswar/BossRequestCMD.h"
#include "services/ids/BossWarIds.h"

namespace vexar {

class BossWarBuyCDReqCMD : public BossRequestCMD<EnumProto::U2CHANEL_NMID_BuyCD> {};

} // namespace vexar
