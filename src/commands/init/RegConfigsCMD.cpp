/*
 * Supplies the table list that the inherited execute() walks, making and adding one table at a
 * time. Nothing is loaded by building the list itself: a row holds only a type and a function that
 * makes it.
 */
#include "commands/init/RegConfigsCMD.h"

#include "configs/AdvanceConfig.h"
#include "configs/AdvancePlanConfig.h"
#include "configs/AdvanceidConfig.h"
#include "configs/CostConfig.h"
#include "configs/CrispConfig.h"
#include "configs/EquipConfig.h"
#include "configs/ErrorConfig.h"
#include "configs/ExAttrConfig.h"
#include "configs/FateConfig.h"
#include "configs/ItemConfig.h"
#include "configs/ItemGroupConfig.h"
#include "configs/PayawardConfig.h"
#include "configs/PilotConfig.h"
#include "configs/PlayerExpConfig.h"
#include "configs/ShopConfig.h"
#include "configs/SkillConfig.h"
#include "configs/TitleConfig.h"
#include "configs/VexarConfig.h"
#include "configs/VexarExpConfig.h"
#include "configs/VipConfig.h"
#include "configs/WordFilterConfig.h"

#include <vector>

namespace vexar {

// Built on the first call and kept for the rest of the run, so the returned span stays valid. The
// order is the order of creation, from WordFilterConfig to PayawardConfig, and a table moved above
// one it injects would not find it. Each row needs its class's header, as make_shared works on a
// complete type only.
std::span<const BeanRow> RegConfigsCMD::rows() {
    // One row a line, to be read next to the list of tables.
    // clang-format off
    static const std::vector<BeanRow> rows = {
        BeanRow::of<WordFilterConfig>(),
        BeanRow::of<ExAttrConfig>(),
        BeanRow::of<ErrorConfig>(),
        BeanRow::of<CostConfig>(),
        BeanRow::of<VipConfig>(),
        BeanRow::of<EquipConfig>(),
        BeanRow::of<ItemConfig>(),
        BeanRow::of<SkillConfig>(),
        BeanRow::of<AdvanceConfig>(),
        BeanRow::of<AdvanceidConfig>(),
        BeanRow::of<AdvancePlanConfig>(),
        BeanRow::of<VexarConfig>(),
        BeanRow::of<CrispConfig>(),
        BeanRow::of<PlayerExpConfig>(),
        BeanRow::of<TitleConfig>(),
        BeanRow::of<ItemGroupConfig>(),
        BeanRow::of<PilotConfig>(),
        BeanRow::of<VexarExpConfig>(),
        BeanRow::of<FateConfig>(),
        BeanRow::of<ShopConfig>(),
        BeanRow::of<PayawardConfig>(),
    };
    // clang-format on
    return rows;
}

} // namespace vexar
