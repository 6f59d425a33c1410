/*
 * Turns the login answer into client state and picks the role's first screen. After the result
 * check, execute() runs the write methods, which copy the answer section by section into the
 * shared PlayerVO and a few neighbouring models, looking up titles, VIP rows and technologies in
 * the config tables on the way. RoleEntry::setHead() comes after them, and the iconUrl it leaves
 * decides between character creation and the city. leaveLoginServer() closes both of these paths,
 * but not a refusal.
 */
#include "commands/service/cs/LoginCSAckCMD.h"

#include "commands/login/LoginAlert.h"
#include "configs/ErrorConfig.h"
#include "configs/PilotConfig.h"
#include "configs/PlayerExpConfig.h"
#include "configs/ShopConfig.h"
#include "configs/TechConfig.h"
#include "configs/TitleConfig.h"
#include "configs/VipConfig.h"
#include "enums/EnumEventType.h"
#include "enums/EnumServerError.h"
#include "global/GlobalVar.h"
#include "login/LoginModel.h"
#include "login/RoleEntry.h"
#include "models/ArenaModel.h"
#include "models/BossWarModel.h"
#include "models/PingModel.h"
#include "models/PlatformModel.h"
#include "models/SelfModel.h"
#include "models/SignupDay.h"
#include "models/vo/CollectVO.h"
#include "models/vo/PlayerVO.h"
#include "models/vo/ShopVO.h"
#include "models/vo/VipVO.h"
#include "platform/container/Injector.h"
#include "platform/display/DisplayObject.h"
#include "platform/events/EventDispatcher.h"
#include "platform/log/Log.h"
#include "protocol/login.pb.h"
#include "services/SocketService.h"
#include "services/ids/BossWarIds.h"
#include "tqfw/util/ClassSpace.h"
#include "views/TQViewManager.h"

namespace vexar {
namespace {

// A tutorial at its first step starts again from the opening film.
constexpr std::int32_t FIRST_TUTORIAL_STEP = 1;

// The server's counts may be near the 32-bit limits; the client's int wraps as the game's does.
std::int32_t wrapped(std::int64_t value) {
    // Keeps the low 32 bits: 2147483648 comes out as -2147483648, and values within the int range
    // are unchanged.
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(value));
}

// Copies the values out, so the models hold nothing that belongs to the message; an empty field
// gives an empty vector.
template <typename Repeated> std::vector<std::int32_t> listOf(const Repeated& values) {
    return std::vector<std::int32_t>(values.begin(), values.end());
}

} // namespace

void LoginCSAckCMD::inject(platform::Injector& injector) {
    m_dispatcher = &injector.dispatcher();
    injector.inject(m_selfModel);
    injector.inject(m_loginModel);
    injector.inject(m_titleConfig);
    injector.inject(m_playerExpConfig);
    injector.inject(m_vipConfig);
    injector.inject(m_pilotConfig);
    injector.inject(m_techConfig);
    injector.inject(m_shopConfig);
    injector.inject(m_pingModel);
    injector.inject(m_socketServ);
    injector.inject(m_platformModel);
    injector.inject(m_viewManager);
    injector.inject(m_errorConfig);
    injector.inject(m_arenaModel);
    injector.inject(m_bossWarModel);
}

