// Pixels a DisplayRenderer holds to draw from or into: SDL's texture on an SDL renderer, the
// painter's picture in software. Owned by the renderer and its caches of pages, texts and steady
// pictures.
#pragma once

#include "platform/render/PixmanPainter.h"

#include <SDL.h>
#include <memory>

namespace platform {

struct DrawnPixels {
    struct TextureDeleter {
        void operator()(SDL_Texture* texture) const { SDL_DestroyTexture(texture); }
    };
    using TexturePtr = std::unique_ptr<SDL_Texture, TextureDeleter>;
    using PicturePtr = std::unique_ptr<PixmanPainter::Picture>;

    TexturePtr texture;
    PicturePtr picture;
    int width = 0;
    int height = 0;

    // What a drawn quad names as its source (DrawFootprint::picture); none when nothing is held.
    const void* id() const {
        return texture != nullptr ? static_cast<const void*>(texture.get()) : picture.get();
    }
};

} // namespace platform
