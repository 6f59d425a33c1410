/*
 * Collects a group's entries as table record plus level and turns them into full records on the
 * first read, cached separately for items and mechs until the next add of that kind.
 */
#include "models/vo/ItemGroupVO.h"

#include "models/vo/ItemVO.h"
#include "models/vo/VexarVO.h"

namespace vexar {
namespace {

template <typename Record, typename Entries>
const std::vector<std::shared_ptr<Record>>& made(std::optional<std::vector<std::shared_ptr<Record>>>& records,
                                                 const Entries& entries) {
    // The optional, not the vector's size, marks the records as made, so an empty group is built
    // just once too.
    if (!records) {
        records.emplace().reserve(entries.size());
        for (const auto& entry : entries) {
            auto record = std::make_shared<Record>(entry.config.get());
            // Set after construction, since an item's constructor copies the row's own level.
            record->level = entry.level;
            records->push_back(std::move(record));
        }
    }
    return *records;
}

} // namespace

void ItemGroupVO::addItem(std::shared_ptr<const ItemBaseVO> config, std::int32_t level) {
    m_items.push_back({std::move(config), level});
    // Makes the next read include this entry; a reference returned earlier by itemVec() dangles
    // from here on.
    m_itemVec.reset();
}

void ItemGroupVO::addVexar(std::shared_ptr<const VexarBaseVO> config, std::int32_t level) {
    m_vexars.push_back({std::move(config), level});
    m_vexarVec.reset();
}

const std::vector<std::shared_ptr<ItemVO>>& ItemGroupVO::itemVec() const {
    return made(m_itemVec, m_items);
}

const std::vector<std::shared_ptr<VexarVO>>& ItemGroupVO::vexarVec() const {
    return made(m_vexarVec, m_vexars);
}

} // namespace vexar
