/*
 * Every click of the tab passes levelReached before its handler does anything. An advance then
 * runs through its checks, picks a twin if one is needed, and ends in a single request that is
 * either sent at once or carried by the confirmation. Whenever the view is updated here,
 * handPackData runs just before it, so the tab draws from the pack's present items.
 */
#include "mediators/rurud/TabAdvancedMediator.h"

#include "common/MessageVO.h"
#include "enums/EnumEventType.h"
#include "global/GlobalString.h"
#include "global/GlobalVar.h"
#include "models/PackModel.h"
#include "models/SelfModel.h"
#include "models/vo/AdvanceRequestVO.h"
#include "models/vo/AdvanceVO.h"
#include "models/vo/ItemVO.h"
#include "models/vo/PlayerVO.h"
#include "models/vo/VexarVO.h"
#include "platform/container/Injector.h"
#include "platform/events/EventDispatcher.h"
#include "services/ids/MechGrowthIds.h"
#include "tqfw/util/ObjectPool.h"
#include "uis/common/ViewItemParam.h"
#include "uis/common/ViewMSParam.h"

#include <string>

namespace vexar {

TabAdvancedMediator::TabAdvancedMediator() {
    onClick(TabAdvanced::CLICK_ADVANCED, [this](const std::shared_ptr<VexarVO>& mech) {
        if (levelReached()) {
            onAdvance(mech);
        }
    });
    onClick(TabAdvanced::CLICK_POTENTIAL, [this](const std::shared_ptr<VexarVO>& mech) {
        if (levelReached()) {
            m_dispatcher->dispatch(EnumEventType::SHOW_VIEWADVANCE, mech);
        }
    });
    onClick(TabAdvanced::CLICK_MATERIAL, [this](const TabAdvanced::Material& material) {
        if (levelReached()) {
            onMaterial(material);
        }
    });
}

void TabAdvancedMediator::onInject(platform::Injector& injector) {
    injector.inject(m_selfModel);
    injector.inject(m_packModel);
}

void TabAdvancedMediator::onWire(platform::Wiring& wiring) {
    wiring.on(EnumEventType::UPDATE_VEXAR, [this](const std::shared_ptr<VexarVO>&) {
        if (view()) {
            handPackData();
            view()->update();
        }
    });
    wiring.on(EnumEventType::EFFECT_ADVANCE, [this] {
        if (view()) {
            view()->showAdvanceEffect();
        }
    });
}

void TabAdvancedMediator::onRegister() {
    handPackData();
    view()->update();
    // The guide event goes out last, when the tab has its items and has been drawn.
    m_dispatcher->dispatch(EnumEventType::NEXT_GUIDE, false);
}

void TabAdvancedMediator::handPackData() {
    const auto* items = m_packModel->getPackItem();
    // The pack may give no list at all; the view then gets an empty one, so it never has to deal
    // with null.
    view()->setPackData(items ? *items : TabAdvanced::ItemList{});
}

bool TabAdvancedMediator::levelReached() {
    return check(m_selfModel->playerVO->level >= ADVANCE_LEVEL,
                 GlobalString::generateString(GlobalString::NEED_PLYAER_LEVEL, ADVANCE_LEVEL));
}

std::shared_ptr<VexarVO> TabAdvancedMediator::chooseTwin(const PlayerVO& player, const VexarVO& mech) {
    std::shared_ptr<VexarVO> twin;
    for (const auto& other : player.vexarVec) {
        if (!other || !TabAdvanced::canBeTwin(player, mech, *other)) {
            continue;
        }
        // An equal level does not replace the twin found so far: of fitting mechs at levels 7, 4
        // and 4, the first one at level 4 is kept. If none fits, the result is null and the caller
        // has to test it.
        if (!twin || other->level < twin->level) {
            twin = other;
        }
    }
    return twin;
}

bool TabAdvancedMediator::materialsHeld(const AdvanceVO& next) const {
    for (const auto& material : next.vecMaterial) {
        if (!material) {
            continue;
        }
        const auto held = m_packModel->getItemByID(material->id);
        // Holding exactly the count is enough: of 5 needed, 5 pass and 4 fail. A null entry asks
        // for nothing, and an advance without materials passes.
        if (!held || held->count < material->count) {
            return false;
        }
    }
    return true;
}

// The colour is written with all six digits: a shorter form such as "#99ff" is no colour to the
// markup reader.
std::string TabAdvancedMediator::confirmText(const VexarVO& mech) {
    const auto& colours = GlobalVar::g_arrColorStr;
    // Quality counts from 1 and the colours from 0, so quality 3 reads index 2. Quality 0 or one
    // beyond the last colour falls back to the first colour instead of reading outside the array.
    const std::size_t quality = mech.quality >= 1 && mech.quality <= colours.size() ? mech.quality - 1 : 0;
    return GlobalString::generateString(GlobalString::VEXAR_ADVANCE, "<font color='" + std::string(colours[quality]) +
                                                                         "'>" + mech.name + "</font>");
}

void TabAdvancedMediator::onAdvance(const std::shared_ptr<VexarVO>& mech) {
    const PlayerVO& player = *m_selfModel->playerVO;
    const AdvanceVO* next = mech->plusNextLvData.get();
    // The order matters: the null test has to come first, because the later conditions read
    // through next. The chain stops at the first failure, so only that one gives its alert. A mech
    // exactly at needLv and silver equal to the cost both pass.
    if (!check(next != nullptr, GlobalString::ADVANCE_INFO2) ||
        !check(next->needLv <= mech->level, GlobalString::VEX_LEVEL_NOT_ENOUGH) ||
        !check(player.silver >= next->costSilver, GlobalString::SILVER_NOT_ENOUGH) ||
        !check(materialsHeld(*next), GlobalString::MATERIAL_NOT_ENOUGH)) {
        return;
    }
    std::shared_ptr<VexarVO> twin;
    // Only a costVexar of 1 calls for a twin. Otherwise twin stays null and the request carries 0
    // in its place.
    if (next->costVexar == 1) {
        twin = chooseTwin(player, *mech);
        if (!check(twin != nullptr, GlobalString::MATERIAL_NOT_ENOUGH)) {
            return;
        }
    }
    AdvanceRequestVO request;
    request.target = mech->dbID;
    request.meterial = twin ? twin->dbID : 0;
    // Below g_totalStep the request is sent without asking; from that step on it waits inside the
    // confirmation. With a total of 10, a freshtask of 9 sends at once and 10 asks.
    if (player.freshtask < GlobalVar::g_totalStep) {
        m_dispatcher->dispatch(EnumProto::U2CHANEL_NMID_AdvancedOrganism, request);
        return;
    }
    auto alert = ObjectPool::borrow<MessageVO>();
    alert->init(confirmText(*mech), true, platform::DeferredEvent::of(EnumProto::U2CHANEL_NMID_AdvancedOrganism, request));
    m_dispatcher->dispatch(EnumEventType::SHOW_ALERT, alert);
}

void TabAdvancedMediator::onMaterial(const TabAdvanced::Material& material) {
    if (const auto* mech = std::get_if<std::shared_ptr<VexarVO>>(&material)) {
        if (!*mech) {
            return;
        }
        ViewMSParam request;
        request.idx = 0;
        request.btnmiddle = GlobalString::BTNNAME_GET;
        // The preview gets a VexarVO of its own, built from the mech, and not the object the tab
        // holds.
        request.target = std::make_shared<VexarVO>(&**mech);
        m_dispatcher->dispatch(EnumEventType::SHOW_VIEWMS, request);
        return;
    }
    const auto& item = std::get<std::shared_ptr<ItemVO>>(material);
    if (item) {
        m_dispatcher->dispatch(EnumEventType::SHOW_VIEWITEM, ViewItemParam{item, GlobalString::BTNNAME_GET, ViewItemParam::Action::Get});
    }
}

} // namespace vexar
