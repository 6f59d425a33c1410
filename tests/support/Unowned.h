// A bean the test itself owns (a member of its harness, such as the frame loop or the frame
// clock), filed in a container that takes no share of it: the harness outlives the container.
#pragma once

#include <memory>

namespace testsupport {

template <typename T> std::shared_ptr<T> unowned(T& object) {
    return std::shared_ptr<T>(std::shared_ptr<T>(), &object);
}

} // namespace testsupport
