#include "uis/guild/ApplicantItem.h"

#include "global/GlobalString.h"
#include "platform/display/Button.h"
#include "platform/display/Sprite.h"
#include "platform/display/TextField.h"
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
constexpr std::int32_t AGREE_X = 40;
constexpr std::int32_t AGREE_Y = 314;
constexpr std::int32_t DENY_X = 40;
constexpr std::int32_t DENY_Y = 366;

} // namespace

ApplicantItem::ApplicantItem(platform::Sprite& grid, std::int32_t place, MySwf& layout) {
    m_card = layout.createSprite(BaseWnd::getResName("spr_guild_applicant_item"));
    m_card->setName("card" + std::to_string(place));
    m_card->setPosition(FIRST_X + STEP_X * (place - 1), CARD_Y);
    grid.addQuiackChild(m_card);
    const LayoutParts parts(m_card, "ApplicantItem");
    for (const char* name : {"txtname", "txtlevel", "txtzhanli", "txtarena"}) {
        if (const auto field = parts.find<platform::TextField>(name)) {
            field->setAutoScale(true);
        }
    }
    if (const auto holder = parts.find<platform::Sprite>("icon")) {
        m_icon = std::make_shared<IconProxy>();
        holder->addQuiackChild(m_icon);
    }
    const SwfHelper& helper = SwfHelper::getInstance();
    m_btnAgree = helper.createBlueBtn(BaseWnd::s_commSwf(), GlobalString::BTNNAME_AGREE, "btnagree", AGREE_X, AGREE_Y,
                                      {}, m_card.get());
    m_btnDeny = helper.createPinkBtn(BaseWnd::s_commSwf(), GlobalString::BTNNAME_DENY, "btndeny", DENY_X, DENY_Y, {},
                                     m_card.get());
    m_card->setVisible(false);
}

void ApplicantItem::setVisible(bool visible) { m_card->setVisible(visible); }

bool ApplicantItem::visible() const { return m_card->visible(); }

std::shared_ptr<platform::TextField> ApplicantItem::text(std::string_view name) const {
    return std::dynamic_pointer_cast<platform::TextField>(SwfHelper::getInstance().getChildByName(m_card, name));
}

void ApplicantItem::setData(const GuildMemberVO& applicant) {
    setVisible(true);
    GuildMemberFace::fill(m_card, m_icon.get(), applicant);
}

void ApplicantItem::attach(const BaseWnd::ButtonHandler& handler) {
    detach();
    for (const auto& button : {m_btnAgree, m_btnDeny}) {
        if (button) {
            m_handlers += button->triggered.add(handler);
        }
    }
}

void ApplicantItem::detach() { m_handlers.disconnectAll(); }

} // namespace vexar
