// The message ids of the protocol with the login and game servers. Each constant is typed by
// the class of its body (services/MessageId.h) and named by its id as decimal text, which is also
// the name of the event that carries the message: answer commands are bound to an incoming id
// and get its decoded message, the socket service sends an outgoing id with a message of its
// class, and a request event is raised under its id with the request's data. entries() lists
// every id, for the checks and tools that need them all.
#pragma once

#include "common/ChangeEquipReqVO.h"
#include "common/ClimbFloorReqVO.h"
#include "services/MessageId.h"

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

namespace protocol {
class Channel2U_ActiveBattle;
class Channel2U_ActiveHelpTroopPos;
class Channel2U_ActiveSlotPos;
class Channel2U_ActiveTrainIndex;
class Channel2U_ActivetyRankInfo;
class Channel2U_ActivityInfo;
class Channel2U_AddComponent;
class Channel2U_AddEvent;
class Channel2U_AddGuildEvent;
class Channel2U_AddOrganInItem;
class Channel2U_AddOrganism;
class Channel2U_AddPKCount;
class Channel2U_AddPilot;
class Channel2U_AdvancedOrganism;
class Channel2U_AllBattle;
class Channel2U_AllBingoUser;
class Channel2U_AllChallenger;
class Channel2U_AllComponent;
class Channel2U_AllEvent;
class Channel2U_AllGiftID;
class Channel2U_AllGuildMember;
class Channel2U_AllGuildlist;
class Channel2U_AllOrganism;
class Channel2U_AllPilot;
class Channel2U_AllTask;
class Channel2U_AllVexar;
class Channel2U_AllWarEvent;
class Channel2U_ApplyJoinGuild;
class Channel2U_AttackBossWar;
class Channel2U_AttackGuildWarTile;
class Channel2U_AttackMineOwner;
class Channel2U_AutoBattleAward;
class Channel2U_AutoFightBattle;
class Channel2U_AutoFightGuildWar;
class Channel2U_AutoFloorAward;
class Channel2U_AutoStrongComponent;
class Channel2U_AwardActivetyRank;
class Channel2U_AwardBingoEgg;
class Channel2U_AwardBossWar;
class Channel2U_AwardGuildWar;
class Channel2U_AwardHello;
class Channel2U_AwardMine;
class Channel2U_AwardPKRank;
class Channel2U_AwardTitle;
class Channel2U_BattleAward;
class Channel2U_BetCasino;
class Channel2U_BossBattleInfo;
class Channel2U_BossBeAttack;
class Channel2U_BossDownAward;
class Channel2U_BossInfo;
class Channel2U_BossWarEnd;
class Channel2U_BuildAwardCount;
class Channel2U_BuyAttactCount;
class Channel2U_BuyCD;
class Channel2U_BuyEnergy;
class Channel2U_BuyFloorTryCount;
class Channel2U_BuyHonorShopItem;
class Channel2U_BuyItem;
class Channel2U_CDKey;
class Channel2U_CancleGuild;
class Channel2U_Challenge;
class Channel2U_ChallengeAward;
class Channel2U_ChangeComponent;
class Channel2U_ChangeTalent;
class Channel2U_Chat;
class Channel2U_ClearPKCDTime;
class Channel2U_ClimbFloor;
class Channel2U_ClimbFloorData;
class Channel2U_ComposeComponent;
class Channel2U_ComposeVexar;
class Channel2U_CreateGuild;
class Channel2U_CrispToVexar;
class Channel2U_DailyBattleData;
class Channel2U_DevoteGuild;
class Channel2U_EnterBattle;
class Channel2U_EnterBossWar;
class Channel2U_EnterGuild;
class Channel2U_EnterGuildWar;
class Channel2U_FightPlayer;
class Channel2U_FinishRefrash;
class Channel2U_FinishTrain;
class Channel2U_FirePilot;
class Channel2U_GetGift;
class Channel2U_GuildChatRec;
class Channel2U_GuildDismiss;
class Channel2U_GuildEvent;
class Channel2U_GuildManageMember;
class Channel2U_GuildSignUp;
class Channel2U_GuildWarEnd;
class Channel2U_GuildWarLog;
class Channel2U_GuildWarRank;
class Channel2U_GuildWarRec;
class Channel2U_GuildWarRoomInfo;
class Channel2U_GuildWarTileInfo;
class Channel2U_GuildWarUserLog;
class Channel2U_GuildWarVS;
class Channel2U_HelloInfo;
class Channel2U_HonorShopInfo;
class Channel2U_IOSPay;
class Channel2U_InspireBossWar;
class Channel2U_InspireGuildWar;
class Channel2U_JoinRank;
class Channel2U_LearnTalent;
class Channel2U_LevelUpSlot;
class Channel2U_Login;
class Channel2U_ManageGuildMember;
class Channel2U_MineAttrChg;
class Channel2U_MineOwnerChg;
class Channel2U_MineOwnerInfo;
class Channel2U_NewTasks;
class Channel2U_OpenHello;
class Channel2U_OpenItem;
class Channel2U_OpenItemEx;
class Channel2U_OpenUserEgg;
class Channel2U_OpenVipItem;
class Channel2U_OrganSuck;
class Channel2U_OrganismBook;
class Channel2U_PKEnemy;
class Channel2U_PKRankInfo;
class Channel2U_PKRankTen;
class Channel2U_Packet;
class Channel2U_PacketItemInfo;
class Channel2U_PayOrder;
class Channel2U_PayedItem;
class Channel2U_Pioneers;
class Channel2U_RankInfo;
class Channel2U_RecordTalent;
class Channel2U_RecruitIndexInfo;
class Channel2U_RecruitPilot;
class Channel2U_RefrashPKRank;
class Channel2U_RefrashPilot;
class Channel2U_ResetClimbFloor;
class Channel2U_ResetHeroBattle;
class Channel2U_ResetOrgan;
class Channel2U_SellComponent;
class Channel2U_SellItem;
class Channel2U_SellOrganism;
class Channel2U_ServerTime;
class Channel2U_SetHelpTroopVexar;
class Channel2U_SetNameAndHead;
class Channel2U_SetPioneers;
class Channel2U_SignInWarMember;
class Channel2U_SignUpGuildWar;
class Channel2U_SignupAward;
class Channel2U_SplitVexar;
class Channel2U_StopAutoFloor;
class Channel2U_StrongComponent;
class Channel2U_TakeBuildAward;
class Channel2U_TaskAward;
class Channel2U_TaskInfo;
class Channel2U_TodayBingoHello;
class Channel2U_TrainIndexInfo;
class Channel2U_TrainVexar;
class Channel2U_TransformSlot;
class Channel2U_TroopVexar;
class Channel2U_UpGradeGuildBuild;
class Channel2U_UpGradeTalent;
class Channel2U_UpGradeTech;
class Channel2U_UpTitle;
class Channel2U_UpdataGuildMember;
class Channel2U_UpdateGuildBuild;
class Channel2U_UpdateGuildInfo;
class Channel2U_UserCoin;
class Channel2U_UserData;
class Channel2U_UserEggInfo;
class Channel2U_UserEnergy;
class Channel2U_UserGuildMember;
class Channel2U_UserMineInfo;
class Channel2U_UserNextActionTime;
class Channel2U_VSGuildInfo;
class Channel2U_VexarHp;
class Channel2U_VipLevel;
class Channel2U_WarEvent;
class Channel2U_WashPilotAttr;
class LS2U_Login;
class LS2U_Register;
class LS2U_Roles;
class U2Channel_ActiveHelpTroopPos;
class U2Channel_ActiveSlotPos;
class U2Channel_ActiveTrainIndex;
class U2Channel_AdvancedOrganism;
class U2Channel_ApplyJoinGuild;
class U2Channel_AttackGuildWarTile;
class U2Channel_AttackMineOwner;
class U2Channel_AutoFightBattle;
class U2Channel_AutoFightGuildWar;
class U2Channel_AwardGuildWar;
class U2Channel_AwardMine;
class U2Channel_BuyAttactCount;
class U2Channel_BuyHonorShopItem;
class U2Channel_BuyItem;
class U2Channel_CDKey;
class U2Channel_CancleGuild;
class U2Channel_Challenge;
class U2Channel_ChangeComponent;
class U2Channel_ChangeTalent;
class U2Channel_Chat;
class U2Channel_ClimbFloor;
class U2Channel_ComposeComponent;
class U2Channel_ComposeVexar;
class U2Channel_CreateGuild;
class U2Channel_CrispToVexar;
class U2Channel_DevoteGuild;
class U2Channel_EnterBattle;
class U2Channel_FinishRefrash;
class U2Channel_FinishTrain;
class U2Channel_FirePilot;
class U2Channel_FrashTask;
class U2Channel_GetGift;
class U2Channel_GuildEvent;
class U2Channel_GuildMemberlist;
class U2Channel_Guildlist;
class U2Channel_IOSPay;
class U2Channel_InspireBossWar;
class U2Channel_InspireGuildWar;
class U2Channel_LearnTalent;
class U2Channel_LevelUpSlot;
class U2Channel_LoginInfo;
class U2Channel_ManageGuildMember;
class U2Channel_MineOwnerInfo;
class U2Channel_OpenItem;
class U2Channel_OpenItemEx;
class U2Channel_OpenUserEgg;
class U2Channel_OpenVipItem;
class U2Channel_OrganSuck;
class U2Channel_RankInfo;
class U2Channel_RecordTalent;
class U2Channel_RecruitPilot;
class U2Channel_RefrashPilot;
class U2Channel_ResetHeroBattle;
class U2Channel_ResetOrgan;
class U2Channel_SellComponent;
class U2Channel_SellItem;
class U2Channel_SellOrganism;
class U2Channel_SetHelpTroopVexar;
class U2Channel_SetNameAndHead;
class U2Channel_SetPioneers;
class U2Channel_Signup;
class U2Channel_SplitVexar;
class U2Channel_StrongComponent;
class U2Channel_TakeBuildAward;
class U2Channel_TaskAward;
class U2Channel_TrainVexar;
class U2Channel_TransformSlot;
class U2Channel_TroopVexar;
class U2Channel_UpGradeGuildBuild;
class U2Channel_UpGradeTalent;
class U2Channel_UpTitle;
class U2Channel_WashPilotAttr;
class U2LS_Login;
class U2LS_PhoneLogin;
class U2LS_RoleLogin;
} // namespace protocol

