/*
 * The chosen materials sit in one shared vector, and the target and its preview are kept beside
 * it. While the view shows, a change of the list is followed by refill, which redraws the slots
 * and then works out the gain and the preview anew. onAbsorb reads that stored preview instead of
 * computing one, so a change without refill would let it judge by an old level. The pure
 * calculations are static and work only on what they are given.
 */
#include "mediators/rurud/TabAbsorbMediator.h"

#include "common/LoadGroupVO.h"
#include "common/MessageVO.h"
#include "configs/VexarExpConfig.h"
#include "enums/EnumEventType.h"
#include "global/GlobalString.h"
#include "models/SelfModel.h"
#include "models/vo/AbsorbRequestVO.h"
#include "models/vo/PlayerVO.h"
#include "models/vo/VexarExpVO.h"
#include "models/vo/VexarVO.h"
#include "platform/container/Injector.h"
#include "platform/events/EventDispatcher.h"
#include "platform/num/Number.h"
#include "services/ids/MechGrowthIds.h"
#include "tqfw/util/ObjectPool.h"
#include "uis/common/ShowAllMSParam.h"
#include "uis/common/ViewMSParam.h"

#include <algorithm>
#include <cmath>

namespace vexar {
namespace {

constexpr std::size_t kMostMaterials = TabAbsorb::SLOT_COUNT;
constexpr double kShare = 0.6;
constexpr std::uint32_t kMostAutoQuality = 3;
constexpr std::uint32_t kMostAutoKind = 3;

// The total experience at which the level begins, at the quality; the row clamped into the table.
std::int32_t levelStart(const VexarExpConfig& exps, std::int32_t level, std::uint32_t quality) {
    // A level begins where the one below it ends, so the start of level 5 is read from the row of
    // level 4. Quality counts from 1 and the array from 0. A missing row or a quality outside the
    // table gives 0.
    const auto row = exps.getMaxExp(level - 1);
    if (!row || quality < 1 || quality > VexarExpVO::QUALITY_COUNT) {
        return 0;
    }
    return row->vecExp[quality - 1];
}

bool listed(const TabAbsorb::Materials& materials, const VexarVO* mech) {
    return std::any_of(materials.begin(), materials.end(), [&](const auto& chosen) { return chosen.get() == mech; });
}

} // namespace

TabAbsorbMediator::TabAbsorbMediator() {
    onClick(TabAbsorb::ADD_ONE_VEXAR, [this](const TabAbsorb::SlotChoice& choice) { onSlot(choice); });
    onClick(TabAbsorb::AUTO_ADD_VEXAR, [this](const std::shared_ptr<VexarVO>&) {
        if (m_target) {
            autoAdd(*m_materials, *m_selfModel->playerVO, *m_target);
            refill();
        }
    });
    onClick(TabAbsorb::ABSORB, [this](const std::shared_ptr<VexarVO>&) { onAbsorb(); });
}

void TabAbsorbMediator::onInject(platform::Injector& injector) {
    injector.inject(m_selfModel);
    injector.inject(m_vexarExpConf);
}

void TabAbsorbMediator::onWire(platform::Wiring& wiring) {
    wiring.on(EnumEventType::ABSORB_UPDATE, [this](const std::shared_ptr<VexarVO>& chosen) {
        // Null, a mech already in the list and one beyond the last slot are dropped. The list can
        // change without a view; only the redraw needs one.
        if (chosen && m_materials->size() < kMostMaterials && !listed(*m_materials, chosen.get())) {
            m_materials->push_back(chosen);
        }
        if (view()) {
            refill();
        }
    });
    wiring.on(EnumEventType::START_ABSORB, [this] {
        if (view()) {
            view()->showAbsorbEffect_1(m_materials->size());
        }
    });
    wiring.on(EnumEventType::ABSORB_SCUSS, [this] {
        if (view()) {
            // The list is emptied before refill, so the slots and the gain are already cleared
            // when the effect starts.
            m_materials->clear();
            refill();
            view()->showAbsorbEffect();
        }
    });
}

void TabAbsorbMediator::onRegister() {
    // The signal reports only changes made after this point, so a mech the view already holds is
    // taken over by hand below.
    viewConnections() += view()->changeVexar.add([this](const std::shared_ptr<VexarVO>& mech) { changeTarget(mech); });
    if (view()->vexar()) {
        changeTarget(view()->vexar());
    }
}

// Nothing of the tab's mech outlives its showing, so nothing of an account outlives quitting.
void TabAbsorbMediator::onRemove() {
    m_materials->clear();
    m_target.reset();
    m_preview.reset();
}

void TabAbsorbMediator::changeTarget(const std::shared_ptr<VexarVO>& target) {
    m_target = target;
    // The new target could be among the mechs picked for the former one, so picking starts again
    // from nothing. The vector is emptied, not replaced, because the picker may hold the same one.
    m_materials->clear();
    refill();
}

void TabAbsorbMediator::refill() {
    view()->setAbsorbData(*m_materials);
    setExpProgress();
}

std::int32_t TabAbsorbMediator::gainedExp(const TabAbsorb::Materials& materials, const VexarExpConfig& exps) {
    double gained = 0;
    for (const auto& material : materials) {
        if (!material) {
            continue;
        }
        const double total = material->exp + levelStart(exps, material->level, material->quality);
        // The running sum is whole before each step, so the cut falls on each material. With a
        // total of 156 and a baseExp of 20, one material gives 113.6, cut to 113; a second one
        // like it gives 226.6, cut to 226, where a single cut at the end would leave 227.
        gained = std::trunc(gained + kShare * total + material->baseExp);
    }
    return platform::num::toInt32(gained);
}

std::shared_ptr<VexarVO> TabAbsorbMediator::previewOf(const VexarVO& target, std::int32_t gained,
                                                      const VexarExpConfig& exps) {
    auto preview = std::make_shared<VexarVO>(&target);
    preview->level = target.level;
    preview->exp = target.exp;
    preview->maxExp = target.maxExp;
    if (gained <= 0) {
        return preview;
    }
    // Experience is counted within the level, so it is turned into a running total first and back
    // again afterwards. Say level 5 starts at 400, level 6 at 550 and level 7 at 750: a target at
    // level 5 with 30 that gains 200 has 630 in total, which is level 6 with 80 of 200.
    const std::int32_t total = target.exp + levelStart(exps, target.level, target.quality) + gained;
    preview->level = exps.getMaxLevel(total, static_cast<std::int32_t>(target.quality));
    const std::int32_t start = levelStart(exps, preview->level, target.quality);
    preview->exp = total - start;
    preview->maxExp = levelStart(exps, preview->level + 1, target.quality) - start;
    return preview;
}

void TabAbsorbMediator::setExpProgress() {
    const std::int32_t gained = gainedExp(*m_materials, *m_vexarExpConf);
    view()->setAddExp(gained);
    // Without a target only the gain is shown. The former preview stays in place, but onAbsorb
    // tests the target before it reads the preview.
    if (!m_target) {
        return;
    }
    m_preview = previewOf(*m_target, gained, *m_vexarExpConf);
    view()->setNewState(*m_preview);
}

void TabAbsorbMediator::autoAdd(TabAbsorb::Materials& materials, const PlayerVO& player, const VexarVO& target) {
    const auto candidates = [&](auto fits) {
        TabAbsorb::Materials found;
        for (const auto& mech : player.vexarVec) {
            if (mech && mech.get() != &target && !listed(materials, mech.get()) && fits(*mech)) {
                found.push_back(mech);
            }
        }
        // The sort is stable, so mechs of equal quality keep the order of the player's list.
        std::stable_sort(found.begin(), found.end(), [](const auto& a, const auto& b) { return a->quality < b->quality; });
        return found;
    };
    const auto append = [&](const TabAbsorb::Materials& found) {
        for (const auto& mech : found) {
            // Materials picked by hand count towards the limit and are never displaced: with two
            // slots left and five mechs found, the first two go in.
            if (materials.size() >= kMostMaterials) {
                return;
            }
            materials.push_back(mech);
        }
    };
    append(candidates([](const VexarVO& mech) { return mech.kind == VexarBaseVO::KIND_EXP; }));
    // This group is gathered after the first has been appended, so listed() also leaves out the
    // mechs just added. The quality limit and the troop checks apply to this group alone.
    append(candidates([&](const VexarVO& mech) {
        return mech.kind <= kMostAutoKind && mech.quality <= kMostAutoQuality &&
               !player.checkVexarInMainTroop(mech.dbID) && !player.checkVexarInHelpTroop(mech.dbID);
    }));
}

void TabAbsorbMediator::onSlot(const TabAbsorb::SlotChoice& choice) {
    if (choice.idx < 0) {
        return;
    }
    const auto slot = static_cast<std::size_t>(choice.idx);
    // A tap on a filled slot takes its mech out, and the later ones move up, so slot numbers stay
    // equal to list positions. With three mechs chosen, slot 1 removes the second one, while slot
    // 3 is empty and opens the picker.
    if (slot < m_materials->size()) {
        m_materials->erase(m_materials->begin() + static_cast<std::ptrdiff_t>(slot));
        refill();
        return;
    }
    ShowAllMSParam request;
    request.btn = GlobalString::BTNNAME_ABSORB;
    request.idx = std::to_string(choice.idx);
    request.slot = choice.idx;
    request.mode = ShowAllMSParam::Mode::Absorb;
    request.absorbVexar = choice.target;
    request.vecVexar = m_materials;
    auto load = ObjectPool::borrow<LoadGroupVO>();
    load->init("gnakugroup", platform::DeferredEvent::of(EnumEventType::SHOW_ALLMS, request));
    m_dispatcher->dispatch(EnumEventType::LOADGROUP, load);
}

void TabAbsorbMediator::onAbsorb() {
    if (!m_target) {
        return;
    }
    AbsorbRequestVO request;
    request.target = m_target;
    // The request gets its own copy of the list, so what a confirmation carries stays as it was at
    // the tap.
    request.vecVexar = *m_materials;
    // Reaching the player's level is allowed without asking: for a player of level 20, a preview
    // at 21 asks first, and one at 20 is sent at once if any material is chosen.
    if (m_preview && m_preview->level > m_selfModel->playerVO->level) {
        auto alert = ObjectPool::borrow<MessageVO>();
        alert->init(GlobalString::EXP_FULL_1, true, platform::DeferredEvent::of(EnumProto::U2CHANEL_NMID_OrganSuck, request));
        m_dispatcher->dispatch(EnumEventType::SHOW_ALERT, alert);
    } else if (!m_materials->empty()) {
        m_dispatcher->dispatch(EnumProto::U2CHANEL_NMID_OrganSuck, request);
    }
}

} // namespace vexar
