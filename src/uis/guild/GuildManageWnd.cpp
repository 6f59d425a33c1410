/*
 * Wires the menu's close button and four action buttons to one listener, and clickHandler
 * translates their layout names into separate click kinds. The fourth button has two meanings,
 * chosen by m_disbands, which setData derives from the member's role. Call setData again whenever
 * that role changes, since the menu does not follow the record by itself.
 */
#include "uis/guild/GuildManageWnd.h"

#include "common/ClickVO.h"
#include "enums/EnumGuildMemberType.h"
#include "global/GlobalString.h"
#include "models/vo/GuildMemberVO.h"
#include "platform/display/Button.h"
#include "platform/display/ChildLookup.h"
#include "platform/display/Sprite.h"
#include "platform/display/TextField.h"
#include "uis/common/MySwf.h"
#include "uis/common/SwfHelper.h"

#include <array>
#include <utility>

namespace vexar {

GuildManageWnd::GuildManageWnd() {
    m_layout = s_commSwf().createSprite("spr_guild_manage");
    addQuiackChild(m_layout);
    const SwfHelper& helper = SwfHelper::getInstance();
    if (const auto title = helper.getTextFieldByName(m_layout, "txttitle")) {
        title->setText(GlobalString::MANAGE);
    }
    helper.configBtnHandler(m_layout, "btnclose", clickListener());
    // Pairs each layout name with a pointer to its caption, which avoids copying the strings. The
    // names must agree with those tested in clickHandler.
    const std::array<std::pair<const char*, const std::string*>, 4> captions = {
        std::pair{"btn1", &GlobalString::BTNNAME_GUILD_DECLARATION}, std::pair{"btn2", &GlobalString::BTNNAME_GUILD_PWD},
        std::pair{"btn3", &GlobalString::BTNNAME_GUILD_AUDIT}, std::pair{"btn4", &GlobalString::BTNNAME_GUILD_QUIT}};
    for (const auto& [name, caption] : captions) {
        // A button absent from the layout is skipped, and the others are still set up.
        if (const auto button = helper.configBtnHandler(m_layout, name, clickListener())) {
            helper.setCaption(*button, *caption);
        }
    }
}

void GuildManageWnd::setData(const GuildMemberVO& self) {
    // Caption and flag are updated together. Before the first call the button reads as quitting
    // and the flag is false, so the two agree from the start.
    m_disbands = self.emembertype == EnumGuildMemberType::guildmembertype_king;
    const SwfHelper& helper = SwfHelper::getInstance();
    if (const auto button = platform::child<platform::Button>(m_layout, "btn4", "GuildManageWnd")) {
        helper.setCaption(*button, m_disbands ? GlobalString::BTNNAME_GUILD_DISMISS : GlobalString::BTNNAME_GUILD_QUIT);
    }
}

void GuildManageWnd::clickHandler(const std::shared_ptr<ClickVO>& click) {
    // The base sees each click first; "btnclose" matches no branch below, so this class raises
    // nothing of its own for it.
    BaseWnd::clickHandler(click);
    const std::string& name = click->targetName;
    if (name == "btn1") {
        dispatchClick(click, CLICK_DECLARATION);
    } else if (name == "btn2") {
        dispatchClick(click, CLICK_PASSWORD);
    } else if (name == "btn3") {
        dispatchClick(click, CLICK_APPLICANT);
    } else if (name == "btn4") {
        dispatchClick(click, m_disbands ? CLICK_DISMISS : CLICK_QUIT);
    }
}

} // namespace vexar
