// Shared by the container's tests: a root view, a container made on demand and a journal in
// which the test beans and commands note what happened to them, in order.
#pragma once

#include "platform/container/Container.h"
#include "platform/events/EventDispatcher.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace containertest {

inline std::vector<std::string>& journal() {
    static std::vector<std::string> entries;
    return entries;
}

inline void note(std::string entry) { journal().push_back(std::move(entry)); }

class ContainerTest : public ::testing::Test {
protected:
    void SetUp() override { journal().clear(); }

    platform::Container& create(const std::vector<platform::BeanAddition>& beans = {},
                                platform::ViewGroups groups = {}) {
        container = std::make_unique<platform::Container>(root, std::move(groups), beans);
        return *container;
    }

    // Declared first: the container listens on it and goes before it.
    platform::EventDispatcher root;
    std::unique_ptr<platform::Container> container;
};

} // namespace containertest
