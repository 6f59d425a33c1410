// One row of a start-up registry: the class of a bean and how to make it. RegConfigsCMD,
// RegModelsCMD and RegMediatorsCMD keep their lists as rows, in registration order, so that
// each list reads like the table it comes from and a test can compare the two.
#pragma once

#include "platform/container/BeanAddition.h"

#include <functional>
#include <memory>
#include <typeindex>

namespace vexar {

struct BeanRow {
    std::type_index type;
    std::function<platform::BeanAddition()> make;

    // Made with its constructor without arguments.
    template <typename T> static BeanRow of() {
        return {typeid(T), [] { return platform::BeanAddition::of(std::make_shared<T>()); }};
    }

    // Made by the function given, for the few beans that need more than the container gives.
    template <typename T, typename Make> static BeanRow madeBy(Make make) {
        return {typeid(T), [make] { return platform::BeanAddition::of(std::shared_ptr<T>(make())); }};
    }
};

} // namespace vexar
