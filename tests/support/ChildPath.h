// Finds a display object below a root by a dotted path of child names ("menuitems.btnegg"), as
// the windows look their children up; nullptr when a step is missing.
#pragma once

#include "platform/display/DisplayObject.h"

#include <memory>
#include <string_view>

namespace testsupport {

std::shared_ptr<platform::DisplayObject> childAt(const std::shared_ptr<platform::DisplayObject>& root,
                                                 std::string_view path);

template <typename T>
std::shared_ptr<T> childAs(const std::shared_ptr<platform::DisplayObject>& root, std::string_view path) {
    return std::dynamic_pointer_cast<T>(childAt(root, path));
}

} // namespace testsupport
