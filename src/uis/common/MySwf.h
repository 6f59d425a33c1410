// The client's layout library: builds windows from a loaded layout like the runtime's library,
// but a text field whose font the devices may lack gets the fallback font of the language. One
// is shared by every window for the common layout (BaseWnd::s_commSwf); a window with a feature
// layout ("viplayout") keeps its own in BaseWnd::_swf.
#pragma once

#include "platform/layout/LayoutLibrary.h"

#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>

namespace vexar {

class MySwf : public platform::LayoutLibrary {
public:
    // The fonts that stay as the layout names them, compared exactly, case included.
    static constexpr std::array<std::string_view, 7> KEPT_FONTS = {
        "迷你简菱心", "方正综艺_GBK",         "微软雅黑", "FZZongYi-M05", "Microsoft YaHei",
        "Arial",      "Arial Rounded MT Bold"};

    // The content is the layout file's bytes as the loader queue holds them; the clips run on
    // the juggler at the frame rate.
    MySwf(std::span<const std::uint8_t> content, std::shared_ptr<const platform::TQAssetManager> assets,
          platform::Juggler& juggler, double frameRate = 24);

    // Built as the runtime's library builds it; then the font, unless kept, becomes the
    // language's fallback. Size, colour, alignment and text stay as the layout gives them.
    std::shared_ptr<platform::TextField> createTextField(const std::string& name,
                                                         const platform::TextFieldSpec& spec) override;

    // "Droid Sans Fallback Regular" for the Chinese languages ("cn_s", "cn_t"), else "Arial".
    static std::string fallbackFont();
    // The font a layout text in that font is drawn with in the language of the run.
    static std::string fontFor(std::string_view layoutFont);
};

} // namespace vexar
