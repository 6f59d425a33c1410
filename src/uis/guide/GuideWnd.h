// The tutorial's overlay on the system-information layer: it dims the screen except one hole,
// plays the hint of the step in its clip "mc_guide" and, for a step that asks for it, catches a
// tap anywhere with the invisible button "btn" (CLICK_NEXT). It knows no window: which step it
// shows, and when, is for its mediator (GuideWndMediator). Cached under "GuideWnd"; created by
// the city entry and the stage map's boss guide.
#pragma once

#include "models/vo/GuideStepVO.h"
#include "platform/signal/Connection.h"
#include "uis/common/BaseWnd.h"

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

namespace platform {
class MovieClip;
class Quad;
} // namespace platform

namespace vexar {

class GuideWnd : public BaseWnd {
public:
    static constexpr ClickKind<> CLICK_NEXT{"CLICK_NEXT"};
    static constexpr const char* GUIDE_LAYOUT = "guidelayout";
    static constexpr double GUIDE_FRAME_RATE = 30;
    // The band the dimming covers, from 88 px left of the overlay.
    static constexpr double DIM_WIDTH = 1136;
    static constexpr double HOLDER_X = -88;
    static constexpr std::uint32_t OUTLINE_COLOUR = 0x800000;

    // The guide's layout library, shared with the guide arrow; the root view sets it at start-up.
    // Without it an overlay reads the loader "guidelayout" itself.
    static std::weak_ptr<MySwf> s_swf;

    GuideWnd();

    void initGuide(std::map<std::int32_t, GuideStepVO> steps);
    // Shows the step: its hole, its hint and, when it takes a tap anywhere, the tap button. A step
    // the table lacks is logged and leaves the screen undimmed, so that the player is never held.
    void next(std::int32_t step);

    void dispose() override;

    // What the overlay shows now: the dimming panels (empty ones left out), the hole's outline
    // (the Chinese editions only), the hint clip and the tap button.
    const std::vector<std::shared_ptr<platform::Quad>>& panels() const { return m_panels; }
    const std::vector<std::shared_ptr<platform::Quad>>& outline() const { return m_outline; }
    const std::shared_ptr<platform::MovieClip>& clip() const { return m_clip; }
    const std::shared_ptr<platform::Button>& tapButton() const { return m_btn; }
    // The hole the step leaves undimmed, on the stage; empty while the whole screen dims or no
    // step shows.
    platform::Rect holeOnStage() const;

protected:
    void clickHandler(const std::shared_ptr<ClickVO>& click) override;

private:
    void clearStep();
    void dimAround(const platform::Rect& hole);
    void outlineHole(const platform::Rect& hole);
    void addPanel(std::vector<std::shared_ptr<platform::Quad>>& into, const platform::Rect& area,
                  std::uint32_t colour, double alpha);
    void playHint(std::int32_t step, const GuideStepVO& record);

    std::shared_ptr<MySwf> m_library;
    std::shared_ptr<platform::Sprite> m_holder;
    std::shared_ptr<platform::MovieClip> m_clip;
    std::shared_ptr<platform::Button> m_btn;
    std::vector<std::shared_ptr<platform::Quad>> m_panels;
    std::vector<std::shared_ptr<platform::Quad>> m_outline;
    std::map<std::int32_t, GuideStepVO> m_steps;
    std::string m_stepLabel;
    platform::Rect m_hole;
    platform::ScopedConnection m_loop;
};

} // namespace vexar
