/*
 * Looks up display objects by name in two ways: childAt() steps down one dotted segment at a time
 * through direct children, while firstBelow() searches whole subtrees by recursion.
 */
#include "support/ChildPath.h"

#include "platform/display/DisplayObjectContainer.h"

namespace testsupport {

std::shared_ptr<platform::DisplayObject> childAt(const std::shared_ptr<platform::DisplayObject>& root,
                                                 std::string_view path) {
    std::shared_ptr<platform::DisplayObject> node = root;
    // An empty path gives the root itself, and a missing child ends the walk with nullptr. For
    // "menuitems.btnegg" the first pass looks up "menuitems" and leaves "btnegg"; the second finds
    // no dot, so it takes the rest and empties the path.
    while (node && !path.empty()) {
        const auto dot = path.find('.');
        const auto* container = node->asContainer();
        node = container != nullptr ? container->getChildByName(path.substr(0, dot)) : nullptr;
        path = dot == std::string_view::npos ? std::string_view() : path.substr(dot + 1);
    }
    return node;
}

std::shared_ptr<platform::DisplayObject> firstBelow(const std::shared_ptr<platform::DisplayObject>& root,
                                                    std::string_view name) {
    const auto* container = root ? root->asContainer() : nullptr;
    if (container == nullptr) {
        return nullptr;
    }
    // The root's own name is not compared. A child's whole subtree is searched before its next
    // sibling.
    for (const auto& child : container->children()) {
        if (child->name() == name) {
            return child;
        }
        if (auto found = firstBelow(child, name)) {
            return found;
        }
    }
    return nullptr;
}

} // namespace testsupport
