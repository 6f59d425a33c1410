// The bag window (storehouse): a return frame whose three tabs list the bag's stacks, every kind
// but talent books and materials, the materials, and the talent books. It keeps the list last
// given to it and fills only the selected tab, with that tab's stacks in the list's order; the
// tabs' card clicks are raised again as the window's own. The tabs share one pool of card pages,
// emptied when the tabs are removed. Cached as "PackWnd"; ShowStoreHouseCMD opens and fills it.
#pragma once

#include "uis/common/WithReturnTabWnd.h"
#include "uis/pack/Itemes.h"
#include "uis/pack/TabPack.h"

#include <cstddef>
#include <memory>
#include <string>

namespace vexar {

class PackWnd : public WithReturnTabWnd {
public:
    using Items = TabPack::Items;

    static constexpr std::size_t PROP_TAB = 0;
    static constexpr std::size_t MATERIAL_TAB = 1;
    static constexpr std::size_t TALENT_TAB = 2;

    PackWnd();

    // Makes the tabs, has them share the pool and hears their clicks, then shows the first.
    void buildUI() override;
    // Selects the tab and fills it from the list kept.
    void navicatTo(const std::string& tabId) override;
    // Keeps a list of stacks and fills the selected tab.
    void setData(const Items& items);
    void removeAllTabs() override;

    const Items& items() const { return m_items; }
    // The tab at that index, or nullptr before buildUI or after removeAllTabs.
    std::shared_ptr<TabPack> tab(std::size_t index) const;
    // The stacks of the list that the tab at that index shows, in order.
    Items itemsOfTab(std::size_t index) const;

private:
    void fillTab(std::size_t index);

    Items m_items;
    std::shared_ptr<Itemes::Pool> m_pool = std::make_shared<Itemes::Pool>();
};

} // namespace vexar
