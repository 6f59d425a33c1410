#include "uis/guild/MemberItem.h"

#include "enums/EnumGuildMemberType.h"
#include "global/GlobalString.h"
#include "models/vo/GuildMemberVO.h"
#include "platform/display/Button.h"
#include "platform/display/MovieClip.h"
#include "platform/display/Sprite.h"
#include "platform/display/TextField.h"
#include "platform/log/Log.h"
#include "uis/common/CardParts.h"
#include "uis/common/IconProxy.h"
#include "uis/common/LayoutParts.h"
#include "uis/common/MySwf.h"
#include "uis/common/SwfHelper.h"
#include "uis/guild/GuildMemberFace.h"

#include <string>

namespace vexar {
namespace {

constexpr double FIRST_X = 20;
constexpr double STEP_X = 225;
constexpr double CARD_Y = 8;
constexpr std::int32_t BLUE_X = 40;
constexpr std::int32_t BLUE_Y = 314;
constexpr std::int32_t PINK_X = 40;
constexpr std::int32_t PINK_Y = 366;

} // namespace

MemberItem::MemberItem(platform::Sprite& grid, std::int32_t place, MySwf& layout) {
    m_card = layout.createSprite(BaseWnd::getResName("spr_guild_member_item"));
    m_card->setName("card" + std::to_string(place));
    m_card->setPosition(FIRST_X + STEP_X * (place - 1), CARD_Y);
    grid.addQuiackChild(m_card);
    const LayoutParts parts(m_card, "MemberItem");
    for (const char* name : {"txtname", "txtlevel", "txtzhanli", "txtarena", "txtdevote", "txtcandevote", "txtinfo"}) {
        if (const auto field = parts.find<platform::TextField>(name)) {
            field->setAutoScale(true);
        }
    }
    if (const auto holder = parts.find<platform::Sprite>("icon")) {
        m_icon = std::make_shared<IconProxy>();
        holder->addQuiackChild(m_icon);
    }
    const SwfHelper& helper = SwfHelper::getInstance();
    m_btnBlue = helper.createBlueBtn(BaseWnd::s_commSwf(), GlobalString::BTNNAME_PROMOTION, "btnpromotion", BLUE_X,
                                     BLUE_Y, {}, m_card.get());
    m_btnPink = helper.createPinkBtn(BaseWnd::s_commSwf(), GlobalString::BTNNAME_KICKOUT, "btnkick", PINK_X, PINK_Y,
                                     {}, m_card.get());
    m_card->setVisible(false);
}

void MemberItem::setVisible(bool visible) { m_card->setVisible(visible); }

bool MemberItem::visible() const { return m_card->visible(); }

std::shared_ptr<platform::TextField> MemberItem::text(std::string_view name) const {
    return std::dynamic_pointer_cast<platform::TextField>(SwfHelper::getInstance().getChildByName(m_card, name));
}

std::int64_t MemberItem::postFrame() const {
    const auto post = std::dynamic_pointer_cast<platform::MovieClip>(SwfHelper::getInstance().getChildByName(m_card, "post"));
    return post ? post->currentFrame() : -1;
}

// NOTE: the rank badge has a frame for the leader, the officers and the plain members only; a
// card of any other role keeps its badge hidden (logged).
void MemberItem::setData(const GuildMemberVO& member, const GuildMemberVO* viewer, double serverTime) {
    setVisible(true);
    GuildMemberFace::fill(m_card, m_icon.get(), member);
    setText(text("txtdevote"), std::to_string(member.ntotaldevote));
    setText(text("txtcandevote"), std::to_string(member.nguilddevote));
    setText(text("txtinfo"), GuildMemberFace::devoteText(member, serverTime));
    if (const auto post = std::dynamic_pointer_cast<platform::MovieClip>(SwfHelper::getInstance().getChildByName(m_card, "post"))) {
        const bool ranked = EnumGuildMemberType::isMember(member.emembertype);
        post->setVisible(ranked);
        if (ranked) {
            stopAt(post, EnumGuildMemberType::guildmembertype_king - member.emembertype);
        } else {
            platform::logWarning("MemberItem: no rank badge for the role " + std::to_string(member.emembertype));
        }
    }
    showButtons(member, viewer);
}

void MemberItem::showButtons(const GuildMemberVO& member, const GuildMemberVO* viewer) {
    for (const auto& button : {m_btnBlue, m_btnPink}) {
        if (button) {
            button->setVisible(false);
        }
    }
    if (!viewer || viewer->nuserdbid == member.nuserdbid) {
        return;
    }
    const bool officerCard = member.emembertype == EnumGuildMemberType::guildmembertype_officer;
    const bool plainCard = member.emembertype == EnumGuildMemberType::guildmembertype_member;
    if (viewer->emembertype == EnumGuildMemberType::guildmembertype_king) {
        if (officerCard) {
            showButton(m_btnBlue, "btnrangxian", GlobalString::BTNNAME_RANGXIAN);
            showButton(m_btnPink, "btnkick", GlobalString::BTNNAME_CHEZHI);
        } else if (plainCard) {
            showButton(m_btnBlue, "btnpromotion", GlobalString::BTNNAME_PROMOTION);
            showButton(m_btnPink, "btnkick", GlobalString::BTNNAME_KICKOUT);
        }
    } else if (viewer->emembertype == EnumGuildMemberType::guildmembertype_officer && plainCard) {
        showButton(m_btnPink, "btnkick", GlobalString::BTNNAME_KICKOUT);
    }
}

void MemberItem::showButton(const std::shared_ptr<platform::Button>& button, const char* name, const std::string& caption) {
    if (!button) {
        return;
    }
    button->setName(name);
    SwfHelper::getInstance().setCaption(*button, caption);
    button->setVisible(true);
}

void MemberItem::attach(const BaseWnd::ButtonHandler& handler) {
    detach();
    for (const auto& button : {m_btnBlue, m_btnPink}) {
        if (button) {
            m_handlers += button->triggered.add(handler);
        }
    }
}

void MemberItem::detach() { m_handlers.disconnectAll(); }

} // namespace vexar
