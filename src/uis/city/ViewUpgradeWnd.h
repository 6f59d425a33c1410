// What a commander level brings, shown after a level-up: one more troop place or not, one more
// pilot-school slot or not, the new level and experience, and the new caps of mech level and
// equipment strengthening. One button, "btnmiddle", raises CLICK_CLOSE. Modal over the windows
// below it; opened by ShowViewUpgradeCMD, closed by ViewUpgradeWndMeidator.
#pragma once

#include "uis/common/BaseWnd.h"

#include <array>
#include <cstdint>
#include <memory>

namespace platform {
class TextField;
}

namespace vexar {

class PlayerVO;

class ViewUpgradeWnd : public BaseWnd {
public:
    static constexpr std::array<std::int32_t, 5> TROOP_THRESHOLDS = {5, 10, 15, 20, 25};
    static constexpr std::array<std::int32_t, 2> SCHOOL_THRESHOLDS = {20, 40};
    static constexpr std::int32_t STRONG_PER_LEVEL = 3;

    ViewUpgradeWnd();

    void setData(const PlayerVO& player, std::int32_t oldLevel);

    // "+1" when a rise from the old to the new level reaches one of the thresholds, else "+0".
    template <std::size_t N>
    static std::string crossed(const std::array<std::int32_t, N>& thresholds, std::int32_t oldLevel,
                               std::int32_t newLevel) {
        for (const std::int32_t threshold : thresholds) {
            if (oldLevel < threshold && newLevel >= threshold) {
                return "+1";
            }
        }
        return "+0";
    }

protected:
    void clickHandler(const std::shared_ptr<ClickVO>& click) override;

private:
    std::shared_ptr<platform::TextField> m_txtTroopCount;
    std::shared_ptr<platform::TextField> m_txtSchoolCount;
    std::shared_ptr<platform::TextField> m_txtLevel;
    std::shared_ptr<platform::TextField> m_txtExp;
    std::shared_ptr<platform::TextField> m_txtMaxVexarLevel;
    std::shared_ptr<platform::TextField> m_txtMaxStrongLevel;
};

} // namespace vexar
