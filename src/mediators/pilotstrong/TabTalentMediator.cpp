/*
 * Handles the talent pane's clicks, each of which has to pass levelAllows() before anything else
 * happens. Copying puts a confirmation in front of its request, while changing, learning and
 * upgrading open another window with the parameters gathered here. The cost table is used twice:
 * the pane gets it on registering, and the copy question takes its price from it.
 */
#include "mediators/pilotstrong/TabTalentMediator.h"

#include "common/MessageVO.h"
#include "configs/CostConfig.h"
#include "configs/ItemConfig.h"
#include "configs/TalentConfig.h"
#include "enums/EnumEventType.h"
#include "global/GlobalString.h"
#include "models/SelfModel.h"
#include "models/vo/CostVO.h"
#include "models/vo/PlayerVO.h"
#include "models/vo/TalentVO.h"
#include "platform/container/Injector.h"
#include "platform/events/EventDispatcher.h"
#include "services/ids/PilotStrongIds.h"
#include "tqfw/util/ObjectPool.h"
#include "uis/common/ShowAllTalentParam.h"

namespace vexar {

TabTalentMediator::TabTalentMediator() {
    onClick(TabTalent::CLICK_COPY, [this](const TalentOperParam& talent) {
        if (levelAllows()) {
            copy(talent);
        }
    });
    onClick(TabTalent::CLICK_CHANGE, [this](const TalentOperParam& talent) {
        if (levelAllows()) {
            m_dispatcher->dispatch(EnumEventType::SHOW_ALLTALENT,
                                   ShowAllTalentParam{TalentListMode::Change, talent.pilot, talent.talent});
        }
    });
    onClick(TabTalent::CLICK_UPGRADE, [this](const TabTalent::UpgradeClick& click) {
        if (levelAllows()) {
            upgrade(click);
        }
    });
    onClick(TabTalent::CLICK_LEARN, [this](const std::int32_t& pilot) {
        if (levelAllows()) {
            m_dispatcher->dispatch(EnumEventType::NEXT_GUIDE, false);
            // Learning starts from no existing talent, so 0 stands where the change click passes
            // its talent.
            m_dispatcher->dispatch(EnumEventType::SHOW_ALLTALENT,
                                   ShowAllTalentParam{TalentListMode::Learn, pilot, 0});
        }
    });
}

void TabTalentMediator::onInject(platform::Injector& injector) {
    injector.inject(m_selfModel);
    injector.inject(m_costConfig);
    injector.inject(m_talentConfig);
    injector.inject(m_itemConfig);
}

void TabTalentMediator::onRegister() {
    // The injected cost table is followed here, so onInject() must have run before.
    view()->setCost(*m_costConfig);
    m_dispatcher->dispatch(EnumEventType::NEXT_GUIDE, false);
}

bool TabTalentMediator::levelAllows() {
    // A level equal to NEED_LEVEL passes. A refusal shows its own message, so callers only have to
    // skip their work.
    if (m_selfModel->playerVO->level >= NEED_LEVEL) {
        return true;
    }
    alert(GlobalString::generateString(GlobalString::NEED_PLYAER_LEVEL, NEED_LEVEL));
    return false;
}

void TabTalentMediator::copy(const TalentOperParam& talent) {
    // The price serves the text alone: the deferred request carries the talent and no amount. If
    // the table has no TALENT_COPY entry, the question names a price of 0.
    const auto price = m_costConfig->getCostByID("TALENT_COPY");
    auto message = ObjectPool::borrow<MessageVO>();
    message->init(GlobalString::generateString(GlobalString::COPY_TALENT, price ? price->count : 0), true,
                  platform::DeferredEvent::of(EnumProto::U2CHANEL_NMID_RecordTalent, talent));
    m_dispatcher->dispatch(EnumEventType::SHOW_ALERT, message);
}

void TabTalentMediator::upgrade(const TabTalent::UpgradeClick& click) {
    // The click can come without a talent, and its level is read next.
    if (!click.talent) {
        return;
    }
    // A talent at the highest level is turned away before its next level is looked up.
    if (click.talent->level >= MAX_TALENT_LEVEL) {
        alert(GlobalString::TALENT_LEVEL_FULL);
        return;
    }
    // The same event as for a talent book in the bag, but with the click's pilot filled in and
    // dispatched directly instead of inside a load request.
    m_dispatcher->dispatch(EnumEventType::SHOW_TALENTUPGRADE,
                           TalentUpgradeParam{click.pilot, m_itemConfig->getItemByID(click.talent->id),
                                              m_itemConfig->getItemByID(click.talent->nextLvId),
                                              click.talent->cost});
}

void TabTalentMediator::alert(const std::string& text) {
    auto message = ObjectPool::borrow<MessageVO>();
    message->init(text);
    m_dispatcher->dispatch(EnumEventType::SHOW_ALERT, message);
}

} // namespace vexar
