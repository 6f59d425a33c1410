/*
 * Reads the road buffs, the kill threshold and the award groups of the guild war from one
 * document. Reward texts from rank rows and from the winner's and loser's rows pass through
 * readGroup, which has gift turn each id and count into a gift. All groups share one dictionary,
 * keyed by final place or by EnumGuildWarAward value, so the order of filling decides which group
 * keeps a contested key.
 */
#include "configs/GuildBattleConfig.h"

#include "configs/BoundedRewards.h"
#include "configs/CrispConfig.h"
#include "configs/EquipConfig.h"
#include "configs/ItemConfig.h"
#include "configs/PilotConfig.h"
#include "configs/TableRow.h"
#include "configs/VexarConfig.h"
#include "enums/EnumGiftType.h"
#include "enums/EnumGuildWarAward.h"
#include "models/vo/GiftGroupVO.h"
#include "models/vo/GiftItemVO.h"
#include "models/vo/ItemIdRange.h"
#include "models/vo/RewardList.h"
#include "platform/container/Injector.h"

#include <optional>

namespace vexar {
namespace {

// The currency an id names in this table; 8005 names none here.
std::optional<std::int32_t> currencyOf(std::int32_t id) {
    // Ids outside these cases give nothing, which sends gift on to the record tables.
    switch (id) {
    case ItemIdRange::GOLD_ID:
        return EnumGiftType::GOLD;
    case ItemIdRange::SILVER_ID:
        return EnumGiftType::SILVER;
    case ItemIdRange::ENERGY_ID:
        return EnumGiftType::ENERGY;
    case ItemIdRange::YUELI_ID:
        return EnumGiftType::YUELI;
    case ItemIdRange::HONOR_ID:
        return EnumGiftType::PRESTIGE;
    case ItemIdRange::GUILDDEVOTE_ID:
        return EnumGiftType::GUILDDEVOTE;
    default:
        return std::nullopt;
    }
}

} // namespace

GuildBattleConfig::GuildBattleConfig() : ConfigReader("GuildBattleConfig") {}

void GuildBattleConfig::injectTables(platform::Injector& injector) {
    injector.inject(m_itemConfig);
    injector.inject(m_equipConfig);
    injector.inject(m_vexarConfig);
    injector.inject(m_pilotConfig);
    injector.inject(m_crispConfig);
}

void GuildBattleConfig::load() {
    readTable(LOADER, [&](const TableRow& root) {
        readRoads(root.child("serverbattle"));
        readRankGroups(root.child("severrankrewards"));
        // After the rank groups, so that a rank row under one of these ids gives way to them.
        readSideGroups(root.child("serverrewards"));
    });
}

void GuildBattleConfig::readRoads(const TableRow& battle) {
    // The values are kept as whole numbers: 1250 stands for 12.5 percent.
    upBuffParam = battle.int32("upBuffParam");
    middleBuffParam = battle.int32("middleBuffParam");
    downBuffParam = battle.int32("downBuffParam");
}

void GuildBattleConfig::readRankGroups(const TableRow& rankRewards) {
    rankRewards.forEachChild("reward", [&](const TableRow& row) {
        const std::int32_t rank = row.int32("severrank");
        // The place is both the key and the group's own id. A later row for the same place
        // replaces the earlier group.
        _dictAward[rank] = readGroup(rank, row.text("personrankreward"));
    });
}

// Winner and loser use the same three reward attributes, so the enum key alone tells their groups
// apart. All six groups are created even when a list yields no gifts, and after this step a lookup
// of them does not give null.
void GuildBattleConfig::readSideGroups(const TableRow& rewards) {
    const TableRow winner = rewards.child("winner");
    const TableRow loser = rewards.child("loser");
    // Taken from the winner's element; the loser's has no say in it.
    kills = winner.int32("killnum");
    _dictAward[EnumGuildWarAward::gwa_win_kill] =
        readGroup(EnumGuildWarAward::gwa_win_kill, winner.text("personkillreward"));
    _dictAward[EnumGuildWarAward::gwa_win_member] =
        readGroup(EnumGuildWarAward::gwa_win_member, winner.text("personjoyreward"));
    _dictAward[EnumGuildWarAward::gwa_win_pioneer] =
        readGroup(EnumGuildWarAward::gwa_win_pioneer, winner.text("pioneerreward"));
    _dictAward[EnumGuildWarAward::gwa_lose_kill] =
        readGroup(EnumGuildWarAward::gwa_lose_kill, loser.text("personkillreward"));
    _dictAward[EnumGuildWarAward::gwa_lose_member] =
        readGroup(EnumGuildWarAward::gwa_lose_member, loser.text("personjoyreward"));
    _dictAward[EnumGuildWarAward::gwa_lose_pioneer] =
        readGroup(EnumGuildWarAward::gwa_lose_pioneer, loser.text("pioneerreward"));
}

std::shared_ptr<GiftGroupVO> GuildBattleConfig::readGroup(std::int32_t id, std::string_view list) const {
    auto group = std::make_shared<GiftGroupVO>();
    group->id = id;
    // In "8001,500|7,1,2" the first piece is a currency with count 500, while the second has three
    // parts and is dropped.
    RewardList::appendGifts(*group, list, RewardList::Mode::ExactPairs,
                            [this](const RewardList::Entry& entry) { return gift(entry.id, entry.count); });
    return group;
}

// Tries the currencies first, as they need no table, and then the id ranges through commonDrop. A
// currency gift carries just its type and count.
std::shared_ptr<GiftItemVO> GuildBattleConfig::gift(std::int32_t id, std::int32_t count) const {
    if (const auto currency = currencyOf(id)) {
        auto reward = std::make_shared<GiftItemVO>();
        reward->type = *currency;
        reward->count = count;
        return reward;
    }
    // readGroup is public and can be called before the tables are injected. Currencies still work
    // then, and other ids give null instead of dereferencing an empty pointer.
    if (!m_vexarConfig || !m_pilotConfig || !m_equipConfig || !m_itemConfig) {
        return nullptr;
    }
    // The four tables tested above are dereferenced here. The fragment table goes in as a plain
    // pointer and may be null, which is why the test leaves it out.
    const BoundedRewards::Tables tables{*m_vexarConfig, *m_pilotConfig, *m_equipConfig, *m_itemConfig,
                                        m_crispConfig.get()};
    return BoundedRewards::commonDrop(tables, id, count);
}

// Takes a final place as well as an EnumGuildWarAward value, since both kinds of key live in the
// same dictionary.
std::shared_ptr<GiftGroupVO> GuildBattleConfig::getGiftByID(std::int32_t id) const { return lookup(_dictAward, id); }

} // namespace vexar
