#include "uis/hangar/TabAllMS.h"

#include "common/ClickVO.h"
#include "models/vo/PlayerVO.h"
#include "models/vo/VexarVO.h"
#include "platform/display/Image.h"
#include "platform/display/TextField.h"
#include "uis/common/HorSwipePane.h"
#include "uis/common/MySwf.h"
#include "uis/common/ShowAllMSParam.h"
#include "uis/common/SwfHelper.h"
#include "uis/common/SwipeGesture.h"

#include <algorithm>
#include <string>
#include <string_view>

namespace vexar {
namespace {

// Where the pages and the arrow marks stand in the tab.
constexpr double PAGE_X = 0;
constexpr double PAGE_Y = 0;
constexpr double PREV_X = 14;
constexpr double NEXT_X = 946;
constexpr double ARROW_Y = 300;
// The area an invisible picture covers, so that a swipe between the cards reaches the gesture.
constexpr double TOUCH_Y = 90;
constexpr double TOUCH_WIDTH = 960;
constexpr double TOUCH_HEIGHT = 500;

// The card place (1 to 4) at the end of a card button's name, or 0.
std::int32_t placeOf(std::string_view name) {
    for (const std::string_view prefix : {"btnview", "btnchange", "btnpilot"}) {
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
    m_frame = _swf->createSprite("spr_all_ms");
    m_frame->setTouchable(false);
    addQuiackChild(m_frame);
    m_txtPage = SwfHelper::getInstance().getTextFieldByName(m_frame, "txtpage");
    m_imgTouch = s_commSwf().createImage("img_blank");
    m_imgTouch->setPosition(0, TOUCH_Y);
    m_imgTouch->setWidth(TOUCH_WIDTH);
    m_imgTouch->setHeight(TOUCH_HEIGHT);
    addQuiackChild(m_imgTouch);
    m_slider = std::make_shared<HorSwipePane>(platform::Point{PAGE_X, PAGE_Y}, PAGE_INTERVAL);
    addQuiackChild(m_slider);
    MySwf& common = s_commSwf();
    m_imgPrev = common.createImage("img_prev_min");
    m_imgPrev->setPosition(PREV_X, ARROW_Y);
    m_imgNext = common.createImage("img_prev_min");
    m_imgNext->setScaleX(-1);
    m_imgNext->setPosition(NEXT_X, ARROW_Y);
    for (const auto& arrow : {m_imgPrev, m_imgNext}) {
        arrow->setVisible(false);
        arrow->setTouchable(false);
        addQuiackChild(arrow);
    }
}

void TabAllMS::setData(const std::any& data, std::int32_t mode) {
    const auto* request = std::any_cast<ShowAllMSParam>(&data);
    if (!request || !request->player) {
        return;
    }
    m_player = request->player;
    if (!m_swipe) {
        m_swipe = std::make_unique<SwipeGesture>(protect(), [this](std::int32_t direction) { onSwipe(direction); });
    }
    showPage(mode);
}

void TabAllMS::showPage(std::int32_t mode) {
    const auto& mechs = m_player->vexarVec;
    const auto count = static_cast<std::int64_t>(mechs.size());
    m_pageCount = static_cast<std::int32_t>(std::max<std::int64_t>(1, (count + PAGE_SIZE - 1) / PAGE_SIZE));
    m_currPage = std::min(m_currPage, m_pageCount - 1);
    if (m_txtPage) {
        m_txtPage->setText(std::to_string(m_currPage + 1) + "/" + std::to_string(m_pageCount));
    }
    const auto page = MSes::createPilots(m_pool, *_swf);
    m_shown.assign(MSes::CARD_COUNT, nullptr);
    for (std::size_t k = 0; k < MSes::CARD_COUNT; ++k) {
        const std::int64_t i = static_cast<std::int64_t>(m_currPage) * PAGE_SIZE + static_cast<std::int64_t>(k);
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
    m_slider->appendItem(page, mode);
    m_imgPrev->setVisible(m_currPage != 0);
    m_imgNext->setVisible(m_currPage != m_pageCount - 1);
}

void TabAllMS::onSwipe(std::int32_t direction) {
    if (!m_player) {
        return;
    }
    if (direction == SwipeGesture::SWIPE_LEFT && m_currPage < m_pageCount - 1) {
        ++m_currPage;
        showPage(HorSwipePane::APPEND_NEXT);
    } else if (direction == SwipeGesture::SWIPE_RIGHT && m_currPage > 0) {
        --m_currPage;
        showPage(HorSwipePane::APPEND_PREV);
    }
}

std::shared_ptr<MSes> TabAllMS::currentCards() const {
    return std::dynamic_pointer_cast<MSes>(m_slider ? m_slider->currentItem() : nullptr);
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
    m_swipe.reset();
    if (m_slider) {
        m_slider->dispose();
        m_slider.reset();
    }
    MSes::dispose(*m_pool);
    BaseWnd::dispose();
}

} // namespace vexar
