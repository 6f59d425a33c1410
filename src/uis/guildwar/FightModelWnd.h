// The war map's automatic-fight panel ("spr_fightmodel"): four buttons for the movement modes
// 0 to 3 in the order "btn4" manual, "btn1" upper road, "btn2" middle road, "btn3" lower road,
// each with its mark "mcbg" (frame 1 chosen) and caption "txtname". A tap marks the mode, the
// mark of the mode before goes, and the window is handed the mode. No mode is marked at first,
// and the mark stays for the life of the panel.
#pragma once

#include "uis/common/BaseWnd.h"

#include <array>
#include <cstdint>
#include <functional>
#include <memory>

namespace platform {
class MovieClip;
}

namespace vexar {

class MySwf;

class FightModelWnd : public BaseWnd {
public:
    static constexpr std::int32_t MODES = 4;
    static constexpr std::int32_t NO_MODE = -1;
    // Called with the tap's record, so the window raises its own click with it.
    using ModeHandler = std::function<void(const std::shared_ptr<ClickVO>& click, std::int32_t mode)>;

    FightModelWnd(MySwf& layout, ModeHandler onMode);

    std::int32_t markedMode() const { return m_marked; }
    // The button's name of a mode 0 to 3.
    static const char* buttonOf(std::int32_t mode);

protected:
    void clickHandler(const std::shared_ptr<ClickVO>& click) override;

private:
    void mark(std::int32_t mode);

    ModeHandler m_onMode;
    std::int32_t m_marked = NO_MODE;
    std::array<std::shared_ptr<platform::MovieClip>, MODES> m_marks{};
};

} // namespace vexar
