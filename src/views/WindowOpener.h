// The one way a window is opened: the window cache (GlobalVar::g_Views, keyed by the window's
// class name, a null entry counting as absent) gives the window kept from its last showing, or a
// new one is made and filed there, and the view manager shows it on a layer with named options.
// Every opener command goes through here, so a new window's opener is one call:
//
//     openWindow<BindWnd>(*m_viewManager, {.modal = true, .hideOthers = false});
//     openWindow<RolesWnd>(*m_viewManager, {.modal = true}, [&](RolesWnd& window) { window.setData(roles);
//     });
//
// Windows made anew on every showing (the login and server-selection windows) are not cached:
// their openers make them and show them with TQViewManager::addView.
#pragma once

#include "global/GlobalVar.h"
#include "views/TQViewManager.h"

#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <utility>

namespace vexar {

// Where and how openWindow shows its window (see AddViewOptions).
struct OpenWindowOptions {
    int layer = TQViewManager::UI_LAYER;
    bool modal = false;
    bool hideOthers = true;
};

// The class name without its namespace ("BindWnd"), the window's key in the cache.
std::string windowCacheKey(std::type_index windowClass);

template <typename Window> const std::string& windowCacheKey() {
    static const std::string key = windowCacheKey(typeid(Window));
    return key;
}

// The window in the cache, or nullptr when its entry is missing or null.
template <typename Window> std::shared_ptr<Window> cachedWindow() {
    const auto found = GlobalVar::g_Views.find(windowCacheKey<Window>());
    return found == GlobalVar::g_Views.end() ? nullptr : std::dynamic_pointer_cast<Window>(found->second);
}

// The window in the cache, or a new one made with the arguments and filed there.
template <typename Window, typename... Args> std::shared_ptr<Window> cachedOrNewWindow(Args&&... args) {
    auto window = cachedWindow<Window>();
    if (!window) {
        window = std::make_shared<Window>(std::forward<Args>(args)...);
        GlobalVar::g_Views[windowCacheKey<Window>()] = window;
    }
    return window;
}

// Empties the window's cache entry, so that its next opening builds a new window.
template <typename Window> void forgetWindow() {
    GlobalVar::g_Views.erase(windowCacheKey<Window>());
}

// Takes every cached window whose key kept() refuses off the display and disposes it, its entry
// emptied first. The walk goes over a copy of the keys: a window's removal hooks may forget
// cache entries (its own among them) while it is disposed.
void disposeCachedWindows(const std::function<bool(const std::string&)>& kept);

// The cached window (made when absent), prepared (prepare(window), before it is shown, so that
// it is announced to its mediator already filled) and shown with the options.
template <typename Window, typename Prepare>
std::shared_ptr<Window> openWindow(TQViewManager& viewManager, OpenWindowOptions options, Prepare&& prepare) {
    auto window = cachedOrNewWindow<Window>();
    std::forward<Prepare>(prepare)(*window);
    viewManager.addView(window, options.layer, {.modal = options.modal, .hideOthers = options.hideOthers});
    return window;
}

template <typename Window>
std::shared_ptr<Window> openWindow(TQViewManager& viewManager, OpenWindowOptions options) {
    return openWindow<Window>(viewManager, options, [](Window&) {});
}

} // namespace vexar
