/*
 * Turns taps on a charge slot into an alert, a confirmation or the upgrade window, after checking
 * them against the mech, the charge table, the bag and the player's holdings. The transform and
 * activation requests are not dispatched here directly: each travels as a deferred event inside
 * its confirmation message. Model and charge events come back through onWire and redraw the pane
 * if it is there.
 */
#include "mediators/evolution/TabChargeMediator.h"

#include "common/MessageVO.h"
#include "configs/ChargeConfig.h"
#include "enums/EnumEventType.h"
#include "global/GlobalString.h"
#include "models/PackModel.h"
#include "models/SelfModel.h"
#include "models/vo/ChargePosVO.h"
#include "models/vo/ChargeQualityVO.h"
#include "models/vo/ItemVO.h"
#include "models/vo/PlayerVO.h"
#include "models/vo/VexarVO.h"
#include "platform/container/Injector.h"
#include "platform/container/Wiring.h"
#include "platform/display/TextMarkup.h"
#include "platform/events/EventDispatcher.h"
#include "platform/log/Log.h"
#include "services/ids/EvolutionIds.h"
#include "tqfw/util/ObjectPool.h"

namespace vexar {
namespace {

// Cost ids from 1 up to and including this one are bag items; the constants below it are holdings
// of the player.
constexpr std::int32_t kLastItemCost = 7000;
constexpr std::int32_t kGoldCost = 8000;
constexpr std::int32_t kSilverCost = 8001;
constexpr std::int32_t kEnergyCost = 8002;
constexpr std::int32_t kWisdomCost = 8003;
constexpr std::int32_t kPrestigeCost = 8004;

// What one cost is judged by: the amount held, the alert text if that is too little, and the name
// shown in the cost list.
struct Holding {
    std::int32_t held = 0;
    std::string shortfall;
    std::string name;
};

// A position missing from the map gives null, so callers test a single result for a slot without a
// charge.
std::shared_ptr<ChargeQualityVO> chargeAt(const VexarVO& mech, std::int32_t pos) {
    const auto found = mech.dictCharge.find(pos);
    return found == mech.dictCharge.end() ? nullptr : found->second;
}

} // namespace

TabChargeMediator::TabChargeMediator()
    : m_paidRequests("TabChargeMediator", {EnumProto::U2CHANEL_NMID_ActiveSlotPos.name()}) {
    onClick(TabCharge::CLICK_TRANCEFORM, [this](const ChargeSlotVO& slot) { transform(slot); });
    onClick(TabCharge::CLICK_UPGRADE, [this](const ChargeSlotVO& slot) { upgrade(slot); });
    // Of the three taps this one alone passes through the gate; transform and upgrade are handled
    // each time.
    onClick(TabCharge::CLICK_ACTIVE, m_paidRequests.guarded([this](const ChargeSlotVO& slot) { activate(slot); }));
}

void TabChargeMediator::onInject(platform::Injector& injector) {
    injector.inject(m_chargeConf);
    injector.inject(m_selfModel);
    injector.inject(m_packModel);
    // The gate learns of answers through the injector, so it is hooked up here and not in the
    // constructor.
    m_paidRequests.listen(injector);
}

void TabChargeMediator::onWire(platform::Wiring& wiring) {
    wiring.on(EnumEventType::UPDATE_PACK, [this] {
        // The event can arrive while there is no pane, so the view is tested at each event and not
        // once at wiring.
        if (view()) {
            view()->setTranceformItem(m_packModel->getItemByID(TabCharge::TRANSFORMER_ITEM));
        }
    });
    for (const auto& key : {EnumEventType::UPDATE_VEXARCHARGE, EnumEventType::UPGRADE_VEXARCHARGE}) {
        wiring.on(key, [this] {
            if (view()) {
                view()->update();
            }
        });
    }
}

void TabChargeMediator::transform(const ChargeSlotVO& slot) {
    // The bag is looked up at the tap itself, so a count drawn earlier on the pane does not
    // decide.
    if (!m_packModel->getItemByID(TabCharge::TRANSFORMER_ITEM)) {
        alert(GlobalString::CHARGE_TRANSFORM_1);
        return;
    }
    auto confirm = ObjectPool::borrow<MessageVO>();
    // The slot is packed into the deferred event, so the confirmed request concerns the slot that
    // was tapped.
    confirm->init(GlobalString::CHARGE_TRANSFORM, true, platform::DeferredEvent::of(EnumProto::U2CHANEL_NMID_TransformSlot, slot));
    m_dispatcher->dispatch(EnumEventType::SHOW_ALERT, confirm);
}

void TabChargeMediator::upgrade(const ChargeSlotVO& slot) {
    // A slot without a mech and a mech without a charge at this position both end as null, and the
    // tap does nothing.
    const auto charge = slot.vexar ? chargeAt(*slot.vexar, slot.pos) : nullptr;
    if (!charge) {
        return;
    }
    if (charge->level == charge->maxLevel) {
        alert(GlobalString::CHARGE_LEVEL_MAX);
        return;
    }
    m_dispatcher->dispatch(EnumEventType::SHOW_CHARGEUPGRADE, slot);
}

// NOTE: a position without a row in the charge table cannot be judged; it is logged and
// nothing is asked.
void TabChargeMediator::activate(const ChargeSlotVO& slot) {
    if (!slot.vexar) {
        return;
    }
    // Slots open in order: position 2 needs a charge at position 1, while position 0 has no
    // predecessor and skips this test.
    if (slot.pos > 0 && !chargeAt(*slot.vexar, slot.pos - 1)) {
        alert(GlobalString::CHARGE_ACTIVE);
        return;
    }
    const auto row = m_chargeConf->getChargePosByPos(slot.pos);
    if (!row) {
        platform::logWarning("TabChargeMediator: the charge table has no position " + std::to_string(slot.pos));
        return;
    }
    // A mech exactly at the row's advance level passes. This test comes before the costs, so a
    // mech too low gets the level alert even if the player is also short of something.
    if (slot.vexar->plusLv < row->advanceLevel) {
        alert(GlobalString::generateString(GlobalString::CHARGE_ACTIVE_1, row->advanceLevel));
        return;
    }
    // An empty result means the shortfall alert has already been dispatched, so there is nothing
    // more to show.
    const auto costs = affordedCosts(slot.pos);
    if (!costs) {
        return;
    }
    auto confirm = ObjectPool::borrow<MessageVO>();
    confirm->init(GlobalString::generateString(GlobalString::CHARGE_ACTIVE_2, *costs), true,
                  platform::DeferredEvent::of(EnumProto::U2CHANEL_NMID_ActiveSlotPos, slot));
    m_dispatcher->dispatch(EnumEventType::SHOW_ALERT, confirm);
}

// The position must have a row in the charge table, as it is used here without a test; activate
// makes sure of it first.
std::optional<std::string> TabChargeMediator::affordedCosts(std::int32_t pos) {
    const PlayerVO& player = *m_selfModel->playerVO;
    std::string list = " ";
    for (const auto& [id, amount] : m_chargeConf->getChargePosByPos(pos)->costItem) {
        std::optional<Holding> holding;
        if (id >= 1 && id <= kLastItemCost) {
            const auto item = m_packModel->getItemByID(id);
            // An item absent from the bag counts as 0 held, so any positive cost of it ends in the
            // shortage alert. The item's name is escaped because it becomes part of the
            // confirmation text.
            holding = Holding{item ? item->count : 0, GlobalString::MATERIAL_NOT_ENOUGH, item ? platform::escapeMarkup(item->name) : ""};
        } else if (id == kGoldCost) {
            holding = Holding{player.gold, GlobalString::GOLD_NOT_ENOUGH, GlobalString::GOLD};
        } else if (id == kSilverCost) {
            holding = Holding{player.silver, GlobalString::SILVER_NOT_ENOUGH, GlobalString::SILVER};
        } else if (id == kEnergyCost) {
            holding = Holding{player.currHP, GlobalString::NO_ENERGY, GlobalString::ENERGY};
        } else if (id == kWisdomCost) {
            holding = Holding{player.yueli, GlobalString::WISDOM_NOT_ENOUGH, GlobalString::YUELI};
        } else if (id == kPrestigeCost) {
            holding = Holding{player.prestige, GlobalString::PRESTIGE_NOT_ENOUGH, GlobalString::PRESTIGE};
        }
        if (!holding) {
            continue;
        }
        // Holding exactly the amount is enough: 5000 held against a cost of 5000 passes, 4999 does
        // not. The first shortfall ends the loop, so a single alert appears however many costs are
        // unmet.
        if (holding->held < amount) {
            alert(holding->shortfall);
            return std::nullopt;
        }
        list += std::to_string(amount) + holding->name + " ";
    }
    return list;
}

void TabChargeMediator::alert(const std::string& text) {
    auto message = ObjectPool::borrow<MessageVO>();
    message->init(text);
    m_dispatcher->dispatch(EnumEventType::SHOW_ALERT, message);
}

} // namespace vexar
