// Finds a display object below a root by a dotted path of child names ("menuitems.btnegg"), as
// the windows look their children up, or by a name anywhere below it; nullptr when there is none.
#pragma once

#include "platform/display/DisplayObject.h"

#include <memory>
#include <string_view>

namespace testsupport {

std::shared_ptr<platform::DisplayObject> childAt(const std::shared_ptr<platform::DisplayObject>& root,
                                                 std::string_view path);

// The first object of that name anywhere below the root (depth first, in child order).
std::shared_ptr<platform::DisplayObject> firstBelow(const std::shared_ptr<platform::DisplayObject>& root,
                                                    std::string_view name);

template <typename T>
std::shared_ptr<T> childAs(const std::shared_ptr<platform::DisplayObject>& root, std::string_view path) {
    return std::dynamic_pointer_cast<T>(childAt(root, path));
}

} // namespace testsupport
