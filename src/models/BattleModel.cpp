/*
 * Holds the reached stages and derives the chapter overview and the tower countdown from them and
 * from the server's data. Families are built on demand by walking the configured stages in id
 * order and folding each one into its chapter and family, then cached until a rebuild or a reset.
 * The countdown works from the server clock: each check or timer step recomputes the seconds left
 * and asks for new tower data at 30-second marks. Injection must come before the countdown is
 * used, as it needs the clock and the dispatcher.
 */
#include "models/BattleModel.h"

#include "common/MessageVO.h"
#include "configs/BattleConfig.h"
#include "global/GlobalConfig.h"
#include "global/GlobalString.h"
#include "models/PingModel.h"
#include "models/SelfModel.h"
#include "models/vo/BattleChapterVO.h"
#include "models/vo/BattleFamilyVO.h"
#include "models/vo/BattleVO.h"
#include "models/vo/ClimbFloorDataVO.h"
#include "models/vo/PlayerVO.h"
#include "platform/container/Injector.h"
#include "platform/events/EventDispatcher.h"
#include "platform/log/Log.h"
#include "platform/num/Number.h"
#include "services/ids/BattleIds.h"
#include "services/ids/FloorBattleIds.h"
#include "tqfw/util/ObjectPool.h"
#include "tqfw/util/TimerManager.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace vexar {
namespace {

// A run of consecutive chapter ids. The position in the table below is the family's id and also
// selects its label, so the tables must keep the same order and length.
struct FamilyShape {
    std::int32_t firstChapter;
    std::int32_t chapterCount;
};

// Chapters 1-7, 8-13, 14-18 and 19-25.
constexpr std::array<FamilyShape, 4> kFamilies{{{1, 7}, {8, 6}, {14, 5}, {19, 7}}};
constexpr std::array<const char*, 4> kReviewLabels{"第一部", "第二部", "第三部", "第四部"};
constexpr std::int32_t kThreeStars = 3;
constexpr std::int32_t kMarkSeconds = BattleModel::AUTO_CLIMB_FLOOR_SECONDS;

// The 30-second mark at or above the seconds left: the one the countdown asks at.
std::int32_t markOf(std::int32_t secondsLeft) {
    // Integer division cuts toward zero, which already rounds negative values up; positive ones
    // need the added 29. So 31 gives 60, 30 gives 30, -29 gives 0 and -31 gives -30.
    const std::int32_t marks = secondsLeft > 0 ? (secondsLeft + kMarkSeconds - 1) / kMarkSeconds
                                               : secondsLeft / kMarkSeconds;
    return marks * kMarkSeconds;
}

struct EnergyStep {
    // The last purchase at this price.
    std::int32_t lastPurchase;
    std::int32_t price;
};
// Must stay sorted by lastPurchase, because energyPrice takes the first step that fits: purchase 3
// costs 50, purchase 4 costs 100, and purchase 41 falls through to the top price.
constexpr std::array<EnergyStep, 5> kEnergyLadder{{{3, 50}, {6, 100}, {10, 200}, {20, 400}, {40, 600}}};
constexpr std::int32_t kEnergyTopPrice = 800;

const std::string& seriesLabel(std::size_t family) {
    static const std::array<const std::string*, 4> labels{
        &GlobalString::BATTLE_SERIES_1, &GlobalString::BATTLE_SERIES_2, &GlobalString::BATTLE_SERIES_3,
        &GlobalString::BATTLE_SERIES_4};
    return *labels[family];
}

} // namespace

std::int32_t BattleModel::energyPrice(std::int32_t purchase) {
    for (const EnergyStep& step : kEnergyLadder) {
        if (purchase <= step.lastPurchase) {
            return step.price;
        }
    }
    return kEnergyTopPrice;
}

std::shared_ptr<MessageVO> BattleModel::buyEnergyConfirmation(const PlayerVO& player) {
    // Adding 1.0 makes the sum a double, so the addition cannot overflow an integer. After 3
    // purchases the next is number 4, offered at 100 gold.
    const std::int32_t purchase = platform::num::toInt32(player.nbuyenergycount + 1.0);
    auto confirmation = ObjectPool::borrow<MessageVO>();
    confirmation->init(
        GlobalString::generateString(GlobalString::BUY_ENERGY_INFO, purchase, energyPrice(purchase)), true,
        platform::DeferredEvent(EnumProto::U2CHANEL_NMID_BuyEnergy));
    return confirmation;
}

BattleModel::BattleModel() : BattleModel(TimerManager::getInstance()) {}

// Kept as a reference and used again in the destructor, so the timer manager must outlive the
// model.
BattleModel::BattleModel(TimerManager& timers) : m_timers(timers) {}

BattleModel::~BattleModel() {
    stopAutoClimb();
}

void BattleModel::stopAutoClimb() {
    // Forgetting the mark lets the next climb ask at a mark this one has already used.
    m_askedMark.reset();
    if (m_timers.check(AUTO_CLIMB_TIMER) >= 0) {
        m_timers.removeTimer(AUTO_CLIMB_TIMER);
    }
}

