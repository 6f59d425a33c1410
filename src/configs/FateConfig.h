// The fates: combo bonuses a mech gets together with a pilot, an equipment piece or other mechs.
// Read from "fateconf"; each fate is hung on the configuration records of the mechs it names
// (their vecGroup), in the order of the table. This is the only writer of those lists.
#pragma once

#include "configs/ConfigReader.h"
#include "configs/IdMap.h"

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

namespace vexar {

class EquipConfig;
class ExAttrConfig;
class FateVO;
class PilotConfig;
class VexarConfig;

class FateConfig : public ConfigReader {
public:
    static constexpr const char* LOADER = "fateconf";

    using Dict = IdMap<std::int32_t, std::shared_ptr<FateVO>>;

    FateConfig();
    // A fate and the mechs it names point at each other; the fates let go of the mechs here,
    // so tables that go away (tests, the end of the process) free both.
    ~FateConfig() override;

    // The fate, or null.
    std::shared_ptr<FateVO> getFate(std::int32_t id) const;
    const Dict& dict() const { return m_dict; }

private:
    void injectTables(platform::Injector& injector) override;
    void load() override;
    void findEquip(FateVO& fate, std::int32_t id) const;
    // The ids, comma-separated, from the last to the first: each mech found joins the fate and
    // gets the fate in its vecGroup.
    void hangOnVexars(const std::shared_ptr<FateVO>& fate, std::string_view ids);

    std::shared_ptr<PilotConfig> m_pilotConfig;
    std::shared_ptr<VexarConfig> m_vexarConfig;
    std::shared_ptr<EquipConfig> m_equipConfig;
    std::shared_ptr<ExAttrConfig> m_exAttrConfig;
    Dict m_dict;
    // Every fate hung on a mech, also those a later row of the same id replaced in the dictionary.
    std::vector<std::shared_ptr<FateVO>> m_hung;
};

} // namespace vexar
