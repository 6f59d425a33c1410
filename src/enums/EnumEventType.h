// The client's own events, raised on the container's shared dispatcher by windows, mediators,
// commands and models. Each is a typed key: its name is its own constant's name, character for
// character, because listeners name events by their text, and its type is the data the event
// carries (NoData for none), so raising or reading it with other data fails to compile. Message
// ids are the other names in the same space and are digits only, so the two never collide.
// An event no built feature raises or reads yet carries NoData until its feature gives it data.
#pragma once

#include "platform/events/EventKey.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace vexar {

// Forward declarations are enough here, because a key only names its data type. A file that raises
// an event, or reads into its data, must include the real header. From here to WarVexarHPVO the
// types are classes, and the keys carry them through shared_ptr, alone or inside a vector; the
// exceptions are AutoStrongVO and WarVexarHPVO, which sit in their vectors as plain objects.
class AutoBattleAwardVO;
class BattleVO;
class CollectVO;
class EquipVO;
class FightInfoVO;
class FightResultVO;
class GuildMemberVO;
class AutoStrongVO;
class GoChapterVO;
class GuildWarAttackVO;
class GuildWarEventVO;
class GuildWarRecVO;
class GuildWarTileVO;
class LoadGroupVO;
class MessageVO;
class PlayerVO;
class ShopVO;
class RoleVO;
class TaskVO;
class VexarVO;
class WarVexarHPVO;
// From here on the types are structs, and their keys carry them by value, so such an event has no
// null case to test for. Keep the class or struct word in step with the real definition, since
// some compilers warn on a mismatch and the Microsoft ABI encodes the word in symbol names.
struct EggResultParam;
struct ShowActivityParam;
struct EquipFirmParam;
struct ShowAllEquipParam;
struct RurudParam;
struct ShowAllMSParam;
// Grouped with the parameter structs despite its VO ending, because SHOW_CHARGEUPGRADE carries it
// by value as they are carried.
struct ChargeSlotVO;
struct ShowAllPilotParam;
struct ShowAllTalentParam;
struct ShowBattleChapterParam;
struct ShowPilotStrengthenParam;
struct TalentUpgradeParam;
struct ViewEquipParam;
struct ViewGiftParam;
struct ViewItemParam;
struct SellItemParam;
struct OpenItemParam;
struct ViewMSParam;
struct ViewPilotParam;
struct MineInfoParam;
struct PioneerSlotParam;

class EnumEventType final {
public:
    // T protects only against data of the wrong type. Two keys with the same T are interchangeable
    // to the compiler, so mixing up two NoData events still builds and goes wrong only at run
    // time. Two keys must not share a text either, even with different T, because listeners find
    // an event by that text.
    template <typename T> using Key = platform::EventKey<T>;
    using NoData = platform::NoData;

    // All members are static, so a key is used as EnumEventType::NAME without an object. A new key
    // takes three edits that must agree: the constant, its quoted text, and its entry in all() at
    // the same position, with the array size raised by one. The sections now hold 6, 14, 5, 15,
    // 19, 21, 16, 10, 4, 10, 9, 7, 10, 24, 30, 14, 6, 13, 9, 5 and 15 keys, which add up to 262.
    EnumEventType() = delete;

    // Start-up chain
    static constexpr Key<NoData> INIT_CONFIGS{"INIT_CONFIGS"};
    // No INIT key carries data, so a step cannot hand its result to the next through the event;
    // whatever a later step needs has to be stored where that step can reach it.
    static constexpr Key<NoData> INIT_MODELS{"INIT_MODELS"};
    static constexpr Key<NoData> INIT_PROTO{"INIT_PROTO"};
    static constexpr Key<NoData> INIT_CONTROLLER{"INIT_CONTROLLER"};
    static constexpr Key<NoData> INIT_MEDIATOR{"INIT_MEDIATOR"};
    static constexpr Key<NoData> INIT_PLATFORM{"INIT_PLATFORM"};

    // Core services: loading, alerts, waiting, errors, quitting, web pages, clock
    static constexpr Key<std::shared_ptr<LoadGroupVO>> LOADGROUP{"LOADGROUP"};
    // 0 to 1.
    static constexpr Key<double> LOADGROUP_PROGRESS{"LOADGROUP_PROGRESS"};
    // Does not say which group finished, although LOADGROUP carries the request. A listener that
    // cares has to know by other means which load it was waiting for.
    static constexpr Key<NoData> LOADGROUP_COMPLETE{"LOADGROUP_COMPLETE"};
    static constexpr Key<std::shared_ptr<MessageVO>> SHOW_ALERT{"SHOW_ALERT"};
    static constexpr Key<NoData> SHOW_WAIT{"SHOW_WAIT"};
    // Neither this key nor SHOW_WAIT says who asked for the wait, so with two requests running a
    // listener cannot tell from the event which one is done.
    static constexpr Key<NoData> REMOVE_WAIT{"REMOVE_WAIT"};
    // Carries the bare number; any text for the player has to be found by whoever handles it,
    // whereas SHOW_ALERT brings its message along in a MessageVO.
    static constexpr Key<std::int32_t> ERROR_CODE{"ERROR_CODE"};
    // true: also log out of the platform kit.
    static constexpr Key<bool> QUIT_GAME{"QUIT_GAME"};
    static constexpr Key<std::string> OPEN_URL{"OPEN_URL"};
    static constexpr Key<NoData> REFRESH_WEBPAGE{"REFRESH_WEBPAGE"};
    // Seconds.
    static constexpr Key<double> UPDATE_SERVER_TIME{"UPDATE_SERVER_TIME"};
    static constexpr Key<NoData> CHECK_NOTIFY{"CHECK_NOTIFY"};
    static constexpr Key<NoData> CHECK_PAY{"CHECK_PAY"};
    static constexpr Key<NoData> UPDATE_DAY{"UPDATE_DAY"};

