// Which factory makes each kind of UI component that layouts declare. The UI kit registers its
// components in the shared registry at start-up, so the layout runtime builds them without
// depending on the kit; tests may give a library a registry of their own.
#pragma once

#include "platform/layout/LayoutComponent.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace platform {

class DisplayObject;
class LayoutLibrary;

class ComponentRegistry {
public:
    // Makes the component; the library lets it build skins from the layout's symbols. Returning
    // nullptr counts as a kind nobody makes.
    using Factory = std::function<std::shared_ptr<DisplayObject>(const LayoutComponent&, LayoutLibrary&)>;

    // The registry of the program, used by every library unless it is given another.
    static const std::shared_ptr<ComponentRegistry>& shared();

    // A second factory for a kind replaces the first, with a warning.
    void add(std::string kind, Factory factory);
    void remove(std::string_view kind);
    // nullptr when no factory makes the kind.
    const Factory* find(std::string_view kind) const;

private:
    std::map<std::string, Factory, std::less<>> m_factories;
};

} // namespace platform
