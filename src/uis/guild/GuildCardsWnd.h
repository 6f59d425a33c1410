// What the guild's member and applicant windows share: one guild member's card per record, four to
// a page, paged by swiping under a title tab, each page drawn from the window's own pool. A
// subclass fills a card from its record and answers the taps on a card's buttons.
#pragma once

#include "common/ClickVO.h"
#include "platform/display/Sprite.h"
#include "platform/display/TextField.h"
#include "uis/common/MySwf.h"
#include "uis/common/SwfHelper.h"
#include "uis/common/WithReturnSwipWnd.h"
#include "uis/guild/CardPlace.h"

#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

namespace vexar {

class GuildMemberVO;

// Page has to offer card(k), CARD_COUNT, a Pool type and a static dispose() for the pool. Card is
// deduced from card(0) without a page being made.
template <typename Page>
class GuildCardsWnd : public WithReturnSwipWnd {
public:
    using Records = std::vector<std::shared_ptr<GuildMemberVO>>;
    using Card = std::remove_reference_t<decltype(std::declval<Page&>().card(0))>;

    static constexpr std::size_t CARD_COUNT = Page::CARD_COUNT;

    // Shows the current page of the records (moved back when the list got shorter).
    void setData(const Records& records, std::int32_t mode = 0) {
        // Stored before the base is told, since buildList() reads m_records. The vector is copied
        // but the records are shared, so a later change to a record is seen here too.
        m_records = records;
        WithReturnSwipWnd::setData(m_records, mode);
    }
    std::int32_t currentPage() const { return _currPage; }
    std::int32_t pageCount() const { return _maxPage; }
    // Null before the first page is built and after the last one built is gone.
    std::shared_ptr<Page> currentCards() const { return m_current.lock(); }

    void destroy() override {
        WithReturnSwipWnd::destroy();
        // The pool belongs to this window, so the window disposes of the pages in it.
        Page::dispose(*m_pool);
    }

protected:
    explicit GuildCardsWnd(const std::string& title)
        : WithReturnSwipWnd(nullptr, static_cast<std::int32_t>(CARD_COUNT), LIST_WIDTH, LIST_HEIGHT, LIST_X, LIST_Y) {
        // The base was given no library, and buildList() dereferences _swf, so it must be set
        // before a page is built.
        _swf = createSwf("guildlayout");
        const SwfHelper& helper = SwfHelper::getInstance();
        const auto tab = helper.createSprite(s_commSwf(), "spr_tabbtn_disable", TAB_X, TAB_Y, this);
        tab->setTouchable(false);
        if (const auto caption = helper.getTextFieldByName(tab, "txtname")) {
            caption->setText(title);
        }
    }

    virtual std::shared_ptr<Page> takePage(const std::shared_ptr<typename Page::Pool>& pool, MySwf& layout) = 0;
    // Has to make the card visible itself, as showFace() does: buildList() only ever hides cards,
    // and a pooled one may still be hidden from its last use.
    virtual void fillCard(Card& card, const GuildMemberVO& record) = 0;
    virtual void cardClicked(const std::shared_ptr<ClickVO>& click, const std::shared_ptr<GuildMemberVO>& record) = 0;

    // Fills the places of the current page, counted from 0. With 6 records and _currPage 1 the
    // indexes are 4 to 7, so two cards are filled and the other two hidden. A null record hides
    // its card as well.
    std::shared_ptr<platform::DisplayObjectContainer> buildList() final {
        const auto page = takePage(m_pool, *_swf);
        for (std::size_t k = 0; k < CARD_COUNT; ++k) {
            Card& card = page->card(k);
            // Repeated for each build because a page may come from the pool; attach() replaces the
            // earlier handler.
            card.attach(clickListener());
            const std::size_t index = static_cast<std::size_t>(_currPage) * CARD_COUNT + k;
            if (index < m_records.size() && m_records[index]) {
                fillCard(card, *m_records[index]);
            } else {
                card.setVisible(false);
            }
        }
        // Held weakly, so that this window does not keep a page alive after its owners let it go.
        m_current = page;
        return page;
    }

    void clickHandler(const std::shared_ptr<ClickVO>& click) final {
        WithReturnSwipWnd::clickHandler(click);
        const auto place = CardPlace::of(click->target().get(), CARD_COUNT);
        if (!place) {
            return;
        }
        // The same sum as in buildList(), so both must change together: place 1 with _currPage 2
        // is record 9. The test after it keeps null records from the subclass.
        const std::size_t index = static_cast<std::size_t>(_currPage) * CARD_COUNT + *place;
        if (index < m_records.size() && m_records[index]) {
            cardClicked(click, m_records[index]);
        }
    }

private:
    static constexpr double LIST_WIDTH = 900;
    static constexpr double LIST_HEIGHT = 470;
    static constexpr double LIST_X = 30;
    static constexpr double LIST_Y = 80;
    static constexpr std::int32_t TAB_X = 161;
    static constexpr std::int32_t TAB_Y = 11;

    Records m_records;
    std::shared_ptr<typename Page::Pool> m_pool = std::make_shared<typename Page::Pool>();
    std::weak_ptr<Page> m_current;
};

} // namespace vexar
