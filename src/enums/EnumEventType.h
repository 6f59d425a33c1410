// The names of the client's own events, raised on the container's shared dispatcher by windows,
// mediators, commands and models. Each value is its own name, character for character, because
// listener tags name events by their text; message ids are the other names in the same space
// and are digits only, so the two never collide.
#pragma once

#include <array>

namespace vexar {

class EnumEventType final {
public:
    EnumEventType() = delete;

    // Start-up chain
    static constexpr const char* INIT_CONFIGS = "INIT_CONFIGS";
    static constexpr const char* INIT_MODELS = "INIT_MODELS";
    static constexpr const char* INIT_PROTO = "INIT_PROTO";
    static constexpr const char* INIT_CONTROLLER = "INIT_CONTROLLER";
    static constexpr const char* INIT_MEDIATOR = "INIT_MEDIATOR";
    static constexpr const char* INIT_PLATFORM = "INIT_PLATFORM";

    // Core services: loading, alerts, waiting, errors, quitting, web pages, clock
    static constexpr const char* LOADGROUP = "LOADGROUP";
    static constexpr const char* LOADGROUP_PROGRESS = "LOADGROUP_PROGRESS";
    static constexpr const char* LOADGROUP_COMPLETE = "LOADGROUP_COMPLETE";
    static constexpr const char* SHOW_ALERT = "SHOW_ALERT";
    static constexpr const char* SHOW_WAIT = "SHOW_WAIT";
    static constexpr const char* REMOVE_WAIT = "REMOVE_WAIT";
    static constexpr const char* ERROR_CODE = "ERROR_CODE";
    static constexpr const char* QUIT_GAME = "QUIT_GAME";
    static constexpr const char* OPEN_URL = "OPEN_URL";
    static constexpr const char* REFRESH_WEBPAGE = "REFRESH_WEBPAGE";
    static constexpr const char* UPDATE_SERVER_TIME = "UPDATE_SERVER_TIME";
    static constexpr const char* CHECK_NOTIFY = "CHECK_NOTIFY";
    static constexpr const char* CHECK_PAY = "CHECK_PAY";
    static constexpr const char* UPDATE_DAY = "UPDATE_DAY";

    // Player state and shared popups
    static constexpr const char* UPDATE_SELFINFO = "UPDATE_SELFINFO";
    static constexpr const char* UPDATE_MONEY = "UPDATE_MONEY";
    static constexpr const char* SHOW_VIEWUPGRADE = "SHOW_VIEWUPGRADE";
    static constexpr const char* SHOW_ZHANLIEFFECT = "SHOW_ZHANLIEFFECT";
    static constexpr const char* SHOW_VIEWGIFT = "SHOW_VIEWGIFT";

    // Zones, login and account
    static constexpr const char* SHOW_ZONE = "SHOW_ZONE";
    static constexpr const char* START_LOGIN = "START_LOGIN";
    static constexpr const char* CONNECT_LS = "CONNECT_LS";
    static constexpr const char* AUTO_REG = "AUTO_REG";
    static constexpr const char* SHOW_LOGIN = "SHOW_LOGIN";
    static constexpr const char* SHOW_SELSERVER = "SHOW_SELSERVER";
    static constexpr const char* SHOW_ROLES = "SHOW_ROLES";
    static constexpr const char* UPDATE_LOGIN = "UPDATE_LOGIN";
    static constexpr const char* UPDATE_CURR_ZONE = "UPDATE_CURR_ZONE";
    static constexpr const char* REMOVE_LOGIN = "REMOVE_LOGIN";
    static constexpr const char* REMOVE_REGCHAR = "REMOVE_REGCHAR";
    static constexpr const char* SHOW_BIND = "SHOW_BIND";
    static constexpr const char* SHOW_BINDMOBILE = "SHOW_BINDMOBILE";
    static constexpr const char* REMOVE_BINDMOBILE = "REMOVE_BINDMOBILE";
    static constexpr const char* SHOW_CHANGEPWD = "SHOW_CHANGEPWD";

