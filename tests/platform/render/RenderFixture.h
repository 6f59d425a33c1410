// What the renderer's tests share: the SDL image loader, the fonts, a texture store over them and
// an off-screen canvas, with helpers to read back colours.
#pragma once

#include "platform/layout/TQAssetManager.h"
#include "platform/render/FontLibrary.h"
#include "platform/render/OffscreenCanvas.h"
#include "platform/render/SdlTextureFactory.h"
#include "support/Colours.h"

#include <cstdint>
#include <gtest/gtest.h>
#include <memory>
#include <string>

namespace rendertest {

using testsupport::colourNear;

class RenderFixture : public testing::Test {
protected:
    std::shared_ptr<platform::SdlTextureFactory> pictures = std::make_shared<platform::SdlTextureFactory>();
    std::shared_ptr<platform::FontLibrary> fonts = std::make_shared<platform::FontLibrary>();
    std::shared_ptr<platform::TQAssetManager> store = std::make_shared<platform::TQAssetManager>(pictures);
    platform::OffscreenCanvas canvas{240, 160, pictures, fonts};

    void SetUp() override { ASSERT_TRUE(canvas.isReady()); }

    // The pixels of the canvas's rectangle whose colour is near the one given.
    int countNear(int x, int y, int width, int height, std::uint32_t colour, int tolerance = 40) const {
        return testsupport::countNear(canvas, x, y, width, height, colour, tolerance);
    }
};

} // namespace rendertest
