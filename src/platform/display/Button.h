// A tappable control drawn from a skin (any display object: a picture, or a layout sprite with
// its caption). A touch that begins on the button and ends while still within 50 pixels of it
// triggers it; sliding further away releases it without triggering. While pressed the down
// skin, when there is one, replaces the up skin. Windows turn triggers into their click signal.
#pragma once

#include "platform/display/DisplayObjectContainer.h"
#include "platform/signal/Signal.h"

#include <memory>

namespace platform {

class Button : public DisplayObjectContainer {
public:
    static constexpr double kReleaseDistance = 50.0;

    explicit Button(std::shared_ptr<DisplayObject> upSkin, std::shared_ptr<DisplayObject> downSkin = nullptr);

    // Raised with the button, which stays alive until every listener has run even when one of
    // them disposes the window around it.
    Signal<Button&> triggered{"triggered"};

    bool enabled() const { return m_enabled; }
    // A disabled button ignores touches and lets go of one it holds.
    void setEnabled(bool enabled);
    bool isDown() const { return m_down; }
    const std::shared_ptr<DisplayObject>& upSkin() const { return m_upSkin; }
    const std::shared_ptr<DisplayObject>& downSkin() const { return m_downSkin; }

    // The button is hit as a whole: touches on its skins name the button as their target, so
    // they still reach it while the skins change.
    std::shared_ptr<DisplayObject> hitTest(Point local) override;
    // Also cuts the listeners of triggered.
    void dispose() override;

private:
    void onTouch(const Event& event);
    bool isNear(Point global) const;
    void setDown(bool down);

    std::shared_ptr<DisplayObject> m_upSkin;
    std::shared_ptr<DisplayObject> m_downSkin;
    bool m_enabled = true;
    bool m_down = false;
    int m_touchId = -1;
};

} // namespace platform