    // Player state and shared popups
    static constexpr Key<std::shared_ptr<PlayerVO>> UPDATE_SELFINFO{"UPDATE_SELFINFO"};
    // Carries no amounts, so a listener has to read the current balances itself. UPDATE_SELFINFO,
    // by contrast, brings the PlayerVO with it.
    static constexpr Key<NoData> UPDATE_MONEY{"UPDATE_MONEY"};
    // The previous player level.
    static constexpr Key<std::int32_t> SHOW_VIEWUPGRADE{"SHOW_VIEWUPGRADE"};
    // The previous combat power.
    static constexpr Key<std::int32_t> SHOW_ZHANLIEFFECT{"SHOW_ZHANLIEFFECT"};
    static constexpr Key<ViewGiftParam> SHOW_VIEWGIFT{"SHOW_VIEWGIFT"};

    // Zones, login and account
    static constexpr Key<NoData> SHOW_ZONE{"SHOW_ZONE"};
    // ShowZonesCMD::LOGIN_WINDOW or SERVER_SELECTION.
    static constexpr Key<std::int32_t> START_LOGIN{"START_LOGIN"};
    static constexpr Key<NoData> CONNECT_LS{"CONNECT_LS"};
    static constexpr Key<NoData> AUTO_REG{"AUTO_REG"};
    static constexpr Key<NoData> SHOW_LOGIN{"SHOW_LOGIN"};
    static constexpr Key<NoData> SHOW_SELSERVER{"SHOW_SELSERVER"};
    // The list is a plain vector, so having no roles is an empty vector and not a null. Its
    // elements are shared pointers, so a change made through one of them is seen by every other
    // holder of that RoleVO.
    static constexpr Key<std::vector<std::shared_ptr<RoleVO>>> SHOW_ROLES{"SHOW_ROLES"};
    static constexpr Key<NoData> UPDATE_LOGIN{"UPDATE_LOGIN"};
    static constexpr Key<NoData> UPDATE_CURR_ZONE{"UPDATE_CURR_ZONE"};
    static constexpr Key<NoData> REMOVE_LOGIN{"REMOVE_LOGIN"};
    // SHOW and REMOVE keys do not all come in pairs: there is no SHOW_REGCHAR here, and SHOW_BIND
    // has no REMOVE_BIND. Look for the key itself before relying on a counterpart.
    static constexpr Key<NoData> REMOVE_REGCHAR{"REMOVE_REGCHAR"};
    static constexpr Key<NoData> SHOW_BIND{"SHOW_BIND"};
    static constexpr Key<NoData> SHOW_BINDMOBILE{"SHOW_BINDMOBILE"};
    static constexpr Key<NoData> REMOVE_BINDMOBILE{"REMOVE_BINDMOBILE"};
    static constexpr Key<NoData> SHOW_CHANGEPWD{"SHOW_CHANGEPWD"};

