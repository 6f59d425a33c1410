/*
 * Puts the city's main screen together from the layout and keeps it up to date. The constructor
 * builds the picture, the head-up display, the menu and the window's own buttons in a fixed order,
 * then adapts them to the edition and the stage width. Named buttons report to clickHandler, which
 * folds the menu itself or looks the name up in CONTROLS and dispatches the click kind found
 * there. Player data, server time and badges arrive through setters that skip parts the layout or
 * the edition does not have. The arrow and the chat panel are guests that dispose hands back
 * before the base class clears the rest.
 */
#include "uis/city/CityWnd.h"

#include "common/ClickVO.h"
#include "global/GameSession.h"
#include "global/GlobalConfig.h"
#include "global/GlobalFunction.h"
#include "global/GlobalString.h"
#include "global/GlobalVar.h"
#include "global/WindowEnvironment.h"
#include "models/vo/PlayerVO.h"
#include "platform/display/ChildLookup.h"
#include "platform/display/MovieClip.h"
#include "platform/display/TextField.h"
#include "platform/num/Number.h"
#include "uis/chat/ChatPanel.h"
#include "uis/city/ExpShown.h"
#include "uis/city/MarqueePanel.h"
#include "uis/common/DesignSize.h"
#include "uis/common/IconProxy.h"
#include "uis/common/LayoutParts.h"
#include "uis/common/MySwf.h"
#include "uis/common/SwfHelper.h"

#include <algorithm>
#include <cmath>
#include <regex>

