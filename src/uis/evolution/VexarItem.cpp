/*
 * Lays out a fixed page of cells once and refills them from a list of materials, so paging changes
 * texts and pictures but builds no new sprites. Taps go through one replaceable handler that gets
 * the cell's index on the page, not a position in the whole list. The holders around the pages
 * come from one pool shared by the program: take() removes one, page() gives its page and
 * dispose() puts it back.
 */
#include "uis/evolution/VexarItem.h"

#include "models/vo/CrispVO.h"
#include "models/vo/ItemVO.h"
#include "models/vo/VexarBaseVO.h"
#include "models/vo/VexarVO.h"
#include "platform/display/Button.h"
#include "platform/display/ChildLookup.h"
#include "platform/display/TextField.h"
#include "uis/common/BaseWnd.h"
#include "uis/common/IconProxy.h"
#include "uis/common/MySwf.h"
#include "uis/common/SwfHelper.h"

namespace vexar {
namespace {

constexpr std::int32_t kColumns = 2;
// Both ends belong to the range: ids 6193, 6194 and 6195.
constexpr std::int32_t kFirstGeneralFragment = 6193;
constexpr std::int32_t kLastGeneralFragment = 6195;

} // namespace

VexarItem::VexarItem(MySwf& swf) {
    const SwfHelper& helper = SwfHelper::getInstance();
    for (std::int32_t index = 0; index < CELL_COUNT; ++index) {
        Cell& cell = m_cells[index];
        cell.root = swf.createSprite("spr_vexar_item");
        // Cells fill row by row: index 5 gives column 1 and row 2, so it stands at (116, 232).
        cell.root->setPosition((index % kColumns) * CELL_SIZE, (index / kColumns) * CELL_SIZE);
        addChild(cell.root);
        cell.name = platform::child<platform::TextField>(cell.root, "txtName", "VexarItem");
        cell.count = platform::child<platform::TextField>(cell.root, "txtCount", "VexarItem");
        cell.icon = std::make_shared<IconProxy>();
        if (const auto holder =
                platform::child<platform::DisplayObjectContainer>(cell.root, "sprIcon", "VexarItem")) {
            holder->addQuiackChild(cell.icon);
        }
        helper.createUnvisibleBtn(BaseWnd::s_commSwf(), CELL_SIZE, CELL_SIZE, 0, 0, "btnCell" + std::to_string(index),
                                  [this, index](platform::Button&) {
                                      if (m_onTap) {
                                          m_onTap(index);
                                      }
                                  },
                                  cell.root.get());
    }
}

void VexarItem::show(const std::vector<ChargeMaterial>& entries) {
    for (std::size_t index = 0; index < m_cells.size(); ++index) {
        Cell& cell = m_cells[index];
        const bool shown = index < entries.size();
        cell.root->setVisible(shown);
        if (shown) {
            showEntry(cell, entries[index]);
        } else {
            cell.icon->clear();
        }
    }
}

// Both texts start empty and are written in every case, so a reused cell showing a mech loses the
// count of the fragment it held before.
void VexarItem::showEntry(Cell& cell, const ChargeMaterial& entry) {
    std::string name;
    std::string count;
    if (entry.vexar) {
        name = entry.vexar->name;
        cell.icon->setVexarSmallIcon(*entry.vexar);
    } else if (entry.item) {
        const ItemVO& item = *entry.item;
        name = item.name;
        count = std::to_string(item.count);
        const bool general = item.id >= kFirstGeneralFragment && item.id <= kLastGeneralFragment;
        const auto owner = item.crisp ? item.crisp->vexar : nullptr;
        // A fragment normally borrows the picture of the mech it belongs to. One in the general
        // range, such as 6194, keeps its own picture even if a mech is attached, and so does one
        // without a mech.
        if (general || !owner) {
            cell.icon->setUrl(item.url, "Item" + std::to_string(item.id), IconProxy::TOP_LEFT, true);
        } else {
            cell.icon->setVexarSmallIcon(*owner, IconProxy::TOP_LEFT, true);
        }
    }
    if (cell.name) {
        cell.name->setText(name);
    }
    if (cell.count) {
        cell.count->setText(count);
    }
}

std::vector<std::shared_ptr<VexarItems>>& VexarItems::pool() {
    static std::vector<std::shared_ptr<VexarItems>> holders;
    return holders;
}

std::shared_ptr<VexarItems> VexarItems::take() {
    auto& holders = pool();
    if (holders.empty()) {
        return std::make_shared<VexarItems>();
    }
    auto holder = std::move(holders.back());
    holders.pop_back();
    return holder;
}

// The layout is used only on the first call; a pooled holder returns the page it already has.
VexarItem& VexarItems::page(MySwf& swf) {
    if (!m_page) {
        m_page = std::make_shared<VexarItem>(swf);
        addChild(m_page);
    }
    return *m_page;
}

// NOTE: the holder outlives the window that used it; its page forgets that window's taps.
void VexarItems::dispose() {
    removeFromParent();
    setPosition(0, 0);
    if (m_page) {
        m_page->setOnTap({});
    }
    // The base dispose() is left out on purpose of reuse, so the page stays whole. Call this once
    // for each take(): a second call would pool the same holder twice and hand it to two users.
    pool().push_back(std::static_pointer_cast<VexarItems>(shared_from_this()));
}

} // namespace vexar
