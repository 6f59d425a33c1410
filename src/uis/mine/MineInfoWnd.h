// The mine detail dialog over the mine map: the mine's name, its picture with the double-output
// mark and its holder line, how long the holder has had it, its hourly yield for the player and
// what the player can take from it or has gathered in it. Its one button robs a mine that is not
// the player's (CLICK_ROB) or abandons the player's own (CLICK_ABANDON), both with the record;
// the mediator fills it again on every server-clock second. Cached as "MineInfoWnd".
#pragma once

#include "uis/common/BaseWnd.h"
#include "uis/mine/MineInfoParam.h"

#include <memory>
#include <optional>

namespace platform {
class MovieClip;
class TextField;
} // namespace platform

namespace vexar {

class MineInfoWnd : public BaseWnd {
public:
    static constexpr ClickKind<MineInfoParam> CLICK_ROB{"CLICK_ROB"};
    static constexpr ClickKind<MineInfoParam> CLICK_ABANDON{"CLICK_ABANDON"};
    // The held time of a mine without a holder.
    static constexpr const char* NO_TIME = "??:??:??";

    MineInfoWnd();

    void setData(const MineInfoParam& record);
    // The record shown, or nothing before the first fill.
    const std::optional<MineInfoParam>& data() const { return m_data; }

protected:
    void clickHandler(const std::shared_ptr<ClickVO>& click) override;

private:
    std::optional<MineInfoParam> m_data;
    // Whether the button abandons (the player's own mine) rather than robs.
    bool m_abandons = false;
    std::shared_ptr<platform::TextField> m_txtTitle;
    std::shared_ptr<platform::TextField> m_txtTime;
    std::shared_ptr<platform::TextField> m_txtRob;
    std::shared_ptr<platform::MovieClip> m_output;
    std::shared_ptr<platform::TextField> m_txtOutput;
    std::shared_ptr<platform::MovieClip> m_rob;
    std::shared_ptr<platform::TextField> m_txtAmount;
    std::shared_ptr<platform::Button> m_btnRob;
    std::shared_ptr<platform::MovieClip> m_mcMine;
    std::shared_ptr<platform::DisplayObject> m_double;
    std::shared_ptr<platform::TextField> m_txtHolder;
};

} // namespace vexar
