// The base of every window, and of most tabs, panels and list items: a sprite with named signals.
// A window never talks to the server or the models; each tap on one of its buttons becomes one
// CLICK signal carrying a ClickVO borrowed from the pool, which the window's mediator turns into
// events. The base also owns the common layout every window builds from, picks the language
// variant of a layout symbol, plays the tap sounds, and releases a window's signals and its own
// layout when the window is disposed.
//
// A window attaches clickListener() (which calls onClick) to its buttons; onClick lends a
// ClickVO to clickHandler, the override point, and takes it back when clickHandler returns. An
// override calls the base first (tap sound, close button), then raises CLICK for its own buttons
// with dispatchClick and one of its click kinds (ClickKind), which fixes the type of the data.
#pragma once

#include "common/ClickKind.h"
#include "platform/display/Button.h"
#include "platform/display/Sprite.h"
#include "tqfw/signal/SignalDispatcher.h"

#include <any>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>

namespace platform {
class Juggler;
}

namespace vexar {

class ClickVO;
class MySwf;

class BaseWnd : public platform::Sprite, public SignalDispatcher {
public:
    static constexpr const char* CLICK = "CLICK";
    static constexpr ClickKind<> CLICK_CLOSE{"CLICK_CLOSE"};
    // The loader that holds the common layout, and the frame rate of its clips.
    static constexpr const char* COMMON_LAYOUT = "commonlayout";
    static constexpr double COMMON_FRAME_RATE = 30;

    using ButtonHandler = std::function<void(platform::Button&)>;

    // Creates the signal CLICK, and the common layout when no window has made it yet over the
    // installed environment.
    BaseWnd();
    ~BaseWnd() override;

    // The common layout shared by every window: the content of the loader "commonlayout" over the
    // shared texture store at 30 frames per second. Made by the first window and never released;
    // a layout that has not been loaded is logged and yields placeholders.
    static MySwf& s_commSwf();
    // A new library over the loaded content of the loader of that name ("viplayout"), for a window's
    // own layout (_swf).
    static std::shared_ptr<MySwf> createSwf(const std::string& loaderName,
                                            double frameRate = COMMON_FRAME_RATE);

    // The frame clock of the installed environment, which runs the windows' clips, tweens and
    // delayed calls; without one, a clock that never advances.
    static platform::Juggler& juggler();

    // The symbol of the language of the run: "name_en", "name_de" or "name_es" in those
    // languages, the name itself in the others ("cn_s", "cn_t").
    static std::string getResName(std::string_view name);

    // Cuts every listener of every signal, disposes the display content, then releases the
    // window's own layout (the texture store keeps its textures). The common layout stays.
    void dispose() override;

    // The handler windows attach to their buttons' triggered signal: borrows a ClickVO, sets the
    // button as its target, calls clickHandler and gives the record back to the pool, which
    // clears it. The window is kept alive for the call, so it may dispose itself in a handler.
    void onClick(platform::Button& button);
    // onClick as a handler for a button of this window.
    ButtonHandler clickListener();

protected:
    // The base: "btnclose" raises CLICK with CLICK_CLOSE and plays "select"; "btnreturn" plays
    // "select" (the return frame raises its click itself); any other button plays "button".
    virtual void clickHandler(const std::shared_ptr<ClickVO>& click);

    // Raises CLICK with the record after init with the kind and its data.
    template <typename T>
    void dispatchClick(const std::shared_ptr<ClickVO>& click, const ClickKind<T>& kind,
                       std::type_identity_t<T> data) {
        raiseClick(click, kind.name(), std::any(std::move(data)));
    }
    void dispatchClick(const std::shared_ptr<ClickVO>& click, const ClickKind<>& kind) {
        raiseClick(click, kind.name(), {});
    }
    static void playSound(const std::string& name);

    // The window's own layout, set by a subclass in its constructor; none by default.
    std::shared_ptr<MySwf> _swf;

private:
    void raiseClick(const std::shared_ptr<ClickVO>& click, const char* type, std::any data);
};

} // namespace vexar
