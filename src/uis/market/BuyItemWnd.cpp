/*
 * Runs the dialog for choosing how many units of an offer to buy. setData stores the row, shows
 * its goods and sets the count to 1; the step buttons change the count in clickHandler. Both end
 * in normalise, which holds the count in range and writes the count and the total cost. The
 * confirm sends the row's id with the count.
 */
#include "uis/market/BuyItemWnd.h"

#include "common/ClickVO.h"
#include "global/GlobalString.h"
#include "global/GlobalVar.h"
#include "models/vo/ShopVO.h"
#include "platform/display/Button.h"
#include "platform/display/ChildLookup.h"
#include "platform/display/Sprite.h"
#include "platform/display/TextField.h"
#include "platform/display/TextMarkup.h"
#include "uis/common/CardParts.h"
#include "uis/common/IconProxy.h"
#include "uis/common/MySwf.h"
#include "uis/common/SwfHelper.h"
#include "uis/honorshop/GoodsFace.h"

#include <algorithm>
#include <array>
#include <utility>

namespace vexar {
namespace {

// The names serve twice, to wire the buttons in the constructor and to find the step in
// clickHandler, so they must match the children of the layout.
constexpr std::array<std::pair<const char*, std::int32_t>, 4> STEPS = {
    {{"btnRemove10", -10}, {"btnRemove1", -1}, {"btnAdd1", 1}, {"btnAdd10", 10}}};

} // namespace

BuyItemWnd::BuyItemWnd() {
    m_dialog = s_commSwf().createSprite(getResName("spr_buy_count"));
    addQuiackChild(m_dialog);
    const SwfHelper& swf = SwfHelper::getInstance();
    m_txtName = swf.getTextFieldByName(m_dialog, "txtName");
    m_txtCount = swf.getTextFieldByName(m_dialog, "txtCount");
    m_txtGold = swf.getTextFieldByName(m_dialog, "spr_gold.txtnum");
    // The sale's silver shares the dialog; a purchase is paid in gold.
    if (const auto silver = swf.getChildByName(m_dialog, "spr_silver")) {
        silver->setVisible(false);
    }
    m_icon = std::make_shared<IconProxy>();
    if (const auto holder = platform::child<platform::Sprite>(m_dialog, "sprIcon", "BuyItemWnd")) {
        holder->addQuiackChild(m_icon);
    }
    for (const auto& step : STEPS) {
        if (const auto button = swf.configBtnHandler(m_dialog, step.first, clickListener())) {
            // Only the buttons found are kept, so setData can show or hide them all without
            // checks.
            m_steps.push_back(button);
        }
    }
    if (const auto ok = swf.configBtnHandler(m_dialog, "btnok", clickListener())) {
        swf.setCaption(*ok, GlobalString::BTNNAME_OK);
    }
    swf.configBtnHandler(m_dialog, "btnclose", clickListener());
}

void BuyItemWnd::setData(const std::shared_ptr<ShopVO>& row) {
    if (!row) {
        return;
    }
    m_row = row;
    const GoodsFace face = GoodsFace::of(row->item);
    const auto frame = face.qualityFrame();
    // Goods without a quality frame take the first colour.
    const std::string_view colour = GlobalVar::g_arrColorStr[frame ? static_cast<std::size_t>(*frame) : 0];
    // The text is markup, so the name is escaped to show its own special characters as written.
    setText(m_txtName, GlobalString::generateString(GlobalString::BUY_ITEM, colour, platform::escapeMarkup(face.name)));
    if (row->hasGoods()) {
        m_icon->setUrl(face.url, face.loaderName, IconProxy::TOP_LEFT, face.crisp);
    } else {
        // The dialog is filled again for other offers, and the picture of the last one must not
        // stay.
        m_icon->clear();
    }
    m_count = 1;
    const bool steps = !row->isVipPack();
    for (const auto& button : m_steps) {
        button->setVisible(steps);
    }
    normalise();
}

void BuyItemWnd::normalise() {
    // A VIP pack is held at one here as well, so a step click cannot raise it even though its
    // buttons are hidden.
    if (m_row && m_row->isVipPack()) {
        m_count = 1;
    }
    m_count = std::clamp(m_count, 1, MAX_COUNT);
    setText(m_txtCount, std::to_string(m_count));
    if (m_row) {
        // Multiplied in 64 bits: a price of 30,000,000 times 99 is 2,970,000,000, more than 32
        // signed bits hold.
        setText(m_txtGold, std::to_string(static_cast<std::int64_t>(m_row->price) * m_count));
    }
}

void BuyItemWnd::clickHandler(const std::shared_ptr<ClickVO>& click) {
    BaseWnd::clickHandler(click);
    for (const auto& [name, by] : STEPS) {
        // From 95, "btnAdd10" gives 105, which is cut to 99; from 5, "btnRemove10" gives -5, which
        // is raised to 1.
        if (click->targetName == name) {
            // Summed wide, so no step can overflow before the clamp.
            m_count = static_cast<std::int32_t>(std::clamp<std::int64_t>(std::int64_t{m_count} + by, 1, MAX_COUNT));
            normalise();
            return;
        }
    }
    // Before the first filling there is no row, and a confirm raises nothing.
    if (click->targetName == "btnok" && m_row) {
        dispatchClick(click, CLICK_OK, ItemCountParam{m_row->id, m_count});
    }
}

} // namespace vexar
