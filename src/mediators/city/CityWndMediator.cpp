/*
 * Routes the city's building and menu clicks to their windows and keeps the city's badges in step
 * with the models. Each click is registered through route, which checks the level gate, moves the
 * guide on where asked and then runs the opening step, usually a group load with a follow-up
 * event. The badges are computed by CityBadges from values gathered here, and the refresh methods
 * push the results into the view. m_giftsKnown is shared by the activity and new-server refreshes:
 * until UPDATE_ALL_GIFT sets it, the gift lists are passed on as unknown.
 */
#include "mediators/city/CityWndMediator.h"

#include "common/LoadGroupVO.h"
#include "common/MessageVO.h"
#include "enums/EnumEventType.h"
#include "global/GlobalConfig.h"
#include "global/GlobalString.h"
#include "global/GlobalVar.h"
#include "configs/LevelItemConfig.h"
#include "models/CityBadges.h"
#include "models/EggModel.h"
#include "models/GuildModel.h"
#include "models/MailModel.h"
#include "models/NewServerActModel.h"
#include "models/PlatformModel.h"
#include "models/SelfModel.h"
#include "models/TaskModel.h"
#include "models/vo/MailVO.h"
#include "models/vo/NewServerActVO.h"
#include "models/vo/PlayerVO.h"
#include "platform/container/Injector.h"
#include "platform/events/EventDispatcher.h"
#include "platform/log/Log.h"
#include "services/ids/GiftIds.h"
#include "services/ids/GuildIds.h"
#include "services/ids/MineIds.h"
#include "tqfw/util/ObjectPool.h"
#include "views/WindowOpener.h"
#include "uis/activity/ShowActivityParam.h"
#include "uis/chat/ChatPanel.h"
#include "uis/common/ShowAllEquipParam.h"
#include "uis/common/ShowAllMSParam.h"
#include "uis/common/ShowAllPilotParam.h"
#include "uis/transcript/GoChapterVO.h"

#include <map>

