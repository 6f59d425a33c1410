/*
 * Pages through the player's mechs and turns taps on their cards into click events. setData keeps
 * the player, and showPage fills a pooled page and records in m_shown which mech stands at each
 * place. A tap comes back as a button name, whose last digit finds the mech in m_shown and whose
 * prefix picks the event.
 */
#include "uis/hangar/TabAllMS.h"

#include "common/ClickVO.h"
#include "models/vo/PlayerVO.h"
#include "models/vo/VexarVO.h"
#include "uis/common/MySwf.h"
#include "uis/common/ShowAllMSParam.h"

#include <string>
#include <string_view>

namespace vexar {
namespace {

// The card place (1 to 4) at the end of a card button's name, or 0.
std::int32_t placeOf(std::string_view name) {
    for (const std::string_view prefix : {"btnview", "btnchange", "btnpilot"}) {
        // Exactly one character may follow the prefix: "btnview3" gives 3, "btnview12" and
        // "btnchange5" give 0.
        if (name.size() == prefix.size() + 1 && name.starts_with(prefix)) {
            const char digit = name.back();
            return digit >= '1' && digit <= '4' ? digit - '0' : 0;
        }
    }
    return 0;
}

} // namespace

TabAllMS::TabAllMS() {
    _swf = createSwf(GNAKU_LAYOUT);
    buildPager(_swf->createSprite("spr_all_ms"));
}

void TabAllMS::setData(const ShowAllMSParam& request, std::int32_t mode) {
    // A request without a player leaves the tab as it was; showPage relies on m_player being set.
    if (!request.player) {
        return;
    }
    m_player = request.player;
    listenToSwipes();
    showPage(mode);
}

void TabAllMS::showPage(std::int32_t mode) {
    const auto& mechs = m_player->vexarVec;
    const auto count = static_cast<std::int64_t>(mechs.size());
    countPages(count);
    const auto page = MSes::createPilots(m_pool, *_swf);
    // Clearing all places first leaves null for the empty ones, so no mech of the previous page
    // can be found there.
    m_shown.assign(MSes::CARD_COUNT, nullptr);
    for (std::size_t k = 0; k < MSes::CARD_COUNT; ++k) {
        // With four to a page, page 2 and k = 1 give mech 9, both counted from 0.
        const std::int64_t i = static_cast<std::int64_t>(currentPage()) * PAGE_SIZE + static_cast<std::int64_t>(k);
        MSItem& card = page->card(k);
        if (i >= count) {
            card.setVisible(false);
            continue;
        }
        const auto& mech = mechs[static_cast<std::size_t>(i)];
        card.fill(*mech, m_player->getVexarWithPilotByVexarDBID(mech->dbID).get(), *m_player);
        card.attach(clickListener());
        m_shown[k] = mech;
    }
    appendPage(page, mode);
}

std::shared_ptr<MSes> TabAllMS::currentCards() const {
    return std::dynamic_pointer_cast<MSes>(currentItem());
}

std::shared_ptr<VexarVO> TabAllMS::mechOfButton(const std::string& buttonName) const {
    const std::int32_t place = placeOf(buttonName);
    if (place == 0 || static_cast<std::size_t>(place) > m_shown.size()) {
        return nullptr;
    }
    return m_shown[static_cast<std::size_t>(place - 1)];
}

void TabAllMS::clickHandler(const std::shared_ptr<ClickVO>& click) {
    BaseWnd::clickHandler(click);
    const auto mech = mechOfButton(click->targetName);
    // Other buttons, and places without a mech, end here.
    if (!mech) {
        return;
    }
    if (click->targetName.starts_with("btnview")) {
        dispatchClick(click, CLICK_VIEW, mech);
    } else if (click->targetName.starts_with("btnchange")) {
        dispatchClick(click, CLICK_STRENGTHEN, mech);
    } else {
        dispatchClick(click, CLICK_PILOT, mech);
    }
}

void TabAllMS::dispose() {
    disposePager();
    // Pages disposed by the pager go back into this pool, so it is emptied after disposePager.
    MSes::dispose(*m_pool);
    BaseWnd::dispose();
}

} // namespace vexar
