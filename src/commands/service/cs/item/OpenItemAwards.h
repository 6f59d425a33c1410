// Turns the reward ids of the box-opening answers into the rewards the gift viewer lists: 8000 to
// 8005 are the currencies, then by range mechs (to 1000), pilots (to 2000), equipment (to 3000),
// items (to 5000) and fragments (above). A record the tables do not hold stays empty and the
// reward is still listed.
#pragma once

#include <cstdint>
#include <memory>

namespace platform {
class Injector;
}

namespace vexar {

class CrispConfig;
class EquipConfig;
class GiftItemVO;
class ItemConfig;
class PilotConfig;
class VexarConfig;

class OpenItemAwards {
public:
    explicit OpenItemAwards(platform::Injector& injector);

    std::shared_ptr<GiftItemVO> award(std::int32_t id, std::int32_t count) const;

private:
    std::shared_ptr<VexarConfig> m_vexarConf;
    std::shared_ptr<PilotConfig> m_pilotConf;
    std::shared_ptr<EquipConfig> m_equipConf;
    std::shared_ptr<ItemConfig> m_itemConf;
    std::shared_ptr<CrispConfig> m_crispConf;
};

} // namespace vexar
