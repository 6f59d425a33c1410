/*
 * Puts the picked member into the pioneer slot being filled and sends the whole slot list. choose
 * takes the slot from the view and the present list from the model; swapped works out the new list
 * without touching either.
 */
#include "mediators/guildwar/GuildMemberSelectWndMediator.h"

#include "models/GuildWarModel.h"
#include "models/vo/GuildMemberVO.h"
#include "models/vo/GuildWarVO.h"
#include "platform/container/Injector.h"
#include "platform/events/EventDispatcher.h"
#include "platform/log/Log.h"
#include "services/ids/GuildWarRoomIds.h"

namespace vexar {
namespace {

constexpr std::int32_t SLOTS = 3;

} // namespace

GuildMemberSelectWndMediator::GuildMemberSelectWndMediator() {
    onClick(GuildMemberSelectWnd::CLICK_CLOSE, [this] { closeView({.keepHidden = true}); });
    onClick(GuildMemberSelectWnd::CLICK_RETURN, [this] { closeView({.keepHidden = true}); });
    onClick(GuildMemberSelectWnd::CLICK_SWIP, [this](const std::shared_ptr<GuildMemberVO>& member) {
        if (member) {
            choose(*member);
        }
    });
}

void GuildMemberSelectWndMediator::onInject(platform::Injector& injector) { injector.inject(m_guildWarModel); }

// Works on its own copy of the list. With 11, 22, 33 and member 33 for slot 0, the old holder 11
// moves to slot 2, giving 33, 22, 11. With only 11 and member 44 for slot 2, the list grows to 11,
// 0, 44.
std::vector<PlayerId> GuildMemberSelectWndMediator::swapped(std::vector<PlayerId> pioneers, std::int32_t slot,
                                                            PlayerId member) {
    if (slot < 0 || slot >= SLOTS) {
        platform::logError("GuildMemberSelectWndMediator: no pioneer slot " + std::to_string(slot));
        return pioneers;
    }
    const auto index = static_cast<std::size_t>(slot);
    if (pioneers.size() <= index) {
        pioneers.resize(index + 1, 0);
    }
    // The old holder must be saved before the slot is overwritten, as the loop may have to place
    // it elsewhere.
    const PlayerId old = pioneers[index];
    pioneers[index] = member;
    for (std::size_t other = 0; other < pioneers.size() && other < static_cast<std::size_t>(SLOTS); ++other) {
        if (other != index && pioneers[other] == member) {
            pioneers[other] = old;
        }
    }
    return pioneers;
}

void GuildMemberSelectWndMediator::choose(const GuildMemberVO& member) {
    if (!view()) {
        return;
    }
    // The slot is read before closing, while the picker is still open.
    const std::int32_t slot = view()->selectIndex();
    closeView({.keepHidden = true});
    m_dispatcher->dispatch(EnumProto::U2CHANEL_NMID_SetPioneers,
                           swapped(m_guildWarModel->guildWarVO->pioneers, slot, member.nuserdbid));
}

} // namespace vexar
