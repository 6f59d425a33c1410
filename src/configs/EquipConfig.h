// The equipment pieces of the five kinds (weapon, near and far armour, power unit, energy unit),
// one table per kind: base attribute, growth per strengthening level, extra attributes and sell
// price. Read from "weaponconf", "mechanearconf", "mechafarconf", "powerconf" and "energyconf".
#pragma once

#include "configs/ConfigReader.h"
#include "configs/IdMap.h"
#include "enums/EnumEquip.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string_view>

namespace vexar {

class EquipBaseVO;
class ExAttrConfig;

class EquipConfig : public ConfigReader {
public:
    EquipConfig();

    // The piece of that kind (EnumEquip WEAPON to ENERGY) and id, or null; a kind without a
    // table (ALL or beyond) is a caller's mistake, logged, and gives null.
    std::shared_ptr<EquipBaseVO> getEquip(std::int32_t kind, std::int32_t id) const;
    // The first piece of that id, searching the kinds from WEAPON on; null when none has it.
    std::shared_ptr<EquipBaseVO> getEquipByID(std::int32_t id) const;

private:
    using Dict = IdMap<std::int32_t, std::shared_ptr<EquipBaseVO>>;

    void injectTables(platform::Injector& injector) override;
    void load() override;
    void loadKind(std::int32_t kind);
    // "type,amount" pairs joined by "|"; "0" and an empty text give no extra attribute.
    void readExAttrs(EquipBaseVO& equip, std::string_view text) const;

    std::shared_ptr<ExAttrConfig> m_exAttrConfig;
    std::array<Dict, EnumEquip::SLOT_COUNT> m_dicts;
};

} // namespace vexar
