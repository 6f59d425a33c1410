/*
 * Keeps the market's rows whole and shows them a section at a time: navicatTo selects a tab, and
 * fillTab picks out that section's rows and hands them to its TabMarket. The constructor only
 * registers the tabs, so rows set before buildUI wait and are shown once it selects the first tab.
 * The countdown has two separate halves: hoursLeft and updateOverTime work out and write the text,
 * while navicatTo decides whether it is visible.
 */
#include "uis/market/MarketWnd.h"

#include "configs/ShopConfig.h"
#include "global/GlobalConfig.h"
#include "global/GlobalString.h"
#include "models/vo/PlayerVO.h"
#include "models/vo/ShopVO.h"
#include "platform/display/MovieClip.h"
#include "platform/display/Sprite.h"
#include "platform/display/TextField.h"
#include "platform/num/Number.h"
#include "uis/common/CardParts.h"
#include "uis/common/MySwf.h"
#include "uis/common/SwfHelper.h"
#include "uis/common/TabClass.h"

#include <algorithm>
#include <initializer_list>
#include <cmath>
#include <iterator>

namespace vexar {
namespace {

constexpr const char* GNAKU_LAYOUT = "gnakulayout";
constexpr std::int32_t VIP_X = 40;
constexpr std::int32_t VIP_Y = 14;
constexpr std::int32_t GOLD_X = 740;
constexpr std::int32_t GOLD_Y = 558;
constexpr std::int32_t HOURS_PER_DAY = 24;
constexpr double MS_PER_HOUR = 3600000;

} // namespace

MarketWnd::MarketWnd(bool hasLimit) : m_hasLimit(hasLimit) {
    _swf = createSwf(GNAKU_LAYOUT);
    m_bg = _swf->createSprite("spr_market_bg");
    m_bg->setTouchable(false);
    addQuiackChildAt(m_bg, 1);
    m_txtOverTime = SwfHelper::getInstance().getTextFieldByName(m_bg, "txtOverTime");
    m_imgOverTime = SwfHelper::getInstance().getChildByName(m_bg, "imgOverTime");
    const SwfHelper& swf = SwfHelper::getInstance();
    m_mcVip = swf.createMovieclip(s_commSwf(), "mc_vip", VIP_X, VIP_Y, this);
    m_mcVip->setVisible(!GlobalConfig::g_bForAudit);
    const auto gold = swf.createSprite(s_commSwf(), "spr_gold", GOLD_X, GOLD_Y, this);
    gold->setTouchable(false);
    m_txtGold = swf.getTextFieldByName(gold, "txtnum");
    // The order of these calls fixes the tab indices that PROP_TAB, GIFT_TAB and LIMIT_TAB name,
    // and typeOfTab relies on them. The limited shop is added only after the gift packs, so it
    // can't land on index 1. In the store-review mode the props are the only tab.
    addTab(GlobalString::BTNNAME_PROP, TabClass::of<TabMarket>());
    if (!GlobalConfig::g_bForAudit) {
        addTab(GlobalString::BTNNAME_GIFT, TabClass::of<TabMarket>());
        if (m_hasLimit) {
            addTab(GlobalString::BTNNAME_LIMITBUY, TabClass::of<TabMarket>());
        }
    }
}

void MarketWnd::buildUI(std::int32_t firstTab) {
    buildTabs();
    for (std::size_t index = 0; index < _vecTabs.size(); ++index) {
        if (const auto panel = tab(index)) {
            // The pool and the listener go in before the first tab is selected, so its first page
            // already comes from the shared pool.
            panel->usePool(m_pool);
            panel->addSignalListener(CLICK, [this](const std::any& click) { dispatchSignals(CLICK, click); });
        }
    }
    navicatTo(std::to_string(firstTab));
}

void MarketWnd::setPlayervo(const std::shared_ptr<PlayerVO>& player) {
    if (!player) {
        return;
    }
    m_player = player;
    stopAt(m_mcVip, player->vipLevel);
    setText(m_txtGold, std::to_string(player->gold));
}

void MarketWnd::setData(const Rows& rows) {
    m_rows = rows;
    // Set even for an empty list, so an empty market clears its tab, while a window still waiting
    // for data leaves it alone.
    m_hasRows = true;
    update();
}

void MarketWnd::update() {
    const std::int32_t current = selectedTab();
    if (current >= 0) {
        navicatTo(std::to_string(current));
    }
}

void MarketWnd::navicatTo(const std::string& tabId) {
    const auto shown = showTab(tabId);
    if (!shown) {
        return;
    }
    // Hidden before the check for rows, so leaving the limited shop takes the countdown away even
    // when there is nothing to fill.
    showCountdown(false);
    if (!m_hasRows) {
        return;
    }
    fillTab(*shown);
    if (*shown == LIMIT_TAB) {
        showCountdown(true);
    }
}

void MarketWnd::showCountdown(bool visible) {
    // The text field is cast up so that both parts fit one initializer list. Either may be null.
    for (const auto& part : {std::static_pointer_cast<platform::DisplayObject>(m_txtOverTime), m_imgOverTime}) {
        if (part) {
            part->setVisible(visible);
        }
    }
}

void MarketWnd::updateOverTime(std::int32_t hours) {
    if (!m_txtOverTime) {
        return;
    }
    if (hours < 0) {
        m_txtOverTime->setText(GlobalString::FINISH);
        // A later count of hours writes again.
        m_lastHours = std::numeric_limits<std::int32_t>::min();
        return;
    }
    // The starting value is the lowest int32, so the first count is written whatever it is. For
    // example, 49 hours reads as 2 days and 1 hour.
    if (hours == m_lastHours) {
        return;
    }
    m_lastHours = hours;
    m_txtOverTime->setText(GlobalString::REMAINING_TIME +
                           GlobalString::generateString(GlobalString::COUNT_DAY_HOUR, hours / HOURS_PER_DAY,
                                                        hours % HOURS_PER_DAY));
}

void MarketWnd::removeAllTabs() {
    // The tabs go first, so that pages they give back on the way out are in the pool when it is
    // emptied.
    CommonBGTabWnd::removeAllTabs();
    MarketItemes::dispose(*m_pool);
}

std::optional<std::int32_t> MarketWnd::hoursLeft(const ShopConfig& shop, double nowMs) {
    // A comparison with NaN is false, so without this check a missing window would pass the start
    // test below and be turned into hours.
    if (std::isnan(shop.beginTime) || std::isnan(shop.overTime)) {
        return std::nullopt;
    }
    if (shop.beginTime > nowMs) {
        return -1;
    }
    // Part hours are dropped: 5400000 ms left is 1.5 hours and gives 1.
    return platform::num::toInt32(std::trunc((shop.overTime - nowMs) / MS_PER_HOUR));
}

std::shared_ptr<TabMarket> MarketWnd::tab(std::size_t index) const {
    return index < _vecTabs.size() ? std::dynamic_pointer_cast<TabMarket>(_vecTabs[index]) : nullptr;
}

std::int32_t MarketWnd::typeOfTab(std::size_t index) {
    return index <= LIMIT_TAB ? static_cast<std::int32_t>(index) + 1 : 0;
}

std::int32_t MarketWnd::selectedTab() const {
    return _tabBar ? _tabBar->selectedIndex() : -1;
}

void MarketWnd::fillTab(std::size_t index) {
    const auto panel = tab(index);
    if (!panel) {
        return;
    }
    const std::int32_t type = typeOfTab(index);
    Rows shown;
    // Null rows, other sections and rows without goods are left out; copy_if keeps the rest in
    // their original order.
    std::copy_if(m_rows.begin(), m_rows.end(), std::back_inserter(shown),
                 [type](const auto& row) { return row && row->type == type && row->hasGoods(); });
    panel->setList(std::move(shown));
}

} // namespace vexar
