/*
 * Routes a picked talent record either straight to the learn request or through a confirmation
 * alert to the change request. The same record is the payload in both cases, so what the list put
 * into it is what goes out. The models injected here serve only to word the confirmation.
 */
#include "mediators/talent/AllTalentWndMediator.h"

#include "common/LoadGroupVO.h"
#include "common/MessageVO.h"
#include "configs/TalentConfig.h"
#include "enums/EnumEventType.h"
#include "global/GlobalString.h"
#include "models/SelfModel.h"
#include "models/vo/PilotVO.h"
#include "models/vo/PlayerVO.h"
#include "models/vo/TalentVO.h"
#include "platform/container/Injector.h"
#include "platform/display/TextMarkup.h"
#include "platform/events/EventDispatcher.h"
#include "services/ids/PilotStrongIds.h"
#include "tqfw/util/ObjectPool.h"

namespace vexar {

AllTalentWndMediator::AllTalentWndMediator() {
    onClick(AllTalentWnd::CLICK_CLOSE, [this] {
        // Leaving for the city is one load request with SHOW_CITY attached; this handler does not
        // hide the list itself.
        auto request = ObjectPool::borrow<LoadGroupVO>();
        request->init("citygroup",
                      platform::DeferredEvent::of(EnumEventType::SHOW_CITY, std::shared_ptr<LoadGroupVO>()));
        m_dispatcher->dispatch(EnumEventType::LOADGROUP, request);
    });
    onClick(AllTalentWnd::CLICK_RETURN, [this] { closeView({.keepHidden = true}); });
    onClick(AllTalentWnd::CLICK_CHANGE,
            [this](const std::shared_ptr<AllTalentData>& record) { pick(record); });
}

void AllTalentWndMediator::onInject(platform::Injector& injector) {
    injector.inject(m_selfModel);
    injector.inject(m_talentConfig);
}

void AllTalentWndMediator::pick(const std::shared_ptr<AllTalentData>& record) {
    // The list is hidden before the record is looked at, so even an empty pick closes it.
    closeView({.keepHidden = true});
    if (!record) {
        return;
    }
    if (record->type == TalentListMode::Change) {
        confirmChange(record);
    } else {
        m_dispatcher->dispatch(EnumProto::U2CHANEL_NMID_LearnTalent, record);
    }
}

void AllTalentWndMediator::confirmChange(const std::shared_ptr<AllTalentData>& record) {
    // The pilot is looked up by the record's id and may not be found; the question then carries an
    // empty name. A found name is escaped because the text is read as markup, where characters of
    // the name could otherwise act as tags.
    const auto pilot = m_selfModel->playerVO->getPilotByDBID(record->pilot);
    const std::string pilotName = pilot ? platform::escapeMarkup(pilot->name) : std::string();
    auto message = ObjectPool::borrow<MessageVO>();
    // The arguments fill the text in order: pilot, the talent in src, then the talent in id. The
    // request waits inside the message, so this method itself sends no change.
    message->init(GlobalString::generateString(GlobalString::CHANGE_TALENT, pilotName,
                                               talentName(record->src), talentName(record->id)),
                  true, platform::DeferredEvent::of(EnumProto::U2CHANEL_NMID_ChangeTalent, record));
    m_dispatcher->dispatch(EnumEventType::SHOW_ALERT, message);
}

std::string AllTalentWndMediator::talentName(std::int32_t id) const {
    // A book without a talent row is named by nothing rather than a wrong name.
    const auto talent = m_talentConfig->getTalentByID(id);
    return talent ? talent->name : std::string();
}

} // namespace vexar
