/*
 * Climbs from the control through its parents until a name fits; the control itself is tested too.
 */
#include "uis/guild/CardPlace.h"

#include "platform/display/DisplayObject.h"
#include "platform/display/DisplayObjectContainer.h"

#include <string_view>

namespace vexar {

std::optional<std::size_t> CardPlace::of(const platform::DisplayObject* control, std::size_t cards) {
    constexpr std::string_view prefix = "card";
    for (const platform::DisplayObject* object = control; object != nullptr; object = object->parent()) {
        const std::string_view name = object->name();
        // Only one character may follow the prefix, so "card10" is passed over. "card3" gives 2;
        // "card0" gives -1 and the climb goes on.
        if (name.size() != prefix.size() + 1 || !name.starts_with(prefix)) {
            continue;
        }
        const int place = name.back() - '1';
        if (place >= 0 && static_cast<std::size_t>(place) < cards) {
            return static_cast<std::size_t>(place);
        }
    }
    return std::nullopt;
}

} // namespace vexar