void BattleModel::inject(platform::Injector& injector) {
    m_dispatcher = &injector.dispatcher();
    injector.inject(m_pingModel);
    injector.inject(m_battleConf);
    injector.inject(m_selfModel);
}

// Chapter 10 lies in the run that starts at 8, giving family 1 and index 2; chapters 0 and 26 fit
// no run.
std::optional<BattleModel::ChapterPlace> BattleModel::chapterPlace(std::int32_t chapterID) {
    for (std::size_t family = kFamilies.size(); family-- > 0;) {
        const FamilyShape& shape = kFamilies[family];
        if (chapterID >= shape.firstChapter && chapterID < shape.firstChapter + shape.chapterCount) {
            return ChapterPlace{family, static_cast<std::size_t>(chapterID - shape.firstChapter)};
        }
    }
    return std::nullopt;
}

BattleModel::BattleList* BattleModel::battlesOfType(std::int32_t type) {
    const auto found = dictBattleInfo.find(type);
    return found == dictBattleInfo.end() ? nullptr : &found->second;
}

void BattleModel::activeBattle(const std::shared_ptr<BattleVO>& stage) {
    if (!stage) {
        return;
    }
    BattleList* list = battlesOfType(stage->type);
    if (list == nullptr) {
        platform::logWarning("BattleModel: stage " + std::to_string(stage->id) + " has kind " +
                             std::to_string(stage->type) + "; no list takes it");
        return;
    }
    list->push_back(stage);
    if (stage->type == TYPE_NORMAL) {
        bActive = true;
        newBattle = stage;
    }
}

void BattleModel::resetAllBattle() {
    for (auto& [type, battles] : dictBattleInfo) {
        for (const auto& battle : battles) {
            if (battle) {
                battle->ndayreset = 0;
                battle->fightCount = 0;
            }
        }
    }
}

// The reference points into the cache and ends with clearFamilyData. A rebuild puts new records
// into the same array, so a family pointer copied earlier still shows the old figures.
const BattleModel::FamilyList& BattleModel::getBattleFamily(bool rebuild) {
    if (rebuild || !m_families) {
        buildFamilies();
    }
    return *m_families;
}

void BattleModel::clearFamilyData() {
    m_families.reset();
}

void BattleModel::quitGame() {
    clearFamilyData();
    lastAttackBattleID = FIRST_LAST_ATTACK_BATTLE_ID;
    for (auto& [type, stages] : dictBattleInfo) {
        // Only the lists are emptied. The three keys must stay, because getBattleInfoByID reads
        // them with at(), which throws on a missing key.
        stages.clear();
    }
    vecLastBattleIndex.fill(0);
    bActive = false;
    newBattle = nullptr;
    autoFightVec.clear();
    climbFloorData = nullptr;
    stopAutoClimb();
}

void BattleModel::buildFamilies() {
    if (!m_families) {
        m_families.emplace();
    }
    for (std::size_t index = 0; index < kFamilies.size(); ++index) {
        // Each build starts from new records, since countStage only adds to counters and lowers
        // ranks; counting into old ones would double the stars.
        auto family = std::make_shared<BattleFamilyVO>();
        family->id = static_cast<std::int32_t>(index);
        family->name = GlobalConfig::g_bForAudit ? std::string(kReviewLabels[index]) : seriesLabel(index);
        for (std::int32_t chapter = 0; chapter < kFamilies[index].chapterCount; ++chapter) {
            auto record = std::make_shared<BattleChapterVO>();
            record->id = kFamilies[index].firstChapter + chapter;
            family->vecChapter.push_back(std::move(record));
        }
        (*m_families)[index] = std::move(family);
    }
    // Without the stage table the families still have their names and chapters, but no stage
    // figures.
    if (!m_battleConf) {
        return;
    }
    // In id order, so that a chapter takes the title of its first stage.
    std::vector<std::shared_ptr<BattleBaseVO>> stages;
    for (const auto& [id, stage] : m_battleConf->dict()) {
        stages.push_back(stage);
    }
    std::sort(stages.begin(), stages.end(), [](const auto& a, const auto& b) { return a->id < b->id; });
    for (const auto& stage : stages) {
        countStage(*stage);
    }
}

