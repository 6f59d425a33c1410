/*
 * Builds the dialog once in the constructor, then refills it: setData stores a batch, takes the
 * mech of the current page and updates the name, badge, picture, page text and arrows from it. A
 * swipe moves m_page and calls setData again with the stored batch, so a first showing and a page
 * turn share one path and differ only in their Arrival value. Call setCount before setData,
 * because it resets the page and works out the countdown that setData then displays. Clicks leave
 * through clickHandler, and dispose ends the tween, the gesture and the slider before the base
 * window's own cleanup.
 */
#include "uis/egg/EggResultWnd.h"

#include "common/ClickVO.h"
#include "enums/EnumQuality.h"
#include "global/GlobalConfig.h"
#include "global/GlobalString.h"
#include "global/GlobalVar.h"
#include "models/vo/VexarVO.h"
#include "platform/anim/Juggler.h"
#include "platform/anim/Tween.h"
#include "platform/display/Button.h"
#include "platform/display/Image.h"
#include "platform/display/MovieClip.h"
#include "platform/display/Scale9Image.h"
#include "platform/display/Sprite.h"
#include "platform/display/TextField.h"
#include "platform/log/Log.h"
#include "tqfw/util/ObjectPool.h"
#include "uis/common/HorSwipePane.h"
#include "uis/common/IconProxy.h"
#include "uis/common/LayoutParts.h"
#include "uis/common/MySwf.h"
#include "uis/common/SwfHelper.h"
#include "uis/common/SwipeGesture.h"
#include "uis/egg/TabEgg.h"

#include <algorithm>
#include <string>

