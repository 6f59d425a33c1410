// The class of a tab panel, as the tab frames keep it: how to make one panel of it, and how to
// hand it the window's data when the class has a setData taking one value. TabClass::of<TabEmbattle>()
// describes a class; the frames make one panel of each when their tabs are built.
#pragma once

#include <any>
#include <functional>
#include <memory>

namespace platform {
class DisplayObject;
}

namespace vexar {

struct TabClass {
    using Factory = std::function<std::shared_ptr<platform::DisplayObject>()>;
    using DataSetter = std::function<void(platform::DisplayObject& panel, const std::any& data)>;

    template <typename Panel> static TabClass of() {
        TabClass tab;
        tab.create = [] { return std::make_shared<Panel>(); };
        if constexpr (requires(Panel & panel, const std::any& data) { panel.setData(data); }) {
            tab.setData = [](platform::DisplayObject& panel, const std::any& data) {
                static_cast<Panel&>(panel).setData(data);
            };
        }
        return tab;
    }

    Factory create;
    // Empty for a class without setData.
    DataSetter setData;
};

} // namespace vexar
