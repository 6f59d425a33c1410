// Which card of a page a tapped button sits on: the place (from 0) of the nearest ancestor named
// "card1" to "cardN", or nothing when the button is on no card.
#pragma once

#include <cstddef>
#include <optional>

namespace platform {
class DisplayObject;
}

namespace vexar {

class CardPlace {
public:
    static std::optional<std::size_t> of(const platform::DisplayObject* control, std::size_t cards);
};

} // namespace vexar