    // City hub, tutorial, help, chat, mail, settings
    // The next request of a chain of groups, or null.
    static constexpr Key<std::shared_ptr<LoadGroupVO>> SHOW_CITY{"SHOW_CITY"};
    static constexpr Key<NoData> REMOVE_CITY{"REMOVE_CITY"};
    // The data is free text, so the compiler accepts a misspelt value; only the key itself is
    // checked.
    static constexpr Key<std::string> ENABLE_CITYMENUBTN{"ENABLE_CITYMENUBTN"};
    static constexpr Key<NoData> PLAY_CG{"PLAY_CG"};
    // true when the tutorial window is first created.
    static constexpr Key<bool> NEXT_GUIDE{"NEXT_GUIDE"};
    // Its counterpart is NEXT_GUIDE, as there is no SHOW_GUIDE key.
    static constexpr Key<NoData> REMOVE_GUIDE{"REMOVE_GUIDE"};
    static constexpr Key<NoData> SHOW_SETPANEL{"SHOW_SETPANEL"};
    static constexpr Key<NoData> SHOW_RENAME{"SHOW_RENAME"};
    static constexpr Key<NoData> SHOW_VIEWGOVINFO{"SHOW_VIEWGOVINFO"};
    static constexpr Key<NoData> SHOW_FIVEWORK{"SHOW_FIVEWORK"};
    static constexpr Key<NoData> SHOW_STUDIO{"SHOW_STUDIO"};
    static constexpr Key<std::shared_ptr<CollectVO>> UPDATE_COLLECT{"UPDATE_COLLECT"};
    static constexpr Key<NoData> SHOW_MAILBOX{"SHOW_MAILBOX"};
    // Needs a number, unlike SHOW_MAILBOX, so confusing the two fails to compile.
    static constexpr Key<std::int32_t> SHOW_MAIL{"SHOW_MAIL"};
    static constexpr Key<NoData> UPDATE_MAILBOX{"UPDATE_MAILBOX"};
    // Carries neither the new line nor its channel, so a listener has to fetch the chat lines
    // itself. APPEND_MARQUEE differs in that its text travels in the event.
    static constexpr Key<NoData> UPDATE_CHAT{"UPDATE_CHAT"};
    static constexpr Key<std::string> APPEND_MARQUEE{"APPEND_MARQUEE"};
    // Digits inside a name are harmless: message ids consist of digits alone, so this text cannot
    // equal one.
    static constexpr Key<NoData> SHOW_35YEAR{"SHOW_35YEAR"};
    static constexpr Key<std::int32_t> SHOW_DIRECT{"SHOW_DIRECT"};

    // Campaign and fight playback
    // The kind and chapter chosen on the chapter window; null to show the map as it was.
    static constexpr Key<std::shared_ptr<GoChapterVO>> SHOW_TRANSCRIPT{"SHOW_TRANSCRIPT"};
    static constexpr Key<std::shared_ptr<BattleVO>> SHOW_TRANSCRIPTSEL{"SHOW_TRANSCRIPTSEL"};
    static constexpr Key<NoData> REMOVE_TRANSCRIPT{"REMOVE_TRANSCRIPT"};
    // The next link of a chain of windows to open over it; null for none.
    static constexpr Key<std::shared_ptr<LoadGroupVO>> SHOW_BATTLEFAMILY{"SHOW_BATTLEFAMILY"};
    static constexpr Key<ShowBattleChapterParam> SHOW_BATTLECHAPTER{"SHOW_BATTLECHAPTER"};
    // Has the same data type as SHOW_TRANSCRIPTSEL, so raising one in place of the other compiles.
    static constexpr Key<std::shared_ptr<BattleVO>> ACTIVE_BATTLE{"ACTIVE_BATTLE"};
    static constexpr Key<NoData> UPDATE_BATTLE{"UPDATE_BATTLE"};
    static constexpr Key<NoData> SHOW_FIGHT{"SHOW_FIGHT"};
    static constexpr Key<NoData> REMOVE_FIGHT{"REMOVE_FIGHT"};
    static constexpr Key<NoData> SHOW_READY_ANIM{"SHOW_READY_ANIM"};
    static constexpr Key<NoData> SHOW_BATTLENAME{"SHOW_BATTLENAME"};
    static constexpr Key<NoData> SHOW_ONE_ATTACK{"SHOW_ONE_ATTACK"};
    // The FightInfoVO is shared, not copied, so a listener that changes it changes it for the
    // other listeners too. SHOW_ONE_ATTACK above has no data at all, so the two cannot be swapped
    // unnoticed.
    static constexpr Key<std::shared_ptr<FightInfoVO>> START_ATTACK{"START_ATTACK"};
    static constexpr Key<NoData> FIRE_END{"FIRE_END"};
    static constexpr Key<bool> SKILL_TRIGGER{"SKILL_TRIGGER"};
    static constexpr Key<NoData> SKIP_FIGHT{"SKIP_FIGHT"};
    static constexpr Key<bool> DOUBLE_SPEED{"DOUBLE_SPEED"};
    // The type field of the FightResultVO holds an EnumFightType code, so a listener can tell a
    // campaign stage (1) from a tower floor (7) without a separate event for each kind.
    static constexpr Key<std::shared_ptr<FightResultVO>> UPDATE_FIGHTRESULT{"UPDATE_FIGHTRESULT"};
    // Spelled FIGHT_RESULT with an underscore, while UPDATE_FIGHTRESULT has none. Text typed by
    // hand in a listener must follow each spelling exactly.
    static constexpr Key<NoData> REMOVE_FIGHT_RESULT{"REMOVE_FIGHT_RESULT"};
    static constexpr Key<NoData> SHOW_AUTOFIGHT{"SHOW_AUTOFIGHT"};
    static constexpr Key<std::shared_ptr<AutoBattleAwardVO>> UPDATE_AUTO_BATTLE_AWARD{
        "UPDATE_AUTO_BATTLE_AWARD"};

