// The class of a tab panel, as the tab frames keep it: how to make one panel of it.
// TabClass::of<TabEmbattle>() describes a class; the frames make one panel of each when their tabs
// are built. A window whose panels show its record adds RecordTabs' RecordTab instead.
#pragma once

#include <functional>
#include <memory>

namespace platform {
class DisplayObject;
}

namespace vexar {

struct TabClass {
    using Factory = std::function<std::shared_ptr<platform::DisplayObject>()>;

    template <typename Panel> static TabClass of() {
        TabClass tab;
        tab.create = [] { return std::make_shared<Panel>(); };
        return tab;
    }

    Factory create;
};

} // namespace vexar
