// A toast: one line of white text with a dark outline and glow that the common layout's clip
// "mc_sysinfo" carries up and fades out on the system-information layer, over a dark backing
// ("bg" in the clip's "band") as wide as the text; then the toast leaves the display tree and
// waits in its pool for the next one. Taps pass through it. ShowAlertCMD starts at most one every
// 500 ms; each runs its own clip, so toasts started close together overlap on screen.
#pragma once

#include "platform/anim/DelayedCall.h"
#include "platform/display/MovieClip.h"
#include "platform/display/Scale9Image.h"
#include "platform/display/Sprite.h"
#include "platform/display/TextField.h"
#include "uis/common/BaseWnd.h"

#include <memory>
#include <string>

namespace vexar {

class SysInfoText : public BaseWnd {
public:
    // How long the toast stays after its clip has ended, in seconds.
    static constexpr double HIDE_DELAY = 0.1;
    // The text stands this far above the clip's anchor "txt", centred on it.
    static constexpr double TEXT_ABOVE_ANCHOR = 15;
    // The backing reaches this far past either end of the text, and is never narrower than
    // MIN_BACKING_WIDTH.
    static constexpr double BACKING_MARGIN = 24;
    static constexpr double MIN_BACKING_WIDTH = 180;

    SysInfoText();

    // Shows the text and plays the clip from its first frame; a toast still on screen starts over.
    void setData(const std::string& text);
    // Empties the toast; the pool calls it when the toast comes back.
    void clear();
    void dispose() override;

private:
    void cancelDelayedCall();
    // Centred on the anchor, as wide as the text and its margins.
    void fitBacking();
    // Off the display tree and back into the pool.
    void finish();

    std::shared_ptr<platform::TextField> m_text;
    std::shared_ptr<platform::MovieClip> m_clip;
    std::shared_ptr<platform::Sprite> m_holder;
    std::shared_ptr<platform::Scale9Image> m_backing;
    std::shared_ptr<platform::DelayedCall> m_delayedCall;
};

} // namespace vexar
