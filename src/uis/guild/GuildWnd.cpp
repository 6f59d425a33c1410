/*
 * Draws the guild home from one layout sprite and turns button presses into typed clicks. The
 * constructor finds the controls by path, records the full width of both bars and hooks the
 * buttons; setData then writes player, guild and building values into them and can be called again
 * with newer records. Presses come back through clickHandler, which picks the click kind by the
 * pressed button's name. The chat panel is only borrowed: initChat adds it, and dispose takes it
 * out before the base tears the window down.
 */
#include "uis/guild/GuildWnd.h"

#include "common/ClickVO.h"
#include "global/GameSession.h"
#include "global/GlobalConfig.h"
#include "global/GlobalString.h"
#include "models/vo/GuildBuildVO.h"
#include "models/vo/GuildInfoVO.h"
#include "models/vo/GuildMemberVO.h"
#include "models/vo/GuildVO.h"
#include "models/vo/PlayerVO.h"
#include "platform/display/MovieClip.h"
#include "platform/display/TextField.h"
#include "platform/log/Log.h"
#include "uis/chat/ChatPanel.h"
#include "uis/city/ExpShown.h"
#include "uis/common/DesignSize.h"
#include "uis/common/IconProxy.h"
#include "uis/common/LayoutParts.h"
#include "uis/common/MySwf.h"
#include "uis/common/SwfHelper.h"

#include <algorithm>
#include <regex>

