/*
 * Carries out the action behind whichever of the three preview buttons was clicked. All three lead
 * to act(), which reads the pilot and the mech from the view, runs the branch of the action and
 * then hides the preview. Dismissal and exchange do not send their requests themselves but attach
 * them to a confirmation message, while the other branches dispatch directly. The dismissal text
 * is built by a static method from the pilot alone.
 */
#include "mediators/pilot/ViewPilotWndMediator.h"

#include "common/LoadGroupVO.h"
#include "common/MessageVO.h"
#include "enums/EnumEventType.h"
#include "global/GlobalString.h"
#include "global/GlobalVar.h"
#include "models/SelfModel.h"
#include "models/vo/PilotVO.h"
#include "models/vo/PlayerVO.h"
#include "platform/container/Injector.h"
#include "platform/display/TextMarkup.h"
#include "platform/events/EventDispatcher.h"
#include "services/ids/HonorShopIds.h"
#include "services/ids/PilotIds.h"
#include "services/ids/VexarComposeIds.h"
#include "tqfw/util/ObjectPool.h"
#include "uis/common/ComposeVexarParam.h"
#include "uis/common/ExchangeItemParam.h"
#include "uis/common/ShowAllPilotParam.h"
#include "uis/common/ShowPilotStrengthenParam.h"

