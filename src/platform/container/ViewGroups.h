// Which views the container announces: the configured view groups (such as "uis.guild") and the
// window classes registered into groups. A view is announced only when its exact class is
// registered in a configured group; classes of other groups ("uis.common") never are.
#pragma once

#include <string>
#include <typeindex>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace platform {

class ViewGroups {
public:
    ViewGroups() = default;
    explicit ViewGroups(const std::vector<std::string>& configured);

    template <typename View>
    ViewGroups& registerView(const std::string& group) {
        registerClass(typeid(View), group);
        return *this;
    }
    void registerClass(std::type_index viewClass, const std::string& group);

    bool announces(std::type_index viewClass) const;

private:
    std::unordered_set<std::string> m_configured;
    std::unordered_map<std::type_index, std::string> m_groupOfClass;
};

} // namespace platform
