#include "uis/guild/GuildMemberWnd.h"

#include "common/ClickVO.h"
#include "global/GlobalString.h"
#include "global/GlobalVar.h"
#include "models/vo/GuildMemberVO.h"
#include "platform/display/TextField.h"
#include "uis/common/MySwf.h"
#include "uis/common/SwfHelper.h"
#include "uis/guild/CardPlace.h"

namespace vexar {
namespace {

constexpr double LIST_WIDTH = 900;
constexpr double LIST_HEIGHT = 470;
constexpr double LIST_X = 30;
constexpr double LIST_Y = 80;
constexpr std::int32_t TAB_X = 161;
constexpr std::int32_t TAB_Y = 11;
constexpr double INFO_X = 40;
constexpr double INFO_Y = 590;
constexpr double INFO_WIDTH = 880;
constexpr double INFO_HEIGHT = 30;
constexpr double INFO_SIZE = 16;

} // namespace

GuildMemberWnd::GuildMemberWnd()
    : WithReturnSwipWnd(nullptr, static_cast<std::int32_t>(CARD_COUNT), LIST_WIDTH, LIST_HEIGHT, LIST_X, LIST_Y) {
    _swf = createSwf("guildlayout");
    const SwfHelper& helper = SwfHelper::getInstance();
    const auto tab = helper.createSprite(s_commSwf(), "spr_tabbtn_disable", TAB_X, TAB_Y, this);
    tab->setTouchable(false);
    if (const auto caption = helper.getTextFieldByName(tab, "txtname")) {
        caption->setText(GlobalString::BTNNAME_MEMBER);
    }
    auto info = std::make_shared<platform::TextField>(INFO_WIDTH, INFO_HEIGHT, GlobalString::MEMBER_INFO);
    info->setName("txtinfo");
    info->setFontSize(INFO_SIZE);
    info->setColour(0xFFFFFF);
    info->setAutoScale(true);
    info->setPosition(INFO_X, INFO_Y);
    info->setTouchable(false);
    addQuiackChild(info);
}

void GuildMemberWnd::setSelfInfo(const std::shared_ptr<GuildMemberVO>& self) { m_self = self; }

void GuildMemberWnd::setData(const Members& members, std::int32_t mode) {
    m_members = members;
    WithReturnSwipWnd::setData(m_members, mode);
}

std::shared_ptr<platform::DisplayObjectContainer> GuildMemberWnd::buildList() {
    const auto page = MemberItems::createMemberItems(m_pool, *_swf);
    for (std::size_t k = 0; k < CARD_COUNT; ++k) {
        const std::size_t index = static_cast<std::size_t>(_currPage) * CARD_COUNT + k;
        MemberItem& card = page->card(k);
        card.attach(clickListener());
        if (index >= m_members.size() || !m_members[index]) {
            card.setVisible(false);
            continue;
        }
        card.setData(*m_members[index], m_self.get(), GlobalVar::g_ServerTime);
    }
    m_current = page;
    return page;
}

void GuildMemberWnd::clickHandler(const std::shared_ptr<ClickVO>& click) {
    WithReturnSwipWnd::clickHandler(click);
    const auto place = CardPlace::of(click->target().get(), CARD_COUNT);
    if (!place) {
        return;
    }
    const std::size_t index = static_cast<std::size_t>(_currPage) * CARD_COUNT + *place;
    if (index >= m_members.size() || !m_members[index]) {
        return;
    }
    const auto& member = m_members[index];
    if (click->targetName == CLICK_PROMOTION.name()) {
        dispatchClick(click, CLICK_PROMOTION, member);
    } else if (click->targetName == CLICK_RANGXIAN.name()) {
        dispatchClick(click, CLICK_RANGXIAN, member);
    } else if (click->targetName == CLICK_KICK.name()) {
        dispatchClick(click, CLICK_KICK, member);
    }
}

void GuildMemberWnd::destroy() {
    WithReturnSwipWnd::destroy();
    MemberItems::dispose(*m_pool);
}

} // namespace vexar
