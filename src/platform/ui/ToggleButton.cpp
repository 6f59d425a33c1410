/*
 * Holds each skin in one of two sprites, the one on show or a spare off the tree, and routes
 * triggers and callers alike through setSelected, which swaps the skins before it raises change.
 */
#include "platform/ui/ToggleButton.h"

namespace platform {

ToggleButton::ToggleButton(std::shared_ptr<DisplayObject> defaultSkin,
                           std::shared_ptr<DisplayObject> selectedSkin, bool isToggle)
    : Button(std::make_shared<Sprite>()), m_skinHolder(std::static_pointer_cast<Sprite>(upSkin())),
      m_spareSkin(std::make_shared<Sprite>()), m_defaultSkin(std::move(defaultSkin)),
      m_selectedSkin(std::move(selectedSkin)), m_toggle(isToggle) {
    showSkin();
    triggered.add([this](Button&) {
        if (m_toggle) {
            setSelected(!m_selected);
        }
    });
}

void ToggleButton::setSelected(bool selected) {
    if (selected == m_selected) {
        return;
    }
    m_selected = selected;
    showSkin();
    const auto protector = protect();
    change.dispatch(*this);
}

void ToggleButton::showSkin() {
    // Without a selected skin, shown stays the default and hidden is null, so nothing is parked.
    const auto& shown = m_selected && m_selectedSkin ? m_selectedSkin : m_defaultSkin;
    const auto& hidden = shown == m_defaultSkin ? m_selectedSkin : m_defaultSkin;
    // The skin not shown waits in a holder off the tree, so swapping raises no notifications.
    if (hidden && hidden != shown) {
        m_spareSkin->addQuiackChild(hidden);
    }
    if (shown) {
        m_skinHolder->addQuiackChild(shown);
    }
}

void ToggleButton::dispose() {
    change.removeAll();
    // The spare holder is off the tree, so disposing the button's own children would not reach the
    // skin waiting in it.
    m_spareSkin->dispose();
    Button::dispose();
}

} // namespace platform