    // Mechs
    static constexpr Key<ShowAllMSParam> SHOW_ALLMS{"SHOW_ALLMS"};
    static constexpr Key<RurudParam> SHOW_RURUD{"SHOW_RURUD"};
    static constexpr Key<NoData> REMOVE_RURUD{"REMOVE_RURUD"};
    static constexpr Key<ViewMSParam> SHOW_VIEWMS{"SHOW_VIEWMS"};
    static constexpr Key<std::shared_ptr<VexarVO>> SHOW_VIEWADVANCE{"SHOW_VIEWADVANCE"};
    static constexpr Key<std::shared_ptr<VexarVO>> SHOW_SKILL{"SHOW_SKILL"};
    // The texts SHOW_EXCHANGEAWARD (arena) and SHOW_EXCHANGECODE (activities) begin with this one,
    // so events must be compared by their whole text and not by a prefix.
    static constexpr Key<NoData> SHOW_EXCHANGE{"SHOW_EXCHANGE"};
    // The mech that advanced, or null.
    static constexpr Key<std::shared_ptr<VexarVO>> UPDATE_VEXAR{"UPDATE_VEXAR"};
    // Carries no mech, so a listener has to refresh from the whole list; UPDATE_VEXAR is the key
    // that can name a single one.
    static constexpr Key<NoData> UPDATE_VEXAR_LIST{"UPDATE_VEXAR_LIST"};
    static constexpr Key<NoData> UPDATE_MS{"UPDATE_MS"};
    // Stands among the mech keys although SHOW_ALLPILOT is in the pilot section. Moving it also
    // means moving its entry in all(), which follows the order of this header.
    static constexpr Key<NoData> REMOVE_ALLPILOT{"REMOVE_ALLPILOT"};
    static constexpr Key<NoData> START_ABSORB{"START_ABSORB"};
    // The material chosen in the mech picker or the preview, for the absorb tab.
    static constexpr Key<std::shared_ptr<VexarVO>> ABSORB_UPDATE{"ABSORB_UPDATE"};
    // The spelling is part of the event's identity. A rename has to change the constant, the
    // quoted text, the entry in all() and any listener that names the text, all together; a
    // listener left with the old text would simply not be called, with no compile error.
    static constexpr Key<NoData> ABSORB_SCUSS{"ABSORB_SCUSS"};
    static constexpr Key<NoData> ABSORB_ADD_ONE_VEXAR{"ABSORB_ADD_ONE_VEXAR"};
    static constexpr Key<NoData> EFFECT_ADVANCE{"EFFECT_ADVANCE"};

    // Pilots
    static constexpr Key<ShowAllPilotParam> SHOW_ALLPILOT{"SHOW_ALLPILOT"};
    static constexpr Key<ViewPilotParam> SHOW_VIEWPILOT{"SHOW_VIEWPILOT"};
    static constexpr Key<NoData> SHOW_SCHOOL{"SHOW_SCHOOL"};
    static constexpr Key<ShowPilotStrengthenParam> SHOW_PILOTSTRENGTHEN{"SHOW_PILOTSTRENGTHEN"};
    static constexpr Key<ShowAllTalentParam> SHOW_ALLTALENT{"SHOW_ALLTALENT"};
    static constexpr Key<TalentUpgradeParam> SHOW_TALENTUPGRADE{"SHOW_TALENTUPGRADE"};
    static constexpr Key<std::int32_t> UPDATE_PILOTINFO{"UPDATE_PILOTINFO"};
    // For changes to the list as a whole, so it has no data; UPDATE_PILOTINFO above carries a
    // number.
    static constexpr Key<NoData> UPDATE_PILOT_LIST{"UPDATE_PILOT_LIST"};
    static constexpr Key<NoData> UPDATE_RECRUIT{"UPDATE_RECRUIT"};
    static constexpr Key<NoData> UPDATE_TALENT_UPGRADE{"UPDATE_TALENT_UPGRADE"};

    // Formation
    static constexpr Key<std::string> SHOW_FORMATION{"SHOW_FORMATION"};
    static constexpr Key<NoData> UPDATE_FORMATION{"UPDATE_FORMATION"};
    static constexpr Key<NoData> UPDATE_FORMATION_HELP{"UPDATE_FORMATION_HELP"};
    static constexpr Key<NoData> UPDATE_TECH{"UPDATE_TECH"};

    // Equipment
    static constexpr Key<ShowAllEquipParam> SHOW_ALLEQUIP{"SHOW_ALLEQUIP"};
    static constexpr Key<NoData> REMOVE_ALLEQUIP{"REMOVE_ALLEQUIP"};
    static constexpr Key<ViewEquipParam> SHOW_VIEWEQUIP{"SHOW_VIEWEQUIP"};
    static constexpr Key<EquipFirmParam> SHOW_EQUIPFIRM{"SHOW_EQUIPFIRM"};
    // Holds AutoStrongVO objects directly, so the full class must be known wherever this vector is
    // built, copied or destroyed; the forward declaration is enough only to name the key.
    static constexpr Key<std::vector<AutoStrongVO>> SHOW_AUTOSTRONG{"SHOW_AUTOSTRONG"};
    static constexpr Key<NoData> AUTO_STRONG{"AUTO_STRONG"};
    static constexpr Key<std::shared_ptr<EquipVO>> UPDATE_EQUIP{"UPDATE_EQUIP"};
    // Gives no piece of equipment, so listeners have to reread the list. UPDATE_EQUIP carries the
    // one EquipVO concerned.
    static constexpr Key<NoData> UPDATE_EQUIP_LIST{"UPDATE_EQUIP_LIST"};
    static constexpr Key<std::int32_t> EFFECT_STRONG{"EFFECT_STRONG"};
    // Same data type as EFFECT_STRONG, and that text is a prefix of this one, so neither the
    // compiler nor a prefix comparison would tell them apart.
    static constexpr Key<std::int32_t> EFFECT_STRONG_CRIT{"EFFECT_STRONG_CRIT"};

