/*
 * Carries out what the three buttons of the mech preview stand for. The view hands over a
 * ViewMSParam in which left, middle and right each name an Action; the method of the same name
 * reads its own field and ignores an Action it does not handle. Troop placement and the detail
 * screen have helpers of their own. Most actions end in one event, sent at once, deferred until a
 * group is loaded, or handed to a confirmation.
 */
#include "mediators/mechpicker/ViewMSWndMediator.h"

#include "common/LoadGroupVO.h"
#include "common/MessageVO.h"
#include "enums/EnumEventType.h"
#include "global/GlobalString.h"
#include "global/GlobalVar.h"
#include "models/SelfModel.h"
#include "models/vo/PlayerVO.h"
#include "models/vo/TrainingVO.h"
#include "models/vo/VexarVO.h"
#include "models/vo/VexarWithPilotVO.h"
#include "platform/container/Injector.h"
#include "platform/display/TextMarkup.h"
#include "platform/events/EventDispatcher.h"
#include "platform/log/Log.h"
#include "services/ids/FormationIds.h"
#include "services/ids/HonorShopIds.h"
#include "services/ids/MechGrowthIds.h"
#include "services/ids/VexarComposeIds.h"
#include "tqfw/util/ObjectPool.h"
#include "uis/common/ComposeVexarParam.h"
#include "uis/common/ExchangeItemParam.h"
#include "uis/common/RurudParam.h"
#include "uis/common/ShowAllMSParam.h"
#include "uis/common/TroopVexarParam.h"