void BattleModel::countStage(const BattleBaseVO& stage) {
    const auto place = chapterPlace(stage.chapterID);
    if (!place || !BattleBaseVO::isKnownType(stage.type)) {
        // The stage table has logged it.
        return;
    }
    BattleFamilyVO& family = *(*m_families)[place->family];
    BattleChapterVO& chapter = *family.vecChapter[place->index];
    const auto reached = getBattleInfoByID(stage.id);
    // A stage that falls short contributes its type minus 1, a fulfilled one contributes 3, and
    // the chapter keeps the minimum. With a type 1 stage at three stars and a type 2 stage at one
    // star, the first-star ranks are 3 and 3, while the three-star ranks are 3 and 1, so sanxing
    // ends no higher than 1.
    const std::int32_t missingRank = stage.type - 1;
    const std::int32_t firstStarRank = reached && reached->comment >= 1 ? kThreeStars : missingRank;
    const std::int32_t threeStarRank = reached && reached->comment == kThreeStars ? kThreeStars : missingRank;
    chapter.state = std::min(chapter.state, firstStarRank);
    chapter.sanxing = std::min(chapter.sanxing, threeStarRank);
    if (reached && reached->state > 1) {
        chapter.bPassOne = true;
    }
    // One normal stage that is unreached or below state 2 is enough to set the family's state to
    // 0, and no later stage raises it again.
    if (stage.type == TYPE_NORMAL && (!reached || reached->state < 2)) {
        family.state = 0;
    }
    if (chapter.chapterName.empty()) {
        chapter.chapterName = stage.chapterName;
    }
    std::int32_t* needLevel = chapter.needLevel(stage.type);
    // Zero means not set yet, so the first stage writes its level and later ones can only lower
    // it: 12, 10, 15 ends at 10.
    if (*needLevel == 0 || *needLevel > stage.level) {
        *needLevel = stage.level;
    }
    // Both counters count stages, not single stars: each configured stage adds one to the total,
    // and a stage rated 2 adds nothing to currStar.
    ++family.totalStar;
    if (reached && reached->comment == kThreeStars) {
        ++family.currStar;
    }
}

bool BattleModel::isCharpterOpened(std::int32_t type, std::int32_t chapterID) const {
    const auto found = dictBattleInfo.find(type);
    if (found == dictBattleInfo.end()) {
        return false;
    }
    return std::any_of(found->second.begin(), found->second.end(),
                       [chapterID](const auto& stage) { return stage && stage->chapterID == chapterID; });
}

std::shared_ptr<BattleVO> BattleModel::getBattleInfoByID(std::uint32_t id) const {
    for (const std::int32_t type : {TYPE_NORMAL, TYPE_ELITE, TYPE_LEGEND}) {
        const BattleList& list = dictBattleInfo.at(type);
        const auto found = std::find_if(list.begin(), list.end(),
                                        [id](const auto& stage) { return stage && stage->id == id; });
        if (found != list.end()) {
            return *found;
        }
    }
    return nullptr;
}

void BattleModel::checkAutoClimbFloor() {
    if (!climbFloorData) {
        platform::logError("BattleModel: the auto-climb is checked before the tower's data arrived");
        return;
    }
    if (climbFloorData->nmode != 0) {
        stopAutoClimb();
        return;
    }
    const std::int32_t secondsLeft = autoClimbSecondsLeft();
    // At or past the end, a mark not asked for yet is requested straight away and no timer is
    // started here. When a later check finds the same mark already asked, it goes on to start the
    // endless countdown.
    if (secondsLeft <= 0 && m_askedMark != markOf(secondsLeft)) {
        askAtMark(secondsLeft);
        return;
    }
    // Past the end the countdown runs on without end, asking at every mark until another mode.
    const std::int32_t steps = secondsLeft > 0 ? secondsLeft : 0;
    // A countdown already running is left alone, so repeated checks do not start a second one.
    if (m_timers.check(AUTO_CLIMB_TIMER) < 0) {
        m_timers.registerTimer(AUTO_CLIMB_TIMER, AUTO_CLIMB_INTERVAL, steps,
                               [this](const TimerManager::Arguments&) { autoClimbStep(); });
    }
    autoClimbStep();
}

std::int32_t BattleModel::autoClimbSecondsLeft() const {
    const ClimbFloorDataVO& tower = *climbFloorData;
    // With a start at 1000, top floor 10 and nculfloor 8, three floors remain: 1000 + 30 * 3 =
    // 1090. At server time 1050.5 that leaves 39.5, cut to 39. The cast keeps the floor
    // subtraction in floating point, so it may go below zero.
    const double end =
        tower.nautobegintime +
        AUTO_CLIMB_FLOOR_SECONDS * (static_cast<double>(tower.nmaxfloor) - tower.nculfloor + 1);
    return platform::num::toInt32(std::trunc(end - m_pingModel->serverTime()));
}

void BattleModel::autoClimbStep() {
    // A step may find the tower data already dropped, and the seconds left cannot be computed
    // without it.
    if (!climbFloorData) {
        return;
    }
    const std::int32_t secondsLeft = autoClimbSecondsLeft();
    // The remainder is also 0 for negative multiples, so the marks go on past the end: 30, 0, -30,
    // -60.
    if (secondsLeft % AUTO_CLIMB_FLOOR_SECONDS == 0) {
        askAtMark(secondsLeft);
    }
}

void BattleModel::askAtMark(std::int32_t secondsLeft) {
    const std::int32_t mark = markOf(secondsLeft);
    if (m_askedMark == mark) {
        return;
    }
    // Several steps can fall within the same second, so the mark is remembered to ask once. It is
    // stored before the dispatch, so a handler that calls back into the check during it does not
    // ask again.
    m_askedMark = mark;
    m_dispatcher->dispatch(EnumProto::U2CHANEL_NMID_ReqFloorData);
}

} // namespace vexar
