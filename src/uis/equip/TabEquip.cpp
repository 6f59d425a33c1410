/*
 * Lists a player's pieces of one kind and draws them page by page on pooled card grids. setData
 * filters the pieces into m_list and calls showPage, which fills the cards and records in m_shown
 * which piece each one holds. clickHandler reads the card's place from the button's name and looks
 * the piece up in m_shown, so the two must change together. The target mech, action and caption
 * shape the list and the cards; of their setters, only setBtnName redraws.
 */
#include "uis/equip/TabEquip.h"

#include "common/ClickVO.h"
#include "enums/EnumEquip.h"
#include "global/GlobalString.h"
#include "models/vo/EquipVO.h"
#include "models/vo/PlayerVO.h"
#include "models/vo/VexarVO.h"
#include "platform/display/TextField.h"
#include "uis/common/MySwf.h"
#include "uis/hangar/TabAllMS.h"

#include <string_view>

namespace vexar {
namespace {

// The card place (1 to 4) at the end of a card button's name, or 0.
std::int32_t placeOf(std::string_view name, std::string_view prefix) {
    // The name must be the prefix plus exactly one character: "btnview3" gives 3, while
    // "btnview12" and "btnview5" give 0.
    if (name.size() != prefix.size() + 1 || !name.starts_with(prefix)) {
        return 0;
    }
    const char digit = name.back();
    return digit >= '1' && digit <= '4' ? digit - '0' : 0;
}

} // namespace

TabEquip::TabEquip(std::int32_t kind, std::shared_ptr<Equips::Pool> pool) : m_type(kind), m_pool(std::move(pool)) {
    _swf = createSwf(TabAllMS::GNAKU_LAYOUT);
    const auto frame = _swf->createSprite(getResName("spr_all_equip"));
    for (const auto& child : frame->children()) {
        if (const auto field = std::dynamic_pointer_cast<platform::TextField>(child); field && field->name().empty()) {
            field->setVisible(false);
        }
    }
    buildPager(frame);
}

void TabEquip::setData(const std::shared_ptr<PlayerVO>& player, std::int32_t mode) {
    if (!player) {
        return;
    }
    m_player = player;
    m_list.clear();
    // The attack type narrows the weapon tab alone, and only once a target mech is set.
    const bool byAttackType = m_type == EnumEquip::WEAPON && m_targetMS;
    // The range check guards the index into equipVec; a kind outside it leaves the list empty, and
    // an empty page is shown.
    if (m_type >= EnumEquip::WEAPON && m_type <= EnumEquip::ENERGY) {
        for (const auto& piece : player->equipVec[static_cast<std::size_t>(m_type)]) {
            if (piece && (!byAttackType || piece->attackType == m_targetMS->attackType)) {
                m_list.push_back(piece);
            }
        }
    }
    listenToSwipes();
    showPage(mode);
}

void TabEquip::setBtnName(const std::string& caption) {
    m_btnName = caption;
    if (m_player) {
        setData(m_player);
    }
}

bool TabEquip::isWornByTarget(const EquipVO& piece) const {
    if (!m_targetMS || m_type < EnumEquip::WEAPON || m_type > EnumEquip::ENERGY) {
        return false;
    }
    // Pieces are matched by dbID, so two objects standing for the same piece count as equal.
    const auto& worn = m_targetMS->vecEquip[static_cast<std::size_t>(m_type)];
    return worn && worn->dbID == piece.dbID;
}

// Reads m_player without a check, so a player must have been stored by setData first.
EquipItem::Extras TabEquip::extrasOf(const EquipVO& piece) const {
    EquipItem::Extras extras;
    if (const auto owner = m_player->getEquipOwner(piece.type, piece.dbID)) {
        extras.wearer = owner->name;
    }
    // A piece the target already wears offers unloading in place of the tab's own caption.
    extras.action = isWornByTarget(piece) ? GlobalString::BTNNAME_UNLOAD : m_btnName;
    extras.showAction = m_action != Action::None;
    extras.playerLevel = m_player->level;
    return extras;
}

void TabEquip::showPage(std::int32_t mode) {
    const auto count = static_cast<std::int64_t>(m_list.size());
    countPages(count);
    const auto page = Equips::createEquips(m_pool, *_swf);
    // Places left null here make clickHandler ignore buttons of cards without a piece.
    m_shown.assign(Equips::CARD_COUNT, nullptr);
    for (std::size_t k = 0; k < Equips::CARD_COUNT; ++k) {
        // Pages count from 0: with four cards to a page, card 1 of page 2 shows piece 9.
        const std::int64_t i = static_cast<std::int64_t>(currentPage()) * PAGE_SIZE + static_cast<std::int64_t>(k);
        EquipItem& card = page->card(k);
        // The last page can hold fewer pieces than cards, so the spare cards are hidden.
        if (i >= count) {
            card.setVisible(false);
            continue;
        }
        m_shown[k] = m_list[static_cast<std::size_t>(i)];
        card.fill(*m_shown[k], extrasOf(*m_shown[k]), clickListener());
    }
    appendPage(page, mode);
}

std::shared_ptr<Equips> TabEquip::currentCards() const {
    return std::dynamic_pointer_cast<Equips>(currentItem());
}

void TabEquip::clickHandler(const std::shared_ptr<ClickVO>& click) {
    BaseWnd::clickHandler(click);
    const auto pieceAt = [this](std::int32_t place) -> std::shared_ptr<EquipVO> {
        return place > 0 && static_cast<std::size_t>(place) <= m_shown.size() ? m_shown[static_cast<std::size_t>(place - 1)]
                                                                                : nullptr;
    };
    const std::string& name = click->targetName;
    if (const auto piece = pieceAt(placeOf(name, "btnchange"))) {
        dispatchClick(click, CLICK_CHANGE, CardClick{m_action, m_type, piece});
        return;
    }
    // A name matches at most one of the two prefixes and the other yields 0, so the larger value
    // is the place: "btnicon2" gives 2.
    const std::int32_t viewed = std::max(placeOf(name, "btnview"), placeOf(name, "btnicon"));
    if (const auto piece = pieceAt(viewed)) {
        dispatchClick(click, CLICK_VIEW, CardClick{m_action, m_type, piece});
    }
}

void TabEquip::dispose() {
    disposePager();
    BaseWnd::dispose();
}

} // namespace vexar
