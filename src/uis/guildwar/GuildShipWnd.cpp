/*
 * Shows the guild's ship: its level and costs, the bonuses of one level row, a countdown to the
 * war and the buttons leading on from there. The data arrives by separate calls: setBuildData()
 * fills the building texts, setData() stores the war and two level rows, and downcount() must be
 * called again with the current time for the countdown to move. showRow() draws either the current
 * or the next row, as m_showCurrent says, and "btnupdate" flips between them. The other buttons
 * just raise their clicks.
 */
#include "uis/guildwar/GuildShipWnd.h"

#include "common/ClickVO.h"
#include "global/GlobalString.h"
#include "models/vo/GuildBuildVO.h"
#include "models/vo/GuildInfoVO.h"
#include "models/vo/GuildWarRoomVO.h"
#include "models/vo/GuildWarVO.h"
#include "models/vo/ShipLevelVO.h"
#include "platform/display/TextField.h"
#include "platform/num/Number.h"
#include "uis/common/CardParts.h"
#include "uis/common/LayoutParts.h"
#include "uis/common/MySwf.h"
#include "uis/common/SwfHelper.h"

namespace vexar {
namespace {

constexpr std::int32_t SECONDS_PER_DAY = 86400;
constexpr std::int32_t SECONDS_PER_HOUR = 3600;
constexpr std::int32_t SECONDS_PER_MINUTE = 60;

struct Place {
    std::int32_t x;
    std::int32_t y;
};
constexpr Place AWARD_AT{90, 548};
constexpr Place FORMAT_AT{300, 548};
constexpr Place LIST_AT{510, 548};
constexpr Place ENTER_AT{720, 548};
constexpr Place UPDATE_AT{790, 444};

} // namespace

GuildShipWnd::GuildShipWnd() {
    _swf = createSwf(GUILDWAR_LAYOUT);
    const SwfHelper& swf = SwfHelper::getInstance();
    m_body = _swf->createSprite(getResName("spr_ship"));
    // The body is a backdrop of texts and takes no touches; the buttons are added to the window
    // itself, after it.
    m_body->setTouchable(false);
    addQuiackChild(m_body);
    swf.createPinkBtn(s_commSwf(), GlobalString::BTNNAME_AWARD, "btnaward", AWARD_AT.x, AWARD_AT.y, clickListener(),
                      this);
    swf.createBlueBtn(s_commSwf(), GlobalString::BTNNAME_CHANGETROOP, "btnformat", FORMAT_AT.x, FORMAT_AT.y,
                      clickListener(), this);
    swf.createBlueBtn(s_commSwf(), GlobalString::BTNNAME_DUIZHAN, "btnlist", LIST_AT.x, LIST_AT.y, clickListener(),
                      this);
    swf.createBlueBtn(s_commSwf(), GlobalString::BTNNAME_ENTERWAR, "btnenter", ENTER_AT.x, ENTER_AT.y,
                      clickListener(), this);
    m_btnUpdate = swf.createBtn(s_commSwf(), "btn_blue2", "btnupdate", UPDATE_AT.x, UPDATE_AT.y, clickListener(), this);
    swf.setCaption(*m_btnUpdate, GlobalString::BTNNAME_NEXTINFO);
    // Stays hidden until setData() brings a next row to switch to.
    m_btnUpdate->setVisible(false);
}

// Turns a whole number of hundredths of a percent into a percentage: 1250 becomes 12.5 before the
// sign is added. Dividing as double keeps the fraction that integer division would drop.
std::string GuildShipWnd::hundredths(std::int32_t value) {
    return platform::num::toString(static_cast<double>(value) / 100) + "%";
}

// NOTE: a guild without a ship building, or a level without a row in the building's levels,
// leaves the texts it would fill empty.
void GuildShipWnd::setBuildData(const std::shared_ptr<GuildBuildVO>& ship, const std::shared_ptr<GuildInfoVO>& guild) {
    const LayoutParts parts(m_body, "GuildShipWnd");
    setText(parts.text("txtlevel"), ship ? GlobalString::Lv + std::to_string(ship->level) : std::string());
    setText(parts.text("txtbuild"), guild ? std::to_string(guild->nresource) : std::string());
    std::string cost;
    // Levels count from 1 and rows from 0, so level 3 reads row 2. Level 0, or a level beyond the
    // last row, leaves the cost blank.
    if (ship && ship->levelVec && ship->level >= 1 && static_cast<std::size_t>(ship->level) <= ship->levelVec->size()) {
        cost = std::to_string((*ship->levelVec)[static_cast<std::size_t>(ship->level - 1)].cost);
    }
    setText(parts.text("txtneed"), cost);
}

void GuildShipWnd::setData(const std::shared_ptr<GuildWarVO>& war, const std::shared_ptr<ShipLevelVO>& current,
                           const std::shared_ptr<ShipLevelVO>& next) {
    m_war = war;
    m_current = current;
    m_next = next;
    // New data starts on the current row again, even if the next one was on show before.
    m_showCurrent = true;
    m_btnUpdate->setVisible(next != nullptr);
    showRow();
}

void GuildShipWnd::showRow() {
    const LayoutParts parts(m_body, "GuildShipWnd");
    const auto& row = m_showCurrent ? m_current : m_next;
    // A missing row leaves the texts and the caption as they were.
    if (!row) {
        return;
    }
    // This value is already in whole percent, unlike those passed through hundredths().
    setText(parts.text("txtattdef"), std::to_string(row->shipBuffParam) + "%");
    setText(parts.text("txtmaphert"), hundredths(row->mapCanonPercent));
    setText(parts.text("txtmapeff"), hundredths(row->mapCanonChance));
    setText(parts.text("txtrepair"), hundredths(row->repairPercent));
    setText(parts.text("txtrepaireff"), hundredths(row->repairChance));
    // A range of two values as they stand, with no division and no percent sign: 80 and 120 give
    // "80~120".
    setText(parts.text("txtshiphert"),
            std::to_string(row->shipCanonMinPercent) + "~" + std::to_string(row->shipCanonMaxPercent));
    setText(parts.text("txtshipeff"), hundredths(row->shipCannonChance));
    // The caption names the row that the next tap brings up, not the one on show.
    SwfHelper::getInstance().setCaption(*m_btnUpdate,
                                        m_showCurrent ? GlobalString::BTNNAME_NEXTINFO : GlobalString::BTNNAME_CURRINFO);
}

// Writes the time left until the war starts; now must be in seconds on the same clock as
// warStartTime. A start already past blanks the text, while no known start counts as 0 left and
// shows zeros, as does a start at this very second.
void GuildShipWnd::downcount(std::int64_t now) {
    const LayoutParts parts(m_body, "GuildShipWnd");
    const auto start = m_war && m_war->roomData ? m_war->roomData->warStartTime : std::nullopt;
    const std::int64_t remaining = start ? static_cast<std::int64_t>(*start) - now : 0;
    if (remaining < 0) {
        setText(parts.text("txtDowncount"), std::string());
        return;
    }
    // Each unit is taken from what the larger one leaves over. 93784 seconds give 1 day, then 7384
    // / 3600 = 2 hours, 184 / 60 = 3 minutes and 4 seconds.
    const std::int64_t days = remaining / SECONDS_PER_DAY;
    const std::int64_t hours = remaining % SECONDS_PER_DAY / SECONDS_PER_HOUR;
    const std::int64_t minutes = remaining % SECONDS_PER_HOUR / SECONDS_PER_MINUTE;
    const std::int64_t seconds = remaining % SECONDS_PER_MINUTE;
    setText(parts.text("txtDowncount"),
            GlobalString::generateString(GlobalString::DAY_HOUR_MIN_SEC, std::to_string(days),
                                         std::to_string(hours), std::to_string(minutes),
                                         std::to_string(seconds)));
}

void GuildShipWnd::clickHandler(const std::shared_ptr<ClickVO>& click) {
    CommonBGWnd::clickHandler(click);
    const std::string& name = click->targetName;
    if (name == "btnaward") {
        dispatchClick(click, CLICK_AWARD);
    } else if (name == "btnformat") {
        dispatchClick(click, CLICK_FORMAT);
    } else if (name == "btnlist") {
        dispatchClick(click, CLICK_LIST);
    } else if (name == "btnenter") {
        dispatchClick(click, CLICK_ENTER);
    } else if (name == "btnupdate") {
        // Flipped before the redraw, because showRow() picks both the row and the caption from
        // this flag. This button is handled here alone and raises no click of its own kind.
        m_showCurrent = !m_showCurrent;
        showRow();
    }
}

} // namespace vexar
