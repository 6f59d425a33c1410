// Finds the children of layout objects by dotted path ("silver.txtnum") and builds the common
// kinds of buttons, sprites, clips and money labels from a layout by symbol name. Every builder
// names the new object where a name is given, places it, attaches the handler (nearly always
// BaseWnd::clickListener()) to a button's triggered signal, adds the object to the parent with
// the quiet add when a parent is given, and returns it. Stateless; one instance.
#pragma once

#include "platform/display/Button.h"
#include "platform/display/MovieClip.h"
#include "platform/display/Sprite.h"
#include "platform/display/TextField.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace platform {
class DisplayObjectContainer;
class LayoutLibrary;
} // namespace platform

namespace vexar {

class SwfHelper {
public:
    using Handler = std::function<void(platform::Button&)>;
    using Parent = platform::DisplayObjectContainer*;

    static SwfHelper& getInstance();
    SwfHelper(const SwfHelper&) = delete;
    SwfHelper& operator=(const SwfHelper&) = delete;

    // The text field at the path with its auto-scale flag set as asked; a path that names no text
    // field is logged and gives nullptr.
    std::shared_ptr<platform::TextField>
    getTextFieldByName(const std::shared_ptr<platform::DisplayObject>& root, std::string_view path,
                       bool autoScale = true) const;
    // The object at the path: the root for an empty path, nullptr wherever a step is missing or
    // would go below an object that is no container. Never logs: for children a layout may or may
    // not have; a child the caller needs is found with platform::child, which logs a miss.
    std::shared_ptr<platform::DisplayObject>
    getChildByName(const std::shared_ptr<platform::DisplayObject>& root, std::string_view path) const;

    // An invisible tap area: the layout's image "img_blank" stretched to width x height.
    std::shared_ptr<platform::Button> createUnvisibleBtn(platform::LayoutLibrary& layout, std::int32_t width,
                                                         std::int32_t height, std::int32_t x, std::int32_t y,
                                                         const std::string& name, Handler handler = {},
                                                         Parent parent = nullptr) const;
    // A button of "btn_blue" (or "btn_pink") whose caption "txtname" shows the text.
    std::shared_ptr<platform::Button> createBlueBtn(platform::LayoutLibrary& layout,
                                                    const std::string& caption, const std::string& name,
                                                    std::int32_t x, std::int32_t y, Handler handler = {},
                                                    Parent parent = nullptr) const;
    std::shared_ptr<platform::Button> createPinkBtn(platform::LayoutLibrary& layout,
                                                    const std::string& caption, const std::string& name,
                                                    std::int32_t x, std::int32_t y, Handler handler = {},
                                                    Parent parent = nullptr) const;
    // A button of "btn_close" named "btnclose", for which the window base raises CLICK_CLOSE.
    std::shared_ptr<platform::Button> createCloseBtn(platform::LayoutLibrary& layout, std::int32_t x,
                                                     std::int32_t y, Handler handler = {},
                                                     Parent parent = nullptr) const;
    std::shared_ptr<platform::Button> createBtn(platform::LayoutLibrary& layout, const std::string& symbol,
                                                const std::string& name, std::int32_t x = 0,
                                                std::int32_t y = 0, Handler handler = {},
                                                Parent parent = nullptr) const;
    // Attaches the handler to the button at the path and returns it; a path that names no button
    // is logged and gives nullptr.
    std::shared_ptr<platform::Button> configBtnHandler(const std::shared_ptr<platform::DisplayObject>& root,
                                                       std::string_view path, Handler handler) const;

    std::shared_ptr<platform::Sprite> createSprite(platform::LayoutLibrary& layout, const std::string& symbol,
                                                   std::int32_t x = 0, std::int32_t y = 0,
                                                   Parent parent = nullptr) const;
    // Untouchable, so taps pass through to what lies below.
    std::shared_ptr<platform::MovieClip> createMovieclip(platform::LayoutLibrary& layout,
                                                         const std::string& symbol, std::int32_t x = 0,
                                                         std::int32_t y = 0, Parent parent = nullptr) const;
    // "spr_gold" (or "spr_silver") whose "txtnum" shows the amount in decimal.
    std::shared_ptr<platform::Sprite> createMoney(platform::LayoutLibrary& layout, std::int32_t amount,
                                                  bool gold = true, std::int32_t x = 0, std::int32_t y = 0,
                                                  Parent parent = nullptr) const;

    // Writes the text into the caption "txtname" of each skin of a button of the layouts, as
    // createBlueBtn does; windows that change a caption later use it too.
    void setCaption(platform::Button& button, const std::string& caption) const;

private:
    SwfHelper() = default;

    std::shared_ptr<platform::Button> createCaptionBtn(platform::LayoutLibrary& layout,
                                                       const std::string& symbol, const std::string& caption,
                                                       const std::string& name, std::int32_t x,
                                                       std::int32_t y, Handler handler, Parent parent) const;
    // The text field at the path as the layout made it; logged when there is none.
    std::shared_ptr<platform::TextField> textChild(const std::shared_ptr<platform::DisplayObject>& root,
                                                   std::string_view path) const;
};

} // namespace vexar