namespace vexar {
namespace {

// The ranks above 3 are the grades S (4) and SS (5).
constexpr std::int32_t HIGH_RANK = 3;

// Meant for ranks above HIGH_RANK only: everything except 4 gives SS, so a rank of 2 would as
// well. The callers test the rank first.
std::string gradeOf(std::int32_t rank) {
    return rank == 4 ? "S" : "SS";
}

// The pilot's name in the colour of its rank.
std::string colouredName(const PilotVO& pilot) {
    const auto& colours = GlobalVar::g_arrColorStr;
    // Ranks count from 1 and the colours from 0, so rank 3 takes colours[2]. A rank below 1 or
    // beyond the table takes the first colour. Without the lower bound, rank 0 would pass the size
    // test and 0 - 1 would turn into a huge index.
    const std::size_t rank = pilot.pilotRank >= 1 && static_cast<std::size_t>(pilot.pilotRank) <= colours.size()
                                 ? static_cast<std::size_t>(pilot.pilotRank - 1)
                                 : 0;
    // The result is markup, so the name is escaped; a "<" in it would otherwise be read as the
    // start of a tag.
    return "<font color=\"" + std::string(colours[rank]) + "\">" + platform::escapeMarkup(pilot.name) + "</font>";
}

} // namespace

ViewPilotWndMediator::ViewPilotWndMediator() {
    onClick(ViewPilotWnd::CLICK_LEFT, [this](ViewPilotParam::Action action) { act(action); });
    onClick(ViewPilotWnd::CLICK_RIGHT, [this](ViewPilotParam::Action action) { act(action); });
    onClick(ViewPilotWnd::CLICK_MIDDLE, [this](ViewPilotParam::Action action) { act(action); });
    onClick(ViewPilotWnd::CLICK_CLOSE, [this] { closeView({.keepHidden = true}); });
}

void ViewPilotWndMediator::onInject(platform::Injector& injector) {
    injector.inject(m_selfModel);
}

void ViewPilotWndMediator::act(ViewPilotParam::Action action) {
    const auto pilot = view()->data();
    // Without a pilot there is nothing to act on, so the click only hides the preview.
    if (!pilot) {
        closeView({.keepHidden = true});
        return;
    }
    const auto mech = static_cast<std::uint32_t>(view()->msDBID());
    switch (action) {
    case ViewPilotParam::Action::Fire:
        // fire() reports nothing back, so the preview hides after a refused dismissal just as it
        // does once the question is shown.
        fire(*pilot);
        break;
    case ViewPilotParam::Action::ChangeList: {
        auto request = ObjectPool::borrow<LoadGroupVO>();
        request->init("pilotgroup", platform::DeferredEvent::of(
                                        EnumEventType::SHOW_ALLPILOT,
                                        ShowAllPilotParam{ShowAllPilotParam::Mode::Change, mech}));
        m_dispatcher->dispatch(EnumEventType::LOADGROUP, request);
        break;
    }
    case ViewPilotParam::Action::Study:
        // Returning here skips the closeView() at the end, which every other action reaches.
        if (!study(*pilot)) {
            return;
        }
        break;
    case ViewPilotParam::Action::Compose:
        m_dispatcher->dispatch(EnumProto::U2CHANEL_NMID_ComposeVexar, ComposeVexarParam{mech, pilot->dbid});
        break;
    case ViewPilotParam::Action::Exchange: {
        auto confirm = ObjectPool::borrow<MessageVO>();
        // The exchange request names the pilot by id, whereas composing and dismissing use its
        // dbid.
        confirm->init(GlobalString::generateString(GlobalString::EXCHAGE_AWARD, colouredName(*pilot)), true,
                      platform::DeferredEvent::of(EnumProto::U2CHANEL_NMID_ExChangeItem, ExchangeItemParam{pilot->id, 1}));
        m_dispatcher->dispatch(EnumEventType::SHOW_ALERT, confirm);
        break;
    }
    // A button without an action still hides the preview through the call below.
    case ViewPilotParam::Action::None:
        break;
    }
    closeView({.keepHidden = true});
}

bool ViewPilotWndMediator::study(const PilotVO& pilot) {
    // The second check runs only if the first passes, so a pilot with dbid 0 gets one refusal and
    // not two. At level 9 the second one refuses, at level 10 it passes.
    if (!check(pilot.dbid != 0, GlobalString::PILOT_WASH_NO) ||
        !check(m_selfModel->playerVO->level >= STUDY_LEVEL,
               GlobalString::generateString(GlobalString::NEED_PLYAER_LEVEL, STUDY_LEVEL))) {
        return false;
    }
    auto request = ObjectPool::borrow<LoadGroupVO>();
    // The strengthening window takes the pilot as the view holds it, not the reference passed in,
    // so it is fetched from the view again. The preview must therefore still be there, which holds
    // because act() hides it only afterwards.
    request->init("pilotgroup",
                  platform::DeferredEvent::of(EnumEventType::SHOW_PILOTSTRENGTHEN,
                                              ShowPilotStrengthenParam{ShowPilotStrengthenParam::WASH_PANE, view()->data()}));
    m_dispatcher->dispatch(EnumEventType::LOADGROUP, request);
    return true;
}

void ViewPilotWndMediator::fire(const PilotVO& pilot) {
    const PlayerVO& player = *m_selfModel->playerVO;
    const auto dbid = static_cast<std::uint32_t>(pilot.dbid);
    // The order decides which reason the player gets: an only pilot who also stands in a troop is
    // refused as the only one, and the troops are not looked at.
    if (!check(player.pilotVec.size() != 1, GlobalString::NO_FIRE_ONE_POLIT) ||
        !check(!player.checkPoiltInMainTroop(dbid) && !player.checkPoiltInHelpTroop(dbid),
               GlobalString::NO_FIRE_TROOP_POLIT)) {
        return;
    }
    auto confirmation = ObjectPool::borrow<MessageVO>();
    // The dismissal waits inside the message; no request is sent from here.
    confirmation->init(fireConfirmation(pilot), true,
                       platform::DeferredEvent::of(EnumProto::U2CHANEL_NMID_FirePilot, pilot.dbid));
    m_dispatcher->dispatch(EnumEventType::SHOW_ALERT, confirmation);
}

std::string ViewPilotWndMediator::fireConfirmation(const PilotVO& pilot) {
    // One raised value among the three is enough to count as washed.
    const bool washed = pilot.washAgile > 0 || pilot.washFight > 0 || pilot.washShot > 0;
    const bool talented = !pilot.vecTalent.empty();
    const bool high = pilot.pilotRank > HIGH_RANK;
    const std::string& name = pilot.name;
    const std::int32_t refund = pilot.sellSee;
    // The combined text needs all three facts. Otherwise the first that holds picks the text
    // alone, washes before talents before rank: a washed pilot of rank 5 without talents gets
    // FIRE_POLIT_2, which is not given the grade.
    if (washed && talented && high) {
        return GlobalString::generateString(GlobalString::FIRE_POLIT_5, name, name, name, gradeOf(pilot.pilotRank), name,
                                            refund);
    }
    if (washed) {
        return GlobalString::generateString(GlobalString::FIRE_POLIT_2, name, name, refund);
    }
    if (talented) {
        return GlobalString::generateString(GlobalString::FIRE_POLIT_3, name, name, refund);
    }
    if (high) {
        // Only ranks above HIGH_RANK come here, as gradeOf() requires.
        return GlobalString::generateString(GlobalString::FIRE_POLIT_4, name, gradeOf(pilot.pilotRank), name, refund);
    }
    return GlobalString::generateString(GlobalString::FIRE_POLIT_1, name, refund);
}

} // namespace vexar
