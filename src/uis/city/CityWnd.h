// The city hub, the screen the player returns to after every feature and fight: the head-up
// display, the collapsible menu of eight feature buttons, the building buttons drawn into the
// city picture, the column of buttons on the right and their badges. It opens nothing itself:
// every control raises CLICK with its own click kind, which CityWndMediator turns into events and
// level gates. One cached window on the user-interface layer, made and filled by ShowCityCMD; it
// also hosts the marquee, the shared chat panel and the shared guide arrow.
#pragma once

#include "uis/common/BaseWnd.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace platform {
class MovieClip;
class TextField;
} // namespace platform

namespace vexar {

class ChatPanel;
class IconProxy;
class MarqueePanel;
class PlayerVO;

class CityWnd : public BaseWnd {
public:
    // The layout library of the city, loaded with the group "citygroup".
    static constexpr const char* CITY_LAYOUT = "citylayout";

    static constexpr ClickKind<> CLICK_TRANSCRIPT{"CLICK_TRANSCRIPT"};
    static constexpr ClickKind<> CLICK_RURUD{"CLICK_RURUD"};
    static constexpr ClickKind<> CLICK_ARENA{"CLICK_ARENA"};
    static constexpr ClickKind<> CLICK_EVOLUTION{"CLICK_EVOLUTION"};
    static constexpr ClickKind<> CLICK_STOREHOUSE{"CLICK_STOREHOUSE"};
    static constexpr ClickKind<> CLICK_FORMATION{"CLICK_FORMATION"};
    static constexpr ClickKind<> CLICK_PILOT{"CLICK_PILOT"};
    static constexpr ClickKind<> CLICK_EGG{"CLICK_EGG"};
    static constexpr ClickKind<> CLICK_GUILD{"CLICK_GUILD"};
    static constexpr ClickKind<> CLICK_MAIL{"CLICK_MAIL"};
    static constexpr ClickKind<> CLICK_STUDIO{"CLICK_STUDIO"};
    static constexpr ClickKind<> CLICK_SCHOOL{"CLICK_SCHOOL"};
    static constexpr ClickKind<> CLICK_VIP{"CLICK_VIP"};
    static constexpr ClickKind<> CLICK_TOPUP{"CLICK_TOPUP"};
    static constexpr ClickKind<> CLICK_EQUIP{"CLICK_EQUIP"};
    static constexpr ClickKind<> CLICK_SHOP{"CLICK_SHOP"};
    static constexpr ClickKind<> CLICK_TASK{"CLICK_TASK"};
    static constexpr ClickKind<> CLICK_ACTIVITY{"CLICK_ACTIVITY"};
    static constexpr ClickKind<> CLICK_SET{"CLICK_SET"};
    static constexpr ClickKind<> CLICK_NEWSERV{"CLICK_NEWSERV"};
    static constexpr ClickKind<> CLICK_MINE{"CLICK_MINE"};
    static constexpr ClickKind<> CLICK_CUSTOMSEVICE{"CLICK_CUSTOMSEVICE"};
    static constexpr ClickKind<> CLICK_YEARFETE{"CLICK_YEARFETE"};

    // Which click kind each control raises, by the control's name.
    struct Control {
        std::string_view button;
        const ClickKind<>* kind;
    };
    static const std::array<Control, 23> CONTROLS;

    // The eight menu buttons enableBtns switches, in its order.
    static constexpr std::array<std::string_view, 8> MENU_BUTTONS = {
        "btnms", "btnpilot", "btnegg", "btnformation", "btnstorehouse", "btnequip", "btnshop", "btnarena"};
    // The menu toggles from this level on (and at any level in store review).
    static constexpr std::int32_t MENU_LEVEL = 5;

    CityWnd();

    // Fills the head-up display from the player's record, which the window keeps.
    void setData(const std::shared_ptr<PlayerVO>& player);
    // The server's clock as hh:mm:ss in the servers' zone; only in the "en", "de" and "es" editions.
    void updateServerTime(double serverTimeMs);
    // Enables the menu button of that name alone, or all eight for "all".
    void enableBtns(std::string_view name = "all");
    // Puts the shared guide arrow on the city, or in the menu beside the arena button.
    void addArrow(const std::shared_ptr<platform::DisplayObject>& arrow, bool onCity);

