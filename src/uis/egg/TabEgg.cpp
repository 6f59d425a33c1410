/*
 * Runs three egg columns, A, S and SS, which share one index across the layout names, prices and
 * timers. setData turns the free-egg state into timer texts and stores in each column whether its
 * egg is free; clicks report that stored value and do not work it out again. Opening an A or S
 * egg, or calling playEggAnim, goes through shake, which blocks input, plays the clip and raises
 * the event when it ends. m_animating guards that whole stretch, so one shake runs at a time.
 */
#include "uis/egg/TabEgg.h"

#include "common/ClickVO.h"
#include "configs/CostConfig.h"
#include "enums/EnumCostType.h"
#include "enums/EnumQuality.h"
#include "global/GlobalFunction.h"
#include "global/GlobalString.h"
#include "models/vo/CostVO.h"
#include "platform/display/Button.h"
#include "platform/display/MovieClip.h"
#include "platform/display/TextField.h"
#include "platform/log/Log.h"
#include "tqfw/util/ObjectPool.h"
#include "uis/common/LayoutParts.h"
#include "uis/common/MySwf.h"
#include "uis/common/SwfHelper.h"
#include "uis/egg/EggWnd.h"

#include <limits>

namespace vexar {
namespace {

// These tables and COLUMN_X are read with the same index, so a change in the order of one must be
// made in all. playEggAnim also counts on SS being at index 2.
constexpr std::array<std::int32_t, 3> QUALITIES = {EnumQuality::QUALITY_A, EnumQuality::QUALITY_S,
                                                   EnumQuality::QUALITY_SS};
constexpr std::array<const char*, 3> COST_IDS = {"EGG_A", "EGG_S", "EGG_SS"};
constexpr std::array<const char*, 3> TIMERS = {"txta", "txts", "txtss"};
// The left edge of each egg's column, where its price and button stand below the egg.
constexpr std::array<std::int32_t, 3> COLUMN_X = {50, 350, 650};
// Added to the column's left edge: the middle price stands at 350 + 85 = 435 and the middle button
// at 350 + 65 = 415.
constexpr std::int32_t PRICE_DX = 85;
constexpr std::int32_t PRICE_Y = 452;
constexpr std::int32_t BUTTON_DX = 65;
constexpr std::int32_t BUTTON_Y = 520;
// The eggs' clips play at the library's rate; a slower rate never comes.
constexpr double SLOWEST_RATE = 30;

} // namespace

TabEgg::TabEgg() {
    _swf = createSwf(EGG_LAYOUT);
    m_layout = _swf->createSprite(getResName("spr_egg"));
    addQuiackChild(m_layout);
    const LayoutParts parts(m_layout, "TabEgg");
    m_tip = parts.find<platform::MovieClip>("mctip");
    if (m_tip) {
        m_tip->gotoAndStop(0);
    }
    const SwfHelper& helper = SwfHelper::getInstance();
    for (std::size_t i = 0; i < m_columns.size(); ++i) {
        Column& column = m_columns[i];
        column.quality = QUALITIES[i];
        column.egg = parts.find<platform::MovieClip>("egg" + std::to_string(i + 1));
        if (column.egg) {
            // Without looping the clip comes to an end, and shake waits for that end.
            column.egg->setLoop(false);
            column.egg->gotoAndStop(0);
        }
        column.timer = helper.getTextFieldByName(m_layout, TIMERS[i]);
        // Names count from 1, so column 0 has "egg1" and "btnegg1"; clickHandler builds the same
        // names to find the column.
        column.button = helper.createBlueBtn(s_commSwf(), GlobalString::BTNNAME_EGG, "btnegg" + std::to_string(i + 1),
                                             COLUMN_X[i] + BUTTON_DX, BUTTON_Y, clickListener(), this);
    }
}

void TabEgg::setCost(const CostConfig& costs) {
    if (m_hasCost) {
        return;
    }
    // Set before the rows are read, so a row missing in this call is logged once and not looked
    // for again.
    m_hasCost = true;
    const SwfHelper& helper = SwfHelper::getInstance();
    for (std::size_t i = 0; i < m_columns.size(); ++i) {
        const auto row = costs.getCostByID(COST_IDS[i]);
        if (!row) {
            platform::logWarning(std::string("TabEgg: no price row ") + COST_IDS[i]);
            continue;
        }
        m_columns[i].price = helper.createMoney(s_commSwf(), row->count, row->type == EnumCostType::GOLD,
                                                COLUMN_X[i] + PRICE_DX, PRICE_Y, this);
    }
}

// The checks run from the strongest rule down: no record gives an empty text, a used-up A
// allowance gives the refresh text whatever time is left, and only then does the remaining time
// count. Zero or less means free; anything above it is shown as a countdown.
TabEgg::Timer TabEgg::timerOf(const EggModel& eggs, std::int32_t quality, double serverTime) {
    const EggModel::EggInfo* record = eggs.info(quality);
    if (!record) {
        return {"", COLOUR_TIMER, false};
    }
    if (quality == EnumQuality::QUALITY_A && record->ncount >= EggModel::A_FREE_A_DAY) {
        return {GlobalString::REFRESH_TIME, COLOUR_REFRESH, false};
    }
    const auto left = eggs.remaining(quality, serverTime);
    if (!left) {
        return {"", COLOUR_TIMER, false};
    }
    if (*left <= 0) {
        return {GlobalString::FREE_TIME, COLOUR_FREE, true};
    }
    // getTimeString is given a 32-bit value, so a longer wait is capped first: 3000000000 seconds
    // becomes 2147483647 and does not wrap to a negative number.
    const std::int64_t seconds = std::min<std::int64_t>(*left, std::numeric_limits<std::int32_t>::max());
    return {GlobalString::generateString(GlobalString::EGG_TIME,
                                         GlobalFunction::getTimeString(static_cast<std::int32_t>(seconds))),
            COLOUR_TIMER, false};
}

void TabEgg::setData(const EggModel& eggs, double serverTime) {
    for (Column& column : m_columns) {
        const Timer timer = timerOf(eggs, column.quality, serverTime);
        column.free = timer.free;
        if (column.timer) {
            column.timer->setText(timer.text);
            column.timer->setColour(timer.colour);
        }
    }
}

// Answers from the last setData, so it is false for every egg before the first one, and for a
// quality without a column.
bool TabEgg::isFree(std::int32_t quality) const {
    for (const Column& column : m_columns) {
        if (column.quality == quality) {
            return column.free;
        }
    }
    return false;
}

void TabEgg::setTipsState(bool on) {
    if (m_tip) {
        m_tip->gotoAndStop(on ? 1 : 0);
    }
}

void TabEgg::clickHandler(const std::shared_ptr<ClickVO>& click) {
    BaseWnd::clickHandler(click);
    // Touches are already off during a shake; this check also stops a click that still gets
    // through from starting a second one.
    if (m_animating) {
        return;
    }
    for (std::size_t i = 0; i < m_columns.size(); ++i) {
        if (click->targetName != "btnegg" + std::to_string(i + 1)) {
            continue;
        }
        Column& column = m_columns[i];
        const std::int32_t quality = column.quality;
        if (quality == EnumQuality::QUALITY_SS) {
            dispatchClick(click, OPEN_EGG, OpenEgg{quality, column.free});
            return;
        }
        // The handler takes the quality by value and asks isFree only when the shake is over, so a
        // setData during the animation counts. It borrows its own ClickVO because the shake can
        // outlast the click that started it, and returns it right after the dispatch, so listeners
        // must not keep it.
        shake(column, [this, quality] {
            auto& pool = ObjectPool::getPool<ClickVO>();
            const std::shared_ptr<ClickVO> opened = pool.borrowObject();
            dispatchClick(opened, OPEN_EGG, OpenEgg{quality, isFree(quality)});
            pool.returnObject(opened);
        });
        return;
    }
}

void TabEgg::playEggAnim(std::int32_t count) {
    // A request during a shake is dropped, not queued: no OPEN_SS follows for its count.
    if (m_animating) {
        return;
    }
    shake(m_columns[2], [this, count] {
        auto& pool = ObjectPool::getPool<ClickVO>();
        const std::shared_ptr<ClickVO> opened = pool.borrowObject();
        dispatchClick(opened, OPEN_SS, count);
        pool.returnObject(opened);
    });
}

// The egg plays from its first frame; its end (or, for art that never ends, its deadline) puts it
// back on the first frame, gives the window its touches back and goes on.
void TabEgg::shake(Column& column, std::function<void()> then) {
    m_animating = true;
    setWindowTouchable(false);
    const auto egg = column.egg;
    // Whichever comes first, the clip's end or its deadline, goes on; the other finds it done. The
    // clip keeps its completion handler, which must not be replaced while it runs.
    auto done = std::make_shared<bool>(false);
    // Copies of this closure go to the clip and to the deadline. They share one flag through the
    // pointer, so the first to run stops the other; a plain bool captured by value would let both
    // go on.
    auto finish = [this, egg, done, then = std::move(then)] {
        if (*done) {
            return;
        }
        *done = true;
        m_shakeWait.cancel();
        if (egg) {
            egg->gotoAndStop(0);
        }
        // The state is restored before then() runs, so its listeners find the window touchable and
        // animating() false.
        m_animating = false;
        setWindowTouchable(true);
        then();
    };
    // A missing egg or a clip of a single frame has no animation to wait for, so the event is
    // raised at once, before shake returns.
    if (!egg || egg->totalFrames() <= 1) {
        finish();
        return;
    }
    // The handler is in place before the clip starts, so its end cannot be missed.
    egg->setCompleteFunction(finish);
    egg->gotoAndPlay(0);
    m_shakeWait.armForClip(*egg, SLOWEST_RATE, "TabEgg: the end of the egg clip " + egg->name(), finish);
}

void TabEgg::setWindowTouchable(bool touchable) {
    // Climbs from this tab through its parents to the egg window, so that the other tab and the
    // frame are blocked as well. A tab that stands outside such a window switches only itself.
    for (platform::DisplayObject* node = this; node; node = node->parent()) {
        if (dynamic_cast<EggWnd*>(node)) {
            node->setTouchable(touchable);
            return;
        }
    }
    setTouchable(touchable);
}

void TabEgg::dispose() {
    // The deadline and the clips' handlers hold closures with a bare this. Both are cleared before
    // the base cleanup, so neither can call into a tab that is gone.
    m_shakeWait.cancel();
    for (Column& column : m_columns) {
        if (column.egg) {
            column.egg->setCompleteFunction({});
        }
    }
    BaseWnd::dispose();
}

} // namespace vexar
