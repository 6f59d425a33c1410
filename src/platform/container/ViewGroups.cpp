/*
 * Decides whether a view class is announced: its group is looked up first, then sought among the
 * configured ones.
 */
#include "platform/container/ViewGroups.h"

namespace platform {

ViewGroups::ViewGroups(const std::vector<std::string>& configured)
    : m_configured(configured.begin(), configured.end()) {}

void ViewGroups::registerClass(std::type_index viewClass, const std::string& group) {
    // Registering a class again moves it to the new group.
    m_groupOfClass.insert_or_assign(viewClass, group);
}

bool ViewGroups::announces(std::type_index viewClass) const {
    auto found = m_groupOfClass.find(viewClass);
    return found != m_groupOfClass.end() && m_configured.contains(found->second);
}

} // namespace platform
