// What the cards drawn on a shared grid do with the parts they found (by LayoutParts): texts set
// and movie clips stopped only where the part exists and has the frame.
#pragma once

#include "platform/display/MovieClip.h"
#include "platform/display/Sprite.h"
#include "platform/display/TextField.h"
#include "uis/common/IconProxy.h"
#include "uis/common/ShuQuality.h"

#include <cmath>
#include <cstdint>
#include <memory>
#include <string>

namespace vexar {

inline void stopAt(const std::shared_ptr<platform::MovieClip>& clip, std::int64_t frame) {
    if (clip && frame >= 0 && frame < clip->totalFrames()) {
        clip->gotoAndStop(static_cast<int>(frame));
    }
}

// The quality marks at a card's sides; a card without a quality (a frame below 0) leaves them.
inline void stopMarksAt(const std::shared_ptr<ShuQuality>& marks, std::int64_t frame) {
    if (marks && frame >= 0) {
        marks->gotoAndStop(static_cast<std::int32_t>(frame));
    }
}

// A position in whole pixels, for the parts a card makes where the layout put another.
inline std::int32_t wholePixels(double value) {
    return static_cast<std::int32_t>(std::lround(value));
}

// An icon added to its holder part; none when the layout lacks the holder.
inline std::shared_ptr<IconProxy> addIconTo(const std::shared_ptr<platform::Sprite>& holder) {
    if (!holder) {
        return nullptr;
    }
    auto icon = std::make_shared<IconProxy>();
    holder->addQuiackChild(icon);
    return icon;
}

inline void setText(const std::shared_ptr<platform::TextField>& field, const std::string& text) {
    if (field) {
        field->setText(text);
    }
}

} // namespace vexar
