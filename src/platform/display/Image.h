// A picture drawn from one texture, at the texture's size (scale it to stretch it). Icons swap
// the texture of one image as new pictures arrive.
#pragma once

#include "platform/display/DisplayObject.h"
#include "platform/display/Texture.h"

namespace platform {

class Image : public DisplayObject {
public:
    explicit Image(Texture texture) { setTexture(texture); }

    const Texture& texture() const { return m_texture; }
    // The image takes the size of the new texture.
    void setTexture(const Texture& texture) {
        changeTo(m_texture, texture);
        setOwnSize(texture.width, texture.height);
    }

private:
    Texture m_texture;
};

} // namespace platform
