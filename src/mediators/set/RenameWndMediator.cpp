/*
 * Turns the rename window's OK into an alert rather than a request: the finished name and head
 * ride inside the alert as a deferred event, and nothing here sends them directly. Close forgets
 * the window before releasing it.
 */
#include "mediators/set/RenameWndMediator.h"

#include "common/MessageVO.h"
#include "enums/EnumEventType.h"
#include "global/GlobalString.h"
#include "login/NameAndHeadVO.h"
#include "models/SelfModel.h"
#include "models/vo/PlayerVO.h"
#include "platform/container/Injector.h"
#include "platform/events/EventDispatcher.h"
#include "services/ids/LoginIds.h"
#include "tqfw/util/ObjectPool.h"
#include "views/WindowOpener.h"

namespace vexar {

RenameWndMediator::RenameWndMediator() {
    onClick(RenameWnd::CLICK_OK, [this](const std::string& name) { confirm(name); });
    onClick(RenameWnd::CLICK_CLOSE, [this] {
        forgetWindow<RenameWnd>();
        closeView({.release = true});
    });
}

void RenameWndMediator::onInject(platform::Injector& injector) { injector.inject(m_selfModel); }

void RenameWndMediator::confirm(const std::string& name) {
    NameAndHeadVO naming;
    // Name and head go out in one record, so the current icon is filled in beside the new name;
    // without a playerVO the head is 0.
    naming.head = m_selfModel->playerVO ? m_selfModel->playerVO->iconID : 0;
    naming.name = name;
    auto question = ObjectPool::borrow<MessageVO>();
    question->init(GlobalString::generateString(GlobalString::RENAME_DLG, PRICE), true,
                   platform::DeferredEvent::of(EnumProto::U2CHANEL_NMID_SetNameAndHead, naming));
    m_dispatcher->dispatch(EnumEventType::SHOW_ALERT, question);
}

} // namespace vexar
