// What the soak, the monkey's driver and the end-to-end tests do to the client's stage as a
// player would: find a shown object by name and tap the centre of what it covers.
#pragma once

#include <memory>
#include <string_view>

namespace platform {
class DisplayObject;
}

namespace vexar::soak {

// The visible object of that name anywhere below the visible container, depth first in the
// children's order; nullptr when none is.
std::shared_ptr<platform::DisplayObject> visibleBelow(const std::shared_ptr<platform::DisplayObject>& object,
                                                      std::string_view name);

// A finger down and up at the centre of what the object covers on its stage; false when the
// object is on no stage.
bool touchCentre(const platform::DisplayObject& object);

// Whether a touch at the centre of what the object covers reaches it (or something inside it),
// rather than something over it or nothing; false when the object is on no stage.
bool touchReaches(const platform::DisplayObject& object);

} // namespace vexar::soak
