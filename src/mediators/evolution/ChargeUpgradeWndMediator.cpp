/*
 * Collects the materials picked for a charge upgrade and turns them into one confirmed request.
 * Picked mechs, picked fragments and their energy total describe one selection and are emptied
 * together. upgrade() compares the total with the charge's next level and copies the mechs into
 * m_sent, which upgraded() uses when the success event arrives. Config tables supply the energy of
 * each material, and the player model gives up the consumed mechs.
 */
#include "mediators/evolution/ChargeUpgradeWndMediator.h"

#include "common/LoadGroupVO.h"
#include "common/MessageVO.h"
#include "configs/ChargeConfig.h"
#include "configs/ItemConfig.h"
#include "enums/EnumEventType.h"
#include "global/GlobalString.h"
#include "models/SelfModel.h"
#include "models/vo/ChargeLevelUpVO.h"
#include "models/vo/ChargeQualityVO.h"
#include "models/vo/ItemVO.h"
#include "models/vo/VexarVO.h"
#include "platform/container/Injector.h"
#include "platform/container/Wiring.h"
#include "platform/events/EventDispatcher.h"
#include "services/ids/EvolutionIds.h"
#include "tqfw/util/ObjectPool.h"

#include <algorithm>

namespace vexar {
namespace {

// Compared with a mech's quality to decide whether the confirmation needs the extra warning.
constexpr std::uint32_t kGradeSS = 5;

} // namespace

ChargeUpgradeWndMediator::ChargeUpgradeWndMediator() {
    onClick(ChargeUpgradeWnd::CLICK_ITEM, [this](const ChargeMaterial& material) { pick(material); });
    onClick(ChargeUpgradeWnd::CLCIK_RESET, [this] { clearSelection(); });
    onClick(ChargeUpgradeWnd::CLICK_UPGRADE, [this] { upgrade(); });
    // The selection is emptied while the view is still attached, so the hidden window keeps no
    // points from picks that are gone.
    onClick(ChargeUpgradeWnd::CLICK_RETURN, [this] {
        clearSelection();
        closeView({.keepHidden = true});
    });
    onClick(ChargeUpgradeWnd::CLICK_CLOSE, [this] {
        clearSelection();
        auto request = ObjectPool::borrow<LoadGroupVO>();
        request->init("citygroup", platform::DeferredEvent::of(EnumEventType::SHOW_CITY, std::shared_ptr<LoadGroupVO>()));
        m_dispatcher->dispatch(EnumEventType::LOADGROUP, request);
    });
}

void ChargeUpgradeWndMediator::onInject(platform::Injector& injector) {
    injector.inject(m_selfModel);
    injector.inject(m_itemConf);
    injector.inject(m_chargeConf);
}

void ChargeUpgradeWndMediator::onWire(platform::Wiring& wiring) {
    // UPGRADE_VEXARCHARGE settles a finished upgrade and clears the picks; UPDATE_VEXARCHARGE
    // below only redraws and leaves them alone.
    wiring.on(EnumEventType::UPGRADE_VEXARCHARGE, [this] { upgraded(); });
    wiring.on(EnumEventType::UPDATE_VEXARCHARGE, [this] {
        if (view()) {
            view()->update();
        }
    });
    // NOTE: the bag's fragments fall only by the server's item pushes, which may come after the
    // upgrade's answer; the window then shows the counts they leave.
    wiring.on(EnumEventType::UPDATE_PACK, [this] {
        if (view()) {
            view()->refreshFragments();
        }
    });
}

// Starts each registration with no picks and a point display of 0.
void ChargeUpgradeWndMediator::onRegister() { clearSelection(); }

// A material counts as a mech when it has one, otherwise as a fragment. Fragments of one id share
// an entry: picking ids 7, 7 and 9 leaves two entries, with counts 2 and 1, while the energy is
// added at each of the three picks.
void ChargeUpgradeWndMediator::pick(const ChargeMaterial& material) {
    if (material.vexar) {
        m_mechs.push_back(material.vexar);
        m_energy += m_chargeConf->getVexarEnergyByVexar(static_cast<std::int32_t>(material.vexar->id));
    } else if (material.item) {
        const std::int32_t id = material.item->id;
        const auto held = std::find_if(m_fragments.begin(), m_fragments.end(),
                                       [id](const std::shared_ptr<ItemVO>& item) { return item->id == id; });
        if (held != m_fragments.end()) {
            ++(*held)->count;
        } else {
            const auto config = m_itemConf->getItemByID(id);
            // The entry is a new object, so counting picks does not alter the picked item's own
            // count. The config's item is the source when there is one, else the picked item, and
            // the count is set to 1 whatever the source held.
            auto entry = std::make_shared<ItemVO>(config ? config.get() : material.item.get());
            entry->count = 1;
            m_fragments.push_back(std::move(entry));
        }
        m_energy += m_chargeConf->getItemEnergyByID(id);
    }
    if (view()) {
        view()->setPoint(m_energy);
    }
}

void ChargeUpgradeWndMediator::upgrade() {
    const auto charge = view() ? view()->charge() : nullptr;
    const auto row = charge ? charge->getLevelData() : std::nullopt;
    // A missing charge, missing level data and too little energy all end in the same alert. With
    // 100 needed, 99 is refused and 100 passes; a surplus is accepted.
    if (!row || m_energy < row->levelUpEnergy) {
        auto alert = ObjectPool::borrow<MessageVO>();
        alert->init(GlobalString::MATERIAL_NOT_ENOUGH);
        m_dispatcher->dispatch(EnumEventType::SHOW_ALERT, alert);
        return;
    }
    // One grade SS mech among the picks is enough to put the warning line above the usual
    // question.
    const bool gradeSS = std::any_of(m_mechs.begin(), m_mechs.end(),
                                     [](const std::shared_ptr<VexarVO>& mech) { return mech->quality == kGradeSS; });
    const std::string text = gradeSS ? GlobalString::CHARGE_UPGRADE_1 + "\n" + GlobalString::CHARGE_UPGRADE
                                     : std::string(GlobalString::CHARGE_UPGRADE);
    ChargeLevelUpVO request;
    request.dbid = view()->vexar()->dbID;
    request.pos = view()->pos();
    request.items = m_fragments;
    request.vexars = m_mechs;
    // Kept apart from m_mechs because returning, closing or resetting empties the picks. The
    // success event can then still remove the right mechs.
    m_sent = m_mechs;
    auto confirm = ObjectPool::borrow<MessageVO>();
    confirm->init(text, true, platform::DeferredEvent::of(EnumProto::U2CHANEL_NMID_LevelUpSlot, request));
    m_dispatcher->dispatch(EnumEventType::SHOW_ALERT, confirm);
}

// NOTE: the consumed mechs leave the hangar, the troops, their pair and training slots, and free
// their pieces, as a sold mech does; only the mechs the request named go.
void ChargeUpgradeWndMediator::upgraded() {
    // The mechs leave the model before the events below go out, so listeners that read the
    // player's holdings no longer find them.
    for (const auto& mech : m_sent) {
        m_selfModel->removeVexar(mech->dbID);
    }
    m_sent.clear();
    m_mechs.clear();
    m_fragments.clear();
    m_energy = 0;
    m_dispatcher->dispatch(EnumEventType::UPDATE_VEXAR_LIST);
    // This mediator listens to UPDATE_PACK as well, so its own window refreshes its fragments on
    // this event.
    m_dispatcher->dispatch(EnumEventType::UPDATE_PACK);
    // The model work above does not depend on the window; only the redraw is skipped when no view
    // is attached.
    if (view()) {
        view()->update();
    }
}

// Leaves m_sent untouched, since an upgrade already asked for may still be answered.
void ChargeUpgradeWndMediator::clearSelection() {
    m_mechs.clear();
    m_fragments.clear();
    m_energy = 0;
    if (view()) {
        view()->setPoint(0);
    }
}

} // namespace vexar
