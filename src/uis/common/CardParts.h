// The named parts of a card drawn on a shared grid: each found by name (a warning names what the
// layout lacks), texts set and movie clips stopped only where the part exists and has the frame.
#pragma once

#include "platform/display/MovieClip.h"
#include "platform/display/Sprite.h"
#include "platform/display/TextField.h"
#include "platform/log/Log.h"

#include <cstdint>
#include <memory>
#include <string>

namespace vexar {

template <typename Part>
std::shared_ptr<Part> cardPart(const platform::Sprite& grid, const std::string& name) {
    auto found = std::dynamic_pointer_cast<Part>(grid.getChildByName(name));
    if (!found) {
        platform::logWarning("card part not found: " + name + " in " + grid.name());
    }
    return found;
}

inline void stopAt(const std::shared_ptr<platform::MovieClip>& clip, std::int64_t frame) {
    if (clip && frame >= 0 && frame < clip->totalFrames()) {
        clip->gotoAndStop(static_cast<int>(frame));
    }
}

inline void setText(const std::shared_ptr<platform::TextField>& field, const std::string& text) {
    if (field) {
        field->setText(text);
    }
}

} // namespace vexar
