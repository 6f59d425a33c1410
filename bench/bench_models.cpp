// The mech stat model over a player of 200 equipped mechs with fates and charge slots: one
// combat power, and the power order of the mech list with the power computed once per mech
// against the baseline that computes it twice in every comparison.
#include "enums/EnumChargeType.h"
#include "enums/EnumEquip.h"
#include "enums/EnumExAttr.h"
#include "models/RecordOrder.h"
#include "models/vo/AdvancePlanVO.h"
#include "models/vo/AdvanceVO.h"
#include "models/vo/AdvanceidVO.h"
#include "models/vo/ChargeQualityVO.h"
#include "models/vo/EquipVO.h"
#include "models/vo/ExAttrVO.h"
#include "models/vo/FateVO.h"
#include "models/vo/PilotVO.h"
#include "models/vo/PlayerVO.h"
#include "models/vo/TechVO.h"
#include "models/vo/VexarVO.h"
#include "models/vo/VexarWithPilotVO.h"

#include <algorithm>
#include <benchmark/benchmark.h>
#include <memory>
#include <vector>

namespace {

using namespace vexar;

// Builds a fixed player in memory and times power calculations on it. makePlayer derives the
// roster from the mech index with no random input, so every benchmark and every run works on equal
// data, with equippedPiece supplying the gear. Each benchmark builds its own player before its
// timed loop, which keeps the building out of the measurement. The two ordering benchmarks start
// from the same list of 200 mechs and differ in how the sort gets its powers, so their times can
// be set side by side.
constexpr std::uint32_t kMechs = 200;

// Varies the piece by its id alone: id 2001 gives baseAttr 40 + 6 = 46 and level 1, and the same
// id gives the same piece again.
std::shared_ptr<EquipVO> equippedPiece(std::int32_t id) {
    auto piece = std::make_shared<EquipVO>();
    piece->id = id;
    piece->baseAttr = 40 + id % 7;
    piece->attrStrGrowth = 2.5;
    piece->level = id % 10;
    for (std::int32_t code : {EnumExAttr::ATTACK, EnumExAttr::SUPER + 100, EnumExAttr::HIT}) {
        auto attribute = std::make_shared<ExAttrVO>();
        attribute->type = code;
        attribute->param = 150;
        attribute->percentOrNumber = code < 100 ? 1 : 2;
        piece->exAttr->push_back(attribute);
    }
    return piece;
}

PlayerVO makePlayer() {
    PlayerVO player;
    player.level = 60;
    player.techVO = std::make_shared<TechVO>();
    player.techVO->vecParam = {100, 200, 300, 400, 500, 20, 700, 800, 900};
    auto plan = std::make_shared<AdvancePlanVO>();
    for (std::int32_t type : {17, 19, 18, 32, 33, 35, 36, 34}) {
        auto entry = std::make_shared<AdvanceidVO>();
        entry->type = type;
        entry->param = 300;
        entry->percentOrNum = 1;
        plan->vecAdvance.push_back(entry);
    }
    auto advance = std::make_shared<AdvanceVO>();
    advance->lv = 8;
    advance->developRate = 0.2;
    auto charge = std::make_shared<ChargeQualityBaseVO>();
    charge->effectType = EnumChargeType::charge_attack;
    charge->vecLevel->push_back(ChargeLevelVO{1, 12.5, 0});
    for (std::uint32_t i = 0; i < kMechs; ++i) {
        auto mech = std::make_shared<VexarVO>();
        mech->dbID = i + 1;
        // Ids repeat every 50 mechs, so indexes 0, 50, 100 and 150 all get id 1, while dbID stays
        // unique from 1 to 200.
        mech->id = i % 50 + 1;
        mech->kind = 1;
        mech->quality = i % 5 + 1;
        // Levels run from 1 to 60 and start over, so no mech is above the player's own level of
        // 60.
        mech->level = static_cast<std::int32_t>(i % 60) + 1;
        mech->baseAtk = 100 + static_cast<std::int32_t>(i);
        mech->atkLvGrowth = 5.5;
        mech->baseMaxHP = 600;
        mech->hpGrowth = 30;
        mech->baseNearDef = mech->baseFarDef = mech->baseSpeed = 80;
        mech->baseHit = mech->baseDodge = mech->baseCrit = mech->baseAntiCrit = 40;
        // All mechs point at one plan and one advance, so a change made through one mech would
        // show in all 200.
        mech->advancePlan = plan;
        mech->plusLv = 8;
        mech->plusLvData = advance;
        auto slotCharge = std::make_shared<ChargeQualityVO>(charge.get());
        slotCharge->level = 1;
        mech->dictCharge[0] = slotCharge;
        for (std::size_t slot = 0; slot < EnumEquip::SLOT_COUNT; ++slot) {
            // The stride of 5 keeps piece ids distinct between mechs as long as SLOT_COUNT is at
            // most 5: index 0 starts at 2001, index 1 at 2006.
            mech->vecEquip[slot] = equippedPiece(2001 + static_cast<std::int32_t>(i * 5 + slot));
        }
        auto config = std::make_shared<VexarBaseVO>();
        config->id = mech->id;
        for (std::int32_t f = 0; f < 4; ++f) {
            auto fate = std::make_shared<FateVO>();
            fate->buffType = f + 1;
            fate->param = 500;
            fate->vecVexar = {config};
            mech->vecGroup->push_back(fate);
        }
        auto pilot = std::make_shared<PilotVO>();
        pilot->dbid = static_cast<std::int32_t>(i) + 1;
        pilot->baseFight = pilot->baseShot = pilot->baseAgile = 60;
        auto record = std::make_shared<VexarWithPilotVO>();
        record->dbID = 1000 + i;
        record->vexar = mech;
        record->vexarDBID = mech->dbID;
        record->pilot = pilot;
        // The first nine mechs take positions 1 to 9 of the main troop; the other 191 get NO_TROOP
        // and position 0.
        record->troopID = i < 9 ? VexarWithPilotVO::MAIN_TROOP : VexarWithPilotVO::NO_TROOP;
        record->pos = i < 9 ? static_cast<std::int32_t>(i) + 1 : 0;
        player.placeInTroop(record);
        player.vexarVec.push_back(mech);
        player.vexarWithPilotVec.push_back(record);
        player.pilotVec.push_back(pilot);
    }
    return player;
}

void BM_CombatPowerOfOneMech(benchmark::State& state) {
    const PlayerVO player = makePlayer();
    // The last mech has index 199, hence level 20, baseAtk 299 and no troop.
    const auto& mech = *player.vexarVec[kMechs - 1];
    for (auto _ : state) {
        benchmark::DoNotOptimize(mech.getZhanli(&player));
    }
}
BENCHMARK(BM_CombatPowerOfOneMech);

void BM_OrderByPowerOncePerMech(benchmark::State& state) {
    const PlayerVO player = makePlayer();
    for (auto _ : state) {
        // Sorts a fresh copy each round, since a list left sorted would make later rounds easier.
        // Only the pointers are copied, and that cost is part of the time here and in the baseline
        // alike.
        auto mechs = player.vexarVec;
        RecordOrder::sortDescending(
            mechs, [&](const std::shared_ptr<VexarVO>& mech) { return mech->getZhanli(&player); });
        benchmark::DoNotOptimize(mechs.data());
    }
}
BENCHMARK(BM_OrderByPowerOncePerMech);

void BM_OrderByPowerInEveryComparison(benchmark::State& state) {
    const PlayerVO player = makePlayer();
    for (auto _ : state) {
        auto mechs = player.vexarVec;
        // The comparison must stay strict: with >= two equal powers would each come before the
        // other, which std::stable_sort does not allow. Sorting 200 mechs can take up to about 200
        // x log2(200), some 1,500 comparisons, hence about 3,000 power calls.
        std::stable_sort(mechs.begin(), mechs.end(), [&](const auto& a, const auto& b) {
            return a->getZhanli(&player) > b->getZhanli(&player);
        });
        benchmark::DoNotOptimize(mechs.data());
    }
}
BENCHMARK(BM_OrderByPowerInEveryComparison);

} // namespace
