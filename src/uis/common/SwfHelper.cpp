/*
 * Looks up children of layout objects by path and assembles ready-to-use display objects. The
 * builders end in place, which names, positions and parents the object; for buttons attach has
 * hooked up the handler before that, and captioned buttons get their text last. The typed lookups
 * cast what getChildByName finds, so a child of the wrong type is reported just like a missing
 * one. Nothing is kept between calls.
 */
#include "uis/common/SwfHelper.h"

#include "platform/display/ChildLookup.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/layout/LayoutLibrary.h"
#include "platform/log/Log.h"

namespace vexar {
namespace {

// Names and places the object and gives it to the parent, as every builder does.
template <typename Object>
std::shared_ptr<Object> place(std::shared_ptr<Object> object, const std::string& name, std::int32_t x,
                              std::int32_t y, SwfHelper::Parent parent) {
    // An empty name leaves the object's own name untouched; the sprite, clip and money builders
    // rely on this by passing {}.
    if (!name.empty()) {
        object->setName(name);
    }
    object->setPosition(x, y);
    // Without a parent the object comes back unattached, and adding it is left to the caller. The
    // raw pointer is used during this call only and is not kept.
    if (parent) {
        parent->addQuiackChild(object);
    }
    return object;
}

// Calling an empty std::function throws std::bad_function_call, so the default handler {} must
// never reach the signal.
void attach(platform::Button& button, SwfHelper::Handler handler) {
    if (handler) {
        button.triggered.add(std::move(handler));
    }
}

// Only logs; the callers return nullptr themselves. A null root is allowed and gives a line such
// as "SwfHelper: not found: button a.b in nothing".
void reportMissing(std::string_view what, std::string_view path,
                   const std::shared_ptr<platform::DisplayObject>& root) {
    platform::logWarning("SwfHelper: not found: " + std::string(what) + " " + std::string(path) + " in " +
                         (root ? root->name() : std::string("nothing")));
}

} // namespace

SwfHelper& SwfHelper::getInstance() {
    static SwfHelper instance;
    return instance;
}

std::shared_ptr<platform::TextField>
SwfHelper::getTextFieldByName(const std::shared_ptr<platform::DisplayObject>& root, std::string_view path,
                              bool autoScale) const {
    auto field = textChild(root, path);
    // The flag is written either way, so passing false turns scaling off even where the layout had
    // it on. textChild leaves the layout's setting alone.
    if (field) {
        field->setAutoScale(autoScale);
    }
    return field;
}

std::shared_ptr<platform::TextField>
SwfHelper::textChild(const std::shared_ptr<platform::DisplayObject>& root, std::string_view path) const {
    // The cast gives nullptr both when the path leads nowhere and when it ends at something other
    // than a text field, so the one check below covers both cases.
    auto field = std::dynamic_pointer_cast<platform::TextField>(getChildByName(root, path));
    if (!field) {
        reportMissing("text field", path, root);
    }
    return field;
}

std::shared_ptr<platform::DisplayObject>
SwfHelper::getChildByName(const std::shared_ptr<platform::DisplayObject>& root, std::string_view path) const {
    return platform::childAtPath(root, path);
}

std::shared_ptr<platform::Button> SwfHelper::createUnvisibleBtn(platform::LayoutLibrary& layout,
                                                                std::int32_t width, std::int32_t height,
                                                                std::int32_t x, std::int32_t y,
                                                                const std::string& name, Handler handler,
                                                                Parent parent) const {
    auto skin = layout.createImage("img_blank");
    // The size has to be set before the picture is moved into the button, because skin must not be
    // used after that.
    skin->setWidth(width);
    skin->setHeight(height);
    auto button = std::make_shared<platform::Button>(std::move(skin));
    attach(*button, std::move(handler));
    return place(std::move(button), name, x, y, parent);
}

std::shared_ptr<platform::Button>
SwfHelper::createBlueBtn(platform::LayoutLibrary& layout, const std::string& caption, const std::string& name,
                         std::int32_t x, std::int32_t y, Handler handler, Parent parent) const {
    return createCaptionBtn(layout, "btn_blue", caption, name, x, y, std::move(handler), parent);
}

std::shared_ptr<platform::Button>
SwfHelper::createPinkBtn(platform::LayoutLibrary& layout, const std::string& caption, const std::string& name,
                         std::int32_t x, std::int32_t y, Handler handler, Parent parent) const {
    return createCaptionBtn(layout, "btn_pink", caption, name, x, y, std::move(handler), parent);
}

std::shared_ptr<platform::Button> SwfHelper::createCloseBtn(platform::LayoutLibrary& layout, std::int32_t x,
                                                            std::int32_t y, Handler handler,
                                                            Parent parent) const {
    return createBtn(layout, "btn_close", "btnclose", x, y, std::move(handler), parent);
}

std::shared_ptr<platform::Button> SwfHelper::createBtn(platform::LayoutLibrary& layout,
                                                       const std::string& symbol, const std::string& name,
                                                       std::int32_t x, std::int32_t y, Handler handler,
                                                       Parent parent) const {
    auto button = layout.createButton(symbol);
    attach(*button, std::move(handler));
    return place(std::move(button), name, x, y, parent);
}

std::shared_ptr<platform::Button>
SwfHelper::configBtnHandler(const std::shared_ptr<platform::DisplayObject>& root, std::string_view path,
                            Handler handler) const {
    // As in textChild, an object that is no button counts as missing. The handler is added to the
    // button's signal, so configuring the same button twice adds two handlers.
    auto button = std::dynamic_pointer_cast<platform::Button>(getChildByName(root, path));
    if (!button) {
        reportMissing("button", path, root);
        return nullptr;
    }
    attach(*button, std::move(handler));
    return button;
}

std::shared_ptr<platform::Sprite> SwfHelper::createSprite(platform::LayoutLibrary& layout,
                                                          const std::string& symbol, std::int32_t x,
                                                          std::int32_t y, Parent parent) const {
    return place(layout.createSprite(symbol), {}, x, y, parent);
}

std::shared_ptr<platform::MovieClip> SwfHelper::createMovieclip(platform::LayoutLibrary& layout,
                                                                const std::string& symbol, std::int32_t x,
                                                                std::int32_t y, Parent parent) const {
    auto clip = layout.createMovieClip(symbol);
    clip->setTouchable(false);
    return place(std::move(clip), {}, x, y, parent);
}

std::shared_ptr<platform::Sprite> SwfHelper::createMoney(platform::LayoutLibrary& layout, std::int32_t amount,
                                                         bool gold, std::int32_t x, std::int32_t y,
                                                         Parent parent) const {
    // The flag picks the symbol only; the amount is written the same way for both, without
    // grouping: 12500 gives "12500" and -5 gives "-5".
    auto money = layout.createSprite(gold ? "spr_gold" : "spr_silver");
    // textChild is used rather than getTextFieldByName so that the field keeps the layout's
    // auto-scale flag. If "txtnum" is missing, a warning is logged and the sprite is still
    // returned, without its number.
    if (const auto number = textChild(money, "txtnum")) {
        number->setText(std::to_string(amount));
    }
    return place(std::move(money), {}, x, y, parent);
}

std::shared_ptr<platform::Button>
SwfHelper::createCaptionBtn(platform::LayoutLibrary& layout, const std::string& symbol,
                            const std::string& caption, const std::string& name, std::int32_t x,
                            std::int32_t y, Handler handler, Parent parent) const {
    // The button may already stand in the parent when its caption is written; setCaption changes
    // the fields inside the skins, so the button itself is not rebuilt.
    auto button = createBtn(layout, symbol, name, x, y, std::move(handler), parent);
    setCaption(*button, caption);
    return button;
}

void SwfHelper::setCaption(platform::Button& button, const std::string& caption) const {
    // Each skin has a text field of its own, so writing only the up skin would bring back the old
    // text while the button is pressed. An absent skin is skipped silently, but a skin without
    // "txtname" is logged, so one call can give two warnings.
    for (const auto& skin : {button.upSkin(), button.downSkin()}) {
        if (!skin) {
            continue;
        }
        if (const auto field = textChild(skin, "txtname")) {
            field->setText(caption);
        }
    }
}

} // namespace vexar
