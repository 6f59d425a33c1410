// Finds a display object below a root by a dotted path of child names ("menuitems.btnegg"), as
// the windows look their children up, or by a name anywhere below it; nullptr when there is none.
#pragma once

#include "platform/display/DisplayObject.h"
#include "platform/display/DisplayObjectContainer.h"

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

// The root itself or the first object below it (depth first, in child order) that is a T.
template <typename T> std::shared_ptr<T> firstOfType(const std::shared_ptr<platform::DisplayObject>& root) {
    if (auto found = std::dynamic_pointer_cast<T>(root)) {
        return found;
    }
    if (const auto* container = root ? root->asContainer() : nullptr) {
        for (const auto& child : container->children()) {
            if (auto found = firstOfType<T>(child)) {
                return found;
            }
        }
    }
    return nullptr;
}

} // namespace testsupport
