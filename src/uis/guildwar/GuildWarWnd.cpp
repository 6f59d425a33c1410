/*
 * Shows the guild war's bracket by writing into the named text fields of one layout sprite. Each
 * setData first returns the fields to the unknown mark and then fills in the records that qualify,
 * so nothing of an earlier bracket remains. A match number forms the field names, which ties the
 * records to the layout without a table. Start times are turned into local text through the
 * window's clock. The rule and rank buttons are only translated into click kinds here; opening the
 * other windows is left to whoever listens.
 */
#include "uis/guildwar/GuildWarWnd.h"

#include "common/ClickVO.h"
#include "global/ContentLocation.h"
#include "global/GlobalFunction.h"
#include "global/GlobalString.h"
#include "models/vo/GuildWarRecVO.h"
#include "models/vo/InGuildWarVO.h"
#include "platform/display/TextField.h"
#include "platform/time/CivilDate.h"
#include "platform/time/Clock.h"
#include "uis/common/CardParts.h"
#include "uis/common/IconProxy.h"
#include "uis/common/LayoutParts.h"
#include "uis/common/MySwf.h"
#include "uis/common/SwfHelper.h"

#include <cmath>
#include <functional>

namespace vexar {
namespace {

constexpr double SECONDS_PER_DAY = 86400;
constexpr const char* TITLE = "txtTitle";

struct Place {
    std::int32_t x;
    std::int32_t y;
};
constexpr Place CLOSE_AT{895, 16};
constexpr Place RULE_AT{40, 560};
constexpr Place RANK_AT{790, 560};

// Every text field below the object, depth first.
void forEachText(const std::shared_ptr<platform::DisplayObject>& root,
                 const std::function<void(platform::TextField&)>& visit) {
    // A text field ends the descent on its branch. A null root fails both casts and visits
    // nothing.
    if (auto* field = dynamic_cast<platform::TextField*>(root.get())) {
        visit(*field);
        return;
    }
    if (auto* container = dynamic_cast<platform::DisplayObjectContainer*>(root.get())) {
        for (const auto& child : container->children()) {
            forEachText(child, visit);
        }
    }
}

} // namespace

GuildWarWnd::GuildWarWnd(std::shared_ptr<const platform::WallClock> clock)
    : m_clock(clock ? std::move(clock) : std::make_shared<platform::SystemWallClock>()) {
    _swf = createSwf(GUILDWAR_LAYOUT);
    const SwfHelper& swf = SwfHelper::getInstance();
    m_background = std::make_shared<IconProxy>();
    m_background->setName("bg");
    m_background->setTouchable(false);
    addQuiackChild(m_background);
    m_background->setUrl(contentLocation(BACKGROUND), BACKGROUND_ICON);
    const auto frame = _swf->createSprite("spr_guildwar_frame");
    frame->setTouchable(false);
    addQuiackChild(frame);
    m_body = _swf->createSprite(getResName("spr_guildwar_rec"));
    m_body->setTouchable(false);
    addQuiackChild(m_body);
    swf.createCloseBtn(s_commSwf(), CLOSE_AT.x, CLOSE_AT.y, clickListener(), this);
    swf.createPinkBtn(s_commSwf(), GlobalString::BTNNAME_RULE, "btnrule", RULE_AT.x, RULE_AT.y, clickListener(), this);
    swf.createBlueBtn(s_commSwf(), GlobalString::BTNNAME_SOURCELIST, "btnrank", RANK_AT.x, RANK_AT.y, clickListener(),
                      this);
    // Needs m_body, so it comes after the sprite is made; until the first setData the window shows
    // the unknown marks instead of the layout's sample texts.
    clearSlots();
}

// NOTE: the title is kept by its name only: its text differs by language.
void GuildWarWnd::clearSlots() {
    // This also covers the winner's field, which therefore stays unknown until a final with a
    // winner arrives.
    forEachText(m_body, [](platform::TextField& field) {
        if (field.name() != TITLE) {
            field.setText(UNKNOWN);
        }
    });
}

std::string GuildWarWnd::matchTime(double seconds) const {
    // The offset is asked for the match's own instant, not for now, so a match beyond a daylight
    // saving change still shows the right hour.
    const double local = seconds + m_clock->utcOffsetMinutes(seconds) * 60.0;
    // Shifting to local time before splitting lets the date roll over with the hour. For 169200 s
    // and an offset of 120 minutes, local is 176400, which gives day 2 and second 3600, so
    // "01:00". Rounding down rather than towards zero keeps the second of the day from going
    // negative: local -1 gives day -1 and 23:59.
    const auto days = static_cast<std::int64_t>(std::floor(local / SECONDS_PER_DAY));
    const auto secondOfDay = static_cast<std::int32_t>(local - static_cast<double>(days) * SECONDS_PER_DAY);
    const platform::CivilDate date = platform::civilFromDays(days);
    const std::string clock = GlobalFunction::patchIntStr(secondOfDay / 3600, 2) + ":" +
                              GlobalFunction::patchIntStr(secondOfDay / 60 % 60, 2);
    return GlobalString::generateString(GlobalString::MONTH_DAY_TIME, date.month, date.day, clock);
}

void GuildWarWnd::setData(const std::vector<std::shared_ptr<GuildWarRecVO>>& records) {
    const LayoutParts parts(m_body, "GuildWarWnd");
    // Must come before the loop: skipped or absent matches write nothing, so their old names would
    // otherwise stay.
    clearSlots();
    for (const auto& record : records) {
        // The second guild may be missing and shows as unknown, but a record without a first guild
        // is passed over whole. If two records carry the same number, the later one overwrites the
        // earlier.
        if (!record || record->warNO < 1 || record->warNO > FINAL_SLOT || !record->naguild) {
            continue;
        }
        const std::string slot = std::to_string(record->warNO);
        // Match 3 fills "txtName3_1", "txtName3_2" and "txtTime_3".
        setText(parts.text("txtName" + slot + "_1"), record->naguild->strguildname);
        setText(parts.text("txtName" + slot + "_2"),
                record->nbguild ? record->nbguild->strguildname : UNKNOWN);
        setText(parts.text("txtTime_" + slot),
                record->wartime == 0 ? GlobalString::DAIDING : matchTime(record->wartime));
        // A winner id of 0 means that the final is not decided yet. An id that is not the first
        // guild's is taken to be the second's, and if that guild is missing the field keeps the
        // unknown mark.
        if (record->warNO == FINAL_SLOT && record->nwinguilddbid != 0) {
            const auto& winner =
                record->naguild->nguilddbid == record->nwinguilddbid ? record->naguild : record->nbguild;
            if (winner) {
                setText(parts.text("txtNameWinner"), winner->strguildname);
            }
        }
    }
}

void GuildWarWnd::clickHandler(const std::shared_ptr<ClickVO>& click) {
    // The base class sees each click first; names other than the two below get no further handling
    // here.
    BaseWnd::clickHandler(click);
    if (click->targetName == "btnrule") {
        dispatchClick(click, CLICK_RULE);
    } else if (click->targetName == "btnrank") {
        dispatchClick(click, CLICK_RANK);
    }
}

} // namespace vexar
