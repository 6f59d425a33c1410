/*
 * Keeps the choice of upgrade materials in step with the window's list. GET_LIST fills m_entries
 * and the collection from the bag, taps move entries into m_materials, and confirm needs that list
 * to be full before it raises the question. m_materials shares its entries with m_entries, so a
 * flag changed through one is seen through the other. UPDATE_TALENT_UPGRADE frees the materials
 * and shows the level reached.
 */
#include "mediators/talent/TalentUpgradeWndMediator.h"

#include "common/LoadGroupVO.h"
#include "common/MessageVO.h"
#include "configs/ItemConfig.h"
#include "configs/TalentConfig.h"
#include "enums/EnumEventType.h"
#include "global/GlobalString.h"
#include "models/PackModel.h"
#include "models/SelfModel.h"
#include "models/vo/PlayerVO.h"
#include "models/vo/TalentVO.h"
#include "platform/container/Injector.h"
#include "platform/events/EventDispatcher.h"
#include "platform/ui/ListCollection.h"
#include "services/ids/PilotStrongIds.h"
#include "tqfw/util/ObjectPool.h"
#include "uis/talent/TalentListItemRenderer.h"

#include <algorithm>

namespace vexar {

TalentUpgradeWndMediator::TalentUpgradeWndMediator() {
    onClick(TalentUpgradeWnd::CLICK_CLOSE, [this] {
        auto request = ObjectPool::borrow<LoadGroupVO>();
        request->init("citygroup",
                      platform::DeferredEvent::of(EnumEventType::SHOW_CITY, std::shared_ptr<LoadGroupVO>()));
        m_dispatcher->dispatch(EnumEventType::LOADGROUP, request);
    });
    onClick(TalentUpgradeWnd::CLICK_RETURN, [this] { closeView({.keepHidden = true}); });
    onClick(TalentUpgradeWnd::GET_LIST,
            [this](const std::shared_ptr<ItemBaseVO>& talent) { getList(talent); });
    onClick(TalentUpgradeWnd::CLICK_ITEM, [this](const std::int32_t& index) { choose(index); });
    onClick(TalentUpgradeWnd::CLICK_CANCEL, [this] { dropMaterials(); });
    onClick(TalentUpgradeWnd::CLICK_OK, [this] { confirm(); });
}

void TalentUpgradeWndMediator::onInject(platform::Injector& injector) {
    injector.inject(m_packModel);
    injector.inject(m_talentConfig);
    injector.inject(m_selfModel);
    injector.inject(m_itemConfig);
}

void TalentUpgradeWndMediator::onWire(platform::Wiring& wiring) {
    wiring.on(EnumEventType::UPDATE_SELFINFO, [this](const std::shared_ptr<PlayerVO>& player) {
        if (view()) {
            view()->setPlayervo(player);
        }
    });
    wiring.on(EnumEventType::UPDATE_TALENT_UPGRADE, [this] { upgradeScuss(); });
}

void TalentUpgradeWndMediator::onRemove() {
    m_entries.clear();
    m_materials.clear();
    m_collection.reset();
}

// Starts from nothing on each call, so a choice made for an earlier talent cannot carry over.
// Without a talent, copies or a view the list ends up empty.
void TalentUpgradeWndMediator::getList(const std::shared_ptr<ItemBaseVO>& talent) {
    m_entries.clear();
    m_materials.clear();
    const auto copies = talent ? m_packModel->getItemByID(talent->id) : nullptr;
    // With pilot 0 the book being upgraded lies in the bag and must not serve as its own material:
    // 3 copies give 2 entries, 1 copy gives none. With another pilot value, 3 copies give 3
    // entries.
    if (copies && view()) {
        // A book of the bag is itself one of the copies.
        const std::int32_t count = copies->count - (view()->data().pilot == 0 ? 1 : 0);
        for (std::int32_t i = 0; i < count; ++i) {
            // All entries point to the same item; only the index and the selection flag tell the
            // copies apart. The index equals the position in the list, which dropMaterials relies
            // on.
            m_entries.push_back(std::make_shared<TalentUpgradeEntry>(TalentUpgradeEntry{copies, false, i}));
        }
    }
    // The collection is replaced even when there are no entries, so the window does not go on
    // showing the previous books.
    m_collection = talent::TalentListItemRenderer::listOf(m_entries);
    if (view()) {
        view()->setPackData(m_collection);
    }
}

void TalentUpgradeWndMediator::choose(std::int32_t index) {
    // Taps outside the list are ignored, and so is a third pick; the player has to cancel before
    // choosing others.
    if (index < 0 || static_cast<std::size_t>(index) >= m_entries.size() ||
        m_materials.size() >= MATERIAL_COUNT) {
        return;
    }
    const auto& entry = m_entries[static_cast<std::size_t>(index)];
    // A copy that is already chosen is skipped, or one book could fill both places.
    if (entry->bSelect) {
        return;
    }
    // The flag is set before the row is refreshed, so that the row is drawn as selected.
    entry->bSelect = true;
    m_collection->updateItemAt(index);
    m_materials.push_back(entry);
    // The entry is already in the list, so its size is the place counted from 1: the first pick
    // goes to 1, the second to 2.
    view()->addMaterial(*entry->data, static_cast<std::int32_t>(m_materials.size()));
}

// Clears the flags and refreshes the rows, which makes the books selectable again; m_entries
// itself stays as it is.
void TalentUpgradeWndMediator::dropMaterials() {
    for (const auto& entry : m_materials) {
        entry->bSelect = false;
        if (m_collection) {
            m_collection->updateItemAt(entry->index);
        }
    }
    m_materials.clear();
}

void TalentUpgradeWndMediator::confirm() {
    const TalentUpgradeParam& data = view()->data();
    const std::int32_t talentId = data.talent ? data.talent->id : 0;
    const auto talent = m_talentConfig->getTalentByID(talentId);
    // The price comes from the talent's row; the cost the window was opened with is used only when
    // there is no row.
    const std::int32_t price = talent ? talent->cost : data.cost;
    // Knowledge equal to the price is enough. The return keeps a player who lacks both from
    // getting two alerts.
    if (m_selfModel->playerVO->yueli < price) {
        alert(GlobalString::WISDOM_NOT_ENOUGH);
        return;
    }
    if (m_materials.size() < MATERIAL_COUNT) {
        alert(GlobalString::MATERIAL_NOT_ENOUGH);
        return;
    }
    auto message = ObjectPool::borrow<MessageVO>();
    // The request is filled with the pilot and the talent id; the chosen books only had to be
    // complete and are not passed along.
    message->init(GlobalString::generateString(GlobalString::UPGRADE_TALENT, price), true,
                  platform::DeferredEvent::of(EnumProto::U2CHANEL_NMID_UpGradeTalent,
                                              TalentOperParam{data.pilot, talentId}));
    m_dispatcher->dispatch(EnumEventType::SHOW_ALERT, message);
}

void TalentUpgradeWndMediator::upgradeScuss() {
    // Comes before the view test, so the choice is dropped even when no window is there to update.
    dropMaterials();
    if (!view()) {
        return;
    }
    const TalentUpgradeParam& data = view()->data();
    const auto current = data.talent ? m_talentConfig->getTalentByID(data.talent->id) : nullptr;
    // Follows nextLvId one step from the talent still shown. If 101 leads to 102 and 102 to 103,
    // the window moves to 102 with 103 as the next level and the cost of row 102. With no next row
    // the window keeps its data.
    const auto reached = current ? m_talentConfig->getTalentByID(current->nextLvId) : nullptr;
    if (!reached) {
        return;
    }
    // The window shows items, so the talent ids are looked up again in the item config; a talent
    // and its book share one id.
    view()->setData(TalentUpgradeParam{data.pilot, m_itemConfig->getItemByID(reached->id),
                                       m_itemConfig->getItemByID(reached->nextLvId), reached->cost});
}

void TalentUpgradeWndMediator::alert(const std::string& text) {
    auto message = ObjectPool::borrow<MessageVO>();
    message->init(text);
    m_dispatcher->dispatch(EnumEventType::SHOW_ALERT, message);
}

} // namespace vexar