namespace vexar {
namespace {

constexpr double CITY_FRAME_RATE = 30;
constexpr double VIP_X = 120;
constexpr double VIP_Y = 9;
constexpr double RIGHT_COLUMN_X = 882;
constexpr double AUDIT_TASK_DROP = 80;
constexpr double ARROW_CITY_X = 806;
constexpr double ARROW_CITY_Y = 341;
constexpr double ARROW_MENU_X = 740;
constexpr double ARROW_MENU_Y = 20;
// Hours taken off the server time before it is shown, chosen by the summer flag.
constexpr std::int32_t SUMMER_OFFSET_HOURS = 4;
constexpr std::int32_t WINTER_OFFSET_HOURS = 5;
constexpr double MS_PER_HOUR = 3600 * 1000;

// The buildings drawn into the city picture.
constexpr std::array<std::string_view, 7> BUILDINGS = {"btnbattle", "btnguild",  "btnevolution", "btnstudio",
                                                       "btnschool", "btnmine",   "btncustomservice"};
// The platform keys whose editions have a customer-service building.
constexpr std::array<std::string_view, 4> CUSTOM_SERVICE_PLATFORMS = {"nuvel", "and_t", "and_mycard", "ios_t"};

bool isWesternEdition() {
    const std::string& language = GlobalConfig::g_language;
    return language == "en" || language == "de" || language == "es";
}

// Callers pass hours, minutes and seconds of one day, so the narrowing to 32 bits loses nothing.
std::string twoDigits(std::int64_t value) {
    return GlobalFunction::patchIntStr(static_cast<std::int32_t>(value), 2);
}

// "head" and the first "bust" with its digits in the portrait's location: bust/bust12.png gives
// "headbust12".
std::string portraitName(const std::string& url) {
    static const std::regex bust("bust[0-9]+");
    std::smatch found;
    return std::regex_search(url, found, bust) ? "head" + found.str() : std::string("head");
}

// Accepts null so that buttons which exist only in some editions can stand in the same list as the
// others.
void moveBy(const std::shared_ptr<platform::DisplayObject>& object, double dx, double dy = 0) {
    if (object) {
        object->setPosition(object->x() + dx, object->y() + dy);
    }
}

} // namespace

// Links button names to click kinds. A name must match the one its button is wired with in the
// menu, the buildings or buildOwnButtons; a button without a row here gets nothing beyond the base
// handler. The menu's own "btnmenu" is left out because clickHandler deals with it first.
const std::array<CityWnd::Control, 23> CityWnd::CONTROLS = {{
    {"btnequip", &CLICK_EQUIP},
    {"btnformation", &CLICK_FORMATION},
    {"btnpilot", &CLICK_PILOT},
    {"btnms", &CLICK_RURUD},
    {"btnegg", &CLICK_EGG},
    {"btnstorehouse", &CLICK_STOREHOUSE},
    {"btnarena", &CLICK_ARENA},
    {"btnshop", &CLICK_SHOP},
    {"btnbattle", &CLICK_TRANSCRIPT},
    {"btnguild", &CLICK_GUILD},
    {"btnevolution", &CLICK_EVOLUTION},
    {"btnstudio", &CLICK_STUDIO},
    {"btnschool", &CLICK_SCHOOL},
    {"btnmine", &CLICK_MINE},
    {"btncustomservice", &CLICK_CUSTOMSEVICE},
    {"btnnewserver", &CLICK_NEWSERV},
    {"btnyearfete", &CLICK_YEARFETE},
    {"btnset", &CLICK_SET},
    {"btnmail", &CLICK_MAIL},
    {"btnactivity", &CLICK_ACTIVITY},
    {"btntask", &CLICK_TASK},
    {"btncharge", &CLICK_TOPUP},
    {"btnvip", &CLICK_VIP},
}};

// The order matters: findBadges and applyEditionRules need the buttons and the VIP clip made
// before them, and applyWideShift comes last because it moves things relative to where they stand
// by then.
CityWnd::CityWnd() {
    _swf = createSwf(CITY_LAYOUT, CITY_FRAME_RATE);
    m_city = _swf->createSprite(getResName("spr_city"));
    addQuiackChild(m_city);
    buildHud();
    buildMenu();
    wireBuildings();
    buildOwnButtons();
    findBadges();
    applyEditionRules();
    applyWideShift();
}

void CityWnd::buildHud() {
    const LayoutParts parts(m_city, "CityWnd");
    // Fetches a field whose text shrinks to fit, for values that can grow long; null when the
    // layout has no such field.
    const auto shrinking = [&parts](std::string_view path) {
        auto field = parts.find<platform::TextField>(path);
        if (field) {
            field->setAutoScale(true);
        }
        return field;
    };
    m_txtName = shrinking("hud.txtname");
    m_txtLv = parts.find<platform::TextField>("hud.txtlv");
    m_txtGold = shrinking("hud.txtgold");
    m_txtSilver = shrinking("hud.txtsilver");
    m_txtEnergy = shrinking("hud.txtenergy");
    m_txtExp = shrinking("hud.txtexp");
    m_txtZhanli = shrinking("hud.txtZhanli");
    // In other editions the pointer stays null, and updateServerTime returns without doing
    // anything.
    if (isWesternEdition()) {
        m_txtServerTime = shrinking("hud.txtServerTime");
    }
    m_energyBar = parts.find<platform::DisplayObject>("hud.energy");
    m_expBar = parts.find<platform::DisplayObject>("hud.exp");
    // The full widths are read once, before any clipping, because clipBar works out each later
    // fill from them.
    m_energyWidth = m_energyBar ? m_energyBar->width() : 0;
    m_expWidth = m_expBar ? m_expBar->width() : 0;
    if (const auto holder = parts.find<platform::Sprite>("hud.icon")) {
        m_icon = std::make_shared<IconProxy>();
        holder->addQuiackChild(m_icon);
    }
    m_mcVip = s_commSwf().createMovieClip("mc_vip");
    m_mcVip->setPosition(VIP_X, VIP_Y);
    // The picture takes no touches; the invisible "btnvip" made in buildOwnButtons answers them.
    m_mcVip->setTouchable(false);
    addQuiackChild(m_mcVip);
}

// The menu is a pair of clips of which one is visible. It starts open, at rest on the first frame
// of the hide clip; playing that clip closes the menu and its end brings up the show clip, which
// works the other way round.
void CityWnd::buildMenu() {
    const LayoutParts parts(m_city, "CityWnd");
    m_menuShow = parts.find<platform::MovieClip>("menushow");
    m_menuHide = parts.find<platform::MovieClip>("menuhide");
    // Without both clips the menu is left unwired, and toggleMenu makes the same check.
    if (!m_menuShow || !m_menuHide) {
        return;
    }
    m_menuHide->gotoAndStop(0);
    m_menuHide->setVisible(true);
    m_menuShow->gotoAndStop(0);
    m_menuShow->setVisible(false);
    m_menuHide->setCompleteFunction([this] { onMenuClipEnd(*m_menuHide, *m_menuShow); });
    m_menuShow->setCompleteFunction([this] { onMenuClipEnd(*m_menuShow, *m_menuHide); });
    const SwfHelper& swf = SwfHelper::getInstance();
    swf.configBtnHandler(m_menuShow, "menuitems.btnmenu", clickListener());
    swf.configBtnHandler(m_menuHide, "menuitems.btnmenu", clickListener());
    // Only the hide clip's buttons are wired, as that is the clip standing there while the menu is
    // open. The show clip needs just its "btnmenu".
    for (const std::string_view name : MENU_BUTTONS) {
        swf.configBtnHandler(m_menuHide, "menuitems." + std::string(name), clickListener());
    }
}

void CityWnd::wireBuildings() {
    for (const std::string_view name : BUILDINGS) {
        SwfHelper::getInstance().configBtnHandler(m_city, name, clickListener());
    }
}

// Creates a button on this window, from the common layout when common is set and otherwise from
// the city's. Several callers drop the result, and the button is later found again by its name.
std::shared_ptr<platform::Button> CityWnd::ownButton(const std::string& symbol, const std::string& name, double x,
                                                     double y, bool common) {
    platform::LayoutLibrary& layout = common ? static_cast<platform::LayoutLibrary&>(s_commSwf()) : *_swf;
    return SwfHelper::getInstance().createBtn(layout, symbol, name, platform::num::toInt32(x),
                                              platform::num::toInt32(y), clickListener(), this);
}

void CityWnd::buildOwnButtons() {
    m_btnNewServer = ownButton(getResName("btn_newserver"), "btnnewserver", 777, 2);
    // In other languages m_btnYearfete stays null, which moveBy accepts.
    if (GlobalConfig::g_language == "cn_s") {
        m_btnYearfete = ownButton("btn_yearfete", "btnyearfete", 689, 2);
    }
    ownButton(getResName("btn_set"), "btnset", RIGHT_COLUMN_X, 321);
    ownButton(getResName("btn_mail"), "btnmail", RIGHT_COLUMN_X, 239);
    ownButton(getResName("btn_activity"), "btnactivity", RIGHT_COLUMN_X, 157);
    m_btnTask = ownButton(getResName("btn_task"), "btntask", RIGHT_COLUMN_X, 75);
    ownButton(getResName("btn_charge"), "btncharge", RIGHT_COLUMN_X, -7, true);
    SwfHelper::getInstance().createUnvisibleBtn(s_commSwf(), 150, 50, 100, 0, "btnvip", clickListener(), this);
}

void CityWnd::findBadges() {
    const SwfHelper& swf = SwfHelper::getInstance();
    // A badge is the child "notify" in the button's up skin. An absent button gives null, and
    // setBadge ignores null.
    const auto badgeOf = [&swf](const std::shared_ptr<platform::DisplayObject>& button) {
        const auto skinned = std::dynamic_pointer_cast<platform::Button>(button);
        return skinned ? swf.getChildByName(skinned->upSkin(), "notify") : nullptr;
    };
    m_taskNotify = badgeOf(m_btnTask);
    m_activityNotify = badgeOf(getChildByName("btnactivity"));
    m_mailNotify = badgeOf(getChildByName("btnmail"));
    // Elsewhere these three pointers stay null, so their show methods have no effect.
    if (isWesternEdition()) {
        m_newServNotify = badgeOf(m_btnNewServer);
        m_formationNotify = badgeOf(menuButton("btnformation"));
        m_eggNotify = badgeOf(menuButton("btnegg"));
    }
    for (const auto& badge : {m_activityNotify, m_mailNotify, m_newServNotify, m_formationNotify, m_eggNotify}) {
        setBadge(badge, false);
    }
}

void CityWnd::applyEditionRules() {
    const bool audit = GlobalConfig::g_bForAudit;
    const auto customService = m_city->getChildByName("btncustomservice");
    if (customService) {
        const auto& platformKey = GlobalConfig::g_Platform;
        customService->setVisible(std::ranges::find(CUSTOM_SERVICE_PLATFORMS, platformKey) !=
                                  CUSTOM_SERVICE_PLATFORMS.end());
    }
    if (!isWesternEdition()) {
        const SwfHelper& swf = SwfHelper::getInstance();
        // The egg button holds two pictures, of which "ms" shows in audit mode and "egg"
        // otherwise. Both menu clips and both button skins are set, so that the picture does not
        // change when the button is pressed or the menu folds.
        for (const auto& menu : {m_menuShow, m_menuHide}) {
            const auto egg = platform::child<platform::Button>(menu, "menuitems.btnegg", "CityWnd");
            if (!egg) {
                continue;
            }
            for (const auto& skin : {egg->upSkin(), egg->downSkin()}) {
                if (const auto mech = swf.getChildByName(skin, "ms")) {
                    mech->setVisible(audit);
                }
                if (const auto picture = swf.getChildByName(skin, "egg")) {
                    picture->setVisible(!audit);
                }
            }
        }
    }
    if (!audit) {
        return;
    }
    // Audit mode hides these two buildings, the new-server and activity buttons and the VIP
    // picture.
    for (const char* hidden : {"btnguild", "btnevolution"}) {
        if (const auto building = m_city->getChildByName(hidden)) {
            building->setVisible(false);
        }
    }
    m_btnNewServer->setVisible(false);
    getChildByName("btnactivity")->setVisible(false);
    m_mcVip->setVisible(false);
    // Dropping by 80 takes the task button from y 75 to 155, about where the hidden activity
    // button stood at 157.
    moveBy(m_btnTask, 0, AUDIT_TASK_DROP);
}

// On a wide stage the left-hand controls move further left and the right-hand ones further right
// by the same amount. The chat panel applies its own shift when it is built.
void CityWnd::applyWideShift() {
    if (GameSession::windows().stageWidth < DesignSize::kWideStageWidth) {
        return;
    }
    const double shift = DesignSize::kWideShift;
    // The head-up display is reached from the portrait: its parent is the "hud.icon" holder, and
    // the parent of that is the whole group. Moving the group carries its texts and bars along.
    platform::DisplayObjectContainer* hudGroup = m_icon && m_icon->parent() ? m_icon->parent()->parent() : nullptr;
    moveBy(m_mcVip, -shift);
    if (hudGroup) {
        hudGroup->setX(hudGroup->x() - shift);
    }
    moveBy(m_city->getChildByName("btncustomservice"), -shift);
    moveBy(getChildByName("btnvip"), -shift);
    // The casts give the entries one common pointer type, which the braced list needs.
    for (const auto& right : {std::static_pointer_cast<platform::DisplayObject>(m_menuShow),
                              std::static_pointer_cast<platform::DisplayObject>(m_menuHide),
                              getChildByName("btncharge"), getChildByName("btntask"), getChildByName("btnactivity"),
                              getChildByName("btnmail"), getChildByName("btnset"),
                              std::static_pointer_cast<platform::DisplayObject>(m_btnNewServer),
                              std::static_pointer_cast<platform::DisplayObject>(m_btnYearfete)}) {
        moveBy(right, shift);
    }
}

void CityWnd::setData(const std::shared_ptr<PlayerVO>& player) {
    // A null player leaves the last values on screen and m_player as it was.
    if (!player) {
        return;
    }
    m_player = player;
    const auto show = [](const std::shared_ptr<platform::TextField>& field, std::string text) {
        if (field) {
            field->setText(std::move(text));
        }
    };
    show(m_txtName, player->name);
    show(m_txtLv, GlobalString::Lv + std::to_string(player->level));
    show(m_txtGold, std::to_string(player->gold));
    show(m_txtSilver, std::to_string(player->silver));
    show(m_txtEnergy, std::to_string(player->currHP) + "/" + std::to_string(player->maxHP));
    const ExpShown experience = ExpShown::of(*player);
    show(m_txtExp, experience.text());
    show(m_txtZhanli, std::to_string(player->getTroopPower()));
    clipBar(m_energyBar, m_energyWidth, player->currHP, player->maxHP);
    clipBar(m_expBar, m_expWidth, experience.current, experience.maximum);
    // An empty location keeps the portrait already shown.
    if (m_icon && !player->iconBustUrl.empty()) {
        m_icon->setUrl(player->iconBustUrl, portraitName(player->iconBustUrl), IconProxy::BOTTOM_LEFT);
    }
    // Frames count from 0 and the VIP level is used as the frame number, so a clip of 16 frames
    // covers levels 0 to 15. Any other level leaves the frame as it is and is logged.
    if (player->vipLevel >= 0 && player->vipLevel < m_mcVip->totalFrames()) {
        m_mcVip->gotoAndStop(player->vipLevel);
    } else {
        platform::logWarning("CityWnd: no VIP frame " + std::to_string(player->vipLevel));
    }
}

// A maximum of 0 shows an empty bar rather than dividing by it.
void CityWnd::clipBar(const std::shared_ptr<platform::DisplayObject>& bar, double fullWidth, double value,
                      double maximum) const {
    if (!bar) {
        return;
    }
    // A value of 30 out of 120 on a bar 200 wide shows 50 of it, and a value above the maximum
    // shows a full bar. The bar is clipped from its left edge and not scaled, so its picture is
    // not squeezed.
    const double fraction = maximum > 0 ? std::clamp(value / maximum, 0.0, 1.0) : 0.0;
    bar->setClipRect(platform::Rect{0, 0, fraction * fullWidth, bar->height()});
}

// Shows the server time as a clock moved back by the seasonal offset. A time that is not finite is
// dropped here, as it could not be converted to an integer below.
void CityWnd::updateServerTime(double serverTimeMs) {
    if (!isWesternEdition() || !m_txtServerTime || !std::isfinite(serverTimeMs)) {
        return;
    }
    const double offset = (GlobalVar::g_bSummer ? SUMMER_OFFSET_HOURS : WINTER_OFFSET_HOURS) * MS_PER_HOUR;
    const auto seconds = static_cast<std::int64_t>(std::floor((serverTimeMs - offset) / 1000));
    // The remainder of a negative number is negative in C++, so a day is added and the remainder
    // taken again. A server time of 0 in summer gives -14400 seconds, which becomes 72000 and
    // shows as 20:00:00.
    const std::int64_t ofDay = ((seconds % 86400) + 86400) % 86400;
    m_txtServerTime->setText(twoDigits(ofDay / 3600) + ":" + twoDigits(ofDay / 60 % 60) + ":" +
                             twoDigits(ofDay % 60));
}

std::shared_ptr<platform::Button> CityWnd::menuButton(std::string_view name) const {
    return platform::child<platform::Button>(m_menuHide, "menuitems." + std::string(name), "CityWnd");
}

// The name "all" enables the whole menu. A single button's name enables that one and disables the
// rest, and a name that is not in the menu disables them all.
void CityWnd::enableBtns(std::string_view name) {
    for (const std::string_view button : MENU_BUTTONS) {
        if (const auto found = menuButton(button)) {
            found->setEnabled(name == "all" || name == button);
        }
    }
}

// The arrow leads a player below the arena's level on to the next stage: it stands centred just
// above the campaign building, wherever the city's layout has put it; a layout without the
// building leaves it at its own place.
void CityWnd::standOverCampaign(platform::DisplayObject& arrow) {
    constexpr double GAP = 4;
    const auto campaign = m_city ? m_city->getChildByName("btnbattle") : nullptr;
    if (!campaign) {
        return;
    }
    const platform::Rect building = campaign->getBounds(this);
    const platform::Rect mark = arrow.getBounds(this);
    // The bounds need not start at the arrow's own position, so the difference between the two is
    // taken out on both axes. The drawn arrow then ends 4 above the building's top edge, with its
    // centre over the building's.
    arrow.setPosition(building.x + building.width / 2 - (mark.x + mark.width / 2 - arrow.x()),
                      building.y - GAP - mark.height - (mark.y - arrow.y()));
}

void CityWnd::addArrow(const std::shared_ptr<platform::DisplayObject>& arrow, bool onCity) {
    if (!arrow) {
        return;
    }
    // Flipped before it is placed, because standOverCampaign measures the bounds of the arrow as
    // it is drawn.
    arrow->setScaleY(-1);
    if (onCity) {
        arrow->setPosition(ARROW_CITY_X, ARROW_CITY_Y);
        addChild(arrow);
        // Replaces the fixed position set above whenever the building is found.
        standOverCampaign(*arrow);
    } else if (m_menuHide) {
        arrow->setPosition(ARROW_MENU_X, ARROW_MENU_Y);
        // As a child of the hide clip the arrow disappears with the open menu.
        m_menuHide->addChild(arrow);
    }
    m_arrow = arrow;
}

// May be called repeatedly: the marquee is created once, and the chat panel is taken over on each
// call that passes one. init comes after the panel is added and folds it if its last host left it
// open.
void CityWnd::initChat(const std::shared_ptr<ChatPanel>& chatPanel) {
    if (!m_marquee) {
        m_marquee = std::make_shared<MarqueePanel>();
        m_marquee->setTouchable(false);
        addChild(m_marquee);
    }
    if (!chatPanel) {
        return;
    }
    addChild(chatPanel);
    m_chat = chatPanel;
    chatPanel->init();
}

void CityWnd::toggleMenu() {
    if (!m_menuShow || !m_menuHide) {
        return;
    }
    // Outside audit mode the menu stays as it is until a player of at least MENU_LEVEL is set.
    if (!GlobalConfig::g_bForAudit && (!m_player || m_player->level < MENU_LEVEL)) {
        return;
    }
    (m_menuHide->visible() ? m_menuHide : m_menuShow)->gotoAndPlay(0);
}

// Swaps the clips once one has played out. Both go back to frame 0, so the one now visible rests
// at its start and the hidden one is ready for its next turn.
void CityWnd::onMenuClipEnd(platform::MovieClip& ended, platform::MovieClip& other) {
    ended.setVisible(false);
    ended.gotoAndStop(0);
    other.gotoAndStop(0);
    other.setVisible(true);
}

void CityWnd::clickHandler(const std::shared_ptr<ClickVO>& click) {
    BaseWnd::clickHandler(click);
    if (click->targetName == "btnmenu") {
        toggleMenu();
        return;
    }
    const auto control = std::ranges::find(CONTROLS, click->targetName, &Control::button);
    if (control == CONTROLS.end()) {
        return;
    }
    if (control->kind == &CLICK_TASK) {
        // The badge is cleared before the click goes out, so a listener that turns it on again has
        // the last word.
        showNewTaskNotify(false);
    }
    dispatchClick(click, *control->kind);
}

void CityWnd::setBadge(const std::shared_ptr<platform::DisplayObject>& badge, bool show) {
    if (badge) {
        badge->setVisible(show);
    }
}

// The audit check is repeated here so that a late notice cannot bring the badge up in that mode.
void CityWnd::showNewTaskNotify(bool show) { setBadge(m_taskNotify, show && !GlobalConfig::g_bForAudit); }
void CityWnd::showActivifyNotify(bool show) { setBadge(m_activityNotify, show); }
void CityWnd::showMailNotify(bool show) { setBadge(m_mailNotify, show); }
void CityWnd::showNewServNotify(bool show) { setBadge(m_newServNotify, show); }
// Without the audit check this call would undo what applyEditionRules has hidden.
void CityWnd::showNewServ(bool show) { m_btnNewServer->setVisible(show && !GlobalConfig::g_bForAudit); }
void CityWnd::showFormationNotify(bool show) { setBadge(m_formationNotify, show); }
void CityWnd::showEggNotity(bool show) { setBadge(m_eggNotify, show); }

void CityWnd::dispose() {
    // The arrow was handed in by the caller, so it is only detached, and this happens before the
    // base class disposes what is still attached.
    if (m_arrow) {
        m_arrow->removeFromParent();
        m_arrow.reset();
    }
    // The marquee is the window's own and is disposed as it is removed. Resetting the pointer lets
    // a later initChat create a new one.
    if (m_marquee) {
        m_marquee->removeFromParent(true);
        m_marquee.reset();
    }
    // The panel is shared: it leaves without being disposed, unless another host has it now.
    if (m_chat && m_chat->parent() == this) {
        m_chat->removeFromParent();
    }
    m_chat.reset();
    BaseWnd::dispose();
}

} // namespace vexar
