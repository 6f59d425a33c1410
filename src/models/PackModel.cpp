/*
 * Sorts incoming stacks by type into an item list, which stays absent until the first addItem, and
 * a fragment list; updateItem looks a stack up in both by database id and falls back to addItem
 * when neither holds it. The queries defined here read the item list alone. inject has to run
 * first: linking a fragment and building an item record both use the injected configs.
 */
#include "models/PackModel.h"

#include "configs/CrispConfig.h"
#include "configs/ItemConfig.h"
#include "models/RecordOrder.h"
#include "models/vo/ItemBaseVO.h"
#include "models/vo/ItemVO.h"
#include "platform/container/Injector.h"
#include "platform/log/Log.h"
#include "platform/num/Number.h"

#include <algorithm>
#include <iterator>

namespace vexar {
namespace {

using ItemList = PackModel::ItemList;

// The last stack of the list with the database id.
ItemList::iterator lastWithDBID(ItemList& list, std::uint32_t dbID) {
    // The search runs backwards, so its first hit is the last match. A reverse iterator's base
    // lies one past its element, hence the step back: a hit at index 2 has its base at index 3.
    // Null entries are skipped.
    const auto found = std::find_if(list.rbegin(), list.rend(),
                                    [&](const auto& stack) { return stack && stack->dbID == dbID; });
    return found == list.rend() ? list.end() : std::prev(found.base());
}

// A null list gives an empty result, so callers pass getPackItem() unchecked. The new list shares
// the stacks with the bag; a change made through it shows in the bag.
template <typename Match> ItemList stacksWhere(const ItemList* list, Match match) {
    ItemList matching;
    if (list != nullptr) {
        std::copy_if(list->begin(), list->end(), std::back_inserter(matching),
                     [&](const auto& stack) { return stack && match(*stack); });
    }
    return matching;
}

} // namespace

PackModel::PackModel() = default;

void PackModel::inject(platform::Injector& injector) {
    injector.inject(m_itemConf);
    injector.inject(m_crispConf);
}

// An item list once created stays present when emptied, so getPackItem() then gives an empty list,
// not null.
void PackModel::clearPack() {
    if (m_items) {
        m_items->clear();
    }
    m_fragments.clear();
}

void PackModel::quitGame() {
    clearPack();
    packMaxCount = 0;
    packExtraCount = 0;
}

void PackModel::addItem(std::shared_ptr<ItemVO> stack, bool sort) {
    if (!m_items) {
        m_items.emplace();
    }
    if (stack) {
        if (stack->type == TYPE_CRISP) {
            // The fragment record is linked before the move, which leaves the pointer null.
            linkCrisp(*stack);
            m_fragments.push_back(std::move(stack));
        } else {
            m_items->push_back(std::move(stack));
        }
    }
    if (sort) {
        sortLists();
    }
}

void PackModel::updateItem(const std::shared_ptr<ItemVO>& stack) {
    if (!stack) {
        platform::logWarning("PackModel: a bag update without a stack; ignored");
        return;
    }
    ItemList* list = nullptr;
    ItemList::iterator found;
    // The iterator found belongs to the list it was found in, so list is set together with it and
    // the erase below works on that same list.
    for (ItemList* candidate : {m_items ? &*m_items : nullptr, &m_fragments}) {
        if (candidate == nullptr) {
            continue;
        }
        found = lastWithDBID(*candidate, stack->dbID);
        if (found != candidate->end()) {
            list = candidate;
            break;
        }
    }
    if (list == nullptr) {
        addItem(stack, true);
    } else if (stack->count == 0) {
        list->erase(found);
    } else {
        (*found)->count = stack->count;
    }
}

PackModel::ItemList PackModel::getTalentItem() const {
    return stacksWhere(getPackItem(), [](const ItemVO& stack) { return stack.type == TYPE_TALENT; });
}

PackModel::ItemList PackModel::getPackNoPartItem() const {
    return stacksWhere(getPackItem(), [](const ItemVO& stack) { return stack.type != TYPE_CRISP; });
}

// Stacks of 30 and 12 give a new record with count 42; the bag's own stacks keep their counts.
std::shared_ptr<ItemVO> PackModel::getItemByID(std::int32_t id) const {
    const ItemList stacks = stacksWhere(getPackItem(), [&](const ItemVO& stack) { return stack.id == id; });
    // Summed like the runtime's numbers, so many large stacks cannot overflow.
    double count = 0;
    for (const auto& stack : stacks) {
        count += stack->count;
    }
    const std::int32_t total = platform::num::toInt32(count);
    if (total <= 0) {
        return nullptr;
    }
    // A total above 0 means at least one stack matched, so front() is valid when the config does
    // not know the item.
    const auto config = m_itemConf->getItemByID(id);
    auto record = std::make_shared<ItemVO>(config ? config.get() : stacks.front().get());
    record->count = total;
    return record;
}

void PackModel::sortLists() {
    if (m_items) {
        RecordOrder::sortDescending(*m_items, [](const auto& stack) { return stack ? stack->quality : 0; });
    }
    // The sort key is a yes or no: general fragments count as 1 and come before the rest at 0.
    // Null entries count as 0 in both lists.
    RecordOrder::sortDescending(m_fragments,
                                [](const auto& stack) { return stack && isGeneralCrisp(stack->id); });
}

void PackModel::linkCrisp(ItemVO& stack) const {
    if (!isGeneralCrisp(stack.id)) {
        stack.crisp = m_crispConf->getCrispByID(static_cast<std::uint32_t>(stack.id));
    }
}

} // namespace vexar