namespace vexar {
namespace {

constexpr double BACKGROUND_WIDTH = 500;
constexpr double BACKGROUND_HEIGHT = 500;
constexpr std::int32_t CLOSE_X = 462;
constexpr std::int32_t CLOSE_Y = -12;
// The big picture's place, clipped to one picture, and the swipe area over it.
constexpr double ICON_X = 100;
constexpr double ICON_Y = 95;
constexpr double ICON_SIZE = 300;
// Where a big picture (160 x 200) rests inside its place, centred.
constexpr double PICTURE_X = 70;
// Both offsets are half of the room left over: (300 - 160) / 2 = 70 across and (300 - 200) / 2 =
// 50 down. A change of ICON_SIZE means working them out again.
constexpr double PICTURE_Y = 50;
constexpr double KIND_X = 104;
constexpr double KIND_Y = 98;
constexpr double ARROW_LEFT_X = 50;
constexpr double ARROW_RIGHT_X = 480;
constexpr double ARROW_Y = 215;
constexpr std::int32_t BUTTON_LEFT_X = 70;
constexpr std::int32_t BUTTON_RIGHT_X = 300;
constexpr std::int32_t BUTTON_Y = 436;

// The constructor hides the two countdown fields when this is true, and setData then leaves them
// alone. The two rely on getting the same answer for the life of a window.
bool westernEdition() {
    const std::string& language = GlobalConfig::g_language;
    return language == "en" || language == "de" || language == "es";
}

} // namespace

EggResultWnd::EggResultWnd() {
    setPosition(X, Y);
    _swf = createSwf(TabEgg::EGG_LAYOUT);
    const auto background = s_commSwf().createS9Image("s9_dlg_bg");
    background->setSize(BACKGROUND_WIDTH, BACKGROUND_HEIGHT);
    background->setTouchable(false);
    addQuiackChild(background);
    m_layout = _swf->createSprite(getResName("spr_eggresult"));
    m_layout->setTouchable(false);
    addQuiackChild(m_layout);
    const SwfHelper& helper = SwfHelper::getInstance();
    m_txtName = helper.getTextFieldByName(m_layout, "txtname");
    m_txtTime = helper.getTextFieldByName(m_layout, "txttime");
    m_txtNext = helper.getTextFieldByName(m_layout, "next");
    m_txtPage = helper.getTextFieldByName(m_layout, "txtpage");
    if (westernEdition()) {
        for (const auto& field : {m_txtTime, m_txtNext}) {
            if (field) {
                field->setVisible(false);
            }
        }
    }
    const auto holder = std::make_shared<platform::Sprite>();
    holder->setName("iconholder");
    holder->setPosition(ICON_X, ICON_Y);
    // The clip is in the holder's own coordinates, hence the 0, 0 origin. It keeps a picture that
    // is sliding in or out from showing over the rest of the dialog.
    holder->setClipRect(platform::Rect{0, 0, ICON_SIZE, ICON_SIZE});
    holder->setTouchable(false);
    m_slider = std::make_shared<HorSwipePane>(platform::Point{PICTURE_X, PICTURE_Y}, static_cast<std::int32_t>(ICON_SIZE));
    holder->addQuiackChild(m_slider);
    addQuiackChild(holder);
    m_kind = _swf->createMovieClip("mc_type");
    m_kind->setPosition(KIND_X, KIND_Y);
    m_kind->setTouchable(false);
    addQuiackChild(m_kind);
    m_arrowLeft = s_commSwf().createImage("img_prev_min");
    m_arrowLeft->setPosition(ARROW_LEFT_X, ARROW_Y);
    m_arrowRight = s_commSwf().createImage("img_prev_min");
    m_arrowRight->setPosition(ARROW_RIGHT_X, ARROW_Y);
    // One picture serves both sides; the negative scale mirrors it to point the other way.
    m_arrowRight->setScaleX(-1);
    for (const auto& arrow : {m_arrowLeft, m_arrowRight}) {
        arrow->setTouchable(false);
        addQuiackChild(arrow);
    }
    // An invisible picture over the big picture, so that a swipe there reaches the gesture.
    const auto area = s_commSwf().createImage("img_blank");
    area->setName("swipearea");
    area->setPosition(ICON_X, ICON_Y);
    area->setWidth(ICON_SIZE);
    area->setHeight(ICON_SIZE);
    addQuiackChild(area);
    m_swipeArea = area;
    // The callback holds a bare this, which works because the window owns the gesture and dispose
    // resets it.
    m_swipe = std::make_unique<SwipeGesture>(area, [this](std::int32_t direction) { swipe(direction); });
    const auto left = helper.createBtn(s_commSwf(), "btn_blue", "btnleft", BUTTON_LEFT_X, BUTTON_Y, clickListener(), this);
    helper.setCaption(*left, GlobalString::VIEW_MS);
    m_btnRight = helper.createBtn(s_commSwf(), "btn_blue", "btnright", BUTTON_RIGHT_X, BUTTON_Y, clickListener(), this);
    const auto close = s_commSwf().createButton("btn_dlg_close");
    close->setName("btnclose");
    close->setPosition(CLOSE_X, CLOSE_Y);
    close->triggered.add(clickListener());
    addQuiackChild(close);
}

// Defined here and not in the header, because the unique_ptr member needs the complete
// SwipeGesture type to destroy it and the header only declares that class.
EggResultWnd::~EggResultWnd() = default;

// A count of 13 gives 10 - 3 = 7, and a count of 20 gives 10, never 0. The second modulo keeps a
// negative count in range, since C++ gives -3 % 10 = -3: that becomes 7, and the result is 3.
std::int32_t EggResultWnd::countdownOf(std::int64_t ssCount) {
    return static_cast<std::int32_t>(10 - (((ssCount % 10) + 10) % 10));
}

// Changes only the stored values; the fields on screen follow at the next setData. The 0 stored
// for a missing count is what countdownShown takes as nothing to show.
void EggResultWnd::setCount(std::optional<std::int32_t> ssCount) {
    m_countdown = ssCount ? countdownOf(*ssCount) : 0;
    m_page = 0;
}

// Returns nullptr when the page has no mech, as with an empty batch, so callers must check the
// result.
std::shared_ptr<VexarVO> EggResultWnd::shownMech() const {
    if (m_page < 0 || static_cast<std::size_t>(m_page) >= m_data.vexar.size()) {
        return nullptr;
    }
    return m_data.vexar[static_cast<std::size_t>(m_page)];
}

bool EggResultWnd::countdownShown() const {
    return !westernEdition() && m_data.quality == EnumQuality::QUALITY_SS && m_countdown > 0 && !m_data.free;
}

void EggResultWnd::setData(const EggResultParam& data, Arrival arrival) {
    // swipe passes m_data itself, so this can be a self-assignment, which leaves the batch
    // unchanged.
    m_data = data;
    const bool single = m_data.single();
    if (!westernEdition()) {
        const bool shown = countdownShown();
        if (m_txtTime) {
            m_txtTime->setVisible(shown);
            m_txtTime->setText(std::to_string(m_countdown));
        }
        if (m_txtNext) {
            m_txtNext->setVisible(shown);
        }
    }
    const SwfHelper& helper = SwfHelper::getInstance();
    if (single) {
        m_swipeArea->setTouchable(false);
        m_pages = 1;
        m_page = 0;
        if (m_txtPage) {
            m_txtPage->setVisible(false);
        }
        helper.setCaption(*m_btnRight, GlobalString::EGG_AGAIN);
    } else {
        m_swipeArea->setTouchable(true);
        // An empty batch also takes this branch. The lower limit of 1 then gives one page, "1/1"
        // and no arrows, and it keeps the clamp below valid, whose upper bound would otherwise be
        // -1. The clamp also pulls back a page kept from a longer batch: page 9 with three mechs
        // becomes page 2.
        m_pages = std::max<std::int32_t>(1, static_cast<std::int32_t>(m_data.vexar.size()));
        m_page = std::clamp(m_page, 0, m_pages - 1);
        if (m_txtPage) {
            m_txtPage->setVisible(true);
            m_txtPage->setText(std::to_string(m_page + 1) + "/" + std::to_string(m_pages));
        }
        helper.setCaption(*m_btnRight, GlobalString::EGG_AGAIN_TEN);
    }
    const auto mech = shownMech();
    if (mech) {
        if (m_txtName) {
            m_txtName->setText(mech->name);
            // Qualities count from 1 and the colour table from 0, so quality 3 reads entry 2. A
            // quality outside the table keeps the colour the field already had.
            if (mech->quality >= 1 && mech->quality <= GlobalVar::g_arrColor.size()) {
                m_txtName->setColour(GlobalVar::g_arrColor[mech->quality - 1]);
            } else {
                platform::logWarning("EggResultWnd: no colour of quality " + std::to_string(mech->quality));
            }
        }
        if (m_kind) {
            // Kinds also count from 1 while clip frames count from 0: kind 1 stops on frame 0. The
            // check keeps the clip from being sent to a frame it does not have.
            if (mech->kind >= 1 && static_cast<int>(mech->kind) <= m_kind->totalFrames()) {
                m_kind->gotoAndStop(static_cast<int>(mech->kind) - 1);
            } else {
                platform::logWarning("EggResultWnd: no badge of kind " + std::to_string(mech->kind));
            }
        }
        auto icon = ObjectPool::borrow<IconProxy>();
        icon->setVexarBigIcon(*mech);
        const std::int32_t mode = arrival == Arrival::FromNext   ? SwipePane::APPEND_NEXT
                                  : arrival == Arrival::FromPrev ? SwipePane::APPEND_PREV
                                                                 : SwipePane::APPEND_IMMEDIATE;
        m_slider->appendItem(icon, mode);
    } else {
        m_slider->clearAll();
    }
    // With ten mechs, page 0 shows only the right arrow, page 9 only the left one, and the pages
    // between show both.
    m_arrowLeft->setVisible(!single && m_page > 0);
    m_arrowRight->setVisible(!single && m_page < m_pages - 1);
    // A page turn slides only the picture, so the window itself grows just for a new showing.
    if (arrival == Arrival::Immediately) {
        grow();
    }
}

// From the centre of the design area to its place and size, taking no touches meanwhile.
void EggResultWnd::grow() {
    auto& clock = juggler();
    // A new showing can come while the last one is still growing; without this, two tweens would
    // move and scale the window at once.
    clock.killTweens(*this);
    setTouchable(false);
    setScale(0);
    setPosition(GlobalVar::g_width / 2.0, GlobalVar::g_height / 2.0);
    const auto self = std::static_pointer_cast<EggResultWnd>(protect());
    // The completion handler gets a weak pointer, so the handler itself does not keep the window
    // alive.
    const std::weak_ptr<EggResultWnd> weak = self;
    clock.tween(self, GROW_SECONDS, platform::Transition::EaseOutBounce)
        ->scaleTo(1)
        .moveTo(X, Y)
        .setOnComplete([weak] {
            if (const auto window = weak.lock()) {
                window->setTouchable(true);
            }
        });
}

void EggResultWnd::swipe(std::int32_t direction) {
    if (m_data.single()) {
        return;
    }
    // Swiping left goes forward and right goes back. At either end the swipe does nothing, so
    // m_page stays within 0 to m_pages - 1.
    if (direction == SwipeGesture::SWIPE_LEFT && m_page < m_pages - 1) {
        ++m_page;
        setData(m_data, Arrival::FromNext);
    } else if (direction == SwipeGesture::SWIPE_RIGHT && m_page > 0) {
        --m_page;
        setData(m_data, Arrival::FromPrev);
    }
}

void EggResultWnd::clickHandler(const std::shared_ptr<ClickVO>& click) {
    BaseWnd::clickHandler(click);
    if (click->targetName == "btnleft") {
        dispatchClick(click, CLICK_LEFT, shownMech());
    } else if (click->targetName == "btnright") {
        // The count depends only on whether exactly one mech is stored, not on the batch size:
        // three mechs would still ask for ten.
        dispatchClick(click, CLICK_RIGHT,
                      OpenEggParam{m_data.quality, m_data.single() ? 1 : OpenEggParam::TEN});
    }
}

void EggResultWnd::dispose() {
    // The tween goes first, so that it no longer moves the window or runs its completion handler
    // during the teardown. setData uses m_slider unchecked, so it must not be called after this.
    juggler().killTweens(*this);
    m_swipe.reset();
    if (m_slider) {
        m_slider->dispose();
        m_slider.reset();
    }
    BaseWnd::dispose();
}

} // namespace vexar
