#include "uis/hangar/TabFragment.h"

#include "common/ClickVO.h"
#include "models/vo/ItemVO.h"
#include "platform/display/Image.h"
#include "platform/display/TextField.h"
#include "uis/common/HorSwipePane.h"
#include "uis/common/MySwf.h"
#include "uis/common/ShowAllMSParam.h"
#include "uis/common/SwfHelper.h"
#include "uis/hangar/TabAllMS.h"

#include <algorithm>
#include <string>

namespace vexar {
namespace {

constexpr double PREV_X = 14;
constexpr double NEXT_X = 946;
constexpr double ARROW_Y = 300;
constexpr double TOUCH_Y = 90;
constexpr double TOUCH_WIDTH = 960;
constexpr double TOUCH_HEIGHT = 500;

// The card place (1 to 4) at the end of an assemble button's name, or 0.
std::int32_t placeOf(const std::string& name) {
    constexpr std::string_view prefix = "btnchange";
    if (name.size() != prefix.size() + 1 || !name.starts_with(prefix)) {
        return 0;
    }
    const char digit = name.back();
    return digit >= '1' && digit <= '4' ? digit - '0' : 0;
}

} // namespace

TabFragment::TabFragment() {
    _swf = createSwf(TabAllMS::GNAKU_LAYOUT);
    m_frame = _swf->createSprite(getResName("spr_all_equip"));
    m_frame->setTouchable(false);
    for (const auto& child : m_frame->children()) {
        if (const auto field = std::dynamic_pointer_cast<platform::TextField>(child); field && field->name().empty()) {
            field->setVisible(false);
        }
    }
    addQuiackChild(m_frame);
    m_txtPage = SwfHelper::getInstance().getTextFieldByName(m_frame, "txtpage");
    m_imgTouch = s_commSwf().createImage("img_blank");
    m_imgTouch->setPosition(0, TOUCH_Y);
    m_imgTouch->setWidth(TOUCH_WIDTH);
    m_imgTouch->setHeight(TOUCH_HEIGHT);
    addQuiackChild(m_imgTouch);
    m_slider = std::make_shared<HorSwipePane>(platform::Point{0, 0}, PAGE_INTERVAL);
    addQuiackChild(m_slider);
    m_imgPrev = s_commSwf().createImage("img_prev_min");
    m_imgPrev->setPosition(PREV_X, ARROW_Y);
    m_imgNext = s_commSwf().createImage("img_prev_min");
    m_imgNext->setScaleX(-1);
    m_imgNext->setPosition(NEXT_X, ARROW_Y);
    for (const auto& arrow : {m_imgPrev, m_imgNext}) {
        arrow->setVisible(false);
        arrow->setTouchable(false);
        addQuiackChild(arrow);
    }
}

void TabFragment::setData(const std::any& data, std::int32_t mode) {
    const auto* request = std::any_cast<ShowAllMSParam>(&data);
    if (!request) {
        return;
    }
    m_data = data;
    m_fragments = request->fragments;
    if (!m_swipe) {
        m_swipe = std::make_unique<SwipeGesture>(protect(), [this](std::int32_t direction) { onSwipe(direction); });
    }
    showPage(mode);
}

void TabFragment::showPage(std::int32_t mode) {
    const auto count = static_cast<std::int64_t>(m_fragments.size());
    m_pageCount = static_cast<std::int32_t>(std::max<std::int64_t>(1, (count + PAGE_SIZE - 1) / PAGE_SIZE));
    m_currPage = std::min(m_currPage, m_pageCount - 1);
    if (m_txtPage) {
        m_txtPage->setText(std::to_string(m_currPage + 1) + "/" + std::to_string(m_pageCount));
    }
    const auto page = Fragments::createFragments(m_pool, *_swf);
    m_shown.assign(Fragments::CARD_COUNT, nullptr);
    for (std::size_t k = 0; k < Fragments::CARD_COUNT; ++k) {
        const std::int64_t i = static_cast<std::int64_t>(m_currPage) * PAGE_SIZE + static_cast<std::int64_t>(k);
        FragmentItem& card = page->card(k);
        if (i >= count || !m_fragments[static_cast<std::size_t>(i)]) {
            card.setVisible(false);
            continue;
        }
        m_shown[k] = m_fragments[static_cast<std::size_t>(i)];
        card.fill(*m_shown[k], clickListener());
    }
    m_slider->appendItem(page, mode);
    m_imgPrev->setVisible(m_currPage != 0);
    m_imgNext->setVisible(m_currPage != m_pageCount - 1);
}

void TabFragment::onSwipe(std::int32_t direction) {
    if (direction == SwipeGesture::SWIPE_LEFT && m_currPage < m_pageCount - 1) {
        ++m_currPage;
        showPage(HorSwipePane::APPEND_NEXT);
    } else if (direction == SwipeGesture::SWIPE_RIGHT && m_currPage > 0) {
        --m_currPage;
        showPage(HorSwipePane::APPEND_PREV);
    }
}

std::shared_ptr<Fragments> TabFragment::currentCards() const {
    return std::dynamic_pointer_cast<Fragments>(m_slider ? m_slider->currentItem() : nullptr);
}

void TabFragment::clickHandler(const std::shared_ptr<ClickVO>& click) {
    BaseWnd::clickHandler(click);
    const std::int32_t place = placeOf(click->targetName);
    if (place > 0 && static_cast<std::size_t>(place) <= m_shown.size() && m_shown[static_cast<std::size_t>(place - 1)]) {
        dispatchClick(click, CLICK_ASSEMBLE, m_shown[static_cast<std::size_t>(place - 1)]);
    }
}

void TabFragment::dispose() {
    m_swipe.reset();
    if (m_slider) {
        m_slider->dispose();
        m_slider.reset();
    }
    Fragments::dispose(*m_pool);
    BaseWnd::dispose();
}

} // namespace vexar
