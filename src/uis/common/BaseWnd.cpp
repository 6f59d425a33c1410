/*
 * Gives windows their shared layout, frame clock, sounds and click path, all drawn from the
 * environment installed in GameSession. A tap runs from the button through onClick to the virtual
 * clickHandler, which may raise CLICK with the borrowed record. The shared layout is built on
 * demand and tied to the environment's generation.
 */
#include "uis/common/BaseWnd.h"

#include "common/ClickVO.h"
#include "global/GameSession.h"
#include "global/GlobalConfig.h"
#include "platform/anim/Juggler.h"
#include "platform/loader/LoaderQueue.h"
#include "platform/log/Log.h"
#include "tqfw/util/ObjectPool.h"
#include "uis/common/MySwf.h"

#include <cstdint>
#include <vector>

namespace vexar {
namespace {

struct CommonLayout {
    std::shared_ptr<MySwf> swf;
    std::uint64_t environment = 0;
};

CommonLayout& commonLayout() {
    static CommonLayout common;
    return common;
}

// Clips of a library made without a frame clock stand still on this one.
platform::Juggler& idleJuggler() {
    static platform::Juggler juggler;
    return juggler;
}

} // namespace

BaseWnd::BaseWnd() {
    initSignal(CLICK);
    // Called only for its effect: the shared layout exists before a subclass constructor builds
    // from it.
    s_commSwf();
}

BaseWnd::~BaseWnd() = default;

MySwf& BaseWnd::s_commSwf() {
    CommonLayout& common = commonLayout();
    // A new generation means another environment was installed, with its own loaders, textures and
    // clock, so the layout is rebuilt over it. Fetch the reference anew rather than keep it across
    // such a change.
    if (!common.swf || common.environment != GameSession::windowsGeneration()) {
        common.swf = createSwf(COMMON_LAYOUT, COMMON_FRAME_RATE);
        common.environment = GameSession::windowsGeneration();
    }
    return *common.swf;
}

std::shared_ptr<MySwf> BaseWnd::createSwf(const std::string& loaderName, double frameRate) {
    static const std::vector<std::uint8_t> notLoaded;
    const WindowEnvironment& environment = GameSession::windows();
    const std::vector<std::uint8_t>* content =
        environment.loaders ? environment.loaders->content(loaderName) : nullptr;
    if (!content) {
        platform::logError("BaseWnd: the layout " + loaderName + " has not been loaded");
    }
    // Without content the library is built over an empty buffer, so callers get an object and
    // never null.
    return std::make_shared<MySwf>(content ? *content : notLoaded, environment.assets, juggler(), frameRate);
}

platform::Juggler& BaseWnd::juggler() {
    platform::Juggler* installed = GameSession::windows().juggler;
    return installed ? *installed : idleJuggler();
}

std::string BaseWnd::getResName(std::string_view name) {
    const std::string& language = GlobalConfig::g_language;
    // With "de", "spr_upgrade" becomes "spr_upgrade_de".
    if (language == "en" || language == "de" || language == "es") {
        return std::string(name) + "_" + language;
    }
    return std::string(name);
}

void BaseWnd::dispose() {
    // Listeners go first, so nothing raised while the display content is torn down reaches them.
    // The layout goes last, after the content built from it, and the reset keeps a second dispose
    // from releasing it twice.
    removeAllSignalListeners();
    platform::Sprite::dispose();
    if (_swf) {
        _swf->release();
        _swf.reset();
    }
}

void BaseWnd::onClick(platform::Button& button) {
    const auto keepAlive = protect();
    auto& pool = ObjectPool::getPool<ClickVO>();
    const std::shared_ptr<ClickVO> click = pool.borrowObject();
    click->setTarget(button.protect());
    clickHandler(click);
    // From here the record belongs to the pool again, so a handler must copy what it needs later
    // instead of keeping the pointer.
    pool.returnObject(click);
}

BaseWnd::ButtonHandler BaseWnd::clickListener() {
    // The handler holds a plain pointer to the window, so it must not be called once the window is
    // destroyed.
    return [this](platform::Button& button) { onClick(button); };
}

void BaseWnd::clickHandler(const std::shared_ptr<ClickVO>& click) {
    if (click->targetName == "btnclose") {
        dispatchClick(click, CLICK_CLOSE);
        playSound("select");
    } else if (click->targetName == "btnreturn") {
        playSound("select");
    } else {
        playSound("button");
    }
}

void BaseWnd::raiseClick(const std::shared_ptr<ClickVO>& click, const char* type, std::any data) {
    click->init(type, std::move(data));
    dispatchSignals(CLICK, click);
}

void BaseWnd::playSound(const std::string& name) {
    const auto& play = GameSession::windows().playSound;
    // An environment may come without a sound function; taps are then silent.
    if (play) {
        play(name);
    }
}

} // namespace vexar
