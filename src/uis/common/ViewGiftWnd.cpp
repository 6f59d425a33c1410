/*
 * Lays out a bundle's rewards in a scrolling grid of two columns under a title, with an OK button
 * that sends the close click. setData fills the grid; setTitle sets the text and also decides how
 * the window appears, bouncing in or standing there at once. Both ways end at the same centred
 * place, worked out from the window's size at full scale. The reward entries are kept in _vecItem
 * and used again for the next bundle.
 */
#include "uis/common/ViewGiftWnd.h"

#include "common/ClickVO.h"
#include "models/vo/GiftGroupVO.h"
#include "platform/anim/Juggler.h"
#include "platform/anim/Tween.h"
#include "platform/log/Log.h"
#include "uis/common/DesignSize.h"
#include "uis/common/MySwf.h"
#include "uis/common/SwfHelper.h"

namespace vexar {
namespace {

constexpr double kScrollX = 32;
constexpr double kScrollY = 70;
constexpr double kScrollWidth = 715;
constexpr double kScrollHeight = 403;
constexpr std::int32_t kOkX = 325;
constexpr std::int32_t kOkY = 490;

bool popsIn(const std::string& title, std::optional<TextKey> key) {
    // A given key decides alone; the title is compared only when there is none. So a GIFT_SHOW
    // title does not pop in even if its text equals that of GOODS_SHOW.
    if (key) {
        return *key == TextKey::GOODS_SHOW || *key == TextKey::GUILD_SIGNUP_AWARD;
    }
    return title == GlobalString::GOODS_SHOW || title == GlobalString::GUILD_SIGNUP_AWARD;
}

} // namespace

ViewGiftWnd::ViewGiftWnd()
    : _scroll(std::make_shared<platform::ScrollContainer>(juggler(), kScrollWidth, kScrollHeight)),
      _sprBox(std::make_shared<platform::Sprite>()) {
    const auto frame = s_commSwf().createSprite("spr_gift");
    _txtTitle = SwfHelper::getInstance().getTextFieldByName(frame, "txtTitle");
    addQuiackChild(frame);
    _scroll->setHorizontalScrollPolicy(platform::ScrollPolicy::Off);
    _scroll->setPosition(kScrollX, kScrollY);
    _scroll->content()->addQuiackChild(_sprBox);
    addQuiackChild(_scroll);
    _btnOK = SwfHelper::getInstance().createBlueBtn(s_commSwf(), GlobalString::BTNNAME_OK, "btnok", kOkX,
                                                    kOkY, clickListener(), this);
    showAtRest();
}

void ViewGiftWnd::setData(const GiftGroupVO& gift) {
    // The entries taken out here are still owned by _vecItem. Emptying the box keeps a short
    // bundle from showing the rest of a longer one before it.
    _sprBox->removeChildren();
    std::size_t shown = 0;
    for (const auto& reward : gift.vecGift) {
        if (!reward) {
            platform::logWarning("ViewGiftWnd: a bundle with an empty reward; it is left out");
            continue;
        }
        const auto entry = entryAt(shown);
        // Filled row by row: entry 3 goes to column 3 % 2 = 1 and row 3 / 2 = 1. Since shown
        // counts only the entries placed, a reward left out makes no gap.
        entry->setPosition(COLUMN_STEP * static_cast<double>(shown % 2),
                           ROW_STEP * static_cast<double>(shown / 2));
        entry->setData(reward);
        _sprBox->addQuiackChild(entry);
        ++shown;
    }
    _scroll->content()->addQuiackChild(_sprBox);
    // A shorter bundle can leave the old scroll position beyond the end of the new content.
    _scroll->clampScrollPositions();
}

void ViewGiftWnd::setTitle(const std::string& title, std::optional<TextKey> key) {
    if (_txtTitle) {
        _txtTitle->setText(title);
    }
    if (popsIn(title, key)) {
        popIn();
    } else {
        showAtRest();
    }
}

void ViewGiftWnd::clickHandler(const std::shared_ptr<ClickVO>& click) {
    BaseWnd::clickHandler(click);
    if (click->targetName == "btnok") {
        dispatchClick(click, CLICK_CLOSE);
    }
}

std::shared_ptr<GiftItem> ViewGiftWnd::entryAt(std::size_t index) {
    // Entries are made on demand, so the list grows to the longest bundle shown so far.
    while (_vecItem.size() <= index) {
        _vecItem.push_back(std::make_shared<GiftItem>());
    }
    return _vecItem[index];
}

// Holds only at scale 1, because width and height follow the scale; popIn and showAtRest both set
// it before they call this.
platform::Point ViewGiftWnd::restingPlace() const {
    return {(DesignSize::kDesignWidth - width()) / 2, (DesignSize::kDesignHeight - height()) / 2};
}

void ViewGiftWnd::popIn() {
    platform::Juggler& clock = juggler();
    // An earlier pop-in still under way would otherwise go on changing the scale and position set
    // here.
    clock.killTweens(*this);
    setScale(1);
    // Measured before the window shrinks to nothing. At scale 0 the size would be 0 and the
    // resting place would come out as the middle of the screen.
    const platform::Point rest = restingPlace();
    setScale(0);
    setPosition(DesignSize::kDesignWidth / 2, DesignSize::kDesignHeight / 2);
    // The window's corner moves from the middle to the resting place while the scale grows, so the
    // window seems to open out from the centre.
    clock.tween(protect(), POP_IN_SECONDS, platform::Transition::EaseOutBounce)
        ->scaleTo(1)
        .moveTo(rest.x, rest.y);
}

void ViewGiftWnd::showAtRest() {
    // Stops a pop-in that is still running, which would move the window away again.
    juggler().killTweens(*this);
    setScale(1);
    const platform::Point rest = restingPlace();
    setPosition(rest.x, rest.y);
}

} // namespace vexar