    // Evolution chamber
    static constexpr Key<std::int32_t> SHOW_EVOLUTION{"SHOW_EVOLUTION"};
    static constexpr Key<ChargeSlotVO> SHOW_CHARGEUPGRADE{"SHOW_CHARGEUPGRADE"};
    static constexpr Key<NoData> UPDATE_TRAINING{"UPDATE_TRAINING"};
    static constexpr Key<NoData> UPDATE_SMELT{"UPDATE_SMELT"};
    static constexpr Key<NoData> EQUIP_SMELT{"EQUIP_SMELT"};
    static constexpr Key<NoData> UPDATE_RESETMS{"UPDATE_RESETMS"};
    static constexpr Key<NoData> VEXAR_RESET{"VEXAR_RESET"};
    static constexpr Key<NoData> UPDATE_VEXARCHARGE{"UPDATE_VEXARCHARGE"};
    // One word away from UPDATE_VEXARCHARGE and equally without data, so a slip between UPDATE and
    // UPGRADE compiles and reaches the wrong listeners.
    static constexpr Key<NoData> UPGRADE_VEXARCHARGE{"UPGRADE_VEXARCHARGE"};

    // Daily battles and tower
    // The kind, 1 or 2.
    static constexpr Key<std::int32_t> SHOW_DAILYBATTLEINFO{"SHOW_DAILYBATTLEINFO"};
    static constexpr Key<std::int32_t> SHOW_DAILYBATTLESELECT{"SHOW_DAILYBATTLESELECT"};
    static constexpr Key<NoData> UPDATE_DAILYBATTLE{"UPDATE_DAILYBATTLE"};
    static constexpr Key<NoData> SHOW_FLOORBATTLE{"SHOW_FLOORBATTLE"};
    static constexpr Key<NoData> SHOW_FLOORRANK{"SHOW_FLOORRANK"};
    static constexpr Key<NoData> UPDATE_FLOORDATA{"UPDATE_FLOORDATA"};
    // Not to be confused with UPDATE_RANK_LIST in the arena section: this one carries a number and
    // that one carries nothing, so a mix-up in code fails to compile, but one in a listener's text
    // does not.
    static constexpr Key<std::int32_t> UPDATE_RANKLIST{"UPDATE_RANKLIST"};

    // Arena, rankings and titles
    static constexpr Key<NoData> SHOW_ARENA{"SHOW_ARENA"};
    static constexpr Key<NoData> SHOW_TOPTEN{"SHOW_TOPTEN"};
    static constexpr Key<NoData> SHOW_EXCHANGEAWARD{"SHOW_EXCHANGEAWARD"};
    static constexpr Key<NoData> SHOW_TITLE_UPGRADE{"SHOW_TITLE_UPGRADE"};
    static constexpr Key<NoData> UPDATE_CHALLENGERLIST{"UPDATE_CHALLENGERLIST"};
    static constexpr Key<NoData> UPDATE_CHALLENGEINFO{"UPDATE_CHALLENGEINFO"};
    static constexpr Key<NoData> UPDATE_RANK_LIST{"UPDATE_RANK_LIST"};
    static constexpr Key<NoData> UPDATE_HONORSHOP{"UPDATE_HONORSHOP"};
    static constexpr Key<NoData> UPDATE_TITLE{"UPDATE_TITLE"};
    static constexpr Key<NoData> RANK_CHANGE{"RANK_CHANGE"};

