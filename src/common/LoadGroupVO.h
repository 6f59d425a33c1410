// A request to load a resource group of the loader configuration and the event to raise once it
// has loaded: the payload of LOADGROUP, as a std::shared_ptr<LoadGroupVO>. Raisers borrow one from
// its pool (ObjectPool::borrow<LoadGroupVO>()) and fill it with init(); LoadGroupCMD gives it back
// once the group has loaded. A follow-up event LOADGROUP chains a second group, whose request is
// the parameter.
#pragma once

#include <any>
#include <string>

namespace vexar {

class LoadGroupVO {
public:
    LoadGroupVO(std::string groupName = {}, std::string evtAfterLoading = {}, std::any param = {});

    // Sets all three; returns this record.
    LoadGroupVO& init(std::string groupName = {}, std::string evtAfterLoading = {}, std::any param = {});
    // Empties all three; the pool calls it when the record comes back.
    void clear();

    std::string groupName;
    // Empty for no follow-up.
    std::string evtAfterLoading;
    // The data of the follow-up event.
    std::any param;
};

} // namespace vexar