namespace vexar {
namespace {

using platform::DeferredEvent;

// These two give names to route's guide argument, which decides whether a click also raises
// NEXT_GUIDE.
constexpr bool GUIDED = true;
constexpr bool UNGUIDED = false;

} // namespace

// The handlers read the models when clicked, not here, because nothing is injected yet while the
// constructor runs. A gate holds a level and, optionally, a pointer to its own refusal text; the
// arena is the one route that sets such a text.
CityWndMediator::CityWndMediator() {
    route(CityWnd::CLICK_TRANSCRIPT, {}, GUIDED, [this] {
        loadGroup("transcriptgroup",
                  level() < TRANSCRIPT_FAMILY_LEVEL
                      ? DeferredEvent::of(EnumEventType::SHOW_TRANSCRIPT, std::shared_ptr<GoChapterVO>())
                      : DeferredEvent::of(EnumEventType::SHOW_BATTLEFAMILY, std::shared_ptr<LoadGroupVO>()));
    });
    route(CityWnd::CLICK_RURUD, {}, GUIDED, [this] {
        // The tutorial counts as running while freshtask is below g_totalStep. With 20 steps in
        // total, 19 asks for ALLMS_PANE and 20 for NOT_CHANGE_PANE.
        const bool inTutorial = m_selfModel->playerVO->freshtask < GlobalVar::g_totalStep;
        loadGroup("gnakugroup",
                  DeferredEvent::of(EnumEventType::SHOW_ALLMS,
                                    ShowAllMSParam{GlobalString::BTNNAME_SET, inTutorial ? ShowAllMSParam::ALLMS_PANE
                                                                                         : ShowAllMSParam::NOT_CHANGE_PANE}));
    });
    route(CityWnd::CLICK_FORMATION, {}, GUIDED, [this] {
        loadGroup("formationgroup", DeferredEvent::of(EnumEventType::SHOW_FORMATION, std::string("-1")));
    });
    route(CityWnd::CLICK_PILOT, {PILOT_LEVEL}, GUIDED, [this] {
        loadGroup("pilotgroup",
                  DeferredEvent::of(EnumEventType::SHOW_ALLPILOT, ShowAllPilotParam{ShowAllPilotParam::Mode::Study, 0}));
    });
    route(CityWnd::CLICK_STOREHOUSE, {}, UNGUIDED,
          [this] { loadGroup("gnakugroup", DeferredEvent(EnumEventType::SHOW_STOREHOUSE)); });
    route(CityWnd::CLICK_ARENA, {ARENA_LEVEL, &GlobalString::ARENA_NOT_ACTIVE}, UNGUIDED,
          [this] { loadGroup("arenagroup", DeferredEvent(EnumEventType::SHOW_ARENA)); });
    route(CityWnd::CLICK_EGG, {}, GUIDED,
          [this] { loadGroup("egggroup", DeferredEvent::of(EnumEventType::SHOW_EGG, std::string("-1"))); });
    route(CityWnd::CLICK_SCHOOL, {PILOT_LEVEL}, GUIDED,
          [this] { loadGroup("pilotgroup", DeferredEvent(EnumEventType::SHOW_SCHOOL)); });
    route(CityWnd::CLICK_GUILD, {GUILD_LEVEL}, UNGUIDED, [this] { openGuild(); });
    route(CityWnd::CLICK_EVOLUTION, {EVOLUTION_LEVEL}, GUIDED,
          [this] { loadGroup("pilotgroup", DeferredEvent::of(EnumEventType::SHOW_EVOLUTION, -1)); });
    route(CityWnd::CLICK_STUDIO, {}, UNGUIDED, [this] { m_dispatcher->dispatch(EnumEventType::SHOW_STUDIO); });
    route(CityWnd::CLICK_MAIL, {}, UNGUIDED, [this] { m_dispatcher->dispatch(EnumEventType::SHOW_MAILBOX); });
    route(CityWnd::CLICK_VIP, {}, UNGUIDED, [this] {
        // With g_bForAudit set the click does nothing and shows no alert.
        if (!GlobalConfig::g_bForAudit) {
            loadGroup("vipgroup", DeferredEvent(EnumEventType::SHOW_VIP));
        }
    });
    route(CityWnd::CLICK_TOPUP, {}, UNGUIDED, [this] { loadGroup("vipgroup", DeferredEvent(EnumEventType::SHOW_TOPUP)); });
    route(CityWnd::CLICK_EQUIP, {EQUIP_LEVEL}, GUIDED, [this] {
        loadGroup("gnakugroup", DeferredEvent::of(EnumEventType::SHOW_ALLEQUIP,
                                                  ShowAllEquipParam{"-1", true, GlobalString::BTNNAME_STRENGTHEN, nullptr}));
    });
    route(CityWnd::CLICK_SHOP, {}, UNGUIDED, [this] { loadGroup("gnakugroup", DeferredEvent(EnumEventType::SHOW_MARKET)); });
    route(CityWnd::CLICK_TASK, {TASK_LEVEL}, GUIDED, [this] {
        refreshTask();
        loadGroup("pilotgroup", DeferredEvent(EnumEventType::SHOW_TASK));
    });
    route(CityWnd::CLICK_ACTIVITY, {}, GUIDED,
          [this] { loadGroup("vipgroup", DeferredEvent::of(EnumEventType::SHOW_ACTIVITY, ShowActivityParam{})); });
    route(CityWnd::CLICK_SET, {}, UNGUIDED, [this] {
        // An audit build opens the panel at any level. Otherwise the level must be above the
        // limit, so a player exactly at SET_ABOVE_LEVEL gets nothing, and no alert either, because
        // this test is not part of the gate.
        if (GlobalConfig::g_bForAudit || level() > SET_ABOVE_LEVEL) {
            m_dispatcher->dispatch(EnumEventType::SHOW_SETPANEL);
        }
    });
    route(CityWnd::CLICK_NEWSERV, {}, UNGUIDED,
          [this] { loadGroup("vipgroup", DeferredEvent(EnumEventType::SHOW_NEWSERVACT)); });
    route(CityWnd::CLICK_MINE, {MINE_LEVEL}, UNGUIDED,
          [this] { m_dispatcher->dispatch(EnumProto::U2CHANEL_NMID_Mine_Req, MINE_QUALITY); });
    route(CityWnd::CLICK_CUSTOMSEVICE, {}, UNGUIDED, [this] { openCustomService(); });
    route(CityWnd::CLICK_YEARFETE, {}, UNGUIDED, [this] { openAnniversary(); });
}

void CityWndMediator::onInject(platform::Injector& injector) {
    injector.inject(m_selfModel);
    injector.inject(m_platformModel);
    injector.inject(m_guildModel);
    injector.inject(m_mailModel);
    injector.inject(m_taskModel);
    injector.inject(m_newServerActModel);
    injector.inject(m_levelItemConfig);
    injector.inject(m_eggModel);
}

void CityWndMediator::onWire(platform::Wiring& wiring) {
    // The player is looked up on each event rather than captured, so a playerVO replaced in the
    // model is picked up.
    const auto refreshFromModel = [this] { refreshHud(m_selfModel->playerVO); };
    wiring.on(EnumEventType::UPDATE_VIP, refreshFromModel);
    wiring.on(EnumEventType::UPDATE_MONEY, refreshFromModel);
    wiring.on(EnumEventType::SHOW_ZHANLIEFFECT, [this](std::int32_t) { refreshHud(m_selfModel->playerVO); });
    wiring.on(EnumEventType::UPDATE_SELFINFO, [this](const std::shared_ptr<PlayerVO>& player) { refreshHud(player); });
    wiring.on(EnumEventType::UPDATE_ALL_GIFT, [this] {
        // The flag has to be set before the refresh, which reads it to decide whether the gift
        // lists may be used.
        m_giftsKnown = true;
        refreshActivity();
    });
    wiring.on(EnumEventType::SIGN_UP, [this] { refreshActivity(); });
    wiring.on(EnumEventType::ENABLE_CITYMENUBTN, [this](const std::string& name) {
        if (view()) {
            view()->enableBtns(name);
        }
    });
    wiring.on(EnumEventType::UPDATE_SERVER_TIME, [this](double serverTime) {
        if (view()) {
            // The view gets the time multiplied by 1000, while the egg badge gets the event's own
            // value: 1500 goes to the view as 1500000.
            view()->updateServerTime(serverTime * 1000);
            // Repeating this with the clock lets the button go once the end time has passed,
            // without waiting for another update.
            refreshNewServer();
            refreshEggBadge(serverTime);
        }
    });
    wiring.on(EnumEventType::CLOSE_GUILD, [this] { hostChat(); });
    wiring.on(EnumEventType::UPDATE_FORMATION, [this] { refreshFormation(); });
    wiring.on(EnumEventType::SHOW_VIEWUPGRADE, [this](std::int32_t) { refreshFormation(); });
    wiring.on(EnumEventType::UPDATE_MAILBOX, [this] { refreshMail(); });
    wiring.on(EnumEventType::UPDATE_TASK, [this](const std::shared_ptr<TaskVO>&) { refreshTask(); });
    wiring.on(EnumEventType::TASK_FINISH, [this] { refreshTask(); });
    wiring.on(EnumEventType::UPDATE_NEWSERVACT, [this] { refreshNewServer(); });
}

// A free egg waits: the badge reads the free-egg state of the three qualities.
void CityWndMediator::refreshEggBadge(double serverTime) {
    std::map<std::int32_t, CityBadges::FreeEgg> eggs;
    for (const auto& [quality, egg] : m_eggModel->dictEgg) {
        eggs[quality] = {static_cast<double>(egg.nlastfreetime), egg.ncount};
    }
    // The view is used without a test here because the clock handler has already made one; a new
    // caller must do the same.
    view()->showEggNotity(CityBadges::eggBadge(serverTime, eggs));
}

void CityWndMediator::refreshMail() {
    if (!view()) {
        return;
    }
    const auto mails = m_mailModel->mails();
    // A plain bool array is used because std::vector<bool> packs its bits and cannot lend out a
    // pointer to bools. It has to live until mailBadge returns, and with no mails it simply has
    // length zero.
    const auto readFlags = std::make_unique<bool[]>(mails.size());
    for (std::size_t i = 0; i < mails.size(); ++i) {
        readFlags[i] = mails[i]->bRead;
    }
    view()->showMailNotify(CityBadges::mailBadge({readFlags.get(), mails.size()}));
}

// The next login's gift lists are not known until its own gift answer.
void CityWndMediator::onRemove() { m_giftsKnown = false; }

// Task, new-server and formation updates are skipped while there is no view, so these three are
// brought up to date as soon as one is registered.
void CityWndMediator::onRegister() {
    refreshTask();
    refreshNewServer();
    refreshFormation();
}

void CityWndMediator::refreshTask() {
    if (view()) {
        view()->showNewTaskNotify(m_taskModel->hasEndTask());
    }
}

// The gate and the opening step are stored in the handler, which outlives this call. The order
// matters: a refused click returns before the guide is moved on, so a tutorial step is not used up
// by a window that did not open.
void CityWndMediator::route(const ClickKind<>& kind, Gate gate, bool guide, std::function<void()> open) {
    onClick(kind, [this, gate, guide, open = std::move(open)] {
        if (!passes(gate)) {
            return;
        }
        if (guide) {
            m_dispatcher->dispatch(EnumEventType::NEXT_GUIDE, false);
        }
        open();
    });
}

// Reaching the level exactly is enough: for a gate of 15, 15 passes and 14 is refused. A refusal
// goes through check with a fixed false to show its alert, using the gate's own text or, without
// one, a text built from the needed level.
bool CityWndMediator::passes(Gate gate) {
    if (level() >= gate.level) {
        return true;
    }
    return check(false, gate.alert ? *gate.alert : GlobalString::generateString(GlobalString::NEED_PLYAER_LEVEL, gate.level));
}

std::int32_t CityWndMediator::level() const { return m_selfModel->playerVO->level; }

// Only the load request is dispatched here; the event that opens the window is moved into it.
void CityWndMediator::loadGroup(const std::string& group, platform::DeferredEvent followUp) {
    auto request = ObjectPool::borrow<LoadGroupVO>();
    request->init(group, std::move(followUp));
    m_dispatcher->dispatch(EnumEventType::LOADGROUP, request);
}

// A player without a guild gets the entry window straight after the load. For a member the window
// does not open here: the wait notice goes up first, so that it precedes any answer to the enter
// request.
void CityWndMediator::openGuild() {
    if (!m_guildModel->userGuildVO) {
        loadGroup("guildgroup", DeferredEvent::of(EnumEventType::SHOW_GUILD_ENTRY, std::string("1")));
        return;
    }
    m_dispatcher->dispatch(EnumEventType::SHOW_WAIT);
    m_dispatcher->dispatch(EnumProto::U2CHANEL_NMID_EnterGuild);
}

// Runs on CLOSE_GUILD to give the city view the chat panel, taking the cached one if it exists.
void CityWndMediator::hostChat() {
    if (view()) {
        view()->initChat(cachedOrNewWindow<ChatPanel>());
    }
}

// Only the "cn_t" language opens the social page, and a missing address there is logged instead of
// dispatched. Every other language goes to the platform's IM.
void CityWndMediator::openCustomService() {
    if (GlobalConfig::g_language != "cn_t") {
        m_platformModel->showIM();
    } else if (GlobalConfig::g_socialPageUrl.empty()) {
        platform::logError("CityWndMediator: the edition sets no social page to open");
    } else {
        m_dispatcher->dispatch(EnumEventType::OPEN_URL, GlobalConfig::g_socialPageUrl);
    }
}

// The two platform keys tested here get an alert whose OK requests the gift directly; any other
// key opens the anniversary window.
void CityWndMediator::openAnniversary() {
    const std::string& platformKey = GlobalConfig::g_Platform;
    if (platformKey != "ios" && platformKey != "nuvel") {
        loadGroup("vipgroup", DeferredEvent(EnumEventType::SHOW_YEARFITE));
        return;
    }
    auto message = ObjectPool::borrow<MessageVO>();
    message->init(ANNIVERSARY_CONFIRM, true,
                  DeferredEvent::of(EnumProto::U2CHANEL_NMID_GetGiftAward, CityBadges::ANNIVERSARY_GIFT),
                  CityBadges::ANNIVERSARY_GIFT);
    m_dispatcher->dispatch(EnumEventType::SHOW_ALERT, message);
}

// Draws the player it is handed instead of reading the model, so that UPDATE_SELFINFO can show the
// one it carries.
void CityWndMediator::refreshHud(const std::shared_ptr<PlayerVO>& player) {
    if (view()) {
        view()->setData(player);
    }
}

// Not signed in today, or a level gift reached and unclaimed once the lists are known.
void CityWndMediator::refreshActivity() {
    if (!view()) {
        return;
    }
    // Unknown and empty are different answers. An empty claimed list would say that nothing has
    // been claimed, so before the gift answer nullopt is passed instead.
    const auto claimed = m_giftsKnown ? std::optional(m_selfModel->arrAwardedGift) : std::nullopt;
    const auto available = m_giftsKnown ? std::optional(m_selfModel->arrGift) : std::nullopt;
    const PlayerVO& player = *m_selfModel->playerVO;
    view()->showActivifyNotify(CityBadges::activityBadge(player.bsignup, player.level, m_levelItemConfig->badgeGifts(), claimed));
    // The button is tested first because the view may hold none.
    if (const auto& anniversary = view()->btnYearfete()) {
        anniversary->setVisible(CityBadges::anniversaryVisible(available, claimed));
    }
    // The new-server badge is computed from the same two gift lists, so it is refreshed along with
    // them.
    refreshNewServer();
}

// The new-server button stays until activity 70 ends; in the western editions its badge lights
// while a reached activity waits for its claim and its quota allows one.
void CityWndMediator::refreshNewServer() {
    if (!view()) {
        return;
    }
    // The result is used twice: it is passed to the end-time test and decides whether the badge is
    // computed at all.
    const bool western = GlobalConfig::g_language == "en" || GlobalConfig::g_language == "de" ||
                         GlobalConfig::g_language == "es";
    const auto last = m_newServerActModel->getActivityByID(CityBadges::NEW_SERVER_END_ACT);
    // A missing activity record hides the button, and the null test keeps overTime from being read
    // through it.
    view()->showNewServ(last && !CityBadges::newServerOver(last->overTime, GlobalVar::g_ServerTime, western,
                                                          GlobalVar::g_bSummer));
    // Other editions stop here, after the button's visibility is set but with the badge untouched.
    if (!western) {
        return;
    }
    const auto claimed = m_giftsKnown ? std::optional(m_selfModel->arrAwardedGift) : std::nullopt;
    const auto available = m_giftsKnown ? std::optional(m_selfModel->arrGift) : std::nullopt;
    const auto records = m_newServerActModel->activities();
    // These are copies in the order of records, so the same index names the same activity in both.
    // The write-back loop relies on this, and nothing may be skipped or sorted in between.
    std::vector<CityBadges::NewServerAct> acts;
    for (const auto& record : records) {
        acts.push_back({static_cast<std::int32_t>(record->id), record->totalNum, record->countAwarded, record->bFinish});
    }
    view()->showNewServNotify(CityBadges::newServerBadge(acts, available, claimed));
    // newServerBadge works on the copies, so the bFinish values it leaves there are carried back
    // into the model's records.
    for (std::size_t at = 0; at < records.size(); ++at) {
        records[at]->bFinish = acts[at].bFinish;
    }
}

// Serves the formation event, SHOW_VIEWUPGRADE and registration alike, recomputing the badge from
// the whole player each time.
void CityWndMediator::refreshFormation() {
    if (view()) {
        view()->showFormationNotify(CityBadges::formationBadge(*m_selfModel->playerVO));
    }
}

} // namespace vexar
