// The client's start-up registries in full, in registration order: the configuration tables,
// the models, the mediators with their windows, the event-to-command bindings grouped by the
// subsystem that owns the command, and the registrations of incoming messages. Rows whose class
// is not built yet are missing from the registries; the tests check that the lists of
// src/commands/init/registry/ hold every row in this order and that the rows present keep it.
#pragma once

#include <array>
#include <string_view>

namespace startuplists {

// Table names are compared as text, so case counts: AdvanceidConfig and VipitemConfig are spelt
// with a small i, beside AdvanceConfig and VipConfig. The position of a name is its place in the
// start-up order, WordFilterConfig being index 0 and CasinoConfig index 56. The size is written
// out and must change with the list. A 58th name without raising it does not compile, while a
// removed name without lowering it still compiles and leaves an empty string_view at the end,
// which then counts as a row.
inline constexpr std::array<std::string_view, 57> kTables = {
    "WordFilterConfig", "ExAttrConfig", "ErrorConfig", "CostConfig", "VipConfig", "EquipConfig", "ItemConfig",
    "SkillConfig", "AdvanceConfig", "AdvanceidConfig", "AdvancePlanConfig", "VexarConfig", "CrispConfig",
    "PlayerExpConfig", "TitleConfig", "ItemGroupConfig", "BattleConfig", "PilotConfig", "TalentConfig",
    "VexarExpConfig", "FightBgConfig", "FateConfig", "HonorShopConfig", "StrongConfig", "TrainingConfig",
    "TechConfig", "TaskConfig", "ShopConfig", "GuideConfig", "VipitemConfig", "NameConfig", "PVPAwardConfig",
    "LevelItemConfig", "SignItemConfig", "EmbattleConfig", "FloorBattleConfig", "PayConfig", "MineConfig",
    "PilotBattleShowConfig", "CDKeyItemConfig", "PayawardConfig", "BossConfig", "GuildConfig",
    "GuildTitleConfig", "GuildBuildConfig", "GuildShopConfig", "DirectConfig", "VipsignConfig",
    "AnnounceConfig", "ExchangeVexConfig", "GuildWarMapConfig", "GuildWarRankBonusConfig", "ShipNPCConfig",
    "GuildWarEventConfig", "ChargeConfig", "GuildBattleConfig", "CasinoConfig",
};

// The views point at string literals, which live for the whole program, so a copy of an entry
// stays valid and nothing has to be freed. Being inline constexpr, the array can be included by
// several test sources without clashing definitions and can be read at compile time. PingModel is
// index 0 and GuildWarModel index 18. A new model goes at its place in the start-up order, not at
// the end by default, and the size goes up with it.
inline constexpr std::array<std::string_view, 19> kModels = {
    "PingModel", "LoginModel", "SelfModel", "PlatformModel", "BattleModel", "FightModel", "ArenaModel",
    "PackModel", "EggModel", "TaskModel", "HonorShopModel", "MailModel", "NewServerActModel", "MineModel",
    "BossWarModel", "GuildModel", "DailyBattleModel", "LotteryModel", "GuildWarModel",
};

// Pairs a mediator with its window explicitly because the one name cannot be worked out from the
// other. Cutting "Mediator" from LoginWndMediator gives LoginWnd, which is right, but cutting it
// from ViewAdvanceMediator gives ViewAdvance while the window is ViewAdvanceWnd. Rows are filled
// by position and both fields have the same type, so a row with the two names swapped still
// compiles; keep the mediator first.
struct MediatorRow {
    // Holds the class name letter for letter, and the ending is not uniform: TabStrengthMeidator,
    // ViewUpgradeWndMeidator and MineBattleInfoWndMedaitor are entries too. Code that searches or
    // cuts by the suffix "Mediator" would pass over such rows, so match the whole name.
    std::string_view mediator;
    // Not limited to names that end in Wnd: panels, layers, tabs and the message box stand here as
    // well, such as ChatPanel, GridLayer, TabMS and MessageBox. The spelling can differ from that
    // of the mediator in the same row, as with GuildADWndMediator and GuildAdWnd, or
    // LotteryInfoWndMediator and LottoryInfoWnd. Change one of the two names only together with
    // whatever it is compared against.
    std::string_view window;
};

// The number after each row is its place counted from 1, so the array index is one less:
// ViewAdvanceMediator, marked 48, is kMediators[47], and the last row, marked 151, is
// kMediators[150]. The numbers are only comments and the compiler does not check them, so
// inserting or removing a row means renumbering those after it and changing the size. The outer
// braces are doubled because std::array wraps a plain array whose elements are themselves
// brace-initialised rows.
inline constexpr std::array<MediatorRow, 151> kMediators = {{
    {"LoginWndMediator", "LoginWnd"}, // 1
    {"SelectServerWndMediator", "SelectServerWnd"}, // 2
    {"RegCharWndMediator", "RegCharWnd"}, // 3
    {"WaitWndMediator", "WaitWnd"}, // 4
    {"LoadingWndMediator", "LoadingWnd"}, // 5
    {"CityWndMediator", "CityWnd"}, // 6
    {"ChatPanelMediator", "ChatPanel"}, // 7
    {"MarqueePanelMediator", "MarqueePanel"}, // 8
    {"TranscriptWndMediator", "TranscriptWnd"}, // 9
    {"TranscriptSelWndMediator", "TranscriptSelWnd"}, // 10
    {"FightWndMediator", "FightWnd"}, // 11
    {"GridLayerMediator", "GridLayer"}, // 12
    {"VexarLayerMediator", "VexarLayer"}, // 13
    {"FightLayerMediator", "FightLayer"}, // 14
    {"RurudWndMediator", "RurudWnd"}, // 15
    {"TabMSMediator", "TabMS"}, // 16
    {"TabAdvancedMediator", "TabAdvanced"}, // 17
    {"FormationWndMediator", "FormationWnd"}, // 18
    {"TabEmbattleMediator", "TabEmbattle"}, // 19
    {"TabTechMediator", "TabTech"}, // 20
    {"AllPilotWndMediator", "AllPilotWnd"}, // 21
    {"ViewPilotWndMediator", "ViewPilotWnd"}, // 22
    {"ViewEquipWndMediator", "ViewEquipWnd"}, // 23
    {"ViewMSWndMediator", "ViewMSWnd"}, // 24
    {"PilotStrenthenWndMediator", "PilotStrengthenWnd"}, // 25
    {"TabWashMediator", "TabWash"}, // 26
    {"TabTalentMediator", "TabTalent"}, // 27
    {"AllTalentWndMediator", "AllTalentWnd"}, // 28
    {"HangarWndMediator", "HangarWnd"}, // 29
    {"TabAllMSMediator", "TabAllMS"}, // 30
    {"TabFragmentMediator", "TabFragment"}, // 31
    {"TabBookMediator", "TabBook"}, // 32
    {"AllMSForAbsorbWndMediator", "AllMSForAbsorbWnd"}, // 33
    {"AllEquipWndMediator", "AllEquipWnd"}, // 34
    {"TabEquipMediator", "TabEquip"}, // 35
    {"MessageBoxMediator", "MessageBox"}, // 36
    {"EggWndMediator", "EggWnd"}, // 37
    {"TabEggMediator", "TabEgg"}, // 38
    {"TabEggRewardMediator", "TabEggReward"}, // 39
    {"EggResultWndMediator", "EggResultWnd"}, // 40
    {"EggSelectWndMediator", "EggSelectWnd"}, // 41
    {"TabAbsorbMediator", "TabAbsorb"}, // 42
    {"FightLoseWndMediator", "FightLoseWnd"}, // 43
    {"FightWinWndMediator", "FightWinWnd"}, // 44
    {"ArenaWndMediator", "ArenaWnd"}, // 45
    {"TopTenWndMediator", "TopTenWnd"}, // 46
    {"TitleUpgradeWndMediator", "TitleUpgradeWnd"}, // 47
    {"ViewAdvanceMediator", "ViewAdvanceWnd"}, // 48
    {"PilotSchoolWndMediator", "PilotSchoolWnd"}, // 49
    {"TabStrengthMeidator", "TabStrengtn"}, // 50
    {"EquipFirmWndMediator", "EquipFirmWnd"}, // 51
    {"ExchangeAwardWndMediator", "ExchangeAwardWnd"}, // 52
    {"GuildWndMediator", "GuildWnd"}, // 53
    {"GuildHallWndMediator", "GuildHallWnd"}, // 54
    {"GuildJunxuWndMediator", "GuildJunxuWnd"}, // 55
    {"GuildEntryWndMediator", "GuildEntryWnd"}, // 56
    {"TabGuildCreateMediator", "TabGuildCreate"}, // 57
    {"TabGuildListMediator", "TabGuildList"}, // 58
    {"GuildMemberWndMediator", "GuildMemberWnd"}, // 59
    {"GuildApplicantMediator", "GuildApplicantWnd"}, // 60
    {"GuildManageWndMediator", "GuildManageWnd"}, // 61
    {"GuildTransferWndMediator", "GuildTransferWnd"}, // 62
    {"GuildADWndMediator", "GuildAdWnd"}, // 63
    {"GuildPwdWndMediator", "GuildPwdWnd"}, // 64
    {"GuildEventWndMediator", "GuildEventWnd"}, // 65
    {"GuildDismissWndMediator", "GuildDismissWnd"}, // 66
    {"TabGuildEventMediator", "TabGuildEvent"}, // 67
    {"GuildShopWndMediator", "GuildShopWnd"}, // 68
    {"TabShopMediator", "TabShop"}, // 69
    {"StudioWndMediator", "StudioWnd"}, // 70
    {"MailBoxWndMediator", "MailBoxWnd"}, // 71
    {"MailReadWndMediator", "MailReadWnd"}, // 72
    {"EvolutionChamberWndMediator", "EvolutionChamberWnd"}, // 73
    {"TabTrainingMediator", "TabTraining"}, // 74
    {"TabSmeltMediator", "TabSmelt"}, // 75
    {"TabResetMediator", "TabReset"}, // 76
    {"AutoFightResultWndMediator", "AutoFightResultWnd"}, // 77
    {"VipWndMediator", "VipWnd"}, // 78
    {"TopupWndMediator", "TopupWnd"}, // 79
    {"TaskWndMediator", "TaskWnd"}, // 80
    {"MarketWndMediator", "MarketWnd"}, // 81
    {"GuideWndMediator", "GuideWnd"}, // 82
    {"ViewGiftWndMediator", "ViewGiftWnd"}, // 83
    {"ViewUpgradeWndMeidator", "ViewUpgradeWnd"}, // 84
    {"ViewAutoStrongMediator", "ViewAutoStrongWnd"}, // 85
    {"ActivityWndMediator", "ActivityWnd"}, // 86
    {"ActivityOneMediator", "ActivityOne"}, // 87
    {"ActivityTwoMediator", "ActivityTwo"}, // 88
    {"ActivityThreeMediator", "ActivityThree"}, // 89
    {"ActivityFourMediator", "ActivityFour"}, // 90
    {"ViewSkillWndMediator", "ViewSkillWnd"}, // 91
    {"TalentUpgradeWndMediator", "TalentUpgradeWnd"}, // 92
    {"FloorBattleWndMediator", "FloorBattleWnd"}, // 93
    {"FloorBattleRankWndMediator", "FloorBattleRankWnd"}, // 94
    {"SetWndMediator", "SetWnd"}, // 95
    {"ViewItemWndMediator", "ViewItemWnd"}, // 96
    {"NewServerActMediator", "NewServerActWnd"}, // 97
    {"FightFloorWinMediator", "FightFloorWinWnd"}, // 98
    {"FightFloorLoseMediator", "FightFloorLoseWnd"}, // 99
    {"MineWndMediator", "MineWnd"}, // 100
    {"TabMainMineMediator", "TabMainMine"}, // 101
    {"MineInfoWndMediator", "MineInfoWnd"}, // 102
    {"MineRuleWndMediator", "MineRuleWnd"}, // 103
    {"MineBattleInfoWndMedaitor", "MineBattleInfoWnd"}, // 104
    {"TranscriptFamilyWndMediator", "TranscriptFamilyWnd"}, // 105
    {"TranscriptChapterWndMediator", "TranscriptChapterWnd"}, // 106
    {"BuyItemWndMediator", "BuyItemWnd"}, // 107
    {"SellItemWndMediator", "SellItemWnd"}, // 108
    {"RenameWndMediator", "RenameWnd"}, // 109
    {"ViewGovInfoWndMediator", "ViewGovInfoWnd"}, // 110
    {"ExchangeCodeMediator", "ExchangeCodeWnd"}, // 111
    {"PackMediator", "PackWnd"}, // 112
    {"ActivityFiveMediator", "ActivityFive"}, // 113
    {"BossFightWndMediator", "BossFightWnd"}, // 114
    {"BossFightRankWndMediator", "BossFightRankWnd"}, // 115
    {"ActivitySixMediator", "ActivitySix"}, // 116
    {"DailyBattleInfoWndMediator", "DailyBattleInfoWnd"}, // 117
    {"DailyBattleSelectWndMediator", "DailyBattleSelectWnd"}, // 118
    {"TabSupportMediator", "TabSupport"}, // 119
    {"OpenItemWndMediator", "OpenItemWnd"}, // 120
    {"DirectWndMediator", "DirectWnd"}, // 121
    {"FiveWorkWndMediator", "FiveWorkWnd"}, // 122
    {"ActivitySevenMediator", "ActivitySeven"}, // 123
    {"LotteryWndMediator", "LotteryWnd"}, // 124
    {"LotteryDrawWndMediator", "LotteryDrawWnd"}, // 125
    {"LotteryLastRecordWndMediator", "LotteryLastRecordWnd"}, // 126
    {"LotteryTodayListWndMediator", "LotteryTodayListWnd"}, // 127
    {"LotteryInfoWndMediator", "LottoryInfoWnd"}, // 128
    {"Activity35yearWndMediator", "Activity35yearWnd"}, // 129
    {"ActivityEightMediator", "ActivityEight"}, // 130
    {"ExchangeWndMediator", "ExchangeWnd"}, // 131
    {"TabExchangeVexarMediator", "TabExchangeVexar"}, // 132
    {"ActivityNineMediator", "ActivityNine"}, // 133
    {"GuildWarAdWndMediator", "GuildWarAdWnd"}, // 134
    {"ActivityTenMediator", "ActivityTen"}, // 135
    {"BindMobileWndMediator", "BindMobileWnd"}, // 136
    {"ChangePwdWndMediator", "ChangePwdWnd"}, // 137
    {"BindWndMediator", "BindWnd"}, // 138
    {"GuildWarWndMediator", "GuildWarWnd"}, // 139
    {"GuildWarFormationWndMediator", "GuildWarFormationWnd"}, // 140
    {"GuildWarFightWndMediator", "GuildWarFightWnd"}, // 141
    {"GuildWarPioneerWndMediator", "GuildWarPioneerWnd"}, // 142
    {"GuildWarRankWndMediator", "GuildWarRankWnd"}, // 143
    {"GuildMemberSelectWndMediator", "GuildMemberSelectWnd"}, // 144
    {"GuildShipWndMediator", "GuildShipWnd"}, // 145
    {"TabChargeMediator", "TabCharge"}, // 146
    {"ChargeUpgradeWndMediator", "ChargeUpgradeWnd"}, // 147
    {"GuildWarAwardWndMediator", "GuildWarAwardWnd"}, // 148
    {"RolesWndMediator", "RolesWnd"}, // 149
    {"ActivityElevenMediator", "ActivityEleven"}, // 150
    {"YearFeteWndMediator", "YearFeteWnd"}, // 151
}};

// One row shape serves three kinds of event, which is why the event is text even when it is a
// number. A local event repeats its name, as in SHOW_CITY, SHOW_CITY, ShowCityCMD. A message
// carries its id in decimal, as in LS2U_NMID_Login, 4100, LoginAckCMD. A socket event carries its
// small id, as in MSG_CONNECT, 1, ConnectedCMD. Fields are filled by position and share one type,
// so a row in the wrong order compiles; the order is constant, event, command.
struct BindingRow {
    // The constant that names the event: of EnumEventType, of EnumProto, or a socket event.
    std::string_view constant;
    // The event name raised: the local name itself, the decimal message id, or the socket id.
    std::string_view event;
    // The class name cannot be derived from the constant and need not be unique.
    // CHANEL2U_NMID_OrganSuck leads to AbsorbVexarAckCommand, and the endings vary between CMD,
    // Command and none, as in ShowAllEquip. One command may serve several events:
    // VerifyReceiptReqCMD is bound to both 4498 and 4512, and VerifyReceiptAckCMD to both 4499 and
    // 4513. A lookup from command to event must therefore expect more than one row, so use the
    // event as the key.
    std::string_view command;
};

// Groups follow the subsystem that owns the command, not the kind or number of the event.
// MSG_DISCONNECT stands with the network transport, yet MSG_CONNECT stands with the login
// commands, and within a group ids may go down, as 4135 comes before 4134. Sorting the rows would
// thus destroy the order being described. The group headings take up no index: the five client
// core rows are 0 to 4 and MSG_DISCONNECT is 5. Requests the client sends, such as 4112, are bound
// here as well as the replies, such as 4113.
inline constexpr std::array<BindingRow, 406> kBindings = {{
    // Client core
    {"QUIT_GAME", "QUIT_GAME", "QuitGameCMD"},
    {"ERROR_CODE", "ERROR_CODE", "ErrorCodeCMD"},
    {"REFRESH_WEBPAGE", "REFRESH_WEBPAGE", "RefreshWebPageCMD"},
    {"OPEN_URL", "OPEN_URL", "OpenUrlCMD"},
    {"LOADGROUP", "LOADGROUP", "LoadGroupCMD"},
    // Network transport and message dispatch
    {"MSG_DISCONNECT", "0", "DisconnectedCMD"},
    {"S2U_NMID_ServerTime", "20486", "ServerTimeCMD"},
    {"S2U_NMID_FORCEDISCONNECT", "20485", "ForceDisconnectCMD"},
    // Game data and player state
    {"CHANEL2U_NMID_MONEY", "4183", "MoneyCommand"},
    {"CHANEL2U_NMID_DayUpdate", "4264", "DayUpdateCMD"},
    {"CHANEL2U_NMID_UserData", "4263", "UserDataCMD"},
    // User-interface toolkit
    {"SHOW_ALERT", "SHOW_ALERT", "ShowAlertCMD"},
    {"SHOW_WAIT", "SHOW_WAIT", "ShowWaitCMD"},
    {"SHOW_VIEWGIFT", "SHOW_VIEWGIFT", "ShowViewGiftCMD"},
    // Account, login and platform services
    {"CONNECT_LS", "CONNECT_LS", "ConnectLSCMD"},
    {"SHOW_LOGIN", "SHOW_LOGIN", "ShowLoginCMD"},
    {"SHOW_SELSERVER", "SHOW_SELSERVER", "ShowSelServeCMD"},
    {"SHOW_ZONE", "SHOW_ZONE", "ShowZonesCMD"},
    {"START_LOGIN", "START_LOGIN", "StartLoginCMD"},
    {"SHOW_BINDMOBILE", "SHOW_BINDMOBILE", "ShowBindMobileCMD"},
    {"SHOW_CHANGEPWD", "SHOW_CHANGEPWD", "ShowChangePwdCMD"},
    {"SHOW_BIND", "SHOW_BIND", "ShowBindWndCMD"},
    {"AUTO_REG", "AUTO_REG", "AutoRegReqCMD"},
    {"SHOW_ROLES", "SHOW_ROLES", "ShowRolesCMD"},
    {"MSG_CONNECT", "1", "ConnectedCMD"},
    {"LS2U_NMID_Login", "4100", "LoginAckCMD"},
    {"LS2U_NMID_Register", "4474", "RegCMD"},
    {"LS2U_NMID_Roles", "4611", "RolesCMD"},
    {"U2LS_NMID_ChooseRoleLogin", "4612", "ChooseRoleLoginCMD"},
    {"CHANEL2U_NMID_Login_ACK", "4103", "LoginCSAckCMD"},
    {"U2CHANEL_NMID_SetNameAndHead", "4380", "NameAndIconReqCMD"},
    {"CHANEL2U_NMID_SetNameAndHead", "4381", "NameAndIconAckCMD"},
    // City hub
    {"PLAY_CG", "PLAY_CG", "PlayCGCMD"},
    {"SHOW_CITY", "SHOW_CITY", "ShowCityCMD"},
    {"SHOW_STUDIO", "SHOW_STUDIO", "ShowStudioCMD"},
    {"SHOW_MAILBOX", "SHOW_MAILBOX", "ShowMailBoxCMD"},
    {"SHOW_MAIL", "SHOW_MAIL", "ShowMailReadCMD"},
    {"SHOW_VIEWUPGRADE", "SHOW_VIEWUPGRADE", "ShowViewUpgradeCMD"},
    {"SHOW_SETPANEL", "SHOW_SETPANEL", "ShowSetPanelCMD"},
    {"SHOW_RENAME", "SHOW_RENAME", "ShowRenameCMD"},
    {"SHOW_VIEWGOVINFO", "SHOW_VIEWGOVINFO", "ShowViewGovInfoCMD"},
    {"SHOW_DIRECT", "SHOW_DIRECT", "ShowDirectCMD"},
    {"SHOW_ZHANLIEFFECT", "SHOW_ZHANLIEFFECT", "ShowZhanliEffectCMD"},
    {"SHOW_FIVEWORK", "SHOW_FIVEWORK", "ShowFiveWorkCMD"},
    {"SHOW_35YEAR", "SHOW_35YEAR", "Show35YearCMD"},
    {"CHANEL2U_NMID_FinishLogin", "4464", "FinishLoginCMD"},
    {"CHANEL2U_NMID_BuildAwardCount", "4240", "BuildAwardCountCMD"},
    {"CHANEL2U_NMID_TakeBuildAward", "4239", "TakeBuildAwardCMD"},
    {"U2CHANEL_NMID_TakeBuildAward", "4238", "TakeBuildAwardReqCMD"},
    {"U2CHANEL_NMID_FreshTask", "4257", "FreshTaskCMD"},
    {"U2S_NMID_Chat", "20483", "ChatReqCMD"},
    {"S2U_NMID_Chat", "20484", "ChatAckCMD"},
    {"CHANEL2U_NMID_GuildChatAck", "4494", "GuildChatHistoryCMD"},
    // Campaign battles and fight playback
    {"SHOW_FIGHT", "SHOW_FIGHT", "ShowFightCMD"},
    {"SHOW_ONE_ATTACK", "SHOW_ONE_ATTACK", "ShowOneAttackCMD"},
    {"SHOW_TRANSCRIPT", "SHOW_TRANSCRIPT", "ShowTranscriptCMD"},
    {"SHOW_TRANSCRIPTSEL", "SHOW_TRANSCRIPTSEL", "ShowTranscriptSelCMD"},
    {"SHOW_AUTOFIGHT", "SHOW_AUTOFIGHT", "ShowAutoFightCMD"},
    {"SHOW_BATTLEFAMILY", "SHOW_BATTLEFAMILY", "ShowTranscriptFamilyCMD"},
    {"SHOW_BATTLECHAPTER", "SHOW_BATTLECHAPTER", "ShowTranscriptChapterCMD"},
    {"CHANEL2U_NMID_AllBattle", "4110", "AllBattleCMD"},
    {"CHANEL2U_NMID_PKEnemy", "4251", "PKEnemyCMD"},
    {"U2CHANEL_NMID_EnterBattle", "4112", "EnterTranscriptReqCMD"},
    {"CHANEL2U_NMID_EnterBattle", "4113", "EnterTranscriptAckCMD"},
    {"CHANEL2U_NMID_UserEnergy", "4236", "UserEnergyCMD"},
    {"CHANEL2U_NMID_BattleAward", "4116", "TranscriptAwardCMD"},
    {"U2CHANEL_NMID_ShowFightOver", "4115", "FightEndCMD"},
    {"CHANEL2U_NMID_FightPlayer", "4122", "FightPlayerAckCMD"},
    {"CHANEL2U_NMID_ActiveBattle", "4212", "ActiveBattleCMD"},
    {"CHANEL2U_NMID_AutoBattleAward", "4188", "AutoBattleAwardCMD"},
    {"CHANEL2U_NMID_AutoFightBattle", "4187", "AutoFightBattleCMD"},
    {"U2CHANEL_NMID_AutoFightBattle", "4186", "AutoFightBattleReqCMD"},
    {"U2CHANEL_NMID_BuyEnergy", "4261", "BuyEnergyReqCMD"},
    {"CHANEL2U_NMID_BuyEnergy", "4262", "BuyEnergyCMD"},
    {"U2CHANEL_NMID_ResetHeroBattle", "4259", "ResetHeroBattleReqCMD"},
    {"CHANEL2U_NMID_ResetHeroBattle", "4260", "ResetHeroBattleCMD"},
    // Mechs
    {"SHOW_RURUD", "SHOW_RURUD", "ShowRurudCMD"},
    {"SHOW_ALLMS", "SHOW_ALLMS", "ShowAllMSCMD"},
    {"SHOW_VIEWMS", "SHOW_VIEWMS", "ShowViewMSCMD"},
    {"SHOW_VIEWADVANCE", "SHOW_VIEWADVANCE", "ShowViewAdvanceCMD"},
    {"SHOW_SKILL", "SHOW_SKILL", "ShowViewSkillCMD"},
    {"SHOW_EXCHANGE", "SHOW_EXCHANGE", "ShowExchangeCMD"},
    {"CHANEL2U_NMID_Organism", "4108", "AllVexarCMD"},
    {"U2CHANEL_NMID_ComposeVexar", "4124", "ComposeVexarReqCMD"},
    {"CHANEL2U_NMID_ComposeVexar", "4125", "ComposeVexarAckCMD"},
    {"U2CHANEL_NMID_OrganSuck", "4140", "AbsorbVexarReqCommand"},
    {"CHANEL2U_NMID_OrganSuck", "4141", "AbsorbVexarAckCommand"},
    {"U2CHANEL_NMID_AdvancedOrganism", "4423", "AdvancedOrganismReqCMD"},
    {"CHANEL2U_NMID_AdvancedOrganism", "4424", "AdvancedOrganismAckCMD"},
    {"U2CHANEL_NMID_SellOrganism", "4168", "SellOrganismReqCMD"},
    {"CHANEL2U_NMID_SellOrganism", "4169", "SellOrganismCMD"},
    {"CHANEL2U_NMID_AddOrganism", "4191", "AddMSCMD"},
    {"CHANEL2U_NMID_CrispToVexar", "4460", "CrispToVexarAckCMD"},
    {"CHANEL2U_NMID_SplitVexar", "4127", "SplitVexarCMD"},
    {"U2CHANEL_NMID_SplitVexar", "4126", "SplitVexarReqCMD"},
    {"CHANEL2U_NMID_OrganismBook", "4173", "MSBookCMD"},
    {"CHANEL2U_NMID_AddOrganInBook", "4465", "AddMSInBookCMD"},
    {"U2CHANEL_NMID_ExChangeItem", "4495", "ExchangeItemReqCMD"},
    {"CHANEL2U_NMID_ExChangeItem", "4496", "ExchangeItemCMD"},
    {"U2CHANEL_NMID_SellSilverOrgan", "4514", "SellSilverOrganReqCMD"},
    {"CHANEL2U_NMID_SellSilverOrgan", "4515", "SellSilverOrganCMD"},
    // Pilots
    {"SHOW_ALLPILOT", "SHOW_ALLPILOT", "ShowAllPilotCMD"},
    {"SHOW_ALLTALENT", "SHOW_ALLTALENT", "ShowAllTalentCMD"},
    {"SHOW_VIEWPILOT", "SHOW_VIEWPILOT", "ShowViewPilotCMD"},
    {"SHOW_PILOTSTRENGTHEN", "SHOW_PILOTSTRENGTHEN", "ShowPilotStrenthenCMD"},
    {"SHOW_SCHOOL", "SHOW_SCHOOL", "ShowPilotSchoolCMD"},
    {"SHOW_TALENTUPGRADE", "SHOW_TALENTUPGRADE", "ShowTalentUpgradeCMD"},
    {"CHANEL2U_NMID_Pilot", "4107", "AllPilotCMD"},
    {"CHANEL2U_NMID_AllRecruitIndex", "4192", "AllRecruitCMD"},
    {"U2CHANEL_NMID_WashPilotAttr", "4158", "WashPilotReqCMD"},
    {"CHANEL2U_NMID_WashPilotAttr", "4159", "WashPilotAckCMD"},
    {"U2CHANEL_NMID_LearnTalent", "4206", "TalentLearnReqCMD"},
    {"CHANEL2U_NMID_LearnTalent", "4207", "TalentLearnAckCMD"},
    {"U2CHANEL_NMID_ChangeTalent", "4204", "TalentChangeReqCMD"},
    {"CHANEL2U_NMID_ChangeTalent", "4205", "TalentChangeAckCMD"},
    {"U2CHANEL_NMID_UpGradeTalent", "4160", "TalentUpgradeReqCMD"},
    {"CHANEL2U_NMID_UpGradeTalent", "4161", "TalentUpgradeAckCMD"},
    {"U2CHANEL_NMID_RecordTalent", "4162", "TalentCopyReqCMD"},
    {"CHANEL2U_NMID_RecordTalent", "4163", "TalentCopyAckCMD"},
    {"U2CHANEL_NMID_FirePilot", "4166", "PilotFireReqCMD"},
    {"CHANEL2U_NMID_FirePilot", "4167", "PilotFireAckCMD"},
    {"U2CHANEL_NMID_RecruitPilot", "4193", "PilotRecruitReqCMD"},
    {"CHANEL2U_NMID_RecruitPilot", "4194", "PilotRecruitAckCMD"},
    {"U2CHANEL_NMID_RefrashRecruit", "4197", "RefreshRecruitReqCMD"},
    {"CHANEL2U_NMID_RefrashRecruit", "4198", "RefreshRecruitAckCMD"},
    {"U2CHANEL_NMID_FinishRefrash", "4199", "SkipRecruitCDReqCMD"},
    {"CHANEL2U_NMID_FinishRefrash", "4200", "SkipRecruitCDAckCMD"},
    {"CHANEL2U_NMID_AddPilot", "4201", "AddPilotCMD"},
    // Formation
    {"SHOW_FORMATION", "SHOW_FORMATION", "ShowFormationCMD"},
    {"CHANEL2U_NMID_Vexar", "4109", "AllVexarWithPilotCMD"},
    {"U2CHANEL_NMID_TroopVexar", "4241", "TroopConfigReqCMD"},
    {"CHANEL2U_NMID_TroopVexar", "4242", "TroopConfigAckCMD"},
    {"CHANEL2U_NMID_UpTroopTech", "4402", "UpgradeTechAckCMD"},
    {"U2CHANEL_NMID_SetHelpTroopVexar", "4476", "SetHelpTroopVexarReqCMD"},
    {"CHANEL2U_NMID_SetHelpTroopVexar", "4477", "SetHelpTroopVexarCMD"},
    {"U2CHANEL_NMID_ActiveHelpTroopPos", "4478", "ActiveHelpTroopPosReqCMD"},
    {"CHANEL2U_NMID_ActiveHelpTroopPos", "4479", "ActiveHelpTroopPosCMD"},
    // Equipment
    {"SHOW_ALLEQUIP", "SHOW_ALLEQUIP", "ShowAllEquip"},
    {"SHOW_VIEWEQUIP", "SHOW_VIEWEQUIP", "ShowViewEquipCMD"},
    {"SHOW_EQUIPFIRM", "SHOW_EQUIPFIRM", "ShowEquipFirmCMD"},
    {"SHOW_AUTOSTRONG", "SHOW_AUTOSTRONG", "ShowViewAutoStrongCMD"},
    {"CHANEL2U_NMID_AllComponent", "4420", "AllEquipCMD"},
    {"U2CHANEL_NMID_ChangeComponent", "4421", "ChangeEquipReqCMD"},
    {"CHANEL2U_NMID_ChangeComponent", "4422", "ChangeEquipAckCMD"},
    {"CHANEL2U_NMID_Strong", "4135", "StrongComponentCMD"},
    {"U2CHANEL_NMID_Strong", "4134", "StrongComponentReqCMD"},
    {"CHANEL2U_NMID_AddComponent", "4442", "AddComponent"},
    {"U2CHANEL_NMID_AutoStrong", "4432", "AutoStrongReqCMD"},
    {"CHANEL2U_NMID_AutoStrong", "4433", "AutoStrongCMD"},
    {"CHANEL2U_NMID_SellComponent", "4454", "SellComponentCMD"},
    {"U2CHANEL_NMID_SellComponent", "4453", "SellComponentReqCMD"},
    // Evolution chamber
    {"SHOW_EVOLUTION", "SHOW_EVOLUTION", "ShowEvolutionCMD"},
    {"SHOW_CHARGEUPGRADE", "SHOW_CHARGEUPGRADE", "ShowChargeUpgradeCMD"},
    {"CHANEL2U_NMID_AllTrainIndexInfo", "4172", "AllTrainingCMD"},
    {"U2CHANEL_NMID_ActiveTrainIndex", "4149", "UnlockTrainingReqCMD"},
    {"CHANEL2U_NMID_ActiveTrainIndex", "4150", "UnlockTrainingAckCMD"},
    {"U2CHANEL_NMID_TrainVexar", "4151", "StartTrainingReqCMD"},
    {"CHANEL2U_NMID_TrainVexar", "4152", "StartTrainingAckCMD"},
    {"U2CHANEL_NMID_FinishTrain", "4177", "FinishTrainingReqCMD"},
    {"CHANEL2U_NMID_FinishTrain", "4178", "FinishTrainingAckCMD"},
    {"CHANEL2U_NMID_ComposeComponent", "4447", "SmeltEquipCMD"},
    {"CHANEL2U_NMID_ResetOrgan", "4449", "ResetVexarCMD"},
    {"CHANEL2U_NMID_LevelUpSlot", "4517", "LevelUpSlotCMD"},
    {"U2CHANEL_NMID_LevelUpSlot", "4516", "LevelUpSlotReqCMD"},
    {"CHANEL2U_NMID_TransformSlot", "4519", "TransformSlotCMD"},
    {"U2CHANEL_NMID_TransformSlot", "4518", "TransformSlotReqCMD"},
    {"CHANEL2U_NMID_ActiveSlotPos", "4521", "ActiveSlotPosCMD"},
    {"U2CHANEL_NMID_ActiveSlotPos", "4520", "ActiveSlotPosReqCMD"},
    // Daily battles and tower floors
    {"SHOW_FLOORBATTLE", "SHOW_FLOORBATTLE", "ShowFloorBattleCMD"},
    {"SHOW_FLOORRANK", "SHOW_FLOORRANK", "ShowFloorBattleRankCMD"},
    {"SHOW_DAILYBATTLEINFO", "SHOW_DAILYBATTLEINFO", "ShowDailyBattleInfoCMD"},
    {"SHOW_DAILYBATTLESELECT", "SHOW_DAILYBATTLESELECT", "ShowDailyBattleSelectCMD"},
    {"U2CHANEL_NMID_ClimbFloor", "4434", "ClimbFloorReqCMD"},
    {"CHANEL2U_NMID_ClimbFloor", "4435", "ClimbFloorCMD"},
    {"U2CHANEL_NMID_ReqFloorData", "4436", "FloorDataReqCMD"},
    {"CHANEL2U_NMID_FloorData", "4437", "FloorDataCMD"},
    {"U2CHANEL_NMID_ResetClimbFloor", "4438", "ResetClimbFloorReqCMD"},
    {"CHANEL2U_NMID_ResetClimbFloor", "4439", "ResetClimbFloorCMD"},
    {"U2CHANEL_NMID_StopAutoFloor", "4455", "StopAutoFloorReqCMD"},
    {"CHANEL2U_NMID_StopAutoFloor", "4456", "StopAutoFloorCMD"},
    {"U2CHANEL_NMID_BuyFloorTryCount", "4457", "BuyFloorTryCountReqCMD"},
    {"CHANEL2U_NMID_BuyFloorTryCount", "4458", "BuyFloorTryCountCMD"},
    {"U2CHANEL_NMID_AutoFloorAward", "4451", "AutoFloorAwardReqCMD"},
    {"CHANEL2U_NMID_AutoFloorAward", "4452", "AutoFloorAwardCMD"},
    {"U2CHANEL_NMID_Rank_Req", "4218", "RankInfoReqCMD"},
    {"CHANEL2U_NMID_Rank_Ack", "4219", "RankInfoCMD"},
    {"CHANEL2U_NMID_FloorAward", "4450", "FloorAwardCMD"},
    {"U2CHANEL_NMID_EnterDailyBattle", "4470", "EnterDailyBattleReqCMD"},
    {"CHANEL2U_NMID_DailyBattleData", "4471", "DailyBattleDataCMD"},
    {"CHANEL2U_NMID_EnterDailyBattle", "4472", "EnterDailyBattleAckCMD"},
    // Arena, rankings and titles
    {"SHOW_ARENA", "SHOW_ARENA", "ShowArenaCMD"},
    {"SHOW_TOPTEN", "SHOW_TOPTEN", "ShowTopTenCMD"},
    {"SHOW_TITLE_UPGRADE", "SHOW_TITLE_UPGRADE", "ShowTitleUpgradeCMD"},
    {"SHOW_EXCHANGEAWARD", "SHOW_EXCHANGEAWARD", "ShowExchangeAwardCMD"},
    {"CHANEL2U_NMID_AllChallenger", "4215", "AllChallengerCMD"},
    {"CHANEL2U_NMID_PKRankInfo", "4217", "PKRankInfoCMD"},
    {"U2CHANEL_NMID_Challenge", "4132", "ChallengeReqCMD"},
    {"CHANEL2U_NMID_Challenge", "4133", "ChallengeAckCMD"},
    {"CHANEL2U_NMID_RefrashPKRank", "4226", "RefreshChallengeCMD"},
    {"U2CHANEL_NMID_ClearPKCDTime", "4229", "ResetChallengeCDReqCMD"},
    {"CHANEL2U_NMID_ClearPKCDTime", "4230", "ResetChallengeCDAckCMD"},
    {"U2CHANEL_NMID_AddPKCount", "4227", "AddChallengeCountReqCMD"},
    {"CHANEL2U_NMID_AddPKCount", "4228", "AddChallengeCountAckCMD"},
    {"CHANEL2U_NMID_PKRankTen", "4429", "TopTenAckCMD"},
    {"U2CHANEL_NMID_UpTitle", "4220", "UpgradeTitleReqCMD"},
    {"CHANEL2U_NMID_UpTitle", "4221", "UpgradeTitleAckCMD"},
    {"CHANEL2U_NMID_ChallengeAward", "4258", "ChallengeAwardCMD"},
    {"CHANEL2U_NMID_HonorShopInfo", "4443", "HonorShopInfoCMD"},
    {"U2CHANEL_NMID_BuyHonorShopItem", "4444", "BuyHonorShopItemReqCMD"},
    {"CHANEL2U_NMID_BuyHonorShopItem", "4445", "BuyHonorShopItemCMD"},
    {"CHANEL2U_NMID_AwardPKRank", "4180", "AwardPKRankCMD"},
    {"CHANEL2U_NMID_AwardTitle", "4223", "AwardTitleCMD"},
    {"U2CHANEL_NMID_RefrashPKRank", "4225", "RefrashPKRankCMD"},
    {"CHANEL2U_NMID_JoinRank", "4131", "JoinRankAckCMD"},
    // Guild
    {"SHOW_GUILD", "SHOW_GUILD", "ShowGuildCMD"},
    {"SHOW_GUILD_HALL", "SHOW_GUILD_HALL", "ShowGuildHallCMD"},
    {"SHOW_GUILD_JUNXU", "SHOW_GUILD_JUNXU", "ShowGuildJunxuCMD"},
    {"SHOW_GUILD_ENTRY", "SHOW_GUILD_ENTRY", "ShowGuildEntryCMD"},
    {"SHOW_GUILDMEMBER", "SHOW_GUILDMEMBER", "ShowGuildMemberCMD"},
    {"SHOW_GUILDAPPLICANT", "SHOW_GUILDAPPLICANT", "ShowGuildApplicantCMD"},
    {"SHOW_GUILDMANAGE", "SHOW_GUILDMANAGE", "ShowGuildManageCMD"},
    {"SHOW_GUILDTRANSFER", "SHOW_GUILDTRANSFER", "ShowGuildTransferCMD"},
    {"SHOW_GUILDAD", "SHOW_GUILDAD", "ShowGuildADCMD"},
    {"SHOW_GUILDPWD", "SHOW_GUILDPWD", "ShowGuildPwdCMD"},
    {"SHOW_GUILDDISMISS", "SHOW_GUILDDISMISS", "ShowGuildDismissCMD"},
    {"SHOW_GUILDEVENT", "SHOW_GUILDEVENT", "ShowGuildEventCMD"},
    {"SHOW_GUILDSHOP", "SHOW_GUILDSHOP", "ShowGuildShopCMD"},
    {"CHANEL2U_NMID_UserGuildMember", "4296", "UserGuildMemberCMD"},
    {"CHANEL2U_NMID_CreateGuild", "4289", "GuildCreateCMD"},
    {"U2CHANEL_NMID_EnterGuild", "4290", "EnterGuildReqCMD"},
    {"CHANEL2U_NMID_EnterGuild", "4291", "EnterGuildAckCMD"},
    {"CHANEL2U_NMID_GuildList", "4293", "GuildListCMD"},
    {"U2CHANEL_NMID_GuildList", "4292", "GuildListReqCMD"},
    {"U2CHANEL_NMID_GuildMemberList", "4294", "GuildMemberListReqCMD"},
    {"CHANEL2U_NMID_GuildMemberList", "4295", "GuildMemberListAckCMD"},
    {"U2CHANEL_NMID_ManageGuildMember", "4299", "ManageGuildReqCMD"},
    {"CHANEL2U_NMID_ManageGuildMember", "4300", "ManageGuildAckCMD"},
    {"CHANEL2U_NMID_GuildManageMember", "4321", "GuildManageCMD"},
    {"CHANEL2U_NMID_UpdateGuildMember", "4320", "UpdateGuildMemberCMD"},
    {"CHANEL2U_NMID_ApplyJoinGuild", "4298", "ApplyJoinGuildCMD"},
    {"U2CHANEL_NMID_CancelGuild", "4306", "CancelGuildReqCMD"},
    {"CHANEL2U_NMID_CancelGuild", "4307", "CancelGuildAckCMD"},
    {"CHANEL2U_NMID_UpdateGuildInfo", "4310", "UpdateGuildInfoCMD"},
    {"CHANEL2U_NMID_GuildDismiss", "4316", "GuildDismissCMD"},
    {"U2CHANEL_NMID_GuildEvent", "4314", "AllGuildEventReqCMD"},
    {"CHANEL2U_NMID_GuildEvent", "4315", "AllGuildEventAckCMD"},
    {"CHANEL2U_NMID_AddGuildEvent", "4319", "AddGuildEventCMD"},
    {"CHANEL2U_NMID_DevoteGuild", "4305", "GuildDevoteCMD"},
    {"CHANEL2U_NMID_GuildSignUp", "4481", "GuildSignupCMD"},
    {"U2CHANEL_NMID_UpGradeGuildBuild", "4308", "UpGuildBuildReqCMD"},
    {"CHANEL2U_NMID_UpGradeGuildBuild", "4309", "UpGuildBuildAckCMD"},
    {"CHANEL2U_NMID_UpdateGuildBuild", "4311", "UpdateGuildBuildCMD"},
    {"CHANEL2U_NMID_BuyGuildShopItem", "4483", "BuyGuildShopItemCMD"},
    // Guild war
    {"SHOW_GUILDWAR", "SHOW_GUILDWAR", "ShowGuildWarCMD"},
    {"SHOW_GUILDWARFIGHT", "SHOW_GUILDWARFIGHT", "ShowGuildWarFightCMD"},
    {"SHOW_GUILDWARRULE", "SHOW_GUILDWARRULE", "ShowGuildWarRuleCMD"},
    {"SHOW_GUILDWARRANK", "SHOW_GUILDWARRANK", "ShowGuildWarRankCMD"},
    {"SHOW_GUILDWARFORMAT", "SHOW_GUILDWARFORMAT", "ShowGuildWarFormationCMD"},
    {"SHOW_GUILDMEMBERSELECT", "SHOW_GUILDMEMBERSELECT", "ShowGuildMemberSelectCMD"},
    {"SHOW_GUILDFORWARD", "SHOW_GUILDFORWARD", "ShowGuildWarPioneerCMD"},
    {"SHOW_GUILDSHIP", "SHOW_GUILDSHIP", "ShowGuildShipCMD"},
    {"SHOW_GUILDWARAWARD", "SHOW_GUILDWARAWARD", "ShowGuildWarAwardCMD"},
    {"U2CHANEL_NMID_EnterGuildWar", "4331", "EnterGuildWarReqCMD"},
    {"CHANEL2U_NMID_EnterGuildWar", "4332", "EnterGuildWarCMD"},
    {"CHANEL2U_NMID_GuildTileInfo", "4333", "GuildWarTileInfoCMD"},
    {"U2CHANEL_NMID_UserAttackTile", "4334", "AttackGuildWarTileReqCMD"},
    {"CHANEL2U_NMID_UserAttackTile", "4335", "AttackGuildWarTileCMD"},
    {"CHANEL2U_NMID_VSGuildInfo", "4337", "VSGuildInfoCMD"},
    {"CHANEL2U_NMID_GuildWarStart", "4338", "GuildWarStartCMD"},
    {"CHANEL2U_NMID_GuildWarEnd", "4339", "GuildWarEndCMD"},
    {"CHANEL2U_NMID_GuildWarRoomInfo", "4341", "GuildWarRoomInfoCMD"},
    {"U2CHANEL_NMID_UserLeaveGuildWar", "4342", "LeaveGuildWarReqCMD"},
    {"U2CHANEL_NMID_UserBack", "4343", "GuildWarBackShipReqCMD"},
    {"U2CHANEL_NMID_GuildWarInspire", "4347", "InspireGuildWarReqCMD"},
    {"CHANEL2U_NMID_GuildWarInspire", "4348", "InspireGuildWarCMD"},
    {"CHANEL2U_NMID_GuildWarGuildLog", "4349", "GuildWarLogCMD"},
    {"CHANEL2U_NMID_GuildWarUsertLog", "4350", "GuildWarUserLogCMD"},
    {"U2CHANEL_NMID_GuildWarRec", "4352", "GuildWarRecReqCMD"},
    {"CHANEL2U_NMID_GuildWarRec", "4353", "GuildWarRecCMD"},
    {"CHANEL2U_NMID_GuildWarVS", "4354", "GuildWarVSCMD"},
    {"CHANEL2U_NMID_WarVexarHp", "4355", "VexarHpCMD"},
    {"U2CHANEL_NMID_GuildWarRank", "4356", "GuildWarRankReqCMD"},
    {"CHANEL2U_NMID_GuildWarRank", "4357", "GuildWarRankCMD"},
    {"U2CHANEL_NMID_AwardGuildWar", "4358", "AwardGuildWarRankReqCMD"},
    {"CHANEL2U_NMID_AwardGuildWar", "4359", "AwardGuildWarRankCMD"},
    {"CHANEL2U_NMID_AddGuildWarRank", "4360", "AddGuildWarRankCMD"},
    {"U2CHANEL_NMID_SignUpGuildWar", "4500", "SignUpGuildWarReqCMD"},
    {"CHANEL2U_NMID_SignUpGuildWar", "4501", "SignUpGuildWarCMD"},
    {"U2CHANEL_NMID_AutoFightGuildWar", "4502", "AutoFightGuildWarReqCMD"},
    {"CHANEL2U_NMID_AutoFightGuildWar", "4503", "AutoFightGuildWarCMD"},
    {"CHANEL2U_NMID_WarEvent", "4504", "GuildWarEventCMD"},
    {"CHANEL2U_NMID_AllWarEvent", "4505", "AllGuildWarEventCMD"},
    {"U2CHANEL_NMID_SetPioneers", "4506", "SetPioneersReqCMD"},
    {"CHANEL2U_NMID_SetPioneers", "4507", "SetPioneersCMD"},
    {"CHANEL2U_NMID_Pioneers", "4508", "PioneersCMD"},
    {"CHANEL2U_NMID_SignInWarMember", "4509", "SignInWarMemberCMD"},
    {"CHANEL2U_NMID_GuildWarUserDead", "4510", "GuildWarUserDeadCMD"},
    {"CHANEL2U_NMID_UserActionTime", "4511", "UserActionTimeCMD"},
    // World boss
    {"SHOW_BOSS", "SHOW_BOSS", "ShowBossCMD"},
    {"SHOW_BOSSRANK", "SHOW_BOSSRANK", "ShowBossRankCMD"},
    {"CHANEL2U_NMID_WorldBossInfo", "4388", "BossInfoCMD"},
    {"U2CHANEL_NMID_WorldBossInfo", "4468", "BossInfoReqCMD"},
    {"U2CHANEL_NMID_EnterWorldBoss", "4389", "EnterBossWarReqCMD"},
    {"CHANEL2U_NMID_EnterWorldBoss", "4390", "EnterBossWarCMD"},
    {"U2CHANEL_NMID_AttackWorldBoss", "4391", "AttackBossWarReqCMD"},
    {"CHANEL2U_NMID_AttackWorldBoss", "4392", "AttackBossWarCMD"},
    {"CHANEL2U_NMID_AttackWorldBoss_Rank", "4393", "BossBattleInfoCMD"},
    {"U2CHANEL_NMID_InspireBossWar", "4395", "InspireBossWarReqCMD"},
    {"CHANEL2U_NMID_InspireBossWar", "4396", "InspireBossWarCMD"},
    {"U2CHANEL_NMID_BuyCD", "4397", "BossWarBuyCDReqCMD"},
    {"CHANEL2U_NMID_BuyCD", "4398", "BossWarBuyCDCMD"},
    {"U2CHANEL_NMID_AttackWorldBoss_Rank", "4399", "BossBattleInfoReqCMD"},
    {"U2CHANEL_NMID_LeaveBossBattle", "4403", "LeaveBossBattleCMD"},
    {"U2CHANEL_NMID_AwardBossWar", "4404", "AwardBossWarReqCMD"},
    {"CHANEL2U_NMID_AwardBossWar", "4405", "AwardBossWarCMD"},
    {"CHANEL2U_NMID_BossWarEnd", "4406", "BossWarEndCMD"},
    {"CHANEL2U_NMID_BossBeAttack", "4407", "BossBeAttackCMD"},
    {"CHANEL2U_NMID_BossWarStart", "4412", "BossWarStartCMD"},
    {"CHANEL2U_NMID_BossDownAward", "4469", "BossDownAwardCMD"},
    // Mines
    {"SHOW_MINE", "SHOW_MINE", "ShowMineCMD"},
    {"SHOW_MINEINFO", "SHOW_MINEINFO", "ShowMineInfoCMD"},
    {"SHOW_MINERULE", "SHOW_MINERULE", "ShowMineRuleCMD"},
    {"SHOW_MINEBATTLEINFO", "SHOW_MINEBATTLEINFO", "ShowMineBattleInfoCMD"},
    {"U2CHANEL_NMID_Mine_Req", "4275", "EnterMineReqCMD"},
    {"CHANEL2U_NMID_Mine_Ack", "4276", "EnterMineAckCMD"},
    {"U2CHANEL_NMID_BuyAttackMine", "4285", "BuyAttackMineReqCMD"},
    {"CHANEL2U_NMID_BuyAttackMine", "4286", "BuyAttackMineAckCMD"},
    {"CHANEL2U_NMID_UserMineInfo", "4282", "UserMineInfoCMD"},
    {"U2CHANEL_NMID_AttackMine", "4278", "AttackMineReqCMD"},
    {"CHANEL2U_NMID_AttackMine", "4279", "AttackMineAckCMD"},
    {"U2CHANEL_NMID_AwardMine", "4283", "AwardMineReqCMD"},
    {"CHANEL2U_NMID_AwardMine", "4284", "AwardMineAckCMD"},
    {"CHANEL2U_NMID_MineOwnChg", "4277", "MineOwnerChangedCMD"},
    {"CHANEL2U_NMID_AllEventInfo", "4252", "AllEventCMD"},
    {"CHANEL2U_NMID_AddEvent", "4266", "AddEventCMD"},
    {"CHANEL2U_NMID_MineAttrChg", "4463", "MineAttrChangedCMD"},
    // Eggs and lottery
    {"SHOW_EGG", "SHOW_EGG", "ShowEggCMD"},
    {"SHOW_EGGRESULT", "SHOW_EGGRESULT", "ShowEggResultCMD"},
    {"SHOW_EGGSELECT", "SHOW_EGGSELECT", "ShowEggSelectCMD"},
    {"SHOW_LOTTERY", "SHOW_LOTTERY", "ShowLotteryCMD"},
    {"SHOW_LOTTERYDRAW", "SHOW_LOTTERYDRAW", "ShowLotteryDrawCMD"},
    {"SHOW_LOTTERYLASTRECORD", "SHOW_LOTTERYLASTRECORD", "ShowLotteryLastRecordCMD"},
    {"SHOW_LOTTERYTODAYRECORD", "SHOW_LOTTERYTODAYRECORD", "ShowLotteryTodayRecordCMD"},
    {"SHOW_LOTTERY_INFO", "SHOW_LOTTERY_INFO", "ShowLotteryInfoCMD"},
    {"CHANEL2U_NMID_UserEggInfo", "4427", "UserEggInfoCMD"},
    {"U2CHANEL_NMID_OpenUserEgg", "4425", "OpenEggReqCMD"},
    {"CHANEL2U_NMID_OpenUserEgg", "4426", "OpenEggAckCMD"},
    {"CHANEL2U_NMID_AllBingoUser", "4273", "AllBingoUserCMD"},
    {"CHANEL2U_NMID_AwardBingoEgg", "4441", "AwardBingoEggCMD"},
    {"U2CHANEL_NMID_HelloInfo", "4487", "HelloInfoReqCMD"},
    {"CHANEL2U_NMID_HelloInfo", "4488", "HelloInfoCMD"},
    {"U2CHANEL_NMID_OpenHello", "4489", "OpenHelloReqCMD"},
    {"CHANEL2U_NMID_OpenHello", "4490", "OpenHelloCMD"},
    {"U2CHANEL_NMID_AwardHello", "4491", "AwardHelloReqCMD"},
    {"CHANEL2U_NMID_AwardHello", "4492", "AwardHelloCMD"},
    {"CHANEL2U_NMID_TodayBingoHello", "4493", "TodayBingoHelloCMD"},
    // Shop and bag
    {"SHOW_STOREHOUSE", "SHOW_STOREHOUSE", "ShowStoreHouseCMD"},
    {"SHOW_MARKET", "SHOW_MARKET", "ShowMarketCMD"},
    {"SHOW_VIEWITEM", "SHOW_VIEWITEM", "ShowViewItemCMD"},
    {"SHOW_BUYITEM", "SHOW_BUYITEM", "ShowBuyItemCMD"},
    {"SHOW_SELLITEM", "SHOW_SELLITEM", "ShowSellItemCMD"},
    {"SHOW_OPENITEM", "SHOW_OPENITEM", "ShowOpenItemCMD"},
    {"CHANEL2U_NMID_Packet", "4153", "PacketCMD"},
    {"CHANEL2U_NMID_PacketItemInfo", "4176", "PacketItemInfoCMD"},
    {"U2CHANEL_NMID_BuyItem", "4246", "BuyItemReqCMD"},
    {"CHANEL2U_NMID_BuyItem", "4247", "BuyItemCMD"},
    {"U2CHANEL_NMID_SellItem", "4202", "SellItemReqCMD"},
    {"CHANEL2U_NMID_SellItem", "4203", "SellItemCMD"},
    {"U2CHANEL_NMID_OpenItem", "4270", "OpenItemReqCommand"},
    {"CHANEL2U_NMID_OpenItem", "4271", "OpenItemAckCommand"},
    {"U2CHANEL_NMID_OpenVipItem", "4327", "OpenVIPGiftReqCommand"},
    {"CHANEL2U_NMID_OpenVipItem", "4328", "OpenVIPGiftAckCommand"},
    {"U2CHANEL_NMID_OpenItemEx", "4484", "OpenItemExReqCMD"},
    {"CHANEL2U_NMID_OpenItemEx", "4485", "OpenItemExCMD"},
    {"CHANEL2U_NMID_ShopInfo", "4497", "ShopInfoCMD"},
    // VIP and top-up
    {"SHOW_VIP", "SHOW_VIP", "ShowVipCMD"},
    {"SHOW_TOPUP", "SHOW_TOPUP", "ShowTopupCMD"},
    {"CHECK_PAY", "CHECK_PAY", "CheckPayCMD"},
    {"CHANEL2U_NMID_PayedItem", "4462", "PayedItemCMD"},
    {"U2CHANEL_NMID_PayOrder", "4466", "PayOrderReqCMD"},
    {"CHANEL2U_NMID_PayOrder", "4467", "PayOrderAckCMD"},
    {"CHANEL2U_NMID_VipLevel", "4243", "VipLevelCMD"},
    {"U2CHANEL_NMID_IOSPay", "4498", "VerifyReceiptReqCMD"},
    {"U2CHANEL_NMID_GooglePay", "4512", "VerifyReceiptReqCMD"},
    {"CHANEL2U_NMID_IOSPay", "4499", "VerifyReceiptAckCMD"},
    {"CHANEL2U_NMID_GooglePay", "4513", "VerifyReceiptAckCMD"},
    // Tasks and activities
    {"SHOW_TASK", "SHOW_TASK", "ShowTaskCMD"},
    {"SHOW_ACTIVITY", "SHOW_ACTIVITY", "ShowActivityCMD"},
    {"SHOW_NEWSERVACT", "SHOW_NEWSERVACT", "ShowNewServActWnd"},
    {"SHOW_EXCHANGECODE", "SHOW_EXCHANGECODE", "ShowExchangeCodeCMD"},
    {"SHOW_YEARFITE", "SHOW_YEARFITE", "ShowYearFeteCMD"},
    {"CHANEL2U_NMID_AllTask", "4224", "AllTaskCMD"},
    {"CHANEL2U_NMID_NewTasks", "4231", "NewTaskCMD"},
    {"CHANEL2U_NMID_TaskAward", "4233", "TaskAwardCMD"},
    {"U2CHANEL_NMID_GetTaskAward", "4232", "TaskAwardReqCMD"},
    {"CHANEL2U_NMID_TaskInfo", "4237", "TaskInfoCMD"},
    {"CHANEL2U_NMID_AllGiftID", "4267", "AllGiftCommand"},
    {"U2CHANEL_NMID_Signup", "4244", "SignupReqCMD"},
    {"CHANEL2U_NMID_Signup", "4245", "SignupCMD"},
    {"U2CHANEL_NMID_GetGiftAward", "4268", "GetGiftReqCommand"},
    {"CHANEL2U_NMID_GetGiftAward", "4269", "GetGiftAckCommand"},
    {"CHANEL2U_NMID_ActivityInfo", "4461", "ActivityInfoCMD"},
    {"U2CHANEL_NMID_CDKey", "4329", "CDKeyReqCMD"},
    {"CHANEL2U_NMID_CDKey", "4330", "CDKeyCMD"},
    {"CHANEL2U_NMID_BetCasino", "4523", "BetCasinoCMD"},
    {"U2CHANEL_NMID_BetCasino", "4522", "BetCasinoReqCMD"},
}};

// The field order differs from BindingRow: here the id comes first and the constant second. The
// login message is LS2U_NMID_Login, 4100 in a binding but 4100, LS2U_NMID_Login here. All fields
// are string_view, so a row copied across without swapping the two compiles and only shows up as a
// mismatch when compared. Test the body class for emptiness before using it as a name: 4264 and
// 20485, for instance, carry an empty one.
struct RegistrationRow {
    // Decimal text in the same form as the event of a BindingRow, so the two can be compared
    // directly to find the command for a message: 4100 here meets 4100 there and gives
    // LoginAckCMD. Neither list can be built from the other, though: 4112 has a binding and no
    // registration, while 4344 has a registration and no binding. The rows run in numeric order,
    // which is not text order: as strings, 20484 sorts before 4100, so convert to a number before
    // checking or sorting.
    std::string_view id;
    // Does not determine the body class, so both are stored. CHANEL2U_NMID_Vexar decodes into
    // Channel2U_AllVexar, and S2U_NMID_Chat into Channel2U_Chat, whose prefix differs too. Several
    // messages may also share a class: 4445, 4483 and 4496 all use Channel2U_BuyHonorShopItem, and
    // 4113 and 4472 both use Channel2U_EnterBattle. Going from a class back to a message is
    // therefore ambiguous, and a change to a shared class affects the decoding of each message
    // that names it.
    std::string_view constant;
    // The class the body decodes into; empty for a message without a body.
    std::string_view bodyClass;
};

// The incoming messages registered with the socket service, in numeric order.
inline constexpr std::array<RegistrationRow, 191> kRegistrations = {{
    {"4100", "LS2U_NMID_Login", "LS2U_Login"},
    {"4103", "CHANEL2U_NMID_Login_ACK", "Channel2U_Login"},
    {"4107", "CHANEL2U_NMID_Pilot", "Channel2U_AllPilot"},
    {"4108", "CHANEL2U_NMID_Organism", "Channel2U_AllOrganism"},
    {"4109", "CHANEL2U_NMID_Vexar", "Channel2U_AllVexar"},
    {"4110", "CHANEL2U_NMID_AllBattle", "Channel2U_AllBattle"},
    {"4113", "CHANEL2U_NMID_EnterBattle", "Channel2U_EnterBattle"},
    {"4116", "CHANEL2U_NMID_BattleAward", "Channel2U_BattleAward"},
    {"4122", "CHANEL2U_NMID_FightPlayer", "Channel2U_FightPlayer"},
    {"4125", "CHANEL2U_NMID_ComposeVexar", "Channel2U_ComposeVexar"},
    {"4127", "CHANEL2U_NMID_SplitVexar", "Channel2U_SplitVexar"},
    {"4131", "CHANEL2U_NMID_JoinRank", "Channel2U_JoinRank"},
    {"4133", "CHANEL2U_NMID_Challenge", "Channel2U_Challenge"},
    {"4135", "CHANEL2U_NMID_Strong", "Channel2U_StrongComponent"},
    {"4141", "CHANEL2U_NMID_OrganSuck", "Channel2U_OrganSuck"},
    {"4150", "CHANEL2U_NMID_ActiveTrainIndex", "Channel2U_ActiveTrainIndex"},
    {"4152", "CHANEL2U_NMID_TrainVexar", "Channel2U_TrainVexar"},
    {"4153", "CHANEL2U_NMID_Packet", "Channel2U_Packet"},
    {"4159", "CHANEL2U_NMID_WashPilotAttr", "Channel2U_WashPilotAttr"},
    {"4161", "CHANEL2U_NMID_UpGradeTalent", "Channel2U_UpGradeTalent"},
    {"4163", "CHANEL2U_NMID_RecordTalent", "Channel2U_RecordTalent"},
    {"4167", "CHANEL2U_NMID_FirePilot", "Channel2U_FirePilot"},
    {"4169", "CHANEL2U_NMID_SellOrganism", "Channel2U_SellOrganism"},
    {"4172", "CHANEL2U_NMID_AllTrainIndexInfo", "Channel2U_TrainIndexInfo"},
    {"4173", "CHANEL2U_NMID_OrganismBook", "Channel2U_OrganismBook"},
    {"4176", "CHANEL2U_NMID_PacketItemInfo", "Channel2U_PacketItemInfo"},
    {"4178", "CHANEL2U_NMID_FinishTrain", "Channel2U_FinishTrain"},
    {"4180", "CHANEL2U_NMID_AwardPKRank", "Channel2U_AwardPKRank"},
    {"4183", "CHANEL2U_NMID_MONEY", "Channel2U_UserCoin"},
    {"4187", "CHANEL2U_NMID_AutoFightBattle", "Channel2U_AutoFightBattle"},
    {"4188", "CHANEL2U_NMID_AutoBattleAward", "Channel2U_AutoBattleAward"},
    {"4191", "CHANEL2U_NMID_AddOrganism", "Channel2U_AddOrganism"},
    {"4192", "CHANEL2U_NMID_AllRecruitIndex", "Channel2U_RecruitIndexInfo"},
    {"4194", "CHANEL2U_NMID_RecruitPilot", "Channel2U_RecruitPilot"},
    {"4198", "CHANEL2U_NMID_RefrashRecruit", "Channel2U_RefrashPilot"},
    {"4200", "CHANEL2U_NMID_FinishRefrash", "Channel2U_FinishRefrash"},
    {"4201", "CHANEL2U_NMID_AddPilot", "Channel2U_AddPilot"},
    {"4203", "CHANEL2U_NMID_SellItem", "Channel2U_SellItem"},
    {"4205", "CHANEL2U_NMID_ChangeTalent", "Channel2U_ChangeTalent"},
    {"4207", "CHANEL2U_NMID_LearnTalent", "Channel2U_LearnTalent"},
    {"4212", "CHANEL2U_NMID_ActiveBattle", "Channel2U_ActiveBattle"},
    {"4215", "CHANEL2U_NMID_AllChallenger", "Channel2U_AllChallenger"},
    {"4217", "CHANEL2U_NMID_PKRankInfo", "Channel2U_PKRankInfo"},
    {"4219", "CHANEL2U_NMID_Rank_Ack", "Channel2U_RankInfo"},
    {"4221", "CHANEL2U_NMID_UpTitle", "Channel2U_UpTitle"},
    {"4223", "CHANEL2U_NMID_AwardTitle", "Channel2U_AwardTitle"},
    {"4224", "CHANEL2U_NMID_AllTask", "Channel2U_AllTask"},
    {"4226", "CHANEL2U_NMID_RefrashPKRank", "Channel2U_RefrashPKRank"},
    {"4228", "CHANEL2U_NMID_AddPKCount", "Channel2U_AddPKCount"},
    {"4230", "CHANEL2U_NMID_ClearPKCDTime", "Channel2U_ClearPKCDTime"},
    {"4231", "CHANEL2U_NMID_NewTasks", "Channel2U_NewTasks"},
    {"4233", "CHANEL2U_NMID_TaskAward", "Channel2U_TaskAward"},
    {"4236", "CHANEL2U_NMID_UserEnergy", "Channel2U_UserEnergy"},
    {"4237", "CHANEL2U_NMID_TaskInfo", "Channel2U_TaskInfo"},
    {"4239", "CHANEL2U_NMID_TakeBuildAward", "Channel2U_TakeBuildAward"},
    {"4240", "CHANEL2U_NMID_BuildAwardCount", "Channel2U_BuildAwardCount"},
    {"4242", "CHANEL2U_NMID_TroopVexar", "Channel2U_TroopVexar"},
    {"4243", "CHANEL2U_NMID_VipLevel", "Channel2U_VipLevel"},
    {"4245", "CHANEL2U_NMID_Signup", "Channel2U_SignupAward"},
    {"4247", "CHANEL2U_NMID_BuyItem", "Channel2U_BuyItem"},
    {"4251", "CHANEL2U_NMID_PKEnemy", "Channel2U_PKEnemy"},
    {"4252", "CHANEL2U_NMID_AllEventInfo", "Channel2U_AllEvent"},
    {"4258", "CHANEL2U_NMID_ChallengeAward", "Channel2U_ChallengeAward"},
    {"4260", "CHANEL2U_NMID_ResetHeroBattle", "Channel2U_ResetHeroBattle"},
    {"4262", "CHANEL2U_NMID_BuyEnergy", "Channel2U_BuyEnergy"},
    {"4263", "CHANEL2U_NMID_UserData", "Channel2U_UserData"},
    {"4264", "CHANEL2U_NMID_DayUpdate", ""},
    {"4266", "CHANEL2U_NMID_AddEvent", "Channel2U_AddEvent"},
    {"4267", "CHANEL2U_NMID_AllGiftID", "Channel2U_AllGiftID"},
    {"4269", "CHANEL2U_NMID_GetGiftAward", "Channel2U_GetGift"},
    {"4271", "CHANEL2U_NMID_OpenItem", "Channel2U_OpenItem"},
    {"4273", "CHANEL2U_NMID_AllBingoUser", "Channel2U_AllBingoUser"},
    {"4276", "CHANEL2U_NMID_Mine_Ack", "Channel2U_MineOwnerInfo"},
    {"4277", "CHANEL2U_NMID_MineOwnChg", "Channel2U_MineOwnerChg"},
    {"4279", "CHANEL2U_NMID_AttackMine", "Channel2U_AttackMineOwner"},
    {"4282", "CHANEL2U_NMID_UserMineInfo", "Channel2U_UserMineInfo"},
    {"4284", "CHANEL2U_NMID_AwardMine", "Channel2U_AwardMine"},
    {"4286", "CHANEL2U_NMID_BuyAttackMine", "Channel2U_BuyAttactCount"},
    {"4289", "CHANEL2U_NMID_CreateGuild", "Channel2U_CreateGuild"},
    {"4291", "CHANEL2U_NMID_EnterGuild", "Channel2U_EnterGuild"},
    {"4293", "CHANEL2U_NMID_GuildList", "Channel2U_AllGuildlist"},
    {"4295", "CHANEL2U_NMID_GuildMemberList", "Channel2U_AllGuildMember"},
    {"4296", "CHANEL2U_NMID_UserGuildMember", "Channel2U_UserGuildMember"},
    {"4298", "CHANEL2U_NMID_ApplyJoinGuild", "Channel2U_ApplyJoinGuild"},
    {"4300", "CHANEL2U_NMID_ManageGuildMember", "Channel2U_ManageGuildMember"},
    {"4305", "CHANEL2U_NMID_DevoteGuild", "Channel2U_DevoteGuild"},
    {"4307", "CHANEL2U_NMID_CancelGuild", "Channel2U_CancleGuild"},
    {"4309", "CHANEL2U_NMID_UpGradeGuildBuild", "Channel2U_UpGradeGuildBuild"},
    {"4310", "CHANEL2U_NMID_UpdateGuildInfo", "Channel2U_UpdateGuildInfo"},
    {"4311", "CHANEL2U_NMID_UpdateGuildBuild", "Channel2U_UpdateGuildBuild"},
    {"4315", "CHANEL2U_NMID_GuildEvent", "Channel2U_GuildEvent"},
    {"4316", "CHANEL2U_NMID_GuildDismiss", "Channel2U_GuildDismiss"},
    {"4319", "CHANEL2U_NMID_AddGuildEvent", "Channel2U_AddGuildEvent"},
    {"4320", "CHANEL2U_NMID_UpdateGuildMember", "Channel2U_UpdataGuildMember"},
    {"4321", "CHANEL2U_NMID_GuildManageMember", "Channel2U_GuildManageMember"},
    {"4328", "CHANEL2U_NMID_OpenVipItem", "Channel2U_OpenVipItem"},
    {"4330", "CHANEL2U_NMID_CDKey", "Channel2U_CDKey"},
    {"4332", "CHANEL2U_NMID_EnterGuildWar", "Channel2U_EnterGuildWar"},
    {"4333", "CHANEL2U_NMID_GuildTileInfo", "Channel2U_GuildWarTileInfo"},
    {"4335", "CHANEL2U_NMID_UserAttackTile", "Channel2U_AttackGuildWarTile"},
    {"4337", "CHANEL2U_NMID_VSGuildInfo", "Channel2U_VSGuildInfo"},
    {"4338", "CHANEL2U_NMID_GuildWarStart", ""},
    {"4339", "CHANEL2U_NMID_GuildWarEnd", "Channel2U_GuildWarEnd"},
    {"4341", "CHANEL2U_NMID_GuildWarRoomInfo", "Channel2U_GuildWarRoomInfo"},
    {"4344", "CHANEL2U_NMID_UserBack", ""},
    {"4348", "CHANEL2U_NMID_GuildWarInspire", "Channel2U_InspireGuildWar"},
    {"4349", "CHANEL2U_NMID_GuildWarGuildLog", "Channel2U_GuildWarLog"},
    {"4350", "CHANEL2U_NMID_GuildWarUsertLog", "Channel2U_GuildWarUserLog"},
    {"4353", "CHANEL2U_NMID_GuildWarRec", "Channel2U_GuildWarRec"},
    {"4354", "CHANEL2U_NMID_GuildWarVS", "Channel2U_GuildWarVS"},
    {"4355", "CHANEL2U_NMID_WarVexarHp", "Channel2U_VexarHp"},
    {"4357", "CHANEL2U_NMID_GuildWarRank", "Channel2U_GuildWarRank"},
    {"4359", "CHANEL2U_NMID_AwardGuildWar", "Channel2U_AwardGuildWar"},
    {"4369", "CHANEL2U_NMID_AwardActivetyRank", "Channel2U_AwardActivetyRank"},
    {"4370", "CHANEL2U_NMID_ActivetyRankInfo", "Channel2U_ActivetyRankInfo"},
    {"4381", "CHANEL2U_NMID_SetNameAndHead", "Channel2U_SetNameAndHead"},
    {"4388", "CHANEL2U_NMID_WorldBossInfo", "Channel2U_BossInfo"},
    {"4390", "CHANEL2U_NMID_EnterWorldBoss", "Channel2U_EnterBossWar"},
    {"4392", "CHANEL2U_NMID_AttackWorldBoss", "Channel2U_AttackBossWar"},
    {"4393", "CHANEL2U_NMID_AttackWorldBoss_Rank", "Channel2U_BossBattleInfo"},
    {"4396", "CHANEL2U_NMID_InspireBossWar", "Channel2U_InspireBossWar"},
    {"4398", "CHANEL2U_NMID_BuyCD", "Channel2U_BuyCD"},
    {"4402", "CHANEL2U_NMID_UpTroopTech", "Channel2U_UpGradeTech"},
    {"4405", "CHANEL2U_NMID_AwardBossWar", "Channel2U_AwardBossWar"},
    {"4406", "CHANEL2U_NMID_BossWarEnd", "Channel2U_BossWarEnd"},
    {"4407", "CHANEL2U_NMID_BossBeAttack", "Channel2U_BossBeAttack"},
    {"4412", "CHANEL2U_NMID_BossWarStart", ""},
    {"4420", "CHANEL2U_NMID_AllComponent", "Channel2U_AllComponent"},
    {"4422", "CHANEL2U_NMID_ChangeComponent", "Channel2U_ChangeComponent"},
    {"4424", "CHANEL2U_NMID_AdvancedOrganism", "Channel2U_AdvancedOrganism"},
    {"4426", "CHANEL2U_NMID_OpenUserEgg", "Channel2U_OpenUserEgg"},
    {"4427", "CHANEL2U_NMID_UserEggInfo", "Channel2U_UserEggInfo"},
    {"4429", "CHANEL2U_NMID_PKRankTen", "Channel2U_PKRankTen"},
    {"4433", "CHANEL2U_NMID_AutoStrong", "Channel2U_AutoStrongComponent"},
    {"4435", "CHANEL2U_NMID_ClimbFloor", "Channel2U_ClimbFloor"},
    {"4437", "CHANEL2U_NMID_FloorData", "Channel2U_ClimbFloorData"},
    {"4439", "CHANEL2U_NMID_ResetClimbFloor", "Channel2U_ResetClimbFloor"},
    {"4441", "CHANEL2U_NMID_AwardBingoEgg", "Channel2U_AwardBingoEgg"},
    {"4442", "CHANEL2U_NMID_AddComponent", "Channel2U_AddComponent"},
    {"4443", "CHANEL2U_NMID_HonorShopInfo", "Channel2U_HonorShopInfo"},
    {"4445", "CHANEL2U_NMID_BuyHonorShopItem", "Channel2U_BuyHonorShopItem"},
    {"4447", "CHANEL2U_NMID_ComposeComponent", "Channel2U_ComposeComponent"},
    {"4449", "CHANEL2U_NMID_ResetOrgan", "Channel2U_ResetOrgan"},
    {"4450", "CHANEL2U_NMID_FloorAward", "Channel2U_AutoBattleAward"},
    {"4452", "CHANEL2U_NMID_AutoFloorAward", "Channel2U_AutoFloorAward"},
    {"4454", "CHANEL2U_NMID_SellComponent", "Channel2U_SellComponent"},
    {"4456", "CHANEL2U_NMID_StopAutoFloor", "Channel2U_StopAutoFloor"},
    {"4458", "CHANEL2U_NMID_BuyFloorTryCount", "Channel2U_BuyFloorTryCount"},
    {"4460", "CHANEL2U_NMID_CrispToVexar", "Channel2U_CrispToVexar"},
    {"4461", "CHANEL2U_NMID_ActivityInfo", "Channel2U_ActivityInfo"},
    {"4462", "CHANEL2U_NMID_PayedItem", "Channel2U_PayedItem"},
    {"4463", "CHANEL2U_NMID_MineAttrChg", "Channel2U_MineAttrChg"},
    {"4464", "CHANEL2U_NMID_FinishLogin", ""},
    {"4465", "CHANEL2U_NMID_AddOrganInBook", "Channel2U_AddOrganInItem"},
    {"4467", "CHANEL2U_NMID_PayOrder", "Channel2U_PayOrder"},
    {"4469", "CHANEL2U_NMID_BossDownAward", "Channel2U_BossDownAward"},
    {"4471", "CHANEL2U_NMID_DailyBattleData", "Channel2U_DailyBattleData"},
    {"4472", "CHANEL2U_NMID_EnterDailyBattle", "Channel2U_EnterBattle"},
    {"4474", "LS2U_NMID_Register", "LS2U_Register"},
    {"4477", "CHANEL2U_NMID_SetHelpTroopVexar", "Channel2U_SetHelpTroopVexar"},
    {"4479", "CHANEL2U_NMID_ActiveHelpTroopPos", "Channel2U_ActiveHelpTroopPos"},
    {"4481", "CHANEL2U_NMID_GuildSignUp", "Channel2U_GuildSignUp"},
    {"4483", "CHANEL2U_NMID_BuyGuildShopItem", "Channel2U_BuyHonorShopItem"},
    {"4485", "CHANEL2U_NMID_OpenItemEx", "Channel2U_OpenItemEx"},
    {"4488", "CHANEL2U_NMID_HelloInfo", "Channel2U_HelloInfo"},
    {"4490", "CHANEL2U_NMID_OpenHello", "Channel2U_OpenHello"},
    {"4492", "CHANEL2U_NMID_AwardHello", "Channel2U_AwardHello"},
    {"4493", "CHANEL2U_NMID_TodayBingoHello", "Channel2U_TodayBingoHello"},
    {"4494", "CHANEL2U_NMID_GuildChatAck", "Channel2U_GuildChatRec"},
    {"4496", "CHANEL2U_NMID_ExChangeItem", "Channel2U_BuyHonorShopItem"},
    {"4497", "CHANEL2U_NMID_ShopInfo", "Channel2U_HonorShopInfo"},
    {"4499", "CHANEL2U_NMID_IOSPay", "Channel2U_IOSPay"},
    {"4501", "CHANEL2U_NMID_SignUpGuildWar", "Channel2U_SignUpGuildWar"},
    {"4503", "CHANEL2U_NMID_AutoFightGuildWar", "Channel2U_AutoFightGuildWar"},
    {"4504", "CHANEL2U_NMID_WarEvent", "Channel2U_WarEvent"},
    {"4505", "CHANEL2U_NMID_AllWarEvent", "Channel2U_AllWarEvent"},
    {"4507", "CHANEL2U_NMID_SetPioneers", "Channel2U_SetPioneers"},
    {"4508", "CHANEL2U_NMID_Pioneers", "Channel2U_Pioneers"},
    {"4509", "CHANEL2U_NMID_SignInWarMember", "Channel2U_SignInWarMember"},
    {"4510", "CHANEL2U_NMID_GuildWarUserDead", ""},
    {"4511", "CHANEL2U_NMID_UserActionTime", "Channel2U_UserNextActionTime"},
    // The Google Play verdict, decoded as the App Store's so that it releases its proof.
    {"4513", "CHANEL2U_NMID_GooglePay", "Channel2U_IOSPay"},
    {"4515", "CHANEL2U_NMID_SellSilverOrgan", ""},
    {"4517", "CHANEL2U_NMID_LevelUpSlot", "Channel2U_LevelUpSlot"},
    {"4519", "CHANEL2U_NMID_TransformSlot", "Channel2U_TransformSlot"},
    {"4521", "CHANEL2U_NMID_ActiveSlotPos", "Channel2U_ActiveSlotPos"},
    {"4523", "CHANEL2U_NMID_BetCasino", "Channel2U_BetCasino"},
    {"4611", "LS2U_NMID_Roles", "LS2U_Roles"},
    {"20484", "S2U_NMID_Chat", "Channel2U_Chat"},
    {"20485", "S2U_NMID_FORCEDISCONNECT", ""},
    {"20486", "S2U_NMID_ServerTime", "Channel2U_ServerTime"},
}};

} // namespace startuplists
