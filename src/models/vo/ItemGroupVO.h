// An item group: a fixed bundle of mechs and items offered as one exchange item.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace vexar {

class ItemBaseVO;
class ItemVO;
class VexarBaseVO;
class VexarVO;

class ItemGroupVO {
public:
    std::int32_t id = 0;
    // The same text in every language.
    std::string txt;

    // An entry of the table: its configuration record, null when the table lacks its row, and its
    // level.
    void addItem(std::shared_ptr<const ItemBaseVO> config, std::int32_t level);
    void addVexar(std::shared_ptr<const VexarBaseVO> config, std::int32_t level);

    // The entries in table order, each a record of its own with the level set from the group; an
    // entry whose table row is missing carries only the level. Made when first asked for: most
    // groups are never shown, and a mech record is a large copy.
    const std::vector<std::shared_ptr<ItemVO>>& itemVec() const;
    const std::vector<std::shared_ptr<VexarVO>>& vexarVec() const;

private:
    template <typename Config> struct Entry {
        std::shared_ptr<const Config> config;
        std::int32_t level = 0;
    };

    std::vector<Entry<ItemBaseVO>> m_items;
    std::vector<Entry<VexarBaseVO>> m_vexars;
    mutable std::optional<std::vector<std::shared_ptr<ItemVO>>> m_itemVec;
    mutable std::optional<std::vector<std::shared_ptr<VexarVO>>> m_vexarVec;
};

} // namespace vexar
