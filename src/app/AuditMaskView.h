// Draws the launcher's store-review mask on the desktop from its model (vxrGame::mask()): the
// packaged picture twice, in the 1024-wide design scaled by the model's scale, once mirrored
// vertically so that it reaches up from UPPER_EDGE and once upright reaching down from
// LOWER_EDGE. Drawn in screen pixels above the client; it takes no touches.
#pragma once

#include "launcher/AuditMask.h"

#include <cstdint>
#include <memory>
#include <span>

namespace platform {
class DisplayObject;
class Sprite;
class TextureFactory;
} // namespace platform

namespace vexar {

class AuditMaskView {
public:
    // A picture that cannot be decoded is logged; the mask then draws nothing.
    AuditMaskView(const AuditMask& model, std::span<const std::uint8_t> picture,
                  const std::shared_ptr<platform::TextureFactory>& pictures);
    ~AuditMaskView();
    AuditMaskView(const AuditMaskView&) = delete;
    AuditMaskView& operator=(const AuditMaskView&) = delete;

    const platform::DisplayObject& root() const;

private:
    std::shared_ptr<platform::TextureFactory> m_pictures;
    std::shared_ptr<platform::Sprite> m_root;
    std::uint32_t m_page = 0;
};

} // namespace vexar