    // City hub, tutorial, help, chat, mail, settings
    static constexpr const char* SHOW_CITY = "SHOW_CITY";
    static constexpr const char* REMOVE_CITY = "REMOVE_CITY";
    static constexpr const char* ENABLE_CITYMENUBTN = "ENABLE_CITYMENUBTN";
    static constexpr const char* PLAY_CG = "PLAY_CG";
    static constexpr const char* NEXT_GUIDE = "NEXT_GUIDE";
    static constexpr const char* REMOVE_GUIDE = "REMOVE_GUIDE";
    static constexpr const char* SHOW_SETPANEL = "SHOW_SETPANEL";
    static constexpr const char* SHOW_RENAME = "SHOW_RENAME";
    static constexpr const char* SHOW_VIEWGOVINFO = "SHOW_VIEWGOVINFO";
    static constexpr const char* SHOW_FIVEWORK = "SHOW_FIVEWORK";
    static constexpr const char* SHOW_STUDIO = "SHOW_STUDIO";
    static constexpr const char* UPDATE_COLLECT = "UPDATE_COLLECT";
    static constexpr const char* SHOW_MAILBOX = "SHOW_MAILBOX";
    static constexpr const char* SHOW_MAIL = "SHOW_MAIL";
    static constexpr const char* UPDATE_MAILBOX = "UPDATE_MAILBOX";
    static constexpr const char* UPDATE_CHAT = "UPDATE_CHAT";
    static constexpr const char* APPEND_MARQUEE = "APPEND_MARQUEE";
    static constexpr const char* SHOW_35YEAR = "SHOW_35YEAR";
    static constexpr const char* SHOW_DIRECT = "SHOW_DIRECT";

    // Campaign and fight playback
    static constexpr const char* SHOW_TRANSCRIPT = "SHOW_TRANSCRIPT";
    static constexpr const char* SHOW_TRANSCRIPTSEL = "SHOW_TRANSCRIPTSEL";
    static constexpr const char* REMOVE_TRANSCRIPT = "REMOVE_TRANSCRIPT";
    static constexpr const char* SHOW_BATTLEFAMILY = "SHOW_BATTLEFAMILY";
    static constexpr const char* SHOW_BATTLECHAPTER = "SHOW_BATTLECHAPTER";
    static constexpr const char* ACTIVE_BATTLE = "ACTIVE_BATTLE";
    static constexpr const char* UPDATE_BATTLE = "UPDATE_BATTLE";
    static constexpr const char* SHOW_FIGHT = "SHOW_FIGHT";
    static constexpr const char* REMOVE_FIGHT = "REMOVE_FIGHT";
    static constexpr const char* SHOW_READY_ANIM = "SHOW_READY_ANIM";
    static constexpr const char* SHOW_BATTLENAME = "SHOW_BATTLENAME";
    static constexpr const char* SHOW_ONE_ATTACK = "SHOW_ONE_ATTACK";
    static constexpr const char* START_ATTACK = "START_ATTACK";
    static constexpr const char* FIRE_END = "FIRE_END";
    static constexpr const char* SKILL_TRIGGER = "SKILL_TRIGGER";
    static constexpr const char* SKIP_FIGHT = "SKIP_FIGHT";
    static constexpr const char* DOUBLE_SPEED = "DOUBLE_SPEED";
    static constexpr const char* UPDATE_FIGHTRESULT = "UPDATE_FIGHTRESULT";
    static constexpr const char* REMOVE_FIGHT_RESULT = "REMOVE_FIGHT_RESULT";
    static constexpr const char* SHOW_AUTOFIGHT = "SHOW_AUTOFIGHT";
    static constexpr const char* UPDATE_AUTO_BATTLE_AWARD = "UPDATE_AUTO_BATTLE_AWARD";

    // Mechs
    static constexpr const char* SHOW_ALLMS = "SHOW_ALLMS";
    static constexpr const char* SHOW_RURUD = "SHOW_RURUD";
    static constexpr const char* REMOVE_RURUD = "REMOVE_RURUD";
    static constexpr const char* SHOW_VIEWMS = "SHOW_VIEWMS";
    static constexpr const char* SHOW_VIEWADVANCE = "SHOW_VIEWADVANCE";
    static constexpr const char* SHOW_SKILL = "SHOW_SKILL";
    static constexpr const char* SHOW_EXCHANGE = "SHOW_EXCHANGE";
    static constexpr const char* UPDATE_VEXAR = "UPDATE_VEXAR";
    static constexpr const char* UPDATE_VEXAR_LIST = "UPDATE_VEXAR_LIST";
    static constexpr const char* UPDATE_MS = "UPDATE_MS";
    static constexpr const char* REMOVE_ALLPILOT = "REMOVE_ALLPILOT";
    static constexpr const char* START_ABSORB = "START_ABSORB";
    static constexpr const char* ABSORB_UPDATE = "ABSORB_UPDATE";
    static constexpr const char* ABSORB_SCUSS = "ABSORB_SCUSS";
    static constexpr const char* ABSORB_ADD_ONE_VEXAR = "ABSORB_ADD_ONE_VEXAR";
    static constexpr const char* EFFECT_ADVANCE = "EFFECT_ADVANCE";

