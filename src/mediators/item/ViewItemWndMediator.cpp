/*
 * Carries out the action that the item preview was opened with once its OK button is clicked. The
 * window is hidden first, then act chooses between doing nothing, leading the player to where the
 * item is found, and asking for an exchange. Leading to a source is checked against the player's
 * level and then loads the arena or the evolution screen. An exchange only raises a confirmation,
 * with the request attached to it.
 */
#include "mediators/item/ViewItemWndMediator.h"

#include "common/LoadGroupVO.h"
#include "common/MessageVO.h"
#include "enums/EnumEventType.h"
#include "global/GlobalString.h"
#include "global/GlobalVar.h"
#include "models/SelfModel.h"
#include "models/vo/PlayerVO.h"
#include "platform/container/Injector.h"
#include "platform/events/EventDispatcher.h"
#include "platform/display/TextMarkup.h"
#include "services/ids/HonorShopIds.h"
#include "tqfw/util/ObjectPool.h"
#include "uis/common/ExchangeItemParam.h"

#include <array>
#include <tuple>
#include <cstdio>

namespace vexar {
namespace {

// The name, escaped, in a font tag of its quality's colour as six hex digits; white outside 1 to 5.
std::string colouredName(const std::string& name, std::int32_t quality) {
    // Qualities count from 1 and the table from 0, so quality 3 reads index 2. The range test has
    // to come before the subtraction, because quality 0 would become a huge unsigned index.
    const bool known = quality >= 1 && quality <= static_cast<std::int32_t>(GlobalVar::g_arrColor.size());
    const std::uint32_t colour = known ? GlobalVar::g_arrColor[static_cast<std::size_t>(quality - 1)] : 0xFFFFFFu;
    std::array<char, 8> hex{};
    // The mask keeps the value to six digits, which fit the eight characters with their
    // terminator; zero padding turns 0xFF00 into 00FF00.
    std::snprintf(hex.data(), hex.size(), "%06X", colour & 0xFFFFFFu);
    // Only the name is escaped, so that markup characters in it show as text while the font tag
    // around it still works.
    return "<font color='#" + std::string(hex.data()) + "'>" + platform::escapeMarkup(name) + "</font>";
}

} // namespace

ViewItemWndMediator::ViewItemWndMediator() {
    onClick(ViewItemWnd::CLICK_CLOSE, [this] { closeView({.keepHidden = true}); });
    onClick(ViewItemWnd::OK, [this](const ViewItemParam& request) {
        closeView({.keepHidden = true});
        act(request);
    });
}

void ViewItemWndMediator::onInject(platform::Injector& injector) {
    injector.inject(m_selfModel);
}

void ViewItemWndMediator::act(const ViewItemParam& request) {
    switch (request.action) {
    case ViewItemParam::Action::Close:
        return;
    case ViewItemParam::Action::Get:
        // Only an ItemBaseVO leads to a source. If the request holds another kind of record, or a
        // null pointer, the click just closes the window.
        if (const auto* item = std::get_if<std::shared_ptr<ItemBaseVO>>(&request.item); item && *item) {
            leadToSource(**item);
        }
        return;
    case ViewItemParam::Action::Exchange:
        confirmExchange(request);
        return;
    }
}

void ViewItemWndMediator::leadToSource(const ItemBaseVO& item) {
    const bool arena = item.id == ARENA_ITEM;
    // Only the check of the chosen branch is evaluated, so a refusal concerns one screen and its
    // own message.
    const bool allowed =
        arena ? check(playerLevel() >= ARENA_LEVEL, GlobalString::ARENA_NOT_ACTIVE)
              : check(playerLevel() >= EVOLUTION_LEVEL,
                      GlobalString::generateString(GlobalString::NEED_PLAYER_LEVEL_2, GlobalString::BUILD_EVOLUTION,
                                                   EVOLUTION_LEVEL));
    if (!allowed) {
        return;
    }
    auto load = ObjectPool::borrow<LoadGroupVO>();
    if (arena) {
        load->init("arenagroup", platform::DeferredEvent(EnumEventType::SHOW_ARENA));
    } else {
        load->init("pilotgroup", platform::DeferredEvent::of(EnumEventType::SHOW_EVOLUTION, SMELT_TAB));
    }
    m_dispatcher->dispatch(EnumEventType::LOADGROUP, load);
}

void ViewItemWndMediator::confirmExchange(const ViewItemParam& request) {
    // The visitor reads the same three fields from whichever record is held. A null record yields
    // id 0, and both branches must give the same tuple type for the lambda to compile.
    const auto [id, name, quality] = std::visit(
        [](const auto& record) {
            return record ? std::tuple{static_cast<std::int32_t>(record->id), record->name, record->quality}
                          : std::tuple{0, std::string(), 0};
        },
        request.item);
    // Id 0 marks the null record from above, so no confirmation is raised for it.
    if (id == 0) {
        return;
    }
    auto confirm = ObjectPool::borrow<MessageVO>();
    // The exchange is deferred inside the alert and always asks for one piece.
    confirm->init(GlobalString::generateString(GlobalString::EXCHAGE_AWARD, colouredName(name, quality)), true,
                  platform::DeferredEvent::of(EnumProto::U2CHANEL_NMID_ExChangeItem, ExchangeItemParam{id, 1}));
    m_dispatcher->dispatch(EnumEventType::SHOW_ALERT, confirm);
}

// Without a playerVO the level counts as 0, so a level requirement above 0 is refused instead of
// reading through null.
std::int32_t ViewItemWndMediator::playerLevel() const {
    return m_selfModel->playerVO ? m_selfModel->playerVO->level : 0;
}

} // namespace vexar