    // Guild
    static constexpr Key<NoData> SHOW_GUILD{"SHOW_GUILD"};
    static constexpr Key<std::string> SHOW_GUILD_ENTRY{"SHOW_GUILD_ENTRY"};
    static constexpr Key<NoData> SHOW_GUILD_HALL{"SHOW_GUILD_HALL"};
    static constexpr Key<NoData> SHOW_GUILD_JUNXU{"SHOW_GUILD_JUNXU"};
    static constexpr Key<NoData> SHOW_GUILDMEMBER{"SHOW_GUILDMEMBER"};
    static constexpr Key<NoData> SHOW_GUILDAPPLICANT{"SHOW_GUILDAPPLICANT"};
    static constexpr Key<NoData> SHOW_GUILDMANAGE{"SHOW_GUILDMANAGE"};
    // The officer the leadership goes to.
    static constexpr Key<std::shared_ptr<GuildMemberVO>> SHOW_GUILDTRANSFER{"SHOW_GUILDTRANSFER"};
    static constexpr Key<NoData> SHOW_GUILDDISMISS{"SHOW_GUILDDISMISS"};
    static constexpr Key<NoData> SHOW_GUILDAD{"SHOW_GUILDAD"};
    static constexpr Key<NoData> SHOW_GUILDPWD{"SHOW_GUILDPWD"};
    static constexpr Key<NoData> SHOW_GUILDEVENT{"SHOW_GUILDEVENT"};
    // The pane to show ("0", the shop).
    static constexpr Key<std::string> SHOW_GUILDSHOP{"SHOW_GUILDSHOP"};
    static constexpr Key<NoData> CLOSE_GUILD{"CLOSE_GUILD"};
    static constexpr Key<NoData> REMOVE_GUILDTRANSFER{"REMOVE_GUILDTRANSFER"};
    // Its opening counterpart is SHOW_GUILD_ENTRY, with one more underscore, so the text of one
    // cannot be made from the other by exchanging the first word.
    static constexpr Key<NoData> REMOVE_GUILDENTRY{"REMOVE_GUILDENTRY"};
    static constexpr Key<NoData> REMOVE_GUILDPWD{"REMOVE_GUILDPWD"};
    static constexpr Key<NoData> UPDATE_GUILDLIST{"UPDATE_GUILDLIST"};
    // 1 when the member list changed, 0 when the applicant list did.
    static constexpr Key<std::int32_t> UPDATE_GUILDMEMBER{"UPDATE_GUILDMEMBER"};
    static constexpr Key<NoData> UPDATE_GUILDINFO{"UPDATE_GUILDINFO"};
    static constexpr Key<NoData> UPDATE_GUILDEVENT{"UPDATE_GUILDEVENT"};
    static constexpr Key<NoData> UPDATE_GUILD_SIGN{"UPDATE_GUILD_SIGN"};
    static constexpr Key<NoData> UPDATE_GUILD_SHOP{"UPDATE_GUILD_SHOP"};
    static constexpr Key<NoData> UPDATE_HAS_GUILD{"UPDATE_HAS_GUILD"};

    // Guild war
    static constexpr Key<NoData> SHOW_GUILDSHIP{"SHOW_GUILDSHIP"};
    static constexpr Key<NoData> SHOW_GUILDWAR{"SHOW_GUILDWAR"};
    static constexpr Key<NoData> SHOW_GUILDWARFIGHT{"SHOW_GUILDWARFIGHT"};
    static constexpr Key<NoData> SHOW_GUILDWARRULE{"SHOW_GUILDWARRULE"};
    static constexpr Key<NoData> SHOW_GUILDWARRANK{"SHOW_GUILDWARRANK"};
    static constexpr Key<NoData> SHOW_GUILDWARFORMAT{"SHOW_GUILDWARFORMAT"};
    // The slot parameter travels by value, so the raiser need not keep an object alive for the
    // listeners.
    static constexpr Key<PioneerSlotParam> SHOW_GUILDMEMBERSELECT{"SHOW_GUILDMEMBERSELECT"};
    static constexpr Key<NoData> SHOW_GUILDFORWARD{"SHOW_GUILDFORWARD"};
    // The tab to open on.
    static constexpr Key<std::int32_t> SHOW_GUILDWARAWARD{"SHOW_GUILDWARAWARD"};
    static constexpr Key<NoData> UPDATE_GUILDWARAWARD{"UPDATE_GUILDWARAWARD"};
    static constexpr Key<NoData> GUILD_WAR_START{"GUILD_WAR_START"};
    static constexpr Key<NoData> GUILD_WAR_INFO{"GUILD_WAR_INFO"};
    static constexpr Key<NoData> GUILD_WAR_SIGNUP{"GUILD_WAR_SIGNUP"};
    static constexpr Key<NoData> GUILD_WAR_UPDATE_MEMBER{"GUILD_WAR_UPDATE_MEMBER"};
    static constexpr Key<NoData> GUILD_WAR_UPDATE_PIONEERS{"GUILD_WAR_UPDATE_PIONEERS"};
    static constexpr Key<NoData> GUILD_WAR_UPDATE_INSPIRE{"GUILD_WAR_UPDATE_INSPIRE"};
    static constexpr Key<std::shared_ptr<GuildWarTileVO>> GUILD_WAR_UPDATE_TILE{"GUILD_WAR_UPDATE_TILE"};
    static constexpr Key<std::shared_ptr<GuildWarAttackVO>> GUILD_WAR_ATTACK{"GUILD_WAR_ATTACK"};
    static constexpr Key<std::shared_ptr<GuildWarEventVO>> GUILD_WAR_EVENT{"GUILD_WAR_EVENT"};
    // The vector is shared but const, so listeners read one common list and cannot alter it for
    // each other. The pointer itself can still be null, which is a different case from an empty
    // list.
    static constexpr Key<std::shared_ptr<const std::vector<WarVexarHPVO>>> GUILD_WAR_VEXAR_HP{"GUILD_WAR_VEXAR_HP"};
    static constexpr Key<NoData> GUILD_WAR_USER_DEAD{"GUILD_WAR_USER_DEAD"};
    static constexpr Key<std::string> GUILD_WAR_USER_LOG{"GUILD_WAR_USER_LOG"};
    // Carries a string just as GUILD_WAR_USER_LOG does, so a line raised on the wrong one of the
    // two compiles and ends up with the other's listeners.
    static constexpr Key<std::string> GUILD_WAR_LOG{"GUILD_WAR_LOG"};
    // The bracket just stored, slot 1 first.
    static constexpr Key<std::shared_ptr<std::vector<std::shared_ptr<GuildWarRecVO>>>> GUILD_WAR_UPDATE_WARREC{
        "GUILD_WAR_UPDATE_WARREC"};
    static constexpr Key<NoData> GUILD_WAR_RANK{"GUILD_WAR_RANK"};
    // Carries a bool, whereas WAR_END of the world boss carries nothing; the GUILD_ prefix is what
    // keeps the two wars apart.
    static constexpr Key<bool> GUILD_WAR_END{"GUILD_WAR_END"};
    static constexpr Key<NoData> GUILD_WAR_UPDATE_RANK{"GUILD_WAR_UPDATE_RANK"};
    static constexpr Key<NoData> GUILD_WAR_SHOW_MATCHPANEL{"GUILD_WAR_SHOW_MATCHPANEL"};
    // Written MATCH_PANEL here but MATCHPANEL in GUILD_WAR_SHOW_MATCHPANEL; each text must be used
    // exactly as it stands.
    static constexpr Key<NoData> GUILD_WAR_CLOSE_MATCH_PANEL{"GUILD_WAR_CLOSE_MATCH_PANEL"};
    static constexpr Key<NoData> GUILD_WAR_AWARD{"GUILD_WAR_AWARD"};