    // Pilots
    static constexpr const char* SHOW_ALLPILOT = "SHOW_ALLPILOT";
    static constexpr const char* SHOW_VIEWPILOT = "SHOW_VIEWPILOT";
    static constexpr const char* SHOW_SCHOOL = "SHOW_SCHOOL";
    static constexpr const char* SHOW_PILOTSTRENGTHEN = "SHOW_PILOTSTRENGTHEN";
    static constexpr const char* SHOW_ALLTALENT = "SHOW_ALLTALENT";
    static constexpr const char* SHOW_TALENTUPGRADE = "SHOW_TALENTUPGRADE";
    static constexpr const char* UPDATE_PILOTINFO = "UPDATE_PILOTINFO";
    static constexpr const char* UPDATE_PILOT_LIST = "UPDATE_PILOT_LIST";
    static constexpr const char* UPDATE_RECRUIT = "UPDATE_RECRUIT";
    static constexpr const char* UPDATE_TALENT_UPGRADE = "UPDATE_TALENT_UPGRADE";

    // Formation
    static constexpr const char* SHOW_FORMATION = "SHOW_FORMATION";
    static constexpr const char* UPDATE_FORMATION = "UPDATE_FORMATION";
    static constexpr const char* UPDATE_FORMATION_HELP = "UPDATE_FORMATION_HELP";
    static constexpr const char* UPDATE_TECH = "UPDATE_TECH";

    // Equipment
    static constexpr const char* SHOW_ALLEQUIP = "SHOW_ALLEQUIP";
    static constexpr const char* REMOVE_ALLEQUIP = "REMOVE_ALLEQUIP";
    static constexpr const char* SHOW_VIEWEQUIP = "SHOW_VIEWEQUIP";
    static constexpr const char* SHOW_EQUIPFIRM = "SHOW_EQUIPFIRM";
    static constexpr const char* SHOW_AUTOSTRONG = "SHOW_AUTOSTRONG";
    static constexpr const char* AUTO_STRONG = "AUTO_STRONG";
    static constexpr const char* UPDATE_EQUIP = "UPDATE_EQUIP";
    static constexpr const char* UPDATE_EQUIP_LIST = "UPDATE_EQUIP_LIST";
    static constexpr const char* EFFECT_STRONG = "EFFECT_STRONG";
    static constexpr const char* EFFECT_STRONG_CRIT = "EFFECT_STRONG_CRIT";

    // Evolution chamber
    static constexpr const char* SHOW_EVOLUTION = "SHOW_EVOLUTION";
    static constexpr const char* SHOW_CHARGEUPGRADE = "SHOW_CHARGEUPGRADE";
    static constexpr const char* UPDATE_TRAINING = "UPDATE_TRAINING";
    static constexpr const char* UPDATE_SMELT = "UPDATE_SMELT";
    static constexpr const char* EQUIP_SMELT = "EQUIP_SMELT";
    static constexpr const char* UPDATE_RESETMS = "UPDATE_RESETMS";
    static constexpr const char* VEXAR_RESET = "VEXAR_RESET";
    static constexpr const char* UPDATE_VEXARCHARGE = "UPDATE_VEXARCHARGE";
    static constexpr const char* UPGRADE_VEXARCHARGE = "UPGRADE_VEXARCHARGE";

    // Daily battles and tower
    static constexpr const char* SHOW_DAILYBATTLEINFO = "SHOW_DAILYBATTLEINFO";
    static constexpr const char* SHOW_DAILYBATTLESELECT = "SHOW_DAILYBATTLESELECT";
    static constexpr const char* UPDATE_DAILYBATTLE = "UPDATE_DAILYBATTLE";
    static constexpr const char* SHOW_FLOORBATTLE = "SHOW_FLOORBATTLE";
    static constexpr const char* SHOW_FLOORRANK = "SHOW_FLOORRANK";
    static constexpr const char* UPDATE_FLOORDATA = "UPDATE_FLOORDATA";
    static constexpr const char* UPDATE_RANKLIST = "UPDATE_RANKLIST";

