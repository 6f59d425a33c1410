// The player's bag: the item stacks held, ordinary items and mech fragments in two lists, and
// the bag's capacity. The bag messages fill it; the bag, talent, advance, charge, exchange and
// hangar windows read it. Fragments stay apart so that their tab and the charge upgrade list
// them without filtering and the bag list never shows them. Two stacks of one item stay two
// entries.
#pragma once

#include "global/NewLoginHooks.h"
#include "platform/container/Bean.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace vexar {

class CrispConfig;
class ItemConfig;
class ItemVO;

class PackModel : public platform::Bean {
public:
    using ItemList = std::vector<std::shared_ptr<ItemVO>>;

    // Item types the bag tells apart.
    static constexpr std::int32_t TYPE_TALENT = 9;
    static constexpr std::int32_t TYPE_MATERIAL = 10;
    static constexpr std::int32_t TYPE_BOX = 11;
    static constexpr std::int32_t TYPE_VIP_PACK = 12;
    static constexpr std::int32_t TYPE_CRISP = 13;

    // The general fragments 6193 to 6195 belong to no mech: they carry no fragment record and
    // sort first among the fragments.
    static bool isGeneralCrisp(std::int32_t id) { return id >= 6193 && id <= 6195; }

    PackModel();

    void inject(platform::Injector& injector) override;

    // Empties both lists.
    void clearPack();
    // Quitting to the login screen: nothing of the account is kept, the capacity neither.
    void quitGame();
    // Creates the item list when absent and adds the stack (none adds nothing): a fragment
    // stack to the fragments, with its fragment record linked, any other to the items. With
    // sort, sorts both lists afterwards.
    void addItem(std::shared_ptr<ItemVO> stack, bool sort = false);
    // The single-stack update by database id (the last match, items searched before fragments):
    // a stack the bag does not hold is added and both lists sorted; a count of 0 removes the
    // stack; any other count replaces the held stack's count.
    void updateItem(const std::shared_ptr<ItemVO>& stack);

    // The item list itself, without fragments; null before the first addition.
    const ItemList* getPackItem() const { return m_items ? &*m_items : nullptr; }
    // New lists of the item list's talent items and of its stacks that are no fragments.
    ItemList getTalentItem() const;
    ItemList getPackNoPartItem() const;
    // A new record of the item with the count of all its stacks in the item list, or null when
    // that count is not above 0.
    std::shared_ptr<ItemVO> getItemByID(std::int32_t id) const;
    // The fragment list itself.
    const ItemList& fragments() const { return m_fragments; }

    // The bag's capacity and the extra capacity bought, as the server sends them.
    std::int32_t packMaxCount = 0;
    std::int32_t packExtraCount = 0;

private:
    void sortLists();
    void linkCrisp(ItemVO& stack) const;

    std::shared_ptr<ItemConfig> m_itemConf;
    std::shared_ptr<CrispConfig> m_crispConf;
    std::optional<ItemList> m_items;
    ItemList m_fragments;

    // Forgets the account at each new login, for as long as this lives.
    NewLoginHooks::Held m_newLogin =
        NewLoginHooks::hold(NewLoginHooks::Turn::Account, "PackModel", [this] { quitGame(); });
};

} // namespace vexar