    // World boss
    static constexpr Key<NoData> SHOW_BOSS{"SHOW_BOSS"};
    static constexpr Key<NoData> SHOW_BOSSRANK{"SHOW_BOSSRANK"};
    static constexpr Key<NoData> SHOW_BOSSWAR_PANEL{"SHOW_BOSSWAR_PANEL"};
    static constexpr Key<NoData> WAR_START{"WAR_START"};
    static constexpr Key<NoData> UPDATE_BEGIN_TIME{"UPDATE_BEGIN_TIME"};
    // The damage of the player's accepted attack.
    static constexpr Key<std::int32_t> CHALLENGE{"CHALLENGE"};
    // The damage of a hit the server broadcasts.
    static constexpr Key<std::int32_t> BE_ATTACK{"BE_ATTACK"};
    static constexpr Key<NoData> BUY_CD{"BUY_CD"};
    static constexpr Key<NoData> UPDATE_EFFECT{"UPDATE_EFFECT"};
    // Belongs to the world boss; the campaign's key is UPDATE_BATTLE. Both are without data, so
    // using the wrong one still compiles.
    static constexpr Key<NoData> UPDATE_BATTLE_INFO{"UPDATE_BATTLE_INFO"};
    static constexpr Key<NoData> UPDATE_AWARD_STATE{"UPDATE_AWARD_STATE"};
    static constexpr Key<NoData> WAR_END{"WAR_END"};
    static constexpr Key<NoData> WAR_END_CLOSE_WIN{"WAR_END_CLOSE_WIN"};
    // The text says WORD, and listeners have to use that same spelling to be called.
    static constexpr Key<NoData> UPDATE_WORD_BOSS_INFO{"UPDATE_WORD_BOSS_INFO"};

    // Mines
    static constexpr Key<NoData> SHOW_MINE{"SHOW_MINE"};
    static constexpr Key<MineInfoParam> SHOW_MINEINFO{"SHOW_MINEINFO"};
    static constexpr Key<NoData> SHOW_MINEBATTLEINFO{"SHOW_MINEBATTLEINFO"};
    static constexpr Key<NoData> SHOW_MINERULE{"SHOW_MINERULE"};
    static constexpr Key<NoData> UPDATE_MINEINFO{"UPDATE_MINEINFO"};
    static constexpr Key<std::int32_t> MINE_BEATBACK{"MINE_BEATBACK"};

