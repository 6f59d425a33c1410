// The base of the campaign road's full-screen windows (families, chapters, stage map): their
// layout library "transcriptlayout" (clips at 20 frames per second), the language variant of
// their own sprite, and the close button "btnclose" and return button "btnreturn" of the common
// layout at the screen's edges, 88 px further out on the 1136-wide stage.
#pragma once

#include "uis/common/BaseWnd.h"

#include <cstdint>
#include <memory>
#include <string_view>

namespace vexar {

class TranscriptFrameWnd : public BaseWnd {
public:
    static constexpr const char* LAYOUT = "transcriptlayout";
    static constexpr double LAYOUT_FRAME_RATE = 20;

protected:
    // Builds the window's sprite (in the language's variant) from the layout and adds it, then
    // the two buttons above it.
    explicit TranscriptFrameWnd(std::string_view symbol);

    // The window's sprite of the layout.
    const std::shared_ptr<platform::Sprite>& layoutSprite() const { return m_layout; }

    // 88 on the 1136-wide stage, else 0.
    static std::int32_t wideShift();

private:
    std::shared_ptr<platform::Sprite> m_layout;
};

} // namespace vexar