namespace vexar {
namespace {

constexpr double VIP_X = 290;
constexpr double VIP_Y = 36;

// Child names of one building's controls. The row index is the building type, shared with
// m_txtLevels, m_btnUps, the setData slots and the number CLICK_UPGRADE carries, so the rows must
// keep their order.
struct BuildingParts {
    const char* button;
    const char* upgrade;
    const char* level;
};

// By building type.
constexpr std::array<BuildingParts, GuildWnd::BUILDINGS> BUILDING_PARTS = {{
    {"btnhall", "btnhallup", "txthall"},
    {"btnjunxu", "btnjunxuup", "txtjunxu"},
    {"btnshop", "btnshopup", "txtshop"},
    {"btnship", "btnshipup", "txtShip"},
}};

// Each kind is named after its button, which is how clickHandler matches them. A new plain button
// needs an entry here as well as its path in the constructor's list.
constexpr std::array<const ClickKind<>*, 9> PLAIN_CLICKS = {
    &GuildWnd::CLICK_OTHER,  &GuildWnd::CLICK_HALL,   &GuildWnd::CLICK_JUNXU, &GuildWnd::CLICK_SHOP,
    &GuildWnd::CLICK_SHIP,   &GuildWnd::CLICK_MANAGE, &GuildWnd::CLICK_MEMBER, &GuildWnd::CLICK_INFO,
    &GuildWnd::CLICK_RETURN,
};

// "head" and the first "bust" with its digits in the portrait's location.
std::string portraitName(const std::string& url) {
    // A location containing "bust12" gives "headbust12"; one without digits after "bust" gives
    // plain "head". The static pattern is compiled once, on the first call.
    static const std::regex bust("bust[0-9]+");
    std::smatch found;
    return std::regex_search(url, found, bust) ? "head" + found.str() : std::string("head");
}

void moveBy(const std::shared_ptr<platform::DisplayObject>& object, double dx) {
    if (object) {
        object->setX(object->x() + dx);
    }
}

// A field the layout lacks is skipped, so only that one value goes unshown.
void show(const std::shared_ptr<platform::TextField>& field, const std::string& text) {
    if (field) {
        field->setText(text);
    }
}

} // namespace

GuildWnd::GuildWnd() {
    _swf = createSwf(GUILD_LAYOUT);
    m_body = _swf->createSprite(getResName("spr_guild"));
    addQuiackChild(m_body);
    const LayoutParts parts(m_body, "GuildWnd");
    const SwfHelper& swf = SwfHelper::getInstance();
    for (const char* path : {"hud.txtname", "hud.txtlv", "hud.txtgold", "hud.txtsilver", "hud.txtenergy", "hud.txtexp",
                             "hudright.txtlevel", "hudright.txtname", "hudright.txtdevote", "hudright.txtbuild",
                             "hudright.txtcount"}) {
        if (const auto field = parts.find<platform::TextField>(path)) {
            field->setAutoScale(true);
        }
    }
    // The declaration is free text of varying length, so its field grows in height instead of
    // scaling the text down like the fields above.
    if (const auto declaration = parts.find<platform::TextField>("txtad")) {
        declaration->setAutoScale(false);
        declaration->setAutoSize(platform::TextAutoSize::Vertical);
    }
    if (const auto holder = parts.find<platform::Sprite>("hud.icon")) {
        m_icon = std::make_shared<IconProxy>();
        holder->addQuiackChild(m_icon);
    }
    m_energyBar = parts.find<platform::DisplayObject>("hud.energy");
    m_expBar = parts.find<platform::DisplayObject>("hud.exp");
    // Read before anything clips the bars: clipBar treats these widths as 100 percent. A missing
    // bar counts as 0 wide.
    m_energyWidth = m_energyBar ? m_energyBar->width() : 0;
    m_expWidth = m_expBar ? m_expBar->width() : 0;
    for (const char* path : {"btnother", "btnhall", "btnjunxu", "btnshop", "btnship", "menu.btnmanage", "menu.btnmember",
                             "menu.btninfo", "menu.btnreturn"}) {
        swf.configBtnHandler(m_body, path, clickListener());
    }
    for (std::size_t type = 0; type < BUILDINGS; ++type) {
        m_txtLevels[type] = parts.find<platform::TextField>(BUILDING_PARTS[type].level);
        m_btnUps[type] = swf.configBtnHandler(m_body, BUILDING_PARTS[type].upgrade, clickListener());
        // Hidden until showBuilding finds that the guild can pay for the next level.
        if (m_btnUps[type]) {
            m_btnUps[type]->setVisible(false);
        }
    }
    m_mcVip = s_commSwf().createMovieClip("mc_vip");
    m_mcVip->setPosition(VIP_X, VIP_Y);
    m_mcVip->setTouchable(false);
    addQuiackChild(m_mcVip);
    // Must come after the badge exists, since the shift moves it along with the left-hand parts.
    applyWideShift();
}

void GuildWnd::applyWideShift() {
    // Below the wide stage width the layout's own positions stand. The moves are relative, so a
    // second call on the same window would shift everything twice.
    if (GameSession::windows().stageWidth < DesignSize::kWideStageWidth) {
        return;
    }
    const double shift = DesignSize::kWideShift;
    for (const char* left : {"hud", "ad", "txtad"}) {
        moveBy(m_body->getChildByName(left), -shift);
    }
    moveBy(m_mcVip, -shift);
    const std::string& language = GlobalConfig::g_language;
    // The declaration's title moves with the left side in these three languages only; in others it
    // keeps its layout position.
    if (language == "en" || language == "de" || language == "es") {
        moveBy(m_body->getChildByName("txtAdTitle"), -shift);
    }
    for (const char* right : {"hudright", "menu"}) {
        moveBy(m_body->getChildByName(right), shift);
    }
}

bool GuildWnd::upgradeShown(std::size_t type) const {
    // The range test comes first, so a type of 4 or more answers false without indexing the array.
    return type < BUILDINGS && m_btnUps[type] && m_btnUps[type]->visible();
}

void GuildWnd::setData(const std::shared_ptr<PlayerVO>& player, const std::shared_ptr<GuildInfoVO>& guild,
                       const std::shared_ptr<GuildMemberVO>& self,
                       const std::array<std::shared_ptr<GuildBuildVO>, 5>& buildings) {
    if (player) {
        showHud(*player);
    }
    // The player's display is already refreshed by now; without a guild or the player's own member
    // record, the guild part keeps what it showed before.
    if (!guild || !self) {
        return;
    }
    showGuild(*guild, *self);
    // Four of the five slots are read, 0 to 3; the last has no controls in this window.
    for (std::size_t type = 0; type < BUILDINGS; ++type) {
        showBuilding(type, buildings[type], *guild);
    }
}

void GuildWnd::showHud(const PlayerVO& player) {
    const LayoutParts parts(m_body, "GuildWnd");
    show(parts.text("hud.txtname"), player.name);
    show(parts.text("hud.txtlv"), GlobalString::Lv + std::to_string(player.level));
    show(parts.text("hud.txtgold"), std::to_string(player.gold));
    show(parts.text("hud.txtsilver"), std::to_string(player.silver));
    show(parts.text("hud.txtenergy"), std::to_string(player.currHP) + "/" + std::to_string(player.maxHP));
    // The experience inside the level, as the city shows it: never below 0.
    const ExpShown experience = ExpShown::of(player);
    show(parts.text("hud.txtexp"), experience.text());
    clipBar(m_energyBar, m_energyWidth, player.currHP, player.maxHP);
    clipBar(m_expBar, m_expWidth, experience.current, experience.maximum);
    // An empty location leaves the current portrait in place.
    if (m_icon && !player.iconBustUrl.empty()) {
        m_icon->setUrl(player.iconBustUrl, portraitName(player.iconBustUrl), IconProxy::BOTTOM_LEFT);
    }
    // The VIP level is used directly as the frame number, counted from 0: a clip of 5 frames takes
    // levels 0 to 4. Any other level is logged and the badge stays on its present frame.
    if (player.vipLevel >= 0 && player.vipLevel < m_mcVip->totalFrames()) {
        m_mcVip->gotoAndStop(player.vipLevel);
    } else {
        platform::logWarning("GuildWnd: no VIP frame " + std::to_string(player.vipLevel));
    }
}

// NOTE: a guild level without a row in the guild table has no member limit: the count shows
// alone.
void GuildWnd::showGuild(const GuildInfoVO& guild, const GuildMemberVO& self) {
    const LayoutParts parts(m_body, "GuildWnd");
    show(parts.text("hudright.txtlevel"), GlobalString::Lv + std::to_string(guild.nguildlv));
    show(parts.text("hudright.txtname"), guild.strname);
    show(parts.text("hudright.txtdevote"), std::to_string(self.nguilddevote));
    show(parts.text("hudright.txtbuild"), std::to_string(guild.nresource));
    // With 12 members and a limit of 30 this reads "12/30".
    show(parts.text("hudright.txtcount"),
         guild.guidvo ? std::to_string(guild.nmembercount) + "/" + std::to_string(guild.guidvo->maxMember)
                      : std::to_string(guild.nmembercount));
    show(parts.text("txtad"), guild.strad);
}

// NOTE: an empty slot, or a level without a row (below 1, past the table), shows no level-up.
void GuildWnd::showBuilding(std::size_t type, const std::shared_ptr<GuildBuildVO>& building,
                            const GuildInfoVO& guild) {
    // Hidden first, so each early return below leaves no button from an earlier call.
    if (m_btnUps[type]) {
        m_btnUps[type]->setVisible(false);
    }
    if (!building) {
        show(m_txtLevels[type], "");
        return;
    }
    std::string level = GlobalString::Lv + std::to_string(building->level);
    if (building->level == building->maxLv) {
        level += "(" + GlobalString::FULL1 + ")";
    }
    show(m_txtLevels[type], level);
    // At the top level there is nothing left to buy, so the button stays hidden.
    if (building->maxLv <= building->level) {
        return;
    }
    const auto row = building->getLevelData();
    if (row && m_btnUps[type]) {
        // Both conditions must hold. With a cost of 500 and a needed guild level of 3, a guild
        // with 600 resources at level 2 gets no button, while one with exactly 500 at level 3
        // does.
        m_btnUps[type]->setVisible(guild.nresource >= row->cost && guild.nguildlv >= row->needUserLv);
    }
}

// A maximum of 0 or less shows an empty bar rather than dividing by it (logged).
void GuildWnd::clipBar(const std::shared_ptr<platform::DisplayObject>& bar, double fullWidth, double value,
                       double maximum) const {
    if (!bar) {
        return;
    }
    if (maximum <= 0) {
        platform::logWarning("GuildWnd: a bar without a maximum");
    }
    // For a bar 200 wide, 30 of 120 gives 0.25 and a clip 50 wide. Values over the maximum fill
    // the bar, and negative ones empty it.
    const double fraction = maximum > 0 ? std::clamp(value / maximum, 0.0, 1.0) : 0.0;
    bar->setClipRect(platform::Rect{0, 0, fraction * fullWidth, bar->height()});
}

void GuildWnd::initChat(const std::shared_ptr<ChatPanel>& chatPanel) {
    if (!chatPanel) {
        return;
    }
    addChild(chatPanel);
    m_chat = chatPanel;
    chatPanel->init();
}

void GuildWnd::dispose() {
    if (m_chat) {
        // The panel is shared and may have moved to another parent since, so it is removed only if
        // it still sits here. This must precede BaseWnd::dispose, which would otherwise still find
        // it among the window's children.
        if (m_chat->parent() == this) {
            m_chat->removeFromParent();
        }
        m_chat.reset();
    }
    BaseWnd::dispose();
}

void GuildWnd::clickHandler(const std::shared_ptr<ClickVO>& click) {
    BaseWnd::clickHandler(click);
    for (std::size_t type = 0; type < BUILDINGS; ++type) {
        // Level-up buttons share one kind and are told apart by the row they match: "btnshopup"
        // sends 2.
        if (click->targetName == BUILDING_PARTS[type].upgrade) {
            dispatchClick(click, CLICK_UPGRADE, static_cast<std::int32_t>(type));
            return;
        }
    }
    for (const ClickKind<>* kind : PLAIN_CLICKS) {
        if (click->targetName == kind->name()) {
            dispatchClick(click, *kind);
            return;
        }
    }
}

} // namespace vexar