    void showNewTaskNotify(bool show);
    void showActivifyNotify(bool show);
    void showMailNotify(bool show);
    void showNewServNotify(bool show);
    void showNewServ(bool show);
    void showFormationNotify(bool show);
    void showEggNotity(bool show);

    // The anniversary button, which only the "cn_s" edition has.
    const std::shared_ptr<platform::Button>& btnYearfete() const { return m_btnYearfete; }
    // The marquee made by the first hosting of the chat, or nullptr.
    const std::shared_ptr<MarqueePanel>& marquee() const { return m_marquee; }
    // Hosts the shared chat panel on top, above the marquee, which is made first when the window
    // has none; the panel is told it has a new host.
    void initChat(const std::shared_ptr<ChatPanel>& chatPanel);

    // The shared guide arrow and the shared chat panel leave first, so that they survive the
    // window; the marquee goes with it.
    void dispose() override;

protected:
    void clickHandler(const std::shared_ptr<ClickVO>& click) override;

private:
    void standOverCampaign(platform::DisplayObject& arrow);
    void buildHud();
    void buildMenu();
    void buildOwnButtons();
    void wireBuildings();
    void findBadges();
    void applyEditionRules();
    void applyWideShift();
    void toggleMenu();
    void onMenuClipEnd(platform::MovieClip& ended, platform::MovieClip& other);
    void clipBar(const std::shared_ptr<platform::DisplayObject>& bar, double fullWidth, double value,
                 double maximum) const;
    std::shared_ptr<platform::Button> ownButton(const std::string& symbol, const std::string& name, double x,
                                                double y, bool common = false);
    std::shared_ptr<platform::Button> menuButton(std::string_view name) const;
    static void setBadge(const std::shared_ptr<platform::DisplayObject>& badge, bool show);

    std::shared_ptr<platform::Sprite> m_city;
    std::shared_ptr<PlayerVO> m_player;
    std::shared_ptr<platform::TextField> m_txtName;
    std::shared_ptr<platform::TextField> m_txtLv;
    std::shared_ptr<platform::TextField> m_txtGold;
    std::shared_ptr<platform::TextField> m_txtSilver;
    std::shared_ptr<platform::TextField> m_txtEnergy;
    std::shared_ptr<platform::TextField> m_txtExp;
    std::shared_ptr<platform::TextField> m_txtZhanli;
    std::shared_ptr<platform::TextField> m_txtServerTime;
    std::shared_ptr<IconProxy> m_icon;
    std::shared_ptr<platform::DisplayObject> m_energyBar;
    std::shared_ptr<platform::DisplayObject> m_expBar;
    double m_energyWidth = 0;
    double m_expWidth = 0;
    std::shared_ptr<platform::MovieClip> m_menuShow;
    std::shared_ptr<platform::MovieClip> m_menuHide;
    std::shared_ptr<platform::MovieClip> m_mcVip;
    std::shared_ptr<platform::Button> m_btnNewServer;
    std::shared_ptr<platform::Button> m_btnYearfete;
    std::shared_ptr<platform::Button> m_btnTask;
    std::shared_ptr<platform::DisplayObject> m_taskNotify;
    std::shared_ptr<platform::DisplayObject> m_activityNotify;
    std::shared_ptr<platform::DisplayObject> m_mailNotify;
    std::shared_ptr<platform::DisplayObject> m_newServNotify;
    std::shared_ptr<platform::DisplayObject> m_formationNotify;
    std::shared_ptr<platform::DisplayObject> m_eggNotify;
    std::shared_ptr<MarqueePanel> m_marquee;
    std::shared_ptr<ChatPanel> m_chat;
    std::shared_ptr<platform::DisplayObject> m_arrow;
};

} // namespace vexar
