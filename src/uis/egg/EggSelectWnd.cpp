/*
 * Offers the choice between one egg and ten, and reports it as EGG_ONE or EGG_TEN without opening
 * anything itself. The constructor builds the layout and starts in the paid state without the
 * mark. setCost adds the price labels, and setData switches what is visible. Both arguments of
 * setData are kept in m_free and m_markOn, so setCost and setData may come in either order.
 */
#include "uis/egg/EggSelectWnd.h"

#include "common/ClickVO.h"
#include "configs/CostConfig.h"
#include "enums/EnumCostType.h"
#include "global/GlobalConfig.h"
#include "global/GlobalString.h"
#include "models/vo/CostVO.h"
#include "platform/display/Button.h"
#include "platform/display/Scale9Image.h"
#include "platform/display/TextField.h"
#include "platform/log/Log.h"
#include "uis/common/LayoutParts.h"
#include "uis/common/MySwf.h"
#include "uis/common/SwfHelper.h"
#include "uis/egg/TabEgg.h"

namespace vexar {
namespace {

constexpr double BACKGROUND_WIDTH = 540;
constexpr double BACKGROUND_HEIGHT = 300;
constexpr std::int32_t CLOSE_X = 500;
constexpr std::int32_t CLOSE_Y = -14;
constexpr std::int32_t PRICE_ONE_X = 110;
constexpr std::int32_t PRICE_TEN_X = 340;
constexpr std::int32_t PRICE_Y = 238;

} // namespace

EggSelectWnd::EggSelectWnd() {
    setPosition(X, Y);
    _swf = createSwf(TabEgg::EGG_LAYOUT);
    const auto background = s_commSwf().createS9Image("s9_alert_bg");
    background->setSize(BACKGROUND_WIDTH, BACKGROUND_HEIGHT);
    background->setTouchable(false);
    addQuiackChild(background);
    m_layout = _swf->createSprite(getResName("spr_ss"));
    addQuiackChild(m_layout);
    const SwfHelper& helper = SwfHelper::getInstance();
    // The layout may lack a button; showArt accepts the null result and does nothing.
    showArt(helper.configBtnHandler(m_layout, "btnone", clickListener()));
    showArt(helper.configBtnHandler(m_layout, "btnten", clickListener()));
    m_txtFree = helper.getTextFieldByName(m_layout, "txtfree");
    if (m_txtFree) {
        m_txtFree->setText(GlobalString::FREE_TIME);
    }
    m_mark = LayoutParts(m_layout, "EggSelectWnd").find<platform::DisplayObject>("ss");
    if (m_mark) {
        m_mark->setTouchable(false);
    }
    const auto close = s_commSwf().createButton("btn_dlg_close");
    close->setName("btnclose");
    close->setPosition(CLOSE_X, CLOSE_Y);
    close->triggered.add(clickListener());
    addQuiackChild(close);
    // Hides the free label and the mark until real state arrives. No price label exists yet, so
    // setData skips it.
    setData(false, false);
}

// In the store-review mode the buttons show their "fake" art instead of the "real" one.
void EggSelectWnd::showArt(const std::shared_ptr<platform::Button>& button) const {
    if (!button) {
        return;
    }
    const SwfHelper& helper = SwfHelper::getInstance();
    // Up and down states have separate skins, so both are set; otherwise the art would change
    // while the button is pressed. A skin may lack either child, and then only the one it has is
    // switched.
    for (const auto& skin : {button->upSkin(), button->downSkin()}) {
        if (const auto real = helper.getChildByName(skin, "real")) {
            real->setVisible(!GlobalConfig::g_bForAudit);
        }
        if (const auto fake = helper.getChildByName(skin, "fake")) {
            fake->setVisible(GlobalConfig::g_bForAudit);
        }
    }
}

void EggSelectWnd::setCost(const CostConfig& costs) {
    const SwfHelper& helper = SwfHelper::getInstance();
    const auto one = costs.getCostByID("EGG_SS");
    const auto ten = costs.getCostByID("EGG_SS_X10");
    // The null check on the label means a second call adds no duplicate on top of the first. An
    // existing label keeps its amount, even if the table has changed since. A row missing now can
    // still get its label from a later call.
    if (one && !m_priceOne) {
        m_priceOne = helper.createMoney(s_commSwf(), one->count, one->type == EnumCostType::GOLD, PRICE_ONE_X,
                                        PRICE_Y, this);
    }
    if (ten && !m_priceTen) {
        m_priceTen = helper.createMoney(s_commSwf(), ten->count, ten->type == EnumCostType::GOLD, PRICE_TEN_X,
                                        PRICE_Y, this);
    }
    if (!one || !ten) {
        platform::logWarning("EggSelectWnd: the price rows EGG_SS and EGG_SS_X10 are not both there");
    }
    // Applies the stored state again, because a price label made just now must be hidden if the
    // egg was already known to be free.
    setData(m_free, m_markOn);
}

// Only the one-egg side depends on the free state; the price for ten stays visible throughout.
// When free and mark are both true, the free label wins and the mark stays hidden.
void EggSelectWnd::setData(bool free, bool mark) {
    m_free = free;
    m_markOn = mark;
    if (m_txtFree) {
        m_txtFree->setVisible(free);
    }
    if (m_priceOne) {
        m_priceOne->setVisible(!free);
    }
    if (m_mark) {
        m_mark->setVisible(!free && mark);
    }
}

void EggSelectWnd::clickHandler(const std::shared_ptr<ClickVO>& click) {
    BaseWnd::clickHandler(click);
    if (click->targetName == "btnone") {
        dispatchClick(click, EGG_ONE);
    } else if (click->targetName == "btnten") {
        dispatchClick(click, EGG_TEN);
    }
}

} // namespace vexar
