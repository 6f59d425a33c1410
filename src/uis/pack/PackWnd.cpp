/*
 * Sorts one list of stacks into three tabs of the same panel class. buildUI must run before the
 * tabs can be filled; after that both a new list and a change of tab lead to fillTab, which
 * filters the kept list for a single tab.
 */
#include "uis/pack/PackWnd.h"

#include "global/GlobalString.h"
#include "models/PackModel.h"
#include "models/vo/ItemVO.h"
#include "uis/common/TabClass.h"

#include <algorithm>
#include <iterator>

namespace vexar {
namespace {

bool belongsTo(std::size_t tab, const ItemVO& stack) {
    switch (tab) {
    case PackWnd::MATERIAL_TAB:
        return stack.type == PackModel::TYPE_MATERIAL;
    case PackWnd::TALENT_TAB:
        return stack.type == PackModel::TYPE_TALENT;
    // Takes whatever the other two tabs refuse, so a stack of a new type appears here and none is
    // listed twice.
    default:
        return stack.type != PackModel::TYPE_MATERIAL && stack.type != PackModel::TYPE_TALENT;
    }
}

} // namespace

PackWnd::PackWnd() {
    addTab(GlobalString::BTNNAME_PROP, TabClass::of<TabPack>());
    addTab(GlobalString::BTNNAME_MATERIAL, TabClass::of<TabPack>());
    addTab(GlobalString::BTNNAME_TALENT, TabClass::of<TabPack>());
}

void PackWnd::buildUI() {
    buildTabs();
    for (std::size_t index = 0; index < _vecTabs.size(); ++index) {
        if (const auto panel = tab(index)) {
            panel->usePool(m_pool);
            panel->addSignalListener(CLICK, [this](const std::any& click) { dispatchSignals(CLICK, click); });
        }
    }
    navicatTo("0");
}

void PackWnd::navicatTo(const std::string& tabId) {
    if (const auto shown = showTab(tabId)) {
        fillTab(*shown);
    }
}

void PackWnd::setData(const Items& items) {
    // Kept even while no tab is selected; navicatTo fills from it later.
    m_items = items;
    const std::int32_t current = getCurrTab();
    if (current >= 0) {
        fillTab(static_cast<std::size_t>(current));
    }
}

void PackWnd::removeAllTabs() {
    WithReturnTabWnd::removeAllTabs();
    // Emptied after the tabs are removed, when they no longer draw pages from it.
    Itemes::dispose(*m_pool);
}

std::shared_ptr<TabPack> PackWnd::tab(std::size_t index) const {
    return index < _vecTabs.size() ? std::dynamic_pointer_cast<TabPack>(_vecTabs[index]) : nullptr;
}

PackWnd::Items PackWnd::itemsOfTab(std::size_t index) const {
    Items shown;
    std::copy_if(m_items.begin(), m_items.end(), std::back_inserter(shown),
                 [index](const auto& stack) { return stack && belongsTo(index, *stack); });
    return shown;
}

void PackWnd::fillTab(std::size_t index) {
    if (const auto panel = tab(index)) {
        panel->setList(itemsOfTab(index));
    }
}

} // namespace vexar
