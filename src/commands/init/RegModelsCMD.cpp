/*
 * Supplies the models that the inherited execute() makes and adds. Most rows use the plain
 * constructor, while the ping and platform models come from maker functions, because their
 * constructors take an argument.
 */
#include "commands/init/RegModelsCMD.h"

#include "commands/init/KitSelection.h"
#include "login/LoginModel.h"
#include "models/BattleModel.h"
#include "models/DailyBattleModel.h"
#include "models/FightModel.h"
#include "models/HonorShopModel.h"
#include "models/PackModel.h"
#include "models/PingModel.h"
#include "models/PlatformModel.h"
#include "models/SelfModel.h"
#include "platform/engine/DisplayEngine.h"

#include <stdexcept>
#include <vector>

namespace vexar {
namespace {

// The ping model runs its clock on the display engine's frame clock.
std::shared_ptr<PingModel> makePingModel() {
    auto* engine = platform::DisplayEngine::current();
    // The ping model's row is the first, so a throw here ends the step before any model of the
    // list is added.
    if (engine == nullptr) {
        throw std::runtime_error("no display engine runs, so the ping model has no frame clock");
    }
    return std::make_shared<PingModel>(engine->juggler());
}

// The platform model makes the edition's kit by the kit selection.
std::shared_ptr<PlatformModel> makePlatformModel() {
    return std::make_shared<PlatformModel>(KitSelection::selectService);
}

} // namespace

// LoginModel and SelfModel stand before PlatformModel because the kit it makes while being added
// is built over both. The static vector keeps the span valid.
std::span<const BeanRow> RegModelsCMD::rows() {
    static const std::vector<BeanRow> rows = {
        BeanRow::madeBy<PingModel>(makePingModel),
        BeanRow::of<LoginModel>(),
        BeanRow::of<SelfModel>(),
        BeanRow::madeBy<PlatformModel>(makePlatformModel),
        BeanRow::of<BattleModel>(),
        BeanRow::of<FightModel>(),
        BeanRow::of<PackModel>(),
        BeanRow::of<HonorShopModel>(),
        BeanRow::of<DailyBattleModel>(),
    };
    return rows;
}

} // namespace vexar