    // Arena, rankings and titles
    static constexpr const char* SHOW_ARENA = "SHOW_ARENA";
    static constexpr const char* SHOW_TOPTEN = "SHOW_TOPTEN";
    static constexpr const char* SHOW_EXCHANGEAWARD = "SHOW_EXCHANGEAWARD";
    static constexpr const char* SHOW_TITLE_UPGRADE = "SHOW_TITLE_UPGRADE";
    static constexpr const char* UPDATE_CHALLENGERLIST = "UPDATE_CHALLENGERLIST";
    static constexpr const char* UPDATE_CHALLENGEINFO = "UPDATE_CHALLENGEINFO";
    static constexpr const char* UPDATE_RANK_LIST = "UPDATE_RANK_LIST";
    static constexpr const char* UPDATE_HONORSHOP = "UPDATE_HONORSHOP";
    static constexpr const char* UPDATE_TITLE = "UPDATE_TITLE";
    static constexpr const char* RANK_CHANGE = "RANK_CHANGE";

    // Guild
    static constexpr const char* SHOW_GUILD = "SHOW_GUILD";
    static constexpr const char* SHOW_GUILD_ENTRY = "SHOW_GUILD_ENTRY";
    static constexpr const char* SHOW_GUILD_HALL = "SHOW_GUILD_HALL";
    static constexpr const char* SHOW_GUILD_JUNXU = "SHOW_GUILD_JUNXU";
    static constexpr const char* SHOW_GUILDMEMBER = "SHOW_GUILDMEMBER";
    static constexpr const char* SHOW_GUILDAPPLICANT = "SHOW_GUILDAPPLICANT";
    static constexpr const char* SHOW_GUILDMANAGE = "SHOW_GUILDMANAGE";
    static constexpr const char* SHOW_GUILDTRANSFER = "SHOW_GUILDTRANSFER";
    static constexpr const char* SHOW_GUILDDISMISS = "SHOW_GUILDDISMISS";
    static constexpr const char* SHOW_GUILDAD = "SHOW_GUILDAD";
    static constexpr const char* SHOW_GUILDPWD = "SHOW_GUILDPWD";
    static constexpr const char* SHOW_GUILDEVENT = "SHOW_GUILDEVENT";
    static constexpr const char* SHOW_GUILDSHOP = "SHOW_GUILDSHOP";
    static constexpr const char* CLOSE_GUILD = "CLOSE_GUILD";
    static constexpr const char* REMOVE_GUILDTRANSFER = "REMOVE_GUILDTRANSFER";
    static constexpr const char* REMOVE_GUILDENTRY = "REMOVE_GUILDENTRY";
    static constexpr const char* REMOVE_GUILDPWD = "REMOVE_GUILDPWD";
    static constexpr const char* UPDATE_GUILDLIST = "UPDATE_GUILDLIST";
    static constexpr const char* UPDATE_GUILDMEMBER = "UPDATE_GUILDMEMBER";
    static constexpr const char* UPDATE_GUILDINFO = "UPDATE_GUILDINFO";
    static constexpr const char* UPDATE_GUILDEVENT = "UPDATE_GUILDEVENT";
    static constexpr const char* UPDATE_GUILD_SIGN = "UPDATE_GUILD_SIGN";
    static constexpr const char* UPDATE_GUILD_SHOP = "UPDATE_GUILD_SHOP";
    static constexpr const char* UPDATE_HAS_GUILD = "UPDATE_HAS_GUILD";

