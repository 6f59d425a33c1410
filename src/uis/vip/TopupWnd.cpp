/*
 * Builds the window once, in the constructor, in a shape chosen by the review flag and the
 * platform name; after that it only fills, moves or hides what was built. Controls that a shape
 * leaves out or the layout lacks stay null, so the later methods test each pointer first. setData
 * writes the VIP bar and the product texts, setAwards removes the gift panel and gives its room to
 * what lies below, and clickHandler turns the names of pressed controls into typed clicks. Buttons
 * and products count in opposite directions, and productOf converts between them.
 */
#include "uis/vip/TopupWnd.h"

#include "common/ClickVO.h"
#include "configs/VipConfig.h"
#include "global/GlobalConfig.h"
#include "global/GlobalString.h"
#include "models/vo/PlayerVO.h"
#include "models/vo/VipVO.h"
#include "platform/display/Button.h"
#include "platform/display/MovieClip.h"
#include "platform/display/Sprite.h"
#include "platform/display/TextField.h"
#include "platform/log/Log.h"
#include "platform/ui/ScrollContainer.h"
#include "uis/common/ControlNumber.h"
#include "uis/common/MySwf.h"
#include "uis/common/SwfHelper.h"

#include <algorithm>
#include <cmath>

namespace vexar {
namespace {

constexpr double FRAME_X = 30;
constexpr double FRAME_Y = 20;
constexpr int CURRENT_BADGE_X = 70;
constexpr int NEXT_BADGE_X = 560;
constexpr int BADGE_Y = 48;
constexpr int GOLD_X = 660;
constexpr int GOLD_Y = 54;
constexpr int CLOSE_X = 896;
constexpr int CLOSE_Y = 6;
// In window coordinates; buildFirstCharge() converts them, since the button ends up inside the
// gift panel.
constexpr int CLAIM_X = 540;
constexpr int CLAIM_Y = 180;
// Where the list lies below the first-charge panel, and in store review in place of everything.
constexpr double LIST_X = 80;
constexpr double LIST_Y = 290;
constexpr double LIST_WIDTH = 820;
constexpr double LIST_HEIGHT = 322;
constexpr double AUDIT_LIST_Y = 90;
constexpr double AUDIT_LIST_HEIGHT = 530;
constexpr int MYCARD_BUTTON_X = 260;
constexpr int MYCARD_BUTTON_Y = 22;

// Decides whether the reward pictures take clicks: they do in every language but these two.
bool isChinese() { return GlobalConfig::g_language == "cn_s" || GlobalConfig::g_language == "cn_t"; }

bool holds(const std::vector<std::int32_t>& ids, std::int32_t id) {
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}

} // namespace

// Both flags are copied from the globals here, so a later change of those does not reshape an open
// window. The review shape returns before the VIP bar and the gift panel are built and leaves
// their members empty, which makes firstChargeShown() false.
TopupWnd::TopupWnd() : m_audit(GlobalConfig::g_bForAudit), m_myCard(GlobalConfig::g_Platform == "and_mycard") {
    _swf = createSwf(LAYOUT);
    const auto& helper = SwfHelper::getInstance();
    if (m_audit) {
        const auto frame = _swf->createSprite(getResName("spr_charge_foraudit"));
        frame->setPosition(FRAME_X, FRAME_Y);
        addQuiackChild(frame);
        helper.createCloseBtn(s_commSwf(), CLOSE_X, CLOSE_Y, clickListener(), this);
        buildList(AUDIT_LIST_Y, AUDIT_LIST_HEIGHT);
        return;
    }
    const auto frame = _swf->createSprite(getResName("spr_charge"));
    frame->setPosition(FRAME_X, FRAME_Y);
    addQuiackChild(frame);
    m_mycard = std::dynamic_pointer_cast<platform::Sprite>(helper.getChildByName(frame, "mycard"));
    // Hidden unless buildMyCard() shows it again.
    if (m_mycard) {
        m_mycard->setVisible(false);
    }
    buildVipPart(frame);
    buildFirstCharge(frame);
    helper.createCloseBtn(s_commSwf(), CLOSE_X, CLOSE_Y, clickListener(), this);
    if (m_myCard) {
        buildMyCard(frame);
    } else {
        buildList(LIST_Y, LIST_HEIGHT);
    }
}

void TopupWnd::buildVipPart(const std::shared_ptr<platform::Sprite>& frame) {
    const auto& helper = SwfHelper::getInstance();
    m_bar.txtMoney = helper.getTextFieldByName(frame, "txtmoney");
    m_bar.prog = helper.getChildByName(frame, "prog");
    if (m_bar.prog) {
        // The full width is taken here, before VipBar::show() first clips the bar; each later fill
        // is a share of it.
        m_bar.progWidth = m_bar.prog->width();
    } else {
        platform::logWarning("TopupWnd: not found: prog in " + frame->name());
    }
    m_bar.gold = helper.createMoney(s_commSwf(), 0, true, GOLD_X, GOLD_Y, this);
    m_bar.current = helper.createMovieclip(s_commSwf(), "mc_vip", CURRENT_BADGE_X, BADGE_Y, this);
    m_bar.next = helper.createMovieclip(s_commSwf(), "mc_vip", NEXT_BADGE_X, BADGE_Y, this);
}

void TopupWnd::buildFirstCharge(const std::shared_ptr<platform::Sprite>& frame) {
    const auto& helper = SwfHelper::getInstance();
    m_firstMoney = std::dynamic_pointer_cast<platform::Sprite>(helper.getChildByName(frame, "sprFirstMoney"));
    if (!m_firstMoney) {
        platform::logWarning("TopupWnd: not found: sprFirstMoney in " + frame->name());
        return;
    }
    const auto claim = s_commSwf().createButton("btn_pink2");
    claim->setName("getfirstgift");
    helper.setCaption(*claim, GlobalString::BTNNAME_GETAWARD);
    // The button is placed inside the panel, which itself lies inside the frame, so both offsets
    // come off the window position. With the panel at (10, 100) the button goes to 540 - 30 - 10 =
    // 500 and 180 - 20 - 100 = 60.
    claim->setPosition(CLAIM_X - FRAME_X - m_firstMoney->x(), CLAIM_Y - FRAME_Y - m_firstMoney->y());
    claim->triggered.add(clickListener());
    m_firstMoney->addQuiackChild(claim);
    for (int icon = 1; icon <= 4; ++icon) {
        const std::string name = "icon" + std::to_string(icon);
        const auto picture = std::dynamic_pointer_cast<platform::Button>(helper.getChildByName(m_firstMoney, name));
        if (!picture) {
            platform::logWarning("TopupWnd: not found: " + name + " in sprFirstMoney");
        } else if (isChinese()) {
            // The picture stays visible but sends no CLICK_ITEM.
            picture->setTouchable(false);
        } else {
            picture->triggered.add(clickListener());
        }
    }
}

void TopupWnd::buildList(double y, double height) {
    m_list = std::make_shared<platform::ScrollContainer>(juggler(), LIST_WIDTH, height);
    m_list->setPosition(LIST_X, y);
    m_list->setHorizontalScrollPolicy(platform::ScrollPolicy::Off);
    m_list->setVerticalScrollPolicy(platform::ScrollPolicy::On);
    addQuiackChild(m_list);
    const auto items = _swf->createSprite(getResName("spr_charge_item"));
    m_list->content()->addQuiackChild(items);
    const auto& helper = SwfHelper::getInstance();
    for (std::int32_t n = 1; n <= BUTTONS; ++n) {
        const std::string name = "btn" + std::to_string(n);
        // Places are indexed by button, not by product: "btn1" is place 0 and sells product 8 - 1
        // = 7. A button the layout lacks leaves its place empty and does not stop the others.
        ProductButton& place = m_buttons[static_cast<std::size_t>(n - 1)];
        place.button = helper.configBtnHandler(items, name, clickListener());
        if (!place.button) {
            continue;
        }
        // The product buttons have one skin, which holds the texts.
        const auto skin = place.button->upSkin();
        place.txtName = helper.getTextFieldByName(skin, "txtname");
        place.txtRmb = helper.getTextFieldByName(skin, "txtrmb");
        place.txtInfo = helper.getTextFieldByName(skin, "txtinfo", true);
    }
}

void TopupWnd::buildMyCard(const std::shared_ptr<platform::Sprite>& frame) {
    if (!m_mycard) {
        platform::logWarning("TopupWnd: not found: mycard in " + frame->name());
        return;
    }
    m_mycard->setVisible(true);
    SwfHelper::getInstance().createPinkBtn(s_commSwf(), GlobalString::BTNNAME_TOPUP, "btncharge", MYCARD_BUTTON_X,
                                           MYCARD_BUTTON_Y, clickListener(), m_mycard.get());
}

// False both where no panel was built and after setAwards() has hidden it.
bool TopupWnd::firstChargeShown() const { return m_firstMoney && m_firstMoney->visible(); }

// The visibility test also keeps the move from happening twice: once the panel is hidden, a second
// call with the same ids returns here instead of shifting the content again.
void TopupWnd::setAwards(const std::vector<std::int32_t>& awarded) {
    if (m_audit || !firstChargeShown() || !holds(awarded, FIRST_CHARGE_GIFT)) {
        return;
    }
    m_firstMoney->setVisible(false);
    const double height = m_firstMoney->height();
    const double top = FRAME_Y + m_firstMoney->y();
    if (m_myCard) {
        if (m_mycard) {
            // The panel and this sprite are both looked up in the frame, so moving up by the
            // panel's height needs no conversion.
            m_mycard->setY(m_mycard->y() - height);
        }
    } else if (m_list) {
        // Measured before the list moves, so that its lower edge stays put. With the panel's y at
        // 150, top is 170 and grown is 290 - 170 = 120; the list then runs from 170 with a height
        // of 322 + 120 = 442 and still ends at 612.
        const double grown = m_list->y() - top;
        m_list->setY(top);
        m_list->setViewSize(LIST_WIDTH, m_list->viewHeight() + grown);
    }
}

// With a highest level of 15, a player at 14 or at 15 gets row 15, so at the top the bar compares
// against the player's own row.
std::shared_ptr<VipVO> TopupWnd::nextVipRow(const VipConfig& vipConfig, const PlayerVO& player) {
    return vipConfig.getVIPByID(std::min(player.vipLevel + 1, vipConfig.maxLevel()));
}

// The end time is in milliseconds and the server time in seconds, hence the factor. An end
// 90,000,000 ms ahead is 1.04 days and gives 2. A value that is not finite gives 0, and the clamp
// keeps the cast within range, since converting a double too large for the integer is undefined.
std::int64_t TopupWnd::monthCardDays(double overTimeMs, double serverTime) {
    const double days = std::ceil((overTimeMs - serverTime * 1000.0) / MS_PER_DAY);
    return std::isfinite(days) ? static_cast<std::int64_t>(std::clamp(days, -1e9, 1e9)) : 0;
}

std::string TopupWnd::bonusText(std::int32_t button, const ChargeVO& product, const PlayerVO& player,
                                double serverTime) {
    // arrPayed is searched by product id, so the button number is converted first. A month card
    // that was bought but has run out gives 0 days or less and falls back to the first-purchase
    // text; the other products keep the normal bonus text once bought.
    const bool bought = holds(player.arrPayed, productOf(button));
    if (button == 1) {
        const std::int64_t days = bought ? monthCardDays(player.monthCardOverTime, serverTime) : 0;
        return days > 0 ? GlobalString::generateString(GlobalString::NORMAL_MONTHCARD, days)
                        : std::string(GlobalString::FIRST_MONTHCARD);
    }
    return bought ? GlobalString::generateString(GlobalString::NORMAL_CHARGE_BONUS, product.normalBonus)
                  : GlobalString::generateString(GlobalString::FIRST_CHARGE_BONUS, product.firstBonus);
}

void TopupWnd::setData(const std::shared_ptr<VipVO>& next, const PlayerVO& player, const Products& products,
                       double serverTime) {
    if (!m_audit) {
        if (!next) {
            platform::logWarning("TopupWnd: no VIP row for the next level");
        }
        // Without a next row the threshold is 0, which shows a full bar, and both badges show the
        // player's own level.
        m_bar.show(player.totalpay, next ? next->pay : 0, player.vipLevel, next ? next->id : player.vipLevel);
    }
    if (m_myCard) {
        return;
    }
    for (std::int32_t n = 1; n <= BUTTONS; ++n) {
        const ProductButton& place = m_buttons[static_cast<std::size_t>(n - 1)];
        const auto found = products.find(productOf(n));
        if (found == products.end() || !found->second) {
            platform::logWarning("TopupWnd: the top-up table has no product " + std::to_string(productOf(n)));
            if (place.button) {
                // The rest of the window is still filled; a later call whose table has the product
                // shows the button again.
                place.button->setVisible(false);
            }
            continue;
        }
        const ChargeVO& product = *found->second;
        if (place.button) {
            place.button->setVisible(true);
        }
        if (place.txtName) {
            place.txtName->setText(product.name);
        }
        if (place.txtRmb) {
            place.txtRmb->setText(GlobalString::generateString(GlobalString::SOME_RMB, product.priceText()));
        }
        if (place.txtInfo) {
            place.txtInfo->setText(bonusText(n, product, player, serverTime));
        }
    }
}

// The charge click carries the button's number, not the product's: "btn3" sends 3 although it
// sells product 5. The MyCard button's 4 reads the same either way, as 8 - 4 = 4.
void TopupWnd::clickHandler(const std::shared_ptr<ClickVO>& click) {
    BaseWnd::clickHandler(click);
    const std::string& name = click->targetName;
    if (name == "getfirstgift") {
        dispatchClick(click, CLICK_GETFIRSTAWARD);
    } else if (name == "btncharge") {
        dispatchClick(click, CLICK_CHARGE, MYCARD_PRODUCT);
    } else if (const auto product = controlNumber(name, "btn", 1, BUTTONS)) {
        dispatchClick(click, CLICK_CHARGE, *product);
    } else if (controlNumber(name, "icon", 1, 4)) {
        dispatchClick(click, CLICK_ITEM, name);
    }
}

} // namespace vexar
