/*
 * Builds the title, body and sign-in button once, then refreshes the texts and the button's state
 * from the records given to setData. A press on the button reaches clickHandler by name and leaves
 * as CLICK_SIGN, which carries no value. Nothing here marks the player as signed in; the button
 * changes only when setData runs with an updated member record.
 */
#include "uis/guild/GuildJunxuWnd.h"

#include "common/ClickVO.h"
#include "global/GlobalString.h"
#include "models/vo/GuildBuildVO.h"
#include "models/vo/GuildInfoVO.h"
#include "models/vo/GuildMemberVO.h"
#include "platform/display/TextField.h"
#include "uis/common/CardParts.h"
#include "uis/common/LayoutParts.h"
#include "uis/common/MySwf.h"
#include "uis/common/SwfHelper.h"

#include <string>

namespace vexar {
namespace {

constexpr double TITLE_X = 161;
constexpr double TITLE_Y = 11;
constexpr std::int32_t SIGN_X = 415;
constexpr std::int32_t SIGN_Y = 460;
constexpr const char* GUILD_LAYOUT = "guildlayout";

} // namespace

GuildJunxuWnd::GuildJunxuWnd() {
    _swf = createSwf(GUILD_LAYOUT);
    const SwfHelper& swf = SwfHelper::getInstance();
    const auto title = s_commSwf().createSprite("spr_tabbtn_disable");
    title->setTouchable(false);
    title->setPosition(TITLE_X, TITLE_Y);
    setText(swf.getTextFieldByName(title, "txtname"), GlobalString::BTNMAME_JUNXU);
    addQuiackChild(title);
    m_body = _swf->createSprite(getResName("spr_junxu"));
    // The body takes no touches; the sign-in button is created with the window, not the body, as
    // its last argument.
    m_body->setTouchable(false);
    addQuiackChild(m_body);
    m_btnSign = swf.createBlueBtn(s_commSwf(), GlobalString::BTNNAME_SIGN, "btnsign", SIGN_X, SIGN_Y, clickListener(), this);
}

// NOTE: an empty supplies slot, or a level without a row, leaves what the next level needs blank.
void GuildJunxuWnd::setData(const std::shared_ptr<GuildBuildVO>& supplies, const std::shared_ptr<GuildMemberVO>& self,
                            const std::shared_ptr<GuildInfoVO>& guild) {
    const LayoutParts parts(m_body, "GuildJunxuWnd");
    // Without a guild record both texts keep their earlier values, whereas the need below is
    // rewritten on each call.
    if (guild) {
        setText(parts.text("txtlevel"), GlobalString::Lv + std::to_string(guild->nguildlv));
        setText(parts.text("txtbuild"), std::to_string(guild->nresource));
    }
    const auto row = supplies ? supplies->getLevelData() : std::nullopt;
    setText(parts.text("txtneed"), row ? std::to_string(row->cost) : std::string());
    // A null member record counts as not signed in, so the button stays open.
    const bool signedToday = self && self->bSignup;
    if (m_btnSign) {
        // State and caption come from the same flag and are both set each time, so the button can
        // open again after being shut.
        m_btnSign->setEnabled(!signedToday);
        SwfHelper::getInstance().setCaption(*m_btnSign, signedToday ? GlobalString::BTNNAME_SIGNED : GlobalString::BTNNAME_SIGN);
    }
}

void GuildJunxuWnd::clickHandler(const std::shared_ptr<ClickVO>& click) {
    WithReturnWnd::clickHandler(click);
    // This name must match the one given to createBlueBtn in the constructor.
    if (click->targetName == "btnsign") {
        dispatchClick(click, CLICK_SIGN);
    }
}

} // namespace vexar