    // Guild war
    static constexpr const char* SHOW_GUILDSHIP = "SHOW_GUILDSHIP";
    static constexpr const char* SHOW_GUILDWAR = "SHOW_GUILDWAR";
    static constexpr const char* SHOW_GUILDWARFIGHT = "SHOW_GUILDWARFIGHT";
    static constexpr const char* SHOW_GUILDWARRULE = "SHOW_GUILDWARRULE";
    static constexpr const char* SHOW_GUILDWARRANK = "SHOW_GUILDWARRANK";
    static constexpr const char* SHOW_GUILDWARFORMAT = "SHOW_GUILDWARFORMAT";
    static constexpr const char* SHOW_GUILDMEMBERSELECT = "SHOW_GUILDMEMBERSELECT";
    static constexpr const char* SHOW_GUILDFORWARD = "SHOW_GUILDFORWARD";
    static constexpr const char* SHOW_GUILDWARAWARD = "SHOW_GUILDWARAWARD";
    static constexpr const char* UPDATE_GUILDWARAWARD = "UPDATE_GUILDWARAWARD";
    static constexpr const char* GUILD_WAR_START = "GUILD_WAR_START";
    static constexpr const char* GUILD_WAR_INFO = "GUILD_WAR_INFO";
    static constexpr const char* GUILD_WAR_SIGNUP = "GUILD_WAR_SIGNUP";
    static constexpr const char* GUILD_WAR_UPDATE_MEMBER = "GUILD_WAR_UPDATE_MEMBER";
    static constexpr const char* GUILD_WAR_UPDATE_PIONEERS = "GUILD_WAR_UPDATE_PIONEERS";
    static constexpr const char* GUILD_WAR_UPDATE_INSPIRE = "GUILD_WAR_UPDATE_INSPIRE";
    static constexpr const char* GUILD_WAR_UPDATE_TILE = "GUILD_WAR_UPDATE_TILE";
    static constexpr const char* GUILD_WAR_ATTACK = "GUILD_WAR_ATTACK";
    static constexpr const char* GUILD_WAR_EVENT = "GUILD_WAR_EVENT";
    static constexpr const char* GUILD_WAR_VEXAR_HP = "GUILD_WAR_VEXAR_HP";
    static constexpr const char* GUILD_WAR_USER_DEAD = "GUILD_WAR_USER_DEAD";
    static constexpr const char* GUILD_WAR_USER_LOG = "GUILD_WAR_USER_LOG";
    static constexpr const char* GUILD_WAR_LOG = "GUILD_WAR_LOG";
    static constexpr const char* GUILD_WAR_UPDATE_WARREC = "GUILD_WAR_UPDATE_WARREC";
    static constexpr const char* GUILD_WAR_RANK = "GUILD_WAR_RANK";
    static constexpr const char* GUILD_WAR_END = "GUILD_WAR_END";
    static constexpr const char* GUILD_WAR_UPDATE_RANK = "GUILD_WAR_UPDATE_RANK";
    static constexpr const char* GUILD_WAR_SHOW_MATCHPANEL = "GUILD_WAR_SHOW_MATCHPANEL";
    static constexpr const char* GUILD_WAR_CLOSE_MATCH_PANEL = "GUILD_WAR_CLOSE_MATCH_PANEL";
    static constexpr const char* GUILD_WAR_AWARD = "GUILD_WAR_AWARD";

    // World boss
    static constexpr const char* SHOW_BOSS = "SHOW_BOSS";
    static constexpr const char* SHOW_BOSSRANK = "SHOW_BOSSRANK";
    static constexpr const char* SHOW_BOSSWAR_PANEL = "SHOW_BOSSWAR_PANEL";
    static constexpr const char* WAR_START = "WAR_START";
    static constexpr const char* UPDATE_BEGIN_TIME = "UPDATE_BEGIN_TIME";
    static constexpr const char* CHALLENGE = "CHALLENGE";
    static constexpr const char* BE_ATTACK = "BE_ATTACK";
    static constexpr const char* BUY_CD = "BUY_CD";
    static constexpr const char* UPDATE_EFFECT = "UPDATE_EFFECT";
    static constexpr const char* UPDATE_BATTLE_INFO = "UPDATE_BATTLE_INFO";
    static constexpr const char* UPDATE_AWARD_STATE = "UPDATE_AWARD_STATE";
    static constexpr const char* WAR_END = "WAR_END";
    static constexpr const char* WAR_END_CLOSE_WIN = "WAR_END_CLOSE_WIN";
    static constexpr const char* UPDATE_WORD_BOSS_INFO = "UPDATE_WORD_BOSS_INFO";

