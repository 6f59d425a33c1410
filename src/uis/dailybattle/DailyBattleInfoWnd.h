// A daily-battle kind that is closed today, over the activity window: its name, the days it
// opens and four of its mechs' pictures. "btnclose" raises CLICK_CLOSE.
#pragma once

#include "models/DailyBattleModel.h"
#include "uis/common/BaseWnd.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

namespace platform {
class TextField;
}

namespace vexar {

class IconProxy;
class VexarBaseVO;

class DailyBattleInfoWnd : public BaseWnd {
public:
    static constexpr std::size_t PREVIEW_COUNT = 4;

    DailyBattleInfoWnd();

    // The kind's name and days, and the pictures of the preview mechs (a missing one stays empty).
    void setData(const DailyBattleModel::Dict& dict, std::int32_t type,
                 const std::vector<std::shared_ptr<VexarBaseVO>>& mechs);

    const std::shared_ptr<IconProxy>& icon(std::size_t index) const { return m_icons.at(index); }

private:
    std::shared_ptr<platform::TextField> m_txtTitle;
    std::shared_ptr<platform::TextField> m_txtInfo;
    std::array<std::shared_ptr<IconProxy>, PREVIEW_COUNT> m_icons{};
};

} // namespace vexar
