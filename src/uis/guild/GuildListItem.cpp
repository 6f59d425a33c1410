/*
 * Creates one row inside the page's grid, hidden until setData gives it a guild, and then reused
 * for other guilds by calling setData again. Button handling is separate from the data: attach
 * connects a handler to the apply button and detach drops it, so a row can be refilled without
 * touching its connection. The texts and badge are looked up by name on each fill, while the row
 * and button are held as members.
 */
#include "uis/guild/GuildListItem.h"

#include "global/GlobalString.h"
#include "models/vo/GuildInfoVO.h"
#include "models/vo/GuildVO.h"
#include "platform/display/Button.h"
#include "platform/display/ChildLookup.h"
#include "platform/display/MovieClip.h"
#include "platform/display/Sprite.h"
#include "platform/display/TextField.h"
#include "uis/common/CardParts.h"
#include "uis/common/LayoutParts.h"
#include "uis/common/MySwf.h"
#include "uis/common/SwfHelper.h"

#include <string>

namespace vexar {
namespace {

constexpr double FIRST_X = 30;
constexpr double STEP_X = 300;
constexpr double ROW_Y = 70;
constexpr std::int32_t APPLY_X = 80;
constexpr std::int32_t APPLY_Y = 380;
// The badge has a frame for each of the first two guilds and one for every other.
constexpr std::int32_t LAST_BADGE = 2;

} // namespace

GuildListItem::GuildListItem(platform::Sprite& grid, std::int32_t place, MySwf& layout) {
    m_row = layout.createSprite(BaseWnd::getResName("spr_guild_item"));
    m_row->setName("row" + std::to_string(place));
    // Place counts from 1, so the first row sits at FIRST_X: places 1, 2 and 3 give x = 30, 330
    // and 630.
    m_row->setPosition(FIRST_X + STEP_X * (place - 1), ROW_Y);
    grid.addQuiackChild(m_row);
    const LayoutParts parts(m_row, "GuildListItem");
    // These fields shrink or grow their text to fit; the declaration, "txtad", is not among them.
    for (const char* name : {"txtpos", "txtname", "txtlevel", "txtLeader", "txtcount", "txtid"}) {
        if (const auto field = parts.find<platform::TextField>(name)) {
            field->setAutoScale(true);
        }
    }
    // The click listener is passed empty because the handler comes later through attach. The
    // button's name carries the place, such as "btnapply2", which tells the rows of a page apart.
    m_btnApply = SwfHelper::getInstance().createBlueBtn(BaseWnd::s_commSwf(), GlobalString::BTNNAME_APPLY,
                                                        "btnapply" + std::to_string(place), APPLY_X, APPLY_Y, {},
                                                        m_row.get());
    // Stays hidden until setData runs, so an unfilled row shows no placeholder contents.
    m_row->setVisible(false);
}

void GuildListItem::setVisible(bool visible) { m_row->setVisible(visible); }

bool GuildListItem::visible() const { return m_row->visible(); }

std::int64_t GuildListItem::badgeFrame() const {
    const auto badge = platform::child<platform::MovieClip>(m_row, "pos", "GuildListItem");
    // Returns -1 when the row has no badge, which no real frame number can be confused with.
    return badge ? badge->currentFrame() : -1;
}

// NOTE: the row's fields read no markup, so the players' names and declaration show as typed.
void GuildListItem::setData(const GuildInfoVO& guild, bool showApply) {
    const LayoutParts parts(m_row, "GuildListItem");
    setVisible(true);
    if (const auto badge = platform::child<platform::MovieClip>(m_row, "pos", "GuildListItem")) {
        // Ranks 0 and 1 pick their own frames; anything else, a negative rank included, falls to
        // frame 2. Rank 5 therefore stops at 2.
        stopAt(badge, guild.nrank >= 0 && guild.nrank < LAST_BADGE ? guild.nrank : LAST_BADGE);
    }
    // Ranks are stored from 0 and shown from 1. The value is widened before adding, so the largest
    // 32-bit rank does not overflow.
    setText(parts.text("txtpos"), std::to_string(static_cast<std::int64_t>(guild.nrank) + 1));
    setText(parts.text("txtname"), guild.strname);
    setText(parts.text("txtlevel"), GlobalString::Lv + std::to_string(guild.nguildlv));
    setText(parts.text("txtLeader"), guild.strkingname);
    // Without a level record the limit is unknown and shown as a dash: 12 members read "12/-", or
    // "12/30" when maxMember is 30.
    const std::string limit = guild.guidvo ? std::to_string(guild.guidvo->maxMember) : std::string("-");
    setText(parts.text("txtcount"), std::to_string(guild.nmembercount) + "/" + limit);
    setText(parts.text("txtid"), std::to_string(guild.nguilddbid));
    setText(parts.text("txtad"), guild.strad);
    if (m_btnApply) {
        m_btnApply->setVisible(showApply);
        // The caption is set even on a hidden button, so a reused row never carries over the
        // previous guild's state.
        SwfHelper::getInstance().setCaption(*m_btnApply,
                                            guild.bApplied ? GlobalString::BTNNAME_CANNEL : GlobalString::BTNNAME_APPLY);
    }
}

void GuildListItem::attach(const BaseWnd::ButtonHandler& handler) {
    // Dropping the earlier connection first keeps a second attach from making one press call two
    // handlers.
    detach();
    if (m_btnApply) {
        m_handlers += m_btnApply->triggered.add(handler);
    }
}

void GuildListItem::detach() { m_handlers.disconnectAll(); }

} // namespace vexar