    // Mines
    static constexpr const char* SHOW_MINE = "SHOW_MINE";
    static constexpr const char* SHOW_MINEINFO = "SHOW_MINEINFO";
    static constexpr const char* SHOW_MINEBATTLEINFO = "SHOW_MINEBATTLEINFO";
    static constexpr const char* SHOW_MINERULE = "SHOW_MINERULE";
    static constexpr const char* UPDATE_MINEINFO = "UPDATE_MINEINFO";
    static constexpr const char* MINE_BEATBACK = "MINE_BEATBACK";

    // Eggs and lottery
    static constexpr const char* SHOW_EGG = "SHOW_EGG";
    static constexpr const char* SHOW_EGGSELECT = "SHOW_EGGSELECT";
    static constexpr const char* SHOW_EGGRESULT = "SHOW_EGGRESULT";
    static constexpr const char* PLAY_EGGANIM = "PLAY_EGGANIM";
    static constexpr const char* UPDATE_EGGREWARD = "UPDATE_EGGREWARD";
    static constexpr const char* SHOW_LOTTERY = "SHOW_LOTTERY";
    static constexpr const char* SHOW_LOTTERY_INFO = "SHOW_LOTTERY_INFO";
    static constexpr const char* SHOW_LOTTERYDRAW = "SHOW_LOTTERYDRAW";
    static constexpr const char* SHOW_LOTTERYLASTRECORD = "SHOW_LOTTERYLASTRECORD";
    static constexpr const char* SHOW_LOTTERYTODAYRECORD = "SHOW_LOTTERYTODAYRECORD";
    static constexpr const char* UPDATE_LOTTERY = "UPDATE_LOTTERY";
    static constexpr const char* UPDATE_LOTTERY_TODAYREC = "UPDATE_LOTTERY_TODAYREC";
    static constexpr const char* UPDATE_LOTTERY_TODAYBINGO = "UPDATE_LOTTERY_TODAYBINGO";

    // Shop and bag
    static constexpr const char* SHOW_MARKET = "SHOW_MARKET";
    static constexpr const char* SHOW_STOREHOUSE = "SHOW_STOREHOUSE";
    static constexpr const char* SHOW_VIEWITEM = "SHOW_VIEWITEM";
    static constexpr const char* SHOW_BUYITEM = "SHOW_BUYITEM";
    static constexpr const char* SHOW_SELLITEM = "SHOW_SELLITEM";
    static constexpr const char* SHOW_OPENITEM = "SHOW_OPENITEM";
    static constexpr const char* UPDATE_MARKET = "UPDATE_MARKET";
    static constexpr const char* UPDATE_PACK = "UPDATE_PACK";
    static constexpr const char* UPDATE_SHOPINFO = "UPDATE_SHOPINFO";

    // VIP and top-up
    static constexpr const char* SHOW_VIP = "SHOW_VIP";
    static constexpr const char* SHOW_TOPUP = "SHOW_TOPUP";
    static constexpr const char* UPDATE_VIP = "UPDATE_VIP";
    static constexpr const char* UPDATE_CHARGE = "UPDATE_CHARGE";
    static constexpr const char* HIDE_PAY = "HIDE_PAY";

    // Tasks and activities
    static constexpr const char* SHOW_TASK = "SHOW_TASK";
    static constexpr const char* UPDATE_TASK = "UPDATE_TASK";
    static constexpr const char* TASK_NEW = "TASK_NEW";
    static constexpr const char* TASK_FINISH = "TASK_FINISH";
    static constexpr const char* SHOW_ACTIVITY = "SHOW_ACTIVITY";
    static constexpr const char* SHOW_NEWSERVACT = "SHOW_NEWSERVACT";
    static constexpr const char* UPDATE_NEWSERVACT = "UPDATE_NEWSERVACT";
    static constexpr const char* UPDATE_NEWSERVER = "UPDATE_NEWSERVER";
    static constexpr const char* SHOW_YEARFITE = "SHOW_YEARFITE";
    static constexpr const char* SHOW_EXCHANGECODE = "SHOW_EXCHANGECODE";
    static constexpr const char* SIGN_UP = "SIGN_UP";
    static constexpr const char* SIGN_UP_VIP = "SIGN_UP_VIP";
    static constexpr const char* RETURN_GIFT = "RETURN_GIFT";
    static constexpr const char* UPDATE_ALL_GIFT = "UPDATE_ALL_GIFT";
    static constexpr const char* BET_CASINO = "BET_CASINO";

    // Every name above, in the order of this header.
    static const std::array<const char*, 262>& all();
};

} // namespace vexar
