/*
 * Opens the studio window with what the models hold now, then asks for lottery information if it
 * is still missing. Opening does not wait for the answer, so the first draw count shown may be out
 * of date.
 */
#include "commands/studio/ShowStudioCMD.h"

#include "models/LotteryModel.h"
#include "models/SelfModel.h"
#include "models/vo/CollectVO.h"
#include "platform/container/Injector.h"
#include "platform/events/EventDispatcher.h"
#include "services/ids/LotteryIds.h"
#include "uis/studio/StudioWnd.h"
#include "views/WindowOpener.h"

namespace vexar {

void ShowStudioCMD::inject(platform::Injector& injector) {
    m_dispatcher = &injector.dispatcher();
    injector.inject(m_viewManager);
    injector.inject(m_selfModel);
    injector.inject(m_lotteryModel);
}

void ShowStudioCMD::execute() {
    openWindow<StudioWnd>(*m_viewManager, {.modal = true, .hideOthers = false}, [this](StudioWnd& studio) {
        studio.setPlayervo(m_selfModel->playerVO);
        studio.setData(*m_selfModel->collectVO);
        studio.setLotteryCount(m_lotteryModel->lotteryvo.nremaincount);
    });
    // Once the bonus field is nonzero, further openings send no request and rely on the model.
    if (m_lotteryModel->lotteryvo.nfirsthellobonus == 0) {
        m_dispatcher->dispatch(EnumProto::U2CHANEL_NMID_HelloInfo);
    }
}

} // namespace vexar
