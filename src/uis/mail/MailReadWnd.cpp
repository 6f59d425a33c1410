/*
 * Shows one mail and sizes the window around it. The constructor makes the fixed parts; setData
 * fills them, adds up the height of body and rewards, and from that sum sizes the background and
 * panel, places the button and centres the window. clickHandler later sends the stored mail with
 * the award click.
 */
#include "uis/mail/MailReadWnd.h"

#include "common/ClickVO.h"
#include "enums/EnumGiftType.h"
#include "global/GlobalConfig.h"
#include "global/GlobalString.h"
#include "models/vo/MailVO.h"
#include "platform/display/Scale9Image.h"
#include "platform/display/TextField.h"
#include "platform/ui/ScrollContainer.h"
#include "uis/common/DesignSize.h"
#include "uis/common/LayoutParts.h"
#include "uis/common/MySwf.h"
#include "uis/common/SwfHelper.h"

#include <algorithm>

namespace vexar {
namespace {

constexpr double BODY_X = 60;
constexpr double BODY_Y = 80;
constexpr double BODY_WIDTH = 350;
constexpr double REWARD_GAP = 20;
constexpr double BUTTON_X = 165;

// Gives the icon symbol for a gift kind, or null for a kind without one, which fillRewards then
// leaves out.
const char* iconOf(std::int32_t kind) {
    switch (kind) {
    case EnumGiftType::HONOR:
        return "spr_honor";
    case EnumGiftType::PRESTIGE:
        return "spr_prestige";
    case EnumGiftType::SILVER:
        return "spr_silver";
    case EnumGiftType::GOLD:
        return "spr_gold";
    case EnumGiftType::YUELI:
        return "spr_yueli";
    default:
        return nullptr;
    }
}

// The two Chinese languages get a font with their characters; every other language gets Arial.
std::string bodyFont() {
    const bool chinese = GlobalConfig::g_language == "cn_s" || GlobalConfig::g_language == "cn_t";
    return chinese ? "Droid Sans Fallback Regular" : "Arial";
}

} // namespace

MailReadWnd::MailReadWnd() {
    m_background = s_commSwf().createS9Image("s9_dlg_bg");
    m_background->setPosition(-6, -6);
    m_background->setTouchable(false);
    addQuiackChild(m_background);
    const auto title = s_commSwf().createSprite("spr_mail");
    title->setTouchable(false);
    addQuiackChild(title);
    m_txtTitle = LayoutParts(title, "MailReadWnd").find<platform::TextField>("txttitle");
    m_panel = s_commSwf().createS9Image("s9_square");
    m_panel->setPosition(40, 60);
    addQuiackChild(m_panel);
    m_scroll = std::make_shared<platform::ScrollContainer>(juggler(), BODY_WIDTH, BODY_HEIGHT);
    m_scroll->setPosition(BODY_X, BODY_Y);
    addQuiackChild(m_scroll);
    m_body = std::make_shared<platform::TextField>(BODY_WIDTH, 20, "", bodyFont(), 20, 0xFFFFFF);
    m_body->setMarkup(true);
    // The field grows downwards with its text, so setData can read the needed height from
    // boxHeight after setting the text.
    m_body->setAutoSize(platform::TextAutoSize::Vertical);
    m_body->setHAlign(platform::HAlign::Left);
    m_scroll->content()->addQuiackChild(m_body);
    m_rewards = std::make_shared<platform::Sprite>();
    addQuiackChild(m_rewards);
}

// The mail must not be null. It is kept for the award click. A body 100 high with two rewards
// gives h = 100 + 20 + 2 * 54 = 228, so the background is 428 high, the panel 268, and the button
// stands at y = 60 + 268 + 10 = 338.
void MailReadWnd::setData(const std::shared_ptr<MailVO>& mail) {
    m_mail = mail;
    if (m_button) {
        // Skin, name and caption depend on the mail, so the old button is taken off and
        // placeButton makes a new one.
        m_button->removeFromParent(true);
        m_button = nullptr;
    }
    m_rewards->removeChildren();
    if (m_txtTitle) {
        m_txtTitle->setText(mail->title);
    }
    m_body->setText(mail->content);
    // The text has to be set before its height is read. A longer body counts as 350 only, because
    // the rest scrolls.
    double h = std::min(m_body->boxHeight(), BODY_HEIGHT);
    const bool reward = !mail->vecAttach.empty();
    if (reward) {
        h += REWARD_GAP;
    }
    // The rewards start below the body, so they are placed before their own height is added to h.
    m_rewards->setPosition(BODY_X, BODY_Y + h);
    fillRewards(*mail);
    // Every attachment counts for one step, also one that fillRewards shows no icon for.
    h += ICON_STEP * static_cast<double>(mail->vecAttach.size());
    // A short mail still fills the minimum: a body 60 high without rewards gives 216 and a
    // background of 416.
    h = std::max(h, MIN_HEIGHT);
    m_background->setSize(WIDTH, h + 200);
    m_panel->setSize(388, h + 40);
    placeButton(reward, h + 40);
    setPosition((DesignSize::kDesignWidth - WIDTH) / 2, (DesignSize::kDesignHeight - (h + 200)) / 2);
}

void MailReadWnd::fillRewards(const MailVO& mail) {
    for (std::size_t i = 0; i < mail.vecAttach.size(); ++i) {
        const auto& gift = mail.vecAttach[i];
        const char* symbol = gift ? iconOf(gift->type) : nullptr;
        if (!symbol) {
            continue;
        }
        const auto icon = s_commSwf().createSprite(symbol);
        // The row follows the attachment's index, so a skipped one leaves its place empty and the
        // others keep theirs.
        icon->setPosition(0, ICON_STEP * static_cast<double>(i));
        if (const auto count = LayoutParts(icon, "MailReadWnd").find<platform::TextField>("txtnum")) {
            count->setText("x" + std::to_string(gift->count));
        }
        m_rewards->addQuiackChild(icon);
    }
}

// The button's name decides what clickHandler does with its tap, so skin, name and caption are
// chosen together from the same flag.
void MailReadWnd::placeButton(bool reward, double panelHeight) {
    m_button = s_commSwf().createButton(reward ? "btn_blue" : "btn_pink");
    m_button->setName(reward ? "btnaward" : "btnclose");
    SwfHelper::getInstance().setCaption(
        *m_button, reward ? GlobalString::BTNNAME_GETAWARD : GlobalString::BTNNAME_CLOSE);
    m_button->setPosition(BUTTON_X, 60 + panelHeight + 10);
    m_button->triggered.add(clickListener());
    addQuiackChild(m_button);
}

void MailReadWnd::clickHandler(const std::shared_ptr<ClickVO>& click) {
    if (click->targetName == "btnaward") {
        // This branch returns before the base handler runs, so it plays the button sound itself.
        playSound("button");
        dispatchClick(click, CLICK_AWARD, m_mail);
        return;
    }
    // The base raises CLICK_CLOSE for "btnclose"; any other button closes too.
    BaseWnd::clickHandler(click);
    if (click->targetName != "btnclose") {
        dispatchClick(click, CLICK_CLOSE);
    }
}

} // namespace vexar
