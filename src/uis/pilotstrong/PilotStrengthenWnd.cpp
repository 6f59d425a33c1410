/*
 * Runs a window that steps through a list of pilots, with a sliding card on one side and the wash
 * or talent pane on the other. m_pilots and m_index hold the state, and setData is the one way to
 * change them, for the opener and for swipes alike. It refreshes the header, adds a card and fills
 * the pane in front; changing tabs fills the newly shown pane from the same state. Taps on a
 * card's talents come back through clickHandler, which looks them up in the current pilot.
 */
#include "uis/pilotstrong/PilotStrengthenWnd.h"

#include "common/ClickVO.h"
#include "global/GlobalString.h"
#include "models/vo/PilotVO.h"
#include "platform/display/ChildLookup.h"
#include "platform/display/Image.h"
#include "platform/display/MovieClip.h"
#include "platform/display/TextField.h"
#include "uis/common/HorSwipePane.h"
#include "uis/common/MySwf.h"
#include "uis/common/SwfHelper.h"
#include "uis/common/SwipeGesture.h"
#include "uis/common/TabClass.h"
#include "uis/pilotstrong/Pilot.h"
#include "uis/pilotstrong/TabTalent.h"
#include "uis/pilotstrong/TabWash.h"

#include <algorithm>
#include <string>
#include <string_view>

