/*
 * Decides by the pair alone what a tapped position opens, so that both troop panes behave alike.
 * The slot and troop id pass unchanged into either request, which tells the window opened which
 * position it is working on.
 */
#include "mediators/formation/TroopPositionTap.h"

#include "common/LoadGroupVO.h"
#include "enums/EnumEventType.h"
#include "global/GlobalString.h"
#include "platform/events/EventDispatcher.h"
#include "tqfw/util/ObjectPool.h"
#include "uis/common/ShowAllMSParam.h"
#include "uis/common/ViewMSParam.h"

namespace vexar {

namespace {

// Shows the pair through a plain event, without a group load and without touching the tutorial.
void previewPair(platform::EventDispatcher& dispatcher, const std::shared_ptr<PlayerVO>& player,
                 const std::shared_ptr<VexarWithPilotVO>& pair, std::int32_t slot, std::int32_t troopid) {
    ViewMSParam preview;
    preview.idx = slot;
    preview.pair = pair;
    preview.troopid = troopid;
    preview.player = player;
    preview.setMiddle(ViewMSParam::Action::OnBattle);
    preview.setSides(ViewMSParam::Action::View, ViewMSParam::Action::Change);
    dispatcher.dispatch(EnumEventType::SHOW_VIEWMS, preview);
}

// Moves the tutorial on before the load begins, so filling an empty position counts as a guide
// step while previewing a filled one does not.
void pickMechFor(platform::EventDispatcher& dispatcher, std::int32_t slot, std::int32_t troopid) {
    dispatcher.dispatch(EnumEventType::NEXT_GUIDE, false);
    ShowAllMSParam request;
    request.btn = GlobalString::BTNNAME_ONBATTLE;
    request.mode = ShowAllMSParam::Mode::OnBattle;
    request.slot = slot;
    request.troopid = troopid;
    auto load = ObjectPool::borrow<LoadGroupVO>();
    // The picker's event is wrapped in the load request, to follow once the group is there.
    load->init("gnakugroup", platform::DeferredEvent::of(EnumEventType::SHOW_ALLMS, request));
    dispatcher.dispatch(EnumEventType::LOADGROUP, load);
}

} // namespace

void openTroopPosition(platform::EventDispatcher& dispatcher, const std::shared_ptr<PlayerVO>& player,
                       const std::shared_ptr<VexarWithPilotVO>& pair, std::int32_t slot, std::int32_t troopid) {
    if (pair) {
        previewPair(dispatcher, player, pair, slot, troopid);
    } else {
        pickMechFor(dispatcher, slot, troopid);
    }
}

} // namespace vexar
