// Makes a set of buttons with a selected state behave as one radio group (the four talent slots
// of the pilot talent tab): a tap selects its button and unselects the others. clickSig tells of
// each selection: true when it came from a tap, false when code set currSelect, which raises it
// even when the index stays the same, so writing the current index back refreshes the listeners.
// The group starts at index 0 with no button selected.
#pragma once

#include "platform/signal/Connection.h"
#include "platform/signal/Signal.h"
#include "platform/ui/ToggleButton.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace vexar {

class ButtonGroup {
public:
    ButtonGroup() = default;
    ButtonGroup(const ButtonGroup&) = delete;
    ButtonGroup& operator=(const ButtonGroup&) = delete;

    platform::Signal<bool> clickSig{"clickSig"};

    void append(std::shared_ptr<platform::ToggleButton> button);
    // In order.
    void append(const std::vector<std::shared_ptr<platform::ToggleButton>>& buttons);

    std::int32_t currSelect() const { return _currSelect; }
    // Selects the button of that index and unselects the others; an index without a button
    // leaves every button unselected and is still kept.
    void setCurrSelect(std::int32_t index);

    // Cuts every listener of clickSig and stops listening to the buttons: the group raises
    // nothing afterwards.
    void destroy();

private:
    void onTriggered(const platform::Button& button);
    void select(std::int32_t index);

    std::vector<std::shared_ptr<platform::ToggleButton>> _vecBtn;
    std::int32_t _currSelect = 0;
    platform::ConnectionBag m_buttons;
};

} // namespace vexar
