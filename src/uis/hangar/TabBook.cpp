/*
 * Cuts one series' mech list into pages of cells and hands each page to a vertical swipe pane.
 * setData keeps a copy of the request, and swipes and series buttons redraw from that copy through
 * showPage, so setData has to come first. showPage also records in m_shown which mech each cell
 * got, and clickHandler uses that record to turn a button's name back into a mech.
 */
#include "uis/hangar/TabBook.h"

#include "common/ClickVO.h"
#include "models/vo/VexarVO.h"
#include "platform/display/Image.h"
#include "platform/display/TextField.h"
#include "uis/common/MySwf.h"
#include "uis/common/ShowAllMSParam.h"
#include "uis/common/SwfHelper.h"
#include "uis/common/VertSwipePane.h"
#include "uis/hangar/TabAllMS.h"

#include <algorithm>

namespace vexar {
namespace {

constexpr double HOLDER_X = 50;
constexpr double HOLDER_Y = 110;
constexpr double PREV_X = 10;
constexpr double NEXT_X = 950;
constexpr double SERIES_BUTTON_Y = 300;

// The cell place (1 to 18) at the end of a cell button's name ("btn7"), or 0.
std::int32_t placeOf(std::string_view name) {
    // The length test leaves at least one character after the prefix: "btn7" gives 7 and "btn18"
    // gives 18, while "btn", "btn19" and "btnprev" give 0.
    if (name.size() < 4 || !name.starts_with("btn")) {
        return 0;
    }
    std::int32_t place = 0;
    for (const char c : name.substr(3)) {
        if (c < '0' || c > '9') {
            return 0;
        }
        place = place * 10 + (c - '0');
    }
    return place >= 1 && place <= TabBook::PAGE_SIZE ? place : 0;
}

bool listed(const std::vector<std::int32_t>& ids, std::int32_t id) {
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}

} // namespace

const std::array<std::string, TabBook::SERIES_COUNT> TabBook::SERIES_LABELS = {"Series 1", "Series 2", "Series 3",
                                                                               "Series 4"};

TabBook::TabBook() {
    _swf = createSwf(TabAllMS::GNAKU_LAYOUT);
    m_frame = _swf->createSprite("spr_book");
    m_frame->setTouchable(false);
    addQuiackChild(m_frame);
    const SwfHelper& swf = SwfHelper::getInstance();
    m_txtSeries = swf.getTextFieldByName(m_frame, "txtseries");
    m_txtPage = swf.getTextFieldByName(m_frame, "txtpage");
    // Either field may be missing from the layout, so each use tests for null.
    for (const auto& field : {m_txtSeries, m_txtPage}) {
        if (field) {
            field->setAutoScale(true);
        }
    }
    m_holder = std::make_shared<platform::Sprite>();
    m_holder->setPosition(HOLDER_X, HOLDER_Y);
    // Pages slide inside this clip. PAGE_INTERVAL is 477 against a clip height of 467, so a page
    // one interval below starts outside it.
    m_holder->setClipRect(platform::Rect{0, 0, HOLDER_WIDTH, HOLDER_HEIGHT});
    // The blank image gives the holder a touch area of its full size, so a swipe may also start
    // between cells. It is added before the slider to lie under the cells.
    const auto touch = s_commSwf().createImage("img_blank");
    touch->setWidth(HOLDER_WIDTH);
    touch->setHeight(HOLDER_HEIGHT);
    m_holder->addQuiackChild(touch);
    m_slider = std::make_shared<VertSwipePane>(platform::Point{0, 0}, PAGE_INTERVAL);
    m_holder->addQuiackChild(m_slider);
    addQuiackChild(m_holder);
    m_btnPrev = swf.createBtn(s_commSwf(), "btn_prev", "btnprev", static_cast<std::int32_t>(PREV_X),
                              static_cast<std::int32_t>(SERIES_BUTTON_Y), clickListener(), this);
    m_btnNext = swf.createBtn(s_commSwf(), "btn_prev", "btnnext", static_cast<std::int32_t>(NEXT_X),
                              static_cast<std::int32_t>(SERIES_BUTTON_Y), clickListener(), this);
    // Both buttons use the same picture; the negative scale mirrors this one to point the other
    // way.
    m_btnNext->setScaleX(-1);
}

void TabBook::setData(const ShowAllMSParam& request, std::int32_t mode) {
    m_request = request;
    // Made with the first request, so no swipe can reach showPage while m_request is empty, and
    // made once, so later calls add no second gesture.
    if (!m_swipe) {
        m_swipe = std::make_unique<SwipeGesture>(m_holder, [this](std::int32_t direction) { onSwipe(direction); });
    }
    showPage(mode);
}

void TabBook::showPage(std::int32_t mode) {
    const ShowAllMSParam& request = *m_request;
    // Series count from 1 to SERIES_COUNT, hence the minus 1 wherever one indexes an array. The
    // button that would lead past either end is hidden.
    m_btnPrev->setVisible(m_currSeries != 1);
    m_btnNext->setVisible(m_currSeries != SERIES_COUNT);
    if (m_txtSeries) {
        m_txtSeries->setText(SERIES_LABELS[static_cast<std::size_t>(m_currSeries - 1)]);
    }
    const auto& list = request.series[static_cast<std::size_t>(m_currSeries - 1)];
    const auto count = static_cast<std::int64_t>(list.size());
    // Division rounded up: 37 mechs give (37 + 17) / 18 = 3 pages. An empty series gives 0, raised
    // to 1 so that the counter reads "1/1".
    m_pageCount = static_cast<std::int32_t>(std::max<std::int64_t>(1, (count + PAGE_SIZE - 1) / PAGE_SIZE));
    // The page is kept between calls, so a shorter list may end before it; at least one page means
    // the result stays at 0 or above.
    m_currPage = std::min(m_currPage, m_pageCount - 1);
    if (m_txtPage) {
        m_txtPage->setText(std::to_string(m_currPage + 1) + "/" + std::to_string(m_pageCount));
    }
    const auto page = Books::createBooks(m_pool, *_swf);
    m_shown.assign(Books::CARD_COUNT, nullptr);
    for (std::size_t k = 0; k < Books::CARD_COUNT; ++k) {
        // Cell 5 of page 2 is entry 2 * 18 + 5 = 41 of the series.
        const std::int64_t i = static_cast<std::int64_t>(m_currPage) * PAGE_SIZE + static_cast<std::int64_t>(k);
        BookItem& cell = page->card(k);
        // A cell past the end of the list or with a null entry is hidden and keeps its null in
        // m_shown.
        if (i >= count || !list[static_cast<std::size_t>(i)]) {
            cell.setVisible(false);
            continue;
        }
        const auto& mech = list[static_cast<std::size_t>(i)];
        const auto id = static_cast<std::int32_t>(mech->id);
        cell.fill(*mech, listed(request.owned, id), listed(request.see, id), clickListener());
        m_shown[k] = mech;
    }
    m_slider->appendItem(page, mode);
}

void TabBook::onSwipe(std::int32_t direction) {
    // The limits use the page count of the last showPage; a swipe past the first or last page
    // changes nothing.
    if (direction == SwipeGesture::SWIPE_UP && m_currPage < m_pageCount - 1) {
        ++m_currPage;
        showPage(VertSwipePane::APPEND_NEXT);
    } else if (direction == SwipeGesture::SWIPE_DOWN && m_currPage > 0) {
        --m_currPage;
        showPage(VertSwipePane::APPEND_PREV);
    }
}

void TabBook::changeSeries(std::int32_t step) {
    // The clamp keeps the series a valid index even if a click arrives at either end.
    m_currSeries = std::clamp(m_currSeries + step, 1, SERIES_COUNT);
    m_currPage = 0;
    showPage(VertSwipePane::APPEND_IMMEDIATE);
}

std::shared_ptr<Books> TabBook::currentCards() const {
    return std::dynamic_pointer_cast<Books>(m_slider ? m_slider->currentItem() : nullptr);
}

void TabBook::clickHandler(const std::shared_ptr<ClickVO>& click) {
    BaseWnd::clickHandler(click);
    // The series buttons exist from construction, so a click can come before the first setData,
    // when there is no request to draw and m_shown is still empty.
    if (!m_request) {
        return;
    }
    if (click->targetName == "btnprev") {
        changeSeries(-1);
        return;
    }
    if (click->targetName == "btnnext") {
        changeSeries(1);
        return;
    }
    const std::int32_t place = placeOf(click->targetName);
    if (place > 0 && m_shown[static_cast<std::size_t>(place - 1)]) {
        dispatchClick(click, CLICK_MS, m_shown[static_cast<std::size_t>(place - 1)]);
    }
}

void TabBook::dispose() {
    // The gesture goes first, because its callback would draw into the slider released next.
    m_swipe.reset();
    if (m_slider) {
        m_slider->dispose();
        m_slider.reset();
    }
    Books::dispose(*m_pool);
    BaseWnd::dispose();
}

} // namespace vexar