// NOTE: the part of the snapshot whose model is not in the client yet takes its place here when
// it arrives: after the counters, the troop technology (TechConfig).
void LoginCSAckCMD::execute(const protocol::Channel2U_Login& answer) {
    // Sent before the result is looked at, so a refusal's alert does not appear with the login's
    // wait window still up. enterCity() raises a new one for the rest of the snapshot.
    m_dispatcher->dispatch(EnumEventType::REMOVE_WAIT);
    // This return comes before the first write, which is what keeps a refused login from touching
    // the models.
    if (answer.bret() != static_cast<std::int32_t>(EnumServerError::errorcode_success)) {
        m_socketServ->closeSocket(GlobalVar::g_idCS);
        m_socketServ->closeSocket(GlobalVar::g_idLS);
        LoginAlert::refused(*m_dispatcher, *m_errorConfig, answer.bret());
        return;
    }
    auto& player = *m_selfModel->playerVO;
    writeIdentity(answer, player);
    writeLevelAndCurrencies(answer, player);
    writeExperience(answer, player);
    writeVip(answer, player);
    writeDailyState(answer, player);
    writeCounters(answer, player);
    // Must stay ahead of the iconUrl test: a head the pilot table lacks leaves the url empty, and
    // that sends the role to character creation.
    RoleEntry::setHead(player, *m_pilotConfig, answer.nheadid());
    if (player.iconUrl.empty()) {
        openCharacterCreation();
    } else {
        enterCity();
    }
    leaveLoginServer();
}

// The two csID fields take different values: the login model's comes from ncsid, the player's from
// nplayergsid. snsID is not in the answer's part here; it is carried over from the login model.
void LoginCSAckCMD::writeIdentity(const protocol::Channel2U_Login& answer, PlayerVO& player) {
    m_loginModel->csID = static_cast<std::uint32_t>(answer.ncsid());
    player.snsID = m_loginModel->snsID;
    player.csID = static_cast<std::uint32_t>(answer.nplayergsid());
    player.dbID = playerIdOf(answer.nplayerdbid());
    player.gender = answer.bgender();
    player.location = answer.strlocation();
    player.name = answer.strname();
    player.snsType = answer.esnstype();
}

// currHP and maxHP hold the answer's energy and its maximum, and title holds the table's entry for
// the title id rather than the id.
void LoginCSAckCMD::writeLevelAndCurrencies(const protocol::Channel2U_Login& answer, PlayerVO& player) {
    player.level = answer.nuserlevel();
    player.gold = answer.ngold();
    player.silver = answer.nsilver();
    player.yueli = answer.nyueli();
    player.honor = answer.nhonor();
    player.star = answer.nstar();
    player.prestige = answer.nprestige();
    player.title = m_titleConfig->getTitle(answer.ntitle());
    player.friendpoint = answer.nfriendpoint();
    player.currHP = answer.nenergy();
    player.maxHP = answer.nmaxenergy();
}

// The answer counts experience in total, while the record wants it within the level, so the
// previous level's threshold is taken off both numbers. If the table gave 1000 for level 4 and
// 1500 for level 5, a level 5 player with 1200 would get currExp 200 and maxExp 500. The
// subtractions run in 64 bits and are wrapped only at the end.
void LoginCSAckCMD::writeExperience(const protocol::Channel2U_Login& answer, PlayerVO& player) {
    const std::int64_t level = answer.nuserlevel();
    const std::int64_t base = m_playerExpConfig->getMaxExp(wrapped(level - 1));
    player.currExp = wrapped(answer.nexp() - base);
    player.maxExp = wrapped(m_playerExpConfig->getMaxExp(answer.nuserlevel()) - base);
}

void LoginCSAckCMD::writeVip(const protocol::Channel2U_Login& answer, PlayerVO& player) {
    player.vipLevel = answer.nviplv();
    const auto vip = m_vipConfig->getVIPByID(player.vipLevel);
    if (!vip) {
        platform::logWarning("LoginCSAckCMD: the VIP table has no level " + std::to_string(player.vipLevel) +
                             "; the studio allows no collection");
    }
    // A level missing from the table allows 0 collections; the player's vipLevel keeps the
    // server's value all the same.
    m_selfModel->collectVO->maxCount = vip ? vip->pressTime : 0;
    player.totalpay = answer.ntotalpay();
}