namespace vexar {
namespace {

constexpr double kTabBarX = 400;
constexpr double kTabBarY = 11;
constexpr double kHeaderX = 30;
constexpr double kHeaderY = 70;
// The card holder, clipped to one card.
constexpr double kCardX = 40;
constexpr double kCardY = 130;
constexpr double kCardWidth = 316;
constexpr double kCardHeight = 475;
// The swipe area over the card side.
constexpr double kSwipeX = 10;
constexpr double kSwipeY = 70;
constexpr double kSwipeWidth = 390;
constexpr double kSwipeHeight = 560;

} // namespace

PilotStrengthenWnd::PilotStrengthenWnd() {
    // Must come before buildHeader and the first card, which both take their sprites from this
    // layout.
    _swf = createSwf(PILOT_LAYOUT);
    _tabBar->setPosition(kTabBarX, kTabBarY);
    // The order of the two calls fixes the tab numbers: wash is 0 and talent is 1.
    // fillCurrentPane, washPane and talentPane rely on them.
    addTab(GlobalString::BTNNAME_002, TabClass::of<TabWash>());
    addTab(GlobalString::BTNNAME_003, TabClass::of<TabTalent>());
    buildHeader();
    buildCardSide();
}

PilotStrengthenWnd::~PilotStrengthenWnd() = default;

void PilotStrengthenWnd::buildHeader() {
    const auto header = _swf->createSprite("spr_pilot_frame");
    header->setPosition(kHeaderX, kHeaderY);
    header->setTouchable(false);
    addQuiackChild(header);
    const SwfHelper& helper = SwfHelper::getInstance();
    m_txtName = helper.getTextFieldByName(header, "txtname");
    m_txtCount = helper.getTextFieldByName(header, "txtcount");
    m_quality = platform::child<platform::MovieClip>(header, "quality", "PilotStrengthenWnd");
    if (m_quality) {
        m_quality->gotoAndStop(0);
    }
}

void PilotStrengthenWnd::buildCardSide() {
    // An invisible picture over the card side, so that a swipe beside the card reaches the gesture.
    const auto swipeArea = s_commSwf().createImage("img_blank");
    swipeArea->setPosition(kSwipeX, kSwipeY);
    swipeArea->setWidth(kSwipeWidth);
    swipeArea->setHeight(kSwipeHeight);
    // Added before the card holder, so that it lies beneath the cards and does not cover their
    // talent buttons.
    addQuiackChild(swipeArea);
    const auto holder = std::make_shared<platform::Sprite>();
    holder->setName("cardholder");
    holder->setPosition(kCardX, kCardY);
    // Cuts off whatever lies outside one card's area, so a card that slides in or out is seen just
    // within it. The slider gets the same width.
    holder->setClipRect(platform::Rect{0, 0, kCardWidth, kCardHeight});
    m_slider = std::make_shared<HorSwipePane>(platform::Point{0, 0}, static_cast<std::int32_t>(kCardWidth));
    holder->addQuiackChild(m_slider);
    addQuiackChild(holder);
    m_swipe =
        std::make_unique<SwipeGesture>(protect(), [this](std::int32_t direction) { onSwipe(direction); });
}

void PilotStrengthenWnd::buildUI() {
    // The tabs have to exist before one of them can be shown.
    buildTabs();
    navicatTo(WASH_PANE);
}

void PilotStrengthenWnd::navicatTo(const std::string& pane) {
    // The pane is filled only if showTab reports success.
    if (showTab(pane)) {
        fillCurrentPane();
    }
}

void PilotStrengthenWnd::setData(const std::vector<std::shared_ptr<PilotVO>>& pilots, std::int32_t index,
                                 std::int32_t appendMode) {
    // onSwipe passes m_pilots itself, and assigning a vector to itself leaves it unchanged.
    m_pilots = pilots;
    m_hasPilots = true;
    const auto count = static_cast<std::int32_t>(m_pilots.size());
    // With 4 pilots an index of 9 becomes 3. The inner max keeps the upper bound at 0 for an empty
    // list, since std::clamp needs a range that is not reversed.
    m_index = std::clamp(index, 0, std::max(0, count - 1));
    const auto pilot = currentPilot();
    if (m_txtName) {
        m_txtName->setText(pilot ? pilot->name : std::string());
    }
    if (m_txtCount) {
        // The count is shown from 1: index 2 of 5 pilots reads "3/5".
        m_txtCount->setText(pilot ? std::to_string(m_index + 1) + "/" + std::to_string(count)
                                  : std::string());
    }
    if (m_quality && pilot) {
        // Rank 1 is frame 0, and ranks outside the frames stop at the nearest end: rank 9 with 6
        // frames shows frame 5.
        m_quality->gotoAndStop(
            std::clamp(pilot->pilotRank - 1, 0, std::max(0, m_quality->totalFrames() - 1)));
    }
    if (pilot) {
        // Each call with a pilot makes a new card, and appendMode tells the slider how to bring it
        // in. The window's own listener goes along, so talent taps arrive in clickHandler.
        auto card = std::make_shared<pilotstrong::Pilot>(*_swf, clickListener());
        card->setData(pilot);
        m_slider->appendItem(card, appendMode);
    } else {
        m_slider->clearAll();
    }
    fillCurrentPane();
}

// Returns null for an empty list, where m_index is 0 but no entry exists.
std::shared_ptr<PilotVO> PilotStrengthenWnd::currentPilot() const {
    if (m_index < 0 || static_cast<std::size_t>(m_index) >= m_pilots.size()) {
        return nullptr;
    }
    return m_pilots[static_cast<std::size_t>(m_index)];
}

void PilotStrengthenWnd::fillCurrentPane() {
    // A tab can be shown before the first setData, when there is nothing to fill it with yet.
    if (!m_hasPilots) {
        return;
    }
    const auto pilot = currentPilot();
    if (!pilot) {
        return;
    }
    const std::int32_t current = getCurrTab();
    if (current == 0) {
        if (const auto pane = washPane()) {
            pane->setData(pilot);
        }
    } else if (current == 1) {
        if (const auto pane = talentPane()) {
            pane->setData(pilot);
        }
    }
}

std::shared_ptr<TabWash> PilotStrengthenWnd::washPane() const {
    // The cast gives null if the tab holds no pane of this type, and fillCurrentPane then skips
    // it.
    return _vecTabs.size() > 0 ? std::dynamic_pointer_cast<TabWash>(_vecTabs[0]) : nullptr;
}

std::shared_ptr<TabTalent> PilotStrengthenWnd::talentPane() const {
    return _vecTabs.size() > 1 ? std::dynamic_pointer_cast<TabTalent>(_vecTabs[1]) : nullptr;
}

void PilotStrengthenWnd::onSwipe(std::int32_t direction) {
    // When the step gives no result, the pilot and the card stay as they are.
    if (const auto step = SwipeGesture::step(direction, m_index, static_cast<std::int64_t>(m_pilots.size()))) {
        setData(m_pilots, step->index, step->mode);
    }
}

void PilotStrengthenWnd::clickHandler(const std::shared_ptr<ClickVO>& click) {
    TabbedFrame<WithReturnAndHelpWnd>::clickHandler(click);
    const std::string_view name = click->targetName;
    constexpr std::string_view prefix = "btntalent";
    const auto pilot = currentPilot();
    // Accepts just the prefix with one more character, so "btntalent" alone and "btntalent12" are
    // ignored.
    if (!pilot || name.size() != prefix.size() + 1 || !name.starts_with(prefix)) {
        return;
    }
    // '1' becomes 0 and '4' becomes 3. A character below '1' turns into a huge unsigned number,
    // which the size test rejects.
    const auto slot = static_cast<std::size_t>(name.back() - '1');
    if (slot < pilot->vecTalent.size() && pilot->vecTalent[slot]) {
        dispatchClick(click, SHOW_TALENT, pilot->vecTalent[slot]);
    }
}

void PilotStrengthenWnd::dispose() {
    // The gesture goes first because its callback leads to setData, which uses m_slider without a
    // test. The base class is disposed of last, after the window's own parts.
    m_swipe.reset();
    if (m_slider) {
        m_slider->dispose();
        m_slider.reset();
    }
    TabbedFrame<WithReturnAndHelpWnd>::dispose();
}

} // namespace vexar
