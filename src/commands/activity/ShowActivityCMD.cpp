#include "commands/activity/ShowActivityCMD.h"

#include "configs/LevelItemConfig.h"
#include "configs/SignItemConfig.h"
#include "enums/EnumEventType.h"
#include "global/GlobalConfig.h"
#include "models/SelfModel.h"
#include "models/vo/ActivityVO.h"
#include "platform/container/Injector.h"
#include "platform/events/EventDispatcher.h"
#include "uis/activity/ActivityThree.h"
#include "uis/activity/ActivityTwo.h"
#include "uis/activity/ActivityWnd.h"
#include "views/TQViewManager.h"
#include "views/WindowOpener.h"

namespace vexar {
namespace {

constexpr std::int32_t SIGN_IN_SLOT = 1;
constexpr std::int32_t LEVEL_GIFT_SLOT = 2;
constexpr std::int32_t LAST_REVIEW_SLOT = 2;
constexpr std::int32_t SINGLE_TOPUP_SLOT = 8;

} // namespace

void ShowActivityCMD::inject(platform::Injector& injector) {
    m_dispatcher = &injector.dispatcher();
    injector.inject(m_viewManager);
    injector.inject(m_selfModel);
    injector.inject(m_signItemConfig);
    injector.inject(m_levelItemConfig);
}

void ShowActivityCMD::execute(const ShowActivityParam& param) {
    const auto window = openWindow<ActivityWnd>(*m_viewManager, {.modal = true});
    window->setData(buildSlots(), param.idx);
    if (param.group) {
        m_dispatcher->dispatch(EnumEventType::LOADGROUP, param.group);
    }
}

std::vector<std::shared_ptr<ActivityVO>> ShowActivityCMD::buildSlots() const {
    std::vector<std::shared_ptr<ActivityVO>> slots;
    const std::int32_t last = GlobalConfig::g_bForAudit ? LAST_REVIEW_SLOT : ActivityWnd::SLOT_COUNT - 1;
    for (std::int32_t id = 0; id <= last; ++id) {
        if (id == SINGLE_TOPUP_SLOT && GlobalConfig::g_Platform == "and_t") {
            continue;
        }
        slots.push_back(slot(id));
    }
    return slots;
}

std::shared_ptr<ActivityVO> ShowActivityCMD::slot(std::int32_t id) const {
    auto vo = std::make_shared<ActivityVO>();
    vo->id = id;
    const auto& player = m_selfModel->playerVO;
    switch (id) {
    case SIGN_IN_SLOT:
        vo->data = ActivityTwo::Data{player, m_signItemConfig->vec};
        break;
    case LEVEL_GIFT_SLOT:
        vo->data = ActivityThree::Data{player, m_selfModel->arrAwardedGift, m_levelItemConfig->vec};
        break;
    default:
        vo->state = ActivityVO::HIDDEN;
        break;
    }
    return vo;
}

} // namespace vexar
