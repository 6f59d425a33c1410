/*
 * Translates taps on training slots into requests, confirmations or other windows, and follows the
 * server time to ask for the end of trainings that are due. Slots are read from the self model at
 * each use, and this class does not change them; a change arrives as UPDATE_TRAINING and refills
 * the pane. The m_endAsked flags link ticking and filling: tick sets them, and both refill and
 * onRegister clear them.
 */
#include "mediators/evolution/TabTrainingMediator.h"

#include "common/LoadGroupVO.h"
#include "common/MessageVO.h"
#include "configs/VexarExpConfig.h"
#include "configs/VipConfig.h"
#include "enums/EnumEventType.h"
#include "global/GlobalString.h"
#include "models/PingModel.h"
#include "models/SelfModel.h"
#include "models/vo/PlayerVO.h"
#include "models/vo/TrainingFinishVO.h"
#include "models/vo/TrainingModeVO.h"
#include "models/vo/TrainingUnlockVO.h"
#include "models/vo/TrainingVO.h"
#include "models/vo/VexarExpVO.h"
#include "models/vo/VexarVO.h"
#include "models/vo/VexarWithPilotVO.h"
#include "platform/container/Injector.h"
#include "platform/container/Wiring.h"
#include "platform/events/EventDispatcher.h"
#include "platform/num/Number.h"
#include "services/ids/EvolutionIds.h"
#include "tqfw/util/ObjectPool.h"
#include "uis/common/ShowAllMSParam.h"
#include "uis/common/SwipePane.h"
#include "uis/common/ViewMSParam.h"
#include "uis/evolution/EvolutionChamberData.h"

#include <cmath>

