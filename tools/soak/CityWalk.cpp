#include "soak/CityWalk.h"

#include "platform/container/Container.h"
#include "platform/display/DisplayObjectContainer.h"
#include "soak/StageTouch.h"
#include "uis/city/CityWnd.h"
#include "views/TQViewManager.h"
#include "views/WindowOpener.h"

#include <array>

namespace vexar::soak {
namespace {

// The buttons a window is closed by, in the order they are tried.
constexpr std::array<std::string_view, 2> CLOSE_BUTTONS = {"btnclose", "btnreturn"};
// More windows than a walk ever stacks above the city.
constexpr int MOST_WINDOWS_ABOVE = 8;

} // namespace

CityWalk::CityWalk(platform::Container& client, std::function<void()> frame)
    : m_client(client), m_frame(std::move(frame)), m_viewManager(client.find<TQViewManager>()) {}

std::vector<std::string> CityWalk::walk() {
    std::vector<std::string> opened;
    for (const CityWnd::Control& control : CityWnd::CONTROLS) {
        const auto city = cachedWindow<CityWnd>();
        const auto button = visibleBelow(city, control.button);
        if (!button || !button->stage() || windowAboveTheCity()) {
            continue;
        }
        tap(*button);
        if (runFramesUntil([this] { return windowAboveTheCity(); }, FRAMES_TO_ANSWER)) {
            opened.emplace_back(control.button);
            closeWindowsAboveTheCity();
        }
    }
    return opened;
}

bool CityWalk::closeWindowsAboveTheCity() {
    for (int closed = 0; closed < MOST_WINDOWS_ABOVE && windowAboveTheCity(); ++closed) {
        if (!closeTopWindow()) {
            return false;
        }
    }
    return !windowAboveTheCity();
}

std::shared_ptr<platform::DisplayObject> CityWalk::topWindow() const {
    const auto& stack = m_viewManager ? m_viewManager->stackView() : std::vector<TQViewManager::ViewRecord>{};
    return stack.empty() ? nullptr : stack.back().view;
}

bool CityWalk::windowAboveTheCity() const {
    const auto top = topWindow();
    return top && top != cachedWindow<CityWnd>();
}

bool CityWalk::closeTopWindow() {
    const auto top = topWindow();
    // A window may fill itself from an answer before its buttons show.
    std::shared_ptr<platform::DisplayObject> close;
    runFramesUntil(
        [&] {
            for (const std::string_view name : CLOSE_BUTTONS) {
                if ((close = visibleBelow(top, name)) && close->stage()) {
                    return true;
                }
            }
            return false;
        },
        FRAMES_TO_ANSWER);
    const auto gone = [&] { return topWindow() != top; };
    if (close && close->stage()) {
        tap(*close);
        if (runFramesUntil(gone, FRAMES_TO_ANSWER)) {
            return true;
        }
    }
    // A window without either button, or whose button closes only a part of it, is closed as
    // its own closer would close it: hidden for reuse.
    m_viewManager->removeView(top, TQViewManager::UI_LAYER, {.keepHidden = true});
    return runFramesUntil(gone, FRAMES_TO_ANSWER);
}

bool CityWalk::runFramesUntil(const std::function<bool()>& done, int frames) {
    for (int frame = 0; frame < frames; ++frame) {
        if (done()) {
            return true;
        }
        m_frame();
    }
    return done();
}

void CityWalk::tap(const platform::DisplayObject& object) {
    if (touchCentre(object)) {
        m_frame();
    }
}

} // namespace vexar::soak
