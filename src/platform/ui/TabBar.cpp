/*
 * Keeps a list of toggle buttons, lays them out one after another and keeps m_selectedIndex on the
 * selected one. Adding, removing and tapping tabs lead to select, which marks the buttons and
 * raises change; m_tabs is altered before that, so listeners see the finished row.
 */
#include "platform/ui/TabBar.h"

#include "platform/log/Log.h"

#include <algorithm>
#include <string>

namespace platform {
namespace {

bool namesTab(int index, int count) {
    return index >= 0 && index < count;
}

} // namespace

void TabBar::setGap(double gap) {
    m_gap = gap;
    layoutTabs();
}

void TabBar::addTab(TabBarItem item) {
    addTabAt(std::move(item), numTabs());
}

void TabBar::addTabAt(TabBarItem item, int index) {
    if (index < 0 || index > numTabs()) {
        logWarning("TabBar.addTabAt: index " + std::to_string(index) + " outside 0.." +
                   std::to_string(numTabs()) + "; using the nearest end");
        index = std::clamp(index, 0, numTabs());
    }
    auto tab =
        std::make_shared<ToggleButton>(std::move(item.defaultIcon), std::move(item.selectedIcon), false);
    // The callback holds a bare pointer, since a shared one would make the tab own itself. It
    // looks the index up at each tap, because inserting and removing shift it.
    ToggleButton* const raw = tab.get();
    tab->triggered.add([this, raw](Button&) {
        const auto found =
            std::find_if(m_tabs.begin(), m_tabs.end(), [raw](const auto& t) { return t.get() == raw; });
        if (found != m_tabs.end()) {
            setSelectedIndex(static_cast<int>(found - m_tabs.begin()));
        }
    });
    m_tabs.insert(m_tabs.begin() + index, tab);
    addQuiackChildAt(tab, index);
    layoutTabs();
    if (m_selectedIndex < 0) {
        select(0);
    } else if (index <= m_selectedIndex) {
        // With tab 1 selected, an insertion at 0 or 1 pushes it to 2.
        select(m_selectedIndex + 1);
    }
}

void TabBar::removeTabAt(int index) {
    if (!namesTab(index, numTabs())) {
        logWarning("TabBar.removeTabAt: there is no tab " + std::to_string(index));
        return;
    }
    // This copy keeps the tab alive after the vector drops it.
    const auto tab = m_tabs[static_cast<std::size_t>(index)];
    m_tabs.erase(m_tabs.begin() + index);
    tab->removeFromParent(true);
    layoutTabs();
    if (index < m_selectedIndex) {
        select(m_selectedIndex - 1);
    } else if (index == m_selectedIndex) {
        // The index may stay the same while another tab now holds it; that tab is told here.
        select(std::min(m_selectedIndex, numTabs() - 1), true);
    }
}

void TabBar::removeAllTabs() {
    for (const auto& tab : m_tabs) {
        tab->removeFromParent(true);
    }
    m_tabs.clear();
    select(-1);
}

std::shared_ptr<ToggleButton> TabBar::tabAt(int index) const {
    return namesTab(index, numTabs()) ? m_tabs[static_cast<std::size_t>(index)] : nullptr;
}

void TabBar::setSelectedIndex(int index) {
    if (!namesTab(index, numTabs())) {
        logWarning("TabBar.setSelectedIndex: there is no tab " + std::to_string(index));
        return;
    }
    select(index);
}

void TabBar::select(int index, bool evenIfSame) {
    if (index == m_selectedIndex && !evenIfSame) {
        return;
    }
    m_selectedIndex = index;
    for (int i = 0; i < numTabs(); ++i) {
        m_tabs[static_cast<std::size_t>(i)]->setSelected(i == index);
    }
    const auto protector = protect();
    change.dispatch(*this);
}

void TabBar::setVertical(bool vertical) {
    m_vertical = vertical;
    for (const auto& tab : m_tabs) {
        // layoutTabs writes one axis only, so the offset left on the other is cleared first.
        tab->setPosition(0, 0);
    }
    layoutTabs();
}

void TabBar::layoutTabs() {
    // Widths 50 and 60 with a gap of -5 put the tabs at 0 and 45 and a third at 100.
    double along = 0.0;
    for (const auto& tab : m_tabs) {
        if (m_vertical) {
            tab->setY(along);
            along += tab->height() + m_gap;
        } else {
            tab->setX(along);
            along += tab->width() + m_gap;
        }
    }
}

void TabBar::dispose() {
    change.removeAll();
    m_tabs.clear();
    Sprite::dispose();
}

} // namespace platform
