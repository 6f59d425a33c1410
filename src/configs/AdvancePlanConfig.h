// The advance plans: for each plan, the bonus that each advance level unlocks. Read from
// "advanceplanconf"; every mech configuration names its plan.
#pragma once

#include "configs/ConfigReader.h"
#include "configs/IdMap.h"

#include <cstdint>
#include <memory>

namespace vexar {

class AdvanceidConfig;
class AdvancePlanVO;

class AdvancePlanConfig : public ConfigReader {
public:
    static constexpr const char* LOADER = "advanceplanconf";

    AdvancePlanConfig();

    // The plan, or null.
    std::shared_ptr<AdvancePlanVO> getAdvanceByID(std::int32_t id) const;

private:
    void injectTables(platform::Injector& injector) override;
    void load() override;

    std::shared_ptr<AdvanceidConfig> m_advanceidConfig;
    IdMap<std::int32_t, std::shared_ptr<AdvancePlanVO>> m_dict;
};

} // namespace vexar