namespace vexar {
namespace {

constexpr double kBaseRate = 8;
constexpr std::int32_t kMinutesPerHour = 60;

// The total experience at which the level after position n begins, at the quality; 0 without a
// table.
double expAt(const VexarExpConfig& exps, std::int32_t position, std::uint32_t quality) {
    const auto row = exps.getMaxExp(position);
    // Qualities count from 1 while the row's values count from 0, so quality 1 reads entry 0. A
    // quality outside the range gives 0 instead of reading past the row.
    if (!row || quality < 1 || quality > VexarExpVO::QUALITY_COUNT) {
        return 0;
    }
    return row->vecExp[quality - 1];
}

// An index outside the list gives null, the same as an empty slot, so callers need one test for
// both. The negative case is ruled out first because the cast to an unsigned size would turn it
// into a huge number.
std::shared_ptr<TrainingVO> slotAt(const SelfModel& self, std::int32_t index) {
    if (index < 0 || static_cast<std::size_t>(index) >= self.vecTraining.size()) {
        return nullptr;
    }
    return self.vecTraining[static_cast<std::size_t>(index)];
}

} // namespace

std::int32_t TabTrainingMediator::expectedExp(std::int32_t level, std::int32_t hours) {
    // The rate per minute is rounded down before it is multiplied: level 25 gives 8 + 12.5 = 20.5,
    // so 20, and 8 hours give 20 x 8 x 60 = 9600. Rounding at the end would give 9840.
    return platform::num::toInt32(std::floor(kBaseRate + level / 2.0)) * hours * kMinutesPerHour;
}

TabTrainingMediator::TabTrainingMediator()
    : m_paidRequests("TabTrainingMediator", {EnumProto::U2CHANEL_NMID_ActiveTrainIndex.name(), EnumProto::U2CHANEL_NMID_FinishTrain.name()}) {
    // Both gold taps share one gate, so a pending unlock also holds back a gold finish and the
    // other way round.
    onClick(TabTraining::CLICK_GOLDUNLOCK, m_paidRequests.guarded([this](std::int32_t index) {
        m_dispatcher->dispatch(EnumProto::U2CHANEL_NMID_ActiveTrainIndex, TrainingUnlockVO{index, 1});
    }));
    // This unlock differs from the gold one by the 0 in place of the 1, and it does not pass
    // through the gate.
    onClick(TabTraining::CLICK_UNLOCK, [this](std::int32_t index) {
        m_dispatcher->dispatch(EnumProto::U2CHANEL_NMID_ActiveTrainIndex, TrainingUnlockVO{index, 0});
    });
    onClick(TabTraining::CLICK_MS, [this](std::int32_t index) { chooseMech(index); });
    onClick(TabTraining::CLICK_START, [this](const TrainingStartVO& request) { start(request); });
    onClick(TabTraining::CLICK_SKIPCD, m_paidRequests.guarded([this](std::int32_t index) {
        auto confirm = ObjectPool::borrow<MessageVO>();
        // The 1 marks a finish asked for by the player; tick sends 0 for a training that has run
        // out.
        confirm->init(GlobalString::TRAINING_CLEAR, true,
                      platform::DeferredEvent::of(EnumProto::U2CHANEL_NMID_FinishTrain, TrainingFinishVO{index, 1}));
        m_dispatcher->dispatch(EnumEventType::SHOW_ALERT, confirm);
    }));
}

void TabTrainingMediator::onInject(platform::Injector& injector) {
    injector.inject(m_selfModel);
    injector.inject(m_pingModel);
    injector.inject(m_vipConf);
    injector.inject(m_vexarExpConf);
    // The gate has to listen for the answers to the two requests it was built with.
    m_paidRequests.listen(injector);
}

void TabTrainingMediator::onWire(platform::Wiring& wiring) {
    wiring.on(EnumEventType::UPDATE_TRAINING, [this] { refill(); });
    // The value that comes with the event is not used; the ping model's server time is.
    wiring.on(EnumEventType::UPDATE_SERVER_TIME, [this](double) { tick(m_pingModel->serverTime()); });
}

void TabTrainingMediator::chooseMech(std::int32_t index) {
    const auto slot = slotAt(*m_selfModel, index);
    // A missing slot is treated like an idle one and leads on to the picker.
    if (slot && slot->isTraining()) {
        ViewMSParam preview;
        preview.target = slot->vexarWithPilot->vexar;
        preview.player = m_selfModel->playerVO;
        m_dispatcher->dispatch(EnumEventType::SHOW_VIEWMS, preview);
        return;
    }
    m_dispatcher->dispatch(EnumEventType::NEXT_GUIDE, false);
    ShowAllMSParam request;
    request.btn = GlobalString::BTNNAME_TRAINING;
    request.mode = ShowAllMSParam::Mode::Training;
    // The slot index travels with the request, so the choice made in the picker can be tied to the
    // slot that was tapped.
    request.slot = index;
    auto load = ObjectPool::borrow<LoadGroupVO>();
    // The picker's event is deferred behind the load of its group, so it is not dispatched here
    // directly.
    load->init("gnakugroup", platform::DeferredEvent::of(EnumEventType::SHOW_ALLMS, request));
    m_dispatcher->dispatch(EnumEventType::LOADGROUP, load);
}

void TabTrainingMediator::start(const TrainingStartVO& request) {
    // A dbid of 0 stands for no mech chosen, and nothing is requested then.
    if (!check(request.dbid != 0, GlobalString::VEXAR_ADD)) {
        return;
    }
    // Reaching exactly the player's level starts without a question: at player level 30, a result
    // of 30 goes through and 31 asks first.
    if (levelAfter(request) > m_selfModel->playerVO->level) {
        auto confirm = ObjectPool::borrow<MessageVO>();
        confirm->init(GlobalString::EXP_FULL_2, true, platform::DeferredEvent::of(EnumProto::U2CHANEL_NMID_TrainVexar, request));
        m_dispatcher->dispatch(EnumEventType::SHOW_ALERT, confirm);
        return;
    }
    m_dispatcher->dispatch(EnumProto::U2CHANEL_NMID_TrainVexar, request);
}

std::int32_t TabTrainingMediator::levelAfter(const TrainingStartVO& request) const {
    const auto pair = m_selfModel->playerVO->getVexarWithPilotByDBID(request.dbid);
    const auto slot = slotAt(*m_selfModel, request.idx);
    // An unknown mech gives 0, which is not above the player's level, so start sends the request
    // without a question.
    if (!pair || !pair->vexar) {
        return 0;
    }
    const VexarVO& mech = *pair->vexar;
    // The request counts modes from 1 and the slot from 0, so mode 1 reads entry 0. Without a slot
    // or mode the gain is 0 and the mech's present level is returned.
    const auto mode = slot ? slot->modeAt(request.mode - 1) : nullptr;
    const std::int32_t gain = mode ? expectedExp(m_selfModel->playerVO->level, mode->time) : 0;
    if (gain <= 0) {
        return mech.level;
    }
    // The mech's own experience counts from the start of its level, while the table holds totals,
    // so the start of the level is added first. If the level begins at 20000 and the mech has 500,
    // a gain of 9600 makes 30100, and the table gives the level for that total.
    const double total = expAt(*m_vexarExpConf, mech.level - 1, mech.quality) + mech.exp + gain;
    return m_vexarExpConf->getMaxLevel(platform::num::toInt32(total), static_cast<std::int32_t>(mech.quality));
}

// NOTE: a training ends only with the server's answer: the tick asks once per slot whose end
// time has passed and leaves it training; after a refusal it is asked again only once the pane
// is filled anew, never every second.
void TabTrainingMediator::tick(double now) {
    if (!view()) {
        return;
    }
    for (std::size_t i = 0; i < m_selfModel->vecTraining.size(); ++i) {
        const auto& slot = m_selfModel->vecTraining[i];
        // An end time of 0 or less means there is no end to ask for. An end time equal to now is
        // already due.
        if (m_endAsked[i] || !slot || !slot->vexarWithPilot || slot->endTime <= 0 || slot->endTime > now) {
            continue;
        }
        // The flag is set before the dispatch, so even a refill caused by the request itself would
        // clear it afterwards and not be overwritten.
        m_endAsked[i] = true;
        m_dispatcher->dispatch(EnumProto::U2CHANEL_NMID_FinishTrain, TrainingFinishVO{slot->id, 0});
    }
    // The countdown is redrawn on each tick, whether or not an end was asked for.
    view()->updateTime(now);
}

// A newly registered pane starts with no end asked for, so a training already due is asked about
// at its first tick.
void TabTrainingMediator::onRegister() {
    m_endAsked.fill(false);
}

void TabTrainingMediator::refill() {
    // The flags are cleared even when there is no view, since the slots they describe have
    // changed.
    m_endAsked.fill(false);
    if (view()) {
        view()->setData(freshData(), SwipePane::APPEND_IMMEDIATE);
    }
}

// Bundles what the pane needs to draw itself: the self model and the experience table are shared,
// while the three training levels and the server time are taken as they stand now. A later change
// of time reaches the pane through updateTime.
std::shared_ptr<EvolutionChamberData> TabTrainingMediator::freshData() const {
    auto record = std::make_shared<EvolutionChamberData>();
    record->self = m_selfModel;
    record->middle = m_vipConf->middleTrainLevel();
    record->high = m_vipConf->highTrainLevel();
    record->top = m_vipConf->topTrainLevel();
    record->time = m_pingModel->serverTime();
    record->expConf = m_vexarExpConf;
    return record;
}

} // namespace vexar
