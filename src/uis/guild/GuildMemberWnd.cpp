/*
 * Supplies the member-specific parts of the card window: where a page comes from, how a card is
 * filled and which click kind a card button raises. The viewer's record and the server time are
 * read when a card is filled, so setSelfInfo should come before the pages are built.
 */
#include "uis/guild/GuildMemberWnd.h"

#include "global/GlobalString.h"
#include "global/GlobalVar.h"
#include "platform/display/TextField.h"

namespace vexar {
namespace {

constexpr double INFO_X = 40;
constexpr double INFO_Y = 590;
constexpr double INFO_WIDTH = 880;
constexpr double INFO_HEIGHT = 30;
constexpr double INFO_SIZE = 16;

} // namespace

GuildMemberWnd::GuildMemberWnd() : GuildCardsWnd(GlobalString::BTNNAME_MEMBER) {
    auto info = std::make_shared<platform::TextField>(INFO_WIDTH, INFO_HEIGHT, GlobalString::MEMBER_INFO);
    info->setName("txtinfo");
    info->setFontSize(INFO_SIZE);
    info->setColour(0xFFFFFF);
    info->setAutoScale(true);
    info->setPosition(INFO_X, INFO_Y);
    // The line lies on the window as plain text and takes no touches.
    info->setTouchable(false);
    addQuiackChild(info);
}

void GuildMemberWnd::setSelfInfo(const std::shared_ptr<GuildMemberVO>& self) { m_self = self; }

std::shared_ptr<MemberItems> GuildMemberWnd::takePage(const std::shared_ptr<MemberItems::Pool>& pool, MySwf& layout) {
    return MemberItems::createMemberItems(pool, layout);
}

void GuildMemberWnd::fillCard(MemberItem& card, const GuildMemberVO& member) {
    // The viewer's pointer is null until setSelfInfo has been given a record.
    card.setData(member, m_self.get(), GlobalVar::g_ServerTime);
}

void GuildMemberWnd::cardClicked(const std::shared_ptr<ClickVO>& click, const std::shared_ptr<GuildMemberVO>& member) {
    // The click kinds are named after the card's buttons, so one constant serves for both matching
    // and raising. Other names raise nothing here.
    if (click->targetName == CLICK_PROMOTION.name()) {
        dispatchClick(click, CLICK_PROMOTION, member);
    } else if (click->targetName == CLICK_RANGXIAN.name()) {
        dispatchClick(click, CLICK_RANGXIAN, member);
    } else if (click->targetName == CLICK_KICK.name()) {
        dispatchClick(click, CLICK_KICK, member);
    }
}

} // namespace vexar
