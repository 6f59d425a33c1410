/*
 * Keeps one index as the group's selection and pushes it to the buttons. Taps and setCurrSelect
 * both go through select and then raise clickSig, so listeners already see the new index and
 * button states.
 */
#include "uis/common/ButtonGroup.h"

#include <algorithm>

namespace vexar {

void ButtonGroup::append(std::shared_ptr<platform::ToggleButton> button) {
    if (!button) {
        return;
    }
    m_buttons += button->triggered.add([this](platform::Button& tapped) { onTriggered(tapped); });
    _vecBtn.push_back(std::move(button));
}

void ButtonGroup::append(const std::vector<std::shared_ptr<platform::ToggleButton>>& buttons) {
    for (const auto& button : buttons) {
        append(button);
    }
}

void ButtonGroup::setCurrSelect(std::int32_t index) {
    select(index);
    clickSig.dispatch(false);
}

void ButtonGroup::destroy() {
    clickSig.removeAll();
    m_buttons.disconnectAll();
}

void ButtonGroup::onTriggered(const platform::Button& button) {
    // The tapped button is found by its address; its place in the order of appending becomes the
    // index.
    const auto found = std::find_if(_vecBtn.begin(), _vecBtn.end(),
                                    [&button](const auto& member) { return member.get() == &button; });
    if (found == _vecBtn.end()) {
        return;
    }
    select(static_cast<std::int32_t>(found - _vecBtn.begin()));
    clickSig.dispatch(true);
}

void ButtonGroup::select(std::int32_t index) {
    _currSelect = index;
    for (std::size_t i = 0; i < _vecBtn.size(); ++i) {
        // A negative index is ruled out before the cast, which would turn it into a huge number;
        // -1 therefore unselects the whole group.
        _vecBtn[i]->setSelected(index >= 0 && i == static_cast<std::size_t>(index));
    }
}

} // namespace vexar
