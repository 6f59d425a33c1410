// Finds the named parts of a window's layout by dotted path ("reg.txtpwd") as the class it is
// used as; a part that is missing or of another class is logged once, with the window's own
// name for it, as "not found: reg.txtpwd in spr_login", and gives nullptr, so the window still
// works without it. Windows resolve their parts with it once, after building.
#pragma once

#include "platform/display/DisplayObject.h"
#include "platform/log/Log.h"
#include "uis/common/SwfHelper.h"

#include <memory>
#include <string>
#include <string_view>

namespace vexar {

class LayoutParts {
public:
    LayoutParts(std::shared_ptr<platform::DisplayObject> root, std::string windowName)
        : m_root(std::move(root)), m_windowName(std::move(windowName)) {}

    template <typename Part> std::shared_ptr<Part> find(std::string_view path) const {
        auto part = std::dynamic_pointer_cast<Part>(SwfHelper::getInstance().getChildByName(m_root, path));
        if (!part) {
            platform::logWarning(m_windowName + ": not found: " + std::string(path) + " in " +
                                 (m_root ? m_root->name() : std::string("nothing")));
        }
        return part;
    }

private:
    std::shared_ptr<platform::DisplayObject> m_root;
    std::string m_windowName;
};

} // namespace vexar
