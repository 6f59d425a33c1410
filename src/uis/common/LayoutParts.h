// Finds the named parts of a window's layout by dotted path ("reg.txtpwd") as the class it is
// used as, through the display tree's child lookup, with the window's own name for the log: a
// part that is missing or of another class is logged once, as "LoginWnd: not found: reg.txtpwd
// in spr_login", and gives nullptr, so the window still works without it. Windows resolve their
// parts with it once, after building, or where they fill many texts.
#pragma once

#include "platform/display/ChildLookup.h"
#include "platform/display/DisplayObject.h"
#include "platform/display/TextField.h"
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
        return platform::child<Part>(m_root, path, m_windowName);
    }
    // The text field at the path, for a window that fills many.
    std::shared_ptr<platform::TextField> text(std::string_view path) const {
        return find<platform::TextField>(path);
    }

private:
    std::shared_ptr<platform::DisplayObject> m_root;
    std::string m_windowName;
};

} // namespace vexar
