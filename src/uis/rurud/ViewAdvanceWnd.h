// The advance preview: every potential of a mech's advance plan with the advance level that
// unlocks it, the ones still locked dimmed, in a list that scrolls up and down. Cached as
// "ViewAdvanceWnd"; ShowViewAdvanceCMD opens it, ViewAdvanceMediator hides it on any click.
#pragma once

#include "uis/common/BaseWnd.h"

#include <array>
#include <memory>
#include <string>

namespace platform {
class MovieClip;
class ScrollContainer;
class TextField;
} // namespace platform

namespace vexar {

class AdvanceidVO;
class VexarVO;

class ViewAdvanceWnd : public BaseWnd {
public:
    static constexpr std::size_t ROW_COUNT = 10;
    static constexpr double ROW_GAP = 41;
    static constexpr double LOCKED_ALPHA = 0.6;

    ViewAdvanceWnd();

    void setData(const std::shared_ptr<VexarVO>& mech);
    void dispose() override;

    // The row of a potential unlocked at advance level: its name, the level and its effect.
    static std::string rowText(const AdvanceidVO& potential, std::int32_t level);
    // The rows on show, top first.
    std::size_t rowsShown() const;
    const std::shared_ptr<platform::Sprite>& row(std::size_t index) const { return m_rows[index]; }

private:
    std::shared_ptr<platform::Sprite> m_frame;
    std::shared_ptr<platform::MovieClip> m_quality;
    std::shared_ptr<platform::TextField> m_txtName;
    std::shared_ptr<platform::ScrollContainer> m_list;
    std::array<std::shared_ptr<platform::Sprite>, ROW_COUNT> m_rows{};
};

} // namespace vexar
