#include "common/LoadGroupVO.h"

namespace vexar {

LoadGroupVO::LoadGroupVO(std::string groupName, std::string evtAfterLoading, std::any param) {
    init(std::move(groupName), std::move(evtAfterLoading), std::move(param));
}

LoadGroupVO& LoadGroupVO::init(std::string groupName, std::string evtAfterLoading, std::any param) {
    this->groupName = std::move(groupName);
    this->evtAfterLoading = std::move(evtAfterLoading);
    this->param = std::move(param);
    return *this;
}

void LoadGroupVO::clear() {
    init();
}

} // namespace vexar
