// A request to load a resource group of the loader configuration and the event to raise once it
// has loaded: the payload of LOADGROUP, as a std::shared_ptr<LoadGroupVO>. Raisers borrow one from
// its pool (ObjectPool::borrow<LoadGroupVO>()) and fill it with init(); LoadGroupCMD gives it back
// once the group has loaded. The follow-up is made from its typed key with its data, so a
// follow-up LOADGROUP chains a second group whose request is that event's data.
#pragma once

#include "platform/events/DeferredEvent.h"

#include <string>

namespace vexar {

class LoadGroupVO {
public:
    LoadGroupVO(std::string groupName = {}, platform::DeferredEvent evtAfterLoading = {});

    // Sets both; returns this record.
    LoadGroupVO& init(std::string groupName = {}, platform::DeferredEvent evtAfterLoading = {});
    // Empties both; the pool calls it when the record comes back.
    void clear();

    std::string groupName;
    // Empty for no follow-up.
    platform::DeferredEvent evtAfterLoading;
};

} // namespace vexar
