/*
 * The constructor and clear both go through init, so a cleared record holds the same values as a
 * default-constructed one.
 */
#include "common/LoadGroupVO.h"

namespace vexar {

LoadGroupVO::LoadGroupVO(std::string groupName, platform::DeferredEvent evtAfterLoading) {
    init(std::move(groupName), std::move(evtAfterLoading));
}

LoadGroupVO& LoadGroupVO::init(std::string groupName, platform::DeferredEvent evtAfterLoading) {
    this->groupName = std::move(groupName);
    this->evtAfterLoading = std::move(evtAfterLoading);
    return *this;
}

void LoadGroupVO::clear() {
    init();
}

} // namespace vexar
