/*
 * Builds the hall's title, body, event lines and donation buttons once, then refreshes them in
 * setData from four records that may each be null. A press travels from the button through
 * clickListener to clickHandler, which turns the button's name into a donation number and raises
 * CLICK_BUILD. The button names made in the constructor and the ones compared in clickHandler must
 * therefore stay the same.
 */
#include "uis/guild/GuildHallWnd.h"

#include "common/ClickVO.h"
#include "global/GlobalString.h"
#include "models/vo/GuildBuildVO.h"
#include "models/vo/GuildEventVO.h"
#include "models/vo/GuildInfoVO.h"
#include "models/vo/GuildMemberVO.h"
#include "platform/display/TextField.h"
#include "platform/ui/ListCollection.h"
#include "uis/common/CardParts.h"
#include "uis/common/LayoutParts.h"
#include "uis/common/MySwf.h"
#include "uis/common/SwfHelper.h"

#include <algorithm>
#include <string>

namespace vexar {
namespace {

constexpr double TITLE_X = 161;
constexpr double TITLE_Y = 11;
// One x position for each donation button, in the order of their numbers; the array's size is tied
// to DONATIONS, so changing that count means revisiting these positions.
constexpr std::array<std::int32_t, GuildHallWnd::DONATIONS> BUILD_X = {200, 425, 650};
constexpr std::int32_t BUILD_Y = 568;
constexpr const char* GUILD_LAYOUT = "guildlayout";

} // namespace

GuildHallWnd::GuildHallWnd() {
    _swf = createSwf(GUILD_LAYOUT);
    const SwfHelper& swf = SwfHelper::getInstance();
    const auto title = s_commSwf().createSprite("spr_tabbtn_disable");
    title->setTouchable(false);
    title->setPosition(TITLE_X, TITLE_Y);
    setText(swf.getTextFieldByName(title, "txtname"), GlobalString::BTNNAME_GUILDHALL);
    addQuiackChild(title);
    m_body = _swf->createSprite(getResName("spr_hall"));
    // The body takes no touches; the donation buttons are created with the window, not the body,
    // as their last argument.
    m_body->setTouchable(false);
    addQuiackChild(m_body);
    const LayoutParts parts(m_body, "GuildHallWnd");
    for (std::size_t i = 0; i < EVENT_LINES; ++i) {
        // Layout names count from 1 and the array from 0: m_lines[0] is "event1" and m_lines[4] is
        // "event5".
        m_lines[i] = parts.find<platform::TextField>("event" + std::to_string(i + 1));
    }
    for (std::size_t i = 0; i < DONATIONS; ++i) {
        m_btnBuild[i] = swf.createBlueBtn(s_commSwf(), GlobalString::BTNNAME_BUILD, "btnbuild" + std::to_string(i + 1),
                                          BUILD_X[i], BUILD_Y, clickListener(), this);
    }
}

void GuildHallWnd::setData(const std::shared_ptr<platform::ListCollection>& events,
                           const std::shared_ptr<GuildBuildVO>& hall, const std::shared_ptr<GuildMemberVO>& self,
                           const std::shared_ptr<GuildInfoVO>& guild) {
    const LayoutParts parts(m_body, "GuildHallWnd");
    // Without a guild record the level and prosperity texts keep what they showed before.
    if (guild) {
        setText(parts.text("txtlevel"), GlobalString::Lv + std::to_string(guild->nguildlv));
        setText(parts.text("txtlevel2"), std::to_string(guild->nguildlv));
        setText(parts.text("txtbuild"), std::to_string(guild->nresource));
    }
    // NOTE: an empty hall slot, or a level without a row, leaves what the next level needs blank.
    const auto row = hall ? hall->getLevelData() : std::nullopt;
    setText(parts.text("txtneed"), row ? std::to_string(row->cost) : std::string());
    // A null member record counts as not having donated, which leaves the buttons enabled.
    const bool donated = self && self->hasDonatedToday();
    const SwfHelper& swf = SwfHelper::getInstance();
    // One donation of any kind switches all the buttons together, and both state and caption are
    // set on each call, so they open again when the record no longer reports a donation.
    for (const auto& button : m_btnBuild) {
        if (button) {
            button->setEnabled(!donated);
            swf.setCaption(*button, donated ? GlobalString::BTNNAME_BUILDED : GlobalString::BTNNAME_BUILD);
        }
    }
    if (events) {
        showEvents(*events);
    }
}

void GuildHallWnd::showEvents(const platform::ListCollection& events) {
    std::size_t filled = 0;
    // Two counters run here: i walks the log and filled walks the text lines, so skipped entries
    // leave no gap. In a log of eight whose entry 2 has no short text, entries 0, 1, 3, 4 and 5
    // fill the five lines.
    for (std::int32_t i = 0; i < events.length() && filled < EVENT_LINES; ++i) {
        const auto* line = events.itemAs<std::shared_ptr<GuildEventVO>>(i);
        if (line == nullptr || !*line || (*line)->strShort.empty()) {
            continue;
        }
        // The short line parts its time from the rest by a tab, which the fonts have no glyph for.
        std::string shown = (*line)->strShort;
        // Works on a copy, so the record in the log keeps its tab.
        std::replace(shown.begin(), shown.end(), '\t', ' ');
        setText(m_lines[filled], shown);
        ++filled;
    }
}

void GuildHallWnd::clickHandler(const std::shared_ptr<ClickVO>& click) {
    WithReturnWnd::clickHandler(click);
    for (std::size_t i = 0; i < DONATIONS; ++i) {
        if (click->targetName == "btnbuild" + std::to_string(i + 1)) {
            // The number sent is the one in the name: "btnbuild2" matches at i = 1 and raises
            // CLICK_BUILD with 2.
            dispatchClick(click, CLICK_BUILD, static_cast<std::int32_t>(i + 1));
            return;
        }
    }
}

} // namespace vexar
