/*
 * Shows the recruit slots page by page, keeps their countdowns running and reports clicks with the
 * slot they concern. setData() copies the list and showPage() fills a pooled page from it, adding
 * up the price of refreshing that page on the way. updateServerTime() stores the time and passes
 * it to the page on show, and showPage() gives the stored time to new cards. Card buttons are
 * matched by identity rather than by a number in their name.
 */
#include "uis/pilot/PilotSchoolWnd.h"

#include "common/ClickVO.h"
#include "global/GlobalString.h"
#include "platform/display/Sprite.h"
#include "platform/display/TextField.h"
#include "uis/common/MySwf.h"
#include "uis/common/SwfHelper.h"
#include "uis/pilot/AllPilotWnd.h"

namespace vexar {
namespace {

constexpr std::int32_t REFRESH_ALL_X = 700;
constexpr std::int32_t REFRESH_ALL_Y = 582;
constexpr std::int32_t REFRESH_ALL_PRICE_X = 560;
constexpr std::int32_t REFRESH_ALL_PRICE_Y = 592;
// The price shown before the first filling: four slots at 20 each.
constexpr std::int32_t DEFAULT_REFRESH_ALL = 80;

} // namespace

PilotSchoolWnd::PilotSchoolWnd() {
    _swf = createSwf(AllPilotWnd::PILOT_LAYOUT);
    const auto frame = _swf->createSprite(getResName("spr_recruit_frame"));
    buildPager(GlobalString::BTNNAME_RECRUIT, frame);
    const SwfHelper& swf = SwfHelper::getInstance();
    // These parts are hidden rather than removed, and a frame without them is accepted.
    for (const char* hidden : {"txtpage", "pagebg"}) {
        if (const auto part = swf.getChildByName(frame, hidden)) {
            part->setVisible(false);
        }
    }
    // This button belongs to the window and not to a page, so it gets its listener once, here.
    swf.createPinkBtn(s_commSwf(), GlobalString::BTNNAME_REFRUSHALL, "btnrefrushall", REFRESH_ALL_X, REFRESH_ALL_Y,
                      clickListener(), this);
    const auto price = swf.createMoney(s_commSwf(), DEFAULT_REFRESH_ALL, true, REFRESH_ALL_PRICE_X, REFRESH_ALL_PRICE_Y, this);
    price->setTouchable(false);
    // May be null if the price has no such text; showPage() tests for that.
    m_txtRefreshAll = swf.getTextFieldByName(price, "txtnum", false);
}

void PilotSchoolWnd::setData(const Slots& slots, std::int32_t appendMode) {
    m_slots = slots;
    listenToSwipes();
    showPage(appendMode);
}

void PilotSchoolWnd::showPage(std::int32_t appendMode) {
    const auto count = static_cast<std::int64_t>(m_slots.size());
    countPages(count);
    const auto page = Recruits::createRecruits(m_pool, *_swf);
    // Adds up the shares of this page's cards only: shares of 20, 20, 0 and 0 show 40, whatever
    // the other pages hold.
    std::int32_t refreshAll = 0;
    for (std::size_t k = 0; k < Recruits::CARD_COUNT; ++k) {
        RecruitItem& card = page->card(k);
        card.attach(clickListener());
        const std::int64_t i = static_cast<std::int64_t>(currentPage()) * PAGE_SIZE + static_cast<std::int64_t>(k);
        // A place past the end of the list is filled with nullptr, so a reused card drops the slot
        // it showed before.
        card.fill(i < count ? m_slots[static_cast<std::size_t>(i)] : nullptr);
        // Gives the new card the last known time at once, so its countdown need not wait for the
        // next updateServerTime().
        card.updateServerTime(m_serverTime);
        refreshAll += card.refreshAllShare();
    }
    if (m_txtRefreshAll) {
        m_txtRefreshAll->setText(std::to_string(refreshAll));
    }
    appendPage(page, appendMode);
}

void PilotSchoolWnd::updateServerTime(double serverTime) {
    // Stored even when no page is on show, so that the first page filled later starts from it.
    m_serverTime = serverTime;
    if (const auto page = currentCards()) {
        for (std::size_t k = 0; k < Recruits::CARD_COUNT; ++k) {
            page->card(k).updateServerTime(serverTime);
        }
    }
}

std::shared_ptr<Recruits> PilotSchoolWnd::currentCards() const {
    return std::dynamic_pointer_cast<Recruits>(currentItem());
}

// Compares the button itself with those of the cards on show, since the names clickHandler()
// checks carry no place number. The result points into the page and does not keep it alive.
const RecruitItem* PilotSchoolWnd::cardOfButton(const platform::DisplayObject* button) const {
    const auto page = currentCards();
    if (!page) {
        return nullptr;
    }
    for (std::size_t k = 0; k < Recruits::CARD_COUNT; ++k) {
        const RecruitItem& card = page->card(k);
        for (const auto& own : {card.btnRefresh(), card.btnRecruit(), card.btnFinish(), card.btnTalent()}) {
            // The null test keeps a missing card button from matching a null target.
            if (own && own.get() == button) {
                return &card;
            }
        }
    }
    return nullptr;
}

void PilotSchoolWnd::clickHandler(const std::shared_ptr<ClickVO>& click) {
    PagedReturnWnd::clickHandler(click);
    const std::string& name = click->targetName;
    // Handled before the card lookup, which would find no card for this button and drop the click.
    if (name == "btnrefrushall") {
        dispatchClick(click, CLICK_REFRESHALL);
        return;
    }
    const RecruitItem* card = cardOfButton(click->target().get());
    // Clicks on a card without a slot are ignored, so every dispatch below carries one.
    if (!card || !card->data()) {
        return;
    }
    if (name == "btnrefresh") {
        dispatchClick(click, CLICK_REFRESH, card->data());
    } else if (name == "btnrecruit") {
        dispatchClick(click, CLICK_RECRUIT, card->data());
    } else if (name == "btnfinish") {
        dispatchClick(click, CLICK_FINISH, card->data());
    } else if (name == "btntalent") {
        dispatchClick(click, CLICK_TALENT, card->data());
    }
}

void PilotSchoolWnd::dispose() {
    // The pager is taken down first, then this window's own pool of pages, then the base window.
    disposePager();
    Recruits::dispose(*m_pool);
    PagedReturnWnd::dispose();
}

} // namespace vexar
