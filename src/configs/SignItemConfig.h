// The daily sign-in calendar ("signitemconf"), read once at start-up after the tables its rewards
// come from: the days in file order, by id and by the sign-in day.
#pragma once

#include "configs/ConfigReader.h"

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

namespace vexar {

class EquipConfig;
class ItemConfig;
class PilotConfig;
class SignItemVO;
class VexarConfig;

class SignItemConfig : public ConfigReader {
public:
    static constexpr const char* LOADER = "signitemconf";

    SignItemConfig();

    std::shared_ptr<SignItemVO> getSignItemByID(std::int32_t id) const;
    // The first row in file order for that day, or null.
    std::shared_ptr<SignItemVO> getSignItemByNeedDay(std::int32_t day) const;

    std::vector<std::shared_ptr<SignItemVO>> vec;

private:
    void injectTables(platform::Injector& injector) override;
    void load() override;
    void readReward(SignItemVO& row, std::string_view reward) const;

    std::shared_ptr<VexarConfig> m_vexarConfig;
    std::shared_ptr<PilotConfig> m_pilotConfig;
    std::shared_ptr<EquipConfig> m_equipConfig;
    std::shared_ptr<ItemConfig> m_itemConfig;
    std::map<std::int32_t, std::shared_ptr<SignItemVO>> m_dict;
};

} // namespace vexar
