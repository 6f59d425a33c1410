// The mech fragments, each naming the mech that enough fragments compose into. Read from
// "crispconf".
#pragma once

#include "configs/ConfigReader.h"
#include "configs/IdMap.h"

#include <cstdint>
#include <memory>

namespace vexar {

class CrispVO;
class VexarConfig;

class CrispConfig : public ConfigReader {
public:
    static constexpr const char* LOADER = "crispconf";

    CrispConfig();

    // The fragment, or null.
    std::shared_ptr<CrispVO> getCrispByID(std::uint32_t id) const;

private:
    void injectTables(platform::Injector& injector) override;
    void load() override;

    std::shared_ptr<VexarConfig> m_vexarConfig;
    IdMap<std::uint32_t, std::shared_ptr<CrispVO>> m_dict;
};

} // namespace vexar