namespace vexar {
namespace {

using Action = ViewMSParam::Action;

// The player level from which a troop position may be changed.
constexpr std::int32_t CHANGE_LEVEL = 3;

} // namespace

ViewMSWndMediator::ViewMSWndMediator() {
    onClick(ViewMSWnd::CLICK_CLOSE, [this] { closeView({.keepHidden = true}); });
    onClick(ViewMSWnd::CLICK_LEFT, [this](const ViewMSParam& request) {
        closeView({.keepHidden = true});
        // The action runs after the hiding, so a window or alert it opens does not compete with
        // the preview.
        left(request);
    });
    onClick(ViewMSWnd::CLICK_MIDDLE, [this](const ViewMSParam& request) {
        closeView({.keepHidden = true});
        middle(request);
    });
    onClick(ViewMSWnd::CLICK_RIGHT, [this](const ViewMSParam& request) {
        closeView({.keepHidden = true});
        right(request);
    });
}

void ViewMSWndMediator::onInject(platform::Injector& injector) {
    injector.inject(m_selfModel);
}

void ViewMSWndMediator::left(const ViewMSParam& request) {
    const auto mech = request.shownMech();
    // Both left actions need a mech, so without one the click only hides the preview.
    if (!mech) {
        return;
    }
    if (request.left == Action::View) {
        showDetail(request, true);
    } else if (request.left == Action::Sell) {
        auto confirm = ObjectPool::borrow<MessageVO>();
        // The sale is not sent here: the alert receives it as a deferred event, together with the
        // coloured name and the price. The mech is identified by its database id.
        confirm->init(GlobalString::generateString(GlobalString::SELL_VEXAR, colouredName(*mech), mech->sell), true,
                      platform::DeferredEvent::of(EnumProto::U2CHANEL_NMID_SellOrganism, mech->dbID));
        m_dispatcher->dispatch(EnumEventType::SHOW_ALERT, confirm);
    }
}

void ViewMSWndMediator::middle(const ViewMSParam& request) {
    // This may be null. Only absorbing and the exchange depend on it; the other cases work from
    // the pair, the index or the ms and pilot fields, so they are not stopped by a missing mech.
    const auto mech = request.shownMech();
    switch (request.middle) {
    case Action::OnBattle:
    case Action::Change:
        placeInTroop(request);
        break;
    case Action::Absorb:
        if (mech) {
            m_dispatcher->dispatch(EnumEventType::ABSORB_UPDATE, mech);
        }
        break;
    case Action::Training: {
        auto& slots = m_selfModel->vecTraining;
        // The index is tested for its sign and against the size before the entry itself is looked
        // at. With three slots, an index of 3 or -1 is logged and no update is sent.
        if (request.idx < 0 || static_cast<std::size_t>(request.idx) >= slots.size() ||
            !slots[static_cast<std::size_t>(request.idx)]) {
            platform::logWarning("ViewMSWnd: no training slot " + std::to_string(request.idx) + "; nothing assigned");
            return;
        }
        slots[static_cast<std::size_t>(request.idx)]->vexarWithPilot = request.pair;
        // The slot is filled first, because listeners of UPDATE_TRAINING read the slots again.
        m_dispatcher->dispatch(EnumEventType::UPDATE_TRAINING);
        break;
    }
    case Action::Drive:
        m_dispatcher->dispatch(EnumProto::U2CHANEL_NMID_ComposeVexar, ComposeVexarParam{request.ms, request.pilot});
        break;
    case Action::Get: {
        auto load = ObjectPool::borrow<LoadGroupVO>();
        load->init("egggroup", platform::DeferredEvent::of(EnumEventType::SHOW_EGG, std::string("0")));
        m_dispatcher->dispatch(EnumEventType::LOADGROUP, load);
        break;
    }
    case Action::GuildExchange:
        if (mech) {
            auto confirm = ObjectPool::borrow<MessageVO>();
            // As with selling, the request waits inside the confirmation. It names the mech by id,
            // where selling uses dbID.
            confirm->init(GlobalString::generateString(GlobalString::EXCHAGE_AWARD, colouredName(*mech)), true,
                          platform::DeferredEvent::of(EnumProto::U2CHANEL_NMID_ExChangeItem,
                                                      ExchangeItemParam{static_cast<std::int32_t>(mech->id), 1}));
            m_dispatcher->dispatch(EnumEventType::SHOW_ALERT, confirm);
        }
        break;
    default:
        break;
    }
}

void ViewMSWndMediator::right(const ViewMSParam& request) {
    if (request.right == Action::Change) {
        // The level itself is enough: a player of level 2 is refused and told the level needed,
        // one of level 3 goes on to the picker.
        if (!check(m_selfModel->playerVO->level >= CHANGE_LEVEL,
                   GlobalString::generateString(GlobalString::NEED_PLYAER_LEVEL, CHANGE_LEVEL))) {
            return;
        }
        // The picker gets the troop and position to fill, and its own mediator sends the troop
        // request once a mech is chosen. On-battle mode also keeps it open when the pilot roster
        // goes away.
        ShowAllMSParam picker;
        picker.btn = GlobalString::BTNNAME_ONBATTLE;
        picker.mode = ShowAllMSParam::Mode::OnBattle;
        picker.troopid = request.troopid;
        // A pair's pos counts from 1 and the picker's slot from 0, so pos 3 becomes slot 2.
        // Without a pair the first slot is taken.
        picker.slot = request.pair ? request.pair->pos - 1 : 0;
        auto load = ObjectPool::borrow<LoadGroupVO>();
        load->init("gnakugroup", platform::DeferredEvent::of(EnumEventType::SHOW_ALLMS, picker));
        m_dispatcher->dispatch(EnumEventType::LOADGROUP, load);
    } else if (request.right == Action::Set) {
        showDetail(request, false);
    } else if (request.right == Action::SellSilver) {
        // The event has no payload, so which mechs are sold is not settled here.
        m_dispatcher->dispatch(EnumProto::U2CHANEL_NMID_SellSilverOrgan);
    }
}

void ViewMSWndMediator::placeInTroop(const ViewMSParam& request) {
    const PlayerVO& player = *m_selfModel->playerVO;
    auto pair = request.pair;
    // A target mech takes precedence over the request's pair. Its pair is looked up by the mech's
    // database id; a mech without one gives null, which the next check answers with NEED_PILOT.
    if (request.target) {
        pair = player.getVexarWithPilotByVexarDBID(request.target->dbID);
    }
    if (!check(pair != nullptr, GlobalString::NEED_PILOT)) {
        return;
    }
    if (request.troopid == VexarWithPilotVO::HELP_TROOP) {
        if (check(!player.checkVexarInMainTroop(pair->vexarDBID), GlobalString::VEXAR_IN_TROOP1)) {
            // The help troop counts positions from 1, so idx 0 is sent as 1. The main troop's
            // request below sends idx unchanged.
            m_dispatcher->dispatch(EnumProto::U2CHANEL_NMID_SetHelpTroopVexar, HelpTroopVexarParam{request.idx + 1, pair->dbID});
        }
        return;
    }
    m_dispatcher->dispatch(EnumProto::U2CHANEL_NMID_TroopVexar, TroopVexarParam{request.idx, pair->dbID});
}

// With loadFirst the detail event waits inside a request for its group, as the left button does;
// without it the event goes out directly, as the right button's Set does. The payload is the same
// either way.
void ViewMSWndMediator::showDetail(const ViewMSParam& request, bool loadFirst) {
    const auto mech = request.shownMech();
    if (!mech) {
        return;
    }
    const RurudParam detail{mech, RurudParam::NOT_CHANGE_PANE};
    if (!loadFirst) {
        m_dispatcher->dispatch(EnumEventType::SHOW_RURUD, detail);
        return;
    }
    auto load = ObjectPool::borrow<LoadGroupVO>();
    load->init("gnakugroup", platform::DeferredEvent::of(EnumEventType::SHOW_RURUD, detail));
    m_dispatcher->dispatch(EnumEventType::LOADGROUP, load);
}

std::string ViewMSWndMediator::colouredName(const VexarVO& mech) {
    // Qualities start at 1 and the colour table at 0, so quality 3 reads entry 2. A quality of 0
    // or beyond the table falls back to entry 0 instead of reading outside it.
    const std::size_t quality = mech.quality >= 1 && mech.quality <= GlobalVar::g_arrColorStr.size() ? mech.quality - 1 : 0;
    // Only the name is escaped: the font tags must stay markup, while a name holding an angle
    // bracket must not be read as a tag.
    return "<font color=\"" + std::string(GlobalVar::g_arrColorStr[quality]) + "\">" + platform::escapeMarkup(mech.name) +
           "</font>";
}

} // namespace vexar