void LoginCSAckCMD::writeDailyState(const protocol::Channel2U_Login& answer, PlayerVO& player) {
    player.bAwardTitle = answer.btitleaward() != 0;
    // Reset at each accepted login rather than read from the answer.
    player.bAwardPKRank = false;
    player.pkcount = answer.npkcount();
    player.pktime = answer.npktime();
    player.bsignup = answer.bsignup() != 0;
    player.signupday = SignupDay::fromLogin(answer.nsignupday());
    player.bvipSignup = answer.bvipaward() != 0;
    // Step 1 is stored as 0 and other steps are kept. FinishLoginCMD later reads this field as the
    // step to resume from.
    player.freshtask = answer.nfreshtask() == FIRST_TUTORIAL_STEP ? 0 : answer.nfreshtask();
    player.timepay = answer.ntimepay();
    player.daypay = answer.ndaypay();
}

void LoginCSAckCMD::writeCounters(const protocol::Channel2U_Login& answer, PlayerVO& player) {
    // Widened before multiplying, so the overflow is a defined wrap: 40000000 * 60 = 2400000000 is
    // stored as -1894967296.
    player.onlineTime = wrapped(static_cast<std::int64_t>(answer.nonlinetime()) * 60);
    // Held as a double because the product outgrows 32 bits: 1700000000 becomes 1700000000000,
    // which a double holds exactly.
    player.regTime = static_cast<double>(answer.nregistertime()) * 1000;
    m_selfModel->arrVipItems = listOf(answer.vvipitems());
    // The first market row offering each bought pack shows it bought.
    for (const std::int32_t id : m_selfModel->arrVipItems) {
        // Marks the row inside the shop table itself. An id without a row is skipped but stays in
        // arrVipItems.
        if (const auto shop = m_shopConfig->getShopByID(id)) {
            shop->bBuy = true;
        }
    }
    player.troopVec3ActivePos = answer.nhelptrooppos();
    player.techVO = m_techConfig->getTechByID(answer.ntechlv());
    player.nbuyenergycount = answer.nbuyenergycount();
    player.refreshPilotCount = answer.nrefrashpilotcount();
    player.smeltCount = answer.ncomposecomponentcount();
    player.smeltRecoveryTime = answer.ncomposecomponentrevtime();
    player.arrPayed = listOf(answer.vpayeditems());
    player.monthCardOverTime = static_cast<double>(answer.nmonthpayitemtime()) * 1000;
    player.ncasinocount = answer.ncasinocount();
    player.noriserverid = answer.noriserverid();
    m_selfModel->chatCount = answer.nchatcount();
    m_arenaModel->nbuychallengecount = static_cast<std::int32_t>(answer.nbuychallengecount());
}

void LoginCSAckCMD::enterCity() {
    RoleEntry::loadCity(*m_dispatcher);
    // This wait window stays up until FinishLoginCMD removes it at the end of the snapshot.
    m_dispatcher->dispatch(EnumEventType::SHOW_WAIT);
    m_platformModel->updateRoleData(IPlatformService::ROLE_ENTERED_GAME);
}

void LoginCSAckCMD::openCharacterCreation() {
    const auto definition = ClassSpace::application().getDefinition(REG_CHAR_WND);
    const auto instance = definition ? definition->newInstance() : std::any();
    // The pointer form of any_cast yields null instead of throwing, so an unregistered class, an
    // instance of another type and an empty pointer all end in the error below. The stored type
    // must be exactly shared_ptr<DisplayObject>; a shared_ptr to a derived class does not match.
    const auto* window = std::any_cast<std::shared_ptr<platform::DisplayObject>>(&instance);
    if (window == nullptr || !*window) {
        platform::logError(std::string("LoginCSAckCMD: the character-creation window ") + REG_CHAR_WND +
                           " is not in the client, so the new role cannot be named");
        return;
    }
    m_viewManager->addView(*window, TQViewManager::UI_LAYER, {.modal = true});
}

// Runs after either screen is chosen, even when the creation window could not be made. The boss
// model is updated before the request for fresh boss state is dispatched.
void LoginCSAckCMD::leaveLoginServer() {
    m_pingModel->startCSPing();
    m_socketServ->disconnect(GlobalVar::g_idLS);
    m_bossWarModel->onUpdate();
    m_dispatcher->dispatch(EnumProto::U2CHANEL_NMID_WorldBossInfo);
}

} // namespace vexar
