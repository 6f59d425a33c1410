/*
 * Lists members as cards on swiped pages and reports the member whose swap button is tapped.
 * setData() stores the members, and buildList() fills a pooled page from them whenever the swipe
 * base asks for one. setSelfInfo() just keeps the slot and its holder for callers to read back; it
 * changes nothing on show. A click is resolved through the cards of the shown page, not through an
 * index into the members.
 */
#include "uis/guildwar/GuildMemberSelectWnd.h"

#include "common/ClickVO.h"
#include "global/GlobalString.h"
#include "models/vo/GuildMemberVO.h"
#include "platform/display/TextField.h"
#include "uis/common/CardParts.h"
#include "uis/common/MySwf.h"
#include "uis/common/SwfHelper.h"

namespace vexar {
namespace {

constexpr const char* GUILD_LAYOUT = "guildlayout";
constexpr std::int32_t CARDS = static_cast<std::int32_t>(MemberSelectItems::CARD_COUNT);
constexpr double LIST_WIDTH = 880;
constexpr double LIST_HEIGHT = 470;
constexpr double LIST_X = 40;
constexpr double LIST_Y = 90;
constexpr std::int32_t HEADER_X = 161;
constexpr std::int32_t HEADER_Y = 11;

} // namespace

GuildMemberSelectWnd::GuildMemberSelectWnd()
    : WithReturnSwipWnd(nullptr, CARDS, LIST_WIDTH, LIST_HEIGHT, LIST_X, LIST_Y) {
    _swf = createSwf(GUILD_LAYOUT);
    const SwfHelper& helper = SwfHelper::getInstance();
    const auto header = helper.createSprite(s_commSwf(), "spr_tabbtn_disable", HEADER_X, HEADER_Y, this);
    header->setTouchable(false);
    setText(helper.getTextFieldByName(header, "txtname"), GlobalString::BTNNAME_MEMBER);
}

void GuildMemberSelectWnd::setData(const Members& members, std::int32_t mode) {
    // buildList() reads m_members and not the argument, so the copy comes before the call to the
    // base.
    m_members = members;
    WithReturnSwipWnd::setData(m_members, mode);
}

void GuildMemberSelectWnd::setSelfInfo(const std::shared_ptr<GuildMemberVO>& holder, std::int32_t index) {
    m_holder = holder;
    m_selectIndex = index;
}

std::shared_ptr<platform::DisplayObjectContainer> GuildMemberSelectWnd::buildList() {
    const auto page = MemberSelectItems::take(m_pool, *_swf);
    for (std::size_t k = 0; k < MemberSelectItems::CARD_COUNT; ++k) {
        const std::size_t index = static_cast<std::size_t>(_currPage) * MemberSelectItems::CARD_COUNT + k;
        MemberSelectItem& card = page->card(k);
        card.attach(clickListener());
        // Cards past the end are given null. With six members and four cards to a page, page 1
        // holds members 4 and 5, and its last two cards get null.
        card.setData(index < m_members.size() ? m_members[index] : nullptr);
    }
    return page;
}

std::shared_ptr<MemberSelectItems> GuildMemberSelectWnd::shownPage() const {
    // The pane may not exist yet, so it is tested before its current item is asked for.
    return _horSwipePane ? std::dynamic_pointer_cast<MemberSelectItems>(_horSwipePane->currentItem()) : nullptr;
}

void GuildMemberSelectWnd::clickHandler(const std::shared_ptr<ClickVO>& click) {
    WithReturnSwipWnd::clickHandler(click);
    if (click->targetName != "btnswip") {
        return;
    }
    const auto page = shownPage();
    if (!page) {
        return;
    }
    for (std::size_t k = 0; k < MemberSelectItems::CARD_COUNT; ++k) {
        const MemberSelectItem& card = page->card(k);
        // The cards' buttons share the name "btnswip", so the button object itself tells which
        // card was tapped. The first test keeps a card without a button from matching a click
        // without a target, and a card without a member raises nothing.
        if (card.swapButton() && card.swapButton() == click->target() && card.member()) {
            dispatchClick(click, CLICK_SWIP, card.member());
            return;
        }
    }
}

void GuildMemberSelectWnd::dispose() {
    // The pages are torn down before the pool is emptied, and the base window goes last.
    destroy();
    MemberSelectItems::dispose(*m_pool);
    WithReturnSwipWnd::dispose();
}

} // namespace vexar
