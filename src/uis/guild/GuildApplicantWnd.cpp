#include "uis/guild/GuildApplicantWnd.h"

#include "common/ClickVO.h"
#include "global/GlobalString.h"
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

} // namespace

GuildApplicantWnd::GuildApplicantWnd()
    : WithReturnSwipWnd(nullptr, static_cast<std::int32_t>(CARD_COUNT), LIST_WIDTH, LIST_HEIGHT, LIST_X, LIST_Y) {
    _swf = createSwf("guildlayout");
    const SwfHelper& helper = SwfHelper::getInstance();
    const auto tab = helper.createSprite(s_commSwf(), "spr_tabbtn_disable", TAB_X, TAB_Y, this);
    tab->setTouchable(false);
    if (const auto caption = helper.getTextFieldByName(tab, "txtname")) {
        caption->setText(GlobalString::BTNNAME_AUDIT);
    }
}

void GuildApplicantWnd::setData(const Applicants& applicants, std::int32_t mode) {
    m_applicants = applicants;
    WithReturnSwipWnd::setData(m_applicants, mode);
}

std::shared_ptr<platform::DisplayObjectContainer> GuildApplicantWnd::buildList() {
    const auto page = ApplicantItems::createApplicantItems(m_pool, *_swf);
    for (std::size_t k = 0; k < CARD_COUNT; ++k) {
        const std::size_t index = static_cast<std::size_t>(_currPage) * CARD_COUNT + k;
        ApplicantItem& card = page->card(k);
        card.attach(clickListener());
        if (index >= m_applicants.size() || !m_applicants[index]) {
            card.setVisible(false);
            continue;
        }
        card.setData(*m_applicants[index]);
    }
    m_current = page;
    return page;
}

void GuildApplicantWnd::clickHandler(const std::shared_ptr<ClickVO>& click) {
    WithReturnSwipWnd::clickHandler(click);
    const auto place = CardPlace::of(click->target().get(), CARD_COUNT);
    if (!place) {
        return;
    }
    const std::size_t index = static_cast<std::size_t>(_currPage) * CARD_COUNT + *place;
    if (index >= m_applicants.size() || !m_applicants[index]) {
        return;
    }
    if (click->targetName == CLICK_AGREE.name()) {
        dispatchClick(click, CLICK_AGREE, m_applicants[index]);
    } else if (click->targetName == CLICK_DENY.name()) {
        dispatchClick(click, CLICK_DENY, m_applicants[index]);
    }
}

void GuildApplicantWnd::destroy() {
    WithReturnSwipWnd::destroy();
    ApplicantItems::dispose(*m_pool);
}

} // namespace vexar
