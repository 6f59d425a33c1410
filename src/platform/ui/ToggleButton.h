// A button with a selected state, drawn by one of two skins: the default skin while not
// selected, the selected skin while selected. A toggle flips its state on every trigger; one
// that is not a toggle (a tab) changes only when its owner selects it. Tab bars, check boxes and
// the windows' radio groups of buttons use it.
#pragma once

#include "platform/display/Button.h"
#include "platform/display/Sprite.h"
#include "platform/signal/Signal.h"

#include <memory>

namespace platform {

class ToggleButton : public Button {
public:
    // Without a selected skin the default skin shows in both states.
    explicit ToggleButton(std::shared_ptr<DisplayObject> defaultSkin,
                          std::shared_ptr<DisplayObject> selectedSkin = nullptr, bool isToggle = true);

    // Raised with the button whenever its selected state changes, by a trigger or by code.
    Signal<ToggleButton&> change{"change"};

    bool isSelected() const { return m_selected; }
    void setSelected(bool selected);
    bool isToggle() const { return m_toggle; }
    void setToggle(bool toggle) { m_toggle = toggle; }
    const std::shared_ptr<DisplayObject>& defaultSkin() const { return m_defaultSkin; }
    const std::shared_ptr<DisplayObject>& selectedSkin() const { return m_selectedSkin; }

    // Also cuts the listeners of change.
    void dispose() override;

private:
    void showSkin();

    std::shared_ptr<Sprite> m_skinHolder;
    std::shared_ptr<Sprite> m_spareSkin;
    std::shared_ptr<DisplayObject> m_defaultSkin;
    std::shared_ptr<DisplayObject> m_selectedSkin;
    bool m_selected = false;
    bool m_toggle = true;
};

} // namespace platform
