/*
 * Fills the sweep result window row by row and opens a preview for a touched reward. Awards arrive
 * by event and go straight to the window, with no model in between. A touch takes the opposite
 * way: its untyped data is turned back into a Reward and preview picks the event that fits the
 * record's type.
 */
#include "mediators/transcriptsel/AutoFightResultWndMediator.h"

#include "enums/EnumEventType.h"
#include "global/GlobalString.h"
#include "models/vo/CrispVO.h"
#include "models/vo/EquipVO.h"
#include "models/vo/ItemVO.h"
#include "models/vo/PilotVO.h"
#include "models/vo/VexarVO.h"
#include "platform/events/EventDispatcher.h"
#include "platform/log/Log.h"
#include "uis/common/ViewEquipParam.h"
#include "uis/common/ViewItemParam.h"
#include "uis/common/ViewMSParam.h"
#include "uis/common/ViewPilotParam.h"

#include <type_traits>
#include <variant>

namespace vexar {

AutoFightResultWndMediator::AutoFightResultWndMediator() {
    onClick(AutoFightResultWnd::CLICK_CLOSE, [this] {
        // The window is kept in a local first, because view() may no longer return it once
        // closeView has run. Clearing it matters because the hidden window is reused, and old rows
        // would show up again at the next sweep.
        const auto window = view();
        closeView({.keepHidden = true});
        if (window) {
            window->clear();
        }
    });
}

void AutoFightResultWndMediator::onWire(platform::Wiring& wiring) {
    wiring.on(EnumEventType::UPDATE_AUTO_BATTLE_AWARD, [this](const std::shared_ptr<AutoBattleAwardVO>& award) {
        if (view()) {
            view()->addAwardItem(award);
        }
    });
}

void AutoFightResultWndMediator::onRegister() {
    // Unlike the handlers in the constructor, this one needs an existing window to listen to. Its
    // connection is added to the view's connections, so it is tied to the window rather than to
    // the mediator.
    viewConnections() += view()->addSignalListener(AutoFightResultWnd::ITEM_CLICK, [this](const std::any& data) {
        // The pointer form of any_cast gives null on a mismatch instead of throwing. The type must
        // match exactly, so data wrapped as anything other than a Reward ends in the log line.
        if (const auto* reward = std::any_cast<AutoBattleAwardVO::Reward>(&data)) {
            preview(*reward);
        } else {
            platform::logError("AutoFightResultWndMediator: a touched reward without its record");
        }
    });
}

void AutoFightResultWndMediator::preview(const AutoBattleAwardVO::Reward& reward) {
    const std::string& ok = GlobalString::BTNNAME_OK;
    // The lambda is compiled once for each pointer type the reward can hold, and "if constexpr"
    // keeps only the matching branch. The parameters take their members in different orders, so a
    // branch cannot be copied to another type unchanged.
    std::visit(
        [this, &ok](const auto& record) {
            using Record = typename std::decay_t<decltype(record)>::element_type;
            // The variant may hold a null pointer of any kind, and such a reward opens nothing.
            if (!record) {
                return;
            }
            if constexpr (std::is_same_v<Record, ItemVO>) {
                m_dispatcher->dispatch(EnumEventType::SHOW_VIEWITEM,
                                       ViewItemParam{std::shared_ptr<ItemBaseVO>(record), ok});
            } else if constexpr (std::is_same_v<Record, PilotVO>) {
                m_dispatcher->dispatch(EnumEventType::SHOW_VIEWPILOT, ViewPilotParam{0, record, ok});
            } else if constexpr (std::is_same_v<Record, VexarVO>) {
                m_dispatcher->dispatch(EnumEventType::SHOW_VIEWMS, ViewMSParam{0, ok, record});
            } else if constexpr (std::is_same_v<Record, EquipVO>) {
                m_dispatcher->dispatch(EnumEventType::SHOW_VIEWEQUIP, ViewEquipParam{record, ok});
            } else {
                m_dispatcher->dispatch(EnumEventType::SHOW_VIEWITEM, ViewItemParam{record, ok});
            }
        },
        reward);
}

} // namespace vexar
