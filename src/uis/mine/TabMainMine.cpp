/*
 * Shows a paged grid of mines read from the model. The constructor lays out the fixed parts once;
 * each draw reads the list and counters again, clamps the page, builds a new page sprite and hands
 * it to the sliding pane. Swipes change m_currPage and draw again, while button presses reach
 * clickHandler, which tells them apart by name. m_currPage ties the two together: it picks the
 * mines drawn and also turns a tapped card into a list index.
 */
#include "uis/mine/TabMainMine.h"

#include "common/ClickVO.h"
#include "global/GlobalString.h"
#include "models/MineModel.h"
#include "models/vo/MineBattleInfo.h"
#include "models/vo/MineVO.h"
#include "platform/display/Button.h"
#include "platform/display/Image.h"
#include "platform/display/MovieClip.h"
#include "platform/display/Sprite.h"
#include "platform/display/TextField.h"
#include "platform/display/TextMarkup.h"
#include "platform/log/Log.h"
#include "uis/common/HorSwipePane.h"
#include "uis/common/LayoutParts.h"
#include "uis/common/MySwf.h"
#include "uis/common/SwfHelper.h"
#include "uis/common/SwipeGesture.h"

#include <algorithm>
#include <charconv>

namespace vexar {
namespace {

// Where the pages stand in the tab, and the touch area behind them.
constexpr double PAGE_X = 97;
constexpr double PAGE_Y = 118;
constexpr double PAGE_HEIGHT = 450;
constexpr double TOUCH_X = 78;
constexpr double TOUCH_WIDTH = 804;
// A card's invisible button.
constexpr std::int32_t CARD_WIDTH = 134;
constexpr std::int32_t CARD_HEIGHT = 151;
// The arrows beside the pages.
constexpr double PREV_X = 26;
constexpr double NEXT_X = 934;
constexpr double ARROW_Y = 310;
// The buttons' row and the price beside the first.
constexpr double BUTTON_Y = 578;
constexpr double BUTTON_X = 60;
constexpr double BUTTON_STEP = 140;
constexpr double PRICE_X = 738;
constexpr double PRICE_Y = 76;

// The card number of a button named "btn1" to "btn9", or 0.
std::int32_t cardNumberOf(const std::string& name) {
    // The length test keeps names such as "btnbuy" out: "btn7" gives 7, while "btn0" and "btn12"
    // give 0.
    if (name.size() != 4 || !name.starts_with("btn")) {
        return 0;
    }
    const char digit = name[3];
    return digit >= '1' && digit <= '9' ? digit - '0' : 0;
}

} // namespace

// A card whose picture was not found in the layout has neither part, so both are tested.
void TabMainMine::MineItem::visible(bool shown) {
    if (mcMine) {
        mcMine->setVisible(shown);
    }
    if (btnMine) {
        btnMine->setVisible(shown);
    }
}

TabMainMine::TabMainMine() {
    _swf = createSwf(MINE_LAYOUT);
    const auto frame = _swf->createSprite(getResName("spr_main_mine"));
    frame->setTouchable(false);
    addQuiackChild(frame);
    const LayoutParts parts(frame, "TabMainMine");
    m_txtPage = parts.find<platform::TextField>("txtpage");
    m_txtCount = parts.find<platform::TextField>("txtCount");

    MySwf& common = s_commSwf();
    // The blank image is stretched over 804 by 450 and added before the pane, so that a swipe
    // starting between the cards still lands on something touchable; the frame below takes no
    // touches.
    auto touch = common.createImage("img_blank");
    touch->setPosition(TOUCH_X, PAGE_Y);
    touch->setWidth(TOUCH_WIDTH);
    touch->setHeight(PAGE_HEIGHT);
    addQuiackChild(touch);
    m_slider = std::make_shared<HorSwipePane>(platform::Point{PAGE_X, PAGE_Y}, PAGE_WIDTH);
    // The clip hides whatever part of a page lies outside the 765 by 450 window while pages slide.
    m_slider->setClipRect(platform::Rect{0, 0, PAGE_WIDTH, PAGE_HEIGHT});
    addQuiackChild(m_slider);

    m_imgPrev = common.createImage("img_prev");
    m_imgPrev->setPosition(PREV_X, ARROW_Y);
    m_imgNext = common.createImage("img_prev");
    m_imgNext->setScaleX(-1);
    m_imgNext->setPosition(NEXT_X, ARROW_Y);
    for (const auto& arrow : {m_imgPrev, m_imgNext}) {
        arrow->setTouchable(false);
        // Both arrows stay hidden until the first draw knows the page count.
        arrow->setVisible(false);
        addQuiackChild(arrow);
    }

    // The names given here are the ones clickHandler compares, so both places must change
    // together. The row starts at x 60 and steps by 140: 60, 200, 340, 480, 620.
    addButton("btn_blue", "btnbuy", GlobalString::BTNNAME_BUY, BUTTON_X, BUTTON_Y);
    addButton("btn_blue", "btninfo", GlobalString::BTNNAME_BATTLEINFO, BUTTON_X + BUTTON_STEP, BUTTON_Y);
    addButton("btn_blue", "btnformation", GlobalString::BTNNAME_FORMATION, BUTTON_X + 2 * BUTTON_STEP, BUTTON_Y);
    addButton("btn_blue", "btnselfmine", GlobalString::BTNNAME_MYMINE, BUTTON_X + 3 * BUTTON_STEP, BUTTON_Y);
    addButton("btn_pink", "btnrule", GlobalString::BTNNAME_RULE, BUTTON_X + 4 * BUTTON_STEP, BUTTON_Y);
    const auto price = common.createSprite("spr_gold");
    price->setPosition(PRICE_X, PRICE_Y);
    price->setTouchable(false);
    addQuiackChild(price);
    m_txtPrice = LayoutParts(price, "TabMainMine").find<platform::TextField>("txtnum");
}

// Defined here, where SwipeGesture is a complete type; the header only declares it, and the
// unique_ptr member needs the full type to delete it.
TabMainMine::~TabMainMine() = default;

std::shared_ptr<platform::Button> TabMainMine::addButton(const char* symbol, const char* name,
                                                         const std::string& caption, double x, double y) {
    auto button = s_commSwf().createButton(symbol);
    button->setName(name);
    button->setPosition(x, y);
    SwfHelper::getInstance().setCaption(*button, caption);
    button->triggered.add(clickListener());
    addQuiackChild(button);
    return button;
}

void TabMainMine::setCost(std::int32_t price) {
    if (m_txtPrice) {
        m_txtPrice->setText(std::to_string(price));
    }
}

// A null model keeps the one given before, so such a call is just a redraw with the given mode.
void TabMainMine::setData(const std::shared_ptr<MineModel>& model, std::int32_t mode) {
    if (model) {
        m_model = model;
    }
    draw(mode);
}

void TabMainMine::draw(std::int32_t mode) {
    // Created at the first draw and reused by later ones. The callback holds a bare this, which is
    // why dispose drops the gesture.
    if (!m_swipe) {
        m_swipe = std::make_unique<SwipeGesture>(protect(), [this](std::int32_t direction) { onSwipe(direction); });
    }
    // Both pointers belong to the model and are used within this call only. Without a model they
    // are null, and the tab shows 0 attacks, page 1/1 and no cards.
    const auto* list = m_model ? m_model->mines(GRADE) : nullptr;
    const auto* counters = m_model && m_model->userMineInfo ? m_model->userMineInfo->counters(GRADE) : nullptr;
    if (m_txtCount) {
        m_txtCount->setText(std::to_string(counters ? counters->remainAttackCount : 0));
    }
    const std::int64_t count = list ? static_cast<std::int64_t>(list->size()) : 0;
    // Rounds up, with at least one page: 9 mines give 17 / 9 = 1, 10 give 18 / 9 = 2, and none
    // give 0, raised to 1.
    m_maxPage = static_cast<std::int32_t>(std::max<std::int64_t>(1, (count + CARDS_PER_PAGE - 1) / CARDS_PER_PAGE));
    // The list may have shrunk, or currPage may have set a page past the end: page 4 of a two-page
    // list becomes 1, the last.
    m_currPage = std::clamp(m_currPage, 0, m_maxPage - 1);
    if (m_txtPage) {
        m_txtPage->setText(std::to_string(m_currPage + 1) + "/" + std::to_string(m_maxPage));
    }
    m_imgPrev->setVisible(m_maxPage > 1 && m_currPage > 0);
    m_imgNext->setVisible(m_maxPage > 1 && m_currPage < m_maxPage - 1);

    std::array<MineItem, CARDS_PER_PAGE> cards;
    const auto page = buildPage(cards);
    for (std::int32_t c = 0; c < CARDS_PER_PAGE; ++c) {
        // Card c counts from 0 here: on page 2, card 4 shows entry 22.
        const std::int64_t i = static_cast<std::int64_t>(m_currPage) * CARDS_PER_PAGE + c;
        // The bounds test must come first. It guards the read past the end of the last page, and
        // also the null list, for which count is 0. A null entry leaves its place hidden.
        const bool shown = i < count && (*list)[static_cast<std::size_t>(i)];
        cards[static_cast<std::size_t>(c)].visible(shown);
        if (shown) {
            fillCard(cards[static_cast<std::size_t>(c)], *(*list)[static_cast<std::size_t>(i)]);
        }
    }
    m_slider->appendItem(page, mode);
}

// Fills the caller's array with the parts of a new page. Layout names count from 1 and the array
// from 0, so "mine1" goes to cards[0]. A card missing from the layout keeps null parts, which
// visible and fillCard tolerate.
std::shared_ptr<platform::Sprite> TabMainMine::buildPage(std::array<MineItem, CARDS_PER_PAGE>& cards) {
    auto page = _swf->createSprite(getResName("spr_mine"));
    const LayoutParts parts(page, "TabMainMine");
    for (std::int32_t c = 1; c <= CARDS_PER_PAGE; ++c) {
        MineItem& card = cards[static_cast<std::size_t>(c - 1)];
        card.mcMine = parts.find<platform::MovieClip>("mine" + std::to_string(c));
        if (!card.mcMine) {
            continue;
        }
        // The picture takes no touches; the invisible button laid over it does. That button's name
        // carries the card number back to clickHandler.
        card.mcMine->setTouchable(false);
        const LayoutParts inside(card.mcMine, "TabMainMine");
        card.imgDouble = inside.find<platform::DisplayObject>("double");
        card.txtName = inside.find<platform::TextField>("txtname");
        if (card.txtName) {
            card.txtName->setAutoScale(true);
            card.txtName->setMarkup(true);
        }
        card.btnMine = SwfHelper::getInstance().createUnvisibleBtn(
            s_commSwf(), CARD_WIDTH, CARD_HEIGHT, static_cast<std::int32_t>(card.mcMine->x()),
            static_cast<std::int32_t>(card.mcMine->y()), "btn" + std::to_string(c));
        card.btnMine->triggered.add(clickListener());
        page->addQuiackChild(card.btnMine);
    }
    return page;
}

void TabMainMine::fillCard(MineItem& card, const MineVO& mine) const {
    if (card.mcMine) {
        // A negative picture index falls back to frame 0.
        card.mcMine->gotoAndStop(std::max(0, mine.picIndex()));
    }
    if (card.imgDouble) {
        card.imgDouble->setVisible(mine.bDouble);
    }
    if (!card.txtName) {
        return;
    }
    // An owner id of 0 marks a mine without a player holder, so neither the level nor the owner's
    // name is used.
    if (mine.ownerDBID == 0) {
        card.txtName->setText(GlobalString::NPC_MINE);
        return;
    }
    const std::string& line = mine.bSelf ? GlobalString::SELF_MINE : GlobalString::PLAYER_MINE;
    // The field reads markup, so the player's name is escaped; otherwise a "<" in it could be
    // taken for a tag.
    card.txtName->setText(GlobalString::generateString(line, mine.level, platform::escapeMarkup(mine.ownerName)));
}

void TabMainMine::onSwipe(std::int32_t direction) {
    // No step means the page stays and nothing is redrawn. Otherwise the step carries both the new
    // page and the mode that slides it in.
    if (const auto step = SwipeGesture::step(direction, m_currPage, m_maxPage)) {
        m_currPage = step->index;
        draw(step->mode);
    }
}

void TabMainMine::clickHandler(const std::shared_ptr<ClickVO>& click) {
    BaseWnd::clickHandler(click);
    const std::string& name = click->targetName;
    if (name == "btnbuy") {
        dispatchClick(click, CLICK_BUY);
    } else if (name == "btninfo") {
        dispatchClick(click, CLICK_INFO);
    } else if (name == "btnformation") {
        dispatchClick(click, CLICK_FORMATION);
    } else if (name == "btnselfmine") {
        dispatchClick(click, CLICK_SELFMINE);
    } else if (name == "btnrule") {
        // Tested last: 0 counts as false, so a name that is no card button raises nothing here.
        dispatchClick(click, CLICK_RULE);
    } else if (const std::int32_t card = cardNumberOf(name)) {
        // Card numbers count from 1: on page 2, "btn5" gives 2 * 9 + 5 - 1 = 22. The index holds
        // only while m_currPage is the page on display, so a change of page needs a draw.
        dispatchClick(click, CLICK_MINE, m_currPage * CARDS_PER_PAGE + card - 1);
    }
}

void TabMainMine::dispose() {
    // The gesture goes first, so that its callback cannot start a draw while the pane and the base
    // are taken down.
    m_swipe.reset();
    if (m_slider) {
        m_slider->dispose();
    }
    BaseWnd::dispose();
}

} // namespace vexar
