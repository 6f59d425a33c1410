// Finds a named child of a layout object by dotted path ("reg.txtpwd") as the class it is used
// as. Windows, panels and views resolve the children they need with it: a child that is missing,
// or of another class, gives nullptr, so the caller still works without it, and is logged once
// per window and path, as "VipWnd: not found: prog in spr_vip", so that a lookup made every
// frame does not flood the log.
#pragma once

#include "platform/display/DisplayObject.h"
#include "platform/display/DisplayObjectContainer.h"

#include <memory>
#include <string_view>
#include <typeinfo>

namespace platform {

// The object at the path: the root for an empty path, nullptr wherever a step is missing or would
// go below an object that is no container. Never logs; for children a layout may or may not have.
std::shared_ptr<DisplayObject> childAtPath(const std::shared_ptr<DisplayObject>& root, std::string_view path);
// The same below a container held by reference, where an empty path names nothing.
std::shared_ptr<DisplayObject> childAtPath(const DisplayObjectContainer& root, std::string_view path);

// Logs, once for each window and path, that the path names nothing under the root, or names
// something (found) that is not of the wanted class.
void reportMissingChild(std::string_view window, const DisplayObject& root, std::string_view path,
                        const std::type_info& wanted, const DisplayObject* found);

namespace detail {
// The found object as a Child, or nullptr after the one log line.
template <typename Child>
std::shared_ptr<Child> childAs(const std::shared_ptr<DisplayObject>& found, const DisplayObject& root,
                               std::string_view path, std::string_view window) {
    auto typed = std::dynamic_pointer_cast<Child>(found);
    if (!typed) {
        reportMissingChild(window, root, path, typeid(Child), found.get());
    }
    return typed;
}
} // namespace detail

// The child at the path as a Child; nullptr, after the one log line, when there is none of that
// class. The window names who looks, for the log. No root gives nullptr without a line: a missing
// root was told where it was looked up.
template <typename Child = DisplayObject>
std::shared_ptr<Child> child(const std::shared_ptr<DisplayObject>& root, std::string_view path,
                             std::string_view window) {
    if (!root) {
        return nullptr;
    }
    return detail::childAs<Child>(childAtPath(root, path), *root, path, window);
}

template <typename Child = DisplayObject>
std::shared_ptr<Child> child(const DisplayObjectContainer& root, std::string_view path,
                             std::string_view window) {
    return detail::childAs<Child>(childAtPath(root, path), root, path, window);
}

// The child at the path as a Child, or nullptr, without a line: for a child that some layouts
// of a window have and others lack.
template <typename Child = DisplayObject>
std::shared_ptr<Child> optionalChild(const std::shared_ptr<DisplayObject>& root, std::string_view path) {
    return std::dynamic_pointer_cast<Child>(childAtPath(root, path));
}

} // namespace platform
