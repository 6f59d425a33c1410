/*
 * Binds one card of the layout and refills it for whichever member it is given. The constructor
 * finds the lasting parts and creates the swap button without a handler; the owner connects one
 * through attach and can cut it with detach. setData remembers the member, so that the owner can
 * ask the card whose it is, and hides the card when there is none. The donation line is worked out
 * separately from plain values, with the server time passed in.
 */
#include "uis/guildwar/MemberSelectItem.h"

#include "global/GlobalString.h"
#include "global/GlobalVar.h"
#include "models/vo/GuildMemberVO.h"
#include "platform/display/Button.h"
#include "platform/display/ChildLookup.h"
#include "platform/display/MovieClip.h"
#include "platform/display/Sprite.h"
#include "platform/display/TextField.h"
#include "platform/num/Number.h"
#include "uis/common/CardParts.h"
#include "uis/common/IconProxy.h"
#include "uis/common/LayoutParts.h"
#include "uis/common/MySwf.h"
#include "uis/common/SwfHelper.h"

#include <algorithm>
#include <cmath>

namespace vexar {
namespace {

constexpr std::int32_t SWAP_X = 45;
constexpr std::int32_t SWAP_Y = 340;
constexpr double SECONDS_PER_DAY = 86400;
// The rank mark's frames count down from the leader (4): frame 4 minus the rank.
constexpr std::int32_t LEADER_RANK = 4;

bool donatedToday(const GuildMemberVO& member, std::int32_t kind) {
    return std::find(member.arrDevote.begin(), member.arrDevote.end(), kind) != member.arrDevote.end();
}

// The clip shows the frame when it has it, else its nearest.
void showFrame(const std::shared_ptr<platform::MovieClip>& clip, std::int32_t frame) {
    // Clamping keeps an unexpected rank from asking for a frame that the clip lacks: with four
    // frames, 5 becomes 3 and -1 becomes 0. An empty clip is left alone, because its upper bound
    // would be -1, below the lower one.
    if (clip && clip->totalFrames() > 0) {
        clip->gotoAndStop(std::clamp(frame, 0, clip->totalFrames() - 1));
    }
}

} // namespace

MemberSelectItem::MemberSelectItem(platform::Sprite& grid, std::int32_t place) {
    m_card = platform::child<platform::Sprite>(grid, "item" + std::to_string(place), "MemberSelectItem");
    const LayoutParts parts(m_card, "MemberSelectItem");
    m_online = parts.find<platform::MovieClip>("online");
    m_post = parts.find<platform::MovieClip>("post");
    m_icon = addIconTo(parts.find<platform::Sprite>("icon"));
    // The button is placed inside the card, so without a card there is none and attach does
    // nothing.
    if (m_card) {
        m_btnSwip = SwfHelper::getInstance().createBlueBtn(BaseWnd::s_commSwf(), GlobalString::BTNNAME_SWAP, "btnswip",
                                                           SWAP_X, SWAP_Y, {}, m_card.get());
    }
}

std::string MemberSelectItem::devoteLine(const GuildMemberVO& member, double serverTime) {
    // The order decides when several kinds were given today: with 1 and 3 both in the list, the
    // line for 1 shows.
    if (donatedToday(member, 1)) {
        return GlobalString::ALREADY_BUILD_SILVER;
    }
    if (donatedToday(member, 2)) {
        return GlobalString::ALREADY_BUILD_GOLD;
    }
    if (donatedToday(member, 3)) {
        return GlobalString::ALREADY_BUILD_GOLD2;
    }
    // A last donation time of 0 stands for none at all. The NaN test has to come before the
    // division, because an unknown time has no meaningful number of days.
    if (member.lastDevoteTime == 0 || std::isnan(serverTime)) {
        return GlobalString::TODAY_NO_DEVOTE;
    }
    // Counts elapsed spans of 24 hours, not calendar days: 200000 s are 2.31 days and count as 2,
    // while 170000 s are 1.97 and count as 1.
    const std::int32_t days = platform::num::toInt32((serverTime - member.lastDevoteTime) / SECONDS_PER_DAY);
    // This also catches a negative count, when the last donation lies ahead of the server time.
    if (days < 2) {
        return GlobalString::TODAY_NO_DEVOTE;
    }
    return GlobalString::generateString(GlobalString::SOMEDAY_NO_DEVOTE, days);
}

void MemberSelectItem::setData(const std::shared_ptr<GuildMemberVO>& member) {
    // Stored even when null, so that member() does not go on returning the card's previous member.
    m_member = member;
    setVisible(member != nullptr);
    // The old texts stay on the hidden card; the next member overwrites them.
    if (!member) {
        return;
    }
    setText(platform::child<platform::TextField>(m_card, "txtname", "MemberSelectItem"), member->strusername);
    setText(platform::child<platform::TextField>(m_card, "txtlevel", "MemberSelectItem"),
            GlobalString::Lv + std::to_string(member->nuserlv));
    setText(platform::child<platform::TextField>(m_card, "txtzhanli", "MemberSelectItem"),
            std::to_string(member->nuserpower));
    setText(platform::child<platform::TextField>(m_card, "txtarena", "MemberSelectItem"),
            std::to_string(member->nArenaRank));
    setText(platform::child<platform::TextField>(m_card, "txtdevote", "MemberSelectItem"),
            std::to_string(member->ntotaldevote));
    setText(platform::child<platform::TextField>(m_card, "txtcandevote", "MemberSelectItem"),
            std::to_string(member->nguilddevote));
    setText(platform::child<platform::TextField>(m_card, "txtinfo", "MemberSelectItem"),
            devoteLine(*member, GlobalVar::g_ServerTime));
    // Frame 0 is the online mark and frame 1 the offline one.
    showFrame(m_online, member->bOnline ? 0 : 1);
    // A leader of rank 4 gets frame 0, and rank 1 gets frame 3.
    showFrame(m_post, LEADER_RANK - member->emembertype);
    if (m_icon) {
        m_icon->setUrl(member->iconUrl, "PilotIcon" + std::to_string(member->headID));
    }
}

void MemberSelectItem::setVisible(bool visible) {
    if (m_card) {
        m_card->setVisible(visible);
    }
}

void MemberSelectItem::attach(const BaseWnd::ButtonHandler& handler) {
    // Dropping the earlier handler first keeps repeated calls from stacking up, which would run
    // one tap several times.
    detach();
    if (m_btnSwip) {
        m_handlers += m_btnSwip->triggered.add(handler);
    }
}

void MemberSelectItem::detach() { m_handlers.disconnectAll(); }

} // namespace vexar