namespace vexar {

class ChatSendVO;
class AbsorbRequestVO;
class AdvanceRequestVO;
struct AllTalentData;
struct TalentOperParam;
struct WashOperVO;
class AutoFightBattleVO;
struct ComposeVexarParam;
struct ExchangeItemParam;
struct MineInfoParam;
struct ManageGuildParam;
struct OpenEggParam;
struct OpenItemExParam;
class ItemVO;
struct FinishRefrashParam;
struct HelpTroopVexarParam;
struct TroopVexarParam;
struct ItemCountParam;
struct ChargeLevelUpVO;
struct ChargeSlotVO;
struct TrainingFinishVO;
struct TrainingStartVO;
struct TrainingUnlockVO;
class NameAndHeadVO;
class RoleVO;
struct StoreReceipt;

class EnumProto {
public:
    EnumProto() = delete;

    struct Entry {
        const char* name;
        const char* value;
    };

    // All ids in numeric order.
    static std::span<const Entry> entries();

    static constexpr RequestId<protocol::U2LS_Login> U2LS_NMID_Login{"4097", Server::Login};
    static constexpr RequestId<protocol::U2LS_PhoneLogin> U2LS_NMID_SnsLogin{"4098", Server::Login};
    static constexpr MessageId<protocol::LS2U_Login> LS2U_NMID_Login{"4100"};
    static constexpr RequestId<protocol::U2Channel_LoginInfo> U2CHANEL_NMID_Login_REQ{"4102", Server::Game};
    static constexpr MessageId<protocol::Channel2U_Login> CHANEL2U_NMID_Login_ACK{"4103"};
    static constexpr RequestId<NoBody> U2CHANEL_NMID_Ping{"4104", Server::Game};
    static constexpr MessageId<NoBody> CHANEL2U_NMID_UserInfo{"4105"};
    static constexpr MessageId<NoBody> CHANEL2U_NMID_Builds{"4106"};
    static constexpr MessageId<protocol::Channel2U_AllPilot> CHANEL2U_NMID_Pilot{"4107"};
    static constexpr MessageId<protocol::Channel2U_AllOrganism> CHANEL2U_NMID_Organism{"4108"};
    static constexpr MessageId<protocol::Channel2U_AllVexar> CHANEL2U_NMID_Vexar{"4109"};
    static constexpr MessageId<protocol::Channel2U_AllBattle> CHANEL2U_NMID_AllBattle{"4110"};
    static constexpr RequestId<protocol::U2Channel_EnterBattle, std::int32_t> U2CHANEL_NMID_EnterBattle{
        "4112", Server::Game};
    static constexpr MessageId<protocol::Channel2U_EnterBattle> CHANEL2U_NMID_EnterBattle{"4113"};
    static constexpr MessageId<NoBody> CHANEL2U_NMID_FightFrames{"4114"};
    static constexpr RequestId<NoBody> U2CHANEL_NMID_ShowFightOver{"4115", Server::Game};
    static constexpr MessageId<protocol::Channel2U_BattleAward> CHANEL2U_NMID_BattleAward{"4116"};
    static constexpr MessageId<NoBody> CHANEL2U_NMID_SNS_Friend{"4119"};
    static constexpr RequestId<NoBody> U2CHANEL_NMID_TakeSnsAward{"4120", Server::Game};
    static constexpr RequestId<NoBody> U2CHANEL_NMID_FightPlayer{"4121", Server::Game};
    static constexpr MessageId<protocol::Channel2U_FightPlayer> CHANEL2U_NMID_FightPlayer{"4122"};
    static constexpr MessageId<NoBody> CHANEL2U_NMID_TakeSnsAward{"4123"};
    static constexpr RequestId<protocol::U2Channel_ComposeVexar, ComposeVexarParam> U2CHANEL_NMID_ComposeVexar{"4124",
                                                                                            Server::Game};
    static constexpr MessageId<protocol::Channel2U_ComposeVexar> CHANEL2U_NMID_ComposeVexar{"4125"};
    static constexpr RequestId<protocol::U2Channel_SplitVexar, std::uint32_t> U2CHANEL_NMID_SplitVexar{"4126",
                                                                                          Server::Game};
    static constexpr MessageId<protocol::Channel2U_SplitVexar> CHANEL2U_NMID_SplitVexar{"4127"};
    static constexpr RequestId<NoBody> U2CHANEL_NMID_OpenEgg{"4128", Server::Game};
    static constexpr MessageId<NoBody> CHANEL2U_NMID_OpenEgg{"4129"};
    static constexpr RequestId<NoBody> U2CHANEL_NMID_JoinRank{"4130", Server::Game};
    static constexpr MessageId<protocol::Channel2U_JoinRank> CHANEL2U_NMID_JoinRank{"4131"};
    static constexpr RequestId<protocol::U2Channel_Challenge, std::uint32_t> U2CHANEL_NMID_Challenge{"4132", Server::Game};
    static constexpr MessageId<protocol::Channel2U_Challenge> CHANEL2U_NMID_Challenge{"4133"};
    static constexpr RequestId<protocol::U2Channel_StrongComponent, std::uint32_t> U2CHANEL_NMID_Strong{"4134",
                                                                                         Server::Game};
    static constexpr MessageId<protocol::Channel2U_StrongComponent> CHANEL2U_NMID_Strong{"4135"};
    static constexpr RequestId<NoBody> U2CHANEL_NMID_Slot{"4136", Server::Game};
    static constexpr MessageId<NoBody> CHANEL2U_NMID_Slot{"4137"};
    static constexpr RequestId<NoBody> U2CHANEL_NMID_OrganEvolution{"4138", Server::Game};
    static constexpr MessageId<NoBody> CHANEL2U_NMID_OrganEvolution{"4139"};
    static constexpr RequestId<protocol::U2Channel_OrganSuck, AbsorbRequestVO> U2CHANEL_NMID_OrganSuck{"4140", Server::Game};
    static constexpr MessageId<protocol::Channel2U_OrganSuck> CHANEL2U_NMID_OrganSuck{"4141"};
    static constexpr RequestId<NoBody> U2CHANEL_NMID_OrganInherit{"4142", Server::Game};
    static constexpr MessageId<NoBody> CHANEL2U_NMID_OrganInherit{"4143"};
    static constexpr RequestId<NoBody> U2CHANEL_NMID_ComposeSlot{"4144", Server::Game};
    static constexpr MessageId<NoBody> CHANEL2U_NMID_ComposeSlot{"4145"};
    static constexpr MessageId<NoBody> CHANEL2U_NMID_AllSkill{"4146"};
    static constexpr RequestId<NoBody> U2CHANEL_NMID_UpGradeSkill{"4147", Server::Game};
    static constexpr MessageId<NoBody> CHANEL2U_NMID_UpGradeSkill{"4148"};
    static constexpr RequestId<protocol::U2Channel_ActiveTrainIndex, TrainingUnlockVO> U2CHANEL_NMID_ActiveTrainIndex{
        "4149", Server::Game};
    static constexpr MessageId<protocol::Channel2U_ActiveTrainIndex> CHANEL2U_NMID_ActiveTrainIndex{"4150"};
    static constexpr RequestId<protocol::U2Channel_TrainVexar, TrainingStartVO> U2CHANEL_NMID_TrainVexar{"4151", Server::Game};
    static constexpr MessageId<protocol::Channel2U_TrainVexar> CHANEL2U_NMID_TrainVexar{"4152"};
    static constexpr MessageId<protocol::Channel2U_Packet> CHANEL2U_NMID_Packet{"4153"};
    static constexpr RequestId<NoBody> U2CHANEL_NMID_TakeVexarInTroop{"4154", Server::Game};
    static constexpr MessageId<NoBody> CHANEL2U_NMID_TakeVexarInTroop{"4155"};
    static constexpr RequestId<NoBody> U2CHANEL_NMID_ActiveSlotIndex{"4156", Server::Game};
    static constexpr MessageId<NoBody> CHANEL2U_NMID_ActiveSlotIndex{"4157"};
    static constexpr RequestId<protocol::U2Channel_WashPilotAttr, WashOperVO> U2CHANEL_NMID_WashPilotAttr{
        "4158", Server::Game};
    static constexpr MessageId<protocol::Channel2U_WashPilotAttr> CHANEL2U_NMID_WashPilotAttr{"4159"};
    static constexpr RequestId<protocol::U2Channel_UpGradeTalent, TalentOperParam>
        U2CHANEL_NMID_UpGradeTalent{"4160", Server::Game};
    static constexpr MessageId<protocol::Channel2U_UpGradeTalent> CHANEL2U_NMID_UpGradeTalent{"4161"};
    static constexpr RequestId<protocol::U2Channel_RecordTalent, TalentOperParam> U2CHANEL_NMID_RecordTalent{
        "4162", Server::Game};
    static constexpr MessageId<protocol::Channel2U_RecordTalent> CHANEL2U_NMID_RecordTalent{"4163"};
    static constexpr RequestId<NoBody> U2CHANEL_NMID_PilotFireLockSet{"4164", Server::Game};
    static constexpr MessageId<NoBody> CHANEL2U_NMID_PilotFireLockSet{"4165"};
    static constexpr RequestId<protocol::U2Channel_FirePilot, std::int32_t> U2CHANEL_NMID_FirePilot{"4166",
                                                                                          Server::Game};
    static constexpr MessageId<protocol::Channel2U_FirePilot> CHANEL2U_NMID_FirePilot{"4167"};
    static constexpr RequestId<protocol::U2Channel_SellOrganism, std::uint32_t> U2CHANEL_NMID_SellOrganism{"4168",
                                                                                            Server::Game};
    static constexpr MessageId<protocol::Channel2U_SellOrganism> CHANEL2U_NMID_SellOrganism{"4169"};
    static constexpr RequestId<NoBody> U2CHANEL_NMID_BuyOrganism{"4170", Server::Game};
    static constexpr MessageId<NoBody> CHANEL2U_NMID_BuyOrganism{"4171"};
    static constexpr MessageId<protocol::Channel2U_TrainIndexInfo> CHANEL2U_NMID_AllTrainIndexInfo{"4172"};
    static constexpr MessageId<protocol::Channel2U_OrganismBook> CHANEL2U_NMID_OrganismBook{"4173"};
    static constexpr RequestId<NoBody> U2CHANEL_NMID_ExtraPacket{"4174", Server::Game};
    static constexpr MessageId<NoBody> CHANEL2U_NMID_ExtraPacket{"4175"};
    static constexpr MessageId<protocol::Channel2U_PacketItemInfo> CHANEL2U_NMID_PacketItemInfo{"4176"};
    static constexpr RequestId<protocol::U2Channel_FinishTrain, TrainingFinishVO> U2CHANEL_NMID_FinishTrain{"4177",
                                                                                          Server::Game};
    static constexpr MessageId<protocol::Channel2U_FinishTrain> CHANEL2U_NMID_FinishTrain{"4178"};
    static constexpr RequestId<NoBody> U2CHANEL_NMID_AwardPKRank{"4179", Server::Game};
    static constexpr MessageId<protocol::Channel2U_AwardPKRank> CHANEL2U_NMID_AwardPKRank{"4180"};
    static constexpr RequestId<NoBody> U2CHANEL_NMID_TrainAward{"4181", Server::Game};
    static constexpr MessageId<NoBody> CHANEL2U_NMID_TrainAward{"4182"};
    static constexpr MessageId<protocol::Channel2U_UserCoin> CHANEL2U_NMID_MONEY{"4183"};
    static constexpr RequestId<protocol::U2Channel_AutoFightBattle, AutoFightBattleVO>
        U2CHANEL_NMID_AutoFightBattle{"4186", Server::Game};
    static constexpr MessageId<protocol::Channel2U_AutoFightBattle> CHANEL2U_NMID_AutoFightBattle{"4187"};
    static constexpr MessageId<protocol::Channel2U_AutoBattleAward> CHANEL2U_NMID_AutoBattleAward{"4188"};
    static constexpr RequestId<NoBody> U2CHANEL_NMID_FinishAutoFight{"4189", Server::Game};
    static constexpr MessageId<NoBody> CHANEL2U_NMID_FinishAutoFight{"4190"};
    static constexpr MessageId<protocol::Channel2U_AddOrganism> CHANEL2U_NMID_AddOrganism{"4191"};
    static constexpr MessageId<protocol::Channel2U_RecruitIndexInfo> CHANEL2U_NMID_AllRecruitIndex{"4192"};
    static constexpr RequestId<protocol::U2Channel_RecruitPilot, std::int32_t> U2CHANEL_NMID_RecruitPilot{"4193",
                                                                                            Server::Game};
    static constexpr MessageId<protocol::Channel2U_RecruitPilot> CHANEL2U_NMID_RecruitPilot{"4194"};
    static constexpr RequestId<NoBody> U2CHANEL_NMID_ActiveRecruitIndex{"4195", Server::Game};
    static constexpr MessageId<NoBody> CHANEL2U_NMID_ActiveRecruitIndex{"4196"};
    static constexpr RequestId<protocol::U2Channel_RefrashPilot, std::int32_t> U2CHANEL_NMID_RefrashRecruit{"4197",
                                                                                              Server::Game};
    static constexpr MessageId<protocol::Channel2U_RefrashPilot> CHANEL2U_NMID_RefrashRecruit{"4198"};
    static constexpr RequestId<protocol::U2Channel_FinishRefrash, FinishRefrashParam> U2CHANEL_NMID_FinishRefrash{"4199",
                                                                                              Server::Game};
    static constexpr MessageId<protocol::Channel2U_FinishRefrash> CHANEL2U_NMID_FinishRefrash{"4200"};
    static constexpr MessageId<protocol::Channel2U_AddPilot> CHANEL2U_NMID_AddPilot{"4201"};
    static constexpr RequestId<protocol::U2Channel_SellItem, ItemCountParam> U2CHANEL_NMID_SellItem{"4202", Server::Game};
    static constexpr MessageId<protocol::Channel2U_SellItem> CHANEL2U_NMID_SellItem{"4203"};
    static constexpr RequestId<protocol::U2Channel_ChangeTalent, std::shared_ptr<AllTalentData>>
        U2CHANEL_NMID_ChangeTalent{"4204", Server::Game};
    static constexpr MessageId<protocol::Channel2U_ChangeTalent> CHANEL2U_NMID_ChangeTalent{"4205"};
    static constexpr RequestId<protocol::U2Channel_LearnTalent, std::shared_ptr<AllTalentData>>
        U2CHANEL_NMID_LearnTalent{"4206", Server::Game};
    static constexpr MessageId<protocol::Channel2U_LearnTalent> CHANEL2U_NMID_LearnTalent{"4207"};
    static constexpr MessageId<NoBody> CHANEL2U_NMID_AllEggInfo{"4208"};
    static constexpr MessageId<NoBody> CHANEL2U_NMID_EggInfo{"4209"};
    static constexpr RequestId<NoBody> U2CHANEL_NMID_AllEggInfo{"4210", Server::Game};
    static constexpr MessageId<NoBody> CHANEL2U_NMID_RESETEGG{"4211"};
    static constexpr MessageId<protocol::Channel2U_ActiveBattle> CHANEL2U_NMID_ActiveBattle{"4212"};
    static constexpr MessageId<NoBody> CHANEL2U_NMID_AutoBattleInfo{"4214"};
    static constexpr MessageId<protocol::Channel2U_AllChallenger> CHANEL2U_NMID_AllChallenger{"4215"};
    static constexpr RequestId<NoBody> U2CHANEL_NMID_PKRankInfo{"4216", Server::Game};
    static constexpr MessageId<protocol::Channel2U_PKRankInfo> CHANEL2U_NMID_PKRankInfo{"4217"};
    static constexpr RequestId<protocol::U2Channel_RankInfo, std::int32_t> U2CHANEL_NMID_Rank_Req{"4218", Server::Game};
    static constexpr MessageId<protocol::Channel2U_RankInfo> CHANEL2U_NMID_Rank_Ack{"4219"};
    static constexpr RequestId<protocol::U2Channel_UpTitle, std::int32_t> U2CHANEL_NMID_UpTitle{"4220", Server::Game};
    static constexpr MessageId<protocol::Channel2U_UpTitle> CHANEL2U_NMID_UpTitle{"4221"};
    static constexpr RequestId<NoBody> U2CHANEL_NMID_AwardTitle{"4222", Server::Game};
    static constexpr MessageId<protocol::Channel2U_AwardTitle> CHANEL2U_NMID_AwardTitle{"4223"};
    static constexpr MessageId<protocol::Channel2U_AllTask> CHANEL2U_NMID_AllTask{"4224"};
    static constexpr RequestId<NoBody> U2CHANEL_NMID_RefrashPKRank{"4225", Server::Game};
    static constexpr MessageId<protocol::Channel2U_RefrashPKRank> CHANEL2U_NMID_RefrashPKRank{"4226"};
    static constexpr RequestId<NoBody> U2CHANEL_NMID_AddPKCount{"4227", Server::Game};
    static constexpr MessageId<protocol::Channel2U_AddPKCount> CHANEL2U_NMID_AddPKCount{"4228"};
    static constexpr RequestId<NoBody> U2CHANEL_NMID_ClearPKCDTime{"4229", Server::Game};
    static constexpr MessageId<protocol::Channel2U_ClearPKCDTime> CHANEL2U_NMID_ClearPKCDTime{"4230"};
    static constexpr MessageId<protocol::Channel2U_NewTasks> CHANEL2U_NMID_NewTasks{"4231"};
    static constexpr RequestId<protocol::U2Channel_TaskAward, std::int32_t> U2CHANEL_NMID_GetTaskAward{
        "4232", Server::Game};
    static constexpr MessageId<protocol::Channel2U_TaskAward> CHANEL2U_NMID_TaskAward{"4233"};
    static constexpr RequestId<NoBody> U2CHANEL_NMID_JumpTask{"4234", Server::Game};
    static constexpr MessageId<NoBody> CHANEL2U_NMID_JumpTask{"4235"};
    static constexpr MessageId<protocol::Channel2U_UserEnergy> CHANEL2U_NMID_UserEnergy{"4236"};
    static constexpr MessageId<protocol::Channel2U_TaskInfo> CHANEL2U_NMID_TaskInfo{"4237"};
    static constexpr RequestId<protocol::U2Channel_TakeBuildAward> U2CHANEL_NMID_TakeBuildAward{"4238",
                                                                                                Server::Game};
    static constexpr MessageId<protocol::Channel2U_TakeBuildAward> CHANEL2U_NMID_TakeBuildAward{"4239"};
    static constexpr MessageId<protocol::Channel2U_BuildAwardCount> CHANEL2U_NMID_BuildAwardCount{"4240"};
    static constexpr RequestId<protocol::U2Channel_TroopVexar, TroopVexarParam> U2CHANEL_NMID_TroopVexar{"4241", Server::Game};
    static constexpr MessageId<protocol::Channel2U_TroopVexar> CHANEL2U_NMID_TroopVexar{"4242"};
    static constexpr MessageId<protocol::Channel2U_VipLevel> CHANEL2U_NMID_VipLevel{"4243"};
    static constexpr RequestId<protocol::U2Channel_Signup, std::int32_t> U2CHANEL_NMID_Signup{"4244", Server::Game};
    static constexpr MessageId<protocol::Channel2U_SignupAward> CHANEL2U_NMID_Signup{"4245"};
    static constexpr RequestId<protocol::U2Channel_BuyItem, ItemCountParam> U2CHANEL_NMID_BuyItem{"4246", Server::Game};
    static constexpr MessageId<protocol::Channel2U_BuyItem> CHANEL2U_NMID_BuyItem{"4247"};
    static constexpr RequestId<NoBody> U2CHANEL_NMID_AutoRank{"4248", Server::Game};
    static constexpr MessageId<NoBody> CHANEL2U_NMID_AutoRank{"4249"};
    static constexpr MessageId<protocol::Channel2U_PKEnemy> CHANEL2U_NMID_PKEnemy{"4251"};
    static constexpr MessageId<protocol::Channel2U_AllEvent> CHANEL2U_NMID_AllEventInfo{"4252"};
    static constexpr RequestId<NoBody> U2CHANEL_NMID_ShowOrgan{"4253", Server::Game};
    static constexpr MessageId<NoBody> CHANEL2U_NMID_ShowOrgan{"4254"};
    static constexpr RequestId<NoBody> U2CHANEL_NMID_SnsFriend{"4255", Server::Game};
    static constexpr MessageId<NoBody> CHANEL2U_NMID_AddSnsFriend{"4256"};
    static constexpr RequestId<protocol::U2Channel_FrashTask, std::int32_t> U2CHANEL_NMID_FreshTask{"4257", Server::Game};
    static constexpr MessageId<protocol::Channel2U_ChallengeAward> CHANEL2U_NMID_ChallengeAward{"4258"};
    static constexpr RequestId<protocol::U2Channel_ResetHeroBattle, std::int32_t>
        U2CHANEL_NMID_ResetHeroBattle{"4259", Server::Game};
    static constexpr MessageId<protocol::Channel2U_ResetHeroBattle> CHANEL2U_NMID_ResetHeroBattle{"4260"};
    static constexpr RequestId<NoBody> U2CHANEL_NMID_BuyEnergy{"4261", Server::Game};
    static constexpr MessageId<protocol::Channel2U_BuyEnergy> CHANEL2U_NMID_BuyEnergy{"4262"};
    static constexpr MessageId<protocol::Channel2U_UserData> CHANEL2U_NMID_UserData{"4263"};
    static constexpr MessageId<NoBody> CHANEL2U_NMID_DayUpdate{"4264"};
    static constexpr MessageId<NoBody> CHANEL2U_NMID_SnsInviteCallback{"4265"};
    static constexpr MessageId<protocol::Channel2U_AddEvent> CHANEL2U_NMID_AddEvent{"4266"};
    static constexpr MessageId<protocol::Channel2U_AllGiftID> CHANEL2U_NMID_AllGiftID{"4267"};
    static constexpr RequestId<protocol::U2Channel_GetGift, std::int32_t> U2CHANEL_NMID_GetGiftAward{"4268", Server::Game};
    static constexpr MessageId<protocol::Channel2U_GetGift> CHANEL2U_NMID_GetGiftAward{"4269"};
    static constexpr RequestId<protocol::U2Channel_OpenItem, std::int32_t> U2CHANEL_NMID_OpenItem{"4270", Server::Game};
    static constexpr MessageId<protocol::Channel2U_OpenItem> CHANEL2U_NMID_OpenItem{"4271"};
    static constexpr MessageId<NoBody> CHANEL2U_NMID_EggActivityState{"4272"};
    static constexpr MessageId<protocol::Channel2U_AllBingoUser> CHANEL2U_NMID_AllBingoUser{"4273"};
    static constexpr MessageId<NoBody> CHANEL2U_NMID_EggCount{"4274"};
    static constexpr RequestId<protocol::U2Channel_MineOwnerInfo, std::int32_t> U2CHANEL_NMID_Mine_Req{"4275",
                                                                                         Server::Game};
    static constexpr MessageId<protocol::Channel2U_MineOwnerInfo> CHANEL2U_NMID_Mine_Ack{"4276"};
    static constexpr MessageId<protocol::Channel2U_MineOwnerChg> CHANEL2U_NMID_MineOwnChg{"4277"};
    static constexpr RequestId<protocol::U2Channel_AttackMineOwner, MineInfoParam> U2CHANEL_NMID_AttackMine{
        "4278", Server::Game};
    static constexpr MessageId<protocol::Channel2U_AttackMineOwner> CHANEL2U_NMID_AttackMine{"4279"};
    static constexpr RequestId<NoBody> U2CHANEL_NMID_Inspire{"4280", Server::Game};
    static constexpr MessageId<NoBody> CHANEL2U_NMID_Inspire{"4281"};
    static constexpr MessageId<protocol::Channel2U_UserMineInfo> CHANEL2U_NMID_UserMineInfo{"4282"};
    static constexpr RequestId<protocol::U2Channel_AwardMine, MineInfoParam> U2CHANEL_NMID_AwardMine{"4283",
                                                                                         Server::Game};
    static constexpr MessageId<protocol::Channel2U_AwardMine> CHANEL2U_NMID_AwardMine{"4284"};
    static constexpr RequestId<protocol::U2Channel_BuyAttactCount, std::int32_t> U2CHANEL_NMID_BuyAttackMine{
        "4285", Server::Game};
    static constexpr MessageId<protocol::Channel2U_BuyAttactCount> CHANEL2U_NMID_BuyAttackMine{"4286"};
    static constexpr RequestId<protocol::U2Channel_CreateGuild> U2CHANEL_NMID_CreateGuild{"4288",
                                                                                          Server::Game};
    static constexpr MessageId<protocol::Channel2U_CreateGuild> CHANEL2U_NMID_CreateGuild{"4289"};
    static constexpr RequestId<NoBody> U2CHANEL_NMID_EnterGuild{"4290", Server::Game};
    static constexpr MessageId<protocol::Channel2U_EnterGuild> CHANEL2U_NMID_EnterGuild{"4291"};
    static constexpr RequestId<protocol::U2Channel_Guildlist> U2CHANEL_NMID_GuildList{"4292", Server::Game};
    static constexpr MessageId<protocol::Channel2U_AllGuildlist> CHANEL2U_NMID_GuildList{"4293"};
    // 1 for the members, 0 for the applicants.
    static constexpr RequestId<protocol::U2Channel_GuildMemberlist, std::int32_t> U2CHANEL_NMID_GuildMemberList{
        "4294", Server::Game};
    static constexpr MessageId<protocol::Channel2U_AllGuildMember> CHANEL2U_NMID_GuildMemberList{"4295"};
    static constexpr MessageId<protocol::Channel2U_UserGuildMember> CHANEL2U_NMID_UserGuildMember{"4296"};
    static constexpr RequestId<protocol::U2Channel_ApplyJoinGuild> U2CHANEL_NMID_ApplyJoinGuild{"4297",
                                                                                                Server::Game};
    static constexpr MessageId<protocol::Channel2U_ApplyJoinGuild> CHANEL2U_NMID_ApplyJoinGuild{"4298"};
    static constexpr RequestId<protocol::U2Channel_ManageGuildMember, ManageGuildParam> U2CHANEL_NMID_ManageGuildMember{
        "4299", Server::Game};
    static constexpr MessageId<protocol::Channel2U_ManageGuildMember> CHANEL2U_NMID_ManageGuildMember{"4300"};
    static constexpr RequestId<NoBody> U2CHANEL_NMID_TakeGuildAward{"4301", Server::Game};
    static constexpr MessageId<NoBody> CHANEL2U_NMID_TakeGuildAward{"4302"};
    static constexpr RequestId<protocol::U2Channel_DevoteGuild> U2CHANEL_NMID_DevoteGuild{"4304",
                                                                                          Server::Game};
    static constexpr MessageId<protocol::Channel2U_DevoteGuild> CHANEL2U_NMID_DevoteGuild{"4305"};
    // The guild applied to, or the own guild to leave.
    static constexpr RequestId<protocol::U2Channel_CancleGuild, std::int32_t> U2CHANEL_NMID_CancelGuild{"4306",
                                                                                          Server::Game};
    static constexpr MessageId<protocol::Channel2U_CancleGuild> CHANEL2U_NMID_CancelGuild{"4307"};
    // The building type to raise.
    static constexpr RequestId<protocol::U2Channel_UpGradeGuildBuild, std::int32_t> U2CHANEL_NMID_UpGradeGuildBuild{
        "4308", Server::Game};
    static constexpr MessageId<protocol::Channel2U_UpGradeGuildBuild> CHANEL2U_NMID_UpGradeGuildBuild{"4309"};
    static constexpr MessageId<protocol::Channel2U_UpdateGuildInfo> CHANEL2U_NMID_UpdateGuildInfo{"4310"};
    static constexpr MessageId<protocol::Channel2U_UpdateGuildBuild> CHANEL2U_NMID_UpdateGuildBuild{"4311"};
    static constexpr RequestId<NoBody> U2CHANEL_NMID_LockOrgan{"4312", Server::Game};
    static constexpr MessageId<NoBody> CHANEL2U_NMID_LockOrgan{"4313"};
    static constexpr RequestId<protocol::U2Channel_GuildEvent> U2CHANEL_NMID_GuildEvent{"4314", Server::Game};
    static constexpr MessageId<protocol::Channel2U_GuildEvent> CHANEL2U_NMID_GuildEvent{"4315"};
    static constexpr MessageId<protocol::Channel2U_GuildDismiss> CHANEL2U_NMID_GuildDismiss{"4316"};
    static constexpr RequestId<NoBody> U2CHANEL_NMID_OpenGuild{"4317", Server::Game};
    static constexpr MessageId<NoBody> CHANEL2U_NMID_OpenGuild{"4318"};
    static constexpr MessageId<protocol::Channel2U_AddGuildEvent> CHANEL2U_NMID_AddGuildEvent{"4319"};
    static constexpr MessageId<protocol::Channel2U_UpdataGuildMember> CHANEL2U_NMID_UpdateGuildMember{"4320"};
    static constexpr MessageId<protocol::Channel2U_GuildManageMember> CHANEL2U_NMID_GuildManageMember{"4321"};
    static constexpr MessageId<NoBody> CHANEL2U_NMID_AllAwakePilot{"4322"};
    static constexpr RequestId<NoBody> U2CHANEL_NMID_AwakePilot{"4323", Server::Game};
    static constexpr MessageId<NoBody> CHANEL2U_NMID_AwakePilot{"4324"};
    static constexpr RequestId<NoBody> U2CHANEL_NMID_GuildComposeOrgan{"4325", Server::Game};
    static constexpr MessageId<NoBody> CHANEL2U_NMID_GuildComposeOrgan{"4326"};
    static constexpr RequestId<protocol::U2Channel_OpenVipItem, std::shared_ptr<ItemVO>> U2CHANEL_NMID_OpenVipItem{"4327",
                                                                                          Server::Game};
    static constexpr MessageId<protocol::Channel2U_OpenVipItem> CHANEL2U_NMID_OpenVipItem{"4328"};
    static constexpr RequestId<protocol::U2Channel_CDKey, std::string> U2CHANEL_NMID_CDKey{"4329", Server::Game};
    static constexpr MessageId<protocol::Channel2U_CDKey> CHANEL2U_NMID_CDKey{"4330"};
    static constexpr RequestId<NoBody> U2CHANEL_NMID_EnterGuildWar{"4331", Server::Game};
    static constexpr MessageId<protocol::Channel2U_EnterGuildWar> CHANEL2U_NMID_EnterGuildWar{"4332"};
    static constexpr MessageId<protocol::Channel2U_GuildWarTileInfo> CHANEL2U_NMID_GuildTileInfo{"4333"};
    static constexpr RequestId<protocol::U2Channel_AttackGuildWarTile, std::int32_t> U2CHANEL_NMID_UserAttackTile{
        "4334", Server::Game};
    static constexpr MessageId<protocol::Channel2U_AttackGuildWarTile> CHANEL2U_NMID_UserAttackTile{"4335"};
    static constexpr MessageId<NoBody> CHANEL2U_NMID_UserGuildEvent{"4336"};
    static constexpr MessageId<protocol::Channel2U_VSGuildInfo> CHANEL2U_NMID_VSGuildInfo{"4337"};
    static constexpr MessageId<NoBody> CHANEL2U_NMID_GuildWarStart{"4338"};
    static constexpr MessageId<protocol::Channel2U_GuildWarEnd> CHANEL2U_NMID_GuildWarEnd{"4339"};
    static constexpr MessageId<NoBody> CHANEL2U_NMID_GuildWarEnemy{"4340"};
    static constexpr MessageId<protocol::Channel2U_GuildWarRoomInfo> CHANEL2U_NMID_GuildWarRoomInfo{"4341"};
    static constexpr RequestId<NoBody> U2CHANEL_NMID_UserLeaveGuildWar{"4342", Server::Game};
    static constexpr RequestId<NoBody> U2CHANEL_NMID_UserBack{"4343", Server::Game};
    static constexpr MessageId<NoBody> CHANEL2U_NMID_UserBack{"4344"};
    static constexpr RequestId<NoBody> U2CHANEL_NMID_UserRelive{"4345", Server::Game};
    static constexpr MessageId<NoBody> CHANEL2U_NMID_UserRelive{"4346"};
    static constexpr RequestId<protocol::U2Channel_InspireGuildWar> U2CHANEL_NMID_GuildWarInspire{
        "4347", Server::Game};
    static constexpr MessageId<protocol::Channel2U_InspireGuildWar> CHANEL2U_NMID_GuildWarInspire{"4348"};
    static constexpr MessageId<protocol::Channel2U_GuildWarLog> CHANEL2U_NMID_GuildWarGuildLog{"4349"};
    static constexpr MessageId<protocol::Channel2U_GuildWarUserLog> CHANEL2U_NMID_GuildWarUsertLog{"4350"};
    static constexpr RequestId<NoBody> U2CHANEL_NMID_GuildWarRec{"4352", Server::Game};
    static constexpr MessageId<protocol::Channel2U_GuildWarRec> CHANEL2U_NMID_GuildWarRec{"4353"};
    static constexpr MessageId<protocol::Channel2U_GuildWarVS> CHANEL2U_NMID_GuildWarVS{"4354"};
    static constexpr MessageId<protocol::Channel2U_VexarHp> CHANEL2U_NMID_WarVexarHp{"4355"};
    static constexpr RequestId<NoBody> U2CHANEL_NMID_GuildWarRank{"4356", Server::Game};
    static constexpr MessageId<protocol::Channel2U_GuildWarRank> CHANEL2U_NMID_GuildWarRank{"4357"};
    static constexpr RequestId<protocol::U2Channel_AwardGuildWar, std::int32_t> U2CHANEL_NMID_AwardGuildWar{
        "4358", Server::Game};
    static constexpr MessageId<protocol::Channel2U_AwardGuildWar> CHANEL2U_NMID_AwardGuildWar{"4359"};
    static constexpr MessageId<NoBody> CHANEL2U_NMID_AddGuildWarRank{"4360"};
    static constexpr RequestId<NoBody> U2CHANEL_NMID_AwardActivetyRank{"4368", Server::Game};
    static constexpr MessageId<protocol::Channel2U_AwardActivetyRank> CHANEL2U_NMID_AwardActivetyRank{"4369"};
    static constexpr MessageId<protocol::Channel2U_ActivetyRankInfo> CHANEL2U_NMID_ActivetyRankInfo{"4370"};
    static constexpr RequestId<NoBody> U2CHANEL_NMID_UpdateBattlePower{"4371", Server::Game};
    static constexpr RequestId<NoBody> U2CHANEL_NMID_ApplyFriend{"4373", Server::Game};
    static constexpr RequestId<NoBody> U2CHANEL_NMID_PassApplyFriend{"4374", Server::Game};
    static constexpr RequestId<NoBody> U2CHANEL_NMID_RefuseFriend{"4375", Server::Game};
    static constexpr MessageId<NoBody> CHANEL2U_NMID_FriendOper_Ack{"4376"};
    static constexpr RequestId<NoBody> U2CHANEL_NMID_AllApply_Req{"4377", Server::Game};
    static constexpr MessageId<NoBody> CHANEL2U_NMID_AllApply_Ack{"4378"};
    static constexpr MessageId<NoBody> CHANEL2U_NMID_FriendApply{"4379"};
    static constexpr RequestId<protocol::U2Channel_SetNameAndHead, NameAndHeadVO>
        U2CHANEL_NMID_SetNameAndHead{"4380", Server::Game};
    static constexpr MessageId<protocol::Channel2U_SetNameAndHead> CHANEL2U_NMID_SetNameAndHead{"4381"};
    static constexpr RequestId<NoBody> U2CHANEL_NMID_BingoLottery{"4382", Server::Game};
    static constexpr MessageId<NoBody> CHANEL2U_NMID_BingoLottery{"4383"};
    static constexpr RequestId<NoBody> U2CHANEL_NMID_UserAllLottery{"4384", Server::Game};
    static constexpr MessageId<NoBody> CHANEL2U_NMID_UserAllLottery{"4385"};
    static constexpr RequestId<NoBody> U2CHANEL_NMID_RefrashLottery{"4386", Server::Game};
    static constexpr MessageId<NoBody> CHANEL2U_NMID_RefrashLottery{"4387"};
    static constexpr MessageId<protocol::Channel2U_BossInfo> CHANEL2U_NMID_WorldBossInfo{"4388"};
    static constexpr RequestId<NoBody> U2CHANEL_NMID_EnterWorldBoss{"4389", Server::Game};
    static constexpr MessageId<protocol::Channel2U_EnterBossWar> CHANEL2U_NMID_EnterWorldBoss{"4390"};
    static constexpr RequestId<NoBody> U2CHANEL_NMID_AttackWorldBoss{"4391", Server::Game};
    static constexpr MessageId<protocol::Channel2U_AttackBossWar> CHANEL2U_NMID_AttackWorldBoss{"4392"};
    static constexpr MessageId<protocol::Channel2U_BossBattleInfo> CHANEL2U_NMID_AttackWorldBoss_Rank{"4393"};
    static constexpr MessageId<NoBody> CHANEL2U_NMID_AttackWorldBoss_Rec{"4394"};
    static constexpr RequestId<protocol::U2Channel_InspireBossWar, std::int32_t> U2CHANEL_NMID_InspireBossWar{
        "4395", Server::Game};
    static constexpr MessageId<protocol::Channel2U_InspireBossWar> CHANEL2U_NMID_InspireBossWar{"4396"};
    static constexpr RequestId<NoBody> U2CHANEL_NMID_BuyCD{"4397", Server::Game};
    static constexpr MessageId<protocol::Channel2U_BuyCD> CHANEL2U_NMID_BuyCD{"4398"};
    static constexpr RequestId<NoBody> U2CHANEL_NMID_AttackWorldBoss_Rank{"4399", Server::Game};
    static constexpr MessageId<NoBody> CHANEL2U_NMID_AllTroopTech{"4400"};
    static constexpr RequestId<NoBody> U2CHANEL_NMID_UpTroopTech{"4401", Server::Game};
    static constexpr MessageId<protocol::Channel2U_UpGradeTech> CHANEL2U_NMID_UpTroopTech{"4402"};
    static constexpr RequestId<NoBody> U2CHANEL_NMID_LeaveBossBattle{"4403", Server::Game};
    static constexpr RequestId<NoBody> U2CHANEL_NMID_AwardBossWar{"4404", Server::Game};
    static constexpr MessageId<protocol::Channel2U_AwardBossWar> CHANEL2U_NMID_AwardBossWar{"4405"};
    static constexpr MessageId<protocol::Channel2U_BossWarEnd> CHANEL2U_NMID_BossWarEnd{"4406"};
    static constexpr MessageId<protocol::Channel2U_BossBeAttack> CHANEL2U_NMID_BossBeAttack{"4407"};
    static constexpr RequestId<NoBody> U2CHANEL_NMID_InheritPilotWash{"4408", Server::Game};
    static constexpr MessageId<NoBody> CHANEL2U_NMID_InheritPilotWash{"4409"};
    static constexpr RequestId<NoBody> U2CHANEL_NMID_ForgetPilotAwake{"4410", Server::Game};
    static constexpr MessageId<NoBody> CHANEL2U_NMID_ForgetPilotAwake{"4411"};
    static constexpr MessageId<NoBody> CHANEL2U_NMID_BossWarStart{"4412"};
    static constexpr RequestId<NoBody> U2CHANEL_NMID_SnsFriendInfo_Req{"4413", Server::Game};
    static constexpr MessageId<NoBody> CHANEL2U_NMID_SnsFriendInfo_Ack{"4414"};
    static constexpr RequestId<NoBody> U2CHANEL_NMID_FinishInvite{"4415", Server::Game};
    static constexpr MessageId<protocol::Channel2U_AllComponent> CHANEL2U_NMID_AllComponent{"4420"};
    static constexpr RequestId<protocol::U2Channel_ChangeComponent, ChangeEquipReqVO> U2CHANEL_NMID_ChangeComponent{
        "4421", Server::Game};
    static constexpr MessageId<protocol::Channel2U_ChangeComponent> CHANEL2U_NMID_ChangeComponent{"4422"};
    static constexpr RequestId<protocol::U2Channel_AdvancedOrganism, AdvanceRequestVO> U2CHANEL_NMID_AdvancedOrganism{
        "4423", Server::Game};
    static constexpr MessageId<protocol::Channel2U_AdvancedOrganism> CHANEL2U_NMID_AdvancedOrganism{"4424"};
    static constexpr RequestId<protocol::U2Channel_OpenUserEgg, OpenEggParam> U2CHANEL_NMID_OpenUserEgg{"4425",
                                                                                                        Server::Game};
    static constexpr MessageId<protocol::Channel2U_OpenUserEgg> CHANEL2U_NMID_OpenUserEgg{"4426"};
    static constexpr MessageId<protocol::Channel2U_UserEggInfo> CHANEL2U_NMID_UserEggInfo{"4427"};
    static constexpr RequestId<NoBody> U2CHANEL_NMID_PKRankTen{"4428", Server::Game};
    static constexpr MessageId<protocol::Channel2U_PKRankTen> CHANEL2U_NMID_PKRankTen{"4429"};
    static constexpr RequestId<NoBody> U2CHANEL_NMID_PKRankTenUser{"4430", Server::Game};
    static constexpr MessageId<NoBody> CHANEL2U_NMID_PKRankTenUser{"4431"};
    static constexpr RequestId<protocol::U2Channel_StrongComponent, std::uint32_t> U2CHANEL_NMID_AutoStrong{"4432",
                                                                                             Server::Game};
    static constexpr MessageId<protocol::Channel2U_AutoStrongComponent> CHANEL2U_NMID_AutoStrong{"4433"};
    static constexpr RequestId<protocol::U2Channel_ClimbFloor, ClimbFloorReqVO> U2CHANEL_NMID_ClimbFloor{"4434",
                                                                                            Server::Game};
    static constexpr MessageId<protocol::Channel2U_ClimbFloor> CHANEL2U_NMID_ClimbFloor{"4435"};
    static constexpr RequestId<NoBody> U2CHANEL_NMID_ReqFloorData{"4436", Server::Game};
    static constexpr MessageId<protocol::Channel2U_ClimbFloorData> CHANEL2U_NMID_FloorData{"4437"};
    static constexpr RequestId<NoBody> U2CHANEL_NMID_ResetClimbFloor{"4438", Server::Game};
    static constexpr MessageId<protocol::Channel2U_ResetClimbFloor> CHANEL2U_NMID_ResetClimbFloor{"4439"};
    static constexpr RequestId<NoBody> U2CHANEL_NMID_AwardBingoEgg{"4440", Server::Game};
    static constexpr MessageId<protocol::Channel2U_AwardBingoEgg> CHANEL2U_NMID_AwardBingoEgg{"4441"};
    static constexpr MessageId<protocol::Channel2U_AddComponent> CHANEL2U_NMID_AddComponent{"4442"};
    static constexpr MessageId<protocol::Channel2U_HonorShopInfo> CHANEL2U_NMID_HonorShopInfo{"4443"};
    static constexpr RequestId<protocol::U2Channel_BuyHonorShopItem, ExchangeItemParam> U2CHANEL_NMID_BuyHonorShopItem{
        "4444", Server::Game};
    static constexpr MessageId<protocol::Channel2U_BuyHonorShopItem> CHANEL2U_NMID_BuyHonorShopItem{"4445"};
    static constexpr RequestId<protocol::U2Channel_ComposeComponent> U2CHANEL_NMID_ComposeComponent{
        "4446", Server::Game};
    static constexpr MessageId<protocol::Channel2U_ComposeComponent> CHANEL2U_NMID_ComposeComponent{"4447"};
    static constexpr RequestId<protocol::U2Channel_ResetOrgan> U2CHANEL_NMID_ResetOrgan{"4448", Server::Game};
    static constexpr MessageId<protocol::Channel2U_ResetOrgan> CHANEL2U_NMID_ResetOrgan{"4449"};
    static constexpr MessageId<protocol::Channel2U_AutoBattleAward> CHANEL2U_NMID_FloorAward{"4450"};
    static constexpr RequestId<NoBody> U2CHANEL_NMID_AutoFloorAward{"4451", Server::Game};
    static constexpr MessageId<protocol::Channel2U_AutoFloorAward> CHANEL2U_NMID_AutoFloorAward{"4452"};
    static constexpr RequestId<protocol::U2Channel_SellComponent, std::uint32_t> U2CHANEL_NMID_SellComponent{"4453",
                                                                                              Server::Game};
    static constexpr MessageId<protocol::Channel2U_SellComponent> CHANEL2U_NMID_SellComponent{"4454"};
    static constexpr RequestId<NoBody> U2CHANEL_NMID_StopAutoFloor{"4455", Server::Game};
    static constexpr MessageId<protocol::Channel2U_StopAutoFloor> CHANEL2U_NMID_StopAutoFloor{"4456"};
    static constexpr RequestId<NoBody> U2CHANEL_NMID_BuyFloorTryCount{"4457", Server::Game};
    static constexpr MessageId<protocol::Channel2U_BuyFloorTryCount> CHANEL2U_NMID_BuyFloorTryCount{"4458"};
    static constexpr RequestId<protocol::U2Channel_CrispToVexar> U2CHANEL_NMID_CrispToVexar{"4459",
                                                                                            Server::Game};
    static constexpr MessageId<protocol::Channel2U_CrispToVexar> CHANEL2U_NMID_CrispToVexar{"4460"};
    static constexpr MessageId<protocol::Channel2U_ActivityInfo> CHANEL2U_NMID_ActivityInfo{"4461"};
    static constexpr MessageId<protocol::Channel2U_PayedItem> CHANEL2U_NMID_PayedItem{"4462"};
    static constexpr MessageId<protocol::Channel2U_MineAttrChg> CHANEL2U_NMID_MineAttrChg{"4463"};
    static constexpr MessageId<NoBody> CHANEL2U_NMID_FinishLogin{"4464"};
    static constexpr MessageId<protocol::Channel2U_AddOrganInItem> CHANEL2U_NMID_AddOrganInBook{"4465"};
    static constexpr RequestId<NoBody> U2CHANEL_NMID_PayOrder{"4466", Server::Game};
    static constexpr MessageId<protocol::Channel2U_PayOrder> CHANEL2U_NMID_PayOrder{"4467"};
    static constexpr RequestId<NoBody> U2CHANEL_NMID_WorldBossInfo{"4468", Server::Game};
    static constexpr MessageId<protocol::Channel2U_BossDownAward> CHANEL2U_NMID_BossDownAward{"4469"};
    static constexpr RequestId<protocol::U2Channel_EnterBattle, std::int32_t> U2CHANEL_NMID_EnterDailyBattle{
        "4470", Server::Game};
    static constexpr MessageId<protocol::Channel2U_DailyBattleData> CHANEL2U_NMID_DailyBattleData{"4471"};
    static constexpr MessageId<protocol::Channel2U_EnterBattle> CHANEL2U_NMID_EnterDailyBattle{"4472"};
    static constexpr RequestId<NoBody> U2LS_NMID_Register{"4473", Server::Login};
    static constexpr MessageId<protocol::LS2U_Register> LS2U_NMID_Register{"4474"};
    static constexpr RequestId<protocol::U2LS_Login> U2LS_NMID_AccountLogin{"4475", Server::Login};
    static constexpr RequestId<protocol::U2Channel_SetHelpTroopVexar, HelpTroopVexarParam> U2CHANEL_NMID_SetHelpTroopVexar{
        "4476", Server::Game};
    static constexpr MessageId<protocol::Channel2U_SetHelpTroopVexar> CHANEL2U_NMID_SetHelpTroopVexar{"4477"};
    static constexpr RequestId<protocol::U2Channel_ActiveHelpTroopPos, std::int32_t> U2CHANEL_NMID_ActiveHelpTroopPos{
        "4478", Server::Game};
    static constexpr MessageId<protocol::Channel2U_ActiveHelpTroopPos> CHANEL2U_NMID_ActiveHelpTroopPos{
        "4479"};
    static constexpr RequestId<NoBody> U2CHANEL_NMID_GuildSignUp{"4480", Server::Game};
    static constexpr MessageId<protocol::Channel2U_GuildSignUp> CHANEL2U_NMID_GuildSignUp{"4481"};
    static constexpr RequestId<protocol::U2Channel_BuyHonorShopItem> U2CHANEL_NMID_BuyGuildShopItem{
        "4482", Server::Game};
    static constexpr MessageId<protocol::Channel2U_BuyHonorShopItem> CHANEL2U_NMID_BuyGuildShopItem{"4483"};
    static constexpr RequestId<protocol::U2Channel_OpenItemEx, OpenItemExParam> U2CHANEL_NMID_OpenItemEx{"4484", Server::Game};
    static constexpr MessageId<protocol::Channel2U_OpenItemEx> CHANEL2U_NMID_OpenItemEx{"4485"};
    static constexpr RequestId<NoBody> U2LS_NMID_AutoRegister{"4486", Server::Login};
    static constexpr RequestId<NoBody> U2CHANEL_NMID_HelloInfo{"4487", Server::Game};
    static constexpr MessageId<protocol::Channel2U_HelloInfo> CHANEL2U_NMID_HelloInfo{"4488"};
    static constexpr RequestId<NoBody> U2CHANEL_NMID_OpenHello{"4489", Server::Game};
    static constexpr MessageId<protocol::Channel2U_OpenHello> CHANEL2U_NMID_OpenHello{"4490"};
    static constexpr RequestId<NoBody> U2CHANEL_NMID_AwardHello{"4491", Server::Game};
    static constexpr MessageId<protocol::Channel2U_AwardHello> CHANEL2U_NMID_AwardHello{"4492"};
    static constexpr MessageId<protocol::Channel2U_TodayBingoHello> CHANEL2U_NMID_TodayBingoHello{"4493"};
    static constexpr MessageId<protocol::Channel2U_GuildChatRec> CHANEL2U_NMID_GuildChatAck{"4494"};
    static constexpr RequestId<protocol::U2Channel_BuyHonorShopItem, ExchangeItemParam> U2CHANEL_NMID_ExChangeItem{"4495",
                                                                                                Server::Game};
    static constexpr MessageId<protocol::Channel2U_BuyHonorShopItem> CHANEL2U_NMID_ExChangeItem{"4496"};
    static constexpr MessageId<protocol::Channel2U_HonorShopInfo> CHANEL2U_NMID_ShopInfo{"4497"};
    static constexpr RequestId<protocol::U2Channel_IOSPay, StoreReceipt> U2CHANEL_NMID_IOSPay{"4498",
                                                                                              Server::Game};
    static constexpr MessageId<protocol::Channel2U_IOSPay> CHANEL2U_NMID_IOSPay{"4499"};
    static constexpr RequestId<NoBody> U2CHANEL_NMID_SignUpGuildWar{"4500", Server::Game};
    static constexpr MessageId<protocol::Channel2U_SignUpGuildWar> CHANEL2U_NMID_SignUpGuildWar{"4501"};
    static constexpr RequestId<protocol::U2Channel_AutoFightGuildWar, std::int32_t> U2CHANEL_NMID_AutoFightGuildWar{
        "4502", Server::Game};
    static constexpr MessageId<protocol::Channel2U_AutoFightGuildWar> CHANEL2U_NMID_AutoFightGuildWar{"4503"};
    static constexpr MessageId<protocol::Channel2U_WarEvent> CHANEL2U_NMID_WarEvent{"4504"};
    static constexpr MessageId<protocol::Channel2U_AllWarEvent> CHANEL2U_NMID_AllWarEvent{"4505"};
    static constexpr RequestId<protocol::U2Channel_SetPioneers, std::vector<std::int32_t>> U2CHANEL_NMID_SetPioneers{"4506",
                                                                                          Server::Game};
    static constexpr MessageId<protocol::Channel2U_SetPioneers> CHANEL2U_NMID_SetPioneers{"4507"};
    static constexpr MessageId<protocol::Channel2U_Pioneers> CHANEL2U_NMID_Pioneers{"4508"};
    static constexpr MessageId<protocol::Channel2U_SignInWarMember> CHANEL2U_NMID_SignInWarMember{"4509"};
    static constexpr MessageId<NoBody> CHANEL2U_NMID_GuildWarUserDead{"4510"};
    static constexpr MessageId<protocol::Channel2U_UserNextActionTime> CHANEL2U_NMID_UserActionTime{"4511"};
    static constexpr RequestId<protocol::U2Channel_IOSPay, StoreReceipt> U2CHANEL_NMID_GooglePay{
        "4512", Server::Game};
    static constexpr MessageId<protocol::Channel2U_IOSPay> CHANEL2U_NMID_GooglePay{"4513"};
    static constexpr RequestId<NoBody> U2CHANEL_NMID_SellSilverOrgan{"4514", Server::Game};
    static constexpr MessageId<NoBody> CHANEL2U_NMID_SellSilverOrgan{"4515"};
    static constexpr RequestId<protocol::U2Channel_LevelUpSlot, ChargeLevelUpVO> U2CHANEL_NMID_LevelUpSlot{"4516",
                                                                                          Server::Game};
    static constexpr MessageId<protocol::Channel2U_LevelUpSlot> CHANEL2U_NMID_LevelUpSlot{"4517"};
    static constexpr RequestId<protocol::U2Channel_TransformSlot, ChargeSlotVO> U2CHANEL_NMID_TransformSlot{"4518",
                                                                                              Server::Game};
    static constexpr MessageId<protocol::Channel2U_TransformSlot> CHANEL2U_NMID_TransformSlot{"4519"};
    static constexpr RequestId<protocol::U2Channel_ActiveSlotPos, ChargeSlotVO> U2CHANEL_NMID_ActiveSlotPos{"4520",
                                                                                              Server::Game};
    static constexpr MessageId<protocol::Channel2U_ActiveSlotPos> CHANEL2U_NMID_ActiveSlotPos{"4521"};
    static constexpr RequestId<NoBody> U2CHANEL_NMID_BetCasino{"4522", Server::Game};
    static constexpr MessageId<protocol::Channel2U_BetCasino> CHANEL2U_NMID_BetCasino{"4523"};
    static constexpr RequestId<NoBody> U2LS_NMID_QiDianLogin{"4608", Server::Login};
    static constexpr RequestId<NoBody> U2LS_NMID_TXLogin{"4609", Server::Login};
    static constexpr MessageId<protocol::LS2U_Roles> LS2U_NMID_Roles{"4611"};
    static constexpr RequestId<protocol::U2LS_RoleLogin, std::shared_ptr<RoleVO>> U2LS_NMID_ChooseRoleLogin{
        "4612", Server::Login};
    static constexpr RequestId<protocol::U2Channel_Chat, ChatSendVO> U2S_NMID_Chat{"20483", Server::Game};
    static constexpr MessageId<protocol::Channel2U_Chat> S2U_NMID_Chat{"20484"};
    static constexpr MessageId<NoBody> S2U_NMID_FORCEDISCONNECT{"20485"};
    static constexpr MessageId<protocol::Channel2U_ServerTime> S2U_NMID_ServerTime{"20486"};
};

} // namespace vexar
