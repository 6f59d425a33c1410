/*
 * Builds a card of untouchable pictures under one blank button and fills it from an offer.
 * setData() decides whether the card is visible and keeps the offer that a press later dispatches.
 * The picture is chosen by the type held in the offer's variant, with a group falling back to one
 * of its members.
 */
#include "uis/exchange/ExchangeVexItem.h"

#include "models/vo/CrispVO.h"
#include "models/vo/EquipBaseVO.h"
#include "models/vo/ExchangeVexarVO.h"
#include "models/vo/ItemBaseVO.h"
#include "models/vo/ItemGroupVO.h"
#include "models/vo/ItemVO.h"
#include "models/vo/PilotBaseVO.h"
#include "models/vo/VexarBaseVO.h"
#include "models/vo/VexarVO.h"
#include "platform/display/TextField.h"
#include "uis/common/BaseWnd.h"
#include "uis/common/BlankButton.h"
#include "uis/common/CardParts.h"
#include "uis/common/IconProxy.h"
#include "uis/common/LayoutParts.h"
#include "uis/common/MySwf.h"

#include <string>

namespace vexar {

ExchangeVexItem::ExchangeVexItem(MySwf& layout) {
    const auto card = layout.createSprite("spr_exchangevex_item");
    card->setTouchable(false);
    addQuiackChild(card);
    const LayoutParts parts(card, "ExchangeVexItem");
    if (const auto holder = parts.find<platform::Sprite>("iconbox")) {
        m_icon = std::make_shared<IconProxy>();
        holder->addQuiackChild(m_icon);
    }
    m_txtName = parts.find<platform::TextField>("txtName");
    if (m_txtName) {
        m_txtName->setAutoScale(true);
    }
    const auto badge = BaseWnd::s_commSwf().createSprite("spr_ss_card");
    badge->setTouchable(false);
    addQuiackChild(badge);
    m_txtNum = LayoutParts(badge, "ExchangeVexItem").find<platform::TextField>("txtnum");
    // The button is added last so that it lies over the card and the badge, which take no touches
    // themselves.
    const auto button = std::make_shared<BlankButton>(WIDTH, HEIGHT);
    button->setName("btnexchange");
    button->triggered.add([this](platform::Button&) {
        // The guard is held until dispatch returns, because a listener may let go of this card
        // while its handler is still running.
        const auto keepAlive = protect();
        if (m_offer) {
            clickSig.dispatch(m_offer);
        }
    });
    addQuiackChild(button);
}

void ExchangeVexItem::setData(std::shared_ptr<ExchangeVexarVO> offer) {
    // An offer that names nothing is dropped, not just hidden, so data() returns null and a press
    // dispatches nothing.
    m_offer = offer && offer->hasItem() ? std::move(offer) : nullptr;
    setVisible(m_offer != nullptr);
    if (!m_offer) {
        return;
    }
    setText(m_txtName, m_offer->itemName());
    setText(m_txtNum, std::to_string(m_offer->costNum));
    if (m_icon) {
        showPicture(*m_offer);
    }
}

// The kind is put before the id because different kinds may share a number: pilot 12 and item 12
// become "Pilot12" and "Item12".
void ExchangeVexItem::showPicture(const ExchangeVexarVO& offer) {
    const std::string id = std::to_string(offer.itemId());
    if (const auto* mech = std::get_if<std::shared_ptr<VexarBaseVO>>(&offer.item)) {
        m_icon->setVexarSmallIcon(**mech);
    } else if (const auto* pilot = std::get_if<std::shared_ptr<PilotBaseVO>>(&offer.item)) {
        m_icon->setUrl((*pilot)->url, "Pilot" + id);
    } else if (const auto* equip = std::get_if<std::shared_ptr<EquipBaseVO>>(&offer.item)) {
        m_icon->setUrl((*equip)->url, "Equip" + id);
    } else if (const auto* item = std::get_if<std::shared_ptr<ItemBaseVO>>(&offer.item)) {
        m_icon->setUrl((*item)->url, "Item" + id);
    } else if (const auto* crisp = std::get_if<std::shared_ptr<CrispVO>>(&offer.item)) {
        if ((*crisp)->vexar) {
            m_icon->setVexarSmallIcon(*(*crisp)->vexar, IconProxy::TOP_LEFT, true);
        } else {
            // Cards are refilled, so without clearing, a fragment with no mech would keep the
            // previous offer's picture.
            m_icon->clear();
        }
    } else if (const auto* group = std::get_if<std::shared_ptr<ItemGroupVO>>(&offer.item)) {
        showGroupPicture(**group);
    }
}

// Only the front entry of each list is looked at; an empty list or a null front moves on to the
// next choice, and with neither the old picture is removed.
void ExchangeVexItem::showGroupPicture(const ItemGroupVO& group) {
    if (const auto& mechs = group.vexarVec(); !mechs.empty() && mechs.front()) {
        m_icon->setVexarSmallIcon(*mechs.front());
        return;
    }
    if (const auto& items = group.itemVec(); !items.empty() && items.front()) {
        const auto& first = *items.front();
        m_icon->setUrl(first.url, "Item" + std::to_string(first.id));
        return;
    }
    m_icon->clear();
}

void ExchangeVexItem::dispose() {
    clickSig.removeAll();
    m_offer.reset();
    platform::Sprite::dispose();
}

} // namespace vexar
