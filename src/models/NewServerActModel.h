// The new-server activities in table order ("activityconf", read once at start-up) with the
// quota counts the server pushes. lstAct is the one live collection the window lists and the
// city walks for its badge. Quitting the game forgets the counts and the marks of the account;
// the end dates stay those of the zone last chosen, until the next start writes a zone's.
#pragma once

#include "configs/ConfigReader.h"
#include "global/NewLoginHooks.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace platform {
class ListCollection;
}

namespace vexar {

class CrispConfig;
class EquipConfig;
class ItemConfig;
class NewServerActVO;
class PilotConfig;
class VexarConfig;

class NewServerActModel : public ConfigReader {
public:
    static constexpr const char* LOADER = "activityconf";

    NewServerActModel();

    // The activity of that id (the later row of a repeated id), or null.
    std::shared_ptr<NewServerActVO> getActivityByID(std::int64_t id) const;
    // Every activity ends at the given time from now on.
    void updateOverTime(const std::string& overTime);
    // The activities in table order.
    std::vector<std::shared_ptr<NewServerActVO>> activities() const;
    // Sets the count of every row of the id, redrawing each; the number of rows it changed.
    std::int32_t updateCount(std::int64_t id, std::int32_t count);
    // Forgets the account's counts and marks.
    void quitGame();

    // In table order; items are std::shared_ptr<NewServerActVO>.
    std::shared_ptr<platform::ListCollection> lstAct;

private:
    void injectTables(platform::Injector& injector) override;
    void load() override;

    std::map<std::int64_t, std::shared_ptr<NewServerActVO>> m_dict;
    std::shared_ptr<VexarConfig> m_vexarConfig;
    std::shared_ptr<PilotConfig> m_pilotConfig;
    std::shared_ptr<EquipConfig> m_equipConfig;
    std::shared_ptr<ItemConfig> m_itemConfig;
    std::shared_ptr<CrispConfig> m_crispConfig;

    // Forgets the account at each new login, for as long as this lives.
    NewLoginHooks::Held m_newLogin =
        NewLoginHooks::hold(NewLoginHooks::Turn::Account, "NewServerActModel", [this] { quitGame(); });
};

} // namespace vexar
