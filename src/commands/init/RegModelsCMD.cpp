#include "commands/init/RegModelsCMD.h"

#include "login/LoginModel.h"
#include "models/BattleModel.h"
#include "models/DailyBattleModel.h"
#include "models/FightModel.h"
#include "models/HonorShopModel.h"
#include "models/PackModel.h"
#include "models/PingModel.h"
#include "models/PlatformModel.h"
#include "models/SelfModel.h"

#include <vector>

namespace vexar {

std::span<const BeanRow> RegModelsCMD::rows() {
    static const std::vector<BeanRow> rows = {
        BeanRow::of<PingModel>(),
        BeanRow::of<LoginModel>(),
        BeanRow::of<SelfModel>(),
        BeanRow::of<PlatformModel>(),
        BeanRow::of<BattleModel>(),
        BeanRow::of<FightModel>(),
        BeanRow::of<PackModel>(),
        BeanRow::of<HonorShopModel>(),
        BeanRow::of<DailyBattleModel>(),
    };
    return rows;
}

} // namespace vexar