    // Eggs and lottery
    static constexpr Key<std::string> SHOW_EGG{"SHOW_EGG"};
    // Data: whether the SS egg is free now.
    static constexpr Key<bool> SHOW_EGGSELECT{"SHOW_EGGSELECT"};
    static constexpr Key<EggResultParam> SHOW_EGGRESULT{"SHOW_EGGRESULT"};
    // Data: the SS eggs to open after the animation, 1 or 10.
    static constexpr Key<std::int32_t> PLAY_EGGANIM{"PLAY_EGGANIM"};
    static constexpr Key<NoData> UPDATE_EGGREWARD{"UPDATE_EGGREWARD"};
    static constexpr Key<NoData> SHOW_LOTTERY{"SHOW_LOTTERY"};
    // Has an underscore before INFO, unlike SHOW_LOTTERYDRAW and the two record keys that follow
    // it, so copying the pattern of a neighbour gives a text that matches no event.
    static constexpr Key<NoData> SHOW_LOTTERY_INFO{"SHOW_LOTTERY_INFO"};
    static constexpr Key<NoData> SHOW_LOTTERYDRAW{"SHOW_LOTTERYDRAW"};
    static constexpr Key<NoData> SHOW_LOTTERYLASTRECORD{"SHOW_LOTTERYLASTRECORD"};
    static constexpr Key<NoData> SHOW_LOTTERYTODAYRECORD{"SHOW_LOTTERYTODAYRECORD"};
    static constexpr Key<NoData> UPDATE_LOTTERY{"UPDATE_LOTTERY"};
    static constexpr Key<NoData> UPDATE_LOTTERY_TODAYREC{"UPDATE_LOTTERY_TODAYREC"};
    static constexpr Key<NoData> UPDATE_LOTTERY_TODAYBINGO{"UPDATE_LOTTERY_TODAYBINGO"};

    // Shop and bag
    static constexpr Key<NoData> SHOW_MARKET{"SHOW_MARKET"};
    static constexpr Key<NoData> SHOW_STOREHOUSE{"SHOW_STOREHOUSE"};
    static constexpr Key<ViewItemParam> SHOW_VIEWITEM{"SHOW_VIEWITEM"};
    // The only key in this section with a shared pointer, so it alone has a null case; the view,
    // sell and open keys carry their parameters by value.
    static constexpr Key<std::shared_ptr<ShopVO>> SHOW_BUYITEM{"SHOW_BUYITEM"};
    static constexpr Key<SellItemParam> SHOW_SELLITEM{"SHOW_SELLITEM"};
    static constexpr Key<OpenItemParam> SHOW_OPENITEM{"SHOW_OPENITEM"};
    static constexpr Key<NoData> UPDATE_MARKET{"UPDATE_MARKET"};
    static constexpr Key<NoData> UPDATE_PACK{"UPDATE_PACK"};
    static constexpr Key<NoData> UPDATE_SHOPINFO{"UPDATE_SHOPINFO"};

    // VIP and top-up
    static constexpr Key<NoData> SHOW_VIP{"SHOW_VIP"};
    static constexpr Key<NoData> SHOW_TOPUP{"SHOW_TOPUP"};
    static constexpr Key<NoData> UPDATE_VIP{"UPDATE_VIP"};
    // About top-ups, not about the charge slots of a mech, which have UPDATE_VEXARCHARGE; neither
    // carries data, so the compiler cannot tell them apart.
    static constexpr Key<NoData> UPDATE_CHARGE{"UPDATE_CHARGE"};
    static constexpr Key<bool> HIDE_PAY{"HIDE_PAY"};

    // Tasks and activities
    static constexpr Key<NoData> SHOW_TASK{"SHOW_TASK"};
    static constexpr Key<std::shared_ptr<TaskVO>> UPDATE_TASK{"UPDATE_TASK"};
    static constexpr Key<NoData> TASK_NEW{"TASK_NEW"};
    static constexpr Key<NoData> TASK_FINISH{"TASK_FINISH"};
    static constexpr Key<ShowActivityParam> SHOW_ACTIVITY{"SHOW_ACTIVITY"};
    static constexpr Key<NoData> SHOW_NEWSERVACT{"SHOW_NEWSERVACT"};
    static constexpr Key<NoData> UPDATE_NEWSERVACT{"UPDATE_NEWSERVACT"};
    // Differs from UPDATE_NEWSERVACT only in its last letters and has no data either, so check the
    // ending when raising or listening.
    static constexpr Key<NoData> UPDATE_NEWSERVER{"UPDATE_NEWSERVER"};
    static constexpr Key<NoData> SHOW_YEARFITE{"SHOW_YEARFITE"};
    static constexpr Key<NoData> SHOW_EXCHANGECODE{"SHOW_EXCHANGECODE"};
    static constexpr Key<NoData> SIGN_UP{"SIGN_UP"};
    static constexpr Key<NoData> SIGN_UP_VIP{"SIGN_UP_VIP"};
    static constexpr Key<std::int32_t> RETURN_GIFT{"RETURN_GIFT"};
    // Carries nothing, so a listener has to refresh every gift it shows, while RETURN_GIFT above
    // brings a number.
    static constexpr Key<NoData> UPDATE_ALL_GIFT{"UPDATE_ALL_GIFT"};
    // The gold a casino bet won.
    static constexpr Key<std::int32_t> BET_CASINO{"BET_CASINO"};

    // Every name above, in the order of this header.
    static const std::array<const char*, 262>& all();
};

} // namespace vexar
